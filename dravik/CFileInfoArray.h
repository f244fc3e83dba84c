#pragma once
#include "CFileInfo.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <vector>

// The entries found by file searches, kept in the order asked for.
class CFileInfoArray {
public:
    // Order codes of InserisciOrdinato and CercaFile.
    enum : int { ORDINE_NESSUNO = 0, DIMENSIONE_CRESCENTE = 2, DIMENSIONE_DECRESCENTE = 3,
                 PERCORSO_CRESCENTE = 4, PERCORSO_DECRESCENTE = 5 };

    CFileInfoArray();
    virtual ~CFileInfoArray() = default;

    // Inserts a copy of `voce` before the first entry that the order code puts
    // after it (so it precedes equal keys), or last; returns its index.
    virtual int InserisciOrdinato(const CFileInfo& voce, int ordine);

    // Searches `cartella` (ending with "/") for files whose names match the
    // wildcard `maschera` without regard to case; with `ricorsivo`, sub-folders
    // first, never entering a folder reached through a link. Folders that
    // cannot be read are skipped and listed in CartelleSaltate(). With
    // `conCartelle` the sub-folders are added as entries too. The search stops
    // when *pInterrompi becomes non-zero; *pConteggio counts the files added.
    // Returns the number of entries added.
    int CercaFile(const QString& cartella, const QString& maschera, bool ricorsivo, int ordine,
                  bool conCartelle, const std::atomic<int>* pInterrompi = nullptr,
                  std::atomic<long>* pConteggio = nullptr);

    int GetSize() const { return static_cast<int>(m_voci.size()); }
    const CFileInfo& operator[](int i) const { return m_voci[static_cast<std::size_t>(i)]; }
    void RemoveAll();
    // Folders a search could not read, in the order met.
    const QStringList& CartelleSaltate() const { return m_cartelleSaltate; }

private:
    std::vector<CFileInfo> m_voci;
    QStringList m_cartelleSaltate;
};
