#pragma once
#include "CCodiciCalcolo.h"
#include "CFotoCalcolo.h"
#include "CGas.h"

#include <QString>

// A calculation of `tipo` (1 single-phase water coil, 2 R410A evaporator,
// 3 R410A condenser) on a 4-row, 30-tube coil of 1000 x 750 mm, with the
// results a coil program would give for it.
struct CalcoloProva {
    CFotoCalcolo foto;
    CGas gas;
    CFontiCodici fonti;

    explicit CalcoloProva(int tipo, int ditta = 2)
    {
        geom& g = foto.g;
        dim& d = foto.d;
        risultato& r = foto.r;
        g.codiceBatteria = "AB1234";
        g.tubi = 30;
        g.ranghi = 4;
        g.circuiti = 10;
        g.lunghezza = 1000;
        g.altezza = 750.6;
        g.tubo.diametroEsterno = 12.7;
        g.aletta.spessore = 0.12;
        g.tubo.spessore = 0.35;
        g.tubo.materiale = "Rame";
        g.aletta.materiale = "Alluminio";
        g.telaio.spessore = 1.5;
        g.telaio.tipoMateriale = 3;
        g.collettoreIn.testoDimensione = "35 mm";
        g.collettoreOut.testoDimensione = "42 mm";
        g.attaccoIn.testo = "1 1/4\" GAS";
        d.tAriaIngresso = 21.456;
        d.umiditaIngresso = 50.0;
        d.pressioneGas = 1.01325;
        d.portataAria = 10000.0;
        d.tLiquidoIngresso = 7.0;
        d.gas.id = 1;
        d.gas.coefficienti[liq::DENSITA] = 1.2;
        d.liquido.id = tipo == 1 ? 1 : 16;
        d.liquido.coefficienti = {4190.0, 998.0, 0.0013, 0.58};
        d.sicurezzaSuperficie = 10;
        d.pEvaporazione = 8.5;
        d.tEvaporazione = 2.0;
        d.surriscaldamento = 5.0;
        d.pCondensazione = 27.3;
        d.tCondensazione = 45.0;
        r.potenza = 43000.0;
        r.portataLiquido = tipo == 1 ? 5000.0 : 360.0;
        r.dpGas = 123.9;
        r.dpLiquido = 25.0;
        r.tUscitaGas = 13.0;
        r.urUscitaGas = 90.0;
        r.tUscitaLiquido = 12.0;
        r.titoloUscita = 0.25;
        r.ranghi = 4;
        r.circuiti = 10;
        r.superficie1 = 12.5;
        r.velGas = 3.7;
        r.velLiquido = 1.2;
        r.condensa = 8.4;
        r.potenzaSensibile = 33500.0;
        r.sottoraffreddamento = 3.0;
        r.dpTemperatura = 0.8;
        r.velocitaBifase = {6.1, 0.4, 0.7, 5.2};
        fonti.g = &g;
        fonti.d = &d;
        fonti.r = &r;
        fonti.gas = &gas;
        fonti.impostazioni = &foto.impostazioni;
        fonti.tipo = tipo;
        fonti.ditta = ditta;
        fonti.testo = [](long id) { return QStringLiteral("T%1").arg(id); };
    }

    CalcoloProva(const CalcoloProva&) = delete;
    CalcoloProva& operator=(const CalcoloProva&) = delete;

    QString Valore(int codice) const
    {
        const CCodiciCalcolo c(fonti);
        const std::optional<CValoreCodice> v = c.Valore(codice);
        return v ? v->testo : QStringLiteral("<unknown>");
    }
};
