#include "CostruzioneDaListe.h"

#include "ADORecSet.h"
#include "CDAOCombo.h"
#include "CGeometriaC.h"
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

// The text list `carica` shows for the row `id`, or else `memorizzato`.
QString NomeDaLista(void (*carica)(CDAOCombo*, ADOConn*, long), ADOConn* conn, long idGeometria, int id,
                    const std::string& memorizzato)
{
    if (conn) {
        CDAOCombo lista;
        carica(&lista, conn, idGeometria);
        if (lista.SelectValue(id))
            return lista.RetrieveDesc();
    }
    return QString::fromStdString(memorizzato);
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
        f.codice = TestoListaCostruzione(rs, 3);
        f.spessore = rs.GetFieldValue(4).toDouble();
        f.valore2 = rs.GetFieldValue(6).toDouble();
        f.costoKg = rs.GetFieldValue(QStringLiteral("costokg")).toDouble();
    });
    // Named as the frame list shows it, as a coil screen names the frame it picks.
    g.telaio.descrizione = NomeDaLista(&CaricaListaTelai, conn, g_nDitta, g.telaio.id, g.telaio.descrizione).toStdString();
}

void CaricaListaTelai(CDAOCombo* telai, ADOConn* conn, long ditta)
{
    telai->SetColumns(conn, 0, 2);
    telai->SetLangCol(1, 2);
    if (telai->Open(QStringLiteral("TELAIO: SPESSORE E MATERIALE"), CDAOCombo::SORGENTE_QUERY, ditta)) {
        const int colonne[] = {4, 2};
        const QString decorazioni[] = {QStringLiteral(";mm"), {}};
        telai->Load(2, colonne, decorazioni);
    }
}

NomiCostruzione NomiDaListe(const geom& g)
{
    ADOConn* conn = theApp().m_pConnBatterie;
    NomiCostruzione nomi;
    nomi.tubo = NomeDaLista(&CGeometriaC::CaricaListaTubi, conn, g.idGeometria, g.tubo.id, g.tubo.descrizione);
    nomi.aletta = g.tuboLiscio ? QString::fromStdString(g.aletta.descrizione)
                               : NomeDaLista(&CGeometriaC::CaricaListaAlette, conn, g.idGeometria, g.aletta.id,
                                             g.aletta.descrizione);
    return nomi;
}
