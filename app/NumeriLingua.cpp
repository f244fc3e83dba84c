#include "NumeriLingua.h"

#include "LinguaQt.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <algorithm>

QLocale LocaleNumeri(const QString& lingua)
{
    return LocaleDiLingua(lingua);
}

void ImpostaLinguaNumeri(const QString& lingua)
{
    QLocale::setDefault(LocaleNumeri(lingua));
    // Every window learns it (QEvent::LocaleChange), so that the numbers shown write themselves again.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        QEvent cambio(QEvent::LocaleChange);
        QCoreApplication::sendEvent(app, &cambio);
    }
}

CNumeriInLingua::CNumeriInLingua(const QString& lingua) : m_precedente(QLocale())
{
    // Only while the document is made: the screens keep theirs.
    if (!lingua.trimmed().isEmpty())
        QLocale::setDefault(LocaleNumeri(lingua));
}

CNumeriInLingua::~CNumeriInLingua()
{
    QLocale::setDefault(m_precedente);
}

QString NumeroFisso(double valore, int decimali)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString testo = locale.toString(valore, 'f', decimali);
    // A value that rounds to zero shows without its sign.
    if (testo.startsWith(locale.negativeSign())) {
        const QString cifre = testo.mid(locale.negativeSign().size());
        if (!cifre.contains(QRegularExpression(QStringLiteral("[1-9]"))))
            testo = cifre;
    }
    return testo;
}

QString Denaro(double valore)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale.toString(valore, 'f', 2);
}

QString ConSeparatoreDecimale(QString testo)
{
    const QString separatore = QLocale().decimalPoint();
    if (separatore == QLatin1String("."))
        return testo;
    static const QRegularExpression punto(QStringLiteral("(?<=\\d)\\.(?=\\d)"));
    return testo.replace(punto, separatore);
}

QString NumeroNellaLingua(const QString& testo)
{
    // Only a number written alone: no text around it, no groups of thousands.
    static const QRegularExpression numero(QStringLiteral("^(\\s*-?\\d+)[.,](\\d+\\s*)$"));
    const QRegularExpressionMatch m = numero.match(testo);
    return m.hasMatch() ? m.captured(1) + QLocale().decimalPoint() + m.captured(2) : testo;
}

QString NumeriDallaLingua(const QString& testo, const QString& lingua)
{
    const QString da = LocaleNumeri(lingua).decimalPoint();
    const QString a = QLocale().decimalPoint();
    if (lingua.isEmpty() || da == a)
        return testo;
    // A decimal separator between digits of a number standing on its own, not
    // inside a code ("2.0pa", "D16.1") nor in a coil's designation, which is the
    // same in every language ("5/8-AL-O-Zn 1.5 P40AR 4R-24T-1200A-2.0pa").
    static const QRegularExpression designazione(QStringLiteral("(\\S+ ){0,3}\\d+R-\\d+T-\\d+A\\S*"));
    // "15,88x0,4": an x between two numbers is a times sign, not a code.
    const QRegularExpression numero(
        QStringLiteral("(?:(?<=\\dx)|(?<![\\p{L}\\d.,]))\\d+%1\\d+(?=x\\d|(?!\\d|[.,]\\d|\\p{L}))")
            .arg(QRegularExpression::escape(da)));
    QList<QPair<qsizetype, qsizetype>> codici;
    for (QRegularExpressionMatchIterator it = designazione.globalMatch(testo); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        codici.append({m.capturedStart(), m.capturedEnd()});
    }
    QString uscita = testo;
    for (QRegularExpressionMatchIterator it = numero.globalMatch(testo); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const bool inCodice = std::any_of(codici.cbegin(), codici.cend(), [&m](const auto& c) {
            return m.capturedStart() >= c.first && m.capturedStart() < c.second;
        });
        if (!inCodice)
            uscita.replace(m.capturedStart() + m.captured(0).indexOf(da), da.size(), a);
    }
    return uscita;
}
