// The child process that rates each random case: it must hand back what the
// work returned, and tell a crash and a runaway allocation apart from a result
// in every build, a sanitized one included.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ProcessoFiglio.h"

namespace {

constexpr int kSecondiProva = 10;
constexpr long kMegabyteProva = 2048;  // as much as a random case has
constexpr long kMegabytePochi = 128;

// Takes memory in blocks it writes to (so that they are resident), far past
// the limit, and keeps all of it.
std::string Divora()
{
    constexpr std::size_t kBlocco = 8u << 20;
    std::vector<std::unique_ptr<char[]>> blocchi;
    for (int i = 0; i < 64; ++i) {
        blocchi.emplace_back(new char[kBlocco]);
        std::memset(blocchi.back().get(), i + 1, kBlocco);
    }
    return "kept " + std::to_string(blocchi.size()) + " blocks";
}

} // namespace

TEST(InFiglio, HandsBackTheTextOfWorkThatEnds)
{
    const EsitoFiglio e = InFiglio([] { return std::string(10000, 'x') + "end"; }, kSecondiProva, kMegabyteProva);
    EXPECT_EQ(e.tipo, EsitoFiglio::FINITO);
    EXPECT_EQ(e.testo.size(), 10003u);
    EXPECT_EQ(e.testo.substr(10000), "end");
}

TEST(InFiglio, ACrashIsReportedWithItsSignal)
{
    const EsitoFiglio e = InFiglio(
        []() -> std::string {
            std::abort();
            return "not reached";
        },
        kSecondiProva, kMegabyteProva);
    EXPECT_EQ(e.tipo, EsitoFiglio::CRASH);
    EXPECT_EQ(e.segnale, SIGABRT);
}

TEST(InFiglio, WorkThatTakesMoreMemoryThanItsLimitIsStopped)
{
    const EsitoFiglio e = InFiglio(Divora, kSecondiProva, kMegabytePochi);
    EXPECT_EQ(e.tipo, EsitoFiglio::MEMORIA) << e.testo;
    EXPECT_TRUE(e.testo.empty());
}
