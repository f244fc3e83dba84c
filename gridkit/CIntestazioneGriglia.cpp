#include "CIntestazioneGriglia.h"

#include "CParametriGriglia.h"
#include "CPittoreCella.h"

#include <QPainter>

CIntestazioneGriglia::CIntestazioneGriglia(Qt::Orientation orientamento, QWidget* genitore)
    : QHeaderView(orientamento, genitore)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    setMinimumSectionSize(0);
}

QSize CIntestazioneGriglia::sizeHint() const
{
    QSize s = QHeaderView::sizeHint();
    if (!m_parametri)
        return s;
    if (orientation() == Qt::Horizontal)
        s.setHeight(m_parametri->AltezzaRiga(0));
    else
        s.setWidth(m_parametri->LarghezzaColonna(0));
    return s;
}

void CIntestazioneGriglia::paintSection(QPainter* p, const QRect& rett, int sezione) const
{
    if (!m_parametri)
        return;
    const bool orizzontale = orientation() == Qt::Horizontal;
    int riga = orizzontale ? 0 : sezione + 1;
    int colonna = orizzontale ? sezione + 1 : 0;
    QRect unita = rett;
    // A covered header cell paints as one across its sections; each section
    // paints its own slice of it.
    if (const CIntervalloCelle* c = m_parametri->Copertura(riga, colonna)) {
        const int primo = (orizzontale ? c->primaColonna : c->primaRiga) - 1;
        const int ultimo = (orizzontale ? c->ultimaColonna : c->ultimaRiga) - 1;
        int inizio = orizzontale ? rett.left() : rett.top();
        int fine = orizzontale ? rett.right() + 1 : rett.bottom() + 1;
        for (int i = primo; i <= ultimo; ++i)
            if (!isSectionHidden(i)) {
                inizio = std::min(inizio, sectionViewportPosition(i));
                fine = std::max(fine, sectionViewportPosition(i) + sectionSize(i));
            }
        if (orizzontale)
            unita = QRect(inizio, rett.top(), fine - inizio, rett.height());
        else
            unita = QRect(rett.left(), inizio, rett.width(), fine - inizio);
        riga = c->primaRiga;
        colonna = c->primaColonna;
    }
    p->save();
    p->setClipRect(rett);
    CPittoreCella::Disegna(*p, unita, m_parametri->StileCompleto(riga, colonna), m_parametri->Valore(riga, colonna),
                           m_parametri->TestoMostrato(riga, colonna), {});
    p->setPen(QColor(128, 128, 128));
    p->drawLine(unita.topRight(), unita.bottomRight());
    p->drawLine(unita.bottomLeft(), unita.bottomRight());
    p->restore();
}
