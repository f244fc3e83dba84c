#pragma once
#include <array>

// Efficiency of the plate fin around one tube by the sector method: the fin cell
// (a hexagon for staggered tubes, a rectangle for in-line tubes, bounded by the
// symmetry lines half-way to the neighbouring tubes) is cut into angular sectors;
// each sector is a slice of an annular fin from the collar radius to the cell
// boundary in its direction, whose efficiency is the exact solution for an
// annular fin with an insulated edge (modified Bessel functions). The fin
// efficiency is the area-weighted mean of the sectors. A spiral (annular) fin is
// the one-sector case with a fixed outer radius.
//
// Efficiency depends on the fin parameter m = sqrt(2 h / (k t)) only, so it is
// tabulated once per fin shape over the whole range of m and interpolated.
class CEfficienzaAletta {
public:
    // Plate fin: collar radius rb, face pitch pt, row pitch pl (m), staggered tubes.
    void ImpostaPiastra(double rb, double pt, double pl, bool sfalsati);
    // Annular fin from rb to re (m).
    void ImpostaAnulare(double rb, double re);

    // Fin efficiency for the fin parameter m (1/m).
    double Efficienza(double m) const;

    // Exact efficiency of an annular fin rb..re with insulated edge.
    static double EfficienzaAnulare(double m, double rb, double re);
    // Efficiency computed directly by the sectors (no table).
    double EfficienzaSettori(double m) const;

    double RaggioBase() const { return m_rb; }

    // Partly wet fins. A fin of efficiency eta behaves as the straight fin with
    // an insulated tip of the same efficiency, tanh(z) / z with z = m L; along
    // it the excess temperature over the air falls from the root as
    // cosh(z (1 - s)) / cosh(z), s the share of the length from the root.
    static double ParametroEquivalente(double eta);        // z of efficiency eta
    static double EfficienzaRettilinea(double z);          // tanh(z) / z
    // The wet part of an element's surface (fins quotaAlette of it, of
    // equivalent parameter z when dry) around a fluid at tFluido, the tube wall at
    // tFluido + alfa (Taria - tFluido) where the air is at Taria: the tube is wet
    // where the air crossing it from tAriaIn to tAriaOut puts the wall below the
    // dew point (linearly between the two), and at each point of that path
    // the fins from the root as far as their dry profile lies below it (the
    // fins' share is that length averaged over the air's path).
    struct Bagnatura {
        double quota = 0.0;    // wet share of the surface
        double tubo = 0.0;     // of the tube's surface
        double aletta = 0.0;   // of the fins' length, from the root
        double temperatura = 0.0; // °C, mean of the wet part by the dry profile (its wall and fin roots)
    };
    static Bagnatura Bagnata(double z, double quotaAlette, double tFluido, double alfa, double tAriaIn, double tAriaOut, double rugiada);
    // Surface efficiency of that wet part for the wet fin parameter m.
    double EfficienzaSuperficieUmida(double m, const Bagnatura& b, double quotaAlette) const;

private:
    static constexpr double kZMassimo = 50.0; // of the equivalent straight fin
    static constexpr int kSettori = 24;   // sectors over a quarter of the cell
    static constexpr int kNodi = 129;     // table nodes in u = x / (1 + x), x = m rb
    void Tabula();

    double m_rb = 0.0;
    std::array<double, 4> m_forma{-1.0, -1.0, -1.0, -1.0}; // shape of the current table
    std::array<double, kSettori> m_re{};    // outer radius of each sector
    std::array<double, kSettori> m_peso{};  // area share of each sector
    int m_nSettori = 0;
    std::array<double, kNodi> m_tabella{};
};
