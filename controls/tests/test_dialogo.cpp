#include "CEditH.h"
#include "CLabel.h"
#include "CWaitDialog.h"
#include "IdControllo.h"
#include "Archivi.h"
#include "Attivazione.h"
#include "Fotografia.h"

#include <QApplication>
#include <QGridLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The colour of the pixel the widget shows at (x, y).
QRgb Pixel(QWidget& w, int x, int y)
{
    return w.grab().toImage().pixel(x, y);
}

TEST(EditH, BordoPiattoSoloConIlBordo)
{
    CEditH edit;
    edit.resize(120, 24);
    const QColor bordo = edit.ColoreBordo();
    ASSERT_NE(bordo, edit.ColoreSfondo());
    EXPECT_EQ(Pixel(edit, 0, 0), bordo.rgb());
    EXPECT_EQ(Pixel(edit, 119, 23), bordo.rgb());
    EXPECT_EQ(Pixel(edit, 60, 23), bordo.rgb());

    edit.SetBordo(false);
    EXPECT_EQ(Pixel(edit, 0, 0), edit.ColoreSfondo().rgb());

    // A disabled edit draws its border in the disabled colour.
    CEditH disabilitato;
    disabilitato.resize(120, 24);
    disabilitato.setEnabled(false);
    ASSERT_NE(disabilitato.ColoreBordoDisabilitato(), bordo);
    EXPECT_EQ(Pixel(disabilitato, 0, 12), disabilitato.ColoreBordoDisabilitato().rgb());
}

TEST(EditH, ColoriDelSistemaSeguitiFinoAlColoreDelProgramma)
{
    const QPalette originale = QApplication::palette();
    CEditH libero, marcato;
    marcato.SetTextColor(QColor(255, 0, 0));
    EXPECT_EQ(marcato.palette().color(QPalette::Text), QColor(255, 0, 0));

    QPalette scura = originale;
    scura.setColor(QPalette::Shadow, QColor(10, 20, 30));
    scura.setColor(QPalette::Light, QColor(200, 210, 220));
    scura.setColor(QPalette::WindowText, QColor(1, 2, 3));
    QApplication::setPalette(scura);
    QCoreApplication::processEvents();

    EXPECT_EQ(libero.ColoreBordo(), QColor(10, 20, 30));
    EXPECT_EQ(libero.ColoreSfondo(), QColor(200, 210, 220));
    EXPECT_EQ(libero.ColoreTesto(), QColor(1, 2, 3));
    EXPECT_EQ(libero.palette().color(QPalette::Base), QColor(200, 210, 220));
    // The red mark of the program stays; the rest follows the system.
    EXPECT_EQ(marcato.ColoreTesto(), QColor(255, 0, 0));
    EXPECT_EQ(marcato.ColoreBordo(), QColor(10, 20, 30));
    QApplication::setPalette(originale);
}

TEST(EditH, FuocoSelezionaTuttoStaticoSoloLettura)
{
    QWidget finestra;
    auto* primo = new CEditH(&finestra);
    auto* edit = new CEditH(&finestra);
    primo->move(0, 0);
    edit->move(0, 30);
    edit->setText(QStringLiteral("1250"));
    finestra.show();
    ASSERT_TRUE(MostrataEAttiva(&finestra));
    primo->setFocus();
    QTest::keyClick(primo, Qt::Key_Tab);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), QStringLiteral("1250"));
    // Typing replaces the whole value.
    QTest::keyClicks(edit, QStringLiteral("800"));
    EXPECT_EQ(edit->text(), QStringLiteral("800"));

    edit->SetStatic();
    EXPECT_TRUE(edit->IsStatic());
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->cursor().shape(), Qt::ArrowCursor);
    QTest::keyClicks(edit, QStringLiteral("9"));
    EXPECT_EQ(edit->text(), QStringLiteral("800"));
}

TEST(Label, SetterConcatenatiFontEColori)
{
    CLabel etichetta;
    etichetta.SetText(QStringLiteral("Geometria"))
        .SetTextColor(QColor(0, 128, 0))
        .SetBkColor(QColor(128, 128, 128))
        .SetFontName(QStringLiteral("DejaVu Sans"))
        .SetFontSize(14)
        .SetFontBold(true);
    EXPECT_EQ(etichetta.text(), QStringLiteral("Geometria"));
    EXPECT_EQ(etichetta.font().weight(), QFont::Bold);
    EXPECT_EQ(etichetta.font().pointSize(), 14);
    EXPECT_EQ(etichetta.font().family(), QStringLiteral("DejaVu Sans"));
    etichetta.resize(200, 30);
    EXPECT_EQ(Pixel(etichetta, 199, 29), (QColor(128, 128, 128)).rgb());
    EXPECT_EQ(etichetta.palette().color(QPalette::WindowText), QColor(0, 128, 0));

    etichetta.SetFontBold(false);
    EXPECT_EQ(etichetta.font().weight(), QFont::Normal);
    EXPECT_EQ(etichetta.font().pointSize(), 14);
}

TEST(Label, ClicApreSoloIndirizziWebEPosta)
{
    struct Caso {
        const char* testo;
        const char* aperto; // "" = nothing opened
    };
    const Caso casi[] = {
        {"https://www.example.com/prodotti", "https://www.example.com/prodotti"},
        {"www.example.com", "https://www.example.com"},
        {"mailto:ufficio@example.com", "mailto:ufficio@example.com"},
        {"Geometria", ""},
        {"/usr/bin/xterm", ""},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"Premere qui per https://x", ""},
    };
    for (const Caso& c : casi) {
        QStringList aperti;
        CLabel::CSostituisciApritore sostituto([&](const QUrl& u) {
            aperti << u.toString();
            return true;
        });
        CLabel etichetta;
        etichetta.SetText(QString::fromUtf8(c.testo));
        etichetta.resize(300, 20);
        QTest::mouseClick(&etichetta, Qt::LeftButton);
        QTest::mouseClick(&etichetta, Qt::RightButton);
        const QStringList attesi = *c.aperto ? QStringList{QString::fromUtf8(c.aperto)} : QStringList{};
        EXPECT_EQ(aperti, attesi) << c.testo;
    }
}

TEST(Label, LampeggioDelTestoEDelloSfondo)
{
    CLabel etichetta;
    etichetta.SetText(QStringLiteral("ATTENZIONE")).SetBkColor(QColor(255, 255, 0));
    etichetta.SetLampeggio(CLabel::TESTO, 20);
    QTRY_COMPARE_WITH_TIMEOUT(etichetta.text(), QString(), 1000);
    QTRY_COMPARE_WITH_TIMEOUT(etichetta.text(), QStringLiteral("ATTENZIONE"), 1000);
    etichetta.SetLampeggio(CLabel::NESSUNO);
    EXPECT_EQ(etichetta.text(), QStringLiteral("ATTENZIONE"));

    etichetta.SetLampeggio(CLabel::SFONDO, 20);
    // Off: the face colour; on: the label's own background.
    EXPECT_EQ(etichetta.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
    QTRY_COMPARE_WITH_TIMEOUT(etichetta.palette().color(QPalette::Window), QColor(255, 255, 0), 1000);
    EXPECT_EQ(etichetta.text(), QStringLiteral("ATTENZIONE"));
}

class Attesa : public ::testing::Test {
protected:
    QPushButton* Annulla(CWaitDialog& d) { return TrovaControllo<QPushButton>(&d, 2); }
    QProgressBar* Barra(CWaitDialog& d, int id) { return TrovaControllo<QProgressBar>(&d, id); }
    QLabel* Riga(CWaitDialog& d, int id) { return TrovaControllo<QLabel>(&d, id); }

    int m_continua = 1;
};

TEST_F(Attesa, TestiPredefinitiEBarreLimitate)
{
    CWaitDialog attesa(&m_continua);
    EXPECT_TRUE(attesa.isVisible());
    EXPECT_EQ(attesa.windowTitle(), QStringLiteral("Working"));
    EXPECT_EQ(Riga(attesa, 300)->text(), QStringLiteral("Click Cancel to cancel the operation"));
    ASSERT_NE(Annulla(attesa), nullptr);
    EXPECT_EQ(Annulla(attesa)->text(), QStringLiteral("Cancel"));
    // Nothing else of the program takes input meanwhile.
    EXPECT_EQ(QApplication::activeModalWidget(), &attesa);

    attesa.SetPercentComplete(-5, 150);
    EXPECT_EQ(Barra(attesa, 200)->value(), 0);
    EXPECT_EQ(Barra(attesa, 201)->value(), 100);
    attesa.SetPercentComplete(40, 75);
    EXPECT_EQ(Barra(attesa, 200)->value(), 40);
    EXPECT_EQ(Barra(attesa, 201)->value(), 75);

    EXPECT_TRUE(attesa.SetMessageText(QStringLiteral("Riga 3 di 12"), QStringLiteral("Ranghi 4")));
    EXPECT_EQ(Riga(attesa, 300)->text(), QStringLiteral("Riga 3 di 12"));
    EXPECT_EQ(Riga(attesa, 301)->text(), QStringLiteral("Ranghi 4"));
    EXPECT_EQ(m_continua, 1);
}

TEST_F(Attesa, AnnullaFermaIlCicloDelChiamante)
{
    CWaitDialog attesa(&m_continua, QStringLiteral("Calcolo multiplo"), QStringLiteral("Riga 1"));
    EXPECT_EQ(attesa.windowTitle(), QStringLiteral("Calcolo multiplo"));
    int giri = 0;
    while (m_continua && attesa.Pump()) {
        attesa.SetPercentComplete(giri, giri);
        if (++giri == 5)
            QTest::mouseClick(Annulla(attesa), Qt::LeftButton);
        ASSERT_LT(giri, 100);
    }
    EXPECT_EQ(giri, 5);
    EXPECT_EQ(m_continua, 0);
    EXPECT_FALSE(attesa.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Once cancelled the window is gone: the lines keep what they showed.
    EXPECT_FALSE(attesa.SetMessageText(QStringLiteral("dopo"), QStringLiteral("dopo")));
    EXPECT_EQ(Riga(attesa, 300)->text(), QStringLiteral("Riga 1"));
}

TEST_F(Attesa, EscEChiusuraSonoAnnulla)
{
    {
        CWaitDialog attesa(&m_continua);
        QTest::keyClick(&attesa, Qt::Key_Escape);
        EXPECT_EQ(m_continua, 0);
    }
    m_continua = 1;
    CWaitDialog attesa(&m_continua);
    attesa.close();
    EXPECT_EQ(m_continua, 0);
}

TEST_F(Attesa, DistruzioneChiudeSenzaToccareIlFlag)
{
    {
        CWaitDialog attesa(&m_continua);
        attesa.SetPercentComplete(100, 100);
    }
    EXPECT_EQ(m_continua, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A run that ends at once closes the window before the window system has
// activated it: the window it was shown over is the active one afterwards,
// not none. The same when the window was activated.
TEST_F(Attesa, ChiusaSubitoLasciaAttivaLaFinestraSotto)
{
    QWidget finestra;
    finestra.resize(200, 100);
    finestra.show();
    ASSERT_TRUE(MostrataEAttiva(&finestra));
    for (const bool attivata : {false, true}) {
        {
            CWaitDialog attesa(&m_continua, {}, {}, &finestra);
            if (attivata)
                ASSERT_TRUE(QTest::qWaitFor([&] { return attesa.isActiveWindow(); }));
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &finestra; }, 2000)) << attivata;
    }
}

TEST_F(Attesa, UscitaDalProgrammaFermaIlCiclo)
{
    CWaitDialog attesa(&m_continua);
    EXPECT_TRUE(attesa.Pump());
    QEvent fine(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &fine);
    EXPECT_FALSE(attesa.Pump());
}

} // namespace

namespace {

class AttesaInItaliano : public Archivi {};

TEST_F(AttesaInItaliano, TestiDellaLinguaDiLavoro)
{
    int continua = 1;
    CWaitDialog attesa(&continua);
    EXPECT_EQ(attesa.windowTitle(), QStringLiteral("Operazione in corso"));
    EXPECT_EQ(TrovaControllo<QLabel>(&attesa, 300)->text(),
              QStringLiteral("Premere Annulla per interrompere l'operazione"));
    EXPECT_EQ(TrovaControllo<QPushButton>(&attesa, 2)->text(), QStringLiteral("Annulla"));
}

} // namespace

namespace {

TEST_F(AttesaInItaliano, Galleria)
{
    QWidget pannello;
    auto* griglia = new QGridLayout(&pannello);
    const auto riga = [&](const QString& titolo, QWidget* w) {
        const int r = griglia->rowCount();
        griglia->addWidget(new QLabel(titolo, &pannello), r, 0);
        griglia->addWidget(w, r, 1);
    };
    auto* normale = new CEditH(&pannello);
    normale->setText(QStringLiteral("1250"));
    riga(QStringLiteral("CEditH"), normale);
    auto* statico = new CEditH(&pannello);
    statico->setText(QStringLiteral("24,5"));
    statico->SetStatic();
    riga(QStringLiteral("SetStatic"), statico);
    auto* rosso = new CEditH(&pannello);
    rosso->setText(QStringLiteral("3,25"));
    rosso->SetTextColor(QColor(255, 0, 0));
    riga(QStringLiteral("SetTextColor rosso"), rosso);
    auto* disabilitato = new CEditH(&pannello);
    disabilitato->setText(QStringLiteral("0"));
    disabilitato->setEnabled(false);
    riga(QStringLiteral("disabilitato"), disabilitato);
    auto* cliente = new CLabel(&pannello);
    cliente->SetText(QStringLiteral("Clima Nord Impianti")).SetTextColor(QColor(0, 128, 0)).SetFontBold(true);
    riga(QStringLiteral("CLabel"), cliente);
    auto* banda = new CLabel(&pannello);
    banda->SetText(QStringLiteral("Mandata")).SetBkColor(QColor(128, 128, 128)).SetTextColor(Qt::white).SetFontSize(14);
    riga(QStringLiteral("SetBkColor, 14 pt"), banda);
    pannello.resize(360, pannello.sizeHint().height());
    Fotografa(pannello, QStringLiteral("dialogo-edit-label"));

    int continua = 1;
    CWaitDialog attesa(&continua, {}, QStringLiteral("Riga 3 di 12"));
    attesa.SetMessageText(QStringLiteral("Riga 3 di 12"), QStringLiteral("Ricerca del numero di ranghi"));
    attesa.SetPercentComplete(25, 60);
    attesa.adjustSize();
    Fotografa(attesa, QStringLiteral("dialogo-attesa"));
}

} // namespace
