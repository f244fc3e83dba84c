// The calculation of run-around pairs: the loop balance, the efficiency, the
// search of alternatives, the verification run and the statuses.
#include <gtest/gtest.h>

#include <cmath>

#include "CAnelloRecupero.h"
#include "CCalcoloRecupero.h"
#include "CoppiaTipica.h"
#include "Fluidi.h"

namespace {

// Heat taken by an air stream from its inlet to its outlet state, kW, from
// the psychrometrics of the property library (not the engine's sums).
double PotenzaAria(const AriaRecupero& ingresso, double tUscita, double urUscita)
{
    const auto gas = CreaGas(1, nullptr, nullptr);
    const double p = 1.013;
    const double xIn = ingresso.ur > 0.0 ? gas->ClUmAss(ingresso.t, ingresso.ur, p) : 0.0;
    const double xOut = urUscita > 0.0 ? gas->ClUmAss(tUscita, urUscita, p) : 0.0;
    const double mSecca = ingresso.portata * gas->Densita(20.0, 0.0, 1.013) / 3600.0;
    return mSecca * (gas->Entalpia(tUscita, xOut) - gas->Entalpia(ingresso.t, xIn)) / 1000.0;
}

SoluzioneRecupero UnicaSoluzione(const DatiRecupero& d)
{
    CCalcoloRecupero calcolo;
    const EsitoRecupero e = calcolo.Calcola(d);
    EXPECT_EQ(e.stato, STATO_RECUPERO_OK);
    EXPECT_EQ(e.soluzioni.size(), 1u);
    return e.soluzioni.empty() ? SoluzioneRecupero{} : e.soluzioni.front();
}

// --- The loop balance -------------------------------------------------------

struct CasoBilancio {
    const char* nome;
    AriaRecupero mandata, ripresa;
    bool ripresaUmida; // the exhaust coil condenses
};

class BilancioAnello : public ::testing::TestWithParam<CasoBilancio> {};

TEST_P(BilancioAnello, LeDueBatterieScambianoLoStessoCaloreConTemperatureCoerenti)
{
    const CasoBilancio& c = GetParam();
    DatiRecupero d = CoppiaTipica(6);
    d.mandata.aria = c.mandata;
    d.ripresa.aria = c.ripresa;
    const SoluzioneRecupero s = UnicaSoluzione(d);
    const RisultatoLato& m = s.mandata;
    const RisultatoLato& r = s.ripresa;

    ASSERT_GT(m.potenza, 1.0);
    EXPECT_NEAR(m.potenza, r.potenza, 1e-3 * m.potenza) << "heat released and heat taken";
    // The loop closes: each coil's liquid leaves at the other's inlet temperature.
    EXPECT_NEAR(m.tLiquidoUscita, r.tLiquidoIngresso, 1e-4);
    EXPECT_DOUBLE_EQ(r.tLiquidoUscita, m.tLiquidoIngresso);
    // The loop lies between the two air streams and carries heat from the warmer to the colder.
    const double tFredda = std::min(c.mandata.t, c.ripresa.t), tCalda = std::max(c.mandata.t, c.ripresa.t);
    for (const double t : {m.tLiquidoIngresso, r.tLiquidoIngresso}) {
        EXPECT_GT(t, tFredda);
        EXPECT_LT(t, tCalda);
    }
    // The capacities agree with the air states by the property library's psychrometrics.
    EXPECT_NEAR(std::fabs(PotenzaAria(c.mandata, m.tAriaUscita, m.urAriaUscita)), m.potenza, 2e-3 * m.potenza);
    EXPECT_NEAR(std::fabs(PotenzaAria(c.ripresa, r.tAriaUscita, r.urAriaUscita)), r.potenza, 2e-3 * r.potenza);

    if (c.ripresaUmida) {
        EXPECT_GT(r.condensa, 1.0) << "kg/h of condensate on the exhaust coil";
        EXPECT_LT(r.rapportoSensibile, 0.99);
    } else {
        EXPECT_EQ(r.condensa, 0.0);
        EXPECT_DOUBLE_EQ(r.rapportoSensibile, 1.0);
    }
    EXPECT_EQ(m.condensa, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Casi, BilancioAnello,
                         ::testing::Values(CasoBilancio{"InvernoSecco", {10000, -5, 0}, {10000, 22, 0}, false},
                                           CasoBilancio{"InvernoScaricoUmido", {10000, -5, 80}, {10000, 22, 50}, true},
                                           CasoBilancio{"PortateDiverse", {7000, -10, 80}, {12000, 24, 60}, true},
                                           CasoBilancio{"Estate", {10000, 32, 40}, {10000, 24, 50}, false}),
                         [](const auto& info) { return std::string(info.param.nome); });

// --- Efficiency ---------------------------------------------------------------

TEST(EfficienzaRecupero, CresceConIRanghi)
{
    double precedente = 0.0;
    for (const int ranghi : {2, 4, 6, 8, 10}) {
        DatiRecupero d = CoppiaTipica(ranghi, 15);
        d.dpMax = 1000.0;
        d.mandata.portataLiquido = 3400.0;
        const SoluzioneRecupero s = UnicaSoluzione(d);
        EXPECT_GT(s.mandata.efficienza, precedente + 0.02) << ranghi << " rows";
        EXPECT_LT(s.mandata.efficienza, 1.0);
        precedente = s.mandata.efficienza;
    }
}

TEST(EfficienzaRecupero, CalaConLaPortataDAria)
{
    double precedente = 1.0;
    for (const double portata : {6000.0, 8000.0, 10000.0, 12000.0, 14000.0}) {
        DatiRecupero d = CoppiaTipica(6, 15);
        d.dpMax = 1000.0;
        d.mandata.aria.portata = d.ripresa.aria.portata = portata;
        d.mandata.portataLiquido = 3400.0;
        const SoluzioneRecupero s = UnicaSoluzione(d);
        EXPECT_LT(s.mandata.efficienza, precedente - 0.01) << portata << " m3/h";
        EXPECT_GT(s.mandata.efficienza, 0.0);
        precedente = s.mandata.efficienza;
    }
}

// Equal air flows on equal coils: the supply and return temperature
// efficiencies of EN 308 are the same number (dry air, same heat capacity).
TEST(EfficienzaRecupero, PortateUgualiSeccheDannoLaStessaEfficienzaSuiDueLati)
{
    DatiRecupero d = CoppiaTipica(6);
    d.mandata.aria = {10000.0, 5.0, 0.0};
    d.ripresa.aria = {10000.0, 25.0, 0.0};
    const SoluzioneRecupero s = UnicaSoluzione(d);
    EXPECT_NEAR(s.mandata.efficienza, s.ripresa.efficienza, 0.01);
    EXPECT_NEAR(s.mandata.efficienza, (s.mandata.tAriaUscita - 5.0) / 20.0, 1e-12);
}

// A dry pair checked by hand with the effectiveness-NTU method. Each coil is
// a counter-flow arrangement of `rows` cross-flow passes (the air unmixed,
// the liquid mixed; one circuit per face tube, so every circuit crosses the
// rows against the air), whose effectiveness is the multipass relation of
// Kays & London (Compact Heat Exchangers, 3rd ed., Table 2-2 and eq. 2-15):
//   eps = (K^n - 1) / (K^n - Cr), K = (1 - eps_p Cr) / (1 - eps_p).
// The conductance UA of each coil is the engine's own (its hand check is in
// the engine's tests). The loop couples the coils (Kays & London, the
// liquid-coupled indirect exchanger): with Q the heat, Ta and Tb the loop
// temperatures and dT the difference of the air inlet temperatures,
//   dT = Q / (eps_s Cmin_s) + Q / (eps_r Cmin_r) - Q / C_liquid,
// so the supply efficiency is Q / (C_s dT).
double EpsPassaggio(double ua, double ca, double cl)
{
    // Cross flow, air (ca) unmixed, liquid (cl) mixed; on the smaller capacity.
    if (ca <= cl) {
        const double cr = ca / cl, ntu = ua / ca;
        return (1.0 - std::exp(-cr * (1.0 - std::exp(-ntu)))) / cr;
    }
    const double cr = cl / ca, ntu = ua / cl;
    return 1.0 - std::exp(-(1.0 - std::exp(-cr * ntu)) / cr);
}

double EpsControcorrenteMultipla(double ua, double ca, double cl, int passaggi)
{
    const double cMin = std::min(ca, cl), cr = cMin / std::max(ca, cl);
    const double ep = EpsPassaggio(ua / passaggi, ca, cl);
    const double k = std::pow((1.0 - ep * cr) / (1.0 - ep), passaggi);
    return (k - 1.0) / (k - cr);
}

TEST(EfficienzaRecupero, CoppiaSeccaComeIlCalcoloEpsNtuAMano)
{
    constexpr int kRanghi = 4;
    DatiRecupero d = CoppiaTipica(kRanghi, 30);
    d.liquido.id = 1;
    d.glicole = 0.0;
    d.mandata.aria = {9000.0, 5.0, 0.0};
    d.ripresa.aria = {11000.0, 25.0, 0.0};
    d.mandata.portataLiquido = 3000.0;
    const SoluzioneRecupero s = UnicaSoluzione(d);

    // The same loop through the loop object, for the engine's conductances.
    const auto acqua = CCalcoloRecupero::CreaLiquidoAnello(d);
    CAnelloRecupero anello(*acqua, d.liquido, d.impostazioni, d.pressione);
    geom gM = d.mandata.costruzione, gR = d.ripresa.costruzione;
    anello.Imposta(gM, gR);
    const double tRif = CCalcoloRecupero::TemperaturaRiferimento(d);
    const double mLiquido = 3000.0 * acqua->Densita(tRif) / 3.6e6;
    const CAnelloRecupero::Esito e = anello.Risolvi(d.mandata.aria, d.ripresa.aria, mLiquido);
    ASSERT_EQ(e.stato, STATO_RECUPERO_OK);
    const double uaM = e.mandata.coefficiente1 * e.mandata.superficieTotale;
    const double uaR = e.ripresa.coefficiente1 * e.ripresa.superficieTotale;

    const double cS = CCalcoloRecupero::CapacitaAria(d.mandata.aria, d.pressione);
    const double cE = CCalcoloRecupero::CapacitaAria(d.ripresa.aria, d.pressione);
    const double cL = mLiquido * acqua->CaloreSpecifico(0.5 * (e.tIngressoMandata + e.tIngressoRipresa));
    const double epsS = EpsControcorrenteMultipla(uaM, cS, cL, kRanghi);
    const double epsR = EpsControcorrenteMultipla(uaR, cE, cL, kRanghi);
    const double dT = 20.0;
    const double q = dT / (1.0 / (epsS * std::min(cS, cL)) + 1.0 / (epsR * std::min(cE, cL)) - 1.0 / cL);
    const double efficienzaAMano = q / (cS * dT);

    EXPECT_NEAR(s.mandata.efficienza, efficienzaAMano, 0.005 * efficienzaAMano);
    EXPECT_NEAR(s.mandata.potenza, q / 1000.0, 0.005 * q / 1000.0);
    EXPECT_NEAR(s.ripresa.efficienza, q / (cE * dT), 0.005 * q / (cE * dT));
}

// --- The search of alternatives -----------------------------------------------

TEST(RicercaRecupero, CinqueAlternativeDalleBatteriePiuPiccoleCheRispettanoILimiti)
{
    DatiRecupero d = CoppiaTipica();
    d.efficienzaMin = 35.0;
    CCalcoloRecupero calcolo;
    const EsitoRecupero e = calcolo.Calcola(d);
    ASSERT_EQ(e.stato, STATO_RECUPERO_OK);
    ASSERT_EQ(e.soluzioni.size(), 5u);
    const int primi = e.soluzioni.front().mandata.ranghi;
    for (std::size_t i = 0; i < e.soluzioni.size(); ++i) {
        const SoluzioneRecupero& s = e.soluzioni[i];
        if (i > 0) {
            // Larger coils, and each one better than the one before.
            EXPECT_GT(s.mandata.ranghi, e.soluzioni[i - 1].mandata.ranghi);
            EXPECT_GT(s.mandata.efficienza, e.soluzioni[i - 1].mandata.efficienza);
        }
        EXPECT_EQ(s.ripresa.ranghi, s.mandata.ranghi);
        EXPECT_GE(s.mandata.efficienza * 100.0, 35.0);
        EXPECT_LE(s.mandata.dpLiquido, 50.0);
        EXPECT_LE(s.ripresa.dpLiquido, 50.0);
        EXPECT_NEAR(s.dpAnello, s.mandata.dpLiquido + s.ripresa.dpLiquido, 1e-9);
        for (const RisultatoLato* l : {&s.mandata, &s.ripresa}) {
            EXPECT_GE(l->velLiquido, 0.2);
            EXPECT_LE(l->velLiquido, 3.0);
        }
        // The balanced loop: liquid heat-capacity rate as the air's, to the 10 l/h step.
        EXPECT_NEAR(s.rapportoCapacita, 1.0, 0.01);
        EXPECT_DOUBLE_EQ(s.mandata.portataLiquido, s.ripresa.portataLiquido);
        EXPECT_EQ(std::fmod(s.mandata.portataLiquido, 10.0), 0.0);
    }
    // The pair with one row fewer falls short of the minimum.
    ASSERT_GT(primi, CCalcoloRecupero::RANGHI_MIN);
    const EsitoRecupero corta = calcolo.Calcola(CoppiaTipica(primi - 1));
    ASSERT_EQ(corta.stato, STATO_RECUPERO_OK);
    EXPECT_LT(corta.soluzioni.front().mandata.efficienza * 100.0, 35.0);
}

TEST(RicercaRecupero, IRanghiDatiDiUnLatoRestanoQuelliDellAltroSonoCercati)
{
    DatiRecupero d = CoppiaTipica();
    d.mandata.costruzione.ranghi = 6;
    CCalcoloRecupero calcolo;
    const EsitoRecupero e = calcolo.Calcola(d);
    ASSERT_EQ(e.stato, STATO_RECUPERO_OK);
    ASSERT_EQ(e.soluzioni.size(), 5u);
    for (std::size_t i = 0; i < e.soluzioni.size(); ++i) {
        EXPECT_EQ(e.soluzioni[i].mandata.ranghi, 6);
        if (i > 0) {
            EXPECT_GT(e.soluzioni[i].ripresa.ranghi, e.soluzioni[i - 1].ripresa.ranghi);
        }
    }
    EXPECT_EQ(e.soluzioni.front().ripresa.ranghi, CCalcoloRecupero::RANGHI_MIN);
}

TEST(RicercaRecupero, ICircuitiSceltiTengonoLaPerditaDiCaricoIDatiRestanoQuelli)
{
    DatiRecupero d = CoppiaTipica(8);
    d.dpMax = 20.0;
    const SoluzioneRecupero libera = UnicaSoluzione(d);
    EXPECT_LE(libera.mandata.dpLiquido, 20.0);
    EXPECT_LE(libera.ripresa.dpLiquido, 20.0);
    EXPECT_GT(libera.mandata.dpLiquido, 10.0) << "not far more circuits than the limit needs";

    // Given circuits are never changed to meet the limit: the pair is refused.
    const int dati = libera.mandata.circuiti / 2;
    DatiRecupero date = CoppiaTipica(8, dati);
    date.dpMax = 20.0;
    CCalcoloRecupero calcolo;
    const EsitoRecupero e = calcolo.Calcola(date);
    EXPECT_EQ(e.stato, STATO_RECUPERO_NESSUNA);
    EXPECT_EQ(e.motivo.limite, MotivoRecupero::DP_LIQUIDO);
    EXPECT_GT(e.motivo.migliore, 20.0);
    // With room for them they are rated as given.
    date.dpMax = 1000.0;
    const SoluzioneRecupero s = UnicaSoluzione(date);
    EXPECT_EQ(s.mandata.circuiti, dati);
    EXPECT_EQ(s.ripresa.circuiti, dati);
    EXPECT_GT(s.mandata.efficienza, libera.mandata.efficienza) << "faster liquid, better transfer";
}

// --- Verification and ecodesign efficiency --------------------------------------

// The circuits chosen are the fewest the limit allows, whatever the count:
// the engine feeds every tube, sharing them unevenly where the circuits do not
// divide them (6 rows: 15 circuits, not the 18 of a choice kept to even
// shares; 9 rows: 17, not 19). One circuit fewer breaks the limit, and the
// faster liquid those counts give is what makes the pair efficient enough.
TEST(RicercaRecupero, ICircuitiSceltiSonoIMenoCheTengonoIlLimite)
{
    for (const int ranghi : {6, 9}) {
        DatiRecupero d = CoppiaTipica(ranghi);
        const SoluzioneRecupero libera = UnicaSoluzione(d);
        ASSERT_GT(libera.mandata.circuiti, 1) << ranghi << " rows";
        EXPECT_LE(libera.mandata.dpLiquido, d.dpMax) << ranghi << " rows";
        DatiRecupero meno = CoppiaTipica(ranghi, libera.mandata.circuiti - 1);
        CCalcoloRecupero calcolo;
        const EsitoRecupero e = calcolo.Calcola(meno);
        EXPECT_EQ(e.stato, STATO_RECUPERO_NESSUNA) << ranghi << " rows";
        EXPECT_EQ(e.motivo.limite, MotivoRecupero::DP_LIQUIDO) << ranghi << " rows";
    }
}

// An odd number of tubes a row with both connections on one side: only an
// even count of tubes in all can be circuited, so odd row counts are refused
// by the engine and the search goes on with the even ones.
TEST(RicercaRecupero, TubiDispariSoloRanghiPariAlternativeValide)
{
    DatiRecupero d = CoppiaTipica();
    d.mandata.costruzione.tubi = d.ripresa.costruzione.tubi = 25;
    d.efficienzaMin = 35.0;
    CCalcoloRecupero calcolo;
    const EsitoRecupero e = calcolo.Calcola(d);
    ASSERT_EQ(e.stato, STATO_RECUPERO_OK);
    ASSERT_GE(e.soluzioni.size(), 3u);
    for (const SoluzioneRecupero& s : e.soluzioni) {
        EXPECT_EQ(s.mandata.ranghi % 2, 0) << s.mandata.ranghi;
        EXPECT_GE(s.mandata.efficienza * 100.0, 35.0);
    }
    // Odd rows given: the engine's reason, not a pair with a dry tube.
    DatiRecupero dispari = CoppiaTipica(5);
    dispari.mandata.costruzione.tubi = dispari.ripresa.costruzione.tubi = 25;
    const EsitoRecupero r = calcolo.Calcola(dispari);
    EXPECT_EQ(r.stato, STATO_RECUPERO_MOTORE);
    EXPECT_EQ(r.motivo.statoMotore, STATO_CIRCUITI);
    EXPECT_TRUE(r.soluzioni.empty());
}

TEST(VerificaRecupero, OgniSoluzioneRicalcolataAllAriaDiVerifica)
{
    DatiRecupero d = CoppiaTipica();
    d.verifica = true;
    CCalcoloRecupero calcolo;
    const EsitoRecupero e = calcolo.Calcola(d);
    ASSERT_EQ(e.stato, STATO_RECUPERO_OK);
    ASSERT_FALSE(e.soluzioni.empty());
    for (const SoluzioneRecupero& s : e.soluzioni) {
        ASSERT_TRUE(s.conVerifica);
        EXPECT_EQ(s.statoVerifica, STATO_RECUPERO_OK);
        const RisultatoLato& m = s.verificaMandata;
        const RisultatoLato& r = s.verificaRipresa;
        // Summer: the outdoor air at 32 °C is cooled by the loop, the exhaust at 24 °C warmed.
        EXPECT_LT(m.tAriaUscita, 32.0);
        EXPECT_GT(m.tAriaUscita, 24.0);
        EXPECT_GT(r.tAriaUscita, 24.0);
        EXPECT_NEAR(m.efficienza, (32.0 - m.tAriaUscita) / 8.0, 1e-12);
        EXPECT_NEAR(m.potenza, r.potenza, 1e-3 * m.potenza);
        // The same coils and loop.
        EXPECT_EQ(m.ranghi, s.mandata.ranghi);
        EXPECT_EQ(m.circuiti, s.mandata.circuiti);
        EXPECT_EQ(r.circuiti, s.ripresa.circuiti);
        EXPECT_DOUBLE_EQ(m.portataLiquido, s.mandata.portataLiquido);
    }
}

TEST(VerificaRecupero, UnaVerificaImpossibileLoDiceELasciaLeSoluzioni)
{
    DatiRecupero d = CoppiaTipica(6);
    d.verifica = true;
    d.verificaMandata = {0.0, 24.0, 50.0};
    d.verificaRipresa = {0.0, 24.0, 50.0};
    CCalcoloRecupero calcolo;
    const EsitoRecupero e = calcolo.Calcola(d);
    EXPECT_EQ(e.stato, STATO_RECUPERO_AVVISO);
    ASSERT_TRUE(e.ConSoluzioni());
    const SoluzioneRecupero& s = e.soluzioni.front();
    EXPECT_EQ(s.statoVerifica, STATO_RECUPERO_TEMPERATURE);
    EXPECT_EQ(s.verificaMandata.efficienza, 0.0);
    EXPECT_GT(s.mandata.efficienza, 0.3);
}

TEST(VerificaRecupero, EfficienzaEcoAlleCondizioniDiRiferimento)
{
    // At the reference conditions themselves, with balanced flows, the
    // ecodesign efficiency is the design efficiency.
    DatiRecupero d = CoppiaTipica(6);
    d.efficienzaEco = true;
    d.mandata.aria = {10000.0, CCalcoloRecupero::T_ECO_ESTERNA, 0.0};
    d.ripresa.aria = {10000.0, CCalcoloRecupero::T_ECO_INTERNA, 0.0};
    const SoluzioneRecupero s = UnicaSoluzione(d);
    EXPECT_NEAR(s.efficienzaEco, s.mandata.efficienza, 1e-9);

    // In winter the same coils give their design efficiency and the reference one apart.
    DatiRecupero inverno = CoppiaTipica(6);
    inverno.efficienzaEco = true;
    const SoluzioneRecupero w = UnicaSoluzione(inverno);
    EXPECT_GT(w.efficienzaEco, 0.3);
    EXPECT_LT(w.efficienzaEco, 1.0);
    inverno.efficienzaEco = false;
    EXPECT_EQ(UnicaSoluzione(inverno).efficienzaEco, 0.0);
}

// --- Statuses -----------------------------------------------------------------

struct CasoStato {
    const char* nome;
    void (*modifica)(DatiRecupero&);
    int stato;
};

class StatiRecupero : public ::testing::TestWithParam<CasoStato> {};

TEST_P(StatiRecupero, NessunaSoluzioneSenzaDireIlPerche)
{
    DatiRecupero d = CoppiaTipica(6);
    GetParam().modifica(d);
    CCalcoloRecupero calcolo;
    const EsitoRecupero e = calcolo.Calcola(d);
    EXPECT_EQ(e.stato, GetParam().stato);
    EXPECT_TRUE(e.soluzioni.empty());
    EXPECT_FALSE(e.ConSoluzioni());
}

INSTANTIATE_TEST_SUITE_P(
    Casi, StatiRecupero,
    ::testing::Values(
        CasoStato{"TemperatureUguali", [](DatiRecupero& d) { d.mandata.aria.t = d.ripresa.aria.t = 20.0; }, STATO_RECUPERO_TEMPERATURE},
        CasoStato{"QuasiUguali", [](DatiRecupero& d) { d.mandata.aria.t = d.ripresa.aria.t + 0.05; }, STATO_RECUPERO_TEMPERATURE},
        CasoStato{"PortataAriaNulla", [](DatiRecupero& d) { d.ripresa.aria.portata = 0.0; }, STATO_RECUPERO_ARIA},
        CasoStato{"UmiditaOltre100", [](DatiRecupero& d) { d.mandata.aria.ur = 120.0; }, STATO_RECUPERO_ARIA},
        CasoStato{"LiquidoSconosciuto", [](DatiRecupero& d) { d.liquido.id = 999; }, STATO_RECUPERO_LIQUIDO},
        CasoStato{"GlicoleFuoriDati", [](DatiRecupero& d) { d.glicole = 95.0; }, STATO_RECUPERO_LIQUIDO},
        CasoStato{"SenzaTubi", [](DatiRecupero& d) { d.mandata.costruzione.tubi = 0; }, STATO_RECUPERO_COSTRUZIONE},
        CasoStato{"SenzaLunghezza", [](DatiRecupero& d) { d.ripresa.costruzione.lunghezza = 0; }, STATO_RECUPERO_COSTRUZIONE},
        CasoStato{"PerditaMassimaNulla", [](DatiRecupero& d) { d.dpMax = 0.0; }, STATO_RECUPERO_LIMITI},
        CasoStato{"EfficienzaMinima100", [](DatiRecupero& d) { d.efficienzaMin = 100.0; }, STATO_RECUPERO_LIMITI},
        CasoStato{"CircuitiImpossibili", [](DatiRecupero& d) { d.mandata.costruzione.circuiti = 500; }, STATO_RECUPERO_MOTORE},
        CasoStato{"AcquaCheGela", [](DatiRecupero& d) { d.glicole = 0.0; d.mandata.aria.t = -15.0; }, STATO_RECUPERO_CONGELAMENTO},
        CasoStato{"EfficienzaIrraggiungibile", [](DatiRecupero& d) { d.efficienzaMin = 90.0; }, STATO_RECUPERO_NESSUNA},
        CasoStato{"PerditaDiCaricoIrraggiungibile", [](DatiRecupero& d) { d.dpMax = 0.2; }, STATO_RECUPERO_NESSUNA}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(StatiRecupero, IlMotivoDiceIlLimiteEQuantoSiEArrivati)
{
    CCalcoloRecupero calcolo;
    DatiRecupero d = CoppiaTipica();
    d.efficienzaMin = 90.0;
    EsitoRecupero e = calcolo.Calcola(d);
    ASSERT_EQ(e.stato, STATO_RECUPERO_NESSUNA);
    EXPECT_EQ(e.motivo.limite, MotivoRecupero::EFFICIENZA);
    EXPECT_EQ(e.motivo.richiesto, 90.0);
    // The best pair tried is the largest one.
    DatiRecupero massima = CoppiaTipica(CCalcoloRecupero::RANGHI_MAX);
    const double migliore = calcolo.Calcola(massima).soluzioni.at(0).mandata.efficienza * 100.0;
    EXPECT_NEAR(e.motivo.migliore, migliore, 1e-9);

    d = CoppiaTipica(6);
    d.glicole = 0.0;
    d.mandata.aria.t = -15.0;
    e = calcolo.Calcola(d);
    ASSERT_EQ(e.stato, STATO_RECUPERO_CONGELAMENTO);
    EXPECT_EQ(e.motivo.limite, MotivoRecupero::CONGELAMENTO);
    EXPECT_NEAR(e.motivo.tCongelamento, 0.0, 0.01);
    EXPECT_LT(e.motivo.tMinimaAnello, e.motivo.tCongelamento);
    // 30 % ethylene glycol (freezing near -15 °C) keeps the same loop liquid.
    d.glicole = 30.0;
    e = calcolo.Calcola(d);
    EXPECT_EQ(e.stato, STATO_RECUPERO_OK);

    d = CoppiaTipica(6);
    d.dpMax = 0.2;
    e = calcolo.Calcola(d);
    EXPECT_EQ(e.motivo.limite, MotivoRecupero::DP_LIQUIDO);
    EXPECT_GT(e.motivo.migliore, 0.2);
}

} // namespace
