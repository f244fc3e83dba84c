// Pressure-equipment category of the JOV rules.
#include "CJov.h"

#include "CampiGeom.h"
#include "Numeri.h"
#include "TabelleCostruzione.h"

#include <algorithm>

risultatoPED CJov::CalcolaCategoriaPED(const geom& g, double pressione, double temperaturaMax, int tipoApparecchio,
                                       double /*limite1*/, double limite2, int gruppo, int confrontaTubazione)
{
    const collettore& in = g.collettoreIn;
    const collettore& out = g.collettoreOut;
    const bool conIngresso = in.numero > 0;

    // 1. The larger nominal diameter of the two headers.
    const double dnIngresso = in.dimensione <= 10 && conIngresso ? tabelle::Misura(tabelle::DN_PED, in.dimensione) : 0.0;
    double dn = std::max(dnIngresso, tabelle::Misura(tabelle::DN_PED, out.dimensione));

    // 2. Length of one header.
    const short tipo = TipoCollettore(g);
    double lunghezza = g.altezza;
    if ((tipo == 4 || tipo == 5) && campi::Condensatore(g))
        lunghezza *= 0.5;
    if ((tipo == 4 || tipo == 5) && campi::Evaporatore(g))
        lunghezza *= 0.5;
    if (tipo == 6 && campi::Evaporatore(g))
        lunghezza /= 3.0;
    const int numero = conIngresso ? in.numero : out.numero;
    if (!campi::Evaporatore(g) && !campi::Condensatore(g))
        lunghezza /= std::max(numero, 1);

    // 3. Bore of the widest header or connection.
    double esterno = std::max(out.diametroEsterno, campi::DiametroEsterno(g.attaccoOut));
    if (conIngresso)
        esterno = std::max({esterno, in.diametroEsterno, campi::DiametroEsterno(g.attaccoIn)});
    const double parete = conIngresso ? out.spessore : std::max(out.spessore, in.spessore);
    const double foro = esterno - 2.0 * parete;

    // 4. Copper and copper-nickel headers classify by their bore.
    if (out.materiale == 1 || out.materiale == 5 || out.materiale == 10 || out.materiale == 11)
        dn = foro;

    // 5. No category up to 0.5 bar.
    if (pressione <= 0.5)
        return {};

    // 6. Piping when the header volume classifies at least as high as piping.
    bool tubazione = false;
    if (tipoApparecchio == 0 && confrontaTubazione == 1) {
        const double volumeCollettore = foro * foro * 3.1415 * 0.25 * lunghezza / 1000000.0;
        const risultatoPED comeTubo =
            CalcolaCategoriaPEDTabella(1, dn, volumeCollettore, pressione, temperaturaMax, 0, limite2, gruppo);
        const risultatoPED comeRecipiente =
            CalcolaCategoriaPEDTabella(0, dn, volumeCollettore, pressione, temperaturaMax, 0, limite2, gruppo);
        tubazione = comeTubo.categoria >= comeRecipiente.categoria;
    }

    // 7-8. The coil's internal volume in litres.
    const double volume = RoundTo(CalcolaVolumeInterno(g) * 1000.0, 1);
    return CalcolaCategoriaPEDTabella(tubazione ? 1 : 0, dn, volume, pressione, temperaturaMax, tipoApparecchio,
                                      limite2, gruppo);
}
