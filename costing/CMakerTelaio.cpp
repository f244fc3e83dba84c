// Frame depth and the centre distances of the connections.
#include "CMaker.h"
#include "Confronti.h"

#include "ADORecSet.h"
#include "CArchivioRegole.h"
#include "CampiGeom.h"
#include "LettureDb.h"
#include "Numeri.h"
#include "TestiRegole.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// RoundTo(x / 10 + 0.49, 0) x 10: up to the next 10 mm.
double Su10(double x)
{
    return RoundTo(x / 10.0 + 0.49, 0) * 10.0;
}

// Value of column `colonna` (from 0) in row `riga` (from 0; past the end the
// last row) of a table by rows and columns, in IDRIGA order; nothing when the
// table cannot be read or is empty.
std::optional<double> ValoreTabella(ADOConn* conn, const QString& tabella, int riga, int colonna)
{
    if (!conn)
        return std::nullopt;
    ADORecSet rs(conn);
    if (!rs.Open(adOpenStatic, QStringLiteral("SELECT * FROM %1 ORDER BY IDRIGA").arg(tabella), adLockReadOnly,
                 adCmdText)
        || rs.IsEOF())
        return std::nullopt;
    if (riga > 0) {
        if (riga >= rs.GetRecordCount())
            rs.MoveLast();
        else
            rs.Move(riga);
    }
    return rs.GetFieldValue(colonna).toDouble();
}

} // namespace

int CMaker::SpessoreTelaio(const geom& g, bool tabella1, short tipo)
{
    // 1. A depth given with the coil stands.
    if (g.telaio.riservato != 0)
        return g.telaio.riservato;
    // 2. Tube pitch 45 has a rule of its own.
    if (Circa(g.passoTubi, 45.0))
        return SpessoreTelaioPasso45(g);

    // 3. The JOV header table is needed for the outlet header's size.
    const collettore& out = g.collettoreOut;
    if (!m_pDext)
        CaricaCollettori(2, 3, out.materiale);
    if (g.ranghi <= 0 || !m_pDext || out.dimensione < 0) {
        Errore(REGOLE_DATI_BATTERIA, TestoRegole(testiRegole::DATI_BATTERIA));
        return 0;
    }

    // 4. Keys of the frame row.
    const double dispX = campi::PassoRanghi(g);
    double dispY = g.passoTubi;
    int pos = std::max(out.dimensione - 2, 1);
    if (Circa(g.passoTubi, 25.0)) {
        const bool leggera = !opzioni::Bacinella() && !opzioni::BacinellaPiana() && !opzioni::BacinellaInclinata()
                             && campi::Supporti(g) == 0 && !g_bacinellaIntermedia && g.circuiti <= 2 * g.tubi;
        dispY = leggera ? 25.0 : 26.0;
        pos = out.dimensione + 1;
    }

    // 5-6. The depth for the rows from the row of the keys.
    const std::array<int, 30>* riga = ConnBatterie() ? Archivio().RigaTelaio(tabella1, dispX, dispY, pos) : nullptr;
    if (!riga) {
        Errore(REGOLE_SPESSORE_TELAIO,
               TestoRegole(testiRegole::SPESSORE_TELAIO).arg(dispX).arg(dispY).arg(pos).arg(g.ranghi));
        return 0;
    }
    const double base = g.ranghi <= 30 ? (*riga)[static_cast<std::size_t>(g.ranghi - 1)] : 0.0;

    const short disposizione = TipoCollettore(g);
    const collettore& in = g.collettoreIn;
    double spessore = base;
    if (tipo == 2) {
        const int distributori = disposizione > 3 ? campi::Distributori(g) / 2 : campi::Distributori(g);
        double s = 20.0;
        for (int i = 0; i < distributori; ++i)
            s += std::max(0.0, g.diametroDistributore[static_cast<std::size_t>(i)]) + 20.0;
        const int n = disposizione > 3 ? out.numero / 2 : out.numero;
        spessore = std::max(base, Su10(n * out.diametroEsterno + 20.0 + (20.0 * n - 20.0) + s));
    } else if (tipo == 3) {
        const double u = disposizione >= 4 ? 2.0 : 1.0;
        const double a = in.numero / u;
        const double b = out.numero / u;
        spessore = std::max(base, Su10(in.diametroEsterno * a + 20.0 + (a - 1.0) * 20.0 + out.diametroEsterno * b
                                       + 20.0 + (b - 1.0) * 20.0 + 20.0));
    } else if ((tipo == 4 || tipo == 9) && g.idDisegno == 298) {
        const double w = RoundTo((in.diametroEsterno + (g_bordoAlto ? 20.0 : 10.0) + 0.45) / 5.0, 0) * 5.0;
        spessore = std::max(base, RoundTo((g.lunghezza * 0.02 + 10.0 + w + 4.99) / 10.0, 0) * 10.0);
    }
    spessore = std::trunc(spessore);

    // 7. A sloped tray needs room below the outlet header.
    if (g_bacinellaInclinata) {
        const double w = (spessore - InterasseAttacchi(g, false)) * 0.5;
        const double serve = out.diametroEsterno * 0.5 + 30.0;
        if (serve > w)
            spessore = std::trunc((serve - w + spessore) / 10.0) * 10.0;
    }
    // 8-10. Casing, trays and separator.
    if (g_cassaTenuta)
        spessore += 60.0;
    if (opzioni::BacinellaPiana() || opzioni::BacinellaInclinata()) {
        double minimo = 160.0;
        if (opzioni::BacinellaPiana() && g_daCanale)
            minimo = std::max(minimo, RoundTo(spessore / 10.0 + 0.495, 0) * 10.0);
        spessore = std::max(spessore, minimo);
        if (opzioni::BacinellaInclinata())
            spessore += 30.0;
    }
    if (g_tipoSeparatore != 0)
        spessore += 180.0;
    return static_cast<int>(spessore);
}

int CMaker::SpessoreTelaioPasso45(const geom& g)
{
    const int n = g.ranghi;
    const double p = campi::PassoRanghi(g);
    const double di = campi::DiametroEsterno(g.attaccoIn);
    const double dou = campi::DiametroEsterno(g.attaccoOut);

    // 1. The finned block in its frame.
    double nucleo = n * p + 3.0 + 2.0 * g.telaio.spessore;
    if (p < 40.0)
        nucleo += 40.0 - p;
    const double profondita0 = nucleo + 30.0;
    const double profonditaRanghi = n * p;

    // 2. Where the connections can sit: behind row j from the air outlet,
    // labelled by half rows, as long as they clear both connections.
    struct candidato {
        double posizione;
        double etichetta;
    };
    std::vector<candidato> candidati;
    candidato a{0.0, 0.0};
    candidato b{0.0, 0.0};
    if (g.circuiti > 1) {
        const double u = (di + dou) * 0.5 + 10.0;
        for (int j = 1; j < n && candidati.size() < 30; ++j) {
            const candidato c{(n - j) * p, (j + 1) / 2.0};
            if (c.posizione < u || c.etichetta > 3.0)
                break;
            candidati.push_back(c);
        }
        if (!candidati.empty() && candidati.back().etichetta < 3.0)
            candidati.push_back({u, 0.0});
        const int gruppi = g.circuiti > g.tubi ? campi::PassiCircuiti(g) : 1;
        const double obiettivo = gruppi == 1 ? 1.5 : (gruppi <= 3 ? 2.0 : 2.5);
        if (candidati.size() >= 2) {
            const auto primo = [&](double etichetta) {
                const auto it = std::find_if(candidati.begin(), candidati.end(),
                                             [etichetta](const candidato& c) { return c.etichetta == etichetta; });
                return it != candidati.end() ? *it : candidati.back();
            };
            a = primo(obiettivo);
            b = primo(3.0);
        } else {
            a = b = {u, 0.0};
        }
    } else {
        const int dispari = n % 2 == 0 ? n - 1 : n - 2;
        a = b = {std::max(dispari, 0) * p, 1.0};
    }

    // 3-4. Depths at the two positions, rounded up to 5 mm.
    const double h = (di + dou) * 0.5;
    double profonditaA = 0.0;
    double profonditaB = 0.0;
    if (a.posizione == 0.0) {
        profonditaA = profonditaB = std::max(di + dou + 40.0, profonditaRanghi);
    } else {
        profonditaA = std::max(a.posizione + h + 20.0, profonditaRanghi);
        profonditaB = b.posizione == 0.0 ? profonditaA : std::max(b.posizione + h + 20.0, profonditaRanghi);
    }
    const double separatore = g_tipoSeparatore != 0 ? 180.0 : 0.0;
    const double r1 = RoundTo((std::max(profondita0, profonditaA) + separatore) / 5.0 + 0.49, 0) * 5.0;
    const double r2 = RoundTo((std::max(nucleo, profonditaB) + separatore) / 5.0 + 0.49, 0) * 5.0;

    // 5. The connections of the shallower frame.
    candidato c{0.0, 0.0};
    if (r2 >= profonditaA) {
        c = a;
    } else if (candidati.size() == 1) {
        c = b;
    } else {
        for (std::size_t i = 0; i + 1 < candidati.size(); ++i)
            if (RoundTo(candidati[i].posizione + h + 20.0, 5) <= r2 && candidati[i].posizione >= b.posizione)
                c = candidati[i];
    }

    // 6-7. Offset of the finned block and the layout values.
    const double scostamento = r2 >= profondita0 ? 15.0 : RoundTo(std::max(0.0, r2 - nucleo) * 0.5, 0);
    m_layoutPasso45 = {r1, a.posizione, a.etichetta, 15.0, r2, c.posizione, c.etichetta, scostamento,
                       r1, b.posizione, b.etichetta, 15.0};
    return static_cast<int>(r1);
}

double CMaker::InterasseAttacchi(const geom& g, bool conPeso)
{
    const int r = g.ranghi;
    const double pr = campi::PassoRanghi(g);
    const int c = g.circuiti;
    const int n = g.tubi;
    const int geometria = g.idGeometria;
    const collettore& in = g.collettoreIn;
    const collettore& out = g.collettoreOut;

    // 1. One circuit: the first and the last row, or the last odd one.
    if (c == 1)
        return r % 2 == 1 && r > 1 && geometria != 13 ? (r - 2) * pr : (r - 1) * pr;

    // 2. Deep coils, large headers and two-pass circuits.
    if (geometria != 113) {
        if (r > 8 || in.dimensione > 10) {
            if (c <= 2 * n)
                return RoundTo((r - 1) * pr + 0.44, 0);
            const double g3 = (r - 3) * pr;
            return RoundTo((in.diametroEsterno + out.diametroEsterno + 10.0 > g3 ? (r - 1) * pr : g3) + 0.44, 0);
        }
        if (c > 0 && r * n / c == 2) {
            if (r == 7)
                return geometria == 2 ? 130.0 : (out.dimensione == 8 ? 120.0 : 150.0);
            if (r == 8)
                return geometria == 2 ? 130.0 : 180.0;
        }
    }

    // 3. The table of the tube pattern.
    if (!m_pDext)
        CaricaCollettori(2, 3, out.materiale);
    QString tabella = geometria == 2 || geometria == 85 ? QStringLiteral("[INTERASSI P3012]") : QStringLiteral("[INTERASSI P60]");
    int riga = std::max(out.dimensione - 3, 0);
    if (Circa(g.passoTubi, 40.0)) {
        tabella = QStringLiteral("[INTERASSI P40]");
    } else if (Circa(g.passoTubi, 25.0)) {
        bool leggera = false;
        if (conPeso && c <= 2 * n && !opzioni::Bacinella() && !g_bacinellaIntermedia && campi::Supporti(g) == 0) {
            const double peso = CalcolaPeso(g);
            leggera = peso >= 0.0 && peso < 250.0;
        }
        tabella = leggera ? QStringLiteral("[INTERASSI P25-A]") : QStringLiteral("[INTERASSI P25-B]");
        riga = std::max(out.dimensione, 0);
    }

    // 4. Column by rows.
    if (r > 12)
        return std::trunc((r - 3) * pr);
    if (r < 1)
        return 0.0;
    return ValoreTabella(ConnBatterie(), tabella, riga, r - 1).value_or(0.0);
}

double CMaker::SpessoreAttaccoBasso(const geom& g)
{
    if (g.ranghi > 8 || g.collettoreIn.dimensione > 10 || g.ranghi < 1)
        return 0.0;
    if (!m_pDext)
        CaricaCollettori(2, 3, g.collettoreOut.materiale);
    const int riga = std::max(g.collettoreOut.dimensione - 3, 0);
    return ValoreTabella(ConnBatterie(), QStringLiteral("[SPESSORI ATTACCO BASSO]"), riga, g.ranghi - 1).value_or(0.0);
}

double CMaker::SpessoreTelaioBase(const geom& g)
{
    return SpessoreTelaio(g, true, 1);
}

double CMaker::QuotaBordoAttacchi(const geom& g)
{
    double quota = (SpessoreTelaio(g, false, 1) - InterasseAttacchi(g, true)) * 0.5;
    if (g.circuiti == 1 && g.ranghi % 2 == 1 && g.ranghi > 1)
        quota += campi::PassoRanghi(g) * 0.5;
    return quota;
}
