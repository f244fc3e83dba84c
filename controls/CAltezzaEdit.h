#pragma once
#include "CEditHNum.h"

class CTubiEdit;

// Finned height of a coil screen (mm), linked to the tube-count edit: leaving
// it sets the tubes to the whole tubes the height holds and, unless the text
// is to be kept as typed, rounds the height down to those tubes.
class CAltezzaEdit : public CEditHNum {
    Q_OBJECT
public:
    explicit CAltezzaEdit(QWidget* genitore = nullptr);

    void SetTubi(CTubiEdit* tubi) { m_pTubi = tubi; }
    CTubiEdit* Tubi() const { return m_pTubi; }
    void SetMantieniTesto(bool mantieni) { m_bMantieniTesto = mantieni; }

    // What leaving the edit does (also for callers that set the text).
    void OnKillfocus();

protected:
    void focusOutEvent(QFocusEvent* evento) override;

private:
    bool m_bMantieniTesto = false;
    CTubiEdit* m_pTubi = nullptr;
};
