#include "CPittoreCella.h"

#include <QCache>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <memory>
#include <optional>

namespace {

constexpr double MARGINE_X = 2.0; // grid pixels between a cell's edge and its text
constexpr double MARGINE_Y = 1.0;
constexpr double LATO_CASELLA = 11.0;
const QColor CHIARO(255, 255, 255);
const QColor SCURO(128, 128, 128);

// Pictures by file name; a file that cannot be read is kept as a null image
// so that a page does not try it again for every cell.
const QImage& Immagine(const QString& file)
{
    static QCache<QString, QImage> cache(64);
    if (QImage* i = cache.object(file))
        return *i;
    auto* nuova = new QImage(file);
    cache.insert(file, nuova);
    return *nuova;
}

// Vector pictures by file name, kept like the images: a logo stays sharp
// on paper and in a PDF at any size.
QSvgRenderer& Vettoriale(const QString& file)
{
    static QCache<QString, QSvgRenderer> cache(16);
    if (QSvgRenderer* v = cache.object(file))
        return *v;
    auto* nuovo = new QSvgRenderer(file);
    cache.insert(file, nuovo);
    return *nuovo;
}

Qt::Alignment Allineamento(const CStileCella& s)
{
    Qt::Alignment a;
    switch (s.m_allineamento.value_or(AllineamentoOrizzontale::Sinistra)) {
    case AllineamentoOrizzontale::Sinistra: a = Qt::AlignLeft; break;
    case AllineamentoOrizzontale::Centro: a = Qt::AlignHCenter; break;
    case AllineamentoOrizzontale::Destra: a = Qt::AlignRight; break;
    }
    switch (s.m_allineamentoVerticale.value_or(AllineamentoVerticale::Centro)) {
    case AllineamentoVerticale::Alto: a |= Qt::AlignTop; break;
    case AllineamentoVerticale::Centro: a |= Qt::AlignVCenter; break;
    case AllineamentoVerticale::Basso: a |= Qt::AlignBottom; break;
    }
    return a;
}

QColor Colore(const std::optional<QColor>& c, const QColor& predefinito, bool biancoNero)
{
    return biancoNero ? predefinito : c.value_or(predefinito);
}

// A raised (or, pressed, sunken) edge as header cells and buttons show it.
void Rilievo(QPainter& p, const QRectF& r, bool premuto)
{
    const double s = 1.0;
    p.setPen(QPen(premuto ? SCURO : CHIARO, s));
    p.drawLine(QPointF(r.left() + s / 2, r.bottom() - s), QPointF(r.left() + s / 2, r.top() + s / 2));
    p.drawLine(QPointF(r.left() + s / 2, r.top() + s / 2), QPointF(r.right() - s, r.top() + s / 2));
    p.setPen(QPen(premuto ? CHIARO : SCURO, s));
    p.drawLine(QPointF(r.right() - s / 2, r.top() + s / 2), QPointF(r.right() - s / 2, r.bottom() - s / 2));
    p.drawLine(QPointF(r.left() + s / 2, r.bottom() - s / 2), QPointF(r.right() - s / 2, r.bottom() - s / 2));
}

void DisegnaBordi(QPainter& p, const QRectF& r, const CStileCella& s, bool biancoNero)
{
    for (int lato = 0; lato < 4; ++lato) {
        const auto& b = s.m_bordi[lato];
        if (!b || b->tratto == TrattoBordo::Nessuno || b->spessore <= 0)
            continue;
        QPen penna(biancoNero ? QColor(0, 0, 0) : b->colore, b->spessore);
        penna.setCapStyle(Qt::SquareCap);
        switch (b->tratto) {
        case TrattoBordo::Tratteggiato: penna.setStyle(Qt::DashLine); break;
        case TrattoBordo::Punteggiato: penna.setStyle(Qt::DotLine); break;
        default: break;
        }
        const double m = b->spessore / 2.0;
        QLineF linea;
        QPointF scarto; // the second line of a double border, inwards
        switch (lato) {
        case BORDO_SOPRA:
            linea = QLineF(r.left(), r.top() + m, r.right(), r.top() + m);
            scarto = QPointF(0, 2.0 * b->spessore + 1);
            break;
        case BORDO_SOTTO:
            linea = QLineF(r.left(), r.bottom() - m, r.right(), r.bottom() - m);
            scarto = QPointF(0, -2.0 * b->spessore - 1);
            break;
        case BORDO_SINISTRA:
            linea = QLineF(r.left() + m, r.top(), r.left() + m, r.bottom());
            scarto = QPointF(2.0 * b->spessore + 1, 0);
            break;
        default:
            linea = QLineF(r.right() - m, r.top(), r.right() - m, r.bottom());
            scarto = QPointF(-2.0 * b->spessore - 1, 0);
            break;
        }
        p.setPen(penna);
        p.drawLine(linea);
        if (b->tratto == TrattoBordo::Doppio)
            p.drawLine(linea.translated(scarto));
    }
}

void DisegnaImmagine(QPainter& p, const QRectF& r, const QString& valore, Qt::Alignment allineamento)
{
    QString file = valore;
    const bool naturale = file.endsWith(QLatin1String("#N"));
    if (naturale)
        file.chop(2);
    if (file.isEmpty() || r.width() <= 1 || r.height() <= 1)
        return;
    if (file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        // A vector picture keeps its proportions, placed as the cell aligns its text.
        QSvgRenderer& svg = Vettoriale(file);
        if (!svg.isValid())
            return;
        QSizeF dim = svg.defaultSize();
        if (!naturale || dim.width() > r.width() || dim.height() > r.height())
            dim.scale(r.size(), Qt::KeepAspectRatio);
        const double x = allineamento.testFlag(Qt::AlignRight)     ? r.right() - dim.width()
                         : allineamento.testFlag(Qt::AlignHCenter) ? r.center().x() - dim.width() / 2.0
                                                           : r.left();
        const double y = allineamento.testFlag(Qt::AlignBottom)    ? r.bottom() - dim.height()
                         : allineamento.testFlag(Qt::AlignVCenter) ? r.center().y() - dim.height() / 2.0
                                                           : r.top();
        svg.render(&p, QRectF(QPointF(x, y), dim));
        return;
    }
    const QImage& immagine = Immagine(file);
    if (immagine.isNull())
        return;
    if (naturale)
        p.drawImage(QRectF(r.topLeft(), QSizeF(immagine.width(), immagine.height())), immagine);
    else
        p.drawImage(r, immagine);
}

// The font and metrics of the last style painted or measured: most cells of
// a grid share one font, and making a font and its metrics for each cell
// would cost more than drawing it. One a thread: a batch's threads measure
// texts too.
struct FontInUso {
    QString famiglia;
    double punti = -1;
    int peso = 0;
    bool corsivo = false;
    bool sottolineato = false;
    double dpi = 0;
    QFont font;
    std::optional<QFontMetricsF> metriche;
};

const FontInUso& FontPer(const CStileCella& s, const QPaintDevice* dispositivo)
{
    static thread_local FontInUso ultimo;
    const double dpi = dispositivo ? dispositivo->logicalDpiY() : 96.0;
    const QString& famiglia = s.m_font ? *s.m_font : QStringLiteral("Arial");
    const double punti = s.m_dimensione.value_or(8.0);
    const int peso = s.m_peso.value_or(400);
    const bool corsivo = s.m_corsivo.value_or(false);
    const bool sottolineato = s.m_sottolineato.value_or(false);
    if (ultimo.famiglia != famiglia || ultimo.punti != punti || ultimo.peso != peso || ultimo.corsivo != corsivo
        || ultimo.sottolineato != sottolineato || ultimo.dpi != dpi) {
        ultimo.famiglia = famiglia;
        ultimo.punti = punti;
        ultimo.peso = peso;
        ultimo.corsivo = corsivo;
        ultimo.sottolineato = sottolineato;
        ultimo.dpi = dpi;
        ultimo.font = CPittoreCella::Font(s, dispositivo);
        ultimo.metriche.emplace(ultimo.font, const_cast<QPaintDevice*>(dispositivo));
    }
    return ultimo;
}

} // namespace

QFont CPittoreCella::Font(const CStileCella& s, const QPaintDevice* dispositivo)
{
    QFont f(s.m_font.value_or(QStringLiteral("Arial")));
    // Grid pixels are 1/96 inch; the device turns points into its own pixels,
    // which the painter's transform has already scaled from grid pixels.
    const double dpi = dispositivo ? dispositivo->logicalDpiY() : 96.0;
    f.setPointSizeF(std::max(1.0, s.m_dimensione.value_or(8.0)) * 96.0 / (dpi > 0 ? dpi : 96.0));
    f.setWeight(static_cast<QFont::Weight>(std::clamp(s.m_peso.value_or(400), 1, 1000)));
    f.setItalic(s.m_corsivo.value_or(false));
    f.setUnderline(s.m_sottolineato.value_or(false));
    return f;
}

double CPittoreCella::LarghezzaTesto(const CStileCella& s, const QString& testo)
{
    // Measured on a 96 dpi image, where a grid pixel is a device pixel.
    static const QImage pagina(1, 1, QImage::Format_RGB32);
    return FontPer(s, &pagina).metriche->horizontalAdvance(testo) + 2 * MARGINE_X;
}

QSizeF CPittoreCella::SpazioTesto(const CStileCella& s, const QString& testo, double larghezza)
{
    static const QImage pagina(1, 1, QImage::Format_RGB32);
    const QFontMetricsF& metriche = *FontPer(s, &pagina).metriche;
    const QSizeF margini(2 * MARGINE_X, 2 * MARGINE_Y);
    if (!s.m_aCapo.value_or(false))
        return QSizeF(metriche.horizontalAdvance(testo), metriche.height()) + margini;
    // As the painter lays it out: a word longer than the cell overflows it.
    const QRectF interno(0, 0, std::max(0.0, larghezza - margini.width()), 1e6);
    return metriche.boundingRect(interno, static_cast<int>(Allineamento(s)) | Qt::TextWordWrap, testo).size() + margini;
}

QRectF CPittoreCella::RettangoloCasella(const QRectF& rett, const CStileCella& stile)
{
    // Check boxes sit in the middle of their cell, whatever the text
    // alignment.
    Q_UNUSED(stile);
    const double lato = std::min({LATO_CASELLA, rett.width() - 2, rett.height() - 2});
    return {rett.center().x() - lato / 2, rett.center().y() - lato / 2, lato, lato};
}

void CPittoreCella::DisegnaSfondo(QPainter& p, const QRectF& r, const CStileCella& s, const Opzioni& o)
{
    const TipoControllo controllo = s.m_controllo.value_or(TipoControllo::Modifica);
    QColor sfondo = Colore(s.m_sfondo, QColor(255, 255, 255), o.biancoNero);
    if (o.biancoNero && controllo == TipoControllo::Intestazione)
        sfondo = QColor(255, 255, 255);
    p.fillRect(r, sfondo);
}

void CPittoreCella::DisegnaContenuto(QPainter& p, const QRectF& r, const CStileCella& s, const CValoreCella& valore,
                                     const QString& testo, const Opzioni& o)
{
    const TipoControllo controllo = s.m_controllo.value_or(TipoControllo::Modifica);
    const QColor inchiostro = Colore(s.m_colore, QColor(0, 0, 0), o.biancoNero);
    const QRectF interno = r.adjusted(MARGINE_X, MARGINE_Y, -MARGINE_X, -MARGINE_Y);
    switch (controllo) {
    case TipoControllo::Intestazione:
        if (!o.biancoNero)
            Rilievo(p, r, false);
        break;
    case TipoControllo::Pulsante: {
        const QRectF faccia = r.adjusted(1, 1, -1, -1);
        if (!o.biancoNero)
            p.fillRect(faccia, QColor(225, 225, 225));
        Rilievo(p, faccia, o.premuto);
        break;
    }
    default:
        break;
    }

    switch (controllo) {
    case TipoControllo::Casella: {
        const QRectF casella = RettangoloCasella(r, s);
        p.fillRect(casella, QColor(255, 255, 255));
        p.setPen(QPen(inchiostro, 1.0));
        p.drawRect(casella.adjusted(0.5, 0.5, -0.5, -0.5));
        if (valore.Numero() != 0.0) {
            QPainterPath spunta;
            spunta.moveTo(casella.left() + casella.width() * 0.2, casella.top() + casella.height() * 0.5);
            spunta.lineTo(casella.left() + casella.width() * 0.42, casella.top() + casella.height() * 0.75);
            spunta.lineTo(casella.left() + casella.width() * 0.8, casella.top() + casella.height() * 0.25);
            p.save();
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(QPen(inchiostro, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(spunta);
            p.restore();
        }
        break;
    }
    case TipoControllo::Immagine:
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
        DisegnaImmagine(p, interno, valore.Testo(), Allineamento(s));
        p.restore();
        break;
    case TipoControllo::Pulsante:
        if (const QString icona = s.m_icona.value_or(QString()); !icona.isEmpty()) {
            const QImage& immagine = Immagine(icona);
            if (!immagine.isNull()) {
                QSizeF dim(immagine.size());
                dim.scale(r.size() - QSizeF(4, 4), Qt::KeepAspectRatio);
                if (dim.width() > immagine.width())
                    dim = immagine.size();
                QRectF dove(QPointF(0, 0), dim);
                dove.moveCenter(r.center() + (o.premuto ? QPointF(1, 1) : QPointF()));
                p.drawImage(dove, immagine);
                break;
            }
        }
        [[fallthrough]];
    default:
        if (!testo.isEmpty()) {
            const FontInUso& f = FontPer(s, p.device());
            if (p.font() != f.font)
                p.setFont(f.font);
            p.setPen(inchiostro);
            const Qt::Alignment a = controllo == TipoControllo::Pulsante ? Qt::AlignCenter : Allineamento(s);
            int flag = static_cast<int>(a);
            const bool aCapo = s.m_aCapo.value_or(false);
            if (aCapo)
                flag |= Qt::TextWordWrap;
            // Only a text that overflows its cell needs the (costly) clip.
            const bool esce = aCapo || f.metriche->horizontalAdvance(testo) > interno.width()
                || f.metriche->height() > interno.height() + 2 * MARGINE_Y;
            if (esce) {
                p.save();
                p.setClipRect(r, Qt::IntersectClip);
                p.drawText(interno, flag, testo);
                p.restore();
            } else {
                p.drawText(interno, flag, testo);
            }
        }
        break;
    }
    DisegnaBordi(p, r, s, o.biancoNero);
}
