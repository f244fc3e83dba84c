#include "CColonneACapo.h"

#include <QBoxLayout>
#include <QWidget>
#include <algorithm>

namespace {

QHBoxLayout* Affiancati(std::initializer_list<QWidget*> controlli)
{
    auto* riga = new QHBoxLayout;
    for (QWidget* w : controlli)
        riga->addWidget(w);
    return riga;
}

} // namespace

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

void CColonneACapo::AggiungiControlli(std::initializer_list<QWidget*> controlli)
{
    AggiungiColonna(Affiancati(controlli));
}

void CColonneACapo::AggiungiCampo(QWidget* didascalia, std::initializer_list<QWidget*> campo)
{
    auto* colonna = new QVBoxLayout;
    colonna->setSpacing(1);
    colonna->addWidget(didascalia);
    colonna->addLayout(Affiancati(campo));
    // A row of columns is as tall as its tallest: the fields stay in line
    // under their captions.
    colonna->addStretch(1);
    AggiungiColonna(colonna);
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
    QList<QLayoutItem*> visibili;
    for (QLayoutItem* elemento : m_elementi)
        if (!elemento->isEmpty())
            visibili.append(elemento);
    // Rows of columns: a row fits when its columns' least widths do; the room
    // left then brings each column toward its preferred width.
    struct Riga {
        QList<QLayoutItem*> colonne;
        int minima = 0;     // least widths and spacing
        int preferita = 0;  // preferred widths and spacing
        int altezza = 0;
    };
    // The rows made when a new row starts before column i + 1 for each bit i of `aCapo`.
    const auto righeDi = [&](unsigned aCapo) {
        QList<Riga> righe;
        for (qsizetype i = 0; i < visibili.size(); ++i) {
            QLayoutItem* elemento = visibili[i];
            if (i == 0 || (aCapo >> (i - 1)) & 1u)
                righe.append(Riga{});
            Riga& riga = righe.last();
            const int minima = elemento->minimumSize().width();
            const int prima = riga.colonne.isEmpty() ? 0 : spazio;
            riga.colonne.append(elemento);
            riga.minima += prima + minima;
            riga.preferita += prima + std::max(minima, elemento->sizeHint().width());
            riga.altezza = std::max(riga.altezza, elemento->sizeHint().height());
        }
        return righe;
    };
    const auto altezzaDi = [spazio](const QList<Riga>& righe) {
        int altezza = 0;
        for (const Riga& riga : righe)
            altezza += riga.altezza;
        return altezza + std::max<int>(0, static_cast<int>(righe.size()) - 1) * spazio;
    };
    const auto entra = [&interno](const QList<Riga>& righe) {
        return std::all_of(righe.begin(), righe.end(), [&interno](const Riga& riga) {
            return riga.colonne.size() == 1 || riga.minima <= interno.width();
        });
    };
    // Of the ways the columns break into rows that fit, the one that keeps the
    // form shortest (a coil screen has three columns: four ways); at equal
    // height the one with fewer rows. One column a row always fits.
    const unsigned modi = visibili.size() > 1 ? 1u << std::min<qsizetype>(visibili.size() - 1, 16) : 1u;
    QList<Riga> righe = righeDi(modi - 1);
    for (unsigned aCapo = 0; aCapo + 1 < modi; ++aCapo) {
        QList<Riga> prova = righeDi(aCapo);
        const int differenza = altezzaDi(prova) - altezzaDi(righe);
        if (entra(prova) && (differenza < 0 || (differenza == 0 && prova.size() < righe.size())))
            righe = std::move(prova);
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
