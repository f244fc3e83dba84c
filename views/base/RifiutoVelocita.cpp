#include "RifiutoVelocita.h"

#include "CCircuitazione.h"
#include "CBattCond.h"
#include "CBattEvap.h"
#include "CGenBatt.h"
#include "MotoriBatteria.h"
#include "dim.h"
#include "geom.h"
#include "risultato.h"
#include "TestiViste.h"
#include "TestiVista.h"

#include <algorithm>
#include <cmath>

namespace {

// The equal circuits nearest to `c` from the side `verso` (+1 up, -1 down)
// that the coil forms (a multiple of the passes); 0 when there is none.
int CircuitiUguali(int tubiTotali, int c, int verso, bool stessoLato, int passaggi)
{
    for (; c >= 1 && CCircuitazione::Possibile(tubiTotali, c, stessoLato); c += verso)
        if (c % passaggi == 0 && CCircuitazione::Uguali(tubiTotali, c, stessoLato))
            return c;
    return 0;
}

} // namespace

RifiutoConCifre RifiutoVelocitaLiquido(const risultato& r, const dim& d, const geom& g, int passaggi)
{
    const bool bassa = r.errore == STATO_VELOCITA_BASSA;
    if ((!bassa && r.errore != STATO_VELOCITA_ALTA) || !(r.velLiquido > 0.0))
        return {};
    passaggi = std::max(1, passaggi);
    const double v = r.velLiquido;
    const double limite = bassa ? d.liquido.velMin : d.liquido.velMax;
    const int circuiti = r.circuiti > 0 ? r.circuiti : g.circuiti;
    const int ranghi = r.ranghi > 0 ? r.ranghi : g.ranghi;
    if (circuiti <= 0 || ranghi <= 0 || !(limite > 0.0))
        return {};
    const bool stessoLato = d.latoAttacchi == 1;
    const int tubiTotali = g.tubi * ranghi;

    RifiutoConCifre rifiuto;
    rifiuto.motivo = TestoVista(bassa ? TV_VELOCITA_SOTTO : TV_VELOCITA_SOPRA,
                                bassa ? "Liquid velocity %1 m/s below the minimum of %2 m/s on %3 circuits"
                                      : "Liquid velocity %1 m/s above the maximum of %2 m/s on %3 circuits")
                         .arg(TestoFisso(v, 2), TestoFisso(limite, 2))
                         .arg(circuiti);
    // At a given flow the velocity goes as 1 / circuits.
    const double ideali = circuiti * v / limite;
    const int proposti = bassa ? CircuitiUguali(tubiTotali, static_cast<int>(std::floor(ideali + 1e-9)), -1, stessoLato, passaggi)
                               : CircuitiUguali(tubiTotali, static_cast<int>(std::ceil(ideali - 1e-9)), +1, stessoLato, passaggi);
    if (proposti > 0 && proposti != circuiti) {
        rifiuto.suggerimento = TestoVista(TV_VELOCITA_CON_CIRCUITI, "With %1 circuits the liquid runs at about %2 m/s, "
                                                                    "within the limit of %3 m/s, at the same flow.")
                                   .arg(proposti)
                                   .arg(TestoFisso(v * circuiti / proposti, 2), TestoFisso(limite, 2));
        return rifiuto;
    }
    // No count of circuits does: the flow (or the tube) must change.
    const int estremo = bassa ? 1 : std::max(1, CircuitiUguali(tubiTotali, tubiTotali, -1, stessoLato, passaggi));
    const double vEstremo = v * circuiti / estremo;
    const double portata = r.portataLiquido * limite / vEstremo;
    rifiuto.suggerimento =
        bassa ? TestoVista(TV_VELOCITA_NESSUN_CIRCUITO_BASSA,
                           "No number of circuits brings it to the minimum: even one circuit leaves it at %1 m/s. "
                           "It needs at least %2 l/h of liquid (now %3 l/h), or a smaller tube.")
                    .arg(TestoFisso(vEstremo, 2), TestoFisso(portata, 0), TestoFisso(r.portataLiquido, 0))
              : TestoVista(TV_VELOCITA_NESSUN_CIRCUITO_ALTA,
                           "No number of circuits brings it within the maximum: even %1 circuits leave it at %2 m/s. "
                           "It takes at most %3 l/h of liquid (now %4 l/h), more tubes per row or a larger tube.")
                    .arg(estremo)
                    .arg(TestoFisso(vEstremo, 2), TestoFisso(portata, 0), TestoFisso(r.portataLiquido, 0));
    return rifiuto;
}

QString RifiutoResaNonRaggiunta(int tipo, const risultato& r, const dim& d, const geom& g)
{
    const bool nonRaggiunta = (tipo == TB_MONOFASE && r.errore == STATO_RESA_NON_RAGGIUNTA)
                              || (tipo == TB_CONDENSATORE && r.errore == COND_RESA_NON_RAGGIUNTA)
                              || (tipo == TB_EVAPORATORE && r.errore == EVAP_RESA_NON_RAGGIUNTA);
    if (!nonRaggiunta || d.tipoDato == 3)
        return {};
    const QString richiesta =
        d.tipoDato == 2 ? TestoVista(TV_RICHIESTA_ARIA, "the air leaving at %1 °C").arg(TestoFisso(d.tAriaUscita, 2))
                        : TestoVista(TV_RICHIESTA_POTENZA, "%1 kW").arg(TestoFisso(d.potenza / 860.0, 2));
    return TestoVista(TV_RESA_NON_RAGGIUNTA,
                      "%1 tubes per row of %2 mm do not reach the duty (%3) with any number of rows the search may "
                      "try: ask for less, a larger coil (more tubes per row, or longer) or a fluid further from the "
                      "air's temperature.")
        .arg(g.tubi)
        .arg(g.lunghezza)
        .arg(richiesta);
}

QString MotivoRifiutoConCifre(int tipo, const risultato& r, const dim& d, const geom& g, int passaggi)
{
    if (const QString resa = RifiutoResaNonRaggiunta(tipo, r, d, g); !resa.isEmpty())
        return TestoVista(TV_CAUSA_CON_CODICE, "%1 (code %2)").arg(resa, QString::number(r.errore));
    const RifiutoConCifre v = tipo == TB_MONOFASE ? RifiutoVelocitaLiquido(r, d, g, passaggi) : RifiutoConCifre{};
    if (v.Vuoto())
        return MotivoRifiuto(tipo, r.errore);
    return TestoVista(TV_CAUSA_CON_CODICE, "%1 (code %2)")
        .arg(v.motivo + QStringLiteral(". ") + v.suggerimento, QString::number(r.errore));
}
