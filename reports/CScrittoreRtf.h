#pragma once
#include <QByteArray>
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
    static QByteArray Documento(const CParametriGriglia& griglia, const std::vector<CStampaGriglia::Pagina>& pagine);
    // False, with the reason in `errore`, when the file cannot be written.
    static bool Scrivi(const CParametriGriglia& griglia, const std::vector<CStampaGriglia::Pagina>& pagine,
                       const QString& file, QString* errore);
};
