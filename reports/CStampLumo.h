#pragma once
#include "CFotoCalcolo.h"
#include "CStampaCalcolo.h"

// The calculation report of the LUMO edition (and of the dry-cooler screen
// in every edition): the technical data sheet of one coil with the
// edition's page footer and, when the results sheet asks for it, the coil
// drawing. In the store modes it queues the calculation (with its full
// copy) for the print-all report.
class CStampLumo : public CStampaCalcolo {
public:
    explicit CStampLumo(CAmbienteReport ambiente = CAmbienteReport::Applicazione());

    std::optional<CValoreCodice> Valore(int codice) override;
    std::optional<QString> Etichetta(int codice) override;
    void FineStampa() override;
    void CreaDialogoStampa() override;
    void GetNomeReport(QString& percorso) override;
    void CaricaLingua() override;
    bool SalvaStampaTemp() override;
    std::optional<CFotoCalcolo> FotoDellaStampa() override;
    void OnPrint(QPainter& dc, CPrintInfo& info) override;
    bool DisegnoDellaPagina(QPainter& dc, const CPrintInfo& info) override;
    bool DisegnoSullUltimoFoglio() const override;

    // The codes of this report alone (nothing for the others).
    std::optional<CValoreCodice> ValoreLumo(int codice);
    std::optional<QString> EtichettaLumo(int codice);

    // The calculation number of value code 60 and of the queued row: "CC
    // user-000042 5" (with the project, "CC user-7-000042 5"); empty
    // without a stored calculation.
    QString NumeroCalcolo(bool conProgetto) const;

    CDatiOfferta m_offerta; // read from the dialog, or given (print-all)
    // The footer and drawing are the report's own (the print-all report
    // prints them itself).
    bool m_bPiedeProprio = true;

    // Draws the edition's footer (the program version over a rule) on a sheet.
    static void DisegnaPiede(QPainter& dc, const CPrintInfo& info, const QString& versione);
};
