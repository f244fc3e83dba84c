#pragma once
#include <QString>
#include <vector>

// How a grid goes on paper: margins, lines, headers, colours, zoom, paper and
// the rows that start pages when a caller fixes them.
struct CProprietaStampa {
    double margineSinistro = 10.0; // mm
    double margineSuperiore = 10.0;
    double margineDestro = 10.0;
    double margineInferiore = 10.0;
    bool lineeOrizzontali = true;
    bool lineeVerticali = true;
    bool cornice = true;               // a frame around the printed cells
    bool intestazioniColonne = true;   // row 0 printed at the top of every page
    bool intestazioniRighe = true;     // column 0 printed at the left of every page
    bool centraOrizzontale = false;
    bool centraVerticale = false;
    bool biancoNero = false;           // black text and lines on white
    int zoom = 100;                    // percent
    bool orizzontale = false;          // landscape
    QString formatoCarta = QStringLiteral("A4");
    // First rows of the pages after the first; when given they replace the
    // page breaks computed from the row heights.
    std::vector<int> righeInizioPagina;

    friend bool operator==(const CProprietaStampa&, const CProprietaStampa&) = default;
};
