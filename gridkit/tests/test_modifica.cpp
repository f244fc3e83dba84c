// The editing services a report editor builds on: styles applied to the
// selection in one undo step, refused as a whole, and the cell-format dialog.
#include "AiutoTest.h"
#include "CDialogoFormatoCelle.h"
#include "CGrigliaWnd.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using Tipo = CIntervalloCelle::Tipo;

struct Editor : ::testing::Test {
    CGrigliaWnd griglia;
    CParametriGriglia& g = *griglia.Parametri();

    void SetUp() override
    {
        RiempiGriglia(g, 6, 5);
        g.SetRegistraAnnulla(true);
        griglia.resize(500, 300);
        griglia.show();
        QApplication::processEvents();
    }
    // Undo steps from here on only.
    void AzzeraAnnulla()
    {
        g.SetRegistraAnnulla(false);
        g.SetRegistraAnnulla(true);
    }
    void Seleziona(std::initializer_list<CIntervalloCelle> intervalli)
    {
        griglia.selectionModel()->clearSelection();
        for (const auto& r : intervalli)
            griglia.selectionModel()->select(
                QItemSelection(g.IndiceDi(r.primaRiga, r.primaColonna), g.IndiceDi(r.ultimaRiga, r.ultimaColonna)),
                QItemSelectionModel::Select);
    }
};

TEST_F(Editor, TreIntervalliAllineatiEAnnullatiInsieme)
{
    Seleziona({{1, 1, 1, 2}, {3, 3, 4, 3}, {6, 5, 6, 5}});
    ASSERT_EQ(griglia.IntervalliSelezionati().size(), 3u);
    ASSERT_TRUE(griglia.ApplicaStileSelezione(CStileCella().Allinea(AllineamentoOrizzontale::Destra)));
    for (const auto& [r, c] : {std::pair{1, 2}, {4, 3}, {6, 5}})
        EXPECT_EQ(g.StileCompleto(r, c).m_allineamento, AllineamentoOrizzontale::Destra);
    EXPECT_EQ(g.StileCompleto(2, 2).m_allineamento, AllineamentoOrizzontale::Sinistra);
    ASSERT_TRUE(g.Annulla());
    for (const auto& [r, c] : {std::pair{1, 2}, {4, 3}, {6, 5}})
        EXPECT_EQ(g.StileCompleto(r, c).m_allineamento, AllineamentoOrizzontale::Sinistra);
    EXPECT_FALSE(g.PuoAnnullare()) << "one step";
}

TEST_F(Editor, UnIntervalloCheRifiutaAnnullaTutto)
{
    g.SetStile(CIntervalloCelle::Cella(4, 3), CStileCella().SolaLettura());
    AzzeraAnnulla();
    Seleziona({{1, 1, 1, 2}, {3, 3, 4, 3}});
    QString motivo;
    EXPECT_FALSE(griglia.ApplicaStileSelezione(CStileCella().Grassetto(), &motivo));
    EXPECT_FALSE(motivo.isEmpty());
    EXPECT_EQ(g.StileCompleto(1, 1).m_peso, 400) << "the first range is rolled back too";
    EXPECT_FALSE(g.PuoAnnullare());
}

TEST_F(Editor, StileDiRiferimento)
{
    g.SetStile({2, 1, 2, 5, Tipo::Righe}, CStileCella().Grassetto());
    griglia.selectRow(1);
    const auto s = griglia.StileRiferimento();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->m_peso, 700) << "a whole row: the row's style";
    griglia.selectionModel()->clearSelection();
    griglia.SetCellaCorrente(5, 4);
    g.SetStile(CIntervalloCelle::Cella(5, 4), CStileCella().Colore(Qt::red));
    EXPECT_EQ(griglia.StileRiferimento()->m_colore, QColor(Qt::red));
}

TEST_F(Editor, FormatoCelleCambiaSoloCioCheLUtenteCambia)
{
    g.SetStile(CIntervalloCelle::Cella(2, 2), CStileCella().Colore(Qt::blue));
    g.SetStile(CIntervalloCelle::Cella(5, 5), CStileCella().Font(QStringLiteral("Courier New"), 12));
    AzzeraAnnulla();
    Seleziona({{2, 2, 3, 3}, {5, 4, 5, 5}});
    CMessaggiMostrati messaggi;
    int aperture = 0;
    CSostituisciModali modali([&](QDialog& d) {
        ++aperture;
        auto& f = dynamic_cast<CDialogoFormatoCelle&>(d);
        d.resize(d.sizeHint());
        d.grab().save(FileSchermata(QStringLiteral("formato-celle.png")));
        // A colour that is no colour is refused and the dialog stays.
        f.findChild<QLineEdit*>(QStringLiteral("sfondo"))->setText(QStringLiteral("giallo"));
        f.accept();
        EXPECT_NE(f.result(), QDialog::Accepted);
        f.findChild<QLineEdit*>(QStringLiteral("sfondo"))->setText(QStringLiteral("#ffff00"));
        f.findChild<QCheckBox*>(QStringLiteral("grassetto"))->setChecked(true);
        f.findChild<QCheckBox*>(QStringLiteral("bordoSotto"))->setChecked(true);
        f.findChild<QComboBox*>(QStringLiteral("bordoSottoTratto"))->setCurrentIndex(3);
        f.accept();
        return f.result();
    });
    ASSERT_TRUE(griglia.FormatoCelle());
    EXPECT_EQ(aperture, 1);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_TRUE(messaggi.testi[0].contains(QStringLiteral("giallo")));
    for (const auto& [r, c] : {std::pair{2, 2}, {3, 3}, {5, 4}, {5, 5}}) {
        EXPECT_EQ(g.StileCompleto(r, c).m_sfondo, QColor(255, 255, 0)) << r << "," << c;
        EXPECT_EQ(g.StileCompleto(r, c).m_peso, 700);
        ASSERT_TRUE(g.StileCompleto(r, c).m_bordi[BORDO_SOTTO]);
        EXPECT_EQ(g.StileCompleto(r, c).m_bordi[BORDO_SOTTO]->tratto, TrattoBordo::Doppio);
    }
    EXPECT_EQ(g.StileCompleto(2, 2).m_colore, QColor(Qt::blue)) << "its own colour stays";
    EXPECT_EQ(g.StileCompleto(5, 5).m_font, QStringLiteral("Courier New"));
    EXPECT_EQ(g.StileCompleto(5, 5).m_dimensione, 12.0);
    EXPECT_EQ(g.StileCompleto(4, 4).m_peso, 400) << "outside the selection";
    ASSERT_TRUE(g.Annulla());
    EXPECT_EQ(g.StileCompleto(5, 4).m_peso, 400) << "one step undoes both ranges";
    EXPECT_FALSE(g.PuoAnnullare());
}

TEST_F(Editor, FormatoCelleAnnullatoNonCambiaNulla)
{
    griglia.SetCellaCorrente(2, 2);
    CSostituisciModali modali([](QDialog& d) {
        d.findChild<QCheckBox*>(QStringLiteral("corsivo"))->setChecked(true);
        d.reject();
        return d.result();
    });
    EXPECT_FALSE(griglia.FormatoCelle());
    EXPECT_FALSE(g.StileCompleto(2, 2).m_corsivo.value_or(false));
    EXPECT_FALSE(g.PuoAnnullare());
}

} // namespace
