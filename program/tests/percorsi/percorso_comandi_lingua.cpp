// Every command of the menus and of each screen's toolbar, in every edition,
// in the language the user switched to: the screens opened before the switch
// follow it, and every dialog and message the commands open speaks it, whole,
// with Qt's own buttons in it too.
#include "CFinestraReport.h"
#include "CMainFrame.h"
#include "COptGenerale.h"
#include "COptions.h"
#include "CasiBatteria.h"
#include "ComandiFrame.h"
#include "Percorso.h"
#include "TestiLingua.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QToolBar>

using namespace ComandiFrame;

namespace {

struct CasoComandi {
    int ditta;
    const char* lingua;
};

// The print window's "Anteprima di stampa" and "Modifica report".
constexpr long TESTO_ANTEPRIMA = 184400, TESTO_MODIFICA_REPORT = 184450;
// The language editor's "Nuova lingua" and "Trova..." buttons.
constexpr long TESTO_NUOVA_LINGUA = 72200, TESTO_TROVA = 72210;

// Exit ends the journey; the commands that print are another journey's
// (every printed document): they are not triggered here.
const QSet<int> NON_ESEGUITI = {ID_ESCI, ID_STAMPA_TUTTI, 57607, 32834, 32838, 32873, 32879, 32883};

// The command ids of the actions of `azioni`, in their order.
QList<int> IdDelleAzioni(CMainFrame& frame, const QList<QAction*>& azioni)
{
    QHash<const QAction*, int> ids;
    for (const int id : TuttiIComandi())
        ids.insert(frame.Azione(id), id);
    QList<int> comandi;
    for (const QAction* a : azioni)
        if (const int id = ids.value(a); id != 0)
            comandi << id;
    return comandi;
}

// The tooltips of toolbar buttons as the user reads them: a name in bold, a
// line under it.
QStringList Suggerimenti(const QList<QAction*>& azioni)
{
    static const QRegularExpression a_capo(QStringLiteral("<br/?>")), marcatori(QStringLiteral("<[^>]*>"));
    QStringList testi;
    for (const QAction* a : azioni)
        testi << QString(a->toolTip()).replace(a_capo, QStringLiteral("\n")).remove(marcatori);
    return testi;
}

} // namespace

TEST_F(Percorso, OgniComandoNellaLinguaScelta)
{
    // Each row starts in the language the row before left, or the edition's own.
    const CasoComandi casi[] = {
        {DITTA_JOV, "English"},
        {DITTA_JOV, "Italiano"},
        {DITTA_LUMO, "English"},
        {DITTA_FENDRIX, "Italiano"},
    };
    // A question is answered as a user who closes it.
    m_rispostaMessaggi = IDCANCEL;
    for (const CasoComandi& c : casi) {
        SCOPED_TRACE(std::string(c.lingua) + " " + std::to_string(c.ditta));
        const QString lingua = QLatin1String(c.lingua);
        const QSet<QString> altra = TestiSoloDi(lingua == QLatin1String("English") ? QStringLiteral("Italiano")
                                                                                  : QStringLiteral("English"));
        ASSERT_FALSE(altra.isEmpty());
        // Each text of the other language, cut or Qt's in the other language, with where it shows.
        QStringList estranei, tagliati, pulsantiQt;
        const auto leggi = [&](const QString& dove, const QStringList& testi) {
            for (const QString& t : DellAltraLingua(testi, altra))
                estranei << dove + QStringLiteral(": ") + t;
        };
        // A window is read whole; Qt's own dialogs are laid out by Qt.
        const auto leggiFinestra = [&](QWidget& w, const QString& dove) {
            leggi(dove, TestiVisibili(w));
            if (!dove.startsWith(QLatin1Char('Q')))
                tagliati << TestiTagliati(w);
            pulsantiQt << PulsantiQtInAltraLingua(w, lingua);
        };
        // Every dialog is read as it shows, pictured, and closed as a user closes it (Esc).
        const auto leggiDialogo = [&](QDialog& d) {
            const QString classe = QString::fromLatin1(d.metaObject()->className());
            leggiFinestra(d, classe);
            Fotografa(d, QStringLiteral("comandi-%1-%2-%3").arg(lingua).arg(c.ditta).arg(classe));
            d.reject();
        };
        RispondiAgliAltri(leggiDialogo);
        // The archives sheet's language editor opens its new-language and find-and-replace dialogs.
        Rispondi("CArchiviSheet", [&](QDialog& d) {
            for (const long pulsante : {TESTO_NUOVA_LINGUA, TESTO_TROVA})
                EXPECT_TRUE(CUtente::Premi(&d, g_language.GetText(pulsante))) << pulsante;
            leggiDialogo(d);
        });
        // The report editor opens from a LUMO data sheet printed with "Modifica report".
        bool versoEditor = false;
        Rispondi("CRisultatoSheet", [&](QDialog& d) {
            if (versoEditor)
                CUtente::Premi(&d, g_language.GetText(40430));
            else
                leggiDialogo(d);
        });
        Rispondi("CLumoDlgStampa", [&](QDialog& d) {
            if (!versoEditor)
                return leggiDialogo(d);
            CUtente::Spunta(&d, g_language.GetText(TESTO_ANTEPRIMA), false);
            CUtente::Spunta(&d, g_language.GetText(TESTO_MODIFICA_REPORT));
            CUtente::Premi(&d, QStringLiteral("OK"));
        });
        // The options sheet sets the languages; the calculation configuration is only read.
        Rispondi("COptions", [&](QDialog& d) {
            leggiFinestra(d, QStringLiteral("COptions"));
            if (dynamic_cast<COptGenerale*>(static_cast<COptions&>(d).Pagina(0)))
                Lingue(lingua)(d);
            else
                d.reject();
        });
        Avvia(c.ditta, [&](CUtente& u) {
            auto* schede = u.Frame().findChild<QTabBar*>();
            ASSERT_NE(schede, nullptr);
            // Every screen a command opens, in the language of the start: the optimisation on
            // the coil given by its air outlet, the capacity analysis on the coil given by its
            // rows, the others from the Shortcuts bar and the menus.
            ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
            AcquaRefrigerata(u);
            EXPECT_TRUE(u.Menu(ID_OTTIMIZZAZIONE));
            ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
            AcquaRefrigerataPerRanghi(u);
            for (const Scorciatoia& s : ComandiFrame::Scorciatoie()) {
                ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
                if (u.Abilitato(s.id))
                    EXPECT_TRUE(u.Scorciatoia(s.id)) << s.id;
            }
            for (const int id : {ID_RECUPERO, ID_REGISTRO_DISEGNI}) {
                ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
                if (u.Abilitato(id) && u.Frame().Azione(id)->isVisible())
                    EXPECT_TRUE(u.Menu(id)) << id;
            }
            ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
            ASSERT_TRUE(u.Menu(ID_OPZIONI));
            ASSERT_EQ(g_strLanguage, lingua);
            // What was said before the switch was said in the language of the start.
            m_messaggi.clear();
            estranei.clear();
            tagliati.clear();
            pulsantiQt.clear();

            // The screen shown, read and pictured; then its own toolbar, each command as the
            // user finds it there. `torna` brings the screen back after a command that left it.
            const auto barre = [&](const QString& scheda, const QString& foto, const std::function<void()>& torna) {
                leggiFinestra(u.Frame(), scheda);
                Fotografa(u.Frame(), QStringLiteral("comandi-%1-%2-%3").arg(lingua).arg(c.ditta).arg(foto));
                QList<QAction*> pulsanti;
                for (QToolBar* barra : u.Frame().findChildren<QToolBar*>())
                    if (barra->isVisible())
                        pulsanti << barra->actions();
                leggi(scheda + QStringLiteral(" tooltips"), Suggerimenti(pulsanti));
                for (const int id : IdDelleAzioni(u.Frame(), pulsanti)) {
                    if (NON_ESEGUITI.contains(id) || !u.Abilitato(id))
                        continue;
                    SCOPED_TRACE(scheda.toStdString() + " " + std::to_string(id));
                    u.Barra(id);
                    leggi(QStringLiteral("%1 after %2").arg(scheda).arg(id), TestiVisibili(u.Frame()));
                    torna();
                }
            };
            // Every screen opened before the switch follows it.
            const int aperte = schede->count();
            for (int i = 0; i < aperte; ++i) {
                schede->setCurrentIndex(i);
                // The user looks once the screen has laid itself out in the new words.
                CUtente::Attendi();
                barre(schede->tabText(i), QString::number(i), [&] {
                    if (schede->currentIndex() != i) {
                        schede->setCurrentIndex(i);
                        CUtente::Attendi();
                    }
                });
            }
            // Every menu of the menu bar, walked from the first coil screen.
            ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
            for (QAction* voce : u.Frame().menuBar()->actions()) {
                if (!voce->menu() || !voce->isVisible())
                    continue;
                for (const int id : IdDelleAzioni(u.Frame(), voce->menu()->actions())) {
                    emit voce->menu()->aboutToShow();
                    const QAction* azione = u.Frame().Azione(id);
                    if (NON_ESEGUITI.contains(id) || !azione->isVisible() || !azione->isEnabled())
                        continue;
                    SCOPED_TRACE(voce->text().toStdString() + " " + std::to_string(id));
                    u.Menu(id);
                    leggi(QStringLiteral("menu %1").arg(id), TestiVisibili(u.Frame()));
                    ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
                }
            }
            if (c.ditta == DITTA_LUMO) {
                // The report editor, opened from the data sheet of the coil rated now.
                ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
                AcquaRefrigerata(u);
                versoEditor = true;
                u.Tasto(Qt::Key_F3);
                versoEditor = false;
                QWidget* editor = u.Schermata();
                ASSERT_NE(qobject_cast<CFinestraReport*>(editor), nullptr);
                barre(QStringLiteral("report editor"), QStringLiteral("report"), [&] {
                    EXPECT_EQ(u.Schermata(), editor);
                });
            }
            EXPECT_EQ(g_strLanguage, lingua);
        });
        for (const MessaggioMostrato& m : m_messaggi)
            leggi(QStringLiteral("message"), {m.testo, m.titolo});
        estranei.removeDuplicates();
        EXPECT_TRUE(estranei.isEmpty()) << estranei.join(QStringLiteral(" | ")).toStdString();
        tagliati.removeDuplicates();
        EXPECT_TRUE(tagliati.isEmpty()) << tagliati.join(QStringLiteral(" | ")).toStdString();
        pulsantiQt.removeDuplicates();
        EXPECT_TRUE(pulsantiQt.isEmpty()) << pulsantiQt.join(QStringLiteral(" | ")).toStdString();
    }
}
