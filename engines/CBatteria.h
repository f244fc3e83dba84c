#pragma once
#include <limits>
#include <map>
#include <memory>
#include <tuple>

#include "CCircuitazione.h"
#include "CGenBatt.h"
#include "CModelloBatteria.h"

// Single-phase coil engine (TB_MONOFASE): air, another gas, a gas mixture or
// steam on the finned side; water, brine, a catalogue liquid or a user liquid
// in the tubes.
//
// What the operating conditions ask for decides what is searched:
// - rows: given when the duty kind is 3; otherwise the fewest rows (up to
//   m_maxRanghi) whose coil, with the surface safety margin taken off its
//   finned length, still meets the duty increased by the capacity safety
//   margin: a capacity (kinds 0, 1, 4) or an air outlet temperature (kind 2);
// - circuits: given when the tube-side requirement is the number of circuits;
//   otherwise the fewest circuits (multiples of the passes) whose liquid
//   pressure drop does not exceed the required one by more than
//   m_tollDpLiquido %, with the tube velocity in the liquid's window
//   (velMin..velMax); with m_circuitiUguali equal ones, unless none of them
//   keeps both, when unequal ones that do are chosen;
// - liquid flow: given (in dim.portataLiquido, l/h) or, when both liquid
//   temperatures are given, the flow of the required capacity, or the flow
//   that gives the outlet temperature (rows given, or an air outlet temperature
//   required); an outlet temperature given with a flow makes the inlet one the
//   unknown;
// - fin pitch: with the automatic pitch, every pitch of dim.passiAletta that has
//   coefficient rows is tried and the one giving the fewest rows wins (the wider
//   pitch on equal rows).
// The minimum coil is the same search without the safety margins. The margin is
// the finned surface over the surface that meets the duty exactly, less one, in %.
//
// Results (risultato): see risultato.h for the fields this engine writes; the
// engine also writes the rows, circuits and fin pitch it chose into the geometry.
// The liquid pressure drop runs from the inlet to the outlet connection: the
// headers' losses (CCollettori) count once the geometry carries their sizes,
// and so does the search for the circuits of a required pressure drop; sizes
// chosen automatically come after the rating, which then leaves them out and
// records its flow at the headers (risultato::flussoCollettori).
//
// Limits of the tube side, besides those every engine keeps (limiti in
// CGenBatt.h), refused before anything is rated: liquid temperatures within
// limiti::kTMin..kTMax °C even with the range checks skipped
// [STATO_TEMPERATURA_FUORI]; a liquid flow above 0 and up to kPortataMax l/h,
// a required pressure drop above 0 and up to kDpMax kPa [STATO_PORTATA_LIQUIDO];
// a user liquid's four properties finite and above 0, a glycol share 0..100 %
// of a known kind, the velocity window finite [STATO_LIQUIDO]; flow unit 0..5,
// given temperature 0..1, duty kind 0..4 [STATO_DATI]; passes 1..kPassaggiMax,
// most rows 1..limiti::kRanghiMax, tube-side correlation 1..4, liquid
// pressure-drop tolerance 0..kTollDpMax % [STATO_IMPOSTAZIONI]. A liquid
// faster than kVelocitaMax m/s in the tubes is no coil either: status
// STATO_VELOCITA_ALTA, the range checks skipped or not.
class CBatteria : public CGenBatt {
public:
    static constexpr double kPortataMax = 1e8;   // l/h
    static constexpr double kDpMax = 1e5;        // kPa
    static constexpr int kPassaggiMax = 20;
    static constexpr double kTollDpMax = 1000.0; // %
    static constexpr double kVelocitaMax = 30.0; // m/s

    CBatteria();
    ~CBatteria() override;

    unsigned Calcolo() override;
    bool SetInit(dim* d, geom* g) override;
    // The liquid to rate with (owned by the caller); null returns to the
    // liquid of the operating conditions.
    void SetTipoLiquido(CLiquido* liquido);

    bool m_piuPassaggi = false;        // more than one tube-side pass
    int m_passaggi = 1;                // tube-side passes
    bool m_opzioneBatch = false;       // written false by every caller; no effect
    bool m_saltaControlli = false;     // velocity and temperature-range checks skipped
    int m_maxRanghi = 12;              // most rows the search may try
    double m_fattoreConvergenza = 1.0; // tightens the inner iterations (tolerances divided by it)
    double m_tollPotenza = 5.0;        // %: shortfall of the largest coil still accepted (status 2008)
    double m_tollTemperatura = 0.35;   // K: the same for an air outlet temperature (status 2102)
    double m_tollDpLiquido = 5.0;      // %: excess over the required liquid pressure drop accepted
    int m_correlazioneTubi = 2;        // tube-side correlation 1..4 (see CLatoTubi.h)
    bool m_dpTempMedia = true;         // liquid pressure drop at the mean temperature
    bool m_tabellaCoeffARI = false;    // the rows come from the alternative table (no effect here)

private:
    struct Richiesta;
    struct Prova {
        int stato = STATO_OK;
        int ranghi = 0, circuiti = 0;
        double passo = 0.0, fattore = 1.0;
        double mLiquido = 0.0, tLiquidoIngresso = 0.0;
        bool dpFuori = false;          // circuits chosen outside the pressure-drop tolerance
        CModelloBatteria::Esito es;
    };

    int Prepara(Richiesta& rq);
    // The coil of these rows, circuits, fin pitch and length factor rated: the
    // searches come back to coils they rated before, which are then not rated
    // again (ValutaSubito does, and leaves the model holding that coil).
    Prova Valuta(const Richiesta& rq, int ranghi, int circuiti, double passo, double fattore);
    Prova ValutaSubito(const Richiesta& rq, int ranghi, int circuiti, double passo, double fattore);
    Prova Valutazione(const Richiesta& rq, int ranghi, int circuiti, double passo, double fattore);
    Prova ValutaConCircuiti(const Richiesta& rq, int ranghi, double passo, double fattore);
    int ScegliCircuiti(const Richiesta& rq, int ranghi, double mLiquido, bool& dpFuori) const;
    // The circuits of one kind (equal ones only when `uguali`), and which limit they miss.
    struct SceltaCircuiti {
        int circuiti = 0;
        bool dpFuori = false, velocitaFuori = false;
    };
    SceltaCircuiti CircuitiDiUnTipo(const Richiesta& rq, int ranghi, double mLiquido, bool uguali) const;
    // Whether `circuiti` circuits on `tubiTotali` tubes carrying mLiquido
    // (kg/s) keep the pressure drop asked, within its tolerance.
    bool DpEntro(const Richiesta& rq, int tubiTotali, int circuiti, double mLiquido) const;
    // A flow found from the temperatures follows the circuits (fewer
    // circuits: a faster, more effective liquid, more heat, more flow), so
    // the circuits chosen on the flow of another count may swing across the
    // most velocity or the pressure drop: from the rating p, one count at a
    // time, up while its own liquid runs too fast or drops too much (not
    // below the least velocity for the drop alone), then down while the
    // count below keeps within the most velocity and the pressure drop.
    Prova AssestaCircuiti(const Richiesta& rq, Prova p, double passo, double fattore);
    // Pa across the coil: circuits of tubiCircuito tubes carrying mCircuito
    // each, the whole flow mLiquido (kg/s) through the headers.
    double DpStimato(const Richiesta& rq, double tubiCircuito, double mCircuito, double mLiquido) const;
    bool Coerente(const Prova& p) const;
    double Scarto(const Richiesta& rq, const Prova& p, bool sicurezza) const;
    // Fewest rows up to `massimo` meeting the duty, with or without the safety margins.
    Prova Dimensiona(const Richiesta& rq, double passo, bool sicurezza, int massimo, int& stato);
    void ScriviRisultati(const Richiesta& rq, const Prova& finale, const Prova* minima);

    using ChiaveProva = std::tuple<int, int, double, double>; // rows, circuits, fin pitch, length factor
    std::map<ChiaveProva, Prova> m_prove;   // the coils rated in this calculation
    ChiaveProva m_tenuta{};                 // the coil the model and geometry hold
    // Where the last search of an unknown liquid flow (ln kg/s) ended, and
    // the slope of its residual there: the next coil's search starts from
    // them (none yet: NaN).
    double m_lnPortata = std::numeric_limits<double>::quiet_NaN(), m_pendenzaPortata = 0.0;
    // The circuits the last settling of a flow from the temperatures ended on
    // (none yet: 0 rows): another row count of the same fin pitch starts its
    // own settling from them, scaled to its tubes.
    struct CircuitiAssestati {
        int ranghi = 0, circuiti = 0;
        double passo = 0.0;
    } m_assestati;
    // The count of the kind the circuit choice prefers nearest m_assestati's
    // scaled to `ranghi` rows (0: none to start from).
    int CircuitiDaiVicini(const Richiesta& rq, int ranghi, double passo) const;

    CLiquido* m_pLiquidoEsterno = nullptr;
    std::unique_ptr<CLiquido> m_liquidoProprio;
    CLiquidoAdattato m_adattatoreLiquido;
    CTabellaLiquido m_tabellaLiquido;
    CCircuitazione m_circuiti;
    CModelloBatteria m_modello;
    Geometria m_geometria;
};
