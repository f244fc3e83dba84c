#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "CLettoreRiga.h"
#include "misc.h"

class ADOConn;
class CPluvinaDoc;

// The rows a stored calculation keeps beside its own row, keyed by its id
// and kind: the dimension values of its drawing (QUOTE), the components of
// its gas and liquid mixtures (MISCELA), the customer's standard model
// (STANDARD) and the sizes of its air-side fittings (RACCORDI). They live in
// the calculation database, so that one
// transaction stores a calculation whole.
class CRigheCollegate {
public:
    // One component of a stored liquid mixture.
    struct ComponenteLiquido {
        QString nome;
        double quota = 0.0;          // kg, or the share when the mixture is in percent
        double pesoMolecolare = 0.0; // kg/kmol
        bool percentuale = false;
        double temperatura = 0.0;    // °C, the mixture's
        double pressione = 0.0;      // bar, the mixture's
    };

    // What a load reads of them.
    struct Lette {
        std::optional<CLettoreRiga> standard; // the customer model row, when there is one
        std::optional<CLettoreRiga> raccordi; // the fitting sizes, when the calculation has fittings
        std::vector<misc> miscelaGas;
        std::vector<ComponenteLiquido> miscelaLiquido;
    };

    // Replaces the rows of calculation `idCalcolo` of the document's kind
    // with the document's. False after a database error (shown by the layer).
    static bool Salva(ADOConn& conn, const CPluvinaDoc& doc, int idCalcolo);
    // Reads the rows of calculation `idCalcolo` of kind `tipo`: the gas
    // mixture when `gas`, the liquid mixture when `liquido`. False after a
    // database error.
    static bool Leggi(ADOConn& conn, int idCalcolo, int tipo, bool gas, bool liquido, Lette& lette);
    // Puts what was read into the document.
    static void Applica(Lette& lette, CPluvinaDoc& doc);
};
