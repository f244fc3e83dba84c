#include "TestiServer.h"

#include "CPluvinaApp.h"

#include <QHash>

namespace {

// English, as the language database has it.
const QHash<long, const char*>& Inglese()
{
    static const QHash<long, const char*> testi{
        {218000, "The database server %1 cannot be reached.\nCheck the network connection, or ask the database's administrator whether the server is running."},
        {218010, "The database server %1 refused the user name or the password.\nStart the program again and type the password when it is asked for, or ask the database's administrator for your login."},
        {218020, "The program goes on with the local database %1 for reading only: nothing can be saved until the program is started again with the server within reach."},
        {270000, "Until then the program goes on with the local database %1 for reading only: nothing can be saved. Start the program again once the shared database is up to date."},
        {218030, "Nothing can be saved: the program did not connect to the database server %1 when it started, and the local database %2 is open for reading only, so that nothing saved takes a number the shared database already uses.\nStart the program again to connect to the server."},
        {218035, "Nothing can be saved: the shared database %1 is of an earlier version of the program, and the local database %2 is open for reading only.\nThe administrator brings it up to date, keeping its data, with scripts/crea-database-server -a; then start the program again."},
        {218040, "Nothing was saved: the database server %1 cannot be reached.\nSave again once the server is back."},
        {218050, "The connection to the database server %1 was lost during the save.\nNothing was saved. Save again once the server is back."},
        {218060, "The database is busy: another user is saving. Try again in a moment: nothing was saved."},
        {218070, "The database server %1 refused the save.\nNothing was saved. If it happens again, tell the database's administrator, with the details of this message."},
        {218080, "The shared database %1 is of an earlier version of the program: it lacks tables or columns this version uses.\nThe database's administrator brings it up to date, keeping its data, with scripts/crea-database-server -a."},
        {218090, " and %1 more"},
        {270010, "What it lacks, or holds in another type: %1."},
        {218100, "The shared database named in %1 cannot be used.\nThe program goes on with the local database %2 for reading only."},
        {218110, "The Data Link file %1 holds a password in the clear: it is not used.\nRemove it from the file; keep it in the PostgreSQL password file (~/.pgpass) or type it when the program asks for it."},
        {218120, "Database server"},
        {218130, "Password for %1:"},
        {218140, "The server refused the password."},
        {218150, "Database: %1, read only (the server's database is of an earlier version)"},
        {218160, "The dimensions of the drawing cannot be read from the drawing database: the calculation was not saved, nothing in the database has changed. Save again once the drawing database can be reached."},
        {270020, "No password was typed for the database server %1: the program has not connected to it.\nTo work on the shared database, start the program again and type the password when it is asked for, or keep it in the PostgreSQL password file (~/.pgpass)."},
        {270030, "The database is busy: another user's work holds what was needed. Nothing was changed; try again in a moment."},
        {270040, "The database could not carry out an operation, and nothing was changed by it.\nIf it happens again, tell the database's administrator, with the details of this message."},
        {270050, "Database: %1, read only (no password was typed for the server)"},
        {230000, "Error:"},
        {230010, "Msg:"},
        {230030, "unable to open %1. Program stops execution"},
        {230040, "Could not find file '%1'."},
        {230050, "The PostgreSQL driver of Qt (QPSQL) is not installed."},
        {230060, "Invalid criteria '%1': %2"},
        {230070, "ErrorRecord:  HResult: 0x%1\nDescription: %2\nSource: %3\nFile: %4, Line: %5"},
        {238000, "empty criterion"},
        {238010, "unexpected text at position %1"},
        {238020, "missing ')'"},
        {238030, "field name expected at position %1"},
        {238040, "NULL expected after IS"},
        {238050, "comparison expected after %1"},
        {238060, "value expected after %1 %2"},
        {238070, "the list has no column %1"},
        {248000, "The saved query '%1' does not exist."},
        {248010, "The recordset cannot be updated: nothing was saved."},
        {248020, "Row cannot be located for updating: some values may have been changed since it was last read. Nothing was saved: read the data again and repeat the change."},
        {248030, "Field %1 not found, incorrect database version."},
    };
    return testi;
}

} // namespace

QString TestoServer(IdTestoServer id)
{
    if (g_language.IsOpen()) {
        const QString testo = g_language.GetText(id);
        if (!testo.isEmpty() && testo != QLatin1String(" "))
            return testo;
    }
    return QString::fromUtf8(Inglese().value(id, ""));
}
