#pragma once
#include <QValidator>

// Keeps a number edit's text a number, or the beginning of one, within the
// edit's limits; what it refuses it explains in Motivo().
class CValidatoreNumero : public QValidator {
public:
    explicit CValidatoreNumero(QObject* genitore) : QValidator(genitore) {}

    void Imposta(bool intero, double minimo, double massimo);
    State validate(QString& testo, int& posizione) const override;

    // Why the last text was refused, or why an acceptable-looking text is not
    // a valid value (a number below the minimum, an incomplete number).
    QString Motivo(const QString& testo) const;
    // The last text validate() refused.
    QString UltimoRifiutato() const { return m_rifiutato; }

private:
    State Stato(const QString& testo) const;

    bool m_bIntero = true;
    double m_minimo = 0.0;
    double m_massimo = 0.0;
    mutable QString m_rifiutato;
};
