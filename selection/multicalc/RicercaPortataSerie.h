#pragma once
#include <optional>

class CLiquido;
struct liq;

// The liquid flow of a series given by temperatures: the liquid enters the
// last coil at the required supply temperature and leaves the first at the
// return temperature; each pass rates the series at one flow, backwards
// along the liquid, and gives the supply temperature that flow needs. The
// less liquid, the further that temperature lies from the return one, so
// each pass bounds the flow from one side; the next flow is the middle of
// the bounds, or a step beyond the one bound known.
class CRicercaPortataSerie {
public:
    enum class Esito { Trovata, Prosegui, Impossibile };

    // Temperatures in °C; `portata` the first flow to try, l/h.
    CRicercaPortataSerie(double tMandata, double tRitorno, double portata);

    // The supply temperature the pass at Portata() gave.
    Esito Passata(double tMandataCalcolata, double tolleranza);
    // True when a temperature the liquid reached on its way back through
    // the series already lies beyond the supply temperature by more than
    // `tolleranza`: the coils still to pass can only take it further.
    bool Oltre(double tLiquido, double tolleranza) const;
    // The pass at Portata() took a coil out of what the engine rates: with
    // too much liquid (`troppa`) or too little.
    Esito Fuori(bool troppa) { return Limita(troppa); }

    double Portata() const { return m_portata; } // l/h
    double Minima() const { return m_minima; }   // lower bound, 0 = none yet
    double Massima() const { return m_massima; } // upper bound, 0 = none yet

    // Flows beyond which no coil is rated: the search gives up there.
    static constexpr double PORTATA_MINIMA = 1.0;  // l/h
    static constexpr double PORTATA_MASSIMA = 1e7; // l/h

private:
    Esito Limita(bool troppa);

    double m_tMandata;
    bool m_bRiscalda; // the liquid warms along the series (it cools the air)
    double m_portata;
    double m_minima = 0.0;
    double m_massima = 0.0;
};

// Whether the engine status `stato` of a coil of the series says it had too
// much liquid (true: too fast) or too little (false: the liquid came back too
// cold or too hot, or too slow); nothing when the status says neither.
std::optional<bool> TroppaPortata(int stato);

// The inlet temperature (°C) of a coil from its liquid outlet temperature
// `tUscita` (°C), its flow `portata` (l/h, measured at the outlet) and its
// capacity `potenza` (kcal/h), the liquid warming through the coil when
// `riscaldato`. The liquid's properties from `liquido`, or the constant ones
// of the user liquid `utente` when there is no object.
double TemperaturaIngressoDaBilancio(const CLiquido* liquido, const liq& utente, double tUscita, double portata,
                                     double potenza, bool riscaldato);
