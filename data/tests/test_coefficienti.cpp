// The coefficient rows of the coil database are the output of their
// generator: a hand edit of the seed file or a change of the generator that
// was not run again shows here. Rows are compared by the Colburn factors they
// give, so that a last-digit difference of the platform's maths library,
// which may move the fit to an equally good pair of exponents, does not.
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct Riga {
    QString chiave;             // table, set, pitch, rows
    std::vector<double> j;      // dry and wet j at a few Reynolds numbers
};

std::vector<Riga> Righe(const QString& testo)
{
    std::vector<Riga> righe;
    QString tabella;
    for (const auto& linea : testo.split(QLatin1Char('\n'))) {
        if (linea.startsWith(QStringLiteral("INSERT INTO ")))
            tabella = linea.section(QLatin1Char(' '), 2, 2);
        if (!linea.startsWith(QStringLiteral("  (")))
            continue;
        auto campi = linea.trimmed();
        campi.remove(QLatin1Char('(')).remove(QLatin1Char(')')).remove(QLatin1Char(';'));
        const auto v = campi.split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (v.size() != 11)
            continue;
        Riga r;
        r.chiave = tabella + QLatin1Char(' ') + v[0].trimmed() + QLatin1Char(' ') + v[9].trimmed()
                 + QLatin1Char(' ') + v[10].trimmed();
        for (int inizio : {1, 5})
            for (double re : {300.0, 1000.0, 5000.0})
                r.j.push_back(v[inizio].toDouble() * std::pow(re, v[inizio + 1].toDouble())
                              + v[inizio + 2].toDouble() * std::pow(re, v[inizio + 3].toDouble()));
        righe.push_back(r);
    }
    return righe;
}

} // namespace

TEST(Coefficienti, SeedFileIsWhatTheGeneratorWrites)
{
    const auto python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        GTEST_SKIP() << "python3 not installed";
    QProcess generatore;
    generatore.start(python, {QStringLiteral(PLUVINA_SOURCE_DIR "/data/tools/coefficienti.py")});
    // However long a busy machine takes: the test's own time limit is the bound.
    ASSERT_TRUE(generatore.waitForFinished(-1));
    ASSERT_EQ(generatore.exitCode(), 0) << generatore.readAllStandardError().toStdString();
    QFile seed(QStringLiteral(PLUVINA_SOURCE_DIR "/data/db/batterie/seed-40-coefficienti.sql"));
    ASSERT_TRUE(seed.open(QIODevice::ReadOnly));

    const auto attese = Righe(QString::fromUtf8(generatore.readAllStandardOutput()));
    const auto salvate = Righe(QString::fromUtf8(seed.readAll()));
    ASSERT_FALSE(attese.empty());
    ASSERT_EQ(attese.size(), salvate.size());
    for (size_t i = 0; i < attese.size(); ++i) {
        ASSERT_EQ(attese[i].chiave, salvate[i].chiave);
        for (size_t k = 0; k < attese[i].j.size(); ++k)
            EXPECT_NEAR(salvate[i].j[k] / attese[i].j[k], 1.0, 0.002) << attese[i].chiave.toStdString();
    }
}
