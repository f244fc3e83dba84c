// A team's day on the shared server: the calculation database moved there by
// a Data Link file, a colleague's program saving into the same project, the
// server stopped and started again under the running program.
#include "CMainFrame.h"
#include "CPluvinaApp.h"
#include "CMonoView.h"
#include "CTubiEdit.h"
#include "CPluvinaDoc.h"
#include "CWorkspaceProjectBar.h"
#include "CasiBatteria.h"
#include "IdControllo.h"
#include "Percorso.h"
#include "ServerProva.h"
#include "TestiServer.h"
#include "risultato.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTreeWidget>
#include <algorithm>
#include <optional>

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

// The calculations the calculation database holds.
int CalcoliNelDatabase(const QString& server, const QString& database)
{
    ServerProva::Sessione sessione(server, database);
    QSqlQuery q(sessione.Db());
    return q.exec(QStringLiteral("SELECT count(*) FROM calcoli")) && q.next() ? q.value(0).toInt() : -1;
}

// The messages shown but the question whether to write over a PDF file of
// the same name (a calculation printed again prints to its own file name).
std::vector<MessaggioMostrato> Avvisi(const std::vector<MessaggioMostrato>& messaggi)
{
    std::vector<MessaggioMostrato> avvisi;
    std::copy_if(messaggi.begin(), messaggi.end(), std::back_inserter(avvisi),
                 [](const MessaggioMostrato& m) { return !m.testo.contains(QStringLiteral("esiste già")); });
    return avvisi;
}

// The messages shown, one a line, for a failing check.
QString Testi(const std::vector<MessaggioMostrato>& messaggi)
{
    QStringList testi;
    for (const auto& m : messaggi)
        testi << m.testo;
    return testi.join(QStringLiteral("\n---\n"));
}

// A colleague's program on the same calculation database (the same working
// folder's configuration and Data Link files) opens calculation `id`, gives
// it `tubi` tubes and saves it in place.
void IlCollegaCambiaITubi(const QString& lavoro, int id, int tubi)
{
    QProcess collega;
    collega.setWorkingDirectory(lavoro);
    collega.start(QStringLiteral(FIGLIO_SALVATAGGIO), {QStringLiteral("modifica"), QString::number(id),
                                                       QString::number(TB_MONOFASE), QString::number(tubi)});
    ASSERT_TRUE(collega.waitForFinished(-1));
    ASSERT_EQ(collega.exitCode(), 0) << collega.readAllStandardError().toStdString();
}

} // namespace

// Two users, one calculation: each program opens it with Ctrl+O, the
// colleague's saves go in first.
class DueUtenti : public Percorso {
protected:
    // The tubes of calculation `id` as the calculation database holds them now.
    std::function<int(int)> m_tubi;

    // The calculation rated and printed, then opened again with Ctrl+O. The
    // colleague saves it with 22 tubes; this user, at 31, prints it with
    // "Modifiche a calcolo corrente": the print says once who saved it and
    // when, and stores and prints nothing; the user reloads it and finds 22.
    // Changed to 31 again, it is saved in place without a question. The
    // colleague saves it again, at 25; this user, at 33, is asked again and
    // chooses `scelta` (a new calculation or a new revision): the print stores
    // the user's 33 tubes under a new number and prints it, the colleague's
    // calculation stays as the colleague saved it.
    void SalvanoLoStessoCalcolo(int scelta)
    {
        std::function<void(QDialog&)> stampa = StampaInPdf;
        Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("Stampa")); });
        Rispondi("CJovDlgStampa", [&](QDialog& d) { stampa(d); });
        Rispondi("CLoadData", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
        int id = -1;
        Avvia(DITTA_JOV, [&](CUtente& u) {
            AcquaRefrigerata(u);
            u.Tasto(Qt::Key_F3);
            id = u.Frame().Documento()->m_nIdCalcolo;
        });
        ASSERT_GT(id, 0) << "the print did not save the calculation";
        const auto modifiche = [](QDialog& d) {
            EXPECT_TRUE(CUtente::Premi(&d, QStringLiteral("Modifiche a calcolo corrente")));
            StampaInPdf(d);
        };
        Avvia(DITTA_JOV, [&](CUtente& u) {
            u.Tasto(Qt::Key_O, Qt::ControlModifier);
            auto* v = qobject_cast<CMonoView*>(u.Schermata());
            ASSERT_NE(v, nullptr);
            const CPluvinaDoc& doc = *u.Frame().Documento();
            ASSERT_EQ(doc.m_nIdCalcolo, id);
            ASSERT_NO_FATAL_FAILURE(IlCollegaCambiaITubi(Lavoro(), id, 22));
            ASSERT_EQ(m_tubi(id), 22);

            const qsizetype pdf = File(QStringLiteral("*.pdf")).size();
            CUtente::Scrivi(v->m_editTubi, QStringLiteral("31"));
            stampa = modifiche;
            m_messaggi.clear();
            m_rispostaScelte = IDSCELTA + 0;
            u.Tasto(Qt::Key_F3);
            CUtente::Attendi();
            ASSERT_EQ(m_messaggi.size(), 1u) << "one question, and no other message";
            const MessaggioMostrato domanda = m_messaggi.front();
            EXPECT_EQ(domanda.scelte.size(), 3);
            EXPECT_TRUE(domanda.testo.contains(QStringLiteral(" %1 ").arg(id))) << domanda.testo.toStdString();
            if (!g_strUserName.isEmpty()) {
                EXPECT_TRUE(domanda.testo.contains(g_strUserName)) << domanda.testo.toStdString();
            }
            EXPECT_EQ(m_tubi(id), 22) << "the colleague's save was written over";
            EXPECT_EQ(File(QStringLiteral("*.pdf")).size(), pdf) << "a sheet printed of what was not stored";
            EXPECT_EQ(v->m_editTubi->text(), QStringLiteral("22")) << "the stored calculation was not reloaded";
            EXPECT_EQ(doc.m_nIdCalcolo, id);
            Fotografa(u.Frame(), QStringLiteral("due-utenti-ricaricato"));

            m_messaggi.clear();
            CUtente::Scrivi(v->m_editTubi, QStringLiteral("31"));
            u.Tasto(Qt::Key_F3);
            EXPECT_TRUE(Avvisi(m_messaggi).empty()) << Testi(m_messaggi).toStdString();
            EXPECT_EQ(m_tubi(id), 31);
            EXPECT_EQ(doc.m_nIdCalcolo, id);

            ASSERT_NO_FATAL_FAILURE(IlCollegaCambiaITubi(Lavoro(), id, 25));
            CUtente::Scrivi(v->m_editTubi, QStringLiteral("33"));
            m_messaggi.clear();
            m_rispostaScelte = IDSCELTA + scelta;
            const qsizetype prima = File(QStringLiteral("*.pdf")).size();
            u.Tasto(Qt::Key_F3);
            const auto avvisi = Avvisi(m_messaggi);
            ASSERT_EQ(avvisi.size(), 1u) << Testi(m_messaggi).toStdString();
            EXPECT_EQ(avvisi.front().scelte.size(), 3);
            EXPECT_EQ(m_tubi(id), 25) << "the colleague's second save was written over";
            EXPECT_NE(doc.m_nIdCalcolo, id);
            EXPECT_EQ(m_tubi(doc.m_nIdCalcolo), 33);
            EXPECT_EQ(File(QStringLiteral("*.pdf")).size(), prima + 1) << "the calculation stored was not printed";
        });
    }
};

// Two programs on one calculation file: no save is lost, and the user who
// would have written over the other's chooses a new calculation.
TEST_F(DueUtenti, SulloStessoFileNessunSalvataggioPerso)
{
    m_tubi = [this](int id) {
        int tubi = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tubi"));
            db.setDatabaseName(Lavoro() + QStringLiteral("/ARCHIVI/zoza.db"));
            QSqlQuery q(db);
            if (db.open() && q.exec(QStringLiteral("SELECT TUBI FROM CALCOLI WHERE IDCALCOLI = %1").arg(id)) && q.next())
                tubi = q.value(0).toInt();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("tubi"));
        return tubi;
    };
    SalvanoLoStessoCalcolo(1);
}

// The same on the team's server; the user who would have written over the
// other's chooses a new revision.
TEST_F(DueUtenti, SulServerNessunSalvataggioPerso)
{
    SALTA_SENZA_SERVER();
    ServerProva::UsaFilePassword();
    ServerProva::Database db(QStringLiteral("zoza"));
    ServerProva::ScriviDataLink(Lavoro() + QStringLiteral("/ARCHIVI/zoza.udl"), db.Nome());
    m_tubi = [&db](int id) {
        ServerProva::Sessione sessione(ServerProva::Cartella(), db.Nome());
        QSqlQuery q(sessione.Db());
        return q.exec(QStringLiteral("SELECT tubi FROM calcoli WHERE idcalcoli = %1").arg(id)) && q.next() ? q.value(0).toInt()
                                                                                                          : -1;
    };
    SalvanoLoStessoCalcolo(2);
}

// A rated coil saved by its print, its drawing archive on the server too
// (moved there by the Data Link file beside its local copy). A print while another session holds the drawing dimensions' table, which
// is free again by the time the user reads the message: one message says
// that the database is busy and that nothing was changed, no print window
// opens, and nothing is stored or printed. The server stops while the next
// print's save is under way there: one message says that nothing was saved. The server is back:
// the first print saves, every table of the calculation (dimensions
// included) holding what the first save stored. Stopped again, a print says
// once that the server cannot be reached; back, a colleague saves into the
// same project, and this program saves again without being restarted. The
// next morning every calculation is in the Progetti pane, and the
// colleague's program listed them all too.
TEST_F(Percorso, SquadraSulServerCheSiRiavvia)
{
    SALTA_SENZA_SERVER();
    ServerProva::ServerProprio server;
    ASSERT_TRUE(server.Avviato());
    ServerProva::UsaFilePassword(server.Cartella());
    ServerProva::Database db(QStringLiteral("zoza"), server.Cartella());
    ServerProva::ScriviDataLink(Lavoro() + QStringLiteral("/ARCHIVI/zoza.udl"), db.Nome(), {}, server.Cartella());
    // The drawing databases follow ARCHIVI/disegni.udl, beside the file the
    // working folder's Data Link files name, as the server script writes it.
    ServerProva::Database disegni(QStringLiteral("disegni"), server.Cartella());
    ServerProva::ScriviDataLink(Lavoro() + QStringLiteral("/ARCHIVI/disegni.udl"), disegni.Nome(), {}, server.Cartella());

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
            // Another session holds the drawing dimensions' table while the
            // print saves; its work ends while the user reads the message.
            std::optional<ServerProva::ServerProprio::Blocco> blocco;
            blocco.emplace(server.Cartella(), disegni.Nome(), QStringLiteral("\"valori quote per disegno\""),
                           QStringLiteral("ACCESS EXCLUSIVE"));
            ASSERT_TRUE(blocco->Preso());
            CSostituisciMessaggi leggeDopo([&](const MessaggioMostrato& m) {
                m_messaggi.push_back(m);
                blocco.reset();
                return IDOK;
            });
            const qsizetype pdf = File(QStringLiteral("*.pdf")).size();
            const qsizetype finestre = m_dialoghi.count(QStringLiteral("CJovDlgStampa"));
            u.Tasto(Qt::Key_F3);
            CUtente::Attendi();
            // A busy save stores nothing and says so, once; nothing printed,
            // and no print window asks for what it would not print.
            ASSERT_EQ(m_messaggi.size(), 1u) << Testi(m_messaggi).toStdString();
            EXPECT_EQ(m_messaggi.front().testo, TestoServer(TS_OCCUPATO));
            EXPECT_EQ(m_dialoghi.count(QStringLiteral("CJovDlgStampa")), finestre)
                << "the print window opened after the message said nothing was changed";
            EXPECT_EQ(doc.m_nIdCalcolo, primo) << "a save went on after saying nothing was changed";
            EXPECT_EQ(CalcoliNelDatabase(server.Cartella(), db.Nome()), 1);
            EXPECT_EQ(File(QStringLiteral("*.pdf")).size(), pdf) << "a sheet printed of what was not stored";
        }
        m_messaggi.clear();
        {
            // The server stops while the print's save is under way there:
            // one message says so, and that nothing was saved.
            ServerProva::ServerProprio::Trattenuta trattenuta(server.Cartella(), db.Nome(), QStringLiteral("quote"));
            ASSERT_TRUE(trattenuta.Presa());
            QProcess arresto;
            server.FermaDuranteLaScrittura(arresto, db.Nome());
            u.Tasto(Qt::Key_F3);
            ASSERT_TRUE(ServerProva::ServerProprio::Fermato(arresto));
            ASSERT_EQ(m_messaggi.size(), 1u) << Testi(m_messaggi).toStdString();
            EXPECT_TRUE(m_messaggi.front().testo.startsWith(
                TestoServer(TS_NON_SALVATO_PERSO).section(QStringLiteral("%1"), 0, 0)))
                << m_messaggi.front().testo.toStdString();
            EXPECT_EQ(doc.m_nIdCalcolo, primo);
            ASSERT_TRUE(server.Riprendi());
            ASSERT_TRUE(trattenuta.Togli());
        }
        m_messaggi.clear();
        // The server is back: the first print saves, every row of it.
        u.Tasto(Qt::Key_F3);
        EXPECT_TRUE(m_messaggi.empty()) << Testi(m_messaggi).toStdString();
        EXPECT_NE(doc.m_nIdCalcolo, primo) << "the first save after the server came back failed";
        salvati.insert(doc.m_nIdCalcolo);
        auto righeDopo = RigheDelCalcolo(server.Cartella(), db.Nome(), doc.m_nIdCalcolo);
        righeDopo.remove(QStringLiteral("stampatemp.idcalcoli"));
        auto righeAttese = righePrimo;
        righeAttese.remove(QStringLiteral("stampatemp.idcalcoli"));
        EXPECT_EQ(righeDopo, righeAttese);
        m_messaggi.clear();

        // Stopped again: the rating and its print say once that the server
        // cannot be reached, and store and print nothing.
        ASSERT_TRUE(server.Ferma());
        const int ultimo = doc.m_nIdCalcolo;
        const qsizetype pdf = File(QStringLiteral("*.pdf")).size();
        const qsizetype finestre = m_dialoghi.count(QStringLiteral("CJovDlgStampa"));
        u.Tasto(Qt::Key_F3);
        ASSERT_EQ(m_messaggi.size(), 1u) << Testi(m_messaggi).toStdString();
        EXPECT_EQ(m_dialoghi.count(QStringLiteral("CJovDlgStampa")), finestre)
            << "the print window opened after the message said the server cannot be reached";
        EXPECT_TRUE(m_messaggi.front().testo.contains(
            TestoServer(TS_NON_RAGGIUNGIBILE).section(QStringLiteral("%1"), 1, 1).section(QLatin1Char('\n'), 0, 0)))
            << m_messaggi.front().testo.toStdString();
        EXPECT_FALSE(m_messaggi.front().testo.contains(QStringLiteral("Error:")));
        EXPECT_EQ(doc.m_nIdCalcolo, ultimo);
        EXPECT_EQ(File(QStringLiteral("*.pdf")).size(), pdf);
        m_messaggi.clear();

        ASSERT_TRUE(server.Riprendi());
        QProcess collega;
        collega.setWorkingDirectory(Lavoro());
        collega.start(QStringLiteral(FIGLIO_SALVATAGGIO),
                      {QStringLiteral("progetto"), QString::number(progetto), QString::number(TB_MONOFASE)});
        ASSERT_TRUE(collega.waitForFinished(-1));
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
    ASSERT_EQ(salvati.size(), 4);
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

// The server asks for a password and the user closes the box: the program
// works on the local copies for reading only, and the status bar says it is
// for want of a password, not that the server is out of reach. The coil
// screen's construction option and drawing lists are filled from the local
// drawing database. With the password, the same program works on the server,
// its drawing databases too.
TEST_F(Percorso, SenzaPasswordSiLeggonoLeCopieLocali)
{
    SALTA_SENZA_SERVER();
    ServerProva::UsaFilePassword();
    ServerProva::Database db(QStringLiteral("zoza"));
    ServerProva::Database disegni(QStringLiteral("disegni"));
    ServerProva::ScriviDataLink(Lavoro() + QStringLiteral("/ARCHIVI/zoza.udl"), db.Nome());
    ServerProva::ScriviDataLink(Lavoro() + QStringLiteral("/ARCHIVI/disegni.udl"), disegni.Nome());
    const auto liste = [](CUtente& u) {
        std::vector<int> voci;
        for (const int id : {1485, 1486}) {
            const auto* lista = TrovaControllo<QComboBox>(u.Schermata(), id);
            voci.push_back(lista && lista->isVisible() ? lista->count() : -1);
        }
        return voci;
    };

    ServerProva::UsaFilePassword();
    Avvia(DITTA_JOV, [&](CUtente& u) {
        EXPECT_EQ(theApp().m_pConnCalcoli->Sorgente(), QStringLiteral("PostgreSQL"));
        EXPECT_EQ(theApp().m_pConnDisegni->Sorgente(), QStringLiteral("PostgreSQL"));
        EXPECT_EQ(theApp().m_pConnDiscfg->Sorgente(), QStringLiteral("PostgreSQL"));
        for (const int voci : liste(u))
            EXPECT_GT(voci, 0);
    });

    qputenv("PGPASSFILE", QFile::encodeName(Lavoro() + QStringLiteral("/nessuno")));
    int chieste = 0;
    Rispondi("QInputDialog", [&chieste](QDialog& d) {
        ++chieste;
        CUtente::Clic(d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel));
    });
    m_messaggi.clear();
    Avvia(DITTA_JOV, [&](CUtente& u) {
        EXPECT_EQ(theApp().m_pConnCalcoli->Sorgente(), QStringLiteral("SQLite"));
        EXPECT_TRUE(theApp().m_pConnCalcoli->SolaLettura());
        const auto* archivio = u.Frame().statusBar()->findChild<QLabel*>(QStringLiteral("ArchivioInUso"));
        ASSERT_NE(archivio, nullptr);
        // The local file as the configuration names it, in the working folder.
        EXPECT_EQ(archivio->text(),
                  TestoServer(TS_BARRA_PASSWORD_NON_DATA).arg(QDir::toNativeSeparators(QStringLiteral("./ARCHIVI/zoza.db"))));
        for (const int voci : liste(u))
            EXPECT_GT(voci, 0);
        Fotografa(u.Frame(), QStringLiteral("squadra-senza-password"));
    });
    ServerProva::UsaFilePassword();
    // Asked once for the server, whichever of its databases asked first.
    EXPECT_EQ(chieste, 1);
    EXPECT_EQ(m_messaggi.size(), 1u) << Testi(m_messaggi).toStdString();
}
