#pragma once
#include <QString>
#include <array>

class CLanguage;
class CParametriGriglia;
class QWidget;
struct geom;

// A result grid as a workbook: sheet "Zeduz6" with the coil's designation,
// tubes, fins, headers and frame in B2:D7 (captions and materials in
// `lingua`, by default the working language; none without a coil, for rows
// of several coils that each name their own), then the grid from row 15 on (grid row r on sheet row r + 15:
// titles, units, results): a result that is wholly a number (either decimal
// separator) as a number, every other cell as text. A hidden grid row leaves its
// sheet row empty. The header of the printed page (customer, reference and
// position, each with its caption) goes in B9:D11 when given.
enum class ColonneFoglio {
    PerPosizione, // grid column c (from 1) on sheet column 'A' + c, hidden or not
    Contigue,     // the visible grid columns from 1 on side by side from B
};

// The customer, reference and position a print's header gives.
using IntestazioneLibro = std::array<QString, 3>;

// Writes the workbook at `file` in one step (an existing file is replaced
// whole or kept whole); false with the reason in `errore`. libxlsxwriter's
// own work files stay in a private temporary folder.
bool ScriviLibroGriglia(const CParametriGriglia& griglia, const geom* g, ColonneFoglio colonne, const QString& file,
                        QString& errore, const CLanguage* lingua = nullptr, const IntestazioneLibro& intestazione = {});

// ScriviLibroGriglia, then the workbook opened for the user; false, after
// telling the user why, when it could not be written.
bool EsportaGrigliaExcel(const CParametriGriglia& griglia, const geom* g, ColonneFoglio colonne, const QString& file,
                         QWidget* finestra, const CLanguage* lingua = nullptr,
                         const IntestazioneLibro& intestazione = {});

// Asks for a file to write (save dialog through EseguiModale, `proposto` as
// the name offered) and, when it exists, whether to replace it; "" when the
// user cancels either. The file always ends in `.estensione`, the format
// written: a name typed with another ending gets it added.
QString ChiediFileDaScrivere(QWidget* finestra, const QString& filtro, const QString& estensione,
                             const QString& proposto = {});
