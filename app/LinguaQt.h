#pragma once
#include <QLocale>
#include <QString>

class QDate;
class QDateTime;

// What Qt itself writes in a language of the language database, named as its
// text table ("Italiano", "English"): the buttons and questions of its own
// dialogs, month names and date layouts.

// The locale whose language is called `lingua` in its own tongue or in
// English; English for a name Qt does not know.
QLocale LocaleDiLingua(const QString& lingua);

// Installs Qt's own translations of `lingua` for the whole program in place
// of those installed before (none for English, Qt's own language). A
// language Qt ships no catalogue for speaks English.
void InstallaTestiQt(const QString& lingua);
// The same for a locale (a program with no language database of its own
// speaks the system's).
void InstallaTestiQt(const QLocale& locale);

// A date, and a date with its time, as "15 dic 2026 21:44" in `lingua`: what a screen shows.
QString DataInLingua(const QDate& data, const QString& lingua);
QString DataOraInLingua(const QDateTime& dataOra, const QString& lingua);

// A date, and a date with its time, as every printed document writes them in
// either language: "17/12/2026", "17/12/2026 01:17".
QString DataDocumento(const QDate& data);
QString DataOraDocumento(const QDateTime& dataOra);
