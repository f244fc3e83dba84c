// The continuity check of the engine tests (CasiCasuali.h, ControllaVicini)
// over many more plausible random coils than CI rates, and the CPU time of
// each coil's own calculation: a wider run finds the seeds whose neighbours
// are refused or jump, and the slowest ratings and sizings, to be kept as
// regression cases.
//
//   vicini_casuali [-m mono|cond|evap|all] [-w] [-k] [-s FIRST] [-n SEEDS] [-j PROCESSES] [-l SLOWEST]
//
// Plausible seeds are the even ones: -s 0 -n 1000 checks seeds 0, 2, ... 1998
// of each engine asked for; -w takes them from the wider field of coils
// (casuali::kPrimoLargo + FIRST on); -k checks only the seeds of kSemiAperti,
// those wider runs found with a fault not yet mended. Each seed runs in a child process under a CPU
// limit (a hang shows as such); -j children run side by side. Every fault is
// printed as it is found; at the end, per engine, the coils that rated, those
// with a fault, and the slowest calculations (CPU seconds of the coil's own
// rating or sizing, not of its neighbours).
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

#include "CasiCasuali.h"
#include "ProcessoFiglio.h"

namespace {

using casuali::Motore;

constexpr int kSecondi = 120; // CPU seconds of one seed's check (its coil and its 16 neighbours)
constexpr long kMegabyte = 2048;

// Seeds of the wider field (kPrimoLargo + the number) whose neighbours are
// refused or jump. A surface margin whose search runs out of its allowance
// of work, which refuses the calculation: condensers whose largest coil
// falls short within the tolerance (+1634 on a given flow, +1174), an
// evaporator whose largest coil falls short beyond it (+1616), both
// searching coils many times as long, and an evaporator that meets its duty
// (+1008). Sizings that run out of their work before they hold any coil
// within every limit (where the coil rated holds one): a pitch's rows
// search (condenser +1808), a rows search whose coil one row short falls
// short by a hair (condenser +1810, evaporators +1852, +1948), a count
// search on 16 rows that climbs count by count through drops just above
// the limit (evaporator +1030), a count whose flow search stalls (evaporator
// +252). A condenser sized on its circuits whose count's flow search meets
// sweeps that settle on either side of the asked subcooling at one flow, as
// they start (+1826). Each moves to the CI table of test_continuita.cpp once
// mended.
constexpr struct {
    Motore motore;
    std::uint64_t seme;
} kSemiAperti[] = {
    {Motore::CONDENSATORE, 1634}, {Motore::CONDENSATORE, 1174}, {Motore::EVAPORATORE, 1616},  {Motore::EVAPORATORE, 1008},
    {Motore::CONDENSATORE, 1808}, {Motore::CONDENSATORE, 1810}, {Motore::EVAPORATORE, 1852},  {Motore::EVAPORATORE, 1948},
    {Motore::EVAPORATORE, 1030},  {Motore::EVAPORATORE, 252},   {Motore::CONDENSATORE, 1826},
};

double SecondiCpu()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

struct Riga {
    std::uint64_t seme = 0;
    bool valido = false;
    double secondi = 0.0; // the coil's own calculation
    std::string guasti;
};

// One seed, in the child: "valid seconds\nfaults".
std::string Controlla(Motore motore, std::uint64_t seme)
{
    const double inizio = SecondiCpu();
    const casuali::Esito centro = casuali::Esegui(motore, seme);
    const double secondi = SecondiCpu() - inizio;
    std::ostringstream s;
    s.precision(4);
    if (!centro.violazione.empty()) {
        s << (centro.valido ? 1 : 0) << ' ' << secondi << '\n' << casuali::Descrivi(motore, seme) << ": " << centro.violazione << '\n';
        return s.str();
    }
    const casuali::Vicinato v = centro.valido ? casuali::ControllaVicini(motore, seme) : casuali::Vicinato{};
    s << (centro.valido ? 1 : 0) << ' ' << secondi << '\n' << v.guasti;
    return s.str();
}

Riga EseguiSeme(Motore motore, std::uint64_t seme)
{
    Riga r;
    r.seme = seme;
    const EsitoFiglio e = InFiglio([&] { return Controlla(motore, seme); }, kSecondi, kMegabyte);
    if (e.tipo != EsitoFiglio::FINITO) {
        r.guasti = casuali::Descrivi(motore, seme) + (e.tipo == EsitoFiglio::SCADUTO ? ": ran out of time\n" : ": crashed\n");
        return r;
    }
    std::istringstream in(e.testo);
    int valido = 0;
    in >> valido >> r.secondi;
    r.valido = valido != 0;
    std::string riga;
    std::getline(in, riga);
    while (std::getline(in, riga))
        if (!riga.empty()) r.guasti += riga + '\n';
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<Motore> motori{Motore::MONOFASE, Motore::CONDENSATORE, Motore::EVAPORATORE};
    std::uint64_t primo = 0;
    int semi = 200, processi = 4, lenti = 10;
    bool largo = false, aperti = false;
    int o;
    while ((o = getopt(argc, argv, "m:wks:n:j:l:")) != -1) {
        switch (o) {
        case 'm': {
            const std::string m = optarg;
            if (m == "mono") motori = {Motore::MONOFASE};
            else if (m == "cond") motori = {Motore::CONDENSATORE};
            else if (m == "evap") motori = {Motore::EVAPORATORE};
            else if (m != "all") return 2;
            break;
        }
        case 'w': largo = true; break;
        case 'k': aperti = true; break;
        case 's': primo = std::strtoull(optarg, nullptr, 10); break;
        case 'n': semi = std::atoi(optarg); break;
        case 'j': processi = std::max(1, std::atoi(optarg)); break;
        case 'l': lenti = std::atoi(optarg); break;
        default:
            std::fprintf(stderr, "vicini_casuali [-m mono|cond|evap|all] [-w] [-k] [-s FIRST] [-n SEEDS] [-j PROCESSES] [-l SLOWEST]\n");
            return 2;
        }
    }
    if (largo) primo += casuali::kPrimoLargo;
    int totaleGuasti = 0;
    for (const Motore motore : motori) {
        std::vector<std::uint64_t> elenco;
        if (aperti) {
            for (const auto& k : kSemiAperti)
                if (k.motore == motore) elenco.push_back(casuali::kPrimoLargo + k.seme);
        } else {
            for (int i = 0; i < semi; ++i) elenco.push_back(primo + 2 * static_cast<std::uint64_t>(i));
        }
        const int n = static_cast<int>(elenco.size());
        // Each of the processes takes every processi-th seed and sends its rows back on a pipe.
        std::vector<int> tubi;
        std::vector<pid_t> figli;
        for (int k = 0; k < processi; ++k) {
            int p[2];
            if (pipe(p) != 0) return 1;
            std::fflush(nullptr);
            const pid_t pid = fork();
            if (pid == 0) {
                close(p[0]);
                FILE* uscita = fdopen(p[1], "w");
                for (int i = k; i < n; i += processi) {
                    const Riga r = EseguiSeme(motore, elenco[static_cast<std::size_t>(i)]);
                    std::fprintf(uscita, "%llu %d %.6f %zu\n%s", static_cast<unsigned long long>(r.seme), r.valido ? 1 : 0, r.secondi,
                                 r.guasti.size(), r.guasti.c_str());
                    std::fflush(uscita);
                }
                std::fclose(uscita);
                _exit(0);
            }
            close(p[1]);
            tubi.push_back(p[0]);
            figli.push_back(pid);
        }
        std::vector<Riga> righe;
        for (const int t : tubi) {
            FILE* in = fdopen(t, "r");
            unsigned long long seme = 0;
            int valido = 0;
            double secondi = 0.0;
            std::size_t lunghezza = 0;
            while (std::fscanf(in, "%llu %d %lf %zu", &seme, &valido, &secondi, &lunghezza) == 4) {
                std::fgetc(in);
                Riga r;
                r.seme = seme;
                r.valido = valido != 0;
                r.secondi = secondi;
                r.guasti.resize(lunghezza);
                if (lunghezza > 0 && std::fread(r.guasti.data(), 1, lunghezza, in) != lunghezza) break;
                if (!r.guasti.empty()) std::printf("%s %s", casuali::NomeMotore(motore), r.guasti.c_str());
                righe.push_back(std::move(r));
            }
            std::fclose(in);
        }
        for (const pid_t f : figli) waitpid(f, nullptr, 0);
        const auto validi = std::count_if(righe.begin(), righe.end(), [](const Riga& r) { return r.valido; });
        const auto guasti = std::count_if(righe.begin(), righe.end(), [](const Riga& r) { return !r.guasti.empty(); });
        totaleGuasti += static_cast<int>(guasti);
        std::printf("%s: %zu seeds, %ld rated, %ld with a fault\n", casuali::NomeMotore(motore), righe.size(), static_cast<long>(validi),
                    static_cast<long>(guasti));
        std::sort(righe.begin(), righe.end(), [](const Riga& a, const Riga& b) { return a.secondi > b.secondi; });
        for (int i = 0; i < lenti && i < static_cast<int>(righe.size()); ++i)
            std::printf("  %.3f s CPU: %s\n", righe[static_cast<std::size_t>(i)].secondi,
                        casuali::Descrivi(motore, righe[static_cast<std::size_t>(i)].seme).c_str());
        std::fflush(stdout);
    }
    return totaleGuasti ? 1 : 0;
}
