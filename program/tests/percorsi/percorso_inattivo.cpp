// A program left alone does no work: once a screen has settled nothing is
// painted, no database is asked and no timer fires until the user acts.
#include "CMainFrame.h"
#include "CasiBatteria.h"
#include "ComandiFrame.h"
#include "Percorso.h"

#include <QApplication>
#include <QDialog>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QStyleHints>
#include <QTest>
#include <QTimerEvent>
#include <QWidget>
#include <sqlite3.h>

using namespace ComandiFrame;

namespace {

// Counts the paints, timer events and SQL statements of the whole program
// from the moment it is made: every widget's paint and every object's timer
// through an application event filter, every statement run on every open
// SQLite connection through SQLite's own trace.
class CContaAttivita : public QObject {
public:
    CContaAttivita()
    {
        qApp->installEventFilter(this);
        for (const QString& nome : QSqlDatabase::connectionNames()) {
            const QSqlDatabase db = QSqlDatabase::database(nome, false);
            if (!db.isOpen() || !db.driver())
                continue;
            const QVariant maniglia = db.driver()->handle();
            if (qstrcmp(maniglia.typeName(), "sqlite3*") != 0)
                continue;
            if (auto* connessione = *static_cast<sqlite3* const*>(maniglia.constData())) {
                sqlite3_trace_v2(connessione, SQLITE_TRACE_STMT, &CContaAttivita::Istruzione, this);
                m_connessioni.push_back(connessione);
            }
        }
    }
    ~CContaAttivita() override
    {
        for (sqlite3* connessione : m_connessioni)
            sqlite3_trace_v2(connessione, 0, nullptr, nullptr);
    }
    CContaAttivita(const CContaAttivita&) = delete;
    CContaAttivita& operator=(const CContaAttivita&) = delete;

    int Disegni() const { return static_cast<int>(m_disegni.size()); }
    int Timer() const { return static_cast<int>(m_timer.size()); }
    int Query() const { return static_cast<int>(m_query.size()); }
    // The first few of each, to say who was at work.
    std::string Chi() const
    {
        const auto primi = [](const QStringList& l) { return l.mid(0, 6).join(QStringLiteral(", ")).toStdString(); };
        return "painted: " + primi(m_disegni) + "; timers: " + primi(m_timer) + "; queries: " + primi(m_query);
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint && oggetto->isWidgetType())
            m_disegni << QString::fromLatin1(oggetto->metaObject()->className());
        else if (evento->type() == QEvent::Timer && !CacheDiQt(*oggetto))
            m_timer << QString::fromLatin1(oggetto->metaObject()->className());
        return false;
    }

private:
    // Qt's own caches of fonts and pixmaps age their entries on a slow timer
    // of their own (the font cache has no meta-object of its own).
    static bool CacheDiQt(const QObject& oggetto)
    {
        return oggetto.metaObject() == &QObject::staticMetaObject
               || qstrcmp(oggetto.metaObject()->className(), "QPMCache") == 0;
    }

    static int Istruzione(unsigned, void* contesto, void*, void* sql)
    {
        static_cast<CContaAttivita*>(contesto)->m_query << QString::fromUtf8(static_cast<const char*>(sql)).left(80);
        return 0;
    }

    std::vector<sqlite3*> m_connessioni;
    QStringList m_disegni, m_timer, m_query;
};

// Lets the program finish what the last step started: until half a second
// passes without a paint, however long a busy machine takes to get there.
void Assesta()
{
    int quieti = 0;
    while (quieti < 5) {
        CContaAttivita conta;
        QTest::qWait(100);
        quieti = conta.Disegni() == 0 ? quieti + 1 : 0;
    }
}

// Two seconds of a user looking at the screen `dove`.
void NessunLavoroDaFermo(const char* dove)
{
    Assesta();
    CContaAttivita conta;
    QTest::qWait(2000);
    EXPECT_EQ(conta.Disegni(), 0) << dove << ": " << conta.Chi();
    EXPECT_EQ(conta.Timer(), 0) << dove << ": " << conta.Chi();
    EXPECT_EQ(conta.Query(), 0) << dove << ": " << conta.Chi();
}

} // namespace

// The single-phase screen left alone after a rating, and every kind of
// screen left alone after it opened.
TEST_F(Percorso, UnProgrammaFermoNonLavora)
{
    // The caret's blink in the field last typed into is the desktop's
    // setting, not the program's work.
    QApplication::styleHints()->setCursorFlashTime(0);
    Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
    Avvia(DITTA_JOV, [&](CUtente& u) {
        AcquaRefrigerata(u);
        u.Tasto(Qt::Key_F3);
        NessunLavoroDaFermo("Mono after a rating");
        struct Scheda {
            const char* nome;
            int comando; // the command that opens it from the single-phase tab; 0 for a coil tab
            bool dalMenu;
        };
        const Scheda schede[] = {{"Mono", 0, false},
                                 {"Evap", 0, false},
                                 {"Cond", 0, false},
                                 {"multiple calculations", ID_CALCOLI_MULTIPLI, false},
                                 {"steam-condensate", ID_SISTEMI_VAPORE, false},
                                 {"dry cooler", ID_DRYCOOLER, false},
                                 {"property charts", ID_GRAFICO_FLUIDI, false},
                                 {"heat recovery", ID_RECUPERO, true}};
        for (const Scheda& s : schede) {
            if (!s.comando) {
                ASSERT_TRUE(u.Scheda(QString::fromLatin1(s.nome)));
            } else {
                ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
                ASSERT_TRUE(s.dalMenu ? u.Menu(s.comando) : u.Scorciatoia(s.comando)) << s.nome;
            }
            NessunLavoroDaFermo(s.nome);
        }
    });
    EXPECT_TRUE(m_dialoghi.contains(QStringLiteral("CRisultatoSheet"))) << m_dialoghi.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(m_messaggi.empty()) << m_messaggi.front().testo.toStdString();
}
