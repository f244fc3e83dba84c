#include "CStampaProprieta.h"

#include "Interazione.h"
#include "TestiStrumenti.h"
#include "TestiViste.h"

namespace {

StampanteProprieta& Stampante()
{
    static StampanteProprieta stampante;
    return stampante;
}

} // namespace

void StampaProprieta(const CDatiStampaProprieta& dati, QWidget* genitore)
{
    if (Stampante())
        Stampante()(dati, genitore);
    else
        MessageBox(Testo(TS_STAMPA_NON_DISPONIBILE), {}, MB_OK | MB_ICONINFORMATION, genitore);
}

CSostituisciStampaProprieta::CSostituisciStampaProprieta(StampanteProprieta stampante)
    : m_precedente(std::move(Stampante()))
{
    Stampante() = std::move(stampante);
}

CSostituisciStampaProprieta::~CSostituisciStampaProprieta()
{
    Stampante() = std::move(m_precedente);
}
