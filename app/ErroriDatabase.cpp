#include "ErroriDatabase.h"

#include "Interazione.h"
#include "TestiServer.h"

#include <QFileInfo>
#include <QSqlError>

namespace {

QString Codice(const QSqlError& errore)
{
    bool numerico = false;
    const int n = errore.nativeErrorCode().toInt(&numerico);
    return numerico ? QString::number(n) : QString::number(static_cast<int>(errore.type()));
}

} // namespace

QString TestoErroreDatabase(const QSqlError& errore)
{
    // What happened leads; the code and the driver's own words follow for support.
    const QString descrizione = errore.databaseText().isEmpty() ? errore.driverText() : errore.databaseText();
    const auto etichetta = [](IdTestoServer id) { return QLatin1Char(' ') + TestoServer(id) + QLatin1Char(' '); };
    QString testo = descrizione + QStringLiteral("\n\n") + etichetta(TS_ERRORE).mid(1) + Codice(errore);
    if (errore.driverText() != descrizione)
        testo += etichetta(TS_MESSAGGIO) + errore.driverText();
    return testo;
}

void MostraErroreDatabase(const QSqlError& errore, const QString& sorgente)
{
    MessageBox(TestoErroreDatabase(errore), sorgente, MB_OK);
}

void ReportOleDbError(const QSqlError& errore, const QString& sorgente, std::source_location dove)
{
    const QString testo = QLatin1Char('\n') + TestoServer(TS_RECORD_ERRORE)
                              .arg(Codice(errore).toUInt(), 8, 16, QLatin1Char('0'))
                              .arg(errore.databaseText().isEmpty() ? errore.driverText() : errore.databaseText(),
                                   sorgente, QFileInfo(QString::fromUtf8(dove.file_name())).fileName())
                              .arg(dove.line())
                        + QLatin1Char('\n');
    MessageBox(testo, QString(), MB_OK);
}
