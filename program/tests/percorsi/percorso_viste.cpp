// Journeys through the three coil screens as a whole: a calculation of each
// coil kind saved and reopened after a restart, the working language switched
// on each coil tab, the frame around the screens as the user moves between
// their tabs, and each screen whole on a common desktop size.
#include "CCondView.h"
#include "CDAOCombo.h"
#include "CDisegniCombo.h"
#include "CEditHNum.h"
#include "CEvapView.h"
#include "CLiquidiCombo.h"
#include "CMainFrame.h"
#include "CMonoView.h"
#include "CPluvinaDoc.h"
#include "CSelEdit.h"
#include "CasiBatteria.h"
#include "ComandiFrame.h"
#include "IdControllo.h"
#include "Percorso.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <functional>
#include <tuple>

using namespace ComandiFrame;

namespace {

// What the user reads on a screen: every visible number field, list and
// check box that has an id, in the order of the form.
QStringList Modulo(QWidget& schermata)
{
    QStringList campi;
    for (QWidget* w : schermata.findChildren<QWidget*>()) {
        const int id = IdControllo(w);
        if (id <= 0 || !w->isVisibleTo(&schermata))
            continue;
        if (auto* e = qobject_cast<QLineEdit*>(w); e && !qobject_cast<QComboBox*>(e->parentWidget()))
            campi << QStringLiteral("%1=%2").arg(id).arg(e->text());
        else if (auto* c = qobject_cast<QComboBox*>(w))
            campi << QStringLiteral("%1#%2").arg(id).arg(c->currentText());
        else if (auto* b = qobject_cast<QCheckBox*>(w))
            campi << QStringLiteral("%1?%2").arg(id).arg(b->isChecked());
    }
    return campi;
}

// Every value of the results sheet, page after page, but the time the
// calculation took (1003).
QStringList Risultati(QDialog& scheda)
{
    QStringList valori;
    for (QLineEdit* e : scheda.findChildren<QLineEdit*>())
        if (IdControllo(e) > 0 && IdControllo(e) != 1003)
            valori << QStringLiteral("%1 %2=%3")
                          .arg(QLatin1String(e->parentWidget()->metaObject()->className()))
                          .arg(IdControllo(e))
                          .arg(e->text());
    return valori;
}

struct Batteria {
    const char* scheda;
    std::function<void(CUtente&)> digita;
};

} // namespace

// A calculation of each coil kind, rated and saved by its print, comes back
// after a restart with every field as it was saved (each selector with its
// own number) and rates to the same results, value by value.
TEST_F(Percorso, OgniBatteriaSalvataTornaUgualeDopoIlRiavvio)
{
    const Batteria batterie[] = {
        {"Mono",
         [](CUtente& u) {
             auto* v = qobject_cast<CMonoView*>(u.Schermata());
             ASSERT_NE(v, nullptr);
             AcquaRefrigerata(u);
             // 2 rows and 40 kPa: a selector pair whose numbers must not
             // come back under each other's meaning.
             ASSERT_TRUE(CUtente::Scegli(v->m_tipoDato, QStringLiteral("Numero ranghi")));
             CUtente::Scrivi(v->m_numValore, QStringLiteral("2"));
             ASSERT_TRUE(CUtente::Scegli(v->m_tipoDatoLiquido, QStringLiteral("Perdita di carico")));
             CUtente::Scrivi(v->m_numValoreLiquido, QStringLiteral("40"));
             EXPECT_TRUE(CUtente::Scegli(v->m_comboGlicole, QStringLiteral("Propilenico")));
             CUtente::Scrivi(v->m_editGlicole, QStringLiteral("30"));
         }},
        {"Evap",
         [](CUtente& u) {
             Bifase(u, "Evap", "27", "4", "R404A");
             auto* v = qobject_cast<CEvapView*>(u.Schermata());
             ASSERT_NE(v, nullptr);
             CUtente::Scrivi(v->m_editTEvaporazione, QStringLiteral("0"));
             CUtente::Scrivi(v->m_editTCondensazione, QStringLiteral("40"));
         }},
        {"Cond",
         [](CUtente& u) {
             Bifase(u, "Cond", "30", "3", "R410A");
             auto* v = qobject_cast<CCondView*>(u.Schermata());
             ASSERT_NE(v, nullptr);
             CUtente::Scrivi(v->m_editTCondensazione, QStringLiteral("45"));
             CUtente::Scrivi(v->m_editSottoraffreddamento, QStringLiteral("3"));
         }},
    };
    for (const Batteria& b : batterie) {
        SCOPED_TRACE(b.scheda);
        std::vector<QStringList> risultati;
        bool stampa = true;
        Rispondi("CRisultatoSheet", [&](QDialog& d) {
            risultati.push_back(Risultati(d));
            CUtente::Premi(&d, stampa ? QStringLiteral("Stampa") : QStringLiteral("OK"));
        });
        Rispondi("CJovDlgStampa", StampaInPdf);
        Rispondi("CLoadData", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
        m_messaggi.clear();
        QStringList salvato;
        Avvia(DITTA_JOV, [&](CUtente& u) {
            if (QLatin1String(b.scheda) != QLatin1String("Mono")) {
                ASSERT_TRUE(u.Scheda(QLatin1String(b.scheda)));
            }
            b.digita(u);
            u.Tasto(Qt::Key_F3);
            salvato = Modulo(*u.Schermata());
        });
        ASSERT_EQ(risultati.size(), 1u);
        const std::size_t messaggi = m_messaggi.size();

        stampa = false;
        QStringList ricaricato;
        Avvia(DITTA_JOV, [&](CUtente& u) {
            ASSERT_TRUE(u.Scheda(QLatin1String(b.scheda)));
            u.Tasto(Qt::Key_O, Qt::ControlModifier);
            ricaricato = Modulo(*u.Schermata());
            u.Tasto(Qt::Key_F3);
        });
        // The construction option and the drawing are shown, not only kept.
        for (const char* lista : {"1485#", "1486#"})
            EXPECT_FALSE(salvato.contains(QLatin1String(lista))) << lista;
        EXPECT_EQ(ricaricato.join(QLatin1Char('\n')).toStdString(), salvato.join(QLatin1Char('\n')).toStdString());
        ASSERT_EQ(risultati.size(), 2u);
        EXPECT_EQ(risultati[1].join(QLatin1Char('\n')).toStdString(), risultati[0].join(QLatin1Char('\n')).toStdString());
        // The second run says what the first said, no more.
        EXPECT_EQ(m_messaggi.size(), 2 * messaggi);
    }
}

// The working language switched on each coil tab: the screen's own lists
// and the refusals of its input speak the new language at once, and the
// way back gives the Italian again.
TEST_F(Percorso, LinguaCambiataSuOgniSchedaBatteria)
{
    for (const char* scheda : {"Mono", "Evap", "Cond"}) {
        SCOPED_TRACE(scheda);
        m_messaggi.clear();
        Rispondi("COptions", Lingua(QStringLiteral("English")));
        QStringList richieste;
        Avvia(DITTA_JOV, [&](CUtente& u) {
            ASSERT_TRUE(u.Scheda(QLatin1String(scheda)));
            auto* v = qobject_cast<CPluvinaView*>(u.Schermata());
            ASSERT_NE(v, nullptr);
            const QString italiano = v->m_tipoDatoLiquido->itemText(0);
            ASSERT_TRUE(u.Menu(ID_OPZIONI));
            richieste << v->m_tipoDatoLiquido->itemText(0);
            // Nothing typed: refused, in the language of the screen.
            u.Tasto(Qt::Key_F3);
            Fotografa(u.Frame(), QStringLiteral("viste-inglese-") + QLatin1String(scheda));
            Rispondi("COptions", Lingua(QStringLiteral("Italiano")));
            ASSERT_TRUE(u.Menu(ID_OPZIONI));
            richieste << v->m_tipoDatoLiquido->itemText(0);
            u.Tasto(Qt::Key_F3);
            EXPECT_NE(richieste[0], italiano);
            EXPECT_EQ(richieste[1], italiano);
        });
        ASSERT_EQ(m_messaggi.size(), 2u);
        EXPECT_NE(m_messaggi[0].testo, m_messaggi[1].testo);
        EXPECT_TRUE(m_messaggi[0].testo.contains(QStringLiteral("finned length"))) << m_messaggi[0].testo.toStdString();
        EXPECT_TRUE(m_messaggi[1].testo.contains(QStringLiteral("lunghezza alettata"))) << m_messaggi[1].testo.toStdString();
    }
}

namespace {

// Entries of every list of a screen that hold one of `parole`.
QStringList VociCon(QWidget& schermata, const QStringList& parole)
{
    QStringList trovate;
    for (const QComboBox* lista : schermata.findChildren<QComboBox*>())
        for (int i = 0; i < lista->count(); ++i)
            for (const QString& parola : parole)
                if (lista->itemText(i).contains(parola))
                    trovate << QStringLiteral("%1: %2").arg(IdControllo(lista)).arg(lista->itemText(i));
    return trovate;
}

} // namespace

// The language switched on one coil tab: the materials, fluids and length
// selectors of every coil tab speak the new language at once, and back.
TEST_F(Percorso, MaterialiNellaLinguaDiOgniSchedaBatteria)
{
    const QStringList italiano{QStringLiteral("Rame"), QStringLiteral("Acqua"), QStringLiteral("Lunghezza alettata")};
    const QStringList inglese{QStringLiteral("Copper"), QStringLiteral("Water"), QStringLiteral("Finned length")};
    Avvia(DITTA_JOV, [&](CUtente& u) {
        // Each tab is shown once in Italian first.
        QStringList prima;
        for (const char* scheda : {"Evap", "Cond", "Mono"}) {
            ASSERT_TRUE(u.Scheda(QLatin1String(scheda)));
            prima << VociCon(*u.Schermata(), italiano);
        }
        EXPECT_FALSE(prima.isEmpty());
        for (const auto& [lingua, vecchie, nuove] :
             {std::tuple{"English", italiano, inglese}, std::tuple{"Italiano", inglese, italiano}}) {
            SCOPED_TRACE(lingua);
            Rispondi("COptions", Lingua(QLatin1String(lingua)));
            ASSERT_TRUE(u.Menu(ID_OPZIONI));
            QStringList nuoveViste;
            for (const char* scheda : {"Mono", "Evap", "Cond"}) {
                SCOPED_TRACE(scheda);
                ASSERT_TRUE(u.Scheda(QLatin1String(scheda)));
                EXPECT_EQ(VociCon(*u.Schermata(), vecchie).join(QStringLiteral("; ")).toStdString(), "");
                nuoveViste << VociCon(*u.Schermata(), nuove);
            }
            EXPECT_FALSE(nuoveViste.isEmpty());
        }
    });
}

// The Shortcuts bar and the side panes stay put from one coil tab to the
// next, also after the multi-calculation tab (which hides the bar) was shown.
TEST_F(Percorso, IPannelliRestanoTraLeSchedeBatteria)
{
    Avvia(DITTA_JOV, [&](CUtente& u) {
        const QList<QDockWidget*> pannelli = u.Frame().findChildren<QDockWidget*>();
        const auto visibili = [&] {
            QStringList v;
            for (const QDockWidget* p : pannelli)
                if (p->isVisible())
                    v << p->objectName();
            return v.join(QLatin1Char(' ')).toStdString();
        };
        const std::string mono = visibili();
        EXPECT_FALSE(mono.empty());
        AcquaRefrigerataPerRanghi(u);
        ASSERT_TRUE(u.Menu(ID_CALCOLI_MULTIPLI));
        for (const char* scheda : {"Evap", "Cond", "Mono", "Cond"}) {
            SCOPED_TRACE(scheda);
            ASSERT_TRUE(u.Scheda(QLatin1String(scheda)));
            EXPECT_EQ(visibili(), mono);
        }
    });
}

namespace {

// The page around the screen of the active tab.
QScrollArea* Pagina(CUtente& u)
{
    QWidget* schermata = u.Schermata();
    return schermata && schermata->parentWidget()
               ? qobject_cast<QScrollArea*>(schermata->parentWidget()->parentWidget())
               : nullptr;
}

// The fields of the screen (ids, visible) whose rectangle reaches beyond the
// left or right edge of the page's view.
QStringList FuoriVista(QScrollArea& pagina, QWidget& schermata)
{
    QStringList fuori;
    const QRect vista = pagina.viewport()->rect();
    for (QWidget* w : schermata.findChildren<QWidget*>()) {
        if (IdControllo(w) <= 0 || !w->isVisibleTo(&schermata))
            continue;
        const QRect r(w->mapTo(pagina.viewport(), QPoint(0, 0)), w->size());
        if (r.left() < vista.left() || r.right() > vista.right())
            fuori << QStringLiteral("%1 [%2..%3] of %4").arg(IdControllo(w)).arg(r.left()).arg(r.right()).arg(vista.width());
    }
    return fuori;
}

// The coil tabs as a user opens them; the condenser also with steam.
struct SchedaAperta {
    const char* nome;
    const char* fluido;
};
constexpr SchedaAperta SCHEDE_BATTERIA[] = {{"Mono", nullptr}, {"Evap", nullptr}, {"Cond", nullptr}, {"Cond", "Vapore"}};

bool Apri(CUtente& u, const SchedaAperta& s)
{
    if (!u.Scheda(QLatin1String(s.nome)))
        return false;
    if (s.fluido) {
        auto* v = qobject_cast<CPluvinaView*>(u.Schermata());
        if (!v || !CUtente::Scegli(v->m_comboFluido, QLatin1String(s.fluido)))
            return false;
    }
    // Nested layouts settle over a few passes of the event loop.
    CUtente::Attendi(100);
    return true;
}

} // namespace

// On a 1600 x 1000 screen with the side panes docked, each coil screen shows
// whole: its right column goes under the others rather than behind the panes,
// and no field lies beyond the page's left or right edge.
TEST_F(Percorso, OgniSchedaBatteriaSiVedeInteraA1600Per1000)
{
    Avvia(DITTA_JOV, [&](CUtente& u) {
        u.Frame().resize(1600, 1000);
        CUtente::Attendi(100);
        ASSERT_EQ(u.Frame().size(), QSize(1600, 1000));
        QStringList agganciati;
        for (const QDockWidget* p : u.Frame().findChildren<QDockWidget*>())
            if (p->isVisible() && !p->isFloating())
                agganciati << p->objectName();
        EXPECT_GE(agganciati.size(), 2) << agganciati.join(QLatin1Char(' ')).toStdString();
        for (const SchedaAperta& s : SCHEDE_BATTERIA) {
            SCOPED_TRACE(std::string(s.nome) + (s.fluido ? " steam" : ""));
            ASSERT_TRUE(Apri(u, s));
            QScrollArea* pagina = Pagina(u);
            ASSERT_NE(pagina, nullptr);
            EXPECT_LE(u.Schermata()->minimumSizeHint().width(), pagina->viewport()->width());
            EXPECT_EQ(pagina->horizontalScrollBar()->maximum(), 0);
            EXPECT_EQ(FuoriVista(*pagina, *u.Schermata()).join(QStringLiteral("; ")).toStdString(), "");
            // The construction option and drawing of the coil kind, from the start.
            auto* v = qobject_cast<CPluvinaView*>(u.Schermata());
            ASSERT_NE(v, nullptr);
            EXPECT_FALSE(v->m_comboOpzione->currentText().isEmpty());
            EXPECT_FALSE(v->m_comboDisegni->currentText().isEmpty());
            // The drawing panel draws the drawing the list shows, not the
            // one of a screen made behind it.
            EXPECT_EQ(v->GetDocument()->m_nIdDisegno, v->m_comboDisegni->RetrieveValue());
            Fotografa(u.Frame(), QStringLiteral("viste-1600x1000-%1%2")
                                     .arg(QLatin1String(s.nome))
                                     .arg(s.fluido ? QStringLiteral("-vapore") : QString()));
        }
    });
}

// Where the window is too narrow for the form, Tab walks every field of each
// coil screen without moving the view sideways: the next click lands where
// the user sees it.
TEST_F(Percorso, IlTabNonSpostaLaSchedaDiLato)
{
    Avvia(DITTA_JOV, [&](CUtente& u) {
        u.Frame().resize(900, 1000);
        CUtente::Attendi(100);
        for (const SchedaAperta& s : SCHEDE_BATTERIA) {
            SCOPED_TRACE(std::string(s.nome) + (s.fluido ? " steam" : ""));
            ASSERT_TRUE(Apri(u, s));
            QScrollArea* pagina = Pagina(u);
            ASSERT_NE(pagina, nullptr);
            auto* v = qobject_cast<CPluvinaView*>(u.Schermata());
            ASSERT_NE(v, nullptr);
            ASSERT_TRUE(CUtente::Clic(v->m_numLunghezza));
            const int campi = static_cast<int>(v->findChildren<QWidget*>().size());
            for (int i = 0; i < campi; ++i) {
                u.Tasto(Qt::Key_Tab);
                ASSERT_EQ(pagina->horizontalScrollBar()->value(), 0)
                    << "after Tab to " << IdControllo(QApplication::focusWidget());
            }
        }
    });
}
