// The property graph tab: the curves it draws for a liquid and for a
// refrigerant, the fluid it keeps when the list offers one without
// properties, zoom, export and printing.
#include "AmbienteViste.h"
#include "CAcqua.h"
#include "CGraphView.h"
#include "CLiquidiCombo.h"
#include "CreaFreon.h"
#include "IdControllo.h"

#include <QChart>
#include <QChartView>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPrinter>
#include <QPushButton>
#include <QValueAxis>
#include <cmath>

namespace {

QList<QLineSeries*> Serie(const CGraphView& vista, int id)
{
    QList<QLineSeries*> serie;
    for (QAbstractSeries* s : vista.Grafico(id)->series())
        serie << qobject_cast<QLineSeries*>(s);
    return serie;
}

QValueAxis* Asse(const CGraphView& vista, int id, Qt::Orientation orientamento)
{
    return qobject_cast<QValueAxis*>(vista.Grafico(id)->axes(orientamento).value(0));
}

// The curve's value at t, read off its points.
double Leggi(const QLineSeries& serie, double t)
{
    const QList<QPointF> punti = serie.points();
    for (int i = 1; i < punti.size(); ++i)
        if (punti[i].x() >= t) {
            const QPointF a = punti[i - 1], b = punti[i];
            return a.y() + (b.y() - a.y()) * (t - a.x()) / (b.x() - a.x());
        }
    return NAN;
}

class Grafico : public AmbienteViste {
protected:
    std::unique_ptr<CGraphView> Apri()
    {
        auto vista = std::make_unique<CGraphView>(&m_batterie);
        vista->resize(1100, 700);
        vista->OnInitialUpdate();
        return vista;
    }
};

// The tab opens on pure water over its whole range, the four liquid charts
// in the units of their titles: viscosity in mPa s, 1.0016 at 20 °C (IAPWS).
TEST_F(Grafico, AcquaAllApertura)
{
    auto vista = Apri();
    EXPECT_EQ(vista->CodiceFluido(), 1);
    EXPECT_EQ(TrovaControllo<CLiquidiCombo>(vista.get(), CGraphView::ID_LIQUIDO)->RetrieveValue(), 1);
    EXPECT_EQ(TrovaControllo<QLabel>(vista.get(), CGraphView::ID_ETICHETTA)->text(), "Selezionare un componente");
    const CAcqua acqua;
    struct {
        int id;
        QString titolo;
        double a20;
    } const casi[] = {
        {CGraphView::ID_DENSITA, "Densità (kg/m³)", acqua.Densita(20.0)},
        {CGraphView::ID_VISCOSITA, "Viscosità (mPa·s)", acqua.Viscosita(20.0) * 1000.0},
        {CGraphView::ID_CALORE_SPECIFICO, "Calore specifico (J/kg °C)", acqua.CaloreSpecifico(20.0)},
        {CGraphView::ID_CONDUCIBILITA, "Conducibilità (W/m °C)", acqua.Conducivita(20.0)},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.id);
        EXPECT_FALSE(vista->Vista(c.id)->isHidden());
        const QList<QLineSeries*> serie = Serie(*vista, c.id);
        ASSERT_EQ(serie.size(), 1);
        EXPECT_EQ(serie[0]->count(), CGraphView::PUNTI);
        EXPECT_NEAR(Leggi(*serie[0], 20.0), c.a20, 1e-3 * std::fabs(c.a20));
        const QValueAxis* x = Asse(*vista, c.id, Qt::Horizontal);
        EXPECT_DOUBLE_EQ(x->min(), acqua.GetTMin());
        EXPECT_DOUBLE_EQ(x->max(), acqua.GetTMax());
        EXPECT_EQ(x->tickInterval(), 50.0); // 200 K: a round multiple of 10 °C
        EXPECT_EQ(x->titleText(), "Temperatura (°C)");
        EXPECT_EQ(Asse(*vista, c.id, Qt::Vertical)->titleText(), c.titolo);
    }
    EXPECT_NEAR(Leggi(*Serie(*vista, CGraphView::ID_VISCOSITA)[0], 20.0), 1.0016, 0.005);
    // The saturation charts belong to two-phase fluids.
    EXPECT_TRUE(vista->Vista(CGraphView::ID_PRESSIONE)->isHidden());
    EXPECT_TRUE(vista->Vista(CGraphView::ID_CALORE_LATENTE)->isHidden());
    EXPECT_FALSE(vista->Grafico(CGraphView::ID_DENSITA)->legend()->isVisible());
}

// A refrigerant draws its saturation curve: R134a's saturation pressure is
// 2.928 bar at 0 °C and 10.166 bar at 40 °C (Tillner-Roth and Baehr 1994);
// the other charts show the saturated liquid and vapour.
TEST_F(Grafico, CurvaDiSaturazioneDiUnRefrigerante)
{
    auto vista = Apri();
    Scegli(TrovaControllo<CLiquidiCombo>(vista.get(), CGraphView::ID_LIQUIDO), 4);
    ASSERT_EQ(vista->CodiceFluido(), 4);
    ASSERT_TRUE(m_messaggi.isEmpty());
    const QList<QLineSeries*> pressione = Serie(*vista, CGraphView::ID_PRESSIONE);
    ASSERT_EQ(pressione.size(), 1); // a pure fluid: bubble and dew lines are one
    EXPECT_EQ(pressione[0]->name(), "Pressione di saturazione");
    EXPECT_NEAR(Leggi(*pressione[0], 0.0), 2.928, 0.01);
    EXPECT_NEAR(Leggi(*pressione[0], 40.0), 10.166, 0.03);
    EXPECT_EQ(Asse(*vista, CGraphView::ID_PRESSIONE, Qt::Horizontal)->min(), -40.0);
    EXPECT_EQ(Asse(*vista, CGraphView::ID_PRESSIONE, Qt::Horizontal)->max(), 90.0);
    EXPECT_EQ(Asse(*vista, CGraphView::ID_PRESSIONE, Qt::Vertical)->titleText(), "Pressione (bar)");
    // The curve rises all along.
    const QList<QPointF> punti = pressione[0]->points();
    for (int i = 1; i < punti.size(); ++i)
        EXPECT_GT(punti[i].y(), punti[i - 1].y());

    const QList<QLineSeries*> densita = Serie(*vista, CGraphView::ID_DENSITA);
    ASSERT_EQ(densita.size(), 2);
    EXPECT_EQ(densita[0]->name(), "Liquido saturo");
    EXPECT_EQ(densita[1]->name(), "Vapore saturo");
    EXPECT_NEAR(Leggi(*densita[0], 0.0), 1294.8, 2.0);
    EXPECT_NEAR(Leggi(*densita[1], 0.0), 14.43, 0.1);
    EXPECT_TRUE(vista->Grafico(CGraphView::ID_DENSITA)->legend()->isVisible());
    // Latent heat, kJ/kg: 198.6 at 0 °C.
    EXPECT_NEAR(Leggi(*Serie(*vista, CGraphView::ID_CALORE_LATENTE)[0], 0.0), 198.6, 0.5);
    for (int id = CGraphView::ID_DENSITA; id <= CGraphView::ID_CALORE_LATENTE; ++id)
        EXPECT_FALSE(vista->Vista(id)->isHidden()) << id;
}

// A zeotropic blend's bubble line lies above its dew line.
TEST_F(Grafico, MisceleConDueLinee)
{
    auto vista = Apri();
    Scegli(TrovaControllo<CLiquidiCombo>(vista.get(), CGraphView::ID_LIQUIDO), 12); // R407C
    const QList<QLineSeries*> pressione = Serie(*vista, CGraphView::ID_PRESSIONE);
    ASSERT_EQ(pressione.size(), 2);
    EXPECT_EQ(pressione[0]->name(), "Bolla");
    EXPECT_EQ(pressione[1]->name(), "Rugiada");
    EXPECT_GT(Leggi(*pressione[0], 0.0), Leggi(*pressione[1], 0.0) * 1.1);
}

// A fluid without a property object keeps the curves and the list on the
// fluid shown, and says so; the next known fluid draws as usual.
TEST_F(Grafico, FluidoSconosciutoLasciaLeCurve)
{
    auto vista = Apri();
    auto* lista = TrovaControllo<CLiquidiCombo>(vista.get(), CGraphView::ID_LIQUIDO);
    const QList<QPointF> prima = Serie(*vista, CGraphView::ID_DENSITA)[0]->points();
    // The user liquid has no object of its own.
    const int indice = lista->findData(QVariant::fromValue<qlonglong>(3));
    lista->setCurrentIndex(indice);
    emit lista->activated(indice);
    ASSERT_EQ(m_messaggi.size(), 1);
    EXPECT_EQ(m_messaggi.front().testo,
              "Nessuna proprietà disponibile per Liquido utente: il grafico resta su Acqua.");
    EXPECT_EQ(vista->CodiceFluido(), 1);
    EXPECT_EQ(lista->RetrieveValue(), 1);
    EXPECT_EQ(Serie(*vista, CGraphView::ID_DENSITA)[0]->points(), prima);
    // Redrawing still asks the fluid kept.
    vista->Traccia();
    EXPECT_EQ(Serie(*vista, CGraphView::ID_DENSITA)[0]->points(), prima);

    Scegli(lista, 10); // sea water
    EXPECT_EQ(vista->CodiceFluido(), 10);
    const QList<QLineSeries*> mare = Serie(*vista, CGraphView::ID_DENSITA);
    ASSERT_EQ(mare.size(), 1);
    EXPECT_GT(Leggi(*mare[0], 20.0), 1020.0);
}

// A fluid whose range is a single temperature has no curve.
TEST_F(Grafico, IntervalloVuoto)
{
    CLiquido utente;
    liq proprieta;
    proprieta.coefficienti = {4000.0, 1000.0, 1e-3, 0.6};
    proprieta.tMin = proprieta.tMax = 20.0;
    utente.SetProprieta(proprieta);
    EXPECT_TRUE(CurvaLiquido(utente, PG_DENSITA, utente.GetTMin(), utente.GetTMax(), 200).empty());
    auto freon = refrigeranti::CreaFreon(43);
    // CO2 beyond its critical point (31 °C) gives no points there.
    const Curva co2 = CurvaRefrigerante(*freon, PG_PRESSIONE_SATURAZIONE, FG_VAPORE, 0.0, 40.0, 41);
    ASSERT_FALSE(co2.empty());
    EXPECT_LT(co2.back().t, 31.1);
    EXPECT_LT(co2.size(), 41u);
}

// A rectangle drawn zooms in; a double click shows the whole curve again.
TEST_F(Grafico, ZoomERitorno)
{
    auto vista = Apri();
    vista->show();
    QChartView* grafico = vista->Vista(CGraphView::ID_DENSITA);
    const QValueAxis* x = Asse(*vista, CGraphView::ID_DENSITA, Qt::Horizontal);
    const double min = x->min(), max = x->max();
    const QRectF area = grafico->chart()->plotArea();
    grafico->chart()->zoomIn(QRectF(area.center(), area.size() / 4));
    EXPECT_GT(x->min(), min);
    EXPECT_LT(x->max(), max);
    QTest::mouseDClick(grafico->viewport(), Qt::LeftButton, {}, area.center().toPoint());
    EXPECT_DOUBLE_EQ(x->min(), min);
    EXPECT_DOUBLE_EQ(x->max(), max);
}

// The charts as a picture, the file asked for through the save dialog; a
// file that cannot be written is said.
TEST_F(Grafico, EsportaImmagine)
{
    auto vista = Apri();
    vista->show();
    const QString file = m_cartella.filePath("grafico.png");
    CSostituisciModali modali([&](QDialog& d) {
        auto& dialogo = dynamic_cast<QFileDialog&>(d);
        EXPECT_EQ(dialogo.acceptMode(), QFileDialog::AcceptSave);
        dialogo.selectFile(file);
        return int(QDialog::Accepted);
    });
    TrovaControllo<QPushButton>(vista.get(), CGraphView::ID_ESPORTA)->click();
    QImage immagine(file);
    ASSERT_FALSE(immagine.isNull());
    EXPECT_GT(immagine.width(), 500);
    EXPECT_TRUE(m_messaggi.isEmpty());
    EXPECT_FALSE(vista->EsportaImmagine(m_cartella.filePath("manca/grafico.png")));
    ASSERT_EQ(m_messaggi.size(), 1);
    EXPECT_TRUE(m_messaggi.front().testo.startsWith("Impossibile salvare"));
}

TEST_F(Grafico, StampaSuPdf)
{
    auto vista = Apri();
    vista->show();
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setOutputFormat(QPrinter::PdfFormat);
    const QString file = m_cartella.filePath("grafico.pdf");
    stampante.setOutputFileName(file);
    vista->Stampa(&stampante);
    EXPECT_GT(QFileInfo(file).size(), 10000);
}

// The charts after the view has laid them out, as the user sees them.
void FotografaGrafico(CGraphView& vista, const QString& nome)
{
    QTest::qWait(50);
    Fotografa(vista, nome);
}

TEST_F(Grafico, Fotografie)
{
    auto vista = Apri();
    vista->show();
    FotografaGrafico(*vista, "grafico-acqua-it");
    Scegli(TrovaControllo<CLiquidiCombo>(vista.get(), CGraphView::ID_LIQUIDO), 16);
    FotografaGrafico(*vista, "grafico-r410a-it");
    Lingua("English");
    vista->CaricaTesti();
    EXPECT_EQ(Asse(*vista, CGraphView::ID_DENSITA, Qt::Vertical)->titleText(), "Density (kg/m³)");
    EXPECT_EQ(Serie(*vista, CGraphView::ID_DENSITA)[0]->name(), "Saturated liquid");
    FotografaGrafico(*vista, "grafico-r410a-en");
    Scegli(TrovaControllo<CLiquidiCombo>(vista.get(), CGraphView::ID_LIQUIDO), 1);
    FotografaGrafico(*vista, "grafico-acqua-en");
}

} // namespace
