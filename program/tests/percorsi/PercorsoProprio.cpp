#include "PercorsoProprio.h"

#include "Archivi.h"
#include "CEditHNum.h"
#include "CEvapView.h"
#include "CMainFrame.h"
#include "CMonoView.h"
#include "CWorkspaceProjectBar.h"
#include "CasiBatteria.h"
#include "CTubiEdit.h"
#include "IdControllo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

// Rows of a query on an archive of the working folder, each as its values joined.
QStringList Righe(const QString& lavoro, const QString& sql, const char* archivio)
{
    return RigheArchivio(lavoro, sql, archivio);
}

int Ultimo(const QString& lavoro, const char* tabella)
{
    const QStringList r = Righe(lavoro, QStringLiteral("SELECT MAX(IDCALCOLI) FROM %1").arg(QLatin1String(tabella)));
    return r.isEmpty() ? -1 : r.front().toInt();
}

// The customer, reference and position fields of a print window.
QLineEdit* Campo(QDialog& d, int id)
{
    auto* campo = TrovaControllo<QLineEdit>(&d, id);
    EXPECT_NE(campo, nullptr) << id;
    return campo;
}

// The print window answered as the user fills it: customer and reference
// typed, the save choice clicked, printed to PDF.
std::function<void(QDialog&)> Stampa(const QString& cliente, const QString& riferimento, const QString& salva)
{
    return [=](QDialog& d) {
        if (!salva.isEmpty()) {
            EXPECT_TRUE(CUtente::Premi(&d, salva));
        }
        CUtente::Scrivi(Campo(d, 1017), cliente);
        CUtente::Scrivi(Campo(d, 1018), riferimento);
        StampaInPdf(d);
    };
}

// The project tree's entry of stored calculation `id` of kind `tipo`, double-clicked.
bool ApriDalProgetto(CUtente& u, int tipo, int id)
{
    QTreeWidget* albero = u.Frame().PannelloProgetto()->Albero();
    for (QTreeWidgetItemIterator it(albero); *it; ++it) {
        if ((*it)->data(0, CMyTreeCtrl::RUOLO_CODICE).toLongLong() != static_cast<qint64>(id) * 10 + tipo)
            continue;
        albero->scrollToItem(*it);
        const QRect riga = albero->visualItemRect(*it);
        QTest::mouseClick(albero->viewport(), Qt::LeftButton, {}, riga.center());
        CUtente::PausaTraClic();
        QTest::mouseDClick(albero->viewport(), Qt::LeftButton, {}, riga.center());
        CUtente::Attendi();
        return true;
    }
    ADD_FAILURE() << "calculation " << id << " of kind " << tipo << " is not in the project tree";
    return false;
}

// The projects and calculations stored in the folder.
std::pair<qsizetype, qsizetype> ProgettiECalcoli(const QString& lavoro)
{
    return {Righe(lavoro, QStringLiteral("SELECT IDPROGETTO FROM PROGETTI")).size(),
            Righe(lavoro, QStringLiteral("SELECT IDCALCOLI FROM CALCOLI")).size()};
}

// The save the print window proposes.
QString SalvataggioProposto(QDialog& d)
{
    for (const char* testo : {"Nuovo progetto", "Modifiche a calcolo corrente", "Nuovo calcolo in progetto corrente"})
        if (QAbstractButton* b = CUtente::Pulsante(&d, QLatin1String(testo)); b && b->isChecked())
            return QString::fromLatin1(testo);
    return QString();
}

void EvaporatoreDiProva(CUtente& u)
{
    Bifase(u, "Evap", "27", "4", "R404A");
    auto* evap = qobject_cast<CEvapView*>(u.Schermata());
    ASSERT_NE(evap, nullptr);
    CUtente::Scrivi(evap->m_editTEvaporazione, QStringLiteral("0"));
    CUtente::Scrivi(evap->m_editTCondensazione, QStringLiteral("40"));
}

void PercorsoProprio::SetUp()
{
    Percorso::SetUp();
    Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, QStringLiteral("Stampa")); });
    Rispondi("CJovDlgStampa", [this](QDialog& d) {
        if (m_stampa)
            m_stampa(d);
        else
            CUtente::Premi(&d, QStringLiteral("Annulla"));
    });
}

// The fluid-property lines of a data sheet (density, viscosity, conductivity, specific heat).
QStringList RigheProprieta(const QString& testo)
{
    QStringList righe;
    for (const QString& riga : testo.split(QLatin1Char('\n')))
        for (const char* nome : {"Viscosit", "Conducibilit", "Calore specifico", "Densit"})
            if (riga.contains(QLatin1String(nome)))
                righe << riga.simplified();
    return righe;
}

// FENDRIX's chilled-water coil typed on the single-phase screen.
void AcquaFendrix(CUtente& u)
{
    ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
    auto* v = qobject_cast<CMonoView*>(u.Schermata());
    ASSERT_NE(v, nullptr);
    CUtente::Scrivi(v->m_numLunghezza, QStringLiteral("1200"));
    CUtente::Scrivi(v->m_editTubi, QStringLiteral("16"));
    CUtente::Scrivi(v->m_numValore, QStringLiteral("13"));
    CUtente::Scrivi(v->m_numValoreLiquido, QStringLiteral("40"));
    CUtente::Scrivi(v->m_numTAria, QStringLiteral("27"));
    CUtente::Scrivi(v->m_numUmidita, QStringLiteral("50"));
    CUtente::Scrivi(v->m_numPortataAria, QStringLiteral("6000"));
    CUtente::Scrivi(v->m_numTLiquido, QStringLiteral("7"));
    CUtente::Scrivi(v->m_numPortataLiquido, QStringLiteral("12"));
}


// The offer layout picked, the currency and the print language chosen,
// the customer typed, printed to PDF.
std::function<void(QDialog&)> OffertaInDollari(const QString& cliente)
{
    return [cliente](QDialog& d) {
        auto* lista = d.findChild<QListWidget*>();
        ASSERT_NE(lista, nullptr);
        ASSERT_GE(lista->count(), 2);
        QListWidgetItem* offerta = lista->item(1);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(offerta).center());
        CUtente::Attendi();
        EXPECT_TRUE(CUtente::Scegli(TrovaControllo<QComboBox>(&d, 1013), QStringLiteral("USD")));
        EXPECT_TRUE(CUtente::Scegli(TrovaControllo<QComboBox>(&d, 1010), QStringLiteral("Italiano")));
        CUtente::Scrivi(Campo(d, 1017), cliente);
        StampaInPdf(d);
    };
}

