#pragma once
#include <functional>

#include "ImpostazioniCalcolo.h"
#include "dim.h"
#include "geom.h"
#include "liq.h"
#include "risultato.h"

class CProfilo;
class CDisegnoRisultati;

// Where the coil's design limits live that the further-information page
// shows and the user may change: the maximum and working pressure, bar, and
// the maximum and minimum temperature, °C (the document's members). A
// negative maximum pressure means none yet.
struct CLimitiProgetto {
    double* pressioneMax = nullptr;
    double* pressioneLavoro = nullptr;
    double* tMax = nullptr;
    double* tMin = nullptr;

    bool Presenti() const { return pressioneMax && pressioneLavoro && tMax && tMin; }
    // The condenser's superheated gas (condensing temperature plus superheat,
    // °C) enters hotter than the maximum temperature.
    bool GasOltreTMax(double tGas) const { return Presenti() && tGas > *tMax; }
};

// What the results sheet asks of the rest of the program. A service left
// empty is not offered: its button is disabled and the value it would give
// is shown as missing.
struct CServiziRisultati {
    // Header protrusion of the construction rules, mm (the title's " D" suffix).
    std::function<int(const geom& g, int tipo)> sporgenzaCollettore;
    // Air pressure drops of the inlet and outlet flanged fittings (written into
    // their dp) and their sum, Pa.
    std::function<double(const geom&, const dim&, const risultato&, raccordo& ingresso, raccordo& uscita)>
        dpAttacchiAria;
    // Droplet separator air pressure drop at a face velocity, Pa.
    std::function<double(double velocitaFrontale, int tipoSeparatore)> dpSeparatore;
    // The edition's price calculation of the coil shown (`g` rated at `d`)
    // for a coil code (1 cooling and 0 heating single-phase coil, 2 steam
    // coil, 3 condenser, 4 evaporator; see CodicePrezzi).
    std::function<void(const geom& g, const dim& d, int codiceBatteria)> prezzi;
    // The fan selection: air flow m3/h, inlet temperature °C, air pressure drop
    // Pa, finned length and height mm.
    std::function<void(double portataAria, double tAria, double dpAria, int lunghezza, int altezza)> ventilatore;
    // The pressure-equipment category dialog on the calculation's records.
    std::function<void()> ped;
    // The distributor capillary dialog on the results record.
    std::function<void(risultato& r)> capillari;
};

// The calculation the sheet shows: the document's records, the second
// operating point, the design limits and settings the further-information
// page writes back, and the services above. The caller keeps them alive for
// the sheet's life.
struct CContestoRisultati {
    geom* pGeom = nullptr;
    dim* pDim = nullptr;
    const dim* pDim2 = nullptr;          // operating conditions of the second point
    const liq* pLiquidoCalcolo = nullptr; // the generic gas of the air flow conversion
    CLimitiProgetto limiti;
    ImpostazioniCalcolo* pImpostazioni = nullptr;
    CProfilo* pProfilo = nullptr;        // the edition's price switches
    int* pStampaDisegno = nullptr;       // print the coil drawing with the report (non-zero)
    CDisegnoRisultati* pDisegno = nullptr; // the drawing library, when there is one
    CServiziRisultati servizi;
};
