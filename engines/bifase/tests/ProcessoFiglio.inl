#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>

// AddressSanitizer reserves terabytes of address space for its shadow memory:
// a process under it cannot live within an address-space limit.
#if defined(__SANITIZE_ADDRESS__)
#define PLUVINA_SPAZIO_ILLIMITATO 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLUVINA_SPAZIO_ILLIMITATO 1
#endif
#endif

namespace processo_figlio {

// Exit code of a child whose allocation failed.
constexpr int kUscitaMemoria = 86;
// How often the parent looks at a running child's resident memory.
constexpr int kIntervalloMs = 20;

// Resident memory of a running process, in MB (0 when it cannot be read).
inline long MegabyteResidenti(pid_t pid)
{
    std::ifstream statm("/proc/" + std::to_string(pid) + "/statm");
    long pagine = 0;
    long residenti = 0;
    if (!(statm >> pagine >> residenti))
        return 0;
    return residenti * (sysconf(_SC_PAGESIZE) / 1024) / 1024;
}

} // namespace processo_figlio

template <class Lavoro>
EsitoFiglio InFiglio(Lavoro lavoro, int secondi, long megabyte)
{
    EsitoFiglio e;
    int tubo[2];
    if (pipe(tubo) != 0) {
        e.tipo = EsitoFiglio::CRASH;
        e.testo = "pipe failed";
        return e;
    }
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(tubo[0]);
        // CPU time rather than wall time: shards running side by side on a
        // busy machine must not turn slow cases into hangs.
        const rlimit cpu{static_cast<rlim_t>(secondi), static_cast<rlim_t>(secondi) + 1};
        setrlimit(RLIMIT_CPU, &cpu);
#ifndef PLUVINA_SPAZIO_ILLIMITATO
        const rlimit memoria{static_cast<rlim_t>(megabyte) << 20, static_cast<rlim_t>(megabyte) << 20};
        setrlimit(RLIMIT_AS, &memoria);
#endif
        std::string testo;
        try {
            testo = lavoro();
        } catch (const std::bad_alloc&) {
            _exit(processo_figlio::kUscitaMemoria);
        }
        std::size_t scritti = 0;
        while (scritti < testo.size()) {
            const ssize_t n = write(tubo[1], testo.data() + scritti, testo.size() - scritti);
            if (n <= 0) break;
            scritti += static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    close(tubo[1]);
    if (pid < 0) {
        close(tubo[0]);
        e.tipo = EsitoFiglio::CRASH;
        e.testo = "fork failed";
        return e;
    }
    // The child's resident memory is watched while it runs: the limit holds
    // where the address space could not be limited.
    bool oltreMemoria = false;
    pollfd attesa{tubo[0], POLLIN, 0};
    for (;;) {
        const int pronti = poll(&attesa, 1, processo_figlio::kIntervalloMs);
        if (pronti > 0) {
            char buffer[4096];
            const ssize_t n = read(tubo[0], buffer, sizeof buffer);
            if (n <= 0) break;
            e.testo.append(buffer, static_cast<std::size_t>(n));
        } else if (pronti == 0 && !oltreMemoria && processo_figlio::MegabyteResidenti(pid) > megabyte) {
            oltreMemoria = true;
            kill(pid, SIGKILL);
        } else if (pronti < 0 && errno != EINTR) {
            break;
        }
    }
    close(tubo[0]);
    int stato = 0;
    rusage uso{};
    wait4(pid, &stato, 0, &uso);
    e.secondiCpu = uso.ru_utime.tv_sec + uso.ru_stime.tv_sec + 1e-6 * (uso.ru_utime.tv_usec + uso.ru_stime.tv_usec);
    const bool piccoOltre = uso.ru_maxrss / 1024 > megabyte;  // ru_maxrss in kB
    if (oltreMemoria || piccoOltre
        || (WIFEXITED(stato) && WEXITSTATUS(stato) == processo_figlio::kUscitaMemoria)) {
        e.tipo = EsitoFiglio::MEMORIA;
        e.testo.clear();
    } else if (WIFSIGNALED(stato)) {
        e.segnale = WTERMSIG(stato);
        e.tipo = e.segnale == SIGXCPU || e.segnale == SIGKILL ? EsitoFiglio::SCADUTO : EsitoFiglio::CRASH;
    } else if (!WIFEXITED(stato) || WEXITSTATUS(stato) != 0) {
        e.tipo = EsitoFiglio::CRASH;
    }
    return e;
}
