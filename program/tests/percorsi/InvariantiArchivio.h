// What stored work and printed documents must hold after any step of any
// user, read from the stores and the documents alone, without a model of
// the steps: every calculation in its project with its results, no copies,
// no rows left behind by a calculation that is gone, every printed number
// naming the calculation its document describes, and every table a screen
// writes among those read here.
#pragma once
#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace cammino {

// Columns of a stored row, as text.
using Campi = QMap<QString, QString>;
// The rows of a table by their row id.
using Righe = std::map<qint64, Campi>;

// One difference between the program and what must hold.
struct Differenza {
    QString tipo;      // what kind of check found it: the same fault in a shorter walk has the same
    QString dettaglio; // the values
};

// A stored value as text, a number written alike whatever its column's type.
QString TestoValore(const QVariant& v);

// The tags a walk types into headers ("K" and the step's number) found in `testo`.
QSet<QString> Etichette(const QString& testo);

// Every table of every database of a working folder, read whole; read again
// only where a file changed.
class CArchivi {
public:
    explicit CArchivi(QString cartella);
    // Reads the files changed since the last reading; the tables whose rows
    // changed ("zoza/CALCOLI"), new files' tables included.
    QStringList Rileggi();
    // The rows of `tabella` in the database `file` ("zoza"); none when there is no such table.
    const Righe& Tabella(const QString& file, const QString& tabella) const;

private:
    struct File {
        QDateTime modificato;
        qint64 dimensione = -1;
        std::map<QString, Righe> tabelle;
    };
    QString m_cartella;
    std::map<QString, File> m_file;
};

// The checks, with what they remember between steps: the numbers printed so far.
class CInvarianti {
public:
    // The user name the program prints in its calculation numbers.
    explicit CInvarianti(QString utente = QStringLiteral("User")) : m_utente(std::move(utente)) {}

    // The stores as `archivi` now holds them, and the tables the step
    // changed: each must be one read here.
    std::vector<Differenza> Archivi(const CArchivi& archivi, const QStringList& cambiate) const;
    // The documents a step printed (each one's text, pages parted by form
    // feeds), against the stores as they are after it. A heat recovery's
    // documents number its projects, the others calculations.
    std::vector<Differenza> Documenti(const CArchivi& archivi, const QStringList& documenti, bool recupero = false);

    // A printed calculation number: project (-1 when not printed), id, kind (0 when not printed).
    struct Numero {
        qint64 progetto = -1, id = -1;
        int tipo = 0;
        auto operator<=>(const Numero&) const = default;
    };
    std::vector<Numero> NumeriStampati(const QString& testo) const;

    // Calculation `id` of kind `tipo` was stored by the print of a coil typed
    // on a screen that held no stored calculation: one alike stored before
    // it is the same coil typed again (after a restart, say), not a copy.
    void Digitato(int tipo, qint64 id) { m_digitati.insert({tipo, id}); }

private:
    QString m_utente;
    std::set<std::pair<int, qint64>> m_digitati;
    // Each number printed so far: the tags its page carried and what its row held then.
    struct Stampa {
        QSet<QString> etichette;
        QString riga;
    };
    std::map<Numero, std::vector<Stampa>> m_stampe;
};

} // namespace cammino
