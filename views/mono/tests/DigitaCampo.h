#pragma once
#include <QLineEdit>
#include <QTest>

// Types `testo` into a field as the user does: select all, delete, keys.
inline void Scrivi(QLineEdit* campo, const QString& testo)
{
    campo->setFocus();
    campo->selectAll();
    QTest::keyClick(campo, Qt::Key_Delete);
    QTest::keyClicks(campo, testo);
}
