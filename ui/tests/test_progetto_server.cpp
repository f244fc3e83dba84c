#include "ADORecSet.h"
#include "AmbienteUi.h"
#include "CalcoliMemorizzati.h"
#include "CWorkspaceProjectBar.h"
#include "CalcoloProva.h"
#include "Schermate.h"
#include "ServerProva.h"
#include "TestiServer.h"

#include <QLabel>
#include <QProcess>
#include <QSet>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace {

// The started program with the frame's project pane, its calculation
// database the local file or, with the parameter set, on the test server.
class ProgettoSuArchivio : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        if (GetParam()) {
            SALTA_SENZA_SERVER();
        }
        m_ambiente = std::make_unique<CAmbienteUi>();
        ASSERT_TRUE(m_ambiente->Avviato());
        if (GetParam()) {
            ServerProva::UsaFilePassword();
            m_db.emplace(QStringLiteral("zoza"));
            ServerProva::ScriviDataLink(m_ambiente->Archivi() + QStringLiteral("/zoza.udl"), m_db->Nome());
            ASSERT_TRUE(m_ambiente->App().m_connCalcoli.Open(m_ambiente->Archivi() + QStringLiteral("/zoza.mdb")));
            ASSERT_EQ(m_ambiente->App().m_connCalcoli.Sorgente(), QStringLiteral("PostgreSQL"));
        }
        m_ambiente->RegistraViste();
    }
    void TearDown() override
    {
        if (m_ambiente && m_db)
            m_ambiente->App().m_connCalcoli.Close();
    }

    CMainFrame& F() { return m_ambiente->Frame(); }
    CMyTreeCtrl& Albero() { return *F().PannelloProgetto()->Albero(); }
    std::string Mostrati() const
    {
        QStringList testi;
        for (const auto& m : m_ambiente->m_mostrati)
            testi << m.testo;
        return testi.join(QStringLiteral("\n")).toStdString();
    }

    std::unique_ptr<CAmbienteUi> m_ambiente;
    std::optional<ServerProva::Database> m_db;
};

// A single-phase coil opens a project; a condenser and an evaporator are
// saved into it under other customer texts, then two revisions of the
// evaporator, each with its reason. The project keeps its name; the tree
// lists each calculation once, the revisions under the evaporator, and
// marks the one open.
TEST_P(ProgettoSuArchivio, OgniTipoERevisioneNelProgettoCheTieneIlSuoNome)
{
    CPluvinaDoc& doc = *F().Documento();
    doc.m_pDisegno = std::make_unique<CDisegnoFinto>(std::vector<valoreQuota>{{1, {}, 1500.0}});
    struct Caso {
        int tipo;
        const char* motivo; // a revision of the calculation before, with this reason
    };
    QStringList calcoli;
    QStringList revisioni;
    int variante = 0;
    for (const Caso c : {Caso{TB_MONOFASE, nullptr}, Caso{TB_CONDENSATORE, nullptr}, Caso{TB_EVAPORATORE, nullptr},
                         Caso{TB_EVAPORATORE, "Portata aria"}, Caso{TB_EVAPORATORE, "Passo alette"}}) {
        auto colonne = ColonnePerTipo(c.tipo);
        const risultato r = RisultatoProva(c.tipo);
        RiempiCalcolo(doc, *colonne, variante);
        doc.m_bNuovoCalcolo = !c.motivo;
        doc.m_bNuovaRevisione = c.motivo != nullptr;
        ASSERT_TRUE(doc.SalvaCalcolo(*colonne, &r, QLatin1String(c.motivo))) << Mostrati();
        if (c.motivo)
            revisioni << QStringLiteral("%1 Rev. %2- %3").arg(doc.m_nIdCalcolo).arg(revisioni.size() + 1).arg(QLatin1String(c.motivo));
        else
            calcoli << QStringLiteral("%1 - %2 POSIZIONE %3 RIFERIMENTO %3")
                           .arg(doc.m_nIdCalcolo)
                           .arg(c.tipo == TB_MONOFASE ? QStringLiteral("Mono") : c.tipo == TB_CONDENSATORE ? QStringLiteral("Cond") : QStringLiteral("Evap"))
                           .arg(variante);
        ++variante;
    }
    doc.m_strCliente.clear();
    doc.m_strRiferimento.clear();
    SendMessage(&F(), WM_AGGIORNA_PROGETTO, TB_EVAPORATORE, doc.m_nIdProgetto);
    ASSERT_EQ(Albero().topLevelItemCount(), 1);
    QTreeWidgetItem* radice = Albero().topLevelItem(0);
    EXPECT_EQ(radice->text(0), QStringLiteral("CLIENTE 0 - RIFERIMENTO 0"));
    const auto testi = [](QTreeWidgetItem* genitore) {
        QStringList t;
        for (int i = 0; i < genitore->childCount(); ++i)
            t << genitore->child(i)->text(0);
        return t;
    };
    EXPECT_EQ(testi(radice), calcoli);
    ASSERT_EQ(radice->childCount(), 3);
    EXPECT_EQ(testi(radice->child(2)), revisioni);
    // The last revision saved is the document's, and the marked row.
    ASSERT_EQ(Albero().selectedItems().size(), 1);
    EXPECT_EQ(Albero().selectedItems().front()->text(0), revisioni.last());
    EXPECT_TRUE(m_ambiente->m_mostrati.empty()) << Mostrati();
    SalvaSchermata(F().PannelloProgetto(), GetParam() ? QStringLiteral("progetto-server") : QStringLiteral("progetto-revisioni"));
    if (!GetParam())
        return;
    // The status bar names the database in use.
    auto* archivio = F().statusBar()->findChild<QLabel*>(QStringLiteral("ArchivioInUso"));
    ASSERT_NE(archivio, nullptr);
    EXPECT_EQ(archivio->text(), QStringLiteral("Archivio: pluvina@%1:%2/%3")
                                    .arg(ServerProva::Cartella(), ServerProva::Porta(), m_db->Nome()));
}

// A calculation saved in place under another customer, with other results,
// gets back every stored row it had from the copy taken before (a print
// that saved it and then printed nothing); the other calculations keep theirs.
TEST_P(ProgettoSuArchivio, UnaCopiaRimetteIlCalcoloComEra)
{
    CPluvinaDoc& doc = *F().Documento();
    doc.m_pDisegno = std::make_unique<CDisegnoFinto>(std::vector<valoreQuota>{{1, {}, 1500.0}});
    ADOConn& conn = m_ambiente->App().m_connCalcoli;
    const auto righe = [&conn]() {
        QStringList tutte;
        for (const char* tabella : {"CALCOLIEVAP", "RISULTATI", "PROGETTI", "[CALCOLI PER PROGETTO]", "QUOTE"}) {
            ADORecSet rs(&conn);
            EXPECT_TRUE(rs.OpenSql(adOpenStatic, QStringLiteral("SELECT * FROM %1").arg(QLatin1String(tabella)), {},
                                   adLockReadOnly));
            QStringList t;
            for (; rs.IsOpen() && !rs.IsEOF(); rs.MoveNext()) {
                QStringList valori;
                for (int i = 0; i < rs.GetFieldCount(); ++i)
                    valori << rs.GetFieldName(i) + QLatin1Char('=') + rs.GetFieldValue(i).toString();
                t << valori.join(QLatin1Char('|'));
            }
            t.sort();
            tutte << QLatin1String(tabella) << t;
        }
        return tutte;
    };
    auto colonne = ColonnePerTipo(TB_EVAPORATORE);
    risultato r = RisultatoProva(TB_EVAPORATORE);
    for (int variante : {0, 1}) {
        RiempiCalcolo(doc, *colonne, variante);
        doc.m_bNuovoCalcolo = true;
        ASSERT_TRUE(doc.SalvaCalcolo(*colonne, &r, {})) << Mostrati();
    }
    const int id = doc.m_nIdCalcolo;
    const QStringList prima = righe();
    const std::optional<CCopiaCalcolo> copia = CCopiaCalcolo::Leggi(conn, {TB_EVAPORATORE, id});
    ASSERT_TRUE(copia);

    doc.m_strCliente = QStringLiteral("Un altro cliente");
    doc.m_strRiferimento = QStringLiteral("RIF-X");
    r.potenza *= 1.5;
    doc.m_bNuovoCalcolo = doc.m_bNuovoProgetto = doc.m_bNuovaRevisione = false;
    ASSERT_TRUE(doc.SalvaCalcolo(*colonne, &r, {})) << Mostrati();
    ASSERT_EQ(doc.m_nIdCalcolo, id);
    ASSERT_NE(righe(), prima);

    ASSERT_TRUE(copia->Ripristina(conn, doc.m_nTimbro)) << Mostrati();
    EXPECT_EQ(righe(), prima);
    EXPECT_TRUE(m_ambiente->m_mostrati.empty()) << Mostrati();
}

// A copy put back over a save in place takes back only what that save
// wrote: the calculation's rows. Its project's row, renamed by another
// program after the save, keeps the new names.
TEST_P(ProgettoSuArchivio, UnaCopiaRimessaLasciaIlProgettoCambiatoDaUnAltro)
{
    CPluvinaDoc& doc = *F().Documento();
    doc.m_pDisegno = std::make_unique<CDisegnoFinto>(std::vector<valoreQuota>{{1, {}, 1500.0}});
    ADOConn& conn = m_ambiente->App().m_connCalcoli;
    auto colonne = ColonnePerTipo(TB_EVAPORATORE);
    risultato r = RisultatoProva(TB_EVAPORATORE);
    RiempiCalcolo(doc, *colonne, 0);
    doc.m_bNuovoCalcolo = true;
    ASSERT_TRUE(doc.SalvaCalcolo(*colonne, &r, {})) << Mostrati();
    const int id = doc.m_nIdCalcolo;
    const int progetto = doc.m_nIdProgetto;
    const std::optional<CCopiaCalcolo> copia = CCopiaCalcolo::Leggi(conn, {TB_EVAPORATORE, id});
    ASSERT_TRUE(copia);
    const auto letto = [&conn](const QString& sql, const QVariantList& valori) {
        ADORecSet rs(&conn);
        EXPECT_TRUE(rs.OpenSql(adOpenStatic, sql, valori, adLockReadOnly));
        return rs.IsOpen() && !rs.IsEOF() ? rs.GetFieldValue(0) : QVariant();
    };
    const QVariant potenza = letto(QStringLiteral("SELECT POTENZACAL FROM RISULTATI WHERE IDCALCOLI = ?1"), {id});

    r.potenza *= 1.5;
    doc.m_bNuovoCalcolo = doc.m_bNuovoProgetto = doc.m_bNuovaRevisione = false;
    ASSERT_TRUE(doc.SalvaCalcolo(*colonne, &r, {})) << Mostrati();
    ASSERT_EQ(doc.m_nIdCalcolo, id);
    ASSERT_TRUE(conn.Execute(QStringLiteral("UPDATE PROGETTI SET CLIENTE = ?1, RIFERIMENTO = ?2 WHERE IDPROGETTO = ?3"),
                             {QStringLiteral("Cliente del collega"), QStringLiteral("Rif del collega"), progetto}));

    ASSERT_TRUE(copia->Ripristina(conn, doc.m_nTimbro)) << Mostrati();
    EXPECT_EQ(letto(QStringLiteral("SELECT POTENZACAL FROM RISULTATI WHERE IDCALCOLI = ?1"), {id}), potenza);
    EXPECT_EQ(letto(QStringLiteral("SELECT CLIENTE FROM PROGETTI WHERE IDPROGETTO = ?1"), {progetto}).toString(),
              QStringLiteral("Cliente del collega"));
    EXPECT_EQ(letto(QStringLiteral("SELECT RIFERIMENTO FROM PROGETTI WHERE IDPROGETTO = ?1"), {progetto}).toString(),
              QStringLiteral("Rif del collega"));
    EXPECT_TRUE(m_ambiente->m_mostrati.empty()) << Mostrati();
}

// A revision a print stored and then took back goes with every revision
// row it wrote: the first of a chain also wrote the row of the calculation it
// revises (revision 0), which goes with it; a later one leaves the chain as
// it was before it.
TEST_P(ProgettoSuArchivio, UnaRevisioneToltaNonLasciaRevisioni)
{
    CPluvinaDoc& doc = *F().Documento();
    doc.m_pDisegno = std::make_unique<CDisegnoFinto>(std::vector<valoreQuota>{{1, {}, 1500.0}});
    ADOConn& conn = m_ambiente->App().m_connCalcoli;
    const auto revisioni = [&conn]() {
        QStringList righe;
        ADORecSet rs(&conn);
        EXPECT_TRUE(rs.OpenSql(adOpenStatic,
                               QStringLiteral("SELECT IDCALCOLI, IDCALCOLIFIRST, REVNO FROM REVISIONI ORDER BY IDREVISIONE"),
                               {}, adLockReadOnly));
        for (; rs.IsOpen() && !rs.IsEOF(); rs.MoveNext())
            righe << QStringLiteral("%1/%2/%3").arg(rs.GetFieldValue(0).toInt()).arg(rs.GetFieldValue(1).toInt())
                         .arg(rs.GetFieldValue(2).toInt());
        return righe;
    };
    auto colonne = ColonnePerTipo(TB_MONOFASE);
    const risultato r = RisultatoProva(TB_MONOFASE);
    RiempiCalcolo(doc, *colonne, 0);
    doc.m_bNuovoCalcolo = true;
    ASSERT_TRUE(doc.SalvaCalcolo(*colonne, &r, {})) << Mostrati();
    const int primo = doc.m_nIdCalcolo;
    const auto nuovaRevisione = [&]() {
        doc.m_bNuovoCalcolo = doc.m_bNuovoProgetto = false;
        doc.m_bNuovaRevisione = true;
        EXPECT_TRUE(doc.SalvaCalcolo(*colonne, &r, QStringLiteral("portata maggiore"))) << Mostrati();
        doc.m_bNuovaRevisione = false;
        return doc.m_nIdCalcolo;
    };
    const int revisione = nuovaRevisione();
    ASSERT_EQ(revisioni(), (QStringList{QStringLiteral("%1/%1/0").arg(primo), QStringLiteral("%1/%2/1").arg(revisione).arg(primo)}));
    ASSERT_TRUE(CancellaCalcoli(conn, {{TB_MONOFASE, revisione}}, -1)) << Mostrati();
    EXPECT_EQ(revisioni(), QStringList());

    doc.m_nIdCalcolo = primo;
    const int uno = nuovaRevisione();
    const QStringList conUna = revisioni();
    doc.m_nIdCalcolo = uno;
    const int due = nuovaRevisione();
    ASSERT_EQ(revisioni().size(), 3);
    ASSERT_TRUE(CancellaCalcoli(conn, {{TB_MONOFASE, due}}, -1)) << Mostrati();
    EXPECT_EQ(revisioni(), conUna);
}

INSTANTIATE_TEST_SUITE_P(Archivi, ProgettoSuArchivio, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Server" : "SQLite"); });

// A team's day: this program and a second one save into one project on a
// server that is stopped and started again between their saves; afterwards
// every calculation is in this program's Progetti tree and in the second
// program's list of the project.
TEST(PercorsoDiSquadra, DueProgrammiEUnRiavvioDelServer)
{
    SALTA_SENZA_SERVER();
    CAmbienteUi ambiente;
    ASSERT_TRUE(ambiente.Avviato());
    ServerProva::ServerProprio server;
    ASSERT_TRUE(server.Avviato());
    ServerProva::UsaFilePassword(server.Cartella());
    ServerProva::Database db(QStringLiteral("zoza"), server.Cartella());
    ServerProva::ScriviDataLink(ambiente.Archivi() + QStringLiteral("/zoza.udl"), db.Nome(), {}, server.Cartella());
    ADOConn& calcoli = ambiente.App().m_connCalcoli;
    ASSERT_TRUE(calcoli.Open(ambiente.Archivi() + QStringLiteral("/zoza.mdb")));
    ambiente.RegistraViste();
    CMainFrame& frame = ambiente.Frame();
    CPluvinaDoc& doc = *frame.Documento();
    doc.m_pDisegno = std::make_unique<CDisegnoFinto>(std::vector<valoreQuota>{{1, {}, 1500.0}});
    auto colonne = ColonnePerTipo(TB_MONOFASE);
    const risultato r = RisultatoProva(TB_MONOFASE);
    QSet<int> salvati;
    const auto salvaQui = [&]() {
        RiempiCalcolo(doc, *colonne, 0);
        doc.m_bNuovoCalcolo = true;
        const bool salvato = doc.SalvaCalcolo(*colonne, &r);
        if (salvato)
            salvati.insert(doc.m_nIdCalcolo);
        return salvato;
    };
    QList<int> elencoAltro;
    const auto salvaAltrove = [&]() {
        QProcess altro;
        altro.setWorkingDirectory(ambiente.Lavoro());
        altro.start(QStringLiteral(FIGLIO_SALVATAGGIO),
                    {QStringLiteral("progetto"), QString::number(doc.m_nIdProgetto), QString::number(TB_MONOFASE)});
        EXPECT_TRUE(altro.waitForFinished(-1));
        EXPECT_EQ(altro.exitCode(), 0) << altro.readAllStandardError().toStdString();
        elencoAltro.clear();
        for (const QByteArray& riga : altro.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> parti = riga.split(' ');
            if (parti.value(0) == "salvato")
                salvati.insert(parti.value(1).toInt());
            if (parti.value(0) == "progetto")
                for (const QByteArray& id : parti.mid(1))
                    elencoAltro << id.toInt();
        }
    };

    ASSERT_TRUE(salvaQui());
    ASSERT_TRUE(server.Ferma());
    EXPECT_FALSE(salvaQui());
    ASSERT_TRUE(server.Riprendi());
    salvaAltrove();
    ASSERT_TRUE(server.Ferma());
    ASSERT_TRUE(server.Riprendi());
    EXPECT_TRUE(salvaQui());
    salvaAltrove();
    ASSERT_EQ(salvati.size(), 4);

    SendMessage(&frame, WM_AGGIORNA_PROGETTO, TB_MONOFASE, doc.m_nIdProgetto);
    ASSERT_EQ(frame.PannelloProgetto()->Albero()->topLevelItemCount(), 1);
    QTreeWidgetItem* radice = frame.PannelloProgetto()->Albero()->topLevelItem(0);
    QSet<int> nellAlbero;
    for (int i = 0; i < radice->childCount(); ++i)
        nellAlbero.insert(radice->child(i)->text(0).section(QLatin1Char(' '), 0, 0).toInt());
    EXPECT_EQ(nellAlbero, salvati);
    EXPECT_EQ(QSet<int>(elencoAltro.begin(), elencoAltro.end()), salvati);
    calcoli.Close();
}

// Started while the server its Data Link file names is out of reach: the
// program reads the local file, the status bar says so, and a save is
// refused with a message instead of taking numbers in the local file.
TEST(ArchivioLocale, ServerIrraggiungibileSolaLetturaNellaBarraDiStato)
{
    CAmbienteUi ambiente;
    ASSERT_TRUE(ambiente.Avviato());
    QFile udl(ambiente.Archivi() + QStringLiteral("/zoza.udl"));
    ASSERT_TRUE(udl.open(QIODevice::WriteOnly));
    udl.write(QStringLiteral("Driver=QPSQL;Host=%1/manca;Port=1;Database=zoza;User=pluvina\n").arg(ambiente.Lavoro()).toUtf8());
    udl.close();
    const QString file = ambiente.Archivio(QStringLiteral("zoza"));
    ASSERT_TRUE(ambiente.App().m_connCalcoli.Open(ambiente.Archivi() + QStringLiteral("/zoza.mdb")));
    ASSERT_EQ(ambiente.m_mostrati.size(), 1u);
    EXPECT_TRUE(ambiente.m_mostrati[0].testo.startsWith(TestoServer(TS_NON_RAGGIUNGIBILE).section(QStringLiteral("%1"), 0, 0)));
    EXPECT_TRUE(ambiente.m_mostrati[0].testo.contains(TestoServer(TS_PROSEGUE_LOCALE).section(QStringLiteral("%1"), 0, 0)));
    ambiente.RegistraViste();
    CMainFrame& frame = ambiente.Frame();
    auto* archivio = frame.statusBar()->findChild<QLabel*>(QStringLiteral("ArchivioInUso"));
    ASSERT_NE(archivio, nullptr);
    EXPECT_EQ(archivio->text(), QStringLiteral("Archivio: %1, sola lettura (server non raggiungibile)")
                                    .arg(QDir::toNativeSeparators(file)));
    SalvaSchermata(frame.statusBar(), QStringLiteral("barra-stato-sola-lettura"));

    QFile locale(file);
    ASSERT_TRUE(locale.open(QIODevice::ReadOnly));
    const QByteArray prima = locale.readAll();
    locale.close();
    CPluvinaDoc& doc = *frame.Documento();
    doc.m_pDisegno = std::make_unique<CDisegnoFinto>(std::vector<valoreQuota>{{1, {}, 1500.0}});
    auto colonne = ColonnePerTipo(TB_MONOFASE);
    RiempiCalcolo(doc, *colonne, 0);
    const risultato r = RisultatoProva(TB_MONOFASE);
    ambiente.m_mostrati.clear();
    EXPECT_FALSE(doc.SalvaCalcolo(*colonne, &r));
    ASSERT_EQ(ambiente.m_mostrati.size(), 1u);
    EXPECT_TRUE(ambiente.m_mostrati[0].testo.startsWith(TestoServer(TS_SOLA_LETTURA_SERVER).section(QStringLiteral("%1"), 0, 0)));
    EXPECT_EQ(doc.m_nIdCalcolo, -1);
    ASSERT_TRUE(locale.open(QIODevice::ReadOnly));
    EXPECT_TRUE(locale.readAll() == prima);
}

// The server reached, its database of an earlier version: the start-up
// message and the status bar give that cause, not a server out of reach.
TEST(ArchivioLocale, ServerDiUnaVersionePrecedenteNellaBarraDiStato)
{
    SALTA_SENZA_SERVER();
    CAmbienteUi ambiente;
    ASSERT_TRUE(ambiente.Avviato());
    ServerProva::UsaFilePassword();
    ServerProva::Database db(QStringLiteral("zoza"));
    {
        ADOConn server;
        const QString udl = ambiente.Lavoro() + QStringLiteral("/vecchio.udl");
        ServerProva::ScriviDataLink(udl, db.Nome());
        ASSERT_TRUE(server.Open(udl));
        ASSERT_TRUE(server.Execute(QStringLiteral("ALTER TABLE CALCOLI DROP COLUMN NOMELIQUIDO CASCADE")));
    }
    ServerProva::ScriviDataLink(ambiente.Archivi() + QStringLiteral("/zoza.udl"), db.Nome());
    const QString file = ambiente.Archivio(QStringLiteral("zoza"));
    ASSERT_TRUE(ambiente.App().m_connCalcoli.Open(ambiente.Archivi() + QStringLiteral("/zoza.mdb")));
    ASSERT_EQ(ambiente.m_mostrati.size(), 1u);
    EXPECT_TRUE(ambiente.m_mostrati[0].dettagli.contains(QStringLiteral("CALCOLI.NOMELIQUIDO")));
    EXPECT_FALSE(ambiente.m_mostrati[0].testo.contains(
        TestoServer(TS_NON_RAGGIUNGIBILE).section(QStringLiteral("%1"), 1, 1).section(QLatin1Char('\n'), 0, 0)));
    ambiente.RegistraViste();
    CMainFrame& frame = ambiente.Frame();
    auto* archivio = frame.statusBar()->findChild<QLabel*>(QStringLiteral("ArchivioInUso"));
    ASSERT_NE(archivio, nullptr);
    EXPECT_EQ(archivio->text(), TestoServer(TS_BARRA_STRUTTURA_VECCHIA).arg(QDir::toNativeSeparators(file)));
    SalvaSchermata(frame.statusBar(), QStringLiteral("barra-stato-versione-precedente"));
    ambiente.App().m_connCalcoli.Close();
}

} // namespace
