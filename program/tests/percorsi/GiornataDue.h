// The second working day's journeys share: a colleague's program on the same
// calculation file, and the print windows answered and the stores and
// documents read after every step.
#pragma once
#include "CasiBatteria.h"
#include "IdControllo.h"
#include "InvariantiArchivio.h"
#include "PercorsoProprio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

// The save choices of a print window, by the ids of their buttons.
constexpr int NUOVO_PROGETTO = 1197, MODIFICHE = 1198, NUOVO_CALCOLO = 1199;

// A colleague's program (the same program, in a folder of its own) on the
// calculation file `archivio`, driven a line at a time; see collega.cpp.
class CCollega {
public:
    explicit CCollega(const QString& archivio)
    {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("PLUVINA_ARCHIVIO_COLLEGA"), archivio);
        m_processo.setProcessEnvironment(ambiente);
        m_processo.setProcessChannelMode(QProcess::MergedChannels);
        m_processo.start(QStringLiteral(PERCORSO_COLLEGA), {});
        EXPECT_TRUE(m_processo.waitForStarted(-1));
    }
    ~CCollega()
    {
        if (m_processo.state() != QProcess::NotRunning) {
            m_processo.write("fine\n");
            m_processo.waitForFinished(-1);
        }
        m_uscita += QString::fromUtf8(m_processo.readAll());
        EXPECT_EQ(m_processo.exitCode(), 0) << m_uscita.toStdString();
    }

    // The colleague's action, and what it wrote and said.
    QMap<QString, QString> Fai(const QString& azione)
    {
        m_processo.write(azione.toUtf8() + '\n');
        QMap<QString, QString> esito;
        for (;;) {
            while (!m_processo.canReadLine()) {
                if (m_processo.state() == QProcess::NotRunning || !m_processo.waitForReadyRead(-1)) {
                    m_uscita += QString::fromUtf8(m_processo.readAll());
                    ADD_FAILURE() << "the colleague's program stopped at \"" << azione.toStdString() << "\":\n"
                                  << m_uscita.toStdString();
                    return esito;
                }
            }
            const QString riga = QString::fromUtf8(m_processo.readLine()).trimmed();
            if (!riga.startsWith(QLatin1String("fatto\t"))) {
                m_uscita += riga + QLatin1Char('\n');
                continue;
            }
            for (const QString& campo : riga.split(QLatin1Char('\t')).mid(1))
                esito.insert(campo.section(QLatin1Char('='), 0, 0), campo.section(QLatin1Char('='), 1));
            return esito;
        }
    }

private:
    QProcess m_processo;
    QString m_uscita;
};

class GiornataDue : public PercorsoProprio {
protected:
    void SetUp() override
    {
        PercorsoProprio::SetUp();
        Rispondi("CRisultatoSheet", [this](QDialog& d) {
            if (m_risultatiStampa)
                CUtente::Premi(&d, g_language.GetText(40430));
            else
                d.accept();
        });
        for (const char* classe : {"CJovDlgStampa", "CLumoDlgStampa", "CDlgStampaListini", "CDlgStampaProgetto"})
            Rispondi(classe, [this](QDialog& d) { Finestra(d); });
        Rispondi("QPrintDialog", [](QDialog& d) { d.reject(); });
        m_archivi = std::make_unique<cammino::CArchivi>(QDir(Lavoro()).absoluteFilePath(QStringLiteral("..")));
        m_prima = Stato(QStringLiteral("*.[pP][dD][fF]"));
    }

    // The print window as the user fills it: the save `m_salva` (0: as
    // proposed), a new revision when `m_revisione`, the header tagged
    // `m_etichetta` where asked, the print language `m_lingua` where given,
    // then `m_durante` (what happens elsewhere while the window is open), PDF and OK.
    void Finestra(QDialog& d)
    {
        ++m_finestre;
        if (auto* cliente = TrovaControllo<QLineEdit>(&d, 1017); cliente && cliente->isVisible())
            m_clienteVisto = cliente->text();
        m_proposta = 0;
        for (const int id : {NUOVO_PROGETTO, MODIFICHE, NUOVO_CALCOLO})
            if (auto* b = TrovaControllo<QRadioButton>(&d, id); b && b->isVisible() && b->isChecked())
                m_proposta = id;
        if (m_salva != 0) {
            EXPECT_TRUE(CUtente::Clic(TrovaControllo<QRadioButton>(&d, m_salva))) << m_salva;
        }
        if (m_revisione) {
            EXPECT_TRUE(CUtente::Clic(TrovaControllo<QCheckBox>(&d, 1226)));
            CUtente::Scrivi(TrovaControllo<QLineEdit>(&d, 1426), QStringLiteral("portata maggiore"));
        }
        if (!m_etichetta.isEmpty())
            for (const auto& [id, testo] : {std::pair{1017, QStringLiteral("Cliente ")}, std::pair{1018, QStringLiteral("Rif ")}})
                if (auto* campo = TrovaControllo<QLineEdit>(&d, id); campo && campo->isVisible() && campo->isEnabled())
                    CUtente::Scrivi(campo, testo + m_etichetta);
        auto* lingua = TrovaControllo<QComboBox>(&d, 1010);
        if (!m_lingua.isEmpty()) {
            EXPECT_TRUE(lingua && CUtente::Scegli(lingua, m_lingua));
        }
        m_linguaStampa = lingua && lingua->isVisible() ? lingua->currentText() : QString();
        if (auto* moltiplicatore = TrovaControllo<QLineEdit>(&d, 1027);
            moltiplicatore && moltiplicatore->isVisible() && moltiplicatore->isEnabled())
            MoltiplicatoreInStampa(d);
        // Once, in the first window that opens.
        if (const std::function<void()> durante = std::exchange(m_durante, nullptr))
            durante();
        if (m_annulla == Annulla::Finestra) {
            CUtente::Clic(TrovaControllo<QPushButton>(&d, IDCANCEL));
            return;
        }
        // Whatever the interface language: no preview, to a PDF file (or to
        // the printer, whose choice is then cancelled), OK.
        if (auto* anteprima = TrovaControllo<QCheckBox>(&d, 1222); anteprima && anteprima->isVisible() && anteprima->isChecked())
            CUtente::Clic(anteprima);
        if (auto* pdf = TrovaControllo<QCheckBox>(&d, 1224); pdf && pdf->isVisible() && pdf->isChecked() == (m_annulla == Annulla::Stampante))
            CUtente::Clic(pdf);
        CUtente::Clic(TrovaControllo<QPushButton>(&d, IDOK));
    }

    // The stores, and the documents the step wrote (with `altri`, documents
    // another program wrote), read against what always holds; their text.
    QString Controlla(const QString& passo, const QStringList& altri = {}, bool recupero = false)
    {
        QStringList documenti;
        for (const QString& f : ScrittiDopo(m_prima, QStringLiteral("*.[pP][dD][fF]")))
            documenti << TestoPdf(f);
        for (const QString& f : altri)
            if (!f.isEmpty())
                documenti << TestoPdf(f);
        const QStringList cambiate = m_archivi->Rileggi();
        m_cambiate = cambiate;
        for (const cammino::Differenza& d : m_invarianti.Archivi(*m_archivi, cambiate))
            if (!m_detti.contains(d.tipo + d.dettaglio)) {
                m_detti.insert(d.tipo + d.dettaglio);
                m_trovati << passo + QStringLiteral(": ") + d.tipo + QStringLiteral(" — ") + d.dettaglio;
            }
        for (const cammino::Differenza& d : m_invarianti.Documenti(*m_archivi, documenti, recupero))
            m_trovati << passo + QStringLiteral(": ") + d.tipo + QStringLiteral(" — ") + d.dettaglio;
        // The next step's documents are those written after this one.
        m_prima = Stato(QStringLiteral("*.[pP][dD][fF]"));
        return documenti.join(QLatin1Char('\f'));
    }

    // The chilled-water coil rated and printed as a new project with the
    // header tagged `etichetta`, the stores and document read: its stored id.
    int PrimoProgetto(CUtente& u, const QString& etichetta, const QString& passo)
    {
        AcquaRefrigerata(u);
        m_salva = NUOVO_PROGETTO;
        m_etichetta = etichetta;
        u.Tasto(Qt::Key_F3);
        Controlla(passo);
        return Ultimo(Lavoro(), "CALCOLI");
    }

    QStringList Righe(const QString& sql) const { return RigheArchivio(Lavoro(), sql); }
    QString Valore(const QString& sql) const { return Righe(sql).value(0); }

    // The calculation ids a text prints.
    QList<qint64> Numeri(const QString& testo) const
    {
        QList<qint64> n;
        for (const auto& x : m_invarianti.NumeriStampati(testo))
            if (!n.contains(x.id))
                n << x.id;
        std::sort(n.begin(), n.end());
        return n;
    }

    // Where the user cancels a print: nowhere, the print window's Annulla,
    // the printer's choice (the window accepted without a PDF).
    enum class Annulla { No, Finestra, Stampante };

    bool m_risultatiStampa = true;
    Annulla m_annulla = Annulla::No;
    int m_finestre = 0;      // print windows opened so far
    QString m_clienteVisto;  // the customer the last print window started from
    QStringList m_cambiate;  // the tables the last step read changed
    int m_salva = 0, m_proposta = 0;
    bool m_revisione = false;
    QString m_etichetta, m_lingua, m_linguaStampa;
    std::function<void()> m_durante;
    QStringList m_trovati;
    QSet<QString> m_detti;
    cammino::CInvarianti m_invarianti;
    std::unique_ptr<cammino::CArchivi> m_archivi;
    StatoFile m_prima; // the documents as the step before left them
};
