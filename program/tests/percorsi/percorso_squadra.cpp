// A team's day on the shared server: the calculation database moved there by
// a Data Link file, a colleague's program saving into the same project, the
// server stopped and started again under the running program.
#include "CMainFrame.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CWorkspaceProjectBar.h"
#include "CasiBatteria.h"
#include "IdControllo.h"
#include "Percorso.h"
#include "ServerProva.h"
#include "TestiServer.h"
#include "risultato.h"

#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTreeWidget>
#include <algorithm>

namespace {

// The calculations under every project of the Progetti pane, by id.
QSet<int> CalcoliNellAlbero(QTreeWidget& albero)
{
    QSet<int> ids;
    for (int p = 0; p < albero.topLevelItemCount(); ++p)
        for (int c = 0; c < albero.topLevelItem(p)->childCount(); ++c)
            ids.insert(albero.topLevelItem(p)->child(c)->text(0).section(QLatin1Char(' '), 0, 0).toInt());
    return ids;
}

// How many rows each table of the calculation database holds for
// calculation `id`, by every column that names a calculation.
QMap<QString, int> RigheDelCalcolo(const QString& server, const QString& database, int id)
{
    QMap<QString, int> righe;
    ServerProva::Sessione sessione(server, database);
    QSqlQuery colonne(sessione.Db());
    colonne.exec(QStringLiteral("SELECT c.table_name, c.column_name FROM information_schema.columns c "
                                "JOIN information_schema.tables t USING (table_schema, table_name) "
                                "WHERE c.table_schema = 'public' AND t.table_type = 'BASE TABLE' "
                                "AND c.column_name IN ('idcalcolo', 'idcalcoli') ORDER BY 1"));
    while (colonne.next()) {
        QSqlQuery conta(sessione.Db());
        conta.exec(QStringLiteral("SELECT count(*) FROM \"%1\" WHERE \"%2\"::text = '%3'")
                       .arg(colonne.value(0).toString(), colonne.value(1).toString())
                       .arg(id));
        righe[colonne.value(0).toString() + QLatin1Char('.') + colonne.value(1).toString()] =
            conta.next() ? conta.value(0).toInt() : -1;
    }
    return righe;
}

} // namespace

// A rated coil saved by its print, its drawing archive on the server too.
// A print while another session holds the drawing dimensions' table says
// once that the database is busy and that nothing was saved. The next
// print's save waits for a table another session holds when the
// server stops: one message says that nothing was saved; a print while the
// server is away says it cannot be reached and that nothing was saved; the
// server is back: a colleague saves into the same project, and this program
// saves again without being restarted, every table of the calculation
// (dimensions included) holding what the first save stored. The next
// morning every calculation is in the Progetti pane, and the colleague's
// program listed them all too.
TEST_F(Percorso, SquadraSulServerCheSiRiavvia)
{
    SALTA_SENZA_SERVER();
    ServerProva::ServerProprio server;
    ASSERT_TRUE(server.Avviato());
    ServerProva::UsaFilePassword(server.Cartella());
    ServerProva::Database db(QStringLiteral("zoza"), server.Cartella());
    ServerProva::ScriviDataLink(Lavoro() + QStringLiteral("/ARCHIVI/zoza.udl"), db.Nome(), {}, server.Cartella());
    ServerProva::Database disegni(QStringLiteral("disegni"), server.Cartella());
    for (const char* udl : {"/disegnijov.udl", "/discfgjov.udl"})
        ServerProva::ScriviDataLink(Lavoro() + QLatin1String(udl), disegni.Nome(), {}, server.Cartella());

    Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("Stampa")); });
    // Each print stores a calculation of its own in the project.
    Rispondi("CJovDlgStampa", [](QDialog& d) {
        if (QAbstractButton* nuovo = CUtente::Pulsante(&d, QStringLiteral("Nuovo calcolo in progetto corrente"));
            nuovo && nuovo->isEnabled())
            CUtente::Clic(nuovo);
        StampaInPdf(d);
    });
    QSet<int> salvati;
    QSet<int> elencoCollega, salvatiPrimaDelCollega;
    QString barraDiStato;
    QMap<QString, int> righePrimo, righeUltimo;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        if (const auto* archivio = u.Frame().statusBar()->findChild<QLabel*>(QStringLiteral("ArchivioInUso")))
            barraDiStato = archivio->text();
        AcquaRefrigerata(u);
        u.Tasto(Qt::Key_F3);
        const CPluvinaDoc& doc = *u.Frame().Documento();
        ASSERT_GT(doc.m_nIdCalcolo, 0) << "the print did not save the calculation";
        salvati.insert(doc.m_nIdCalcolo);
        const int progetto = doc.m_nIdProgetto;
        const int primo = doc.m_nIdCalcolo;
        ASSERT_TRUE(m_messaggi.empty()) << m_messaggi.front().testo.toStdString();
        righePrimo = RigheDelCalcolo(server.Cartella(), db.Nome(), primo);
        ASSERT_GT(righePrimo.value(QStringLiteral("quote.idcalcolo")), 0) << "the first save stored no dimensions";

        {
            // Another session holds the drawing dimensions' table.
            ServerProva::ServerProprio::Blocco blocco(server.Cartella(), disegni.Nome(),
                                                      QStringLiteral("\"valori quote per disegno\""),
                                                      QStringLiteral("ACCESS EXCLUSIVE"));
            ASSERT_TRUE(blocco.Preso());
            u.Tasto(Qt::Key_F3);
        }
        EXPECT_EQ(doc.m_nIdCalcolo, primo) << "a save stored dimensions it could not read";
        ASSERT_FALSE(m_messaggi.empty()) << "a save without its dimensions said nothing";
        EXPECT_EQ(m_messaggi.front().testo, TestoServer(TS_OCCUPATO));
        QStringList testi;
        for (const auto& m : m_messaggi)
            testi << m.testo;
        EXPECT_TRUE(testi.contains(TestoServer(TS_QUOTE_NON_LETTE))) << testi.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(testi.removeDuplicates(), 0) << "a message repeated";
        m_messaggi.clear();
        {
            // Another session holds the dimensions' table; the server stops
            // while the save waits for it.
            ServerProva::ServerProprio::Blocco blocco(server.Cartella(), db.Nome(), QStringLiteral("quote"));
            ASSERT_TRUE(blocco.Preso());
            QProcess arresto;
            server.FermaAllAttesa(arresto, db.Nome());
            u.Tasto(Qt::Key_F3);
            ASSERT_TRUE(arresto.waitForFinished(60000));
        }
        ASSERT_FALSE(m_messaggi.empty()) << "a save cut off by the server said nothing";
        EXPECT_TRUE(m_messaggi.front().testo.startsWith(TestoServer(TS_NON_SALVATO_PERSO).section(QStringLiteral("%1"), 0, 0)))
            << m_messaggi.front().testo.toStdString();
        for (const auto& m : m_messaggi)
            EXPECT_FALSE(m.testo.contains(QStringLiteral("Error:")) || m.testo.contains(QStringLiteral("Could not")))
                << m.testo.toStdString();
        m_messaggi.clear();

        u.Tasto(Qt::Key_F3);
        ASSERT_FALSE(m_messaggi.empty()) << "a save on a stopped server said nothing";
        EXPECT_TRUE(std::any_of(m_messaggi.begin(), m_messaggi.end(), [](const MessaggioMostrato& m) {
            return m.testo.startsWith(TestoServer(TS_NON_SALVATO_IRRAGGIUNGIBILE).section(QStringLiteral("%1"), 0, 0));
        })) << m_messaggi.front().testo.toStdString();
        for (const auto& m : m_messaggi)
            EXPECT_FALSE(m.testo.contains(QStringLiteral("Error:"))) << m.testo.toStdString();
        m_messaggi.clear();

        ASSERT_TRUE(server.Riprendi());
        QProcess collega;
        collega.setWorkingDirectory(Lavoro());
        collega.start(QStringLiteral(FIGLIO_SALVATAGGIO),
                      {QStringLiteral("progetto"), QString::number(progetto), QString::number(TB_MONOFASE)});
        ASSERT_TRUE(collega.waitForFinished(60000));
        EXPECT_EQ(collega.exitCode(), 0) << collega.readAllStandardError().toStdString();
        for (const QByteArray& riga : collega.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> parti = riga.split(' ');
            if (parti.value(0) == "salvato")
                salvati.insert(parti.value(1).toInt());
            if (parti.value(0) == "progetto")
                for (const QByteArray& id : parti.mid(1))
                    elencoCollega << id.toInt();
        }
        salvatiPrimaDelCollega = salvati;

        u.Tasto(Qt::Key_F3);
        EXPECT_TRUE(m_messaggi.empty()) << m_messaggi.front().testo.toStdString();
        EXPECT_EQ(doc.m_nIdProgetto, progetto);
        salvati.insert(doc.m_nIdCalcolo);
        righeUltimo = RigheDelCalcolo(server.Cartella(), db.Nome(), doc.m_nIdCalcolo);
        Fotografa(u.Frame(), QStringLiteral("squadra-dopo-il-riavvio"));
    });
    // The print queue keeps what was printed, not what was saved.
    righePrimo.remove(QStringLiteral("stampatemp.idcalcoli"));
    righeUltimo.remove(QStringLiteral("stampatemp.idcalcoli"));
    EXPECT_EQ(righeUltimo, righePrimo);
    ASSERT_EQ(salvati.size(), 3);
    EXPECT_TRUE(barraDiStato.contains(db.Nome())) << "the status bar does not name the shared database: "
                                                  << barraDiStato.toStdString();

    Avvia(DITTA_JOV, [&](CUtente& u) {
        QTreeWidget* albero = u.Frame().PannelloProgetto()->Albero();
        ASSERT_TRUE(albero->isVisible());
        albero->expandAll();
        EXPECT_EQ(CalcoliNellAlbero(*albero), salvati);
        Fotografa(u.Frame(), QStringLiteral("squadra-progetti"));
    });
    EXPECT_EQ(elencoCollega, salvatiPrimaDelCollega);
}
