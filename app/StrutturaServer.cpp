#include "StrutturaServer.h"

#include <QFileInfo>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

namespace {

using Colonne = QMap<QString, QMap<QString, QString>>; // table -> column -> type, lower case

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
            q.exec(QStringLiteral("SELECT m.name, p.name, p.type FROM sqlite_master m JOIN pragma_table_info(m.name) p "
                                  "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"));
            while (q.next())
                esito[q.value(0).toString().toLower()].insert(q.value(1).toString().toLower(),
                                                              q.value(2).toString().toLower());
        }
    }
    QSqlDatabase::removeDatabase(nome);
    return esito;
}

Colonne DelServer(const QSqlDatabase& server)
{
    Colonne esito;
    QSqlQuery q(server);
    q.exec(QStringLiteral("SELECT c.table_name, c.column_name, c.data_type FROM information_schema.columns c "
                          "JOIN information_schema.tables t ON t.table_schema = c.table_schema "
                          "AND t.table_name = c.table_name "
                          "WHERE c.table_schema = current_schema() AND t.table_type = 'BASE TABLE'"));
    while (q.next())
        esito[q.value(0).toString().toLower()].insert(q.value(1).toString().toLower(), q.value(2).toString());
    return esito;
}

// Whether a server column of type `server` keeps every value an SQLite
// column declared `dichiarato` keeps as the program writes it: a REAL
// column as a double, never rounded to an integer or to a float's digits.
bool StessoTipo(const QString& dichiarato, const QString& server)
{
    if (dichiarato == QLatin1String("integer"))
        return server == QLatin1String("integer") || server == QLatin1String("bigint");
    if (dichiarato == QLatin1String("real"))
        return server == QLatin1String("double precision");
    if (dichiarato == QLatin1String("text"))
        return server == QLatin1String("text");
    if (dichiarato == QLatin1String("blob"))
        return server == QLatin1String("bytea");
    return true; // a type the program's scripts do not use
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
        for (auto c = t.value().constBegin(); c != t.value().constEnd(); ++c) {
            const QString nome = t.key().toUpper() + QLatin1Char('.') + c.key().toUpper();
            if (!p->contains(c.key()))
                mancanti << nome;
            else if (!StessoTipo(c.value(), p->value(c.key())))
                mancanti << QStringLiteral("%1 (%2)").arg(nome, p->value(c.key()));
        }
    }
    return mancanti;
}
