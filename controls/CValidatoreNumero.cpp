#include "CValidatoreNumero.h"

#include "NumeriUtente.h"
#include "TestiControlli.h"

#include <QRegularExpression>

void CValidatoreNumero::Imposta(bool intero, double minimo, double massimo)
{
    m_bIntero = intero;
    m_minimo = minimo;
    m_massimo = massimo;
}

QString CValidatoreNumero::Motivo(const QString& testo) const
{
    if (testo.trimmed().startsWith(QLatin1Char('-')) && m_minimo >= 0.0) {
        return TestoControllo(TC_SENZA_SEGNO, "No minus sign here: the value must be at least %1.")
            .arg(TestoNumero(m_minimo));
    }
    QString motivo;
    const std::optional<double> valore = LeggiNumero(testo, m_bIntero, &motivo);
    if (!valore)
        return motivo;
    if (*valore > m_massimo) {
        return TestoControllo(TC_TROPPO_GRANDE, "%1 is too large for this field: at most %2.")
            .arg(TestoNumero(*valore), TestoNumero(m_massimo));
    }
    if (*valore < m_minimo) {
        return TestoControllo(TC_TROPPO_PICCOLO, "%1 is too small for this field: at least %2.")
            .arg(TestoNumero(*valore), TestoNumero(m_minimo));
    }
    return {};
}

QValidator::State CValidatoreNumero::validate(QString& testo, int&) const
{
    const State stato = Stato(testo.trimmed());
    if (stato == Invalid)
        m_rifiutato = testo;
    return stato;
}

QValidator::State CValidatoreNumero::Stato(const QString& t) const
{
    // The beginnings of a number: nothing yet, a sign, a separator.
    static const QRegularExpression inizio(QStringLiteral("^[+-]?[.,]?$"));
    if (inizio.match(t).hasMatch()) {
        if (t.startsWith(QLatin1Char('-')) && m_minimo >= 0.0)
            return Invalid;
        return (m_bIntero && (t.endsWith(QLatin1Char('.')) || t.endsWith(QLatin1Char(',')))) ? Invalid : Intermediate;
    }
    // A power of ten being typed ("1e", "2,5E-").
    static const QRegularExpression esponente(QStringLiteral("^[+-]?(\\d+[.,]?\\d*|[.,]\\d+)[eE][+-]?$"));
    if (esponente.match(t).hasMatch())
        return Intermediate;
    const std::optional<double> valore = LeggiNumero(t, m_bIntero);
    if (!valore)
        return Invalid;
    // More digits only take a value further from zero: past a limit it
    // cannot come back. A number with an exponent stays as typed, so that
    // leaving the field says what it is and the limit it passes instead of
    // keeping another number made of the keys left.
    const bool conEsponente = t.contains(QLatin1Char('e'), Qt::CaseInsensitive);
    if (!conEsponente && ((*valore > m_massimo && *valore > 0.0) || (*valore < m_minimo && *valore < 0.0)))
        return Invalid;
    return *valore < m_minimo || *valore > m_massimo ? Intermediate : Acceptable;
}
