#pragma once
#include <QLocale>
#include <QString>

// Numbers and money as the language of what is written has them, whatever
// the machine's locale: the interface language on screens, the print language
// on a document. Every writer of a number takes its separators from QLocale(),
// the program's default locale, which is the interface language's and, while
// a document is made, its print language's.

// The separators of `lingua` ("Italiano": decimal comma and thousands point;
// "English": the other way round); a language Qt does not know writes as
// English.
QLocale LocaleNumeri(const QString& lingua);

// Makes `lingua` the language of the numbers the screens write, and tells
// every window (QEvent::LocaleChange).
void ImpostaLinguaNumeri(const QString& lingua);

// While it lives, numbers and money are written as `lingua` writes them (a
// document in its print language); the language before comes back after. An
// empty `lingua` changes nothing.
class CNumeriInLingua {
public:
    explicit CNumeriInLingua(const QString& lingua);
    ~CNumeriInLingua();
    CNumeriInLingua(const CNumeriInLingua&) = delete;
    CNumeriInLingua& operator=(const CNumeriInLingua&) = delete;

private:
    QLocale m_precedente;
};

// `valore` with `decimali` decimals, rounded to the nearest, without groups
// of thousands; a value that rounds to zero has no sign.
QString NumeroFisso(double valore, int decimali);
// Money: two decimals, thousands grouped ("1.413,00" in Italian, "1,413.00"
// in English).
QString Denaro(double valore);
// A text written with a point between the digits of its numbers (a printf
// format's "%.2f kg", "%.0f - %.0f") with the decimal separator of QLocale().
QString ConSeparatoreDecimale(QString testo);
// A text that is one number with a decimal point or comma ("27,5", a screen's
// cell), with the decimal separator of QLocale(); any other text as it is.
QString NumeroNellaLingua(const QString& testo);
// A text a screen wrote in `lingua` ("27,5 mm", "15,88x0,4 mm AL-O"), its
// numbers with the decimal separator of QLocale(); codes and coil
// designations as they are.
QString NumeriDallaLingua(const QString& testo, const QString& lingua);
