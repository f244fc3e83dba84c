#pragma once
#include <QString>
#include <QStringList>

// The rows a query finds in an archive of a journey's working folder
// (ARCHIVI/<archivio>), each row its values joined by '|'; read as a person
// looking into the database would, beside the running program.
QStringList RigheArchivio(const QString& lavoro, const QString& sql, const char* archivio = "zoza.db");
