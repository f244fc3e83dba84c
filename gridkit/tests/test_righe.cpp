// The batch grids edited as a spreadsheet is: paste from the clipboard, rows
// added past the last or inserted, drop-down lists that open and pick, the
// units row and read-only cells left as they are.
#include "AiutoTest.h"
#include "CMultiGridWnd.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <functional>

namespace {

using Cella = CGrigliaWnd::Cella;
using Tipo = CIntervalloCelle::Tipo;

// A batch data grid as the multi-calculation screens lay it out: row 1 the
// units (static), data from row 2; column 4 a drop-down list of coil kinds,
// column 5 read-only.
struct Batch : ::testing::Test {
    CFormaProva forma;
    CMultiGridWnd* griglia = nullptr;
    CParametriGriglia* g = nullptr;

    void SetUp() override
    {
        auto* l = new QVBoxLayout(&forma);
        griglia = new CMultiGridWnd(&forma);
        l->addWidget(griglia);
        l->addWidget(new QLineEdit(&forma));
        griglia->Inizializza();
        g = griglia->Parametri();
        RiempiGriglia(*g, 3, 5);
        g->SetStile({1, 1, 1, 5, Tipo::Righe}, CStileCella().Controllo(TipoControllo::Statico));
        CStileCella elenco;
        elenco.Controllo(TipoControllo::Elenco);
        elenco.m_scelte = QStringLiteral("1\tSingle-phase\n2\tEvaporator\n3\tCondenser\n");
        g->SetStile({0, 4, 0, 4, Tipo::Colonne}, elenco);
        g->SetStile({0, 5, 0, 5, Tipo::Colonne}, CStileCella().SolaLettura());
        for (int r = 2; r <= 3; ++r)
            g->SetTesto(r, 4, QStringLiteral("1"));
        g->SetRegistraAnnulla(true);
        forma.resize(700, 400);
        forma.show();
        forma.activateWindow();
        griglia->setFocus();
        QApplication::processEvents();
    }
    QPoint Centro(int r, int c) const { return griglia->visualRect(g->IndiceDi(r, c)).center(); }
    void Clic(int r, int c) { QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, Centro(r, c)); }
    // The grid's context menu on a cell, as a right click opens it.
    QMenu* Menu(int r, int c)
    {
        QContextMenuEvent evento(QContextMenuEvent::Mouse, Centro(r, c), griglia->viewport()->mapToGlobal(Centro(r, c)));
        QApplication::sendEvent(griglia->viewport(), &evento);
        QApplication::processEvents();
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    static QAction* Voce(QMenu* menu, const QString& inizio)
    {
        for (QAction* a : menu->actions())
            if (a->text().startsWith(inizio))
                return a;
        return nullptr;
    }
    QStringList Riga(int r) const
    {
        QStringList celle;
        for (int c = 1; c <= g->NumeroColonne(); ++c)
            celle << g->Testo(r, c);
        return celle;
    }
};

// Ctrl+V and the menu paste what a copy (of this grid or a spreadsheet) put
// on the clipboard: from the current cell, rows past the last added, the
// read-only column and the units row left alone, a list cell set by the
// choice's text; one undo step takes it all back.
TEST_F(Batch, IncollaDaTastieraEDalMenu)
{
    ASSERT_TRUE(griglia->SetCellaCorrente(3, 2));
    QApplication::clipboard()->setText(QStringLiteral("10\t20\tCondenser\tx\r\n30\t40\t2\ty\r\n"));
    QTest::keyClick(griglia, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(g->NumeroRighe(), 4) << "a row added for the second line";
    EXPECT_EQ(Riga(3), (QStringList{"3,1", "10", "20", "3", "3,5"}));
    EXPECT_EQ(Riga(4), (QStringList{"", "30", "40", "2", ""}));
    ASSERT_TRUE(g->Annulla());
    EXPECT_EQ(g->NumeroRighe(), 3) << "one undo step";
    EXPECT_EQ(Riga(3), (QStringList{"3,1", "3,2", "3,3", "1", "3,5"}));

    // The context menu's Paste, on the cell right-clicked.
    QApplication::clipboard()->setText(QStringLiteral("7"));
    QMenu* menu = Menu(2, 3);
    ASSERT_NE(menu, nullptr);
    QAction* incolla = Voce(menu, QStringLiteral("Paste"));
    ASSERT_TRUE(incolla && incolla->isEnabled());
    incolla->trigger();
    menu->close();
    EXPECT_EQ(griglia->CellaCorrente(), (Cella{2, 3}));
    EXPECT_EQ(g->Testo(2, 3), QStringLiteral("7"));

    // Onto the units row: nothing of it changes.
    ASSERT_TRUE(griglia->SetCellaCorrente(1, 1));
    QApplication::clipboard()->setText(QStringLiteral("m\tkg"));
    QTest::keyClick(griglia, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Riga(1), (QStringList{"1,1", "1,2", "1,3", "1,4", "1,5"}));
}

// A value a cell refuses pastes nothing: the grid is as it was, the user is
// told the row, the column and why.
TEST_F(Batch, UnValoreRifiutatoNonIncollaNulla)
{
    g->SetStile({0, 3, 0, 3, Tipo::Colonne}, CStileCella().Numero(FormatoNumero::Generale, 0));
    g->SetTesto(0, 4, QStringLiteral("Kind"));
    CMessaggiMostrati messaggi;
    for (const QString& testo : {QStringLiteral("1\t2\n3\tabc"), QStringLiteral("1\t2\tFan coil")}) {
        SCOPED_TRACE(testo.toStdString());
        ASSERT_TRUE(griglia->SetCellaCorrente(2, 2));
        messaggi.testi.clear();
        EXPECT_FALSE(griglia->IncollaTesto(testo));
        EXPECT_EQ(g->NumeroRighe(), 3);
        EXPECT_EQ(Riga(2), (QStringList{"2,1", "2,2", "2,3", "1", "2,5"}));
        ASSERT_EQ(messaggi.testi.size(), 1u);
        EXPECT_NE(griglia->CellaCorrente(), (Cella{2, 2})) << "the cell refused is made current";
    }
    EXPECT_TRUE(messaggi.testi[0].contains(QStringLiteral("Fan coil")) && messaggi.testi[0].contains(QStringLiteral("Kind")))
        << messaggi.testi[0].toStdString();
}

// Down or Enter past the last row, Insert and the menu add rows; the menu
// deletes a data row, never the units row; a grid whose data rows are all
// gone takes a new one.
TEST_F(Batch, RigheAggiunteComeInUnFoglioDiCalcolo)
{
    struct Caso {
        const char* nome;
        std::function<void(Batch&)> azione;
        int righe;
        Cella corrente;
    };
    const Caso casi[] = {
        {"Down on the last row", [](Batch& b) {
             b.griglia->SetCellaCorrente(3, 2);
             QTest::keyClick(b.griglia, Qt::Key_Down);
         }, 4, {4, 2}},
        {"Enter on the last cell", [](Batch& b) {
             b.griglia->SetCellaCorrente(3, 5);
             QTest::keyClick(b.griglia, Qt::Key_Return);
         }, 4, {4, 1}},
        {"Insert above the current row", [](Batch& b) {
             b.griglia->SetCellaCorrente(2, 3);
             QTest::keyClick(b.griglia, Qt::Key_Insert);
         }, 4, {2, 3}},
        {"Insert on the units row", [](Batch& b) {
             b.griglia->SetCellaCorrente(1, 3);
             QTest::keyClick(b.griglia, Qt::Key_Insert);
         }, 4, {2, 3}},
        {"the menu's Add row", [](Batch& b) {
             QMenu* menu = b.Menu(2, 2);
             ASSERT_NE(menu, nullptr);
             Voce(menu, QStringLiteral("Add row"))->trigger();
             menu->close();
         }, 4, {4, 2}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        RiempiGriglia(*g, 3, 5);
        c.azione(*this);
        QApplication::processEvents();
        EXPECT_EQ(g->NumeroRighe(), c.righe);
        EXPECT_EQ(griglia->CellaCorrente(), c.corrente);
        EXPECT_TRUE(Riga(c.corrente.riga).join(QString()).isEmpty()) << "a blank row";
    }
    // Down while typing in the last row keeps the value typed, then goes on to a new row.
    RiempiGriglia(*g, 3, 5);
    griglia->SetCellaCorrente(3, 2);
    QTest::keyClick(griglia, Qt::Key_9);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(g->Testo(3, 2), QStringLiteral("9"));
    EXPECT_EQ(g->NumeroRighe(), 4);
    EXPECT_EQ(griglia->CellaCorrente(), (Cella{4, 2}));

    // The menu deletes data rows only; with none left, Down and the menu add one.
    RiempiGriglia(*g, 3, 5);
    for (int r : {3, 2}) {
        QMenu* menu = Menu(r, 2);
        ASSERT_NE(menu, nullptr);
        Voce(menu, QStringLiteral("Delete row"))->trigger();
        menu->close();
    }
    ASSERT_EQ(g->NumeroRighe(), 1);
    QMenu* menu = Menu(1, 2);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(Voce(menu, QStringLiteral("Delete row"))->isEnabled()) << "the units row stays";
    menu->close();
    griglia->selectionModel()->select(QItemSelection(g->IndiceDi(1, 1), g->IndiceDi(1, 3)), QItemSelectionModel::ClearAndSelect);
    griglia->SetCellaCorrente(1, 2);
    {
        CMessaggiMostrati messaggi;
        QTest::keyClick(griglia, Qt::Key_Delete);
        EXPECT_EQ(g->NumeroRighe(), 1) << "Delete keeps the units row too";
        EXPECT_EQ(messaggi.testi.size(), 1u) << "and says it is read-only";
    }
    QTest::keyClick(griglia, Qt::Key_Down);
    EXPECT_EQ(g->NumeroRighe(), 2);
    EXPECT_EQ(griglia->CellaCorrente(), (Cella{2, 2}));
}

// A click on a list cell opens its list and the choice clicked is the
// cell's value, the list closed; F2 opens it too; a read-only grid keeps it shut.
TEST_F(Batch, UnElencoSiApreESiSceglie)
{
    CMessaggiMostrati messaggi;
    Clic(2, 4);
    QApplication::processEvents();
    auto* lista = griglia->viewport()->findChild<QComboBox*>();
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lista->view()->isVisible(); }, 2000)) << "the list opens";
    EXPECT_EQ(lista->count(), 3);
    const QModelIndex condensatore = lista->view()->model()->index(2, 0);
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    QTest::mouseClick(lista->view()->viewport(), Qt::LeftButton, {}, lista->view()->visualRect(condensatore).center());
    QApplication::processEvents();
    EXPECT_EQ(g->Testo(2, 4), QStringLiteral("3"));
    EXPECT_EQ(g->TestoMostrato(2, 4), QStringLiteral("Condenser"));
    EXPECT_FALSE(griglia->StaModificando()) << "the choice closes the list";

    // The list picked from is gone with its editor.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(griglia->viewport()->findChild<QComboBox*>(), nullptr);
    griglia->SetCellaCorrente(3, 4);
    QTest::keyClick(griglia, Qt::Key_F2);
    lista = griglia->viewport()->findChild<QComboBox*>();
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return lista->view()->isVisible(); }, 2000)) << "F2 opens the list";
    lista->hidePopup();
    griglia->ConcludiModifica();

    g->SetSolaLettura(true);
    Clic(2, 4);
    QApplication::processEvents();
    EXPECT_FALSE(griglia->StaModificando());
    EXPECT_TRUE(messaggi.testi.empty());
}

// A list cell as a spreadsheet user expects it: Escape on its open list
// leaves an empty cell empty (no first choice written), Delete empties it,
// and Ctrl+V pastes a choice by its name.
TEST_F(Batch, UnElencoSiLasciaSiSvuotaESiIncolla)
{
    CMessaggiMostrati messaggi;
    const auto apri = [&](int r) {
        // The list of the editor before is gone first.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        griglia->SetCellaCorrente(r, 4);
        QTest::keyClick(griglia, Qt::Key_F2);
        auto* lista = griglia->viewport()->findChild<QComboBox*>();
        EXPECT_TRUE(lista && QTest::qWaitFor([&] { return lista->view()->isVisible(); }, 2000));
        return lista;
    };
    g->SetTesto(3, 4, QString());
    QComboBox* lista = apri(3);
    ASSERT_NE(lista, nullptr);
    QTest::keyClick(lista->view(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lista->view()->isVisible(); }, 2000));
    EXPECT_TRUE(griglia->ConcludiModifica());
    EXPECT_EQ(g->Testo(3, 4), QString()) << "Escape writes no choice";

    lista = apri(2);
    ASSERT_NE(lista, nullptr);
    lista->hidePopup();
    QTest::keyClick(lista, Qt::Key_Delete);
    EXPECT_EQ(g->Testo(2, 4), QString()) << "Delete empties the cell";
    EXPECT_FALSE(griglia->StaModificando());

    QGuiApplication::clipboard()->setText(QStringLiteral("Condenser"));
    lista = apri(2);
    ASSERT_NE(lista, nullptr);
    lista->hidePopup();
    QTest::keyClick(lista, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(g->Testo(2, 4), QStringLiteral("3")) << "the name pasted is its code";
    EXPECT_TRUE(messaggi.testi.empty());
}

// A list cell typed over takes the choice's name as typed (any case) or its
// code; a name the list does not hold is refused with why, and the cell
// keeps its choice.
TEST_F(Batch, UnElencoPrendeIlNomeScritto)
{
    CMessaggiMostrati messaggi;
    const auto scrivi = [&](int r, const QString& testo) {
        griglia->SetCellaCorrente(r, 4);
        for (const QChar c : testo) {
            QWidget* fuoco = QApplication::focusWidget();
            QTest::keyClick(fuoco ? fuoco : griglia, c.toLatin1());
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    };
    scrivi(2, QStringLiteral("condenser"));
    EXPECT_EQ(g->Testo(2, 4), QStringLiteral("3"));
    EXPECT_EQ(g->TestoMostrato(2, 4), QStringLiteral("Condenser"));
    scrivi(3, QStringLiteral("2"));
    EXPECT_EQ(g->TestoMostrato(3, 4), QStringLiteral("Evaporator"));
    EXPECT_TRUE(messaggi.testi.empty());
    scrivi(2, QStringLiteral("Boiler"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messaggi.testi.empty(); }, 2000)) << "a name not in the list is told";
    EXPECT_TRUE(messaggi.testi.front().contains(QStringLiteral("Boiler")));
    if (griglia->StaModificando())
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(g->Testo(2, 4), QStringLiteral("3"));
}

// The units row and read-only cells take no typing.
TEST_F(Batch, UnitaECelleDiSolaLetturaNonSiScrivono)
{
    for (const Cella c : {Cella{1, 2}, Cella{2, 5}}) {
        griglia->SetCellaCorrente(c.riga, c.colonna);
        QTest::keyClick(griglia, Qt::Key_7);
        EXPECT_FALSE(griglia->StaModificando()) << c.riga << "," << c.colonna;
    }
}

} // namespace
