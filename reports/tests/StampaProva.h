#pragma once
#include "AmbienteProva.h"
#include "CDlgStampaProgetto.h"

// A report of one template per page, whose steps count what they did.
class CStampaProva : public CGanciProva<CStampa> {
public:
    using CGanciProva<CStampa>::CGanciProva;

    QStringList modelli;     // the template of each page
    int pagine = 1;          // PreparaPagine's answer
    int ulteriori = 0;       // how many times PaginaSuccessiva goes on
    bool salvaRiesce = true; // the report's own save
    int salvataggi = 0;
    int code = 0;
    int fine = 0;
    int nomi = 0;

    void CreaDialogoStampa() override { ImpostaDialogo(std::make_unique<CDlgStampaProgetto>(m_pDoc, m_ambiente)); }
    void PreparaPagine(int& n) override
    {
        n = pagine;
        m_corrente = 0;
    }
    bool PaginaSuccessiva() override
    {
        if (ulteriori <= 0)
            return false;
        --ulteriori;
        ++m_corrente;
        return true;
    }
    void GetNomeReport(QString& percorso) override
    {
        ++nomi;
        percorso = modelli.value(std::min<qsizetype>(m_corrente, modelli.size() - 1));
    }
    bool SalvaCalcolo() override
    {
        ++salvataggi;
        return salvaRiesce;
    }
    bool SalvaStampaTemp() override
    {
        ++code;
        return SalvaRigaCoda(nullptr);
    }
    void FineStampa() override { ++fine; }

private:
    qsizetype m_corrente = 0;
};

// The calculation screen: its save stores the calculation under new ids.
class CVistaProva : public CVistaReport {
public:
    explicit CVistaProva(CDocumentoProva& doc) : m_doc(doc) {}
    bool riesce = true;
    QStringList motivi;
    bool SalvaPerStampa(const QString& motivo) override
    {
        motivi << motivo;
        if (!riesce)
            return false;
        m_doc.idCalcolo = 42;
        m_doc.idSalvato = 43;
        return true;
    }

private:
    CDocumentoProva& m_doc;
};

