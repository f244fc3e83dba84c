// The cost breakdown page in its LUMO layout with its confirm button, and the
// extra-cost dialogs with their lists in the price database.
#include "ADORecSet.h"
#include "AmbientePrezzi.h"
#include "CAccessoriLUMO.h"
#include "CGenGridWnd.h"
#include "CLavorLUMO.h"
#include <QLineEdit>
#include "CParametriGriglia.h"
#include "CPrezziJovPage2.h"
#include "Fotografia.h"

#include <QApplication>
#include <numeric>
#include <QPushButton>
#include <QTest>

namespace {

class DettaglioCosti : public AmbientePrezzi {
protected:
    void SetUp() override
    {
        AmbientePrezzi::SetUp();
        m_utente = g_strUserName;
        g_strUserName = QStringLiteral("D'Angelo");
    }
    void TearDown() override
    {
        g_strUserName = m_utente;
        AmbientePrezzi::TearDown();
    }

    // A breakdown whose items are all different.
    static dettaglioCosti Numerato()
    {
        dettaglioCosti b;
        for (int i = 0; i < dettaglioCosti::VOCI; ++i)
            b[i] = 10.0 + i * 1.5;
        return b;
    }

    // Rows typed into an extra-cost list (one vector of cell texts per row).
    static void Righe(CCostiLUMO& d, const std::vector<std::vector<QString>>& righe)
    {
        CParametriGriglia& g = d.Griglia();
        g.SetNumeroRighe(static_cast<int>(righe.size()) + 1);
        for (std::size_t r = 0; r < righe.size(); ++r)
            for (std::size_t c = 0; c < righe[r].size(); ++c)
                g.SetTesto(static_cast<int>(r) + 1, static_cast<int>(c) + 1, righe[r][c]);
    }

    // The first key opens the cell's editor; the rest go to the editor.
    static void Digita(CCostiLUMO& d, const QString& testo)
    {
        QTest::keyClicks(d.m_grid, testo.left(1));
        QApplication::processEvents();
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, testo.mid(1));
    }

    int Conta(const QString& dove, const QVariantList& valori)
    {
        ADORecSet rs(&m_prezzi);
        EXPECT_TRUE(rs.OpenSql(adOpenStatic,
                               QStringLiteral("SELECT COUNT(*) FROM [COSTI ACCESSORI PER LUMO] WHERE ") + dove, valori,
                               adLockReadOnly));
        return rs.GetFieldValue(0).toInt();
    }

    QString m_utente;
};

} // namespace

TEST_F(DettaglioCosti, TheLumoLayoutShowsTheItemsItReadsBack)
{
    g_nDitta = DITTA_LUMO;
    CPrezziJovPage2 pagina;
    ASSERT_TRUE(pagina.Lumo());
    const CParametriGriglia& g = pagina.Griglia();
    EXPECT_EQ(g.NumeroColonne(), 8);
    // In the working language (English here).
    EXPECT_EQ(g.Testo(0, 5), QStringLiteral("Unit cost"));
    EXPECT_EQ(g.Testo(10, 1), QStringLiteral("Galvanising"));
    EXPECT_EQ(g.Testo(32, 1), QStringLiteral("Total labour"));
    const dettaglioCosti b = Numerato();
    pagina.Riempi(b);
    // Row 10 "Zincatura" holds the zinc items, row 22 the fin-stamping minutes.
    EXPECT_DOUBLE_EQ(g.Numero(10, 4), b[13]);
    EXPECT_DOUBLE_EQ(g.Numero(22, 3), b[19]);
    EXPECT_DOUBLE_EQ(g.Numero(1, 5), b[3] / b[2]);

    // No: nothing changes.
    int risposta = IDNO;
    CSostituisciMessaggi domanda([&](const MessaggioMostrato&) { return risposta; });
    EXPECT_FALSE(pagina.ConfermaVariazioni());
    EXPECT_EQ(pagina.Dettaglio().b, b.b);

    // Yes without changes: every item comes back as shown; the materials
    // total is recomputed from the rows above it.
    risposta = IDYES;
    ASSERT_TRUE(pagina.ConfermaVariazioni());
    const dettaglioCosti& letto = pagina.Dettaglio();
    for (int i = 0; i < dettaglioCosti::VOCI; ++i) {
        if (i == 33 || i == 21 || i == 23 || i == 25 || i == 35)
            continue;
        EXPECT_NEAR(letto[i], b[i], 1e-9) << i;
    }
    double materiali = 0.0;
    for (int r = 1; r <= 10; ++r)
        materiali += g.Numero(r, 4);
    for (int r = 12; r <= 18; ++r)
        materiali += g.Numero(r, 3);
    EXPECT_NEAR(letto[33], materiali, 1e-9);
    for (int i : {21, 23, 25, 35})
        EXPECT_EQ(letto[i], 0.0) << i;

    // Twice the tubes: their cost doubles at the same unit cost.
    pagina.Griglia().SetNumero(1, 3, 2 * b[2]);
    ASSERT_TRUE(pagina.ConfermaVariazioni());
    EXPECT_NEAR(pagina.Dettaglio()[2], 2 * b[2], 1e-9);
    EXPECT_NEAR(pagina.Dettaglio()[3], 2 * b[3], 1e-9);

    pagina.resize(900, 760);
    pagina.show();
    QApplication::processEvents();
    Fotografa(pagina, QStringLiteral("dettaglio-lumo"));
}

TEST_F(DettaglioCosti, OutsideLumoThereIsNothingToConfirm)
{
    CPrezziJovPage2 pagina;
    ASSERT_FALSE(pagina.Lumo());
    EXPECT_TRUE(pagina.m_conferma->isHidden());
    EXPECT_TRUE(pagina.m_lavorazioni->isHidden());
    pagina.Riempi(Numerato());
    CSostituisciMessaggi domanda([](const MessaggioMostrato&) {
        ADD_FAILURE() << "no question outside LUMO";
        return IDYES;
    });
    EXPECT_FALSE(pagina.ConfermaVariazioni());
    EXPECT_EQ(pagina.Dettaglio().b, Numerato().b);
}

TEST_F(DettaglioCosti, AccessoriesAreTotalledByCategoryAndStoredUnderTheirCalculation)
{
    {
        CAccessoriLUMO d(&m_prezzi);
        d.m_nIdCalcolo = 42;
        d.m_nTipoCalcolo = 2;
        d.m_ricarico = 1.35;
        ASSERT_TRUE(d.ApriAccessori());
        EXPECT_EQ(d.Griglia().NumeroRighe(), 1);
        Righe(d, {{"Tubo extra", "2", "10.0", "1.2", "3"},
                  {"Tubo extra bis", "3", "5.0", "1.2", "3"},
                  {"Minuteria", "4", "2.5", "", ""}});
        d.resize(760, 360);
        d.show();
        QApplication::processEvents();
        Fotografa(d, QStringLiteral("altri-costi"));
        d.accept();
        ASSERT_EQ(d.result(), QDialog::Accepted);
        EXPECT_DOUBLE_EQ(d.m_costi[3], 35.0);
        EXPECT_DOUBLE_EQ(d.m_costi[53], 10.0);
    }
    const QString chiave = QStringLiteral("IDCALCOLO = ?1 AND TIPOCALCOLO = ?2 AND ACCESSLAVOR = 1 AND USER = ?3");
    EXPECT_EQ(Conta(chiave, {42, 2, g_strUserName}), 3);
    // The row left without a markup got the default one.
    EXPECT_EQ(Conta(chiave + QStringLiteral(" AND DESCRIZIONE = 'Minuteria' AND RICARICO = 1.35"),
                     {42, 2, g_strUserName}),
              1);

    // Another calculation has a list of its own.
    {
        CAccessoriLUMO altro(&m_prezzi);
        altro.m_nIdCalcolo = 43;
        ASSERT_TRUE(altro.ApriAccessori());
        EXPECT_EQ(altro.Griglia().NumeroRighe(), 1);
    }
    // Emptied and then cancelled: the stored list stays.
    {
        CAccessoriLUMO d(&m_prezzi);
        d.m_nIdCalcolo = 42;
        d.m_nTipoCalcolo = 2;
        ASSERT_TRUE(d.ApriAccessori());
        EXPECT_EQ(d.Griglia().NumeroRighe(), 4);
        EXPECT_EQ(d.Griglia().Testo(1, 1), QStringLiteral("Tubo extra"));
        QTest::mouseClick(d.m_svuota, Qt::LeftButton);
        EXPECT_EQ(d.Griglia().NumeroRighe(), 1);
        d.reject();
    }
    EXPECT_EQ(Conta(chiave, {42, 2, g_strUserName}), 3);
}

TEST_F(DettaglioCosti, LabourGivesMinutesAndEmptyingItLeavesTheOtherLists)
{
    // An accessory row of the same key and a labour row of another operator.
    ASSERT_TRUE(m_prezzi.Execute(QStringLiteral("INSERT INTO [COSTI ACCESSORI PER LUMO] (IDCALCOLO, TIPOCALCOLO, "
                                                "ACCESSLAVOR, DESCRIZIONE, ORE, USER) VALUES (-1, 1, 1, 'Vite', 1, ?1)"),
                                 {g_strUserName}));
    ASSERT_TRUE(m_prezzi.Execute(QStringLiteral("INSERT INTO [COSTI ACCESSORI PER LUMO] (IDCALCOLO, TIPOCALCOLO, "
                                                "ACCESSLAVOR, DESCRIZIONE, ORE, IDLAVMAT, USER) "
                                                "VALUES (-1, 1, 2, 'Saldatura', 2, 28, 'Rossi')")));
    {
        CLavorLUMO d(&m_prezzi);
        ASSERT_TRUE(d.Apri());
        EXPECT_EQ(d.Griglia().NumeroRighe(), 1);
        Righe(d, {{"Montaggio supporti", "", "27"}, {"Pulizia", "0.5", ""}});
        d.resize(760, 360);
        d.show();
        QApplication::processEvents();
        // Typed as a user types: the hours of assembly follow, and a line typed
        // into the last row gets an empty row below it.
        ASSERT_TRUE(d.m_grid->SetCellaCorrente(1, 2));
        Digita(d, QStringLiteral("1.5"));
        ASSERT_TRUE(d.m_grid->ConcludiModifica());
        EXPECT_EQ(d.m_montaggio->text(), QStringLiteral("1.50"));
        ASSERT_TRUE(d.m_grid->SetCellaCorrente(3, 1));
        Digita(d, QStringLiteral("Foratura"));
        ASSERT_TRUE(d.m_grid->ConcludiModifica());
        EXPECT_EQ(d.Griglia().NumeroRighe(), 4);
        d.Griglia().SetTesto(3, 1, QString());
        QApplication::processEvents();
        Fotografa(d, QStringLiteral("lavorazioni-aggiuntive"));
        d.accept();
        EXPECT_DOUBLE_EQ(d.m_costi[27], 90.0);
        // A row without a labour type counts nowhere.
        EXPECT_EQ(std::accumulate(d.m_costi.begin(), d.m_costi.end(), 0.0), 90.0);
    }
    {
        CLavorLUMO d(&m_prezzi);
        ASSERT_TRUE(d.Apri());
        EXPECT_EQ(d.Griglia().NumeroRighe(), 3);
        d.Svuota();
        d.accept();
    }
    EXPECT_EQ(Conta(QStringLiteral("ACCESSLAVOR = 2 AND USER = ?1"), {g_strUserName}), 0);
    EXPECT_EQ(Conta(QStringLiteral("ACCESSLAVOR = 1 AND USER = ?1"), {g_strUserName}), 1);
    EXPECT_EQ(Conta(QStringLiteral("USER = 'Rossi'"), {}), 1);
}

// The page's extra-cost buttons: OK replaces the dialog's items by its
// totals; Cancel leaves the breakdown as it was.
TEST_F(DettaglioCosti, ExtraCostsReachTheBreakdownOnlyOnOk)
{
    g_nDitta = DITTA_LUMO;
    CPrezziJovPage2 pagina;
    pagina.ImpostaCosti(&m_prezzi, 7, 3);
    const dettaglioCosti b = Numerato();
    pagina.Riempi(b);
    bool conferma = false;
    CSostituisciModali modali([&](QDialog& d) {
        auto& lavoro = dynamic_cast<CLavorLUMO&>(d);
        EXPECT_EQ(lavoro.m_nIdCalcolo, 7);
        EXPECT_EQ(lavoro.m_nTipoCalcolo, 3);
        Righe(lavoro, {{"Montaggio", "2", "27"}});
        if (!conferma)
            return static_cast<int>(QDialog::Rejected);
        lavoro.accept();
        return lavoro.result();
    });
    EXPECT_FALSE(pagina.AltreLavorazioni());
    EXPECT_EQ(pagina.Dettaglio().b, b.b);
    conferma = true;
    ASSERT_TRUE(pagina.AltreLavorazioni());
    const dettaglioCosti& d = pagina.Dettaglio();
    EXPECT_DOUBLE_EQ(d[27], 120.0);
    for (int voce : {19, 20, 21, 22, 23, 24, 25, 26, 28, 29, 34, 35, 57})
        EXPECT_EQ(d[voce], 0.0) << voce;
    EXPECT_DOUBLE_EQ(d[1], b[1]);
    // The page shows the new record: row 27 "Montaggio batteria" has the minutes.
    EXPECT_DOUBLE_EQ(pagina.Griglia().Numero(27, 3), 120.0);
}
