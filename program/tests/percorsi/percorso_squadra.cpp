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
#include "risultato.h"

#include <QLabel>
#include <QProcess>
#include <QSet>
#include <QStatusBar>
#include <QTreeWidget>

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

} // namespace

// A rated coil saved by its print; the server stops: the next print says the
// server cannot be reached and that nothing was saved; the server is back:
// a colleague saves into the same project, and this program saves again
// without being restarted. The next morning every calculation is in the
// Progetti pane, and the colleague's program listed them all too.
TEST_F(Percorso, SquadraSulServerCheSiRiavvia)
{
    SALTA_SENZA_SERVER();
    ServerProva::ServerProprio server;
    ASSERT_TRUE(server.Avviato());
    ServerProva::UsaFilePassword(server.Cartella());
    ServerProva::Database db(QStringLiteral("zoza"), server.Cartella());
    ServerProva::ScriviDataLink(Lavoro() + QStringLiteral("/ARCHIVI/zoza.udl"), db.Nome(), {}, server.Cartella());

    Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("Stampa")); });
    Rispondi("CJovDlgStampa", StampaInPdf);
    QSet<int> salvati;
    QSet<int> elencoCollega, salvatiPrimaDelCollega;
    QString barraDiStato;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        if (const auto* archivio = u.Frame().statusBar()->findChild<QLabel*>(QStringLiteral("ArchivioInUso")))
            barraDiStato = archivio->text();
        AcquaRefrigerata(u);
        u.Tasto(Qt::Key_F3);
        const CPluvinaDoc& doc = *u.Frame().Documento();
        ASSERT_GT(doc.m_nIdCalcolo, 0) << "the print did not save the calculation";
        salvati.insert(doc.m_nIdCalcolo);
        const int progetto = doc.m_nIdProgetto;
        ASSERT_TRUE(m_messaggi.empty()) << m_messaggi.front().testo.toStdString();

        ASSERT_TRUE(server.Ferma());
        u.Tasto(Qt::Key_F3);
        ASSERT_FALSE(m_messaggi.empty()) << "a save on a stopped server said nothing";
        EXPECT_TRUE(m_messaggi.front().testo.contains(QStringLiteral("cannot be reached")))
            << m_messaggi.front().testo.toStdString();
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
    });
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
