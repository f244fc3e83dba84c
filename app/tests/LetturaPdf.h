#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>
#include <utility>

// The text of a printed PDF as a user reads it, through poppler's pdftotext
// with `argomenti` (the file and "-" for standard output among them); empty
// when the tool is missing. Fonts that join letters (DejaVu's "ff", "fl")
// give the text their ligatures: they read as the letters they join.
inline QString LeggiPdf(const QStringList& argomenti)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), argomenti);
    if (!p.waitForFinished(-1))
        return {};
    QString testo = QString::fromUtf8(p.readAllStandardOutput());
    const std::pair<char16_t, const char*> legature[] = {
        {u'\uFB00', "ff"}, {u'\uFB01', "fi"}, {u'\uFB02', "fl"}, {u'\uFB03', "ffi"}, {u'\uFB04', "ffl"}};
    for (const auto& [legatura, lettere] : legature)
        testo.replace(QChar(legatura), QLatin1String(lettere));
    return testo;
}
