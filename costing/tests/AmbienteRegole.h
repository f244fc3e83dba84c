// What the tests of the construction and cost rules share: private copies of
// the template databases (coil, prices, texts), coils of the catalogue built
// the way the calculation screens build them, and the settings reset.
#pragma once
#include <QString>
#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <memory>

#include "ADOConn.h"
#include "CJov.h"
#include "dim.h"
#include "geom.h"

// A private copy of one template database, open through the database layer.
class CDatabaseProva {
public:
    explicit CDatabaseProva(const QString& nome);
    ADOConn* Conn() { return &m_conn; }
    // Runs a statement on the copy (to take rows away in a test).
    void Esegui(const QString& sql);

private:
    QTemporaryDir m_cartella;
    ADOConn m_conn;
};

// The databases every test reads, opened once; the English texts are the
// working language.
ADOConn* DbBatterie();
ADOConn* DbPrezzi();
// The language database, to read another working language for a while.
ADOConn* DbLingua();

// The coil kinds of the cost rules and their default fluid.
enum KindCoil { MONOFASE = 1, EVAPORATORE = 2, CONDENSATORE = 3, VAPORE = 4 };

// A coil of the catalogue: geometry, its standard tube, fin, frame and
// header material, the given size; headers still to be sized.
geom BatteriaCatalogo(int idGeometria, int ditta, int ranghi, int tubi, int lunghezza, int circuiti,
                      double passoAletta);
// The operating conditions of a coil kind's default fluid.
dim CondizioniPredefinite(int tipo);
// Sizes headers and connections, distributors and the designation as the
// screen of the coil kind does.
void Costruisci(CJov& regole, geom& g, const dim& d, int tipo);

// The default coil of an edition's first screen (geometry 94, 84 in the
// FENDRIX edition) at the size these tests price: 4 rows of 20 tubes,
// 1000 mm, fin pitch 2.5 mm, 10 circuits (20 for an evaporator); sized and
// named for its kind with the kind's default fluid.
geom BatteriaPredefinita(CJov& regole, int ditta, int tipo, int lunghezza = 1000);

// Settings block back to its reset values.
void AzzeraImpostazioni();

// A rules object on the test databases, with the settings at their reset.
class ProvaRegole : public ::testing::Test {
protected:
    void SetUp() override
    {
        AzzeraImpostazioni();
        regole.ImpostaConnessioni(DbBatterie(), DbPrezzi());
    }
    CJov regole;
};
