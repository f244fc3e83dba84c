#pragma once
#include "TestiVista.h"

// Texts the coil optimisation screen adds (data/db/nimblang/seed-6x-ottimizza.sql).
enum TestoOttimizzazione : long {
    TO_PORTATA_LIQUIDO_ZERO = 169400, // the duty's liquid flow is zero
    TO_PREZZO_NON_DISPONIBILE = 169401, // a candidate's price could not be given
    TO_RIGA_NON_SALVATA = 169402,     // row %1 could not be stored: not printed
    TO_INTERVALLO = 169403,           // the upper bound of a range is below the lower one
    TO_PAGINA_PDF = 169404,           // the page was written to %1
    TO_PAGINA_NON_SCRITTA = 169405,   // the page could not be written to %1
    TO_PORTATA_ARIA_ZERO = 169406,    // the duty's air flow is zero
    TO_FAX_NON_APERTO = 201740,       // the fax printer %1 cannot be opened
    TO_FIGURA_E_LIMITE = 241010,      // a figure, its value and the limit it breaks
    // Candidates refused by a limit (data/db/nimblang/seed-7x-selezioni2.sql).
    TO_NESSUNA_ENTRO_LIMITI = 277010, // no candidate within every limit: the one that refused most, %1 of %2, %3
    TO_VELOCITA_FUORI_MODULO = 277011,
    TO_LUNGHEZZA_FUORI_MODULO = 277012,
    TO_DP_ARIA_OLTRE_MODULO = 277013,
    TO_DP_TUBI_OLTRE_MODULO = 277014,
};

// A text of the working language, `predefinito` (English) when it has none.
inline QString TestoOttimizza(long id, const char* predefinito)
{
    return TestoVista(id, predefinito);
}
