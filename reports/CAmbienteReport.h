#pragma once
#include <QPointer>
#include <QWidget>

class ADOConn;
class CProfilo;

// What the reports and their dialogs use of the application: its
// configuration, its database connections and its main window. The program
// takes them from the application object; tests give their own.
struct CAmbienteReport {
    CProfilo* profilo = nullptr;
    ADOConn* connCalcoli = nullptr;  // calculation database: print queue, saves
    ADOConn* connBatterie = nullptr; // coil database: report list
    ADOConn* connLingua = nullptr;   // language database: report language, languages, currencies
    QPointer<QWidget> finestraPrincipale; // disabled while a job prints; receives the private messages

    // The application's own, or an empty one when no application object runs.
    static CAmbienteReport Applicazione();
};
