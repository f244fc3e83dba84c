#pragma once
#include <memory>

#include "DatiRecupero.h"
#include "risultato.h"

class CLiquido;
class CAnelloRecupero;

// Calculation of a run-around heat-recovery system: up to five pairs of coils
// that meet the limits, each rated with its loop solved (CAnelloRecupero),
// optionally verified at a second set of air conditions.
//
// Efficiency is the temperature efficiency of EN 308 (the Eurovent rating of
// air-to-air recovery): on the supply side (t supply out - t supply in) /
// (t return in - t supply in), on the return side (t return in - t return out)
// over the same difference. The ecodesign efficiency (Regulation (EU) No
// 1253/2014, Annex I) is the supply-side one of the same coils and loop flow at
// its dry reference conditions: outdoor air 5 °C, extract air 25 °C, balanced
// mass flows (both at the supply air's).
//
// The search:
// - rows: given rows are kept; rows not given are tried from RANGHI_MIN to
//   RANGHI_MAX (the same count on both coils when neither is given);
// - loop flow: the flow given (l/h of the liquid at the mean of the two air
//   inlet temperatures) or, when none is, the flow whose heat-capacity rate
//   equals the smaller air one (the balanced loop), in whole 10 l/h;
// - circuits: given, or the coil engine's choice for the pressure-drop limit
//   (the fewest, every tube fed, that keep it with the velocity in the
//   liquid's window, by the rated pressure drop), made again
//   for a tighter limit when the loop's rating exceeds it;
// - a pair is a solution when both pressure drops keep the limit, both
//   velocities lie in the window, the loop stays above the liquid's freezing
//   point and the supply efficiency reaches the minimum. The first five
//   solutions, smallest coils first, are kept; a pair that is no more
//   efficient than a smaller one kept before is passed over (with circuits
//   chosen for the pressure-drop limit a row more can mean a slower liquid).
// When no pair is a solution the status says which limit stopped the best one.
class CCalcoloRecupero {
public:
    static constexpr int RANGHI_MIN = 2;
    static constexpr int RANGHI_MAX = 12;
    static constexpr double T_ECO_ESTERNA = 5.0;  // °C
    static constexpr double T_ECO_INTERNA = 25.0; // °C

    EsitoRecupero Calcola(const DatiRecupero& dati);

    // The loop liquid of the inputs, or null (code unknown, or a glycol share
    // the liquid's data do not cover).
    static std::unique_ptr<CLiquido> CreaLiquidoAnello(const DatiRecupero& dati);
    // Temperature (°C) at which the loop's l/h are measured.
    static double TemperaturaRiferimento(const DatiRecupero& dati);
    // Heat-capacity rate (W/K) of an air stream.
    static double CapacitaAria(const AriaRecupero& aria, double pressione);

private:
    struct Prova;

    // Rates the pair with these rows at this loop flow (kg/s, and l/h as shown).
    static Prova ProvaCoppia(const DatiRecupero& dati, CAnelloRecupero& anello, const CLiquido& liquido,
                             int ranghiMandata, int ranghiRipresa, double mLiquido, double portataLh);
    // The same coils and loop flow at other air: the verification and the ecodesign rating.
    static int Verifica(CAnelloRecupero& anello, const CLiquido& liquido,
                        const AriaRecupero& mandata, const AriaRecupero& ripresa, double mLiquido, double portataLh,
                        RisultatoLato& outMandata, RisultatoLato& outRipresa);
    static void Riempi(RisultatoLato& out, const risultato& r, const geom& g, double efficienza, double portataLh);
};
