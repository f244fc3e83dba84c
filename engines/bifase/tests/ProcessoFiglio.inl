#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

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
        const rlimit memoria{static_cast<rlim_t>(megabyte) << 20, static_cast<rlim_t>(megabyte) << 20};
        setrlimit(RLIMIT_AS, &memoria);
        const std::string testo = lavoro();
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
    char buffer[4096];
    ssize_t n;
    while ((n = read(tubo[0], buffer, sizeof buffer)) > 0) e.testo.append(buffer, static_cast<std::size_t>(n));
    close(tubo[0]);
    int stato = 0;
    rusage uso{};
    wait4(pid, &stato, 0, &uso);
    e.secondiCpu = uso.ru_utime.tv_sec + uso.ru_stime.tv_sec + 1e-6 * (uso.ru_utime.tv_usec + uso.ru_stime.tv_usec);
    if (WIFSIGNALED(stato)) {
        e.segnale = WTERMSIG(stato);
        e.tipo = e.segnale == SIGXCPU || e.segnale == SIGKILL ? EsitoFiglio::SCADUTO : EsitoFiglio::CRASH;
    } else if (!WIFEXITED(stato) || WEXITSTATUS(stato) != 0) {
        e.tipo = EsitoFiglio::CRASH;
    }
    return e;
}
