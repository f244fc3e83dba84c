#pragma once
#include "CEditH.h"

#include <limits>

class CValidatoreNumero;

// Number edit: whole numbers, or decimal numbers after SetDouble(). What is
// typed must be a number that fits the edit's limits (those of the record
// field it fills): a key or a paste that would make it anything else is
// refused and the reason shown beside the edit. Numbers are shown with the
// user's decimal separator; '.' and ',' are both read as one.
class CEditHNum : public CEditH {
    Q_OBJECT
public:
    explicit CEditHNum(QWidget* genitore = nullptr);
    ~CEditHNum() override;

    void SetDouble(bool decimali = true);
    bool IsDouble() const { return m_bDecimali; }
    // The values the field holds; by default those of a 32-bit integer, or
    // any finite number with SetDouble().
    void SetLimiti(double minimo, double massimo);
    double Minimo() const { return m_minimo; }
    double Massimo() const { return m_massimo; }

    // Shows the value (rounded to a whole number unless SetDouble()).
    void SetValore(double valore);
    // The value typed; false, with the reason, when the text is not a number
    // or does not fit the limits.
    bool Leggi(double& valore, QString* motivo = nullptr) const;
    // The same for a whole-number field; the limits must lie within an int.
    bool Leggi(int& valore, QString* motivo = nullptr) const;

    // The reason of the last refusal, as it was shown.
    QString UltimoRifiuto() const { return m_strRifiuto; }

signals:
    void Rifiutato(const QString& motivo);

protected:
    void focusOutEvent(QFocusEvent* evento) override;
    // The language numbers are written in changed: the value shows in its form.
    void changeEvent(QEvent* evento) override;

private:
    void MostraRifiuto(const QString& motivo);

    bool m_bDecimali = false;
    double m_minimo = std::numeric_limits<int>::min();
    double m_massimo = std::numeric_limits<int>::max();
    CValidatoreNumero* m_validatore;
    QString m_strRifiuto;
};
