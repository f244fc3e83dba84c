// Continuity of the three engines: a coil that rates at one input rates at
// inputs 1e-4 and 1e-3 (relative) away unless a limit lies between them, and
// with its rows, circuits and fin pitch unchanged its capacity moves
// continuously (CasiCasuali.h, ControllaVicini). Plausible random coils of
// every engine (fixed seeds, dealt to groups), the seeds wider runs found
// refused or jumping on the last digits of an input, the measured coil of
// test_misure with its circuits left to the engine, and an R290 evaporator
// sized on its circuits.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>

#include "CasiCasuali.h"
#include "MisurePurdue.h"

namespace {

using casuali::Motore;

constexpr int kGruppiVicini = 4;

// Plausible seeds (the even ones) per engine, of the usual field and of the
// wider one (casuali::kPrimoLargo: fast air, big coils, saturated and hot air
// on single-phase coolers).
int Semi(Motore m, bool largo)
{
    switch (m) {
    case Motore::MONOFASE: return largo ? 80 : 24;
    case Motore::CONDENSATORE: return largo ? 24 : 16;
    case Motore::EVAPORATORE: return largo ? 24 : 16;
    }
    return 0;
}

// Seeds of wider runs whose neighbours were refused for convergence, or
// whose capacity jumped: a boiling coefficient that fell at once from dryout
// to mist, a tube whose heat had two values where its flow reached the wavy
// flow pattern or where a condensing part ran past the liquid line, a
// condensing part that took the vapour's coefficient past the dew line, a
// sizing whose surface margin ran out of the search's allowance of work;
// single-phase coils refused where the search of the liquid's inlet closed
// its bracket a hair short of its tolerance, or whose capacity jumped, or
// that rated again past a limit that refused a smaller step, or whose
// steam-laden gas, cooled on a wet tube, came out warmer than it went in;
// condensers of the wider field sized near the work one calculation is given;
// evaporators sized on rows of their own choice whose neighbours were
// refused for convergence while the sizing rated each coil twice; condensers
// of the wider field that ran out of that work sizing every fin pitch to the
// most rows, or their least coil.
constexpr struct {
    Motore motore;
    std::uint64_t seme;
} kSemiNoti[] = {
    {Motore::EVAPORATORE, 42}, {Motore::EVAPORATORE, 392}, {Motore::CONDENSATORE, 48}, {Motore::CONDENSATORE, 518},
    {Motore::CONDENSATORE, casuali::kPrimoLargo + 492}, {Motore::CONDENSATORE, casuali::kPrimoLargo + 724},
    {Motore::EVAPORATORE, 2092}, {Motore::EVAPORATORE, casuali::kPrimoLargo + 458}, {Motore::EVAPORATORE, casuali::kPrimoLargo + 790},
    {Motore::EVAPORATORE, casuali::kPrimoLargo + 818}, {Motore::CONDENSATORE, casuali::kPrimoLargo + 342},
    {Motore::CONDENSATORE, casuali::kPrimoLargo + 924},
    {Motore::MONOFASE, 1084},  {Motore::MONOFASE, 1918},   {Motore::MONOFASE, 2056},  {Motore::MONOFASE, 13076},
};

// Refrigerant coils of the wider field whose neighbours were refused for
// convergence where a search took a rating whose sweeps stall for more flow
// than the circuits carry, walked a circuit count's flow search to its end
// only to refuse the count, crept along a condenser's residual that folds
// where the pressure drop brings the outlet's bubble point near the air, or
// fitted the rows of a coil that has no circuits as if it had been rated: an
// evaporator on given rows and circuits (+342), a condenser on given
// circuits (+62), evaporators and a condenser on given rows (+454, +470,
// +544), a condenser sized on its rows (+142), evaporators sized on rows
// and circuits (+206, and +152 on bare tubes, whose largest coil falls
// short). Coils whose search left the rating of the coil it found too little
// of its allowance of work: a condenser and an evaporator sized on rows and
// circuits (+1400, +1202). Coils whose surface margin was searched on coils
// many times as long or short as the one found, whose sweeps did not settle
// within the margin's work: a condenser on a given flow that no length lets
// give its duty (+520), evaporators whose capacity hardly changes with the
// length near the most they give (+500 meets its duty, +524 and +768 fall
// short). A condenser of circuits of unequal lengths whose outlet mixed the
// circuits' flows in the shares the last sweep moved them to, not those it
// marched with, so that the flow's heat missed the air's by more than the
// engine accepts (+1222). Sizings whose search ran out of its allowance of
// work beside a coil that rated, holding a coil within every limit that
// now stands: circuit counts searched on given rows near the pressure
// drop's limit, where circuits of unequal lengths make the drop rise and
// fall from count to count (condensers +514, +712; evaporators +478, +612,
// and +652, whose fewer circuits stall), rows and circuits searched
// (condensers +362, +380, +1288, +1414, +1436; an evaporator +1390), and the
// coil found rated at its full length after the search with the surface
// margin had spent the work (condensers +1102 on a given flow, +1868). An
// evaporator whose capacity moved 0.12 % at 1e-4 more air: its flow lay
// anywhere within the outlet tolerance of its superheat (+1246).
struct SemeLargo {
    Motore motore;
    std::uint64_t seme;
};
constexpr SemeLargo kSemiRicerche[] = {
    {Motore::EVAPORATORE, 342},  {Motore::CONDENSATORE, 62},  {Motore::EVAPORATORE, 454}, {Motore::EVAPORATORE, 470},
    {Motore::CONDENSATORE, 544}, {Motore::CONDENSATORE, 142}, {Motore::EVAPORATORE, 206}, {Motore::EVAPORATORE, 152},
    {Motore::CONDENSATORE, 1400}, {Motore::EVAPORATORE, 1202}, {Motore::CONDENSATORE, 520},  {Motore::EVAPORATORE, 500},
    {Motore::EVAPORATORE, 524},   {Motore::EVAPORATORE, 768},   {Motore::CONDENSATORE, 1222},
    {Motore::CONDENSATORE, 514},  {Motore::CONDENSATORE, 712},  {Motore::EVAPORATORE, 478},   {Motore::EVAPORATORE, 612},
    {Motore::EVAPORATORE, 652},   {Motore::CONDENSATORE, 362},  {Motore::CONDENSATORE, 380},  {Motore::CONDENSATORE, 1288},
    {Motore::CONDENSATORE, 1414}, {Motore::CONDENSATORE, 1436}, {Motore::EVAPORATORE, 1390},  {Motore::CONDENSATORE, 1102},
    {Motore::CONDENSATORE, 1868}, {Motore::EVAPORATORE, 1246},
};

std::string NomeSemeLargo(const ::testing::TestParamInfo<SemeLargo>& info)
{
    return casuali::NomeMotore(info.param.motore) + std::to_string(info.param.seme);
}

class RicercheNote : public ::testing::TestWithParam<SemeLargo> {};

std::string NomeGruppo(const ::testing::TestParamInfo<std::tuple<Motore, int>>& info)
{
    return casuali::NomeMotore(std::get<0>(info.param)) + std::to_string(std::get<1>(info.param));
}

class Continuita : public ::testing::TestWithParam<std::tuple<Motore, int>> {};
class ContinuitaLarga : public Continuita {};

// The group's share of the plausible seeds from `primo` on: every neighbour
// of a coil that rates keeps the checks.
void ControllaGruppo(Motore motore, int gruppo, bool largo)
{
    const std::uint64_t primo = largo ? casuali::kPrimoLargo : 0;
    int centri = 0;
    for (int i = gruppo; i < Semi(motore, largo); i += kGruppiVicini) {
        const casuali::Vicinato v = casuali::ControllaVicini(motore, primo + 2 * static_cast<std::uint64_t>(i));
        centri += v.centroValido;
        EXPECT_EQ(v.guasti, "");
    }
    EXPECT_GT(centri, 0);
}

} // namespace

TEST_P(Continuita, IViciniDiUnaBatteriaCheRendeRendono)
{
    ControllaGruppo(std::get<0>(GetParam()), std::get<1>(GetParam()), false);
}

TEST_P(ContinuitaLarga, IViciniDiUnaBatteriaCheRendeRendono)
{
    ControllaGruppo(std::get<0>(GetParam()), std::get<1>(GetParam()), true);
}

TEST(ContinuitaNota, ISemiTrovatiDaCorseLarghe)
{
    for (const auto& k : kSemiNoti) {
        const casuali::Vicinato v = casuali::ControllaVicini(k.motore, k.seme);
        EXPECT_TRUE(v.centroValido) << k.seme;
        EXPECT_EQ(v.guasti, "");
    }
}

TEST_P(RicercheNote, IViciniRendonoAccantoAllaBatteria)
{
    const casuali::Vicinato v = casuali::ControllaVicini(GetParam().motore, casuali::kPrimoLargo + GetParam().seme);
    EXPECT_TRUE(v.centroValido);
    EXPECT_EQ(v.guasti, "");
}

TEST(ContinuitaNota, LaBatteriaSceltaSiValutaDopoUnMargineCheConsumaIlLavoro)
{
    // An evaporator of the wider field whose largest coil falls short (12
    // rows, 120 circuits): at 1e-4 less air its surface margin ends near its
    // allowance of work, and the chosen coil, rated again after it, rates.
    const casuali::Valutazione v =
        casuali::Vicino(Motore::EVAPORATORE, casuali::kPrimoLargo + 768, casuali::Ingresso::PORTATA_ARIA, -1e-4);
    EXPECT_TRUE(v.valido) << v.stato;
    EXPECT_EQ(v.violazione, "");
}

TEST(ContinuitaNota, LaBatteriaMisurataConICircuitiScelti)
{
    // Points 1 and 5 of the measured coil with the circuits left to the
    // engine, at 41 air flows within 0.2 % of the point: every one rates, on
    // the same circuits, its capacity rising with the air flow.
    for (const int punto : {0, 4}) {
        double prima = 0.0;
        int circuiti = 0;
        for (int k = -20; k <= 20; ++k) {
            CasoEvaporatore c(12, 5.0);
            purdue::Impostazioni im;
            im.portataAria *= 1.0 + 1e-4 * k;
            im.circuitiScelti = true;
            purdue::ValutaPunto(c, purdue::kPunti[punto], true, im);
            ASSERT_EQ(c.r.errore, 0) << punto + 1 << ' ' << k;
            if (k > -20) {
                EXPECT_EQ(c.r.circuiti, circuiti) << punto + 1 << ' ' << k;
                EXPECT_GT(c.r.potenza, prima) << punto + 1 << ' ' << k;
                EXPECT_LT(c.r.potenza, prima * (1.0 + 1e-3)) << punto + 1 << ' ' << k;
            }
            prima = c.r.potenza;
            circuiti = c.r.circuiti;
        }
    }
}

TEST(ContinuitaNota, EvaporatoreR290SuiCircuitiScelti)
{
    // 5 rows of 55 tubes, 2460 mm, 7.064 mm wavy fins 0.212 mm thick, tubes
    // 12.7 x 11.9 mm on 31.75 x 27.5 mm, 12706 m3/h of air at 17.2 °C and
    // 64.8 %, R290 at 2.047 °C from quality 0.2213 with 8.554 K of superheat,
    // the circuits left to the engine (the wave depth and the materials not
    // given are the catalogue's usual ones): it rates at the air flows 1e-4
    // and 1e-3 away, on the same circuits and continuously.
    auto valuta = [](double scostamento) {
        CasoEvaporatore c(36, 2.047);
        c.g = GeometriaBifase(55, 5, 0, 2460, 7.064);
        c.g.passoTubi = 31.75;
        c.g.larghezza = 27.5;
        c.g.altezza = 55 * 31.75;
        c.g.tubo.diametroEsterno = 12.7;
        c.g.tubo.spessore = 0.4;
        c.g.tubo.diametroInterno = 11.9;
        c.g.aletta.spessore = 0.212;
        c.g.aletta.valore4 = 1;
        c.g.aletta.valore2 = 1.5;
        c.g.idCoeff = 0;
        c.d.tipoDatoLiquido = 0;
        c.d.latoAttacchi = 2;
        c.d.titoloIngresso = 0.2213;
        c.d.surriscaldamento = 8.554;
        c.d.portataAria = 12706.203 * (1.0 + scostamento);
        c.d.tAriaIngresso = 17.237;
        c.d.umiditaIngresso = 64.764;
        c.Calcola();
        return c.r;
    };
    const risultato centro = valuta(0.0);
    ASSERT_EQ(centro.errore, 0);
    for (const double s : {1e-4, -1e-4, 1e-3, -1e-3}) {
        const risultato r = valuta(s);
        ASSERT_EQ(r.errore, 0) << s;
        EXPECT_EQ(r.circuiti, centro.circuiti) << s;
        EXPECT_NEAR(r.potenza / centro.potenza - 1.0, 0.0, std::fabs(s)) << s;
    }
}

INSTANTIATE_TEST_SUITE_P(Gruppo, Continuita,
                         ::testing::Combine(::testing::Values(Motore::MONOFASE, Motore::CONDENSATORE, Motore::EVAPORATORE),
                                            ::testing::Range(0, kGruppiVicini)),
                         NomeGruppo);
INSTANTIATE_TEST_SUITE_P(Gruppo, ContinuitaLarga,
                         ::testing::Combine(::testing::Values(Motore::MONOFASE, Motore::CONDENSATORE, Motore::EVAPORATORE),
                                            ::testing::Range(0, kGruppiVicini)),
                         NomeGruppo);
INSTANTIATE_TEST_SUITE_P(Largo, RicercheNote, ::testing::ValuesIn(kSemiRicerche), NomeSemeLargo);
