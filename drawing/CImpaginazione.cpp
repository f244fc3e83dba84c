#include "CImpaginazione.h"

#include "CVisteBatteria.h"
#include "Numeri.h"
#include "TestiDisegno.h"

#include <algorithm>
#include <cmath>

namespace {

using Lato = vistaBatteria::Lato;
using Tratto = CFoglioDisegno::Tratto;

constexpr double DISTANZA = 8.0;      // view outline to the first dimension line, mm
constexpr double PASSO = 7.0;         // between stacked dimension lines
constexpr double TESTO_QUOTA = 2.5;   // dimension text height
constexpr double TESTO_TITOLO = 3.5;
constexpr double TESTO_NOTA = 2.5;
constexpr double INTERLINEA = 4.0;
constexpr double FRECCIA = 2.5;
constexpr double STACCO = 1.0;        // extension lines start this far from the part
constexpr double OLTRE = 1.5;         // and end this far beyond the dimension line
constexpr double SPAZIO_TESTO = 0.6;  // dimension line to its text
constexpr double INTERVALLO = 2.0;    // least room between two dimensions of one line
constexpr double TRA_VISTE = 14.0;
constexpr double RISERVA_TITOLO = 7.0;
constexpr double CARTIGLIO_L = 180.0;
constexpr double CARTIGLIO_H = 32.0;

bool Orizzontale(Lato l)
{
    return l == Lato::SOTTO || l == Lato::SOPRA;
}

// Where each dimension of a view goes at one scale: its line (0 nearest the
// view) and whether its text sits beyond its end.
struct disposizione {
    std::vector<int> livello;
    std::vector<bool> fuori;
    int livelli[4] = {0, 0, 0, 0};
};

int Indice(Lato l)
{
    return static_cast<int>(l);
}

disposizione Disponi(const vistaBatteria& v, double scala)
{
    disposizione d;
    std::vector<std::vector<std::pair<double, double>>> occupati[4];
    for (const vistaBatteria::quota& q : v.quote) {
        const bool o = Orizzontale(q.lato);
        double a = (o ? q.a.x() : q.a.y()) / scala;
        double b = (o ? q.b.x() : q.b.y()) / scala;
        if (a > b)
            std::swap(a, b);
        const double larghezza = CFoglioDisegno::MisuraTesto(q.testo, TESTO_QUOTA).width();
        const bool fuori = larghezza + 2.0 > b - a;
        const bool frecceFuori = b - a < 2.0 * FRECCIA + 1.0;
        double inizio = a - (frecceFuori ? FRECCIA + 2.0 : 0.0);
        double fine = b + (frecceFuori ? FRECCIA + 2.0 : 0.0);
        if (fuori)
            fine += 1.5 + larghezza;
        inizio -= INTERVALLO;
        fine += INTERVALLO;
        auto& lati = occupati[Indice(q.lato)];
        std::size_t livello = 0;
        for (; livello < lati.size(); ++livello) {
            const bool libero = std::none_of(lati[livello].begin(), lati[livello].end(), [&](const auto& r) {
                return inizio < r.second && r.first < fine;
            });
            if (libero)
                break;
        }
        if (livello == lati.size())
            lati.emplace_back();
        lati[livello].emplace_back(inizio, fine);
        d.livello.push_back(static_cast<int>(livello));
        d.fuori.push_back(fuori);
    }
    for (int i = 0; i < 4; ++i)
        d.livelli[i] = static_cast<int>(occupati[i].size());
    return d;
}

// Sheet room a view needs around its outline at one scale.
struct ingombro {
    double sinistra = 0, destra = 0, sopra = 0, sotto = 0; // margins
    double larghezza = 0, su = 0, giu = 0;                 // extents: width, above and below y = 0
};

double Margine(int livelli, double testoOltre)
{
    return livelli > 0 ? DISTANZA + (livelli - 1) * PASSO + std::max(OLTRE, testoOltre) : 2.0;
}

ingombro Ingombro(const vistaBatteria& v, const QRectF& limiti, double scala, const disposizione& d, bool quote)
{
    ingombro i;
    const double altezzaTesto = CFoglioDisegno::MisuraTesto(QStringLiteral("0"), TESTO_QUOTA).height();
    if (quote) {
        i.sotto = Margine(d.livelli[Indice(Lato::SOTTO)], 0.0);
        i.sopra = Margine(d.livelli[Indice(Lato::SOPRA)], altezzaTesto + SPAZIO_TESTO);
        i.sinistra = Margine(d.livelli[Indice(Lato::SINISTRA)], altezzaTesto + SPAZIO_TESTO);
        i.destra = Margine(d.livelli[Indice(Lato::DESTRA)], 0.0);
    } else {
        i.sotto = i.sopra = i.sinistra = i.destra = 2.0;
    }
    for (const vistaBatteria::freccia& f : v.frecce) {
        const double testo = CFoglioDisegno::MisuraTesto(f.testo, TESTO_QUOTA).width();
        i.sinistra = std::max(i.sinistra, std::max(f.lunghezza, testo) + 4.0);
    }
    if (!v.titolo.isEmpty())
        i.sopra += RISERVA_TITOLO;
    i.larghezza = limiti.width() / scala + i.sinistra + i.destra;
    i.su = limiti.bottom() / scala + i.sopra;   // model y upwards: bottom() is the highest y
    i.giu = -limiti.top() / scala + i.sotto;
    return i;
}

// Maps a view's model millimetres onto the sheet.
struct mappa {
    double x0 = 0, y0 = 0, scala = 1;
    QPointF operator()(QPointF p) const { return {x0 + p.x() / scala, y0 - p.y() / scala}; }
};

void DisegnaQuota(CFoglioDisegno& f, const vistaBatteria::quota& q, const QRectF& bordo, const mappa& m, int livello,
                  bool fuori)
{
    const Tratto t = q.mancante ? Tratto::MANCANTE : Tratto::QUOTA;
    const QPointF a = m(q.a), b = m(q.b);
    if (Orizzontale(q.lato)) {
        const bool sotto = q.lato == Lato::SOTTO;
        const double y = sotto ? bordo.bottom() + DISTANZA + livello * PASSO : bordo.top() - DISTANZA - livello * PASSO;
        const double verso = sotto ? 1.0 : -1.0;
        for (const QPointF& p : {a, b}) {
            if ((y - p.y()) * verso > STACCO)
                f.Linea({p.x(), p.y() + verso * STACCO}, {p.x(), y + verso * OLTRE}, t);
        }
        const double x1 = std::min(a.x(), b.x()), x2 = std::max(a.x(), b.x());
        const bool frecceFuori = x2 - x1 < 2.0 * FRECCIA + 1.0;
        f.Linea({x1 - (frecceFuori ? FRECCIA + 2.0 : 0.0), y}, {x2 + (frecceFuori ? FRECCIA + 2.0 : 0.0), y}, t);
        f.Freccia({x1, y}, {frecceFuori ? 1.0 : -1.0, 0.0}, t);
        f.Freccia({x2, y}, {frecceFuori ? -1.0 : 1.0, 0.0}, t);
        if (fuori)
            f.Testo(q.testo, {x2 + (frecceFuori ? FRECCIA + 2.0 : 0.0) + 1.5, y - SPAZIO_TESTO},
                    TESTO_QUOTA, Qt::AlignBottom | Qt::AlignLeft, false, false, q.mancante);
        else
            f.Testo(q.testo, {(x1 + x2) * 0.5, y - SPAZIO_TESTO}, TESTO_QUOTA, Qt::AlignBottom | Qt::AlignHCenter,
                    false, false, q.mancante);
        return;
    }
    const bool sinistra = q.lato == Lato::SINISTRA;
    const double x = sinistra ? bordo.left() - DISTANZA - livello * PASSO : bordo.right() + DISTANZA + livello * PASSO;
    const double verso = sinistra ? -1.0 : 1.0;
    for (const QPointF& p : {a, b}) {
        if ((x - p.x()) * verso > STACCO)
            f.Linea({p.x() + verso * STACCO, p.y()}, {x + verso * OLTRE, p.y()}, t);
    }
    const double y1 = std::min(a.y(), b.y()), y2 = std::max(a.y(), b.y());
    const bool frecceFuori = y2 - y1 < 2.0 * FRECCIA + 1.0;
    f.Linea({x, y1 - (frecceFuori ? FRECCIA + 2.0 : 0.0)}, {x, y2 + (frecceFuori ? FRECCIA + 2.0 : 0.0)}, t);
    f.Freccia({x, y1}, {0.0, frecceFuori ? 1.0 : -1.0}, t);
    f.Freccia({x, y2}, {0.0, frecceFuori ? -1.0 : 1.0}, t);
    // Vertical texts read upwards, on the left of their line; a text longer
    // than its line goes beyond the upper end.
    if (fuori)
        f.Testo(q.testo, {x - SPAZIO_TESTO, y1 - (frecceFuori ? FRECCIA + 2.0 : 0.0) - 1.5}, TESTO_QUOTA,
                Qt::AlignRight | Qt::AlignBottom, true, false, q.mancante);
    else
        f.Testo(q.testo, {x - SPAZIO_TESTO, (y1 + y2) * 0.5}, TESTO_QUOTA, Qt::AlignRight | Qt::AlignVCenter, true,
                false, q.mancante);
}

void DisegnaVista(CFoglioDisegno& f, const vistaBatteria& v, const QRectF& limiti, const mappa& m,
                  const disposizione& d, bool quote)
{
    for (const vistaBatteria::elemento& e : v.elementi) {
        if (const auto* t = std::get_if<vistaBatteria::tratto>(&e)) {
            QPolygonF p;
            for (const QPointF& q : t->punti)
                p << m(q);
            f.Polilinea(p, t->tratto, t->chiusa, t->riempimento);
        } else if (const auto* c = std::get_if<vistaBatteria::tondo>(&e)) {
            f.Cerchio(m(c->centro), c->raggio / m.scala, c->tratto, c->riempimento);
        } else if (const auto* c = std::get_if<vistaBatteria::campitura>(&e)) {
            const QRectF r = QRectF(m(c->zona.topLeft()), m(c->zona.bottomRight())).normalized();
            for (double x = r.left() + c->passo; x < r.right() - c->passo * 0.5; x += c->passo)
                f.Linea({x, r.top()}, {x, r.bottom()}, Tratto::QUOTA);
        }
    }
    for (const vistaBatteria::etichetta& e : v.etichette)
        f.Testo(e.testo, m(e.punto) + e.scarto, TESTO_QUOTA, e.allineamento, false, true, false, true);
    const QRectF bordo = QRectF(m(limiti.topLeft()), m(limiti.bottomRight())).normalized();
    for (const vistaBatteria::freccia& a : v.frecce) {
        const QPointF punta = m(a.punto) - QPointF(3.0, 0.0);
        const QPointF coda = punta - QPointF(a.lunghezza, 0.0);
        f.Linea(coda, punta, Tratto::SOTTILE);
        f.Freccia(punta, {1.0, 0.0}, Tratto::SOTTILE);
        f.Testo(a.testo, {(coda.x() + punta.x()) * 0.5, punta.y() - 1.0}, TESTO_QUOTA,
                Qt::AlignBottom | Qt::AlignHCenter);
    }
    if (!quote)
        return;
    for (std::size_t i = 0; i < v.quote.size(); ++i)
        DisegnaQuota(f, v.quote[i], bordo, m, d.livello[i], d.fuori[i]);
}

// Lines of `testo` no wider than `larghezza` at that text size.
QStringList AVaCapo(const QString& testo, double larghezza, double altezza)
{
    QStringList righe;
    QString riga;
    for (const QString& parola : testo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString prova = riga.isEmpty() ? parola : riga + QLatin1Char(' ') + parola;
        if (!riga.isEmpty() && CFoglioDisegno::MisuraTesto(prova, altezza).width() > larghezza) {
            righe << riga;
            riga = parola;
        } else {
            riga = prova;
        }
    }
    if (!riga.isEmpty())
        righe << riga;
    return righe;
}

// The largest size up to `altezza` at which `t` fits in `larghezza`.
double Adatta(const QString& t, double altezza, double larghezza, bool grassetto = false)
{
    const double w = CFoglioDisegno::MisuraTesto(t, altezza, grassetto).width();
    return w <= larghezza || w <= 0.0 ? altezza : std::max(1.2, altezza * larghezza / w);
}

void Cartiglio(CFoglioDisegno& f, const QRectF& r, const datiDisegno& dati, double scala)
{
    const cartiglioDisegno& c = dati.cartiglio;
    auto testo = [&dati](long id) { return dati.testo ? dati.testo(id) : QString(); };
    f.Rettangolo(r, Tratto::CORNICE, Qt::white);
    const double hTitolo = r.height() * 0.31;
    const double hRiga = (r.height() - hTitolo) / 3.0;
    const double meta = r.left() + r.width() * 0.62;
    f.Linea({r.left(), r.top() + hTitolo}, {r.right(), r.top() + hTitolo}, Tratto::CONTORNO);
    for (int i = 1; i < 3; ++i)
        f.Linea({r.left(), r.top() + hTitolo + i * hRiga}, {r.right(), r.top() + hTitolo + i * hRiga}, Tratto::SOTTILE);
    f.Linea({meta, r.top() + hTitolo}, {meta, r.bottom()}, Tratto::SOTTILE);
    const double largoTitolo = r.width() - 4.0;
    f.Testo(c.titolo, {r.left() + 2.0, r.top() + hTitolo * 0.5}, Adatta(c.titolo, TESTO_TITOLO, largoTitolo, true),
            Qt::AlignLeft | Qt::AlignVCenter, false, true);

    QString peso;
    // Whole kilograms, as the data sheet the drawing goes with gives the weight.
    if (c.peso > 0.0)
        peso = FormatNumero(RoundTo(c.peso, 0), 0) + QStringLiteral(" kg");
    const struct {
        long etichetta;
        QString valore;
    } celle[6] = {
        {171030, c.designazione}, {171090, c.numero}, {171010, c.materiali},
        {testiDisegno::PESO, peso}, {testiDisegno::SCALA, CImpaginazione::TestoScala(scala)}, {171060, c.data},
    };
    constexpr double ETICHETTA = 1.8;
    for (int i = 0; i < 6; ++i) {
        const double x = i % 2 == 0 ? r.left() : meta;
        const double w = (i % 2 == 0 ? meta - r.left() : r.right() - meta) - 3.0;
        const double y = r.top() + hTitolo + (i / 2) * hRiga;
        f.Testo(testo(celle[i].etichetta), {x + 1.0, y + 0.5}, ETICHETTA, Qt::AlignLeft | Qt::AlignTop);
        f.Testo(celle[i].valore, {x + 1.0, y + hRiga - 0.4}, Adatta(celle[i].valore, TESTO_NOTA, w),
                Qt::AlignLeft | Qt::AlignBottom);
    }
}

} // namespace

QString CImpaginazione::TestoScala(double scala)
{
    return scala > 0.0 ? QStringLiteral("1:") + FormatNumero(scala, 1) : QString();
}

CFoglioDisegno CImpaginazione::Componi(const datiDisegno& dati, QSizeF formato, int modo)
{
    CFoglioDisegno f(formato);
    const CVisteBatteria viste(dati);
    const vistaBatteria v[2] = {viste.Frontale(), viste.Laterale()};
    const QRectF limiti[2] = {v[0].Limiti(), v[1].Limiti()};
    const bool quote = modo != SOLO_VISTE;
    const bool completo = modo == COMPLETO;

    // Sheet areas: border, the band of notes and title block, the views' zone.
    const double bordo = formato.width() >= 250.0 ? 10.0 : 5.0;
    const QRectF cornice(bordo, bordo, formato.width() - 2 * bordo, formato.height() - 2 * bordo);
    std::vector<CVisteBatteria::nota> note = quote ? viste.Note() : std::vector<CVisteBatteria::nota>{};
    const double largoCartiglio = completo ? std::min(CARTIGLIO_L, cornice.width() * 0.5) : 0.0;
    const double largoNote = cornice.width() - largoCartiglio - (completo ? 6.0 : 0.0) - 4.0;
    QList<std::pair<QString, bool>> righe;
    for (const CVisteBatteria::nota& n : note)
        for (const QString& r : AVaCapo(n.testo, largoNote, TESTO_NOTA))
            righe.append({r, n.mancante});
    const double altezzaNote = righe.isEmpty() ? 0.0 : righe.size() * INTERLINEA + 2.0;
    const double fascia = std::max(completo ? CARTIGLIO_H : 0.0, altezzaNote) + (completo || altezzaNote > 0 ? 4.0 : 0.0);
    const QRectF zona(cornice.left() + 2.0, cornice.top() + 2.0, cornice.width() - 4.0, cornice.height() - fascia - 4.0);

    // The largest scale (smallest n) at which both views fit.
    double scala = SCALE[std::size(SCALE) - 1];
    disposizione d[2];
    ingombro in[2];
    for (const double s : SCALE) {
        for (int i = 0; i < 2; ++i) {
            d[i] = Disponi(v[i], s);
            in[i] = Ingombro(v[i], limiti[i], s, d[i], quote);
        }
        const double larghezza = in[0].larghezza + TRA_VISTE + in[1].larghezza;
        const double altezza = std::max(in[0].su, in[1].su) + std::max(in[0].giu, in[1].giu);
        if (larghezza <= zona.width() && altezza <= zona.height()) {
            scala = s;
            break;
        }
    }
    for (int i = 0; i < 2; ++i) {
        d[i] = Disponi(v[i], scala);
        in[i] = Ingombro(v[i], limiti[i], scala, d[i], quote);
    }
    f.ImpostaScala(scala);

    // Both views on one base line, the pair centred in the zone.
    const double larghezza = in[0].larghezza + TRA_VISTE + in[1].larghezza;
    const double su = std::max(in[0].su, in[1].su), giu = std::max(in[0].giu, in[1].giu);
    const double base = zona.top() + std::max(0.0, (zona.height() - su - giu) * 0.5) + su;
    double x = zona.left() + std::max(0.0, (zona.width() - larghezza) * 0.5);
    for (int i = 0; i < 2; ++i) {
        mappa m{x + in[i].sinistra - limiti[i].left() / scala, base, scala};
        DisegnaVista(f, v[i], limiti[i], m, d[i], quote);
        if (!v[i].titolo.isEmpty()) {
            const double centro = m(limiti[i].center()).x();
            f.Testo(v[i].titolo, {centro, base - in[i].su}, TESTO_TITOLO, Qt::AlignTop | Qt::AlignHCenter, false, true);
        }
        x += in[i].larghezza + TRA_VISTE;
    }

    // Notes under the views, the title block in the corner.
    const double yNote = cornice.bottom() - fascia + 2.0;
    for (int i = 0; i < righe.size(); ++i)
        f.Testo(righe[i].first, {cornice.left() + 2.0, yNote + i * INTERLINEA}, TESTO_NOTA,
                Qt::AlignLeft | Qt::AlignTop, false, false, righe[i].second);
    if (completo) {
        f.Rettangolo(cornice, Tratto::CORNICE);
        Cartiglio(f, QRectF(cornice.right() - largoCartiglio, cornice.bottom() - CARTIGLIO_H, largoCartiglio, CARTIGLIO_H),
                  dati, scala);
    }
    return f;
}

CFoglioDisegno CImpaginazione::Segnaposto(QSizeF formato, const QString& titolo, const QStringList& motivi)
{
    CFoglioDisegno f(formato);
    const double bordo = formato.width() >= 250.0 ? 10.0 : 5.0;
    const QRectF cornice(bordo, bordo, formato.width() - 2 * bordo, formato.height() - 2 * bordo);
    f.Rettangolo(cornice, Tratto::NASCOSTO);
    const double altezza = Adatta(titolo, std::min(7.0, formato.height() * 0.08), cornice.width() - 8.0, true);
    double y = cornice.center().y() - (motivi.size() * 5.0 + altezza) * 0.5;
    f.Testo(titolo, {cornice.center().x(), y}, altezza, Qt::AlignTop | Qt::AlignHCenter, false, true);
    y += altezza * 1.6;
    for (const QString& m : motivi) {
        for (const QString& r : AVaCapo(m, cornice.width() - 8.0, 3.0)) {
            f.Testo(r, {cornice.center().x(), y}, 3.0, Qt::AlignTop | Qt::AlignHCenter);
            y += 5.0;
        }
    }
    return f;
}
