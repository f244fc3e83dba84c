#include "CArchivioRegole.h"

#include "ADORecSet.h"

#include <cmath>

namespace {

long Centesimi(double mm)
{
    return std::lround(mm * 100.0);
}

} // namespace

CArchivioRegole::CArchivioRegole(ADOConn* batterie, ADOConn* prezzi) : m_pBatterie(batterie), m_pPrezzi(prezzi) {}

const CTabellaMateriali& CArchivioRegole::Materiali()
{
    if (!m_materiali)
        m_materiali.emplace(m_pBatterie);
    return *m_materiali;
}

const CTempiLavorazione& CArchivioRegole::Tempi()
{
    if (!m_tempi)
        m_tempi.emplace(m_pPrezzi);
    return *m_tempi;
}

void CArchivioRegole::CaricaArticoli()
{
    m_articoli.emplace();
    if (!m_pPrezzi)
        return;
    ADORecSet rs(m_pPrezzi);
    if (!rs.Open(adOpenStatic, QStringLiteral("SELECT IDARTICOLO, PREZZO1, GRUPPO, IDSUBARTICOLO FROM PREZZIJOV ORDER BY IDARTICOLO"),
                 adLockReadOnly, adCmdText))
        return;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QVariant prezzo = rs.GetFieldValue(1);
        if (prezzo.isNull())
            continue;
        const QVariant gruppo = rs.GetFieldValue(2);
        const QVariant sotto = rs.GetFieldValue(3);
        (*m_articoli)[rs.GetFieldValue(0).toInt()] = {prezzo.toDouble(), gruppo.isNull() ? -1 : gruppo.toInt(),
                                                      sotto.isNull() ? -1 : sotto.toInt()};
    }
}

std::optional<double> CArchivioRegole::Prezzo(int idArticolo)
{
    if (!m_articoli)
        CaricaArticoli();
    const auto it = m_articoli->find(idArticolo);
    if (it == m_articoli->end())
        return std::nullopt;
    return it->second.prezzo;
}

std::optional<double> CArchivioRegole::PrezzoNelGruppo(int gruppo, int idArticolo)
{
    if (!m_articoli)
        CaricaArticoli();
    const auto it = m_articoli->find(idArticolo);
    if (it == m_articoli->end() || it->second.gruppo != gruppo)
        return std::nullopt;
    return it->second.prezzo;
}

std::optional<double> CArchivioRegole::PrezzoSottoArticolo(int gruppo, int sottoArticolo)
{
    if (!m_articoli)
        CaricaArticoli();
    for (const auto& [id, a] : *m_articoli)
        if (a.gruppo == gruppo && a.sottoArticolo == sottoArticolo)
            return a.prezzo;
    return std::nullopt;
}

const std::vector<double>& CArchivioRegole::PrezziGruppo(int gruppo)
{
    if (!m_articoli)
        CaricaArticoli();
    const auto trovato = m_gruppi.find(gruppo);
    if (trovato != m_gruppi.end())
        return trovato->second;
    // Every group with articles is in already: the tables stay as they are.
    static const std::vector<double> nessuno;
    if (m_bCompleto)
        return nessuno;
    std::vector<double>& prezzi = m_gruppi[gruppo];
    for (const auto& [id, a] : *m_articoli)
        if (a.gruppo == gruppo)
            prezzi.push_back(a.prezzo);
    return prezzi;
}

void CArchivioRegole::CaricaTelai()
{
    m_telai.emplace();
    if (!m_pBatterie)
        return;
    for (const bool tabella1 : {false, true}) {
        ADORecSet rs(m_pBatterie);
        const QString tabella = tabella1 ? QStringLiteral("[SPESSORI TELAIO PER JOV1]") : QStringLiteral("[SPESSORI TELAIO PER JOV]");
        if (!rs.Open(adOpenStatic, QStringLiteral("SELECT * FROM %1").arg(tabella), adLockReadOnly, adCmdText))
            continue;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            std::array<int, 30> profondita{};
            for (int n = 0; n < 30; ++n)
                profondita[static_cast<std::size_t>(n)] = static_cast<int>(std::trunc(rs.GetFieldValue(n).toDouble()));
            const chiaveTelaio chiave{tabella1, Centesimi(rs.GetFieldValue(QStringLiteral("DISPX")).toDouble()),
                                      Centesimi(rs.GetFieldValue(QStringLiteral("DISPY")).toDouble()),
                                      rs.GetFieldValue(QStringLiteral("POS")).toInt()};
            (*m_telai)[chiave] = profondita;
        }
    }
}

const std::array<int, 30>* CArchivioRegole::RigaTelaio(bool tabella1, double dispX, double dispY, int pos)
{
    if (!m_telai)
        CaricaTelai();
    const auto it = m_telai->find({tabella1, Centesimi(dispX), Centesimi(dispY), pos});
    return it == m_telai->end() ? nullptr : &it->second;
}

template <typename Riga>
void CArchivioRegole::Leggi(ADOConn* conn, const QString& sql, Riga riga)
{
    if (!conn)
        return;
    ADORecSet rs(conn);
    if (!rs.Open(adOpenStatic, sql, adLockReadOnly, adCmdText))
        return;
    for (; !rs.IsEOF(); rs.MoveNext())
        riga(rs);
}

std::optional<CArchivioRegole::bacinella> CArchivioRegole::Bacinella(int idBacinella)
{
    if (!m_bacinelle) {
        m_bacinelle.emplace();
        Leggi(m_pBatterie, QStringLiteral("SELECT IDBACINELLA, TIPOMATER, SPESSORE FROM BACINELLE"), [this](ADORecSet& rs) {
            m_bacinelle->try_emplace(rs.GetFieldValue(0).toInt(),
                                     bacinella{rs.GetFieldValue(1).toInt(), rs.GetFieldValue(2).toDouble()});
        });
    }
    const auto it = m_bacinelle->find(idBacinella);
    return it == m_bacinelle->end() ? std::nullopt : std::optional<bacinella>(it->second);
}

std::optional<CArchivioRegole::flangia> CArchivioRegole::Flangia(int idValore, int categoria, int materiale)
{
    if (!m_flange) {
        m_flange.emplace();
        Leggi(m_pBatterie, QStringLiteral("SELECT IDVALORE, IDCATEGORIA, IDMATER, IDFLANGE, PESO FROM FLANGE"),
              [this](ADORecSet& rs) {
                  m_flange->try_emplace({rs.GetFieldValue(0).toInt(), rs.GetFieldValue(1).toInt(), rs.GetFieldValue(2).toInt()},
                                        flangia{rs.GetFieldValue(3).toInt(), rs.GetFieldValue(4).toDouble()});
              });
    }
    const auto it = m_flange->find({idValore, categoria, materiale});
    return it == m_flange->end() ? std::nullopt : std::optional<flangia>(it->second);
}

std::optional<double> CArchivioRegole::Curva(int idGeometria, int materiale)
{
    if (!m_curve) {
        m_curve.emplace();
        Leggi(m_pPrezzi, QStringLiteral("SELECT IDGEOM, IDMATER, COSTO FROM CURVETTE WHERE COSTO IS NOT NULL"),
              [this](ADORecSet& rs) {
                  (*m_curve)[{rs.GetFieldValue(0).toInt(), rs.GetFieldValue(1).toInt()}] = rs.GetFieldValue(2).toDouble();
              });
    }
    const auto it = m_curve->find({idGeometria, materiale});
    return it == m_curve->end() ? std::nullopt : std::optional<double>(it->second);
}

const std::vector<double>* CArchivioRegole::Saldature(int materiale)
{
    if (!m_saldature) {
        m_saldature.emplace();
        // The first row of each material in TEMPO order is the current one.
        Leggi(m_pPrezzi, QStringLiteral("SELECT * FROM SALDATURENEW ORDER BY IDMATER, TEMPO"), [this](ADORecSet& rs) {
            const int id = rs.GetFieldValue(QStringLiteral("IDMATER")).toInt();
            if (m_saldature->count(id))
                return;
            std::vector<double>& colonne = (*m_saldature)[id];
            for (int c = 0; c < rs.GetFieldCount(); ++c)
                colonne.push_back(rs.GetFieldValue(c).toDouble());
        });
    }
    const auto it = m_saldature->find(materiale);
    return it == m_saldature->end() ? nullptr : &it->second;
}

std::optional<double> CArchivioRegole::DistributoreTelaio(int fori, int capillare)
{
    if (!m_distributori) {
        m_distributori.emplace();
        Leggi(m_pBatterie, QStringLiteral("SELECT FORI, DIAM5, DIAM6, DIAM8 FROM [DIAMETRO DISTRIBUTORI] WHERE TIPO = 2"),
              [this](ADORecSet& rs) {
                  (*m_distributori)[rs.GetFieldValue(0).toInt()] = {rs.GetFieldValue(1).toDouble(), rs.GetFieldValue(2).toDouble(),
                                                                    rs.GetFieldValue(3).toDouble()};
              });
    }
    const auto it = m_distributori->find(fori);
    const int colonna = capillare == 5 ? 0 : capillare == 6 ? 1 : capillare == 8 ? 2 : -1;
    if (it == m_distributori->end() || colonna < 0)
        return std::nullopt;
    return it->second[static_cast<std::size_t>(colonna)];
}

std::optional<double> CArchivioRegole::CostoCollettore(int materiale, int idValore)
{
    if (!m_costiCollettori) {
        m_costiCollettori.emplace();
        Leggi(m_pBatterie,
              QStringLiteral("SELECT TIPOMAT, IDVALORE, COSTOKGMT FROM COLLETTORI WHERE DITTA = 2 AND TIPOCOLL = 3"),
              [this](ADORecSet& rs) {
                  const QVariant costo = rs.GetFieldValue(2);
                  m_costiCollettori->try_emplace({rs.GetFieldValue(0).toInt(), rs.GetFieldValue(1).toInt()},
                                                 costo.isNull() ? std::nullopt : std::optional<double>(costo.toDouble()));
              });
    }
    const auto it = m_costiCollettori->find({materiale, idValore});
    return it == m_costiCollettori->end() ? std::nullopt : it->second;
}

void CArchivioRegole::CaricaTutto()
{
    if (m_bCompleto)
        return;
    Materiali();
    Tempi();
    Prezzo(0);
    for (const auto& [id, a] : *m_articoli)
        PrezziGruppo(a.gruppo);
    RigaTelaio(false, 0.0, 0.0, 0);
    Bacinella(0);
    Flangia(0, 0, 0);
    Curva(0, 0);
    Saldature(0);
    DistributoreTelaio(0, 0);
    CostoCollettore(0, 0);
    m_bCompleto = true;
}
