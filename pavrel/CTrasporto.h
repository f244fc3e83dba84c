#ifndef PAVREL_CTRASPORTO_H
#define PAVREL_CTRASPORTO_H

#include "CStatiCorr.h"

namespace pavrel {

class CMiscela;
class CFluidoRif;

// Viscosity and thermal conductivity by extended corresponding states with
// propane as reference fluid: the reference fluid's dense-fluid parts scaled
// by the mixture factors and per-component effective molar masses, the
// Chapman-Enskog dilute gas, an Enskog hard-sphere correction, a modified
// Eucken internal part and, for a pure fluid, the critical enhancement.
// Units: viscosity µP, conductivity mW/(m·K) inside, W/(m·K) out.
class CTrasporto {
 public:
  CTrasporto(CMiscela& mix, CFluidoRif& rif, CStatiCorr& cs) : m_mix(mix), m_rif(rif), m_cs(cs) {}

  // TRNSET: density thresholds and effective molar masses fitted to the
  // components' liquid correlations at their upper limits.
  void TRNSET(const double* z);
  // TRNSPT: viscosity (µP) and conductivity (W/(m·K)) of one phase.
  void TRNSPT(double p, double rho, double t, const double* x, double& visc, double& cond, int model, int iph);

  // Correlations.
  static double OMEGA(int l, double tstar);
  double REFCE(double t) const;
  double VISCE(double t, int i) const;
  double REFVIS(double rho, double t) const;
  // Dense-fluid viscosity increment of the reference fluid, µP.
  double EccessoRif(double rho, double t) const;
  static double REFVS0(double t);
  static double REFVSR(double t, double rho);
  static double REFVSX(double t, double rho);
  static double REFCND(double rho, double t);
  double VISMIX(double t, const double* x) const;
  double ENSKOG(double rho, double t, const double* x) const;
  double XVISC(int i, double rhor) const;
  double LIQVIS(int i, double t, int& flag) const;
  double LIQCND(int i, double t, int& flag) const;
  double CRITEN(double rho, double t) const;
  static double CORLEN(double rho, double t);

 private:
  // The part of the transport set-up of one component that does not depend
  // on the mixture.
  struct Preparazione {
    double rhoth = 0, metaStar = 0, sigma = 0, eps = 0;
    bool fitL = false;
    double ll = 0, ydl0 = 0, ece = 0, interno = 0;  // conductivity fit at its upper limit
  };
  Preparazione Prepara(int i);
  double CpPuro(int i, double t) const;  // J/(mol·K)
  void DefaultLJ(int i);
  CMiscela& m_mix;
  CFluidoRif& m_rif;
  CStatiCorr& m_cs;
  bool m_fuoriCampo = false;  // REFVIS uses the extended residual viscosity
};

// Solves a·x = b (n unknowns, a row-major n×n) by Gauss-Jordan elimination
// with partial pivoting; false when the matrix is singular.
bool RisolviLineare(int n, double* a, double* b);

}  // namespace pavrel

#endif
