/*
 * Gathers the rows of a batch print and shows them as one list in the grid preview. Stampa only
 * notes the data row and calculation number of each page; StampaBatch then has Componi build the
 * list from those notes and the screen's results grid. The results are therefore read when the
 * list is composed, not when a row is noted, and the grid, held by reference, must outlive this
 * object.
 */
#include "CStampaElencoVapore.h"

#include "AnteprimaGriglia.h"
#include "CMultiCalcViewGen.h"
#include "CParametriGriglia.h"
#include "TestiVapore.h"
#include "TestiVista.h"

#include <QWidget>
#include <algorithm>

namespace {

// Results columns the list carries, in their order.
constexpr int COLONNE_ELENCO[] = {
    CMultiCalcViewGen::CR_POTENZA,   CMultiCalcViewGen::CR_T_ARIA,       CMultiCalcViewGen::CR_UMIDITA,
    CMultiCalcViewGen::CR_VEL_ARIA,  CMultiCalcViewGen::CR_DP_ARIA,      CMultiCalcViewGen::CR_T_LIQUIDO,
    CMultiCalcViewGen::CR_PORTATA,   CMultiCalcViewGen::CR_VEL_LIQUIDO,  CMultiCalcViewGen::CR_DP_LIQUIDO,
    CMultiCalcViewGen::CR_PREZZO,    CMultiCalcViewGen::CR_RANGHI,       CMultiCalcViewGen::CR_CIRCUITI,
    CMultiCalcViewGen::CR_CODICE,
};

} // namespace

CStampaElencoVapore::CStampaElencoVapore(const CParametriGriglia& risultati, QWidget* genitore)
    : m_risultati(risultati), m_genitore(genitore)
{
}

// Nothing is drawn here: the order of the calls becomes the order of the list. Page 1 is noted as
// row 2, the first row below the labels and units.
bool CStampaElencoVapore::Stampa(int, int, int idCalcolo, int riga)
{
    // Page n of a batch is data row n + 1.
    m_voci.push_back({riga + 1, idCalcolo});
    return true;
}

void CStampaElencoVapore::Componi(CParametriGriglia& elenco) const
{
    const int colonne = 2 + static_cast<int>(std::size(COLONNE_ELENCO));
    elenco.SetNumeroColonne(colonne);
    // The count is the number of the last row, with row 0 outside it: three entries give 4, the
    // labels in row 0, the units in row 1 and the entries in rows 2 to 4.
    elenco.SetNumeroRighe(1 + static_cast<int>(m_voci.size()));
    elenco.SetNumerazione(false, false);
    elenco.SetTesto(0, 1, TestoVista(TVP_STAMPA_RISULTATI, "Row"));
    elenco.SetTesto(0, 2, TestoVista(TVP_ID_CALCOLO, "Calculation no."));
    for (std::size_t i = 0; i < std::size(COLONNE_ELENCO); ++i) {
        const int c = static_cast<int>(i) + 3;
        elenco.SetTesto(0, c, m_risultati.Testo(0, COLONNE_ELENCO[i]));
        elenco.SetTesto(1, c, m_risultati.Testo(1, COLONNE_ELENCO[i]));
    }
    int riga = 2;
    for (const Voce& v : m_voci) {
        elenco.SetNumero(riga, 1, v.riga);
        elenco.SetNumero(riga, 2, v.idCalcolo);
        for (std::size_t i = 0; i < std::size(COLONNE_ELENCO); ++i)
            elenco.SetValore(riga, static_cast<int>(i) + 3, m_risultati.Valore(v.riga, COLONNE_ELENCO[i]));
        ++riga;
    }
    elenco.SetLarghezzaPredefinita(72);
    elenco.SetLarghezzaColonna(0, 0);
    elenco.SetLarghezzaColonne(1, 2, 60);
    // The last column is the wide one because COLONNE_ELENCO ends with the coil code; a column
    // appended after it would take this width instead.
    elenco.SetLarghezzaColonna(colonne, 190);
    CStileCella intestazione;
    intestazione.m_aCapo = true;
    elenco.SetStileIntestazioneColonne(intestazione);
    elenco.SetAltezzaRiga(0, 34);
    // One sheet across: landscape, scaled to the sheet's width.
    CProprietaStampa& stampa = elenco.Stampa();
    stampa.orizzontale = true;
    stampa.intestazioniRighe = false;
    int larghezza = 0;
    for (int c = 1; c <= colonne; ++c)
        larghezza += elenco.LarghezzaColonna(c);
    const double foglio = (297.0 - stampa.margineSinistro - stampa.margineDestro) / 25.4 * 96.0;
    // With margins of 10 mm each, 277 mm make about 1047 pixels at 96 per inch; columns adding up
    // to 1174 then give 89 %. The cast rounds down so the list stays within the sheet, and a
    // narrow list is not enlarged beyond 100 %.
    stampa.zoom = std::min(100, static_cast<int>(foglio / larghezza * 100.0));
}

bool CStampaElencoVapore::StampaBatch(int)
{
    if (m_voci.empty())
        return false;
    CParametriGriglia elenco;
    Componi(elenco);
    MostraAnteprima(elenco, m_genitore);
    return true;
}
