// Journeys through the coil screens as a new user finds them: language
// switches, save and reload, the messages of refused input, the results
// sheet against the printed data sheet.
#include "CDAOCombo.h"
#include "CEditHNum.h"
#include "CLiquidiCombo.h"
#include "CSelEdit.h"
#include "CMainFrame.h"
#include "CMonoView.h"
#include "ComandiFrame.h"
#include "CasiBatteria.h"
#include "IdControllo.h"
#include "Percorso.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <functional>

using namespace ComandiFrame;

// A new working language chosen on any coil tab keeps what the screen
// holds: the same fluids in the list, the same fluid and tube chosen,
// and no database error on the way.
TEST_F(Percorso, LinguaNuovaSuOgniSchedaBatteria)
{
    for (const char* scheda : {"Mono", "Evap", "Cond"}) {
        SCOPED_TRACE(scheda);
        m_messaggi.clear();
        Rispondi("COptions", Lingua(QStringLiteral("English")));
        Avvia(DITTA_JOV, [&](CUtente& u) {
            ASSERT_TRUE(u.Scheda(QLatin1String(scheda)));
            auto* v = qobject_cast<CPluvinaView*>(u.Schermata());
            ASSERT_NE(v, nullptr);
            // A tube other than the geometry's standard one.
            ASSERT_GT(v->m_comboTubi->count(), 1);
            EXPECT_TRUE(CUtente::Scegli(
                v->m_comboTubi, v->m_comboTubi->itemText((v->m_comboTubi->currentIndex() + 1) % v->m_comboTubi->count())));
            const int fluidi = v->m_comboFluido->count();
            const long fluido = v->m_comboFluido->RetrieveValue();
            const long tubo = v->m_comboTubi->RetrieveValue();
            ASSERT_GT(fluidi, 0);
            ASSERT_TRUE(u.Menu(ID_OPZIONI));
            Fotografa(u.Frame(), QStringLiteral("inglese-") + QLatin1String(scheda));
            EXPECT_EQ(v->m_comboFluido->count(), fluidi);
            EXPECT_EQ(v->m_comboFluido->RetrieveValue(), fluido);
            EXPECT_EQ(v->m_comboTubi->RetrieveValue(), tubo);
            // Back to Italian for the next start.
            Rispondi("COptions", Lingua(QStringLiteral("Italiano")));
            ASSERT_TRUE(u.Menu(ID_OPZIONI));
            EXPECT_EQ(v->m_comboFluido->count(), fluidi);
            EXPECT_EQ(v->m_comboFluido->RetrieveValue(), fluido);
        });
        for (const MessaggioMostrato& m : m_messaggi)
            ADD_FAILURE() << m.testo.toStdString();
    }
}

// The duty kind and the tube-side requirement say what their numbers are:
// a new entry clears the number typed under the old one, and a stored
// calculation comes back with the entries and numbers it was saved with.
TEST_F(Percorso, IlSelettoreDiceCosaEIlNumero)
{
    QStringList potenze;
    Rispondi("CRisultatoSheet", [&](QDialog& d) {
        potenze << TrovaControllo<QLineEdit>(&d, 1002)->text();
        CUtente::Premi(&d, QStringLiteral("Stampa"));
    });
    Rispondi("CJovDlgStampa", StampaInPdf);
    Rispondi("CLoadData", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
    Avvia(DITTA_JOV, [&](CUtente& u) {
        auto* v = qobject_cast<CMonoView*>(u.Schermata());
        ASSERT_NE(v, nullptr);
        AcquaRefrigerata(u);
        // Rows given: the tube side is then given by its circuits, and
        // neither the 13 °C nor the 40 kPa is read as rows or circuits.
        ASSERT_TRUE(CUtente::Scegli(v->m_tipoDato, QStringLiteral("Numero ranghi")));
        EXPECT_EQ(v->m_tipoDatoLiquido->currentText(), QStringLiteral("Numero circuiti"));
        EXPECT_EQ(v->m_numValore->text(), QString());
        EXPECT_EQ(v->m_numValoreLiquido->text(), QString());
        CUtente::Scrivi(v->m_numValore, QStringLiteral("2"));
        CUtente::Scrivi(v->m_numValoreLiquido, QStringLiteral("6"));
        ASSERT_TRUE(CUtente::Scegli(v->m_tipoDatoLiquido, QStringLiteral("Perdita di carico")));
        EXPECT_EQ(v->m_numValoreLiquido->text(), QString());
        CUtente::Scrivi(v->m_numValoreLiquido, QStringLiteral("40"));
        u.Tasto(Qt::Key_F3);
        ASSERT_EQ(potenze.size(), 1);

        // Reloaded: the same entries, the same numbers, the same capacity.
        CUtente::Scegli(v->m_tipoDato, QStringLiteral("Temperatura aria uscita"));
        CUtente::Scrivi(v->m_numValore, QStringLiteral("14"));
        ASSERT_TRUE(u.Menu(ID_CARICA));
        EXPECT_EQ(v->m_tipoDato->currentText(), QStringLiteral("Numero ranghi"));
        EXPECT_EQ(v->m_numValore->text(), QStringLiteral("2"));
        EXPECT_TRUE(v->m_tipoDatoLiquido->currentText().startsWith(QStringLiteral("Perdita di carico")));
        EXPECT_EQ(v->m_numValoreLiquido->text(), QStringLiteral("40"));
        ASSERT_TRUE(u.Menu(ID_ESEGUI_CALCOLO));
        ASSERT_EQ(potenze.size(), 2) << m_dialoghi.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(potenze[1], potenze[0]);
    });
    // Reloaded and printed as it was, the calculation keeps its number and
    // its data sheet replaces the first, once the user agrees.
    for (const MessaggioMostrato& m : m_messaggi)
        if (!m.testo.contains(QStringLiteral("esiste già")))
            ADD_FAILURE() << m.testo.toStdString();
}

// Chilled water with 30 % propylene glycol: rated, and the results sheet
// names the glycol as the data sheet does; the circuits chosen keep the
// 40 kPa required, so nothing is said of the pressure drop.
TEST_F(Percorso, GlicolePropilenicoNominatoSulleRisultanze)
{
    QString fluido, perdita;
    Rispondi("CRisultatoSheet", [&](QDialog& d) {
        Fotografa(d, QStringLiteral("mono-glicole-risultati"));
        fluido = TrovaControllo<QLabel>(&d, 1116)->text();
        perdita = TrovaControllo<QLineEdit>(&d, 1035)->text();
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    QString errore;
    Rispondi("CErrorDlg", [&](QDialog& d) {
        for (QLabel* l : d.findChildren<QLabel*>())
            errore += l->text() + QLatin1Char('\n');
        d.reject();
    });
    Avvia(DITTA_JOV, [&](CUtente& u) {
        auto* v = qobject_cast<CMonoView*>(u.Schermata());
        ASSERT_NE(v, nullptr);
        AcquaRefrigerata(u);
        EXPECT_TRUE(CUtente::Scegli(v->m_comboGlicole, QStringLiteral("Propilenico")));
        CUtente::Scrivi(v->m_editGlicole, QStringLiteral("30"));
        u.Tasto(Qt::Key_F3);
    });
    EXPECT_TRUE(errore.isEmpty()) << errore.toStdString();
    EXPECT_EQ(fluido, QStringLiteral("Acqua + 30 % Propilenico"));
    for (const MessaggioMostrato& m : m_messaggi)
        ADD_FAILURE() << m.testo.toStdString();
    EXPECT_LE(Numero(perdita), 40.0 * (1.0 + g_tollDpLiquido / 100.0)) << perdita.toStdString();
}

// Both exports ticked in the print window: both files are written.
TEST_F(Percorso, StampaInPdfEInRtf)
{
    Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("Stampa")); });
    Rispondi("CJovDlgStampa", [](QDialog& d) {
        MoltiplicatoreInStampa(d);
        CUtente::Spunta(&d, QStringLiteral("Anteprima di stampa"), false);
        CUtente::Spunta(&d, QStringLiteral("Esporta in PDF"));
        CUtente::Spunta(&d, QStringLiteral("Esporta in RTF"));
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    Avvia(DITTA_JOV, [&](CUtente& u) {
        AcquaRefrigerata(u);
        u.Tasto(Qt::Key_F3);
    });
    EXPECT_EQ(File(QStringLiteral("*.PDF")).size(), 1);
    EXPECT_EQ(File(QStringLiteral("*.RTF")).size(), 1);
    for (const MessaggioMostrato& m : m_messaggi)
        ADD_FAILURE() << m.testo.toStdString();
}
