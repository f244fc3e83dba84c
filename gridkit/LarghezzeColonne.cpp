#include "LarghezzeColonne.h"

#include "CParametriGriglia.h"
#include "CProfilo.h"

namespace {

constexpr int LARGHEZZA_MASSIMA = 4000;

QString Nome(int colonna)
{
    return QStringLiteral("C%1").arg(colonna);
}

} // namespace

int LeggiLarghezzeColonne(const CProfilo& profilo, const QString& sezione, CParametriGriglia& griglia)
{
    int letti = 0;
    for (int c = 1; profilo.Esiste(sezione, Nome(c)); ++c) {
        ++letti;
        const int larghezza = profilo.GetProfileInt(sezione, Nome(c), -1);
        if (c <= griglia.NumeroColonne() && larghezza >= 0 && larghezza <= LARGHEZZA_MASSIMA)
            griglia.SetLarghezzaColonna(c, larghezza);
    }
    return letti;
}

void ScriviLarghezzeColonne(CProfilo& profilo, const QString& sezione, const CParametriGriglia& griglia)
{
    for (int c = 1; c <= griglia.NumeroColonne(); ++c)
        profilo.WriteProfileInt(sezione, Nome(c), griglia.LarghezzaColonna(c));
}
