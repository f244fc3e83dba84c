#include "recInfo.h"

namespace {
constexpr double kKcalhPerKwInfo = 860.0;
}

int recInfo::SlotMandata(int slot)
{
    if (slot >= 19 && slot <= 34) return slot - 19;
    if (slot == 35) return 16;
    if (slot == 37 || slot == 38) return slot - 20;
    if (slot >= 49 && slot <= 57) return slot - 10;
    if (slot == 60 || slot == 63 || slot == 67) return slot - 1;
    return slot;
}

double recInfo::Slot(int slot) const
{
    switch (SlotMandata(slot)) {
    case 0: return efficienza;
    case 1: return potenza / kKcalhPerKwInfo;
    case 2: return ranghi;
    case 3: return circuiti;
    case 4: return dpLiquido;
    case 5: return velLiquido;
    case 6: return portataLiquido;
    case 7: return tLiquidoIngresso;
    case 8: return tLiquidoUscita;
    case 9: return tAriaUscita;
    case 10: return urAriaUscita;
    case 11: return dpAria;
    case 12: return prezzo;
    case 13: return tubi;
    case 14: return passoAlette;
    case 15: return superficie;
    case 17: return lunghezzaTotale;
    case 18: return altezzaTotale;
    case 39: return lunghezza;
    case 40: return altezza;
    case 41: return rapportoSensibile;
    case 42: return profondita;
    case 43: return spessoreAletta;
    case 44: return spessoreTubo;
    case 45: return spessoreTelaio;
    case 46: return peso;
    case 47: return volumeInterno / 1000.0;
    case 59: return velAria;
    case 62: return altezzaFrontale;
    case 66: return condensa;
    case 69: return efficienzaEco;
    case 70: return dpAnello;
    case 71: return rapportoCapacita;
    default: return 0.0;
    }
}

recInfo CreaRecInfo(const RisultatoLato& l, const geom& g, const CostruzioneBatteria& c,
                    const SoluzioneRecupero& s, bool verifica)
{
    recInfo r;
    r.tAriaUscita = l.tAriaUscita;
    r.urAriaUscita = l.urAriaUscita;
    r.tLiquidoIngresso = l.tLiquidoIngresso;
    r.tLiquidoUscita = l.tLiquidoUscita;
    r.dpAria = l.dpAria;
    r.condensa = l.condensa;
    r.velLiquido = l.velLiquido;
    r.ranghi = l.ranghi;
    r.circuiti = l.circuiti;
    r.portataLiquido = l.portataLiquido;
    r.efficienza = l.efficienza;
    r.passoAlette = l.passoAlette;
    r.prezzo = c.prezzo;
    r.potenza = l.potenza * kKcalhPerKwInfo;
    r.velAria = l.velAria;
    r.dpLiquido = l.dpLiquido;
    r.superficie = l.superficie;
    r.tubi = l.tubi;
    r.peso = c.peso;
    r.volumeInterno = c.volumeInterno * 1000.0;
    r.profondita = c.profondita;
    r.lunghezza = l.lunghezza;
    r.lunghezzaTotale = c.lunghezzaTotale;
    r.altezzaTotale = c.altezzaTotale;
    r.altezza = l.altezza;
    r.rapportoSensibile = l.rapportoSensibile;
    r.spessoreTubo = g.tubo.spessore;
    r.spessoreAletta = g.aletta.spessore;
    r.spessoreTelaio = c.spessoreTelaio;
    r.altezzaFrontale = l.altezza;
    r.strModello = c.modello;
    if (!verifica) {
        r.efficienzaEco = s.efficienzaEco;
        r.dpAnello = s.dpAnello;
        r.rapportoCapacita = s.rapportoCapacita;
    }
    return r;
}
