#pragma once
#include <QString>
#include <vector>

// One dimension value of a coil drawing.
struct valoreQuota {
    int idQuota = 0;     // id of the drawing's dimension (IDQUOTEDIS)
    QString testo;       // text of a dimension given as a text (VALORES)
    double valore = 0.0; // value, mm unless the dimension says otherwise (VALORE)
};

// The drawing library as the document's save sees it: the dimension values
// of the current drawing, in the order of its list. The document owns the
// library object for the program's life.
class CLibreriaDisegni {
public:
    virtual ~CLibreriaDisegni() = default;
    virtual std::vector<valoreQuota> ElencoQuote() const = 0;
    // Whether that list is the whole list of the drawing chosen for the
    // coil. One made while the drawing database could not be read is made
    // again here; false when it still cannot be, and a save then stores
    // nothing rather than a calculation without its dimensions.
    virtual bool QuoteComplete() { return true; }
};
