#include "CInvioAvanti.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

void CInvioAvanti::Installa(QWidget* pagina)
{
    auto* filtro = new CInvioAvanti(pagina);
    for (QWidget* w : pagina->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))
            w->installEventFilter(filtro);
        if (auto* pulsante = qobject_cast<QPushButton*>(w))
            pulsante->setAutoDefault(false);
    }
}

bool CInvioAvanti::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(evento)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(oggetto, &tab);
            return true;
        }
    }
    return QObject::eventFilter(oggetto, evento);
}
