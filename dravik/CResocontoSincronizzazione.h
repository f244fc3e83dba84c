#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// A change of the synchronisation that could not be made, and why.
struct CProblema {
    QString descrizione;
    QStringList righe; // the rows that stand in its way, when there are such
};

// What one synchronisation did, found or could not do.
struct CResocontoSincronizzazione {
    QStringList modifiche;  // every change made
    QStringList conservati; // objects of the database the template does not have, kept
    QStringList avvisi;     // rows that could not be repaired, and why
    std::vector<CProblema> problemi;

    bool Vuoto() const { return modifiche.isEmpty() && problemi.empty(); }
    // The whole report as one text, each list under a heading.
    QString Testo() const;
};
