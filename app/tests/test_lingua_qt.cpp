#include "Interazione.h"
#include "LinguaQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The buttons of the message box on screen as a user reads them; answers No.
QStringList PulsantiRispondendoNo()
{
    QStringList letti;
    QTimer::singleShot(0, [&letti] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton* b : box->buttons())
            letti << b->text().remove(QLatin1Char('&'));
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(MessageBox(QStringLiteral("?"), {}, MB_YESNO), IDNO);
    letti.sort();
    return letti;
}

struct CasoLingua {
    const char* lingua;
    QStringList pulsanti;
    const char* data;
};

} // namespace

// Qt's own dialog texts and dates speak the interface language, and follow
// it when it changes back and forth.
TEST(LinguaQt, PulsantiEDateNellaLinguaDellInterfaccia)
{
    const CasoLingua casi[] = {
        {"Italiano", {QStringLiteral("No"), QStringLiteral("Sì")}, "15 dic 2026"},
        {"English", {QStringLiteral("No"), QStringLiteral("Yes")}, "15 Dec 2026"},
        {"Italiano", {QStringLiteral("No"), QStringLiteral("Sì")}, "15 dic 2026"},
    };
    for (const CasoLingua& c : casi) {
        SCOPED_TRACE(c.lingua);
        InstallaTestiQt(QLatin1String(c.lingua));
        EXPECT_EQ(PulsantiRispondendoNo(), c.pulsanti);
        EXPECT_EQ(DataInLingua(QDate(2026, 12, 15), QLatin1String(c.lingua)), QLatin1String(c.data));
    }
    InstallaTestiQt(QStringLiteral("English"));
}

// A program without a language database of its own (the maintenance tool)
// gives Qt the system's locale: Italian buttons on an Italian system.
TEST(LinguaQt, PulsantiNellaLinguaDelSistema)
{
    InstallaTestiQt(QLocale(QLocale::Italian, QLocale::Italy));
    EXPECT_EQ(PulsantiRispondendoNo(), (QStringList{QStringLiteral("No"), QStringLiteral("Sì")}));
    InstallaTestiQt(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(PulsantiRispondendoNo(), (QStringList{QStringLiteral("No"), QStringLiteral("Yes")}));
}
