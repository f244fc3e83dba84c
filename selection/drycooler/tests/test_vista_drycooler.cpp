// The dry-cooler screen driven headless as a user would: a 100 kW glycol
// duty at 35 °C air, its candidates re-rated one by one, the offer of a
// printed row found again, the fan dialog on a candidate's face.
#include "ADORecSet.h"
#include "NomiStampa.h"
#include "AmbienteProva.h"
#include "CBatteria.h"
#include "CDAOCombo.h"
#include "CGeometriaC.h"
#include "CDlgSelectFan.h"
#include "CDrycoolerView.h"
#include "CEditHNum.h"
#include "CGenGridWnd.h"
#include "CLabel.h"
#include "CLiquidiCombo.h"
#include "CLoadData.h"
#include "CParametriGriglia.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CollettoriCorsa.h"
#include "CRisGenPage.h"
#include "CRisultatoSheet.h"
#include "CSelEdit.h"
#include "CSelectCoilGridWnd.h"
#include "DatiCalcolo.h"
#include "Fotografia.h"
#include "PrezzoDiProva.h"
#include "PrezzoGriglia.h"
#include "IdControllo.h"
#include "Messaggi.h"
#include "MotoriBatteria.h"
#include "RegistraDrycooler.h"
#include "ServiziVista.h"
#include "TestiDrycooler.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// A report that records the pages it was asked for.
class ReportProva : public CReportCalcolo {
public:
    // What the print's options started with.
    struct Apertura {
        std::optional<IntestazioneOfferta> intestazione;
        std::optional<CondizioniOfferta> condizioni;
    };
    ReportProva(std::vector<int>* pagine, std::optional<IntestazioneOfferta> scelta, std::optional<Apertura>* aperta)
        : intestazione(std::move(scelta)), m_pagine(pagine), m_aperta(aperta)
    {
    }
    void ApriCon(const std::optional<IntestazioneOfferta>& i, const std::optional<CondizioniOfferta>& c) override
    {
        *m_aperta = Apertura{i, c};
    }
    // The header typed in the print's options.
    std::optional<IntestazioneOfferta> intestazione;
    // What each page was printed with: its row's surface (m² a row of tubes)
    // and the kind of document its files are named after.
    struct Pagina {
        double superficie = 0.0;
        long documento = 0;
    };
    std::vector<Pagina>* stampate = nullptr;
    bool Stampa(int, int, int idCalcolo, int) override
    {
        m_pagine->push_back(idCalcolo);
        if (pagina)
            pagina();
        if (stampate)
            stampate->push_back({m_pRisultato ? m_pRisultato->superficie1 : 0.0, m_nTestoDocumento});
        return true;
    }
    bool StampaBatch(int) override { return true; }
    bool OpzioniBatch(int, const QString&) override
    {
        if (apertura)
            apertura();
        return true;
    }
    std::optional<IntestazioneOfferta> IntestazioneScelta() const override { return intestazione; }
    // Called as the print's options open and as each page prints, when set.
    std::function<void()> apertura, pagina;
    void ProssimaPagina() override {}
    bool Anteprima() const override { return false; }
    void Chiudi() override {}

private:
    std::vector<int>* m_pagine;
    std::optional<Apertura>* m_aperta;
};

class VistaDrycooler : public ::testing::Test {
protected:
    // The edition the program is started in.
    virtual int Ditta() const { return DITTA_JOV; }

    void SetUp() override
    {
        m_ambiente = std::make_unique<CAmbienteProva>(Ditta());
        ASSERT_TRUE(m_ambiente->Avviato());
        // The price list of the edition, as a program configured for prices opens it.
        const QString prezzi = m_ambiente->Archivio(QStringLiteral("przinfo2"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(PLUVINA_TEMPLATE_DIR "/przinfo2.db"), prezzi));
        ASSERT_TRUE(m_prezzi.Open(m_ambiente->Archivi() + QStringLiteral("/przinfo2.mdb")));
        m_ambiente->App().m_pConnPrezzi = &m_prezzi;
        CServiziVista s;
        s.creaReport = [this](TipoReport, CPluvinaView*) {
            auto report = std::make_unique<ReportProva>(&m_pagine, m_intestazione, &m_aperta);
            report->stampate = &m_stampate;
            return report;
        };
        m_servizi = std::make_unique<CSostituisciServizi>(s);
        m_modali = std::make_unique<CSostituisciModali>([this](QDialog& d) { return m_risposta ? m_risposta(d) : IDCANCEL; });
        m_doc = std::make_unique<CPluvinaDoc>();
        m_doc->OnNewDocument();
        m_vista = std::make_unique<CDrycoolerView>(m_doc.get());
        m_vista->resize(1500, 900);
        m_vista->OnInitialUpdate();
        m_vista->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_vista.get()));
    }

    void TearDown() override
    {
        m_vista.reset();
        m_modali.reset();
        m_servizi.reset();
        m_doc.reset();
        m_ambiente->App().m_pConnPrezzi = nullptr;
        m_prezzi.Close();
        m_ambiente.reset();
    }

    void Scrivi(int id, double valore)
    {
        auto* campo = TrovaControllo<CEditHNum>(m_vista.get(), id);
        ASSERT_NE(campo, nullptr) << id;
        campo->SetValore(valore);
    }

    // 100 kW of 30 % ethylene glycol from 45 to 40 °C, 50 kPa, air at 35 °C
    // and 40 %, the faces of one side ratio.
    void Duty(int rapporto = 3)
    {
        CDrycoolerView& v = *m_vista;
        ASSERT_TRUE(v.m_comboFluido->SelectValue(1));
        v.OnLiquidoCambiato();
        v.m_comboGlicole->setCurrentIndex(0);
        Scrivi(1076, 30.0);
        v.m_tipoCalcolo->setCurrentIndex(1);
        Scrivi(1018, 100.0);
        Scrivi(1020, 35.0);
        Scrivi(1021, 40.0);
        v.m_selTemperatura->setCurrentIndex(0);
        Scrivi(1022, 45.0);
        v.m_tipoDatoLiquido->setCurrentIndex(0);
        Scrivi(1023, 40.0);
        Scrivi(1025, 50.0);
        v.m_filtroRapporto->setCurrentIndex(rapporto);
    }

    CParametriGriglia* P() const { return m_vista->Griglia()->Parametri(); }
    double N(int riga, int colonna) const
    {
        const QString t = P()->Testo(riga, colonna).trimmed();
        return t.isEmpty() ? P()->Numero(riga, colonna) : QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    }

    std::unique_ptr<CAmbienteProva> m_ambiente;
    ADOConn m_prezzi;
    std::unique_ptr<CSostituisciServizi> m_servizi;
    std::unique_ptr<CSostituisciModali> m_modali;
    std::unique_ptr<CPluvinaDoc> m_doc;
    std::unique_ptr<CDrycoolerView> m_vista;
    std::function<int(QDialog&)> m_risposta;
    std::vector<int> m_pagine;
    std::vector<ReportProva::Pagina> m_stampate;
    std::optional<IntestazioneOfferta> m_intestazione; // what the print's options give
    std::optional<ReportProva::Apertura> m_aperta;     // what the last print's options started with
};

} // namespace

TEST_F(VistaDrycooler, CandidatesOfAHundredKilowattsEachHoldWhenRatedAlone)
{
    Duty();
    const dim dimDocumento = m_doc->m_dim;
    const geom geomDocumento = m_doc->m_geom;
    CDrycoolerView& v = *m_vista;
    v.OnEsegui();
    ASSERT_TRUE(m_ambiente->m_mostrati.empty()) << m_ambiente->m_mostrati.front().testo.toStdString();
    const int righe = P()->NumeroRighe();
    ASSERT_GE(righe, 3) << "no candidate listed";
    Fotografa(v, QStringLiteral("drycooler_candidati"));
    // The print mark has its caption, the price ratio its unit.
    EXPECT_EQ(P()->Testo(0, CDrycoolerView::C_SEGNO), g_language.GetText(TESTO_COLONNA_STAMPA));
    EXPECT_EQ(P()->Testo(1, CDrycoolerView::C_PREZZO_PERC), QStringLiteral("%"));

    // The open calculation is as it was.
    EXPECT_EQ(m_doc->m_dim.portataAria, dimDocumento.portataAria);
    EXPECT_EQ(m_doc->m_dim.tAriaIngresso, dimDocumento.tAriaIngresso);
    EXPECT_EQ(m_doc->m_dim.potenza, dimDocumento.potenza);
    EXPECT_EQ(m_doc->m_geom.lunghezza, geomDocumento.lunghezza);
    EXPECT_EQ(m_doc->m_geom.tubi, geomDocumento.tubi);
    EXPECT_EQ(m_doc->m_nIdCalcolo, -1);

    const double rapporto = 2.0;
    const double margine = 1.0 + m_ambiente->App().m_maggPressione / 100.0;
    for (int r = 2; r <= righe; ++r) {
        SCOPED_TRACE(r);
        const int l = static_cast<int>(N(r, CDrycoolerView::C_LUNGHEZZA));
        const int h = static_cast<int>(N(r, CDrycoolerView::C_ALTEZZA));
        // Within the windows asked for.
        EXPECT_GE(N(r, CDrycoolerView::C_VEL_GAS), 3.0 - 0.01);
        EXPECT_LE(N(r, CDrycoolerView::C_VEL_GAS), 5.0 + 0.01);
        EXPECT_GE(l, 1000);
        EXPECT_LE(l, 6000);
        EXPECT_LE(h, 2160);
        EXPECT_NEAR(l / static_cast<double>(h), rapporto, 0.1);
        EXPECT_LE(N(r, CDrycoolerView::C_DP_GAS), 300.0);
        EXPECT_GE(N(r, CDrycoolerView::C_POTENZA), 100.0 * 0.99);

        // The candidate rated on its own.
        dim d = v.Dim();
        geom g = v.Geom();
        g.lunghezza = l;
        g.tubi = static_cast<int>(h / g.passoTubi);
        g.altezza = g.tubi * g.passoTubi;
        g.ranghi = 0;
        g.circuiti = 0;
        g.configurazioneCircuiti = 1;
        g.passoAletta = N(r, CDrycoolerView::C_PASSO);
        g.SelezionaCoefficienti();
        d.portataAria = N(r, CDrycoolerView::C_PORTATA_ARIA);
        d.tAriaIngresso = 35.0;
        risultato ris;
        std::unique_ptr<CGenBatt> motore = CreaMotore(TB_MONOFASE);
        ImpostaMotore(*motore, TB_MONOFASE, d, UsoMotore::Batch);
        ASSERT_TRUE(motore->SetInit(&d, &g));
        v.ImpostaBatteria(motore.get(), TB_MONOFASE);
        motore->SetInit(&d, &g);
        motore->m_pRisultato = &ris;
        motore->Calcolo();
        // Completed as the screen completes a rated row: its headers sized and
        // counted, and rated again with them where they take it past the
        // required tube-side pressure drop.
        geom conCollettori = g;
        conCollettori.ranghi = ris.ranghi;
        conCollettori.circuiti = ris.circuiti;
        DimensionaCollettoriCorsa(m_doc->m_maker, conCollettori, d, ris, TB_MONOFASE, nullptr,
                                  RivalutazioneCon(*motore, d, TB_MONOFASE));
        motore->DeleteTipoGas();
        EXPECT_EQ(ris.errore, 0);
        EXPECT_NEAR(ris.potenza / 860.0, N(r, CDrycoolerView::C_POTENZA), 0.006);
        EXPECT_EQ(ris.ranghi, static_cast<int>(N(r, CDrycoolerView::C_RANGHI)));
        EXPECT_NEAR(ris.dpGas, N(r, CDrycoolerView::C_DP_GAS), 0.006);
        // Its code names the rows and circuits its columns show, those the engine rated.
        const QString codice = P()->TestoMostrato(r, CDrycoolerView::C_CODICE);
        EXPECT_EQ(N(r, CDrycoolerView::C_CIRCUITI), ris.circuiti);
        EXPECT_TRUE(codice.contains(QStringLiteral(" %1R-").arg(ris.ranghi))) << codice.toStdString();
        EXPECT_TRUE(codice.contains(QStringLiteral(" %1C").arg(ris.circuiti))) << codice.toStdString();

        // Its fans searched on their own give the same shaft power.
        const MigliorVentilatore f = CercaMigliorVentilatore(
            v.DatiVentilatori(d.portataAria, std::round(ris.dpGas * 100.0) / 100.0 * margine,
                              std::round(ris.tUscitaGas * 100.0) / 100.0, l, h));
        const QString potenza = P()->Testo(r, CDrycoolerView::C_POTENZA_VENTILATORI);
        if (f.esito == EsitoVentilatori::Trovato) {
            EXPECT_EQ(potenza, QString::asprintf("%.0fx%.1f ", double(f.punto.Numero()), f.punto.potenzaAsse));
            // The unit's sound beside one fan's: n equal fans add 10 log10(n) dB.
            EXPECT_NEAR(N(r, CDrycoolerView::C_SPL_TOTALE),
                        f.punto.pressioneSonoraA + 10.0 * std::log10(double(f.punto.Numero())), 0.051);
        } else {
            EXPECT_TRUE(potenza.isEmpty());
        }
    }
    // The complete units (fans found) first, priced against the cheapest of
    // them: the first reads 100.0, none above 115 %, cheapest first. A unit
    // without fans has no unit price and comes after them, its fan column
    // saying why.
    double precedente = 0.0;
    bool senzaVentilatori = false;
    for (int r = 2; r <= righe; ++r) {
        SCOPED_TRACE(r);
        if (P()->Testo(r, CDrycoolerView::C_POTENZA_VENTILATORI).trimmed().isEmpty()) {
            senzaVentilatori = true;
            EXPECT_FALSE(P()->Testo(r, CDrycoolerView::C_VENTILATORI).trimmed().isEmpty());
            EXPECT_EQ(P()->Testo(r, CDrycoolerView::C_PREZZO_PERC), QStringLiteral("—"));
            EXPECT_TRUE(P()->Testo(r, CDrycoolerView::C_PREZZO).isEmpty() && P()->Numero(r, CDrycoolerView::C_PREZZO) == 0.0);
            continue;
        }
        EXPECT_FALSE(senzaVentilatori) << "a complete unit after one without fans";
        const double k = N(r, CDrycoolerView::C_PREZZO_PERC);
        EXPECT_GT(N(r, CDrycoolerView::C_PREZZO), 0.0);
        EXPECT_GT(k, 0.0);
        EXPECT_LE(k, 115.0);
        EXPECT_GE(k, precedente);
        if (r == 2)
            EXPECT_DOUBLE_EQ(k, 100.0);
        precedente = k;
    }
    // Prices read as money: two decimals, thousands grouped the user's way.
    const QLocale locale;
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    static const QRegularExpression denaro(QStringLiteral("^\\d{1,3}(\\.\\d{3})*,\\d{2}$"));
    for (int r = 2; r <= righe; ++r)
        if (!P()->Testo(r, CDrycoolerView::C_POTENZA_VENTILATORI).trimmed().isEmpty())
            EXPECT_TRUE(denaro.match(P()->TestoMostrato(r, CDrycoolerView::C_PREZZO)).hasMatch())
                << r << ": " << P()->TestoMostrato(r, CDrycoolerView::C_PREZZO).toStdString();
    QLocale::setDefault(locale);
}

// Each candidate's price is the one price of its own coil: the coil with the
// headers its liquid flow sizes (as its results sheet and data sheet take
// it), a single-phase coil at its own design limits, at the multiplier of
// the edition's options (the least a price is made with when none is set,
// the most when a larger one is stored), shown under the price's caption.
TEST_F(VistaDrycooler, EachCandidatesPriceIsTheOnePriceOfItsCoil)
{
    struct Caso {
        int centesimi; // JOV\Molt
        double moltiplicatore;
    };
    for (const Caso& c : {Caso{0, 1.70}, Caso{195, 1.95}, Caso{2000, 10.0}}) {
        SCOPED_TRACE(c.centesimi);
        m_ambiente->App().WriteProfileInt(QStringLiteral("JOV"), QStringLiteral("Molt"), c.centesimi);
        const CPrezzoDiProva prezzi;
        Duty();
        m_vista->OnEsegui();
        const int righe = P()->NumeroRighe();
        ASSERT_GE(righe, 3) << "no candidate listed";
        EXPECT_TRUE(P()->TestoMostrato(1, CDrycoolerView::C_PREZZO).contains(QLocale().toString(c.moltiplicatore, 'f', 2)))
            << P()->TestoMostrato(1, CDrycoolerView::C_PREZZO).toStdString();
        for (int r = 2; r <= righe; ++r) {
            SCOPED_TRACE(r);
            // A unit without fans has no unit price.
            if (P()->Testo(r, CDrycoolerView::C_POTENZA_VENTILATORI).trimmed().isEmpty())
                continue;
            const double prezzo = N(r, CDrycoolerView::C_PREZZO);
            const auto& richieste = prezzi.Richieste();
            const auto sua = std::find_if(richieste.begin(), richieste.end(), [&](const CPrezzoDiProva::Richiesta& q) {
                return q.g.ranghi == static_cast<int>(N(r, CDrycoolerView::C_RANGHI))
                       && q.g.lunghezza == static_cast<int>(N(r, CDrycoolerView::C_LUNGHEZZA))
                       && q.g.circuiti == static_cast<int>(N(r, CDrycoolerView::C_CIRCUITI))
                       && std::abs(q.prezzo - prezzo) < 0.005;
            });
            ASSERT_NE(sua, richieste.end()) << "price " << prezzo;
            EXPECT_DOUBLE_EQ(sua->riga.moltiplicatore, c.moltiplicatore);
            EXPECT_EQ(sua->tipo, TB_MONOFASE);
            EXPECT_GT(sua->g.collettoreIn.dimensione, 0) << "the headers its flow sizes";
            EXPECT_GT(sua->g.collettoreOut.dimensione, 0);
            EXPECT_EQ(sua->riga.categoriaPED, CategoriaRiga(m_doc->m_maker, TB_MONOFASE, sua->d, sua->g));
        }
    }
}

// The results sheet's "Calcolo Prezzi" and the offer of a candidate price
// the coil the grid priced, at the grid's multiplier and at the coil's own
// design limits; the open calculation keeps its own coil and offer line.
TEST_F(VistaDrycooler, ARowsPriceSheetAndOfferPriceTheCoilTheGridPriced)
{
    m_ambiente->App().WriteProfileInt(QStringLiteral("JOV"), QStringLiteral("Molt"), 195);
    m_ambiente->App().WriteProfileInt(QStringLiteral("JOV"), QStringLiteral("Prezzi"), 1);
    m_doc->m_moltiplicatore = 2.4;
    m_doc->m_nIdValuta = 3;
    m_doc->m_cambio = 1.1;
    const geom geomDocumento = m_doc->m_geom;
    const CPrezzoDiProva prezzi;
    Duty();
    CDrycoolerView& v = *m_vista;
    v.OnEsegui();
    ASSERT_GE(P()->NumeroRighe(), 3);
    const double prezzo = N(3, CDrycoolerView::C_PREZZO);
    const auto richiesta = [&]() -> const CPrezzoDiProva::Richiesta* {
        for (const auto& q : prezzi.Richieste())
            if (std::abs(q.prezzo - prezzo) < 0.005 && q.g.lunghezza == static_cast<int>(N(3, CDrycoolerView::C_LUNGHEZZA)))
                return &q;
        return nullptr;
    }();
    ASSERT_NE(richiesta, nullptr);
    const geom prezzata = richiesta->g;

    // What the price sheet is opened on.
    struct Aperto {
        geom g;
        double moltiplicatore = 0.0;
        int categoria = -2, tipo = 0, tipoDocumento = 0;
    };
    std::optional<Aperto> aperto;
    CServiziVista s = ServiziVista();
    s.prezziRisultati = [&](CPluvinaDoc& doc, const geom& g, const dim&, int tipo, int, QWidget*) {
        aperto = Aperto{g, doc.m_moltiplicatore, doc.CategoriaPED(), tipo, doc.m_nTipoCalcolo};
        // The price sheet writes the offer line it priced at into the document.
        doc.m_moltiplicatore = 3.0;
    };
    const CSostituisciServizi servizi(s);
    m_risposta = [&](QDialog& d) {
        if (!qobject_cast<CRisultatoSheet*>(&d))
            return IDCANCEL;
        auto* generale = d.findChild<CRisGenPage*>();
        auto* pulsante = generale ? TrovaControllo<QPushButton>(generale, CRisGenPage::ID_PREZZI) : nullptr;
        EXPECT_TRUE(pulsante && pulsante->isVisibleTo(generale) && pulsante->isEnabled()) << "the sheet's price button";
        if (pulsante)
            pulsante->click();
        return IDOK;
    };
    SendMessage(&v, WM_RIGA_RISULTATI, 3, 1);
    ASSERT_TRUE(aperto.has_value()) << "the price sheet was not opened";
    EXPECT_EQ(aperto->g.collettoreIn.dimensione, prezzata.collettoreIn.dimensione);
    EXPECT_EQ(aperto->g.collettoreOut.dimensione, prezzata.collettoreOut.dimensione);
    EXPECT_EQ(aperto->g.ranghi, prezzata.ranghi);
    EXPECT_EQ(aperto->g.circuiti, prezzata.circuiti);
    EXPECT_DOUBLE_EQ(aperto->moltiplicatore, 1.95);
    EXPECT_EQ(aperto->categoria, richiesta->riga.categoriaPED);
    EXPECT_EQ(aperto->tipo, TB_MONOFASE);
    EXPECT_EQ(aperto->tipoDocumento, TB_MONOFASE);
    EXPECT_DOUBLE_EQ(m_doc->m_moltiplicatore, 2.4) << "the open calculation's offer line is back";
    EXPECT_EQ(m_doc->m_nIdValuta, 3);
    EXPECT_DOUBLE_EQ(m_doc->m_cambio, 1.1);
    EXPECT_EQ(m_doc->m_geom.lunghezza, geomDocumento.lunghezza);

    // The offer: its window starts from the grid's multiplier, its page holds the grid's coil.
    double moltiplicatoreStampa = 0.0;
    std::optional<geom> pagina;
    m_risposta = {};
    CServiziVista r = ServiziVista();
    r.creaReport = [&](TipoReport, CPluvinaView*) {
        auto report = std::make_unique<ReportProva>(&m_pagine, m_intestazione, &m_aperta);
        report->apertura = [&] { moltiplicatoreStampa = m_doc->m_moltiplicatore; };
        report->pagina = [&] { pagina = m_doc->m_geom; };
        return report;
    };
    const CSostituisciServizi servizi2(r);
    P()->SetNumero(3, CDrycoolerView::C_SEGNO, 1.0);
    v.OnComando(CDrycoolerView::ID_STAMPA);
    EXPECT_DOUBLE_EQ(moltiplicatoreStampa, 1.95);
    ASSERT_TRUE(pagina.has_value());
    EXPECT_EQ(pagina->collettoreIn.dimensione, prezzata.collettoreIn.dimensione);
    EXPECT_EQ(pagina->ranghi, prezzata.ranghi);
    EXPECT_EQ(pagina->circuiti, prezzata.circuiti);
    EXPECT_DOUBLE_EQ(m_doc->m_moltiplicatore, 2.4) << "the open calculation's offer line is back";
    EXPECT_EQ(m_doc->m_nIdValuta, 3);
}

// Before any run the columns are headed by what they will hold, never by their numbers.
TEST_F(VistaDrycooler, AFreshScreenHeadsItsColumnsAndOffersPlainWater)
{
    struct Caso {
        int colonna;
        QString titolo, unita;
    };
    const Caso casi[] = {{CDrycoolerView::C_CODICE, g_language.GetText(72970), {}},
                         {CDrycoolerView::C_LUNGHEZZA, QStringLiteral("L"), QStringLiteral("mm")},
                         {CDrycoolerView::C_DP_LIQ, QStringLiteral("Dp liq."), QStringLiteral("kPa")},
                         {CDrycoolerView::C_SPL, QStringLiteral("SPL"), QStringLiteral("dB(A)")},
                         {CDrycoolerView::C_SPL_TOTALE, g_language.GetText(TESTO_SPL_TOTALE), QStringLiteral("dB(A)")}};
    for (const Caso& c : casi) {
        EXPECT_EQ(P()->Testo(0, c.colonna), c.titolo) << c.colonna;
        EXPECT_EQ(P()->Testo(1, c.colonna), c.unita) << c.colonna;
    }
    EXPECT_FALSE(P()->ColonnaNascosta(CDrycoolerView::C_SPL_TOTALE));
    // No column is headed by its number, in either grid (the button columns have no caption).
    for (CParametriGriglia* p : {P(), m_vista->Griglia2()->Parametri()})
        for (int c = 1; c <= p->NumeroColonne(); ++c)
            EXPECT_NE(p->TestoMostrato(0, c), QString::number(c)) << c;
    Fotografa(*m_vista, QStringLiteral("drycooler_nuovo"));
    // "Acqua" is water: no glycol until a percentage is typed.
    CDrycoolerView& v = *m_vista;
    EXPECT_EQ(v.m_comboFluido->RetrieveValue(), 1);
    EXPECT_DOUBLE_EQ(TrovaControllo<CEditHNum>(&v, 1076)->text().toDouble(), 0.0);
    ASSERT_TRUE(v.ScambiaDati(true));
    v.LeggiFluido();
    EXPECT_DOUBLE_EQ(v.Dim().glicole, 0.0);
}

TEST_F(VistaDrycooler, TheCandidatesDoNotDependOnHowManyThreadsRateThem)
{
    Duty();
    CDrycoolerView& v = *m_vista;
    const auto griglia = [&] {
        QStringList celle;
        for (int r = 2; r <= P()->NumeroRighe(); ++r)
            for (int c = 1; c <= CDrycoolerView::COLONNE; ++c)
                celle << P()->TestoMostrato(r, c);
        return celle;
    };
    v.m_nThread = 1;
    v.OnEsegui();
    const QStringList unoAllaVolta = griglia();
    ASSERT_FALSE(unoAllaVolta.isEmpty());
    v.m_nThread = 4;
    v.OnEsegui();
    EXPECT_EQ(griglia(), unoAllaVolta);
}

TEST_F(VistaDrycooler, ASecondCircuitAddsACoilInTheAirLeavingTheFirst)
{
    Duty();
    Scrivi(1027, 60.0);  // second circuit: in at 60 °C
    Scrivi(1028, 52.0);  // out at 52 °C
    Scrivi(1266, 30.0);  // 30 kPa
    Scrivi(1267, 20.0);  // 20 kW
    CDrycoolerView& v = *m_vista;
    v.OnEsegui();
    ASSERT_TRUE(m_ambiente->m_mostrati.empty()) << m_ambiente->m_mostrati.front().testo.toStdString();
    const int righe = P()->NumeroRighe();
    ASSERT_GE(righe, 3);
    EXPECT_EQ((righe - 1) % 2, 0);
    for (int r = 2; r + 1 <= righe; r += 2) {
        SCOPED_TRACE(r);
        // The same face; the second coil takes the air leaving the first.
        EXPECT_EQ(N(r, CDrycoolerView::C_LUNGHEZZA), N(r + 1, CDrycoolerView::C_LUNGHEZZA));
        EXPECT_EQ(N(r, CDrycoolerView::C_ALTEZZA), N(r + 1, CDrycoolerView::C_ALTEZZA));
        EXPECT_NEAR(N(r + 1, CDrycoolerView::C_T_ARIA), N(r, CDrycoolerView::C_T_USCITA_GAS), 0.006);
        EXPECT_GE(N(r + 1, CDrycoolerView::C_POTENZA), 20.0 * 0.99);
    }
    // The form keeps the first circuit's values.
    EXPECT_DOUBLE_EQ(v.m_tLiquido, 45.0);
    EXPECT_DOUBLE_EQ(v.m_valoreCalcolo, 100.0);
    EXPECT_DOUBLE_EQ(v.m_dpLiquido, 50.0);
}

TEST_F(VistaDrycooler, ARowsResultsSheetShowsThatCandidate)
{
    Duty();
    CDrycoolerView& v = *m_vista;
    v.OnEsegui();
    ASSERT_GE(P()->NumeroRighe(), 3);
    const geom geomDocumento = m_doc->m_geom;
    bool mostrato = false;
    m_risposta = [&](QDialog& d) {
        auto* foglio = qobject_cast<CRisultatoSheet*>(&d);
        if (!foglio)
            return IDCANCEL;
        mostrato = true;
        EXPECT_EQ(foglio->m_pRisultato->ranghi, static_cast<int>(N(3, CDrycoolerView::C_RANGHI)));
        EXPECT_NEAR(foglio->m_pRisultato->potenza / 860.0, N(3, CDrycoolerView::C_POTENZA), 0.01);
        EXPECT_EQ(v.Geom().lunghezza, static_cast<int>(N(3, CDrycoolerView::C_LUNGHEZZA)));
        return IDOK;
    };
    SendMessage(&v, WM_RIGA_RISULTATI, 3, 1);
    EXPECT_TRUE(mostrato);
    EXPECT_EQ(m_doc->m_geom.lunghezza, geomDocumento.lunghezza);
}

// The results sheet of a row gives that candidate whole: its air flow as the
// grid gives it, the engine's surfaces and coefficients, the glycol named;
// its "Stampa" prints that candidate alone and leaves the ticks as they were.
TEST_F(VistaDrycooler, ARowsResultsSheetIsWholeAndPrintsItsRow)
{
    Duty();
    CDrycoolerView& v = *m_vista;
    v.OnEsegui();
    ASSERT_GE(P()->NumeroRighe(), 4);
    P()->SetNumero(2, CDrycoolerView::C_SEGNO, 1.0);
    int fogli = 0;
    QString portata, unita, fluido;
    m_risposta = [&](QDialog& d) {
        auto* foglio = qobject_cast<CRisultatoSheet*>(&d);
        if (!foglio)
            return IDOK;
        ++fogli;
        auto* generale = foglio->findChild<CRisGenPage*>();
        EXPECT_NE(generale, nullptr);
        if (auto* campo = generale ? TrovaControllo<QLineEdit>(generale, 1028) : nullptr)
            portata = campo->text();
        if (auto* etichetta = generale ? TrovaControllo<CLabel>(generale, 1129) : nullptr)
            unita = etichetta->text();
        if (auto* nome = generale ? TrovaControllo<CLabel>(generale, 1116) : nullptr)
            fluido = nome->text();
        EXPECT_GT(foglio->m_pRisultato->superficie1, 0.0) << "the engine's surfaces";
        EXPECT_GT(foglio->m_pRisultato->coefficiente1, 0.0) << "the engine's coefficients";
        EXPECT_EQ(foglio->windowTitle().left(P()->TestoMostrato(3, CDrycoolerView::C_CODICE).size()),
                  P()->TestoMostrato(3, CDrycoolerView::C_CODICE));
        return IDCANCEL; // "Stampa"
    };
    SendMessage(&v, WM_RIGA_RISULTATI, 3, 1);
    EXPECT_EQ(fogli, 1);
    QString cifre = portata;
    cifre.remove(QLocale().groupSeparator()).remove(QLatin1Char(' '));
    EXPECT_NEAR(QLocale().toDouble(cifre), N(3, CDrycoolerView::C_PORTATA_ARIA), 1.0)
        << "the air flow of the grid, not a velocity: " << portata.toStdString();
    EXPECT_TRUE(unita.contains(QStringLiteral("m³/h"))) << unita.toStdString();
    EXPECT_TRUE(fluido.contains(QStringLiteral("30"))) << "the glycol named: " << fluido.toStdString();
    EXPECT_EQ(m_pagine.size(), 1u) << "the sheet's Stampa prints the row";
    EXPECT_EQ(P()->Numero(2, CDrycoolerView::C_SEGNO), 1.0) << "the ticks are as they were";
    EXPECT_EQ(P()->Numero(3, CDrycoolerView::C_SEGNO), 0.0);
}

// The grid's print: the design conditions over the grid, every shown column
// across the sheet, so the sheets are only as many as the rows need.
TEST_F(VistaDrycooler, TheGridPrintsUnderItsDesignConditionsOnAsFewSheetsAsItNeeds)
{
    Duty(0);
    CDrycoolerView& v = *m_vista;
    v.OnEsegui();
    const int righe = P()->NumeroRighe();
    ASSERT_GE(righe, 10);
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("griglia.pdf"));
    QPrinter& stampante = theApp().Stampante();
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(file);
    v.OnComando(CDrycoolerView::ID_FILE_STAMPA_DIRETTA);
    stampante.setOutputFileName({});
    QDir().mkpath(QStringLiteral(PLUVINA_SCREENSHOT_DIR));
    QFile::remove(QStringLiteral(PLUVINA_SCREENSHOT_DIR "/drycooler_griglia.pdf"));
    QFile::copy(file, QStringLiteral(PLUVINA_SCREENSHOT_DIR "/drycooler_griglia.pdf"));
    QProcess testo;
    testo.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!testo.waitForFinished(-1) || testo.exitCode() != 0)
        GTEST_SKIP() << "poppler-utils are not installed";
    QStringList pagine = QString::fromUtf8(testo.readAllStandardOutput()).split(QLatin1Char('\f'));
    while (!pagine.isEmpty() && pagine.last().trimmed().isEmpty())
        pagine.removeLast();
    ASSERT_FALSE(pagine.isEmpty());
    // 20-pixel rows on a landscape sheet under the conditions: some 25 a sheet at full size.
    EXPECT_LE(pagine.size(), (righe - 1) / 20 + 1) << "no sheet for columns alone";
    for (int i = 0; i < pagine.size(); ++i) {
        SCOPED_TRACE(i);
        const QString pagina = QString(pagine[i]).simplified();
        EXPECT_TRUE(pagina.contains(QStringLiteral("Vel. gas")) && pagina.contains(QStringLiteral("SPL")))
            << "the whole width on each sheet";
        EXPECT_TRUE(pagina.contains(TrovaControllo<CEditHNum>(&v, 1020)->text().trimmed())) << "air inlet";
        EXPECT_TRUE(pagina.contains(QStringLiteral("Dp liquido (kPa): ") + TrovaControllo<CEditHNum>(&v, 1025)->text().trimmed()));
    }
    EXPECT_TRUE(pagine.first().simplified().contains(P()->TestoMostrato(2, CDrycoolerView::C_CODICE)))
        << P()->TestoMostrato(2, CDrycoolerView::C_CODICE).toStdString();
    EXPECT_TRUE(pagine.last().simplified().contains(P()->TestoMostrato(righe, CDrycoolerView::C_CODICE)))
        << "every candidate on paper";
}

// On a 1600-pixel screen the frame's docked panes (Shortcuts and the
// project and properties panes, some 420 pixels) leave the tab about 1150:
// every field of the form is whole there.
TEST_F(VistaDrycooler, TheFormIsWholeBesideTheDockedPanes)
{
    CDrycoolerView& v = *m_vista;
    v.resize(1150, 800);
    QApplication::processEvents();
    EXPECT_LE(v.minimumSizeHint().width(), 1150);
    const QRect vista = v.rect();
    const auto nellaGriglia = [&](QWidget* w) {
        for (QWidget* a = w; a && a != &v; a = a->parentWidget())
            if (qobject_cast<CSelectCoilGridWnd*>(a))
                return true;
        return false;
    };
    for (QWidget* w : v.findChildren<QWidget*>()) {
        if (!w->isVisible() || nellaGriglia(w)
            || !(qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QLabel*>(w)))
            continue;
        const QRect r(w->mapTo(&v, QPoint(0, 0)), w->size());
        EXPECT_TRUE(vista.contains(r)) << w->metaObject()->className() << " " << w->objectName().toStdString();
        if (auto* lista = qobject_cast<QComboBox*>(w))
            EXPECT_GE(lista->width(), lista->sizeHint().width()) << "a list reads whole: " << w->objectName().toStdString();
        if (QWidget* gruppo = w->parentWidget(); gruppo && gruppo != &v)
            EXPECT_TRUE(gruppo->rect().contains(QRect(w->pos(), w->size()))) << w->objectName().toStdString();
    }
    Fotografa(v, QStringLiteral("drycooler-1150"));
}

TEST_F(VistaDrycooler, ViewTogglesAndRowsLeaveTheInputsAsTheyAre)
{
    Duty();
    CDrycoolerView& v = *m_vista;
    v.OnEsegui();
    ASSERT_GE(P()->NumeroRighe(), 2);
    const dim prima = v.Dim();
    v.OnComando(CDrycoolerView::ID_SCAMBIA_GRIGLIA);
    EXPECT_FALSE(v.Griglia()->isVisible());
    EXPECT_TRUE(v.Griglia2()->isVisible());
    EXPECT_EQ(v.Dim().tLiquidoIngresso, prima.tLiquidoIngresso);
    EXPECT_EQ(v.Dim().portataLiquido, prima.portataLiquido);
    EXPECT_EQ(v.Dim().potenzaLiquido, prima.potenzaLiquido);
    v.OnComando(CDrycoolerView::ID_SCAMBIA_GRIGLIA);
    EXPECT_TRUE(v.Griglia()->isVisible());
    EXPECT_DOUBLE_EQ(v.m_tLiquido, 45.0);
    EXPECT_DOUBLE_EQ(v.m_dpLiquido, 50.0);
}

TEST_F(VistaDrycooler, RefusedInputsAndImpossibleDutiesAreToldNotLeftBlank)
{
    CDrycoolerView& v = *m_vista;
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        QString atteso;
        int campo; // the field focused after the message; 0 not checked
    };
    const Caso casi[] = {
        {"no duty", [&] { Scrivi(1018, 0.0); }, g_language.GetText(40240), 1018},
        {"liquid below absolute zero", [&] { Scrivi(1022, -300.0); }, g_language.GetText(TESTO_TEMPERATURE_ERRATE), 0},
        {"no gas pressure", [&] { g_pressioneGas = 0.0; Scrivi(1437, 0.0); }, g_language.GetText(40330), 0},
        {"no liquid pressure drop", [&] { Scrivi(1025, 0.0); }, g_language.GetText(TESTO_DP_LIQUIDO_MANCANTE), 1025},
        {"air warmer than the liquid", [&] { Scrivi(1020, 46.0); }, g_language.GetText(TESTO_ARIA_PIU_CALDA), 1020},
        {"liquid leaving warmer than it enters", [&] { Scrivi(1023, 50.0); },
         g_language.GetText(TESTO_USCITA_PIU_CALDA), 1023},
        // 100 kW from liquid barely warmer than the air: no coil of the window does it.
        {"duty out of reach", [&] { Scrivi(1022, 36.0); Scrivi(1023, 35.5); Scrivi(1025, 5.0); },
         g_language.GetText(TESTO_NESSUNA_SOLUZIONE).left(10), 0},
    };
    v.activateWindow();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Duty(5);
        Scrivi(1437, 1.013);
        c.prepara();
        m_ambiente->m_mostrati.clear();
        v.OnEsegui();
        ASSERT_FALSE(m_ambiente->m_mostrati.empty());
        EXPECT_TRUE(m_ambiente->m_mostrati.back().testo.startsWith(c.atteso))
            << m_ambiente->m_mostrati.back().testo.toStdString();
        EXPECT_EQ(P()->NumeroRighe(), 1);
        if (c.campo) {
            QApplication::processEvents();
            EXPECT_TRUE(TrovaControllo<CEditHNum>(&v, c.campo)->hasFocus()) << c.campo;
        }
    }
    EXPECT_FALSE(v.MotivoNessunaSoluzione().isEmpty());
}

TEST_F(VistaDrycooler, APrintedRowIsStoredAsAnOfferAndLoadsBack)
{
    Duty();
    CDrycoolerView& v = *m_vista;
    // Propylene glycol comes back with the offer.
    v.m_comboGlicole->setCurrentIndex(1);
    // The customer typed in the print's options.
    m_intestazione = IntestazioneOfferta{QStringLiteral("Rossi'; --"), {}, {}, {}};
    v.OnEsegui();
    ASSERT_GE(P()->NumeroRighe(), 3);
    const int candidati = P()->NumeroRighe();
    EXPECT_FALSE(v.OnUpdateStampa());
    P()->SetNumero(2, CDrycoolerView::C_SEGNO, 1);
    P()->SetNumero(3, CDrycoolerView::C_SEGNO, 1);
    EXPECT_TRUE(v.OnUpdateStampa());
    const dim dimDocumento = m_doc->m_dim;
    v.OnComando(CDrycoolerView::ID_STAMPA);
    // Each page names its own stored calculation; the print stores one offer.
    ASSERT_EQ(m_pagine.size(), 2u);
    // Each page its candidate's surfaces as the engine rated it, and the
    // files named as a dry cooler's.
    ASSERT_EQ(m_stampate.size(), 2u);
    for (const ReportProva::Pagina& p : m_stampate) {
        EXPECT_GT(p.superficie, 0.0);
        EXPECT_EQ(p.documento, TD_DRYCOOLER);
    }
    EXPECT_GT(m_pagine[0], 0);
    EXPECT_NE(m_pagine[0], m_pagine[1]);
    EXPECT_EQ(m_doc->m_dim.portataAria, dimDocumento.portataAria);
    ADOConn& conn = *m_ambiente->App().m_pConnCalcoli;
    for (const int id : m_pagine) {
        ADORecSet calcolo(&conn);
        ASSERT_TRUE(calcolo.OpenSql(adOpenStatic, QStringLiteral("SELECT LUNGHEZZA FROM CALCOLI WHERE IDCALCOLI = ?1"), {id},
                                    adLockReadOnly));
        EXPECT_FALSE(calcolo.IsEOF()) << id;
    }
    ADORecSet rs(&conn);
    ASSERT_TRUE(rs.OpenSql(adOpenStatic, QStringLiteral("SELECT IDOFFER, CLIENTE, GEOMETRIA, LUNGHEZZA FROM OFFERTE_RIGHE_MONO"),
                           {}, adLockReadOnly));
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_GT(rs.GetFieldValue(0).toInt(), 0);
    EXPECT_EQ(rs.GetFieldValue(1).toString(), QStringLiteral("Rossi'; --"));
    EXPECT_EQ(rs.GetFieldValue(3).toInt(), static_cast<int>(N(2, CDrycoolerView::C_LUNGHEZZA)));
    const int geometria = rs.GetFieldValue(2).toInt();

    // "Salva" stores the marked candidate as its print would, without printing; with none marked it says so.
    for (int r = 2; r <= P()->NumeroRighe(); ++r)
        P()->SetNumero(r, CDrycoolerView::C_SEGNO, 0);
    const auto righeOfferte = [&] {
        ADORecSet n(&conn);
        n.OpenSql(adOpenStatic, QStringLiteral("SELECT count(*) FROM OFFERTE_RIGHE_MONO"), {}, adLockReadOnly);
        return n.GetFieldValue(0).toInt();
    };
    m_ambiente->m_mostrati.clear();
    v.OnComando(CDrycoolerView::ID_SALVA);
    ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
    EXPECT_EQ(m_ambiente->m_mostrati.back().testo, g_language.GetText(TESTO_SEGNA_RIGA));
    EXPECT_EQ(righeOfferte(), 1);
    P()->SetNumero(3, CDrycoolerView::C_SEGNO, 1);
    // Another screen's print (the capacity analysis) leaves its customer in the configuration:
    // the offer is stored with this screen's own.
    m_ambiente->App().WriteProfileString(QStringLiteral("LUMO"), QStringLiteral("CLIENTE"), QStringLiteral("Cliente Prova"));
    v.OnComando(CDrycoolerView::ID_SALVA);
    EXPECT_EQ(righeOfferte(), 2);
    ADORecSet salvata(&conn);
    ASSERT_TRUE(salvata.OpenSql(adOpenStatic,
                                QStringLiteral("SELECT IDOFFER, LUNGHEZZA, CLIENTE FROM OFFERTE_RIGHE_MONO ORDER BY IDCALCOLI DESC"),
                                {}, adLockReadOnly));
    EXPECT_EQ(salvata.GetFieldValue(1).toInt(), static_cast<int>(N(3, CDrycoolerView::C_LUNGHEZZA)));
    EXPECT_EQ(salvata.GetFieldValue(2).toString(), QStringLiteral("Rossi'; --"));
    const double passoSalvato = N(3, CDrycoolerView::C_PASSO);
    EXPECT_EQ(m_ambiente->m_mostrati.back().testo,
              g_language.GetText(TESTO_OFFERTA_SALVATA).arg(salvata.GetFieldValue(0).toInt()));

    // The form changes; the offer picked in the list brings the duty back.
    Scrivi(1018, 10.0);
    Scrivi(1020, 20.0);
    Scrivi(1022, 60.0);
    v.m_comboFluido->SelectValue(2);
    v.m_selTemperatura->setCurrentIndex(1);
    m_ambiente->App().WriteProfileString(QStringLiteral("LUMO"), QStringLiteral("CLIENTE"), QString());
    int scelto = -1;
    // The picker set to browse projects: offers have none, and it lists them all the same.
    m_ambiente->App().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Progetti"), 1);
    m_risposta = [&](QDialog& d) {
        auto* picker = qobject_cast<CLoadData*>(&d);
        if (!picker)
            return IDCANCEL;
        picker->show();
        QApplication::processEvents();
        Fotografa(*picker, QStringLiteral("drycooler_carica_offerta"));
        EXPECT_FALSE(TrovaControllo<QCheckBox>(picker, 1222)->isChecked());
        // The offer the list shows first, the newest, as OK takes it.
        picker->accept();
        scelto = picker->m_nIdCalcolo;
        return picker->result() == QDialog::Accepted ? IDOK : IDCANCEL;
    };
    // The offer's own terms; another calculation's left in the configuration.
    ASSERT_TRUE(conn.Execute(QStringLiteral("UPDATE OFFERTE_RIGHE_MONO SET NOTE = ?1, PAGAMENTO = ?2"),
                             {QStringLiteral("Nota dell'offerta"), QStringLiteral("30 gg")}));
    m_ambiente->App().WriteProfileString(QStringLiteral("JOV"), QStringLiteral("Note"), QStringLiteral("Nota altrui"));
    // The calculation settings of the program (another screen's calculation) stay as they are.
    g_foulingGas = 0.00035;
    g_sicurezzaSuperficie = 7;
    const ImpostazioniCalcolo programma = g_datiCalcolo;
    v.OnComando(CDrycoolerView::ID_CARICA_OFFERTA);
    ASSERT_GT(scelto, 0);
    EXPECT_TRUE(g_datiCalcolo == programma) << "the loaded offer's settings are the screen's own";
    EXPECT_DOUBLE_EQ(v.m_valoreCalcolo, 100.0);
    EXPECT_DOUBLE_EQ(v.m_tAria, 35.0);
    EXPECT_DOUBLE_EQ(v.m_tLiquido, 45.0);
    EXPECT_DOUBLE_EQ(v.m_valoreLiquido, 40.0);
    EXPECT_DOUBLE_EQ(v.m_dpLiquido, 50.0);
    EXPECT_DOUBLE_EQ(v.m_percGlicole, 30.0);
    EXPECT_EQ(v.m_comboFluido->RetrieveValue(), 1);
    EXPECT_EQ(v.m_comboGlicole->currentIndex(), 1) << "the glycol type comes back";
    // The pitch list shows the stored candidate's pitch.
    EXPECT_DOUBLE_EQ(v.m_comboPassoAlette->RetrieveCol(1).toDouble(), passoSalvato);
    EXPECT_EQ(P()->NumeroRighe(), 1) << "the candidates of the run before are gone";
    EXPECT_EQ(v.m_selTemperatura->currentIndex(), 0);
    EXPECT_EQ(v.m_tipoDatoLiquido->currentIndex(), 0);
    EXPECT_EQ(v.m_tipoCalcolo->currentIndex(), 1);
    EXPECT_EQ(v.m_comboGeometria->RetrieveValue(), geometria);
    EXPECT_DOUBLE_EQ(TrovaControllo<CEditHNum>(&v, 1018)->text().toDouble(), 100.0);
    // The offer's header and terms stay this screen's: the configuration,
    // where every screen's print window starts, is as it was.
    EXPECT_EQ(m_ambiente->App().GetProfileString(QStringLiteral("LUMO"), QStringLiteral("CLIENTE")), QString());
    EXPECT_EQ(m_ambiente->App().GetProfileString(QStringLiteral("JOV"), QStringLiteral("Note")),
              QStringLiteral("Nota altrui"));
    EXPECT_EQ(m_ambiente->App().GetProfileString(QStringLiteral("JOV"), QStringLiteral("Pagamento")), QString());
    // The next run finds the same candidates, with the offer's settings, the program's left as they are.
    v.OnEsegui();
    EXPECT_EQ(P()->NumeroRighe(), candidati);
    EXPECT_TRUE(g_datiCalcolo == programma);
    // Its print's options open on the offer's header and terms.
    m_aperta.reset();
    P()->SetNumero(2, CDrycoolerView::C_SEGNO, 1);
    v.OnComando(CDrycoolerView::ID_STAMPA);
    ASSERT_TRUE(m_aperta && m_aperta->intestazione && m_aperta->condizioni);
    EXPECT_EQ(m_aperta->intestazione->cliente, QStringLiteral("Rossi'; --"));
    EXPECT_EQ(m_aperta->condizioni->note, QStringLiteral("Nota dell'offerta"));
    EXPECT_EQ(m_aperta->condizioni->pagamento, QStringLiteral("30 gg"));
    // A new calculation has none of its own: the window starts as it remembers.
    v.OnNuovo();
    Duty();
    v.OnEsegui();
    ASSERT_GE(P()->NumeroRighe(), 2);
    P()->SetNumero(2, CDrycoolerView::C_SEGNO, 1);
    m_aperta.reset();
    v.OnComando(CDrycoolerView::ID_STAMPA);
    ASSERT_TRUE(m_aperta);
    EXPECT_FALSE(m_aperta->intestazione);
    EXPECT_FALSE(m_aperta->condizioni);
}

TEST_F(VistaDrycooler, EveryCandidateGoesOnPaper)
{
    CDrycoolerView& v = *m_vista;
    CParametriGriglia* p = P();
    p->SetNumeroRighe(70);
    bool visto = false;
    m_risposta = [&](QDialog& d) -> int {
        auto* scelta = qobject_cast<QPrintDialog*>(&d);
        if (!scelta)
            return IDCANCEL;
        visto = true;
        // With no printer the choice offers the grid's own PDF, not print.pdf in the home folder,
        // named apart from the dry cooler's data sheet: the kind of document and its language.
        if (QPrinterInfo::defaultPrinter().isNull()) {
            const QString nome = QStringLiteral("/%1-%2.PDF").arg(g_language.GetText(TD_GRIGLIA_DRYCOOLER).trimmed(),
                                                                 SiglaLingua(g_strLanguage));
            EXPECT_TRUE(scelta->printer()->outputFileName().endsWith(nome))
                << scelta->printer()->outputFileName().toStdString();
        }
        for (int r = 2; r <= 70; ++r)
            EXPECT_FALSE(p->RigaNascosta(r)) << r;
        for (int c = 1; c <= 3; ++c)
            EXPECT_TRUE(p->ColonnaNascosta(c));
        EXPECT_TRUE(p->Stampa().orizzontale);
        return static_cast<int>(QDialog::Rejected);
    };
    v.OnComando(CDrycoolerView::ID_FILE_STAMPA);
    EXPECT_TRUE(visto);
    EXPECT_FALSE(p->ColonnaNascosta(1));
    EXPECT_FALSE(p->Stampa().orizzontale);
}

TEST_F(VistaDrycooler, FanDialogSearchesTheArraysOfACandidatesFace)
{
    Duty();
    CDrycoolerView& v = *m_vista;
    v.OnEsegui();
    ASSERT_GE(P()->NumeroRighe(), 2);
    int righe = 0;
    m_risposta = [&](QDialog& d) {
        auto* dlg = qobject_cast<CDlgSelectFan*>(&d);
        if (!dlg)
            return IDCANCEL;
        EXPECT_DOUBLE_EQ(dlg->m_portata, N(2, CDrycoolerView::C_PORTATA_ARIA));
        EXPECT_EQ(dlg->m_lunghezza, static_cast<int>(N(2, CDrycoolerView::C_LUNGHEZZA)));
        EXPECT_DOUBLE_EQ(dlg->m_splMax, 65.0);
        const CParametriGriglia* g = dlg->Griglia()->Parametri();
        righe = g->NumeroRighe();
        double diametro = 0.0;
        for (int r = 1; r <= righe; ++r) {
            EXPECT_GE(g->Numero(r, CDlgSelectFan::C_CALETTAMENTO), 10.0);
            EXPECT_LE(g->Numero(r, CDlgSelectFan::C_CALETTAMENTO), 30.0);
            EXPECT_GT(g->Numero(r, CDlgSelectFan::C_POTENZA), 0.0);
            EXPECT_LT(g->Numero(r, CDlgSelectFan::C_PRESSIONE_SONORA), 65.0);
            EXPECT_GE(g->Numero(r, CDlgSelectFan::C_DIAMETRO), diametro);
            diametro = g->Numero(r, CDlgSelectFan::C_DIAMETRO);
            EXPECT_GE(g->Testo(r, CDlgSelectFan::C_NUMERO).toInt(), 1);
            // The limit holds for the array: equal fans add 10 log10(n).
            EXPECT_LT(g->Numero(r, CDlgSelectFan::C_PRESSIONE_SONORA)
                          + 10.0 * std::log10(g->Testo(r, CDlgSelectFan::C_NUMERO).toDouble()),
                      65.0 + 0.01);
        }
        dlg->resize(900, 500);
        dlg->show();
        QApplication::processEvents();
        Fotografa(*dlg, QStringLiteral("drycooler_ventilatori"));
        // Another search with a tighter sound limit lists fewer fans.
        TrovaControllo<CEditHNum>(dlg, 1023)->SetValore(55.0);
        dlg->CercaVentilatori();
        EXPECT_LE(g->NumeroRighe(), righe);
        return IDCANCEL;
    };
    SendMessage(&v, WM_RIGA_VENTILATORE, 2, 3);
    EXPECT_GT(righe, 0);
}

TEST_F(VistaDrycooler, AFanChosenInTheDialogReplacesTheCandidatesFans)
{
    Duty();
    CDrycoolerView& v = *m_vista;
    v.OnEsegui();
    ASSERT_GE(P()->NumeroRighe(), 2);
    const QString trovati = P()->Testo(2, CDrycoolerView::C_VENTILATORI);
    QString scelti;
    m_risposta = [&](QDialog& d) {
        auto* dlg = qobject_cast<CDlgSelectFan*>(&d);
        if (!dlg)
            return IDCANCEL;
        dlg->show();
        QApplication::processEvents();
        const CParametriGriglia* g = dlg->Griglia()->Parametri();
        // The last listed fan: the largest diameter, unlike the fewest-fans choice of the run.
        const int riga = g->NumeroRighe();
        EXPECT_GE(riga, 2);
        EXPECT_TRUE(dlg->Griglia()->SetCellaCorrente(riga, 1));
        scelti = QString::asprintf("%sx%.0f ", qPrintable(g->Testo(riga, CDlgSelectFan::C_NUMERO)),
                                   g->Numero(riga, CDlgSelectFan::C_DIAMETRO));
        QTest::mouseClick(TrovaControllo<QPushButton>(dlg, IDOK), Qt::LeftButton);
        EXPECT_FALSE(dlg->isVisible()) << "OK closes the dialog";
        return dlg->result() == QDialog::Accepted ? IDOK : IDCANCEL;
    };
    SendMessage(&v, WM_RIGA_VENTILATORE, 2, 3);
    ASSERT_FALSE(scelti.isEmpty());
    EXPECT_TRUE(P()->Testo(2, CDrycoolerView::C_VENTILATORI).startsWith(scelti))
        << P()->Testo(2, CDrycoolerView::C_VENTILATORI).toStdString();
    EXPECT_NE(P()->Testo(2, CDrycoolerView::C_VENTILATORI), trovati);
    // Cancel leaves the row as it is.
    const QString dopo = P()->Testo(2, CDrycoolerView::C_VENTILATORI);
    m_risposta = [](QDialog&) { return IDCANCEL; };
    SendMessage(&v, WM_RIGA_VENTILATORE, 2, 3);
    EXPECT_EQ(P()->Testo(2, CDrycoolerView::C_VENTILATORI), dopo);
}

TEST_F(VistaDrycooler, AFanSearchThatFindsNothingSaysWhy)
{
    CDlgSelectFan dlg;
    dlg.m_portata = 40000.0;
    dlg.m_pressione = 120.0;
    dlg.m_lunghezza = 4000;
    dlg.m_altezza = 1500;
    dlg.m_splMax = 20.0;
    m_risposta = [&](QDialog&) {
        dlg.show();
        QApplication::processEvents();
        m_ambiente->m_mostrati.clear();
        QTest::mouseClick(TrovaControllo<QPushButton>(&dlg, CDlgSelectFan::ID_CERCA), Qt::LeftButton);
        return IDCANCEL;
    };
    dlg.DoModal();
    dlg.hide();
    EXPECT_EQ(dlg.Griglia()->Parametri()->NumeroRighe(), 0);
    ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
    EXPECT_TRUE(m_ambiente->m_mostrati.back().testo.contains(QStringLiteral("20.0")))
        << m_ambiente->m_mostrati.back().testo.toStdString();
    // A face too small for any fan is told as such, with the face and the
    // smallest fan of the library.
    dlg.m_altezza = 400;
    dlg.m_splMax = 0.0;
    m_ambiente->m_mostrati.clear();
    dlg.DoModal();
    ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
    const QString perche = m_ambiente->m_mostrati.back().testo;
    EXPECT_TRUE(perche.startsWith(QStringLiteral("Nessun ventilatore sta sulla batteria"))) << perche.toStdString();
    EXPECT_TRUE(perche.contains(QStringLiteral("4000 × 400 mm")) && perche.contains(QStringLiteral("500 mm")))
        << perche.toStdString();
}

// A coil face too low for one large fan takes several small ones across it
// (1500 x 600 mm at 6000 m3/h and 109 Pa: two fans of at most 600 mm); the
// fields show the figures rounded (a pressure of 43.448496874871 Pa as 43.4).
TEST_F(VistaDrycooler, AFaceTooLowForOneLargeFanTakesSeveralSmallOnes)
{
    CDlgSelectFan dlg;
    dlg.m_portata = 6000.0;
    dlg.m_pressione = 109.0;
    dlg.m_lunghezza = 1500;
    dlg.m_altezza = 600;
    m_ambiente->m_mostrati.clear();
    m_risposta = [](QDialog&) { return IDCANCEL; };
    dlg.DoModal();
    EXPECT_TRUE(m_ambiente->m_mostrati.empty()) << m_ambiente->m_mostrati.front().testo.toStdString();
    const CParametriGriglia* g = dlg.Griglia()->Parametri();
    ASSERT_GT(g->NumeroRighe(), 0);
    bool due = false;
    for (int r = 1; r <= g->NumeroRighe(); ++r) {
        EXPECT_LE(g->Numero(r, CDlgSelectFan::C_DIAMETRO), 600.0);
        due = due || g->Testo(r, CDlgSelectFan::C_NUMERO) == QStringLiteral("2");
    }
    EXPECT_TRUE(due);

    CDlgSelectFan altro;
    altro.m_portata = 12000.0;
    altro.m_pressione = 43.448496874871;
    altro.m_lunghezza = 1200;
    altro.m_altezza = 960;
    altro.DoModal();
    EXPECT_EQ(TrovaControllo<CEditHNum>(&altro, 1018)->text(), QStringLiteral("43.4"));
    EXPECT_EQ(TrovaControllo<CEditHNum>(&altro, 1017)->text(), QStringLiteral("12000"));
    altro.show();
    QApplication::processEvents();
    Fotografa(altro, QStringLiteral("ventilatori_1200x960"));
}

TEST_F(VistaDrycooler, TheCoilScreensFanServiceOpensTheDialog)
{
    RegistraSelezioneVentilatore();
    ASSERT_TRUE(ServiziVista().selezioneVentilatore);
    bool aperto = false;
    m_risposta = [&](QDialog& d) {
        auto* dlg = qobject_cast<CDlgSelectFan*>(&d);
        aperto = dlg != nullptr;
        if (dlg) {
            EXPECT_DOUBLE_EQ(dlg->m_portata, 20000.0);
            EXPECT_GT(dlg->Griglia()->Parametri()->NumeroRighe(), 0);
        }
        return IDCANCEL;
    };
    ServiziVista().selezioneVentilatore({20000.0, 30.0, 80.0, 3000, 1200});
    EXPECT_TRUE(aperto);
}

// The calculation parameters sheet opened in front of the screen changes the
// settings the screen rates with (its own): its next run follows them, the
// program's stay as they were.
TEST_F(VistaDrycooler, ItsRunsFollowTheParametersChangedInFrontOfIt)
{
    Duty();
    CDrycoolerView& v = *m_vista;
    v.OnEsegui();
    ASSERT_GE(P()->NumeroRighe(), 2);
    const double prima = N(2, CDrycoolerView::C_POTENZA);
    auto* proprie = reinterpret_cast<std::optional<ImpostazioniCalcolo>*>(SendMessage(&v, WM_IMPOSTAZIONI_PROPRIE));
    ASSERT_TRUE(proprie && *proprie);
    (*proprie)->leggiHTFS = true;
    const ImpostazioniCalcolo programma = g_datiCalcolo;
    v.OnEsegui();
    ASSERT_GE(P()->NumeroRighe(), 2);
    EXPECT_NE(N(2, CDrycoolerView::C_POTENZA), prima) << "rated with the heat-transfer laws chosen";
    EXPECT_TRUE(g_datiCalcolo == programma);
}

// As the coil screen warns of a coil over the liquid pressure drop it
// requires, a run marks the units whose drop is over the one required (the
// selection accepts them within the tolerance set) and its warning line says
// how many, by how much and what is accepted, without a box to close; held
// to the drop required, or after "Nuovo", the line is gone.
TEST_F(VistaDrycooler, UnitsOverTheRequiredLiquidPressureDropAreNamed)
{
    Duty();
    CDrycoolerView& v = *m_vista;
    // A drop required that units with equal circuits pass.
    const double richiesta = 20.0; // kPa
    Scrivi(1025, richiesta);
    m_ambiente->m_mostrati.clear();
    v.OnEsegui();
    ASSERT_GE(P()->NumeroRighe(), 3);
    int oltre = 0;
    double massima = 0.0;
    for (int r = 2; r <= P()->NumeroRighe(); ++r) {
        const bool marcata = P()->StileCompleto(r, CDrycoolerView::C_DP_LIQ).m_peso.value_or(400) == 700;
        // Every unit over the drop required is marked (with two circuits, with its pair).
        if (N(r, CDrycoolerView::C_DP_LIQ) > richiesta + 0.01)
            EXPECT_TRUE(marcata) << r;
        oltre += marcata;
        massima = std::max(massima, N(r, CDrycoolerView::C_DP_LIQ));
    }
    ASSERT_GT(oltre, 0) << "the duty gives units over the drop required within the 5 % accepted";
    EXPECT_TRUE(m_ambiente->m_mostrati.empty()) << "a word on the screen, not a box";
    auto* avviso = v.findChild<QLabel*>(QStringLiteral("avvisoDp"));
    ASSERT_NE(avviso, nullptr);
    EXPECT_TRUE(avviso->isVisible());
    const QLocale locale;
    for (const QString& parte : {QString::number(oltre), locale.toString(richiesta, 'f', 1), locale.toString(massima, 'f', 2),
                                 QStringLiteral("5 %")})
        EXPECT_TRUE(avviso->text().contains(parte)) << parte.toStdString() << " in " << avviso->text().toStdString();
    QDir().mkpath(QStringLiteral(PLUVINA_SCREENSHOT_DIR));
    v.grab().save(QStringLiteral(PLUVINA_SCREENSHOT_DIR "/drycooler-dp-oltre.png"));

    // Held to the drop required, no unit is over it and the line is gone.
    auto* proprie = reinterpret_cast<std::optional<ImpostazioniCalcolo>*>(SendMessage(&v, WM_IMPOSTAZIONI_PROPRIE));
    ASSERT_TRUE(proprie && *proprie);
    (*proprie)->tollDpLiquido = 0.0;
    v.OnEsegui();
    ASSERT_GE(P()->NumeroRighe(), 3);
    EXPECT_FALSE(avviso->isVisible());
    (*proprie)->tollDpLiquido = 5.0;
    v.OnEsegui();
    EXPECT_TRUE(avviso->isVisible());
    v.OnNuovo();
    EXPECT_FALSE(avviso->isVisible()) << "Nuovo empties the grid and its warning";
}

// 50 kW of water from 45 to 40 °C, 50 kPa, into air at 30 °C and 40 %, over
// every side ratio: the units are ranked from the cheapest complete one (its
// fans found) at 100 %, those without fans after them, unpriced, saying why;
// a drop marked over the one required is over it, and the warning line's
// largest drop is at least the one required, whatever candidates the run
// dropped on the way; every unit keeps the limits its coil screen holds it to.
TEST_F(VistaDrycooler, UnitsRankFromTheFirstCompleteOneAndMarkOnlyTheirOwnDrops)
{
    CDrycoolerView& v = *m_vista;
    Duty(0);
    Scrivi(1076, 0.0);
    Scrivi(1018, 50.0);
    Scrivi(1020, 30.0);
    v.OnEsegui();
    const int righe = P()->NumeroRighe();
    ASSERT_GE(righe, 3) << "no candidate listed";
    Fotografa(v, QStringLiteral("drycooler_50kw"));
    bool senzaVentilatori = false;
    for (int r = 2; r <= righe; ++r) {
        SCOPED_TRACE(r);
        const bool completa = !P()->Testo(r, CDrycoolerView::C_POTENZA_VENTILATORI).trimmed().isEmpty();
        if (!completa) {
            senzaVentilatori = true;
            EXPECT_EQ(P()->Testo(r, CDrycoolerView::C_PREZZO_PERC), QStringLiteral("—"));
        } else {
            EXPECT_FALSE(senzaVentilatori) << "a complete unit ranked after one without fans";
            if (r == 2)
                EXPECT_DOUBLE_EQ(N(r, CDrycoolerView::C_PREZZO_PERC), 100.0);
            EXPECT_GE(N(r, CDrycoolerView::C_PREZZO_PERC), 100.0);
        }
        const bool marcata = P()->StileCompleto(r, CDrycoolerView::C_DP_LIQ).m_peso.value_or(400) == 700;
        EXPECT_EQ(marcata, N(r, CDrycoolerView::C_DP_LIQ) > 50.0) << N(r, CDrycoolerView::C_DP_LIQ);
        EXPECT_LE(N(r, CDrycoolerView::C_VEL_GAS), 5.0 + 1e-9);
        EXPECT_GE(N(r, CDrycoolerView::C_VEL_LIQ), v.Dim().liquido.velMin - 0.005);
        EXPECT_LE(N(r, CDrycoolerView::C_VEL_LIQ), v.Dim().liquido.velMax + 0.005);
    }
    auto* avviso = v.findChild<QLabel*>(QStringLiteral("avvisoDp"));
    ASSERT_NE(avviso, nullptr);
    if (avviso->isVisible()) {
        static const QRegularExpression fino(QStringLiteral("fino a (\\d+[.,]\\d+) kPa"));
        const QRegularExpressionMatch m = fino.match(avviso->text());
        ASSERT_TRUE(m.hasMatch()) << avviso->text().toStdString();
        EXPECT_GT(QString(m.captured(1)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), 50.0)
            << avviso->text().toStdString();
    }
}

// "Nuovo" starts a calculation as every new one starts: the configuration,
// which holds no calculation's offer but the terms every new one starts
// with, stays as it was, and so do the program's calculation settings.
TEST_F(VistaDrycooler, NewClearsTheEditionsOfferTexts)
{
    CPluvinaApp& app = m_ambiente->App();
    for (const char* valore : {"CLIENTE", "RIFERIMENTO", "Note", "Pagamento"})
        app.WriteProfileString(QStringLiteral("JOV"), QLatin1String(valore), QStringLiteral("di un altro calcolo"));
    g_sicurezzaSuperficie = 7;
    const ImpostazioniCalcolo programma = g_datiCalcolo;
    m_vista->OnComando(CDrycoolerView::ID_NUOVO);
    for (const char* valore : {"CLIENTE", "RIFERIMENTO", "Note", "Pagamento"})
        EXPECT_EQ(app.GetProfileString(QStringLiteral("JOV"), QLatin1String(valore)), QStringLiteral("di un altro calcolo"))
            << valore;
    EXPECT_TRUE(g_datiCalcolo == programma);
}

namespace {

class VistaDrycoolerFendrix : public VistaDrycooler {
protected:
    int Ditta() const override { return DITTA_FENDRIX; }
};

// FENDRIX offers none of the other editions' standard geometries: the screen
// opens, and starts anew, on its own standard one with its tubes, fins and
// pitches, and rates on it.
TEST_F(VistaDrycoolerFendrix, TheScreenOpensOnTheEditionsStandardGeometry)
{
    CDrycoolerView& v = *m_vista;
    Fotografa(v, QStringLiteral("drycooler_nuovo_fendrix"));
    for (int volta = 0; volta < 2; ++volta) {
        SCOPED_TRACE(volta);
        EXPECT_EQ(v.m_comboGeometria->RetrieveValue(), 84);
        EXPECT_GT(v.m_comboTubi->count(), 0);
        EXPECT_GT(v.m_comboAlette->count(), 0);
        EXPECT_GT(v.m_comboPassoAlette->count(), 0);
        v.m_comboGeometria->setCurrentIndex(-1);
        v.OnComando(CDrycoolerView::ID_NUOVO);
    }
    Duty(0);
    v.OnEsegui();
    EXPECT_GE(P()->NumeroRighe(), 2) << "candidates on the standard geometry";
}

} // namespace

namespace {

// The fin pitches the coil database admits on a geometry for a fin of that
// material and thickness (mm): {least, greatest}; {0, 0} when it gives none.
std::pair<double, double> PassiAmmessi(long geometria, const CDAOCombo& alette)
{
    ADORecSet rs(theApp().m_pConnBatterie);
    if (!rs.OpenSql(adOpenStatic,
                    QStringLiteral("SELECT PAMIN, PAMAX FROM [PASSI ALETTE MASSIMI PER GEOMETRIA] "
                                   "WHERE IDGEOM = ?1 AND IDMATER = ?2 AND abs(SPESSORE - ?3) < 0.005"),
                    {static_cast<qlonglong>(geometria), alette.RetrieveCol(4).toInt(), alette.RetrieveCol(2).toDouble()},
                    adLockReadOnly)
        || rs.IsEOF())
        return {0.0, 0.0};
    return {rs.GetFieldValue(0).toDouble(), rs.GetFieldValue(1).toDouble()};
}

} // namespace
// Each fin the user picks offers only the pitches the coil database admits
// for it, as the coil screens offer them; the standard thin fin rates and
// names its candidates on those pitches alone.
TEST_F(VistaDrycoolerFendrix, EachFinOffersAndRatesOnlyThePitchesTheDatabaseAdmits)
{
    CDrycoolerView& v = *m_vista;
    const long geometria = v.m_comboGeometria->RetrieveValue();
    const long standard = v.m_comboAlette->RetrieveValue();
    ASSERT_GT(v.m_comboAlette->count(), 1);
    int limitate = 0;
    for (int i = 0; i < v.m_comboAlette->count(); ++i) {
        v.m_comboAlette->setCurrentIndex(i);
        emit v.m_comboAlette->activated(i);
        SCOPED_TRACE(v.m_comboAlette->currentText().toStdString());
        const auto [minimo, massimo] = PassiAmmessi(geometria, *v.m_comboAlette);
        if (massimo <= 0.0)
            continue;
        ++limitate;
        ASSERT_GT(v.m_comboPassoAlette->count(), 0);
        EXPECT_GE(v.m_comboPassoAlette->currentIndex(), 0);
        for (int p = 0; p < v.m_comboPassoAlette->count(); ++p) {
            const double passo = v.m_comboPassoAlette->itemData(p, Qt::UserRole).toDouble();
            EXPECT_TRUE(passo >= minimo - 1e-9 && passo <= massimo + 1e-9)
                << passo << " mm outside " << minimo << "-" << massimo;
        }
    }
    EXPECT_GT(limitate, 0);

    ASSERT_TRUE(v.m_comboAlette->SelectValue(standard));
    emit v.m_comboAlette->activated(v.m_comboAlette->currentIndex());
    const auto [minimo, massimo] = PassiAmmessi(geometria, *v.m_comboAlette);
    ASSERT_GT(massimo, 0.0);
    Duty(0);
    v.OnEsegui();
    ASSERT_GE(P()->NumeroRighe(), 2) << "no candidate listed";
    for (int r = 2; r <= P()->NumeroRighe(); ++r) {
        const double passo = N(r, CDrycoolerView::C_PASSO);
        EXPECT_TRUE(passo >= minimo - 1e-9 && passo <= massimo + 1e-9)
            << P()->Testo(r, CDrycoolerView::C_CODICE).toStdString() << ": " << passo << " mm outside " << minimo << "-"
            << massimo;
    }
}
