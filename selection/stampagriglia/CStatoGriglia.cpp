#include "CStatoGriglia.h"

#include "CParametriGriglia.h"

#include <algorithm>

namespace {

constexpr int RIGHE_TESTATA = 2; // titles and units

} // namespace

CStatoGriglia::CStatoGriglia(CParametriGriglia& griglia) : m_griglia(griglia), m_stampa(griglia.Stampa())
{
    const int colonne = griglia.NumeroColonne();
    const int righe = std::min(RIGHE_TESTATA, griglia.NumeroRighe() + 1);
    for (int r = 0; r < righe; ++r) {
        for (int c = 0; c <= colonne; ++c)
            m_testate.push_back(griglia.Valore(r, c));
        m_altezze.push_back(griglia.AltezzaRiga(r));
        m_righeNascoste.push_back(griglia.RigaNascosta(r));
    }
    for (int c = 0; c <= colonne; ++c) {
        m_nascoste.push_back(griglia.ColonnaNascosta(c));
        m_larghezze.push_back(griglia.LarghezzaColonna(c));
    }
}

CStatoGriglia::~CStatoGriglia()
{
    CParametriGriglia& g = m_griglia;
    const bool bloccata = g.AggiornamentiBloccati();
    g.BloccaAggiornamenti(true);
    const int colonne = std::min(g.NumeroColonne() + 1, static_cast<int>(m_nascoste.size()));
    const int salvate = static_cast<int>(m_nascoste.size());
    for (std::size_t i = 0; i < m_testate.size(); ++i) {
        const int r = static_cast<int>(i) / salvate;
        const int c = static_cast<int>(i) % salvate;
        if (c < colonne && r <= g.NumeroRighe() && !(g.Valore(r, c) == m_testate[i]))
            g.SetValore(r, c, m_testate[i]);
    }
    for (int c = 0; c < colonne; ++c) {
        const auto i = static_cast<std::size_t>(c);
        if (g.ColonnaNascosta(c) != m_nascoste[i])
            g.NascondiColonne(c, c, m_nascoste[i]);
        if (g.LarghezzaColonna(c) != m_larghezze[i])
            g.SetLarghezzaColonna(c, m_larghezze[i]);
    }
    for (std::size_t i = 0; i < m_altezze.size(); ++i) {
        const int r = static_cast<int>(i);
        if (r > g.NumeroRighe())
            break;
        if (g.AltezzaRiga(r) != m_altezze[i])
            g.SetAltezzaRiga(r, m_altezze[i]);
        if (g.RigaNascosta(r) != m_righeNascoste[i])
            g.NascondiRighe(r, r, m_righeNascoste[i]);
    }
    g.Stampa() = m_stampa;
    g.BloccaAggiornamenti(bloccata);
}
