#include "CFileGriglia.h"
#include "CFinestraReport.h"
#include "CGrigliaWnd.h"
#include "CParametriGriglia.h"
#include "StampaProva.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QPrintDialog>

namespace {

using C = CFinestraReport;

// A filled page sent to the report editor by the print driver.
class Editor : public AmbienteProva {
protected:
    void SetUp() override
    {
        AmbienteProva::SetUp();
        const QString file = m_cartella.filePath(QStringLiteral("pagina.ogl"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ModelloDi(8, 6, {{1, 1, "Titolo"}, {2, 2, "/v1"}, {3, 3, "c3"}, {4, 4, "c4"}, {5, 5, "c5"}},
                          QStringLiteral("cella 1 1 grassetto\ncella 3 3 grassetto\n"))
                    .toUtf8());
        f.close();
        m_report = std::make_unique<CStampaProva>(m_ambiente);
        m_report->m_pDoc = &m_doc;
        m_report->modelli = {file};
        m_report->valori[1] = QStringLiteral("1234");
        CSostituisciModali seam([](QDialog& d) {
            if (auto* dlg = dynamic_cast<CDlgStampa*>(&d))
                dlg->m_bModificaReport = 1;
            return static_cast<int>(QDialog::Accepted);
        });
        ASSERT_TRUE(m_report->Stampa(3, 1, 0, 0));
        ASSERT_TRUE(m_report->m_pFinestraEditor);
        m_finestraEditor.reset(m_report->m_pFinestraEditor.data());
    }
    void TearDown() override
    {
        m_finestraEditor.reset();
        AmbienteProva::TearDown();
    }

    CFinestraReport& F() { return *m_finestraEditor; }
    CParametriGriglia& G() { return F().Report().Griglia(); }
    void Seleziona(std::initializer_list<CIntervalloCelle> intervalli)
    {
        QItemSelectionModel* s = F().Griglia()->selectionModel();
        s->clearSelection();
        for (const CIntervalloCelle& r : intervalli)
            s->select(QItemSelection(G().IndiceDi(r.primaRiga, r.primaColonna), G().IndiceDi(r.ultimaRiga, r.ultimaColonna)),
                      QItemSelectionModel::Select);
    }
    bool Abilitato(int id) { return F().OnAggiornaComando(id)->abilitato; }

    CDocumentoProva m_doc;
    std::unique_ptr<CStampaProva> m_report;
    std::unique_ptr<CFinestraReport> m_finestraEditor;
};

TEST_F(Editor, LaPaginaRiempitaVaNellaSchedaDelMainWindow)
{
    EXPECT_TRUE(FileIn("pdf").isEmpty()) << "nothing printed";
    ASSERT_EQ(m_finestra.Quanti(WM_REGISTRA_REPORTEDITOR), 1);
    EXPECT_EQ(std::get<1>(m_finestra.ricevuti[0]), reinterpret_cast<WPARAM>(&F()));
    EXPECT_EQ(m_finestra.Quanti(WM_MOSTRA_REPORTEDITOR), 1);
    EXPECT_EQ(G().Testo(2, 2), QStringLiteral("1234"));
    F().setParent(nullptr);
    F().resize(700, 260);
    F().show();
    Fotografa(F(), QStringLiteral("editor"));
}

TEST_F(Editor, InserisciColonnaPrimaDellaSelezionataOInFondo)
{
    Seleziona({{1, 4, G().NumeroRighe(), 4}});
    ASSERT_EQ(F().Griglia()->IntervalliSelezionati()[0].tipo, CIntervalloCelle::Tipo::Colonne);
    ASSERT_TRUE(F().OnComando(C::ID_INSERISCI_COLONNA));
    EXPECT_EQ(G().NumeroColonne(), 7);
    EXPECT_EQ(G().Testo(4, 4), QString()) << "the new column is column 4";
    EXPECT_EQ(G().Testo(4, 5), QStringLiteral("c4"));
    F().Griglia()->selectionModel()->clearSelection();
    F().OnComando(C::ID_INSERISCI_COLONNA);
    EXPECT_EQ(G().NumeroColonne(), 8);
    EXPECT_EQ(G().Testo(5, 6), QStringLiteral("c5")) << "appended after the last";
    F().OnComando(C::ID_INSERISCI_RIGA);
    EXPECT_EQ(G().NumeroRighe(), 9);
}

TEST_F(Editor, CancellazioniEUnioniSoloSuSelezioniAdatte)
{
    const int righe = G().NumeroRighe();
    const int colonne = G().NumeroColonne();
    Seleziona({{2, 1, 2, colonne}, {5, 1, 5, colonne}});
    EXPECT_FALSE(Abilitato(C::ID_ELIMINA_RIGHE)) << "two separate row ranges";
    Seleziona({{2, 1, 3, colonne}});
    EXPECT_TRUE(Abilitato(C::ID_ELIMINA_RIGHE));
    EXPECT_FALSE(Abilitato(C::ID_ELIMINA_COLONNE));
    F().OnComando(C::ID_ELIMINA_RIGHE);
    EXPECT_EQ(G().NumeroRighe(), righe - 2);
    EXPECT_EQ(G().Testo(2, 4), QStringLiteral("c4"));

    Seleziona({{1, 3, G().NumeroRighe(), 3}});
    EXPECT_FALSE(Abilitato(C::ID_UNISCI)) << "a whole column";
    Seleziona({{1, 1, 1, 3}});
    ASSERT_TRUE(Abilitato(C::ID_UNISCI));
    F().OnComando(C::ID_UNISCI);
    ASSERT_NE(G().Copertura(1, 2), nullptr);
    EXPECT_TRUE(F().Griglia()->IntervalliSelezionati().empty());
    F().Griglia()->SetCellaCorrente(1, 1);
    ASSERT_TRUE(Abilitato(C::ID_DIVIDI));
    F().OnComando(C::ID_DIVIDI);
    EXPECT_EQ(G().Copertura(1, 2), nullptr);
    EXPECT_FALSE(Abilitato(C::ID_DIVIDI));
    EXPECT_FALSE(Abilitato(C::ID_NESSUNA_AZIONE));
}

TEST_F(Editor, GrassettoSecondoLaCellaDiRiferimentoSuTutteLeZone)
{
    Seleziona({{3, 3, 3, 4}, {5, 5, 6, 5}});
    auto stato = F().OnAggiornaComando(C::ID_GRASSETTO);
    ASSERT_TRUE(stato->abilitato);
    EXPECT_TRUE(stato->selezionato) << "the reference cell (3, 3) is bold";
    F().OnComando(C::ID_GRASSETTO);
    for (const auto& [r, c] : {std::pair{3, 3}, std::pair{3, 4}, std::pair{5, 5}, std::pair{6, 5}})
        EXPECT_EQ(G().StileCompleto(r, c).m_peso.value_or(0), 400) << r << "," << c;
    EXPECT_EQ(G().StileCompleto(1, 1).m_peso.value_or(0), 700) << "outside the selection";
}

TEST_F(Editor, AllineareTreZoneSiAnnullaInUnSoloPasso)
{
    Seleziona({{1, 1, 1, 2}, {3, 3, 4, 3}, {6, 5, 6, 6}});
    F().OnComando(C::ID_ALLINEA_DESTRA);
    EXPECT_EQ(G().StileCompleto(4, 3).m_allineamento, AllineamentoOrizzontale::Destra);
    EXPECT_TRUE(F().OnAggiornaComando(C::ID_ALLINEA_DESTRA)->selezionato);
    ASSERT_TRUE(G().Annulla());
    for (const auto& [r, c] : {std::pair{1, 1}, std::pair{4, 3}, std::pair{6, 6}})
        EXPECT_EQ(G().StileCompleto(r, c).m_allineamento, AllineamentoOrizzontale::Sinistra) << r << "," << c;
}

TEST_F(Editor, SalvaComeGrigliaELaRilegge)
{
    const QString file = m_cartella.filePath(QStringLiteral("pagina.gr1"));
    CSostituisciModali seam([&](QDialog& d) {
        auto* dialogo = qobject_cast<QFileDialog*>(&d);
        if (!dialogo)
            return static_cast<int>(QDialog::Rejected);
        dialogo->selectFile(file);
        return static_cast<int>(QDialog::Accepted);
    });
    F().OnComando(C::ID_SALVA_GRIGLIA);
    CParametriGriglia letta;
    ASSERT_TRUE(CFileGriglia::Carica(letta, file).ok);
    EXPECT_EQ(letta.Testo(2, 2), QStringLiteral("1234"));
}

TEST_F(Editor, StampaSullUltimaStampanteSenzaDialogo)
{
    F().Report().m_strStampante = QString::fromLatin1(CPrnGridView::STAMPANTE_PDF);
    int dialoghi = 0;
    CSostituisciModali seam([&](QDialog&) {
        ++dialoghi;
        return static_cast<int>(QDialog::Rejected);
    });
    EXPECT_TRUE(F().OnComando(C::ID_STAMPA));
    EXPECT_EQ(dialoghi, 0);
    EXPECT_EQ(FileIn("pdf").size(), 1);
}

TEST_F(Editor, LasciareLaSuaSchedaLaChiudeQualunqueSiaIlNumero)
{
    QPointer<CFinestraReport> finestra = &F();
    EXPECT_EQ(SendMessage(finestra, WM_TAB_ATTIVATO, 3, 14), -1);
    EXPECT_TRUE(G().NumeraRighe());
    EXPECT_EQ(SendMessage(finestra, WM_TAB_DISATTIVATO, 14, 3), -1);
    static_cast<void>(m_finestraEditor.release());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(finestra.isNull());
}

} // namespace
