// The value codes of the calculation report: one rule per code.
#include "CCodiciCalcolo.h"

#include "CDocumentoReport.h"
#include "CGas.h"
#include "CMisceleLiq.h"
#include "CalcoliRisultati.h"
#include "DatiCalcolo.h"
#include "LinguaQt.h"
#include "Numeri.h"
#include "NumeriLingua.h"
#include "TestiStampe.h"
#include "dim.h"
#include "geom.h"
#include "risultato.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

using C = CCodiciCalcolo;
using P = CCodiciCalcolo::Proprieta;
using Regola = CValoreCodice (*)(const C&);

// Factors of the imperial codes (the others are the result pages').
constexpr double FT2_PER_M2 = 10.76;
constexpr double MM_PER_POLLICE = 25.4;
constexpr double GALLONI_PER_LITRO = 0.26417;
constexpr double KPA_PER_PIEDE_ACQUA = 2.98898;
constexpr double KPA_PER_METRO_ACQUA = 9.8;
constexpr double J_PER_KCAL = 4185.0;
constexpr double KCALH_PER_W = 0.86;

const char* Formato12(const C& c)
{
    return c.Fonti().ditta == 1 ? "%.1f" : "%.2f";
}

CValoreCodice ZeroSignificativo(CValoreCodice v)
{
    if (v.problema.isEmpty())
        v.tipo = CValoreCodice::Tipo::ZeroSignificativo;
    return v;
}

CValoreCodice SenzaGas()
{
    return C::Problema(TestoControllo(TST_SENZA_GAS, "there is no gas for the calculation's gas code"));
}

CValoreCodice CircuitiZero()
{
    return C::Problema(TestoControllo(TST_CIRCUITI_ZERO, "the coil has no circuits"));
}

// Wet-bulb temperature (°C, or °F) at the inlet or the outlet; blank
// without an inlet humidity; a zero is printed when the air is cooled.
CValoreCodice BulboUmido(const C& c, bool uscita, bool fahrenheit)
{
    const dim& d = c.D();
    if (d.umiditaIngresso == 0.0)
        return C::Vuoto();
    if (!c.HaGas())
        return SenzaGas();
    const double t = uscita ? c.R().tUscitaGas : d.tAriaIngresso;
    const double ur = uscita ? c.R().urUscitaGas : d.umiditaIngresso;
    double v = c.Fonti().gas->ClTBulboUmido(t, ur, d.pressioneGas);
    v = RoundTo(fahrenheit ? Fahrenheit(v) : v, 2);
    CValoreCodice valore = C::Numero("%.2f", v);
    if (d.tAriaIngresso > d.tLiquidoIngresso || (d.tAriaIngresso == 0.0 && v == 0.0))
        valore = ZeroSignificativo(valore);
    return valore;
}

// Density, viscosity, conductivity or specific heat at the mean temperature
// when the settings ask for it on a single-phase coil, else the record's.
double ProprietaMedia(const C& c, P p)
{
    if (c.Impostazioni().dpAcquaTempMedia && c.Fonti().tipo == 1 && !c.UtenteLiquido())
        return c.ProprietaLiquido(p, (c.R().tUscitaLiquido + c.D().tLiquidoIngresso) / 2.0);
    return c.ProprietaRecord(p);
}

// The same at the fluid outlet temperature.
double ProprietaUscita(const C& c, P p)
{
    return c.UtenteLiquido() ? c.ProprietaRecord(p) : c.ProprietaLiquido(p, c.R().tUscitaLiquido);
}

// Tube-side mass flow, kg/h, of a liquid coil. The engine gives the flow in
// l/h at the liquid's inlet density: the mass is taken back at that density,
// not at the mean temperature's the sheet prints (which would change the
// mass of a liquid cooled by 100 K by some 4 %).
double DensitaPortata(const C& c)
{
    const double densita = c.UtenteLiquido() ? c.ProprietaRecord(P::Densita)
                                             : c.ProprietaLiquido(P::Densita, c.D().tLiquidoIngresso);
    return densita > 0.0 ? densita : c.D().liquido.densita();
}

// The condensate that drains as water: what does not freeze as frost.
double CondensaLiquida(const C& c)
{
    return std::max(0.0, c.R().condensa - c.R().brina);
}

double MassaLiquido(const C& c)
{
    return DensitaPortata(c) * c.R().portataLiquido / 1000.0;
}

// One of a refrigerant's four velocities, m/s, as the results sheet gives
// them: 0 vapour and 1 liquid in the header, 2 liquid and 3 vapour in the tubes.
CValoreCodice VelocitaBifase(const C& c, std::size_t i)
{
    return C::Numero("%.2f", c.R().velocitaBifase[i]);
}

// Mass range of liquid-mixture component i at the inlet or the outlet: the
// component's share of the liquid and of the vapour of the flow.
CValoreCodice RangeMiscela(const C& c, int i, bool uscita)
{
    const dim& d = c.D();
    CMisceleLiq* m = d.pMiscelaLiquido;
    if (d.liquido.id != 32 || !m || i >= m->GetNComp())
        return C::Vuoto();
    if (uscita)
        m->ClProperty(c.R().tUscitaLiquido, m->m_pressione - c.R().dpLiquido / 100.0);
    else
        m->ClProperty(-1.0, -1.0);
    m->SetPesoTotale(m->GetPesoTotale());
    const double massa = m->GetPercPeso(i) * c.R().portataLiquido * d.liquido.densita() / 1000.0;
    return ZeroSignificativo(C::Numeri2("%.0f - %.0f kg", m->m_quotaFase.liquido * massa, m->m_quotaFase.vapore * massa));
}

// The gas mixture's component i as the gas object holds it.
CValoreCodice ComponenteGas(const C& c, int i, const char* formato)
{
    if (c.D().gas.id != 3)
        return C::Testo(QString());
    const std::optional<double> kg = c.MassaComponente(i);
    return kg ? C::Numero(formato, *kg) : C::Vuoto();
}

// The gas mixture's component i as the conditions record holds it.
CValoreCodice ComponenteMisc(const C& c, std::size_t i, const char* formato)
{
    const dim& d = c.D();
    if (d.gas.id != 3 || i >= d.miscela.size())
        return C::Testo(QString());
    return C::Numero(formato, d.miscela[i].kg);
}

QString Revisione(const C& c)
{
    const CDocumentoReport* doc = c.Fonti().doc;
    if (!doc)
        return {};
    const QString r = doc->Revisione();
    return r.isEmpty() ? QStringLiteral("S. %1/0").arg(doc->IdCalcolo()) : r;
}

CValoreCodice NomeGas(const C& c)
{
    switch (c.D().gas.id) {
    case 1: return C::Testo(c.T(52010));
    case 2: return C::Testo(c.T(52050));
    case 3: return C::Testo(c.T(52060));
    case 4: return C::Testo(c.T(52130));
    case 5: {
        const CDocumentoReport* doc = c.Fonti().doc;
        const QString nome = doc ? doc->NomeGasGenerico() : QString();
        return C::Testo(nome.isEmpty() ? QString::fromStdString(c.D().gas.nome) : nome);
    }
    case 6: return C::Testo(c.T(52180));
    case 7: return C::Testo(c.T(52190));
    case 8: return C::Testo(c.T(52250));
    default: return C::Testo(QString());
    }
}

CValoreCodice Data(const C& c)
{
    return C::Testo(DataDocumento(c.Fonti().oggi));
}

// The construction rules mark a coil they cannot weigh with a negative weight.
CValoreCodice PesoIgnoto()
{
    return C::Problema(TestoControllo(TST_PESO_IGNOTO, "the construction rules could not weigh the coil"));
}

// Weight (kg) plus the fluid the tubes hold; the record's density, or the
// fluid's own at the inlet temperature when the record has none.
CValoreCodice PesoEsercizio(const C& c)
{
    if (c.Fonti().peso() < 0.0)
        return PesoIgnoto();
    double densita = c.D().liquido.densita();
    if (!(densita > 0.0))
        densita = c.ProprietaLiquido(P::Densita, c.D().tLiquidoIngresso);
    if (!(densita > 0.0))
        return C::Problema(TestoControllo(TST_DENSITA_IGNOTA, "the fluid's density is not known"));
    return C::Numero("%.0f", c.Fonti().peso() + c.Fonti().volume() * densita);
}

CValoreCodice PerditaAria(const C& c)
{
    const ImpostazioniCalcolo& s = c.Impostazioni();
    const double a = std::round(c.R().dpGas);
    const double agg = s.raccordoOut.valore3 + s.dpSeparatore;
    if (!std::isfinite(a) || !std::isfinite(agg))
        return C::Problema(TestoControllo(TST_NON_FINITO, "the value is not a finite number"));
    if (agg != 0.0)
        return C::Testo(QString::asprintf("%d+%d", static_cast<int>(a), static_cast<int>(std::round(agg))));
    return C::Intero("%d", a);
}

CValoreCodice AttaccoDistributore(const C& c)
{
    const geom& g = c.G();
    if (g.collettoreOut.numero < 2)
        return C::Numero("%.2f", g.diametroAttaccoDistributore[0]);
    if (!std::isfinite(g.diametroAttaccoDistributore[0]))
        return C::Problema(TestoControllo(TST_NON_FINITO, "the value is not a finite number"));
    return C::Testo(QString::asprintf("%dX%.0f", g.collettoreOut.numero, g.diametroAttaccoDistributore[0]));
}

CValoreCodice SpessoreAletta(const C& c)
{
    const geom& g = c.G();
    if (g.tuboLiscio)
        return C::Testo(QStringLiteral("/"));
    if (g.spiroidale)
        return C::Numeri2("%.0fx%.2f", g.aletta.valore3, g.aletta.spessore);
    return C::Numero("%.2f", g.aletta.spessore);
}

CValoreCodice VelocitaFrontale(const C& c)
{
    const dim& d = c.D();
    const geom& g = c.G();
    const bool velocita = d.unitaPortataAria / 10 - 1 == 4;
    const double faccia = g.altezza * g.lunghezza;
    if (c.Fonti().velocitaStandard && !velocita && faccia != 0.0)
        return C::Numero("%.2f", d.portataAria / g.altezza / g.lunghezza / 3600.0 * 1000000.0);
    return C::Numero("%.2f", c.R().velGas);
}

CValoreCodice Raccordo(const raccordo& r, int cosa)
{
    if (r.tipo == 0)
        return C::Vuoto();
    switch (cosa) {
    case 0: return C::Testo(QString::fromStdString(r.descrizione));
    case 1: return C::Numero("%.0f", r.valore1);
    default: return C::Numero("%.0f", r.valore3);
    }
}

CValoreCodice Umido(const C& c, CValoreCodice (*regola)(const C&))
{
    if (c.D().umiditaIngresso == 0.0)
        return C::Vuoto();
    if (!c.HaGas())
        return SenzaGas();
    return regola(c);
}

CValoreCodice Aria(const C& c, CValoreCodice (*regola)(const C&))
{
    return c.HaGas() ? regola(c) : SenzaGas();
}

// clang-format off
const std::pair<int, Regola> REGOLE[] = {
    {3, [](const C& c) { return C::Numero("%.2f", c.G().tubo.diametroEsterno); }},
    {4, SpessoreAletta},
    {5, [](const C& c) { return C::Numero("%.2f", c.G().tubo.spessore); }},
    {6, [](const C& c) { return C::Numero("%.2f", c.Ranghi() * c.R().superficie1); }},
    {7, [](const C& c) { return C::Intero("%d", c.G().lunghezza); }},
    {8, [](const C& c) { return C::Intero("%d", c.G().altezza); }},
    {9, [](const C& c) { return C::Intero("%d", c.R().potenza); }},
    {10, [](const C& c) { return C::Numero("%.2f", c.R().potenza / KCALH_PER_KW); }},
    {11, [](const C& c) { return c.D().sicurezzaSuperficie == 0 ? C::Vuoto() : C::Intero("%d%%", c.D().sicurezzaSuperficie); }},
    {12, [](const C& c) { return c.D().sicurezzaPotenza == 0 ? C::Vuoto() : C::Intero("%d%%", c.D().sicurezzaPotenza); }},
    // The fouling factors are kept in m²K/W.
    {13, [](const C& c) { return C::Numero("%.5f", c.G().tubo.fouling); }},
    {14, [](const C& c) { return C::Numero("%.5f", c.G().tubo.fouling / KCALH_PER_W); }},
    {15, NomeGas},
    {17, [](const C& c) { return C::Numero(Formato12(c), c.D().tAriaIngresso); }},
    {18, [](const C& c) { return C::Numero(Formato12(c), c.R().tUscitaGas); }},
    {19, [](const C& c) { return C::Numero("%.2f", c.D().umiditaIngresso); }},
    {20, [](const C& c) { return C::Numero("%.2f", c.R().urUscitaGas); }},
    {21, [](const C& c) { return BulboUmido(c, false, false); }},
    {22, [](const C& c) { return BulboUmido(c, true, false); }},
    {23, [](const C& c) { return Umido(c, [](const C& k) { return C::Numero("%.2f", k.Xin()); }); }},
    {24, [](const C& c) { return Umido(c, [](const C& k) { return C::Numero("%.2f", k.XUscitaStampata()); }); }},
    {25, [](const C& c) { return c.D().umiditaIngresso == 0.0 ? C::Vuoto() : C::Numero("%.2f", c.R().rapportoST); }},
    // A coil that condenses nothing prints its 0 where the condensate is shown;
    // the water that freezes on fins below 0 °C is frost, not condensate. To
    // a tenth of a kg/h, as the results sheet shows it.
    {26, [](const C& c) {
         return c.CondensaMostrata() ? ZeroSignificativo(C::Numero("%.1f", CondensaLiquida(c))) : C::Vuoto();
     }},
    {27, [](const C& c) { return Aria(c, [](const C& k) { return C::Intero("%ld", RoundTo(k.MassaSecca(), 0)); }); }},
    {28, [](const C& c) { return Aria(c, [](const C& k) { return C::Numero("%.2f", k.MassaSecca() / 3600.0); }); }},
    {29, [](const C& c) { return Aria(c, [](const C& k) { return C::Intero("%ld", RoundTo(k.PortataNormale(), 0)); }); }},
    {30, [](const C& c) { return Aria(c, [](const C& k) { return C::Numero("%.2f", k.PortataNormale() / 3600.0); }); }},
    {31, [](const C& c) { return Aria(c, [](const C& k) { return C::Intero("%ld", k.V20()); }); }},
    {32, [](const C& c) { return Aria(c, [](const C& k) { return C::Numero("%.2f", k.V20() / 3600.0); }); }},
    {33, [](const C& c) {
         if (c.D().variato)
             return C::Intero("%ld", c.D().portataAria);
         return Aria(c, [](const C& k) { return C::Intero("%ld", RoundTo(k.PortataEffettiva(), 0)); });
     }},
    {34, [](const C& c) {
         if (c.D().variato)
             return C::Numero("%.2f", c.D().portataAria / 3600.0);
         return Aria(c, [](const C& k) { return C::Numero("%.2f", k.PortataEffettiva() / 3600.0); });
     }},
    {35, VelocitaFrontale},
    {40, [](const C& c) { return C::Numero(Formato12(c), c.D().tLiquidoIngresso); }},
    {41, [](const C& c) { return C::Numero(Formato12(c), c.R().tUscitaLiquido); }},
    {42, [](const C& c) {
         return c.PortataInMassa() ? C::Intero("%ld", c.R().portataLiquido) : C::Intero("%ld", RoundTo(MassaLiquido(c), 0));
     }},
    {43, [](const C& c) {
         return C::Numero("%.2f", (c.PortataInMassa() ? c.R().portataLiquido : MassaLiquido(c)) / 3600.0);
     }},
    {44, [](const C& c) { return C::Numero("%.0f", RoundTo(c.R().portataLiquido, 0)); }},
    {45, [](const C& c) { return C::Numero("%.2f", c.R().portataLiquido / 3600.0); }},
    {46, [](const C& c) { return C::Numero("%.2f", c.R().velLiquido); }},
    {47, [](const C& c) { return C::Numero("%.2f", c.R().dpLiquido / KPA_PER_METRO_ACQUA); }},
    {48, [](const C& c) { return C::Numero("%.2f", c.Fonti().tipo == 1 ? c.R().dpLiquido : c.R().dpLiquido / 100.0); }},
    {49, [](const C& c) {
         const CValoreCodice v = C::Numero("%.3f", ProprietaMedia(c, P::Densita) / 1000.0);
         return c.Impostazioni().dpAcquaTempMedia ? ZeroSignificativo(v) : v;
     }},
    {50, [](const C& c) {
         if (!c.Impostazioni().dpAcquaTempMedia)
             return C::Intero("%d", c.D().liquido.densita());
         if (c.Fonti().tipo == 1 && !c.UtenteLiquido())
             return C::Intero("%d", ProprietaMedia(c, P::Densita));
         return C::Numero("%.2f", c.D().liquido.densita());
     }},
    {51, [](const C& c) { return C::Numero("%.2f", ProprietaMedia(c, P::Viscosita) * 1000.0); }},
    {52, [](const C& c) { return C::Numero("%.2f", ProprietaMedia(c, P::Viscosita) * 1000.0); }},
    {53, [](const C& c) { return C::Numero("%.2f", ProprietaMedia(c, P::Conducibilita) * KCALH_PER_W); }},
    {54, [](const C& c) { return C::Numero("%.2f", ProprietaMedia(c, P::Conducibilita)); }},
    {55, [](const C& c) { return C::Numero("%.2f", ProprietaMedia(c, P::CaloreSpecifico) / J_PER_KCAL); }},
    {56, [](const C& c) { return C::Numero("%.2f", ProprietaMedia(c, P::CaloreSpecifico)); }},
    {57, [](const C& c) { return c.Fonti().peso() < 0.0 ? PesoIgnoto() : C::Numero("%.0f", c.Fonti().peso()); }},
    {58, [](const C& c) { return C::Numero("%.0f", c.Fonti().volume() * 1000.0); }},
    {59, [](const C& c) { return C::Testo(QString::fromStdString(c.G().codiceBatteria)); }},
    {61, Data},
    {70, [](const C& c) { return C::Numero("%.2f", c.D().pCondensazione); }},
    {71, [](const C& c) { return C::Numero("%.2f", c.D().tCondensazione); }},
    {72, [](const C& c) { return C::Testo(QString::fromStdString(c.G().collettoreIn.testoDimensione)); }},
    {73, [](const C& c) { return C::Testo(QString::fromStdString(c.G().collettoreOut.testoDimensione)); }},
    {74, [](const C& c) { return C::Numero("%.2f", c.D().surriscaldamento); }},
    {75, [](const C& c) { return C::Numero("%.2f", c.R().sottoraffreddamento); }},
    {76, [](const C& c) {
         const auto& v = c.R().velocitaBifase; // vapour and liquid in the header, liquid and vapour in the tubes
         for (double x : v)
             if (!std::isfinite(x))
                 return C::Problema(TestoControllo(TST_NON_FINITO, "the value is not a finite number"));
         return C::Testo(ConSeparatoreDecimale(QString::asprintf("%.1f %.1f %.1f %.1f", v[0], v[3], v[1], v[2])));
     }},
    {761, [](const C& c) { return VelocitaBifase(c, 0); }},
    {762, [](const C& c) { return VelocitaBifase(c, 3); }},
    {763, [](const C& c) { return VelocitaBifase(c, 1); }},
    {764, [](const C& c) { return VelocitaBifase(c, 2); }},
    {77, [](const C& c) { return C::Numero("%.2f", c.R().titoloUscita); }},
    {80, [](const C& c) { return C::Numero("%.2f", c.D().pEvaporazione); }},
    {81, [](const C& c) { return C::Numero("%.2f", c.D().tEvaporazione); }},
    {82, [](const C& c) { return C::Testo(c.TestoDistributore()); }},
    {83, AttaccoDistributore},
    {84, [](const C& c) { return C::Numeri2("%.0f-%.0f", c.G().diametroCapillare1[0], c.G().diametroCapillare2[0]); }},
    {85, [](const C& c) { return C::Intero("%d", c.G().lunghezzaCapillare[0]); }},
    {86, [](const C& c) { return C::Numero(c.D().bTempIngresso ? "%.2f" : "%.5f", c.G().dpDistributore[0]); }},
    {87, [](const C& c) { return C::Numero("%.2f", c.G().potenzaNominaleDistributore[0]); }},
    {88, [](const C& c) { return C::Numero("%.1f", c.G().caricoDistributore[0] * 100.0); }},
    {89, [](const C& c) { return C::Testo(QString::fromStdString(c.G().collettoreOut.testoDimensione)); }},
    {90, [](const C& c) { return C::Testo(QString::fromStdString(c.G().attaccoOut.testo)); }},
    {94, [](const C& c) { return C::Testo(c.Fonti().versione); }},
    {104, [](const C& c) { return C::Testo(Revisione(c)); }},
    {110, [](const C& c) { return C::Numero("%.2f", c.R().dpTemperatura); }},
    {111, [](const C& c) { return C::Numero("%.5f", c.G().aletta.fouling); }},
    {112, [](const C& c) { return C::Numero("%.5f", c.G().aletta.fouling / KCALH_PER_W); }},
    {133, [](const C& c) {
         const CDocumentoReport* doc = c.Fonti().doc;
         return doc && doc->HaTemperatureProgetto()
                    ? C::Testo(FormatNumero(doc->TMin(), 1) + QLatin1Char('/') + FormatNumero(doc->TMax(), 1))
                    : C::Vuoto();
     }},
    {134, [](const C& c) {
         const CDocumentoReport* doc = c.Fonti().doc;
         return doc && doc->HaPMax() ? C::Numero("%.1f", doc->PMax()) : C::Vuoto();
     }},
    {135, [](const C& c) {
         const CDocumentoReport* doc = c.Fonti().doc;
         return doc && doc->HaPLav() ? C::Numero("%.1f", doc->PLav()) : C::Vuoto();
     }},
    {171, [](const C& c) { return C::Numero("%.2f", Fahrenheit(c.D().tAriaIngresso)); }},
    {181, [](const C& c) { return C::Numero("%.2f", Fahrenheit(c.R().tUscitaGas)); }},
    {201, [](const C& c) { return ComponenteGas(c, 0, "kg %.0f"); }},
    {202, [](const C& c) { return ComponenteGas(c, 1, "kg %.0f"); }},
    {211, [](const C& c) { return ComponenteMisc(c, 0, "kg %.0f"); }},
    {212, [](const C& c) { return ComponenteMisc(c, 1, "kg %.0f"); }},
    {261, [](const C& c) { return c.CondensaMostrata() ? C::Numero("%.2f", CondensaLiquida(c) * LB_PER_KG) : C::Vuoto(); }},
    {271, [](const C& c) { return Aria(c, [](const C& k) { return C::Intero("%ld", RoundTo(k.MassaSecca() * LB_PER_KG, 0)); }); }},
    {291, [](const C& c) { return Aria(c, [](const C& k) { return C::Intero("%ld", RoundTo(k.PortataNormale() * CFM_PER_M3H, 0)); }); }},
    {351, [](const C& c) { return C::Numero("%.0f", c.R().velGas * FPM_PER_MS); }},
    {390, [](const C& c) { return C::Testo(c.D().liquido.id == 32 ? c.T(73320) : QString()); }},
    {391, [](const C& c) { return C::Testo(c.D().liquido.id == 32 ? c.T(74050) : QString()); }},
    {392, [](const C& c) { return C::Testo(c.D().liquido.id == 32 ? c.T(74060) : QString()); }},
    {490, [](const C& c) { return ZeroSignificativo(C::Numero("%.3f", c.D().liquido.densita() / 1000.0)); }},
    {491, [](const C& c) {
         const CValoreCodice v = C::Numero("%.3f", ProprietaUscita(c, P::Densita) / 1000.0);
         return c.UtenteLiquido() ? ZeroSignificativo(v) : v;
     }},
    {500, [](const C& c) { return C::Numero("%.2f", c.D().liquido.densita()); }},
    // The density the tube-side volume flow is counted at: litres per hour
    // times this density is the mass flow the sheet prints.
    {502, [](const C& c) { return C::Numero("%.2f", DensitaPortata(c)); }},
    {501, [](const C& c) {
         return c.UtenteLiquido() ? C::Numero("%.2f", c.D().liquido.densita()) : C::Intero("%d", ProprietaUscita(c, P::Densita));
     }},
    {510, [](const C& c) { return C::Numero("%.2f", c.D().liquido.viscosita() * 1000.0); }},
    {511, [](const C& c) { return C::Numero("%.2f", ProprietaUscita(c, P::Viscosita) * 1000.0); }},
    {520, [](const C& c) { return C::Numero("%.2f", c.D().liquido.viscosita() * 1000.0); }},
    {521, [](const C& c) { return C::Numero("%.2f", ProprietaUscita(c, P::Viscosita) * 1000.0); }},
    {530, [](const C& c) { return C::Numero("%.2f", c.D().liquido.conducibilita() * KCALH_PER_W); }},
    {531, [](const C& c) { return C::Numero("%.2f", ProprietaUscita(c, P::Conducibilita) * KCALH_PER_W); }},
    {540, [](const C& c) { return C::Numero("%.2f", c.D().liquido.conducibilita()); }},
    {541, [](const C& c) { return C::Numero("%.2f", ProprietaUscita(c, P::Conducibilita)); }},
    {550, [](const C& c) { return C::Numero("%.2f", c.D().liquido.caloreSpecifico() / J_PER_KCAL); }},
    {551, [](const C& c) { return C::Numero("%.2f", ProprietaUscita(c, P::CaloreSpecifico) / J_PER_KCAL); }},
    {560, [](const C& c) { return C::Numero("%.2f", c.D().liquido.caloreSpecifico()); }},
    {561, [](const C& c) { return C::Numero("%.2f", ProprietaUscita(c, P::CaloreSpecifico)); }},
    {611, [](const C& c) { return C::Numero("%.0f", c.Ranghi() * c.R().superficie1 * FT2_PER_M2); }},
    {711, [](const C& c) { return C::Numero("%.1f", RoundTo(c.G().lunghezza / MM_PER_POLLICE, 1)); }},
    {811, [](const C& c) { return C::Numero("%.1f", RoundTo(c.G().altezza / MM_PER_POLLICE, 1)); }},
    {840, [](const C& c) {
         if (c.D().bTempIngresso)
             return C::Testo(QString());
         if (c.D().statoRefrigerante808 == 0.0)
             return C::Problema(TestoControllo(TST_RICIRCOLO_ZERO, "the outlet quality of the overfed evaporator is zero"));
         return C::Numero("%.1f", 1.0 / c.D().statoRefrigerante808);
     }},
    {841, [](const C& c) {
         if (c.D().bTempIngresso)
             return C::Testo(QString());
         const double a = c.G().diametroAttaccoDistributore[0];
         return a == 0.0 ? C::Testo(QStringLiteral("  /  ")) : C::Numero("%.2f", a);
     }},
    {861, [](const C& c) { return C::Numero("%.2f", c.G().dpCapillare[0]); }},
    {911, [](const C& c) { return C::Intero("%d", c.R().potenza / KCALH_PER_BTUH); }},
    {920, [](const C& c) { return C::Testo(QString::fromStdString(c.G().collettoreIn.testoDimensione)); }},
    {930, [](const C& c) { return C::Testo(QString::fromStdString(c.G().attaccoIn.testo)); }},
    {940, [](const C& c) { return C::Testo(c.T(c.D().flagEvaporatore841 ? 72580 : 72570)); }},
    {950, [](const C& c) {
         return c.Circuiti() == 0 ? CircuitiZero() : C::Numero("%.2f", c.R().potenza / KCALH_PER_KW / c.Circuiti());
     }},
    // The tubes no circuit uses are no circuit's length, as on the results sheet.
    {960, [](const C& c) {
         const std::optional<double> lunghezza = LunghezzaCircuito(c.G().tubi, c.Ranghi(), c.Circuiti(),
                                                                   c.Impostazioni().latoAttacchi == 1, c.G().lunghezza);
         return lunghezza ? C::Numero("%.2f", *lunghezza) : CircuitiZero();
     }},
    {1000, [](const C& c) {
         const geom& g = c.G();
         return C::Numero("%.2f", g.lunghezza * g.tubo.diametroEsterno * 0.0031415926 / 1000.0 * g.tubi * c.Ranghi());
     }},
    {1001, PesoEsercizio},
    // The margin the rated coil has over the duty asked, as the results sheet shows it.
    {1028, [](const C& c) { return C::Numero("%.2f", c.R().margine); }},
    // The safety margins as numbers, for the data sheets that print their unit beside them.
    {1029, [](const C& c) { return c.D().sicurezzaSuperficie == 0 ? C::Vuoto() : C::Intero("%d", c.D().sicurezzaSuperficie); }},
    {1030, [](const C& c) { return c.D().sicurezzaPotenza == 0 ? C::Vuoto() : C::Intero("%d", c.D().sicurezzaPotenza); }},
    // Frost, and the warning that goes with it, only where the fins run below 0 °C.
    {1031, [](const C& c) { return C::Numero(Formato12(c), c.R().brina); }},
    {1032, [](const C& c) {
         return c.R().brina > 0.0 ? C::Testo(c.T(TST_AVVISO_BRINA).arg(C::Numero("%.2f", c.R().brina).testo)) : C::Vuoto();
     }},
    {1002, [](const C& c) { return C::Numero("%.0f", c.R().dpLiquido * 100.0); }},
    {1003, [](const C& c) { return Raccordo(c.Impostazioni().raccordoIn, 0); }},
    {1004, [](const C& c) { return Raccordo(c.Impostazioni().raccordoIn, 1); }},
    {1005, [](const C& c) { return Raccordo(c.Impostazioni().raccordoOut, 0); }},
    {1006, [](const C& c) { return Raccordo(c.Impostazioni().raccordoOut, 1); }},
    {1007, [](const C& c) {
         return c.G().collettoreIn.numero > 0 ? C::Testo(QString::fromStdString(c.G().collettoreIn.testoDimensione)) : C::Vuoto();
     }},
    {1008, [](const C& c) {
         return c.G().collettoreIn.numero > 0 ? C::Numero("%.2f", c.G().collettoreIn.diametroEsterno) : C::Vuoto();
     }},
    {1009, [](const C& c) { return C::Testo(QString::fromStdString(c.G().collettoreOut.testoDimensione)); }},
    {1010, [](const C& c) { return C::Numero("%.2f", c.G().collettoreOut.diametroEsterno); }},
    {1011, [](const C& c) { return Raccordo(c.Impostazioni().raccordoIn, 2); }},
    {1012, PerditaAria},
    {1013, [](const C& c) {
         if (c.D().umiditaIngresso == 0.0 || c.D().gas.id != 3)
             return C::Vuoto();
         return Aria(c, [](const C& k) { return C::Numero("%.0f", k.Xin() * k.MassaSecca() / 1000.0); });
     }},
    {1014, [](const C& c) {
         return Aria(c, [](const C& k) {
             const double x = k.D().umiditaIngresso != 0.0 ? k.Xin() : 0.0;
             return C::Numero("%.0f", k.MassaSecca() * (1.0 + x / 1000.0));
         });
     }},
    {1015, [](const C& c) {
         if (c.D().umiditaIngresso == 0.0 || c.D().gas.id != 3)
             return C::Vuoto();
         return Aria(c, [](const C& k) { return C::Numero("%.0f", k.XUscitaStampata() * k.MassaSecca() / 1000.0); });
     }},
    {1016, [](const C& c) {
         return Aria(c, [](const C& k) {
             const double x = k.D().umiditaIngresso != 0.0 ? k.XUscitaStampata() : 0.0;
             return C::Numero("%.0f", k.MassaSecca() * (1.0 + x / 1000.0));
         });
     }},
    {1017, [](const C& c) { return C::Testo(c.NomeFluido()); }},
    {1018, [](const C& c) {
         if (c.D().gas.id == 3)
             return ComponenteGas(c, 0, "%.0f");
         return Aria(c, [](const C& k) { return C::Intero("%ld", RoundTo(k.MassaSecca(), 0)); });
     }},
    {1019, [](const C& c) {
         if (c.D().gas.id == 3)
             return c.D().miscela.empty() ? C::Vuoto() : ComponenteMisc(c, 0, "%.0f");
         return Aria(c, [](const C& k) { return C::Intero("%ld", RoundTo(k.MassaSecca(), 0)); });
     }},
    {1020, [](const C& c) { return c.D().gas.id == 3 ? ComponenteGas(c, 1, "%.0f") : C::Vuoto(); }},
    {1021, [](const C& c) {
         return c.D().gas.id == 3 && c.D().miscela.size() > 1 ? ComponenteMisc(c, 1, "%.0f") : C::Vuoto();
     }},
    {1022, [](const C& c) {
         if (!c.PortataInMassa())
             return C::Intero("%ld", RoundTo(MassaLiquido(c), 0));
         return c.Fonti().tipo == 3 ? C::Vuoto() : C::Intero("%ld", c.R().portataLiquido);
     }},
    {1023, [](const C& c) {
         if (!c.PortataInMassa())
             return C::Intero("%ld", RoundTo(MassaLiquido(c), 0));
         return C::Numero("%.0f", (1.0 - c.R().titoloUscita) * c.R().portataLiquido);
     }},
    {1024, [](const C& c) { return c.Fonti().tipo == 3 ? C::Intero("%ld", c.R().portataLiquido) : C::Vuoto(); }},
    {1025, [](const C& c) {
         const int t = c.Fonti().tipo;
         return t == 2 || t == 3 ? C::Intero("%d", c.R().titoloUscita * c.R().portataLiquido) : C::Vuoto();
     }},
    {1026, [](const C& c) { return C::Testo(c.T(51000 + 10L * c.G().telaio.tipoMateriale)); }},
    {1027, [](const C& c) { return C::Numero("%.2f", c.G().telaio.spessore); }},
    {2111, [](const C& c) { return BulboUmido(c, false, true); }},
    {2211, [](const C& c) { return BulboUmido(c, true, true); }},
    {3111, [](const C& c) { return Aria(c, [](const C& k) { return C::Intero("%ld", k.V20() * CFM_PER_M3H); }); }},
    {3311, [](const C& c) {
         if (c.D().variato)
             return C::Intero("%ld", c.D().portataAria * CFM_PER_M3H);
         return Aria(c, [](const C& k) { return C::Intero("%ld", RoundTo(k.PortataEffettiva() * CFM_PER_M3H, 0)); });
     }},
    {4011, [](const C& c) { return C::Numero("%.2f", Fahrenheit(c.D().tLiquidoIngresso)); }},
    {4111, [](const C& c) { return C::Numero("%.2f", Fahrenheit(c.R().tUscitaLiquido)); }},
    // Imperial tube-side flows: a mass flow in lb/h, a volume flow (l/h of
    // a single-phase coil) in US gallons per minute.
    {4211, [](const C& c) {
         const double kg = c.PortataInMassa() ? c.R().portataLiquido : MassaLiquido(c);
         return C::Intero("%ld", RoundTo(kg * LB_PER_KG, 0));
     }},
    {4411, [](const C& c) {
         if (!c.PortataInMassa())
             return C::Numero("%.0f", RoundTo(c.R().portataLiquido * GALLONI_PER_LITRO / 60.0, 0));
         return C::Numero("%.0f", RoundTo(c.R().portataLiquido * LB_PER_KG, 0));
     }},
    {4611, [](const C& c) { return C::Numero("%.0f", c.R().velLiquido * FPM_PER_MS); }},
    {4711, [](const C& c) {
         const double dp = c.Fonti().tipo == 1 ? c.R().dpLiquido / KPA_PER_PIEDE_ACQUA : c.R().dpLiquido / 100.0;
         return C::Numero("%.2f", dp);
     }},
};
// clang-format on

const std::unordered_map<int, Regola>& Tabella()
{
    static const std::unordered_map<int, Regola> tabella = [] {
        std::unordered_map<int, Regola> t;
        for (const auto& [codice, regola] : REGOLE)
            t.emplace(codice, regola);
        // Codes of the mixture ranges that print nothing.
        for (int i = 0; i < 6; ++i) {
            t.emplace(320 + i, [](const C&) { return C::Vuoto(); });
            t.emplace(340 + i, [](const C&) { return C::Vuoto(); });
        }
        return t;
    }();
    return tabella;
}

} // namespace

std::optional<CValoreCodice> CCodiciCalcolo::Valore(int codice) const
{
    // The liquid-mixture ranges carry their component in the code.
    if (codice >= 310 && codice <= 315)
        return RangeMiscela(*this, codice - 310, false);
    if (codice >= 330 && codice <= 335)
        return RangeMiscela(*this, codice - 330, true);
    const auto& tabella = Tabella();
    const auto it = tabella.find(codice);
    if (it == tabella.end())
        return std::nullopt;
    return it->second(*this);
}
