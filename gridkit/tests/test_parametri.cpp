#include "AiutoTest.h"
#include "CParametriGriglia.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using Tipo = CIntervalloCelle::Tipo;

// ------------------------------------------------------------ rows, columns and covers

struct CasoStruttura {
    const char* nome;
    std::function<void(CParametriGriglia&)> operazione;
    CIntervalloCelle coperturaAttesa; // of the cover that began at (3, 2)-(4, 3); invalid = gone
    const char* testoIn32;            // what (3, 2) then holds
};

TEST(Parametri, InserireERimuovereSpostaCelleECoperture)
{
    const CasoStruttura casi[] = {
        {"riga sopra", [](CParametriGriglia& g) { g.InserisciRighe(2, 2); }, {5, 2, 6, 3}, ""},
        {"riga dentro", [](CParametriGriglia& g) { g.InserisciRighe(4, 1); }, {3, 2, 5, 3}, "3,2"},
        {"riga sotto", [](CParametriGriglia& g) { g.InserisciRighe(5, 3); }, {3, 2, 4, 3}, "3,2"},
        {"rimossa sopra", [](CParametriGriglia& g) { g.RimuoviRighe(1, 2); }, {1, 2, 2, 3}, "5,2"},
        {"rimossa metà", [](CParametriGriglia& g) { g.RimuoviRighe(4, 5); }, {3, 2, 3, 3}, "3,2"},
        {"rimossa tutta", [](CParametriGriglia& g) { g.RimuoviRighe(2, 4); }, {0, 0, -1, -1}, "6,2"},
        {"colonna prima", [](CParametriGriglia& g) { g.InserisciColonne(1, 1); }, {3, 3, 4, 4}, "3,1"},
        {"colonna tolta", [](CParametriGriglia& g) { g.RimuoviColonne(3, 3); }, {3, 2, 4, 2}, "3,2"},
        {"colonne tolte", [](CParametriGriglia& g) { g.RimuoviColonne(2, 3); }, {0, 0, -1, -1}, "3,4"},
        {"colonne tolte prima", [](CParametriGriglia& g) { g.RimuoviColonne(1, 1); }, {3, 1, 4, 2}, "3,3"},
    };
    for (const auto& c : casi) {
        CParametriGriglia g;
        RiempiGriglia(g, 6, 4);
        ASSERT_TRUE(g.Copri({3, 2, 4, 3}));
        c.operazione(g);
        const CIntervalloCelle* cop = g.Copertura(c.coperturaAttesa.primaRiga, c.coperturaAttesa.primaColonna);
        if (c.coperturaAttesa.Valido()) {
            ASSERT_TRUE(cop) << c.nome;
            EXPECT_EQ(*cop, c.coperturaAttesa) << c.nome;
        } else {
            EXPECT_TRUE(g.Coperture().empty()) << c.nome;
        }
        EXPECT_EQ(g.Testo(3, 2), QString::fromUtf8(c.testoIn32)) << c.nome;
    }
}

TEST(Parametri, CopertureRifiutateOSostituite)
{
    CParametriGriglia g;
    RiempiGriglia(g, 5, 5);
    EXPECT_FALSE(g.Copri({0, 1, 1, 2})) << "header and body cells cannot be joined";
    EXPECT_FALSE(g.Copri({2, 0, 2, 1}));
    EXPECT_FALSE(g.Copri({4, 4, 6, 6})) << "outside the grid";
    EXPECT_TRUE(g.Copri({0, 2, 0, 4})) << "merged column headers";
    EXPECT_TRUE(g.Copri({1, 1, 2, 2}));
    EXPECT_TRUE(g.Copri({2, 2, 3, 3}));
    ASSERT_EQ(g.Coperture().size(), 2u) << "the overlapped cover is replaced";
    EXPECT_EQ(g.Copertura(1, 1), nullptr);
    EXPECT_TRUE(g.RimuoviCopertura(3, 3));
    EXPECT_FALSE(g.RimuoviCopertura(3, 3));
}

// ------------------------------------------------------------ sorting

TEST(Parametri, OrdinaNumeriPrimaDeiTestiEVuotiInFondo)
{
    CParametriGriglia g;
    g.SetNumeroColonne(2);
    const std::vector<std::pair<QString, QString>> righe = {
        {"10", "a"}, {"", "b"}, {"2,5", "c"}, {"beta", "d"}, {"Alfa", "e"}, {"2.5", "f"}, {"-1", "g"},
    };
    g.SetNumeroRighe(static_cast<int>(righe.size()));
    for (int i = 0; i < static_cast<int>(righe.size()); ++i) {
        g.SetTesto(i + 1, 1, righe[i].first);
        g.SetTesto(i + 1, 2, righe[i].second);
    }
    ASSERT_TRUE(g.OrdinaRighe(1).ok);
    QString ordine;
    for (int r = 1; r <= g.NumeroRighe(); ++r)
        ordine += g.Testo(r, 2);
    // -1, 2.5 (c before f: equal keys keep their order), 10, then texts
    // without regard to case (Alfa, beta), empty last.
    EXPECT_EQ(ordine, QStringLiteral("gcfaedb"));

    ASSERT_TRUE(g.OrdinaRighe(1, false).ok);
    ordine.clear();
    for (int r = 1; r <= g.NumeroRighe(); ++r)
        ordine += g.Testo(r, 2);
    EXPECT_EQ(ordine, QStringLiteral("acfgdeb")) << "descending, empty cells still last";
}

TEST(Parametri, OrdinaSpostaLeRigheInteraELasciaLeFisse)
{
    CParametriGriglia g;
    RiempiGriglia(g, 5, 3);
    g.SetTesto(1, 1, QStringLiteral("mm")); // a units row
    g.SetRigheFisse(1);
    for (int r = 2; r <= 5; ++r)
        g.SetNumero(r, 2, 10.0 - r);
    g.SetAltezzaRiga(5, 33);
    g.NascondiRighe(4, 4);
    g.SetStile(CIntervalloCelle::Cella(5, 3), CStileCella().Sfondo(Qt::yellow));
    g.Copri({5, 1, 5, 2});
    ASSERT_TRUE(g.OrdinaRighe(2).ok);
    EXPECT_EQ(g.Testo(1, 1), QStringLiteral("mm"));
    EXPECT_EQ(g.Testo(2, 3), QStringLiteral("5,3")) << "row 5 (value 5) first, with its other cells";
    EXPECT_EQ(g.AltezzaRiga(2), 33);
    EXPECT_EQ(g.StileCompleto(2, 3).m_sfondo, QColor(Qt::yellow));
    ASSERT_TRUE(g.Copertura(2, 2));
    EXPECT_EQ(*g.Copertura(2, 2), (CIntervalloCelle{2, 1, 2, 2})) << "a cover inside one row moves with it";
    EXPECT_TRUE(g.RigaNascosta(3)) << "row 4 (value 6) is now row 3, still hidden";
    EXPECT_EQ(g.Testo(5, 3), QStringLiteral("2,3"));
}

TEST(Parametri, OrdinaRifiutaRigheUniteDaCopertureEDiceIlPerche)
{
    CParametriGriglia g;
    RiempiGriglia(g, 4, 2);
    g.SetNumero(1, 1, 9);
    g.Copri({2, 2, 3, 2});
    const auto esito = g.OrdinaRighe(1);
    EXPECT_FALSE(esito.ok);
    EXPECT_FALSE(esito.motivo.trimmed().isEmpty());
    EXPECT_EQ(g.Numero(1, 1), 9.0) << "nothing moved";
}

// ------------------------------------------------------------ styles

TEST(Parametri, StileCompostoInOrdine)
{
    CParametriGriglia g;
    RiempiGriglia(g, 3, 3);
    g.SetStileStandard(CStileCella().Font(QStringLiteral("Arial"), 8).Colore(Qt::darkGray));
    g.SetStile({1, 2, 3, 2, Tipo::Colonne}, CStileCella().Sfondo(Qt::green).Colore(Qt::blue));
    g.SetStile({2, 1, 2, 3, Tipo::Righe}, CStileCella().Sfondo(Qt::red));
    g.SetStile(CIntervalloCelle::Cella(2, 2), CStileCella().Grassetto());

    EXPECT_EQ(g.StileCompleto(1, 1).m_colore, QColor(Qt::darkGray));
    EXPECT_EQ(g.StileCompleto(1, 2).m_sfondo, QColor(Qt::green));
    EXPECT_EQ(g.StileCompleto(2, 2).m_sfondo, QColor(Qt::red)) << "the row's style over the column's";
    EXPECT_EQ(g.StileCompleto(2, 2).m_colore, QColor(Qt::blue));
    EXPECT_EQ(g.StileCompleto(2, 2).m_peso, 700);
    EXPECT_EQ(g.StileCompleto(2, 2).m_dimensione, 8.0);
    EXPECT_EQ(g.StileCompleto(0, 2).m_controllo, TipoControllo::Intestazione);

    // Replacing drops what the cell had; overlaying keeps it.
    g.SetStile(CIntervalloCelle::Cella(2, 2), CStileCella().Sfondo(Qt::white), CParametriGriglia::ModoStile::Unisci);
    EXPECT_EQ(g.StileCompleto(2, 2).m_peso, 700);
    g.SetStile(CIntervalloCelle::Cella(2, 2), CStileCella().Sfondo(Qt::white),
               CParametriGriglia::ModoStile::Sostituisci);
    EXPECT_EQ(g.StileCompleto(2, 2).m_peso, 400);
}

TEST(Parametri, CelleNumericheTengonoNumeri)
{
    CParametriGriglia g;
    RiempiGriglia(g, 2, 2);
    g.SetStile({1, 1, 2, 1, Tipo::Colonne}, CStileCella().Numero(FormatoNumero::Fisso, 2));
    g.SetTesto(1, 1, QStringLiteral("1.5"));
    EXPECT_TRUE(g.Valore(1, 1).EUnNumero());
    EXPECT_EQ(g.TestoMostrato(1, 1), QStringLiteral("1,50"));
    EXPECT_EQ(g.Testo(1, 1), QStringLiteral("1.5"));
    g.SetTesto(1, 2, QStringLiteral("1.5"));
    EXPECT_TRUE(g.Valore(1, 2).EUnTesto()) << "a text cell keeps the text";
    EXPECT_EQ(g.Numero(1, 2), 1.5);
}

// ------------------------------------------------------------ the user's changes

TEST(Parametri, CambiamentiDellUtenteRispettanoSolaLetturaENumeri)
{
    CParametriGriglia g;
    RiempiGriglia(g, 3, 3);
    g.SetStile({1, 2, 3, 2, Tipo::Colonne}, CStileCella().Numero(FormatoNumero::Generale, 0));
    g.SetStile(CIntervalloCelle::Cella(3, 3), CStileCella().SolaLettura());
    QSignalSpy cambiate(&g, &CParametriGriglia::cellaCambiataDaUtente);

    struct Caso {
        int r, c;
        const char* testo;
        bool ok;
        const char* dopo;
    };
    const Caso casi[] = {
        {1, 2, "2,75", true, "2.75"},  {1, 2, "abc", false, "2.75"}, {1, 1, "abc", true, "abc"},
        {3, 3, "x", false, "3,3"},     {1, 2, "", true, ""},
    };
    for (const auto& c : casi) {
        const auto esito = g.ImpostaDaUtente(c.r, c.c, QString::fromUtf8(c.testo));
        EXPECT_EQ(esito.ok, c.ok) << c.testo;
        EXPECT_EQ(esito.motivo.isEmpty(), c.ok) << c.testo;
        EXPECT_EQ(g.Testo(c.r, c.c), QString::fromUtf8(c.dopo)) << c.testo;
    }
    EXPECT_EQ(cambiate.count(), 3);

    g.SetSolaLettura(true);
    EXPECT_FALSE(g.ImpostaDaUtente(2, 1, QStringLiteral("y")).ok);
    EXPECT_FALSE(g.CancellaDaUtente({1, 1, 2, 2}).ok);
    EXPECT_TRUE(g.SetTesto(2, 1, QStringLiteral("y"))) << "the program still writes";
}

TEST(Parametri, CancellaDellUtenteSiFermaSuCelleDiSolaLettura)
{
    CParametriGriglia g;
    RiempiGriglia(g, 3, 3);
    g.SetStile(CIntervalloCelle::Cella(2, 2), CStileCella().SolaLettura());
    EXPECT_FALSE(g.CancellaDaUtente({1, 1, 3, 3}).ok);
    EXPECT_EQ(g.Testo(1, 1), QStringLiteral("1,1")) << "nothing cleared";
    EXPECT_TRUE(g.CancellaDaUtente({1, 1, 1, 3}).ok);
    EXPECT_TRUE(g.Testo(1, 3).isEmpty());
}

// ------------------------------------------------------------ undo

TEST(Parametri, TransazioneAnnullataInUnPassoERollback)
{
    CParametriGriglia g;
    RiempiGriglia(g, 4, 4);
    g.SetRegistraAnnulla(true);
    const CDatiGriglia prima = g.Dati();

    g.IniziaTransazione(QStringLiteral("Allinea"));
    for (int r = 1; r <= 3; ++r)
        g.SetStile(CIntervalloCelle::Cella(r, r), CStileCella().Allinea(AllineamentoOrizzontale::Destra));
    g.ConfermaTransazione();
    EXPECT_EQ(g.StileCompleto(3, 3).m_allineamento, AllineamentoOrizzontale::Destra);
    ASSERT_TRUE(g.Annulla());
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(g.StileCompleto(r, r).m_allineamento, AllineamentoOrizzontale::Sinistra);
    EXPECT_FALSE(g.PuoAnnullare());

    g.IniziaTransazione(QStringLiteral("Formato"));
    g.SetStile(CIntervalloCelle::Cella(1, 1), CStileCella().Grassetto());
    g.InserisciRighe(2, 3);
    g.AnnullaTransazione();
    EXPECT_EQ(g.NumeroRighe(), 4);
    EXPECT_EQ(g.StileCompleto(1, 1).m_peso, 400);
    EXPECT_FALSE(g.PuoAnnullare()) << "a rolled-back transaction leaves no undo step";

    g.SetTesto(2, 2, QStringLiteral("nuovo"));
    g.OrdinaRighe(1, false);
    ASSERT_TRUE(g.Annulla());
    ASSERT_TRUE(g.Annulla());
    EXPECT_EQ(g.Testo(2, 2), QStringLiteral("2,2"));
    EXPECT_EQ(g.Testo(1, 1), QStringLiteral("1,1"));
}

TEST(Parametri, AggiornamentiBloccatiNotificanoUnaVolta)
{
    CParametriGriglia g;
    QSignalSpy reset(&g, &QAbstractItemModel::modelReset);
    QSignalSpy inserite(&g, &QAbstractItemModel::rowsInserted);
    g.BloccaAggiornamenti(true);
    RiempiGriglia(g, 50, 5);
    EXPECT_EQ(inserite.count(), 0);
    g.BloccaAggiornamenti(false);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(g.rowCount(), 50);
    EXPECT_EQ(g.headerData(0, Qt::Vertical).toString(), QStringLiteral("1")) << "row numbers in the row header";
}

} // namespace
