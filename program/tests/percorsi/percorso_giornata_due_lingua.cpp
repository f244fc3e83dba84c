// The interface language switched between prints: an unchanged stored
// calculation printed again stays the one calculation it is, whatever
// language the interface speaks.
#include "CEditHNum.h"
#include "CMonoView.h"
#include "ComandiFrame.h"
#include "GiornataDue.h"
#include "TestiLingua.h"

#include <QRegularExpression>
#include <iostream>

using namespace ComandiFrame;

// Drives one program session per company through a day of prints in which the interface language
// changes between one print and the next, with two stored calculations. Each direct print goes
// through the lambda annota, which logs the step, looks for texts of the other language and notes
// in m_ultimaLingua the language used for that calculation. The closing Stampa Tutti is judged
// page by page against that map, so the direct prints have to come first. Language mismatches
// collect in m_trovati and are asserted after the session, while wrong numbers fail where they
// occur.
class GiornataDueLingua : public GiornataDue, public ::testing::WithParamInterface<int> {
protected:
    // The print language of each calculation's last direct print.
    QMap<qint64, QString> m_ultimaLingua;
};

namespace {

// The texts of `testo` (a sheet read back) that only the print language
// other than `lingua` has.
QStringList AltraLingua(const QString& testo, const QString& lingua)
{
    // Two languages are told apart here: whatever is not "English" counts as Italian and is
    // searched for texts that only English has.
    const QString altra = lingua == QLatin1String("English") ? QStringLiteral("Italiano") : QStringLiteral("English");
    QStringList righe;
    // Cuts each line at runs of two or more blanks, so "Portata  6500  m3/h" gives three texts
    // while a single space stays inside its text. Empty parts, as from an indented line, are
    // dropped.
    for (const QString& r : testo.split(QLatin1Char('\n')))
        righe << r.split(QRegularExpression(QStringLiteral("\\s{2,}")), Qt::SkipEmptyParts);
    return DellAltraLingua(righe, TestiSoloDi(altra));
}

} // namespace

// The interface language switched between prints, Italian to English and
// back: each document in the print language its window chose, each number
// its own calculation's; a reprint of an unchanged calculation keeps its
// number and stores no copy, whatever language the interface speaks now.
TEST_P(GiornataDueLingua, LinguaCambiataTraLeStampe)
{
    QStringList visto;
    const auto annota = [&](const QString& passo, const QString& t) {
        // Reads m_proposta and m_linguaStampa as the last print left them, so annota has to run
        // before the next print starts.
        visto << QStringLiteral("%1: proposta %2 lingua %3 numeri %4 calcoli %5")
                     .arg(passo)
                     .arg(m_proposta)
                     .arg(m_linguaStampa)
                     .arg(QStringList([&] {
                              QStringList s;
                              for (qint64 n : Numeri(t))
                                  s << QString::number(n);
                              return s;
                          }())
                              .join(QLatin1Char(',')),
                          Righe(QStringLiteral("SELECT IDCALCOLI FROM CALCOLI")).join(QLatin1Char(',')));
        for (const QString& altra : AltraLingua(t, m_linguaStampa))
            m_trovati << passo + QStringLiteral(": in ") + m_linguaStampa + QStringLiteral(" un testo dell'altra lingua: ") + altra;
        // Only a document with one number can be tied to a calculation. A later print of the same
        // number replaces the entry: step 3 overwrites what steps 1 and 2 noted for id1.
        if (const QList<qint64> n = Numeri(t); n.size() == 1)
            m_ultimaLingua.insert(n.front(), m_linguaStampa);
    };
    Avvia(GetParam(), [&](CUtente& u) {
        m_archivi->Rileggi();
        AcquaFendrix(u);
        m_salva = NUOVO_PROGETTO;
        m_etichetta = QStringLiteral("K201");
        u.Tasto(Qt::Key_F3);
        QString t = Controlla(QStringLiteral("1 stampato in italiano"));
        annota(QStringLiteral("1"), t);
        const int id1 = Ultimo(Lavoro(), "CALCOLI");
        EXPECT_EQ(Numeri(t), QList<qint64>{id1});
        const QString prima = t;

        Rispondi("COptions", Lingua(QStringLiteral("English")));
        ASSERT_TRUE(u.Menu(ID_OPZIONI));
        m_salva = 0;
        m_etichetta.clear();
        u.Tasto(Qt::Key_F3);
        t = Controlla(QStringLiteral("2 ristampato con l'interfaccia in inglese"));
        annota(QStringLiteral("2"), t);
        EXPECT_EQ(m_proposta, MODIFICHE);
        EXPECT_EQ(Ultimo(Lavoro(), "CALCOLI"), id1) << "a reprint stored a copy";
        EXPECT_EQ(Numeri(t), QList<qint64>{id1});
        // The sheets can be compared only when this print came out in Italian like the first one;
        // in English their texts differ rightly.
        if (m_linguaStampa == QLatin1String("Italiano")) {
            EXPECT_EQ(Mascherato(prima), Mascherato(t)) << Differenze(Mascherato(prima), Mascherato(t));
        }

        m_lingua = QStringLiteral("English");
        u.Tasto(Qt::Key_F3);
        t = Controlla(QStringLiteral("3 ristampato in inglese"));
        annota(QStringLiteral("3"), t);
        EXPECT_EQ(Ultimo(Lavoro(), "CALCOLI"), id1) << "a reprint stored a copy";
        EXPECT_EQ(Numeri(t), QList<qint64>{id1});

        auto* v = qobject_cast<CMonoView*>(u.Schermata());
        ASSERT_NE(v, nullptr);
        // The changed air flow makes this a different calculation, which the revision must store
        // under a new id, leaving id1 as it was.
        CUtente::Scrivi(v->m_numPortataAria, QStringLiteral("6500"));
        m_salva = MODIFICHE;
        m_revisione = true;
        m_lingua.clear();
        u.Tasto(Qt::Key_F3);
        m_revisione = false;
        t = Controlla(QStringLiteral("4 nuova revisione"));
        annota(QStringLiteral("4"), t);
        const int id2 = Ultimo(Lavoro(), "CALCOLI");
        EXPECT_NE(id2, id1);
        EXPECT_EQ(Numeri(t), QList<qint64>{id2});

        Rispondi("COptions", Lingua(QStringLiteral("Italiano")));
        ASSERT_TRUE(u.Menu(ID_OPZIONI));
        m_salva = 0;
        u.Tasto(Qt::Key_F3);
        t = Controlla(QStringLiteral("5 revisione ristampata con l'interfaccia in italiano"));
        annota(QStringLiteral("5"), t);
        EXPECT_EQ(Ultimo(Lavoro(), "CALCOLI"), id2) << "a reprint stored a copy";
        EXPECT_EQ(Numeri(t), QList<qint64>{id2});

        ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
        CUtente::Attendi();
        t = Controlla(QStringLiteral("6 Stampa Tutti"));
        visto << QStringLiteral("6: ") + t.left(2500);
        // The comparison includes the order: the first calculation's sheets come before the
        // revision's.
        EXPECT_EQ(Numeri(t), (QList<qint64>{id1, id2}));
        // Each calculation in the language of its own last print.
        for (const QString& pagina : t.split(QLatin1Char('\f')))
            if (const QList<qint64> n = Numeri(pagina); n.size() == 1 && m_ultimaLingua.contains(n.front()))
                for (const QString& altra : AltraLingua(pagina, m_ultimaLingua.value(n.front())))
                    m_trovati << QStringLiteral("6: calcolo %1 stampato in %2, un testo dell'altra lingua: %3")
                                     .arg(n.front())
                                     .arg(m_ultimaLingua.value(n.front()), altra);
    });
    // An ASSERT inside the session leaves only the lambda, so what was found up to then is still
    // reported here.
    EXPECT_TRUE(m_trovati.isEmpty()) << m_trovati.join(QLatin1Char('\n')).toStdString();
    if (HasFailure())
        std::cout << visto.join(QLatin1Char('\n')).toStdString() << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Ditte, GiornataDueLingua, ::testing::Values(DITTA_JOV, DITTA_FENDRIX));
