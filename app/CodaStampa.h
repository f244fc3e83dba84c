#pragma once
#include <QString>
#include <QVariantList>

class ADOConn;

// The print-all queue (STAMPATEMP) of this program. Two programs of one user
// on one calculation file each queue, print and empty only their own rows: a
// row carries the key of the program that queued it (SESSIONE). A program
// that ends hands its rows on to the user's next print-all, and rows queued
// by a version that kept no key are the user's as before. On a file whose
// queue has no such column (an older layout not yet brought up to date) each
// user keeps one queue, as that layout did.
namespace CodaStampa {

// This program's key: made when first asked, the same until it ends.
const QString& Sessione();

// Whether the queue of `conn` keeps the key of the program of each row.
bool ConSessione(ADOConn& conn);

// The condition that picks this program's rows of the queue of `conn`, its
// parameters (the user name, then the key when the queue keeps one)
// numbered from `primo`; and those parameters, in order.
struct Filtro {
    QString condizione;
    QVariantList parametri;
};
Filtro RigheDelProgramma(ADOConn& conn, int primo = 1);

// At the program's end: its queued rows pass to the user's next print-all.
// False, after the layer has said why, when they could not.
bool Consegna(ADOConn& conn);

} // namespace CodaStampa
