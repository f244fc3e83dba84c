#pragma once
#include <QtGlobal>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "CIntervalloCelle.h"
#include "CStileCella.h"
#include "CValoreCella.h"

struct CCellaGriglia {
    CValoreCella valore;
    std::uint32_t stile = 0; // into the style pool; 0 = no style of its own
};

struct CRigaGriglia {
    std::vector<CCellaGriglia> celle; // column 0 (row header) to the last column
    int altezza = -1;                 // pixels; -1 = the table's default
    bool nascosta = false;
    std::uint32_t stile = 0;
};

struct CColonnaGriglia {
    int larghezza = -1; // pixels; -1 = the table's default
    bool nascosta = false;
    std::uint32_t stile = 0;
};

// Everything a grid shows, as a plain value: rows with their cells (row 0 the
// column headers, column 0 the row headers), sizes, hidden rows and columns,
// covered (merged) ranges and styles. Styles are kept once in a pool and
// referred to by index. Copying it copies the whole grid (the undo steps of a
// grid are such copies).
class CDatiGriglia {
public:
    static constexpr int LARGHEZZA_PREDEFINITA = 64;
    static constexpr int ALTEZZA_PREDEFINITA = 20;

    CDatiGriglia();

    int NumeroRighe() const { return static_cast<int>(m_righe.size()) - 1; }
    int NumeroColonne() const { return static_cast<int>(m_colonne.size()) - 1; }
    bool Dentro(int riga, int colonna) const
    {
        return riga >= 0 && colonna >= 0 && riga <= NumeroRighe() && colonna <= NumeroColonne();
    }

    void SetNumeroRighe(int righe);
    void SetNumeroColonne(int colonne);
    // Rows inserted before `prima` (NumeroRighe() + 1 appends); a covered
    // range that the insertion falls inside grows with it.
    void InserisciRighe(int prima, int quante);
    void RimuoviRighe(int da, int a);
    void InserisciColonne(int prima, int quante);
    void RimuoviColonne(int da, int a);

    CCellaGriglia& Cella(int riga, int colonna) { return m_righe[riga].celle[colonna]; }
    const CCellaGriglia& Cella(int riga, int colonna) const { return m_righe[riga].celle[colonna]; }
    CRigaGriglia& Riga(int riga) { return m_righe[riga]; }
    const CRigaGriglia& Riga(int riga) const { return m_righe[riga]; }
    CColonnaGriglia& Colonna(int colonna) { return m_colonne[colonna]; }
    const CColonnaGriglia& Colonna(int colonna) const { return m_colonne[colonna]; }

    int Larghezza(int colonna) const
    {
        const int l = m_colonne[colonna].larghezza;
        return l < 0 ? m_larghezzaPredefinita : l;
    }
    int Altezza(int riga) const
    {
        const int a = m_righe[riga].altezza;
        return a < 0 ? m_altezzaPredefinita : a;
    }

    // The pool index of a style (0 for an empty one); equal styles share it.
    std::uint32_t Interna(const CStileCella& stile);
    const CStileCella& Stile(std::uint32_t indice) const { return m_stili[indice]; }
    std::size_t NumeroStili() const { return m_stili.size(); }

    // The style the cell shows: standard, column, row and cell styles
    // composed in that order; a header cell takes the header style and its
    // own header row's or column's style in place of the body's.
    CStileCella StileComposto(int riga, int colonna) const;

    // Covered ranges. A new cover replaces those it overlaps.
    const std::vector<CIntervalloCelle>& Coperture() const { return m_coperture; }
    const CIntervalloCelle* Copertura(int riga, int colonna) const;
    void Copri(const CIntervalloCelle& intervallo);
    bool RimuoviCopertura(int riga, int colonna);

    // Rows `da` to `a` in ascending or descending order of the column's
    // values (numbers before texts, empty cells last, equal keys keep their
    // order); each row moves whole. False, with nothing moved, when a covered
    // range joins a sorted row to another row.
    bool OrdinaRighe(int da, int a, int colonna, bool crescente);

    CStileCella m_standard = CStileCella::Standard();
    CStileCella m_intestazioneRighe;  // base style of column 0
    CStileCella m_intestazioneColonne; // base style of row 0
    int m_larghezzaPredefinita = LARGHEZZA_PREDEFINITA;
    int m_altezzaPredefinita = ALTEZZA_PREDEFINITA;

private:
    std::vector<CRigaGriglia> m_righe;
    std::vector<CColonnaGriglia> m_colonne;
    std::vector<CIntervalloCelle> m_coperture;
    std::vector<CStileCella> m_stili;
    std::unordered_map<std::size_t, std::vector<std::uint32_t>> m_indiceStili; // hash -> pool indices
};

// The base style of the two header kinds: grey raised look, centred, never
// edited.
CStileCella StileIntestazionePredefinito();
