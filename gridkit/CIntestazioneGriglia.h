#pragma once
#include <QHeaderView>

class CParametriGriglia;

// The column headers (row 0) or row headers (column 0) of a grid window,
// painted from their cells' styles through CPittoreCella, covered header
// cells as one, sized by row 0's height or column 0's width.
class CIntestazioneGriglia : public QHeaderView {
    Q_OBJECT
public:
    CIntestazioneGriglia(Qt::Orientation orientamento, QWidget* genitore);

    void SetParametri(const CParametriGriglia* parametri) { m_parametri = parametri; }
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* p, const QRect& rett, int sezione) const override;

private:
    const CParametriGriglia* m_parametri = nullptr;
};
