#include "RegoleMono.h"

#include "CPluvinaApp.h"
#include "Numeri.h"

#include <algorithm>
#include <cmath>

int ModoLiquido(int selTemperatura, int selUnita)
{
    return selUnita + (selTemperatura == 1 ? 1 : 0);
}

int CodiceModoLiquido(int modo, int selTemperatura)
{
    return modo + 10 * selTemperatura + 11;
}

SelezioniLiquido DecodificaModoLiquido(int codice)
{
    SelezioniLiquido s;
    if (codice < 10) {
        s.selUnita = std::max(0, codice - 1);
        return s;
    }
    const int q = codice / 10;
    s.selTemperatura = std::clamp(q - 1, 0, 1);
    // The mode u comes back as the code less 10 q less 1; in the outlet mode
    // the list lacks the outlet-temperature entry, hence one place less.
    s.selUnita = std::max(0, q == 1 ? codice - 10 * q - 1 : codice - 10 * q - 2);
    return s;
}

std::optional<int> VoceGlicole(int codice, double percentuale)
{
    if (codice <= 10)
        return percentuale != 0.0 ? std::optional<int>(codice) : std::nullopt;
    return (codice % 10 == 1 ? 0 : 1) + (codice >= 20 ? 2 : 0);
}

double VelocitaMaxAcqua(int materialeTubo, double t)
{
    struct Riga {
        int materiali[2];
        double fredda, tiepida, calda; // t <= 30 or t = 100; 30 < t < 100; t > 100
    };
    static constexpr Riga TABELLA[] = {{{1, 5}, 2.0, 1.65, 1.15}, {{6, 10}, 2.5, 2.0, 1.5}, {{3, 17}, 2.5, 2.2, 2.0}};
    for (const Riga& r : TABELLA) {
        if (materialeTubo == r.materiali[0] || materialeTubo == r.materiali[1]) {
            if (t <= 30.0 || t == 100.0)
                return r.fredda;
            return t < 100.0 ? r.tiepida : r.calda;
        }
    }
    return 2.5;
}

double VelocitaMaxLiquido(int idLiquido, double velMaxLista, int materialeTubo, double tIngresso)
{
    constexpr int ACQUA = 1;
    return idLiquido == ACQUA && g_nDitta != DITTA_LUMO ? VelocitaMaxAcqua(materialeTubo, tIngresso) : velMaxLista;
}

bool StatoAccettato(int stato)
{
    return stato == 0 || stato == 2008 || stato == 2101 || stato == 2102 || stato == 41100;
}

ErroreMotore DecodificaStato(int stato)
{
    return {stato % 1000, stato / 1000};
}

TestiErrore TestiErroreMotore(int tipo, int numero, long idDettaglio)
{
    switch (tipo) {
    case 1: return {70020, -1};
    case 2: return {70040, -1};
    case 3: return {70050, -1};
    case 4: return {70060, -1};
    case 5: return {70030, -1};
    case 6: return {70070, -1};
    case 7: return {70050, -1};
    case 8: return {-1, -1};
    case 9: return {70075, -1};
    case 15: return {70085, 70086};
    case 20: return {70900, 70930};
    case 100: return {numero, idDettaglio};
    case 110: return {60000, 60010};
    case 120: return {60030, 60040};
    case 130: return {41090, -1};
    case 132: return {0, 70900};
    default: return {70010, -1};
    }
}

int NotaRisultato(double tUscitaAria, double rapportoST, double passoAlette, int stato)
{
    int nota = tUscitaAria > 80.0 ? 41160 : 0;
    if (rapportoST > 0.05) {
        if (rapportoST < 0.3 && passoAlette < 3.0)
            nota = 41120;
        if (rapportoST < 0.5 && passoAlette < 2.5)
            nota = 41140;
        if (rapportoST < 0.2) {
            nota = 41150;
            if (passoAlette < 3.0)
                nota = 41120;
        }
    }
    if (stato == 41100)
        nota = 41100;
    return nota;
}

std::optional<int> LunghezzaCliente2(int lunghezza, double q4, double q10, double fuoriTuttoL)
{
    // Signed arithmetic and a bound on the steps: a model shorter than the
    // dimensions has no length, it does not wrap round.
    const double quote = q10 + std::trunc(q4);
    long long l = lunghezza;
    while (l > 0 && static_cast<double>(l) + quote > fuoriTuttoL)
        l -= 5;
    if (l <= 0)
        return std::nullopt;
    return static_cast<int>(l);
}

std::optional<int> LunghezzaModello(int larghezza, int disegno, double q4, double q10, double q11, double h)
{
    const bool doppio = (disegno >= 71 && disegno <= 74) || (disegno >= 76 && disegno <= 79);
    double l = 0.0;
    if (!doppio) {
        l = std::trunc(larghezza - std::trunc(q4 + 10.0) - q10);
        if (disegno == 68)
            l -= 10.0;
    } else {
        const bool conQuota11 = disegno == 71 || disegno == 72 || disegno == 76 || disegno == 77;
        const double x = (h + 10.0) + (h * 0.5 + 65.0) + (conQuota11 ? q11 + 30.0 : h * 0.5 + 60.0);
        l = std::trunc(larghezza - q10 - x);
    }
    l = std::floor(l / 10.0) * 10.0;
    if (!(l > 0.0) || l > 1e7)
        return std::nullopt;
    return static_cast<int>(l);
}
