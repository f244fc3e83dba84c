#include "CColonneCond.h"

#include "CControlloValori.h"
#include "CLettoreRiga.h"
#include "CRigaScrittura.h"
#include "CPluvinaDoc.h"
#include "DatiCalcolo.h"

namespace {

constexpr int VAPORE = 9;

} // namespace

QString CColonneCond::Controlla() const
{
    return CControlloValori()
        .Finito("UMIDITA", umidita)
        .Finito("PORTATAARIA", portataAria)
        .Finito("PORTATAREFRIGERANTE", portataRefrigerante)
        .Corto("UNITAPORTATAREFRIGERANTE", unitaPortata + 1)
        .Finito("CIRCUITI", circuiti)
        .Finito("TCONDENSAZIONE", tCondensazione)
        .Finito("PCONDENSAZIONE", pCondensazione)
        .Finito("SURRISCALDAMENTO", surriscaldamento)
        .Finito("SOTTORAFFREDDAMENTO", sottoraffreddamento)
        .Errore();
}

void CColonneCond::SalvaCalcolo(CRigaScrittura& riga, const CPluvinaDoc& doc) const
{
    riga.SetFieldValue(8, umidita);
    riga.SetFieldValue(10, portataAria);
    riga.SetFieldValue(13, portataRefrigerante);
    riga.SetFieldValue(14, unitaPortata + 1);
    riga.SetFieldValue(15, circuiti);
    riga.SetFieldValue(16, circuitiDati ? 2 : 1);
    riga.SetFieldValue(43, tCondensazione);
    riga.SetFieldValue(45, pCondensazione);
    riga.SetFieldValue(47, pressioneData ? 2 : 1);
    riga.SetFieldValue(48, surriscaldamento);
    riga.SetFieldValue(49, sottoraffreddamento);
    riga.SetFieldValue(50, doc.m_dim.liquido.id == VAPORE && g_tubiNonFissati ? 1 : 0);
}

void CColonneCond::CaricaCalcolo(CLettoreRiga& riga, CPluvinaDoc&)
{
    umidita = riga.Double(8, umidita);
    portataAria = riga.Double(10, portataAria);
    portataRefrigerante = riga.Double(13, portataRefrigerante);
    unitaPortata = riga.Intero(14, unitaPortata + 1) - 1;
    circuiti = riga.Double(15, circuiti);
    circuitiDati = riga.Intero(16, circuitiDati ? 2 : 1) == 2;
    tCondensazione = riga.Double(43, tCondensazione);
    pCondensazione = riga.Double(45, pCondensazione);
    pressioneData = riga.Intero(47, pressioneData ? 2 : 1) == 2;
    surriscaldamento = riga.Double(48, surriscaldamento);
    sottoraffreddamento = riga.Double(49, sottoraffreddamento);
    g_tubiNonFissati = riga.Intero(50, g_tubiNonFissati ? 1 : 0) != 0;
}
