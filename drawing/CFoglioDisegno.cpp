#include "CFoglioDisegno.h"

#include "CaratteriDisegno.h"

#include <QFontMetricsF>
#include <QLineF>
#include <cmath>

void CFoglioDisegno::Linea(QPointF a, QPointF b, Tratto tratto)
{
    m_elementi.emplace_back(polilinea{QPolygonF{a, b}, tratto, false, {}});
}

void CFoglioDisegno::Polilinea(const QPolygonF& punti, Tratto tratto, bool chiusa, QColor riempimento)
{
    m_elementi.emplace_back(polilinea{punti, tratto, chiusa, riempimento});
}

void CFoglioDisegno::Rettangolo(const QRectF& r, Tratto tratto, QColor riempimento)
{
    Polilinea(QPolygonF(r.normalized()), tratto, true, riempimento);
}

void CFoglioDisegno::Cerchio(QPointF centro, double raggio, Tratto tratto, QColor riempimento)
{
    m_elementi.emplace_back(cerchio{centro, raggio, tratto, riempimento});
}

void CFoglioDisegno::Freccia(QPointF punta, QPointF direzione, Tratto tratto)
{
    // Arrow heads of 2.5 mm at 1:3, the usual proportion of dimension arrows.
    constexpr double LUNGHEZZA = 2.5;
    constexpr double MEZZA_LARGHEZZA = 0.45;
    const double n = std::hypot(direzione.x(), direzione.y());
    if (n <= 0.0)
        return;
    const QPointF u(direzione.x() / n, direzione.y() / n);
    const QPointF v(-u.y(), u.x());
    const QPointF base = punta - u * LUNGHEZZA;
    const QColor colore = tratto == Tratto::MANCANTE ? CaratteriDisegno::COLORE_MANCANTE : QColor(Qt::black);
    Polilinea(QPolygonF{punta, base + v * MEZZA_LARGHEZZA, base - v * MEZZA_LARGHEZZA}, tratto, true, colore);
}

QSizeF CFoglioDisegno::MisuraTesto(const QString& t, double altezza, bool grassetto)
{
    const QFontMetricsF m(CaratteriDisegno::Carattere(CaratteriDisegno::ALTEZZA_RIFERIMENTO, grassetto));
    const double k = altezza / CaratteriDisegno::ALTEZZA_RIFERIMENTO;
    return {m.horizontalAdvance(t) * k, m.height() * k};
}

QRectF CFoglioDisegno::Testo(const QString& t, QPointF ancora, double altezza, int allineamento, bool verticale,
                             bool grassetto, bool mancante, bool sfondo)
{
    const QSizeF s = MisuraTesto(t, altezza, grassetto);
    const double w = verticale ? s.height() : s.width();
    const double h = verticale ? s.width() : s.height();
    double x = ancora.x();
    double y = ancora.y();
    if (allineamento & Qt::AlignHCenter)
        x -= w / 2.0;
    else if (allineamento & Qt::AlignRight)
        x -= w;
    if (allineamento & Qt::AlignVCenter)
        y -= h / 2.0;
    else if (allineamento & Qt::AlignBottom)
        y -= h;
    const QRectF riquadro(x, y, w, h);
    m_elementi.emplace_back(testo{t, riquadro, altezza, verticale, grassetto, mancante, sfondo});
    return riquadro;
}

std::vector<CFoglioDisegno::testo> CFoglioDisegno::Testi() const
{
    std::vector<testo> testi;
    for (const elemento& e : m_elementi)
        if (const auto* t = std::get_if<testo>(&e))
            testi.push_back(*t);
    return testi;
}
