// Header and connection sizing shared by every edition's rules.
#include "CMaker.h"
#include "Confronti.h"

#include "CAcqua.h"
#include "CampiGeom.h"
#include "DatiCalcolo.h"
#include "Fluidi.h"
#include "TestiRegole.h"
#include "dim.h"
#include "refrigeranti/CFreon.h"

#include <algorithm>
#include <cmath>

namespace {

// Density (kg/m3) of the tube-side liquid of d at t; 0 when unknown.
double DensitaLiquido(const dim& d, double t)
{
    // These two ids bring their density with the data, so t has no effect on them. A value of zero
    // or less becomes 0, which the caller takes as no correction.
    if (d.liquido.id == 3 || d.liquido.id == 32)
        return d.liquido.densita() > 0.0 ? d.liquido.densita() : 0.0;
    const std::unique_ptr<CLiquido> liquido = CreaLiquido(d.liquido.id, d.tipoGlicole, d.glicole);
    return liquido ? liquido->Densita(t) : 0.0;
}

} // namespace

// The diameters come from the caller, but the count of sizes and the row ids come from the cache.
// Both arrays must therefore describe the cached table and hold at least m_nCollettori entries.
int CMaker::ScegliCollettore(const double* dext, const double* spessore, const geom& g, collettore& h, int tipo)
{
    if (!dext || !spessore || m_nCollettori == 0)
        return ErroreTabella();
    const int ultima = std::min(ULTIMA_MISURA, m_nCollettori - 1);
    int misura = h.dimensione;
    if (g_collettoriAutomatici) {
        // The bore whose area is 0.81 of all the circuits' tube area, or 0.5625 for tipo 5. Tubes
        // of 10 mm bore and 16 circuits ask for 10 x 4 x 0.9 = 36 mm, or 30 mm for tipo 5. A
        // negative circuit count is taken as 0 to keep the root defined.
        const double richiesto = g.tubo.diametroInterno * std::sqrt(std::max(g.circuiti, 0)) * (tipo == 5 ? 0.75 : 0.9);
        misura = -1;
        // The count is the outer loop, so one large header is preferred to two smaller ones.
        for (int n = 1; n <= MAX_NUMERO_COLLETTORI && misura < 0; ++n) {
            for (int i = m_nPrimoCollettore; i <= ultima; ++i) {
                if ((dext[i] - 2.0 * spessore[i]) * n > richiesto) {
                    misura = i;
                    h.numero = n;
                    break;
                }
            }
        }
        if (misura < 0)
            return Errore(REGOLE_MISURA_COLLETTORE, TestoRegole(testiRegole::MISURA_COLLETTORE).arg(g.circuiti));
    } else if (!MisuraValida(misura)) {
        return ErroreMisura(misura);
    }
    h.dimensione = misura;
    h.diametroEsterno = dext[misura];
    h.spessore = spessore[misura];
    campi::ImpostaIdMisura(h, m_idCollettore[static_cast<std::size_t>(misura)]);
    return REGOLE_OK;
}

// With portata in m3/s the limit is in m/s; the division by 1000000 turns mm2 into m2. A flow of
// 0.004 through a 50 mm bore runs at about 2.04 m/s, or 1.02 in each of two connections. A
// velocity equal to velMax is refused, and a velMax of zero or less ends in the error with c
// unchanged.
int CMaker::ScegliAttacco(const geom& g, double portata, attacco& c, double velMax)
{
    if (m_nCollettori == 0)
        return ErroreTabella();
    const int ultima = std::min(ULTIMA_MISURA, m_nCollettori - 1);
    for (int n = 1; n <= MAX_NUMERO_COLLETTORI && velMax > 0.0; ++n) {
        for (int i = m_nPrimoCollettore; i <= ultima; ++i) {
            const double foro = Foro(i);
            if (foro <= 0.0 || portata / (foro * foro / 1000000.0 * 3.14159 * 0.25) / n >= velMax)
                continue;
            c.numero = n;
            ApplicaMisura(c, i);
            return REGOLE_OK;
        }
    }
    return Errore(REGOLE_MISURA_COLLETTORE, TestoRegole(testiRegole::MISURA_COLLETTORE).arg(g.circuiti));
}

int CMaker::DimensionaCollettoriLiquido(const geom& g, collettore& h, const dim& d, const double* portataLh,
                                        attacco& c)
{
    // The cached table has to be the one for this header's type and material, since sizes and
    // velocity limits are both read from it.
    if (m_nCollettori == 0)
        return ErroreTabella();
    // 1. Sizes kept as stored: only their dimensions come from the table.
    if (!g_collettoriAutomatici) {
        // Both indices are checked before anything is written, and the message names the header's
        // index first if that is the bad one.
        if (!MisuraValida(h.dimensione) || !MisuraValida(c.diametro))
            return ErroreMisura(MisuraValida(h.dimensione) ? c.diametro : h.dimensione);
        ApplicaMisura(h, h.dimensione);
        ApplicaMisura(c, c.diametro);
        // With stored sizes the connection also takes the header's material and cost data; the
        // automatic path below leaves those fields alone.
        c.codice = h.codice;
        c.descrizione = h.descrizione;
        c.materiale = h.materiale;
        c.valore = h.valore;
        c.costoKg = campi::CostoKg(h);
        if (c.numero == 0)
            c.numero = 1;
        return REGOLE_OK;
    }

    // 2. Header count by height, fluid and material.
    const double t = d.tLiquidoIngresso;
    const bool acquaSurriscaldata = d.liquido.id == 1 && t > 100.0;
    const bool olio = IsOlio(d);
    int numero = 1;
    // For example, a coil 2200 mm high starts with two headers for oil or for water above 100
    // degrees, and with one for cooler water, unless the material and circuit rule applies.
    if (g.altezza > 2500.0 || (g.altezza > 2100.0 && (acquaSurriscaldata || olio))
        || ((h.materiale == 6 || h.materiale == 7) && g.circuiti > 160))
        numero = 2;
    // With more than one circuit the two smallest sizes are left out, even when m_nPrimoCollettore
    // is lower.
    const int primo = g.circuiti > 1 ? std::max(m_nPrimoCollettore, 2) : m_nPrimoCollettore;

    // 3. Velocity limit of a size: the water band of the inlet temperature,
    // corrected for another liquid by its density.
    double correzione = 1.0;
    double limiteFisso = 0.0;
    // Water counts as pure when the glycol share is zero or the glycol type is negative; then the
    // table limit applies without correction.
    const bool acquaPura = d.liquido.id == 1 && !(d.glicole > 0.0 && d.tipoGlicole >= 0);
    if (!acquaPura) {
        const double acqua = CAcqua().Densita(t);
        const double liquido = DensitaLiquido(d, t);
        // Keeps density times velocity squared the same as for water. With 1000 for water and 810
        // for the liquid the factor is 1.11, so a limit of 1.5 m/s becomes 1.67. An unknown
        // density leaves the limit as it is.
        correzione = liquido > 0.0 ? std::sqrt(acqua / liquido) : 1.0;
        const int id = d.liquido.id;
        // Liquids outside this list take a limit by tube material instead of the table's; the
        // density factor still multiplies it.
        if (!(id == 1 || id == 10 || (id >= 20 && id <= 24))) {
            const int mt = g.tubo.tipoMateriale;
            limiteFisso = mt == 1 ? 1.6 : (mt == 3 || mt == 17) ? 3.0 : mt == 10 ? 2.0 : 2.5;
        }
    }
    // The bounds belong to the lower band: exactly 30 gives column 2, and exactly 100 gives column
    // 0.
    const int banda = t <= 30.0 ? 2 : (t > 100.0 ? 1 : 0);
    const auto limite = [&](int i) {
        const double base = limiteFisso > 0.0 ? limiteFisso : m_velMaxCollettore[static_cast<std::size_t>(i)][static_cast<std::size_t>(banda)];
        return base * correzione;
    };
    const double portata = portataLh ? *portataLh : d.portataLiquido; // l/h
    const auto velocita = [&](int i, int n) {
        const double foro = Foro(i) / 1000.0;
        // Converts l/h to m3/s: 10000 l/h through one 50 mm bore is about 1.41 m/s, half that with
        // two headers. An unusable bore gives infinity, so it cannot pass a velocity limit.
        return foro > 0.0 ? portata / (3.14159 * 0.25 * foro * foro) / n / 3600.0 / 1000.0 : HUGE_VAL;
    };

    // 4. The first size within its limit; at size 10 a second header instead.
    const int ultima = std::min(ULTIMA_MISURA, m_nCollettori - 1);
    const bool salta15 = h.materiale == 10 || h.materiale == 11;
    int misura = -1;
    while (misura < 0 && numero <= MAX_NUMERO_COLLETTORI) {
        for (int i = primo; i <= ultima; ++i) {
            if (salta15 && (i == 1 || i == 5))
                continue;
            // Index 10 is a turning point and is not chosen itself. Reaching it proves that the
            // table has at least 11 sizes, so 8 and 9 can be used below without a check. With two
            // headers already, size 9 is taken whatever its velocity.
            if (i == 10) {
                if (numero == 2) {
                    misura = 9;
                    break;
                }
                ++numero;
                // The size tried with the raised count depends on whether the coil has a positive
                // power, and it must still meet its own limit.
                const int alternativa = d.potenza > 0.0 ? 9 : 8;
                if (velocita(alternativa, numero) <= limite(alternativa))
                    misura = alternativa;
                break;
            }
            if (numero > 3 || velocita(i, numero) <= limite(i)) {
                misura = i;
                break;
            }
        }
        // A table that ends before index 10 gets its further headers only from here.
        if (misura < 0)
            ++numero;
    }
    if (misura < 0)
        return Errore(REGOLE_MISURA_COLLETTORE, TestoRegole(testiRegole::MISURA_COLLETTORE).arg(g.circuiti));

    // 5. A thermal oil, or two headers on a coil that does not need them: one
    // header with two connections.
    int attacchi = numero;
    // The size is kept from the search, where the flow was divided by numero. A 2000 mm coil that
    // needed two headers for velocity ends with one header and two connections of that size. Oil
    // gets two connections even when one header was enough.
    if (olio || (numero == 2 && g.altezza < 2500.0 && !(acquaSurriscaldata && g.altezza > 2100.0))) {
        numero = 1;
        attacchi = 2;
    }

    // 6. Both take the size found.
    h.numero = numero;
    // Header and connection are written only now, so a failed search leaves both as they were.
    ApplicaMisura(h, misura);
    c.numero = attacchi;
    ApplicaMisura(c, misura);
    return REGOLE_OK;
}

int CMaker::DimensionaCollettoriBifase(geom& g, const dim& d, refrigeranti::CFreon& refrigerante, double carico)
{
    const auto nome = [this](int i) {
        // The fallback matters for stored sizes, whose texts are made without checking that a
        // table is loaded.
        return i >= 0 && i < m_nCollettori ? m_nomeCollettore[static_cast<std::size_t>(i)] : QStringLiteral("N.A.");
    };
    const auto testo = [&](int numero, int misura) {
        return (numero > 1 ? QStringLiteral("%1x%2").arg(numero).arg(nome(misura)) : nome(misura)).toStdString();
    };
    const int paralleli = std::max(g.collettoriParalleli, 1);

    // For a condenser nothing is sized here; with automatic sizing the connections just take over
    // the header texts.
    if (d.flagCondensatore) {
        if (g_collettoriAutomatici) {
            g.attaccoIn.testo = g.collettoreIn.testoDimensione;
            g.attaccoOut.testo = g.collettoreOut.testoDimensione;
        }
        return REGOLE_OK;
    }
    if (!g_collettoriAutomatici) {
        // The count is multiplied in place: 1 with two parallel headers becomes 2, and a second
        // run on the same geometry would make it 4. Call this once for each stored geometry.
        g.attaccoIn.numero *= paralleli;
        g.attaccoOut.numero *= paralleli;
        if (g.attaccoIn.numero > 1)
            g.attaccoIn.testo = testo(g.attaccoIn.numero, g.attaccoIn.diametro);
        if (g.attaccoOut.numero > 1)
            g.attaccoOut.testo = testo(g.attaccoOut.numero, g.attaccoOut.diametro);
        return REGOLE_OK;
    }
    if (m_nCollettori == 0)
        return ErroreTabella();

    // Vapour and liquid diameters (mm) of the two-phase flow at the saturation
    // state of d; a quality outside (0, 1] is taken as dry vapour.
    const double vb = d.liquido.id == 14 ? 0.8 : 0.4;
    const double p = d.pCondensazione;
    const double t = d.tCondensazione;
    // A quality of 0.25 gives w = 4, so q is four times carico. Dry vapour gives w = 1 and leaves
    // the load unchanged.
    const double z = d.titoloIngresso > 0.0 && d.titoloIngresso <= 1.0 ? d.titoloIngresso : 1.0;
    const double w = 1.0 / z;
    const double q = w * carico;
    const double r = refrigerante.rcondp(p);
    const double v1 = refrigerante.vprimp(p);
    const double v2 = refrigerante.vvap(t, p);
    // The change in saturation pressure over 0.1 degree, a divisor below.
    const double salto = p - refrigerante.psat(t - 0.1, 2);
    // Written as a negated conjunction so that a NaN from the refrigerant functions fails as well.
    // A zero load passes and gives diameters of 0.
    if (!(r > 0.0 && v1 > 0.0 && v2 > 0.0 && salto > 0.0 && q >= 0.0))
        return Errore(REGOLE_DATI_BATTERIA, TestoRegole(testiRegole::DATI_BATTERIA));
    // 1128.4 is 1000 times the root of 4/pi: the bore in mm at which the volume flow runs at vb. A
    // flow of 0.001 m3/s at 0.4 m/s gives 56.4 mm.
    const double dVapore = 1128.4 * std::sqrt(q * v1 / (r * vb));
    // Averages the two specific volumes by quality: at w = 4 it is three parts v1 and one part v2,
    // divided by 4.
    const double miscela = ((w - 1.0) * v1 + v2) / w / salto;
    const double dLiquido = std::pow(miscela, 0.25) * 49.65 * std::sqrt(q / r);

    // The first size whose bore exceeds the diameter; more connections do not
    // change the comparison, so a diameter above every bore has no size.
    const int ultima = std::min(ULTIMA_MISURA, m_nCollettori - 1);
    const auto misuraPer = [&](double diametro) {
        for (int i = m_nPrimoCollettore; i <= ultima; ++i)
            if (Foro(i) > diametro)
                return i;
        return -1;
    };
    const auto dimensiona = [&](const collettore& h, attacco& c, double diametro) {
        // The size is looked up before the connection is touched, so a diameter without a size
        // leaves that connection as it was.
        const int misura = misuraPer(diametro);
        if (misura < 0)
            return false;
        c.codice = h.codice;
        c.descrizione = h.descrizione;
        c.materiale = h.materiale;
        c.valore = h.valore;
        c.numero = paralleli;
        ApplicaMisura(c, misura);
        c.testo = testo(c.numero, misura);
        return true;
    };
    // The inlet is written before the outlet is tried: if only the outlet has no size, the error
    // returns with attaccoIn already changed.
    if (!dimensiona(g.collettoreIn, g.attaccoIn, dVapore) || !dimensiona(g.collettoreOut, g.attaccoOut, dLiquido))
        return Errore(REGOLE_MISURA_COLLETTORE, TestoRegole(testiRegole::MISURA_COLLETTORE).arg(g.circuiti));
    return REGOLE_OK;
}

// The arguments are unnamed because none affects the result; a caller has to test for the negative
// value before using it.
double CMaker::CorrelazioneDistributore(int, double, double, double, double, int)
{
    return -1.0;
}
