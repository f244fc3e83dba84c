#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

#include "CStampaGriglia.h"

class CParametriGriglia;

// Writes the pages of a filled report grid as an RTF document: each page a
// table of the visible rows and columns with their widths and heights,
// covered cells joined, fonts, colours, alignment, borders, backgrounds and
// pictures, a page break between pages. Word processors open it for
// editing.
class CScrittoreRtf {
public:
    // A page of the document: the grid it shows (each page may show a grid
    // of its own, with its own column widths), its rows and columns, and the
    // picture that follows its table (the coil drawing of a data sheet), if
    // any. The paper is the first page's.
    struct Foglio {
        const CParametriGriglia* griglia = nullptr;
        CStampaGriglia::Pagina pagina;
        QImage aggiunta;
    };
    static QByteArray Documento(const std::vector<Foglio>& fogli);
    // False, with the reason in `errore`, when the file cannot be written.
    static bool Scrivi(const std::vector<Foglio>& fogli, const QString& file, QString* errore);

    // `aggiunte[i]`, when there is one and it is not null, is a picture that
    // follows the table of page i (the coil drawing of a data sheet).
    static QByteArray Documento(const CParametriGriglia& griglia, const std::vector<CStampaGriglia::Pagina>& pagine,
                                const std::vector<QImage>& aggiunte = {});
    // False, with the reason in `errore`, when the file cannot be written.
    static bool Scrivi(const CParametriGriglia& griglia, const std::vector<CStampaGriglia::Pagina>& pagine,
                       const QString& file, QString* errore, const std::vector<QImage>& aggiunte = {});
};
