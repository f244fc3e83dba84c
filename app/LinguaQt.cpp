#include "LinguaQt.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

QLocale LocaleDiLingua(const QString& lingua)
{
    for (const QLocale& l : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        if (l.language() == QLocale::C)
            continue;
        if (lingua.compare(l.nativeLanguageName(), Qt::CaseInsensitive) == 0
            || lingua.compare(QLocale::languageToString(l.language()), Qt::CaseInsensitive) == 0)
            return QLocale(l.language());
    }
    return QLocale(QLocale::English);
}

void InstallaTestiQt(const QString& lingua)
{
    InstallaTestiQt(LocaleDiLingua(lingua));
}

void InstallaTestiQt(const QLocale& locale)
{
    // One catalogue at a time, owned here for the life of the program.
    static std::unique_ptr<QTranslator> installato;
    if (installato) {
        QCoreApplication::removeTranslator(installato.get());
        installato.reset();
    }
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return;
    auto traduttore = std::make_unique<QTranslator>();
    // "qt_<lingua>" gathers the catalogues of Qt's modules (qtbase and the rest).
    if (traduttore->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(traduttore.get()))
        installato = std::move(traduttore);
}

QString DataInLingua(const QDate& data, const QString& lingua)
{
    return LocaleDiLingua(lingua).toString(data, QStringLiteral("d MMM yyyy"));
}

QString DataOraInLingua(const QDateTime& dataOra, const QString& lingua)
{
    return LocaleDiLingua(lingua).toString(dataOra, QStringLiteral("d MMM yyyy HH:mm"));
}

QString DataDocumento(const QDate& data)
{
    return data.toString(QStringLiteral("dd/MM/yyyy"));
}

QString DataOraDocumento(const QDateTime& dataOra)
{
    return dataOra.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}
