#include "RegistraSchermate.h"

#include "CDlgAutoTestCommon.h"
#include "CListiniView.h"
#include "CPrezziLumoSheet.h"
#include "CRegistroSchermate.h"

// Each screen module adds its line here, for instance
//   registro.RegistraVista("CMonoView", [](CPluvinaDoc* doc, QWidget* g) { return new CMonoView(doc, g); });
//   registro.RegistraDialogo("CServSheet", [](QWidget* frame) { ... });
// and its target to the program's libraries in app/CMakeLists.txt. Until
// then its tab opens as an empty page and its command says it is not
// available yet.
void RegistraSchermate(CRegistroSchermate& registro)
{
    registro.RegistraVista(QStringLiteral("CListiniView"), [](CPluvinaDoc* doc, QWidget* g) {
        return new CListiniView(doc, CAmbientePrezzi::Applicazione(), g);
    });
    registro.RegistraDialogo(QStringLiteral("CPrezziLumoSheet"), [](QWidget* frame) { CPrezziLumoSheet::Apri(frame); });
    registro.RegistraDialogo(QStringLiteral("CDlgAutoTestCommon"), [](QWidget* frame) { CDlgAutoTestCommon::Apri(frame); });
}
