// The program in one language, in every edition: the tabs (the coil screens, the dry cooler
// and the multiple calculations opened before the switch), the menus, the
// dialogs the menus and the coil screens' buttons open (in JOV also those of the single-phase
// screen's other liquids, gases and customers, and the solutions compared), the messages, and what JOV prints read back (the
// data sheet, the multiple calculations, the dry cooler, the steam-condensate
// system, the heat recovery, the capacity analysis), the batch screen after its run with the geometries of every coil
// kind, the dry cooler's fan selection and the results sheet in imperial units (no metric unit left), first in
// English, then in Italian. No text a user sees is a text of the other language, and the screens opened before the
// switch follow it.
#include "CAnalisiResaView.h"
#include "CDrycoolerView.h"
#include "CSelectCoilGridWnd.h"
#include "CMultiCalcView.h"
#include "COptGenerale.h"
#include "COptions.h"
#include "CMainFrame.h"
#include "CLiquidiCombo.h"
#include "CMonoView.h"
#include "CPluvinaView.h"
#include "CRisGenPage.h"
#include "CTrackLookButton.h"
#include "ComandiFrame.h"
#include "CasiBatteria.h"
#include "IdControllo.h"
#include "LetturaDocumenti.h"
#include "Percorso.h"
#include "TestiControlli.h"
#include "TestiLingua.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabBar>

using namespace ComandiFrame;

namespace {

constexpr int CONFRONTA_SOLUZIONI = 1145;

// The lists of a coil screen filled from the coil database, whose entries
// name geometries, materials or fluids in the working language.
std::vector<QComboBox*> ListeDelDatabase(CPluvinaView& v)
{
    return {v.m_comboGeometria, v.m_comboTubi, v.m_comboAlette, v.m_comboCollettori, v.m_comboTelaio, v.m_comboFluido};
}

// The batch screen's coil-kind button: finned, smooth tube, spiral fin.
constexpr int TASTO_TIPO_BATTERIA = 1147;

struct CasoLingua {
    int ditta;
    bool stampa;           // a coil rated and its data sheet printed too
    bool selezioni;        // else a coil rated, the optimisation and the dry cooler run on it, the fans chosen
    const char* lingua;
    const char* anteprima; // the print window's choices in that language
    const char* pdf;
    const char* annulla;   // Qt's own Cancel button
};

} // namespace

TEST_F(Percorso, OgniTestoNellaLinguaScelta)
{
    // Every edition's screens, each started on the other language.
    const CasoLingua casi[] = {
        {DITTA_JOV, true, false, "English", "Print preview", "Export to PDF", "Cancel"},
        {DITTA_JOV, true, false, "Italiano", "Anteprima di stampa", "Esporta in PDF", "Annulla"},
        {DITTA_LUMO, false, false, "English", "Print preview", "Export to PDF", "Cancel"},
        {DITTA_FENDRIX, false, true, "Italiano", "Anteprima di stampa", "Esporta in PDF", "Annulla"},
        {DITTA_FENDRIX, false, true, "English", "Print preview", "Export to PDF", "Cancel"},
    };
    for (const CasoLingua& c : casi) {
        SCOPED_TRACE(std::string(c.lingua) + " " + std::to_string(c.ditta));
        for (const QString& f : File(QStringLiteral("*.PDF")))
            QFile::remove(f);
        const QString lingua = QLatin1String(c.lingua);
        const QSet<QString> altra = TestiSoloDi(lingua == QLatin1String("English") ? QStringLiteral("Italiano")
                                                                                  : QStringLiteral("English"));
        ASSERT_FALSE(altra.isEmpty());
        QStringList visti;
        QStringList tagliati;
        QStringList annulla;
        // Each dialog is read as it shows and closed as a user closes it.
        const auto leggi = [&](QDialog& d) {
            visti << TestiVisibili(d);
            tagliati << TestiTagliati(d);
            for (QAbstractButton* b : d.findChildren<QAbstractButton*>())
                if (b->isVisible() && (b->text() == QLatin1String("Cancel") || b->text() == QLatin1String("Annulla")))
                    annulla << b->text();
            d.reject();
        };
        // The dialogs the single-phase screen's fluids and customers open are looked at too.
        QHash<QString, int> fotografati;
        const auto leggiEFotografa = [&](QDialog& d) {
            const QString classe = QLatin1String(d.metaObject()->className());
            Fotografa(d, QStringLiteral("lingua-%1-%2-%3").arg(lingua, classe).arg(fotografati[classe]++));
            leggi(d);
        };
        for (const char* classe : {"CAltroLiquido", "CDlgMiscela", "CSolventiInputDlg", "CDlgModelliClienti", "CDlgKalventra",
                                   "CDlgSelectFan"})
            Rispondi(classe, leggiEFotografa);
        // The customer picker chooses `cliente` when one is given, else it is read and cancelled.
        QString cliente;
        Rispondi("CDlgCliente", [&](QDialog& d) {
            if (cliente.isEmpty())
                return leggi(d);
            EXPECT_TRUE(CUtente::Scegli(d.findChild<QComboBox*>(), cliente));
            CUtente::Premi(&d, QStringLiteral("OK"));
        });
        for (const char* classe : {"CArchiviSheet", "CServSheet", "CAboutDlg", "CLoadData", "CCalcoloOpt",
                                   "CDlgCalcoloPED", "CPrezziLumoSheet", "CDlgAutoTestCommon", "CCostiLUMO",
                                   "CDlgMisceleAria", "CInputDiamCollDlg", "CSceltaDisegno", "CDlgSelMateriali",
                                   "CDlgSerieLiquido"})
            Rispondi(classe, leggi);
        Rispondi("COptions", [&](QDialog& d) {
            // The options sheet sets the languages; the calculation configuration is read.
            if (dynamic_cast<COptGenerale*>(static_cast<COptions&>(d).Pagina(0))) {
                tagliati << TestiTagliati(d);
                Lingue(lingua)(d);
            }
            else
                leggi(d);
        });
        // The results sheet prints the data sheet once; later it is only read and closed.
        bool stampaScheda = true;
        // What the results sheet shows in imperial units, read once.
        QStringList imperiali;
        Rispondi("CRisultatoSheet", [&](QDialog& d) {
            visti << TestiVisibili(d);
            auto* casella = TrovaControllo<QAbstractButton>(&d, CRisGenPage::ID_UNITA_IMPERIALI);
            if (imperiali.isEmpty() && casella && casella->isVisible()) {
                EXPECT_TRUE(CUtente::Clic(casella));
                imperiali << TestiVisibili(d);
                visti << imperiali;
                Fotografa(d, QStringLiteral("lingua-%1-imperiali").arg(lingua));
                EXPECT_TRUE(CUtente::Clic(casella));
            }
            if (stampaScheda)
                CUtente::Premi(&d, g_language.GetText(40430));
            else
                d.reject();
        });
        const auto stampaPdf = [&](QDialog& d) {
            visti << TestiVisibili(d, true);
            StampaInPdfNellaLingua(d, QLatin1String(c.anteprima), QLatin1String(c.pdf));
        };
        Rispondi("CJovDlgStampa", stampaPdf);
        Rispondi("CLumoDlgStampa", stampaPdf);
        Rispondi("QFileDialog", [&](QDialog& d) {
            visti << TestiVisibili(d);
            SalvaComeProposto(d);
        });
        // The text of every PDF printed since the last look, each file read once.
        int stampati = 0;
        const auto leggiPdf = [&](const char* cosa) {
            const QStringList pdf = File(QStringLiteral("*.PDF"));
            EXPECT_FALSE(pdf.isEmpty()) << cosa << ": nothing printed";
            for (const QString& f : pdf) {
                visti << TestoPdf(f);
                QFile::remove(f);
                ++stampati;
            }
        };
        Avvia(c.ditta, [&](CUtente& u) {
            // The screens opened in the language of the start (those of the edition), then the switch.
            for (int id : {ID_DRYCOOLER, ID_CALCOLI_MULTIPLI, ID_SISTEMI_VAPORE, ID_GRAFICO_FLUIDI, ID_LISTINI}) {
                ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
                if (u.Abilitato(id))
                    EXPECT_TRUE(u.Scorciatoia(id)) << id;
            }
            EXPECT_TRUE(u.Menu(ID_RECUPERO));
            if (c.ditta == DITTA_LUMO)
                EXPECT_TRUE(u.Menu(ID_REGISTRO_DISEGNI));
            // What each coil screen's construction and fluid lists show before the switch.
            QHash<QComboBox*, QVariant> scelte;
            for (const char* scheda : {"Mono", "Evap", "Cond"}) {
                ASSERT_TRUE(u.Scheda(QLatin1String(scheda)));
                auto* v = qobject_cast<CPluvinaView*>(u.Schermata());
                ASSERT_NE(v, nullptr);
                for (QComboBox* lista : ListeDelDatabase(*v))
                    scelte.insert(lista, lista->currentData());
            }
            ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
            ASSERT_TRUE(u.Menu(ID_OPZIONI));
            EXPECT_EQ(g_strLanguage, lingua);
            // Their lists in the new language, each with the same entry chosen.
            const QSet<QString> nomiAltri = TestiSoloDiTra(lingua == QLatin1String("English") ? QStringLiteral("Italiano")
                                                                                             : QStringLiteral("English"),
                                                           50001, 51999);
            // No word of the other language either, as a stored geometry's name may hold ("acciaio zincato").
            const QSet<QString> paroleAltre = ParoleSoloDi(lingua == QLatin1String("English") ? QStringLiteral("Italiano")
                                                                                             : QStringLiteral("English"));
            static const QRegularExpression parola(QStringLiteral("\\b\\p{L}{4,}\\b"));
            for (auto it = scelte.cbegin(); it != scelte.cend(); ++it) {
                QComboBox* lista = it.key();
                EXPECT_EQ(lista->currentData(), it.value()) << IdControllo(lista) << " " << lista->currentText().toStdString();
                for (int i = 0; i < lista->count(); ++i) {
                    for (const QString& nome : nomiAltri)
                        if (QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(nome)))
                                .match(lista->itemText(i))
                                .hasMatch())
                            ADD_FAILURE() << IdControllo(lista) << ": " << lista->itemText(i).toStdString();
                    for (auto p = parola.globalMatch(lista->itemText(i)); p.hasNext();)
                        if (paroleAltre.contains(p.next().captured(0).toLower()))
                            ADD_FAILURE() << IdControllo(lista) << ": " << lista->itemText(i).toStdString();
                }
            }
            // What was said before the switch was said in the language of the start.
            m_messaggi.clear();
            // Every tab in the new language.
            auto* schede = u.Frame().findChild<QTabBar*>();
            ASSERT_NE(schede, nullptr);
            for (int i = 0; i < schede->count(); ++i) {
                schede->setCurrentIndex(i);
                CUtente::Attendi();
                visti << TestiVisibili(u.Frame(), true);
                // Every text whole, in whatever font the machine has.
                tagliati << TestiTagliati(u.Frame());
                Fotografa(u.Frame(), QStringLiteral("lingua-%1-%2").arg(lingua).arg(i));
                // The steam systems and the heat recovery run on what they show: their
                // messages and results in the new language too.
                if (schede->tabText(i) == g_language.GetText(165800) || schede->tabText(i) == g_language.GetText(78850)) {
                    const std::size_t detti = m_messaggi.size();
                    u.Tasto(Qt::Key_F3);
                    // A blank form is refused with a message, read below.
                    EXPECT_GT(m_messaggi.size(), detti) << schede->tabText(i).toStdString();
                    visti << TestiVisibili(u.Frame());
                }
            }
            // The dialogs of the menus; the blank form refused with F3.
            ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
            for (int id : {ID_ARCHIVI, ID_PROGRAMMI_UTILITA, ID_INFORMAZIONI, ID_CARICA, ID_OPZIONI_CALCOLO,
                           ID_CONFIGURAZIONE_CALCOLO}) {
                EXPECT_TRUE(u.Menu(id)) << id;
                EXPECT_EQ(g_language.Tabella(), lingua) << id;
            }
            for (int id : {ID_CALCOLO_PREZZI, ID_TEST_OFFERTE})
                if (u.Abilitato(id))
                    EXPECT_TRUE(u.Menu(id)) << id;
            // The dialogs the buttons of each coil screen open (those of its edition).
            for (const char* scheda : {"Evap", "Cond", "Mono"}) {
                ASSERT_TRUE(u.Scheda(QLatin1String(scheda)));
                for (int id : {1393, 1385, 1384, 1472, 1394, 1174})
                    if (auto* b = TrovaControllo<QAbstractButton>(u.Schermata(), id); b && b->isVisible() && b->isEnabled())
                        EXPECT_TRUE(CUtente::Clic(b)) << scheda << " " << id;
                visti << TestiVisibili(u.Frame());
            }
            ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
            auto* mono = qobject_cast<CMonoView*>(u.Schermata());
            ASSERT_NE(mono, nullptr);
            if (c.stampa) {
                // The liquids and the gases the single-phase screen has described in a dialog, each
                // picked, its dialog opened, and the water and the air picked again.
                const QString acqua = mono->m_comboFluido->currentText();
                for (long fluido : {CMonoView::LIQUIDO_UTENTE, CMonoView::MISCELA_LIQUIDI}) {
                    EXPECT_TRUE(CUtente::Scegli(mono->m_comboFluido, g_language.GetText(CLiquidiCombo::TestoFluido(fluido))));
                    EXPECT_TRUE(CUtente::Clic(mono->m_btnProprieta)) << fluido;
                }
                EXPECT_TRUE(CUtente::Scegli(mono->m_comboFluido, acqua));
                const int aria = mono->m_comboGas->currentIndex();
                for (int gas : {2, 4}) {
                    EXPECT_TRUE(CUtente::Scegli(mono->m_comboGas, gas));
                    EXPECT_TRUE(CUtente::Clic(mono->m_btnComposizione)) << gas;
                }
                EXPECT_TRUE(CUtente::Scegli(mono->m_comboGas, aria));
                // The models of two customers, each chosen, then series production again.
                const QString serie = g_language.GetText(TC_BASE_CLIENTE + 3);
                for (const QString& scelto : {QStringLiteral("Clima Nord"), QStringLiteral("Kalventra"), serie}) {
                    cliente = scelto;
                    EXPECT_TRUE(CUtente::Clic(mono->m_btnCliente));
                    if (scelto != serie)
                        EXPECT_TRUE(CUtente::Clic(mono->m_btnModello)) << scelto.toStdString();
                }
                cliente.clear();
            }
            u.Tasto(Qt::Key_F3);
            // The status bar of a blank form shows no internal number.
            for (QLabel* l : u.Frame().statusBar()->findChildren<QLabel*>())
                EXPECT_NE(l->text().trimmed(), QStringLiteral("-1"));
            // The evaporator on bare tubes: its form without fins.
            ASSERT_TRUE(u.Scheda(QStringLiteral("Evap")));
            EXPECT_TRUE(CUtente::Clic(TrovaControllo<QAbstractButton>(u.Schermata(), 1144)));
            visti << TestiVisibili(u.Frame());
            tagliati << TestiTagliati(u.Frame());
            ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
            // The capacity analysis on the coil given by its rows, swept, run and printed; then the
            // single-phase screen asks for the air outlet again. A coil rated and its data sheet
            // printed, its solutions compared; then each screen that prints on its own: the
            // multiple calculations of that coil, the dry cooler, the steam-condensate system and
            // the heat recovery.
            // The selection screens on a rated coil, read with their candidates: the optimisation,
            // the dry cooler and the fan selection of its first candidate.
            const auto leggiDrycooler = [&](CUtente& u) {
                auto* dry = qobject_cast<CDrycoolerView*>(u.Schermata());
                ASSERT_NE(dry, nullptr);
                visti << TestiVisibili(u.Frame());
                tagliati << TestiTagliati(u.Frame());
                Fotografa(u.Frame(), QStringLiteral("lingua-%1-%2-drycooler").arg(lingua).arg(c.ditta));
                const int prima = fotografati.value(QStringLiteral("CDlgSelectFan"));
                EXPECT_TRUE(CUtente::ClicCella(dry->Griglia(), 2, CDrycoolerView::C_VENTILATORE));
                CUtente::Attendi();
                EXPECT_GT(fotografati.value(QStringLiteral("CDlgSelectFan")), prima) << "the fan selection did not open";
            };
            if (c.selezioni) {
                stampaScheda = false;
                AcquaRefrigerata(u);
                u.Tasto(Qt::Key_F3);
                ASSERT_NE(OttimizzazioneCalcolata(u), nullptr);
                visti << TestiVisibili(u.Frame());
                tagliati << TestiTagliati(u.Frame());
                Fotografa(u.Frame(), QStringLiteral("lingua-%1-%2-ottimizzazione").arg(lingua).arg(c.ditta));
                ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
                ASSERT_NE(DrycoolerCalcolato(u), nullptr);
                ASSERT_NO_FATAL_FAILURE(leggiDrycooler(u));
            }
            if (c.stampa) {
                const int dato = mono->m_tipoDato->currentIndex(), datoLiquido = mono->m_tipoDatoLiquido->currentIndex();
                AcquaRefrigerataPerRanghi(u);
                stampaScheda = false;
                const std::size_t detti = m_messaggi.size();
                u.Tasto(Qt::Key_F3);
                // The coil rates as the user typed it, whatever the other screens show.
                EXPECT_EQ(m_messaggi.size(), detti) << m_messaggi.back().testo.toStdString();
                ASSERT_NE(AnalisiResaCalcolata(u), nullptr);
                visti << TestiVisibili(u.Frame());
                tagliati << TestiTagliati(u.Frame());
                Fotografa(u.Frame(), QStringLiteral("lingua-%1-analisi").arg(lingua));
                ASSERT_TRUE(u.Barra(CAnalisiResaView::ID_STAMPA_BARRA));
                CUtente::Attendi();
                leggiPdf("capacity analysis");
                ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
                EXPECT_TRUE(CUtente::Scegli(mono->m_tipoDato, dato));
                EXPECT_TRUE(CUtente::Scegli(mono->m_tipoDatoLiquido, datoLiquido));
                stampaScheda = true;
                AcquaRefrigerata(u);
                u.Tasto(Qt::Key_F3);
                leggiPdf("data sheet");
                stampaScheda = false;
                EXPECT_TRUE(CUtente::Clic(TrovaControllo<QAbstractButton>(mono, CONFRONTA_SOLUZIONI)));
                visti << TestiVisibili(u.Frame());
                tagliati << TestiTagliati(u.Frame());
                Fotografa(u.Frame(), QStringLiteral("lingua-%1-confronto").arg(lingua));
                stampaScheda = true;
                // The optimisation screen, which starts from the rated coil.
                ASSERT_NE(OttimizzazioneCalcolata(u), nullptr);
                visti << TestiVisibili(u.Frame());
                tagliati << TestiTagliati(u.Frame());
                ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
                ASSERT_NO_FATAL_FAILURE(MulticalcoloStampato(u, QStringLiteral("ACME")));
                leggiPdf("multiple calculations");
                // The batch after its run: its rows' kinds and fluids, its construction lists; then
                // its geometries of every coil kind the kind button cycles through.
                auto* multi = qobject_cast<CMultiCalcView*>(u.Schermata());
                ASSERT_NE(multi, nullptr);
                visti << TestiVisibili(u.Frame());
                tagliati << TestiTagliati(u.Frame());
                Fotografa(u.Frame(), QStringLiteral("lingua-%1-multicalcolo").arg(lingua));
                for (int tipo = 0; tipo < 3; ++tipo) {
                    EXPECT_TRUE(CUtente::Clic(TrovaControllo<QAbstractButton>(multi, TASTO_TIPO_BATTERIA)));
                    visti << TestiVisibili(*multi);
                }
                ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
                ASSERT_NO_FATAL_FAILURE(DrycoolerStampato(u));
                leggiPdf("dry cooler");
                ASSERT_NO_FATAL_FAILURE(leggiDrycooler(u));
                ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
                ASSERT_NO_FATAL_FAILURE(SistemaVaporeStampato(u));
                leggiPdf("steam-condensate system");
                ASSERT_NO_FATAL_FAILURE(RecuperoStampato(u));
                leggiPdf("heat recovery");
            }
        });
        for (const MessaggioMostrato& m : m_messaggi)
            visti << m.testo << m.titolo;
        EXPECT_EQ(stampati > 0, c.stampa);
        EXPECT_EQ(!imperiali.isEmpty(), c.stampa || c.selezioni);
        // In imperial units no figure is given in a metric unit.
        static const QRegularExpression metriche(QStringLiteral("(^|[\\s(\\[])(Pa|kPa|m/s|mm|°C)($|[\\s)\\]])"));
        for (const QString& t : imperiali)
            EXPECT_FALSE(metriche.match(t).hasMatch()) << "metric in imperial units: " << t.toStdString();
        EXPECT_TRUE(File(QStringLiteral("*.PDF")).isEmpty());
        const QStringList estranei = DellAltraLingua(visti, altra);
        // Every number as the language writes it, on screens, in messages and on paper.
        const QStringList numeri = CLettoreDocumenti(lingua).NumeriFuoriLingua(visti.join(QLatin1Char('\n')));
        EXPECT_TRUE(numeri.isEmpty()) << numeri.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(estranei.isEmpty()) << estranei.join(QStringLiteral(" | ")).toStdString();
        tagliati.removeDuplicates();
        EXPECT_TRUE(tagliati.isEmpty()) << tagliati.join(QStringLiteral(" | ")).toStdString();
        EXPECT_FALSE(annulla.isEmpty());
        for (const QString& a : annulla)
            EXPECT_EQ(a, QLatin1String(c.annulla));
    }
}
