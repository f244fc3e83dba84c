#include "SerieLiquido.h"

#include "Fluidi.h"
#include "Numeri.h"

#include <cmath>

namespace {

constexpr double J_PER_KCAL = 4185.0;

struct Aria {
    double densita = 0.0; // kg/m3
    double calore = 0.0;  // kcal/kg K
};

std::optional<Aria> ProprietaAria(const dim& d, double t)
{
    std::vector<misc> miscela = d.miscela;
    const auto gas = CreaGas(d.gas.id > 0 ? d.gas.id : 1, &miscela, &d.gas);
    if (!gas)
        return std::nullopt;
    const double pressione = d.pressioneGas > 0.0 ? d.pressioneGas : 1.013;
    return Aria{gas->Densita(t, 0.0, pressione), gas->CaloreSpecifico(t, 0.0, pressione) / J_PER_KCAL};
}

bool Finito(double v)
{
    return std::isfinite(v);
}

struct ProprietaDelLiquido {
    double densita = 0.0; // kg/m3
    double calore = 0.0;  // kcal/kg K
};

std::optional<ProprietaDelLiquido> ProprietaLiquido(const dim& d, double t)
{
    ProprietaDelLiquido l;
    if (d.liquido.id == 3 || d.liquido.id == 32) {
        l = {d.liquido.densita(), d.liquido.caloreSpecifico() / J_PER_KCAL};
    } else {
        const auto liquido = CreaLiquido(d.liquido.id, d.tipoGlicole, d.glicole);
        if (!liquido)
            return std::nullopt;
        l = {liquido->Densita(t), liquido->CaloreSpecifico(t) / J_PER_KCAL};
    }
    if (!(l.densita > 0.0) || !(l.calore > 0.0))
        return std::nullopt;
    return l;
}

} // namespace

std::optional<double> PortataSerieStimata(const DatiSerieLiquido& s, const dim& d)
{
    const auto aria = ProprietaAria(d, s.tIngressoAria);
    const auto liquido = ProprietaLiquido(d, s.tIngressoLiquido);
    const double v = ConvertiPortataAria(s.portataAria, d, s.tIngressoAria, 0.0, nullptr, false, &d.gas);
    if (!aria || !liquido || !(v > 0.0) || !Finito(v))
        return std::nullopt;
    const double capacitaAria = aria->calore * aria->densita * v; // kcal/h K
    double q = 0.0;
    switch (d.tipoDato) {
    case 0: q = std::abs(s.datoAria); break;
    case 1: q = std::abs(s.datoAria) * 860.0; break;
    case 2: q = capacitaAria * std::abs(s.datoAria - s.tIngressoAria); break;
    default:
        // Rows given: the air taken half-way to the liquid's mean temperature.
        q = capacitaAria * std::abs((s.tIngressoLiquido + s.datoLiquido) / 2.0 - s.tIngressoAria) / 2.0;
        break;
    }
    const double salto = std::abs(s.tIngressoLiquido - s.datoLiquido);
    const double f = q / (salto * liquido->densita / 1000.0 * liquido->calore);
    if (!(f > 0.0) || !Finito(f))
        return std::nullopt;
    return f;
}

std::optional<std::vector<StimaBatteria>> StimaSerieLiquido(const DatiSerieLiquido& s, const dim& d)
{
    const int n = s.batterie;
    if (n < 1)
        return std::nullopt;
    const double ta = s.tIngressoAria;
    const double tl = s.tIngressoLiquido;
    std::vector<StimaBatteria> stime(static_cast<std::size_t>(n));

    if (d.tipoDato == 3) {
        // Rows given: only the liquid temperatures, stepping from the
        // liquid's inlet towards the air by a fifth of their difference per coil.
        stime.back().tLiquido = tl;
        if (d.unitaPortataLiquido != 0) {
            const double passo = std::abs(tl - ta) / 5.0;
            double t = tl;
            for (int i = n - 2; i >= 0; --i) {
                t += tl > ta ? -passo : passo;
                stime[static_cast<std::size_t>(i)].tLiquido = t;
            }
        } else {
            for (int i = 1; i < n - 1; ++i) {
                stime[static_cast<std::size_t>(i)].tLiquido = 0.0;
                stime[static_cast<std::size_t>(i)].latoLiquido = 0.0;
            }
            if (n > 1) {
                stime.back().latoLiquido = 0.0;
                stime.front().tLiquido = 0.0;
            }
            stime.front().latoLiquido = s.datoLiquido;
        }
        return stime;
    }

    const auto aria = ProprietaAria(d, ta);
    if (!aria)
        return std::nullopt;
    double rho = aria->densita;
    double ca = aria->calore;
    const double v = ConvertiPortataAria(s.portataAria, d, ta, 0.0, nullptr, false, &d.gas);
    if (!(v > 0.0) || !Finito(v))
        return std::nullopt;

    // The total duty as a magnitude, and whether the air is heated (+1) or cooled (-1).
    double q = 0.0;
    double verso = tl > ta ? 1.0 : -1.0;
    switch (d.tipoDato) {
    case 2: {
        const auto media = ProprietaAria(d, (s.datoAria + ta) / 2.0);
        if (!media)
            return std::nullopt;
        rho = media->densita;
        ca = media->calore;
        q = ca * rho * v * std::abs(s.datoAria - ta);
        verso = s.datoAria > ta ? 1.0 : -1.0;
        break;
    }
    case 1: q = std::abs(s.datoAria) * 860.0; break;
    default: q = std::abs(s.datoAria); break;
    }
    if (!(q > 0.0))
        return std::nullopt;

    // The liquid.
    const auto liquido = ProprietaLiquido(d, tl);
    if (!liquido)
        return std::nullopt;
    const double rhoL = liquido->densita;
    const double cl = liquido->calore;
    double f = 0.0;  // l/h
    double tu = 0.0; // liquid leaving the series, °C
    if (d.unitaPortataLiquido == 0) {
        tu = s.datoLiquido;
        // The liquid gives (or takes) the duty: it cools when it heats the air.
        if ((tl - tu) * verso <= 0.0)
            return std::nullopt;
        f = q / (std::abs(tl - tu) * rhoL / 1000.0 * cl);
    } else {
        static constexpr double FATTORI[] = {0.0, 3.6e6, 1000.0, 3600.0, 1.0};
        if (d.unitaPortataLiquido > 4)
            return std::nullopt;
        const double k = d.unitaPortataLiquido <= 2 ? FATTORI[d.unitaPortataLiquido] / rhoL
                                                    : FATTORI[d.unitaPortataLiquido];
        f = s.datoLiquido * k;
        if (!(f > 0.0))
            return std::nullopt;
        tu = tl - verso * q / (rhoL / 1000.0 * f * cl);
    }
    if (!Finito(f) || !Finito(tu))
        return std::nullopt;

    const double quota = q / n;
    const double capacitaLiquido = rhoL / 1000.0 * cl * f; // kcal/h K
    double tAria = ta;
    double tLiquido = tu;
    for (StimaBatteria& b : stime) {
        b.tAria = tAria;
        const double tUscita = tAria + verso * quota / (ca * rho * v);
        switch (d.tipoDato) {
        case 0: b.dovere = RoundTo(quota, 2); break;
        case 1: b.dovere = RoundTo(quota / 860.0, 2); break;
        default: b.dovere = tUscita; break;
        }
        tAria = tUscita;
        const double tEntrata = tLiquido + verso * quota / capacitaLiquido;
        b.tLiquido = tEntrata;
        b.latoLiquido = d.unitaPortataLiquido == 0 ? tLiquido : s.datoLiquido;
        tLiquido = tEntrata;
        b.portataAria = s.portataAria;
    }
    return stime;
}
