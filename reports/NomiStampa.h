#pragma once
#include <QString>

// Names of the files the PDF and RTF outputs write.

// The kinds of document a file name gives, as texts of the print language.
enum TestoDocumento : long {
    TD_RECUPERO = 280200,
    TD_DRYCOOLER = 280210,
    TD_PREZZO = 280220,
    TD_LISTINO = 280230,
    TD_CALCOLI_MULTIPLI = 280240,
    TD_STAMPA_TUTTI = 280250,
    // The result grids' prints.
    TD_GRIGLIA_CALCOLI_MULTIPLI = 284000,
    TD_GRIGLIA_ANALISI = 284010,
    TD_GRIGLIA_VAPORE = 284020,
    TD_GRIGLIA_OTTIMIZZAZIONE = 284030,
    TD_GRIGLIA_DRYCOOLER = 284040,
};

// "MONO", "EVAP", "COND" or "VAP" for calculation type 1 to 4; "MONO" for
// any other type.
QString TipoPerNome(int tipoCalcolo);

// What a printed document's file name says of it.
struct NomeDocumento {
    QString cliente;
    QString revisione;
    int idCalcolo = 0;  // 0 or less: none
    QString tipo;       // the kind of coil (TipoPerNome); empty: none
    QString documento;  // the kind of document, in its print language ("Offerta batteria")
    QString lingua;     // its print language, a LINGUAGGI description; empty: none
};

// The two capitals a language is known by in a file name: "IT" for
// "Italiano", "EN" for "English".
QString SiglaLingua(const QString& lingua);

// The name of a printed document: "customer-revision-id-kind-document-LANGUAGE"
// with `estensione` (".PDF", ".RTF") appended, a part left empty leaving no
// empty place between dashes; the first "." of the name dropped and the
// name made safe as a file name. Two documents differing in any part have
// different names: a data sheet and an offer of one calculation, or its
// prints in two languages, never overwrite each other.
QString NomeStampa(const NomeDocumento& nome, const QString& estensione);

// `file` when no file of that name exists, else the first free
// "name (2).ext", "name (3).ext" ... beside it.
QString FileLibero(const QString& file);

// A name that writes into the folder it is put in: every character a file
// system refuses or that would name another folder ("/", "\", ":", "*",
// "?", quotes, "<", ">", "|", control characters) becomes "#", leading dots
// and blanks go, and the name keeps at most 200 characters with its
// extension. An empty result becomes "Zoza".
QString NomeFileSicuro(const QString& nome);

// `nome` made safe, in `cartella` (the current folder when empty).
QString FileInCartella(const QString& cartella, const QString& nome);
