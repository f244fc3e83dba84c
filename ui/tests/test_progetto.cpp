#include "AmbienteUi.h"
#include "CInitTabView.h"
#include "CPluvinaDoc.h"
#include "CWorkspaceProjectBar.h"
#include "Schermate.h"

#include <QTabBar>
#include <QTreeWidgetItemIterator>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Project 5 (Rossi - Ospedale) holds, by the same ids in the three calculation tables,
// single-phase 7 (revised twice by this operator as 8 and 9, once by another
// as 10), evaporator 7 and condenser 7 and 11. Project 6 holds single-phase 12.
class Progetto : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_ambiente = std::make_unique<CAmbienteUi>();
        ASSERT_TRUE(m_ambiente->Avviato());
        QStringList righe;
        const auto calcolo = [&righe](const char* tabella, int id, const char* operatore, const char* posizione,
                                      const char* riferimento) {
            righe << QStringLiteral("INSERT INTO %1 (IDCALCOLI, OPERATORE, POSIZIONE, RIFERIMENTO) "
                                    "VALUES (%2, '%3', '%4', '%5')")
                         .arg(QLatin1String(tabella))
                         .arg(id)
                         .arg(QLatin1String(operatore), QLatin1String(posizione), QLatin1String(riferimento));
        };
        calcolo("CALCOLI", 7, "User", "P1", "Acqua");
        calcolo("CALCOLI", 8, "User", "P1", "Acqua");
        calcolo("CALCOLI", 9, "User", "P1", "Acqua");
        calcolo("CALCOLI", 10, "Altro", "P1", "Acqua");
        calcolo("CALCOLI", 12, "User", "P9", "Altro progetto");
        calcolo("CALCOLIEVAP", 7, "User", "E1", "Cella");
        calcolo("CALCOLICOND", 7, "User", "C1", "Tetto");
        calcolo("CALCOLICOND", 11, "User", "C2", "Tetto");
        righe << QStringLiteral("INSERT INTO [CALCOLI PER PROGETTO] (TIPO, IDPROGETTO, IDCALC) VALUES "
                                "(1, 5, 7), (2, 5, 7), (3, 5, 7), (3, 5, 11), (1, 6, 12)")
              << QStringLiteral("INSERT INTO REVISIONI (IDCALCOLI, IDCALCOLIFIRST, TIPOCALCOLO, REVNO, MOTIVO) VALUES "
                                "(7, 7, 1, 0, NULL), (8, 7, 1, 1, NULL), (9, 7, 1, 2, 'Portata'), "
                                "(10, 7, 1, 3, NULL)");
        righe << QStringLiteral("INSERT INTO PROGETTI (IDPROGETTO, Ditta, OPERATORE, CLIENTE, RIFERIMENTO) VALUES "
                                "(5, %1, '%2', 'Rossi', 'Ospedale'), (6, %1, '%2', 'Verdi', 'Scuola')")
                     .arg(g_nDitta)
                     .arg(g_strUserName);
        m_ambiente->Esegui(QStringLiteral("zoza"), righe);
        m_ambiente->RegistraViste();
        Documento().m_strCliente = QStringLiteral("Bianchi");
        Documento().m_strRiferimento = QStringLiteral("Altro");
    }

    CMainFrame& F() { return m_ambiente->Frame(); }
    CPluvinaDoc& Documento() { return *F().Documento(); }
    CMyTreeCtrl& Albero() { return *F().PannelloProgetto()->Albero(); }

    QStringList Testi(QTreeWidgetItem* genitore)
    {
        QStringList testi;
        for (int i = 0; i < genitore->childCount(); ++i)
            testi << genitore->child(i)->text(0);
        return testi;
    }

    void DoppioClic(QTreeWidgetItem* riga)
    {
        Albero().setCurrentItem(riga);
        const QPoint punto = Albero().visualItemRect(riga).center();
        QTest::mouseDClick(Albero().viewport(), Qt::LeftButton, {}, punto);
    }

    std::unique_ptr<CAmbienteUi> m_ambiente;
};

// Every calculation of the project, of every kind, once; a chain's later
// revisions by this operator under its first calculation, each opening
// itself; the calculation open in the document marked.
TEST_F(Progetto, ElencaICalcoliDiOgniTipoConLeRevisioniDellOperatore)
{
    Documento().m_nIdCalcolo = 7;
    for (const int tipo : {1, 3}) {
        SCOPED_TRACE(tipo);
        SendMessage(&F(), WM_AGGIORNA_PROGETTO, tipo, 5);
        ASSERT_EQ(Albero().topLevelItemCount(), 1);
        QTreeWidgetItem* radice = Albero().topLevelItem(0);
        EXPECT_EQ(radice->text(0), QStringLiteral("Rossi - Ospedale"));
        // Each entry reads as its calculation: the same number under three kinds reads apart.
        EXPECT_EQ(Testi(radice), (QStringList{QStringLiteral("7 - Mono P1 Acqua"), QStringLiteral("7 - Evap E1 Cella"),
                                              QStringLiteral("7 - Cond C1 Tetto"), QStringLiteral("11 - Cond C2 Tetto")}));
        const auto codice = [](QTreeWidgetItem* riga) { return riga->data(0, CMyTreeCtrl::RUOLO_CODICE).toInt(); };
        EXPECT_EQ(codice(radice->child(1)), 72);
        EXPECT_EQ(codice(radice->child(3)), 113);
        QTreeWidgetItem* calcolo = radice->child(0);
        EXPECT_EQ(Testi(calcolo), (QStringList{QStringLiteral("8 Rev. 1"), QStringLiteral("9 Rev. 2- Portata")}));
        EXPECT_EQ(codice(calcolo->child(0)), 81);
        EXPECT_EQ(codice(calcolo->child(1)), 91);
        // The single-phase 7 is the one open, not the evaporator or the
        // condenser stored under the same id.
        EXPECT_EQ(Albero().selectedItems(), QList<QTreeWidgetItem*>{calcolo});
        EXPECT_EQ(F().PannelloProgetto()->m_nIdProgetto, 5);
    }
    SalvaSchermata(F().PannelloProgetto(), QStringLiteral("progetto"));

    SendMessage(&F(), WM_AGGIORNA_PROGETTO, 1, -1);
    EXPECT_EQ(Albero().topLevelItemCount(), 2); // the operator's projects, newest first
    EXPECT_EQ(Albero().topLevelItem(1)->childCount(), 4);
}

// A revision linked to the project as its own calculation, as every save
// links it, is listed once: under the first calculation of its chain.
TEST_F(Progetto, UnaRevisioneCollegataAlProgettoSiElencaUnaVolta)
{
    m_ambiente->Esegui(QStringLiteral("zoza"),
                       {QStringLiteral("INSERT INTO [CALCOLI PER PROGETTO] (TIPO, IDPROGETTO, IDCALC) VALUES (1, 5, 9), (1, 5, 8)")});
    SendMessage(&F(), WM_AGGIORNA_PROGETTO, 1, 5);
    QTreeWidgetItem* radice = Albero().topLevelItem(0);
    EXPECT_EQ(Testi(radice), (QStringList{QStringLiteral("7 - Mono P1 Acqua"), QStringLiteral("7 - Evap E1 Cella"),
                                          QStringLiteral("7 - Cond C1 Tetto"), QStringLiteral("11 - Cond C2 Tetto")}));
    EXPECT_EQ(Testi(radice->child(0)), (QStringList{QStringLiteral("8 Rev. 1"), QStringLiteral("9 Rev. 2- Portata")}));
}

// A double click on a calculation or a revision opens it, after the user's
// yes, in the screen of its kind with the picker skipped; No leaves
// everything alone, the mark on the calculation open.
TEST_F(Progetto, IlDoppioClicApreOgniTipoNellaSuaSchermata)
{
    struct Caso {
        int codice;
        const char* classe;
    };
    for (const Caso& c : {Caso{72, "CEvapView"}, Caso{113, "CCondView"}, Caso{71, "CMonoView"}, Caso{91, "CMonoView"}}) {
        SCOPED_TRACE(c.classe);
        const int id = c.codice / 10;
        const int tipo = c.codice % 10;
        SendMessage(&F(), WM_AGGIORNA_PROGETTO, 1, 5);
        QTreeWidgetItem* riga = nullptr;
        for (QTreeWidgetItemIterator it(&Albero()); *it; ++it)
            if ((*it)->data(0, CMyTreeCtrl::RUOLO_CODICE).toInt() == c.codice)
                riga = *it;
        ASSERT_NE(riga, nullptr);
        DiarioViste().clear();
        m_ambiente->m_mostrati.clear();
        m_ambiente->m_risposta = IDYES;
        // The load itself gives the document the calculation's id.
        CVistaProva::caricamento = [this] { Documento().m_nIdCalcolo = Documento().m_nIdCaricato; };
        DoppioClic(riga);
        CVistaProva::caricamento = nullptr;
        ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
        EXPECT_EQ(m_ambiente->m_mostrati[0].testo, QStringLiteral("Caricare il calcolo %1 ?").arg(id));
        EXPECT_EQ(F().m_nTabCorrente, tipo);
        EXPECT_EQ(F().TabView()->GetView(-1)->objectName(), QLatin1String(c.classe));
        std::vector<EventoVista> caricamenti;
        for (const EventoVista& e : DiarioViste()) {
            if (e.messaggio == CHIAMATA_CARICA_CALCOLO)
                caricamenti.push_back(e);
            // Opening a stored calculation skips the screen's first-activation reset.
            if (e.messaggio == CHIAMATA_ATTIVAZIONE_NORMALE) {
                EXPECT_EQ(e.lParam, 0);
            }
        }
        ASSERT_EQ(caricamenti.size(), 1u);
        EXPECT_EQ(caricamenti[0].classe, QLatin1String(c.classe));
        EXPECT_EQ(caricamenti[0].wParam, 1u); // the id was preset
        EXPECT_EQ(Documento().m_nIdCaricato, id);
        EXPECT_EQ(Documento().m_nIdCalcolo, id);
        EXPECT_FALSE(Documento().m_bCaricato);
        EXPECT_TRUE(g_bAttivazioneNormale);
        EXPECT_FALSE(VistaTab(F().TabView()->GetView(-1))->m_bIdPreimpostato);
        // A load that fails leaves the document's ids as they were.
        Documento().m_nIdCaricato = Documento().m_nIdCalcolo = 3;
        DoppioClic(riga);
        EXPECT_EQ(Documento().m_nIdCaricato, 3);
        EXPECT_EQ(Documento().m_nIdCalcolo, 3);
        Documento().m_nIdCaricato = Documento().m_nIdCalcolo = id;

        // No: nothing changes, and the mark stays where it was.
        Documento().m_nTipoCalcolo = tipo;
        SendMessage(&F(), WM_AGGIORNA_PROGETTO, tipo, 5);
        const QList<QTreeWidgetItem*> segnata = Albero().selectedItems();
        ASSERT_EQ(segnata.size(), 1);
        EXPECT_EQ(segnata.front()->data(0, CMyTreeCtrl::RUOLO_CODICE).toInt(), c.codice);
        QTreeWidgetItem* altra = Albero().topLevelItem(0)->child(c.codice == 113 ? 0 : 3);
        m_ambiente->m_risposta = IDNO;
        Documento().m_nIdCaricato = -1;
        DiarioViste().clear();
        QTest::mouseClick(Albero().viewport(), Qt::LeftButton, {}, Albero().visualItemRect(altra).center());
        EXPECT_EQ(Albero().selectedItems(), segnata);
        DoppioClic(altra);
        EXPECT_EQ(Documento().m_nIdCaricato, -1);
        EXPECT_TRUE(DiarioViste().empty());
        EXPECT_EQ(Albero().selectedItems(), segnata);
    }
}

// A calculation with revisions opens from its own row too; the double click
// neither folds nor unfolds it.
TEST_F(Progetto, UnCalcoloConRevisioniSiApreDalSuoNodoSenzaRipiegarlo)
{
    SendMessage(&F(), WM_AGGIORNA_PROGETTO, 1, 5);
    QTreeWidgetItem* calcolo = Albero().topLevelItem(0)->child(0);
    ASSERT_GT(calcolo->childCount(), 0);
    const bool aperto = calcolo->isExpanded();
    m_ambiente->m_risposta = IDNO;
    DoppioClic(calcolo);
    ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
    EXPECT_EQ(m_ambiente->m_mostrati[0].testo, QStringLiteral("Caricare il calcolo 7 ?"));
    EXPECT_EQ(calcolo->isExpanded(), aperto);
}

} // namespace
