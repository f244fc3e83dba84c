#pragma once
#include <QDialog>

class CVarselJOV;
class QListWidget;

// The drawing library's picker: the drawings of the current category, those
// that do not fit the coil greyed with the reason, and the selected one shown
// for the coil.
class CSceltaDisegno : public QDialog {
    Q_OBJECT
public:
    CSceltaDisegno(CVarselJOV& libreria, QWidget* genitore = nullptr);

    // The drawing chosen, -1 for none.
    int Scelto() const;
    QListWidget* Elenco() const { return m_elenco; }

private:
    class CAnteprima;

    CVarselJOV& m_libreria;
    QListWidget* m_elenco;
    CAnteprima* m_anteprima;
};
