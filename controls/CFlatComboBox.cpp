#include "CFlatComboBox.h"

CFlatComboBox::CFlatComboBox(QWidget* genitore) : QComboBox(genitore)
{
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(8);
}

void CFlatComboBox::DisableUserInput(bool soloScelta)
{
    setEditable(!soloScelta);
}

void CFlatComboBox::SetTextColor(const QColor& colore)
{
    QPalette p = palette();
    for (const auto gruppo : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(gruppo, QPalette::Text, colore);
        p.setColor(gruppo, QPalette::ButtonText, colore);
    }
    setPalette(p);
}
