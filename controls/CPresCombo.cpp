#include "CPresCombo.h"

#include "Pressione.h"

namespace {

// List order; the pressure-unit code of an entry is its index + 1.
constexpr const char* UNITA[] = {"bar", "atm", "kPa", "kg/m2", "mmHg", "mmH2O", "mt slm."};
static_assert(UP_ALTITUDINE == 7, "the altitude is the seventh unit of the list");

} // namespace

void CPresCombo::CaricaUnita()
{
    for (int i = 0; i < static_cast<int>(std::size(UNITA)); ++i)
        AddItem(QString::fromUtf8(UNITA[i]), i);
}

void CPresCombo::ConvertiInBar(double valore, double* bar) const
{
    const int indice = currentIndex();
    *bar = indice <= 0 ? valore : PressioneInBar(valore, indice + 1);
}
