#include "AmbienteUi.h"
#include "CWorkspaceProjectBar.h"
#include "CalcoloProva.h"
#include "Schermate.h"
#include "ServerProva.h"

#include <gtest/gtest.h>

namespace {

// The started program with its calculation database on the test server and
// the frame's project pane.
class ProgettoSuServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        SALTA_SENZA_SERVER();
        m_ambiente = std::make_unique<CAmbienteUi>();
        ASSERT_TRUE(m_ambiente->Avviato());
        ServerProva::UsaFilePassword();
        m_db.emplace(QStringLiteral("zoza"));
        ServerProva::ScriviDataLink(m_ambiente->Archivi() + QStringLiteral("/zoza.udl"), m_db->Nome());
        ASSERT_TRUE(m_ambiente->App().m_connCalcoli.Open(m_ambiente->Archivi() + QStringLiteral("/zoza.mdb")));
        ASSERT_EQ(m_ambiente->App().m_connCalcoli.Sorgente(), QStringLiteral("PostgreSQL"));
        m_ambiente->RegistraViste();
    }
    void TearDown() override
    {
        if (m_ambiente)
            m_ambiente->App().m_connCalcoli.Close();
    }

    CMainFrame& F() { return m_ambiente->Frame(); }
    CMyTreeCtrl& Albero() { return *F().PannelloProgetto()->Albero(); }

    std::unique_ptr<CAmbienteUi> m_ambiente;
    std::optional<ServerProva::Database> m_db;
};

// Three calculations saved into one project: the tree lists all three, and
// its top entry names the customer and reference the project was saved with.
TEST_F(ProgettoSuServer, ElencaOgniCalcoloDelProgettoEIlCliente)
{
    CPluvinaDoc& doc = *F().Documento();
    doc.m_pDisegno = std::make_unique<CDisegnoFinto>(std::vector<valoreQuota>{{1, {}, 1500.0}});
    auto colonne = ColonnePerTipo(TB_MONOFASE);
    const risultato r = RisultatoProva(TB_MONOFASE);
    QStringList attesi;
    for (int variante = 0; variante < 3; ++variante) {
        RiempiCalcolo(doc, *colonne, variante);
        doc.m_bNuovoCalcolo = true;
        ASSERT_TRUE(doc.SalvaCalcolo(*colonne, &r));
        attesi << QStringLiteral("%1 - POSIZIONE %2 RIFERIMENTO %2").arg(doc.m_nIdCalcolo).arg(variante);
    }
    doc.m_strCliente.clear();
    doc.m_strRiferimento.clear();
    SendMessage(&F(), WM_AGGIORNA_PROGETTO, TB_MONOFASE, doc.m_nIdProgetto);
    ASSERT_EQ(Albero().topLevelItemCount(), 1);
    QTreeWidgetItem* radice = Albero().topLevelItem(0);
    EXPECT_EQ(radice->text(0), QStringLiteral("CLIENTE 2 - RIFERIMENTO 2"));
    QStringList testi;
    for (int i = 0; i < radice->childCount(); ++i)
        testi << radice->child(i)->text(0);
    EXPECT_EQ(testi, attesi);
    // The last one saved is the document's, and the selected row.
    ASSERT_NE(Albero().currentItem(), nullptr);
    EXPECT_EQ(Albero().currentItem()->text(0), attesi.last());
    EXPECT_TRUE(m_ambiente->m_mostrati.empty());
    SalvaSchermata(F().PannelloProgetto(), QStringLiteral("progetto-server"));
}

} // namespace
