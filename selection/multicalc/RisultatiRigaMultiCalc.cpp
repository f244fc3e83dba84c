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

#include <cstdint>

namespace cr = colonne_risultati;

void ScriviRisultatiRiga(CParametriGriglia& p, int riga, int tipo, const dim& d, const geom& g, const risultato& x)
{
    p.SetTesto(riga, cr::SPUNTA, QStringLiteral("1"));
    p.SetTesto(riga, cr::POTENZA, FormatNumero(x.potenza / 860.0, 2));
    p.SetTesto(riga, cr::MARGINE, FormatNumero(x.margine, 2));
    p.SetTesto(riga, cr::T_ARIA_USCITA, FormatNumero(x.tUscitaGas, 2));
    p.SetTesto(riga, cr::UR_USCITA, FormatNumero(x.urUscitaGas, 3));
    p.SetTesto(riga, cr::VEL_ARIA, FormatNumero(x.velGas, 2));
    p.SetTesto(riga, cr::DP_ARIA, FormatNumero(x.dpGas, 1));
    p.SetTesto(riga, cr::T_LIQUIDO_USCITA, FormatNumero(x.tUscitaLiquido, 2));
    p.SetTesto(riga, cr::PORTATA_LIQUIDO, FormatNumero(x.portataLiquido, 2));
    p.SetTesto(riga, cr::VEL_LIQUIDO, FormatNumero(x.velLiquido, 2));
    p.SetTesto(riga, cr::DP_LIQUIDO, FormatNumero(x.dpLiquido, 2));
    p.SetTesto(riga, cr::RANGHI, QString::number(static_cast<int16_t>(x.ranghi)));
    p.SetTesto(riga, cr::CIRCUITI, QString::number(static_cast<int16_t>(x.circuiti)));
    p.SetTesto(riga, cr::RAPPORTO_ST, FormatNumero(x.rapportoST, 2));
    p.SetTesto(riga, cr::CONDENSA, FormatNumero(x.condensa, 2));
    if (g.pMaker) {
        p.SetTesto(riga, cr::DESCRIZIONE, g.pMaker->DescrizioneBatteria(g, tipo, &d));
        p.SetTesto(riga, cr::CODICE, QString::fromStdString(g.codiceBatteria));
    }
    p.SetTesto(riga, cr::SUPERFICIE_RANGO, FormatNumero(x.superficie1, 2));
    p.SetTesto(riga, cr::SOTTORAFFREDDAMENTO, FormatNumero(x.sottoraffreddamento, 2));
    p.SetTesto(riga, cr::TITOLO_USCITA, FormatNumero(x.titoloUscita, 2));
    p.SetTesto(riga, cr::COLLETTORE_IN, QString::fromStdString(g.collettoreIn.testoDimensione));
    p.SetTesto(riga, cr::COLLETTORE_OUT, QString::fromStdString(g.collettoreOut.testoDimensione));
    for (int i = 0; i < 4; ++i)
        p.SetNumero(riga, cr::VEL_BIFASE + i, x.velocitaBifase[static_cast<std::size_t>(i)]);
    p.SetNumero(riga, cr::T_LIQUIDO_INGRESSO, d.tLiquidoIngresso);
    p.SetTesto(riga, cr::TUBO,
               QStringLiteral("%1 %2x%3 mm")
                   .arg(QString::fromStdString(g.tubo.codice), FormatNumero(g.tubo.diametroEsterno, 2),
                        FormatNumero(g.tubo.spessore, 2)));
    p.SetTesto(riga, cr::ALETTA,
               QStringLiteral("%1 %2 mm").arg(QString::fromStdString(g.aletta.codice), FormatNumero(g.aletta.spessore, 2)));
    // The materials by their names in the working language.
    const auto lingua = [](long id) { return g_language.GetText(id); };
    p.SetTesto(riga, cr::MATERIALE_COLLETTORE,
               NomeMateriale(g.collettoreIn.materiale, QString::fromStdString(g.collettoreIn.descrizione), lingua));
    p.SetTesto(riga, cr::TELAIO,
               QStringLiteral("%1 %2 mm")
                   .arg(NomeMateriale(g.telaio.tipoMateriale, QString::fromStdString(g.telaio.materiale), lingua),
                        FormatNumero(g.telaio.spessore, 2)));
    // The air flow as the row gave it, in the unit the grid shows.
    p.SetNumero(riga, cr::PORTATA_ARIA,
                RoundTo(ConvertiPortataAria(d.portataAria, d, d.tAriaIngresso, d.umiditaIngresso, nullptr, true,
                                            &d.gas),
                        2));
    p.SetNumero(riga, cr::T_ARIA, d.tAriaIngresso);
    p.SetNumero(riga, cr::UR_ARIA, RoundTo(d.umiditaIngresso, 2));
    p.SetNumero(riga, cr::T_LIQUIDO, d.tLiquidoIngresso);
    p.SetNumero(riga, cr::ECO_RISULTATI, x.potenzaSensibile);
    p.SetNumero(riga, cr::ECO_RISULTATI + 1, x.potenzaLatente);
    p.SetNumero(riga, cr::ECO_RISULTATI + 2, x.superficieTotale);
    p.SetNumero(riga, cr::ECO_RISULTATI + 3, x.quotaBagnata);
    p.SetTesto(riga, cr::LUNGHEZZA, QString::number(g.lunghezza));
    p.SetTesto(riga, cr::ALTEZZA, QString::number(static_cast<int>(g.tubi * g.passoTubi)));
}
