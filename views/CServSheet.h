#pragma once
#include <QDialog>

class ADOConn;
class CProfilo;
class CServPage1;
class CServPage2;
class CServPage3;
class QTabWidget;

// The databases and the configuration the property calculator reads.
struct CArchiviStrumenti {
    ADOConn* batterie = nullptr; // coil database: the fluid lists
    ADOConn* calcoli = nullptr;  // calculation database: the user-defined liquids
    CProfilo* profilo = nullptr; // remembers the last page (Settings\Servizi)
};

// The property calculator: humid gases, single-phase liquids and two-phase
// fluids, one page each. It opens on the page it was closed on with OK.
class CServSheet : public QDialog {
    Q_OBJECT
public:
    enum { ID_OK = 1, ID_ANNULLA = 2 };

    // The caption is the sheet's own text; `pagina` is the page before the
    // remembered one is chosen.
    CServSheet(const QString& titolo, QWidget* genitore, int pagina, const CArchiviStrumenti& archivi);

    int DoModal();

    QTabWidget* Schede() const { return m_schede; }
    CServPage1* Pagina1() const { return m_pagina1; }
    CServPage2* Pagina2() const { return m_pagina2; }
    CServPage3* Pagina3() const { return m_pagina3; }

    // The OK button: remembers the page shown and closes.
    void OnChiudi();

private:
    CArchiviStrumenti m_archivi;
    QTabWidget* m_schede;
    CServPage3* m_pagina3;
    CServPage2* m_pagina2;
    CServPage1* m_pagina1;
};
