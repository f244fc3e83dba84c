#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "IntestazioneOfferta.h"

class CPluvinaDoc;

// The calculation a screen holds: which stored calculation it is (its id,
// project and revision, and how its next save stores it) and what its offer
// says (customer, reference, position, terms, the offer line and the print
// choices). A stored calculation's project is its own: the screen brings it
// back as the open project when it comes to the front, so that a new
// calculation made there goes into the project of the calculation the screen
// shows; a screen whose calculation is not stored leaves the open project as
// it is. The document holds the calculation of the screen in front only:
// a screen puts its own in as it comes to the front (Entra) and takes it
// back as it leaves (Esce), so that whatever a save or a print started from
// a screen reads of "the current calculation" is that screen's, and a
// calculation loaded, printed or made new on one screen never changes
// another's.
//
// A screen that stores no calculation of its own (a batch, a selection, a
// price list) brings no stored identity with it: while it is in front the
// document's calculation is not stored, and only its offer travels. The
// coil screens (CCalcoloBatteria) bring their records and results too.
//
// Every calculation is rated, priced, printed and stored with its own
// construction (Costruzione): a coil screen's is what its boxes and lists
// make; a batch's or a selection's is the one of the coil it took, taken
// with it (PrendiCostruzione), never the one of the coil screen last in
// front. While such a screen is in front its construction is in the
// document and the settings; as it leaves, the document gets back the
// construction of the coil calculation it holds.
class CCalcoloSchermata {
public:
    // What a calculation is built with beside its coil: the accessories
    // (settings block), the customer with its drawing category, options and
    // model, and the drawing with its working position.
    struct Costruzione {
        int piastreEsterne = 0, bordoAlto = 0, boxCollettori = 0, bacinellaPiana = 0, bacinellaInclinata = 0,
            bacinellaIntermedia = 0, separato = 0, tipoSeparatore = 0, daCanale = 0;
        std::int16_t tipoBox = 0, codiceBacinella = 16, varianteSeparatore = 0;
        int idCliente = 3, idClienteCostruttore = 3, categoria = 0, opzione = 0, opzione2 = 0, opzione3 = 0;
        int idModello = -999, posLavoro = 9, idDisegno = 121, idImg = -1;
        QString modelloCliente;
        std::array<double, 4> valoriCliente{};
        bool operator==(const Costruzione&) const = default;
    };
    static Costruzione CostruzioneDi(const CPluvinaDoc& doc);
    static void ImpostaCostruzione(CPluvinaDoc& doc, const Costruzione& c);

    CCalcoloSchermata() = default;
    virtual ~CCalcoloSchermata() = default;

    // The screen comes to the front: its calculation into the document. One
    // that has never been in the document starts from the records the
    // document holds now, as a new calculation with a blank offer.
    virtual void Entra(CPluvinaDoc& doc);
    // The screen leaves the front: what the document now holds of its
    // calculation is its own again.
    virtual void Esce(const CPluvinaDoc& doc);
    // Esce, and the document gets back the construction it held as the
    // screen came to the front when the screen laid its own over it.
    void Lascia(CPluvinaDoc& doc);
    // Whether the calculation has been in the document.
    bool Entrato() const { return m_bEntrato; }

    // A batch or a selection takes the coil of the calculation the document
    // held as the screen came to the front (the coil screen's last in
    // front): it takes that calculation's construction with it as its own,
    // into the document now and whenever it comes to the front again.
    void PrendiCostruzione(CPluvinaDoc& doc);
    // The construction the screen holds as its own, if any.
    const std::optional<Costruzione>& CostruzionePropria() const { return m_costruzione; }
    // The construction of the coil calculation the document holds: as it
    // held it when the screen came to the front.
    Costruzione CostruzioneDelDocumento(const CPluvinaDoc& doc) const
    {
        return m_costruzioneTrovata.value_or(CostruzioneDi(doc));
    }

    // The calculation's identity as the document holds it while the screen
    // is in front; `idProgetto` is the stored calculation's project (-1 while
    // it is not stored).
    struct Identita {
        int idCalcolo = -1, idCaricato = -1, idPrecedente = -1, idProgetto = -1;
        QString revisione;
        QByteArray impronta;
        int timbro = -1; // revision stamp of the stored row as loaded or last stored; -1 none
        bool nuovoCalcolo = true, nuovaRevisione = false, progettoCollegato = false;
    };
    static Identita IdentitaDi(const CPluvinaDoc& doc);
    static void ImpostaIdentita(CPluvinaDoc& doc, const Identita& i);

protected:
    // A screen whose identity travels with it (a coil screen); else the
    // document's calculation is never stored while the screen is in front.
    virtual bool ConIdentita() const { return false; }

private:
    struct Offerta {
        IntestazioneOfferta intestazione;
        double moltiplicatore = -1.0, extra = 0.0, cambio = 1.0;
        int idValuta = 1;
        short batterie = 1;
        int stampaDisegno = 0;
        int aggiungiPdf = 0;
        QString linguaStampa;
    };
    static Offerta OffertaDi(const CPluvinaDoc& doc);

    Identita m_identita;
    Offerta m_offerta;
    std::optional<Costruzione> m_costruzione;
    // Of a screen without an identity, while it is in front: what it found.
    std::optional<Costruzione> m_costruzioneTrovata;
    bool m_bEntrato = false;
};
