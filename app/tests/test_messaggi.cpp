#include "IdControllo.h"
#include "Interazione.h"
#include "Messaggi.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QtCore/qtestsupport_core.h>
#include <QWidget>
#include <gtest/gtest.h>

#include <thread>

namespace {

class CRicevitore : public QObject {
public:
    std::vector<std::tuple<int, WPARAM, LPARAM>> ricevuti;

protected:
    bool event(QEvent* e) override
    {
        if (const int n = CMessaggio::NumeroDi(e)) {
            auto* m = static_cast<CMessaggio*>(e);
            ricevuti.emplace_back(n, m->wParam(), m->lParam());
            m->SetRisultato(n == WM_AGGIORNA_PROGETTO ? -1 : 1);
            return true;
        }
        return QObject::event(e);
    }
};

TEST(Messaggi, NumeriFissi)
{
    EXPECT_EQ(WM_TAB_ATTIVATO, 1025);
    EXPECT_EQ(WM_PROGRESSO_CALCOLO, 1035);
    EXPECT_EQ(WM_SELEZIONE_CALCOLO, 1035);
    EXPECT_EQ(WM_AGGIORNA_PROGETTO, 1040);
    EXPECT_EQ(WM_APRI_CALCOLO, 1044);
    EXPECT_EQ(WM_REGISTRA_REPORTEDITOR, 1051);
    EXPECT_EQ(WM_AGGIORNA_OPZIONI, 1056);
    EXPECT_EQ(WM_TAB_FORM_ENTRATA, 1145);
}

TEST(Messaggi, InvioSincronoRestituisceLaRisposta)
{
    CRicevitore r;
    EXPECT_EQ(SendMessage(&r, WM_AGGIORNA_PROGETTO, 3, -1), -1);
    EXPECT_EQ(SendMessage(&r, WM_TAB_ATTIVATO, 1, 2), 1);
    ASSERT_EQ(r.ricevuti.size(), 2u);
    EXPECT_EQ(std::get<2>(r.ricevuti[0]), -1);
    EXPECT_EQ(SendMessage(nullptr, WM_TAB_ATTIVATO), 0);
}

TEST(Messaggi, InvioAccodatoArrivaAlCicloDegliEventi)
{
    CRicevitore r;
    PostMessage(&r, WM_AGGIORNA_STATO, 1, 0);
    EXPECT_TRUE(r.ricevuti.empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(r.ricevuti.size(), 1u);
    EXPECT_EQ(std::get<0>(r.ricevuti[0]), WM_AGGIORNA_STATO);
}

TEST(Messaggi, EventiComuniNonSonoMessaggi)
{
    QEvent e(QEvent::User);
    EXPECT_EQ(CMessaggio::NumeroDi(&e), 0);
}

TEST(IdControlli, TrovatiPerId)
{
    QWidget finestra;
    auto* etichetta = new QLabel(&finestra);
    ImpostaIdControllo(etichetta, 1354);
    EXPECT_EQ(TrovaControllo<QLabel>(&finestra, 1354), etichetta);
    EXPECT_EQ(IdControllo(etichetta), 1354);
    EXPECT_EQ(TrovaControllo<QLabel>(&finestra, 1355), nullptr);
}

// A message with details: the box shows the message, and what the database
// said only behind its details button.
TEST(MessaggiConDettagli, DettagliSoloARichiesta)
{
    QString testo, nascosti, aperti;
    bool pulsante = false;
    QTimer::singleShot(0, [&]() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        testo = box->text();
        const auto* dettagli = box->findChild<QTextEdit*>();
        nascosti = dettagli && dettagli->isVisible() ? dettagli->toPlainText() : QString();
        for (QAbstractButton* b : box->buttons())
            if (box->buttonRole(b) == QMessageBox::ActionRole) {
                pulsante = true;
                b->click();
            }
        aperti = dettagli && dettagli->isVisible() ? dettagli->toPlainText() : QString();
        QDir().mkpath(QStringLiteral(PLUVINA_SCREENSHOT_DIR));
        box->grab().save(QStringLiteral(PLUVINA_SCREENSHOT_DIR "/messaggio-con-dettagli.png"));
        box->accept();
    });
    MessageBoxDettagli(QStringLiteral("Nothing was saved: the database server is out of reach."),
                       QStringLiteral("could not connect to server: No such file or directory"), QStringLiteral("PostgreSQL"),
                       MB_OK | MB_ICONWARNING);
    EXPECT_EQ(testo, QStringLiteral("Nothing was saved: the database server is out of reach."));
    EXPECT_TRUE(pulsante);
    EXPECT_TRUE(nascosti.isEmpty());
    EXPECT_EQ(aperti, QStringLiteral("could not connect to server: No such file or directory"));
}

// A box of choices: one button a choice, in order, and Cancel; the answer
// is the number of the choice clicked, -1 for Cancel. A test's handler
// answers IDSCELTA + the number.
TEST(MessaggiConScelte, LaSceltaCliccataOAnnulla)
{
    const QStringList scelte{QStringLiteral("Reload"), QStringLiteral("Save as new"), QStringLiteral("Save as revision")};
    for (const int premuto : {1, -1}) {
        QStringList pulsanti;
        QTimer::singleShot(0, [&]() {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* b : box->buttons())
                pulsanti << b->text();
            if (premuto < 0) {
                box->button(QMessageBox::Cancel)->click();
                return;
            }
            QDir().mkpath(QStringLiteral(PLUVINA_SCREENSHOT_DIR));
            box->grab().save(QStringLiteral(PLUVINA_SCREENSHOT_DIR "/messaggio-con-scelte.png"));
            for (QAbstractButton* b : box->buttons())
                if (b->text() == scelte[premuto])
                    b->click();
        });
        EXPECT_EQ(MessageBoxScelte(QStringLiteral("Calculation 5 was saved by anna."), scelte), premuto);
        EXPECT_EQ(pulsanti.size(), 4);
        for (const QString& s : scelte)
            EXPECT_TRUE(pulsanti.contains(s)) << s.toStdString();
    }
    for (const auto& [risposta, scelta] : {std::pair{IDSCELTA + 2, 2}, std::pair{int(IDSCELTA), 0}, std::pair{int(IDOK), -1},
                                           std::pair{int(IDCANCEL), -1}, std::pair{IDSCELTA + 3, -1}}) {
        QStringList visti;
        CSostituisciMessaggi risponde([&, risposta = risposta](const MessaggioMostrato& m) {
            visti = m.scelte;
            return risposta;
        });
        const long prima = MessaggiMostrati();
        EXPECT_EQ(MessageBoxScelte(QStringLiteral("?"), scelte), scelta) << risposta;
        EXPECT_EQ(visti, scelte);
        EXPECT_EQ(MessaggiMostrati(), prima + 1);
    }
}

// A failure met on a batch thread (a database error while a row is priced)
// is told on the program's thread, once for the failures that followed it
// before it was told; a later one is told again.
TEST(MessaggiDiGuasto, DaUnAltroThreadSonoDettiSulThreadDelProgramma)
{
    std::vector<QThread*> dove;
    std::vector<QString> testi;
    CSostituisciMessaggi registra([&](const MessaggioMostrato& m) {
        dove.push_back(QThread::currentThread());
        testi.push_back(m.testo);
        return int(IDOK);
    });
    std::thread lotto([] {
        EXPECT_EQ(MessaggioDiGuasto(QStringLiteral("The price tables could not be read."), QStringLiteral("database is locked")), IDOK);
        MessaggioDiGuasto(QStringLiteral("The price tables could not be read (echo)."));
    });
    lotto.join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dove.empty(); }));
    QCoreApplication::processEvents();
    ASSERT_EQ(dove.size(), 1u);
    EXPECT_EQ(dove[0], qApp->thread());
    EXPECT_EQ(testi[0], QStringLiteral("The price tables could not be read."));
    std::thread dopo([] { MessaggioDiGuasto(QStringLiteral("Again.")); });
    dopo.join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dove.size() == 2; }));
    EXPECT_EQ(dove[1], qApp->thread());
}

} // namespace
