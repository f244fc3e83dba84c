#pragma once
#include "CStampa.h"

class CParametriGriglia;

// The table of the multi-calculation screen as a report: the template
// multicalc.ogl of the edition's report folder holds one row per
// calculation, its codes answered from the screen's data grid and result
// grid (row 0 captions, row 1 units, rows 2 and on one calculation each).
// Code 5000, in the first cell of a template row, moves to the next
// calculation; a page holds RIGHE_PER_PAGINA of them and the report takes
// as many pages as the calculations need.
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
    void CreaDialogoStampa() override;
    void GetNomeReport(QString& percorso) override;
    void PreparaPagine(int& pagine) override;
    bool PaginaSuccessiva() override;

    // The value of a code at the current calculation (after code 5000 moved to it).
    QString Valore(int codice);
    int RigaCorrente() const { return m_nRiga; }
    void Ricomincia() { m_nRiga = 1; m_nPagina = 0; }

private:
    const CParametriGriglia& m_dati;
    const CParametriGriglia& m_risultati;
    QString m_strCliente;
    int m_nRiga = 1;
    int m_nPagina = 0;
    int m_nPagine = 1;
};
