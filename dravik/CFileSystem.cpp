#include "CFileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Nativo(const QString& percorso)
{
    return QFile::encodeName(percorso);
}

bool SincronizzaDescrittore(const QByteArray& percorso, int flag)
{
    const int fd = ::open(percorso.constData(), flag | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool riuscito = ::fsync(fd) == 0;
    ::close(fd);
    return riuscito;
}

QString Cartella(const QString& percorso)
{
    const QString cartella = QFileInfo(percorso).path();
    return cartella.isEmpty() ? QStringLiteral(".") : cartella;
}

} // namespace

bool CFileSystem::Elimina(const QString& percorso)
{
    return ::unlink(Nativo(percorso).constData()) == 0;
}

bool CFileSystem::Esiste(const QString& percorso)
{
    struct stat st {};
    return ::stat(Nativo(percorso).constData(), &st) == 0;
}

bool CFileSystem::Rinomina(const QString& vecchio, const QString& nuovo)
{
    if (vecchio == nuovo)
        return true;
    if (!Esiste(vecchio) || Esiste(nuovo))
        return false;
    return std::rename(Nativo(vecchio).constData(), Nativo(nuovo).constData()) == 0;
}

QString CFileSystem::Trova(const QString& cartella, const QString& nome)
{
    QString percorso = cartella;
    if (!percorso.isEmpty() && !percorso.endsWith(QLatin1Char('/')))
        percorso += QLatin1Char('/');
    const QStringList parti = nome.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parti.size(); ++i) {
        const QString& parte = parti[i];
        QString scelto = parte;
        if (parte != QLatin1String(".") && parte != QLatin1String("..")
            && !QFileInfo::exists(percorso + parte)) {
            const QDir dir(percorso.isEmpty() ? QStringLiteral(".") : percorso);
            for (const QString& voce : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
                if (voce.compare(parte, Qt::CaseInsensitive) == 0) {
                    scelto = voce;
                    break;
                }
            }
        }
        percorso += scelto;
        if (i + 1 < parti.size())
            percorso += QLatin1Char('/');
    }
    return percorso;
}

bool CFileSystem::Sincronizza(const QString& percorso)
{
    return SincronizzaDescrittore(Nativo(percorso), O_RDONLY);
}

bool CFileSystem::Sostituisci(const QString& nuovo, const QString& destinazione)
{
    struct stat vecchio {};
    if (::stat(Nativo(destinazione).constData(), &vecchio) == 0) {
        const QByteArray n = Nativo(nuovo);
        if (::chown(n.constData(), vecchio.st_uid, vecchio.st_gid) != 0
            && ::chown(n.constData(), static_cast<uid_t>(-1), vecchio.st_gid) != 0) {
            // Only root gives a file away: the copy stays the tool's user's,
            // with the original's permissions.
        }
        if (::chmod(n.constData(), vecchio.st_mode & 07777) != 0)
            return false;
    }
    if (!Sincronizza(nuovo))
        return false;
    if (std::rename(Nativo(nuovo).constData(), Nativo(destinazione).constData()) != 0)
        return false;
    // The rename itself reaches the disk with the folder's entry.
    SincronizzaDescrittore(Nativo(Cartella(destinazione)), O_RDONLY | O_DIRECTORY);
    return true;
}
