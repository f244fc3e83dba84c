#pragma once

class CEditHNum;
class QWidget;

// The number fields of the fluid dialogs.

// A decimal field with its control id; read-only fields show results and
// take no focus.
CEditHNum* NuovoCampoNumero(QWidget* genitore, int id, bool solaLettura = false);

// The field's value: an empty field reads as 0; a text that is not a number
// of the field's range is named in a message, the field gets the focus and
// the value stays. The form is read field by field, so a caller stops at
// the first refusal.
bool LeggiCampo(CEditHNum* campo, double& valore);
bool LeggiCampo(CEditHNum* campo, int& valore);
