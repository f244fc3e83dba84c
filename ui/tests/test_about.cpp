#include "AmbienteUi.h"
#include "CAboutDlg.h"
#include "CModuleVersion.h"
#include "CNewTreeListCtrl.h"
#include "CStaticLink.h"
#include "ComandiFrame.h"
#include "CTLFrame.h"
#include "Schermate.h"

#include <gtest/gtest.h>

namespace {

// The rows of the About box's list as "column 0|column 1|column 2".
QStringList Righe(CNewTreeListCtrl* albero)
{
    QStringList righe;
    QTreeWidgetItemIterator it(albero);
    for (; *it; ++it)
        righe << QStringLiteral("%1|%2|%3").arg(albero->GetItemText(*it, 0), albero->GetItemText(*it, 1),
                                                albero->GetItemText(*it, 2));
    return righe;
}

TEST(About, MostraVersioneOpzioniEStatistiche)
{
    CAmbienteUi ambiente(AvvioUi{DITTA_JOV, QStringLiteral("English"), {{"Options/StampaLang", "Italiano"}}});
    ASSERT_TRUE(ambiente.Avviato());
    ambiente.Esegui(QStringLiteral("zoza"), {QStringLiteral("INSERT INTO CALCOLI (IDCALCOLI) VALUES (1), (2)"),
                                             QStringLiteral("INSERT INTO CALCOLICOND (IDCALCOLI) VALUES (5)")});
    CAboutDlg about;
    const QStringList righe = Righe(about.Elenco()->Albero());
    EXPECT_TRUE(righe.contains(QStringLiteral("Zeduz6 Files|Rel. 6.5.0.5 |18-02-2023")));
    EXPECT_TRUE(righe.contains(QStringLiteral("User Name|User|")));
    EXPECT_TRUE(righe.contains(QStringLiteral("Language|English|")));
    EXPECT_TRUE(righe.contains(QStringLiteral("Print Language|Italiano|")));
    EXPECT_TRUE(righe.contains(QStringLiteral("Monophase|2|")));
    EXPECT_TRUE(righe.contains(QStringLiteral("Condensers|1|")));
    EXPECT_TRUE(righe.contains(QStringLiteral("Evaporators|0|")));
    for (const char* modulo : CModuleVersion::MODULI_INCORPORATI) {
        const auto riga = std::find_if(righe.begin(), righe.end(), [modulo](const QString& r) {
            return r.startsWith(QLatin1String(modulo) + QLatin1Char('|'));
        });
        ASSERT_NE(riga, righe.end()) << modulo;
        EXPECT_TRUE(riga->contains(QStringLiteral("|Version: 6.5.0.5|"))) << riga->toStdString();
        EXPECT_FALSE(riga->endsWith(QLatin1Char('|'))) << "file date of " << modulo;
    }
    // The JOV and FENDRIX editions show no web address.
    EXPECT_FALSE(about.Link()->isVisibleTo(&about));
    SalvaSchermata(&about, QStringLiteral("about-jov"));
}

TEST(About, LumoMostraIlSitoEUnModuloAssenteNonHaVersione)
{
    CAmbienteUi ambiente(AvvioUi{DITTA_LUMO, QStringLiteral("Italiano"), {}});
    ASSERT_TRUE(ambiente.Avviato());
    CAboutDlg about;
    // The box speaks the interface's language.
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Informazioni su Zoza"));
    const QStringList righe = Righe(about.Elenco()->Albero());
    for (const char* voce : {"File di Zeduz6|", "Opzioni||", "Nome utente|", "Lingua|Italiano|", "Statistiche||",
                             "Monofase|0|", "Condensatori|0|", "Evaporatori|0|"})
        EXPECT_TRUE(std::any_of(righe.begin(), righe.end(),
                                [voce](const QString& r) { return r.startsWith(QString::fromUtf8(voce)); }))
            << voce << " in " << righe.join(QLatin1Char(' ')).toStdString();
    for (const char* modulo : CModuleVersion::MODULI_INCORPORATI)
        EXPECT_TRUE(std::any_of(righe.begin(), righe.end(), [modulo](const QString& r) {
            return r.startsWith(QLatin1String(modulo) + QStringLiteral("|Versione: "));
        })) << modulo << " in " << righe.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(about.Link()->isVisibleTo(&about));
    EXPECT_EQ(about.Link()->text(), QString::fromLatin1(CAboutDlg::INDIRIZZO_WEB));
    SalvaSchermata(&about, QStringLiteral("about-lumo"));

    CModuleVersion versione;
    EXPECT_FALSE(versione.GetFileVersionInfo(QStringLiteral("ModuloCheNonCe")));
    // A shared library loaded in the process carries its file's version.
    ASSERT_TRUE(versione.GetFileVersionInfo(QStringLiteral("Qt6Core")));
    EXPECT_EQ(versione.Versione()[0], 6);
    EXPECT_TRUE(versione.File().contains(QStringLiteral("libQt6Core.so")));
    // The version and the toolbar's tooltip of the box speak Italian too.
    EXPECT_TRUE(versione.TestoVersione().startsWith(QStringLiteral("Versione: 6."))) << versione.TestoVersione().toStdString();
    EXPECT_EQ(ComandiFrame::Tooltip(ComandiFrame::ID_INFORMAZIONI), QStringLiteral("Informazioni su Zeduz6"));
}

} // namespace
