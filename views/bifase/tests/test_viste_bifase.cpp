// The condenser and evaporator screens driven headless as a user would:
// fill the form, calculate, read the results, save, reload and find the
// same form; and the inputs each screen refuses before the engine runs.
#include "AmbienteProva.h"
#include "CCalcoloDlg.h"
#include "CCondView.h"
#include "CDlgCapillari.h"
#include "CDAOCombo.h"
#include "CEditHNum.h"
#include "CErrorDlg.h"
#include "CEvapView.h"
#include "CLiquidiCombo.h"
#include "CPluvinaDoc.h"
#include "CSelEdit.h"
#include "CTubiEdit.h"
#include "DatiCalcolo.h"
#include "DigitaCampo.h"
#include "Fotografia.h"
#include "IdControllo.h"
#include "RisultatiCalcolo.h"
#include "Refrigeranti.h"
#include "Fluidi.h"
#include "CPluvinaApp.h"
#include "refrigeranti/CFreon.h"
#include "ServiziVista.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

void Digita(QWidget* campo, const char* testo)
{
    auto* riga = qobject_cast<QLineEdit*>(campo);
    ASSERT_NE(riga, nullptr);
    Scrivi(riga, QString::fromLatin1(testo));
    QTest::keyClick(riga, Qt::Key_Tab);
}

void Scegli(QComboBox* lista, int indice)
{
    ASSERT_LT(indice, lista->count());
    lista->setCurrentIndex(indice);
    emit lista->activated(indice);
}

// A started program, a screen of kind V on its document and a results
// sheet that records what it was given; error boxes are recorded.
template <class V>
class VistaBifase : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_ambiente = std::make_unique<CAmbienteProva>();
        ASSERT_TRUE(m_ambiente->Avviato());
        CServiziVista s;
        s.schedaRisultati = [this](risultato* r, const risultato*, int, int, int) {
            m_schede.push_back(*r);
            if (m_fotografia)
                Fotografa(*m_vista, QString::fromLatin1(m_fotografia));
            return 1;
        };
        m_servizi = std::make_unique<CSostituisciServizi>(s);
        m_modali = std::make_unique<CSostituisciModali>([this](QDialog& d) -> int {
            if (qobject_cast<CCalcoloDlg*>(&d))
                return d.exec();
            if (auto* errore = qobject_cast<CErrorDlg*>(&d)) {
                m_errori.push_back(errore->Numero());
                return IDOK;
            }
            return IDCANCEL;
        });
        m_vista = NuovaVista(m_doc);
        g_risultato = risultato{};
    }

    void TearDown() override
    {
        m_vista.reset();
        m_altraVista.reset();
        m_modali.reset();
        m_servizi.reset();
        m_doc.reset();
        m_altroDoc.reset();
        m_ambiente.reset();
    }

    std::unique_ptr<V> NuovaVista(std::unique_ptr<CPluvinaDoc>& doc)
    {
        doc = std::make_unique<CPluvinaDoc>();
        doc->OnNewDocument();
        auto vista = std::make_unique<V>(doc.get());
        vista->resize(1280, 860);
        vista->OnInitialUpdate();
        vista->show();
        QApplication::setActiveWindow(vista.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(vista.get()));
        return vista;
    }

    // 24 tubes x 1200 mm of the standard geometry, air at tAria, 40 %, 6000 m3/h;
    // rated with the rows and circuits given.
    void Batteria(V& v, const char* tAria, const char* ranghi, const char* circuiti)
    {
        Digita(v.m_editTubi, "24");
        Digita(v.m_numLunghezza, "1200");
        Digita(v.m_numTAria, tAria);
        Digita(v.m_numUmidita, "40");
        Digita(v.m_numPortataAria, "6000");
        Scegli(v.m_tipoDato, 3);
        Digita(v.m_numValore, ranghi);
        Scegli(v.m_tipoDatoLiquido, 1);
        Digita(v.m_numValoreLiquido, circuiti);
    }

    void Fluido(V& v, long codice)
    {
        ASSERT_TRUE(v.m_comboFluido->SelectValue(codice)) << codice;
        v.OnLiquidoCambiato();
    }

    // Rated without a message or an error box, with one results sheet.
    risultato Calcola(V& v)
    {
        m_schede.clear();
        m_errori.clear();
        m_ambiente->m_mostrati.clear();
        v.Calcola();
        for (const auto& m : m_ambiente->m_mostrati)
            ADD_FAILURE() << "message: " << m.testo.toStdString();
        for (const auto& e : m_errori)
            ADD_FAILURE() << "error box: " << e.toStdString();
        EXPECT_EQ(m_schede.size(), 1u);
        return m_schede.empty() ? risultato{} : m_schede.back();
    }

    // Refused before the engine: a message or an error box, no results.
    void Rifiutato(V& v, const char* caso)
    {
        m_schede.clear();
        m_errori.clear();
        m_ambiente->m_mostrati.clear();
        g_risultato = risultato{};
        v.Calcola();
        EXPECT_TRUE(m_schede.empty()) << caso;
        EXPECT_FALSE(m_ambiente->m_mostrati.empty() && m_errori.empty()) << caso;
        EXPECT_EQ(g_risultato.potenza, 0.0) << caso;
    }

    static std::string Modulo(V& v)
    {
        QStringList valori;
        for (QLineEdit* e : v.template findChildren<QLineEdit*>())
            if (IdControllo(e) > 0 && !qobject_cast<QComboBox*>(e->parentWidget()))
                valori << QStringLiteral("%1=%2").arg(IdControllo(e)).arg(e->text());
        for (QComboBox* c : v.template findChildren<QComboBox*>())
            if (IdControllo(c) > 0)
                valori << QStringLiteral("%1#%2").arg(IdControllo(c)).arg(c->currentIndex());
        valori.sort();
        return valori.join(QLatin1Char(' ')).toStdString();
    }

    // Saves as a new calculation, loads it into a new screen on a new
    // document, finds the same form and rates it to the same results.
    void SalvaERicarica(const risultato& r)
    {
        ASSERT_TRUE(m_vista->SalvaCalcolo());
        const int id = m_doc->m_nIdCalcolo;
        ASSERT_GT(id, 0);
        m_altraVista = NuovaVista(m_altroDoc);
        m_altroDoc->m_nIdCaricato = id;
        m_altraVista->m_bIdPreimpostato = true;
        m_altraVista->CaricaCalcolo();
        m_altraVista->m_bIdPreimpostato = false;
        EXPECT_EQ(Modulo(*m_altraVista), Modulo(*m_vista));
        const risultato ricalcolato = Calcola(*m_altraVista);
        EXPECT_DOUBLE_EQ(ricalcolato.potenza, r.potenza);
        EXPECT_EQ(ricalcolato.ranghi, r.ranghi);
        EXPECT_EQ(ricalcolato.circuiti, r.circuiti);
        EXPECT_DOUBLE_EQ(ricalcolato.tUscitaGas, r.tUscitaGas);
        EXPECT_DOUBLE_EQ(ricalcolato.portataLiquido, r.portataLiquido);
    }

    std::unique_ptr<CAmbienteProva> m_ambiente;
    std::unique_ptr<CSostituisciServizi> m_servizi;
    std::unique_ptr<CSostituisciModali> m_modali;
    std::unique_ptr<CPluvinaDoc> m_doc, m_altroDoc;
    std::unique_ptr<V> m_vista, m_altraVista;
    std::vector<risultato> m_schede;
    std::vector<QString> m_errori;
    const char* m_fotografia = nullptr;
};

using VistaCond = VistaBifase<CCondView>;
using VistaEvap = VistaBifase<CEvapView>;

// The saturation pair follows the field the user left.
TEST_F(VistaCond, CoppiaSaturazioneSegueIlCampo)
{
    CCondView& v = *m_vista;
    Fluido(v, 4);
    Digita(v.m_editTCondensazione, "40");
    double p = 0.0;
    ASSERT_TRUE(v.m_numTLiquido->Leggi(p));
    EXPECT_NEAR(p, 10.17, 0.1);
    Digita(v.m_numTLiquido, "16");
    double t = 0.0;
    ASSERT_TRUE(v.m_editTCondensazione->Leggi(t));
    EXPECT_NEAR(t, 57.9, 0.3);
}

struct CasoCond {
    const char* nome;
    long codice;
    const char* tCondensazione;
    const char* sottoraffreddamento;
    const char* tAria;
};

// R410A, R134a with subcooling, R407C (glide) and steam, each rated with
// rows and circuits given: heat flows from the tubes to the air, the
// refrigerant leaves subcooled by what was asked at most, and each reloads.
TEST_F(VistaCond, DISABLED_Refrigeranti)
{
    const CasoCond casi[] = {{"R410A", 16, "45", "0", "30"},
                             {"R134a", 4, "45", "5", "30"},
                             {"R407C", 12, "45", "3", "30"},
                             {"vapore", 9, "133.5", "0", "10"}};
    for (const CasoCond& c : casi) {
        SCOPED_TRACE(c.nome);
        m_vista->OnNuovo();
        CCondView& v = *m_vista;
        Batteria(v, c.tAria, "3", "8");
        Fluido(v, c.codice);
        Digita(v.m_editTCondensazione, c.tCondensazione);
        Digita(v.m_editSottoraffreddamento, c.sottoraffreddamento);
        m_fotografia = c.codice == 16 ? "cond_r410a" : nullptr;
        const risultato r = Calcola(v);
        ASSERT_GT(r.potenza, 0.0);
        EXPECT_GT(r.tUscitaGas, std::atof(c.tAria));
        EXPECT_LT(r.tUscitaGas, std::atof(c.tCondensazione));
        EXPECT_GT(r.portataLiquido, 0.0);
        EXPECT_EQ(m_doc->m_geom.pressioneProgetto, m_doc->m_pressioneMax);
        SalvaERicarica(r);
        m_altraVista.reset();
        m_altroDoc.reset();
    }
}

// Inputs refused before the engine runs, each with its message.
TEST_F(VistaCond, DISABLED_IngressiRifiutati)
{
    struct Caso {
        const char* nome;
        std::function<void(CCondView&)> imposta;
    };
    const Caso casi[] = {
        {"aria piu calda del refrigerante", [](CCondView& v) { Digita(v.m_numTAria, "50"); }},
        {"sottoraffreddamento negativo", [](CCondView& v) { Digita(v.m_editSottoraffreddamento, "-2"); }},
        {"sottoraffreddamento impossibile", [](CCondView& v) { Digita(v.m_editSottoraffreddamento, "120"); }},
        {"pressione oltre il tubo", [](CCondView& v) { Digita(v.m_editTCondensazione, "70"); }},
        {"circuiti negativi", [](CCondView& v) { Digita(v.m_numValoreLiquido, "-3"); }},
    };
    for (const Caso& c : casi) {
        m_vista->OnNuovo();
        CCondView& v = *m_vista;
        Batteria(v, "30", "3", "8");
        Fluido(v, 16);
        Digita(v.m_editTCondensazione, "45");
        c.imposta(v);
        Rifiutato(v, c.nome);
    }
}

// R404A direct expansion: the air is cooled, the refrigerant flow is a
// result and the distributors are sized; the calculation reloads.
TEST_F(VistaEvap, R404AEspansioneDiretta)
{
    CEvapView& v = *m_vista;
    Batteria(v, "27", "4", "8");
    Fluido(v, 13);
    Digita(v.m_editTEvaporazione, "0");
    Digita(v.m_editTCondensazione, "40");
    Digita(v.m_editSurriscaldamento, "5");
    Digita(v.m_editSottoraffreddamento, "2");
    m_fotografia = "evap_r404a";
    const risultato r = Calcola(v);
    ASSERT_GT(r.potenza, 0.0);
    EXPECT_LT(r.tUscitaGas, 27.0);
    EXPECT_GT(r.tUscitaGas, 0.0);
    EXPECT_GT(r.portataLiquido, 0.0);
    EXPECT_GT(m_doc->m_dim.titoloIngresso, 0.1);
    EXPECT_LT(m_doc->m_dim.titoloIngresso, 0.5);
    EXPECT_GE(m_doc->m_geom.nDistributori, 1);
    SalvaERicarica(r);
}

TEST_F(VistaEvap, DISABLED_AnidrideCarbonicaEAmmoniaSovralimentata)
{
    {
        CEvapView& v = *m_vista;
        Batteria(v, "5", "4", "8");
        Fluido(v, 43);
        Digita(v.m_editTEvaporazione, "-10");
        Digita(v.m_editTCondensazione, "10");
        const risultato r = Calcola(v);
        EXPECT_GT(r.potenza, 0.0);
        EXPECT_LT(r.tUscitaGas, 5.0);
    }
    m_vista->OnNuovo();
    CEvapView& v = *m_vista;
    Batteria(v, "5", "4", "8");
    Fluido(v, 14);
    Scegli(v.m_alimentazione, CEvapView::SOVRALIMENTATO);
    EXPECT_FALSE(v.m_editTCondensazione->isVisible());
    Digita(v.m_editTEvaporazione, "-10");
    Digita(v.m_editSurriscaldamento, "4");
    const risultato r = Calcola(v);
    ASSERT_GT(r.potenza, 0.0);
    EXPECT_LT(r.tUscitaGas, 5.0);
    EXPECT_DOUBLE_EQ(m_doc->m_dim.statoRefrigerante808, 0.25);
    EXPECT_FALSE(m_doc->m_dim.bTempIngresso);
    SalvaERicarica(r);
}

TEST_F(VistaEvap, IngressiRifiutati)
{
    struct Caso {
        const char* nome;
        std::function<void(CEvapView&)> imposta;
    };
    const Caso casi[] = {
        {"evaporazione sopra la condensazione", [](CEvapView& v) { Digita(v.m_editTEvaporazione, "15");
                                                                    Digita(v.m_editTCondensazione, "10"); }},
        {"evaporazione sopra l'aria", [](CEvapView& v) { Digita(v.m_editTEvaporazione, "30"); }},
        {"surriscaldamento negativo", [](CEvapView& v) { Digita(v.m_editSurriscaldamento, "-1"); }},
        {"liquido piu freddo dell'evaporatore",
         [](CEvapView& v) { Digita(v.m_editSottoraffreddamento, "45"); }},
        {"rapporto di circolazione nullo", [](CEvapView& v) { Scegli(v.m_alimentazione, 1);
                                                              Digita(v.m_editSurriscaldamento, "0"); }},
    };
    for (const Caso& c : casi) {
        m_vista->OnNuovo();
        CEvapView& v = *m_vista;
        Batteria(v, "27", "4", "8");
        Fluido(v, 13);
        Digita(v.m_editTEvaporazione, "0");
        Digita(v.m_editTCondensazione, "40");
        c.imposta(v);
        Rifiutato(v, c.nome);
    }
}

} // namespace

namespace {

// The distributor dialog computes on its own values: opening it and pressing
// "Calcola" leave the coil as it was, Cancel too; OK writes the capillaries
// of every distributor the coil has (here three) and nothing beyond them.
TEST_F(VistaEvap, DistributoriScrittiSoloConOK)
{
    dim d;
    d.liquido.id = 13;
    d.tEvaporazione = -10.0;
    d.tCondensazione = 40.0;
    auto freon = CreaRefrigerante(13);
    d.titoloIngresso = *TitoloIngresso(*freon, 38.0, -10.0);
    risultato r;
    r.portataLiquido = 360.0; // kg/h
    r.circuiti = 12;
    geom g;
    g.circuiti = 12;
    g.nDistributori = 3;
    for (size_t i = 0; i < 3; ++i)
        g.circuitiDistributori[i] = {4, 1, 2, 3, 4};
    g.lunghezzaCapillare[0] = 800.0;
    g.diametroCapillare1[0] = 6.0;
    const geom prima = g;
    {
        CDlgCapillari dlg(g, d, r, theApp().m_pConnBatterie);
        EXPECT_EQ(dlg.m_comboDiametro->currentText(), QStringLiteral("6"));
        EXPECT_GT(dlg.m_perditaCarico, 0.0);
        Digita(dlg.m_editLunghezza, "1200");
        ASSERT_TRUE(dlg.OnCalcola());
        dlg.reject();
    }
    EXPECT_EQ(g.lunghezzaCapillare, prima.lunghezzaCapillare);
    EXPECT_EQ(g.diametroAttaccoDistributore, prima.diametroAttaccoDistributore);
    EXPECT_EQ(g.dpCapillare, prima.dpCapillare);

    CDlgCapillari dlg(g, d, r, theApp().m_pConnBatterie);
    dlg.m_comboDiametro->setCurrentIndex(2); // 8 mm
    Digita(dlg.m_editLunghezza, "1500");
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    for (size_t i = 0; i < geom::MAX_DISTRIBUTORI; ++i) {
        const bool presente = i < 3;
        EXPECT_EQ(g.lunghezzaCapillare[i], presente ? 1500.0 : 0.0) << i;
        EXPECT_EQ(g.diametroCapillare1[i], presente ? 8.0 : 0.0) << i;
        EXPECT_EQ(g.diametroCapillare2[i], presente ? 6.0 : 0.0) << i;
        EXPECT_EQ(g.dpCapillare[i], presente ? dlg.m_perditaCarico : 0.0) << i;
        // 4 holes on 8 mm capillaries: size 22.
        EXPECT_EQ(g.diametroAttaccoDistributore[i], presente ? 22.0 : 0.0) << i;
    }
    Fotografa(dlg, QStringLiteral("capillari"));
}

} // namespace
