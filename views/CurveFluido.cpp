#include "CurveFluido.h"

#include <cmath>

namespace {

constexpr double MILLI = 1000.0;
constexpr float MODO_BOLLA = 1.0f;
constexpr float MODO_RUGIADA = 2.0f;

template <typename Valore>
Curva Campiona(double tMin, double tMax, int punti, Valore valore)
{
    Curva curva;
    if (!(tMax > tMin) || punti < 2)
        return curva;
    curva.reserve(static_cast<std::size_t>(punti));
    for (int i = 0; i < punti; ++i) {
        const double t = i + 1 == punti ? tMax : tMin + (tMax - tMin) * i / (punti - 1);
        if (const std::optional<double> v = valore(t))
            curva.push_back({t, *v});
    }
    return curva;
}

std::optional<double> Valido(double v)
{
    if (v == refrigeranti::CFreon::kFallito || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace

std::optional<double> ValoreLiquido(const CLiquido& liquido, ProprietaGrafico proprieta, double t)
{
    switch (proprieta) {
    case PG_DENSITA: return liquido.Densita(t);
    case PG_VISCOSITA: return liquido.Viscosita(t) * MILLI;
    case PG_CALORE_SPECIFICO: return liquido.CaloreSpecifico(t);
    case PG_CONDUCIBILITA: return liquido.Conducivita(t);
    default: return std::nullopt;
    }
}

std::optional<double> ValoreRefrigerante(CFreon& freon, ProprietaGrafico proprieta, FaseGrafico fase, double t)
{
    const bool liquido = fase == FG_LIQUIDO;
    if (proprieta == PG_PRESSIONE_SATURAZIONE) {
        const double p = freon.psat(t, liquido ? MODO_BOLLA : MODO_RUGIADA);
        return freon.Errore() == 0.0 ? Valido(p) : std::nullopt;
    }
    const double p = freon.psat(t, MODO_RUGIADA);
    if (freon.Errore() != 0.0 || !Valido(p))
        return std::nullopt;
    switch (proprieta) {
    case PG_DENSITA: {
        const std::optional<double> v = Valido(liquido ? freon.vprimp(p) : freon.vbisp(p));
        return v && *v > 0.0 ? std::optional(1.0 / *v) : std::nullopt;
    }
    case PG_VISCOSITA: {
        const std::optional<double> v = Valido(liquido ? freon.vilp(p) : freon.vivp(p));
        return v ? std::optional(*v * MILLI) : std::nullopt;
    }
    case PG_CALORE_SPECIFICO: {
        const std::optional<double> v = Valido(liquido ? freon.cplp(p) : freon.cpbisp(p));
        return v ? std::optional(*v * MILLI) : std::nullopt;
    }
    case PG_CONDUCIBILITA: return Valido(liquido ? freon.condlp(p) : freon.condvp(p));
    case PG_CALORE_LATENTE: {
        const std::optional<double> v = Valido(freon.rcondp(p));
        return v ? std::optional(*v / MILLI) : std::nullopt;
    }
    default: return std::nullopt;
    }
}

Curva CurvaLiquido(const CLiquido& liquido, ProprietaGrafico proprieta, double tMin, double tMax, int punti)
{
    return Campiona(tMin, tMax, punti, [&](double t) { return ValoreLiquido(liquido, proprieta, t); });
}

Curva CurvaRefrigerante(CFreon& freon, ProprietaGrafico proprieta, FaseGrafico fase, double tMin, double tMax,
                        int punti)
{
    return Campiona(tMin, tMax, punti, [&](double t) { return ValoreRefrigerante(freon, proprieta, fase, t); });
}
