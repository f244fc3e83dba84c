#include "Refrigeranti.h"

#include "CCircuitazione.h"
#include "CGenBatt.h"
#include "CDAOCombo.h"
#include "CPluvinaApp.h"
#include "NumeriLingua.h"
#include "dim.h"
#include "geom.h"
#include "risultato.h"
#include "Numeri.h"
#include "TestiVista.h"
#include "refrigeranti/CFreon.h"

#include <algorithm>
#include <cmath>

QString SqlRefrigeranti(bool conVapore)
{
    return QStringLiteral("SELECT LIQUID.TIPOLIQ, LIQUID.NOME, LIQUID.TMAX, LIQUID.TMIN, LIQUID.VELMIN, LIQUID.VELMAX, "
                          "LIQUID.VELMAXDIM, LIQUID.VELMINDIM FROM LIQUID WHERE LIQUID.FASI= 2%1 ORDER BY LIQUID.[ORDER]")
        .arg(conVapore ? QString() : QStringLiteral(" AND LIQUID.TIPOLIQ <> 9"));
}

void RefrigeranteScelto(const CDAOCombo& lista, dim& d)
{
    liq& l = d.liquido;
    l.id = static_cast<int>(lista.RetrieveValue());
    l.nome = lista.RetrieveDesc().left(99).toStdString();
    l.coefficienti = {0.0, 0.0, 0.0, 0.0};
    l.tMax = lista.RetrieveCol(2).toDouble();
    l.tMin = lista.RetrieveCol(3).toDouble();
    l.velMin = lista.RetrieveCol(4).toDouble();
    l.velMax = lista.RetrieveCol(5).toDouble();
    d.glicole = 0.0;
    d.tipoGlicole = 0;
}

std::optional<double> TemperaturaSaturazione(refrigeranti::CFreon& freon, double pBar)
{
    if (!(pBar > 0.0))
        return std::nullopt;
    const double t = freon.tsat(pBar);
    if (freon.Errore() != 0.0 || t <= NON_VALUTABILE || !std::isfinite(t))
        return std::nullopt;
    return t;
}

std::optional<double> PressioneSaturazione(refrigeranti::CFreon& freon, double tC)
{
    const double p = freon.psat(tC, 2);
    if (freon.Errore() != 0.0 || !(p > 0.0) || !std::isfinite(p))
        return std::nullopt;
    return p;
}

std::optional<double> TitoloIngresso(refrigeranti::CFreon& freon, double tLiquido, double tEvap)
{
    const double hL = freon.hprimt(tLiquido);
    const double hV = freon.hbist(tEvap);
    const double h0 = freon.hprimt(tEvap);
    if (hL <= NON_VALUTABILE || hV <= NON_VALUTABILE || h0 <= NON_VALUTABILE || !(hV > h0))
        return std::nullopt;
    const double x = (hL - h0) / (hV - h0);
    if (!(x >= 0.0 && x < 1.0))
        return std::nullopt;
    return x;
}

int MassimoAlimentazioniVapore(int idDisegno, int materialeTubo, int latoAttacchi)
{
    const bool unLato = latoAttacchi == 1 && (materialeTubo == 3 || materialeTubo == 6 || materialeTubo == 17);
    if (idDisegno == 297 || idDisegno == 298)
        return unLato ? 2 : 3;
    if (unLato)
        return 2;
    return materialeTubo == 1 || materialeTubo == 5 ? 4 : 2;
}

QString TestoVelocitaVapore(double velocita)
{
    return TestoVista(TB_VELOCITA_VAPORE).arg(NumeroFisso(velocita, 1)).arg(NumeroFisso(VELOCITA_MAX_VAPORE, 0));
}

CircuitiVapore CircuitiPerVelocitaVapore(int circuiti, double velocita, int tubi, int ranghi, bool stessoLato,
                                         int massimo)
{
    CircuitiVapore c;
    const int tubiTotali = tubi * ranghi;
    c.massimi = stessoLato ? tubiTotali / 2 : tubiTotali;
    if (massimo > 0)
        c.massimi = std::min(c.massimi, massimo * tubi);
    c.necessari = std::max(1, static_cast<int>(std::ceil(circuiti * velocita / VELOCITA_MAX_VAPORE - 1e-9)));
    for (int n = c.necessari; n <= c.massimi; ++n)
        if (CCircuitazione::Possibile(tubiTotali, n, stessoLato)) {
            c.proposti = n;
            break;
        }
    return c;
}

QString SuggerimentoVelocitaVapore(int circuiti, double velocita, int tubi, int ranghi, bool stessoLato,
                                   int massimo)
{
    const CircuitiVapore c = CircuitiPerVelocitaVapore(circuiti, velocita, tubi, ranghi, stessoLato, massimo);
    const QString limite = QString::number(VELOCITA_MAX_VAPORE, 'f', 0);
    if (c.proposti)
        return TestoVista(TB_CIRCUITI_VAPORE, "With %1 circuits the steam slows to about %2 m/s (within %3 m/s) at the "
                                              "same flow; with the circuits at 0 the calculation chooses a count "
                                              "within the limits itself.")
            .arg(*c.proposti)
            .arg(RoundTo(velocita * circuiti / *c.proposti, 1), 0, 'f', 1)
            .arg(limite);
    return TestoVista(TB_NESSUN_CIRCUITO_VAPORE,
                      "No number of circuits keeps the steam within %1 m/s: it needs at least %2 circuits, while %3 "
                      "tubes per row x %4 rows take at most %5 (feeds per tube included). More tubes per row or a "
                      "higher steam pressure lower the velocity.")
        .arg(limite)
        .arg(c.necessari)
        .arg(tubi)
        .arg(ranghi)
        .arg(c.massimi);
}

bool AlimentazioniVaporeAmmesse(int circuiti, int tubi, int massimo)
{
    return tubi <= 0 || static_cast<double>(circuiti) / tubi <= massimo;
}

QString TestoAlimentazioniVapore(int massimo)
{
    return TestoVista(TB_ALIMENTAZIONI_VAPORE).replace(QStringLiteral("%d"), QString::number(massimo));
}

LimitiCircuiti LimitiCircuitiVapore(int tipo, int fluido, int idDisegno, int materialeTubo, int latoAttacchi)
{
    if (tipo != TB_CONDENSATORE || fluido != CODICE_VAPORE)
        return {};
    const bool usoInterno = g_nDitta == DITTA_JOV
                            && theApp().GetProfileInt(QStringLiteral("JOV"), QStringLiteral("UsoInterno"), 0) == 1;
    return {VELOCITA_MAX_VAPORE, usoInterno ? 0 : MassimoAlimentazioniVapore(idDisegno, materialeTubo, latoAttacchi)};
}

QString RifiutoCircuitiVapore(const LimitiCircuiti& limiti, const risultato& r, const geom& g, bool stessoLato)
{
    // Only a condenser is given limits; only a rating with results, or one
    // refused as outside the circuit limits, holds a coil to read.
    if ((!(limiti.velocitaMax > 0.0) && limiti.perTuboMax <= 0)
        || !(StatoConRisultati(TB_CONDENSATORE, r.errore) || r.errore == STATO_DP_LIQUIDO))
        return {};
    const int circuiti = r.circuiti > 0 ? r.circuiti : g.circuiti;
    if (limiti.perTuboMax > 0 && !AlimentazioniVaporeAmmesse(circuiti, g.tubi, limiti.perTuboMax))
        return TestoAlimentazioniVapore(limiti.perTuboMax);
    if (limiti.velocitaMax > 0.0 && r.velLiquido > limiti.velocitaMax)
        return TestoVelocitaVapore(r.velLiquido) + QStringLiteral(". ")
               + SuggerimentoVelocitaVapore(circuiti, r.velLiquido, g.tubi, r.ranghi > 0 ? r.ranghi : g.ranghi,
                                            stessoLato, limiti.perTuboMax);
    return {};
}

bool CategoriaVaporeAmmessa(double& pressioneMax, double pCondensazione, const std::function<int()>& categoria)
{
    int c = categoria();
    while (c > 3 && pressioneMax > pCondensazione + 1.0) {
        pressioneMax -= 1.0;
        c = categoria();
    }
    return c <= 3;
}

double ValoreCoppia(double valore)
{
    return std::ceil(RoundTo(valore * 100.0, 6)) / 100.0;
}
