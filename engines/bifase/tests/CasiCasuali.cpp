#include "CasiCasuali.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <vector>

#include "CBattCond.h"
#include "CBattEvap.h"
#include "CBatteria.h"
#include "Fluidi.h"

namespace casuali {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

class Dadi {
public:
    explicit Dadi(std::uint64_t seme) : m_g(seme) {}
    double Reale(double a, double b) { return std::uniform_real_distribution<double>(a, b)(m_g); }
    int Intero(int a, int b) { return std::uniform_int_distribution<int>(a, b)(m_g); }
    bool Moneta(double p) { return Reale(0.0, 1.0) < p; }
    template <class T>
    T Uno(std::initializer_list<T> v) { return v.begin()[Intero(0, static_cast<int>(v.size()) - 1)]; }

private:
    std::mt19937_64 m_g;
};

// The engine's set-up members of a case.
struct Impostazioni {
    int passaggi = 1;
    bool saltaControlli = false;
    int maxRanghi = 12;
    double fattoreConvergenza = 1.0;
    double tollPotenza = 5.0, tollTemperatura = 0.35, tollDpLiquido = 5.0;
    int correlazione = 2;
    bool dpTempMedia = true;
    double dpMax = 0.6, caricoMax = 20000.0;
    int refrigerante = 4;
    std::vector<dd> distributori;
};

struct Caso {
    Motore motore = Motore::MONOFASE;
    geom g;
    dim d;
    ImpostazioniCalcolo imp;
    Impostazioni m;
    std::ostringstream descrizione;
};

// ---- Plausible cases --------------------------------------------------------

geom Geometria(Dadi& r, bool refrigerante, bool largo)
{
    geom g;
    const double de = refrigerante ? r.Uno({7.0, 9.52, 12.0, 12.7, 15.88}) : r.Uno({7.0, 9.52, 12.0, 12.7, 15.88, 16.0, 19.05, 25.4});
    g.tubo.diametroEsterno = de;
    g.tubo.spessore = r.Reale(0.25, std::min(1.5, 0.1 * de));
    g.tubo.diametroInterno = de - 2.0 * g.tubo.spessore;
    g.tubo.tipoMateriale = r.Uno({1, 1, 1, 3, 6, 10, 17});
    g.aletta.tipoMateriale = r.Uno({2, 2, 2, 1, 6, 3});
    const int tipo = r.Uno({0, 0, 0, 0, 1, 1, 2, 3});
    g.passoTubi = de * (tipo == 2 ? r.Reale(2.4, 3.4) : r.Reale(1.9, 3.3));
    g.larghezza = g.passoTubi * r.Reale(0.75, 1.0);
    g.disp2 = r.Moneta(0.8);
    g.idCoeff = 1;
    switch (tipo) {
    case 0:
    case 1:
        g.aletta.spessore = r.Reale(0.1, 0.25);
        g.passoAletta = r.Reale(1.4, 5.0);
        if (tipo == 1) {
            g.aletta.valore4 = 1;
            g.aletta.valore2 = r.Reale(1.0, 2.2);
        }
        g.idCoeff = r.Uno({1, 1, 0, -3});
        break;
    case 2:
        g.spiroidale = true;
        g.aletta.spessore = r.Reale(0.3, 1.0);
        g.passoAletta = r.Reale(2.5, 8.0);
        g.idCoeff = r.Uno({1, 0, -3});
        break;
    default:
        g.tuboLiscio = true;
        g.passoAletta = 0.0;
        g.idCoeff = 0;
        break;
    }
    g.passoAletta = std::round(g.passoAletta * 10.0) / 10.0;
    g.tubi = r.Intero(2, largo ? 80 : 40);
    g.ranghi = r.Intero(1, largo ? 10 : 8);
    g.lunghezza = r.Intero(250, largo ? 4000 : 3500);
    g.altezza = g.tubi * g.passoTubi;
    if (g.idCoeff == 1) {
        const double scala = r.Reale(0.6, 1.4);
        for (int k = 0; k < 6; ++k) {
            coeff c = RigaCoeffDefault(k + 1, g.passoAletta);
            c.aSecco *= scala;
            c.aUmido *= scala;
            g.coeffAttivi[k] = c;
            g.coefficienti.push_back(c);
        }
    }
    const int tubiTotali = g.tubi * g.ranghi;
    g.circuiti = r.Moneta(0.3) ? 0 : std::max(1, tubiTotali / r.Intero(1, 12));
    g.configurazioneCircuiti = r.Intero(1, 3);
    return g;
}

// Air flow (standard m3/h) of a face velocity.
double PortataAria(const geom& g, double velocita)
{
    return velocita * g.tubi * g.passoTubi * 1e-3 * g.lunghezza * 1e-3 * 3600.0;
}

void Comune(Dadi& r, Caso& c, bool largo)
{
    dim& d = c.d;
    d.gas.id = 1;
    d.pressioneGas = r.Moneta(0.8) ? 1.013 : r.Reale(0.8, 3.0);
    d.portataAria = PortataAria(c.g, largo && r.Moneta(0.5) ? r.Reale(6.0, 20.0) : r.Reale(0.5, 6.0));
    d.tipoCorrenti = r.Uno({1, 1, 1, 2, 3});
    d.latoAttacchi = r.Uno({1, 1, 2});
    d.tipoDato = r.Uno({3, 3, 0, 1, 4, 2});
    d.tipoDatoLiquido = c.g.circuiti > 0 ? r.Uno({1, 1, 0}) : 0;
    d.sicurezzaPotenza = r.Moneta(0.7) ? 0 : r.Intero(1, 20);
    d.sicurezzaSuperficie = r.Moneta(0.7) ? 0 : r.Intero(1, 20);
    if (r.Moneta(0.15) && !c.g.tuboLiscio && c.g.idCoeff == 1) {
        // Automatic fin pitch over pitches that all have coefficient rows.
        d.passoAutomatico = true;
        c.g.coefficienti.clear();
        for (double p : {c.g.passoAletta, c.g.passoAletta + 0.5, c.g.passoAletta + 1.0}) {
            d.passiAletta.push_back(p);
            for (int k = 0; k < 6; ++k) c.g.coefficienti.push_back(RigaCoeffDefault(k + 1, p));
        }
    }
    c.m.maxRanghi = r.Uno({12, 12, 8, 16});
    c.m.tollPotenza = r.Uno({5.0, 5.0, 2.0, 10.0});
    c.m.fattoreConvergenza = r.Uno({1.0, 1.0, 2.0, 5.0});
}

// A capacity (kcal/h) that some coil of these rows could give: a share of what
// the air would exchange reaching the tube-side temperature.
double Potenza(Dadi& r, const Caso& c, double tTubi)
{
    const double mAria = c.d.portataAria * 1.2 / 3600.0;
    return mAria * 1010.0 * std::fabs(c.d.tAriaIngresso - tTubi) * r.Reale(0.05, 0.9) * 0.86;
}

void Monofase(Dadi& r, Caso& c, bool largo)
{
    c.g = Geometria(r, false, largo);
    Comune(r, c, largo);
    dim& d = c.d;
    const int servizio = r.Uno({0, 0, 1, 1, 2});
    const int liquido = r.Uno({0, 0, 0, 1, 2, 3});
    switch (liquido) {
    case 0: d.liquido.id = 1; break;
    case 1:
        d.liquido.id = 1;
        d.tipoGlicole = r.Intero(1, 2);
        d.glicole = r.Reale(10.0, 50.0);
        break;
    case 2: d.liquido.id = r.Uno({2, 10, 11, 20, 24, 28, 31, 33, 40, 45, 50, 55, 60, 66}); break;
    default:
        d.liquido.id = 3;
        d.liquido.coefficienti = {r.Reale(1500.0, 4200.0), r.Reale(700.0, 1200.0), r.Reale(2e-4, 5e-2), r.Reale(0.1, 0.6)};
        d.liquido.tMin = -50.0;
        d.liquido.tMax = 300.0;
        break;
    }
    d.liquido.velMin = r.Moneta(0.5) ? 0.2 : 0.0;
    d.liquido.velMax = r.Moneta(0.5) ? 3.0 : 0.0;
    if (servizio == 0) { // cooling, often wet
        d.tAriaIngresso = r.Reale(15.0, 45.0);
        d.umiditaIngresso = r.Reale(20.0, 95.0);
        d.tLiquidoIngresso = liquido == 1 ? r.Reale(-15.0, 10.0) : r.Reale(2.0, 15.0);
    } else if (servizio == 1) { // heating
        d.tAriaIngresso = r.Reale(-25.0, 30.0);
        d.umiditaIngresso = r.Reale(10.0, 90.0);
        d.tLiquidoIngresso = liquido == 2 ? r.Reale(60.0, 250.0) : r.Reale(35.0, 95.0);
    } else { // hot gas cooled, up to saturated steam-laden air
        d.tAriaIngresso = r.Reale(50.0, 180.0);
        d.umiditaIngresso = d.tAriaIngresso < 100.0 ? r.Reale(5.0, 100.0) : r.Reale(0.0, 30.0);
        if (r.Moneta(0.7)) {
            // A dew point up to 70 °C (Magnus' saturation pressure, near enough here).
            auto pSat = [](double t) { return std::exp(17.62 * t / (243.12 + t)); };
            d.umiditaIngresso = std::min(100.0, 100.0 * pSat(r.Reale(10.0, 70.0)) / pSat(d.tAriaIngresso));
        }
        d.tLiquidoIngresso = r.Reale(10.0, 45.0);
        if (largo && r.Moneta(0.3)) {
            // Saturated air up to 70 °C, or hot air on pressurised water up to 130 °C.
            if (r.Moneta(0.5)) {
                d.tAriaIngresso = r.Reale(50.0, 70.0);
                d.umiditaIngresso = r.Reale(95.0, 100.0);
            } else if (d.tAriaIngresso > 80.0) {
                d.tLiquidoIngresso = r.Reale(60.0, std::min(130.0, d.tAriaIngresso - 10.0));
            }
        }
    }
    if (r.Moneta(0.1)) d.gas.id = r.Uno({2, 4, 6, 7, 8});
    const double tA = d.tAriaIngresso, tL = d.tLiquidoIngresso;
    d.potenza = Potenza(r, c, tL);
    d.tAriaUscita = tA + (tL - tA) * r.Reale(0.1, 0.9);
    if (r.Moneta(0.7)) {
        d.unitaPortataLiquido = 4;
        const double mAria = d.portataAria * 1.2 / 3600.0;
        // Capacity ratios from a trickle (the liquid settles at the air's
        // temperature within a few tubes) to five times the air's.
        d.portataLiquido = mAria * 1010.0 * std::exp(r.Reale(std::log(0.003), std::log(5.0))) / 4000.0 / 1000.0 * 3.6e6;
        d.temperaturaData = r.Moneta(0.2) ? 1 : 0;
        if (d.temperaturaData == 1) d.tLiquidoUscita = tL + (tA - tL) * r.Reale(0.05, 0.6);
    } else {
        d.unitaPortataLiquido = 0;
        d.tLiquidoUscita = tL + (tA - tL) * r.Reale(0.1, 0.8);
    }
    d.potenzaLiquido = r.Reale(5.0, 100.0);
    c.m.passaggi = r.Uno({1, 1, 1, 2, 3});
    c.m.saltaControlli = r.Moneta(0.2);
    c.m.correlazione = r.Intero(1, 4);
    c.m.dpTempMedia = r.Moneta(0.7);
    c.m.tollDpLiquido = r.Uno({5.0, 5.0, 20.0});
    c.imp.foulingTubi = r.Moneta(0.8) ? 0.0 : r.Reale(1e-5, 2e-4);
    if (d.tipoDatoLiquido == 1 && c.m.passaggi > 1) c.g.circuiti = std::max(1, c.g.circuiti / c.m.passaggi) * c.m.passaggi;
}

int Refrigerante(Dadi& r, bool condensatore)
{
    if (condensatore && r.Moneta(0.1)) return 9;
    return r.Uno({4, 4, 4, 5, 12, 13, 14, 15, 16, 16, 36, 72, 78, 79, 80, 81, 82, 83});
}

void Condensatore(Dadi& r, Caso& c, bool largo)
{
    c.g = Geometria(r, true, largo);
    Comune(r, c, largo);
    dim& d = c.d;
    c.m.refrigerante = Refrigerante(r, true);
    auto freon = CreaRefrigerante(c.m.refrigerante);
    const bool vapore = c.m.refrigerante == 9;
    const double tc = vapore ? r.Reale(100.0, 170.0) : r.Reale(25.0, 60.0);
    d.liquido.id = c.m.refrigerante;
    d.tCondensazione = tc;
    d.pCondensazione = r.Moneta(0.5) && freon ? freon->psat(tc, 2.0f) : 0.0;
    d.tLiquidoIngresso = tc + (r.Moneta(0.2) ? 0.0 : r.Reale(0.0, 40.0));
    d.tAriaIngresso = vapore ? r.Reale(-20.0, 40.0) : r.Reale(0.0, tc - 5.0);
    d.umiditaIngresso = r.Reale(10.0, 80.0);
    d.sottoraffreddamento = r.Reale(0.0, 8.0);
    d.potenza = Potenza(r, c, tc);
    d.tAriaUscita = d.tAriaIngresso + (tc - d.tAriaIngresso) * r.Reale(0.1, 0.8);
    if (d.tipoDato == 1 && r.Moneta(0.3)) d.tipoDato = 5;
    if (r.Moneta(0.3) || d.tipoDato == 5) d.portataLiquido = d.potenza / 0.86 / r.Reale(100e3, 250e3) * (vapore ? 0.1 : 1.0);
    c.m.dpMax = r.Uno({0.6, 0.6, 0.3, 1.0});
}

void Evaporatore(Dadi& r, Caso& c, bool largo)
{
    c.g = Geometria(r, true, largo);
    Comune(r, c, largo);
    dim& d = c.d;
    c.m.refrigerante = Refrigerante(r, false);
    auto freon = CreaRefrigerante(c.m.refrigerante);
    const double te = r.Reale(-35.0, 12.0);
    d.liquido.id = c.m.refrigerante;
    d.tEvaporazione = te;
    d.pEvaporazione = freon ? freon->psat(te, 2.0f) : 0.0;
    d.tCondensazione = r.Reale(30.0, 50.0);
    d.sottoraffreddamento = r.Reale(0.0, 5.0);
    d.pCondensazione = freon ? freon->psat(d.tCondensazione, 2.0f) : 0.0;
    d.tLiquidoIngresso = te;
    if (freon) {
        const double hL = freon->hprimt(d.tCondensazione - d.sottoraffreddamento), h0 = freon->hprimt(te), hV = freon->hbist(te);
        d.titoloIngresso = (hL - h0) / (hV - h0);
    }
    d.tAriaIngresso = te + r.Reale(4.0, 30.0);
    d.umiditaIngresso = r.Reale(20.0, 95.0);
    d.surriscaldamento = r.Reale(0.0, 10.0);
    d.bTempIngresso = r.Moneta(0.75);
    d.statoRefrigerante808 = r.Reale(0.2, 0.9);
    d.valoreEvaporatore832 = r.Moneta(0.7) ? 0.0 : te - r.Reale(0.0, 5.0);
    d.potenza = Potenza(r, c, te);
    d.tAriaUscita = d.tAriaIngresso - (d.tAriaIngresso - te) * r.Reale(0.1, 0.7);
    if (r.Moneta(0.25)) d.portataLiquido = d.potenza / 0.86 / r.Reale(120e3, 250e3);
    c.m.dpMax = r.Uno({0.4, 0.4, 0.2, 0.6});
    c.m.caricoMax = r.Uno({20000.0, 20000.0, 60000.0});
    for (int fori = 1; fori <= 44; ++fori) c.m.distributori.push_back({fori, 16.0 + fori, 18.0 + fori, 22.0 + fori, 1});
}

// ---- Hostile values ---------------------------------------------------------

double RealeOstile(Dadi& r)
{
    return r.Uno({0.0, -1.0, -1e3, kNaN, kInf, -kInf, 1e12, -1e12, 1e-12, 1e300});
}

int InteroOstile(Dadi& r)
{
    return r.Uno({0, -1, INT_MAX, INT_MIN, 1000000, 99, 7});
}

using Guasto = std::function<void(Caso&, Dadi&)>;

#define REALE(campo) {#campo, [](Caso& c, Dadi& r) { c.campo = RealeOstile(r); }}
#define INTERO(campo) {#campo, [](Caso& c, Dadi& r) { c.campo = InteroOstile(r); }}

struct VoceGuasto {
    const char* nome;
    Guasto applica;
};

const std::vector<VoceGuasto>& Guasti()
{
    static const std::vector<VoceGuasto> v{
        INTERO(g.tubi), INTERO(g.ranghi), INTERO(g.circuiti), INTERO(g.lunghezza), REALE(g.passoAletta), REALE(g.passoTubi),
        REALE(g.larghezza), REALE(g.tubo.diametroEsterno), REALE(g.tubo.spessore), REALE(g.tubo.diametroInterno), REALE(g.tubo.fouling),
        REALE(g.aletta.spessore), REALE(g.aletta.fouling), REALE(g.aletta.valore1), REALE(g.aletta.valore2), INTERO(g.aletta.valore4),
        INTERO(g.tubo.tipoMateriale), INTERO(g.aletta.tipoMateriale), INTERO(g.idCoeff), REALE(g.coeffAttivi[0].aSecco),
        REALE(g.coeffAttivi[0].bSecco), REALE(g.coeffAttivi[3].aUmido), INTERO(g.configurazioneCircuiti), REALE(d.tAriaIngresso),
        REALE(d.umiditaIngresso), REALE(d.tAriaUscita), REALE(d.portataAria), REALE(d.tLiquidoIngresso), REALE(d.tLiquidoUscita),
        REALE(d.portataLiquido), INTERO(d.liquido.id), REALE(d.liquido.coefficienti[0]), REALE(d.liquido.coefficienti[2]),
        REALE(d.liquido.velMin), REALE(d.liquido.velMax), INTERO(d.gas.id), REALE(d.potenza), REALE(d.potenzaLiquido), INTERO(d.tipoDato),
        INTERO(d.tipoDatoLiquido), REALE(d.pressioneGas), INTERO(d.sicurezzaSuperficie), INTERO(d.sicurezzaPotenza), INTERO(d.tipoCorrenti),
        INTERO(d.latoAttacchi), REALE(d.glicole), INTERO(d.tipoGlicole), INTERO(d.unitaPortataLiquido), INTERO(d.temperaturaData),
        REALE(d.titoloIngresso), REALE(d.surriscaldamento), REALE(d.pEvaporazione), REALE(d.pCondensazione), REALE(d.tEvaporazione),
        REALE(d.tCondensazione), REALE(d.statoRefrigerante808), REALE(d.sottoraffreddamento), REALE(d.valoreEvaporatore832),
        INTERO(m.passaggi), INTERO(m.maxRanghi), REALE(m.fattoreConvergenza), REALE(m.tollPotenza), REALE(m.tollTemperatura),
        REALE(m.tollDpLiquido), INTERO(m.correlazione), REALE(m.dpMax), REALE(m.caricoMax), INTERO(m.refrigerante), REALE(imp.foulingTubi),
        REALE(imp.foulingGas), REALE(imp.pressioneGas),
        {"g.coefficienti (pitch)", [](Caso& c, Dadi& r) { for (coeff& k : c.g.coefficienti) k.pal = RealeOstile(r); }},
        {"d.passiAletta", [](Caso& c, Dadi& r) { c.d.passoAutomatico = true; c.d.passiAletta = {RealeOstile(r), c.g.passoAletta}; }},
        {"distributors", [](Caso& c, Dadi& r) { for (dd& k : c.m.distributori) { k.fori = InteroOstile(r); k.diam5 = RealeOstile(r); } }},
        {"swapped air and tube-side temperatures", [](Caso& c, Dadi&) {
             std::swap(c.d.tAriaIngresso, c.d.tLiquidoIngresso);
             std::swap(c.d.tEvaporazione, c.d.tAriaIngresso);
             std::swap(c.d.tCondensazione, c.d.tAriaUscita);
         }},
        {"bare tube with fins", [](Caso& c, Dadi&) { c.g.tuboLiscio = !c.g.tuboLiscio; }},
        {"spiral fins", [](Caso& c, Dadi&) { c.g.spiroidale = !c.g.spiroidale; }},
    };
    return v;
}

#undef REALE
#undef INTERO

Caso Genera(Motore motore, std::uint64_t seme)
{
    Dadi r(seme * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(motore));
    const bool largo = seme >= kPrimoLargo;
    Caso c;
    c.motore = motore;
    switch (motore) {
    case Motore::MONOFASE: Monofase(r, c, largo); break;
    case Motore::CONDENSATORE: Condensatore(r, c, largo); break;
    case Motore::EVAPORATORE: Evaporatore(r, c, largo); break;
    }
    const geom& g = c.g;
    const dim& d = c.d;
    c.descrizione << "seed " << seme << " [" << g.tubi << "x" << g.ranghi << " tubes, " << g.circuiti << " circuits, " << g.lunghezza
                  << " mm, de " << g.tubo.diametroEsterno << ", fin " << g.passoAletta << (g.tuboLiscio ? " bare" : g.spiroidale ? " spiral" : "")
                  << ", coeff " << g.idCoeff << "; kind " << d.tipoDato << "/" << d.tipoDatoLiquido << ", air " << d.tAriaIngresso << " C "
                  << d.umiditaIngresso << " % " << d.portataAria << " m3/h, fluid " << d.liquido.id << " in " << d.tLiquidoIngresso << " out "
                  << d.tLiquidoUscita << " flow " << d.portataLiquido << ", duty " << d.potenza << ", tc " << d.tCondensazione << " te "
                  << d.tEvaporazione << (d.bTempIngresso ? " DX" : " overfeed") << ", currents " << d.tipoCorrenti << " side " << d.latoAttacchi
                  << "]" << (seme % 2 ? " hostile:" : " plausible");
    if (seme % 2) {
        const auto& guasti = Guasti();
        const int n = r.Intero(1, 3);
        for (int i = 0; i < n; ++i) {
            const VoceGuasto& v = guasti[static_cast<std::size_t>(r.Intero(0, static_cast<int>(guasti.size()) - 1))];
            v.applica(c, r);
            c.descrizione << ' ' << v.nome;
        }
    }
    return c;
}

// ---- Cases that once ran long -----------------------------------------------

struct Noto {
    Motore motore;
    int refrigerante;
    double tSaturazione;                 // °C, evaporating or condensing
    bool espansioneDiretta;
    int tipoDato;                        // 0: rows for the capacity; 3: rows given
    int tubi, ranghi, lunghezza, circuiti; // circuits 0: the engine's choice
    double de, spessore, passoTubi, larghezza, passoAletta; // mm
    double portataAria, tAria, umidita, potenza; // standard m3/h, °C, %, kcal/h
    double surriscaldamento;             // K: asked at an evaporator's outlet, or entering a condenser
    double titoloIngresso;               // below 0: from liquid at 38 °C
};

constexpr Noto kNoti[] = {
    // Water evaporating at 0.0085 to 0.014 bar, direct expansion and overfeed.
    {Motore::EVAPORATORE, 9, 4.6, true, 0, 28, 4, 1409, 0, 12.7, 0.4, 31.75, 27.5, 9.5, 2997.0, 21.8, 46.6, 1786.0, 9.7, 0.042},
    {Motore::EVAPORATORE, 9, 11.9, true, 3, 28, 4, 1409, 0, 12.7, 0.4, 31.75, 27.5, 9.5, 2997.0, 21.8, 46.6, 1786.0, 9.7, 0.042},
    {Motore::EVAPORATORE, 9, 8.0, false, 0, 28, 4, 1409, 0, 12.7, 0.4, 31.75, 27.5, 9.5, 2997.0, 21.8, 46.6, 1786.0, 0.0, 0.0},
    {Motore::EVAPORATORE, 9, 4.6, false, 3, 28, 4, 1409, 0, 12.7, 0.4, 31.75, 27.5, 9.5, 2997.0, 21.8, 46.6, 1786.0, 0.0, 0.0},
    // R513A at -37.7 °C for 29 915 kcal/h from one row of 55 tubes.
    {Motore::EVAPORATORE, 80, -37.7, true, 0, 55, 1, 951, 0, 9.52, 0.35, 25.0, 21.65, 2.33, 5454.0, -10.3, 80.0, 29915.0, 5.0, -1.0},
    // R1234ze(E) at -31.2 °C: twelve rows of 56 tubes, 2.25 m, 557 m3/h of air.
    {Motore::EVAPORATORE, 83, -31.2, true, 3, 56, 12, 2251, 0, 12.7, 0.4, 31.75, 27.5, 3.0, 557.0, -18.0, 80.0, 1000.0, 5.0, -1.0},
    // CO2 condensing at 27.5 °C (68.1 bar, 3.6 K below its critical point), one tube per circuit.
    {Motore::CONDENSATORE, 43, 27.5, true, 0, 41, 5, 1746, 205, 15.88, 0.44, 38.1, 33.0, 3.0, 4650.0, 11.8, 50.0, 8500.0, 20.0, 0.0},
};

Caso GeneraNoto(const Noto& n)
{
    Caso c;
    c.motore = n.motore;
    geom& g = c.g;
    g.tubi = n.tubi;
    g.ranghi = n.ranghi;
    g.circuiti = n.circuiti;
    g.lunghezza = n.lunghezza;
    g.tubo.diametroEsterno = n.de;
    g.tubo.spessore = n.spessore;
    g.tubo.diametroInterno = n.de - 2.0 * n.spessore;
    g.tubo.tipoMateriale = 1;
    g.aletta.spessore = 0.12;
    g.aletta.tipoMateriale = 2;
    g.passoTubi = n.passoTubi;
    g.larghezza = n.larghezza;
    g.altezza = n.tubi * n.passoTubi;
    g.passoAletta = n.passoAletta;
    g.disp2 = true;
    g.idCoeff = 1;
    for (int k = 0; k < 6; ++k) {
        g.coeffAttivi[k] = RigaCoeffDefault(k + 1, n.passoAletta);
        g.coefficienti.push_back(g.coeffAttivi[k]);
    }
    g.configurazioneCircuiti = 1;
    dim& d = c.d;
    d.gas.id = 1;
    d.pressioneGas = 1.013;
    d.tipoCorrenti = 1;
    // Connections on one side where every circuit has an even number of tubes.
    d.latoAttacchi = n.circuiti > 0 && (n.tubi * n.ranghi / n.circuiti) % 2 ? 2 : 1;
    d.tipoDato = n.tipoDato;
    d.tipoDatoLiquido = n.circuiti > 0 ? 1 : 0;
    d.portataAria = n.portataAria;
    d.tAriaIngresso = n.tAria;
    d.umiditaIngresso = n.umidita;
    d.potenza = n.potenza;
    d.liquido.id = n.refrigerante;
    c.m.refrigerante = n.refrigerante;
    auto freon = CreaRefrigerante(n.refrigerante);
    if (n.motore == Motore::CONDENSATORE) {
        d.tCondensazione = n.tSaturazione;
        d.pCondensazione = freon->psat(n.tSaturazione, 2.0f);
        d.tLiquidoIngresso = n.tSaturazione + n.surriscaldamento;
        d.sottoraffreddamento = 3.0;
    } else {
        const double te = n.tSaturazione;
        d.tEvaporazione = te;
        d.pEvaporazione = freon->psat(te, 2.0f);
        d.tLiquidoIngresso = te;
        d.tCondensazione = 40.0;
        d.sottoraffreddamento = 2.0;
        d.pCondensazione = freon->psat(d.tCondensazione, 2.0f);
        d.bTempIngresso = n.espansioneDiretta;
        d.surriscaldamento = n.surriscaldamento;
        d.titoloIngresso = n.titoloIngresso;
        if (n.titoloIngresso < 0.0) {
            const double hL = freon->hprimt(38.0), h0 = freon->hprimt(te), hV = freon->hbist(te);
            d.titoloIngresso = (hL - h0) / (hV - h0);
        }
        d.statoRefrigerante808 = 0.5;
        c.m.dpMax = 0.4;
        for (int fori = 1; fori <= 44; ++fori) c.m.distributori.push_back({fori, 16.0 + fori, 18.0 + fori, 22.0 + fori, 1});
    }
    c.descrizione << "known case: fluid " << n.refrigerante << (n.motore == Motore::CONDENSATORE ? " condensing at " : " evaporating at ")
                  << n.tSaturazione << " C" << (n.motore == Motore::EVAPORATORE ? (n.espansioneDiretta ? " DX" : " overfeed") : "") << ", "
                  << n.tubi << "x" << n.ranghi << " tubes, " << n.lunghezza << " mm, " << n.circuiti << " circuits, kind " << n.tipoDato
                  << ", air " << n.portataAria << " m3/h at " << n.tAria << " C";
    return c;
}

// ---- Checks -----------------------------------------------------------------

template <std::size_t N>
const VoceStato* Voce(const std::array<VoceStato, N>& tabella, int stato)
{
    const auto it = std::find_if(tabella.begin(), tabella.end(), [&](const VoceStato& v) { return v.codice == stato; });
    return it == tabella.end() ? nullptr : &*it;
}

class Violazioni {
public:
    void Se(bool guasto, const std::string& testo)
    {
        if (guasto && m_testo.size() < 2000) m_testo += testo + "; ";
    }
    template <class... A>
    void Se(bool guasto, const char* cosa, A... valori)
    {
        if (!guasto) return;
        std::ostringstream s;
        s << cosa;
        ((s << ' ' << valori), ...);
        Se(true, s.str());
    }
    const std::string& Testo() const { return m_testo; }

private:
    std::string m_testo;
};

// v between a and b, within round-off of the span.
bool Fra(double v, double a, double b)
{
    const double tolleranza = 1e-5 * std::fabs(b - a) + 1e-6;
    return v >= std::min(a, b) - tolleranza && v <= std::max(a, b) + tolleranza;
}

void Finiti(const risultato& r, Violazioni& v)
{
    const double valori[] = {r.dpGas, r.dpLiquido, r.dpTemperatura, r.tUscitaGas, r.urUscitaGas, r.tUscitaLiquido, r.potenza, r.margine,
                             r.portataLiquido, r.velGas, r.velLiquido, r.velLiquidoMin, r.dpLiquidoMin, r.passoAlette, r.sottoraffreddamento,
                             r.titoloUscita, r.rapportoST, r.condensa, r.potenzaSensibile, r.potenzaLatente, r.superficieTotale,
                             r.quotaBagnata, r.coefficiente1, r.coefficiente2, r.coefficiente3, r.resistenzaParete, r.superficie1,
                             r.superficie2, r.superficie3, r.dpGasSecco, r.surriscaldamentoUscita, r.velocitaBifase[0],
                             r.velocitaBifase[1], r.velocitaBifase[2], r.velocitaBifase[3]};
    for (std::size_t i = 0; i < std::size(valori); ++i) v.Se(!std::isfinite(valori[i]), "result value not finite, index", i);
    for (const auto& riga : r.tabellaInfo)
        for (double x : riga) v.Se(!std::isfinite(x), "further-information value not finite");
    v.Se(!(r.potenza > 0.0), "valid status without a capacity", r.potenza);
    v.Se(r.ranghi < 1 || r.circuiti < 1, "valid status without rows or circuits", r.ranghi, r.circuiti);
    v.Se(!(r.velGas > 0.0) || r.velGas > 100.0, "face velocity", r.velGas);
    v.Se(r.dpGas < 0.0 || r.dpLiquido < 0.0, "negative pressure drop", r.dpGas, r.dpLiquido);
    v.Se(r.condensa < 0.0, "negative condensate", r.condensa);
}

// Air-side duty, W (positive when the air is heated), from the gas object.
double DutyAria(const Caso& c, const risultato& r)
{
    const dim& d = c.d;
    std::vector<misc> miscela = d.miscela;
    auto gas = CreaGas(d.gas.id > 0 ? d.gas.id : 1, &miscela, &d.gas);
    const double p = d.pressioneGas > 0.0 ? d.pressioneGas : (c.imp.pressioneGas > 0.0 ? c.imp.pressioneGas : 1.013);
    const double mSecca = d.portataAria * gas->Densita(20.0, 0.0, 1.013) / 3600.0;
    const double xIn = d.umiditaIngresso > 0.0 ? gas->ClUmAss(d.tAriaIngresso, d.umiditaIngresso, p) / 1000.0 : 0.0;
    const double xOut = xIn - r.condensa / 3600.0 / mSecca;
    return mSecca * (gas->Entalpia(r.tUscitaGas, 1000.0 * xOut) - gas->Entalpia(d.tAriaIngresso, 1000.0 * xIn));
}

double IntegraleCp(const CLiquido& l, double t1, double t2)
{
    const int n = 400;
    double s = 0.0;
    for (int i = 0; i < n; ++i) {
        const double a = t1 + (t2 - t1) * i / n, b = t1 + (t2 - t1) * (i + 1) / n;
        s += 0.5 * (l.CaloreSpecifico(a) + l.CaloreSpecifico(b)) * (b - a);
    }
    return s;
}

void ControllaMonofase(const Caso& c, const risultato& r, Violazioni& v)
{
    const dim& d = c.d;
    std::unique_ptr<CLiquido> l;
    if (d.liquido.id == 3 || d.liquido.id == 32) {
        l = std::make_unique<CLiquido>();
        l->SetProprieta(d.liquido);
    } else {
        l = CreaLiquido(d.liquido.id, d.tipoGlicole, d.glicole);
    }
    if (!l) {
        v.Se(true, "valid status without a liquid object");
        return;
    }
    const double q = r.potenza / 0.86;
    const double qAria = DutyAria(c, r);
    const double tOut = r.tUscitaLiquido;
    // The liquid inlet: given, or (outlet given with the flow) the one whose
    // sensible heat to the outlet is the duty.
    double tIn = d.tLiquidoIngresso;
    auto massa = [&](double t) { return r.portataLiquido * l->Densita(t) / 3.6e6; };
    if (d.unitaPortataLiquido != 0 && d.temperaturaData == 1) {
        double a = tOut - 2000.0, b = tOut + 2000.0;
        auto f = [&](double t) { return massa(t) * IntegraleCp(*l, t, tOut) + qAria; };
        for (int i = 0; i < 80; ++i) {
            const double m = 0.5 * (a + b);
            ((f(m) > 0.0) == (f(a) > 0.0) ? a : b) = m;
        }
        tIn = 0.5 * (a + b);
    }
    const double tA = d.tAriaIngresso;
    const double qLiquido = massa(tIn) * IntegraleCp(*l, tIn, tOut);
    v.Se(std::fabs(std::fabs(qAria) - q) > 1e-5 * q + 1e-6, "air-side duty", qAria, "against the capacity", q);
    v.Se(std::fabs(qLiquido + qAria) > 2e-4 * q + 1e-6, "liquid-side duty", qLiquido, "against the air side", -qAria);
    v.Se(!Fra(r.tUscitaGas, tA, tIn), "air outlet", r.tUscitaGas, "not between", tA, tIn);
    v.Se(!Fra(tOut, tIn, tA), "liquid outlet", tOut, "not between", tIn, tA);
    v.Se((tIn - tA) * qAria < 0.0, "heat against the temperature difference: liquid", tIn, "air", tA, "air duty", qAria);
}

// Enthalpy of a subcooled liquid at t on the bubble line, J/kg.
double HLiquido(CFreon& f, double t)
{
    return f.hprimt(f.DewPoint(f.psat(t, 1.0f)) - 273.15);
}

// Superheated vapour at t and pressure p (bar), J/kg: the saturated vapour
// plus the integral of cp (Simpson).
double HVapore(CFreon& f, double p, double t)
{
    const double tRugiada = f.tsat(p);
    const double hV = f.hbist(tRugiada);
    if (t <= tRugiada + 0.02) return hV;
    const int n = 100;
    const double t1 = tRugiada + 0.02, h = (t - t1) / n;
    double s = 0.0;
    for (int i = 0; i <= n; ++i) s += (i == 0 || i == n ? 1.0 : (i % 2 ? 4.0 : 2.0)) * f.cpvap(t1 + i * h, p);
    return hV + 1000.0 * s * h / 3.0;
}

// Refrigerant at the outlet pressure p: two-phase at quality x, subcooled or superheated at t.
double HUscita(CFreon& f, double p, double x, double t)
{
    const double tRugiada = f.tsat(p);
    const double hL = f.hprimt(tRugiada), hV = f.hbist(tRugiada);
    if (x > 0.0 && x < 1.0) return hL + x * (hV - hL);
    if (x <= 0.0) return HLiquido(f, t);
    return HVapore(f, p, t);
}

void ControllaRefrigerante(const Caso& c, const risultato& r, Violazioni& v)
{
    const dim& d = c.d;
    auto f = CreaRefrigerante(c.m.refrigerante);
    if (!f) {
        v.Se(true, "valid status without a refrigerant");
        return;
    }
    const double q = r.potenza / 0.86;
    const double qAria = DutyAria(c, r);
    const double m = r.portataLiquido / 3600.0;
    const double tA = d.tAriaIngresso;
    v.Se(std::fabs(std::fabs(qAria) - q) > 1e-5 * q + 1e-6, "air-side duty", qAria, "against the capacity", q);
    if (c.motore == Motore::CONDENSATORE) {
        const double pc = d.pCondensazione > 0.0 ? d.pCondensazione : f->psat(d.tCondensazione, 2.0f);
        const double tc = f->tsat(pc);
        const double tIn = tc + std::max(0.0, d.tLiquidoIngresso - tc);
        const double pOut = pc - r.dpLiquido / 100.0;
        const double tBolla = f->BubblePoint(pOut) - 273.15;
        v.Se(!(qAria > 0.0), "a condenser that cools the air", qAria);
        v.Se(!Fra(r.tUscitaGas, tA, tIn), "air outlet", r.tUscitaGas, "not between", tA, tIn);
        v.Se(!Fra(r.tUscitaLiquido, std::min(tA, tBolla), tIn), "refrigerant outlet", r.tUscitaLiquido, "not between", std::min(tA, tBolla), tIn);
        const double qRef = m * (HVapore(*f, pc, tIn) - HUscita(*f, pOut, r.titoloUscita, r.tUscitaLiquido));
        v.Se(std::fabs(qRef - q) > 0.02 * q + 1.0, "refrigerant-side duty", qRef, "against the capacity", q);
        return;
    }
    const double pe = d.pEvaporazione > 0.0 ? d.pEvaporazione : f->psat(d.tEvaporazione, 2.0f);
    const double te = f->tsat(pe);
    const double pIn = pe + r.dpLiquido / 100.0;
    const double tBolla = f->BubblePoint(pe) - 273.15;
    v.Se(!(qAria < 0.0), "an evaporator that warms the air", qAria);
    v.Se(!Fra(r.tUscitaGas, tA, tBolla), "air outlet", r.tUscitaGas, "not between", tA, tBolla);
    v.Se(!Fra(r.tUscitaLiquido, tBolla, tA), "refrigerant outlet", r.tUscitaLiquido, "not between", tBolla, tA);
    double hIn;
    if (d.bTempIngresso) {
        hIn = f->hprimt(te) + d.titoloIngresso * (f->hbist(te) - f->hprimt(te));
        const double bollaIn = f->BubblePoint(pIn) - 273.15, rugiadaIn = f->DewPoint(pIn) - 273.15;
        const double tIngresso = bollaIn + d.titoloIngresso * (rugiadaIn - bollaIn);
        v.Se(!(tIngresso < tA), "refrigerant entering at", tIngresso, "not colder than the air", tA);
    } else {
        hIn = d.valoreEvaporatore832 != 0.0 ? HLiquido(*f, d.valoreEvaporatore832) : f->hprimt(te);
        v.Se(!(f->BubblePoint(pIn) - 273.15 < tA), "refrigerant entering not colder than the air", tA);
    }
    const double qRef = m * (HUscita(*f, pe, r.titoloUscita, r.tUscitaLiquido) - hIn);
    v.Se(std::fabs(qRef - q) > 0.02 * q + 1.0, "refrigerant-side duty", qRef, "against the capacity", q);
}

int Calcola(Caso& c, risultato& r, CBattEvap* evaporatore = nullptr)
{
    const Impostazioni& m = c.m;
    auto comuni = [&](CGenBatt& b) {
        b.SetInit(&c.d, &c.g);
        b.m_pRisultato = &r;
        b.m_pImpostazioni = &c.imp;
        b.Calcolo();
        return r.errore;
    };
    if (c.motore == Motore::MONOFASE) {
        CBatteria b;
        b.m_piuPassaggi = m.passaggi > 1;
        b.m_passaggi = m.passaggi;
        b.m_saltaControlli = m.saltaControlli;
        b.m_maxRanghi = m.maxRanghi;
        b.m_fattoreConvergenza = m.fattoreConvergenza;
        b.m_tollPotenza = m.tollPotenza;
        b.m_tollTemperatura = m.tollTemperatura;
        b.m_tollDpLiquido = m.tollDpLiquido;
        b.m_correlazioneTubi = m.correlazione;
        b.m_dpTempMedia = m.dpTempMedia;
        return comuni(b);
    }
    auto freon = CreaRefrigerante(m.refrigerante);
    auto refrigerante = [&](CBattRefrigerante& b) {
        b.SetFreon(freon.get());
        b.m_dpMax = m.dpMax;
        b.m_tollPotenza = m.tollPotenza;
        b.m_tollTemperatura = m.tollTemperatura;
        b.m_fattoreConvergenza = m.fattoreConvergenza;
        b.m_maxRanghi = m.maxRanghi;
    };
    if (c.motore == Motore::CONDENSATORE) {
        CBattCond b;
        refrigerante(b);
        return comuni(b);
    }
    CBattEvap proprio;
    CBattEvap& b = evaporatore ? *evaporatore : proprio;
    refrigerante(b);
    b.m_caricoMax = m.caricoMax;
    b.m_dd = m.distributori;
    b.ResetLastRanghi();
    return comuni(b);
}

} // namespace

int CalcolaEvaporatore(std::uint64_t seme, CBattEvap& b, risultato& r)
{
    Caso c = Genera(Motore::EVAPORATORE, seme);
    return Calcola(c, r, &b);
}

std::string Descrivi(Motore motore, std::uint64_t seme)
{
    return Genera(motore, seme).descrizione.str();
}

std::string Dettagli(Motore motore, std::uint64_t seme)
{
    const Caso c = Genera(motore, seme);
    const geom& g = c.g;
    const dim& d = c.d;
    const Impostazioni& m = c.m;
    std::ostringstream s;
    s.precision(17);
    s << "g.tubi " << g.tubi << " ranghi " << g.ranghi << " circuiti " << g.circuiti << " lunghezza " << g.lunghezza << " passoAletta "
      << g.passoAletta << " passoTubi " << g.passoTubi << " larghezza " << g.larghezza << " disp2 " << g.disp2 << " idCoeff " << g.idCoeff
      << "\ntubo de " << g.tubo.diametroEsterno << " sp " << g.tubo.spessore << " di " << g.tubo.diametroInterno << " mat " << g.tubo.tipoMateriale
      << " fouling " << g.tubo.fouling << "\naletta sp " << g.aletta.spessore << " mat " << g.aletta.tipoMateriale << " v1 " << g.aletta.valore1
      << " v2 " << g.aletta.valore2 << " v4 " << g.aletta.valore4 << " liscio " << g.tuboLiscio << " spiroidale " << g.spiroidale
      << " configurazione " << g.configurazioneCircuiti << " righe " << g.coefficienti.size() << " aSecco " << g.coeffAttivi[0].aSecco
      << "\nd.tAria " << d.tAriaIngresso << " ur " << d.umiditaIngresso << " tAriaUscita " << d.tAriaUscita << " portataAria " << d.portataAria
      << " gas " << d.gas.id << " pGas " << d.pressioneGas << "\nliquido " << d.liquido.id << " glicole " << d.tipoGlicole << "/" << d.glicole
      << " tIn " << d.tLiquidoIngresso << " tOut " << d.tLiquidoUscita << " portata " << d.portataLiquido << " unita " << d.unitaPortataLiquido
      << " tData " << d.temperaturaData << " vel " << d.liquido.velMin << ".." << d.liquido.velMax << "\ntipoDato " << d.tipoDato << "/"
      << d.tipoDatoLiquido << " potenza " << d.potenza << " dp " << d.potenzaLiquido << " correnti " << d.tipoCorrenti << " lato "
      << d.latoAttacchi << " sicurezze " << d.sicurezzaPotenza << "/" << d.sicurezzaSuperficie << " automatico " << d.passoAutomatico
      << "\nrefrigerante " << m.refrigerante << " tc " << d.tCondensazione << " pc " << d.pCondensazione << " te " << d.tEvaporazione << " pe "
      << d.pEvaporazione << " surr " << d.surriscaldamento << " sott " << d.sottoraffreddamento << " titolo " << d.titoloIngresso << " DX "
      << d.bTempIngresso << " 808 " << d.statoRefrigerante808 << " 832 " << d.valoreEvaporatore832 << "\npassaggi " << m.passaggi << " salta "
      << m.saltaControlli << " maxRanghi " << m.maxRanghi << " conv " << m.fattoreConvergenza << " toll " << m.tollPotenza << "/"
      << m.tollTemperatura << "/" << m.tollDpLiquido << " correlazione " << m.correlazione << " dpMedia " << m.dpTempMedia << " dpMax "
      << m.dpMax << " carico " << m.caricoMax << " foulingImp " << c.imp.foulingTubi << "/" << c.imp.foulingGas << "\n";
    return s.str();
}

namespace {

// Rates a case and checks its result.
Esito EseguiCaso(Caso& c, risultato& r)
{
    const Motore motore = c.motore;
    Esito e;
    e.descrizione = c.descrizione.str();
    e.stato = Calcola(c, r);
    const VoceStato* voce = motore == Motore::MONOFASE       ? Voce(kTabellaStati, e.stato)
                          : motore == Motore::CONDENSATORE ? Voce(kTabellaStatiCondensatore, e.stato)
                                                           : Voce(kTabellaStatiEvaporatore, e.stato);
    Violazioni v;
    v.Se(voce == nullptr, "status not in the engine's table:", e.stato);
    e.valido = voce && voce->risultatoValido;
    if (e.valido) {
        Finiti(r, v);
        if (v.Testo().empty()) {
            if (motore == Motore::MONOFASE) ControllaMonofase(c, r, v);
            else ControllaRefrigerante(c, r, v);
        }
    }
    e.violazione = v.Testo();
    return e;
}

Esito EseguiCaso(Caso& c)
{
    risultato r;
    return EseguiCaso(c, r);
}

// Moves one input of a case by the relative step s.
void Sposta(Caso& c, Ingresso ingresso, double s)
{
    constexpr double kKelvin = 273.15;
    auto kelvin = [&](double& t) { t = (t + kKelvin) * (1.0 + s) - kKelvin; };
    dim& d = c.d;
    switch (ingresso) {
    case Ingresso::PORTATA_ARIA: d.portataAria *= 1.0 + s; return;
    case Ingresso::T_ARIA: kelvin(d.tAriaIngresso); return;
    case Ingresso::UMIDITA: d.umiditaIngresso *= 1.0 + s; return;
    case Ingresso::TUBI: break;
    }
    if (c.motore == Motore::MONOFASE) {
        kelvin(d.tLiquidoIngresso);
        return;
    }
    const bool condensatore = c.motore == Motore::CONDENSATORE;
    double& p = condensatore ? d.pCondensazione : d.pEvaporazione;
    if (!(p > 0.0)) {
        auto f = CreaRefrigerante(c.m.refrigerante);
        if (f) p = f->psat(condensatore ? d.tCondensazione : d.tEvaporazione, 2.0f);
    }
    p *= 1.0 + s;
}

int StatoConvergenza(Motore m)
{
    switch (m) {
    case Motore::MONOFASE: return STATO_CONVERGENZA;
    case Motore::CONDENSATORE: return COND_CONVERGENZA;
    case Motore::EVAPORATORE: return EVAP_CONVERGENZA;
    }
    return 0;
}

} // namespace

const char* NomeIngresso(Ingresso i)
{
    switch (i) {
    case Ingresso::PORTATA_ARIA: return "air flow";
    case Ingresso::T_ARIA: return "air temperature";
    case Ingresso::UMIDITA: return "humidity";
    case Ingresso::TUBI: return "tube side";
    }
    return "";
}

Valutazione Vicino(Motore motore, std::uint64_t seme, Ingresso ingresso, double scostamento)
{
    Caso c = Genera(motore, seme);
    Sposta(c, ingresso, scostamento);
    risultato r;
    const Esito e = EseguiCaso(c, r);
    Valutazione v;
    v.stato = e.stato;
    v.valido = e.valido;
    v.convergenza = e.stato == StatoConvergenza(motore);
    v.violazione = e.violazione;
    if (e.valido) {
        v.potenza = r.potenza;
        v.ranghi = r.ranghi;
        v.circuiti = r.circuiti;
        v.passo = r.passoAlette;
    }
    return v;
}

Vicinato ControllaVicini(Motore motore, std::uint64_t seme)
{
    Vicinato v;
    const Valutazione centro = Vicino(motore, seme, Ingresso::PORTATA_ARIA, 0.0);
    v.centroValido = centro.valido;
    if (!centro.valido) return v;
    std::ostringstream guasti;
    auto guasto = [&](Ingresso ingresso, double passo, const std::string& testo) {
        guasti << Descrivi(motore, seme) << ": " << NomeIngresso(ingresso) << ' ' << std::showpos << passo << std::noshowpos << ": " << testo << '\n';
    };
    auto stessaBatteria = [&](const Valutazione& w) {
        return w.valido && w.ranghi == centro.ranghi && w.circuiti == centro.circuiti && w.passo == centro.passo;
    };
    for (Ingresso ingresso : kIngressi) {
        for (double segno : {1.0, -1.0}) {
            bool rifiutato = false;
            for (double passo : kPassi) {
                const double s = segno * passo;
                // A humidity moved past saturation is a limit of its own.
                if (ingresso == Ingresso::UMIDITA && Genera(motore, seme).d.umiditaIngresso * (1.0 + s) > 100.0) continue;
                const Valutazione w = Vicino(motore, seme, ingresso, s);
                ++v.vicini;
                if (!w.violazione.empty()) guasto(ingresso, s, "result breaks an invariant: " + w.violazione);
                if (!w.valido) {
                    if (w.convergenza) guasto(ingresso, s, "refused for convergence (status " + std::to_string(w.stato) + ")");
                    else ++v.limiti;
                    rifiutato = true;
                    continue;
                }
                if (rifiutato) guasto(ingresso, s, "rates again past the limit that refused the smaller step");
                if (!stessaBatteria(w)) continue;
                const double salto = w.potenza / centro.potenza - 1.0;
                if (ingresso == Ingresso::PORTATA_ARIA && !(std::fabs(salto) <= kRispostaPortata * passo)) {
                    std::ostringstream t;
                    t << "capacity moves by " << salto << " at the step";
                    guasto(ingresso, s, t.str());
                }
                if (passo != kPassi[0]) continue;
                if (!(std::fabs(salto) > kSaltoMinimo)) continue;
                const Valutazione fine = Vicino(motore, seme, ingresso, s * 1e-2);
                const double saltoFine = fine.potenza / centro.potenza - 1.0;
                if (!stessaBatteria(fine) || !(std::fabs(saltoFine) <= kRiduzione * std::fabs(salto))) {
                    std::ostringstream t;
                    t << "capacity jumps: " << salto << " at the step, " << saltoFine << " at a hundredth of it";
                    guasto(ingresso, s, t.str());
                }
            }
        }
    }
    v.guasti = guasti.str();
    return v;
}

std::vector<double> Impronta(Motore motore, std::uint64_t seme)
{
    Caso c = Genera(motore, seme);
    risultato r;
    const int stato = Calcola(c, r);
    return Impronta(stato, r);
}

std::vector<double> Impronta(int stato, const risultato& r)
{
    return {static_cast<double>(stato), static_cast<double>(r.ranghi), static_cast<double>(r.circuiti), r.passoAlette, r.potenza,
            r.potenzaSensibile, r.condensa, r.tUscitaGas, r.urUscitaGas, r.tUscitaLiquido, r.portataLiquido, r.dpGas, r.dpLiquido,
            r.dpTemperatura, r.velLiquido, r.margine, r.coefficiente1, r.coefficiente2, r.quotaBagnata, r.titoloUscita,
            r.surriscaldamentoUscita, r.sottoraffreddamento, static_cast<double>(r.ranghiMin), static_cast<double>(r.circuitiMin)};
}

Esito Esegui(Motore motore, std::uint64_t seme)
{
    Caso c = Genera(motore, seme);
    return EseguiCaso(c);
}

int CasiNoti()
{
    return static_cast<int>(std::size(kNoti));
}

Motore MotoreNoto(int i)
{
    return kNoti[i].motore;
}

Esito EseguiNoto(int i)
{
    Caso c = GeneraNoto(kNoti[i]);
    return EseguiCaso(c);
}

} // namespace casuali
