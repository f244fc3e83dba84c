#include "TestiLingua.h"

#include "CPluvinaApp.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QVariant>

namespace {

const char* const PROPRIETA_TESTO = "idTestoLingua";
const char* const PROPRIETA_PREDEFINITO = "testoPredefinito";

constexpr int RUOLO_TESTO = Qt::UserRole + 20;
constexpr int RUOLO_PREDEFINITO = Qt::UserRole + 21;

QString Testo(const QVariant& id, const QVariant& predefinito)
{
    const QString testo = g_language.GetText(static_cast<long>(id.toLongLong()));
    return testo.trimmed().isEmpty() ? predefinito.toString() : testo;
}

void Scrivi(QWidget& w)
{
    if (auto* lista = qobject_cast<QComboBox*>(&w)) {
        for (int i = 0; i < lista->count(); ++i)
            if (const QVariant id = lista->itemData(i, RUOLO_TESTO); id.isValid())
                lista->setItemText(i, Testo(id, lista->itemData(i, RUOLO_PREDEFINITO)));
        return;
    }
    const QVariant id = w.property(PROPRIETA_TESTO);
    if (!id.isValid())
        return;
    const QString testo = Testo(id, w.property(PROPRIETA_PREDEFINITO));
    if (auto* l = qobject_cast<QLabel*>(&w))
        l->setText(testo);
    else if (auto* g = qobject_cast<QGroupBox*>(&w))
        g->setTitle(testo);
    else if (auto* b = qobject_cast<QAbstractButton*>(&w))
        b->setText(testo);
}

} // namespace

void ImpostaTestoLingua(QWidget* w, long idTesto, const char* predefinito)
{
    w->setProperty(PROPRIETA_TESTO, QVariant::fromValue<qlonglong>(idTesto));
    if (predefinito)
        w->setProperty(PROPRIETA_PREDEFINITO, QString::fromUtf8(predefinito));
    Scrivi(*w);
}

void ImpostaVoceLingua(QComboBox& lista, int indice, long idTesto, const char* predefinito)
{
    lista.setItemData(indice, QVariant::fromValue<qlonglong>(idTesto), RUOLO_TESTO);
    if (predefinito)
        lista.setItemData(indice, QString::fromUtf8(predefinito), RUOLO_PREDEFINITO);
    lista.setItemText(indice, Testo(lista.itemData(indice, RUOLO_TESTO), lista.itemData(indice, RUOLO_PREDEFINITO)));
}

void ScriviTesti(QWidget& radice)
{
    Scrivi(radice);
    for (QWidget* w : radice.findChildren<QWidget*>())
        Scrivi(*w);
}
