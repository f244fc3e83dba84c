#pragma once
// Runs a piece of work in a child process with a time limit, so that a crash
// or a hang of the work is reported as such instead of ending the test run.
#include <string>

struct EsitoFiglio {
    enum Tipo { FINITO, CRASH, SCADUTO, MEMORIA } tipo = FINITO;
    int segnale = 0;          // the signal that ended a crashed child
    double secondiCpu = 0.0;  // CPU time the child used
    std::string testo;        // what the work returned (FINITO)
};

// Forks; the child runs `lavoro` under a limit of `secondi` of CPU time and of
// `megabyte` of memory, and sends back the text it returns. A child that goes
// past the memory limit ends as MEMORIA: an allocation that fails, or (where
// the address space cannot be limited) resident memory seen above the limit.
template <class Lavoro>
EsitoFiglio InFiglio(Lavoro lavoro, int secondi, long megabyte);

#include "ProcessoFiglio.inl"
