#pragma once
#include <QDate>
#include <QImage>
#include <QRect>
#include <QString>
#include <array>

class CLanguage;
class QPainter;
class QRectF;
struct geom;

// The header block over a printed result grid, drawn on a sheet of
// 2900 x 2100 units (tenths of a millimetre, A4 landscape) fitted into the
// page without distortion, origin top left: the customer, reference and
// position lines, the coil's designation and the date, its tubes and fins,
// its length, height and exchange surface, the screen's caption and the
// edition's logo. Every caption is in the print language.
struct TestataRisultati {
    // Lowest y of the block in sheet units: the grid starts below it.
    static constexpr int FONDO = 740;

    const geom* geometria = nullptr;       // null: the rows are of several coils, and it names none
    const CLanguage* lingua = nullptr;      // null: the working language
    std::array<QString, 3> righe;           // customer, reference, position
    double superficieRango = 0.0;           // m² of one row of tubes
    int ranghi = -1;                        // rows of the coil; -1: the geometry's
    long idTitolo = 0;                      // caption centred under the block
    QImage logo;                            // drawn when there is one
    QRect rettangoloLogo;                   // sheet units
    QDate data = QDate::currentDate();

    // Draws the block into `foglio`, the whole sheet in painter coordinates.
    void Disegna(QPainter& p, const QRectF& foglio) const;
};
