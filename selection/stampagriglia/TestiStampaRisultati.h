#pragma once
#include <QString>

class CLanguage;

// Text ids the result-grid printing adds (data/db/nimblang/seed-6x-stampagriglia.sql).
enum TestoStampaRisultati : long {
    TSR_STAMPANTE_NON_APERTA = 29200, // "%1": a named printer that cannot be opened
    TSR_NESSUNA_STAMPANTE = 29210,    // no default printer
    TSR_STAMPA_FALLITA = 29220,       // "%1": the pages could not be sent to the printer
    TSR_FILE_NON_SCRITTO = 29230,     // "%1 was not written: %2"
    TSR_LIBRO_NON_APERTO = 29240,     // "%1": the workbook was written but not opened
    TSR_SOVRASCRIVI = 29250,          // "%1 already exists. Replace it?"
    TSR_FILTRO_PDF = 29260,           // file dialog filter of PDF files
    TSR_FILTRO_EXCEL = 29270,         // file dialog filter of workbooks
};

// A text of the working language by id; `predefinito` (English) when the
// language has none.
QString TestoStampaRisultati(long id, const char* predefinito = nullptr);

// A text of `lingua` by id, trimmed; the working language's, then
// `predefinito`, when `lingua` has none.
QString TestoInLingua(const CLanguage& lingua, long id, const char* predefinito = nullptr);
