// The fan-array search on the real fan library, and the gas pressure units.
#include "PressioneGas.h"
#include "RicercaVentilatori.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// A dry cooler's fan duty: 40000 m3/h through a 4000 x 1500 mm face at 120 Pa.
DatiRicercaVentilatori Duty(int lunghezza = 4000, int altezza = 1500)
{
    DatiRicercaVentilatori d;
    d.portata = 40000.0;
    d.maggPortata = 10.0;
    d.lunghezza = lunghezza;
    d.altezza = altezza;
    d.spazioLunghezza = d.spazioAltezza = 0.0;
    d.copertura = 0.35;
    d.splMax = 0.0;
    d.diametri = {800, 900, 1000, 1120, 1250, 1400, 1600, 1800};
    d.giri = {430, 545, 720, 960};
    d.paleMax = 9;
    d.dati[FJ_PRESSIONE] = 120.0 * 1.1;
    d.dati[FJ_TEMPERATURA] = 40.0;
    d.dati[FJ_GIOCO_RELATIVO] = 0.005;
    d.dati[FJ_DISTANZA_SORGENTE] = 10.0;
    d.dati[FJ_CORDA_PALA] = 240.0;
    d.dati[FJ_TIPO_IMBOCCO] = 3.0;
    d.dati[FJ_MARGINE_MOTORE] = 15.0;
    d.dati[FJ_CODICE_POLI] = -1.0;
    d.dati[FJ_RENDIMENTO_MINIMO] = 50.0;
    return d;
}

} // namespace

TEST(RicercaVentilatori, FansAlongBothSidesFollowTheFaceAndTheSpacing)
{
    // (length, height, spacing, diameter, strict length count) -> fans along the height, along the length
    const std::tuple<int, int, double, double, bool, int, int> casi[] = {
        {2000, 1500, 0.0, 800, false, 1, 2},   // 1500 / 800: one row
        {2000, 1500, 0.0, 1400, false, 1, 1},
        {2000, 1500, 0.0, 1600, false, 0, 1},  // too low for the fan
        {2000, 1000, 0.0, 1000, false, 1, 2},  // two fit exactly
        {900, 1000, 0.0, 1000, false, 1, 1},   // one, although wider than the coil
        {2000, 1000, 0.0, 1000, true, 1, 1},   // the screen leaves the fans inside the length
        {2100, 1000, 0.0, 1000, true, 1, 2},
        {3000, 2000, 150.0, 800, true, 2, 3},  // spacing counts on both sides
    };
    for (const auto& [l, h, s, d, stretta, alto, lungo] : casi) {
        DatiRicercaVentilatori dati = Duty(l, h);
        dati.spazioLunghezza = dati.spazioAltezza = s;
        dati.lunghezzaStretta = stretta;
        EXPECT_EQ(FilaAltezza(dati, d), alto) << l << "x" << h << " D" << d;
        EXPECT_EQ(FilaLunghezza(dati, d), lungo) << l << "x" << h << " D" << d;
    }
}

TEST(RicercaVentilatori, EnumerationKeepsItsOrderLimitsAndCoverage)
{
    DatiRicercaVentilatori dati = Duty(2000, 1000);
    dati.portata = 12000.0;
    dati.diametri = {800, 2200};
    dati.paleMax = 14;
    std::vector<PuntoVentilatore> punti;
    std::vector<std::pair<double, int>> provati;
    ControlloRicerca c;
    c.continua = [&](double d, int pale) {
        provati.emplace_back(d, pale);
        return true;
    };
    EnumeraVentilatori(dati, [&](const PuntoVentilatore& p) { punti.push_back(p); }, c);
    ASSERT_FALSE(punti.empty());
    // D 800 on a 2000 x 1000 face with 35 % coverage: at least two fans along the length.
    for (const PuntoVentilatore& p : punti) {
        EXPECT_GE(p.Numero() * 0.25 * 3.1415 * p.diametro * p.diametro / 1e6, 0.35 * 2.0 - 1e-9);
        EXPECT_GE(p.calettamento, 10.0);
        EXPECT_LE(p.calettamento, 30.0);
        EXPECT_GT(p.potenzaAsse, 0.0);
        EXPECT_FALSE(p.grandezzaMotore.empty() && p.poliMotore > 0.0);
    }
    // Blade counts stay within the solidity window: 3..7 at 800 mm; 2200 mm is too tall for the face.
    for (const auto& [d, pale] : provati) {
        EXPECT_EQ(d, 800.0);
        EXPECT_GE(pale * 240.0 / d, 0.576 - 1e-9);
        EXPECT_LE(pale * 240.0 / d, 1.536 + 1e-9);
    }
    EXPECT_TRUE(std::is_sorted(punti.begin(), punti.end(), [](const PuntoVentilatore& a, const PuntoVentilatore& b) {
        return std::tie(a.diametro, a.alto, a.lungo, a.pale) < std::tie(b.diametro, b.alto, b.lungo, b.pale);
    }));
}

TEST(RicercaVentilatori, SolidityAdmitsOnlyBladeCountsInItsWindow)
{
    DatiRicercaVentilatori dati = Duty(6000, 2300);
    dati.diametri = {2200};
    dati.paleMax = 14;
    std::vector<int> pale;
    ControlloRicerca c;
    c.continua = [&](double, int z) {
        if (pale.empty() || pale.back() != z)
            pale.push_back(z);
        return true;
    };
    EnumeraVentilatori(dati, [](const PuntoVentilatore&) {}, c);
    ASSERT_FALSE(pale.empty());
    EXPECT_EQ(pale.front(), 6); // 5 x 240 / 2200 = 0.545
    EXPECT_EQ(pale.back(), 14);
}

TEST(RicercaVentilatori, TheBestArrayIsTheFirstWithTheFewestFans)
{
    const DatiRicercaVentilatori dati = Duty();
    // Every valid point, without skipping anything.
    std::vector<PuntoVentilatore> tutti;
    EnumeraVentilatori(dati, [&](const PuntoVentilatore& p) { tutti.push_back(p); });
    ASSERT_FALSE(tutti.empty());
    const PuntoVentilatore* atteso = &tutti.front();
    for (const PuntoVentilatore& p : tutti)
        if (p.Numero() < atteso->Numero())
            atteso = &p;
    const MigliorVentilatore m = CercaMigliorVentilatore(dati);
    ASSERT_EQ(m.esito, EsitoVentilatori::Trovato);
    EXPECT_EQ(m.punto.Numero(), atteso->Numero());
    EXPECT_EQ(m.punto.diametro, atteso->diametro);
    EXPECT_EQ(m.punto.pale, atteso->pale);
    EXPECT_EQ(m.punto.giri, atteso->giri);
    EXPECT_DOUBLE_EQ(m.punto.potenzaAsse, atteso->potenzaAsse);
}

TEST(RicercaVentilatori, OutcomesTellNoArrayFromNoValidFan)
{
    // Lower than the smallest fan plus its spacing: no array and no library call.
    DatiRicercaVentilatori bassa = Duty(4000, 900);
    bassa.spazioAltezza = 150.0;
    EXPECT_EQ(CercaMigliorVentilatore(bassa).esito, EsitoVentilatori::NessunaDisposizione);
    DatiRicercaVentilatori corta = Duty(900, 1500);
    corta.spazioLunghezza = 150.0;
    EXPECT_EQ(CercaMigliorVentilatore(corta).esito, EsitoVentilatori::NessunaDisposizione);
    // Arrays fit but no fan is quiet enough.
    DatiRicercaVentilatori silenziosa = Duty();
    silenziosa.splMax = 5.0;
    EXPECT_EQ(CercaMigliorVentilatore(silenziosa).esito, EsitoVentilatori::NessunPunto);
    // A cancelled search stops at once.
    int chiamate = 0;
    ControlloRicerca c;
    c.continua = [&](double, int) { return ++chiamate < 3; };
    int validi = 0;
    EnumeraVentilatori(Duty(), [&](const PuntoVentilatore&) { ++validi; }, c);
    EXPECT_EQ(chiamate, 3);
    EXPECT_LE(validi, 2);
}

TEST(RicercaVentilatori, SoundPowersOfEqualFansAdd)
{
    // (one fan, number of fans) -> the array, dB(A): 10 log10(n) above one fan
    const std::tuple<double, int, double> casi[] = {
        {60.0, 1, 60.0}, {64.8, 2, 67.81}, {64.4, 3, 69.17}, {60.0, 10, 70.0}, {55.0, 4, 61.02},
    };
    for (const auto& [uno, n, atteso] : casi)
        EXPECT_NEAR(PressioneSonoraSchiera(uno, n), atteso, 0.01) << uno << " x" << n;
}

TEST(RicercaVentilatori, TheSoundLimitHoldsForTheWholeArray)
{
    DatiRicercaVentilatori dati = Duty();
    std::vector<PuntoVentilatore> tutti;
    EnumeraVentilatori(dati, [&](const PuntoVentilatore& p) { tutti.push_back(p); });
    ASSERT_FALSE(tutti.empty());
    // A limit that some arrays of several fans pass one fan at a time but not together.
    double limite = 0.0;
    for (const PuntoVentilatore& p : tutti)
        if (p.Numero() > 1)
            limite = std::max(limite, p.pressioneSonoraA + 1.0);
    std::size_t attesi = 0;
    bool unoPerUnoPassa = false;
    for (const PuntoVentilatore& p : tutti) {
        const double insieme = p.pressioneSonoraA + 10.0 * std::log10(p.Numero());
        attesi += insieme < limite ? 1 : 0;
        unoPerUnoPassa = unoPerUnoPassa || (p.pressioneSonoraA < limite && insieme >= limite);
    }
    ASSERT_TRUE(unoPerUnoPassa) << "the case must tell one fan from the array";
    dati.splMax = limite;
    std::vector<PuntoVentilatore> silenziosi;
    EnumeraVentilatori(dati, [&](const PuntoVentilatore& p) { silenziosi.push_back(p); });
    EXPECT_EQ(silenziosi.size(), attesi);
    for (const PuntoVentilatore& p : silenziosi)
        EXPECT_LT(p.pressioneSonoraA + 10.0 * std::log10(p.Numero()), limite) << p.Numero() << "x" << p.diametro;
    const MigliorVentilatore m = CercaMigliorVentilatore(dati);
    if (m.esito == EsitoVentilatori::Trovato)
        EXPECT_LT(PressioneSonoraSchiera(m.punto.pressioneSonoraA, m.punto.Numero()), limite);
}

TEST(RicercaVentilatori, BeltDriveRatesOnceAndReportsTheSpeedItChose)
{
    DatiRicercaVentilatori dati = Duty();
    dati.diametri = {1250};
    dati.dati[FJ_TRASMISSIONE] = 1.0;
    int valutazioni = 0;
    ControlloRicerca c;
    c.continua = [&](double, int) {
        ++valutazioni;
        return true;
    };
    std::vector<PuntoVentilatore> punti;
    EnumeraVentilatori(dati, [&](const PuntoVentilatore& p) { punti.push_back(p); }, c);
    // One rating per array and blade count (1250 mm: 3 to 8 blades).
    int schiere = 0;
    for (int alto = 1; alto <= FilaAltezza(dati, 1250); ++alto)
        for (int lungo = 1; lungo <= FilaLunghezza(dati, 1250); ++lungo)
            if (lungo * alto * 0.25 * 3.1415 * 1.5625 >= 0.35 * 6.0)
                ++schiere;
    EXPECT_EQ(valutazioni, schiere * 6);
    ASSERT_FALSE(punti.empty());
    EXPECT_TRUE(std::any_of(punti.begin(), punti.end(), [](const PuntoVentilatore& p) { return p.giri != 430.0; }));
}

TEST(PressioneGas, UnitsAreThoseOfTheProgram)
{
    // (entry, value, bar)
    const std::tuple<int, double, double> casi[] = {
        {0, 1.013, 1.013},   {1, 1.0, 1.013},         {2, 101.3, 1.013},
        {3, 10000.0, 0.980665}, {4, 750.0, 1.0},      {5, 10000.0, 0.980665},
        {6, 0.0, 1.013},     {6, 8000.0, 0.356},      {6, 475.0, (0.9604 + 0.9546) / 2.0},
    };
    for (const auto& [voce, valore, bar] : casi)
        EXPECT_NEAR(PressioneGasInBar(valore, voce), bar, 1e-9) << voce << " " << valore;
    EXPECT_DOUBLE_EQ(PressioneGasDaBar(1.013, 0), 1.013);
    EXPECT_DOUBLE_EQ(PressioneGasDaBar(1.013, 2), 101.3);
    EXPECT_DOUBLE_EQ(PressioneGasDaBar(0.980665, 3), 10000.0);
    EXPECT_DOUBLE_EQ(PressioneGasDaBar(0.980665, 5), 10000.0);
    // Shown as an altitude through the reverse table, whose last point is 7000 m.
    EXPECT_DOUBLE_EQ(PressioneGasDaBar(0.356, 6), 7000.0);
    EXPECT_DOUBLE_EQ(PressioneGasDaBar(1.0039, 6), 75.0);
}
