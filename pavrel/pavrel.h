/*
 * Pavrel: thermodynamic and transport properties of gas and hydrocarbon
 * mixtures. C interface of libpavrel.so; its only export is clprop.
 *
 * int32_t clprop(names, z, props, t, p, nc, x, y)
 *   names  nc fields of exactly 50 characters, blank padded, no terminators:
 *          a component's name or formula from the component data file
 *          (letter case does not matter)
 *   z      [nc] feed mole fractions; zeros become traces of 1e-9 and the
 *          feed is then rescaled in place; nc = 1 sets z[0] = 1
 *   props  [40] out: liquid block 0-19, vapour block 20-39 (slots below)
 *   t, p   temperature in K and pressure in bar, by value
 *   x, y   [nc] out: liquid and vapour mole fractions
 * Returns 0. The outcome is in props[18] (phase state: 0 vapour, 1 liquid,
 * 2 two-phase) and props[19] (status, PAVREL_* below). With a status other
 * than 0 and 3 nothing but props[19] is written (z may have been checked):
 * no value of a failed or out-of-range call reaches the caller.
 *
 * Range: T from the lowest temperature bound of the requested components in
 * the data file (their triple points, about) up to 1500 K, the upper limit
 * of the data file's ideal-gas heat capacities; outside it PAVREL_CAMPO.
 *
 * The library writes nothing to standard output or standard error: every
 * failure, a missing or damaged data file included, is a status, and the
 * caller decides what to tell its user.
 *
 * Slots of a block (k = 0 liquid, 1 vapour; slot 20k + i):
 *   0 phase mole fraction, 1 molar mass g/mol, 2 Z, 3 density mol/L,
 *   4 enthalpy cal/mol, 5 entropy cal/(mol·K), 6 Cp cal/(mol·K), 7 Cp/Cv,
 *   8 speed of sound m/s, 9 Joule-Thomson K/bar, 10 viscosity µP,
 *   11 thermal conductivity W/(m·K), 12 p bar, 13 T K, 14 molar volume L/mol,
 *   15 Cv cal/(mol·K). A phase with a fraction below 2e-14 holds only its
 *   fraction. Calories are thermochemical (4.184 J).
 *
 * The component data file LIBFILE is read from the path in the environment
 * variable PAVREL_LIBFILE, or else from the folder of libpavrel.so.
 *
 * Threads: every call works on its own state; calls may run at the same time
 * from any number of threads. The data file is opened once, on first use.
 */
#ifndef PAVREL_H
#define PAVREL_H

#include <stdint.h>

#define PAVREL_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

enum PavrelStato {
  PAVREL_OK = 0,
  PAVREL_COMPONENTE = 1,       /* a component not found in the data file, or its record refused */
  PAVREL_MODELLO = 2,          /* unknown model code (internal) */
  PAVREL_FASE = 3,             /* a phase could not be evaluated or its speed of sound formed */
  PAVREL_RIDUZIONE = 4,        /* the corresponding-states reduction did not converge */
  PAVREL_TEMPERATURA_CS = 5,   /* a negative corresponding temperature */
  PAVREL_FLASH = 6,            /* the phase split did not converge */
  PAVREL_FLASH_SOMME = 7,      /* the K-values fit no phase state */
  PAVREL_NC = 10,              /* nc below 1 or above 20 */
  PAVREL_NOME = 11,            /* a name field holds a NUL or is blank */
  PAVREL_COMPOSIZIONE = 12,    /* a fraction is negative or not finite, or none is positive */
  PAVREL_STATO = 13,           /* T or p not positive or not finite */
  PAVREL_DATI = 14,            /* the data file is missing, unreadable or damaged */
  PAVREL_CAMPO = 15            /* T outside the range of the models (see Range) */
};

PAVREL_API int32_t clprop(const char* names, double* z, double* props, double t, double p, int32_t nc, double* x,
                          double* y);

#ifdef __cplusplus
}
#endif

#endif
