#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

#include "CAmbienteReport.h"

class ADOConn;
class CJov;
class CMaker;
class CPluvinaDoc;
class CProfilo;

// What the price screens use of the application: its configuration, the
// coil, price, language and calculation databases and its main window. The
// program takes them from the application object; tests give their own.
struct CAmbientePrezzi {
    CProfilo* profilo = nullptr;
    ADOConn* connBatterie = nullptr; // coil database: geometries, tubes, fins, headers, trays
    ADOConn* connPrezzi = nullptr;   // price database: articles, times; null without prices
    ADOConn* connLingua = nullptr;   // language database: currencies, report languages
    ADOConn* connCalcoli = nullptr;  // calculation database: print queue
    QPointer<QWidget> finestraPrincipale;

    static CAmbientePrezzi Applicazione();

    // The same for the reports printed from the price screens.
    CAmbienteReport Report() const;

    // Profile values of the configuration (the default without one).
    int Intero(const QString& sezione, const QString& valore, int predefinito) const;
    QString Testo(const QString& sezione, const QString& valore, const QString& predefinito = {}) const;
    void ScriviTesto(const QString& sezione, const QString& valore, const QString& dato) const;

    // The configuration section whose multiplier and currency price a coil:
    // the one the edition's options tab writes.
    static QString SezionePrezzi();
    // The price multiplier of the configuration (Molt / 100).
    double Moltiplicatore() const;
    // The currency name of the configuration (VALUTA; "€" for none or "Lit").
    QString Valuta() const;
    // True when the price database holds the price table, so that flanges can be priced.
    bool PrezziAperti() const;
    // The document's construction rules, or, without a document, rules of
    // the screen's own (made in `proprie`) on these databases.
    CMaker& Regole(CPluvinaDoc* doc, std::unique_ptr<CJov>& proprie) const;
};
