// Journeys that take the selection screens past their results: a fan
// chosen for a candidate, a candidate ticked and printed, the printed
// values read back against the screen.
#include "CDlgSelectFan.h"
#include "CMonoView.h"
#include "CRisGenPage.h"
#include "CRisultatoSheet.h"
#include "CSelectCoilView.h"
#include "ColonneRisultati.h"
#include "CRecoveryView.h"
#include "CPrezziJov.h"
#include "CPrezziLumoSheet.h"
#include "CDrycoolerView.h"
#include "CGenGridWnd.h"
#include "CLoadCalcolo.h"
#include "CParametriGriglia.h"
#include "CSelectCoilGridWnd.h"
#include "ComandiFrame.h"
#include "IdControllo.h"
#include "CasiBatteria.h"
#include "Percorso.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <algorithm>
#include <cmath>

using namespace ComandiFrame;

// A journey that printed: nothing said on the way, and the text of the newest PDF.
class PercorsoStampato : public Percorso {
protected:
    QString SchedaStampata()
    {
        for (const auto& m : m_messaggi)
            ADD_FAILURE() << m.testo.toStdString();
        const QStringList pdf = File(QStringLiteral("*.PDF"));
        if (pdf.isEmpty()) {
            ADD_FAILURE() << "no data sheet written";
            return {};
        }
        return TestoPdf(pdf.front());
    }
};

// 100 kW of 30 % glycol cooled from 45 to 40 °C by air at 35 °C: a fan
// array chosen in the "V" dialog replaces the one the run found, the
// candidate is ticked for print and its data sheet goes to PDF carrying the
// candidate's code, air flow and fans as the grid shows them.
TEST_F(PercorsoStampato, DrycoolerDallaSceltaDelVentilatoreAllaScheda)
{
    QString scelto;
    Rispondi("CDlgSelectFan", [&](QDialog& d) {
        auto* dlg = qobject_cast<CDlgSelectFan*>(&d);
        ASSERT_NE(dlg, nullptr);
        CParametriGriglia* g = dlg->Griglia()->Parametri();
        ASSERT_GE(g->NumeroRighe(), 1) << "fans for the candidate's face";
        const int riga = g->NumeroRighe();
        ASSERT_TRUE(CUtente::ClicCella(dlg->Griglia(), riga, CDlgSelectFan::C_DIAMETRO));
        scelto = QStringLiteral("%1x%2 ").arg(g->Testo(riga, CDlgSelectFan::C_NUMERO)).arg(
            g->Numero(riga, CDlgSelectFan::C_DIAMETRO), 0, 'f', 0);
        Fotografa(d, QStringLiteral("drycooler-ventilatori"));
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    Rispondi("CJovDlgStampa", StampaInPdf);
    int offerte = 0;
    Rispondi("CLoadData", [&](QDialog& d) {
        if (auto* elenco = TrovaControllo<CLoadCalcolo>(&d, 1041))
            offerte = elenco->Righe();
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    QString codice, ventilatori;
    double portata = 0.0;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        CDrycoolerView* v = DrycoolerCalcolato(u);
        ASSERT_NE(v, nullptr);
        CParametriGriglia* p = v->Griglia()->Parametri();
        ASSERT_GE(p->NumeroRighe(), 2) << "no candidate listed";
        ASSERT_TRUE(CUtente::ClicCella(v->Griglia(), 2, CDrycoolerView::C_VENTILATORE));
        CUtente::Attendi();
        ASSERT_FALSE(scelto.isEmpty());
        ventilatori = p->TestoMostrato(2, CDrycoolerView::C_VENTILATORI);
        EXPECT_TRUE(ventilatori.startsWith(scelto)) << ventilatori.toStdString();
        ASSERT_TRUE(CUtente::ClicCella(v->Griglia(), 2, CDrycoolerView::C_SEGNO));
        EXPECT_EQ(p->Numero(2, CDrycoolerView::C_SEGNO), 1.0) << "the candidate is ticked for print";
        codice = p->TestoMostrato(2, CDrycoolerView::C_CODICE).trimmed();
        portata = p->Numero(2, CDrycoolerView::C_PORTATA_ARIA);
        Fotografa(u.Frame(), QStringLiteral("drycooler-scelto"));
        ASSERT_TRUE(u.Barra(CDrycoolerView::ID_STAMPA_SELEZIONE));
        CUtente::Attendi();
        // The offer the print stored comes back through "Carica offerta" (the picker opens on
        // projects, which offers have none of): the duty as it was, no candidates of the run before.
        CUtente::Scrivi(TrovaControllo<QLineEdit>(v, 1018), QStringLiteral("10"));
        ASSERT_TRUE(u.Barra(CDrycoolerView::ID_CARICA_OFFERTA));
        CUtente::Attendi();
        ASSERT_GT(offerte, 0) << "the picker listed no offer";
        EXPECT_EQ(Numero(TrovaControllo<QLineEdit>(v, 1018)->text()), 100.0);
        EXPECT_EQ(Numero(TrovaControllo<QLineEdit>(v, 1076)->text()), 30.0);
        EXPECT_EQ(v->m_comboGlicole->currentIndex(), 0);
        EXPECT_EQ(p->NumeroRighe(), 1);
    });
    const QString testo = SchedaStampata();
    EXPECT_TRUE(testo.contains(codice)) << codice.toStdString() << "\n" << testo.toStdString();
    EXPECT_FALSE(testo.contains(QStringLiteral("Fluido non definito"))) << testo.toStdString();
    // The sheet names the fans chosen with the coil.
    const QString schiera = ventilatori.section(QStringLiteral(" - "), 0, 0).trimmed();
    EXPECT_FALSE(schiera.isEmpty());
    EXPECT_TRUE(testo.contains(schiera)) << schiera.toStdString() << "\n" << testo.toStdString();
    const QString aria = QLocale(QLocale::Italian).toString(std::round(portata), 'f', 0);
    EXPECT_TRUE(testo.contains(aria) || testo.contains(QString::number(std::round(portata), 'f', 0)))
        << aria.toStdString() << "\n" << testo.toStdString();
}

// A dry-cooler candidate has one price: the grid's, at the multiplier the
// edition's options give (shown under the price's caption), is the one its
// results sheet's "Calcolo Prezzi" shows for the coil with its headers, and
// the one its offer prints from a print window that starts at that multiplier.
TEST_F(PercorsoStampato, DrycoolerUnPrezzoDallaGrigliaAlFoglioPrezziEAllOfferta)
{
    {
        QFile ini(QDir(Lavoro()).filePath(QStringLiteral("../config/JOV/Pluvina.ini")));
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write("[JOV]\nMolt=195\n");
    }
    // Only the digits of an amount: the price sheet, the grid and the offer
    // may write its separators each in their own way.
    const auto cifre = [](QString testo) { return testo.remove(QRegularExpression(QStringLiteral("[^0-9]"))); };
    QString prezzoFoglio, moltiplicatoreFoglio, moltiplicatoreStampa;
    QStringList motivi;
    Rispondi("CRisultatoSheet", [&](QDialog& d) {
        if (prezzoFoglio.isEmpty())
            CUtente::Premi(&d, QStringLiteral("Calcolo Prezzi"));
        // "Stampa": this candidate's data sheet and offer.
        CUtente::Premi(&d, TrovaControllo<QPushButton>(&d, 2)->text());
    });
    Rispondi("CPrezziLumoSheet", [&](QDialog& d) {
        auto* foglio = qobject_cast<CPrezziLumoSheet*>(&d);
        ASSERT_NE(foglio, nullptr);
        prezzoFoglio = foglio->Pagina()->m_prezzo->text();
        moltiplicatoreFoglio = foglio->Pagina()->m_moltiplicatore->text();
        motivi << foglio->Pagina()->m_prezzoEuro->text();
        Fotografa(d, QStringLiteral("drycooler-prezzo"));
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    Rispondi("CJovDlgStampa", [&](QDialog& d) {
        moltiplicatoreStampa = TrovaControllo<QLineEdit>(&d, 1027)->text();
        CUtente::Spunta(&d, QStringLiteral("Anteprima di stampa"), false);
        CUtente::Spunta(&d, QStringLiteral("Esporta in PDF"));
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    QString prezzoGriglia, unita;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        CDrycoolerView* v = DrycoolerCalcolato(u);
        ASSERT_TRUE(v && v->Griglia()->Parametri()->NumeroRighe() >= 2) << "no candidate listed";
        CParametriGriglia* p = v->Griglia()->Parametri();
        prezzoGriglia = p->TestoMostrato(2, CDrycoolerView::C_PREZZO);
        unita = p->TestoMostrato(1, CDrycoolerView::C_PREZZO);
        Fotografa(u.Frame(), QStringLiteral("drycooler-prezzi"));
        ASSERT_TRUE(CUtente::ClicCella(v->Griglia(), 2, CDrycoolerView::C_RISULTATI));
        CUtente::Attendi();
    });
    EXPECT_EQ(cifre(unita), QStringLiteral("195")) << unita.toStdString();
    ASSERT_FALSE(cifre(prezzoGriglia).isEmpty());
    EXPECT_EQ(cifre(moltiplicatoreFoglio), QStringLiteral("195")) << moltiplicatoreFoglio.toStdString();
    EXPECT_EQ(cifre(prezzoFoglio), cifre(prezzoGriglia))
        << "sheet " << prezzoFoglio.toStdString() << ", grid " << prezzoGriglia.toStdString() << ": "
        << motivi.join(' ').toStdString();
    EXPECT_EQ(cifre(moltiplicatoreStampa), QStringLiteral("195")) << moltiplicatoreStampa.toStdString();
    const QString testo = SchedaStampata();
    const QStringList righe = testo.split(QLatin1Char('\n'));
    EXPECT_TRUE(std::any_of(righe.begin(), righe.end(), [&](const QString& riga) {
        return riga.contains(QStringLiteral("€")) && cifre(riga).contains(cifre(prezzoGriglia));
    })) << "price " << prezzoGriglia.toStdString() << " not on the offer:\n" << testo.toStdString();
}

// A heat-recovery pair typed into the input grid cell by cell: winter air at
// -5 °C through the supply coil, 22 °C room air through the return coil,
// 10000 m3/h each on 1500 x 720 mm faces, 30 % glycol. F3 lists solutions
// whose two coils exchange the same heat; the print of the first goes to PDF
// with its efficiency and both capacities as the grid shows them.
TEST_F(PercorsoStampato, RecuperoDiCaloreDallaGrigliaAllaScheda)
{
    int documenti = -1;
    Rispondi("CJovDlgStampa", [&](QDialog& d) {
        // Only the heat-recovery sheet prints here: no coil document is offered.
        if (auto* elenco = TrovaControllo<QListWidget>(&d, 1209))
            documenti = elenco->count();
        StampaInPdf(d);
    });
    double efficienza = 0.0, efficienzaRipresa = 0.0, mandata = 0.0, ripresa = 0.0;
    QString verificaMandata, modelloMandata;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        CRecoveryView* v = RecuperoCalcolato(u);
        ASSERT_NE(v, nullptr);
        auto* ingresso = TrovaControllo<CGenGridWnd>(v, 1158);
        EXPECT_EQ(ingresso->Parametri()->Numero(1, 3), -5.0) << "typed as the user typed it";
        EXPECT_EQ(ingresso->Parametri()->Numero(2, 6), 720.0);
        // With the verification at its second air conditions: four rows a pair.
        ASSERT_TRUE(CUtente::Clic(TrovaControllo<QCheckBox>(v, 1553)));
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        CParametriGriglia* r = TrovaControllo<CGenGridWnd>(v, 1159)->Parametri();
        ASSERT_GE(r->NumeroRighe(), 8) << "fewer than two pairs listed";
        // The second pair chosen: the coil lines above the grid name it, as its print will.
        ASSERT_TRUE(CUtente::ClicCella(TrovaControllo<CGenGridWnd>(v, 1159), 5, 2));
        modelloMandata = TrovaControllo<QLabel>(v, 1224)->text();
        EXPECT_EQ(modelloMandata, v->m_arrSoluzioni[1].strModello);
        EXPECT_EQ(TrovaControllo<QLabel>(v, 1225)->text(), v->m_arrSoluzioniRipresa[1].strModello);
        Fotografa(u.Frame(), QStringLiteral("recupero"));
        efficienza = r->Numero(5, 1);
        efficienzaRipresa = r->Numero(6, 1);
        mandata = r->Numero(5, 3);
        ripresa = r->Numero(6, 3);
        EXPECT_GE(efficienza, 35.0);
        EXPECT_NEAR(mandata, ripresa, 0.01 * mandata) << "both coils exchange the same heat";
        verificaMandata = QString::asprintf("%.2f", std::round(v->m_arrDettaglio[1].tAriaUscita * 100.0) / 100.0);
        ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
        CUtente::Attendi();
    });
    const QString testo = SchedaStampata();
    EXPECT_EQ(documenti, 0);
    // The figures as the Italian sheet writes them.
    const auto italiano = [](QString numero) { return numero.replace(QLatin1Char('.'), QLatin1Char(',')); };
    for (const QString& atteso : {italiano(QString::asprintf("%.1f", efficienza)),
                                  italiano(QString::asprintf("%.1f", efficienzaRipresa)),
                                  italiano(QString::asprintf("%.2f kW", mandata)),
                                  italiano(QString::asprintf("%.2f kW", ripresa)), QStringLiteral("(dm³/h)"),
                                  italiano(verificaMandata), modelloMandata.section(QLatin1Char(' '), 0, 1)})
        EXPECT_TRUE(testo.contains(atteso)) << atteso.toStdString() << "\n" << testo.toStdString();
    EXPECT_FALSE(testo.contains(QStringLiteral("(dm³/h) (dm³/h)"))) << testo.toStdString();
}


// The optimisation of a coil typed and never calculated: it starts from the
// form as shown (6200 m3/h), lists its candidates from the cheapest (k
// 100.0), a row's results sheet is titled with that row's coil, and the row
// ticked and printed carries its coil and air flow on the data sheet.
TEST_F(PercorsoStampato, OttimizzazioneDallaFormaAllaScheda)
{
    QString titolo;
    Rispondi("CRisultatoSheet", [&](QDialog& d) {
        titolo = d.windowTitle();
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    Rispondi("CJovDlgStampa", StampaInPdf);
    QString codice;
    double portata = 0.0;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        AcquaRefrigerata(u);
        auto* mono = qobject_cast<CMonoView*>(u.Schermata());
        ASSERT_NE(mono, nullptr);
        CUtente::Scrivi(mono->m_numPortataAria, QStringLiteral("6200"));
        CSelectCoilView* o = OttimizzazioneCalcolata(u);
        ASSERT_NE(o, nullptr);
        EXPECT_NEAR(o->Condizioni().portataAria, 6200.0, 0.01) << "the air flow shown, not calculated";
        CParametriGriglia* p = o->Griglia();
        ASSERT_GE(p->NumeroRighe(), 3) << "candidates listed";
        EXPECT_EQ(p->TestoMostrato(2, colonneRisultati::PREZZO_RELATIVO), QStringLiteral("100,0"));
        auto* griglia = TrovaControllo<CSelectCoilGridWnd>(o, 1159);
        ASSERT_TRUE(CUtente::ClicCella(griglia, 3, CSelectCoilView::C_RISULTATI));
        CUtente::Attendi();
        EXPECT_TRUE(titolo.startsWith(p->TestoMostrato(3, colonneRisultati::CODICE).trimmed()))
            << titolo.toStdString();
        ASSERT_TRUE(CUtente::ClicCella(griglia, 3, CSelectCoilView::C_STAMPA));
        codice = p->TestoMostrato(3, colonneRisultati::CODICE).trimmed();
        portata = p->Numero(3, colonneRisultati::PORTATA_ARIA);
        ASSERT_TRUE(u.Barra(CSelectCoilView::ID_STAMPA_SELEZIONATE));
        CUtente::Attendi();
    });
    const QString testo = SchedaStampata();
    EXPECT_TRUE(testo.contains(codice)) << codice.toStdString() << "\n" << testo.toStdString();
    const QString aria = QLocale(QLocale::Italian).toString(std::round(portata), 'f', 0);
    EXPECT_TRUE(testo.contains(aria) || testo.contains(QString::number(std::round(portata), 'f', 0)))
        << aria.toStdString() << "\n" << testo.toStdString();
}

// A dry-cooler candidate's results sheet ("I"): its air flow as the grid
// gives it, and its "Stampa" prints that candidate's data sheet, read back.
TEST_F(PercorsoStampato, DrycoolerDalFoglioRisultatiAllaScheda)
{
    QString portataFoglio;
    Rispondi("CRisultatoSheet", [&](QDialog& d) {
        // The general page's air flow (the condenser page has a field of the same id).
        if (auto* generale = d.findChild<CRisGenPage*>())
            if (auto* campo = TrovaControllo<QLineEdit>(generale, 1028))
                portataFoglio = campo->text();
        Fotografa(d, QStringLiteral("drycooler-foglio"));
        CUtente::Premi(&d, qobject_cast<CRisultatoSheet*>(&d) ? TrovaControllo<QPushButton>(&d, 2)->text()
                                                              : QStringLiteral("OK"));
    });
    Rispondi("CJovDlgStampa", StampaInPdf);
    QString codice;
    double portata = 0.0;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        CDrycoolerView* v = DrycoolerCalcolato(u);
        ASSERT_TRUE(v && v->Griglia()->Parametri()->NumeroRighe() >= 2) << "no candidate listed";
        CParametriGriglia* p = v->Griglia()->Parametri();
        codice = p->TestoMostrato(2, CDrycoolerView::C_CODICE).trimmed();
        portata = p->Numero(2, CDrycoolerView::C_PORTATA_ARIA);
        ASSERT_TRUE(CUtente::ClicCella(v->Griglia(), 2, CDrycoolerView::C_RISULTATI));
        CUtente::Attendi();
        EXPECT_EQ(p->Numero(2, CDrycoolerView::C_SEGNO), 0.0) << "the ticks are as they were";
    });
    // Read as the user's locale writes it, whichever that is.
    const QString cifre = QString(portataFoglio).remove(QLatin1Char(' '));
    bool letto = false;
    double foglio = QLocale().toDouble(cifre, &letto);
    if (!letto || std::abs(foglio - portata) > 1.0)
        foglio = QLocale(QLocale::Italian).toDouble(cifre, &letto);
    EXPECT_NEAR(foglio, portata, 1.0) << portataFoglio.toStdString();
    const QString testo = SchedaStampata();
    EXPECT_TRUE(testo.contains(codice)) << codice.toStdString() << "\n" << testo.toStdString();
}
