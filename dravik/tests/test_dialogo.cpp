// The tool's window driven as a user drives it: scan, pick a folder, check,
// compact, register the reports; answered through the message seam, and
// grabbed into pictures for review.
#include "Archivio.h"
#include "CAboutDlg.h"
#include "CDravikDlg.h"
#include "CWaitDialog.h"
#include "Figlio.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "Zoza.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void Salva(QWidget& w, const char* nome)
{
    QDir().mkpath(QStringLiteral(DRAVIK_SCHERMATE));
    w.grab().save(QStringLiteral(DRAVIK_SCHERMATE "/%1.png").arg(QLatin1String(nome)));
}

// A working folder as the program's installation leaves it: the data
// folder ARCHIVI/ with an old calculation and heat-recovery database, the
// templates beside them, the report layouts in report/, and a second
// installation under altro/.
class DialogoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_precedente = QDir::currentPath();
        for (const char* nome : {"batterie", "nimblang", "nimbzap", "hreczap"})
            m_archivio.Copia(QString::fromLatin1(nome), QString::fromLatin1(nome) + QStringLiteral(".db"));
        m_zoza = m_archivio.Copia(QStringLiteral("nimbzap"), QStringLiteral("zoza.db"));
        InvecchiaZoza(m_zoza);
        m_hrecprj = m_archivio.Copia(QStringLiteral("hreczap"), QStringLiteral("HRecPrj.db"));
        Connessione(m_hrecprj).Esegui(QStringLiteral("DROP INDEX PROGETTI_OPERATORE"));
        QDir(m_archivio.Radice()).mkpath(QStringLiteral("report/LUMO"));
        QFile layout(m_archivio.Radice() + QStringLiteral("report/LUMO/lumocon1.grd"));
        ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
        QDir(m_archivio.Radice()).mkpath(QStringLiteral("altro/ARCHIVI"));
        QFile::copy(Modello(QStringLiteral("batterie")), m_archivio.Radice() + QStringLiteral("altro/ARCHIVI/Batterie.db"));
        QDir::setCurrent(m_archivio.Radice());
    }
    void TearDown() override { QDir::setCurrent(m_precedente); }

    // Runs `azione` and gives back the messages it showed, answering each
    // question with `risposta`.
    QList<MessaggioMostrato> Messaggi(const std::function<void()>& azione, int risposta = IDOK)
    {
        QList<MessaggioMostrato> mostrati;
        CSostituisciMessaggi seam([&](const MessaggioMostrato& m) {
            mostrati << m;
            return (m.stile & 0x0F) == MB_YESNO ? risposta : IDOK;
        });
        azione();
        return mostrati;
    }

    static void Premi(CDravikDlg& d, int id)
    {
        QPushButton* p = TrovaControllo<QPushButton>(&d, id);
        ASSERT_NE(p, nullptr) << id;
        p->click();
    }

    Archivio m_archivio;
    QString m_precedente;
    QString m_zoza;
    QString m_hrecprj;
};

} // namespace

TEST_F(DialogoTest, ScanPickCheckAndRegisterAsAUserWould)
{
    CDravikDlg d;
    auto* lista = TrovaControllo<QListWidget>(&d, 1000);
    auto* cerca = TrovaControllo<QLineEdit>(&d, 1005);
    auto* cartella = TrovaControllo<QLineEdit>(&d, 1003);
    ASSERT_TRUE(lista && cerca && cartella);
    // At start the default folder is searched and its first hit chosen.
    EXPECT_EQ(cerca->text(), QStringLiteral("ARCHIVI/"));
    ASSERT_EQ(lista->count(), 1);
    EXPECT_EQ(cartella->text(), QStringLiteral("ARCHIVI/"));

    cerca->clear();
    QTest::keyClicks(cerca, QStringLiteral("./"));
    Messaggi([&] { Premi(d, 1004); });
    ASSERT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->item(0)->text(), QStringLiteral("./ARCHIVI/"));
    EXPECT_EQ(lista->item(1)->text(), QStringLiteral("./altro/ARCHIVI/"));
    lista->setCurrentRow(0);
    EXPECT_EQ(cartella->text(), QStringLiteral("./ARCHIVI/"));

    d.show();
    bool attesaVista = false;
    // Looked at while the check runs, through the wait window's own pumping.
    QTimer::singleShot(0, &d, [&] {
        if (auto* attendi = d.findChild<CWaitDialog*>()) {
            attesaVista = attendi->isVisible();
            Salva(*attendi, "dravik-attesa");
        }
    });
    const auto messaggi = Messaggi([&] { Premi(d, 1002); });
    EXPECT_TRUE(attesaVista);
    ASSERT_EQ(messaggi.size(), 3);
    EXPECT_TRUE(messaggi[0].testo.startsWith(QStringLiteral("Zoza projects in ./ARCHIVI/ have been checked and updated\n\n")))
        << messaggi[0].testo.toStdString();
    EXPECT_TRUE(messaggi[0].testo.contains(QStringLiteral("Table STANDARD added")));
    EXPECT_TRUE(messaggi[0].testo.contains(QStringLiteral("Saved query MIE OFFERTE")));
    EXPECT_TRUE(messaggi[1].testo.startsWith(
        QStringLiteral("All Recovery coils projects in ./ARCHIVI/ have been checked and updated")));
    EXPECT_TRUE(messaggi[1].testo.contains(QStringLiteral("Index PROGETTI_OPERATORE of table PROGETTI added")));
    EXPECT_EQ(messaggi[2].testo, QStringLiteral("All ZEDUZ6 files in ./ARCHIVI/ have been compacted"));
    AllineatoAlModello(m_zoza, Modello(QStringLiteral("nimbzap")));
    AllineatoAlModello(m_hrecprj, Modello(QStringLiteral("hreczap")));
    EXPECT_EQ(Connessione(m_zoza).Valore(QStringLiteral("SELECT Ditta FROM CALCOLI WHERE GEOMETRIA = 83")), QStringLiteral("3"));

    // The tool after a run, and the report it showed.
    Salva(d, "dravik-dopo-controllo");
    QMessageBox resoconto(QMessageBox::Information, QStringLiteral("Dravik"), messaggi[0].testo, QMessageBox::Ok, &d);
    resoconto.show();
    Salva(resoconto, "dravik-resoconto");

    // Pressed twice: each time it says what it did.
    auto registra = Messaggi([&] { Premi(d, 1006); });
    ASSERT_EQ(registra.size(), 1);
    EXPECT_TRUE(registra[0].testo.startsWith(QStringLiteral("Number of report added: 1\n"))) << registra[0].testo.toStdString();
    registra = Messaggi([&] { Premi(d, 1006); });
    ASSERT_EQ(registra.size(), 1);
    EXPECT_TRUE(registra[0].testo.startsWith(QStringLiteral("Number of report added: 0\n"))) << registra[0].testo.toStdString();
    EXPECT_TRUE(registra[0].testo.contains(QStringLiteral("\nAlready listed: lumocon1.grd."))) << registra[0].testo.toStdString();
    EXPECT_FALSE(registra[0].testo.contains(QStringLiteral("Not added"))) << registra[0].testo.toStdString();
    QMessageBox fatto(QMessageBox::Information, QStringLiteral("Dravik"), registra[0].testo, QMessageBox::Ok, &d);
    fatto.show();
    Salva(fatto, "dravik-elenco-report");
}

TEST_F(DialogoTest, CancelDuringTheCheckLeavesTheFileAndStopsTheCheck)
{
    CDravikDlg d;
    d.show();
    const QByteArray zozaPrima = Contenuto(m_zoza), hrecPrima = Contenuto(m_hrecprj);
    QTimer::singleShot(0, &d, [&] {
        if (auto* attendi = d.findChild<CWaitDialog*>())
            TrovaControllo<QPushButton>(attendi, IDCANCEL)->click();
    });
    const auto messaggi = Messaggi([&] { Premi(d, 1002); });
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_EQ(messaggi[0].testo, QStringLiteral("Operation cancelled: ARCHIVI/zoza.db was left as it was."));
    EXPECT_TRUE(Contenuto(m_zoza) == zozaPrima);
    EXPECT_TRUE(Contenuto(m_hrecprj) == hrecPrima);
}

TEST_F(DialogoTest, AViolatedUniqueIndexIsShownWithItsRowsAndNoKeepsTheFile)
{
    Connessione(m_archivio.File(QStringLiteral("nimbzap.db")))
        .Esegui(QStringLiteral("CREATE UNIQUE INDEX CALCOLI_POSIZIONE ON CALCOLI (OFFERTA, POSIZIONE)"));
    Connessione(m_zoza).Esegui(QStringLiteral("INSERT INTO CALCOLI (OFFERTA, POSIZIONE) VALUES ('24-7', 'A'), ('24-7', 'A')"));
    const QByteArray prima = Contenuto(m_zoza);
    CDravikDlg d;
    const auto messaggi = Messaggi([&] { d.SincronizzaDatabase(QStringLiteral("Zoza.mdb"), QStringLiteral("ARCHIVI/nimbzap.db")); },
                                   IDNO);
    ASSERT_EQ(messaggi.size(), 2);
    EXPECT_EQ(messaggi[0].stile, MB_YESNO | MB_ICONWARNING);
    EXPECT_TRUE(messaggi[0].testo.contains(QStringLiteral("Index CALCOLI_POSIZIONE of table CALCOLI could not be built")));
    EXPECT_TRUE(messaggi[0].testo.contains(QStringLiteral("row 7: OFFERTA = '24-7', POSIZIONE = 'A'")));
    EXPECT_TRUE(messaggi[0].testo.contains(QStringLiteral("row 8: OFFERTA = '24-7', POSIZIONE = 'A'")));
    EXPECT_TRUE(messaggi[0].testo.endsWith(QStringLiteral("Make the other changes?")));
    EXPECT_EQ(messaggi[1].testo, QStringLiteral("ARCHIVI/zoza.db was left as it was."));
    EXPECT_TRUE(Contenuto(m_zoza) == prima);
}

// Answered No, the check leaves the file byte for byte to the end: it is not
// compacted afterwards, and the question listed the changes it would make.
TEST_F(DialogoTest, AFileTheUserLeftIsNotCompactedAfterTheCheck)
{
    Connessione(m_archivio.File(QStringLiteral("nimbzap.db")))
        .Esegui(QStringLiteral("CREATE UNIQUE INDEX CALCOLI_POSIZIONE ON CALCOLI (OFFERTA, POSIZIONE)"));
    {
        Connessione c(m_zoza);
        c.Esegui(QStringLiteral("INSERT INTO CALCOLI (OFFERTA, POSIZIONE) VALUES ('24-7', 'A'), ('24-7', 'A')"));
        c.Esegui(QStringLiteral("PRAGMA journal_mode=WAL"));
    }
    const QByteArray prima = Contenuto(m_zoza);
    CDravikDlg d;
    const auto messaggi = Messaggi([&] { Premi(d, 1002); }, IDNO);
    ASSERT_EQ(messaggi.size(), 4);
    EXPECT_EQ(messaggi[0].stile, MB_YESNO | MB_ICONWARNING);
    EXPECT_TRUE(messaggi[0].testo.contains(QStringLiteral("Table STANDARD added"))) << messaggi[0].testo.toStdString();
    EXPECT_FALSE(messaggi[0].testo.contains(QStringLiteral("- none")));
    EXPECT_EQ(messaggi[1].testo, QStringLiteral("ARCHIVI/zoza.db was left as it was."));
    EXPECT_TRUE(messaggi[3].testo.contains(QStringLiteral("Not compacted:\nARCHIVI/zoza.db: left as it was")))
        << messaggi[3].testo.toStdString();
    EXPECT_TRUE(Contenuto(m_zoza) == prima);
    EXPECT_EQ(Connessione(m_zoza).Valore(QStringLiteral("PRAGMA journal_mode")), QStringLiteral("wal"));
}

// A data folder whose calculation database a Data Link file moves to a
// server: the local file is not in use, so it is neither checked nor
// compacted, and the message says where the database in use is.
TEST_F(DialogoTest, ADatabaseMovedToAServerIsNamedAndItsLocalFileLeft)
{
    QFile udl(m_archivio.File(QStringLiteral("zoza.udl")));
    ASSERT_TRUE(udl.open(QIODevice::WriteOnly));
    udl.write("Driver=QPSQL;Host=dbhost;Port=5432;Database=zoza;User=pluvina\n");
    udl.close();
    const QByteArray prima = Contenuto(m_zoza);
    CDravikDlg d;
    const auto messaggi = Messaggi([&] { Premi(d, 1002); });
    ASSERT_EQ(messaggi.size(), 3);
    EXPECT_TRUE(messaggi[0].testo.startsWith(QStringLiteral("ARCHIVI/zoza.db is not in use: the Data Link file ARCHIVI/zoza.udl")))
        << messaggi[0].testo.toStdString();
    EXPECT_TRUE(messaggi[0].testo.contains(QStringLiteral("was not checked")));
    EXPECT_TRUE(messaggi[1].testo.startsWith(QStringLiteral("All Recovery coils projects")));
    EXPECT_TRUE(messaggi[2].testo.contains(QStringLiteral("ARCHIVI/zoza.db: left as it was"))) << messaggi[2].testo.toStdString();
    EXPECT_TRUE(Contenuto(m_zoza) == prima);
}

TEST_F(DialogoTest, BadInputGetsAMessageNamingTheFileAndNothingChanges)
{
    CDravikDlg d;
    const QByteArray prima = Contenuto(m_zoza);

    // A folder searched that does not exist.
    auto* cerca = TrovaControllo<QLineEdit>(&d, 1005);
    cerca->setText(QStringLiteral("nowhere/"));
    auto m = Messaggi([&] { Premi(d, 1004); });
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0].testo, QStringLiteral("These folders could not be read and were not searched:\nnowhere/"));
    EXPECT_EQ(TrovaControllo<QListWidget>(&d, 1000)->count(), 0);

    // No folder chosen.
    for (int id : {1001, 1006}) {
        m = Messaggi([&] { Premi(d, id); });
        ASSERT_EQ(m.size(), 1);
        EXPECT_EQ(m[0].testo, QStringLiteral("Please select a path containing the file BATTERIE.MDB"));
    }
    m = Messaggi([&] { d.SincronizzaDatabase(QStringLiteral("Zoza.mdb"), QStringLiteral("ARCHIVI/nimbzap.db")); });
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0].testo, QStringLiteral("Please select a path containing the file Zoza.mdb.\n"
                                         "Be sure that no users are connected to the database"));

    // A template missing: named, and nothing done at all.
    cerca->setText(QStringLiteral("ARCHIVI/"));
    Messaggi([&] { Premi(d, 1004); });
    ASSERT_EQ(d.Cartella(), QString());
    TrovaControllo<QListWidget>(&d, 1000)->setCurrentRow(0);
    ASSERT_EQ(d.Cartella(), QStringLiteral("ARCHIVI/"));
    QFile::remove(m_archivio.File(QStringLiteral("hreczap.db")));
    m = Messaggi([&] { Premi(d, 1002); });
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0].testo, QStringLiteral("Data file not found. Operation aborted\n") + m_archivio.File(QStringLiteral("hreczap.db")));
    EXPECT_TRUE(Contenuto(m_zoza) == prima);

    // A database another program has open.
    Figlio altro({QStringLiteral("tieni"), m_zoza, QStringLiteral("delete"), QStringLiteral("inattivo")});
    ASSERT_EQ(altro.Riga(), QStringLiteral("pronto"));
    m = Messaggi([&] { d.SincronizzaDatabase(QStringLiteral("Zoza.mdb"), QStringLiteral("ARCHIVI/nimbzap.db")); });
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0].testo, QStringLiteral("The file ARCHIVI/zoza.db is open in another program (dravik_figlio (process %1)).\n"
                                         "Close every program that uses it and try again.")
                              .arg(altro.Pid()));
    EXPECT_EQ(m[0].stile, MB_ICONWARNING);
    EXPECT_TRUE(Contenuto(m_zoza) == prima);
}

TEST_F(DialogoTest, TheAboutBoxAndTheWindowLookRight)
{
    CDravikDlg d;
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Zeduz6 - Data file maintenance"));
    EXPECT_FALSE(d.windowIcon().isNull());
    for (int id : {1007, 1008, 1009}) {
        auto* l = TrovaControllo<QLabel>(&d, id);
        ASSERT_NE(l, nullptr);
        EXPECT_TRUE(l->font().bold());
        EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    }
    Salva(d, "dravik");
    CAboutDlg about(&d);
    about.show();
    Salva(about, "dravik-about");
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Dravik"));
}
