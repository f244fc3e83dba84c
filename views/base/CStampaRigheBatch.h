#pragma once
#include <QString>
#include <memory>
#include <optional>

#include "CStatoDocumento.h"

class CColonneCalcolo;
class CRigheMemorizzate;
class CPluvinaDoc;
struct dim;
struct geom;
struct risultato;

// What a row of a batch keeps beside its records: the air side as the
// user typed it and the offer texts it is stored with.
struct DatiRigaStampa {
    double umidita = 0.0;     // air inlet humidity in the form of dim::tipoUmidita
    double portataAria = 0.0; // air flow in the unit of dim::unitaPortataAria
    QString cliente, riferimento, posizione;
    bool sovralimentato = false; // an evaporator rated in liquid overfeed
};

// The print of rated batch rows through the document, as the batch screens
// print their checked rows: each row's records go into the document (the
// data sheet of its page reads them there) and are stored as a new
// calculation of the row's kind, whole in one transaction, all the rows of
// the print in one project of their own that the first row stored opens.
// With the screen's stored rows (`memorizzate`), a row printed before just
// as it is now is not stored again, and the rows go into the project of
// their customer's earlier print. While it lives the document holds the
// offer header of the print's own options (when the print has one), the
// rows' own customer, reference and position aside; it is put back as the
// print found it when the object goes, and so are the settings' tube and fin
// materials, which each row's own tube and fin set while it is stored.
class CStampaRigheBatch {
public:
    explicit CStampaRigheBatch(CPluvinaDoc& doc, const std::optional<IntestazioneOfferta>& intestazione = std::nullopt,
                               CRigheMemorizzate* memorizzate = nullptr, bool costruzionePropria = true);
    ~CStampaRigheBatch();
    CStampaRigheBatch(const CStampaRigheBatch&) = delete;
    CStampaRigheBatch& operator=(const CStampaRigheBatch&) = delete;

    // The row's records into the document, for its store and its page.
    // A user liquid (3, 32 the mixture) brings the properties it was rated
    // with as the document's user liquid.
    void Carica(int tipo, const dim& d, const geom& g);
    // Carica, then the store. The id the row was stored under, or -1 when it
    // was not stored (the document has told the user why; nothing is left
    // of it in the database).
    int Memorizza(int tipo, const dim& d, const geom& g, const risultato& r, const DatiRigaStampa& dati);
    // The project of the print: -1 until a row is stored.
    int IdProgetto() const { return m_nIdProgetto; }

private:
    CPluvinaDoc& m_doc;
    CStatoDocumento m_stato;
    int m_materialeTubi, m_materialeAlette; // the settings' as the print found them
    CRigheMemorizzate* m_memorizzate;
    IntestazioneOfferta m_intestazione; // the print window's
    bool m_costruzionePropria; // the screen's construction is its own: a row printed with another is another calculation
    int m_nIdProgetto = -1;
};

// The drawing category the coil screen of kind `tipo` (TB_MONOFASE,
// TB_CONDENSATORE, TB_EVAPORATORE) gives a coil of fluid `fluido` for the
// customer `cliente`: the kind's own, the steam coils' for a steam condenser
// of a standard customer outside LUMO.
int CategoriaDisegniBatteria(int tipo, long fluido, int cliente);

// The kind's own columns of a rated row (TB_MONOFASE, TB_CONDENSATORE,
// TB_EVAPORATORE), the tube side as the records hold it; null for another kind.
std::unique_ptr<CColonneCalcolo> ColonneRigaBatch(int tipo, const dim& d, const geom& g, const DatiRigaStampa& dati);
