#pragma once
#include <QColor>
#include <QComboBox>

// Combo box of the program's screens: a drop-down list to choose from, or,
// after DisableUserInput(false), a list whose text can also be typed.
class CFlatComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CFlatComboBox(QWidget* genitore = nullptr);

    void DisableUserInput(bool soloScelta);
    void SetTextColor(const QColor& colore);
};
