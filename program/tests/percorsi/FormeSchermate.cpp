/*
 * Turns the widgets of a screen into a map from place to shown text, and compares two such maps.
 * LeggiForma walks the widget tree, names each place by class, control id and occurrence, and
 * hands grids to Griglia, which adds one entry for each header and filled cell. LeggiForme does
 * this for the open tabs, and DifferenzeForma lists what changed between two readings. The
 * comparison relies on the names being the same in both readings, so how they are built matters as
 * much as the values.
 */
#include "FormeSchermate.h"

#include "CInitTabView.h"
#include "CMainFrame.h"
#include "IdControllo.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

namespace cammino {

namespace {

// Inside a list, a spin box or a grid's cell editor: read with its owner.
bool Interno(const QWidget* w, const QWidget& schermata)
{
    // Climbs from the parent, so a combo box or a grid does not count as inside itself. It stops
    // at the screen, so whatever contains the screen plays no part.
    for (const QWidget* g = w->parentWidget(); g && g != &schermata; g = g->parentWidget())
        if (qobject_cast<const QComboBox*>(g) || qobject_cast<const QAbstractSpinBox*>(g) || qobject_cast<const QAbstractItemView*>(g))
            return true;
    return false;
}

void Griglia(Forma& f, const QString& dove, const QAbstractItemView& griglia)
{
    // A view may have no model set, and then there is nothing to record.
    const QAbstractItemModel* m = griglia.model();
    if (!m)
        return;
    for (int c = 0; c < m->columnCount(); ++c)
        f[dove + QStringLiteral(" intestazione %1").arg(c)] = m->headerData(c, Qt::Horizontal).toString();
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c) {
            const QModelIndex i = m->index(r, c);
            QString valore = m->data(i).toString();
            // The tick is added as Qt's number for it, 0 for clear and 2 for set: a ticked cell
            // showing "abc" becomes "abc [2]". An unticked cell with no text becomes " [0]", so it
            // is still recorded, while a cell with neither is left out.
            if (const QVariant spunta = m->data(i, Qt::CheckStateRole); spunta.isValid())
                valore += QStringLiteral(" [%1]").arg(spunta.toInt());
            if (!valore.isEmpty())
                f[dove + QStringLiteral(" %1,%2").arg(r).arg(c)] = valore;
        }
}

} // namespace

Forma LeggiForma(const QWidget& schermata)
{
    Forma f;
    // How many controls with the same class and id have been met so far.
    QMap<QString, int> volte;
    for (const QWidget* w : schermata.findChildren<QWidget*>()) {
        if (Interno(w, schermata))
            continue;
        QString valore;
        // The first matching kind decides the text. A button that cannot be checked matches none
        // of them and is skipped, so plain push buttons are not part of the form.
        if (const auto* e = qobject_cast<const QLineEdit*>(w))
            valore = e->text();
        else if (const auto* l = qobject_cast<const QComboBox*>(w))
            valore = l->currentText();
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && b->isCheckable())
            valore = b->isChecked() ? QStringLiteral("[x]") : QStringLiteral("[ ]");
        else if (const auto* s = qobject_cast<const QAbstractSpinBox*>(w))
            valore = s->text();
        else if (!qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QHeaderView*>(w))
            continue;
        const QString tipo = QLatin1String(w->metaObject()->className());
        const QString base = QStringLiteral("%1 %2").arg(tipo).arg(IdControllo(w));
        // The counter keeps apart controls that share class and id: the first QLineEdit with id
        // 1017 is "QLineEdit 1017.0", the next "QLineEdit 1017.1". Hidden controls are counted
        // too, so hiding one does not rename those after it.
        const QString dove = QStringLiteral("%1.%2").arg(base).arg(volte[base]++);
        if (const auto* g = qobject_cast<const QAbstractItemView*>(w)) {
            Griglia(f, dove, *g);
            continue;
        }
        // Visibility is asked relative to the screen, so a screen on a background tab does not
        // have its controls marked hidden for that reason. A hidden control is not also marked as
        // disabled.
        if (!w->isVisibleTo(&schermata))
            valore += QStringLiteral(" [nascosto]");
        else if (!w->isEnabled())
            valore += QStringLiteral(" [spento]");
        f[dove] = valore;
    }
    return f;
}

std::map<QString, Forma> LeggiForme(const CMainFrame& frame)
{
    std::map<QString, Forma> forme;
    const CInitTabView* schede = frame.TabView();
    // Tabs without a view are skipped. Forms are filed by class name, so of two tabs with the same
    // class the later one is kept.
    for (int i = 0; i < schede->NumeroTab(); ++i)
        if (const QWidget* v = schede->GetView(i))
            forme[QLatin1String(v->metaObject()->className())] = LeggiForma(*v);
    return forme;
}

QString DifferenzeForma(const Forma& prima, const Forma& dopo, int quante)
{
    QStringList righe;
    int altre = 0;
    // Keeps the first `quante` differences and only counts the rest: with a limit of 6 and 9
    // differences, six are listed and the last line says 3 more.
    const auto nota = [&](const QString& dove, const QString& era, const QString& ora) {
        if (righe.size() < quante)
            righe << QStringLiteral("%1: \"%2\" -> \"%3\"").arg(dove, era, ora);
        else
            ++altre;
    };
    // value() gives an empty text for a missing place, so a cell that has been emptied, and so is
    // no longer recorded, appears as a change to "".
    for (auto it = prima.begin(); it != prima.end(); ++it)
        if (dopo.value(it.key()) != it.value())
            nota(it.key(), it.value(), dopo.value(it.key()));
    // Only places new in `dopo` are left to report; those present in both were compared above, so
    // none is listed twice.
    for (auto it = dopo.begin(); it != dopo.end(); ++it)
        if (!prima.contains(it.key()))
            nota(it.key(), QString(), it.value());
    if (altre > 0)
        righe << QStringLiteral("... e altri %1").arg(altre);
    // With no differences the list is empty and so is the joined text, which callers can test for.
    return righe.join(QStringLiteral("\n      "));
}

} // namespace cammino
