#include "CEditHNum.h"

#include "CValidatoreNumero.h"
#include "NumeriLingua.h"
#include "NumeriUtente.h"

#include <QFocusEvent>
#include <QSignalBlocker>
#include <QToolTip>
#include <cmath>

CEditHNum::CEditHNum(QWidget* genitore) : CEditH(genitore), m_validatore(new CValidatoreNumero(this))
{
    m_validatore->Imposta(true, m_minimo, m_massimo);
    setValidator(m_validatore);
    connect(this, &QLineEdit::inputRejected, this,
            [this] { MostraRifiuto(m_validatore->Motivo(m_validatore->UltimoRifiutato())); });
}

CEditHNum::~CEditHNum() = default;

void CEditHNum::SetDouble(bool decimali)
{
    m_bDecimali = decimali;
    if (decimali && m_minimo == std::numeric_limits<int>::min() && m_massimo == std::numeric_limits<int>::max())
        SetLimiti(-std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    m_validatore->Imposta(!m_bDecimali, m_minimo, m_massimo);
}

void CEditHNum::SetLimiti(double minimo, double massimo)
{
    Q_ASSERT(minimo <= massimo);
    m_minimo = minimo;
    m_massimo = massimo;
    m_validatore->Imposta(!m_bDecimali, m_minimo, m_massimo);
}

void CEditHNum::changeEvent(QEvent* evento)
{
    CEditH::changeEvent(evento);
    if (evento->type() != QEvent::LocaleChange || !m_bDecimali)
        return;
    // The same value in the other form: nothing the screen must react to.
    if (const QString testo = NumeroNellaLingua(text()); testo != text()) {
        const QSignalBlocker silenzio(this);
        setText(testo);
    }
}

void CEditHNum::SetValore(double valore)
{
    setText(TestoNumero(m_bDecimali ? valore : std::round(valore)));
}

bool CEditHNum::Leggi(double& valore, QString* motivo) const
{
    const QString perche = m_validatore->Motivo(text());
    if (motivo)
        *motivo = perche;
    if (!perche.isEmpty())
        return false;
    valore = *LeggiNumero(text(), !m_bDecimali);
    return true;
}

bool CEditHNum::Leggi(int& valore, QString* motivo) const
{
    double letto = 0.0;
    if (!Leggi(letto, motivo))
        return false;
    Q_ASSERT(letto >= std::numeric_limits<int>::min() && letto <= std::numeric_limits<int>::max());
    valore = static_cast<int>(std::round(letto));
    return true;
}

void CEditHNum::MostraRifiuto(const QString& motivo)
{
    m_strRifiuto = motivo;
    QToolTip::showText(mapToGlobal(QPoint(0, height())), motivo, this);
    emit Rifiutato(motivo);
}

// Leaving the edit with something that is not yet a value (a lone sign, a
// number below the minimum) says so; the text stays for the user to finish.
void CEditHNum::focusOutEvent(QFocusEvent* evento)
{
    CEditH::focusOutEvent(evento);
    if (evento->reason() == Qt::ActiveWindowFocusReason || evento->reason() == Qt::PopupFocusReason)
        return;
    if (!text().trimmed().isEmpty() && !hasAcceptableInput())
        MostraRifiuto(m_validatore->Motivo(text()));
}
