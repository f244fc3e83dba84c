#pragma once
#include "DatiCalcolo.h"

// Keeps the calculation settings block as it stood at construction and puts
// it back when the guard goes (or at Ripristina): what a price screen changes
// in the block while it prices stays with that screen.
class CImpostazioniLocali {
public:
    CImpostazioniLocali() : m_salvate(g_datiCalcolo) {}
    // Puts `locali` in force until the guard goes.
    explicit CImpostazioniLocali(const ImpostazioniCalcolo& locali) : m_salvate(g_datiCalcolo) { g_datiCalcolo = locali; }
    ~CImpostazioniLocali() { Ripristina(); }
    CImpostazioniLocali(const CImpostazioniLocali&) = delete;
    CImpostazioniLocali& operator=(const CImpostazioniLocali&) = delete;

    void Ripristina() { g_datiCalcolo = m_salvate; }
    // `confermate` in force from now on, after the guard too.
    void Conferma(const ImpostazioniCalcolo& confermate)
    {
        m_salvate = confermate;
        Ripristina();
    }
    const ImpostazioniCalcolo& Salvate() const { return m_salvate; }

private:
    ImpostazioniCalcolo m_salvate;
};
