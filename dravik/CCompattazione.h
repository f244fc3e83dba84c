#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// Compacts database files: each is copied, compacted, beside itself (x.db
// into x.tmp) while the tool holds it alone, and once every copy is whole
// and on the disk each takes its original's place in one rename. Stopped at
// any moment, a name holds either the original or its whole compacted copy.
class CCompattazione {
public:
    enum class Esito { Compattato, Rifiutato, Fallito };
    // The moments of the work, told to an observer (the tests stop the work
    // at each).
    enum class Passo { Bloccati, CopiaIniziata, CopiaScritta, CopiaSincronizzata, Sostituito };
    using Osservatore = std::function<void(const QString& file, Passo passo)>;

    void ImpostaOsservatore(Osservatore osservatore) { m_osservatore = std::move(osservatore); }

    // Compacts the files, all or none of them: a file in use or not a
    // database refuses the lot before anything is written.
    Esito Compatta(const QStringList& file);
    // Why the files were refused or the compaction failed, naming the file.
    const QString& Messaggio() const { return m_messaggio; }

    // The compacted copy's name: the file's with the extension ".tmp".
    static QString FileTemporaneo(const QString& file);

private:
    void Avvisa(const QString& file, Passo passo);

    Osservatore m_osservatore;
    QString m_messaggio;
};
