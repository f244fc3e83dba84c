#pragma once
#include <QString>
#include <functional>
#include <map>
#include <tuple>
#include <optional>
#include <utility>
#include <vector>

#include "CostruzioneRiga.h"
#include "dim.h"
#include "geom.h"

class CParametriGriglia;
namespace refrigeranti {
class CFreon;
}

// How one data row of the multi-calculation grid becomes the inputs of one
// calculation: its coil kind, its fluid, its air and tube sides and its
// size, over the calculation's own conditions and construction. Nothing here
// touches the screen or the document: the row is read into copies.

// What every row starts from.
struct ContestoRiga {
    dim dBase;                  // the calculation's conditions (units, modes, glycol, subcooling)
    geom gBase;                 // the calculation's construction, with its coefficient rows
    int tipoSchermata = 1;      // coil kind of a row that names none
    // Refrigerant object of a code for saturation states (the screen's,
    // used on its own thread only); null for an unknown code.
    std::function<refrigeranti::CFreon*(int codice)> refrigerante;
    // The coil records of a construction other than gBase's, with its
    // coefficient rows; null with the reason when it cannot be had.
    std::function<const geom*(const CostruzioneRiga&, QString& motivo)> costruzione;
    // Liquid flow (l/h) of every coil of a liquid series given by
    // temperatures: each row's inlet is then the unknown; 0 = none.
    double portataSerieInversa = 0.0;
    // The modes a single-phase row is read with in a batch of refrigerant
    // coils: those of the single-phase calculation the batch held before
    // (duty kind, liquid flow unit, requirement, temperature given), under
    // which its rows were typed; none, dBase's.
    std::optional<dim> modiMonofase;
    // The user liquid of the calculation (its name and properties), taken
    // by the rows of a user liquid (3, 32 the mixture) whatever liquid the
    // calculation itself uses.
    liq liquidoUtente;
    // Liquids known to the liquid factory, by code, glycol kind and share
    // (asked once per run: making a liquid builds its property tables).
    mutable std::map<std::tuple<int, int, double>, bool> liquidiNoti;
};

// The air entering a coil of an air series: the outlet of the coil before it.
struct AriaSerie {
    double tAria = 0.0;        // °C
    double urAria = 0.0;       // %
    double portata = 0.0;      // standard m3/h
};

struct RigaLetta {
    enum Esito { Calcola, Vuota, Rifiutata };
    Esito esito = Vuota;
    QString motivo;            // why a refused row is refused
    int tipo = 1;              // TipoBatteria of the row
    dim d;
    geom g;
    double portataAria = 0.0;  // the row's air flow, standard m3/h (before a face velocity is applied)
    // Values computed from the row that go back into its cells (column, text).
    std::vector<std::pair<int, QString>> scritture;
};

// A number typed in a cell: empty reads as 0, a comma as the decimal
// point; nothing when the text is not a number.
std::optional<double> NumeroCella(const QString& testo);

// Reads data row `riga`. `serie` replaces the row's air inlet and flow (an
// air series from its second coil on); the row's cells are then rewritten
// with them.
RigaLetta LeggiRiga(const CParametriGriglia& dati, int riga, const ContestoRiga& contesto,
                    const AriaSerie* serie = nullptr);

// The coil kind and the fluid code a row asks for.
int TipoRiga(const CParametriGriglia& dati, int riga, int tipoSchermata);
int FluidoRiga(const CParametriGriglia& dati, int riga, int fluidoBase);
