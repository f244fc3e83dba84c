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

namespace {

infoBatt Batteria(double portata, double t, double ur, int ranghi)
{
    infoBatt b;
    b.portata = portata;
    b.tempIngresso = t;
    b.umiditaIngresso = ur;
    b.ranghi = ranghi;
    b.circuiti = 15;
    b.passoAlette = 2.1;
    b.altezza = 750;
    b.lunghezza = 1500;
    b.portataLiquido = 3160.0;
    return b;
}

ProgettoRecupero Progetto(const QString& cliente = QStringLiteral("Rossi S.p.A."))
{
    ProgettoRecupero p;
    p.data = QDateTime(QDate(2025, 3, 14), QTime(10, 30, 0));
    p.operatore = QStringLiteral("Mario");
    p.testi = {cliente, QStringLiteral("4 settimane"), QStringLiteral("gabbia"), QStringLiteral("franco partenza"),
               QStringLiteral("60 gg"), QStringLiteral("30 gg"), QStringLiteral("OF-25/118"), QStringLiteral("nota"),
               QStringLiteral("nota 2"), QStringLiteral("UTA 3 - piano 2"), QStringLiteral("ing. Bianchi")};
    p.dpMax = 40.0;
    p.idLiquido = 1;
    p.tipoGlicole = 2;
    p.glicole = 35.0;
    p.fuoritutto = true;
    p.verifica = {33.0, 45.0, 25.0, 55.0};
    p.mandata = {94, 101, 21, 1, 25, {Batteria(10000.57, -5.0, 80.0, 6)}};
    p.ripresa = {95, 102, 22, 6, 11, {Batteria(9500.0, 22.0, 40.0, 8)}};
    // Factors the packed column cannot hold: a gas factor below 1e-5 steps and a tube factor of 1.
    p.impostazioni = {2, 10, 7.5, 0.000015, 1.0, 0.98, 3};
    return p;
}

void AttesoUguale(const infoBatt& a, const infoBatt& b)
{
    EXPECT_DOUBLE_EQ(a.portata, b.portata);
    EXPECT_DOUBLE_EQ(a.tempIngresso, b.tempIngresso);
    EXPECT_DOUBLE_EQ(a.umiditaIngresso, b.umiditaIngresso);
    EXPECT_EQ(a.ranghi, b.ranghi);
    EXPECT_EQ(a.circuiti, b.circuiti);
    EXPECT_DOUBLE_EQ(a.passoAlette, b.passoAlette);
    EXPECT_EQ(a.altezza, b.altezza);
    EXPECT_EQ(a.lunghezza, b.lunghezza);
    EXPECT_DOUBLE_EQ(a.portataLiquido, b.portataLiquido);
}

void AttesoUguale(const LatoProgetto& a, const LatoProgetto& b)
{
    EXPECT_EQ(a.idGeometria, b.idGeometria);
    EXPECT_EQ(a.idTubo, b.idTubo);
    EXPECT_EQ(a.idAletta, b.idAletta);
    EXPECT_EQ(a.idCollettore, b.idCollettore);
    EXPECT_EQ(a.idTelaio, b.idTelaio);
    ASSERT_EQ(a.batterie.size(), b.batterie.size());
    for (std::size_t i = 0; i < a.batterie.size(); ++i) AttesoUguale(a.batterie[i], b.batterie[i]);
}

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
    EXPECT_EQ(letto.data, p.data);
    EXPECT_EQ(letto.operatore, p.operatore);
    EXPECT_EQ(letto.testi, p.testi);
    EXPECT_DOUBLE_EQ(letto.dpMax, p.dpMax);
    EXPECT_EQ(letto.idLiquido, p.idLiquido);
    EXPECT_EQ(letto.tipoGlicole, p.tipoGlicole);
    EXPECT_DOUBLE_EQ(letto.glicole, p.glicole);
    EXPECT_EQ(letto.fuoritutto, p.fuoritutto);
    EXPECT_EQ(letto.verifica, p.verifica);
    AttesoUguale(letto.mandata, p.mandata);
    AttesoUguale(letto.ripresa, p.ripresa);
    const ImpostazioniProgetto& i = letto.impostazioni;
    EXPECT_EQ(i.latoAttacchi, 2);
    EXPECT_EQ(i.sicurezzaSuperficie, 10);
    EXPECT_DOUBLE_EQ(i.sicurezzaPotenza, 7.5);
    EXPECT_DOUBLE_EQ(i.foulingGas, 0.000015);
    EXPECT_DOUBLE_EQ(i.foulingTubi, 1.0);
    EXPECT_DOUBLE_EQ(i.pressioneGas, 0.98);
    EXPECT_EQ(i.unitaPressioneGas, 3);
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
