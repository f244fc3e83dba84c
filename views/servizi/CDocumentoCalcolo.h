#pragma once
#include "CDocumentoReport.h"

class CPluvinaDoc;
class CPluvinaView;

// The program's calculation document as the reports reach it: every value
// is read from and written to the document itself.
class CDocumentoCalcolo : public CDocumentoReport {
public:
    explicit CDocumentoCalcolo(CPluvinaDoc& doc) : m_doc(doc) {}

    geom& Geometria() override;
    dim& Condizioni() override;
    int TipoCalcolo() const override;
    int IdCalcolo() const override;
    int IdCalcoloSalvato() const override;
    int IdProgetto() const override;
    QString Revisione() const override;
    void SetRevisione(const QString& revisione) override;
    bool NuovoProgetto() const override;
    void SetNuovoProgetto(bool nuovo) override;
    bool NuovoCalcolo() const override;
    void SetNuovoCalcolo(bool nuovo) override;
    bool NuovaRevisione() const override;
    void SetNuovaRevisione(bool nuova) override;
    bool AggiungiPdf() const override;
    void SetAggiungiPdf(bool aggiungi) override;
    IntestazioneOfferta Intestazione() const override;
    void SetIntestazione(const IntestazioneOfferta& intestazione) override;
    QString LinguaStampa() const override;
    void SetLinguaStampa(const QString& lingua) override;
    int IdCliente() const override;
    int Categoria() const override;
    int IdDisegno() const override;
    void SetIdDisegno(int id) override;
    int IdImg() const override;
    void SetIdImg(int id) override;
    void SetQuantita(short quantita) override;
    void SetMoltiplicatore(double moltiplicatore) override;
    void SetCambio(double cambio) override;
    void SetIdValuta(int valuta) override;
    void SetExtra(double extra) override;
    // A revision of the stored calculation, in a transaction of its own.
    bool SalvaRevisione(const QString& motivo) override;

    double TMin() const override;
    double TMax() const override;
    double PMax() const override;
    double PLav() const override;
    short Quantita() const override;
    double Moltiplicatore() const override;
    double Cambio() const override;
    int IdValuta() const override;
    double Extra() const override;
    QString ModelloCliente() const override;
    int LarghezzaModello() const override;
    int AltezzaModello() const override;
    bool StampaDisegno() const override;
    void SetStampaDisegno(bool stampa) override;
    QString NomeGasGenerico() const override;
    int CategoriaPED() override;
    CMaker* Maker() override;

    // A page of a batch prints a row stored under its own id, not the
    // document's calculation: that id, or -1.
    int m_nIdRiga = -1;

private:
    CPluvinaDoc& m_doc;
};

// The coil screen that asked for a report: the report's save is the
// screen's own save of the calculation.
class CVistaCalcolo : public CVistaReport {
public:
    explicit CVistaCalcolo(CPluvinaView& vista) : m_vista(vista) {}
    bool SalvaPerStampa(const QString& motivo) override;
    bool CalcoloInvariato() const override;

private:
    CPluvinaView& m_vista;
};
