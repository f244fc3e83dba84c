#pragma once
#include <QHeaderView>
#include <QPointer>

class CParametriGriglia;

// The column headers (row 0) or row headers (column 0) of a grid window,
// painted from their cells' styles through CPittoreCella, covered header
// cells as one, sized by row 0's height or column 0's width. Parameters lent
// by a screen may go before the grid does: from then on the header paints and
// sizes itself as a plain one.
class CIntestazioneGriglia : public QHeaderView {
    Q_OBJECT
public:
    CIntestazioneGriglia(Qt::Orientation orientamento, QWidget* genitore);

    void SetParametri(const CParametriGriglia* parametri) { m_parametri = parametri; }
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* p, const QRect& rett, int sezione) const override;

private:
    QPointer<const CParametriGriglia> m_parametri;
};
