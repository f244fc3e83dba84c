#pragma once
#include <QHash>
#include <QString>
#include <QVariantList>

#include "ImpostazioniCalcolo.h"
#include "dettaglioCosti.h"
#include "geom.h"
#include "infoPrezzo.h"
#include "sceltaBatteria.h"

class ADOConn;
class CMaker;

// How a coil is priced: multiplier, currency and the customer and
// pressure-equipment category of the request.
struct parametriPrezzo {
    double moltiplicatore = 0.0;
    double cambio = 1.0;      // exchange rate of the currency, 0 reads as 1
    QString valuta;           // its name
    int cliente = 0;          // customer code of the document
    short categoriaPED = 0;   // 0 "Art 4.3" ... 4 "Class IV"
    int flag = 0;             // infoPrezzo::flag: 1 for price-list lines
};

// A priced coil: the construction, the price, its breakdown and the figures
// the screens show. When the construction itself is refused, `errore` says
// why and nothing was priced; a price the rules cannot give is -1 with the
// rules' reason in prezzo.motivo.
struct esitoPrezzo {
    QString errore;
    geom g;
    infoPrezzo prezzo;
    dettaglioCosti dettaglio;
    double peso = 0.0;            // kg
    double volumeLitri = 0.0;     // tube side
    QString descrizione;          // designation text of the rules
    QString codice;               // coil-type code: designation and construction choices
    double parteFlange = 0.0;     // parts of the price in the chosen multiplier, euro
    double parteSeparatore = 0.0;
    double parteBacinelle = 0.0;
    int idTelaio = 0;             // the frame priced (another one with automatic thickness)
    int misuraIn = -1, misuraOut = -1;        // header size positions priced
    int collettoriIn = 1, collettoriOut = 1;  // header counts priced
    std::array<int, 6> circuitiDistributore{};
    int distributori = 0;

    bool Costruita() const { return errore.isEmpty(); }
    bool Prezzata() const { return Costruita() && prezzo.prezzo >= 0.0; }
};

// Turns a coil chosen by construction into a priced coil through the
// edition's construction and cost rules. The calculation settings block holds
// the coil's own options only while it prices; afterwards it is as it was.
// Nothing of the open calculation is read or written. Rows of the coil
// database are read once and kept, so that a long price list recomputes fast.
class CPrezzatore {
public:
    CPrezzatore(CMaker& regole, ADOConn* batterie);

    // `base` is the settings block the coil's options are laid over.
    esitoPrezzo Prezza(const sceltaBatteria& s, const parametriPrezzo& p, const ImpostazioniCalcolo& base);

    // The refusal of a coil's dimensions, distributors and tinning, or "".
    // Distributor counts are completed as the rules count them into `s`.
    QString Verifica(sceltaBatteria& s);

    // A coil of the geometry with its standard tube, fin, frame and header
    // material at the given size (fin pitch 2.5 mm or the nearest allowed).
    sceltaBatteria Predefinita(int idGeometria, int ranghi, int tubi, int lunghezza, int circuiti);

    // The settings block `base` with the coil's own options laid over it.
    static ImpostazioniCalcolo Opzioni(const sceltaBatteria& s, const ImpostazioniCalcolo& base);

    // Thicker headers: for a coil from a calculation's results by its tube
    // wall, saturation pressure and geometry; otherwise half a millimetre on
    // both headers when the user asks for reinforced ones.
    static void Rinforza(const sceltaBatteria& s, geom& g);

    // The edition whose rows of the coil database price a coil (DITTA).
    static int DittaTabelle();

    // The frame sheet thickness (mm) the weight and length call for.
    static double SpessoreTelaioAutomatico(int materialeTelaio, int lunghezza, int ranghi, double peso);

    // Forgets the rows read (after the database changed).
    void SvuotaCache() { m_righe.clear(); }

private:
    // One row of an SQL text with bound values, by column name; empty when none.
    QVariantHash Riga(const QString& sql, const QVariantList& valori);
    bool Costruisci(const sceltaBatteria& s, geom& g, QString& errore);
    void Collettori(const sceltaBatteria& s, geom& g, esitoPrezzo& e);
    void Distributori(const sceltaBatteria& s, geom& g);
    void TelaioAutomatico(const sceltaBatteria& s, geom& g, esitoPrezzo& e);
    QString Codice(const sceltaBatteria& s, const esitoPrezzo& e) const;

    CMaker& m_regole;
    ADOConn* m_pBatterie;
    QHash<QString, QVariantHash> m_righe;
};
