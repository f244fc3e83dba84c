// Journeys through the batch and selection screens opened from a coil typed
// into the single-phase screen: each run once, with F3, to its results.
#include "CAnalisiResaView.h"
#include "CDrycoolerView.h"
#include "CLiquidiCombo.h"
#include "CDAOCombo.h"
#include "CSelectCoilGridWnd.h"
#include "CEditHNum.h"
#include "CGenGridWnd.h"
#include "CMainFrame.h"
#include "CMonoView.h"
#include "CMultiCalcView.h"
#include "CMultiCalcViewGen.h"
#include "CMultiGridWnd.h"
#include "CParametriGriglia.h"
#include "CSelEdit.h"
#include "CSelectCoilView.h"
#include "CServPage1.h"
#include "ColonneMultiCalc.h"
#include "ColonneRisultati.h"
#include "CTubiEdit.h"
#include "IdControllo.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include "ComandiFrame.h"
#include "CasiBatteria.h"
#include "Percorso.h"

using namespace ComandiFrame;

// The coil rated, then swept over the air flow on the capacity analysis:
// F3 there rates one row per step, more air giving more capacity; the page
// printed to PDF carries each point's capacity and air outlet as the grid.
TEST_F(Percorso, AnalisiResaDellaBatteriaCalcolata)
{
    Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
    Rispondi("CLumoDlgStampa", StampaInPdf);
    // The file the program proposes, in the PDF folder, saved as it is.
    Rispondi("QFileDialog", SalvaComeProposto);
    QStringList valori;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        AcquaRefrigerataPerRanghi(u);
        u.Tasto(Qt::Key_F3);
        CAnalisiResaView* a = AnalisiResaCalcolata(u);
        ASSERT_NE(a, nullptr);
        Fotografa(u.Frame(), QStringLiteral("analisi-resa"));
        ASSERT_EQ(a->Righe().size(), 3u);
        EXPECT_LT(a->Righe()[0].r.potenza, a->Righe()[2].r.potenza);
        const CParametriGriglia* g = a->Griglia()->Parametri();
        for (int r = 2; r <= 4; ++r)
            for (const int c : {int(CAnalisiResaView::COL_POTENZA), int(CAnalisiResaView::COL_T_ARIA_USCITA)})
                valori << QString::number(g->Numero(r, c), 'f', 2);
        ASSERT_TRUE(u.Barra(CAnalisiResaView::ID_STAMPA_BARRA));
        CUtente::Attendi();
    });
    EXPECT_TRUE(m_messaggi.empty()) << m_messaggi.front().testo.toStdString();
    const QStringList pdf = File(QStringLiteral("*.PDF"));
    ASSERT_EQ(pdf.size(), 1) << pdf.join(QLatin1Char(' ')).toStdString();
    const QString testo = TestoPdf(pdf.front());
    for (const QString& v : valori) {
        // The sheet prints a figure without its trailing zeros (11.90 as 11.9).
        QString corto = v;
        while (corto.contains(QLatin1Char('.')) && (corto.endsWith(QLatin1Char('0')) || corto.endsWith(QLatin1Char('.')))) corto.chop(1);
        EXPECT_TRUE(testo.contains(v) || testo.contains(QString(v).replace(QLatin1Char('.'), QLatin1Char(','))) || testo.contains(corto)
                    || testo.contains(QString(corto).replace(QLatin1Char('.'), QLatin1Char(','))))
            << v.toStdString() << "\n" << testo.toStdString();
    }
}

// "Calcoli multipli" takes the typed coil into the multi-calculation's first
// row; F3 there rates it.
TEST_F(Percorso, CalcoliMultipliDellaBatteriaDigitata)
{
    Avvia(DITTA_JOV, [&](CUtente& u) {
        AcquaRefrigerata(u);
        ASSERT_TRUE(u.Menu(ID_CALCOLI_MULTIPLI));
        auto* m = qobject_cast<CMultiCalcView*>(u.Schermata());
        ASSERT_NE(m, nullptr);
        EXPECT_FALSE(u.Abilitato(32883)) << "nothing to print before a run";
        // A value typed in the last row and left with Down is kept, and Down
        // goes on to a new row; back on the value, what is typed replaces it.
        const auto digita = [&u](const char* cifre) {
            for (const char* c = cifre; *c; ++c)
                u.Tasto(Qt::Key_0 + (*c - '0'));
        };
        ASSERT_TRUE(CUtente::ClicCella(m->GrigliaDati(), 2, colonne_dati::PORTATA_ARIA));
        digita("3950");
        u.Tasto(Qt::Key_Down);
        EXPECT_EQ(m->ParametriDati().Testo(2, colonne_dati::PORTATA_ARIA), QStringLiteral("3950"));
        EXPECT_EQ(m->ParametriDati().NumeroRighe(), 3) << "Down on the last row adds one";
        EXPECT_EQ(m->GrigliaDati()->CellaCorrente().riga, 3);
        u.Tasto(Qt::Key_Up);
        digita("8000");
        u.Tasto(Qt::Key_Return);
        EXPECT_EQ(m->ParametriDati().Testo(2, colonne_dati::PORTATA_ARIA), QStringLiteral("8000"));
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        Fotografa(u.Frame(), QStringLiteral("calcoli-multipli"));
        EXPECT_GE(m->ParametriRisultati().NumeroRighe(), 2);
        EXPECT_TRUE(u.Abilitato(32883)) << "the results print once rated";
    });
    EXPECT_TRUE(m_messaggi.empty()) << m_messaggi.front().testo.toStdString();
}

// The optimisation opened on the typed coil lists candidates with F3; the
// first, ticked and printed, gets a data sheet naming its coil.
TEST_F(Percorso, OttimizzazioneDellaBatteriaDigitata)
{
    Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
    Rispondi("CJovDlgStampa", StampaInPdf);
    QString codice;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        // The optimisation starts from the coil as last rated.
        AcquaRefrigerata(u);
        u.Tasto(Qt::Key_F3);
        CSelectCoilView* o = OttimizzazioneCalcolata(u);
        ASSERT_NE(o, nullptr);
        Fotografa(u.Frame(), QStringLiteral("ottimizzazione"));
        CParametriGriglia* p = o->Griglia();
        ASSERT_GE(p->NumeroRighe(), 3) << "candidates listed";
        ASSERT_TRUE(CUtente::ClicCella(TrovaControllo<CSelectCoilGridWnd>(o, 1159), 2, CSelectCoilView::C_STAMPA));
        EXPECT_EQ(p->Numero(2, CSelectCoilView::C_STAMPA), 1.0) << "the candidate is ticked for print";
        codice = p->TestoMostrato(2, colonneRisultati::CODICE).trimmed();
        ASSERT_TRUE(u.Barra(CSelectCoilView::ID_STAMPA_SELEZIONATE));
        CUtente::Attendi();
    });
    for (const auto& m : m_messaggi)
        ADD_FAILURE() << m.testo.toStdString();
    const QStringList pdf = File(QStringLiteral("*.PDF"));
    ASSERT_FALSE(pdf.isEmpty()) << "no data sheet written";
    EXPECT_TRUE(TestoPdf(pdf.front()).contains(codice)) << codice.toStdString();
}

// The property calculator of the Tools menu: moist air at 20 °C and 50 %
// relative humidity at sea level has an enthalpy of about 38.6 kJ/kg of dry
// air (psychrometric chart, ASHRAE Fundamentals), shown in J/kg.
TEST_F(Percorso, CalcolatoreDiProprieta)
{
    double entalpia = 0.0;
    Rispondi("CServSheet", [&](QDialog& d) {
        // The moist-air page, open first.
        CServPage1* aria = AriaUmida20e50(d);
        ASSERT_NE(aria, nullptr);
        Fotografa(d, QStringLiteral("proprieta"));
        entalpia = Numero(TrovaControllo<QLineEdit>(aria, CServPage1::ID_ENTALPIA)->text());
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    Avvia(DITTA_JOV, [&](CUtente& u) { ASSERT_TRUE(u.Menu(ID_PROGRAMMI_UTILITA)); });
    EXPECT_NEAR(entalpia, 38600.0, 500.0);
    EXPECT_TRUE(m_messaggi.empty()) << m_messaggi.front().testo.toStdString();
}

// The dry-cooler selection: 100 kW of 30 % glycol from 45 to 40 °C into air
// at 35 °C; F3 lists candidates that hold the duty.
TEST_F(Percorso, SelezioneDrycooler)
{
    Avvia(DITTA_JOV, [&](CUtente& u) {
        CDrycoolerView* v = DrycoolerCalcolato(u);
        ASSERT_NE(v, nullptr);
        Fotografa(u.Frame(), QStringLiteral("drycooler"));
        EXPECT_GE(v->Griglia()->Parametri()->NumeroRighe(), 3) << "no candidate listed";
    });
    EXPECT_TRUE(m_messaggi.empty()) << m_messaggi.front().testo.toStdString();
}

// A steam condenser typed into the first row of the steam-condensate screen,
// its lists picked in their cells, and rated with F3: the steam condenses
// and its heat goes into the air.
TEST_F(Percorso, SistemaVaporeCondensaFinoAiRisultati)
{
    Avvia(DITTA_JOV, [&](CUtente& u) {
        ASSERT_TRUE(u.Scorciatoia(ID_SISTEMI_VAPORE));
        auto* v = qobject_cast<CMultiCalcViewGen*>(u.Schermata());
        ASSERT_NE(v, nullptr);
        using V = CMultiCalcViewGen;
        const auto scegli = [&](int colonna, const QString& voce) { ScegliNellaCella(v->m_gridDati, 2, colonna, voce); };
        scegli(V::CD_TIPO, QStringLiteral("Condensatore"));
        scegli(V::CD_LIQUIDO, QStringLiteral("Vapore"));
        const std::pair<int, const char*> numeri[] = {{V::CD_T_ARIA, "10"},      {V::CD_UMIDITA, "50"},
                                                      {V::CD_PORTATA_ARIA, "5000"}, {V::CD_VALORE, "2"},
                                                      {V::CD_LUNGHEZZA, "1000"}, {V::CD_ALTEZZA, "600"},
                                                      {V::CD_PASSO, "2"}, {V::CD_PRESSIONE, "2"}};
        scegli(V::CD_TIPO_CALCOLO, QStringLiteral("Ranghi"));
        for (const auto& [colonna, testo] : numeri)
            ASSERT_TRUE(CUtente::ScriviCella(v->m_gridDati, 2, colonna, QLatin1String(testo)));
        Fotografa(u.Frame(), QStringLiteral("vapore-digitato"));
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        Fotografa(u.Frame(), QStringLiteral("vapore-risultati"));
        EXPECT_EQ(v->RigaFallita(), 0) << v->MotivoFallimento().toStdString();
        const auto c = v->RigheCalcolate().find(2);
        ASSERT_NE(c, v->RigheCalcolate().end());
        EXPECT_GT(c->second.r.potenza, 0.0);
        EXPECT_GT(c->second.massaUscita, 0.0) << "steam condensed";
        EXPECT_GT(c->second.r.tUscitaGas, 10.0) << "the air warmed";
        // What the steam gives the air warms 5000 standard m3/h (1.2 kg/m3) by the sheet's difference.
        const double kw = c->second.r.potenza / 860.0;
        const double aria = 5000.0 * 1.2 / 3600.0 * 1.006 * (c->second.r.tUscitaGas - 10.0);
        EXPECT_NEAR(aria, kw, 0.03 * kw);
    });
    for (const MessaggioMostrato& m : m_messaggi)
        ADD_FAILURE() << m.testo.toStdString();
}
