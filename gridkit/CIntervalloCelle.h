#pragma once

// A rectangle of grid cells, inclusive on both ends. Row 0 is the column
// headers and column 0 the row headers; cells count from 1. A selection range
// may also stand for whole rows, whole columns or the whole table: it then
// still spans the rows and columns it covers, and its kind tells how a style
// given to it is kept (as a row, column or table style).
struct CIntervalloCelle {
    enum class Tipo { Celle, Righe, Colonne, Tabella };

    int primaRiga = 0;
    int primaColonna = 0;
    int ultimaRiga = -1;
    int ultimaColonna = -1;
    Tipo tipo = Tipo::Celle;

    static CIntervalloCelle Cella(int riga, int colonna) { return {riga, colonna, riga, colonna}; }
    static CIntervalloCelle Celle(int r1, int c1, int r2, int c2) { return {r1, c1, r2, c2}; }

    bool Valido() const { return primaRiga <= ultimaRiga && primaColonna <= ultimaColonna && primaRiga >= 0 && primaColonna >= 0; }
    bool Contiene(int riga, int colonna) const
    {
        return riga >= primaRiga && riga <= ultimaRiga && colonna >= primaColonna && colonna <= ultimaColonna;
    }
    bool Interseca(const CIntervalloCelle& altro) const
    {
        return primaRiga <= altro.ultimaRiga && altro.primaRiga <= ultimaRiga && primaColonna <= altro.ultimaColonna
            && altro.primaColonna <= ultimaColonna;
    }
    int Righe() const { return ultimaRiga - primaRiga + 1; }
    int Colonne() const { return ultimaColonna - primaColonna + 1; }
    bool UnaCella() const { return primaRiga == ultimaRiga && primaColonna == ultimaColonna; }

    friend bool operator==(const CIntervalloCelle&, const CIntervalloCelle&) = default;
};
