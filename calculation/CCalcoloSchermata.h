#pragma once
#include <QString>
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
class CCalcoloSchermata {
public:
    CCalcoloSchermata() = default;
    virtual ~CCalcoloSchermata() = default;

    // The screen comes to the front: its calculation into the document. One
    // that has never been in the document starts from the records the
    // document holds now, as a new calculation with a blank offer.
    virtual void Entra(CPluvinaDoc& doc);
    // The screen leaves the front: what the document now holds of its
    // calculation is its own again.
    virtual void Esce(const CPluvinaDoc& doc);
    // Whether the calculation has been in the document.
    bool Entrato() const { return m_bEntrato; }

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
    bool m_bEntrato = false;
};
