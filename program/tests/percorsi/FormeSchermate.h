// What each open screen shows: every field, list, box and grid cell (its
// captions and units too), read as the user reads them, so that a step can
// be checked to leave the screens it does not act on as they were.
#pragma once
#include <QMap>
#include <QString>
#include <map>

class CMainFrame;
class QWidget;

namespace cammino {

// A screen's form: each place on it and what it shows there.
using Forma = QMap<QString, QString>;

// The form of `schermata`.
Forma LeggiForma(const QWidget& schermata);
// The forms of the screens of the open tabs, by the screen's class ("CMonoView").
std::map<QString, Forma> LeggiForme(const CMainFrame& frame);
// The places whose value differs, at most `quante` of them, as text; empty when the forms are alike.
QString DifferenzeForma(const Forma& prima, const Forma& dopo, int quante = 6);

} // namespace cammino
