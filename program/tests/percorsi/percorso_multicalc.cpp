// Journeys through the batch screens to their printed output: the
// multi-calculation's table of 70 calculations, read back from the PDF
// against the screen.
#include "CGenGridWnd.h"
#include "CMultiCalcView.h"
#include "CMultiGridWnd.h"
#include "CParametriGriglia.h"
#include "ColonneMultiCalc.h"
#include "IdControllo.h"

#include <QFileInfo>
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
    QStringList codici, potenze;
    Avvia(DITTA_JOV, [&](CUtente& u) {
        AcquaRefrigerata(u);
        ASSERT_TRUE(u.Menu(ID_CALCOLI_MULTIPLI));
        auto* m = qobject_cast<CMultiCalcView*>(u.Schermata());
        ASSERT_NE(m, nullptr);
        for (int copia = 1; copia < calcoli; ++copia)
            ASSERT_TRUE(ClicCella(m->GrigliaDati(), 2, colonne_dati::PULSANTE));
        ASSERT_EQ(m->ParametriDati().NumeroRighe(), calcoli + 1);
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi(100);
        const CParametriGriglia& r = m->ParametriRisultati();
        for (int riga = 2; riga <= calcoli + 1; ++riga) {
            codici << r.Testo(riga, colonne_risultati::CODICE);
            potenze << r.Testo(riga, colonne_risultati::POTENZA);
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
    // Each calculation's line: its number, its coil code, ..., its capacity.
    for (int i = 1; i <= calcoli; ++i) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(codici[i - 1].isEmpty());
        const QRegularExpression riga(QStringLiteral("^\\s*%1\\s.*%2.*%3\\s*$")
                                          .arg(i)
                                          .arg(QRegularExpression::escape(codici[i - 1]),
                                               QRegularExpression::escape(potenze[i - 1])),
                                      QRegularExpression::MultilineOption);
        EXPECT_TRUE(riga.match(testo).hasMatch());
    }
}
