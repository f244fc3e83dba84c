// A colleague's program: the same program, started in a working folder of its
// own whose calculation database is another folder's file (PLUVINA_ARCHIVIO_COLLEGA,
// named by ARCHIVI/zoza.udl; the heat-recovery projects are that folder's too,
// by ARCHIVI/hrecprj.udl), driven as a user drives it by the lines a journey
// writes to its standard input, one action a line:
//   apri ID                opens Mono calculation ID from the Progetti pane
//   portata M3H            types the air flow on the Mono screen
//   scelta N               answers the next box of choices with choice N
//   stampa SALVA ETICHETTA F3, Stampa on the results, the print window with the
//                          save SALVA (proposta, progetto, modifiche, nuovo), the
//                          header "Cliente ETICHETTA" / "Rif ETICHETTA" typed
//                          (- leaves it), PDF, OK
//   tutti                  Stampa Tutti to PDF
//   recupero               the heat-recovery screen, Ctrl+O on the most recent
//                          project of the list, rated, its first pair picked
//   aria ARIA              types the supply air flow of the heat recovery, rated
//   stampa-recupero SALVA ETICHETTA  Stampa on the heat recovery (the screen in
//                          front), the window as for stampa
//   utente NOME            Strumenti > Opzioni, the user name NOME typed, OK
//   fine                   File > Esci
// After each action one line on standard output: "fatto" and the fields
// proposta=, id=, progetto=, recupero= (the heat-recovery project), pdf= (the PDF files it wrote), messaggi= (the
// messages shown), separated by tabs, line breaks inside them written as ¶.
#include "CMainFrame.h"
#include "CEditHNum.h"
#include "CGenGridWnd.h"
#include "CRecoveryView.h"
#include "CMonoView.h"
#include "CPluvinaDoc.h"
#include "COptGenerale.h"
#include "COptions.h"
#include "CasiBatteria.h"
#include "ComandiFrame.h"
#include "IdControllo.h"
#include "PercorsoProprio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <iostream>
#include <string>

namespace {

constexpr std::pair<const char*, int> SALVATAGGI[] = {{"progetto", 1197}, {"modifiche", 1198}, {"nuovo", 1199}};

class Collega : public PercorsoProprio {
protected:
    void SetUp() override
    {
        PercorsoProprio::SetUp();
        const QByteArray archivio = qgetenv("PLUVINA_ARCHIVIO_COLLEGA");
        ASSERT_FALSE(archivio.isEmpty());
        QFile udl(Lavoro() + QStringLiteral("/ARCHIVI/zoza.udl"));
        ASSERT_TRUE(udl.open(QIODevice::WriteOnly));
        udl.write("Driver=QSQLITE;Database=" + archivio + "\n");
        QFile recuperi(Lavoro() + QStringLiteral("/ARCHIVI/hrecprj.udl"));
        ASSERT_TRUE(recuperi.open(QIODevice::WriteOnly));
        recuperi.write("Driver=QSQLITE;Database="
                       + QFileInfo(QString::fromLocal8Bit(archivio)).dir().filePath(QStringLiteral("hrecprj.db")).toLocal8Bit() + "\n");
        for (const char* elenco : {"CLoadData", "CLoadDataRec"})
            Rispondi(elenco, [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
        Rispondi("QPrintDialog", [](QDialog& d) { d.reject(); });
        for (const char* classe : {"CJovDlgStampa", "CDlgStampaProgetto"})
            Rispondi(classe, [this](QDialog& d) {
                m_proposta = SalvataggioProposto(d);
                for (const auto& [nome, id] : SALVATAGGI)
                    if (m_salva == QLatin1String(nome))
                        EXPECT_TRUE(CUtente::Clic(TrovaControllo<QRadioButton>(&d, id))) << nome;
                if (m_etichetta != QLatin1String("-"))
                    for (const auto& [id, testo] : {std::pair{1017, QStringLiteral("Cliente ")}, std::pair{1018, QStringLiteral("Rif ")}})
                        if (auto* campo = TrovaControllo<QLineEdit>(&d, id); campo && campo->isVisible() && campo->isEnabled())
                            CUtente::Scrivi(campo, testo + m_etichetta);
                StampaInPdf(d);
            });
    }

    // What the action wrote and said, as one line.
    void Riferisci(CUtente& u, const StatoFile& prima)
    {
        QStringList pdf, messaggi;
        for (const QString& f : ScrittiDopo(prima, QStringLiteral("*.[pP][dD][fF]")))
            pdf << f;
        for (const MessaggioMostrato& m : m_messaggi)
            messaggi << m.testo;
        m_messaggi.clear();
        const CPluvinaDoc& doc = *u.Frame().Documento();
        QString riga = QStringLiteral("fatto\tproposta=%1\tid=%2\tprogetto=%3\trecupero=%4\tpdf=%5\tmessaggi=%6")
                           .arg(m_proposta)
                           .arg(doc.m_nIdCalcolo)
                           .arg(doc.m_nIdProgetto)
                           .arg(m_recupero ? m_recupero->m_nIdProgetto : -1)
                           .arg(pdf.join(QLatin1Char(';')), messaggi.join(QStringLiteral(" | ")));
        riga.replace(QLatin1Char('\n'), QStringLiteral("¶"));
        std::cout << riga.toStdString() << std::endl;
    }

    // Rated, the first pair of the heat recovery picked for its print.
    void RecuperoCalcolato(CUtente& u)
    {
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        ASSERT_TRUE(CUtente::ClicCella(TrovaControllo<CGenGridWnd>(m_recupero, 1159), 1, 2));
    }

    QString m_salva, m_etichetta, m_proposta;
    CRecoveryView* m_recupero = nullptr;
};

TEST_F(Collega, AlComando)
{
    Avvia(DITTA_JOV, [&](CUtente& u) {
        std::string linea;
        while (std::getline(std::cin, linea)) {
            const QStringList parti = QString::fromStdString(linea).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (parti.isEmpty())
                continue;
            const QString comando = parti.front();
            if (comando == QLatin1String("fine"))
                return;
            // The files this action writes are those it adds or writes again.
            const StatoFile prima = Stato(QStringLiteral("*.[pP][dD][fF]"));
            m_proposta.clear();
            if (comando == QLatin1String("apri")) {
                // Asked whether to leave the screen's calculation for it: yes.
                m_rispostaMessaggi = IDYES;
                ASSERT_TRUE(ApriDalProgetto(u, TB_MONOFASE, parti.value(1).toInt()));
                m_rispostaMessaggi = IDOK;
            } else if (comando == QLatin1String("portata")) {
                ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
                auto* v = qobject_cast<CMonoView*>(u.Schermata());
                ASSERT_NE(v, nullptr);
                CUtente::Scrivi(v->m_numPortataAria, parti.value(1));
            } else if (comando == QLatin1String("scelta")) {
                m_rispostaScelte = IDSCELTA + parti.value(1).toInt();
            } else if (comando == QLatin1String("stampa")) {
                m_salva = parti.value(1);
                m_etichetta = parti.value(2, QStringLiteral("-"));
                ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
                u.Tasto(Qt::Key_F3);
            } else if (comando == QLatin1String("recupero")) {
                ASSERT_TRUE(u.Menu(ComandiFrame::ID_RECUPERO));
                m_recupero = qobject_cast<CRecoveryView*>(u.Schermata());
                ASSERT_NE(m_recupero, nullptr);
                ASSERT_TRUE(u.Menu(ComandiFrame::ID_CARICA));
                ASSERT_NO_FATAL_FAILURE(RecuperoCalcolato(u));
            } else if (comando == QLatin1String("aria")) {
                ASSERT_NE(m_recupero, nullptr);
                ASSERT_TRUE(CUtente::ScriviCella(TrovaControllo<CGenGridWnd>(m_recupero, 1158), 1, 2, parti.value(1)));
                ASSERT_NO_FATAL_FAILURE(RecuperoCalcolato(u));
            } else if (comando == QLatin1String("stampa-recupero")) {
                m_salva = parti.value(1);
                m_etichetta = parti.value(2, QStringLiteral("-"));
                ASSERT_NE(m_recupero, nullptr);
                ASSERT_TRUE(u.Barra(ComandiFrame::ID_STAMPA_TUTTI));
            } else if (comando == QLatin1String("tutti")) {
                m_etichetta = QStringLiteral("-");
                m_salva.clear();
                ASSERT_TRUE(u.Barra(ComandiFrame::ID_STAMPA_TUTTI));
            } else if (comando == QLatin1String("utente")) {
                Rispondi("COptions", [nome = parti.value(1)](QDialog& d) {
                    auto& foglio = static_cast<COptions&>(d);
                    CUtente::Scrivi(static_cast<COptGenerale*>(foglio.Pagina(0))->m_utente, nome);
                    CUtente::Premi(&d, QStringLiteral("OK"));
                });
                ASSERT_TRUE(u.Menu(ComandiFrame::ID_OPZIONI));
            } else {
                ADD_FAILURE() << "unknown action " << linea;
            }
            CUtente::Attendi();
            Riferisci(u, prima);
        }
    });
}

} // namespace
