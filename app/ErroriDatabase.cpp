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

QString Descrizione(const QSqlError& errore)
{
    return errore.databaseText().isEmpty() ? errore.driverText() : errore.databaseText();
}

} // namespace

QString TestoErroreDatabase(const QSqlError& errore)
{
    // What happened leads; the code and the driver's own words follow for support.
    const QString descrizione = Descrizione(errore);
    const auto etichetta = [](IdTestoServer id) { return QLatin1Char(' ') + TestoServer(id) + QLatin1Char(' '); };
    QString testo = descrizione.trimmed() + QStringLiteral("\n\n") + etichetta(TS_ERRORE).mid(1) + Codice(errore);
    if (!errore.nativeErrorCode().isEmpty() && Codice(errore) != errore.nativeErrorCode())
        testo += QStringLiteral(" (%1)").arg(errore.nativeErrorCode());
    if (errore.driverText() != descrizione)
        testo += etichetta(TS_MESSAGGIO) + errore.driverText();
    return testo;
}

void MostraErroreDatabase(const QSqlError& errore, const QString& sorgente)
{
    MessaggioDiGuasto(TestoServer(TS_OPERAZIONE_NON_RIUSCITA), TestoErroreDatabase(errore), sorgente);
}

void ReportOleDbError(const QSqlError& errore, const QString& sorgente, std::source_location dove)
{
    const QString record = TestoServer(TS_RECORD_ERRORE)
                               .arg(Codice(errore).toUInt(), 8, 16, QLatin1Char('0'))
                               .arg(Descrizione(errore).trimmed(), sorgente,
                                    QFileInfo(QString::fromUtf8(dove.file_name())).fileName())
                               .arg(dove.line());
    MessaggioDiGuasto(TestoServer(TS_OPERAZIONE_NON_RIUSCITA), record);
}

void MostraAvvisoDatabase(const QString& testo, const QString& sorgente)
{
    MessaggioDiGuasto(testo, {}, sorgente);
}
