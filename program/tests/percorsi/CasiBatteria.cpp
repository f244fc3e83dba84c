#include "CasiBatteria.h"

#include "CEditHNum.h"
#include "CMonoView.h"
#include "COptGenerale.h"
#include "COptions.h"
#include "CLiquidiCombo.h"
#include "CSelEdit.h"
#include "CTubiEdit.h"
#include "IdControllo.h"
#include "Utente.h"

#include <QDialog>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The coil and its air and water, with the duty given by `dato` typed before.
void Condizioni(CUtente& u, const std::function<void(CMonoView&)>& dato)
{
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
    Condizioni(u, [](CMonoView& v) {
        CUtente::Scrivi(v.m_numValore, QStringLiteral("13"));
        CUtente::Scrivi(v.m_numValoreLiquido, QStringLiteral("40"));
    });
}

void AcquaRefrigerataPerRanghi(CUtente& u)
{
    Condizioni(u, [](CMonoView& v) {
        EXPECT_TRUE(CUtente::Scegli(v.m_tipoDato, QStringLiteral("Numero ranghi")));
        CUtente::Scrivi(v.m_numValore, QStringLiteral("5"));
        EXPECT_TRUE(CUtente::Scegli(v.m_tipoDatoLiquido, QStringLiteral("Numero circuiti")));
        CUtente::Scrivi(v.m_numValoreLiquido, QStringLiteral("9"));
    });
}

void MoltiplicatoreInStampa(QDialog& dialogo)
{
    CUtente::Scrivi(TrovaControllo<QLineEdit>(&dialogo, 1027), QStringLiteral("1.89"));
}

void StampaInPdf(QDialog& dialogo)
{
    MoltiplicatoreInStampa(dialogo);
    CUtente::Spunta(&dialogo, QStringLiteral("Anteprima di stampa"), false);
    CUtente::Spunta(&dialogo, QStringLiteral("Esporta in PDF"));
    CUtente::Premi(&dialogo, QStringLiteral("OK"));
}

void Bifase(CUtente& u, const char* scheda, const char* tAria, const char* ranghi, const char* refrigerante)
{
    ASSERT_TRUE(u.Scheda(QLatin1String(scheda)));
    auto* v = qobject_cast<CPluvinaView*>(u.Schermata());
    ASSERT_NE(v, nullptr);
    CUtente::Scrivi(v->m_editTubi, QStringLiteral("24"));
    CUtente::Scrivi(v->m_numLunghezza, QStringLiteral("1200"));
    CUtente::Scrivi(v->m_numTAria, QLatin1String(tAria));
    CUtente::Scrivi(v->m_numUmidita, QStringLiteral("40"));
    CUtente::Scrivi(v->m_numPortataAria, QStringLiteral("6000"));
    EXPECT_TRUE(CUtente::Scegli(v->m_tipoDato, QStringLiteral("Numero ranghi")));
    CUtente::Scrivi(v->m_numValore, QLatin1String(ranghi));
    EXPECT_TRUE(CUtente::Scegli(v->m_tipoDatoLiquido, QStringLiteral("Numero circuiti")));
    CUtente::Scrivi(v->m_numValoreLiquido, QStringLiteral("8"));
    EXPECT_TRUE(CUtente::Scegli(v->m_comboFluido, QLatin1String(refrigerante)));
}

void ScegliLingua(QDialog& opzioni, const QString& lingua)
{
    auto& foglio = static_cast<COptions&>(opzioni);
    EXPECT_TRUE(CUtente::Scegli(static_cast<COptGenerale*>(foglio.Pagina(0))->m_lingua, lingua));
    CUtente::Premi(&opzioni, QStringLiteral("OK"));
}

std::function<void(QDialog&)> Lingua(const QString& lingua)
{
    return [lingua](QDialog& d) { ScegliLingua(d, lingua); };
}
