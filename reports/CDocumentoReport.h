#pragma once
#include <QString>
#include <optional>

#include "IntestazioneOfferta.h"

class CMaker;
struct dim;
struct geom;

// The calculation document as the reports and their print dialogs reach it:
// the records of the current calculation, its ids and revision, the choices
// of the next save that the print dialog makes, the offer-line values the
// edition dialogs write, and the revision save.
class CDocumentoReport {
public:
    virtual ~CDocumentoReport() = default;

    virtual geom& Geometria() = 0;
    virtual dim& Condizioni() = 0;

    // 1 single-phase, 2 evaporator, 3 condenser, 4 steam.
    virtual int TipoCalcolo() const = 0;
    // Stored calculation id; -1 when the calculation is not stored.
    virtual int IdCalcolo() const = 0;
    // Id under which the last save stored the calculation.
    virtual int IdCalcoloSalvato() const = 0;
    virtual int IdProgetto() const = 0;
    // "S. n/m" of a loaded calculation, empty otherwise.
    virtual QString Revisione() const = 0;
    virtual void SetRevisione(const QString& revisione) = 0;

    // How the next save stores the calculation.
    virtual bool NuovoProgetto() const = 0;
    virtual void SetNuovoProgetto(bool nuovo) = 0;
    virtual bool NuovoCalcolo() const = 0;
    virtual void SetNuovoCalcolo(bool nuovo) = 0;
    virtual bool NuovaRevisione() const = 0;
    virtual void SetNuovaRevisione(bool nuova) = 0;
    // The report goes into the shared PDF file (Options\AddPDF).
    virtual bool AggiungiPdf() const = 0;
    virtual void SetAggiungiPdf(bool aggiungi) = 0;

    // The calculation's own offer header (customer, reference, position and
    // terms), which its print window starts with: what its last print window
    // gave it or its stored row holds; empty for a new calculation and for
    // a document that keeps none.
    virtual IntestazioneOfferta Intestazione() const { return {}; }
    // The offer header the calculation's own print window gave it.
    virtual void SetIntestazione(const IntestazioneOfferta&) {}
    // The language of the calculation's last print, which its next print
    // window proposes; empty for none and for a document that keeps none.
    virtual QString LinguaStampa() const { return {}; }
    virtual void SetLinguaStampa(const QString&) {}
    // Customer code and drawing category of the offer.
    virtual int IdCliente() const = 0;
    virtual int Categoria() const = 0;
    // Drawing of the coil and its image in the drawing archive.
    virtual int IdDisegno() const = 0;
    virtual void SetIdDisegno(int id) = 0;
    virtual int IdImg() const = 0;
    virtual void SetIdImg(int id) = 0;
    // Number of coils and price multiplier of the offer line.
    virtual void SetQuantita(short quantita) = 0;
    virtual void SetMoltiplicatore(double moltiplicatore) = 0;

    // Adds a revision of the saved calculation with `motivo` as its note;
    // false (the user told why) when it could not be stored.
    virtual bool SalvaRevisione(const QString& motivo) = 0;

    // What the edition reports print of the document beyond the above; the
    // defaults are those of a new document.
    // Design limits: minimum and maximum temperature (°C), maximum and
    // working pressure (bar).
    virtual double TMin() const { return -45.0; }
    virtual double TMax() const { return -1.0; }
    virtual double PMax() const { return -1.0; }
    virtual double PLav() const { return -1.0; }
    // Whether the document holds the limit: a calculation no coil screen
    // has rated holds the values of none (-1, a minimum of -999 and a
    // maximum temperature loaded as 99999), which are never printed.
    bool HaTemperatureProgetto() const { return TMax() >= 0.0 && TMax() < 99999.0 && TMin() > -999.0; }
    bool HaPMax() const { return PMax() > 0.0; }
    bool HaPLav() const { return PLav() != -1.0; }
    // Number of coils, price multiplier, exchange rate (the divisor of the
    // price) and extra amount of the offer line.
    virtual short Quantita() const { return 1; }
    virtual double Moltiplicatore() const { return -1.0; }
    virtual double Cambio() const { return 1.0; }
    virtual double Extra() const { return 0.0; }
    // The currency of the offer line (IDVALUTA of VALUTE; 0 none), which
    // the exchange rate belongs to.
    virtual int IdValuta() const { return 0; }
    // The exchange rate, currency and extra amount of the offer line, as the
    // print window gives them; a document that keeps none ignores them.
    virtual void SetCambio(double) {}
    virtual void SetIdValuta(int) {}
    virtual void SetExtra(double) {}
    // The customer's model: its text and its two dimensions in mm (-1 none).
    virtual QString ModelloCliente() const { return {}; }
    virtual int LarghezzaModello() const { return -1; }
    virtual int AltezzaModello() const { return -1; }
    // The coil drawing goes on the data sheet ("Stampa disegno").
    virtual bool StampaDisegno() const { return false; }
    virtual void SetStampaDisegno(bool) {}
    // Name of the generic gas (gas code 5) of the calculation.
    virtual QString NomeGasGenerico() const { return {}; }
    // Pressure-equipment category 0 to 4 of the current coil; -1 none (the
    // document tells the user why).
    virtual int CategoriaPED() { return -1; }
    // The document's construction rules (null when it has none).
    virtual CMaker* Maker() { return nullptr; }
};

// The calculation screen that asked for a report, as the print driver
// reaches it.
class CVistaReport {
public:
    virtual ~CVistaReport() = default;

    // Saves the calculation row and its results (SalvaCalcolo, then
    // SalvaRisultati) and, when the document's next-save choice asks for a
    // new revision, the revision with `motivo` as its note: all in one
    // transaction of the calculation database. False, after telling the
    // user why, when nothing was stored.
    virtual bool SalvaPerStampa(const QString& motivo) = 0;
    // The calculation is stored and unchanged since the screen stored it.
    virtual bool CalcoloInvariato() const { return false; }
};
