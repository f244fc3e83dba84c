#pragma once
#include "CFileModello.h"
#include "CParametriGriglia.h"
#include "CPrnGridView.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <deque>
#include <gtest/gtest.h>
#include <map>
#include <ostream>

inline void PrintTo(const QString& testo, std::ostream* os)
{
    *os << '"' << testo.toStdString() << '"';
}

// Hooks that answer from tables: a value code's text replaces "/v<code>"
// (an empty text counts as nothing to show), a label code's text becomes the
// cell. A code with a queue of parts gives the next part on each call and
// nothing once the queue is empty. Every call is recorded.
template <typename Base>
class CGanciProva : public Base {
public:
    struct Chiamata {
        char tipo; // 'v' or 'd'
        unsigned riga, colonna;
        int posizione;
        QString testo;
        bool bloccoAperto;
        int rigaBlocco;
    };

    explicit CGanciProva(CAmbienteReport ambiente = {}) : Base(std::move(ambiente)) {}

    std::map<int, QString> valori;
    std::map<int, QString> etichette;
    std::map<int, std::deque<QString>> parti;
    std::vector<Chiamata> chiamate;

    bool ScriviValore(unsigned r, unsigned c, int pos, const QString& testo, bool blocco, int* rigaBlocco) override
    {
        chiamate.push_back({'v', r, c, pos, testo, blocco, rigaBlocco ? *rigaBlocco : -1});
        const int codice = CPrnGridView::CodiceDirettiva(testo, pos);
        QString valore;
        if (auto p = parti.find(codice); p != parti.end()) {
            if (!p->second.empty()) {
                valore = p->second.front();
                p->second.pop_front();
            }
        } else if (auto v = valori.find(codice); v != valori.end()) {
            valore = v->second;
        } else {
            return false;
        }
        this->ScriviCella(r, c, valore.isEmpty() ? QString() : CPrnGridView::SostituisciDirettiva(testo, pos, valore),
                          valore.isEmpty());
        return true;
    }

    bool ScriviDescrizione(unsigned r, unsigned c, int pos, const QString& testo, bool blocco, int* rigaBlocco) override
    {
        chiamate.push_back({'d', r, c, pos, testo, blocco, rigaBlocco ? *rigaBlocco : -1});
        const auto e = etichette.find(CPrnGridView::CodiceDirettiva(testo, pos));
        if (e == etichette.end())
            return false;
        this->ScriviCella(r, c, e->second, e->second.isEmpty());
        return true;
    }

    // Loads a template given as text; the test fails when it is refused.
    void Carica(const QString& testo)
    {
        const CFileModello::Esito e = CFileModello::Leggi(testo.toUtf8(), QStringLiteral("prova.ogl"), this->Griglia());
        ASSERT_TRUE(e.ok) << e.messaggio.toStdString();
    }

    QString T(int r, int c) const { return this->Griglia().Testo(r, c); }
    int H(int r) const { return this->Griglia().AltezzaRiga(r); }
};

using CReportProva = CGanciProva<CPrnGridView>;

// A template of `righe` × `colonne` cells with default sizes and the cells
// given as (row, column, text).
inline QString ModelloDi(int righe, int colonne, std::initializer_list<std::tuple<int, int, const char*>> celle,
                       const QString& altro = {})
{
    QString t = QStringLiteral("pluvina-modello 1\ngriglia righe=%1 colonne=%2\n").arg(righe).arg(colonne);
    t += altro;
    for (const auto& [r, c, testo] : celle) {
        QString q = QString::fromUtf8(testo);
        q.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
        t += QStringLiteral("cella %1 %2 \"%3\"\n").arg(r).arg(c).arg(q);
    }
    return t;
}

inline QString FileProva(const char* nome)
{
    return QStringLiteral(PLUVINA_REPORT_DIR "/prova/") + QLatin1String(nome);
}

// Where the tests leave the pictures a reviewer looks at.
inline QString FileSchermata(const QString& nome)
{
    QDir().mkpath(QStringLiteral(PLUVINA_SCREENSHOT_DIR));
    return QStringLiteral(PLUVINA_SCREENSHOT_DIR "/") + nome;
}

// Saves what the widget shows into the screenshot folder, for review.
inline void Fotografa(QWidget& w, const QString& nome)
{
    const QPixmap immagine = w.grab();
    ASSERT_FALSE(immagine.isNull()) << nome.toStdString();
    ASSERT_TRUE(immagine.save(FileSchermata(nome + QStringLiteral(".png")))) << nome.toStdString();
}

// The standard output of a program (UTF-8, or Latin-1 when asked), or ""
// when it fails or is missing.
inline QString Esegui(const QString& programma, const QStringList& argomenti, bool latino1 = false)
{
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    const QByteArray uscita = p.readAllStandardOutput();
    return latino1 ? QString::fromLatin1(uscita) : QString::fromUtf8(uscita);
}

#include "CDocumentoReport.h"
#include "dim.h"
#include "geom.h"

// The calculation document as a report sees it, with plain members.
class CDocumentoProva : public CDocumentoReport {
public:
    geom m_geom;
    dim m_dim;
    int tipo = 1;
    int idCalcolo = -1;
    int idSalvato = -1;
    int idProgetto = 5;
    QString revisione;
    bool nuovoProgetto = true;
    bool nuovoCalcolo = true;
    bool nuovaRevisione = false;
    bool aggiungiPdf = false;
    int idCliente = 3;
    int categoria = 0;
    int idDisegno = 121;
    int idImg = -1;
    short quantita = 1;
    double moltiplicatore = -1.0;
    double cambio = 1.0;
    int valuta = 0;
    double extra = 0.0;
    QStringList revisioniSalvate;
    bool revisioneRiesce = true;
    IntestazioneOfferta intestazione; // the calculation's own offer header

    geom& Geometria() override { return m_geom; }
    dim& Condizioni() override { return m_dim; }
    int TipoCalcolo() const override { return tipo; }
    int IdCalcolo() const override { return idCalcolo; }
    int IdCalcoloSalvato() const override { return idSalvato; }
    int IdProgetto() const override { return idProgetto; }
    QString Revisione() const override { return revisione; }
    void SetRevisione(const QString& r) override { revisione = r; }
    bool NuovoProgetto() const override { return nuovoProgetto; }
    void SetNuovoProgetto(bool n) override { nuovoProgetto = n; }
    bool NuovoCalcolo() const override { return nuovoCalcolo; }
    void SetNuovoCalcolo(bool n) override { nuovoCalcolo = n; }
    bool NuovaRevisione() const override { return nuovaRevisione; }
    void SetNuovaRevisione(bool n) override { nuovaRevisione = n; }
    bool AggiungiPdf() const override { return aggiungiPdf; }
    void SetAggiungiPdf(bool a) override { aggiungiPdf = a; }
    IntestazioneOfferta Intestazione() const override { return intestazione; }
    void SetIntestazione(const IntestazioneOfferta& i) override { intestazione = i; }
    int IdCliente() const override { return idCliente; }
    int Categoria() const override { return categoria; }
    int IdDisegno() const override { return idDisegno; }
    void SetIdDisegno(int id) override { idDisegno = id; }
    int IdImg() const override { return idImg; }
    void SetIdImg(int id) override { idImg = id; }
    void SetQuantita(short q) override { quantita = q; }
    void SetMoltiplicatore(double m) override { moltiplicatore = m; }
    void SetCambio(double c) override { cambio = c; }
    double Moltiplicatore() const override { return moltiplicatore; }
    double Cambio() const override { return cambio; }
    int IdValuta() const override { return valuta; }
    void SetIdValuta(int v) override { valuta = v; }
    void SetExtra(double e) override { extra = e; }
    bool SalvaRevisione(const QString& motivo) override
    {
        if (revisioneRiesce)
            revisioniSalvate << motivo;
        return revisioneRiesce;
    }
};

// Fills a report with the sample data sheet's codes: every value code its
// number, every label "E<code>", a glycol-free fluid, two empty construction
// items and a note over two rows.
template <typename Report>
inline void RiempiScheda(Report& r)
{
    for (int codice = 1; codice <= 200; ++codice)
        r.valori[codice] = QStringLiteral("%1").arg(codice);
    r.valori[36] = QString();
    r.valori[37] = QString();
    r.valori[52] = QString();
    r.valori[62] = QString();
    r.parti[71] = {QStringLiteral("Prima riga delle note"), QStringLiteral("seconda riga")};
    for (int codice = 1; codice <= 100; ++codice)
        r.etichette[codice] = QStringLiteral("E%1").arg(codice);
    r.etichette[36] = QString();
    r.etichette[1] = QStringLiteral("Scheda tecnica batteria");
}
