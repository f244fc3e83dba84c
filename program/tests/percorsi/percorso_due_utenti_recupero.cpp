// Two programs on one heat-recovery project file, both on the same project:
// a save in place the other program did not see is refused, saying who saved
// and when, and the user's choice is kept; nothing typed is lost.
#include "CGenGridWnd.h"
#include "CParametriGriglia.h"
#include "CRecoveryView.h"
#include "ComandiFrame.h"
#include "GiornataDue.h"

using namespace ComandiFrame;

namespace {

// The supply air flow each stored heat-recovery project holds, by project.
QStringList PortateDiMandata(const QString& lavoro)
{
    return RigheArchivio(lavoro,
                 QStringLiteral("SELECT P.IDPROGETTO, M.PORTATAGAS FROM PROGETTI P JOIN [BATTERIE DI MANDATA] M "
                                "ON M.IDPROGETTO = P.IDPROGETTO ORDER BY P.IDPROGETTO"),
                 "hrecprj.db");
}

// The supply air flow typed on the heat recovery, rated, its first pair picked.
void PortataDiMandata(CUtente& u, CRecoveryView& v, const QString& portata)
{
    ASSERT_TRUE(CUtente::ScriviCella(TrovaControllo<CGenGridWnd>(&v, 1158), 1, 2, portata));
    u.Tasto(Qt::Key_F3);
    CUtente::Attendi();
    ASSERT_TRUE(CUtente::ClicCella(TrovaControllo<CGenGridWnd>(&v, 1159), 1, 2));
}

} // namespace

// A prints a heat recovery as a new project; B opens it with Ctrl+O and saves
// a change in place. A, on the project as it saved it, saves a change of its
// own in place: told that B saved it, A cancels and keeps what it typed;
// asked again, A reloads B's project, and A's change of it is then saved in
// place unasked. A changes it again and cancels at the printer's choice while
// B saves it: B's save stays. B saves again; A, changing it once more, keeps
// its work as a new project. A's prints carry A's figures, B's saves stay as B made them.
TEST_F(GiornataDue, RecuperoSalvatoDaDueProgrammi)
{
    Avvia(DITTA_JOV, [&](CUtente& u) {
        m_archivi->Rileggi();
        CRecoveryView* v = RecuperoCalcolato(u);
        ASSERT_NE(v, nullptr);
        ASSERT_TRUE(CUtente::ClicCella(TrovaControllo<CGenGridWnd>(v, 1159), 1, 2));
        m_salva = NUOVO_PROGETTO;
        m_etichetta = QStringLiteral("K801");
        ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
        CUtente::Attendi();
        Controlla(QStringLiteral("1 A stampa il recupero come nuovo progetto"), {}, true);
        const QStringList primo = PortateDiMandata(Lavoro());
        ASSERT_EQ(primo.size(), 1);
        const int id = primo.front().section(QLatin1Char('|'), 0, 0).toInt();
        ASSERT_GT(id, 0);
        const auto portata = [id](int aria) { return QStringList{QStringLiteral("%1|%2").arg(id).arg(aria)}; };

        CCollega b(QDir(Lavoro()).absoluteFilePath(QStringLiteral("ARCHIVI/zoza.db")));
        const auto salvaB = [&](int aria, const QString& passo) {
            b.Fai(QStringLiteral("aria %1").arg(aria));
            const auto r = b.Fai(QStringLiteral("stampa-recupero modifiche -"));
            Controlla(passo, r.value(QStringLiteral("pdf")).split(QLatin1Char(';')), true);
            EXPECT_EQ(PortateDiMandata(Lavoro()), portata(aria)) << r.value(QStringLiteral("messaggi")).toStdString();
        };
        ASSERT_EQ(b.Fai(QStringLiteral("recupero")).value(QStringLiteral("recupero")).toInt(), id);
        salvaB(12000, QStringLiteral("2 B salva il recupero cambiato"));

        // A saves its own change over the project as A last saw it, answering `scelta`:
        // the one question, naming the project and who saved it, and nothing printed.
        const auto salvaA = [&](int aria, int scelta, const QString& passo) {
            EXPECT_NO_FATAL_FAILURE(PortataDiMandata(u, *v, QString::number(aria)));
            m_salva = MODIFICHE;
            m_etichetta.clear();
            m_messaggi.clear();
            m_rispostaScelte = scelta;
            EXPECT_TRUE(u.Barra(ID_STAMPA_TUTTI));
            CUtente::Attendi();
            const QString t = Controlla(passo, {}, true);
            std::vector<MessaggioMostrato> domande;
            std::copy_if(m_messaggi.begin(), m_messaggi.end(), std::back_inserter(domande),
                         [](const MessaggioMostrato& m) { return !m.scelte.isEmpty(); });
            if (scelta == IDOK) {
                EXPECT_TRUE(domande.empty()) << "A was asked about its own save";
                return;
            }
            ASSERT_EQ(domande.size(), 1u) << "A was not told of B's save";
            EXPECT_EQ(domande.front().scelte.size(), 2) << "a heat-recovery project has no revisions to offer";
            EXPECT_TRUE(domande.front().testo.contains(QStringLiteral(" %1 ").arg(id))) << domande.front().testo.toStdString();
            if (!g_strUserName.isEmpty())
                EXPECT_TRUE(domande.front().testo.contains(g_strUserName)) << domande.front().testo.toStdString();
            if (scelta != IDSCELTA + 1)
                EXPECT_TRUE(t.isEmpty()) << "a sheet printed of what was not stored";
        };
        const auto mandataSulloSchermo = [v] { return TrovaControllo<CGenGridWnd>(v, 1158)->Parametri()->Numero(1, 2); };

        salvaA(9000, IDCANCEL, QStringLiteral("3 A salva sopra il salvataggio di B e annulla"));
        EXPECT_EQ(PortateDiMandata(Lavoro()), portata(12000)) << "B's save was written over";
        EXPECT_EQ(mandataSulloSchermo(), 9000.0) << "what A typed was lost";
        Fotografa(u.Frame(), QStringLiteral("recupero-salvato-da-altri"));

        salvaA(9000, IDSCELTA + 0, QStringLiteral("4 A ricarica il progetto di B"));
        EXPECT_EQ(PortateDiMandata(Lavoro()), portata(12000)) << "B's save was written over";
        EXPECT_EQ(mandataSulloSchermo(), 12000.0) << "B's project was not reloaded";
        EXPECT_EQ(v->m_nIdProgetto, id);

        salvaA(9500, IDOK, QStringLiteral("5 A salva le sue modifiche al progetto ricaricato"));
        EXPECT_EQ(PortateDiMandata(Lavoro()), portata(9500));

        // A changes it again and cancels its print at the printer's choice,
        // after B, reopening it, has saved it meanwhile: A's save goes back
        // only where no other save is over it.
        Rispondi("QPrintDialog", [&](QDialog& d) {
            EXPECT_EQ(b.Fai(QStringLiteral("recupero")).value(QStringLiteral("recupero")).toInt(), id);
            salvaB(12500, QStringLiteral("6 B riapre il progetto e lo salva mentre A sceglie la stampante"));
            d.reject();
        });
        m_annulla = Annulla::Stampante;
        salvaA(9600, IDOK, QStringLiteral("6 A annulla nella scelta della stampante"));
        m_annulla = Annulla::No;
        Rispondi("QPrintDialog", [](QDialog& d) { d.reject(); });
        EXPECT_EQ(PortateDiMandata(Lavoro()), portata(12500)) << "A's cancelled print took back B's save";

        salvaB(13000, QStringLiteral("7 B salva di nuovo"));
        salvaA(9800, IDSCELTA + 1, QStringLiteral("8 A salva il suo lavoro come nuovo progetto"));
        const QStringList dopo = PortateDiMandata(Lavoro());
        ASSERT_EQ(dopo.size(), 2) << dopo.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(dopo.front(), portata(13000).front()) << "B's save was written over";
        EXPECT_EQ(dopo.back().section(QLatin1Char('|'), 1), QStringLiteral("9800"));
        EXPECT_EQ(v->m_nIdProgetto, dopo.back().section(QLatin1Char('|'), 0, 0).toInt());
    });
    EXPECT_TRUE(m_trovati.isEmpty()) << m_trovati.join(QLatin1Char('\n')).toStdString();
}
