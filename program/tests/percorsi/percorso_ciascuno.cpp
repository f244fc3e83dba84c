// Each calculation as its own screen holds it, through whatever the user
// changes their mind about: a revision or a heat-recovery print cancelled at
// any point takes back what it stored, a reprint stores no copy, a question
// answered No changes nothing, closing asks before batch work goes, and each
// batch file and document says which rows and coils it is about.
#include "Archivi.h"
#include "CCondView.h"
#include "CEsportaExcel.h"
#include "CEvapView.h"
#include "CFileGriglia.h"
#include "CGenGridWnd.h"
#include "CInitTabView.h"
#include "CLoadCalcolo.h"
#include "CMultiCalcView.h"
#include "CMultiCalcViewGen.h"
#include "CMultiGridWnd.h"
#include "CMainFrame.h"
#include "CSelectCoilView.h"
#include "CDrycoolerView.h"
#include "CSelectCoilGridWnd.h"
#include "ColonneRisultati.h"
#include "ColonneMultiCalc.h"
#include "CMonoView.h"
#include "CParametriGriglia.h"
#include "CRecoveryView.h"
#include "CasiBatteria.h"
#include "DatiCalcolo.h"
#include "ComandiFrame.h"
#include "IdControllo.h"
#include "PercorsoProprio.h"
#include "RisultatiCalcolo.h"
#include "TestiLingua.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

using namespace ComandiFrame;

namespace {

// The save the print window proposes, by the caption of its checked choice.
QString SalvataggioScelto(QDialog& d)
{
    for (auto* scelta : d.findChildren<QAbstractButton*>())
        if (scelta->isCheckable() && scelta->isChecked() && scelta->isVisible() && IdControllo(scelta) >= 1196
            && IdControllo(scelta) <= 1199)
            return scelta->text().remove(QLatin1Char('&'));
    return {};
}

// The print window's customer and reference typed, then `uscita` chosen.
std::function<void(QDialog&)> Intestata(const QString& cliente, const QString& riferimento,
                                        const std::function<void(QDialog&)>& uscita)
{
    return [=](QDialog& d) {
        CUtente::Scrivi(TrovaControllo<QLineEdit>(&d, 1017), cliente);
        CUtente::Scrivi(TrovaControllo<QLineEdit>(&d, 1018), riferimento);
        uscita(d);
    };
}

class PercorsoCiascuno : public PercorsoProprio {
protected:
    void SetUp() override
    {
        PercorsoProprio::SetUp();
        // The printer's own choice is always cancelled.
        Rispondi("QPrintDialog", [](QDialog& d) { d.reject(); });
    }

    QStringList Righe(const QString& sql, const char* archivio = "zoza.db") const
    {
        return RigheArchivio(Lavoro(), sql, archivio);
    }

    // The batch brought to the front again, its question about row 2
    // answered `risposta`, rated, and its row 2 ticked and printed with Stampa Tutti.
    void RigaDueRistampata(CUtente& u, CMultiCalcView& m, int risposta)
    {
        m_rispostaMessaggi = risposta;
        CInitTabView* schede = u.Frame().TabView();
        ASSERT_TRUE(u.Scheda(schede->BarraTab()->tabText(schede->IndiceDi(&m))));
        m_rispostaMessaggi = IDOK;
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        ASSERT_GE(m.ParametriRisultati().NumeroRighe(), 2) << "no result";
        if (m.ParametriRisultati().Testo(2, colonne_risultati::SPUNTA) != QLatin1String("1"))
            ASSERT_TRUE(CUtente::ClicCella(m.GrigliaRisultati(), 2, colonne_risultati::SPUNTA));
        ASSERT_TRUE(u.Barra(CMultiCalcView::ID_STAMPA_TUTTI));
        CUtente::Attendi();
    }
};

} // namespace

// A stored calculation printed as a new revision with its reason, and the
// print then cancelled at each point: the "file exists" question, the
// printer's choice, the print window. Each time the revision goes with
// every row it wrote: no REVISIONI row stays, and the calculation lists
// with no revision ("REV 0") in the load picker.
TEST_F(PercorsoCiascuno, UnaRevisioneAnnullataNonLasciaRighe)
{
    QStringList revisioniElencate;
    Rispondi("CLoadData", [&](QDialog& d) {
        for (const int griglia : {1041, 1042})
            if (auto* elenco = TrovaControllo<CLoadCalcolo>(&d, griglia))
                for (int r = 1; r <= elenco->Righe(); ++r)
                    revisioniElencate << elenco->Parametri()->Testo(r, 2).trimmed();
        CUtente::Premi(&d, QStringLiteral("Annulla"));
    });
    const auto revisione = [](const std::function<void(QDialog&)>& uscita) {
        return [uscita](QDialog& d) {
            EXPECT_TRUE(CUtente::Clic(TrovaControllo<QAbstractButton>(&d, 1198)));
            auto* nuova = TrovaControllo<QCheckBox>(&d, 1226);
            EXPECT_TRUE(nuova && !nuova->isChecked() && CUtente::Clic(nuova));
            CUtente::Scrivi(TrovaControllo<QLineEdit>(&d, 1426), QStringLiteral("portata maggiore"));
            uscita(d);
        };
    };
    for (const int ditta : {DITTA_JOV, DITTA_FENDRIX}) {
        SCOPED_TRACE(ditta);
        CartellaNuova();
        revisioniElencate.clear();
        QStringList dopoFile, dopoStampante, dopoFinestra;
        Avvia(ditta, [&](CUtente& u) {
            ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
            AcquaRefrigerata(u);
            m_stampa = Intestata(QStringLiteral("Cliente Rev"), QStringLiteral("RIF-R"), StampaInPdf);
            u.Tasto(Qt::Key_F3);
            const QStringList calcoli = Righe(QStringLiteral("SELECT IDCALCOLI FROM CALCOLI"));
            ASSERT_EQ(calcoli.size(), 1);
            const QStringList pdf = File(QStringLiteral("*.PDF"));
            ASSERT_EQ(pdf.size(), 1);
            // A sheet of the name the revision's sheet takes is there already.
            const int id = calcoli.front().toInt();
            QString giaScritto = pdf.front();
            // The revision's sheet is named by its revision ("S. 1/1") and its own number.
            giaScritto.replace(QStringLiteral("-%1-").arg(id), QStringLiteral("-S %1#1-%2-").arg(id).arg(id + 1));
            ASSERT_NE(giaScritto, pdf.front());
            ASSERT_TRUE(QFile::copy(pdf.front(), giaScritto));
            const auto revisioni = [this] {
                return Righe(QStringLiteral("SELECT IDCALCOLI, IDCALCOLIFIRST, REVNO, MOTIVO FROM REVISIONI"));
            };

            m_rispostaMessaggi = IDCANCEL;
            m_stampa = revisione(StampaInPdf);
            u.Tasto(Qt::Key_F3);
            m_rispostaMessaggi = IDOK;
            dopoFile = revisioni();
            m_stampa = revisione(StampaSenzaUscita);
            u.Tasto(Qt::Key_F3);
            dopoStampante = revisioni();
            m_stampa = revisione([](QDialog& d) { CUtente::Premi(&d, QStringLiteral("Annulla")); });
            u.Tasto(Qt::Key_F3);
            dopoFinestra = revisioni();
            m_rispostaMessaggi = IDYES;
            ASSERT_TRUE(u.Menu(ID_CARICA));
            m_rispostaMessaggi = IDOK;
        });
        EXPECT_EQ(dopoFile, QStringList());
        EXPECT_EQ(dopoStampante, QStringList());
        EXPECT_EQ(dopoFinestra, QStringList());
        EXPECT_EQ(Righe(QStringLiteral("SELECT IDCALCOLI FROM CALCOLI")).size(), 1);
        EXPECT_FALSE(revisioniElencate.isEmpty()) << "the picker listed nothing";
        EXPECT_FALSE(revisioniElencate.contains(QStringLiteral("0"))) << revisioniElencate.join(QLatin1Char(' ')).toStdString();
    }
}

// A heat-recovery pair printed, then printed again just as it is: the print
// window proposes saving over its project ("Modifiche a calcolo corrente"),
// hrecprj gains no copy and the project keeps its date and coils. Saved over under another reference and the
// "file exists" question cancelled, the project is as it was; changed and
// printed as a new project with the printer's choice cancelled, the new
// project goes. Reopened with Ctrl+O after a restart and printed as it is,
// it is saved over again, not copied. In JOV and FENDRIX.
TEST_F(PercorsoCiascuno, UnRecuperoRistampatoNonSiCopiaEUnaStampaAnnullataNonLasciaNulla)
{
    Rispondi("CLoadDataRec", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
    // Each project with its date (shown in the list Ctrl+O opens) and its coils' rows.
    const auto progetti = [this] {
        return Righe(QStringLiteral("SELECT IDPROGETTO, DATA, (SELECT group_concat(IDBATTERIA) FROM [BATTERIE DI MANDATA] M "
                                    "WHERE M.IDPROGETTO = P.IDPROGETTO), (SELECT group_concat(IDBATTERIA) FROM "
                                    "[BATTERIE DI RIPRESA] R WHERE R.IDPROGETTO = P.IDPROGETTO), CLIENTE, DESCR "
                                    "FROM PROGETTI P ORDER BY IDPROGETTO"),
                     "hrecprj.db");
    };
    // The project saved on an earlier day: a print that stores it again shows today's date.
    const auto salvatoIeri = [this] {
        Righe(QStringLiteral("UPDATE PROGETTI SET DATA = '2020-02-03 08:00:00'"), "hrecprj.db");
    };
    const auto coppiaScelta = [](CRecoveryView& v) {
        ASSERT_TRUE(CUtente::ClicCella(TrovaControllo<CGenGridWnd>(&v, 1159), 1, 2));
    };
    for (const int ditta : {DITTA_JOV, DITTA_FENDRIX}) {
        SCOPED_TRACE(ditta);
        CartellaNuova();
        QStringList stampato, ristampato, annullatoFile, annullatoStampante, riaperto;
        QString propostaRistampa, propostaCambiato, propostaRiaperto;
        Avvia(ditta, [&](CUtente& u) {
            CRecoveryView* v = RecuperoCalcolato(u);
            ASSERT_NE(v, nullptr);
            ASSERT_NO_FATAL_FAILURE(coppiaScelta(*v));
            m_stampa = Intestata(QStringLiteral("Lambda Spa"), QStringLiteral("RIF-L-HR"), StampaInPdf);
            ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
            salvatoIeri();
            stampato = progetti();

            // The same sheet again: the program asks before replacing it.
            m_rispostaMessaggi = IDYES;
            m_stampa = [&](QDialog& d) {
                propostaRistampa = SalvataggioScelto(d);
                Fotografa(d, QStringLiteral("recupero-ristampa"));
                StampaInPdf(d);
            };
            ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
            ristampato = progetti();

            m_rispostaMessaggi = IDCANCEL;
            m_stampa = Intestata(QStringLiteral("Lambda Spa"), QStringLiteral("RIF-L-HR bis"), StampaInPdf);
            ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
            annullatoFile = progetti();
            m_rispostaMessaggi = IDOK;

            ASSERT_TRUE(CUtente::ScriviCella(TrovaControllo<CGenGridWnd>(v, 1158), 1, 2, QStringLiteral("12000")));
            u.Tasto(Qt::Key_F3);
            CUtente::Attendi();
            ASSERT_NO_FATAL_FAILURE(coppiaScelta(*v));
            m_stampa = [&](QDialog& d) {
                propostaCambiato = SalvataggioScelto(d);
                StampaSenzaUscita(d);
            };
            ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
            annullatoStampante = progetti();
        });
        Avvia(ditta, [&](CUtente& u) {
            ASSERT_TRUE(u.Menu(ID_RECUPERO));
            auto* v = qobject_cast<CRecoveryView*>(u.Schermata());
            ASSERT_NE(v, nullptr);
            ASSERT_TRUE(u.Menu(ID_CARICA));
            u.Tasto(Qt::Key_F3);
            CUtente::Attendi();
            ASSERT_NO_FATAL_FAILURE(coppiaScelta(*v));
            m_rispostaMessaggi = IDYES;
            m_stampa = [&](QDialog& d) {
                propostaRiaperto = SalvataggioScelto(d);
                StampaInPdf(d);
            };
            ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
            m_rispostaMessaggi = IDOK;
            riaperto = progetti();
        });
        ASSERT_EQ(stampato.size(), 1);
        EXPECT_TRUE(stampato.front().endsWith(QStringLiteral("|Lambda Spa|RIF-L-HR"))) << stampato.front().toStdString();
        EXPECT_EQ(propostaRistampa, QStringLiteral("Modifiche a calcolo corrente"));
        EXPECT_EQ(ristampato, stampato);
        EXPECT_EQ(annullatoFile, stampato);
        EXPECT_EQ(propostaCambiato, QStringLiteral("Nuovo progetto"));
        EXPECT_EQ(annullatoStampante, stampato);
        EXPECT_EQ(propostaRiaperto, QStringLiteral("Modifiche a calcolo corrente"));
        EXPECT_EQ(riaperto, stampato);
    }
}

namespace {

// What the user sees of the multiple calculations: every caption and unit
// of both grids, every data row and every result.
QStringList Batch(const CMultiCalcView& m)
{
    QStringList testi;
    for (const CParametriGriglia* g : {&const_cast<CMultiCalcView&>(m).ParametriDati(),
                                       &const_cast<CMultiCalcView&>(m).ParametriRisultati()})
        for (int r = 0; r <= g->NumeroRighe(); ++r) {
            QStringList riga;
            for (int c = 1; c <= g->NumeroColonne(); ++c)
                riga << g->Testo(r, c);
            testi << riga.join(QLatin1Char('|'));
        }
    return testi;
}

// The chilled-water coil rated (its results sheet answered) and the multiple
// calculations opened on it; the screen, or null (and a failure).
CMultiCalcView* CalcoliMultipliDellAcqua(CUtente& u)
{
    if (!u.Scheda(QStringLiteral("Mono")))
        return nullptr;
    AcquaRefrigerata(u);
    u.Tasto(Qt::Key_F3);
    if (!u.Menu(ID_CALCOLI_MULTIPLI))
        return nullptr;
    auto* m = qobject_cast<CMultiCalcView*>(u.Schermata());
    if (!m)
        ADD_FAILURE() << "the multiple calculations did not open";
    return m;
}

// The multiple calculations opened on the coil screen in front, the customer
// typed and the rows rated; the screen, or null (and a failure).
CMultiCalcView* CalcoliMultipliCalcolati(CUtente& u, const QString& cliente)
{
    if (!u.Menu(ID_CALCOLI_MULTIPLI))
        return nullptr;
    auto* m = qobject_cast<CMultiCalcView*>(u.Schermata());
    if (!m) {
        ADD_FAILURE() << "the multiple calculations did not open";
        return nullptr;
    }
    CUtente::Scrivi(TrovaControllo<QLineEdit>(m, 1017), cliente);
    u.Tasto(Qt::Key_F3);
    CUtente::Attendi();
    return m;
}

// The evaporator of the journeys: 24 tubes of 1200 mm, 4 rows, R404A evaporating at 0 °C.
void Evaporatore(CUtente& u, const char* portataAria)
{
    Bifase(u, "Evap", "27", "4", "R404A");
    auto* evap = qobject_cast<CEvapView*>(u.Schermata());
    ASSERT_NE(evap, nullptr);
    CUtente::Scrivi(evap->m_numPortataAria, QLatin1String(portataAria));
    CUtente::Scrivi(evap->m_editTEvaporazione, QStringLiteral("0"));
    CUtente::Scrivi(evap->m_editTCondensazione, QStringLiteral("40"));
    u.Tasto(Qt::Key_F3);
}

} // namespace

// Water rows rated in the multiple calculations, then an evaporator rated:
// back on the batch the user is asked whether it replaces row 2, and while
// the question shows the grid still shows the batch's own row. Answered No,
// nothing changes (rows, column captions and units, results), and the batch
// rated again gives every row as before: it stays a water batch. Answered
// Yes to another evaporator, the batch is the evaporator's, with its
// captions, and a water row pasted into it rates as the water coil it is.
TEST_F(PercorsoCiascuno, UnNoAllaRigaDueNonCambiaNulla)
{
    Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
    QStringList prima, dietroLaDomanda, dopoIlNo, ricalcolato, didascalieEvaporatore;
    QStringList rigaAcqua, incollataAcqua;
    std::size_t domande = 0;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        CMultiCalcView* m = CalcoliMultipliDellAcqua(u);
        ASSERT_NE(m, nullptr);
        CMultiGridWnd* dati = m->GrigliaDati();
        for (const char* portata : {"4500", "5500", "6000"}) {
            ASSERT_TRUE(CUtente::ClicCella(dati, 2, colonne_dati::PULSANTE));
            ASSERT_TRUE(CUtente::ScriviCella(dati, m->ParametriDati().NumeroRighe(), colonne_dati::PORTATA_ARIA,
                                             QLatin1String(portata)));
        }
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        prima = Batch(*m);
        ASSERT_EQ(m->ParametriRisultati().Testo(3, colonne_risultati::SPUNTA), QStringLiteral("1"));
        const auto rigaTre = [m] {
            const CParametriGriglia& r = m->ParametriRisultati();
            return QStringList{r.Testo(3, colonne_risultati::SPUNTA), r.Testo(3, colonne_risultati::RANGHI)};
        };
        rigaAcqua = rigaTre();

        ASSERT_NO_FATAL_FAILURE(Evaporatore(u, "6000"));
        {
            const CSostituisciMessaggi no([&](const MessaggioMostrato& messaggio) {
                m_messaggi.push_back(messaggio);
                ++domande;
                dietroLaDomanda = Batch(*m);
                Fotografa(*m, QStringLiteral("multicalc-dietro-la-domanda"));
                return IDNO;
            });
            ASSERT_TRUE(u.Scheda(QStringLiteral("Calcoli multipli")));
        }
        dopoIlNo = Batch(*m);
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        ricalcolato = Batch(*m);
        // Row 3 from its length to its fluid, copied.
        ASSERT_TRUE(CUtente::ClicCella(dati, 3, colonne_dati::LUNGHEZZA));
        const QModelIndex ultima = m->ParametriDati().IndiceDi(3, colonne_dati::FLUIDO);
        dati->scrollTo(ultima);
        QTest::mouseClick(dati->viewport(), Qt::LeftButton, Qt::ShiftModifier, dati->visualRect(ultima).center());
        QTest::keyClick(dati, Qt::Key_C, Qt::ControlModifier);

        ASSERT_NO_FATAL_FAILURE(Evaporatore(u, "6500"));
        m_rispostaMessaggi = IDYES;
        ASSERT_TRUE(u.Scheda(QStringLiteral("Calcoli multipli")));
        m_rispostaMessaggi = IDOK;
        for (const int c : {colonne_dati::LATO_TUBI_1, colonne_dati::LATO_TUBI_2})
            didascalieEvaporatore << m->ParametriDati().Testo(0, c);
        ASSERT_EQ(m->ParametriDati().NumeroRighe(), 2);
        ASSERT_TRUE(CUtente::ClicCella(dati, 2, colonne_dati::LUNGHEZZA));
        QTest::keyClick(dati, Qt::Key_Down);
        CUtente::Attendi();
        QTest::keyClick(dati, Qt::Key_V, Qt::ControlModifier);
        CUtente::Attendi();
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        incollataAcqua = rigaTre();

    });
    EXPECT_EQ(domande, 1u);
    const auto uguale = [&prima](const QStringList& dopo, const char* cosa) {
        EXPECT_TRUE(dopo == prima) << cosa << ":\n" << Differenze(prima.join(QLatin1Char('\n')), dopo.join(QLatin1Char('\n')));
    };
    uguale(dietroLaDomanda, "the grid changed behind the question");
    uguale(dopoIlNo, "No changed the batch");
    uguale(ricalcolato, "the batch rated again is not what it was");
    EXPECT_EQ(didascalieEvaporatore,
              (QStringList{QStringLiteral("Pressione di evaporazione"), QStringLiteral("Temperatura di evaporazione")}));
    EXPECT_EQ(incollataAcqua.join(QLatin1Char('|')), rigaAcqua.join(QLatin1Char('|')))
        << "the water row pasted into the evaporator batch";
}

// Water rows rated, row 3 given a fin pitch of its own in the construction
// lists and left selected; an evaporator rated, and back on the batch
// "Sostituire la riga 2?" answered No: row 3 is still the selected row and
// the lists still show its pitch (not row 2's). Clicking row 2 shows row 2's
// pitch, clicking row 3 its own again: each row keeps the pitch given it.
TEST_F(PercorsoCiascuno, UnNoAllaRigaDueLasciaLaRigaSceltaESuaCostruzione)
{
    Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
    QString passoDue, passoTre, dopoIlNo, cliccataDue, cliccataTre;
    int rigaDopoIlNo = 0;
    QStringList prima, dopo;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        CMultiCalcView* m = CalcoliMultipliDellAcqua(u);
        ASSERT_NE(m, nullptr);
        CMultiGridWnd* dati = m->GrigliaDati();
        auto* passi = TrovaControllo<QComboBox>(m, 1013);
        ASSERT_NE(passi, nullptr);
        ASSERT_TRUE(CUtente::ClicCella(dati, 2, colonne_dati::PULSANTE));
        ASSERT_TRUE(CUtente::ClicCella(dati, 3, colonne_dati::PORTATA_ARIA));
        passoDue = passi->currentText();
        ASSERT_GE(passi->count(), 2) << "one pitch only for the water coil's geometry";
        ASSERT_TRUE(CUtente::Scegli(passi, (passi->currentIndex() + 1) % passi->count()));
        passoTre = passi->currentText();
        ASSERT_NE(passoTre, passoDue);
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        prima = Batch(*m);

        ASSERT_NO_FATAL_FAILURE(Evaporatore(u, "6000"));
        m_rispostaMessaggi = IDNO;
        ASSERT_TRUE(u.Scheda(QStringLiteral("Calcoli multipli")));
        m_rispostaMessaggi = IDOK;
        Fotografa(*m, QStringLiteral("multicalc-dopo-il-no"));
        dopo = Batch(*m);
        rigaDopoIlNo = dati->CellaCorrente().riga;
        dopoIlNo = passi->currentText();
        ASSERT_TRUE(CUtente::ClicCella(dati, 2, colonne_dati::PORTATA_ARIA));
        cliccataDue = passi->currentText();
        ASSERT_TRUE(CUtente::ClicCella(dati, 3, colonne_dati::PORTATA_ARIA));
        cliccataTre = passi->currentText();
    });
    ASSERT_EQ(m_messaggi.size(), 1u) << "the batch did not ask to replace row 2";
    EXPECT_TRUE(dopo == prima) << Differenze(prima.join(QLatin1Char('\n')), dopo.join(QLatin1Char('\n')));
    EXPECT_EQ(rigaDopoIlNo, 3) << "No moved the selection";
    EXPECT_EQ(dopoIlNo.toStdString(), passoTre.toStdString()) << "after No the lists do not show the selected row's pitch";
    EXPECT_EQ(cliccataDue.toStdString(), passoDue.toStdString());
    EXPECT_EQ(cliccataTre.toStdString(), passoTre.toStdString());
}

// Water rows rated, then the Evap tab entered for the first time and left
// blank: it shows no coil, so back on the batch nothing is offered for row 2
// and nothing is asked; the rows and results stay, and rated again they give
// the same results (a blank coil taken into row 2 rated to nothing, silently).
TEST_F(PercorsoCiascuno, UnaSchedaVuotaNonOffreNullaAllaRigaDue)
{
    Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
    QStringList prima, dopo, ricalcolato;
    std::size_t domande = 0;
    Avvia(DITTA_LUMO, [&](CUtente& u) {
        CMultiCalcView* m = CalcoliMultipliDellAcqua(u);
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(CUtente::ClicCella(m->GrigliaDati(), 2, colonne_dati::PULSANTE));
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        prima = Batch(*m);
        ASSERT_EQ(m->ParametriRisultati().Testo(2, colonne_risultati::SPUNTA), QStringLiteral("1"));
        ASSERT_TRUE(u.Scheda(QStringLiteral("Evap")));
        {
            const CSostituisciMessaggi si([&](const MessaggioMostrato& messaggio) {
                m_messaggi.push_back(messaggio);
                ++domande;
                return IDYES;
            });
            ASSERT_TRUE(u.Scheda(QStringLiteral("Calcoli multipli")));
        }
        dopo = Batch(*m);
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        ricalcolato = Batch(*m);
    });
    EXPECT_EQ(domande, 0u) << "asked to replace row 2 with a blank screen's coil";
    EXPECT_TRUE(dopo == prima) << Differenze(prima.join(QLatin1Char('\n')), dopo.join(QLatin1Char('\n')));
    EXPECT_TRUE(ricalcolato == prima) << Differenze(prima.join(QLatin1Char('\n')), ricalcolato.join(QLatin1Char('\n')));
}

namespace {

// A file dialog answered with the file `file` typed into it, then its Save or Open.
std::function<void(QDialog&)> FileScelto(const QString& file)
{
    return [file](QDialog& d) {
        CUtente::Scrivi(d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), file);
        auto* pulsanti = d.findChild<QDialogButtonBox*>();
        ASSERT_NE(pulsanti, nullptr);
        QAbstractButton* ok = pulsanti->button(QDialogButtonBox::Save);
        if (!ok)
            ok = pulsanti->button(QDialogButtonBox::Open);
        ASSERT_NE(ok, nullptr);
        CUtente::Clic(ok);
    };
}

// The batch's grid print window answered with a reference and a position, to PDF.
void RiferimentoGriglia(QDialog& d)
{
    CUtente::Scrivi(TrovaControllo<QLineEdit>(&d, 1018), QStringLiteral("RIF-G1"));
    CUtente::Scrivi(TrovaControllo<QLineEdit>(&d, 1019), QStringLiteral("POS-7"));
    CUtente::Spunta(&d, QStringLiteral("Anteprima di stampa"), false);
    CUtente::Spunta(&d, QStringLiteral("Esporta in PDF"));
    CUtente::Premi(&d, QStringLiteral("OK"));
}

} // namespace

// Batch work is never lost without a question: with rows typed and rated
// and not saved, File > Esci and closing the window both ask, and Annulla
// keeps the program open with the rows; Sì saves them to a file. The file
// keeps the batch's header (customer, reference, position): opened after a
// restart, the batch is as it was saved. Each screen opens only its own kind
// of file: the steam-condensate screen refuses the batch's file and the
// batch the system's, each saying where it opens, and neither changes; a
// batch file saved by an earlier version (no header) still opens.
TEST_F(PercorsoCiascuno, ILavoriDeiCalcoliMultipliNonSiPerdonoEOgniFileSiApreDoveVa)
{
    Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
    Rispondi("CDlgStampaGen", RiferimentoGriglia);
    const QString file = QDir(Lavoro()).filePath(QStringLiteral("batch.gr1"));
    const QString sistema = QDir(Lavoro()).filePath(QStringLiteral("sistema.gr1"));
    const QString vecchio = QDir(Lavoro()).filePath(QStringLiteral("vecchio.gr1"));
    std::vector<MessaggioMostrato> domandeEsci, domandeFinestra;
    bool apertoDopoAnnulla = false;
    QStringList salvato, riaperto, sistemaPrima, sistemaDopo, vecchioAperto, batchDopoSistema;
    QString cliente, riferimento, posizione;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        CMultiCalcView* m = CalcoliMultipliDellAcqua(u);
        ASSERT_NE(m, nullptr);
        CUtente::Scrivi(TrovaControllo<QLineEdit>(m, 1017), QStringLiteral("Impianti Blu"));
        ASSERT_TRUE(CUtente::ClicCella(m->GrigliaDati(), 2, colonne_dati::PULSANTE));
        ASSERT_TRUE(CUtente::ScriviCella(m->GrigliaDati(), 3, colonne_dati::PORTATA_ARIA, QStringLiteral("4500")));
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        ASSERT_TRUE(u.Barra(CMultiCalcView::ID_STAMPA_GRIGLIA));
        // A file an earlier version saved: the rows alone.
        ASSERT_TRUE(CFileGriglia::Salva(m->ParametriDati(), vecchio).ok);

        m_rispostaMessaggi = IDCANCEL;
        std::size_t messaggi = m_messaggi.size();
        ASSERT_TRUE(u.Menu(ID_ESCI));
        domandeEsci.assign(m_messaggi.begin() + static_cast<std::ptrdiff_t>(messaggi), m_messaggi.end());
        messaggi = m_messaggi.size();
        u.Frame().close();
        CUtente::Attendi();
        domandeFinestra.assign(m_messaggi.begin() + static_cast<std::ptrdiff_t>(messaggi), m_messaggi.end());
        apertoDopoAnnulla = u.Frame().isVisible() && m->ParametriDati().NumeroRighe() == 3;
        salvato = Batch(*m);

        m_rispostaMessaggi = IDYES;
        Rispondi("QFileDialog", FileScelto(file));
        ASSERT_TRUE(u.Menu(ID_ESCI));
        m_rispostaMessaggi = IDOK;
    });
    Avvia(DITTA_JOV, [&](CUtente& u) {
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        AcquaRefrigerata(u);
        ASSERT_TRUE(u.Menu(ID_CALCOLI_MULTIPLI));
        auto* m = qobject_cast<CMultiCalcView*>(u.Schermata());
        ASSERT_NE(m, nullptr);
        Rispondi("QFileDialog", FileScelto(file));
        ASSERT_TRUE(u.Barra(CMultiCalcView::ID_APRI_GRIGLIA));
        riaperto = Batch(*m);
        cliente = TrovaControllo<QLineEdit>(m, 1017)->text();
        // The grid print window opens on the batch's header.
        Rispondi("CDlgStampaGen", [&](QDialog& d) {
            riferimento = TrovaControllo<QLineEdit>(&d, 1018)->text();
            posizione = TrovaControllo<QLineEdit>(&d, 1019)->text();
            CUtente::Premi(&d, QStringLiteral("Annulla"));
        });
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        ASSERT_TRUE(u.Barra(CMultiCalcView::ID_STAMPA_GRIGLIA));

        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        ASSERT_TRUE(u.Scorciatoia(ID_SISTEMI_VAPORE));
        auto* v = qobject_cast<CMultiCalcViewGen*>(u.Schermata());
        ASSERT_NE(v, nullptr);
        ASSERT_NO_FATAL_FAILURE(CondensatoreAVapore(*v));
        Rispondi("QFileDialog", FileScelto(sistema));
        ASSERT_TRUE(u.Barra(CMultiCalcViewGen::ID_SALVA_GRIGLIA));
        sistemaPrima = QStringList{v->m_gridDati->Parametri()->Testo(2, CMultiCalcViewGen::CD_PRESSIONE)};
        Rispondi("QFileDialog", FileScelto(file));
        m_messaggi.clear();
        ASSERT_TRUE(u.Barra(CMultiCalcViewGen::ID_APRI_GRIGLIA));
        sistemaDopo = QStringList{v->m_gridDati->Parametri()->Testo(2, CMultiCalcViewGen::CD_PRESSIONE)};
        for (const auto& messaggio : m_messaggi)
            sistemaDopo << messaggio.testo;

        ASSERT_TRUE(u.Scheda(QStringLiteral("Calcoli multipli")));
        Rispondi("QFileDialog", FileScelto(sistema));
        m_messaggi.clear();
        ASSERT_TRUE(u.Barra(CMultiCalcView::ID_APRI_GRIGLIA));
        batchDopoSistema = Batch(*m);
        for (const auto& messaggio : m_messaggi)
            batchDopoSistema << messaggio.testo;
        Rispondi("QFileDialog", FileScelto(vecchio));
        ASSERT_TRUE(u.Barra(CMultiCalcView::ID_APRI_GRIGLIA));
        vecchioAperto = Batch(*m);
    });
    ASSERT_EQ(domandeEsci.size(), 1u);
    EXPECT_TRUE(domandeEsci.front().testo.contains(QStringLiteral("non salvate"))) << domandeEsci.front().testo.toStdString();
    EXPECT_EQ(domandeFinestra.size(), 1u);
    EXPECT_TRUE(apertoDopoAnnulla);
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(cliente, QStringLiteral("Impianti Blu"));
    EXPECT_EQ(riferimento, QStringLiteral("RIF-G1"));
    EXPECT_EQ(posizione, QStringLiteral("POS-7"));
    // The rows as saved; the results come from a new run.
    ASSERT_GE(riaperto.size(), 4);
    EXPECT_EQ(riaperto.mid(0, 4), salvato.mid(0, 4));
    ASSERT_EQ(sistemaDopo.size(), 2) << sistemaDopo.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(sistemaDopo.front(), sistemaPrima.front());
    EXPECT_TRUE(sistemaDopo.back().contains(QStringLiteral("calcoli multipli"))) << sistemaDopo.back().toStdString();
    ASSERT_FALSE(batchDopoSistema.isEmpty());
    EXPECT_TRUE(batchDopoSistema.back().contains(QStringLiteral("vapore-condensa"))) << batchDopoSistema.back().toStdString();
    EXPECT_EQ(batchDopoSistema.mid(0, riaperto.size()).mid(0, 4), riaperto.mid(0, 4)) << "the batch changed";
    ASSERT_GE(vecchioAperto.size(), 4);
    EXPECT_EQ(vecchioAperto.mid(2, 2), salvato.mid(2, 2)) << "the earlier version's file";
}

namespace {

// The texts of a workbook row (sheet row `riga`), left to right.
QStringList RigaLibro(const QHash<QString, QString>& celle, int riga)
{
    QStringList testi;
    for (char c = 'A'; c <= 'Z'; ++c)
        for (const QString& nome : {QString(QLatin1Char(c)), QStringLiteral("A") + QLatin1Char(c)})
            if (const auto v = celle.constFind(nome + QString::number(riga)); v != celle.constEnd())
                testi << *v;
    return testi;
}

} // namespace

// The multiple calculations' documents name each row's own coil. Two rows
// of different coils (1200 and 900 mm long) rated: the result grid printed
// to PDF heads no one coil for both, and each row's line carries its own
// designation, length and height; the workbook's rows carry what was typed
// in each (its length among it) beside its own designation, under no one
// coil; the table printed with "Stampa griglia" carries the reference typed
// in its print window on each row.
TEST_F(PercorsoCiascuno, IDocumentiDeiCalcoliMultipliNomanoLaBatteriaDiOgniRiga)
{
    Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
    Rispondi("CLumoDlgStampa", [](QDialog& d) {
        CUtente::Spunta(&d, QStringLiteral("Anteprima di stampa"), false);
        CUtente::Spunta(&d, QStringLiteral("Esporta in PDF"));
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    Rispondi("CDlgStampaGen", RiferimentoGriglia);
    const std::shared_ptr<void> ripristina(nullptr, [apritore = CEsportaExcel::ApriFile()](void*) {
        CEsportaExcel::ApriFile() = apritore;
    });
    CEsportaExcel::ApriFile() = [](const QString&) { return true; };
    const QString pdf = QDir(Lavoro()).filePath(QStringLiteral("risultati.pdf"));
    const QString libro = QDir(Lavoro()).filePath(QStringLiteral("risultati.xlsx"));
    QStringList codici, lunghezze;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        CMultiCalcView* m = CalcoliMultipliDellAcqua(u);
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(CUtente::ClicCella(m->GrigliaDati(), 2, colonne_dati::PULSANTE));
        ASSERT_TRUE(CUtente::ScriviCella(m->GrigliaDati(), 3, colonne_dati::LUNGHEZZA, QStringLiteral("900")));
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        for (const int r : {2, 3}) {
            codici << m->ParametriRisultati().Testo(r, colonne_risultati::CODICE);
            lunghezze << m->ParametriDati().Testo(r, colonne_dati::LUNGHEZZA);
        }
        Rispondi("QFileDialog", FileScelto(pdf));
        ASSERT_TRUE(u.Barra(CMultiCalcView::ID_STAMPA));
        Rispondi("QFileDialog", FileScelto(libro));
        ASSERT_TRUE(u.Barra(CMultiCalcView::ID_ESPORTA_EXCEL));
        ASSERT_TRUE(u.Barra(CMultiCalcView::ID_STAMPA_GRIGLIA));
    });
    ASSERT_EQ(codici.size(), 2);
    ASSERT_NE(codici[0], codici[1]);
    ASSERT_FALSE(codici[0].isEmpty());

    const QString testo = TestoPdf(pdf);
    ASSERT_FALSE(testo.isEmpty()) << "poppler-utils are needed to read the PDF";
    const QStringList righe = testo.split(QLatin1Char('\n'));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(codici[i].toStdString());
        EXPECT_EQ(testo.count(codici[i]), 1) << "named once, in its own row:\n" << testo.toStdString();
        for (const QString& riga : righe)
            if (riga.contains(codici[i]))
                EXPECT_TRUE(riga.contains(QRegularExpression(QStringLiteral("\\s%1\\s").arg(lunghezze[i]))))
                    << riga.toStdString();
    }

    const QHash<QString, QString> celle = CelleLibro(libro);
    EXPECT_FALSE(celle.contains(QStringLiteral("D2"))) << "the coil block names " << celle.value(QStringLiteral("D2")).toStdString();
    // Grid row r is on sheet row r + 15: rows 2 and 3 on 17 and 18.
    for (int i = 0; i < 2; ++i) {
        const QStringList riga = RigaLibro(celle, 17 + i);
        EXPECT_TRUE(riga.contains(codici[i])) << riga.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(riga.contains(lunghezze[i])) << riga.join(QLatin1Char('|')).toStdString();
    }

    const QStringList tabelle = File(QStringLiteral("*Calcoli multipli*.PDF"));
    ASSERT_EQ(tabelle.size(), 1) << File(QStringLiteral("*.PDF")).join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(TestoPdf(tabelle.front()).count(QStringLiteral("RIF-G1")), 2) << TestoPdf(tabelle.front()).toStdString();
}

// A batch row printed again just as it was stores nothing new, whatever the
// single-phase screen did meanwhile. Row 2 of the chilled-water coil printed
// with Stampa Tutti; the single-phase screen then rated at 26 °C and its
// print window cancelled; back on the batch, rated again and printed: the
// row prints under the calculation it was stored as, the only one stored.
TEST_F(PercorsoCiascuno, UnaRigaDeiCalcoliMultipliRistampataDopoUnaStampaDelMonoNonSiCopia)
{
    const auto calcoli = [this] { return Righe(QStringLiteral("SELECT IDCALCOLI, CLIENTE FROM CALCOLI")); };
    QStringList primaStampa, secondaStampa;
    Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
    Avvia(DITTA_JOV, [&](CUtente& u) {
        CMultiCalcView* m = CalcoliMultipliDellAcqua(u);
        ASSERT_NE(m, nullptr);
        CUtente::Scrivi(TrovaControllo<QLineEdit>(m, 1017), QStringLiteral("Kappa Srl"));
        const auto stampaTutti = [&] {
            u.Tasto(Qt::Key_F3);
            CUtente::Attendi();
            ASSERT_GE(m->ParametriRisultati().NumeroRighe(), 2) << "no result";
            if (m->ParametriRisultati().Testo(2, colonne_risultati::SPUNTA) != QLatin1String("1"))
                ASSERT_TRUE(CUtente::ClicCella(m->GrigliaRisultati(), 2, colonne_risultati::SPUNTA));
            m_stampa = StampaInPdf;
            m_rispostaMessaggi = IDYES;
            ASSERT_TRUE(u.Barra(CMultiCalcView::ID_STAMPA_TUTTI));
            CUtente::Attendi();
            m_rispostaMessaggi = IDOK;
        };
        ASSERT_NO_FATAL_FAILURE(stampaTutti());
        primaStampa = calcoli();

        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        auto* mono = qobject_cast<CMonoView*>(u.Schermata());
        ASSERT_NE(mono, nullptr);
        Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("Stampa")); });
        m_stampa = [](QDialog& d) {
            auto* documenti = d.findChild<QListWidget*>();
            ASSERT_NE(documenti, nullptr);
            const QList<QListWidgetItem*> offerta = documenti->findItems(QStringLiteral("Offerta"), Qt::MatchStartsWith);
            ASSERT_FALSE(offerta.isEmpty());
            QTest::mouseClick(documenti->viewport(), Qt::LeftButton, {}, documenti->visualItemRect(offerta.front()).center());
            CUtente::Attendi();
            CUtente::Premi(&d, QStringLiteral("Annulla"));
        };
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();

        CInitTabView* schede = u.Frame().TabView();
        ASSERT_TRUE(u.Scheda(schede->BarraTab()->tabText(schede->IndiceDi(m))));
        ASSERT_EQ(u.Schermata(), m);
        ASSERT_NO_FATAL_FAILURE(stampaTutti());
        secondaStampa = calcoli();
    });
    ASSERT_EQ(primaStampa.size(), 1) << primaStampa.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(primaStampa.front().endsWith(QStringLiteral("|Kappa Srl"))) << primaStampa.front().toStdString();
    EXPECT_EQ(secondaStampa, primaStampa);
}

// What the user typed and has not rated yet stays on the single-phase
// screen while another screen is in front: rated, then air flow, inlet
// temperature and length typed anew, the evaporator's tab and the dry
// cooler's visited, the screen shows what was typed, and F3 rates it.
TEST_F(PercorsoCiascuno, CioCheSiScriveResta)
{
    Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
    QStringList mostrati;
    double portataValutata = 0.0;
    Avvia(DITTA_FENDRIX, [&](CUtente& u) {
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        AcquaRefrigerata(u);
        u.Tasto(Qt::Key_F3);
        auto* mono = qobject_cast<CMonoView*>(u.Schermata());
        ASSERT_NE(mono, nullptr);
        CUtente::Scrivi(mono->m_numPortataAria, QStringLiteral("6500"));
        CUtente::Scrivi(mono->m_numTAria, QStringLiteral("29"));
        CUtente::Scrivi(mono->m_numLunghezza, QStringLiteral("1400"));
        ASSERT_TRUE(u.Scheda(QStringLiteral("Evap")));
        ASSERT_TRUE(u.Scorciatoia(ID_DRYCOOLER));
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        mostrati = {mono->m_numPortataAria->text(), mono->m_numTAria->text(), mono->m_numLunghezza->text()};
        u.Tasto(Qt::Key_F3);
        portataValutata = mono->m_pDim->portataAria;
    });
    EXPECT_EQ(mostrati, (QStringList{QStringLiteral("6500"), QStringLiteral("29"), QStringLiteral("1400")}));
    EXPECT_NEAR(portataValutata, 6500.0, 1.0);
}

// Each coil screen keeps its own construction options: "Outer plates" ticked
// on the evaporator and left unticked on the single-phase screen stay so on
// each, however often the user goes from one tab to the other, and each
// screen rates with its own.
TEST_F(PercorsoCiascuno, OgniSchermataTieneLeSueOpzioni)
{
    Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
    std::vector<std::pair<bool, int>> visti;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        ASSERT_NO_FATAL_FAILURE(Evaporatore(u, "6000"));
        auto* evap = qobject_cast<CEvapView*>(u.Schermata());
        ASSERT_NE(evap, nullptr);
        ASSERT_TRUE(evap->m_checkPiastre->isVisible() && evap->m_checkPiastre->isEnabled());
        if (!evap->m_checkPiastre->isChecked())
            ASSERT_TRUE(CUtente::Clic(evap->m_checkPiastre));
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        auto* mono = qobject_cast<CMonoView*>(u.Schermata());
        ASSERT_NE(mono, nullptr);
        AcquaRefrigerata(u);
        if (mono->m_checkPiastre->isChecked())
            ASSERT_TRUE(CUtente::Clic(mono->m_checkPiastre));
        u.Tasto(Qt::Key_F3);
        visti.emplace_back(mono->m_checkPiastre->isChecked(), g_piastreEsterne);
        ASSERT_TRUE(u.Scheda(QStringLiteral("Evap")));
        visti.emplace_back(evap->m_checkPiastre->isChecked(), g_piastreEsterne);
        u.Tasto(Qt::Key_F3);
        visti.emplace_back(evap->m_checkPiastre->isChecked(), g_piastreEsterne);
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        visti.emplace_back(mono->m_checkPiastre->isChecked(), g_piastreEsterne);
    });
    const std::vector<std::pair<bool, int>> attesi{{false, 0}, {true, 1}, {true, 1}, {false, 0}};
    EXPECT_EQ(visti, attesi) << "(box ticked, setting rated with): Mono rated, Evap again, Evap rated, Mono again";
}

// A tube wall raised for one refrigerant's design pressure belongs to that
// rating. A condenser rated for R134a, then for R410A (whose pressure needs
// a thicker wall, and the warning line says so), then for R134a again rates
// R134a on the wall the user left, with the capacity it had the first time.
TEST_F(PercorsoCiascuno, UnaPareteAlzataPerUnaPressioneValeSoloPerQuelCalcolo)
{
    Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
    struct Resa {
        QString tubo;
        double potenza = 0.0;
    };
    for (const int ditta : {DITTA_LUMO, DITTA_JOV}) {
        SCOPED_TRACE(ditta);
        CartellaNuova();
        std::vector<Resa> rese;
        Avvia(ditta, [&](CUtente& u) {
            for (const auto& [refrigerante, portata, tAria] :
                 {std::tuple{"R134a", "7000", "32"}, std::tuple{"R410A", "5500", "25"}, std::tuple{"R134a", "7000", "32"}}) {
                ASSERT_NO_FATAL_FAILURE(Bifase(u, "Cond", tAria, "3", refrigerante));
                auto* v = qobject_cast<CCondView*>(u.Schermata());
                ASSERT_NE(v, nullptr);
                CUtente::Scrivi(v->m_editTCondensazione, QStringLiteral("45"));
                CUtente::Scrivi(v->m_numPortataAria, QLatin1String(portata));
                g_risultato = {};
                u.Tasto(Qt::Key_F3);
                CUtente::Attendi();
                rese.push_back({v->m_comboTubi->currentText(), g_risultato.potenza});
            }
        });
        ASSERT_EQ(rese.size(), 3u);
        ASSERT_GT(rese[0].potenza, 0.0);
        ASSERT_NE(rese[1].tubo.toStdString(), rese[0].tubo.toStdString()) << "R410A at 45 °C needs a thicker wall than R134a";
        EXPECT_EQ(rese[2].tubo.toStdString(), rese[0].tubo.toStdString());
        EXPECT_DOUBLE_EQ(rese[2].potenza, rese[0].potenza);
    }
}

// The steam-condensate system started from the condenser just rated for
// R410A takes the tube the user chose: the thicker wall belonged to that
// rating's pressure, and the system's rows apply their own rules.
TEST_F(PercorsoCiascuno, IlSistemaAVaporePrendeLaPareteDellUtenteNonQuellaAlzata)
{
    Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
    CartellaNuova();
    QString sceltaUtente, alzata, delSistema;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        ASSERT_NO_FATAL_FAILURE(Bifase(u, "Cond", "25", "3", "R410A"));
        auto* v = qobject_cast<CCondView*>(u.Schermata());
        ASSERT_NE(v, nullptr);
        sceltaUtente = v->m_comboTubi->currentText();
        CUtente::Scrivi(v->m_editTCondensazione, QStringLiteral("45"));
        CUtente::Scrivi(v->m_numPortataAria, QStringLiteral("5500"));
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        alzata = v->m_comboTubi->currentText();
        ASSERT_TRUE(u.Scorciatoia(ID_SISTEMI_VAPORE));
        auto* vapore = qobject_cast<CMultiCalcViewGen*>(u.Schermata());
        ASSERT_NE(vapore, nullptr);
        delSistema = vapore->m_comboTubo->currentText();
    });
    ASSERT_NE(alzata.toStdString(), sceltaUtente.toStdString()) << "R410A at 45 °C needs a thicker wall";
    EXPECT_EQ(delSistema.toStdString(), sceltaUtente.toStdString());
}

namespace {

// Construction options and a customer ticked and chosen on the coil screen
// in front: the intermediate drip tray and the droplet separator, and a unit maker as the customer (the journey answers the
// customer's window).
void AltreOpzioniECliente(CPluvinaView& v)
{
    for (QCheckBox* casella : {v.m_checkBacinellaIntermedia, v.m_checkSeparato})
        if (!casella->isChecked())
            ASSERT_TRUE(CUtente::Clic(casella));
    ASSERT_TRUE(CUtente::Clic(v.m_btnCliente));
}

// The chilled-water coil typed on the single-phase screen and rated with F3; the screen, or null.
CMonoView* AcquaRefrigerataCalcolata(CUtente& u)
{
    auto* mono = u.Scheda(QStringLiteral("Mono")) ? qobject_cast<CMonoView*>(u.Schermata()) : nullptr;
    if (!mono) {
        ADD_FAILURE() << "the single-phase screen is not in front";
        return nullptr;
    }
    AcquaRefrigerata(u);
    u.Tasto(Qt::Key_F3);
    return mono;
}

void ScegliKalventra(QDialog& d)
{
    EXPECT_TRUE(CUtente::Scegli(TrovaControllo<QComboBox>(&d, 1010), QStringLiteral("Kalventra")));
    CUtente::Premi(&d, QStringLiteral("OK"));
}

// The paths (a.b.c) at which two stored records differ, with both values.
QStringList Differenze(const QJsonValue& a, const QJsonValue& b, const QString& via = {})
{
    if (a.isObject() && b.isObject()) {
        QStringList d;
        QStringList chiavi = a.toObject().keys() + b.toObject().keys();
        chiavi.removeDuplicates();
        for (const QString& k : chiavi)
            d << Differenze(a.toObject().value(k), b.toObject().value(k), via + QLatin1Char('.') + k);
        return d;
    }
    if (a == b)
        return {};
    const auto testo = [](const QJsonValue& v) {
        return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact));
    };
    return {via + QStringLiteral(": ") + testo(a) + QStringLiteral(" | ") + testo(b)};
}

} // namespace

// The optimisation prices its candidates with the construction options and
// customer of the single-phase coil it optimises: the evaporator screen
// brought to the front meanwhile, with accessories ticked and another
// customer chosen there, leaves the candidates' prices as they were.
TEST_F(PercorsoCiascuno, LOttimizzazionePrezzaConLeOpzioniDellaSuaBatteria)
{
    Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
    Rispondi("CDlgCliente", ScegliKalventra);
    const auto prezzi = [](CSelectCoilView& o) {
        QStringList t;
        for (int r = 2; r <= o.Griglia()->NumeroRighe(); ++r)
            t << o.Griglia()->TestoMostrato(r, colonneRisultati::PREZZO_RELATIVO);
        return t;
    };
    QStringList prima, dopo;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        AcquaRefrigerata(u);
        u.Tasto(Qt::Key_F3);
        CSelectCoilView* o = OttimizzazioneCalcolata(u);
        ASSERT_NE(o, nullptr);
        prima = prezzi(*o);
        ASSERT_NO_FATAL_FAILURE(EvaporatoreDiProva(u));
        auto* evap = qobject_cast<CEvapView*>(u.Schermata());
        ASSERT_NE(evap, nullptr);
        ASSERT_NO_FATAL_FAILURE(AltreOpzioniECliente(*evap));
        CInitTabView* schede = u.Frame().TabView();
        ASSERT_TRUE(u.Scheda(schede->BarraTab()->tabText(schede->IndiceDi(o))));
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        dopo = prezzi(*o);
    });
    ASSERT_GT(prima.size(), 1);
    ASSERT_GT(prima.size(), 1);
    EXPECT_EQ(dopo.join(QLatin1Char(' ')).toStdString(), prima.join(QLatin1Char(' ')).toStdString());
}

// A batch filled from the single-phase coil and rated; then that screen's
// coil takes other construction options and another customer, and the batch,
// told it no longer holds that calculation, keeps its row 2 ("No"), is rated
// again and printed: it rates, prices and stores its row with the options of
// the calculation it was filled from, as that calculation was stored.
TEST_F(PercorsoCiascuno, ICalcoliMultipliTengonoLeOpzioniDelLoroCalcolo)
{
    bool stampa = true;
    Rispondi("CRisultatoSheet", [&stampa](QDialog& d) { CUtente::Premi(&d, stampa ? QStringLiteral("Stampa") : QStringLiteral("OK")); });
    Rispondi("CDlgCliente", ScegliKalventra);
    m_stampa = StampaInPdf;
    const auto memorizzate = [this] {
        return Righe(QStringLiteral("SELECT BACINTERMEDIA, SEPARATORI, PIASTREEST, BOX, poslavoro, IDDISEGNO "
                                    "FROM CALCOLI ORDER BY IDCALCOLI"));
    };
    QStringList dopo;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        CMonoView* mono = AcquaRefrigerataCalcolata(u);
        ASSERT_NE(mono, nullptr);
        stampa = false;
        CMultiCalcView* m = CalcoliMultipliCalcolati(u, QStringLiteral("Cliente Opzioni"));
        ASSERT_NE(m, nullptr);

        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        ASSERT_NO_FATAL_FAILURE(AltreOpzioniECliente(*mono));
        ASSERT_NO_FATAL_FAILURE(RigaDueRistampata(u, *m, IDNO));
        dopo = memorizzate();
    });
    // The single-phase calculation, then the batch's row stored as it.
    ASSERT_EQ(dopo.size(), 2);
    EXPECT_EQ(dopo.back().toStdString(), dopo.front().toStdString());
}

// The dry cooler prices its units with the construction options and
// customer it was opened with: the evaporator screen brought to the front
// meanwhile, with accessories ticked and another customer chosen there,
// leaves the units' prices as they were.
TEST_F(PercorsoCiascuno, IlDryCoolerPrezzaConLeSueOpzioniEIlSuoCliente)
{
    Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
    Rispondi("CDlgCliente", ScegliKalventra);
    QStringList prima, dopo;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        const auto colonna = [](CParametriGriglia* p) {
            QStringList t;
            for (int r = 2; r <= p->NumeroRighe(); ++r)
                t << p->TestoMostrato(r, CDrycoolerView::C_PREZZO);
            return t;
        };
        CDrycoolerView* dry = DrycoolerCalcolato(u);
        ASSERT_NE(dry, nullptr);
        prima = colonna(dry->Griglia()->Parametri());
        ASSERT_NO_FATAL_FAILURE(EvaporatoreDiProva(u));
        auto* evap = qobject_cast<CEvapView*>(u.Schermata());
        ASSERT_NE(evap, nullptr);
        ASSERT_NO_FATAL_FAILURE(AltreOpzioniECliente(*evap));
        CInitTabView* schede = u.Frame().TabView();
        ASSERT_TRUE(u.Scheda(schede->BarraTab()->tabText(schede->IndiceDi(dry))));
        ASSERT_TRUE(u.Barra(ID_ESEGUI_CALCOLO));
        CUtente::Attendi();
        dopo = colonna(dry->Griglia()->Parametri());
    });
    ASSERT_GT(prima.size(), 1);
    EXPECT_EQ(dopo.join(QLatin1Char(' ')).toStdString(), prima.join(QLatin1Char(' ')).toStdString());
}

// The single-phase screen prints a coil, then a batch filled from it rates
// and prints it as its row 2 after a stainless tube was picked on the
// evaporator screen (the batch, asked, keeps its row): the row's stored record, from which its
// sheet is printed again, is the screen's but for its number, project and
// customer: the same design pressure, frame name and settings (the tube
// and fin materials its own tube and fin give). In JOV and FENDRIX.
TEST_F(PercorsoCiascuno, UnaRigaDeiCalcoliMultipliSiMemorizzaComeDallaSchermata)
{
    bool stampa = true;
    Rispondi("CRisultatoSheet", [&stampa](QDialog& d) { CUtente::Premi(&d, stampa ? QStringLiteral("Stampa") : QStringLiteral("OK")); });
    m_stampa = StampaInPdf;
    for (const int ditta : {DITTA_JOV, DITTA_FENDRIX}) {
        SCOPED_TRACE(ditta);
        CartellaNuova();
        stampa = true;
        Avvia(ditta, [&](CUtente& u) {
            ditta == DITTA_JOV ? AcquaRefrigerata(u) : AcquaFendrix(u);
            u.Tasto(Qt::Key_F3);
            stampa = false;
            CMultiCalcView* m = CalcoliMultipliCalcolati(u, QStringLiteral("Cliente Riga"));
            ASSERT_NE(m, nullptr);
            ASSERT_TRUE(CUtente::ClicCella(m->GrigliaDati(), 2, colonne_dati::PORTATA_ARIA));

            ASSERT_NO_FATAL_FAILURE(EvaporatoreDiProva(u));
            auto* evap = qobject_cast<CEvapView*>(u.Schermata());
            ASSERT_NE(evap, nullptr);
            int inox = -1;
            for (int i = 0; i < evap->m_comboTubi->count() && inox < 0; ++i)
                if (evap->m_comboTubi->itemText(i).contains(QStringLiteral("inox")))
                    inox = i;
            ASSERT_GE(inox, 0) << "no stainless tube on the evaporator screen";
            ASSERT_TRUE(CUtente::Scegli(evap->m_comboTubi, inox));

            ASSERT_NO_FATAL_FAILURE(RigaDueRistampata(u, *m, IDNO));
        });
        const QStringList memorizzati = Righe(QStringLiteral("SELECT DATICALCOLO FROM RISULTATI ORDER BY IDCALCOLI"));
        ASSERT_EQ(memorizzati.size(), 2);
        QJsonObject schermata = QJsonDocument::fromJson(memorizzati.front().toUtf8()).object();
        QJsonObject riga = QJsonDocument::fromJson(memorizzati.back().toUtf8()).object();
        for (const char* proprio : {"idCalcolo", "idCalcoloSalvato", "idProgetto", "offerta"}) {
            schermata.remove(QLatin1String(proprio));
            riga.remove(QLatin1String(proprio));
        }
        EXPECT_EQ(Differenze(schermata, riga).join(QLatin1Char('\n')).toStdString(), "");
    }
}

// The optimisation prints a candidate, and a batch filled from the
// single-phase coil prints its row 2; the user then ticks accessories and
// picks another customer for that coil, runs the optimisation again (or lets
// the batch take the calculation again: "Sostituire la riga 2?" Yes) and
// prints the same coil: its sheet is priced with the new options, and the
// calculation it names is stored with them, not the first print's
// calculation, without them, named again.
TEST_F(PercorsoCiascuno, UnaSelezioneRistampataConAltreOpzioniLeMemorizza)
{
    Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
    Rispondi("CDlgCliente", ScegliKalventra);
    m_stampa = StampaInPdf;
    const auto memorizzate = [this] {
        return Righe(QStringLiteral("SELECT IDCALCOLI, BACINTERMEDIA, SEPARATORI FROM CALCOLI ORDER BY IDCALCOLI"));
    };
    for (const bool ottimizzazione : {true, false}) {
        SCOPED_TRACE(ottimizzazione ? "ottimizzazione" : "calcoli multipli");
        CartellaNuova();
        QStringList dopoPrima, dopoSeconda;
        Avvia(DITTA_JOV, [&](CUtente& u) {
            CMonoView* mono = AcquaRefrigerataCalcolata(u);
            ASSERT_NE(mono, nullptr);
            CSelectCoilView* o = nullptr;
            const auto candidatoStampato = [&] {
                auto* griglia = TrovaControllo<CSelectCoilGridWnd>(o, 1159);
                ASSERT_GE(o->Griglia()->NumeroRighe(), 2);
                if (o->Griglia()->Numero(2, CSelectCoilView::C_STAMPA) == 0.0)
                    ASSERT_TRUE(CUtente::ClicCella(griglia, 2, CSelectCoilView::C_STAMPA));
                ASSERT_TRUE(u.Barra(CSelectCoilView::ID_STAMPA_SELEZIONATE));
                CUtente::Attendi();
            };
            if (ottimizzazione) {
                o = OttimizzazioneCalcolata(u);
                ASSERT_NE(o, nullptr);
                ASSERT_NO_FATAL_FAILURE(candidatoStampato());
            } else {
                ASSERT_NO_FATAL_FAILURE(MulticalcoloStampato(u, QStringLiteral("Cliente Opzioni")));
            }
            QWidget* selezione = u.Schermata();
            dopoPrima = memorizzate();

            ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
            ASSERT_NO_FATAL_FAILURE(AltreOpzioniECliente(*mono));
            if (ottimizzazione) {
                CInitTabView* schede = u.Frame().TabView();
                ASSERT_TRUE(u.Scheda(schede->BarraTab()->tabText(schede->IndiceDi(o))));
                u.Tasto(Qt::Key_F3);
                CUtente::Attendi();
                ASSERT_NO_FATAL_FAILURE(candidatoStampato());
            } else {
                auto* m = qobject_cast<CMultiCalcView*>(selezione);
                ASSERT_NE(m, nullptr);
                ASSERT_NO_FATAL_FAILURE(RigaDueRistampata(u, *m, IDYES));
            }
            dopoSeconda = memorizzate();
        });
        ASSERT_EQ(dopoPrima.size(), 1) << dopoPrima.join(QLatin1Char('\n')).toStdString();
        // The second print's calculation holds the drip tray the sheet was priced with.
        ASSERT_EQ(dopoSeconda.size(), 2) << dopoSeconda.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(dopoSeconda.back().section(QLatin1Char('|'), 1, 1).toStdString(), "1");
        EXPECT_EQ(dopoSeconda.front(), dopoPrima.front()) << "the first print's calculation was changed";
    }
}

namespace {

// Every column of the stored rows of single-phase calculation `id` (its
// calculation and results rows) as "COLUMN=value", but its stamp.
QStringList RigheComplete(const QString& lavoro, int id, int tipo = TB_MONOFASE)
{
    QStringList righe;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("righe-complete"));
        db.setDatabaseName(QDir(lavoro).filePath(QStringLiteral("ARCHIVI/zoza.db")));
        if (db.open()) {
            const QString tabella = tipo == TB_CONDENSATORE ? QStringLiteral("CALCOLICOND")
                                    : tipo == TB_EVAPORATORE ? QStringLiteral("CALCOLIEVAP")
                                                             : QStringLiteral("CALCOLI");
            for (const QString& sql : {QStringLiteral("SELECT * FROM %1 WHERE IDCALCOLI = %2").arg(tabella),
                                       QStringLiteral("SELECT * FROM RISULTATI WHERE IDCALCOLI = %2 AND TIPOTABELLA = %1").arg(tipo)}) {
                QSqlQuery q(db);
                q.exec(sql.arg(id));
                while (q.next())
                    for (int i = 0; i < q.record().count(); ++i)
                        if (q.record().fieldName(i).compare(QLatin1String("TIMBRO"), Qt::CaseInsensitive) != 0)
                            righe << q.record().fieldName(i) + QLatin1Char('=') + q.value(i).toString();
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("righe-complete"));
    return righe;
}

// The columns in which two such readings differ (a results row's own number
// aside; the calculation's record by its fields), each with both values.
QString Diverse(const QStringList& a, const QStringList& b)
{
    QStringList d;
    const QLatin1String dati("DATICALCOLO=");
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (a.value(i) == b.value(i) || a.value(i).startsWith(QLatin1String("IDRISULTATO=")))
            continue;
        if (a.value(i).startsWith(dati) && b.value(i).startsWith(dati)) {
            QJsonObject prima = QJsonDocument::fromJson(a.value(i).mid(dati.size()).toUtf8()).object();
            QJsonObject dopo = QJsonDocument::fromJson(b.value(i).mid(dati.size()).toUtf8()).object();
            // LUMO's standard customer (10) comes back as the standard drawing's (3): both standard, no column holds it.
            for (QJsonObject* o : {&prima, &dopo})
                if (const int cliente = o->value(QLatin1String("idCliente")).toInt(); cliente == 3 || cliente == 10)
                    o->remove(QLatin1String("idCliente"));
            d << Differenze(prima, dopo, QStringLiteral("DATICALCOLO"));
        }
        else
            d << a.value(i) + QStringLiteral(" | ") + b.value(i);
    }
    return d.join(QLatin1Char('\n'));
}

} // namespace

namespace {

// Calculations printed from a batch or a selection, reopened with Ctrl+O on
// their coil screen (the picker opens on the one stored last), rated and
// printed again as they are, each print window answered to PDF.
class PercorsoRistampa : public PercorsoCiascuno {
protected:
    void SetUp() override
    {
        PercorsoCiascuno::SetUp();
        m_stampa = [this](QDialog& d) {
            m_proposto = SalvataggioProposto(d);
            StampaInPdf(d);
        };
        Rispondi("CLumoDlgStampa", [this](QDialog& d) { m_stampa(d); });
        Rispondi("CLoadData", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
        Rispondi("CRisultatoSheet", [this](QDialog& d) {
            CUtente::Premi(&d, m_stampaRisultati ? QStringLiteral("Stampa") : QStringLiteral("OK"));
        });
    }

    // Calculation `id` of kind `tipo`, printed to `primo`, reopened on the
    // tab `scheda` and printed again as it is: the window proposes saving
    // over it, its rows stay as they are and its sheet is the same.
    void RiapertoERistampato(CUtente& u, const char* scheda, int tipo, int id, const QString& primo)
    {
        const QStringList memorizzato = RigheComplete(Lavoro(), id, tipo);
        ASSERT_TRUE(u.Scheda(QLatin1String(scheda)));
        m_rispostaMessaggi = IDNO;
        u.Tasto(Qt::Key_O, Qt::ControlModifier);
        m_rispostaMessaggi = IDOK;
        ASSERT_NE(u.Schermata(), nullptr);
        Fotografa(*u.Schermata(), QStringLiteral("ristampa-%1-%2").arg(QLatin1String(scheda)).arg(id));
        m_stampaRisultati = true;
        const StatoFile prima = Stato(QStringLiteral("*.PDF"));
        m_proposto.clear();
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        m_stampaRisultati = false;
        const QString secondo = ScrittiDopo(prima, QStringLiteral("*.PDF")).value(0);
        ASSERT_FALSE(secondo.isEmpty()) << "no sheet printed again";
        EXPECT_EQ(m_proposto.toStdString(), "Modifiche a calcolo corrente");
        EXPECT_EQ(Ultimo(Lavoro(), tipo == TB_CONDENSATORE ? "CALCOLICOND" : "CALCOLI"), id) << "stored anew";
        EXPECT_EQ(Diverse(memorizzato, RigheComplete(Lavoro(), id, tipo)).toStdString(), "");
        EXPECT_EQ(Differenze(Mascherato(TestoPdf(primo)), Mascherato(TestoPdf(secondo))), "");
    }

    QString m_proposto;
    bool m_stampaRisultati = false;
};

} // namespace

// A coil the optimisation printed, and a batch row, each reopened with
// Ctrl+O on the single-phase screen, rated and printed again just as it is:
// the window proposes saving over it, its stored rows stay as they are (in
// LUMO too, whose rows keep no quantity: it stays 1, not 0) and its sheet is
// the one first printed. In each edition.
TEST_F(PercorsoRistampa, UnaBatteriaStampataDaUnaSelezioneRiapertaERistampataNonCambia)
{
    for (const int ditta : {DITTA_JOV, DITTA_LUMO, DITTA_FENDRIX}) {
        SCOPED_TRACE(ditta);
        CartellaNuova();
        Avvia(ditta, [&](CUtente& u) {
            ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
            ditta == DITTA_FENDRIX ? AcquaFendrix(u) : AcquaRefrigerata(u);
            u.Tasto(Qt::Key_F3);
            for (const bool ottimizzazione : {true, false}) {
                SCOPED_TRACE(ottimizzazione ? "ottimizzazione" : "calcoli multipli");
                ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
                const StatoFile prima = Stato(QStringLiteral("*.PDF"));
                if (ottimizzazione) {
                    CSelectCoilView* o = OttimizzazioneCalcolata(u);
                    ASSERT_NE(o, nullptr);
                    ASSERT_GE(o->Griglia()->NumeroRighe(), 2);
                    if (o->Griglia()->Numero(2, CSelectCoilView::C_STAMPA) == 0.0)
                        ASSERT_TRUE(CUtente::ClicCella(TrovaControllo<CSelectCoilGridWnd>(o, 1159), 2, CSelectCoilView::C_STAMPA));
                    ASSERT_TRUE(u.Barra(CSelectCoilView::ID_STAMPA_SELEZIONATE));
                    CUtente::Attendi();
                } else {
                    ASSERT_NO_FATAL_FAILURE(MulticalcoloStampato(u, QStringLiteral("Cliente Riga")));
                }
                const QString primo = ScrittiDopo(prima, QStringLiteral("*.PDF")).value(0);
                ASSERT_FALSE(primo.isEmpty()) << "no sheet";
                ASSERT_NO_FATAL_FAILURE(RiapertoERistampato(u, "Mono", TB_MONOFASE, Ultimo(Lavoro(), "CALCOLI"), primo));
            }
        });
    }
}

// A condenser (45 °C typed) rated on its screen, then the batch filled from
// it prints its row 2, its pressure computed; reopened with Ctrl+O on the
// condenser screen, rated and printed again as it is, it is saved over
// itself unchanged (still rated at 45 °C, not at the saturation temperature
// of its rounded pressure) and prints the same sheet. In each edition.
TEST_F(PercorsoRistampa, UnCondensatoreDeiCalcoliMultipliRiapertoERistampatoNonCambia)
{
    for (const int ditta : {DITTA_JOV, DITTA_LUMO, DITTA_FENDRIX}) {
        SCOPED_TRACE(ditta);
        CartellaNuova();
        Avvia(ditta, [&](CUtente& u) {
            Bifase(u, "Cond", "30", "3", "R134a");
            auto* cond = qobject_cast<CCondView*>(u.Schermata());
            ASSERT_NE(cond, nullptr);
            CUtente::Scrivi(cond->m_editTCondensazione, QStringLiteral("45"));
            u.Tasto(Qt::Key_F3);
            CUtente::Attendi();
            const StatoFile prima = Stato(QStringLiteral("*.PDF"));
            ASSERT_NO_FATAL_FAILURE(MulticalcoloStampato(u, QStringLiteral("Cliente Riga")));
            const QString primo = ScrittiDopo(prima, QStringLiteral("*.PDF")).value(0);
            ASSERT_FALSE(primo.isEmpty()) << "the batch row was not printed";
            ASSERT_NO_FATAL_FAILURE(RiapertoERistampato(u, "Cond", TB_CONDENSATORE, Ultimo(Lavoro(), "CALCOLICOND"), primo));
        });
    }
}
