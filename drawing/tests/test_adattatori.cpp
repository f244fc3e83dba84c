// The drawing as the results sheet's drawing page and the JOV print dialog
// ask for it, through the library.
#include "Batterie.h"
#include "CDisegnoReportLibreria.h"
#include "CDisegnoRisultatiLibreria.h"
#include "CRisDrawingPage.h"
#include "CSceltaDisegno.h"
#include "IdControllo.h"
#include "Interazione.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Answers the library's picker with drawing `id` (or cancels it, for -1).
CSostituisciModali ScegliDisegno(int id)
{
    return CSostituisciModali([id](QDialog& dialogo) {
        if (id < 0)
            return static_cast<int>(QDialog::Rejected);
        QListWidget* elenco = dynamic_cast<CSceltaDisegno&>(dialogo).Elenco();
        for (int i = 0; i < elenco->count(); ++i)
            if (elenco->item(i)->data(Qt::UserRole).toInt() == id)
                elenco->setCurrentRow(i);
        return static_cast<int>(QDialog::Accepted);
    });
}

bool HaValore(const std::vector<valoreQuota>& elenco, double valore)
{
    return std::any_of(elenco.begin(), elenco.end(), [valore](const valoreQuota& q) { return q.valore == valore; });
}

} // namespace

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
