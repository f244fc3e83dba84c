#include "CPittoreFoglio.h"

#include "CFoglioDisegno.h"
#include "CaratteriDisegno.h"

#include <QPaintDevice>
#include <QPainter>
#include <QLineF>
#include <QPainterPath>
#include <vector>
#include <algorithm>
#include <cmath>

namespace {

using Tratto = CFoglioDisegno::Tratto;

struct stileTratto {
    double spessore; // mm
    Qt::PenStyle stile;
    QList<double> trattini; // mm: dash, gap, ...
};

stileTratto Stile(Tratto t)
{
    switch (t) {
    case Tratto::CONTORNO: return {0.5, Qt::SolidLine, {}};
    case Tratto::SOTTILE: return {0.25, Qt::SolidLine, {}};
    case Tratto::QUOTA: return {0.18, Qt::SolidLine, {}};
    case Tratto::ASSE: return {0.18, Qt::CustomDashLine, {6.0, 1.0, 0.5, 1.0}};
    case Tratto::NASCOSTO: return {0.25, Qt::CustomDashLine, {2.5, 1.2}};
    case Tratto::MANCANTE: return {0.25, Qt::CustomDashLine, {1.5, 0.8}};
    case Tratto::CORNICE: return {0.7, Qt::SolidLine, {}};
    }
    return {0.25, Qt::SolidLine, {}};
}

class CPittore {
public:
    CPittore(QPainter& p, double k, QPointF origine) : m_p(p), m_k(k), m_o(origine)
    {
        // Logical units per device pixel, so that no line is thinner than
        // about a pixel on a small window.
        const double scalaDispositivo = std::hypot(p.deviceTransform().m11(), p.deviceTransform().m12());
        m_minimo = scalaDispositivo > 0.0 ? 0.7 / scalaDispositivo : 0.0;
        m_dpi = p.device() ? p.device()->logicalDpiY() : 96;
    }

    QPointF P(QPointF q) const { return m_o + q * m_k; }
    QRectF R(const QRectF& r) const { return QRectF(P(r.topLeft()), P(r.bottomRight())); }

    QPen Penna(Tratto t) const
    {
        const stileTratto s = Stile(t);
        double w = std::max(s.spessore * m_k, m_minimo);
        // A line about a device pixel wide is drawn as a hairline, which the
        // raster engines draw without stroking its outline.
        const bool capello = w < 1.5 * m_minimo / 0.7;
        if (capello)
            w = m_minimo / 0.7;
        QPen pen(t == Tratto::MANCANTE ? CaratteriDisegno::COLORE_MANCANTE : QColor(Qt::black), capello ? 0.0 : w);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        if (!s.trattini.isEmpty()) {
            QList<qreal> trattini;
            for (const double d : s.trattini)
                trattini << std::max(d * m_k / w, 0.5);
            pen.setDashPattern(trattini);
        }
        return pen;
    }

    // Straight segments of one kind of line, drawn in one call.
    void Segmenti(const std::vector<QLineF>& segmenti, Tratto t)
    {
        if (segmenti.empty())
            return;
        m_p.setPen(Penna(t));
        m_p.setBrush(Qt::NoBrush);
        std::vector<QLineF> mappati;
        mappati.reserve(segmenti.size());
        for (const QLineF& l : segmenti)
            mappati.emplace_back(P(l.p1()), P(l.p2()));
        m_p.drawLines(mappati.data(), static_cast<int>(mappati.size()));
    }

    QFont Carattere(double altezza, bool grassetto) const
    {
        QFont f = CaratteriDisegno::Carattere(10.0, grassetto);
        // Point sizes are fractional; pixels of the device become logical units.
        f.setPointSizeF(std::max(altezza * m_k * 72.0 / m_dpi, 0.1));
        return f;
    }

    void Dipingi(const CFoglioDisegno::polilinea& l)
    {
        m_p.setPen(Penna(l.tratto));
        m_p.setBrush(l.riempimento.isValid() ? QBrush(l.riempimento) : Qt::NoBrush);
        QPolygonF q;
        for (const QPointF& pt : l.punti)
            q << P(pt);
        if (l.chiusa)
            m_p.drawPolygon(q);
        else
            m_p.drawPolyline(q);
    }

    void Dipingi(const CFoglioDisegno::cerchio& c)
    {
        m_p.setPen(Penna(c.tratto));
        m_p.setBrush(c.riempimento.isValid() ? QBrush(c.riempimento) : Qt::NoBrush);
        m_p.drawEllipse(P(c.centro), c.raggio * m_k, c.raggio * m_k);
    }

    void Dipingi(const CFoglioDisegno::testo& t)
    {
        const QRectF r = R(t.riquadro);
        if (t.sfondo)
            m_p.fillRect(r, Qt::white);
        m_p.setPen(t.mancante ? CaratteriDisegno::COLORE_MANCANTE : QColor(Qt::black));
        m_p.setFont(Carattere(t.altezza, t.grassetto));
        if (!t.verticale) {
            m_p.drawText(r, Qt::AlignCenter | Qt::TextDontClip, t.testo);
            return;
        }
        m_p.save();
        m_p.translate(r.center());
        m_p.rotate(-90.0);
        m_p.drawText(QRectF(-r.height() * 0.5, -r.width() * 0.5, r.height(), r.width()),
                     Qt::AlignCenter | Qt::TextDontClip, t.testo);
        m_p.restore();
    }

private:
    QPainter& m_p;
    double m_k;
    QPointF m_o;
    double m_minimo = 0.0;
    int m_dpi = 96;
};

} // namespace

void CPittoreFoglio::Dipingi(QPainter& p, const CFoglioDisegno& foglio, const QRectF& riquadro)
{
    const QSizeF formato = foglio.Formato();
    if (formato.isEmpty() || riquadro.isEmpty())
        return;
    const double k = std::min(riquadro.width() / formato.width(), riquadro.height() / formato.height());
    const QPointF origine(riquadro.left() + (riquadro.width() - formato.width() * k) * 0.5,
                          riquadro.top() + (riquadro.height() - formato.height() * k) * 0.5);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    CPittore pittore(p, k, origine);
    // Runs of plain segments of one kind go out together; everything else in order.
    std::vector<QLineF> segmenti;
    Tratto trattoSegmenti = Tratto::CONTORNO;
    for (const CFoglioDisegno::elemento& e : foglio.Elementi()) {
        const auto* l = std::get_if<CFoglioDisegno::polilinea>(&e);
        const bool segmento = l && l->punti.size() == 2 && !l->chiusa && !l->riempimento.isValid();
        if (segmento && (segmenti.empty() || l->tratto == trattoSegmenti)) {
            trattoSegmenti = l->tratto;
            segmenti.emplace_back(l->punti[0], l->punti[1]);
            continue;
        }
        pittore.Segmenti(segmenti, trattoSegmenti);
        segmenti.clear();
        if (segmento) {
            trattoSegmenti = l->tratto;
            segmenti.emplace_back(l->punti[0], l->punti[1]);
            continue;
        }
        std::visit([&pittore](const auto& x) { pittore.Dipingi(x); }, e);
    }
    pittore.Segmenti(segmenti, trattoSegmenti);
    p.restore();
}
