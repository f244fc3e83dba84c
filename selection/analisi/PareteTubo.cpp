#include "PareteTubo.h"

#include "ADORecSet.h"
#include "CPluvinaApp.h"
#include "PressioneProgetto.h"
#include "dim.h"
#include "geom.h"
#include "risultato.h"

#include <cmath>

namespace {

bool Pari(double a, double b)
{
    return std::abs(a - b) < 1e-6;
}

} // namespace

std::optional<tuboGeom> TuboConParete(int idGeometria, const tuboGeom& tubo, double parete)
{
    ADOConn* conn = theApp().m_pConnBatterie;
    if (!conn)
        return std::nullopt;
    ADORecSet rs(conn);
    const QVariantList parametri{QVariant::fromValue<qlonglong>(idGeometria)};
    if (!rs.OpenQuery(adOpenStatic, QStringLiteral("TUBI: DIAMETRO SPESSORE E MATERIALE PER GEOMETRIA"), &parametri,
                      adLockReadOnly))
        return std::nullopt;
    // Columns as the coil screens' tube list reads them.
    for (; !rs.IsEOF(); rs.MoveNext()) {
        if (rs.GetFieldValue(5).toInt() != tubo.tipoMateriale || !Pari(rs.GetFieldValue(3).toDouble(), parete)
            || !Pari(rs.GetFieldValue(2).toDouble(), tubo.diametroEsterno))
            continue;
        tuboGeom t = tubo;
        t.id = rs.GetFieldValue(1).toInt();
        t.codice = rs.GetFieldValue(4).toString().toStdString();
        t.valore1 = rs.GetFieldValue(7).toDouble();
        t.valore2 = rs.GetFieldValue(8).toDouble();
        t.spessore = rs.GetFieldValue(3).toDouble();
        t.diametroInterno = t.diametroEsterno - 2.0 * t.spessore;
        return t;
    }
    return std::nullopt;
}

bool ImpostaPareteDelPunto(geom& g, const tuboGeom& tubo, const dim& d, int tipo)
{
    g.tubo = tubo;
    const TuboProgetto t = TuboDellaGeometria(g);
    const SelezionaParete seleziona = [&g](double parete) {
        if (const std::optional<tuboGeom> altro = TuboConParete(g.idGeometria, g.tubo, parete))
            g.tubo = *altro;
        return g.tubo.spessore;
    };
    const std::optional<double> ps =
        tipo == TB_CONDENSATORE
            ? PressioneProgettoCondensatore(t, d.pCondensazione, d.liquido.id == 9, seleziona)
            : PressioneProgettoEvaporatore(t, d.pEvaporazione, d.pCondensazione, seleziona);
    return ps.has_value();
}
