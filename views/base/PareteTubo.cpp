#include "PareteTubo.h"

#include "ADORecSet.h"
#include "CPluvinaApp.h"
#include "DatiCalcolo.h"
#include "LimitiProgetto.h"
#include "Numeri.h"
#include "NumeriUtente.h"
#include "PressioneProgetto.h"
#include "TestiVista.h"
#include "dim.h"
#include "geom.h"
#include "risultato.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

bool StessaMisura(double a, double b)
{
    return std::abs(a - b) < 1e-6;
}

// Steam on the tube side of a condenser.
constexpr int CODICE_VAPORE_PARETE = 9;

// The first row of the geometry's tube list that `scelta` takes, read as the
// coil screens' list reads it (columns by position, as its saved query gives them).
template <typename Scelta>
std::optional<tuboGeom> TuboDellaLista(int idGeometria, const tuboGeom& tubo, Scelta scelta)
{
    CPluvinaApp& app = theApp();
    ADORecSet rs(app.m_pConnBatterie ? app.m_pConnBatterie : &app.m_connBatterie);
    const QVariantList parametri{QVariant::fromValue<qlonglong>(idGeometria)};
    if (!rs.OpenQuery(adOpenStatic, QStringLiteral("TUBI: DIAMETRO SPESSORE E MATERIALE PER GEOMETRIA"), &parametri,
                      adLockReadOnly))
        return std::nullopt;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        if (!scelta(rs))
            continue;
        tuboGeom t = tubo;
        t.id = rs.GetFieldValue(1).toInt();
        t.diametroEsterno = rs.GetFieldValue(2).toDouble();
        t.spessore = rs.GetFieldValue(3).toDouble();
        t.diametroInterno = t.diametroEsterno - 2.0 * t.spessore;
        t.codice = rs.GetFieldValue(4).toString().toStdString();
        t.tipoMateriale = rs.GetFieldValue(5).toInt();
        t.materiale = rs.GetFieldValue(6).toString().toStdString();
        t.idTestoMateriale = 51000 + 10 * t.tipoMateriale;
        t.valore1 = rs.GetFieldValue(7).toDouble();
        t.valore2 = rs.GetFieldValue(8).toDouble();
        t.tMin = rs.GetFieldValue(QStringLiteral("TMIN")).toDouble();
        t.tMax = rs.GetFieldValue(QStringLiteral("TMAX")).toDouble();
        t.costoKgMt = rs.GetFieldValue(QStringLiteral("costokgmt")).toDouble();
        // As the list shows the row: diameter, wall and material.
        t.descrizione = QStringLiteral("%1X%2mm %3")
                            .arg(TestoNumero(RoundTo(t.diametroEsterno, 2)), TestoNumero(RoundTo(t.spessore, 2)),
                                 QString::fromStdString(t.materiale))
                            .trimmed()
                            .toStdString();
        return t;
    }
    return std::nullopt;
}

QString TestoParete(double parete)
{
    return TestoNumero(RoundTo(parete, 2));
}

} // namespace

RegolaTemperatura PareteDaTemperatura(const std::string& famiglia, int materiale, double parete, double tMax,
                                      double tBassa)
{
    RegolaTemperatura r;
    const auto rifiuta = [&r] {
        r.ammessa = false;
        return r;
    };
    if (famiglia != "P3012") {
        if (materiale == 6) {
            if (tBassa < -20.0)
                return rifiuta();
        } else if (materiale == 3 || materiale == 17) {
            if (tMax > 180.0)
                r.parete = 1.0;
        } else {
            if ((materiale == 1 && tMax > 160.0) || (materiale == 5 && tMax > 150.0) || (materiale == 10 && tMax > 230.0))
                return rifiuta();
            if (famiglia != "P25") {
                if (tMax > 140.0 && tMax <= 160.0 && parete < 1.0)
                    r.parete = 1.0;
                else if (tMax > 110.0 && tMax <= 140.0 && parete < 0.75)
                    r.parete = 0.75;
            }
        }
    } else {
        if (tMax > 140.0)
            return rifiuta();
        if (tMax > 100.0 && tMax <= 120.0 && parete < 0.4) {
            r.parete = 0.4;
            r.riserva = materiale == 1 ? 139 : 140;
        } else if (tMax > 120.0 && tMax <= 140.0 && parete < 0.6) {
            r.parete = 0.6;
            r.riserva = materiale == 1 ? 131 : 132;
        }
    }
    return r;
}

std::optional<tuboGeom> TuboConParete(int idGeometria, const tuboGeom& tubo, double parete)
{
    return TuboDellaLista(idGeometria, tubo, [&tubo, parete](ADORecSet& rs) {
        return rs.GetFieldValue(5).toInt() == tubo.tipoMateriale && StessaMisura(rs.GetFieldValue(3).toDouble(), parete)
               && StessaMisura(rs.GetFieldValue(2).toDouble(), tubo.diametroEsterno);
    });
}

double TemperaturaPareti(const dim& d, int tipo)
{
    // The temperatures the coil's screen reads from its form.
    double t = d.tAriaIngresso;
    if (d.tipoDato == 2)
        t = std::max(t, d.tAriaUscita);
    switch (tipo) {
    case TB_EVAPORATORE: return std::max(t, d.tEvaporazione);
    case TB_CONDENSATORE: return std::max(t, d.tLiquidoIngresso);
    default:
        t = std::max(t, d.temperaturaData ? d.tLiquidoUscita : d.tLiquidoIngresso);
        // Both liquid temperatures given: the outlet is one the coil sees.
        return d.unitaPortataLiquido == 0 ? std::max(t, d.tLiquidoUscita) : t;
    }
}

EsitoPareti ApplicaRegolePareti(geom& g, const dim& d, int tipo)
{
    return ApplicaRegolePareti(g, d, tipo,
                               theApp().GetProfileInt(QStringLiteral("Options"), QStringLiteral("SKIPCHECK"), 999) == 1);
}

EsitoPareti ApplicaRegolePareti(geom& g, const dim& d, int tipo, bool saltaControlli)
{
    EsitoPareti e;
    e.tProgetto = TemperaturaPareti(d, tipo);
    e.pareteIniziale = e.pareteTemperatura = e.pareteFinale = g.tubo.spessore;
    // With the temperature checks switched off in the settings the coil
    // screens keep the wall for the temperature (not for the pressure).
    const double tLiquido = tipo == TB_EVAPORATORE ? d.tEvaporazione : d.tLiquidoIngresso;
    const RegolaTemperatura regola =
        saltaControlli
            ? RegolaTemperatura{}
            : PareteDaTemperatura(g.tipoGeometria, g.tubo.tipoMateriale, g.tubo.spessore, e.tProgetto,
                                  std::min(tLiquido, d.tAriaIngresso));
    if (!regola.ammessa) {
        e.esito = EsitoPareti::TemperaturaNonAmmessa;
        return e;
    }
    if (regola.parete > 0.0) {
        std::optional<tuboGeom> altro = TuboConParete(g.idGeometria, g.tubo, regola.parete);
        if (!altro && regola.riserva > 0)
            altro = TuboDellaLista(g.idGeometria, g.tubo,
                                   [&regola](ADORecSet& rs) { return rs.GetFieldValue(1).toLongLong() == regola.riserva; });
        if (altro)
            g.tubo = *altro;
    }
    e.pareteTemperatura = e.pareteFinale = g.tubo.spessore;
    if (tipo != TB_CONDENSATORE && tipo != TB_EVAPORATORE)
        return e;
    const TuboProgetto t = TuboDellaGeometria(g);
    const SelezionaParete seleziona = [&g](double parete) {
        if (const std::optional<tuboGeom> altro = TuboConParete(g.idGeometria, g.tubo, parete))
            g.tubo = *altro;
        return g.tubo.spessore;
    };
    e.pressione = tipo == TB_CONDENSATORE
                      ? PressioneProgettoCondensatore(t, d.pCondensazione, d.liquido.id == CODICE_VAPORE_PARETE, seleziona)
                      : PressioneProgettoEvaporatore(t, d.pEvaporazione, d.pCondensazione, seleziona);
    e.pareteFinale = g.tubo.spessore;
    if (!e.pressione)
        e.esito = EsitoPareti::PressioneNonAmmessa;
    return e;
}

QString TuboNellaDesignazione(const tuboGeom& tubo)
{
    return QStringLiteral("%1X%2mm").arg(TestoNumero(RoundTo(tubo.diametroEsterno, 2)), TestoParete(tubo.spessore));
}

QString EsitoPareti::Avviso() const
{
    // The texts are looked up only for a wall that changed: a batch asks
    // every row it writes, on the screen's thread.
    QStringList avvisi;
    const auto cambio = [&avvisi](double da, double a, const std::function<QString()>& motivo) {
        if (!StessaMisura(da, a))
            avvisi << TestoVista(TV_PARETE_CAMBIATA, "Tube wall changed from %1 to %2 mm: %3").arg(TestoParete(da), TestoParete(a), motivo());
    };
    cambio(pareteIniziale, pareteTemperatura, [this] {
        return TestoVista(TV_PER_TEMPERATURE, "a design temperature of %1 °C needs it").arg(TestoNumero(RoundTo(tProgetto, 1)));
    });
    if (pressione)
        cambio(pareteTemperatura, pareteFinale, [this] {
            return TestoVista(TV_PER_PRESSIONE, "a design pressure of %1 bar needs it").arg(TestoNumero(RoundTo(*pressione, 1)));
        });
    return avvisi.join(QStringLiteral("; "));
}

QString EsitoPareti::Rifiuto() const
{
    switch (esito) {
    case TemperaturaNonAmmessa:
        return TestoVista(60030, "Tube not suited to the operating temperature") + QStringLiteral(" (")
               + TestoNumero(RoundTo(tProgetto, 1)) + QStringLiteral(" °C). ")
               + TestoVista(60040, "Choose a tube whose material or wall suits the maximum temperature.");
    case PressioneNonAmmessa:
        return TestoVista(70900, "Design pressure too high for the chosen construction") + QStringLiteral(". ")
               + TestoVista(70910, "No tube wall suits the design pressure");
    default: return {};
    }
}

bool ImpostaPareteDelPunto(geom& g, const tuboGeom& tubo, const dim& d, int tipo)
{
    g.tubo = tubo;
    return ApplicaRegolePareti(g, d, tipo).esito == EsitoPareti::Ammessa;
}
