// The results sheet's drawing page on the drawing library.
#include "Batterie.h"
#include "CDisegnoRisultatiLibreria.h"
#include "CRisDrawingPage.h"
#include "IdControllo.h"
#include "ScelteDisegno.h"

#include <QDir>
#include <QPushButton>
#include <gtest/gtest.h>

// The page paints the document's drawing once it is shown, with the values of
// the coil, and the drawing picked there becomes the document's image.
TEST(Adattatori, DrawingPageOfTheResultsSheet)
{
    auto doc = DocumentoProva(DITTA_JOV, MONOFASE);
    doc->m_nIdCliente = -1; // the standard drawings
    doc->m_nIdDisegno = 122;
    CVarselJOV& libreria = *LibreriaDisegni(*doc);
    libreria.m_elencoQuote.clear();
    CDisegnoRisultatiLibreria disegno(libreria, *doc);
    CContestoRisultati contesto;
    contesto.pDisegno = &disegno;
    CRisDrawingPage pagina(contesto);
    pagina.resize(900, 640);
    pagina.show();

    EXPECT_EQ(libreria.m_nIdDisegno, 122);
    EXPECT_TRUE(HaValore(libreria.m_elencoQuote, 1000.0)); // the finned length
    EXPECT_GT(libreria.m_dPeso, 0.0);
    QDir().mkpath(QStringLiteral(PLUVINA_SCREENSHOT_DIR));
    const QImage immagine = pagina.grab().toImage();
    ASSERT_TRUE(immagine.save(QStringLiteral(PLUVINA_SCREENSHOT_DIR "/pagina_risultati.png")));
    // Lines of the drawing across the middle of the page, not an empty ground.
    int scuri = 0;
    for (int x = 0; x < immagine.width(); ++x)
        scuri += qGray(immagine.pixel(x, immagine.height() / 2)) < 128;
    EXPECT_GT(scuri, 20);

    auto* selezione = qobject_cast<QPushButton*>(TrovaControllo(&pagina, CRisDrawingPage::ID_SELEZIONE));
    ASSERT_NE(selezione, nullptr);
    EXPECT_TRUE(selezione->isEnabled());
    {
        const auto modali = ScegliDisegno(121);
        selezione->click();
    }
    EXPECT_EQ(doc->m_nIdImg, 121);
    EXPECT_EQ(libreria.m_nIdDisegno, 121);
    {
        const auto modali = ScegliDisegno(-1);
        EXPECT_FALSE(disegno.SelezionaDisegno(nullptr));
    }
    EXPECT_EQ(doc->m_nIdImg, 121);
}
