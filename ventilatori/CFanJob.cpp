#include "CFanJob.h"

#include "CCurvaPale10.h"
#include "CCurvaPale15.h"
#include "CCurvaPale20.h"
#include "CCurvaPale25.h"
#include "CCurvaPale30.h"
#include "TabelleFanJob.h"
#include "Variante.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr double kRadPerGiro = 0.10471976;
constexpr double kVelocitaPerifericaPerGiro = 5.2359880000000005e-05;  // m/s per rpm and mm
constexpr double kSoliditaMin = 0.576;
constexpr double kSoliditaMax = 1.536;
constexpr int kPuntiCurva = 22;

double Quadrato(double x) { return x * x; }

// Inputs 15 and 16 switch on only when they are exactly 1.0.
bool EsattamenteUno(double valore) { return valore == 1.0; }

// Multiple of the flow step of point j: 0, 2, 3, … 22 (the multiple 1 is
// skipped, so the last point falls on the end of the range).
double MultiploPunto(int j) { return j == 0 ? 0.0 : j + 1.0; }

// Dynamic pressure of flow q through the disc of diameter d (mm), with the
// disc-area factor each use has always had.
double PressioneDinamicaDisco(double densita, double q, double d, double fattoreArea) {
  return 0.5 * densita * Quadrato(q / (fattoreArea * Quadrato(d / 1000)));
}

// Hub diameter by impeller diameter: the larger hub when the tip speed or
// the blade count passes its limit.
struct RegolaMozzo {
  double velocitaMax;
  double paleMax;
  double mozzoGrande;
  double mozzoPiccolo;
};
constexpr RegolaMozzo kMozzoSotto1400 = {80, 6, 310, 240};
constexpr RegolaMozzo kMozzo1400 = {70, 6, 310, 240};
constexpr RegolaMozzo kMozzoSopra1400 = {80, 9, 455, 310};

// The limits of a fan the library rates (see CFanJob::SetDati).
constexpr double kDiametroMax = 20000;     // mm
constexpr double kGiriMax = 20000;         // rpm
constexpr double kAltitudineMin = -500, kAltitudineMax = 8000; // m (the barometric formula holds to about 8400 m)
constexpr double kTemperaturaMin = -100, kTemperaturaMax = 400; // °C
constexpr double kPaleMax = 100;
constexpr double kCordaMax = 2000;         // mm
constexpr double kGiocoMax = 0.015;        // fraction of D: the tip-clearance factor of the pressure stays positive
constexpr double kDistanzaMax = 10000;     // m

bool Entro(double v, double a, double b) { return v >= a && v <= b; }

// Hub disc and fixed masses of the two hubs whose mass is known.
struct MassaMozzo {
  double mozzo;      // mm
  double disco;      // disc diameter, mm
  double costante;   // fixed GD2 share, kg m²
  double massaFissa; // kg
};
constexpr std::array<MassaMozzo, 2> kMasseMozzo = {{
    {240, 190, 0.033, 5.4 + 3.2 + 1.613},
    {310, 250, 0.109, 9.4 + 5.2 + 2.0},
}};

constexpr double kMassaLineareBraccio = 27.0 * 27.0 * 0.00620464578;  // 27 mm steel bar, kg/m
constexpr double kMassaLinearePala = 3.629;                          // kg/m

// Number at the start of a frame designation ("132Sa" gives 132); 0 when none.
int NumeroTelaio(std::string_view grandezza) {
  int numero = 0;
  std::from_chars(grandezza.data(), grandezza.data() + grandezza.size(), numero);
  return numero;
}

// Plain result slots and the job member each one reports.
struct SlotRisultato {
  int slot;
  double CFanJob::*campo;
};
constexpr SlotRisultato kSlotRisultati[] = {
    {RFJ_CALETTAMENTO, &CFanJob::calettamento},
    {RFJ_POTENZA_ASSE, &CFanJob::potenzaAsse},
    {RFJ_PERC_PORTATA_MAX, &CFanJob::percPortataMax},
    {RFJ_PERC_PRESSIONE_MAX, &CFanJob::percPressioneMax},
    {RFJ_RENDIMENTO_TOTALE, &CFanJob::rendimentoTotale},
    {RFJ_POTENZA_SONORA_BANDE, &CFanJob::potenzaSonoraBande},
    {RFJ_PRESSIONE_SONORA_A, &CFanJob::pressioneSonoraA},
    {RFJ_SPINTA_ASSIALE, &CFanJob::spintaAssiale},
    {RFJ_FREQUENZA_PROPRIA_PALA, &CFanJob::frequenzaPropriaPala},
    {RFJ_VELOCITA_PERIFERICA, &CFanJob::velocitaPeriferica},
    {RFJ_OMEGA, &CFanJob::omega},
    {RFJ_DIAMETRO_MOZZO, &CFanJob::diametroMozzo},
    {RFJ_MARGINE_RISONANZA, &CFanJob::margineRisonanza},
    {RFJ_SOLIDITA, &CFanJob::solidita},
    {RFJ_NUMERO_PALE, &CFanJob::numeroPale},
    {RFJ_DIAMETRO, &CFanJob::diametro},
    {RFJ_GIRI, &CFanJob::giri},
    {RFJ_PORTATA, &CFanJob::portata},
    {RFJ_PRESSIONE, &CFanJob::pressione},
    {RFJ_POTENZA_SONORA, &CFanJob::potenzaSonora},
    {RFJ_PRESSIONE_SONORA, &CFanJob::pressioneSonora},
    {RFJ_PRESSIONE_DINAMICA, &CFanJob::pressioneDinamica},
    {RFJ_PRESSIONE_STATICA, &CFanJob::pressioneStatica},
    {RFJ_DENSITA, &CFanJob::densita},
    {RFJ_POLI_MOTORE, &CFanJob::poliMotore},
    {RFJ_POTENZA_MOTORE, &CFanJob::potenzaMotore},
    {RFJ_POLI_MOTORE_COPIA, &CFanJob::poliMotore},
    {RFJ_COPPIA, &CFanJob::coppia},
    {RFJ_CARICO_PALA_A, &CFanJob::caricoPalaA},
    {RFJ_CARICO_PALA_B, &CFanJob::caricoPalaB},
    {RFJ_MASSA_GIRANTE, &CFanJob::massaGirante},
    {RFJ_GD2_GIRANTE, &CFanJob::gd2Girante},
};

// First slot of each curve-table column.
constexpr std::array<int, CFanJob::kColonneCurve> kBasiCurve = {
    RFJ_CURVE_PORTATA,       RFJ_CURVE_PRESSIONE,      RFJ_CURVE_PRESSIONE + 22,
    RFJ_CURVE_PRESSIONE + 44, RFJ_CURVE_PRESSIONE + 66, RFJ_CURVE_PRESSIONE + 88,
    RFJ_CURVE_PRESSIONE_DINAMICA, RFJ_CURVE_POTENZA,   RFJ_CURVE_POTENZA + 22,
    RFJ_CURVE_POTENZA + 44,   RFJ_CURVE_POTENZA + 66,   RFJ_CURVE_POTENZA + 88,
};

}  // namespace

int CodiceIntero(double valore) {
  if (!(std::fabs(valore) < 1e9))
    return kCodiceNonValido;
  return static_cast<int>(valore);
}

double CampoVentilatore::Pressione(int angolo, double q) const {
  return ValutaQuadratica(pressione[angolo].data(), q);
}

double CampoVentilatore::Rendimento(int angolo, double q) const {
  return ValutaQuadratica(rendimento[angolo].data(), q);
}

CFanJob::~CFanJob() = default;

int CFanJob::SetDati(const double* dati) {
  // Every quantity a number within what a fan can be: a distance of 0 or a
  // clearance beyond the pressure correction's range would turn the sound
  // levels and the blade's natural frequency into infinities. (The codes and
  // switches have their own rules for any value.)
  const double d = dati[FJ_DIAMETRO], gioco = dati[FJ_GIOCO_RELATIVO];
  const RegolaMozzo& regola = d < 1400 ? kMozzoSotto1400 : d == 1400 ? kMozzo1400 : kMozzoSopra1400;
  const bool misure = Entro(d, 0, kDiametroMax) && d > 0 && Entro(gioco, 0, kGiocoMax) &&
                      (d - regola.mozzoGrande) * 0.5 - gioco * d - 10 >= 1 && Entro(dati[FJ_CORDA_PALA], 0, kCordaMax) &&
                      dati[FJ_CORDA_PALA] > 0 && Entro(dati[FJ_NUMERO_PALE], 1, kPaleMax);
  const bool condizioni = dati[FJ_PORTATA] > 0 && dati[FJ_PRESSIONE] >= 0 && Entro(dati[FJ_GIRI], 0, kGiriMax) &&
                          Entro(dati[FJ_ALTITUDINE], kAltitudineMin, kAltitudineMax) &&
                          Entro(dati[FJ_TEMPERATURA], kTemperaturaMin, kTemperaturaMax) &&
                          dati[FJ_DISTANZA_SORGENTE] > 0 && dati[FJ_DISTANZA_SORGENTE] <= kDistanzaMax;
  if (!misure || !condizioni)
    return -1;
  diametro = dati[FJ_DIAMETRO];
  giri = dati[FJ_GIRI];
  altitudine = dati[FJ_ALTITUDINE];
  temperatura = dati[FJ_TEMPERATURA];
  cordaPala = dati[FJ_CORDA_PALA];
  numeroPale = dati[FJ_NUMERO_PALE];
  // The draught and inlet codes index the sound and inlet tables: an unknown
  // code rejects the set-up rather than reading outside them.
  const int imbocco = CodiceIntero(dati[FJ_TIPO_IMBOCCO]);
  const int tiraggio = CodiceIntero(dati[FJ_VENTILAZIONE]);
  const bool codiciNoti = imbocco >= 0 && imbocco < tabelle::kNumeroImbocchi && (tiraggio == 0 || tiraggio == 1);
  if (codiciNoti) {
    tipoImbocco = imbocco;
    ventilazione = tiraggio;
  }
  coeffRecuperoDinamico = dati[FJ_COEFF_RECUPERO_DINAMICO];
  giocoRelativo = dati[FJ_GIOCO_RELATIVO];
  portata = dati[FJ_PORTATA];
  pressione = dati[FJ_PRESSIONE];
  distanzaSorgente = dati[FJ_DISTANZA_SORGENTE];
  coeffPerditaAggiunta = dati[FJ_COEFF_PERDITA_AGGIUNTA];
  margineMotore = dati[FJ_MARGINE_MOTORE] > 0 ? dati[FJ_MARGINE_MOTORE] : 15.0;
  codicePoli = CodiceIntero(dati[FJ_CODICE_POLI]);
  conCurve = EsattamenteUno(dati[FJ_CON_CURVE]);

  solidita = numeroPale * cordaPala / diametro;
  omega = giri * kRadPerGiro;
  // Density ratio to standard air from the temperature (°F + 460 = °R) and the
  // barometric pressure (psi) falling with the altitude.
  rapportoDensita = 530 / (1.8 * temperatura + 32 + 460) * (14.7 - 0.0017388451443569551 * altitudine) *
                    0.06802721088435375;
  densita = rapportoDensita * 1.205;
  pressioneDinamica = PressioneDinamicaDisco(densita, portata, diametro, 0.785);

  const bool soliditaFuori = solidita > kSoliditaMax || solidita < kSoliditaMin;
  if ((soliditaFuori && !EsattamenteUno(dati[FJ_FORZA_SOLIDITA])) || !codiciNoti)
    return -1;
  calettamento = 0;
  potenzaAsse = 0;
  return 0;
}

void CFanJob::SetGiri(const double* dati) {
  giri = dati[FJ_GIRI];
  omega = giri * kRadPerGiro;
}

void CFanJob::Calcola(FanVariant* ris) {
  if (conCurve)
    curve = {};
  calettamento = 0;
  potenzaAsse = 0;
  PuntoLavoro();
  if (calettamento == 0) {
    ImpostaNumero(ris[RFJ_CALETTAMENTO], 0.0);
    ImpostaNumero(ris[RFJ_POTENZA_ASSE], potenzaAsse);
    return;
  }
  velocitaPeriferica = giri * diametro * kVelocitaPerifericaPerGiro;
  DiametroMozzo();
  SpintaAssiale();
  Meccanica();
  PotenzaSonora();
  SpettroSonoro();
  FrequenzaPala();
  SelezionaMotore();
  MassaGirante();
  ScriviRisultati(ris);
}

void CFanJob::ScriviRisultati(FanVariant* ris) const {
  for (const SlotRisultato& s : kSlotRisultati)
    ImpostaNumero(ris[s.slot], this->*s.campo);
  ImpostaNumero(ris[RFJ_FREQUENZA_PASSAGGIO_PALE], frequenzaPassaggioPale * 60);
  // A text left by an earlier rating of this call is released before the new
  // one takes its place; the array owns the last one.
  LiberaVariante(ris[RFJ_GRANDEZZA_MOTORE]);
  ImpostaTesto(ris[RFJ_GRANDEZZA_MOTORE], grandezzaMotore);
  if (!conCurve)
    return;
  for (int r = 0; r < kRigheCurve; ++r)
    for (int k = 0; k < kColonneCurve; ++k)
      ImpostaNumero(ris[kBasiCurve[k] + r], curve[r][k]);
  for (int b = 0; b < tabelle::kBande; ++b) {
    ImpostaNumero(ris[RFJ_BANDE_POTENZA + b], bandePotenza[b]);
    ImpostaNumero(ris[RFJ_BANDE_PRESSIONE + b], bandePressione[b]);
  }
}

CampoVentilatore CFanJob::CampoCurve() const {
  const CCurvaPale10 curva10(solidita);
  const CCurvaPale15 curva15(solidita);
  const CCurvaPale20 curva20(solidita);
  const CCurvaPale25 curva25(solidita);
  const CCurvaPale30 curva30(solidita);
  const std::array<const CCurvaPale*, CampoVentilatore::kAngoli> curve = {&curva10, &curva15, &curva20,
                                                                         &curva25, &curva30};
  CampoVentilatore campo;
  campo.portataMin = 0.9 * curva10.PortataMin(omega, diametro);
  campo.portataMax = 1.1 * curva30.PortataMax(omega, diametro);

  // The solidities t (below) and u (above) of the chosen block's two curves:
  // curve B is the t curve in blocks 0 and 2, curve A in block 1.
  const int blocco = curva10.Blocco();
  constexpr std::array<double, 3> kSoliditaT = {0.576, 0.768, 1.152};
  constexpr std::array<double, 3> kSoliditaU = {0.768, 1.152, 1.536};
  const double f = (solidita - kSoliditaT[blocco]) / (kSoliditaU[blocco] - kSoliditaT[blocco]);
  const bool curvaAeT = blocco == 1;

  const double d = diametro / 1000;
  for (int a = 0; a < CampoVentilatore::kAngoli; ++a) {
    const CCurvaPale& curva = *curve[a];
    const int righeA = a == 4 ? 7 : CCurvaPale::kRigheA;
    double psiA[3], psiB[3], etaA[3], etaB[3];
    FitQuadratico(curva.CurvaRigheA(), psiA, righeA, 1, 2);
    FitQuadratico(curva.CurvaRigheB(), psiB, CCurvaPale::kRigheB, 1, 2);
    FitQuadratico(curva.CurvaRigheA(), etaA, righeA, 1, 0);
    FitQuadratico(curva.CurvaRigheB(), etaB, CCurvaPale::kRigheB, 1, 0);
    const double* psiT = curvaAeT ? psiA : psiB;
    const double* psiU = curvaAeT ? psiB : psiA;
    const double* etaT = curvaAeT ? etaA : etaB;
    const double* etaU = curvaAeT ? etaB : etaA;
    // Ratings keep a 3-point margin on the measured efficiencies, except the
    // 10-degree curves of the lowest solidities.
    const double riduzione = (a == 0 && blocco == 0) ? 0.0 : 0.03;

    const double phiMin = curva.ValoreMin();
    const double phiMax = curva.ValoreMax();
    const double passoPhi = (phiMax - phiMin) / kPuntiCurva;
    double punti[kPuntiCurva][3];  // (η, Q, p), laid out as the curve rows
    for (int j = 0; j < kPuntiCurva; ++j) {
      const double phi = phiMin + MultiploPunto(j) * passoPhi;
      // Each quantity runs from the t curve at f = 0 to the u curve at f = 1,
      // so a rating changes smoothly with the solidity across the blocks.
      const double psiInf = ValutaQuadratica(psiT, phi);
      const double psi = psiInf + (ValutaQuadratica(psiU, phi) - psiInf) * f;
      const double etaInf = ValutaQuadratica(etaT, phi) - riduzione;
      const double eta = etaInf + (ValutaQuadratica(etaU, phi) - riduzione - etaInf) * f;
      punti[j][0] = eta;
      punti[j][1] = phi * d * d * d * omega;
      punti[j][2] = psi * densita * Quadrato(diametro * omega / 1000);
    }
    FitQuadratico(&punti[0][0], campo.pressione[a].data(), kPuntiCurva, 1, 2);
    FitQuadratico(&punti[0][0], campo.rendimento[a].data(), kPuntiCurva, 1, 0);
  }
  return campo;
}

double CFanJob::PortataGriglia(const CampoVentilatore& campo) const {
  const double passo = (campo.portataMax - campo.portataMin) * 0.01;
  return campo.portataMin + std::trunc((portata - campo.portataMin) / passo) * passo;
}

void CFanJob::PuntoLavoro() {
  const CampoVentilatore campo = CampoCurve();
  percPortataMax = portata / campo.portataMax * 100;
  const double qG = PortataGriglia(campo);
  const double pMax = 0.855 * campo.Pressione(4, campo.portataMin);
  PressioneRichiesta(pMax);

  // The two adjacent blade angles whose curves bracket the required pressure.
  int i = 0;
  while (i < CampoVentilatore::kAngoli - 1 &&
         !(campo.Pressione(i, qG) <= pressioneStatica && pressioneStatica <= campo.Pressione(i + 1, qG)))
    ++i;
  if (i == CampoVentilatore::kAngoli - 1)
    return;
  const double pBasso = campo.Pressione(i, qG);
  const double pAlto = campo.Pressione(i + 1, qG);
  if (pBasso < 0 || pAlto < 0)
    return;

  // The smallest whole-degree step whose interpolated pressure reaches the
  // required one, so that the fan meets its duty; the upper angle of the pair
  // when rounding leaves every step a hair below it.
  const double delta = pAlto - pBasso;
  int passo = 5;
  for (int k = 0; k <= 5; ++k) {
    if (pBasso + k * delta * 0.2 >= pressioneStatica) {
      passo = k;
      break;
    }
  }
  // A point on the upper curve itself is rated by that curve alone.
  if (passo == 5) {
    ++i;
    passo = 0;
  }
  calettamento = 10 + 5 * i + passo;

  const double pdG = PressioneDinamicaDisco(densita, qG, diametro, 0.7853982);
  const auto potenza = [&](int angolo) {
    return (campo.Pressione(angolo, qG) + pdG) * qG / (1000 * campo.Rendimento(angolo, qG));
  };
  if (campo.Rendimento(i, qG) >= 0.55) {
    const double wBasso = potenza(i);
    potenzaAsse = passo == 0 ? wBasso : wBasso + (potenza(i + 1) - wBasso) * passo * 0.2;
  } else {
    potenzaAsse = 0;
  }
  percPressioneMax = pressioneStatica / pMax * 100;
  if (conCurve)
    TabellaCurve(campo);
}

void CFanJob::PressioneRichiesta(double pMax) {
  const double pd = pressioneDinamica;
  double ps = pressione + tabelle::kK1Imbocco[tipoImbocco] * pd;
  if (coeffPerditaAggiunta > 0) {
    const double x = coeffPerditaAggiunta;
    ps = ps + 2.1429 * Quadrato(0.01 * x) - 0.041 * x + 2.0071;
  }
  if (ps / pMax > 0.6) {
    // Tip-clearance correction, with the clearance in percent of the diameter.
    const double g = 100 * giocoRelativo;
    ps = ps / (1.6085 * g * g - 0.5714 * g * g * g - 168.09 * giocoRelativo + 1.4982);
  }
  if (coeffRecuperoDinamico > 0) {
    const double y = coeffRecuperoDinamico;
    const double x = (0.25 * y / diametro + 1) * diametro * 0.001;
    ps = ps - (1 - 1 / (x * x)) * pd;
    // The standard cone has no inlet part (its divisor is 0).
    const double k2 = tabelle::kK2Imbocco[tipoImbocco];
    if (k2 != 0)
      ps = ps + pd / k2;
  }
  pressioneStatica = ps;
}

void CFanJob::TabellaCurve(const CampoVentilatore& campo) {
  const double passo = (campo.portataMax - campo.portataMin) / kPuntiCurva;
  const auto portataPunto = [&](int riga) { return campo.portataMin + MultiploPunto(riga) * passo; };
  for (int r = 0; r < kRigheCurve; ++r) {
    const int punto = r + 1;
    const double q = portataPunto(r);
    curve[r][0] = q;
    curve[r][6] = PressioneDinamicaDisco(densita, q, diametro, 0.785375);
    const double pd = PressioneDinamicaDisco(densita, q, diametro, 0.7853982);
    for (int a = 0; a < CampoVentilatore::kAngoli; ++a) {
      const tabelle::FinestraCurva& fin = tabelle::kFinestreCurva[a];
      const double p = campo.Pressione(a, q);
      const double eta = campo.Rendimento(a, q);
      const double pressioneProvata = fin.potenzaConDinamica ? p + pd : p;
      const bool inPotenza = punto >= fin.potenzaDa && punto <= fin.potenzaA;
      curve[r][7 + a] = (inPotenza && eta > 0.5 && pressioneProvata > 0) ? q / eta * (p + pd) * 0.001 : 0.0;

      const double pPrimo = campo.Pressione(a, portataPunto(fin.pressioneDa - 1));
      const bool inPressione = punto >= fin.pressioneDa && punto <= fin.pressioneA;
      const bool entroLimite = punto == fin.pressioneDa || (p >= 0 && p <= fin.fattoreLimite * pPrimo);
      curve[r][1 + a] = (inPressione && entroLimite) ? p : 0.0;
    }
  }
}

void CFanJob::DiametroMozzo() {
  const RegolaMozzo& regola = diametro < 1400 ? kMozzoSotto1400 : diametro == 1400 ? kMozzo1400 : kMozzoSopra1400;
  const bool grande = velocitaPeriferica > regola.velocitaMax || numeroPale > regola.paleMax;
  diametroMozzo = grande ? regola.mozzoGrande : regola.mozzoPiccolo;
}

void CFanJob::SpintaAssiale() {
  spintaAssiale = Quadrato(diametro / 1000) * 0.7853982 * (0.92 * pressioneDinamica + pressione);
}

void CFanJob::Meccanica() {
  rendimentoTotale =
      potenzaAsse == 0 ? 0.0 : (pressioneStatica + pressioneDinamica) * portata / (potenzaAsse * 10);
  velocitaPeriferica = giri * diametro * kVelocitaPerifericaPerGiro;
  coppia = potenzaAsse * 101.9367991845056 / omega;

  // Blade-root loads: centrifugal pull of the blade span and of its root,
  // and the bending moment of the pressure load of one blade (kgf).
  const double campata = (diametro - diametroMozzo) * 0.0005;
  const double raggioMozzo = diametroMozzo * 0.0005;
  const double radice = diametroMozzo == 240 ? 0.24 : 0.32;
  const double carico = Quadrato(diametro / 1000) * (pressioneDinamica + pressione) * 0.08006097859327217 / numeroPale;
  const double k1 = MassaLineareK1();
  const double k2 = MassaLineareK2();
  const double w2 = omega * omega;
  const double a = (2 * raggioMozzo * campata + campata * campata) * w2 * k1 * 0.0509683995922528;
  const double b = (2 * raggioMozzo * radice + radice * radice) * w2 * k2 * 0.0509683995922528;
  caricoPalaA = 9.81 * (b >= 0 ? a + b : a);
  caricoPalaB = 9.81 * (k1 * campata * campata / 2 + k2 * radice * radice / 2 +
                        (3 * carico / campata + 2 * carico / campata) * campata * campata / 3);
}

void CFanJob::FrequenzaPala() {
  const double lunghezza = std::trunc((diametro - diametroMozzo) * 0.5 - giocoRelativo * diametro - 10);
  const double f0 = std::pow(lunghezza, -1.6728) * 4000000;
  // Centrifugal stiffening raises the frequency with the speed.
  frequenzaPropriaPala = 60 * f0 * (1 + Quadrato(giri / (60 * f0)));
  const double perPala = frequenzaPropriaPala / numeroPale;
  margineRisonanza = perPala > giri ? (perPala / giri - 1) * 100 : (giri / perPala - 1) * 100;
}

void CFanJob::MassaGirante() {
  massaGirante = 0;
  gd2Girante = 0;
  const auto mozzo = std::find_if(kMasseMozzo.begin(), kMasseMozzo.end(),
                                  [&](const MassaMozzo& m) { return m.mozzo == diametroMozzo; });
  if (mozzo == kMasseMozzo.end())
    return;
  const int telaio = NumeroTelaio(grandezzaMotore);
  if (std::find(tabelle::kTelaiMassa.begin(), tabelle::kTelaiMassa.end(), telaio) == tabelle::kTelaiMassa.end())
    return;

  const double braccio = (velocitaPeriferica > 70 ? 320 : 240) / 1000.0;
  const double raggioPunta = diametro * 0.0005;
  const double raggioMozzo = diametroMozzo * 0.0005;
  const double campata = raggioPunta - raggioMozzo;
  const double raggioMedio = (raggioMozzo + raggioPunta) / 2;
  const double inerziaBracci = numeroPale * kMassaLineareBraccio *
                               (Quadrato(braccio / 2 - raggioMozzo) * braccio + braccio * braccio * braccio / 12);
  const double inerziaPale = numeroPale * kMassaLinearePala *
                             (campata * Quadrato(raggioMedio) + campata * campata * campata / 12);
  const double disco = mozzo->disco / 1000;
  const double inerziaDisco = 0.246875 * 3.1415928 * 8 * Quadrato(Quadrato(disco));
  gd2Girante = 4 * (inerziaBracci + inerziaPale) + 4 * (mozzo->costante + 1.5 * inerziaDisco);
  massaGirante = numeroPale * (kMassaLineareBraccio * braccio + kMassaLinearePala * campata) + mozzo->massaFissa;
}

void CFanJob::PotenzaSonora() {
  const double y = 90 * pressione * percPressioneMax / (100 * pressioneStatica);
  const double x = std::trunc(percPortataMax);
  const auto riga = [x](int r) {
    const auto& c = tabelle::kRigheSonore[r];
    return c[0] * x * x * x + c[1] * x * x + c[2] * x + c[3];
  };
  const int ultima = static_cast<int>(tabelle::kRigheSonore.size()) - 1;
  int r = ultima;
  for (int k = 0; k <= ultima; ++k) {
    if (riga(k) >= y) {
      r = k;
      break;
    }
  }
  r = std::max(r, 1);
  const double vBasso = riga(r - 1) < 0 ? 0.0 : riga(r - 1);
  correzioneSonora = (r - 1) + (y - vBasso) / (riga(r) - vBasso);

  double c = 0.0;
  if (diametro <= 1200)
    c = 7.0;
  else if (diametro < 2000)
    c = 7.5 + 6.163e-06 * diametro - 1.286e-05 * Quadrato(diametro / 1000);
  potenzaSonora = correzioneSonora + 55 * std::log10(velocitaPeriferica) + 20 * std::log10(diametro / 1000) + c -
                  (0.5286 * solidita * solidita + 0.8129 * solidita + 8.2);
}

void CFanJob::SpettroSonoro() {
  using tabelle::kBande;
  frequenzaPassaggioPale = numeroPale * giri / 60;
  const double fb = frequenzaPassaggioPale;
  const auto& frequenze = tabelle::kFrequenzePassaggio;
  const auto& righe = tabelle::kCorrezioniBande;
  tabelle::Spettro correzioni = righe.front();
  if (fb > frequenze.front() && fb < frequenze.back()) {
    const auto k = static_cast<size_t>(std::lower_bound(frequenze.begin() + 1, frequenze.end(), fb) - frequenze.begin());
    const double quota = (fb - frequenze[k - 1]) / (frequenze[k] - frequenze[k - 1]);
    for (int b = 0; b < kBande; ++b)
      correzioni[b] = righe[k - 1][b] + (righe[k][b] - righe[k - 1][b]) * quota;
  } else if (fb == frequenze.back()) {
    correzioni = tabelle::kCorrezioniBandeDefault;
  } else if (fb > frequenze.back()) {
    correzioni = righe.back();
  }

  // Spreading over a hemisphere at the given distance.
  const double attenuazione = 10 * std::log10(6.2831856 * distanzaSorgente * distanzaSorgente);
  double sommaPotenza = 0, sommaPressione = 0, sommaA = 0;
  for (int b = 0; b < kBande; ++b) {
    bandePotenza[b] = potenzaSonora + correzioni[b];
    bandePressione[b] = bandePotenza[b] - attenuazione;
    sommaPotenza += std::pow(10.0, 0.1 * bandePotenza[b]);
    sommaPressione += std::pow(10.0, 0.1 * bandePressione[b]);
    sommaA += std::pow(10.0, 0.1 * (bandePressione[b] + tabelle::kPesiA[b]));
  }
  potenzaSonoraBande = 10 * std::log10(sommaPotenza);
  pressioneSonora = 10 * std::log10(sommaPressione);
  const double correzioneA =
      ventilazione == 1 ? tabelle::kCorrezioneAIndotta : tabelle::kCorrezioneAImbocco[tipoImbocco];
  pressioneSonoraA = 10 * std::log10(sommaA) + correzioneA;
}

void CFanJob::SelezionaMotore() {
  const double richiesta = (margineMotore * 0.01 + 1) * potenzaAsse;
  const auto& potenze = tabelle::kPotenzeMotore;
  const auto trovata = std::find_if(potenze.begin(), potenze.end(), [&](double p) { return p >= richiesta; });
  const auto passo = static_cast<size_t>(trovata == potenze.end() ? potenze.size() - 1 : trovata - potenze.begin());
  potenzaMotore = potenze[passo];

  grandezzaMotore = {};
  poliMotore = 0;
  int colonna = -1;
  if (codicePoli >= 1 && codicePoli <= 4) {
    colonna = codicePoli - 1;
  } else if (codicePoli == 0) {
    for (const tabelle::GiriPoli& gp : tabelle::kGiriPoli)
      if (giri == gp.giri)
        colonna = gp.colonna;
  }
  if (colonna < 0)
    return;
  poliMotore = tabelle::kPoliMotore[colonna];
  grandezzaMotore = tabelle::kGrandezzeMotore[passo][colonna];
}
