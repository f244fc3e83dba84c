#include "CSplashWnd.h"

#include "CPluvinaApp.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMainWindow>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

CSplashWnd* CSplashWnd::s_pSplash = nullptr;
bool CSplashWnd::s_bAbilitato = false;

namespace {

constexpr int LARGHEZZA = 480;
constexpr int ALTEZZA = 300;

struct Edizione {
    const char* nome;
    QColor chiaro, scuro;
};

// A finned coil seen at an angle: the frame, the fin pack and the copper
// return bends of the tubes.
void DisegnaBatteria(QPainter& p, const QRectF& r, const QColor& colore)
{
    const double prof = r.width() * 0.22; // depth of the pack drawn in perspective
    QPolygonF fronte({r.topLeft() + QPointF(0, prof * 0.5), r.topLeft() + QPointF(r.width() - prof, prof * 0.5),
                      r.bottomRight() - QPointF(prof, 0), r.bottomLeft()});
    QPolygonF fianco({r.topLeft() + QPointF(r.width() - prof, prof * 0.5), r.topRight(),
                      r.bottomRight() - QPointF(0, prof * 0.5), r.bottomRight() - QPointF(prof, 0)});
    QPolygonF cima({r.topLeft() + QPointF(0, prof * 0.5), r.topLeft() + QPointF(prof, 0), r.topRight(),
                    r.topLeft() + QPointF(r.width() - prof, prof * 0.5)});
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
    p.setBrush(QColor(235, 240, 248, 60));
    p.drawPolygon(fianco);
    p.drawPolygon(cima);
    p.setBrush(QColor(225, 232, 244, 90));
    p.drawPolygon(fronte);
    // Fins across the front.
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    const QRectF faccia(r.left(), r.top() + prof * 0.5, r.width() - prof, r.height() - prof * 0.5);
    for (double x = faccia.left() + 5; x < faccia.right() - 2; x += 5)
        p.drawLine(QPointF(x, faccia.top() + 2), QPointF(x, faccia.bottom() - 2));
    // Return bends on the side plate, staggered rows.
    p.setPen(QPen(colore.lighter(170), 2.2));
    p.setBrush(Qt::NoBrush);
    const int tubi = 7;
    for (int i = 0; i < tubi; ++i) {
        const double t = (i + 0.5) / tubi;
        const QPointF a = fianco[0] + (fianco[3] - fianco[0]) * t + QPointF(prof * 0.25, -prof * 0.12);
        const QPointF b = a + QPointF(prof * 0.5, -prof * 0.25);
        QPainterPath curva;
        curva.moveTo(a);
        curva.cubicTo(a + QPointF(prof * 0.1, 9), b + QPointF(prof * 0.1, 9), b);
        p.drawPath(curva);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(218, 140, 80));
    for (int i = 0; i < tubi; ++i) {
        const double t = (i + 0.5) / tubi;
        const QPointF a = fianco[0] + (fianco[3] - fianco[0]) * t + QPointF(prof * 0.25, -prof * 0.12);
        p.drawEllipse(a, 2.6, 2.6);
        p.drawEllipse(a + QPointF(prof * 0.5, -prof * 0.25), 2.6, 2.6);
    }
}

void Scrivi(QPainter& p, const QString& testo, const QPointF& dove, int pixel, bool grassetto, const QColor& colore,
            double spaziatura = 0)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixel);
    f.setBold(grassetto);
    f.setLetterSpacing(QFont::AbsoluteSpacing, spaziatura);
    p.setFont(f);
    p.setPen(colore);
    p.drawText(dove, testo);
}

} // namespace

QPixmap CSplashWnd::Immagine(int edizione)
{
    static const Edizione EDIZIONI[] = {
        {"LUMO", QColor(38, 170, 168), QColor(10, 62, 74)},
        {"JOV", QColor(214, 60, 52), QColor(70, 14, 20)},
        {"FEN.DRIX", QColor(60, 100, 190), QColor(12, 24, 66)},
    };
    if (edizione < 1 || edizione > 3)
        return {};
    const Edizione& e = EDIZIONI[edizione - 1];
    QPixmap immagine(LARGHEZZA, ALTEZZA);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fondo(0, 0, LARGHEZZA, ALTEZZA);
    fondo.setColorAt(0, e.chiaro);
    fondo.setColorAt(1, e.scuro);
    p.fillRect(immagine.rect(), fondo);
    // Air streams crossing the coil.
    p.setPen(QPen(QColor(255, 255, 255, 28), 10, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 6; ++i) {
        QPainterPath flusso;
        const double y = 70 + i * 38;
        flusso.moveTo(-20, y);
        flusso.cubicTo(120, y - 30, 260, y + 30, LARGHEZZA + 20, y - 10);
        p.drawPath(flusso);
    }
    DisegnaBatteria(p, QRectF(24, 96, 190, 170), e.chiaro);

    // The version is written at x 250: y 58 in every edition but LUMO, whose
    // titles stand above its version at y 130.
    const bool lumo = edizione == 1;
    const QColor bianco(255, 255, 255);
    const QColor tenue(255, 255, 255, 200);
    if (lumo) {
        Scrivi(p, QStringLiteral("ZEDUZ6"), QPointF(248, 72), 38, true, bianco, 2);
        Scrivi(p, QStringLiteral("Heat Exchangers Design"), QPointF(250, 100), 15, false, tenue);
    } else {
        Scrivi(p, QStringLiteral("ZEDUZ6"), QPointF(248, 122), 38, true, bianco, 2);
        Scrivi(p, QStringLiteral("Heat Exchangers Design"), QPointF(250, 150), 15, false, tenue);
    }
    Scrivi(p, QString::fromLatin1(e.nome), QPointF(250, 262), 44, true, QColor(255, 255, 255, 235), 3);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.drawLine(QPointF(250, 214), QPointF(LARGHEZZA - 24, 214));
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, LARGHEZZA - 1, ALTEZZA - 1));
    return immagine;
}

void CSplashWnd::AbilitaSplash(bool abilita)
{
    s_bAbilitato = abilita;
}

void CSplashWnd::MostraSplash(int edizione, QWidget* genitore)
{
    if (!s_bAbilitato || s_pSplash)
        return;
    const QPixmap immagine = Immagine(edizione);
    if (immagine.isNull())
        return;
    s_pSplash = new CSplashWnd(edizione, immagine, genitore);
    s_pSplash->show();
    s_pSplash->repaint();
}

CSplashWnd::CSplashWnd(int edizione, const QPixmap& immagine, QWidget* genitore)
    : QWidget(genitore, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_nEdizione(edizione),
      m_immagine(immagine),
      m_strVersione(theApp().GetProfileString(QStringLiteral("Settings"), QStringLiteral("version")))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
    setFixedSize(m_immagine.size());
    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        move(schermo->geometry().center() - rect().center());
    qApp->installEventFilter(this);
    QTimer::singleShot(DURATA_MS, this, &CSplashWnd::Chiudi);
}

CSplashWnd::~CSplashWnd()
{
    if (s_pSplash == this)
        s_pSplash = nullptr;
}

void CSplashWnd::Chiudi()
{
    qApp->removeEventFilter(this);
    if (s_pSplash == this)
        s_pSplash = nullptr;
    close();
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(finestra) && finestra->isVisible())
            finestra->repaint();
    }
}

bool CSplashWnd::FiltraMessaggio(const QEvent* evento)
{
    if (!s_pSplash)
        return false;
    switch (evento->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        s_pSplash->Chiudi();
        return true;
    default:
        return false;
    }
}

bool CSplashWnd::eventFilter(QObject* oggetto, QEvent* evento)
{
    // A box that asks the user something while the program starts (a server
    // password, a database out of reach) comes first: left on top, the
    // splash would cover it and take the first click meant for it.
    if (evento->type() == QEvent::Show) {
        if (const auto* finestra = qobject_cast<QWidget*>(oggetto);
            finestra && finestra != this && finestra->isWindow() && finestra->isModal())
            Chiudi();
        return false;
    }
    return FiltraMessaggio(evento);
}

void CSplashWnd::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, m_immagine);
    const bool lumo = m_nEdizione == DITTA_LUMO;
    QFont carattere(QStringLiteral("Verdana"), 8);
    carattere.setBold(lumo);
    p.setFont(carattere);
    p.setPen(Qt::white);
    p.drawText(QPointF(250, lumo ? 130 : 58), m_strVersione);
}
