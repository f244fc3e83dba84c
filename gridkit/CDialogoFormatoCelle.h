#pragma once
#include <QDialog>
#include <array>

#include "CStileCella.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;

// The grid's cell-format dialog ("Cells"): font, colours, alignment and
// wrapping, number format, borders and protection of a cell style. It edits
// a copy of a complete style; OK (refused, with the reason, while a colour is
// not a colour) keeps the edited style, of which StileModificato() holds only
// what the user changed, so that applying it to several ranges leaves their
// other attributes alone.
class CDialogoFormatoCelle : public QDialog {
    Q_OBJECT
public:
    CDialogoFormatoCelle(const CStileCella& stile, QWidget* genitore = nullptr);

    CStileCella Stile() const { return m_stile; }
    CStileCella StileModificato() const { return m_iniziale.Differenza(m_stile); }

    void accept() override;

private:
    struct Bordo {
        QCheckBox* presente;
        QComboBox* tratto;
        QSpinBox* spessore;
        QLineEdit* colore;
    };

    QLineEdit* CampoColore(const QColor& colore, const QString& nome);
    bool Leggi(CStileCella& stile, QString& errore) const;

    CStileCella m_iniziale;
    CStileCella m_stile;
    QComboBox* m_font;
    QDoubleSpinBox* m_punti;
    QCheckBox* m_grassetto;
    QCheckBox* m_corsivo;
    QCheckBox* m_sottolineato;
    QLineEdit* m_colore;
    QLineEdit* m_sfondo;
    QComboBox* m_orizzontale;
    QComboBox* m_verticale;
    QCheckBox* m_aCapo;
    QCheckBox* m_soloNumeri;
    QComboBox* m_formato;
    QSpinBox* m_decimali;
    std::array<Bordo, 4> m_bordi;
    QCheckBox* m_solaLettura;
};
