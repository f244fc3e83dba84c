#include "CRiparazioneDati.h"

#include "CDatabaseSqlite.h"
#include "CResocontoSincronizzazione.h"
#include "CTestoSql.h"

#include <QSqlQuery>

namespace {

// How one kind of incomplete row is found and repaired: %1 stands for the
// table, %2 for the condition that picks the rows.
struct CRiparazione {
    const char* colonne[2];
    const char* condizione;
    const char* aggiorna;
    const char* fatto;   // %1 table, %2 rows
    const char* restano; // %1 table, %2 rows
    bool edizioni;       // needs the editions of the geometries
};

// A geometry offered by several editions gives its calculations the first of
// them, as the program always did for those geometries.
constexpr CRiparazione EDIZIONE{
    {"DITTA", "GEOMETRIA"},
    "(DITTA = 0 OR DITTA IS NULL)",
    "UPDATE %1 SET DITTA = (SELECT E.DITTA FROM temp.EDIZIONE_GEOMETRIA AS E WHERE E.IDGEOMETRIA = %1.GEOMETRIA) "
    "WHERE %2 AND GEOMETRIA IN (SELECT IDGEOMETRIA FROM temp.EDIZIONE_GEOMETRIA)",
    "%1, rows given the edition of their geometry: %2",
    "%1, rows left without an edition (the coil database does not list their geometry): %2",
    true};
constexpr CRiparazione ANNO{
    {"ANNO", "DATA"},
    "(ANNO = 0 OR ANNO IS NULL)",
    "UPDATE %1 SET ANNO = CAST(strftime('%Y', DATA) AS INTEGER) WHERE %2 AND strftime('%Y', DATA) IS NOT NULL",
    "%1, rows given the year of their date: %2",
    "%1, rows left without a year (their date cannot be read): %2",
    false};

struct CPasso {
    int percento;
    const char* testo; // nullptr: the text of the step before
    const char* tabella;
    const CRiparazione& riparazione;
};

// The calculation tables, each repaired in its edition and its year.
constexpr CPasso PASSI[] = {
    {10, "Updating monophase calculation...", "CALCOLI", EDIZIONE},
    {30, "Updating condensing calculation...", "CALCOLICOND", EDIZIONE},
    {50, "Updating evaporators calculation...", "CALCOLIEVAP", EDIZIONE},
    {70, "Updating the years of the calculations...", "CALCOLI", ANNO},
    {80, nullptr, "CALCOLICOND", ANNO},
    {90, nullptr, "CALCOLIEVAP", ANNO},
};

constexpr const char* EDIZIONI_GEOMETRIE =
    "SELECT IDGEOMETRIA, min(DITTA) FROM [GEOMETRIE PER DITTA] WHERE DITTA > 0 GROUP BY IDGEOMETRIA";

} // namespace

CRiparazioneDati::CRiparazioneDati(CDatabaseSqlite& db, const QString& fileBatterie)
    : m_db(db), m_fileBatterie(fileBatterie)
{
}

bool CRiparazioneDati::Colonne(const QString& tabella, std::initializer_list<const char*> colonne)
{
    for (const char* colonna : colonne)
        if (m_db.Valore(QStringLiteral("SELECT count(*) FROM pragma_table_info(?1) WHERE name = ?2 COLLATE NOCASE"),
                        {tabella, QString::fromLatin1(colonna)})
                .toInt()
            == 0)
            return false;
    return true;
}

// Copies the editions of the geometries into a temporary table of the
// connection; false (with a note) when the coil database cannot give them.
bool CRiparazioneDati::PreparaEdizioni(CResocontoSincronizzazione& resoconto)
{
    CDatabaseSqlite batterie;
    if (batterie.Apri(m_fileBatterie, CDatabaseSqlite::Accesso::Lettura) != CDatabaseSqlite::Stato::Aperto) {
        resoconto.avvisi << QStringLiteral("Editions not repaired: %1").arg(batterie.Descrizione());
        return false;
    }
    m_db.Esegui(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS EDIZIONE_GEOMETRIA "
                               "(IDGEOMETRIA INTEGER PRIMARY KEY, DITTA INTEGER NOT NULL)"));
    m_db.Esegui(QStringLiteral("DELETE FROM temp.EDIZIONE_GEOMETRIA"));
    try {
        QSqlQuery q = batterie.Esegui(QString::fromLatin1(EDIZIONI_GEOMETRIE));
        while (q.next())
            m_db.Esegui(QStringLiteral("INSERT INTO temp.EDIZIONE_GEOMETRIA VALUES (?1, ?2)"), {q.value(0), q.value(1)});
    } catch (const CErroreSql& e) {
        resoconto.avvisi << QStringLiteral("Editions not repaired: %1: %2").arg(m_fileBatterie, e.Descrizione());
        return false;
    }
    return true;
}

bool CRiparazioneDati::Esegui(const Avanzamento& avanzamento, CResocontoSincronizzazione& resoconto)
{
    const bool edizioni = PreparaEdizioni(resoconto);
    for (const CPasso& passo : PASSI) {
        if (avanzamento && !avanzamento(passo.testo ? QString::fromLatin1(passo.testo) : QString(), passo.percento))
            return false;
        const CRiparazione& r = passo.riparazione;
        const QString tabella = QString::fromLatin1(passo.tabella);
        if ((r.edizioni && !edizioni) || !Colonne(tabella, {r.colonne[0], r.colonne[1]}))
            continue;
        const QString t = CTestoSql::Citato(tabella);
        const QLatin1String condizione(r.condizione);
        const int righe = m_db.Esegui(QString::fromLatin1(r.aggiorna).arg(t, condizione)).numRowsAffected();
        if (righe > 0)
            resoconto.modifiche << QString::fromLatin1(r.fatto).arg(tabella).arg(righe);
        const int restano = m_db.Valore(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(t, condizione)).toInt();
        if (restano > 0)
            resoconto.avvisi << QString::fromLatin1(r.restano).arg(tabella).arg(restano);
    }
    return true;
}
