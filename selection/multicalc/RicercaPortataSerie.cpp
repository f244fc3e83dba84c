#include "RicercaPortataSerie.h"

#include "CGenBatt.h"
#include "CLiquido.h"
#include "liq.h"

#include <algorithm>
#include <cmath>

CRicercaPortataSerie::CRicercaPortataSerie(double tMandata, double tRitorno, double portata)
    : m_tMandata(tMandata), m_bRiscalda(tMandata < tRitorno),
      m_portata(std::clamp(portata, PORTATA_MINIMA, PORTATA_MASSIMA))
{
}

CRicercaPortataSerie::Esito CRicercaPortataSerie::Passata(double tMandataCalcolata, double tolleranza)
{
    if (std::abs(tMandataCalcolata - m_tMandata) < tolleranza)
        return Esito::Trovata;
    // Warming liquid: the supply temperature rises with the flow; cooling
    // liquid: it falls.
    return Limita(m_bRiscalda ? tMandataCalcolata > m_tMandata : tMandataCalcolata < m_tMandata);
}

bool CRicercaPortataSerie::Oltre(double tLiquido, double tolleranza) const
{
    return m_bRiscalda ? tLiquido < m_tMandata - tolleranza : tLiquido > m_tMandata + tolleranza;
}

CRicercaPortataSerie::Esito CRicercaPortataSerie::Limita(bool troppa)
{
    (troppa ? m_massima : m_minima) = m_portata;
    if (m_massima <= 0.0)
        m_portata = m_minima + std::max(2000.0, m_minima);
    else if (m_minima <= 0.0)
        m_portata = m_massima - std::min(1000.0, m_massima / 2.0);
    else
        m_portata = (m_minima + m_massima) / 2.0;
    // Bounds that have met without the temperature, or a flow no coil can take.
    if (m_portata < PORTATA_MINIMA || m_portata > PORTATA_MASSIMA
        || (m_minima > 0.0 && m_massima > 0.0 && m_massima - m_minima < 1e-9 * m_massima))
        return Esito::Impossibile;
    return Esito::Prosegui;
}

std::optional<bool> TroppaPortata(int stato)
{
    switch (stato) {
    case STATO_VELOCITA_ALTA:
    case STATO_DP_LIQUIDO: return true;
    case STATO_VELOCITA_BASSA:
    case STATO_LIQUIDO_TROPPO_FREDDO:
    case STATO_LIQUIDO_TROPPO_CALDO:
    case STATO_TEMPERATURA_FUORI: return false;
    default: return std::nullopt;
    }
}

namespace {

constexpr double KCALH_PER_W = 0.86;

// Mean specific heat (J/kg K) between two temperatures (Simpson's rule).
double CaloreMedio(const CLiquido& l, double t1, double t2)
{
    return (l.CaloreSpecifico(t1) + 4.0 * l.CaloreSpecifico((t1 + t2) / 2.0) + l.CaloreSpecifico(t2)) / 6.0;
}

} // namespace

double TemperaturaIngressoDaBilancio(const CLiquido* liquido, const liq& utente, double tUscita, double portata,
                                     double potenza, bool riscaldato)
{
    const double verso = riscaldato ? -1.0 : 1.0; // the inlet lies below a warming liquid's outlet
    const double densita = liquido ? liquido->Densita(tUscita) : utente.densita();
    const double massa = portata * densita / 3.6e6;      // kg/s
    const double flusso = std::abs(potenza) / KCALH_PER_W; // W
    if (!(massa > 0.0))
        return tUscita;
    if (!liquido)
        return utente.caloreSpecifico() > 0.0 ? tUscita + verso * flusso / (massa * utente.caloreSpecifico()) : tUscita;
    double tIngresso = tUscita + verso * flusso / (massa * liquido->CaloreSpecifico(tUscita));
    for (int i = 0; i < 8; ++i)
        tIngresso = tUscita + verso * flusso / (massa * CaloreMedio(*liquido, tIngresso, tUscita));
    return tIngresso;
}
