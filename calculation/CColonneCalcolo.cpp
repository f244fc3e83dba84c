#include "CColonneCalcolo.h"

QString TabellaCalcolo(int tipo)
{
    switch (tipo) {
    case 1: return QStringLiteral("CALCOLI");
    case 2: return QStringLiteral("CALCOLIEVAP");
    case 3: return QStringLiteral("CALCOLICOND");
    default: return {};
    }
}

QString QueryCalcolo(int tipo)
{
    const QString tabella = TabellaCalcolo(tipo);
    return tabella.isEmpty() ? QString() : tabella + QStringLiteral(" PER IDCALCOLO");
}
