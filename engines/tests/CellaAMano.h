#pragma once
// One tube of a staggered plate-fin coil and its fin cell by hand, as the
// hand calculations of the engine tests take it: the surfaces of the cell
// (Kays & London, Compact Heat Exchangers, 3rd ed., ch. 9), the tube wall's
// resistance, and Schmidt's (1949) equivalent annular fin, the hexagonal fin
// as an annular fin of radius re = 1.27 Xm (Xl/Xm - 0.3)^1/2 whose efficiency
// is the Bessel-function solution of Gardner (1945) (Incropera & DeWitt,
// Fundamentals of Heat and Mass Transfer, Table 3.5).
#include <cmath>
#include <numbers>

struct CellaAMano {
    double dc = 0.0;                                  // collar diameter, m
    double aAlette = 0.0, aTubo = 0.0, aEsterna = 0.0; // m2: fins, bare collar, both
    double aInterna = 0.0, aMinima = 0.0;             // m2: inside the tube, free flow (the two diagonal gaps are wider)
    double rParete = 0.0;                             // K/W, the tube wall
    double r = 0.0, re = 0.0;                         // m, the equivalent annular fin

    // Pitches, tube diameters, length, fin thickness and pitch in m; the tube's conductivity in W/m K.
    CellaAMano(double pt, double pl, double de, double di, double l, double sf, double fp, double kTubo)
    {
        constexpr double kPi = std::numbers::pi;
        dc = de + 2.0 * sf;
        aAlette = 2.0 * (pt * pl - kPi * dc * dc / 4.0) * l / fp;
        aTubo = kPi * dc * l * (1.0 - sf / fp);
        aEsterna = aAlette + aTubo;
        aInterna = kPi * di * l;
        aMinima = (pt - dc) * (1.0 - sf / fp) * l;
        rParete = std::log(de / di) / (2.0 * kPi * kTubo * l);
        const double xm = pt / 2.0, xl = 0.5 * std::hypot(pt / 2.0, pl);
        r = dc / 2.0;
        re = 1.27 * xm * std::sqrt(xl / xm - 0.3);
    }

    // Fin efficiency for the fin parameter m = (2 h / (k t))^1/2, 1/m.
    double EtaAletta(double m) const
    {
        using std::cyl_bessel_i, std::cyl_bessel_k;
        return 2.0 * r / (m * (re * re - r * r))
            * (cyl_bessel_k(1, m * r) * cyl_bessel_i(1, m * re) - cyl_bessel_i(1, m * r) * cyl_bessel_k(1, m * re))
            / (cyl_bessel_i(0, m * r) * cyl_bessel_k(1, m * re) + cyl_bessel_k(0, m * r) * cyl_bessel_i(1, m * re));
    }
};
