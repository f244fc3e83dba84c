#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ventilatori.h"

// The fan arrays that fit one coil face, rated one fan at a time with the
// fan library. An array is a number of fans along the coil's length times a
// number along its height; the enumeration goes by diameter, fans along the
// height, fans along the length, blade count and speed, and a fan is rated
// at the array's share of the air flow.
struct DatiRicercaVentilatori {
    double portata = 0.0;         // air flow of the whole coil, m3/h
    double maggPortata = 0.0;     // flow margin, %
    int lunghezza = 0;            // coil face, mm
    int altezza = 0;
    double spazioLunghezza = 0.0; // spacing between fans along the length, mm
    double spazioAltezza = 0.0;   // and along the height, mm
    double copertura = 0.35;      // least share of the face the fan discs cover
    double splMax = 0.0;          // largest sound pressure of the whole array, dB(A); 0 no limit
    std::vector<double> diametri; // mm, in the order they are tried
    int paleMax = 9;              // blade counts 3 .. paleMax
    std::vector<double> giri;     // speeds, rpm; belt drive rates only the first
    // The count along the length: true leaves the fans inside the length
    // (n (D + s) < L), false lets them reach it (n (D + s) <= L).
    bool lunghezzaStretta = true;
    // The rest of the library's input (pressure, temperature, distance,
    // inlet, drive, motor rules); flow, diameter, speed and blades are set
    // for each rating.
    std::array<double, FJ_NUM_DATI> dati{};
};

// One valid rating.
struct PuntoVentilatore {
    int lungo = 0;                // fans along the length
    int alto = 0;                 // fans along the height
    double diametro = 0.0, pale = 0.0, giri = 0.0;
    double calettamento = 0.0;    // blade angle, deg
    double potenzaAsse = 0.0;     // kW per fan
    double rendimento = 0.0;      // total efficiency, %
    double potenzaSonora = 0.0;   // Lw, dB
    double pressioneSonoraA = 0.0; // dB(A) at the distance
    double solidita = 0.0;
    double poliMotore = 0.0, potenzaMotore = 0.0;
    std::string grandezzaMotore;
    int Numero() const { return lungo * alto; }
};

enum class EsitoVentilatori {
    Trovato = -1,             // an array with a valid fan
    NessunaDisposizione = 1,  // no array fits the face
    NessunPunto = 2,          // arrays fit but no fan rates validly
};

// What a search is asked along the way: whether to go on before each rating
// of a fan of diameter `diametro` with `pale` blades (false stops it) and
// whether an array of `numero` fans is still worth rating (false skips it
// without a library call).
struct ControlloRicerca {
    std::function<bool(double diametro, int pale)> continua;
    std::function<bool(int numero)> utile;
};

// The sound pressure of `numero` equal fans, dB(A): their sound powers add,
// 10 log10(n) above one fan.
double PressioneSonoraSchiera(double pressioneSonoraA, int numero);

// Fans along the height and the length that fit with diameter `d`.
int FilaAltezza(const DatiRicercaVentilatori& dati, double d);
int FilaLunghezza(const DatiRicercaVentilatori& dati, double d);

// Rates every candidate, handing each valid one to `valido` in the
// enumeration order. NessunaDisposizione when no array fits, NessunPunto when
// none rated validly, else Trovato.
EsitoVentilatori EnumeraVentilatori(const DatiRicercaVentilatori& dati,
                                    const std::function<void(const PuntoVentilatore&)>& valido,
                                    const ControlloRicerca& controllo = {});

// The array with the fewest fans (on equal counts the first found), as the
// selection keeps it for a candidate coil.
struct MigliorVentilatore {
    EsitoVentilatori esito = EsitoVentilatori::NessunaDisposizione;
    PuntoVentilatore punto;
};
MigliorVentilatore CercaMigliorVentilatore(const DatiRicercaVentilatori& dati);
