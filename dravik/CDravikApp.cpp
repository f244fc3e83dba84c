#include "CDravikApp.h"

#include "CDravikDlg.h"
#include "IconaDravik.h"
#include "Interazione.h"
#include "LinguaQt.h"

CDravikApp::CDravikApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Dravik"));
    setWindowIcon(IconaDravik());
    // The tool's own texts are its own; Qt's buttons and dialogs speak the system's language.
    InstallaTestiQt(QLocale::system());
}

void CDravikApp::InitInstance()
{
    CDravikDlg dialogo;
    EseguiModale(dialogo);
}
