#pragma once
#include <QChartView>
#include <QPointF>
#include <QString>
#include <vector>

class QValueAxis;

// The plot of a capacity sweep: one line with point markers per series (the
// values of the inputs that move slower than the plotted one), the capacity
// against the fastest-moving input that varies.
class CGraficoAnalisi : public QChartView {
    Q_OBJECT
public:
    struct Serie {
        QString nome;
        std::vector<QPointF> punti;
    };

    explicit CGraficoAnalisi(QWidget* genitore = nullptr);

    void Mostra(const std::vector<Serie>& serie, const QString& titoloX, const QString& titoloY);
    void Svuota();

    const std::vector<Serie>& SerieMostrate() const { return m_serie; }

private:
    std::vector<Serie> m_serie;
    QValueAxis* m_asseX;
    QValueAxis* m_asseY;
};
