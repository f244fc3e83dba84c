#pragma once
#include "CEditHNum.h"
#include "IdControllo.h"

// What the condenser and evaporator forms share.

constexpr double ZERO_ASSOLUTO = -273.15;
// "Superheat and subcooling cannot be negative" (data/db/nimblang/seed-6x-bifase.sql).
constexpr int TB_NEGATIVI = 48950;

// A decimal field of the refrigerant side with its control id and limits.
inline CEditHNum* NumeroDecimale(QWidget* genitore, int id, double minimo, double massimo)
{
    auto* campo = new CEditHNum(genitore);
    ImpostaIdControllo(campo, id);
    campo->SetDouble();
    campo->SetLimiti(minimo, massimo);
    // As wide as the base form's numbers.
    campo->setMaximumWidth(campo->fontMetrics().averageCharWidth() * 14);
    campo->setMinimumWidth(campo->fontMetrics().averageCharWidth() * 9);
    return campo;
}
