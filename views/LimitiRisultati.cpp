#include "LimitiRisultati.h"

#include "CalcoliRisultati.h"
#include "ServiziCostruzione.h"
#include "TestiRisultati.h"
#include "TestiViste.h"
#include "dim.h"
#include "geom.h"
#include "risultato.h"

#include <algorithm>

namespace {

// Names of the figures held to a limit.
constexpr long TESTO_VEL_ARIA = 30400, TESTO_VEL_FLUIDO = 30410, TESTO_MARGINE = 40080, TESTO_CIRCUITI = 40070,
               TESTO_T_MAX = 74407;
// The vapour leaving an evaporator's tubes goes on into the suction line: it
// is held to the gas velocities recommended there (ASHRAE Handbook,
// Refrigeration 2010, ch. 1, table 1: 4.5 to 20 m/s), the lower one for the
// oil to return to the compressor of a direct expansion. A liquid's limits
// do not apply to a two-phase flow.
constexpr double VEL_VAPORE_MIN = 4.5, VEL_VAPORE_MAX = 20.0; // m/s
// Steam condensing in the tubes, m/s.
constexpr double VEL_VAPORE_CONDENSA_MAX = 20.0;
// Below this margin (%) a coil does not meet its duty.
constexpr double MARGINE_MINIMO = -3.0;

QString Numero(double v) { return TestoArrotondato(v, 2); }

// The margin (%) the safety factors of `d` ask of the surface.
double MargineRichiesto(const dim& d)
{
    return ((1.0 + d.sicurezzaPotenza / 100.0) / (1.0 - std::clamp(d.sicurezzaSuperficie, 0, 90) / 100.0) - 1.0) * 100.0;
}

// What would bring an oversized coil nearer its duty, by why the search
// could not choose a smaller one.
QString ConsiglioSovradimensionata(const risultato& r)
{
    if (r.ranghiDovere > 0 && r.ranghi > r.ranghiDovere)
        return Testo(TR_SOVRA_LIMITI).arg(r.ranghiDovere).arg(r.ranghi);
    if (r.ranghi == 1)
        return Testo(TR_SOVRA_UN_RANGO);
    return Testo(TR_SOVRA_PASSO_RANGHI).arg(r.ranghi - 1).arg(r.ranghi);
}

std::vector<FiguraFuoriLimite> Figure(int tipo, const dim& d, const geom& g, const risultato& r, const double* tMax,
                                      bool note, bool si)
{
    using F = FiguraFuoriLimite::Figura;
    std::vector<FiguraFuoriLimite> fuori;
    // Velocities and temperatures in the page's units: a text that names
    // m/s or °C names fpm or °F beside imperial figures.
    const auto unita = [si](QString testo) {
        return si ? testo
                  : testo.replace(QStringLiteral("m/s"), QStringLiteral("fpm")).replace(QStringLiteral("°C"), QStringLiteral("°F"));
    };
    const auto velocita = [si](double v) { return si ? Numero(v) : TestoArrotondato(v * FPM_PER_MS, 1); };
    const auto temperatura = [si](double t) { return Numero(si ? t : Fahrenheit(t)); };
    const auto Velocita = [&velocita](double v) { return velocita(v) + QStringLiteral(" m/s"); };
    const auto aggiungi = [&fuori, &unita](F figura, long nome, const QString& valore, const QString& perche,
                                            bool nota = false) {
        fuori.push_back({figura, unita(Testo(nome).trimmed()), unita(valore.trimmed()), unita(perche), nota});
    };

    const double ariaMax = VelocitaAriaMassima(d, r);
    if (r.velGas > ariaMax || r.velGas < VEL_ARIA_MIN)
        aggiungi(F::VelocitaAria, TESTO_VEL_ARIA, Velocita(r.velGas),
                 Testo(TR_FUORI_LIMITI).arg(velocita(VEL_ARIA_MIN), velocita(ariaMax)));

    if (tipo == TB_MONOFASE) {
        if (r.velLiquido > d.liquido.velMax || r.velLiquido < d.liquido.velMin)
            aggiungi(F::VelocitaFluido, TESTO_VEL_FLUIDO, Velocita(r.velLiquido),
                     Testo(TR_FUORI_LIMITI).arg(velocita(d.liquido.velMin), velocita(d.liquido.velMax)));
    } else if (tipo == TB_EVAPORATORE) {
        const double minimo = d.bTempIngresso ? VEL_VAPORE_MIN : 0.0;
        if (r.velLiquido > VEL_VAPORE_MAX || r.velLiquido < minimo)
            aggiungi(F::VelocitaFluido, TESTO_VEL_FLUIDO, Velocita(r.velLiquido),
                     d.bTempIngresso ? Testo(TR_VAPORE_FUORI_LIMITI).arg(velocita(minimo), velocita(VEL_VAPORE_MAX))
                                     : Testo(TR_VAPORE_OLTRE_LIMITE).arg(velocita(VEL_VAPORE_MAX)));
    } else if (tipo == TB_CONDENSATORE) {
        const double massimo = d.liquido.id == CODICE_VAPORE_GEN ? VEL_VAPORE_CONDENSA_MAX : d.liquido.velMax;
        if (r.velLiquido > massimo)
            aggiungi(F::VelocitaFluido, TESTO_VEL_FLUIDO, Velocita(r.velLiquido),
                     Testo(TR_OLTRE_LIMITE).arg(velocita(massimo)));
    }

    if (r.margine < MARGINE_MINIMO) {
        aggiungi(F::Margine, TESTO_MARGINE, Numero(r.margine), Testo(TR_MARGINE_SOTTO).arg(Numero(MARGINE_MINIMO)));
    } else if (d.tipoDato != 3) {
        // A coil whose rows were searched that exceeds the duty beyond the
        // margin asked: beyond a limit when no smaller coil exists, a note
        // when a row less falls short.
        const double richiesto = MargineRichiesto(d);
        const bool limite = r.ranghi == 1 || (r.ranghiDovere > 0 && r.ranghi > r.ranghiDovere);
        if (Sovradimensionata(r.ranghi, r.margine, richiesto) && (limite || note)) {
            const QString dovere =
                d.tipoDato == 2 ? Testo(TR_SOVRA_ARIA).arg(temperatura(r.tUscitaGas), temperatura(d.tAriaUscita))
                                : Testo(TR_SOVRA_POTENZA).arg(Numero(r.potenza / KCALH_PER_KW), Numero(d.potenza / KCALH_PER_KW));
            aggiungi(F::Margine, TESTO_MARGINE, Numero(r.margine),
                     Testo(TR_SOVRADIMENSIONATA).arg(Numero(r.margine), Numero(richiesto), dovere) + QLatin1Char(' ')
                         + ConsiglioSovradimensionata(r),
                     !limite);
        }
    }

    if (tipo == TB_EVAPORATORE && (g.circuiti <= 0 || (g.tubi * g.ranghi) % g.circuiti != 0))
        aggiungi(F::Circuiti, TESTO_CIRCUITI, QString::number(r.circuiti),
                 Testo(TR_CIRCUITI_DISUGUALI).arg(g.tubi * g.ranghi).arg(g.circuiti));

    // A condenser's superheated gas entering hotter than the design's maximum temperature.
    const double tGas = d.surriscaldamento + d.tCondensazione;
    if (tipo == TB_CONDENSATORE && tMax && tGas > *tMax)
        aggiungi(F::TemperaturaMassima, TESTO_T_MAX, temperatura(*tMax), Testo(TR_GAS_OLTRE_T_MAX).arg(temperatura(tGas)));
    return fuori;
}

} // namespace

double VelocitaAriaMassima(const dim& d, const risultato& r)
{
    return d.tAriaIngresso > r.tUscitaGas ? 3.0 : 5.0;
}

std::vector<FiguraFuoriLimite> FigureFuoriLimite(int tipo, const dim& d, const geom& g, const risultato& r,
                                                 const double* tMax, bool si)
{
    return Figure(tipo, d, g, r, tMax, true, si);
}

std::vector<FiguraFuoriLimite> LimitiSuperati(int tipo, const dim& d, const geom& g, const risultato& r)
{
    return Figure(tipo, d, g, r, nullptr, false, true);
}
