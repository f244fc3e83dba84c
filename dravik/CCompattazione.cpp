#include "CCompattazione.h"

#include "CDatabaseSqlite.h"
#include "CFileSystem.h"

#include <memory>
#include <vector>

namespace {

void EliminaCopia(const QString& copia)
{
    for (const char* suffisso : {"", "-journal", "-wal", "-shm"})
        if (CFileSystem::Esiste(copia + QLatin1String(suffisso)))
            CFileSystem::Elimina(copia + QLatin1String(suffisso));
}

} // namespace

QString CCompattazione::FileTemporaneo(const QString& file)
{
    const qsizetype punto = file.lastIndexOf(QLatin1Char('.'));
    const qsizetype base = punto > file.lastIndexOf(QLatin1Char('/')) ? punto : file.size();
    return file.left(base) + QStringLiteral(".tmp");
}

void CCompattazione::Avvisa(const QString& file, Passo passo)
{
    if (m_osservatore)
        m_osservatore(file, passo);
}

CCompattazione::Esito CCompattazione::Compatta(const QStringList& file)
{
    m_messaggio.clear();
    // Every file is held alone from before its copy until it is replaced.
    std::vector<std::unique_ptr<CDatabaseSqlite>> aperti;
    for (const QString& f : file) {
        auto db = std::make_unique<CDatabaseSqlite>();
        if (db->Apri(f, CDatabaseSqlite::Accesso::Esclusivo) != CDatabaseSqlite::Stato::Aperto) {
            m_messaggio = db->Descrizione();
            return Esito::Rifiutato;
        }
        aperti.push_back(std::move(db));
    }
    Avvisa(QString(), Passo::Bloccati);
    QStringList copie;
    const auto fallisci = [&](const QString& messaggio) {
        m_messaggio = messaggio;
        for (const QString& c : copie)
            EliminaCopia(c);
        return Esito::Fallito;
    };
    for (std::size_t i = 0; i < aperti.size(); ++i) {
        const QString& originale = file[static_cast<qsizetype>(i)];
        const QString copia = FileTemporaneo(originale);
        EliminaCopia(copia);
        copie << copia;
        try {
            // A WAL file left with frames would be read into the compacted
            // file that takes the name: it is emptied first.
            const bool wal = aperti[i]->Valore(QStringLiteral("PRAGMA journal_mode")).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
            if (wal)
                aperti[i]->Esegui(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            Avvisa(originale, Passo::CopiaIniziata);
            aperti[i]->Esegui(QStringLiteral("VACUUM INTO ?1"), {copia});
            // The copy is written with a rollback journal; the programs that
            // share the file rely on its WAL mode, which lives in the file.
            if (wal) {
                CDatabaseSqlite compattata;
                if (compattata.Apri(copia, CDatabaseSqlite::Accesso::Esclusivo) != CDatabaseSqlite::Stato::Aperto)
                    return fallisci(compattata.Descrizione());
                compattata.Esegui(QStringLiteral("PRAGMA journal_mode=WAL"));
            }
        } catch (const CErroreSql& e) {
            return fallisci(QStringLiteral("%1: %2").arg(originale, e.Descrizione()));
        }
        Avvisa(originale, Passo::CopiaScritta);
        if (!CFileSystem::Sincronizza(copia))
            return fallisci(QStringLiteral("%1: the compacted copy could not be written to the disk").arg(copia));
        Avvisa(originale, Passo::CopiaSincronizzata);
    }
    for (std::size_t i = 0; i < aperti.size(); ++i) {
        const QString& originale = file[static_cast<qsizetype>(i)];
        if (!CFileSystem::Sostituisci(copie[static_cast<qsizetype>(i)], originale)) {
            copie = copie.mid(static_cast<qsizetype>(i));
            return fallisci(QStringLiteral("%1 could not be replaced by its compacted copy").arg(originale));
        }
        Avvisa(originale, Passo::Sostituito);
        aperti[i]->Chiudi();
    }
    return Esito::Compattato;
}
