/*
 * Turns a coil's geometry, accessories and valued dimension list into a front view, a side view
 * and the notes under them, in millimetres. The constructor indexes the list by kind, then Misure
 * settles the shared sizes, the two builders draw from them and RaccogliNote closes. V reads a
 * size from the list and records the kinds whose value is unusable; Quota writes "?" for those and
 * the last note names them, so a size goes through V before its dimension is drawn. Heights start
 * at the bottom of the finned pack and grow upwards in both views.
 */
#include "CVisteBatteria.h"

#include "CaratteriDisegno.h"
#include "CampiGeom.h"
#include "Numeri.h"
#include "TestiDisegno.h"
#include "TipiQuota.h"
#include "geom.h"

#include <algorithm>
#include <QStringList>
#include <cmath>
#include <numbers>

namespace {

using Lato = vistaBatteria::Lato;
using Tratto = CFoglioDisegno::Tratto;
using namespace tipiQuota;

// Sizes the drawings give parts that carry no dimension, mm.
constexpr double SPESSORE_FLANGIA = 16.0;
// Depth of the flat tray and of the shallow end of the sloped one, which is 50 mm there and 80 mm
// at the drain.
constexpr double ALTEZZA_BACINELLA = 50.0;
constexpr double PENDENZA_BACINELLA = 30.0;   // the sloped tray is this much deeper at its drain
constexpr double SPORGENZA_BACINELLA = 20.0;  // tray beyond the frame across the depth
constexpr double BACINELLA_INTERMEDIA = 30.0;
constexpr double SEPARATORE = 180.0;          // droplet separator depth
constexpr double FLANGIA_CANALE = 30.0;
// Limits the capillaries drawn, not the circuits of the coil: with 60 circuits the front view
// shows 32 lines.
constexpr int MASSIMO_CAPILLARI = 32;

// The corners may come in either order, since connections run to the left as well as to the right.
// After normalizing, topLeft() holds the smaller y, which is the lower edge here because heights
// grow upwards.
QRectF R(double x0, double y0, double x1, double y1)
{
    return QRectF(QPointF(x0, y0), QPointF(x1, y1)).normalized();
}

// Ten chords from the lower end (centre minus radius) to the upper one; `verso` 1 bulges to the
// right, -1 to the left.
QPolygonF Semicerchio(QPointF centro, double raggio, double verso)
{
    QPolygonF p;
    constexpr int PASSI = 10;
    for (int i = 0; i <= PASSI; ++i) {
        const double a = -std::numbers::pi / 2 + std::numbers::pi * i / PASSI;
        p << QPointF(centro.x() + verso * raggio * std::cos(a), centro.y() + raggio * std::sin(a));
    }
    return p;
}

// Shared by Quota and the notes, so that a size reads the same beside a view and under it.
QString Numero(double v)
{
    return FormatNumero(RoundTo(v, 1), 1);
}

} // namespace

accessoriDisegno accessoriDisegno::DaImpostazioni(const ImpostazioniCalcolo& o)
{
    accessoriDisegno a;
    a.piastreEsterne = o.piastreEsterne != 0;
    a.bordoAlto = o.bordoAlto != 0;
    a.boxCollettori = o.boxCollettori != 0;
    // The thousands of the tray code give its type: 1xxx is flat, 2xxx sloped. A code of 2050
    // divides to 2 and sets the sloped tray even when its own setting is off.
    const int tipoBacinella = o.codiceBacinella / 1000;
    a.bacinellaPiana = o.bacinellaPiana != 0 || tipoBacinella == 1;
    a.bacinellaInclinata = o.bacinellaInclinata != 0 || tipoBacinella == 2;
    // The settings and the code can ask for both trays at once; the sloped one wins, so at most
    // one of the two flags leaves here set.
    if (a.bacinellaInclinata)
        a.bacinellaPiana = false;
    a.bacinellaIntermedia = o.bacinellaIntermedia != 0;
    a.separatore = o.tipoSeparatore != 0;
    a.daCanale = o.daCanale != 0;
    a.flange = o.flange;
    return a;
}

CVisteBatteria::CVisteBatteria(const datiDisegno& dati) : m_dati(dati)
{
    // Keeps pointers into the caller's list, which must therefore outlive the lookups. When a kind
    // occurs twice, emplace keeps the first entry and ignores the later one.
    for (const quotaDisegno& q : dati.quote)
        m_valori.emplace(q.tipo, &q);
    Misure();
    CostruisciFrontale();
    CostruisciLaterale();
    // Comes last because the two builders also read values through V and can still add missing
    // kinds; called earlier, the closing note would not name those.
    RaccogliNote();
}

QString CVisteBatteria::Testo(long id) const
{
    // Without a text source the titles and names are empty and the views are still built.
    return m_dati.testo ? m_dati.testo(id) : QString();
}

QString CVisteBatteria::NomeQuota(int tipo) const
{
    return Testo(tipiQuota::Tipo(tipo).idTesto);
}

// Value of a dimension kind for the drawing, or `ripiego` when the list cannot give one. A kind
// absent from the list returns the fallback silently, since this drawing does not have it; a
// listed kind with an unusable value returns it too but is recorded as missing. The shape is thus
// drawn either way.
double CVisteBatteria::V(int tipo, double ripiego)
{
    const auto it = m_valori.find(tipo);
    if (it == m_valori.end())
        return ripiego;
    const quotaDisegno& q = *it->second;
    const Natura natura = tipiQuota::Tipo(tipo).natura;
    // Zero is a real result for a MISURA kind only; other kinds need more than zero, except that a
    // TESTO kind also passes on its text alone. NaN and infinity fail for each nature, even when
    // there is a text.
    const bool valido = std::isfinite(q.valore)
                        && (natura == Natura::MISURA ? q.valore >= 0.0
                                                     : (natura == Natura::TESTO ? !q.testo.isEmpty() || q.valore > 0.0
                                                                                : q.valore > 0.0));
    // A text such as a connection size can be valid without a number; the drawing still needs a
    // diameter, so the fallback supplies it and nothing is marked missing.
    if (valido)
        return natura == Natura::TESTO && q.valore <= 0.0 ? ripiego : q.valore;
    // The set keeps a kind from being listed twice, as several are read for both views; the vector
    // keeps the order in which they were found, which the note follows.
    if (m_setMancanti.insert(tipo).second)
        m_mancanti.push_back(tipo);
    return ripiego;
}

// Adds a dimension between two points. Kind 0 is a plain measured one; another kind is skipped
// when the list does not hold it, so callers need not test for it.
void CVisteBatteria::Quota(vistaBatteria& v, int tipo, QPointF a, QPointF b, Lato lato)
{
    if (tipo != 0 && !InElenco(tipo))
        return;
    const bool orizzontale = lato == Lato::SOTTO || lato == Lato::SOPRA;
    // The points may differ in height or depth as well: only the distance along the dimension's
    // own direction counts, so (0, 0) to (30, 40) measures 30 below a view and 40 beside it.
    const double misura = orizzontale ? std::fabs(b.x() - a.x()) : std::fabs(b.y() - a.y());
    const bool mancante = tipo != 0 && Mancante(tipo);
    // A listed dimension shows the value of the list, not the distance drawn. The two can differ
    // where the shape was adapted, and the list is what the reader must see.
    const QString testo = mancante ? QStringLiteral("?") : Numero(tipo != 0 ? m_valori.at(tipo)->valore : misura);
    v.quote.push_back({a, b, lato, testo, mancante, tipo});
}

// Settles the sizes both views share, each from the list first, then from the geometry, then from
// a fixed default. The order matters: later fallbacks are computed from sizes set above them, such
// as the connection heights from the pack height and the lower frame edge.
void CVisteBatteria::Misure()
{
    const geom& g = *m_dati.g;
    const esecuzioneDisegno& es = m_dati.esecuzione;
    const accessoriDisegno& acc = m_dati.accessori;
    const double p = g.passoTubi > 0.0 ? g.passoTubi : 40.0;

    m.L = V(LUNGHEZZA, g.lunghezza > 0 ? g.lunghezza : 1000.0);
    // With 20 tubes at a pitch of 40 the fallback height is 800.
    m.H = V(ALTEZZA, g.tubi > 0 ? g.tubi * p : 600.0);
    m.spallaAlto = V(SPALLA_ALTO, 40.0);
    m.spallaBasso = V(SPALLA_BASSO, 40.0);
    if (es.famiglia == FamigliaDisegno::MODULARE)
        m.piastra = V(FLANGIA_TELAIO, 40.0);

    const double dIn = g.collettoreIn.diametroEsterno > 0.0 ? g.collettoreIn.diametroEsterno : 35.0;
    const double dOut = g.collettoreOut.diametroEsterno > 0.0 ? g.collettoreOut.diametroEsterno : dIn;
    m.dIn = V(ATTACCO_INGRESSO, dIn);
    m.dOut = V(ATTACCO_USCITA, dOut);
    // The connection's own diameter is capped at its header's, so it is not drawn wider than the
    // tube it leaves. When unknown it is 60% of the header but at least 12: a header of 35 gives
    // 21, one of 15 gives 12 rather than 9.
    auto diametroAttacco = [](const attacco& a, double d) {
        const double da = campi::DiametroEsterno(a);
        return da > 0.0 ? std::min(da, d) : std::max(12.0, 0.6 * d);
    };
    m.dAttIn = diametroAttacco(g.attaccoIn, m.dIn);
    m.dAttOut = diametroAttacco(g.attaccoOut, m.dOut);

    const int ranghi = std::max(g.ranghi, 1);
    m.passoRanghi = g.larghezza > 0.0 ? g.larghezza : 30.0;
    // In a staggered coil the side view lifts each second row by half a pitch, so the first row
    // starts at a quarter: at pitch 40 the rows begin at 10 and 30, evenly placed in the pitch.
    // Otherwise the first tube sits at half a pitch, 20.
    m.primoTubo = V(PRIMO_TUBO, g.disp2 && ranghi > 1 ? 0.25 * p : 0.5 * p);
    m.separatore = acc.separatore ? SEPARATORE : 0.0;
    // Four rows at 30 give 120 + 40 = 160, or 340 with the droplet separator, whose depth is part
    // of the total.
    m.profondita = V(PROFONDITA, ranghi * m.passoRanghi + 40.0 + m.separatore);
    // Distance between the two header axes across the depth: four rows at 30 give 90. A single row
    // still gets one row pitch, or the two headers would fall on the same axis.
    m.interasse = V(INTERASSE, std::max(ranghi - 1, 1) * m.passoRanghi);
    // Centres the header pair in the depth left by the separator: (160 - 90) / 2 = 35.
    m.bordoAttacchi = V(BORDO_ATTACCHI, (m.profondita - m.separatore - m.interasse) * 0.5);

    const double altezzaAttacchi = V(ALTEZZA_ATTACCHI, m.H * 0.75);
    // Measured from the bottom of the frame, while the views count from the bottom of the pack;
    // hence the lower edge is subtracted next. With a height of 800, 600 between connections and
    // an edge of 40, the value is 140 and the connections lie at 100 and 700.
    const double attaccoBasso = V(ATTACCO_BASSO, m.spallaBasso + (m.H - altezzaAttacchi) * 0.5);
    const double basso = attaccoBasso - m.spallaBasso;
    const double alto = basso + altezzaAttacchi;
    // A condenser is fed at the top and drained at the bottom; the other families have the inlet
    // low.
    const bool ingressoAlto = es.famiglia == FamigliaDisegno::CONDENSATORE;
    m.yIn = ingressoAlto ? alto : basso;
    m.yOut = ingressoAlto ? basso : alto;

    // Distance from the end of the finned pack, not from the end plate, to the header axis.
    m.xColl = V(SPAZIO_COLLETTORI, 65.0);
    m.lunghezzaCollettore = V(LUNGHEZZA_COLLETTORE, m.H - m.dIn);
    // Measured from the outer face of the end plate. The plate is taken off here and added again
    // by the front view, so the fallback ends 40 beyond the header's outer face whatever the
    // plate's thickness.
    m.fineIn = V(SPORGENZA, m.xColl - m.piastra + m.dIn * 0.5 + 40.0);
    m.fineOut = es.latiOpposti ? V(SPORGENZA_OPPOSTA, m.xColl - m.piastra + m.dOut * 0.5 + 40.0) : m.fineIn;
    // A negative overhang means that none was given. A given one counts from the end plate, so the
    // plate is added to make it start at the pack like the value it replaces.
    if (m_dati.sporgenzaIngresso >= 0.0)
        m.xColl = m.piastra + m_dati.sporgenzaIngresso;

    m.flange = acc.flange || es.flangiato;
    if (m.flange) {
        m.raggioFlangiaIn = V(RAGGIO_FLANGIA, m.dAttIn * 0.5 + 40.0);
        // The list gives one flange radius, taken for the inlet; the outlet's grows in proportion
        // to its connection, with at least 40 around it. An inlet of 30 with radius 55 and an
        // outlet of 60 give 110.
        m.raggioFlangiaOut = std::max(m.dAttOut * 0.5 + 40.0, m.raggioFlangiaIn * m.dAttOut / m.dAttIn);
    }
    if (acc.bordoAlto) {
        // The list decides whether the border exists, so an unlisted one stays at zero and is not
        // drawn. A listed one without a usable value is drawn at the fallback height and reported
        // as missing.
        m.bordoAlto = InElenco(BORDO_ALTO) ? V(BORDO_ALTO, m.dIn + 10.0) : 0.0;
        m.bordoBasso = InElenco(BORDO_BASSO) ? V(BORDO_BASSO, 40.0) : 0.0;
    }
    if (acc.bacinellaPiana || acc.bacinellaInclinata) {
        m.bacinella = ALTEZZA_BACINELLA;
        // 40 plus 2% of the length in whole millimetres: a length of 1234 gives 40 + 24 = 64 on
        // each side.
        m.margineBacinella = V(MARGINE_BACINELLA, 40.0 + std::trunc(m.L * 0.02));
    }
}

// Front view with x = 0 at the left end of the finned pack: the left plate reaches -e, the right
// one L + e, and headers on the left have negative x. The sizes come from Misure, which must have
// run.
void CVisteBatteria::CostruisciFrontale()
{
    const geom& g = *m_dati.g;
    const esecuzioneDisegno& es = m_dati.esecuzione;
    const accessoriDisegno& acc = m_dati.accessori;
    vistaBatteria& v = m_frontale;
    v.titolo = Testo(testiDisegno::VISTA_FRONTALE);

    const double L = m.L, H = m.H, e = m.piastra, sa = m.spallaAlto, sb = m.spallaBasso;
    const double p = g.passoTubi > 0.0 ? g.passoTubi : 40.0;
    const double cima = H + sa + m.bordoAlto;
    const double fondo = -sb - m.bordoBasso;

    // Casing: the two channels, the end plates and the finned pack between them.
    v.Rettangolo(R(-e, -sb, L + e, H + sa), Tratto::CONTORNO);
    v.Linea({0, 0}, {L, 0}, Tratto::SOTTILE);
    v.Linea({0, H}, {L, H}, Tratto::SOTTILE);
    v.Linea({0, -sb}, {0, H + sa}, Tratto::SOTTILE);
    v.Linea({L, -sb}, {L, H + sa}, Tratto::SOTTILE);
    v.Rettangolo(R(0, 0, L, H), Tratto::SOTTILE, CaratteriDisegno::COLORE_PACCO);
    v.Campitura(R(0, 0, L, H), 1.6);
    if (m.bordoAlto > 0.0)
        v.Rettangolo(R(-e, H + sa, L + e, cima), Tratto::CONTORNO);
    if (m.bordoBasso > 0.0)
        v.Rettangolo(R(-e, fondo, L + e, -sb), Tratto::CONTORNO);
    if (acc.bacinellaIntermedia) {
        const double c = H * 0.5;
        v.Rettangolo(R(-e, c - BACINELLA_INTERMEDIA * 0.5, L + e, c + BACINELLA_INTERMEDIA * 0.5), Tratto::CONTORNO,
                     CaratteriDisegno::COLORE_BACINELLA);
    }
    // Model outline of a modular unit.
    if (es.famiglia == FamigliaDisegno::MODULARE) {
        const double ml = V(FUORITUTTO_L, 0.0);
        const double mh = V(FUORITUTTO_H, 0.0);
        // A missing model size comes back as 0 and leaves out the outline with its two dimensions;
        // V has still recorded it for the closing note if it is listed.
        if (ml > 0.0 && mh > 0.0) {
            const QRectF modello = R(L * 0.5 - ml * 0.5, H * 0.5 - mh * 0.5, L * 0.5 + ml * 0.5, H * 0.5 + mh * 0.5);
            v.Rettangolo(modello, Tratto::NASCOSTO);
            Quota(v, FUORITUTTO_L, modello.topLeft(), modello.topRight(), Lato::SOPRA);
            Quota(v, FUORITUTTO_H, modello.bottomRight(), modello.topRight(), Lato::DESTRA);
        }
    }

    // Return bends on the free end, behind the outer plates when fitted.
    if (!es.latiOpposti && es.famiglia != FamigliaDisegno::VAPORE) {
        const double x = L + e;
        // Each bend joins tubes j and j + 1, hence the step of two: 20 tubes give 10 bends, and an
        // odd last tube gets none. The loop also stops when the upper tube would lie above the
        // pack.
        for (int j = 0; j + 1 < g.tubi; j += 2) {
            const double y0 = m.primoTubo + j * p;
            if (y0 + p > H)
                break;
            v.Polilinea(Semicerchio({x, y0 + p * 0.5}, p * 0.5, 1.0),
                        acc.piastreEsterne ? Tratto::NASCOSTO : Tratto::SOTTILE);
        }
        if (acc.piastreEsterne)
            v.Rettangolo(R(x, -sb, x + p * 0.5 + 12.0, H + sa), Tratto::CONTORNO);
    }

    if (es.famiglia == FamigliaDisegno::VAPORE) {
        CostruisciVapore(v);
    } else {
        // Headers: one vertical tube per side, spanning the pack and both connections.
        const double xSx = -m.xColl;
        // The outlet has its own overhang, also counted from the end plate; when negative, its
        // header stands as far from the pack as the inlet's.
        const double xDx = L + (m_dati.sporgenzaUscita >= 0.0 ? e + m_dati.sporgenzaUscita : m.xColl);
        const double centro = H * 0.5;
        // Draws a header centred on the pack and lengthens it where a connection would stick out:
        // each must lie inside with 5 to spare. A header from 17.5 to 782.5 with a connection of
        // 21 at 775 ends at 790.5. The returned top is where the header spacing dimension starts.
        auto collettore = [&](double x, double d, std::initializer_list<std::pair<double, double>> attacchi) {
            double y0 = centro - m.lunghezzaCollettore * 0.5;
            double y1 = centro + m.lunghezzaCollettore * 0.5;
            for (const auto& [y, da] : attacchi) {
                y0 = std::min(y0, y - da * 0.5 - 5.0);
                y1 = std::max(y1, y + da * 0.5 + 5.0);
            }
            Tronchetti(v, x, d);
            v.Rettangolo(R(x - d * 0.5, y0, x + d * 0.5, y1), Tratto::CONTORNO, CaratteriDisegno::COLORE_COLLETTORE);
            v.Linea({x, y0 - 8.0}, {x, y1 + 8.0}, Tratto::ASSE);
            return y1;
        };
        // A connection from the header axis out to its end, with its flange.
        auto attaccoOrizzontale = [&](double xAsse, double xFine, double y, double da, double rf, const QString& n) {
            // The direction follows from the two ends, so one lambda serves both sides; the flange
            // thickness is taken back from the end and does not lengthen the connection.
            const double verso = xFine < xAsse ? -1.0 : 1.0;
            v.Rettangolo(R(xAsse, y - da * 0.5, xFine, y + da * 0.5), Tratto::CONTORNO, Qt::white);
            v.Linea({xFine + verso * 6.0, y}, {xAsse, y}, Tratto::ASSE);
            if (m.flange)
                v.Rettangolo(R(xFine, y - rf, xFine - verso * SPESSORE_FLANGIA, y + rf), Tratto::CONTORNO,
                             CaratteriDisegno::COLORE_COLLETTORE);
            // The number stands clear of the flange when there is one, else of the tube itself.
            const double bordo = std::max(da * 0.5, m.flange ? rf : 0.0);
            const int allineamento = Qt::AlignBottom | (verso < 0 ? Qt::AlignLeft : Qt::AlignRight);
            v.etichette.push_back({n, {xFine, y + bordo}, allineamento, {verso < 0 ? 0.6 : -0.6, -0.5}});
        };

        const double xFineSx = -(e + m.fineIn);
        const double xFineDx = L + e + m.fineOut;
        double cimaCollettore = 0.0;
        if (es.famiglia == FamigliaDisegno::EVAPORATORE) {
            // Suction header with its short outlet, distributor with its capillaries.
            cimaCollettore = collettore(xSx, m.dOut, {{m.yOut, m.dAttOut}});
            // The suction outlet does not use the listed overhang: it runs past the header's face
            // by its own diameter, at least 30. The distributor's inlet takes the listed end
            // instead.
            const double xUscita = xSx - m.dOut * 0.5 - std::max(30.0, m.dAttOut);
            attaccoOrizzontale(xSx, xUscita, m.yOut, m.dAttOut, m.raggioFlangiaOut, QStringLiteral("2"));
            const double dc = V(CORPO_DISTRIBUTORE, 35.0);
            // The inlet tube stays narrower than the body it enters: at most 80%, so 28 on a body
            // of 35.
            const double dl = std::clamp(g.diametroAttaccoDistributore[0], 6.0, dc * 0.8);
            const double xc = xFineSx + 25.0 + dc * 0.5;
            const double yc = m.yIn;
            v.Rettangolo(R(xFineSx, yc - dl * 0.5, xc - dc * 0.5, yc + dl * 0.5), Tratto::CONTORNO, Qt::white);
            v.etichette.push_back({QStringLiteral("1"), {xFineSx, yc + dl * 0.5}, Qt::AlignBottom | Qt::AlignLeft,
                                   {0.6, -0.5}});
            const int n = std::clamp(g.circuiti, 1, MASSIMO_CAPILLARI);
            const double xu = xc + dc * 0.5 + 12.0;
            for (int i = 0; i < n; ++i) {
                // One end per equal share of the height, at its middle: four capillaries on 800
                // arrive at 100, 300, 500 and 700.
                const double y = (i + 0.5) * H / n;
                // Each line leaves the body with 15% of its rise over 12 mm, fans out to 6 mm
                // before the plate and enters the pack level.
                v.Polilinea(QPolygonF{{xc + dc * 0.5, yc}, {xu, yc + (y - yc) * 0.15}, {-e - 6.0, y}, {0.0, y}},
                            Tratto::SOTTILE);
            }
            v.Cerchio({xc, yc}, dc * 0.5, Tratto::CONTORNO, CaratteriDisegno::COLORE_COLLETTORE);
        } else if (es.latiOpposti) {
            cimaCollettore = collettore(xSx, m.dIn, {{m.yIn, m.dAttIn}});
            collettore(xDx, m.dOut, {{m.yOut, m.dAttOut}});
            attaccoOrizzontale(xSx, xFineSx, m.yIn, m.dAttIn, m.raggioFlangiaIn, QStringLiteral("1"));
            attaccoOrizzontale(xDx, xFineDx, m.yOut, m.dAttOut, m.raggioFlangiaOut, QStringLiteral("2"));
        } else {
            // Both headers on one end: the larger one behind.
            const bool grandeIngresso = m.dIn >= m.dOut;
            // The two headers share one axis in this view, so the smaller must be added second or
            // the larger would cover it. Both get both connections and therefore span the same
            // height.
            const double d1 = grandeIngresso ? m.dIn : m.dOut, d2 = grandeIngresso ? m.dOut : m.dIn;
            cimaCollettore = collettore(xSx, d1, {{m.yIn, m.dAttIn}, {m.yOut, m.dAttOut}});
            collettore(xSx, d2, {{m.yIn, m.dAttIn}, {m.yOut, m.dAttOut}});
            attaccoOrizzontale(xSx, xFineSx, m.yIn, m.dAttIn, m.raggioFlangiaIn, QStringLiteral("1"));
            attaccoOrizzontale(xSx, xFineSx, m.yOut, m.dAttOut, m.raggioFlangiaOut, QStringLiteral("2"));
        }
        if (es.collettoriDoppi) {
            // The second pair sits behind the first, shown by its outline.
            const double dd = std::max(m.dIn, m.dOut);
            v.Rettangolo(R(xSx - dd * 0.5 - 8.0, centro - m.lunghezzaCollettore * 0.5, xSx - 8.0 + dd * 0.5,
                           centro + m.lunghezzaCollettore * 0.5),
                         Tratto::NASCOSTO);
        }
        if (acc.boxCollettori) {
            const double dd = std::max(m.dIn, m.dOut);
            v.Rettangolo(R(xSx - dd * 0.5 - 20.0, -sb, -e, H + sa), Tratto::CONTORNO);
            if (es.latiOpposti)
                v.Rettangolo(R(L + e, -sb, xDx + dd * 0.5 + 20.0, H + sa), Tratto::CONTORNO);
        }

        // Dimensions of the connections.
        const double yBasso = std::min(m.yIn, m.yOut), yAlto = std::max(m.yIn, m.yOut);
        // The height of the lower connection is dimensioned at that connection's end, which is on
        // the right only when the headers are on opposite ends and the outlet is the lower one.
        const double xFineBasso = es.latiOpposti && m.yOut < m.yIn ? xFineDx : xFineSx;
        Quota(v, SPAZIO_COLLETTORI, {xSx, cimaCollettore}, {0.0, H + sa}, Lato::SOPRA);
        Quota(v, SPORGENZA, {xFineSx, m.yIn}, {-e, -sb}, Lato::SOTTO);
        if (es.latiOpposti) {
            Quota(v, SPORGENZA_OPPOSTA, {L + e, -sb}, {xFineDx, m.yOut}, Lato::SOTTO);
            // Height of the outlet over the inlet on the outlet's end, along the inlet's axis.
            v.Linea({xFineSx, m.yIn}, {xFineDx + 6.0, m.yIn}, Tratto::ASSE);
            Quota(v, ALTEZZA_ATTACCHI, {xFineDx, yBasso}, {xFineDx, yAlto}, Lato::DESTRA);
        } else {
            Quota(v, ALTEZZA_ATTACCHI, {xFineSx, yBasso}, {xFineSx, yAlto}, Lato::SINISTRA);
        }
        Quota(v, ATTACCO_BASSO, {-e, -sb}, {xFineBasso, yBasso}, Lato::SINISTRA);
    }

    // Drip tray under the frame: flat, or deeper at its drain.
    if (m.bacinella > 0.0) {
        const double x0 = -e - m.margineBacinella, x1 = L + e + m.margineBacinella;
        const double y = fondo;
        const double profonda = m.bacinella + (acc.bacinellaInclinata ? PENDENZA_BACINELLA : 0.0);
        // The left end is the deep one, where the drain goes; without a slope both depths are
        // equal and the polygon is a rectangle.
        v.Poligono(QPolygonF{{x0, y}, {x1, y}, {x1, y - m.bacinella}, {x0, y - profonda}}, Tratto::CONTORNO,
                   CaratteriDisegno::COLORE_BACINELLA);
        // The floor of a sloped tray rises away from the left end, so the stub goes 3 mm further
        // up to meet it: over 1120 mm of tray the floor is about 1.3 higher at the stub's far
        // side.
        v.Rettangolo(R(x0 + 30.0, y - profonda - 35.0, x0 + 50.0, y - profonda + (acc.bacinellaInclinata ? 3.0 : 0.0)),
                     Tratto::CONTORNO, Qt::white);
        Quota(v, MARGINE_BACINELLA, {x0, y - m.bacinella}, {-e, -sb}, Lato::SOTTO);
    }

    Quota(v, LUNGHEZZA, {0.0, 0.0}, {L, 0.0}, Lato::SOTTO);
    Quota(v, ALTEZZA, {L, 0.0}, {L, H}, Lato::DESTRA);
    if (m.bordoAlto > 0.0)
        Quota(v, BORDO_ALTO, {L + e, H + sa}, {L + e, cima}, Lato::DESTRA);
    if (m.bordoBasso > 0.0)
        Quota(v, BORDO_BASSO, {L + e, fondo}, {L + e, -sb}, Lato::DESTRA);
    // Taken after the shapes above, since one added later would not count in the overall width.
    // Kind 0 makes Quota print the measured distance, whatever the list holds.
    const QRectF limiti = v.Limiti();
    Quota(v, 0, limiti.topLeft(), limiti.topRight(), Lato::SOTTO);
}

// The sign of `x` tells which end the header is on: a negative axis joins the left plate from its
// right face, another the right plate from its left face. Tubes above the pack are not drawn.
void CVisteBatteria::Tronchetti(vistaBatteria& v, double x, double d) const
{
    // The tube tails from a header into the end plate, one per tube of the front row.
    const geom& g = *m_dati.g;
    const double p = g.passoTubi > 0.0 ? g.passoTubi : 40.0;
    const double faccia = x < 0.0 ? x + d * 0.5 : x - d * 0.5;
    const double piastra = x < 0.0 ? -m.piastra : m.L + m.piastra;
    for (int j = 0; j < g.tubi; ++j) {
        const double y = m.primoTubo + j * p;
        if (y > m.H)
            break;
        v.Linea({faccia, y}, {piastra, y}, Tratto::SOTTILE);
    }
}

// Called by the front view in place of the header branch. The headers span the pack's height and
// their connections stand vertically, so the connection heights and header length of Misure are
// not used here.
void CVisteBatteria::CostruisciVapore(vistaBatteria& v)
{
    // Steam coil: inlet header on one end with its connection upwards,
    // condensate header on the other with its connection downwards.
    const double L = m.L, H = m.H, e = m.piastra, sb = m.spallaBasso;
    // For this family the overhang ends at the header's outer face and not at a connection's end,
    // so the axis lies half a diameter back towards the plate.
    const double xSx = -(e + m.fineIn - m.dIn * 0.5);
    const double xDx = L + e + m.fineOut - m.dOut * 0.5;
    // The side view reads the same kind with the same fallback, which keeps the two views in
    // agreement when the value is missing.
    const double la = V(LUNGHEZZA_ATTACCO, 105.0);
    Tronchetti(v, xSx, m.dIn);
    Tronchetti(v, xDx, m.dOut);
    v.Rettangolo(R(xSx - m.dIn * 0.5, 0.0, xSx + m.dIn * 0.5, H), Tratto::CONTORNO, CaratteriDisegno::COLORE_COLLETTORE);
    v.Rettangolo(R(xDx - m.dOut * 0.5, 0.0, xDx + m.dOut * 0.5, H), Tratto::CONTORNO,
                 CaratteriDisegno::COLORE_COLLETTORE);
    v.Linea({xSx, -8.0}, {xSx, H + la + 8.0}, Tratto::ASSE);
    v.Linea({xDx, -la - 8.0}, {xDx, H + 8.0}, Tratto::ASSE);
    auto attacco = [&](double x, double y0, double y1, double da, double rf, const QString& n) {
        v.Rettangolo(R(x - da * 0.5, y0, x + da * 0.5, y1), Tratto::CONTORNO, Qt::white);
        // The direction comes from the order of y0 and y1: upwards the flange lies below the end,
        // downwards above it, so it stays within the connection's length.
        const bool su = y1 > y0;
        if (m.flange)
            v.Rettangolo(R(x - rf, y1, x + rf, y1 - (su ? SPESSORE_FLANGIA : -SPESSORE_FLANGIA)), Tratto::CONTORNO,
                         CaratteriDisegno::COLORE_COLLETTORE);
        const int allineamento = Qt::AlignLeft | (su ? Qt::AlignTop : Qt::AlignBottom);
        v.etichette.push_back({n, {x + std::max(da * 0.5, m.flange ? rf : 0.0), y1}, allineamento, {0.6, su ? 0.5 : -0.5}});
    };
    attacco(xSx, H, H + la, m.dAttIn, m.raggioFlangiaIn, QStringLiteral("1"));
    attacco(xDx, 0.0, -la, m.dAttOut, m.raggioFlangiaOut, QStringLiteral("2"));

    Quota(v, LUNGHEZZA_ATTACCO, {xSx, H}, {xSx, H + la}, Lato::SINISTRA);
    Quota(v, SPORGENZA, {xSx - m.dIn * 0.5, 0.0}, {-e, -sb}, Lato::SOTTO);
    Quota(v, SPORGENZA_OPPOSTA, {L + e, -sb}, {xDx + m.dOut * 0.5, -la}, Lato::SOTTO);
}

// Side view with x = 0 at the face where the air enters and x growing along the depth. Heights are
// those of the front view, so both share the sizes of Misure.
void CVisteBatteria::CostruisciLaterale()
{
    const geom& g = *m_dati.g;
    const esecuzioneDisegno& es = m_dati.esecuzione;
    const accessoriDisegno& acc = m_dati.accessori;
    vistaBatteria& v = m_laterale;
    v.titolo = Testo(testiDisegno::VISTA_LATERALE);

    const double H = m.H, D = m.profondita, sa = m.spallaAlto, sb = m.spallaBasso;
    const double p = g.passoTubi > 0.0 ? g.passoTubi : 40.0;
    const int ranghi = std::max(g.ranghi, 1);
    const double cima = H + sa + m.bordoAlto, fondo = -sb - m.bordoBasso;

    // Frame and the fin face with the tube holes.
    v.Rettangolo(R(0, -sb, D, H + sa), Tratto::CONTORNO);
    v.Linea({0, 0}, {D, 0}, Tratto::SOTTILE);
    v.Linea({0, H}, {D, H}, Tratto::SOTTILE);
    const double profonditaPacco = ranghi * m.passoRanghi;
    // Centres the fins in the depth before the separator: 340 - 180 - 120 leaves 20 on each side.
    // A pack deeper than its frame starts at 0 rather than outside it.
    const double x0 = std::max(0.0, (D - m.separatore - profonditaPacco) * 0.5);
    v.Rettangolo(R(x0, 0, x0 + profonditaPacco, H), Tratto::SOTTILE, CaratteriDisegno::COLORE_PACCO);
    const double raggioTubo = g.tubo.diametroEsterno > 0.0 ? g.tubo.diametroEsterno * 0.5 : p * 0.35;
    for (int i = 0; i < ranghi; ++i) {
        const double x = x0 + (i + 0.5) * m.passoRanghi;
        // Odd rows, counted from 0, move up half a pitch in a staggered coil; this is why Misure
        // starts the first tube lower there.
        const double scarto = g.disp2 && i % 2 == 1 ? p * 0.5 : 0.0;
        for (int j = 0; j < g.tubi; ++j) {
            const double y = m.primoTubo + scarto + j * p;
            // A hole is drawn only if its whole circle lies under the top of the pack; the 0.01
            // absorbs rounding when it just touches.
            if (y + raggioTubo > H + 0.01)
                break;
            v.Cerchio({x, y}, raggioTubo, Tratto::SOTTILE, Qt::white);
        }
    }
    if (m.bordoAlto > 0.0)
        v.Rettangolo(R(0, H + sa, D, cima), Tratto::CONTORNO);
    if (m.bordoBasso > 0.0)
        v.Rettangolo(R(0, fondo, D, -sb), Tratto::CONTORNO);
    if (m.separatore > 0.0) {
        const double xs = D - m.separatore;
        v.Rettangolo(R(xs, 0, D, H), Tratto::SOTTILE);
        // Blades every 30 that stop 10 short of the rear face: a depth of 180 gives five. Each is
        // a zigzag whose points shift by 10 at every second step of 20.
        for (double x = xs + 30.0; x < D - 10.0; x += 30.0) {
            QPolygonF zig;
            for (double y = 0.0; y <= H; y += 20.0)
                zig << QPointF(x + (static_cast<int>(y / 20.0) % 2 == 0 ? 0.0 : 10.0), y);
            v.Polilinea(zig, Tratto::SOTTILE);
        }
    }
    if (acc.daCanale) {
        v.Rettangolo(R(-3.0, fondo - FLANGIA_CANALE, 0.0, cima + FLANGIA_CANALE), Tratto::CONTORNO);
        v.Rettangolo(R(D, fondo - FLANGIA_CANALE, D + 3.0, cima + FLANGIA_CANALE), Tratto::CONTORNO);
    }
    if (acc.bacinellaIntermedia) {
        const double c = H * 0.5;
        v.Rettangolo(R(-10.0, c - BACINELLA_INTERMEDIA * 0.5, D + 10.0, c + BACINELLA_INTERMEDIA * 0.5),
                     Tratto::CONTORNO, CaratteriDisegno::COLORE_BACINELLA);
    }
    if (m.bacinella > 0.0)
        v.Rettangolo(R(-SPORGENZA_BACINELLA, fondo - m.bacinella, D + SPORGENZA_BACINELLA, fondo), Tratto::CONTORNO,
                     CaratteriDisegno::COLORE_BACINELLA);

    // Headers seen from their end: the inlet behind (air leaving side), the
    // outlet before it; a header on the far end is hidden.
    const double xUscita = m.bordoAttacchi;
    const double xIngresso = m.bordoAttacchi + m.interasse;
    const bool vapore = es.famiglia == FamigliaDisegno::VAPORE;
    // With headers on opposite ends the outlet's is on the far one, so its lines are dashed and it
    // gets an empty colour instead of a fill.
    const Tratto lontano = es.latiOpposti ? Tratto::NASCOSTO : Tratto::CONTORNO;
    const QColor riempimentoLontano = es.latiOpposti ? QColor() : CaratteriDisegno::COLORE_COLLETTORE;
    auto striscia = [&](double x, double d, double y0, double y1, Tratto t, QColor c) {
        v.Rettangolo(R(x - d * 0.5, y0, x + d * 0.5, y1), t, c);
        v.Linea({x, y0 - 8.0}, {x, y1 + 8.0}, Tratto::ASSE);
    };
    // The connection seen end on. The flange circle is larger and comes second, so it is passed no
    // fill that could cover the connection.
    auto puntale = [&](double x, double y, double da, double rf, Tratto t) {
        v.Cerchio({x, y}, da * 0.5, t, t == Tratto::NASCOSTO ? QColor() : QColor(Qt::white));
        if (m.flange)
            v.Cerchio({x, y}, rf, t);
        v.Linea({x - da * 0.5 - 4.0, y}, {x + da * 0.5 + 4.0, y}, Tratto::ASSE);
    };
    double cimaCollettori = H;
    if (vapore) {
        const double la = V(LUNGHEZZA_ATTACCO, 105.0);
        striscia(xIngresso, m.dIn, 0.0, H, Tratto::CONTORNO, CaratteriDisegno::COLORE_COLLETTORE);
        v.Rettangolo(R(xIngresso - m.dAttIn * 0.5, H, xIngresso + m.dAttIn * 0.5, H + la), Tratto::CONTORNO, Qt::white);
        striscia(xUscita, m.dOut, 0.0, H, lontano, riempimentoLontano);
        v.Rettangolo(R(xUscita - m.dAttOut * 0.5, -la, xUscita + m.dAttOut * 0.5, 0.0), lontano);
        // The depth dimensions start from the top of what stands highest, here the upward inlet
        // connection.
        cimaCollettori = H + la;
    } else {
        const double centro = H * 0.5;
        // Both headers get the same span, reaching at least 20 beyond the lower and the upper
        // connection; its top carries the depth dimensions below.
        const double y0 = std::min(centro - m.lunghezzaCollettore * 0.5, std::min(m.yIn, m.yOut) - 20.0);
        const double y1 = std::max(centro + m.lunghezzaCollettore * 0.5, std::max(m.yIn, m.yOut) + 20.0);
        cimaCollettori = y1;
        if (es.famiglia == FamigliaDisegno::EVAPORATORE) {
            const double dc = V(CORPO_DISTRIBUTORE, 35.0);
            v.Cerchio({xIngresso, m.yIn}, dc * 0.5, Tratto::CONTORNO, CaratteriDisegno::COLORE_COLLETTORE);
            v.Linea({xIngresso - dc * 0.5 - 4.0, m.yIn}, {xIngresso + dc * 0.5 + 4.0, m.yIn}, Tratto::ASSE);
            v.Linea({xIngresso, m.yIn - dc * 0.5 - 4.0}, {xIngresso, m.yIn + dc * 0.5 + 4.0}, Tratto::ASSE);
            striscia(xUscita, m.dOut, y0, y1, Tratto::CONTORNO, CaratteriDisegno::COLORE_COLLETTORE);
            puntale(xUscita, m.yOut, m.dAttOut, m.raggioFlangiaOut, Tratto::CONTORNO);
        } else {
            striscia(xIngresso, m.dIn, y0, y1, Tratto::CONTORNO, CaratteriDisegno::COLORE_COLLETTORE);
            puntale(xIngresso, m.yIn, m.dAttIn, m.raggioFlangiaIn, Tratto::CONTORNO);
            striscia(xUscita, m.dOut, y0, y1, lontano, riempimentoLontano);
            puntale(xUscita, m.yOut, m.dAttOut, m.raggioFlangiaOut, lontano);
        }
    }
    v.frecce.push_back({{0.0, H * 0.5}, 14.0, Testo(testiDisegno::ARIA)});

    Quota(v, PROFONDITA, {0.0, -sb}, {D, -sb}, Lato::SOTTO);
    Quota(v, BORDO_ATTACCHI, {0.0, H + sa}, {xUscita, cimaCollettori}, Lato::SOPRA);
    Quota(v, INTERASSE, {xUscita, cimaCollettori}, {xIngresso, cimaCollettori}, Lato::SOPRA);
    Quota(v, SPALLA_ALTO, {D, H}, {D, H + sa}, Lato::DESTRA);
    Quota(v, SPALLA_BASSO, {D, -sb}, {D, 0.0}, Lato::DESTRA);
    const QRectF limiti = v.Limiti();
    // Overall height, measured after the shapes are in, as the overall width is in the front view.
    Quota(v, 0, limiti.topRight(), limiti.bottomRight(), Lato::DESTRA);
}

// Writes the connection and flange notes from the list, then one note naming what is missing. It
// reads the set V filled, so both views must be built first.
void CVisteBatteria::RaccogliNote()
{
    // A connection is named by the coil's own connection, as its data sheet
    // names it: the dimension of the list gives its header's size, which is
    // the connection's only where the coil's connection is its header's.
    auto nota = [this](int tipo, const QString& prefisso, long idTesto, const attacco* proprio = nullptr,
                       const collettore* suo = nullptr) {
        const auto it = m_valori.find(tipo);
        if (it == m_valori.end())
            return;
        const quotaDisegno& q = *it->second;
        QString valore = q.testo;
        // The coil's own text wins only when it has one that differs from its header's; otherwise
        // the list's text stands. A text containing "DN" already names its size, another gets the
        // diameter sign in front.
        if (proprio && suo && !proprio->testo.empty() && proprio->testo != suo->testoDimensione) {
            const QString testo = QString::fromStdString(proprio->testo).trimmed();
            valore = testo.contains(QLatin1String("DN")) ? testo : QStringLiteral("Ø ") + testo;
        }
        // Without a text the number serves, and with neither there is no note: the kind is then
        // left to the missing list.
        if (valore.isEmpty() && q.valore > 0.0)
            valore = QStringLiteral("Ø %1").arg(Numero(q.valore));
        if (valore.isEmpty())
            return;
        m_note.push_back({prefisso + Testo(idTesto) + QStringLiteral(": ") + valore, false});
    };
    const geom& g = *m_dati.g;
    const bool evaporatore = m_dati.esecuzione.famiglia == FamigliaDisegno::EVAPORATORE;
    if (evaporatore)
        nota(DISTRIBUTORE, QStringLiteral("1  "), testiDisegno::ATTACCO_DISTRIBUTORE);
    else
        nota(ATTACCO_INGRESSO, QStringLiteral("1  "), testiDisegno::ATTACCO_INGRESSO, &g.attaccoIn, &g.collettoreIn);
    nota(ATTACCO_USCITA, QStringLiteral("2  "), testiDisegno::ATTACCO_USCITA, &g.attaccoOut, &g.collettoreOut);
    if (m.flange)
        nota(FLANGIA, {}, testiDisegno::FLANGE);

    // A text dimension without its text is missing too.
    for (const int tipo : {evaporatore ? DISTRIBUTORE : ATTACCO_INGRESSO, ATTACCO_USCITA}) {
        const auto it = m_valori.find(tipo);
        if (it != m_valori.end() && it->second->testo.isEmpty() && it->second->valore <= 0.0
            && m_setMancanti.insert(tipo).second)
            m_mancanti.push_back(tipo);
    }
    if (!m_mancanti.empty()) {
        QStringList nomi;
        // The kind's number follows its name, so a dimension can still be identified when its text
        // is empty.
        for (const int tipo : m_mancanti)
            nomi << QStringLiteral("%1 (%2)").arg(NomeQuota(tipo)).arg(tipo);
        m_note.push_back({Testo(testiDisegno::QUOTE_MANCANTI) + QStringLiteral(": ") + nomi.join(QStringLiteral(", ")),
                          true});
    }
}
