// The Excel export: the workbook read back cell by cell, a fresh workbook
// on every export, and a failed export that keeps the previous workbook.
#include "AmbienteProva.h"
#include "CCodiciCalcolo.h"
#include "CEsportaExcel.h"
#include "CDlgStampa.h"
#include "CPluvinaApp.h"
#include "CStampLumo.h"
#include "CalcoloProva.h"
#include "Interazione.h"

#include <QProcess>
#include <QXmlStreamReader>
#include <map>

namespace {

// The member of the workbook (a zip archive) named `parte`.
QByteArray Parte(const QString& libro, const char* parte)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), libro, QLatin1String(parte)});
    p.waitForFinished(-1);
    return p.readAllStandardOutput();
}

// The cells of the first sheet as the reader shows them: a text, or a number.
std::map<QString, QVariant> LeggiFoglio(const QString& libro)
{
    QStringList condivisi;
    QXmlStreamReader s(Parte(libro, "xl/sharedStrings.xml"));
    while (!s.atEnd()) {
        if (s.readNext() == QXmlStreamReader::StartElement && s.name() == QLatin1String("si"))
            condivisi << s.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    std::map<QString, QVariant> celle;
    QXmlStreamReader f(Parte(libro, "xl/worksheets/sheet1.xml"));
    QString nome;
    QString tipo;
    while (!f.atEnd()) {
        f.readNext();
        if (!f.isStartElement())
            continue;
        if (f.name() == QLatin1String("c")) {
            nome = f.attributes().value(QLatin1String("r")).toString();
            tipo = f.attributes().value(QLatin1String("t")).toString();
        } else if (f.name() == QLatin1String("v")) {
            const QString v = f.readElementText();
            celle[nome] = tipo == QLatin1String("s") ? QVariant(condivisi.value(v.toInt())) : QVariant(v.toDouble());
        } else if (f.name() == QLatin1String("is")) {
            celle[nome] = f.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    return celle;
}

class EsportaExcel : public AmbienteProva {
protected:
    void SetUp() override
    {
        AmbienteProva::SetUp();
        Scrivi("Path", "Installation", Cartella("installazione"));
        CEsportaExcel::ApriFile() = [this](const QString& file) {
            m_aperti << file;
            return true;
        };
    }
    void TearDown() override
    {
        CEsportaExcel::ApriFile() = [](const QString&) { return true; };
        AmbienteProva::TearDown();
    }
    QStringList m_aperti;
};

TEST_F(EsportaExcel, TheWorkbookHoldsEveryValueOfTheCalculation)
{
    CalcoloProva calcolo(1);
    calcolo.foto.g.passoAletta = 2.5;
    calcolo.foto.g.passoTubi = 25.0;
    CEsportaExcel esportazione(calcolo.fonti, m_ambiente, QStringLiteral("Prova.xlsx"));
    ASSERT_TRUE(esportazione.Esporta());
    ASSERT_EQ(m_aperti, QStringList{esportazione.File()});

    const std::map<QString, QVariant> foglio = LeggiFoglio(esportazione.File());
    const std::vector<CEsportaExcel::Cella> celle = esportazione.Celle();
    ASSERT_FALSE(celle.empty());
    std::map<QString, QVariant> attese;
    for (const CEsportaExcel::Cella& c : celle)
        attese[c.nome] = c.valore;
    for (const auto& [nome, valore] : attese) {
        const auto letta = foglio.find(nome);
        if (!valore.isValid() || (valore.typeId() == QMetaType::QString && valore.toString().isEmpty())) {
            EXPECT_TRUE(letta == foglio.end() || letta->second.toString().isEmpty()) << nome.toStdString();
            continue;
        }
        ASSERT_NE(letta, foglio.end()) << nome.toStdString();
        if (valore.typeId() == QMetaType::QString)
            EXPECT_EQ(letta->second.toString(), valore.toString()) << nome.toStdString();
        else
            EXPECT_DOUBLE_EQ(letta->second.toDouble(), valore.toDouble()) << nome.toStdString();
    }
    // The record's own numbers, as a reader sees them.
    EXPECT_EQ(foglio.at(QStringLiteral("H8")).toString(), QStringLiteral("AB1234"));
    EXPECT_DOUBLE_EQ(foglio.at(QStringLiteral("K10")).toDouble(), 50.0);
    EXPECT_DOUBLE_EQ(foglio.at(QStringLiteral("K9")).toDouble(), 50.0);
    EXPECT_DOUBLE_EQ(foglio.at(QStringLiteral("L14")).toDouble(), 5000.0);
    // The mass flow as the data sheet prints it, from the flow at the liquid's inlet density.
    const std::optional<CValoreCodice> massa = CCodiciCalcolo(calcolo.fonti).Valore(42);
    ASSERT_TRUE(massa && massa->problema.isEmpty());
    EXPECT_DOUBLE_EQ(foglio.at(QStringLiteral("L17")).toDouble(), massa->testo.toDouble()) << massa->testo.toStdString();
    EXPECT_DOUBLE_EQ(foglio.at(QStringLiteral("P17")).toDouble(), massa->testo.toDouble());
    EXPECT_DOUBLE_EQ(foglio.at(QStringLiteral("W43")).toDouble(), 400.0);
}

// Each row reads as its caption says: the tubes per circuit of 96 tubes in
// 9 circuits, whatever the fin record holds; the air pressure in mmH2O in
// any entry unit; the dry-air mass flow as a number; the flow in l/h on its
// own row beside the mass flow's, no caption twice.
TEST_F(EsportaExcel, EveryRowReadsAsItsCaptionSays)
{
    CalcoloProva calcolo(1);
    calcolo.foto.g.tubi = 24;
    calcolo.foto.r.circuiti = 9;
    calcolo.foto.g.aletta.valore3 = 16.1;
    calcolo.foto.d.pressioneGas = 1.013;
    CEsportaExcel esportazione(calcolo.fonti, m_ambiente, QStringLiteral("Righe.xlsx"));
    ASSERT_TRUE(esportazione.Esporta());
    const std::map<QString, QVariant> foglio = LeggiFoglio(esportazione.File());
    EXPECT_DOUBLE_EQ(foglio.at(QStringLiteral("Q36")).toDouble(), 10.7);
    // 1.013 bar = 10330 mm of water (1 mmH2O = 9.80665 Pa).
    EXPECT_NEAR(foglio.at(QStringLiteral("AB27")).toDouble(), 10330.0, 1.0);
    EXPECT_EQ(foglio.at(QStringLiteral("J27")).typeId(), QMetaType::Double);
    EXPECT_GT(foglio.at(QStringLiteral("J27")).toDouble(), 0.0);
    EXPECT_EQ(foglio.at(QStringLiteral("I14")).toString(), QStringLiteral("l/h"));
    QStringList didascalie;
    for (const char* cella : {"B14", "B17", "B13", "B16"})
        didascalie << foglio.at(QLatin1String(cella)).toString();
    EXPECT_EQ(didascalie.removeDuplicates(), 0) << didascalie.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(EsportaExcel, EveryExportIsAFreshWorkbook)
{
    CalcoloProva alettata(1);
    alettata.foto.g.passoAletta = 2.5;
    ASSERT_TRUE(CEsportaExcel(alettata.fonti, m_ambiente, QStringLiteral("Prova.xlsx")).Esporta());
    // A plain-tube coil has no fins per metre: nothing of the first export
    // may remain in W43.
    CalcoloProva liscia(1);
    liscia.foto.g.tuboLiscio = true;
    liscia.foto.g.codiceBatteria = "LISCIA";
    CEsportaExcel seconda(liscia.fonti, m_ambiente, QStringLiteral("Prova.xlsx"));
    ASSERT_TRUE(seconda.Esporta());
    const std::map<QString, QVariant> foglio = LeggiFoglio(seconda.File());
    EXPECT_EQ(foglio.count(QStringLiteral("W43")), 0u);
    EXPECT_EQ(foglio.at(QStringLiteral("H8")).toString(), QStringLiteral("LISCIA"));
}

TEST_F(EsportaExcel, AFailedExportSaysWhyAndKeepsThePreviousWorkbook)
{
    CalcoloProva calcolo(1);
    CEsportaExcel esportazione(calcolo.fonti, m_ambiente, QStringLiteral("Prova.xlsx"));
    ASSERT_TRUE(esportazione.Esporta());
    const QByteArray prima = [&] {
        QFile f(esportazione.File());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // A folder where the new workbook should be written keeps it from being
    // made beside the old one.
    ASSERT_TRUE(QDir().mkpath(esportazione.File() + QStringLiteral(".nuovo.xlsx/blocco")));
    m_messaggi.clear();
    calcolo.foto.g.codiceBatteria = "ALTRA";
    EXPECT_FALSE(CEsportaExcel(calcolo.fonti, m_ambiente, QStringLiteral("Prova.xlsx")).Esporta());
    ASSERT_EQ(m_messaggi.size(), 1u);
    QFile f(esportazione.File());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), prima);
}

// LUMO's print names its workbook as it names the PDF of the same print:
// each calculation keeps its own, and a second print of one asks before
// replacing it.
TEST_F(EsportaExcel, EachPrintedCalculationHasAWorkbookNamedAsItsPdf)
{
    g_nDitta = DITTA_LUMO;
    Scrivi("Path", "ReportPath", QStringLiteral(PLUVINA_REPORT_DIR));
    Scrivi("Path", "PDFPath", Cartella("pdf"));
    Scrivi("LUMO", "CLIENTE", QStringLiteral("Cliente di un altro calcolo"));
    const QString excel = QDir(Cartella("installazione")).filePath(QStringLiteral("excel"));
    const auto stampa = [&](const char* revisione) {
        CalcoloProva calcolo(1, DITTA_LUMO);
        calcolo.foto.tipoCalcolo = 1;
        calcolo.foto.revisione = QLatin1String(revisione);
        calcolo.foto.offerta.cliente = QStringLiteral("Rossi");
        CDocumentoFoto documento(calcolo.foto);
        CStampLumo report(m_ambiente);
        report.m_pDoc = &documento;
        report.m_pRisultato = &calcolo.foto.r;
        report.m_pImpostazioni = &calcolo.foto.impostazioni;
        CSostituisciModali modali{[](QDialog& d) {
            auto* dlg = dynamic_cast<CDlgStampa*>(&d);
            if (!dlg)
                return static_cast<int>(QDialog::Rejected);
            dlg->m_strNomeReport = QStringLiteral("lumomono.ogl");
            dlg->m_bPdf = 1;
            dlg->m_bEsportaExcel = 1;
            return static_cast<int>(QDialog::Accepted);
        }};
        EXPECT_TRUE(report.Stampa(3, 1, 0, 0)) << revisione;
    };
    stampa("S. 5/1");
    stampa("S. 6/1");
    ASSERT_TRUE(m_messaggi.empty()) << m_messaggi.front().testo.toStdString();
    QStringList pdf;
    for (const QString& f : FileIn("pdf"))
        pdf << QFileInfo(f).completeBaseName();
    QStringList libri;
    for (const QString& f : QDir(excel).entryList(QDir::Files, QDir::Name))
        libri << QFileInfo(f).completeBaseName();
    ASSERT_EQ(pdf.size(), 2);
    EXPECT_EQ(libri, pdf);
    EXPECT_TRUE(libri.first().startsWith(QStringLiteral("Rossi-S 5"))) << libri.first().toStdString();
    EXPECT_EQ(m_aperti.size(), 2);

    // Printed again, the first workbook is kept (the user answers No) and the
    // new one goes beside it.
    const QString primo = QDir(excel).filePath(libri.first() + QStringLiteral(".xlsx"));
    const QByteArray prima = [&] {
        QFile f(primo);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    CSostituisciMessaggi no{[this](const MessaggioMostrato& m) {
        m_messaggi.push_back(m);
        return IDNO;
    }};
    stampa("S. 5/1");
    ASSERT_FALSE(m_messaggi.empty());
    EXPECT_TRUE(m_messaggi.front().testo.contains(libri.first())) << m_messaggi.front().testo.toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(excel).filePath(libri.first() + QStringLiteral(" (2).xlsx"))));
    QFile f(primo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), prima);
}

} // namespace
