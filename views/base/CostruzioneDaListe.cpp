#include "CostruzioneDaListe.h"

#include "ADORecSet.h"
#include "CPluvinaApp.h"
#include "geom.h"

#include <QString>
#include <QVariant>

namespace {

// Runs `leggi` on the saved query's row whose column `colonnaId` is `id`;
// false when there is none.
template <typename Lettura>
bool RigaListaCostruzione(ADOConn* conn, const char* query, long parametro, int colonnaId, int id, Lettura leggi)
{
    ADORecSet rs(conn);
    const QVariantList valori{QVariant::fromValue<qlonglong>(parametro)};
    if (!rs.OpenQuery(adOpenStatic, QString::fromLatin1(query), &valori, adLockReadOnly))
        return false;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        if (rs.GetFieldValue(colonnaId).toInt() == id) {
            leggi(rs);
            return true;
        }
    }
    return false;
}

std::string TestoListaCostruzione(ADORecSet& rs, int colonna)
{
    return rs.GetFieldValue(colonna).toString().toStdString();
}

} // namespace

void CompletaCostruzioneDaListe(geom& g)
{
    if (g.tuboLiscio)
        g.aletta.codice.clear();
    ADOConn* conn = theApp().m_pConnBatterie;
    if (!conn)
        return;
    // Columns as the coil screens' lists read them.
    RigaListaCostruzione(conn, "TUBI: DIAMETRO SPESSORE E MATERIALE PER GEOMETRIA", g.idGeometria, 1, g.tubo.id,
                         [&g](ADORecSet& rs) { g.tubo.codice = TestoListaCostruzione(rs, 4); });
    if (!g.tuboLiscio)
        RigaListaCostruzione(conn, "ALETTE: SPESSORE E MATERIALE PER GEOMETRIA", g.idGeometria, 1, g.aletta.id,
                             [&g](ADORecSet& rs) { g.aletta.codice = TestoListaCostruzione(rs, 5); });
    RigaListaCostruzione(conn, "TELAIO: SPESSORE E MATERIALE", g_nDitta, 0, g.telaio.id, [&g](ADORecSet& rs) {
        telaioGeom& f = g.telaio;
        f.tipoMateriale = rs.GetFieldValue(1).toInt();
        f.materiale = TestoListaCostruzione(rs, 2);
        // Shown as the frame list shows it: the material's name in the interface language.
        const QString nome = g_language.GetText(51000 + 10L * f.tipoMateriale).trimmed();
        f.descrizione = nome.isEmpty() ? f.materiale : nome.toStdString();
        f.codice = TestoListaCostruzione(rs, 3);
        f.spessore = rs.GetFieldValue(4).toDouble();
        f.valore2 = rs.GetFieldValue(6).toDouble();
        f.costoKg = rs.GetFieldValue(QStringLiteral("costokg")).toDouble();
    });
}
