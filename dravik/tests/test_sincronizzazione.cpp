// Bringing a calculation or heat-recovery database in line with its
// template: structure, saved queries, repairs, all in one transaction.
#include "Archivio.h"
#include "CSincronizzazione.h"
#include "Figlio.h"
#include "Zoza.h"

#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using EsitoSincronizzazione = CSincronizzazione::Esito;

// Every row of every table, by table, each row as column -> value.
using Dati = QMap<QString, QList<QMap<QString, QString>>>;

Dati Leggi(const QString& file)
{
    Connessione c(file);
    Dati contenuto;
    for (const QString& t : c.Tabelle()) {
        const QStringList colonne = c.Colonne(t);
        for (const auto& r : c.Righe(QStringLiteral("SELECT * FROM [%1] ORDER BY rowid").arg(t))) {
            QMap<QString, QString> riga;
            for (qsizetype i = 0; i < colonne.size(); ++i)
                riga.insert(colonne[i], r[i]);
            contenuto[t] << riga;
        }
    }
    return contenuto;
}

class SincronizzazioneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_zoza = m_archivio.Copia(QStringLiteral("nimbzap"), QStringLiteral("zoza.db"));
        m_batterie = m_archivio.Copia(QStringLiteral("batterie"), QStringLiteral("batterie.db"));
        InvecchiaZoza(m_zoza);
    }
    CSincronizzazione Calcoli() const
    {
        CSincronizzazione s(m_zoza, Modello(QStringLiteral("nimbzap")));
        s.RiparaDati(m_batterie);
        return s;
    }

    Archivio m_archivio;
    QString m_zoza;
    QString m_batterie;
};

} // namespace

TEST_F(SincronizzazioneTest, AnOldDatabaseTakesTheTemplatesStructureAndKeepsEveryRow)
{
    const Dati prima = Leggi(m_zoza);
    CSincronizzazione s = Calcoli();
    ASSERT_EQ(s.Esegui(), EsitoSincronizzazione::Aggiornato) << s.Messaggio().toStdString();

    AllineatoAlModello(m_zoza, Modello(QStringLiteral("nimbzap")));
    const Dati dopo = Leggi(m_zoza);
    // Every row of every table, every value it had, apart from the repaired
    // edition and year; new columns empty.
    EXPECT_TRUE(Connessione(m_zoza).Tabelle().contains(QStringLiteral("STANDARD")));
    for (const auto& [tabella, righe] : prima.asKeyValueRange()) {
        if (tabella == QLatin1String("QUERY_SALVATE")) {
            // Texts updated and queries added: checked above and below.
            for (const auto& q : righe)
                EXPECT_TRUE(QuerySalvate(m_zoza).contains(q.value(QStringLiteral("NOME"))));
            continue;
        }
        ASSERT_EQ(dopo[tabella].size(), righe.size()) << tabella.toStdString();
        for (qsizetype i = 0; i < righe.size(); ++i) {
            for (const auto& [colonna, valore] : righe[i].asKeyValueRange()) {
                if (tabella.startsWith(QLatin1String("CALCOLI")) && (colonna == "Ditta" || colonna == "ANNO"))
                    continue;
                EXPECT_EQ(dopo[tabella][i].value(colonna), valore) << tabella.toStdString() << "." << colonna.toStdString();
            }
        }
    }
    EXPECT_EQ(dopo[QStringLiteral("CALCOLI")][0].value(QStringLiteral("PLAV")), QStringLiteral("NULL"));

    Connessione c(m_zoza);
    for (const auto& r : CALCOLI_VECCHI) {
        const auto riga = c.Righe(QStringLiteral("SELECT Ditta, ANNO FROM %1 WHERE GEOMETRIA = ?").arg(QLatin1String(r.tabella)),
                                  {r.geometria});
        ASSERT_EQ(riga.size(), 1);
        EXPECT_EQ(riga[0][0], r.dittaAttesa < 0 ? QStringLiteral("NULL") : QString::number(r.dittaAttesa))
            << r.tabella << " geometry " << r.geometria;
        EXPECT_EQ(riga[0][1], QString::number(r.annoAtteso)) << r.tabella << " geometry " << r.geometria;
    }
    // The user's own: kept.
    EXPECT_EQ(QuerySalvate(m_zoza).value(QStringLiteral("MIE OFFERTE")),
              QStringLiteral("SELECT * FROM OFFERTE_TESTA WHERE CLIENTE = ?1"));
    EXPECT_TRUE(Oggetti(m_zoza).contains(QStringLiteral("view MIA VISTA")));
    EXPECT_TRUE(Oggetti(m_zoza).contains(QStringLiteral("index MIA_TABELLA_A")));
    EXPECT_EQ(c.Valore(QStringLiteral("SELECT count(*) FROM MIA_TABELLA")), QStringLiteral("2"));
    // An index of a template table that the template does not have: removed.
    EXPECT_FALSE(Oggetti(m_zoza).contains(QStringLiteral("index CALCOLI_NOTE")));

    const auto& r = s.Resoconto();
    EXPECT_TRUE(r.problemi.empty());
    EXPECT_TRUE(r.conservati.contains(QStringLiteral("Saved query MIE OFFERTE")));
    EXPECT_TRUE(r.conservati.contains(QStringLiteral("Saved query MIA VISTA")));
    for (const char* attesa : {"Table STANDARD added", "Column CALCOLI.PMAX added", "Column CALCOLI.PLAV added",
                               "Column PROGETTI.RIFERIMENTO added", "Column CALCOLI.TIMBRO added",
                               "Column CALCOLI.ORASALVATAGGIO added", "Column CALCOLICOND.TIMBRO added",
                               "Column RISULTATI.LANGUAGE added", "Column RISULTATI.REPORT added",
                               "Column RISULTATI.DATICALCOLO added",
                               "Index CALCOLI_OPERATORE of table CALCOLI added",
                               "Index REVISIONI_CATENA of table REVISIONI rebuilt as in the template",
                               "Trigger OFFERTERIGHEMONO_ANNO_UPD added",
                               "Saved query CALCOLI PER IDCALCOLO updated to the template's text",
                               "Saved query CALCOLIEVAP PER IDCALCOLO added"})
        EXPECT_TRUE(r.modifiche.contains(QString::fromLatin1(attesa))) << attesa;
    EXPECT_TRUE(r.avvisi.contains(
        QStringLiteral("CALCOLI, rows left without an edition (the coil database does not list their geometry): 1")));
    EXPECT_TRUE(r.avvisi.contains(QStringLiteral("CALCOLI, rows left without a year (their date cannot be read): 1")));
}

TEST_F(SincronizzazioneTest, ASecondRunChangesNothing)
{
    CSincronizzazione prima = Calcoli();
    ASSERT_EQ(prima.Esegui(), EsitoSincronizzazione::Aggiornato) << prima.Messaggio().toStdString();
    const QByteArray dopoLaPrima = Contenuto(m_zoza);

    CSincronizzazione seconda = Calcoli();
    EXPECT_EQ(seconda.Esegui(), EsitoSincronizzazione::GiaAllineato);
    EXPECT_TRUE(seconda.Resoconto().modifiche.isEmpty()) << seconda.Resoconto().Testo().toStdString();
    EXPECT_EQ(Contenuto(m_zoza), dopoLaPrima);
}

// The print queue of a file made before the queue declared its row number
// (SQLite numbers its rows all the same, and the program reads that number
// by the same name) is in line: no problem reported, the table left as it is.
TEST_F(SincronizzazioneTest, AQueueMadeBeforeItsRowNumberWasDeclaredIsInLine)
{
    {
        Connessione c(m_zoza);
        const QString sql = c.Valore(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'STAMPATEMP'"));
        QString senza = sql;
        senza.remove(QRegularExpression(QStringLiteral(",\\s*ROWID INTEGER PRIMARY KEY")));
        ASSERT_NE(senza, sql);
        c.Esegui(QStringList{QStringLiteral("DROP TABLE STAMPATEMP"), senza,
                             QStringLiteral("CREATE INDEX STAMPATEMP_CODA ON STAMPATEMP (OPERATORE, TIPOST)"),
                             QStringLiteral("INSERT INTO STAMPATEMP (OPERATORE, SIGLA) VALUES ('rossi', 'prima')")});
    }
    const QString prima = Connessione(m_zoza).Valore(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'STAMPATEMP'"));
    CSincronizzazione s = Calcoli();
    ASSERT_EQ(s.Esegui(), EsitoSincronizzazione::Aggiornato) << s.Messaggio().toStdString();
    EXPECT_TRUE(s.Resoconto().problemi.empty()) << s.Resoconto().Testo().toStdString();
    for (const QString& modifica : s.Resoconto().modifiche)
        EXPECT_FALSE(modifica.contains(QStringLiteral("STAMPATEMP"))) << modifica.toStdString();
    Connessione c(m_zoza);
    EXPECT_EQ(c.Valore(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'STAMPATEMP'")), prima);
    EXPECT_EQ(c.Valore(QStringLiteral("SELECT rowid FROM STAMPATEMP WHERE SIGLA = 'prima'")), QStringLiteral("1"));
}

TEST_F(SincronizzazioneTest, AFailureHalfWayLeavesTheFileByteForByte)
{
    {
        Connessione c(m_zoza);
        // Enough rows that the changes overflow SQLite's page cache and reach
        // the file before the failure.
        c.Esegui(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000) "
                                "INSERT INTO CALCOLI (OPERATORE, DATA, GEOMETRIA, NOTE) "
                                "SELECT 'MASSA', '2015-06-01 08:00:00', 1, printf('%.300c', 'x') FROM n"));
        c.Esegui(QStringLiteral("CREATE TRIGGER GUASTO BEFORE UPDATE OF ANNO ON CALCOLI "
                                "WHEN NEW.IDCALCOLI = (SELECT max(IDCALCOLI) FROM CALCOLI) "
                                "BEGIN SELECT RAISE(ABORT, 'injected failure'); END"));
    }
    const QByteArray prima = Contenuto(m_zoza);
    ASSERT_GT(prima.size(), 8 * 1024 * 1024);

    CSincronizzazione s = Calcoli();
    EXPECT_EQ(s.Esegui(), EsitoSincronizzazione::Fallito);
    EXPECT_TRUE(s.Messaggio().contains(m_zoza)) << s.Messaggio().toStdString();
    EXPECT_TRUE(s.Messaggio().contains(QStringLiteral("injected failure"))) << s.Messaggio().toStdString();
    EXPECT_TRUE(Contenuto(m_zoza) == prima);
    EXPECT_FALSE(QFile::exists(m_zoza + QStringLiteral("-journal")));
}

TEST_F(SincronizzazioneTest, CancelLeavesTheFileByteForByte)
{
    const QByteArray prima = Contenuto(m_zoza);
    CSincronizzazione s = Calcoli();
    QStringList testi;
    s.ImpostaAvanzamento([&](const QString& testo, int percento) {
        testi << testo;
        return percento < 50;
    });
    EXPECT_EQ(s.Esegui(), EsitoSincronizzazione::Annullato);
    EXPECT_TRUE(Contenuto(m_zoza) == prima);
    EXPECT_TRUE(testi.contains(QStringLiteral("Updating condensing calculation...")));
    EXPECT_TRUE(testi.contains(QStringLiteral("Updating evaporators calculation...")));
}

TEST_F(SincronizzazioneTest, AUniqueIndexTheDataViolatesIsReportedWithItsRowsAndTheRestWaitsForTheUser)
{
    // A template whose CALCOLI has a unique index that the user's rows break.
    Archivio altro;
    const QString modello = altro.Copia(QStringLiteral("nimbzap"), QStringLiteral("nimbzap.db"));
    Connessione(modello).Esegui(QStringLiteral("CREATE UNIQUE INDEX CALCOLI_POSIZIONE ON CALCOLI (OFFERTA, POSIZIONE)"));
    {
        Connessione c(m_zoza);
        c.Esegui(QStringLiteral("CREATE INDEX CALCOLI_POSIZIONE ON CALCOLI (OFFERTA)"));
        c.Esegui(QStringLiteral("INSERT INTO CALCOLI (OPERATORE, OFFERTA, POSIZIONE) VALUES "
                                "('ANNA', '24-001', '1'), ('ANNA', '24-001', '2'), ('BRUNO', '24-001', '1')"));
    }
    const QByteArray prima = Contenuto(m_zoza);
    const QString indicePrima = Oggetti(m_zoza).value(QStringLiteral("index CALCOLI_POSIZIONE"));

    for (const bool accetta : {false, true}) {
        std::vector<CProblema> mostrati;
        CSincronizzazione s(m_zoza, modello);
        s.ImpostaConferma([&](const CResocontoSincronizzazione& resoconto) {
            mostrati = resoconto.problemi;
            EXPECT_TRUE(resoconto.modifiche.contains(QStringLiteral("Table STANDARD added")));
            return accetta;
        });
        const EsitoSincronizzazione esito = s.Esegui();
        ASSERT_EQ(mostrati.size(), 1u);
        EXPECT_TRUE(mostrati[0].descrizione.startsWith(QStringLiteral("Index CALCOLI_POSIZIONE of table CALCOLI could not be built")))
            << mostrati[0].descrizione.toStdString();
        EXPECT_EQ(mostrati[0].righe, (QStringList{QStringLiteral("row 7: OFFERTA = '24-001', POSIZIONE = '1'"),
                                                  QStringLiteral("row 9: OFFERTA = '24-001', POSIZIONE = '1'")}));
        if (!accetta) {
            EXPECT_EQ(esito, EsitoSincronizzazione::NonConfermato);
            EXPECT_TRUE(Contenuto(m_zoza) == prima);
        } else {
            EXPECT_EQ(esito, EsitoSincronizzazione::Aggiornato);
            Connessione c(m_zoza);
            EXPECT_EQ(c.Colonne(QStringLiteral("CALCOLI")), Connessione(modello).Colonne(QStringLiteral("CALCOLI")));
            EXPECT_EQ(c.Valore(QStringLiteral("SELECT count(*) FROM CALCOLI WHERE OFFERTA = '24-001'")), QStringLiteral("3"));
            // The user's own index of that name stays as it was.
            EXPECT_EQ(Oggetti(m_zoza).value(QStringLiteral("index CALCOLI_POSIZIONE")), indicePrima);
            EXPECT_TRUE(s.Resoconto().modifiche.contains(QStringLiteral("Table STANDARD added")));
        }
    }
}

// A saved-query table that lost its name column or its key: each is named
// in the report, the rest of the check goes on, and the user decides.
TEST_F(SincronizzazioneTest, ASavedQueryTableWithoutItsNameOrItsKeyIsReported)
{
    struct Caso {
        const char* tabella;
        const char* problema;
    } casi[] = {
        {"CREATE TABLE QUERY_SALVATE (TESTO TEXT)", "The saved queries cannot be checked: table QUERY_SALVATE has no column NOME"},
        {"CREATE TABLE QUERY_SALVATE (NOME TEXT, TESTO TEXT)",
         "Table QUERY_SALVATE: primary key none, the template's NOME; the key of an existing table cannot be changed"},
    };
    for (const auto& caso : casi) {
        Archivio a;
        const QString zoza = a.Copia(QStringLiteral("nimbzap"), QStringLiteral("zoza.db"));
        InvecchiaZoza(zoza);
        Connessione(zoza).Esegui(
            {QStringLiteral("DROP TABLE QUERY_SALVATE"), QString::fromLatin1(caso.tabella)});
        const QByteArray prima = Contenuto(zoza);
        for (const bool accetta : {false, true}) {
            CSincronizzazione s(zoza, Modello(QStringLiteral("nimbzap")));
            QStringList problemi;
            s.ImpostaConferma([&](const CResocontoSincronizzazione& r) {
                for (const auto& p : r.problemi)
                    problemi << p.descrizione;
                return accetta;
            });
            const EsitoSincronizzazione esito = s.Esegui();
            EXPECT_TRUE(problemi.contains(QString::fromLatin1(caso.problema))) << problemi.join(QLatin1Char('\n')).toStdString();
            if (!accetta) {
                EXPECT_EQ(esito, EsitoSincronizzazione::NonConfermato);
                EXPECT_TRUE(Contenuto(zoza) == prima);
            } else {
                EXPECT_EQ(esito, EsitoSincronizzazione::Aggiornato) << s.Messaggio().toStdString();
                EXPECT_TRUE(Connessione(zoza).Tabelle().contains(QStringLiteral("STANDARD")));
            }
        }
    }
}

TEST(Sincronizzazione, TheHeatRecoveryDatabaseTakesItsTemplatesStructure)
{
    Archivio a;
    const QString file = a.Copia(QStringLiteral("hreczap"), QStringLiteral("HRecPrj.db"));
    {
        Connessione c(file);
        c.Esegui(QStringList{QStringLiteral("DROP INDEX PROGETTI_OPERATORE"),
                             QStringLiteral("ALTER TABLE [BATTERIE DI RIPRESA] DROP COLUMN PRESSCUR"),
                             QStringLiteral("INSERT INTO PROGETTI (DATA, CLIENTE) VALUES ('2023-01-01', 'Verdi')")});
    }
    CSincronizzazione s(file, Modello(QStringLiteral("hreczap")));
    ASSERT_EQ(s.Esegui(), EsitoSincronizzazione::Aggiornato) << s.Messaggio().toStdString();
    AllineatoAlModello(file, Modello(QStringLiteral("hreczap")));
    EXPECT_EQ(Connessione(file).Valore(QStringLiteral("SELECT CLIENTE FROM PROGETTI")), QStringLiteral("Verdi"));
}

TEST(Sincronizzazione, BadFilesAreRefusedWithAMessageNamingThemAndNothingChanges)
{
    Archivio a;
    const QString zoza = a.Copia(QStringLiteral("nimbzap"), QStringLiteral("zoza.db"));
    const QString finto = a.File(QStringLiteral("finto.db"));
    {
        QFile f(finto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    const QString manca = a.File(QStringLiteral("nimbzap.db"));
    struct Caso {
        QString utente;
        QString modello;
        QString messaggio;
    };
    const Caso casi[] = {
        {zoza, manca, QStringLiteral("Data file not found. Operation aborted\n") + manca},
        {zoza, finto, QStringLiteral("The file %1 is not a database.").arg(finto)},
        {finto, Modello(QStringLiteral("nimbzap")), QStringLiteral("The file %1 is not a database.").arg(finto)},
        {a.File(QStringLiteral("assente.db")), Modello(QStringLiteral("nimbzap")),
         QStringLiteral("The file %1 does not exist.").arg(a.File(QStringLiteral("assente.db")))},
    };
    for (const Caso& c : casi) {
        const QByteArray zozaPrima = Contenuto(zoza), fintoPrima = Contenuto(finto);
        CSincronizzazione s(c.utente, c.modello);
        EXPECT_EQ(s.Esegui(), EsitoSincronizzazione::Rifiutato);
        EXPECT_EQ(s.Messaggio(), c.messaggio);
        EXPECT_TRUE(Contenuto(zoza) == zozaPrima);
        EXPECT_TRUE(Contenuto(finto) == fintoPrima);
    }
    EXPECT_FALSE(QFile::exists(a.File(QStringLiteral("assente.db"))));
}

TEST(Sincronizzazione, ADatabaseAnotherProgramHasOpenIsRefused)
{
    // WAL: the program's own way of opening; a plain journal idle, or
    // inside a read.
    const QStringList modi[] = {{"wal", "inattivo"}, {"delete", "inattivo"}, {"delete", "lettura"}};
    for (const QStringList& modo : modi) {
        Archivio a;
        const QString zoza = a.Copia(QStringLiteral("nimbzap"), QStringLiteral("zoza.db"));
        Connessione(zoza).Esegui(QStringLiteral("ALTER TABLE CALCOLI DROP COLUMN PLAV"));
        {
            Figlio altro({QStringLiteral("tieni"), zoza, modo[0], modo[1]});
            ASSERT_EQ(altro.Riga(), QStringLiteral("pronto")) << modo.join(' ').toStdString();
            const QByteArray prima = Contenuto(zoza);
            CSincronizzazione s(zoza, Modello(QStringLiteral("nimbzap")));
            EXPECT_EQ(s.Esegui(), EsitoSincronizzazione::Rifiutato) << modo.join(' ').toStdString();
            EXPECT_TRUE(s.Messaggio().startsWith(QStringLiteral("The file %1 is open in another program").arg(zoza)))
                << s.Messaggio().toStdString();
            EXPECT_TRUE(Contenuto(zoza) == prima);
            altro.Chiudi();
        }
        CSincronizzazione dopo(zoza, Modello(QStringLiteral("nimbzap")));
        EXPECT_EQ(dopo.Esegui(), EsitoSincronizzazione::Aggiornato) << modo.join(' ').toStdString() << dopo.Messaggio().toStdString();
    }
}

TEST(Sincronizzazione, AReadOnlyFolderIsRefusedWithAMessageNamingTheFile)
{
    Archivio a;
    const QString zoza = a.Copia(QStringLiteral("nimbzap"), QStringLiteral("zoza.db"));
    const QString modello = a.Copia(QStringLiteral("nimbzap"), QStringLiteral("nimbzap.db"));
    Connessione(zoza).Esegui(QStringLiteral("ALTER TABLE CALCOLI DROP COLUMN PLAV"));
    const QByteArray prima = Contenuto(zoza);
    ::chmod(QFile::encodeName(a.Radice()).constData(), 0755);
    ::chmod(QFile::encodeName(zoza).constData(), 0666);
    ::chmod(QFile::encodeName(modello).constData(), 0644);
    ::chmod(QFile::encodeName(a.Cartella()).constData(), 0555);

    // Run as an unprivileged user: root writes into any folder.
    Figlio figlio({QStringLiteral("sincronizza"), zoza, modello});
    const QStringList righe = figlio.TutteLeRighe();
    ::chmod(QFile::encodeName(a.Cartella()).constData(), 0755);

    ASSERT_EQ(righe.size(), 2) << righe.join('\n').toStdString();
    EXPECT_EQ(righe[0], QStringLiteral("esito %1").arg(static_cast<int>(EsitoSincronizzazione::Rifiutato)));
    EXPECT_EQ(righe[1], QStringLiteral("The file %1 cannot be changed: the file or its folder is read-only.").arg(zoza));
    EXPECT_TRUE(Contenuto(zoza) == prima);
}
