#pragma once
#include <QString>

// Names of the files the PDF and RTF outputs write.

// "MONO", "EVAP", "COND" or "VAP" for calculation type 1 to 4; "MONO" for
// any other type.
QString TipoPerNome(int tipoCalcolo);

// The PDF of a calculation: "Zoza-customer-revision-id-kind" in the LUMO
// edition (1), "customer-id-kind" in the others; the first "." of the name
// dropped and ".PDF" appended; made safe as a file name.
QString NomePdf(int ditta, const QString& cliente, const QString& revisione, int idCalcolo, int tipoCalcolo);

// The RTF of a calculation: "Zoza" + kind + "-revision-id.RTF", made safe.
QString NomeRtf(int tipoCalcolo, const QString& revisione, int idCalcolo);

// A name that writes into the folder it is put in: every character a file
// system refuses or that would name another folder ("/", "\", ":", "*",
// "?", quotes, "<", ">", "|", control characters) becomes "#", leading dots
// and blanks go, and the name keeps at most 200 characters with its
// extension. An empty result becomes "Zoza".
QString NomeFileSicuro(const QString& nome);

// `nome` made safe, in `cartella` (the current folder when empty).
QString FileInCartella(const QString& cartella, const QString& nome);
