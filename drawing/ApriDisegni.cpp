#include "ApriDisegni.h"

#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CQuoteDocumento.h"
#include "CVarselJOV.h"
#include "DatiCalcolo.h"

bool ApriDisegni(CPluvinaDoc& doc)
{
    CPluvinaApp& app = theApp();
    const QString suffisso = CPluvinaApp::SuffissoDataLink(g_nDitta);
    auto apri = [&suffisso](ADOConn& conn, const char* nome) {
        // A server connection that was lost is opened again; one never
        // opened (or given up) is opened now.
        if (!conn.Ripristina() && !conn.Perduta())
            conn.Open(QLatin1String(nome) + suffisso);
        return conn.IsOpen() ? &conn : nullptr;
    };
    app.m_pConnDisegni = apri(app.m_connDisegni, "disegni");
    app.m_pConnDiscfg = apri(app.m_connDiscfg, "discfg");

    if (!doc.m_pDisegno) {
        const QString cartella = app.GetProfileString(QStringLiteral("Path"), QStringLiteral("JOVBMPPATH"),
                                                      g_nDitta == DITTA_JOV ? QStringLiteral("JOV/")
                                                                            : QStringLiteral("FENDRIX/"));
        auto libreria = std::make_unique<CVarselJOV>(&app.m_connDisegni, &app.m_connDiscfg, cartella,
                                                     &app.m_connBatterie, &doc.m_geom, &g_language);
        auto documento = std::make_unique<CQuoteDocumento>(doc, &app.m_connDiscfg, &app.m_connBatterie);
        documento->ImpostaClienteLibreria(&libreria->m_nIdCliente);
        libreria->ImpostaDocumento(std::move(documento));
        doc.m_pDisegno = std::move(libreria);
    }
    if (CVarselJOV* libreria = LibreriaDisegni(doc)) {
        libreria->m_nDitta = g_nDitta;
        libreria->m_pOpzioni = &g_datiCalcolo;
    }
    return app.m_pConnDisegni && app.m_pConnDiscfg;
}

CVarselJOV* LibreriaDisegni(const CPluvinaDoc& doc)
{
    return dynamic_cast<CVarselJOV*>(doc.m_pDisegno.get());
}

bool PreparaDisegno(CVarselJOV& libreria, CPluvinaDoc& doc)
{
    // The document keeps its own calculation kind, under which the
    // calculation and its drawing revisions are stored.
    const int tipo = doc.m_nIdCliente == -1 ? 1 : doc.m_nCategoria;
    libreria.m_nIdImg = doc.m_nIdImg;
    libreria.m_dPeso = doc.m_maker.CalcolaPeso(doc.m_geom);
    const bool adatto = libreria.SetDrawingType(tipo, &doc.m_geom, doc.m_nIdDisegno, doc.m_nIdCalcolo);
    libreria.CreaElencoQuote(libreria.Documento(), nullptr, true);
    return adatto;
}
