// A second program saving calculations into the working folder it is started
// in (configuration and databases of the test that starts it).
//   figlio_salvataggio salva N TIPO   saves N new calculations, one line
//                                      "salvato ID VARIANTE" after each
//   figlio_salvataggio blocca TIPO     starts one save and stays inside its
//                                      transaction (written rows spilled to
//                                      the journal) until it is killed
//   figlio_salvataggio progetto P TIPO saves one new calculation into project
//                                      P, then lists the project's
//                                      calculations as the pickers read them:
//                                      "salvato ID", "progetto ID ID ...
//   figlio_salvataggio modifica ID TIPO TUBI
//                                      loads calculation ID, gives it TUBI
//                                      tubes and saves it in place as a
//                                      colleague changing it: "salvato ID"
// Exits with the number of saves that failed or messages that were shown.
#include "ADORecSet.h"
#include "CElenchiCalcoli.h"
#include "CalcoloProva.h"
#include "Interazione.h"

#include <QDir>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 3)
        return 255;
    const QByteArray modo = argv[1];
    std::vector<QByteArray> argomenti{QByteArrayLiteral("pluvina"), QByteArrayLiteral("2")};
    std::vector<char*> argvApp;
    for (QByteArray& a : argomenti)
        argvApp.push_back(a.data());
    int argcApp = static_cast<int>(argvApp.size());
    CPluvinaApp app(argcApp, argvApp.data());
    int problemi = 0;
    CSostituisciMessaggi messaggi([&problemi](const MessaggioMostrato& m) {
        std::fprintf(stderr, "messaggio: %s\n", qPrintable(m.testo));
        ++problemi;
        return IDOK;
    });
    if (!app.InitInstance())
        return 254;

    CPluvinaDoc doc;
    if (!doc.OnNewDocument())
        return 253;
    doc.m_pDisegno = std::make_unique<CDisegnoFinto>(std::vector<valoreQuota>{{1, {}, 1500.0}, {2, {}, 600.0}});
    if (argc < (modo == "blocca" ? 3 : modo == "modifica" ? 5 : 4))
        return 255;
    const int tipo = std::atoi(argv[modo == "blocca" ? 2 : 3]);
    auto colonne = ColonnePerTipo(tipo);

    if (modo == "blocca") {
        // A long statement inside the save, after the calculation row and its
        // side rows are written; a small page cache spills them to the journal.
        ADOConn& conn = *app.m_pConnCalcoli;
        conn.Execute(QStringLiteral("PRAGMA cache_size = 2"));
        conn.Execute(QStringLiteral("CREATE TEMP TABLE numeri (n INTEGER)"));
        conn.Execute(QStringLiteral("WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 2000) "
                                    "INSERT INTO numeri SELECT n FROM c"));
        conn.Execute(QStringLiteral("CREATE TEMP TRIGGER lento BEFORE INSERT ON main.RISULTATI BEGIN "
                                    "SELECT count(*) FROM numeri a, numeri b, numeri c; END"));
        RiempiCalcolo(doc, *colonne, 1);
        const risultato r = RisultatoProva(tipo);
        std::printf("inizio\n");
        std::fflush(stdout);
        doc.SalvaCalcolo(*colonne, &r);
        return 252; // never reached: the test kills the program first
    }

    if (modo == "modifica") {
        const int id = std::atoi(argv[2]);
        if (!doc.CaricaCalcolo(*colonne, id))
            return std::min(problemi + 1, 250);
        doc.m_geom.tubi = std::atoi(argv[4]);
        if (!doc.SalvaCalcolo(*colonne) || doc.m_nIdCalcolo != id)
            return std::min(problemi + 1, 250);
        std::printf("salvato %d\n", id);
        app.ExitInstance();
        return std::min(problemi, 250);
    }

    if (modo == "progetto") {
        doc.m_nIdProgetto = std::atoi(argv[2]);
        doc.m_bNuovoProgetto = false;
        RiempiCalcolo(doc, *colonne, 1);
        doc.m_bNuovoCalcolo = true;
        const risultato r = RisultatoProva(tipo, 1);
        if (!doc.SalvaCalcolo(*colonne, &r))
            return std::min(problemi + 1, 250);
        std::printf("salvato %d\n", doc.m_nIdCalcolo);
        ADORecSet rs(app.m_pConnCalcoli);
        if (!CElenchiCalcoli::ApriCalcoliProgetto(rs, tipo, doc.m_nIdProgetto))
            return std::min(problemi + 1, 250);
        std::printf("progetto");
        for (; !rs.IsEOF(); rs.MoveNext())
            std::printf(" %d", rs.GetFieldValue(QStringLiteral("IDCALCOLI")).toInt());
        std::printf("\n");
        app.ExitInstance();
        return std::min(problemi, 250);
    }

    const int quanti = std::atoi(argv[2]);
    for (int i = 0; i < quanti; ++i) {
        const int variante = i % 3;
        RiempiCalcolo(doc, *colonne, variante);
        doc.m_bNuovoCalcolo = true;
        const risultato r = RisultatoProva(tipo, variante);
        if (doc.SalvaCalcolo(*colonne, &r)) {
            std::printf("salvato %d %d\n", doc.m_nIdCalcolo, variante);
            std::fflush(stdout);
        } else {
            ++problemi;
        }
    }
    app.ExitInstance();
    return std::min(problemi, 250);
}
