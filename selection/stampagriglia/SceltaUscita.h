#pragma once
#include <QString>

// Where the print command of a result grid sends the grid, from the print
// dialog's choices: the workbook (when the screen offers it) wins over every
// other choice, then the print preview; otherwise a printer, the fax printer
// when "Send by Fax" is checked, the PDF writer when "Export to PDF" is
// (also with the fax checked). A printer name "" is the default printer.
struct SceltaUscita {
    enum class Uscita { Excel, Anteprima, Stampante, Pdf };
    Uscita uscita = Uscita::Stampante;
    QString stampante;

    struct Spunte {
        bool anteprima = false;
        bool fax = false;
        bool pdf = false;
        bool excel = false;
    };
    static SceltaUscita Da(const Spunte& spunte, bool excelOfferto, const QString& stampanteFax);

    friend bool operator==(const SceltaUscita&, const SceltaUscita&) = default;
};
