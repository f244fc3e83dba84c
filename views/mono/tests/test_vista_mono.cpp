// The single-phase screen driven headless as a user would: fill the form,
// calculate, read the results, save, reload and find the same numbers.
#include "AmbienteProva.h"
#include "CAcqua.h"
#include "CAltroLiquido.h"
#include "CCalcoloDlg.h"
#include "CDAOCombo.h"
#include "CDlgCliente.h"
#include "CDlgMiscela.h"
#include "CDlgMisceleAria.h"
#include "CEditHNum.h"
#include "CErrorDlg.h"
#include "CLiquidiCombo.h"
#include "CGas.h"
#include "CGenBatt.h"
#include "CGeometriaC.h"
#include "CMaker.h"
#include "MotoriBatteria.h"
#include "CParametriGriglia.h"
#include "CSelectCoilGridWnd.h"
#include "ColonneRisultati.h"
#include "CMonoView.h"
#include "CalcoliRisultati.h"
#include "CPluvinaDoc.h"
#include "Didascalie.h"
#include "DigitaCampo.h"
#include "Attivazione.h"
#include "CRisultatoSheet.h"
#include "SchedaRisultati.h"
#include "CPaginaRisultati.h"
#include "CRisGenPage.h"
#include "CSelEdit.h"
#include "CSolventiInputDlg.h"
#include "CTrackLookButton.h"
#include "CTubiEdit.h"
#include "DatiCalcolo.h"
#include "Fluidi.h"
#include "Fotografia.h"
#include "IdControllo.h"
#include "RisultatiCalcolo.h"
#include "ServiziCostruzione.h"
#include "ServiziMono.h"
#include "TestiMono.h"
#include "ServiziVista.h"
#include "TestiVista.h"
#include "ADORecSet.h"
#include "Numeri.h"
#include "Messaggi.h"
#include <QRegularExpression>
#include <QTabWidget>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

void ScriviNelCampo(QWidget* padre, int id, const QString& testo)
{
    auto* campo = TrovaControllo<QLineEdit>(padre, id);
    ASSERT_NE(campo, nullptr) << id;
    Scrivi(campo, testo);
    QTest::keyClick(campo, Qt::Key_Tab);
}

// The user picks an entry of a list (the screen's handlers run as for a click).
void Scegli(QComboBox* lista, int indice)
{
    ASSERT_LT(indice, lista->count());
    lista->setCurrentIndex(indice);
    emit lista->activated(indice);
}

struct Scheda {
    risultato r;
    risultato r2;
    bool secondo = false;
};

// A started program, the screen on its document, the fluid dialogs of the
// program and a results sheet that records what it was given. Dialogs are
// answered by `m_risposta`; the run dialog runs.
class VistaMono : public ::testing::Test {
protected:
    void SetUp() override { Avvia(DITTA_JOV); }

    // The program started afresh in an edition, with this screen on a new document.
    void Riavvia(int ditta)
    {
        TearDown();
        Avvia(ditta);
    }

    void Avvia(int ditta)
    {
        m_ambiente = std::make_unique<CAmbienteProva>(ditta);
        ASSERT_TRUE(m_ambiente->Avviato());
        QFile::copy(QStringLiteral(PLUVINA_TEMPLATE_DIR "/comp.db"), m_ambiente->Archivio(QStringLiteral("comp")));
        CServiziVista s;
        s.schedaRisultati = [this](risultato* r, const risultato* r2, int, int, int) {
            m_schede.push_back({*r, r2 ? *r2 : risultato{}, r2 && r2->potenza > 0.0});
            return 1;
        };
        m_servizi = std::make_unique<CSostituisciServizi>(s);
        RegistraServiziMono();
        m_modali = std::make_unique<CSostituisciModali>([this](QDialog& d) -> int {
            if (qobject_cast<CCalcoloDlg*>(&d))
                return d.exec();
            if (auto* errore = qobject_cast<CErrorDlg*>(&d)) {
                m_errori.push_back(errore->Numero() + QStringLiteral(" ") + errore->Messaggio());
                m_dettagli.push_back(errore->Dettaglio());
                return IDOK;
            }
            return m_risposta ? m_risposta(d) : IDCANCEL;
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

    std::unique_ptr<CMonoView> NuovaVista(std::unique_ptr<CPluvinaDoc>& doc)
    {
        doc = std::make_unique<CPluvinaDoc>();
        doc->OnNewDocument();
        auto vista = std::make_unique<CMonoView>(doc.get());
        vista->resize(1200, 800);
        vista->OnInitialUpdate();
        vista->show();
        EXPECT_TRUE(MostrataEAttiva(vista.get()));
        return vista;
    }

    // The coil every case shares: 24 tubes x 1200 mm of the edition's
    // standard geometry, air at `tAria` with 50 % and 6000 m3/h.
    void Batteria(CMonoView& v, const char* tAria)
    {
        Scrivi(v.m_editTubi, QStringLiteral("24"));
        Scrivi(v.m_numLunghezza, QStringLiteral("1200"));
        Scrivi(v.m_numTAria, QString::fromLatin1(tAria));
        Scrivi(v.m_numUmidita, QStringLiteral("50"));
        Scrivi(v.m_numPortataAria, QStringLiteral("6000"));
    }

    // The finned side a mixture composed in its dialog: nitrogen carrying
    // the solvent vapour `vapore`, both flows in kg/h.
    void MisceleSolventi(CMonoView& v, long vapore, const char* portataGas, const char* portataVapore)
    {
        Scegli(v.m_comboGas, 2);
        ASSERT_TRUE(v.m_btnComposizione->isVisible());
        m_risposta = [=](QDialog& d) {
            auto* dlg = qobject_cast<CSolventiInputDlg*>(&d);
            if (!dlg)
                return int(IDCANCEL);
            dlg->show();
            TrovaControllo<CDAOCombo>(dlg, CSolventiInputDlg::ID_GAS)->SelectValue(2);
            TrovaControllo<CDAOCombo>(dlg, CSolventiInputDlg::ID_VAPORE)->SelectValue(vapore);
            ScriviNelCampo(dlg, CSolventiInputDlg::ID_PORTATA_GAS, QString::fromLatin1(portataGas));
            ScriviNelCampo(dlg, CSolventiInputDlg::ID_PORTATA_VAPORE, QString::fromLatin1(portataVapore));
            TrovaControllo<QPushButton>(dlg, IDOK)->click();
            return dlg->result() == QDialog::Accepted ? int(IDOK) : int(IDCANCEL);
        };
        v.m_btnComposizione->click();
    }

    // A hot-water heater warming the air from `tAria` to `tRichiesta` °C,
    // its rows searched: water at 80 °C, 3000 l/h, 6 circuits.
    void AcquaCalda(CMonoView& v, const char* tAria, const char* tRichiesta)
    {
        Batteria(v, tAria);
        Scegli(v.m_tipoDato, 2);
        Scrivi(v.m_numValore, QString::fromLatin1(tRichiesta));
        Fluido(v, 1);
        Scrivi(v.m_numTLiquido, QStringLiteral("80"));
        Scegli(v.m_unitaPortataLiquido, 4);
        Scrivi(v.m_numPortataLiquido, QStringLiteral("3000"));
        Scegli(v.m_tipoDatoLiquido, 1);
        Scrivi(v.m_numValoreLiquido, QStringLiteral("6"));
    }

    // The program's results sheet on the screen's document, showing `r`.
    std::unique_ptr<CRisultatoSheet> FoglioRisultati(risultato& r)
    {
        auto foglio = std::make_unique<CRisultatoSheet>(ContestoRisultati(*m_doc, TB_MONOFASE), m_vista.get());
        foglio->m_pRisultato = &r;
        foglio->m_nTipo = TB_MONOFASE;
        foglio->OnInitDialog();
        return foglio;
    }

    // Rows and circuits given, the liquid inlet temperature and its flow in l/h.
    void RanghiEPortata(CMonoView& v, const char* tLiquido, const char* portata)
    {
        Scegli(v.m_tipoDato, 3);
        Scrivi(v.m_numValore, QStringLiteral("4"));
        Scegli(v.m_selTemperatura, 0);
        Scrivi(v.m_numTLiquido, QString::fromLatin1(tLiquido));
        Scegli(v.m_unitaPortataLiquido, 4);
        Scrivi(v.m_numPortataLiquido, QString::fromLatin1(portata));
        Scegli(v.m_tipoDatoLiquido, 1);
        Scrivi(v.m_numValoreLiquido, QStringLiteral("8"));
    }

    // The water coil of the refusal cases: 27 °C air, water at 7 °C, 3000
    // l/h, 4 rows and 8 circuits.
    void AcquaPerRanghi(CMonoView& v)
    {
        Batteria(v, "27");
        Fluido(v, 1);
        RanghiEPortata(v, "7", "3000");
    }

    void Fluido(CMonoView& v, long codice)
    {
        ASSERT_TRUE(v.m_comboFluido->SelectValue(codice)) << codice;
        v.OnLiquidoCambiato();
    }

    // Coil 27 cooling its air to 13 °C with 30 % propylene glycol entering at
    // tLiquido, a flow in its first unit and the pressure drop asked (kPa).
    void Glicole30(CMonoView& v, const char* tLiquido, const char* portata, const char* dpRichiesta)
    {
        v.OnNuovo();
        Batteria(v, "27");
        Scegli(v.m_tipoDato, 2);
        Scrivi(v.m_numValore, QStringLiteral("13"));
        Fluido(v, 1);
        Scegli(v.m_comboGlicole, 1);
        Scrivi(v.m_editGlicole, QStringLiteral("30"));
        Scrivi(v.m_numTLiquido, QString::fromLatin1(tLiquido));
        Scegli(v.m_unitaPortataLiquido, 0);
        Scrivi(v.m_numPortataLiquido, QString::fromLatin1(portata));
        Scegli(v.m_tipoDatoLiquido, 0);
        Scrivi(v.m_numValoreLiquido, QString::fromLatin1(dpRichiesta));
    }

    // Rated without a message or an error box, with one results sheet.
    const risultato& Calcola(CMonoView& v)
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
        static const risultato vuoto;
        return m_schede.empty() ? vuoto : m_schede.back().r;
    }

    // The water coil of the refusal cases changed by `compila`, then F3; the
    // messages and sheets are those of this run only.
    void CalcolaCasoBase(const std::function<void(CMonoView&)>& compila)
    {
        CMonoView& v = *m_vista;
        v.OnNuovo();
        AcquaPerRanghi(v);
        compila(v);
        m_ambiente->m_mostrati.clear();
        m_schede.clear();
        g_risultato = risultato{};
        v.Calcola();
    }

    // What the user sees of the inputs: every number field and every list.
    static std::string Modulo(CMonoView& v)
    {
        QStringList valori;
        for (int id : {1017, 1018, 1019, 1020, 1021, 1022, 1023, 1024, 1025, 1076, 1530})
            valori << QStringLiteral("%1=%2").arg(id).arg(TrovaControllo<QLineEdit>(&v, id)->text());
        for (int id : {1010, 1032, 1033, 1034, 1050, 1061, 1062, 1064, 1065, 1070, 1075, 1094})
            valori << QStringLiteral("%1#%2").arg(id).arg(TrovaControllo<QComboBox>(&v, id)->currentIndex());
        return valori.join(QLatin1Char(' ')).toStdString();
    }

    // Saves the rated calculation as a new one, loads it into a new screen
    // on a new document, finds the same form, rates it and finds the same results.
    void SalvaERicarica(const risultato& r)
    {
        ASSERT_TRUE(m_vista->SalvaCalcolo());
        const int id = m_doc->m_nIdCalcolo;
        ASSERT_GT(id, 0);
        m_altraVista.reset();
        m_altraVista = NuovaVista(m_altroDoc);
        m_altroDoc->m_nIdCaricato = id;
        m_altraVista->m_bIdPreimpostato = true;
        m_altraVista->CaricaCalcolo();
        m_altraVista->m_bIdPreimpostato = false;
        EXPECT_EQ(Modulo(*m_altraVista), Modulo(*m_vista));
        EXPECT_EQ(m_altroDoc->m_geom.aletta.id, m_doc->m_geom.aletta.id);
        EXPECT_EQ(m_altraVista->m_comboAlette->RetrieveValue(), m_vista->m_comboAlette->RetrieveValue());
        EXPECT_EQ(m_altroDoc->m_altroLiquido.coefficienti, m_doc->m_altroLiquido.coefficienti);
        EXPECT_EQ(m_altroDoc->m_altroLiquido.nome, m_doc->m_altroLiquido.nome);
        const risultato ricalcolato = Calcola(*m_altraVista);
        EXPECT_EQ(ricalcolato.potenza, r.potenza);
        EXPECT_EQ(ricalcolato.ranghi, r.ranghi);
        EXPECT_EQ(ricalcolato.circuiti, r.circuiti);
        EXPECT_EQ(ricalcolato.tUscitaGas, r.tUscitaGas);
        EXPECT_EQ(ricalcolato.tUscitaLiquido, r.tUscitaLiquido);
        EXPECT_EQ(ricalcolato.portataLiquido, r.portataLiquido);
        EXPECT_EQ(ricalcolato.dpLiquido, r.dpLiquido);
    }

    std::unique_ptr<CAmbienteProva> m_ambiente;
    std::unique_ptr<CSostituisciServizi> m_servizi;
    std::unique_ptr<CSostituisciModali> m_modali;
    std::unique_ptr<CPluvinaDoc> m_doc, m_altroDoc;
    std::unique_ptr<CMonoView> m_vista, m_altraVista;
    std::vector<Scheda> m_schede;
    std::vector<QString> m_errori;
    std::vector<QString> m_dettagli; // the detail of each error box
    std::function<int(QDialog&)> m_risposta;
};

// A chilled-water cooling coil by duty: 40 kW from 27 °C air with water at
// 7/12 °C and 50 kPa; the coil the engine picks is wet (it condenses) and
// meets the duty.
TEST_F(VistaMono, AcquaRefrigerataPerPotenza)
{
    CMonoView& v = *m_vista;
    Batteria(v, "27");
    Scegli(v.m_tipoDato, 1);
    Scrivi(v.m_numValore, QStringLiteral("40"));
    Fluido(v, 1);
    Scrivi(v.m_numTLiquido, QStringLiteral("7"));
    Scegli(v.m_unitaPortataLiquido, 0);
    Scrivi(v.m_numPortataLiquido, QStringLiteral("12"));
    Scegli(v.m_tipoDatoLiquido, 0);
    Scrivi(v.m_numValoreLiquido, QStringLiteral("50"));
    const risultato r = Calcola(v);
    ASSERT_GT(r.potenza, 0.0);
    EXPECT_GE(r.potenza / 860.0, 40.0 * 0.95);
    // The flow is that of the duty at 7/12 °C; the coil picked, with its
    // surface margin, warms it a little more.
    EXPECT_NEAR(r.tUscitaLiquido, 12.0, 1.0);
    EXPECT_GT(r.condensa, 0.0);
    EXPECT_LT(r.rapportoST, 1.0);
    EXPECT_LT(r.tUscitaGas, 27.0);
    EXPECT_LE(r.dpLiquido, 50.0 * 1.05);
    SalvaERicarica(r);
}

// "Calcoli multipli" puts the form into the document, with no run, and asks
// the main window for the multi-calculation tab of single-phase coils.
TEST_F(VistaMono, CalcoliMultipliPassaIlModuloAlDocumento)
{
    CMonoView& v = *m_vista;
    Batteria(v, "5");
    RanghiEPortata(v, "80", "2500");
    struct Spia : QObject {
        std::vector<WPARAM> tipi;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (CMessaggio::NumeroDi(e) == WM_APRI_MULTICALC)
                tipi.push_back(static_cast<CMessaggio*>(e)->wParam());
            return false;
        }
    } spia;
    v.installEventFilter(&spia);
    m_schede.clear();
    EXPECT_TRUE(v.OnComando(CMonoView::ID_CALCOLI_MULTIPLI));
    v.removeEventFilter(&spia);
    EXPECT_EQ(spia.tipi, std::vector<WPARAM>{TB_MONOFASE});
    EXPECT_TRUE(m_schede.empty()) << "nothing is rated";
    EXPECT_EQ(m_doc->m_geom.lunghezza, 1200);
    EXPECT_EQ(m_doc->m_geom.tubi, 24);
    EXPECT_DOUBLE_EQ(m_doc->m_dim.tAriaIngresso, 5.0);
    EXPECT_DOUBLE_EQ(m_doc->m_dim.tLiquidoIngresso, 80.0);
    EXPECT_EQ(m_doc->m_dim.tipoDato, 3);
}

// A hot-water heating coil by outlet air temperature.
TEST_F(VistaMono, AcquaCaldaPerTemperaturaUscita)
{
    CMonoView& v = *m_vista;
    AcquaCalda(v, "-5", "30");
    const risultato r = Calcola(v);
    ASSERT_GT(r.potenza, 0.0);
    EXPECT_GE(r.tUscitaGas, 30.0 - 0.35);
    EXPECT_LT(r.tUscitaLiquido, 80.0);
    EXPECT_EQ(r.condensa, 0.0);
    SalvaERicarica(r);
}

// The liquid outlet temperature given with a flow (the outlet-mode list has
// no outlet-temperature entry): the inlet temperature is what the coil needs.
TEST_F(VistaMono, TemperaturaUscitaLiquidoData)
{
    CMonoView& v = *m_vista;
    Batteria(v, "0");
    Fluido(v, 1);
    RanghiEPortata(v, "60", "4000");
    Scegli(v.m_selTemperatura, 1);
    ASSERT_EQ(v.m_unitaPortataLiquido->count(), 5);
    EXPECT_EQ(v.m_unitaPortataLiquido->currentIndex(), 1);
    Scegli(v.m_unitaPortataLiquido, 3); // l/h
    Scrivi(v.m_numPortataLiquido, QStringLiteral("4000"));
    const risultato r = Calcola(v);
    ASSERT_GT(r.potenza, 0.0);
    EXPECT_NEAR(r.tUscitaLiquido, 60.0, 0.01);
    EXPECT_EQ(m_doc->m_dim.temperaturaData, 1);
    EXPECT_EQ(m_doc->m_dim.unitaPortataLiquido, 4);
    SalvaERicarica(r);
    EXPECT_EQ(m_altraVista->m_selTemperatura->currentIndex(), 1);
    EXPECT_EQ(m_altraVista->m_unitaPortataLiquido->currentIndex(), 3);
}

// A flow typed in kg/h rates as the same flow typed in l/h: the engines take
// l/h, the form converts with the water's density at its inlet.
TEST_F(VistaMono, PortataInKgOraComeInLitriOra)
{
    CMonoView& v = *m_vista;
    Batteria(v, "0");
    Fluido(v, 1);
    RanghiEPortata(v, "60", "4000");
    Scegli(v.m_unitaPortataLiquido, 4); // l/h
    Scrivi(v.m_numPortataLiquido, QStringLiteral("4000"));
    const risultato litri = Calcola(v);
    ASSERT_GT(litri.potenza, 0.0);
    const double rho = CAcqua().Densita(m_doc->m_dim.tLiquidoIngresso);
    Scegli(v.m_unitaPortataLiquido, 2); // kg/h
    Scrivi(v.m_numPortataLiquido, QString::number(4000.0 * rho / 1000.0, 'f', 6));
    const risultato chili = Calcola(v);
    EXPECT_EQ(m_doc->m_dim.unitaPortataLiquido, 2);
    EXPECT_NEAR(m_doc->m_dim.portataLiquido, 4000.0, 1e-3);
    EXPECT_NEAR(chili.potenza, litri.potenza, 1e-6 * litri.potenza);
    EXPECT_NEAR(chili.tUscitaLiquido, litri.tUscitaLiquido, 1e-6);
}

// Water with 30 % propylene glycol below 0 °C: plain water would freeze,
// the glycol runs.
TEST_F(VistaMono, GlicolePropilenicoSottoZero)
{
    CMonoView& v = *m_vista;
    Batteria(v, "10");
    Fluido(v, 1);
    RanghiEPortata(v, "-6", "4000");
    Scegli(v.m_comboGlicole, 1);
    Scrivi(v.m_editGlicole, QStringLiteral("30"));
    const risultato r = Calcola(v);
    ASSERT_GT(r.potenza, 0.0);
    EXPECT_GT(r.tUscitaLiquido, -6.0);
    EXPECT_EQ(r.ranghi, 4);
    EXPECT_EQ(r.circuiti, 8);
    SalvaERicarica(r);

    // The same coil on plain water: the engine refuses the frozen liquid,
    // says so, and shows no results.
    Scegli(v.m_comboGlicole, 0);
    Scrivi(v.m_editGlicole, QStringLiteral("0"));
    m_schede.clear();
    m_errori.clear();
    v.Calcola();
    EXPECT_TRUE(m_schede.empty());
    ASSERT_EQ(m_errori.size(), 1u);
    EXPECT_TRUE(m_errori.front().contains(TestoVista(70060))) << m_errori.front().toStdString();
}

// A thermal-oil heating coil.
TEST_F(VistaMono, OlioDiamatermico)
{
    CMonoView& v = *m_vista;
    Batteria(v, "20");
    Fluido(v, 11);
    EXPECT_FALSE(v.m_comboGlicole->isVisible());
    RanghiEPortata(v, "95", "5000");
    const risultato r = Calcola(v);
    ASSERT_GT(r.potenza, 0.0);
    EXPECT_LT(r.tUscitaLiquido, 95.0);
    EXPECT_GT(r.tUscitaGas, 20.0);
    SalvaERicarica(r);
}

// A user liquid typed in its dialog; its properties travel with the row.
TEST_F(VistaMono, LiquidoUtente)
{
    CMonoView& v = *m_vista;
    Batteria(v, "20");
    Fluido(v, CMonoView::LIQUIDO_UTENTE);
    ASSERT_TRUE(v.m_btnProprieta->isVisible());
    m_risposta = [](QDialog& d) {
        auto* dlg = qobject_cast<CAltroLiquido*>(&d);
        if (!dlg)
            return int(IDCANCEL);
        dlg->show();
        ScriviNelCampo(dlg, CAltroLiquido::ID_NOME, QStringLiteral("Salamoia 'speciale'"));
        ScriviNelCampo(dlg, CAltroLiquido::ID_DENSITA, QStringLiteral("1150"));
        ScriviNelCampo(dlg, CAltroLiquido::ID_VISCOSITA, QStringLiteral("3.2"));
        ScriviNelCampo(dlg, CAltroLiquido::ID_CONDUCIBILITA, QStringLiteral("0.52"));
        ScriviNelCampo(dlg, CAltroLiquido::ID_CALSPEC, QStringLiteral("3400"));
        TrovaControllo<QPushButton>(dlg, IDOK)->click();
        return dlg->result() == QDialog::Accepted ? int(IDOK) : int(IDCANCEL);
    };
    v.m_btnProprieta->click();
    EXPECT_EQ(m_doc->m_altroLiquido.nome, "Salamoia 'speciale'");
    EXPECT_DOUBLE_EQ(m_doc->m_altroLiquido.viscosita(), 0.0032);
    EXPECT_EQ(TrovaControllo<QLabel>(&v, CMonoView::ID_NOME_LIQUIDO)->text(), QStringLiteral("Salamoia 'speciale'"));
    RanghiEPortata(v, "60", "3000");
    const risultato r = Calcola(v);
    ASSERT_GT(r.potenza, 0.0);
    SalvaERicarica(r);
}

// A gas-vapour mixture composed in its dialog: the screen's humidity field
// shows the relative saturation to 2 decimals (never the mixture object's
// unrounded figure), and the run rates what the field shows.
TEST_F(VistaMono, UmiditaDellaMisceleSolventiArrotondata)
{
    CMonoView& v = *m_vista;
    Batteria(v, "30");
    MisceleSolventi(v, 111, "100", "1");
    std::vector<misc> componenti = m_doc->m_dim.miscela;
    ASSERT_EQ(componenti.size(), 2u);
    const liq limiti;
    const auto miscela = CreaGas(3, &componenti, &limiti);
    ASSERT_TRUE(miscela);
    const double ur = miscela->ClUmRel(30.0, 10.0, g_pressioneGas); // 1 kg of vapour on 100 kg: 10 g/kg
    ASSERT_NE(RoundTo(ur, 2), ur);
    EXPECT_EQ(v.m_numUmidita->text(), QString::number(ur, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$"))));
    double letta = 0.0;
    ASSERT_TRUE(v.m_numUmidita->Leggi(letta));
    EXPECT_NEAR(letta, ur, 0.005);
}

// The degree switch shows each converted temperature as its 2 decimals
// read: -18.8 °C is -1.84 °F, and 20.2 °F back in °C -6.56, never with the
// binary tail of the rounding (-1.8399999999999999, -6.5600000000000005).
TEST_F(VistaMono, GradiConvertitiSenzaCodaBinaria)
{
    CMonoView& v = *m_vista;
    Batteria(v, "-18.8");
    v.m_checkGradi->click();
    EXPECT_EQ(v.m_numTAria->text(), QStringLiteral("-1.84"));
    Scrivi(v.m_numTAria, QStringLiteral("20.2"));
    v.m_checkGradi->click();
    EXPECT_EQ(v.m_numTAria->text(), QStringLiteral("-6.56"));
}

// A user liquid without its properties is refused before the run.
TEST_F(VistaMono, LiquidoUtenteSenzaProprietaRifiutato)
{
    CMonoView& v = *m_vista;
    Batteria(v, "20");
    Fluido(v, CMonoView::LIQUIDO_UTENTE);
    RanghiEPortata(v, "60", "3000");
    v.Calcola();
    ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
    EXPECT_EQ(m_ambiente->m_mostrati.front().testo, TestoVista(72250));
    EXPECT_TRUE(m_schede.empty());
}

// A liquid mixture composed in its dialog; the mixture rows travel with the row.
TEST_F(VistaMono, MisceleDiLiquidi)
{
    CMonoView& v = *m_vista;
    Batteria(v, "20");
    Fluido(v, CMonoView::MISCELA_LIQUIDI);
    m_risposta = [](QDialog& d) {
        auto* dlg = qobject_cast<CDlgMiscela*>(&d);
        if (!dlg)
            return int(IDCANCEL);
        dlg->show();
        TrovaControllo<QRadioButton>(dlg, CDlgMiscela::ID_RADIO_PERC)->click();
        TrovaControllo<CDAOCombo>(dlg, CDlgMiscela::ID_COMPONENTE)->SelectValue(1);
        TrovaControllo<CDAOCombo>(dlg, CDlgMiscela::ID_COMPONENTE + 1)->SelectValue(2);
        ScriviNelCampo(dlg, CDlgMiscela::ID_PRESSIONE, QStringLiteral("2"));
        ScriviNelCampo(dlg, CDlgMiscela::ID_TEMPERATURA, QStringLiteral("50"));
        ScriviNelCampo(dlg, CDlgMiscela::ID_PERC, QStringLiteral("65"));
        ScriviNelCampo(dlg, CDlgMiscela::ID_PERC + 1, QStringLiteral("35"));
        TrovaControllo<QPushButton>(dlg, CDlgMiscela::ID_CALCOLA)->click();
        TrovaControllo<QPushButton>(dlg, IDOK)->click();
        return dlg->result() == QDialog::Accepted ? int(IDOK) : int(IDCANCEL);
    };
    v.m_btnProprieta->click();
    EXPECT_EQ(m_doc->m_miscelaLiquido.GetNComp(), 2);
    EXPECT_GT(m_doc->m_altroLiquido.densita(), 1000.0);
    RanghiEPortata(v, "50", "3000");
    const risultato r = Calcola(v);
    ASSERT_GT(r.potenza, 0.0);
    SalvaERicarica(r);
    ASSERT_EQ(m_altroDoc->m_miscelaLiquido.GetNComp(), 2);
    EXPECT_EQ(m_altroDoc->m_miscelaLiquido.GetComp(1).quota, m_doc->m_miscelaLiquido.GetComp(1).quota);
}

// Mixed air as the coil's inlet: the air-mixing dialog fills flow,
// temperature and humidity.
TEST_F(VistaMono, AriaMiscelata)
{
    CMonoView& v = *m_vista;
    Batteria(v, "20");
    m_risposta = [](QDialog& d) {
        auto* dlg = qobject_cast<CDlgMisceleAria*>(&d);
        if (!dlg)
            return int(IDCANCEL);
        dlg->show();
        ScriviNelCampo(dlg, CDlgMisceleAria::ID_PORTATA_ESTERNA, QStringLiteral("2000"));
        ScriviNelCampo(dlg, CDlgMisceleAria::ID_TEMPERATURA_ESTERNA, QStringLiteral("-10"));
        ScriviNelCampo(dlg, CDlgMisceleAria::ID_UMIDITA_ESTERNA, QStringLiteral("80"));
        ScriviNelCampo(dlg, CDlgMisceleAria::ID_PORTATA_RICIRCOLO, QStringLiteral("4000"));
        ScriviNelCampo(dlg, CDlgMisceleAria::ID_TEMPERATURA_RICIRCOLO, QStringLiteral("22"));
        ScriviNelCampo(dlg, CDlgMisceleAria::ID_UMIDITA_RICIRCOLO, QStringLiteral("45"));
        TrovaControllo<QPushButton>(dlg, CDlgMisceleAria::ID_CALCOLA)->click();
        TrovaControllo<QPushButton>(dlg, IDOK)->click();
        return dlg->result() == QDialog::Accepted ? int(IDOK) : int(IDCANCEL);
    };
    v.m_btnMiscelaAria->click();
    const auto miscela = CDlgMisceleAria::Mescola({2000, -10, 80}, {4000, 22, 45});
    double t = 0.0;
    ASSERT_TRUE(v.m_numTAria->Leggi(t));
    EXPECT_DOUBLE_EQ(t, miscela.risultato.temperatura);
    Fluido(v, 1);
    RanghiEPortata(v, "70", "3000");
    const risultato r = Calcola(v);
    ASSERT_GT(r.potenza, 0.0);
    SalvaERicarica(r);
}

// Nitrogen carrying toluene vapour on the finned side, heated by hot water.
TEST_F(VistaMono, AzotoEToluene)
{
    CMonoView& v = *m_vista;
    Batteria(v, "40");
    MisceleSolventi(v, 114, "7000", "70");
    ASSERT_EQ(m_doc->m_dim.miscela.size(), 2u);
    EXPECT_EQ(m_doc->m_dim.miscela[1].idGas, 114);
    Scrivi(v.m_numPortataAria, QStringLiteral("6000"));
    Fluido(v, 1);
    RanghiEPortata(v, "90", "3000");
    const risultato r = Calcola(v);
    ASSERT_GT(r.potenza, 0.0);
    EXPECT_GT(r.tUscitaGas, 40.0);
    SalvaERicarica(r);
    ASSERT_EQ(m_altroDoc->m_dim.miscela.size(), 2u);
    EXPECT_EQ(m_altroDoc->m_dim.miscela[1].idGas, 114);
}

// Inputs on the wrong side: each refused with its text, nothing run, nothing shown.
TEST_F(VistaMono, IngressiRifiutati)
{
    struct Caso {
        const char* nome;
        std::function<void(CMonoView&)> compila;
        long testo;
    };
    const Caso casi[] = {
        {"uscita liquido sotto l'ingresso in raffreddamento",
         [](CMonoView& v) {
             Scegli(v.m_unitaPortataLiquido, 0);
             Scrivi(v.m_numTLiquido, QStringLiteral("12"));
             Scrivi(v.m_numPortataLiquido, QStringLiteral("7"));
         },
         30150},
        {"portata liquido mancante",
         [](CMonoView& v) {
             Scegli(v.m_unitaPortataLiquido, 2);
             Scrivi(v.m_numPortataLiquido, QStringLiteral("0"));
         },
         40290},
        {"circuiti mancanti",
         [](CMonoView& v) {
             Scegli(v.m_tipoDatoLiquido, 1);
             Scrivi(v.m_numValoreLiquido, QStringLiteral("0"));
         },
         40300},
        {"perdita di carico mancante",
         [](CMonoView& v) {
             Scegli(v.m_tipoDato, 1);
             Scrivi(v.m_numValore, QStringLiteral("30"));
             Scegli(v.m_tipoDatoLiquido, 0);
             Scrivi(v.m_numValoreLiquido, QStringLiteral("0"));
         },
         40310},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        CalcolaCasoBase(c.compila);
        ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
        EXPECT_EQ(m_ambiente->m_mostrati.front().testo, TestoVista(c.testo));
        EXPECT_TRUE(m_schede.empty());
        EXPECT_EQ(g_risultato.potenza, 0.0);
    }
}

// Temperatures no coil meets are refused naming the figure, the limit and
// what to change, on the field to change: water 7 -> 30 °C cooling air at
// 27 °C, air asked out at 30 °C, and water entering at 15 °C to cool the air
// to 13 °C.
TEST_F(VistaMono, TemperatureRifiutateConLeCifre)
{
    struct Caso {
        const char* nome;
        std::function<void(CMonoView&)> compila;
        int campo;
        QStringList cifre;
    };
    const Caso casi[] = {
        {"uscita liquido troppo vicina all'aria",
         [](CMonoView& v) {
             Scegli(v.m_unitaPortataLiquido, 0);
             Scrivi(v.m_numTLiquido, QStringLiteral("7"));
             Scrivi(v.m_numPortataLiquido, QStringLiteral("30"));
         },
         1023, {QStringLiteral("30 °C"), QStringLiteral("(27 °C)"), QStringLiteral("fino a 26.5 °C")}},
        {"uscita aria oltre l'ingresso in raffreddamento",
         [](CMonoView& v) {
             Scegli(v.m_tipoDato, 2);
             Scrivi(v.m_numValore, QStringLiteral("30"));
         },
         1018, {QStringLiteral("30 °C"), QStringLiteral("(27 °C)"), QStringLiteral("tra 7 e 27 °C")}},
        {"liquido più caldo dell'uscita aria",
         [](CMonoView& v) {
             Scegli(v.m_tipoDato, 2);
             Scrivi(v.m_numValore, QStringLiteral("13"));
             Scrivi(v.m_numTLiquido, QStringLiteral("15"));
             Scegli(v.m_unitaPortataLiquido, 0);
             Scrivi(v.m_numPortataLiquido, QStringLiteral("20"));
         },
         1018, {QStringLiteral("13 °C"), QStringLiteral("(15 °C)"), QStringLiteral("tra 15 e 27 °C")}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        CMonoView& v = *m_vista;
        CalcolaCasoBase(c.compila);
        ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
        const QString testo = m_ambiente->m_mostrati.front().testo;
        auto* campo = TrovaControllo<CEditHNum>(&v, c.campo);
        ASSERT_NE(campo, nullptr);
        EXPECT_TRUE(testo.startsWith(v.NomeCampo(campo) + QLatin1Char(':'))) << testo.toStdString();
        for (const QString& cifra : c.cifre)
            EXPECT_TRUE(testo.contains(cifra)) << cifra.toStdString() << " in " << testo.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), campo);
        EXPECT_TRUE(m_schede.empty());
        EXPECT_EQ(g_risultato.potenza, 0.0);
    }
}

// Values no coil takes are refused, the message naming the field as the
// form captions it and the limit passed, in the interface language; the
// field keeps what was typed, and nothing is rated.
TEST_F(VistaMono, OltreUnaBatteriaRifiutatoColCampoEIlLimite)
{
    struct Caso {
        const char* nome;
        int campo;           // control id of the field refused
        const char* valore;  // typed into it
        const char* limite;  // the limit the message names
        bool primaDelCalcolo = true; // refused before the run window opens (which takes the focus)
    };
    const Caso casi[] = {
        {"diecimila tubi per rango", 1017, "10000", "500"},
        {"aria a mille gradi", 1020, "1000", "1000 °C"},
        {"aria sotto i meno cento gradi", 1020, "-150", "-100 °C"},
        {"un miliardo di ranghi", 1018, "1e9", "al massimo 50."},
        {"lunghezza di 25 metri", 1019, "25000", "al massimo 20000."},
        // Refused by the engine: the message still names the field and the limit.
        {"più circuiti che tubi", 1025, "200", "da 1 a 48 (24 tubi per rango × 4 ranghi"},
        {"un miliardo di metri cubi all'ora", 1024, "1000000000", "50 m/s", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        CMonoView& v = *m_vista;
        auto* campo = TrovaControllo<CEditHNum>(&v, c.campo);
        ASSERT_NE(campo, nullptr);
        CalcolaCasoBase([&](CMonoView&) { Scrivi(campo, QString::fromUtf8(c.valore)); });
        ASSERT_FALSE(m_ambiente->m_mostrati.empty());
        const QString testo = m_ambiente->m_mostrati.back().testo;
        EXPECT_TRUE(testo.startsWith(v.NomeCampo(campo) + QLatin1Char(':'))) << testo.toStdString();
        EXPECT_TRUE(testo.contains(QString::fromUtf8(c.limite))) << testo.toStdString();
        EXPECT_EQ(campo->text(), QString::fromUtf8(c.valore));
        if (c.primaDelCalcolo)
            EXPECT_EQ(QApplication::focusWidget(), campo);
        EXPECT_TRUE(m_schede.empty());
        EXPECT_EQ(g_risultato.potenza, 0.0);
    }
}

// 30 % propylene glycol, air 27 -> 13 °C, the tube-side pressure drop
// required: 40 and 100 kPa the coil the engine finds keeps (its circuits
// chosen on the flow it rates); 5 kPa it exceeds beyond the tolerance (the
// circuits that keep the glycol at its least velocity give 8.5 kPa), which is
// said with both values before the results are shown.
TEST_F(VistaMono, PerditaDiCaricoRichiestaSuperataDetta)
{
    struct Caso {
        const char* richiesta; // kPa
        bool detta;
    };
    for (const Caso& c : {Caso{"40", false}, Caso{"100", false}, Caso{"5", true}}) {
        SCOPED_TRACE(c.richiesta);
        CMonoView& v = *m_vista;
        Glicole30(v, "7", "12", c.richiesta);
        m_schede.clear();
        m_ambiente->m_mostrati.clear();
        v.Calcola();
        ASSERT_EQ(m_schede.size(), 1u);
        const double dp = m_schede.back().r.dpLiquido;
        const double richiesta = std::atof(c.richiesta);
        EXPECT_EQ(dp > richiesta * (1.0 + g_tollDpLiquido / 100.0), c.detta) << dp;
        if (!c.detta) {
            EXPECT_TRUE(m_ambiente->m_mostrati.empty());
            continue;
        }
        ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
        const QString testo = m_ambiente->m_mostrati.front().testo;
        EXPECT_TRUE(testo.contains(QStringLiteral("%1 kPa").arg(RoundTo(dp, 1), 0, 'f', 1))) << testo.toStdString();
        EXPECT_TRUE(testo.contains(QStringLiteral("(%1.0 kPa)").arg(QLatin1String(c.richiesta)))) << testo.toStdString();
    }
}

// 30 % propylene glycol warming from -5 to 0 °C cools 6000 m³/h from 27 to
// 13 °C. The duty is within reach: the glycol stays far from its freezing
// point and a few rows of a dozen circuits keep it within its 0.5 to 2 m/s.
// The flow such a coil lets through follows its circuits (fewer circuits, a
// faster and more effective glycol, more heat, more flow), so the circuits
// chosen on the flow of another count once swung across the 2 m/s and every
// coil was refused. The coil found meets the air outlet within the glycol's
// window; where the pressure drop asked binds nothing (400 kPa), the next
// equal circuits fewer on the same rows run the glycol beyond 2 m/s.
TEST_F(VistaMono, GlicoleFreddoConLaPortataDaiCircuiti)
{
    for (const char* dp : {"40", "400"}) {
        SCOPED_TRACE(dp);
        CMonoView& v = *m_vista;
        Glicole30(v, "-5", "0", dp);
        m_schede.clear();
        m_errori.clear();
        v.Calcola();
        EXPECT_TRUE(m_errori.empty()) << m_errori.front().toStdString();
        ASSERT_EQ(m_schede.size(), 1u);
        const risultato r = m_schede.back().r;
        EXPECT_LE(r.tUscitaGas, 13.0 + g_tollTemperatura);
        EXPECT_NEAR(r.tUscitaLiquido, 0.0, 0.01);
        EXPECT_GE(r.velLiquido, 0.5);
        EXPECT_LE(r.velLiquido, 2.0);
        if (QLatin1String(dp) != QLatin1String("400"))
            continue;

        // Equal circuits of an even number of tubes each, the connections on one side.
        const int tubi = r.ranghi * v.m_editTubi->text().toInt();
        int meno = r.circuiti - 1;
        while (meno > 0 && (tubi % meno != 0 || tubi / meno % 2 != 0))
            --meno;
        ASSERT_GT(meno, 0);
        Glicole30(v, "-5", "0", dp);
        Scegli(v.m_tipoDato, 3);
        Scrivi(v.m_numValore, QString::number(r.ranghi));
        Scegli(v.m_tipoDatoLiquido, 1);
        Scrivi(v.m_numValoreLiquido, QString::number(meno));
        m_schede.clear();
        m_errori.clear();
        v.Calcola();
        EXPECT_TRUE(m_schede.empty());
        ASSERT_EQ(m_errori.size(), 1u);
        EXPECT_TRUE(m_errori.front().contains(QStringLiteral("oltre il massimo di 2.00 m/s con %1 circuiti").arg(meno)))
            << m_errori.front().toStdString();
    }
}

// The cold glycol coil as a user fills it on a new form (30 %
// propylene glycol from -5 to 0 °C, air 27 -> 13 °C, 40 kPa on the tube side),
// in every edition and both languages: it rates, a pressure drop beyond the
// one asked said with both values.
TEST_F(VistaMono, GlicoleFreddoInOgniEdizioneELingua)
{
    for (const int ditta : {DITTA_JOV, DITTA_LUMO, DITTA_FENDRIX})
        for (const QString& lingua : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
            SCOPED_TRACE(ditta);
            SCOPED_TRACE(lingua.toStdString());
            Riavvia(ditta);
            ASSERT_TRUE(g_language.Open(lingua, theApp().m_pConnLang));
            m_vista.reset();
            m_vista = NuovaVista(m_doc);
            CMonoView& v = *m_vista;
            Glicole30(v, "-5", "0", "40");
            m_schede.clear();
            m_errori.clear();
            m_ambiente->m_mostrati.clear();
            v.Calcola();
            EXPECT_TRUE(m_errori.empty()) << m_errori.front().toStdString();
            ASSERT_EQ(m_schede.size(), 1u);
            const risultato r = m_schede.back().r;
            EXPECT_LE(r.tUscitaGas, 13.0 + g_tollTemperatura);
            EXPECT_NEAR(r.tUscitaLiquido, 0.0, 0.01);
            // So cold a glycol may drop more than asked: said with both values.
            for (const MessaggioMostrato& m : m_ambiente->m_mostrati)
                EXPECT_TRUE(m.testo.contains(QStringLiteral("%1 kPa").arg(RoundTo(r.dpLiquido, 1), 0, 'f', 1))
                            && m.testo.contains(QStringLiteral("40.0 kPa")))
                    << m.testo.toStdString();
        }
}

// An engine's refusal of the liquid velocity says, in the interface
// language, the velocity found beside the liquid's window, or, when no coil
// was rated, the window none met (never a velocity of 0.00), and under it the
// engine's own cause.
TEST_F(VistaMono, VelocitaFuoriDaiLimitiDetta)
{
    struct Caso {
        int numero; // of the status 7000 + numero
        double velocita;
        const char* parte;
        const char* causa;
    };
    const Caso casi[] = {
        {1, 2.4, "2.40 m/s, ammessa da 0.50 a 2.00 m/s", "velocità del liquido oltre il massimo del liquido"},
        {2, 0.0, "nessuna batteria con la velocità del liquido tra 0.50 e 2.00 m/s",
         "velocità del liquido sotto il minimo del liquido"},
    };
    CMonoView& v = *m_vista;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.parte);
        m_errori.clear();
        m_dettagli.clear();
        v.m_pRisultati->velLiquido = c.velocita;
        v.m_pDim->liquido.velMin = 0.5;
        v.m_pDim->liquido.velMax = 2.0;
        v.MostraErrore(c.numero, 7, -1);
        ASSERT_EQ(m_errori.size(), 1u);
        EXPECT_TRUE(m_errori.front().contains(QString::fromUtf8(c.parte))) << m_errori.front().toStdString();
        EXPECT_EQ(m_dettagli.front(), QString::fromUtf8(c.causa));
    }
}

// A hot-water heater asked for less than its smallest coil gives (air from
// 15 to 24 °C over 24 tubes of 1.2 m: one row already warms it well past)
// is the one-row coil, and its results sheet says by how much it exceeds
// the duty and what would bring it nearer, on the margin shown red.
TEST_F(VistaMono, RiscaldatoreDiUnRangoOltreLaRichiestaLoDice)
{
    CMonoView& v = *m_vista;
    AcquaCalda(v, "15", "24");
    const risultato r = Calcola(v);
    ASSERT_EQ(r.ranghi, 1);
    EXPECT_GT(r.tUscitaGas, 30.0);
    EXPECT_GT(r.margine, 20.0);
    risultato mostrato = r;
    const auto foglio = FoglioRisultati(mostrato);
    const CRisGenPage& gen = *foglio->PaginaGenerale();
    EXPECT_EQ(gen.Campo(1037)->ColoreTesto(), CPaginaRisultati::ROSSO);
    const QString avviso = gen.TestoDi(1330);
    EXPECT_TRUE(avviso.contains(QStringLiteral("supera la richiesta"))) << avviso.toStdString();
    EXPECT_TRUE(avviso.contains(QStringLiteral("invece di 24 °C"))) << avviso.toStdString();
    EXPECT_TRUE(avviso.contains(QStringLiteral("un solo rango"))) << avviso.toStdString();

    // Asked for what several rows give, the coil is the fewest rows that do:
    // beyond the margin asked it notes so, with the row less that falls
    // short, its margin not red; near the duty it says nothing.
    Scrivi(v.m_numValore, QStringLiteral("40"));
    const risultato giusto = Calcola(v);
    ASSERT_GT(giusto.ranghi, 1);
    risultato mostratoGiusto = giusto;
    const auto altro = FoglioRisultati(mostratoGiusto);
    const dim& d = *v.m_pDim;
    const double richiesto = ((1.0 + d.sicurezzaPotenza / 100.0) / (1.0 - d.sicurezzaSuperficie / 100.0) - 1.0) * 100.0;
    const bool oltre = giusto.margine > richiesto + kTolleranzaSovradimensionata;
    EXPECT_NE(altro->PaginaGenerale()->Campo(1037)->ColoreTesto(), CPaginaRisultati::ROSSO) << "a note, not a limit";
    const QString detto = altro->PaginaGenerale()->TestoDi(1330);
    EXPECT_EQ(detto.contains(QStringLiteral("supera la richiesta")), oltre) << detto.toStdString();
    if (oltre)
        EXPECT_TRUE(detto.contains(QStringLiteral("Con %1 ranghi la batteria non basta").arg(giusto.ranghi - 1)))
            << detto.toStdString();
}

// A coil refused for its liquid velocity names the velocity, the limit and
// what to change: the count of circuits that would pass at the same flow, or,
// when even one circuit is too slow, that none does and the flow it needs.
TEST_F(VistaMono, VelocitaRifiutataConLeCifreECosaCambiare)
{
    CMonoView& v = *m_vista;
    AcquaPerRanghi(v);
    Scrivi(v.m_numPortataLiquido, QStringLiteral("150"));
    Scrivi(v.m_numValoreLiquido, QStringLiteral("1"));
    m_errori.clear();
    m_dettagli.clear();
    v.Calcola();
    ASSERT_EQ(m_errori.size(), 1u);
    static const QRegularExpression bassa(
        QStringLiteral("^7002 Velocità del liquido (\\d+\\.\\d\\d) m/s sotto il minimo di (\\d+\\.\\d\\d) m/s con 1 circuiti$"));
    const QRegularExpressionMatch m = bassa.match(m_errori.front());
    ASSERT_TRUE(m.hasMatch()) << m_errori.front().toStdString();
    EXPECT_LT(m.captured(1).toDouble(), m.captured(2).toDouble());
    EXPECT_TRUE(m_dettagli.front().startsWith(QStringLiteral("Nessun numero di circuiti la porta al minimo")))
        << m_dettagli.front().toStdString();
    EXPECT_TRUE(m_dettagli.front().contains(QStringLiteral("(ora 150 l/h)"))) << m_dettagli.front().toStdString();

    // Eight circuits carrying 600 l/h: fewer would do.
    Scrivi(v.m_numPortataLiquido, QStringLiteral("600"));
    Scrivi(v.m_numValoreLiquido, QStringLiteral("8"));
    m_errori.clear();
    m_dettagli.clear();
    v.Calcola();
    ASSERT_EQ(m_errori.size(), 1u);
    EXPECT_TRUE(m_errori.front().contains(QStringLiteral("con 8 circuiti"))) << m_errori.front().toStdString();
    static const QRegularExpression meno(QStringLiteral("^Con (\\d+) circuiti il liquido scorre a circa"));
    const QRegularExpressionMatch c = meno.match(m_dettagli.front());
    ASSERT_TRUE(c.hasMatch()) << m_dettagli.front().toStdString();
    EXPECT_LT(c.captured(1).toInt(), 8);
    EXPECT_EQ(96 % c.captured(1).toInt(), 0) << "equal circuits";
}

// Once a glycol is chosen the list still offers the way back to plain
// water: "Nessun glicole" leaves no glycol chosen and no percentage, and the
// coil rates as on water alone.
TEST_F(VistaMono, NessunGlicoleTornaAllAcqua)
{
    CMonoView& v = *m_vista;
    AcquaPerRanghi(v);
    const risultato acqua = Calcola(v);
    Scegli(v.m_comboGlicole, 1);
    Scrivi(v.m_editGlicole, QStringLiteral("30"));
    EXPECT_NE(Calcola(v).potenza, acqua.potenza);
    const int nessuno = v.m_comboGlicole->findText(QStringLiteral("Nessun glicole"));
    ASSERT_GE(nessuno, 0);
    Scegli(v.m_comboGlicole, nessuno);
    EXPECT_EQ(v.m_comboGlicole->currentIndex(), -1);
    EXPECT_EQ(v.m_editGlicole->text(), QStringLiteral("0"));
    EXPECT_EQ(Calcola(v).potenza, acqua.potenza);
}

// The coil screens share one document: the fin kind another screen is
// switched to (command 1144) is not this screen's: its coil rates as before
// (not as a bare tube on plain fins' data).
TEST_F(VistaMono, TipoAlettaDiUnAltraSchermataNonCambiaQuesta)
{
    CMonoView& v = *m_vista;
    AcquaPerRanghi(v);
    const risultato alettata = Calcola(v);
    ASSERT_GT(alettata.potenza, 0.0);
    CMonoView altra(m_doc.get());
    altra.resize(1200, 800);
    altra.OnInitialUpdateDifferito();
    altra.show();
    altra.m_btnGeometria->click();
    ASSERT_TRUE(altra.m_comboGeometria->IsTuboLiscio());
    EXPECT_FALSE(v.m_comboGeometria->IsTuboLiscio());
    const risultato r = Calcola(v);
    EXPECT_EQ(r.potenza, alettata.potenza);
    EXPECT_EQ(r.dpLiquido, alettata.dpLiquido);
    // Each button moves on from the kind its screen shows: bare tube ->
    // spiral fins on the other, plain fins -> bare tube on this one.
    altra.m_btnGeometria->click();
    EXPECT_TRUE(altra.m_comboGeometria->IsSpiroidale());
    EXPECT_FALSE(altra.m_comboGeometria->IsTuboLiscio());
    v.m_btnGeometria->click();
    EXPECT_TRUE(v.m_comboGeometria->IsTuboLiscio());
    EXPECT_FALSE(v.m_comboGeometria->IsSpiroidale());
    EXPECT_FALSE(v.m_comboAlette->isVisible());
}

// The three ways of saving: a new calculation, a new revision of it (a new
// row that follows the old one) and in place (the same row, new values).
TEST_F(VistaMono, TreModiDiSalvataggio)
{
    CMonoView& v = *m_vista;
    AcquaPerRanghi(v);
    Calcola(v);
    ASSERT_TRUE(v.SalvaCalcolo());
    const int primo = m_doc->m_nIdCalcolo;
    const int progetto = m_doc->m_nIdProgetto;

    Scrivi(v.m_numPortataLiquido, QStringLiteral("3500"));
    Calcola(v);
    m_doc->m_bNuovoProgetto = false;
    m_doc->m_bNuovoCalcolo = false;
    m_doc->m_bNuovaRevisione = true;
    ASSERT_TRUE(v.SalvaCalcolo(QStringLiteral("portata")));
    const int revisione = m_doc->m_nIdCalcolo;
    EXPECT_NE(revisione, primo);
    EXPECT_EQ(m_doc->m_nIdProgetto, progetto);

    Scrivi(v.m_numPortataLiquido, QStringLiteral("3600"));
    Calcola(v);
    m_doc->m_bNuovaRevisione = false;
    ASSERT_TRUE(v.SalvaCalcolo());
    EXPECT_EQ(m_doc->m_nIdCalcolo, revisione);

    ADORecSet rs(theApp().m_pConnCalcoli);
    ASSERT_TRUE(rs.OpenSql(adOpenStatic, QStringLiteral("SELECT IDCALCOLI, DATOLIQUIDO2 FROM CALCOLI ORDER BY IDCALCOLI"),
                           {}, adLockReadOnly));
    QStringList righe;
    for (; !rs.IsEOF(); rs.MoveNext())
        righe << QStringLiteral("%1:%2").arg(rs.GetFieldValue(0).toInt()).arg(rs.GetFieldValue(1).toDouble());
    EXPECT_EQ(righe, (QStringList{QStringLiteral("%1:3000").arg(primo), QStringLiteral("%1:3600").arg(revisione)}));
}

// The verification point at the first point's own inlet conditions is the
// first point again: its liquid flow (l/h) goes in the unit it is given in.
TEST_F(VistaMono, VerificaAlleStesseCondizioni)
{
    CMonoView& v = *m_vista;
    AcquaPerRanghi(v);
    v.m_checkVerifica->click();
    Scrivi(v.m_editVerificaTAria, QStringLiteral("27"));
    Scrivi(v.m_editVerificaUmidita, QStringLiteral("50"));
    Scrivi(v.m_editVerificaTLiquido, QStringLiteral("7"));
    const risultato r = Calcola(v);
    ASSERT_FALSE(m_schede.empty());
    ASSERT_TRUE(m_schede.back().secondo);
    const risultato& r2 = m_schede.back().r2;
    EXPECT_NEAR(r2.portataLiquido, r.portataLiquido, 1e-6 * r.portataLiquido);
    EXPECT_NEAR(r2.potenza, r.potenza, 0.005 * r.potenza);
    EXPECT_NEAR(r2.tUscitaLiquido, r.tUscitaLiquido, 0.05);

    // Without the box there is no second point.
    v.m_checkVerifica->click();
    Calcola(v);
    ASSERT_FALSE(m_schede.empty());
    EXPECT_FALSE(m_schede.back().secondo);
    EXPECT_EQ(g_risultato2.potenza, -1.0);
}

// A customer model shorter than the drawing's dimensions: the length cannot
// be fitted; the run says so and shows nothing (it used to run away).
TEST_F(VistaMono, ModelloClientePiuCortoDelleQuote)
{
    CMonoView& v = *m_vista;
    AcquaPerRanghi(v);
    m_doc->m_nIdCliente = 2;
    m_doc->m_attacchi = 1.0;
    m_doc->m_fuoriTuttoL = 0.0;
    m_schede.clear();
    m_ambiente->m_mostrati.clear();
    v.Calcola();
    EXPECT_TRUE(m_schede.empty());
    ASSERT_FALSE(m_ambiente->m_mostrati.empty());
    EXPECT_EQ(m_ambiente->m_mostrati.back().testo, TestoVista(TM_LUNGHEZZA_MODELLO));
}

// The customer picker: OK with a customer shows its model button; Cancel
// afterwards leaves the customer, the button and the drawing as they were, and
// the coil rates as before.
TEST_F(VistaMono, ClienteAnnullatoLasciaIlCliente)
{
    CMonoView& v = *m_vista;
    AcquaPerRanghi(v);
    const auto picker = [this](int cliente) {
        m_risposta = [cliente](QDialog& d) {
            auto* dlg = qobject_cast<CDlgCliente*>(&d);
            if (!dlg || cliente < 0)
                return int(IDCANCEL);
            dlg->show();
            EXPECT_TRUE(TrovaControllo<CDAOCombo>(dlg, 1010)->SelectValue(cliente));
            dlg->accept();
            return int(IDOK);
        };
    };
    picker(2);
    v.m_btnCliente->click();
    ASSERT_EQ(m_doc->m_nIdCliente, 2);
    ASSERT_TRUE(v.m_btnModello->isVisible());
    const risultato scelto = Calcola(v);
    const int disegno = m_doc->m_nIdDisegno;
    picker(-1);
    v.m_btnCliente->click();
    EXPECT_EQ(m_doc->m_nIdCliente, 2);
    EXPECT_TRUE(v.m_btnModello->isVisible());
    EXPECT_EQ(m_doc->m_nIdDisegno, disegno);
    EXPECT_EQ(Calcola(v).potenza, scelto.potenza);
    // Customer 3 is no customer: no model button.
    picker(3);
    v.m_btnCliente->click();
    EXPECT_EQ(m_doc->m_nIdCliente, 3);
    EXPECT_FALSE(v.m_btnModello->isVisible());
}

// The modular units' model chosen reads its caption once, in the working
// language, as it reads when the calculation is opened again.
TEST_F(VistaMono, ModelloDelClienteInUnaSolaLingua)
{
    for (const QString& lingua : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
        SCOPED_TRACE(lingua.toStdString());
        ASSERT_TRUE(g_language.Open(lingua, theApp().m_pConnLang));
        m_vista.reset();
        m_vista = NuovaVista(m_doc);
        CMonoView& v = *m_vista;
        m_risposta = [](QDialog& d) {
            if (auto* cliente = qobject_cast<CDlgCliente*>(&d)) {
                cliente->show();
                EXPECT_TRUE(TrovaControllo<CDAOCombo>(cliente, 1010)->SelectValue(1));
            }
            d.show();
            // The model's first height and width.
            for (CDAOCombo* lista : d.findChildren<CDAOCombo*>())
                if (lista->currentIndex() < 0 && lista->count() > 0)
                    lista->setCurrentIndex(0);
            d.accept();
            return int(IDOK);
        };
        v.m_btnCliente->click();
        ASSERT_EQ(m_doc->m_nIdCliente, 1);
        v.m_btnModello->click();
        ASSERT_GT(m_doc->m_nAltezzaModello, 0);
        const QString didascalia = g_language.GetText(248100);
        const QString scelto = v.m_lblModello->text();
        EXPECT_TRUE(scelto.startsWith(didascalia)) << scelto.toStdString();
        EXPECT_EQ(scelto.count(QLatin1Char(':')), 1) << scelto.toStdString();
        v.CaricaDatiComuni(0.0, 0.0);
        EXPECT_EQ(v.m_lblModello->text(), scelto);
    }
}

// At the smallest size its layout allows, in both languages and with either
// liquid temperature given, the screen shows every caption whole and every
// bitmap button its picture.
TEST_F(VistaMono, DidascalieIntereAllaMisuraMinima)
{
    for (const QString& lingua : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
        ASSERT_TRUE(g_language.Open(lingua, theApp().m_pConnLang));
        m_vista.reset();
        m_vista = NuovaVista(m_doc);
        CMonoView& v = *m_vista;
        for (const int temperatura : {0, 1}) {
            v.m_selTemperatura->setCurrentIndex(temperatura);
            emit v.m_selTemperatura->activated(temperatura);
            v.resize(v.minimumSizeHint());
            QApplication::processEvents();
            EXPECT_EQ(DidascalieTagliate(v), QStringList()) << lingua.toStdString() << " " << temperatura;
        }
        for (const CTrackLookButton* b : v.findChildren<CTrackLookButton*>())
            if (b->isVisibleTo(&v)) {
                EXPECT_TRUE(b->HaBitmap()) << IdControllo(b);
                EXPECT_GE(b->width(), b->sizeHint().width()) << IdControllo(b);
            }
        Fotografa(v, QStringLiteral("mono-minima-") + lingua);
    }
}

// The screen and the results of a chilled-water coil, in both languages.
TEST_F(VistaMono, Fotografie)
{
    for (const QString& lingua : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
        ASSERT_TRUE(g_language.Open(lingua, theApp().m_pConnLang));
        // The old screen goes before the document it points into.
        m_vista.reset();
        m_vista = NuovaVista(m_doc);
        CMonoView& v = *m_vista;
        AcquaPerRanghi(v);
        v.m_checkVerifica->click();
        Scrivi(v.m_editVerificaTAria, QStringLiteral("32"));
        Scrivi(v.m_editVerificaUmidita, QStringLiteral("40"));
        Scrivi(v.m_editVerificaTLiquido, QStringLiteral("8"));
        const risultato r = Calcola(v);
        ASSERT_FALSE(m_schede.empty());
        EXPECT_TRUE(m_schede.back().secondo);
        EXPECT_GT(m_schede.back().r2.potenza, 0.0);
        Fotografa(v, QStringLiteral("mono-") + lingua);

        CContestoRisultati contesto;
        contesto.pGeom = &m_doc->m_geom;
        contesto.pDim = &m_doc->m_dim;
        contesto.pDim2 = &m_doc->m_dim2;
        contesto.pLiquidoCalcolo = &m_doc->m_liquidoCalcolo;
        contesto.limiti = {&m_doc->m_pressioneMax, &m_doc->m_pressioneLavoro, &m_doc->m_tMax, &m_doc->m_tMin};
        contesto.pImpostazioni = &g_datiCalcolo;
        contesto.pProfilo = &theApp().Profilo();
        ImpostaRegoleCostruzione(contesto.servizi, m_doc->m_maker);
        risultato mostrato = r;
        risultato secondo = m_schede.back().r2;
        CRisultatoSheet foglio(contesto);
        foglio.m_pRisultato = &mostrato;
        foglio.m_pRisultato2 = &secondo;
        foglio.m_nTipo = TB_MONOFASE;
        foglio.OnInitDialog();
        foglio.resize(foglio.sizeHint().expandedTo(QSize(640, 560)));
        foglio.show();
        for (int i = 0; i < foglio.Schede()->count(); ++i) {
            foglio.Schede()->setCurrentIndex(i);
            QApplication::processEvents();
            Fotografa(foglio, QStringLiteral("risultati-%1-%2").arg(lingua).arg(i));
        }
    }
}

} // namespace

namespace {

// The header and connection records the rules size, side by side.
void StessiCollettori(const geom& g, const geom& atteso)
{
    EXPECT_EQ(g.collettoreIn.numero, atteso.collettoreIn.numero);
    EXPECT_EQ(g.collettoreIn.dimensione, atteso.collettoreIn.dimensione);
    EXPECT_DOUBLE_EQ(g.collettoreIn.diametroEsterno, atteso.collettoreIn.diametroEsterno);
    EXPECT_EQ(g.collettoreIn.testoDimensione, atteso.collettoreIn.testoDimensione);
    EXPECT_EQ(g.collettoreOut.numero, atteso.collettoreOut.numero);
    EXPECT_EQ(g.collettoreOut.dimensione, atteso.collettoreOut.dimensione);
    EXPECT_EQ(g.attaccoIn.numero, atteso.attaccoIn.numero);
    EXPECT_EQ(g.attaccoIn.diametro, atteso.attaccoIn.diametro);
    EXPECT_EQ(g.attaccoOut.diametro, atteso.attaccoOut.diametro);
}

// Weight and internal volume of a coil with its headers, and without them.
void PesoConCollettori(CMaker& regole, const geom& g)
{
    geom senza = g;
    senza.collettoreIn.numero = senza.collettoreOut.numero = 0;
    senza.collettoreIn.diametroEsterno = senza.collettoreOut.diametroEsterno = 0.0;
    senza.collettoreIn.spessore = senza.collettoreOut.spessore = 0.0;
    EXPECT_GT(regole.CalcolaPeso(g), regole.CalcolaPeso(senza));
    EXPECT_GT(regole.CalcolaVolumeInterno(g), regole.CalcolaVolumeInterno(senza));
    EXPECT_GT(regole.CalcolaPeso(senza), 0.0);
}

// PESO and VOLUME (l) of the stored results of calculation `id`.
std::pair<double, double> PesoVolumeSalvati(int id)
{
    ADORecSet rs(theApp().m_pConnCalcoli);
    EXPECT_TRUE(rs.OpenSql(adOpenStatic, QStringLiteral("SELECT * FROM RISULTATI WHERE IDCALCOLI = ?1"), {id},
                           adLockReadOnly));
    if (rs.IsEOF())
        return {0.0, 0.0};
    return {rs.GetFieldValue(15).toDouble(), rs.GetFieldValue(16).toDouble()};
}

} // namespace

// A hot-water coil: Calculate leaves its headers sized by the rules for the
// rated flow and tube velocity, and the weight and the internal volume count
// them; the stored results carry them. Sizes typed by hand stay through the
// run, the save and the reload. A row of the optimisation grid likewise.
TEST_F(VistaMono, CollettoriDimensionatiDalCalcolo)
{
    CMonoView& v = *m_vista;
    CMaker& regole = m_doc->m_maker;
    const geom& g = m_doc->m_geom;
    g_collettoriAutomatici = true;
    Batteria(v, "-5");
    Fluido(v, 1);
    RanghiEPortata(v, "80", "3000");
    const risultato r = Calcola(v);
    ASSERT_GT(r.potenza, 0.0);
    geom atteso = g;
    double velocita = r.velLiquido;
    const double portata = r.portataLiquido;
    ASSERT_EQ(regole.DimensionaCollettori(atteso, &velocita, &m_doc->m_dim, &portata), REGOLE_OK);
    StessiCollettori(g, atteso);
    EXPECT_GE(g.collettoreIn.dimensione, 1);
    EXPECT_GT(g.collettoreIn.diametroEsterno, g.tubo.diametroEsterno);
    EXPECT_FALSE(g.collettoreIn.testoDimensione.empty());
    PesoConCollettori(regole, g);
    ASSERT_TRUE(v.SalvaCalcolo());
    const auto [peso, volume] = PesoVolumeSalvati(m_doc->m_nIdCalcolo);
    EXPECT_NEAR(peso, regole.CalcolaPeso(g), 1e-6);
    EXPECT_NEAR(volume, regole.CalcolaVolumeInterno(g) * 1000.0, 1e-6);

    // By hand: size 7 on both sides, one header each.
    g_collettoriAutomatici = false;
    for (collettore* h : {&m_doc->m_geom.collettoreIn, &m_doc->m_geom.collettoreOut})
        h->dimensione = 7, h->numero = 1;
    for (attacco* a : {&m_doc->m_geom.attaccoIn, &m_doc->m_geom.attaccoOut})
        a->diametro = 7, a->numero = 1;
    const risultato aMano = Calcola(v);
    EXPECT_EQ(g.collettoreIn.dimensione, 7);
    // The water's pressure drop counts the headers typed: the same coil rated
    // without them drops less.
    {
        geom senza = g;
        dim d = m_doc->m_dim;
        senza.collettoreIn.dimensione = senza.collettoreOut.dimensione = -1;
        risultato rSenza;
        const std::unique_ptr<CGenBatt> motore = CreaMotore(TB_MONOFASE);
        ImpostaMotore(*motore, TB_MONOFASE, d, UsoMotore::Dialogo);
        motore->m_liquido = m_doc->m_liquidoCalcolo;
        motore->SetInit(&d, &senza);
        motore->m_pRisultato = &rSenza;
        motore->Calcolo();
        ASSERT_GT(rSenza.potenza, 0.0);
        EXPECT_NEAR(rSenza.potenza, aMano.potenza, 1e-4 * aMano.potenza);
        EXPECT_GT(aMano.dpLiquido, rSenza.dpLiquido + 0.01);
    }

    EXPECT_EQ(g.collettoreOut.dimensione, 7);
    EXPECT_EQ(g.attaccoIn.diametro, 7);
    EXPECT_DOUBLE_EQ(g.collettoreIn.diametroEsterno, regole.m_dextCollettore[7]);
    EXPECT_DOUBLE_EQ(g.collettoreOut.spessore, regole.m_spessoreCollettore[7]);
    PesoConCollettori(regole, g);
    m_doc->m_bNuovoCalcolo = true;
    ASSERT_TRUE(v.SalvaCalcolo());
    const int manuale = m_doc->m_nIdCalcolo;
    EXPECT_NEAR(PesoVolumeSalvati(manuale).first, regole.CalcolaPeso(g), 1e-6);
    g_collettoriAutomatici = true;
    m_altraVista = NuovaVista(m_altroDoc);
    m_altroDoc->m_nIdCaricato = manuale;
    m_altraVista->m_bIdPreimpostato = true;
    m_altraVista->CaricaCalcolo();
    m_altraVista->m_bIdPreimpostato = false;
    EXPECT_FALSE(g_collettoriAutomatici);
    Calcola(*m_altraVista);
    EXPECT_EQ(m_altroDoc->m_geom.collettoreIn.dimensione, 7);
    EXPECT_EQ(m_altroDoc->m_geom.collettoreOut.dimensione, 7);
    EXPECT_DOUBLE_EQ(m_altroDoc->m_geom.collettoreIn.diametroEsterno, m_altroDoc->m_maker.m_dextCollettore[7]);
    g_collettoriAutomatici = true;
}

TEST_F(VistaMono, RigheOttimizzazioneConCollettori)
{
    CMonoView& v = *m_vista;
    CMaker& regole = m_doc->m_maker;
    g_collettoriAutomatici = true;
    Batteria(v, "-5");
    Fluido(v, 1);
    RanghiEPortata(v, "80", "3000");
    Calcola(v);
    Scegli(v.m_tipoDato, 2);
    Scrivi(v.m_numValore, QStringLiteral("30"));
    ASSERT_TRUE(v.OnComando(CPluvinaView::ID_OTTIMIZZA));
    CParametriGriglia* p = v.m_griglia->Parametri();
    int righe = 0;
    for (int riga = 2; riga <= p->NumeroRighe(); ++riga) {
        if (p->Testo(riga, 4).trimmed().isEmpty())
            continue;
        SCOPED_TRACE(riga);
        ++righe;
        const int misura = static_cast<int>(NumeroCellaRisultati(*p, riga, 36));
        EXPECT_GE(misura, 1);
        m_schede.clear();
        v.OnRigaRisultati(riga);
        ASSERT_EQ(m_schede.size(), 1u);
        const geom& g = m_doc->m_geom;
        EXPECT_EQ(g.collettoreIn.dimensione, misura);
        EXPECT_GT(g.collettoreIn.diametroEsterno, 0.0);
        PesoConCollettori(regole, g);
    }
    EXPECT_GE(righe, 2);
}
