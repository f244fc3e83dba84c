#pragma once
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <optional>

// Combo box of the program's screens: a drop-down list to choose from, or,
// after DisableUserInput(false), a list whose text can also be typed.
//
// Qt makes a combo's whole drop-down list (a list view in a frame) the
// moment a size policy is set. A screen has dozens of combos whose list
// may never open: the policies the screens use (room for the least number
// of characters and an icon, or for the items) are kept here and the combo
// sized by them, as Qt sizes it, until its list is first shown.
class CFlatComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CFlatComboBox(QWidget* genitore = nullptr);

    void DisableUserInput(bool soloScelta);
    void SetTextColor(const QColor& colore);

    // Hides QComboBox's own: the policy in force, given to Qt when the list is first needed.
    void setSizeAdjustPolicy(SizeAdjustPolicy politica);
    SizeAdjustPolicy sizeAdjustPolicy() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

private:
    bool PoliticaRinviata() const;
    QSize DimensioneRinviata(bool minima) const;
    void ApplicaPolitica();
    void ContenutoCambiato();

    QAbstractItemModel* m_modello; // the combo's own items, watched while the policy waits
    std::optional<SizeAdjustPolicy> m_politicaRinviata;
    // The least size as Qt keeps it, with what it was found for.
    struct Minima {
        QSize dimensione;
        QFont font;
        const QStyle* stile = nullptr;
        int lunghezza = 0;
        QSize icona;
        bool modificabile = false;
    };
    mutable std::optional<Minima> m_minima;
};
