#include "CaratteriDisegno.h"

namespace CaratteriDisegno {

QFont Carattere(double pixel, bool grassetto)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    f.setPixelSize(std::max(1, static_cast<int>(pixel + 0.5)));
    f.setBold(grassetto);
    return f;
}

} // namespace CaratteriDisegno
