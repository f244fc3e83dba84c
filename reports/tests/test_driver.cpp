#include "ADORecSet.h"
#include "StampaProva.h"
#include "CParametriGriglia.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QRegularExpression>

namespace {

class Driver : public AmbienteProva {
protected:
    void SetUp() override
    {
        AmbienteProva::SetUp();
        m_report = std::make_unique<CStampaProva>(m_ambiente);
        m_report->m_pDoc = &m_doc;
        m_report->modelli = {ScriviModello("pagina.ogl", ModelloDi(4, 3, {{1, 1, "/d1"}, {2, 2, "/v2 kW"}}))};
        m_report->etichette[1] = QStringLiteral("Scheda");
        m_report->valori[2] = QStringLiteral("12");
        m_doc.tipo = 2;
        m_doc.idProgetto = 7;
    }

    QString ScriviModello(const char* nome, const QString& testo)
    {
        const QString file = m_cartella.filePath(QLatin1String(nome));
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo.toUtf8());
        return file;
    }

    int RigheCoda()
    {
        ADORecSet rs(&m_calcoli);
        EXPECT_TRUE(rs.Open(adOpenKeyset, QStringLiteral("SELECT * FROM STAMPATEMP"), adLockReadOnly, adCmdText));
        return static_cast<int>(rs.GetRecordCount());
    }

    // Answers the print dialog with OK (or Cancel), after `scelte` set its
    // outputs; counts the dialogs shown.
    int m_dialoghi = 0;
    bool m_ok = true;
    std::function<void(CDlgStampa&)> m_scelte = [](CDlgStampa& d) { d.m_bPdf = 1; };
    CSostituisciModali m_modali{[this](QDialog& d) {
        if (auto* dlg = dynamic_cast<CDlgStampa*>(&d)) {
            ++m_dialoghi;
            m_scelte(*dlg);
            return m_ok ? static_cast<int>(QDialog::Accepted) : static_cast<int>(QDialog::Rejected);
        }
        return static_cast<int>(QDialog::Rejected);
    }};

    CDocumentoProva m_doc;
    std::unique_ptr<CStampaProva> m_report;
};

TEST_F(Driver, Modo0SalvaInUnaVoltaPoiStampaColNuovoId)
{
    CVistaProva vista(m_doc);
    m_report->m_pVista = &vista;
    m_scelte = [](CDlgStampa& d) {
        d.m_bPdf = 1;
        d.m_strMotivo = QStringLiteral("prezzi aggiornati");
    };
    ASSERT_TRUE(m_report->Stampa(0, 2, -1, 0));
    EXPECT_EQ(m_dialoghi, 1);
    EXPECT_EQ(vista.motivi, QStringList{QStringLiteral("prezzi aggiornati")});
    EXPECT_EQ(m_report->m_nIdSalvato, 43);
    EXPECT_EQ(m_finestra.Quanti(WM_AGGIORNA_PROGETTO), 1);
    EXPECT_EQ(m_finestra.ricevuti.back(), std::make_tuple(int(WM_AGGIORNA_PROGETTO), WPARAM(2), LPARAM(7)));
    EXPECT_EQ(FileIn("pdf"), QStringList{QStringLiteral("42-EVAP-IT.PDF")}) << "named after the id just saved";
    EXPECT_EQ(m_report->T(2, 2), QStringLiteral("12 kW"));
    EXPECT_EQ(m_report->fine, 1);
}

TEST_F(Driver, SalvataggioFallitoFermaLaStampaEDiceIlPerche)
{
    CVistaProva vista(m_doc);
    vista.riesce = false;
    m_report->m_pVista = &vista;
    EXPECT_FALSE(m_report->Stampa(0, 2, -1, 0));
    EXPECT_TRUE(FileIn("pdf").isEmpty());
    EXPECT_EQ(m_finestra.Quanti(WM_AGGIORNA_PROGETTO), 0);
    ASSERT_EQ(m_messaggi.size(), 1u);
    EXPECT_TRUE(m_messaggi[0].testo.contains(QStringLiteral("salvato"))) << m_messaggi[0].testo.toStdString();

    // Without a screen the report saves itself; a failed revision is a
    // failed save too.
    m_report->m_pVista = nullptr;
    m_doc.revisioneRiesce = false;
    m_scelte = [](CDlgStampa& d) {
        d.m_bPdf = 1;
        d.m_bNuovaRevisione = 1;
    };
    EXPECT_FALSE(m_report->Stampa(0, 2, -1, 0));
    EXPECT_EQ(m_report->salvataggi, 1);
    EXPECT_TRUE(FileIn("pdf").isEmpty());
}

TEST_F(Driver, AnnullatoNienteSalvatoNeStampato)
{
    CVistaProva vista(m_doc);
    m_report->m_pVista = &vista;
    m_ok = false;
    EXPECT_FALSE(m_report->Stampa(0, 2, -1, 0));
    EXPECT_TRUE(vista.motivi.isEmpty());
    EXPECT_TRUE(FileIn("pdf").isEmpty());
    EXPECT_EQ(RigheCoda(), 0);
}

struct CasoModo {
    int modo;
    int dialoghi;
    int salvataggi;
    int righeCoda;
    bool stampato;
};

class DriverModi : public Driver, public ::testing::WithParamInterface<CasoModo> {};

TEST_P(DriverModi, DialogoSalvataggioCodaEStampaSecondoIlModo)
{
    const CasoModo& c = GetParam();
    CVistaProva vista(m_doc);
    m_report->m_pVista = &vista;
    m_report->CreaDialogoStampa();
    m_report->m_pDlg->m_bPdf = 1;
    ASSERT_TRUE(m_report->Stampa(c.modo, 1, 31, 0)) << "mode " << c.modo;
    EXPECT_EQ(m_dialoghi, c.dialoghi) << "mode " << c.modo;
    EXPECT_EQ(vista.motivi.size(), c.salvataggi) << "mode " << c.modo;
    EXPECT_EQ(RigheCoda(), c.righeCoda) << "mode " << c.modo;
    EXPECT_EQ(!FileIn("pdf").isEmpty(), c.stampato) << "mode " << c.modo;
    // The queued row carries the id of the calculation printed.
    if (c.righeCoda) {
        ADORecSet rs(&m_calcoli);
        ASSERT_TRUE(CStampa::ApriCoda(rs, 1));
        EXPECT_EQ(rs.GetFieldValue(QStringLiteral("IDCALCOLI")).toInt(), c.salvataggi ? 43 : 31);
    }
}

const CasoModo MODI[] = {
    {0, 1, 1, 0, true}, {2, 1, 1, 1, false}, {3, 1, 0, 0, true}, {4, 0, 0, 1, false}, {5, 0, 0, 0, true},
};
INSTANTIATE_TEST_SUITE_P(Modi, DriverModi, ::testing::ValuesIn(MODI));

TEST_F(Driver, NonStampareSalvaSoltanto)
{
    CVistaProva vista(m_doc);
    m_report->m_pVista = &vista;
    m_scelte = [](CDlgStampa& d) { d.m_bNoPrint = 1; };
    EXPECT_TRUE(m_report->Stampa(0, 1, -1, 0));
    EXPECT_EQ(vista.motivi.size(), 1);
    EXPECT_TRUE(FileIn("pdf").isEmpty());
    // Only the layout of the sheet kept with the calculation: no page is built.
    EXPECT_EQ(m_report->nomi, 1);
}

TEST_F(Driver, ModelloMancanteSegnalatoPerOgniPaginaEStampaFallita)
{
    m_report->modelli = {m_cartella.filePath(QStringLiteral("manca1.ogl")),
                         m_cartella.filePath(QStringLiteral("manca2.ogl"))};
    m_report->pagine = 2;
    m_report->ulteriori = 1;
    EXPECT_FALSE(m_report->Stampa(3, 1, 0, 0));
    ASSERT_EQ(m_messaggi.size(), 2u);
    EXPECT_TRUE(m_messaggi[0].testo.contains(QStringLiteral("manca1.ogl")));
    EXPECT_TRUE(m_messaggi[1].testo.contains(QStringLiteral("manca2.ogl")));
    EXPECT_TRUE(FileIn("pdf").isEmpty());

    // A damaged template is named with its line; the good page still prints.
    m_messaggi.clear();
    m_report->modelli = {ScriviModello("guasto.ogl", QStringLiteral("pluvina-modello 1\ngriglia righe=2\n")),
                         m_report->modelli.isEmpty() ? QString() : ScriviModello("buona.ogl", ModelloDi(2, 2, {}))};
    m_report->ulteriori = 1;
    EXPECT_FALSE(m_report->Stampa(3, 1, 0, 0));
    ASSERT_EQ(m_messaggi.size(), 1u);
    EXPECT_TRUE(m_messaggi[0].testo.contains(QStringLiteral("guasto.ogl, riga 2"))) << m_messaggi[0].testo.toStdString();
    EXPECT_EQ(FileIn("pdf").size(), 1);
}

TEST_F(Driver, TrePaginePreparateUnaSolaSenzaPaginaSuccessiva)
{
    m_report->pagine = 3;
    m_report->ulteriori = 0;
    EXPECT_TRUE(m_report->Stampa(3, 1, 0, 0));
    EXPECT_EQ(m_report->nomi, 1);
}

// Two pages, no output ticked, no printer: the user who closes the printer
// choice on the first page is not asked again for the second.
TEST_F(Driver, SceltaStampanteChiusaUnaVoltaPerTutteLePagine)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer: no choice is asked";
    m_report->pagine = 2;
    m_report->ulteriori = 1;
    m_scelte = [](CDlgStampa&) {};
    int scelte = 0;
    CSostituisciModali seam([&](QDialog& d) {
        if (dynamic_cast<CDlgStampa*>(&d)) {
            ++m_dialoghi;
            return static_cast<int>(QDialog::Accepted);
        }
        scelte += qobject_cast<QPrintDialog*>(&d) != nullptr;
        return static_cast<int>(QDialog::Rejected);
    });
    EXPECT_FALSE(m_report->Stampa(3, 1, 0, 0));
    EXPECT_EQ(m_dialoghi, 1);
    EXPECT_EQ(scelte, 1);
    EXPECT_TRUE(m_report->m_bSceltaAnnullata);
    EXPECT_TRUE(m_messaggi.empty());
    EXPECT_TRUE(FileIn("pdf").isEmpty());
}

TEST_F(Driver, UsciteInfileEStampantePiuPdf)
{
    // PDF and RTF both chosen: one RTF job; the extra direct copy goes to
    // its own folder; "Printer + PDF" adds a PDF.
    Scrivi("Options", "PDFPRINT", QStringLiteral("1"));
    m_scelte = [](CDlgStampa& d) {
        d.m_bPdf = 1;
        d.m_bRtf = 1;
        d.m_bStampantePdf = 1;
    };
    m_report->m_nIdCalcolo = 0;
    EXPECT_TRUE(m_report->Stampa(3, 1, 0, 0));
    EXPECT_EQ(FileIn("rtf"), QStringList{QStringLiteral("EVAP-IT.RTF")});
    EXPECT_EQ(FileIn("pdfdiretto"), QStringList{QStringLiteral("EVAP-IT.PDF")});
    EXPECT_EQ(FileIn("pdf"), QStringList{QStringLiteral("EVAP-IT.PDF")});
}

TEST_F(Driver, LaCopiaDirettaNonToccaIlPdfComune)
{
    const QString comune = m_cartella.filePath(QStringLiteral("comune.pdf"));
    Scrivi("Options", "AddPDF", comune);
    Scrivi("Options", "PDFPRINT", QStringLiteral("1"));
    m_doc.aggiungiPdf = true;
    ASSERT_TRUE(m_report->Stampa(3, 1, 0, 0));
    ASSERT_TRUE(m_report->Stampa(3, 1, 0, 0));
    EXPECT_EQ(FileIn("pdfdiretto").size(), 1);
    const QString info = Esegui(QStringLiteral("pdfinfo"), {comune});
    if (info.isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b")))) << "one page for each run";
}

TEST_F(Driver, UnaStampanteCheNonCeChiedeEDopoLAnnulloLaStampaFallisce)
{
    Scrivi("Options", "FaxPrinter", QStringLiteral("FAX-che-non-esiste"));
    m_scelte = [](CDlgStampa& d) { d.m_bFax = 1; };
    int dialoghiStampa = 0;
    CSostituisciModali seam([&](QDialog& d) {
        if (auto* dlg = dynamic_cast<CDlgStampa*>(&d)) {
            m_scelte(*dlg);
            return static_cast<int>(QDialog::Accepted);
        }
        dialoghiStampa += qobject_cast<QPrintDialog*>(&d) != nullptr;
        return static_cast<int>(QDialog::Rejected);
    });
    EXPECT_FALSE(m_report->Stampa(3, 1, 0, 0));
    EXPECT_EQ(dialoghiStampa, 1);
    ASSERT_FALSE(m_messaggi.empty());
    EXPECT_TRUE(m_messaggi[0].testo.contains(QStringLiteral("FAX-che-non-esiste")));
}

struct CasoDidascalia {
    int separatore;
    int raccordo;
    const char* lingua;
    const char* separatoreAtteso;
    const char* flangeAttese;
};

class Didascalie : public Driver, public ::testing::WithParamInterface<CasoDidascalia> {};

TEST_P(Didascalie, SeparatoreEFlangeNellaLinguaDelReport)
{
    const CasoDidascalia& c = GetParam();
    g_tipoSeparatore = c.separatore;
    g_raccordoOut.tipo = c.raccordo;
    m_scelte = [&](CDlgStampa& d) {
        d.m_bNoPrint = 0;
        d.m_strLingua = QString::fromUtf8(c.lingua);
        d.m_bPdf = 1;
    };
    ASSERT_TRUE(m_report->Stampa(3, 1, 0, 0));
    EXPECT_EQ(m_report->m_strSeparatore, QString::fromUtf8(c.separatoreAtteso));
    EXPECT_EQ(m_report->m_strFlange, QString::fromUtf8(c.flangeAttese));
}

const CasoDidascalia DIDASCALIE[] = {
    {0, 0, "Italiano", "", ""},
    {1, 0, "Italiano", "Separatore di gocce: 3 pieghe", ""},
    {3, 1, "Italiano", "Separatore di gocce: 5 pieghe", "Flange lato aria"},
    {1, 1, "English", "Droplet separator: 3-fold", "Air-side flanges"},
};
INSTANTIATE_TEST_SUITE_P(Casi, Didascalie, ::testing::ValuesIn(DIDASCALIE));

TEST_F(Driver, LinguaEMarginiDalDocumento)
{
    m_doc.m_geom.tubo.fouling = 0.00002;
    m_doc.m_geom.aletta.fouling = 0.0001;
    m_doc.m_dim.sicurezzaSuperficie = 10;
    m_doc.m_dim.sicurezzaPotenza = 5;
    m_scelte = [](CDlgStampa& d) {
        d.m_strLingua.clear();
        d.m_bNoPrint = 0;
        d.m_bPdf = 1;
    };
    ASSERT_TRUE(m_report->Stampa(3, 1, 0, 0));
    EXPECT_EQ(m_report->m_lingua.Tabella(), QStringLiteral("Italiano")) << "no language chosen";
    EXPECT_EQ(m_report->m_fouling1, 0.00002);
    EXPECT_EQ(m_report->m_fouling2, 0.0001);
    EXPECT_EQ(m_report->m_sicurezzaArea, 10.0);
    EXPECT_EQ(m_report->m_sicurezzaPotenza, 5.0);
}

// ------------------------------------------------------------ logo

struct CasoLogo {
    const char* extra;
    int ari;
    bool fuori;
    int certificazione;
    const char* atteso;
};

class LogoScelto : public AmbienteProva, public ::testing::WithParamInterface<CasoLogo> {};

TEST_P(LogoScelto, SecondoCertificazione)
{
    const CasoLogo& c = GetParam();
    Scrivi("Options", "ExtraLogo", QString::fromUtf8(c.extra));
    g_bAri = c.ari;
    g_tipoCertificazione = static_cast<int16_t>(c.certificazione);
    CStampa r(m_ambiente);
    geom g;
    g.fuoriCertificazione = c.fuori;
    r.m_pGeom = &g;
    EXPECT_EQ(r.FileLogo(), QString::fromUtf8(c.atteso));
}

const CasoLogo LOGHI[] = {
    {"", 1, false, 0, ""},
    {"marchio.png", 1, false, 0, "marchio.png"},
    {"marchio.png", 1, false, 1, "jov/logoari.bmp"},
    {"marchio.png", 1, true, 1, "marchio.png"},
    {"marchio.png", 0, false, 1, "marchio.png"},
    {"", 0, true, 2, "jov/logoEURO.bmp"},
};
INSTANTIATE_TEST_SUITE_P(Casi, LogoScelto, ::testing::ValuesIn(LOGHI));

TEST_F(Driver, IlLogoE58AltoInAltoADestraConLeSueProporzioni)
{
    QImage logo(300, 100, QImage::Format_RGB32);
    logo.fill(Qt::red);
    const QString file = m_cartella.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(logo.save(file));
    Scrivi("Options", "ExtraLogo", file);
    g_tipoCertificazione = 0;
    CStampa r(m_ambiente);
    r.m_strModello = m_report->modelli.front();
    ASSERT_TRUE(r.OnInitialUpdate());
    QImage pagina(794, 1123, QImage::Format_RGB32);
    pagina.fill(Qt::white);
    QPainter p(&pagina);
    CPrintInfo info;
    r.OnBeginPrinting(&p, info);
    info.m_rectDraw = QRectF(0, 0, pagina.width(), pagina.height());
    info.m_nCurPage = 1;
    r.OnPrint(p, info);
    p.end();
    // 300 × 100 drawn 174 × 58: from x = 794 - 174 to the right edge.
    EXPECT_EQ(pagina.pixelColor(794 - 170, 30), QColor(Qt::red));
    EXPECT_EQ(pagina.pixelColor(794 - 180, 30), QColor(Qt::white));
    EXPECT_EQ(pagina.pixelColor(790, 55), QColor(Qt::red));
    EXPECT_EQ(pagina.pixelColor(790, 62), QColor(Qt::white));
}

// ------------------------------------------------------------ batch printing

class Batch : public Driver {
protected:
    // The batch screen shows the dialog once and lends it to the report.
    void SetUp() override
    {
        Driver::SetUp();
        m_dialogo = std::make_unique<CDlgStampaProgetto>(&m_doc, m_ambiente);
        m_report->m_pDlg = m_dialogo.get();
        m_report->m_bBatch = true;
        m_report->modelli = {ScriviModello("riga.ogl", ModelloDi(3, 3, {{1, 1, "Riga /v1"}, {2, 2, "/v2"}}))};
    }
    // Row `i` of the batch: its own values, page file number i.
    void Riga(int i)
    {
        m_report->valori[1] = QString::number(i);
        m_report->valori[2] = QStringLiteral("valore %1").arg(i);
        ASSERT_TRUE(m_report->Stampa(5, 1, 100 + i, i));
    }

    std::unique_ptr<CDlgStampaProgetto> m_dialogo;
};

TEST_F(Batch, DieciCalcoliInUnSoloPdfDiDiecipagine)
{
    m_dialogo->m_bPdf = 1;
    for (int i = 1; i <= 10; ++i)
        Riga(i);
    EXPECT_EQ(m_dialoghi, 0) << "the batch shows no dialog per row";
    EXPECT_TRUE(FileIn("pdf").isEmpty()) << "nothing printed before the batch ends";
    const QString pagine = m_report->CartellaPagine();
    ASSERT_FALSE(pagine.isEmpty());
    EXPECT_NE(QFileInfo(pagine).absolutePath(), QDir::current().absolutePath()) << "not in the program's folder";
    EXPECT_EQ(QFileInfo(pagine).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
              QFileDevice::Permissions()) << "private to the user";
    EXPECT_EQ(QDir(pagine).entryList(QDir::Files).size(), 10);

    ASSERT_TRUE(m_report->StampaBatch(10));
    EXPECT_FALSE(QFileInfo::exists(pagine)) << "the page files go with their folder";
    ASSERT_EQ(FileIn("pdf"), QStringList{QStringLiteral("EVAP-IT.PDF")});
    const QString pdf = QDir(Cartella("pdf")).filePath(QStringLiteral("EVAP-IT.PDF"));
    const QString info = Esegui(QStringLiteral("pdfinfo"), {pdf});
    if (info.isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+10\\b")))) << info.toStdString();
    const QStringList fogli = Esegui(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).split(QLatin1Char('\f'));
    ASSERT_GE(fogli.size(), 10);
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(fogli[i - 1].contains(QStringLiteral("valore %1").arg(i))) << "sheet " << i;
}

TEST_F(Batch, NumeriMancantiSaltatiDueFogli)
{
    m_dialogo->m_bPdf = 1;
    Riga(1);
    Riga(3);
    ASSERT_TRUE(m_report->StampaBatch(3));
    const QString pdf = QDir(Cartella("pdf")).filePath(QStringLiteral("EVAP-IT.PDF"));
    const QString info = Esegui(QStringLiteral("pdfinfo"), {pdf});
    if (info.isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b")))) << info.toStdString();
}

TEST_F(Batch, RtfDaSoloScriveUnRtf)
{
    m_dialogo->m_bRtf = 1;
    Riga(1);
    Riga(2);
    int dialoghiStampa = 0;
    CSostituisciModali seam([&](QDialog& d) {
        dialoghiStampa += qobject_cast<QPrintDialog*>(&d) != nullptr;
        return static_cast<int>(QDialog::Rejected);
    });
    ASSERT_TRUE(m_report->StampaBatch(2));
    EXPECT_EQ(dialoghiStampa, 0) << "never the paper printer";
    EXPECT_EQ(FileIn("rtf").size(), 1);
}

// Each row's page keeps its own column widths: a long word widens its
// column on its own row's sheet only, and the next row's sheet is as that
// row printed alone.
TEST_F(Batch, OgniPaginaConLeSueLarghezze)
{
    m_dialogo->m_bRtf = 1;
    // The right edges of the columns of each sheet's first table row.
    const auto colonne = [&] {
        const QStringList file = FileIn("rtf");
        EXPECT_EQ(file.size(), 1);
        QFile f(QDir(Cartella("rtf")).filePath(file.value(0)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QString rtf = QString::fromLatin1(f.readAll());
        f.remove();
        QList<QStringList> fogli;
        static const QRegularExpression bordo(QStringLiteral("\\\\cellx(\\d+)"));
        for (const QString& foglio : rtf.split(QStringLiteral("\\page"))) {
            QStringList bordi;
            for (const auto& m : bordo.globalMatch(foglio.section(QStringLiteral("\\row"), 0, 0)))
                bordi << m.captured(1);
            fogli << bordi;
        }
        return fogli;
    };
    const auto riga = [&](int i, const QString& testo) {
        m_report->valori[1] = QString::number(i);
        m_report->valori[2] = testo;
        ASSERT_TRUE(m_report->Stampa(5, 1, 100 + i, i));
    };
    riga(1, QStringLiteral("corto"));
    ASSERT_TRUE(m_report->StampaBatch(1));
    const QList<QStringList> sola = colonne();
    ASSERT_EQ(sola.size(), 1);

    riga(1, QStringLiteral("Parolalunghissimachenonentrainnessunacolonnadellapagina"));
    riga(2, QStringLiteral("corto"));
    ASSERT_TRUE(m_report->StampaBatch(2));
    const QList<QStringList> due = colonne();
    ASSERT_EQ(due.size(), 2);
    ASSERT_FALSE(due[0].isEmpty());
    EXPECT_GT(due[0].back().toInt(), sola[0].back().toInt()) << "the long word's sheet is wider";
    EXPECT_EQ(due[1], sola[0]) << "the short row's sheet as it prints alone";
}

TEST_F(Batch, SenzaPagineNienteDaStampare)
{
    m_dialogo->m_bPdf = 1;
    EXPECT_FALSE(m_report->StampaBatch(3));
    EXPECT_TRUE(FileIn("pdf").isEmpty());
}

} // namespace
