#pragma once
#include <QObject>

class QWidget;

// Enter in a field of a page that takes numbers moves the focus to the next
// field, as Tab does; it never presses the dialog's default button, so a
// number typed and confirmed with Enter cannot close the dialog.
class CInvioAvanti : public QObject {
    Q_OBJECT
public:
    // Watches every edit and list of `pagina` (the filter belongs to the page).
    static void Installa(QWidget* pagina);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    explicit CInvioAvanti(QObject* genitore) : QObject(genitore) {}
};
