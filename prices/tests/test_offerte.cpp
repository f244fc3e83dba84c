// The regression test of stored offers against the regression-test database.
#include "ADORecSet.h"
#include "AmbientePrezzi.h"
#include "CDAOCombo.h"
#include "CDlgAutoTestCommon.h"
#include "CGenGridWnd.h"
#include "CListino.h"
#include "CParametriGriglia.h"
#include "CProfilo.h"
#include "Fotografia.h"
#include "CTestOfferte.h"

#include <QDir>
#include <QPlainTextEdit>

namespace {

class TestOfferte : public AmbientePrezzi {
protected:
    void SetUp() override
    {
        AmbientePrezzi::SetUp();
        const QString file = File("testdb");
        ASSERT_TRUE(QFile::copy(QStringLiteral(PLUVINA_TEMPLATE_DIR "/testdb.db"), file));
        QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(m_db.Open(file));
        // An archive without the runs the installation ships.
        for (const char* tabella : {"[TEST MAIN]", "[TEST ROWS]", "[TEST ROWS COILS]"})
            ASSERT_TRUE(m_db.Execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabella))));
        // Three coil rows of two test offers of the JOV customer.
        CListino offerte;
        for (const char* riferimento : {"1/1", "1/2", "2/1"}) {
            sceltaBatteria s = Predefinita(riferimento[2] == '2' ? sceltaBatteria::COND : sceltaBatteria::AC);
            s.riferimento = QString::fromLatin1(riferimento);
            s.ranghi += riferimento[0] - '0';
            offerte.Scrivi(0, s, m_prezzatore.Prezza(s, Parametri(), g_datiCalcolo));
        }
        m_file = m_test.FileOfferte(DITTA_JOV, m_cartella.path());
        ASSERT_EQ(m_file, m_cartella.filePath(QStringLiteral("TEST/JOV/offerte.prc")));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(m_file).path()));
        QString errore;
        ASSERT_TRUE(offerte.Salva(m_file, errore)) << errore.toStdString();
    }

    CTestOfferte::esito Esegui()
    {
        return m_test.Esegui(DITTA_JOV, m_file, Parametri(), g_datiCalcolo, QStringLiteral("o'brien"), QStringLiteral("1.0"));
    }

    int Valore(const QString& sql)
    {
        ADORecSet rs(&m_db);
        EXPECT_TRUE(rs.OpenSql(adOpenStatic, sql, {}, adLockReadOnly)) << sql.toStdString();
        return rs.IsEOF() ? -999 : rs.GetFieldValue(0).toInt();
    }

    ADOConn m_db;
    CTestOfferte m_test{m_db, m_prezzatore};
    QString m_file;
};

} // namespace

TEST_F(TestOfferte, TheFirstRunBecomesTheValidTestWithoutBeingPositive)
{
    EXPECT_EQ(m_test.IdTestValido(DITTA_JOV), -1);
    const CTestOfferte::esito primo = Esegui();
    ASSERT_GT(primo.idTest, 0) << primo.messaggio.toStdString();
    EXPECT_FALSE(primo.positivo);
    EXPECT_EQ(primo.messaggio, QStringLiteral("No valid test: this test of 3 rows becomes the valid test for the checks."));
    EXPECT_EQ(m_test.IdTestValido(DITTA_JOV), primo.idTest);
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM [TEST ROWS] WHERE IDTEST = %1").arg(primo.idTest)), 3);
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM [TEST ROWS COILS] WHERE IDTEST = %1").arg(primo.idTest)), 3);
}

TEST_F(TestOfferte, PositiveOnUnchangedOffersNegativeNamingTheValueAfterAPriceChange)
{
    const int valido = Esegui().idTest;
    const CTestOfferte::esito uguale = Esegui();
    EXPECT_TRUE(uguale.positivo) << uguale.messaggio.toStdString();
    EXPECT_EQ(uguale.confrontate, 3);
    EXPECT_EQ(uguale.idValido, valido);
    EXPECT_EQ(uguale.messaggio, QStringLiteral("No differences were found. Test result: POSITIVE"));
    EXPECT_EQ(Valore(QStringLiteral("SELECT RESULT FROM [TEST MAIN] WHERE IDTEST = %1").arg(uguale.idTest)), 1);

    // Labour costs 10 % more: every row's price moves, nothing else.
    ASSERT_TRUE(m_prezzi.Execute(QStringLiteral("UPDATE PREZZIJOV SET PREZZO1 = PREZZO1 * 1.1 WHERE IDARTICOLO = 1202")));
    m_regole.SvuotaCache();
    const CTestOfferte::esito cambiato = Esegui();
    EXPECT_FALSE(cambiato.positivo);
    ASSERT_EQ(cambiato.differenze.size(), 3u) << cambiato.messaggio.toStdString();
    for (const auto& d : cambiato.differenze) {
        EXPECT_EQ(d.campo, QStringLiteral("PREZZO"));
        EXPECT_GT(d.attuale.toDouble(), d.valido.toDouble());
    }
    const auto& d = cambiato.differenze[0];
    EXPECT_TRUE(cambiato.messaggio.startsWith(QStringLiteral("Differences were found. Test result: NEGATIVE\nOffer 1, row 1: PREZZO was %1, now %2")
                                                   .arg(d.valido, d.attuale)))
        << cambiato.messaggio.toStdString();
    EXPECT_EQ(Valore(QStringLiteral("SELECT RESULT FROM [TEST MAIN] WHERE IDTEST = %1").arg(cambiato.idTest)), 0);
    // The valid test stays the first one.
    EXPECT_EQ(m_test.IdTestValido(DITTA_JOV), valido);
}

TEST_F(TestOfferte, EachValueIsComparedWithItsOwnCounterpart)
{
    const int valido = Esegui().idTest;
    const int run = Esegui().idTest;
    ASSERT_TRUE(m_db.Execute(QStringLiteral("UPDATE [TEST ROWS] SET PESO = PESO + 5 WHERE IDTEST = %1 AND IDOFFER = 2").arg(run)));
    ASSERT_TRUE(m_db.Execute(QStringLiteral("UPDATE [TEST ROWS COILS] SET SIGLA = 'X' WHERE IDTEST = %1 AND IDRIGAOFFER = 2").arg(run)));
    ASSERT_TRUE(m_db.Execute(QStringLiteral("DELETE FROM [TEST ROWS] WHERE IDTEST = %1 AND IDOFFER = 1 AND IDRIGAOFFER = 1").arg(run)));
    const CTestOfferte::esito e = m_test.Confronta(valido, run);
    EXPECT_FALSE(e.positivo);
    EXPECT_EQ(e.confrontate, 2);
    ASSERT_EQ(e.differenze.size(), 3u) << e.messaggio.toStdString();
    EXPECT_TRUE(e.differenze[0].campo.isEmpty()); // 1/1 missing from the run
    EXPECT_EQ(e.differenze[1].campo, QStringLiteral("SIGLA"));
    EXPECT_EQ(e.differenze[1].attuale, QStringLiteral("X"));
    EXPECT_EQ(e.differenze[2].campo, QStringLiteral("PESO"));
    EXPECT_EQ(e.differenze[2].offerta, 2);
    EXPECT_NEAR(e.differenze[2].attuale.toDouble() - e.differenze[2].valido.toDouble(), 5.0, 1e-9);
    EXPECT_TRUE(e.messaggio.contains(QStringLiteral("Offer 1, row 1: in the valid test but not in this one")));

    // Nothing in common: never positive.
    ASSERT_TRUE(m_db.Execute(QStringLiteral("DELETE FROM [TEST ROWS] WHERE IDTEST = %1").arg(run)));
    const CTestOfferte::esito vuoto = m_test.Confronta(valido, run);
    EXPECT_FALSE(vuoto.positivo);
    EXPECT_EQ(vuoto.confrontate, 0);
    EXPECT_TRUE(vuoto.messaggio.startsWith(QStringLiteral("No row was compared: the test result is not positive.")));
}

TEST_F(TestOfferte, OffersThatCannotBeReadStoreNothing)
{
    const int prima = Valore(QStringLiteral("SELECT COUNT(*) FROM [TEST MAIN]"));
    const CTestOfferte::esito manca =
        m_test.Esegui(DITTA_JOV, m_cartella.filePath(QStringLiteral("manca.prc")), Parametri(), g_datiCalcolo, {}, {});
    EXPECT_EQ(manca.idTest, -1);
    EXPECT_TRUE(manca.messaggio.startsWith(QStringLiteral("The test offers "))) << manca.messaggio.toStdString();

    CListino senzaRiferimento;
    senzaRiferimento.Scrivi(0, Predefinita(), m_prezzatore.Prezza(Predefinita(), Parametri(), g_datiCalcolo));
    QString errore;
    ASSERT_TRUE(senzaRiferimento.Salva(m_file, errore));
    const CTestOfferte::esito e = Esegui();
    EXPECT_EQ(e.idTest, -1);
    EXPECT_TRUE(e.messaggio.endsWith(QStringLiteral("Line 1 of the test price list has the reference \"\" instead of \"offer/row\".")))
        << e.messaggio.toStdString();
    EXPECT_EQ(Valore(QStringLiteral("SELECT COUNT(*) FROM [TEST MAIN]")), prima);
}

TEST_F(TestOfferte, TheDialogRunsComparesAndListsTheRuns)
{
    CProfilo profilo(QStringLiteral("JOV"), m_cartella.path());
    profilo.WriteProfileInt(QStringLiteral("JOV"), QStringLiteral("Molt"), 189);
    CAmbientePrezzi ambiente;
    ambiente.profilo = &profilo;
    ambiente.connBatterie = &m_batterie;
    ambiente.connPrezzi = &m_prezzi;
    ambiente.connLingua = &m_lingua;
    const QString corrente = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_cartella.path()));
    {
        CDlgAutoTestCommon dialogo(ambiente, File("testdb"));
        EXPECT_EQ(dialogo.m_clienti->RetrieveDesc(), QStringLiteral("Offerte di prova JOV"));
        ASSERT_TRUE(dialogo.OnEseguiTest());
        ASSERT_TRUE(dialogo.OnEseguiTest());
        EXPECT_EQ(dialogo.m_stato->toPlainText(), QStringLiteral("No differences were found. Test result: POSITIVE"));
        const CParametriGriglia& prove = *dialogo.m_prove->Parametri();
        ASSERT_EQ(prove.NumeroRighe(), 2);
        EXPECT_EQ(prove.Numero(1, 2), 1.0); // the last run, positive
        EXPECT_EQ(prove.Numero(2, 2), 0.0); // the first, which became the valid test
        dialogo.resize(760, 520);
        dialogo.show();
        Fotografa(dialogo, QStringLiteral("test-offerte"));

        // Comparing the chosen run again after a price change in its stored rows.
        ASSERT_TRUE(m_db.Execute(QStringLiteral("UPDATE [TEST ROWS] SET PREZZO = PREZZO + 1 WHERE IDTEST = %1 AND IDOFFER = 2")
                                     .arg(prove.Numero(1, 5))));
        dialogo.m_prove->SetCellaCorrente(1, 1);
        ASSERT_TRUE(dialogo.OnConfrontaTest());
        EXPECT_TRUE(dialogo.m_stato->toPlainText().startsWith(QStringLiteral("Differences were found. Test result: NEGATIVE\nOffer 2, row 1: PREZZO was ")))
            << dialogo.m_stato->toPlainText().toStdString();
    }
    QDir::setCurrent(corrente);
}

namespace {

// A working folder as an installation lays it out: the regression-test
// archive and the reference offers as the build made them, a configuration
// without a price multiplier.
class OfferteInstallate : public AmbientePrezzi {
protected:
    void SetUp() override
    {
        AmbientePrezzi::SetUp();
        const QDir modelli(QStringLiteral(PLUVINA_TEMPLATE_DIR));
        ASSERT_TRUE(QFile::copy(modelli.filePath(QStringLiteral("testdb.db")), File("testdb")));
        QFile(File("testdb")).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(QFile::copy(modelli.filePath(QStringLiteral("przinfo3.db")), File("przinfo3")));
        QFile(File("przinfo3")).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(m_prezzi3.Open(File("przinfo3")));
        for (const char* edizione : {"LUMO", "JOV", "FENDRIX"}) {
            const QString offerte = QStringLiteral("TEST/%1/offerte.prc").arg(QLatin1String(edizione));
            ASSERT_TRUE(QDir(m_cartella.path()).mkpath(QFileInfo(offerte).path()));
            ASSERT_TRUE(QFile::copy(modelli.filePath(offerte), m_cartella.filePath(offerte))) << offerte.toStdString();
        }
        m_corrente = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_cartella.path()));
    }

    void TearDown() override
    {
        QDir::setCurrent(m_corrente);
        AmbientePrezzi::TearDown();
    }

    // "Esegui test" in the edition's dialog; its status text.
    QString Esegui(int ditta)
    {
        g_nDitta = ditta;
        CProfilo profilo(QStringLiteral("JOV"), m_cartella.path());
        CAmbientePrezzi ambiente;
        ambiente.profilo = &profilo;
        ambiente.connBatterie = &m_batterie;
        ambiente.connPrezzi = ditta == DITTA_JOV ? &m_prezzi : &m_prezzi3;
        ambiente.connLingua = &m_lingua;
        CDlgAutoTestCommon dialogo(ambiente, File("testdb"));
        dialogo.OnEseguiTest();
        return dialogo.m_stato->toPlainText();
    }

    ADOConn m_prezzi3;
    QString m_corrente;
};

} // namespace

// Out of the box, with no multiplier set, each edition's test prices its
// reference offers and finds them as the installation's valid test has them.
TEST_F(OfferteInstallate, EachEditionsTestIsPositiveOnAFreshInstallation)
{
    for (const int ditta : {DITTA_LUMO, DITTA_JOV, DITTA_FENDRIX})
        EXPECT_EQ(Esegui(ditta), QStringLiteral("No differences were found. Test result: POSITIVE")) << ditta;
    EXPECT_TRUE(m_messaggi.isEmpty()) << m_messaggi.front().testo.toStdString();
}

// The reference offers missing and damaged are told apart; neither stores a run.
TEST_F(OfferteInstallate, MissingAndDamagedOffersAreToldApart)
{
    const QString offerte = m_cartella.filePath(QStringLiteral("TEST/JOV/offerte.prc"));
    ASSERT_TRUE(QFile::remove(offerte));
    const QString manca = Esegui(DITTA_JOV);
    EXPECT_TRUE(manca.contains(QStringLiteral("There is no file offerte.prc: it was looked for in the folder %1")
                                   .arg(QDir::toNativeSeparators(QFileInfo(offerte).path()))))
        << manca.toStdString();
    EXPECT_FALSE(manca.contains(QStringLiteral("damaged")));

    QFile rotto(offerte);
    ASSERT_TRUE(rotto.open(QIODevice::WriteOnly));
    rotto.write("PLUVINA-LISTINO\t1\nCOLONNE\t80\nRIGHE\t4\n");
    rotto.close();
    const QString danneggiato = Esegui(DITTA_JOV);
    EXPECT_TRUE(danneggiato.contains(QStringLiteral("offerte.prc is damaged"))) << danneggiato.toStdString();
    EXPECT_FALSE(danneggiato.contains(QStringLiteral("There is no file")));

    ADOConn test;
    ASSERT_TRUE(test.Open(File("testdb")));
    ADORecSet rs(&test);
    ASSERT_TRUE(rs.OpenSql(adOpenStatic, QStringLiteral("SELECT COUNT(*) FROM [TEST MAIN] WHERE CLIENTE = ?"), {DITTA_JOV},
                           adLockReadOnly));
    EXPECT_EQ(rs.GetFieldValue(0).toInt(), 1); // the shipped valid test alone
}
