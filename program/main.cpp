#include "AvvioProgramma.h"
#include "CPluvinaApp.h"
#include "CRegistroSchermate.h"
#include "RegistraSchermate.h"

int main(int argc, char** argv)
{
    CPluvinaApp app(argc, argv);
    CRegistroSchermate registro;
    RegistraSchermate(registro);
    ImpostaFinestreProgramma(app, registro);
    if (!app.InitInstance())
        return 1;
    const int esito = app.exec();
    app.ExitInstance();
    return esito;
}
