#pragma once
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "CAdattatoriFluidi.h"
#include "CCollettori.h"
#include "CEfficienzaAletta.h"
#include "CGeometriaBatteria.h"
#include "CLatoAria.h"
#include "ImpostazioniCalcolo.h"
#include "coeff.h"
#include "dim.h"
#include "geom.h"
#include "risultato.h"

// Statuses a coil engine writes into risultato::errore. The calculation screens
// read a status as kind x 1000 + number (kind 7 = liquid velocity outside its
// window, 8 = silent); 0, 2008, 2101, 2102 and 41100 come with usable results.
enum StatoBatteria {
    STATO_OK = 0,
    STATO_GEOMETRIA = 1001,
    STATO_RANGHI = 1002,
    STATO_CIRCUITI = 1003,
    STATO_PORTATA_ARIA = 1004,
    STATO_PORTATA_LIQUIDO = 1005,
    STATO_TEMPERATURE = 1006,
    STATO_RICHIESTA = 1007,
    STATO_UMIDITA = 1008,
    STATO_LIQUIDO = 1009,
    STATO_GAS = 1010,
    STATO_COEFFICIENTI = 1011,
    STATO_DATI = 1012,
    STATO_TEMPERATURA_FUORI = 1013,
    STATO_IMPOSTAZIONI = 1014,
    STATO_CONVERGENZA = 2001,
    STATO_PORTATA_IMPOSSIBILE = 2002,
    STATO_POTENZA_IN_TOLLERANZA = 2008,
    STATO_DP_LIQUIDO = 2101,
    STATO_TEMPERATURA_IN_TOLLERANZA = 2102,
    STATO_LIQUIDO_TROPPO_FREDDO = 4001,
    STATO_LIQUIDO_TROPPO_CALDO = 4002,
    STATO_RESA_NON_RAGGIUNTA = 5002,
    STATO_VELOCITA_ALTA = 7001,
    STATO_VELOCITA_BASSA = 7002,
    STATO_INTERROTTO = 8001,
    STATO_AVVICINAMENTO = 41100,
};

// What a coil can be. Every engine refuses the inputs outside these limits
// before it allocates or iterates anything, with the status in brackets:
// - tubes per row 1..kTubiMax, rows 1..kRanghiMax (given, or the most a search
//   may try), tubes in all up to kTubiTotaliMax [STATO_GEOMETRIA, STATO_RANGHI];
// - finned length kLunghezzaMin..kLunghezzaMax mm; tube outer diameter
//   kDiametroMin..kDiametroMax mm, inner diameter (given, or from the wall) at
//   least kDiametroInternoMin mm; tube pitch and row depth up to kPassoTubiMax mm;
//   on a finned coil a fin pitch of kPassoAlettaMin..kPassoAlettaMax mm (every
//   pitch of an automatic choice too) and a fin thickness of
//   kSpessoreAlettaMin..kSpessoreAlettaMax mm; wave depth up to kOndaMax mm; fin
//   conductivity up to kConducibilitaMax W/m K; fouling 0..kFoulingMax m2 K/W,
//   on either side, in the geometry or the calculation settings [STATO_GEOMETRIA];
// - coefficient rows: factors a, c within +-kFattoreRigaMax, exponents b, d
//   within +-kEsponenteRigaMax, a finite pitch [STATO_COEFFICIENTI];
// - every temperature kTMin..kTMax °C [STATO_TEMPERATURA_FUORI];
// - gas pressure kPressioneGasMin..kPressioneGasMax bar [STATO_GAS]; an air
//   flow above 0 whose face velocity is at most kVelocitaAriaMax m/s
//   [STATO_PORTATA_ARIA];
// - a required capacity up to kPotenzaMax kcal/h [STATO_RICHIESTA];
// - at most kXUmidoMax kg of vapour per kg of dry gas when the tube side is
//   colder than the gas's dew point [STATO_UMIDITA]. A wet surface is rated by
//   the enthalpy potential, which rests on the analogy between heat and mass
//   transfer at low mass-transfer rates; with more vapour, condensation draws
//   the gas towards the surface and the analogy falls short of it by the
//   blowing factor ln(1+B)/B of high mass-transfer rates (Mills, Heat and Mass
//   Transfer): about 11 % at this limit, a vapour mass fraction of 0.2 (a dew
//   point near 65 °C at 1 atm), and without bound towards steam;
// - codes: duty kind 0..5, tube-side requirement 0..1, flow arrangement 0..3,
//   connection side 0..2 [STATO_DATI];
// - capacity and surface margins 0..100 % (the surface margin counts up to
//   90 %), capacity tolerance 0..100 %, temperature tolerance 0..100 K,
//   convergence factor 0..kFattoreConvergenzaMax [STATO_IMPOSTAZIONI].
// Each engine adds the limits of its own tube side (see its header).
namespace limiti {
inline constexpr int kTubiMax = 500;
inline constexpr int kRanghiMax = 50;
inline constexpr long kTubiTotaliMax = 10000;
inline constexpr double kLunghezzaMin = 10.0, kLunghezzaMax = 20000.0;
inline constexpr double kDiametroMin = 2.0, kDiametroMax = 150.0, kDiametroInternoMin = 1.0;
inline constexpr double kPassoTubiMax = 500.0;
inline constexpr double kPassoAlettaMin = 0.3, kPassoAlettaMax = 50.0;
inline constexpr double kSpessoreAlettaMin = 0.02, kSpessoreAlettaMax = 5.0;
inline constexpr double kOndaMax = 20.0;
inline constexpr double kConducibilitaMax = 5000.0;
inline constexpr double kFoulingMax = 0.01;
inline constexpr double kFattoreRigaMax = 1e4, kEsponenteRigaMax = 10.0;
inline constexpr double kTMin = -100.0, kTMax = 1000.0;
inline constexpr double kPressioneGasMin = 0.1, kPressioneGasMax = 100.0;
inline constexpr double kVelocitaAriaMax = 50.0;
inline constexpr double kPotenzaMax = 1e10;
inline constexpr double kFattoreConvergenzaMax = 1000.0;
inline constexpr double kXUmidoMax = 0.25;

// v within [a, b]; false for a value that is not a number.
inline bool Entro(double v, double a, double b) { return v >= a && v <= b; }
} // namespace limiti

struct VoceStato {
    int codice;
    bool risultatoValido; // the results may be shown, priced and stored
    const char* causa;
};

// Every status the engines set, with its cause.
inline constexpr std::array<VoceStato, 27> kTabellaStati{{
    {STATO_OK, true, "calculation valid"},
    {STATO_POTENZA_IN_TOLLERANZA, true, "the largest coil the search may try reaches the required capacity only within the capacity tolerance"},
    {STATO_DP_LIQUIDO, true, "no number of circuits keeps the liquid pressure drop within its tolerance of the required one and the velocity in its window: the nearest is used"},
    {STATO_TEMPERATURA_IN_TOLLERANZA, true, "the largest coil the search may try reaches the required air outlet temperature only within the temperature tolerance"},
    {STATO_AVVICINAMENTO, true, "the required air outlet temperature is closer than 3 K to the liquid inlet temperature"},
    {STATO_GEOMETRIA, false, "the geometry describes no coil (sizes, wall, fin thickness or pitches), or a size lies outside the limits of a coil"},
    {STATO_RANGHI, false, "rows are given but not positive, or more than a coil can have"},
    {STATO_CIRCUITI, false, "the circuits given do not fit the tubes, rows and tube-side passes (with both connections on one side every circuit needs an even number of tubes)"},
    {STATO_PORTATA_ARIA, false, "air (gas) flow not positive, or a face velocity above its limit"},
    {STATO_PORTATA_LIQUIDO, false, "liquid flow, or the required liquid pressure drop, not positive or above its limit"},
    {STATO_TEMPERATURE, false, "air and liquid enter at the same temperature"},
    {STATO_RICHIESTA, false, "required capacity not positive or above its limit, or required outlet temperature not between the inlet temperatures"},
    {STATO_UMIDITA, false, "inlet humidity outside 0..100 % or impossible at the inlet state, or more vapour than the wet-surface model holds on a surface below the dew point"},
    {STATO_LIQUIDO, false, "no property object for the liquid, or a user liquid with a property not positive, or a glycol share outside 0..100 %"},
    {STATO_GAS, false, "no property object for the gas code, or a gas pressure outside its limits"},
    {STATO_COEFFICIENTI, false, "no coefficient rows for the fin pitch (or for any pitch of the list), or a row outside the limits of a coefficient row"},
    {STATO_DATI, false, "the engine was not given its records, or a code in them is unknown (duty kind, tube-side requirement, flow arrangement, connection side, flow unit, given temperature)"},
    {STATO_TEMPERATURA_FUORI, false, "a temperature is not a number or lies outside the limits of a coil"},
    {STATO_IMPOSTAZIONI, false, "an engine setting or a value of the calculation settings (passes, most rows, tolerances, tube-side correlation, fouling, margins, distributor table) lies outside its limits"},
    {STATO_CONVERGENZA, false, "an iteration did not converge, or the rating failed the engine's own check of its result (finite values, outlets between the inlets, both sides' duties equal, heat from the warmer stream)"},
    {STATO_PORTATA_IMPOSSIBILE, false, "no liquid flow gives the required liquid outlet temperature"},
    {STATO_LIQUIDO_TROPPO_FREDDO, false, "a liquid temperature lies below the liquid's validity range (freezing)"},
    {STATO_LIQUIDO_TROPPO_CALDO, false, "a liquid temperature lies above the liquid's validity range"},
    {STATO_RESA_NON_RAGGIUNTA, false, "the largest coil the search may try does not reach the required duty"},
    {STATO_VELOCITA_ALTA, false, "liquid velocity above the liquid's maximum"},
    {STATO_VELOCITA_BASSA, false, "liquid velocity below the liquid's minimum"},
    {STATO_INTERROTTO, false, "calculation stopped by the user"},
}};

// Base of the coil engines. The caller constructs an engine, writes its set-up
// members, calls SetInit(dim, geom), gives it the results record and the
// settings block, calls Calcolo() and reads the record. During Calcolo the
// engine reports progress through the callback and may be asked to stop by
// Abort(true) (from the callback, or another thread).
//
// What the base provides to the engines built on it (extension points):
// - SetInit: keeps the records, builds the air-side gas object (CreaGas with the
//   mixture and the generic-gas record) and its working pressure. Override it to
//   prepare the tube-side fluid, calling the base first.
// - PreparaAria(): inlet air state (dry-gas mass flow, humidity, enthalpy),
//   m_aria and m_tabellaAria; PreparaGeometria(): a CGeometriaBatteria with the
//   air side (CLatoAria with the coefficient rows of a fin pitch, or the
//   correlations) and the fin efficiency (CEfficienzaAletta), for given rows,
//   fin pitch and length factor. Wet surfaces, fins and walls are handled by
//   these classes and by CModelloBatteria's element model.
// - RigheCoefficienti(pitch): the six rows of a fin pitch from the coefficient
//   pointer (geom.coefficienti by default); CandidatiPasso(): the fin pitches to try.
// - CercaRanghi() and FattoreSuperficie(): bracketed searches for the fewest
//   rows that meet a requirement and for the finned-length factor that meets it
//   exactly (the surface margin); both stop after a bounded number of ratings.
// - Progresso(), Interrotto(), Fine(status): progress messages, the stop request
//   and the status written into the results record.
// - Calcolo() is pure: each engine reads its own tube-side inputs and fills the
//   record. CBatteria (single-phase) is the reference implementation.
class CGenBatt {
public:
    // Progress callback: (wparam, lparam) as the run dialog's progress message:
    // wparam the first bar's position 0..100 or 1000 to leave it, or an end code
    // <= 0; lparam the second bar's position or 1001 to leave it.
    using FunzioneProgresso = std::function<void(int wparam, int lparam)>;

    CGenBatt();
    virtual ~CGenBatt();
    CGenBatt(const CGenBatt&) = delete;
    CGenBatt& operator=(const CGenBatt&) = delete;

    virtual unsigned Calcolo() = 0;
    virtual void Abort(bool interrompi);
    virtual bool SetInit(dim* d, geom* g);
    // Frees the gas object (a batch calls it before deleting the engine).
    void DeleteTipoGas();
    void SetProgresso(FunzioneProgresso p) { m_progresso = std::move(p); }
    // The geometry record kept by SetInit (the run dialog shows its rows and circuits).
    geom* GetGeom() const { return m_pGeom; }

    // Set-up members written by the run dialog and the batch driver.
    int16_t m_bacinella = 0;                 // drip tray: 0 none, 1 inclined, 2 flat (no effect on the rating)
    int16_t m_modoCalcolo = 0;               // calculation mode of the edition (kept for the construction rules)
    risultato* m_pRisultato = nullptr;       // record that Calcolo fills
    int m_idDisegno = -1;                    // drawing id
    ImpostazioniCalcolo* m_pImpostazioni = nullptr; // calculation settings block
    bool m_collettoriDati = false; // rate the headers the geometry carries even when sized automatically (a rating again after sizing)
    liq m_liquido;                           // the document's calculation fluid: properties of a generic gas (code 5)
    const std::vector<coeff>* m_pCoefficienti = nullptr; // all rows of the coefficient set (null: geom.coefficienti)
    bool m_opzioneTelaio = false;            // frame-thickness setting is on (no effect on the rating)
    int m_satMode = 0;                       // saturation mode (refrigerant engines)
    int m_tipoBatteria = TB_MONOFASE;        // TipoBatteria of the run
    // The circuits the engine chooses itself divide the tubes into equal
    // circuits, as a distributor or a header feeds them alike (circuits
    // given are rated as they are).
    bool m_circuitiUguali = false;

protected:
    // Air side at the coil inlet.
    struct StatoAria {
        double mSecca = 0.0;  // dry-gas mass flow, kg/s
        double t = 0.0, x = 0.0, ur = 0.0, p = 1.01325;
        double rho = 0.0;     // moist density at the inlet, kg/m3
    };
    struct Geometria {
        CGeometriaBatteria geo;
        CLatoAria aria;
        CEfficienzaAletta aletta;
        CCollettori collettori;
        std::array<coeff, 6> righe{};
        bool conRighe = false;
    };

    // The checks of the limits every engine shares (see limiti), for a run that
    // rates coils of up to `ranghiMassimi` rows: 0 or the status of the first
    // input outside its limits.
    int ControllaIngressi(int ranghiMassimi) const;
    int PreparaAria();
    // Dimensions, air side and fin efficiency of the coil with these rows, fin
    // pitch and length factor; status 0 or the reason it is no coil.
    int PreparaGeometria(Geometria& g, int ranghi, double passoAletta, double fattoreLunghezza) const;
    bool RigheCoefficienti(double passoAletta, std::array<coeff, 6>& righe) const;
    std::vector<double> CandidatiPasso() const;
    // From `da` in steps of `passo` (down when negative, never below its
    // size), the first count of circuits the engine may choose on
    // `tubiTotali` tubes: one that forms circuits, and equal ones with
    // m_circuitiUguali; 0 when there is none.
    int CircuitiAmmessi(int tubiTotali, int da, int passo, bool stessoLato) const;
    // The same, equal circuits only when `uguali`.
    static int CircuitiAmmessi(int tubiTotali, int da, int passo, bool stessoLato, bool uguali);

    // Smallest rows in [1, massimo] that `possibile` accepts (a row count on
    // which the circuits can be formed) with soddisfa(rows) >= 0 (soddisfa grows
    // with rows), searched from partenza; massimo + 1 when none does.
    int CercaRanghi(const std::function<double(int)>& soddisfa, const std::function<bool(int)>& possibile, int partenza, int massimo);
    // Length factor f in [kFattoreMin, kFattoreMax] with scarto(f) = 0 (scarto
    // grows with f); the end of the range when even that falls short, or when
    // a longer coil on the way does not rate (scarto not a number; a shorter
    // one that does not rate falls short) or falls shorter than a shorter one.
    // Each step of the search on one side is at most `crescitaMassima` times
    // the last (in ln f).
    static constexpr double kFattoreMin = 0.01, kFattoreMax = 100.0;
    double FattoreSuperficie(const std::function<double(double)>& scarto, double tolleranza,
                             double crescitaMassima = std::numeric_limits<double>::infinity());

    // Writes the results every coil engine shares from a rating `es` (any model
    // outcome with the air-side fields of CModelloBatteria::Esito) of the coil
    // `g` with these rows, circuits and fin pitch; `fattore` is the finned-length
    // factor that meets the duty exactly (1 without a duty). The chosen rows,
    // circuits and fin pitch go back into the geometry record.
    template <class Esito>
    void ScriviComuni(const Esito& es, const Geometria& g, int ranghi, int circuiti, double passo, double fattore);
    // Headers sized automatically are chosen after the rating: the rating
    // leaves them out and records its flow at the headers instead
    // (CCollettori::ContaDopoLaCorsa). Sizes typed by hand are rated.
    bool CollettoriDopoLaCorsa() const { return !m_collettoriDati && m_pImpostazioni && m_pImpostazioni->collettoriAutomatici; }

    // The engine's own check before a valid status: every number of the record
    // finite, a capacity above 0 taken from the air when `ariaRaffreddata` (and
    // given to it otherwise), the air leaving between its inlet and `tTubi` (the
    // tube-side temperature it tends to), and the air-side duty read from the
    // gas object at the inlet and outlet states equal to the capacity.
    bool RisultatoCoerente(bool ariaRaffreddata, double tTubi) const;
    // Whether a surface as cold as tSuperficie (°C) would condense more vapour
    // than the wet-surface model holds (limiti::kXUmidoMax).
    bool UmiditaOltreModello(double tSuperficie) const;

    void Progresso(int primo, int secondo) const;
    bool Interrotto() const { return m_interrompi.load(); }
    unsigned Fine(int stato);

    dim* m_pDim = nullptr;
    geom* m_pGeom = nullptr;
    std::unique_ptr<CGas> m_gas;
    CGasAdattato m_adattatoreGas;
    StatoAria m_aria;

private:
    FunzioneProgresso m_progresso;
    std::atomic<bool> m_interrompi{false};
};

template <class Esito>
void CGenBatt::ScriviComuni(const Esito& es, const Geometria& g, int ranghi, int circuiti, double passo, double fattore)
{
    constexpr double kKcalhPerW = 0.86; // 860 kcal/h = 1 kW
    risultato& r = *m_pRisultato;
    const CGeometriaBatteria& geo = g.geo;
    const double superficieRango = geo.aEsterna * geo.tubi;
    const double q = std::fabs(es.q), qSensibile = std::fabs(es.qSensibile);
    r.ranghi = ranghi;
    r.circuiti = circuiti;
    r.passoAlette = passo;
    r.flussoCollettori = {};
    r.dpCollettori = 0.0;
    r.potenza = q * kKcalhPerW;
    r.potenzaSensibile = qSensibile * kKcalhPerW;
    r.potenzaLatente = std::max(0.0, q - qSensibile) * kKcalhPerW;
    r.rapportoST = es.q != 0.0 ? std::clamp(es.qSensibile / es.q, 0.0, 1.0) : 1.0;
    r.condensa = es.condensa * 3600.0;
    r.tUscitaGas = es.tAriaUscita;
    r.urUscitaGas = std::min(100.0, m_adattatoreGas.UmiditaRelativa(es.tAriaUscita, es.xAriaUscita));
    r.velGas = m_aria.mSecca * (1.0 + m_aria.x) / m_aria.rho / geo.areaFrontale;
    r.dpGas = es.dpAria;
    r.dpGasSecco = es.dpAriaSecco;
    r.margine = (1.0 / fattore - 1.0) * 100.0;
    r.coefficiente1 = es.ua / (superficieRango * ranghi);
    r.coefficiente2 = es.hInterno;
    r.coefficiente3 = es.hEsterno;
    r.resistenzaParete = es.resistenzaParete;
    r.superficie1 = superficieRango;
    r.superficie2 = geo.aInterna * geo.tubi;
    r.superficie3 = superficieRango * fattore;
    r.superficieTotale = superficieRango * ranghi;
    r.quotaBagnata = es.quotaBagnata * 100.0;
    r.tabellaInfo[0] = {es.hEsterno, es.hInterno, r.coefficiente1, 0.0};
    r.tabellaInfo[1] = {qSensibile, std::max(0.0, q - qSensibile), q, 0.0};
    r.tabellaInfo[2] = {es.efficienzaAletta, es.efficienzaSuperficie, es.quotaBagnata, 0.0};
    r.tabellaInfo[3] = {es.aria.re, es.aria.j, es.aria.f, es.reLiquido};
    r.fuoriDatiAria = es.aria.fuoriDati;

    geom& gm = *m_pGeom;
    gm.ranghi = ranghi;
    gm.circuiti = circuiti;
    if (gm.passoAletta != passo) {
        gm.passoAletta = passo;
        if (g.conRighe) gm.coeffAttivi = g.righe;
    }
}
