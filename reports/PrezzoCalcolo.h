#pragma once
#include <QString>
#include <functional>

#include "dettaglioCosti.h"
#include "infoPrezzo.h"

class CMaker;
struct dim;
struct geom;

// The offer line a rated coil is priced for.
struct rigaOfferta {
    double moltiplicatore = 0.0;
    double cambio = 1.0;   // divisor of the euro price; 0 reads as 1
    QString valuta;
    double extra = 0.0;    // added to the unit price
    int categoriaPED = 0;  // -1 none
    int cliente = 0;
};

// The one price of a rated coil (`g` at `d`, coil kind `tipo`) with the
// calculation's construction options: the price screen, the data sheet and
// offer, the queued copies and the batch grids all take it from here, so that
// a coil never carries two prices. The price screens register how it is
// made; until then the construction rules price `g` as it stands. The cost
// breakdown of the price goes to `dettaglio` when one is given.
using FunzionePrezzoCalcolo = std::function<infoPrezzo(CMaker& regole, const geom& g, const dim& d, int tipo,
                                                       const rigaOfferta& riga, dettaglioCosti* dettaglio)>;
void RegistraPrezzoCalcolo(FunzionePrezzoCalcolo funzione);
infoPrezzo PrezzoCalcolo(CMaker& regole, const geom& g, const dim& d, int tipo, const rigaOfferta& riga,
                         dettaglioCosti* dettaglio = nullptr);

// A batch pricing many rows while the coil data stay as they are: while one
// is open on a thread, the prices of PrezzoCalcolo made on that thread share
// what they read of the coil database instead of reading it again for every
// row. Batches nest (the outermost one counts); once it closes, the next
// price reads the database afresh.
class CLottoPrezzi {
public:
    CLottoPrezzi();
    ~CLottoPrezzi();
    CLottoPrezzi(const CLottoPrezzi&) = delete;
    CLottoPrezzi& operator=(const CLottoPrezzi&) = delete;

    // The batch open on this thread (a number no other batch had), 0 when none.
    static unsigned Aperto();
};

// A price as the price screen shows it and every document prints it: the
// currency, then the price with its cents.
QString PrezzoConValuta(infoPrezzo prezzo);
