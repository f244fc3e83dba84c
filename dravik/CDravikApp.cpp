#include "CDravikApp.h"

#include "CDravikDlg.h"
#include "IconaDravik.h"
#include "Interazione.h"

CDravikApp::CDravikApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Dravik"));
    setWindowIcon(IconaDravik());
}

void CDravikApp::InitInstance()
{
    CDravikDlg dialogo;
    EseguiModale(dialogo);
}
