// The condenser and evaporator screens driven headless as a user would:
// fill the form, calculate, read the results, save, reload and find the
// same form; and the inputs each screen refuses before the engine runs.
#include "ADORecSet.h"
#include "CBattCond.h"
#include "AmbienteProva.h"
#include "CMaker.h"
#include "EsitoRegole.h"
#include "CCalcoloDlg.h"
#include "CCondView.h"
#include "CDlgCalcoloPED.h"
#include "CDlgCapillari.h"
#include "CDAOCombo.h"
#include "CEditHNum.h"
#include "CErrorDlg.h"
#include "CEvapView.h"
#include "CCollCombo.h"
#include "CInputDiamCollDlg.h"
#include "CContestoRisultati.h"
#include "ServiziBifase.h"
#include "SchedaRisultati.h"
#include "CRisultatoSheet.h"
#include "CPaginaRisultati.h"
#include "CRisEvapPage.h"
#include "CRisGenPage.h"
#include "CLabel.h"
#include "CLiquidiCombo.h"
#include "CPluvinaDoc.h"
#include "CSelEdit.h"
#include "CTrackLookButton.h"
#include "CTubiEdit.h"
#include "DatiCalcolo.h"
#include "Didascalie.h"
#include "DigitaCampo.h"
#include "Attivazione.h"
#include "Fotografia.h"
#include "IdControllo.h"
#include "Messaggi.h"
#include "MotoriBatteria.h"
#include "PareteTubo.h"
#include "RigaBatchProva.h"
#include "RisultatiCalcolo.h"
#include "TestiVista.h"
#include "Numeri.h"
#include "Refrigeranti.h"
#include "Fluidi.h"
#include "CPluvinaApp.h"
#include "refrigeranti/CFreon.h"
#include "ServiziVista.h"

#include <QApplication>
#include <algorithm>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace {

void Digita(QWidget* campo, const char* testo)
{
    auto* riga = qobject_cast<QLineEdit*>(campo);
    ASSERT_NE(riga, nullptr);
    // A run dialog closed before leaves no window active: the user's window
    // takes the keys again.
    QApplication::setActiveWindow(riga->window());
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
        CServiziVista s;
        s.schedaRisultati = [this](risultato* r, const risultato*, int tempoMs, int, int tipo) {
            m_schede.push_back(*r);
            if (m_fotografia)
                FotografaRisultati(r, tempoMs, tipo);
            return 1;
        };
        m_servizi = std::make_unique<CSostituisciServizi>(s);
        RegistraServiziBifase();
        m_modali = std::make_unique<CSostituisciModali>([this](QDialog& d) -> int {
            if (qobject_cast<CCalcoloDlg*>(&d))
                return d.exec();
            if (auto* errore = qobject_cast<CErrorDlg*>(&d)) {
                m_errori.push_back(errore->Numero());
                m_testiErrori.push_back(errore->Messaggio() + QLatin1Char('|') + errore->Dettaglio());
                return IDOK;
            }
            return m_dialogo ? m_dialogo(d) : IDCANCEL;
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

    // The form and every page of the program's results sheet as the user
    // sees them after the run.
    void FotografaRisultati(risultato* r, int tempoMs, int tipo)
    {
        const QString nome = QString::fromLatin1(m_fotografia);
        Fotografa(*m_vista, nome);
        CRisultatoSheet foglio(ContestoRisultati(*m_doc, tipo), m_vista.get());
        foglio.m_pRisultato = r;
        foglio.m_tempoCalcolo = tempoMs;
        foglio.m_nTipo = tipo;
        foglio.OnInitDialog();
        foglio.resize(foglio.sizeHint().expandedTo(QSize(900, 700)));
        for (int i = 0; i < foglio.Schede()->count(); ++i) {
            foglio.Schede()->setCurrentIndex(i);
            Fotografa(foglio, QStringLiteral("%1_risultati_%2").arg(nome).arg(i));
        }
    }

    std::unique_ptr<V> NuovaVista(std::unique_ptr<CPluvinaDoc>& doc)
    {
        doc = std::make_unique<CPluvinaDoc>();
        doc->OnNewDocument();
        auto vista = std::make_unique<V>(doc.get());
        vista->resize(1280, 860);
        vista->OnInitialUpdate();
        vista->show();
        EXPECT_TRUE(MostrataEAttiva(vista.get()));
        return vista;
    }

    // 24 tubes x 1200 mm of the standard geometry, air at tAria, 40 %, 6000 m3/h;
    // rated with the rows and circuits given.
    template <class W>
    void Batteria(W& v, const char* tAria, const char* ranghi, const char* circuiti)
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

    // The standard coil as an R404A direct-expansion evaporator at 0 °C
    // fed from 40 °C (evaporator screens only).
    template <class W>
    void EvaporatoreR404A(W& v)
    {
        Batteria(v, "27", "4", "8");
        Fluido(v, 13);
        Digita(v.m_editTEvaporazione, "0");
        Digita(v.m_editTCondensazione, "40");
    }

    template <class W>
    void Fluido(W& v, long codice)
    {
        ASSERT_TRUE(v.m_comboFluido->SelectValue(codice)) << codice;
        v.OnLiquidoCambiato();
    }

    // Rated without a message or an error box, with one results sheet.
    template <class W>
    risultato Calcola(W& v)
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

    // The message of the last refusal names `campo` first and says `testo`.
    void DettoSulCampo(V& v, CEditHNum* campo, const char* testo)
    {
        ASSERT_FALSE(m_ambiente->m_mostrati.empty());
        const QString detto = m_ambiente->m_mostrati.back().testo;
        EXPECT_TRUE(detto.startsWith(v.NomeCampo(campo) + QLatin1Char(':'))) << detto.toStdString();
        EXPECT_TRUE(detto.contains(QString::fromUtf8(testo))) << detto.toStdString();
    }

    // Refused after the run for the steam velocity (error 131) with no
    // results sheet, the velocity and its limit on the first line: the
    // suggestion under it.
    QString RifiutatoPerVelocita(V& v)
    {
        m_schede.clear();
        m_errori.clear();
        m_testiErrori.clear();
        v.Calcola();
        EXPECT_TRUE(m_schede.empty());
        EXPECT_EQ(m_errori, std::vector<QString>{QStringLiteral("131")});
        if (m_testiErrori.size() != 1)
            return {};
        const QString primaRiga = m_testiErrori.front().section(QLatin1Char('|'), 0, 0);
        EXPECT_TRUE(primaRiga.contains(QStringLiteral("oltre il limite di 20 m/s"))) << primaRiga.toStdString();
        return m_testiErrori.front().section(QLatin1Char('|'), 1);
    }

    // The steam heater of the standard coil warming the air from 5 to 30 °C,
    // its rows found by the calculation, steam at `pressione` bar (a).
    template <class W>
    void RiscaldatoreRanghiCercati(W& v, const QByteArray& circuiti, const char* pressione)
    {
        v.OnNuovo();
        Batteria(v, "5", "0", circuiti.constData());
        Scegli(v.m_tipoDato, 2);
        Digita(v.m_numValore, "30");
        Fluido(v, CODICE_VAPORE);
        Digita(v.m_numTLiquido, pressione);
    }

    // A tube list a rule moved off the tube the user chose (`prima`) says so
    // on the warning line, naming both tubes.
    static void ParetePiuSpessaDetta(V& v, const QString& prima)
    {
        const QString dopo = v.m_comboTubi->currentText();
        if (dopo == prima)
            return;
        const QString avviso = v.m_lblAvviso->text();
        EXPECT_TRUE(v.m_lblAvviso->isVisible());
        EXPECT_TRUE(avviso.contains(QStringLiteral("\"%1\"").arg(prima)) && avviso.contains(QStringLiteral("\"%1\"").arg(dopo)))
            << avviso.toStdString();
    }

    // The circuits a velocity suggestion names ("Con N circuiti"), 0 when none.
    static int CircuitiProposti(const QString& suggerimento)
    {
        const QRegularExpressionMatch n = QRegularExpression(QStringLiteral("^Con (\\d+) circuiti")).match(suggerimento);
        EXPECT_TRUE(n.hasMatch()) << suggerimento.toStdString();
        return n.hasMatch() ? n.captured(1).toInt() : 0;
    }

    // The program's results sheet on this screen's document, showing `r` of a coil of `tipo`.
    std::unique_ptr<CRisultatoSheet> FoglioRisultati(risultato& r, int tipo)
    {
        auto foglio = std::make_unique<CRisultatoSheet>(ContestoRisultati(*m_doc, tipo), m_vista.get());
        foglio->m_pRisultato = &r;
        foglio->m_nTipo = tipo;
        foglio->OnInitDialog();
        return foglio;
    }

    // The program's other refrigerant tab: a screen of kind W on this
    // screen's document, set up beside it.
    template <class W>
    std::unique_ptr<W> SchermataAccanto()
    {
        auto vista = std::make_unique<W>(m_doc.get());
        vista->resize(1280, 860);
        vista->OnInitialUpdate();
        return vista;
    }

    // A screen made when its tab is first entered, after the user worked on
    // another tab: it shows the form a screen made at start-up shows, and the
    // user's calculation, settings, results and offer stay as they were.
    void FattaAllaPrimaEntrata()
    {
        const std::string inizio = Modulo(*m_vista);
        CPluvinaDoc& doc = *m_doc;
        CPluvinaApp& app = theApp();
        const QString sezione = CPluvinaApp::SezioneDitta(g_nDitta);
        g_risultato.ranghi = 4;
        g_risultato.potenza = 12.5;
        g_datiCalcolo.sicurezzaPotenza = 10.0;
        g_datiCalcolo.piastreEsterne = 0;
        doc.m_nIdCaricato = doc.m_nIdCalcolo = 42;
        doc.m_nIdProgetto = 7;
        doc.m_bNuovoProgetto = doc.m_bNuovoCalcolo = false;
        doc.m_nIdDisegno = 55;
        doc.m_nOpzione2 = 7;
        doc.m_moltiplicatore = 1.3;
        doc.m_strCliente = QStringLiteral("Rossi");
        doc.m_dim.variato = true;
        doc.m_geom.pMaker = &doc.m_maker;
        app.WriteProfileInt(sezione, QStringLiteral("UltimoDisegno"), 121);
        app.WriteProfileString(sezione, QStringLiteral("CLIENTE"), QStringLiteral("Rossi"));

        V vista(m_doc.get());
        vista.resize(1280, 860);
        vista.OnInitialUpdateDifferito();
        EXPECT_EQ(Modulo(vista), inizio);
        EXPECT_EQ(g_risultato.ranghi, 4);
        EXPECT_EQ(g_risultato.potenza, 12.5);
        EXPECT_EQ(g_datiCalcolo.sicurezzaPotenza, 10.0);
        EXPECT_EQ(g_datiCalcolo.piastreEsterne, 0);
        EXPECT_EQ(doc.m_nIdCaricato, 42);
        EXPECT_EQ(doc.m_nIdCalcolo, 42);
        EXPECT_EQ(doc.m_nIdProgetto, 7);
        EXPECT_FALSE(doc.m_bNuovoProgetto);
        EXPECT_FALSE(doc.m_bNuovoCalcolo);
        EXPECT_EQ(doc.m_nIdDisegno, 55);
        EXPECT_EQ(doc.m_nOpzione2, 7);
        EXPECT_EQ(doc.m_moltiplicatore, 1.3);
        EXPECT_EQ(doc.m_strCliente, QStringLiteral("Rossi"));
        EXPECT_TRUE(doc.m_dim.variato);
        EXPECT_EQ(doc.m_geom.pMaker, &doc.m_maker);
        EXPECT_EQ(app.GetProfileInt(sezione, QStringLiteral("UltimoDisegno"), -1), 121);
        EXPECT_EQ(app.GetProfileString(sezione, QStringLiteral("CLIENTE")), QStringLiteral("Rossi"));
    }

    // The user leaves tab `da` for tab `a` (tab numbers 2 Evap, 3 Cond).
    static void CambiaScheda(QWidget& lasciata, int da, QWidget& scelta, int a)
    {
        // As the main window changes tabs: each screen's calculation goes with it.
        SendMessage(&lasciata, WM_TAB_DISATTIVATO, 0, da);
        if (auto* v = dynamic_cast<CPluvinaView*>(&lasciata))
            v->CalcoloProprio().Esce(*v->GetDocument());
        lasciata.hide();
        scelta.show();
        if (auto* v = dynamic_cast<CPluvinaView*>(&scelta))
            v->CalcoloProprio().Entra(*v->GetDocument());
        SendMessage(&scelta, WM_TAB_ATTIVATO, da, a);
    }

    // The standard coil typed into a screen whose window is not the active
    // one: its fields take the keys but see no focus-out.
    template <class W>
    static void BatteriaSenzaFuoco(W& v, const char* tAria, const char* ranghi, const char* circuiti)
    {
        const std::pair<QLineEdit*, const char*> campi[] = {
            {v.m_editTubi, "24"}, {v.m_numLunghezza, "1200"}, {v.m_numTAria, tAria}, {v.m_numUmidita, "40"},
            {v.m_numPortataAria, "6000"}};
        for (const auto& [campo, testo] : campi)
            Scrivi(campo, QString::fromLatin1(testo));
        Scegli(v.m_tipoDato, 3);
        Scrivi(v.m_numValore, QString::fromLatin1(ranghi));
        Scegli(v.m_tipoDatoLiquido, 1);
        Scrivi(v.m_numValoreLiquido, QString::fromLatin1(circuiti));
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

    // Loads the stored calculation `id` into a new screen on a new document.
    void Apri(int id)
    {
        // The screen opened before goes first: the new document replaces the
        // one it still points to.
        m_altraVista.reset();
        m_altraVista = NuovaVista(m_altroDoc);
        m_altroDoc->m_nIdCaricato = id;
        m_altraVista->m_bIdPreimpostato = true;
        m_altraVista->CaricaCalcolo();
        m_altraVista->m_bIdPreimpostato = false;
    }

    // A condenser of the standard coil on R410A at 45 °C, subcooled 3 K,
    // rated at the flow it finds by itself.
    risultato CondensatoreLibero(CCondView& v)
    {
        Batteria(v, "30", "3", "8");
        Fluido(v, 16);
        Digita(v.m_editTCondensazione, "45");
        Digita(v.m_editSottoraffreddamento, "3");
        return Calcola(v);
    }

    // Saves as a new calculation, loads it into a new screen on a new
    // document, finds the same form and rates it to the same results.
    void SalvaERicarica(const risultato& r)
    {
        ASSERT_TRUE(m_vista->SalvaCalcolo());
        const int id = m_doc->m_nIdCalcolo;
        ASSERT_GT(id, 0);
        Apri(id);
        EXPECT_EQ(Modulo(*m_altraVista), Modulo(*m_vista));
        const risultato ricalcolato = Calcola(*m_altraVista);
        EXPECT_DOUBLE_EQ(ricalcolato.potenza, r.potenza);
        EXPECT_EQ(ricalcolato.ranghi, r.ranghi);
        EXPECT_EQ(ricalcolato.circuiti, r.circuiti);
        EXPECT_DOUBLE_EQ(ricalcolato.tUscitaGas, r.tUscitaGas);
        EXPECT_DOUBLE_EQ(ricalcolato.portataLiquido, r.portataLiquido);
    }

    // At the smallest size its layout allows, in both languages, for each
    // fluid given and each tube-side value kind, the screen shows every
    // caption whole and every bitmap button its picture.
    void DidascalieIntere(std::initializer_list<long> fluidi, const char* nome)
    {
        for (const QString& lingua : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
            ASSERT_TRUE(g_language.Open(lingua, theApp().m_pConnLang));
            m_vista.reset();
            m_vista = NuovaVista(m_doc);
            V& v = *m_vista;
            for (const long fluido : fluidi) {
                Fluido(v, fluido);
                for (int i = 0; i < v.m_tipoDatoLiquido->count(); ++i) {
                    v.m_tipoDatoLiquido->setCurrentIndex(i);
                    emit v.m_tipoDatoLiquido->activated(i);
                    v.resize(v.minimumSizeHint());
                    QApplication::processEvents();
                    EXPECT_EQ(DidascalieTagliate(v), QStringList()) << lingua.toStdString() << " fluid " << fluido;
                }
                for (const CTrackLookButton* b : v.template findChildren<CTrackLookButton*>())
                    if (b->isVisibleTo(&v)) {
                        EXPECT_TRUE(b->HaBitmap()) << IdControllo(b);
                        EXPECT_GE(b->width(), b->sizeHint().width()) << IdControllo(b);
                    }
                Fotografa(v, QStringLiteral("%1-minima-%2-%3").arg(QLatin1String(nome), lingua).arg(fluido));
            }
        }
    }

    // A value no coil takes, typed into one field of the standard coil.
    struct Rifiuto {
        const char* nome;
        int campo;          // control id of the field refused
        const char* valore; // typed into it
        const char* limite; // the limit the message names
        // Fields typed first (control id, text) where the standard coil will not do.
        std::vector<std::pair<int, const char*>> prima = {};
    };

    // Each value is refused in a message box that names the field as the
    // form captions it and the limit passed; the field keeps what was typed
    // and has the focus, there is no engine error box and nothing is rated.
    void RifiutatiColCampoEIlLimite(const std::function<void(V&)>& batteria, std::initializer_list<Rifiuto> casi)
    {
        for (const Rifiuto& c : casi) {
            SCOPED_TRACE(c.nome);
            V& v = *m_vista;
            v.OnNuovo();
            batteria(v);
            for (const auto& [id, testo] : c.prima)
                Digita(TrovaControllo<CEditHNum>(&v, id), testo);
            auto* campo = TrovaControllo<CEditHNum>(&v, c.campo);
            ASSERT_NE(campo, nullptr);
            Digita(campo, c.valore);
            Rifiutato(v, c.nome);
            EXPECT_TRUE(m_errori.empty());
            ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
            const QString testo = m_ambiente->m_mostrati.back().testo;
            EXPECT_TRUE(testo.startsWith(v.NomeCampo(campo) + QLatin1Char(':'))) << testo.toStdString();
            EXPECT_TRUE(testo.contains(QString::fromUtf8(c.limite))) << testo.toStdString();
            EXPECT_EQ(campo->text(), QString::fromLatin1(c.valore));
            EXPECT_EQ(v.focusWidget(), campo);
        }
    }

    std::unique_ptr<CAmbienteProva> m_ambiente;
    std::unique_ptr<CSostituisciServizi> m_servizi;
    std::unique_ptr<CSostituisciModali> m_modali;
    std::unique_ptr<CPluvinaDoc> m_doc, m_altroDoc;
    std::unique_ptr<V> m_vista, m_altraVista;
    std::vector<risultato> m_schede;
    std::vector<QString> m_errori;
    std::vector<QString> m_testiErrori; // message|detail of each error box
    const char* m_fotografia = nullptr;
    // What the user does in any other dialog (Cancel when empty).
    std::function<int(QDialog&)> m_dialogo;
};

using VistaCond = VistaBifase<CCondView>;
using VistaEvap = VistaBifase<CEvapView>;

TEST_F(VistaEvap, FattaAllaPrimaEntrataLasciaIlCalcoloDellUtente)
{
    FattaAllaPrimaEntrata();
}

TEST_F(VistaCond, FattaAllaPrimaEntrataLasciaIlCalcoloDellUtente)
{
    FattaAllaPrimaEntrata();
}

// The saturation pair follows the field the user left.
TEST_F(VistaCond, DidascalieIntereAllaMisuraMinima)
{
    DidascalieIntere({12, CODICE_VAPORE}, "cond");
}

TEST_F(VistaEvap, DidascalieIntereAllaMisuraMinima)
{
    DidascalieIntere({13}, "evap");
}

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

// Steam typed as a pressure fills in its saturation temperature, as a
// refrigerant's does, and a temperature its pressure.
TEST_F(VistaCond, CoppiaSaturazioneDelVapore)
{
    CCondView& v = *m_vista;
    Fluido(v, CODICE_VAPORE);
    Digita(v.m_numTLiquido, "2");
    double t = 0.0;
    ASSERT_TRUE(v.m_editTCondensazione->Leggi(t));
    EXPECT_NEAR(t, 120.2, 0.1);
    Digita(v.m_editTCondensazione, "100");
    double p = 0.0;
    ASSERT_TRUE(v.m_numTLiquido->Leggi(p));
    EXPECT_NEAR(p, 1.014, 0.01);
}

// A steam condenser is held to its limits after the rating: at most four
// circuits fed per tube on this copper tube, and steam no faster than 20 m/s in the
// tubes; each refusal says the limit (and the velocity found) on its first
// line, and no results are shown. The coil within both is rated.
TEST_F(VistaCond, VaporeEntroAlimentazioniEVelocita)
{
    struct Caso {
        const char* nome;
        const char* ranghi;
        const char* circuiti;
        const char* errore; // the error box's number, null when rated
        const char* testo;  // part of its message and detail
    };
    const Caso casi[] = {
        // 240 tubes in hairpins: five circuits a tube where four are allowed.
        {"cinque alimentazioni per tubo", "10", "120", "130", "consentito (4)"},
        {"otto circuiti", "3", "8", "131", "m/s, oltre il limite di 20 m/s"},
        {"ventiquattro circuiti", "3", "24", nullptr, nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        m_vista->OnNuovo();
        CCondView& v = *m_vista;
        Batteria(v, "10", c.ranghi, c.circuiti);
        Fluido(v, CODICE_VAPORE);
        Digita(v.m_numTLiquido, "2");
        m_schede.clear();
        m_errori.clear();
        m_testiErrori.clear();
        v.Calcola();
        if (!c.errore) {
            EXPECT_TRUE(m_errori.empty());
            ASSERT_EQ(m_schede.size(), 1u);
            EXPECT_LE(m_schede.back().velLiquido, 20.0);
            continue;
        }
        EXPECT_TRUE(m_schede.empty());
        ASSERT_EQ(m_errori.size(), 1u);
        EXPECT_EQ(m_errori.front(), QLatin1String(c.errore));
        // The box's first line says the limit in words, not a bare number.
        const QString primaRiga = m_testiErrori.front().section(QLatin1Char('|'), 0, 0);
        EXPECT_TRUE(primaRiga.contains(QString::fromUtf8(c.testo))) << m_testiErrori.front().toStdString();
        if (m_errori.front() == QLatin1String("131")) {
            // The velocity found, above the limit.
            EXPECT_GT(g_risultato.velLiquido, 20.0);
            EXPECT_TRUE(m_testiErrori.front().contains(
                QStringLiteral("%1 m/s").arg(RoundTo(g_risultato.velLiquido, 1), 0, 'f', 1)));
        }
    }
}

// A steam heater of 24 tubes x 1200 mm, 6000 m³/h from 5 to 30 °C at 3 bar (a),
// rows found by the calculation. Circuits left to it (0): it picks a count
// within the screen's own limits, steam no faster than 20 m/s and at most four
// feeds a tube, and the coil rates. Too few circuits typed on those rows are
// refused with the velocity on the first line and, under it, the count that
// would do; that count typed rates within the limit.
TEST_F(VistaCond, VaporeCircuitiEntroILimitiDellaSchermata)
{
    CCondView& v = *m_vista;
    const auto riscaldatore = [&](const char* circuiti, int ranghi) {
        v.OnNuovo();
        Batteria(v, "5", QByteArray::number(ranghi).constData(), circuiti);
        if (ranghi == 0) {
            Scegli(v.m_tipoDato, 2);
            Digita(v.m_numValore, "30");
        }
        Fluido(v, CODICE_VAPORE);
        Digita(v.m_numTLiquido, "3");
    };
    riscaldatore("0", 0);
    const risultato automatici = Calcola(v);
    EXPECT_GT(automatici.velLiquido, 0.0);
    EXPECT_LE(automatici.velLiquido, VELOCITA_MAX_VAPORE);
    EXPECT_LE(automatici.circuiti, 4 * 24);
    EXPECT_GE(automatici.tUscitaGas, 30.0 - 0.5);

    riscaldatore("4", automatici.ranghi);
    const QString suggerimento = RifiutatoPerVelocita(v);
    EXPECT_TRUE(suggerimento.contains(QStringLiteral("circuiti a 0"))) << suggerimento.toStdString();
    const int proposti = CircuitiProposti(suggerimento);
    ASSERT_GT(proposti, 4);
    EXPECT_LE(proposti, 4 * 24);

    riscaldatore(QByteArray::number(proposti).constData(), automatici.ranghi);
    const risultato suggeriti = Calcola(v);
    EXPECT_EQ(suggeriti.circuiti, proposti);
    EXPECT_LE(suggeriti.velLiquido, VELOCITA_MAX_VAPORE);
}

// The same heater with its rows found by the calculation (the air to leave at
// 30 °C) and 4 circuits typed: refused for the steam velocity, the refusal
// names a count within the limits, and that count typed rates the coil.
TEST_F(VistaCond, VaporeCircuitiDigitatiConRanghiCercati)
{
    CCondView& v = *m_vista;
    const auto riscaldatore = [&](const QByteArray& circuiti) { RiscaldatoreRanghiCercati(v, circuiti, "3"); };
    riscaldatore("4");
    const int proposti = CircuitiProposti(RifiutatoPerVelocita(v));
    ASSERT_GT(proposti, 4);
    // The rating that found the count left the form as typed.
    EXPECT_EQ(v.m_numValoreLiquido->text(), QStringLiteral("4"));

    riscaldatore(QByteArray::number(proposti));
    const risultato suggeriti = Calcola(v);
    EXPECT_EQ(suggeriti.circuiti, proposti);
    EXPECT_GT(suggeriti.velLiquido, 0.0);
    EXPECT_LE(suggeriti.velLiquido, VELOCITA_MAX_VAPORE);
    EXPECT_LE(suggeriti.circuiti, 4 * 24);
}

// The steam heater at 2 bar (a), rows and circuits both left to the
// calculation, in every edition: the fewest rows that heat the air to 30 °C
// take no circuit count within 20 m/s, so the rows search goes on to the rows
// whose circuits keep the steam within the limits, and the coil rates. Too
// few circuits typed are refused naming the count that rates.
TEST_F(VistaCond, VaporeRanghiCercatiEntroIlLimiteInOgniEdizione)
{
    for (const int ditta : {DITTA_JOV, DITTA_LUMO, DITTA_FENDRIX}) {
        SCOPED_TRACE(ditta);
        Riavvia(ditta);
        CCondView& v = *m_vista;
        const auto riscaldatore = [&](const QByteArray& circuiti) { RiscaldatoreRanghiCercati(v, circuiti, "2"); };
        riscaldatore("0");
        const QString tubo = v.m_comboTubi->currentText();
        const risultato r = Calcola(v);
        ParetePiuSpessaDetta(v, tubo);
        Fotografa(v, QStringLiteral("vapore-ranghi-cercati-%1").arg(ditta));
        EXPECT_GT(r.velLiquido, 0.0);
        EXPECT_LE(r.velLiquido, VELOCITA_MAX_VAPORE);
        EXPECT_LE(r.circuiti, 4 * 24);
        EXPECT_GE(r.tUscitaGas, 30.0 - g_tollTemperatura);
        // The form keeps what the user left to the calculation.
        EXPECT_EQ(v.m_numValoreLiquido->text(), QStringLiteral("0"));
        EXPECT_EQ(v.m_tipoDato->currentIndex(), 2);

        // Too few circuits typed: the refusal names the count the
        // calculation chooses, and that count typed rates.
        riscaldatore("4");
        const int proposti = CircuitiProposti(RifiutatoPerVelocita(v));
        EXPECT_EQ(proposti, r.circuiti);
        riscaldatore(QByteArray::number(proposti));
        const risultato digitati = Calcola(v);
        EXPECT_EQ(digitati.circuiti, proposti);
        EXPECT_LE(digitati.velLiquido, VELOCITA_MAX_VAPORE);

        // R410A at 45 °C on the edition's first tube: a thicker wall is said.
        v.OnNuovo();
        Batteria(v, "30", "3", "24");
        Fluido(v, 16);
        v.m_comboTubi->setCurrentIndex(0);
        const QString primo = v.m_comboTubi->currentText();
        Digita(v.m_editTCondensazione, "45");
        Calcola(v);
        ParetePiuSpessaDetta(v, primo);
    }
}

// A steam heater of one tube a row, 4 rows, 2000 m3/h, circuits left to the
// calculation: no count its tubes and feeds take keeps the steam within
// 20 m/s. The
// refusal names the velocity of the most circuits rated and why no count
// does (it said the refrigerant pressure drop, which is not what stops it).
TEST_F(VistaCond, VaporeSenzaCircuitiEntroIlLimite)
{
    CCondView& v = *m_vista;
    v.OnNuovo();
    Batteria(v, "5", "4", "0");
    Digita(v.m_editTubi, "1");
    Digita(v.m_numPortataAria, "2000");
    Fluido(v, CODICE_VAPORE);
    Digita(v.m_numTLiquido, "2");
    const QString suggerimento = RifiutatoPerVelocita(v);
    EXPECT_TRUE(suggerimento.startsWith(QStringLiteral("Nessun numero di circuiti"))) << suggerimento.toStdString();
    Fotografa(v, QStringLiteral("vapore_senza_circuiti_entro_il_limite"));
}

// A steam heater given 30 rows, more than any steam rating of the standard
// coil completes: the rows field is refused with the rows the coil rates
// with (it said the engine did not converge, error 15), and that count
// typed converges.
TEST_F(VistaCond, VaporeConTroppiRanghiDiceQuantiSeNeCalcolano)
{
    CCondView& v = *m_vista;
    v.OnNuovo();
    Batteria(v, "5", "30", "0");
    Fluido(v, CODICE_VAPORE);
    Digita(v.m_numTLiquido, "2");
    Rifiutato(v, "30 ranghi");
    EXPECT_TRUE(m_errori.empty()) << m_errori.front().toStdString();
    ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
    const QString testo = m_ambiente->m_mostrati.front().testo;
    EXPECT_TRUE(testo.startsWith(v.NomeCampo(v.m_numValore) + QLatin1Char(':'))) << testo.toStdString();
    static const QRegularExpression portata(QStringLiteral("30 ranghi .* da 1 a ([0-9]+) ranghi"));
    const QRegularExpressionMatch m = portata.match(testo);
    ASSERT_TRUE(m.hasMatch()) << testo.toStdString();
    const int massimo = m.captured(1).toInt();
    ASSERT_GT(massimo, 0);
    ASSERT_LT(massimo, 30);
    Digita(v.m_numValore, QByteArray::number(massimo).constData());
    m_errori.clear();
    v.Calcola();
    EXPECT_TRUE(std::find(m_errori.begin(), m_errori.end(), QStringLiteral("15")) == m_errori.end());
}

// The circuits that bring a steam rating within 20 m/s: the velocity falls
// as 1/circuits at the same flow, the count must form circuits on the tubes
// (pairs with both connections on one side) and keep the feeds per tube;
// where none does, the suggestion says what the steam needs and what the coil takes.
// FENDRIX's steam heater users found refused or oversized: steam at 3 bar(a),
// 11 tubes of 1500 mm, air at -5 °C and 80 % and 8000 m3/h warmed to 50,
// 35 or 30 °C, rows and circuits left to the calculation. Each is rated (never
// a convergence error where a coil rates), the smallest coil the steam's
// limits allow; where it still exceeds the duty beyond the margin asked, the
// results say by how much and what to change.
TEST_F(VistaCond, RiscaldatoreAVaporeSempreCalcolatoEDettoQuandoSupera)
{
    Riavvia(DITTA_FENDRIX);
    for (const char* richiesta : {"50", "35", "30"}) {
        SCOPED_TRACE(richiesta);
        CCondView& v = *m_vista;
        v.OnNuovo();
        Digita(v.m_editTubi, "11");
        Digita(v.m_numLunghezza, "1500");
        Digita(v.m_numTAria, "-5");
        Digita(v.m_numUmidita, "80");
        Digita(v.m_numPortataAria, "8000");
        Scegli(v.m_tipoDato, 2);
        Digita(v.m_numValore, richiesta);
        Scegli(v.m_tipoDatoLiquido, 1);
        Digita(v.m_numValoreLiquido, "0");
        Fluido(v, CODICE_VAPORE);
        Digita(v.m_numTLiquido, "3");
        const risultato r = Calcola(v);
        ASSERT_GT(r.potenza, 0.0);
        EXPECT_GE(r.tUscitaGas, QByteArray(richiesta).toDouble() - 0.7);
        EXPECT_LE(r.velLiquido, 20.0 + 1e-9);
        risultato mostrato = r;
        const auto foglio = FoglioRisultati(mostrato, TB_CONDENSATORE);
        const CRisGenPage& gen = *foglio->PaginaGenerale();
        // The duty alone asks for fewer rows than the steam's velocity: the
        // margin is red, and the page says by how much and why.
        EXPECT_EQ(gen.Campo(1037)->ColoreTesto(), CPaginaRisultati::ROSSO);
        const QString avviso = gen.TestoDi(1330);
        EXPECT_TRUE(avviso.contains(QStringLiteral("supera la richiesta"))) << avviso.toStdString();
        EXPECT_TRUE(avviso.contains(QStringLiteral("invece di %1 °C").arg(QLatin1String(richiesta)))) << avviso.toStdString();
        EXPECT_TRUE(avviso.contains(QStringLiteral("La richiesta basterebbe a %1 ranghi; ne servono %2").arg(r.ranghiDovere).arg(r.ranghi)))
            << avviso.toStdString();
        EXPECT_GT(r.ranghi, r.ranghiDovere);
    }
}

TEST(RegoleVapore, CircuitiPerLaVelocita)
{
    struct Caso {
        int circuiti;
        double velocita;
        int tubi, ranghi;
        bool stessoLato;
        int massimo;
        int necessari;
        int proposti; // 0: none
        int massimi;
    } const casi[] = {
        {4, 64.4, 24, 2, false, 4, 13, 13, 48},   // 4 x 64.4 / 20 = 12.9
        {24, 11.57, 24, 2, false, 4, 14, 14, 48}, // already within: fewer would do
        {4, 64.4, 24, 1, true, 4, 13, 0, 12},     // 24 tubes in hairpins take 12
        {4, 64.4, 3, 2, false, 2, 13, 0, 6},      // two feeds a tube on 3 tubes
        {4, 64.4, 3, 8, false, 0, 13, 13, 24},    // no feed limit (internal use)
    };
    for (const Caso& c : casi) {
        const CircuitiVapore r = CircuitiPerVelocitaVapore(c.circuiti, c.velocita, c.tubi, c.ranghi, c.stessoLato, c.massimo);
        EXPECT_EQ(r.necessari, c.necessari) << c.tubi << " " << c.ranghi;
        EXPECT_EQ(r.proposti.value_or(0), c.proposti) << c.tubi << " " << c.ranghi;
        EXPECT_EQ(r.massimi, c.massimi) << c.tubi << " " << c.ranghi;
        // The suggestion names those counts.
        const QString testo = SuggerimentoVelocitaVapore(c.circuiti, c.velocita, c.tubi, c.ranghi, c.stessoLato, c.massimo);
        const auto numero = [&testo](int n) {
            return testo.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(n)));
        };
        if (c.proposti)
            EXPECT_TRUE(numero(c.proposti)) << testo.toStdString();
        else
            EXPECT_TRUE(numero(c.necessari) && numero(c.massimi)) << testo.toStdString();
    }
}

// A rule that moves the tube list to a thicker wall says so on the screen's
// warning line, naming the field, the tube before and after and why: steam at
// 2 bar (a) condenses at 120.2 °C, above the 110 °C of a 0.40 mm copper tube
// (0.75 mm); R410A condensing at 45 °C (27 bar) needs a design pressure of
// 42 bar (1.00 mm). A coil the rules leave as chosen shows no such line.
TEST_F(VistaCond, ParetePiuSpessaDettaSulloSchermo)
{
    struct Caso {
        const char* nome;
        long codice;
        const char* tCondensazione; // or null: the pressure
        const char* pCondensazione;
        const char* tAria;
        double parete;              // mm after the run, 0.40 when unchanged
        const char* motivo;
    } const casi[] = {
        {"vapore", CODICE_VAPORE, nullptr, "2", "10", 0.75, "temperatura di progetto di 120.2 °C"},
        {"R410A", 16, "45", nullptr, "30", 1.0, "pressione di progetto di 42 bar"},
        {"R134a", 4, "45", nullptr, "30", 0.40, nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        CCondView& v = *m_vista;
        v.OnNuovo();
        Batteria(v, c.tAria, "3", "24");
        Fluido(v, c.codice);
        ASSERT_TRUE(v.m_comboTubi->Find(QStringLiteral("IDMATER = 1 AND SPES = 0.40")));
        const QString prima = v.m_comboTubi->currentText();
        if (c.tCondensazione)
            Digita(v.m_editTCondensazione, c.tCondensazione);
        else
            Digita(v.m_numTLiquido, c.pCondensazione);
        Calcola(v);
        EXPECT_NEAR(v.m_comboTubi->RetrieveCol(3).toDouble(), c.parete, 1e-9);
        // A batch row of the same coil, from its records, gets the same tube row and says why.
        geom riga = *v.m_pGeom;
        const std::optional<tuboGeom> scelto = TuboConParete(riga.idGeometria, riga.tubo, 0.40);
        ASSERT_TRUE(scelto);
        riga.tubo = *scelto;
        const EsitoPareti pareti = ApplicaRegolePareti(riga, *v.m_pDim, TB_CONDENSATORE);
        EXPECT_EQ(pareti.esito, EsitoPareti::Ammessa);
        EXPECT_EQ(riga.tubo.id, v.m_comboTubi->RetrieveValue());
        EXPECT_EQ(riga.tubo.codice, v.m_pGeom->tubo.codice);
        EXPECT_NEAR(riga.tubo.diametroInterno, v.m_pGeom->tubo.diametroInterno, 1e-9);
        EXPECT_EQ(pareti.Avviso().isEmpty(), !c.motivo) << pareti.Avviso().toStdString();
        if (c.motivo) {
            EXPECT_TRUE(pareti.Avviso().contains(QString::fromUtf8(c.motivo))) << pareti.Avviso().toStdString();
        }
        const QString avviso = v.m_lblAvviso->text();
        if (!c.motivo) {
            EXPECT_TRUE(avviso.isEmpty()) << avviso.toStdString();
            continue;
        }
        EXPECT_TRUE(avviso.contains(v.NomeCampo(v.m_comboTubi))) << avviso.toStdString();
        EXPECT_TRUE(avviso.contains(QStringLiteral("\"%1\"").arg(prima))) << avviso.toStdString();
        EXPECT_TRUE(avviso.contains(QStringLiteral("\"%1\"").arg(v.m_comboTubi->currentText()))) << avviso.toStdString();
        EXPECT_TRUE(avviso.contains(QString::fromUtf8(c.motivo))) << avviso.toStdString();
        EXPECT_TRUE(v.m_lblAvviso->isVisible());
        Fotografa(v, QStringLiteral("parete-%1").arg(QLatin1String(c.nome)));
    }
}

// The rules of the feeds per tube of a steam condenser, by drawing, tube
// material and connection side.
TEST(RegoleVapore, AlimentazioniPerTubo)
{
    struct {
        int disegno, materiale, lato, massimo;
    } const casi[] = {
        {121, 1, 2, 4}, {121, 5, 1, 4}, {121, 6, 2, 2}, {121, 6, 1, 2}, {121, 10, 2, 2},
        {297, 1, 2, 3}, {298, 6, 2, 3}, {297, 3, 1, 2}, {121, 17, 1, 2},
    };
    for (const auto& c : casi)
        EXPECT_EQ(MassimoAlimentazioniVapore(c.disegno, c.materiale, c.lato), c.massimo)
            << c.disegno << " " << c.materiale << " " << c.lato;
}

struct CasoCond {
    const char* nome;
    long codice;
    const char* tCondensazione;  // typed, or null when the pressure is
    const char* pCondensazione;  // bar abs
    const char* sottoraffreddamento;
    const char* tAria;
    const char* fotografia;
};

// R410A, R134a with subcooling, R407C (glide), R404A and steam at 2 bar
// (typed as a pressure), each rated with rows and circuits given: heat flows
// from the tubes to the air, the condensing side rated is the one typed, the
// design pressure is the one stored, and each reloads to the same results.
TEST_F(VistaCond, Refrigeranti)
{
    const CasoCond casi[] = {{"R410A", 16, "45", nullptr, "0", "30", "cond_r410a"},
                             {"R134a", 4, "45", nullptr, "5", "30", nullptr},
                             {"R407C", 12, "45", nullptr, "3", "30", nullptr},
                             {"R404A", 13, "40", nullptr, "2", "25", nullptr},
                             {"vapore 2 bar", 9, nullptr, "2", "0", "10", "cond_vapore"}};
    for (const CasoCond& c : casi) {
        SCOPED_TRACE(c.nome);
        m_vista->OnNuovo();
        CCondView& v = *m_vista;
        // Steam needs more circuits than a refrigerant to stay within 20 m/s.
        Batteria(v, c.tAria, "3", c.codice == CODICE_VAPORE ? "24" : "8");
        Fluido(v, c.codice);
        if (c.tCondensazione)
            Digita(v.m_editTCondensazione, c.tCondensazione);
        else
            Digita(v.m_numTLiquido, c.pCondensazione);
        Digita(v.m_editSottoraffreddamento, c.sottoraffreddamento);
        m_fotografia = c.fotografia;
        const risultato r = Calcola(v);
        ASSERT_GT(r.potenza, 0.0);
        const dim& d = m_doc->m_dim;
        if (c.tCondensazione) {
            EXPECT_DOUBLE_EQ(d.tCondensazione, std::atof(c.tCondensazione));
        } else {
            // A pressure typed is rated at its own saturation temperature,
            // not at the rounded one the temperature field shows.
            EXPECT_DOUBLE_EQ(d.pCondensazione, std::atof(c.pCondensazione));
            EXPECT_DOUBLE_EQ(d.tCondensazione, *TemperaturaSaturazione(*v.Freon(), d.pCondensazione));
        }
        EXPECT_GT(r.tUscitaGas, std::atof(c.tAria));
        EXPECT_LT(r.tUscitaGas, d.tCondensazione);
        EXPECT_GT(r.portataLiquido, 0.0);
        EXPECT_EQ(m_doc->m_geom.pressioneProgetto, m_doc->m_pressioneMax);
        // It works at its own condensing pressure (gauge), below the design one.
        EXPECT_NEAR(m_doc->m_pressioneLavoro, d.pCondensazione - 1.0, 0.01);
        EXPECT_LT(m_doc->m_pressioneLavoro, m_doc->m_pressioneMax);
        SalvaERicarica(r);
        m_altraVista.reset();
        m_altroDoc.reset();
    }
    // Steam at 2 bar condenses at 120.2 °C; its design pressure is pc + 2.
    EXPECT_NEAR(m_doc->m_dim.tCondensazione, 120.2, 0.1);
    EXPECT_DOUBLE_EQ(m_doc->m_geom.pressioneProgetto, 4.0);
}

// The refrigerant flow typed in kg/h or in kg/s is the flow rated: the flow
// the engine finds by itself, typed back, gives the same capacity; less
// leaves the liquid colder; the flow and its unit come back with the
// calculation.
TEST_F(VistaCond, PortataDigitata)
{
    CCondView& v = *m_vista;
    const risultato libera = CondensatoreLibero(v);
    ASSERT_GT(libera.portataLiquido, 0.0);
    const double kgh = RoundTo(libera.portataLiquido, 2);
    struct Caso {
        int unita;           // 0 kg/h, 1 kg/s
        double portataKgh;   // the flow typed, in kg/h
    };
    for (const Caso c : {Caso{0, kgh}, Caso{1, kgh}, Caso{0, RoundTo(0.8 * kgh, 2)}}) {
        SCOPED_TRACE(c.unita);
        SCOPED_TRACE(c.portataKgh);
        Scegli(v.m_unitaPortata, c.unita);
        const double digitata = c.unita == 1 ? c.portataKgh / 3600.0 : c.portataKgh;
        Digita(v.m_numPortataLiquido, QByteArray::number(digitata, 'g', 12).constData());
        const risultato r = Calcola(v);
        EXPECT_NEAR(r.portataLiquido, c.portataKgh, 1e-6 * c.portataKgh);
        if (c.portataKgh == kgh) {
            EXPECT_NEAR(r.potenza, libera.potenza, 0.005 * libera.potenza);
            EXPECT_NEAR(r.sottoraffreddamento, libera.sottoraffreddamento, 0.1);
        } else {
            EXPECT_GT(r.sottoraffreddamento, libera.sottoraffreddamento + 1.0);
            EXPECT_LT(r.potenza, libera.potenza);
        }
        SalvaERicarica(r);
        m_altraVista.reset();
        m_altroDoc.reset();
    }
    // Far more than the coil condenses: refused, saying so.
    Scegli(v.m_unitaPortata, 0);
    Digita(v.m_numPortataLiquido, QByteArray::number(100.0 * kgh, 'f', 0).constData());
    Rifiutato(v, "portata eccessiva");
    ASSERT_EQ(m_errori.size(), 1u);
    EXPECT_EQ(m_errori[0], QString::number(COND_NON_CONDENSA));
    EXPECT_TRUE(m_testiErrori[0].contains(CausaStato(TB_CONDENSATORE, COND_NON_CONDENSA))) << m_testiErrori[0].toStdString();
}

// A condenser row a batch stores before printing it keeps the refrigerant
// flow given (here typed in kg/s), in kg/h: the condenser screen opens it
// with that flow and rates it to the same coil.
TEST_F(VistaCond, RigaBatchConLaPortataData)
{
    CCondView& v = *m_vista;
    const risultato libera = CondensatoreLibero(v);
    ASSERT_GT(libera.portataLiquido, 0.0);
    const double kgs = RoundTo(0.9 * libera.portataLiquido / 3600.0, 4);
    Scegli(v.m_unitaPortata, 1);
    Digita(v.m_numPortataLiquido, QByteArray::number(kgs, 'f', 4).constData());
    const risultato r = Calcola(v);
    ASSERT_NEAR(r.portataLiquido, kgs * 3600.0, 1e-6);

    const int id = MemorizzaRigaBatch(*m_doc, TB_CONDENSATORE, 6000.0, g_risultato);
    ASSERT_GT(id, 0) << m_ambiente->Mostrati();
    Apri(id);
    EXPECT_EQ(m_altraVista->m_unitaPortata->currentIndex(), 0);
    EXPECT_NEAR(m_altraVista->m_numPortataLiquido->text().toDouble(), kgs * 3600.0, 1e-6);
    const risultato ricaricata = Calcola(*m_altraVista);
    EXPECT_NEAR(ricaricata.portataLiquido, r.portataLiquido, 1e-6);
    EXPECT_NEAR(ricaricata.potenza, r.potenza, 1e-6 * r.potenza);
}

// A stored condensing temperature with more digits than the field takes (a
// steam row stores the saturation temperature of its pressure whole) opens
// rounded up to 2 decimals; one typed with 2 decimals or fewer opens as typed.
TEST_F(VistaCond, TemperaturaDiCondensazioneRicaricataADueDecimali)
{
    CondensatoreLibero(*m_vista);
    // Steam at 2.5 bar(a), as the steam-condensate screen works it out for its row.
    const double tSaturazione = CreaRefrigerante(9)->tsat(2.5);
    struct Caso {
        double memorizzata;
        const char* mostrata;
    } const casi[] = {{tSaturazione, "127.42"}, {45.004, "45.01"}, {45.1, "45.1"}, {1.1, "1.1"}, {45.0, "45"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.memorizzata);
        dim& d = m_doc->m_dim;
        d.surriscaldamento = 0.0;
        d.tLiquidoIngresso = c.memorizzata;
        const int id = MemorizzaRigaBatch(*m_doc, TB_CONDENSATORE, 6000.0, g_risultato);
        ASSERT_GT(id, 0) << m_ambiente->Mostrati();
        Apri(id);
        EXPECT_EQ(m_altraVista->m_editTCondensazione->text(), QLatin1String(c.mostrata));
    }
}

// Calculate pressed while the user is still in a field (here the tubes, then
// the condensing temperature, typed without leaving them): the run takes
// what the field shows, and the pressure that goes with the temperature.
TEST_F(VistaCond, CalcolaConIlCursoreNelCampo)
{
    CCondView& v = *m_vista;
    Batteria(v, "30", "3", "8");
    Fluido(v, 4);
    Digita(v.m_editTCondensazione, "40");
    QApplication::setActiveWindow(&v);
    Scrivi(v.m_editTubi, QStringLiteral("20"));
    ASSERT_TRUE(v.m_editTubi->hasFocus());
    EXPECT_GT(Calcola(v).potenza, 0.0);
    EXPECT_EQ(m_doc->m_geom.tubi, 20);
    QApplication::setActiveWindow(&v);
    Scrivi(v.m_editTCondensazione, QStringLiteral("50"));
    ASSERT_TRUE(v.m_editTCondensazione->hasFocus());
    EXPECT_GT(Calcola(v).potenza, 0.0);
    EXPECT_NEAR(m_doc->m_dim.pCondensazione, 13.18, 0.1);
    EXPECT_DOUBLE_EQ(m_doc->m_dim.tCondensazione, 50.0);
    // A decimal point waits for its digits; the pressure follows the digits.
    QApplication::setActiveWindow(&v);
    Scrivi(v.m_editTCondensazione, QStringLiteral("45."));
    const double p45 = v.m_numTLiquido->text().toDouble();
    EXPECT_NEAR(p45, 11.6, 0.05);
    QTest::keyClicks(v.m_editTCondensazione, QStringLiteral("5"));
    EXPECT_GT(v.m_numTLiquido->text().toDouble(), p45 + 0.1);
}

// Inputs refused before the engine runs, each with its message; where the
// message is about one field, it names the field and what it must pass.
TEST_F(VistaCond, IngressiRifiutati)
{
    struct Caso {
        const char* nome;
        std::function<void(CCondView&)> imposta;
        CEditHNum* CCondView::*campo = nullptr; // the field named first, when one is
        const char* testo = nullptr;            // and a part of the message
    };
    const Caso casi[] = {
        {"aria piu calda del refrigerante", [](CCondView& v) { Digita(v.m_numTAria, "50"); },
         &CCondView::m_editTCondensazione, "50 °C"},
        {"condensa piu fredda dell'aria, vapore surriscaldato piu caldo",
         [](CCondView& v) {
             Digita(v.m_editTCondensazione, "25");
             Digita(v.m_editSurriscaldamento, "10");
         },
         &CCondView::m_editTCondensazione, "25 °C"},
        {"condensa piu fredda dell'aria: l'aria nominata",
         [](CCondView& v) {
             Digita(v.m_editTCondensazione, "25");
             Digita(v.m_editSurriscaldamento, "10");
         },
         &CCondView::m_editTCondensazione, "30 °C"},
        {"sottoraffreddamento negativo", [](CCondView& v) { Digita(v.m_editSottoraffreddamento, "-2"); }},
        {"sottoraffreddamento impossibile", [](CCondView& v) { Digita(v.m_editSottoraffreddamento, "120"); }},
        // R410A condensing at 70 °C is above 0.9 of its critical pressure.
        {"condensazione presso il punto critico", [](CCondView& v) { Digita(v.m_editTCondensazione, "70"); }},
        {"piu circuiti che tubi", [](CCondView& v) { Digita(v.m_numValoreLiquido, "100"); }},
        // The air a condenser warms cannot leave colder than it came.
        {"aria in uscita sotto l'ingresso",
         [](CCondView& v) {
             Scegli(v.m_tipoDato, 2);
             Digita(v.m_numValore, "25");
         },
         &CCondView::m_numValore, "tra 30 e 45 °C"},
    };
    for (const Caso& c : casi) {
        m_vista->OnNuovo();
        CCondView& v = *m_vista;
        Batteria(v, "30", "3", "8");
        Fluido(v, 16);
        Digita(v.m_editTCondensazione, "45");
        c.imposta(v);
        Rifiutato(v, c.nome);
        if (c.campo) {
            SCOPED_TRACE(c.nome);
            DettoSulCampo(v, v.*c.campo, c.testo);
        }
    }
}

// A condensing pressure no wall of the tube's material can be built for is
// refused as such, as the evaporator says it: cupronickel, built for 16 bar,
// at 45 °C of R410A.
TEST_F(VistaCond, PressioneCheNessunaPareteReggeDettaComeTale)
{
    CCondView& v = *m_vista;
    v.OnNuovo();
    Batteria(v, "30", "3", "8");
    Fluido(v, 16);
    ASSERT_TRUE(v.m_comboTubi->Find(QStringLiteral("IDMATER = 10 AND SPES = 0.75")));
    Digita(v.m_editTCondensazione, "45");
    m_schede.clear();
    m_testiErrori.clear();
    v.Calcola();
    EXPECT_TRUE(m_schede.empty());
    ASSERT_EQ(m_testiErrori.size(), 1u);
    EXPECT_EQ(m_testiErrori.front().toStdString(),
              "Pressione di progetto troppo alta per la costruzione scelta|Nessun tubo di spessore adatto alla "
              "pressione di progetto");
}

// Values no condenser takes are refused on their field with the limit, in
// the interface language: the engine's refusals of the circuits and of the
// air flow included, and circuits the tubes take only with the connections
// on opposite sides (50 of 72 tubes).
TEST_F(VistaCond, OltreUnaBatteriaRifiutatoColCampoEIlLimite)
{
    const auto batteria = [this](CCondView& v) {
        Batteria(v, "30", "3", "8");
        Fluido(v, 16);
        Digita(v.m_editTCondensazione, "45");
    };
    RifiutatiColCampoEIlLimite(
        batteria, {{"diecimila tubi per rango", 1017, "10000", "500"},
                   {"aria a mille gradi", 1020, "1000", "1000 °C"},
                   {"aria sotto i meno cento gradi", 1020, "-150", "-100 °C"},
                   {"umidità al 150 %", 1021, "150", "150 dà un'umidità relativa dell'aria in ingresso fuori da 0 … 100 %"},
                   {"un miliardo di ranghi", 1018, "1e9", "al massimo 50"},
                   {"ranghi negativi", 1018, "-3", "almeno 1"},
                   {"più circuiti che tubi", 1025, "100", "da 1 a 36 (24 tubi per rango × 3 ranghi"},
                   {"un circuito per tubo con gli attacchi sullo stesso lato", 1025, "50", "da 1 a 36"},
                   {"un miliardo di metri cubi all'ora", 1024, "1e9", "50 m/s"},
                   {"un miliardo di kg/h di refrigerante", 1023, "1e9", "al massimo 36000000"},
                   {"lunghezza di 25 metri", 1019, "25000", "al massimo 20000"},
                   {"lunghezza di 5 mm", 1019, "5", "almeno 10"},
                   {"più di 10000 tubi in tutto", 1018, "30", "al massimo 25", {{1017, "400"}}},
                   {"pressione di condensazione sotto 0,1 bar", 1022, "0.05", "almeno 0.1"},
                   {"un miliardo di bar", 1022, "1e9", "al massimo 200"}});

    ASSERT_TRUE(g_language.Open(QStringLiteral("English"), theApp().m_pConnLang));
    m_vista.reset();
    m_vista = NuovaVista(m_doc);
    RifiutatiColCampoEIlLimite(batteria,
                               {{"too many circuits", 1025, "100", "from 1 to 36 (24 tubes per row × 3 rows"},
                                {"a billion m3/h", 1024, "1000000000", "exceeds 50 m/s"},
                                {"150 % humidity", 1021, "150", "outside 0 … 100 %"}});
}

// With the rows given and a required refrigerant pressure drop in the
// circuits' field, 40 kPa on one row of 24 tubes is a pressure drop, not 40
// circuits: the coil is rated.
TEST_F(VistaCond, PerditaDiCaricoRichiestaNonLettaComeCircuiti)
{
    CCondView& v = *m_vista;
    Batteria(v, "30", "1", "8");
    Fluido(v, 16);
    Digita(v.m_editTCondensazione, "45");
    Scegli(v.m_tipoDatoLiquido, 0);
    Digita(v.m_numValoreLiquido, "40");
    const risultato r = Calcola(v);
    EXPECT_GT(r.potenza, 0.0);
    EXPECT_LE(r.circuiti, 12);
}

TEST_F(VistaEvap, OltreUnaBatteriaRifiutatoColCampoEIlLimite)
{
    // The evaporator's connections are on one side: 2 tubes per circuit.
    const auto batteria = [this](CEvapView& v) { EvaporatoreR404A(v); };
    RifiutatiColCampoEIlLimite(
        batteria, {{"diecimila tubi per rango", 1017, "10000", "500"},
                   {"aria a mille gradi", 1020, "1000", "1000 °C"},
                   {"aria sotto i meno cento gradi", 1020, "-150", "-100 °C"},
                   {"sessanta ranghi", 1018, "60", "al massimo 50"},
                   {"lunghezza di 25 metri", 1019, "25000", "al massimo 20000"},
                   {"più circuiti che tubi", 1025, "100", "da 1 a 48 (24 tubi per rango × 4 ranghi"},
                   {"un circuito per tubo", 1025, "96", "da 1 a 48"},
                   {"tubi dispari in tutto", 1025, "8", "nessun numero: 25 tubi per rango × 3 ranghi sono un numero dispari",
                    {{1017, "25"}, {1018, "3"}}},
                   {"un miliardo di metri cubi all'ora", 1024, "1e9", "50 m/s"}});
}

// The lists show the figures they stand for: the fin list's collar
// diameter, the tube's 15.88 mm plus two 0.25 mm fins computed by the
// query, reads 16.38, never the sum's binary error (16.380000000000003).
TEST_F(VistaCond, ListeSenzaDecimaliSpuri)
{
    static const QRegularExpression spurio(QStringLiteral("\\d[.,]\\d{7,}"));
    CCondView& v = *m_vista;
    bool collare = false;
    for (QComboBox* lista : v.findChildren<QComboBox*>())
        for (int i = 0; i < lista->count(); ++i) {
            const QString testo = lista->itemText(i);
            EXPECT_FALSE(spurio.match(testo).hasMatch()) << IdControllo(lista) << ": " << testo.toStdString();
            collare = collare || (lista == v.m_comboAlette && testo.contains(QStringLiteral("0.25mm")) && testo.contains(QStringLiteral("D16.38 ")));
        }
    EXPECT_TRUE(collare);
}

// The refrigerant list reads in alphabetical order, as the other lists of
// the screens do, steam among them on the condenser screen.
template <class Vista>
void ListaRefrigerantiInOrdine(Vista& v, bool conVapore)
{
    QStringList nomi;
    for (int i = 0; i < v.m_comboFluido->count(); ++i)
        nomi << v.m_comboFluido->itemText(i);
    ASSERT_GT(nomi.size(), 10);
    EXPECT_EQ(nomi.contains(g_language.GetText(CLiquidiCombo::TestoFluido(CODICE_VAPORE))), conVapore);
    QStringList ordinati = nomi;
    std::sort(ordinati.begin(), ordinati.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(nomi, ordinati) << nomi.join(QStringLiteral(", ")).toStdString();
}

TEST_F(VistaCond, RefrigerantiInOrdineAlfabetico)
{
    ListaRefrigerantiInOrdine(*m_vista, true);
}

TEST_F(VistaEvap, RefrigerantiInOrdineAlfabetico)
{
    ListaRefrigerantiInOrdine(*m_vista, false);
}

// The condenser screen as a user meets it in every edition and both
// languages: the refrigerant list in alphabetical order, and a condensing
// temperature below the air's refused naming both temperatures.
TEST_F(VistaCond, CondensaPiuFreddaDellAriaEListaInOgniEdizioneELingua)
{
    for (const int ditta : {DITTA_JOV, DITTA_LUMO, DITTA_FENDRIX})
        for (const QString& lingua : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
            SCOPED_TRACE(ditta);
            SCOPED_TRACE(lingua.toStdString());
            Riavvia(ditta);
            ASSERT_TRUE(g_language.Open(lingua, theApp().m_pConnLang));
            m_vista.reset();
            m_vista = NuovaVista(m_doc);
            CCondView& v = *m_vista;
            ListaRefrigerantiInOrdine(v, true);
            Batteria(v, "30", "3", "8");
            Fluido(v, 16);
            Digita(v.m_editTCondensazione, "25");
            Rifiutato(v, "condensa piu fredda dell'aria");
            ASSERT_FALSE(m_ambiente->m_mostrati.empty());
            const QString testo = m_ambiente->m_mostrati.back().testo;
            EXPECT_TRUE(testo.startsWith(v.NomeCampo(v.m_editTCondensazione) + QLatin1Char(':'))) << testo.toStdString();
            EXPECT_TRUE(testo.contains(QStringLiteral("25 °C")) && testo.contains(QStringLiteral("30 °C"))) << testo.toStdString();
        }
}

// R404A direct expansion: the air is cooled, the refrigerant flow is a
// result and the distributors are sized; the calculation reloads.
TEST_F(VistaEvap, R404AEspansioneDiretta)
{
    CEvapView& v = *m_vista;
    EvaporatoreR404A(v);
    Digita(v.m_editSurriscaldamento, "5");
    Digita(v.m_editSottoraffreddamento, "2");
    m_fotografia = "evap_r404a";
    const risultato r = Calcola(v);
    ASSERT_GT(r.potenza, 0.0);
    EXPECT_LT(r.tUscitaGas, 27.0);
    EXPECT_GT(r.tUscitaGas, 0.0);
    EXPECT_GT(r.portataLiquido, 0.0);
    // The temperatures typed are the ones rated, whatever fields the
    // cursor passed through afterwards.
    EXPECT_DOUBLE_EQ(m_doc->m_dim.tEvaporazione, 0.0);
    EXPECT_DOUBLE_EQ(m_doc->m_dim.tCondensazione, 40.0);
    EXPECT_GT(m_doc->m_dim.titoloIngresso, 0.1);
    EXPECT_LT(m_doc->m_dim.titoloIngresso, 0.5);
    EXPECT_GE(m_doc->m_geom.nDistributori, 1);
    SalvaERicarica(r);
}

// Circuits left to the calculation are never ones the results sheet then
// flags: an evaporator's automatic circuits divide its tubes into equal
// circuits (R407C at 5 °C on 24 x 3 = 72 tubes once took 7, and the sheet
// said they do not divide; R410A on 16 x 4 = 64 took 6), the circuits show
// black, and the circuit length printed is the tubes of a circuit times the
// finned length.
TEST_F(VistaEvap, CircuitiAutomaticiMaiSegnalatiDallaScheda)
{
    struct Caso {
        long fluido;
        const char* tubi;
        const char* ranghi;
    } const casi[] = {{12, "24", "3"}, {16, "16", "4"}, {12, "18", "4"}, {16, "24", "3"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.fluido << ": " << c.tubi << " x " << c.ranghi);
        CEvapView& v = *m_vista;
        v.OnNuovo();
        Batteria(v, "27", c.ranghi, "0");
        Digita(v.m_editTubi, c.tubi);
        Fluido(v, c.fluido);
        Digita(v.m_editTEvaporazione, "5");
        Digita(v.m_editTCondensazione, "40");
        const risultato r = Calcola(v);
        ASSERT_GT(r.circuiti, 0);
        const int tubi = QByteArray(c.tubi).toInt() * QByteArray(c.ranghi).toInt();
        EXPECT_EQ(tubi % r.circuiti, 0) << r.circuiti << " circuits";
        risultato mostrato = r;
        const auto foglio = FoglioRisultati(mostrato, TB_EVAPORATORE);
        EXPECT_NE(foglio->PaginaGenerale()->Campo(1033)->ColoreTesto(), CPaginaRisultati::ROSSO);
        EXPECT_TRUE(foglio->PaginaGenerale()->Campo(1033)->toolTip().isEmpty());
        EXPECT_DOUBLE_EQ(foglio->PaginaEvaporatore()->TestoDi(1104).toDouble(), tubi / r.circuiti * 1.2);
    }
}

// Fins running below 0 °C: an R404A evaporator at -5 °C cooling air of 2 °C
// and 85 % freezes the water it takes out of the air. The results sheet tells
// the frost apart from the condensate and warns that the capacity falls as
// the frost grows; a coil above 0 °C shows neither.
TEST_F(VistaEvap, BrinaSulleAletteSottoZero)
{
    CEvapView& v = *m_vista;
    EvaporatoreR404A(v);
    Digita(v.m_numTAria, "2");
    Digita(v.m_numUmidita, "85");
    Digita(v.m_editTEvaporazione, "-5");
    m_fotografia = "evap_brina";
    const risultato r = Calcola(v);
    ASSERT_GT(r.condensa, 0.0);
    EXPECT_GT(r.brina, 0.5 * r.condensa);
    risultato mostrato = r;
    const auto foglio = FoglioRisultati(mostrato, TB_EVAPORATORE);
    const CRisGenPage& gen = *foglio->PaginaGenerale();
    EXPECT_NEAR(gen.TestoDi(1128).toDouble() + gen.TestoDi(1340).toDouble(), r.condensa, 0.06);
    EXPECT_NEAR(gen.TestoDi(1340).toDouble(), r.brina, 0.006);
    EXPECT_FALSE(TrovaControllo<QWidget>(&gen, 1340)->isHidden());
    const QString avviso = gen.TestoDi(1343);
    EXPECT_FALSE(TrovaControllo<QWidget>(&gen, 1343)->isHidden());
    EXPECT_TRUE(avviso.contains(QStringLiteral("sotto 0 °C")) && avviso.contains(QStringLiteral("brina"))
                && avviso.contains(QStringLiteral("La resa cala")))
        << avviso.toStdString();

    Digita(v.m_numTAria, "27");
    Digita(v.m_numUmidita, "50");
    Digita(v.m_editTEvaporazione, "5");
    const risultato caldo = Calcola(v);
    EXPECT_GT(caldo.condensa, 0.0);
    EXPECT_EQ(caldo.brina, 0.0);
    risultato mostratoCaldo = caldo;
    const auto altro = FoglioRisultati(mostratoCaldo, TB_EVAPORATORE);
    EXPECT_TRUE(TrovaControllo<QWidget>(altro->PaginaGenerale(), 1340)->isHidden());
    EXPECT_TRUE(TrovaControllo<QWidget>(altro->PaginaGenerale(), 1343)->isHidden());
}

// An evaporating pressure typed is rated as typed, at its own saturation
// temperature (the temperature field shows it rounded up), with the inlet
// quality of the liquid expanding to that temperature.
TEST_F(VistaEvap, PressioneDigitataValutataComeDigitata)
{
    CEvapView& v = *m_vista;
    EvaporatoreR404A(v);
    Digita(v.m_editPEvaporazione, "5");
    ASSERT_GT(Calcola(v).potenza, 0.0);
    const dim& d = m_doc->m_dim;
    const double tSat = *TemperaturaSaturazione(*CreaRefrigerante(13), 5.0);
    EXPECT_DOUBLE_EQ(d.pEvaporazione, 5.0);
    EXPECT_DOUBLE_EQ(d.tEvaporazione, tSat);
    EXPECT_DOUBLE_EQ(d.tLiquidoIngresso, tSat);
    EXPECT_DOUBLE_EQ(v.m_editTEvaporazione->text().toDouble(), std::ceil(tSat * 100.0) / 100.0);
    EXPECT_DOUBLE_EQ(d.titoloIngresso, *TitoloIngresso(*CreaRefrigerante(13), d.tCondensazione - 2.0, tSat));
}

TEST_F(VistaEvap, AnidrideCarbonicaEAmmoniaSovralimentata)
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
        CEditHNum* CEvapView::*campo = nullptr; // the field named first, when one is
        const char* testo = nullptr;            // and a part of the message
    };
    const Caso casi[] = {
        {"evaporazione sopra la condensazione", [](CEvapView& v) { Digita(v.m_editTEvaporazione, "15");
                                                                    Digita(v.m_editTCondensazione, "10"); }},
        {"evaporazione sopra l'aria", [](CEvapView& v) { Digita(v.m_editTEvaporazione, "30"); },
         &CEvapView::m_editTEvaporazione, "(27 °C)"},
        // The air an evaporator cools cannot leave warmer than it came.
        {"aria in uscita sopra l'ingresso",
         [](CEvapView& v) {
             Scegli(v.m_tipoDato, 2);
             Digita(v.m_numValore, "28");
         },
         &CEvapView::m_numValore, "tra 0 e 27 °C"},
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
        if (c.campo) {
            SCOPED_TRACE(c.nome);
            DettoSulCampo(v, v.*c.campo, c.testo);
        }
    }
}

// A liquid line colder than the evaporator gives no inlet vapour quality:
// the box says so in the interface language.
TEST_F(VistaEvap, TitoloIngressoImpossibileNellaLinguaDellInterfaccia)
{
    for (const auto& [lingua, atteso] : {std::pair{"Italiano", "Errore nel calcolo del titolo"},
                                         std::pair{"English", "Error computing the inlet vapour quality"}}) {
        SCOPED_TRACE(lingua);
        ASSERT_TRUE(g_language.Open(QString::fromLatin1(lingua), theApp().m_pConnLang));
        m_vista.reset();
        m_vista = NuovaVista(m_doc);
        CEvapView& v = *m_vista;
        Batteria(v, "27", "4", "8");
        Fluido(v, 13);
        Digita(v.m_editTEvaporazione, "0");
        Digita(v.m_editTCondensazione, "40");
        Digita(v.m_editSottoraffreddamento, "45");
        Rifiutato(v, lingua);
        ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
        EXPECT_EQ(m_ambiente->m_mostrati.back().testo, QString::fromLatin1(atteso));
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
        // The pressure drop reads to the 2 decimals of the results page.
        ASSERT_NE(RoundTo(dlg.m_perditaCarico, 2), dlg.m_perditaCarico);
        EXPECT_EQ(dlg.m_editPerdita->text(), QString::number(dlg.m_perditaCarico, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$"))));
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

namespace {

// The header-size dialog opens on the coil's counts (one where none is
// given), couples the sizes as the coil kind wants, writes the coil only on
// OK and leaves the automatic setting alone on Cancel.
TEST_F(VistaCond, DiametriCollettori)
{
    geom g;
    g.collettoreOut.numero = 2;
    const bool automatici = g_collettoriAutomatici;
    {
        g_collettoriAutomatici = false;
        CInputDiamCollDlg dlg(g, 1, TB_CONDENSATORE, false, false, theApp().m_pConnBatterie);
        EXPECT_EQ(dlg.m_nCollettoriIn->text(), QStringLiteral("1"));
        EXPECT_EQ(dlg.m_nCollettoriOut->text(), QStringLiteral("2"));
        EXPECT_EQ(dlg.m_nAttacchiIn->text(), QStringLiteral("1"));
        EXPECT_EQ(dlg.m_nAttacchiOut->text(), QStringLiteral("1"));
        ASSERT_GT(dlg.m_collettoreIn->count(), 5);
        EXPECT_TRUE(dlg.m_collettoreIn->isEnabled());
        // A condenser: the inlet connection follows the inlet header, the
        // outlet side stays as it was.
        Scegli(dlg.m_collettoreIn, 4);
        EXPECT_EQ(dlg.m_attaccoIn->currentIndex(), 4);
        EXPECT_EQ(dlg.m_collettoreOut->currentIndex(), 0);
        Scegli(dlg.m_collettoreOut, 3);
        EXPECT_EQ(dlg.m_attaccoOut->currentIndex(), 3);
        Digita(dlg.m_nCollettoriIn, "3");
        Fotografa(dlg, QStringLiteral("diametri_collettori"));
        dlg.reject();
    }
    EXPECT_EQ(g.collettoreIn.numero, 0);
    EXPECT_EQ(g.collettoreIn.dimensione, 0);
    EXPECT_FALSE(g_collettoriAutomatici);

    {
        CInputDiamCollDlg dlg(g, 1, TB_CONDENSATORE, false, false, theApp().m_pConnBatterie);
        Scegli(dlg.m_collettoreIn, 4);
        Scegli(dlg.m_collettoreOut, 3);
        Digita(dlg.m_nCollettoriIn, "3");
        dlg.accept();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    EXPECT_EQ(g.collettoreIn.numero, 3);
    EXPECT_EQ(g.collettoreOut.numero, 2);
    EXPECT_EQ(g.collettoreIn.dimensione, 4);
    EXPECT_EQ(g.attaccoIn.diametro, 4);
    EXPECT_EQ(g.collettoreOut.dimensione, 3);
    EXPECT_FALSE(g.collettoreIn.testoDimensione.empty());

    // A single-phase coil: the inlet header size carries to every size.
    {
        CInputDiamCollDlg dlg(g, 1, TB_MONOFASE, false, true, theApp().m_pConnBatterie);
        Scegli(dlg.m_collettoreIn, 6);
        for (QComboBox* lista : {dlg.m_attaccoIn, dlg.m_collettoreOut, dlg.m_attaccoOut})
            EXPECT_EQ(lista->currentIndex(), 6);
        // Automatic: every size back to the rules, the counts kept.
        dlg.m_radioAutomatico->click();
        EXPECT_FALSE(dlg.m_collettoreOut->isEnabled());
        dlg.accept();
    }
    EXPECT_TRUE(g_collettoriAutomatici);
    EXPECT_EQ(g.collettoreIn.dimensione, -1);
    EXPECT_EQ(g.collettoreOut.dimensione, -1);
    EXPECT_EQ(g.attaccoIn.diametro, -1);
    EXPECT_EQ(g.attaccoOut.diametro, -1);
    EXPECT_EQ(g.collettoreIn.numero, 3);

    // A direct-expansion evaporator is fed through distributors: no inlet
    // header or connection to choose.
    {
        g_collettoriAutomatici = false;
        CInputDiamCollDlg dlg(g, 1, TB_EVAPORATORE, true, false, theApp().m_pConnBatterie);
        EXPECT_EQ(dlg.m_nCollettoriIn->text(), QStringLiteral("0"));
        EXPECT_EQ(dlg.m_nAttacchiIn->text(), QStringLiteral("0"));
        EXPECT_FALSE(dlg.m_collettoreIn->isEnabled());
        EXPECT_FALSE(dlg.m_attaccoIn->isEnabled());
        EXPECT_TRUE(dlg.m_collettoreOut->isEnabled());
    }
    g_collettoriAutomatici = automatici;
}

// The screens' header button opens the dialog through the program's
// services, and the evaporator's results sheet offers the distributor dialog,
// which changes the coil only on OK.
TEST_F(VistaEvap, ServiziDelleSchermate)
{
    CServiziVista vuoti;
    CSostituisciServizi servizi(vuoti);
    RegistraServiziBifase();
    ASSERT_TRUE(ServiziVista().diametriCollettori);
    ASSERT_TRUE(ServiziVista().serviziRisultati);
    CServiziRisultati condensatore;
    ServiziVista().serviziRisultati(condensatore, TB_CONDENSATORE, *m_doc);
    EXPECT_FALSE(condensatore.capillari);

    CServiziRisultati evaporatore;
    ServiziVista().serviziRisultati(evaporatore, TB_EVAPORATORE, *m_doc);
    ASSERT_TRUE(evaporatore.capillari);
    geom& g = m_doc->m_geom;
    g.nDistributori = 2;
    g.circuiti = 8;
    for (size_t i = 0; i < 2; ++i)
        g.circuitiDistributori[i] = {4, 1, 2, 3, 4};
    dim& d = m_doc->m_dim;
    d.liquido.id = 13;
    d.tEvaporazione = -10.0;
    d.tCondensazione = 40.0;
    auto freon = CreaRefrigerante(13);
    d.titoloIngresso = *TitoloIngresso(*freon, 38.0, -10.0);
    risultato r;
    r.portataLiquido = 240.0;
    r.circuiti = 8;
    int aperti = 0;
    m_dialogo = [&](QDialog& dlg) {
        ++aperti;
        EXPECT_NE(qobject_cast<CDlgCapillari*>(&dlg), nullptr);
        return IDCANCEL;
    };
    evaporatore.capillari(r);
    EXPECT_EQ(aperti, 1);
    EXPECT_EQ(g.lunghezzaCapillare[0], 0.0);
    m_dialogo = [&](QDialog& dlg) {
        auto* capillari = qobject_cast<CDlgCapillari*>(&dlg);
        if (!capillari)
            return IDCANCEL;
        Digita(capillari->m_editLunghezza, "900");
        capillari->accept();
        return IDOK;
    };
    evaporatore.capillari(r);
    EXPECT_EQ(g.lunghezzaCapillare[0], 900.0);
    EXPECT_EQ(g.lunghezzaCapillare[1], 900.0);
    EXPECT_EQ(g.lunghezzaCapillare[2], 0.0);

    bool aperto = false;
    m_dialogo = [&](QDialog& dlg) {
        aperto = qobject_cast<CInputDiamCollDlg*>(&dlg) != nullptr;
        return IDCANCEL;
    };
    ServiziVista().diametriCollettori(1, TB_EVAPORATORE, g, m_vista.get());
    EXPECT_TRUE(aperto);
}

} // namespace

namespace {

// The pressure-equipment category of a rated R404A evaporator: from the
// results sheet the dialog classifies the coil as rated and leaves the
// calculation alone, OK or not; as the free calculator it climbs from
// category I to IV with the design pressure, refuses a fluid outside the
// fluid table and writes its values into the document only on OK.
TEST_F(VistaEvap, CategoriaPED)
{
    CEvapView& v = *m_vista;
    EvaporatoreR404A(v);
    ASSERT_GT(Calcola(v).potenza, 0.0);
    const geom prima = m_doc->m_geom;
    const double pressioneMax = m_doc->m_pressioneMax;

    CServiziVista vuoti;
    CSostituisciServizi servizi(vuoti);
    RegistraServiziBifase();
    CServiziRisultati scheda;
    ServiziVista().serviziRisultati(scheda, TB_EVAPORATORE, *m_doc);
    ASSERT_TRUE(scheda.ped);
    int categoria = -2;
    m_dialogo = [&](QDialog& d) {
        auto* ped = qobject_cast<CDlgCalcoloPED*>(&d);
        if (!ped)
            return IDCANCEL;
        categoria = ped->Risultato().categoria;
        EXPECT_DOUBLE_EQ(ped->m_editPProgetto->text().toDouble(), pressioneMax);
        EXPECT_GT(ped->Volume(), 0.0);
        Digita(ped->m_editPProgetto, "90");
        Digita(ped->m_editRanghi, "8");
        EXPECT_TRUE(ped->OnCalcola());
        ped->resize(ped->sizeHint());
        Fotografa(*ped, QStringLiteral("ped_risultati"));
        ped->accept();
        return IDOK;
    };
    scheda.ped();
    EXPECT_GE(categoria, 0);
    EXPECT_EQ(m_doc->m_pressioneMax, pressioneMax);
    EXPECT_EQ(m_doc->m_geom.ranghi, prima.ranghi);
    EXPECT_EQ(m_doc->m_geom.altezza, prima.altezza);
    EXPECT_EQ(m_doc->m_geom.collettoreOut.dimensione, prima.collettoreOut.dimensione);

    CDlgCalcoloPED dlg(*m_doc, false);
    Digita(dlg.m_editRanghi, "8");
    Digita(dlg.m_editTubi, "40");
    Digita(dlg.m_editLunghezza, "3000");
    // Classified on the coil's whole volume.
    dlg.m_comboApparecchio->setCurrentIndex(1);
    struct Caso {
        const char* ps;
        int categoria;
    };
    for (const Caso& c : {Caso{"0.3", -1}, Caso{"1", 1}, Caso{"3", 2}, Caso{"10", 3}, Caso{"20", 4}}) {
        Digita(dlg.m_editPProgetto, c.ps);
        ASSERT_TRUE(dlg.OnCalcola()) << c.ps;
        EXPECT_EQ(dlg.Risultato().categoria, c.categoria) << c.ps << " bar, " << dlg.Volume() << " l";
    }
    EXPECT_EQ(dlg.m_lblCategoria->text(), TestoVista(74466));
    EXPECT_EQ(m_doc->m_pressioneMax, pressioneMax);
    // Carbon dioxide has no row in the fluid table: said, and nothing classified.
    ASSERT_TRUE(dlg.m_comboFluido->SelectValue(43));
    m_ambiente->m_mostrati.clear();
    EXPECT_FALSE(dlg.OnCalcola());
    ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
    EXPECT_EQ(m_ambiente->m_mostrati[0].testo, TestoVista(75140));
    EXPECT_EQ(dlg.m_lblCategoria->text(), TestoVista(74466));
    ASSERT_TRUE(dlg.m_comboFluido->SelectValue(13));
    Digita(dlg.m_editPProgetto, "32");
    dlg.accept();
    EXPECT_EQ(m_doc->m_pressioneMax, 32.0);
    EXPECT_EQ(m_doc->m_geom.ranghi, 8);
    EXPECT_EQ(m_doc->m_geom.lunghezza, 3000);
}

// The dialog's fluids are named in the working language, as on the coil
// screens; each fluid kind reads as its code and its name in that language,
// the item keeping the code, whole in the list's width.
TEST_F(VistaEvap, FluidiDelCalcoloPEDNellaLinguaDellInterfaccia)
{
    struct Caso {
        const char* lingua;
        const char* acqua;
        const char* primo;   // the first fluid kind
        const char* ultimo;  // the last
    };
    const Caso casi[] = {{"Italiano", "Acqua", "AC - Acqua calda (fino a 100 °C)", "OIL - Olio"},
                         {"English", "Water", "AC - Hot water (up to 100 °C)", "OIL - Oil"}};
    const QStringList codici{"AC", "AR", "VAP", "COND", "ED", "AS", "OIL"};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.lingua);
        ASSERT_TRUE(g_language.Open(QLatin1String(c.lingua), theApp().m_pConnLang));
        CDlgCalcoloPED dlg(*m_doc, false);
        ASSERT_TRUE(dlg.m_comboFluido->SelectValue(1));
        EXPECT_EQ(dlg.m_comboFluido->currentText(), QString::fromUtf8(c.acqua));
        QComboBox* tipi = dlg.m_comboTipoFluido;
        ASSERT_EQ(tipi->count(), codici.size());
        EXPECT_EQ(tipi->itemText(0).toStdString(), c.primo);
        EXPECT_EQ(tipi->itemText(tipi->count() - 1).toStdString(), c.ultimo);
        dlg.show();
        QApplication::processEvents();
        // Wide enough for its longest entry.
        EXPECT_LE(tipi->sizeHint().width(), tipi->width());
        for (int i = 0; i < tipi->count(); ++i) {
            const QString testo = tipi->itemText(i);
            EXPECT_EQ(tipi->itemData(i).toString().toStdString(), codici[i].toStdString());
            EXPECT_EQ(tipi->findText(codici[i] + QStringLiteral(" - "), Qt::MatchStartsWith), i);
            EXPECT_GT(testo.size(), codici[i].size() + 3) << testo.toStdString();
            EXPECT_LE(tipi->fontMetrics().horizontalAdvance(testo), tipi->width()) << testo.toStdString();
        }
        Fotografa(dlg, QStringLiteral("calcolo-ped-%1").arg(QLatin1String(c.lingua)));
    }
    ASSERT_TRUE(g_language.Open(QStringLiteral("Italiano"), theApp().m_pConnLang));
}

// The calculation options of a coil screen are titled in the working language.
TEST_F(VistaEvap, OpzioniDiCalcoloNellaLinguaDellInterfaccia)
{
    ASSERT_TRUE(g_language.Open(QStringLiteral("English"), theApp().m_pConnLang));
    QString titolo;
    m_dialogo = [&titolo](QDialog& d) {
        titolo = d.windowTitle();
        return IDCANCEL;
    };
    m_vista->OnComando(CPluvinaView::ID_OPZIONI_CALCOLO);
    EXPECT_EQ(titolo, QStringLiteral("Calculation options"));
    ASSERT_TRUE(g_language.Open(QStringLiteral("Italiano"), theApp().m_pConnLang));
}

} // namespace

namespace {

// The rated duty in W (the engines give kcal/h, 860 to the kW).
double PotenzaW(const risultato& r)
{
    return r.potenza * 1000.0 / 860.0;
}

// Weight and internal volume count the headers the run sized, and the
// stored results carry them.
void PesoEVolumeConCollettori(CPluvinaDoc& doc, CPluvinaView& v)
{
    CMaker& regole = doc.m_maker;
    const geom& g = doc.m_geom;
    geom senza = g;
    senza.collettoreIn.numero = senza.collettoreOut.numero = 0;
    senza.collettoreIn.diametroEsterno = senza.collettoreOut.diametroEsterno = 0.0;
    senza.collettoreIn.spessore = senza.collettoreOut.spessore = 0.0;
    EXPECT_GT(regole.CalcolaPeso(g), regole.CalcolaPeso(senza));
    EXPECT_GT(regole.CalcolaVolumeInterno(g), regole.CalcolaVolumeInterno(senza));
    ASSERT_TRUE(v.SalvaCalcolo());
    ADORecSet rs(theApp().m_pConnCalcoli);
    ASSERT_TRUE(rs.OpenSql(adOpenStatic, QStringLiteral("SELECT * FROM RISULTATI WHERE IDCALCOLI = ?1"),
                           {doc.m_nIdCalcolo}, adLockReadOnly));
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_NEAR(rs.GetFieldValue(15).toDouble(), regole.CalcolaPeso(g), 1e-6);
    EXPECT_NEAR(rs.GetFieldValue(16).toDouble(), regole.CalcolaVolumeInterno(g) * 1000.0, 1e-6);
}

// An R410A condenser and a steam coil: after Calculate the inlet header is
// the rules' for the duty (refrigerant) or for the steam velocity in the
// tubes (steam), the outlet header follows it, the connections are sized,
// the coil code names the kind and its headers, and weight and volume count
// them.
TEST_F(VistaCond, CollettoriDimensionatiDalCalcolo)
{
    g_collettoriAutomatici = true;
    struct Caso {
        const char* nome;
        long codice;
        const char* tCondensazione;
        const char* pCondensazione;
        const char* tAria;
        const char* parola;
    };
    for (const Caso& c : {Caso{"R410A", 16, "45", nullptr, "30", "COND"}, Caso{"vapore", 9, nullptr, "2", "10", "VAP"}}) {
        SCOPED_TRACE(c.nome);
        m_vista->OnNuovo();
        CCondView& v = *m_vista;
        // Steam needs more circuits than a refrigerant to stay within 20 m/s.
        Batteria(v, c.tAria, "3", c.codice == 9 ? "24" : "8");
        Fluido(v, c.codice);
        if (c.tCondensazione)
            Digita(v.m_editTCondensazione, c.tCondensazione);
        else
            Digita(v.m_numTLiquido, c.pCondensazione);
        m_fotografia = c.codice == 9 ? "collettori_vapore" : "collettori_r410a";
        const risultato r = Calcola(v);
        m_fotografia = nullptr;
        ASSERT_GT(r.potenza, 0.0);
        const geom& g = m_doc->m_geom;
        const dim& d = m_doc->m_dim;
        CMaker& regole = m_doc->m_maker;
        geom atteso = g;
        if (c.codice == 9) {
            const auto vapore = CreaRefrigerante(9);
            ASSERT_NE(vapore, nullptr);
            const double portata = r.portataLiquido / 3600.0 * vapore->vbisp(d.pCondensazione);
            ASSERT_EQ(regole.DimensionaAttaccoIngresso(atteso, portata, 9, PotenzaW(r)), REGOLE_OK);
            ASSERT_EQ(regole.DimensionaAttaccoUscita(atteso, 0.0, 9), REGOLE_OK);
            // The condensate leaves through a smaller header than the steam enters.
            EXPECT_LE(g.collettoreOut.dimensione, g.collettoreIn.dimensione);
        } else {
            ASSERT_EQ(regole.DimensionaAttaccoIngresso(atteso, 0.0, 16, PotenzaW(r)), REGOLE_OK);
            ASSERT_EQ(regole.DimensionaAttaccoUscita(atteso, 0.0, 16), REGOLE_OK);
            ASSERT_EQ(regole.DimensionaCollettoriBifase(atteso, d, *CreaRefrigerante(16), PotenzaW(r)), REGOLE_OK);
        }
        EXPECT_GE(g.collettoreIn.dimensione, 0);
        EXPECT_EQ(g.collettoreIn.dimensione, atteso.collettoreIn.dimensione);
        EXPECT_EQ(g.collettoreIn.numero, atteso.collettoreIn.numero);
        EXPECT_EQ(g.collettoreOut.dimensione, atteso.collettoreOut.dimensione);
        EXPECT_EQ(g.attaccoIn.diametro, atteso.attaccoIn.diametro);
        EXPECT_EQ(g.attaccoOut.diametro, atteso.attaccoOut.diametro);
        EXPECT_GT(g.collettoreIn.diametroEsterno, 0.0);
        EXPECT_FALSE(g.collettoreIn.testoDimensione.empty());
        EXPECT_FALSE(g.attaccoIn.testo.empty());
        EXPECT_NE(g.codiceBatteria.find(c.parola), std::string::npos) << g.codiceBatteria;
        PesoEVolumeConCollettori(*m_doc, v);
        // The velocities the results give are those in the headers sized:
        // the vapour entering the inlet header, the liquid leaving the outlet one.
        auto area = [](const collettore& h) {
            const double di = (h.diametroEsterno - 2.0 * h.spessore) / 1000.0;
            return 0.25 * 3.14159265358979 * di * di * h.numero;
        };
        const auto fluido = CreaRefrigerante(c.codice);
        ASSERT_NE(fluido, nullptr);
        const double m = r.portataLiquido / 3600.0;
        const double vIn = m * fluido->vvap(d.tLiquidoIngresso, d.pCondensazione) / area(g.collettoreIn);
        const double vOut = m * fluido->vprimp(d.pCondensazione) / area(g.collettoreOut);
        EXPECT_NEAR(r.velocitaBifase[0], vIn, 0.02 * vIn);
        EXPECT_NEAR(r.velocitaBifase[1], vOut, 0.03 * vOut);
    }
}

// An R404A direct-expansion evaporator: the suction header is sized, the
// distributors stay the engine's and stand in for an inlet header, the
// connections are sized by the refrigerant and the duty.
TEST_F(VistaEvap, CollettoriDimensionatiDalCalcolo)
{
    g_collettoriAutomatici = true;
    CEvapView& v = *m_vista;
    EvaporatoreR404A(v);
    Digita(v.m_editSurriscaldamento, "5");
    m_fotografia = "collettori_evap";
    const risultato r = Calcola(v);
    m_fotografia = nullptr;
    ASSERT_GT(r.potenza, 0.0);
    const geom& g = m_doc->m_geom;
    EXPECT_GE(g.nDistributori, 1);
    EXPECT_EQ(g.collettoreIn.numero, 0);
    EXPECT_GE(g.collettoreOut.numero, 1);
    EXPECT_GE(g.collettoreOut.dimensione, 0);
    EXPECT_GT(g.collettoreOut.diametroEsterno, 0.0);
    EXPECT_FALSE(g.collettoreOut.testoDimensione.empty());
    EXPECT_GE(g.attaccoIn.diametro, 0);
    EXPECT_GE(g.attaccoOut.diametro, 0);
    EXPECT_NE(g.codiceBatteria.find("ED"), std::string::npos) << g.codiceBatteria;
    CMaker& regole = m_doc->m_maker;
    geom atteso = g;
    ASSERT_EQ(regole.DimensionaCollettoreUscita(atteso, 0, 0, 13, 0, PotenzaW(r)), REGOLE_OK);
    EXPECT_EQ(g.collettoreOut.dimensione, atteso.collettoreOut.dimensione);
    EXPECT_DOUBLE_EQ(g.collettoreOut.diametroEsterno, atteso.collettoreOut.diametroEsterno);
    PesoEVolumeConCollettori(*m_doc, v);
}

// The refrigerant tabs share one document. After a rating on one tab the
// program does not make its window active again before the user types into
// the other tab, so the height field does not follow the tubes typed there:
// the tubes typed are the ones rated.
TEST_F(VistaEvap, CondensatoreDopoLEvaporatore)
{
    const auto cond = SchermataAccanto<CCondView>();
    EvaporatoreR404A(*m_vista);
    ASSERT_GT(Calcola(*m_vista).potenza, 0.0);
    CambiaScheda(*m_vista, 2, *cond, 3);
    BatteriaSenzaFuoco(*cond, "30", "3", "8");
    Fluido(*cond, 16);
    Scrivi(cond->m_editTCondensazione, QStringLiteral("45"));
    const risultato r = Calcola(*cond);
    EXPECT_GT(r.potenza, 0.0);
    EXPECT_EQ(m_doc->m_geom.tubi, 24);
    EXPECT_GT(r.tUscitaGas, 30.0);
}

// The refrigerant tabs share one document, but each keeps its own
// calculation's offer header: the print window of one never starts with
// the reference printed on the other, a save of one never stores the other's
// customer, and a new calculation has none.
TEST_F(VistaCond, OgniSchedaTieneIlRiferimentoDelSuoCalcolo)
{
    const auto evap = SchermataAccanto<CEvapView>();
    m_doc->ImpostaIntestazione({QStringLiteral("Rossi"), QStringLiteral("Condensatore UTA 2"), {}, {}});
    CambiaScheda(*m_vista, 3, *evap, 2);
    EXPECT_EQ(m_doc->m_strRiferimento, QString());
    EXPECT_EQ(m_doc->m_strCliente, QString());
    m_doc->ImpostaIntestazione({QStringLiteral("Bianchi"), QStringLiteral("Evaporatore cella 1"), {}, {}});
    CambiaScheda(*evap, 2, *m_vista, 3);
    EXPECT_EQ(m_doc->m_strRiferimento, QStringLiteral("Condensatore UTA 2"));
    EXPECT_EQ(m_doc->m_strCliente, QStringLiteral("Rossi"));
    CambiaScheda(*m_vista, 3, *evap, 2);
    EXPECT_EQ(m_doc->m_strRiferimento, QStringLiteral("Evaporatore cella 1"));
    EXPECT_EQ(m_doc->m_strCliente, QStringLiteral("Bianchi"));
    evap->NuovoCalcolo();
    EXPECT_EQ(m_doc->m_strRiferimento, QString());
    EXPECT_EQ(m_doc->m_strCliente, QString());
}

TEST_F(VistaCond, EvaporatoreDopoIlCondensatore)
{
    const auto evap = SchermataAccanto<CEvapView>();
    Batteria(*m_vista, "30", "3", "8");
    Fluido(*m_vista, 16);
    Digita(m_vista->m_editTCondensazione, "45");
    ASSERT_GT(Calcola(*m_vista).potenza, 0.0);
    CambiaScheda(*m_vista, 3, *evap, 2);
    BatteriaSenzaFuoco(*evap, "27", "4", "8");
    Fluido(*evap, 13);
    Scrivi(evap->m_editTEvaporazione, QStringLiteral("0"));
    Scrivi(evap->m_editTCondensazione, QStringLiteral("40"));
    const risultato r = Calcola(*evap);
    EXPECT_GT(r.potenza, 0.0);
    EXPECT_EQ(m_doc->m_geom.tubi, 24);
    EXPECT_LT(r.tUscitaGas, 27.0);
}

} // namespace
