#pragma once
#include <QWidget>
#include <memory>

#include "dettaglioCosti.h"

class CGenGridWnd;
class CParametriGriglia;

// The cost breakdown of the last price of the price page: materials with
// their quantities and costs, workshop operations with their times (minutes),
// machine times and depreciation, overheads and totals, read from the cost
// breakdown record. Shown for internal use only.
class CPrezziJovPage2 : public QWidget {
    Q_OBJECT
public:
    enum : int { RIGHE = 33, COLONNE = 5 };

    explicit CPrezziJovPage2(QWidget* genitore = nullptr);
    ~CPrezziJovPage2() override;

    // Shows `b` and keeps a copy of it.
    void Riempi(const dettaglioCosti& b);
    const dettaglioCosti& Dettaglio() const { return m_dettaglio; }
    const CParametriGriglia& Griglia() const { return *m_parametri; }

private:
    dettaglioCosti m_dettaglio;
    std::unique_ptr<CParametriGriglia> m_parametri;
    CGenGridWnd* m_grid;
};
