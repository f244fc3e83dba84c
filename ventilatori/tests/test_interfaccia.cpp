// The library as its callers see it: the exported C calls of
// libventilatori.so, their arrays, the text ownership and the fan laws.

#include "DatiProva.h"
#include "Variante.h"
#include "ventilatori.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Dati = DatiVentilatore;

// A caller's result array: it releases the motor text before every call and
// when it goes, as the ownership rule asks.
class Risultati {
public:
  Risultati() : m_slot(RFJ_NUM_SLOT) {}
  Risultati(const Risultati&) = delete;
  Risultati& operator=(const Risultati&) = delete;
  ~Risultati() { FanVariantClear(&m_slot[RFJ_GRANDEZZA_MOTORE]); }

  int Valuta(Dati& dati) {
    FanVariantClear(&m_slot[RFJ_GRANDEZZA_MOTORE]);
    return StartFanJob(dati.data(), m_slot.data(), nullptr);
  }
  double operator[](int slot) const { return m_slot[static_cast<size_t>(slot)].dblVal; }
  const FanVariant& Slot(int slot) const { return m_slot[static_cast<size_t>(slot)]; }
  FanVariant* Dati() { return m_slot.data(); }
  std::string Grandezza() const {
    const FanVariant& v = Slot(RFJ_GRANDEZZA_MOTORE);
    return v.vt == FAN_VT_BSTR ? std::string(v.bstrVal) : std::string("<not text>");
  }

private:
  std::vector<FanVariant> m_slot;
};

// Every slot but the set-up result is 0.0.
void SoloEsito(const Risultati& r) {
  for (int i = 0; i < RFJ_NUM_SLOT; ++i) {
    if (i == RFJ_ESITO_SETUP)
      continue;
    EXPECT_EQ(r.Slot(i).vt, FAN_VT_R8) << i;
    EXPECT_EQ(r[i], 0.0) << i;
  }
}

// Slots that no rating writes.
std::vector<int> SlotSempreZero() {
  std::vector<int> s = {176};
  for (int i = 200; i <= 221; ++i) s.push_back(i);
  for (int i = 332; i <= 339; ++i) s.push_back(i);
  for (int i = 345; i <= 359; ++i) s.push_back(i);
  return s;
}

// The curve-table and octave-band slots.
std::vector<int> SlotCurve() {
  std::vector<int> s;
  for (int i = 22; i <= 175; ++i) s.push_back(i);
  for (int i = 222; i <= 331; ++i) s.push_back(i);
  for (int i = 177; i <= 192; ++i) s.push_back(i);
  return s;
}

int Colonna(int k, int riga) {
  constexpr int basi[12] = {22, 44, 66, 88, 110, 132, 154, 222, 244, 266, 288, 310};
  return basi[k] + riga;
}

}  // namespace

TEST(StartFanJob, DirectDriveRatingFillsItsSlots) {
  Dati d = DatiBase();
  d[FJ_CODICE_POLI] = 0;  // poles from 720 rpm: 8
  Risultati r;
  ASSERT_EQ(r.Valuta(d), 1);
  EXPECT_EQ(r[RFJ_ESITO_SETUP], 0.0);
  EXPECT_GE(r[RFJ_CALETTAMENTO], 10);
  EXPECT_LE(r[RFJ_CALETTAMENTO], 30);
  EXPECT_EQ(r[RFJ_CALETTAMENTO], std::floor(r[RFJ_CALETTAMENTO]));
  EXPECT_GT(r[RFJ_POTENZA_ASSE], 0);
  EXPECT_GT(r[RFJ_RENDIMENTO_TOTALE], 45);
  EXPECT_LT(r[RFJ_RENDIMENTO_TOTALE], 80);
  // Copies and speed figures.
  EXPECT_EQ(r[RFJ_NUMERO_PALE], 6);
  EXPECT_EQ(r[RFJ_DIAMETRO], 1000);
  EXPECT_EQ(r[RFJ_GIRI], 720);
  EXPECT_EQ(r[RFJ_PORTATA], 5);
  EXPECT_EQ(r[RFJ_PRESSIONE], 100);
  EXPECT_DOUBLE_EQ(r[RFJ_SOLIDITA], 1.44);
  EXPECT_DOUBLE_EQ(r[RFJ_FREQUENZA_PASSAGGIO_PALE], 6 * 720);
  EXPECT_NEAR(r[RFJ_VELOCITA_PERIFERICA], M_PI * 1.0 * 720 / 60, 1e-5);
  EXPECT_NEAR(r[RFJ_OMEGA], 2 * M_PI * 720 / 60, 1e-5);
  EXPECT_EQ(r[RFJ_DIAMETRO_MOZZO], 240);
  // Power, efficiency and the corrected pressure agree: η = (ps + pd) Q / P.
  EXPECT_NEAR(r[RFJ_RENDIMENTO_TOTALE],
              (r[RFJ_PRESSIONE_STATICA] + r[RFJ_PRESSIONE_DINAMICA]) * 5 / (r[RFJ_POTENZA_ASSE] * 10), 1e-9);
  EXPECT_NEAR(r[RFJ_COPPIA], r[RFJ_POTENZA_ASSE] * 1000 / r[RFJ_OMEGA] / 9.81, 1e-9);
  // Motor: 8 poles with a frame, reported twice.
  EXPECT_EQ(r[RFJ_POLI_MOTORE], 8);
  EXPECT_EQ(r[RFJ_POLI_MOTORE_COPIA], r[RFJ_POLI_MOTORE]);
  EXPECT_GE(r[RFJ_POTENZA_MOTORE], 1.15 * r[RFJ_POTENZA_ASSE]);
  EXPECT_FALSE(r.Grandezza().empty());
  EXPECT_GT(r[RFJ_MASSA_GIRANTE], 0);
  EXPECT_GT(r[RFJ_GD2_GIRANTE], 0);
  EXPECT_GT(r[RFJ_PRESSIONE_SONORA_A], 0);
  EXPECT_LT(r[RFJ_PRESSIONE_SONORA_A], r[RFJ_PRESSIONE_SONORA] + 2);
  // Every slot a number but the motor frame; the unused ones 0.
  for (int i = 0; i < RFJ_NUM_SLOT; ++i)
    EXPECT_EQ(r.Slot(i).vt, i == RFJ_GRANDEZZA_MOTORE ? FAN_VT_BSTR : FAN_VT_R8) << i;
  for (int i : SlotSempreZero()) EXPECT_EQ(r[i], 0.0) << i;
  for (int i : SlotCurve()) EXPECT_EQ(r[i], 0.0) << i;
}

TEST(StartFanJob, ClearsUninitialisedArraysAndIgnoresReserved) {
  Dati d = DatiBase();
  std::vector<FanVariant> ris(RFJ_NUM_SLOT);
  std::memset(static_cast<void*>(ris.data()), 0xAB, ris.size() * sizeof(FanVariant));
  int segnaposto = 0;
  ASSERT_EQ(StartFanJob(d.data(), ris.data(), &segnaposto), 1);
  for (int i = 0; i < RFJ_NUM_SLOT; ++i) {
    if (i == RFJ_GRANDEZZA_MOTORE)
      continue;
    EXPECT_EQ(ris[i].vt, FAN_VT_R8) << i;
  }
  for (int i : SlotSempreZero()) EXPECT_EQ(ris[i].dblVal, 0.0) << i;
  FanVariantClear(&ris[RFJ_GRANDEZZA_MOTORE]);
  EXPECT_EQ(StartFanJob(nullptr, ris.data(), nullptr), 0);
  EXPECT_EQ(StartFanJob(d.data(), nullptr, nullptr), 0);
}

TEST(StartFanJob, SolidityRejectedUnlessForcedByExactlyOne) {
  // 3 blades of 240 mm on 1400 mm: solidity 0.514.
  Dati d = DatiBase();
  d[FJ_NUMERO_PALE] = 3;
  d[FJ_DIAMETRO] = 1400;
  d[FJ_PORTATA] = 12;
  d[FJ_PRESSIONE] = 60;
  for (double forza : {0.0, 1.0000001, 0.9999999}) {
    d[FJ_FORZA_SOLIDITA] = forza;
    Risultati r;
    EXPECT_EQ(r.Valuta(d), 0) << forza;
    EXPECT_EQ(r[RFJ_ESITO_SETUP], -1.0);
    SoloEsito(r);
  }
  d[FJ_FORZA_SOLIDITA] = 1.0;
  Risultati r;
  EXPECT_EQ(r.Valuta(d), 1);
  EXPECT_EQ(r[RFJ_ESITO_SETUP], 0.0);
  EXPECT_NEAR(r[RFJ_SOLIDITA], 3 * 240 / 1400.0, 1e-15);
}

TEST(StartFanJob, UnknownCodesAreRejected) {
  for (const auto& [campo, valore] : {std::pair{FJ_VENTILAZIONE, 2.0}, std::pair{FJ_TIPO_IMBOCCO, 5.0},
                                      std::pair{FJ_TIPO_IMBOCCO, -1.0}}) {
    Dati d = DatiBase();
    d[campo] = valore;
    Risultati r;
    EXPECT_EQ(r.Valuta(d), 0);
    EXPECT_EQ(r[RFJ_ESITO_SETUP], -1.0);
  }
}

TEST(StartFanJob, QuantitiesNoFanCanHaveAreRejected) {
  // A sound distance of 0 or not finite, a tip clearance that is not a number
  // or beyond the clearance correction, and the other quantities out of what a
  // fan can be: the set-up is refused and every slot stays 0, so that no
  // infinity reaches the sound or natural-frequency slots of a valid rating.
  constexpr double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  const std::pair<int, double> casi[] = {
      {FJ_DISTANZA_SORGENTE, 0.0},  {FJ_DISTANZA_SORGENTE, -5.0}, {FJ_DISTANZA_SORGENTE, inf},
      {FJ_DISTANZA_SORGENTE, -inf}, {FJ_DISTANZA_SORGENTE, nan},  {FJ_GIOCO_RELATIVO, nan},
      {FJ_GIOCO_RELATIVO, inf},     {FJ_GIOCO_RELATIVO, -inf},    {FJ_GIOCO_RELATIVO, 1e12},
      {FJ_GIOCO_RELATIVO, 0.02},    {FJ_GIOCO_RELATIVO, -0.001},  {FJ_DIAMETRO, nan},
      {FJ_DIAMETRO, 300.0},         {FJ_DIAMETRO, 1e12},          {FJ_PORTATA, 0.0},
      {FJ_PORTATA, nan},            {FJ_PRESSIONE, -inf},         {FJ_GIRI, inf},
      {FJ_ALTITUDINE, 9000.0},      {FJ_TEMPERATURA, -300.0},     {FJ_NUMERO_PALE, 0.0},
      {FJ_CORDA_PALA, nan},
  };
  for (const auto& [campo, valore] : casi) {
    Dati d = DatiBase();
    d[campo] = valore;
    Risultati r;
    EXPECT_EQ(r.Valuta(d), 0) << campo << " = " << valore;
    EXPECT_EQ(r[RFJ_ESITO_SETUP], -1.0) << campo << " = " << valore;
    SoloEsito(r);
  }
  // The edges that are still a fan rate as before, with finite slots.
  for (const auto& [campo, valore] : {std::pair{FJ_DISTANZA_SORGENTE, 0.5}, std::pair{FJ_GIOCO_RELATIVO, 0.0},
                                      std::pair{FJ_GIOCO_RELATIVO, 0.015}}) {
    Dati d = DatiBase();
    d[campo] = valore;
    Risultati r;
    EXPECT_EQ(r.Valuta(d), 1) << campo << " = " << valore;
    for (int i = 0; i < RFJ_NUM_SLOT; ++i) {
      if (r.Slot(i).vt == FAN_VT_R8) {
        EXPECT_TRUE(std::isfinite(r[i])) << "slot " << i;
      }
    }
  }
}

TEST(StartFanJob, DutyOutsideTheFanHasNoOperatingPoint) {
  Dati d = DatiBase();
  d[FJ_PRESSIONE] = 2000;
  Risultati r;
  EXPECT_EQ(r.Valuta(d), 0);
  EXPECT_EQ(r[RFJ_ESITO_SETUP], -1.0);
  // Direct drive: only slots 0 and 1 were written, both 0.
  SoloEsito(r);
}

TEST(StartFanJob, OperatingPointWithoutPowerIsNotValid) {
  // Deep on the stall side the lower curve's efficiency is under 0.55: the
  // point has a blade angle but no shaft power, which is no rating.
  Dati d = DatiBase();
  d[FJ_PORTATA] = 2;
  d[FJ_PRESSIONE] = 160;
  Risultati r;
  EXPECT_EQ(r.Valuta(d), 0);
  EXPECT_GE(r[RFJ_CALETTAMENTO], 10);
  EXPECT_EQ(r[RFJ_POTENZA_ASSE], 0.0);
  EXPECT_EQ(r[RFJ_ESITO_SETUP], -1.0);
}

TEST(StartFanJob, CurveTableOnlyWithExactlyOne) {
  Dati d = DatiBase();
  d[FJ_CON_CURVE] = 0.5;
  Risultati senza;
  ASSERT_EQ(senza.Valuta(d), 1);
  for (int i : SlotCurve()) EXPECT_EQ(senza[i], 0.0) << i;
  EXPECT_EQ(senza[RFJ_ESITO_SETUP], 0.0);

  d[FJ_CON_CURVE] = 1.0;
  Risultati con;
  ASSERT_EQ(con.Valuta(d), 1);
  const double qLo = con[Colonna(0, 0)];
  const double qHi = con[Colonna(0, 21)];
  EXPECT_GT(qHi, qLo);
  // Slot 24 is the flow of the third row: the points skip the first step.
  EXPECT_NEAR(con[RFJ_ESITO_SETUP], qLo + 3 * (qHi - qLo) / 22, 1e-12);
  EXPECT_EQ(con[RFJ_ESITO_SETUP], con[Colonna(0, 2)]);
  for (int riga = 1; riga < 22; ++riga) EXPECT_GT(con[Colonna(0, riga)], con[Colonna(0, riga - 1)]);
  // Each angle shows some pressure and power inside its window.
  for (int a = 0; a < 5; ++a) {
    double pressioni = 0, potenze = 0;
    for (int riga = 0; riga < 22; ++riga) {
      pressioni += con[Colonna(1 + a, riga)];
      potenze += con[Colonna(7 + a, riga)];
    }
    EXPECT_GT(pressioni, 0) << a;
    EXPECT_GT(potenze, 0) << a;
  }
  // The octave bands add up to the summed sound power.
  double somma = 0;
  for (int b = 0; b < 8; ++b) somma += std::pow(10, 0.1 * con[RFJ_BANDE_POTENZA + b]);
  EXPECT_NEAR(10 * std::log10(somma), con[RFJ_POTENZA_SONORA_BANDE], 1e-9);
  EXPECT_NEAR(con[RFJ_BANDE_POTENZA] - con[RFJ_BANDE_PRESSIONE], 10 * std::log10(2 * M_PI * 25), 1e-5);
  for (int i : SlotSempreZero()) EXPECT_EQ(con[i], 0.0) << i;
}

TEST(StartFanJob, MotorMarginDefaultAndPolesReportedTwice) {
  Dati d = DatiBase();
  Risultati base;
  d[FJ_CODICE_POLI] = 2;
  ASSERT_EQ(base.Valuta(d), 1);
  const double motore = base[RFJ_POTENZA_MOTORE];
  for (double margine : {0.0, -3.0}) {
    d[FJ_MARGINE_MOTORE] = margine;
    Risultati r;
    r.Valuta(d);
    EXPECT_EQ(r[RFJ_POTENZA_MOTORE], motore) << margine;
  }
  for (double codice : {-1.0, 0.0, 1.0, 2.0, 3.0, 4.0, 5.0}) {
    d[FJ_CODICE_POLI] = codice;
    Risultati r;
    ASSERT_EQ(r.Valuta(d), 1);
    EXPECT_EQ(r[RFJ_POLI_MOTORE_COPIA], r[RFJ_POLI_MOTORE]) << codice;
    const bool conPoli = codice >= 0 && codice <= 4;  // 0: 720 rpm is an 8-pole speed
    EXPECT_EQ(r[RFJ_POLI_MOTORE] > 0, conPoli) << codice;
    EXPECT_EQ(r.Grandezza().empty(), !conPoli) << codice;
    EXPECT_EQ(r[RFJ_MASSA_GIRANTE] > 0, conPoli) << codice;
  }
}

TEST(StartFanJob, FanLawsHoldAtFixedBladeAngle) {
  // Speed × k with flow × k and pressure × k²: same blade angle; flow ∝ n,
  // pressure ∝ n², power ∝ n³ across the whole curve table; sound power
  // rises by 55 log k with the tip speed.
  Dati d = DatiBase();
  d[FJ_CON_CURVE] = 1.0;
  Risultati base;
  ASSERT_EQ(base.Valuta(d), 1);
  for (double k : {0.75, 1.5, 2.0}) {
    Dati s = DatiBase();
    s[FJ_CON_CURVE] = 1.0;
    s[FJ_GIRI] = 720 * k;
    s[FJ_PORTATA] = 5 * k;
    s[FJ_PRESSIONE] = 100 * k * k;
    Risultati r;
    ASSERT_EQ(r.Valuta(s), 1) << k;
    EXPECT_EQ(r[RFJ_CALETTAMENTO], base[RFJ_CALETTAMENTO]) << k;
    EXPECT_NEAR(r[RFJ_POTENZA_ASSE] / base[RFJ_POTENZA_ASSE], k * k * k, 1e-9) << k;
    EXPECT_NEAR(r[RFJ_RENDIMENTO_TOTALE], base[RFJ_RENDIMENTO_TOTALE], 1e-9) << k;
    EXPECT_NEAR(r[RFJ_POTENZA_SONORA] - base[RFJ_POTENZA_SONORA], 55 * std::log10(k), 1e-9) << k;
    for (int riga = 0; riga < 22; ++riga) {
      const auto rapporto = [&](int colonna) {
        const double b = base[Colonna(colonna, riga)];
        return b == 0 ? (r[Colonna(colonna, riga)] == 0 ? -1.0 : 1e9) : r[Colonna(colonna, riga)] / b;
      };
      EXPECT_NEAR(rapporto(0), k, 1e-12) << k << " row " << riga;
      EXPECT_NEAR(rapporto(6), k * k, 1e-9) << k << " row " << riga;
      for (int a = 0; a < 5; ++a) {
        const double p = rapporto(1 + a);
        const double w = rapporto(7 + a);
        if (p != -1.0) {
          EXPECT_NEAR(p, k * k, 1e-9) << k << " angle " << a << " row " << riga;
        }
        if (w != -1.0) {
          EXPECT_NEAR(w, k * k * k, 1e-9) << k << " angle " << a << " row " << riga;
        }
      }
    }
  }
}

TEST(StartFanJob, BeltDriveChoosesTheMostEfficientSpeed) {
  Dati d = DatiBase();
  d[FJ_TRASMISSIONE] = 1.0;
  Risultati r;
  ASSERT_EQ(r.Valuta(d), 1);
  const double giri = d[FJ_GIRI];
  EXPECT_EQ(r[RFJ_GIRI], giri);
  EXPECT_EQ(std::fmod(giri, 20.0), 0.0);
  EXPECT_NE(giri, 720);
  const double rendimento = r[RFJ_RENDIMENTO_TOTALE];
  // No neighbouring speed of the fine steps does better.
  for (double vicino : {giri - 20, giri + 20}) {
    Dati diretta = DatiBase();
    diretta[FJ_GIRI] = vicino;
    Risultati v;
    if (v.Valuta(diretta) == 1) {
      EXPECT_LE(v[RFJ_RENDIMENTO_TOTALE], rendimento) << vicino;
    }
  }
  // The chosen speed rated in direct drive gives the same slots.
  Dati diretta = DatiBase();
  diretta[FJ_GIRI] = giri;
  Risultati v;
  ASSERT_EQ(v.Valuta(diretta), 1);
  for (int i = 0; i < RFJ_NUM_SLOT; ++i) {
    if (i != RFJ_GRANDEZZA_MOTORE) {
      EXPECT_EQ(v[i], r[i]) << i;
    }
  }
  EXPECT_EQ(v.Grandezza(), r.Grandezza());
}

TEST(StartFanJob, BeltDriveThatNoSpeedCanMeet) {
  Dati d = DatiBase();
  d[FJ_TRASMISSIONE] = 1.0;
  d[FJ_PORTATA] = 50;
  Risultati r;
  EXPECT_EQ(r.Valuta(d), 0);
  EXPECT_EQ(r[RFJ_ESITO_SETUP], -1.0);
  EXPECT_EQ(d[FJ_GIRI], 3200);
}

TEST(StartFanJob, BeltModeTwoStopsAtTheFirstSufficientSpeed) {
  // A light duty that 400 rpm already meets: one rating, at 400 rpm.
  Dati leggero = DatiBase();
  leggero[FJ_PORTATA] = 3;
  leggero[FJ_PRESSIONE] = 30;
  leggero[FJ_TRASMISSIONE] = 2.0;
  leggero[FJ_RENDIMENTO_MINIMO] = 0;
  Risultati r;
  EXPECT_EQ(r.Valuta(leggero), 1);
  EXPECT_EQ(leggero[FJ_GIRI], 400);

  // 400 rpm cannot meet the base duty: the search goes on to the first
  // valid coarse speed rather than stopping with no fan.
  Dati base = DatiBase();
  base[FJ_TRASMISSIONE] = 2.0;
  base[FJ_RENDIMENTO_MINIMO] = 0;
  Risultati b;
  EXPECT_EQ(b.Valuta(base), 1);
  const double primo = base[FJ_GIRI];
  EXPECT_EQ(std::fmod(primo - 400, 200.0), 0.0);
  Dati prima = DatiBase();
  prima[FJ_GIRI] = primo - 200;
  Risultati p;
  EXPECT_EQ(p.Valuta(prima), 0);
}

TEST(SelectMotore, ChoosesStepPolesAndFrame) {
  std::array<FanVariant, RSM_NUM_SLOT> ris{};
  const double dieci[SM_NUM_DATI] = {10, 15, 2, 0};
  ASSERT_EQ(SelectMotore(dieci, ris.data()), 1);
  EXPECT_EQ(ris[RSM_POLI].dblVal, 4);
  EXPECT_EQ(ris[RSM_POTENZA_MOTORE].dblVal, 15);
  ASSERT_EQ(ris[RSM_GRANDEZZA].vt, FAN_VT_BSTR);
  EXPECT_STREQ(ris[RSM_GRANDEZZA].bstrVal, "160L");
  EXPECT_EQ(ris[3].vt, FAN_VT_R8);
  EXPECT_EQ(ris[4].dblVal, 0.0);
  FanVariantClear(&ris[RSM_GRANDEZZA]);

  // A margin of 0 is none: 4.0 kW fits the 4.0 kW step.
  const double quattro[SM_NUM_DATI] = {4.0, 0, 0, 1450};
  ASSERT_EQ(SelectMotore(quattro, ris.data()), 1);
  EXPECT_EQ(ris[RSM_POTENZA_MOTORE].dblVal, 4.0);
  EXPECT_EQ(ris[RSM_POLI].dblVal, 0);
  EXPECT_STREQ(ris[RSM_GRANDEZZA].bstrVal, "");
  FanVariantClear(&ris[RSM_GRANDEZZA]);
  EXPECT_EQ(SelectMotore(nullptr, ris.data()), 0);
}

TEST(FanVariantClear, ReleasesTextAndEmptiesAnySlot) {
  Dati d = DatiBase();
  d[FJ_CODICE_POLI] = 1;
  std::vector<FanVariant> ris(RFJ_NUM_SLOT);
  ASSERT_EQ(StartFanJob(d.data(), ris.data(), nullptr), 1);
  ASSERT_EQ(ris[RFJ_GRANDEZZA_MOTORE].vt, FAN_VT_BSTR);
  FanVariantClear(&ris[RFJ_GRANDEZZA_MOTORE]);
  EXPECT_EQ(ris[RFJ_GRANDEZZA_MOTORE].vt, FAN_VT_EMPTY);
  FanVariantClear(&ris[RFJ_GRANDEZZA_MOTORE]);
  FanVariantClear(&ris[RFJ_POTENZA_ASSE]);
  EXPECT_EQ(ris[RFJ_POTENZA_ASSE].vt, FAN_VT_EMPTY);
  FanVariantClear(nullptr);
  // A belt-drive search rates many speeds; the array ends with one text.
  d[FJ_TRASMISSIONE] = 1.0;
  ASSERT_EQ(StartFanJob(d.data(), ris.data(), nullptr), 1);
  ASSERT_EQ(ris[RFJ_GRANDEZZA_MOTORE].vt, FAN_VT_BSTR);
  EXPECT_GT(std::strlen(ris[RFJ_GRANDEZZA_MOTORE].bstrVal), 0u);
  FanVariantClear(&ris[RFJ_GRANDEZZA_MOTORE]);
}

// A motor without a frame size comes back as an empty text: a view with no
// data behind it copies to an empty C string like any other.
TEST(ImpostaTesto, CopiesEveryTextEvenOneWithoutData) {
  for (const std::string_view testo : {std::string_view{}, std::string_view(""), std::string_view("132M")}) {
    FanVariant slot{};
    ImpostaTesto(slot, testo);
    ASSERT_EQ(slot.vt, FAN_VT_BSTR);
    ASSERT_NE(slot.bstrVal, nullptr);
    EXPECT_EQ(std::string_view(slot.bstrVal), testo);
    LiberaVariante(slot);
    EXPECT_EQ(slot.vt, FAN_VT_EMPTY);
  }
}

TEST(Libreria, ExportsOnlyItsCallsByName) {
  void* lib = dlopen(LIBVENTILATORI, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr) << dlerror();
  for (const char* nome : {"StartFanJob", "SelectMotore", "FanVariantClear"})
    EXPECT_NE(dlsym(lib, nome), nullptr) << nome;
  // Inner classes and helpers stay hidden.
  for (const char* nome : {"_Z13FitQuadraticoPKdPdiii", "_Z12CodiceInterod", "_ZN7CFanJob7CalcolaEP10FanVariant",
                           "_ZN7CFanJob7SetDatiEPKd"})
    EXPECT_EQ(dlsym(lib, nome), nullptr) << nome;
  // Bound by name, the call works as linked.
  using StartFanJobFn = int (*)(double*, FanVariant*, void*);
  const auto start = reinterpret_cast<StartFanJobFn>(dlsym(lib, "StartFanJob"));
  Dati d = DatiBase();
  std::vector<FanVariant> ris(RFJ_NUM_SLOT);
  EXPECT_EQ(start(d.data(), ris.data(), nullptr), 1);
  FanVariantClear(&ris[RFJ_GRANDEZZA_MOTORE]);
  dlclose(lib);
}
