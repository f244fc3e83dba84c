#pragma once
#include <QByteArray>
#include <QMap>
#include <QString>
#include <optional>

#include "CParametriGriglia.h"

// Saved grids: a whole grid (cells with values and styles, counts, sizes,
// hidden rows and columns, covered ranges, base styles, read-only state and
// print properties) in a file of the program's own, used alike by the saved
// data grids of the batch screens, their result files, the report pages and
// the report templates.
//
// The file is UTF-8 JSON: {"formato": "pluvina-griglia", "versione": 1,
// "impronta": SHA-256 of the compact "griglia" object, "griglia": {...}},
// the grid object written compact. A screen may keep what the grid is and
// fields of its own beside it (Documento): the file is then of version 2,
// with a "documento" object after the grid, written compact and taken into
// the fingerprint after the grid's bytes.
// Loading checks all of it before it touches the grid: a file that is not a
// saved grid, comes from a newer version or is damaged is refused with the
// reason, and the grid keeps what it had. Saving replaces the file only once
// the whole new content is written.
class CFileGriglia {
public:
    static constexpr const char* FORMATO = "pluvina-griglia";
    static constexpr int VERSIONE = 2;
    // Limits of what a saved grid may hold, so that a damaged count cannot
    // ask for all the memory there is.
    static constexpr int MAX_RIGHE = 1'000'000;
    static constexpr int MAX_COLONNE = 4096;
    static constexpr long long MAX_CELLE = 4'000'000;
    static constexpr long long MAX_BYTE = 512LL * 1024 * 1024;

    // What a saved grid holds, apart from any grid object: a copy of it may
    // be written on another thread while the grid goes on changing.
    struct Contenuto {
        CDatiGriglia dati;
        CProprietaStampa stampa;
        bool solaLettura = false;
        int righeFisse = 0;
        bool numeraRighe = true;
        bool numeraColonne = true;
    };
    static Contenuto CopiaDi(const CParametriGriglia& griglia);

    // What a screen keeps beside its grid: the kind of grid it is (the
    // screen's own name for it) and texts of its own by name (a header).
    struct Documento {
        QString tipo;
        QMap<QString, QString> campi;
        bool operator==(const Documento&) const = default;
    };

    static CParametriGriglia::Esito Salva(const CParametriGriglia& griglia, const QString& file,
                                          const std::optional<Documento>& documento = std::nullopt);
    static CParametriGriglia::Esito Salva(const Contenuto& griglia, const QString& file,
                                          const std::optional<Documento>& documento = std::nullopt);
    // `documento`, when given, gets what the file keeps beside the grid
    // (nothing for a file that keeps nothing, as every version-1 file).
    static CParametriGriglia::Esito Carica(CParametriGriglia& griglia, const QString& file,
                                           std::optional<Documento>* documento = nullptr);

    static QByteArray Serializza(const CParametriGriglia& griglia, const std::optional<Documento>& documento = std::nullopt);
    static QByteArray Serializza(const Contenuto& griglia, const std::optional<Documento>& documento = std::nullopt);
    // `nome` names the source in the messages.
    static CParametriGriglia::Esito Deserializza(const QByteArray& contenuto, const QString& nome,
                                                 CParametriGriglia& griglia,
                                                 std::optional<Documento>* documento = nullptr);
};
