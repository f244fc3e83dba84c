// Each screen holds its own calculation: whatever the user did on other
// screens before, a save or a print started from a screen acts on that
// screen's calculation, with its own customer, and on nothing else.
#include "CAnalisiResaView.h"
#include "CCondView.h"
#include "CDrycoolerView.h"
#include "CEvapView.h"
#include "CRecoveryView.h"
#include "CSelectCoilGridWnd.h"
#include "CSelectCoilView.h"
#include "CLoadCalcolo.h"
#include "CLoadData.h"
#include "CListiniView.h"
#include "CMonoView.h"
#include "CMultiCalcView.h"
#include "CParametriGriglia.h"
#include "ColonneMultiCalc.h"
#include "CWorkspaceProjectBar.h"
#include "CGenGridWnd.h"
#include "CasiBatteria.h"
#include "ComandiFrame.h"
#include "IdControllo.h"
#include "PercorsoProprio.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QTreeWidget>
#include <functional>

using namespace ComandiFrame;

// "Modifiche a calcolo corrente" on the evaporator screen rewrites the
// evaporator it shows, never the single-phase calculation opened from the
// project tree on another screen in between.
TEST_F(PercorsoProprio, LeModificheDiUnaSchermataNonScrivonoIlCalcoloDiUnAltra)
{
    m_rispostaMessaggi = IDYES;
    QStringList mono;
    int idMono = -1;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        AcquaRefrigerata(u);
        m_stampa = Stampa(QStringLiteral("Cliente acqua"), QStringLiteral("FEN CW"));
        u.Tasto(Qt::Key_F3);
        idMono = Ultimo(Lavoro(), "CALCOLI");
        ASSERT_GT(idMono, 0);

        ASSERT_NO_FATAL_FAILURE(EvaporatoreDiProva(u));
        m_stampa = Stampa(QStringLiteral("Cliente acqua"), QStringLiteral("Evap A"),
                          QStringLiteral("Nuovo calcolo in progetto corrente"));
        u.Tasto(Qt::Key_F3);
        auto* evap = qobject_cast<CEvapView*>(u.Schermata());
        ASSERT_NE(evap, nullptr);
        CUtente::Scrivi(evap->m_numPortataAria, QStringLiteral("6500"));
        m_stampa = Stampa(QStringLiteral("Cliente acqua"), QStringLiteral("Evap B"),
                          QStringLiteral("Nuovo calcolo in progetto corrente"));
        u.Tasto(Qt::Key_F3);
        ASSERT_EQ(Righe(Lavoro(), QStringLiteral("SELECT IDCALCOLI FROM CALCOLIEVAP")).size(), 2);
        mono = Righe(Lavoro(), QStringLiteral("SELECT * FROM CALCOLI"));

        ASSERT_TRUE(ApriDalProgetto(u, 1, idMono));
        ASSERT_TRUE(u.Scheda(QStringLiteral("Evap")));
        m_stampa = [](QDialog& d) {
            EXPECT_EQ(Campo(d, 1018)->text(), QStringLiteral("Evap B"));
            EXPECT_TRUE(CUtente::Premi(&d, QStringLiteral("Modifiche a calcolo corrente")));
            CUtente::Scrivi(Campo(d, 1018), QStringLiteral("Evap B bis"));
            StampaInPdf(d);
        };
        u.Tasto(Qt::Key_F3);
    });
    EXPECT_EQ(Righe(Lavoro(), QStringLiteral("SELECT * FROM CALCOLI")), mono);
    EXPECT_EQ(Righe(Lavoro(), QStringLiteral("SELECT RIFERIMENTO FROM CALCOLIEVAP ORDER BY IDCALCOLI")),
              (QStringList{QStringLiteral("Evap A"), QStringLiteral("Evap B bis")}));
}

// The price list prints under its own customer: the coil screen's next
// print window still opens on the customer and reference of its own coil,
// and stores them.
TEST_F(PercorsoProprio, LaStampaDelListinoNonCambiaIlClienteDelCalcolo)
{
    QString cliente, riferimento;
    Rispondi("CDlgStampaListini", [](QDialog& d) {
        CUtente::Scrivi(Campo(d, 1017), QStringLiteral("Beta Srl"));
        StampaInPdf(d);
    });
    Avvia(DITTA_JOV, [&](CUtente& u) {
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        AcquaRefrigerata(u);
        m_stampa = Stampa(QStringLiteral("Alfa Spa"), QStringLiteral("RIF-A"));
        u.Tasto(Qt::Key_F3);

        ASSERT_TRUE(u.Scorciatoia(ID_LISTINI));
        auto* listini = qobject_cast<CListiniView*>(u.Schermata());
        ASSERT_NE(listini, nullptr);
        CoilNelListino(*listini);
        CUtente::Scrivi(listini->m_moltiplicatore, QStringLiteral("1.89"));
        ASSERT_TRUE(CUtente::Premi(listini, g_language.GetText(80230)));
        ASSERT_TRUE(u.Barra(CListiniView::ID_STAMPA));

        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        m_stampa = [&](QDialog& d) {
            cliente = Campo(d, 1017)->text();
            riferimento = Campo(d, 1018)->text();
            StampaInPdf(d);
        };
        ASSERT_TRUE(u.Menu(CPluvinaView::ID_RISULTATI_ULTIMO));
        // The price list is left unsaved at the exit.
        m_rispostaMessaggi = IDNO;
    });
    EXPECT_EQ(cliente, QStringLiteral("Alfa Spa"));
    EXPECT_EQ(riferimento, QStringLiteral("RIF-A"));
    EXPECT_EQ(Righe(Lavoro(), QStringLiteral("SELECT DISTINCT CLIENTE FROM CALCOLI")), QStringList{QStringLiteral("Alfa Spa")});
}

// A new calculation's print window opens blank for the customer, the
// reference and the drawing, whatever another screen printed last.
TEST_F(PercorsoProprio, LaFinestraDiStampaDiUnNuovoCalcoloSiApreVuota)
{
    QStringList letti;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        ASSERT_NO_FATAL_FAILURE(EvaporatoreDiProva(u));
        m_stampa = [](QDialog& d) {
            CUtente::Scrivi(Campo(d, 1017), QStringLiteral("Cliente evaporatore"));
            CUtente::Scrivi(Campo(d, 1018), QStringLiteral("R404A evap"));
            CUtente::Spunta(&d, QStringLiteral("Stampa disegno"));
            StampaInPdf(d);
        };
        u.Tasto(Qt::Key_F3);
        const auto leggi = [&](QDialog& d) {
            const auto* disegno = TrovaControllo<QAbstractButton>(&d, 1257);
            letti << Campo(d, 1017)->text() + QLatin1Char('|') + Campo(d, 1018)->text() + QLatin1Char('|')
                         + (disegno && disegno->isChecked() ? QStringLiteral("disegno") : QString());
            StampaInPdf(d);
        };
        m_stampa = leggi;
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        AcquaRefrigerata(u);
        u.Tasto(Qt::Key_F3);
        // A new calculation on the evaporator screen itself.
        ASSERT_TRUE(u.Scheda(QStringLiteral("Evap")));
        ASSERT_TRUE(u.Menu(ID_NUOVO));
        ASSERT_NO_FATAL_FAILURE(EvaporatoreDiProva(u));
        u.Tasto(Qt::Key_F3);
    });
    EXPECT_EQ(letti, (QStringList{QStringLiteral("||"), QStringLiteral("||")}));
}

// The dry cooler's print starts from the dry cooler's own offer: not the
// reference of the evaporator printed before, and its sheet carries no
// calculation number of another screen's calculation.
TEST_F(PercorsoProprio, LaStampaDelDrycoolerPartedaSeStessa)
{
    QString riferimento = QStringLiteral("non letto");
    Avvia(DITTA_JOV, [&](CUtente& u) {
        ASSERT_NO_FATAL_FAILURE(EvaporatoreDiProva(u));
        m_stampa = Stampa(QStringLiteral("Cliente evaporatore"), QStringLiteral("UTA-1 DX coil (c)"));
        u.Tasto(Qt::Key_F3);
        m_stampa = [&](QDialog& d) {
            riferimento = Campo(d, 1018)->text();
            CUtente::Scrivi(Campo(d, 1017), QStringLiteral("Cliente drycooler"));
            StampaInPdf(d);
        };
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        ASSERT_NO_FATAL_FAILURE(DrycoolerStampato(u));
    });
    EXPECT_EQ(riferimento, QString());
    const QStringList pdf = File(QStringLiteral("*.PDF"));
    ASSERT_FALSE(pdf.isEmpty());
    const QString testo = TestoPdf(pdf.front());
    EXPECT_TRUE(testo.contains(QStringLiteral("Cliente drycooler"))) << testo.toStdString();
    EXPECT_FALSE(testo.contains(QStringLiteral("UTA-1"))) << testo.toStdString();
    const int idEvap = Ultimo(Lavoro(), "CALCOLIEVAP");
    EXPECT_FALSE(testo.contains(QStringLiteral("User-%1").arg(idEvap, 5, 10, QLatin1Char('0'))))
        << testo.toStdString();
}

// Carica calcolo (Ctrl+O): the calculation clicked in the lower list of a
// project is the one OK opens.
TEST_F(PercorsoProprio, CaricaCalcoloApreLaRigaScelta)
{
    int aperto = -1;
    QStringList ids;
    Rispondi("CLoadData", [&](QDialog& d) {
        auto* progetti = TrovaControllo<CLoadCalcolo>(&d, 1042);
        ASSERT_NE(progetti, nullptr);
        ASSERT_GE(progetti->Righe(), 3);
        ASSERT_TRUE(CUtente::ClicCella(progetti, 3, 1));
        aperto = static_cast<int>(progetti->Parametri()->Numero(3, 1));
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    Avvia(DITTA_JOV, [&](CUtente& u) {
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        AcquaRefrigerata(u);
        auto* mono = qobject_cast<CMonoView*>(u.Schermata());
        ASSERT_NE(mono, nullptr);
        for (const char* portata : {"5000", "5500", "6000"}) {
            CUtente::Scrivi(mono->m_numPortataAria, QLatin1String(portata));
            m_stampa = Stampa(QStringLiteral("Cliente"), QLatin1String(portata),
                              ids.isEmpty() ? QString() : QStringLiteral("Nuovo calcolo in progetto corrente"));
            u.Tasto(Qt::Key_F3);
            ids << QString::number(Ultimo(Lavoro(), "CALCOLI"));
        }
        ASSERT_TRUE(u.Menu(ID_NUOVO));
        m_rispostaMessaggi = IDYES;
        ASSERT_TRUE(u.Menu(ID_CARICA));
        EXPECT_EQ(mono->m_numPortataAria->text().toDouble(),
                  Righe(Lavoro(), QStringLiteral("SELECT RIFERIMENTO FROM CALCOLI WHERE IDCALCOLI = %1").arg(aperto))
                      .value(0)
                      .toDouble());
    });
    ASSERT_EQ(ids.size(), 3);
    EXPECT_TRUE(ids.contains(QString::number(aperto))) << aperto;
}

// A coil rated on the single-phase screen after a batch was rated does not
// empty the batch without a word: coming back, the user is asked, and No
// keeps the rows and their results as they were.
TEST_F(PercorsoProprio, UnCalcoloAltroveNonSvuotaICalcoliMultipli)
{
    Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
    m_rispostaMessaggi = IDNO;
    QStringList prima, dopo;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        AcquaRefrigerata(u);
        u.Tasto(Qt::Key_F3);
        ASSERT_TRUE(u.Menu(ID_CALCOLI_MULTIPLI));
        auto* m = qobject_cast<CMultiCalcView*>(u.Schermata());
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(CUtente::ScriviCella(m->GrigliaDati(), 2, colonne_dati::PORTATA_ARIA, QStringLiteral("4500")));
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        const auto leggi = [m]() {
            QStringList testi;
            const CParametriGriglia& r = m->ParametriRisultati();
            for (int riga = 1; riga <= r.NumeroRighe(); ++riga)
                testi << r.Testo(riga, colonne_risultati::POTENZA);
            testi << m->ParametriDati().Testo(2, colonne_dati::PORTATA_ARIA);
            return testi;
        };
        prima = leggi();
        ASSERT_GE(prima.size(), 3) << "no result";

        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        auto* mono = qobject_cast<CMonoView*>(u.Schermata());
        CUtente::Scrivi(mono->m_numPortataAria, QStringLiteral("6000"));
        u.Tasto(Qt::Key_F3);
        const std::size_t messaggi = m_messaggi.size();
        ASSERT_TRUE(u.Scheda(QStringLiteral("Calcoli multipli")));
        EXPECT_EQ(m_messaggi.size(), messaggi + 1) << "no question before the rows go";
        dopo = leggi();
    });
    EXPECT_EQ(dopo, prima);
}

// "Stampa Tutti" of the multiple calculations stores each row once: the
// same batch printed again adds no project and no calculation, and a print
// whose output is cancelled leaves nothing stored.
TEST_F(PercorsoProprio, StampaTuttiMemorizzaOgniRigaUnaVolta)
{
    const auto conta = [this]() { return ProgettiECalcoli(Lavoro()); };
    std::pair<qsizetype, qsizetype> annullata, prima, dopo;
    Rispondi("QPrintDialog", [](QDialog& d) { d.reject(); });
    Avvia(DITTA_JOV, [&](CUtente& u) {
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        AcquaRefrigerata(u);
        // The output cancelled: no PDF, no printer chosen.
        m_stampa = [](QDialog& d) {
            MoltiplicatoreInStampa(d);
            CUtente::Spunta(&d, QStringLiteral("Anteprima di stampa"), false);
            CUtente::Spunta(&d, QStringLiteral("Esporta in PDF"), false);
            CUtente::Premi(&d, QStringLiteral("OK"));
        };
        ASSERT_NO_FATAL_FAILURE(MulticalcoloStampato(u, QStringLiteral("Ditta Verdi")));
        annullata = conta();
        m_stampa = StampaInPdf;
        ASSERT_TRUE(u.Barra(CMultiCalcView::ID_STAMPA_TUTTI));
        prima = conta();
        ASSERT_TRUE(u.Barra(CMultiCalcView::ID_STAMPA_TUTTI));
        // Rated again just as it was.
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        auto* m = qobject_cast<CMultiCalcView*>(u.Schermata());
        ASSERT_NE(m, nullptr);
        if (m->ParametriRisultati().Testo(2, colonne_risultati::SPUNTA) != QLatin1String("1"))
            ASSERT_TRUE(CUtente::ClicCella(m->GrigliaRisultati(), 2, colonne_risultati::SPUNTA));
        ASSERT_TRUE(u.Barra(CMultiCalcView::ID_STAMPA_TUTTI));
        dopo = conta();
    });
    EXPECT_EQ(annullata, (std::pair<qsizetype, qsizetype>(0, 0)));
    EXPECT_EQ(prima, (std::pair<qsizetype, qsizetype>(1, 1)));
    EXPECT_EQ(dopo, prima);
}

// A calculation is stored once: printed again as it is, the print window
// proposes saving it in place; changed, as a new calculation. A print whose
// output is cancelled takes back what it stored (a new row goes, a row saved
// in place is as it was) and leaves the screen on the calculation it had.
TEST_F(PercorsoProprio, UnaStampaMemorizzaIlCalcoloUnaVoltaSola)
{
    const auto conta = [this]() { return ProgettiECalcoli(Lavoro()); };
    // The printer's choice is cancelled.
    const auto senzaUscita = StampaSenzaUscita;
    using Conteggio = std::pair<qsizetype, qsizetype>;
    Conteggio annullatoNuovo, stampato, ristampato, annullatoCambiato, cambiato;
    QString sceltaRistampa, sceltaCambiato;
    QStringList riferimentoAnnullato;
    int idPrimo = -1;
    Rispondi("QPrintDialog", [](QDialog& d) { d.reject(); });
    Avvia(DITTA_JOV, [&](CUtente& u) {
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        AcquaRefrigerata(u);
        m_stampa = senzaUscita;
        u.Tasto(Qt::Key_F3);
        annullatoNuovo = conta();

        m_stampa = Stampa(QStringLiteral("Alfa Spa"), QStringLiteral("RIF-A"));
        u.Tasto(Qt::Key_F3);
        stampato = conta();
        idPrimo = Ultimo(Lavoro(), "CALCOLI");

        m_stampa = [&](QDialog& d) {
            sceltaRistampa = SalvataggioProposto(d);
            StampaInPdf(d);
        };
        u.Tasto(Qt::Key_F3);
        ristampato = conta();

        // Saved in place under another reference, the printer's choice cancelled.
        m_stampa = [&](QDialog& d) {
            CUtente::Scrivi(Campo(d, 1018), QStringLiteral("RIF-X"));
            senzaUscita(d);
        };
        u.Tasto(Qt::Key_F3);
        riferimentoAnnullato = Righe(Lavoro(), QStringLiteral("SELECT RIFERIMENTO FROM CALCOLI"));

        auto* mono = qobject_cast<CMonoView*>(u.Schermata());
        ASSERT_NE(mono, nullptr);
        CUtente::Scrivi(mono->m_numPortataAria, QStringLiteral("5600"));
        m_stampa = [&](QDialog& d) {
            sceltaCambiato = SalvataggioProposto(d);
            senzaUscita(d);
        };
        u.Tasto(Qt::Key_F3);
        annullatoCambiato = conta();

        // The screen's calculation is still the one stored: its changes go
        // in place when the user asks so.
        m_stampa = Stampa(QStringLiteral("Alfa Spa"), QStringLiteral("RIF-A bis"),
                          QStringLiteral("Modifiche a calcolo corrente"));
        u.Tasto(Qt::Key_F3);
        cambiato = conta();
    });
    EXPECT_EQ(annullatoNuovo, Conteggio(0, 0));
    EXPECT_EQ(stampato, Conteggio(1, 1));
    EXPECT_EQ(sceltaRistampa, QStringLiteral("Modifiche a calcolo corrente"));
    EXPECT_EQ(ristampato, stampato);
    EXPECT_EQ(riferimentoAnnullato, QStringList{QStringLiteral("RIF-A")});
    EXPECT_EQ(sceltaCambiato, QStringLiteral("Nuovo calcolo in progetto corrente"));
    EXPECT_EQ(annullatoCambiato, stampato);
    EXPECT_EQ(cambiato, stampato);
    EXPECT_EQ(Righe(Lavoro(), QStringLiteral("SELECT IDCALCOLI, RIFERIMENTO FROM CALCOLI")),
              QStringList{QStringLiteral("%1|RIF-A bis").arg(idPrimo)});
}

// A calculation opened with Carica calcolo and rated as it was is the one
// stored: its print proposes saving it in place and stores no copy, also
// when a field was typed again with the same value in other digits. Changed
// after the load, it is a new calculation again.
TEST_F(PercorsoProprio, UnCalcoloCaricatoEStampatoComEraNonSiCopia)
{
    const auto conta = [this]() { return ProgettiECalcoli(Lavoro()); };
    Rispondi("CLoadData", [](QDialog& d) {
        auto* calcoli = TrovaControllo<CLoadCalcolo>(&d, 1042);
        ASSERT_NE(calcoli, nullptr);
        ASSERT_GE(calcoli->Righe(), 1);
        ASSERT_TRUE(CUtente::ClicCella(calcoli, 1, 1));
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    using Conteggio = std::pair<qsizetype, qsizetype>;
    Conteggio stampato, ristampato, riscritto, cambiato;
    QString sceltaCaricato, sceltaRiscritto, sceltaCambiato;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        AcquaRefrigerata(u);
        m_stampa = Stampa(QStringLiteral("Alfa Spa"), QStringLiteral("RIF-A"));
        u.Tasto(Qt::Key_F3);
        stampato = conta();

        m_rispostaMessaggi = IDYES;
        ASSERT_TRUE(u.Menu(ID_NUOVO));
        ASSERT_TRUE(u.Menu(ID_CARICA));
        m_stampa = [&](QDialog& d) {
            sceltaCaricato = SalvataggioProposto(d);
            Fotografa(d, QStringLiteral("stampa-calcolo-caricato"));
            StampaInPdf(d);
        };
        u.Tasto(Qt::Key_F3);
        ristampato = conta();

        ASSERT_TRUE(u.Menu(ID_CARICA));
        auto* mono = qobject_cast<CMonoView*>(u.Schermata());
        ASSERT_NE(mono, nullptr);
        const QString uscita = mono->m_numValore->text();
        CUtente::Scrivi(mono->m_numValore, uscita.contains(QLatin1Char(',')) || uscita.contains(QLatin1Char('.'))
                                               ? uscita + QStringLiteral("0")
                                               : uscita + QStringLiteral(",00"));
        ASSERT_NE(mono->m_numValore->text(), uscita);
        m_stampa = [&](QDialog& d) {
            sceltaRiscritto = SalvataggioProposto(d);
            StampaInPdf(d);
        };
        u.Tasto(Qt::Key_F3);
        riscritto = conta();

        ASSERT_TRUE(u.Menu(ID_CARICA));
        CUtente::Scrivi(mono->m_numPortataAria, QStringLiteral("5600"));
        m_stampa = [&](QDialog& d) {
            sceltaCambiato = SalvataggioProposto(d);
            StampaInPdf(d);
        };
        u.Tasto(Qt::Key_F3);
        cambiato = conta();
    });
    EXPECT_EQ(stampato, Conteggio(1, 1));
    EXPECT_EQ(sceltaCaricato, QStringLiteral("Modifiche a calcolo corrente"));
    EXPECT_EQ(ristampato, stampato);
    EXPECT_EQ(sceltaRiscritto, QStringLiteral("Modifiche a calcolo corrente"));
    EXPECT_EQ(riscritto, stampato);
    EXPECT_EQ(sceltaCambiato, QStringLiteral("Nuovo calcolo in progetto corrente"));
    EXPECT_EQ(cambiato, Conteggio(1, 2));
}

// A coil screen opened for the first time after another kind was rated
// sizes its own connections: the condenser's data sheet reads as it does
// when the condenser is the first coil rated.
TEST_F(PercorsoProprio, UnaSchermataNuovaNonPrendeGliAttacchiDiUnAltra)
{
    const auto condensatore = [this](CUtente& u) {
        Bifase(u, "Cond", "30", "3", "R410A");
        auto* cond = qobject_cast<CCondView*>(u.Schermata());
        ASSERT_NE(cond, nullptr);
        CUtente::Scrivi(cond->m_editTCondensazione, QStringLiteral("45"));
        m_stampa = Stampa(QStringLiteral("Cliente C"), QStringLiteral("Rif C"));
        u.Tasto(Qt::Key_F3);
    };
    // The connection lines of the last data sheet printed.
    const auto attacchi = [this]() {
        const QStringList pdf = File(QStringLiteral("*.PDF"));
        QStringList righe;
        if (pdf.isEmpty()) {
            ADD_FAILURE() << "no data sheet printed";
            return righe;
        }
        for (const QString& riga : TestoPdf(pdf.front()).split(QLatin1Char('\n')))
            if (riga.contains(QStringLiteral("Attacco")))
                righe << riga.simplified();
        return righe;
    };
    QStringList primo, dopoEvaporatore;
    Avvia(DITTA_FENDRIX, [&](CUtente& u) {
        ASSERT_NO_FATAL_FAILURE(condensatore(u));
        primo = attacchi();
    });
    Avvia(DITTA_FENDRIX, [&](CUtente& u) {
        Bifase(u, "Evap", "25", "4", "R407C");
        auto* evap = qobject_cast<CEvapView*>(u.Schermata());
        ASSERT_NE(evap, nullptr);
        CUtente::Scrivi(evap->m_editTEvaporazione, QStringLiteral("0"));
        CUtente::Scrivi(evap->m_editTCondensazione, QStringLiteral("40"));
        CUtente::Scrivi(evap->m_numPortataAria, QStringLiteral("7000"));
        m_stampa = Stampa(QStringLiteral("Cliente E"), QStringLiteral("Rif E"));
        u.Tasto(Qt::Key_F3);
        ASSERT_NO_FATAL_FAILURE(condensatore(u));
        dopoEvaporatore = attacchi();
    });
    ASSERT_FALSE(primo.isEmpty());
    EXPECT_EQ(dopoEvaporatore.join(QStringLiteral(" | ")).toStdString(), primo.join(QStringLiteral(" | ")).toStdString());
}

// The dry cooler's prices are its candidates' own: rating a condenser on
// another screen in between changes none of them.
TEST_F(PercorsoProprio, IPrezziDelDrycoolerNonDipendonoDaAltreSchermate)
{
    Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
    QStringList prima, dopo;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        CDrycoolerView* v = DrycoolerCalcolato(u);
        ASSERT_NE(v, nullptr);
        const auto prezzi = [v]() {
            QStringList testi;
            const CParametriGriglia& p = *v->Griglia()->Parametri();
            for (int r = 2; r <= p.NumeroRighe(); ++r)
                testi << p.Testo(r, CDrycoolerView::C_CODICE) + QLatin1Char(' ') + p.Testo(r, CDrycoolerView::C_PREZZO);
            return testi;
        };
        prima = prezzi();
        ASSERT_FALSE(prima.isEmpty());
        Bifase(u, "Cond", "30", "3", "R410A");
        CUtente::Scrivi(qobject_cast<CCondView*>(u.Schermata())->m_editTCondensazione, QStringLiteral("45"));
        u.Tasto(Qt::Key_F3);
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        ASSERT_TRUE(u.Scorciatoia(ID_DRYCOOLER));
        ASSERT_EQ(u.Schermata(), v);
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        dopo = prezzi();
    });
    EXPECT_EQ(dopo, prima);
}

// A coil the optimisation prints carries its own water's properties,
// whatever the analysis, the dry cooler and the heat recovery did before.
TEST_F(PercorsoProprio, LaSchedaDellOttimizzazioneNonDipendeDaCioCheVennePrima)
{
    Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
    m_stampa = StampaInPdf;
    const auto ottimizzaEStampa = [this](CUtente& u) {
        AcquaFendrix(u);
        u.Tasto(Qt::Key_F3);
        CSelectCoilView* o = OttimizzazioneCalcolata(u);
        ASSERT_NE(o, nullptr);
        ASSERT_GE(o->Griglia()->NumeroRighe(), 2) << "no candidate";
        auto* griglia = TrovaControllo<CSelectCoilGridWnd>(o, 1159);
        if (o->Griglia()->Numero(2, CSelectCoilView::C_STAMPA) == 0.0)
            ASSERT_TRUE(CUtente::ClicCella(griglia, 2, CSelectCoilView::C_STAMPA));
        ASSERT_TRUE(u.Barra(CSelectCoilView::ID_STAMPA_SELEZIONATE));
        CUtente::Attendi();
    };
    QStringList fresca, dopo;
    Avvia(DITTA_FENDRIX, [&](CUtente& u) { ottimizzaEStampa(u); });
    const QStringList pdf = File(QStringLiteral("*.PDF"));
    ASSERT_FALSE(pdf.isEmpty());
    fresca = RigheProprieta(TestoPdf(pdf.front()));
    ASSERT_FALSE(fresca.isEmpty()) << TestoPdf(pdf.front()).toStdString();
    Avvia(DITTA_FENDRIX, [&](CUtente& u) {
        // The analysis of a coil given by its rows, a dry cooler printed, a heat recovery rated.
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        auto* v = qobject_cast<CMonoView*>(u.Schermata());
        ASSERT_NE(v, nullptr);
        const int dato = v->m_tipoDato->currentIndex(), datoLiquido = v->m_tipoDatoLiquido->currentIndex();
        AcquaRefrigerataPerRanghi(u);
        u.Tasto(Qt::Key_F3);
        ASSERT_NE(AnalisiResaCalcolata(u), nullptr);
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        ASSERT_NO_FATAL_FAILURE(DrycoolerStampato(u));
        ASSERT_NE(RecuperoCalcolato(u), nullptr);
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        EXPECT_TRUE(CUtente::Scegli(v->m_tipoDato, dato));
        EXPECT_TRUE(CUtente::Scegli(v->m_tipoDatoLiquido, datoLiquido));
        ottimizzaEStampa(u);
    });
    const QStringList altri = File(QStringLiteral("*.PDF"));
    ASSERT_FALSE(altri.isEmpty());
    dopo = RigheProprieta(TestoPdf(altri.front()));
    EXPECT_EQ(dopo, fresca);
}

// The capacity analysis's print window opens on the analysis's own
// customer: another analysis's, printed before the program was restarted,
// never comes back on its own.
TEST_F(PercorsoProprio, LaStampaDellAnalisiPartedaSeStessa)
{
    Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
    QStringList aperte;
    Rispondi("CLumoDlgStampa", [&](QDialog& d) {
        aperte << Campo(d, 1017)->text() + QLatin1Char('|') + Campo(d, 1018)->text();
        CUtente::Scrivi(Campo(d, 1017), QStringLiteral("Prova"));
        CUtente::Scrivi(Campo(d, 1018), QStringLiteral("RIF-AR1"));
        StampaInPdf(d);
    });
    Rispondi("QFileDialog", SalvaComeProposto);
    const auto analisi = [](CUtente& u) {
        ASSERT_NE(AnalisiResaCalcolata(u), nullptr);
        ASSERT_TRUE(u.Barra(CAnalisiResaView::ID_STAMPA_BARRA));
        CUtente::Attendi();
    };
    Avvia(DITTA_JOV, [&](CUtente& u) {
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        AcquaRefrigerataPerRanghi(u);
        u.Tasto(Qt::Key_F3);
        analisi(u);
        // Printed again: the analysis's own header comes back.
        ASSERT_TRUE(u.Barra(CAnalisiResaView::ID_STAMPA_BARRA));
        CUtente::Attendi();
        // And again after the coil it sweeps was rated anew.
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        u.Tasto(Qt::Key_F3);
        analisi(u);
    });
    Avvia(DITTA_JOV, [&](CUtente& u) {
        Bifase(u, "Cond", "30", "3", "R410A");
        CUtente::Scrivi(qobject_cast<CCondView*>(u.Schermata())->m_editTCondensazione, QStringLiteral("45"));
        u.Tasto(Qt::Key_F3);
        analisi(u);
    });
    EXPECT_EQ(aperte, (QStringList{QStringLiteral("|"), QStringLiteral("Prova|RIF-AR1"), QStringLiteral("Prova|RIF-AR1"),
                                   QStringLiteral("|")}));
}

// A heat-recovery project saved with "Calcola verifica" ticked reopens
// with it ticked, and is rated and printed with its verification again.
TEST_F(PercorsoProprio, UnRecuperoRiapertoTieneLaVerifica)
{
    m_stampa = StampaInPdf;
    Rispondi("CLoadDataRec", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
    bool spuntata = false;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        CRecoveryView* v = RecuperoCalcolato(u);
        ASSERT_NE(v, nullptr);
        ASSERT_TRUE(CUtente::Clic(TrovaControllo<QAbstractButton>(v, 1553)));
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        ASSERT_TRUE(CUtente::ClicCella(TrovaControllo<CGenGridWnd>(v, 1159), 1, 2));
        ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
        CUtente::Attendi();
    });
    Avvia(DITTA_JOV, [&](CUtente& u) {
        ASSERT_TRUE(u.Menu(ID_RECUPERO));
        auto* v = qobject_cast<CRecoveryView*>(u.Schermata());
        ASSERT_NE(v, nullptr);
        ASSERT_TRUE(u.Menu(ID_CARICA));
        spuntata = TrovaControllo<QAbstractButton>(v, 1553)->isChecked();
    });
    EXPECT_TRUE(spuntata);
}

// "Stampa Tutti" prints every queued calculation just as its own print
// window printed it: the same offer text, its currency, its language and
// its materials, dates and numbers aside; and every one of them.
TEST_F(PercorsoProprio, StampaTuttiStampaCiascunCalcoloComeLaSuaStampa)
{
    QString diretta;
    Rispondi("CDlgStampaProgetto", StampaInPdf);
    Avvia(DITTA_JOV, [&](CUtente& u) {
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        AcquaRefrigerata(u);
        m_stampa = OffertaInDollari(QStringLiteral("Cliente dollari"));
        u.Tasto(Qt::Key_F3);
        const QStringList pdf = File(QStringLiteral("*.PDF"));
        ASSERT_FALSE(pdf.isEmpty());
        diretta = TestoPdf(pdf.front());
        auto* mono = qobject_cast<CMonoView*>(u.Schermata());
        CUtente::Scrivi(mono->m_numPortataAria, QStringLiteral("5500"));
        m_stampa = [](QDialog& d) {
            EXPECT_TRUE(CUtente::Premi(&d, QStringLiteral("Nuovo calcolo in progetto corrente")));
            OffertaInDollari(QStringLiteral("Cliente dollari"))(d);
        };
        u.Tasto(Qt::Key_F3);
        ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
        CUtente::Attendi();
    });
    const QStringList pdf = File(QStringLiteral("*.PDF"));
    ASSERT_GE(pdf.size(), 3);
    const QString tutti = TestoPdf(pdf.front());
    EXPECT_TRUE(tutti.contains(QStringLiteral("USD"))) << tutti.toStdString();
    EXPECT_EQ(tutti.count(QStringLiteral("Cliente dollari")), 2 * diretta.count(QStringLiteral("Cliente dollari")))
        << tutti.toStdString();
    // Every line of the first calculation's own print is in print-all's.
    QSet<QString> righeTutti;
    for (const QString& riga : tutti.split(QLatin1Char('\n')))
        righeTutti.insert(riga.simplified());
    static const QRegularExpression variabile(QStringLiteral("\\d{1,2}[/.-]\\d{1,2}[/.-]\\d{2,4}|User|S\\. \\d"));
    for (const QString& riga : diretta.split(QLatin1Char('\n'))) {
        const QString r = riga.simplified();
        if (!r.isEmpty() && !r.contains(variabile))
            EXPECT_TRUE(righeTutti.contains(r)) << "missing from print-all: " << r.toStdString();
    }
}
