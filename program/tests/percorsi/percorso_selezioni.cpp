// Journeys through the selections an engineer signs, in JOV and FENDRIX:
// what the coil screens choose (circuits, rows, fans) and what they call a
// fault (red figures, refusals), each figure read from the screens, the
// dialogs and the printed sheets the user sees.
#include "CCondView.h"
#include "CAltezzaEdit.h"
#include "CDAOCombo.h"
#include "CDlgSelectFan.h"
#include "CEditH.h"
#include "CEditHNum.h"
#include "CEvapView.h"
#include "CGenGridWnd.h"
#include "CGeometriaC.h"
#include "CLiquidiCombo.h"
#include "CMainFrame.h"
#include "CMonoView.h"
#include "CMultiCalcViewGen.h"
#include "CMultiGridWnd.h"
#include "CParametriGriglia.h"
#include "CPaginaRisultati.h"
#include "CRisEvapPage.h"
#include "CRisGenPage.h"
#include "CRisultatoSheet.h"
#include "CSelEdit.h"
#include "CTubiEdit.h"
#include "CasiBatteria.h"
#include "ComandiFrame.h"
#include "IdControllo.h"
#include "Numeri.h"
#include "Percorso.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace ComandiFrame;

namespace {

struct EdizioneSelezioni {
    const char* nome;
    int ditta;
    const char* dialogoStampa; // the data sheet's print window of the edition
    // The steam system's condenser: its steam, bar(a), and the flow typed (kg/h, "" its own), for a
    // condensate that runs too slowly through one circuit of the edition's standard tubes.
    const char* pressioneVapore;
    const char* portataVapore;
};

class PercorsoSelezioni : public Percorso, public ::testing::WithParamInterface<EdizioneSelezioni> {};

// What the user reads on the general page of a results sheet.
struct PaginaLetta {
    QString circuiti, velocita, margine, condensa, brina, avvisoBrina, avvisi, ranghi, tUscitaAria;
    bool circuitiRossi = false, velocitaRossa = false, margineRosso = false, brinaMostrata = false,
         avvisiMostrati = false;
};

PaginaLetta LeggiPagina(QDialog& d)
{
    PaginaLetta g;
    const auto* pagina = d.findChild<CRisGenPage*>();
    if (!pagina) {
        ADD_FAILURE() << "no general page";
        return g;
    }
    const auto rosso = [pagina](int id) { return pagina->Campo(id)->ColoreTesto() == CPaginaRisultati::ROSSO; };
    g.circuiti = pagina->TestoDi(1033);
    g.circuitiRossi = rosso(1033);
    g.velocita = pagina->TestoDi(1005);
    g.velocitaRossa = rosso(1005);
    g.margine = pagina->TestoDi(1037);
    g.margineRosso = rosso(1037);
    g.ranghi = pagina->TestoDi(1032);
    g.tUscitaAria = pagina->TestoDi(1026);
    g.condensa = pagina->TestoDi(1128);
    g.brina = pagina->TestoDi(1340);
    g.brinaMostrata = !TrovaControllo<QWidget>(pagina, 1340)->isHidden();
    g.avvisoBrina = pagina->TestoDi(1343);
    const auto* avvisi = TrovaControllo<QLabel>(pagina, 1330);
    g.avvisi = avvisi->text();
    g.avvisiMostrati = !avvisi->isHidden();
    return g;
}

// The tab of `pagina` clicked on the results sheet.
void ApriScheda(CRisultatoSheet& foglio, QWidget* pagina)
{
    const int indice = foglio.Schede()->indexOf(pagina);
    ASSERT_GE(indice, 0);
    QTabBar* schede = foglio.Schede()->tabBar();
    QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(indice).center());
    CUtente::Attendi();
}

// An evaporator typed on the Evap tab: `tubi` x `ranghi` tubes of 1200 mm,
// air at `tAria` °C and `umidita` % at 6000 m3/h, the circuits left to the
// calculation, `refrigerante` evaporating at `tEvaporazione` °C from a
// liquid condensed at 40 °C.
void EvaporatoreDigitato(CUtente& u, const char* tubi, const char* ranghi, const char* tAria, const char* umidita,
                 const char* refrigerante, const char* tEvaporazione)
{
    ASSERT_TRUE(u.Scheda(QStringLiteral("Evap")));
    auto* v = qobject_cast<CEvapView*>(u.Schermata());
    ASSERT_NE(v, nullptr);
    CUtente::Scrivi(v->m_editTubi, QLatin1String(tubi));
    CUtente::Scrivi(v->m_numLunghezza, QStringLiteral("1200"));
    CUtente::Scrivi(v->m_numTAria, QLatin1String(tAria));
    CUtente::Scrivi(v->m_numUmidita, QLatin1String(umidita));
    CUtente::Scrivi(v->m_numPortataAria, QStringLiteral("6000"));
    EXPECT_TRUE(CUtente::Scegli(v->m_tipoDato, QStringLiteral("Numero ranghi")));
    CUtente::Scrivi(v->m_numValore, QLatin1String(ranghi));
    EXPECT_TRUE(CUtente::Scegli(v->m_tipoDatoLiquido, QStringLiteral("Numero circuiti")));
    CUtente::Scrivi(v->m_numValoreLiquido, QStringLiteral("0"));
    EXPECT_TRUE(CUtente::Scegli(v->m_comboFluido, QLatin1String(refrigerante)));
    CUtente::Scrivi(v->m_editTCondensazione, QStringLiteral("40"));
    CUtente::Scrivi(v->m_editTEvaporazione, QLatin1String(tEvaporazione));
}

} // namespace

// Items 1, 2 and 4 of the selections an engineer signs. An R407C evaporator
// at 5 °C on 24 x 3 = 72 tubes with its circuits left to the calculation: the
// circuits chosen divide the tubes and show black, the vapour's velocity
// shows black against a suction line's limits, no red figure is listed, and
// the circuit length is the tubes of a circuit times 1.2 m. Then R404A at
// -5 °C cooling air of 2 °C and 85 %: the results sheet tells the frost
// apart from the condensate and warns of it, and so does the printed data
// sheet.
TEST_P(PercorsoSelezioni, EvaporatoriSenzaRossiEConLaBrina)
{
    const EdizioneSelezioni e = GetParam();
    std::vector<PaginaLetta> letti;
    QString lunghezzaCircuito;
    Rispondi("CRisultatoSheet", [&](QDialog& d) {
        letti.push_back(LeggiPagina(d));
        auto& foglio = static_cast<CRisultatoSheet&>(d);
        Fotografa(d, QStringLiteral("selezioni-evap-%1-%2").arg(QLatin1String(e.nome)).arg(letti.size()));
        if (letti.size() == 1) {
            ApriScheda(foglio, foglio.PaginaEvaporatore());
            lunghezzaCircuito = foglio.PaginaEvaporatore()->TestoDi(1104);
        }
        CUtente::Premi(&d, letti.size() == 2 ? QStringLiteral("Stampa") : QStringLiteral("OK"));
    });
    Rispondi(e.dialogoStampa, StampaInPdf);
    Avvia(e.ditta, [&](CUtente& u) {
        EvaporatoreDigitato(u, "24", "3", "27", "50", "R407C", "5");
        u.Tasto(Qt::Key_F3);
        EvaporatoreDigitato(u, "24", "3", "2", "85", "R404A", "-5");
        u.Tasto(Qt::Key_F3);
    });
    for (const MessaggioMostrato& m : m_messaggi)
        ADD_FAILURE() << m.testo.toStdString();
    ASSERT_EQ(letti.size(), 2u);

    const PaginaLetta& r407c = letti[0];
    const int circuiti = r407c.circuiti.toInt();
    ASSERT_GT(circuiti, 0);
    EXPECT_EQ(72 % circuiti, 0) << circuiti << " circuits on 72 tubes";
    EXPECT_FALSE(r407c.circuitiRossi);
    EXPECT_FALSE(r407c.velocitaRossa) << r407c.velocita.toStdString() << " m/s";
    EXPECT_GT(Numero(r407c.velocita), 4.5);
    EXPECT_FALSE(r407c.avvisiMostrati) << r407c.avvisi.toStdString();
    EXPECT_DOUBLE_EQ(Numero(lunghezzaCircuito), 72 / circuiti * 1.2);
    EXPECT_FALSE(r407c.brinaMostrata);

    const PaginaLetta& r404a = letti[1];
    EXPECT_EQ(72 % r404a.circuiti.toInt(), 0);
    EXPECT_FALSE(r404a.circuitiRossi);
    EXPECT_FALSE(r404a.velocitaRossa) << r404a.velocita.toStdString() << " m/s";
    EXPECT_LT(Numero(r404a.tUscitaAria), 0.0);
    ASSERT_TRUE(r404a.brinaMostrata);
    EXPECT_GT(Numero(r404a.brina), 0.0);
    EXPECT_TRUE(r404a.avvisoBrina.contains(QStringLiteral("sotto 0 °C"))
                && r404a.avvisoBrina.contains(QStringLiteral("La resa cala")))
        << r404a.avvisoBrina.toStdString();

    const QStringList pdf = File(QStringLiteral("*.PDF"));
    ASSERT_EQ(pdf.size(), 1) << pdf.join(QLatin1Char(' ')).toStdString();
    const QString testo = TestoPdf(pdf.front());
    ASSERT_FALSE(testo.isEmpty()) << "poppler-utils are needed to read the PDF";
    static const QRegularExpression brina(QStringLiteral("Brina\\s+(\\d+[.,]\\d+)\\s+kg/h"));
    const QRegularExpressionMatch m = brina.match(testo);
    ASSERT_TRUE(m.hasMatch()) << testo.toStdString();
    EXPECT_NEAR(Numero(m.captured(1)), Numero(r404a.brina), 0.006);
    EXPECT_TRUE(testo.simplified().contains(QStringLiteral("La resa cala man mano che la brina cresce"))) << testo.toStdString();
}

// Item 3. A hot-water heater asked to warm 6000 m3/h from 15 to 24 °C, its
// rows searched: one row already leaves the air far warmer, and the results
// sheet says by how much (the margin red, the air's outlet against the one
// asked) and what to change. The steam heater FENDRIX users found: 3 bar(a),
// 11 tubes of 1500 mm, air at -5 °C and 80 %, 8000 m3/h to 50 °C and then to
// 30 °C: both rated (never a convergence error), within the steam's 20 m/s,
// each saying how far it exceeds the duty and why.
TEST_P(PercorsoSelezioni, RiscaldatoriPiuGrandiDellaRichiestaLoDicono)
{
    const EdizioneSelezioni e = GetParam();
    std::vector<PaginaLetta> letti;
    Rispondi("CRisultatoSheet", [&](QDialog& d) {
        letti.push_back(LeggiPagina(d));
        Fotografa(d, QStringLiteral("selezioni-riscaldatori-%1-%2").arg(QLatin1String(e.nome)).arg(letti.size()));
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    Avvia(e.ditta, [&](CUtente& u) {
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        auto* m = qobject_cast<CMonoView*>(u.Schermata());
        ASSERT_NE(m, nullptr);
        CUtente::Scrivi(m->m_editTubi, QStringLiteral("24"));
        CUtente::Scrivi(m->m_numLunghezza, QStringLiteral("1200"));
        CUtente::Scrivi(m->m_numTAria, QStringLiteral("15"));
        CUtente::Scrivi(m->m_numUmidita, QStringLiteral("50"));
        CUtente::Scrivi(m->m_numPortataAria, QStringLiteral("6000"));
        EXPECT_TRUE(CUtente::Scegli(m->m_tipoDato, 2));
        CUtente::Scrivi(m->m_numValore, QStringLiteral("24"));
        CUtente::Scrivi(m->m_numTLiquido, QStringLiteral("80"));
        EXPECT_TRUE(CUtente::Scegli(m->m_unitaPortataLiquido, 4));
        CUtente::Scrivi(m->m_numPortataLiquido, QStringLiteral("3000"));
        EXPECT_TRUE(CUtente::Scegli(m->m_tipoDatoLiquido, QStringLiteral("Numero circuiti")));
        CUtente::Scrivi(m->m_numValoreLiquido, QStringLiteral("6"));
        u.Tasto(Qt::Key_F3);

        ASSERT_TRUE(u.Scheda(QStringLiteral("Cond")));
        auto* c = qobject_cast<CCondView*>(u.Schermata());
        ASSERT_NE(c, nullptr);
        CUtente::Scrivi(c->m_editTubi, QStringLiteral("11"));
        CUtente::Scrivi(c->m_numLunghezza, QStringLiteral("1500"));
        CUtente::Scrivi(c->m_numTAria, QStringLiteral("-5"));
        CUtente::Scrivi(c->m_numUmidita, QStringLiteral("80"));
        CUtente::Scrivi(c->m_numPortataAria, QStringLiteral("8000"));
        EXPECT_TRUE(CUtente::Scegli(c->m_tipoDato, 2));
        CUtente::Scrivi(c->m_numValore, QStringLiteral("50"));
        EXPECT_TRUE(CUtente::Scegli(c->m_tipoDatoLiquido, QStringLiteral("Numero circuiti")));
        CUtente::Scrivi(c->m_numValoreLiquido, QStringLiteral("0"));
        EXPECT_TRUE(CUtente::Scegli(c->m_comboFluido, QStringLiteral("Vapore")));
        CUtente::Scrivi(c->m_numTLiquido, QStringLiteral("3"));
        u.Tasto(Qt::Key_F3);
        CUtente::Scrivi(c->m_numValore, QStringLiteral("30"));
        u.Tasto(Qt::Key_F3);
    });
    for (const MessaggioMostrato& m : m_messaggi)
        ADD_FAILURE() << m.testo.toStdString();
    EXPECT_FALSE(m_dialoghi.contains(QStringLiteral("CErrorDlg"))) << m_dialoghi.join(QLatin1Char(' ')).toStdString();
    ASSERT_EQ(letti.size(), 3u);

    const PaginaLetta& acqua = letti[0];
    EXPECT_EQ(acqua.ranghi, QStringLiteral("1"));
    EXPECT_GT(Numero(acqua.tUscitaAria), 30.0);
    EXPECT_TRUE(acqua.margineRosso);
    EXPECT_TRUE(acqua.avvisi.contains(QStringLiteral("supera la richiesta"))) << acqua.avvisi.toStdString();
    EXPECT_TRUE(acqua.avvisi.contains(QStringLiteral("aria in uscita a %1 °C invece di 24 °C").arg(acqua.tUscitaAria)))
        << acqua.avvisi.toStdString();
    EXPECT_TRUE(acqua.avvisi.contains(QStringLiteral("un solo rango"))) << acqua.avvisi.toStdString();

    for (std::size_t i : {1u, 2u}) {
        const PaginaLetta& vapore = letti[i];
        SCOPED_TRACE(i == 1 ? "50 °C" : "30 °C");
        EXPECT_GE(Numero(vapore.tUscitaAria), i == 1 ? 49.5 : 29.5);
        EXPECT_LE(Numero(vapore.velocita), 20.0);
        EXPECT_FALSE(vapore.velocitaRossa);
        EXPECT_TRUE(vapore.margineRosso) << vapore.margine.toStdString();
        EXPECT_TRUE(vapore.avvisi.contains(QStringLiteral("supera la richiesta"))) << vapore.avvisi.toStdString();
        EXPECT_TRUE(vapore.avvisi.contains(QStringLiteral("margine del %1 %").arg(vapore.margine))) << vapore.avvisi.toStdString();
    }
}

// Item 6. A coil 1500 mm long and 600 mm high at 6000 m3/h: its results
// sheet offers the fan selection, which lists arrays of two fans small
// enough for the face; a 1200 x 960 coil's selection shows its pressure
// rounded, not the tail of a long figure.
TEST_P(PercorsoSelezioni, VentilatoriPerOgniBatteria)
{
    const EdizioneSelezioni e = GetParam();
    int schede = 0;
    QStringList pressioni, numeri;
    int ventilatori = 0;
    Rispondi("CRisultatoSheet", [&](QDialog& d) {
        ++schede;
        EXPECT_TRUE(CUtente::Premi(&d, QStringLiteral("Selezione ventilatore")));
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    Rispondi("CDlgSelectFan", [&](QDialog& d) {
        auto& dialogo = static_cast<CDlgSelectFan&>(d);
        Fotografa(d, QStringLiteral("selezioni-ventilatori-%1-%2").arg(QLatin1String(e.nome)).arg(schede));
        pressioni << TrovaControllo<QLineEdit>(&d, 1018)->text();
        const CParametriGriglia* g = dialogo.Griglia()->Parametri();
        if (schede == 1) {
            ventilatori = g->NumeroRighe();
            for (int r = 1; r <= g->NumeroRighe(); ++r)
                numeri << g->Testo(r, CDlgSelectFan::C_NUMERO) + QLatin1Char('x')
                              + QString::number(g->Numero(r, CDlgSelectFan::C_DIAMETRO));
        }
        CUtente::Premi(&d, QStringLiteral("Annulla"));
    });
    Avvia(e.ditta, [&](CUtente& u) {
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        auto* m = qobject_cast<CMonoView*>(u.Schermata());
        ASSERT_NE(m, nullptr);
        for (const auto& [lunghezza, altezza] : {std::pair{"1500", "600"}, {"1200", "960"}}) {
            AcquaRefrigerata(u);
            CUtente::Scrivi(m->m_numLunghezza, QLatin1String(lunghezza));
            CUtente::Scrivi(m->m_editAltezza, QLatin1String(altezza));
            CUtente::Scrivi(m->m_numPortataAria, QStringLiteral("6000"));
            u.Tasto(Qt::Key_F3);
        }
    });
    // The coil screen may say the tube side drops a little more than asked; nothing else.
    for (const MessaggioMostrato& m : m_messaggi)
        if (!m.testo.startsWith(QStringLiteral("La perdita di carico lato tubi calcolata")))
            ADD_FAILURE() << m.testo.toStdString();
    EXPECT_EQ(schede, 2);
    ASSERT_EQ(pressioni.size(), 2);
    static const QRegularExpression unDecimale(QStringLiteral("^\\d+([.,]\\d)?$"));
    for (const QString& p : pressioni)
        EXPECT_TRUE(unDecimale.match(p).hasMatch()) << p.toStdString();
    EXPECT_GT(ventilatori, 0);
    EXPECT_TRUE(numeri.filter(QRegularExpression(QStringLiteral("^2x"))).size() > 0) << numeri.join(' ').toStdString();
    for (const QString& n : numeri)
        EXPECT_LE(n.section(QLatin1Char('x'), 1).toDouble(), 600.0) << n.toStdString();
}

// Items 5 and 7. A steam-condensate system: a steam condenser at 5 bar(a)
// feeding its condensate to a water coil of one circuit on the edition's
// standard tubes: the water runs too slowly there, and the run stops saying
// how slowly, the minimum, that no count of circuits reaches it and the
// flow it would need, the code last. On smaller tubes the system rates, and
// then prints as the other batch screens: its sheet ("Stampa": the reference
// typed in the print window, each coil's inputs and results, where the
// second coil took its air and water from) and its coils as a table ("Stampa
// griglia"), each to PDF with the figures the grid shows.
TEST_P(PercorsoSelezioni, SistemaVaporeRifiutaConLeCifreEStampa)
{
    const EdizioneSelezioni e = GetParam();
    using V = CMultiCalcViewGen;
    Rispondi("CLumoDlgStampa", [](QDialog& d) {
        CUtente::Scrivi(TrovaControllo<QLineEdit>(&d, 1018), QStringLiteral("Rif V-7"));
        CUtente::Spunta(&d, QStringLiteral("Anteprima di stampa"), false);
        CUtente::Spunta(&d, QStringLiteral("Esporta in PDF"));
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    Rispondi("QFileDialog", SalvaComeProposto);
    Rispondi("CDlgStampaGen", [](QDialog& d) {
        CUtente::Scrivi(TrovaControllo<QLineEdit>(&d, 1017), QStringLiteral("Impianti Vapore"));
        CUtente::Spunta(&d, QStringLiteral("Anteprima di stampa"), false);
        CUtente::Spunta(&d, QStringLiteral("Esporta in PDF"));
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    QString rifiuto, codiceVapore, noteVapore;
    QStringList potenzeKw;
    Avvia(e.ditta, [&](CUtente& u) {
        ASSERT_TRUE(u.Scorciatoia(ID_SISTEMI_VAPORE));
        auto* v = qobject_cast<CMultiCalcViewGen*>(u.Schermata());
        ASSERT_NE(v, nullptr);
        EXPECT_FALSE(u.Abilitato(V::ID_STAMPA)) << "nothing to print before a run";
        EXPECT_FALSE(u.Abilitato(V::ID_STAMPA_GRIGLIA));
        ASSERT_NO_FATAL_FAILURE(CondensatoreAVapore(*v));
        ASSERT_TRUE(CUtente::ClicCella(v->m_gridDati, 2, V::CD_T_ARIA));
        ASSERT_TRUE(CUtente::ScriviCella(v->m_gridDati, 2, V::CD_PRESSIONE, QLatin1String(e.pressioneVapore)));
        if (*e.portataVapore)
            ASSERT_TRUE(CUtente::ScriviCella(v->m_gridDati, 2, V::CD_PORTATA, QLatin1String(e.portataVapore)));
        ASSERT_TRUE(CUtente::ClicCella(v->m_gridDati, 2, V::CD_COPIA));
        ASSERT_EQ(v->RigheDati(), 3);
        ScegliNellaCella(v->m_gridDati, 3, V::CD_TIPO, QStringLiteral("Monofase"));
        ScegliNellaCella(v->m_gridDati, 3, V::CD_LIQUIDO, QStringLiteral("Acqua"));
        ASSERT_TRUE(CUtente::ScriviCella(v->m_gridDati, 3, V::CD_FONTE, QStringLiteral("2")));
        ASSERT_TRUE(CUtente::ScriviCella(v->m_gridDati, 3, V::CD_VALORE, QStringLiteral("2")));
        ASSERT_TRUE(CUtente::ScriviCella(v->m_gridDati, 3, V::CD_CIRCUITI, QStringLiteral("1")));
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        Fotografa(u.Frame(), QStringLiteral("selezioni-vapore-rifiuto-%1").arg(QLatin1String(e.nome)));
        EXPECT_EQ(v->RigaFallita(), 3);
        rifiuto = v->MotivoFallimento();

        // Smaller tubes keep the condensate above its least velocity.
        ASSERT_TRUE(CUtente::ClicCella(v->m_gridDati, 3, V::CD_LUNGHEZZA));
        ASSERT_TRUE(CUtente::Scegli(v->m_comboGeometria, QStringLiteral("P25")));
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        ASSERT_EQ(v->RigaFallita(), 0) << v->MotivoFallimento().toStdString();
        const CParametriGriglia& r = *v->m_gridRisultati->Parametri();
        for (int riga = 2; riga <= 3; ++riga) {
            potenzeKw << QString::number(RoundTo(v->RigheCalcolate().at(riga).r.potenza / 860.0, 2), 'f', 2);
        }
        codiceVapore = r.Testo(2, V::CR_CODICE);
        noteVapore = r.Testo(2, V::CR_MOTIVO);
        ASSERT_TRUE(u.Abilitato(V::ID_STAMPA));
        ASSERT_TRUE(u.Abilitato(V::ID_STAMPA_GRIGLIA));
        ASSERT_TRUE(u.Barra(V::ID_STAMPA));
        CUtente::Attendi();
        ASSERT_TRUE(u.Barra(V::ID_STAMPA_GRIGLIA));
        CUtente::Attendi();
    });
    ASSERT_FALSE(m_messaggi.empty());
    EXPECT_TRUE(m_messaggi.front().testo.contains(rifiuto)) << m_messaggi.front().testo.toStdString();
    static const QRegularExpression cifre(
        QStringLiteral("Velocità del liquido (\\d+[.,]?\\d*) m/s sotto il minimo di (\\d+[.,]?\\d*) m/s con 1 circuiti\\. "
                       "Nessun numero di circuiti la porta al minimo: .*Servono almeno \\d+ l/h di liquido .*"));
    const QRegularExpressionMatch m = cifre.match(rifiuto);
    ASSERT_TRUE(m.hasMatch()) << rifiuto.toStdString();
    EXPECT_LT(Numero(m.captured(1)), Numero(m.captured(2)));

    // The steam condenser's wall, thickened by the design temperature's rule (the row's notes say so), is in its designation.
    static const QRegularExpression parete(QStringLiteral("Parete del tubo cambiata da \\S+ a (\\S+) mm"));
    const QRegularExpressionMatch cambiata = parete.match(noteVapore);
    ASSERT_TRUE(cambiata.hasMatch()) << noteVapore.toStdString();
    EXPECT_TRUE(codiceVapore.endsWith(QStringLiteral("X%1mm").arg(cambiata.captured(1)))) << codiceVapore.toStdString();

    // The sheet and the table give each row's capacity in kW.
    const QStringList pdf = File(QStringLiteral("*.pdf"));
    ASSERT_EQ(pdf.size(), 2) << pdf.join(QLatin1Char(' ')).toStdString();
    for (const QString& file : pdf) {
        const QString testo = TestoPdf(file);
        ASSERT_FALSE(testo.isEmpty()) << "poppler-utils are needed to read the PDF";
        // The table's file names its kind of document in the print language.
        const bool tabella = file.contains(QLatin1String("Calcoli multipli"), Qt::CaseInsensitive);
        // Written as the print language writes it, with either decimal mark.
        for (const QString& potenza : potenzeKw)
            EXPECT_TRUE(testo.contains(potenza) || testo.contains(QString(potenza).replace(QLatin1Char('.'), QLatin1Char(','))))
                << file.toStdString() << ": " << potenza.toStdString() << "\n" << testo.toStdString();
        if (tabella) {
            EXPECT_TRUE(testo.contains(codiceVapore)) << testo.toStdString();
            continue;
        }
        FotografaPdf(file, QStringLiteral("selezioni-vapore-foglio-%1").arg(QLatin1String(e.nome)));
        // The date stands in the header beside the customer, apart from every coil's designation.
        static const QRegularExpression data(QStringLiteral("\\d{2}/\\d{2}/\\d{4}"));
        for (const QString& riga : TestoPdfSulFoglio(file).split(QLatin1Char('\n')))
            if (riga.contains(data))
                EXPECT_TRUE(riga.startsWith(QStringLiteral("Cliente"))) << riga.toStdString();
        // The system's sheet: the reference typed in the window, each coil's
        // inputs (the steam's pressure, the air typed on coil 1) and where
        // coil 2 took its inputs from.
        const QString foglio = testo.simplified();
        EXPECT_TRUE(foglio.contains(QStringLiteral("Rif V-7"))) << foglio.toStdString();
        EXPECT_TRUE(foglio.contains(QStringLiteral("bar(a)"))) << foglio.toStdString();
        EXPECT_TRUE(foglio.contains(QStringLiteral("-5,00")) || foglio.contains(QStringLiteral("-5.00"))) << foglio.toStdString();
        EXPECT_TRUE(foglio.contains(QStringLiteral("dall'uscita della batteria 2"))) << foglio.toStdString();
        EXPECT_FALSE(foglio.contains(QStringLiteral("Indice prezzo"))) << foglio.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Selezioni, PercorsoSelezioni,
                         ::testing::Values(EdizioneSelezioni{"JOV", DITTA_JOV, "CJovDlgStampa", "2.5", "197"},
                                           EdizioneSelezioni{"FENDRIX", DITTA_FENDRIX, "CJovDlgStampa", "5", ""}),
                         [](const auto& info) { return std::string(info.param.nome); });
