// The heat-recovery project database on a copy of its template: round trip,
// saves that rewrite the project they loaded, the user's list, and saves that
// fail leaving the file as it was.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "ADOConn.h"
#include "ADORecSet.h"
#include "CArchivioRecuperi.h"
#include "CElenchiCalcoli.h"
#include "CPluvinaApp.h"
#include "Interazione.h"
#include "ProgettoProva.h"

namespace {

using namespace ProgettoProva;

class ArchivioRecuperi : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_cartella.isValid());
        m_file = m_cartella.filePath(QStringLiteral("hrecprj.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(PLUVINA_TEMPLATE_DIR "/hrecprj.db"), m_file));
        QFile(m_file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(m_conn.Open(CArchivioRecuperi::Percorso(m_cartella.path())));
    }

    int Conta(const QString& tabella)
    {
        ADORecSet rs(&m_conn);
        EXPECT_TRUE(rs.Open(adOpenForwardOnly, QStringLiteral("SELECT count(*) FROM %1").arg(tabella), adLockReadOnly, adCmdText));
        return rs.GetFieldValue(0).toInt();
    }

    QByteArray Contenuto()
    {
        m_conn.Close();
        QFile f(m_file);
        f.open(QIODevice::ReadOnly);
        const QByteArray dati = f.readAll();
        m_conn.Open(CArchivioRecuperi::Percorso(m_cartella.path()));
        return dati;
    }

    QTemporaryDir m_cartella;
    QString m_file;
    ADOConn m_conn;
    CArchivioRecuperi m_archivio{m_conn};
    std::vector<MessaggioMostrato> m_messaggi;
    CSostituisciMessaggi m_sostituisci{[this](const MessaggioMostrato& m) {
        m_messaggi.push_back(m);
        return IDOK;
    }};
};

TEST_F(ArchivioRecuperi, UnProgettoSalvatoSiRileggeUgualeConIFoulingApparte)
{
    const ProgettoRecupero p = Progetto();
    const int id = m_archivio.Salva(p, 0);
    ASSERT_GT(id, 0);
    ProgettoRecupero letto;
    ASSERT_EQ(m_archivio.Carica(id, letto), CArchivioRecuperi::CARICATO);
    EXPECT_EQ(letto.idProgetto, id);
    AttesoUguale(letto, p);
}

TEST_F(ArchivioRecuperi, SalvareDiNuovoRiscriveIlProgettoCaricatoSenzaDuplicati)
{
    const int id = m_archivio.Salva(Progetto(), 0);
    ASSERT_GT(id, 0);
    ProgettoRecupero modificato = Progetto(QStringLiteral("Verdi S.r.l."));
    modificato.mandata.batterie.push_back(Batteria(5000.0, -5.0, 80.0, 4));
    modificato.ripresa.batterie.front().ranghi = 10;
    EXPECT_EQ(m_archivio.Salva(modificato, id), id);
    EXPECT_EQ(Conta(QStringLiteral("PROGETTI")), 1);
    EXPECT_EQ(Conta(QStringLiteral("[BATTERIE DI MANDATA]")), 2);
    EXPECT_EQ(Conta(QStringLiteral("[BATTERIE DI RIPRESA]")), 1);
    ProgettoRecupero letto;
    ASSERT_EQ(m_archivio.Carica(id, letto), CArchivioRecuperi::CARICATO);
    EXPECT_EQ(letto.testi.cliente, QStringLiteral("Verdi S.r.l."));
    AttesoUguale(letto.mandata, modificato.mandata);
    EXPECT_EQ(letto.ripresa.batterie.front().ranghi, 10);

    // A new system (id 0) and a project deleted meanwhile both give new projects.
    const int nuovo = m_archivio.Salva(Progetto(), 0);
    EXPECT_GT(nuovo, id);
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("DELETE FROM PROGETTI WHERE IDPROGETTO = ?1"), {nuovo}));
    EXPECT_GT(m_archivio.Salva(Progetto(), nuovo), nuovo);
    EXPECT_TRUE(m_messaggi.empty());
}

TEST_F(ArchivioRecuperi, UnSalvataggioFallitoLasciaIlFileComEra)
{
    const int id = m_archivio.Salva(Progetto(), 0);
    ASSERT_GT(id, 0);
    // The return coils can no longer be written: the save fails after the
    // project row and the supply coils were already written.
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("CREATE TRIGGER RIFIUTA BEFORE INSERT ON [BATTERIE DI RIPRESA] "
                                              "BEGIN SELECT RAISE(ABORT, 'disk full'); END")));
    const QByteArray prima = Contenuto();
    EXPECT_EQ(m_archivio.Salva(Progetto(QStringLiteral("Verdi S.r.l.")), id), 0);
    EXPECT_EQ(m_archivio.Salva(Progetto(), 0), 0);
    EXPECT_FALSE(m_messaggi.empty()) << "the database layer says why";
    EXPECT_EQ(Contenuto(), prima);
    ProgettoRecupero letto;
    ASSERT_EQ(m_archivio.Carica(id, letto), CArchivioRecuperi::CARICATO);
    EXPECT_EQ(letto.testi.cliente, QStringLiteral("Rossi S.p.A."));
    EXPECT_EQ(letto.ripresa.batterie.size(), 1u);
}

TEST_F(ArchivioRecuperi, LElencoMostraSoloIProgettiDellUtentePiuRecentiPrima)
{
    const auto salva = [&](const QString& utente, QDateTime data) {
        ProgettoRecupero p = Progetto(utente + data.toString());
        p.operatore = utente;
        p.data = data;
        return m_archivio.Salva(p, 0);
    };
    const QDateTime lunedi(QDate(2025, 3, 10), QTime(9, 0)), martedi(QDate(2025, 3, 11), QTime(9, 0));
    const QString utente = QStringLiteral("D'Amico"); // a quote in the name: a bound value, never SQL text
    const int a = salva(utente, lunedi);
    const int b = salva(utente, martedi);
    salva(QStringLiteral("Mario"), martedi.addDays(1));
    const int c = salva(utente, martedi);
    const QString prima = g_strUserName;
    const auto elenco = [&](const QString& chi) {
        g_strUserName = chi;
        ADORecSet rs(&m_conn);
        EXPECT_TRUE(CElenchiCalcoli::ApriProgettiRecupero(rs));
        std::vector<int> ids;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            EXPECT_EQ(rs.GetFieldCount(), 4);
            ids.push_back(rs.GetFieldValue(QStringLiteral("IDPROGETTO")).toInt());
        }
        return ids;
    };
    EXPECT_EQ(elenco(utente), (std::vector<int>{c, b, a}));
    EXPECT_TRUE(elenco(QStringLiteral("x' OR '1'='1")).empty());
    g_strUserName = prima;
}

TEST_F(ArchivioRecuperi, ProgettiCheNonSiPossonoAprire)
{
    ProgettoRecupero letto;
    letto.dpMax = 12.0;
    EXPECT_EQ(m_archivio.Carica(999, letto), CArchivioRecuperi::SENZA_PROGETTO);
    ProgettoRecupero senza = Progetto();
    senza.mandata.batterie.clear();
    const int id = m_archivio.Salva(senza, 0);
    ASSERT_GT(id, 0);
    EXPECT_EQ(m_archivio.Carica(id, letto), CArchivioRecuperi::SENZA_MANDATA);
    EXPECT_EQ(letto.dpMax, 12.0) << "nothing taken from a project that cannot be opened";
}

TEST_F(ArchivioRecuperi, RigheDiPrimaSenzaColonneNuoveSiLeggonoComeAllora)
{
    const int id = m_archivio.Salva(Progetto(), 0);
    ASSERT_TRUE(m_conn.Execute(QStringLiteral("UPDATE [BATTERIE DI MANDATA] SET FOULINGGAS = NULL, FOULINGTUBI = NULL, "
                                              "FOULFACT = ?1, PRESSIONE = 0, PRESSCUR = 4 WHERE IDPROGETTO = ?2"),
                               {0.5 * 100000 + 0.0002, id}));
    ProgettoRecupero letto;
    ASSERT_EQ(m_archivio.Carica(id, letto), CArchivioRecuperi::CARICATO);
    EXPECT_DOUBLE_EQ(letto.impostazioni.foulingGas, 0.5);
    EXPECT_DOUBLE_EQ(letto.impostazioni.foulingTubi, 0.0002);
    EXPECT_DOUBLE_EQ(letto.impostazioni.pressioneGas, 1.013);
    EXPECT_EQ(letto.impostazioni.unitaPressioneGas, 1);
}

TEST(FoulingImpaccato, ValoriTipiciTornanoUguali)
{
    const struct { double gas, tubi; } casi[] = {{0.5, 0.0002}, {0.0002, 0.000176}, {0.0, 0.0}, {0.00035, 0.99}};
    for (const auto& c : casi) {
        double gas = -1.0, tubi = -1.0;
        CArchivioRecuperi::SpacchettaFouling(CArchivioRecuperi::ImpaccaFouling(c.gas, c.tubi), gas, tubi);
        EXPECT_NEAR(gas, c.gas, 1e-12) << c.gas;
        EXPECT_NEAR(tubi, c.tubi, 1e-9) << c.tubi;
    }
}

} // namespace
