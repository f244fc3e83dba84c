#pragma once
#include <QFrame>

class CVarselJOV;

// The drawing of the drawing library in a window: the coil screens, the
// results sheet and the drawing register show their drawing through it.
// Without a library object it paints nothing but its white ground.
class CDisegnoCtl : public QFrame {
    Q_OBJECT
public:
    explicit CDisegnoCtl(QWidget* genitore = nullptr);

    CVarselJOV* m_pDisegno = nullptr;
    bool m_bAdatta = true; // the drawing fills the control
    short m_nModo = 1;     // drawing mode handed to the library

protected:
    void paintEvent(QPaintEvent* e) override;
};
