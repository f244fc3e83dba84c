#include "Immagini.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <functional>
#include <memory>

namespace Immagini {
namespace {

using Disegno = std::function<void(QPainter&)>;

// Paints a square image of `base` units at that size.
QPixmap Dipingi(int base, int lato, const Disegno& disegna)
{
    QPixmap immagine(lato, lato);
    immagine.fill(Qt::transparent);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(lato / double(base), lato / double(base));
    disegna(p);
    return immagine;
}

// An image of `base` units painted only when a size of it is first shown,
// then kept: most images are never shown at all, and those that are at
// one size. As a picture of `base`, twice and four times it: a size is
// painted at the least of them that covers it and scaled down to it, and a
// disabled or selected look comes from the style as for any picture.
class CIconaDipinta : public QIconEngine {
public:
    CIconaDipinta(int base, Disegno disegna)
        : m_base(base), m_disegna(std::make_shared<const Disegno>(std::move(disegna))),
          m_pronte(std::make_shared<QHash<QString, QPixmap>>())
    {
    }

    QSize actualSize(const QSize& dimensione, QIcon::Mode, QIcon::State) override
    {
        const int lato = std::min({dimensione.width(), dimensione.height(), 4 * m_base});
        return {lato, lato};
    }

    QPixmap pixmap(const QSize& dimensione, QIcon::Mode modo, QIcon::State stato) override
    {
        const QSize voluta = actualSize(dimensione, modo, stato);
        if (voluta.isEmpty())
            return {};
        const QString chiave = QStringLiteral("%1-%2").arg(voluta.width()).arg(static_cast<int>(modo));
        if (const auto pronta = m_pronte->constFind(chiave); pronta != m_pronte->constEnd())
            return *pronta;
        int lato = m_base;
        while (lato < voluta.width() && lato < 4 * m_base)
            lato *= 2;
        QPixmap immagine = Dipingi(m_base, lato, *m_disegna);
        if (lato != voluta.width())
            immagine = immagine.scaled(voluta, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (modo != QIcon::Normal && QApplication::style()) {
            QStyleOption opzione(0);
            opzione.palette = QGuiApplication::palette();
            immagine = QApplication::style()->generatedIconPixmap(modo, immagine, &opzione);
        }
        m_pronte->insert(chiave, immagine);
        return immagine;
    }

    void paint(QPainter* pittore, const QRect& rettangolo, QIcon::Mode modo, QIcon::State stato) override
    {
        const qreal scala = pittore->device() ? pittore->device()->devicePixelRatio() : 1.0;
        pittore->drawPixmap(rettangolo, pixmap(rettangolo.size() * scala, modo, stato));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(m_base, m_base), QSize(2 * m_base, 2 * m_base), QSize(4 * m_base, 4 * m_base)};
    }

    QIconEngine* clone() const override { return new CIconaDipinta(*this); }

private:
    int m_base;
    std::shared_ptr<const Disegno> m_disegna;
    std::shared_ptr<QHash<QString, QPixmap>> m_pronte;
};

QIcon Rendi(int base, const Disegno& disegna)
{
    return QIcon(new CIconaDipinta(base, disegna));
}

QPen Tratto(const QColor& colore, double spessore = 1.0)
{
    QPen pen(colore, spessore);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

const QColor CONTORNO(70, 84, 112);
const QColor BLU(47, 110, 196);
const QColor BLU_CHIARO(146, 190, 238);
const QColor ROSSO(208, 58, 48);
const QColor VERDE(52, 150, 72);
const QColor GIALLO(244, 196, 72);
const QColor ARANCIO(232, 128, 40);

// ---- 16-unit pieces -------------------------------------------------------

void Pagina(QPainter& p, const QRectF& r = QRectF(3.5, 1.5, 9, 13))
{
    const double piega = 3.0;
    QPainterPath foglio;
    foglio.moveTo(r.topLeft());
    foglio.lineTo(r.right() - piega, r.top());
    foglio.lineTo(r.right(), r.top() + piega);
    foglio.lineTo(r.bottomRight());
    foglio.lineTo(r.bottomLeft());
    foglio.closeSubpath();
    p.setPen(Tratto(CONTORNO));
    p.setBrush(Qt::white);
    p.drawPath(foglio);
    p.setBrush(QColor(220, 226, 238));
    p.drawPolygon(QPolygonF({QPointF(r.right() - piega, r.top()), QPointF(r.right() - piega, r.top() + piega),
                             QPointF(r.right(), r.top() + piega)}));
}

void Righe(QPainter& p, double x0, double x1, double y0, int quante, double passo, const QColor& colore)
{
    p.setPen(Tratto(colore, 0.9));
    for (int i = 0; i < quante; ++i)
        p.drawLine(QPointF(x0, y0 + i * passo), QPointF(x1, y0 + i * passo));
}

void Cartella(QPainter& p, bool aperta)
{
    p.setPen(Tratto(QColor(150, 110, 30)));
    p.setBrush(QColor(232, 178, 60));
    p.drawPolygon(QPolygonF({QPointF(1.5, 3.5), QPointF(6, 3.5), QPointF(7.5, 5), QPointF(14.5, 5),
                             QPointF(14.5, 13.5), QPointF(1.5, 13.5)}));
    p.setBrush(GIALLO);
    if (aperta)
        p.drawPolygon(QPolygonF({QPointF(3.5, 7.5), QPointF(15.5, 7.5), QPointF(13.5, 13.5), QPointF(1.5, 13.5)}));
    else
        p.drawRect(QRectF(1.5, 6.5, 13, 7));
}

void Segno(QPainter& p, const QPointF& centro, bool piu, const QColor& colore)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colore);
    p.drawEllipse(centro, 3.6, 3.6);
    p.setPen(Tratto(Qt::white, 1.4));
    p.drawLine(centro + QPointF(-1.8, 0), centro + QPointF(1.8, 0));
    if (piu)
        p.drawLine(centro + QPointF(0, -1.8), centro + QPointF(0, 1.8));
}

void Spunta(QPainter& p, const QPointF& a, const QPointF& b, const QPointF& c, double spessore)
{
    p.setPen(Tratto(VERDE, spessore));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({a, b, c}));
}

void Stampante(QPainter& p)
{
    p.setPen(Tratto(CONTORNO));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(QColor(196, 202, 214));
    p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1.2, 1.2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 10.5, 7, 4));
    p.setPen(Qt::NoPen);
    p.setBrush(VERDE);
    p.drawEllipse(QPointF(12.3, 8.4), 0.8, 0.8);
    Righe(p, 5.8, 10.2, 12.2, 2, 1.4, CONTORNO);
}

void Griglia(QPainter& p, const QRectF& r, int colonne, int righe)
{
    p.setPen(Tratto(CONTORNO, 0.9));
    p.setBrush(Qt::white);
    p.drawRect(r);
    for (int c = 1; c < colonne; ++c) {
        const double x = r.left() + r.width() * c / colonne;
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
    for (int i = 1; i < righe; ++i) {
        const double y = r.top() + r.height() * i / righe;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
}

void Lettera(QPainter& p, const QRectF& r, const QString& testo, const QColor& colore, bool grassetto, bool corsivo,
             bool sottolineato = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(static_cast<int>(r.height()));
    f.setBold(grassetto);
    f.setItalic(corsivo);
    f.setUnderline(sottolineato);
    p.setFont(f);
    p.setPen(colore);
    p.drawText(r, Qt::AlignCenter, testo);
}

void Allinea(QPainter& p, Qt::Alignment lato)
{
    const double lunghe[] = {12, 8, 12, 8};
    for (int i = 0; i < 4; ++i) {
        const double w = lunghe[i];
        double x = 2;
        if (lato == Qt::AlignHCenter)
            x = 8 - w / 2;
        else if (lato == Qt::AlignRight)
            x = 14 - w;
        p.setPen(Tratto(CONTORNO, 1.3));
        p.drawLine(QPointF(x, 3.5 + i * 3), QPointF(x + w, 3.5 + i * 3));
    }
}

// A grid with one column (or row) coloured, for the insert and delete commands.
void GrigliaEvidenziata(QPainter& p, bool colonna, const QColor& colore)
{
    const QRectF r(1.5, 1.5, 11, 11);
    Griglia(p, r, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(colore.red(), colore.green(), colore.blue(), 110));
    p.drawRect(colonna ? QRectF(r.left() + r.width() / 3, r.top(), r.width() / 3, r.height())
                       : QRectF(r.left(), r.top() + r.height() / 3, r.width(), r.height() / 3));
}

void Moneta(QPainter& p)
{
    QRadialGradient oro(QPointF(6.5, 6), 8);
    oro.setColorAt(0, QColor(255, 232, 140));
    oro.setColorAt(1, QColor(214, 160, 30));
    p.setPen(Tratto(QColor(150, 105, 10)));
    p.setBrush(oro);
    p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
    Lettera(p, QRectF(2, 2.5, 12, 11), QStringLiteral("€"), QColor(120, 80, 0), true, false);
}

void Manometro(QPainter& p)
{
    p.setPen(Tratto(CONTORNO, 1.1));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
    p.setPen(Tratto(ROSSO, 1.6));
    p.drawArc(QRectF(3, 3, 10, 10), -30 * 16, 70 * 16);
    p.setPen(Tratto(CONTORNO, 0.8));
    for (int a = 0; a <= 240; a += 40) {
        const double r = (210 - a) * M_PI / 180;
        p.drawLine(QPointF(8 + 4.2 * std::cos(r), 8 - 4.2 * std::sin(r)),
                   QPointF(8 + 5.4 * std::cos(r), 8 - 5.4 * std::sin(r)));
    }
    p.setPen(Tratto(QColor(30, 30, 30), 1.2));
    p.drawLine(QPointF(8, 8), QPointF(11.2, 5.2));
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(QPointF(8, 8), 1, 1);
}

void Porta(QPainter& p)
{
    p.setPen(Tratto(QColor(100, 60, 25)));
    p.setBrush(QColor(181, 122, 66));
    p.drawRect(QRectF(2.5, 1.5, 7, 13));
    p.setBrush(QColor(80, 45, 15));
    p.drawEllipse(QPointF(8, 8.5), 0.7, 0.7);
    p.setPen(Tratto(VERDE, 1.8));
    p.drawLine(QPointF(8.5, 8), QPointF(14.5, 8));
    p.drawPolyline(QPolygonF({QPointF(12, 5.5), QPointF(14.5, 8), QPointF(12, 10.5)}));
}

void Domanda(QPainter& p)
{
    QRadialGradient fondo(QPointF(6, 5.5), 9);
    fondo.setColorAt(0, QColor(110, 168, 240));
    fondo.setColorAt(1, QColor(30, 86, 176));
    p.setPen(Tratto(QColor(20, 60, 130)));
    p.setBrush(fondo);
    p.drawEllipse(QPointF(8, 8), 6.8, 6.8);
    Lettera(p, QRectF(2, 2, 12, 12), QStringLiteral("?"), Qt::white, true, false);
}

void Calcolatrice(QPainter& p)
{
    p.setPen(Tratto(CONTORNO));
    p.setBrush(QColor(84, 96, 120));
    p.drawRoundedRect(QRectF(2.5, 1.5, 11, 13), 1.5, 1.5);
    p.setBrush(QColor(176, 226, 160));
    p.drawRect(QRectF(4, 3, 8, 3));
    p.setPen(Qt::NoPen);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            p.setBrush(r == 2 && c == 2 ? ARANCIO : QColor(236, 238, 244));
            p.drawRect(QRectF(4 + c * 2.9, 7.4 + r * 2.3, 2.1, 1.6));
        }
    }
}

void Barre(QPainter& p)
{
    p.setPen(Tratto(CONTORNO));
    p.drawLine(QPointF(1.5, 14.5), QPointF(14.5, 14.5));
    p.drawLine(QPointF(1.5, 1.5), QPointF(1.5, 14.5));
    const QColor colori[] = {BLU, VERDE, ARANCIO};
    const double altezze[] = {6, 11, 8};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(colori[i]);
        p.setPen(Tratto(colori[i].darker(140), 0.8));
        p.drawRect(QRectF(3.5 + i * 3.8, 14.5 - altezze[i], 2.8, altezze[i]));
    }
}

void Cursori(QPainter& p)
{
    const double posizioni[] = {10, 5, 8};
    for (int i = 0; i < 3; ++i) {
        const double y = 3.5 + i * 4.5;
        p.setPen(Tratto(CONTORNO, 1.2));
        p.drawLine(QPointF(2, y), QPointF(14, y));
        p.setBrush(BLU);
        p.setPen(Tratto(QColor(20, 60, 130), 0.8));
        p.drawRect(QRectF(posizioni[i] - 1.3, y - 2, 2.6, 4));
    }
}

void Foglio(QPainter& p, const QColor& colore)
{
    p.setPen(Tratto(colore.darker(150)));
    p.setBrush(colore);
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
    p.setPen(Tratto(Qt::white, 1.8));
    p.drawLine(QPointF(4.8, 4.8), QPointF(11.2, 11.2));
    p.drawLine(QPointF(11.2, 4.8), QPointF(4.8, 11.2));
}

void Imbuto(QPainter& p)
{
    p.setPen(Tratto(CONTORNO));
    p.setBrush(BLU_CHIARO);
    p.drawPolygon(QPolygonF({QPointF(1.5, 2.5), QPointF(14.5, 2.5), QPointF(9.5, 8.5), QPointF(9.5, 13.5),
                             QPointF(6.5, 14.5), QPointF(6.5, 8.5)}));
}

void Matita(QPainter& p)
{
    p.setPen(Tratto(QColor(120, 70, 10)));
    p.setBrush(GIALLO);
    p.drawPolygon(QPolygonF({QPointF(9, 15), QPointF(15, 9), QPointF(12.5, 6.5), QPointF(6.5, 12.5)}));
    p.setBrush(QColor(250, 220, 180));
    p.drawPolygon(QPolygonF({QPointF(6.5, 12.5), QPointF(9, 15), QPointF(5.5, 15.5)}));
}

// ---- the strip ----------------------------------------------------------

void Tabella(QPainter& p, const QColor& linea)
{
    Griglia(p, QRectF(1.5, 2.5, 13, 11), 3, 4);
    p.setPen(Tratto(linea, 1.8));
    p.drawLine(QPointF(2.2, 5.25), QPointF(13.8, 5.25));
}

void Fiocco(QPainter& p)
{
    p.setPen(Tratto(BLU, 1.3));
    for (int i = 0; i < 3; ++i) {
        const double a = i * M_PI / 3;
        const QPointF d(6 * std::cos(a), 6 * std::sin(a));
        p.drawLine(QPointF(8, 8) - d, QPointF(8, 8) + d);
        for (const int s : {-1, 1}) {
            const QPointF punta = QPointF(8, 8) + s * d * 0.7;
            const double b1 = a + (s > 0 ? 0 : M_PI) + 2.5;
            const double b2 = a + (s > 0 ? 0 : M_PI) - 2.5;
            p.drawLine(punta, punta + QPointF(2 * std::cos(b1), 2 * std::sin(b1)));
            p.drawLine(punta, punta + QPointF(2 * std::cos(b2), 2 * std::sin(b2)));
        }
    }
}

void Onde(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        p.setPen(Tratto(i == 1 ? ARANCIO : ROSSO, 1.5));
        QPainterPath onda;
        const double x = 3.5 + i * 4.5;
        onda.moveTo(x, 14.5);
        onda.cubicTo(x - 2.5, 11, x + 2.5, 8, x, 4.5);
        onda.cubicTo(x - 1.5, 3, x + 1, 2, x + 0.5, 1.5);
        p.drawPath(onda);
    }
}

void Goccia(QPainter& p, const QPointF& c, double r, const QColor& colore)
{
    QPainterPath g;
    g.moveTo(c.x(), c.y() - 2.2 * r);
    g.cubicTo(c.x() + 0.4 * r, c.y() - 1.2 * r, c.x() + r, c.y() - 0.6 * r, c.x() + r, c.y());
    g.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, -180);
    g.cubicTo(c.x() - r, c.y() - 0.6 * r, c.x() - 0.4 * r, c.y() - 1.2 * r, c.x(), c.y() - 2.2 * r);
    p.setPen(Tratto(colore.darker(150), 0.8));
    p.setBrush(colore);
    p.drawPath(g);
}

void Fumetti(QPainter& p)
{
    p.setPen(Tratto(CONTORNO));
    p.setBrush(BLU_CHIARO);
    p.drawRoundedRect(QRectF(1.5, 1.5, 9, 7), 2, 2);
    p.setBrush(QColor(255, 226, 140));
    p.drawRoundedRect(QRectF(5.5, 6.5, 9, 7), 2, 2);
    p.drawPolygon(QPolygonF({QPointF(11, 13.5), QPointF(13, 15.5), QPointF(12.5, 13.5)}));
    Righe(p, 7.5, 12.5, 9, 2, 2, CONTORNO);
}

void Logo(QPainter& p, const QColor& colore, const QString& lettera)
{
    QLinearGradient fondo(0, 0, 0, 16);
    fondo.setColorAt(0, colore.lighter(135));
    fondo.setColorAt(1, colore.darker(120));
    p.setPen(Tratto(colore.darker(160)));
    p.setBrush(fondo);
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    // The fins of a coil behind the initial.
    p.setPen(Tratto(QColor(255, 255, 255, 70), 0.8));
    for (double x = 3; x < 15; x += 2.2)
        p.drawLine(QPointF(x, 2), QPointF(x, 14));
    Lettera(p, QRectF(0.5, 1, 15, 13), lettera, Qt::white, true, false);
}

void Ingranaggio(QPainter& p, const QPointF& c, double r, const QColor& colore)
{
    QPainterPath ruota;
    const int denti = 8;
    for (int i = 0; i < denti * 2; ++i) {
        const double a = i * M_PI / denti;
        const double raggio = (i % 2 == 0) ? r : r * 0.78;
        const QPointF q1 = c + QPointF(raggio * std::cos(a - 0.18), raggio * std::sin(a - 0.18));
        const QPointF q2 = c + QPointF(raggio * std::cos(a + 0.18), raggio * std::sin(a + 0.18));
        if (i == 0)
            ruota.moveTo(q1);
        else
            ruota.lineTo(q1);
        ruota.lineTo(q2);
    }
    ruota.closeSubpath();
    ruota.addEllipse(c, r * 0.32, r * 0.32);
    p.setPen(Tratto(colore.darker(160), 0.8));
    p.setBrush(colore);
    p.drawPath(ruota);
}

void Cubo(QPainter& p)
{
    const QColor viola(128, 88, 190);
    p.setPen(Tratto(viola.darker(160), 0.9));
    p.setBrush(viola.lighter(140));
    p.drawPolygon(QPolygonF({QPointF(8, 1.5), QPointF(14.5, 4.5), QPointF(8, 7.5), QPointF(1.5, 4.5)}));
    p.setBrush(viola);
    p.drawPolygon(QPolygonF({QPointF(1.5, 4.5), QPointF(8, 7.5), QPointF(8, 14.5), QPointF(1.5, 11.5)}));
    p.setBrush(viola.darker(125));
    p.drawPolygon(QPolygonF({QPointF(14.5, 4.5), QPointF(8, 7.5), QPointF(8, 14.5), QPointF(14.5, 11.5)}));
}

void Faccina(QPainter& p)
{
    p.setPen(Tratto(QColor(170, 120, 10)));
    p.setBrush(QColor(255, 214, 64));
    p.drawEllipse(QPointF(8, 8), 6.8, 6.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 10));
    p.drawEllipse(QPointF(5.7, 6.3), 0.9, 1.2);
    p.drawEllipse(QPointF(10.3, 6.3), 0.9, 1.2);
    p.setPen(Tratto(QColor(60, 40, 10), 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(4.5, 5, 7, 6.5), -20 * 16, -140 * 16);
}

void Rubinetto(QPainter& p)
{
    p.setPen(Tratto(QColor(90, 96, 110)));
    p.setBrush(QColor(178, 186, 200));
    p.drawRect(QRectF(0.5, 3.5, 8, 3));      // pipe from the wall
    p.drawRect(QRectF(6.5, 3.5, 3, 5));      // spout going down
    p.drawRect(QRectF(4.5, 1, 5, 1.6));      // handle
    p.drawLine(QPointF(7, 2.6), QPointF(7, 3.5));
    const QColor acqua(70, 150, 235);
    p.setPen(Tratto(acqua, 1.6));
    p.drawLine(QPointF(8, 9.2), QPointF(8, 12));
    Goccia(p, QPointF(8, 14.2), 1.3, acqua);
}

void Pentola(QPainter& p)
{
    p.setPen(Tratto(QColor(150, 160, 176), 1.0));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        QPainterPath vapore;
        const double x = 4.5 + i * 3.5;
        vapore.moveTo(x, 7);
        vapore.cubicTo(x - 1.5, 5.5, x + 1.5, 4, x, 1.5);
        p.drawPath(vapore);
    }
    p.setPen(Tratto(QColor(60, 66, 80)));
    p.setBrush(QColor(96, 104, 122));
    p.drawRect(QRectF(2.5, 8.5, 11, 6));
    p.drawLine(QPointF(0.5, 9.5), QPointF(2.5, 9.5));
    p.drawLine(QPointF(13.5, 9.5), QPointF(15.5, 9.5));
    p.setBrush(QColor(130, 138, 156));
    p.drawRect(QRectF(1.5, 7.5, 13, 1.5));
}

void Nuvola(QPainter& p)
{
    QPainterPath nuvola;
    nuvola.addEllipse(QPointF(5, 6.5), 3.4, 3);
    nuvola.addEllipse(QPointF(9, 4.8), 4, 3.6);
    nuvola.addEllipse(QPointF(12, 7), 2.9, 2.5);
    nuvola.addRect(QRectF(4.5, 6.5, 8, 3));
    p.setPen(Tratto(QColor(110, 120, 140), 0.8));
    p.setBrush(QColor(226, 232, 242));
    p.drawPath(nuvola.simplified());
    p.setPen(Tratto(QColor(60, 140, 230), 1.2));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(5 + i * 3, 11.5), QPointF(4.2 + i * 3, 14.5));
}

void FinestraLista(QPainter& p)
{
    p.setPen(Tratto(CONTORNO));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(BLU);
    p.drawRect(QRectF(1.5, 1.5, 13, 3));
    for (int i = 0; i < 3; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(BLU_CHIARO);
        p.drawRect(QRectF(3.5, 6.5 + i * 2.6, 1.5, 1.5));
    }
    Righe(p, 6, 12.5, 7.25, 3, 2.6, CONTORNO);
}

void DisegnaStriscia(QPainter& p, int indice)
{
    switch (indice) {
    case 1: Fiocco(p); break;
    case 2: Onde(p); break;
    case 3: Tabella(p, ROSSO); break;
    case 4: Tabella(p, BLU); break;
    case 5: Tabella(p, VERDE); break;
    case 6: Goccia(p, QPointF(8, 10), 4.6, QColor(70, 150, 235)); break;
    case 8: Fumetti(p); break;
    case 10: Logo(p, QColor(22, 150, 150), QStringLiteral("L")); break;
    case 11: Logo(p, QColor(200, 40, 40), QStringLiteral("J")); break;
    case 12: Ingranaggio(p, QPointF(8, 8), 6.8, QColor(150, 160, 178)); break;
    case 13: Cubo(p); break;
    case 14: Faccina(p); break;
    case 15: Cartella(p, false); break;
    case 16: Logo(p, QColor(28, 58, 130), QStringLiteral("F")); break;
    case 17: Spunta(p, QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5), 2.4); break;
    case 18: Rubinetto(p); break;
    case 19: Pentola(p); break;
    case 20: Nuvola(p); break;
    case 21: FinestraLista(p); break;
    case 22: Griglia(p, QRectF(1.5, 1.5, 13, 13), 4, 4); break;
    default: break;
    }
}

// ---- commands ---------------------------------------------------------------

Disegno DisegnoComando(int id)
{
    switch (id) {
    case 32789: return [](QPainter& p) { Pagina(p); Segno(p, QPointF(11.5, 11.5), true, VERDE); };
    case 57600: return [](QPainter& p) { Pagina(p); Righe(p, 5.5, 10.5, 6, 4, 2, BLU_CHIARO); };
    case 57601: return [](QPainter& p) { Cartella(p, true); };
    case 32882: return [](QPainter& p) {
        Pagina(p, QRectF(5.5, 0.5, 8, 9));
        Cartella(p, true);
    };
    case 57603: return [](QPainter& p) {
        p.setPen(Tratto(QColor(20, 50, 110)));
        p.setBrush(BLU);
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.2, 1.2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 1.5, 8, 5));
        p.setBrush(QColor(190, 198, 214));
        p.drawRect(QRectF(4.5, 9.5, 7, 5));
        p.setBrush(QColor(20, 50, 110));
        p.drawRect(QRectF(9.5, 2.5, 1.5, 3));
    };
    case 1000: return Calcolatrice;
    case 32778: return Barre;
    case 32795: return [](QPainter& p) {
        Pagina(p, QRectF(1.5, 0.5, 8, 9));
        Pagina(p, QRectF(4.5, 2, 8, 9));
        p.save();
        p.translate(3, 4);
        p.scale(0.8, 0.8);
        Stampante(p);
        p.restore();
    };
    case 57607:
    case 32834:
    case 32879:
    case 32883: return Stampante;
    case 32873: return [](QPainter& p) {
        Stampante(p);
        Griglia(p, QRectF(4.5, 10.5, 7, 4), 3, 2);
    };
    case 32838: return [](QPainter& p) {
        Stampante(p);
        Spunta(p, QPointF(8.5, 4), QPointF(11, 6.5), QPointF(15.5, 0.8), 2);
    };
    case 32807: return Moneta;
    case 32885: return Manometro;
    case 57665: return Porta;
    case 57664: return Domanda;
    case 32832:
    case 32884: return [](QPainter& p) { Foglio(p, VERDE); };
    case 32796: return Cursori;
    case 32835: return Imbuto;
    case 32844: return [](QPainter& p) { GrigliaEvidenziata(p, true, VERDE); Segno(p, QPointF(12, 12), true, VERDE); };
    case 32845: return [](QPainter& p) { GrigliaEvidenziata(p, true, ROSSO); Segno(p, QPointF(12, 12), false, ROSSO); };
    case 32846: return [](QPainter& p) { GrigliaEvidenziata(p, false, VERDE); Segno(p, QPointF(12, 12), true, VERDE); };
    case 32847: return [](QPainter& p) { GrigliaEvidenziata(p, false, ROSSO); Segno(p, QPointF(12, 12), false, ROSSO); };
    case 32848: return [](QPainter& p) { Griglia(p, QRectF(1.5, 1.5, 13, 13), 3, 3); };
    case 32849: return [](QPainter& p) {
        Griglia(p, QRectF(1.5, 1.5, 13, 13), 3, 3);
        p.setPen(Tratto(BLU, 1.2));
        p.setBrush(QColor(146, 190, 238, 200));
        p.drawRect(QRectF(1.5, 1.5, 8.67, 8.67));
    };
    case 32850: return [](QPainter& p) {
        Griglia(p, QRectF(1.5, 1.5, 13, 13), 3, 3);
        p.setPen(Tratto(ROSSO, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1.5, 1.5, 8.67, 8.67));
        p.drawLine(QPointF(3, 3), QPointF(8.7, 8.7));
    };
    case 32843: return [](QPainter& p) {
        Griglia(p, QRectF(0.5, 0.5, 11, 11), 2, 3);
        Matita(p);
    };
    case 32851: return [](QPainter& p) { Lettera(p, QRectF(1, 1, 14, 14), QStringLiteral("B"), Qt::black, true, false); };
    case 32852: return [](QPainter& p) { Lettera(p, QRectF(1, 1, 14, 14), QStringLiteral("I"), Qt::black, true, true); };
    case 32853:
        return [](QPainter& p) { Lettera(p, QRectF(1, 0, 14, 14), QStringLiteral("U"), Qt::black, true, false, true); };
    case 32854: return [](QPainter& p) { Allinea(p, Qt::AlignLeft); };
    case 32855: return [](QPainter& p) { Allinea(p, Qt::AlignHCenter); };
    case 32856: return [](QPainter& p) { Allinea(p, Qt::AlignRight); };
    default: return {};
    }
}

// ---- the Shortcuts bar (32 units) ---------------------------------------------

// A finned coil seen from its face: frame, fins and staggered tubes.
void Batteria(QPainter& p, const QRectF& r)
{
    p.setPen(Tratto(QColor(70, 80, 100), 1.2));
    p.setBrush(QColor(214, 222, 236));
    p.drawRect(r);
    p.setPen(Tratto(QColor(150, 160, 180), 0.7));
    for (double x = r.left() + 1.8; x < r.right() - 0.5; x += 1.8)
        p.drawLine(QPointF(x, r.top() + 0.8), QPointF(x, r.bottom() - 0.8));
    p.setPen(Tratto(QColor(160, 90, 40), 0.8));
    p.setBrush(QColor(222, 140, 80));
    const double passo = r.width() / 4;
    for (int fila = 0; fila < 3; ++fila) {
        for (int i = 0; i < 4; ++i) {
            const double x = r.left() + passo * (i + (fila % 2 ? 0.75 : 0.25));
            const double y = r.top() + r.height() * (fila + 0.5) / 3;
            p.drawEllipse(QPointF(x, y), passo * 0.18, passo * 0.18);
        }
    }
}

void DisegnaScorciatoia(QPainter& p, int indice)
{
    switch (indice) {
    case 0:
        Batteria(p, QRectF(2.5, 2.5, 18, 13));
        Batteria(p, QRectF(7.5, 9.5, 18, 13));
        Batteria(p, QRectF(12.5, 16.5, 18, 13));
        break;
    case 1: {
        p.setPen(Tratto(CONTORNO, 1.5));
        p.drawLine(QPointF(4, 28), QPointF(29, 28));
        p.drawLine(QPointF(4, 3), QPointF(4, 28));
        QPainterPath curva;
        curva.moveTo(5, 26);
        curva.cubicTo(12, 24, 16, 10, 28, 6);
        p.setPen(Tratto(BLU, 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curva);
        p.setPen(Tratto(ROSSO.darker(120), 1));
        p.setBrush(ROSSO);
        for (const QPointF& punto : {QPointF(9, 24.3), QPointF(15, 17.5), QPointF(22, 9.4)})
            p.drawEllipse(punto, 1.8, 1.8);
        break;
    }
    case 2: {
        p.setPen(Tratto(QColor(150, 160, 176), 1.6));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 3; ++i) {
            QPainterPath vapore;
            const double x = 9 + i * 7;
            vapore.moveTo(x, 14);
            vapore.cubicTo(x - 3, 11, x + 3, 8, x, 3);
            p.drawPath(vapore);
        }
        p.setPen(Tratto(QColor(60, 70, 90), 1.2));
        p.setBrush(QColor(170, 180, 196));
        p.drawRect(QRectF(1.5, 17.5, 29, 6));
        p.setBrush(ROSSO);
        p.drawEllipse(QPointF(16, 20.5), 5, 5);
        p.drawLine(QPointF(16, 15.5), QPointF(16, 12));
        p.drawLine(QPointF(12.5, 12), QPointF(19.5, 12));
        Goccia(p, QPointF(26, 28.5), 2, QColor(70, 150, 235));
        break;
    }
    case 3:
        Batteria(p, QRectF(2.5, 4.5, 20, 16));
        p.setPen(Tratto(QColor(40, 40, 50), 3));
        p.drawLine(QPointF(23, 23), QPointF(29.5, 29.5));
        p.setPen(Tratto(QColor(40, 40, 50), 1.8));
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawEllipse(QPointF(19, 19), 6.5, 6.5);
        break;
    case 4:
        p.setPen(Tratto(QColor(60, 70, 90), 1.2));
        p.setBrush(QColor(200, 208, 222));
        p.drawRect(QRectF(1.5, 12.5, 29, 15));
        Batteria(p, QRectF(4, 17, 24, 8));
        for (const double x : {9.0, 23.0}) {
            p.setPen(Tratto(QColor(60, 70, 90), 1.2));
            p.setBrush(QColor(90, 100, 120));
            p.drawEllipse(QPointF(x, 8), 6.5, 4);
            p.setBrush(QColor(180, 190, 206));
            p.drawEllipse(QPointF(x, 8), 1.4, 1);
            p.drawLine(QPointF(x - 5, 8), QPointF(x + 5, 8));
        }
        break;
    case 8:
        p.setPen(Tratto(CONTORNO, 1.2));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3.5, 2.5, 19, 26));
        Righe(p, 6.5, 19.5, 8, 6, 3.4, QColor(150, 160, 180));
        p.setPen(Tratto(QColor(150, 105, 10), 1.2));
        p.setBrush(GIALLO);
        p.drawPolygon(QPolygonF({QPointF(15, 16), QPointF(24, 16), QPointF(30, 22), QPointF(24, 28), QPointF(15, 28)}));
        Lettera(p, QRectF(15, 16.5, 10, 11), QStringLiteral("€"), QColor(110, 70, 0), true, false);
        break;
    default: break;
    }
}

// `disegno` paints nothing for a key without an image: its icon is then empty.
QIcon DaCache(QHash<int, QIcon>& cache, int chiave, int base, Disegno disegno)
{
    if (const auto trovata = cache.constFind(chiave); trovata != cache.constEnd())
        return *trovata;
    const QIcon icona = disegno ? Rendi(base, disegno) : QIcon();
    cache.insert(chiave, icona);
    return icona;
}

} // namespace

QIcon Striscia(int indice)
{
    static QHash<int, QIcon> cache;
    return DaCache(cache, indice, 16, [indice](QPainter& p) { DisegnaStriscia(p, indice); });
}

int LogoEdizione(int ditta)
{
    switch (ditta) {
    case 1: return 10;
    case 2: return 11;
    default: return 16;
    }
}

QIcon Comando(int id)
{
    static QHash<int, QIcon> cache;
    return DaCache(cache, id, 16, DisegnoComando(id));
}

QIcon Scorciatoia(int indice)
{
    static QHash<int, QIcon> cache;
    return DaCache(cache, indice, 32, [indice](QPainter& p) { DisegnaScorciatoia(p, indice); });
}

QIcon FrecciaOrdinamento(int indice)
{
    static QHash<int, QIcon> cache;
    return DaCache(cache, indice, 16, [indice](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 118, 134));
        if (indice == 0)
            p.drawPolygon(QPolygonF({QPointF(4, 10.5), QPointF(12, 10.5), QPointF(8, 5)}));
        else
            p.drawPolygon(QPolygonF({QPointF(4, 5.5), QPointF(12, 5.5), QPointF(8, 11)}));
    });
}

} // namespace Immagini
