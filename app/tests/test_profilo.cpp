#include "CProfilo.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

TEST(Profilo, NomiSenzaRiguardoAlleMaiuscole)
{
    QTemporaryDir base;
    CProfilo p(QStringLiteral("JOV"), base.path());
    p.WriteProfileInt(QStringLiteral("Jov"), QStringLiteral("Molt"), 120);
    EXPECT_EQ(p.GetProfileInt(QStringLiteral("JOV"), QStringLiteral("MOLT"), 0), 120);
    EXPECT_EQ(p.GetProfileInt(QStringLiteral("jov"), QStringLiteral("molt"), 0), 120);
    // A write under another spelling changes the same value.
    p.WriteProfileInt(QStringLiteral("JOV"), QStringLiteral("molt"), 95);
    EXPECT_EQ(p.GetProfileInt(QStringLiteral("Jov"), QStringLiteral("Molt"), 0), 95);
    p.WriteProfileString(QStringLiteral("PATH"), QStringLiteral("PdfPath"), QStringLiteral("/tmp/pdf/"));
    EXPECT_EQ(p.GetProfileString(QStringLiteral("Path"), QStringLiteral("PDFPath")), "/tmp/pdf/");
}

// A batch's worker threads read the configuration while the screen's thread
// writes it: every read finds the value, none breaks the others' lookups.
TEST(Profilo, LettoDaPiuThreadMentreSiScrive)
{
    QTemporaryDir base;
    CProfilo p(QStringLiteral("JOV"), base.path());
    p.WriteProfileInt(QStringLiteral("JOV"), QStringLiteral("TipoCalcolo"), 1);
    p.WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Prezzi"), 1);
    std::vector<int> sbagliate(6, 0);
    std::vector<std::thread> lettori;
    for (std::size_t t = 0; t < sbagliate.size(); ++t)
        lettori.emplace_back([&p, &sbagliate, t] {
            for (int i = 0; i < 3000; ++i)
                sbagliate[t] += p.GetProfileInt(QStringLiteral("jov"), QStringLiteral("tipocalcolo"), 0) != 1;
        });
    for (int i = 0; i < 3000; ++i)
        p.WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Contatore"), i);
    for (std::thread& t : lettori)
        t.join();
    for (const int n : sbagliate)
        EXPECT_EQ(n, 0);
}

TEST(Profilo, PredefinitiESalvataggio)
{
    QTemporaryDir base;
    {
        CProfilo p(QStringLiteral("FENDRIX"), base.path());
        EXPECT_EQ(p.GetProfileInt(QStringLiteral("Options"), QStringLiteral("FirstRun"), 99), 99);
        EXPECT_EQ(p.GetProfileString(QStringLiteral("Options"), QStringLiteral("UserName"), QStringLiteral("x")), "x");
        EXPECT_FALSE(p.Esiste(QStringLiteral("Options"), QStringLiteral("UserName")));
        p.WriteProfileString(QStringLiteral("Options"), QStringLiteral("UserName"), QStringLiteral("Anna Rossi"));
        p.WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Ditta"), -1);
    }
    CProfilo letto(QStringLiteral("FENDRIX"), base.path());
    EXPECT_EQ(letto.GetProfileString(QStringLiteral("options"), QStringLiteral("username")), "Anna Rossi");
    EXPECT_EQ(letto.GetProfileInt(QStringLiteral("Options"), QStringLiteral("Ditta"), 5), -1);
    // A value that is not a number reads as the default.
    letto.WriteProfileString(QStringLiteral("Options"), QStringLiteral("ExcelType"), QStringLiteral("abc"));
    EXPECT_EQ(letto.GetProfileInt(QStringLiteral("Options"), QStringLiteral("ExcelType"), 99), 99);
    // Each company key has its own file.
    CProfilo altro(QStringLiteral("JOV"), base.path());
    EXPECT_FALSE(altro.Esiste(QStringLiteral("Options"), QStringLiteral("UserName")));
}

} // namespace
