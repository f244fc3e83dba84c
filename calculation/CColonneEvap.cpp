#include "CColonneEvap.h"

#include "CControlloValori.h"
#include "CLettoreRiga.h"
#include "CRigaScrittura.h"

QString CColonneEvap::Controlla() const
{
    return CControlloValori()
        .Finito("UMIDITA", umidita)
        .Finito("PORTATAARIA", portataAria)
        .Finito("CIRCUITI", circuiti)
        .Finito("TEVAPORAZIONE", tEvaporazione)
        .Finito("TCONDENSAZIONE", tCondensazione)
        .Finito("PEVAPORAZIONE", pEvaporazione)
        .Finito("PCONDENSAZIONE", pCondensazione)
        .Corto("DIREVAPORAZIONE", direzioneEvaporazione + 1)
        .Corto("DIRCONDENSAZIONE", direzioneCondensazione + 1)
        .Finito("SURRISCALDAMENTO", surriscaldamento)
        .Finito("SOTTORAFFREDDAMENTO", sottoraffreddamento)
        .Finito("DIAMCAP", diametroCapillare)
        .Finito("LENCAP", lunghezzaCapillare)
        .Intervallo("IDVALUTA", configurazioneCircuiti, 0, 6)
        .Errore();
}

void CColonneEvap::SalvaCalcolo(CRigaScrittura& riga, const CPluvinaDoc&) const
{
    riga.SetFieldValue(8, umidita);
    riga.SetFieldValue(10, portataAria);
    riga.SetFieldValue(13, sovralimentato ? 1.0 : 0.0);
    riga.SetFieldValue(15, circuiti);
    riga.SetFieldValue(16, circuitiDati ? 2 : 1);
    riga.SetFieldValue(42, tEvaporazione);
    riga.SetFieldValue(43, tCondensazione);
    riga.SetFieldValue(44, pEvaporazione);
    riga.SetFieldValue(45, pCondensazione);
    riga.SetFieldValue(46, direzioneEvaporazione + 1);
    riga.SetFieldValue(47, direzioneCondensazione + 1);
    riga.SetFieldValue(48, surriscaldamento);
    riga.SetFieldValue(49, sottoraffreddamento);
    riga.SetFieldValue(QStringLiteral("DIAMCAP"), diametroCapillare);
    riga.SetFieldValue(QStringLiteral("LENCAP"), lunghezzaCapillare);
    // In this table IDVALUTA holds the circuit configuration, not a currency.
    riga.SetFieldValue(QStringLiteral("IDVALUTA"), configurazioneCircuiti);
}

void CColonneEvap::CaricaCalcolo(CLettoreRiga& riga, CPluvinaDoc&)
{
    umidita = riga.Double(8, umidita);
    portataAria = riga.Double(10, portataAria);
    sovralimentato = riga.Double(13, sovralimentato ? 1.0 : 0.0) != 0.0;
    circuiti = riga.Double(15, circuiti);
    circuitiDati = riga.Intero(16, circuitiDati ? 2 : 1) == 2;
    tEvaporazione = riga.Double(42, tEvaporazione);
    tCondensazione = riga.Double(43, tCondensazione);
    pEvaporazione = riga.Double(44, pEvaporazione);
    pCondensazione = riga.Double(45, pCondensazione);
    direzioneEvaporazione = riga.Intero(46, direzioneEvaporazione + 1) - 1;
    direzioneCondensazione = riga.Intero(47, direzioneCondensazione + 1) - 1;
    surriscaldamento = riga.Double(48, surriscaldamento);
    sottoraffreddamento = riga.Double(49, sottoraffreddamento);
    diametroCapillare = riga.Double(QStringLiteral("DIAMCAP"), diametroCapillare);
    lunghezzaCapillare = riga.Double(QStringLiteral("LENCAP"), lunghezzaCapillare);
    configurazioneCircuiti = riga.Intero(QStringLiteral("IDVALUTA"), configurazioneCircuiti);
}
