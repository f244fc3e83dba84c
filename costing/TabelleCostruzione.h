#pragma once
#include <array>
#include <cstddef>

// Built-in tables of the construction and cost rules. Tables by header size
// index are read through Misura(), which answers every index: below the table
// the first entry, beyond it the last one.
namespace tabelle {

template <typename T, std::size_t N>
constexpr T Misura(const std::array<T, N>& tabella, int indice)
{
    if (indice < 0)
        return tabella.front();
    if (indice >= static_cast<int>(N))
        return tabella.back();
    return tabella[static_cast<std::size_t>(indice)];
}

// Header working by header size index 1..16 (entry k holds index k + 1; size
// index 0, the first size of a table, takes the value of index 1):
// W1 welding of a header (EUR), W2 drilling, W3 stub cutting, W4 header
// assembly (s).
template <std::size_t N>
struct tabellaDaUno {
    std::array<double, N> valori;
    double operator()(int indice) const { return Misura(valori, indice < 1 ? 0 : indice - 1); }
};
inline constexpr tabellaDaUno<16> W1{{20, 25, 25, 25, 30, 30, 35, 35, 40, 65, 35, 35, 35, 35, 35, 35}};
inline constexpr tabellaDaUno<16> W2{{25, 25, 25, 35, 50, 50, 50, 50, 70, 180, 50, 50, 50, 50, 50, 50}};
inline constexpr tabellaDaUno<16> W3{{15, 15, 15, 15, 20, 20, 25, 25, 40, 100, 25, 25, 25, 25, 25, 25}};
inline constexpr tabellaDaUno<16> W4{{30, 30, 40, 40, 80, 80, 100, 120, 180, 300, 80, 80, 80, 80, 80, 80}};

// Header protrusion beyond the frame by size index 0..11 (mm): T1 every coil
// kind but single-phase, T2 single-phase coils.
inline constexpr std::array<int, 12> SPORGENZA_T1{65, 65, 95, 100, 110, 115, 125, 140, 155, 180, 190, 200};
inline constexpr std::array<int, 12> SPORGENZA_T2{65, 65, 95, 100, 110, 115, 125, 140, 155, 180, 225, 0};

// Flange outer diameter by header size index 0..11 (mm): inch standard
// (flange category 4) and the others.
inline constexpr std::array<double, 12> FLANGIA_POLLICI{88.9, 98.4, 107.9, 117.15, 127, 152.4,
                                                        177.8, 190.5, 228.6, 254, 250, 285};
inline constexpr std::array<double, 12> FLANGIA_ALTRE{90, 95, 105, 115, 140, 150, 165, 185, 200, 220, 250, 285};

// Header allowance of the drawing by size index 1..12 (index 0 takes the
// value of index 1).
inline constexpr tabellaDaUno<12> INGOMBRO_COLLETTORE{{85, 95, 105, 115, 140, 150, 165, 185, 200, 220, 250, 285}};

// Circuit thresholds of the velocity rules by scan position 0..9.
inline constexpr std::array<int, 10> SOGLIE_P40{0, 1, 6, 10, 13, 22, 38, 54, 120, 300};
inline constexpr std::array<int, 10> SOGLIE_STANDARD{0, 1, 10, 15, 20, 30, 55, 80, 130, 400};

// Size texts by header size index 0..14 (the inch table ends at 6"; 8", 10"
// and 12" follow it, the DN names DN200-DN300).
inline constexpr std::array<const char*, 15> POLLICI{"1/4", "1/2", "3/4", "1", "1 1/4", "1 1/2", "2", "2 1/2",
                                                     "3", "4", "5", "6", "8", "10", "12"};
inline constexpr std::array<const char*, 15> NOMI_DN{"DN10", "DN15", "DN20", "DN25", "DN32", "DN40",
                                                     "DN50", "DN65", "DN80", "DN100", "DN125", "DN150",
                                                     "DN200", "DN250", "DN300"};

// Nominal diameter (DN) by header size index 0..11 for the PED category.
inline constexpr std::array<double, 12> DN_PED{0, 15, 20, 25, 32, 40, 50, 65, 80, 100, 125, 150};

// Refrigerant capacity per header (W) by refrigerant family 0-4 and column
// 0-6; column c stands for header size index COLONNA_MISURA[c].
inline constexpr std::array<int, 7> COLONNA_MISURA{1, 2, 3, 4, 6, 7, 8};
inline constexpr std::array<std::array<double, 7>, 5> CAPACITA_INGRESSO{{
    {9300, 21000, 38000, 63000, 135000, 315000, 485000},
    {9300, 21000, 38000, 63000, 135000, 315000, 485000},
    {6000, 13000, 24000, 37000, 80000, 185000, 285000},
    {11000, 25000, 45000, 70000, 150000, 350000, 540000},
    {10000, 22000, 42750, 66000, 142000, 332000, 513000},
}};
inline constexpr std::array<std::array<double, 7>, 5> CAPACITA_ASPIRAZIONE{{
    {7500, 17000, 29000, 46000, 94000, 230000, 360000},
    {5000, 10000, 18000, 30000, 60000, 140000, 220000},
    {5000, 10000, 18000, 30000, 60000, 140000, 220000},
    {9000, 20000, 35000, 55000, 110000, 270000, 420000},
    {8100, 18000, 31500, 49000, 99000, 240000, 378000},
}};

// Distributor outlet classes: the body article of a distributor is the first
// class whose limit holds its outlets.
inline constexpr std::array<int, 9> CLASSI_USCITE{5, 10, 15, 20, 25, 30, 35, 40, 44};
inline constexpr std::array<int, 9> CLASSI_USCITE_INOX{2, 4, 7, 8, 11, 15, 18, 20, 44};

// Loss coefficients of a duct connection by the ratio of its area to the
// coil face: sudden expansion at 0.1 ... 1.0, contraction at 0.2 ... 0.8.
inline constexpr std::array<double, 10> ESPANSIONE{81, 16, 5, 2.25, 1, 0.45, 0.18, 0.06, 0.01, 0};
inline constexpr std::array<double, 4> CONTRAZIONE{0.25, 0.16, 0.06, 0};

// One row of the PED fluid table.
struct rigaFluidoPED {
    int idFluido;
    double limite1;
    double limite2;
    int gruppo;
};

// The defined rows of the 80-row PED fluid table in table order; the other 30
// rows are empty (id 0, limits 0, group 0).
inline constexpr std::array<rigaFluidoPED, 50> FLUIDI_PED{{
    {1, 1000, 111, 2},  {9, 1000, 111, 2},
    {4, 500, 20, 2},    {5, 500, 20, 2},    {12, 500, 20, 2},   {13, 500, 20, 2},  {15, 500, 20, 2},
    {16, 500, 20, 2},   {72, 500, 20, 2},   {78, 500, 20, 2},   {79, 500, 20, 2},  {80, 500, 20, 2},
    {81, 500, 20, 2},   {82, 500, 20, 1},
    {10, 500, 111, 2},  {20, 500, 111, 2},  {21, 500, 111, 2},  {22, 500, 111, 2}, {23, 500, 111, 2},
    {24, 500, 111, 2},  {49, 500, 111, 2},  {50, 500, 111, 2},  {51, 500, 111, 2}, {52, 500, 111, 2},
    {53, 500, 111, 2},
    {2, 0, 0, 2},       {3, 0, 0, 2},       {11, 0, 0, 2},      {25, 0, 0, 2},     {32, 0, 0, 2},
    {35, 0, 0, 2},      {37, 0, 0, 2},      {38, 0, 0, 2},      {47, 0, 0, 2},     {54, 0, 0, 2},
    {41, 0, 500, 2},    {26, 218, 500, 2},  {27, 250, 500, 2},  {31, 250, 500, 2}, {28, 230, 500, 2},
    {29, 208, 500, 2},  {30, 248, 500, 2},  {33, 188, 500, 2},  {34, 113, 225, 2}, {39, 137, 255, 2},
    {40, 172, 500, 2},  {42, 120, 240, 2},  {44, 246, 500, 2},  {45, 240, 500, 2}, {46, 154, 500, 2},
}};
inline constexpr int RIGHE_FLUIDI_PED = 80;

} // namespace tabelle
