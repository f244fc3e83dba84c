#include "AmbienteProva.h"
#include "CalcoloProva.h"
#include "DueProgrammi.h"
#include "CalcoliMemorizzati.h"
#include "StampeMemorizzate.h"
#include "ProvaDb.h"

#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Calculations of kind `tipo` that lack one of their rows, and rows that
// belong to no calculation: both must be none, whatever happened to a save.
int CalcoliIncompleti(int tipo, int componentiLiquidi)
{
    const QString tabella = TabellaCalcolo(tipo);
    return Conta(QStringLiteral(
                     "SELECT count(*) FROM %1 c WHERE "
                     "(SELECT count(*) FROM MISCELA m WHERE m.IDCALCOLO = c.IDCALCOLI AND m.TIPOCALCOLO = ?1 "
                     "AND m.NOMEFLUIDO IS NULL) <> 2 "
                     "OR (SELECT count(*) FROM MISCELA m WHERE m.IDCALCOLO = c.IDCALCOLI AND m.TIPOCALCOLO = ?1 "
                     "AND m.NOMEFLUIDO IS NOT NULL) <> ?2 "
                     "OR (SELECT count(*) FROM STANDARD s WHERE s.IDCALCOLO = c.IDCALCOLI AND s.TIPOCALCOLO = ?1) <> 1 "
                     "OR (SELECT count(*) FROM RACCORDI f WHERE f.IDCALCOLO = c.IDCALCOLI AND f.TIPOCALCOLO = ?1) <> 1 "
                     "OR (SELECT count(*) FROM QUOTE q WHERE q.IDCALCOLO = c.IDCALCOLI AND q.TIPOCALCOLO = ?1) <> 2 "
                     "OR (SELECT count(*) FROM RISULTATI r WHERE r.IDCALCOLI = c.IDCALCOLI AND r.TIPOTABELLA = ?1) <> 1 "
                     "OR (SELECT count(*) FROM [CALCOLI PER PROGETTO] l WHERE l.IDCALC = c.IDCALCOLI AND l.TIPO = ?1) <> 1")
                     .arg(tabella),
                 {tipo, componentiLiquidi});
}

int RigheOrfane()
{
    int orfane = 0;
    for (const int tipo : {TB_MONOFASE, TB_EVAPORATORE, TB_CONDENSATORE}) {
        const QString tabella = TabellaCalcolo(tipo);
        for (const char* figlia : {"MISCELA", "STANDARD", "QUOTE", "RACCORDI"})
            orfane += Conta(QStringLiteral("SELECT count(*) FROM %1 f WHERE f.TIPOCALCOLO = ?1 AND NOT EXISTS "
                                           "(SELECT 1 FROM %2 c WHERE c.IDCALCOLI = f.IDCALCOLO)")
                                .arg(QLatin1String(figlia), tabella),
                            {tipo});
        orfane += Conta(QStringLiteral("SELECT count(*) FROM RISULTATI r WHERE r.TIPOTABELLA = ?1 AND NOT EXISTS "
                                       "(SELECT 1 FROM %1 c WHERE c.IDCALCOLI = r.IDCALCOLI)")
                            .arg(tabella),
                        {tipo});
    }
    return orfane;
}

QString IntegritaDelFile(const QString& file)
{
    ADOConn conn;
    conn.Open(file);
    ADORecSet rs(&conn);
    rs.Open(adOpenStatic, QStringLiteral("PRAGMA integrity_check"), adLockReadOnly, adCmdText);
    return rs.GetFieldValue(0).toString();
}

class Processi : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ambiente.Avviato());
        ASSERT_TRUE(m_doc.OnNewDocument());
        m_doc.m_pDisegno = std::make_unique<CDisegnoFinto>(std::vector<valoreQuota>{{1, {}, 1500.0}, {2, {}, 600.0}});
    }

    std::unique_ptr<QProcess> Avvia(const QStringList& argomenti)
    {
        auto p = std::make_unique<QProcess>();
        p->setWorkingDirectory(m_ambiente.Lavoro());
        p->start(QStringLiteral(FIGLIO_SALVATAGGIO), argomenti);
        EXPECT_TRUE(p->waitForStarted(-1));
        return p;
    }

    // The values calculation `id` of kind `tipo` was saved with by a
    // program that saved variant `variante`, and what loading it gives.
    void VerificaCaricabile(int tipo, int id, int variante)
    {
        CPluvinaDoc atteso;
        auto colonneAttese = ColonnePerTipo(tipo);
        RiempiCalcolo(atteso, *colonneAttese, variante);
        const QVariantMap salvata = Istantanea(atteso, *colonneAttese);
        // Loaded by a program of the same configuration (its customer too),
        // whose form shows something else.
        CPluvinaDoc letto;
        auto colonne = ColonnePerTipo(tipo);
        RiempiCalcolo(letto, *colonne, variante + 1);
        ASSERT_TRUE(letto.CaricaCalcolo(*colonne, id));
        EXPECT_EQ(Differenze(salvata, Istantanea(letto, *colonne)), QStringList());
    }

    CAmbienteProva m_ambiente;
    CPluvinaDoc m_doc;
};

// A program killed inside its save's transaction, with rows of the save
// already in the journal: the database is whole, holds none of those rows,
// and the last good save loads as it was.
TEST_F(Processi, UccisoDuranteIlSalvataggio)
{
    CColonneMono colonne;
    RiempiCalcolo(m_doc, colonne, 0);
    const risultato r = RisultatoProva(TB_MONOFASE);
    ASSERT_TRUE(m_doc.SalvaCalcolo(colonne, &r));
    const int buono = m_doc.m_nIdCalcolo;

    // The journal's size before the child starts: measured after it, a busy
    // machine may let the child write first.
    const QString wal = m_ambiente.Archivio(QStringLiteral("zoza")) + QStringLiteral("-wal");
    const qint64 walPrima = QFileInfo(wal).size();
    auto figlio = Avvia({QStringLiteral("blocca"), QString::number(TB_MONOFASE)});
    QByteArray uscita;
    while (!uscita.contains("inizio") && figlio->waitForReadyRead(-1))
        uscita += figlio->readAllStandardOutput();
    ASSERT_TRUE(uscita.contains("inizio"));
    // The save writes its rows, then stays in the trigger for minutes: the
    // kill waits for the rows in the journal, however long a loaded machine
    // takes to schedule the save (the child's end would end the wait too).
    while (QFileInfo(wal).size() <= walPrima && figlio->state() != QProcess::NotRunning)
        figlio->waitForFinished(20);
    EXPECT_GT(QFileInfo(wal).size(), walPrima) << "the save's rows reached the journal before the kill";
    figlio->kill();
    ASSERT_TRUE(figlio->waitForFinished(-1));
    EXPECT_EQ(figlio->exitStatus(), QProcess::CrashExit);

    EXPECT_EQ(IntegritaDelFile(m_ambiente.Archivio(QStringLiteral("zoza"))), QStringLiteral("ok"));
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM CALCOLI")), 1);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM PROGETTI")), 1);
    EXPECT_EQ(CalcoliIncompleti(TB_MONOFASE, 2), 0);
    EXPECT_EQ(RigheOrfane(), 0);
    VerificaCaricabile(TB_MONOFASE, buono, 0);
    // The database takes the next save at once: no lock was left behind.
    m_doc.m_bNuovoCalcolo = true;
    EXPECT_TRUE(m_doc.SalvaCalcolo(colonne, &r));
}

// A program saving one calculation after another, killed at random
// moments: every calculation in the database is whole, and the last one it
// reported saved loads as it was saved.
TEST_F(Processi, UccisoInMomentiACaso)
{
    QRandomGenerator caso(20250314);
    for (int giro = 0; giro < 3; ++giro) {
        SCOPED_TRACE(giro);
        const int tipo = giro == 1 ? TB_EVAPORATORE : TB_MONOFASE;
        auto figlio = Avvia({QStringLiteral("salva"), QStringLiteral("500"), QString::number(tipo)});
        QList<QByteArray> salvati;
        QByteArray uscita;
        while (salvati.size() < 3 && figlio->waitForReadyRead(-1)) {
            uscita += figlio->readAllStandardOutput();
            salvati = uscita.split('\n');
            salvati.removeIf([](const QByteArray& r) { return !r.startsWith("salvato"); });
        }
        QThread::msleep(caso.bounded(40));
        figlio->kill();
        ASSERT_TRUE(figlio->waitForFinished(-1));
        uscita += figlio->readAllStandardOutput();
        salvati = uscita.split('\n');
        salvati.removeIf([](const QByteArray& r) { return !r.startsWith("salvato"); });
        ASSERT_GE(salvati.size(), 3);

        EXPECT_EQ(IntegritaDelFile(m_ambiente.Archivio(QStringLiteral("zoza"))), QStringLiteral("ok"));
        EXPECT_EQ(CalcoliIncompleti(TB_MONOFASE, 2), 0);
        EXPECT_EQ(CalcoliIncompleti(TB_EVAPORATORE, 0), 0);
        EXPECT_EQ(RigheOrfane(), 0);
        const QList<QByteArray> ultimo = salvati.last().split(' ');
        VerificaCaricabile(tipo, ultimo[1].toInt(), ultimo[2].toInt());
        // What it said it saved is there; at most one save more went through.
        const int righe = Conta(QStringLiteral("SELECT count(*) FROM %1 WHERE IDCALCOLI >= ?1").arg(TabellaCalcolo(tipo)),
                                {salvati.first().split(' ')[1].toInt()});
        EXPECT_GE(righe, salvati.size());
        EXPECT_LE(righe, salvati.size() + 1);
    }
}

// Four programs saving at once while this one loads: every save waits its
// turn and goes through, none is refused as busy.
TEST_F(Processi, QuattroProgrammiSalvanoInsieme)
{
    CColonneMono colonne;
    RiempiCalcolo(m_doc, colonne, 2);
    const risultato r = RisultatoProva(TB_MONOFASE, 2);
    ASSERT_TRUE(m_doc.SalvaCalcolo(colonne, &r));
    const int mio = m_doc.m_nIdCalcolo;

    constexpr int quanti = 12;
    const int tipi[] = {TB_MONOFASE, TB_CONDENSATORE, TB_EVAPORATORE, TB_MONOFASE};
    std::vector<std::unique_ptr<QProcess>> figli;
    for (const int tipo : tipi)
        figli.push_back(Avvia({QStringLiteral("salva"), QString::number(quanti), QString::number(tipo)}));
    int letture = 0;
    // Without an event loop, the processes' state is updated by the waits.
    const auto inCorso = [&]() {
        for (auto& p : figli)
            p->waitForFinished(0);
        return std::any_of(figli.begin(), figli.end(), [](const auto& p) { return p->state() != QProcess::NotRunning; });
    };
    while (inCorso()) {
        CPluvinaDoc lettore;
        CColonneMono lette;
        EXPECT_TRUE(lettore.CaricaCalcolo(lette, mio));
        ++letture;
        QThread::msleep(5);
    }
    for (auto& p : figli) {
        ASSERT_EQ(p->state(), QProcess::NotRunning);
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    EXPECT_GT(letture, 0);
    EXPECT_TRUE(m_ambiente.m_mostrati.empty());
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM CALCOLI")), 2 * quanti + 1);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM CALCOLICOND")), quanti);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM CALCOLIEVAP")), quanti);
    EXPECT_EQ(CalcoliIncompleti(TB_MONOFASE, 2), 0);
    EXPECT_EQ(CalcoliIncompleti(TB_CONDENSATORE, 0), 0);
    EXPECT_EQ(CalcoliIncompleti(TB_EVAPORATORE, 0), 0);
    EXPECT_EQ(RigheOrfane(), 0);
}

// A print that saved its calculation in place and then printed nothing
// puts back the rows as they were, but never over another program's save
// made in between.
TEST_F(Processi, UnaStampaAnnullataNonCancellaIlSalvataggioDiUnAltro)
{
    CColonneMono colonne;
    RiempiCalcolo(m_doc, colonne, 0);
    const risultato r = RisultatoProva(TB_MONOFASE);
    ASSERT_TRUE(m_doc.SalvaCalcolo(colonne, &r));
    const int id = m_doc.m_nIdCalcolo;
    m_doc.m_bNuovoCalcolo = false;
    ADOConn& conn = *theApp().m_pConnCalcoli;
    const auto copia = CCopiaCalcolo::Leggi(conn, {TB_MONOFASE, id});
    ASSERT_TRUE(copia);
    m_doc.m_geom.tubi = 31;
    ASSERT_TRUE(m_doc.SalvaCalcolo(colonne, &r));
    ASSERT_NO_FATAL_FAILURE(AltroProgrammaModifica(m_ambiente, id, TB_MONOFASE, 22));
    EXPECT_FALSE(copia->Ripristina(conn));
    EXPECT_EQ(Tubi(TB_MONOFASE, id), 22);

    // With no other save in between, the rows go back.
    ASSERT_TRUE(m_doc.CaricaCalcolo(colonne, id));
    const auto seconda = CCopiaCalcolo::Leggi(conn, {TB_MONOFASE, id});
    ASSERT_TRUE(seconda);
    m_doc.m_geom.tubi = 40;
    ASSERT_TRUE(m_doc.SalvaCalcolo(colonne, &r));
    ASSERT_EQ(Tubi(TB_MONOFASE, id), 40);
    EXPECT_TRUE(seconda->Ripristina(conn));
    EXPECT_EQ(Tubi(TB_MONOFASE, id), 22);
    EXPECT_TRUE(m_ambiente.m_mostrati.empty()) << m_ambiente.Mostrati();
}

// A reprint saved in place just as it is stored keeps the row's stamp, yet
// writes its results and the sheet kept with them: when it prints nothing,
// those go back too, so that "Stampa Tutti" prints the sheet it had.
TEST_F(Processi, UnaStampaAnnullataDiUnCalcoloInvariatoRimetteLaStampaConservata)
{
    CColonneMono colonne;
    RiempiCalcolo(m_doc, colonne, 0);
    const risultato r = RisultatoProva(TB_MONOFASE);
    ASSERT_TRUE(m_doc.SalvaCalcolo(colonne, &r));
    const int id = m_doc.m_nIdCalcolo;
    m_doc.m_bNuovoCalcolo = false;
    ADOConn& conn = *theApp().m_pConnCalcoli;
    ASSERT_TRUE(MemorizzaStampa(conn, TB_MONOFASE, id, {QStringLiteral("Italiano"), QStringLiteral("offerta.ogl"), "{}"}));
    const auto copia = CCopiaCalcolo::Leggi(conn, {TB_MONOFASE, id});
    ASSERT_TRUE(copia);
    const int timbro = Conta(QStringLiteral("SELECT TIMBRO FROM CALCOLI WHERE IDCALCOLI = ?1"), {id});
    ASSERT_TRUE(m_doc.SalvaCalcolo(colonne, &r));
    ASSERT_EQ(Conta(QStringLiteral("SELECT TIMBRO FROM CALCOLI WHERE IDCALCOLI = ?1"), {id}), timbro);
    ASSERT_TRUE(MemorizzaStampa(conn, TB_MONOFASE, id, {QStringLiteral("English"), QStringLiteral("scheda.ogl"), "{}"}));
    EXPECT_TRUE(copia->Ripristina(conn));
    const QString riga = QStringLiteral("FROM RISULTATI WHERE IDCALCOLI = ?1 AND TIPOTABELLA = ?2");
    EXPECT_EQ(Valore(QStringLiteral("SELECT REPORT ") + riga, {id, TB_MONOFASE}).toString(), QStringLiteral("offerta.ogl"));
    EXPECT_EQ(Valore(QStringLiteral("SELECT LANGUAGE ") + riga, {id, TB_MONOFASE}).toString(), QStringLiteral("Italiano"));
    EXPECT_EQ(Conta(QStringLiteral("SELECT TIMBRO FROM CALCOLI WHERE IDCALCOLI = ?1"), {id}), timbro);
    EXPECT_TRUE(m_ambiente.m_mostrati.empty()) << m_ambiente.Mostrati();
}

// Two programs on one file save one calculation in place: the second to
// save is asked, and stores what it chose, never over the first unasked.
class DueProgrammi : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    CAmbienteProva m_ambiente;
};

TEST_P(DueProgrammi, SulloStessoFileNessunSalvataggioPerso)
{
    ASSERT_TRUE(m_ambiente.Avviato());
    SalvataggioDopoQuelloDiUnAltro(m_ambiente, GetParam().first, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Scelte, DueProgrammi,
                         ::testing::Values(std::pair{TB_MONOFASE, ANNULLA}, std::pair{TB_MONOFASE, NUOVO_CALCOLO},
                                           std::pair{TB_MONOFASE, NUOVA_REVISIONE},
                                           std::pair{TB_CONDENSATORE, NUOVA_REVISIONE},
                                           std::pair{TB_EVAPORATORE, NUOVO_CALCOLO}),
                         [](const auto& info) {
                             return std::string(NomeTipo(info.param.first)) + NomeScelta(info.param.second);
                         });

} // namespace
