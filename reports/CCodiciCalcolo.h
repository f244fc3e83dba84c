#pragma once
#include <QDate>
#include <QString>
#include <functional>
#include <optional>

class CDocumentoReport;
class CGas;
struct ImpostazioniCalcolo;
struct dim;
struct geom;
struct risultato;

// A value code's text, how a "/n" cell treats it, and why it could not be
// printed when it could not.
struct CValoreCodice {
    enum class Tipo {
        Numero,            // a "/n" cell blanks when it prints as zero
        Testo,             // a "/n" cell blanks only when it is empty
        ZeroSignificativo, // a zero is printed
    };
    QString testo;
    Tipo tipo = Tipo::Numero;
    QString problema; // not empty: the cell is left empty and the report names it

    // Whether a "/n" cell shows nothing for this value.
    bool Nascosto() const;
};

// What the value and label codes of a calculation report read: the three
// records, the air-side gas object, the report language, the document, the
// calculation settings and a few configuration values. The report fills one
// for the calculation it prints (the print-all report one per queued row).
struct CFontiCodici {
    const geom* g = nullptr;
    const dim* d = nullptr;
    const risultato* r = nullptr;
    CGas* gas = nullptr;
    CDocumentoReport* doc = nullptr;
    const ImpostazioniCalcolo* impostazioni = nullptr; // null: the program's settings
    std::function<QString(long)> testo;                // text of the report language
    int tipo = 1;                                      // TipoBatteria of the printed calculation
    int ditta = 0;                                     // company edition
    bool velocitaStandard = false;                     // Options\PrintStdVel
    QString versione;                                  // Settings\version
    std::function<double()> peso;                      // coil weight, kg
    std::function<double()> volume;                    // tube-side volume, m³
    QDate oggi = QDate::currentDate();
    // What the label codes read of the report.
    double sicurezzaArea = 0.0;
    double sicurezzaPotenza = 0.0;
    double fouling1 = 0.0;
    double fouling2 = 0.0;
    QString separatore;
    QString flange;
};

// The value codes ("/v<code>") and label codes ("/d<code>") every
// calculation report prints: what each code prints, from which record, with
// which conversion, rounding and format, and when it stays blank.
//
// Numbers are formatted with the code's printf format ("%.2f", "%ld" ...)
// and the decimal separator of the language numbers are written in (the
// report's, NumeriLingua.h); a value that is not a finite number, or a division
// by a zero value of the records, prints nothing and says why.
class CCodiciCalcolo {
public:
    // `fonti` must outlive the object.
    explicit CCodiciCalcolo(const CFontiCodici& fonti);

    // The value of `codice`; nothing for a code that is not a calculation
    // value code.
    std::optional<CValoreCodice> Valore(int codice) const;
    // The label of `codice`: from 10001 up the report language's text of
    // that id, below it the table of label codes; nothing for a code below
    // 10001 that is not in the table.
    std::optional<QString> Etichetta(int codice) const;

    // Formatting helpers shared by the reports' own codes. `formato` holds
    // one conversion (two for Numeri2) of the kind its name says.
    static CValoreCodice Numero(const char* formato, double valore);
    static CValoreCodice Numeri2(const char* formato, double a, double b);
    static CValoreCodice Intero(const char* formato, double valore); // rounded to the nearest
    static CValoreCodice Testo(const QString& testo);
    static CValoreCodice Vuoto();
    static CValoreCodice Problema(const QString& motivo);

    // The records and what the codes derive from them.
    const geom& G() const { return *m_f.g; }
    const dim& D() const { return *m_f.d; }
    const risultato& R() const { return *m_f.r; }
    const CFontiCodici& Fonti() const { return m_f; }
    const ImpostazioniCalcolo& Impostazioni() const;
    QString T(long id) const;
    // Rows and circuits of the calculated coil (the geometry's when the
    // results have none).
    int Ranghi() const;
    int Circuiti() const;
    bool UtenteLiquido() const; // fluid code 3 or 32: the properties are the record's
    bool Vapore() const;        // a condenser fed with steam
    QString TestoDistributore() const; // the first distributor's name, empty without one
    // The results hold the tube-side flow in kg/h (a refrigerant or steam),
    // not in l/h.
    bool PortataInMassa() const;
    // Air flows: the gas object's densities at 20 °C and 0 °C, the inlet and
    // outlet absolute humidity (g/kg) and outlet density; the flow at 20 °C,
    // the dry-air mass flow (kg/h), the normal and the effective inlet flow.
    bool HaGas() const { return m_f.gas != nullptr; }
    double Rho20() const;
    double Rho0() const;
    double Xin() const;
    double Xout() const;
    double XUscitaStampata() const; // the outlet humidity the mass-flow codes use
    double V20() const;
    double MassaSecca() const;
    double PortataNormale() const;
    double PortataEffettiva() const;
    bool CondensaMostrata() const;
    bool UmiditaMostrata() const;
    // Tube-side fluid property at t (°C) by the liquid factory, or the
    // record's property when the fluid has no liquid object.
    enum class Proprieta { Densita, Viscosita, Conducibilita, CaloreSpecifico };
    double ProprietaLiquido(Proprieta p, double t) const;
    double ProprietaRecord(Proprieta p) const;
    // The tube-side fluid name with its glycol note.
    QString NomeFluido() const;
    // Gas-mixture component i's mass as the gas object holds it; nothing
    // when the mixture has no such component.
    std::optional<double> MassaComponente(int i) const;

private:
    const CFontiCodici& m_f;
};
