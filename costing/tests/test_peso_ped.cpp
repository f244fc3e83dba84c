// Weight, internal volume, pressure-equipment category and the material
// surcharge estimate.
#include "AmbienteRegole.h"
#include "CampiGeom.h"
#include "DatiCalcolo.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr double PI = 3.141592654;

} // namespace

using Peso = ProvaRegole;

TEST_F(Peso, DefaultCoilWeighedPartByPart)
{
    geom g = BatteriaPredefinita(regole, 2, MONOFASE);
    // Copper tubes 15.88 x 0.40, 80 of 1000 + 50 mm, 2.5 % scrap, 8.93 kg/dm3.
    const double tubi = 80 * 1050.0 / 1000.0 * 1.025 * ((15.88 - 0.4) / 1000.0 * PI * 8.93) * 0.4;
    // Aluminium fins 0.11 mm, 2.71 kg/dm3, the pattern less the tube holes, 400 fins per metre.
    const double alette = (34.64 * 40.0 - 15.88 * 15.88 * 0.25 * 3.1415) * 2.71 * 0.11 / 1000.0 * (1000.0 * 80 / 2.5 / 1000.0);
    // Galvanized frame 1.5 mm (end plates weighed at 2.5 mm), 210 mm deep, 800 mm high, no supports.
    const double telaio = 2.0 * 1.105 * 0.304 * 1.5 * 7.85 + 2.5 * 7.85 * 354.0 * 830.0 / 1000000.0 + 2.5 * 7.85 * 0.83 * 0.304;
    // Two 48 x 1.5 mm copper headers of the height plus 150 mm.
    const double collettori = 2.0 * (48.0 - 3.0) * 3.1415 * 8.93 * 1.5 / 1000.0 * 0.95;
    const double curve = 10 * 2 * 0.022 + 70 * 0.03;
    EXPECT_NEAR(regole.CalcolaPeso(g), tubi + alette + telaio + collettori + curve, 1e-9);

    // A bare-tube coil has no fins.
    g.tuboLiscio = true;
    EXPECT_NEAR(regole.CalcolaPeso(g), tubi + telaio + collettori + curve, 1e-9);
}

TEST_F(Peso, SupportsSheetsFlangesAndTheSeparator)
{
    // One row: a support every full 1800 mm.
    geom g = BatteriaCatalogo(94, 2, 1, 20, 3599, 10, 2.5);
    g.pMaker = &regole;
    Costruisci(regole, g, CondizioniPredefinite(MONOFASE), MONOFASE);
    const double corta = regole.CalcolaPeso(g);
    g.lunghezza = 3600;
    const double supporto = (34.64 + 95.0) * (40.0 * 20) / 1000000.0 * 1.5 * 7.85;
    const double millimetro = regole.CalcolaPeso(g) - corta - supporto;
    EXPECT_GT(millimetro, 0.0);
    EXPECT_LT(millimetro, 0.05);

    // A 2 mm frame: the length-wise sheets weigh 2/1.5, the end plates stay at 2.5 mm.
    const double sottile = regole.CalcolaPeso(g);
    const int profondita = regole.SpessoreTelaio(g, false, 1);
    g.telaio.spessore = 2.0;
    EXPECT_NEAR(regole.CalcolaPeso(g) - sottile,
                2.0 * 3.705 * (profondita + 94.0) / 1000.0 * 0.5 * 7.85 + (34.64 + 95.0) * 1600.0 / 1000000.0 * 0.5 * 7.85,
                1e-9);

    // Flanges DIN 2642 steel of size 5: 1.9 kg each, twice with counter-flanges.
    geom f = BatteriaPredefinita(regole, 2, MONOFASE);
    const double senza = regole.CalcolaPeso(f);
    g_attacchiFlangiati = true;
    g_categoriaFlangia = 2;
    g_materialeFlangia = 6;
    EXPECT_NEAR(regole.CalcolaPeso(f) - senza, 3.8, 1e-9);
    g_controflange = true;
    EXPECT_NEAR(regole.CalcolaPeso(f) - senza, 7.6, 1e-9);

    // Separator type 3 on 1000 x 800 mm: supports, blades and (choice 2, Al 2 mm) its casing.
    AzzeraImpostazioni();
    g_tipoSeparatore = 3;
    const double conSeparatore = regole.CalcolaPeso(f);
    g_materialeSeparatore = 2;
    EXPECT_NEAR(regole.CalcolaPeso(f) - conSeparatore, (244.0 * 800 * 2 + 1080.0 * 244 * 2) / 1000000.0 * 2.0 * 2.71, 1e-9);
}

TEST_F(Peso, InternalVolumeOfTubesAndHeaders)
{
    geom g = BatteriaPredefinita(regole, 2, MONOFASE);
    const double tubi = 0.01508 * 0.01508 * (1200.0 * 80 / 1000.0) * 3.1415 * 0.25;
    const double perCollettore = 45.0 * 45.0 * 0.95 * 0.25 * 3.1415 / 1000000.0;
    EXPECT_NEAR(regole.CalcolaVolumeInterno(g), tubi + 2.0 * perCollettore, 1e-12);

    // An evaporator's distributors take the place of its inlet header; with
    // arrangement 6 its outlet headers are a third of the height.
    geom ed = BatteriaPredefinita(regole, 2, EVAPORATORE);
    ed.tipoCollettore = 6;
    const collettore& out = ed.collettoreOut;
    const double foro = out.diametroEsterno - 2.0 * out.spessore;
    EXPECT_NEAR(regole.CalcolaVolumeInterno(ed),
                tubi + foro * foro * ((800.0 / 3.0 + 150.0) / 1000.0) * 0.25 * 3.1415 / 1000000.0 * out.numero, 1e-12);
}

TEST(CategoriaPED, ClassifiedByTheTablesOfEveryFluidGroup)
{
    struct caso {
        int tubazione;
        double dn, volume, ps;
        bool liquido;
        int gruppo, apparecchio;
        int tabella, categoria;
    } casi[] = {
        // Vessels, gases.
        {0, 0, 2, 10, false, 1, 0, 0, 0},
        {0, 0, 2, 20, false, 1, 0, 1, 1},
        {0, 0, 10, 30, false, 1, 0, 1, 3},
        {0, 0, 100, 20, false, 1, 0, 1, 4},
        {0, 0, 50, 10, false, 2, 0, 2, 2},
        {0, 0, 2, 30, false, 2, 0, 2, 1},
        {0, 0, 0.5, 300, false, 2, 0, 1, 3},
        {0, 0, 5, 1500, false, 0, 0, 1, 4},
        {0, 0, 5, 100, false, 0, 0, 0, 0},
        // Vessels, liquids.
        {0, 0, 2, 150, true, 1, 0, 3, 2},
        {0, 0, 0.5, 600, true, 1, 0, 3, 2},
        {0, 0, 0.3, 501, true, 1, 0, 3, 0},
        {0, 0, 2, 600, true, 1, 0, 3, 3},
        {0, 0, 50, 10, true, 2, 0, 0, 0},
        {0, 0, 2000, 20, true, 2, 0, 4, 1},
        {0, 0, 20, 600, true, 2, 0, 3, 3},
        {0, 0, 5, 600, true, 0, 0, 3, 3},
        {0, 0, 5, 400, true, 0, 0, 0, 0},
        // Other equipment kinds above 2 litres.
        {0, 0, 3, 5, true, 2, 2, 5, 1},
        {0, 0, 3, 40, false, 1, 3, 5, 4},
        {0, 0, 30, 10, false, 2, 2, 5, 3},
        // Piping, gases.
        {1, 32, 0, 10, false, 1, 0, 6, 1},
        {1, 50, 0, 30, false, 1, 0, 6, 2},
        {1, 100, 0, 40, false, 1, 0, 6, 3},
        {1, 20, 0, 40, false, 1, 0, 0, 0},
        {1, 50, 0, 30, false, 2, 0, 7, 1},
        {1, 150, 0, 30, false, 2, 0, 7, 2},
        {1, 300, 0, 20, false, 2, 0, 7, 3},
        {1, 300, 0, 20, false, 0, 0, 0, 0},
        // Piping, liquids.
        {1, 50, 0, 50, true, 1, 0, 8, 2},
        {1, 50, 0, 5, true, 1, 0, 0, 0},
        {1, 30, 0, 600, true, 1, 0, 8, 3},
        {1, 250, 0, 30, true, 2, 0, 9, 1},
        {1, 250, 0, 600, true, 2, 0, 9, 2},
    };
    for (const caso& c : casi) {
        const double limite = 100.0;
        const risultatoPED r = CalcolaCategoriaPEDTabella(c.tubazione, c.dn, c.volume, c.ps, c.liquido ? 100.0 : 101.0,
                                                          c.apparecchio, limite, c.gruppo);
        EXPECT_EQ(r.tabella, c.tabella) << c.tubazione << " DN " << c.dn << " V " << c.volume << " PS " << c.ps
                                        << " group " << c.gruppo;
        EXPECT_EQ(r.categoria, c.categoria) << c.tubazione << " DN " << c.dn << " V " << c.volume << " PS " << c.ps
                                            << " group " << c.gruppo;
        EXPECT_EQ(r.tubazione, c.tubazione);
        EXPECT_EQ(r.pressione, c.ps);
    }
}

TEST(CategoriaPED, FluidTable)
{
    struct caso {
        int id, gruppo;
        double limite1, limite2;
    } casi[] = {{1, 2, 1000, 111}, {9, 2, 1000, 111}, {4, 2, 500, 20},  {81, 2, 500, 20},  {82, 1, 500, 20},
                {10, 2, 500, 111}, {53, 2, 500, 111}, {2, 2, 0, 0},     {54, 2, 0, 0},     {41, 2, 0, 500},
                {26, 2, 218, 500}, {31, 2, 250, 500}, {34, 2, 113, 225}, {42, 2, 120, 240}, {46, 2, 154, 500},
                {0, 0, 0, 0},      {14, -1, 0, 0},    {83, -1, 0, 0},   {48, -1, 0, 0}};
    for (const caso& c : casi) {
        const fluidoPED f = CMaker::CercaFluidoPED(c.id);
        EXPECT_EQ(f.idFluido, c.id);
        EXPECT_EQ(f.gruppo, c.gruppo) << c.id;
        if (c.gruppo >= 0) {
            EXPECT_EQ(f.limite1, c.limite1) << c.id;
            EXPECT_EQ(f.limite2, c.limite2) << c.id;
        }
    }
}

using CategoriaCoil = ProvaRegole;

TEST_F(CategoriaCoil, CategoryOfTheDefaultWaterCoil)
{
    geom g = BatteriaPredefinita(regole, 2, MONOFASE);
    const fluidoPED acqua = CMaker::CercaFluidoPED(1);
    const auto categoria = [&](double ps, double ts) {
        return regole.CalcolaCategoriaPED(g, ps, ts, 0, acqua.limite1, acqua.limite2, acqua.gruppo, 1);
    };
    EXPECT_EQ(categoria(0.5, 80.0).categoria, -1);
    EXPECT_EQ(categoria(0.51, 80.0).categoria, 0);
    // The 48 mm copper header classifies by its 45 mm bore; 1.27 l of header
    // makes it piping. Up to 111 °C water is a liquid (no table), above it a
    // gas: table 7, PS x DN 1350 > 1000.
    const risultatoPED liquido = categoria(30.0, 111.0);
    EXPECT_EQ(liquido.categoria, 0);
    EXPECT_EQ(liquido.tabella, 0);
    EXPECT_EQ(liquido.tubazione, 1);
    const risultatoPED gas = categoria(30.0, 112.0);
    EXPECT_EQ(gas.categoria, 1);
    EXPECT_EQ(gas.tabella, 7);
    EXPECT_EQ(gas.pressione, 30.0);
    // At 25 bar the bore (1125) is above the line, DN40 of a steel header (1000) is not.
    EXPECT_EQ(categoria(25.0, 112.0).categoria, 1);
    g.collettoreOut.materiale = 6;
    EXPECT_EQ(categoria(25.0, 112.0).categoria, 0);
    // A size beyond the DN table classifies as the largest, DN150: 3750 > 3500.
    g.collettoreOut.dimensione = 13;
    EXPECT_EQ(categoria(25.0, 112.0).categoria, 2);
    // No outlet size: the inlet header's DN40 alone.
    g.collettoreOut.dimensione = -1;
    EXPECT_EQ(categoria(25.0, 112.0).categoria, 0);
    EXPECT_EQ(categoria(26.0, 112.0).categoria, 1);
}

using ExtraMateriali = ProvaRegole;

TEST_F(ExtraMateriali, SurchargeOfTheNonStandardTube)
{
    geom g = BatteriaPredefinita(regole, 2, MONOFASE);
    g.collettoreIn.materiale = g.collettoreOut.materiale = 6;
    QString nota;
    // 0.40 mm tubes against the standard 0.35 mm, at 21686 lire/kg of copper.
    const double lunghezza = 1050.0 * 80 / 1000.0 * 1.02;
    const double standard = 21686.0 * (15.88 - 0.35) * 0.35 / 1000.0 * 3.1415 * 8.93 * lunghezza;
    const double reale = 1.3 * ((15.08 + 15.88) * 0.5 / 1000.0 * 3.1415 * 8.93 * lunghezza * 0.4) * 1.1 * 21686.0;
    const int extra = regole.CalcolaExtraMateriali(g, nota);
    EXPECT_GT(extra, 0);
    EXPECT_GT(regole.m_extraTubi, (reale - standard) / 1936.27);
    EXPECT_EQ(regole.m_extraAlette, 0.0);
    EXPECT_EQ(regole.m_extraTelaio, 0.0);

    // The standard construction costs nothing more; steel tubes are not estimated.
    g.tubo.spessore = 0.35;
    g.tubo.diametroInterno = 15.18;
    EXPECT_EQ(regole.CalcolaExtraMateriali(g, nota), 0);
    geom acciaio = BatteriaCatalogo(105, 2, 4, 20, 1000, 10, 2.5);
    EXPECT_EQ(regole.CalcolaExtraMateriali(acciaio, nota), 0);

    CDatabaseProva batterie(QStringLiteral("batterie"));
    batterie.Esegui(QStringLiteral("DELETE FROM MATER WHERE IDMATER = 1"));
    regole.ImpostaConnessioni(batterie.Conn(), DbPrezzi());
    EXPECT_EQ(regole.CalcolaExtraMateriali(g, nota), -999999);
}
