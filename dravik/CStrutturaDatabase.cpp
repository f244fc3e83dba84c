#include "CStrutturaDatabase.h"

#include "CDatabaseSqlite.h"

#include <QSqlQuery>

namespace {

template <typename T>
const T* PerNome(const std::vector<T>& elenco, const QString& nome)
{
    for (const T& e : elenco)
        if (e.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

} // namespace

CStrutturaDatabase CStrutturaDatabase::Leggi(CDatabaseSqlite& db)
{
    CStrutturaDatabase s;
    {
        // Objects SQLite makes for itself (names sqlite_..., keys without a
        // text) are not part of the schema that anyone wrote.
        QSqlQuery q = db.Esegui(QStringLiteral(
            "SELECT type, name, tbl_name, sql FROM sqlite_master "
            "WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
        while (q.next()) {
            const QString tipo = q.value(0).toString();
            COggetto o{q.value(1).toString(), q.value(2).toString(), q.value(3).toString()};
            if (tipo == QLatin1String("table"))
                s.tabelle.push_back({o.nome, o.sql, {}, CTestoSql::Colonne(o.sql)});
            else if (tipo == QLatin1String("index"))
                s.indici.push_back(o);
            else if (tipo == QLatin1String("trigger"))
                s.trigger.push_back(o);
            else if (tipo == QLatin1String("view"))
                s.viste.push_back(o);
        }
    }
    for (CTabella& t : s.tabelle) {
        QSqlQuery q = db.Esegui(QStringLiteral("SELECT name FROM pragma_table_info(?1) ORDER BY cid"), {t.nome});
        while (q.next())
            t.colonne << q.value(0).toString();
        QSqlQuery k = db.Esegui(QStringLiteral("SELECT name FROM pragma_table_info(?1) WHERE pk > 0 ORDER BY pk"), {t.nome});
        while (k.next())
            t.chiave << k.value(0).toString();
    }
    if (const CTabella* query = s.Tabella(QLatin1String(TABELLA_QUERY))) {
        s.haQuerySalvate = true;
        if (!query->colonne.contains(QStringLiteral("NOME"), Qt::CaseInsensitive)
            || !query->colonne.contains(QStringLiteral("TESTO"), Qt::CaseInsensitive))
            return s;
        QSqlQuery q = db.Esegui(QStringLiteral("SELECT NOME, TESTO FROM QUERY_SALVATE ORDER BY rowid"));
        while (q.next())
            s.querySalvate.push_back({q.value(0).toString(), q.value(1).toString()});
    }
    return s;
}

bool CStrutturaDatabase::HaColonna(CDatabaseSqlite& db, const QString& tabella, const QString& colonna)
{
    return db.Valore(QStringLiteral("SELECT count(*) FROM pragma_table_info(?1) WHERE name = ?2 COLLATE NOCASE"),
                     {tabella, colonna})
               .toInt()
        > 0;
}

const CStrutturaDatabase::CTabella* CStrutturaDatabase::Tabella(const QString& nome) const
{
    return PerNome(tabelle, nome);
}

const CStrutturaDatabase::COggetto* CStrutturaDatabase::Trova(const std::vector<COggetto>& oggetti, const QString& nome)
{
    return PerNome(oggetti, nome);
}

const CStrutturaDatabase::CQuerySalvata* CStrutturaDatabase::Query(const QString& nome) const
{
    return PerNome(querySalvate, nome);
}
