#pragma once
#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "CDocumentoReport.h"
#include "ImpostazioniCalcolo.h"
#include "dim.h"
#include "geom.h"
#include "risultato.h"

class CMisceleLiq;

// The offer values of an edition's print dialog that a data sheet prints.
struct CDatiOfferta {
    QString cliente;
    QString riferimento;
    QString posizione;
    QString attenzione;
    QString offerta;
    QString consegna;
    QString merceResa;
    QString imballo;
    QString pagamento;
    QString validita;
    QString note;
    QString note1;
    QString valuta;
    int tipoOfferta = 0;          // 1: order confirmation
    double moltiplicatore = 0.0;
    double cambio = 1.0;          // the divisor of the price
    int quantita = 1;
    long extra = 0;
};

// The offer's customer, reference, position and terms from an offer header.
void ScriviIntestazione(CDatiOfferta& offerta, const IntestazioneOfferta& intestazione);

// A calculation as a print-queue row keeps it: the three records, the
// calculation settings, what the data sheets print of the document and of
// the print dialog, and the values of the construction rules. The print-all
// report prints each queued calculation from its own copy, never from the
// open document. Stored as JSON text; fields a copy lacks keep their
// defaults.
class CFotoCalcolo {
public:
    geom g;
    dim d;
    risultato r;
    ImpostazioniCalcolo impostazioni;
    CDatiOfferta offerta;

    // The liquid mixture of fluid 32: its components and state.
    struct ComponenteMiscela {
        std::string nome;
        double quota = 0.0;
        double pesoMolecolare = 0.0;
    };
    std::vector<ComponenteMiscela> miscelaLiquido;
    bool miscelaPercentuale = false;
    double miscelaTemperatura = 20.0;
    double miscelaPressione = 1.01325;

    // The document.
    int tipoCalcolo = 1;
    int idCalcolo = -1;
    int idCalcoloSalvato = -1;
    int idProgetto = -1;
    QString revisione;
    int idCliente = 3;
    int categoria = 0;
    int idDisegno = -1;
    int idImg = -1;
    double tMin = -45.0;
    double tMax = -1.0;
    double pMax = -1.0;
    double pLav = -1.0;
    short quantita = 1;
    double moltiplicatore = -1.0;
    double cambio = 1.0;
    double extra = 0.0;
    QString modello;
    int larghezzaModello = -1;
    int altezzaModello = -1;
    bool stampaDisegno = false;
    QString nomeGas;
    int categoriaPED = -1;

    // The construction rules' values at the time the row was stored.
    double peso = 0.0;                  // kg
    double volume = 0.0;                // m³
    double prezzoExtraGeometria = 0.0;  // surcharge of the geometry
    // The unit price the sheet printed, in the offer's currency: 0 none, -1
    // refused, with the reason in `motivoPrezzo`.
    double prezzo = 0.0;
    QString motivoPrezzo;

    // The document's values (the records are copied by the caller).
    void DaDocumento(CDocumentoReport& doc);

    QByteArray Json() const;
    // A copy read back; nothing, with the reason, from a text that is not one.
    static std::optional<CFotoCalcolo> DaJson(const QByteArray& json, QString* errore = nullptr);

    // The liquid mixture rebuilt (null when the copy has none).
    std::unique_ptr<CMisceleLiq> CreaMiscela() const;
    // Copies the components of a mixture.
    void CopiaMiscela(const CMisceleLiq& miscela);
};

// The document as a queued calculation's copy gives it: its ids, revision,
// design limits, offer line and records. Changing it changes the copy only.
class CDocumentoFoto : public CDocumentoReport {
public:
    explicit CDocumentoFoto(CFotoCalcolo& foto) : m_foto(foto) {}

    geom& Geometria() override { return m_foto.g; }
    dim& Condizioni() override { return m_foto.d; }
    int TipoCalcolo() const override { return m_foto.tipoCalcolo; }
    int IdCalcolo() const override { return m_foto.idCalcolo; }
    int IdCalcoloSalvato() const override { return m_foto.idCalcoloSalvato; }
    int IdProgetto() const override { return m_foto.idProgetto; }
    QString Revisione() const override { return m_foto.revisione; }
    void SetRevisione(const QString& r) override { m_foto.revisione = r; }
    bool NuovoProgetto() const override { return false; }
    void SetNuovoProgetto(bool) override {}
    bool NuovoCalcolo() const override { return false; }
    void SetNuovoCalcolo(bool) override {}
    bool NuovaRevisione() const override { return false; }
    void SetNuovaRevisione(bool) override {}
    bool AggiungiPdf() const override { return false; }
    void SetAggiungiPdf(bool) override {}
    IntestazioneOfferta Intestazione() const override;
    void SetIntestazione(const IntestazioneOfferta& intestazione) override;
    int IdCliente() const override { return m_foto.idCliente; }
    int Categoria() const override { return m_foto.categoria; }
    int IdDisegno() const override { return m_foto.idDisegno; }
    void SetIdDisegno(int id) override { m_foto.idDisegno = id; }
    int IdImg() const override { return m_foto.idImg; }
    void SetIdImg(int id) override { m_foto.idImg = id; }
    void SetQuantita(short q) override { m_foto.quantita = q; }
    void SetMoltiplicatore(double m) override { m_foto.moltiplicatore = m; }
    void SetCambio(double c) override { m_foto.cambio = c; }
    void SetExtra(double e) override { m_foto.extra = e; }
    bool SalvaRevisione(const QString&) override { return false; }
    double TMin() const override { return m_foto.tMin; }
    double TMax() const override { return m_foto.tMax; }
    double PMax() const override { return m_foto.pMax; }
    double PLav() const override { return m_foto.pLav; }
    short Quantita() const override { return m_foto.quantita; }
    double Moltiplicatore() const override { return m_foto.moltiplicatore; }
    double Cambio() const override { return m_foto.cambio; }
    double Extra() const override { return m_foto.extra; }
    QString ModelloCliente() const override { return m_foto.modello; }
    int LarghezzaModello() const override { return m_foto.larghezzaModello; }
    int AltezzaModello() const override { return m_foto.altezzaModello; }
    bool StampaDisegno() const override { return m_foto.stampaDisegno; }
    void SetStampaDisegno(bool stampa) override { m_foto.stampaDisegno = stampa; }
    QString NomeGasGenerico() const override { return m_foto.nomeGas; }
    int CategoriaPED() override { return m_foto.categoriaPED; }

private:
    CFotoCalcolo& m_foto;
};
