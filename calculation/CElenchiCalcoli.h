#pragma once
#include <QString>

class ADOConn;
class ADORecSet;

// The lists of the stored-calculation pickers: the user's calculations (or
// offer rows, kind 12) with their revisions, and the user's projects with
// their calculations. Every value typed by the user, read from the
// configuration or the operator's name reaches the SQL as a bound parameter.
class CElenchiCalcoli {
public:
    static constexpr int OFFERTE = 12; // rows of the dry-cooler offers

    // What the upper list shows.
    struct Filtro {
        int tipo = 1;              // 1 single-phase, 2 evaporator, 3 condenser, 12 offer rows
        bool progetti = false;     // projects instead of calculations
        QString operatore;         // whose records
        QString cliente;           // customer names beginning with this; empty: any
        bool annoCorrente = true;  // calculations of this year only
    };

    // Table of a kind; empty for a kind without a list.
    static QString Tabella(int tipo);

    // Upper list: ID, REVNO (empty), DATA, CLIENTE, RIFERIMENTO, POSIZIONE,
    // newest first. False when the kind has no list or on a database error.
    static bool ApriElenco(ADORecSet& rs, const Filtro& filtro);
    // Lower list of calculation `numero`: the revisions of its chain with
    // their reason (ID, REVNO, DATA, CLIENTE, RIFERIMENTO, POSIZIONE, MOTIVO).
    static bool ApriRevisioni(ADORecSet& rs, int tipo, int numero);
    // Lower list of project `progetto`: its calculations of the kind, newest
    // first, with their revision number, reason and the project's operator.
    static bool ApriCalcoliProgetto(ADORecSet& rs, int tipo, int progetto);
    // The lower list before anything is chosen: its columns, no row.
    static bool ApriVuoto(ADORecSet& rs);
    // Heat-recovery projects of the operator: ID, DATA, CLIENTE, DESCR.
    static bool ApriProgettiRecupero(ADORecSet& rs);

    // The project of calculation `id` (-1: none) and the first calculation
    // listed in project `progetto` (-1: none).
    static int ProgettoDelCalcolo(ADOConn& conn, int tipo, int id);
    static int PrimoCalcoloDelProgetto(ADOConn& conn, int tipo, int progetto);
};
