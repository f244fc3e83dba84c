#pragma once
#include <QWidget>

#include "CContestoRisultati.h"

class QCheckBox;
class QPushButton;

// Drawing page of the results sheet: the coil drawing painted by the drawing
// library, its drawing picker and the "print drawing" choice. The sheet
// shows it where the print window offers no drawing choice (LUMO).
class CRisDrawingPage : public QWidget {
    Q_OBJECT
public:
    enum { ID_DISEGNO = 1251, ID_SELEZIONE = 1484, ID_STAMPA_DISEGNO = 1222 };

    CRisDrawingPage(const CContestoRisultati& contesto, QWidget* genitore = nullptr);

    // Writes the print-drawing choice back.
    void AggiornaDati();
    void OnSelezioneDisegno();

protected:
    // The library prepares the drawing the first time the page is seen.
    void showEvent(QShowEvent* evento) override;

private:
    const CContestoRisultati& m_contesto;
    QWidget* m_disegno;
    QPushButton* m_selezione;
    QCheckBox* m_stampa;
    bool m_bPreparato = false;
};
