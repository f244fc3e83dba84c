#include "ServiziBifase.h"

#include "CCondView.h"
#include "CEvapView.h"
#include "CRegistroSchermate.h"

void RegistraSchermateBifase(CRegistroSchermate& registro)
{
    registro.RegistraVista(QStringLiteral("CCondView"),
                           [](CPluvinaDoc* doc, QWidget* genitore) { return new CCondView(doc, genitore); });
    registro.RegistraVista(QStringLiteral("CEvapView"),
                           [](CPluvinaDoc* doc, QWidget* genitore) { return new CEvapView(doc, genitore); });
}
