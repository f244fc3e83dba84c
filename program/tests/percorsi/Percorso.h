#pragma once
#include "CPluvinaApp.h"
#include "Interazione.h"
#include "Utente.h"

#include <QDialog>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

// A journey through the program: a working folder prepared as `scripts/run`
// prepares it (template databases, the regression test's reference offers,
// Data Link files, report layouts, the installer's configuration), the program started as main() starts it, and
// a user who only does what a person can. Dialogs that open are answered
// by the journey's own answers, by class; one it did not expect fails it.
class Percorso : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program of edition `ditta` on the working folder, lets the
    // user walk `percorso` through it, and closes the program as a user
    // does (File > Esci), leaving what is not saved: the questions closing
    // asks are answered No and kept in m_domandeChiusura. Run twice in one
    // test, it restarts on the same folder with what the first run left.
    void Avvia(int ditta, const std::function<void(CUtente&)>& percorso);

    // How the user answers a dialog of this class: act on the dialog shown
    // (clicks, typing), then the dialog runs as it does in the program.
    using Risposta = std::function<void(QDialog&)>;
    void Rispondi(const char* classe, Risposta risposta) { m_risposte.insert(QLatin1String(classe), std::move(risposta)); }
    // How the user answers a dialog of any class given no answer of its own.
    void RispondiAgliAltri(Risposta risposta) { m_rispostaAgliAltri = std::move(risposta); }
    // A dialog of this class closes by itself when its work ends (the run
    // dialog): the user waits for it, however long a busy machine takes.
    void LasciaChiudere(const char* classe)
    {
        Rispondi(classe, [](QDialog&) {});
        m_siChiudono.insert(QLatin1String(classe));
    }
    // The message boxes shown so far, and the answer the next ones get.
    std::vector<MessaggioMostrato> m_messaggi;
    int m_rispostaMessaggi = IDOK;
    // The answer a box of choices gets: IDSCELTA + the choice's number, or IDCANCEL.
    int m_rispostaScelte = IDCANCEL;
    std::vector<MessaggioMostrato> m_domandeChiusura;
    // The dialogs opened so far, by class.
    QStringList m_dialoghi;

    QString Lavoro() const { return m_lavoro; }
    // A fresh working folder and configuration, as SetUp lays them: the next
    // start finds nothing a run before it left.
    void CartellaNuova();
    // Files the program wrote (working folder, home, configuration) matching `filtro`, newest first.
    QStringList File(const QString& filtro) const;
    // The files matching `filtro` as they stand: each one's time of last
    // write (ms) and size, to tell what a step writes after it.
    using StatoFile = QHash<QString, std::pair<qint64, qint64>>;
    StatoFile Stato(const QString& filtro) const;
    // The files matching `filtro` written since `prima` was taken (new, or
    // written again), newest first: no pause between steps is needed.
    QStringList ScrittiDopo(const StatoFile& prima, const QString& filtro) const;
    // A picture of `finestra` under build/screenshots/percorsi/<nome>.png.
    static void Fotografa(QWidget& finestra, const QString& nome);
    // The pages of a PDF as pictures under build/screenshots/percorsi/<nome>-N.png.
    static void FotografaPdf(const QString& pdf, const QString& nome);

private:
    int RispondiDialogo(QDialog& dialogo);

    void PreparaCartella();

    std::unique_ptr<QTemporaryDir> m_radice;
    QString m_lavoro;
    QString m_cartellaPrecedente;
    QHash<QString, Risposta> m_risposte;
    QSet<QString> m_siChiudono;
    Risposta m_rispostaAgliAltri;
    std::unique_ptr<CSostituisciMessaggi> m_sostituisciMessaggi;
    std::unique_ptr<CSostituisciModali> m_sostituisciModali;
};

// Text of a PDF (pdftotext -layout), ligatures read as their letters.
QString TestoPdf(const QString& pdf);

// The words of a PDF as they stand on the paper: a line for each baseline,
// top to bottom, its words left to right, one blank between them; a form
// feed between pages. Its order follows the paper alone, not the way a
// reader groups the page into columns (which a few points of text width,
// as another font gives, can change).
QString TestoPdfSulFoglio(const QString& pdf);

// A printed text with its dates, times and running numbers (of calculations,
// offers and projects, and the revision "S. n/m") masked, runs of blanks as one.
QString Mascherato(const QString& testo);

// The lines of two texts that differ, side by side.
std::string Differenze(const QString& prima, const QString& dopo);

// A number as a screen or a sheet writes it in either language, with a
// decimal point or a decimal comma and no groups of thousands ("39,88",
// "39.88"); 0 for a text that is no number.
double Numero(const QString& testo);
