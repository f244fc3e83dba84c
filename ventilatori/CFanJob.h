#pragma once

#include "ventilatori.h"

#include <array>
#include <string_view>

// The fan field of one rating: static pressure P_a(Q) and efficiency E_a(Q)
// over flow for the five blade angles 10, 15, 20, 25, 30 degrees (index 0..4),
// each a quadratic a Q² + b Q + c, and the flow range they span.
struct CampoVentilatore {
  static constexpr int kAngoli = 5;
  double portataMin = 0;  // Q_lo, m³/s
  double portataMax = 0;  // Q_hi, m³/s
  std::array<std::array<double, 3>, kAngoli> pressione{};
  std::array<std::array<double, 3>, kAngoli> rendimento{};

  double Pressione(int angolo, double q) const;
  double Rendimento(int angolo, double q) const;
};

// One rating job: the inputs of one call, the air and speed state, and the
// results of the rating chain (operating point, mechanics, sound, motor).
// Member names and order follow the rating record; units as in ventilatori.h.
class CFanJob {
public:
  static constexpr int kRigheCurve = 22;
  static constexpr int kColonneCurve = 12;

  CFanJob() = default;
  CFanJob(const CFanJob&) = delete;
  CFanJob& operator=(const CFanJob&) = delete;
  virtual ~CFanJob();

  // Copies the inputs and prepares the air state: 0 accepted, -1 rejected:
  // solidity out of range without the override, an unknown draught or inlet
  // code, or a quantity that is not a number or not one of a fan (a flow above
  // 0; a pressure of 0 or more; a diameter up to 20000 mm whose blades, beyond
  // the larger hub of its size, the clearance and 10 mm, are at least 1 mm
  // long; a tip clearance of 0 to 1.5 % of the diameter, beyond which the
  // clearance factor of the pressure correction vanishes; a speed of 0 to
  // 20000 rpm; an altitude of -500 to 8000 m; a temperature of -100 to 400 °C;
  // 1 to 100 blades of a chord up to 2000 mm; a sound distance above 0 and up
  // to 10000 m). Nothing else is read before these checks.
  int SetDati(const double* dati);
  void SetGiri(const double* dati);
  // Runs the rating chain at the current speed and writes the result slots.
  void Calcola(FanVariant* ris);

  // Operating point.
  void PuntoLavoro();
  void PressioneRichiesta(double pMax);
  CampoVentilatore CampoCurve() const;
  double PortataGriglia(const CampoVentilatore& campo) const;

  // Mechanics.
  void DiametroMozzo();
  void SpintaAssiale();
  void Meccanica();
  void FrequenzaPala();
  void MassaGirante();
  double MassaLineareK1() const { return 3.3; }  // kg/m over the blade span
  double MassaLineareK2() const { return 4.5; }  // kg/m over the blade root

  // Sound.
  void PotenzaSonora();
  void SpettroSonoro();

  // Motor.
  void SelezionaMotore();

  // Inputs.
  double diametro = 0;
  double giri = 0;
  double altitudine = 0;
  double temperatura = 0;
  double cordaPala = 0;
  double numeroPale = 0;
  int tipoImbocco = 0;
  double coeffRecuperoDinamico = 0;
  double giocoRelativo = 0;
  int ventilazione = 0;
  double portata = 0;
  double pressione = 0;
  double distanzaSorgente = 0;
  double coeffPerditaAggiunta = 0;
  double margineMotore = 0;
  int codicePoli = 0;

  // Air and speed state.
  double densita = 0;
  double rapportoDensita = 0;
  double omega = 0;
  double solidita = 0;
  double velocitaPeriferica = 0;
  double pressioneDinamica = 0;

  // Results.
  double calettamento = 0;
  double pressioneStatica = 0;
  double potenzaAsse = 0;
  double percPortataMax = 0;
  double percPressioneMax = 0;
  double rendimentoTotale = 0;
  double correzioneSonora = 0;
  double potenzaSonora = 0;
  double potenzaSonoraBande = 0;
  double pressioneSonoraA = 0;
  double pressioneSonora = 0;
  double frequenzaPassaggioPale = 0;  // Hz
  double frequenzaPropriaPala = 0;
  double caricoPalaB = 0;
  double caricoPalaA = 0;
  std::array<double, 8> bandePotenza{};
  std::array<double, 8> bandePressione{};
  double spintaAssiale = 0;
  double diametroMozzo = 0;
  double margineRisonanza = 0;
  std::string_view grandezzaMotore;
  double poliMotore = 0;
  double potenzaMotore = 0;
  double coppia = 0;
  double massaGirante = 0;
  double gd2Girante = 0;

  bool conCurve = false;
  std::array<std::array<double, kColonneCurve>, kRigheCurve> curve{};

private:
  void TabellaCurve(const CampoVentilatore& campo);
  void ScriviRisultati(FanVariant* ris) const;
};

// Converts a code passed as a double to an integer by truncation toward zero;
// a value outside the int range, or not a number, gives kCodiceNonValido.
int CodiceIntero(double valore);
constexpr int kCodiceNonValido = -1000000;
