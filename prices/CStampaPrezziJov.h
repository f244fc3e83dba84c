#pragma once
#include "CStampaTesti.h"

class CPrezziJov;
struct attacco;
struct collettore;
struct infoPrezzo;

// The price report: the coil and price of the price page as a one-page
// offer-style sheet (template jov/priceb.ogl). The coil is the page's own
// (CStampa::m_pGeom), the price the page's last one; the accessory codes
// print the calculation settings in force while the report runs.
class CStampaPrezziJov : public CStampaTesti {
public:
    explicit CStampaPrezziJov(CAmbienteReport ambiente = CAmbienteReport::Applicazione());
    ~CStampaPrezziJov() override;

    void CreaDialogoStampa() override;
    void GetNomeReport(QString& percorso) override;

    // The text of a value or label code (a single blank for unknown codes).
    QString Valore(int codice) override;
    QString Etichetta(int codice) override;
    // Every edition prints this layout under its own logo.
    QString CartellaImmagini() const override;

    infoPrezzo* m_pPrezzo = nullptr;
    CPrezziJov* m_pPagina = nullptr;
    int m_nCalcoloPrezzato = 0; // the calculation whose coil is priced; 0 or less for none

protected:
    // The customer of the print dialog, the calculation priced, "PREZZO".
    IdentitaStampa Identita() const override;

private:
    QString Materiale(int materiale) const;
    QString Collettori(int numero, int materiale, const std::string& misura) const;
    QString Attacchi(const attacco& a, const collettore& h) const;
    // A connection differs from its header in size or number.
    static bool AttacchiPropri(const geom& g);
    QString Accessorio(int codice);
};
