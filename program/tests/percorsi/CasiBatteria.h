#pragma once
#include "CEditHNum.h"
#include "CTubiEdit.h"
#include "Utente.h"

#include <QComboBox>
#include <gtest/gtest.h>

class QDialog;

// Cases the journeys type into the coil screens, as a user types them.

// A chilled-water coil on the single-phase screen: 24 tubes of 1200 mm,
// air 27 -> 13 °C at 50 % and 5000 m3/h, water 7 -> 12 °C, 40 kPa.
void AcquaRefrigerata(CUtente& u);

// The same coil given by its rows (5) and circuits (9) instead of the air
// outlet and the pressure drop.
void AcquaRefrigerataPerRanghi(CUtente& u);

// The print dialog of a data sheet answered as the user asks for a PDF file:
// no preview, "Esporta in PDF", OK.
void StampaInPdf(QDialog& dialogo);

// A refrigerant coil typed into the tab `scheda` (screen class V): 24 tubes
// x 1200 mm, air at `tAria` with 40 % and 6000 m3/h, rows and circuits
// given, the refrigerant picked from the list by its name.
template <typename V>
void Bifase(CUtente& u, const char* scheda, const char* tAria, const char* ranghi, const char* refrigerante)
{
    ASSERT_TRUE(u.Scheda(QLatin1String(scheda)));
    auto* v = qobject_cast<V*>(u.Schermata());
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
