/* A C program that loads libpavrel.so with dlopen and asks for the
 * properties of methane gas at 300 K and 50 bar; exits 0 when the call
 * succeeds and the density is the published one (NIST Chemistry WebBook,
 * Setzmann-Wagner equation: 2.16 mol/L) within 2 %.
 *   pavrel_chiamante_c LIBRARY [DATAFILE]
 * With DATAFILE, the library is pointed at that data file through
 * PAVREL_LIBFILE; a file that is missing or damaged must give the status
 * PAVREL_DATI, a missing one must not be created, and neither the library
 * nor this program writes anything: the caller decides what to say. */
#include "pavrel.h"

#include <dlfcn.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

typedef int32_t (*Clprop)(const char*, double*, double*, double, double, int32_t, double*, double*);

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) return 2;
  if (argc == 3) setenv("PAVREL_LIBFILE", argv[2], 1);
  void* lib = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  Clprop f = (Clprop)dlsym(lib, "clprop");
  if (!f) return 1;
  char nomi[51];
  memset(nomi, ' ', 50);
  memcpy(nomi, "methane", 7);
  double z[1] = {1.0}, props[40], x[1], y[1];
  memset(props, 0, sizeof props);
  const int mancante = argc == 3 && access(argv[2], F_OK) != 0;
  const int32_t r = f(nomi, z, props, 300.0, 50.0, 1, x, y);
  int ok;
  if (argc == 3) {
    ok = r == 0 && props[19] == PAVREL_DATI && (!mancante || access(argv[2], F_OK) != 0);
  } else {
    printf("return %d, status %g, phase %g, density %g mol/L, viscosity %g uP\n", r, props[19], props[18], props[23],
           props[30]);
    ok = r == 0 && props[19] == 0 && props[18] == 0 && fabs(props[23] / 2.16 - 1) < 0.02;
  }
  dlclose(lib);
  return ok ? 0 : 1;
}
