// Journeys through the batch screens to their printed output, read back
// from the PDF against the screen: the multi-calculation's table of 70
// calculations, and a steam-condensate system's data sheets.
#include "CCondView.h"
#include "CEditHNum.h"
#include "CGenGridWnd.h"
#include "CGeometriaC.h"
#include "CMultiCalcView.h"
#include "CMultiCalcViewGen.h"
#include "CMultiGridWnd.h"
#include "CParametriGriglia.h"
#include "CSelEdit.h"
#include "ColonneMultiCalc.h"
#include "IdControllo.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QMenu>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include "ComandiFrame.h"
#include "CasiBatteria.h"
#include "Percorso.h"

using namespace ComandiFrame;

namespace {

// Clicks the cell (riga, colonna) of a grid where the user sees it.
bool ClicCella(CGrigliaWnd* griglia, int riga, int colonna)
{
    const QAbstractItemModel* m = griglia->model();
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c) {
            const QModelIndex i = m->index(r, c);
            if (CParametriGriglia::RigaDi(i) != riga || CParametriGriglia::ColonnaDi(i) != colonna)
                continue;
            griglia->scrollTo(i);
            const QRect cella = griglia->visualRect(i);
            if (!cella.isValid() || !griglia->viewport()->rect().contains(cella.center()))
                return false;
            QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, cella.center());
            CUtente::Attendi();
            return true;
        }
    return false;
}

} // namespace

// The typed coil taken into the multi-calculation, copied to 70 rows with
// the row's copy button, rated with F3 and printed with "Stampa griglia" to
// PDF: one file, named after the customer, every calculation in it with its
// code and capacity as the result grid shows them.
TEST_F(Percorso, MulticalcoloDiSettantaRigheStampatoInGriglia)
{
    constexpr int calcoli = 70;
    Rispondi("CDlgStampaGen", [](QDialog& d) {
        CUtente::Scrivi(TrovaControllo<QLineEdit>(&d, 1017), QStringLiteral("Impianti Neri"));
        CUtente::Spunta(&d, QStringLiteral("Anteprima di stampa"), false);
        CUtente::Spunta(&d, QStringLiteral("Esporta in PDF"));
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    QStringList codici, potenze, perdite;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        AcquaRefrigerata(u);
        ASSERT_TRUE(u.Menu(ID_CALCOLI_MULTIPLI));
        auto* m = qobject_cast<CMultiCalcView*>(u.Schermata());
        ASSERT_NE(m, nullptr);
        for (int copia = 1; copia < calcoli; ++copia)
            ASSERT_TRUE(ClicCella(m->GrigliaDati(), 2, colonne_dati::PULSANTE));
        ASSERT_EQ(m->ParametriDati().NumeroRighe(), calcoli + 1);
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        const CParametriGriglia& r = m->ParametriRisultati();
        for (int riga = 2; riga <= calcoli + 1; ++riga) {
            codici << r.Testo(riga, colonne_risultati::CODICE);
            potenze << r.Testo(riga, colonne_risultati::POTENZA);
            // As the Italian grid print writes it.
            perdite << QString::number(Numero(r.Testo(riga, colonne_risultati::DP_LIQUIDO)), 'f', 2)
                           .replace(QLatin1Char('.'), QLatin1Char(','));
        }
        ASSERT_TRUE(u.Barra(CMultiCalcView::ID_STAMPA_GRIGLIA));
        Fotografa(u.Frame(), QStringLiteral("multicalcolo-70"));
    });
    const QStringList pdf = File(QStringLiteral("*.PDF"));
    ASSERT_EQ(pdf.size(), 1) << pdf.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(pdf.front().contains(QLatin1String("Impianti Neri")));
    ASSERT_EQ(m_messaggi.size(), 1u);
    EXPECT_TRUE(m_messaggi[0].testo.contains(QFileInfo(pdf.front()).fileName())) << m_messaggi[0].testo.toStdString();
    const QString testo = TestoPdf(pdf.front());
    ASSERT_FALSE(testo.isEmpty()) << "poppler-utils are needed to read the PDF";
    EXPECT_EQ(testo.count(QLatin1String("Impianti Neri")), 3) << "the customer heads each of the three pages";
    // The page heads the calculation's design conditions, and every quantity has a column with its unit.
    EXPECT_EQ(testo.count(QLatin1String("Pressione atmosferica")), 3) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QLatin1String("kPa"))) << testo.toStdString();
    // Each calculation's line: its number, its coil code, ..., its liquid pressure drop and its capacity, each on its own.
    for (int i = 1; i <= calcoli; ++i) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(codici[i - 1].isEmpty());
        const QRegularExpression riga(QStringLiteral("^\\s*%1\\s.*%2.*\\s%3\\s+%4\\s*$")
                                          .arg(i)
                                          .arg(QRegularExpression::escape(codici[i - 1]),
                                               QRegularExpression::escape(perdite[i - 1]),
                                               QRegularExpression::escape(potenze[i - 1])),
                                      QRegularExpression::MultilineOption);
        EXPECT_TRUE(riga.match(testo).hasMatch());
    }
}


// The batch grids edited as a spreadsheet: the multiple calculations' row 2
// selected and copied with Ctrl+C, Down past the last row for a new one,
// Ctrl+V there, the units row refusing typing; rated with F3, both rows give
// the same coil. On the steam-condensate screen the only row deleted, a new
// one comes from the grid's context menu and its coil kind from its list.
TEST_F(Percorso, GrigliaDeiCalcoliMultipliComeUnFoglioDiCalcolo)
{
    Avvia(DITTA_JOV, [&](CUtente& u) {
        AcquaRefrigerata(u);
        ASSERT_TRUE(u.Menu(ID_CALCOLI_MULTIPLI));
        auto* m = qobject_cast<CMultiCalcView*>(u.Schermata());
        ASSERT_NE(m, nullptr);
        CMultiGridWnd* dati = m->GrigliaDati();
        CParametriGriglia& p = m->ParametriDati();
        ASSERT_EQ(p.NumeroRighe(), 2);
        // The units row takes no typing.
        ASSERT_TRUE(CUtente::ClicCella(dati, 1, colonne_dati::LUNGHEZZA));
        QTest::keyClick(dati, Qt::Key_5);
        EXPECT_FALSE(dati->StaModificando()) << "the units row";
        // Row 2 from the length to the fin pitch, copied.
        ASSERT_TRUE(CUtente::ClicCella(dati, 2, colonne_dati::LUNGHEZZA));
        const QModelIndex ultima = p.IndiceDi(2, colonne_dati::PASSO_ALETTE);
        dati->scrollTo(ultima);
        QTest::mouseClick(dati->viewport(), Qt::LeftButton, Qt::ShiftModifier, dati->visualRect(ultima).center());
        QTest::keyClick(dati, Qt::Key_C, Qt::ControlModifier);
        // Down past the last row, back to the length's column, and paste.
        ASSERT_TRUE(CUtente::ClicCella(dati, 2, colonne_dati::LUNGHEZZA));
        QTest::keyClick(dati, Qt::Key_Down);
        CUtente::Attendi();
        ASSERT_EQ(p.NumeroRighe(), 3) << "Down on the last row adds one";
        QTest::keyClick(dati, Qt::Key_V, Qt::ControlModifier);
        CUtente::Attendi();
        for (int c = colonne_dati::LUNGHEZZA; c <= colonne_dati::PASSO_ALETTE; ++c)
            EXPECT_EQ(p.TestoMostrato(3, c), p.TestoMostrato(2, c)) << "column " << c;
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        Fotografa(u.Frame(), QStringLiteral("multicalcolo-incollato"));
        const CParametriGriglia& r = m->ParametriRisultati();
        ASSERT_GE(r.NumeroRighe(), 3);
        EXPECT_FALSE(r.Testo(2, colonne_risultati::POTENZA).isEmpty());
        EXPECT_EQ(r.Testo(3, colonne_risultati::POTENZA), r.Testo(2, colonne_risultati::POTENZA));
        EXPECT_EQ(r.Testo(3, colonne_risultati::CODICE), r.Testo(2, colonne_risultati::CODICE));
        // A result takes no typing.
        ASSERT_TRUE(CUtente::ClicCella(m->GrigliaRisultati(), 2, colonne_risultati::POTENZA));
        QTest::keyClick(m->GrigliaRisultati(), Qt::Key_5);
        EXPECT_FALSE(m->GrigliaRisultati()->StaModificando()) << "a result cell";

        using V = CMultiCalcViewGen;
        // The Shortcuts bar is shown beside the coil screens.
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        ASSERT_TRUE(u.Scorciatoia(ID_SISTEMI_VAPORE));
        auto* v = qobject_cast<CMultiCalcViewGen*>(u.Schermata());
        ASSERT_NE(v, nullptr);
        CParametriGriglia& d = *v->m_gridDati->Parametri();
        ASSERT_EQ(v->RigheDati(), 2);
        // The only row goes with the context menu's Delete row; Add row brings a new one.
        const auto voce = [&](int riga, const QString& inizio) {
            const QModelIndex cella = d.IndiceDi(riga, V::CD_T_ARIA);
            const QPoint punto = v->m_gridDati->visualRect(cella).center();
            QContextMenuEvent evento(QContextMenuEvent::Mouse, punto, v->m_gridDati->viewport()->mapToGlobal(punto));
            QApplication::sendEvent(v->m_gridDati->viewport(), &evento);
            CUtente::Attendi();
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr) << "no context menu";
            for (QAction* a : menu->actions())
                if (a->text().startsWith(inizio) && a->isEnabled()) {
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                    CUtente::Attendi();
                    return;
                }
            ADD_FAILURE() << "no item " << inizio.toStdString();
            menu->close();
        };
        voce(2, QStringLiteral("Elimina riga"));
        ASSERT_EQ(d.NumeroRighe(), 1) << "no calculation row left";
        voce(1, QStringLiteral("Aggiungi riga"));
        ASSERT_EQ(d.NumeroRighe(), 2);
        ScegliNellaCella(v->m_gridDati, 2, V::CD_TIPO, QStringLiteral("Condensatore"));
        EXPECT_TRUE(d.TestoMostrato(2, V::CD_TIPO).startsWith(QStringLiteral("Condensatore")))
            << d.TestoMostrato(2, V::CD_TIPO).toStdString();
    });
    for (const auto& messaggio : m_messaggi)
        ADD_FAILURE() << messaggio.testo.toStdString();
}


// A cell typed into and left by a click on a print command: the click
// prints (its print window opens at the first click), with the value typed
// in the cell. Once with "Stampa", once with "Stampa griglia".
TEST_F(Percorso, UnClicSuUnaStampaDopoAverScrittoInUnaCellaStampa)
{
    QStringList finestre;
    for (const char* classe : {"CLumoDlgStampa", "CDlgStampaGen"})
        Rispondi(classe, [&](QDialog& d) {
            finestre << QLatin1String(d.metaObject()->className());
            d.reject();
        });
    Avvia(DITTA_JOV, [&](CUtente& u) {
        AcquaRefrigerata(u);
        ASSERT_TRUE(u.Menu(ID_CALCOLI_MULTIPLI));
        auto* m = qobject_cast<CMultiCalcView*>(u.Schermata());
        ASSERT_NE(m, nullptr);
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        ASSERT_GE(m->ParametriRisultati().NumeroRighe(), 2);
        CMultiGridWnd* dati = m->GrigliaDati();
        const struct {
            int comando;
            const char* finestra;
            const char* lunghezza;
        } casi[] = {{CMultiCalcView::ID_STAMPA, "CLumoDlgStampa", "1100"},
                    {CMultiCalcView::ID_STAMPA_GRIGLIA, "CDlgStampaGen", "1200"}};
        for (const auto& c : casi) {
            SCOPED_TRACE(c.finestra);
            finestre.clear();
            // Typed, not confirmed: the editor is still open when the command is clicked.
            ASSERT_TRUE(CUtente::ClicCella(dati, 2, colonne_dati::ALTEZZA));
            ASSERT_TRUE(CUtente::ClicCella(dati, 2, colonne_dati::LUNGHEZZA));
            for (const QChar ch : QString::fromLatin1(c.lunghezza)) {
                QWidget* fuoco = QApplication::focusWidget();
                QTest::keyClick(fuoco ? fuoco : dati, ch.toLatin1());
                CUtente::Attendi();
            }
            ASSERT_TRUE(dati->StaModificando());
            ASSERT_TRUE(u.Barra(c.comando));
            CUtente::Attendi();
            EXPECT_EQ(finestre, QStringList{QLatin1String(c.finestra)}) << "the first click prints";
            EXPECT_EQ(m->ParametriDati().Testo(2, colonne_dati::LUNGHEZZA), QLatin1String(c.lunghezza));
        }

        // The same on the steam-condensate screen.
        using V = CMultiCalcViewGen;
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        ASSERT_TRUE(u.Scorciatoia(ID_SISTEMI_VAPORE));
        auto* v = qobject_cast<V*>(u.Schermata());
        ASSERT_NE(v, nullptr);
        ASSERT_NO_FATAL_FAILURE(CondensatoreAVapore(*v));
        ASSERT_TRUE(CUtente::ClicCella(v->m_gridDati, 2, V::CD_T_ARIA));
        ASSERT_TRUE(CUtente::ScriviCella(v->m_gridDati, 2, V::CD_PRESSIONE, QStringLiteral("5")));
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        ASSERT_EQ(v->RigaFallita(), 0) << v->MotivoFallimento().toStdString();
        for (const auto& [comando, finestra] : {std::pair{int(V::ID_STAMPA), "CLumoDlgStampa"},
                                                std::pair{int(V::ID_STAMPA_GRIGLIA), "CDlgStampaGen"}}) {
            SCOPED_TRACE(finestra);
            finestre.clear();
            ASSERT_TRUE(CUtente::ClicCella(v->m_gridDati, 2, V::CD_T_ARIA));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_4);
            CUtente::Attendi();
            ASSERT_TRUE(v->m_gridDati->StaModificando());
            ASSERT_TRUE(u.Barra(comando));
            CUtente::Attendi();
            EXPECT_EQ(finestre, QStringList{QLatin1String(finestra)}) << "the first click prints";
            EXPECT_EQ(v->m_gridDati->Parametri()->Testo(2, V::CD_T_ARIA), QStringLiteral("4"));
        }
    });
}

// A chilled-water coil rated on the single-phase screen first; then, on the
// steam-condensate screen, a steam condenser (row 2) feeding its condensate
// to a water coil (row 3) behind it on the air side, rated with F3 and
// printed with "Stampa Tutti": each data sheet names its own row's coil
// (never the single-phase screen's), the steam condenser's sheet the
// pressure its steam works at, the condensate coil's sheet gives the
// condensate's own properties and the flow the grid shows, and the coil
// weight.
TEST_F(Percorso, SistemaVaporeCondensaStampatoConLeBatterieDelleRighe)
{
    Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
    Rispondi("CJovDlgStampa", StampaInPdf);
    using V = CMultiCalcViewGen;
    QStringList codici, descrizioni;
    double portataCondensa = 0.0, tIngresso = 0.0, tUscita = 0.0;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        AcquaRefrigerata(u);
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        // The Shortcuts bar is shown beside the coil screens.
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        ASSERT_TRUE(u.Scorciatoia(ID_SISTEMI_VAPORE));
        auto* v = qobject_cast<CMultiCalcViewGen*>(u.Schermata());
        ASSERT_NE(v, nullptr);
        ASSERT_NO_FATAL_FAILURE(CondensatoreAVapore(*v));
        // Steam its 0.75 mm tubes carry within the velocity limit.
        ASSERT_TRUE(CUtente::ScriviCella(v->m_gridDati, 2, V::CD_PORTATA, QStringLiteral("197")));
        // The condensate coil: a copy of the row, made a water coil fed by row 2.
        ASSERT_TRUE(CUtente::ClicCella(v->m_gridDati, 2, V::CD_COPIA));
        ASSERT_EQ(v->RigheDati(), 3);
        ScegliNellaCella(v->m_gridDati, 3, V::CD_TIPO, QStringLiteral("Monofase"));
        ScegliNellaCella(v->m_gridDati, 3, V::CD_LIQUIDO, QStringLiteral("Acqua"));
        ASSERT_TRUE(CUtente::ScriviCella(v->m_gridDati, 3, V::CD_FONTE, QStringLiteral("2")));
        // Smaller tubes keep the condensate above its least velocity.
        ASSERT_TRUE(CUtente::ClicCella(v->m_gridDati, 3, V::CD_LUNGHEZZA));
        ASSERT_TRUE(CUtente::Scegli(v->m_comboGeometria, QStringLiteral("P25")));
        ASSERT_TRUE(CUtente::ScriviCella(v->m_gridDati, 3, V::CD_VALORE, QStringLiteral("2")));
        ASSERT_TRUE(CUtente::ScriviCella(v->m_gridDati, 3, V::CD_CIRCUITI, QStringLiteral("1")));
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        Fotografa(u.Frame(), QStringLiteral("vapore-condensa-risultati"));
        ASSERT_EQ(v->RigaFallita(), 0) << v->MotivoFallimento().toStdString();
        const CParametriGriglia& r = *v->m_gridRisultati->Parametri();
        for (int riga = 2; riga <= 3; ++riga) {
            codici << r.Testo(riga, V::CR_CODICE);
            descrizioni << r.Testo(riga, V::CR_DESCRIZIONE);
        }
        portataCondensa = r.Numero(3, V::CR_PORTATA);
        tIngresso = r.Numero(3, V::CR_T_INGRESSO);
        tUscita = r.Numero(3, V::CR_T_LIQUIDO);
        ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
        CUtente::Attendi();
    });
    for (const auto& m : m_messaggi)
        ADD_FAILURE() << m.testo.toStdString();
    const QStringList pdf = File(QStringLiteral("*.pdf"));
    ASSERT_EQ(pdf.size(), 1) << "one PDF for the whole print";
    const QString testo = TestoPdf(pdf.front());
    ASSERT_FALSE(testo.isEmpty()) << "poppler-utils are needed to read the PDF";
    // Each sheet and each offer names its row's coil, never the single-phase screen's.
    const QString semplice = testo.simplified();
    for (const QString& voce : codici + descrizioni) {
        ASSERT_FALSE(voce.isEmpty());
        EXPECT_TRUE(semplice.contains(voce.simplified())) << voce.toStdString() << "\n" << testo.toStdString();
    }
    EXPECT_FALSE(testo.contains(QStringLiteral("1200A"))) << "the single-phase screen's coil printed";
    // The condensate's sheet: its own flow as the grid shows it, the
    // properties of water at its temperatures (not chilled water's), the weight.
    const qsizetype condensa = testo.indexOf(QStringLiteral("Scheda tecnica batteria monofase"));
    ASSERT_GE(condensa, 0) << testo.toStdString();
    const QString foglio = testo.mid(condensa);
    static const QRegularExpression massa(QStringLiteral("Portata massica fluido\\s+(\\d+) kg/h"));
    EXPECT_EQ(massa.match(foglio).captured(1).toInt(), qRound(portataCondensa)) << foglio.toStdString();
    // The density the flow's litres are counted at: the inlet's.
    static const QRegularExpression densita(QStringLiteral("Densit\\S* all\\S*\\s+(\\d+,\\d+) kg/m"));
    const double rho = Numero(densita.match(foglio).captured(1));
    // Water of some 100-130 °C (IAPWS: 958 kg/m³ at 100 °C, 935 at 130 °C).
    EXPECT_GT(rho, 930.0) << "water at " << tIngresso << " °C";
    EXPECT_LT(rho, 990.0) << "water between " << tIngresso << " and " << tUscita << " °C";
    // The steam condenser's sheet: steam at 2.5 bar a works 1.5 bar above
    // the atmosphere, in tubes built for 2 bar more than it condenses at.
    const QString vapore = testo.left(condensa);
    static const QRegularExpression esercizio(QStringLiteral("Pressione di esercizio\\s+(\\d+,\\d) bar"));
    static const QRegularExpression massima(QStringLiteral("Pressione massima\\s+(\\d+,\\d) bar"));
    EXPECT_EQ(esercizio.match(vapore).captured(1), QStringLiteral("1,5")) << vapore.toStdString();
    EXPECT_EQ(massima.match(vapore).captured(1), QStringLiteral("4,5"));
    static const QRegularExpression peso(QStringLiteral("Peso batteria\\s+(\\d+) kg"));
    for (auto m = peso.globalMatch(testo); m.hasNext();)
        EXPECT_GT(m.next().captured(1).toInt(), 0);
    EXPECT_EQ(testo.count(peso), 2) << "each coil's weight printed";
}

// A steam condenser row given less steam than it condenses by itself: rated
// at that flow with circuits of its own choosing (its results row shows the
// flow, with the subcooling it gives, and the tube wall the design
// temperature needs), printed and stored with "Stampa Tutti", then opened
// on the condenser screen with that flow in kg/h and its saturation
// temperature to 2 decimals, where it rates to the same capacity, circuits,
// steam velocity and tube wall.
TEST_F(Percorso, CondensatoreDelSistemaVaporeAllaPortataDigitata)
{
    QString potenzaScheda, portataScheda;
    Rispondi("CRisultatoSheet", [&](QDialog& d) {
        // The general page of the sheet: capacity (kcal/h) and tube-side flow.
        for (QWidget* pagina : d.findChildren<QWidget*>())
            if (QLatin1String(pagina->metaObject()->className()) == QLatin1String("CRisGenPage")) {
                potenzaScheda = TrovaControllo<QLineEdit>(pagina, 1001)->text();
                portataScheda = TrovaControllo<QLineEdit>(pagina, 1031)->text();
            }
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    Rispondi("CJovDlgStampa", StampaInPdf);
    Rispondi("CLoadData", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("OK")); });
    using V = CMultiCalcViewGen;
    double potenza = 0.0, circuiti = 0.0, velocita = 0.0;
    QString portata;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        // The Shortcuts bar is shown beside the coil screens.
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        ASSERT_TRUE(u.Scorciatoia(ID_SISTEMI_VAPORE));
        auto* v = qobject_cast<CMultiCalcViewGen*>(u.Schermata());
        ASSERT_NE(v, nullptr);
        ASSERT_NO_FATAL_FAILURE(CondensatoreAVapore(*v));
        // Less steam than the coil condenses (all it condenses would need more
        // circuits than its 0.75 mm tubes take, on this screen as on the condenser's).
        portata = QStringLiteral("197");
        ASSERT_TRUE(CUtente::ScriviCella(v->m_gridDati, 2, V::CD_PORTATA, portata));
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        ASSERT_EQ(v->RigaFallita(), 0) << v->MotivoFallimento().toStdString();
        const CParametriGriglia& r = *v->m_gridRisultati->Parametri();
        EXPECT_EQ(r.Testo(2, V::CR_PORTATA), portata);
        EXPECT_GT(r.Numero(2, V::CR_SOTTORAFFREDDAMENTO), 1.0) << "less steam than the coil condenses";
        EXPECT_EQ(r.Numero(2, V::CR_TITOLO), 0.0);
        EXPECT_EQ(v->m_gridDati->Parametri()->Testo(2, V::CD_PORTATA), portata);
        potenza = r.Numero(2, V::CR_POTENZA);
        circuiti = r.Numero(2, V::CR_CIRCUITI);
        velocita = r.Numero(2, V::CR_VEL_LIQUIDO);
        // Steam condensing at 127 °C: the wall of the condenser screen's design-temperature rule, said in the row.
        EXPECT_TRUE(r.Testo(2, V::CR_MOTIVO).contains(QStringLiteral("0,75"))) << r.Testo(2, V::CR_MOTIVO).toStdString();
        ASSERT_GT(potenza, 0.0);
        Fotografa(u.Frame(), QStringLiteral("vapore-portata-digitata"));
        Fotografa(*v->m_gridRisultati, QStringLiteral("vapore-portata-digitata-note"));
        ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
        CUtente::Attendi();

        // The stored condenser on its own screen.
        ASSERT_TRUE(u.Scheda(QStringLiteral("Cond")));
        auto* c = qobject_cast<CCondView*>(u.Schermata());
        ASSERT_NE(c, nullptr);
        u.Tasto(Qt::Key_O, Qt::ControlModifier);
        CUtente::Attendi();
        EXPECT_EQ(c->m_numPortataLiquido->text(), portata);
        EXPECT_EQ(c->m_unitaPortata->currentIndex(), 0) << "kg/h";
        EXPECT_EQ(c->m_editTCondensazione->text(), QStringLiteral("127,42")) << "2.5 bar(a) of steam, to 2 decimals";
        EXPECT_DOUBLE_EQ(c->m_comboTubi->RetrieveCol(3).toDouble(), 0.75) << "the wall the row was stored with";
        Fotografa(u.Frame(), QStringLiteral("condensatore-portata-digitata"));
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        // The same coil: the same wall, circuits and steam velocity as its row.
        EXPECT_DOUBLE_EQ(c->m_pGeom->tubo.spessore, 0.75);
        EXPECT_EQ(c->m_pRisultati->circuiti, qRound(circuiti));
        EXPECT_NEAR(c->m_pRisultati->velLiquido, velocita, 0.006);
    });
    for (const auto& m : m_messaggi)
        ADD_FAILURE() << m.testo.toStdString();
    EXPECT_EQ(portataScheda, portata);
    EXPECT_NEAR(Numero(potenzaScheda), potenza, 0.005 * potenza) << potenzaScheda.toStdString();
}

// The steam-condensate grid's coil-kind list as a spreadsheet user handles
// it: Escape on the open list of an empty row writes nothing, a kind chosen
// is cleared with Delete, and a kind's name pasted with Ctrl+V is taken.
TEST_F(Percorso, LElencoDelSistemaVaporeSiLasciaSiSvuotaESiIncolla)
{
    Avvia(DITTA_JOV, [&](CUtente& u) {
        ASSERT_TRUE(u.Scorciatoia(ID_SISTEMI_VAPORE));
        auto* v = qobject_cast<CMultiCalcViewGen*>(u.Schermata());
        ASSERT_NE(v, nullptr);
        CParametriGriglia& d = *v->m_gridDati->Parametri();
        using V = CMultiCalcViewGen;
        // The list a click on the cell opened, once it shows, or null.
        const auto apri = [&] {
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(CUtente::ClicCella(v->m_gridDati, 2, V::CD_TIPO));
            auto* lista = v->m_gridDati->viewport()->findChild<QComboBox*>();
            EXPECT_TRUE(lista && QTest::qWaitFor([&] { return lista->view()->isVisible(); }))
                << "no list opened";
            return lista;
        };
        ASSERT_TRUE(d.TestoMostrato(2, V::CD_TIPO).isEmpty());
        QComboBox* lista = apri();
        ASSERT_NE(lista, nullptr);
        QTest::keyClick(lista->view(), Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !lista->view()->isVisible(); }));
        ASSERT_TRUE(CUtente::ClicCella(v->m_gridDati, 2, V::CD_T_ARIA));
        EXPECT_TRUE(d.TestoMostrato(2, V::CD_TIPO).isEmpty())
            << "Escape wrote " << d.TestoMostrato(2, V::CD_TIPO).toStdString();

        ScegliNellaCella(v->m_gridDati, 2, V::CD_TIPO, QStringLiteral("Condensatore"));
        ASSERT_TRUE(d.TestoMostrato(2, V::CD_TIPO).startsWith(QStringLiteral("Condensatore")));
        lista = apri();
        ASSERT_NE(lista, nullptr);
        lista->hidePopup();
        QTest::keyClick(lista, Qt::Key_Delete);
        CUtente::Attendi();
        EXPECT_TRUE(d.TestoMostrato(2, V::CD_TIPO).isEmpty())
            << "Delete left " << d.TestoMostrato(2, V::CD_TIPO).toStdString();

        QGuiApplication::clipboard()->setText(QStringLiteral("Evaporatore"));
        lista = apri();
        ASSERT_NE(lista, nullptr);
        lista->hidePopup();
        QTest::keyClick(lista, Qt::Key_V, Qt::ControlModifier);
        CUtente::Attendi();
        EXPECT_TRUE(d.TestoMostrato(2, V::CD_TIPO).startsWith(QStringLiteral("Evaporatore")))
            << "pasted: " << d.TestoMostrato(2, V::CD_TIPO).toStdString();
        Fotografa(u.Frame(), QStringLiteral("vapore-elenco-incollato"));
    });
    for (const auto& messaggio : m_messaggi)
        ADD_FAILURE() << messaggio.testo.toStdString();
}
