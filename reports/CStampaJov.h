#pragma once
#include <memory>

#include "CFotoCalcolo.h"
#include "CStampaCalcolo.h"
#include "PrezzoCalcolo.h"
#include "infoPrezzo.h"


// The calculation report of the JOV and FENDRIX editions: the technical
// data sheet and offer of one coil, with the offer texts of its print
// dialog, the price, the offer number, the construction list and, on paper,
// the coil drawing with its connection picture. In the store modes it
// queues the calculation (with its full copy) for the print-all report.
class CStampaJov : public CStampaCalcolo {
public:
    explicit CStampaJov(CAmbienteReport ambiente = CAmbienteReport::Applicazione());
    ~CStampaJov() override;

    std::optional<CValoreCodice> Valore(int codice) override;
    std::optional<QString> Etichetta(int codice) override;
    void FineStampa() override;
    void PreparaPagine(int& pagine) override;
    void CreaDialogoStampa() override;
    void GetNomeReport(QString& percorso) override;
    void CaricaLingua() override;
    bool SalvaStampaTemp() override;
    std::optional<CFotoCalcolo> FotoDellaStampa() override;
    void OnPrint(QPainter& dc, CPrintInfo& info) override;
    bool DisegnoDellaPagina(QPainter& dc, const CPrintInfo& info) override;
    bool DisegnoSullUltimoFoglio() const override;

    // The codes of this report alone (nothing for the others).
    std::optional<CValoreCodice> ValoreJov(int codice);
    std::optional<QString> EtichettaJov(int codice);

    // The offer number of value code 60: the user name alone without a
    // stored calculation.
    QString NumeroOfferta() const;
    // The calculation number of a queued row: "user-000042 5"; empty for id -1.
    static QString NumeroCalcolo(int id, double suffisso);
    // The construction list of value code 151 and its single entries: the
    // coil (tubes, fins, frame, headers, connections), then its extras.
    QString ElencoCostruzione();
    QStringList VociCostruzione();
    // The price of the coil: computes it (when prices are on) into m_prezzo.
    void CalcolaPrezzo();
    // The one price of the report's coil for an offer line (PrezzoCalcolo),
    // with the report's construction options.
    infoPrezzo PrezzoRiga(CMaker& regole, rigaOfferta riga, int categoriaPED);

    infoPrezzo m_prezzo;
    CDatiOfferta m_offerta; // read from the dialog, or given (print-all)
    // The drawing is the report's own (the print-all report prints it itself).
    bool m_bDisegnoProprio = true;
    // The print window's choice to print without a multiplier.
    bool m_bSenzaMoltiplicatore = false;
    // The next entry code 151 prints.
    qsizetype m_nVoceCostruzione = 0;

private:
    // Configuration section of the edition's values (FENDRIX in edition 3,
    // JOV otherwise).
    QString Sezione() const;
    QString ValoreSezione(const QString& nome, const QString& predefinito = {}) const;
    // Drip-tray row of the coil database chosen on the price page.
    struct Bacinella {
        QString sigla;
        double spessore = 0.0;
    };
    std::optional<Bacinella> LeggiBacinella();
    QString VoceElenco(int codice);
};
