#include "CCollCombo.h"

namespace {

struct DimensioneCollettore {
    const char* pollici;
    const char* millimetri; // nullptr: no millimetre size
    const char* dn;
};

// Row order matters: the first row that matches wins.
constexpr DimensioneCollettore DIMENSIONI[] = {
    {"¼", "18 mm", "DN10"},        {"½", "22 mm", "DN15"},       {"¾", "28 mm", "DN20"},
    {"1", "35 mm", "DN25"},        {"1\" ¼", "42 mm", "DN32"},   {"1\" ½", "48 mm", "DN40"},
    {"2", "60 mm", "DN50"},        {"2\" ½", "76 mm", "DN65"},   {"3", "90 mm", "DN80"},
    {"4", "108 mm", "DN100"},      {"5", "128 mm", "DN125"},     {"6", nullptr, "DN150"},
};

} // namespace

QString CCollCombo::TestoDimensione(const QString& memorizzato, int modo)
{
    if (modo == 3 || modo == 4) {
        if (memorizzato == QLatin1String("60 mm"))
            return QStringLiteral("54 mm");
        if (memorizzato == QLatin1String("76 mm"))
            return QStringLiteral("80 mm");
        return memorizzato;
    }
    for (const DimensioneCollettore& d : DIMENSIONI) {
        if (memorizzato == QLatin1String(d.dn) || (d.millimetri && memorizzato == QLatin1String(d.millimetri))) {
            const QString pollici = QString::fromUtf8(d.pollici);
            return pollici.contains(QLatin1Char('"')) ? pollici : pollici + QLatin1Char('"');
        }
    }
    return memorizzato;
}

QString CCollCombo::GetDescVal(const QVariant&, int riga, const QString&)
{
    return TestoDimensione(Records().Valore(riga, ColonnaTesto()).toString(), m_nModo);
}
