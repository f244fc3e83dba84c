#include "CFileInfo.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// 1900-01-01T00:00:00Z: earlier times are taken as unknown.
constexpr std::int64_t INIZIO_1900 = -2208988800LL;

std::int64_t Tempo(std::int64_t secondi)
{
    return secondi < INIZIO_1900 ? 0 : secondi;
}

} // namespace

void CFileInfo::Carica(const std::filesystem::directory_entry& voce, const QString& cartella, int lParam)
{
    m_lParam = lParam;
    m_strPercorso = cartella + QFile::decodeName(QByteArray::fromStdString(voce.path().filename().string()));
    struct statx st {};
    if (statx(AT_FDCWD, voce.path().c_str(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &st) != 0) {
        m_dwAttributi = 0xFFFFFFFFu;
        m_nDimensione = 0;
        m_tCreazione = m_tUltimoAccesso = m_tUltimaScrittura = 0;
        return;
    }
    m_dwAttributi = st.stx_mode;
    m_nDimensione = st.stx_size;
    m_tCreazione = (st.stx_mask & STATX_BTIME) ? Tempo(st.stx_btime.tv_sec) : 0;
    m_tUltimoAccesso = Tempo(st.stx_atime.tv_sec);
    m_tUltimaScrittura = Tempo(st.stx_mtime.tv_sec);
}

QString CFileInfo::GetUnita() const
{
    return {};
}

QString CFileInfo::GetCartella() const
{
    const qsizetype barra = m_strPercorso.lastIndexOf(QLatin1Char('/'));
    return barra < 0 ? QString() : m_strPercorso.left(barra + 1);
}

QString CFileInfo::GetUnitaCartella() const
{
    return GetUnita() + GetCartella();
}
