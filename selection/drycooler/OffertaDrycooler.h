#pragma once
#include <QByteArray>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

class ADOConn;

// A dry-cooler offer as stored: one header row (OFFERTE_TESTA) and one line
// (OFFERTE_RIGHE_MONO) with the screen's duty, the first printed coil and the
// calculation settings. Line columns 0-41 are addressed by position (the
// table's layout), the others by name.
struct OffertaDrycooler {
    // The offer texts of the edition.
    QString cliente, riferimento, posizione;
    QString note, merceresa, validita, imballo, consegna, pagamento, offerta;

    // Duty.
    double valoreCalcolo = 0.0; // 5: the duty in the kind's unit (kcal/h, kW, °C, rows)
    int tipoCalcolo = 1;        // 6: calculation kind + 1
    double tAria = 0.0;         // 7, °C
    double umidita = 0.0;       // 8, in the form of 9
    int tipoUmidita = 1;        // 9
    double velIniziale = 0.0;   // 10, m/s
    int unitaPortataAria = 51;  // 11
    double tLiquido = 0.0;      // 12
    double valoreLiquido = 0.0; // 13
    int modoLiquido = 0;        // 14: liquid data code (list 1061, plus 10 x list 1034 + 12)
    double dpLiquido = 0.0;     // 15, kPa
    double percGlicole = 0.0;   // 18
    int tipoGlicole = 0;        // 19: glycol list entry
    int idLiquido = 0;          // 23
    // Second circuit (all 0 for one circuit).
    double tLiquido2 = 0.0, dpLiquido2 = 0.0, valoreLiquido2 = 0.0, valoreCalcolo2 = 0.0;

    // Coil.
    QString operatore;          // 0
    QString tipoGeometria;      // 2
    double passoAletta = 0.0;   // 3, mm
    double tubi = 0.0;          // 4
    int idTubo = 0;             // 24
    int idAletta = -1;          // 25
    double lunghezza = 0.0;     // 26, mm
    int idGeometria = 0;        // 41
    int tipoTelaio = 0;
    int matCollettore = 0;
    std::optional<int> subMatTubo, subMatAletta; // headers chosen by hand

    // Calculation settings.
    int tipoCorrenti = 1;        // 20
    int sicurezzaSuperficie = 0; // 21
    int sicurezzaPotenza = 0;    // 22
    double fouling = 0.0;        // 17: gas fouling x 100000 + tube fouling
    double pressioneGas = 1.013; // 27, bar
    int unitaPressioneGas = 1;   // 28
    int latoAttacchi = 1;        // 35: plus 20 with the "Da canale" option
    int separatore = 0;
    // Flanged air connections (written only when the inlet one is flanged).
    struct Raccordi {
        double latoIn = 0.0, latoIn2 = 0.0, latoOut = 0.0, latoOut2 = 0.0;
        int codiceIn = 0, codiceOut = 0;
    };
    std::optional<Raccordi> raccordi;
};

// Fouling factors packed into one value and back (gas to 5 decimals, tube below 1).
double FoulingImpacchettato(double foulingGas, double foulingTubi);
void FoulingSpacchettato(double valore, double& foulingGas, double& foulingTubi);

// What tells one offer apart from another: every value it stores.
QByteArray ImprontaOfferta(const OffertaDrycooler& offerta);

// Whether offer `idOfferta` is still stored; nothing when the query failed.
std::optional<bool> OffertaEsiste(ADOConn& conn, int idOfferta);
// Removes offer `idOfferta`, header and line, in one transaction.
bool CancellaOfferta(ADOConn& conn, int idOfferta);

// Stores the offer, header and line in one transaction; the new offer's id
// (IDOFFER), or nothing when anything failed (the layer has said why and the
// database is as it was).
std::optional<int> SalvaOfferta(ADOConn& conn, const OffertaDrycooler& offerta, int ditta);

// The offer line the stored-calculation picker lists under `idRiga` (its
// IDCALCOLI); nothing when there is none. `errore` tells a failed query apart.
std::optional<OffertaDrycooler> CaricaOfferta(ADOConn& conn, int idRiga, bool* errore = nullptr);

// The offers a screen's prints stored: an offer printed again just as it
// was keeps the offer it was stored as, while that is still stored; the
// offer a print stored goes again when the print printed nothing.
class COfferteMemorizzate {
public:
    // The offer's id: the one it was stored under, or a new one; nothing
    // when it could not be stored (the layer has said why).
    std::optional<int> Memorizza(ADOConn& conn, const OffertaDrycooler& offerta, int ditta);
    // The print ends: what it stored stays when it was made, else goes.
    void Fine(ADOConn* conn, bool stampata);

private:
    std::vector<std::pair<QByteArray, int>> m_offerte;
    std::optional<int> m_nuovaInStampa;
};
