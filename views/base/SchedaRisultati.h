#pragma once

class CPluvinaDoc;
class QWidget;
struct CContestoRisultati;
struct dim;
struct geom;
struct risultato;

// The program's results sheet on the document's records: `r` (and `r2`
// when not null) of a run of `tempoMs` ms, coil kind `tipo`. Returns how the
// sheet ended: 1 closed, 2 print, 4 the print-all queue.
int MostraSchedaRisultati(CPluvinaDoc& doc, risultato* r, const risultato* r2, int tempoMs, int tipo,
                          QWidget* genitore);

// What the results sheet shows of a document: its records, design limits
// and settings, the construction-rule services, the fan selection and the
// services the coil kind `tipo` adds (CServiziVista::serviziRisultati).
CContestoRisultati ContestoRisultati(CPluvinaDoc& doc, int tipo);
// The same on records of a screen's own (`g`, `d`) with the design limits
// its coil kind gives them, and the document's settings and construction rules.
int MostraSchedaRisultati(CPluvinaDoc& doc, geom& g, dim& d, risultato* r, const risultato* r2, int tempoMs, int tipo,
                          QWidget* genitore);
