#pragma once
#include <QByteArray>
#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "CalcoliMemorizzati.h"

class ADOConn;
struct dim;
struct geom;
struct risultato;

// The calculations a batch screen's prints stored its rows as. A row
// printed again just as it was (the same records, results and offer texts)
// is printed under the calculation it was stored as, not stored again; the
// rows of a customer go into the project the first print for that customer
// opened. When a print is not made (its output cancelled or failed), what
// it stored goes out of the database again.
class CRigheMemorizzate {
public:
    // What tells a printed row apart from another.
    static QByteArray Impronta(int tipo, const dim& d, const geom& g, const risultato& r, const QStringList& testi);

    // The id a row of `impronta` was stored under, while it still is and
    // holds what it held then: a save since (a coil screen's, in place) that
    // wrote it just as it was leaves it this row.
    std::optional<int> Memorizzata(ADOConn& conn, const QByteArray& impronta, int tipo);
    // A row this print stored, with the revision stamp it was stored with.
    void Memorizzata(ADOConn& conn, const QByteArray& impronta, CalcoloMemorizzato calcolo, int timbro);
    // The project of `cliente`'s rows, while it still exists; -1 none.
    int Progetto(ADOConn& conn, const QString& cliente);
    // The project this print opened for `cliente`'s rows.
    void ProgettoAperto(const QString& cliente, int idProgetto);
    // The print ends: what it stored stays when it was made, else goes.
    void Fine(ADOConn* conn, bool stampata);

private:
    struct Riga {
        QByteArray impronta;
        CalcoloMemorizzato calcolo;
        int timbro = -1;
        std::optional<QVariantList> contenuto; // as stored
    };
    std::vector<Riga> m_righe;
    std::map<QString, int> m_progetti;
    // What the print under way stored: its rows and the project it opened.
    std::vector<CalcoloMemorizzato> m_stampa;
    std::optional<std::pair<QString, int>> m_progettoStampa;
};
