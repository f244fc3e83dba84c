#pragma once
#include <vector>

#include "CCircuitazione.h"
#include "CCollettori.h"
#include "CEfficienzaAletta.h"
#include "CGeometriaBatteria.h"
#include "CLatoAria.h"
#include "CTabellaRefrigerante.h"
#include "LatoBifase.h"
#include "ProprietaFluidi.h"

// Tube-by-tube rating of a coil whose tubes carry a refrigerant or steam that
// condenses or evaporates.
//
// The refrigerant state along each circuit is its pressure and enthalpy. It
// enters every circuit with the same enthalpy; an evaporator's circuits get the
// same flow (its distributor feeds them alike through its capillaries, circuits
// of unequal length included) and share their outlet pressure (the suction), so
// that an evaporator circuit's inlet pressure is a further unknown of the
// sweeps below; a condenser's circuits share both headers, so that where the
// circuits differ in tube count the flow divides to give every circuit the
// same pressure drop between them (each circuit's share of the flow is then
// the further unknown of the sweeps, moved each sweep towards the share that
// would drop the mean pressure, dp ~ m^1.8). In each tube the refrigerant is superheated
// vapour, two-phase or subcooled liquid; a tube in which the state crosses a
// saturation line is split at the length where it does, and each part is a
// cross-flow element (air unmixed, refrigerant mixed) with the coefficients of
// its own zone: single-phase Gnielinski, condensation by Cavallini et al.
// (2006), boiling by the flow-pattern model of Wojtan, Ursenbacher & Thome
// (2005) with its dryout and mist zones (see LatoBifase.h). The coefficient of a
// two-phase part depends on the part's own heat (its mean quality, the heat
// flux, the wall temperature difference): the heat per unit length that
// reproduces itself is solved by safeguarded secants. Inside the two-phase zone
// a pure fluid keeps the saturation temperature of its local pressure; a blend
// glides linearly in enthalpy from the bubble to the dew point.
//
// Pressure falls along every part by the friction of its zone (Mueller-Steinhagen
// & Heck in two-phase), by the acceleration of an evaporating flow, in every
// return bend (an equivalent length of the local frictional gradient) and at
// the inlet and outlet of the circuit; the pressure regained by a decelerating,
// condensing flow is left out, so the pressure and the saturation temperature
// only fall along a circuit.
//
// Air side as in CModelloBatteria: each tube position keeps its own air stream
// from row to row; wet (and frosting, with saturation over ice) surfaces by the
// enthalpy-potential method, each tube part wet where its own surface is below
// the dew point of the air reaching it; air properties at the mean air temperature; a
// mixed outlet above saturation sheds the excess as mist. The air reaching a
// tube may come from tubes visited later by the refrigerant, so the circuits
// are swept, each marched once from its inlet with the latest air states (an
// evaporator circuit's inlet pressure then moves by its outlet's mismatch),
// with Anderson acceleration over the last sweeps, until no air state, inlet
// pressure or film temperature changes any more. Every part's heat leaves one
// side and enters the other, so the air-side and refrigerant-side duties are
// the same sum. A later evaluation of the same layout starts from the last one
// (extrapolated in ln(flow) from the last two of the same coil and conditions).
class CModelloBifase {
public:
    struct Dati {
        const CGeometriaBatteria* geometria = nullptr;
        const CCircuitazione* circuiti = nullptr;
        const CLatoAria* latoAria = nullptr;
        const CEfficienzaAletta* aletta = nullptr;
        const IProprietaGas* gas = nullptr;
        const CTabellaRefrigerante* refrigerante = nullptr;
        const CCollettori* collettori = nullptr; // a condenser's headers (null: none); the inlet pressure is before them
        double mAria = 0.0;          // dry-gas mass flow, kg/s
        double tAria = 0.0;          // inlet, °C
        double xAria = 0.0;          // inlet humidity, kg/kg
        double mRefrigerante = 0.0;  // kg/s, whole coil
        double hIngresso = 0.0;      // refrigerant inlet enthalpy, J/kg
        double pNota = 0.0;          // bar: the inlet pressure, or the outlet one with uscitaNota
        bool uscitaNota = false;     // evaporator: the pressure is known at the outlet
        bool condensatore = true;    // two-phase coefficient of condensation (else of boiling)
        bool idrocarburo = false;
        const latoBifase::Critico* critico = nullptr; // the refrigerant's constants for boiling (null: Gungor & Winterton)
        double foulingInterno = 0.0; // m2 K/W
        double foulingEsterno = 0.0; // m2 K/W
        double tolleranza = 1e-9;    // relative change of the states that ends the sweeps
        long lavoroMassimo = 0;      // tube parts the sweeps may rate before they are given up (0: no limit)
    };

    struct Esito {
        bool valido = false;
        bool fuoriCampo = false;     // a pressure left the refrigerant tables: too much flow for the circuits
        double q = 0.0;              // heat given to the air, W (negative when the air is cooled)
        double qSensibile = 0.0;
        double tAriaUscita = 0.0, xAriaUscita = 0.0, hAriaIngresso = 0.0, hAriaUscita = 0.0;
        double condensa = 0.0;       // kg/s
        double brina = 0.0;          // kg/s of it frozen as frost where the tube wall runs below 0 °C
        double quotaBagnata = 0.0;   // wet share of the active tubes' surface
        double pIngresso = 0.0, pUscita = 0.0; // bar, mean over the circuits
        double hUscita = 0.0;        // mixed outlet enthalpy, J/kg
        double hUscitaLimite = 0.0;  // J/kg, of the circuit leaving warmest (least subcooled) ...
        int circuitoLimite = 0;      // ... and its number
        double quotaMin = 1.0, quotaMax = 1.0; // least and most flow of a circuit, over the mean
        double dpDivario = 0.0;      // Pa, most less least pressure drop of a circuit between the headers
        double tUscita = 0.0;        // outlet temperature, °C
        double titoloUscita = 0.0;   // outlet quality (h - hL) / (hV - hL), unbounded
        double tBollaUscita = 0.0, tRugiadaUscita = 0.0, tRugiadaIngresso = 0.0;
        double dp = 0.0;             // refrigerant pressure drop, Pa
        double gRefrigerante = 0.0;  // mass flux in the tubes, kg/s m2
        double reLiquido = 0.0;      // Reynolds number of the whole flow as saturated liquid
        double hInterno = 0.0;       // W/m2 K, length-weighted mean over the active tubes
        double hEsterno = 0.0;       // W/m2 K, dry air-side coefficient
        double efficienzaAletta = 0.0;
        double efficienzaSuperficie = 0.0;
        double ua = 0.0;             // dry overall conductance of the active tubes, W/K
        double resistenzaParete = 0.0; // m2 K/W on the outer surface
        CLatoAria::Coefficienti aria{};
        double gAria = 0.0;
        double dpAria = 0.0, dpAriaSecco = 0.0; // Pa
        int giri = 0;                // sweeps used
    };

    // Refrigerant state at the ends of one tube after an evaluation.
    struct StatoTubo {
        double pIngresso = 0.0, pUscita = 0.0; // bar
        double hIngresso = 0.0, hUscita = 0.0; // J/kg
        double q = 0.0;                        // W to the air
    };

    Esito Valuta(const Dati& d);
    // The refrigerant at the headers of an evaluation of `d` that left them
    // out (es): entering at the inlet state, leaving as the circuits' mixed
    // outlet, with the slope of the dew temperature at the outlet.
    risultato::FlussoCollettori FlussoCollettori(const Dati& d, const Esito& es);

    // The tube rango x tubi + posizione after the last evaluation.
    const StatoTubo& Tubo(int cella) const { return m_tubi[static_cast<std::size_t>(cella)]; }
    // Tube parts rated since the last AzzeraLavoro (the unit of work of an evaluation).
    long Lavoro() const { return m_lavoro; }
    void AzzeraLavoro() { m_lavoro = 0; }
    // Sets the count back to `lavoro`, what it was before a search whose work is given back.
    void RipristinaLavoro(long lavoro) { m_lavoro = lavoro; }
    // Forgets the last evaluation, so that the next one starts afresh.
    void Dimentica()
    {
        m_chiave[0] = -1;
        m_storico[0].valido = m_storico[1].valido = false;
    }
    // Forgets also the air property table (the gas object behind it changed).
    void Invalida()
    {
        Dimentica();
        m_gas.Invalida();
    }

private:
    struct Aria {
        double h = 0.0, x = 0.0, t = 0.0;
    };
    // Heat per unit length of a tube's two-phase part at its last evaluation,
    // the start of the next one.
    struct Stima {
        double w = 0.0;
        bool valida = false;
    };
    struct Costanti;
    struct Contesto;
    struct Parte;
    enum Zona { SOTTORAFFREDDATO, BIFASE, SURRISCALDATO };

    double CpAria(double t, double x) const;
    double PendenzaSatura(double t) const;
    Zona ZonaDi(double h, const CTabellaRefrigerante::Saturo& s, int verso) const;
    // Density (kg/m3) and viscosity (Pa s) at (p bar, h J/kg); a two-phase state
    // as a homogeneous mixture (McAdams' viscosity).
    void Misto(double p, double h, int verso, double& rho, double& mu) const;
    // bar lost by the whole flow across one side's headers at (p, h).
    double PerditaCollettori(const CCollettori::Lato& lato, double p, double h, int verso) const;
    void CalcolaParte(const Costanti& k, const Contesto& ctx, Zona z, double p, double h, const CTabellaRefrigerante::Saturo& s,
                      double frazione, Parte& pt) const;
    double Elemento(const Costanti& k, const Contesto& ctx, double tR, double cR, double ri, double frazione, Parte& pt) const;
    double Curva(const Costanti& k, const Contesto& ctx, double p, double h) const;
    bool Percorri(const Costanti& k, int cella, const Aria& in, double& p, double& h, int& verso, double& curva);
    bool Marcia(const Costanti& k, int c);
    const Aria& AriaMonte(int cella) const;
    void AggiornaAria(Costanti& k, double tFilm, Esito& es) const;
    void Raccogli(double tFilm, std::vector<double>& v) const;
    void Applica(const std::vector<double>& v, double& tFilm);
    // The next start of the sweeps into m_statoX; false for the plain last sweep.
    bool Accelera();
    // Condenser circuits' shares of the flow from their pressure drops of the last sweep.
    void RipartisciPortata();
    static void Normalizza(std::vector<double>& quote);

    const Dati* m_d = nullptr;
    CTabellaGas m_gas;
    Aria m_ariaIngresso;
    int m_chiave[5] = {-1, -1, -1, -1, -1}; // layout of the last evaluation
    std::vector<Aria> m_uscita;          // air leaving each tube
    std::vector<StatoTubo> m_tubi;
    std::vector<double> m_condensa, m_brina, m_hi;
    std::vector<double> m_bagnato;       // wet share of each tube's surface
    std::vector<Stima> m_stima;
    std::vector<double> m_pIngresso;     // inlet pressure of each circuit, bar
    std::vector<double> m_pUscita;       // outlet pressure of each circuit, bar
    std::vector<int> m_posizione;        // place of each tube along the circuit being marched, -1 elsewhere
    std::vector<Aria> m_uscitaPrima;     // air leaving that circuit's tubes when its march began
    std::vector<double> m_hUscita;       // outlet enthalpy of each circuit, J/kg
    double m_dpCollettoriIngresso = 0.0; // bar, lost in the inlet headers before the circuits
    std::vector<double> m_quota;         // each circuit's flow over the mean (1 but for a condenser's unequal circuits)
    std::vector<double> m_quotaMarcia;   // ... those the last sweep marched with
    bool m_ripartizione = false;         // the flow divides by pressure drop (m_quota)
    // State of the sweeps (air enthalpy and humidity of every tube, circuit
    // inlet pressures, film temperature, scaled): at the start of the last
    // sweep, after it, after the one before, and the residual of the one before.
    std::vector<double> m_statoX, m_statoG, m_statoGPrima, m_statoF;
    // Differences of the residuals and of the sweeps' results over the last
    // kProfondita sweeps (Anderson acceleration), and how many were kept.
    static constexpr int kProfondita = 4;
    std::vector<double> m_dF, m_dG;
    int m_storia = -1;
    // Two converged states of the same layout, coil and conditions, with their ln(flow).
    static constexpr int kFirma = 9;
    struct Storico {
        double u = 0.0;
        std::vector<double> stato;
        double firma[kFirma] = {};
        bool valido = false;
        long eta = 0;
    };
    Storico m_storico[2];
    latoBifase::GruppiEbollizione m_gruppi; // of the evaluation under way
    mutable long m_lavoro = 0;           // tube parts rated
    // The tube side of the single-phase part rated last: the search for the
    // length at which a part reaches a saturation line rates it at the same
    // state for every length it tries (CalcolaParte).
    struct TuboFase {
        bool valido = false;
        Zona z = SOTTORAFFREDDATO;
        double p = 0.0, h = 0.0, g = 0.0, di = 0.0, dSuL = 0.0;
        bool riscaldato = false;
        double tR = 0.0, cp = 0.0, hi = 0.0; // °C, J/kg K, W/m2 K
        double attrito = 0.0;                // Pa per m of tube
    };
    mutable TuboFase m_tuboFase;
    double m_tFilm = 0.0;                // air film temperature of the last evaluation
    double m_tMinAria = 0.0, m_tMaxAria = 0.0; // span of the air temperatures
};
