#pragma once
#include <QStringList>
#include <memory>
#include <vector>

#include "CFotoCalcolo.h"
#include "CStampaCalcolo.h"

class CNumeriInLingua;

// Print-all: every calculation the user queued, of every kind, one sheet
// each in the order queued, printed as one job. Each sheet is its
// calculation's own print again: the edition's report fills it from the
// row's stored copy (records, offer, price, weight, number, revision) in the
// language and on the layout of that print, so the open document and the
// screens are never read or changed. The printed rows leave the queue only
// once the output succeeded; a calculation queued more than once prints
// once, from its latest copy; a row whose copy cannot be read is skipped,
// named in a warning and kept.
class CStampaTutti : public CStampaCalcolo {
public:
    explicit CStampaTutti(CAmbienteReport ambiente = CAmbienteReport::Applicazione());
    ~CStampaTutti() override;

    // Prints the queue as one batch (mode 3, or 5 without the dialog). True
    // when every row was printed.
    bool Stampa(int modo, int tipo, int id, int pagina) override;

    std::optional<CValoreCodice> Valore(int codice) override;
    std::optional<QString> Etichetta(int codice) override;
    void CreaDialogoStampa() override;
    void CaricaLingua() override;
    void PreparaPagine(int& pagine) override;
    bool PaginaSuccessiva() override;
    void GetNomeReport(QString& percorso) override;
    // Print-all has no language of its own: its file is named in its sheets' (the first one's).
    QString LinguaDiStampa() const override;
    void FineStampa() override;
    void OnPrint(QPainter& dc, CPrintInfo& info) override;
    // A row's page whose print drew the coil gives the drawing the sheet
    // that print gave it.
    void PaginaRiempita() override;

    // The rows skipped by the last run, one line each.
    const QStringList& RigheSaltate() const { return m_saltate; }

private:
    struct Riga {
        qint64 rowid = 0;
        int tipo = 1;
        int idCalcolo = 0;
        QString lingua, report;
        CFotoCalcolo foto;
    };
    // Reads the user's queue; unreadable rows are listed.
    void LeggiCoda();
    // Keeps one row, the last queued, of each stored calculation.
    void TogliDoppie();
    // Points the report and the edition's report at row i's copy, kind and language.
    void Carica(std::size_t i);
    bool CancellaStampate();

    // The edition's data-sheet report, pointed at the same row: it fills
    // every cell as the row's own print filled it.
    std::unique_ptr<CStampaCalcolo> m_edizione;
    std::vector<Riga> m_righe;
    std::vector<qint64> m_doppie; // earlier copies of a calculation queued again
    std::size_t m_corrente = 0;
    std::unique_ptr<CDocumentoFoto> m_docRiga;
    // The number forms of the row being filled: its own language's.
    std::unique_ptr<CNumeriInLingua> m_numeriRiga;
    QStringList m_saltate;
    bool m_bRiuscita = false;
};
