// A working day as users go through it, off the walk's paths: a coil printed,
// the selection screens printed beside it, the coil printed again after them,
// after a restart, after a change of print language, as a revision and by
// "Stampa Tutti". After every step the stores and the documents are read as
// the user reads them, and must hold what always holds.
#include "CListiniView.h"
#include "CMonoView.h"
#include "CSelectCoilView.h"
#include "CasiBatteria.h"
#include "ComandiFrame.h"
#include "IdControllo.h"
#include "InvariantiArchivio.h"
#include "PercorsoProprio.h"
#include "risultato.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTableView>
#include <iostream>
#include <memory>

using namespace ComandiFrame;

namespace {

// Plays one scripted day for each company parameter. The test sets the `m_` fields and presses F3;
// the print windows that open are answered by the callbacks registered in SetUp, which read those
// fields through Finestra. Controlla then reads what the step wrote, adds any broken rule to
// `m_trovati` and moves the baseline to the next step. So the fields must be set before the key is
// pressed, and Controlla must run once after each print, or two steps' documents are read as one.
class PercorsoGiornata : public PercorsoProprio, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        PercorsoProprio::SetUp();
        // The callbacks capture `this` and read the fields when the window opens, so a step
        // changes its answers by setting a field, without registering again.
        Rispondi("CRisultatoSheet", [this](QDialog& d) {
            CUtente::Premi(&d, m_risultatiStampa ? QStringLiteral("Stampa") : QStringLiteral("OK"));
        });
        for (const char* classe : {"CJovDlgStampa", "CLumoDlgStampa", "CDlgStampaGen", "CDlgStampaListini", "CDlgStampaProgetto"})
            Rispondi(classe, [this](QDialog& d) { Finestra(d); });
        // The system printer dialog is rejected: the steps print through the PDF choice in
        // Finestra.
        Rispondi("QPrintDialog", [](QDialog& d) { d.reject(); });
        m_archivi = std::make_unique<cammino::CArchivi>(QDir(Lavoro()).absoluteFilePath(QStringLiteral("..")));
        // Documents already there before the first step belong to the baseline and are not counted
        // as written by it. The pattern takes the extension in either case.
        m_prima = Stato(QStringLiteral("*.[pP][dD][fF]"));
    }

    // The print window as the user fills it: the save choice `m_salva` (none:
    // as proposed), the header of step `m_etichetta` typed where asked, the
    // print language `m_lingua` where given, then PDF and OK.
    void Finestra(QDialog& d)
    {
        // Read before any button is pressed, so it holds what the program proposed and not what
        // the step then chose.
        m_proposta = SalvataggioProposto(d);
        if (!m_salva.isEmpty())
            EXPECT_TRUE(CUtente::Premi(&d, m_salva)) << m_salva.toStdString();
        // A revision is ticked first, then its description typed.
        if (m_revisione) {
            auto* nuova = TrovaControllo<QCheckBox>(&d, 1226);
            EXPECT_TRUE(nuova && CUtente::Clic(nuova));
            CUtente::Scrivi(TrovaControllo<QLineEdit>(&d, 1426), QStringLiteral("portata maggiore"));
        }
        // With the label K001 the two fields receive "Cliente K001" and "Rif K001". A field that
        // is missing, hidden or disabled is passed over, since five window classes share this
        // method.
        if (!m_etichetta.isEmpty())
            for (const auto& [id, testo] : {std::pair{1017, QStringLiteral("Cliente ")}, std::pair{1018, QStringLiteral("Rif ")}})
                if (auto* campo = TrovaControllo<QLineEdit>(&d, id); campo && campo->isVisible() && campo->isEnabled())
                    CUtente::Scrivi(campo, testo + m_etichetta);
        if (!m_lingua.isEmpty())
            EXPECT_TRUE(CUtente::Scegli(TrovaControllo<QComboBox>(&d, 1010), m_lingua));
        // Read after the choice above: it is the program's own proposal only when `m_lingua` is
        // empty, otherwise the language just chosen. A window without this combo leaves the
        // previous value in place.
        if (auto* lingua = TrovaControllo<QComboBox>(&d, 1010))
            m_linguaProposta = lingua->currentText();
        StampaInPdf(d);
    }

    // The stores and the documents the step wrote, read against what always holds.
    QString Controlla(const QString& passo, bool recupero = false)
    {
        QString testo;
        QStringList documenti;
        for (const QString& f : ScrittiDopo(m_prima, QStringLiteral("*.[pP][dD][fF]")))
            documenti << TestoPdf(f);
        // A form feed ends each document, so several sheets of one step stay apart in the returned
        // text. A step that wrote nothing returns an empty string.
        for (const QString& t : documenti)
            testo += t + QLatin1Char('\f');
        // The stores must be read again before both checks below, which work on `m_archivi`; the
        // list of changed ones goes to the first.
        const QStringList cambiate = m_archivi->Rileggi();
        // A broken rule in the stores would be found again at every later step. It is reported
        // once, under the first step that shows it, with type and detail as the key.
        for (const cammino::Differenza& d : m_invarianti.Archivi(*m_archivi, cambiate))
            if (!m_detti.contains(d.tipo + d.dettaglio)) {
                m_detti.insert(d.tipo + d.dettaglio);
                m_trovati << passo + QStringLiteral(": ") + d.tipo + QStringLiteral(" — ") + d.dettaglio;
            }
        // No such filter is needed here, as each step passes only its own new documents.
        for (const cammino::Differenza& d : m_invarianti.Documenti(*m_archivi, documenti, recupero))
            m_trovati << passo + QStringLiteral(": ") + d.tipo + QStringLiteral(" — ") + d.dettaglio;
        // The next step's documents are those written after this one.
        m_prima = Stato(QStringLiteral("*.[pP][dD][fF]"));
        return testo;
    }

    QStringList Righe(const QString& sql, const char* archivio = "zoza.db") const { return RigheArchivio(Lavoro(), sql, archivio); }

    // The calculation numbers a text prints.
    QStringList Numeri(const QString& testo) const
    {
        QStringList n;
        // Project 12, calculation 34 and type 5 come out as "12-34/5".
        for (const auto& x : m_invarianti.NumeriStampati(testo))
            n << QStringLiteral("%1-%2/%3").arg(x.progetto).arg(x.id).arg(x.tipo);
        return n;
    }

    bool m_risultatiStampa = true;
    // The first three are answers the test gives and Finestra reads; they hold for every following
    // print until cleared. The last two are written by Finestra at each print window.
    QString m_salva, m_etichetta, m_lingua, m_proposta, m_linguaProposta;
    bool m_revisione = false;
    QStringList m_trovati;
    // Lives as long as the fixture, so it also covers the run after the restart.
    QSet<QString> m_detti;
    cammino::CInvarianti m_invarianti;
    std::unique_ptr<cammino::CArchivi> m_archivi;
    StatoFile m_prima; // the documents as the step before left them
};

} // namespace

TEST_P(PercorsoGiornata, UnaGiornata)
{
    QStringList visto;
    const auto annota = [&visto](const QString& s) { visto << s; };
    // Declared outside the runs because they are compared at the end, and `id` is needed by the
    // second run.
    QString portata, diretta, tutti;
    int id = -1;
    // An ASSERT inside this lambda leaves only the lambda: the second run and the final checks
    // still execute.
    Avvia(GetParam(), [&](CUtente& u) {
        // What the installation laid before the day began.
        m_archivi->Rileggi();
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        AcquaRefrigerata(u);
        m_salva = QStringLiteral("Nuovo progetto");
        m_etichetta = QStringLiteral("K001");
        u.Tasto(Qt::Key_F3);
        QString t = Controlla(QStringLiteral("1 Mono stampato"));
        annota(QStringLiteral("1 numeri %1 calcoli %2").arg(Numeri(t).join(','), Righe(QStringLiteral("SELECT IDCALCOLI FROM CALCOLI")).join(',')));
        // Taken before later steps can add calculations, so it stays the Mono calculation of step
        // 1, which is reopened after the restart.
        id = Ultimo(Lavoro(), "CALCOLI");

        // With no save choice, the following prints accept whatever the window proposes.
        m_salva.clear();
        m_etichetta = QStringLiteral("K002");
        CSelectCoilView* o = OttimizzazioneCalcolata(u);
        ASSERT_NE(o, nullptr);
        if (o->Griglia()->NumeroRighe() >= 3) {
            // The cell is clicked only when its print mark is zero, so a row already marked is
            // left as it is.
            if (o->Griglia()->Numero(3, CSelectCoilView::C_STAMPA) == 0.0)
                CUtente::ClicCella(TrovaControllo<QTableView>(o, 1159), 3, CSelectCoilView::C_STAMPA);
            u.Barra(CSelectCoilView::ID_STAMPA_SELEZIONATE);
            CUtente::Attendi();
        }
        t = Controlla(QStringLiteral("2 ottimizzazione stampata"));
        annota(QStringLiteral("2 numeri %1 calcoli %2").arg(Numeri(t).join(','), Righe(QStringLiteral("SELECT IDCALCOLI FROM CALCOLI")).join(',')));

        m_etichetta = QStringLiteral("K003");
        DrycoolerStampato(u);
        t = Controlla(QStringLiteral("3 dry cooler stampato"));
        annota(QStringLiteral("3 numeri %1 calcoli %2").arg(Numeri(t).join(','), Righe(QStringLiteral("SELECT IDCALCOLI FROM CALCOLI")).join(',')));

        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        auto* v = qobject_cast<CMonoView*>(u.Schermata());
        ASSERT_NE(v, nullptr);
        // Read before the reprint, to show that the optimisation and the dry cooler left the Mono
        // screen's flow alone.
        portata = v->m_numPortataAria->text();
        m_etichetta.clear();
        u.Tasto(Qt::Key_F3);
        t = Controlla(QStringLiteral("4 Mono ristampato"));
        annota(QStringLiteral("4 proposta %1 numeri %2 calcoli %3").arg(m_proposta, Numeri(t).join(','), Righe(QStringLiteral("SELECT IDCALCOLI FROM CALCOLI")).join(',')));

        m_lingua = QStringLiteral("English");
        u.Tasto(Qt::Key_F3);
        t = Controlla(QStringLiteral("5 Mono ristampato in inglese"));
        annota(QStringLiteral("5 proposta %1 numeri %2 calcoli %3").arg(m_proposta, Numeri(t).join(','), Righe(QStringLiteral("SELECT IDCALCOLI FROM CALCOLI")).join(',')));
        // With no language given, step 6 leaves the combo untouched and records which language the
        // program offers after an English print.
        m_lingua.clear();
        u.Tasto(Qt::Key_F3);
        t = Controlla(QStringLiteral("6 Mono ristampato dopo l'inglese"));
        // The reference text for the comparison with "Stampa Tutti" at the end.
        diretta = t;
        annota(QStringLiteral("6 proposta %1 lingua %2 numeri %3 calcoli %4").arg(m_proposta, m_linguaProposta, Numeri(t).join(','), Righe(QStringLiteral("SELECT IDCALCOLI FROM CALCOLI")).join(',')));

        // The new flow is only typed, not printed: the screen holds 5500 while the stored
        // calculation keeps its own value, which is what step 7 must print.
        CUtente::Scrivi(v->m_numPortataAria, QStringLiteral("5500"));
        ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
        CUtente::Attendi();
        t = Controlla(QStringLiteral("7 Stampa Tutti con la portata cambiata"));
        tutti = t;
        annota(QStringLiteral("7 schermo %1 numeri %2 calcoli %3 inglese %4").arg(v->m_numPortataAria->text(), Numeri(t).join(','), Righe(QStringLiteral("SELECT IDCALCOLI FROM CALCOLI")).join(',')).arg(t.contains(QStringLiteral("Air flow"))));
        annota(t.left(3000));
    });
    // Starts the program again on the same fixture, so the baseline, the findings already reported
    // and the empty save choice carry over.
    Avvia(GetParam(), [&](CUtente& u) {
        m_messaggi.clear();
        m_dialoghi.clear();
        // Questions met while reopening and while reprinting are answered yes; in between and
        // afterwards the answer returns to OK.
        m_rispostaMessaggi = IDYES;
        ASSERT_TRUE(ApriDalProgetto(u, TB_MONOFASE, id));
        m_rispostaMessaggi = IDOK;
        auto* v0 = qobject_cast<CMonoView*>(u.Schermata());
        annota(QStringLiteral("8a schermo %1 portata %2").arg(u.Schermata() ? u.Schermata()->metaObject()->className() : "-").arg(v0 ? v0->m_numPortataAria->text() : QString()));
        m_rispostaMessaggi = IDYES;
        u.Tasto(Qt::Key_F3);
        m_rispostaMessaggi = IDOK;
        QString t = Controlla(QStringLiteral("8 riaperto e ristampato"));
        for (const auto& m : m_messaggi)
            annota(QStringLiteral("8 messaggio ") + m.testo);
        annota(QStringLiteral("8 dialoghi ") + m_dialoghi.join(','));
        annota(QStringLiteral("8 proposta %1 lingua %2 numeri %3 calcoli %4").arg(m_proposta, m_linguaProposta, Numeri(t).join(','), Righe(QStringLiteral("SELECT IDCALCOLI FROM CALCOLI")).join(',')));

        // Steps 9 and 10 run only where the price list command is enabled.
        if (u.Abilitato(ID_LISTINI)) {
            ASSERT_TRUE(u.Scorciatoia(ID_LISTINI));
            auto* listini = qobject_cast<CListiniView*>(u.Schermata());
            ASSERT_NE(listini, nullptr);
            CoilNelListino(*listini);
            ASSERT_TRUE(CUtente::Premi(listini, g_language.GetText(80230)));
            m_etichetta = QStringLiteral("K009");
            // A fresh installation has no price multiplier: the list says so and takes no line.
            if (u.Abilitato(CListiniView::ID_STAMPA))
                u.Barra(CListiniView::ID_STAMPA);
            CUtente::Attendi();
            t = Controlla(QStringLiteral("9 listino stampato"));
            annota(QStringLiteral("9 numeri %1 calcoli %2").arg(Numeri(t).join(','), Righe(QStringLiteral("SELECT IDCALCOLI FROM CALCOLI")).join(',')));
            m_etichetta.clear();
            ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
            u.Tasto(Qt::Key_F3);
            t = Controlla(QStringLiteral("10 Mono ristampato dopo il listino"));
            annota(QStringLiteral("10 proposta %1 numeri %2 calcoli %3").arg(m_proposta, Numeri(t).join(','), Righe(QStringLiteral("SELECT IDCALCOLI FROM CALCOLI")).join(',')));
        }
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        auto* v = qobject_cast<CMonoView*>(u.Schermata());
        CUtente::Scrivi(v->m_numPortataAria, QStringLiteral("6000"));
        m_salva = QStringLiteral("Modifiche a calcolo corrente");
        m_revisione = true;
        u.Tasto(Qt::Key_F3);
        // Reset at once, or the next print windows would also be asked for a revision.
        m_revisione = false;
        m_salva.clear();
        QString r = Controlla(QStringLiteral("11 nuova revisione"));
        annota(QStringLiteral("11 numeri %1 calcoli %2 revisioni %3").arg(Numeri(r).join(','), Righe(QStringLiteral("SELECT IDCALCOLI FROM CALCOLI")).join(','), Righe(QStringLiteral("SELECT IDCALCOLI, IDCALCOLIFIRST, REVNO FROM REVISIONI")).join(',')));
        ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
        CUtente::Attendi();
        t = Controlla(QStringLiteral("12 Stampa Tutti dopo la revisione"));
        annota(QStringLiteral("12 schermo %1 numeri %2 calcoli %3").arg(v->m_numPortataAria->text(), Numeri(t).join(','), Righe(QStringLiteral("SELECT IDCALCOLI FROM CALCOLI")).join(',')));
        annota(r.left(1500));
        annota(t.left(3000));
    });
    // Also fails when the first run stopped before step 4, as the text is then still empty.
    EXPECT_EQ(portata, QStringLiteral("5000"));
    // "Stampa Tutti" prints the stored calculation as its own print did, whatever the screen holds now.
    EXPECT_EQ(Mascherato(diretta), Mascherato(tutti)) << Differenze(Mascherato(diretta), Mascherato(tutti));
    EXPECT_TRUE(m_trovati.isEmpty()) << m_trovati.join(QLatin1Char('\n')).toStdString();
    // The trace of numbers, proposals and texts is printed only for a failed day.
    if (HasFailure())
        std::cout << visto.join(QLatin1Char('\n')).toStdString() << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Ditte, PercorsoGiornata, ::testing::Values(DITTA_JOV, DITTA_FENDRIX));
