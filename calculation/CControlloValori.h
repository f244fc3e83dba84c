#pragma once
#include <QString>

// Checks the values a save is about to store, before anything is written:
// the first value out of its range is kept, named as the column it goes to.
class CControlloValori {
public:
    // A number that can be stored at all (not NaN, not infinite).
    CControlloValori& Finito(const char* colonna, double valore);
    CControlloValori& Intervallo(const char* colonna, double valore, double minimo, double massimo);
    // A value of a 16-bit column.
    CControlloValori& Corto(const char* colonna, double valore);

    bool Valido() const { return m_errore.isEmpty(); }
    // "COLUMN = value" of the first value out of range; empty when none.
    const QString& Errore() const { return m_errore; }

private:
    QString m_errore;
};
