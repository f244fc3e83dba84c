#include "CSelEdit.h"

#include <QSignalBlocker>

void CSelEdit::Init(const QString* testi, int quanti)
{
    const QSignalBlocker blocco(this);
    clear();
    for (int i = 0; i < quanti; ++i)
        addItem(testi[i], i);
    setCurrentIndex(quanti > 0 ? 0 : -1);
}
