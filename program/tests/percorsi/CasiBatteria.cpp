/*
 * Drives the program's coil screens as a user would, typing fixed cases through CUtente and
 * answering the dialogs that open on the way. The functions that rate a case open its screen,
 * check that the right view is in front, fill it, start the calculation and return that view, or
 * null when it cannot be reached. The printing functions build on them or repeat their steps,
 * choose a result row and press the print button, so the test must have its answers to the print
 * windows ready beforehand. Helpers act on whatever screen is in front, so opening the screen
 * comes first. A failed ASSERT leaves only the function it stands in, and callers that must stop
 * have to check for it.
 */
#include "CasiBatteria.h"
#include "CAnalisiResaView.h"

#include "CDAOCombo.h"
#include "CDrycoolerView.h"
#include "CGenGridWnd.h"
#include "CGeometriaC.h"
#include "CRecoveryView.h"
#include "CEditHNum.h"
#include "CLiquidiCombo.h"
#include "CFormBatteria.h"
#include "CListiniView.h"
#include "CMonoView.h"
#include "CMultiCalcView.h"
#include "CMultiCalcViewGen.h"
#include "CParametriGriglia.h"
#include "CPluvinaApp.h"
#include "ColonneMultiCalc.h"
#include "CMultiGridWnd.h"
#include "COptGenerale.h"
#include "COptions.h"
#include "CSelEdit.h"
#include "CSelectCoilGridWnd.h"
#include "CSelectCoilView.h"
#include "CServPage1.h"
#include "CTubiEdit.h"
#include "ComandiFrame.h"
#include "IdControllo.h"
#include "Utente.h"

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDialog>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Liquids by their codes, and texts of the lists picked from.
constexpr int LIQUIDO_ACQUA = 1;
constexpr int LIQUIDO_VAPORE = 9;
// Ids of texts, not the words themselves: g_language turns them into the entry as the list shows
// it.
constexpr long TESTO_CONDENSATORE = 120;
constexpr long TESTO_RANGHI = 40060;

// The coil and its air and water, with the duty given by `dato` typed before.
void Condizioni(CUtente& u, const std::function<void(CMonoView&)>& dato)
{
    // The cast gives null when another screen is in front, so the single-phase screen must already
    // be the current one. The ASSERT then ends this function before a field is touched.
    auto* v = qobject_cast<CMonoView*>(u.Schermata());
    ASSERT_NE(v, nullptr);
    CUtente::Scrivi(v->m_numLunghezza, QStringLiteral("1200"));
    CUtente::Scrivi(v->m_editTubi, QStringLiteral("24"));
    dato(*v);
    CUtente::Scrivi(v->m_numTAria, QStringLiteral("27"));
    CUtente::Scrivi(v->m_numUmidita, QStringLiteral("50"));
    CUtente::Scrivi(v->m_numPortataAria, QStringLiteral("5000"));
    CUtente::Scrivi(v->m_numTLiquido, QStringLiteral("7"));
    CUtente::Scrivi(v->m_numPortataLiquido, QStringLiteral("12"));
}

} // namespace

void AcquaRefrigerata(CUtente& u)
{
    // Only the two values are typed here; the lists saying what they mean stay as they are. The 13
    // is an air outlet temperature and the 40 a pressure drop only while m_tipoDato and
    // m_tipoDatoLiquido still stand on those choices, which AcquaRefrigerataPerRanghi changes.
    Condizioni(u, [](CMonoView& v) {
        CUtente::Scrivi(v.m_numValore, QStringLiteral("13"));
        CUtente::Scrivi(v.m_numValoreLiquido, QStringLiteral("40"));
    });
}

void AcquaRefrigerataPerRanghi(CUtente& u)
{
    Condizioni(u, [](CMonoView& v) {
        // Each kind of datum is picked before its number, so the 5 is entered as rows and the 9 as
        // circuits. A pick that fails is recorded by EXPECT and the typing goes on.
        EXPECT_TRUE(CUtente::Scegli(v.m_tipoDato, g_language.GetText(10200).trimmed()));
        CUtente::Scrivi(v.m_numValore, QStringLiteral("5"));
        EXPECT_TRUE(CUtente::Scegli(v.m_tipoDatoLiquido, g_language.GetText(10360).trimmed()));
        CUtente::Scrivi(v.m_numValoreLiquido, QStringLiteral("9"));
    });
}

void MoltiplicatoreInStampa(QDialog& dialogo)
{
    // The field is used without a check, so the window must have it; MoltiplicatoreSeChiesto makes
    // that check for windows that may not.
    CUtente::Scrivi(TrovaControllo<QLineEdit>(&dialogo, 1027), QStringLiteral("1.89"));
}

void StampaInPdf(QDialog& dialogo)
{
    // The captions are the Italian ones, so this answer suits the Italian interface; for another
    // language pass its captions to StampaInPdfNellaLingua.
    StampaInPdfNellaLingua(dialogo, QStringLiteral("Anteprima di stampa"), QStringLiteral("Esporta in PDF"));
}

namespace {

// Only the JOV and FENDRIX data-sheet windows ask for a multiplier.
void MoltiplicatoreSeChiesto(QDialog& dialogo)
{
    // A window may lack the field, hide it or disable it, and in those cases nothing is typed. The
    // pointer is tested first because the other two conditions use it.
    if (const auto* moltiplicatore = TrovaControllo<QLineEdit>(&dialogo, 1027);
        moltiplicatore && moltiplicatore->isVisible() && moltiplicatore->isEnabled())
        MoltiplicatoreInStampa(dialogo);
}

} // namespace

void CoilNelListino(CListiniView& listini, int lunghezza)
{
    // The fields are filled in the order of this table: rows, tubes, length, circuits.
    // QString::number writes plain digits with no thousands separator, so 1000 is typed as "1000".
    const std::pair<QLineEdit*, QString> misure[] = {{listini.m_form->m_ranghi, QStringLiteral("4")},
                                                     {listini.m_form->m_tubi, QStringLiteral("20")},
                                                     {listini.m_form->m_lunghezza, QString::number(lunghezza)},
                                                     {listini.m_form->m_circuiti, QStringLiteral("10")}};
    for (const auto& [campo, testo] : misure)
        CUtente::Scrivi(campo, testo);
}

void StampaSenzaUscita(QDialog& dialogo)
{
    MoltiplicatoreSeChiesto(dialogo);
    // Both boxes are cleared explicitly, so the result does not depend on what the window
    // proposes. OK comes last because it accepts the window.
    CUtente::Spunta(&dialogo, QStringLiteral("Anteprima di stampa"), false);
    CUtente::Spunta(&dialogo, QStringLiteral("Esporta in PDF"), false);
    CUtente::Premi(&dialogo, QStringLiteral("OK"));
}

void StampaInPdfNellaLingua(QDialog& dialogo, const QString& anteprima, const QString& pdf)
{
    MoltiplicatoreSeChiesto(dialogo);
    CUtente::Spunta(&dialogo, anteprima, false);
    // The value is left out here, which ticks the box, whereas the preview above is cleared with
    // an explicit false.
    CUtente::Spunta(&dialogo, pdf);
    CUtente::Premi(&dialogo, QStringLiteral("OK"));
}

// Picks an entry in a grid cell that is edited through a list. Its ASSERTs return from this
// function only, so a caller making several picks in a row goes on to the next one unless it
// checks for a fatal failure itself.
void ScegliNellaCella(QTableView* griglia, int riga, int colonna, const QString& voce)
{
    // A click on a list cell opens its list; the choice clicked is the cell's value.
    ASSERT_TRUE(CUtente::ClicCella(griglia, riga, colonna));
    CUtente::Attendi();
    // Qt makes cell editors children of the view's viewport, so the list is looked for there,
    // after the wait has given the click time to create it.
    auto* lista = griglia->viewport()->findChild<QComboBox*>();
    // Finding the combo box is not enough: its drop-down must be showing too, as it would be for a
    // user about to click an entry.
    ASSERT_TRUE(lista && lista->view()->isVisible()) << "no list opened in column " << colonna;
    EXPECT_TRUE(CUtente::Scegli(lista, voce));
    // Gives the grid time to take the choice before the caller turns to another cell.
    CUtente::Attendi();
}

void Bifase(CUtente& u, const char* scheda, const char* tAria, const char* ranghi, const char* refrigerante)
{
    // The tab is brought forward first because Schermata() returns the screen in front; the other
    // order would fill the previous tab.
    ASSERT_TRUE(u.Scheda(QLatin1String(scheda)));
    // The cast is to CPluvinaView rather than to one tab's own class, so the same typing serves
    // both the evaporator and the condenser.
    auto* v = qobject_cast<CPluvinaView*>(u.Schermata());
    ASSERT_NE(v, nullptr);
    CUtente::Scrivi(v->m_editTubi, QStringLiteral("24"));
    CUtente::Scrivi(v->m_numLunghezza, QStringLiteral("1200"));
    CUtente::Scrivi(v->m_numTAria, QLatin1String(tAria));
    CUtente::Scrivi(v->m_numUmidita, QStringLiteral("40"));
    CUtente::Scrivi(v->m_numPortataAria, QStringLiteral("6000"));
    // These are the same two text ids as in AcquaRefrigerataPerRanghi, so `ranghi` is entered as a
    // number of rows and the 8 below as circuits.
    EXPECT_TRUE(CUtente::Scegli(v->m_tipoDato, g_language.GetText(10200).trimmed()));
    CUtente::Scrivi(v->m_numValore, QLatin1String(ranghi));
    EXPECT_TRUE(CUtente::Scegli(v->m_tipoDatoLiquido, g_language.GetText(10360).trimmed()));
    CUtente::Scrivi(v->m_numValoreLiquido, QStringLiteral("8"));
    EXPECT_TRUE(CUtente::Scegli(v->m_comboFluido, QLatin1String(refrigerante)));
}

std::function<void(QDialog&)> Lingua(const QString& lingua)
{
    // The text is captured by value because the answer runs later, when the dialog opens, and the
    // caller's string may be gone by then.
    return [lingua](QDialog& opzioni) {
        // The cast is unchecked, so this answer must be registered only for the options sheet;
        // another dialog would be read as the wrong type.
        auto& foglio = static_cast<COptions&>(opzioni);
        EXPECT_TRUE(CUtente::Scegli(static_cast<COptGenerale*>(foglio.Pagina(0))->m_lingua, lingua));
        CUtente::Premi(&opzioni, QStringLiteral("OK"));
    };
}

namespace {

// Types the whole duty into a dry-cooler screen that is already open. Failed picks are recorded
// without stopping, so the later fields are still filled.
void DrycoolerCentoKw(CDrycoolerView& v)
{
    const auto campo = [&v](int id) { return TrovaControllo<QLineEdit>(&v, id); };
    // The fluid goes from its code to a text id and then to the word in the interface language.
    // The other lists here are picked by number, which does not depend on the language but does
    // depend on how their entries are arranged.
    EXPECT_TRUE(CUtente::Scegli(v.m_comboFluido, g_language.GetText(CLiquidiCombo::TestoFluido(LIQUIDO_ACQUA))));
    EXPECT_TRUE(CUtente::Scegli(v.m_comboGlicole, 0));
    CUtente::Scrivi(campo(1076), QStringLiteral("30"));
    EXPECT_TRUE(CUtente::Scegli(v.m_tipoCalcolo, 1));
    CUtente::Scrivi(campo(1018), QStringLiteral("100"));
    CUtente::Scrivi(campo(1020), QStringLiteral("35"));
    CUtente::Scrivi(campo(1021), QStringLiteral("40"));
    EXPECT_TRUE(CUtente::Scegli(v.m_selTemperatura, 0));
    CUtente::Scrivi(campo(1022), QStringLiteral("45"));
    EXPECT_TRUE(CUtente::Scegli(v.m_tipoDatoLiquido, 0));
    CUtente::Scrivi(campo(1023), QStringLiteral("40"));
    CUtente::Scrivi(campo(1025), QStringLiteral("50"));
    EXPECT_TRUE(CUtente::Scegli(v.m_filtroRapporto, 3));
}

} // namespace

CDrycoolerView* DrycoolerCalcolato(CUtente& u)
{
    if (!u.Scorciatoia(ComandiFrame::ID_DRYCOOLER))
        return nullptr;
    auto* v = qobject_cast<CDrycoolerView*>(u.Schermata());
    if (!v) {
        ADD_FAILURE() << "the dry-cooler screen did not open";
        return nullptr;
    }
    // Every edition opens on a geometry of its own range.
    EXPECT_GE(v->m_comboGeometria->currentIndex(), 0);
    // A refused entry is reported but does not stop the run, so a view returned from here means
    // that the screen opened, not that each value was accepted.
    DrycoolerCentoKw(*v);
    u.Tasto(Qt::Key_F3);
    // The wait comes before the return because callers such as DrycoolerStampato read the result
    // rows at once.
    CUtente::Attendi();
    return v;
}

CRecoveryView* RecuperoCalcolato(CUtente& u)
{
    if (!u.Menu(ComandiFrame::ID_RECUPERO))
        return nullptr;
    auto* v = qobject_cast<CRecoveryView*>(u.Schermata());
    // One pointer covers both failures: with another screen in front, or without the input grid,
    // it is null and the function gives up before typing.
    auto* ingresso = v ? TrovaControllo<CGenGridWnd>(v, 1158) : nullptr;
    if (!ingresso) {
        ADD_FAILURE() << "the heat-recovery screen did not open";
        return nullptr;
    }
    // Air flow, temperature, humidity, length, height; rows, circuits and flow left to the search.
    const char* righe[2][5] = {{"10000", "-5", "80", "1500", "720"}, {"10000", "22", "40", "1500", "720"}};
    // Grid rows count from 1 and the typed columns start at 2, hence the offsets into the table:
    // row 2, column 3 takes righe[1][1], the 22 °C of the return air.
    for (int r = 1; r <= 2; ++r)
        for (int c = 2; c <= 6; ++c)
            EXPECT_TRUE(CUtente::ScriviCella(ingresso, r, c, QString::fromLatin1(righe[r - 1][c - 2])));
    CUtente::Scrivi(TrovaControllo<QLineEdit>(v, 1076), QStringLiteral("30"));
    CUtente::Scrivi(TrovaControllo<QLineEdit>(v, 1041), QStringLiteral("35"));
    u.Tasto(Qt::Key_F3);
    CUtente::Attendi();
    return v;
}

CSelectCoilView* OttimizzazioneCalcolata(CUtente& u)
{
    if (!u.Menu(ComandiFrame::ID_OTTIMIZZAZIONE))
        return nullptr;
    auto* o = qobject_cast<CSelectCoilView*>(u.Schermata());
    if (!o) {
        ADD_FAILURE() << "the optimisation screen did not open";
        return nullptr;
    }
    // Only the limits of the search are typed; the coil itself is the one the screen opened with,
    // so it has to be set up before this call.
    CUtente::Scrivi(o->m_editVelMin, QStringLiteral("2"));
    CUtente::Scrivi(o->m_editVelMax, QStringLiteral("3"));
    CUtente::Scrivi(o->m_editLunghezzaMin, QStringLiteral("900"));
    CUtente::Scrivi(o->m_editLunghezzaMax, QStringLiteral("1800"));
    u.Tasto(Qt::Key_F3);
    CUtente::Attendi();
    return o;
}

// Row 2 of the steam-condensate screen typed as a steam condenser: 2 rows,
// 1000 x 600 mm, 2 mm fins, steam at 2.5 bar(a) heating 7000 m3/h of air
// at -5 °C (the steam it condenses stays below the tubes' velocity limit).
void CondensatoreAVapore(CMultiCalcViewGen& v)
{
    using V = CMultiCalcViewGen;
    // Picked by their texts in the interface language.
    ScegliNellaCella(v.m_gridDati, 2, V::CD_TIPO, g_language.GetText(TESTO_CONDENSATORE));
    // As for the dry cooler, the liquid's code is first turned into a text id, then into the word
    // the list shows.
    ScegliNellaCella(v.m_gridDati, 2, V::CD_LIQUIDO, g_language.GetText(CLiquidiCombo::TestoFluido(LIQUIDO_VAPORE)));
    ScegliNellaCella(v.m_gridDati, 2, V::CD_TIPO_CALCOLO, g_language.GetText(TESTO_RANGHI));
    // Cells are typed in this order, after the three list choices above. The pressure comes last,
    // and SistemaVaporeCalcolato later types 6 over its 2.5.
    const std::pair<int, const char*> condensatore[] = {
        {V::CD_T_ARIA, "-5"},      {V::CD_UMIDITA, "50"},    {V::CD_PORTATA_ARIA, "7000"}, {V::CD_VALORE, "2"},
        {V::CD_LUNGHEZZA, "1000"}, {V::CD_ALTEZZA, "600"}, {V::CD_PASSO, "2"},           {V::CD_PRESSIONE, "2.5"}};
    // The first refused cell ends the function and leaves the rest of the row untyped, so a caller
    // should not rate the row without checking for a fatal failure.
    for (const auto& [colonna, testo] : condensatore)
        ASSERT_TRUE(CUtente::ScriviCella(v.m_gridDati, 2, colonna, QLatin1String(testo)));
}

CAnalisiResaView* AnalisiResaCalcolata(CUtente& u)
{
    if (!u.Scorciatoia(ComandiFrame::ID_ANALISI_RESA))
        return nullptr;
    auto* a = qobject_cast<CAnalisiResaView*>(u.Schermata());
    if (!a) {
        ADD_FAILURE() << "the capacity analysis did not open";
        return nullptr;
    }
    // The last argument selects the start, the end and the step of the sweep: from 4000 to 6000 by
    // 1000 is a span of 2000, covered in two steps.
    CUtente::Scrivi(a->Campo(CPuntiAnalisi::PORTATA_ARIA, 0), QStringLiteral("4000"));
    CUtente::Scrivi(a->Campo(CPuntiAnalisi::PORTATA_ARIA, 1), QStringLiteral("6000"));
    CUtente::Scrivi(a->Campo(CPuntiAnalisi::PORTATA_ARIA, 2), QStringLiteral("1000"));
    // Run from the toolbar instead of with F3. A refused button is recorded as a failure, yet the
    // screen is still returned.
    EXPECT_TRUE(u.Barra(ComandiFrame::ID_ESEGUI_CALCOLO));
    return a;
}

void SalvaComeProposto(QDialog& d)
{
    // The buttons are reached as widgets, so this needs Qt's own file dialog; a native one has no
    // such button box inside it.
    auto* pulsanti = d.findChild<QDialogButtonBox*>();
    ASSERT_NE(pulsanti, nullptr);
    // Asked for by role, not caption, so the language does not matter. The result is null when the
    // box has no Save button, as in a dialog for opening files.
    QAbstractButton* salva = pulsanti->button(QDialogButtonBox::Save);
    ASSERT_NE(salva, nullptr);
    CUtente::Clic(salva);
}

CServPage1* AriaUmida20e50(QDialog& foglio)
{
    // Looked up by class among the sheet's descendants, so neither the page's position nor its
    // title matters.
    auto* aria = foglio.findChild<CServPage1*>();
    if (!aria) {
        ADD_FAILURE() << "no moist-air page";
        return nullptr;
    }
    CUtente::Scrivi(TrovaControllo<QLineEdit>(aria, CServPage1::ID_TEMPERATURA), QStringLiteral("20"));
    CUtente::Scrivi(TrovaControllo<QLineEdit>(aria, CServPage1::ID_UMIDITA), QStringLiteral("50"));
    // The button is found by its Italian caption, so the interface must be in Italian. Temperature
    // and humidity are typed before it is pressed because it works on them.
    CUtente::Premi(aria, QStringLiteral("Proprietà"));
    return aria;
}

void DrycoolerStampato(CUtente& u, bool ventilatori)
{
    CDrycoolerView* v = DrycoolerCalcolato(u);
    ASSERT_NE(v, nullptr);
    CParametriGriglia* p = v->Griglia()->Parametri();
    // Row 2 holds the first candidate, so a count below 2 means that the search found nothing to
    // print.
    ASSERT_GE(p->NumeroRighe(), 2) << "no candidate listed";
    if (ventilatori)
        ASSERT_TRUE(CUtente::ClicCella(v->Griglia(), 2, CDrycoolerView::C_VENTILATORE));
    // The tick is read after any fan choice, so the row is judged as that choice left it. It is
    // clicked only when unset, which leaves a row already ticked alone.
    if (p->Numero(2, CDrycoolerView::C_SEGNO) == 0.0)
        ASSERT_TRUE(CUtente::ClicCella(v->Griglia(), 2, CDrycoolerView::C_SEGNO));
    ASSERT_TRUE(u.Barra(CDrycoolerView::ID_STAMPA_SELEZIONE));
    CUtente::Attendi();
}

void MulticalcoloStampato(CUtente& u, const QString& cliente)
{
    ASSERT_TRUE(u.Menu(ComandiFrame::ID_CALCOLI_MULTIPLI));
    auto* m = qobject_cast<CMultiCalcView*>(u.Schermata());
    ASSERT_NE(m, nullptr);
    // The screen's customer is its stored rows' customer.
    CUtente::Scrivi(TrovaControllo<QLineEdit>(m, 1017), cliente);
    u.Tasto(Qt::Key_F3);
    CUtente::Attendi();
    // As in the dry cooler's list, the first result stands in row 2, so fewer than 2 rows means
    // that nothing was rated.
    ASSERT_GE(m->ParametriRisultati().NumeroRighe(), 2) << "no result";
    // This grid's tick is read as text, "1" when set; a row already ticked is not clicked again.
    if (m->ParametriRisultati().Testo(2, colonne_risultati::SPUNTA) != QLatin1String("1"))
        ASSERT_TRUE(CUtente::ClicCella(m->GrigliaRisultati(), 2, colonne_risultati::SPUNTA));
    ASSERT_TRUE(u.Barra(CMultiCalcView::ID_STAMPA_TUTTI));
    CUtente::Attendi();
}

CMultiCalcViewGen* SistemaVaporeCalcolato(CUtente& u)
{
    if (!u.Scorciatoia(ComandiFrame::ID_SISTEMI_VAPORE)) {
        ADD_FAILURE() << "the steam-condensate screen did not open";
        return nullptr;
    }
    auto* v = qobject_cast<CMultiCalcViewGen*>(u.Schermata());
    if (!v) {
        ADD_FAILURE() << "the steam-condensate screen is not in front";
        return nullptr;
    }
    // A failed ASSERT in there returns here as if nothing had happened, hence the HasFatalFailure
    // test below. That test covers the whole running test, so an earlier fatal failure also stops
    // the case before the pressure is typed.
    CondensatoreAVapore(*v);
    // Steam at 6 bar(a) (159 °C, within copper's 160 °C): below its velocity
    // limit through every edition's standard tubes, and through the thicker
    // walls of the stainless tubes the coil in front may lend the system.
    // Another cell first, so that the pressure's is typed over rather than edited.
    if (::testing::Test::HasFatalFailure() || !CUtente::ClicCella(v->m_gridDati, 2, CMultiCalcViewGen::CD_T_ARIA)
        || !CUtente::ScriviCella(v->m_gridDati, 2, CMultiCalcViewGen::CD_PRESSIONE, QStringLiteral("6"))) {
        ADD_FAILURE() << "the steam condenser could not be typed";
        return nullptr;
    }
    u.Tasto(Qt::Key_F3);
    CUtente::Attendi();
    // Zero means that no row failed; otherwise the value is the number of the row, reported with
    // its reason.
    if (v->RigaFallita() != 0) {
        ADD_FAILURE() << "row " << v->RigaFallita() << " not rated: " << v->MotivoFallimento().toStdString();
        return nullptr;
    }
    return v;
}

void SistemaVaporeStampato(CUtente& u)
{
    // Null stands for any step that failed on the way. The view is not kept, because the toolbar
    // acts on the screen in front.
    ASSERT_NE(SistemaVaporeCalcolato(u), nullptr);
    ASSERT_TRUE(u.Barra(ComandiFrame::ID_STAMPA_TUTTI));
    CUtente::Attendi();
}

void RecuperoStampato(CUtente& u)
{
    CRecoveryView* v = RecuperoCalcolato(u);
    ASSERT_NE(v, nullptr);
    // Results are in a grid of their own, 1159, separate from the input grid 1158. Its first pair
    // is in row 1, not in row 2 as in the dry-cooler and multi-calculation results.
    ASSERT_TRUE(CUtente::ClicCella(TrovaControllo<CGenGridWnd>(v, 1159), 1, 2));
    ASSERT_TRUE(u.Barra(ComandiFrame::ID_STAMPA_TUTTI));
    CUtente::Attendi();
}
