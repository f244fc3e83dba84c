#pragma once
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class CGas;
class CLanguage;
class CRecoveryView;
struct infoBatt;
struct recInfo;

// What the print-options dialog gives the heat-recovery sheet.
struct DatiStampaRecuperi {
    QString cliente, riferimento, posizione, offerta;
    QString attenzione, merceresa, imballo, pagamento, validita, consegna; // at most 50 characters printed
    QString note, note1;                                                    // at most 80 characters printed
    bool flangiati = false; // flanged connections chosen
    int tipoFlangia = 0;
};

// The value and label codes of the heat-recovery sheet: what each code of the
// two-coil template prints for the solution chosen on the screen (its supply
// and return records, their verification, the coils entered, the loop
// liquid), the offer texts of the print dialog and the configuration.
// Texts are in the print language.
class CValoriRecuperi {
public:
    CValoriRecuperi(const CRecoveryView& vista, const DatiStampaRecuperi& dialogo, const CLanguage& lingua);
    ~CValoriRecuperi();

    // The text of a value code: a single blank for a code the sheet does not
    // know, nothing ("") when its side has fewer coils than the code asks.
    QString Valore(int codice) const;
    // The text of a label code; nothing for a code the sheet does not know.
    std::optional<QString> Descrizione(int codice) const;
    // Value codes from here up print the caption (label code) of a verification row, blank without a verification.
    static constexpr int ETICHETTA_VERIFICA = 1000000;

    // Air flow of a coil (standard m3/h) in the unit the user typed it in:
    // 0 Sm3/h, 1 Nm3/h, 2 Em3/h (at the inlet state), 3 kg/h.
    double PortataNellUnita(const infoBatt& b) const;

private:
    // The chosen solution's records (null when the array has no such element).
    const recInfo* Scelto(const std::vector<recInfo>& a) const;
    const recInfo* S() const;
    const recInfo* R() const;
    const recInfo* DS() const;
    const recInfo* DR() const;
    const infoBatt* Batteria(bool ripresa, int k) const;
    int Conta(bool ripresa) const;

    QString Posizionale(int codice, bool& trovato) const;
    QString Blocco(int codice, bool& trovato) const;
    QString Verifica(int codice, bool& trovato) const;
    QString Costruzione(int codice, bool& trovato) const;
    QString Aria(int codice, bool& trovato) const;
    QString Offerta(int codice, bool& trovato) const;
    QString Varie(int codice, bool& trovato) const;

    double Densita(double t, double ur) const;
    double UmiditaAssoluta(double t, double ur) const;
    QString Testo(long id) const;

    const CRecoveryView& m_vista;
    DatiStampaRecuperi m_dialogo;
    const CLanguage& m_lingua;
    std::unique_ptr<CGas> m_gas;
};
