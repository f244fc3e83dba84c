#pragma once
#include <QString>
#include <vector>

#include "CLanguage.h"
#include "CPrnGridView.h"

// The print of a page of the fluid-property calculator: humid air, a
// single-phase liquid or a two-phase fluid. It knows nothing of fluids: the
// page gives the values with their printf formats and the caption text ids,
// and the report fills the page kind's layout (airprop, liqprop, biprop in
// the report folder) in the language the user chooses.
//
// Value code k prints entry k - 1 with its format; label code k the caption
// of entry k - 1 in the chosen language. Two codes print names: the liquid
// (kind 2, code 2: its entry is the fluid code, with the glycol note for water
// with glycol) and the two-phase fluid (kind 3, code 1: entry 0).
class CStampaProp : public CPrnGridView {
public:
    enum Tipo { ARIA_UMIDA = 1, LIQUIDO = 2, BIFASE = 3 };

    explicit CStampaProp(CAmbienteReport ambiente = CAmbienteReport::Applicazione());

    int m_nTipo = -1;
    std::vector<double> m_valori;
    std::vector<QString> m_formati;
    std::vector<long> m_didascalie;
    // The liquid's glycol: percentage and type 0 to 5 (kind 2).
    double m_percentualeGlicole = 0.0;
    int m_tipoGlicole = 0;

    // Asks the language, fills the page and prints it through the print
    // dialog; false when the language was not chosen, the layout could not
    // be read (the user is told) or the print did not happen.
    bool StampaProprieta();
    // Fills the page kind's layout in language `lingua`; false, after telling
    // the user, when it cannot be read.
    bool Riempi(const QString& lingua);

    bool ScriviValore(unsigned riga, unsigned colonna, int posizione, const QString& testo, bool bloccoAperto,
                      int* rigaBlocco) override;
    bool ScriviDescrizione(unsigned riga, unsigned colonna, int posizione, const QString& testo, bool bloccoAperto,
                           int* rigaBlocco) override;

    // The value text of code k.
    QString Valore(int codice) const;

private:
    QString Testo(long id) const;
    CLanguage m_lingua;
};
