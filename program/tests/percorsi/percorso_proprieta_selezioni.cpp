// Every screen that prints holds its own calculation: a document's number
// names the calculation it describes, stored once with its project and its
// results, and a print on one screen never changes what another holds.
#include "CCondView.h"
#include "CDlgStampa.h"
#include "CDrycoolerView.h"
#include "CEvapView.h"
#include "CLoadCalcolo.h"
#include "CMonoView.h"
#include "CMultiCalcView.h"
#include "CSelectCoilGridWnd.h"
#include "CSelectCoilView.h"
#include "CasiBatteria.h"
#include "ComandiFrame.h"
#include "IdControllo.h"
#include "PercorsoProprio.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>

using namespace ComandiFrame;

namespace {

// The calculation a data sheet's number names ("CC User-2-00007/1": project
// 2, calculation 7, kind 1); -1 where the sheet prints none.
struct NumeroFoglio {
    int progetto = -1, id = -1, tipo = -1;
    QString testo;
};

NumeroFoglio NumeroStampato(const QString& foglio)
{
    static const QRegularExpression numero(QStringLiteral("User-(?:(\\d+)-)?(\\d{5,})/(\\d)"));
    const QRegularExpressionMatch m = numero.match(foglio);
    NumeroFoglio n;
    if (!m.hasMatch())
        return n;
    n.progetto = m.captured(1).isEmpty() ? -1 : m.captured(1).toInt();
    n.id = m.captured(2).toInt();
    n.tipo = m.captured(3).toInt();
    n.testo = m.captured(0);
    return n;
}

// The revision a sheet prints ("S. 7/0": of calculation 7); -1 none.
int RevisioneStampata(const QString& foglio)
{
    static const QRegularExpression revisione(QStringLiteral("S\\. ?(\\d+)/\\d+"));
    const QRegularExpressionMatch m = revisione.match(foglio);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

const char* TabellaDelTipo(int tipo)
{
    return tipo == 2 ? "CALCOLIEVAP" : tipo == 3 ? "CALCOLICOND" : "CALCOLI";
}

// What the store holds of the calculation a sheet names: its customer, the
// customer of the project it is linked to, and whether its results are stored.
struct CalcoloStampato {
    QString cliente, clienteProgetto;
    int progetto = -1;
    bool risultati = false;
};

CalcoloStampato Memorizzato(const QString& lavoro, const NumeroFoglio& n)
{
    CalcoloStampato c;
    c.cliente = Righe(lavoro, QStringLiteral("SELECT CLIENTE FROM %1 WHERE IDCALCOLI = %2")
                                  .arg(QLatin1String(TabellaDelTipo(n.tipo)))
                                  .arg(n.id))
                    .value(0, QStringLiteral("<none>"));
    c.progetto = Righe(lavoro, QStringLiteral("SELECT IDPROGETTO FROM [CALCOLI PER PROGETTO] WHERE TIPO = %1 AND "
                                              "IDCALC = %2")
                                   .arg(n.tipo)
                                   .arg(n.id))
                     .value(0, QStringLiteral("-1"))
                     .toInt();
    c.clienteProgetto =
        Righe(lavoro, QStringLiteral("SELECT CLIENTE FROM PROGETTI WHERE IDPROGETTO = %1").arg(c.progetto))
            .value(0, QStringLiteral("<none>"));
    c.risultati = !Righe(lavoro, QStringLiteral("SELECT IDRISULTATO FROM RISULTATI WHERE IDCALCOLI = %1 AND "
                                                "TIPOTABELLA = %2")
                                     .arg(n.id)
                                     .arg(n.tipo))
                       .isEmpty();
    return c;
}

} // namespace

class PercorsoNumeri : public PercorsoProprio {
protected:
    // The text of the newest PDF the program wrote.
    QString PdfNuovo()
    {
        const QStringList file = File(QStringLiteral("*.PDF"));
        if (file.isEmpty()) {
            ADD_FAILURE() << "no PDF written";
            return {};
        }
        return TestoPdf(file.front());
    }

    // The sheet's number names a stored calculation of `cliente`, in a
    // project of `cliente`'s, with its results.
    void NominaIlSuoCalcolo(const NumeroFoglio& n, const QString& cliente)
    {
        ASSERT_GT(n.id, 0) << "the sheet prints no calculation number";
        const CalcoloStampato c = Memorizzato(Lavoro(), n);
        EXPECT_EQ(c.cliente, cliente) << n.testo.toStdString();
        EXPECT_EQ(c.clienteProgetto, cliente) << n.testo.toStdString();
        EXPECT_EQ(n.progetto, c.progetto) << n.testo.toStdString();
        EXPECT_TRUE(c.risultati) << n.testo.toStdString();
    }
};

// A dry cooler printed after a single-phase calculation was stored carries
// the number of its own stored candidate, in its own customer's project, and
// its own revision; printed again as it is, the same number, nothing stored
// twice.
TEST_F(PercorsoNumeri, IlDrycoolerStampaIlNumeroDelSuoCalcolo)
{
    QString mono, primo, secondo;
    std::pair<qsizetype, qsizetype> dopoPrimo, dopoSecondo;
    QStringList offertePrima, offerteDopo;
    Avvia(DITTA_FENDRIX, [&](CUtente& u) {
        AcquaFendrix(u);
        m_stampa = Stampa(QStringLiteral("Cliente Mono"), QStringLiteral("RIF-M"));
        u.Tasto(Qt::Key_F3);
        mono = PdfNuovo();

        Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
        m_stampa = Stampa(QStringLiteral("Delta FX"), QStringLiteral("RIF-DC"));
        ASSERT_NO_FATAL_FAILURE(DrycoolerStampato(u));
        primo = PdfNuovo();
        dopoPrimo = ProgettiECalcoli(Lavoro());
        offertePrima = Righe(Lavoro(), QStringLiteral("SELECT IDOFFER FROM OFFERTE_TESTA"));

        ASSERT_TRUE(u.Barra(CDrycoolerView::ID_STAMPA_SELEZIONE));
        CUtente::Attendi();
        secondo = PdfNuovo();
        dopoSecondo = ProgettiECalcoli(Lavoro());
        offerteDopo = Righe(Lavoro(), QStringLiteral("SELECT IDOFFER FROM OFFERTE_TESTA"));
    });
    const NumeroFoglio nMono = NumeroStampato(mono), n = NumeroStampato(primo);
    ASSERT_NO_FATAL_FAILURE(NominaIlSuoCalcolo(n, QStringLiteral("Delta FX")));
    EXPECT_NE(n.testo, nMono.testo);
    EXPECT_EQ(RevisioneStampata(primo), n.id) << primo.toStdString();
    EXPECT_EQ(NumeroStampato(secondo).testo, n.testo);
    EXPECT_EQ(dopoSecondo, dopoPrimo);
    EXPECT_EQ(offerteDopo, offertePrima);
}

// The optimisation stores a printed candidate once, with its project link
// and its results, under its own customer; printed again, the same number,
// and the window keeps the multiplier typed at the first print. A dry cooler
// printed next has a number of its own.
TEST_F(PercorsoNumeri, LOttimizzazioneStampaIlNumeroDelSuoCalcolo)
{
    Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
    QString primo, secondo, drycooler, moltiplicatore;
    std::pair<qsizetype, qsizetype> dopoPrimo, dopoSecondo;
    Avvia(DITTA_FENDRIX, [&](CUtente& u) {
        AcquaFendrix(u);
        u.Tasto(Qt::Key_F3);
        CSelectCoilView* o = OttimizzazioneCalcolata(u);
        ASSERT_NE(o, nullptr);
        ASSERT_GE(o->Griglia()->NumeroRighe(), 2) << "no candidate";
        if (o->Griglia()->Numero(2, CSelectCoilView::C_STAMPA) == 0.0) {
            ASSERT_TRUE(CUtente::ClicCella(TrovaControllo<CSelectCoilGridWnd>(o, 1159), 2, CSelectCoilView::C_STAMPA));
        }
        m_stampa = Stampa(QStringLiteral("Opti Fresh"), QStringLiteral("RIF-O"));
        ASSERT_TRUE(u.Barra(CSelectCoilView::ID_STAMPA_SELEZIONATE));
        CUtente::Attendi();
        primo = PdfNuovo();
        dopoPrimo = ProgettiECalcoli(Lavoro());

        m_stampa = [&](QDialog& d) {
            moltiplicatore = TrovaControllo<QLineEdit>(&d, 1027)->text();
            StampaInPdf(d);
        };
        ASSERT_TRUE(u.Barra(CSelectCoilView::ID_STAMPA_SELEZIONATE));
        CUtente::Attendi();
        secondo = PdfNuovo();
        dopoSecondo = ProgettiECalcoli(Lavoro());

        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        m_stampa = Stampa(QStringLiteral("Delta FX"), QStringLiteral("RIF-DC"));
        ASSERT_NO_FATAL_FAILURE(DrycoolerStampato(u));
        drycooler = PdfNuovo();
    });
    const NumeroFoglio n = NumeroStampato(primo);
    ASSERT_NO_FATAL_FAILURE(NominaIlSuoCalcolo(n, QStringLiteral("Opti Fresh")));
    EXPECT_EQ(NumeroStampato(secondo).testo, n.testo);
    EXPECT_EQ(dopoSecondo, dopoPrimo);
    EXPECT_EQ(Numero(moltiplicatore), 1.89);
    const NumeroFoglio nDrycooler = NumeroStampato(drycooler);
    EXPECT_NE(nDrycooler.testo, n.testo);
    ASSERT_NO_FATAL_FAILURE(NominaIlSuoCalcolo(nDrycooler, QStringLiteral("Delta FX")));
}

// "Stampa Tutti" leaves the screen as the user left it: the air flow typed
// after the first print stays, and the screen's calculation is still the one
// it had (its next print proposes a new calculation, as the coil changed).
TEST_F(PercorsoNumeri, StampaTuttiNonCambiaLaSchermata)
{
    Rispondi("CDlgStampaProgetto", StampaInPdf);
    QString portata, proposta;
    Avvia(DITTA_FENDRIX, [&](CUtente& u) {
        AcquaFendrix(u);
        m_stampa = Stampa(QStringLiteral("Alfa Spa"), QStringLiteral("RIF-A"));
        u.Tasto(Qt::Key_F3);
        auto* mono = qobject_cast<CMonoView*>(u.Schermata());
        ASSERT_NE(mono, nullptr);
        CUtente::Scrivi(mono->m_numPortataAria, QStringLiteral("6500"));
        Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
        u.Tasto(Qt::Key_F3);
        ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
        CUtente::Attendi();
        portata = mono->m_numPortataAria->text();
        Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("Stampa")); });
        m_stampa = [&](QDialog& d) {
            proposta = SalvataggioProposto(d);
            CUtente::Premi(&d, QStringLiteral("Annulla"));
        };
        u.Tasto(Qt::Key_F3);
    });
    EXPECT_EQ(Numero(portata), 6500.0);
    EXPECT_EQ(proposta, QStringLiteral("Nuovo calcolo in progetto corrente"));
}

// "Stampa Tutti" prints every calculation of the project, of every kind, as
// its own print printed it: the same number, date, language and terms.
TEST_F(PercorsoNumeri, StampaTuttiStampaOgniCalcoloDelProgettoComeLaSuaStampa)
{
    Rispondi("CDlgStampaProgetto", StampaInPdf);
    QString mono, cond, tuttiDaMono, tuttiDaCond;
    Avvia(DITTA_FENDRIX, [&](CUtente& u) {
        AcquaFendrix(u);
        m_stampa = OffertaInDollari(QStringLiteral("Cliente dollari"));
        u.Tasto(Qt::Key_F3);
        mono = PdfNuovo();
        Bifase(u, "Cond", "30", "3", "R410A");
        auto* c = qobject_cast<CCondView*>(u.Schermata());
        ASSERT_NE(c, nullptr);
        CUtente::Scrivi(c->m_editTCondensazione, QStringLiteral("45"));
        m_stampa = Stampa(QStringLiteral("Cliente dollari"), QStringLiteral("RIF-C"),
                          QStringLiteral("Nuovo calcolo in progetto corrente"));
        u.Tasto(Qt::Key_F3);
        cond = PdfNuovo();
        ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
        CUtente::Attendi();
        tuttiDaCond = PdfNuovo();
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
        CUtente::Attendi();
        tuttiDaMono = PdfNuovo();
    });
    const auto righe = [](const QString& testo) {
        QSet<QString> r;
        for (const QString& riga : testo.split(QLatin1Char('\n')))
            if (!riga.simplified().isEmpty())
                r.insert(riga.simplified());
        return r;
    };
    for (const QString* tutti : {&tuttiDaMono, &tuttiDaCond}) {
        const QSet<QString> stampate = righe(*tutti);
        for (const QString* diretta : {&mono, &cond}) {
            ASSERT_FALSE(diretta->isEmpty());
            for (const QString& r : righe(*diretta))
                EXPECT_TRUE(stampate.contains(r)) << "missing from print-all: " << r.toStdString();
        }
    }
}

// A new calculation of a screen goes into that screen's own project, which
// its print window names, whatever project another screen opened since.
TEST_F(PercorsoNumeri, UnNuovoCalcoloVaNelProgettoDellaSuaSchermata)
{
    QString cliente, proposta, progettoNominato;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        ASSERT_NO_FATAL_FAILURE(EvaporatoreDiProva(u));
        m_stampa = Stampa(QStringLiteral("Alfa Spa"), QStringLiteral("E1"));
        u.Tasto(Qt::Key_F3);
        Bifase(u, "Cond", "30", "3", "R410A");
        CUtente::Scrivi(qobject_cast<CCondView*>(u.Schermata())->m_editTCondensazione, QStringLiteral("45"));
        m_stampa = Stampa(QStringLiteral("Gamma Srl"), QStringLiteral("C1"), QStringLiteral("Nuovo progetto"));
        u.Tasto(Qt::Key_F3);
        ASSERT_TRUE(u.Scheda(QStringLiteral("Evap")));
        auto* evap = qobject_cast<CEvapView*>(u.Schermata());
        ASSERT_NE(evap, nullptr);
        CUtente::Scrivi(evap->m_numPortataAria, QStringLiteral("6500"));
        m_stampa = [&](QDialog& d) {
            cliente = Campo(d, 1017)->text();
            proposta = SalvataggioProposto(d);
            for (const QLabel* l : d.findChildren<QLabel*>())
                if (l->isVisible() && l->text().contains(QStringLiteral("Alfa")))
                    progettoNominato = l->text();
            Fotografa(d, QStringLiteral("stampa-progetto-della-schermata"));
            StampaInPdf(d);
        };
        u.Tasto(Qt::Key_F3);
    });
    EXPECT_EQ(cliente, QStringLiteral("Alfa Spa"));
    EXPECT_EQ(proposta, QStringLiteral("Nuovo calcolo in progetto corrente"));
    EXPECT_FALSE(progettoNominato.isEmpty()) << "the window does not name the project it writes to";
    const int evap = Ultimo(Lavoro(), "CALCOLIEVAP");
    EXPECT_EQ(Righe(Lavoro(), QStringLiteral("SELECT P.CLIENTE FROM [CALCOLI PER PROGETTO] C JOIN PROGETTI P ON "
                                             "P.IDPROGETTO = C.IDPROGETTO WHERE C.TIPO = 2 AND C.IDCALC = %1")
                                  .arg(evap)),
              QStringList{QStringLiteral("Alfa Spa")});
}

// A stored calculation opened and rated as it was is the one stored, even
// after the multiple calculations, "Stampa Tutti" and an optimisation ran in
// between: its print proposes saving it in place and stores no copy.
TEST_F(PercorsoNumeri, UnCalcoloCaricatoRestaInvariatoDopoAltroLavoro)
{
    Rispondi("CDlgStampaProgetto", StampaInPdf);
    int id = -1;
    QStringList proposte;
    std::pair<qsizetype, qsizetype> stampato, dopo;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        AcquaRefrigerata(u);
        m_stampa = Stampa(QStringLiteral("Alfa Spa"), QStringLiteral("RIF-A"));
        u.Tasto(Qt::Key_F3);
        id = Ultimo(Lavoro(), "CALCOLI");
    });
    m_rispostaMessaggi = IDYES;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        stampato = ProgettiECalcoli(Lavoro());
        ASSERT_TRUE(ApriDalProgetto(u, 1, id));
        const auto proponi = [&]() {
            ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
            m_stampa = [&](QDialog& d) {
                proposte << SalvataggioProposto(d);
                StampaInPdf(d);
            };
            u.Tasto(Qt::Key_F3);
        };
        Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
        ASSERT_NO_FATAL_FAILURE(MulticalcoloStampato(u, QStringLiteral("Ditta Verdi")));
        Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("Stampa")); });
        ASSERT_NO_FATAL_FAILURE(proponi());
        ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
        CUtente::Attendi();
        ASSERT_NO_FATAL_FAILURE(proponi());
        Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
        ASSERT_NE(OttimizzazioneCalcolata(u), nullptr);
        Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("Stampa")); });
        ASSERT_NO_FATAL_FAILURE(proponi());
        dopo = ProgettiECalcoli(Lavoro());
    });
    EXPECT_EQ(proposte, QStringList(3, QStringLiteral("Modifiche a calcolo corrente")));
    // The batch's own row is the only calculation added, in a project of its own.
    EXPECT_EQ(dopo, (std::pair<qsizetype, qsizetype>(stampato.first + 1, stampato.second + 1)));
}

// A calculation printed in English with dollars, reopened with Ctrl+O after
// another was printed in Italian and a restart, and rated again, opens its
// print window on its own language, currency, figures and terms.
TEST_F(PercorsoNumeri, UnCalcoloRiapertoProponeLaLinguaELeCondizioniDellaSuaStampa)
{
    const auto leggi = [](QDialog& d) {
        QStringList valori{TrovaControllo<QComboBox>(&d, 1010)->currentText(),
                           TrovaControllo<QComboBox>(&d, 1013)->currentText()};
        for (const int id : {1027, 1017, 1021, 1022, 1023, 1028})
            valori << Campo(d, id)->text();
        return valori;
    };
    const auto stampaIn = [&](const QString& lingua, const QString& valuta, const QString& cliente, QStringList* letta) {
        return [=, &leggi](QDialog& d) {
            EXPECT_TRUE(CUtente::Scegli(TrovaControllo<QComboBox>(&d, 1010), lingua));
            EXPECT_TRUE(CUtente::Scegli(TrovaControllo<QComboBox>(&d, 1013), valuta));
            CUtente::Scrivi(Campo(d, 1017), cliente);
            // The multiplier the PDF print types.
            CUtente::Scrivi(Campo(d, 1027), QStringLiteral("1,89"));
            *letta = leggi(d);
            StampaInPdf(d);
        };
    };
    QStringList stampata, italiana, riaperta;
    Avvia(DITTA_FENDRIX, [&](CUtente& u) {
        AcquaFendrix(u);
        m_stampa = stampaIn(QStringLiteral("English"), QStringLiteral("USD"), QStringLiteral("Cliente inglese"), &stampata);
        u.Tasto(Qt::Key_F3);
        // Another calculation, printed in Italian in euros: the next new print's starting terms.
        ASSERT_TRUE(u.Menu(ID_NUOVO));
        AcquaFendrix(u);
        m_stampa = stampaIn(QStringLiteral("Italiano"), QStringLiteral("€"), QStringLiteral("Cliente italiano"), &italiana);
        u.Tasto(Qt::Key_F3);
    });
    Rispondi("CLoadData", [](QDialog& d) {
        // The English customer's project, then its calculation.
        for (const int id : {1041, 1042}) {
            auto* elenco = TrovaControllo<CLoadCalcolo>(&d, id);
            ASSERT_NE(elenco, nullptr);
            for (int r = 1; r <= elenco->Righe(); ++r)
                for (int c = 1; c <= elenco->Parametri()->NumeroColonne(); ++c)
                    if (elenco->Parametri()->Testo(r, c) == QStringLiteral("Cliente inglese")) {
                        ASSERT_TRUE(CUtente::ClicCella(elenco, r, 1));
                        r = elenco->Righe();
                        break;
                    }
        }
        if (CUtente::Premi(&d, QStringLiteral("OK")))
            return;
        ADD_FAILURE() << "the English calculation is not listed";
        CUtente::Premi(&d, QStringLiteral("Annulla"));
    });
    m_rispostaMessaggi = IDYES;
    Avvia(DITTA_FENDRIX, [&](CUtente& u) {
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        ASSERT_TRUE(u.Menu(ID_CARICA));
        m_stampa = [&](QDialog& d) {
            riaperta = leggi(d);
            CUtente::Premi(&d, QStringLiteral("Annulla"));
        };
        u.Tasto(Qt::Key_F3);
    });
    ASSERT_GE(stampata.size(), 3);
    EXPECT_EQ(stampata.first(), QStringLiteral("English"));
    EXPECT_TRUE(stampata.at(1).startsWith(QStringLiteral("USD")));
    ASSERT_FALSE(italiana.isEmpty());
    EXPECT_EQ(italiana.first(), QStringLiteral("Italiano"));
    EXPECT_EQ(riaperta, stampata);
}

// LUMO: a calculation printed with a reference and a position is stored
// with them, and "Stampa Tutti" prints them as stored.
TEST_F(PercorsoNumeri, StampaTuttiMemorizzaCioCheStampa)
{
    Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("Stampa")); });
    Rispondi("CLumoDlgStampa", [](QDialog& d) {
        CUtente::Scrivi(Campo(d, 1017), QStringLiteral("Cliente Lumo"));
        CUtente::Scrivi(Campo(d, 1018), QStringLiteral("RIF-L"));
        CUtente::Scrivi(Campo(d, 1019), QStringLiteral("POS-L"));
        StampaInPdf(d);
    });
    Rispondi("CDlgStampaProgetto", StampaInPdf);
    QString tutti;
    Avvia(DITTA_LUMO, [&](CUtente& u) {
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        AcquaRefrigerata(u);
        u.Tasto(Qt::Key_F3);
        ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
        CUtente::Attendi();
        tutti = PdfNuovo();
    });
    EXPECT_EQ(Righe(Lavoro(), QStringLiteral("SELECT CLIENTE, RIFERIMENTO, POSIZIONE FROM CALCOLI")),
              QStringList{QStringLiteral("Cliente Lumo|RIF-L|POS-L")});
    EXPECT_TRUE(tutti.contains(QStringLiteral("RIF-L"))) << tutti.toStdString();
    EXPECT_TRUE(tutti.contains(QStringLiteral("POS-L"))) << tutti.toStdString();
}
