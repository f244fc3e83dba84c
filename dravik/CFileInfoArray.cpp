#include "CFileInfoArray.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t PASSO_CRESCITA = 50;

QString Nome(const fs::path& percorso)
{
    return QFile::decodeName(QByteArray::fromStdString(percorso.filename().string()));
}

bool Interrotto(const std::atomic<int>* pInterrompi)
{
    return pInterrompi && pInterrompi->load() != 0;
}

// Whether `esistente` is the first entry the new one must stand before.
bool VaPrima(const CFileInfo& nuova, const CFileInfo& esistente, int ordine)
{
    switch (ordine) {
    case CFileInfoArray::DIMENSIONE_CRESCENTE: return esistente.m_nDimensione >= nuova.m_nDimensione;
    case CFileInfoArray::DIMENSIONE_DECRESCENTE: return esistente.m_nDimensione <= nuova.m_nDimensione;
    // Byte order of the paths, as stored.
    case CFileInfoArray::PERCORSO_CRESCENTE: return esistente.m_strPercorso.toUtf8() >= nuova.m_strPercorso.toUtf8();
    case CFileInfoArray::PERCORSO_DECRESCENTE: return esistente.m_strPercorso.toUtf8() <= nuova.m_strPercorso.toUtf8();
    default: return false;
    }
}

} // namespace

CFileInfoArray::CFileInfoArray()
{
    m_voci.reserve(PASSO_CRESCITA);
}

int CFileInfoArray::InserisciOrdinato(const CFileInfo& voce, int ordine)
{
    if (m_voci.size() == m_voci.capacity())
        m_voci.reserve(m_voci.size() + PASSO_CRESCITA);
    const auto dove = std::find_if(m_voci.begin(), m_voci.end(),
                                   [&](const CFileInfo& e) { return VaPrima(voce, e, ordine); });
    const auto indice = dove - m_voci.begin();
    m_voci.insert(dove, voce);
    return static_cast<int>(indice);
}

void CFileInfoArray::RemoveAll()
{
    m_voci.clear();
    m_cartelleSaltate.clear();
}

int CFileInfoArray::CercaFile(const QString& cartella, const QString& maschera, bool ricorsivo, int ordine,
                              bool conCartelle, const std::atomic<int>* pInterrompi, std::atomic<long>* pConteggio)
{
    const fs::path radice(QFile::encodeName(cartella.isEmpty() ? QStringLiteral("./") : cartella).toStdString());
    std::error_code errore;
    std::vector<fs::directory_entry> voci;
    for (fs::directory_iterator it(radice, errore), fine; !errore && it != fine; it.increment(errore))
        voci.push_back(*it);
    if (errore) {
        m_cartelleSaltate << cartella;
        return 0;
    }
    int aggiunte = 0;
    if (ricorsivo) {
        for (const auto& voce : voci) {
            std::error_code e;
            // A link to a folder is not entered: it may lead back up the tree.
            if (voce.is_directory(e) && !voce.is_symlink(e)) {
                if (conCartelle) {
                    CFileInfo info;
                    info.Carica(voce, cartella);
                    InserisciOrdinato(info, ordine);
                    ++aggiunte;
                }
                aggiunte += CercaFile(cartella + Nome(voce.path()) + QLatin1Char('/'), maschera, true, ordine,
                                      conCartelle, pInterrompi, pConteggio);
            }
            if (Interrotto(pInterrompi))
                return aggiunte;
        }
    }
    const QRegularExpression modello = QRegularExpression::fromWildcard(maschera, Qt::CaseInsensitive);
    for (const auto& voce : voci) {
        if (Interrotto(pInterrompi))
            break;
        std::error_code e;
        if (voce.is_directory(e) || !modello.match(Nome(voce.path())).hasMatch())
            continue;
        CFileInfo info;
        info.Carica(voce, cartella);
        InserisciOrdinato(info, ordine);
        ++aggiunte;
        if (pConteggio)
            pConteggio->fetch_add(1);
    }
    return aggiunte;
}
