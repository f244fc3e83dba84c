#pragma once
#include <memory>

#include "CStampa.h"
#include "CValoriRecuperi.h"

class CRecoveryView;

// The report of a heat-recovery system: the solution chosen on the screen on
// the two-coil template "twocoils.ogl", through the common print driver
// (CStampa::Stampa). The JOV print dialog without prices asks for the offer
// texts, the outputs and how the system is saved: as a new project, or over
// the one the screen holds (proposed when the system is as that one holds
// it). It is saved before printing (nothing is printed when that fails);
// every value and label code of the
// template is answered by CValoriRecuperi in the print language.
class CStampaRecuperi : public CStampa {
public:
    static constexpr const char* NOME_MODELLO = "twocoils.ogl";

    explicit CStampaRecuperi(CRecoveryView& vista, CAmbienteReport ambiente = CAmbienteReport::Applicazione());
    ~CStampaRecuperi() override;

    bool SalvaCalcolo() override;
    void CreaDialogoStampa() override;
    void GetNomeReport(QString& percorso) override;
    bool ScriviValore(unsigned riga, unsigned colonna, int posizione, const QString& testo, bool bloccoAperto,
                      int* rigaBlocco) override;
    bool ScriviDescrizione(unsigned riga, unsigned colonna, int posizione, const QString& testo, bool bloccoAperto,
                           int* rigaBlocco) override;

    // The print dialog's texts (those the configuration keeps when there is no dialog).
    DatiStampaRecuperi DatiDialogo() const;
    // The last run stored the system.
    bool Salvato() const { return m_bSalvato; }

private:
    const CValoriRecuperi& Valori();

    CRecoveryView& m_vista;
    std::unique_ptr<CValoriRecuperi> m_valori;
    bool m_bSalvato = false;
};
