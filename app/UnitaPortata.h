#pragma once
#include <QString>

// What an air flow written with its reference letter means (Sm³/h standard,
// Nm³/h normal, Em³/h effective; likewise Sm³/s, SCFM...), one line for each
// such unit `testo` names, in the working language: the tooltip of a caption,
// a cell or a list entry that writes one. Empty when `testo` names none.
QString SpiegazioneUnitaPortata(const QString& testo);
