// The capacity analysis driven headless as a user would: a coil set up on
// the single-phase screen, the analysis opened on it, ranges typed, the
// sweep run; every point is checked against the same coil rated alone on
// the single-phase screen at that point's conditions.
#include "ProvaAnalisi.h"
#include "AmbienteProva.h"
#include "CAnalisiResaView.h"
#include "CCalcoloDlg.h"
#include "CEditHNum.h"
#include "CErrorDlg.h"
#include "CEsportaExcel.h"
#include "CGenGridWnd.h"
#include "CGraficoAnalisi.h"
#include "CLibroExcel.h"
#include "CLumoDlgStampa.h"
#include "CStampaRisultati.h"
#include "CLabel.h"
#include "CLiquidiCombo.h"
#include "CMonoView.h"
#include "CSelEdit.h"
#include "CTubiEdit.h"
#include "CWaitDialog.h"
#include "Fluidi.h"
#include "Fotografia.h"
#include "IdControllo.h"
#include "RisultatiCalcolo.h"
#include "ServiziMono.h"
#include "TestiAnalisi.h"
#include "TestiVista.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstdlib>
#include <functional>

namespace {

using namespace prova_analisi;

// The single-phase screen with a cooling coil of 24 tubes x 1200 mm, 4 rows
// and 8 circuits, air at 27 °C and 50 %, 6000 m3/h, chilled water in at
// 7 °C, 4000 l/h.
class AnalisiResa : public ProvaAnalisi<CMonoView> {
protected:
    void SetUp() override
    {
        Prepara(&RegistraServiziMono);
        CMonoView& v = *m_vista;
        Digita(v.m_editTubi, QStringLiteral("24"));
        Digita(v.m_numLunghezza, QStringLiteral("1200"));
        Digita(v.m_numTAria, QStringLiteral("27"));
        Digita(v.m_numUmidita, QStringLiteral("50"));
        Digita(v.m_numPortataAria, QStringLiteral("6000"));
        ASSERT_TRUE(v.m_comboFluido->SelectValue(1));
        v.OnLiquidoCambiato();
        Scegli(v.m_tipoDato, 3);
        Digita(v.m_numValore, QStringLiteral("4"));
        Scegli(v.m_selTemperatura, 0);
        Digita(v.m_numTLiquido, QStringLiteral("7"));
        Scegli(v.m_unitaPortataLiquido, 4);
        Digita(v.m_numPortataLiquido, QStringLiteral("4000"));
        Scegli(v.m_tipoDatoLiquido, 1);
        Digita(v.m_numValoreLiquido, QStringLiteral("8"));
    }
};

// The ranges start on the calculation's own conditions, from = to.
TEST_F(AnalisiResa, PrendeLeCondizioniDelCalcolo)
{
    CAnalisiResaView& a = Apri();
    const auto valore = [&](Asse asse, int quale) {
        double v = 0.0;
        EXPECT_TRUE(a.Campo(asse, quale)->Leggi(v));
        return v;
    };
    const std::pair<Asse, double> attesi[] = {{CPuntiAnalisi::T_ARIA, 27.0},
                                              {CPuntiAnalisi::PORTATA_ARIA, 6000.0},
                                              {CPuntiAnalisi::FLUIDO, 7.0},
                                              {CPuntiAnalisi::LATO_LIQUIDO, 4000.0}};
    for (const auto& [asse, v] : attesi) {
        EXPECT_NEAR(valore(asse, 0), v, 1e-6) << asse;
        EXPECT_NEAR(valore(asse, 1), v, 1e-6) << asse;
    }
    EXPECT_EQ(TrovaControllo<CLabel>(&a, 1003)->text(), QString::fromStdString(m_doc->m_dim.liquido.nome));
    EXPECT_EQ(TrovaControllo<CLabel>(&a, 1030)->text(), TestoVista(10300));
    EXPECT_FALSE(a.Campo(CPuntiAnalisi::LATO_LIQUIDO, 0)->isHidden());
    EXPECT_EQ(Testo(1, CAnalisiResaView::COL_PORTATA_FLUIDO), QStringLiteral("l/h"));
}

// Sweeping the air flow: each point is the coil rated alone at that flow,
// the chart plots the capacity against the flow, and the open calculation
// is exactly as it was.
TEST_F(AnalisiResa, PortataAriaComeLaBatteriaDaSola)
{
    CAnalisiResaView& a = Apri();
    Intervallo(CPuntiAnalisi::PORTATA_ARIA, "4000", "8000", "2000");
    const std::string prima = Istantanea(*m_doc);
    a.EseguiAnalisi();
    EXPECT_EQ(Istantanea(*m_doc), prima);
    EXPECT_TRUE(m_ambiente->m_mostrati.empty());
    ASSERT_EQ(a.Righe().size(), 3u);
    ASSERT_EQ(Righe(), 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Cella(i + 2, 0), i + 1);
        EXPECT_NEAR(Cella(i + 2, CAnalisiResaView::COL_PORTATA_ARIA), 4000.0 + 2000.0 * i, 0.01);
        EXPECT_EQ(Cella(i + 2, CAnalisiResaView::COL_T_ARIA), 27.0);
        EXPECT_EQ(Cella(i + 2, CAnalisiResaView::COL_FLUIDO_INGRESSO), 7.0);
    }
    // More air, more capacity.
    EXPECT_LT(a.Righe()[0].r.potenza, a.Righe()[1].r.potenza);
    EXPECT_LT(a.Righe()[1].r.potenza, a.Righe()[2].r.potenza);
    ASSERT_EQ(a.Grafico()->SerieMostrate().size(), 1u);
    // The table is on the clipboard, ready for a spreadsheet.
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("8000")));
    ConfrontaConLaSchermata(CPuntiAnalisi::PORTATA_ARIA, m_vista->m_numPortataAria);
}

// Sweeping the liquid inlet downward, as typed (the step typed without its
// sign): 13, 10 and 7 °C, the end included, each the coil rated alone.
TEST_F(AnalisiResa, IngressoLiquidoDiscendenteComeDigitato)
{
    CAnalisiResaView& a = Apri();
    Intervallo(CPuntiAnalisi::FLUIDO, "13", "7", "3");
    const std::string prima = Istantanea(*m_doc);
    a.EseguiAnalisi();
    EXPECT_EQ(Istantanea(*m_doc), prima);
    ASSERT_EQ(a.Righe().size(), 3u);
    const double attesi[] = {13.0, 10.0, 7.0};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Cella(i + 2, CAnalisiResaView::COL_FLUIDO_INGRESSO), attesi[i]);
    // Warmer water cools less.
    EXPECT_LT(a.Righe()[0].r.potenza, a.Righe()[2].r.potenza);
    ConfrontaConLaSchermata(CPuntiAnalisi::FLUIDO, m_vista->m_numTLiquido);
}

// The chilled-water coil with its headers sized automatically: the screen,
// its stored calculation and a sweep point show the tube-side pressure drop
// with the headers the run sized.
TEST_F(AnalisiResa, PerditaDiCaricoConICollettoriDimensionati)
{
    PerditaConICollettoriDimensionati(CPuntiAnalisi::PORTATA_ARIA, m_vista->m_numPortataAria, 6000.0, 1e-9);
}

// Circuits chosen for a required tube-side pressure drop, headers sized
// automatically: the coil is rated again with the headers sized, so that its
// circuits leave them their share. The pressure drop shown, the headers'
// loss in it, keeps the requirement (within its tolerance, without the
// screen's warning), is the engine's with those headers typed in, and a
// sweep point at the same conditions shows it too.
TEST_F(AnalisiResa, PerditaRichiestaConICollettoriDimensionati)
{
    Scegli(m_vista->m_tipoDatoLiquido, 0);
    // 4000 l/h: 9, 12.5 and 18 kPa each fit the tubes of 9, 8 and 7 circuits
    // alone but not with the headers (about 1 kPa); 20 kPa fits both.
    for (const char* richiesta : {"9", "12.5", "18", "20"}) {
        SCOPED_TRACE(richiesta);
        Digita(m_vista->m_numValoreLiquido, QString::fromLatin1(richiesta));
        const risultato schermata = DaSola(m_vista->m_numPortataAria, 6000.0);
        ASSERT_GT(schermata.potenza, 0.0);
        EXPECT_LE(schermata.dpLiquido, std::atof(richiesta) * (1.0 + g_tollDpLiquido / 100.0));
        const risultato con = ConICollettoriDellaCorsa();
        EXPECT_EQ(schermata.circuiti, con.circuiti);
        EXPECT_NEAR(schermata.dpLiquido, con.dpLiquido, 1e-9 * con.dpLiquido);
        CAnalisiResaView& a = Apri();
        Intervallo(CPuntiAnalisi::PORTATA_ARIA, "6000", "9000", "3000");
        a.EseguiAnalisi();
        ASSERT_EQ(a.Righe().size(), 2u);
        EXPECT_DOUBLE_EQ(a.Righe()[0].r.dpLiquido, schermata.dpLiquido);
        EXPECT_EQ(a.Righe()[0].r.circuiti, schermata.circuiti);
    }
}

// Two ranges at once: nine points in odometer order, one plotted series per
// air temperature; the same rows whether rated on one core or several. The
// screenshot shows the grid and the chart.
TEST_F(AnalisiResa, DueIntervalliInOrdineEInParallelo)
{
    CAnalisiResaView& a = Apri();
    Intervallo(CPuntiAnalisi::T_ARIA, "25", "35", "5");
    Intervallo(CPuntiAnalisi::PORTATA_ARIA, "4000", "8000", "2000");
    a.m_nThread = 1;
    a.EseguiAnalisi();
    ASSERT_EQ(a.Righe().size(), 9u);
    const std::vector<CAnalisiResaView::RigaAnalisi> unCore = a.Righe();
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(Cella(i + 2, 0), i + 1);
        EXPECT_EQ(Cella(i + 2, CAnalisiResaView::COL_T_ARIA), 25.0 + 5.0 * (i / 3));
        EXPECT_NEAR(Cella(i + 2, CAnalisiResaView::COL_PORTATA_ARIA), 4000.0 + 2000.0 * (i % 3), 0.01);
        // The humidity is relative: the same at every air temperature.
        EXPECT_EQ(Cella(i + 2, CAnalisiResaView::COL_UR_ARIA), 50.0);
    }
    // A cooling coil: at each air flow warmer air gives more capacity, and at
    // each air temperature more air gives more.
    for (int i = 0; i < 3; ++i) {
        const auto potenza = [&](int t, int q) { return unCore[static_cast<std::size_t>(3 * t + q)].r.potenza; };
        EXPECT_LT(potenza(0, i), potenza(1, i)) << i;
        EXPECT_LT(potenza(1, i), potenza(2, i)) << i;
        EXPECT_LT(potenza(i, 0), potenza(i, 1)) << i;
        EXPECT_LT(potenza(i, 1), potenza(i, 2)) << i;
    }
    const auto& serie = a.Grafico()->SerieMostrate();
    ASSERT_EQ(serie.size(), 3u);
    for (const auto& s : serie)
        EXPECT_EQ(s.punti.size(), 3u);
    EXPECT_TRUE(serie[2].nome.contains(QStringLiteral("35"))) << serie[2].nome.toStdString();

    a.m_nThread = 3;
    a.EseguiAnalisi();
    ASSERT_EQ(a.Righe().size(), 9u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(a.Righe()[static_cast<std::size_t>(i)].punto.numero, i + 1);
        EXPECT_EQ(a.Righe()[static_cast<std::size_t>(i)].r.potenza, unCore[static_cast<std::size_t>(i)].r.potenza) << i;
        EXPECT_EQ(Cella(i + 2, 0), i + 1);
    }
    QApplication::processEvents();
    Fotografa(a, QStringLiteral("analisi_resa"));
}

// With the humidity given as absolute humidity, that humidity is held while
// the air temperature moves: the relative humidity of each row is the one of
// the same water content at the row's temperature.
TEST_F(AnalisiResa, UmiditaAssolutaTenutaAlVariareDellAria)
{
    CAnalisiResaView& a = Apri();
    m_doc->m_dim.tipoUmidita = 3;
    SendMessage(&a, WM_TAB_ATTIVATO, 0, 8);
    const double assoluta = ConvertiUmidita(27.0, 50.0, m_doc->m_dim, nullptr, 1);
    Intervallo(CPuntiAnalisi::T_ARIA, "24", "30", "3");
    a.EseguiAnalisi();
    ASSERT_EQ(a.Righe().size(), 3u);
    double prima = 101.0;
    for (const auto& riga : a.Righe()) {
        EXPECT_LT(riga.urAria, prima);
        prima = riga.urAria;
        dim d = m_doc->m_dim;
        d.tAriaIngresso = riga.tAria;
        EXPECT_NEAR(ConvertiUmidita(riga.tAria, riga.urAria, d, nullptr, 1), assoluta, 0.01) << riga.tAria;
    }
    // At the calculation's own temperature, its own relative humidity.
    EXPECT_NEAR(a.Righe()[1].urAria, 50.0, 0.1);
}

// Cancel in the progress window: the points rated so far stay, in order and
// plotted, and the open calculation is as it was.
TEST_F(AnalisiResa, AnnullataTieneIPuntiFatti)
{
    CAnalisiResaView& a = Apri();
    Intervallo(CPuntiAnalisi::T_ARIA, "20", "39", "1");
    Intervallo(CPuntiAnalisi::PORTATA_ARIA, "4000", "7800", "200");
    const std::string prima = Istantanea(*m_doc);
    QTimer annulla;
    bool cliccato = false;
    QObject::connect(&annulla, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* attesa = qobject_cast<CWaitDialog*>(w); attesa && attesa->isVisible() && !cliccato) {
                cliccato = true;
                QTest::mouseClick(TrovaControllo<QPushButton>(attesa, IDCANCEL), Qt::LeftButton);
            }
    });
    annulla.start(5);
    a.EseguiAnalisi();
    annulla.stop();
    ASSERT_TRUE(cliccato);
    const std::size_t fatti = a.Righe().size();
    EXPECT_LT(fatti, 400u);
    ASSERT_EQ(Righe(), static_cast<int>(fatti) + 1);
    for (std::size_t i = 0; i < fatti; ++i)
        EXPECT_EQ(Cella(static_cast<int>(i) + 2, 0), static_cast<double>(i + 1));
    std::size_t tracciati = 0;
    for (const auto& serie : a.Grafico()->SerieMostrate())
        tracciati += serie.punti.size();
    EXPECT_EQ(tracciati, fatti);
    EXPECT_EQ(Istantanea(*m_doc), prima);
}

// Metric units write the shown rows again in those units; back to SI gives
// the first figures.
TEST_F(AnalisiResa, LeUnitaSonoQuelleDeiValori)
{
    CAnalisiResaView& a = Apri();
    Intervallo(CPuntiAnalisi::PORTATA_ARIA, "5000", "6000", "1000");
    a.EseguiAnalisi();
    ASSERT_EQ(a.Righe().size(), 2u);
    const risultato& r = a.Righe()[0].r;
    const double kW = Cella(2, CAnalisiResaView::COL_POTENZA);
    TrovaControllo<QRadioButton>(&a, 1198)->click();
    EXPECT_FALSE(a.UnitaSI());
    EXPECT_EQ(Testo(1, CAnalisiResaView::COL_POTENZA), QStringLiteral("kcal/h"));
    EXPECT_EQ(Testo(1, CAnalisiResaView::COL_DP_ARIA), QStringLiteral("mmH2O"));
    EXPECT_EQ(Testo(1, CAnalisiResaView::COL_DP_FLUIDO), QStringLiteral("mH2O"));
    EXPECT_EQ(Cella(2, CAnalisiResaView::COL_POTENZA), std::trunc(r.potenza));
    EXPECT_EQ(Cella(2, CAnalisiResaView::COL_DP_ARIA), RoundTo(r.dpGas / 9.8, 2));
    EXPECT_EQ(Cella(2, CAnalisiResaView::COL_DP_FLUIDO), RoundTo(r.dpLiquido / 9.8, 2));
    EXPECT_EQ(a.Grafico()->SerieMostrate()[0].punti[0].y(), std::trunc(r.potenza));
    TrovaControllo<QRadioButton>(&a, 1197)->click();
    EXPECT_EQ(Testo(1, CAnalisiResaView::COL_POTENZA), QStringLiteral("kW"));
    EXPECT_EQ(Cella(2, CAnalisiResaView::COL_POTENZA), kW);
    EXPECT_EQ(Cella(2, CAnalisiResaView::COL_DP_ARIA), RoundTo(r.dpGas, 2));
}

// Leaving a from or to field makes the step a tenth of the span, with its sign.
TEST_F(AnalisiResa, IlPassoSiRicalcola)
{
    CAnalisiResaView& a = Apri();
    struct Caso {
        const char* da;
        const char* a;
        double passo;
    };
    const Caso casi[] = {{"20", "30", 1.0}, {"30", "20", -1.0}, {"1000", "2000", 100.0}};
    for (const Caso& c : casi) {
        Digita(a.Campo(CPuntiAnalisi::T_ARIA, 0), QString::fromLatin1(c.da));
        Digita(a.Campo(CPuntiAnalisi::T_ARIA, 1), QString::fromLatin1(c.a));
        double passo = 0.0;
        ASSERT_TRUE(a.Campo(CPuntiAnalisi::T_ARIA, 2)->Leggi(passo));
        EXPECT_DOUBLE_EQ(passo, c.passo) << c.da << " " << c.a;
    }
    // A step typed after them stays, also when a run takes the focus from a
    // to field the user only clicked into.
    Intervallo(CPuntiAnalisi::T_ARIA, "20", "30", "5");
    a.Campo(CPuntiAnalisi::T_ARIA, 1)->setFocus();
    a.EseguiAnalisi();
    a.Campo(CPuntiAnalisi::FLUIDO, 0)->setFocus();
    QApplication::processEvents();
    double passo = 0.0;
    ASSERT_TRUE(a.Campo(CPuntiAnalisi::T_ARIA, 2)->Leggi(passo));
    EXPECT_EQ(passo, 5.0);
    EXPECT_EQ(a.Righe().size(), 3u);
    // A step the user typed is not replaced by a to typed after it: the sweep runs towards the to by it.
    Digita(a.Campo(CPuntiAnalisi::PORTATA_ARIA, 0), QStringLiteral("8000"));
    Digita(a.Campo(CPuntiAnalisi::PORTATA_ARIA, 2), QStringLiteral("2000"));
    Digita(a.Campo(CPuntiAnalisi::PORTATA_ARIA, 1), QStringLiteral("4000"));
    double passoPortata = 0.0;
    ASSERT_TRUE(a.Campo(CPuntiAnalisi::PORTATA_ARIA, 2)->Leggi(passoPortata));
    EXPECT_DOUBLE_EQ(passoPortata, 2000.0);
}

// A range with a span and no step at run time goes in ten steps: eleven points.
TEST_F(AnalisiResa, SenzaPassoDieciPassi)
{
    CAnalisiResaView& a = Apri();
    Intervallo(CPuntiAnalisi::PORTATA_ARIA, "5000", "6000", "0");
    a.EseguiAnalisi();
    EXPECT_EQ(a.Righe().size(), 11u);
    double passo = 0.0;
    ASSERT_TRUE(a.Campo(CPuntiAnalisi::PORTATA_ARIA, 2)->Leggi(passo));
    EXPECT_EQ(passo, 100.0);
}

// Nothing to sweep: the reason is said and the grid keeps its rows. Steps
// of opposite sign do not cancel each other out.
TEST_F(AnalisiResa, NienteDaScandire)
{
    CAnalisiResaView& a = Apri();
    Intervallo(CPuntiAnalisi::PORTATA_ARIA, "5000", "6000", "1000");
    a.EseguiAnalisi();
    ASSERT_EQ(Righe(), 3);
    Intervallo(CPuntiAnalisi::PORTATA_ARIA, "6000", "6000", "0");
    m_ambiente->m_mostrati.clear();
    a.EseguiAnalisi();
    ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
    // The message names the rows whose "to" is to change, and the first of them takes the cursor.
    const QString messaggio = m_ambiente->m_mostrati[0].testo;
    EXPECT_TRUE(messaggio.startsWith(TestoVista(70170))) << messaggio.toStdString();
    for (const int etichetta : {1004, 1204})
        EXPECT_TRUE(messaggio.contains(TrovaControllo<CLabel>(&a, etichetta)->text().trimmed())) << messaggio.toStdString();
    QApplication::processEvents();
    EXPECT_TRUE(a.Campo(CPuntiAnalisi::T_ARIA, 1)->hasFocus());
    EXPECT_EQ(Righe(), 3);

    Intervallo(CPuntiAnalisi::T_ARIA, "27", "28", "1");
    Intervallo(CPuntiAnalisi::FLUIDO, "7", "6", "-1");
    m_ambiente->m_mostrati.clear();
    a.EseguiAnalisi();
    EXPECT_TRUE(m_ambiente->m_mostrati.empty());
    EXPECT_EQ(a.Righe().size(), 4u);
}

// A point the engine gives no usable result for shows no row and is named
// when the run ends; the other points keep their own numbers.
TEST_F(AnalisiResa, UnPuntoSenzaRisultatoSiDice)
{
    CAnalisiResaView& a = Apri();
    // Water entering at the air's own temperature exchanges nothing.
    Intervallo(CPuntiAnalisi::FLUIDO, "17", "37", "10");
    a.EseguiAnalisi();
    ASSERT_EQ(a.Righe().size(), 2u);
    EXPECT_EQ(Righe(), 3);
    EXPECT_EQ(Cella(2, 0), 1.0);
    EXPECT_EQ(Cella(3, 0), 3.0);
    EXPECT_EQ(Cella(3, CAnalisiResaView::COL_FLUIDO_INGRESSO), 37.0);
    ASSERT_EQ(a.PuntiFalliti().size(), 1u);
    EXPECT_EQ(a.PuntiFalliti()[0].first, 2);
    ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
    const QString messaggio = m_ambiente->m_mostrati[0].testo;
    EXPECT_TRUE(messaggio.startsWith(TestoVista(TA_PUNTI_FALLITI))) << messaggio.toStdString();
    EXPECT_TRUE(messaggio.contains(TestoVista(TA_PUNTO).arg(2).arg(QString()))) << messaggio.toStdString();
}

// A point refused for its liquid velocity is named with the velocity, the
// limit and what to change, as the coil screen says it.
TEST_F(AnalisiResa, UnPuntoTroppoLentoSiDiceConLeCifre)
{
    CAnalisiResaView& a = Apri();
    Intervallo(CPuntiAnalisi::LATO_LIQUIDO, "100", "4000", "3900");
    a.EseguiAnalisi();
    ASSERT_EQ(a.PuntiFalliti().size(), 1u);
    EXPECT_EQ(a.PuntiFalliti()[0].first, 1);
    ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
    const QString messaggio = m_ambiente->m_mostrati[0].testo;
    static const QRegularExpression cifre(QStringLiteral(
        "Punto 1: Velocità del liquido [0-9.,]+ m/s sotto il minimo di [0-9.,]+ m/s con 8 circuiti\\. .*l/h"));
    EXPECT_TRUE(cifre.match(messaggio).hasMatch()) << messaggio.toStdString();
}

// A coil whose fluid could not be read is not swept: the user is told.
TEST_F(AnalisiResa, FluidoNonLettoFermaLAnalisi)
{
    struct Caso {
        const char* nome;
        std::function<void(CAnalisiResaView&)> prepara;
    };
    const Caso casi[] = {
        {"no records handed over", [](CAnalisiResaView& a) { a.SetDati(nullptr, nullptr, nullptr); }},
        {"a condenser without its refrigerant", [](CAnalisiResaView& a) { a.m_nTipo = TB_CONDENSATORE; }},
        {"a liquid code without a liquid", [this](CAnalisiResaView&) { m_doc->m_dim.liquido.id = 9999; }},
    };
    for (const Caso& c : casi) {
        CAnalisiResaView& a = Apri();
        Intervallo(CPuntiAnalisi::PORTATA_ARIA, "5000", "6000", "1000");
        c.prepara(a);
        const std::string prima = Istantanea(*m_doc);
        m_ambiente->m_mostrati.clear();
        a.EseguiAnalisi();
        ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u) << c.nome;
        EXPECT_EQ(m_ambiente->m_mostrati[0].testo, TestoVista(TA_FLUIDO_NON_LETTO)) << c.nome;
        EXPECT_TRUE(a.Righe().empty()) << c.nome;
        EXPECT_EQ(Istantanea(*m_doc), prima) << c.nome;
        m_doc->m_dim.liquido.id = 1;
    }
}

// Leaving the tab closes the screen and keeps the grid's column widths.
TEST_F(AnalisiResa, LasciareLaSchedaLaChiude)
{
    CAnalisiResaView& a = Apri();
    a.Griglia()->Parametri()->SetLarghezzaColonna(3, 133);
    QPointer<CAnalisiResaView> vista(m_analisi.release());
    SendMessage(vista.data(), WM_TAB_DISATTIVATO, 7, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vista.isNull());
    EXPECT_EQ(theApp().GetProfileInt(QStringLiteral("AnalisiResaGrid"), QStringLiteral("C3"), -1), 133);
    // A new screen takes the widths.
    CAnalisiResaView& nuova = Apri();
    EXPECT_EQ(nuova.Griglia()->Parametri()->LarghezzaColonna(3), 133);
}

} // namespace

namespace {

QString EseguiProgramma(const QString& programma, const QStringList& argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(-1))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The print command of the screen with the dialog's choices ticked as a
// user would, the file dialog answered with `file` and every printer a PDF
// file of the working folder.
class StampaAnalisi : public AnalisiResa {
protected:
    struct Scelte {
        bool anteprima = false, fax = false, pdf = false, excel = false, annulla = false;
    };

    void SetUp() override
    {
        AnalisiResa::SetUp();
        m_apritore = CStampaRisultati::ApriStampante();
        CStampaRisultati::ApriStampante() = [this](const QString& nome, QPrinter& stampante) {
            m_stampanti.push_back(nome);
            stampante.setOutputFormat(QPrinter::PdfFormat);
            stampante.setOutputFileName(Carta());
            return true;
        };
    }

    void TearDown() override
    {
        CStampaRisultati::ApriStampante() = m_apritore;
        AnalisiResa::TearDown();
    }

    QString Carta() const { return m_ambiente->Lavoro() + QStringLiteral("/carta.pdf"); }

    void Stampa(const Scelte& scelte, const QString& file = {})
    {
        CSostituisciModali modali([&](QDialog& d) -> int {
            if (auto* dialogo = qobject_cast<CLumoDlgStampa*>(&d)) {
                dialogo->show();
                const std::pair<int, bool> spunte[] = {
                    {1222, scelte.anteprima}, {1224, scelte.pdf}, {1225, scelte.fax}, {1465, scelte.excel}};
                for (const auto& [id, si] : spunte)
                    TrovaControllo<QCheckBox>(dialogo, id)->setChecked(si);
                TrovaControllo<QLineEdit>(dialogo, 1017)->setText(QStringLiteral("Frigo Nord"));
                TrovaControllo<QLineEdit>(dialogo, 1018)->setText(QStringLiteral("Rif. 2024/77"));
                TrovaControllo<QLineEdit>(dialogo, 1019)->setText(QStringLiteral("Pos. 4"));
                Fotografa(*dialogo, QStringLiteral("analisi_dialogo_stampa"));
                QTest::mouseClick(TrovaControllo<QPushButton>(dialogo, scelte.annulla ? IDCANCEL : IDOK),
                                  Qt::LeftButton);
                return dialogo->result();
            }
            if (auto* dialogo = qobject_cast<QFileDialog*>(&d)) {
                m_fileChiesti++;
                m_cartellaProposta = dialogo->directory().absolutePath();
                dialogo->selectFile(file);
                return static_cast<int>(file.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
            }
            if (auto* anteprima = qobject_cast<QPrintPreviewDialog*>(&d)) {
                m_anteprime++;
                anteprima->resize(1200, 850);
                anteprima->show();
                QTest::qWait(50);
                Fotografa(*anteprima, QStringLiteral("analisi_anteprima"));
                return static_cast<int>(QDialog::Accepted);
            }
            ADD_FAILURE() << "unexpected dialog " << d.metaObject()->className();
            return static_cast<int>(QDialog::Rejected);
        });
        m_analisi->OnComando(CAnalisiResaView::ID_STAMPA);
    }

    // Titles, units and rows of the grid with the hidden columns, as text.
    std::string Griglia() const
    {
        const CParametriGriglia& g = *m_analisi->Griglia()->Parametri();
        QStringList v;
        for (int r = 0; r <= g.NumeroRighe(); ++r)
            for (int c = 0; c <= g.NumeroColonne(); ++c)
                v << g.Testo(r, c) << QString::number(g.ColonnaNascosta(c));
        return v.join(QLatin1Char('|')).toStdString();
    }

    // A sweep of 51 air flows: more rows than one landscape page holds.
    void Analizza()
    {
        Apri();
        Intervallo(CPuntiAnalisi::PORTATA_ARIA, "3000", "8000", "100");
        m_analisi->EseguiAnalisi();
        ASSERT_EQ(m_analisi->Righe().size(), 51u);
        m_ambiente->m_mostrati.clear();
    }

    CStampaRisultati::Apritore m_apritore;
    std::vector<QString> m_stampanti;
    int m_fileChiesti = 0, m_anteprime = 0;
    QString m_cartellaProposta;
};

TEST_F(StampaAnalisi, LaGrigliaVaSuPdfConLaTestataEOgniRiga)
{
    Analizza();
    const std::string documento = Istantanea(*m_doc);
    const std::string griglia = Griglia();
    const QString pdf = m_ambiente->Lavoro() + QStringLiteral("/analisi.pdf");
    Scelte s;
    s.pdf = true;
    s.fax = true; // with the PDF too the job goes to PDF
    Stampa(s, pdf);
    EXPECT_TRUE(m_stampanti.empty());
    EXPECT_TRUE(m_ambiente->m_mostrati.empty());
    EXPECT_EQ(Istantanea(*m_doc), documento);
    EXPECT_EQ(Griglia(), griglia);

    const QString testo = EseguiProgramma(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (testo.isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    const QRegularExpressionMatch pagine = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                               .match(EseguiProgramma(QStringLiteral("pdfinfo"), {pdf}));
    ASSERT_TRUE(pagine.hasMatch());
    EXPECT_GE(pagine.captured(1).toInt(), 2);
    for (const QString& atteso : {QStringLiteral("Frigo Nord"), QStringLiteral("Rif. 2024/77"), QStringLiteral("Pos. 4"),
                                  QString::fromStdString(m_doc->m_geom.codiceBatteria), TestoVista(290),
                                  TestoVista(30290), TestoVista(20260)})
        EXPECT_TRUE(testo.contains(atteso)) << atteso.toStdString();
    // Every point: its air flow and its capacity.
    const QString spazi = testo.simplified();
    // The figures as the Italian sheet writes them.
    const auto italiano = [](QString numero) { return numero.replace(QLatin1Char('.'), QLatin1Char(',')); };
    for (int r = 2; r <= Righe(); ++r) {
        const QString riga =
            italiano(Testo(r, CAnalisiResaView::COL_POTENZA) + QLatin1Char(' ') + Testo(r, CAnalisiResaView::COL_T_ARIA));
        EXPECT_TRUE(spazi.contains(riga)) << r << " " << riga.toStdString();
        EXPECT_TRUE(spazi.contains(italiano(Testo(r, CAnalisiResaView::COL_PORTATA_ARIA)))) << r;
    }
    EseguiProgramma(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-singlefile"),
                     pdf, QStringLiteral(PLUVINA_SCREENSHOT_DIR "/analisi_pagina")});
}

TEST_F(StampaAnalisi, IlFaxVaAllaStampanteFaxEAnnullaNonStampaNulla)
{
    Analizza();
    m_ambiente->App().WriteProfileString(QStringLiteral("Options"), QStringLiteral("FaxPrinter"),
                                         QStringLiteral("FAX-Analisi"));
    const std::string documento = Istantanea(*m_doc);
    const std::string griglia = Griglia();
    Scelte annulla;
    annulla.fax = true;
    annulla.annulla = true;
    Stampa(annulla);
    EXPECT_TRUE(m_stampanti.empty());
    EXPECT_EQ(m_fileChiesti + m_anteprime, 0);
    EXPECT_FALSE(QFile::exists(Carta()));

    Scelte fax;
    fax.fax = true;
    Stampa(fax);
    EXPECT_EQ(m_stampanti, std::vector<QString>{QStringLiteral("FAX-Analisi")});
    EXPECT_TRUE(QFile::exists(Carta()));
    EXPECT_TRUE(m_ambiente->m_mostrati.empty());

    Scelte anteprima;
    anteprima.anteprima = true;
    anteprima.pdf = true;
    Stampa(anteprima);
    EXPECT_EQ(m_anteprime, 1);
    EXPECT_EQ(m_fileChiesti, 0);
    EXPECT_EQ(m_stampanti.size(), 1u);
    EXPECT_EQ(Istantanea(*m_doc), documento);
    EXPECT_EQ(Griglia(), griglia);
}

TEST_F(StampaAnalisi, LExcelDellaStampaScriveLaGrigliaCellaPerCella)
{
    Analizza();
    QString aperto;
    const CEsportaExcel::Apritore apritore = CEsportaExcel::ApriFile();
    CEsportaExcel::ApriFile() = [&](const QString& f) {
        aperto = f;
        return true;
    };
    const std::string documento = Istantanea(*m_doc);
    // The workbook is proposed in the user's export folder, not the working folder.
    const QString esporta = m_ambiente->Lavoro() + QStringLiteral("/esporta");
    ASSERT_TRUE(QDir().mkpath(esporta));
    theApp().WriteProfileString(QStringLiteral("Path"), QStringLiteral("ExportPath"), esporta);
    const QString file = m_ambiente->Lavoro() + QStringLiteral("/analisi.xlsx");
    Scelte s;
    s.excel = true; // alone: the workbook without paper
    Stampa(s, file);
    CEsportaExcel::ApriFile() = apritore;
    EXPECT_EQ(aperto, file);
    EXPECT_TRUE(m_stampanti.empty());
    EXPECT_EQ(m_fileChiesti, 1);
    EXPECT_EQ(m_cartellaProposta, QDir(esporta).absolutePath());
    EXPECT_EQ(Istantanea(*m_doc), documento);

    CLibroExcel libro;
    QString errore;
    ASSERT_TRUE(libro.Leggi(file, errore)) << errore.toStdString();
    EXPECT_EQ(libro.Valore(QStringLiteral("D2")).toString(), QString::fromStdString(m_doc->m_geom.codiceBatteria));
    // Grid column c on letter 'A' + c, grid row r on sheet row r + 15.
    for (int r = 0; r <= Righe(); ++r)
        for (int c = 1; c <= CAnalisiResaView::NUMERO_COLONNE; ++c) {
            const QString cella = QStringLiteral("%1%2").arg(QChar(u'A' + c)).arg(r + 15);
            EXPECT_EQ(libro.Valore(cella).toString(), Testo(r, c)) << cella.toStdString();
        }
}

// The toolbar's workbook carries the header the screen's last print carried.
TEST_F(StampaAnalisi, IlLibroDellaBarraHaLaTestataDellUltimaStampa)
{
    Analizza();
    const CEsportaExcel::Apritore apritore = CEsportaExcel::ApriFile();
    CEsportaExcel::ApriFile() = [](const QString&) { return true; };
    Scelte s;
    s.pdf = true;
    Stampa(s, m_ambiente->Lavoro() + QStringLiteral("/analisi.pdf"));
    const QString file = m_ambiente->Lavoro() + QStringLiteral("/barra.xlsx");
    {
        CSostituisciModali modali([&](QDialog& d) -> int {
            auto* dialogo = qobject_cast<QFileDialog*>(&d);
            if (!dialogo) {
                ADD_FAILURE() << "unexpected dialog " << d.metaObject()->className();
                return static_cast<int>(QDialog::Rejected);
            }
            dialogo->selectFile(file);
            return static_cast<int>(QDialog::Accepted);
        });
        m_analisi->OnComando(CAnalisiResaView::ID_ESPORTA_EXCEL);
    }
    CEsportaExcel::ApriFile() = apritore;
    CLibroExcel libro;
    QString errore;
    ASSERT_TRUE(libro.Leggi(file, errore)) << errore.toStdString();
    for (const auto& [cella, testo] : {std::pair{"D9", "Frigo Nord"}, std::pair{"D10", "Rif. 2024/77"},
                                       std::pair{"D11", "Pos. 4"}})
        EXPECT_EQ(libro.Valore(QString::fromLatin1(cella)).toString(), QLatin1String(testo)) << cella;
}

// The two print commands of the toolbar wait for a run's rows.
TEST_F(StampaAnalisi, ComandiDiStampaAbilitati)
{
    CAnalisiResaView& a = Apri();
    for (int id : {CAnalisiResaView::ID_STAMPA_TUTTI, CAnalisiResaView::ID_STAMPA_BARRA})
        EXPECT_FALSE(a.OnAggiornaComando(id)->abilitato) << id;
    // Handled by the screen with no rule of their own: always enabled.
    for (int id : {CAnalisiResaView::ID_STAMPA, CAnalisiResaView::ID_STAMPA_PULSANTE,
                   CAnalisiResaView::ID_ESPORTA_EXCEL, CAnalisiResaView::ID_ESPORTA_EXCEL_PULSANTE}) {
        EXPECT_TRUE(a.GestisceComando(id)) << id;
        EXPECT_FALSE(a.OnAggiornaComando(id).has_value()) << id;
    }
    Intervallo(CPuntiAnalisi::PORTATA_ARIA, "5000", "6000", "1000");
    a.EseguiAnalisi();
    for (int id : {CAnalisiResaView::ID_STAMPA_TUTTI, CAnalisiResaView::ID_STAMPA_BARRA})
        EXPECT_TRUE(a.OnAggiornaComando(id)->abilitato) << id;
}

} // namespace
