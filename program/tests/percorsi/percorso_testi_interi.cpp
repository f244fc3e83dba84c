// Every tab screen the user can open, in every edition and both languages,
// at the size the program first shows, on a small desktop and at the
// smallest size the frame allows: no button or caption shows only part of
// its text, and no button shows nothing.
#include "CDrycoolerView.h"
#include "CMainFrame.h"
#include "CMultiCalcView.h"
#include "ColonneMultiCalc.h"
#include "CParametriGriglia.h"
#include "CPittoreCella.h"
#include "CSelectCoilGridWnd.h"
#include "CSelectCoilView.h"
#include "CasiBatteria.h"
#include "ComandiFrame.h"
#include "IdControllo.h"
#include "Percorso.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <cmath>
#include <vector>

using namespace ComandiFrame;

namespace {

bool DentroUnaGriglia(const QWidget* w, const QWidget* schermata)
{
    for (const QObject* o = w->parent(); o && o != schermata; o = o->parent())
        if (o->inherits("QAbstractScrollArea"))
            return true;
    return false;
}

// What a text needs to show whole: a push button its text and the least
// frame a style draws around it; a label or a check box its size hint.
int LarghezzaNecessaria(const QWidget* w, const QString& testo)
{
    if (qobject_cast<const QPushButton*>(w))
        return w->fontMetrics().horizontalAdvance(testo) + 6;
    return w->sizeHint().width();
}

// The buttons and captions of the screen on page `pagina` whose text does
// not show whole: narrower than their text, or (with `inVista`) reaching
// beyond the left or right edge of the page's view, where the user reads a
// part of them without knowing there is more.
QStringList TestiNonInteri(QScrollArea& pagina, QWidget& schermata, bool inVista)
{
    // Measured as the user sees them, once the layouts settled.
    for (int passo = 0; passo < 4; ++passo) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    QStringList tagliati;
    const QRect vista = pagina.viewport()->rect();
    for (QWidget* w : schermata.findChildren<QWidget*>()) {
        const auto* b = qobject_cast<const QAbstractButton*>(w);
        const auto* l = qobject_cast<const QLabel*>(w);
        const QString testo = b ? b->text() : l ? l->text() : QString();
        if (!w->isVisibleTo(&schermata) || DentroUnaGriglia(w, &schermata))
            continue;
        // A push button that shows neither a word nor a picture.
        if (const auto* p = qobject_cast<const QPushButton*>(w); p && testo.isEmpty() && p->icon().isNull())
            tagliati << QStringLiteral("%1 says nothing").arg(IdControllo(w));
        if (testo.trimmed().isEmpty()
            || (l && (l->wordWrap() || !l->pixmap().isNull())))
            continue;
        const QString nome = QStringLiteral("%1 '%2'").arg(IdControllo(w)).arg(testo);
        const int serve = LarghezzaNecessaria(w, testo);
        if (w->width() < serve)
            tagliati << QStringLiteral("%1 %2 of %3 px").arg(nome).arg(w->width()).arg(serve);
        const QRect r(w->mapTo(pagina.viewport(), QPoint(0, 0)), w->size());
        if (inVista && (r.left() < vista.left() || r.right() > vista.right()))
            tagliati << QStringLiteral("%1 at %2..%3 in a view %4 px wide").arg(nome).arg(r.left()).arg(r.right()).arg(vista.width());
    }
    return tagliati;
}

QScrollArea* Pagina(QWidget* schermata)
{
    return schermata && schermata->parentWidget() ? qobject_cast<QScrollArea*>(schermata->parentWidget()->parentWidget())
                                                   : nullptr;
}

// Every tab screen of the edition: the coil screens, the optimisation of a
// rated coil, and each screen the Shortcuts bar and the menus open.
void ApriOgniSchermata(CUtente& u)
{
    ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
    AcquaRefrigerata(u);
    EXPECT_TRUE(u.Menu(ID_OTTIMIZZAZIONE));
    for (const int id : {ID_DRYCOOLER, ID_CALCOLI_MULTIPLI, ID_SISTEMI_VAPORE, ID_LISTINI, ID_GRAFICO_FLUIDI}) {
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        if (u.Abilitato(id))
            EXPECT_TRUE(u.Scorciatoia(id)) << id;
    }
    for (const int id : {ID_RECUPERO, ID_REGISTRO_DISEGNI}) {
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        if (u.Abilitato(id) && u.Frame().Azione(id)->isVisible())
            EXPECT_TRUE(u.Menu(id)) << id;
    }
}

// The sizes the screens are looked at: the program's first size, where every
// screen shows whole across; a small desktop, where the batch screens break
// their rows to the page; the least the frame allows (none given), where the
// page scrolls and each text still has its whole width.
struct Dimensione {
    QSize finestra;
    enum { OGNI_SCHERMATA, SCHERMATE_BATCH, NESSUNA } inVista; // whose texts lie within the page's view
};
const Dimensione DIMENSIONI[] = {
    {{1400, 900}, Dimensione::OGNI_SCHERMATA}, {{1024, 768}, Dimensione::SCHERMATE_BATCH}, {{}, Dimensione::NESSUNA}};

} // namespace

TEST_F(Percorso, OgniSchermataMostraITestiInteri)
{
    for (const int ditta : {DITTA_JOV, DITTA_LUMO, DITTA_FENDRIX})
    Avvia(ditta, [&](CUtente& u) {
        const char* edizione = ditta == DITTA_LUMO ? "lumo" : ditta == DITTA_JOV ? "jov" : "fendrix";
        ApriOgniSchermata(u);
        if (HasFatalFailure())
            return;
        auto* schede = u.Frame().findChild<QTabBar*>();
        ASSERT_NE(schede, nullptr);
        for (const char* lingua : {"Italiano", "English"}) {
            // Screens opened in the language of the start, then switched.
            if (QLatin1String(lingua) != g_strLanguage) {
                ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
                Rispondi("COptions", Lingua(QLatin1String(lingua)));
                ASSERT_TRUE(u.Menu(ID_OPZIONI));
            }
            for (const Dimensione& d : DIMENSIONI) {
                const QSize finestra = d.finestra.isEmpty() ? u.Frame().minimumSize() : d.finestra;
                u.Frame().resize(finestra);
                CUtente::Attendi();
                for (int i = 0; i < schede->count(); ++i) {
                    schede->setCurrentIndex(i);
                    CUtente::Attendi();
                    SCOPED_TRACE(schede->tabText(i).toStdString() + " " + edizione + " " + lingua + " "
                                 + std::to_string(u.Frame().width()));
                    QScrollArea* pagina = Pagina(u.Schermata());
                    ASSERT_NE(pagina, nullptr);
                    const QByteArray classe = u.Schermata()->metaObject()->className();
                    const bool batch = classe == "CMultiCalcView" || classe == "CMultiCalcViewGen";
                    const bool inVista = d.inVista == Dimensione::OGNI_SCHERMATA
                                         || (d.inVista == Dimensione::SCHERMATE_BATCH && batch);
                    EXPECT_EQ(TestiNonInteri(*pagina, *u.Schermata(), inVista).join(QStringLiteral("; ")).toStdString(),
                              "");
                    // Nothing to find by scrolling sideways either.
                    if (inVista)
                        EXPECT_EQ(pagina->horizontalScrollBar()->maximum(), 0);
                    Fotografa(u.Frame(), QStringLiteral("testi-interi-%1-%2-%3-%4")
                                             .arg(QLatin1String(edizione), QLatin1String(lingua))
                                             .arg(u.Frame().width())
                                             .arg(i));
                }
            }
        }
    });
}

// The optimisation screen and the dry cooler keep the column widths of grids
// of their own. The optimisation's grid left (its hidden 30th column too),
// the dry cooler's candidates show their codes and fan arrays whole; after a
// restart, the dry cooler's widths kept, every column of the optimisation has
// the width it had, and the dry cooler's codes and fans still show whole.
TEST_F(Percorso, OttimizzazioneEDrycoolerTengonoLeLoroLarghezze)
{
    const auto ottimizzazioneAperta = [](CUtente& u) -> CSelectCoilView* {
        if (!u.Scheda(QStringLiteral("Mono")))
            return nullptr;
        AcquaRefrigerata(u);
        if (!u.Menu(ID_OTTIMIZZAZIONE))
            return nullptr;
        auto* o = qobject_cast<CSelectCoilView*>(u.Schermata());
        // Left for the coil screen: the optimisation keeps its widths.
        return u.Scheda(QStringLiteral("Mono")) ? o : nullptr;
    };
    const auto codiciEVentilatoriInteri = [](CUtente& u, const QString& foto) {
        CDrycoolerView* v = DrycoolerCalcolato(u);
        ASSERT_NE(v, nullptr);
        const CParametriGriglia& p = *v->Griglia()->Parametri();
        ASSERT_GE(p.NumeroRighe(), 2) << "no candidate listed";
        for (const int c : {CDrycoolerView::C_CODICE, CDrycoolerView::C_VENTILATORI}) {
            const int larghezza = v->Griglia()->horizontalHeader()->sectionSize(c - 1);
            for (int r = 2; r <= p.NumeroRighe(); ++r) {
                const QString testo = p.TestoMostrato(r, c).trimmed();
                const double serve = std::ceil(CPittoreCella::LarghezzaTesto(p.StileCompleto(r, c), testo));
                EXPECT_GE(larghezza, serve) << "row " << r << " column " << c << " '" << testo.toStdString() << "'";
            }
        }
        Fotografa(*v->Griglia(), foto);
    };
    const auto larghezze = [](const CParametriGriglia& p) {
        std::vector<int> l;
        for (int c = 1; c <= p.NumeroColonne(); ++c)
            l.push_back(p.LarghezzaColonna(c));
        return l;
    };
    std::vector<int> ottimizzazione;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        CSelectCoilView* o = ottimizzazioneAperta(u);
        ASSERT_NE(o, nullptr);
        ottimizzazione = larghezze(*o->Griglia());
        codiciEVentilatoriInteri(u, QStringLiteral("larghezze-drycooler"));
    });
    Avvia(DITTA_JOV, [&](CUtente& u) {
        CSelectCoilView* o = ottimizzazioneAperta(u);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(larghezze(*o->Griglia()), ottimizzazione);
        codiciEVentilatoriInteri(u, QStringLiteral("larghezze-drycooler-riavviato"));
    });
}

// The multiple calculations' results show each row's coil code whole after a
// run, however narrow the column was.
TEST_F(Percorso, ICalcoliMultipliMostranoICodiciInteri)
{
    Avvia(DITTA_JOV, [&](CUtente& u) {
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        AcquaRefrigerata(u);
        ASSERT_TRUE(u.Menu(ID_CALCOLI_MULTIPLI));
        auto* m = qobject_cast<CMultiCalcView*>(u.Schermata());
        ASSERT_NE(m, nullptr);
        u.Tasto(Qt::Key_F3);
        ASSERT_TRUE(CUtente::AttendiChe([&] { return m->ParametriRisultati().NumeroRighe() >= 2; }));
        const CParametriGriglia& p = m->ParametriRisultati();
        const int larghezza = m->GrigliaRisultati()->horizontalHeader()->sectionSize(colonne_risultati::CODICE - 1);
        for (int r = 2; r <= p.NumeroRighe(); ++r) {
            const QString codice = p.TestoMostrato(r, colonne_risultati::CODICE).trimmed();
            ASSERT_FALSE(codice.isEmpty());
            const double serve = std::ceil(CPittoreCella::LarghezzaTesto(p.StileCompleto(r, colonne_risultati::CODICE), codice));
            EXPECT_GE(larghezza, serve) << "row " << r << " '" << codice.toStdString() << "'";
        }
        Fotografa(*m->GrigliaRisultati(), QStringLiteral("calcoli-multipli-codici"));
    });
}
