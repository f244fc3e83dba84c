#pragma once
// A heat-recovery project with every field set to a value of its own, and
// the comparisons of a project read back with the one saved.
#include <gtest/gtest.h>

#include "CArchivioRecuperi.h"

namespace ProgettoProva {

inline infoBatt Batteria(double portata, double t, double ur, int ranghi)
{
    infoBatt b;
    b.portata = portata;
    b.tempIngresso = t;
    b.umiditaIngresso = ur;
    b.ranghi = ranghi;
    b.circuiti = 15;
    b.passoAlette = 2.1;
    b.altezza = 750;
    b.lunghezza = 1500;
    b.portataLiquido = 3160.0;
    return b;
}

inline ProgettoRecupero Progetto(const QString& cliente = QStringLiteral("Rossi S.p.A."))
{
    ProgettoRecupero p;
    p.data = QDateTime(QDate(2025, 3, 14), QTime(10, 30, 0));
    p.operatore = QStringLiteral("Mario");
    p.testi = {cliente, QStringLiteral("4 settimane"), QStringLiteral("gabbia"), QStringLiteral("franco partenza"),
               QStringLiteral("60 gg"), QStringLiteral("30 gg"), QStringLiteral("OF-25/118"), QStringLiteral("nota"),
               QStringLiteral("nota 2"), QStringLiteral("UTA 3 - piano 2"), QStringLiteral("ing. Bianchi")};
    p.dpMax = 40.0;
    p.idLiquido = 1;
    p.tipoGlicole = 2;
    p.glicole = 35.0;
    p.fuoritutto = true;
    p.verifica = {33.0, 45.0, 25.0, 55.0};
    p.mandata = {94, 101, 21, 1, 25, {Batteria(10000.57, -5.0, 80.0, 6)}};
    p.ripresa = {95, 102, 22, 6, 11, {Batteria(9500.0, 22.0, 40.0, 8)}};
    // Factors the packed column cannot hold: a gas factor below 1e-5 steps and a tube factor of 1.
    p.impostazioni = {2, 10, 7.5, 0.000015, 1.0, 0.98, 3};
    return p;
}

inline void AttesoUguale(const infoBatt& a, const infoBatt& b)
{
    EXPECT_DOUBLE_EQ(a.portata, b.portata);
    EXPECT_DOUBLE_EQ(a.tempIngresso, b.tempIngresso);
    EXPECT_DOUBLE_EQ(a.umiditaIngresso, b.umiditaIngresso);
    EXPECT_EQ(a.ranghi, b.ranghi);
    EXPECT_EQ(a.circuiti, b.circuiti);
    EXPECT_DOUBLE_EQ(a.passoAlette, b.passoAlette);
    EXPECT_EQ(a.altezza, b.altezza);
    EXPECT_EQ(a.lunghezza, b.lunghezza);
    EXPECT_DOUBLE_EQ(a.portataLiquido, b.portataLiquido);
}

inline void AttesoUguale(const LatoProgetto& a, const LatoProgetto& b)
{
    EXPECT_EQ(a.idGeometria, b.idGeometria);
    EXPECT_EQ(a.idTubo, b.idTubo);
    EXPECT_EQ(a.idAletta, b.idAletta);
    EXPECT_EQ(a.idCollettore, b.idCollettore);
    EXPECT_EQ(a.idTelaio, b.idTelaio);
    ASSERT_EQ(a.batterie.size(), b.batterie.size());
    for (std::size_t i = 0; i < a.batterie.size(); ++i) AttesoUguale(a.batterie[i], b.batterie[i]);
}

// Every field of the project, its settings included.
inline void AttesoUguale(const ProgettoRecupero& a, const ProgettoRecupero& b)
{
    EXPECT_EQ(a.data, b.data);
    EXPECT_EQ(a.operatore, b.operatore);
    EXPECT_EQ(a.testi, b.testi);
    EXPECT_DOUBLE_EQ(a.dpMax, b.dpMax);
    EXPECT_EQ(a.idLiquido, b.idLiquido);
    EXPECT_EQ(a.tipoGlicole, b.tipoGlicole);
    EXPECT_DOUBLE_EQ(a.glicole, b.glicole);
    EXPECT_EQ(a.fuoritutto, b.fuoritutto);
    EXPECT_EQ(a.verifica, b.verifica);
    AttesoUguale(a.mandata, b.mandata);
    AttesoUguale(a.ripresa, b.ripresa);
    EXPECT_EQ(a.impostazioni.latoAttacchi, b.impostazioni.latoAttacchi);
    EXPECT_EQ(a.impostazioni.sicurezzaSuperficie, b.impostazioni.sicurezzaSuperficie);
    EXPECT_DOUBLE_EQ(a.impostazioni.sicurezzaPotenza, b.impostazioni.sicurezzaPotenza);
    EXPECT_DOUBLE_EQ(a.impostazioni.foulingGas, b.impostazioni.foulingGas);
    EXPECT_DOUBLE_EQ(a.impostazioni.foulingTubi, b.impostazioni.foulingTubi);
    EXPECT_DOUBLE_EQ(a.impostazioni.pressioneGas, b.impostazioni.pressioneGas);
    EXPECT_EQ(a.impostazioni.unitaPressioneGas, b.impostazioni.unitaPressioneGas);
}

} // namespace ProgettoProva
