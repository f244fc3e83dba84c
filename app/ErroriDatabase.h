#pragma once
#include <QString>
#include <source_location>

class QSqlError;

// How the database layer tells a user of a failure: a plain message in the
// interface language (what happened, what was kept, what to do), and what the
// database or its driver said only in the box's details, never in the
// message; once in a user's action (MessaggioDiGuasto).

// A failed statement: the composed text of the error (the description, then
// "Error: " code " Msg: " the driver's message when it says more) goes to
// the details; the box is captioned with the error's source.
void MostraErroreDatabase(const QSqlError& errore, const QString& sorgente);
QString TestoErroreDatabase(const QSqlError& errore);

// The provider's error record for a failed status, with the place in this
// layer that reported it, as the details of the same plain message.
void ReportOleDbError(const QSqlError& errore, const QString& sorgente,
                      std::source_location dove = std::source_location::current());

// A refusal of the layer itself, already said plainly in the interface
// language (a file that is not there, a row changed by someone else).
void MostraAvvisoDatabase(const QString& testo, const QString& sorgente);
