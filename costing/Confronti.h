#pragma once
#include <algorithm>
#include <cmath>
#include <initializer_list>

// Comparisons the construction and cost rules share.

// Two dimensions of the rules' tables taken as equal (mm, or their own unit).
inline bool Circa(double a, double b) { return std::fabs(a - b) < 0.01; }
// The same for the cost tables' finer steps.
inline bool CircaFine(double a, double b) { return std::fabs(a - b) < 0.001; }

inline bool Tra(int valore, std::initializer_list<int> valori)
{
    return std::find(valori.begin(), valori.end(), valore) != valori.end();
}

// More headers or connections on one side than this: no size can carry the coil.
constexpr int MAX_NUMERO_COLLETTORI = 20;
