// pluvina_schema_server [--aggiorna] FILE.udl FOLDER: builds the database
// that the Data Link file names on its server from the scripts of FOLDER
// (data/db/<name>); with --aggiorna, brings an existing one built by an
// earlier version up to that layout, keeping its rows.
// The password comes from PGPASSWORD or the PostgreSQL password file; every
// message of the database layer goes to the standard error.
#include "ADOConn.h"
#include "Interazione.h"
#include "SchemaServer.h"

#include <QApplication>
#include <QDialog>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList argomenti = app.arguments();
    const bool aggiorna = argomenti.removeAll(QStringLiteral("--aggiorna")) > 0;
    if (argomenti.size() != 3) {
        std::fprintf(stderr, "usage: pluvina_schema_server [--aggiorna] FILE.udl FOLDER\n");
        return 2;
    }
    CSostituisciMessaggi messaggi([](const MessaggioMostrato& m) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(m.testo.trimmed()));
        return IDOK;
    });
    CSostituisciModali modali([](QDialog&) { return int(QDialog::Rejected); });
    ADOConn conn;
    if (!conn.Open(argomenti[1]))
        return 1;
    const QString errore = aggiorna ? AggiornaSchemaServer(conn, argomenti[2]) : CreaSchemaServer(conn, argomenti[2]);
    if (!errore.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(argomenti[2]), qUtf8Printable(errore));
        return 1;
    }
    return 0;
}
