#include "CalcoliMemorizzati.h"

#include "ADOConn.h"
#include "ADORecSet.h"
#include "CColonneCalcolo.h"
#include "CTransazione.h"

#include <QString>
#include <algorithm>
#include <QVariantList>

namespace {

// The rows kept for a calculation: its own row, then those beside it, each
// table with the condition that finds them (?1 its id, ?2 its kind).
struct RigheDelCalcolo {
    QString tabella;
    QString condizione;
    bool conTipo = true;
};

std::vector<RigheDelCalcolo> TabelleDelCalcolo(int tipo)
{
    std::vector<RigheDelCalcolo> tabelle{
        {TabellaCalcolo(tipo), QStringLiteral("IDCALCOLI = ?1"), false},
        {QStringLiteral("RISULTATI"), QStringLiteral("IDCALCOLI = ?1 AND TIPOTABELLA = ?2")},
        {QStringLiteral("[CALCOLI PER PROGETTO]"), QStringLiteral("IDCALC = ?1 AND TIPO = ?2")},
        {QStringLiteral("REVISIONI"), QStringLiteral("IDCALCOLI = ?1 AND TIPOCALCOLO = ?2")}};
    for (const char* figlia : {"QUOTE", "MISCELA", "STANDARD", "RACCORDI"})
        tabelle.push_back({QLatin1String(figlia), QStringLiteral("IDCALCOLO = ?1 AND TIPOCALCOLO = ?2")});
    return tabelle;
}

QVariantList Chiave(const RigheDelCalcolo& t, const CalcoloMemorizzato& c)
{
    return t.conTipo ? QVariantList{c.id, c.tipo} : QVariantList{c.id};
}

bool Cancella(ADOConn& conn, const CalcoloMemorizzato& c)
{
    if (TabellaCalcolo(c.tipo).isEmpty())
        return true;
    for (const RigheDelCalcolo& t : TabelleDelCalcolo(c.tipo))
        if (!conn.Execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(t.tabella, t.condizione), Chiave(t, c)))
            return false;
    return true;
}

// The rows `sql` finds, with their columns.
std::optional<CCopiaRighe::Righe> Leggi(ADOConn& conn, const QString& tabella, const QString& sql,
                                        const QVariantList& valori)
{
    ADORecSet rs(&conn);
    if (!rs.OpenSql(adOpenStatic, sql, valori, adLockReadOnly))
        return std::nullopt;
    CCopiaRighe::Righe righe{tabella, {}, {}, {}, {}};
    for (int i = 0; i < rs.GetFieldCount(); ++i)
        righe.colonne << rs.GetFieldName(i);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QVariantList riga;
        for (int i = 0; i < rs.GetFieldCount(); ++i)
            riga << rs.GetFieldValue(i);
        righe.valori.push_back(riga);
    }
    return righe;
}

QString Segnaposti(qsizetype quanti, qsizetype primo = 1)
{
    QStringList s;
    for (qsizetype i = 0; i < quanti; ++i)
        s << QStringLiteral("?%1").arg(primo + i);
    return s.join(QStringLiteral(", "));
}

QString Colonne(const QStringList& colonne)
{
    QStringList c;
    for (const QString& nome : colonne)
        c << QStringLiteral("[%1]").arg(nome);
    return c.join(QStringLiteral(", "));
}

// Where column `nome` is among `colonne` (compared without regard to case, as
// a server spells its names in lower case), or -1.
qsizetype Colonna(const QStringList& colonne, QLatin1String nome)
{
    const auto trovata = std::find_if(colonne.begin(), colonne.end(),
                                      [nome](const QString& c) { return c.compare(nome, Qt::CaseInsensitive) == 0; });
    return trovata == colonne.end() ? -1 : trovata - colonne.begin();
}

} // namespace

bool CCopiaCalcolo::NessunAltroSalvataggio(ADOConn& conn, int timbroLasciato) const
{
    // A file without stamps has nothing to compare.
    const CCopiaRighe::Righe& calcolo = m_righe.Tabelle().front();
    const qsizetype colonna = Colonna(calcolo.colonne, QLatin1String("TIMBRO"));
    if (colonna < 0 || calcolo.valori.empty())
        return true;
    ADORecSet rs(&conn);
    if (!rs.OpenSql(adOpenStatic, QStringLiteral("SELECT TIMBRO FROM %1 WHERE IDCALCOLI = ?1").arg(calcolo.tabella),
                    {m_calcolo.id}, adLockReadOnly))
        return false;
    return !rs.IsEOF() && rs.GetFieldValue(0).toInt() == timbroLasciato;
}

bool CCopiaRighe::Aggiungi(ADOConn& conn, const QString& tabella, const QString& condizione, const QVariantList& chiave)
{
    auto righe = ::Leggi(conn, tabella, QStringLiteral("SELECT * FROM %1 WHERE %2").arg(tabella, condizione), chiave);
    if (!righe)
        return false;
    righe->condizione = condizione;
    righe->chiave = chiave;
    m_tabelle.push_back(std::move(*righe));
    return true;
}

bool CCopiaRighe::Ripristina(ADOConn& conn, const std::function<bool()>& nessunAltroSalvataggio) const
{
    if (!conn.Ripristina())
        return false;
    CTransazione transazione(conn);
    return transazione.Aperta() && nessunAltroSalvataggio() && Scrivi(conn) && transazione.Conferma();
}

bool CCopiaRighe::Scrivi(ADOConn& conn) const
{
    for (const Righe& t : m_tabelle)
        if (!conn.Execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(t.tabella, t.condizione), t.chiave))
            return false;
    for (const Righe& t : m_tabelle)
        for (const QVariantList& riga : t.valori)
            if (!conn.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(t.tabella, Colonne(t.colonne), Segnaposti(t.colonne.size())),
                              riga))
                return false;
    return true;
}

std::optional<CCopiaCalcolo> CCopiaCalcolo::Leggi(ADOConn& conn, const CalcoloMemorizzato& c)
{
    if (TabellaCalcolo(c.tipo).isEmpty() || !conn.Ripristina())
        return std::nullopt;
    CCopiaCalcolo copia;
    copia.m_calcolo = c;
    for (const RigheDelCalcolo& t : TabelleDelCalcolo(c.tipo))
        if (!copia.m_righe.Aggiungi(conn, t.tabella, t.condizione, Chiave(t, c)))
            return std::nullopt;
    return copia;
}

bool CCopiaCalcolo::Ripristina(ADOConn& conn, int timbroLasciato) const
{
    return m_righe.Ripristina(conn, [&] { return NessunAltroSalvataggio(conn, timbroLasciato); });
}

bool CancellaCalcoli(ADOConn& conn, const std::vector<CalcoloMemorizzato>& calcoli, int idProgetto)
{
    if (calcoli.empty() && idProgetto < 0)
        return true;
    if (!conn.Ripristina())
        return false;
    CTransazione transazione(conn);
    if (!transazione.Aperta())
        return false;
    for (const CalcoloMemorizzato& c : calcoli) {
        // The first revision of a chain also wrote the row of the calculation
        // it revises (revision 0): with the chain's last revision gone, that
        // row goes too, or the calculation would list as a revision of nothing.
        std::optional<CCopiaRighe::Righe> catena;
        if (!TabellaCalcolo(c.tipo).isEmpty()) {
            catena = Leggi(conn, QStringLiteral("REVISIONI"),
                           QStringLiteral("SELECT IDCALCOLIFIRST FROM REVISIONI WHERE IDCALCOLI = ?1 AND TIPOCALCOLO = ?2 "
                                          "AND IDCALCOLIFIRST <> ?1"),
                           {c.id, c.tipo});
            if (!catena)
                return false;
        }
        if (!Cancella(conn, c))
            return false;
        for (const QVariantList& riga : catena ? catena->valori : std::vector<QVariantList>{})
            if (!conn.Execute(QStringLiteral("DELETE FROM REVISIONI WHERE IDCALCOLI = ?1 AND IDCALCOLIFIRST = ?1 "
                                             "AND TIPOCALCOLO = ?2 AND NOT EXISTS (SELECT 1 FROM REVISIONI R "
                                             "WHERE R.IDCALCOLIFIRST = ?1 AND R.TIPOCALCOLO = ?2 "
                                             "AND R.IDCALCOLI <> ?1)"),
                              {riga.front(), c.tipo}))
                return false;
    }
    if (idProgetto >= 0
        && !conn.Execute(QStringLiteral("DELETE FROM PROGETTI WHERE IDPROGETTO = ?1 AND NOT EXISTS "
                                        "(SELECT 1 FROM [CALCOLI PER PROGETTO] WHERE IDPROGETTO = ?1)"),
                         {idProgetto}))
        return false;
    return transazione.Conferma();
}

namespace {

// The first column of the first row `sql` reads; nothing when there is none
// or it cannot be read.
std::optional<QVariant> PrimaColonna(ADOConn& conn, const QString& sql, const QVariantList& valori)
{
    if (!conn.Ripristina())
        return std::nullopt;
    ADORecSet rs(&conn);
    if (!rs.OpenSql(adOpenStatic, sql, valori, adLockReadOnly) || rs.IsEOF())
        return std::nullopt;
    return rs.GetFieldValue(0);
}

bool UnaRiga(ADOConn& conn, const QString& sql, const QVariantList& valori)
{
    return PrimaColonna(conn, sql, valori).has_value();
}

} // namespace

bool CalcoloEsiste(ADOConn& conn, const CalcoloMemorizzato& c)
{
    const QString tabella = TabellaCalcolo(c.tipo);
    return !tabella.isEmpty() && UnaRiga(conn, QStringLiteral("SELECT 1 FROM %1 WHERE IDCALCOLI = ?1").arg(tabella), {c.id});
}

bool CalcoloNonRiscritto(ADOConn& conn, const CalcoloMemorizzato& c, int timbro)
{
    if (timbro < 0)
        return CalcoloEsiste(conn, c);
    return TimbroCalcolo(conn, c) == timbro;
}

std::optional<int> TimbroCalcolo(ADOConn& conn, const CalcoloMemorizzato& c)
{
    const QString tabella = TabellaCalcolo(c.tipo);
    if (tabella.isEmpty())
        return std::nullopt;
    const std::optional<QVariant> timbro =
        PrimaColonna(conn, QStringLiteral("SELECT TIMBRO FROM %1 WHERE IDCALCOLI = ?1").arg(tabella), {c.id});
    if (!timbro || timbro->isNull())
        return std::nullopt;
    return timbro->toInt();
}

std::optional<QVariantList> ContenutoCalcolo(ADOConn& conn, const CalcoloMemorizzato& c)
{
    const QString tabella = TabellaCalcolo(c.tipo);
    if (tabella.isEmpty() || !conn.Ripristina())
        return std::nullopt;
    const auto righe = ::Leggi(conn, tabella, QStringLiteral("SELECT * FROM %1 WHERE IDCALCOLI = ?1").arg(tabella), {c.id});
    if (!righe || righe->valori.empty())
        return std::nullopt;
    static const QStringList incidentali = {QStringLiteral("IDCALCOLI"), QStringLiteral("TIMBRO"), QStringLiteral("OPERATORE"),
                                            QStringLiteral("ORASALVATAGGIO"), QStringLiteral("DATA"), QStringLiteral("ANNO")};
    QVariantList contenuto;
    for (qsizetype i = 0; i < righe->colonne.size(); ++i)
        if (!incidentali.contains(righe->colonne[i], Qt::CaseInsensitive))
            contenuto << righe->valori.front()[i];
    return contenuto;
}

bool ProgettoEsiste(ADOConn& conn, int idProgetto)
{
    return UnaRiga(conn, QStringLiteral("SELECT 1 FROM PROGETTI WHERE IDPROGETTO = ?1"), {idProgetto});
}
