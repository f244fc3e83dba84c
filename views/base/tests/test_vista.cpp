#include "VistaProva.h"

#include "BatchProva.h"
#include "PrezzoDiProva.h"
#include "CBandaIndicatori.h"
#include "ImpostazioniCalcolo.h"
#include "CCalcoloDlg.h"
#include "CWaitDialog.h"
#include "CParametriGriglia.h"
#include "CSelectCoilGridWnd.h"
#include "Fotografia.h"
#include "ADOConn.h"
#include "ADORecSet.h"
#include "CPluvinaApp.h"
#include "CRisultatoSheet.h"
#include "IdControllo.h"
#include "Messaggi.h"
#include "TestiVista.h"

#include <QCheckBox>
#include <QStyleOptionFrame>
#include <QTest>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace {

// The form rated through the run dialog: the engine's results land in the
// main results record with the rows asked for, and the results sheet shows them.
TEST_F(AmbienteVista, CalcoloDalModulo)
{
    CompilaBatteria();
    m_vista->Calcola();
    for (const auto& m : Messaggi())
        ADD_FAILURE() << m.testo.toStdString();
    ASSERT_EQ(m_schede.size(), 1u);
    const risultato& r = m_schede.front().r;
    EXPECT_EQ(r.ranghi, 4);
    EXPECT_GT(r.potenza, 0.0);
    EXPECT_GT(r.tUscitaLiquido, 7.0);
    EXPECT_LT(r.tUscitaGas, 30.0);
    EXPECT_EQ(g_risultato.ranghi, 4);
    EXPECT_TRUE(m_vista->OnUpdateRisultatiUltimoCalcolo());
    Fotografa(*m_vista, QStringLiteral("vista-calcolata"));

    // A new calculation leaves no rated coil behind to be shown or priced.
    m_vista->NuovoCalcolo();
    EXPECT_EQ(g_risultato.ranghi, 0);
    EXPECT_EQ(g_risultato.potenza, 0.0);
    EXPECT_FALSE(m_vista->OnUpdateRisultatiUltimoCalcolo());
}

} // namespace

namespace {

// A field the run refuses: the message names it (and, for a number outside
// its limits, the limits), the focus goes to it and nothing runs.
TEST_F(AmbienteVista, IngressiRifiutati)
{
    struct Caso {
        const char* nome;
        std::function<QWidget*(CVistaProva&)> compila;
        QString atteso; // a part of the message
    };
    const Caso casi[] = {
        {"tubi vuoti", [](CVistaProva& v) { Scrivi(v.m_editTubi, {}); return v.m_editTubi; }, QStringLiteral("tubi")},
        {"solo il segno nella temperatura",
         [](CVistaProva& v) { Scrivi(v.m_numTAria, QStringLiteral("-")); return v.m_numTAria; },
         QStringLiteral("Temperatura aria ingresso")},
        {"portata aria nulla",
         [](CVistaProva& v) { Scrivi(v.m_numPortataAria, QStringLiteral("0")); return v.m_numPortataAria; },
         TestoVista(40270)},
        {"lunghezza nulla",
         [](CVistaProva& v) { Scrivi(v.m_numLunghezza, QStringLiteral("0")); return v.m_numLunghezza; },
         TestoVista(40250)},
        {"umidita oltre 100",
         [](CVistaProva& v) { Scrivi(v.m_numUmidita, QStringLiteral("150")); return v.m_numUmidita; },
         QStringLiteral("150 dà un'umidità relativa dell'aria in ingresso fuori da 0 … 100 %")},
        {"ranghi nulli",
         [](CVistaProva& v) { Scrivi(v.m_numValore, QStringLiteral("0")); return v.m_numValore; }, TestoVista(40240)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QApplication::setActiveWindow(m_vista.get());
        CompilaBatteria();
        QWidget* campo = c.compila(*m_vista);
        m_vista->m_numValoreLiquido->setFocus();
        Messaggi().clear();
        m_schede.clear();
        g_risultato = risultato{};
        m_vista->Calcola();
        ASSERT_EQ(Messaggi().size(), 1u);
        EXPECT_TRUE(Messaggi().front().testo.contains(c.atteso, Qt::CaseInsensitive)) << Messaggi().front().testo.toStdString();
        EXPECT_FALSE(c.atteso.isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), campo);
        EXPECT_TRUE(m_schede.empty());
        EXPECT_EQ(g_risultato.ranghi, 0);
        EXPECT_EQ(m_vista->m_bErrore, 1);
    }
}

// Cancel during a run: the engine stops, the dialog ends with Cancel, the
// results of the run before stay where they were and nothing is shown.
TEST_F(AmbienteVista, AnnullaDuranteIlCalcolo)
{
    CompilaBatteria();
    m_vista->Calcola();
    ASSERT_EQ(m_schede.size(), 1u);
    const risultato precedente = g_risultato;

    Scrivi(m_vista->m_numValore, QStringLiteral("6"));
    bool annullato = false;
    CSostituisciModali modali([&](QDialog& d) -> int {
        auto* dlg = qobject_cast<CCalcoloDlg*>(&d);
        if (!dlg)
            return IDCANCEL;
        // The engine is under way when the dialog comes up.
        EXPECT_TRUE(dlg->InCorso() || dlg->Motore());
        QTest::mouseClick(TrovaControllo<QPushButton>(dlg, IDCANCEL), Qt::LeftButton);
        annullato = true;
        return dlg->exec();
    });
    Messaggi().clear();
    m_vista->Calcola();
    EXPECT_TRUE(annullato);
    EXPECT_EQ(m_vista->m_nEsito, IDCANCEL);
    EXPECT_EQ(m_schede.size(), 1u);
    EXPECT_TRUE(Messaggi().empty());
    EXPECT_EQ(g_risultato.ranghi, precedente.ranghi);
    EXPECT_EQ(g_risultato.potenza, precedente.potenza);
}

// A run the engine fails for a duty no coil searched reaches: refused on
// the duty's field with the coil's face and what to change (no error box),
// no results sheet, and a results record that holds the status alone.
TEST_F(AmbienteVista, CalcoloFallitoNonMostraRisultati)
{
    CompilaBatteria();
    m_vista->m_tipoDato->setCurrentIndex(0);
    m_vista->OnSelchangeTipoCalcolo();
    Scrivi(m_vista->m_numValore, QStringLiteral("9999999"));
    std::vector<QString> errori;
    CSostituisciModali modali([&](QDialog& d) -> int {
        if (qobject_cast<CCalcoloDlg*>(&d))
            return d.exec();
        errori.push_back(QString::fromLatin1(d.metaObject()->className()));
        return IDOK;
    });
    Messaggi().clear();
    m_vista->Calcola();
    EXPECT_TRUE(m_schede.empty());
    EXPECT_TRUE(errori.empty()) << errori.front().toStdString();
    ASSERT_EQ(Messaggi().size(), 1u);
    EXPECT_TRUE(Messaggi().front().testo.startsWith(m_vista->NomeCampo(m_vista->m_numValore) + QLatin1Char(':')))
        << Messaggi().front().testo.toStdString();
    EXPECT_TRUE(Messaggi().front().testo.contains(QStringLiteral("non raggiungono la richiesta")))
        << Messaggi().front().testo.toStdString();
    EXPECT_NE(g_risultato.errore, 0);
    EXPECT_EQ(g_risultato.potenza, 0.0);
    EXPECT_FALSE(m_vista->RisultatiDisponibili());
}

} // namespace

namespace {

// The candidate rows of the result grid (row 1 is the hidden start row).
std::vector<int> Candidati(const CPluvinaView& v)
{
    std::vector<int> righe;
    const CParametriGriglia* p = v.m_griglia->Parametri();
    for (int r = 2; r < p->NumeroRighe(); ++r)
        if (!p->Testo(r, 4).trimmed().isEmpty())
            righe.push_back(r);
    return righe;
}

// F5: the optimisation fills the grid with coils, each with its code, rows
// and a duty; the form's own coil is left as it was.
TEST_F(AmbienteVista, OttimizzazioneRiempieLaGriglia)
{
    CompilaBatteria();
    m_vista->m_tipoDato->setCurrentIndex(2);
    m_vista->OnSelchangeTipoCalcolo();
    Scrivi(m_vista->m_numValore, QStringLiteral("20"));
    m_vista->OnComando(CPluvinaView::ID_OTTIMIZZA);
    for (const auto& m : Messaggi())
        ADD_FAILURE() << m.testo.toStdString();
    const auto righe = Candidati(*m_vista);
    ASSERT_GE(righe.size(), 2u);
    const CParametriGriglia* p = m_vista->m_griglia->Parametri();
    for (int r : righe) {
        SCOPED_TRACE(r);
        EXPECT_GT(p->Testo(r, 6).toInt(), 0);
        EXPECT_GT(p->Testo(r, 15).toDouble(), 0.0);
    }
    EXPECT_EQ(m_vista->m_editTubi->text(), QStringLiteral("20"));
    EXPECT_TRUE(m_vista->m_griglia->isVisible());
    Fotografa(*m_vista, QStringLiteral("vista-ottimizzazione"));
}

} // namespace

namespace {

class AmbienteGriglia : public AmbienteVista {
protected:
    CServiziVista Servizi() override
    {
        CServiziVista s = AmbienteVista::Servizi();
        s.creaReport = [this](TipoReport tipo, CPluvinaView*) -> std::unique_ptr<CReportCalcolo> {
            m_tipiReport.push_back(tipo);
            return std::make_unique<CStampaProva>(m_stampe);
        };
        s.selezioneVentilatore = [this](const DatiVentilatore& d) { m_ventilatori.push_back(d); };
        return s;
    }

    // A report that records the pages it was asked to print.
    struct Pagina {
        int modo, tipo, id, riga;
        int ranghi, lunghezza;
        double potenza;
    };
    class CStampaProva : public CReportCalcolo {
    public:
        explicit CStampaProva(std::vector<Pagina>& pagine) : m_pagine(pagine) {}
        bool Stampa(int modo, int tipo, int idCalcolo, int riga) override
        {
            m_pagine.push_back({modo, tipo, idCalcolo, riga, m_pRisultato ? m_pRisultato->ranghi : -1,
                                m_pGeom ? static_cast<int>(m_pGeom->lunghezza) : -1,
                                m_pRisultato ? m_pRisultato->potenza : -1.0});
            return true;
        }
        bool StampaBatch(int) override { return true; }
        bool OpzioniBatch(int, const QString&) override { return true; }
        void ProssimaPagina() override {}
        bool Anteprima() const override { return false; }
        void Chiudi() override {}

    private:
        std::vector<Pagina>& m_pagine;
    };

    // The air outlet temperature asked of the optimisation.
    void CompilaOttimizzazione()
    {
        CompilaBatteria();
        m_vista->m_tipoDato->setCurrentIndex(2);
        m_vista->OnSelchangeTipoCalcolo();
        Scrivi(m_vista->m_numValore, QStringLiteral("20"));
    }

    std::vector<Pagina> m_stampe;
    std::vector<TipoReport> m_tipiReport;
    std::vector<DatiVentilatore> m_ventilatori;
};

// F4: one length search per length-to-height ratio, each row a coil of that
// face rated for the outlet temperature.
TEST_F(AmbienteGriglia, OttimizzazioneLunghezza)
{
    CompilaOttimizzazione();
    m_vista->OnComando(CPluvinaView::ID_OTTIMIZZA_LUNGHEZZA);
    for (const auto& m : Messaggi())
        ADD_FAILURE() << m.testo.toStdString();
    const auto righe = Candidati(*m_vista);
    ASSERT_GE(righe.size(), 1u);
    const CParametriGriglia* p = m_vista->m_griglia->Parametri();
    for (int r : righe) {
        SCOPED_TRACE(r);
        EXPECT_GT(p->Testo(r, 8).toInt(), 0);
        EXPECT_GT(p->Testo(r, 9).toInt(), 0);
        // The face velocity stays inside the search's window.
        const double vel = p->Testo(r, 10).toDouble();
        EXPECT_GT(vel, 0.0);
        EXPECT_LE(vel, 6.0);
    }
    // The first row is the form's own coil, the others other faces.
    EXPECT_EQ(p->Testo(righe.front(), 8).toInt(), 1000);
    ASSERT_GE(righe.size(), 2u);
    EXPECT_NE(p->Testo(righe.back(), 8).toInt(), 1000);
    Fotografa(*m_vista, QStringLiteral("vista-lunghezza"));
}

// Solution comparison: the grid's rows banded by falling price and the first
// row of the cheapest band rated as the current coil.
TEST_F(AmbienteGriglia, ConfrontoSoluzioni)
{
    CompilaOttimizzazione();
    m_vista->OnConfrontaSoluzioni();
    for (const auto& m : Messaggi())
        ADD_FAILURE() << m.testo.toStdString();
    const auto righe = Candidati(*m_vista);
    ASSERT_GE(righe.size(), 2u);
    EXPECT_EQ(m_schede.size(), 1u);
}

// A grid row taken back (double click): the form shows that coil and the run
// rates it.
TEST_F(AmbienteGriglia, RigaCaricataComeBatteriaCorrente)
{
    CompilaOttimizzazione();
    m_vista->OnComando(CPluvinaView::ID_OTTIMIZZA);
    const auto righe = Candidati(*m_vista);
    ASSERT_GE(righe.size(), 2u);
    const int riga = righe.back();
    const CParametriGriglia* p = m_vista->m_griglia->Parametri();
    const QString lunghezza = p->Testo(riga, 8).trimmed();
    const QString altezza = p->Testo(riga, 9).trimmed();
    const int ranghi = p->Testo(riga, 6).toInt();
    const QString spessoreTubo = p->Testo(riga, 30).trimmed();
    m_schede.clear();
    SendMessage(m_vista.get(), WM_GRIGLIA_DOPPIOCLICK, static_cast<WPARAM>(riga), 5);
    EXPECT_EQ(m_vista->m_numLunghezza->text(), lunghezza);
    EXPECT_EQ(m_vista->m_editAltezza->text(), altezza);
    EXPECT_TRUE(m_vista->m_comboTubi->currentText().contains(spessoreTubo)) << m_vista->m_comboTubi->currentText().toStdString();
    ASSERT_EQ(m_schede.size(), 1u);
    EXPECT_GT(m_schede.front().r.potenza, 0.0);
    EXPECT_GT(ranghi, 0);
}

// Marked rows printed one page each, under the id each was stored with, with
// the row's own results; unmarked rows are not printed.
TEST_F(AmbienteGriglia, RigheSegnateStampate)
{
    CompilaOttimizzazione();
    m_vista->OnComando(CPluvinaView::ID_OTTIMIZZA);
    const auto righe = Candidati(*m_vista);
    ASSERT_GE(righe.size(), 3u);
    CParametriGriglia* p = m_vista->m_griglia->Parametri();
    const int prima = righe[0], terza = righe[2];
    p->SetSolaLettura(false);
    p->SetTesto(prima, 2, QStringLiteral("1"));
    p->SetTesto(terza, 2, QStringLiteral("1"));
    m_vista->StampaCalcoli(0);
    ASSERT_EQ(m_stampe.size(), 2u);
    EXPECT_EQ(m_stampe[0].ranghi, p->Testo(prima, 6).toInt());
    EXPECT_EQ(m_stampe[1].ranghi, p->Testo(terza, 6).toInt());
    EXPECT_NE(m_stampe[0].id, m_stampe[1].id);
    for (const Pagina& pg : m_stampe) {
        EXPECT_GT(pg.id, 0);
        EXPECT_EQ(pg.tipo, TB_MONOFASE);
        // Stored in the single-phase table under that id.
        ADORecSet rs(theApp().m_pConnCalcoli);
        ASSERT_TRUE(rs.OpenSql(adOpenStatic, QStringLiteral("SELECT COUNT(*) FROM CALCOLI WHERE IDCALCOLI = ?1"), {pg.id},
                               adLockReadOnly));
        EXPECT_EQ(rs.GetFieldValue(0).toInt(), 1);
    }
}

// With prices on, each row's price is the one price of its own coil at the
// grid's multiplier: the price its data sheet and the price screen give.
TEST_F(AmbienteGriglia, OgniRigaHaIlPrezzoDellaSuaBatteria)
{
    theApp().WriteProfileString(QStringLiteral("JOV"), QStringLiteral("Prezzi"), QStringLiteral("1"));
    const CPrezzoDiProva prezzi;
    CompilaOttimizzazione();
    m_vista->OnComando(CPluvinaView::ID_OTTIMIZZA);
    const auto righe = Candidati(*m_vista);
    ASSERT_GE(righe.size(), 2u);
    const CParametriGriglia* p = m_vista->m_griglia->Parametri();
    for (int r : righe) {
        SCOPED_TRACE(r);
        const double prezzo = p->Numero(r, 27);
        const auto& richieste = prezzi.Richieste();
        const auto sua = std::find_if(richieste.begin(), richieste.end(), [&](const CPrezzoDiProva::Richiesta& q) {
            return q.g.ranghi == p->Testo(r, 6).toInt() && q.g.lunghezza == p->Testo(r, 8).toInt()
                   && std::abs(q.prezzo - prezzo) < 0.005;
        });
        ASSERT_NE(sua, richieste.end()) << "price " << prezzo;
        EXPECT_DOUBLE_EQ(sua->riga.moltiplicatore, 1.0);
        EXPECT_EQ(sua->tipo, TB_MONOFASE);
    }
}

// The fan of a grid row gets the row's air flow, pressure drop and face.
TEST_F(AmbienteGriglia, VentilatoreDellaRiga)
{
    CompilaOttimizzazione();
    m_vista->OnComando(CPluvinaView::ID_OTTIMIZZA);
    const auto righe = Candidati(*m_vista);
    ASSERT_GE(righe.size(), 1u);
    const CParametriGriglia* p = m_vista->m_griglia->Parametri();
    SendMessage(m_vista.get(), WM_RIGA_VENTILATORE, static_cast<WPARAM>(righe[0]), 0);
    ASSERT_EQ(m_ventilatori.size(), 1u);
    EXPECT_EQ(m_ventilatori[0].lunghezza, p->Testo(righe[0], 8).toInt());
    EXPECT_EQ(m_ventilatori[0].altezza, p->Testo(righe[0], 9).toInt());
    EXPECT_NEAR(m_ventilatori[0].portataAria, 5000.0, 1.0);
    EXPECT_DOUBLE_EQ(m_ventilatori[0].tAria, 30.0);
}

} // namespace

namespace {

class AmbienteSchedaProgramma : public AmbienteVista {
protected:
    CServiziVista Servizi() override { return {}; }
};

// Without a replacement the program's own results sheet shows the run's
// results record; closing it prints nothing.
TEST_F(AmbienteSchedaProgramma, SchedaRisultatiDelProgramma)
{
    CompilaBatteria();
    std::vector<QString> finestre;
    const risultato* mostrato = nullptr;
    CSostituisciModali modali([&](QDialog& d) -> int {
        finestre.push_back(QString::fromLatin1(d.metaObject()->className()));
        if (auto* foglio = qobject_cast<CRisultatoSheet*>(&d)) {
            mostrato = foglio->m_pRisultato;
            foglio->OnInitDialog();
            foglio->resize(foglio->sizeHint().expandedTo(QSize(900, 620)));
            foglio->show();
            for (int i = 0; i < foglio->Schede()->count(); ++i) {
                foglio->Schede()->setCurrentIndex(i);
                QApplication::processEvents();
                Fotografa(*foglio, QStringLiteral("scheda-risultati-%1").arg(i));
            }
            return IDOK;
        }
        return d.exec();
    });
    m_vista->Calcola();
    for (const auto& m : Messaggi())
        ADD_FAILURE() << m.testo.toStdString();
    ASSERT_EQ(finestre, (std::vector<QString>{QStringLiteral("CCalcoloDlg"), QStringLiteral("CRisultatoSheet")}));
    EXPECT_EQ(mostrato, &g_risultato);
    EXPECT_EQ(g_risultato.ranghi, 4);
}

} // namespace

namespace {

// Whatever the drawings allow, every construction-option box says what its
// setting says after the user clicks it: an accessory is never priced or
// drawn while the screen shows it off, nor the other way round.
TEST_F(AmbienteVista, CaselleEImpostazioniConcordano)
{
    CVistaProva& v = *m_vista;
    const std::pair<QCheckBox*, const int*> coppie[] = {
        {v.m_checkPiastre, &g_piastreEsterne},       {v.m_checkBordoAlto, &g_bordoAlto},
        {v.m_checkBox, &g_boxCollettori},            {v.m_checkBacinellaPiana, &g_bacinellaPiana},
        {v.m_checkBacinellaInclinata, &g_bacinellaInclinata}, {v.m_checkBacinellaIntermedia, &g_bacinellaIntermedia},
        {v.m_checkSeparato, &g_separato},            {v.m_checkDaCanale, &g_daCanale}};
    for (int giro = 0; giro < 2; ++giro)
        for (const auto& [cliccata, _] : coppie) {
            if (!cliccata->isEnabled())
                continue;
            SCOPED_TRACE(cliccata->text().toStdString());
            QTest::mouseClick(cliccata, Qt::LeftButton);
            for (const auto& [casella, impostazione] : coppie)
                EXPECT_EQ(casella->isChecked(), *impostazione != 0) << casella->text().toStdString();
        }
    EXPECT_TRUE(Messaggi().empty());
}

// A certified rating: a coil the certification does not cover is refused
// and the calculation mode in the configuration stays as it was; a covered
// one switches it to the certified mode.
TEST_F(AmbienteVista, CertificazioneRifiutataNonScriveNulla)
{
    struct Caso {
        const char* tAria;
        bool rifiutato;
        int modo;
    } const casi[] = {{"-45", true, 7}, {"30", false, 2}};
    const int16_t precedente = g_tipoCertificazione;
    g_tipoCertificazione = 1;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tAria);
        theApp().WriteProfileInt(QStringLiteral("JOV"), QStringLiteral("TipoCalcolo"), 7);
        CompilaBatteria();
        Scrivi(m_vista->m_numTAria, QString::fromLatin1(c.tAria));
        int idTesto = 0;
        EXPECT_EQ(m_vista->LeggiDati(&idTesto), !c.rifiutato);
        EXPECT_EQ(idTesto, c.rifiutato ? 41220 : 0);
        EXPECT_EQ(theApp().GetProfileInt(QStringLiteral("JOV"), QStringLiteral("TipoCalcolo"), 0), c.modo);
    }
    g_tipoCertificazione = precedente;
}

// A printed batch row of an evaporator is stored in the evaporator table, of
// a condenser in the condenser table: each under the id it is printed with.
TEST_F(AmbienteGriglia, RigaSalvataNellaSuaTabella)
{
    CompilaOttimizzazione();
    m_vista->OnComando(CPluvinaView::ID_OTTIMIZZA);
    const auto candidati = Candidati(*m_vista);
    ASSERT_FALSE(candidati.empty());
    CParametriGriglia* p = m_vista->m_griglia->Parametri();
    p->SetSolaLettura(false);
    p->SetTesto(candidati.front(), 2, QStringLiteral("1"));
    for (const auto& [tipo, tabella] : {std::pair{TB_EVAPORATORE, "CALCOLIEVAP"}, std::pair{TB_CONDENSATORE, "CALCOLICOND"}}) {
        SCOPED_TRACE(tabella);
        const auto righe = [&](const char* t) {
            ADORecSet rs(theApp().m_pConnCalcoli);
            EXPECT_TRUE(rs.OpenSql(adOpenStatic, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t)), {},
                                   adLockReadOnly));
            return rs.GetFieldValue(0).toInt();
        };
        const int prima = righe(tabella);
        const int primaMono = righe("CALCOLI");
        m_vista->m_nTipo = tipo;
        m_stampe.clear();
        m_vista->StampaCalcoli(0);
        ASSERT_EQ(m_stampe.size(), 1u);
        EXPECT_GT(m_stampe[0].id, 0);
        EXPECT_EQ(righe(tabella), prima + 1);
        EXPECT_EQ(righe("CALCOLI"), primaMono);
    }
    m_vista->m_nTipo = TB_MONOFASE;
}

} // namespace

namespace {

// Print all: each calculation of the project prints from the sheet its own
// print kept, whatever the screen holds; one with no sheet kept is named and
// left out; the screen's records and form are as they were.
TEST_F(AmbienteGriglia, StampaTuttiStampaDalloStoricoENominaIlCalcoloSenzaFoglio)
{
    CompilaOttimizzazione();
    m_vista->OnComando(CPluvinaView::ID_OTTIMIZZA);
    const auto candidati = Candidati(*m_vista);
    ASSERT_FALSE(candidati.empty());
    CParametriGriglia* p = m_vista->m_griglia->Parametri();
    p->SetSolaLettura(false);
    p->SetTesto(candidati.front(), 2, QStringLiteral("1"));
    m_vista->StampaCalcoli(0);
    ASSERT_EQ(m_stampe.size(), 1u);
    const int valido = m_stampe[0].id;
    ASSERT_GT(valido, 0);
    const int senzaFoglio = valido + 1000;
    m_doc->m_nIdProgetto = 4242;
    for (int id : {senzaFoglio, valido})
        ASSERT_TRUE(theApp().m_pConnCalcoli->Execute(
            QStringLiteral("INSERT INTO [CALCOLI PER PROGETTO] (TIPO, IDPROGETTO, IDCALC) VALUES (1, 4242, ?1)"), {id}));
    ASSERT_TRUE(theApp().m_pConnCalcoli->Execute(
        QStringLiteral("UPDATE RISULTATI SET LANGUAGE = 'English', REPORT = 'jovmono.ogl', DATICALCOLO = ?1 "
                       "WHERE IDCALCOLI = ?2 AND TIPOTABELLA = 1"),
        {QStringLiteral("{}"), valido}));
    const geom prima = m_doc->m_geom;
    const QString portata = m_vista->m_numPortataAria->text();
    Messaggi().clear();
    m_stampe.clear();
    m_vista->OnComando(CPluvinaView::ID_STAMPA_TUTTI);
    ASSERT_FALSE(Messaggi().empty());
    EXPECT_TRUE(Messaggi().front().testo.contains(QStringLiteral(": %1.").arg(senzaFoglio)))
        << Messaggi().front().testo.toStdString();
    ASSERT_EQ(m_stampe.size(), 1u);
    EXPECT_EQ(m_stampe[0].modo, 3);
    const QStringList coda = [] {
        QStringList righe;
        ADORecSet rs(theApp().m_pConnCalcoli);
        if (rs.OpenSql(adOpenStatic, QStringLiteral("SELECT IDCALCOLI, LANGUAGE, REPORT FROM STAMPATEMP"), {},
                       adLockReadOnly))
            for (; !rs.IsEOF(); rs.MoveNext())
                righe << rs.GetFieldValue(0).toString() + QLatin1Char('|') + rs.GetFieldValue(1).toString()
                             + QLatin1Char('|') + rs.GetFieldValue(2).toString();
        return righe;
    }();
    EXPECT_EQ(coda, QStringList{QStringLiteral("%1|English|jovmono.ogl").arg(valido)});
    EXPECT_EQ(m_vista->m_numPortataAria->text(), portata);
    EXPECT_EQ(m_doc->m_geom.ranghi, prima.ranghi);
    EXPECT_EQ(m_doc->m_geom.lunghezza, prima.lunghezza);
}

} // namespace

namespace {

// Independent rows rated on four threads come back in their order, each with
// the results of its own coil, the same as on one thread.
TEST_F(AmbienteVista, BatchParalleloNellOrdine)
{
    CBatchCandidati uno(24), quattro(24);
    uno.m_nThread = 1;
    quattro.m_nThread = 4;
    uno.EseguiCalcolo();
    quattro.EseguiCalcolo();
    ASSERT_EQ(uno.m_righeScritte.size(), 24u);
    std::vector<int> ordine(24);
    std::iota(ordine.begin(), ordine.end(), 1);
    EXPECT_EQ(quattro.m_righeScritte, ordine);
    // An engine starts each row from where its last row left it, so the
    // duties agree within the engines' convergence, not to the last digit.
    ASSERT_EQ(quattro.m_potenze.size(), uno.m_potenze.size());
    for (std::size_t i = 0; i < uno.m_potenze.size(); ++i) {
        EXPECT_GT(uno.m_potenze[i], 0.0);
        EXPECT_NEAR(quattro.m_potenze[i], uno.m_potenze[i], 1e-4 * uno.m_potenze[i]) << "row " << i + 1;
    }
    EXPECT_EQ(quattro.m_nFine, 1);
}

// A batch whose engines refuse its first row (an air-side gas no engine
// knows) rates nothing, tells the user so and lets the screen end its run.
TEST_F(AmbienteVista, BatchCheNonPuoPartireLoDice)
{
    CBatchCandidati batch(3);
    batch.Condizioni().gas.id = 99;
    Messaggi().clear();
    batch.EseguiCalcolo();
    EXPECT_TRUE(batch.m_righeScritte.empty());
    EXPECT_EQ(batch.m_nFine, 0);
    ASSERT_EQ(Messaggi().size(), 1u);
    EXPECT_TRUE(Messaggi()[0].testo.contains(TestoVista(TV_BATCH_NON_AVVIATO))) << Messaggi()[0].testo.toStdString();
}

// Cancel in the progress window: the batch ends with FineCalcolo(0) and the
// rows written are the first ones, in order, none twice.
TEST_F(AmbienteVista, BatchAnnullato)
{
    CBatchCandidati batch(200);
    batch.m_nThread = 4;
    batch.m_dopoRiga = [](int riga) {
        if (riga != 5)
            return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* attesa = qobject_cast<CWaitDialog*>(w); attesa && attesa->isVisible())
                QTest::mouseClick(TrovaControllo<QPushButton>(attesa, IDCANCEL), Qt::LeftButton);
    };
    batch.EseguiCalcolo();
    EXPECT_EQ(batch.m_nFine, 0);
    ASSERT_GE(batch.m_righeScritte.size(), 5u);
    EXPECT_LT(batch.m_righeScritte.size(), 200u);
    for (std::size_t i = 0; i < batch.m_righeScritte.size(); ++i)
        EXPECT_EQ(batch.m_righeScritte[i], static_cast<int>(i) + 1);
}

// The batch grid's column headers follow the interface language, whole.
TEST_F(AmbienteVista, LeIntestazioniDellaGrigliaNellaLinguaDellInterfaccia)
{
    const int colonne[] = {10, 11, 12, 13, 27, 28, 30, 31};
    const struct {
        const char* lingua;
        const char* intestazioni[8];
        const char* si;
    } casi[] = {
        {"Italiano",
         {"Vel. gas", "Dp gas", "Vel. liq.", "Dp liq.", "Prezzo", "Ore", "Spessore tubo", "Spessore aletta"},
         "Sì"},
        {"English",
         {"Gas vel.", "Gas dp", "Liq. vel.", "Liq. dp", "Price", "Hours", "Tube wall thickness", "Fin thickness"},
         "Yes"},
    };
    for (const auto& c : casi) {
        ASSERT_TRUE(g_language.Open(QString::fromLatin1(c.lingua), &m_ambiente->App().m_connLang));
        m_vista->ImpostaGrigliaRisultati();
        const CParametriGriglia* p = m_vista->m_griglia->Parametri();
        for (std::size_t i = 0; i < std::size(colonne); ++i)
            EXPECT_EQ(p->Testo(0, colonne[i]).toStdString(), c.intestazioni[i]) << c.lingua << ", column " << colonne[i];
        // The heading band's automatic fin pitch, on and off.
        ImpostazioniCalcolo s;
        s.passoAletteAuto = true;
        EXPECT_EQ(CBandaIndicatori::Indicatori(s)[9].testo.toStdString(), c.si) << c.lingua;
    }
    ASSERT_TRUE(g_language.Open(QStringLiteral("Italiano"), &m_ambiente->App().m_connLang));
}

// The heading band shows each indicator whole in any font, however narrow
// the page: the fouling factors at their five decimals, and a pressure wider
// than usual (100 bar in mmH2O, seven digits) widens its field.
TEST_F(AmbienteVista, LaBandaMostraOgniIndicatoreIntero)
{
    const ImpostazioniCalcolo prima = g_datiCalcolo;
    g_datiCalcolo.foulingTubi = 0.00035;
    g_datiCalcolo.foulingGas = 0.0001;
    g_datiCalcolo.unitaPressioneGas = 6;
    g_datiCalcolo.pressioneGas = 100.0;
    CBandaIndicatori banda;
    banda.Aggiorna();
    banda.resize(300, banda.sizeHint().height());
    banda.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&banda));
    Fotografa(banda, QStringLiteral("banda-stretta"));
    EXPECT_EQ(banda.Edits()[2]->text(), QStringLiteral("1033200"));
    for (const CEditH* e : banda.Edits()) {
        QStyleOptionFrame opzione;
        opzione.initFrom(e);
        opzione.lineWidth = 0;
        constexpr int MARGINE_TESTO = 2; // px QLineEdit keeps either side of its text
        const int spazio =
            e->style()->subElementRect(QStyle::SE_LineEditContents, &opzione, e).width() - 2 * MARGINE_TESTO;
        EXPECT_GE(spazio, e->fontMetrics().horizontalAdvance(e->text())) << IdControllo(e) << " " << e->text().toStdString();
    }
    g_datiCalcolo = prima;
}

} // namespace
