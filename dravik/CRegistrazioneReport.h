#pragma once
#include <QString>

// Registers the report layouts shipped with the tool in the report list of
// the coil database, the list the print dialogs read.
class CRegistrazioneReport {
public:
    struct CReport {
        int desc;        // text id of the report's name
        int ditta;       // the edition whose print dialog lists it
        int tipoReport;  // report kind: 1 single-phase, 2 evaporator, 3 condenser
        const char* nomeReport;
    };
    enum class Esito { Registrati, Rifiutato, Fallito };

    // The folder of an edition's layouts inside the report folder.
    static QString CartellaEdizione(int ditta);

    // Adds every built-in report that the list does not hold yet (by layout
    // name) and whose layout exists in `cartellaReport` under its edition's
    // folder. A damaged file is refused before anything is written.
    Esito Registra(const QString& fileBatterie, const QString& cartellaReport);
    int Aggiunti() const { return m_aggiunti; }
    // What a registration did: the reports added, how many the list holds,
    // and by name the built-in ones already listed and those whose layout is
    // not in the report folder.
    QString Resoconto() const { return m_resoconto; }
    // Why the file was refused or the registration failed, naming the file.
    const QString& Messaggio() const { return m_messaggio; }

private:
    int m_aggiunti = 0;
    QString m_messaggio;
    QString m_resoconto;
};
