#pragma once
#include <QString>
#include <array>

#include "DatiRecupero.h"
#include "infoBatt.h"

// What the heat-recovery screen hands to its calculation: the coils as read
// from the input grid, the construction lists of each side and the options.
struct LatoSchermo {
    infoBatt batteria;
    geom costruzione;            // the side's coil (tube, fin, pattern, coefficient rows), tubes and length set
    int idGeometria = -1;
    int materialeAletta = 0;     // fin list column 4
    double spessoreAletta = 0.0; // fin list column 2, mm
    int materialeTubo = 0;       // tube list column 5
    double colonna3Tubo = 0.0;   // tube list column 3 (wall), mm
    int idCollettore = -1;
    int idTelaio = -1;
    double passoTubi = 0.0;      // the geometry's tube pitch ("ALTEZZA"), mm
};

struct SchermoRecupero {
    LatoSchermo mandata, ripresa;
    liq liquido;                  // code and velocity window of the liquid list
    int tipoGlicole = 0;          // index 0-3 of the glycol list
    double glicole = 0.0;         // %
    double dpMax = 50.0;          // kPa
    double efficienzaMin = 0.0;   // %
    double moltiplicatore = 1.0;
    bool fuoritutto = false;      // lengths and heights are overall dimensions
    bool verifica = false;
    bool eco = false;
    std::array<double, 4> condizioniVerifica{32.0, 50.0, 24.0, 60.0}; // supply °C, %, return °C, %
    bool opzioneTelaio = false;   // the frame-thickness setting
    int sicurezzaSuperficie = 0;  // %
    double sicurezzaPotenza = 0.0; // %
    int tipoCalcolo = 0;          // TipoCalcolo of the edition's configuration
    int ditta = 0;
    double pressione = 1.013;     // bar
    ImpostazioniCalcolo impostazioni;
};

// The input record of a calculation: 80 numbers by position, as the
// diagnostics file shows them.
using RecordIngresso = std::array<double, 80>;
RecordIngresso CreaRecordIngresso(const SchermoRecupero& s);

// Material codes of the record for a fin and a tube material id.
int CodiceMaterialeAletta(int materiale);
int CodiceMaterialeTubo(int materiale);

// Writes positions 0 to 64 as "pos %d - Val %.2f" lines into `file`, made
// anew; false when the file cannot be written (the calculation goes on).
bool ScriviRecordIngresso(const RecordIngresso& record, const QString& file);

// The calculation's inputs.
DatiRecupero CreaDatiRecupero(const SchermoRecupero& s);
