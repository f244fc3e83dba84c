// Header allowances of the JOV rules: room for the header ends and how far a
// header stands out beyond the frame.
#include "CJov.h"
#include "Confronti.h"

#include "CampiGeom.h"
#include "CArchivioRegole.h"
#include "Numeri.h"
#include "TabelleCostruzione.h"

#include <algorithm>
#include <cmath>

namespace {

bool Acciaio(int materiale)
{
    return materiale == 3 || materiale == 6 || materiale == 7 || materiale == 10 || materiale == 17;
}

// Any of the options that raise the frame's edge.
bool BordoRialzato()
{
    return g_bordoAlto || opzioni::BacinellaInclinata() || opzioni::BacinellaPiana() || g_cassaTenuta;
}

} // namespace

double CJov::SpazioCollettori(int cliente, const geom& g)
{
    const int c = g.circuiti;
    const int t = g.tubi;
    if (Circa(g.passoTubi, 25.0)) {
        double spazio = 40.0;
        if (t != 0) {
            // A weight that cannot be computed counts as a heavy coil.
            const double peso = CalcolaPeso(g);
            spazio = peso < 0.0 || peso > 250.0 || c > 2 * t ? 50.0 : 40.0;
        }
        return spazio + (g_cassaTenuta ? 10.0 : 0.0);
    }

    double a = cliente == 4 ? 60.0 : ((cliente == 1 || cliente == 2) && g.idGeometria == 2 ? 55.0 : 65.0);
    if (Acciaio(g.tubo.tipoMateriale))
        a = 80.0;
    double spazio = a + (g_cassaTenuta ? 10.0 : 0.0);
    if (g.collettoreOut.dimensione == 10)
        spazio = 95.0;

    int passaggi = c != 0 ? g.ranghi * t / c : cliente;
    if (g_latoAttacchi == 1 && passaggi % 2 != 0)
        --passaggi;
    if (((passaggi == 2 && g.ranghi >= 5) || (passaggi == 4 && g.ranghi >= 9)) && spazio <= 65.0)
        spazio = 80.0;
    return spazio;
}

int CJov::SporgenzaCollettore(const geom& g, int tipo, bool uscita, bool conPeso)
{
    // 1. The header that stands out.
    int d = g.collettoreOut.dimensione;
    if ((tipo == 3 || tipo == 4) && !uscita)
        d = g.collettoreIn.dimensione;
    if (tipo == 3)
        ++d;
    if (d >= 12)
        return 0;

    // 2. Steel-family tubes need room for the welded stubs.
    const int mt = g.tubo.tipoMateriale;
    const bool uno = g.circuiti == 1;
    double h = 0.0;
    if (mt == 3 || mt == 6 || mt == 7 || mt == 17 || mt == 22)
        h = Circa(g.passoTubi, 40.0) ? (uno ? 45.0 : 55.0) : (uno ? 15.0 : 25.0);
    else if (Circa(g.passoTubi, 40.0) && (mt == 10 || mt == 11))
        h = uno ? 45.0 : 55.0;

    // 3. Tube pitch 25: light coils sit closer.
    if (Circa(g.passoTubi, 25.0)) {
        h = 0.0;
        if (conPeso && !opzioni::Bacinella() && campi::Supporti(g) == 0 && !g_bacinellaIntermedia
            && g.circuiti <= 2 * g.tubi) {
            const double peso = CalcolaPeso(g);
            if (peso >= 0.0 && peso < 250.0)
                h = -5.0;
        }
        h -= 20.0;
        if (g.circuiti >= 2 * g.tubi && g.collettoreIn.diametroEsterno > 60.0
            && InterasseAttacchi(g, false) - g.collettoreOut.diametroEsterno < 30.0)
            h = 0.0;
    }

    const bool p40Speciale = Circa(g.passoTubi, 40.0) && g.idGeometria >= 105 && g.idGeometria <= 107;
    if (tipo == 2) {
        // 4. Evaporator: the distributors and their capillaries.
        const short disposizione = TipoCollettore(g);
        const int distributori = disposizione > 3 ? campi::Distributori(g) / 2 : campi::Distributori(g);
        double massimo = 0.0;
        for (int i = 0; i < distributori; ++i)
            massimo = std::max(massimo, g.diametroDistributore[static_cast<std::size_t>(i)]);
        double r = 50.0 + massimo + (p40Speciale ? 15.0 : 0.0);
        const int fori = std::min(campi::PassiCircuiti(g), 4);
        const double capillare = g.diametroCapillare1[0];
        if (std::fabs(capillare - std::round(capillare)) < 0.01)
            r += Archivio().DistributoreTelaio(fori, static_cast<int>(std::lround(capillare))).value_or(0.0);
        if (BordoRialzato())
            r += 10.0;
        return static_cast<int>(RoundTo(r / 5.0 + 0.45, 0) * 5.0);
    }
    if (tipo == 3) {
        // 5. Condenser: the inlet header and the header ends.
        const double spazio = SpazioCollettori(m_nIdCliente, g) + (p40Speciale ? 40.0 : 0.0);
        const double dIn = g.collettoreIn.diametroEsterno;
        double v = (g.collettoreIn.numero == 3 ? 2.0 * dIn + 15.0 : dIn) + spazio;
        if (BordoRialzato())
            v += 10.0;
        return static_cast<int>(RoundTo(v / 5.0 + 0.45, 0) * 5.0);
    }

    // 6. Other coils: the allowance of the header size.
    if (g_bordoAlto || opzioni::BacinellaInclinata() || opzioni::BacinellaPiana())
        h += 10.0;
    if (g_cassaTenuta)
        h += 10.0;
    const bool molti = g.circuiti > 1;
    double sporgenza = 0.0;
    if (tipo == 1) {
        sporgenza = (d < 0 ? 0 : tabelle::Misura(tabelle::SPORGENZA_T2, d)) + h;
        if (molti)
            sporgenza = std::max(sporgenza, Circa(g.passoTubi, 25.0) ? 75.0 : 90.0);
    } else {
        sporgenza = (d < 0 ? 0 : tabelle::Misura(tabelle::SPORGENZA_T1, d)) + h;
        if (molti)
            sporgenza = std::max(sporgenza, 90.0);
    }
    return static_cast<int>(sporgenza);
}
