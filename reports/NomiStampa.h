#pragma once
#include <QString>

// Names of the files the PDF and RTF outputs write.

// "MONO", "EVAP", "COND" or "VAP" for calculation type 1 to 4; "MONO" for
// any other type.
QString TipoPerNome(int tipoCalcolo);

// The name of a printed document: "customer-id-document" (LUMO edition, 1:
// "Zoza-customer-revision-id-document"), the id left out when the document
// has no calculation number (0 or less) and, outside LUMO, an empty customer, the first "." of the name dropped,
// `estensione` (".PDF", ".RTF") appended; made safe as a file name.
QString NomeStampa(int ditta, const QString& cliente, const QString& revisione, int idCalcolo,
                   const QString& documento, const QString& estensione);

// The PDF and RTF of a calculation: NomeStampa with the calculation kind
// (TipoPerNome) as the document.
QString NomePdf(int ditta, const QString& cliente, const QString& revisione, int idCalcolo, int tipoCalcolo);
QString NomeRtf(int ditta, const QString& cliente, const QString& revisione, int idCalcolo, int tipoCalcolo);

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
