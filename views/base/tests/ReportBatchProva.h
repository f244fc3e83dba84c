#pragma once
#include "ServiziVista.h"

// A report for the tests of a batch print: its options are accepted, its
// batch output and window do nothing; the test's own Stampa records what
// each page was given.
class CReportBatchProva : public CReportCalcolo {
public:
    bool StampaBatch(int) override { return true; }
    bool OpzioniBatch(int, const QString&) override { return true; }
    void ProssimaPagina() override {}
    bool Anteprima() const override { return false; }
    void Chiudi() override {}
};
