#pragma once
#include <optional>

#include "LimitiProgetto.h"

// The rules of the single-phase screen that do not depend on its widgets:
// how its selectors map onto the operating conditions and the stored row,
// the limits it gives the liquid and the coil, and what the run makes of
// the engine's status. Temperatures °C, pressures bar, lengths mm.

// ---- Liquid input mode ----
// Selector 1034: 0 the inlet temperature is given, 1 the outlet one.
// Selector 1061 lists, with the inlet temperature: outlet temperature,
// kg/s, kg/h, l/s, l/h, GPM; with the outlet temperature: the five flows.
// The mode u handed to the engine: 0 both temperatures, 1..5 a flow unit.
int ModoLiquido(int selTemperatura, int selUnita);
// Stored code (CALCOLI position 14): u + 10 x selTemperatura + 11.
int CodiceModoLiquido(int modo, int selTemperatura);
struct SelezioniLiquido {
    std::optional<int> selTemperatura; // none: a row of the older form leaves it as it is
    int selUnita = 0;
};
SelezioniLiquido DecodificaModoLiquido(int codice);

// ---- Glycol ----
// Entry of the glycol list for a stored glycol code (CALCOLI position 19);
// none for no selection (no glycol percentage). Codes from 11 on are those
// of the older form.
std::optional<int> VoceGlicole(int codice, double percentuale);

// ---- Limits ----
// Largest water velocity (m/s) by tube material and liquid inlet temperature.
double VelocitaMaxAcqua(int materialeTubo, double tIngresso);
// Largest velocity (m/s) the single-phase screen holds a listed liquid to:
// water's (glycol or not) by tube material and inlet temperature, except in
// LUMO, and any other liquid's `velMaxLista` from the liquid list. Every
// screen that rates a single-phase coil holds it to the same.
double VelocitaMaxLiquido(int idLiquido, double velMaxLista, int materialeTubo, double tIngresso);

// Design limits of a coil between the air and liquid temperatures:
// CalcolaLimitiProgetto of LimitiProgetto.h.

// ---- Engine status ----
// A status the run goes on with (results shown).
bool StatoAccettato(int stato);
// The error number and kind shown for a status: number = status mod 1000,
// kind = status / 1000.
struct ErroreMotore {
    int numero = 0;
    int tipo = 0;
};
ErroreMotore DecodificaStato(int stato);
// Text and detail ids of an error kind (-1 for none; tipo 8 shows nothing:
// testo -1). The kinds that format numbers into their text (7, 20, 130)
// give the ids the text is built on.
struct TestiErrore {
    long testo = -1;
    long dettaglio = -1;
};
TestiErrore TestiErroreMotore(int tipo, int numero, long idDettaglio);

// Remark of a rated coil (0 none): the air leaving above 80 °C, a low
// sensible-heat ratio at a narrow fin pitch, or the close approach status.
int NotaRisultato(double tUscitaAria, double rapportoST, double passoAlette, int stato);

// ---- Length fitting to a customer model ----
// Customer 2: the finned length lowered in 5 mm steps until it fits the
// model's overall length with the drawing's dimensions q4 and q10; none
// when no positive length fits (the model is shorter than the dimensions).
std::optional<int> LunghezzaCliente2(int lunghezza, double q4, double q10, double fuoriTuttoL);
// Customer 1: the finned length of a model of width `larghezza` for drawing
// `disegno` (q4, q10, q11 its dimensions, h the header size), rounded down
// to 10 mm; none when no positive length is left.
std::optional<int> LunghezzaModello(int larghezza, int disegno, double q4, double q10, double q11, double h);
