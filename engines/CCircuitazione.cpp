#include "CCircuitazione.h"

#include <algorithm>
#include <limits>
#include <map>
#include <numeric>

bool CCircuitazione::Possibile(int tubiTotali, int circuiti, bool stessoLato)
{
    if (tubiTotali <= 0 || circuiti <= 0) return false;
    return stessoLato ? tubiTotali % 2 == 0 && circuiti <= tubiTotali / 2 : circuiti <= tubiTotali;
}

bool CCircuitazione::Uguali(int tubiTotali, int circuiti, bool stessoLato)
{
    if (!Possibile(tubiTotali, circuiti, stessoLato) || tubiTotali % circuiti != 0) return false;
    return !stessoLato || (tubiTotali / circuiti) % 2 == 0;
}

bool CCircuitazione::Imposta(int tubi, int ranghi, int circuiti, int passaggi, int correnti, bool stessoLato)
{
    const int chiave[6] = {tubi, ranghi, circuiti, passaggi, correnti, stessoLato ? 1 : 0};
    if (std::equal(chiave, chiave + 6, m_chiave) && m_qMax > 0) return true;
    std::copy(chiave, chiave + 6, m_chiave);
    m_qMax = 0;
    if (tubi <= 0 || ranghi <= 0 || passaggi <= 0 || circuiti % std::max(passaggi, 1) != 0) return false;
    const long nLungo = static_cast<long>(tubi) * ranghi;
    if (nLungo > std::numeric_limits<int>::max() || !Possibile(static_cast<int>(nLungo), circuiti, stessoLato)) return false;
    const int n = static_cast<int>(nLungo);
    m_tubi = tubi;
    m_ranghi = ranghi;
    m_circuiti = circuiti;
    m_passaggi = passaggi;

    // Tubes of each circuit: the units (a tube, or a hairpin of two with the
    // connections on the same side) shared as evenly as they go, the longer
    // circuits first.
    const int unita = stessoLato ? 2 : 1;
    const int unitaTotali = n / unita;
    m_inizio.assign(static_cast<std::size_t>(circuiti) + 1, 0);
    for (int c = 0; c < circuiti; ++c) {
        const int q = unita * (unitaTotali / circuiti + (c < unitaTotali % circuiti ? 1 : 0));
        m_inizio[c + 1] = m_inizio[c] + q;
    }
    m_qMax = TubiDi(0);

    // Serpentine walk of all tubes. When the circuits divide the face evenly
    // into equal circuits, each circuit walks its own band of columns instead,
    // so that all circuits are alike.
    const bool uguali = unitaTotali % circuiti == 0;
    const bool bande = uguali && correnti != INCROCIATE && circuiti <= tubi && tubi % circuiti == 0;
    std::vector<Cella> sequenza;
    sequenza.reserve(n);
    if (correnti == INCROCIATE) {
        for (int r = 0; r < ranghi; ++r)
            for (int k = 0; k < tubi; ++k) sequenza.push_back({r, k});
    } else if (bande) {
        // Band by band, each band column by column.
        const int larghezza = tubi / circuiti;
        for (int b = 0; b < circuiti; ++b)
            for (int p = b * larghezza; p < (b + 1) * larghezza; ++p)
                for (int k = 0; k < ranghi; ++k) sequenza.push_back({(p - b * larghezza) % 2 == 0 ? ranghi - 1 - k : k, p});
    } else {
        for (int p = 0; p < tubi; ++p)
            for (int k = 0; k < ranghi; ++k) sequenza.push_back({p % 2 == 0 ? ranghi - 1 - k : k, p});
    }

    m_celle.assign(sequenza.begin(), sequenza.end());
    m_circuitoDi.assign(n, -1);
    m_controcorrente.assign(circuiti, 0);
    for (int c = 0; c < circuiti; ++c) {
        Cella* percorso = &m_celle[static_cast<std::size_t>(m_inizio[c])];
        const int q = TubiDi(c);
        if (correnti != INCROCIATE) {
            const bool contro = correnti != EQUICORRENTE;
            std::stable_sort(percorso, percorso + q, [contro](const Cella& a, const Cella& b) {
                return contro ? a.rango > b.rango : a.rango < b.rango;
            });
        }
        m_controcorrente[c] = correnti != INCROCIATE && correnti != EQUICORRENTE && percorso[0].rango != percorso[q - 1].rango;
        for (int i = 0; i < q; ++i) m_circuitoDi[static_cast<std::size_t>(percorso[i].rango) * tubi + percorso[i].posizione] = c;
    }

    m_monte.assign(n, -1);
    for (int r = 1; r < ranghi; ++r)
        for (int p = 0; p < tubi; ++p)
            for (int rr = r - 1; rr >= 0; --rr)
                if (CircuitoDi(rr, p) >= 0) {
                    m_monte[static_cast<std::size_t>(r) * tubi + p] = rr * tubi + p;
                    break;
                }

    // Air-side dependencies: circuit c needs the circuits of the tubes right
    // upstream of its own tubes.
    std::vector<std::vector<int>> prima(circuiti);
    for (int c = 0; c < circuiti; ++c) {
        const Cella* percorso = Percorso(c);
        for (int i = 0, q = TubiDi(c); i < q; ++i) {
            // Tubes without liquid let the air through: the nearest upstream tube carrying liquid counts.
            const int m = Monte(percorso[i].rango * tubi + percorso[i].posizione);
            if (m < 0) continue;
            const int d = m_circuitoDi[static_cast<std::size_t>(m)];
            if (d != c && std::find(prima[c].begin(), prima[c].end(), d) == prima[c].end()) prima[c].push_back(d);
        }
    }

    // Order: pass by pass; within a pass a topological order of the dependencies.
    // A dependency on a later pass makes the layout cyclic (the passes are then iterated).
    m_ordine.clear();
    m_ciclico = false;
    const int perPassaggio = circuiti / passaggi;
    std::vector<char> fatto(circuiti, 0);
    for (int p = 0; p < passaggi; ++p) {
        const int c0 = p * perPassaggio, c1 = c0 + perPassaggio;
        for (int c = c0; c < c1; ++c)
            for (int d : prima[c])
                if (Passaggio(d) > p) m_ciclico = true;
        int rimasti = perPassaggio;
        while (rimasti > 0) {
            bool avanzato = false;
            for (int c = c0; c < c1; ++c) {
                if (fatto[c]) continue;
                const bool pronto = std::all_of(prima[c].begin(), prima[c].end(), [&](int d) { return fatto[d] || Passaggio(d) != p; });
                if (!pronto) continue;
                fatto[c] = 1;
                m_ordine.push_back(c);
                --rimasti;
                avanzato = true;
            }
            if (!avanzato) { // cannot happen with the serpentine walk; keep going in index order
                m_ciclico = true;
                for (int c = c0; c < c1; ++c)
                    if (!fatto[c]) { fatto[c] = 1; m_ordine.push_back(c); --rimasti; }
            }
        }
    }

    // Circuits of the same shape whose tubes meet the same air share one
    // solution: in solving order, a circuit whose tubes take their air from
    // the coil inlet, from its own tubes, or from the same tubes of circuits
    // already found alike (all solved before it) is the first such circuit of
    // its pass and length. Its air, and so everything it gives, is that
    // circuit's to the last digit. The independent ones alone are the
    // representatives of a model that iterates its circuits together.
    m_rappresentante.resize(circuiti);
    m_simile.resize(circuiti);
    std::iota(m_rappresentante.begin(), m_rappresentante.end(), 0);
    std::iota(m_simile.begin(), m_simile.end(), 0);
    std::vector<int> posto(circuiti), indice(n, -1);
    for (int k = 0; k < circuiti; ++k) posto[m_ordine[k]] = k;
    for (int c = 0; c < circuiti; ++c)
        for (int i = 0, q = TubiDi(c); i < q; ++i) indice[Percorso(c)[i].rango * tubi + Percorso(c)[i].posizione] = i;
    std::map<std::vector<int>, int> forme;
    std::vector<int> firma;
    for (const int c : m_ordine) {
        const Cella* percorso = Percorso(c);
        const int q = TubiDi(c);
        int minimo = tubi;
        for (int i = 0; i < q; ++i) minimo = std::min(minimo, percorso[i].posizione);
        // Pass, length, and for each tube its place and where its air comes from.
        firma.assign({Passaggio(c), q});
        bool simile = true;
        for (int i = 0; i < q && simile; ++i) {
            const int m = Monte(percorso[i].rango * tubi + percorso[i].posizione);
            const int d = m < 0 ? -1 : m_circuitoDi[static_cast<std::size_t>(m)];
            // A circuit solved after this one (a later pass) has not settled its air yet.
            simile = d < 0 || d == c || posto[d] < posto[c];
            firma.insert(firma.end(), {percorso[i].rango, percorso[i].posizione - minimo, d < 0 ? -2 : d == c ? -1 : m_simile[d],
                                       m < 0 ? -1 : indice[m]});
        }
        if (!simile) continue;
        m_simile[c] = forme.try_emplace(firma, c).first->second;
        if (prima[c].empty()) m_rappresentante[c] = m_simile[c];
    }
    return true;
}
