#pragma once
#include <QDialog>
#include <array>

#include "geom.h"

class ADOConn;
class CEditHNum;
class QComboBox;
struct dim;
struct risultato;

// Sizes the capillary tubes and the distributors of a rated direct-expansion
// evaporator: the capillary length and outer diameter go in, its pressure
// drop and each distributor's diameter and size come out. "Calcola" works on
// the dialog's own values; only OK writes them into the coil, for every
// distributor the coil has.
class CDlgCapillari : public QDialog {
    Q_OBJECT
public:
    enum : int { ID_LUNGHEZZA = 1017, ID_PERDITA = 1018, ID_DIAMETRO = 1010, ID_CALCOLA = 1529 };

    CDlgCapillari(geom& g, const dim& d, const risultato& r, ADOConn* batterie, QWidget* genitore = nullptr);

    // Reads the form and computes; false (with a message) when the form or
    // the refrigerant gives no pressure drop.
    bool OnCalcola();
    void accept() override;

    double m_lunghezza = 0.0;     // mm
    double m_perditaCarico = 0.0; // bar
    CEditHNum* m_editLunghezza = nullptr;
    CEditHNum* m_editPerdita = nullptr;
    QComboBox* m_comboDiametro = nullptr;

private:
    int DiametroCapillare() const;
    int Distributori() const;

    geom& m_geom;
    const dim& m_dim;
    const risultato& m_risultato;
    ADOConn* m_batterie;
    // The last calculation's distributor diameters and sizes (0: unchanged).
    std::array<double, geom::MAX_DISTRIBUTORI> m_diametri{};
    std::array<double, geom::MAX_DISTRIBUTORI> m_misure{};
};
