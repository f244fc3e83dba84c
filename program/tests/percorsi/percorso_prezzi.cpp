// Journeys from a rated coil to its price and its offer; the regression test
// of the stored offers and the property calculator's print.
#include "CCollCombo.h"
#include "CDlgAutoTestCommon.h"
#include "CEsportaExcel.h"
#include "CFormBatteria.h"
#include "CMonoView.h"
#include "CPrezziJov.h"
#include "CPrezziLumoSheet.h"
#include "CServPage1.h"
#include "ComandiFrame.h"
#include "IdControllo.h"
#include "CasiBatteria.h"
#include "Percorso.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <algorithm>
#include <memory>

using namespace ComandiFrame;

namespace {

// What the price sheet showed of the coil it opened with.
struct BatteriaPrezzata {
    QString ranghi, tubi, lunghezza, circuiti, prezzo;
};

BatteriaPrezzata LeggiFoglioPrezzi(QDialog& d)
{
    auto* foglio = qobject_cast<CPrezziLumoSheet*>(&d);
    if (!foglio)
        return {};
    const CPrezziJov& pagina = *foglio->Pagina();
    const CFormBatteria& form = *pagina.m_form;
    return {form.m_ranghi->text(), form.m_tubi->text(), form.m_lunghezza->text(), form.m_circuiti->text(),
            pagina.m_prezzo->text()};
}

} // namespace

class PercorsoPrezzi : public Percorso {
protected:
    // The configuration a salesman's installation has: prices on and, unless
    // told otherwise, a multiplier of 1.70.
    void PrezziAttivi(const char* moltiplicatore = "Molt=170\n")
    {
        QFile ini(QDir(Lavoro()).filePath(QStringLiteral("../config/JOV/Pluvina.ini")));
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write(QByteArray("[JOV]\nPrezzi=1\n") + moltiplicatore);
    }

    // The chilled-water coil rated with F3 (then "Nuovo" with Ctrl+N when
    // asked), and the price sheet Strumenti > Calcolo Prezzi opens as read.
    BatteriaPrezzata PrezzoDalMenu(bool nuovo)
    {
        PrezziAttivi();
        BatteriaPrezzata vista;
        Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
        Rispondi("CPrezziLumoSheet", [&](QDialog& d) {
            vista = LeggiFoglioPrezzi(d);
            CUtente::Premi(&d, QStringLiteral("OK"));
        });
        Avvia(DITTA_JOV, [&](CUtente& u) {
            AcquaRefrigerata(u);
            u.Tasto(Qt::Key_F3);
            if (nuovo)
                u.Tasto(Qt::Key_N, Qt::ControlModifier);
            u.Menu(ID_CALCOLO_PREZZI);
        });
        EXPECT_EQ(m_dialoghi, (QStringList{"CCalcoloDlg", "CRisultatoSheet", "CPrezziLumoSheet"}));
        return vista;
    }
};

// The main road: a coil rated with F3, its price opened from the results
// sheet with the rated coil already priced, the offer printed to PDF with
// a customer and read back.
TEST_F(PercorsoPrezzi, DallaSchedaRisultatiAlPrezzoEAllOfferta)
{
    PrezziAttivi();
    BatteriaPrezzata vista;
    Rispondi("CRisultatoSheet", [&](QDialog& d) {
        CUtente::Premi(&d, QStringLiteral("Calcolo Prezzi"));
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    Rispondi("CPrezziLumoSheet", [&](QDialog& d) {
        Fotografa(d, QStringLiteral("prezzo-da-risultati"));
        vista = LeggiFoglioPrezzi(d);
        CUtente::Premi(&d, QStringLiteral("Stampa"));
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    Rispondi("CDlgStampaGen", [](QDialog& d) {
        CUtente::Scrivi(TrovaControllo<QLineEdit>(&d, 1017), QStringLiteral("Prova Clienti Srl"));
        CUtente::Spunta(&d, QStringLiteral("Esporta in PDF"));
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    Avvia(DITTA_JOV, [&](CUtente& u) {
        AcquaRefrigerata(u);
        u.Tasto(Qt::Key_F3);
    });
    EXPECT_EQ(m_dialoghi, (QStringList{"CCalcoloDlg", "CRisultatoSheet", "CPrezziLumoSheet", "CDlgStampaGen"}));
    EXPECT_TRUE(m_messaggi.empty()) << m_messaggi.front().testo.toStdString();
    EXPECT_EQ(vista.tubi, QStringLiteral("24"));
    EXPECT_EQ(vista.lunghezza, QStringLiteral("1200"));
    EXPECT_NE(vista.ranghi.toInt(), 0);
    EXPECT_NE(vista.circuiti.toInt(), 0);
    ASSERT_TRUE(vista.prezzo.startsWith(QStringLiteral("€ "))) << vista.prezzo.toStdString();
    const QString prezzo = vista.prezzo.mid(2);

    const QStringList pdf = File(QStringLiteral("*.PDF"));
    ASSERT_EQ(pdf.size(), 1);
    // Named after the customer and the kind of document.
    EXPECT_EQ(QFileInfo(pdf.front()).fileName(), QStringLiteral("Prova Clienti Srl-Prezzo-IT.PDF"));
    const QString testo = TestoPdf(pdf.front());
    EXPECT_TRUE(testo.contains(QStringLiteral("Prova Clienti Srl")));
    EXPECT_TRUE(testo.contains(prezzo)) << "price " << prezzo.toStdString() << " not on the offer:\n"
                                        << testo.toStdString();
    // One total line, with the currency and the price shown on the sheet.
    int totali = 0;
    for (const QString& riga : testo.split(QLatin1Char('\n'))) {
        if (!riga.contains(QStringLiteral("Prezzo totale")))
            continue;
        ++totali;
        EXPECT_TRUE(riga.contains(QStringLiteral("€")) && riga.contains(prezzo)) << riga.toStdString();
    }
    EXPECT_EQ(totali, 1) << testo.toStdString();
}

namespace {

struct EdizionePrezzi {
    const char* sezione;       // the configuration section that turns prices on
    int ditta;
    const char* cartella;      // its configuration folder
    const char* dialogoStampa; // the data sheet's print dialog
    bool prezzoSullaScheda;    // the data sheet and offer print the price
    const char* valuta;        // the currency chosen on the price sheet
};

} // namespace

class PercorsoPrezziEdizioni : public PercorsoPrezzi, public ::testing::WithParamInterface<EdizionePrezzi> {};

// One coil, one price, in each edition that sells with prices: the coil
// rated, priced on the price sheet at a multiplier typed there, its price
// printout printed, then its data sheet (and offer, where the edition has
// one) from the results sheet. The price printout's title names the headers
// as the sheet shows them; every printed price stands beside its currency.
// The sloped tray chosen on the page is in every printed price. After a
// restart the saved calculation reopened prints the same price again, its
// tray still chosen. JOV and FENDRIX carry the price onto the data sheet and
// offer, and their print window starts from the sheet's multiplier and
// currency (FENDRIX sells in USD here, its options keeping the euro); LUMO's
// data sheet has no price, its print writes the PDF and the workbook both,
// and it has no price-list screen.
TEST_P(PercorsoPrezziEdizioni, OgniEdizioneStampaIlPrezzoCheMostra)
{
    const EdizionePrezzi e = GetParam();
    const bool lumo = e.ditta == DITTA_LUMO;
    {
        QFile ini(QDir(Lavoro()).filePath(QStringLiteral("../config/%1/Pluvina.ini").arg(QLatin1String(e.cartella))));
        ASSERT_TRUE(ini.open(QIODevice::Append));
        // LUMO's price page takes its multiplier from the JOV section.
        ini.write(QByteArray("[Options]\nPrezzi=1\n[JOV]\nMolt=170\n[") + e.sezione + "]\nPrezzi=1\nMolt=170\n");
        ini.close();
    }
    QString prezzo, collettore, moltiplicatoreInStampa;
    bool prezzoMostrato = false, ristampaPrezzo = false;
    Rispondi("CRisultatoSheet", [&](QDialog& d) {
        if (!prezzoMostrato || ristampaPrezzo) {
            prezzoMostrato = true;
            CUtente::Premi(&d, QStringLiteral("Calcolo Prezzi"));
        }
        CUtente::Premi(&d, QStringLiteral("Stampa"));
    });
    Rispondi("CPrezziLumoSheet", [&](QDialog& d) {
        auto* foglio = qobject_cast<CPrezziLumoSheet*>(&d);
        ASSERT_NE(foglio, nullptr);
        QComboBox* vaschetta = foglio->Pagina()->m_form->m_tipoBacinella;
        if (!ristampaPrezzo) {
            CUtente::Scrivi(foglio->Pagina()->m_moltiplicatore, QStringLiteral("1.8"));
            CUtente::Scegli(foglio->Pagina()->m_valuta, QString::fromUtf8(e.valuta));
            // A sloped tray chosen on the page is priced, printed and kept.
            CUtente::Scegli(vaschetta, 2);
            CUtente::Clic(foglio->Pagina()->m_calcola);
        }
        EXPECT_EQ(vaschetta->currentIndex(), 2);
        const QString mostrato = LeggiFoglioPrezzi(d).prezzo;
        EXPECT_TRUE(prezzo.isEmpty() || mostrato == prezzo) << mostrato.toStdString() << " after " << prezzo.toStdString();
        prezzo = mostrato;
        collettore = foglio->Pagina()->m_form->m_misuraIn->currentText();
        Fotografa(d, QStringLiteral("prezzo-%1").arg(QLatin1String(e.sezione)));
        CUtente::Premi(&d, QStringLiteral("Stampa"));
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    Rispondi("CDlgStampaGen", [&](QDialog& d) {
        CUtente::Scrivi(TrovaControllo<QLineEdit>(&d, 1017),
                        QStringLiteral("Rossi %1%2").arg(QLatin1String(e.sezione), ristampaPrezzo ? "-2" : ""));
        CUtente::Spunta(&d, QStringLiteral("Esporta in PDF"));
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    Rispondi(e.dialogoStampa, [&](QDialog& d) {
        if (!lumo)
            moltiplicatoreInStampa = TrovaControllo<QLineEdit>(&d, 1027)->text();
        Fotografa(d, QStringLiteral("prezzo-%1-stampa").arg(QLatin1String(e.sezione)));
        CUtente::Spunta(&d, QStringLiteral("Anteprima di stampa"), false);
        CUtente::Spunta(&d, QStringLiteral("Esporta in PDF"));
        if (lumo)
            CUtente::Clic(TrovaControllo<QCheckBox>(&d, 1465));
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    const auto prezzoStampato = [&](const QString& stampato) {
        SCOPED_TRACE(QFileInfo(stampato).fileName().toStdString());
        FotografaPdf(stampato, QStringLiteral("prezzo-%1-%2").arg(QLatin1String(e.sezione), QFileInfo(stampato).baseName()));
        // The price on a line with its currency.
        const QString valuta = QString::fromUtf8(e.valuta);
        const QStringList righe = TestoPdf(stampato).split(QLatin1Char('\n'));
        EXPECT_TRUE(std::any_of(righe.begin(), righe.end(), [&](const QString& riga) {
            return riga.contains(prezzo.mid(valuta.size() + 1)) && riga.contains(valuta);
        })) << "price " << prezzo.toStdString() << " not printed:\n" << righe.join('\n').toStdString();
        return righe;
    };
    // The machine has no spreadsheet program: the workbook written is kept.
    QStringList libriAperti;
    const std::shared_ptr<void> ripristina(nullptr, [apritore = CEsportaExcel::ApriFile()](void*) {
        CEsportaExcel::ApriFile() = apritore;
    });
    CEsportaExcel::ApriFile() = [&](const QString& libro) {
        libriAperti << libro;
        return true;
    };
    // What the run printed: the price printout (its title naming the headers
    // as the sheet showed them) and the data sheets, the workbook of LUMO's.
    const auto stampati = [&](qsizetype attesi, const QString& scheda) {
        const QStringList pdf = File(QStringLiteral("*.PDF"));
        ASSERT_EQ(pdf.size(), attesi);
        const QStringList prezzi = File(QStringLiteral("*-PREZZO*.PDF"));
        ASSERT_FALSE(prezzi.isEmpty());
        const QStringList righe = prezzoStampato(prezzi.front());
        EXPECT_TRUE(righe.join('\n').contains(QStringLiteral("C ") + collettore))
            << "headers " << collettore.toStdString() << " not in the title:\n" << righe.join('\n').toStdString();
        const QString foglio = pdf[0] == prezzi.front() ? pdf[1] : pdf[0];
        if (e.prezzoSullaScheda)
            prezzoStampato(foglio);
        else
            EXPECT_TRUE(TestoPdf(foglio).contains(scheda)) << TestoPdf(foglio).toStdString();
        EXPECT_EQ(libriAperti.size(), lumo ? 1 : 0);
        for (const QString& libro : libriAperti)
            EXPECT_TRUE(QFileInfo::exists(libro)) << libro.toStdString();
        libriAperti.clear();
    };

    m_dialoghi.clear();
    m_messaggi.clear();
    Avvia(e.ditta, [&](CUtente& u) {
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        // LUMO has no price-list screen.
        EXPECT_EQ(u.Abilitato(ID_LISTINI), !lumo);
        AcquaRefrigerata(u);
        u.Tasto(Qt::Key_F3);
    });
    for (const MessaggioMostrato& m : m_messaggi)
        ADD_FAILURE() << m.testo.toStdString();
    EXPECT_EQ(m_dialoghi, (QStringList{"CCalcoloDlg", "CRisultatoSheet", "CPrezziLumoSheet", "CDlgStampaGen",
                                       QLatin1String(e.dialogoStampa)}));
    ASSERT_TRUE(prezzo.startsWith(QString::fromUtf8(e.valuta) + QLatin1Char(' '))) << prezzo.toStdString();
    if (!lumo)
        EXPECT_DOUBLE_EQ(Numero(moltiplicatoreInStampa), 1.8) << moltiplicatoreInStampa.toStdString();
    const QString calcolo = QStringLiteral("1200"); // the finned length on every data sheet
    stampati(2, calcolo);

    // Restarted, the saved calculation reopened and rated again: the price
    // sheet opens at its multiplier and prices it as before, and every
    // document printed again says the same.
    moltiplicatoreInStampa.clear();
    ristampaPrezzo = true;
    m_dialoghi.clear();
    m_messaggi.clear();
    const qsizetype pdfPrima = File(QStringLiteral("*.PDF")).size();
    Rispondi("CLoadData", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
    Avvia(e.ditta, [&](CUtente& u) {
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        u.Tasto(Qt::Key_O, Qt::ControlModifier);
        u.Tasto(Qt::Key_F3);
    });
    // Printed again as it was stored, the calculation keeps its number: its
    // data sheet replaces the one printed before, once the user agrees.
    for (const MessaggioMostrato& m : m_messaggi)
        if (!m.testo.contains(QStringLiteral("esiste già")))
            ADD_FAILURE() << m.testo.toStdString();
    EXPECT_EQ(m_dialoghi, (QStringList{"CLoadData", "CCalcoloDlg", "CRisultatoSheet", "CPrezziLumoSheet",
                                       "CDlgStampaGen", QLatin1String(e.dialogoStampa)}));
    if (!lumo)
        EXPECT_DOUBLE_EQ(Numero(moltiplicatoreInStampa), 1.8) << moltiplicatoreInStampa.toStdString();
    stampati(pdfPrima + 1, calcolo);
}

INSTANTIATE_TEST_SUITE_P(Edizioni, PercorsoPrezziEdizioni,
                         ::testing::Values(EdizionePrezzi{"JOV", DITTA_JOV, "JOV", "CJovDlgStampa", true, "€"},
                                           EdizionePrezzi{"FENDRIX", DITTA_FENDRIX, "FENDRIX", "CJovDlgStampa", true, "USD"},
                                           EdizionePrezzi{"LUMO", DITTA_LUMO, "LUMO", "CLumoDlgStampa", false, "€"}),
                         [](const auto& info) { return std::string(info.param.sezione); });

// LUMO with prices on prices the coil it rated from the main window too: the
// toolbar's € and Strumenti > Calcolo Prezzi stay greyed until a coil is
// rated, then open the price sheet on that coil.
TEST_F(PercorsoPrezzi, LumoPrezzaLaBatteriaCalcolataDallaBarraEDalMenu)
{
    {
        // LUMO's own configuration, or FENDRIX's, which a first start of LUMO copies.
        for (const char* edizione : {"LUMO", "FENDRIX"}) {
            const QString cartella = QDir(Lavoro()).filePath(QStringLiteral("../config/%1").arg(QLatin1String(edizione)));
            QDir().mkpath(cartella);
            QFile ini(QDir(cartella).filePath(QStringLiteral("Pluvina.ini")));
            ASSERT_TRUE(ini.open(QIODevice::Append));
            // LUMO's price page takes its multiplier from the JOV section.
            ini.write("[LUMO]\nPrezzi=1\n[JOV]\nMolt=170\n");
        }
    }
    std::vector<BatteriaPrezzata> visti;
    Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
    Rispondi("CPrezziLumoSheet", [&](QDialog& d) {
        visti.push_back(LeggiFoglioPrezzi(d));
        Fotografa(d, QStringLiteral("prezzo-lumo-dalla-barra"));
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    Avvia(DITTA_LUMO, [&](CUtente& u) {
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        EXPECT_FALSE(u.Abilitato(ID_CALCOLO_PREZZI)) << "nothing rated yet";
        AcquaRefrigerata(u);
        u.Tasto(Qt::Key_F3);
        ASSERT_TRUE(u.Abilitato(ID_CALCOLO_PREZZI)) << "a coil is rated";
        EXPECT_TRUE(u.Barra(ID_CALCOLO_PREZZI));
        EXPECT_TRUE(u.Menu(ID_CALCOLO_PREZZI));
    });
    for (const MessaggioMostrato& m : m_messaggi)
        ADD_FAILURE() << m.testo.toStdString();
    ASSERT_EQ(visti.size(), 2u);
    for (const BatteriaPrezzata& v : visti) {
        EXPECT_EQ(v.tubi, QStringLiteral("24"));
        EXPECT_EQ(v.lunghezza, QStringLiteral("1200"));
        EXPECT_TRUE(v.prezzo.startsWith(QStringLiteral("€ "))) << v.prezzo.toStdString();
    }
}

// Printing the offer again never replaces the first one without asking: the
// user keeps it and the second goes beside it.
TEST_F(PercorsoPrezzi, UnaSecondaStampaNonSovrascriveLaPrima)
{
    PrezziAttivi();
    m_rispostaMessaggi = IDNO;
    Rispondi("CRisultatoSheet", [](QDialog& d) {
        CUtente::Premi(&d, QStringLiteral("Calcolo Prezzi"));
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    Rispondi("CPrezziLumoSheet", [](QDialog& d) {
        CUtente::Premi(&d, QStringLiteral("Stampa"));
        CUtente::Premi(&d, QStringLiteral("Stampa"));
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    Rispondi("CDlgStampaGen", [](QDialog& d) {
        CUtente::Scrivi(TrovaControllo<QLineEdit>(&d, 1017), QStringLiteral("Rossi"));
        CUtente::Spunta(&d, QStringLiteral("Esporta in PDF"));
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    Avvia(DITTA_JOV, [&](CUtente& u) {
        AcquaRefrigerata(u);
        u.Tasto(Qt::Key_F3);
    });
    ASSERT_EQ(m_messaggi.size(), 1u);
    EXPECT_TRUE(m_messaggi[0].testo.contains(QStringLiteral("Rossi-Prezzo-IT.PDF esiste già")))
        << m_messaggi[0].testo.toStdString();
    QStringList nomi;
    for (const QString& f : File(QStringLiteral("*.PDF")))
        nomi << QFileInfo(f).fileName();
    nomi.sort();
    EXPECT_EQ(nomi, (QStringList{"Rossi-Prezzo-IT (2).PDF", "Rossi-Prezzo-IT.PDF"}));
}

// Strumenti > Calcolo Prezzi after a run prices the coil just rated.
TEST_F(PercorsoPrezzi, DalMenuStrumentiIlPrezzoDellaBatteriaAppenaCalcolata)
{
    const BatteriaPrezzata vista = PrezzoDalMenu(false);
    EXPECT_EQ(vista.tubi, QStringLiteral("24"));
    EXPECT_EQ(vista.lunghezza, QStringLiteral("1200"));
    EXPECT_TRUE(vista.prezzo.startsWith(QStringLiteral("€ "))) << vista.prezzo.toStdString();
}

// A fresh installation has no multiplier: the price sheet says so and where
// to set it, and prices the coil once the user types one.
TEST_F(PercorsoPrezzi, SenzaMoltiplicatoreIlFoglioDiceDoveImpostarlo)
{
    PrezziAttivi("");
    BatteriaPrezzata prima, dopo;
    Rispondi("CRisultatoSheet", [](QDialog& d) {
        CUtente::Premi(&d, QStringLiteral("Calcolo Prezzi"));
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    Rispondi("CPrezziLumoSheet", [&](QDialog& d) {
        prima = LeggiFoglioPrezzi(d);
        auto* foglio = qobject_cast<CPrezziLumoSheet*>(&d);
        ASSERT_NE(foglio, nullptr);
        CUtente::Scrivi(foglio->Pagina()->m_moltiplicatore, QStringLiteral("1.89"));
        CUtente::Clic(foglio->Pagina()->m_calcola);
        dopo = LeggiFoglioPrezzi(d);
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    Avvia(DITTA_JOV, [&](CUtente& u) {
        AcquaRefrigerata(u);
        u.Tasto(Qt::Key_F3);
    });
    ASSERT_EQ(m_messaggi.size(), 1u);
    EXPECT_TRUE(m_messaggi[0].testo.contains(QStringLiteral("moltiplicatore"))) << m_messaggi[0].testo.toStdString();
    EXPECT_TRUE(m_messaggi[0].testo.contains(QStringLiteral("Strumenti > Opzioni..., scheda JOV")));
    EXPECT_FALSE(prima.prezzo.startsWith(QStringLiteral("€")));
    EXPECT_TRUE(dopo.prezzo.startsWith(QStringLiteral("€ "))) << dopo.prezzo.toStdString();
}

// After "Nuovo" no coil is rated any more: Strumenti > Calcolo Prezzi opens
// the sheet for a coil described by hand, not the one rated before.
TEST_F(PercorsoPrezzi, DopoNuovoIlMenuNonPrezzaLaBatteriaPrecedente)
{
    const BatteriaPrezzata vista = PrezzoDalMenu(true);
    EXPECT_NE(vista.tubi, QStringLiteral("24"));
    EXPECT_NE(vista.lunghezza, QStringLiteral("1200"));
    EXPECT_FALSE(vista.prezzo.startsWith(QStringLiteral("€"))) << vista.prezzo.toStdString();
}

// On a fresh installation, with prices never set up, the regression test of
// the stored offers runs from the Strumenti menu and passes: the reference
// offers and their valid test come with the installation.
TEST_F(PercorsoPrezzi, IlTestDiRegressioneOffertePassaSuUnaNuovaInstallazione)
{
    QString esito;
    Rispondi("CDlgAutoTestCommon", [&](QDialog& d) {
        CUtente::Premi(&d, QStringLiteral("Esegui test"));
        esito = qobject_cast<CDlgAutoTestCommon*>(&d)->m_stato->toPlainText();
        Fotografa(d, QStringLiteral("test-offerte-nuova-installazione"));
        CUtente::Premi(&d, QStringLiteral("Chiudi"));
    });
    Avvia(DITTA_JOV, [](CUtente& u) { u.Menu(ID_TEST_OFFERTE); });
    EXPECT_EQ(m_dialoghi, QStringList{"CDlgAutoTestCommon"});
    EXPECT_TRUE(m_messaggi.empty()) << m_messaggi.front().testo.toStdString();
    EXPECT_EQ(esito, QStringLiteral("Non sono state riscontrate differenze. Risultato test: POSITIVO"));
}

// The property calculator's "Stampa": moist air at 20 °C and 50 % printed in
// English to a PDF file, as a user picks it in the print dialog, and read back.
TEST_F(PercorsoPrezzi, LaStampaDelCalcolatoreDiProprietaSiRilegge)
{
    const QString pdf = QDir(Lavoro()).filePath(QStringLiteral("aria.pdf"));
    Rispondi("CServSheet", [&](QDialog& d) {
        CServPage1* aria = AriaUmida20e50(d);
        ASSERT_NE(aria, nullptr);
        CUtente::Premi(aria, QStringLiteral("Stampa"));
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    Rispondi("CSelLanguage", [](QDialog& d) {
        auto* lingue = d.findChild<QComboBox*>();
        ASSERT_NE(lingue, nullptr);
        CUtente::Scegli(lingue, QStringLiteral("English"));
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    Rispondi("QPrintDialog", [&](QDialog& d) {
        // The machine has no printer: the dialog offers the PDF file. Qt's
        // dialog speaks the Italian of the interface.
        auto* file = d.findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(file, nullptr);
        CUtente::Scrivi(file, pdf);
        CUtente::Premi(&d, QStringLiteral("Stampa"));
    });
    Avvia(DITTA_JOV, [&](CUtente& u) { ASSERT_TRUE(u.Menu(ID_PROGRAMMI_UTILITA)); });
    EXPECT_EQ(m_dialoghi, (QStringList{"CServSheet", "CSelLanguage", "QPrintDialog"}));
    EXPECT_TRUE(m_messaggi.empty()) << m_messaggi.front().testo.toStdString();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    FotografaPdf(pdf, QStringLiteral("proprieta-stampa"));
    const QString testo = TestoPdf(pdf);
    for (const char* atteso : {"20.00", "50.00", "Enthalpy", "Density"})
        EXPECT_TRUE(testo.contains(QLatin1String(atteso))) << atteso << " not printed:\n" << testo.toStdString();
}
