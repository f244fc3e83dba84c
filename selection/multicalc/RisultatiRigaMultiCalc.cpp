#include "RisultatiRigaMultiCalc.h"

#include "CMaker.h"
#include "CParametriGriglia.h"
#include "CPluvinaApp.h"
#include "ColonneMultiCalc.h"
#include "Fluidi.h"
#include "Materiali.h"
#include "Numeri.h"
#include "dim.h"
#include "geom.h"
#include "risultato.h"

#include <cstddef>
#include <cstdint>

namespace cr = colonne_risultati;

CelleRisultati CelleRisultatiRiga(int tipo, const dim& d, const geom& g, const risultato& x, CMaker* regole,
                                  const std::function<QString(long)>& testo)
{
    CelleRisultati celle;
    celle.reserve(cr::NUMERO);
    const auto scrivi = [&](int colonna, const QString& t) {
        celle.emplace_back(colonna, t.isEmpty() ? CValoreCella() : CValoreCella(t));
    };
    const auto numero = [&](int colonna, double v) { celle.emplace_back(colonna, CValoreCella(v)); };
    scrivi(cr::SPUNTA, QStringLiteral("1"));
    scrivi(cr::POTENZA, FormatNumero(x.potenza / 860.0, 2));
    scrivi(cr::MARGINE, FormatNumero(x.margine, 2));
    scrivi(cr::T_ARIA_USCITA, FormatNumero(x.tUscitaGas, 2));
    scrivi(cr::UR_USCITA, FormatNumero(x.urUscitaGas, 3));
    scrivi(cr::VEL_ARIA, FormatNumero(x.velGas, 2));
    scrivi(cr::DP_ARIA, FormatNumero(x.dpGas, 1));
    scrivi(cr::T_LIQUIDO_USCITA, FormatNumero(x.tUscitaLiquido, 2));
    scrivi(cr::PORTATA_LIQUIDO, FormatNumero(x.portataLiquido, 2));
    scrivi(cr::VEL_LIQUIDO, FormatNumero(x.velLiquido, 2));
    scrivi(cr::DP_LIQUIDO, FormatNumero(x.dpLiquido, 2));
    scrivi(cr::RANGHI, QString::number(static_cast<int16_t>(x.ranghi)));
    scrivi(cr::CIRCUITI, QString::number(static_cast<int16_t>(x.circuiti)));
    scrivi(cr::RAPPORTO_ST, FormatNumero(x.rapportoST, 2));
    scrivi(cr::CONDENSA, FormatNumero(x.condensa, 2));
    if (regole) {
        scrivi(cr::DESCRIZIONE, regole->DescrizioneBatteria(g, tipo, &d));
        scrivi(cr::CODICE, QString::fromStdString(g.codiceBatteria));
    }
    scrivi(cr::SUPERFICIE_RANGO, FormatNumero(x.superficie1, 2));
    scrivi(cr::SOTTORAFFREDDAMENTO, FormatNumero(x.sottoraffreddamento, 2));
    scrivi(cr::TITOLO_USCITA, FormatNumero(x.titoloUscita, 2));
    scrivi(cr::COLLETTORE_IN, QString::fromStdString(g.collettoreIn.testoDimensione));
    scrivi(cr::COLLETTORE_OUT, QString::fromStdString(g.collettoreOut.testoDimensione));
    for (int i = 0; i < 4; ++i)
        numero(cr::VEL_BIFASE + i, x.velocitaBifase[static_cast<std::size_t>(i)]);
    numero(cr::T_LIQUIDO_INGRESSO, d.tLiquidoIngresso);
    scrivi(cr::TUBO, QStringLiteral("%1 %2x%3 mm")
                         .arg(QString::fromStdString(g.tubo.codice), FormatNumero(g.tubo.diametroEsterno, 2),
                              FormatNumero(g.tubo.spessore, 2)));
    scrivi(cr::ALETTA,
           QStringLiteral("%1 %2 mm").arg(QString::fromStdString(g.aletta.codice), FormatNumero(g.aletta.spessore, 2)));
    // The materials by their names in the working language.
    scrivi(cr::MATERIALE_COLLETTORE,
           NomeMateriale(g.collettoreIn.materiale, QString::fromStdString(g.collettoreIn.descrizione), testo));
    scrivi(cr::TELAIO, QStringLiteral("%1 %2 mm")
                           .arg(NomeMateriale(g.telaio.tipoMateriale, QString::fromStdString(g.telaio.materiale), testo),
                                FormatNumero(g.telaio.spessore, 2)));
    // The air flow as the row gave it, in the unit the grid shows.
    numero(cr::PORTATA_ARIA,
           RoundTo(ConvertiPortataAria(d.portataAria, d, d.tAriaIngresso, d.umiditaIngresso, nullptr, true, &d.gas), 2));
    numero(cr::T_ARIA, d.tAriaIngresso);
    numero(cr::UR_ARIA, RoundTo(d.umiditaIngresso, 2));
    numero(cr::T_LIQUIDO, d.tLiquidoIngresso);
    numero(cr::ECO_RISULTATI, x.potenzaSensibile);
    numero(cr::ECO_RISULTATI + 1, x.potenzaLatente);
    numero(cr::ECO_RISULTATI + 2, x.superficieTotale);
    numero(cr::ECO_RISULTATI + 3, x.quotaBagnata);
    scrivi(cr::LUNGHEZZA, QString::number(g.lunghezza));
    scrivi(cr::ALTEZZA, QString::number(static_cast<int>(g.tubi * g.passoTubi)));
    return celle;
}

void ScriviCelleRisultati(CParametriGriglia& p, int riga, const CelleRisultati& celle)
{
    for (const auto& [colonna, valore] : celle)
        p.SetValore(riga, colonna, valore);
}

void ScriviRisultatiRiga(CParametriGriglia& p, int riga, int tipo, const dim& d, const geom& g, const risultato& x)
{
    ScriviCelleRisultati(p, riga,
                         CelleRisultatiRiga(tipo, d, g, x, g.pMaker, [](long id) { return g_language.GetText(id); }));
}
