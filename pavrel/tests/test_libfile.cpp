// The component data file, the look-up, the feed check and the default
// binary factors.

#include "Fixture.h"

#include <cmath>
#include <filesystem>

namespace pavrel::prova {
namespace {

TEST(CampoE, ReadsTheExponentFormAndItsImpliedDecimals) {
  struct Caso {
    const char* campo;
    bool ok;
    double valore;
  } casi[] = {
    {"   1.23456780E+01", true, 12.345678},
    {"  -5.20297595E-02", true, -0.0520297595},
    {"       1234567800", true, 12.345678},  // no point: eight implied decimals
    {"      12345678E+1", true, 1.2345678},
    {"                 ", true, 0.0},
    {"        1.5D+02  ", true, 150.0},
    {"   1.0E+0X       ", false, 0},
    {"       abc       ", false, 0},
    {"        1.0E     ", false, 0},
  };
  for (const auto& c : casi) {
    double v = -1;
    EXPECT_EQ(LeggiCampoE(c.campo, 17, v), c.ok) << c.campo;
    if (c.ok) {
      EXPECT_NEAR(v, c.valore, 1e-12 * std::fabs(c.valore) + 1e-15) << c.campo;
    }
  }
}

std::vector<Voce> VociBase() {
  return {
    {"ALPHA", "AA", {}},
    {"BETA", "BB", {}},
    {"PROPANE", "C3H8", {{32, CampoE(0.0)}}},  // entry 3: exempt from the refusal rule
    {"GAMMA", "BB", {}},                       // same formula as entry 2
    {"BETA2", "BETA", {}},                     // formula equal to entry 2's name
    {"mixed Case", "MC", {}},                  // lower case in the name: found only by formula
    {"lower both", "lb", {}},                  // never found
    {"ZERO SHAPE", "ZS", {{32, CampoE(0.0)}}}, // refused
    {"BAD CLASS", "BC", {{50, CampoE(12.0)}}}, // refused: no such interaction class
    {"NOT A NUMBER", "NN", {{7, "     1.0E+00XYZ  "}}},
  };
}

int Trova(const CLibFile& f, const std::string& richiesta) {
  CPavrel p(f);
  std::string s = richiesta;
  s.resize(50, ' ');
  double z = 1;
  const int e = p.mix.Cerca(s.data(), 50, &z, 1);
  return e == 0 ? p.mix.comp[0].voce : (e == 1 ? 0 : -1);
}

TEST(LibFile, LookUpRules) {
  std::string errore;
  const auto f = CLibFile::Apri(ScriviFile("regole", VociBase()), errore);
  ASSERT_TRUE(f) << errore;
  struct Caso {
    const char* richiesta;
    int voce;  // 0 not found, -1 refused
  } casi[] = {
    {"ALPHA", 1},      {"alpha", 1},  {"Alpha", 1},      {"AA", 1},   {"aa", 1},
    {"BB", 2},          // two entries with one formula: the lower entry
    {"BETA", 2},        // the name of entry 2 and the formula of entry 5
    {"BETA2", 5},       {"GAMMA", 4}, {"MC", 6},         {"mixed case", 0},
    {"lower both", 0},  {"LB", 0},    {"PROPANE", 3},    {"ZERO SHAPE", -1},
    {"BAD CLASS", -1},  {"NOT A NUMBER", -1},            {"DELTA", 0}, {"", 0},
  };
  for (const auto& c : casi) EXPECT_EQ(Trova(*f, c.richiesta), c.voce) << c.richiesta;
  // Text after character 10 of a formula request is part of the request.
  std::string r = "AA";
  r.resize(50, ' ');
  r[20] = 'X';
  EXPECT_EQ(f->Cerca(r.data()), 0);
}

TEST(LibFile, RecordsWithOrWithoutLineEnds) {
  for (const char* sep : {"", "\n", "\r\n"}) {
    std::string errore;
    const auto f = CLibFile::Apri(ScriviFile("sep", VociBase(), "", sep), errore);
    ASSERT_TRUE(f) << errore;
    EXPECT_EQ(f->NumVoci(), 10);
    EXPECT_EQ(Trova(*f, "GAMMA"), 4);
  }
}

TEST(LibFile, FilesThatCannotServeAreRefusedWithAReason) {
  std::string errore;
  const std::string assente = (std::filesystem::temp_directory_path() / "pavrel_nessun_file").string();
  EXPECT_FALSE(CLibFile::Apri(assente, errore));
  EXPECT_NE(errore.find("cannot open"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(assente)) << "a missing file is never created";

  EXPECT_FALSE(CLibFile::Apri(ScriviFile("troppe", {}, "       301"), errore));
  EXPECT_NE(errore.find("at most 300"), std::string::npos);
  EXPECT_FALSE(CLibFile::Apri(ScriviFile("testa", {}, "   12x"), errore));
  // More entries announced than the file holds.
  EXPECT_FALSE(CLibFile::Apri(ScriviFile("corto", VociBase(), "        11"), errore));
  EXPECT_NE(errore.find("entry 11"), std::string::npos);

  const auto vuoto = CLibFile::Apri(ScriviFile("zero", {}, "         0"), errore);
  ASSERT_TRUE(vuoto);
  EXPECT_EQ(Trova(*vuoto, "PROPANE"), 0);
}

TEST(LibFile, ShippedFileHoldsTheFixedEntries) {
  const CLibFile& f = FileReale();
  EXPECT_LE(f.NumVoci(), 300);
  const std::pair<int, const char*> fisse[] = {{2, "METHANE"}, {3, "PROPANE"}, {40, "ISOBUTANE"},
                                               {91, "ETHANE"}, {94, "CARBON DIOXIDE"}, {109, "WATER"}};
  for (const auto& [k, nome] : fisse) EXPECT_EQ(f.Nome(k).substr(0, f.Nome(k).find_last_not_of(' ') + 1), nome);
  for (const char* n : {"co2", "Carbon Dioxide", "h2o", "n2", "Ar", "He", "H2", "O2", "N-DECANE", "toluene",
                        "ACETONE", "METHANOL", "ethyl acetate", "DICHLOROMETHANE"})
    EXPECT_GT(Trova(f, n), 0) << n;
  EXPECT_EQ(Trova(f, "C4H10"), 5) << "the first of two entries with one formula";
}

TEST(FeedCheck, ZerosBecomeTracesAndOnlyThenIsTheFeedRescaled) {
  const std::string nomi = Nomi({"METHANE", "ETHANE"});
  CPavrel p(FileReale());
  double a[2] = {0.7, 0.7};
  ASSERT_EQ(p.LOOKUP(nomi.data(), 50, a, 2), 0);
  EXPECT_EQ(a[0], 0.7);
  EXPECT_EQ(a[1], 0.7);
  double b[2] = {1.0, 0.0};
  ASSERT_EQ(p.LOOKUP(nomi.data(), 50, b, 2), 0);
  const double traccia = static_cast<double>(1.0e-9f);
  EXPECT_DOUBLE_EQ(b[0], 1 / (1 + traccia));
  EXPECT_DOUBLE_EQ(b[1], traccia / (1 + traccia));
  EXPECT_EQ(p.mix.isingle, 0);
  double c[1] = {0.3};
  ASSERT_EQ(p.LOOKUP(nomi.data(), 50, c, 1), 0);
  EXPECT_EQ(c[0], 1.0);
  EXPECT_EQ(p.mix.isingle, 1);
}

TEST(FeedCheck, AFailedLookUpStillChecksTheFeedAndNamesThePosition) {
  const std::string nomi = Nomi({"METHANE", "UNOBTAINIUM", "ETHANE"});
  CPavrel p(FileReale());
  double z[3] = {0.5, std::nan(""), 0.5};
  EXPECT_EQ(p.LOOKUP(nomi.data(), 50, z, 3), 2);
  EXPECT_GT(z[1], 0);
  EXPECT_NEAR(z[0] + z[1] + z[2], 1.0, 1e-15);
}

TEST(BinaryFactors, ClassCorrelationsFixedPairsAndSizeFactor) {
  std::vector<double> z{0.2, 0.2, 0.2, 0.2, 0.2};
  auto p = Prepara({"METHANE", "CARBON DIOXIDE", "PROPANE", "HELIUM", "WATER"}, z);
  const CMiscela& m = p->mix;
  EXPECT_EQ(m.K(0, 1), 0.925);  // entries 2 and 94
  EXPECT_EQ(m.K(0, 2), 1.0);    // entries 2 and 3
  EXPECT_EQ(m.K(0, 3), 1.0);    // helium's class has no correlation
  EXPECT_EQ(m.D(0, 1), m.K(0, 1));
  // Water (entry 109) pairs through the partner's acentric factor alone.
  const Componente& c3 = m.comp[2];
  const double w = c3.omega;
  const double q = static_cast<double>(0.1805f) + static_cast<double>(3.21f) * w + static_cast<double>(2.437f) * w * w;
  const double r = static_cast<double>(0.1323f) + static_cast<double>(0.5507f) * w + static_cast<double>(3.5994f) * w * w;
  EXPECT_DOUBLE_EQ(m.K(2, 4), 1 - q + r * c3.tc / c3.tb);
  // CO2 (class 6) with propane (class 1): correlation 5 in the density ratio.
  const double rr = std::max(m.comp[2].rhoc / m.comp[1].rhoc, m.comp[1].rhoc / m.comp[2].rhoc);
  EXPECT_DOUBLE_EQ(m.K(1, 2), static_cast<double>(0.883f) + static_cast<double>(0.0023f) * rr);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(m.K(i, i), 1.0);
    EXPECT_EQ(m.L(i, i), 1.0);
    for (int j = 0; j < i; ++j) EXPECT_GE(m.L(i, j), 1.0);
  }
  const double s = std::pow(m.comp[1].rhoc / m.comp[0].rhoc, static_cast<double>(1.0f / 3.0f));
  EXPECT_DOUBLE_EQ(m.L(1, 0), 1 + static_cast<double>(0.07f) * std::log(s < 1 ? 1 / s : s));
}

TEST(BinaryFactors, DensityRatioOfEightGivesTheSizeFactorOfTwo) {
  std::string errore;
  const auto f = CLibFile::Apri(
      ScriviFile("rapporto", {{"A", "A", {{2, CampoE(100)}}}, {"B", "B", {{2, CampoE(800)}}},
                              {"PROPANE", "C3H8", {}}, {"C", "C", {{2, CampoE(100)}}}}),
      errore);
  ASSERT_TRUE(f) << errore;
  std::vector<double> z{0.4, 0.3, 0.3};
  auto p = Prepara({"A", "B", "C"}, z, *f);
  EXPECT_NEAR(p->mix.L(1, 0), 1 + static_cast<double>(0.07f) * std::log(2.0), 1e-7);
  EXPECT_EQ(p->mix.L(2, 0), 1.0);
}

TEST(BinaryFactors, TheSameEntryTwiceAndTheSetter) {
  std::vector<double> z{0.5, 0.5};
  auto p = Prepara({"N-BUTANE", "c4h10"}, z);
  EXPECT_EQ(p->mix.K(1, 0), 1.0);
  EXPECT_EQ(p->mix.SETBIP(2, 1, 0.97, "kij"), 0);
  EXPECT_EQ(p->mix.K(0, 1), 0.97);
  EXPECT_EQ(p->mix.SETBIP(1, 2, 1.1, "LIJ"), 0);
  EXPECT_EQ(p->mix.L(1, 0), 1.1);
  EXPECT_EQ(p->mix.SETBIP(1, 2, 1.1, "XIJ"), 1);
  EXPECT_EQ(p->mix.SETBIP(1, 3, 1.1, "DIJ"), 2) << "a component number beyond the mixture";
  EXPECT_EQ(p->mix.SETBIP(0, 1, 1.1, "DIJ"), 2);
}

}  // namespace
}  // namespace pavrel::prova
