// Journeys through the coil screens of the started program.
#include "CEditHNum.h"
#include "CMainFrame.h"
#include "CTubiEdit.h"
#include "CMonoView.h"
#include "ComandiFrame.h"
#include "IdControllo.h"
#include "CasiBatteria.h"
#include "Percorso.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

using namespace ComandiFrame;

// The main road: a chilled-water coil typed into the single-phase screen,
// rated with F3, its results sheet read, and its data sheet printed to PDF
// from the sheet's own button and read back.
TEST_F(Percorso, AcquaRefrigerataDallaDigitazioneAllaSchedaPdf)
{
    QString potenza;
    Rispondi("CRisultatoSheet", [&](QDialog& d) {
        Fotografa(d, QStringLiteral("mono-risultati"));
        potenza = TrovaControllo<QLineEdit>(&d, 1002)->text();
        CUtente::Premi(&d, QStringLiteral("Stampa"));
    });
    Rispondi("CJovDlgStampa", [](QDialog& d) {
        CUtente::Spunta(&d, QStringLiteral("Anteprima di stampa"), false);
        CUtente::Spunta(&d, QStringLiteral("Esporta in PDF"));
        CUtente::Premi(&d, QStringLiteral("OK"));
    });
    Avvia(DITTA_JOV, [&](CUtente& u) {
        AcquaRefrigerata(u);
        u.Tasto(Qt::Key_F3);
    });
    EXPECT_EQ(m_dialoghi, (QStringList{"CCalcoloDlg", "CRisultatoSheet", "CJovDlgStampa"}));
    EXPECT_TRUE(m_messaggi.empty()) << m_messaggi.front().testo.toStdString();
    // 6830 l/h of water warmed by 5 K: about 39.7 kW.
    EXPECT_NEAR(potenza.toDouble(), 39.7, 1.0);
    const QStringList pdf = File(QStringLiteral("*.PDF"));
    ASSERT_EQ(pdf.size(), 1);
    const QString testo = TestoPdf(pdf.front());
    EXPECT_TRUE(testo.contains(potenza)) << "capacity " << potenza.toStdString() << " not on the data sheet";
    EXPECT_TRUE(testo.contains(QStringLiteral("Acqua")));
}
