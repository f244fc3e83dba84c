#include "CDib.h"
#include "CTrackLookButton.h"
#include "Attivazione.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QEnterEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Test bitmaps: 9901 green, 9902 blue, 9903 grey (24 x 24, a white tick on a
// coloured square); 9904 a 64 x 40 red field with a blue 32 x 20 middle.
const QRgb VERDE = qRgb(0x2e, 0x7d, 0x32);
const QRgb BLU = qRgb(0x15, 0x65, 0xc0);
const QRgb GRIGIO = qRgb(0xbd, 0xbd, 0xbd);

QRgb Pixel(QWidget& w, QPoint p)
{
    return w.grab().toImage().pixel(p);
}

void Entra(QWidget& w)
{
    const QPointF centro = QRectF(w.rect()).center();
    QEnterEvent entrata(centro, centro, w.mapToGlobal(centro));
    QApplication::sendEvent(&w, &entrata);
}

void Esce(QWidget& w)
{
    QEvent uscita(QEvent::Leave);
    QApplication::sendEvent(&w, &uscita);
}

class Pulsante : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pulsante.setText(QStringLiteral("Disegno"));
        m_pulsante.resize(120, 30);
        m_pulsante.show();
    }

    // Middle of the bitmap: right of the caption, vertically centred.
    QPoint CentroBitmap() const
    {
        const int testo = m_pulsante.fontMetrics().horizontalAdvance(m_pulsante.text()) + 5;
        const int libero = 120 - 10 - testo;
        return {5 + testo + libero / 2, 15};
    }

    CTrackLookButton m_pulsante;
};

TEST_F(Pulsante, CaricamentoDelleBitmap)
{
    EXPECT_TRUE(m_pulsante.LoadBitmaps(9901, 9902, 9903));
    EXPECT_TRUE(m_pulsante.HaBitmap());
    // A missing normal bitmap leaves none.
    EXPECT_FALSE(m_pulsante.LoadBitmaps(9999));
    EXPECT_FALSE(m_pulsante.HaBitmap());
    // A missing hot bitmap fails the call; the normal one stays loaded.
    EXPECT_FALSE(m_pulsante.LoadBitmaps(9901, 9998, 9903));
    EXPECT_TRUE(m_pulsante.HaBitmap());
    EXPECT_EQ(Pixel(m_pulsante, CentroBitmap() - QPoint(8, 0)), VERDE);
}

TEST_F(Pulsante, PassaggioDelPuntatoreSollevaIlBordo)
{
    ASSERT_TRUE(m_pulsante.LoadBitmaps(9901));
    EXPECT_EQ(m_pulsante.BordoCorrente(), CTrackLookButton::PIATTO);
    const QRgb faccia = Pixel(m_pulsante, {0, 0});
    Entra(m_pulsante);
    EXPECT_EQ(m_pulsante.BordoCorrente(), CTrackLookButton::RILEVATO);
    EXPECT_TRUE(m_pulsante.IsEvidenziato());
    // Raised: light top-left edge, dark bottom-right; no hot bitmap, the normal one.
    EXPECT_EQ(Pixel(m_pulsante, {0, 10}), m_pulsante.palette().color(QPalette::Light).rgb());
    EXPECT_EQ(Pixel(m_pulsante, {119, 10}), m_pulsante.palette().color(QPalette::Dark).rgb());
    EXPECT_EQ(Pixel(m_pulsante, CentroBitmap() - QPoint(8, 0)), VERDE);
    Esce(m_pulsante);
    EXPECT_EQ(m_pulsante.BordoCorrente(), CTrackLookButton::PIATTO);
    EXPECT_EQ(Pixel(m_pulsante, {0, 10}), faccia);

    ASSERT_TRUE(m_pulsante.LoadBitmaps(9901, 9902));
    Entra(m_pulsante);
    EXPECT_EQ(Pixel(m_pulsante, CentroBitmap() - QPoint(8, 0)), BLU);
}

TEST_F(Pulsante, DisabilitatoSenzaBitmapSoloLaDidascaliaInRilievo)
{
    ASSERT_TRUE(m_pulsante.LoadBitmaps(9901));
    m_pulsante.setEnabled(false);
    const QImage immagine = m_pulsante.grab().toImage();
    const QRgb faccia = immagine.pixel(0, 0);
    EXPECT_EQ(immagine.pixel(CentroBitmap() - QPoint(8, 0)), faccia);
    // The caption is drawn twice, in the light and in the dark colour.
    bool chiaro = false, scuro = false;
    for (int x = 5; x < CentroBitmap().x() - 12; ++x) {
        for (int y = 2; y < 28; ++y) {
            chiaro = chiaro || immagine.pixel(x, y) == m_pulsante.palette().color(QPalette::Light).rgb();
            scuro = scuro || immagine.pixel(x, y) == m_pulsante.palette().color(QPalette::Dark).rgb();
        }
    }
    EXPECT_TRUE(chiaro);
    EXPECT_TRUE(scuro);

    ASSERT_TRUE(m_pulsante.LoadBitmaps(9901, 0, 9903));
    EXPECT_EQ(Pixel(m_pulsante, CentroBitmap() - QPoint(8, 0)), GRIGIO);
}

TEST_F(Pulsante, ClicSoloRilasciandoSulPulsante)
{
    QSignalSpy clic(&m_pulsante, &QAbstractButton::clicked);
    ASSERT_TRUE(MostrataEAttiva(&m_pulsante));
    QTest::mousePress(&m_pulsante, Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(m_pulsante.BordoCorrente(), CTrackLookButton::INCASSATO);
    QTest::mouseMove(&m_pulsante, {300, 10});
    EXPECT_EQ(m_pulsante.BordoCorrente(), CTrackLookButton::PIATTO);
    QTest::mouseRelease(&m_pulsante, Qt::LeftButton, {}, {300, 10});
    EXPECT_EQ(clic.count(), 0);

    QTest::mouseClick(&m_pulsante, Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(clic.count(), 1);
    EXPECT_EQ(m_pulsante.BordoCorrente(), CTrackLookButton::RILEVATO);
}

TEST_F(Pulsante, FuocoEvidenziaEDidascaliaBlu)
{
    ASSERT_TRUE(MostrataEAttiva(&m_pulsante));
    m_pulsante.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(m_pulsante.BordoCorrente(), CTrackLookButton::RILEVATO);
    const QImage immagine = m_pulsante.grab().toImage();
    bool blu = false;
    for (int x = 5; x < 60; ++x)
        for (int y = 2; y < 28; ++y)
            blu = blu || immagine.pixel(x, y) == qRgb(0, 0, 255);
    EXPECT_TRUE(blu);
    m_pulsante.clearFocus();
    EXPECT_EQ(m_pulsante.BordoCorrente(), CTrackLookButton::PIATTO);
}

TEST_F(Pulsante, SoloBitmapCentrataORitagliata)
{
    m_pulsante.setText(QString());
    m_pulsante.SetBitmapOnly(true);
    ASSERT_TRUE(m_pulsante.LoadBitmaps(9901));
    // Smaller than the face: in the middle, the face around it.
    EXPECT_EQ(Pixel(m_pulsante, {60 - 8, 15}), VERDE);
    EXPECT_NE(Pixel(m_pulsante, {20, 15}), VERDE);
    // Larger than the face: its middle part.
    ASSERT_TRUE(m_pulsante.LoadBitmaps(9904));
    m_pulsante.resize(34, 22);
    const QImage immagine = m_pulsante.grab().toImage();
    for (const QPoint p : {QPoint(1, 1), QPoint(32, 20), QPoint(17, 11)})
        EXPECT_EQ(immagine.pixel(p), qRgb(0, 0, 255)) << p.x() << "," << p.y();
}

TEST(Dib, CaricamentoDimensioniEDisegno)
{
    CDib bitmap;
    EXPECT_FALSE(bitmap.IsLoaded());
    EXPECT_FALSE(bitmap.Load(9999));
    EXPECT_FALSE(bitmap.LoadFile(QStringLiteral("/nessuna/cartella/logo.png")));
    ASSERT_TRUE(bitmap.Load(QStringLiteral("9904")));
    EXPECT_EQ(bitmap.GetSize(), QSize(64, 40));

    QImage pagina(128, 80, QImage::Format_ARGB32);
    pagina.fill(Qt::white);
    {
        QPainter p(&pagina);
        bitmap.Draw(p, QRect(0, 0, 128, 80));
    }
    // Stretched twice: the blue middle spans 32..95 x 20..59.
    EXPECT_EQ(pagina.pixel(64, 40), qRgb(0, 0, 255));
    EXPECT_EQ(pagina.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(pagina.pixel(100, 70), qRgb(255, 0, 0));
    // Only a part of it.
    pagina.fill(Qt::white);
    {
        QPainter p(&pagina);
        bitmap.Draw(p, QRect(0, 0, 10, 10), QRect(16, 10, 32, 20));
    }
    EXPECT_EQ(pagina.pixel(5, 5), qRgb(0, 0, 255));
    EXPECT_EQ(pagina.pixel(20, 20), qRgb(255, 255, 255));

    bitmap.DeleteObject();
    EXPECT_FALSE(bitmap.IsLoaded());
    EXPECT_TRUE(bitmap.Load(184));
}

} // namespace

namespace {

// The pictures of the program's bitmap-only buttons: the header-size button
// (208 sized by hand, 209 automatic), the tube-kind button (216 smooth, 217
// finned, 223 spiral fin), the customer-model button (254 chosen, 255 none)
// and the help buttons (2860).
constexpr int BITMAP_PULSANTI[] = {208, 209, 216, 217, 223, 254, 255, 2860};

// Pixels that differ from the face around the picture (its corner).
int PixelDisegnati(const QImage& immagine)
{
    const QRgb fondo = immagine.pixel(0, 0);
    int disegnati = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            disegnati += immagine.pixel(x, y) != fondo;
    return disegnati;
}

} // namespace

// Each button face the screens load is shipped and draws a picture that
// fills a good part of the face, in every state.
TEST(BitmapPulsanti, OgniPulsanteMostraLaSuaFigura)
{
    QWidget galleria;
    auto* riga = new QHBoxLayout(&galleria);
    for (const int id : BITMAP_PULSANTI) {
        auto* pulsante = new CTrackLookButton(&galleria);
        ASSERT_TRUE(pulsante->LoadBitmaps(id, id, id)) << id;
        pulsante->SetBitmapOnly(true);
        const QSize dimensione = pulsante->sizeHint();
        EXPECT_GE(dimensione.width(), 16) << id;
        EXPECT_LE(dimensione.height(), 26) << id << ": taller than the combo beside it";
        riga->addWidget(pulsante);
    }
    galleria.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&galleria));
    for (CTrackLookButton* pulsante : galleria.findChildren<CTrackLookButton*>()) {
        const QImage faccia = pulsante->grab().toImage();
        const int area = faccia.width() * faccia.height();
        EXPECT_GT(PixelDisegnati(faccia), area / 5);
        pulsante->setEnabled(false);
        EXPECT_GT(PixelDisegnati(pulsante->grab().toImage()), area / 5);
        pulsante->setEnabled(true);
    }
    QDir().mkpath(QStringLiteral(PLUVINA_SCREENSHOT_DIR));
    galleria.grab().scaled(galleria.size() * 4).save(QStringLiteral(PLUVINA_SCREENSHOT_DIR "/pulsanti-bitmap.png"));
}
