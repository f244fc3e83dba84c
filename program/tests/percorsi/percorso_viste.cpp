// Journeys through the three coil screens as a whole: a project of every coil
// kind and its revisions saved and reopened after a restart in each edition,
// the working language switched
// on each coil tab, the frame around the screens as the user moves between
// their tabs, and each screen whole on a common desktop size.
#include "CBandaIndicatori.h"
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
#include "CWorkspaceProjectBar.h"
#include "CasiBatteria.h"
#include "ComandiFrame.h"
#include "IdControllo.h"
#include "Percorso.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QDialog>
#include <QDockWidget>
#include <QGroupBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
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
    const char* nome;
    std::function<void(CUtente&)> digita;
};

struct EdizioneProgetto {
    const char* nome;
    int ditta;
    const char* dialogoStampa; // the data sheet's print dialog of the edition
    int note;                  // its notes field
};

class PercorsoRiapertura : public Percorso, public ::testing::WithParamInterface<EdizioneProgetto> {};

// The words of a printed sheet, line by line, but the date and time of
// printing (the spaces between them follow the widths of the texts).
QString SenzaData(QString testo)
{
    static const QRegularExpression data(QStringLiteral("\\b\\d{1,2}[/.-]\\d{1,2}[/.-]\\d{2,4}\\b|\\b\\d{1,2}:\\d{2}(:\\d{2})?\\b"));
    QStringList righe;
    for (const QString& riga : testo.replace(data, QStringLiteral("#")).split(QLatin1Char('\n')))
        righe << riga.simplified();
    return righe.join(QLatin1Char('\n'));
}

// How the user answers the print window, in the order of the saves.
enum class Salva { NuovoProgetto, NuovoCalcolo, Revisione, Ristampa };

// One stored calculation as the user saw it: its row in the Progetti pane
// (text and the calculation it opens), the form, the results and the sheet.
struct Salvato {
    QString voce;
    qlonglong codice = 0;
    QStringList modulo, risultati;
    QString scheda;
};

} // namespace

// A project as a user builds it in each edition: a water coil opens it, a
// glycol coil, a steam coil, a condenser and an evaporator are each saved into
// it by their print under references of their own, then two revisions of the
// evaporator, each with its reason. After a restart the Progetti pane lists
// the project under the name it was opened with and each calculation once,
// the revisions under the evaporator; each reopened from there comes back
// with every field as it was saved, rates to the same results value by value
// and, saved over itself, prints the same sheet.
TEST_P(PercorsoRiapertura, OgniTipoERevisioneNelProgettoTornaUgualeDopoIlRiavvio)
{
    const EdizioneProgetto e = GetParam();
    const Batteria batterie[] = {
        {"acqua",
         [](CUtente& u) {
             ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
             auto* v = qobject_cast<CMonoView*>(u.Schermata());
             ASSERT_NE(v, nullptr);
             AcquaRefrigerata(u);
             // 2 rows and 40 kPa: a selector pair whose numbers must not
             // come back under each other's meaning.
             ASSERT_TRUE(CUtente::Scegli(v->m_tipoDato, QStringLiteral("Numero ranghi")));
             CUtente::Scrivi(v->m_numValore, QStringLiteral("2"));
             ASSERT_TRUE(CUtente::Scegli(v->m_tipoDatoLiquido, QStringLiteral("Perdita di carico")));
             CUtente::Scrivi(v->m_numValoreLiquido, QStringLiteral("40"));
         }},
        {"glicole",
         [](CUtente& u) {
             auto* v = qobject_cast<CMonoView*>(u.Schermata());
             ASSERT_NE(v, nullptr);
             EXPECT_TRUE(CUtente::Scegli(v->m_comboGlicole, QStringLiteral("Propilenico")));
             CUtente::Scrivi(v->m_editGlicole, QStringLiteral("30"));
         }},
        {"vapore",
         [](CUtente& u) {
             // Two rows of 24 circuits keep the steam under its 20 m/s in the tubes.
             Bifase(u, "Cond", "10", "2", "Vapore");
             auto* v = qobject_cast<CCondView*>(u.Schermata());
             ASSERT_NE(v, nullptr);
             CUtente::Scrivi(v->m_numValoreLiquido, QStringLiteral("24"));
             CUtente::Scrivi(v->m_numTLiquido, QStringLiteral("2"));
         }},
        {"condensatore",
         [](CUtente& u) {
             Bifase(u, "Cond", "30", "3", "R410A");
             auto* v = qobject_cast<CCondView*>(u.Schermata());
             ASSERT_NE(v, nullptr);
             CUtente::Scrivi(v->m_editTCondensazione, QStringLiteral("45"));
             CUtente::Scrivi(v->m_editSottoraffreddamento, QStringLiteral("3"));
         }},
        {"evaporatore",
         [](CUtente& u) {
             Bifase(u, "Evap", "27", "4", "R404A");
             auto* v = qobject_cast<CEvapView*>(u.Schermata());
             ASSERT_NE(v, nullptr);
             CUtente::Scrivi(v->m_editTEvaporazione, QStringLiteral("0"));
             CUtente::Scrivi(v->m_editTCondensazione, QStringLiteral("40"));
         }},
        {"Portata 6500",
         [](CUtente& u) { CUtente::Scrivi(qobject_cast<CPluvinaView*>(u.Schermata())->m_numPortataAria, QStringLiteral("6500")); }},
        {"Portata 7000",
         [](CUtente& u) { CUtente::Scrivi(qobject_cast<CPluvinaView*>(u.Schermata())->m_numPortataAria, QStringLiteral("7000")); }},
    };
    constexpr std::size_t REVISIONI = 2;

    QStringList risultati;
    Rispondi("CRisultatoSheet", [&](QDialog& d) {
        risultati = Risultati(d);
        CUtente::Premi(&d, QStringLiteral("Stampa"));
    });
    Salva salva = Salva::NuovoProgetto;
    QString nome;
    Rispondi(e.dialogoStampa, [&](QDialog& d) {
        auto* cliente = TrovaControllo<QLineEdit>(&d, 1017);
        auto* riferimento = TrovaControllo<QLineEdit>(&d, 1018);
        ASSERT_TRUE(cliente && riferimento);
        switch (salva) {
        case Salva::NuovoProgetto:
            EXPECT_TRUE(CUtente::Pulsante(&d, QStringLiteral("Nuovo progetto"))->isChecked());
            CUtente::Scrivi(cliente, QStringLiteral("Cliente 52"));
            CUtente::Scrivi(riferimento, QStringLiteral("Progetto 52"));
            // Notes, which the sheet prints and the calculation keeps.
            if (auto* note = TrovaControllo<QPlainTextEdit>(&d, e.note)) {
                note->setFocus();
                QTest::keyClick(note, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(note, QStringLiteral("Consegna in due lotti"));
            } else {
                ADD_FAILURE() << "no notes field";
            }
            break;
        case Salva::NuovoCalcolo:
            // The offer goes out under another reference: the project keeps its name.
            EXPECT_TRUE(CUtente::Pulsante(&d, QStringLiteral("Nuovo calcolo in progetto corrente"))->isChecked());
            CUtente::Scrivi(riferimento, nome);
            break;
        case Salva::Revisione:
            CUtente::Premi(&d, QStringLiteral("Modifiche a calcolo corrente"));
            CUtente::Spunta(&d, QStringLiteral("Nuova revisione"));
            CUtente::Scrivi(TrovaControllo<QLineEdit>(&d, 1426), nome);
            break;
        case Salva::Ristampa:
            CUtente::Premi(&d, QStringLiteral("Modifiche a calcolo corrente"));
            break;
        }
        StampaInPdf(d);
    });
    // The sheet the last print wrote.
    const auto stampato = [this](const QDateTime& dopo) {
        const QStringList pdf = File(QStringLiteral("*.PDF"));
        if (pdf.isEmpty() || QFileInfo(pdf.front()).lastModified() < dopo) {
            ADD_FAILURE() << "no data sheet printed";
            return QString();
        }
        return SenzaData(TestoPdf(pdf.front()));
    };
    const auto messaggi = [this]() {
        QStringList testi;
        for (const MessaggioMostrato& m : m_messaggi)
            testi << m.testo;
        return testi;
    };

    std::vector<Salvato> salvati;
    Avvia(e.ditta, [&](CUtente& u) {
        QTreeWidget* albero = u.Frame().PannelloProgetto()->Albero();
        for (std::size_t i = 0; i < std::size(batterie); ++i) {
            const Batteria& b = batterie[i];
            SCOPED_TRACE(b.nome);
            nome = QLatin1String(b.nome);
            salva = i == 0 ? Salva::NuovoProgetto : i + REVISIONI < std::size(batterie) ? Salva::NuovoCalcolo : Salva::Revisione;
            b.digita(u);
            risultati.clear();
            const QDateTime prima = QDateTime::currentDateTime().addSecs(-1);
            u.Tasto(Qt::Key_F3);
            Salvato s;
            s.modulo = Modulo(*u.Schermata());
            // The construction option and the drawing are shown, not only kept.
            for (const char* lista : {"1485#", "1486#"})
                EXPECT_FALSE(s.modulo.contains(QLatin1String(lista))) << lista;
            s.risultati = risultati;
            s.scheda = stampato(prima);
            if (i == 0)
                EXPECT_TRUE(s.scheda.contains(QStringLiteral("Consegna in due lotti")));
            // The pane marks the calculation just saved.
            const QList<QTreeWidgetItem*> segnate = albero->selectedItems();
            ASSERT_EQ(segnate.size(), 1);
            s.voce = segnate.front()->text(0);
            s.codice = segnate.front()->data(0, CMyTreeCtrl::RUOLO_CODICE).toLongLong();
            salvati.push_back(s);
            // The pane lists every calculation saved so far, whatever kind was printed last.
            QStringList elencate;
            for (QTreeWidgetItemIterator it(albero); *it; ++it)
                if ((*it)->parent())
                    elencate << (*it)->text(0);
            QStringList attese;
            for (const Salvato& t : salvati)
                attese << t.voce;
            EXPECT_EQ(elencate, attese);
        }
        Fotografa(*u.Frame().PannelloProgetto(), QStringLiteral("progetto-%1").arg(QLatin1String(e.nome)));
    });
    ASSERT_EQ(salvati.size(), std::size(batterie));
    const QStringList primiMessaggi = messaggi();

    m_messaggi.clear();
    m_rispostaMessaggi = IDYES;
    salva = Salva::Ristampa;
    Avvia(e.ditta, [&](CUtente& u) {
        QTreeWidget* albero = u.Frame().PannelloProgetto()->Albero();
        ASSERT_TRUE(albero->isVisible());
        ASSERT_EQ(albero->topLevelItemCount(), 1);
        QTreeWidgetItem* progetto = albero->topLevelItem(0);
        EXPECT_EQ(progetto->text(0), QStringLiteral("Cliente 52 - Progetto 52"));
        // Each calculation once, the revisions under the evaporator.
        QStringList voci;
        for (QTreeWidgetItemIterator it(progetto); *it; ++it)
            if (*it != progetto)
                voci << (*it)->text(0);
        QStringList attese;
        for (const Salvato& s : salvati)
            attese << s.voce;
        EXPECT_EQ(voci, attese);
        const QTreeWidgetItem* evaporatore = progetto->child(progetto->childCount() - 1);
        ASSERT_NE(evaporatore, nullptr);
        EXPECT_EQ(evaporatore->childCount(), static_cast<int>(REVISIONI));
        for (std::size_t i = 0; i < salvati.size(); ++i) {
            const Salvato& s = salvati[i];
            SCOPED_TRACE(batterie[i].nome);
            QTreeWidgetItem* voce = nullptr;
            for (QTreeWidgetItemIterator it(albero); *it; ++it)
                if ((*it)->data(0, CMyTreeCtrl::RUOLO_CODICE).toLongLong() == s.codice)
                    voce = *it;
            ASSERT_NE(voce, nullptr);
            albero->scrollToItem(voce);
            const QRect riga = albero->visualItemRect(voce);
            QTest::mouseClick(albero->viewport(), Qt::LeftButton, {}, riga.center());
            CUtente::PausaTraClic();
            QTest::mouseDClick(albero->viewport(), Qt::LeftButton, {}, riga.center());
            CUtente::Attendi();
            EXPECT_EQ(Modulo(*u.Schermata()).join(QLatin1Char('\n')).toStdString(), s.modulo.join(QLatin1Char('\n')).toStdString());
            risultati.clear();
            const QDateTime prima = QDateTime::currentDateTime().addSecs(-1);
            u.Tasto(Qt::Key_F3);
            EXPECT_EQ(risultati.join(QLatin1Char('\n')).toStdString(), s.risultati.join(QLatin1Char('\n')).toStdString());
            EXPECT_EQ(stampato(prima).toStdString(), s.scheda.toStdString());
        }
    });
    // The second day says what the first said, besides the questions of the
    // loads and, once for each sheet, whether to replace the one of the same
    // calculation printed the first day.
    QStringList secondiMessaggi;
    int sostituite = 0;
    for (const QString& m : messaggi()) {
        if (m.contains(QStringLiteral(".PDF")))
            ++sostituite;
        else if (!m.startsWith(QStringLiteral("Caricare il calcolo")))
            secondiMessaggi << m;
    }
    EXPECT_EQ(secondiMessaggi, primiMessaggi);
    EXPECT_EQ(sostituite, static_cast<int>(salvati.size()));
}

INSTANTIATE_TEST_SUITE_P(Edizioni, PercorsoRiapertura,
                         ::testing::Values(EdizioneProgetto{"LUMO", DITTA_LUMO, "CLumoDlgStampa", 1022},
                                           EdizioneProgetto{"JOV", DITTA_JOV, "CJovDlgStampa", 1026},
                                           EdizioneProgetto{"FENDRIX", DITTA_FENDRIX, "CJovDlgStampa", 1026}),
                         [](const auto& info) { return std::string(info.param.nome); });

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
    long fluido; // the language text of the fluid chosen, 0 for the screen's own
};
constexpr SchedaAperta SCHEDE_BATTERIA[] = {{"Mono", 0}, {"Evap", 0}, {"Cond", 0}, {"Cond", 50090}}; // 50090 steam

bool Apri(CUtente& u, const SchedaAperta& s)
{
    if (!u.Scheda(QLatin1String(s.nome)))
        return false;
    if (s.fluido) {
        auto* v = qobject_cast<CPluvinaView*>(u.Schermata());
        if (!v || !CUtente::Scegli(v->m_comboFluido, g_language.GetText(s.fluido)))
            return false;
    }
    // Nested layouts settle over a few passes of the event loop.
    CUtente::Attendi();
    return true;
}

// The group boxes of the screen (visible) that reach beyond the page's view
// on any side, or overlap another group box: a group the user cannot see
// whole without scrolling.
QStringList GruppiNonVisti(QScrollArea& pagina, QWidget& schermata)
{
    QStringList fuori;
    const QRect vista = pagina.viewport()->rect();
    QList<std::pair<QString, QRect>> gruppi;
    for (QGroupBox* g : schermata.findChildren<QGroupBox*>()) {
        if (!g->isVisibleTo(&schermata))
            continue;
        const QString nome = QStringLiteral("%1 '%2'").arg(IdControllo(g)).arg(g->title());
        const QRect r(g->mapTo(pagina.viewport(), QPoint(0, 0)), g->size());
        if (!vista.contains(r))
            fuori << QStringLiteral("%1 (%2,%3 %4x%5) outside %6x%7")
                         .arg(nome).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                         .arg(vista.width()).arg(vista.height());
        for (const auto& [altro, ra] : gruppi)
            if (ra.intersects(r))
                fuori << QStringLiteral("%1 over %2").arg(nome, altro);
        gruppi.append({nome, r});
    }
    return fuori;
}

} // namespace

// On a common desktop (1400 x 900, 1600 x 1000) with the side panes docked,
// each coil screen shows whole in every edition and both languages: every
// group beside the others within the page, none under the bottom edge nor
// beyond the left or right one, and the black heading band keeps its own
// height above the form (LUMO's form, shorter than the page, once stretched it).
TEST_F(Percorso, OgniSchedaBatteriaSiVedeInteraA1400EA1600)
{
    const QSize schermi[] = {{1400, 900}, {1600, 1000}};
    for (const int ditta : {DITTA_JOV, DITTA_LUMO, DITTA_FENDRIX})
    Avvia(ditta, [&](CUtente& u) {
        const char* edizione = ditta == DITTA_LUMO ? "lumo" : ditta == DITTA_JOV ? "jov" : "fendrix";
        for (const char* lingua : {"Italiano", "English"}) {
            if (QLatin1String(lingua) != g_strLanguage) {
                Rispondi("COptions", Lingua(QLatin1String(lingua)));
                ASSERT_TRUE(u.Menu(ID_OPZIONI));
            }
            for (const QSize& schermo : schermi) {
                u.Frame().resize(schermo);
                CUtente::Attendi();
                ASSERT_EQ(u.Frame().size(), schermo);
                QStringList agganciati;
                for (const QDockWidget* p : u.Frame().findChildren<QDockWidget*>())
                    if (p->isVisible() && !p->isFloating())
                        agganciati << p->objectName();
                EXPECT_GE(agganciati.size(), 2) << agganciati.join(QLatin1Char(' ')).toStdString();
                for (const SchedaAperta& s : SCHEDE_BATTERIA) {
                    SCOPED_TRACE(std::string(s.nome) + (s.fluido ? " steam " : " ") + edizione + " " + lingua + " "
                                 + std::to_string(schermo.width()));
                    ASSERT_TRUE(Apri(u, s));
                    QScrollArea* pagina = Pagina(u);
                    ASSERT_NE(pagina, nullptr);
                    EXPECT_LE(u.Schermata()->minimumSizeHint().width(), pagina->viewport()->width());
                    EXPECT_EQ(pagina->horizontalScrollBar()->maximum(), 0);
                    EXPECT_EQ(FuoriVista(*pagina, *u.Schermata()).join(QStringLiteral("; ")).toStdString(), "");
                    EXPECT_EQ(GruppiNonVisti(*pagina, *u.Schermata()).join(QStringLiteral("; ")).toStdString(), "");
                    // The construction option and drawing of the coil kind, from the
                    // start (LUMO's screens offer neither).
                    auto* v = qobject_cast<CPluvinaView*>(u.Schermata());
                    ASSERT_NE(v, nullptr);
                    if (ditta != DITTA_LUMO) {
                        EXPECT_FALSE(v->m_comboOpzione->currentText().isEmpty());
                        EXPECT_FALSE(v->m_comboDisegni->currentText().isEmpty());
                        // The drawing panel draws the drawing the list shows, not the
                        // one of a screen made behind it.
                        EXPECT_EQ(v->GetDocument()->m_nIdDisegno, v->m_comboDisegni->RetrieveValue());
                    } else {
                        EXPECT_FALSE(v->m_comboOpzione->isVisible() || v->m_comboDisegni->isVisible());
                    }
                    // The black heading band: one line above the form, naming the
                    // calculation mode outside LUMO, whose band has none.
                    const auto* banda = v->findChild<CBandaIndicatori*>();
                    ASSERT_NE(banda, nullptr);
                    EXPECT_TRUE(banda->isVisible());
                    EXPECT_EQ(banda->height(), banda->sizeHint().height());
                    EXPECT_LE(banda->height(), 40);
                    const auto* modo = TrovaControllo<QLabel>(banda, 1538);
                    ASSERT_NE(modo, nullptr);
                    EXPECT_EQ(modo->text().isEmpty(), ditta == DITTA_LUMO) << modo->text().toStdString();
                    if (!modo->text().isEmpty()) {
                        EXPECT_TRUE(modo->isVisible());
                        EXPECT_LE(modo->mapTo(banda, QPoint(modo->width(), 0)).x(), banda->width());
                        EXPECT_GE(modo->width(), modo->sizeHint().width()) << modo->text().toStdString();
                    }
                    Fotografa(u.Frame(), QStringLiteral("viste-%1x%2-%3-%4-%5%6")
                                             .arg(schermo.width())
                                             .arg(schermo.height())
                                             .arg(QLatin1String(edizione), QLatin1String(lingua), QLatin1String(s.nome))
                                             .arg(s.fluido ? QStringLiteral("-vapore") : QString()));
                }
            }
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
        CUtente::Attendi();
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
