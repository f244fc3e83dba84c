#pragma once
#include <QString>
#include <cstdint>
#include <filesystem>

// One directory entry found by a search: its full path (the searched folder,
// with its trailing separator, followed by the entry's name), its mode bits,
// size and times.
class CFileInfo {
public:
    // Fills the entry from a directory entry of `cartella` (which ends with
    // "/"). The entry is read without following a link. Times that cannot be
    // read, or fall before 1900, are 0.
    void Carica(const std::filesystem::directory_entry& voce, const QString& cartella, int lParam = 0);

    // The drive part of the path: always empty on this platform.
    QString GetUnita() const;
    // The folder part of the path, with its trailing separator.
    QString GetCartella() const;
    QString GetUnitaCartella() const;

    int m_lParam = 0;
    QString m_strPercorso;
    std::uint32_t m_dwAttributi = 0xFFFFFFFFu; // st_mode of the entry; all ones when never loaded
    std::uint64_t m_nDimensione = 0;
    // Seconds since 1970; 0 when unknown.
    std::int64_t m_tCreazione = 0;
    std::int64_t m_tUltimoAccesso = 0;
    std::int64_t m_tUltimaScrittura = 0;
};
