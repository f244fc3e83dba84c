// What a user reads on screen and on paper, gathered to be compared with the
// texts of the language database: the journeys' check that no text of the
// other language shows, and none is cut.
#pragma once

#include <QDialog>
#include <QSet>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

// The texts of `lingua` ("Italiano" or "English") whose other language reads
// differently, leaving out those that are also a text of the other language.
QSet<QString> TestiSoloDi(const QString& lingua);
// The same among the texts with ids from `primo` to `ultimo`.
QSet<QString> TestiSoloDiTra(const QString& lingua, long primo, long ultimo);
// The words (four letters or more, in lower case) of the texts of `lingua`
// that no text of the other language holds: "acciaio", "zincato"...
QSet<QString> ParoleSoloDi(const QString& lingua);
// The text `id` of `lingua`.
QString TestoIn(const QString& lingua, long id);

// Every text a user sees in `finestra`: captions, buttons, boxes, list
// entries, tabs, grid headers and cells, charts, menus; with `campi`, what the
// edit fields hold too.
QStringList TestiVisibili(QWidget& finestra, bool campi = false);

// The texts a user sees cut in `finestra`, each with where it is.
QStringList TestiTagliati(QWidget& finestra);

// The texts of `testi` (a line, or a column of a printed line) that are in `altra`,
// less the words both languages share.
QStringList DellAltraLingua(const QStringList& testi, const QSet<QString>& altra);

// The buttons of Qt's own button boxes in `finestra` that read other than
// `lingua` ("Italiano" or "English") has them, each with its dialog.
QStringList PulsantiQtInAltraLingua(QWidget& finestra, const QString& lingua);

// The options sheet answered with the working and the print language both set to `lingua`.
std::function<void(QDialog&)> Lingue(const QString& lingua);
// The same with the working language `interfaccia` and the print language `stampa`.
std::function<void(QDialog&)> Lingue(const QString& interfaccia, const QString& stampa);

// The texts of a workbook (.xlsx): every text cell of its first sheet, in order.
QStringList TestiLibro(const QString& libro);
// Every cell of a workbook's first sheet by its name ("B15"): numbers as
// written, texts as they read.
QHash<QString, QString> CelleLibro(const QString& libro);
