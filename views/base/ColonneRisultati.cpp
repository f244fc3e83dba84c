#include "ColonneRisultati.h"

#include "CMaker.h"
#include "CParametriGriglia.h"
#include "Fluidi.h"
#include "Numeri.h"
#include "ServiziVista.h"
#include "TestiVista.h"
#include "dim.h"
#include "geom.h"
#include "risultato.h"

#include <cmath>

using namespace colonneRisultati;

void IntestaColonneRisultati(CParametriGriglia& p)
{
    IntestaColonneRisultati(p, [](long id) { return TestoVista(id); });
}

void IntestaColonneRisultati(CParametriGriglia& p, const std::function<QString(long)>& testo)
{
    struct Intestazione {
        Colonna colonna;
        long idTesto;
        const char* predefinito;
        const char* unita;
    };
    static constexpr Intestazione intestazioni[] = {
        {CODICE, 73002, "Coil designation", ""},  {PREZZO_RELATIVO, 213040, "Rel. price", "%"},
        {RANGHI, 0, "R", ""},                     {PASSO, 213051, "Fin p.", "mm"},
        {LUNGHEZZA, 0, "L", "mm"},                {ALTEZZA, 213050, "H", "mm"},
        {VEL_GAS, 213042, "Gas vel.", "m/s"},     {DP_GAS, 213043, "Gas dp", "Pa"},
        {VEL_LIQ, 213044, "Liq. vel.", "m/s"},    {DP_LIQ, 213045, "Liq. dp", "kPa"},
        {MARGINE, 213041, "Surf. margin", "%"},
    };
    for (const Intestazione& i : intestazioni) {
        const QString didascalia = i.idTesto ? testo(i.idTesto).trimmed() : QString();
        p.SetTesto(0, i.colonna, didascalia.isEmpty() ? QString::fromUtf8(i.predefinito) : didascalia);
        p.SetTesto(1, i.colonna, QString::fromUtf8(i.unita));
    }
}

double NumeroCellaRisultati(const CParametriGriglia& p, int riga, int colonna)
{
    const QString testo = p.Testo(riga, colonna).trimmed();
    return testo.isEmpty() ? p.Numero(riga, colonna) : testo.toDouble();
}

void ScriviColonneRisultati(CParametriGriglia& p, int rg, const risultato& r, const geom& g, const dim& d,
                            CMaker& maker, int tipo, const liq* liquidoCalcolo)
{
    const auto numero = [&](int colonna, double valore, int decimali = 2) { p.SetNumero(rg, colonna, RoundTo(valore, decimali)); };
    p.SetTesto(rg, CODICE, maker.CodiceBatteria(g, tipo, &d));
    numero(RANGHI, r.ranghi, 0);
    numero(PASSO, g.passoAletta);
    numero(LUNGHEZZA, g.lunghezza, 0);
    numero(ALTEZZA, std::trunc(g.altezza), 0);
    numero(VEL_GAS, r.velGas);
    p.SetNumeroFisso(rg, DP_GAS, r.dpGas, 2);
    numero(VEL_LIQ, r.velLiquido);
    p.SetNumeroFisso(rg, DP_LIQ, r.dpLiquido, 2);
    numero(MARGINE, r.margine);
    if (d.tipoDato == 1)
        p.SetNumeroFisso(rg, POTENZA, r.potenza / 860.0, 2);
    else
        p.SetNumeroFisso(rg, POTENZA, r.potenza, 0);
    numero(T_GAS, r.tUscitaGas);
    numero(UR_GAS, r.urUscitaGas);
    numero(T_LIQ, r.tUscitaLiquido);
    numero(PORTATA_LIQ, r.portataLiquido);
    numero(CIRCUITI, r.circuiti, 0);
    numero(RAPPORTO, r.rapportoST);
    numero(CONDENSA, r.condensa);
    p.SetTesto(rg, DESCRIZIONE, maker.DescrizioneBatteria(g, 1, &d));
    numero(PASSO_RANGHI, g.passoRanghi);
    numero(VALORE160, r.sottoraffreddamento);
    numero(VALORE168, r.titoloUscita);
    numero(PORTATA_ARIA,
           ConvertiPortataAria(d.portataAria, d, d.tAriaIngresso, d.umiditaIngresso, nullptr, true, liquidoCalcolo));
}

void LeggiColonneRisultati(const CParametriGriglia& p, int riga, risultato& r, geom& g, dim& d,
                           const liq* liquidoCalcolo)
{
    const auto n = [&](int colonna) { return NumeroCellaRisultati(p, riga, colonna); };
    r.potenza = d.tipoDato == 1 ? n(POTENZA) * 860.0 : std::trunc(n(POTENZA));
    r.margine = n(MARGINE);
    r.tUscitaGas = n(T_GAS);
    r.urUscitaGas = n(UR_GAS);
    r.velGas = n(VEL_GAS);
    r.dpGas = n(DP_GAS);
    r.tUscitaLiquido = n(T_LIQ);
    r.portataLiquido = n(PORTATA_LIQ);
    r.velLiquido = n(VEL_LIQ);
    r.dpLiquido = n(DP_LIQ);
    r.ranghi = static_cast<int>(n(RANGHI));
    r.circuiti = static_cast<int>(n(CIRCUITI));
    r.rapportoST = n(RAPPORTO);
    r.condensa = n(CONDENSA);
    r.sottoraffreddamento = n(VALORE160);
    r.titoloUscita = n(VALORE168);
    g.passoRanghi = n(PASSO_RANGHI);
    g.ranghi = r.ranghi;
    g.circuiti = r.circuiti;
    g.descrizioneBatteria = p.TestoMostrato(riga, DESCRIZIONE).toStdString();
    g.codiceBatteria = p.TestoMostrato(riga, CODICE).toStdString();
    g.lunghezza = static_cast<int>(n(LUNGHEZZA));
    if (g.passoTubi > 0.0)
        g.tubi = static_cast<int>(n(ALTEZZA) / g.passoTubi);
    g.passoAletta = g.tuboLiscio ? 0.0 : n(PASSO);
    d.portataAria = RoundTo(
        ConvertiPortataAria(n(PORTATA_ARIA), d, d.tAriaIngresso, d.umiditaIngresso, nullptr, false, liquidoCalcolo), 2);
}

DatiVentilatore VentilatoreRiga(const CParametriGriglia& p, int riga, const dim& d, const liq* liquidoCalcolo)
{
    DatiVentilatore dati;
    dati.portataAria = RoundTo(ConvertiPortataAria(NumeroCellaRisultati(p, riga, PORTATA_ARIA), d, d.tAriaIngresso,
                                                   d.umiditaIngresso, nullptr, false, liquidoCalcolo),
                               2);
    dati.tAria = d.tAriaIngresso;
    dati.dpAria = std::trunc(NumeroCellaRisultati(p, riga, DP_GAS));
    dati.lunghezza = static_cast<int>(NumeroCellaRisultati(p, riga, LUNGHEZZA));
    dati.altezza = static_cast<int>(NumeroCellaRisultati(p, riga, ALTEZZA));
    return dati;
}
