#pragma once
#include <QString>
#include <functional>
#include <vector>

class QWidget;

// What the property report prints for a page of the property calculator:
// the page kind, the values (in the report's slot order), the format of each
// value and the text ids of the report's captions.
struct CDatiStampaProprieta {
    enum Tipo { GAS_UMIDI = 1, LIQUIDI = 2, BIFASE = 3 };
    int tipo = 0;
    std::vector<double> valori;
    std::vector<QString> formati;
    std::vector<long> etichette;
    // The liquid's glycol (LIQUIDI): percentage and type as the glycol list orders them.
    double percentualeGlicole = 0.0;
    int tipoGlicole = 0;
};

// Hands the data to the property report. The program installs the printer
// once at start-up; without one the user is told that the report is not
// available.
using StampanteProprieta = std::function<void(const CDatiStampaProprieta& dati, QWidget* genitore)>;
void StampaProprieta(const CDatiStampaProprieta& dati, QWidget* genitore);

// Installs `stampante` for its lifetime; the previous one comes back after.
class CSostituisciStampaProprieta {
public:
    explicit CSostituisciStampaProprieta(StampanteProprieta stampante);
    ~CSostituisciStampaProprieta();
    CSostituisciStampaProprieta(const CSostituisciStampaProprieta&) = delete;
    CSostituisciStampaProprieta& operator=(const CSostituisciStampaProprieta&) = delete;

private:
    StampanteProprieta m_precedente;
};
