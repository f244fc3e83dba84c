#pragma once
#include <QString>
#include <memory>
#include <optional>

#include "CDocumentoCalcolo.h"
#include "ServiziVista.h"

class CDisegnoStampa;
class CStampaCalcolo;

// The calculation reports as the coil screens drive them: the edition's
// data sheet (CStampaJov for JOV and FENDRIX, CStampLumo for LUMO, also when
// the results sheet's print asks for the JOV one), or print-all (CStampaTutti),
// on the program's document, with the asking screen's save and the
// document's drawing library. Print-all reads only its queue: it may be
// made without a document (then without the drawing library).
class CReportVista : public CReportCalcolo {
public:
    CReportVista(TipoReport tipo, CPluvinaDoc* doc);
    ~CReportVista() override;
    CReportVista(const CReportVista&) = delete;
    CReportVista& operator=(const CReportVista&) = delete;

    bool Stampa(int modo, int tipo, int idCalcolo, int riga) override;
    bool StampaBatch(int pagine) override;
    bool OpzioniBatch(int tipo, const QString& lingua) override;
    std::optional<IntestazioneOfferta> IntestazioneScelta() const override;
    void ApriCon(const std::optional<IntestazioneOfferta>& intestazione,
                 const std::optional<CondizioniOfferta>& condizioni) override;
    void ProssimaPagina() override;
    void TipoPagina(int tipo) override;
    bool Anteprima() const override;
    QString LinguaStampa() const override;
    void Chiudi() override;

    // The report the screens drive; null once closed.
    CStampaCalcolo* Report() const { return m_report.get(); }

private:
    // Points the report at what the screen handed over.
    void Collega();

    std::unique_ptr<CDocumentoCalcolo> m_documento;
    std::unique_ptr<CVistaCalcolo> m_vistaReport;
    std::unique_ptr<CDisegnoStampa> m_disegno;
    // The batch's print options: the kind they were chosen for, its layout and the layout's name (a text id).
    int m_nTipoOpzioni = 0;
    QString m_strModelloOpzioni;
    long m_nTestoOpzioni = 0;
    // What the options window starts with in place of what it remembers.
    std::optional<IntestazioneOfferta> m_intestazioneIniziale;
    std::optional<CondizioniOfferta> m_condizioniIniziali;
    // Last, so destroyed first: its last steps may still reach the drawing.
    std::unique_ptr<CStampaCalcolo> m_report;
};
