// Stampa Tutti on the second working day: two programs of one user name (a
// fresh installation's "User") on one calculation file each print their own
// queue, and each calculation of a print-all is laid out as its own print.
#include "CEditHNum.h"
#include "CEvapView.h"
#include "CMonoView.h"
#include "ComandiFrame.h"
#include "GiornataDue.h"

#include <QProcess>
#include <QXmlStreamReader>
#include <algorithm>
#include <iostream>
#include <vector>

using namespace ComandiFrame;

// Two programs of one user on one calculation file, each on a project of its
// own: A's Stampa Tutti prints A's project, B's Stampa Tutti (run while A's
// print window is open) prints B's, and each only its own.
TEST_F(GiornataDue, StampaTuttiDiDueProgrammiDelloStessoUtente)
{
    QStringList visto;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        m_archivi->Rileggi();
        const int id1 = PrimoProgetto(u, QStringLiteral("K101"), QStringLiteral("1 A stampa un nuovo progetto"));
        ASSERT_GT(id1, 0);

        CCollega b(QDir(Lavoro()).absoluteFilePath(QStringLiteral("ARCHIVI/zoza.db")));
        b.Fai(QStringLiteral("apri %1").arg(id1));
        b.Fai(QStringLiteral("portata 5800"));
        auto r = b.Fai(QStringLiteral("stampa progetto K103"));
        const int id2 = r.value(QStringLiteral("id")).toInt();
        QString t = Controlla(QStringLiteral("2 B stampa un nuovo progetto"), r.value(QStringLiteral("pdf")).split(QLatin1Char(';')));
        EXPECT_EQ(Numeri(t), QList<qint64>{id2});

        QMap<QString, QString> tuttiB;
        m_durante = [&] { tuttiB = b.Fai(QStringLiteral("tutti")); };
        m_salva = 0;
        m_etichetta.clear();
        m_messaggi.clear();
        ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
        for (const auto& m : m_messaggi)
            visto << QStringLiteral("A messaggio: ") + m.testo;
        visto << QStringLiteral("B Stampa Tutti: %1, messaggi %2").arg(tuttiB.value(QStringLiteral("pdf")), tuttiB.value(QStringLiteral("messaggi")));
        const QString tuttiA = Controlla(QStringLiteral("3 A Stampa Tutti"));
        const QString testoB = Controlla(QStringLiteral("3 B Stampa Tutti"), tuttiB.value(QStringLiteral("pdf")).split(QLatin1Char(';')));
        EXPECT_EQ(Numeri(tuttiA), QList<qint64>{id1}) << "A's Stampa Tutti";
        EXPECT_EQ(Numeri(testoB), QList<qint64>{id2}) << "B's Stampa Tutti";
    });
    EXPECT_TRUE(m_trovati.isEmpty()) << m_trovati.join(QLatin1Char('\n')).toStdString();
    if (HasFailure())
        std::cout << visto.join(QLatin1Char('\n')).toStdString() << std::endl;
}

namespace {

// Each sheet of the PDF `pdf` as its words where they stand on the paper
// (pdftotext -bbox): "x y word" for each, in points to a tenth.
QList<QStringList> Parole(const QString& pdf)
{
    QProcess lettore;
    lettore.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(lettore.waitForFinished(-1)) << pdf.toStdString();
    QXmlStreamReader xml(lettore.readAllStandardOutput());
    QList<QStringList> fogli;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("page")) {
            fogli << QStringList();
        } else if (xml.name() == QLatin1String("word") && !fogli.isEmpty()) {
            const QXmlStreamAttributes a = xml.attributes();
            const double x = a.value(QLatin1String("xMin")).toDouble(), y = a.value(QLatin1String("yMax")).toDouble();
            fogli.last() << QStringLiteral("%1 %2 %3").arg(x, 0, 'f', 1).arg(y, 0, 'f', 1).arg(xml.readElementText());
        }
    }
    return fogli;
}

} // namespace

// An evaporator below 0 °C (its sheet carries the frost note) and a glycol
// coil (its fluid's name needs a wider column than the evaporator's sheet
// has), in one project, printed each on its own, then both by Stampa Tutti:
// each sheet of the print-all reads line by line as the same sheet of its
// own print.
TEST_F(GiornataDue, StampaTuttiImpaginaOgniCalcoloComeLaSuaStampa)
{
    std::vector<QList<QStringList>> diretti; // each calculation's sheets
    QList<QStringList> tutti;
    // The sheets of the PDF the step wrote (read before a later one may replace it).
    const auto stampato = [&](const QString& passo) {
        const QStringList pdf = ScrittiDopo(m_prima, QStringLiteral("*.[pP][dD][fF]"));
        EXPECT_EQ(pdf.size(), 1) << passo.toStdString() << ": " << pdf.join(QLatin1Char(' ')).toStdString();
        const QList<QStringList> fogli = pdf.isEmpty() ? QList<QStringList>() : Parole(pdf.front());
        Controlla(passo);
        return fogli;
    };
    Avvia(DITTA_FENDRIX, [&](CUtente& u) {
        m_archivi->Rileggi();
        EvaporatoreDiProva(u);
        auto* evap = qobject_cast<CEvapView*>(u.Schermata());
        ASSERT_NE(evap, nullptr);
        CUtente::Scrivi(evap->m_editTEvaporazione, QStringLiteral("-6"));
        m_salva = NUOVO_PROGETTO;
        m_etichetta = QStringLiteral("K501");
        u.Tasto(Qt::Key_F3);
        diretti.push_back(stampato(QStringLiteral("1 evaporatore sotto zero")));

        AcquaFendrix(u);
        auto* mono = qobject_cast<CMonoView*>(u.Schermata());
        ASSERT_NE(mono, nullptr);
        EXPECT_TRUE(CUtente::Scegli(mono->m_comboGlicole, QStringLiteral("Propilenico")));
        CUtente::Scrivi(mono->m_editGlicole, QStringLiteral("30"));
        m_salva = NUOVO_CALCOLO;
        m_etichetta = QStringLiteral("K502");
        u.Tasto(Qt::Key_F3);
        diretti.push_back(stampato(QStringLiteral("2 batteria a glicole nello stesso progetto")));

        m_salva = 0;
        m_etichetta.clear();
        ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
        tutti = stampato(QStringLiteral("3 Stampa Tutti"));
    });
    EXPECT_TRUE(m_trovati.isEmpty()) << m_trovati.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(diretti.size(), 2u);
    ASSERT_FALSE(diretti[0].isEmpty());
    ASSERT_FALSE(diretti[1].isEmpty());
    EXPECT_TRUE(std::any_of(diretti[0].begin(), diretti[0].end(),
                            [](const QStringList& f) { return f.join(QLatin1Char(' ')).contains(QStringLiteral("brina")); }))
        << "no frost note on the evaporator's sheets";
    ASSERT_EQ(tutti.size(), diretti[0].size() + diretti[1].size());
    for (qsizetype i = 0; i < tutti.size(); ++i) {
        const QStringList& proprio = i < diretti[0].size() ? diretti[0][i] : diretti[1][i - diretti[0].size()];
        EXPECT_TRUE(tutti[i] == proprio) << "sheet " << i + 1 << " of Stampa Tutti, its words where they stand:\n"
                                     << Differenze(proprio.join(QLatin1Char('\n')), tutti[i].join(QLatin1Char('\n')));
    }
}
