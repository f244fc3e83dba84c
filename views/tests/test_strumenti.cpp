// The property calculator driven as a user would: choose a fluid, type a
// state, press "Calculate", read the fields; against published tables.
#include "AmbienteViste.h"
#include "CEditH.h"
#include "CEditHNum.h"
#include "CLiquidiCombo.h"
#include "CServPage1.h"
#include "CServPage2.h"
#include "CServPage3.h"
#include "CServSheet.h"
#include "CStampaProprieta.h"
#include "Fluidi.h"
#include "IdControllo.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <cmath>

namespace {

double Numero(const QString& testo)
{
    bool ok = false;
    const double v = QString(testo).replace(',', '.').toDouble(&ok);
    EXPECT_TRUE(ok) << testo.toStdString();
    return v;
}

void Scrivi(QWidget* pagina, int id, const QString& testo)
{
    auto* campo = TrovaControllo<CEditHNum>(pagina, id);
    ASSERT_NE(campo, nullptr) << id;
    campo->clear();
    QTest::keyClicks(campo, testo);
}

void Calcola(QWidget* pagina) { TrovaControllo<QPushButton>(pagina, CPaginaProprieta::ID_CALCOLA)->click(); }

QString Campo(const CPaginaProprieta& pagina, int id) { return pagina.TestoDi(id); }

class Strumenti : public AmbienteViste {
protected:
    std::unique_ptr<CServSheet> Foglio()
    {
        return std::make_unique<CServSheet>(QString(), nullptr, 0,
                                            CArchiviStrumenti{&m_batterie, &m_calcoli, m_profilo.get()});
    }

    static void FotografaPagine(CServSheet& foglio, const QString& nome)
    {
        FotografaSchede(foglio, foglio.Schede(), nome, QSize(640, 560));
    }
};

// Moist air at 1000 m, the standard atmosphere's 89.875 kPa (ASHRAE
// Fundamentals 2017, chapter 1, table 1), 25 °C and 50 %: the chapter's
// perfect-gas relations with its table 3's saturation pressure 3.1699 kPa
// give W = 0.621945 pw / (p - pw) = 11.165 g/kg, h = 1.006 t + W (2501 +
// 1.86 t) = 53.59 kJ/kg, v = 0.287042 T (1 + 1.607858 W) / p and a density
// (1 + W) / v of 1.0431 kg/m3, and a dew point of 13.86 °C (the vapour
// pressure 1.585 kPa in table 3). Those relations are within 0.7 % of the
// real gas (same chapter), which carries the enhancement factor.
TEST_F(Strumenti, AriaUmidaA1000MetriComeASHRAE)
{
    CServPage1 pagina;
    Scrivi(&pagina, CServPage1::ID_PRESSIONE, "0.89875");
    Scrivi(&pagina, CServPage1::ID_TEMPERATURA, "25");
    Scrivi(&pagina, CServPage1::ID_UMIDITA, "50");
    Calcola(&pagina);
    ASSERT_TRUE(m_messaggi.isEmpty());
    EXPECT_NEAR(Numero(Campo(pagina, CServPage1::ID_UMIDITA_ASSOLUTA)), 11.165, 0.007 * 11.165);
    EXPECT_NEAR(Numero(Campo(pagina, CServPage1::ID_ENTALPIA)), 53590.0, 0.007 * 53590.0);
    EXPECT_NEAR(Numero(Campo(pagina, CServPage1::ID_ENTALPIA_KCAL)), 53590.0 / 4185.0, 0.1);
    EXPECT_NEAR(Numero(Campo(pagina, CServPage1::ID_DENSITA)), 1.0431, 0.002);
    EXPECT_NEAR(Numero(Campo(pagina, CServPage1::ID_RUGIADA)), 13.86, 0.05);
    EXPECT_NEAR(Numero(Campo(pagina, CServPage1::ID_P_SATURAZIONE)), 3.1699, 0.002);
    // The wet bulb lies between the dew point and the dry bulb.
    const double bulbo = Numero(Campo(pagina, CServPage1::ID_BULBO_UMIDO));
    EXPECT_GT(bulbo, 13.86);
    EXPECT_LT(bulbo, 25.0);
    // Dry air near room temperature: about 1006 J/kg K, 0.018 mPa s, 0.026 W/m K.
    EXPECT_NEAR(Numero(Campo(pagina, CServPage1::ID_CALORE_SPECIFICO)), 1006.0, 6.0);
    EXPECT_NEAR(Numero(Campo(pagina, CServPage1::ID_VISCOSITA)), 0.0184, 0.001);
    EXPECT_NEAR(Numero(Campo(pagina, CServPage1::ID_CONDUCIBILITA)), 0.026, 0.001);
    EXPECT_EQ(Campo(pagina, CServPage1::ID_CALORE_SPECIFICO_KCAL),
              QString::asprintf("%.2f", Numero(Campo(pagina, CServPage1::ID_CALORE_SPECIFICO)) / 4185.0));
}

// Every humidity kind comes back to the same state: the dew point, the
// absolute humidity and the wet bulb of 25 °C 50 % air give 50 %.
TEST_F(Strumenti, OgniTipoDiUmiditaLoStessoStato)
{
    CServPage1 pagina;
    Scrivi(&pagina, CServPage1::ID_PRESSIONE, "0.89875");
    Scrivi(&pagina, CServPage1::ID_TEMPERATURA, "25");
    Scrivi(&pagina, CServPage1::ID_UMIDITA, "50");
    Calcola(&pagina);
    const QString rugiada = Campo(pagina, CServPage1::ID_RUGIADA);
    const QString assoluta = Campo(pagina, CServPage1::ID_UMIDITA_ASSOLUTA);
    const QString bulbo = Campo(pagina, CServPage1::ID_BULBO_UMIDO);
    auto* tipo = TrovaControllo<QComboBox>(&pagina, CServPage1::ID_TIPO_UMIDITA);
    struct {
        int tipo;
        QString valore, unita;
        double tolleranza; // % of relative humidity the field's rounding allows
    } const casi[] = {
        {CServPage1::RUGIADA, rugiada, "°C", 0.05},
        {CServPage1::ASSOLUTA, assoluta, "g/kg", 0.01},
        {CServPage1::BULBO_UMIDO, bulbo, "°C", 0.1},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.tipo);
        tipo->setCurrentIndex(caso.tipo);
        EXPECT_EQ(pagina.TestoDi(CServPage1::ID_UNITA_UMIDITA), caso.unita);
        Scrivi(&pagina, CServPage1::ID_UMIDITA, caso.valore);
        Calcola(&pagina);
        EXPECT_FALSE(TrovaControllo<QWidget>(&pagina, CServPage1::ID_UMIDITA_RELATIVA)->isHidden());
        EXPECT_NEAR(Numero(Campo(pagina, CServPage1::ID_UMIDITA_RELATIVA)), 50.0, caso.tolleranza);
    }
    // A wet bulb equal to the dry bulb is saturation.
    Scrivi(&pagina, CServPage1::ID_UMIDITA, "25");
    Calcola(&pagina);
    EXPECT_EQ(Campo(pagina, CServPage1::ID_UMIDITA_RELATIVA), "100.00");
    EXPECT_EQ(Campo(pagina, CServPage1::ID_RUGIADA), "25.00");
    EXPECT_TRUE(m_messaggi.isEmpty());
}

// Humidities a state cannot have are refused with their message and the
// results shown stay as they were.
TEST_F(Strumenti, UmiditaImpossibileRifiutata)
{
    CServPage1 pagina;
    Scrivi(&pagina, CServPage1::ID_TEMPERATURA, "25");
    Scrivi(&pagina, CServPage1::ID_UMIDITA, "50");
    Calcola(&pagina);
    const QString densita = Campo(pagina, CServPage1::ID_DENSITA);
    auto* tipo = TrovaControllo<QComboBox>(&pagina, CServPage1::ID_TIPO_UMIDITA);
    struct {
        int tipo;
        const char* t;
        const char* umidita;
    } const casi[] = {
        {CServPage1::UR, "25", "101"},
        {CServPage1::UR, "25", "-1"},
        {CServPage1::RUGIADA, "25", "30"},    // dew point above the dry bulb
        {CServPage1::BULBO_UMIDO, "25", "27"}, // wet bulb above the dry bulb
        {CServPage1::ASSOLUTA, "25", "40"},   // more vapour than saturation holds
        {CServPage1::UR, "120", "80"},        // more vapour pressure than the working pressure
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.umidita);
        m_messaggi.clear();
        tipo->setCurrentIndex(caso.tipo);
        Scrivi(&pagina, CServPage1::ID_TEMPERATURA, caso.t);
        Scrivi(&pagina, CServPage1::ID_UMIDITA, caso.umidita);
        Calcola(&pagina);
        ASSERT_EQ(m_messaggi.size(), 1);
        EXPECT_TRUE(m_messaggi.front().testo.startsWith("Dati di ingresso non validi"));
        EXPECT_TRUE(m_messaggi.front().testo.contains("non esiste"));
        EXPECT_EQ(Campo(pagina, CServPage1::ID_DENSITA), densita);
    }
}

// Dry gas has its enthalpy (1.006 kJ/kg K x 25 K, ASHRAE Fundamentals
// chapter 1, eq. 28), no vapour and no dew point.
TEST_F(Strumenti, GasSecco)
{
    CServPage1 pagina;
    Scrivi(&pagina, CServPage1::ID_TEMPERATURA, "25");
    Scrivi(&pagina, CServPage1::ID_UMIDITA, "0");
    Calcola(&pagina);
    EXPECT_TRUE(m_messaggi.isEmpty());
    EXPECT_NEAR(Numero(Campo(pagina, CServPage1::ID_ENTALPIA)), 25150.0, 0.005 * 25150.0);
    EXPECT_EQ(Campo(pagina, CServPage1::ID_UMIDITA_ASSOLUTA), "0.000");
    EXPECT_EQ(Campo(pagina, CServPage1::ID_RUGIADA), "—");
    // Very dry air at 25 °C has its wet bulb near 8.5 °C.
    Scrivi(&pagina, CServPage1::ID_UMIDITA, "1");
    Calcola(&pagina);
    EXPECT_NEAR(Numero(Campo(pagina, CServPage1::ID_BULBO_UMIDO)), 8.5, 0.5);
}

// A solvent vapour in its carrier gas, and the pressure typed in another unit.
TEST_F(Strumenti, VaporeDiSolventeEUnitaDiPressione)
{
    CServPage1 pagina;
    auto* gas = TrovaControllo<CDAOCombo>(&pagina, CServPage1::ID_GAS);
    EXPECT_EQ(gas->count(), 18);
    EXPECT_EQ(gas->RetrieveValue(), 1);
    ASSERT_TRUE(gas->SelectValue(114)); // toluene
    TrovaControllo<QComboBox>(&pagina, CServPage1::ID_UNITA_PRESSIONE)->setCurrentIndex(2); // kPa
    Scrivi(&pagina, CServPage1::ID_PRESSIONE, "101.3");
    Scrivi(&pagina, CServPage1::ID_TEMPERATURA, "40");
    Scrivi(&pagina, CServPage1::ID_UMIDITA, "20");
    Calcola(&pagina);
    ASSERT_TRUE(m_messaggi.isEmpty());
    // Toluene's vapour pressure at 40 °C is 7.9 kPa (Antoine, NIST Chemistry WebBook).
    EXPECT_NEAR(Numero(Campo(pagina, CServPage1::ID_P_SATURAZIONE)), 7.9, 0.4);
    EXPECT_GT(Numero(Campo(pagina, CServPage1::ID_UMIDITA_ASSOLUTA)), 0.0);
    const CDatiStampaProprieta dati = pagina.DatiStampa();
    EXPECT_EQ(dati.valori[2], 101.3); // the pressure as typed
}

// The report of the humid-gas page: kind 1, the seventeen values last
// calculated with their formats, the twelve caption ids.
TEST_F(Strumenti, StampaGasUmidi)
{
    std::vector<CDatiStampaProprieta> stampati;
    CSostituisciStampaProprieta stampante([&](const CDatiStampaProprieta& d, QWidget*) { stampati.push_back(d); });
    CServPage1 pagina;
    TrovaControllo<QPushButton>(&pagina, CPaginaProprieta::ID_STAMPA)->click();
    ASSERT_EQ(stampati.size(), 1u);
    EXPECT_EQ(stampati[0].tipo, 1);
    EXPECT_EQ(stampati[0].valori, (std::vector<double>{0, 0, 1.013, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    Scrivi(&pagina, CServPage1::ID_TEMPERATURA, "20");
    Scrivi(&pagina, CServPage1::ID_UMIDITA, "60");
    Calcola(&pagina);
    TrovaControllo<QPushButton>(&pagina, CPaginaProprieta::ID_STAMPA)->click();
    ASSERT_EQ(stampati.size(), 2u);
    const CDatiStampaProprieta& d = stampati[1];
    ASSERT_EQ(d.valori.size(), 17u);
    EXPECT_EQ(d.valori[0], 20.0);
    EXPECT_EQ(d.valori[1], 60.0);
    EXPECT_EQ(QString::asprintf("%.3f", d.valori[3]), Campo(pagina, CServPage1::ID_DENSITA));
    EXPECT_EQ(QString::asprintf("%.0f", d.valori[7]), Campo(pagina, CServPage1::ID_ENTALPIA));
    EXPECT_EQ(d.formati.size(), 17u);
    EXPECT_EQ(d.formati[7], "%.0f");
    EXPECT_EQ(d.etichette.size(), 12u);
    EXPECT_EQ(d.etichette.back(), 70800);
}

// Without a report module the user is told the report is not there.
TEST_F(Strumenti, StampaNonDisponibile)
{
    CServPage1 pagina;
    TrovaControllo<QPushButton>(&pagina, CPaginaProprieta::ID_STAMPA)->click();
    ASSERT_EQ(m_messaggi.size(), 1);
    EXPECT_EQ(m_messaggi.front().testo, "La stampa delle proprietà non è ancora disponibile.");
}

// Liquid water at 0.101325 MPa and 20 °C, IAPWS-95 (density, specific heat),
// IAPWS 2008 (viscosity) and IAPWS 2011 (conductivity) as tabulated by the
// NIST Chemistry WebBook: 998.21 kg/m3, 4184.1 J/kg K, 1.0016 mPa s,
// 0.5984 W/m K; shown to the page's decimals.
TEST_F(Strumenti, AcquaComeIAPWS)
{
    CServPage2 pagina(&m_batterie, &m_calcoli);
    Scrivi(&pagina, CServPage2::ID_TEMPERATURA, "20");
    Calcola(&pagina);
    ASSERT_TRUE(m_messaggi.isEmpty());
    EXPECT_NEAR(Numero(Campo(pagina, CServPage2::ID_DENSITA)), 998.21, 0.05);
    EXPECT_NEAR(Numero(Campo(pagina, CServPage2::ID_CALORE_SPECIFICO)), 4184.1, 1.5);
    EXPECT_EQ(Campo(pagina, CServPage2::ID_VISCOSITA), "1.00");
    EXPECT_EQ(Campo(pagina, CServPage2::ID_CONDUCIBILITA), "0.60");
    // The technical units: kcal/kg °C = J/kg K / 4185, kcal/h m °C = W/m K x 0.86, cP = mPa s.
    EXPECT_EQ(Campo(pagina, CServPage2::ID_CALORE_SPECIFICO2),
              QString::asprintf("%.3f", Numero(Campo(pagina, CServPage2::ID_CALORE_SPECIFICO)) / 4185.0));
    EXPECT_EQ(Campo(pagina, CServPage2::ID_CONDUCIBILITA2), "0.52");
    EXPECT_EQ(Campo(pagina, CServPage2::ID_VISCOSITA2), "1.00");
    EXPECT_EQ(Campo(pagina, CServPage2::ID_DENSITA2), Campo(pagina, CServPage2::ID_DENSITA));
    EXPECT_TRUE(TrovaControllo<QWidget>(&pagina, CServPage2::ID_FUORI_CAMPO)->isHidden());
}

// 40 % by volume of inhibited ethylene glycol at 60 °C, ASHRAE Handbook
// Fundamentals (SI), chapter 31: 1039.61 kg/m3, 3602 J/kg K, 1.17 mPa s,
// 0.444 W/m K. The tolerances are the spread between ASHRAE's inhibited
// fluid and the pure solution: density 1 %, specific heat 2 %, viscosity
// 10 %, conductivity 3 %.
TEST_F(Strumenti, GlicoleEtilenico40PerCentoComeASHRAE)
{
    CServPage2 pagina(&m_batterie, &m_calcoli);
    TrovaControllo<QComboBox>(&pagina, CServPage2::ID_GLICOLE)->setCurrentIndex(2);
    Scrivi(&pagina, CServPage2::ID_PERCENTUALE, "40");
    Scrivi(&pagina, CServPage2::ID_TEMPERATURA, "60");
    Calcola(&pagina);
    ASSERT_TRUE(m_messaggi.isEmpty());
    EXPECT_NEAR(Numero(Campo(pagina, CServPage2::ID_DENSITA)), 1039.61, 0.01 * 1039.61);
    EXPECT_NEAR(Numero(Campo(pagina, CServPage2::ID_CALORE_SPECIFICO)), 3602.0, 0.02 * 3602.0);
    EXPECT_NEAR(Numero(Campo(pagina, CServPage2::ID_VISCOSITA)), 1.17, 0.10 * 1.17);
    EXPECT_NEAR(Numero(Campo(pagina, CServPage2::ID_CONDUCIBILITA)), 0.444, 0.03 * 0.444 + 0.005);

    // Below its freezing point the solution shows its values at the limit, marked, with its range.
    const auto soluzione = CreaLiquido(1, 2, 40.0);
    Scrivi(&pagina, CServPage2::ID_TEMPERATURA, "-40");
    Calcola(&pagina);
    EXPECT_TRUE(m_messaggi.isEmpty());
    EXPECT_EQ(Campo(pagina, CServPage2::ID_DENSITA), QString::asprintf("%.2f", soluzione->Densita(soluzione->GetTMin())));
    EXPECT_EQ(TrovaControllo<CEditH>(&pagina, CServPage2::ID_DENSITA)->ColoreTesto(), QColor(255, 0, 0));
    const QString nota = Campo(pagina, CServPage2::ID_FUORI_CAMPO);
    EXPECT_FALSE(TrovaControllo<QWidget>(&pagina, CServPage2::ID_FUORI_CAMPO)->isHidden());
    EXPECT_TRUE(nota.contains(QString::asprintf("%.1f", soluzione->GetTMin()))) << nota.toStdString();
    EXPECT_TRUE(nota.contains(QString::asprintf("%.1f", soluzione->GetTMax()))) << nota.toStdString();

    // A percentage the correlation does not cover is refused: no pure water in disguise.
    const QString densita = Campo(pagina, CServPage2::ID_DENSITA);
    TrovaControllo<QComboBox>(&pagina, CServPage2::ID_GLICOLE)->setCurrentIndex(0);
    Scrivi(&pagina, CServPage2::ID_PERCENTUALE, "70");
    Calcola(&pagina);
    ASSERT_EQ(m_messaggi.size(), 1);
    EXPECT_TRUE(m_messaggi.front().testo.startsWith("Percentuale di glicole"));
    EXPECT_EQ(Campo(pagina, CServPage2::ID_DENSITA), densita);
}

// Water shows the glycol and the user-defined liquids; other liquids do not.
// A liquid without a property object (the user liquid) is named, not ignored.
TEST_F(Strumenti, LiquidiDiversiDallAcqua)
{
    CServPage2 pagina(&m_batterie, &m_calcoli);
    pagina.show();
    ASSERT_NE(pagina.AltriLiquidi(), nullptr);
    EXPECT_GT(pagina.AltriLiquidi()->rowCount(), 0);
    EXPECT_TRUE(pagina.AltriLiquidi()->isVisible());
    auto* liquido = TrovaControllo<CLiquidiCombo>(&pagina, CServPage2::ID_LIQUIDO);
    EXPECT_EQ(liquido->RetrieveValue(), 1);
    Scegli(liquido, 10); // sea water
    EXPECT_FALSE(pagina.AltriLiquidi()->isVisible());
    EXPECT_FALSE(TrovaControllo<QWidget>(&pagina, CServPage2::ID_GLICOLE)->isVisible());
    Scrivi(&pagina, CServPage2::ID_TEMPERATURA, "20");
    Calcola(&pagina);
    EXPECT_TRUE(m_messaggi.isEmpty());
    EXPECT_GT(Numero(Campo(pagina, CServPage2::ID_DENSITA)), 1020.0);
    Scegli(liquido, 3); // the user liquid
    Calcola(&pagina);
    ASSERT_EQ(m_messaggi.size(), 1);
    EXPECT_EQ(m_messaggi.front().testo, "Fluido non gestito da questo calcolo");
    Scegli(liquido, 1);
    EXPECT_TRUE(pagina.AltriLiquidi()->isVisible());
}

// The liquids' report: the glycol code is percentage x 100 + kind.
TEST_F(Strumenti, StampaLiquidi)
{
    std::vector<CDatiStampaProprieta> stampati;
    CSostituisciStampaProprieta stampante([&](const CDatiStampaProprieta& d, QWidget*) { stampati.push_back(d); });
    CServPage2 pagina(&m_batterie, &m_calcoli);
    TrovaControllo<QComboBox>(&pagina, CServPage2::ID_GLICOLE)->setCurrentIndex(1);
    Scrivi(&pagina, CServPage2::ID_PERCENTUALE, "30");
    Scrivi(&pagina, CServPage2::ID_TEMPERATURA, "10");
    Calcola(&pagina);
    TrovaControllo<QPushButton>(&pagina, CPaginaProprieta::ID_STAMPA)->click();
    ASSERT_EQ(stampati.size(), 1u);
    const CDatiStampaProprieta& d = stampati[0];
    EXPECT_EQ(d.tipo, 2);
    ASSERT_EQ(d.valori.size(), 11u);
    EXPECT_EQ(d.valori[0], 10.0);
    EXPECT_EQ(d.valori[1], 1.0);
    EXPECT_EQ(d.valori[2], 3001.0);
    EXPECT_EQ(QString::asprintf("%.2f", d.valori[3]), Campo(pagina, CServPage2::ID_DENSITA));
    EXPECT_EQ(d.formati[2], "%.3f");
    EXPECT_EQ(d.etichette, (std::vector<long>{20540, 20600, 20630, 20570, 10130, 20460, 70810}));
}

struct StatoSaturo {
    int codice;
    const char* temperatura;
    double p, hL, hV, rhoL, rhoV; // bar, kJ/kg, kg/m3
    double tolleranza;           // relative
};

// Saturation tables: R134a, Tillner-Roth and Baehr (1994), IIR reference, as
// tabulated in ASHRAE Fundamentals (SI) chapter 30; water, IAPWS-95 at
// 100 °C; R410A at 25 °C, Lemmon's (2003) pseudo-pure equation of state
// (dew pressure 16.521 bar, densities of the saturated liquid and vapour).
TEST_F(Strumenti, FluidiBifaseComeLeTabelle)
{
    const StatoSaturo casi[] = {
        {4, "0", 2.9280, 200.00, 398.60, 1294.8, 14.43, 0.002},
        {4, "40", 10.166, 256.41, 419.43, 1146.7, 50.09, 0.002},
        {9, "100", 1.01418, 419.17, 2675.6, 958.35, 0.5982, 0.002},
        {16, "25", 16.521, 0.0, 0.0, 1058.9, 65.95, 0.003},
    };
    CServPage3 pagina(&m_batterie);
    auto* fluido = TrovaControllo<CLiquidiCombo>(&pagina, CServPage3::ID_FLUIDO);
    for (const StatoSaturo& c : casi) {
        SCOPED_TRACE(c.codice);
        Scegli(fluido, c.codice);
        Scrivi(&pagina, CServPage3::ID_PRESSIONE, "0");
        Scrivi(&pagina, CServPage3::ID_TEMPERATURA, c.temperatura);
        Calcola(&pagina);
        ASSERT_TRUE(m_messaggi.isEmpty());
        EXPECT_NEAR(Numero(Campo(pagina, CServPage3::ID_P_SATURAZIONE)), c.p, 0.006);
        EXPECT_EQ(Campo(pagina, CServPage3::ID_T_SATURAZIONE), QString::asprintf("%.2f", atof(c.temperatura)));
        if (c.hL != 0.0) {
            EXPECT_NEAR(Numero(Campo(pagina, CServPage3::ID_H_LIQUIDO)), c.hL * 1000.0, 0.0005 * c.hV * 1000.0);
            EXPECT_NEAR(Numero(Campo(pagina, CServPage3::ID_H_VAPORE)), c.hV * 1000.0, 0.0005 * c.hV * 1000.0);
            // The latent heat is the fluid's own at the pressure: the difference of the two enthalpies here.
            EXPECT_NEAR(Numero(Campo(pagina, CServPage3::ID_CALORE_LATENTE)), (c.hV - c.hL) * 1000.0, 0.001 * c.hV * 1000.0);
        }
        EXPECT_NEAR(Numero(pagina.Cella(2, 1)), c.rhoL, c.tolleranza * c.rhoL);
        EXPECT_NEAR(Numero(pagina.Cella(3, 1)), c.rhoV, c.tolleranza * c.rhoV);
        // At saturation there is no superheated vapour.
        for (int col = 1; col <= 6; ++col)
            EXPECT_EQ(pagina.Cella(4, col), "0");
        // kcal columns from the SI ones.
        EXPECT_NEAR(Numero(Campo(pagina, CServPage3::ID_CALORE_LATENTE_KCAL)),
                    Numero(Campo(pagina, CServPage3::ID_CALORE_LATENTE)) / 4185.0, 0.006);
        EXPECT_NEAR(Numero(pagina.Cella(2, 3)), Numero(pagina.Cella(2, 2)) * 0.86, 0.001);
    }
}

// R410A's glide: at 25 °C the bubble line's pressure is 16.573 bar (Lemmon
// 2003), the dew line's 16.521 bar. Typing the bubble pressure gives a bubble
// temperature of 25 °C and a dew temperature above it. The DuPont Suva 410A
// tables (T-9100 SI) give 176.2 and 175.8 kPa at -40 °C.
TEST_F(Strumenti, R410ABollaERugiada)
{
    CServPage3 pagina(&m_batterie);
    Scegli(TrovaControllo<CLiquidiCombo>(&pagina, CServPage3::ID_FLUIDO), 16);
    Scrivi(&pagina, CServPage3::ID_PRESSIONE, "16.573");
    Scrivi(&pagina, CServPage3::ID_TEMPERATURA, "25");
    Calcola(&pagina);
    EXPECT_NEAR(Numero(Campo(pagina, CServPage3::ID_T_BOLLA)), 25.0, 0.03);
    EXPECT_GT(Numero(Campo(pagina, CServPage3::ID_T_RUGIADA)), 25.0);
    TrovaControllo<QComboBox>(&pagina, CServPage3::ID_UNITA_PRESSIONE)->setCurrentIndex(2); // kPa
    Scrivi(&pagina, CServPage3::ID_PRESSIONE, "176.2");
    Calcola(&pagina);
    EXPECT_NEAR(Numero(Campo(pagina, CServPage3::ID_T_BOLLA)), -40.0, 0.15);
    Scrivi(&pagina, CServPage3::ID_PRESSIONE, "175.8");
    Calcola(&pagina);
    EXPECT_NEAR(Numero(Campo(pagina, CServPage3::ID_T_RUGIADA)), -40.0, 0.15);
}

// A pressure in kPa is 1/100 bar; above saturation the superheated vapour's
// row fills: R134a at 0.5 MPa and 40 °C weighs 21.53 kg/m3 (1 / 0.046456 m3/kg,
// the superheated table of Cengel and Boles, table A-13, from Tillner-Roth
// and Baehr). The report carries the pressure as typed.
TEST_F(Strumenti, PressioneInKPaEVaporeSurriscaldato)
{
    std::vector<CDatiStampaProprieta> stampati;
    CSostituisciStampaProprieta stampante([&](const CDatiStampaProprieta& d, QWidget*) { stampati.push_back(d); });
    CServPage3 pagina(&m_batterie);
    Scegli(TrovaControllo<CLiquidiCombo>(&pagina, CServPage3::ID_FLUIDO), 4);
    TrovaControllo<QComboBox>(&pagina, CServPage3::ID_UNITA_PRESSIONE)->setCurrentIndex(2);
    Scrivi(&pagina, CServPage3::ID_PRESSIONE, "500");
    Scrivi(&pagina, CServPage3::ID_TEMPERATURA, "40");
    Calcola(&pagina);
    EXPECT_EQ(Campo(pagina, CServPage3::ID_P_SATURAZIONE), "5.00");
    EXPECT_NEAR(Numero(Campo(pagina, CServPage3::ID_T_SATURAZIONE)), 15.73, 0.05);
    EXPECT_NEAR(Numero(pagina.Cella(4, 1)), 21.53, 0.03);
    EXPECT_NE(pagina.Cella(4, 2), "0");
    TrovaControllo<QPushButton>(&pagina, CPaginaProprieta::ID_STAMPA)->click();
    ASSERT_EQ(stampati.size(), 1u);
    const CDatiStampaProprieta& d = stampati[0];
    EXPECT_EQ(d.tipo, 3);
    ASSERT_EQ(d.valori.size(), 36u);
    EXPECT_EQ(d.valori[0], 4.0);
    EXPECT_EQ(d.valori[1], 500.0);
    EXPECT_EQ(d.valori[2], 40.0);
    EXPECT_EQ(d.valori[11], Numero(pagina.Cella(4, 1)));
    EXPECT_EQ(d.valori[18], Numero(Campo(pagina, CServPage3::ID_T_SATURAZIONE)));
    EXPECT_EQ(d.etichette.size(), 17u);
    EXPECT_EQ(d.formati, std::vector<QString>(36, "%.2f"));
}

// The saturation temperature is hidden for R407C and R404A, bubble and dew stay.
// A state the fluid cannot reach is said, and the page keeps what it showed.
TEST_F(Strumenti, MiscugliEStatiImpossibili)
{
    CServPage3 pagina(&m_batterie);
    pagina.show();
    auto* fluido = TrovaControllo<CLiquidiCombo>(&pagina, CServPage3::ID_FLUIDO);
    for (int codice : {12, 13, 16, 72}) {
        Scegli(fluido, codice);
        EXPECT_EQ(TrovaControllo<QWidget>(&pagina, CServPage3::ID_T_SATURAZIONE)->isVisible(), codice != 12 && codice != 13);
        EXPECT_TRUE(TrovaControllo<QWidget>(&pagina, CServPage3::ID_T_BOLLA)->isVisible());
    }
    // R407F is calculated like any other blend the program knows.
    Scrivi(&pagina, CServPage3::ID_TEMPERATURA, "0");
    Calcola(&pagina);
    EXPECT_TRUE(m_messaggi.isEmpty());
    const QString pressione = Campo(pagina, CServPage3::ID_P_SATURAZIONE);
    EXPECT_GT(Numero(pressione), 3.0);
    Scegli(fluido, 43); // CO2 above its critical point
    Scrivi(&pagina, CServPage3::ID_PRESSIONE, "80");
    Calcola(&pagina);
    ASSERT_EQ(m_messaggi.size(), 1);
    EXPECT_TRUE(m_messaggi.front().testo.startsWith("Il fluido non può essere calcolato"));
    EXPECT_EQ(Campo(pagina, CServPage3::ID_P_SATURAZIONE), pressione);
}

// A number the field cannot read is named and nothing is calculated.
TEST_F(Strumenti, CampoVuotoNominato)
{
    CServPage3 pagina(&m_batterie);
    TrovaControllo<CEditHNum>(&pagina, CServPage3::ID_TEMPERATURA)->clear();
    Calcola(&pagina);
    ASSERT_EQ(m_messaggi.size(), 1);
    EXPECT_TRUE(m_messaggi.front().testo.contains("«Temperatura»")) << m_messaggi.front().testo.toStdString();
    EXPECT_EQ(Campo(pagina, CServPage3::ID_P_SATURAZIONE), "");
}

// Enter moves from field to field and never closes the sheet.
TEST_F(Strumenti, InvioPassaAlCampoSuccessivo)
{
    auto foglio = Foglio();
    foglio->show();
    foglio->Schede()->setCurrentIndex(0);
    auto* pressione = TrovaControllo<CEditHNum>(foglio->Pagina1(), CServPage1::ID_PRESSIONE);
    pressione->setFocus();
    QApplication::processEvents();
    QTest::keyClick(pressione, Qt::Key_Return);
    EXPECT_TRUE(foglio->isVisible());
    EXPECT_NE(QApplication::focusWidget(), pressione);
    EXPECT_EQ(QApplication::focusWidget(), TrovaControllo<QWidget>(foglio->Pagina1(), CServPage1::ID_UNITA_PRESSIONE));
}

// OK remembers the page shown; Cancel does not; a page number the sheet
// does not have opens the first page.
TEST_F(Strumenti, FoglioRicordaLaPagina)
{
    {
        auto foglio = Foglio();
        EXPECT_EQ(foglio->windowTitle(), "Proprietà");
        EXPECT_EQ(foglio->Schede()->tabText(2), "Fluidi bifase");
        EXPECT_EQ(foglio->Schede()->currentIndex(), 0);
        foglio->Schede()->setCurrentIndex(2);
        TrovaControllo<QPushButton>(foglio.get(), CServSheet::ID_OK)->click();
        EXPECT_EQ(foglio->result(), -1);
    }
    EXPECT_EQ(m_profilo->GetProfileInt("Settings", "Servizi", 0), 2);
    {
        auto foglio = Foglio();
        EXPECT_EQ(foglio->Schede()->currentIndex(), 2);
        foglio->Schede()->setCurrentIndex(1);
        TrovaControllo<QPushButton>(foglio.get(), CServSheet::ID_ANNULLA)->click();
    }
    EXPECT_EQ(m_profilo->GetProfileInt("Settings", "Servizi", 0), 2);
    m_profilo->WriteProfileInt("Settings", "Servizi", 7);
    EXPECT_EQ(Foglio()->Schede()->currentIndex(), 0);
}

TEST_F(Strumenti, PagineFotografate)
{
    {
        auto foglio = Foglio();
        Scrivi(foglio->Pagina1(), CServPage1::ID_TEMPERATURA, "25");
        Scrivi(foglio->Pagina1(), CServPage1::ID_UMIDITA, "50");
        Calcola(foglio->Pagina1());
        Scrivi(foglio->Pagina2(), CServPage2::ID_TEMPERATURA, "20");
        Calcola(foglio->Pagina2());
        Scegli(TrovaControllo<CLiquidiCombo>(foglio->Pagina3(), CServPage3::ID_FLUIDO), 4);
        Scrivi(foglio->Pagina3(), CServPage3::ID_PRESSIONE, "5");
        Scrivi(foglio->Pagina3(), CServPage3::ID_TEMPERATURA, "40");
        Calcola(foglio->Pagina3());
        FotografaPagine(*foglio, "proprieta-it");
    }
    Lingua("English");
    auto foglio = Foglio();
    EXPECT_EQ(foglio->Schede()->tabText(0), "Humid gases");
    Scrivi(foglio->Pagina2(), CServPage2::ID_TEMPERATURA, "-50");
    Calcola(foglio->Pagina2());
    Scegli(TrovaControllo<CLiquidiCombo>(foglio->Pagina3(), CServPage3::ID_FLUIDO), 16);
    Scrivi(foglio->Pagina3(), CServPage3::ID_TEMPERATURA, "25");
    Calcola(foglio->Pagina3());
    FotografaPagine(*foglio, "proprieta-en");
    EXPECT_TRUE(m_messaggi.isEmpty());
}

} // namespace
