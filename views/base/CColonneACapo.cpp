#include "CColonneACapo.h"

#include <QWidget>
#include <algorithm>

CColonneACapo::CColonneACapo(QWidget* genitore) : QLayout(genitore)
{
    setContentsMargins(0, 0, 0, 0);
}

CColonneACapo::~CColonneACapo()
{
    while (QLayoutItem* elemento = takeAt(0))
        delete elemento;
}

void CColonneACapo::AggiungiColonna(QLayout* colonna)
{
    addChildLayout(colonna);
    addItem(colonna);
}

void CColonneACapo::addItem(QLayoutItem* elemento)
{
    m_elementi.append(elemento);
}

int CColonneACapo::count() const
{
    return static_cast<int>(m_elementi.size());
}

QLayoutItem* CColonneACapo::itemAt(int indice) const
{
    return m_elementi.value(indice);
}

QLayoutItem* CColonneACapo::takeAt(int indice)
{
    return indice >= 0 && indice < m_elementi.size() ? m_elementi.takeAt(indice) : nullptr;
}

QSize CColonneACapo::sizeHint() const
{
    // All the columns in one row.
    int larghezza = 0;
    int altezza = 0;
    int visibili = 0;
    for (const QLayoutItem* elemento : m_elementi) {
        if (elemento->isEmpty())
            continue;
        larghezza += elemento->sizeHint().width();
        altezza = std::max(altezza, elemento->sizeHint().height());
        ++visibili;
    }
    larghezza += std::max(0, visibili - 1) * std::max(0, spacing());
    const QMargins m = contentsMargins();
    return {larghezza + m.left() + m.right(), altezza + m.top() + m.bottom()};
}

QSize CColonneACapo::minimumSize() const
{
    // The widest column alone; the height of one row (the real height comes
    // from heightForWidth).
    QSize minimo(0, 0);
    for (const QLayoutItem* elemento : m_elementi)
        if (!elemento->isEmpty())
            minimo = minimo.expandedTo(elemento->minimumSize());
    const QMargins m = contentsMargins();
    return minimo + QSize(m.left() + m.right(), m.top() + m.bottom());
}

Qt::Orientations CColonneACapo::expandingDirections() const
{
    return {};
}

bool CColonneACapo::hasHeightForWidth() const
{
    return true;
}

int CColonneACapo::heightForWidth(int larghezza) const
{
    return Disponi(QRect(0, 0, larghezza, 0), false);
}

void CColonneACapo::setGeometry(const QRect& rettangolo)
{
    QLayout::setGeometry(rettangolo);
    Disponi(rettangolo, true);
}

int CColonneACapo::Disponi(const QRect& area, bool disponi) const
{
    const QRect interno = area.marginsRemoved(contentsMargins());
    const int spazio = std::max(0, spacing());
    // Rows of columns: a column goes on the row while the row's least widths
    // fit; the room left then brings each column toward its preferred width.
    struct Riga {
        QList<QLayoutItem*> colonne;
        int minima = 0;     // least widths and spacing
        int preferita = 0;  // preferred widths and spacing
        int altezza = 0;
    };
    QList<Riga> righe;
    for (QLayoutItem* elemento : m_elementi) {
        if (elemento->isEmpty())
            continue;
        const int minima = elemento->minimumSize().width();
        const int preferita = std::max(minima, elemento->sizeHint().width());
        if (righe.isEmpty()
            || (!righe.last().colonne.isEmpty() && righe.last().minima + spazio + minima > interno.width()))
            righe.append(Riga{});
        Riga& riga = righe.last();
        const int prima = riga.colonne.isEmpty() ? 0 : spazio;
        riga.colonne.append(elemento);
        riga.minima += prima + minima;
        riga.preferita += prima + preferita;
        riga.altezza = std::max(riga.altezza, elemento->sizeHint().height());
    }
    int y = interno.top();
    int fondo = y;
    for (const Riga& riga : righe) {
        // The share of the way from least to preferred widths the row allows.
        const int margine = riga.preferita - riga.minima;
        const double quota =
            margine > 0 ? std::clamp(double(interno.width() - riga.minima) / margine, 0.0, 1.0) : 1.0;
        int x = interno.left();
        for (QLayoutItem* elemento : riga.colonne) {
            const int minima = elemento->minimumSize().width();
            const int preferita = std::max(minima, elemento->sizeHint().width());
            const int larghezza = minima + static_cast<int>((preferita - minima) * quota);
            if (disponi)
                elemento->setGeometry(QRect(x, y, larghezza, std::min(riga.altezza, elemento->maximumSize().height())));
            x += larghezza + spazio;
        }
        fondo = y + riga.altezza;
        y = fondo + spazio;
    }
    return fondo - interno.top() + contentsMargins().top() + contentsMargins().bottom();
}
