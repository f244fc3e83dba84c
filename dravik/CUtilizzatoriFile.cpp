#include "CUtilizzatoriFile.h"

#include <QFile>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

bool SoloCifre(const char* s)
{
    if (!*s)
        return false;
    for (; *s; ++s)
        if (*s < '0' || *s > '9')
            return false;
    return true;
}

QString NomeProcesso(const std::string& cartellaProcesso)
{
    QFile comm(QString::fromStdString(cartellaProcesso + "/comm"));
    if (!comm.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLocal8Bit(comm.readAll()).trimmed();
}

bool HaApertoIlFile(const std::string& cartellaProcesso, const struct stat& bersaglio)
{
    const std::string cartellaFd = cartellaProcesso + "/fd";
    DIR* fd = ::opendir(cartellaFd.c_str());
    if (!fd)
        return false;
    bool trovato = false;
    while (const dirent* voce = ::readdir(fd)) {
        if (!SoloCifre(voce->d_name))
            continue;
        struct stat st {};
        // stat() follows the descriptor's link to the open file itself.
        if (::stat((cartellaFd + "/" + voce->d_name).c_str(), &st) == 0 && st.st_dev == bersaglio.st_dev
            && st.st_ino == bersaglio.st_ino) {
            trovato = true;
            break;
        }
    }
    ::closedir(fd);
    return trovato;
}

} // namespace

QStringList CUtilizzatoriFile::AltriProcessi(const QString& file)
{
    QStringList processi;
    struct stat bersaglio {};
    if (::stat(QFile::encodeName(file).constData(), &bersaglio) != 0)
        return processi;
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return processi;
    const long io = static_cast<long>(::getpid());
    while (const dirent* voce = ::readdir(proc)) {
        if (!SoloCifre(voce->d_name) || std::strtol(voce->d_name, nullptr, 10) == io)
            continue;
        const std::string cartella = std::string("/proc/") + voce->d_name;
        if (HaApertoIlFile(cartella, bersaglio))
            processi << QStringLiteral("%1 (process %2)").arg(NomeProcesso(cartella), QString::fromLatin1(voce->d_name));
    }
    ::closedir(proc);
    return processi;
}
