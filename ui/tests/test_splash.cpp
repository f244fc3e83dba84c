#include "AmbienteUi.h"
#include "CSplashWnd.h"
#include "Schermate.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class Splash : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_ambiente = std::make_unique<CAmbienteUi>();
        ASSERT_TRUE(m_ambiente->Avviato());
    }
    void TearDown() override
    {
        CSplashWnd::AbilitaSplash(false);
        delete CSplashWnd::Corrente();
    }
    std::unique_ptr<CAmbienteUi> m_ambiente;
};

TEST_F(Splash, SoloSeAbilitatoEPerLeEdizioniConImmagine)
{
    const QKeyEvent tasto(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    CSplashWnd::MostraSplash(2);
    EXPECT_EQ(CSplashWnd::Corrente(), nullptr);
    EXPECT_FALSE(CSplashWnd::FiltraMessaggio(&tasto));
    CSplashWnd::AbilitaSplash(true);
    CSplashWnd::MostraSplash(7);
    EXPECT_EQ(CSplashWnd::Corrente(), nullptr);
    for (int edizione : {1, 2, 3}) {
        const QPixmap immagine = CSplashWnd::Immagine(edizione);
        ASSERT_FALSE(immagine.isNull());
        EXPECT_EQ(immagine.size(), QSize(480, 300));
    }
}

// A key or a click during the splash closes it and goes no further.
TEST_F(Splash, UnTastoLoChiudeEVieneConsumato)
{
    CSplashWnd::AbilitaSplash(true);
    CSplashWnd::MostraSplash(2);
    CSplashWnd* splash = CSplashWnd::Corrente();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    SalvaSchermata(splash, QStringLiteral("splash-jov"));
    // One at a time.
    CSplashWnd::MostraSplash(3);
    EXPECT_EQ(CSplashWnd::Corrente(), splash);
    const QKeyEvent tasto(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    EXPECT_TRUE(CSplashWnd::FiltraMessaggio(&tasto));
    EXPECT_EQ(CSplashWnd::Corrente(), nullptr);
    const QKeyEvent altroTasto(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    EXPECT_FALSE(CSplashWnd::FiltraMessaggio(&altroTasto));
}

// A box asking the user something during the start closes the splash as it
// shows: the box's first click is the box's.
TEST_F(Splash, UnaFinestraModaleLoChiudeEPrendeIlClic)
{
    CSplashWnd::AbilitaSplash(true);
    CSplashWnd::MostraSplash(2);
    ASSERT_NE(CSplashWnd::Corrente(), nullptr);
    QDialog domanda;
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &domanda);
    QObject::connect(pulsanti, &QDialogButtonBox::rejected, &domanda, &QDialog::reject);
    (new QVBoxLayout(&domanda))->addWidget(pulsanti);
    bool splashChiuso = false;
    QTimer::singleShot(0, &domanda, [&] {
        splashChiuso = CSplashWnd::Corrente() == nullptr;
        QTest::mouseClick(pulsanti->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        // Not closed by the click: ends the wait, and the check below fails.
        QTimer::singleShot(0, &domanda, [&domanda] { domanda.done(QDialog::Accepted); });
    });
    EXPECT_EQ(domanda.exec(), QDialog::Rejected);
    EXPECT_TRUE(splashChiuso);
}

TEST_F(Splash, SiChiudeDaSolo)
{
    CSplashWnd::AbilitaSplash(true);
    CSplashWnd::MostraSplash(1);
    ASSERT_NE(CSplashWnd::Corrente(), nullptr);
    SalvaSchermata(CSplashWnd::Corrente(), QStringLiteral("splash-lumo"));
    EXPECT_TRUE(QTest::qWaitFor([] { return CSplashWnd::Corrente() == nullptr; }, 5000));
    CSplashWnd::MostraSplash(3);
    ASSERT_NE(CSplashWnd::Corrente(), nullptr);
    SalvaSchermata(CSplashWnd::Corrente(), QStringLiteral("splash-fendrix"));
}

} // namespace
