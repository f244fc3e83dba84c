#pragma once
#include <QAbstractButton>
#include <QPixmap>

// Flat bitmap button of the coil screens and dialogs: flat until the pointer
// passes over it or it has the focus, then raised; sunken while pressed. A
// bitmap per state (normal, hot, disabled) and an optional caption, drawn
// left of the bitmap (or the bitmap alone, centred, filling the face). A
// release over the button clicks it.
class CTrackLookButton : public QAbstractButton {
    Q_OBJECT
public:
    enum Bordo { PIATTO = 0, INCASSATO = 1, RILEVATO = 2 };

    explicit CTrackLookButton(QWidget* genitore = nullptr);

    // Program bitmaps by id (0 = none for the hot and disabled states). False
    // as soon as one is missing; the normal bitmap is required.
    bool LoadBitmaps(int normale, int evidenziato = 0, int disabilitato = 0);
    void SetBitmapOnly(bool soloBitmap);

    int BordoCorrente() const { return m_nBordo; }
    bool IsEvidenziato() const { return m_bEvidenziato; }
    bool HaBitmap() const { return !m_bmpNormale.isNull(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void enterEvent(QEnterEvent* evento) override;
    void leaveEvent(QEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    void Azzera();
    void Ridisegna();
    const QPixmap* BitmapDaDisegnare() const;

    bool m_bSoloBitmap = false;
    bool m_bEvidenziato = false;
    QPixmap m_bmpNormale, m_bmpEvidenziato, m_bmpDisabilitato;
    bool m_bFuoco = false;
    bool m_bPremuto = false;
    int m_nBordo = PIATTO;
};
