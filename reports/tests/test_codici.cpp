// The value and label codes of the calculation reports over small fixture
// calculations of each coil kind.
#include "CalcoloProva.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    int tipo;
    int codice;
    const char* atteso;
};

class CodiciValore : public ::testing::TestWithParam<Caso> {};

TEST_P(CodiciValore, PrintsTheRecordWithItsUnitAndFormat)
{
    const Caso c = GetParam();
    const CalcoloProva calcolo(c.tipo);
    EXPECT_EQ(calcolo.Valore(c.codice), QString::fromUtf8(c.atteso)) << "code " << c.codice << " type " << c.tipo;
}

INSTANTIATE_TEST_SUITE_P(
    Tabella, CodiciValore,
    ::testing::Values(Caso{1, 3, "12.70"}, Caso{1, 4, "0.12"}, Caso{1, 7, "1000"}, Caso{1, 8, "751"},
                      Caso{1, 9, "43000"}, Caso{1, 10, "50.00"}, Caso{1, 17, "21.46"}, Caso{1, 59, "AB1234"},
                      Caso{1, 1012, "124"},
                      // A single-phase coil's flow is in l/h at its inlet: its mass flow uses
                      // the density there (water at 7 °C, 999.9 kg/m³, IAPWS), not the
                      // record's mean-temperature one; its imperial volume flow the
                      // gallons-per-minute factor.
                      Caso{1, 42, "5000"}, Caso{1, 44, "5000"}, Caso{1, 4211, "11022"}, Caso{1, 4411, "22"},
                      Caso{1, 48, "25.00"},
                      // A refrigerant's flow is already a mass flow, kg/h.
                      Caso{2, 42, "360"}, Caso{2, 43, "0.10"}, Caso{2, 4211, "794"}, Caso{2, 4411, "794"},
                      Caso{2, 48, "0.25"}, Caso{2, 1025, "90"}, Caso{3, 1024, "360"}, Caso{3, 1022, " "},
                      Caso{1, 950, "5.00"}, Caso{1, 960, "12.00"}, Caso{1, 99999, "<unknown>"}));

// The design limits print as the document holds them; a document that no
// coil screen has rated holds none, and the sheet shows empty fields rather
// than the values that mean none.
TEST(CodiciCalcolo, DesignLimitsPrintOnlyWhenTheDocumentHoldsThem)
{
    struct Limiti {
        double tMin, tMax, pMax, pLav;
        const char *temperature, *pressioneMax, *pressioneLavoro;
    };
    const Limiti casi[] = {
        {-10.0, 90.0, 15.0, 15.0, "-10/90", "15.0", "15.0"},
        {-15.0, 80.0, 21.0, 7.5, "-15/80", "21.0", "7.5"},
        // A new document, a new calculation, a stored row of none.
        {-45.0, -1.0, -1.0, -1.0, " ", " ", " "},
        {-999.0, -1.0, -1.0, -1.0, " ", " ", " "},
        {-999.0, 99999.0, 0.0, -0.4, " ", " ", "-0.4"},
    };
    for (const Limiti& l : casi) {
        CalcoloProva c(2);
        c.foto.tMin = l.tMin;
        c.foto.tMax = l.tMax;
        c.foto.pMax = l.pMax;
        c.foto.pLav = l.pLav;
        CDocumentoFoto documento(c.foto);
        c.fonti.doc = &documento;
        EXPECT_EQ(c.Valore(133), QString::fromUtf8(l.temperature)) << l.tMin << "/" << l.tMax;
        EXPECT_EQ(c.Valore(134), QString::fromUtf8(l.pressioneMax)) << l.pMax;
        EXPECT_EQ(c.Valore(135), QString::fromUtf8(l.pressioneLavoro)) << l.pLav;
    }
}

TEST(CodiciCalcolo, EditionOnePrintsAirTemperaturesWithOneDecimal)
{
    const CalcoloProva lumo(1, 1);
    EXPECT_EQ(lumo.Valore(17), "21.5");
    EXPECT_EQ(lumo.Valore(18), "13.0");
}

TEST(CodiciCalcolo, PlainTubeFinThicknessIsASlash)
{
    CalcoloProva c(1);
    c.foto.g.tuboLiscio = true;
    EXPECT_EQ(c.Valore(4), "/");
}

TEST(CodiciCalcolo, AirConnectionAndSeparatorDropsFollowTheCoilDrop)
{
    CalcoloProva c(1);
    c.foto.impostazioni.dpSeparatore = 35.6;
    EXPECT_EQ(c.Valore(1012), "124+36");
}

TEST(CodiciCalcolo, DivisionByZeroCircuitsLeavesTheCellEmptyAndSaysWhy)
{
    CalcoloProva c(1);
    c.foto.g.circuiti = 0;
    c.foto.r.circuiti = 0;
    const CCodiciCalcolo codici(c.fonti);
    for (int codice : {950, 960}) {
        const std::optional<CValoreCodice> v = codici.Valore(codice);
        ASSERT_TRUE(v);
        EXPECT_TRUE(v->testo.trimmed().isEmpty()) << codice;
        EXPECT_FALSE(v->problema.isEmpty()) << codice;
    }
}

// A circuit is as long as the tubes it runs through, and every tube is in a
// circuit, as the engines circuit them: 90 tubes in 8 circuits give circuits
// of 12 and 11 tubes (of 12 and 10 in hairpins when both connections sit on
// one side), and the longest is the length, as on the results sheet.
TEST(CodiciCalcolo, CircuitLengthIsTheLongestCircuits)
{
    CalcoloProva c(2);
    c.foto.g.ranghi = c.foto.r.ranghi = 3;
    c.foto.g.circuiti = c.foto.r.circuiti = 8;
    c.foto.impostazioni.latoAttacchi = 2;
    EXPECT_EQ(c.Valore(960), "12.00");
    c.foto.impostazioni.latoAttacchi = 1;
    EXPECT_EQ(c.Valore(960), "12.00");
    c.foto.g.circuiti = c.foto.r.circuiti = 9;
    EXPECT_EQ(c.Valore(960), "10.00");
}

// The construction rules mark a coil they cannot weigh with a negative
// weight: the weights stay empty and say why, never a negative number.
TEST(CodiciCalcolo, AWeightTheRulesCouldNotGiveLeavesTheCellEmpty)
{
    CalcoloProva c(1);
    c.fonti.peso = [] { return -9999.0; };
    c.fonti.volume = [] { return 0.024; };
    const CCodiciCalcolo codici(c.fonti);
    for (int codice : {57, 1001}) {
        const std::optional<CValoreCodice> v = codici.Valore(codice);
        ASSERT_TRUE(v);
        EXPECT_TRUE(v->testo.trimmed().isEmpty()) << codice << ": " << v->testo.toStdString();
        EXPECT_FALSE(v->problema.isEmpty()) << codice;
    }
    c.fonti.peso = [] { return 151.4; };
    EXPECT_EQ(c.Valore(57), "151");
}

TEST(CodiciCalcolo, WetBulbIsBlankWithoutInletHumidity)
{
    CalcoloProva c(1);
    c.foto.d.umiditaIngresso = 0.0;
    EXPECT_EQ(c.Valore(21), " ");
    EXPECT_EQ(c.Valore(23), " ");
}

// "/n" hides only a true zero: never a text code, never a value below 1.
TEST(CodiciCalcolo, HideDirectiveBlanksOnlyTrueZeros)
{
    using T = CValoreCodice::Tipo;
    struct Riga {
        const char* testo;
        T tipo;
        bool nascosto;
    };
    const Riga righe[] = {
        {"0.00", T::Numero, true},   {"0", T::Numero, true},         {"0.45", T::Numero, false},
        {"-0.3", T::Numero, false},  {"AB1234", T::Testo, false},    {"0.000", T::ZeroSignificativo, false},
        {" ", T::Testo, true},       {"", T::Numero, true},          {"12 kW", T::Numero, false},
    };
    for (const Riga& r : righe) {
        CValoreCodice v{QString::fromUtf8(r.testo), r.tipo, {}};
        EXPECT_EQ(v.Nascosto(), r.nascosto) << r.testo;
    }
}

TEST(CodiciCalcolo, IntegerFormatsGetRoundedIntegersAndNonFiniteValuesAreReported)
{
    EXPECT_EQ(CCodiciCalcolo::Intero("%ld", 1234.9).testo, "1235");
    EXPECT_EQ(CCodiciCalcolo::Intero("%d", 43.8).testo, "44");
    EXPECT_EQ(CCodiciCalcolo::Intero("%d", 43.4).testo, "43");
    EXPECT_EQ(CCodiciCalcolo::Intero("%d", -2.6).testo, "-3");
    EXPECT_EQ(CCodiciCalcolo::Intero("%d%%", 15.0).testo, "15%");
    const CValoreCodice infinito = CCodiciCalcolo::Numero("%.2f", 1.0 / 0.0 * 0.0 + 1e308 * 10);
    EXPECT_TRUE(infinito.testo.trimmed().isEmpty());
    EXPECT_FALSE(infinito.problema.isEmpty());
}

TEST(CodiciCalcolo, LabelCodesFromTheTableAndTheLanguage)
{
    const CalcoloProva c(1);
    const CCodiciCalcolo codici(c.fonti);
    EXPECT_EQ(codici.Etichetta(10001 + 72569).value_or("<none>"), "T82570");
    EXPECT_EQ(codici.Etichetta(4).value_or("<none>"), "T20260");
    EXPECT_FALSE(codici.Etichetta(9999).has_value());
}

} // namespace

namespace {

// Codes 211/212 and 1019/1021 print the masses of the first and the second
// component of a gas mixture.
TEST(CodiciCalcolo, GasMixtureComponentsPrintTheirOwnMasses)
{
    CalcoloProva c(1);
    c.foto.d.gas.id = 3;
    c.foto.d.miscela = {misc{2, 1200.0, 7.0, -1, "N2"}, misc{6, 250.0, 9.0, -1, "CH4"}};
    EXPECT_EQ(c.Valore(211), "kg 1200");
    EXPECT_EQ(c.Valore(212), "kg 250");
    EXPECT_EQ(c.Valore(1019), "1200");
    EXPECT_EQ(c.Valore(1021), "250");
    c.foto.d.miscela.resize(1);
    EXPECT_EQ(c.Valore(212), "");
    EXPECT_EQ(c.Valore(1021), " ");
}

} // namespace
