#pragma once
#include <array>

// The operating points of a capacity sweep: four ranges (from, to, step)
// enumerated like an odometer, the air flow fastest, then the liquid side,
// then the air inlet temperature, the fluid inlet state slowest.
//
// A range whose from equals its to gives its from value alone, whatever its
// step. Any other range runs from its from towards its to as typed (down as
// well as up), by the size of its step (a tenth of the span when the step is
// 0), and ends on the last value that does not pass the to; a value within a
// millionth of a step of the to is the to itself, so that an end reached by
// whole steps is always swept.
class CPuntiAnalisi {
public:
    struct Intervallo {
        double da = 0.0;
        double a = 0.0;
        double passo = 0.0;

        bool Variabile() const { return da != a; }
        // The step the range is swept with: signed towards the to, a tenth
        // of the span when none was given, 0 for a fixed range.
        double PassoEffettivo() const;
        int NumeroValori() const;
        double Valore(int indice) const;
    };

    enum Asse { T_ARIA = 0, PORTATA_ARIA = 1, FLUIDO = 2, LATO_LIQUIDO = 3 };

    struct Punto {
        int numero = 0;                 // from 1
        std::array<int, 4> indice{};    // value index of each range (by Asse)
        std::array<double, 4> valore{}; // value of each range (by Asse)
    };

    // `latoLiquido` false: the liquid-side range is not swept (refrigerants).
    CPuntiAnalisi(const std::array<Intervallo, 4>& intervalli, bool latoLiquido);

    const Intervallo& Range(Asse asse) const { return m_intervalli[asse]; }
    int NumeroValori(Asse asse) const;
    // Points of the whole sweep; saturates at INT_MAX.
    long long Totale() const;
    // Point `numero` (1 .. Totale()).
    Punto PuntoNumero(int numero) const;

private:
    std::array<Intervallo, 4> m_intervalli;
    bool m_bLatoLiquido;
};
