// Weight and tube-side internal volume of the JOV rules.
#include "CJov.h"
#include "Confronti.h"

#include "CArchivioRegole.h"
#include "CampiGeom.h"
#include "TestiRegole.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double PESO_ERRATO = -9999.0;

// Length of one header: a third or half of the height when the arrangement
// splits the side into three or two.
double LunghezzaCollettore(double altezza, short disposizione, bool divisa)
{
    if (!divisa || disposizione < 4)
        return altezza;
    return disposizione == 6 ? altezza / 3.0 : altezza * 0.5;
}

// Mass of the flanges of one side (kg): count x the flange's PESO, twice with
// counter-flanges; nothing without a FLANGE row.
double PesoFlange(CArchivioRegole& archivio, int numero, int misura)
{
    if (numero <= 0)
        return 0.0;
    const auto flangia = archivio.Flangia(misura + 1, g_categoriaFlangia, g_materialeFlangia);
    return flangia ? numero * flangia->peso * (g_controflange ? 2.0 : 1.0) : 0.0;
}

} // namespace

double CJov::CalcolaVolumeInterno(const geom& g)
{
    const double di = g.tubo.diametroInterno / 1000.0;
    double volume = di * di * ((g.lunghezza + 200.0) * g.ranghi * g.tubi / 1000.0) * 3.1415 * 0.25;

    const short disposizione = TipoCollettore(g);
    const bool bifase = campi::Bifase(g);
    const auto collettore = [&](const ::collettore& h, double lunghezza) {
        const double foro = h.diametroEsterno - 2.0 * h.spessore;
        return foro * foro * ((lunghezza + 150.0) / 1000.0) * 0.25 * 3.1415 / 1000000.0 * (bifase ? h.numero : 1);
    };
    // Distributors feed an evaporator's circuits in place of an inlet header.
    const bool distributori = campi::Evaporatore(g) && g.nDistributori != 0;
    if (g.collettoreIn.numero > 0 && !distributori)
        volume += collettore(g.collettoreIn, LunghezzaCollettore(g.altezza, disposizione, campi::Condensatore(g)));
    if (g.collettoreOut.numero > 0)
        volume += collettore(g.collettoreOut, LunghezzaCollettore(g.altezza, disposizione,
                                                                  campi::Condensatore(g) || campi::Evaporatore(g)));
    return volume;
}

double CJov::CalcolaPeso(const geom& g)
{
    const CTabellaMateriali& materiali = Archivio().Materiali();
    const auto tubo = materiali.Trova(g.tubo.tipoMateriale);
    const double d = g.tubo.diametroEsterno;
    const double s = g.tubo.spessore;
    if (!ConnBatterie() || !tubo || d <= s || s <= 0.0 || g.ranghi <= 0 || g.tubi <= 0 || g.lunghezza <= 0
        || (!g.tuboLiscio && g.passoAletta <= 0.0)) {
        Errore(REGOLE_PESO, TestoRegole(testiRegole::PESO));
        return PESO_ERRATO;
    }
    const int r = g.ranghi;
    const int t = g.tubi;
    const double l = g.lunghezza;
    const double h = g.altezza;
    const double pr = campi::PassoRanghi(g);
    const double pt = g.passoTubi;

    // 1. Tubes, with their cutting allowance.
    const int mt = g.tubo.tipoMateriale;
    const bool acciaio = mt == 3 || mt == 6 || mt == 7 || mt == 10 || mt == 11 || mt == 17;
    const double a = acciaio ? 200.0 : 50.0;
    const double f = acciaio ? 1.02 : 1.025;
    double peso = t * r * (l + a) / 1000.0 * f * ((d - s) / 1000.0 * 3.141592654 * tubo->peso) * s;

    // 2. Fins: the sheet of the pattern less the tube holes.
    if (!g.tuboLiscio) {
        const auto aletta = materiali.Trova(g.aletta.tipoMateriale);
        const double densita = aletta ? aletta->peso : 0.0;
        peso += (pr * pt - d * d * 0.25 * 3.1415) * densita * g.aletta.spessore / 1000.0
                * (l * t * r / g.passoAletta / 1000.0);
    }

    // 3. Coil kind for the frame depth.
    int tipo = g.tipoFluidoPeso;
    if (tipo == -1) {
        tipo = campi::Evaporatore(g) || g.collettoreIn.numero == 0 ? 2 : 1;
        if (campi::Condensatore(g))
            tipo = 3;
        if (campi::Vapore(g))
            tipo = 9;
    }

    // 4. Frame: two length-wise sheets, two end plates (at least 2.5 mm) and
    // the intermediate supports.
    const int profondita = SpessoreTelaio(g, false, static_cast<short>(tipo));
    if (profondita <= 0) {
        Errore(REGOLE_PESO, TestoRegole(testiRegole::PESO) + QLatin1Char(' ') + m_esito.motivo);
        return PESO_ERRATO;
    }
    const double p = profondita;
    const double st = g.telaio.spessore;
    const double spessa = std::max(st, 2.5);
    const auto telaio = materiali.Trova(g.telaio.tipoMateriale);
    const double rf = g.telaio.valore2 > 0.0 ? g.telaio.valore2 : (telaio ? telaio->peso : 0.0);
    const int supporti = campi::Supporti(g);
    peso += 2.0 * (l + 105.0) / 1000.0 * (p + 94.0) / 1000.0 * st * rf
            + spessa * rf * (p + 144.0) * (h + 30.0) / 1000000.0
            + (r * pr + 95.0) * (supporti * pt * t) / 1000000.0 * st * rf
            + spessa * rf * (h + 30.0) / 1000.0 * (p + 94.0) / 1000.0;
    if (g.idGeometria == 95) {
        const double q = (h + 70.0) * (SpessoreTelaio(g, false, 1) + 107.0) * 2.0 / 1000000.0;
        peso += q * 2.7 * 3.0 - q * rf * st;
    }

    // 5. Headers.
    const bool bifase = campi::Bifase(g);
    const auto collettore = [&](const ::collettore& c, double extra) {
        const double k = bifase ? c.numero : 1.0;
        const auto m = materiali.Trova(c.materiale);
        const double densita = m ? m->peso : c.valore;
        return (c.diametroEsterno - 2.0 * c.spessore) * 3.1415 * densita * c.spessore / 1000.0 * (k * (h + extra) / 1000.0);
    };
    if (g.collettoreIn.numero > 0 && g.collettoreIn.diametroEsterno != 0.0)
        peso += collettore(g.collettoreIn, 150.0) + collettore(g.collettoreOut, 150.0);
    else
        peso += collettore(g.collettoreOut, 300.0);

    // 6. Connection stubs and return bends.
    peso += g.circuiti * 2 * 0.022 + (t * r - g.circuiti) * 0.03;

    // 7. Droplet separator: blades, supports and its casing.
    if (g_tipoSeparatore >= 3) {
        const bool corta = g_tipoSeparatore <= 4;
        const double x0 = corta ? 140.0 : 180.0;
        const double fattore = corta ? 0.472 : 0.3189;
        const double passo = g_tipoSeparatore == 4 || g_tipoSeparatore == 6 ? 25.0 : 33.0;
        peso += (1 + g.lunghezza / 525) * (2 + static_cast<int>(h / 1000.0)) * 2 * 0.06 + l / passo * h / 1000.0 * fattore;
        if (g_materialeSeparatore >= 1 && g_materialeSeparatore <= 4) {
            static constexpr int codici[] = {7, 2, 3, 17};
            const double spessoreCassa = g_materialeSeparatore == 2 || l > 2000.0 ? 2.0 : 1.5;
            const double x = x0 + 80.0 + 24.0;
            if (const auto cassa = materiali.Trova(codici[g_materialeSeparatore - 1]))
                peso += (x * h * 2.0 + (l + 80.0) * x * 2.0) / 1000000.0 * spessoreCassa * cassa->peso;
        }
    }

    // 8. Intermediate drip tray.
    const double p1 = SpessoreTelaio(g, false, 1) - (g_tipoSeparatore != 0 ? 180.0 : 0.0);
    if (g_bacinellaIntermedia) {
        const int materiale = opzioni::Bacinella() ? g_materialeBacinella : g.telaio.tipoMateriale;
        const double fattore = materiale == 2 || l > 2980.0 ? 2.0 : 1.5;
        if (const auto m = materiali.Trova(materiale))
            peso += m->peso * (p1 - 10.0 + 30.0 + 30.0) * (l + 60.0) / 1000000.0 * fattore;
    }

    // 9. Drip tray.
    if (opzioni::Bacinella()) {
        const int id = opzioni::IdBacinella();
        const auto bacinella = Archivio().Bacinella(id);
        if (!bacinella) {
            Errore(REGOLE_BACINELLA, TestoRegole(testiRegole::BACINELLA).arg(id));
            return PESO_ERRATO;
        }
        const double w = Circa(pt, 25.0)
                             ? l + 65.0 + std::max(g.collettoreIn.diametroEsterno, g.collettoreOut.diametroEsterno) + 45.0
                             : SporgenzaCollettore(g, 1, false, false) + l + 65.0;
        if (const auto m = materiali.Trova(bacinella->materiale)) {
            const double s = bacinella->spessore;
            if (opzioni::TipoBacinella() == 1)
                peso += m->peso * ((w + 100.0) * (p1 + 130.0) + (p1 + 115.64) * l) / 1000000.0 * s;
            else
                peso += m->peso * ((p1 + 50.0) * (w + 75.0) + (pr * std::max(r - 2, 0) + 270.0) * l) / 1000000.0 * s
                        + m->peso * w * 140.0 / 1000000.0 * 2.0;
        }
    }

    // 10. Hot-dip galvanized tubes carry their zinc.
    if (g.idGeometria == 105 && mt == 7)
        peso *= 1.3;

    // 11. Flanges of the connections.
    if (g_attacchiFlangiati) {
        peso += PesoFlange(Archivio(), g.attaccoIn.numero, g.collettoreIn.dimensione);
        peso += PesoFlange(Archivio(), g.attaccoOut.numero, g.collettoreOut.dimensione);
    }
    return peso;
}
