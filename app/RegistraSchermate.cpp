#include "RegistraSchermate.h"

#include "CRegistroSchermate.h"
#include "ServiziMono.h"

// Each screen module adds its line here, for instance
//   registro.RegistraVista("CMonoView", [](CPluvinaDoc* doc, QWidget* g) { return new CMonoView(doc, g); });
//   registro.RegistraDialogo("CServSheet", [](QWidget* frame) { ... });
// and its target to the program's libraries in app/CMakeLists.txt. Until
// then its tab opens as an empty page and its command says it is not
// available yet.
void RegistraSchermate(CRegistroSchermate& registro)
{
    RegistraSchermataMono(registro);
}
