#include "AmbienteProva.h"
#include "CDlgStampaGen.h"
#include "CDlgStampaListini.h"
#include "CDlgStampaProgetto.h"
#include "CEditH.h"
#include "CEditHNum.h"
#include "CJovDlgStampa.h"
#include "CLumoDlgStampa.h"
#include "IdControllo.h"
#include "NumeriLingua.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

namespace {

template <typename T = QWidget>
T* Ctrl(const QWidget& dialogo, int id)
{
    T* c = TrovaControllo<T>(&dialogo, id);
    EXPECT_NE(c, nullptr) << "control " << id;
    return c;
}

bool Spuntato(const QWidget& d, int id)
{
    return Ctrl<QAbstractButton>(d, id)->isChecked();
}

bool Attivo(const QWidget& d, int id)
{
    return Ctrl<QWidget>(d, id)->isEnabled();
}

void Clic(const QWidget& d, int id)
{
    QAbstractButton* b = Ctrl<QAbstractButton>(d, id);
    ASSERT_TRUE(b->isEnabled()) << "control " << id;
    b->click();
}

class Dialoghi : public AmbienteProva {
protected:
    // The drawing library: records the calls the dialog makes.
    class CDisegnoFinto : public CDisegnoReport {
    public:
        QStringList chiamate;
        bool SetDrawingType(int tipo, geom*, int idDisegno, long idCalcolo) override
        {
            chiamate << QStringLiteral("SetDrawingType %1 %2 %3").arg(tipo).arg(idDisegno).arg(idCalcolo);
            return true;
        }
        void CreaElencoQuote() override { chiamate << QStringLiteral("CreaElencoQuote"); }
        void CalcolaValoreQuote() override { chiamate << QStringLiteral("CalcolaValoreQuote"); }
        void SelectDrawing(QWidget*) override
        {
            chiamate << QStringLiteral("SelectDrawing");
            m_nIdDisegno = 202;
            m_nIdImg = 9;
        }
    };

    CDocumentoProva m_doc;
};

// ------------------------------------------------------------ the common part

TEST_F(Dialoghi, ElencoDeiReportDelTipoEDellEdizioneEScelta)
{
    CJovDlgStampa d(&m_doc, m_ambiente);
    d.m_nTipoReport = 2;
    d.show();
    QListWidget* elenco = Ctrl<QListWidget>(d, 1209);
    ASSERT_EQ(elenco->count(), 2);
    EXPECT_EQ(elenco->item(0)->text(), QStringLiteral("Scheda tecnica evaporatore"));
    EXPECT_EQ(elenco->item(1)->text(), QStringLiteral("Offerta batteria"));
    EXPECT_TRUE(elenco->isEnabled());
    Clic(d, IDOK);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.m_strNomeReport, QStringLiteral("jovevap.ogl"));
}

TEST_F(Dialoghi, CertificazioneBloccaLElenco)
{
    g_tipoCertificazione = 1;
    CJovDlgStampa d(&m_doc, m_ambiente);
    d.m_nTipoReport = 1;
    d.show();
    QListWidget* elenco = Ctrl<QListWidget>(d, 1209);
    EXPECT_FALSE(elenco->isEnabled());
    EXPECT_EQ(elenco->currentRow(), 0) << "no certified layout: the first stays";
}

TEST_F(Dialoghi, SalvataggioSecondoLoStatoDelDocumento)
{
    {
        m_doc.nuovoProgetto = true;
        CJovDlgStampa d(&m_doc, m_ambiente);
        d.show();
        EXPECT_TRUE(Spuntato(d, 1197));
        for (int id : {1198, 1199, 1226, 1426})
            EXPECT_FALSE(Attivo(d, id)) << id;
    }
    {
        m_doc.nuovoProgetto = false;
        m_doc.idCalcolo = -1;
        CJovDlgStampa d(&m_doc, m_ambiente);
        d.show();
        EXPECT_FALSE(Attivo(d, 1198)) << "not stored: nothing to change";
        EXPECT_TRUE(Spuntato(d, 1199));
        EXPECT_TRUE(Attivo(d, 1226));
    }
}

// The batch prints store each row themselves: the JOV dialog they show
// offers no save-as choice, and its OK leaves the document's choice alone.
TEST_F(Dialoghi, JovInUnaStampaInSerieNonOffreIlSalvataggio)
{
    m_doc.nuovoProgetto = false;
    m_doc.idCalcolo = 12;
    CJovDlgStampa d(&m_doc, m_ambiente);
    d.m_nTipoReport = 1;
    d.m_bSalvataggio = false;
    d.show();
    for (int id : {1463, 1197, 1198, 1199, 1226, 1426})
        EXPECT_FALSE(Ctrl<QWidget>(d, id)->isVisibleTo(&d)) << id;
    EXPECT_TRUE(Ctrl<QWidget>(d, 1209)->isVisibleTo(&d));
    Fotografa(d, QStringLiteral("dialogo-jov-stampa-in-serie"));
    Clic(d, 1222);
    Clic(d, IDOK);
    EXPECT_FALSE(m_doc.nuovoProgetto);
    EXPECT_FALSE(m_doc.nuovaRevisione) << "a preview in a batch adds no revision";
}

TEST_F(Dialoghi, AnteprimaDiUnCalcoloSalvatoPropostaComeRevisioneFuoriLumo)
{
    m_doc.nuovoProgetto = false;
    m_doc.idCalcolo = 12;
    for (const int ditta : {DITTA_JOV, DITTA_LUMO}) {
        g_nDitta = ditta;
        CJovDlgStampa d(&m_doc, m_ambiente);
        d.show();
        Clic(d, 1222);
        EXPECT_TRUE(Spuntato(d, 1198)) << ditta;
        EXPECT_EQ(Spuntato(d, 1226), ditta != DITTA_LUMO) << ditta;
    }
}

TEST_F(Dialoghi, NuovoCalcoloCancellaLaRevisioneScrittaEOKLoDiceAlDocumento)
{
    m_doc.nuovoProgetto = false;
    m_doc.idCalcolo = 12;
    m_doc.revisione = QStringLiteral("S. 2/3");
    CJovDlgStampa d(&m_doc, m_ambiente);
    d.show();
    Clic(d, 1198);
    Clic(d, 1226);
    QTest::keyClicks(Ctrl<CEditH>(d, 1426), QStringLiteral("nuovi prezzi"));
    Clic(d, 1199);
    EXPECT_FALSE(Spuntato(d, 1226));
    EXPECT_TRUE(Ctrl<CEditH>(d, 1426)->text().isEmpty());
    EXPECT_FALSE(Attivo(d, 1426));

    Clic(d, 1198);
    Clic(d, 1226);
    QTest::keyClicks(Ctrl<CEditH>(d, 1426), QStringLiteral("nuovi prezzi"));
    Clic(d, IDOK);
    EXPECT_FALSE(m_doc.nuovoProgetto);
    EXPECT_FALSE(m_doc.nuovoCalcolo);
    EXPECT_TRUE(m_doc.nuovaRevisione);
    EXPECT_EQ(d.m_strMotivo, QStringLiteral("nuovi prezzi"));
    EXPECT_EQ(m_doc.revisione, QStringLiteral("S. 2/3"));
}

TEST_F(Dialoghi, AnnullaNonCambiaIlDocumento)
{
    m_doc.nuovoProgetto = false;
    m_doc.idCalcolo = 12;
    CJovDlgStampa d(&m_doc, m_ambiente);
    d.show();
    Clic(d, 1198);
    Clic(d, IDCANCEL);
    EXPECT_FALSE(m_doc.nuovoProgetto);
    EXPECT_TRUE(m_doc.nuovoCalcolo);
}

TEST_F(Dialoghi, LaStampaDiTuttoNonCambiaComeSiSalvera)
{
    m_doc.nuovoProgetto = true;
    CDlgStampaProgetto d(&m_doc, m_ambiente);
    d.show();
    EXPECT_FALSE(Ctrl<QWidget>(d, 1197)->isVisibleTo(&d));
    Clic(d, IDOK);
    EXPECT_TRUE(m_doc.nuovoProgetto) << "no save choice shown, none made";
    // Each calculation prints in its own print's language and layout: none is offered.
    EXPECT_EQ(TrovaControllo<QWidget>(&d, 1010), nullptr);
    EXPECT_FALSE(Ctrl<QWidget>(d, 1209)->isVisibleTo(&d));
}

TEST_F(Dialoghi, AggiungiAlPdfEAnnullaSulFileTieneQuelloDiPrima)
{
    Scrivi("Options", "AddPDF", QStringLiteral("/archivio/offerte.pdf"));
    CJovDlgStampa d(&m_doc, m_ambiente);
    d.show();
    EXPECT_FALSE(Attivo(d, 1229));
    Clic(d, 1224);
    Clic(d, 1229);
    EXPECT_EQ(Ctrl<CEditH>(d, 1427)->text(), QStringLiteral("/archivio/offerte.pdf"));
    {
        CSostituisciModali seam([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
        Clic(d, 1489);
    }
    EXPECT_EQ(Leggi("Options", "AddPDF"), QStringLiteral("/archivio/offerte.pdf"));
    EXPECT_EQ(Ctrl<CEditH>(d, 1427)->text(), QStringLiteral("/archivio/offerte.pdf"));
    const QString nuovo = m_cartella.filePath(QStringLiteral("nuovo.pdf"));
    {
        CSostituisciModali seam([&](QDialog& f) {
            qobject_cast<QFileDialog*>(&f)->selectFile(nuovo);
            return static_cast<int>(QDialog::Accepted);
        });
        Clic(d, 1489);
    }
    EXPECT_EQ(Leggi("Options", "AddPDF"), nuovo);
    Clic(d, 1224);
    EXPECT_FALSE(Spuntato(d, 1229));
    EXPECT_FALSE(Attivo(d, 1489));
}

TEST_F(Dialoghi, SenzaPdfLeUsciteSuFileSonoSpente)
{
    g_bPdfPrinter = false;
    CJovDlgStampa jov(&m_doc, m_ambiente);
    jov.show();
    for (int id : {1224, 1227, 1230})
        EXPECT_FALSE(Attivo(jov, id)) << id;
    CDlgStampaGen gen(&m_doc, m_ambiente);
    gen.show();
    for (int id : {1224, 1227})
        EXPECT_FALSE(Attivo(gen, id)) << id;
}

TEST_F(Dialoghi, NonStampareTogliePdfAnteprimaEFax)
{
    CDlgStampaProgetto d(&m_doc, m_ambiente);
    d.show();
    Clic(d, 1224);
    Clic(d, 1225);
    Clic(d, 1222);
    EXPECT_FALSE(Spuntato(d, 1224)) << "preview unticks PDF";
    Clic(d, 1224);
    TrovaControllo<QCheckBox>(&d, 1228)->setChecked(true);
    for (int id : {1224, 1227, 1225, 1222})
        EXPECT_FALSE(Spuntato(d, id)) << id;
}

TEST_F(Dialoghi, InvioPassaAlCampoSuccessivoCtrlInvioVaACapoNelleNote)
{
    CJovDlgStampa d(&m_doc, m_ambiente);
    d.show();
    d.activateWindow();
    CEditH* cliente = Ctrl<CEditH>(d, 1017);
    cliente->setFocus();
    QTest::keyClick(cliente, Qt::Key_Return);
    EXPECT_TRUE(d.isVisible()) << "Enter does not close the dialog";
    EXPECT_NE(d.focusWidget(), cliente);
    auto* note = Ctrl<QPlainTextEdit>(d, 1026);
    note->setFocus();
    QTest::keyClicks(note, QStringLiteral("uno"));
    QTest::keyClick(note, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(note, QStringLiteral("due"));
    EXPECT_EQ(note->toPlainText(), QStringLiteral("uno\ndue"));
    QTest::keyClick(note, Qt::Key_Return);
    EXPECT_NE(d.focusWidget(), note);
}

// ------------------------------------------------------------ JOV and FENDRIX

TEST_F(Dialoghi, JovPrimoUsoValutaEuroDallaTabella)
{
    CJovDlgStampa d(&m_doc, m_ambiente);
    d.show();
    EXPECT_EQ(Leggi("JOV", "VALUTA"), QStringLiteral("€"));
    EXPECT_EQ(Ctrl<QComboBox>(d, 1013)->currentText(), QStringLiteral("€"));
    EXPECT_DOUBLE_EQ(d.m_dCambio, 1.0);
    Ctrl<QComboBox>(d, 1013)->setCurrentText(QStringLiteral("USD"));
    emit Ctrl<QComboBox>(d, 1013)->activated(Ctrl<QComboBox>(d, 1013)->currentIndex());
    double cambio = 0;
    ASSERT_TRUE(Ctrl<CEditHNum>(d, 1024)->Leggi(cambio));
    EXPECT_DOUBLE_EQ(cambio, 0.92);
}

TEST_F(Dialoghi, JovCambioConservatoConITuttiIDecimali)
{
    Scrivi("Options", "KeepLast", QStringLiteral("1"));
    {
        CJovDlgStampa d(&m_doc, m_ambiente);
        d.show();
        CEditHNum* cambio = Ctrl<CEditHNum>(d, 1024);
        cambio->SetValore(1936.27);
        Clic(d, IDOK);
        ASSERT_EQ(d.result(), QDialog::Accepted);
    }
    CJovDlgStampa d(&m_doc, m_ambiente);
    d.show();
    EXPECT_DOUBLE_EQ(d.m_dCambio, 1936.27);
}

// The offer line typed in the window is the document's: the copy queued for
// print-all is priced with its multiplier, exchange rate and extra amount.
TEST_F(Dialoghi, JovOKDaAlDocumentoMoltiplicatoreCambioEdExtra)
{
    CJovDlgStampa d(&m_doc, m_ambiente);
    d.show();
    Ctrl<CEditHNum>(d, 1027)->SetValore(2.4);
    Ctrl<CEditHNum>(d, 1024)->SetValore(1.25);
    Ctrl<CEditHNum>(d, 1069)->SetValore(150.0);
    Clic(d, IDOK);
    ASSERT_EQ(d.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(m_doc.moltiplicatore, 2.4);
    EXPECT_DOUBLE_EQ(m_doc.cambio, 1.25);
    EXPECT_DOUBLE_EQ(m_doc.extra, 150.0);
}

// A calculation priced before (its price page or its last print) opens the
// window in the currency and at the rate of that price; OK gives the
// document the currency chosen with its rate. One never priced starts from
// the options' currency.
TEST_F(Dialoghi, JovValutaECambioDelPrezzoDelCalcolo)
{
    m_doc.valuta = 2;
    m_doc.cambio = 0.9;
    {
        CJovDlgStampa mai(&m_doc, m_ambiente);
        mai.show();
        EXPECT_EQ(Ctrl<QComboBox>(mai, 1013)->currentText(), QStringLiteral("€"));
    }
    m_doc.moltiplicatore = 1.8;
    CJovDlgStampa d(&m_doc, m_ambiente);
    d.show();
    QComboBox* valute = Ctrl<QComboBox>(d, 1013);
    EXPECT_EQ(valute->currentText(), QStringLiteral("USD"));
    double cambio = 0.0;
    ASSERT_TRUE(Ctrl<CEditHNum>(d, 1024)->Leggi(cambio));
    EXPECT_DOUBLE_EQ(cambio, 0.9);
    valute->setCurrentText(QStringLiteral("GBP"));
    emit valute->activated(valute->currentIndex());
    Clic(d, IDOK);
    ASSERT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.m_strValuta, QStringLiteral("GBP"));
    EXPECT_EQ(m_doc.valuta, 3);
    EXPECT_DOUBLE_EQ(m_doc.cambio, 1.17);
}

// A multiplier outside the range a price is made with keeps the window
// open and names the range; 0 with prices on asks once whether to print
// without prices, before anything prints.
TEST_F(Dialoghi, JovMoltiplicatoreFuoriIntervalloOZeroConUnaDomanda)
{
    Scrivi("JOV", "Prezzi", QStringLiteral("1"));
    // The screens write numbers as their language, Italian, writes them.
    const CNumeriInLingua italiano(QStringLiteral("Italiano"));
    struct Caso {
        double moltiplicatore;
        int risposta;        // the answer to a question
        const char* detto;   // what the one message says; null: none
        bool accettato;
    };
    const Caso casi[] = {
        {999.0, IDOK, "fuori dall'intervallo accettato, da 1,70 a 10,00", false},
        {1.5, IDOK, "fuori dall'intervallo accettato, da 1,70 a 10,00", false},
        {10.5, IDOK, "fuori dall'intervallo accettato, da 1,70 a 10,00", false},
        {0.0, IDNO, "Nessun moltiplicatore prezzi", false},
        {0.0, IDYES, "Nessun moltiplicatore prezzi", true},
        {1.8, IDOK, nullptr, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.moltiplicatore);
        m_messaggi.clear();
        CSostituisciMessaggi risposta{[&](const MessaggioMostrato& m) {
            m_messaggi.push_back(m);
            return c.risposta;
        }};
        CJovDlgStampa d(&m_doc, m_ambiente);
        d.show();
        Ctrl<CEditHNum>(d, 1027)->SetValore(c.moltiplicatore);
        Clic(d, IDOK);
        EXPECT_EQ(d.result() == QDialog::Accepted, c.accettato);
        EXPECT_EQ(d.m_bSenzaMoltiplicatore, c.accettato && c.moltiplicatore == 0.0);
        if (!c.detto) {
            EXPECT_TRUE(m_messaggi.empty());
            continue;
        }
        ASSERT_EQ(m_messaggi.size(), 1u);
        EXPECT_TRUE(m_messaggi[0].testo.contains(QLatin1String(c.detto))) << m_messaggi[0].testo.toStdString();
    }
}

TEST_F(Dialoghi, JovNumeroNonValidoTieneApertoIlDialogo)
{
    CJovDlgStampa d(&m_doc, m_ambiente);
    d.show();
    Ctrl<CEditHNum>(d, 1025)->setText(QString());
    Clic(d, IDOK);
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(m_messaggi.size(), 1u);
    EXPECT_TRUE(Leggi("JOV", "CLIENTE").isEmpty()) << "nothing written";
}

// FENDRIX remembers the terms a new calculation starts with in its own
// section, and reads them there; the customer stays with the calculation.
TEST_F(Dialoghi, FendrixLeggeITestiDoveLiScrive)
{
    g_nDitta = DITTA_FENDRIX;
    Scrivi("JOV", "Pagamento", QStringLiteral("termini di un'altra edizione"));
    {
        CJovDlgStampa d(&m_doc, m_ambiente);
        d.show();
        Ctrl<CEditH>(d, 1017)->setText(QStringLiteral("Rossi Impianti"));
        Ctrl<CEditH>(d, 1023)->setText(QStringLiteral("Rimessa diretta"));
        Clic(d, IDOK);
    }
    EXPECT_EQ(Leggi("FENDRIX", "Pagamento"), QStringLiteral("Rimessa diretta"));
    EXPECT_EQ(Leggi("FENDRIX", "CLIENTE"), QString());
    CJovDlgStampa d(&m_doc, m_ambiente);
    EXPECT_EQ(d.m_strPagamento, QStringLiteral("Rimessa diretta"));
    EXPECT_EQ(d.m_strCliente, QString());
}

TEST_F(Dialoghi, JovVaporeDisegnoTipo4SenzaToccareIlCalcolo)
{
    m_doc.m_dim.liquido.id = 9;
    m_doc.tipo = 3;
    g_leggiHTFS = false;
    CDisegnoFinto disegno;
    CJovDlgStampa d(&m_doc, m_ambiente);
    d.m_pDisegno = &disegno;
    d.m_nTipoReport = 3;
    d.show();
    EXPECT_EQ(d.m_nTipoDisegno, 4);
    EXPECT_EQ(disegno.chiamate,
              (QStringList{QStringLiteral("SetDrawingType 4 121 -1"), QStringLiteral("CreaElencoQuote")}));
    TrovaControllo<QCheckBox>(&d, 1223)->setChecked(true);
    Clic(d, IDOK);
    EXPECT_EQ(m_doc.tipo, 3) << "the calculation's type stays";
    EXPECT_FALSE(g_leggiHTFS) << "printing changes no calculation setting";
}

TEST_F(Dialoghi, JovDisegniEQuoteNellOrdineGiusto)
{
    m_doc.nuovoProgetto = false;
    m_doc.idCalcolo = 12;
    CDisegnoFinto disegno;
    CJovDlgStampa d(&m_doc, m_ambiente);
    d.m_pDisegno = &disegno;
    d.m_nTipoReport = 1;
    d.show();
    disegno.chiamate.clear();
    Clic(d, 3);
    EXPECT_EQ(disegno.chiamate, (QStringList{QStringLiteral("SetDrawingType 1 121 12"),
                                             QStringLiteral("CreaElencoQuote"), QStringLiteral("SelectDrawing")}));
    EXPECT_EQ(m_doc.idImg, 9);
    QTest::keyClick(Ctrl<CEditHNum>(d, 1025), Qt::Key_End);
    Ctrl<CEditHNum>(d, 1025)->SetValore(4);
    Clic(d, IDOK);
    EXPECT_EQ(m_doc.idDisegno, 202);
    EXPECT_EQ(Leggi("JOV", "UltimoDisegno"), QStringLiteral("202"));
    EXPECT_EQ(m_doc.quantita, 4);
}

TEST_F(Dialoghi, JovSenzaPagamentoTerminiNellaLinguaEMoltiplicatoreDalProfilo)
{
    Scrivi("JOV", "Molt", QStringLiteral("135"));
    Scrivi("Options", "StampaLang", QStringLiteral("English"));
    CJovDlgStampa d(&m_doc, m_ambiente);
    d.show();
    EXPECT_EQ(Ctrl<CEditH>(d, 1023)->text(), QStringLiteral("To be agreed"));
    double molt = 0;
    ASSERT_TRUE(Ctrl<CEditHNum>(d, 1027)->Leggi(molt));
    EXPECT_DOUBLE_EQ(molt, 1.35);
}

TEST_F(Dialoghi, RecuperoSenzaPrezziNeDisegni)
{
    CDisegnoFinto disegno;
    CJovDlgStampa d(&m_doc, m_ambiente);
    d.m_pDisegno = &disegno;
    d.m_bSenzaPrezzi = true;
    d.m_bElencoQuote = false;
    d.show();
    EXPECT_FALSE(Ctrl<QWidget>(d, 3)->isVisibleTo(&d));
    for (int id : {1027, 1024, 1025, 1069, 1013})
        EXPECT_FALSE(Attivo(d, id)) << id;
    Clic(d, IDOK);
    EXPECT_TRUE(disegno.chiamate.isEmpty());
}

// The customer and reference fields start with the printed calculation's
// own, never with those last printed for another calculation (a new
// calculation's are blank), and OK gives the typed ones back for the
// calculation without leaving them in the configuration; in both editions'
// windows.
TEST_F(Dialoghi, RiferimentoDelCalcoloStampatoNonDelPrecedente)
{
    const struct {
        int ditta;
        const char* sezione;
    } edizioni[] = {{DITTA_JOV, "JOV"}, {DITTA_LUMO, "LUMO"}};
    for (const auto& e : edizioni) {
        for (const char* proprio : {"Pos. 3 condensatore", ""}) {
            SCOPED_TRACE(std::string(e.sezione) + " / \"" + proprio + "\"");
            g_nDitta = e.ditta;
            Scrivi(e.sezione, "RIFERIMENTO", QStringLiteral("UTA 1 di un altro calcolo"));
            Scrivi(e.sezione, "CLIENTE", QStringLiteral("Cliente di un altro calcolo"));
            m_doc.intestazione = {};
            m_doc.intestazione.riferimento = QString::fromUtf8(proprio);
            std::unique_ptr<CDlgStampa> d;
            if (e.ditta == DITTA_LUMO)
                d = std::make_unique<CLumoDlgStampa>(&m_doc, m_ambiente);
            else
                d = std::make_unique<CJovDlgStampa>(&m_doc, m_ambiente);
            d->show();
            CEditH* campo = Ctrl<CEditH>(*d, 1018);
            EXPECT_EQ(campo->text(), QString::fromUtf8(proprio));
            EXPECT_EQ(Ctrl<CEditH>(*d, 1017)->text(), QString());
            campo->setText(QStringLiteral("Pos. 4"));
            Clic(*d, IDOK);
            ASSERT_EQ(d->result(), QDialog::Accepted);
            ASSERT_TRUE(d->IntestazioneScelta());
            EXPECT_EQ(d->IntestazioneScelta()->riferimento, QStringLiteral("Pos. 4"));
            EXPECT_EQ(Leggi(e.sezione, "RIFERIMENTO"), QStringLiteral("UTA 1 di un altro calcolo"));
        }
    }
    // A window without a calculation (heat recovery) starts blank.
    g_nDitta = DITTA_JOV;
    CJovDlgStampa senzaCalcolo(nullptr, m_ambiente);
    EXPECT_EQ(senzaCalcolo.m_strRiferimento, QString());
    EXPECT_EQ(senzaCalcolo.m_strCliente, QString());
}

// ------------------------------------------------------------ LUMO, list and general dialogs

TEST_F(Dialoghi, LumoPerAltreEdizioniSenzaSalvataggio)
{
    CLumoDlgStampa d(&m_doc, m_ambiente);
    d.m_bSalvataggio = false;
    d.show();
    for (int id : {1472, 1463, 1426, 1226, 1443, 1466})
        EXPECT_FALSE(Ctrl<QWidget>(d, id)->isVisibleTo(&d)) << id;
    EXPECT_TRUE(Ctrl<QWidget>(d, 1017)->isVisibleTo(&d));
    Fotografa(d, QStringLiteral("dialogo-lumo-esportazione"));
    CLumoDlgStampa senzaIntestazione(&m_doc, m_ambiente);
    senzaIntestazione.m_bIntestazione = false;
    senzaIntestazione.show();
    EXPECT_FALSE(Ctrl<QWidget>(senzaIntestazione, 1017)->isVisibleTo(&senzaIntestazione));
}

TEST_F(Dialoghi, LumoScriveIntestazioneEMateriali)
{
    g_nDitta = DITTA_LUMO;
    m_doc.m_geom.tubo.tipoMateriale = 1;
    m_doc.m_geom.aletta.tipoMateriale = 2;
    CLumoDlgStampa d(&m_doc, m_ambiente);
    d.m_nTipoReport = 1;
    d.show();
    Fotografa(d, QStringLiteral("dialogo-lumo"));
    Ctrl<CEditH>(d, 1019)->setText(QStringLiteral("UTA 3"));
    Ctrl<QPlainTextEdit>(d, 1022)->setPlainText(QStringLiteral("prima\nseconda"));
    {
        CSostituisciModali seam([](QDialog&) { return static_cast<int>(QDialog::Accepted); });
        Clic(d, 1443);
    }
    EXPECT_EQ(m_doc.m_geom.tubo.idTestoMateriale, -1);
    Clic(d, IDOK);
    EXPECT_EQ(Leggi("LUMO", "POSIZIONE"), QString()) << "the position stays with the calculation";
    EXPECT_EQ(d.m_strNote, QStringLiteral("prima\nseconda"));
    EXPECT_EQ(d.m_strLingua, QStringLiteral("Italiano"));
    // The notes belong to the header the calculation keeps and stores.
    const std::optional<IntestazioneOfferta> scelta = d.IntestazioneScelta();
    ASSERT_TRUE(scelta);
    EXPECT_EQ(scelta->posizione, QStringLiteral("UTA 3"));
    EXPECT_EQ(scelta->condizioni.note, QStringLiteral("prima\nseconda"));
}

TEST_F(Dialoghi, ListiniTerminiNellaLinguaScelta)
{
    CDlgStampaListini d(&m_doc, m_ambiente);
    d.show();
    EXPECT_EQ(Ctrl<CEditH>(d, 1543)->text(), QStringLiteral("12 mesi dalla consegna"));
    QComboBox* lingue = Ctrl<QComboBox>(d, 1010);
    lingue->setCurrentText(QStringLiteral("English"));
    emit lingue->activated(lingue->currentIndex());
    EXPECT_EQ(Ctrl<CEditH>(d, 1023)->text(), QStringLiteral("To be agreed"));
    EXPECT_EQ(Ctrl<CEditH>(d, 1543)->text(), QStringLiteral("12 months from delivery"));
    Fotografa(d, QStringLiteral("dialogo-listini"));
    Clic(d, IDOK);
    EXPECT_EQ(Leggi("JOV", "Pagamento"), QStringLiteral("To be agreed"));
    EXPECT_EQ(d.m_strLingua, QStringLiteral("English"));
}

// The guarantee a print in one language left is given in the other's words when
// the window opens on that language; one the user typed stays as typed.
TEST_F(Dialoghi, ListiniGaranziaNellaLinguaDiStampa)
{
    Scrivi("Options", "StampaLang", QStringLiteral("English"));
    for (const auto& [lasciata, attesa] : {std::pair{"12 mesi dalla consegna", "12 months from delivery"},
                                           std::pair{"", "12 months from delivery"},
                                           std::pair{"24 mesi", "24 mesi"}}) {
        Scrivi("JOV", "Garanzia", QString::fromUtf8(lasciata));
        CDlgStampaListini d(&m_doc, m_ambiente);
        d.show();
        EXPECT_EQ(Ctrl<CEditH>(d, 1543)->text(), QString::fromUtf8(attesa)) << lasciata;
    }
}

TEST_F(Dialoghi, GeneraleLinguaDallElencoEIntestazioneLumo)
{
    g_nDitta = DITTA_LUMO;
    Scrivi("LUMO", "CLIENTE", QStringLiteral("Cliente di un altro calcolo"));
    m_doc.intestazione.cliente = QStringLiteral("Bianchi");
    Scrivi("Options", "StampaLang", QStringLiteral("English"));
    CDlgStampaGen d(&m_doc, m_ambiente);
    d.show();
    EXPECT_EQ(Ctrl<CEditH>(d, 1017)->text(), QStringLiteral("Bianchi"));
    EXPECT_FALSE(Ctrl<QWidget>(d, 1465)->isVisibleTo(&d));
    Fotografa(d, QStringLiteral("dialogo-generale"));
    Ctrl<CEditH>(d, 1018)->setText(QStringLiteral("Rif. 12"));
    Clic(d, IDOK);
    EXPECT_EQ(d.m_strLingua, QStringLiteral("English"));
    ASSERT_TRUE(d.IntestazioneScelta());
    EXPECT_EQ(d.IntestazioneScelta()->riferimento, QStringLiteral("Rif. 12"));
    EXPECT_EQ(Leggi("LUMO", "RIFERIMENTO"), QString());
}

TEST_F(Dialoghi, HtmlEMailMaiOfferti)
{
    std::vector<std::unique_ptr<CDlgStampa>> dialoghi;
    dialoghi.push_back(std::make_unique<CJovDlgStampa>(&m_doc, m_ambiente));
    dialoghi.push_back(std::make_unique<CLumoDlgStampa>(&m_doc, m_ambiente));
    dialoghi.push_back(std::make_unique<CDlgStampaGen>(&m_doc, m_ambiente));
    dialoghi.push_back(std::make_unique<CDlgStampaListini>(&m_doc, m_ambiente));
    dialoghi.push_back(std::make_unique<CDlgStampaProgetto>(&m_doc, m_ambiente));
    for (const auto& d : dialoghi) {
        d->show();
        for (int id : {1400, 1399}) {
            auto* c = Ctrl<QWidget>(*d, id);
            EXPECT_FALSE(c->isVisibleTo(d.get()) && c->isEnabled()) << d->IdModello() << ": " << id;
        }
        EXPECT_FALSE(d->findChild<QWidget*>(NomeControllo(1152)) && Ctrl<QWidget>(*d, 1152)->isVisibleTo(d.get()))
            << d->IdModello();
    }
}

TEST_F(Dialoghi, FotografieDeiDialoghi)
{
    m_doc.nuovoProgetto = false;
    m_doc.idCalcolo = 12;
    CJovDlgStampa jov(&m_doc, m_ambiente);
    jov.m_nTipoReport = 1;
    jov.show();
    Fotografa(jov, QStringLiteral("dialogo-jov"));
    CDlgStampaProgetto progetto(&m_doc, m_ambiente);
    progetto.m_nTipoReport = 1;
    progetto.show();
    Fotografa(progetto, QStringLiteral("dialogo-stampa-tutti"));
    ASSERT_TRUE(g_language.Open(QStringLiteral("English"), &m_lingua));
    CJovDlgStampa inglese(&m_doc, m_ambiente);
    inglese.m_nTipoReport = 3;
    inglese.show();
    Fotografa(inglese, QStringLiteral("dialogo-jov-inglese"));
}

} // namespace
