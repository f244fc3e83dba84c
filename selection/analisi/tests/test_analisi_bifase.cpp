// The capacity analysis of a condenser and of an evaporator, handed over by
// their own screens as the frame's "Analisi resa" command does, swept over
// the air flow and over the saturation pressure; every point is checked
// against the same coil rated alone on its screen at that point.
#include "ProvaAnalisi.h"
#include "CCondView.h"
#include "CDAOCombo.h"
#include "CEvapView.h"
#include "CLabel.h"
#include "CLiquidiCombo.h"
#include "CSelEdit.h"
#include "CTubiEdit.h"
#include "Fluidi.h"
#include "Fotografia.h"
#include "IdControllo.h"
#include "MotoriBatteria.h"
#include "PassaggioBifase.h"
#include "Refrigeranti.h"
#include "ServiziBifase.h"
#include "TestiAnalisi.h"
#include "TestiVista.h"
#include "refrigeranti/CFreon.h"

#include <cmath>

namespace analisi_bifase {

using namespace prova_analisi;

// A refrigerant screen V with 24 tubes x 1200 mm of the standard geometry,
// air at 40 % and 6000 m3/h, rows given and 8 circuits.
template <class V>
class AnalisiBifase : public ProvaAnalisi<V> {
protected:
    void Batteria(const char* tAria, const char* ranghi, long codice)
    {
        this->Prepara(&RegistraServiziBifase);
        V& v = *this->m_vista;
        Digita(v.m_editTubi, QStringLiteral("24"));
        Digita(v.m_numLunghezza, QStringLiteral("1200"));
        Digita(v.m_numTAria, QString::fromLatin1(tAria));
        Digita(v.m_numUmidita, QStringLiteral("40"));
        Digita(v.m_numPortataAria, QStringLiteral("6000"));
        Scegli(v.m_tipoDato, 3);
        Digita(v.m_numValore, QString::fromLatin1(ranghi));
        Scegli(v.m_tipoDatoLiquido, 1);
        Digita(v.m_numValoreLiquido, QStringLiteral("8"));
        ASSERT_TRUE(v.m_comboFluido->SelectValue(codice)) << codice;
        v.OnLiquidoCambiato();
    }

    // The sweep run, with the open calculation and the screen's form the
    // same afterwards.
    void Esegui()
    {
        const std::string documento = Istantanea(*this->m_doc);
        const std::string modulo = Modulo(*this->m_vista);
        this->m_analisi->EseguiAnalisi();
        EXPECT_EQ(Istantanea(*this->m_doc), documento);
        EXPECT_EQ(Modulo(*this->m_vista), modulo);
    }

    // The message of the failed points names each with its cause.
    void FallitiDetti(const std::vector<std::pair<int, QString>>& attesi)
    {
        const CAnalisiResaView& a = *this->m_analisi;
        ASSERT_EQ(a.PuntiFalliti().size(), attesi.size());
        ASSERT_EQ(this->m_ambiente->m_mostrati.size(), 1u);
        const QString messaggio = this->m_ambiente->m_mostrati[0].testo;
        EXPECT_TRUE(messaggio.startsWith(TestoVista(TA_PUNTI_FALLITI))) << messaggio.toStdString();
        for (std::size_t i = 0; i < attesi.size(); ++i) {
            EXPECT_EQ(a.PuntiFalliti()[i].first, attesi[i].first);
            EXPECT_TRUE(messaggio.contains(TestoVista(TA_PUNTO).arg(attesi[i].first).arg(attesi[i].second)))
                << messaggio.toStdString();
        }
    }
};

// An R410A condenser at 45 °C with 5 K of superheat in 30 °C air.
class AnalisiCond : public AnalisiBifase<CCondView> {
protected:
    void SetUp() override
    {
        Batteria("30", "3", 16);
        Digita(m_vista->m_editTCondensazione, QStringLiteral("45"));
        Digita(m_vista->m_editSurriscaldamento, QStringLiteral("5"));
    }
};

// An R404A direct-expansion evaporator at 0 °C fed from 40 °C (5 K of
// superheat, 2 K of subcooling) in 27 °C air.
class AnalisiEvap : public AnalisiBifase<CEvapView> {
protected:
    void SetUp() override
    {
        Batteria("27", "4", 13);
        Digita(m_vista->m_editTEvaporazione, QStringLiteral("0"));
        Digita(m_vista->m_editTCondensazione, QStringLiteral("40"));
        Digita(m_vista->m_editSurriscaldamento, QStringLiteral("5"));
        Digita(m_vista->m_editSottoraffreddamento, QStringLiteral("2"));
    }
};

// The condenser's coil arrives with its refrigerant: the fluid range is the
// condensing pressure in bar (a), the liquid side is hidden, the fluid flow
// is in kg/h.
TEST_F(AnalisiCond, SiApreSulCondensatore)
{
    CAnalisiResaView& a = Apri();
    EXPECT_EQ(a.m_nTipo, TB_CONDENSATORE);
    ASSERT_NE(a.m_pFreon, nullptr);
    EXPECT_NE(a.m_pFreon, m_vista->Freon()) << "the screen keeps its own refrigerant object";
    const dim& d = m_doc->m_dim;
    EXPECT_DOUBLE_EQ(d.tCondensazione, 45.0);
    EXPECT_DOUBLE_EQ(d.tLiquidoIngresso, 50.0);
    double da = 0.0, a_ = 0.0;
    ASSERT_TRUE(a.Campo(CPuntiAnalisi::FLUIDO, 0)->Leggi(da));
    ASSERT_TRUE(a.Campo(CPuntiAnalisi::FLUIDO, 1)->Leggi(a_));
    EXPECT_NEAR(da, d.pCondensazione, 1e-6);
    EXPECT_EQ(da, a_);
    EXPECT_NEAR(da, 27.3, 0.2);
    EXPECT_EQ(TrovaControllo<CLabel>(&a, 1207)->text(), TestoVista(30343));
    EXPECT_EQ(TrovaControllo<CLabel>(&a, 1003)->text(), QString::fromStdString(d.liquido.nome));
    EXPECT_TRUE(a.Campo(CPuntiAnalisi::LATO_LIQUIDO, 0)->isHidden());
    EXPECT_EQ(Testo(0, CAnalisiResaView::COL_FLUIDO_INGRESSO), TestoVista(30343));
    EXPECT_EQ(Testo(1, CAnalisiResaView::COL_FLUIDO_INGRESSO), QStringLiteral("bar (a)"));
    EXPECT_EQ(Testo(0, CAnalisiResaView::COL_FLUIDO_USCITA), TestoVista(30353));
    EXPECT_EQ(Testo(1, CAnalisiResaView::COL_PORTATA_FLUIDO), QStringLiteral("kg/h"));
}

// The condenser with its headers sized automatically: the vapour header and
// the liquid header the run sized are in the tube-side pressure drop the
// screen, its stored calculation and a sweep point show.
TEST_F(AnalisiCond, PerditaDiCaricoConICollettoriDimensionati)
{
    PerditaConICollettoriDimensionati(CPuntiAnalisi::PORTATA_ARIA, m_vista->m_numPortataAria, 6000.0, 0.01);
}

// Sweeping the air flow of the condenser: each point is the condenser rated
// alone at that flow; the document and the condenser's form stay as they were.
TEST_F(AnalisiCond, PortataAriaComeIlCondensatoreDaSolo)
{
    CAnalisiResaView& a = Apri();
    Intervallo(CPuntiAnalisi::PORTATA_ARIA, "4000", "8000", "2000");
    Esegui();
    EXPECT_TRUE(m_ambiente->m_mostrati.empty());
    ASSERT_EQ(a.Righe().size(), 3u);
    ASSERT_EQ(Righe(), 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Cella(i + 2, 0), i + 1);
        EXPECT_NEAR(Cella(i + 2, CAnalisiResaView::COL_PORTATA_ARIA), 4000.0 + 2000.0 * i, 0.01);
        EXPECT_EQ(Cella(i + 2, CAnalisiResaView::COL_FLUIDO_USCITA), 45.0);
        // The refrigerant flow in kg/h, as the unit row says, cut to two decimals.
        EXPECT_EQ(Cella(i + 2, CAnalisiResaView::COL_PORTATA_FLUIDO),
                  std::trunc(a.Righe()[static_cast<std::size_t>(i)].r.portataLiquido * 100.0) / 100.0);
    }
    EXPECT_LT(a.Righe()[0].r.potenza, a.Righe()[2].r.potenza);
    ConfrontaConLaSchermata(CPuntiAnalisi::PORTATA_ARIA, m_vista->m_numPortataAria);
}

// Sweeping the condensing pressure: each pressure condenses at its own
// saturation temperature with the superheat kept, and is the condenser
// rated alone with that pressure typed. The screenshot shows the grid and
// the chart of the sweep.
TEST_F(AnalisiCond, PressioneComeIlCondensatoreDaSolo)
{
    CAnalisiResaView& a = Apri();
    // The sweep rates the one coil built for 45 °C, its tube wall raised for
    // that pressure. The user takes that wall for the coil, so the screen
    // rates the same coil at each pressure swept (left to the rules, a lower
    // pressure would be rated on the thinner wall it needs).
    CDAOCombo* tubi = m_vista->m_comboTubi;
    emit tubi->activated(tubi->currentIndex());
    Intervallo(CPuntiAnalisi::FLUIDO, "24", "30", "3");
    Intervallo(CPuntiAnalisi::PORTATA_ARIA, "5000", "7000", "2000");
    Esegui();
    EXPECT_TRUE(m_ambiente->m_mostrati.empty());
    ASSERT_EQ(a.Righe().size(), 6u);
    const std::unique_ptr<CFreon> r410a = CreaRefrigerante(16);
    double tPrima = 0.0;
    for (int i = 0; i < 6; ++i) {
        const double p = 24.0 + 3.0 * (i / 2);
        const double t = *TemperaturaSaturazione(*r410a, p);
        EXPECT_EQ(Cella(i + 2, CAnalisiResaView::COL_FLUIDO_INGRESSO), p);
        EXPECT_EQ(Cella(i + 2, CAnalisiResaView::COL_FLUIDO_USCITA), RoundTo(t, 2));
        EXPECT_GE(t, tPrima);
        tPrima = t;
    }
    // A warmer condensation gives more heat to the same air.
    EXPECT_LT(a.Righe()[0].r.potenza, a.Righe()[4].r.potenza);
    // One plotted series per pressure, against the air flow.
    const auto& serie = a.Grafico()->SerieMostrate();
    ASSERT_EQ(serie.size(), 3u);
    EXPECT_TRUE(serie[1].nome.contains(QStringLiteral("27"))) << serie[1].nome.toStdString();
    EXPECT_TRUE(serie[1].nome.contains(QStringLiteral("bar (a)"))) << serie[1].nome.toStdString();
    QApplication::processEvents();
    Fotografa(a, QStringLiteral("analisi_condensatore"));

    Intervallo(CPuntiAnalisi::PORTATA_ARIA, "6000", "6000", "0");
    Esegui();
    ASSERT_EQ(a.Righe().size(), 3u);
    ConfrontaConLaSchermata(CPuntiAnalisi::FLUIDO, m_vista->m_numTLiquido);
    // The refrigerant enters with the superheat typed over each pressure's
    // saturation temperature.
    EXPECT_NEAR(m_doc->m_dim.tLiquidoIngresso - m_doc->m_dim.tCondensazione, 5.0, 1e-9);
}

// Each condensing pressure is rated on the tube wall the condenser's rules
// give at it (P40 copper: 0.75 mm above 21 bar, 1.0 mm above 24 bar),
// starting from the calculation's own tube, which the lowest point keeps.
TEST_F(AnalisiCond, OgniPressioneSulloSpessoreDeiTubiCheLeSpetta)
{
    // Above the 30 °C air, below the 21 bar of the thicker wall.
    Digita(m_vista->m_editTCondensazione, QStringLiteral("32"));
    CAnalisiResaView& a = Apri();
    ASSERT_EQ(m_doc->m_geom.tipoGeometria, "P40");
    const double parete = m_doc->m_geom.tubo.spessore;
    ASSERT_LT(parete, 0.75);
    Intervallo(CPuntiAnalisi::FLUIDO, "19", "27", "4");
    Esegui();
    ASSERT_EQ(a.Righe().size(), 3u) << (m_ambiente->m_mostrati.empty() ? "" : m_ambiente->m_mostrati[0].testo.toStdString());
    EXPECT_DOUBLE_EQ(a.Righe()[0].pareteTubo, parete);
    EXPECT_DOUBLE_EQ(a.Righe()[1].pareteTubo, 0.75);
    EXPECT_DOUBLE_EQ(a.Righe()[2].pareteTubo, 1.0);
    EXPECT_DOUBLE_EQ(m_doc->m_geom.tubo.spessore, parete) << "the calculation keeps its tube";
}

// Pressures the condenser cannot work at are named with their cause, the
// others are rated and keep their point numbers: below the air's
// temperature the refrigerant cannot condense, above the critical point it
// has no saturation state.
TEST_F(AnalisiCond, IPuntiImpossibiliSiDicono)
{
    CAnalisiResaView& a = Apri();
    Intervallo(CPuntiAnalisi::FLUIDO, "5", "55", "25");
    Esegui();
    ASSERT_EQ(a.Righe().size(), 1u);
    EXPECT_EQ(Righe(), 2);
    EXPECT_EQ(Cella(2, 0), 2.0);
    EXPECT_EQ(Cella(2, CAnalisiResaView::COL_FLUIDO_INGRESSO), 30.0);
    ASSERT_EQ(a.PuntiFalliti().size(), 2u);
    const int statoMotore = a.PuntiFalliti()[0].second;
    EXPECT_GT(statoMotore, 0);
    FallitiDetti({{1, CausaStato(TB_CONDENSATORE, statoMotore)}, {3, TestoVista(TA_SATURAZIONE)}});
}

// The evaporator's coil arrives with its refrigerant: the fluid range is
// the evaporating pressure in bar (a).
TEST_F(AnalisiEvap, SiApreSullEvaporatore)
{
    CAnalisiResaView& a = Apri();
    EXPECT_EQ(a.m_nTipo, TB_EVAPORATORE);
    ASSERT_NE(a.m_pFreon, nullptr);
    double da = 0.0;
    ASSERT_TRUE(a.Campo(CPuntiAnalisi::FLUIDO, 0)->Leggi(da));
    EXPECT_NEAR(da, m_doc->m_dim.pEvaporazione, 1e-6);
    EXPECT_NEAR(da, 6.1, 0.2);
    EXPECT_EQ(TrovaControllo<CLabel>(&a, 1207)->text(), TestoVista(30347));
    EXPECT_TRUE(a.Campo(CPuntiAnalisi::LATO_LIQUIDO, 0)->isHidden());
    EXPECT_EQ(Testo(0, CAnalisiResaView::COL_FLUIDO_INGRESSO), TestoVista(30347));
    EXPECT_EQ(Testo(1, CAnalisiResaView::COL_FLUIDO_INGRESSO), QStringLiteral("bar (a)"));
    EXPECT_EQ(Testo(0, CAnalisiResaView::COL_FLUIDO_USCITA), TestoVista(30357));
}

TEST_F(AnalisiEvap, PortataAriaComeLEvaporatoreDaSolo)
{
    CAnalisiResaView& a = Apri();
    Intervallo(CPuntiAnalisi::PORTATA_ARIA, "4000", "8000", "2000");
    Esegui();
    EXPECT_TRUE(m_ambiente->m_mostrati.empty());
    ASSERT_EQ(a.Righe().size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Cella(i + 2, CAnalisiResaView::COL_FLUIDO_USCITA), 0.0);
    EXPECT_LT(a.Righe()[0].r.potenza, a.Righe()[2].r.potenza);
    ConfrontaConLaSchermata(CPuntiAnalisi::PORTATA_ARIA, m_vista->m_numPortataAria);
}

// Sweeping the evaporating pressure: each pressure evaporates at its own
// saturation temperature, with the inlet quality of the liquid from the
// condenser expanding to it, and is the evaporator rated alone with that
// pressure typed.
TEST_F(AnalisiEvap, PressioneComeLEvaporatoreDaSolo)
{
    CAnalisiResaView& a = Apri();
    Intervallo(CPuntiAnalisi::FLUIDO, "4.5", "7.5", "1.5");
    Esegui();
    EXPECT_TRUE(m_ambiente->m_mostrati.empty());
    ASSERT_EQ(a.Righe().size(), 3u);
    const std::unique_ptr<CFreon> r404a = CreaRefrigerante(13);
    for (int i = 0; i < 3; ++i) {
        const double p = 4.5 + 1.5 * i;
        EXPECT_EQ(Cella(i + 2, CAnalisiResaView::COL_FLUIDO_INGRESSO), p);
        EXPECT_EQ(Cella(i + 2, CAnalisiResaView::COL_FLUIDO_USCITA), RoundTo(*TemperaturaSaturazione(*r404a, p), 2));
    }
    // A colder evaporation takes more heat from the same air.
    EXPECT_GT(a.Righe()[0].r.potenza, a.Righe()[2].r.potenza);
    ConfrontaConLaSchermata(CPuntiAnalisi::FLUIDO, m_vista->m_editPEvaporazione);
}

// An evaporating pressure at or above the condensing one cannot be fed by
// the condenser's liquid: the point is named with that cause.
TEST_F(AnalisiEvap, UnaPressioneSenzaAlimentazioneSiDice)
{
    CAnalisiResaView& a = Apri();
    Intervallo(CPuntiAnalisi::FLUIDO, "6", "20", "14");
    Esegui();
    ASSERT_EQ(a.Righe().size(), 1u);
    EXPECT_EQ(Cella(2, CAnalisiResaView::COL_FLUIDO_INGRESSO), 6.0);
    FallitiDetti({{2, TestoVista(TA_TITOLO)}});
}

// The capacity analysis is offered on both screens only for a coil of given
// rows; asked for another duty it says so and hands nothing over, and a
// form the screen refuses hands nothing over either.
TEST_F(AnalisiEvap, SoloConIRanghiDati)
{
    CEvapView& v = *m_vista;
    EXPECT_TRUE(v.OnAggiornaComando(ID_ANALISI_RESA_BIFASE)->abilitato);
    Digita(v.m_numValore, QStringLiteral("0"));
    EXPECT_FALSE(v.OnAggiornaComando(ID_ANALISI_RESA_BIFASE)->abilitato);
    Digita(v.m_numValore, QStringLiteral("4"));
    Scegli(v.m_tipoDato, 1);
    EXPECT_FALSE(v.OnAggiornaComando(ID_ANALISI_RESA_BIFASE)->abilitato);
    m_ambiente->m_mostrati.clear();
    EXPECT_FALSE(v.VerificaRanghiCircuiti());
    ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
    EXPECT_EQ(m_ambiente->m_mostrati[0].testo, TestoVista(48908));
    // The evaporator has no multiple calculations.
    EXPECT_FALSE(v.OnComando(ID_CALCOLI_MULTIPLI_BIFASE));

    Scegli(v.m_tipoDato, 3);
    Digita(v.m_numTAria, QStringLiteral("-5"));
    m_ambiente->m_mostrati.clear();
    EXPECT_FALSE(v.VerificaRanghiCircuiti());
    EXPECT_FALSE(m_ambiente->m_mostrati.empty()) << "the refusal is said";
    CAnalisiResaView analisi(m_doc.get());
    v.PassaDati(&analisi);
    EXPECT_EQ(analisi.m_pDim, nullptr);
    EXPECT_EQ(analisi.m_pFreon, nullptr);
}

// "Calcoli multipli" on the condenser puts the form into the document, with
// no run, and asks the main window for the multi-calculation of condensers.
TEST_F(AnalisiCond, CalcoliMultipliDelCondensatore)
{
    CCondView& v = *m_vista;
    // Handled by the screen, and no rule of its own greys it.
    EXPECT_TRUE(v.GestisceComando(ID_CALCOLI_MULTIPLI_BIFASE));
    const auto regola = v.OnAggiornaComando(ID_CALCOLI_MULTIPLI_BIFASE);
    EXPECT_TRUE(!regola || regola->abilitato);
    struct Spia : QObject {
        std::vector<std::pair<WPARAM, LPARAM>> richieste;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (CMessaggio::NumeroDi(e) == WM_APRI_MULTICALC) {
                const auto* m = static_cast<CMessaggio*>(e);
                richieste.emplace_back(m->wParam(), m->lParam());
            }
            return false;
        }
    } spia;
    v.installEventFilter(&spia);
    EXPECT_TRUE(v.OnComando(ID_CALCOLI_MULTIPLI_BIFASE));
    v.removeEventFilter(&spia);
    ASSERT_EQ(spia.richieste.size(), 1u);
    EXPECT_EQ(spia.richieste[0].first, static_cast<WPARAM>(TB_CONDENSATORE));
    EXPECT_EQ(spia.richieste[0].second, 0) << "the screen keeps its refrigerant object";
    EXPECT_TRUE(m_schede.empty()) << "nothing is rated";
    EXPECT_EQ(m_doc->m_nTipoCalcolo, TB_CONDENSATORE);
    EXPECT_EQ(m_doc->m_dim.liquido.id, 16);
    EXPECT_DOUBLE_EQ(m_doc->m_dim.tCondensazione, 45.0);
    EXPECT_EQ(m_doc->m_geom.tubi, 24);

    // A form the screen refuses asks for nothing.
    Digita(v.m_numTAria, QStringLiteral("60"));
    v.installEventFilter(&spia);
    m_ambiente->m_mostrati.clear();
    v.OnComando(ID_CALCOLI_MULTIPLI_BIFASE);
    v.removeEventFilter(&spia);
    EXPECT_EQ(spia.richieste.size(), 1u);
    EXPECT_FALSE(m_ambiente->m_mostrati.empty() && m_errori.empty());
}

} // namespace analisi_bifase
