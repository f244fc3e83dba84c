#pragma once
#include <QString>
#include <QStringList>

// The other programs of this computer that hold a file open, found through
// their open file descriptors in /proc: what SQLite's locks cannot show, a
// program that opened a database and sits idle outside any transaction.
// Programs of other users whose descriptors cannot be read are not seen.
class CUtilizzatoriFile {
public:
    // "name (process n)" for every other process that has the file open.
    static QStringList AltriProcessi(const QString& file);
};
