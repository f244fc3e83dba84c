#pragma once
#include <QWidget>
#include <memory>

#include "dettaglioCosti.h"

class ADOConn;
class CGenGridWnd;
class CParametriGriglia;
class QPushButton;

// The cost breakdown of the last price of the price page: materials with
// their quantities and costs, workshop operations with their times (minutes),
// machine times and depreciation, overheads and totals, read from the cost
// breakdown record. Shown for internal use only.
//
// In the LUMO edition the page lays the record out by component, lets the
// user change quantities and times and confirm them into the record, and adds
// extra materials and labour through the extra-cost dialogs. Its cells hold
// the record's items one to one, so a confirm reads back what was shown.
class CPrezziJovPage2 : public QWidget {
    Q_OBJECT
public:
    enum : int { RIGHE = 33, COLONNE = 5, COLONNE_LUMO = 8 };

    // The layout follows the edition running at construction.
    explicit CPrezziJovPage2(QWidget* genitore = nullptr);
    ~CPrezziJovPage2() override;

    // Shows `b` and keeps a copy of it.
    void Riempi(const dettaglioCosti& b);
    const dettaglioCosti& Dettaglio() const { return m_dettaglio; }
    const CParametriGriglia& Griglia() const { return *m_parametri; }
    CParametriGriglia& Griglia() { return *m_parametri; }
    bool Lumo() const { return m_bLumo; }

    // The extra-cost lists belong to this calculation (-1: a coil priced by
    // its construction alone) and are kept in this price database.
    void ImpostaCosti(ADOConn* prezzi, int idCalcolo, int tipoCalcolo);

    // The LUMO commands (false when nothing changed): the changed figures
    // into the record after a question; extra labour; extra materials.
    bool ConfermaVariazioni();
    bool AltreLavorazioni();
    bool AltriMateriali();

    QPushButton *m_conferma, *m_lavorazioni, *m_materiali;

private:
    void RiempiJov(const dettaglioCosti& b);
    void RiempiLumo(const dettaglioCosti& b);
    bool CostiAggiuntivi(bool lavorazioni);

    bool m_bLumo;
    dettaglioCosti m_dettaglio;
    std::unique_ptr<CParametriGriglia> m_parametri;
    CGenGridWnd* m_grid;
    ADOConn* m_pPrezzi = nullptr;
    int m_nIdCalcolo = -1;
    int m_nTipoCalcolo = 1;
};
