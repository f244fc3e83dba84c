#pragma once
#include <QStringList>
#include <QVariantMap>
#include <memory>
#include <vector>

#include "CFotoCalcolo.h"
#include "CStampaCalcolo.h"

// Print-all: every calculation the user queued for one report type, one
// data sheet each in the order queued, printed as one job. Each sheet is
// filled from its row's own copy of the calculation, so the open document
// is never read or changed. The printed rows leave the queue only once the
// output succeeded; a calculation queued more than once prints once, from
// its latest copy; a row whose copy cannot be read is skipped, named in a
// warning and kept.
//
// Each row prints on the layout it was queued with, or on the layout the
// dialog names. The codes are the queue's own (offer texts, price,
// materials, numbers), then the edition report's and the calculation
// report's over the row's records.
class CStampaTutti : public CStampaCalcolo {
public:
    explicit CStampaTutti(CAmbienteReport ambiente = CAmbienteReport::Applicazione());
    ~CStampaTutti() override;

    // Prints the queue of report type `tipo` as one batch (mode 3, or 5
    // without the dialog); true when every row was printed.
    bool Stampa(int modo, int tipo, int id, int pagina) override;

    std::optional<CValoreCodice> Valore(int codice) override;
    std::optional<QString> Etichetta(int codice) override;
    CFontiCodici Fonti() override;
    void CreaDialogoStampa() override;
    void CaricaLingua() override;
    void PreparaPagine(int& pagine) override;
    bool PaginaSuccessiva() override;
    void GetNomeReport(QString& percorso) override;
    void FineStampa() override;
    void OnPrint(QPainter& dc, CPrintInfo& info) override;
    double PesoBatteria() override;
    double VolumeInterno() override;

    // The rows skipped by the last run, one line each.
    const QStringList& RigheSaltate() const { return m_saltate; }

private:
    struct Riga {
        qint64 rowid = 0;
        QVariantMap colonne;
        CFotoCalcolo foto;
    };
    // Reads the user's queue of the report type; unreadable rows are listed.
    void LeggiCoda();
    // Keeps one row, the last queued, of each stored calculation.
    void TogliDoppie();
    // Points the report at row i's records, gas and document.
    void Carica(std::size_t i);
    QVariant Colonna(const char* nome) const;
    QString Testo(const char* colonna) const;
    bool CancellaStampate();

    // The edition's data-sheet report, pointed at the same row: it answers
    // the edition's own codes of the layouts.
    std::unique_ptr<CStampaCalcolo> m_edizione;
    std::vector<Riga> m_righe;
    std::vector<qint64> m_doppie; // earlier copies of a calculation queued again
    std::size_t m_corrente = 0;
    std::unique_ptr<CDocumentoFoto> m_docRiga;
    QStringList m_saltate;
    bool m_bRiuscita = false;
};
