#pragma once
#include "CStampa.h"

// A report whose value and label codes are plain texts: each hook writes the
// code's text in place of its directive, the rest of the cell kept; an empty
// text in a cell that may hide leaves a single blank.
class CStampaTesti : public CStampa {
public:
    using CStampa::CStampa;

    bool ScriviValore(unsigned riga, unsigned colonna, int posizione, const QString& testo, bool bloccoAperto,
                      int* rigaBlocco) override;
    bool ScriviDescrizione(unsigned riga, unsigned colonna, int posizione, const QString& testo, bool bloccoAperto,
                           int* rigaBlocco) override;

    // The text of a value or label code.
    virtual QString Valore(int codice) = 0;
    virtual QString Etichetta(int codice) = 0;
};
