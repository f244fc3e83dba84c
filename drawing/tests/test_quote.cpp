// The document's dimension values: every kind for the default coils of the
// editions, worked by hand from the construction rules' tables, and the
// rules of the single kinds.
#include "Batterie.h"
#include "CQuoteDocumento.h"

#include <gtest/gtest.h>

namespace {

double Quota(CQuoteDocumento& q, int tipo, double passato = 0.0, QString* testo = nullptr)
{
    valoreQuota v;
    v.valore = passato;
    q.CalcolaQuota(&v, tipo);
    if (testo)
        *testo = v.testo;
    return v.valore;
}

CQuoteDocumento Fornitore(CPluvinaDoc& doc, ADOConn* batterie = nullptr)
{
    CPluvinaApp& app = CAmbienteDisegno::Istanza().App();
    return CQuoteDocumento(doc, app.m_pConnDiscfg, batterie ? batterie : app.m_pConnBatterie);
}

struct attese {
    const char* caso;
    int ditta, tipo, disegno;
    std::vector<std::pair<int, double>> valori;
    const char* testoIngresso;
    const char* testoUscita;
};

// The default coils: 4 rows of 20 tubes, 1000 mm, 10 circuits (20 for the
// evaporator), geometry 94 (P40: 40 x 34.64 mm) or 84 in the FENDRIX edition
// (P60: 60 x 52 mm, one of the geometries 1, 13, 84, 86 that sit flush).
// Headers as the rules size them: water 48 mm (size 5, 1 1/2"), evaporator
// 35/35 mm (size 3), condenser 54/35 mm (sizes 6/3), steam 35 mm (size 3).
// Kinds and their hand calculation:
//  1  finned length; 2  tubes x pitch: 20 x 40 = 800, 20 x 60 = 1200
//  3  frame depth of the frame table (rows x row pitch + 40 up to 5 mm, +30
//     mm at header position 3): 210 water, 180 the others; P60 280 / 250
//  4  header protrusion: water SPORGENZA_T2 of size 5 = 115 (at least 90);
//     condenser (54 + 65 header space) to the next 5 = 120; steam T1 of size
//     3 = 100; evaporator 50 + 32 distributor + 25 capillaries = 107 -> 110
//  8  centre distance [INTERASSI P40] 4 rows, size 5: 104; P60 156
//  9  connection height: tubes x pitch - outlet header (flush geometries)
//  10 header space 65; 11 half flange: 150/2 (size 5), 115/2 (size 3)
//  14 height - inlet header (- 10 on P60 of geometry 84)
//  17 40 + 2 % of 1000; 25, 45 shoulders 40
//  34 first tube 0.25 pitch of a staggered deep coil: 10, 15
//  41 (frame depth - centre distance) / 2; 46 (40 + 40 + height - kind 9) / 2
const attese ATTESE[] = {
    {"LUMO acqua", 1, MONOFASE, 121,
     {{1, 1000}, {2, 800}, {3, 210}, {4, 115}, {5, 48}, {6, 48}, {8, 104}, {9, 752}, {10, 65}, {11, 75}, {14, 752},
      {17, 60}, {25, 40}, {34, 10}, {41, 53}, {45, 40}, {46, 64}},
     "Ø 1 1/2\"", "Ø 1 1/2\" GAS"},
    {"JOV acqua", 2, MONOFASE, 121,
     {{1, 1000}, {2, 800}, {3, 210}, {4, 115}, {5, 48}, {6, 48}, {8, 104}, {9, 752}, {10, 65}, {11, 75}, {14, 752},
      {17, 60}, {25, 40}, {34, 10}, {41, 53}, {45, 40}, {46, 64}},
     "Ø 1 1/2\"", "Ø 1 1/2\" GAS"},
    {"FENDRIX acqua", 3, MONOFASE, 121,
     {{1, 1000}, {2, 1200}, {3, 280}, {4, 115}, {5, 48}, {6, 48}, {8, 156}, {9, 1152}, {10, 65}, {14, 1142},
      {17, 60}, {25, 40}, {34, 15}, {41, 62}, {45, 40}, {46, 64}},
     "Ø 1 1/2\"", "Ø 1 1/2\" GAS"},
    {"JOV evaporatore", 2, EVAPORATORE, 202,
     {{1, 1000}, {2, 800}, {3, 180}, {4, 110}, {6, 35}, {7, 16}, {8, 104}, {9, 765}, {10, 65}, {14, 765}, {17, 60},
      {25, 40}, {34, 10}, {41, 38}, {42, 32}, {45, 40}, {46, 57.5}},
     nullptr, "Ø 35 mm"},
    {"FENDRIX evaporatore", 3, EVAPORATORE, 202,
     {{2, 1200}, {3, 250}, {4, 110}, {8, 156}, {9, 1165}, {14, 1155}, {41, 47}, {46, 57.5}}, nullptr, "Ø 35 mm"},
    {"JOV condensatore", 2, CONDENSATORE, 148,
     {{1, 1000}, {2, 800}, {3, 180}, {4, 120}, {5, 54}, {6, 35}, {8, 104}, {9, 765}, {10, 65}, {14, 746}, {17, 60},
      {25, 40}, {34, 10}, {41, 38}, {45, 40}, {46, 57.5}},
     "Ø 54 mm", "Ø 35 mm"},
    {"LUMO condensatore", 1, CONDENSATORE, 148, {{3, 180}, {4, 120}, {14, 746}, {25, 40}, {46, 57.5}}, "Ø 54 mm", "Ø 35 mm"},
    {"FENDRIX condensatore", 3, CONDENSATORE, 148,
     {{2, 1200}, {3, 250}, {4, 120}, {8, 156}, {9, 1165}, {14, 1136}, {41, 47}, {46, 57.5}}, "Ø 54 mm", "Ø 35 mm"},
    {"JOV vapore", 2, VAPORE, 297,
     {{1, 1000}, {2, 800}, {3, 180}, {4, 100}, {24, 100}, {5, 35}, {6, 35}, {8, 104}, {11, 57.5}, {17, 60},
      {25, 40}, {26, 105}, {34, 10}, {41, 38}, {45, 40}},
     "Ø 1\"", "Ø 1\""},
    {"LUMO vapore", 1, VAPORE, 297, {{3, 180}, {4, 100}, {24, 100}, {26, 105}, {41, 38}}, "Ø 1\"", "Ø 1\""},
    {"FENDRIX vapore", 3, VAPORE, 297, {{2, 1200}, {3, 250}, {8, 156}, {41, 47}, {34, 15}}, "Ø 1\"", "Ø 1\""},
    {"LUMO evaporatore", 1, EVAPORATORE, 202, {{3, 180}, {4, 110}, {42, 32}, {7, 16}}, nullptr, "Ø 35 mm"},
};

} // namespace

TEST(QuoteDocumento, DefaultCoilOfEveryEditionAndKind)
{
    for (const attese& a : ATTESE) {
        auto doc = DocumentoProva(a.ditta, a.tipo);
        if (a.tipo == EVAPORATORE) {
            doc->m_geom.diametroDistributore[0] = 32.0;
            doc->m_geom.diametroAttaccoDistributore[0] = 16.0;
        }
        doc->m_nIdDisegno = a.disegno;
        CQuoteDocumento q = Fornitore(*doc);
        for (const auto& [tipo, valore] : a.valori)
            EXPECT_DOUBLE_EQ(Quota(q, tipo), valore) << a.caso << ", kind " << tipo;
        QString testo;
        if (a.testoIngresso) {
            Quota(q, 5, 0.0, &testo);
            EXPECT_EQ(testo, QString::fromUtf8(a.testoIngresso)) << a.caso;
        }
        Quota(q, 6, 0.0, &testo);
        EXPECT_EQ(testo, QString::fromUtf8(a.testoUscita)) << a.caso;
        // The list of the coil's drawing answers with the same values.
        CVarselJOV& d = DisegnoProva(*doc, a.tipo, a.disegno);
        for (const valoreQuota& v : d.m_elencoQuote)
            EXPECT_DOUBLE_EQ(v.valore, Quota(q, d.TipoQuota(v.idQuota))) << a.caso << ", dimension " << v.idQuota;
    }
    g_nDitta = DITTA_JOV;
}

TEST(QuoteDocumento, KindsOfSingleRules)
{
    auto doc = DocumentoProva(DITTA_JOV, MONOFASE);
    CQuoteDocumento q = Fornitore(*doc);
    geom& g = doc->m_geom;

    g.tubi = 24;
    g.passoTubi = 25.0;
    EXPECT_DOUBLE_EQ(Quota(q, 2), 600.0);
    g.passoTubi = 40.0;
    g.tubi = 20;

    // Flanges: a text only, by category.
    QString testo;
    g_flange = true;
    g_categoriaFlangia = 3;
    EXPECT_DOUBLE_EQ(Quota(q, 13, 7.0, &testo), 7.0);
    EXPECT_EQ(testo, QStringLiteral("DIN 2633"));
    g_categoriaFlangia = 4;
    Quota(q, 13, 0.0, &testo);
    EXPECT_EQ(testo, QStringLiteral("ANSI 150"));
    g_flange = false;
    Quota(q, 13, 0.0, &testo);
    EXPECT_TRUE(testo.isEmpty());

    // Connection length by the inlet header's size; beyond the table the value handed in.
    const std::pair<int, double> lunghezze[] = {{2, 105}, {3, 105}, {4, 115}, {9, 155}, {10, 165}, {12, 33}};
    for (const auto& [misura, valore] : lunghezze) {
        g.collettoreIn.dimensione = misura;
        EXPECT_DOUBLE_EQ(Quota(q, 26, 33.0), valore) << misura;
    }

    // First tube: one row of 13 tubes at 25 mm, staggered.
    g.ranghi = 1;
    g.tubi = 13;
    g.passoTubi = 25.0;
    g.disp2 = true;
    EXPECT_DOUBLE_EQ(Quota(q, 34), 31.25);
    g.tubi = 12;
    EXPECT_DOUBLE_EQ(Quota(q, 34), 18.75);
    g.disp2 = false;
    EXPECT_DOUBLE_EQ(Quota(q, 34), 12.5);

    // Edges from the header diameters.
    g.collettoreIn.diametroEsterno = 60.0;
    EXPECT_DOUBLE_EQ(Quota(q, 43), 70.0);
    g_bordoAlto = 1;
    EXPECT_DOUBLE_EQ(Quota(q, 43), 80.0);
    g.collettoreOut.diametroEsterno = 80.0;
    EXPECT_DOUBLE_EQ(Quota(q, 47), 100.0);
    g_bordoAlto = 0;
    EXPECT_DOUBLE_EQ(Quota(q, 47), 40.0);

    g.passoTubi = 30.0;
    EXPECT_DOUBLE_EQ(Quota(q, 48), 40.0);

    // Kinds that give nothing leave the value as it came.
    for (const int tipo : {18, 32, 0, 49, -3})
        EXPECT_DOUBLE_EQ(Quota(q, tipo, 12.5, &testo), 12.5) << tipo;
}

TEST(QuoteDocumento, FrameFlangeOfLightCoilsWithoutTray)
{
    // A light coil of the 25 mm pattern: 2 rows of 20 tubes, 1000 mm, 20
    // circuits. No tray (code 16, or 0) gives the narrow 20 mm flange; a
    // tray (1000 + material) gives 30 mm.
    auto doc = DocumentoProva(DITTA_JOV, MONOFASE);
    doc->m_geom = BatteriaCatalogo(113, 2, 2, 20, 1000, 20, 2.5);
    Costruisci(doc->m_maker, doc->m_geom, doc->m_dim, MONOFASE);
    doc->m_geom.pMaker = nullptr;
    ASSERT_LT(doc->m_maker.CalcolaPeso(doc->m_geom), 250.0);
    CQuoteDocumento q = Fornitore(*doc);
    for (const auto& [codice, flangia] : {std::pair{16, 20.0}, {0, 20.0}, {1016, 30.0}}) {
        g_codiceBacinella = static_cast<int16_t>(codice);
        EXPECT_DOUBLE_EQ(Quota(q, 48), flangia) << codice;
    }
    g_codiceBacinella = 16;
    g_bacinellaIntermedia = 1;
    EXPECT_DOUBLE_EQ(Quota(q, 48), 30.0);
    g_bacinellaIntermedia = 0;
    doc->m_geom.lunghezza = 2500;
    EXPECT_DOUBLE_EQ(Quota(q, 48), 30.0); // a frame support
}

TEST(QuoteDocumento, ShouldersOfTheCustomersModels)
{
    CAmbienteDisegno& a = CAmbienteDisegno::Istanza();
    const QString copia = a.Lavoro() + QStringLiteral("/batterie_spalle.db");
    CAmbienteDisegno::CopiaModello(QStringLiteral("batterie"), copia);
    ADOConn batterie;
    ASSERT_TRUE(batterie.Open(copia));
    ASSERT_TRUE(batterie.Execute(QStringLiteral("INSERT INTO STANDARD (IDSTANDARD, IDCLIENTE, SIGLA, ALTEZZA, SPALLAALTO, A, "
                                                "B, C) VALUES (9999, 5, 'X', 777, 0, 11, 22, 33)")));
    auto doc = DocumentoProva(DITTA_JOV, MONOFASE); // 800 mm high
    CQuoteDocumento q = Fornitore(*doc, &batterie);

    struct caso {
        int cliente, altezzaModello;
        double spalla;
    } casi[] = {
        {3, -1, 40.0},   // series production
        {-1, 1000, 40.0},
        {2, 1000, 100.0}, // half the model's extra height
        {5, 777, 40.0},  // the model row's shoulder is 0
        {5, 900, 35.0},  // AP 15, 1500 x 900: shoulder 35 (customer 2's CN 15 of the same height has 40)
        {5, 1234, 217.0}, // no model of that height: half the extra height
        // A customer without a model height keeps the frame's standard
        // shoulder (the model rule would give (-1 - 800) / 2).
        {10, -1, 40.0},
        {2, -1, 40.0},
    };
    for (const caso& c : casi) {
        doc->m_nIdCliente = c.cliente;
        doc->m_nAltezzaModello = c.altezzaModello;
        EXPECT_DOUBLE_EQ(Quota(q, 25), c.spalla) << c.cliente << " " << c.altezzaModello;
    }
    // With a drip tray the lower shoulder is 45; a coil in a taller casing
    // shares the room (series production).
    doc->m_nIdCliente = 3;
    g_bacinellaPiana = 1;
    EXPECT_DOUBLE_EQ(Quota(q, 45), 45.0);
    doc->m_geom.altezzaAlt = 900.0;
    EXPECT_DOUBLE_EQ(Quota(q, 25), 55.0);
    g_bacinellaPiana = 0;
    EXPECT_DOUBLE_EQ(Quota(q, 25), 50.0);

    // Model dimensions of the coil database by model and by height.
    doc->m_nIdModello = 9999;
    doc->m_nAltezzaModello = 777;
    doc->m_nIdCliente = 5;
    EXPECT_DOUBLE_EQ(Quota(q, 35), 11.0);
    EXPECT_DOUBLE_EQ(Quota(q, 36), 22.0);
    EXPECT_DOUBLE_EQ(Quota(q, 40), 33.0);
    doc->m_nIdCliente = 2; // no model of customer 2 is 777 mm high
    EXPECT_DOUBLE_EQ(Quota(q, 39, 5.0), 0.0);
    doc->m_nIdModello = 4242;
    EXPECT_DOUBLE_EQ(Quota(q, 37, 5.0), 0.0);
    doc->m_nIdCliente = 1;
    doc->m_nLarghezzaModello = 1212;
    EXPECT_DOUBLE_EQ(Quota(q, 28), 1212.0);
    doc->m_nIdCliente = 2;
    doc->m_nIdModello = 203; // CN 08: 1100 mm wide, overall 1200
    EXPECT_DOUBLE_EQ(Quota(q, 28), 1200.0);
}

TEST(QuoteDocumento, TableValuesCustomerOfTheDrawingAndDistributors)
{
    auto doc = DocumentoProva(DITTA_JOV, MONOFASE);
    CQuoteDocumento q = Fornitore(*doc);
    // The modular units' frame depth comes from their table: 4 rows, 240 mm.
    doc->m_nIdDisegno = 68;
    EXPECT_DOUBLE_EQ(Quota(q, 3), 240.0);
    doc->m_geom.ranghi = 9; // beyond the table's rows: the rules' depth
    EXPECT_DOUBLE_EQ(Quota(q, 3), doc->m_maker.SpessoreTelaio(doc->m_geom, false, 1));
    doc->m_geom.ranghi = 4;

    // A document without a customer takes the drawing's.
    int clienteLibreria = 1;
    q.ImpostaClienteLibreria(&clienteLibreria);
    doc->m_nIdCliente = 0;
    Quota(q, 1);
    EXPECT_EQ(doc->m_nIdCliente, 1);
    clienteLibreria = 5;
    Quota(q, 1);
    EXPECT_EQ(doc->m_nIdCliente, 1);

    // Distributors are read through the document's rules outside a
    // calculation too.
    ASSERT_EQ(doc->m_geom.pMaker, nullptr);
    doc->m_geom.nDistributori = 1;
    doc->m_geom.diametroDistributore[0] = 28.0;
    EXPECT_DOUBLE_EQ(Quota(q, 42), 28.0);
    doc->m_geom.diametroAttaccoDistributore[0] = 12.0;
    EXPECT_DOUBLE_EQ(Quota(q, 7), 12.0);
    doc->m_geom.nDistributori = 2;
    QString testo;
    EXPECT_DOUBLE_EQ(Quota(q, 7, 0.0, &testo), 0.0);
    EXPECT_EQ(testo, QStringLiteral("2x12"));
}
