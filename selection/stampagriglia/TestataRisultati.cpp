#include "TestataRisultati.h"

#include "CPluvinaApp.h"
#include "LinguaQt.h"
#include "NumeriLingua.h"
#include "TestiStampaRisultati.h"
#include "geom.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace {

constexpr double LARGHEZZA_FOGLIO = 2900.0;
constexpr double ALTEZZA_FOGLIO = 2100.0;
constexpr int ALTEZZA_CARATTERE = 42; // 12 point in tenths of a millimetre

enum class Allinea { Sinistra, Destra, Centro };

class CScrittoreTestata {
public:
    explicit CScrittoreTestata(QPainter& p) : m_p(p) {}

    // `testo` with its top at y, starting, ending or centred at x.
    void Scrivi(double x, double y, const QString& testo, Allinea allinea, const QFont& font)
    {
        if (testo.isEmpty())
            return;
        m_p.setFont(font);
        const QFontMetricsF m(font, m_p.device());
        const double largo = 2 * LARGHEZZA_FOGLIO;
        const double alto = ALTEZZA_CARATTERE * 2.0;
        QRectF riquadro(x, y, largo, alto);
        Qt::Alignment a = Qt::AlignLeft;
        if (allinea == Allinea::Destra) {
            riquadro.moveRight(x);
            a = Qt::AlignRight;
        } else if (allinea == Allinea::Centro) {
            riquadro.moveLeft(x - largo / 2);
            a = Qt::AlignHCenter;
        }
        m_p.drawText(riquadro, static_cast<int>(a | Qt::AlignTop) | Qt::TextSingleLine, testo);
    }

    // `testo` from x within `larghezza`: its font made smaller where the
    // text is wider, so that it never runs into what stands beside it.
    void ScriviEntro(double x, double y, double larghezza, const QString& testo, QFont font)
    {
        const double serve = QFontMetricsF(font, m_p.device()).horizontalAdvance(testo);
        if (serve > larghezza && serve > 0.0)
            font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * larghezza / serve)));
        Scrivi(x, y, testo, Allinea::Sinistra, font);
    }

private:
    QPainter& m_p;
};

QFont FontTestata(const char* famiglia, bool grassetto)
{
    QFont f(QString::fromLatin1(famiglia));
    f.setPixelSize(ALTEZZA_CARATTERE);
    f.setBold(grassetto);
    f.setStyleHint(grassetto && famiglia[0] == 'A' ? QFont::SansSerif : QFont::TypeWriter);
    return f;
}

QString Millimetri(double valore, int decimali)
{
    return QStringLiteral("%1 mm").arg(NumeroFisso(valore, decimali));
}

} // namespace

void TestataRisultati::Disegna(QPainter& p, const QRectF& foglio) const
{
    const CLanguage& l = lingua ? *lingua : g_language;
    const auto t = [&l](long id) { return TestoInLingua(l, id); };
    const auto materiale = [&t](int codice) { return t(51000 + 10 * codice); };

    p.save();
    const double scala = std::min(foglio.width() / LARGHEZZA_FOGLIO, foglio.height() / ALTEZZA_FOGLIO);
    p.translate(foglio.topLeft());
    p.scale(scala, scala);
    p.setPen(Qt::black);
    const QFont a = FontTestata("Courier New", true);
    const QFont b = FontTestata("Courier New", false);
    const QFont c = FontTestata("Arial", true);
    CScrittoreTestata s(p);
    constexpr auto SX = Allinea::Sinistra;
    constexpr auto DX = Allinea::Destra;

    s.Scrivi(300, 70, t(20010), SX, a);
    s.Scrivi(650, 70, righe[0], SX, a);
    s.Scrivi(300, 120, t(20030), SX, a);
    s.Scrivi(650, 120, righe[1], SX, a);
    s.Scrivi(300, 170, t(20190), SX, a);
    s.Scrivi(650, 170, righe[2], SX, a);
    // The date at the top right, clear of the coil's designation under it.
    const QString data = this->data.isValid() ? DataDocumento(this->data) : QString();
    s.Scrivi(2600, 70, data.isEmpty() ? QStringLiteral("Invalid DateTime") : data, DX, a);
    p.save();
    p.setPen(QPen(Qt::black, 5, Qt::SolidLine));
    p.drawLine(QPointF(300, 270), QPointF(2600, 270));
    p.drawLine(QPointF(300, 580), QPointF(2600, 580));
    p.restore();

    // A grid of several coils names none: each row names its own.
    if (geometria) {
        const geom& g = *geometria;
        s.Scrivi(300, 220, t(20260), SX, a);
        s.ScriviEntro(650, 220, 2600 - 650, QString::fromStdString(g.codiceBatteria).trimmed(), a);
        s.Scrivi(300, 300, t(20680), SX, a);
        s.Scrivi(300, 380, t(20150), SX, a);
        s.Scrivi(1200, 380, materiale(g.tubo.tipoMateriale), DX, a);
        s.Scrivi(1250, 380, t(20160), SX, a);
        s.Scrivi(2150, 380, materiale(g.aletta.tipoMateriale), DX, a);
        s.Scrivi(300, 430, t(20170), SX, b);
        s.Scrivi(1200, 430, Millimetri(g.tubo.diametroEsterno, 2), DX, b);
        s.Scrivi(300, 480, t(20180), SX, b);
        s.Scrivi(1200, 480, Millimetri(g.tubo.spessore, 2), DX, b);
        s.Scrivi(1250, 430, t(20180), SX, b);
        s.Scrivi(2150, 430, Millimetri(g.aletta.spessore, 2), DX, b);
        // The captions name what stands beside them: the exchange surface,
        // the finned length and the height of the tube bank.
        s.Scrivi(1250, 480, t(20720), SX, b);
        const int righeTubi = ranghi >= 0 ? ranghi : g.ranghi;
        s.Scrivi(2150, 480, QStringLiteral("%1 m²").arg(NumeroFisso(std::max(righeTubi, 0) * superficieRango, 2)), DX, b);
        s.Scrivi(300, 530, t(72720), SX, a);
        s.Scrivi(1200, 530, Millimetri(g.lunghezza, 0), DX, a);
        s.Scrivi(1250, 530, t(72730), SX, a);
        s.Scrivi(2150, 530, Millimetri(static_cast<int>(g.tubi * g.passoTubi), 0), DX, a);
    }
    s.Scrivi(1450, 690, idTitolo ? t(idTitolo) : QString(), Allinea::Centro, c);
    if (!logo.isNull() && rettangoloLogo.isValid()) {
        // Its proportions kept, at the top left of its place.
        QSizeF dim = logo.size();
        dim.scale(rettangoloLogo.size(), Qt::KeepAspectRatio);
        p.drawImage(QRectF(rettangoloLogo.topLeft(), dim), logo);
    }
    p.restore();
}
