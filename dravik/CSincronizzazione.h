#pragma once
#include "Avanzamento.h"
#include "CResocontoSincronizzazione.h"
#include "CStrutturaDatabase.h"

#include <QString>
#include <functional>
#include <vector>

class CDatabaseSqlite;

// Brings a user database in line with the empty template database shipped
// with the program, in one transaction: missing tables and columns are
// added, indexes and triggers rebuilt where they differ from the template's
// (indexes the template does not have on its tables are removed), views and
// the saved queries of QUERY_SALVATE added or updated, and, when asked, the
// old rows of the calculation database repaired. Objects and saved queries
// the template does not know are kept and reported. Either every change is
// made or the file is left as it was.
class CSincronizzazione {
public:
    enum class Esito {
        Aggiornato,   // changes made and committed
        GiaAllineato, // nothing to change: the file was not written
        Rifiutato,    // a file is missing, in use, not a database, read-only
        Annullato,    // stopped by the user: nothing changed
        NonConfermato, // some changes could not be made, and the user kept the file as it was or
                       // there was nothing else to change
        Fallito,      // an error: nothing changed
    };
    // Asked, when some changes cannot be made, whether to make the others:
    // the report holds both, the changes not yet committed.
    using Conferma = std::function<bool(const CResocontoSincronizzazione& resoconto)>;

    // A kind of schema object that is rebuilt from the template's text, and
    // the report's texts about it.
    struct COggettiSchema {
        std::vector<CStrutturaDatabase::COggetto> CStrutturaDatabase::*elenco;
        const char* parolaSql;
        const char* aggiunto;
        const char* rifatto;
        const char* nonFatto;
        const char* conservato;
    };

    CSincronizzazione(const QString& fileUtente, const QString& fileModello);

    // The calculation database's rows are repaired too, the editions of the
    // geometries read from this coil database.
    void RiparaDati(const QString& fileBatterie) { m_fileBatterie = fileBatterie; }
    void ImpostaAvanzamento(Avanzamento avanzamento) { m_avanzamento = std::move(avanzamento); }
    void ImpostaConferma(Conferma conferma) { m_conferma = std::move(conferma); }

    Esito Esegui();

    const CResocontoSincronizzazione& Resoconto() const { return m_resoconto; }
    // Why the file was refused or the synchronisation failed, naming the file.
    const QString& Messaggio() const { return m_messaggio; }

private:
    bool Avanza(const QString& testo, int percento);
    void Tabelle();
    void Indici();
    void Oggetti(const COggettiSchema& tipo);
    void QuerySalvate();
    // Runs `passo` inside a savepoint; a failure undoes only that step and
    // becomes a problem of the report.
    bool Passo(const QString& descrizione, const std::function<void()>& passo);
    QStringList RigheDuplicate(const CStrutturaDatabase::COggetto& indice);

    QString m_fileUtente;
    QString m_fileModello;
    QString m_fileBatterie;
    Avanzamento m_avanzamento;
    Conferma m_conferma;
    CDatabaseSqlite* m_utente = nullptr;
    CDatabaseSqlite* m_modello = nullptr;
    CStrutturaDatabase m_strutturaUtente;
    CStrutturaDatabase m_strutturaModello;
    CResocontoSincronizzazione m_resoconto;
    QString m_messaggio;
};
