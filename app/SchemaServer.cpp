#include "SchemaServer.h"

#include "ADOConn.h"
#include "DialettoSql.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QStringList FileScript(const QString& cartella)
{
    const QDir dir(cartella);
    QStringList file = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    if (!file.removeOne(QStringLiteral("schema.sql")))
        return {};
    file.prepend(QStringLiteral("schema.sql"));
    for (QString& f : file)
        f = dir.filePath(f);
    return file;
}

// A script's own BEGIN or COMMIT (a seed written for SQLite keeps its rows
// in one transaction): on the server the whole database is built in one
// transaction, which such a statement would end early.
bool ControlloTransazione(const QString& istruzione)
{
    static const QRegularExpression controllo(
        QStringLiteral("^\\s*(BEGIN|COMMIT|END|ROLLBACK)(\\s+(TRANSACTION|WORK|DEFERRED|IMMEDIATE|EXCLUSIVE))*\\s*;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    return controllo.match(istruzione).hasMatch();
}

} // namespace

QString CreaSchemaServer(ADOConn& connessione, const QString& cartellaScript)
{
    const QStringList file = FileScript(cartellaScript);
    if (file.isEmpty())
        return QStringLiteral("%1 holds no schema.sql").arg(cartellaScript);
    QSqlDatabase db = connessione.GetConnection();
    if (!db.isOpen() || !db.transaction())
        return QStringLiteral("cannot begin: %1").arg(db.lastError().text());
    QSqlQuery q(db);
    const auto fallita = [&](const QString& dove) {
        const QString testo = QStringLiteral("%1: %2").arg(dove, q.lastError().text());
        db.rollback();
        return testo;
    };
    for (const QString& nome : file) {
        QFile f(nome);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            db.rollback();
            return QStringLiteral("cannot read %1").arg(nome);
        }
        for (const QString& istruzione : DialettoSql::ScriptPerPostgres(QString::fromUtf8(f.readAll()))) {
            if (ControlloTransazione(istruzione))
                continue;
            if (!q.exec(istruzione))
                return fallita(QStringLiteral("%1, in\n%2\n").arg(QFileInfo(nome).fileName(), istruzione.left(400)));
        }
    }
    // Seeds write their own numbers; new rows number on from the highest.
    QSqlQuery identita(db);
    if (!identita.exec(QStringLiteral("SELECT table_name, column_name FROM information_schema.columns "
                                      "WHERE is_identity = 'YES' AND table_schema = current_schema()")))
        return fallita(QStringLiteral("identity columns"));
    while (identita.next()) {
        const QString tabella = QLatin1Char('"') + identita.value(0).toString().replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        const QString colonna = QLatin1Char('"') + identita.value(1).toString().replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        if (!q.exec(QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', '%2'), coalesce(max(%3), 0) + 1, false) FROM %1")
                        .arg(tabella, identita.value(1).toString(), colonna)))
            return fallita(QStringLiteral("numbering of %1").arg(tabella));
    }
    if (!db.commit())
        return QStringLiteral("commit: %1").arg(db.lastError().text());
    return {};
}
