#pragma once
#include <optional>
#include <vector>

#include "dim.h"

// First estimates of the coils of a liquid series: the rows of the data grid
// are coils that the same air and the same liquid pass one after the other,
// the air from the first row on, the liquid entering at the last row. The
// total duty is shared equally; each coil's air inlet, duty, liquid inlet and
// liquid outlet (or the series flow) follow from it, heating or cooling the
// air as the liquid's side of the air asks.
struct DatiSerieLiquido {
    double tIngressoAria = 0.0;    // °C
    double datoAria = 0.0;         // duty in the form of dim::tipoDato (kcal/h, kW, air outlet °C, rows)
    double tIngressoLiquido = 0.0; // °C, at the last row
    double datoLiquido = 0.0;      // series liquid outlet °C (unit 0) or the flow in dim::unitaPortataLiquido
    double portataAria = 0.0;      // in the unit of dim::unitaPortataAria
    int batterie = 0;              // coils = data rows
};

// One coil's first estimate; a value left out is not written.
struct StimaBatteria {
    std::optional<double> tAria;         // data column 4
    std::optional<double> dovere;        // data column 6
    std::optional<double> portataAria;   // data column 7
    std::optional<double> tLiquido;      // data column 8 (inlet)
    std::optional<double> latoLiquido;   // data column 9 (outlet °C or the series flow)
};

// Estimates for the coils in grid order (first = the row where the air
// enters and the liquid leaves). Nothing when the values leave the series
// undefined (equal liquid temperatures, no air or liquid flow, a flow
// against the duty, no coil).
std::optional<std::vector<StimaBatteria>> StimaSerieLiquido(const DatiSerieLiquido& dati, const dim& d);

// A first estimate of the flow (l/h) of a series given by temperatures
// (`tIngressoLiquido` the supply, `datoLiquido` the return): the series'
// duty over the liquid's change of temperature. `datoAria` is the series'
// total duty in the form of dim::tipoDato (ignored with rows given).
std::optional<double> PortataSerieStimata(const DatiSerieLiquido& dati, const dim& d);
