#pragma once
#include "CEditHNum.h"

class CAltezzaEdit;

// Tubes per row of a coil screen, linked to the finned-height edit: height =
// tubes x tube pitch. Leaving this edit rewrites the height; the geometry combo
// hands over the pitch of the chosen geometry. Both edits hold whole numbers
// of the coil record's 16-bit fields.
class CTubiEdit : public CEditHNum {
    Q_OBJECT
public:
    explicit CTubiEdit(QWidget* genitore = nullptr);

    void SetAltezza(CAltezzaEdit* altezza) { m_pAltezza = altezza; }
    CAltezzaEdit* Altezza() const { return m_pAltezza; }
    void SetPassoTubi(int passoMm) { m_nPassoTubi = passoMm; }
    int PassoTubi() const { return m_nPassoTubi; }

    // Height = tubes x pitch, written into the linked height edit.
    void AggiornaAltezza();
    // Tubes = height / pitch (whole tubes), written into this edit.
    void AggiornaDaAltezza();
    int GetAltezza(int tubi) const { return tubi * m_nPassoTubi; }

protected:
    void focusOutEvent(QFocusEvent* evento) override;

private:
    CAltezzaEdit* m_pAltezza = nullptr;
    int m_nPassoTubi = 0; // mm
};
