#include "CLabel.h"

#include "UnitaPortata.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QTimerEvent>

namespace {

CLabel::Apritore& ApritoreCorrente()
{
    static CLabel::Apritore apritore = [](const QUrl& indirizzo) { return QDesktopServices::openUrl(indirizzo); };
    return apritore;
}

} // namespace

CLabel::CLabel(QWidget* genitore) : QLabel(genitore), m_lf(QApplication::font(this))
{
    const QPalette sistema = QApplication::palette(this);
    m_crTesto = sistema.color(QPalette::Active, QPalette::WindowText);
    m_crSfondo = sistema.color(QPalette::Active, QPalette::Window);
    m_crLampeggio = m_crSfondo;
    setAutoFillBackground(true);
    ApplicaColori();
}

void CLabel::ApplicaColori()
{
    m_bApplicaInCorso = true;
    QPalette p = palette();
    const bool sfondoLampeggio = m_nTipoLampeggio == SFONDO && !m_bStatoLampeggio;
    for (const auto gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(gruppo, QPalette::Window, sfondoLampeggio ? m_crLampeggio : m_crSfondo);
        if (gruppo != QPalette::Disabled)
            p.setColor(gruppo, QPalette::WindowText, m_crTesto);
    }
    setPalette(p);
    m_bApplicaInCorso = false;
}

void CLabel::Ridisegna()
{
    ApplicaColori();
    repaint();
}

CLabel& CLabel::SetText(const QString& testo)
{
    setText(testo);
    m_strTesto = testo;
    // A flow unit with its reference letter says what the letter means; a
    // tooltip of the caller's own stays.
    const QString spiegazione = SpiegazioneUnitaPortata(testo);
    if (toolTip().isEmpty() || toolTip() == m_spiegazione)
        setToolTip(spiegazione);
    m_spiegazione = spiegazione;
    Ridisegna();
    return *this;
}

CLabel& CLabel::SetTextColor(const QColor& colore)
{
    m_crTesto = colore;
    m_bColoriPropri = true;
    Ridisegna();
    return *this;
}

CLabel& CLabel::SetBkColor(const QColor& colore)
{
    m_crSfondo = colore;
    m_bColoriPropri = true;
    Ridisegna();
    return *this;
}

CLabel& CLabel::SetFontName(const QString& nome)
{
    m_lf.setFamily(nome);
    setFont(m_lf);
    Ridisegna();
    return *this;
}

CLabel& CLabel::SetFontSize(int punti)
{
    m_lf.setPointSize(punti);
    setFont(m_lf);
    Ridisegna();
    return *this;
}

CLabel& CLabel::SetFontBold(bool grassetto)
{
    m_lf.setWeight(grassetto ? QFont::Bold : QFont::Normal);
    setFont(m_lf);
    Ridisegna();
    return *this;
}

CLabel& CLabel::SetLampeggio(TipoLampeggio tipo, int intervalloMs)
{
    if (m_nTipoLampeggio == TESTO)
        setText(m_strTesto);
    m_nTipoLampeggio = tipo;
    m_bStatoLampeggio = false;
    if (tipo == NESSUNO) {
        m_timer.stop();
    } else {
        m_strTesto = text();
        m_timer.start(intervalloMs, this);
    }
    Ridisegna();
    return *this;
}

void CLabel::timerEvent(QTimerEvent* evento)
{
    if (evento->timerId() != m_timer.timerId()) {
        QLabel::timerEvent(evento);
        return;
    }
    const bool eraAcceso = m_bStatoLampeggio;
    m_bStatoLampeggio = !m_bStatoLampeggio;
    if (m_nTipoLampeggio == TESTO)
        setText(eraAcceso ? m_strTesto : QString());
    else if (m_nTipoLampeggio == SFONDO)
        ApplicaColori();
    update();
}

QUrl CLabel::IndirizzoDaAprire(const QString& testo)
{
    const QString t = testo.trimmed();
    if (t.isEmpty() || t.contains(QLatin1Char(' ')))
        return {};
    QUrl indirizzo(t, QUrl::StrictMode);
    const QString schema = indirizzo.scheme().toLower();
    if (schema == QLatin1String("http") || schema == QLatin1String("https"))
        return indirizzo.host().isEmpty() ? QUrl() : indirizzo;
    if (schema == QLatin1String("mailto"))
        return indirizzo.path().contains(QLatin1Char('@')) ? indirizzo : QUrl();
    if (schema.isEmpty() && t.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QUrl(QStringLiteral("https://") + t, QUrl::StrictMode);
    return {};
}

void CLabel::mousePressEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton) {
        if (const QUrl indirizzo = IndirizzoDaAprire(text()); indirizzo.isValid())
            ApritoreCorrente()(indirizzo);
    }
    QLabel::mousePressEvent(evento);
}

void CLabel::changeEvent(QEvent* evento)
{
    QLabel::changeEvent(evento);
    const bool cambioSistema = evento->type() == QEvent::ApplicationPaletteChange
                               || (evento->type() == QEvent::PaletteChange && !m_bApplicaInCorso);
    if (cambioSistema && !m_bColoriPropri) {
        const QPalette sistema = QApplication::palette(this);
        m_crTesto = sistema.color(QPalette::Active, QPalette::WindowText);
        m_crSfondo = sistema.color(QPalette::Active, QPalette::Window);
        m_crLampeggio = m_crSfondo;
        ApplicaColori();
    }
}

CLabel::CSostituisciApritore::CSostituisciApritore(Apritore apritore)
    : m_precedente(std::exchange(ApritoreCorrente(), std::move(apritore)))
{
}

CLabel::CSostituisciApritore::~CSostituisciApritore()
{
    ApritoreCorrente() = std::move(m_precedente);
}
