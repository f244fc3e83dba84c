// Every document an edition prints, printed in the print language while the
// interface speaks the other one, as a user abroad works, in every edition
// and in both print languages: every layout of the single-phase coil's, the
// evaporator's and the condenser's data sheets (the data sheet and the offer
// with its terms of sale), printed from the results sheet in SI or in
// imperial units, the price printout, LUMO's workbooks, the multiple
// calculations' data sheets, grid, result grid and workbook, the heat
// recovery, the optimisation page, the capacity analysis's workbook, the dry
// cooler's unit with the fans chosen in the fan selection, the steam-condensate system, the price list and
// its workbook, the property calculator's page (and the project's print-all
// in some). Each is read back: no text of the other print language is on
// paper or in a workbook, nor a material named in it, every number and date
// is written as the print language writes them; the print windows start on
// the print language, and they and the messages speak the interface's.
#include "CAnalisiResaView.h"
#include "CCondView.h"
#include "CDlgSelectFan.h"
#include "CEvapView.h"
#include "CFormBatteria.h"
#include "CEsportaExcel.h"
#include "CListiniView.h"
#include "CMultiCalcView.h"
#include "CPaginaProprieta.h"
#include "CPrezziJov.h"
#include "CPrezziLumoSheet.h"
#include "CRisGenPage.h"
#include "CRisEvapPage.h"
#include "CRisultatoSheet.h"
#include "CSelectCoilView.h"
#include "CServPage1.h"
#include "CasiBatteria.h"
#include "ComandiFrame.h"
#include "IdControllo.h"
#include "LetturaDocumenti.h"
#include "NomiStampa.h"
#include "Percorso.h"
#include "TestiLingua.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QTabWidget>
#include <QFile>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <memory>
#include <tuple>

using namespace ComandiFrame;

namespace {

// "fans %1": what a dry cooler's sheet says of its fans.
constexpr long TESTO_VENTILATORI = 215070;
// "Monofase": the single-phase kind of a batch row.
constexpr long TESTO_MONOFASE = 201213;
// Each coil kind as a file name writes it, and the name of its data sheet.
constexpr std::pair<const char*, long> SCHEDE_TIPO[] = {{"MONO", 73240}, {"EVAP", 73250}, {"COND", 73260}};

struct CasoStampa {
    int ditta;
    const char* interfaccia;
    const char* stampa;
    // The project's print-all too, which reprints each of its calculations.
    bool tutti;
    // The data sheets printed from the results sheet showing imperial units.
    bool imperiali;
};

// Every edition, each in both print languages, the interface in the other.
constexpr CasoStampa CASI_STAMPA[] = {
    {DITTA_JOV, "Italiano", "English", true, false},     {DITTA_JOV, "English", "Italiano", false, true},
    {DITTA_LUMO, "Italiano", "English", false, true},    {DITTA_LUMO, "English", "Italiano", true, false},
    {DITTA_FENDRIX, "English", "Italiano", false, false}, {DITTA_FENDRIX, "Italiano", "English", true, true},
};

class PercorsoStampeLingua : public Percorso, public ::testing::WithParamInterface<CasoStampa> {};

std::string NomeCaso(const ::testing::TestParamInfo<CasoStampa>& caso)
{
    const char* edizioni[] = {"", "LUMO", "JOV", "FENDRIX"};
    return std::string(edizioni[caso.param.ditta]) + "_" + caso.param.stampa;
}

QString Altra(const QString& lingua)
{
    return lingua == QLatin1String("English") ? QStringLiteral("Italiano") : QStringLiteral("English");
}

// A check box of a print window set as the user sets it, when it is there to set.
void Casella(QDialog& d, int id, bool spuntata)
{
    auto* c = TrovaControllo<QCheckBox>(&d, id);
    if (c && c->isVisible() && c->isEnabled() && c->isChecked() != spuntata)
        CUtente::Clic(c);
}

// The print language a print window starts on: the entry chosen in its list of languages.
QString LinguaScelta(QDialog& d)
{
    const auto lingue = [](const QStringList& voci) {
        return voci.contains(QLatin1String("Italiano")) && voci.contains(QLatin1String("English"));
    };
    for (const QComboBox* c : d.findChildren<QComboBox*>()) {
        QStringList voci;
        for (int i = 0; i < c->count(); ++i)
            voci << c->itemText(i);
        if (c->isVisible() && lingue(voci))
            return c->currentText();
    }
    for (const QListWidget* l : d.findChildren<QListWidget*>()) {
        QStringList voci;
        for (int i = 0; i < l->count(); ++i)
            voci << l->item(i)->text();
        if (l->isVisible() && lingue(voci))
            return l->currentItem() ? l->currentItem()->text() : QString();
    }
    return {};
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Edizioni, PercorsoStampeLingua, ::testing::ValuesIn(CASI_STAMPA), NomeCaso);

TEST_P(PercorsoStampeLingua, OgniDocumentoNellaLinguaDiStampa)
{
    const CasoStampa& c = GetParam();
    // A salesman's installation: prices on in every edition, with a multiplier, and the salesman's name.
    for (const char* cartella : {"JOV", "LUMO", "FENDRIX"}) {
        QFile ini(QDir(Lavoro()).filePath(QStringLiteral("../config/%1/Pluvina.ini").arg(QLatin1String(cartella))));
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write("[Options]\nPrezzi=1\nUserName=Mario Rossi\n[JOV]\nPrezzi=1\nMolt=170\n[FENDRIX]\nPrezzi=1\nMolt=170\n[LUMO]\nPrezzi=1\n");
    }
    // The machine has no spreadsheet program: the workbooks written are read here.
    const std::shared_ptr<void> ripristina(nullptr, [apritore = CEsportaExcel::ApriFile()](void*) {
        CEsportaExcel::ApriFile() = apritore;
    });
    CEsportaExcel::ApriFile() = [](const QString&) { return true; };
    const QString interfaccia = QLatin1String(c.interfaccia), stampa = QLatin1String(c.stampa);
    SCOPED_TRACE(QStringLiteral("%1: interface %2, print %3").arg(c.ditta).arg(interfaccia, stampa).toStdString());
    for (const QString& f : File(QStringLiteral("*.PDF")) + File(QStringLiteral("*.xlsx")))
        QFile::remove(f);
    const QSet<QString> altraInterfaccia = TestiSoloDi(Altra(interfaccia));
    const QSet<QString> altraStampa = TestiSoloDi(Altra(stampa));
    // Material names, which a printed cell may carry with a size or a code beside them.
    const QSet<QString> materialiAltri = TestiSoloDiTra(Altra(stampa), 51001, 51999);
    ASSERT_FALSE(altraInterfaccia.isEmpty());
    QStringList schermo;       // what the user reads on the print windows and messages
    QStringList avvioStampa;   // the print language each print window starts on
    QStringList estranei;      // documents with texts of the other print language
    QStringList difetti;       // what a reader finds wrong on them otherwise
    QSet<QString> nomi;        // the names of the files printed, each its own
    const CLettoreDocumenti lettore(stampa);

    // Every document printed since the last look, each file read once;
    // `contiene`: a text every PDF and workbook of them must hold; `nominato`: the
    // program named its file (not a name the user gave in a save window).
    const auto leggi = [&](const char* cosa, const QStringList& contiene = {}, bool nominato = true) {
        const QStringList pdf = File(QStringLiteral("*.PDF"));
        const QStringList libri = File(QStringLiteral("*.xlsx"));
        EXPECT_FALSE(pdf.isEmpty() && libri.isEmpty()) << cosa << ": nothing printed";
        for (const QString& f : pdf + libri) {
            const bool libro = f.endsWith(QLatin1String(".xlsx"));
            // Each document its own file, named in its print language: none
            // replaces another nor is saved beside it as "(2)".
            const QString nome = QFileInfo(f).fileName();
            if (nomi.contains(nome) || nome.contains(QLatin1String(" (")))
                difetti << QStringLiteral("%1: a second file named %2").arg(QLatin1String(cosa), nome);
            if (nominato && !libro && !QFileInfo(f).completeBaseName().endsWith(QLatin1Char('-') + SiglaLingua(stampa)))
                difetti << QStringLiteral("%1: %2 does not name its language").arg(QLatin1String(cosa), nome);
            nomi.insert(nome);
            // A coil's data sheet is named as the sheet of its own kind of coil.
            for (const auto& [tipo, _] : SCHEDE_TIPO)
                for (const auto& [altro, scheda] : SCHEDE_TIPO)
                    if (altro != tipo && QRegularExpression(QStringLiteral("(^|-)%1-").arg(QLatin1String(tipo))).match(nome).hasMatch()
                        && nome.contains(TestoIn(stampa, scheda).trimmed()))
                        difetti << QStringLiteral("%1: %2 names the data sheet of another kind of coil")
                                       .arg(QLatin1String(cosa), nome);
            const QStringList testi = libro ? TestiLibro(f) : QStringList{TestoPdf(f)};
            QStringList trovati = libro ? lettore.Libro(testi) : lettore.Pdf(f);
            for (const QString& t : contiene)
                if (!t.isEmpty() && !testi.join(QLatin1Char('\n')).contains(t))
                    trovati << QStringLiteral("\"%1\" is not printed").arg(t);
            for (const QString& t : trovati)
                difetti << QStringLiteral("%1 (%2): %3").arg(QLatin1String(cosa), QFileInfo(f).fileName(), t);
            QStringList altri = DellAltraLingua(testi, altraStampa);
            for (const QString& m : materialiAltri)
                if (QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(m)))
                        .match(testi.join(QLatin1Char('\n')))
                        .hasMatch())
                    altri << m;
            if (!altri.isEmpty())
                estranei << QStringLiteral("%1 (%2): %3").arg(QLatin1String(cosa), QFileInfo(f).fileName(),
                                                             altri.join(QStringLiteral(" | ")));
            if ((!altri.isEmpty() || !trovati.isEmpty()) && !libro)
                FotografaPdf(f, QStringLiteral("stampe-lingua-%1-%2").arg(c.ditta).arg(QFileInfo(f).baseName()));
            QFile::remove(f);
        }
    };

    Rispondi("COptions", Lingue(interfaccia, stampa));
    // A print window: read, checked for the print language it starts on,
    // answered with the layout asked for (the first unless told), a PDF
    // file and, where it offers one, the workbook.
    int layout = 0, layouts = 1;
    const auto stampaPdf = [&](QDialog& d) {
        schermo << TestiVisibili(d);
        // Print-all has no language of its own: each calculation prints in its own print's.
        if (QLatin1String(d.metaObject()->className()) != QLatin1String("CDlgStampaProgetto"))
            avvioStampa << LinguaScelta(d);
        if (auto* elenco = TrovaControllo<QListWidget>(&d, 1209); elenco && !elenco->isHidden() && elenco->isEnabled()) {
            layouts = elenco->count();
            elenco->setCurrentRow(std::min(layout, elenco->count() - 1));
        }
        if (const auto* moltiplicatore = TrovaControllo<QLineEdit>(&d, 1027);
            moltiplicatore && moltiplicatore->isVisible() && moltiplicatore->isEnabled())
            MoltiplicatoreInStampa(d);
        Casella(d, 1222, false);
        Casella(d, 1224, true);
        Casella(d, 1465, true);
        CUtente::Premi(&d, QStringLiteral("OK"));
    };
    for (const char* classe : {"CJovDlgStampa", "CLumoDlgStampa", "CDlgStampaGen", "CDlgStampaListini",
                               "CDlgStampaProgetto"})
        Rispondi(classe, stampaPdf);
    int libriNominati = 0;
    Rispondi("QFileDialog", [&](QDialog& d) {
        // A workbook has no name proposed: the user gives one, each its own.
        if (auto* nome = d.findChild<QLineEdit*>(); nome && nome->text().isEmpty())
            CUtente::Scrivi(nome, QStringLiteral("libro-%1.xlsx").arg(++libriNominati));
        SalvaComeProposto(d);
    });
    // The results sheet: the price printout once, and the data sheet in the layout asked for,
    // from the sheet in imperial units where the case asks.
    bool prezzo = true, scheda = true;
    bool capillari = true;
    Rispondi("CRisultatoSheet", [&](QDialog& d) {
        // The evaporator's capillaries and distributors, once, from its refrigerant page.
        if (auto* pulsante = TrovaControllo<QAbstractButton>(&d, CRisEvapPage::ID_CAPILLARI);
            capillari && pulsante && pulsante->isEnabled()) {
            capillari = false;
            auto* pagine = d.findChild<QTabWidget*>();
            ASSERT_NE(pagine, nullptr);
            for (int i = 0; i < pagine->count(); ++i)
                if (pagine->widget(i)->isAncestorOf(pulsante))
                    pagine->setCurrentIndex(i);
            CUtente::Attendi();
            EXPECT_TRUE(CUtente::Clic(pulsante));
            pagine->setCurrentIndex(0);
        }
        auto* prezzi = TrovaControllo<QAbstractButton>(&d, CRisGenPage::ID_PREZZI);
        if (prezzo && prezzi && prezzi->isVisible() && prezzi->isEnabled()) {
            prezzo = false;
            CUtente::Clic(prezzi);
        }
        if (auto* imperiali = TrovaControllo<QAbstractButton>(&d, CRisGenPage::ID_UNITA_IMPERIALI);
            c.imperiali && imperiali && imperiali->isVisible() && !imperiali->isChecked())
            CUtente::Clic(imperiali);
        CUtente::Clic(TrovaControllo<QAbstractButton>(&d, scheda ? CRisultatoSheet::ID_STAMPA : CRisultatoSheet::ID_OK));
    });
    // The fan selection of a dry-cooler candidate: read, its first fan chosen, OK.
    int ventilatoriScelti = 0;
    Rispondi("CDlgSelectFan", [&](QDialog& d) {
        schermo << TestiVisibili(d);
        auto* selezione = qobject_cast<CDlgSelectFan*>(&d);
        ASSERT_NE(selezione, nullptr);
        ASSERT_GE(selezione->Griglia()->model()->rowCount(), 1) << "no fan listed";
        ASSERT_TRUE(CUtente::ClicCella(selezione->Griglia(), 1, CDlgSelectFan::C_DIAMETRO));
        ASSERT_TRUE(CUtente::Premi(&d, QStringLiteral("OK")));
        ++ventilatoriScelti;
    });
    Rispondi("CDlgCapillari", [&](QDialog& d) {
        schermo << TestiVisibili(d);
        Fotografa(d, QStringLiteral("stampe-lingua-%1-capillari").arg(interfaccia));
        d.reject();
    });
    // Every layout of the data sheet of the coil on screen, rated again for each.
    const auto ogniLayout = [&](CUtente& u) {
        for (layout = 0; layout < layouts; ++layout)
            u.Tasto(Qt::Key_F3);
        layout = 0;
    };
    Rispondi("CPrezziLumoSheet", [&](QDialog& d) {
        auto* foglio = qobject_cast<CPrezziLumoSheet*>(&d);
        ASSERT_NE(foglio, nullptr);
        CUtente::Clic(foglio->Pagina()->m_calcola);
        CUtente::Clic(foglio->Pagina()->m_stampa);
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    // The property calculator: moist air printed through Qt's print dialog to a file.
    const QString proprieta = QDir(Lavoro()).filePath(QStringLiteral("proprieta.pdf"));
    Rispondi("CServSheet", [&](QDialog& d) {
        auto* aria = d.findChild<CServPage1*>();
        ASSERT_NE(aria, nullptr);
        CUtente::Scrivi(TrovaControllo<QLineEdit>(aria, CServPage1::ID_TEMPERATURA), QStringLiteral("20"));
        CUtente::Scrivi(TrovaControllo<QLineEdit>(aria, CServPage1::ID_UMIDITA), QStringLiteral("50"));
        CUtente::Clic(TrovaControllo<QAbstractButton>(aria, CPaginaProprieta::ID_CALCOLA));
        CUtente::Clic(TrovaControllo<QAbstractButton>(aria, CPaginaProprieta::ID_STAMPA));
        d.reject();
    });
    Rispondi("CSelLanguage", [&](QDialog& d) {
        schermo << TestiVisibili(d);
        avvioStampa << LinguaScelta(d);
        d.accept();
    });
    Rispondi("QPrintDialog", [&](QDialog& d) {
        auto* file = d.findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(file, nullptr);
        CUtente::Scrivi(file, proprieta);
        auto* pulsanti = d.findChild<QDialogButtonBox*>();
        ASSERT_NE(pulsanti, nullptr);
        CUtente::Clic(pulsanti->button(QDialogButtonBox::Ok));
    });

    Avvia(c.ditta, [&](CUtente& u) {
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        ASSERT_TRUE(u.Menu(ID_OPZIONI));
        ASSERT_EQ(g_strLanguage, interfaccia);
        m_messaggi.clear();
        // The single-phase coil: its price printout and every layout of its data sheet.
        AcquaRefrigerata(u);
        ogniLayout(u);
        leggi("single-phase data sheets and price");
        // "Stampa Tutti": every calculation of the project, on one print window.
        if (c.tutti) {
            ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
            CUtente::Attendi();
            leggi("print-all");
        }
        // The evaporator and the condenser.
        for (const auto& [tab, aria, ranghi, gas] :
             {std::tuple{"Evap", "27", "4", "R404A"}, std::tuple{"Cond", "30", "3", "R134a"}}) {
            Bifase(u, tab, aria, ranghi, gas);
            if (auto* evap = qobject_cast<CEvapView*>(u.Schermata())) {
                CUtente::Scrivi(evap->m_editTEvaporazione, QStringLiteral("0"));
                CUtente::Scrivi(evap->m_editTCondensazione, QStringLiteral("40"));
            }
            else
                CUtente::Scrivi(qobject_cast<CCondView*>(u.Schermata())->m_numTLiquido,
                                interfaccia == QLatin1String("Italiano") ? QStringLiteral("9,63") : QStringLiteral("9.63"));
            ogniLayout(u);
            leggi(tab);
        }
        EXPECT_FALSE(capillari) << "the evaporator's capillaries were not opened";
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        // The multiple calculations: each row's data sheet, then their grid.
        // Printed one after another as a batch: JOV's in its offer layout (in
        // both print languages), the others' on their data sheet.
        layout = c.ditta == DITTA_JOV ? 1 : 0;
        ASSERT_NO_FATAL_FAILURE(MulticalcoloStampato(u, QStringLiteral("ACME")));
        layout = 0;
        leggi("multiple calculations' data sheets");
        ASSERT_TRUE(u.Barra(CMultiCalcView::ID_STAMPA_GRIGLIA));
        CUtente::Attendi();
        leggi("multiple calculations' grid");
        // The result grid on paper and in its workbook, and the workbook of the
        // toolbar: each row's coil kind by its name in the print language.
        const QString monofase = TestoIn(stampa, TESTO_MONOFASE).trimmed();
        ASSERT_TRUE(u.Barra(CMultiCalcView::ID_STAMPA));
        CUtente::Attendi();
        leggi("multiple calculations' result grid", {}, false);
        ASSERT_TRUE(u.Barra(CMultiCalcView::ID_ESPORTA_EXCEL));
        // The workbook of the toolbar carries the customer its pages carry.
        leggi("multiple calculations' workbook", {monofase, QStringLiteral("ACME")}, false);
        ASSERT_NO_FATAL_FAILURE(RecuperoStampato(u));
        leggi("heat recovery");
        // The optimisation page of the rated coil.
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        scheda = false;
        ASSERT_NE(OttimizzazioneCalcolata(u), nullptr);
        ASSERT_TRUE(u.Barra(CSelectCoilView::ID_STAMPA_PAGINA));
        CUtente::Attendi();
        // Its name is proposed in a save window, as the capacity analysis's is.
        leggi("optimisation", {}, false);
        // The capacity analysis of the coil given by its rows.
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        AcquaRefrigerataPerRanghi(u);
        u.Tasto(Qt::Key_F3);
        ASSERT_NE(AnalisiResaCalcolata(u), nullptr);
        ASSERT_TRUE(u.Barra(CAnalisiResaView::ID_STAMPA_BARRA));
        CUtente::Attendi();
        leggi("capacity analysis", {}, false);
        scheda = true;
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        // Its first candidate's fans chosen again in the fan selection, then printed.
        const int sceltiPrima = ventilatoriScelti;
        ASSERT_NO_FATAL_FAILURE(DrycoolerStampato(u, true));
        EXPECT_EQ(ventilatoriScelti, sceltiPrima + 1) << "no fan chosen in the fan selection";
        // The unit's sheet names its fans (LUMO's prints it on its coil data sheet).
        leggi("dry cooler", {c.ditta == DITTA_LUMO
                                 ? QString()
                                 : TestoIn(stampa, TESTO_VENTILATORI).section(QLatin1Char('%'), 0, 0).trimmed()});
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        ASSERT_NO_FATAL_FAILURE(SistemaVaporeStampato(u));
        leggi("steam-condensate system");
        // The price list (not in LUMO): the rated coil added, printed as an offer and written to a workbook.
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        if (u.Abilitato(ID_LISTINI)) {
            ASSERT_TRUE(u.Scorciatoia(ID_LISTINI));
            auto* listini = qobject_cast<CListiniView*>(u.Schermata());
            ASSERT_NE(listini, nullptr);
            CoilNelListino(*listini);
            ASSERT_TRUE(CUtente::Premi(listini, g_language.GetText(80230)));
            ASSERT_TRUE(u.Barra(CListiniView::ID_STAMPA));
            CUtente::Attendi();
            leggi("price list");
            ASSERT_TRUE(u.Barra(CListiniView::ID_ESPORTA_EXCEL));
            leggi("price list's workbook");
        }
        ASSERT_TRUE(u.Menu(ID_PROGRAMMI_UTILITA));
        leggi("property calculator", {}, false);
    });
    for (const MessaggioMostrato& m : m_messaggi)
        schermo << m.testo << m.titolo;
    EXPECT_TRUE(estranei.isEmpty()) << estranei.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(difetti.isEmpty()) << difetti.join(QLatin1Char('\n')).toStdString();
    const QStringList altriSulloSchermo = DellAltraLingua(schermo, altraInterfaccia);
    EXPECT_TRUE(altriSulloSchermo.isEmpty()) << altriSulloSchermo.join(QStringLiteral(" | ")).toStdString();
    for (const QString& l : avvioStampa)
        EXPECT_EQ(l, stampa);
}
