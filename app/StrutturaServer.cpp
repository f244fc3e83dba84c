#include "StrutturaServer.h"

#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

namespace {

using Colonne = QMap<QString, QSet<QString>>; // table -> columns, lower case

Colonne DelFileLocale(const QString& file)
{
    Colonne esito;
    const QString nome = QStringLiteral("struttura-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("SELECT m.name, p.name FROM sqlite_master m JOIN pragma_table_info(m.name) p "
                                  "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"));
            while (q.next())
                esito[q.value(0).toString().toLower()].insert(q.value(1).toString().toLower());
        }
    }
    QSqlDatabase::removeDatabase(nome);
    return esito;
}

Colonne DelServer(const QSqlDatabase& server)
{
    Colonne esito;
    QSqlQuery q(server);
    q.exec(QStringLiteral("SELECT c.table_name, c.column_name FROM information_schema.columns c "
                          "JOIN information_schema.tables t ON t.table_schema = c.table_schema "
                          "AND t.table_name = c.table_name "
                          "WHERE c.table_schema = current_schema() AND t.table_type = 'BASE TABLE'"));
    while (q.next())
        esito[q.value(0).toString().toLower()].insert(q.value(1).toString().toLower());
    return esito;
}

} // namespace

QStringList StrutturaMancante(const QSqlDatabase& server, const QString& fileLocale)
{
    if (!QFileInfo(fileLocale).isFile())
        return {};
    const Colonne attese = DelFileLocale(fileLocale);
    const Colonne presenti = DelServer(server);
    QStringList mancanti;
    for (auto t = attese.constBegin(); t != attese.constEnd(); ++t) {
        const auto p = presenti.constFind(t.key());
        if (p == presenti.constEnd()) {
            mancanti << t.key().toUpper();
            continue;
        }
        QStringList colonne(t.value().cbegin(), t.value().cend());
        colonne.sort();
        for (const QString& c : colonne)
            if (!p->contains(c))
                mancanti << t.key().toUpper() + QLatin1Char('.') + c.toUpper();
    }
    return mancanti;
}
