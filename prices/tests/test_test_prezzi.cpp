// The batch price test: a workbook of coils priced into a copy, read back with a reader of its own.
#include "AmbientePrezzi.h"
#include "CPrezziJov.h"
#include "CProfilo.h"
#include "CTestPrezzi.h"

#include <QDir>
#include <QPushButton>
#include <QTest>

#include <QCryptographicHash>
#include <QProcess>

namespace {

class TestPrezzi : public AmbientePrezzi {
protected:
    // Runs a Python text with openpyxl; its standard output.
    QString Python(const QString& codice)
    {
        QProcess p;
        // The Debian interpreter, which has the Debian openpyxl.
        p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), codice});
        EXPECT_TRUE(p.waitForFinished(-1));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    // A workbook with multiplier `moltiplicatore` and the given rows (C..Q).
    QString Libro(const char* nome, double moltiplicatore, const QList<QList<double>>& righe)
    {
        const QString file = m_cartella.filePath(QLatin1String(nome));
        QString codice = QStringLiteral("import openpyxl\nwb = openpyxl.Workbook()\nws = wb.active\n"
                                        "ws['A1'] = 'Test prezzi'\nws['D1'] = %1\nws['S3'] = 'Prezzo'\n")
                             .arg(moltiplicatore);
        for (int r = 0; r < righe.size(); ++r) {
            codice += QStringLiteral("ws['A%1'] = 'coil %2'\nws['S%1'] = -7\n").arg(r + 4).arg(r + 1);
            for (int c = 0; c < righe[r].size(); ++c)
                codice += QStringLiteral("ws['%1%2'] = %3\n").arg(QChar(u'C' + c)).arg(r + 4).arg(righe[r][c]);
        }
        codice += QStringLiteral("wb.save(r'%1')\n").arg(file);
        Python(codice);
        return file;
    }

    // The S column of rows 4.. of a workbook, as openpyxl reads it.
    QStringList ColonnaS(const QString& file, int righe)
    {
        return Python(QStringLiteral("import openpyxl\nws = openpyxl.load_workbook(r'%1').worksheets[0]\n"
                                     "print(ws['A1'].value, ws['D1'].value)\n"
                                     "for r in range(4, %2): print(ws['S%d' % r].value)\n")
                          .arg(file)
                          .arg(4 + righe))
            .split(QLatin1Char('\n'));
    }

    static QByteArray Impronta(const QString& file)
    {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

    CTestPrezzi m_test{m_prezzatore, &m_batterie};
};

// Geometry 94 with its copper 0.4 mm tube, aluminium 0.11 mm fin, copper headers and a 1.5 mm galvanised frame.
QList<double> Riga(double ranghi, double tubi = 20, double lunghezza = 1000, double telaio = 1.5)
{
    return {94, ranghi, tubi, lunghezza, 10, 2.5, 2, 2, 1, 0.4, 2, 0.11, 1, 7, telaio};
}

} // namespace

TEST_F(TestPrezzi, EveryRowIsPricedIntoTheCopyAndTheWorkbookReadIsLeftAsItWas)
{
    const QString ingresso = Libro("Testprezzi.xlsx", 1.89, {Riga(4), Riga(6, 24, 1500), Riga(2, 10, 600)});
    const QByteArray prima = Impronta(ingresso);
    const QString uscita = m_cartella.filePath(QStringLiteral("TestprezziZOZA.xlsx"));
    const CTestPrezzi::esito e = m_test.Esegui(ingresso, uscita, Parametri(), g_datiCalcolo, 1);
    ASSERT_TRUE(e.Riuscito()) << e.errore.toStdString();
    EXPECT_EQ(e.righe, 3);
    EXPECT_EQ(e.prezzate, 3) << e.errori.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Impronta(ingresso), prima);

    const QStringList s = ColonnaS(uscita, 3);
    ASSERT_EQ(s.size(), 4);
    EXPECT_EQ(s[0], QStringLiteral("Test prezzi 1.89"));
    // The same coil priced on its own gives the same price.
    sceltaBatteria quattro = Predefinita();
    quattro.autoSize = false;
    quattro.autoSpessore = false;
    quattro.misuraIn = quattro.misuraOut = 2;
    const esitoPrezzo atteso = m_prezzatore.Prezza(quattro, Parametri(1.89), g_datiCalcolo);
    ASSERT_TRUE(atteso.Prezzata());
    EXPECT_NEAR(s[1].toDouble(), atteso.prezzo.prezzo, 1e-6);
    EXPECT_GT(s[2].toDouble(), s[1].toDouble());
    EXPECT_LT(s[3].toDouble(), s[1].toDouble());
}

TEST_F(TestPrezzi, ARowThatCannotBePricedKeepsItsCellAndSaysWhy)
{
    // Row 5 asks for a 0.9 mm frame, which no table holds; row 6 is priced on its own.
    const QString ingresso = Libro("Testprezzi.xlsx", 2.0, {Riga(4), Riga(4, 20, 1000, 0.9), Riga(3)});
    const QString uscita = m_cartella.filePath(QStringLiteral("TestprezziZOZA.xlsx"));
    const CTestPrezzi::esito e = m_test.Esegui(ingresso, uscita, Parametri(), g_datiCalcolo, 1);
    ASSERT_TRUE(e.Riuscito()) << e.errore.toStdString();
    EXPECT_EQ(e.prezzate, 2);
    ASSERT_EQ(e.errori.size(), 1);
    EXPECT_EQ(e.errori[0], QStringLiteral("Row 5: no TELAIO row of material 7 and thickness 0.9 for this geometry"));
    const QStringList s = ColonnaS(uscita, 3);
    ASSERT_EQ(s.size(), 4);
    EXPECT_GT(s[1].toDouble(), 0.0);
    EXPECT_EQ(s[2], QStringLiteral("-7"));
    EXPECT_GT(s[3].toDouble(), 0.0);
}

TEST_F(TestPrezzi, AnEmptyListSavesAnUnchangedCopyAndAFileThatIsNotAWorkbookIsRefused)
{
    const QString vuoto = Libro("vuoto.xlsx", 1.89, {});
    const QString uscita = m_cartella.filePath(QStringLiteral("copia.xlsx"));
    const CTestPrezzi::esito e = m_test.Esegui(vuoto, uscita, Parametri(), g_datiCalcolo, 1);
    EXPECT_TRUE(e.Riuscito()) << e.errore.toStdString();
    EXPECT_EQ(e.righe, 0);
    EXPECT_EQ(ColonnaS(uscita, 0), QStringList{QStringLiteral("Test prezzi 1.89")});

    const QString falso = m_cartella.filePath(QStringLiteral("falso.xlsx"));
    QFile f(falso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("C4;94;4;20\n");
    f.close();
    const QString nonScritto = m_cartella.filePath(QStringLiteral("non.xlsx"));
    const CTestPrezzi::esito rifiutato = m_test.Esegui(falso, nonScritto, Parametri(), g_datiCalcolo, 1);
    EXPECT_EQ(rifiutato.errore, QStringLiteral("falso.xlsx: not an .xlsx workbook"));
    // Said in the interface language.
    ASSERT_TRUE(g_language.Open(QStringLiteral("Italiano"), &m_lingua));
    EXPECT_EQ(m_test.Esegui(falso, nonScritto, Parametri(), g_datiCalcolo, 1).errore,
              QStringLiteral("falso.xlsx: non è una cartella di lavoro .xlsx"));
    ASSERT_TRUE(g_language.Open(QStringLiteral("English"), &m_lingua));
    EXPECT_FALSE(QFile::exists(nonScritto));
    // A workbook that is not there is missing, not foreign.
    const CTestPrezzi::esito mancante =
        m_test.Esegui(m_cartella.filePath(QStringLiteral("Testprezzi.xlsx")), nonScritto, Parametri(), g_datiCalcolo, 1);
    EXPECT_TRUE(mancante.errore.startsWith(QStringLiteral("There is no file Testprezzi.xlsx"))) << mancante.errore.toStdString();
    EXPECT_FALSE(QFile::exists(nonScritto));
}

TEST_F(TestPrezzi, ThePageButtonPricesBesideTheInstallationAndLeavesItsPathAlone)
{
    CProfilo profilo(QStringLiteral("JOV"), m_cartella.path());
    const QString installazione = m_cartella.filePath(QStringLiteral("inst"));
    ASSERT_TRUE(QDir().mkpath(installazione));
    profilo.WriteProfileString(QStringLiteral("Path"), QStringLiteral("Installation"), installazione);
    Libro("Testprezzi.xlsx", 1.89, {Riga(4), Riga(5)});
    CAmbientePrezzi ambiente;
    ambiente.profilo = &profilo;
    ambiente.connBatterie = &m_batterie;
    ambiente.connPrezzi = &m_prezzi;
    ambiente.connLingua = &m_lingua;
    CPrezziJov pagina(nullptr, ambiente);
    QTest::mouseClick(pagina.m_test, Qt::LeftButton);
    const QString uscita = QDir(installazione).filePath(QStringLiteral("TestprezziZOZA.xlsx"));
    ASSERT_EQ(m_messaggi.size(), 1);
    EXPECT_EQ(m_messaggi[0].testo, QStringLiteral("2 of 2 rows have a price; the result is in %1.").arg(uscita));
    EXPECT_EQ(ColonnaS(uscita, 2).size(), 3);
    EXPECT_EQ(profilo.GetProfileString(QStringLiteral("Path"), QStringLiteral("Installation")), installazione);
}

// "Test" with no workbook beside the installation names the file missing and
// where it was looked for, and writes nothing.
TEST_F(TestPrezzi, ThePageButtonNamesAMissingWorkbookAsMissing)
{
    CProfilo profilo(QStringLiteral("JOV"), m_cartella.path());
    const QString installazione = m_cartella.filePath(QStringLiteral("inst"));
    ASSERT_TRUE(QDir().mkpath(installazione));
    profilo.WriteProfileString(QStringLiteral("Path"), QStringLiteral("Installation"), installazione);
    CAmbientePrezzi ambiente;
    ambiente.profilo = &profilo;
    ambiente.connBatterie = &m_batterie;
    ambiente.connPrezzi = &m_prezzi;
    ambiente.connLingua = &m_lingua;
    CPrezziJov pagina(nullptr, ambiente);
    QTest::mouseClick(pagina.m_test, Qt::LeftButton);
    ASSERT_EQ(m_messaggi.size(), 1);
    EXPECT_EQ(m_messaggi[0].testo, QStringLiteral("There is no file Testprezzi.xlsx: it was looked for in the folder %1.")
                                       .arg(QDir::toNativeSeparators(m_cartella.path())));
    EXPECT_FALSE(QFile::exists(QDir(installazione).filePath(QStringLiteral("TestprezziZOZA.xlsx"))));
}
