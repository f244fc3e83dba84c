#pragma once
#include <QString>

// Where the print command of a result grid sends the grid, from the print
// dialog's choices: the print preview first; otherwise the PDF writer when
// "Export to PDF" is checked (also with the fax checked), the fax printer
// when "Send by Fax" is, a printer when nothing is. The workbook (when the
// screen offers it) is written besides whatever else is checked, and alone
// (no paper) when nothing else is. A printer name "" is the default printer.
struct SceltaUscita {
    enum class Uscita { Nessuna, Anteprima, Stampante, Pdf };
    Uscita uscita = Uscita::Stampante;
    QString stampante;
    bool libro = false; // the workbook too

    struct Spunte {
        bool anteprima = false;
        bool fax = false;
        bool pdf = false;
        bool excel = false;
    };
    static SceltaUscita Da(const Spunte& spunte, bool excelOfferto, const QString& stampanteFax);

    friend bool operator==(const SceltaUscita&, const SceltaUscita&) = default;
};
