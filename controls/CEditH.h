#pragma once
#include <QColor>
#include <QLineEdit>

// Edit of the program's dialogs: its own text and background colours and a
// flat one-pixel border (drawn while the edit has the client-edge look), the
// whole text selected when it takes the focus. Display-only edits
// (SetStatic) keep the arrow cursor.
class CEditH : public QLineEdit {
    Q_OBJECT
public:
    explicit CEditH(QWidget* genitore = nullptr);

    // Colour of the text; the screens mark values in red or grey with it.
    void SetTextColor(const QColor& colore);
    void SetStatic();
    bool IsStatic() const { return m_bStatico; }
    // Client-edge look: a one-pixel border in the border colour (on by default).
    void SetBordo(bool bordo);
    bool HaBordo() const { return m_bBordo; }

    QColor ColoreTesto() const { return m_crTesto; }
    QColor ColoreSfondo() const { return m_crSfondo; }
    QColor ColoreBordo() const { return m_crBordo; }
    QColor ColoreBordoDisabilitato() const { return m_crBordoDisabilitato; }

protected:
    void paintEvent(QPaintEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void CaricaColoriPredefiniti();
    void ApplicaColori();

    bool m_bColoriPropri = false; // text colour set by the program: kept across system colour changes
    QColor m_crBordo;
    QColor m_crBordoDisabilitato;
    bool m_bStatico = false;
    bool m_bBordo = true;
    QColor m_crSfondo;
    QColor m_crTesto;
    bool m_bApplicaInCorso = false;
};
