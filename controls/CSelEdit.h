#pragma once
#include "CFlatComboBox.h"

#include <QStringList>

// List of fixed texts; each entry's item data is its index.
class CSelEdit : public CFlatComboBox {
    Q_OBJECT
public:
    explicit CSelEdit(QWidget* genitore = nullptr) : CFlatComboBox(genitore) {}

    void Init(const QString* testi, int quanti);
    void Init(const QStringList& testi) { Init(testi.constData(), static_cast<int>(testi.size())); }
};
