#pragma once
#include "CVistaTab.h"
#include <QWidget>
#include <array>
#include <memory>

#include "CurveFluido.h"

class ADOConn;
class CLiquidiCombo;
class QChart;
class QChartView;
class QPrinter;
class QPushButton;

// The property graph tab: a fluid's properties against temperature over its
// whole range, one chart per property. A liquid shows its density,
// viscosity, specific heat and conductivity; a refrigerant or steam shows
// the same properties of the saturated liquid and vapour, its saturation
// pressure (bubble and dew lines) and its latent heat. Each axis is in the
// unit its title names. A chart zooms to a rectangle drawn with the mouse,
// steps back with the right button and returns whole with a double click;
// the charts can be exported as a picture and printed.
//
// The view keeps its own fluid object: choosing a fluid that has no property
// object keeps the curves of the fluid shown, and says so.
class CGraphView : public QWidget, public CVistaTab {
    Q_OBJECT
public:
    enum {
        ID_LIQUIDO = 1548, ID_ETICHETTA = 1180, ID_DENSITA = 1400, ID_VISCOSITA = 1401, ID_CALORE_SPECIFICO = 1402,
        ID_CONDUCIBILITA = 1403, ID_PRESSIONE = 1404, ID_CALORE_LATENTE = 1405, ID_STAMPA = 1144,
        ID_ESPORTA = 1145,
    };
    // Points of each curve.
    static constexpr int PUNTI = 200;

    CGraphView(ADOConn* connBatterie, QWidget* genitore = nullptr);
    ~CGraphView() override;

    // The list of fluids, then pure water.
    void OnInitialUpdate() override;
    // Draws the current fluid in the charts.
    void Traccia();
    // The list's choice: a new fluid object, or the message and the old curves.
    void OnLiquidoCambiato();
    // Titles in the working language.
    void CaricaTesti() override;

    // Saves the charts as a picture (the format by the name's suffix); false
    // after telling the user when it cannot be written.
    bool EsportaImmagine(const QString& file);
    // Asks for a file, then exports.
    void OnEsporta();
    // Print preview of the charts.
    void OnStampaGrafico();
    void Stampa(QPrinter* stampante);

    QChart* Grafico(int id) const;
    QChartView* Vista(int id) const;
    int CodiceFluido() const { return m_codice; }

protected:
    bool event(QEvent* evento) override;

private:
    struct Intervallo {
        double tMin = 0.0, tMax = 0.0;
    };
    void TracciaGrafico(int indice, Intervallo intervallo);

    ADOConn* m_connBatterie;
    CLiquidiCombo* m_cbLiquido;
    QPushButton* m_esporta;
    QPushButton* m_stampa;
    QWidget* m_area;
    std::array<QChartView*, 6> m_viste{};
    int m_codice = 0;
    std::unique_ptr<CLiquido> m_liquido;
    std::unique_ptr<CFreon> m_freon;
    Intervallo m_intervalloFreon;
};
