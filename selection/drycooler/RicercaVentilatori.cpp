/*
 * Searches the fan arrays that fit a coil face and rates one fan of each with the fan library.
 * Geometry comes first: the rows and columns that fit, the least disc area and the solidity range
 * discard candidates before the costly library call. Ratings that pass the limits go to a
 * callback, while two optional hooks can stop the search or skip an array. The best-array search
 * is built on this: its callback and its skip hook share one fan count, so each find narrows what
 * is still rated.
 */
#include "RicercaVentilatori.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double PI_VENTILATORE = 3.1415;
constexpr double SOLIDITA_MIN = 0.576;
constexpr double SOLIDITA_MAX = 1.536;
// Absorbs rounding error in the comparisons, so that a quotient of 2.9999999999 still counts as 3
// fans.
constexpr double EPS_VENTILATORI = 1e-9;

double ValoreSlot(const FanVariant& v)
{
    // A slot without a double reads as 0.0, so a missing blade angle or shaft power fails the
    // validity limits in the enumeration.
    return v.vt == FAN_VT_R8 ? v.dblVal : 0.0;
}

// The result array of the library; the motor text it may hold is released
// after every rating, as the library leaves it to the caller.
class RisultatoFan {
public:
    RisultatoFan() : m_slot(RFJ_NUM_SLOT) {}
    ~RisultatoFan() { Libera(); }
    RisultatoFan(const RisultatoFan&) = delete;
    RisultatoFan& operator=(const RisultatoFan&) = delete;

    FanVariant* Dati() { return m_slot.data(); }
    double operator[](int slot) const { return ValoreSlot(m_slot[static_cast<std::size_t>(slot)]); }
    std::string Testo(int slot) const
    {
        const FanVariant& v = m_slot[static_cast<std::size_t>(slot)];
        return v.vt == FAN_VT_BSTR && v.bstrVal ? std::string(v.bstrVal) : std::string();
    }
    void Libera() { FanVariantClear(&m_slot[RFJ_GRANDEZZA_MOTORE]); }

private:
    std::vector<FanVariant> m_slot;
};

} // namespace

double PressioneSonoraSchiera(double pressioneSonoraA, int numero)
{
    // Four fans of 60 dB(A) give 60 + 6.02 = 66.02 dB(A).
    return numero > 1 ? pressioneSonoraA + 10.0 * std::log10(numero) : pressioneSonoraA;
}

int FilaAltezza(const DatiRicercaVentilatori& dati, double d)
{
    const double passo = d + dati.spazioAltezza;
    // A face 2000 mm high takes 2 fans of 900 mm spaced by 100 mm. The result may be 0, which
    // leaves the diameter without any array.
    return passo > 0.0 ? static_cast<int>(std::floor(dati.altezza / passo + EPS_VENTILATORI)) : 0;
}

int FilaLunghezza(const DatiRicercaVentilatori& dati, double d)
{
    const double passo = d + dati.spazioLunghezza;
    if (passo <= 0.0)
        return 1;
    const double quante = dati.lunghezza / passo;
    // With 3000 mm and a step of 1000 mm the strict count is ceil(3) - 1 = 2, while the other
    // branch gives 3; at 3200 mm both give 3. Neither goes below 1, even when a single step is
    // longer than the face.
    if (dati.lunghezzaStretta)
        return std::max(1, static_cast<int>(std::ceil(quante - EPS_VENTILATORI)) - 1);
    return std::max(1, static_cast<int>(std::floor(quante + EPS_VENTILATORI)));
}

EsitoVentilatori EnumeraVentilatori(const DatiRicercaVentilatori& dati,
                                    const std::function<void(const PuntoVentilatore&)>& valido,
                                    const ControlloRicerca& controllo)
{
    // Square metres, from millimetres: 0.35 x 3000 x 1000 / 1000000 = 1.05.
    const double areaMin = dati.copertura * dati.lunghezza * dati.altezza / 1000000.0;
    const double corda = dati.dati[FJ_CORDA_PALA];
    const bool cinghia = dati.dati[FJ_TRASMISSIONE] != 0.0;
    // An empty speed list gives no ratings at all, with either drive.
    const std::size_t velocita = cinghia ? std::min<std::size_t>(1, dati.giri.size()) : dati.giri.size();
    RisultatoFan ris;
    std::array<double, FJ_NUM_DATI> ingresso{};
    bool disposizione = false;
    bool trovato = false;
    for (const double d : dati.diametri) {
        const int righe = FilaAltezza(dati, d);
        const int colonneMax = FilaLunghezza(dati, d);
        const double areaVentilatore = d / 1000.0 * (d / 1000.0) * PI_VENTILATORE * 0.25;
        for (int alto = 1; alto <= righe; ++alto) {
            int lungo = 1;
            // Starts at the first count that covers enough of the face: for 1.05 m2 and one row of
            // 800 mm fans (0.503 m2 each) that is 3. If this exceeds the columns that fit, the row
            // count yields no array.
            while (lungo * alto * areaVentilatore < areaMin - EPS_VENTILATORI)
                ++lungo;
            for (; lungo <= colonneMax; ++lungo) {
                // Set before the skip hook is asked, so an array that fits but is skipped still
                // counts as a layout in the final outcome.
                disposizione = true;
                if (controllo.utile && !controllo.utile(lungo * alto))
                    continue;
                // Flow of one fan in m3/s: 30000 m3/h over 3 x 1 fans with a 10 % margin gives
                // 3.06.
                const double portata = dati.portata / lungo / alto / 3600.0 * (1.0 + dati.maggPortata / 100.0);
                for (int pale = 3; pale <= dati.paleMax; ++pale) {
                    // With a 150 mm chord and an 800 mm fan, 3 blades give 0.5625 and are skipped,
                    // 4 give 0.75 and are rated.
                    const double solidita = pale * corda / d;
                    if (solidita < SOLIDITA_MIN - EPS_VENTILATORI || solidita > SOLIDITA_MAX + EPS_VENTILATORI)
                        continue;
                    for (std::size_t v = 0; v < velocita; ++v) {
                        // A stop ends the whole search, not just this array, and the outcome
                        // reflects what was found up to then.
                        if (controllo.continua && !controllo.continua(d, pale))
                            return trovato ? EsitoVentilatori::Trovato
                                           : disposizione ? EsitoVentilatori::NessunPunto
                                                          : EsitoVentilatori::NessunaDisposizione;
                        // A smaller array may have been found meanwhile.
                        if (controllo.utile && !controllo.utile(lungo * alto))
                            break;
                        // Copied afresh for each rating, so nothing left in the array by one call
                        // can reach the next.
                        ingresso = dati.dati;
                        ingresso[FJ_PORTATA] = portata;
                        ingresso[FJ_DIAMETRO] = d;
                        ingresso[FJ_GIRI] = dati.giri[v];
                        ingresso[FJ_NUMERO_PALE] = pale;
                        StartFanJob(ingresso.data(), ris.Dati(), nullptr);
                        const double calettamento = ris[RFJ_CALETTAMENTO];
                        // The sound limit applies to the whole array, not to the single fan, and
                        // must be strictly undercut.
                        const bool ok = ris[RFJ_ESITO_SETUP] != -1.0 && calettamento >= 10.0 && calettamento <= 30.0
                                        && ris[RFJ_POTENZA_ASSE] > 0.0
                                        && (dati.splMax == 0.0
                                            || PressioneSonoraSchiera(ris[RFJ_PRESSIONE_SONORA_A], lungo * alto)
                                                   < dati.splMax);
                        if (ok) {
                            PuntoVentilatore p;
                            p.lungo = lungo;
                            p.alto = alto;
                            p.diametro = d;
                            p.pale = pale;
                            // The speed kept is the one the library reports, not the one it was
                            // given.
                            p.giri = ris[RFJ_GIRI];
                            p.calettamento = calettamento;
                            p.potenzaAsse = ris[RFJ_POTENZA_ASSE];
                            p.rendimento = ris[RFJ_RENDIMENTO_TOTALE];
                            p.potenzaSonora = ris[RFJ_POTENZA_SONORA];
                            p.pressioneSonoraA = ris[RFJ_PRESSIONE_SONORA_A];
                            p.solidita = ris[RFJ_SOLIDITA];
                            p.poliMotore = ris[RFJ_POLI_MOTORE];
                            p.potenzaMotore = ris[RFJ_POTENZA_MOTORE];
                            p.grandezzaMotore = ris.Testo(RFJ_GRANDEZZA_MOTORE);
                            trovato = true;
                            // The motor text is already copied into the point, so the library's
                            // string can go before the callback runs.
                            ris.Libera();
                            valido(p);
                        } else {
                            ris.Libera();
                        }
                    }
                }
            }
        }
    }
    if (trovato)
        return EsitoVentilatori::Trovato;
    return disposizione ? EsitoVentilatori::NessunPunto : EsitoVentilatori::NessunaDisposizione;
}

MigliorVentilatore CercaMigliorVentilatore(const DatiRicercaVentilatori& dati)
{
    MigliorVentilatore migliore;
    const double piccolo = dati.diametri.empty() ? 0.0 : *std::min_element(dati.diametri.begin(), dati.diametri.end());
    // Faces too small for even the smallest fan leave here with the default outcome, no layout.
    // This check is needed because the count along the length never drops below 1.
    if (dati.diametri.empty() || dati.lunghezza < dati.spazioLunghezza + piccolo
        || dati.altezza < dati.spazioAltezza + piccolo)
        return migliore;
    int ventilatoriMinimi = 0;
    ControlloRicerca controllo;
    // An array with as many fans as the kept one or more could not replace it.
    controllo.utile = [&](int numero) { return ventilatoriMinimi == 0 || numero < ventilatoriMinimi; };
    migliore.esito = EnumeraVentilatori(
        dati,
        [&](const PuntoVentilatore& p) {
            // The strict comparison keeps the first array found among equal counts.
            if (ventilatoriMinimi == 0 || p.Numero() < ventilatoriMinimi) {
                ventilatoriMinimi = p.Numero();
                migliore.punto = p;
            }
        },
        controllo);
    return migliore;
}
