#include "CRegistrazioneReport.h"

#include "CDatabaseSqlite.h"
#include "CFileSystem.h"

#include <QFileInfo>
#include <QStringList>

namespace {

// The condenser data sheet of the LUMO edition: its layout lives in the
// LUMO folder, so the LUMO print dialog is the one that lists it.
constexpr CRegistrazioneReport::CReport REPORT_PREDEFINITI[] = {
    {73060, 1, 3, "lumocon1.grd"},
};

} // namespace

QString CRegistrazioneReport::CartellaEdizione(int ditta)
{
    switch (ditta) {
    case 1: return QStringLiteral("LUMO/");
    case 2: return QStringLiteral("JOV/");
    default: return QStringLiteral("FENDRIX/");
    }
}

CRegistrazioneReport::Esito CRegistrazioneReport::Registra(const QString& fileBatterie, const QString& cartellaReport)
{
    m_aggiunti = 0;
    m_messaggio.clear();
    m_resoconto.clear();
    CDatabaseSqlite db;
    if (db.Apri(fileBatterie, CDatabaseSqlite::Accesso::Esclusivo) != CDatabaseSqlite::Stato::Aperto) {
        m_messaggio = db.Descrizione();
        return Esito::Rifiutato;
    }
    try {
        // A damaged file is not written into: the list would be read from
        // pages that may hold anything.
        const QString controllo = db.Valore(QStringLiteral("PRAGMA quick_check")).toString();
        if (controllo != QLatin1String("ok")) {
            m_messaggio = QStringLiteral("The file %1 is damaged (%2): the report list was left as it was.\n"
                                         "Repair it with \"Check and update\", or put back a sound copy.")
                              .arg(fileBatterie, controllo);
            return Esito::Fallito;
        }
        db.Esegui(QStringLiteral("BEGIN IMMEDIATE"));
        int aggiunti = 0;
        QStringList presenti, senzaLayout;
        for (const CReport& r : REPORT_PREDEFINITI) {
            const QString nome = QString::fromLatin1(r.nomeReport);
            const QString layout = CartellaEdizione(r.ditta) + nome;
            if (!QFileInfo(CFileSystem::Trova(cartellaReport, layout)).isFile()) {
                senzaLayout << layout;
                continue;
            }
            if (db.Valore(QStringLiteral("SELECT count(*) FROM [ELENCO PROSPETTI DI STAMPA] WHERE NOMEREPORT = ?1"), {nome})
                    .toInt()
                > 0) {
                presenti << nome;
                continue;
            }
            db.Esegui(QStringLiteral("INSERT INTO [ELENCO PROSPETTI DI STAMPA] ([DESC], DITTA, NOMEREPORT, TIPOREPORT) "
                                     "VALUES (?1, ?2, ?3, ?4)"),
                      {r.desc, r.ditta, nome, r.tipoReport});
            ++aggiunti;
        }
        const int elencati = db.Valore(QStringLiteral("SELECT count(*) FROM [ELENCO PROSPETTI DI STAMPA]")).toInt();
        db.Esegui(QStringLiteral("COMMIT"));
        m_aggiunti = aggiunti;
        // What the list holds now, and why a layout shipped with the tool is
        // not among what was added, each named.
        m_resoconto = QStringLiteral("Number of report added: %1\n\nThe report list of %2 holds %3 reports.")
                          .arg(aggiunti)
                          .arg(fileBatterie)
                          .arg(elencati);
        if (!presenti.isEmpty())
            m_resoconto += QStringLiteral("\nAlready listed: %1.").arg(presenti.join(QStringLiteral(", ")));
        if (!senzaLayout.isEmpty())
            m_resoconto += QStringLiteral("\nNot added, their layout is not in %1: %2.")
                               .arg(cartellaReport, senzaLayout.join(QStringLiteral(", ")));
    } catch (const CErroreSql& e) {
        try {
            db.Esegui(QStringLiteral("ROLLBACK"));
        } catch (const CErroreSql&) {
            // The transaction had not begun.
        }
        m_messaggio = QStringLiteral("%1: %2").arg(fileBatterie, e.Descrizione());
        return Esito::Fallito;
    }
    return Esito::Registrati;
}
