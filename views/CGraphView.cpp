#include "CGraphView.h"

#include "CAcqua.h"
#include "CLiquidiCombo.h"
#include "Fluidi.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "Messaggi.h"
#include "TestiStrumenti.h"
#include "TestiViste.h"

#include <QChart>
#include <QChartView>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QValueAxis>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr int ACQUA = 1;
constexpr int FASE_BIFASE = 2;
constexpr long TESTO_SELEZIONA = 30270;
constexpr long TESTO_TEMPERATURA = 20460;
constexpr long TESTO_LIQUIDO_SATURO = 70160;
constexpr long TESTO_VAPORE_SATURO = 70150;
constexpr long TESTO_PRESSIONE_BAR = 10160;

// Each chart: the property it plots, its title's text and unit, its place in the grid.
struct DatiGrafico {
    ProprietaGrafico proprieta;
    long testo;
    const char* unita;
    int riga, colonna;
};
constexpr std::array<DatiGrafico, 6> GRAFICI{{
    {PG_DENSITA, 20540, "kg/m³", 0, 0},
    {PG_VISCOSITA, 20570, "mPa·s", 0, 1},
    {PG_CALORE_SPECIFICO, 20630, "J/kg °C", 1, 0},
    {PG_CONDUCIBILITA, 20600, "W/m °C", 1, 1},
    {PG_PRESSIONE_SATURAZIONE, 20700, "bar", 0, 2},
    {PG_CALORE_LATENTE, 70770, "kJ/kg", 1, 2},
}};
// The fluids of the list: single-phase liquids first, then the two-phase fluids.
const QString ELENCO_FLUIDI =
    QStringLiteral("SELECT TIPOLIQ, NOME, FASI, TMAX, TMIN FROM LIQUID ORDER BY FASI, [ORDER], TIPOLIQ");

// A chart that zooms to the rectangle drawn, steps back with the right
// button (the chart view's own) and shows everything again on a double click.
class CVistaGrafico : public QChartView {
public:
    explicit CVistaGrafico(QWidget* genitore) : QChartView(new QChart, genitore)
    {
        setRubberBand(QChartView::RectangleRubberBand);
        setRenderHint(QPainter::Antialiasing);
        chart()->legend()->setAlignment(Qt::AlignBottom);
        setMinimumSize(280, 200);
        // One pair of axes for the chart's life; each plot sets their ranges and titles.
        auto* x = new QValueAxis;
        x->setTickType(QValueAxis::TicksDynamic);
        x->setTickAnchor(0.0);
        x->setLabelFormat(QStringLiteral("%.0f"));
        chart()->addAxis(x, Qt::AlignBottom);
        auto* y = new QValueAxis;
        y->setLabelFormat(QStringLiteral("%g"));
        chart()->addAxis(y, Qt::AlignLeft);
    }

protected:
    void mouseDoubleClickEvent(QMouseEvent* evento) override
    {
        chart()->zoomReset();
        QChartView::mouseDoubleClickEvent(evento);
    }
};

// Major unit of the temperature axis: 10 °C, or a round multiple of it that
// keeps the labels of a chart a third of the tab wide apart.
double PassoTemperatura(double ampiezza)
{
    for (double passo : {10.0, 20.0, 25.0, 50.0, 100.0, 200.0, 500.0})
        if (ampiezza / passo <= 6.0)
            return passo;
    return 1000.0;
}

} // namespace

CGraphView::CGraphView(ADOConn* connBatterie, QWidget* genitore) : QWidget(genitore), m_connBatterie(connBatterie)
{
    auto* layout = new QVBoxLayout(this);
    auto* comandi = new QHBoxLayout;
    auto* etichetta = new QLabel(this);
    ImpostaIdControllo(etichetta, ID_ETICHETTA);
    m_cbLiquido = new CLiquidiCombo(this);
    ImpostaIdControllo(m_cbLiquido, ID_LIQUIDO);
    m_cbLiquido->setMinimumContentsLength(24);
    m_esporta = new QPushButton(this);
    ImpostaIdControllo(m_esporta, ID_ESPORTA);
    connect(m_esporta, &QPushButton::clicked, this, &CGraphView::OnEsporta);
    m_stampa = new QPushButton(this);
    ImpostaIdControllo(m_stampa, ID_STAMPA);
    connect(m_stampa, &QPushButton::clicked, this, &CGraphView::OnStampaGrafico);
    m_stampa->hide();
    comandi->addWidget(etichetta);
    comandi->addWidget(m_cbLiquido);
    comandi->addStretch();
    comandi->addWidget(m_esporta);
    comandi->addWidget(m_stampa);
    layout->addLayout(comandi);

    m_area = new QWidget(this);
    auto* griglia = new QGridLayout(m_area);
    griglia->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < static_cast<int>(GRAFICI.size()); ++i) {
        m_viste[i] = new CVistaGrafico(m_area);
        ImpostaIdControllo(m_viste[i], ID_DENSITA + i);
        griglia->addWidget(m_viste[i], GRAFICI[i].riga, GRAFICI[i].colonna);
    }
    layout->addWidget(m_area, 1);
    CaricaTesti();
}

CGraphView::~CGraphView() = default;

void CGraphView::OnInitialUpdate()
{
    m_cbLiquido->SetColumns(m_connBatterie, 0, 1);
    if (m_cbLiquido->Open(ELENCO_FLUIDI, CDAOCombo::SORGENTE_SQL))
        m_cbLiquido->Load();
    m_cbLiquido->SetNotifica(true);
    m_cbLiquido->SelectValue(ACQUA);
    m_liquido = std::make_unique<CAcqua>();
    m_freon.reset();
    m_codice = ACQUA;
    Traccia();
}

void CGraphView::CaricaTesti()
{
    m_cbLiquido->Ricarica();
    TrovaControllo<QLabel>(this, ID_ETICHETTA)->setText(Testo(TESTO_SELEZIONA));
    m_esporta->setText(Testo(TS_ESPORTA));
    m_stampa->setText(Testo(TS_STAMPA_GRAFICO));
    Traccia();
}

bool CGraphView::event(QEvent* evento)
{
    if (CMessaggio::NumeroDi(evento) == WM_LIQUIDO_CAMBIATO) {
        OnLiquidoCambiato();
        static_cast<CMessaggio*>(evento)->SetRisultato(-1);
        return true;
    }
    return QWidget::event(evento);
}

void CGraphView::OnLiquidoCambiato()
{
    const int codice = static_cast<int>(m_cbLiquido->RetrieveValue());
    const bool bifase = m_cbLiquido->RetrieveCol(QStringLiteral("FASI")).toInt() == FASE_BIFASE;
    bool fatto = false;
    if (bifase) {
        if (std::unique_ptr<CFreon> freon = CreaRefrigerante(codice)) {
            m_freon = std::move(freon);
            m_liquido.reset();
            m_intervalloFreon = {m_cbLiquido->RetrieveCol(QStringLiteral("TMIN")).toDouble(),
                                 m_cbLiquido->RetrieveCol(QStringLiteral("TMAX")).toDouble()};
            fatto = true;
        }
    } else if (std::unique_ptr<CLiquido> liquido = CreaLiquido(codice, 0, 0.0)) {
        m_liquido = std::move(liquido);
        m_freon.reset();
        fatto = true;
    }
    if (!fatto) {
        // The curves stay those of the fluid shown, and so does the list.
        const QString scelto = m_cbLiquido->RetrieveDesc();
        m_cbLiquido->SelectValue(m_codice);
        MessageBox(Testo(TS_FLUIDO_SENZA_PROPRIETA).arg(scelto, m_cbLiquido->RetrieveDesc()), {},
                   MB_OK | MB_ICONINFORMATION, this);
        return;
    }
    m_codice = codice;
    Traccia();
}

void CGraphView::Traccia()
{
    if (!m_liquido && !m_freon)
        return;
    const Intervallo intervallo = m_liquido ? Intervallo{m_liquido->GetTMin(), m_liquido->GetTMax()} : m_intervalloFreon;
    for (int i = 0; i < static_cast<int>(GRAFICI.size()); ++i) {
        const bool mostra = m_freon || GRAFICI[i].proprieta <= PG_CONDUCIBILITA;
        m_viste[i]->setVisible(mostra);
        if (mostra)
            TracciaGrafico(i, intervallo);
    }
}

void CGraphView::TracciaGrafico(int indice, Intervallo intervallo)
{
    const DatiGrafico& dati = GRAFICI[indice];
    QChart* grafico = m_viste[indice]->chart();
    grafico->removeAllSeries();
    grafico->zoomReset();

    struct Serie {
        QString nome;
        Curva curva;
    };
    std::vector<Serie> serie;
    const QString nome = Testo(dati.testo);
    if (m_liquido) {
        serie.push_back({nome, CurvaLiquido(*m_liquido, dati.proprieta, intervallo.tMin, intervallo.tMax, PUNTI)});
    } else if (dati.proprieta == PG_CALORE_LATENTE) {
        serie.push_back({nome, CurvaRefrigerante(*m_freon, dati.proprieta, FG_VAPORE, intervallo.tMin,
                                                 intervallo.tMax, PUNTI)});
    } else {
        const bool pressione = dati.proprieta == PG_PRESSIONE_SATURAZIONE;
        Curva liquido = CurvaRefrigerante(*m_freon, dati.proprieta, FG_LIQUIDO, intervallo.tMin, intervallo.tMax, PUNTI);
        Curva vapore = CurvaRefrigerante(*m_freon, dati.proprieta, FG_VAPORE, intervallo.tMin, intervallo.tMax, PUNTI);
        // A pure fluid's bubble and dew lines are one line.
        const bool unaLinea = pressione && liquido.size() == vapore.size()
                              && std::equal(liquido.begin(), liquido.end(), vapore.begin(), [](auto a, auto b) {
                                     return std::fabs(a.valore - b.valore) <= 1e-9 * std::fabs(b.valore);
                                 });
        if (unaLinea) {
            serie.push_back({nome, std::move(vapore)});
        } else {
            serie.push_back({Testo(pressione ? TS_BOLLA : TESTO_LIQUIDO_SATURO), std::move(liquido)});
            serie.push_back({Testo(pressione ? TS_RUGIADA : TESTO_VAPORE_SATURO), std::move(vapore)});
        }
    }

    auto* asseX = qobject_cast<QValueAxis*>(grafico->axes(Qt::Horizontal).constFirst());
    auto* asseY = qobject_cast<QValueAxis*>(grafico->axes(Qt::Vertical).constFirst());
    asseX->setTitleText(Testo(TESTO_TEMPERATURA) + QStringLiteral(" (°C)"));
    asseX->setTickInterval(PassoTemperatura(intervallo.tMax - intervallo.tMin));
    if (intervallo.tMax > intervallo.tMin)
        asseX->setRange(intervallo.tMin, intervallo.tMax);
    asseY->setTitleText(dati.proprieta == PG_PRESSIONE_SATURAZIONE
                            ? Testo(TESTO_PRESSIONE_BAR)
                            : nome + QStringLiteral(" (") + QString::fromUtf8(dati.unita) + QLatin1Char(')'));

    double minimo = INFINITY, massimo = -INFINITY;
    for (Serie& s : serie) {
        auto* linea = new QLineSeries;
        linea->setName(s.nome);
        QList<QPointF> punti;
        punti.reserve(static_cast<qsizetype>(s.curva.size()));
        for (const PuntoCurva& p : s.curva) {
            punti.append({p.t, p.valore});
            minimo = std::min(minimo, p.valore);
            massimo = std::max(massimo, p.valore);
        }
        linea->replace(punti);
        grafico->addSeries(linea);
        linea->attachAxis(asseX);
        linea->attachAxis(asseY);
    }
    if (minimo <= massimo) {
        const double margine = massimo > minimo ? 0.0 : std::max(1.0, std::fabs(massimo) * 0.05);
        asseY->setRange(minimo - margine, massimo + margine);
        asseY->applyNiceNumbers();
    }
    grafico->legend()->setVisible(serie.size() > 1);
}

QChart* CGraphView::Grafico(int id) const
{
    const QChartView* vista = Vista(id);
    return vista ? vista->chart() : nullptr;
}

QChartView* CGraphView::Vista(int id) const
{
    const int i = id - ID_DENSITA;
    return i >= 0 && i < static_cast<int>(m_viste.size()) ? m_viste[i] : nullptr;
}

bool CGraphView::EsportaImmagine(const QString& file)
{
    if (m_area->grab().save(file))
        return true;
    MessageBox(Testo(TS_IMMAGINE_NON_SALVATA).arg(file), {}, MB_OK | MB_ICONWARNING, this);
    return false;
}

void CGraphView::OnEsporta()
{
    QFileDialog dialogo(this, Testo(TS_ESPORTA).remove(QStringLiteral("...")),
                        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                        QStringLiteral("PNG (*.png);;JPEG (*.jpg)"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(QStringLiteral("png"));
    if (EseguiModale(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    EsportaImmagine(dialogo.selectedFiles().constFirst());
}

void CGraphView::OnStampaGrafico()
{
    QPrintPreviewDialog anteprima(this);
    connect(&anteprima, &QPrintPreviewDialog::paintRequested, this, &CGraphView::Stampa);
    EseguiModale(anteprima);
}

void CGraphView::Stampa(QPrinter* stampante)
{
    QPainter pittore(stampante);
    const QRect pagina = pittore.viewport();
    QSize dimensione = m_area->size();
    dimensione.scale(pagina.size(), Qt::KeepAspectRatio);
    pittore.setViewport(pagina.x(), pagina.y(), dimensione.width(), dimensione.height());
    pittore.setWindow(m_area->rect());
    m_area->render(&pittore);
}
