#include "NomiCostruzione.h"

#include "ADORecSet.h"
#include "CPluvinaApp.h"
#include "geom.h"

#include <QString>
#include <QVariant>

namespace {

// The text in column `colonnaNome` of the saved query's row whose column
// `colonnaId` is `id`; `trovato` tells whether there was one.
std::string NomeDaListaCostruzione(ADOConn* conn, const char* query, long parametro, int colonnaId, int id,
                                   int colonnaNome, bool& trovato)
{
    trovato = false;
    ADORecSet rs(conn);
    const QVariantList valori{QVariant::fromValue<qlonglong>(parametro)};
    if (!rs.OpenQuery(adOpenStatic, QString::fromLatin1(query), &valori, adLockReadOnly))
        return {};
    for (; !rs.IsEOF(); rs.MoveNext()) {
        if (rs.GetFieldValue(colonnaId).toInt() == id) {
            trovato = true;
            return rs.GetFieldValue(colonnaNome).toString().toStdString();
        }
    }
    return {};
}

void AssegnaNomeLista(std::string& nome, ADOConn* conn, const char* query, long parametro, int colonnaId, int id,
                      int colonnaNome)
{
    bool trovato = false;
    std::string letto = NomeDaListaCostruzione(conn, query, parametro, colonnaId, id, colonnaNome, trovato);
    if (trovato)
        nome = std::move(letto);
}

} // namespace

void NomiCostruzioneDaListe(geom& g)
{
    if (g.tuboLiscio)
        g.aletta.codice.clear();
    ADOConn* conn = theApp().m_pConnBatterie;
    if (!conn)
        return;
    // Columns as the coil screens' lists read them: tube code 4, fin code 5
    // (value column 1 of both), frame code 3 (value column 0).
    AssegnaNomeLista(g.tubo.codice, conn, "TUBI: DIAMETRO SPESSORE E MATERIALE PER GEOMETRIA", g.idGeometria, 1,
                     g.tubo.id, 4);
    if (!g.tuboLiscio)
        AssegnaNomeLista(g.aletta.codice, conn, "ALETTE: SPESSORE E MATERIALE PER GEOMETRIA", g.idGeometria, 1,
                         g.aletta.id, 5);
    AssegnaNomeLista(g.telaio.codice, conn, "TELAIO: SPESSORE E MATERIALE", g_nDitta, 0, g.telaio.id, 3);
}
