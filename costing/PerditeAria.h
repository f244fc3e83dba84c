#pragma once

struct geom;
struct dim;
struct risultato;
struct raccordo;

// Air-side pressure drop (Pa) of the duct connections on the coil's inlet and
// outlet faces: each one's drop goes into its dp field (valore3), the sum is
// returned; 0 when neither connection is fitted.
double CalcolaDpAttacchiAria(const geom& g, const dim& d, const risultato& r, raccordo& ingresso,
                             raccordo& uscita);

// Pressure drop (Pa) of the droplet separator type 0-6 at the face velocity
// v (m/s); -1 for an unknown type.
double CalcolaDpSeparatore(double v, unsigned tipo);
