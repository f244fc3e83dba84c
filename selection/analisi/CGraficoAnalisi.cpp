/*
 * Draws named series of points as lines on one chart with a shared pair of value axes. The axes
 * are created once and outlive the lines, which Mostra rebuilds at each call: it returns to the
 * empty state through Svuota, then fits both axes to the points of all series together.
 */
#include "CGraficoAnalisi.h"

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

// Axis limits with a little room around the values (and a span when they are all equal).
std::pair<double, double> Limiti(double minimo, double massimo)
{
    double margine = (massimo - minimo) * 0.05;
    // Equal values leave no span, so the margin comes from their size, at least 1: all at 30 gives
    // 28.5 to 31.5, all at 0 gives -1 to 1.
    if (!(margine > 0.0))
        margine = std::max(std::fabs(massimo) * 0.05, 1.0);
    return {minimo - margine, massimo + margine};
}

} // namespace

CGraficoAnalisi::CGraficoAnalisi(QWidget* genitore) : QChartView(genitore)
{
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(180);
    QChart* grafico = chart();
    m_asseX = new QValueAxis(grafico);
    m_asseY = new QValueAxis(grafico);
    m_asseX->setLabelFormat(QStringLiteral("%g"));
    m_asseY->setLabelFormat(QStringLiteral("%g"));
    grafico->addAxis(m_asseX, Qt::AlignBottom);
    grafico->addAxis(m_asseY, Qt::AlignLeft);
    grafico->legend()->setAlignment(Qt::AlignRight);
    Svuota();
}

void CGraficoAnalisi::Svuota()
{
    m_serie.clear();
    // Deletes the line objects too; the axes stay in the chart.
    chart()->removeAllSeries();
    chart()->legend()->hide();
    m_asseX->setTitleText({});
    m_asseY->setTitleText({});
    m_asseX->setRange(0.0, 1.0);
    m_asseY->setRange(0.0, 1.0);
}

void CGraficoAnalisi::Mostra(const std::vector<Serie>& serie, const QString& titoloX, const QString& titoloY)
{
    Svuota();
    m_serie = serie;
    QChart* grafico = chart();
    m_asseX->setTitleText(titoloX);
    m_asseY->setTitleText(titoloY);
    double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0;
    bool primo = true;
    for (const Serie& s : serie) {
        auto* linea = new QLineSeries(grafico);
        linea->setName(s.nome);
        linea->setPointsVisible(true);
        for (const QPointF& p : s.punti) {
            linea->append(p);
            // The first point replaces the starting zeros, which would otherwise stretch the range
            // to 0.
            xMin = primo ? p.x() : std::min(xMin, p.x());
            xMax = primo ? p.x() : std::max(xMax, p.x());
            yMin = primo ? p.y() : std::min(yMin, p.y());
            yMax = primo ? p.y() : std::max(yMax, p.y());
            primo = false;
        }
        grafico->addSeries(linea);
        // Attaching works only after the series is in the chart.
        linea->attachAxis(m_asseX);
        linea->attachAxis(m_asseY);
    }
    // Without points, the 0 to 1 ranges and hidden legend from Svuota remain.
    if (primo)
        return;
    const auto [x0, x1] = Limiti(xMin, xMax);
    const auto [y0, y1] = Limiti(yMin, yMax);
    m_asseX->setRange(x0, x1);
    m_asseY->setRange(y0, y1);
    // Rounds the range just set to even tick values, so it must follow setRange.
    m_asseX->applyNiceNumbers();
    m_asseY->applyNiceNumbers();
    grafico->legend()->setVisible(serie.size() > 1);
}
