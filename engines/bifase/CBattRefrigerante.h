#pragma once
#include <array>
#include <limits>
#include <vector>

#include "CCircuitazione.h"
#include "CFreon.h"
#include "CGenBatt.h"
#include "CModelloBifase.h"
#include "CTabellaRefrigerante.h"

// What the condenser and the evaporator engines share: the coil searches and the
// results, around the tube-by-tube model of a refrigerant coil (CModelloBifase).
//
// What the operating conditions ask for decides what is searched:
// - refrigerant flow: given (dim.portataLiquido, kg/s; a flow the coil cannot
//   take, its pressure drop leaving the tables, is the engine's own status; a
//   flow whose sweeps started afresh leave the tables is opened to from a
//   smaller one, ValutaPortataData) or,
//   when 0, the flow that leaves the coil in the asked state (each engine says which: subcooling,
//   superheat, outlet quality), found by secants on a measure of that state
//   nearly straight in the flow (the number of transfer units of the
//   subcooling or superheating zone; the logarithm of the enthalpy gained for a
//   quality), inside the bracket of the flows tried (halving it where two
//   secants did not); a rating whose sweeps stall is rated once more at a
//   looser tolerance, not taken for more flow than the circuits carry; it comes down from the
//   flow of an effective coil (each first step the flow that would carry the
//   asked enthalpy change at the capacity just rated), so that where a starved
//   coil, its flow stratified, would give the asked state again at a lower
//   flow, it stops at the well-fed one;
// - rows: given when the duty kind is 3; otherwise the fewest rows (up to
//   m_maxRanghi) whose coil, with the surface safety margin taken off its finned
//   length, still meets the duty increased by the capacity safety margin (kinds
//   0, 1, 4 and the condenser's 5: a capacity; kind 2: an air outlet temperature);
//   where the caller sets m_velocitaMax and those rows form no circuits within
//   it, the fewest further rows that form the circuits the velocity asks for
//   (estimated from the most circuits rated: the velocity falls as 1/circuits),
//   while the feeds per tube allow them and half the work is left (the rows
//   the duty alone asked are then reported in risultato::ranghiDovere);
// - circuits: given when the tube-side requirement is the circuits and they are
//   above 0; otherwise the fewest circuits (equal ones with m_circuitiUguali)
//   whose refrigerant pressure drop does not exceed m_dpMax (and, for an evaporator, whose load per circuit does not
//   exceed its limit; where the caller sets them, whose tube velocity does not
//   exceed m_velocitaMax and whose circuits fed per tube of a row do not exceed
//   m_circuitiPerTuboMax); a count's flow search stops at the first rating
//   that tells whether the count keeps those limits (they grow with the
//   flow), and only the count chosen is rated at the flow asked;
// - fin pitch: with the automatic pitch every pitch of dim.passiAletta with
//   coefficient rows is tried and the fewest rows win (the wider pitch on a tie;
//   a pitch after one whose coil keeps every limit is searched up to that
//   coil's rows only, starting from them).
// The minimum coil is the same search without the safety margins, up to (and
// starting from) the chosen coil's rows (a search that runs out of the work left finds none: the
// chosen coil stands for it); the surface
// margin is the finned surface over the surface that meets the duty exactly, less one, in %.
// A calculation may rate kLavoroMassimo tube parts to find its coil (about twice
// what the sizing of a large coil takes, a 40-tube, 2 m condenser for 60 kW;
// about half a second), as many again to rate the coil found, and as many for
// its surface margin: a search
// that needs more (a coil fed so little air, or asked for a state so near the
// flow at which the sweeps stop settling, that every step is slow) ends with the engine's convergence status instead of running on,
// unless it holds a coil that meets the duty within every limit: the fewest
// rows and circuits it found so by then stand (the counts, rows and pitches
// it could not rate left out). The rating that completes a coil a search
// chose (the circuit count chosen at the flow asked, the rows chosen or the
// largest coil at their full length) runs on an allowance of its own,
// counted into the search's once done, up to the allowance. The coil chosen
// is rated at a tenth of the searches' outlet tolerance, where its sweeps
// settle so near. Where running out refuses the calculation whatever the
// rating under way gives (the search for the surface margin, the rating of
// a coil without a duty), the sweeps of that rating stop at the allowance,
// within a sweep of it.
// A refrigerant coil has one tube-side pass; its circuits are fed by one header
// (a condenser's inlet pressure, an evaporator's outlet pressure is given).
//
// Limits of the refrigerant side, besides those every engine keeps (limiti in
// CGenBatt.h), refused before anything is rated: the condensing, evaporating,
// inlet and liquid temperatures within limiti::kTMin..kTMax °C, superheat and
// subcooling up to kDifferenzaMax K [STATO_TEMPERATURA_FUORI]; the condensing
// and evaporating pressures 0 (from the temperature) up to kPressioneMax bar, an
// inlet quality and an outlet quality that are numbers, a condensing or
// evaporating pressure above kRidottaMassima of the critical one (nearer the
// critical point the latent heat and the phases' properties change too fast
// for a two-phase model of a tube at a time; every refrigerant's usual range
// ends below it), an evaporating pressure below kRidottaMinimaEbollizione of
// the critical one (below the range of the nucleate-boiling term, Cooper 1984:
// water below 48 °C, where its vapour's volume makes the pressure drop of any
// useful flow of the order of the pressure itself) [the engine's refrigerant
// status]; a flow up to kPortataMax kg/s [STATO_PORTATA_LIQUIDO];
// the most pressure drop kDpMaxMin..kDpMaxMax bar, most rows
// 1..limiti::kRanghiMax, the circuit limits not below 0 and the engine's own
// settings [STATO_IMPOSTAZIONI].
class CBattRefrigerante : public CGenBatt {
public:
    static constexpr double kDifferenzaMax = 200.0; // K
    static constexpr double kPressioneMax = 500.0;  // bar
    static constexpr double kPortataMax = 1e4;      // kg/s
    static constexpr double kDpMaxMin = 1e-3, kDpMaxMax = 100.0; // bar
    static constexpr long kLavoroMassimo = 600000;            // tube parts rated in one calculation
    static constexpr double kRidottaMassima = 0.9;            // of the critical pressure
    static constexpr double kRidottaMinimaEbollizione = 1e-3; // of the critical pressure

    CBattRefrigerante();
    ~CBattRefrigerante() override;

    bool SetInit(dim* d, geom* g) override;
    unsigned Calcolo() override;
    // The refrigerant (owned by the caller).
    void SetFreon(refrigeranti::CFreon* freon) { m_pFreon = freon; }
    // The model, its circuits and property tables as the last rating left them
    // (the states along each circuit, for checks and diagnostics).
    const CModelloBifase& Modello() const { return m_modello; }
    const CCircuitazione& Circuitazione() const { return m_circuiti; }
    const CTabellaRefrigerante& TabellaRefrigerante() const { return m_tabella; }

    // Set-up members written by the run dialog and the batch driver.
    double m_dpMax = 0.6;              // bar: most refrigerant pressure drop of the circuits the engine chooses
    double m_tollTemperatura = 0.35;   // K: shortfall of the largest coil on an air outlet temperature still accepted
    double m_tollPotenza = 5.0;        // %: the same on a capacity
    double m_fattoreConvergenza = 1.0; // tightens the inner iterations (tolerances divided by it)
    refrigeranti::CFreon* m_pFreon = nullptr;
    bool m_opzioneBatch = false;       // written false by every caller; no effect
    int m_maxRanghi = 12;              // most rows the search may try
    // Further limits of the circuits the engine chooses (0: none): the tube
    // velocity the results report (Velocita), m/s, and the circuits fed per
    // tube of a row. When no count keeps every limit the most circuits the
    // feeds allow are rated, with the engine's status for circuits outside their limit.
    double m_velocitaMax = 0.0;
    int m_circuitiPerTuboMax = 0;

protected:
    // The refrigerant side of a run, as the engine prepares it.
    struct Refrigerante {
        double pNota = 0.0;            // bar: inlet (condenser) or outlet (evaporator) pressure
        bool uscitaNota = false;
        bool condensatore = true;
        bool idrocarburo = false;
        double hIngresso = 0.0;        // J/kg
        double tIngresso = 0.0;        // °C
        double mData = 0.0;            // kg/s; 0 = the flow of the asked outlet state
        double hObiettivo = 0.0;       // J/kg: the outlet enthalpy aimed at, for the first estimate of the flow
        // Span of the property tables.
        double pMin = 0.0, pMax = 0.0, tLiquidoMin = 0.0, surriscaldamentoMax = 0.0;
    };
    // Engine statuses for the failures the shared code finds.
    struct Stati {
        int convergenza;               // an iteration did not converge
        int resaNonRaggiunta;          // the largest coil falls short of the duty beyond the tolerance
        int entroTolleranza;           // ... within the tolerance (results valid)
        int dpFuori;                   // no circuits keep the pressure drop (or load) within its limit (results valid)
        int portataImpossibile;        // no flow gives the asked outlet state
        int refrigerante;              // the refrigerant cannot be evaluated at these conditions
        int interrotto;                // stopped by the user
        int portataEccessiva;          // a flow given is more than the coil takes (see PortataEccessiva)
    };
    struct Richiesta;
    struct Prova {
        int stato = STATO_OK;
        int ranghi = 0, circuiti = 0;
        double passo = 0.0, fattore = 1.0;
        double mRefrigerante = 0.0;
        bool dpFuori = false;          // circuits chosen outside their limit
        int ranghiDovere = 0;          // rows the duty alone asked, when the circuits' limits asked for more
        bool soloLimiti = false;       // rated only until its flow search told whether the circuits keep their limits
        // A largest coil that falls short (rated by Insufficiente, maybe at a
        // flow of its own): its flow and shortfall of the duty at the asked
        // outlet state (NaN: none).
        double mChiesto = 0.0, scartoChiesto = std::numeric_limits<double>::quiet_NaN();
        CModelloBifase::Esito es;
    };

    // The engine's own part of a run: the refrigerant side, with the property
    // tables built by PreparaTabella once their span is known.
    virtual int PreparaRefrigerante(Refrigerante& r) = 0;
    bool PreparaTabella(const Refrigerante& r);
    // Distance of the outlet from the asked state (K, or quality x 100), falling as the flow grows.
    virtual double Scostamento(const CModelloBifase::Esito& es) const = 0;
    // The same distance on a scale nearly straight in the flow, for the flow
    // search (positive: too little flow).
    virtual double Residuo(const CModelloBifase::Esito& es) const = 0;
    // For an outlet temperature difference d asked as dChiesto, at most dMassimo
    // (the refrigerant reaching the air inlet temperature): the difference of
    // -ln(1 - d/dMassimo), the number of transfer units the subcooling or
    // superheating zone needs, which grows about linearly with the length of that
    // zone and so with the flow; a d below 0 (continued into the two-phase
    // zone) goes on linearly.
    static double ResiduoAvvicinamento(double d, double dChiesto, double dMassimo);
    // The outlet enthalpy asked, J/kg, at the outlet pressure of a rating.
    virtual double HObiettivo(const CModelloBifase::Esito& es) const = 0;
    virtual const Stati& StatiMotore() const = 0;
    // Whether a rating at the flow given shows more flow than the coil takes
    // (a flow whose pressure drop leaves the tables always is).
    virtual bool PortataEccessiva(const CModelloBifase::Esito&) const { return false; }
    // Highest load per circuit, W (0 = none).
    virtual double CaricoMassimo() const { return 0.0; }
    // Whether the engine's own set-up members lie within their limits.
    virtual bool ImpostazioniValide() const { return true; }
    // Rows the search starts from.
    virtual int RanghiIniziali() const;
    // The status of a largest coil that falls short beyond the tolerance; the
    // engine may rate it again (an evaporator at the flow of the required capacity).
    virtual int Insufficiente(const Richiesta& rq, Prova& p);
    // Whether Insufficiente gives results of its own (so that the largest coil
    // must be rated even when the duty is beyond any coil).
    virtual bool RatingSeInsufficiente() const { return false; }
    // After the final rating: the engine's own results (velocities, subcooling or
    // superheat, distributors) and a status of its own (0 = keep the shared one).
    virtual int ScriviMotore(const Richiesta& rq, const Prova& p) = 0;
    // The tube velocity the results report for a rating, m/s.
    virtual double Velocita(const Prova& p) const = 0;

    // With `soloLimiti` the flow search stops as soon as a rating tells
    // whether the circuits keep their limits at the flow it will find (see
    // Prova::soloLimiti): a rating with too little flow beyond them, or one
    // with too much within them.
    Prova Valuta(const Richiesta& rq, int ranghi, int circuiti, double passo, double fattore, bool soloLimiti = false);
    // A rating at the flow mRefrigerante; `allentamento` (at least 1) loosens
    // the model's tolerance, for a rating that only guides a search. Sweeps
    // that stall are rated again, their tolerance loosened ten times each
    // time from at least kAllentamentoRipresa to kAllentamentoStallo times the model's.
    Prova ValutaRefrigerante(const Richiesta& rq, double mRefrigerante, double allentamento = 1.0);
    // A flow given, as the valve reaches it (the same state the flow search finds at that flow).
    Prova ValutaPortataData(const Richiesta& rq, double mRefrigerante);
    const CTabellaRefrigerante& Tabella() const { return m_tabella; }
    const Refrigerante& RefrigeranteCorrente() const { return m_refrigerante; }
    const CGeometriaBatteria& GeometriaCorrente() const { return m_geometria.geo; }
    const CCollettori& CollettoriCorrenti() const { return m_geometria.collettori; }
    bool LavoroEsaurito() const { return m_modello.Lavoro() > kLavoroMassimo; }
    // Temperature of the dew line at pressure p (bar).
    double TRugiada(double p) const;

private:
    int Prepara(Richiesta& rq);
    Prova ValutaConCircuiti(const Richiesta& rq, int ranghi, double passo, double fattore);
    // The coil chosen at its full length, its flow found nearer the asked
    // outlet state than a search's (at the searches' tolerance where the
    // sweeps do not settle so near).
    Prova ValutaAffinata(const Richiesta& rq, int ranghi, int circuiti, double passo);
    // The rating that completes a coil a search has chosen (the circuit count
    // chosen at the flow asked, the rows chosen or the largest coil at their
    // full length), on an allowance of its own. Its work is counted into the
    // calculation's once done, up to the allowance: the searches after it
    // wind down where the two together reach it, and it never spends the
    // calculation's past it (which would refuse a coil it rated).
    Prova ConLavoroProprio(const std::function<Prova()>& valuta);
    // A fallback's rating at its own flow, after the model held another coil.
    Prova ValutaRipiego(const Richiesta& rq, double mRefrigerante);
    // Sets the geometry and the circuits of a coil for its ratings (a status when it has none).
    int ImpostaBatteria(const Richiesta& rq, int ranghi, int circuiti, double passo, double fattore);
    double Scarto(const Richiesta& rq, const Prova& p, bool sicurezza) const;
    bool CircuitiAccettati(const Prova& p) const;
    double StimaPortata() const;
    // Upper bound of the capacity, W: what the air exchanges with an endless coil.
    double PotenzaMassima() const;
    // Whether a condenser's given flow, cooled to the air's inlet temperature,
    // gives less heat than the duty asks: then no length meets it.
    bool DovereOltrePortata(const Richiesta& rq) const;
    // The fewest rows (up to `massimo`, itself up to m_maxRanghi) that meet
    // the duty at the fin pitch `passo`, with the safety margins or without.
    // Below m_maxRanghi the cap is the rows of a coil already found, which a
    // coil of more rows cannot beat: none within it is refused at once.
    Prova Dimensiona(const Richiesta& rq, double passo, bool sicurezza, int massimo, int& stato);
    // From the fewest rows that meet the duty, the fewest whose circuits keep
    // m_velocitaMax (`valuta` rates a row count); those rows when none does.
    int RanghiEntroVelocita(const Richiesta& rq, int ranghi, const std::function<Prova(int)>& valuta) const;
    // The engine's own check of the rating it wrote, before any status with results.
    bool Coerente(const Prova& p) const;
    // `ripiego`: the coil was rated at a flow of its own (an evaporator's
    // largest coil at the flow of the required capacity), where it is rated again.
    void ScriviRisultati(const Richiesta& rq, const Prova& finale, const Prova* minima, bool ripiego);
    CModelloBifase::Dati DatiModello(const Richiesta& rq, double mRefrigerante) const;
    // Whether the known pressure lies where the two-phase model holds (the limits above).
    bool PressioneNelModello(const Refrigerante& r) const;

    Refrigerante m_refrigerante;
    double m_ultimaPortata = 0.0;      // kg/s, the last flow found, where the next search starts
    double m_superficiePortata = 0.0;  // rows x length factor of the coil it was found on (0: not known)
    int m_circuitiScelti = 0, m_ranghiScelti = 0; // the last circuits chosen and their rows, where the next search starts
    std::vector<Prova> m_dimensionate; // the coils the sizings of this calculation rated, with the circuits chosen
    // Whether running out of the allowance of work refuses the calculation
    // whatever the rating under way gives (the search for the surface margin,
    // the rating of a coil without a duty): then every rating stops where the
    // allowance ends.
    bool m_esaurimentoRifiuta = false;
    CTabellaRefrigerante m_tabella;
    CCircuitazione m_circuiti;
    CModelloBifase m_modello;
    Geometria m_geometria;
};
