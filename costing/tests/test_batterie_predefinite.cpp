// The default coil of every edition and coil kind, sized, weighed,
// dimensioned and priced from the seed rows of the template databases.
#include "AmbienteRegole.h"
#include "CampiGeom.h"
#include "Numeri.h"

#include <gtest/gtest.h>

namespace {

// Weight worked by hand from the seed rows: copper tubes 15.88 x 0.40
// (8.93 kg/dm3), aluminium fins 0.11 mm (2.71 kg/dm3) at 2.5 mm, galvanized
// frame 1.5 mm (7.85 kg/dm3, end plates at 2.5 mm), copper headers.
double PesoAMano(double pt, double pr, double altezza, double profondita, int circuiti, const geom& g)
{
    const double pi = 3.141592654;
    const double tubi = 80 * 1050.0 / 1000.0 * 1.025 * ((15.88 - 0.4) / 1000.0 * pi * 8.93) * 0.4;
    const double alette = (pr * pt - 15.88 * 15.88 * 0.25 * 3.1415) * 2.71 * 0.11 / 1000.0 * 32.0;
    const double p = profondita;
    const double telaio = 2.0 * 1.105 * (p + 94.0) / 1000.0 * 1.5 * 7.85 + 2.5 * 7.85 * (p + 144.0) * (altezza + 30.0) / 1000000.0
                          + 2.5 * 7.85 * (altezza + 30.0) / 1000.0 * (p + 94.0) / 1000.0;
    double collettori = 0.0;
    for (const collettore* h : {&g.collettoreIn, &g.collettoreOut})
        collettori += (h->diametroEsterno - 2.0 * h->spessore) * 3.1415 * 8.93 * h->spessore / 1000.0 * (altezza + 150.0) / 1000.0;
    return tubi + alette + telaio + collettori + circuiti * 2 * 0.022 + (80 - circuiti) * 0.03;
}

double VolumeAMano(double altezza, bool distributori, const geom& g)
{
    double volume = 0.01508 * 0.01508 * (1200.0 * 80 / 1000.0) * 3.1415 * 0.25;
    for (const collettore* h : {&g.collettoreIn, &g.collettoreOut}) {
        if (distributori && h == &g.collettoreIn)
            continue;
        const double foro = h->diametroEsterno - 2.0 * h->spessore;
        volume += foro * foro * (altezza + 150.0) / 1000.0 * 0.25 * 3.1415 / 1000000.0;
    }
    return volume;
}

} // namespace

using BatteriePredefinite = ProvaRegole;

TEST_F(BatteriePredefinite, EveryEditionAndKind)
{
    // Headers (size index and outer diameter) and frame depths worked by hand:
    // - water, 6000 l/h at 7 °C: 48 mm copper (bore 45 mm, 1.05 m/s within 0.7 x 1.8);
    // - R22 evaporator, 30 kW on one header: suction column 35 kW, 35 mm; 20 outlets, one distributor;
    // - R134a condenser, 40 kW x 1.15 = 46 kW: inlet column 80 kW, 60 mm stored as 54 mm;
    //   outlet of the class of size 6: 35 mm;
    // - steam, velocity -1: the table rule's start position 3, 35 mm.
    // - frame: rows x row pitch + 40 mm up to 5 mm, plus 30 mm at header
    //   position 3 (size 5), nothing at position 1.
    // The totals were recomputed item by item apart from the program, from
    // the same seed rows (times, articles, material prices).
    struct caso {
        int ditta, tipo;
        int misuraIn, misuraOut;
        double dIn, dOut;
        int profondita;
        double totale;
    } casi[] = {
        {1, MONOFASE, 5, 5, 48.0, 48.0, 210, 1186.207234},
        {1, EVAPORATORE, 3, 3, 35.0, 35.0, 180, 1259.578623},
        {1, CONDENSATORE, 6, 3, 54.0, 35.0, 180, 1186.990523},
        {1, VAPORE, 3, 3, 35.0, 35.0, 180, 1162.371991},
        {2, MONOFASE, 5, 5, 48.0, 48.0, 210, 1186.207234},
        {2, EVAPORATORE, 3, 3, 35.0, 35.0, 180, 1259.578623},
        {2, CONDENSATORE, 6, 3, 54.0, 35.0, 180, 1186.990523},
        {2, VAPORE, 3, 3, 35.0, 35.0, 180, 1162.371991},
        {3, MONOFASE, 5, 5, 48.0, 48.0, 280, 1356.064336},
        {3, EVAPORATORE, 3, 3, 35.0, 35.0, 250, 1431.149389},
        {3, CONDENSATORE, 6, 3, 54.0, 35.0, 250, 1358.507551},
        {3, VAPORE, 3, 3, 35.0, 35.0, 250, 1325.449291},
    };
    for (const caso& c : casi) {
        AzzeraImpostazioni();
        geom g = BatteriaPredefinita(regole, c.ditta, c.tipo);
        const bool p60 = c.ditta == 3;
        const double pt = p60 ? 60.0 : 40.0;
        const double pr = p60 ? 52.0 : 34.64;
        const double altezza = 20 * pt;
        const std::string caso = std::to_string(c.ditta) + "/" + std::to_string(c.tipo);

        EXPECT_EQ(g.collettoreIn.dimensione, c.misuraIn) << caso;
        EXPECT_EQ(g.collettoreOut.dimensione, c.misuraOut) << caso;
        EXPECT_DOUBLE_EQ(g.collettoreIn.diametroEsterno, c.dIn) << caso;
        EXPECT_DOUBLE_EQ(g.collettoreOut.diametroEsterno, c.dOut) << caso;
        EXPECT_EQ(regole.SpessoreTelaio(g, false, static_cast<short>(c.tipo)), c.profondita) << caso;
        EXPECT_DOUBLE_EQ(regole.InterasseAttacchi(g, true), p60 ? 156.0 : 104.0) << caso;

        const int circuiti = c.tipo == EVAPORATORE ? 20 : 10;
        EXPECT_NEAR(regole.CalcolaPeso(g), PesoAMano(pt, pr, altezza, c.profondita, circuiti, g), 1e-9) << caso;
        EXPECT_NEAR(regole.CalcolaVolumeInterno(g), VolumeAMano(altezza, c.tipo == EVAPORATORE, g), 1e-12) << caso;

        infoPrezzo info;
        info.moltiplicatore = 1.89;
        dettaglioCosti det;
        regole.CalcolaPrezzo(g, info, det, static_cast<short>(c.tipo), 0);
        EXPECT_NEAR(det[dettaglioCosti::TOTALE], c.totale, 1e-6) << caso;
        EXPECT_DOUBLE_EQ(info.prezzo, RoundTo(c.totale, 0)) << caso;
        EXPECT_TRUE(info.motivo.isEmpty()) << caso;

        // Pressure-equipment category at 16 bar and 110 °C of the coil's fluid.
        const fluidoPED fluido = CMaker::CercaFluidoPED(CondizioniPredefinite(c.tipo).liquido.id);
        ASSERT_EQ(fluido.gruppo, 2) << caso;
        const risultatoPED ped = regole.CalcolaCategoriaPED(g, 16.0, 110.0, 0, fluido.limite1, fluido.limite2, fluido.gruppo, 1);
        EXPECT_GE(ped.categoria, 0) << caso;
        EXPECT_LE(ped.categoria, 1) << caso;
    }
}
