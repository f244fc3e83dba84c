#pragma once
#include <QByteArray>
#include <QString>

class CParametriGriglia;

// Report templates and report page files: a grid page (cells with their
// texts and directives, styles, covered cells, row heights, column widths,
// hidden rows and columns, print properties) in a line-oriented UTF-8 text
// format of the program's own, written to be read and edited by hand. The
// format is described in data/reports/README.md.
//
// Reading checks the whole file before it touches the grid: a file that is
// not a template, comes from a newer version or holds a fault is refused
// with the line and the reason, and the grid keeps what it had. Writing
// replaces the file only once the whole new content is written.
class CFileModello {
public:
    static constexpr const char* INTESTAZIONE = "pluvina-modello";
    static constexpr int VERSIONE = 1;
    // Limits of what a template may hold, so that a damaged count cannot ask
    // for all the memory there is.
    static constexpr int MAX_RIGHE = 100'000;
    static constexpr int MAX_COLONNE = 1024;
    static constexpr long long MAX_CELLE = 2'000'000;
    static constexpr long long MAX_BYTE = 64LL * 1024 * 1024;

    struct Esito {
        bool ok = true;
        int riga = 0;      // line of the fault (1-based); 0 when it is not one line's
        QString motivo;    // the reason alone
        QString messaggio; // file, line and reason, for the user
    };

    static Esito Carica(CParametriGriglia& griglia, const QString& file);
    static Esito Salva(const CParametriGriglia& griglia, const QString& file);

    // `nome` names the source in the messages.
    static Esito Leggi(const QByteArray& contenuto, const QString& nome, CParametriGriglia& griglia);
    static QByteArray Scrivi(const CParametriGriglia& griglia);
};
