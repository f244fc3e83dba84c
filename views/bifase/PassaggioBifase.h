#pragma once
#include <QWidget>
#include <functional>

class CPluvinaView;

// What the condenser and evaporator screens share when they hand their coil
// to another screen: the capacity analysis (through PassaDati) and, for the
// condenser, the multi-calculation.

// Commands the two screens answer besides the base view's.
enum ComandoBifase : int {
    ID_ANALISI_RESA_BIFASE = 32798,    // "Analisi resa"
    ID_CALCOLI_MULTIPLI_BIFASE = 32815 // "Calcoli multipli" (condenser only)
};

// The capacity analysis is offered for a coil of given rows: duty kind 3
// with a row count above 0 in field 1018.
bool AnalisiResaAbilitata(const CPluvinaView& vista);

// The rows must be given (duty kind 3) before the capacity analysis opens:
// otherwise the message "Impostare numero di ranghi e circuiti" and false.
bool RanghiDati(CPluvinaView& vista);

// Gives the batch side of `destinazione` a refrigerant object of its own for
// `codice` (it owns it; one it held before is freed). False when there is no
// batch side or the code makes no refrigerant: nothing is handed.
bool ConsegnaRefrigerante(QWidget* destinazione, int codice);

// The input check of a run on `vista` (its LeggiDati) with a refusal said
// as the run says it; false when refused.
bool DatiAccettati(CPluvinaView& vista);

// PassaDati of the two screens: `prepara` readies the records as for a run
// (saying why when it cannot); then the batch side of `destinazione` gets
// them, the coil kind and a refrigerant object of its own. Nothing is handed
// when the records cannot be readied.
void PassaBatteria(CPluvinaView& vista, QWidget* destinazione, const std::function<bool()>& prepara);
