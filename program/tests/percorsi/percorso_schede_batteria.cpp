// The data sheets of the coil screens, printed as a user prints them and
// read back from the PDF: each coil kind titled and described as itself,
// the condenser's superheat and vapour inlet temperature, every printed row
// filled or left out, the screen's own figures, and the print choices kept
// with the calculation.
#include "CCondView.h"
#include "CDrycoolerView.h"
#include "CFormBatteria.h"
#include "CGenGridWnd.h"
#include "CSelectCoilGridWnd.h"
#include "CParametriGriglia.h"
#include "CPluvinaView.h"
#include "CPrezziJov.h"
#include "CPrezziLumoSheet.h"
#include "CRisCondPage.h"
#include "CRisDrawingPage.h"
#include "CRisGenPage.h"
#include "CRisultatoSheet.h"
#include "CasiBatteria.h"
#include "ComandiFrame.h"
#include "IdControllo.h"
#include "PercorsoProprio.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// What the results sheet's pages show, by control id.
struct Schermo {
    QString condensa;          // general page, kg/h
    QString tIngressoVapore;   // condenser page, °C
};

class PercorsoSchede : public PercorsoProprio {
protected:
    void SetUp() override
    {
        PercorsoProprio::SetUp();
        Rispondi("CRisultatoSheet", [this](QDialog& d) {
            if (auto* foglio = qobject_cast<CRisultatoSheet*>(&d)) {
                if (foglio->PaginaGenerale())
                    m_schermo.condensa = foglio->PaginaGenerale()->TestoDi(1128);
                if (foglio->PaginaCondensatore())
                    m_schermo.tIngressoVapore = foglio->PaginaCondensatore()->TestoDi(1104);
            }
            CUtente::Premi(&d, QStringLiteral("Stampa"));
        });
        m_stampa = StampaInPdf;
    }

    QString UltimoPdf() const
    {
        const QStringList pdf = File(QStringLiteral("*.PDF"));
        if (pdf.isEmpty()) {
            ADD_FAILURE() << "no data sheet written";
            return {};
        }
        return TestoPdf(pdf.front());
    }

    Schermo m_schermo;
};

// The line of a sheet's text that holds `etichetta`, blanks run together.
QString Riga(const QString& testo, const QString& etichetta)
{
    for (const QString& riga : testo.split(QLatin1Char('\n')))
        if (riga.contains(etichetta))
            return riga.simplified();
    return {};
}

// The figure after `etichetta` on its line.
double Dopo(const QString& testo, const QString& etichetta)
{
    const QString riga = Riga(testo, etichetta);
    const qsizetype i = riga.indexOf(etichetta);
    if (i < 0)
        return -1e9;
    return Numero(riga.mid(i + etichetta.size()).simplified().section(QLatin1Char(' '), 0, 0));
}

// A steam heater typed on Cond: 24 tubes of 1200 mm, 2 rows, 24 circuits,
// air at -5 °C, steam at 2 bar(a).
void RiscaldatoreAVapore(CUtente& u)
{
    Bifase(u, "Cond", "-5", "2", "Vapore");
    auto* v = qobject_cast<CPluvinaView*>(u.Schermata());
    ASSERT_NE(v, nullptr);
    CUtente::Scrivi(v->m_numValoreLiquido, QStringLiteral("24"));
    CUtente::Scrivi(v->m_numTLiquido, QStringLiteral("2"));
}

} // namespace

// A steam heater's sheet names a steam coil and its steam, never a
// condenser and its refrigerant.
TEST_F(PercorsoSchede, IlRiscaldatoreAVaporeStampaUnaBatteriaAVapore)
{
    Avvia(DITTA_JOV, [&](CUtente& u) {
        ASSERT_NO_FATAL_FAILURE(RiscaldatoreAVapore(u));
        u.Tasto(Qt::Key_F3);
    });
    const QString scheda = UltimoPdf();
    EXPECT_FALSE(scheda.contains(QStringLiteral("condensatore"), Qt::CaseInsensitive)) << scheda.toStdString();
    EXPECT_FALSE(scheda.contains(QStringLiteral("Refrigerante"))) << scheda.toStdString();
    EXPECT_TRUE(scheda.contains(QStringLiteral("Scheda tecnica batteria a vapore"))) << scheda.toStdString();
    EXPECT_FALSE(Riga(scheda, QStringLiteral("Portata vapore")).isEmpty()) << scheda.toStdString();
}

// The R410A condenser's sheet gives the superheat and the vapour inlet
// temperature the results sheet shows.
TEST_F(PercorsoSchede, IlCondensatoreStampaSurriscaldamentoEIngressoVapore)
{
    Avvia(DITTA_JOV, [&](CUtente& u) {
        Bifase(u, "Cond", "35", "3", "R410A");
        auto* v = qobject_cast<CCondView*>(u.Schermata());
        ASSERT_NE(v, nullptr);
        CUtente::Scrivi(v->m_editTCondensazione, QStringLiteral("45"));
        u.Tasto(Qt::Key_F3);
    });
    const QString scheda = UltimoPdf();
    ASSERT_FALSE(m_schermo.tIngressoVapore.isEmpty());
    EXPECT_NEAR(Dopo(scheda, QStringLiteral("Temperatura ingresso vapore")), Numero(m_schermo.tIngressoVapore), 0.05)
        << scheda.toStdString();
    EXPECT_FALSE(Riga(scheda, QStringLiteral("Surriscaldamento")).isEmpty()) << scheda.toStdString();
}

// The R404A evaporator's sheet: no row is a caption without its figure or
// a unit alone, and the condensate is the figure the screen shows.
TEST_F(PercorsoSchede, LEvaporatoreStampaSoloRigheComplete)
{
    Avvia(DITTA_JOV, [&](CUtente& u) {
        ASSERT_NO_FATAL_FAILURE(EvaporatoreDiProva(u));
        u.Tasto(Qt::Key_F3);
    });
    const QString scheda = UltimoPdf();
    // The coil has no distributor of its own: "Distributore" titles its
    // section, and no row names one without its figure.
    int distributori = 0;
    for (const QString& riga : scheda.split(QLatin1Char('\n'))) {
        const QString r = riga.simplified();
        EXPECT_NE(r, QStringLiteral("kg/h")) << scheda.toStdString();
        distributori += r.section(QLatin1Char(' '), 0, 0) == QLatin1String("Distributore");
    }
    EXPECT_EQ(distributori, 1) << scheda.toStdString();
    ASSERT_FALSE(m_schermo.condensa.isEmpty());
    EXPECT_EQ(Dopo(scheda, QStringLiteral("Condensa")), Numero(m_schermo.condensa)) << scheda.toStdString();
}

// "Stampa disegno" ticked on a print stays ticked when the calculation is
// opened again after a restart: a reprint draws the coil again.
TEST_F(PercorsoSchede, StampaDisegnoRestaColCalcolo)
{
    m_stampa = [](QDialog& d) {
        CUtente::Spunta(&d, QStringLiteral("Stampa disegno"));
        StampaInPdf(d);
    };
    Avvia(DITTA_JOV, [&](CUtente& u) {
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        AcquaRefrigerata(u);
        u.Tasto(Qt::Key_F3);
    });
    const int id = Ultimo(Lavoro(), "CALCOLI");
    ASSERT_GT(id, 0);
    bool spuntata = false;
    m_stampa = [&](QDialog& d) {
        const auto* disegno = TrovaControllo<QAbstractButton>(&d, 1257);
        spuntata = disegno && disegno->isChecked();
        StampaInPdf(d);
    };
    // "Caricare il calcolo 1?" answered Yes.
    m_rispostaMessaggi = IDYES;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        ASSERT_TRUE(ApriDalProgetto(u, 1, id));
        u.Tasto(Qt::Key_F3);
    });
    EXPECT_TRUE(spuntata);
}

// FENDRIX's dry cooler: the first complete unit's price page, opened from
// its results sheet, prices the unit the grid priced (its fin pitch, its
// price).
TEST_F(PercorsoSchede, IlPrezzoDelDrycoolerEQuelloDellaGriglia)
{
    QString passo, prezzoPagina;
    Rispondi("CRisultatoSheet", [](QDialog& d) {
        CUtente::Premi(&d, QStringLiteral("Calcolo Prezzi"));
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    Rispondi("CPrezziLumoSheet", [&](QDialog& d) {
        if (auto* foglio = qobject_cast<CPrezziLumoSheet*>(&d)) {
            passo = foglio->Pagina()->m_form->m_passi->currentText();
            prezzoPagina = foglio->Pagina()->m_prezzo->text();
        }
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    QString codice, prezzoGriglia;
    Avvia(DITTA_FENDRIX, [&](CUtente& u) {
        CDrycoolerView* v = DrycoolerCalcolato(u);
        ASSERT_NE(v, nullptr);
        // 50 kW into air at 30 °C.
        CUtente::Scrivi(TrovaControllo<QLineEdit>(v, 1018), QStringLiteral("50"));
        CUtente::Scrivi(TrovaControllo<QLineEdit>(v, 1020), QStringLiteral("30"));
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        CParametriGriglia* p = v->Griglia()->Parametri();
        ASSERT_GE(p->NumeroRighe(), 2) << "no candidate listed";
        codice = p->TestoMostrato(2, CDrycoolerView::C_CODICE).trimmed();
        prezzoGriglia = p->TestoMostrato(2, CDrycoolerView::C_PREZZO).trimmed();
        ASSERT_TRUE(CUtente::ClicCella(v->Griglia(), 2, CDrycoolerView::C_RISULTATI));
        CUtente::Attendi();
    });
    SCOPED_TRACE(codice.toStdString());
    ASSERT_FALSE(prezzoPagina.isEmpty());
    static const QRegularExpression passoNelCodice(QStringLiteral("-([0-9.]+)pa"));
    const QRegularExpressionMatch m = passoNelCodice.match(codice);
    ASSERT_TRUE(m.hasMatch());
    EXPECT_EQ(Numero(passo.remove(QStringLiteral("mm")).trimmed()), Numero(m.captured(1))) << passo.toStdString();
    const auto cifre = [](QString t) { return t.remove(QRegularExpression(QStringLiteral("[^0-9]"))); };
    EXPECT_EQ(cifre(prezzoPagina), cifre(prezzoGriglia)) << prezzoPagina.toStdString() << " / " << prezzoGriglia.toStdString();
}

// The offer printed with "Stampa disegno": the drawing has a sheet of its
// own, after the sheet that carries the coil, its construction and the
// notes, which the same offer without the drawing prints alone.
TEST_F(PercorsoSchede, IlDisegnoDellOffertaHaUnFoglioProprio)
{
    QStringList pagine[2];
    for (const bool disegno : {false, true}) {
        SCOPED_TRACE(disegno ? "with the drawing" : "without it");
        m_stampa = [disegno](QDialog& d) {
            auto* lista = d.findChild<QListWidget*>();
            ASSERT_NE(lista, nullptr);
            ASSERT_GE(lista->count(), 2);
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(1)).center());
            CUtente::Attendi();
            CUtente::Spunta(&d, QStringLiteral("Stampa disegno"), disegno);
            StampaInPdf(d);
        };
        Avvia(DITTA_JOV, [&](CUtente& u) {
            ASSERT_NO_FATAL_FAILURE(EvaporatoreDiProva(u));
            u.Tasto(Qt::Key_F3);
        });
        const QStringList pdf = File(QStringLiteral("*.PDF"));
        ASSERT_FALSE(pdf.isEmpty());
        FotografaPdf(pdf.front(), disegno ? QStringLiteral("offerta-disegno") : QStringLiteral("offerta-senza-disegno"));
        QStringList& fogli = pagine[disegno ? 1 : 0];
        fogli = TestoPdfSulFoglio(pdf.front()).split(QLatin1Char('\f'));
        if (!fogli.isEmpty() && fogli.back().trimmed().isEmpty())
            fogli.removeLast();
        CartellaNuova();
    }
    ASSERT_FALSE(pagine[0].isEmpty());
    ASSERT_EQ(pagine[1].size(), pagine[0].size() + 1);
    for (int i = 0; i < pagine[0].size(); ++i)
        EXPECT_EQ(Mascherato(pagine[1][i]), Mascherato(pagine[0][i])) << i;
    for (const char* sezione : {"Batteria", "Costruzione", "Note"})
        EXPECT_FALSE(pagine[1].back().contains(QLatin1String(sezione))) << pagine[1].back().toStdString();
}

namespace {

struct CasoPeso {
    const char* nome;
    int ditta;
    const char* sezione; // the configuration section that turns prices on
    bool vapore;         // a steam heater on Cond, else the R404A evaporator
};

class PercorsoPeso : public PercorsoSchede, public ::testing::WithParamInterface<CasoPeso> {};

} // namespace

// The coil rated, its price page opened from the results sheet and
// confirmed, then its data sheet printed: the page weighs the coil the
// sheet prints, so both give one weight, in every edition.
TEST_P(PercorsoPeso, LaPaginaPrezziPesaLaBatteriaDellaScheda)
{
    const CasoPeso caso = GetParam();
    {
        QFile ini(QDir(Lavoro()).filePath(QStringLiteral("../config/%1/Pluvina.ini").arg(QLatin1String(caso.sezione))));
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write(QByteArray("[Options]\nPrezzi=1\n[JOV]\nMolt=170\n[") + caso.sezione + "]\nPrezzi=1\nMolt=170\n");
    }
    QString pesoPagina;
    Rispondi("CRisultatoSheet", [&](QDialog& d) {
        if (pesoPagina.isEmpty())
            CUtente::Premi(&d, QStringLiteral("Calcolo Prezzi"));
        CUtente::Premi(&d, QStringLiteral("Stampa"));
    });
    Rispondi("CPrezziLumoSheet", [&](QDialog& d) {
        if (auto* foglio = qobject_cast<CPrezziLumoSheet*>(&d))
            pesoPagina = foglio->Pagina()->m_peso->text();
        Fotografa(d, QStringLiteral("peso-%1").arg(QLatin1String(caso.nome)));
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    Rispondi("CLumoDlgStampa", [](QDialog& d) {
        // The PDF alone, without the workbook.
        if (auto* excel = TrovaControllo<QCheckBox>(&d, 1465); excel && excel->isChecked())
            CUtente::Clic(excel);
        StampaInPdf(d);
    });
    Avvia(caso.ditta, [&](CUtente& u) {
        if (caso.vapore)
            ASSERT_NO_FATAL_FAILURE(RiscaldatoreAVapore(u));
        else
            ASSERT_NO_FATAL_FAILURE(EvaporatoreDiProva(u));
        u.Tasto(Qt::Key_F3);
    });
    ASSERT_FALSE(pesoPagina.isEmpty()) << "the price page showed no weight";
    const QString scheda = UltimoPdf();
    EXPECT_EQ(Dopo(scheda, QStringLiteral("Peso batteria")), Numero(pesoPagina)) << scheda.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Edizioni, PercorsoPeso,
                         ::testing::Values(CasoPeso{"EvaporatoreJov", DITTA_JOV, "JOV", false},
                                           CasoPeso{"VaporeJov", DITTA_JOV, "JOV", true},
                                           CasoPeso{"EvaporatoreFendrix", DITTA_FENDRIX, "FENDRIX", false},
                                           CasoPeso{"EvaporatoreLumo", DITTA_LUMO, "LUMO", false}),
                         [](const auto& info) { return std::string(info.param.nome); });

// The offer printed with "Stampa disegno", then printed again with "Stampa
// Tutti" from the coil screen: the print-all gives the drawing the sheet of
// its own the direct print gives it, never drawing it over the sections of
// the offer's last sheet.
TEST_F(PercorsoSchede, StampaTuttiDaAlDisegnoIlFoglioDellaStampaDiretta)
{
    const auto fogli = [this](const QString& nome) {
        const QStringList pdf = File(QStringLiteral("*.PDF"));
        EXPECT_FALSE(pdf.isEmpty());
        if (pdf.isEmpty())
            return QStringList();
        FotografaPdf(pdf.front(), nome);
        QStringList pagine = TestoPdfSulFoglio(pdf.front()).split(QLatin1Char('\f'));
        if (!pagine.isEmpty() && pagine.back().trimmed().isEmpty())
            pagine.removeLast();
        return pagine;
    };
    m_stampa = [](QDialog& d) {
        auto* lista = d.findChild<QListWidget*>();
        ASSERT_NE(lista, nullptr);
        ASSERT_GE(lista->count(), 2);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(1)).center());
        CUtente::Attendi();
        CUtente::Spunta(&d, QStringLiteral("Stampa disegno"));
        StampaInPdf(d);
    };
    Rispondi("CDlgStampaProgetto", [](QDialog& d) { StampaInPdf(d); });
    QStringList diretta, tutti;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        ASSERT_NO_FATAL_FAILURE(EvaporatoreDiProva(u));
        u.Tasto(Qt::Key_F3);
        diretta = fogli(QStringLiteral("offerta-disegno-diretta"));
        for (const QString& pdf : File(QStringLiteral("*.PDF")))
            QFile::remove(pdf);
        ASSERT_TRUE(u.Barra(ComandiFrame::ID_STAMPA_TUTTI));
        CUtente::Attendi();
        tutti = fogli(QStringLiteral("offerta-disegno-stampa-tutti"));
    });
    ASSERT_GE(diretta.size(), 2);
    ASSERT_EQ(tutti.size(), diretta.size());
    for (int i = 0; i < diretta.size(); ++i)
        EXPECT_EQ(Mascherato(tutti[i]), Mascherato(diretta[i])) << i;
    for (const char* sezione : {"Batteria", "Costruzione", "Note"})
        EXPECT_FALSE(tutti.back().contains(QLatin1String(sezione))) << tutti.back().toStdString();
}

// LUMO: the results sheet's drawing page, where the user ticks "Stampa
// disegno" before "Stampa": the data sheet then carries the drawing on a
// sheet after the coil's, which the same print without the tick leaves out;
// the choice stays with the calculation, ticked again on the next sheet.
TEST_F(PercorsoSchede, LumoSpuntaIlDisegnoSulFoglioRisultati)
{
    Rispondi("CLumoDlgStampa", [](QDialog& d) {
        // The PDF alone, without the workbook.
        if (auto* excel = TrovaControllo<QCheckBox>(&d, 1465); excel && excel->isChecked())
            CUtente::Clic(excel);
        StampaInPdf(d);
    });
    QStringList pagine[2];
    bool spuntatoDopo = false;
    for (const bool disegno : {false, true}) {
        SCOPED_TRACE(disegno ? "with the drawing" : "without it");
        int fogli = 0;
        Rispondi("CRisultatoSheet", [&](QDialog& d) {
            auto& foglio = static_cast<CRisultatoSheet&>(d);
            ++fogli;
            const int indice = foglio.Schede()->indexOf(foglio.PaginaDisegno());
            ASSERT_GE(indice, 0) << "no drawing page";
            QTabBar* schede = foglio.Schede()->tabBar();
            QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(indice).center());
            CUtente::Attendi();
            auto* spunta = TrovaControllo<QCheckBox>(foglio.PaginaDisegno(), CRisDrawingPage::ID_STAMPA_DISEGNO);
            ASSERT_NE(spunta, nullptr);
            if (fogli == 1) {
                if (spunta->isChecked() != disegno)
                    CUtente::Clic(spunta);
                Fotografa(d, disegno ? QStringLiteral("lumo-foglio-disegno") : QStringLiteral("lumo-foglio-senza-disegno"));
                CUtente::Premi(&d, QStringLiteral("Stampa"));
            } else {
                spuntatoDopo = spunta->isChecked();
                CUtente::Premi(&d, QStringLiteral("OK"));
            }
        });
        Avvia(DITTA_LUMO, [&](CUtente& u) {
            ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
            AcquaRefrigerata(u);
            u.Tasto(Qt::Key_F3);
            CUtente::Attendi();
            // Rated again: its sheet shows the choice the print took.
            if (disegno) {
                u.Tasto(Qt::Key_F3);
                CUtente::Attendi();
            }
        });
        const QStringList pdf = File(QStringLiteral("*.PDF"));
        ASSERT_FALSE(pdf.isEmpty());
        FotografaPdf(pdf.front(), disegno ? QStringLiteral("lumo-disegno") : QStringLiteral("lumo-senza-disegno"));
        pagine[disegno ? 1 : 0] = TestoPdfSulFoglio(pdf.front()).split(QLatin1Char('\f'));
        for (QStringList& p : pagine)
            if (!p.isEmpty() && p.back().trimmed().isEmpty())
                p.removeLast();
        CartellaNuova();
    }
    ASSERT_FALSE(pagine[0].isEmpty());
    EXPECT_EQ(pagine[1].size(), pagine[0].size() + 1);
    EXPECT_TRUE(spuntatoDopo) << "the choice did not stay with the calculation";
}
