#pragma once
// The heat-recovery screen as the tests drive it: made and initialised on the
// started program's databases with the fake construction rules, messages
// recorded and answered OK, the input grid typed into as a user does.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QTest>

#include "CEditHNum.h"
#include "CGenGridWnd.h"
#include "CParametriGriglia.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CRecoveryView.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "RegoleFinte.h"

// Texts in the failure messages of the tests.
inline void PrintTo(const QString& testo, std::ostream* os)
{
    *os << '"' << testo.toStdString() << '"';
}

struct RigaIngresso {
    int unita;
    double portata, t, ur, lunghezza, altezza, ranghi, circuiti, liquido;
};

class SchermoInProva : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_vista = std::make_unique<CRecoveryView>(&m_doc);
        m_vista->SetRegole(&m_regole);
        m_vista->resize(1280, 900);
        m_vista->OnInitialUpdate();
    }

    CParametriGriglia& Griglia(int id) { return *TrovaControllo<CGenGridWnd>(m_vista.get(), id)->Parametri(); }
    CParametriGriglia& Ingresso() { return Griglia(1158); }
    CParametriGriglia& Risultati() { return Griglia(1159); }

    // The user types a row of the input grid.
    void Scrivi(int riga, const RigaIngresso& r)
    {
        CParametriGriglia& p = Ingresso();
        ASSERT_TRUE(p.ImpostaDaUtente(riga, 1, QString::number(r.unita)).ok);
        const double valori[] = {r.portata, r.t, r.ur, r.lunghezza, r.altezza, r.ranghi, r.circuiti, r.liquido};
        for (int c = 2; c <= 9; ++c) ASSERT_TRUE(p.ImpostaDaUtente(riga, c, QString::number(valori[c - 2])).ok) << c;
    }
    void ScriviEdit(int id, const QString& testo)
    {
        auto* e = TrovaControllo<CEditHNum>(m_vista.get(), id);
        ASSERT_NE(e, nullptr) << id;
        e->selectAll();
        QTest::keyClicks(e, testo);
    }
    void Spunta(int id, bool si)
    {
        auto* c = TrovaControllo<QCheckBox>(m_vista.get(), id);
        if (c->isChecked() != si) QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, c->height() / 2));
        ASSERT_EQ(c->isChecked(), si);
    }

    // The winter system of the calculation's tests on the screen's default
    // construction: 1500 x 720 mm coils, 10000 m3/h each side, 30 % glycol,
    // rows, circuits and loop flow left to the calculation. 720 mm on the 30 mm
    // tube pitch is 24 tubes a row: with both connections on one side every
    // circuit turns back to its side on an even number of tubes, so any row
    // count can be circuited (25 tubes, from 750 mm, would leave only the even
    // row counts, the others refused by the engine).
    static constexpr double kAltezzaInvernale = 720.0; // mm
    void SistemaInvernale(double efficienzaMin = 35.0)
    {
        Scrivi(1, {0, 10000, -5, 80, 1500, kAltezzaInvernale, 0, 0, 0});
        Scrivi(2, {0, 10000, 22, 40, 1500, kAltezzaInvernale, 0, 0, 0});
        ScriviEdit(1076, QStringLiteral("30"));
        ScriviEdit(1041, QString::number(efficienzaMin));
    }

    void Foto(const char* nome)
    {
        QDir().mkpath(QStringLiteral(PLUVINA_SCREENSHOT_DIR));
        ASSERT_TRUE(m_vista->grab().save(QStringLiteral(PLUVINA_SCREENSHOT_DIR "/%1.png").arg(QLatin1String(nome))));
    }

    QString Testo(long id) const { return g_language.GetText(id); }

    CPluvinaDoc m_doc;
    CRegoleFinte m_regole;
    std::unique_ptr<CRecoveryView> m_vista;
    std::vector<MessaggioMostrato> m_messaggi;
    CSostituisciMessaggi m_sostituisci{[this](const MessaggioMostrato& m) {
        m_messaggi.push_back(m);
        return IDOK;
    }};
    // Dialogs (the print preview) are closed at once.
    int m_modali = 0;
    CSostituisciModali m_sostituisciModali{[this](QDialog&) {
        ++m_modali;
        return 0;
    }};
};

