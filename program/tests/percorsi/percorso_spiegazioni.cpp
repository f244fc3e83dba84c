// What a screen writes tersely is explained where it is written: an air flow's
// unit with its reference letter (Sm³/h, Em³/h) tells, under the pointer, what
// the letter means, in the working language and after a switch of language; a
// grid's units row holds units, never the codes behind a list column.
#include "CDrycoolerView.h"
#include "CGenGridWnd.h"
#include "CMonoView.h"
#include "CMultiCalcViewGen.h"
#include "CRecoveryView.h"
#include "CasiBatteria.h"
#include "ComandiFrame.h"
#include "IdControllo.h"
#include "Percorso.h"
#include "TestiLingua.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QTableView>
#include <QToolTip>

using namespace ComandiFrame;

namespace {

// "%1: standard flow, dry air at 20 °C..." and "%1: actual flow, the air at the inlet...".
constexpr long TESTO_STANDARD = 285000, TESTO_EFFETTIVA = 285020;

// The tooltip the pointer resting at `punto` of `w` shows.
QString Suggerimento(QWidget* w, const QPoint& punto)
{
    QToolTip::hideText();
    QHelpEvent evento(QEvent::ToolTip, punto, w->mapToGlobal(punto));
    QApplication::sendEvent(w, &evento);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The tooltip of the grid cell whose text is `testo` (in its first rows), or of its column header.
QString SuggerimentoCella(QTableView* griglia, const QString& testo)
{
    const QAbstractItemModel* m = griglia->model();
    for (int r = 0; r < std::min(m->rowCount(), 3); ++r)
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->index(r, c).data().toString() == testo) {
                griglia->scrollTo(m->index(r, c));
                return Suggerimento(griglia->viewport(), griglia->visualRect(m->index(r, c)).center());
            }
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == testo) {
            QHeaderView* intestazione = griglia->horizontalHeader();
            return Suggerimento(intestazione->viewport(),
                                QPoint(intestazione->sectionViewportPosition(c) + intestazione->sectionSize(c) / 2,
                                       intestazione->height() / 2));
        }
    ADD_FAILURE() << "no cell reads " << testo.toStdString();
    return {};
}

} // namespace

TEST_F(Percorso, LeUnitaDellaPortataSiSpieganoDoveSiLeggono)
{
    const QString sm3 = QStringLiteral("Sm³/h"), em3 = QStringLiteral("Em³/h");
    QStringList letti;
    QString lingua;
    // The results sheet's air flow, in Sm³/h.
    Rispondi("CRisultatoSheet", [&](QDialog& d) {
        auto* unita = TrovaControllo<QLabel>(&d, 1129);
        ASSERT_NE(unita, nullptr);
        ASSERT_EQ(unita->text(), sm3);
        EXPECT_EQ(Suggerimento(unita, unita->rect().center()).toStdString(),
                  TestoIn(lingua, TESTO_STANDARD).arg(sm3).toStdString())
            << "results sheet";
        d.reject();
    });
    // The air-mixing dialog's flows, in Em³/h.
    int miscele = 0;
    Rispondi("CDlgMisceleAria", [&](QDialog& d) {
        ++miscele;
        QStringList suggerimenti;
        for (QLabel* l : d.findChildren<QLabel*>())
            if (l->text() == em3)
                suggerimenti << Suggerimento(l, l->rect().center());
        EXPECT_EQ(suggerimenti.size(), 3);
        for (const QString& s : suggerimenti)
            EXPECT_EQ(s.toStdString(), TestoIn(lingua, TESTO_EFFETTIVA).arg(em3).toStdString()) << "air mixing";
        Fotografa(d, QStringLiteral("spiegazioni-miscela-%1").arg(lingua));
        d.reject();
    });
    // The dry cooler's fan selection: the flow it is given is standard, and its caption says so.
    int ventilatori = 0;
    Rispondi("CDlgSelectFan", [&](QDialog& d) {
        ++ventilatori;
        QStringList suggerimenti;
        for (QLabel* l : d.findChildren<QLabel*>())
            if (l->isVisible() && l->text().contains(sm3))
                suggerimenti << Suggerimento(l, l->rect().center());
        EXPECT_EQ(suggerimenti.size(), 1) << "the fan selection's flow does not say Sm³/h";
        for (const QString& s : suggerimenti)
            EXPECT_EQ(s.toStdString(), TestoIn(lingua, TESTO_STANDARD).arg(sm3).toStdString()) << "fan selection";
        Fotografa(d, QStringLiteral("spiegazioni-ventilatori-%1").arg(lingua));
        d.reject();
    });
    Avvia(DITTA_JOV, [&](CUtente& u) {
        for (const QString& l : {g_strLanguage, g_strLanguage == QLatin1String("English") ? QStringLiteral("Italiano")
                                                                                           : QStringLiteral("English")}) {
            SCOPED_TRACE(l.toStdString());
            lingua = l;
            if (g_strLanguage != l) {
                Rispondi("COptions", Lingue(l));
                ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
                ASSERT_TRUE(u.Menu(ID_OPZIONI));
                ASSERT_EQ(g_strLanguage, l);
            }
            const QString standard = TestoIn(l, TESTO_STANDARD).arg(sm3);
            ASSERT_TRUE(standard.contains(QStringLiteral("20 °C"))) << standard.toStdString();
            ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
            auto* mono = qobject_cast<CMonoView*>(u.Schermata());
            ASSERT_NE(mono, nullptr);
            EXPECT_TRUE(CUtente::Clic(mono->m_btnMiscelaAria));
            AcquaRefrigerata(u);
            u.Tasto(Qt::Key_F3);
            // The steam systems' air flow column, its unit under the caption.
            ASSERT_TRUE(u.Scorciatoia(ID_SISTEMI_VAPORE));
            auto* vapore = qobject_cast<CMultiCalcViewGen*>(u.Schermata());
            ASSERT_NE(vapore, nullptr);
            EXPECT_EQ(SuggerimentoCella(vapore->m_gridDati, sm3).toStdString(), standard.toStdString()) << "steam systems";
            // Its units row: a unit or nothing under each caption (the coil kind is a list of words).
            const QAbstractItemModel* dati = vapore->m_gridDati->model();
            for (int c = 0; c < dati->columnCount(); ++c)
                EXPECT_FALSE(dati->index(0, c).data().toString().contains(QRegularExpression(QStringLiteral("[0-9]"))))
                    << dati->headerData(c, Qt::Horizontal).toString().toStdString() << ": "
                    << dati->index(0, c).data().toString().toStdString();
            Fotografa(u.Frame(), QStringLiteral("spiegazioni-vapore-%1").arg(l));
            // The dry cooler's first candidate's fans, chosen again in the fan selection.
            ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
            CDrycoolerView* dry = DrycoolerCalcolato(u);
            ASSERT_NE(dry, nullptr);
            const int prima = ventilatori;
            EXPECT_TRUE(CUtente::ClicCella(dry->Griglia(), 2, CDrycoolerView::C_VENTILATORE));
            EXPECT_GT(ventilatori, prima) << "the fan selection did not open";
            // The heat recovery's flow unit of each coil, and its list's entries.
            ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
            ASSERT_TRUE(u.Menu(ID_RECUPERO));
            auto* recupero = qobject_cast<CRecoveryView*>(u.Schermata());
            ASSERT_NE(recupero, nullptr);
            auto* ingresso = TrovaControllo<CGenGridWnd>(recupero, 1158);
            ASSERT_NE(ingresso, nullptr);
            EXPECT_EQ(SuggerimentoCella(ingresso, sm3).toStdString(), standard.toStdString()) << "heat recovery";
            ASSERT_TRUE(CUtente::ClicCella(ingresso, 1, 1));
            auto* elenco = ingresso->findChild<QComboBox*>();
            ASSERT_TRUE(elenco && elenco->isVisible()) << "the unit list did not open";
            const int effettiva = elenco->findText(em3);
            ASSERT_GE(effettiva, 0);
            EXPECT_EQ(elenco->itemData(effettiva, Qt::ToolTipRole).toString().toStdString(),
                      TestoIn(l, TESTO_EFFETTIVA).arg(em3).toStdString());
            elenco->hidePopup();
            u.Tasto(Qt::Key_Escape);
        }
    });
    EXPECT_EQ(miscele, 2);
    EXPECT_EQ(ventilatori, 2);
}
