#include "CDatiGriglia.h"

#include <algorithm>
#include <numeric>

CStileCella StileIntestazionePredefinito()
{
    CStileCella s;
    s.m_controllo = TipoControllo::Intestazione;
    s.m_sfondo = QColor(236, 236, 236);
    s.m_allineamento = AllineamentoOrizzontale::Centro;
    s.m_solaLettura = true;
    return s;
}

CDatiGriglia::CDatiGriglia()
    : m_intestazioneRighe(StileIntestazionePredefinito())
    , m_intestazioneColonne(StileIntestazionePredefinito())
    , m_righe(1)
    , m_colonne(1)
    , m_stili(1)
{
    m_righe[0].celle.resize(1);
}

void CDatiGriglia::SetNumeroRighe(int righe)
{
    righe = std::max(0, righe);
    if (righe > NumeroRighe())
        InserisciRighe(NumeroRighe() + 1, righe - NumeroRighe());
    else if (righe < NumeroRighe())
        RimuoviRighe(righe + 1, NumeroRighe());
}

void CDatiGriglia::SetNumeroColonne(int colonne)
{
    colonne = std::max(0, colonne);
    if (colonne > NumeroColonne())
        InserisciColonne(NumeroColonne() + 1, colonne - NumeroColonne());
    else if (colonne < NumeroColonne())
        RimuoviColonne(colonne + 1, NumeroColonne());
}

namespace {

// Moves the first and last index of covered ranges for an insertion of
// `quante` lines before `prima`.
void SpostaPerInserimento(int& primo, int& ultimo, int prima, int quante)
{
    if (primo >= prima) {
        primo += quante;
        ultimo += quante;
    } else if (ultimo >= prima) {
        ultimo += quante;
    }
}

// The same for the removal of lines `da` to `a`; false when the range goes.
bool SpostaPerRimozione(int& primo, int& ultimo, int da, int a)
{
    const int tolte = a - da + 1;
    if (ultimo < da)
        return true;
    if (primo > a) {
        primo -= tolte;
        ultimo -= tolte;
        return true;
    }
    const int primoRestante = primo < da ? primo : da;
    const int ultimoRestante = ultimo > a ? ultimo - tolte : da - 1;
    if (ultimoRestante < primoRestante)
        return false;
    primo = primoRestante;
    ultimo = ultimoRestante;
    return true;
}

// A covered range of one cell is no cover.
bool Copre(const CIntervalloCelle& r)
{
    return r.Valido() && !r.UnaCella();
}

} // namespace

void CDatiGriglia::InserisciRighe(int prima, int quante)
{
    if (quante <= 0)
        return;
    prima = std::clamp(prima, 1, NumeroRighe() + 1);
    CRigaGriglia nuova;
    nuova.celle.resize(m_colonne.size());
    m_righe.insert(m_righe.begin() + prima, static_cast<std::size_t>(quante), nuova);
    for (auto& c : m_coperture)
        SpostaPerInserimento(c.primaRiga, c.ultimaRiga, prima, quante);
}

void CDatiGriglia::RimuoviRighe(int da, int a)
{
    da = std::max(da, 1);
    a = std::min(a, NumeroRighe());
    if (da > a)
        return;
    m_righe.erase(m_righe.begin() + da, m_righe.begin() + a + 1);
    std::erase_if(m_coperture, [&](CIntervalloCelle& c) {
        return !SpostaPerRimozione(c.primaRiga, c.ultimaRiga, da, a) || !Copre(c);
    });
}

void CDatiGriglia::InserisciColonne(int prima, int quante)
{
    if (quante <= 0)
        return;
    prima = std::clamp(prima, 1, NumeroColonne() + 1);
    m_colonne.insert(m_colonne.begin() + prima, static_cast<std::size_t>(quante), CColonnaGriglia{});
    for (auto& r : m_righe)
        r.celle.insert(r.celle.begin() + prima, static_cast<std::size_t>(quante), CCellaGriglia{});
    for (auto& c : m_coperture)
        SpostaPerInserimento(c.primaColonna, c.ultimaColonna, prima, quante);
}

void CDatiGriglia::RimuoviColonne(int da, int a)
{
    da = std::max(da, 1);
    a = std::min(a, NumeroColonne());
    if (da > a)
        return;
    m_colonne.erase(m_colonne.begin() + da, m_colonne.begin() + a + 1);
    for (auto& r : m_righe)
        r.celle.erase(r.celle.begin() + da, r.celle.begin() + a + 1);
    std::erase_if(m_coperture, [&](CIntervalloCelle& c) {
        return !SpostaPerRimozione(c.primaColonna, c.ultimaColonna, da, a) || !Copre(c);
    });
}

std::uint32_t CDatiGriglia::Interna(const CStileCella& stile)
{
    if (stile.Vuoto())
        return 0;
    auto& indici = m_indiceStili[stile.Hash()];
    for (std::uint32_t i : indici)
        if (m_stili[i] == stile)
            return i;
    m_stili.push_back(stile);
    const auto nuovo = static_cast<std::uint32_t>(m_stili.size() - 1);
    indici.push_back(nuovo);
    return nuovo;
}

CStileCella CDatiGriglia::StileComposto(int riga, int colonna) const
{
    // Header cells take the style of their own header row or column, not
    // those of the body's rows and columns they head.
    CStileCella s = m_standard;
    if (riga == 0) {
        s.Unisci(m_intestazioneColonne);
        s.Unisci(m_stili[m_righe[0].stile]);
    } else if (colonna == 0) {
        s.Unisci(m_intestazioneRighe);
        s.Unisci(m_stili[m_colonne[0].stile]);
    } else {
        s.Unisci(m_stili[m_colonne[colonna].stile]);
        s.Unisci(m_stili[m_righe[riga].stile]);
    }
    s.Unisci(m_stili[m_righe[riga].celle[colonna].stile]);
    return s;
}

const CIntervalloCelle* CDatiGriglia::Copertura(int riga, int colonna) const
{
    for (const auto& c : m_coperture)
        if (c.Contiene(riga, colonna))
            return &c;
    return nullptr;
}

void CDatiGriglia::Copri(const CIntervalloCelle& intervallo)
{
    CIntervalloCelle c = intervallo;
    c.tipo = CIntervalloCelle::Tipo::Celle;
    std::erase_if(m_coperture, [&](const CIntervalloCelle& e) { return e.Interseca(c); });
    if (Copre(c))
        m_coperture.push_back(c);
}

bool CDatiGriglia::RimuoviCopertura(int riga, int colonna)
{
    const auto prima = m_coperture.size();
    std::erase_if(m_coperture, [&](const CIntervalloCelle& e) { return e.Contiene(riga, colonna); });
    return m_coperture.size() != prima;
}

bool CDatiGriglia::OrdinaRighe(int da, int a, int colonna, bool crescente)
{
    da = std::max(da, 1);
    a = std::min(a, NumeroRighe());
    if (da >= a || colonna < 0 || colonna > NumeroColonne())
        return true;
    for (const auto& c : m_coperture)
        if (c.primaRiga != c.ultimaRiga && c.ultimaRiga >= da && c.primaRiga <= a)
            return false;

    // Keys once per row: group 0 numbers, 1 texts, 2 empty cells.
    struct Chiave {
        int gruppo;
        double numero;
        const QString* testo;
    };
    const int n = a - da + 1;
    std::vector<Chiave> chiavi(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const CValoreCella& v = m_righe[da + i].celle[colonna].valore;
        double numero = 0.0;
        if (v.LeggiNumero(numero))
            chiavi[i] = {0, numero, nullptr};
        else if (const QString* t = v.TestoSeTesto(); t && !t->isEmpty())
            chiavi[i] = {1, 0.0, t};
        else
            chiavi[i] = {2, 0.0, nullptr};
    }
    std::vector<int> ordine(static_cast<std::size_t>(n));
    std::iota(ordine.begin(), ordine.end(), 0);
    std::stable_sort(ordine.begin(), ordine.end(), [&](int x, int y) {
        const Chiave& p = chiavi[x];
        const Chiave& q = chiavi[y];
        if (p.gruppo != q.gruppo)
            return p.gruppo < q.gruppo; // empty cells stay last either way
        if (p.gruppo == 0)
            return crescente ? p.numero < q.numero : q.numero < p.numero;
        if (p.gruppo == 1) {
            const int confronto = QString::compare(*p.testo, *q.testo, Qt::CaseInsensitive);
            return crescente ? confronto < 0 : confronto > 0;
        }
        return false;
    });
    std::vector<CRigaGriglia> ordinate;
    ordinate.reserve(static_cast<std::size_t>(n));
    std::vector<int> nuovaPosizione(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        ordinate.push_back(std::move(m_righe[da + ordine[i]]));
        nuovaPosizione[ordine[i]] = da + i;
    }
    std::move(ordinate.begin(), ordinate.end(), m_righe.begin() + da);
    // Covers within one row go with their row.
    for (auto& c : m_coperture)
        if (c.primaRiga >= da && c.primaRiga <= a)
            c.primaRiga = c.ultimaRiga = nuovaPosizione[c.primaRiga - da];
    return true;
}
