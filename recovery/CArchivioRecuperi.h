#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

#include "CalcoliMemorizzati.h"
#include "ProgettoRecupero.h"

class ADOConn;
class ADORecSet;

// The heat-recovery project database (hrecprj): a PROGETTI row per system
// with its offer texts, loop liquid and options, and one row per supply and
// per return coil. Everything goes through the database layer, values as
// bound parameters; the layer shows its own message for a failure.
class CArchivioRecuperi {
public:
    enum EsitoCarica {
        CARICATO,
        SENZA_PROGETTO, // no project has that id
        SENZA_MANDATA,  // the project has no supply coil
        ERRORE,         // the database failed (the layer showed why)
    };

    // The database file in the shared database folder.
    static QString Percorso(const QString& cartellaCondivisa);

    explicit CArchivioRecuperi(ADOConn& connessione) : m_conn(connessione) {}

    // A save over project `idProgetto` as a screen read it: `timbro`, the
    // stamp of the project as loaded or last stored there (Timbro; empty:
    // none known, the project is written over as it is). Another program's
    // save since then is not written over: nothing is stored and `altrui`
    // holds the project as it is stored now. With `invariato` (the screen
    // holds the project just as it read it) nothing is written when no one
    // saved it since. After a save, `timbro` is the stamp of what is stored.
    struct SopraLetto {
        QByteArray timbro;
        bool invariato = false;
        std::optional<ProgettoRecupero> altrui;
    };

    // Stores the project in one transaction. The project `idProgetto` (the
    // one the screen loaded or saved last) is rewritten when it exists: its
    // row updated, its coils replaced; with `sopra`, only over what the
    // screen read. Otherwise a new project is added. The project's id, or 0
    // when nothing was stored (the transaction rolled back, the database as
    // it was).
    int Salva(const ProgettoRecupero& progetto, int idProgetto, SopraLetto* sopra = nullptr);

    // Reads a whole project; `out` is written only when it is CARICATO.
    EsitoCarica Carica(int idProgetto, ProgettoRecupero& out);

    // The stored rows of project `idProgetto` (its row and its coils) as
    // they are now, with every column; nothing when they cannot be read.
    std::optional<CCopiaRighe> Copia(int idProgetto);
    // Puts such a copy of project `idProgetto` back over what is stored
    // now, in one transaction, only while the project still has stamp
    // `timbroLasciato` (what the save being taken back left; empty: not
    // checked); false when everything stayed as it was (another program
    // saved it since, or a failure the layer told).
    bool Ripristina(const CCopiaRighe& copia, int idProgetto = 0, const QByteArray& timbroLasciato = {});
    // Deletes project `idProgetto` with its coils, in one transaction.
    bool Cancella(int idProgetto);

    // What the database stores of a system apart from its id, offer texts,
    // date and operator: two systems with the same one are the same system.
    static QByteArray Impronta(const ProgettoRecupero& p);
    // The stamp of a stored project as read: all it holds, with its date
    // and operator. Any save over it changes it, but one that writes the
    // very same project in the same second.
    static QByteArray Timbro(const ProgettoRecupero& memorizzato);
    // The stamp of project `idProgetto` as stored now; empty when it is
    // gone, or cannot be read.
    QByteArray TimbroMemorizzato(int idProgetto);

    // Both fouling factors in the one number older readers of FOULFACT
    // expect (gas x 100000 + tubes), and back; the two columns of their own
    // hold them exactly.
    static double ImpaccaFouling(double gas, double tubi);
    static void SpacchettaFouling(double valore, double& gas, double& tubi);

private:
    int ScriviProgetto(const ProgettoRecupero& p, int idProgetto);
    bool ScriviBatterie(const ProgettoRecupero& p, int idProgetto, bool ripresa);
    bool LeggiBatterie(int idProgetto, bool ripresa, ProgettoRecupero& p);

    ADOConn& m_conn;
};
