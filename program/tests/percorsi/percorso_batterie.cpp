// Journeys through the coil screens of the started program.
#include "CEditHNum.h"
#include "CMainFrame.h"
#include "CTubiEdit.h"
#include "CWorkspaceProjectBar.h"
#include "CCondView.h"
#include "CRisGenPage.h"
#include "CEvapView.h"
#include "CLiquidiCombo.h"
#include "CMonoView.h"
#include "ComandiFrame.h"
#include "IdControllo.h"
#include "CasiBatteria.h"
#include "Percorso.h"

#include <QCheckBox>
#include <QDialog>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <QPushButton>

using namespace ComandiFrame;

// The main road: a chilled-water coil typed into the single-phase screen,
// rated with F3, its results sheet read, and its data sheet printed to PDF
// from the sheet's own button and read back.
TEST_F(Percorso, AcquaRefrigerataDallaDigitazioneAllaSchedaPdf)
{
    QString potenza;
    Rispondi("CRisultatoSheet", [&](QDialog& d) {
        Fotografa(d, QStringLiteral("mono-risultati"));
        potenza = TrovaControllo<QLineEdit>(&d, 1002)->text();
        CUtente::Premi(&d, QStringLiteral("Stampa"));
    });
    Rispondi("CJovDlgStampa", StampaInPdf);
    Avvia(DITTA_JOV, [&](CUtente& u) {
        AcquaRefrigerata(u);
        u.Tasto(Qt::Key_F3);
    });
    EXPECT_EQ(m_dialoghi, (QStringList{"CCalcoloDlg", "CRisultatoSheet", "CJovDlgStampa"}));
    EXPECT_TRUE(m_messaggi.empty()) << m_messaggi.front().testo.toStdString();
    // About 7080 l/h of water warmed by 5 K: about 41.1 kW.
    EXPECT_NEAR(Numero(potenza), 41.1, 1.0);
    const QStringList pdf = File(QStringLiteral("*.PDF"));
    ASSERT_EQ(pdf.size(), 1);
    const QString testo = TestoPdf(pdf.front());
    EXPECT_TRUE(testo.contains(potenza)) << "capacity " << potenza.toStdString() << " not on the data sheet";
    EXPECT_TRUE(testo.contains(QStringLiteral("Acqua")));
}

// Work saved yesterday is found today: a rated coil saved by its print,
// the program closed and started again on the same folder, the calculation
// reopened with Ctrl+O from the stored-calculation picker and rated again
// to the same capacity.
TEST_F(Percorso, CalcoloSalvatoRiapertoDopoIlRiavvio)
{
    QStringList potenze;
    Rispondi("CRisultatoSheet", [&](QDialog& d) {
        potenze << TrovaControllo<QLineEdit>(&d, 1002)->text();
        if (potenze.size() == 1)
            CUtente::Premi(&d, QStringLiteral("Stampa"));
        else
            CUtente::Premi(&d, QStringLiteral("OK"));
    });
    Rispondi("CJovDlgStampa", StampaInPdf);
    Avvia(DITTA_JOV, [&](CUtente& u) {
        AcquaRefrigerata(u);
        u.Tasto(Qt::Key_F3);
    });
    ASSERT_EQ(potenze.size(), 1);

    Rispondi("CLoadData", [](QDialog& d) {
        Fotografa(d, QStringLiteral("legge-calcolo"));
        // The calculation saved last is the one chosen when the picker opens.
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    Avvia(DITTA_JOV, [&](CUtente& u) {
        u.Tasto(Qt::Key_O, Qt::ControlModifier);
        auto* v = qobject_cast<CMonoView*>(u.Schermata());
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->m_numLunghezza->text(), QStringLiteral("1200"));
        u.Tasto(Qt::Key_F3);
    });
    ASSERT_EQ(potenze.size(), 2);
    EXPECT_EQ(potenze[1], potenze[0]);
    EXPECT_TRUE(m_messaggi.empty()) << m_messaggi.front().testo.toStdString();

    // The same calculation found in the Progetti pane at the next start: a
    // double click on it, Yes to the question, and it rates the same again.
    m_rispostaMessaggi = IDYES;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        QTreeWidget* albero = u.Frame().PannelloProgetto()->Albero();
        ASSERT_TRUE(albero->isVisible());
        const QList<QTreeWidgetItem*> calcoli = albero->findItems(QStringLiteral("1 - "), Qt::MatchStartsWith | Qt::MatchRecursive);
        ASSERT_EQ(calcoli.size(), 1) << "the saved calculation is not in the Progetti pane";
        const QRect riga = albero->visualItemRect(calcoli.front());
        QTest::mouseClick(albero->viewport(), Qt::LeftButton, {}, riga.center());
        CUtente::PausaTraClic();
        QTest::mouseDClick(albero->viewport(), Qt::LeftButton, {}, riga.center());
        CUtente::Attendi();
        u.Tasto(Qt::Key_F3);
    });
    ASSERT_EQ(m_messaggi.size(), 1u);
    EXPECT_TRUE(m_messaggi.front().testo.contains(QStringLiteral("1 ?"))) << m_messaggi.front().testo.toStdString();
    ASSERT_EQ(potenze.size(), 3);
    EXPECT_EQ(potenze[2], potenze[0]);
}

// An R404A evaporator and then an R410A condenser, each typed into its own
// tab of one session and rated with F3: heat goes the way it must and the
// sheet says so.
TEST_F(Percorso, CondensatoreEdEvaporatore)
{
    struct Lettura {
        double kw, tAriaIn, tAriaOut;
    };
    std::vector<Lettura> letture;
    Rispondi("CRisultatoSheet", [&](QDialog& d) {
        // The general page: the refrigerant pages carry fields of the same ids.
        const QWidget* generale = d.findChild<CRisGenPage*>();
        ASSERT_NE(generale, nullptr);
        const auto valore = [generale](int id) { return Numero(TrovaControllo<QLineEdit>(generale, id)->text()); };
        letture.push_back({valore(1002), valore(1024), valore(1026)});
        Fotografa(d, QStringLiteral("bifase-%1").arg(letture.size()));
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    Avvia(DITTA_JOV, [&](CUtente& u) {
        Bifase(u, "Evap", "27", "4", "R404A");
        auto* evap = qobject_cast<CEvapView*>(u.Schermata());
        CUtente::Scrivi(evap->m_editTEvaporazione, QStringLiteral("0"));
        CUtente::Scrivi(evap->m_editTCondensazione, QStringLiteral("40"));
        u.Tasto(Qt::Key_F3);
        Bifase(u, "Cond", "30", "3", "R410A");
        CUtente::Scrivi(qobject_cast<CCondView*>(u.Schermata())->m_editTCondensazione, QStringLiteral("45"));
        u.Tasto(Qt::Key_F3);
    });
    EXPECT_TRUE(m_messaggi.empty()) << m_messaggi.front().testo.toStdString();
    ASSERT_EQ(letture.size(), 2u);
    // The evaporator cools the air, the condenser warms it.
    EXPECT_GT(letture[0].kw, 5.0);
    EXPECT_LT(letture[0].tAriaOut, letture[0].tAriaIn);
    EXPECT_GT(letture[1].kw, 10.0);
    EXPECT_GT(letture[1].tAriaOut, letture[1].tAriaIn);
}
