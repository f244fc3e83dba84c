// Print-all: the queued calculations of a project printed as one PDF, each
// from its own copy, the open document untouched, the queue emptied only
// once the output succeeded.
#include "ADORecSet.h"
#include "AmbienteProva.h"
#include "CDlgStampa.h"
#include "CStampaJov.h"
#include "CStampaTutti.h"
#include "CalcoloProva.h"
#include "LinguaQt.h"
#include "ServerProva.h"

#include <QProcess>

namespace {

class StampaTutti : public AmbienteProva {
protected:
    void SetUp() override
    {
        AmbienteProva::SetUp();
        Scrivi("Path", "ReportPath", QStringLiteral(PLUVINA_REPORT_DIR));
        m_aperto.m_geom.codiceBatteria = "APERTO";
        m_aperto.idCalcolo = 7;
        m_aperto.idSalvato = 7;
        m_aperto.revisione = QStringLiteral("S. 7/0");
    }

    // Queues calculation i of the project: a single-phase coil "AB100<i>" of
    // `kw` kW (10 × i when not given), as the data sheet's store mode does.
    void Accoda(int i, double kw = 0.0)
    {
        CalcoloProva calcolo(1);
        calcolo.foto.g.codiceBatteria = "AB100" + std::to_string(i);
        calcolo.foto.g.descrizioneBatteria = calcolo.foto.g.codiceBatteria + "-Zn";
        calcolo.foto.r.potenza = 860.0 * (kw > 0.0 ? kw : 10.0 * i);
        calcolo.foto.tipoCalcolo = 1;
        calcolo.foto.idCalcolo = 100 + i;
        CDocumentoFoto documento(calcolo.foto);
        CStampaJov report(m_ambiente);
        report.m_pDoc = &documento;
        report.m_pRisultato = &calcolo.foto.r;
        report.m_pImpostazioni = &calcolo.foto.impostazioni;
        CSostituisciModali modali{[](QDialog& d) {
            if (auto* dlg = dynamic_cast<CDlgStampa*>(&d))
                dlg->m_strNomeReport = QStringLiteral("jovmono.ogl");
            return static_cast<int>(QDialog::Accepted);
        }};
        ASSERT_TRUE(report.Stampa(2, 1, 100 + i, 0));
    }

    int Righe(const QString& utente)
    {
        ADORecSet rs(&m_calcoli);
        EXPECT_TRUE(rs.OpenSql(adOpenStatic, QStringLiteral("SELECT * FROM STAMPATEMP WHERE OPERATORE = ?1"),
                               {utente}, adLockReadOnly));
        return static_cast<int>(rs.GetRecordCount());
    }

    // Runs print-all of type 1 with the open document linked, to PDF.
    bool StampaTutto(CStampaTutti& tutti)
    {
        tutti.m_pDoc = &m_aperto;
        CSostituisciModali modali{[](QDialog& d) {
            if (auto* dlg = dynamic_cast<CDlgStampa*>(&d)) {
                dlg->m_strNomeReport.clear();
                dlg->m_bPdf = 1;
            }
            return static_cast<int>(QDialog::Accepted);
        }};
        return tutti.Stampa(3, 1, 0, 0);
    }

    QString TestoPdf()
    {
        const QStringList pdf = FileIn("pdf");
        EXPECT_EQ(pdf.size(), 1);
        if (pdf.isEmpty())
            return {};
        QProcess p;
        p.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), QDir(Cartella("pdf")).filePath(pdf.first()), QStringLiteral("-")});
        p.waitForFinished(-1);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // Calculation 2 queued, then 1, 2 again and 3: three calculations print,
    // 2 from its latest copy in its place, with no message, and the queue
    // empties.
    void StampaUnaVoltaDallUltimaCopia()
    {
        Accoda(2, 55.0);
        Accoda(1);
        Accoda(2);
        Accoda(3);
        ASSERT_EQ(Righe(QStringLiteral("Prova")), 4);

        CStampaTutti tutti(m_ambiente);
        EXPECT_TRUE(StampaTutto(tutti));
        for (const auto& m : m_messaggi)
            ADD_FAILURE() << "shown: " << m.testo.toStdString() << "\n" << m.dettagli.toStdString();

        const QString testo = TestoPdf();
        EXPECT_EQ(testo.count(QLatin1Char('\f')), 6) << "three calculations of two pages each";
        EXPECT_EQ(testo.count(QStringLiteral("AB1002")), 2);
        EXPECT_FALSE(testo.contains(QStringLiteral("55,00"))) << "the earlier copy printed";
        EXPECT_TRUE(testo.contains(QStringLiteral("20,00")));
        const qsizetype uno = testo.indexOf(QStringLiteral("AB1001"));
        const qsizetype due = testo.indexOf(QStringLiteral("AB1002"));
        const qsizetype tre = testo.indexOf(QStringLiteral("AB1003"));
        EXPECT_TRUE(uno >= 0 && uno < due && due < tre) << "in the order of the copies printed";
        EXPECT_EQ(Righe(QStringLiteral("Prova")), 0);
    }

    CDocumentoProva m_aperto;
};

TEST_F(StampaTutti, FiveQueuedCalculationsGiveOnePdfInOrderAndLeaveTheDocumentAlone)
{
    for (int i = 1; i <= 5; ++i)
        Accoda(i);
    ASSERT_EQ(Righe(QStringLiteral("Prova")), 5);

    CStampaTutti tutti(m_ambiente);
    const QDate giorno = QDate::currentDate();
    ASSERT_TRUE(StampaTutto(tutti));

    const QString testo = TestoPdf();
    // Dated as a direct print dates its sheet (the day the print began or ended).
    EXPECT_TRUE(testo.contains(DataDocumento(giorno)) || testo.contains(DataDocumento(QDate::currentDate())))
        << testo.toStdString();
    qsizetype dopo = -1;
    for (int i = 1; i <= 5; ++i) {
        const qsizetype dove = testo.indexOf(QStringLiteral("AB100%1").arg(i));
        ASSERT_GT(dove, dopo) << "sheet " << i << " missing or out of order";
        // Each sheet prints its own row's capacity, 10 × i kW, as Italian writes it.
        EXPECT_NE(testo.indexOf(QStringLiteral("%1,00").arg(10 * i), std::max<qsizetype>(dopo, 0)), -1) << i;
        dopo = dove;
    }
    EXPECT_FALSE(testo.contains(QStringLiteral("APERTO")));
    // Each calculation prints two pages, the data sheet and the offer, both
    // naming its coil.
    EXPECT_EQ(testo.count(QLatin1Char('\f')), 10);
    EXPECT_EQ(testo.count(QStringLiteral("AB100")), 10);

    EXPECT_EQ(m_aperto.m_geom.codiceBatteria, "APERTO");
    EXPECT_EQ(m_aperto.idCalcolo, 7);
    EXPECT_EQ(m_aperto.idSalvato, 7);
    EXPECT_EQ(m_aperto.revisione, QStringLiteral("S. 7/0"));
    EXPECT_EQ(Righe(QStringLiteral("Prova")), 0);
    EXPECT_TRUE(tutti.Avvisi().isEmpty()) << tutti.Avvisi().join('\n').toStdString();

    QDir().mkpath(QStringLiteral(PLUVINA_SCREENSHOT_DIR "/tutti"));
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"),
                       QDir(Cartella("pdf")).filePath(FileIn("pdf").first()),
                       QStringLiteral(PLUVINA_SCREENSHOT_DIR "/tutti/progetto")});
}

// A calculation queued by its own print and queued again with its whole
// project (the coil screen's "Stampa Tutti") prints once, as last queued,
// in the place of its last copy; every copy leaves the queue.
TEST_F(StampaTutti, ACalculationQueuedTwicePrintsOnceFromItsLatestCopy)
{
    StampaUnaVoltaDallUltimaCopia();
}

// The same on the team's server (the calculation database moved there by a
// Data Link file): the queue is read in the order it was filled, each
// calculation prints once from its latest copy, and every printed row and
// earlier copy leaves the queue.
class StampaTuttiSulServer : public StampaTutti {
protected:
    void SetUp() override
    {
        SALTA_SENZA_SERVER();
        ServerProva::UsaFilePassword();
        m_server.emplace(QStringLiteral("zoza"));
        ServerProva::ScriviDataLink(Cartella("zoza.udl"), m_server->Nome());
        StampaTutti::SetUp();
        ASSERT_EQ(m_calcoli.Sorgente(), QStringLiteral("PostgreSQL"));
    }
    void TearDown() override
    {
        if (!m_server)
            return; // skipped before anything was set up
        m_calcoli.Close();
        StampaTutti::TearDown();
    }

    std::optional<ServerProva::Database> m_server;
};

TEST_F(StampaTuttiSulServer, TheQueuePrintsInOrderOnceEachAndEmpties)
{
    StampaUnaVoltaDallUltimaCopia();
}

TEST_F(StampaTutti, AnUnreadableRowIsSkippedNamedAndKept)
{
    Accoda(1);
    Accoda(2);
    ASSERT_TRUE(m_calcoli.Execute(QStringLiteral("UPDATE STAMPATEMP SET DATICALCOLO = '{rotto' WHERE IDCALCOLI = 102")));

    CStampaTutti tutti(m_ambiente);
    EXPECT_FALSE(StampaTutto(tutti)) << "a skipped row is not a full success";
    ASSERT_EQ(tutti.RigheSaltate().size(), 1);
    EXPECT_TRUE(tutti.RigheSaltate().first().contains(QStringLiteral("AB1002")));
    ASSERT_FALSE(m_messaggi.empty());
    EXPECT_TRUE(m_messaggi.back().testo.contains(QStringLiteral("AB1002")));

    const QString testo = TestoPdf();
    EXPECT_TRUE(testo.contains(QStringLiteral("AB1001")));
    EXPECT_FALSE(testo.contains(QStringLiteral("AB1002")));
    EXPECT_EQ(Righe(QStringLiteral("Prova")), 1) << "only the unreadable row stays";
}

TEST_F(StampaTutti, AFailedOutputKeepsTheQueueAndOtherUsersRowsAreUntouched)
{
    Accoda(1);
    ASSERT_TRUE(m_calcoli.Execute(QStringLiteral("INSERT INTO STAMPATEMP (OPERATORE, TIPOST, SIGLA) VALUES (?1, 1, 'X')"),
                                  {QStringLiteral("Altro")}));
    // The PDF folder cannot be made: a file stands where it should be.
    QFile blocco(m_cartella.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocco.open(QIODevice::WriteOnly));
    blocco.close();
    Scrivi("Path", "PDFPath", m_cartella.filePath(QStringLiteral("file/pdf")));

    CStampaTutti tutti(m_ambiente);
    EXPECT_FALSE(StampaTutto(tutti));
    EXPECT_EQ(Righe(QStringLiteral("Prova")), 1);
    EXPECT_EQ(Righe(QStringLiteral("Altro")), 1);
}

TEST_F(StampaTutti, AnEmptyQueueSaysSo)
{
    CStampaTutti tutti(m_ambiente);
    EXPECT_FALSE(StampaTutto(tutti));
    ASSERT_FALSE(m_messaggi.empty());
    EXPECT_TRUE(FileIn("pdf").isEmpty());
}

} // namespace
