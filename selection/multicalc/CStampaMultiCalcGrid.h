#pragma once
#include "CStampa.h"
#include "IntestazioneOfferta.h"

#include <functional>

class CDlgStampaGen;
class CParametriGriglia;

// The table of the multi-calculation screen as a report: the template
// multicalc.ogl of the edition's report folder holds one row per
// calculation, its codes answered from the screen's data grid and result
// grid (row 0 captions, row 1 units, rows 2 and on one calculation each).
// Code 5000, in the first cell of a template row, moves to the next
// calculation (none after the last row that holds one); a calculation without a reference of its own has the print
// window's; a page holds RIGHE_PER_PAGINA of them and the report takes
// as many pages as the calculations need. The pages are gathered and put
// out as one document (one PDF or RTF file named after the customer, one
// print job, one preview); the user is told which file was written.
class CStampaMultiCalcGrid : public CStampa {
public:
    // Calculation rows of one page of the templates.
    static constexpr int RIGHE_PER_PAGINA = 30;

    CStampaMultiCalcGrid(const CParametriGriglia& dati, const CParametriGriglia& risultati, QString cliente,
                         CAmbienteReport ambiente = CAmbienteReport::Applicazione());

    bool ScriviValore(unsigned riga, unsigned colonna, int posizione, const QString& testo, bool bloccoAperto,
                      int* rigaBlocco) override;
    bool ScriviDescrizione(unsigned riga, unsigned colonna, int posizione, const QString& testo, bool bloccoAperto,
                           int* rigaBlocco) override;
    bool Stampa(int modo, int tipo, int id, int pagina) override;
    void CreaDialogoStampa() override;
    void GetNomeReport(QString& percorso) override;
    void PreparaPagine(int& pagine) override;
    bool PaginaSuccessiva() override;

    void OnEndPrinting(QPainter* dc, CPrintInfo& info) override;
    IdentitaStampa Identita() const override;

    // The value of a code at the current calculation (after code 5000 moved to it).
    // Codes 5010-5020 are the printed quantities one each; 5110-5120 their
    // captions and 5210-5220 their units as the screen's grids head them;
    // 5030 the calculation's design conditions.
    QString Valore(int codice);
    // A text of the print language, by its id.
    using TestoStampa = std::function<QString(long)>;
    // The design conditions the page heads (the calculation's fluid and air
    // pressure), written in the print language `testo` reads.
    void SetCondizioni(std::function<QString(const TestoStampa& testo)> condizioni) { m_condizioni = std::move(condizioni); }
    // The caption of a column of the data grid (`dati`) or of the result grid
    // in the print language; without it, or where it gives none, the screen's.
    void SetTitoli(std::function<QString(bool dati, int colonna, const TestoStampa& testo)> titolo)
    {
        m_titolo = std::move(titolo);
    }
    // The reference and position the print window opens on beside the customer.
    void ApriCon(const QString& riferimento, const QString& posizione)
    {
        m_strRiferimento = riferimento;
        m_strPosizione = posizione;
    }
    // The customer printed: the print dialog's once it was shown, else the screen's.
    QString Cliente() const;
    // The customer, reference and position of the print: the print window's
    // once it was shown, else those it opens on.
    IntestazioneOfferta Intestazione() const;
    // The PDF or RTF file the last print wrote, "" when it went elsewhere.
    const QString& FileScritto() const { return m_strFileScritto; }
    int RigaCorrente() const { return m_nRiga; }
    void Ricomincia() { m_nRiga = 1; m_nPagina = 0; }

private:
    // The last row printed: rows left empty below the last calculation (a
    // row added and never filled) get no line and no number.
    int UltimaRiga() const;

    const CParametriGriglia& m_dati;
    const CParametriGriglia& m_risultati;
    QString m_strCliente, m_strRiferimento, m_strPosizione;
    std::function<QString(const TestoStampa&)> m_condizioni;
    std::function<QString(bool, int, const TestoStampa&)> m_titolo;
    CDlgStampaGen* m_pDlgGen = nullptr; // the print dialog, owned by the report
    QString m_strFileScritto;
    int m_nRiga = 1;
    int m_nPagina = 0;
    int m_nPagine = 1;
};
