#pragma once
#include <QString>

class ADOConn;

// Builds one of the program's databases on a server from the scripts that
// build its embedded template (a folder of data/db: schema.sql first, then
// the seed files in name order), all in one transaction: a failure leaves the
// server's database as it was. The autonumbers then go on after the seeded
// rows. Returns an empty text, or what failed.
QString CreaSchemaServer(ADOConn& connessione, const QString& cartellaScript);
