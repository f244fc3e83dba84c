// The drawing as the JOV print dialog asks for it, through the library.
#include "Batterie.h"
#include "CArchivioDisegni.h"
#include "CDisegnoReportLibreria.h"
#include "ScelteDisegno.h"

#include <gtest/gtest.h>

// The print dialog's drawing image goes to the library with every call and
// the library's choice comes back, whether it chose or the user did.
TEST(Adattatori, DrawingOfThePrintDialog)
{
    auto doc = DocumentoProva(DITTA_JOV, MONOFASE);
    CVarselJOV& libreria = *LibreriaDisegni(*doc);
    CDisegnoReportLibreria disegno(libreria);
    disegno.m_nIdImg = 122;
    EXPECT_TRUE(disegno.SetDrawingType(1, &doc->m_geom, -1, doc->m_nIdCalcolo));
    EXPECT_EQ(disegno.m_nIdDisegno, 122);
    libreria.m_elencoQuote.clear();
    disegno.CreaElencoQuote();
    EXPECT_TRUE(HaValore(libreria.m_elencoQuote, 1000.0));

    doc->m_geom.lunghezza = 1200;
    disegno.CalcolaValoreQuote();
    EXPECT_TRUE(HaValore(libreria.m_elencoQuote, 1200.0));

    {
        const auto modali = ScegliDisegno(121);
        disegno.SelectDrawing(nullptr);
    }
    EXPECT_EQ(disegno.m_nIdImg, 121);
    EXPECT_EQ(disegno.m_nIdDisegno, 121);
    {
        const auto modali = ScegliDisegno(-1);
        disegno.SelectDrawing(nullptr);
    }
    EXPECT_EQ(disegno.m_nIdDisegno, 121);
}

// A drawing is held against the geometry chosen: a blank form, with none
// chosen yet, gets no reason naming a geometry (it read "-1"), a chosen one
// outside the drawing's geometries gets it by its name.
TEST(Adattatori, IlDisegnoSiConfrontaSoloConUnaGeometriaScelta)
{
    schedaDisegno s;
    s.geometrie = {3, 4};
    const auto testo = [](long) { return QStringLiteral("geometry %1"); };
    struct Caso {
        int idGeometria;
        const char* tipo;
        QStringList motivi;
    };
    const Caso casi[] = {
        {-1, "", {}},
        {3, "P25", {}},
        {7, "P40", {QStringLiteral("geometry P40")}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.idGeometria);
        geom g;
        g.idGeometria = c.idGeometria;
        g.tipoGeometria = c.tipo;
        EXPECT_EQ(CArchivioDisegni::MotiviNonAdatto(s, g, testo), c.motivi);
        EXPECT_EQ(CArchivioDisegni::Adatto(s, g), c.motivi.isEmpty());
    }
}
