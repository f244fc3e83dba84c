// The heat-recovery project database moved to the shared server by a Data
// Link file beside it: projects stored and read as on the local file, the
// user's list, and saves that go through again once a server that went away
// is back, without restarting the program.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ADOConn.h"
#include "ADORecSet.h"
#include "CArchivioRecuperi.h"
#include "CElenchiCalcoli.h"
#include "CPluvinaApp.h"
#include "Interazione.h"
#include "ProgettoProva.h"
#include "ServerProva.h"
#include "TestiServer.h"

namespace {

using namespace ProgettoProva;

TEST(ArchivioRecuperiSuServer, SalvaELeggeComeSulFileEDiNuovoDopoIlRiavvio)
{
    SALTA_SENZA_SERVER();
    std::vector<QString> messaggi;
    CSostituisciMessaggi sostituisci{[&](const MessaggioMostrato& m) {
        messaggi.push_back(m.testo);
        return IDOK;
    }};
    ServerProva::ServerProprio server;
    ASSERT_TRUE(server.Avviato());
    ServerProva::UsaFilePassword(server.Cartella());
    ServerProva::Database db(QStringLiteral("hrecprj"), server.Cartella());
    QTemporaryDir cartella;
    ServerProva::ScriviDataLink(cartella.filePath(QStringLiteral("hrecprj.udl")), db.Nome(), {}, server.Cartella());
    ADOConn conn;
    ASSERT_TRUE(conn.Open(CArchivioRecuperi::Percorso(cartella.path())));
    ASSERT_EQ(conn.Sorgente(), QStringLiteral("PostgreSQL"));
    CArchivioRecuperi archivio(conn);

    const ProgettoRecupero p = Progetto(QStringLiteral("D'Amico S.r.l."));
    const int id = archivio.Salva(p, 0);
    ASSERT_GT(id, 0);
    ProgettoRecupero letto;
    ASSERT_EQ(archivio.Carica(id, letto), CArchivioRecuperi::CARICATO);
    AttesoUguale(letto, p);

    // The server stops under the screen: nothing is stored or read, and the
    // user is told that the server cannot be reached.
    ASSERT_TRUE(server.Ferma());
    ProgettoRecupero modificato = Progetto(QStringLiteral("Verdi S.r.l."));
    modificato.ripresa.batterie.front().ranghi = 10;
    for (int tentativo = 0; tentativo < 2; ++tentativo) {
        messaggi.clear();
        EXPECT_EQ(archivio.Salva(modificato, id), 0);
        ASSERT_FALSE(messaggi.empty());
        EXPECT_TRUE(messaggi.front().contains(
            TestoServer(TS_NON_RAGGIUNGIBILE).section(QStringLiteral("%1"), 1, 1).section(QLatin1Char('\n'), 0, 0)))
            << messaggi.front().toStdString();
    }
    EXPECT_EQ(archivio.Carica(id, letto), CArchivioRecuperi::ERRORE);

    // Back again: the same project is rewritten in place, and the list shows it.
    ASSERT_TRUE(server.Riprendi());
    messaggi.clear();
    EXPECT_EQ(archivio.Salva(modificato, id), id);
    ASSERT_EQ(archivio.Carica(id, letto), CArchivioRecuperi::CARICATO);
    AttesoUguale(letto, modificato);
    const QString utente = g_strUserName;
    g_strUserName = p.operatore;
    ADORecSet rs(&conn);
    ASSERT_TRUE(CElenchiCalcoli::ApriProgettiRecupero(rs));
    std::vector<int> elenco;
    for (; !rs.IsEOF(); rs.MoveNext())
        elenco.push_back(rs.GetFieldValue(QStringLiteral("IDPROGETTO")).toInt());
    g_strUserName = utente;
    EXPECT_EQ(elenco, std::vector<int>{id});
    EXPECT_TRUE(messaggi.empty()) << messaggi.front().toStdString();
    rs.Close();
    conn.Close();
}

} // namespace
