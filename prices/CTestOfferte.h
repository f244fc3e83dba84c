#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "CPrezzatore.h"

class ADOConn;

// The regression test of stored offers: the coil rows of a customer's test
// offers (a price list whose references read "offer/row") are priced again
// and stored as a test run in the regression-test database ([TEST MAIN],
// [TEST ROWS], [TEST ROWS COILS]); the run is then compared with the
// customer's valid test, each stored value with its own counterpart (price
// with price, weight with weight, designation with designation). The run is
// positive only when something was compared and nothing differed.
class CTestOfferte {
public:
    struct differenza {
        int offerta = 0;
        int riga = 0;
        QString campo;   // PREZZO, PESO, SIGLA; empty for a row missing on one side
        QString valido;  // the valid test's value
        QString attuale; // the run's value
    };

    struct esito {
        int idTest = -1;        // the run stored, -1 when nothing was stored
        int idValido = -1;      // the valid test compared with, -1 for none
        int confrontate = 0;    // rows found in both
        bool positivo = false;
        std::vector<differenza> differenze;
        QString messaggio;      // for the user: the result or why there is none
    };

    CTestOfferte(ADOConn& test, CPrezzatore& prezzatore);

    // The valid test of the edition's customer, or -1.
    int IdTestValido(int cliente);
    // The multiplier the test customer's offers are priced with, so that a
    // run does not depend on the user's own; 0 when the archive has none.
    double Moltiplicatore(int cliente);
    // The offers file of the edition's test customer ([ELENCO CLIENTI PER
    // TEST], relative folders under `cartellaLavoro`), or "" when none.
    QString FileOfferte(int cliente, const QString& cartellaLavoro);

    // Prices the offers of `fileOfferte`, stores the run and compares it with
    // the valid test; without a valid test the run becomes the valid one.
    esito Esegui(int cliente, const QString& fileOfferte, const parametriPrezzo& p, const ImpostazioniCalcolo& base,
                 const QString& utente, const QString& versione);
    // Compares a stored run with the valid test of its customer.
    esito Confronta(int idValido, int idTest);

private:
    ADOConn& m_test;
    CPrezzatore& m_prezzatore;
};
