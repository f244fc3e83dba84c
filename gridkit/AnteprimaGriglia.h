#pragma once
#include "CStampaGriglia.h"

class CParametriGriglia;
class QWidget;

// The print preview of a grid: its pages painted by CStampaGriglia, as paper
// and PDF get them, in a modal preview dialog (through EseguiModale).
// Returns the dialog's result.
int MostraAnteprima(const CParametriGriglia& griglia, QWidget* genitore,
                    const CStampaGriglia::Decorazione& decorazione = {});

// Writes the grid's pages to a PDF file; false when it cannot be written.
bool StampaPdf(const CParametriGriglia& griglia, const QString& file,
               const CStampaGriglia::Decorazione& decorazione = {});
