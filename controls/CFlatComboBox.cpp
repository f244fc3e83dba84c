#include "CFlatComboBox.h"

#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtMath>
#include <algorithm>
#include <utility>

CFlatComboBox::CFlatComboBox(QWidget* genitore) : QComboBox(genitore), m_modello(model())
{
    for (const auto segnale : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_modello, segnale, this, &CFlatComboBox::ContenutoCambiato);
    connect(m_modello, &QAbstractItemModel::dataChanged, this, &CFlatComboBox::ContenutoCambiato);
    connect(m_modello, &QAbstractItemModel::modelReset, this, &CFlatComboBox::ContenutoCambiato);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(8);
}

void CFlatComboBox::DisableUserInput(bool soloScelta)
{
    setEditable(!soloScelta);
}

void CFlatComboBox::SetTextColor(const QColor& colore)
{
    QPalette p = palette();
    for (const auto gruppo : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(gruppo, QPalette::Text, colore);
        p.setColor(gruppo, QPalette::ButtonText, colore);
    }
    setPalette(p);
}

void CFlatComboBox::setSizeAdjustPolicy(SizeAdjustPolicy politica)
{
    const bool rinviabile = politica == AdjustToMinimumContentsLengthWithIcon || politica == AdjustToContents;
    if (rinviabile && QComboBox::sizeAdjustPolicy() == AdjustToContentsOnFirstShow && model() == m_modello) {
        m_politicaRinviata = politica;
        updateGeometry();
        return;
    }
    m_politicaRinviata.reset();
    QComboBox::setSizeAdjustPolicy(politica);
}

QComboBox::SizeAdjustPolicy CFlatComboBox::sizeAdjustPolicy() const
{
    return m_politicaRinviata.value_or(QComboBox::sizeAdjustPolicy());
}

bool CFlatComboBox::PoliticaRinviata() const
{
    // A model given later is not watched: Qt's own policy then.
    if (m_politicaRinviata && model() != m_modello)
        const_cast<CFlatComboBox*>(this)->ApplicaPolitica();
    return m_politicaRinviata.has_value();
}

void CFlatComboBox::ApplicaPolitica()
{
    if (const auto politica = std::exchange(m_politicaRinviata, std::nullopt))
        QComboBox::setSizeAdjustPolicy(*politica);
}

void CFlatComboBox::ContenutoCambiato()
{
    if (m_politicaRinviata == AdjustToContents)
        updateGeometry();
}

// The size of the policy kept, worked out as Qt works it out for that policy.
QSize CFlatComboBox::DimensioneRinviata(bool minima) const
{
    const QFontMetrics metriche = fontMetrics();
    const QSize icona = iconSize();
    const bool contenuti = m_politicaRinviata == AdjustToContents;
    bool conIcona = !contenuti;
    QSize dimensione;
    if (contenuti && (!minima || minimumContentsLength() == 0)) {
        if (count() == 0)
            dimensione.setWidth(7 * metriche.horizontalAdvance(QLatin1Char('x')));
        for (int i = 0; i < count(); ++i) {
            const bool iconaVoce = !itemIcon(i).isNull();
            conIcona = conIcona || iconaVoce;
            dimensione.setWidth(std::max(dimensione.width(), metriche.boundingRect(itemText(i)).width()
                                                                 + (iconaVoce ? icona.width() + 4 : 0)));
        }
    } else {
        for (int i = 0; i < count() && !conIcona; ++i)
            conIcona = !itemIcon(i).isNull();
    }
    if (minimumContentsLength() > 0)
        dimensione.setWidth(std::max(dimensione.width(), minimumContentsLength() * metriche.horizontalAdvance(QLatin1Char('X'))
                                                             + (conIcona ? icona.width() + 4 : 0)));
    if (!placeholderText().isEmpty())
        dimensione.setWidth(std::max(dimensione.width(), metriche.boundingRect(placeholderText()).width()));
    dimensione.setHeight(std::max(qCeil(QFontMetricsF(metriche).height()), 14) + 2);
    if (conIcona)
        dimensione.setHeight(std::max(dimensione.height(), icona.height() + 2));
    QStyleOptionComboBox opzione;
    initStyleOption(&opzione);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &opzione, dimensione, this);
}

QSize CFlatComboBox::sizeHint() const
{
    return PoliticaRinviata() ? DimensioneRinviata(false) : QComboBox::sizeHint();
}

QSize CFlatComboBox::minimumSizeHint() const
{
    if (!PoliticaRinviata())
        return QComboBox::minimumSizeHint();
    // Qt keeps the least size it found until the font, the style, the least
    // length, the icon size or the editing change, not when the items do.
    const Minima chiave{{}, font(), style(), minimumContentsLength(), iconSize(), isEditable()};
    if (!m_minima || m_minima->font != chiave.font || m_minima->stile != chiave.stile
        || m_minima->lunghezza != chiave.lunghezza || m_minima->icona != chiave.icona
        || m_minima->modificabile != chiave.modificabile) {
        m_minima = chiave;
        m_minima->dimensione = DimensioneRinviata(true);
    }
    return m_minima->dimensione;
}

void CFlatComboBox::showPopup()
{
    ApplicaPolitica();
    QComboBox::showPopup();
}
