#include "CasiBatteria.h"

#include "CEditHNum.h"
#include "CMonoView.h"
#include "CTubiEdit.h"
#include "Utente.h"

#include <gtest/gtest.h>

void AcquaRefrigerata(CUtente& u)
{
    auto* v = qobject_cast<CMonoView*>(u.Schermata());
    ASSERT_NE(v, nullptr);
    CUtente::Scrivi(v->m_numLunghezza, QStringLiteral("1200"));
    CUtente::Scrivi(v->m_editTubi, QStringLiteral("24"));
    CUtente::Scrivi(v->m_numValore, QStringLiteral("13"));
    CUtente::Scrivi(v->m_numTAria, QStringLiteral("27"));
    CUtente::Scrivi(v->m_numUmidita, QStringLiteral("50"));
    CUtente::Scrivi(v->m_numPortataAria, QStringLiteral("5000"));
    CUtente::Scrivi(v->m_numTLiquido, QStringLiteral("7"));
    CUtente::Scrivi(v->m_numPortataLiquido, QStringLiteral("12"));
    CUtente::Scrivi(v->m_numValoreLiquido, QStringLiteral("40"));
}
