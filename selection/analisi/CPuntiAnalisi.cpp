#include "CPuntiAnalisi.h"

#include <cmath>

namespace {

// Share of a step within which a value counts as the end of its range.
constexpr double TOLLERANZA_PASSI = 1e-6;

// Odometer order: the first moves fastest.
constexpr std::array<CPuntiAnalisi::Asse, 4> ORDINE = {CPuntiAnalisi::PORTATA_ARIA, CPuntiAnalisi::LATO_LIQUIDO,
                                                       CPuntiAnalisi::T_ARIA, CPuntiAnalisi::FLUIDO};

} // namespace

double CPuntiAnalisi::Intervallo::PassoEffettivo() const
{
    if (!Variabile())
        return 0.0;
    const double ampiezza = passo != 0.0 ? std::fabs(passo) : std::fabs(a - da) / 10.0;
    return a > da ? ampiezza : -ampiezza;
}

int CPuntiAnalisi::Intervallo::NumeroValori() const
{
    const double p = PassoEffettivo();
    if (p == 0.0)
        return 1;
    const double passi = std::floor((a - da) / p + TOLLERANZA_PASSI);
    return passi >= 1e9 ? 1000000000 : static_cast<int>(passi) + 1;
}

double CPuntiAnalisi::Intervallo::Valore(int indice) const
{
    const double p = PassoEffettivo();
    if (p == 0.0 || indice <= 0)
        return da;
    const double v = da + indice * p;
    return std::fabs(v - a) <= TOLLERANZA_PASSI * std::fabs(p) ? a : v;
}

CPuntiAnalisi::CPuntiAnalisi(const std::array<Intervallo, 4>& intervalli, bool latoLiquido)
    : m_intervalli(intervalli), m_bLatoLiquido(latoLiquido)
{
}

int CPuntiAnalisi::NumeroValori(Asse asse) const
{
    if (asse == LATO_LIQUIDO && !m_bLatoLiquido)
        return 1;
    return m_intervalli[asse].NumeroValori();
}

long long CPuntiAnalisi::Totale() const
{
    long long totale = 1;
    for (Asse asse : ORDINE) {
        totale *= NumeroValori(asse);
        if (totale > 2147483647LL)
            return 2147483647LL;
    }
    return totale;
}

CPuntiAnalisi::Punto CPuntiAnalisi::PuntoNumero(int numero) const
{
    Punto p;
    p.numero = numero;
    long long resto = numero - 1;
    for (Asse asse : ORDINE) {
        const int n = NumeroValori(asse);
        p.indice[asse] = static_cast<int>(resto % n);
        resto /= n;
    }
    for (Asse asse : ORDINE)
        p.valore[asse] = asse == LATO_LIQUIDO && !m_bLatoLiquido ? m_intervalli[asse].da
                                                                : m_intervalli[asse].Valore(p.indice[asse]);
    return p;
}
