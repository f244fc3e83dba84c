#pragma once
#include <array>

#include "CBattRefrigerante.h"

// Statuses the condenser engine writes into risultato::errore. The condenser
// screen shows every status but 0 as a failure, with the code as its number.
enum StatoCondensatore {
    COND_NESSUNA_SOLUZIONE = 1,   // no refrigerant flow gives the asked outlet
    COND_NON_CONDENSA = 2,        // the flow given is more than the coil condenses
    COND_RESA_NON_RAGGIUNTA = 5,
    COND_CONVERGENZA = 15,
    COND_REFRIGERANTE = 101,      // the refrigerant cannot be evaluated at the given conditions
    COND_INTERROTTO = 200,        // stopped by the user (the screen shows nothing)
};

inline constexpr std::array<VoceStato, 22> kTabellaStatiCondensatore{{
    {STATO_OK, true, "calculation valid (a largest coil within the capacity or temperature tolerance included)"},
    {COND_NESSUNA_SOLUZIONE, false, "no refrigerant flow leaves the coil with the asked subcooling"},
    {COND_NON_CONDENSA, false, "the refrigerant flow given is more than the coil condenses: it leaves as vapour, or its pressure drop would take more than half the condensing pressure"},
    {COND_RESA_NON_RAGGIUNTA, false, "the largest coil the search may try does not reach the required capacity or air outlet temperature"},
    {COND_CONVERGENZA, false, "an iteration did not converge, the search needed more ratings than one calculation is given, or the rating failed the engine's own check of its result"},
    {COND_REFRIGERANTE, false, "the refrigerant cannot be evaluated at the condensing pressure (outside its range), the condensing pressure is above 0.9 of the critical pressure (too near the critical point for a two-phase model), or a pressure or quality given is not a number within its limits"},
    {COND_INTERROTTO, false, "calculation stopped by the user"},
    {STATO_DP_LIQUIDO, false, "no number of circuits keeps the refrigerant pressure drop within the maximum: the most circuits are used"},
    {STATO_GEOMETRIA, false, "the geometry describes no coil (sizes, wall, fin thickness or pitches), or a size lies outside the limits of a coil"},
    {STATO_RANGHI, false, "rows are given but not positive, or more than a coil can have"},
    {STATO_CIRCUITI, false, "the circuits given do not fit the tubes and rows (with both connections on one side every circuit needs an even number of tubes)"},
    {STATO_PORTATA_ARIA, false, "air (gas) flow not positive, or a face velocity above its limit"},
    {STATO_PORTATA_LIQUIDO, false, "refrigerant flow negative or above its limit, or not given for a desuperheating duty"},
    {STATO_TEMPERATURE, false, "the air does not enter colder than the refrigerant"},
    {STATO_RICHIESTA, false, "required capacity not positive or above its limit, or required air outlet temperature not between the air and refrigerant inlet temperatures"},
    {STATO_UMIDITA, false, "inlet humidity outside 0..100 % or impossible at the inlet state, or more vapour than the wet-surface model holds on a surface below the dew point"},
    {STATO_LIQUIDO, false, "no refrigerant object"},
    {STATO_GAS, false, "no property object for the gas code, or a gas pressure outside its limits"},
    {STATO_COEFFICIENTI, false, "no coefficient rows for the fin pitch (or for any pitch of the list), or a row outside the limits of a coefficient row"},
    {STATO_DATI, false, "the engine was not given its records, or a code in them is unknown"},
    {STATO_TEMPERATURA_FUORI, false, "a temperature is not a number or lies outside the limits of a coil"},
    {STATO_IMPOSTAZIONI, false, "an engine setting or a value of the calculation settings lies outside its limits"},
}};

// Condenser engine (TB_CONDENSATORE): a refrigerant, or steam (code 9), enters
// the tubes as superheated vapour at the condensing pressure dim.pCondensazione
// (or that of dim.tCondensazione) and the temperature dim.tLiquidoIngresso
// (condensing temperature + superheat), condenses, and may leave subcooled; the
// air (or another gas) is heated. A blend condenses along its glide.
//
// The refrigerant flow is dim.portataLiquido (kg/s); when it is 0, the flow
// whose liquid leaves subcooled by dim.sottoraffreddamento (saturated liquid at
// 0). A flow given is rated as it is: the outlet subcooled, or two-phase with
// its quality; a flow that leaves as vapour, or whose pressure drop leaves the
// condensing range, is more than the coil condenses (COND_NON_CONDENSA). The
// duty kinds are those of CBattRefrigerante; kind 5 is a desuperheater: the
// required capacity dim.potenza is the desuperheating duty of the given
// flow, and the subcooling field is the superheat left at the outlet, which the
// results give back in risultato::sottoraffreddamento.
//
// Results besides the shared ones (CBattRefrigerante): tUscitaLiquido the
// refrigerant outlet temperature; sottoraffreddamento the outlet subcooling
// below the bubble point of the outlet pressure; titoloUscita the outlet
// quality (0 when subcooled); portataLiquido kg/h; velocitaBifase [0] vapour in
// the inlet headers, [1] liquid in the outlet headers (0 while the geometry's
// header sizes are still to be chosen: automatic sizes give theirs once sized,
// CCollettori::ContaDopoLaCorsa), [2] liquid and [3] vapour in the
// tubes (saturated liquid at the outlet, vapour at the inlet); velLiquido the
// vapour velocity at the tube inlet; dpLiquido the pressure lost from the inlet
// to the outlet connection, the headers' losses included (CCollettori) once
// their sizes are chosen (automatic ones after the rating, from
// risultato::flussoCollettori); dpTemperatura the fall of the condensing temperature
// along the same way;
// testo1, when the circuits differ in tube count (the flow divides between the
// headers so that each drops the same pressure), the circuit that leaves
// warmest and so limits the subcooling, with its own subcooling.
class CBattCond : public CBattRefrigerante {
public:
    CBattCond();
    ~CBattCond() override;

protected:
    int PreparaRefrigerante(Refrigerante& r) override;
    double Scostamento(const CModelloBifase::Esito& es) const override;
    double Residuo(const CModelloBifase::Esito& es) const override;
    double HObiettivo(const CModelloBifase::Esito& es) const override;
    const Stati& StatiMotore() const override;
    bool PortataEccessiva(const CModelloBifase::Esito& es) const override;
    int ScriviMotore(const Richiesta& rq, const Prova& p) override;
    double Velocita(const Prova& p) const override;

private:
    double m_sottoraffreddamento = 0.0; // K asked at the outlet
    bool m_desurriscaldatore = false;
};
