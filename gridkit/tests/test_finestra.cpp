#include "AiutoTest.h"
#include "CDialogoTrova.h"
#include "CGenGridWnd.h"
#include "CMultiGridWnd.h"
#include "CProfilo.h"
#include "CPittoreCella.h"
#include "CSelectCoilGridWnd.h"
#include "ColonneAiTesti.h"
#include "LarghezzeColonne.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

using Cella = CGrigliaWnd::Cella;

// A form holding one grid and an edit after it, shown headless.
template <typename G>
struct Banco {
    CFormaProva forma;
    G* griglia;
    QLineEdit* dopo;

    Banco(int righe, int colonne)
    {
        auto* l = new QVBoxLayout(&forma);
        griglia = new G(&forma);
        dopo = new QLineEdit(&forma);
        l->addWidget(griglia);
        l->addWidget(dopo);
        griglia->Inizializza();
        RiempiGriglia(*griglia->Parametri(), righe, colonne);
        forma.resize(700, 500);
        forma.show();
        forma.activateWindow();
        griglia->setFocus();
        QApplication::processEvents();
    }

    QPoint Centro(int r, int c) const { return griglia->visualRect(griglia->Parametri()->IndiceDi(r, c)).center(); }
    void Clic(int r, int c) { QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, Centro(r, c)); }
    void DoppioClic(int r, int c) { QTest::mouseDClick(griglia->viewport(), Qt::LeftButton, {}, Centro(r, c)); }
    QPoint SezioneRiga(int r) const
    {
        QHeaderView* h = griglia->verticalHeader();
        return {h->width() / 2, h->sectionViewportPosition(r - 1) + h->sectionSize(r - 1) / 2};
    }
    QPoint SezioneColonna(int c) const
    {
        QHeaderView* h = griglia->horizontalHeader();
        return {h->sectionViewportPosition(c - 1) + h->sectionSize(c - 1) / 2, h->height() / 2};
    }
    // Types into the grid: the first key opens the editor, the rest go to it.
    void Digita(const QString& testo)
    {
        QTest::keyClick(griglia, testo.front().toLatin1());
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, griglia) << "the first key opens an editor";
        QTest::keyClicks(editor, testo.mid(1));
    }
};

TEST(Finestra, FrecceSpostanoEDigitareModifica)
{
    Banco<CGrigliaWnd> b(5, 4);
    QSignalSpy cambiate(b.griglia, &CGrigliaWnd::cellaCambiata);
    ASSERT_TRUE(b.griglia->SetCellaCorrente(1, 1));
    QTest::keyClick(b.griglia, Qt::Key_Right);
    QTest::keyClick(b.griglia, Qt::Key_Down);
    EXPECT_EQ(b.griglia->CellaCorrente(), (Cella{2, 2}));
    b.Digita(QStringLiteral("rame"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents(); // the editor commits on the next turn of the loop
    EXPECT_EQ(b.griglia->Parametri()->Testo(2, 2), QStringLiteral("rame"));
    ASSERT_EQ(cambiate.count(), 1);
    EXPECT_EQ(cambiate.at(0).at(0).toInt(), 2);
    EXPECT_FALSE(b.griglia->StaModificando());
}

// A move that cannot leave the cell (Down on the last row of a grid that
// takes no rows, Up on the first) ends the typing there as a move to another
// row does: the value is kept and what is typed next starts a new value
// instead of running on.
TEST(Finestra, UnoSpostamentoCheRestaSullaCellaConcludeLaModifica)
{
    struct Caso {
        const char* nome;
        int riga;
        Qt::Key tasto;
    };
    const Caso casi[] = {{"Down on the last row", 5, Qt::Key_Down},
                         {"Up on the first row", 1, Qt::Key_Up},
                         {"Page Down on the last row", 5, Qt::Key_PageDown}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco<CGenGridWnd> b(5, 3);
        ASSERT_TRUE(b.griglia->SetCellaCorrente(c.riga, 2));
        b.Digita(QStringLiteral("395"));
        QTest::keyClick(QApplication::focusWidget(), c.tasto);
        QApplication::processEvents();
        EXPECT_EQ(b.griglia->Parametri()->Testo(c.riga, 2), QStringLiteral("395"));
        EXPECT_FALSE(b.griglia->StaModificando());
        b.Digita(QStringLiteral("9000"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(b.griglia->Parametri()->Testo(c.riga, 2), QStringLiteral("9000"));
    }
}

TEST(Finestra, NumeroRifiutatoSpiegatoESenzaPerdereIlTesto)
{
    Banco<CGrigliaWnd> b(3, 3);
    b.griglia->Parametri()->SetStile({1, 2, 3, 2, CIntervalloCelle::Tipo::Colonne},
                                     CStileCella().Numero(FormatoNumero::Generale, 0));
    CMessaggiMostrati messaggi;
    b.griglia->SetCellaCorrente(1, 2);
    b.Digita(QStringLiteral("12a"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The refusal and the reopened editor come through the event loop: wait
    // for them rather than a fixed time, which a loaded machine outruns.
    QTest::qWaitFor([&] { return !messaggi.testi.empty() && b.griglia->StaModificando(); }, 5000);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_TRUE(messaggi.testi[0].contains(QStringLiteral("12a")));
    EXPECT_EQ(b.griglia->Parametri()->Testo(1, 2), QStringLiteral("1,2")) << "the cell keeps its value";
    ASSERT_TRUE(b.griglia->StaModificando()) << "the editor opens again";
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->text(), QStringLiteral("12a")) << "with what was typed";
    editor->setText(QStringLiteral("12,5"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(b.griglia->Parametri()->Numero(1, 2), 12.5);
    EXPECT_EQ(b.griglia->Parametri()->TestoMostrato(1, 2), QStringLiteral("12,5"));
}

TEST(Finestra, SolaLetturaNonSiModifica)
{
    Banco<CGrigliaWnd> b(3, 3);
    b.griglia->Parametri()->SetSolaLettura(true);
    b.griglia->SetCellaCorrente(2, 2);
    QTest::keyClick(b.griglia, Qt::Key_X);
    EXPECT_FALSE(b.griglia->StaModificando());
    CMessaggiMostrati messaggi;
    QTest::keyClick(b.griglia, Qt::Key_Delete);
    EXPECT_EQ(b.griglia->Parametri()->Testo(2, 2), QStringLiteral("2,2"));
    EXPECT_EQ(messaggi.testi.size(), 1u);
}

// A click on the cell already selected opens its editor a moment later (a
// double click may follow); a key typed in that moment starts the typing and
// is not lost, and the click's editor does not open over it after.
TEST(Finestra, TastoSubitoDopoIlClicSullaCellaSelezionataNonSiPerde)
{
    Banco<CGrigliaWnd> b(3, 3);
    b.Clic(2, 2);
    b.Clic(2, 2);
    b.Digita(QStringLiteral("4000"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(b.griglia->Parametri()->Testo(2, 2), QStringLiteral("4000"));
    EXPECT_FALSE(b.griglia->StaModificando());
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    EXPECT_FALSE(b.griglia->StaModificando()) << "the click's editor is cancelled by the typing";

    // Without a key the click still opens the editor on what the cell holds.
    b.Clic(1, 1);
    b.Clic(1, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.griglia->StaModificando(); }, 5000));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->text(), b.griglia->Parametri()->Testo(1, 1));
    QTest::keyClick(editor, Qt::Key_Escape);
    QApplication::processEvents();

    // A drop-down cell opens its list at the click; closed at once, it stays closed.
    CStileCella elenco;
    elenco.Controllo(TipoControllo::Elenco).m_scelte = QStringLiteral("1\tRame\n2\tAlluminio");
    b.griglia->Parametri()->SetStile(CIntervalloCelle::Cella(3, 3), elenco);
    // A choice picked in the list closes it, as the list's own pick does.
    const auto chiudi = [&] {
        QApplication::processEvents();
        auto* lista = b.griglia->findChild<QComboBox*>();
        ASSERT_TRUE(lista);
        lista->setCurrentIndex(1);
        emit lista->activated(1);
        QApplication::processEvents();
    };
    b.Clic(3, 3);
    chiudi();
    b.Clic(3, 3);
    ASSERT_TRUE(b.griglia->StaModificando());
    chiudi();
    ASSERT_FALSE(b.griglia->StaModificando());
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    EXPECT_FALSE(b.griglia->StaModificando()) << "the click's editor does not open again";
}

TEST(Finestra, InvioPassaAllaCellaSuccessivaEPoiAlControlloDopo)
{
    struct Caso {
        Cella da;
        Cella a;
    };
    const Caso casi[] = {{{3, 2}, {3, 3}}, {{3, 4}, {4, 1}}, {{1, 4}, {2, 1}}};
    for (const auto& c : casi) {
        Banco<CGenGridWnd> b(5, 4);
        b.griglia->SetCellaCorrente(c.da.riga, c.da.colonna);
        QTest::keyClick(b.griglia, Qt::Key_Return);
        EXPECT_EQ(b.griglia->CellaCorrente(), c.a) << c.da.riga << "," << c.da.colonna;
    }
    Banco<CGenGridWnd> b(5, 4);
    b.griglia->Parametri()->NascondiColonne(4, 4);
    b.griglia->SetCellaCorrente(5, 3);
    QTest::keyClick(b.griglia, Qt::Key_Return);
    EXPECT_EQ(b.griglia->CellaCorrente(), (Cella{5, 3})) << "column 4 is hidden: (5, 3) is the last cell";
    EXPECT_TRUE(b.dopo->hasFocus()) << "the focus moves on to the next control";

    // Enter in an open editor stores the text and moves on.
    Banco<CGenGridWnd> e(3, 3);
    e.griglia->SetCellaCorrente(1, 1);
    e.Digita(QStringLiteral("77"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(e.griglia->Parametri()->Testo(1, 1), QStringLiteral("77"));
    EXPECT_EQ(e.griglia->CellaCorrente(), (Cella{1, 2}));
}

TEST(Finestra, ClicSullIntestazioneDiRigaAvvisaIlGenitore)
{
    Banco<CGenGridWnd> b(9, 3);
    QTest::mouseClick(b.griglia->verticalHeader()->viewport(), Qt::LeftButton, {}, b.SezioneRiga(7));
    b.Clic(4, 2);
    const auto m = b.forma.Di(WM_CLICK_INTESTAZIONE_RIGA);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(std::get<1>(m[0]), 7u);
    EXPECT_EQ(std::get<2>(m[0]), 2);
}

TEST(Finestra, DoppioClicSullaTestataOrdinaPerQuellaColonna)
{
    Banco<CGenGridWnd> b(4, 3);
    CParametriGriglia& g = *b.griglia->Parametri();
    const double valori[] = {30, 10, 40, 20};
    for (int r = 1; r <= 4; ++r)
        g.SetNumero(r, 2, valori[r - 1]);
    b.griglia->SetCellaCorrente(1, 1);
    QTest::mouseDClick(b.griglia->horizontalHeader()->viewport(), Qt::LeftButton, {}, b.SezioneColonna(2));
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(g.Numero(r, 2), 10.0 * r);
    EXPECT_EQ(b.griglia->CellaCorrente(), (Cella{0, 2}));
    EXPECT_EQ(g.Testo(1, 1), QStringLiteral("2,1")) << "whole rows move";

    // Alt+S sorts by the current cell's column; a double click on a data
    // cell or the corner does not sort.
    b.griglia->SetCellaCorrente(1, 1);
    b.DoppioClic(2, 3);
    EXPECT_EQ(g.Testo(1, 1), QStringLiteral("2,1"));
    b.griglia->SetCellaCorrente(2, 3);
    QTest::keyClick(b.griglia, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(g.Testo(1, 3), QStringLiteral("1,3")) << "texts 1,3 2,3 3,3 4,3 in order";
    EXPECT_EQ(g.Numero(1, 2), 30.0);
}

TEST(Finestra, GrigliaDatiMultiCalcoloAvvisaIlGenitore)
{
    Banco<CMultiGridWnd> b(6, 4);
    CParametriGriglia& g = *b.griglia->Parametri();
    g.SetStile({1, 1, 6, 1, CIntervalloCelle::Tipo::Colonne}, CStileCella().Controllo(TipoControllo::Pulsante));
    b.griglia->SetCellaCorrente(3, 2);
    b.forma.ricevuti.clear();

    // A push button: WM_CELLA_SPOSTATA and nothing else.
    b.Clic(4, 1);
    QApplication::processEvents();
    ASSERT_EQ(b.forma.ricevuti.size(), 1u);
    EXPECT_EQ(b.forma.ricevuti[0], std::make_tuple(int(WM_CELLA_SPOSTATA), WPARAM(4), LPARAM(1)));
    EXPECT_EQ(b.griglia->CellaCorrente(), (Cella{3, 2}));

    // A plain click: WM_CELLA_ATTIVATA sent before the move, then
    // WM_RIGA_CLICCATA posted, handled after it.
    b.forma.ricevuti.clear();
    b.Clic(5, 3);
    ASSERT_EQ(b.forma.ricevuti.size(), 1u);
    EXPECT_EQ(b.forma.ricevuti[0], std::make_tuple(int(WM_CELLA_ATTIVATA), WPARAM(5), LPARAM(3)));
    QApplication::processEvents();
    ASSERT_EQ(b.forma.ricevuti.size(), 2u);
    EXPECT_EQ(b.forma.ricevuti[1], std::make_tuple(int(WM_RIGA_CLICCATA), WPARAM(5), LPARAM(3)));

    // Header clicks post too; rows 0 and 1 never send WM_CELLA_ATTIVATA.
    b.forma.ricevuti.clear();
    QTest::mouseClick(b.griglia->horizontalHeader()->viewport(), Qt::LeftButton, {}, b.SezioneColonna(2));
    b.griglia->SetCellaCorrente(1, 2);
    QApplication::processEvents();
    EXPECT_EQ(b.forma.Di(WM_RIGA_CLICCATA).size(), 1u);
    EXPECT_TRUE(b.forma.Di(WM_CELLA_ATTIVATA).empty());
    EXPECT_TRUE(b.forma.Di(WM_CLICK_INTESTAZIONE_RIGA).empty());

    // Up and Down post the cell reached when the key is released.
    b.forma.ricevuti.clear();
    QTest::keyClick(b.griglia, Qt::Key_Down);
    QTest::keyClick(b.griglia, Qt::Key_Right);
    QApplication::processEvents();
    const auto clic = b.forma.Di(WM_RIGA_CLICCATA);
    ASSERT_EQ(clic.size(), 1u);
    EXPECT_EQ(clic[0], std::make_tuple(int(WM_RIGA_CLICCATA), WPARAM(2), LPARAM(2)));
}

TEST(Finestra, CancSuRigheSelezionateTogliSoloLaRigaCorrente)
{
    Banco<CMultiGridWnd> b(6, 3);
    CParametriGriglia& g = *b.griglia->Parametri();
    b.griglia->SetCellaCorrente(3, 2);
    // Only the current cell: Delete clears it, as the kit does.
    QTest::keyClick(b.griglia, Qt::Key_Delete);
    EXPECT_EQ(g.NumeroRighe(), 6);
    EXPECT_TRUE(g.Testo(3, 2).isEmpty());
    // Rows 2 to 4 selected: only row 3 goes.
    b.griglia->selectionModel()->select(
        QItemSelection(g.IndiceDi(2, 1), g.IndiceDi(4, 3)),
        QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(b.griglia, Qt::Key_Delete);
    ASSERT_EQ(g.NumeroRighe(), 5);
    EXPECT_EQ(g.Testo(3, 1), QStringLiteral("4,1"));
    EXPECT_EQ(g.Testo(2, 1), QStringLiteral("2,1"));
}

TEST(Finestra, GrigliaRisultatiAvvisaPerPulsantiEDoppioClic)
{
    Banco<CSelectCoilGridWnd> b(5, 5);
    CParametriGriglia& g = *b.griglia->Parametri();
    g.SetStile({1, 1, 5, 4, CIntervalloCelle::Tipo::Celle}, CStileCella().Controllo(TipoControllo::Pulsante));
    b.forma.ricevuti.clear();
    b.Clic(2, 1);
    b.Clic(4, 3);
    b.Clic(3, 2);
    b.Clic(3, 4);
    ASSERT_EQ(b.forma.ricevuti.size(), 2u);
    EXPECT_EQ(b.forma.ricevuti[0], std::make_tuple(int(WM_RIGA_RISULTATI), WPARAM(2), LPARAM(1)));
    EXPECT_EQ(b.forma.ricevuti[1], std::make_tuple(int(WM_RIGA_VENTILATORE), WPARAM(4), LPARAM(3)));

    b.forma.ricevuti.clear();
    b.DoppioClic(4, 5);
    const auto doppio = b.forma.Di(WM_GRIGLIA_DOPPIOCLICK);
    ASSERT_EQ(doppio.size(), 1u);
    EXPECT_EQ(doppio[0], std::make_tuple(int(WM_GRIGLIA_DOPPIOCLICK), WPARAM(4), LPARAM(5)));
    EXPECT_FALSE(b.griglia->StaModificando()) << "the base's double click does not edit";
}

TEST(Finestra, CopiaCelleMostrateSenzaQuelleNascoste)
{
    Banco<CGrigliaWnd> b(4, 4);
    CParametriGriglia& g = *b.griglia->Parametri();
    g.NascondiColonne(2, 2);
    g.SetStile({1, 3, 4, 3, CIntervalloCelle::Tipo::Colonne}, CStileCella().Numero(FormatoNumero::Fisso, 1));
    g.SetNumero(2, 3, 2.25);
    b.griglia->selectionModel()->select(QItemSelection(g.IndiceDi(1, 1), g.IndiceDi(2, 3)),
                                        QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(b.griglia, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1,1\t1,3\n2,1\t2,2"));
}

TEST(Finestra, TrovaPortaAllaCellaEDiceQuandoNonCe)
{
    Banco<CGenGridWnd> b(6, 4);
    b.griglia->Parametri()->SetTesto(5, 3, QStringLiteral("Alluminio"));
    b.griglia->SetCellaCorrente(1, 1);
    QTest::keyClick(b.griglia, Qt::Key_F3, Qt::AltModifier);
    auto* dialogo = b.griglia->findChild<CDialogoTrova*>();
    ASSERT_TRUE(dialogo);
    ASSERT_TRUE(dialogo->isVisible());
    dialogo->Testo()->setText(QStringLiteral("allum"));
    EXPECT_TRUE(dialogo->TrovaSuccessivo());
    EXPECT_EQ(b.griglia->CellaCorrente(), (Cella{5, 3}));
    CGrigliaWnd::OpzioniTrova intera;
    intera.cellaIntera = true;
    EXPECT_FALSE(b.griglia->Trova(QStringLiteral("allum"), intera));
    EXPECT_TRUE(b.griglia->Trova(QStringLiteral("3,4"), intera));
    EXPECT_EQ(b.griglia->CellaCorrente(), (Cella{3, 4})) << "the search wraps round";
    CMessaggiMostrati messaggi;
    dialogo->Testo()->setText(QStringLiteral("rame"));
    EXPECT_FALSE(dialogo->TrovaSuccessivo());
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_TRUE(messaggi.testi[0].contains(QStringLiteral("rame")));
}

TEST(Finestra, CaselleEPulsantiDaTastiera)
{
    Banco<CGrigliaWnd> b(3, 3);
    CParametriGriglia& g = *b.griglia->Parametri();
    g.SetStile({1, 1, 3, 1, CIntervalloCelle::Tipo::Colonne}, CStileCella().Controllo(TipoControllo::Casella));
    g.SetValoreIntervallo({1, 1, 3, 1}, CValoreCella(0.0));
    QSignalSpy pulsanti(b.griglia, &CGrigliaWnd::pulsanteCella);
    b.Clic(1, 1);
    EXPECT_EQ(g.Numero(1, 1), 1.0) << "a click on the box ticks it";
    b.griglia->SetCellaCorrente(2, 1);
    QTest::keyClick(b.griglia, Qt::Key_Space);
    EXPECT_EQ(g.Numero(2, 1), 1.0);
    g.SetSolaLettura(true);
    QTest::keyClick(b.griglia, Qt::Key_Space);
    EXPECT_EQ(g.Numero(2, 1), 1.0) << "read-only";
    g.SetStile(CIntervalloCelle::Cella(3, 3), CStileCella().Controllo(TipoControllo::Pulsante));
    b.griglia->SetCellaCorrente(3, 3);
    QTest::keyClick(b.griglia, Qt::Key_Space);
    EXPECT_EQ(pulsanti.count(), 1) << "push buttons work in a read-only grid";
}

TEST(Finestra, LarghezzeDelleColonneNelProfilo)
{
    QTemporaryDir cartella;
    CProfilo profilo(QStringLiteral("JOV"), cartella.path());
    const QString sezione = QStringLiteral("MultiCalcDataGrid");
    profilo.WriteProfileInt(sezione, QStringLiteral("C1"), 100);
    profilo.WriteProfileInt(sezione, QStringLiteral("c2"), -1);
    profilo.WriteProfileInt(sezione, QStringLiteral("C3"), 50);
    profilo.WriteProfileInt(sezione, QStringLiteral("C5"), 70);
    Banco<CGrigliaWnd> b(2, 5);
    CParametriGriglia& g = *b.griglia->Parametri();
    g.SetLarghezzaColonna(2, 33);
    EXPECT_EQ(LeggiLarghezzeColonne(profilo, sezione, g), 3) << "stops at the first missing value";
    EXPECT_EQ(g.LarghezzaColonna(1), 100);
    EXPECT_EQ(g.LarghezzaColonna(2), 33) << "-1 keeps the built-in width";
    EXPECT_EQ(g.LarghezzaColonna(3), 50);
    EXPECT_EQ(g.LarghezzaColonna(5), g.LarghezzaPredefinita());
    EXPECT_EQ(b.griglia->horizontalHeader()->sectionSize(0), 100) << "the window follows";

    // The user drags a column wider; leaving the screen writes every width.
    b.griglia->horizontalHeader()->resizeSection(4, 120);
    EXPECT_EQ(g.LarghezzaColonna(5), 120);
    ScriviLarghezzeColonne(profilo, sezione, g);
    EXPECT_EQ(profilo.GetProfileInt(sezione, QStringLiteral("C2"), 0), 33);
    EXPECT_EQ(profilo.GetProfileInt(sezione, QStringLiteral("C5"), 0), 120);
}

TEST(Finestra, TestateUniteDipinteComeUnaCella)
{
    Banco<CGenGridWnd> b(3, 5);
    CParametriGriglia& g = *b.griglia->Parametri();
    g.SetTesto(0, 2, QStringLiteral("Aria"));
    ASSERT_TRUE(g.Copri({0, 2, 0, 4}));
    g.SetStile(CIntervalloCelle::Cella(0, 2), CStileCella().Sfondo(QColor(200, 230, 255)));
    QApplication::processEvents();
    const QImage immagine = b.griglia->grab().toImage();
    QHeaderView* h = b.griglia->horizontalHeader();
    const int confine = h->sectionViewportPosition(2) + b.griglia->verticalHeader()->width() + b.griglia->frameWidth();
    // Inside the merged header, where sections 2 and 3 meet, the header's
    // colour runs on: no section edge is drawn there.
    const QColor c = immagine.pixelColor(confine, h->height() / 3);
    EXPECT_EQ(c, QColor(200, 230, 255));
}

// A screen lends the grid parameters that it owns as a member, so they go
// before the grid when the screen closes: from then on the grid and its
// headers work on the grid's own parameters, never on the ones that are gone.
TEST(Finestra, ParametriPrestatiDistruttiPrimaDellaGriglia)
{
    Banco<CGenGridWnd> b(3, 4);
    CParametriGriglia* propri = b.griglia->Parametri();
    propri->SetAltezzaRiga(0, 31);
    propri->SetLarghezzaColonna(0, 57);
    auto prestati = std::make_unique<CParametriGriglia>();
    RiempiGriglia(*prestati, 6, 7);
    prestati->SetAltezzaRiga(0, 44);
    b.griglia->SetParametri(prestati.get());
    QApplication::processEvents();
    EXPECT_EQ(b.griglia->horizontalHeader()->sizeHint().height(), 44);

    prestati.reset();
    EXPECT_EQ(b.griglia->Parametri(), propri);
    EXPECT_EQ(b.griglia->model(), propri);
    b.forma.resize(600, 400);
    QApplication::processEvents();
    EXPECT_EQ(b.griglia->horizontalHeader()->sizeHint().height(), 31);
    EXPECT_EQ(b.griglia->verticalHeader()->sizeHint().width(), 57);
    EXPECT_EQ(b.griglia->horizontalHeader()->count(), 4);
    EXPECT_FALSE(b.griglia->grab().isNull());
}

} // namespace

// A text's width measured on another thread (a batch's) is the width the
// grid widens a column to for it on its own thread, in every style; a width
// known already is taken as it is, the other cells are measured.
TEST(Finestra, UnTestoMisuratoSuUnAltroThreadAllargaLaColonnaComeSullaGriglia)
{
    struct Caso {
        const char* testo;
        const char* font;
        double punti;
        int peso;
        bool corsivo;
        bool aCapo;
    };
    const Caso casi[] = {
        {"BV-3R-16T-1000-2.5-CU/AL", nullptr, 8.0, 400, false, false},
        {"BV-3R-16T-1000-2.5-CU/AL", "DejaVu Sans", 12.0, 700, false, false},
        {"Batteria ad acqua calda 3 ranghi", "DejaVu Serif", 9.0, 400, true, true},
        {"WWWWWWWWWW iiiiiiii", "DejaVu Sans Mono", 10.0, 400, false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        CParametriGriglia g;
        g.SetNumeroRighe(3);
        g.SetNumeroColonne(2);
        CStileCella stile;
        if (c.font)
            stile.m_font = QString::fromLatin1(c.font);
        stile.m_dimensione = c.punti;
        stile.m_peso = c.peso;
        stile.m_corsivo = c.corsivo;
        stile.m_aCapo = c.aCapo;
        g.SetStile(CIntervalloCelle::Celle(2, 1, 3, 1), stile);
        g.SetTesto(2, 1, QString::fromLatin1(c.testo));
        g.SetLarghezzaColonna(1, 1);
        int suAltroThread = 0;
        std::thread([&] { suAltroThread = LarghezzaTestoCella(g.StileCompleto(2, 1), QString::fromLatin1(c.testo)); })
            .join();
        AllargaColonneAiTesti(g, 1, 1);
        EXPECT_EQ(g.LarghezzaColonna(1), suAltroThread);

        // Known for row 2, measured for row 3.
        g.SetTesto(3, 1, QStringLiteral("W"));
        g.SetLarghezzaColonna(1, 1);
        std::vector<int> chieste;
        AllargaColonneAiTesti(g, 1, 1, [&](int riga, int, const CStileCella&, const QString&) -> std::optional<int> {
            chieste.push_back(riga);
            return riga == 2 ? std::optional<int>(suAltroThread + 7) : std::nullopt;
        });
        EXPECT_EQ(g.LarghezzaColonna(1), suAltroThread + 7);
        EXPECT_EQ(chieste, (std::vector<int>{2, 3}));
    }
}

// Headers fitted to their texts: a wrapping one takes its longest word's
// width and as many lines as it needs; one on a single line takes its whole
// text's width; a column wider than its header keeps its width.
TEST(Finestra, IntestazioniAdattateAiTestiSiVedonoIntere)
{
    struct Caso {
        const char* testo;
        bool aCapo;
        int larghezza;
        const char* parolaPiuLunga;
    };
    const Caso casi[] = {
        {"Pressione di condensazione", true, 50, "condensazione"},
        {"Temperatura di condensazione", true, 90, "condensazione"},
        {"Portata aria", false, 40, "Portata aria"},
        {"T", true, 120, "T"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        Banco<CGenGridWnd> b(3, 3);
        CParametriGriglia& g = *b.griglia->Parametri();
        CStileCella aCapo;
        aCapo.m_aCapo = c.aCapo;
        g.SetStileIntestazioneColonne(aCapo);
        g.SetTesto(0, 2, QString::fromUtf8(c.testo));
        g.SetLarghezzaColonna(2, c.larghezza);
        g.SetLarghezzaColonna(3, 10);
        g.NascondiColonne(3, 3);
        const int altezzaPrima = g.AltezzaRiga(0);
        AdattaIntestazioniAiTesti(g);
        QApplication::processEvents();
        const CStileCella& stile = g.StileCompleto(0, 2);
        const QHeaderView* h = b.griglia->horizontalHeader();
        EXPECT_GE(h->sectionSize(1), std::ceil(CPittoreCella::LarghezzaTesto(stile, QString::fromUtf8(c.parolaPiuLunga))));
        EXPECT_GE(h->sectionSize(1), c.larghezza);
        const QSizeF serve = CPittoreCella::SpazioTesto(stile, QString::fromUtf8(c.testo), h->sectionSize(1));
        EXPECT_GE(h->sectionSize(1), serve.width());
        EXPECT_GE(h->height(), serve.height());
        EXPECT_GE(g.AltezzaRiga(0), altezzaPrima);
        // The hidden column is left as it was.
        EXPECT_EQ(g.LarghezzaColonna(3), 10);
        if (c.aCapo && std::string(c.testo) != c.parolaPiuLunga) {
            // Wrapped, it stays narrower than on one line, over more lines than one.
            EXPECT_LT(h->sectionSize(1), std::ceil(CPittoreCella::LarghezzaTesto(stile, QString::fromUtf8(c.testo))));
            EXPECT_GT(h->height(), CPittoreCella::SpazioTesto(CStileCella(), QStringLiteral("T"), 100).height());
        }
    }
}
