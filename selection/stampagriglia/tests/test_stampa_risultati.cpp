// The shared print of a batch screen's result grid, driven headless on a
// grid of its own and a started program: the print dialog's choices and
// where they send the grid, the pages read back from PDF, the workbook read
// back cell by cell, and the grid as it was after every job.
#include "AmbienteProva.h"
#include "CDAOCombo.h"
#include "CEsportaExcel.h"
#include "CLibroExcel.h"
#include "CLumoDlgStampa.h"
#include "CParametriGriglia.h"
#include "CStampaRisultati.h"
#include "NomiStampa.h"
#include "CStatoGriglia.h"
#include "EsportaGriglia.h"
#include "IdControllo.h"
#include "LetturaPdf.h"
#include "SceltaUscita.h"
#include "TestiStampaRisultati.h"
#include "geom.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

using Uscita = SceltaUscita::Uscita;

// ---------------------------------------------------------------- routing

struct CasoScelta {
    const char* nome;
    SceltaUscita::Spunte spunte;
    bool excelOfferto;
    const char* fax;
    Uscita uscita;
    const char* stampante;
    bool libro;
};

class Instradamento : public ::testing::TestWithParam<CasoScelta> {};

TEST_P(Instradamento, OgniSceltaVaDoveDeve)
{
    const CasoScelta& c = GetParam();
    const SceltaUscita s = SceltaUscita::Da(c.spunte, c.excelOfferto, QString::fromUtf8(c.fax));
    EXPECT_EQ(s.uscita, c.uscita);
    EXPECT_EQ(s.stampante, QString::fromUtf8(c.stampante));
    EXPECT_EQ(s.libro, c.libro);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogo, Instradamento,
    ::testing::Values(
        CasoScelta{"nothing_checked_default_printer", {}, true, "FAX-1", Uscita::Stampante, "", false},
        CasoScelta{"fax_to_the_fax_printer", {false, true, false, false}, false, "FAX-1", Uscita::Stampante, "FAX-1", false},
        CasoScelta{"fax_without_a_fax_printer_default", {false, true, false, false}, false, "", Uscita::Stampante, "", false},
        CasoScelta{"fax_and_pdf_go_to_pdf", {false, true, true, false}, false, "FAX-1", Uscita::Pdf, "", false},
        CasoScelta{"pdf", {false, false, true, false}, false, "", Uscita::Pdf, "", false},
        CasoScelta{"preview_and_pdf_only_preview", {true, false, true, false}, false, "", Uscita::Anteprima, "", false},
        CasoScelta{"preview_and_fax_only_preview", {true, true, false, false}, false, "FAX-1", Uscita::Anteprima, "", false},
        // The workbook goes besides every other output checked, and alone when none is.
        CasoScelta{"excel_and_preview_both", {true, true, true, true}, true, "FAX-1", Uscita::Anteprima, "", true},
        CasoScelta{"excel_and_pdf_both", {false, false, true, true}, true, "", Uscita::Pdf, "", true},
        CasoScelta{"excel_and_fax_both", {false, true, false, true}, true, "FAX-1", Uscita::Stampante, "FAX-1", true},
        CasoScelta{"excel_alone_no_paper", {false, false, false, true}, true, "", Uscita::Nessuna, "", true},
        CasoScelta{"excel_not_offered_ignored", {false, false, true, true}, false, "", Uscita::Pdf, "", false},
        CasoScelta{"excel_not_offered_alone_prints", {false, false, false, true}, false, "", Uscita::Stampante, "", false}),
    [](const auto& info) { return std::string(info.param.nome); });

// ---------------------------------------------------------------- fixture

QString Esegui(const QString& programma, const QStringList& argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(-1))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

int Pagine(const QString& pdf)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Esegui(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString Testo(const QString& pdf)
{
    return LeggiPdf({QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// The user's choices in the print dialog, as typed and ticked.
struct Scelte {
    bool anteprima = false, fax = false, pdf = false, excel = false;
    QString cliente, riferimento, posizione, lingua;
    bool annulla = false;
};

constexpr int COLONNE = 6;

// A started program, a result grid of `righe` rows (row 0 titles, row 1
// units) and the coil of its header; printers and file dialogs answered by
// the test.
class StampaRisultati : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_ambiente = std::make_unique<CAmbienteProva>();
        ASSERT_TRUE(m_ambiente->Avviato());
        Riempi(40);
        m_geom.codiceBatteria = "BX 25-4R-1200";
        m_geom.tubo.diametroEsterno = 9.52;
        m_geom.tubo.spessore = 0.35;
        m_geom.aletta.spessore = 0.12;
        m_geom.ranghi = 4;
        m_geom.lunghezza = 1200;
        m_geom.tubi = 24;
        m_geom.passoTubi = 25.0;
        m_apritore = CStampaRisultati::ApriStampante();
        CStampaRisultati::ApriStampante() = [this](const QString& nome, QPrinter& stampante) {
            m_stampantiChieste.push_back(nome);
            if (nome == QLatin1String("GUASTA"))
                return false;
            stampante.setOutputFormat(QPrinter::PdfFormat);
            stampante.setOutputFileName(Carta());
            return true;
        };
        m_modali = std::make_unique<CSostituisciModali>([this](QDialog& d) { return Modale(d); });
    }

    void TearDown() override
    {
        m_modali.reset();
        CStampaRisultati::ApriStampante() = m_apritore;
        m_ambiente.reset();
    }

    void Riempi(int righe)
    {
        CParametriGriglia& g = m_griglia;
        g.SetNumeroColonne(COLONNE);
        g.SetNumeroRighe(righe + 1);
        for (int c = 1; c <= COLONNE; ++c) {
            g.SetTesto(0, c, QStringLiteral("Titolo %1").arg(c));
            g.SetTesto(1, c, QStringLiteral("u%1").arg(c));
        }
        for (int r = 2; r <= righe + 1; ++r)
            for (int c = 1; c <= COLONNE; ++c)
                g.SetTesto(r, c, QStringLiteral("R%1C%2").arg(r).arg(c));
    }

    QString Carta() const { return m_ambiente->Lavoro() + QStringLiteral("/carta.pdf"); }

    CStampaRisultati Stampa(bool excel = false, long documento = TD_GRIGLIA_ANALISI)
    {
        CStampaRisultati::Schermata s;
        s.griglia = &m_griglia;
        s.geometria = &m_geom;
        s.superficieRango = 1.25;
        s.idTitolo = 290;
        s.idDocumento = documento;
        // The printed form: column 3 hidden, the first title from the print language.
        s.prepara = [this](CParametriGriglia& g, const CLanguage& lingua) {
            g.NascondiColonne(3, 3, true);
            g.SetTesto(0, 1, lingua.GetText(30290).trimmed());
            m_preparazioni++;
        };
        if (excel)
            s.esportaExcel = [this](const CLanguage&, const IntestazioneLibro& intestazione) {
                m_intestazioneLibro = intestazione;
                m_esportazioni++;
                return true;
            };
        return CStampaRisultati(std::move(s), nullptr);
    }

    int Modale(QDialog& d)
    {
        if (auto* dialogo = qobject_cast<CLumoDlgStampa*>(&d)) {
            m_dialoghi++;
            dialogo->show();
            const auto spunta = [&](int id, bool si) {
                auto* c = TrovaControllo<QCheckBox>(dialogo, id);
                if (c && c->isEnabled())
                    c->setChecked(si);
            };
            spunta(1222, m_scelte.anteprima);
            spunta(1224, m_scelte.pdf);
            spunta(1225, m_scelte.fax);
            spunta(1465, m_scelte.excel);
            TrovaControllo<QLineEdit>(dialogo, 1017)->setText(m_scelte.cliente);
            TrovaControllo<QLineEdit>(dialogo, 1018)->setText(m_scelte.riferimento);
            TrovaControllo<QLineEdit>(dialogo, 1019)->setText(m_scelte.posizione);
            if (!m_scelte.lingua.isEmpty()) {
                auto* lingue = TrovaControllo<CDAOCombo>(dialogo, 1070);
                lingue->setCurrentIndex(lingue->findText(m_scelte.lingua));
            }
            m_excelVisibile = TrovaControllo<QCheckBox>(dialogo, 1465)->isVisible();
            m_rtfVisibile = TrovaControllo<QCheckBox>(dialogo, 1230)->isVisible();
            if (m_foto) {
                QDir().mkpath(QStringLiteral(PLUVINA_SCREENSHOT_DIR));
                dialogo->grab().save(QStringLiteral(PLUVINA_SCREENSHOT_DIR "/dialogo_stampa.png"));
            }
            QTest::mouseClick(TrovaControllo<QPushButton>(dialogo, m_scelte.annulla ? IDCANCEL : IDOK),
                              Qt::LeftButton);
            return dialogo->result();
        }
        if (auto* file = qobject_cast<QFileDialog*>(&d)) {
            m_fileChiesti++;
            m_proposti << QFileInfo(file->selectedFiles().value(0)).fileName();
            if (m_filePdf.isEmpty())
                return static_cast<int>(QDialog::Rejected);
            file->selectFile(m_filePdf);
            return static_cast<int>(QDialog::Accepted);
        }
        if (auto* anteprima = qobject_cast<QPrintPreviewDialog*>(&d)) {
            m_anteprime++;
            anteprima->resize(1100, 800);
            anteprima->show();
            QTest::qWait(50);
            // What the preview shows while it is open: the printed form.
            m_titoloInAnteprima = m_griglia.Testo(0, 1);
            if (m_foto) {
                QDir().mkpath(QStringLiteral(PLUVINA_SCREENSHOT_DIR));
                anteprima->grab().save(QStringLiteral(PLUVINA_SCREENSHOT_DIR "/anteprima.png"));
            }
            return static_cast<int>(QDialog::Accepted);
        }
        ADD_FAILURE() << "unexpected dialog " << d.metaObject()->className();
        return static_cast<int>(QDialog::Rejected);
    }

    // Everything of the grid a print could leave changed.
    std::string Impronta() const
    {
        QStringList v;
        for (int r = 0; r <= m_griglia.NumeroRighe(); ++r)
            for (int c = 0; c <= m_griglia.NumeroColonne(); ++c)
                v << m_griglia.Testo(r, c);
        for (int c = 0; c <= m_griglia.NumeroColonne(); ++c)
            v << QString::number(m_griglia.ColonnaNascosta(c)) << QString::number(m_griglia.LarghezzaColonna(c));
        const CProprietaStampa& s = m_griglia.Stampa();
        v << QString::number(s.orizzontale) << QString::number(s.margineSuperiore) << s.formatoCarta;
        return v.join(QLatin1Char('|')).toStdString();
    }

    std::unique_ptr<CAmbienteProva> m_ambiente;
    std::unique_ptr<CSostituisciModali> m_modali;
    CStampaRisultati::Apritore m_apritore;
    CParametriGriglia m_griglia;
    geom m_geom;
    Scelte m_scelte;
    QString m_filePdf;
    QStringList m_proposti; // the file names the save dialogs offered
    bool m_foto = false;
    std::vector<QString> m_stampantiChieste;
    int m_dialoghi = 0, m_fileChiesti = 0, m_anteprime = 0, m_esportazioni = 0, m_preparazioni = 0;
    bool m_excelVisibile = true, m_rtfVisibile = true;
    QString m_titoloInAnteprima;
    IntestazioneLibro m_intestazioneLibro;
};

// ---------------------------------------------------------------- the print command

TEST_F(StampaRisultati, AnnullaNonStampaNulla)
{
    m_scelte.annulla = true;
    m_scelte.pdf = true;
    const std::string prima = Impronta();
    EXPECT_FALSE(Stampa(true).Esegui());
    EXPECT_EQ(m_dialoghi, 1);
    EXPECT_TRUE(m_stampantiChieste.empty());
    EXPECT_EQ(m_fileChiesti + m_anteprime + m_esportazioni + m_preparazioni, 0);
    EXPECT_FALSE(QFile::exists(Carta()));
    EXPECT_TRUE(m_ambiente->m_mostrati.empty());
    EXPECT_EQ(Impronta(), prima);
}

// The job of each choice: which printer was opened, whether a PDF was
// asked for, the preview shown or the workbook exported.
struct CasoComando {
    const char* nome;
    Scelte scelte;
    const char* fax;          // Options\FaxPrinter
    bool excelOfferto;
    std::optional<const char*> stampante; // printer opened, none when no printer was
    int pdf, anteprime, esportazioni;
};

class Comando : public StampaRisultati, public ::testing::WithParamInterface<CasoComando> {};

TEST_P(Comando, LaSceltaDelDialogoDecideLUscita)
{
    const CasoComando& c = GetParam();
    m_scelte = c.scelte;
    m_ambiente->App().WriteProfileString(QStringLiteral("Options"), QStringLiteral("FaxPrinter"),
                                         QString::fromUtf8(c.fax));
    m_filePdf = m_ambiente->Lavoro() + QStringLiteral("/scelto.pdf");
    const std::string prima = Impronta();
    EXPECT_TRUE(Stampa(c.excelOfferto).Esegui());
    EXPECT_EQ(m_excelVisibile, c.excelOfferto);
    EXPECT_FALSE(m_rtfVisibile);
    if (c.stampante) {
        ASSERT_EQ(m_stampantiChieste.size(), 1u);
        EXPECT_EQ(m_stampantiChieste[0], QString::fromUtf8(*c.stampante));
        EXPECT_GE(Pagine(Carta()), 1);
    } else {
        EXPECT_TRUE(m_stampantiChieste.empty());
    }
    EXPECT_EQ(m_fileChiesti, c.pdf);
    EXPECT_EQ(QFile::exists(m_filePdf), c.pdf == 1);
    EXPECT_EQ(m_anteprime, c.anteprime);
    EXPECT_EQ(m_esportazioni, c.esportazioni);
    EXPECT_TRUE(m_ambiente->m_mostrati.empty());
    EXPECT_EQ(Impronta(), prima);
}

Scelte Spunte(bool anteprima, bool fax, bool pdf, bool excel)
{
    Scelte s;
    s.anteprima = anteprima;
    s.fax = fax;
    s.pdf = pdf;
    s.excel = excel;
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Uscite, Comando,
    ::testing::Values(
        CasoComando{"paper_on_the_default_printer", Spunte(false, false, false, false), "FAX-Ufficio", true, "", 0, 0, 0},
        CasoComando{"fax_on_the_fax_printer", Spunte(false, true, false, false), "FAX-Ufficio", false, "FAX-Ufficio", 0, 0, 0},
        CasoComando{"fax_unset_default_printer", Spunte(false, true, false, false), "", false, "", 0, 0, 0},
        CasoComando{"fax_and_pdf_to_pdf", Spunte(false, true, true, false), "FAX-Ufficio", false, std::nullopt, 1, 0, 0},
        CasoComando{"preview_and_pdf_preview_only", Spunte(true, false, true, false), "", false, std::nullopt, 0, 1, 0},
        CasoComando{"excel_and_preview", Spunte(true, true, true, true), "FAX-Ufficio", true, std::nullopt, 0, 1, 1},
        CasoComando{"excel_and_pdf_both_written", Spunte(false, false, true, true), "", true, std::nullopt, 1, 0, 1},
        CasoComando{"excel_alone", Spunte(false, false, false, true), "", true, std::nullopt, 0, 0, 1}),
    [](const auto& info) { return std::string(info.param.nome); });

// The fax printer that cannot be opened is said, not silently skipped.
TEST_F(StampaRisultati, UnaStampanteCheNonSiApreLoDice)
{
    const std::pair<const char*, const char*> casi[] = {{"GUASTA", "GUASTA"}, {"", ""}};
    for (const auto& [fax, nome] : casi) {
        SCOPED_TRACE(fax);
        m_ambiente->m_mostrati.clear();
        m_stampantiChieste.clear();
        CStampaRisultati::ApriStampante() = [this](const QString& n, QPrinter&) {
            m_stampantiChieste.push_back(n);
            return false;
        };
        m_scelte = Spunte(false, true, false, false);
        m_ambiente->App().WriteProfileString(QStringLiteral("Options"), QStringLiteral("FaxPrinter"),
                                             QString::fromUtf8(fax));
        const std::string prima = Impronta();
        EXPECT_FALSE(Stampa().Esegui());
        ASSERT_EQ(m_stampantiChieste.size(), 1u);
        EXPECT_EQ(m_stampantiChieste[0], QString::fromUtf8(nome));
        ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
        const QString atteso = *nome ? TestoStampaRisultati(TSR_STAMPANTE_NON_APERTA).arg(QString::fromUtf8(nome))
                                     : TestoStampaRisultati(TSR_NESSUNA_STAMPANTE);
        EXPECT_EQ(m_ambiente->m_mostrati[0].testo, atteso);
        EXPECT_FALSE(QFile::exists(Carta()));
        EXPECT_EQ(Impronta(), prima);
    }
    // The program's own printer lookup: a printer the system does not have.
    CStampaRisultati::ApriStampante() = m_apritore;
    m_ambiente->m_mostrati.clear();
    EXPECT_FALSE(Stampa().StampaSu(QStringLiteral("Stampante che non esiste")));
    ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
    EXPECT_TRUE(m_ambiente->m_mostrati[0].testo.contains(QLatin1String("Stampante che non esiste")));
}

// ---------------------------------------------------------------- the pages

TEST_F(StampaRisultati, LePagineHannoLaTestataEOgniRigaNellaLinguaDiStampa)
{
    const QString altra = g_language.Tabella() == QLatin1String("English") ? QStringLiteral("Italiano")
                                                                            : QStringLiteral("English");
    CLanguage lingua;
    ASSERT_TRUE(lingua.Open(altra, m_ambiente->App().m_pConnLang));
    Riempi(90);
    m_griglia.SetTesto(0, 1, g_language.GetText(30290).trimmed());
    // Paper and workbook both checked: both written, the workbook with the page's header.
    m_scelte = Spunte(false, false, false, true);
    m_scelte.cliente = QStringLiteral("Rossi Impianti");
    m_scelte.riferimento = QStringLiteral("Offerta 118");
    m_scelte.posizione = QStringLiteral("UTA 3");
    m_scelte.lingua = altra;
    m_foto = true;
    const std::string prima = Impronta();
    ASSERT_TRUE(Stampa(true).Esegui());
    EXPECT_EQ(Impronta(), prima) << "the screen shows its own titles again";
    EXPECT_EQ(m_esportazioni, 1);
    EXPECT_EQ(m_intestazioneLibro, (IntestazioneLibro{"Rossi Impianti", "Offerta 118", "UTA 3"}));

    const QString testo = Testo(Carta());
    if (testo.isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    EXPECT_GE(Pagine(Carta()), 3) << "90 rows do not fit on one or two landscape pages";
    for (const char* atteso : {"Rossi Impianti", "Offerta 118", "UTA 3", "BX 25-4R-1200", "9.52 mm", "0.35 mm",
                               "0.12 mm", "5.00 m²", "1200 mm", "600 mm"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso;
    for (long id : {20010L, 20030L, 20190L, 20260L, 20150L, 20160L, 290L, 30290L})
        EXPECT_TRUE(testo.contains(lingua.GetText(id).trimmed())) << id;
    EXPECT_FALSE(testo.contains(g_language.GetText(30290).trimmed())) << "the titles are in the print language";
    for (int r = 2; r <= 91; ++r) {
        EXPECT_TRUE(testo.contains(QStringLiteral("R%1C1").arg(r))) << r;
        EXPECT_FALSE(testo.contains(QStringLiteral("R%1C3").arg(r))) << "hidden on paper: " << r;
    }
    // The header block on every page, and the units under the titles.
    EXPECT_EQ(testo.count(QStringLiteral("Rossi Impianti")), Pagine(Carta()));
    EXPECT_EQ(testo.count(QRegularExpression(QStringLiteral("\\bu2\\b"))), Pagine(Carta()));

    QDir().mkpath(QStringLiteral(PLUVINA_SCREENSHOT_DIR));
    Esegui(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                        QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                        QStringLiteral("1"), QStringLiteral("-singlefile"), Carta(),
                                        QStringLiteral(PLUVINA_SCREENSHOT_DIR "/pagina")});
}

// A grid wider than the sheet is shrunk to its width: every column of a row
// on the same page. One too wide even for that goes on further pages.
TEST_F(StampaRisultati, UnaGrigliaLargaStaNellaLarghezzaDelFoglio)
{
    Riempi(3);
    m_griglia.SetLarghezzaColonne(1, COLONNE, 300);
    const QString file = m_ambiente->Lavoro() + QStringLiteral("/larga.pdf");
    ASSERT_TRUE(Stampa().StampaPdf(file));
    const QString primaPagina = LeggiPdf({QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                          QStringLiteral("1"), QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (primaPagina.isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    EXPECT_EQ(Pagine(file), 1);
    EXPECT_TRUE(primaPagina.contains(QLatin1String("R2C1")));
    EXPECT_TRUE(primaPagina.contains(QLatin1String("R2C6")));

    m_griglia.SetLarghezzaColonne(1, COLONNE, 900);
    ASSERT_TRUE(Stampa().StampaPdf(file));
    EXPECT_GE(Pagine(file), 2);
    EXPECT_EQ(m_griglia.Stampa().zoom, 100) << "the screen's own print zoom stays";
}

TEST_F(StampaRisultati, LAnteprimaMostraLaFormaStampata)
{
    m_scelte = Spunte(true, false, false, false);
    m_foto = true;
    const std::string prima = Impronta();
    ASSERT_TRUE(Stampa().Esegui());
    EXPECT_EQ(m_anteprime, 1);
    EXPECT_EQ(m_preparazioni, 1);
    // The printed form: the title in the print language, the unit under it.
    EXPECT_EQ(m_titoloInAnteprima, g_language.GetText(30290).trimmed() + QStringLiteral("\nu1"));
    EXPECT_EQ(Impronta(), prima);
}

// A file that cannot be written (its folder is a file): said, and nothing
// left behind.
TEST_F(StampaRisultati, UnPdfNonScrittoLoDice)
{
    const QString blocco = m_ambiente->Lavoro() + QStringLiteral("/blocco");
    QFile f(blocco);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString file = blocco + QStringLiteral("/griglia.pdf");
    EXPECT_FALSE(Stampa().StampaPdf(file));
    ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
    EXPECT_TRUE(m_ambiente->m_mostrati[0].testo.contains(QDir::toNativeSeparators(file)));
    EXPECT_EQ(QDir(m_ambiente->Lavoro()).entryList(QDir::Files), QStringList{QStringLiteral("blocco")});
}

// Overwriting a PDF asks first; No keeps the file and prints nothing.
TEST_F(StampaRisultati, SovrascrivereUnPdfChiedePrima)
{
    m_filePdf = m_ambiente->Lavoro() + QStringLiteral("/esistente.pdf");
    QFile f(m_filePdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep");
    f.close();
    int domande = 0;
    CSostituisciMessaggi no([&](const MessaggioMostrato& m) {
        domande += m.stile & MB_YESNO ? 1 : 0;
        return IDNO;
    });
    m_scelte = Spunte(false, false, true, false);
    EXPECT_FALSE(Stampa().Esegui());
    EXPECT_EQ(domande, 1);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep"));
}

// Each grid print offers a file name of its own: the customer, the kind of
// document in the print language and the language, so that the prints of two
// screens, customers or languages never take each other's file.
TEST_F(StampaRisultati, OgniPdfHaUnNomeSuo)
{
    Riempi(3);
    struct Caso {
        const char* cliente;
        const char* lingua;
        long documento;
        const char* nome;
    };
    const Caso casi[] = {
        {"Rossi Impianti", "Italiano", TD_GRIGLIA_ANALISI, "Rossi Impianti-Griglia analisi resa-IT.PDF"},
        {"Rossi Impianti", "English", TD_GRIGLIA_ANALISI, "Rossi Impianti-Capacity analysis grid-EN.PDF"},
        {"Rossi Impianti", "Italiano", TD_GRIGLIA_VAPORE, "Rossi Impianti-Griglia sistemi vapore-condensa-IT.PDF"},
        {"Bianchi", "Italiano", TD_GRIGLIA_CALCOLI_MULTIPLI, "Bianchi-Griglia calcoli multipli-IT.PDF"},
        {"", "Italiano", TD_GRIGLIA_CALCOLI_MULTIPLI, "Griglia calcoli multipli-IT.PDF"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        m_proposti.clear();
        m_scelte = Spunte(false, false, true, false);
        m_scelte.cliente = QString::fromUtf8(c.cliente);
        m_scelte.lingua = QString::fromUtf8(c.lingua);
        m_filePdf = m_ambiente->Lavoro() + QLatin1Char('/') + QString::fromUtf8(c.nome);
        ASSERT_TRUE(Stampa(false, c.documento).Esegui());
        ASSERT_EQ(m_proposti.size(), 1);
        EXPECT_EQ(m_proposti.front(), QString::fromUtf8(c.nome));
        EXPECT_TRUE(QFileInfo::exists(m_filePdf));
    }
}

// ---------------------------------------------------------------- grid state

// A coil code longer than its column on the screen prints whole: its column
// is widened on paper, so the text ends before the next column's text starts
// (a clipped text still reads whole in the file, so the test measures where
// each word ends on the page).
TEST_F(StampaRisultati, UnTestoPiuLargoDellaColonnaSiStampaIntero)
{
    Riempi(3);
    const QString codice = QStringLiteral("P25OIL-2R-12T-800A-3.0pa-6C");
    m_griglia.SetTesto(2, 1, codice);
    m_griglia.SetTesto(0, 2, QStringLiteral("Sottoraffreddamento"));
    m_griglia.SetLarghezzaColonna(2, 40);
    m_griglia.SetLarghezzaColonna(1, 40);
    const QString file = m_ambiente->Lavoro() + QStringLiteral("/stretta.pdf");
    ASSERT_TRUE(Stampa().StampaPdf(file));
    const QString parole = LeggiPdf({QStringLiteral("-bbox"), file, QStringLiteral("-")});
    if (parole.isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    const auto riquadro = [&parole](const QString& parola) {
        const QRegularExpression re(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>")
                                    + QRegularExpression::escape(parola) + QStringLiteral("</word>"));
        const QRegularExpressionMatch m = re.match(parole);
        return m.hasMatch() ? std::pair(m.captured(1).toDouble(), m.captured(2).toDouble()) : std::pair(-1.0, -1.0);
    };
    const auto [inizioCodice, fineCodice] = riquadro(codice);
    const auto [inizioDopo, fineDopo] = riquadro(QStringLiteral("R2C2"));
    ASSERT_GT(fineCodice, 0.0) << "the code is not on the page";
    ASSERT_GT(inizioDopo, 0.0);
    EXPECT_LT(fineCodice, inizioDopo) << "the code runs under the next column";
    // A title's single word, too, ends before the next title starts.
    const auto [inizioTitolo, fineTitolo] = riquadro(QStringLiteral("Sottoraffreddamento"));
    ASSERT_GT(fineTitolo, 0.0);
    double titoloDopo = 1e9;
    const QRegularExpression titoli(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>Titolo</word>"));
    for (auto it = titoli.globalMatch(parole); it.hasNext();)
        if (const double x = it.next().captured(1).toDouble(); x > inizioTitolo)
            titoloDopo = std::min(titoloDopo, x);
    EXPECT_LT(fineTitolo, titoloDopo) << "a title's word is cut";
    EXPECT_EQ(m_griglia.LarghezzaColonna(1), 40) << "the screen keeps its own width";
}

TEST_F(StampaRisultati, LoStatoDellaGrigliaTornaComEra)
{
    m_griglia.NascondiColonne(2, 2, true);
    m_griglia.SetLarghezzaColonna(4, 123);
    const std::string prima = Impronta();
    {
        const CStatoGriglia stato(m_griglia);
        m_griglia.NascondiColonne(2, 2, false);
        m_griglia.NascondiColonne(5, 5, true);
        m_griglia.SetLarghezzaColonna(4, 50);
        m_griglia.SetTesto(0, 1, QStringLiteral("stampa"));
        m_griglia.SetTesto(1, 6, QStringLiteral("x"));
        m_griglia.Stampa().orizzontale = true;
        m_griglia.Stampa().margineSuperiore = 74.0;
    }
    EXPECT_EQ(Impronta(), prima);
}

// ---------------------------------------------------------------- workbook

TEST_F(StampaRisultati, IlLibroHaLaBatteriaELaGrigliaCellaPerCella)
{
    Riempi(4);
    m_griglia.NascondiRighe(3, 3, true);
    m_griglia.NascondiColonne(2, 2, true);
    const QString file = m_ambiente->Lavoro() + QStringLiteral("/griglia.xlsx");
    {
        QFile vecchio(file);
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        vecchio.write("old");
    }
    struct Caso {
        ColonneFoglio colonne;
        const char* cellaColonna3; // where grid column 3 lands
        const char* cellaColonna2; // where hidden grid column 2 lands, "" when not written
    };
    for (const Caso& c : {Caso{ColonneFoglio::PerPosizione, "D", "C"}, Caso{ColonneFoglio::Contigue, "C", ""}}) {
        SCOPED_TRACE(c.cellaColonna3);
        QString errore;
        ASSERT_TRUE(ScriviLibroGriglia(m_griglia, &m_geom, c.colonne, file, errore)) << errore.toStdString();
        CLibroExcel libro;
        ASSERT_TRUE(libro.Leggi(file, errore)) << errore.toStdString();
        const auto v = [&](const QString& cella) { return libro.Valore(cella).toString(); };
        EXPECT_EQ(v(QStringLiteral("B2")), g_language.GetText(20260).trimmed());
        EXPECT_EQ(v(QStringLiteral("D2")), QStringLiteral("BX 25-4R-1200"));
        EXPECT_TRUE(v(QStringLiteral("B9")).isEmpty()) << "no header given, none written";
        EXPECT_EQ(v(QStringLiteral("B4")), g_language.GetText(20150).trimmed());
        // The figures as the sheet's language, Italian, writes them.
        EXPECT_TRUE(v(QStringLiteral("D4")).startsWith(QLatin1String("9,52 x 0,35 mm")));
        EXPECT_TRUE(v(QStringLiteral("D5")).startsWith(QLatin1String("0,12 mm")));
        const QString col3 = QString::fromLatin1(c.cellaColonna3);
        // Row 15 titles, 16 units, 17 on the rows; the hidden row 3 leaves sheet row 18 empty.
        EXPECT_EQ(v(QStringLiteral("B15")), QStringLiteral("Titolo 1"));
        EXPECT_EQ(v(col3 + QStringLiteral("15")), QStringLiteral("Titolo 3"));
        EXPECT_EQ(v(col3 + QStringLiteral("16")), QStringLiteral("u3"));
        EXPECT_EQ(v(col3 + QStringLiteral("17")), QStringLiteral("R2C3"));
        EXPECT_TRUE(v(QStringLiteral("B18")).isEmpty());
        EXPECT_EQ(v(col3 + QStringLiteral("19")), QStringLiteral("R4C3"));
        EXPECT_EQ(v(QStringLiteral("B20")), QStringLiteral("R5C1"));
        if (*c.cellaColonna2) {
            EXPECT_EQ(v(QString::fromLatin1(c.cellaColonna2) + QStringLiteral("17")), QStringLiteral("R2C2"));
        } else {
            EXPECT_EQ(v(QStringLiteral("F17")), QStringLiteral("R2C6"));
            EXPECT_EQ(v(QStringLiteral("G17")), QString()) << "no gap: six columns less the hidden one end at F";
        }
    }
    // The header the printed page carries, with its captions.
    QString errore;
    ASSERT_TRUE(ScriviLibroGriglia(m_griglia, &m_geom, ColonneFoglio::PerPosizione, file, errore, nullptr,
                                   {QStringLiteral("Rossi Impianti"), QStringLiteral("Offerta 118"), QStringLiteral("UTA 3")}));
    CLibroExcel libro;
    ASSERT_TRUE(libro.Leggi(file, errore)) << errore.toStdString();
    for (const auto& [cella, testo] : {std::pair{"B9", g_language.GetText(20010).trimmed()},
                                       std::pair{"D9", QStringLiteral("Rossi Impianti")},
                                       std::pair{"B10", g_language.GetText(20030).trimmed()},
                                       std::pair{"D10", QStringLiteral("Offerta 118")},
                                       std::pair{"D11", QStringLiteral("UTA 3")}})
        EXPECT_EQ(libro.Valore(QString::fromLatin1(cella)).toString(), testo) << cella;
    const QString fogli = Esegui(QStringLiteral("unzip"), {QStringLiteral("-p"), file, QStringLiteral("xl/workbook.xml")});
    if (!fogli.isEmpty()) {
        EXPECT_TRUE(fogli.contains(QLatin1String("name=\"Zeduz6\"")));
    }
}

TEST_F(StampaRisultati, IRisultatiNumericiEntranoNelLibroComeNumeri)
{
    struct Caso {
        const char* testo;
        bool numero;
        double valore;
    };
    const Caso casi[] = {
        {"44.52", true, 44.52},  {"44,52", true, 44.52}, {"-3", true, -3.0},     {" 1200 ", true, 1200.0},
        {"0", true, 0.0},        {"5R-24T", false, 0.0}, {"2x64.8", false, 0.0}, {"1.234,5", false, 0.0},
        {"12 mm", false, 0.0},   {"inf", false, 0.0},    {"nan", false, 0.0},
    };
    Riempi(static_cast<int>(std::size(casi)));
    // Titles and units stay texts even when they read as numbers.
    m_griglia.SetTesto(0, 2, QStringLiteral("2"));
    m_griglia.SetTesto(1, 2, QStringLiteral("10"));
    for (int i = 0; i < static_cast<int>(std::size(casi)); ++i)
        m_griglia.SetTesto(i + 2, 2, QString::fromUtf8(casi[i].testo));
    const QString file = m_ambiente->Lavoro() + QStringLiteral("/numeri.xlsx");
    QString errore;
    ASSERT_TRUE(ScriviLibroGriglia(m_griglia, &m_geom, ColonneFoglio::PerPosizione, file, errore)) << errore.toStdString();
    CLibroExcel libro;
    ASSERT_TRUE(libro.Leggi(file, errore)) << errore.toStdString();
    EXPECT_EQ(libro.Valore(QStringLiteral("C15")).typeId(), QMetaType::QString);
    EXPECT_EQ(libro.Valore(QStringLiteral("C16")).typeId(), QMetaType::QString);
    for (int i = 0; i < static_cast<int>(std::size(casi)); ++i) {
        const Caso& c = casi[i];
        SCOPED_TRACE(c.testo);
        const QVariant v = libro.Valore(QStringLiteral("C%1").arg(i + 17));
        if (c.numero) {
            ASSERT_EQ(v.typeId(), QMetaType::Double);
            EXPECT_DOUBLE_EQ(v.toDouble(), c.valore);
        } else {
            ASSERT_EQ(v.typeId(), QMetaType::QString);
            EXPECT_EQ(v.toString(), QString::fromUtf8(c.testo));
        }
    }
}

TEST_F(StampaRisultati, UnLibroHaSempreLEstensioneDelFormatoScritto)
{
    const QString lavoro = m_ambiente->Lavoro();
    struct Caso {
        const char* digitato;
        const char* scritto;
    };
    for (const Caso& c : {Caso{"a.xlsx", "a.xlsx"}, Caso{"b", "b.xlsx"}, Caso{"c.xls", "c.xls.xlsx"},
                          Caso{"d.XLSX", "d.XLSX"}}) {
        SCOPED_TRACE(c.digitato);
        m_filePdf = lavoro + QLatin1Char('/') + QString::fromUtf8(c.digitato);
        const QString file =
            ChiediFileDaScrivere(nullptr, QStringLiteral("Excel workbooks (*.xlsx)"), QStringLiteral("xlsx"));
        EXPECT_EQ(QFileInfo(file).fileName(), QString::fromUtf8(c.scritto));
    }
}

TEST_F(StampaRisultati, IlLibroSiApreOppureSiDiceChePercheNo)
{
    QString aperto;
    const CEsportaExcel::Apritore apritore = CEsportaExcel::ApriFile();
    CEsportaExcel::ApriFile() = [&](const QString& f) {
        aperto = f;
        return true;
    };
    const QString file = m_ambiente->Lavoro() + QStringLiteral("/libro.xlsx");
    EXPECT_TRUE(EsportaGrigliaExcel(m_griglia, &m_geom, ColonneFoglio::PerPosizione, file, nullptr));
    EXPECT_EQ(aperto, file);
    EXPECT_TRUE(m_ambiente->m_mostrati.empty());

    aperto.clear();
    const QString blocco = m_ambiente->Lavoro() + QStringLiteral("/blocco");
    QFile f(blocco);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const bool scritto =
        EsportaGrigliaExcel(m_griglia, &m_geom, ColonneFoglio::PerPosizione, blocco + QStringLiteral("/x.xlsx"), nullptr);
    CEsportaExcel::ApriFile() = apritore;
    EXPECT_FALSE(scritto);
    EXPECT_TRUE(aperto.isEmpty());
    ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
    EXPECT_TRUE(m_ambiente->m_mostrati[0].testo.contains(QLatin1String("x.xlsx")));
}

} // namespace
