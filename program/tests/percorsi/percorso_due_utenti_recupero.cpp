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
// asked again, A keeps its work as a new project. B's project stays as B
// saved it, and A's print carries A's figures.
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

        CCollega b(QDir(Lavoro()).absoluteFilePath(QStringLiteral("ARCHIVI/zoza.db")));
        auto r = b.Fai(QStringLiteral("recupero"));
        ASSERT_EQ(r.value(QStringLiteral("recupero")).toInt(), id);
        b.Fai(QStringLiteral("aria 12000"));
        r = b.Fai(QStringLiteral("stampa-recupero modifiche -"));
        Controlla(QStringLiteral("2 B salva il recupero cambiato"), r.value(QStringLiteral("pdf")).split(QLatin1Char(';')), true);
        const QStringList diB{QStringLiteral("%1|12000").arg(id)};
        ASSERT_EQ(PortateDiMandata(Lavoro()), diB) << r.value(QStringLiteral("messaggi")).toStdString();

        // A saves its own change over the project as A last saw it: asked, A cancels.
        ASSERT_NO_FATAL_FAILURE(PortataDiMandata(u, *v, QStringLiteral("9000")));
        m_salva = MODIFICHE;
        m_etichetta.clear();
        m_messaggi.clear();
        m_rispostaScelte = IDCANCEL;
        ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
        CUtente::Attendi();
        QString t = Controlla(QStringLiteral("3 A salva sopra il salvataggio di B e annulla"), {}, true);
        EXPECT_EQ(PortateDiMandata(Lavoro()), diB) << "B's save was written over";
        EXPECT_TRUE(t.isEmpty()) << "a sheet printed of what was not stored";
        std::vector<MessaggioMostrato> domande;
        std::copy_if(m_messaggi.begin(), m_messaggi.end(), std::back_inserter(domande),
                     [](const MessaggioMostrato& m) { return !m.scelte.isEmpty(); });
        ASSERT_EQ(domande.size(), 1u) << "A was not told of B's save";
        EXPECT_TRUE(domande.front().testo.contains(QStringLiteral(" %1 ").arg(id))) << domande.front().testo.toStdString();
        if (!g_strUserName.isEmpty())
            EXPECT_TRUE(domande.front().testo.contains(g_strUserName)) << domande.front().testo.toStdString();
        EXPECT_EQ(TrovaControllo<CGenGridWnd>(v, 1158)->Parametri()->Numero(1, 2), 9000.0) << "what A typed was lost";
        Fotografa(u.Frame(), QStringLiteral("recupero-salvato-da-altri"));

        // Asked again, A saves its work as a new project.
        m_messaggi.clear();
        m_rispostaScelte = IDSCELTA + 1;
        ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
        CUtente::Attendi();
        Controlla(QStringLiteral("4 A salva il suo lavoro come nuovo progetto"), {}, true);
        const QStringList dopo = PortateDiMandata(Lavoro());
        ASSERT_EQ(dopo.size(), 2) << dopo.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(dopo.front(), diB.front()) << "B's save was written over";
        EXPECT_EQ(dopo.back().section(QLatin1Char('|'), 1), QStringLiteral("9000"));
        EXPECT_EQ(v->m_nIdProgetto, dopo.back().section(QLatin1Char('|'), 0, 0).toInt());
    });
    EXPECT_TRUE(m_trovati.isEmpty()) << m_trovati.join(QLatin1Char('\n')).toStdString();
}
