#pragma once
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>
#include <vector>

class ADOConn;

// A stored calculation: its kind (TipoBatteria) and IDCALCOLI.
struct CalcoloMemorizzato {
    int tipo = 0;
    int id = -1;
    bool operator==(const CalcoloMemorizzato&) const = default;
};

// Takes back calculations a print stored and then did not print: each
// calculation's row and every row kept beside it (results, project link,
// revisions, dimension values, mixtures, model, fittings), the revision-0
// row of a chain left with no revision, and project `idProgetto` (-1: none)
// when no calculation is left in it; all in one
// transaction, so that on failure (told by the database layer) everything
// stays as it was.
bool CancellaCalcoli(ADOConn& conn, const std::vector<CalcoloMemorizzato>& calcoli, int idProgetto);

// Whether calculation `c`, or project `idProgetto`, is still stored (false
// also when it cannot be read).
bool CalcoloEsiste(ADOConn& conn, const CalcoloMemorizzato& c);
// It exists and no save has written its row since it had the revision stamp
// `timbro` (-1: a file without stamps, where only its existence is known).
bool CalcoloNonRiscritto(ADOConn& conn, const CalcoloMemorizzato& c, int timbro);
// The revision stamp of stored calculation `c`; nothing when it is gone,
// has none or cannot be read.
std::optional<int> TimbroCalcolo(ADOConn& conn, const CalcoloMemorizzato& c);
// What stored calculation `c`'s row holds, when and by whom it was saved
// aside; nothing when it is gone or cannot be read.
std::optional<QVariantList> ContenutoCalcolo(ADOConn& conn, const CalcoloMemorizzato& c);
bool ProgettoEsiste(ADOConn& conn, int idProgetto);

// What another user saved over: a calculation, or a heat-recovery project
// (which has no revisions).
enum class SalvatoDaAltri { Calcolo, ProgettoRecupero };
// Tells the user that stored calculation (or project) `id` was saved by
// `operatore` (empty: another user) at `ora` (yyyy-MM-dd HH:mm:ss) since it
// was loaded here, and that nothing was stored; asks what to do: 0 reload
// it, 1 save as a new one, 2 as a new revision (a calculation's), -1 nothing.
int ChiediDopoSalvataggioAltrui(int id, const QString& operatore, const QString& ora,
                                SalvatoDaAltri cosa = SalvatoDaAltri::Calcolo);

// Rows of some tables as they are now, each table's rows those a condition
// on bound values finds, with every column they have: written back later
// over what is stored then (what each condition finds then is deleted and
// the rows copied go back as they were).
class CCopiaRighe {
public:
    struct Righe {
        QString tabella;
        QString condizione; // ?1, ?2... are the values of `chiave`
        QVariantList chiave;
        QStringList colonne;
        std::vector<QVariantList> valori;
    };

    // Adds the rows `condizione` finds in `tabella`; false when they cannot
    // be read.
    bool Aggiungi(ADOConn& conn, const QString& tabella, const QString& condizione, const QVariantList& chiave);
    // Writes them back, inside a transaction of the caller's; false at the
    // first failure (told by the database layer).
    bool Scrivi(ADOConn& conn) const;
    // Writes them back over what is stored now to take back a save, in one
    // transaction, only while `nessunAltroSalvataggio` (asked inside it)
    // holds: a save another program made since stays. False when everything
    // stayed as it was (another program saved since, or a failure the
    // database layer told).
    bool Ripristina(ADOConn& conn, const std::function<bool()>& nessunAltroSalvataggio) const;
    const std::vector<Righe>& Tabelle() const { return m_tabelle; }

private:
    std::vector<Righe> m_tabelle;
};

// The stored rows of a calculation as they were (its row and every row kept
// beside it): put back over what a print saved in place and then did not
// print. Its project's row is not among them: a save in place never writes
// it, and what another program changed there stays.
class CCopiaCalcolo {
public:
    // Reads them; nothing when they cannot be read.
    static std::optional<CCopiaCalcolo> Leggi(ADOConn& conn, const CalcoloMemorizzato& c);
    // Writes them back over the rows stored now, in one transaction: on
    // failure (told by the database layer) everything stays as it is. Only
    // over the save being taken back, which left the row with stamp
    // `timbroLasciato` (the same stamp when it saved the calculation just as
    // it was stored): when another user has saved it since (its stamp moved
    // on), what is stored stays.
    bool Ripristina(ADOConn& conn, int timbroLasciato) const;

private:
    bool NessunAltroSalvataggio(ADOConn& conn, int timbroLasciato) const;

    CalcoloMemorizzato m_calcolo;
    CCopiaRighe m_righe; // in the order of the tables of a calculation
};
