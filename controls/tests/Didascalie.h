#pragma once
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include "IdControllo.h"

// The captions a user sees cut on a screen: shown labels, buttons and check
// boxes narrower than their text, and the selectors that name their field
// (lists sized to their entries) narrower than their longest entry. Each as
// "control id: text".
inline QStringList DidascalieTagliate(const QWidget& schermata)
{
    QStringList tagliate;
    const auto tagliata = [&](const QWidget* w, const QString& testo) {
        if (w->isVisibleTo(&schermata) && !testo.trimmed().isEmpty() && w->width() < w->sizeHint().width())
            tagliate << QStringLiteral("%1: %2 (%3 of %4 px)")
                            .arg(IdControllo(w))
                            .arg(testo)
                            .arg(w->width())
                            .arg(w->sizeHint().width());
    };
    for (const QLabel* l : schermata.findChildren<QLabel*>())
        if (!l->wordWrap())
            tagliata(l, l->text());
    for (const QAbstractButton* b : schermata.findChildren<QAbstractButton*>()) {
        // A push button's hint has the style's least width beyond its text.
        if (qobject_cast<const QPushButton*>(b)) {
            const int testo = b->fontMetrics().horizontalAdvance(b->text()) + 6;
            if (b->isVisibleTo(&schermata) && b->width() < testo)
                tagliate << QStringLiteral("%1: %2 (%3 of %4 px)").arg(IdControllo(b)).arg(b->text()).arg(b->width()).arg(testo);
            continue;
        }
        tagliata(b, b->text());
    }
    for (const QComboBox* c : schermata.findChildren<QComboBox*>())
        if (c->sizeAdjustPolicy() == QComboBox::AdjustToContents)
            tagliata(c, c->currentText());
    return tagliate;
}
