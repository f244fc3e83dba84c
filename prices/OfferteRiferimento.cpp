// Build step: the reference offers each edition's regression test of stored
// offers runs on out of the box. From the template coil and price databases
// it prices a few coils of every kind into TEST/<edition>/offerte.prc (the
// folder the edition's test customer names) and stores that first run in the
// regression-test template as the customer's valid test, so that a fresh
// installation's test compares equal, and a later change of the price rules
// or the price data shows as the values that moved.
//
// offerte_riferimento TEMPLATES EMPTY_TESTDB OUTPUT_TESTDB
//   TEMPLATES: folder of the template databases, where TEST/ is written too.
#include "ADOConn.h"
#include "CJov.h"
#include "CListino.h"
#include "CLanguage.h"
#include "CPluvinaApp.h"
#include "CPrezzatore.h"
#include "CTestOfferte.h"
#include "Interazione.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

struct edizione {
    int ditta;
    const char* prezzi;  // its price database
    int geometria;       // the geometry its screens open with
};

constexpr edizione EDIZIONI[] = {{DITTA_LUMO, "przinfo3", 94}, {DITTA_JOV, "przinfo2", 94}, {DITTA_FENDRIX, "przinfo3", 84}};

// One coil row of a reference offer.
struct rigaOfferta {
    const char* riferimento; // offer/row
    int fluido;
    int ranghi, tubi, lunghezza, circuiti; // lunghezza in mm
};

constexpr rigaOfferta RIGHE[] = {
    {"1/1", sceltaBatteria::AC, 4, 20, 1000, 10},
    {"1/2", sceltaBatteria::AC, 6, 32, 1800, 16},
    {"2/1", sceltaBatteria::COND, 3, 24, 1200, 12},
    {"2/2", sceltaBatteria::AR, 2, 16, 800, 8},
};

int Errore(const QString& testo)
{
    std::fprintf(stderr, "offerte_riferimento: %s\n", qPrintable(testo));
    return 1;
}

bool Copia(const QString& da, const QString& a)
{
    QFile::remove(a);
    return QFile::copy(da, a) && QFile(a).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                         | QFile::ReadOther);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList argomenti = app.arguments();
    if (argomenti.size() != 4)
        return Errore(QStringLiteral("usage: offerte_riferimento TEMPLATES EMPTY_TESTDB OUTPUT_TESTDB"));
    const QDir modelli(argomenti[1]);
    const QString vuoto = argomenti[2];
    const QString uscita = argomenti[3];

    // Any message a rule would show means a reference coil cannot be priced.
    QStringList messaggi;
    CSostituisciMessaggi sostituto{[&](const MessaggioMostrato& m) {
        messaggi << m.testo;
        return IDOK;
    }};

    // The templates stay untouched: the databases are read from copies.
    QTemporaryDir copie;
    if (!copie.isValid())
        return Errore(QStringLiteral("no temporary folder"));
    for (const char* nome : {"batterie", "przinfo2", "przinfo3", "nimblang"})
        if (!Copia(modelli.filePath(QLatin1String(nome) + QStringLiteral(".db")),
                   copie.filePath(QLatin1String(nome) + QStringLiteral(".db"))))
            return Errore(QStringLiteral("cannot copy the template %1").arg(QLatin1String(nome)));
    ADOConn batterie, lingua, test;
    if (!batterie.Open(copie.filePath(QStringLiteral("batterie.db"))) || !lingua.Open(copie.filePath(QStringLiteral("nimblang.db"))))
        return Errore(QStringLiteral("cannot open the coil or language template"));
    g_language.Open(QStringLiteral("Italiano"), &lingua);
    // The texts let go of their connection before it closes, on every way out.
    struct ChiudiTesti {
        ~ChiudiTesti() { g_language.Close(); }
    } chiudiTesti;
    // Written beside the copies and put in place whole.
    const QString temporaneo = copie.filePath(QStringLiteral("testdb.db"));
    if (!Copia(vuoto, temporaneo) || !test.Open(temporaneo))
        return Errore(QStringLiteral("cannot copy %1").arg(vuoto));

    for (const edizione& e : EDIZIONI) {
        g_nDitta = e.ditta;
        ADOConn prezzi;
        if (!prezzi.Open(copie.filePath(QLatin1String(e.prezzi) + QStringLiteral(".db"))))
            return Errore(QStringLiteral("cannot open %1").arg(QLatin1String(e.prezzi)));
        CJov regole;
        regole.ImpostaConnessioni(&batterie, &prezzi);
        CPrezzatore prezzatore(regole, &batterie);
        CTestOfferte prova(test, prezzatore);

        parametriPrezzo p;
        p.moltiplicatore = prova.Moltiplicatore(e.ditta);
        p.flag = 1;
        if (p.moltiplicatore <= 0.0)
            return Errore(QStringLiteral("the test customer of edition %1 has no multiplier").arg(e.ditta));
        const ImpostazioniCalcolo base;
        CListino offerte;
        for (const rigaOfferta& r : RIGHE) {
            sceltaBatteria s = prezzatore.Predefinita(e.geometria, r.ranghi, r.tubi, r.lunghezza, r.circuiti);
            s.fluido = r.fluido;
            s.riferimento = QLatin1String(r.riferimento);
            const esitoPrezzo prezzo = prezzatore.Prezza(s, p, base);
            if (!prezzo.Prezzata())
                return Errore(QStringLiteral("edition %1, offer %2: %3 %4")
                                  .arg(e.ditta)
                                  .arg(s.riferimento, prezzo.errore, prezzo.prezzo.motivo));
            offerte.Scrivi(0, s, prezzo);
        }
        const QString file = prova.FileOfferte(e.ditta, modelli.path());
        QString errore;
        if (file.isEmpty() || !QDir().mkpath(QFileInfo(file).path()) || !offerte.Salva(file, errore))
            return Errore(QStringLiteral("edition %1: the offers were not written to %2 %3").arg(e.ditta).arg(file, errore));
        const CTestOfferte::esito esito =
            prova.Esegui(e.ditta, file, p, base, QStringLiteral("Pluvina"), QLatin1String(CPluvinaApp::VERSIONE));
        if (esito.idTest < 0 || prova.IdTestValido(e.ditta) != esito.idTest)
            return Errore(QStringLiteral("edition %1: %2").arg(e.ditta).arg(esito.messaggio));
        // The reference the installation is checked against is a positive run.
        if (!test.Execute(QStringLiteral("UPDATE [TEST MAIN] SET RESULT = 1 WHERE IDTEST = ?"), {esito.idTest}))
            return Errore(QStringLiteral("edition %1: the valid test was not marked").arg(e.ditta));
    }
    if (!messaggi.isEmpty())
        return Errore(messaggi.join(QLatin1Char('\n')));
    // A template is an ordinary file: no write-ahead log travels with it.
    if (!test.Execute(QStringLiteral("PRAGMA journal_mode = DELETE")))
        return Errore(QStringLiteral("cannot close the regression-test template"));
    test.Close();
    if (!Copia(temporaneo, uscita))
        return Errore(QStringLiteral("cannot write %1").arg(uscita));
    return 0;
}
