#pragma once
#include <QApplication>

// The maintenance tool's application: its one window, shown modally; the
// program ends when it closes. It reads no settings and takes no arguments;
// Qt's own buttons and dialogs speak the system's language.
class CDravikApp : public QApplication {
    Q_OBJECT
public:
    CDravikApp(int& argc, char** argv);

    // Shows the tool's window until the user leaves it.
    void InitInstance();
};
