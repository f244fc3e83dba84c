// The coil optimisation screen driven headless on a chilled-water coil set
// up on the single-phase screen, with the program's template databases.
#include "AmbienteProva.h"
#include "BatteriaOttimizza.h"
#include "ADORecSet.h"
#include "CBatteria.h"
#include "CCalcoloDlg.h"
#include "CErrorDlg.h"
#include "CDAOCombo.h"
#include "CEditHNum.h"
#include "CLiquido.h"
#include "CMaker.h"
#include "CLumoDlgStampa.h"
#include "CMonoView.h"
#include "CParametriGriglia.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CSelEdit.h"
#include "CSelectCoilGridWnd.h"
#include "CSelectCoilView.h"
#include "ColonneRisultati.h"
#include "CollettoriCorsa.h"
#include "DatiCalcolo.h"
#include "DigitaCampo.h"
#include "Attivazione.h"
#include "Fluidi.h"
#include "Fotografia.h"
#include "LimitiRisultati.h"
#include "Messaggi.h"
#include "MotoriBatteria.h"
#include "PrezzoDiProva.h"
#include "ReportBatchProva.h"
#include "RisultatiCalcolo.h"
#include "ServiziVista.h"
#include "TestiOttimizza.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <set>

using namespace colonneRisultati;

namespace {

void Scegli(QComboBox* lista, int indice)
{
    ASSERT_LT(indice, lista->count());
    lista->setCurrentIndex(indice);
    emit lista->activated(indice);
}

// A page of a calculation report as the batch print hands it over.
struct Pagina {
    int modo;
    int idCalcolo;
    int lunghezza;
    int tubi;
    int ranghi;
    double portataAria;
    int lunghezzaDocumento; // what the document held while the page printed (the data sheet reads it)
    double peso;            // kg, as the construction rules weigh the page's coil
    // What the data sheet prints of the coil from the document's records.
    int liquido = 0;
    double tAria = 0.0, superficie = 0.0, dpLiquido = 0.0, dpGas = 0.0, viscosita = 0.0;
};

class CStampaRegistrata : public CReportBatchProva {
public:
    CStampaRegistrata(std::vector<Pagina>& pagine, CPluvinaDoc& doc, const IntestazioneOfferta& intestazione)
        : m_pagine(pagine), m_doc(doc), m_intestazione(intestazione)
    {
    }
    std::optional<IntestazioneOfferta> IntestazioneScelta() const override { return m_intestazione; }
    bool Stampa(int modo, int, int idCalcolo, int) override
    {
        m_pagine.push_back({modo, idCalcolo, m_pGeom->lunghezza, m_pGeom->tubi, m_pRisultato->ranghi, m_pDim->portataAria,
                            m_doc.m_geom.lunghezza, m_doc.m_maker.CalcolaPeso(m_doc.m_geom), m_doc.m_dim.liquido.id,
                            m_doc.m_dim.tAriaIngresso, m_pRisultato->superficie1, m_pRisultato->dpLiquido,
                            m_pRisultato->dpGas, m_doc.m_dim.liquido.coefficienti[liq::VISCOSITA]});
        return true;
    }

private:
    std::vector<Pagina>& m_pagine;
    CPluvinaDoc& m_doc;
    IntestazioneOfferta m_intestazione; // typed in the print's options
};

// What the user entered on the single-phase screen, as the open calculation keeps it.
struct Istantanea {
    double portataAria, potenza, potenzaLiquido, portataLiquido, passoAletta;
    int lunghezza, tubi, ranghi, circuiti, idCalcolo;
    bool operator==(const Istantanea&) const = default;
};

Istantanea Stato(const CPluvinaDoc& doc)
{
    return {doc.m_dim.portataAria, doc.m_dim.potenza,     doc.m_dim.potenzaLiquido, doc.m_dim.portataLiquido,
            doc.m_geom.passoAletta, doc.m_geom.lunghezza, doc.m_geom.tubi,           doc.m_geom.ranghi,
            doc.m_geom.circuiti,    doc.m_nIdCalcolo};
}

// A started program (prices on), the single-phase screen with a chilled-water
// coil rated by duty (40 kW from 27 °C, 50 % air, 6000 m3/h, water 7/12 °C,
// 50 kPa), and the optimisation screen linked to it as the frame links it.
class Ottimizzazione : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_ambiente = std::make_unique<CAmbienteProva>(DITTA_JOV, std::vector<std::pair<QString, QString>>{
                                                                     {QStringLiteral("JOV/Prezzi"), QStringLiteral("1")}});
        ASSERT_TRUE(m_ambiente->Avviato());
        g_risultato = risultato{};
        CServiziVista s;
        s.schedaRisultati = [this](risultato* r, const risultato*, int, int, int) {
            m_schede.push_back(*r);
            m_titoliSchede.push_back(QString::fromStdString(m_doc->m_geom.codiceBatteria));
            return 1;
        };
        s.selezioneVentilatore = [this](const DatiVentilatore& d) { m_ventilatori.push_back(d); };
        s.creaReport = [this](TipoReport, CPluvinaView*) -> std::unique_ptr<CReportCalcolo> {
            return std::make_unique<CStampaRegistrata>(m_pagine, *m_doc, m_intestazioneStampa);
        };
        m_servizi = std::make_unique<CSostituisciServizi>(s);
        // The run dialog runs; any other dialog is answered by the case, or
        // noted and closed.
        m_modali = std::make_unique<CSostituisciModali>([this](QDialog& d) -> int {
            if (qobject_cast<CCalcoloDlg*>(&d))
                return d.exec();
            if (m_risposta)
                return m_risposta(d);
            QString nome = QString::fromLatin1(d.metaObject()->className());
            if (auto* errore = qobject_cast<CErrorDlg*>(&d))
                nome += QLatin1Char(' ') + errore->Numero() + QLatin1Char(' ') + errore->Messaggio();
            m_dialoghi.push_back(nome);
            return QDialog::Rejected;
        });

        // The edition's price database, which the program finds beside the others.
        const QString prezzi = m_ambiente->Archivio(QStringLiteral("przinfo2"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(PLUVINA_TEMPLATE_DIR "/przinfo2.db"), prezzi));
        ASSERT_TRUE(m_prezzi.Open(prezzi));
        m_doc = std::make_unique<CPluvinaDoc>();
        m_doc->OnNewDocument();
        m_doc->m_maker.ImpostaConnessioni(theApp().m_pConnBatterie, &m_prezzi);
        m_mono = std::make_unique<CMonoView>(m_doc.get());
        m_mono->resize(1200, 800);
        m_mono->OnInitialUpdate();
        m_mono->show();
        ASSERT_TRUE(MostrataEAttiva(m_mono.get()));
        CMonoView& v = *m_mono;
        CompilaAcquaRefrigerata(v);
        v.Calcola();
        for (const auto& m : m_ambiente->m_mostrati)
            ADD_FAILURE() << "message: " << m.testo.toStdString();
        for (const auto& d : m_dialoghi)
            ADD_FAILURE() << "dialog: " << d.toStdString();
        ASSERT_EQ(m_schede.size(), 1u) << "the coil of the case rates";
        m_schede.clear();

        m_vista = std::make_unique<CSelectCoilView>(m_doc.get());
        m_mono->CollegaDati(m_vista.get());
        m_vista->ImpostaTipoBatteria(TB_MONOFASE, 0);
        m_vista->resize(1100, 720);
        m_vista->OnInitialUpdate();
        m_vista->show();
        QApplication::setActiveWindow(m_vista.get());
        SendMessage(m_vista.get(), WM_TAB_ATTIVATO, 0, 0);
        m_prima = Stato(*m_doc);
    }

    void TearDown() override
    {
        m_vista.reset();
        m_mono.reset();
        m_doc.reset();
        m_modali.reset();
        m_servizi.reset();
        m_ambiente.reset();
    }

    CParametriGriglia& G() { return *m_vista->Griglia(); }

    // No candidate listed twice: the same coil at the same air flow is one row.
    void OgniCandidatoUnaVolta()
    {
        std::set<std::pair<QString, long>> visti;
        for (int r = 2; r <= G().NumeroRighe(); ++r)
            EXPECT_TRUE(visti.insert({G().Testo(r, CODICE), std::lround(N(r, PORTATA_ARIA) * 100.0)}).second)
                << "row " << r << " repeats " << G().Testo(r, CODICE).toStdString();
    }
    double N(int riga, int colonna) { return NumeroCellaRisultati(G(), riga, colonna); }

    // The limits typed in the form: a velocity window and lengths that keep the run short.
    void Limiti(const char* velMin, const char* velMax, const char* lMin, const char* lMax, const char* dpAria = "300")
    {
        Scrivi(m_vista->m_editVelMin, QString::fromLatin1(velMin));
        Scrivi(m_vista->m_editVelMax, QString::fromLatin1(velMax));
        Scrivi(m_vista->m_editLunghezzaMin, QString::fromLatin1(lMin));
        Scrivi(m_vista->m_editLunghezzaMax, QString::fromLatin1(lMax));
        Scrivi(m_vista->m_editDpAria, QString::fromLatin1(dpAria));
    }

    void Esegui()
    {
        m_vista->OnComando(CSelectCoilView::ID_ESEGUI);
    }

    // The engine rates the coil of row `riga` alone, from the row's size and
    // the run's duty (read back by the row's results action); the coil as
    // rated and its price as the construction rules give it.
    struct Rivalutazione {
        risultato r;
        geom g;
        double prezzo = 0.0;
    };
    Rivalutazione RiValuta(int riga)
    {
        m_vista->OnRigaRisultati(riga);
        Rivalutazione x;
        dim d = m_vista->Condizioni();
        x.g = m_vista->Geometria();
        x.g.configurazioneCircuiti = 1;
        x.g.SelezionaCoefficienti();
        auto motore = CreaMotore(TB_MONOFASE);
        EXPECT_NE(motore, nullptr);
        ImpostaMotore(*motore, TB_MONOFASE, d, UsoMotore::Batch);
        motore->m_modoCalcolo = static_cast<int16_t>(ModoCalcoloEdizione());
        motore->m_pImpostazioni = &g_datiCalcolo;
        motore->m_pCoefficienti = nullptr;
        auto liquido = CreaLiquido(d.liquido.id, d.tipoGlicole, d.glicole);
        dynamic_cast<CBatteria&>(*motore).SetTipoLiquido(liquido.get());
        EXPECT_TRUE(motore->SetInit(&d, &x.g));
        motore->m_pRisultato = &x.r;
        motore->Calcolo();
        // Sized as the coil screen sizes a rated coil, and rated again with its
        // headers where they take it past the required pressure drop.
        EXPECT_EQ(DimensionaCollettoriCorsa(m_doc->m_maker, x.g, d, x.r, TB_MONOFASE, nullptr,
                                            RivalutazioneCon(*motore, d, TB_MONOFASE)),
                  0);
        motore->DeleteTipoGas();
        const fluidoPED fluido = CMaker::CercaFluidoPED(d.liquido.id);
        const int categoria = m_doc->m_maker
                                  .CalcolaCategoriaPED(x.g, m_doc->m_pressioneMax, m_doc->m_tMax, 0, fluido.limite1,
                                                       fluido.limite2, fluido.gruppo, 1)
                                  .categoria;
        infoPrezzo info;
        info.moltiplicatore = 1.0;
        dettaglioCosti dettaglio;
        m_doc->m_maker.CalcolaPrezzo(x.g, info, dettaglio, 1, static_cast<short>(categoria));
        x.prezzo = info.prezzo;
        return x;
    }

    std::unique_ptr<CAmbienteProva> m_ambiente;
    std::unique_ptr<CSostituisciServizi> m_servizi;
    std::unique_ptr<CSostituisciModali> m_modali;
    std::function<int(QDialog&)> m_risposta;
    std::vector<QString> m_dialoghi;
    ADOConn m_prezzi;
    std::unique_ptr<CPluvinaDoc> m_doc;
    std::unique_ptr<CMonoView> m_mono;
    std::unique_ptr<CSelectCoilView> m_vista;
    Istantanea m_prima{};
    std::vector<risultato> m_schede;
    std::vector<QString> m_titoliSchede; // the coil code the document held while each sheet was open
    std::vector<DatiVentilatore> m_ventilatori;
    std::vector<Pagina> m_pagine;
    IntestazioneOfferta m_intestazioneStampa;
};

} // namespace

// Every listed candidate keeps every limit of the form, rated alone it gives
// the numbers of its row, and its price is relative to the first priced
// candidate; the list runs cheapest first. The open calculation is untouched.
TEST_F(Ottimizzazione, CandidatiNeiLimitiRivalutatiDaSoli)
{
    Limiti("2", "3", "900", "1800", "120");
    Scrivi(m_vista->m_editDpTubi, QStringLiteral("40"));
    Esegui();
    for (const auto& m : m_ambiente->m_mostrati)
        ADD_FAILURE() << "message: " << m.testo.toStdString();
    const int righe = G().NumeroRighe();
    ASSERT_GE(righe, 4) << "a handful of candidates";
    int cento = 0;
    double precedente = 0.0;
    std::vector<int> visibili;
    for (int r = 2; r <= righe; ++r) {
        SCOPED_TRACE(r);
        EXPECT_GE(N(r, VEL_GAS), 2.0);
        EXPECT_LE(N(r, VEL_GAS), 3.0);
        EXPECT_GE(N(r, LUNGHEZZA), 900);
        EXPECT_LE(N(r, LUNGHEZZA), 1800);
        EXPECT_LE(N(r, DP_GAS), 120.0);
        EXPECT_LE(N(r, DP_LIQ), 40.0);
        EXPECT_LE(N(r, ALTEZZA), 1920);
        EXPECT_GE(N(r, POTENZA), 40.0 * 0.95) << "the duty in kW";
        EXPECT_FALSE(G().Testo(r, CODICE).isEmpty());
        const double k = N(r, PREZZO_RELATIVO);
        EXPECT_GT(k, 0.0);
        EXPECT_GE(k, precedente) << "cheapest first";
        precedente = k;
        if (G().TestoMostrato(r, PREZZO_RELATIVO) == QLatin1String("100.0"))
            ++cento;
        if (!G().RigaNascosta(r))
            visibili.push_back(r);
        else
            EXPECT_GT(k, 110.0) << "only rows above 110 % are hidden";
    }
    EXPECT_EQ(cento, std::count_if(visibili.begin(), visibili.end(), [&](int r) { return N(r, PREZZO_RELATIVO) == 100.0; }));
    EXPECT_GE(cento, 1) << "the reference row";
    OgniCandidatoUnaVolta();

    // Each row rated alone, and priced, gives its own numbers.
    int riferimento = 0;
    for (int r = 2; r <= righe && !riferimento; ++r)
        if (N(r, PREZZO_RELATIVO) == 100.0)
            riferimento = r;
    ASSERT_GT(riferimento, 0);
    const double prezzoRiferimento = RiValuta(riferimento).prezzo;
    ASSERT_GT(prezzoRiferimento, 0.0);
    for (int r = 2; r <= righe; ++r) {
        SCOPED_TRACE(r);
        const Rivalutazione x = RiValuta(r);
        ASSERT_EQ(x.r.errore, 0);
        EXPECT_EQ(x.r.ranghi, static_cast<int>(N(r, RANGHI)));
        EXPECT_EQ(x.r.circuiti, static_cast<int>(N(r, CIRCUITI)));
        EXPECT_NEAR(x.r.potenza / 860.0, N(r, POTENZA), 0.006);
        EXPECT_NEAR(x.r.velGas, N(r, VEL_GAS), 0.006);
        EXPECT_NEAR(x.r.dpGas, N(r, DP_GAS), 0.006);
        EXPECT_NEAR(x.r.dpLiquido, N(r, DP_LIQ), 0.006);
        EXPECT_NEAR(x.r.tUscitaLiquido, N(r, T_LIQ), 0.006);
        EXPECT_NEAR(x.prezzo / prezzoRiferimento * 100.0, N(r, PREZZO_RELATIVO), 0.051);
        EXPECT_EQ(G().TestoMostrato(r, CODICE).toStdString(), x.g.codiceBatteria)
            << "the row names the connections its data sheet gives";
        // The liquid through the inlet header's bore stays at a liquid's pace.
        const collettore& h = x.g.collettoreIn;
        const double foro = (h.diametroEsterno - 2.0 * h.spessore) / 1000.0; // m
        ASSERT_GT(foro, 0.0);
        const double velocitaCollettore =
            x.r.portataLiquido / 1000.0 / 3600.0 / (M_PI / 4.0 * foro * foro) / std::max(1, h.numero);
        EXPECT_LT(velocitaCollettore, 3.0) << "m/s in a " << h.testoDimensione;
    }
    EXPECT_EQ(Stato(*m_doc), m_prima) << "the open calculation is untouched";
    Fotografa(*m_vista, QStringLiteral("ottimizzazione"));
}

// The form's window lets faces run at up to 5 m/s, but a cooling coil's
// sheet flags its air above 3 m/s: only candidates within every limit their
// coil screen holds them to are listed, each one's results sheet without a
// red figure, its circuits dividing its tubes as the coil screen divides them.
TEST_F(Ottimizzazione, ListaSoloBatterieEntroILimitiDellaLoroSchermata)
{
    Limiti("0.8", "5", "900", "1800", "300");
    Esegui();
    ASSERT_GE(m_vista->RigheRisultato(), 2);
    for (int r = 2; r <= G().NumeroRighe(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_LE(N(r, VEL_GAS), 3.0);
        SendMessage(m_vista.get(), WM_RIGA_RISULTATI, static_cast<WPARAM>(r), 1);
        ASSERT_FALSE(m_schede.empty());
        const dim& d = m_vista->Condizioni();
        const geom& g = m_vista->Geometria();
        for (const FiguraFuoriLimite& f : LimitiSuperati(TB_MONOFASE, d, g, m_schede.back()))
            ADD_FAILURE() << f.nome.toStdString() << " " << f.valore.toStdString() << ": " << f.perche.toStdString();
        EXPECT_EQ(g.ranghi, static_cast<int>(N(r, RANGHI)));
        EXPECT_EQ(g.circuiti, static_cast<int>(N(r, CIRCUITI)));
    }
}

// A row's data sheet carries the coil as it was rated, whatever the
// document holds when it prints: printed again after a condenser was rated
// (the document's records then a condenser's), its page is the same.
TEST_F(Ottimizzazione, LaSchedaDiUnaRigaNonDipendeDaCioCheVennePrima)
{
    Limiti("2", "3", "900", "1800", "120");
    Esegui();
    ASSERT_GE(m_vista->RigheRisultato(), 2);
    G().SetNumero(2, CSelectCoilView::C_STAMPA, 1.0);
    m_vista->OnComando(CSelectCoilView::ID_STAMPA_SELEZIONATE);
    ASSERT_EQ(m_pagine.size(), 1u);
    // What rating an R410A condenser on Cond leaves in the document.
    m_doc->m_nTipoCalcolo = TB_CONDENSATORE;
    m_doc->m_dim.liquido.id = 22;
    m_doc->m_dim.tAriaIngresso = 35.0;
    m_doc->m_dim.liquido.coefficienti[liq::VISCOSITA] = 0.0;
    m_doc->m_geom.lunghezza = 1234;
    SendMessage(m_vista.get(), WM_TAB_ATTIVATO, 0, 0);
    m_vista->OnComando(CSelectCoilView::ID_STAMPA_SELEZIONATE);
    ASSERT_EQ(m_pagine.size(), 2u);
    const Pagina& prima = m_pagine[0];
    const Pagina& dopo = m_pagine[1];
    EXPECT_EQ(dopo.liquido, prima.liquido);
    EXPECT_EQ(dopo.liquido, 1) << "water";
    EXPECT_DOUBLE_EQ(dopo.tAria, 27.0);
    EXPECT_EQ(dopo.lunghezzaDocumento, prima.lunghezzaDocumento);
    EXPECT_DOUBLE_EQ(dopo.peso, prima.peso);
    EXPECT_GT(prima.superficie, 0.0) << "the engine's whole record";
    EXPECT_DOUBLE_EQ(dopo.superficie, prima.superficie);
    EXPECT_DOUBLE_EQ(dopo.dpLiquido, prima.dpLiquido);
    EXPECT_DOUBLE_EQ(dopo.dpGas, prima.dpGas);
    EXPECT_DOUBLE_EQ(dopo.viscosita, prima.viscosita);
    // And the page's tube-side drop is the one the grid shows, counted once.
    EXPECT_NEAR(prima.dpLiquido, N(2, DP_LIQ), 0.005);
}

// The limits of the search, case by case: a fixed side ratio keeps to it, a
// velocity window no size can meet lists nothing and says so.
TEST_F(Ottimizzazione, RapportoFissoEFinestraImpossibile)
{
    Limiti("2", "3", "900", "2000");
    Scegli(m_vista->m_comboRapporto, 4); // 1:2
    Esegui();
    ASSERT_GE(m_vista->RigheRisultato(), 1);
    for (int r = 2; r <= G().NumeroRighe(); ++r) {
        const double rapporto = N(r, LUNGHEZZA) / N(r, ALTEZZA);
        EXPECT_GE(rapporto, 2.0 - 1e-9) << r;
        EXPECT_LT(rapporto, 2.3) << r;
    }
    EXPECT_TRUE(m_ambiente->m_mostrati.empty());

    // Nothing listed: the message names the limit that refused the
    // candidates, with one candidate's figure, and what to change.
    Scegli(m_vista->m_comboRapporto, 0);
    Limiti("20", "21", "500", "600");
    Esegui();
    EXPECT_EQ(m_vista->RigheRisultato(), 0);
    ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
    const QString testo = m_ambiente->m_mostrati.front().testo;
    EXPECT_TRUE(testo.startsWith(QStringLiteral("Nessuna soluzione"))) << testo.toStdString();
    static const QRegularExpression velocita(
        QStringLiteral("Velocità aria \\d+(\\.\\d+)? m/s fuori dall'intervallo del modulo: da 20 a 21 m/s"));
    EXPECT_TRUE(velocita.match(testo).hasMatch()) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Allargare quel limite"))) << testo.toStdString();
}

// A zero liquid flow is refused with its reason; nothing runs, nothing changes.
TEST_F(Ottimizzazione, PortataLiquidoZeroRifiutata)
{
    m_doc->m_dim.unitaPortataLiquido = 4;
    m_doc->m_dim.portataLiquido = 0.0;
    const Istantanea prima = Stato(*m_doc);
    Limiti("2", "3", "900", "1800");
    Esegui();
    EXPECT_EQ(m_vista->RigheRisultato(), 0);
    ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
    EXPECT_EQ(m_ambiente->m_mostrati.front().testo,
              TestoOttimizza(TO_PORTATA_LIQUIDO_ZERO, "The liquid flow of the coil is zero: enter it on the coil screen first."));
    EXPECT_EQ(Stato(*m_doc), prima);
}

// A limit typed wrong is named with its reason and nothing runs.
TEST_F(Ottimizzazione, LimiteNonValidoRifiutato)
{
    Limiti("3", "2", "900", "1800");
    Esegui();
    EXPECT_EQ(m_vista->RigheRisultato(), 0);
    ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
    EXPECT_TRUE(m_ambiente->m_mostrati.front().testo.contains(
        TestoOttimizza(TO_INTERVALLO, "the upper bound is below the lower one")));
}

// A candidate whose price cannot be given says so instead of a negative
// percentage, and such rows come after the priced ones.
TEST_F(Ottimizzazione, PrezzoMancanteMostratoComeTale)
{
    // A design pressure and temperature far above what the pressure-equipment rules price.
    m_doc->m_pressioneMax = 2000.0;
    m_doc->m_tMax = 200.0;
    Limiti("2", "3", "900", "1800", "120");
    Esegui();
    ASSERT_GE(m_vista->RigheRisultato(), 1);
    const QString nd = TestoOttimizza(TO_PREZZO_NON_DISPONIBILE, "n/a");
    for (int r = 2; r <= G().NumeroRighe(); ++r) {
        EXPECT_EQ(G().TestoMostrato(r, PREZZO_RELATIVO), nd) << r;
        EXPECT_FALSE(G().RigaNascosta(r)) << r;
    }
}

// The fan of a row is chosen for that row's coil and air flow, the results
// of a row are that row's, whatever was rated last.
TEST_F(Ottimizzazione, VentilatoreERisultatiDellaRiga)
{
    Limiti("2", "3", "900", "1800", "120");
    Esegui();
    ASSERT_GE(m_vista->RigheRisultato(), 3);
    for (const int r : {3, 2}) {
        SendMessage(m_vista.get(), WM_RIGA_VENTILATORE, static_cast<WPARAM>(r), 3);
        ASSERT_FALSE(m_ventilatori.empty());
        const DatiVentilatore& v = m_ventilatori.back();
        EXPECT_EQ(v.lunghezza, static_cast<int>(N(r, LUNGHEZZA)));
        EXPECT_EQ(v.altezza, static_cast<int>(N(r, ALTEZZA)));
        EXPECT_EQ(v.dpAria, std::trunc(N(r, DP_GAS)));
        EXPECT_NEAR(v.portataAria, 6000.0, 1.0);
        EXPECT_DOUBLE_EQ(v.tAria, 27.0);

        SendMessage(m_vista.get(), WM_RIGA_RISULTATI, static_cast<WPARAM>(r), 1);
        ASSERT_FALSE(m_schede.empty());
        EXPECT_EQ(m_schede.back().ranghi, static_cast<int>(N(r, RANGHI)));
        EXPECT_EQ(m_schede.back().circuiti, static_cast<int>(N(r, CIRCUITI)));
        EXPECT_NEAR(m_schede.back().dpGas, N(r, DP_GAS), 0.005) << "the engine's figure, the grid's rounded";
        EXPECT_EQ(m_titoliSchede.back(), G().TestoMostrato(r, CODICE)) << "the sheet is titled with the row's coil";
    }
    EXPECT_EQ(Stato(*m_doc), m_prima);
}

// A wide search (every side ratio, a wide velocity window) reaches coils
// cheaper than its first candidate: the list still starts at 100.0, the
// cheapest, and every price is relative to it.
TEST_F(Ottimizzazione, LaListaParteDalPiuEconomico)
{
    Limiti("1.5", "3.5", "500", "2400", "300");
    ASSERT_EQ(m_vista->m_comboRapporto->currentIndex(), 0) << "every ratio";
    Esegui();
    const int righe = G().NumeroRighe();
    ASSERT_GE(righe, 4);
    EXPECT_EQ(G().TestoMostrato(2, PREZZO_RELATIVO), QStringLiteral("100.0"));
    const double prezzoMinimo = RiValuta(2).prezzo;
    ASSERT_GT(prezzoMinimo, 0.0);
    for (const int r : {3, righe / 2 + 1, righe}) {
        SCOPED_TRACE(r);
        EXPECT_GE(N(r, PREZZO_RELATIVO), 100.0);
        EXPECT_NEAR(RiValuta(r).prezzo / prezzoMinimo * 100.0, N(r, PREZZO_RELATIVO), 0.051);
        EXPECT_EQ(G().RigaNascosta(r), N(r, PREZZO_RELATIVO) > 110.0);
    }
}

// Each candidate is priced by the one price of its own coil at the grid's
// multiplier (the price its data sheet and the price screen give), and the
// list shows that price against the cheapest.
TEST_F(Ottimizzazione, IlPrezzoDiOgniRigaEIlPrezzoUnicoDellaSuaBatteria)
{
    const CPrezzoDiProva prezzi;
    Limiti("2", "3", "900", "1800", "120");
    Esegui();
    ASSERT_GE(G().NumeroRighe(), 3);
    const auto prezzo = [&](int r) {
        const auto& richieste = prezzi.Richieste();
        const auto sua = std::find_if(richieste.rbegin(), richieste.rend(), [&](const CPrezzoDiProva::Richiesta& q) {
            return q.g.ranghi == static_cast<int>(N(r, RANGHI)) && q.g.lunghezza == static_cast<int>(N(r, LUNGHEZZA))
                   && q.g.circuiti == static_cast<int>(N(r, CIRCUITI)) && std::abs(q.g.altezza - N(r, ALTEZZA)) < 0.5;
        });
        EXPECT_NE(sua, richieste.rend()) << "row " << r << " not priced";
        if (sua == richieste.rend())
            return -1.0;
        EXPECT_DOUBLE_EQ(sua->riga.moltiplicatore, 1.0);
        return sua->prezzo;
    };
    const double minimo = prezzo(2);
    ASSERT_GT(minimo, 0.0);
    for (int r = 3; r <= G().NumeroRighe(); ++r)
        EXPECT_NEAR(prezzo(r) / minimo * 100.0, N(r, PREZZO_RELATIVO), 0.051) << "row " << r;
}

// The optimisation starts from the coil as the single-phase screen shows it,
// even when it was changed after the last calculation.
TEST_F(Ottimizzazione, ParteDallaBatteriaComeMostrata)
{
    Scrivi(m_mono->m_numPortataAria, QStringLiteral("7200"));
    Scrivi(m_mono->m_numTAria, QStringLiteral("30"));
    m_mono->OnComando(CPluvinaView::ID_MODULO_OTTIMIZZAZIONE);
    SendMessage(m_vista.get(), WM_TAB_ATTIVATO, 0, 0);
    EXPECT_NEAR(m_vista->Condizioni().portataAria, 7200.0, 1e-6);
    EXPECT_DOUBLE_EQ(m_vista->Condizioni().tAriaIngresso, 30.0);
    Limiti("2", "3", "900", "1800", "120");
    Esegui();
    ASSERT_GE(m_vista->RigheRisultato(), 1);
    SendMessage(m_vista.get(), WM_RIGA_VENTILATORE, 2, 3);
    ASSERT_FALSE(m_ventilatori.empty());
    EXPECT_NEAR(m_ventilatori.back().portataAria, 7200.0, 1.0) << "the candidates carry the air flow shown";
    EXPECT_DOUBLE_EQ(m_ventilatori.back().tAria, 30.0);
}

// The marked rows are stored as calculations and printed, in grid order,
// each with its own coil; the open calculation keeps its id and records.
TEST_F(Ottimizzazione, RigheSegnateSalvateEStampate)
{
    Limiti("2", "3", "900", "1800", "120");
    Esegui();
    ASSERT_GE(m_vista->RigheRisultato(), 3);
    const int ultima = G().NumeroRighe();
    G().SetNumero(ultima, CSelectCoilView::C_STAMPA, 1.0);
    G().SetNumero(2, CSelectCoilView::C_STAMPA, 1.0);
    m_intestazioneStampa.condizioni.note = QStringLiteral("Nota dell'offerta");
    const auto progetti = [] {
        ADORecSet rs(theApp().m_pConnCalcoli);
        EXPECT_TRUE(rs.OpenSql(adOpenStatic, QStringLiteral("SELECT COUNT(*) FROM PROGETTI"), {}, adLockReadOnly));
        return rs.GetFieldValue(0).toInt();
    };
    const int progettiPrima = progetti();
    m_vista->OnComando(CSelectCoilView::ID_STAMPA_SELEZIONATE);
    EXPECT_TRUE(m_ambiente->m_mostrati.empty());
    ASSERT_EQ(m_pagine.size(), 2u);
    const int righe[] = {2, ultima};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Pagina& p = m_pagine[i];
        EXPECT_EQ(p.modo, 5);
        EXPECT_GT(p.idCalcolo, 0);
        EXPECT_EQ(p.lunghezza, static_cast<int>(N(righe[i], LUNGHEZZA)));
        EXPECT_EQ(p.ranghi, static_cast<int>(N(righe[i], RANGHI)));
        EXPECT_EQ(p.lunghezzaDocumento, p.lunghezza) << "the page's data sheet reads the row, not the open calculation";
        EXPECT_GT(p.peso, 0.0) << "the construction rules weigh the printed coil";
        // The stored row carries the row's coil and air flow.
        ADORecSet rs(theApp().m_pConnCalcoli);
        ASSERT_TRUE(rs.OpenSql(adOpenStatic, QStringLiteral("SELECT * FROM CALCOLI WHERE IDCALCOLI = ?1"), {p.idCalcolo},
                               adLockReadOnly));
        ASSERT_FALSE(rs.IsEOF());
        EXPECT_NEAR(rs.GetFieldValue(10).toDouble(), N(righe[i], PORTATA_ARIA), 1e-6);
        EXPECT_EQ(rs.GetFieldValue(QStringLiteral("LUNGHEZZA")).toInt(), p.lunghezza);
        // The offer's notes are stored as the user wrote them in the print's options, in the open project.
        EXPECT_EQ(rs.GetFieldValue(QStringLiteral("NOTE")).toString(), QStringLiteral("Nota dell'offerta"));
    }
    EXPECT_LE(progetti(), progettiPrima + 1) << "the printed rows share one project";
    for (const Pagina& p : m_pagine) {
        ADORecSet link(theApp().m_pConnCalcoli);
        ASSERT_TRUE(link.OpenSql(adOpenStatic, QStringLiteral("SELECT IDPROGETTO FROM [CALCOLI PER PROGETTO] WHERE IDCALC = ?1 AND TIPO = 1"),
                                 {p.idCalcolo}, adLockReadOnly));
        EXPECT_FALSE(link.IsEOF()) << "a printed row is in its project";
    }
    EXPECT_NE(m_pagine[0].idCalcolo, m_pagine[1].idCalcolo);
    EXPECT_EQ(Stato(*m_doc), m_prima);

    // A row that cannot be stored is said so and not printed under an id it does not have.
    m_pagine.clear();
    theApp().m_pConnCalcoli->Execute(QStringLiteral("DROP TABLE CALCOLI"), {});
    m_vista->OnComando(CSelectCoilView::ID_STAMPA_SELEZIONATE);
    EXPECT_TRUE(m_pagine.empty());
    ASSERT_FALSE(m_ambiente->m_mostrati.empty());
    EXPECT_EQ(m_ambiente->m_mostrati.back().testo,
              TestoOttimizza(TO_RIGA_NON_SALVATA, "").arg(ultima));
}

// The page goes to PDF with the header block over the list; the screen keeps
// its row buttons and marks.
TEST_F(Ottimizzazione, PaginaInPdf)
{
    Limiti("2", "3", "900", "1800", "120");
    Esegui();
    ASSERT_GE(m_vista->RigheRisultato(), 1);
    m_vista->m_strPdf = m_ambiente->Lavoro() + QStringLiteral("/pagina.pdf");
    m_risposta = [](QDialog& d) {
        auto* dialogo = qobject_cast<CLumoDlgStampa*>(&d);
        if (!dialogo)
            return static_cast<int>(QDialog::Rejected);
        dialogo->m_strCliente = QStringLiteral("Cliente di prova");
        dialogo->m_bPdf = 1;
        return static_cast<int>(QDialog::Accepted);
    };
    m_vista->OnComando(CSelectCoilView::ID_STAMPA_PAGINA);
    ASSERT_GT(QFileInfo(m_vista->m_strPdf).size(), 1000);
    EXPECT_FALSE(G().ColonnaNascosta(CSelectCoilView::C_RISULTATI));
    EXPECT_FALSE(G().ColonnaNascosta(CSelectCoilView::C_STAMPA));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (!pdftoppm.isEmpty()) {
        QDir().mkpath(QStringLiteral(PLUVINA_SCREENSHOT_DIR));
        QProcess::execute(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                     QStringLiteral("-singlefile"), m_vista->m_strPdf,
                                     QStringLiteral(PLUVINA_SCREENSHOT_DIR "/pagina")});
    }
}

// With no file given, the page goes into the PDF folder under a name of its
// own: the customer, the kind of document and the language it is printed in.
TEST_F(Ottimizzazione, LaPaginaHaUnNomeSuo)
{
    Limiti("2", "3", "900", "1800", "120");
    Esegui();
    ASSERT_GE(m_vista->RigheRisultato(), 1);
    const QString cartella = m_ambiente->Lavoro() + QStringLiteral("/PDF");
    theApp().WriteProfileString(QStringLiteral("Path"), QStringLiteral("PDFPath"), cartella);
    m_vista->m_strPdf.clear();
    for (const char* lingua : {"English", "Italiano"}) {
        m_risposta = [lingua](QDialog& d) {
            auto* dialogo = qobject_cast<CLumoDlgStampa*>(&d);
            if (!dialogo)
                return static_cast<int>(QDialog::Rejected);
            dialogo->m_strCliente = QStringLiteral("Cliente di prova");
            dialogo->m_strLingua = QString::fromLatin1(lingua);
            dialogo->m_bPdf = 1;
            return static_cast<int>(QDialog::Accepted);
        };
        m_vista->OnComando(CSelectCoilView::ID_STAMPA_PAGINA);
    }
    EXPECT_TRUE(QFileInfo::exists(cartella + QStringLiteral("/Cliente di prova-Optimisation grid-EN.PDF")));
    EXPECT_TRUE(QFileInfo::exists(cartella + QStringLiteral("/Cliente di prova-Griglia ottimizzazione-IT.PDF")));
}

// The last output chosen wins: RTF after PDF writes the RTF file and no PDF;
// the fax goes to the configured fax printer, and a missing one is told.
TEST_F(Ottimizzazione, LaPaginaVaDoveSiEScelto)
{
    Limiti("2", "3", "900", "1800", "120");
    Esegui();
    ASSERT_GE(m_vista->RigheRisultato(), 1);
    m_vista->m_strPdf = m_ambiente->Lavoro() + QStringLiteral("/pagina.pdf");
    m_vista->m_strRtf = m_ambiente->Lavoro() + QStringLiteral("/pagina.rtf");
    const auto scegli = [this](bool pdf, bool rtf, bool fax) {
        m_risposta = [=](QDialog& d) {
            auto* dialogo = qobject_cast<CLumoDlgStampa*>(&d);
            if (!dialogo)
                return static_cast<int>(QDialog::Rejected);
            dialogo->m_bPdf = pdf;
            dialogo->m_bRtf = rtf;
            dialogo->m_bFax = fax;
            return static_cast<int>(QDialog::Accepted);
        };
        m_ambiente->m_mostrati.clear();
        m_vista->OnComando(CSelectCoilView::ID_STAMPA_PAGINA);
    };
    scegli(true, true, false);
    EXPECT_FALSE(QFileInfo::exists(m_vista->m_strPdf));
    QFile rtf(m_vista->m_strRtf);
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    const QByteArray testo = rtf.readAll();
    EXPECT_TRUE(testo.startsWith("{\\rtf"));
    EXPECT_TRUE(testo.contains(G().Testo(2, CODICE).toLatin1())) << "the first candidate's code";
    ASSERT_FALSE(m_ambiente->m_mostrati.empty());
    EXPECT_TRUE(m_ambiente->m_mostrati.back().testo.contains(m_vista->m_strRtf));

    // No fax printer configured here: said, and nothing goes to a file.
    theApp().WriteProfileString(QStringLiteral("Options"), QStringLiteral("FaxPrinter"), QStringLiteral("FAX-INESISTENTE"));
    scegli(false, false, true);
    ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
    EXPECT_TRUE(m_ambiente->m_mostrati.back().testo.contains(QStringLiteral("FAX-INESISTENTE")));
    EXPECT_FALSE(QFileInfo::exists(m_vista->m_strPdf));

    // Nothing ticked on a machine with no printer: the printer choice offers
    // the page's PDF, not print.pdf in the home folder; closed, nothing is
    // written and nothing said.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        QString proposto;
        m_risposta = [&](QDialog& d) {
            if (auto* scelta = qobject_cast<QPrintDialog*>(&d))
                proposto = scelta->printer()->outputFileName();
            return static_cast<int>(qobject_cast<CLumoDlgStampa*>(&d) ? QDialog::Accepted : QDialog::Rejected);
        };
        m_ambiente->m_mostrati.clear();
        m_vista->OnComando(CSelectCoilView::ID_STAMPA_PAGINA);
        EXPECT_EQ(proposto, QFileInfo(m_vista->m_strPdf).absoluteFilePath());
        EXPECT_FALSE(QFileInfo::exists(m_vista->m_strPdf));
        EXPECT_TRUE(m_ambiente->m_mostrati.empty());
    }
}

// Progress is a share of the way: never above 100 %.
TEST_F(Ottimizzazione, AvanzamentoMaiOltreCento)
{
    m_vista->m_nTotale = 5;
    for (const int riga : {1, 5, 6, 40})
        EXPECT_LE(m_vista->GetPercentuale(riga), 100) << riga;
    for (int rapporto = 0; rapporto < 8; ++rapporto) {
        m_vista->RipristinaStatoRiga({rapporto, 0});
        EXPECT_LE(m_vista->GetPercentualeFase(0), 100) << rapporto;
    }
}

// A coil of the user's length and height is added after the list, whatever
// its limits, priced against the run's reference, marked, and the list keeps
// its order.
TEST_F(Ottimizzazione, BatteriaAggiunta)
{
    Limiti("2", "3", "900", "1800", "120");
    Esegui();
    const int righe = G().NumeroRighe();
    ASSERT_GE(righe, 2);
    std::vector<QString> prima;
    for (int r = 2; r <= righe; ++r)
        prima.push_back(G().Testo(r, CODICE));
    Scrivi(m_vista->m_editLunghezzaAgg, QStringLiteral("2400"));
    Scrivi(m_vista->m_editAltezzaAgg, QStringLiteral("1000"));
    m_vista->OnComando(CSelectCoilView::ID_AGGIUNGI);
    ASSERT_EQ(G().NumeroRighe(), righe + 1);
    const int aggiunta = righe + 1;
    EXPECT_EQ(N(aggiunta, LUNGHEZZA), 2400);
    EXPECT_EQ(N(aggiunta, ALTEZZA), 1000);
    EXPECT_LT(N(aggiunta, VEL_GAS), 2.0) << "outside the window, listed all the same";
    EXPECT_GT(N(aggiunta, PREZZO_RELATIVO), 100.0) << "a larger coil costs more than the reference";
    EXPECT_EQ(G().StileCompleto(aggiunta, CODICE).m_sfondo, QColor(QRgb(CSelectCoilView::COLORI[6])));
    for (int r = 2; r <= righe; ++r)
        EXPECT_EQ(G().Testo(r, CODICE), prima[static_cast<std::size_t>(r - 2)]);
    EXPECT_EQ(Stato(*m_doc), m_prima);
}

// With the air flow given as a face velocity each size is swept over the
// velocity window: rows of one size carry their own air flows, and the fan of
// a row is chosen for that row's flow, not the last candidate's.
TEST_F(Ottimizzazione, PortataComeVelocitaFrontale)
{
    m_doc->m_dim.unitaPortataAria = 51; // standard m/s
    Limiti("2", "3", "900", "1800", "300");
    Esegui();
    ASSERT_GE(m_vista->RigheRisultato(), 2);
    std::set<long> portate;
    for (int r = 2; r <= G().NumeroRighe(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_GE(N(r, VEL_GAS), 2.0);
        EXPECT_LE(N(r, VEL_GAS), 3.0);
        portate.insert(std::lround(N(r, PORTATA_ARIA)));
        SendMessage(m_vista.get(), WM_RIGA_VENTILATORE, static_cast<WPARAM>(r), 3);
        ASSERT_FALSE(m_ventilatori.empty());
        EXPECT_NEAR(m_ventilatori.back().portataAria, N(r, PORTATA_ARIA), 0.01);
    }
    EXPECT_GE(portate.size(), 2u) << "the flows follow the sizes and velocities";
    OgniCandidatoUnaVolta();
    EXPECT_EQ(Stato(*m_doc).portataAria, m_prima.portataAria);
}

// Each candidate's code names the construction the coil screen rated the
// calculation on, also when the calculation's records carry only the ids of
// its tube, fin and frame (as one loaded from the store does).
TEST_F(Ottimizzazione, CandidatesAreNamedByTheCoilScreensConstruction)
{
    const QStringList parti = QString::fromStdString(m_doc->m_geom.codiceBatteria).split(QLatin1Char(' '));
    ASSERT_GE(parti.size(), 3) << m_doc->m_geom.codiceBatteria;
    // Tube and fin, then geometry and fluid kind: "3/8-AL-L P25AR ".
    const QString costruzione = parti[0] + QLatin1Char(' ') + parti[1] + QLatin1Char(' ');
    ASSERT_FALSE(costruzione.startsWith(QLatin1Char('-'))) << costruzione.toStdString();
    geom& g = m_doc->m_geom;
    g.tubo.codice.clear();
    g.aletta.codice.clear();
    g.telaio.codice.clear();
    Limiti("2", "3", "900", "1800", "120");
    Esegui();
    ASSERT_GE(G().NumeroRighe(), 2);
    for (int r = 2; r <= G().NumeroRighe(); ++r)
        EXPECT_TRUE(G().Testo(r, CODICE).startsWith(costruzione))
            << "row " << r << ": " << G().Testo(r, CODICE).toStdString() << " against " << costruzione.toStdString();
}

// After a switch of language the screen names the coil's fluid, materials,
// tube and fin, its side-ratio choice and the title of its calculation
// options in the new one, and in the first again after switching back.
TEST_F(Ottimizzazione, SegueIlCambioDiLingua)
{
    const auto testi = [this] {
        QStringList t;
        for (const QLabel* l : m_vista->findChildren<QLabel*>())
            t << l->text();
        return t;
    };
    ASSERT_TRUE(g_language.Open(QStringLiteral("English"), theApp().m_pConnLang));
    m_vista->CaricaTesti();
    const QString inglese = testi().join(QStringLiteral(" | "));
    for (const char* atteso : {"Water", "15.88X0.4mm Copper", "0.11mm Aluminium D16.1 wavy", "Extra tubes", "step"})
        EXPECT_TRUE(testi().contains(QLatin1String(atteso))) << atteso << " in " << inglese.toStdString();
    for (const char* italiano : {"Acqua", "Rame", "Alluminio"})
        EXPECT_FALSE(inglese.contains(QLatin1String(italiano))) << italiano << " in " << inglese.toStdString();
    Fotografa(*m_vista, QStringLiteral("ottimizzazione-english"));
    ASSERT_TRUE(g_language.Open(QStringLiteral("Italiano"), theApp().m_pConnLang));
    m_vista->CaricaTesti();
    for (const char* atteso : {"15.88X0.4mm Rame", "Extra tubo", "passo"})
        EXPECT_TRUE(testi().contains(QLatin1String(atteso))) << atteso << " in " << testi().join(QStringLiteral(" | ")).toStdString();
    ASSERT_TRUE(g_language.Open(QStringLiteral("English"), theApp().m_pConnLang));
    m_vista->CaricaTesti();
    EXPECT_EQ(m_vista->m_comboRapporto->itemText(0), QStringLiteral("Default"));
    QString titolo;
    m_risposta = [&titolo](QDialog& d) {
        titolo = d.windowTitle();
        return int(QDialog::Rejected);
    };
    m_vista->OnComando(CSelectCoilView::ID_OPZIONI);
    EXPECT_EQ(titolo, QStringLiteral("Calculation options"));
    ASSERT_TRUE(g_language.Open(QStringLiteral("Italiano"), theApp().m_pConnLang));
}
