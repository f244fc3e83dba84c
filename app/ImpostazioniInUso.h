#pragma once
#include "DatiCalcolo.h"

#include <optional>

// The calculation settings a screen rates, prints and stores with while one
// of its commands runs: its own when it has them (an offer loaded into it,
// its form made new), else the program's. What the command changes stays
// the screen's; the program's settings are as they were once it is done.
class CImpostazioniInUso {
public:
    explicit CImpostazioniInUso(std::optional<ImpostazioniCalcolo>& proprie)
        : m_proprie(proprie), m_programma(g_datiCalcolo)
    {
        if (m_proprie)
            g_datiCalcolo = *m_proprie;
    }
    ~CImpostazioniInUso()
    {
        if (m_proprie)
            *m_proprie = g_datiCalcolo;
        g_datiCalcolo = m_programma;
    }
    CImpostazioniInUso(const CImpostazioniInUso&) = delete;
    CImpostazioniInUso& operator=(const CImpostazioniInUso&) = delete;

private:
    std::optional<ImpostazioniCalcolo>& m_proprie;
    const ImpostazioniCalcolo m_programma;
};
