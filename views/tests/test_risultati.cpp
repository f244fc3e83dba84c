// The results sheet on coils rated by the engines: every field of a
// single-phase coil, a condenser, an evaporator and a steam coil in SI and
// imperial units, the ways the sheet ends, the further-information page's
// choices, and the records left exactly as the engine wrote them.
#include "AmbienteViste.h"
#include "BatteriaTipica.h"
#include "CBatteria.h"
#include "CEditH.h"
#include "CEditHNum.h"
#include "CRisCondPage.h"
#include "CRisDrawingPage.h"
#include "CRisEvapPage.h"
#include "CRisGenPage.h"
#include "CRisMoreInfoPage.h"
#include "CRisultatoSheet.h"
#include "TestiViste.h"
#include "CJov.h"
#include "CasiBifase.h"
#include "PerditeAria.h"
#include "ServiziCostruzione.h"
#include "IdControllo.h"
#include "Numeri.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <cmath>
#include <functional>

namespace {

// What a test expects a field to show: a value rounded to `n` decimals in
// its shortest form, or with exactly `n` decimals.
QString G(double v, int n) { return QString::number(RoundTo(v, n), 'g', 15); }
QString F(double v, int n) { return QString::asprintf("%.*f", n, v); }

// The document's design limits.
struct Limiti {
    double pressioneMax = -1.0, pressioneLavoro = -1.0, tMax = -1.0, tMin = -45.0;
};

// One rated coil: the records the engine filled and the document's extras.
struct Calcolo {
    geom g;
    dim d;
    risultato r;
    ImpostazioniCalcolo imp;
    Limiti limiti;
};

// 30 tubes x 1.5 m, 27 °C 50 % air at 10000 m3/h, 6000 l/h of water from
// 7 °C, 40000 kcal/h asked with 10 % of surface margin: rows and the
// smallest coil found by the engine.
Calcolo Monofase()
{
    Calcolo c;
    c.g = BatteriaTipica(0, 10);
    c.d = CondizioniTipiche(true);
    c.d.tipoDato = 0;
    c.d.potenza = 40000.0;
    c.d.sicurezzaSuperficie = 10;
    c.d.unitaPortataAria = 11; // standard m3/h
    CBatteria batt;
    EXPECT_TRUE(batt.SetInit(&c.d, &c.g));
    batt.m_pRisultato = &c.r;
    batt.m_pImpostazioni = &c.imp;
    batt.Calcolo();
    EXPECT_EQ(c.r.errore, 0);
    EXPECT_GT(c.r.ranghiMin, 0);
    return c;
}

template <class Caso>
Calcolo DaCaso(Caso& caso)
{
    EXPECT_EQ(caso.Calcola(), 0);
    Calcolo c;
    c.g = caso.g;
    c.d = caso.d;
    c.r = caso.r;
    c.imp = caso.imp;
    return c;
}

// R410A condensing at 45 °C in 3 rows of 24 tubes, 1.2 m, 12 circuits.
Calcolo Condensatore()
{
    CasoCondensatore caso;
    caso.d.unitaPortataAria = 11;
    return DaCaso(caso);
}

// Steam at 110 °C with 10 K of superheat in the same coil.
Calcolo Vapore()
{
    CasoCondensatore caso(9, 110.0, 10.0);
    caso.d.unitaPortataAria = 11;
    return DaCaso(caso);
}

// R134a evaporating at 2 °C in 4 rows of 16 tubes, 0.8 m, 8 circuits on two distributors.
Calcolo Evaporatore()
{
    CasoEvaporatore caso;
    caso.g.configurazioneCircuiti = 2;
    caso.d.unitaPortataAria = 11;
    return DaCaso(caso);
}

// Every number of the results record and the air flow of the conditions:
// what a save or a print after the sheet would store.
std::vector<double> NumeriRecord(const Calcolo& c)
{
    const risultato& r = c.r;
    std::vector<double> v{double(r.ranghi), double(r.circuiti), r.dpGas, r.dpLiquido, r.dpTemperatura,
                          r.tUscitaGas, r.urUscitaGas, r.tUscitaLiquido, r.potenza, r.margine, r.portataLiquido,
                          r.velGas, r.velLiquido, r.velLiquidoMin, r.dpLiquidoMin, r.passoAlette,
                          r.sottoraffreddamento, r.titoloUscita, r.rapportoST, r.condensa, r.dpGasSecco,
                          c.d.portataAria, c.d.tLiquidoIngresso};
    v.insert(v.end(), r.velocitaBifase.begin(), r.velocitaBifase.end());
    return v;
}

class Risultati : public AmbienteViste {
protected:
    CContestoRisultati Contesto(Calcolo& c)
    {
        CContestoRisultati contesto;
        contesto.pGeom = &c.g;
        contesto.pDim = &c.d;
        contesto.limiti = {&c.limiti.pressioneMax, &c.limiti.pressioneLavoro, &c.limiti.tMax, &c.limiti.tMin};
        contesto.pImpostazioni = &c.imp;
        contesto.pProfilo = m_profilo.get();
        contesto.servizi = m_servizi;
        return contesto;
    }

    std::unique_ptr<CRisultatoSheet> Apri(Calcolo& c, int tipo, const risultato* r2 = nullptr, long tempo = 0)
    {
        auto foglio = std::make_unique<CRisultatoSheet>(Contesto(c));
        foglio->m_pRisultato = &c.r;
        foglio->m_pRisultato2 = r2;
        foglio->m_tempoCalcolo = tempo;
        foglio->m_nTipo = tipo;
        foglio->OnInitDialog();
        return foglio;
    }

    static QStringList Schede(const CRisultatoSheet& foglio)
    {
        QStringList testi;
        for (int i = 0; i < foglio.Schede()->count(); ++i)
            testi << foglio.Schede()->tabText(i);
        return testi;
    }

    static void FotografaPagine(CRisultatoSheet& foglio, const QString& nome)
    {
        FotografaSchede(foglio, foglio.Schede(), nome, QSize(900, 620));
    }

    CServiziRisultati m_servizi;
};

struct Campo {
    int id;
    QString testo;
    int idUnita = 0;
    QString unita = {};
};

void VerificaCampi(const CPaginaRisultati& pagina, const std::vector<Campo>& campi)
{
    for (const Campo& c : campi) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(pagina.Campo(c.id) != nullptr || TrovaControllo<QWidget>(&pagina, c.id) != nullptr);
        EXPECT_EQ(pagina.TestoDi(c.id), c.testo);
        if (c.idUnita != 0) {
            EXPECT_EQ(pagina.TestoDi(c.idUnita), c.unita);
        }
    }
}

TEST_F(Risultati, MonofaseOgniCampoInUnitaSI)
{
    Calcolo c = Monofase();
    const std::vector<double> prima = NumeriRecord(c);
    auto foglio = Apri(c, TB_MONOFASE, nullptr, 1234);
    EXPECT_EQ(Schede(*foglio), (QStringList{"Generale", "Altre informazioni"}));
    const risultato& r = c.r;
    const dim& d = c.d;

    // Tube-side Reynolds numbers from water's properties at the inlet and outlet temperatures.
    const auto acqua = CreaLiquido(1, 0, 0.0);
    const auto re = [&](double t) {
        return QString::asprintf("%.0f", c.g.tubo.diametroInterno / 1000.0 * acqua->Densita(t) * r.velLiquido
                                             / acqua->Viscosita(t));
    };
    const CRisGenPage& gen = *foglio->PaginaGenerale();
    VerificaCampi(gen, {
        {1002, F(RoundTo(r.potenza / 860.0, 2), 2)},
        {1001, G(r.potenza, 0), 1277, "kcal/h"},
        {1032, QString::number(r.ranghi)},
        {1033, QString::number(r.circuiti)},
        {1034, G(r.passoAlette, 2)},
        {1037, G(r.margine, 2)},
        {1003, "1234"},
        {1028, G(d.portataAria, 0), 1129, "Sm³/h"},
        {1004, G(r.velGas, 2), 1479, "m/s"},
        {1020, G(r.dpGas, 1), 1117, "Pa"},
        {1024, G(d.tAriaIngresso, 2), 1118, "°C"},
        {1025, G(d.umiditaIngresso, 2)},
        {1026, G(r.tUscitaGas, 2), 1120, "°C"},
        {1027, G(r.urUscitaGas, 2)},
        {1031, G(d.portataLiquido, 0), 1130, "l/h"},
        {1005, G(r.velLiquido, 2), 1480, "m/s"},
        {1021, G(r.dpLiquido, 1), 1123, "kPa"},
        {1029, G(d.tLiquidoIngresso, 2), 1124, "°C"},
        {1030, G(r.tUscitaLiquido, 2), 1125, "°C"},
        {1127, G(r.rapportoST, 2)},
        {1128, G(r.condensa, 1), 1361, "kg/h"},
        {1017, QString::number(r.ranghiMin)},
        {1018, QString::number(r.circuitiMin)},
        {1019, G(r.velLiquidoMin, 2)},
        {1022, G(r.dpLiquidoMin, 1)},
        {1036, re(d.tLiquidoIngresso)},
        {1035, re(r.tUscitaLiquido)},
        {1023, F(r.dpGasSecco, 2)},
        {1116, "Acqua"},
    });
    EXPECT_FALSE(TrovaControllo<QWidget>(&gen, 1323)->isHidden()); // the smallest coil is shown
    EXPECT_TRUE(TrovaControllo<QWidget>(&gen, 1042)->isHidden());   // no second point

    const CRisMoreInfoPage& info = *foglio->PaginaAltreInformazioni();
    std::vector<Campo> attesi{
        {1022, F(r.ranghi * r.superficie1, 2)},
        {1035, F(r.coefficiente1, 2)},
        {1036, F(r.coefficiente2, 2)},
        {1040, F(r.coefficiente3, 2)},
        {1037, F(r.resistenzaParete, 5)},
        {1041, F(r.ranghi * r.superficie2, 2)},
        {1042, F(r.ranghi * r.superficie3 / 0.9, 2)},
    };
    // The capacities in kcal/h (row 1) whole, as the data sheet prints them.
    for (int riga = 0; riga < 4; ++riga)
        for (int col = 0; col < 3; ++col)
            attesi.push_back({1023 + 3 * riga + col, F(r.tabellaInfo[riga][col] * (riga == 1 ? 0.86 : 1.0),
                                                      riga == 1 ? 0 : riga == 3 && col > 0 ? 4 : 2)});
    VerificaCampi(info, attesi);
    // The engine's capacities (W, row 1) add up to the coil's capacity in kcal/h.
    EXPECT_NEAR(r.tabellaInfo[1][2] * 0.86, r.potenza, 1e-6 * r.potenza);

    EXPECT_EQ(NumeriRecord(c), prima) << "the sheet changed the records it shows";
    FotografaPagine(*foglio, QStringLiteral("risultati-monofase-it"));
}

// A figure shown rounded reads as the figure: a margin of 1.64 % shows
// "1.64", never the binary tail its rounding leaves (1.6400000000000001).
TEST_F(Risultati, CifreArrotondateSenzaCodaBinaria)
{
    for (const char* margine : {"1.64", "2.47", "4.81", "8.999766"}) {
        SCOPED_TRACE(margine);
        Calcolo c = Monofase();
        c.r.margine = QString::fromLatin1(margine).toDouble();
        auto foglio = Apri(c, TB_MONOFASE);
        const QString testo = foglio->PaginaGenerale()->TestoDi(1037);
        EXPECT_EQ(testo, QString::number(c.r.margine, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$"))));
    }
}

// A working pressure is a rounded condensing pressure less 1 bar (2.47 bar
// gives 1.47): its field reads 1.47, never 1.4700000000000002.
TEST_F(Risultati, PressioneDiLavoroSenzaCodaBinaria)
{
    Calcolo c = Monofase();
    c.limiti.pressioneLavoro = RoundTo(2.47, 2) - 1.0;
    ASSERT_NE(QString::number(c.limiti.pressioneLavoro, 'g', 17), QStringLiteral("1.47"));
    auto foglio = Apri(c, TB_MONOFASE);
    CRisMoreInfoPage& info = *foglio->PaginaAltreInformazioni();
    EXPECT_EQ(TrovaControllo<CEditHNum>(&info, CRisMoreInfoPage::ID_PRESSIONE_LAVORO)->text(), QStringLiteral("1.47"));
}

TEST_F(Risultati, MonofaseInUnitaImperialiEIndietro)
{
    Calcolo c = Monofase();
    const std::vector<double> prima = NumeriRecord(c);
    auto foglio = Apri(c, TB_MONOFASE);
    CRisGenPage& gen = *foglio->PaginaGenerale();
    const QString siKW = gen.TestoDi(1002), siVel = gen.TestoDi(1004);
    const risultato& r = c.r;
    const dim& d = c.d;

    TrovaControllo<QCheckBox>(&gen, CRisGenPage::ID_UNITA_IMPERIALI)->click();
    EXPECT_FALSE(gen.UnitaSI());
    VerificaCampi(gen, {
        {1002, G(r.potenza / 860.0, 2)},
        {1001, G(RoundTo(r.potenza, 0) / 0.25216, 0), 1277, "BTU/h"},
        {1028, G(d.portataAria * 0.5885, 0), 1129, "CFM"},
        {1004, G(r.velGas * 196.85, 1), 1479, "fpm"},
        {1020, G(r.dpGas * 0.00401474213311279, 3), 1117, "\"H2O"},
        {1024, G(d.tAriaIngresso * 1.8 + 32.0, 2), 1118, "°F"},
        {1026, G(r.tUscitaGas * 1.8 + 32.0, 2), 1120, "°F"},
        // Water in US gallons per minute.
        {1031, G(r.portataLiquido * 0.26417 / 60.0, 2), 1130, "GPM"},
        {1005, G(r.velLiquido * 196.85, 1), 1480, "fpm"},
        {1021, G(r.dpLiquido / 2.98898, 2), 1123, "'H2O"},
        {1029, G(d.tLiquidoIngresso * 1.8 + 32.0, 2), 1124, "°F"},
        {1030, G(r.tUscitaLiquido * 1.8 + 32.0, 2), 1125, "°F"},
        {1128, G(r.condensa * 2.20462, 2), 1361, "lb/h"},
        // The dry-coil drop, the minimum coil and the fin pitch (fins per inch) follow too.
        {1023, G(r.dpGasSecco * 0.00401474213311279, 3), 1344, "\"H2O"},
        {1019, G(r.velLiquidoMin * 196.85, 1), 1345, "fpm"},
        {1022, G(r.dpLiquidoMin / 2.98898, 2), 1346, "'H2O"},
        {1034, G(25.4 / r.passoAlette, 1)},
    });
    TrovaControllo<QCheckBox>(&gen, CRisGenPage::ID_UNITA_IMPERIALI)->click();
    EXPECT_EQ(gen.TestoDi(1345), "m/s");
    EXPECT_EQ(gen.TestoDi(1002), siKW);
    EXPECT_EQ(gen.TestoDi(1004), siVel);
    EXPECT_EQ(gen.TestoDi(1118), "°C");
    EXPECT_EQ(NumeriRecord(c), prima);
}

// The Part's own examples: 860 kcal/h, 20 °C, 2.5 m/s.
TEST_F(Risultati, EsempiDiConversione)
{
    Calcolo c = Monofase();
    c.r.potenza = 860.0;
    c.d.tAriaIngresso = 20.0;
    c.r.velGas = 2.5;
    auto foglio = Apri(c, TB_MONOFASE);
    CRisGenPage& gen = *foglio->PaginaGenerale();
    EXPECT_EQ(gen.TestoDi(1002), "1.00");
    EXPECT_EQ(gen.TestoDi(1001), "860");
    TrovaControllo<QCheckBox>(&gen, CRisGenPage::ID_UNITA_IMPERIALI)->click();
    EXPECT_EQ(gen.TestoDi(1002), "1");
    EXPECT_EQ(gen.TestoDi(1001), "3411");
    EXPECT_EQ(gen.TestoDi(1024), "68");
    EXPECT_EQ(gen.TestoDi(1004), "492.1");
}

// The liquid flow in the unit the user chose for it.
TEST_F(Risultati, PortataLiquidoNellaSuaUnita)
{
    const auto acqua = CreaLiquido(1, 0, 0.0);
    struct {
        int unita;
        double portata; // l/h in the results
        int ditta;
        QString testo, etichetta;
    } const casi[] = {
        {0, 150.456, DITTA_JOV, "150", "dm³/h"},
        {0, 99.456, DITTA_JOV, "99.456", "dm³/h"},
        {3, 7200.0, DITTA_JOV, "2", "l/s"},
        {3, 7200.0, DITTA_LUMO, "2", "dm³/s"},
        {5, 6000.0, DITTA_JOV, G(6000.0 / 227.1265, 2), "GPM"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.unita);
        g_nDitta = caso.ditta;
        Calcolo c = Monofase();
        c.d.unitaPortataLiquido = caso.unita;
        c.r.portataLiquido = caso.portata;
        auto foglio = Apri(c, TB_MONOFASE);
        EXPECT_EQ(foglio->PaginaGenerale()->TestoDi(1031), caso.testo);
        EXPECT_EQ(foglio->PaginaGenerale()->TestoDi(1130), caso.etichetta);
    }
    // A mass flow by the water's density at the inlet.
    g_nDitta = DITTA_JOV;
    Calcolo c = Monofase();
    c.d.unitaPortataLiquido = 2;
    auto foglio = Apri(c, TB_MONOFASE);
    EXPECT_EQ(foglio->PaginaGenerale()->TestoDi(1031),
              G(RoundTo(c.r.portataLiquido * acqua->Densita(c.d.tLiquidoIngresso) / 1000.0, 2), 0));
    EXPECT_EQ(foglio->PaginaGenerale()->TestoDi(1130), "kg/h");
}

TEST_F(Risultati, CondensatoreOgniCampo)
{
    Calcolo c = Condensatore();
    c.g.collettoreIn.testoDimensione = "D.42";
    c.g.collettoreIn.descrizione = "Rame";
    c.g.collettoreOut.testoDimensione = "D.28";
    c.g.collettoreOut.descrizione = "Ottone";
    c.g.attaccoIn.testo = "1 1/8\"";
    c.g.attaccoOut.testo = "7/8\"";
    const std::vector<double> prima = NumeriRecord(c);
    auto foglio = Apri(c, TB_CONDENSATORE);
    EXPECT_EQ(Schede(*foglio), (QStringList{"Generale", "Refrigerante", "Altre informazioni"}));
    const risultato& r = c.r;

    const CRisGenPage& gen = *foglio->PaginaGenerale();
    VerificaCampi(gen, {
        {1002, F(RoundTo(r.potenza / 860.0, 2), 2)},
        {1031, G(r.portataLiquido, 0), 1130, "kg/h"},
        {1029, G(c.d.tLiquidoIngresso, 2)},
        {1030, G(r.tUscitaLiquido, 2)},
    });
    EXPECT_TRUE(TrovaControllo<QWidget>(&gen, 1036)->isHidden()); // no Reynolds for a refrigerant

    // 72 tubes on 12 circuits: 6 passes, none missing, 6 x 1.2 m per circuit.
    const CRisCondPage& cond = *foglio->PaginaCondensatore();
    VerificaCampi(cond, {
        {1090, "D.42"}, {1091, "1 1/8\""}, {1094, "Rame"},
        {1126, "D.28"}, {1092, "7/8\""}, {1093, "Ottone"},
        {1100, G(r.velocitaBifase[0], 2)},
        {1101, G(r.velocitaBifase[3], 2)},
        {1103, G(r.velocitaBifase[1], 2)},
        {1102, G(r.velocitaBifase[2], 2)},
        {1104, F(c.d.tLiquidoIngresso, 2)},
        {1027, G(r.sottoraffreddamento, 2)},
        {1028, G(r.titoloUscita, 3)},
        {1105, F(r.dpTemperatura, 2)},
        {1107, "0"},
        {1108, "7.20"},
    });

    // A refrigerant's mass flow in pounds per hour, never in gallons.
    TrovaControllo<QCheckBox>(&gen, CRisGenPage::ID_UNITA_IMPERIALI)->click();
    EXPECT_EQ(gen.TestoDi(1031), G(r.portataLiquido * 2.20462, 0));
    EXPECT_EQ(gen.TestoDi(1130), "lb/h");
    EXPECT_EQ(NumeriRecord(c), prima);
    TrovaControllo<QCheckBox>(&gen, CRisGenPage::ID_UNITA_IMPERIALI)->click();
    FotografaPagine(*foglio, QStringLiteral("risultati-condensatore-it"));
}

TEST_F(Risultati, VaporeOgniCampo)
{
    Calcolo c = Vapore();
    c.d.liquido.velMax = 15.0;
    const std::vector<double> prima = NumeriRecord(c);
    int tipoChiesto = 0;
    m_servizi.sporgenzaCollettore = [&](const geom&, int tipo) {
        tipoChiesto = tipo;
        return 85;
    };
    c.g.codiceBatteria = "CV 3R 24T 1200";
    auto foglio = Apri(c, TB_CONDENSATORE);
    // The header protrusion of a steam coil is asked for its own kind.
    EXPECT_EQ(tipoChiesto, 4);
    EXPECT_EQ(foglio->windowTitle(), "CV 3R 24T 1200 D85");
    const risultato& r = c.r;
    const CRisGenPage& gen = *foglio->PaginaGenerale();
    VerificaCampi(gen, {
        {1031, G(r.portataLiquido, 0), 1130, "kg/h"},
        {1005, G(r.velLiquido, 2), 1480, "m/s"},
        {1029, G(c.d.tLiquidoIngresso, 2)},
        {1030, G(r.tUscitaLiquido, 2)},
        {1021, G(r.dpLiquido, 1)},
    });
    // Steam's limit is 20 m/s whatever the list's limit for the fluid.
    EXPECT_GT(r.velLiquido, 20.0);
    EXPECT_EQ(gen.Campo(1005)->ColoreTesto(), CPaginaRisultati::ROSSO);
    const CRisCondPage& cond = *foglio->PaginaCondensatore();
    VerificaCampi(cond, {
        {1027, G(r.sottoraffreddamento, 2)},
        {1104, F(c.d.tLiquidoIngresso, 2)},
        {1108, "7.20"},
    });
    EXPECT_EQ(NumeriRecord(c), prima);
    FotografaPagine(*foglio, QStringLiteral("risultati-vapore-it"));
}

TEST_F(Risultati, EvaporatoreOgniCampo)
{
    Calcolo c = Evaporatore();
    ASSERT_EQ(c.g.nDistributori, 2);
    c.g.testiDistributori[0] = "1/2\" x 4";
    const std::vector<double> prima = NumeriRecord(c);
    auto foglio = Apri(c, TB_EVAPORATORE);
    EXPECT_EQ(Schede(*foglio), (QStringList{"Generale", "Refrigerante", "Altre informazioni"}));
    const risultato& r = c.r;
    const geom& g = c.g;

    // The refrigerant's temperatures from R134a at the outlet pressure.
    auto freon = refrigeranti::CreaFreon(4);
    const double p = c.d.pEvaporazione;
    const double bolla = freon->BubblePoint(p) - 273.15, rugiada = freon->DewPoint(p) - 273.15;
    const double e = c.d.titoloIngresso * (rugiada - bolla) * 0.9;
    const double tIngresso = freon->BubblePoint(p + r.dpLiquido / 100.0) - 273.15 + 0.5 * e;

    const CRisEvapPage& evap = *foglio->PaginaEvaporatore();
    VerificaCampi(evap, {
        {1101, G(r.velocitaBifase[0], 2)},
        {1102, G(r.velocitaBifase[1], 2)},
        {1082, "2"},
        {1083, "1/2\" x 4"},
        {1084, F(g.potenzaNominaleDistributore[0], 1)},
        {1085, F(g.caricoDistributore[0] * 100.0, 2)},
        {1087, F(g.dpDistributore[0], 2)},
        {1110, F(g.dpCapillare[0], 2)},
        {1088, G(g.diametroCapillare1[0], 2)},
        {1091, G(g.diametroCapillare2[0], 2)},
        {1086, G(g.lunghezzaCapillare[0], 2)},
        {1090, G(g.diametroAttaccoDistributore[0], 2)},
        {1097, F(g.potenzaNominaleDistributore[1], 1)},
        {1100, F(g.caricoDistributore[1] * 100.0, 2)},
        {1108, F(g.dpDistributore[1], 2)},
        {1111, F(g.dpCapillare[1], 2)},
        {1105, F(r.dpTemperatura, 2)},
        {1106, F(c.d.titoloIngresso, 2)},
        {1103, F(r.potenza / 860.0 / 8.0, 2)},
        // 64 tubes on 8 circuits: 8 passes of 0.8 m, none missing.
        {1104, "6.40"},
        {1107, "0"},
        {1191, F(bolla, 2)},
        {1112, F(rugiada, 2)},
        {1115, F(tIngresso, 2)},
        {1114, F((tIngresso + rugiada) * 0.5, 2)},
        {1116, "0.00"}, // counter-flow: no equivalent mean difference
    });
    const CRisGenPage& gen = *foglio->PaginaGenerale();
    EXPECT_EQ(gen.TestoDi(1031), G(r.portataLiquido, 0));
    EXPECT_EQ(gen.TestoDi(1130), "kg/h");
    EXPECT_EQ(NumeriRecord(c), prima);
    FotografaPagine(*foglio, QStringLiteral("risultati-evaporatore-it"));
}

// Circuit lengths of evaporators and condensers count alike: every tube is
// fed, as the engines circuit it, and the length is the longest circuit's
// (96 tubes in 10 circuits, both connections on one side: 8 of 10, 2 of 8).
TEST_F(Risultati, LunghezzaCircuitoUgualePerEvaporatoreECondensatore)
{
    for (int tipo : {TB_EVAPORATORE, TB_CONDENSATORE}) {
        SCOPED_TRACE(tipo);
        Calcolo c = tipo == TB_EVAPORATORE ? Evaporatore() : Condensatore();
        c.g.tubi = 24;
        c.g.ranghi = 4;
        c.g.circuiti = 10;
        c.g.lunghezza = 1000;
        c.imp.latoAttacchi = 1;
        auto foglio = Apri(c, tipo);
        const CPaginaRisultati& pagina = tipo == TB_EVAPORATORE
                                             ? static_cast<const CPaginaRisultati&>(*foglio->PaginaEvaporatore())
                                             : *foglio->PaginaCondensatore();
        EXPECT_EQ(pagina.TestoDi(1107), "0");
        EXPECT_EQ(pagina.TestoDi(tipo == TB_EVAPORATORE ? 1104 : 1108), "10.00");
    }
}

// A record without circuits, or a refrigerant without a property object,
// shows a mark where a value would need them, never a division by zero.
TEST_F(Risultati, SenzaCircuitiNeRefrigerante)
{
    Calcolo c = Evaporatore();
    c.g.circuiti = 0;
    c.d.liquido.id = 777;
    auto foglio = Apri(c, TB_EVAPORATORE);
    const CRisEvapPage& evap = *foglio->PaginaEvaporatore();
    for (int id : {1103, 1104, 1107, 1191, 1112, 1115, 1114, 1116})
        EXPECT_EQ(evap.TestoDi(id), "—") << id;
    EXPECT_EQ(foglio->PaginaGenerale()->Campo(1033)->ColoreTesto(), CPaginaRisultati::ROSSO);
}

// The equivalent mean temperature difference of a co-current coil; equal
// differences give the limit of the logarithmic mean, not 0 / ln 1.
TEST_F(Risultati, EmeqCorrentiParallele)
{
    Calcolo c = Evaporatore();
    c.d.tipoCorrenti = 2;
    auto freon = refrigeranti::CreaFreon(4);
    const double p = c.d.pEvaporazione;
    const double pIngresso = p + c.r.dpLiquido / 100.0;
    const double e = c.d.titoloIngresso * (freon->DewPoint(p) - freon->BubblePoint(p)) * 0.9;
    const double tIngresso = freon->BubblePoint(pIngresso) - 273.15 + 0.5 * e;
    // Outlet air as far above the evaporating temperature as the inlet air is above the inlet's:
    // both pairs of differences are equal.
    c.r.tUscitaGas = tIngresso + (c.d.tAriaIngresso - c.d.tEvaporazione);
    const double h = (freon->tsat(pIngresso) - c.d.tEvaporazione) * 0.5;
    const double l1 = c.d.tAriaIngresso - c.d.tEvaporazione;
    const double l2 = (c.d.tAriaIngresso - tIngresso - (c.r.tUscitaGas - c.d.tEvaporazione))
                      / std::log((c.d.tAriaIngresso - tIngresso) / (c.r.tUscitaGas - c.d.tEvaporazione));
    const double atteso = std::fabs(l1 - l2) + freon->MidPoint(p) + e + h;
    auto foglio = Apri(c, TB_EVAPORATORE);
    EXPECT_EQ(foglio->PaginaEvaporatore()->TestoDi(1116), F(atteso, 2));
}

// Entered at the outlet, the distributor pressure drop shows 4 decimals; a
// single distributor leaves the second column empty.
TEST_F(Risultati, DistributoreSingoloECondizioneInUscita)
{
    Calcolo c = Evaporatore();
    c.g.nDistributori = 1;
    c.d.bTempIngresso = false;
    auto foglio = Apri(c, TB_EVAPORATORE);
    const CRisEvapPage& evap = *foglio->PaginaEvaporatore();
    EXPECT_EQ(evap.TestoDi(1087), F(c.g.dpDistributore[0], 4));
    for (int id : {1094, 1095, 1096, 1097, 1100, 1108, 1109, 1111})
        EXPECT_EQ(evap.TestoDi(id), "") << id;
}

TEST_F(Risultati, SecondoPuntoDiLavoro)
{
    Calcolo c = Monofase();
    dim d2 = c.d;
    d2.tAriaIngresso = 30.0;
    d2.umiditaIngresso = 40.0;
    d2.tLiquidoIngresso = 8.0;
    risultato r2 = c.r;
    r2.potenza = 43000.0;
    r2.tUscitaGas = 17.5;
    r2.urUscitaGas = 88.0;
    r2.tUscitaLiquido = 15.26;
    auto contesto = [&] {
        CContestoRisultati x = Contesto(c);
        x.pDim2 = &d2;
        return x;
    };
    {
        CRisultatoSheet foglio(contesto());
        foglio.m_pRisultato = &c.r;
        foglio.m_pRisultato2 = &r2;
        foglio.m_nTipo = TB_MONOFASE;
        foglio.OnInitDialog();
        CRisGenPage& gen = *foglio.PaginaGenerale();
        EXPECT_EQ(gen.TestoDi(1002), F(RoundTo(c.r.potenza / 860.0, 2), 2) + "/50.00");
        VerificaCampi(gen, {{1042, "30"}, {1043, "40"}, {1044, "17.5"}, {1045, "88"}, {1041, "8"}, {1040, "15.3"}});
        // The second point's temperatures stand under the first's labels: in imperial units they are in °F too.
        TrovaControllo<QCheckBox>(&gen, CRisGenPage::ID_UNITA_IMPERIALI)->click();
        EXPECT_EQ(gen.TestoDi(1042), "86");
        EXPECT_EQ(gen.TestoDi(1044), "63.5");
        EXPECT_EQ(gen.TestoDi(1041), "46.4");
        TrovaControllo<QCheckBox>(&gen, CRisGenPage::ID_UNITA_IMPERIALI)->click();
        EXPECT_EQ(gen.TestoDi(1042), "30");
    }
    // A second point with an error shows one capacity, its temperatures all the same.
    r2.errore = 2001;
    {
        CRisultatoSheet foglio(contesto());
        foglio.m_pRisultato = &c.r;
        foglio.m_pRisultato2 = &r2;
        foglio.m_nTipo = TB_MONOFASE;
        foglio.OnInitDialog();
        EXPECT_EQ(foglio.PaginaGenerale()->TestoDi(1002), F(RoundTo(c.r.potenza / 860.0, 2), 2));
        EXPECT_EQ(foglio.PaginaGenerale()->TestoDi(1044), "17.5");
    }
    // No second point calculated: its fields stay out of sight.
    r2.potenza = -1.0;
    auto foglio = Apri(c, TB_MONOFASE, &r2);
    for (int id : {1040, 1041, 1042, 1043, 1044, 1045})
        EXPECT_TRUE(TrovaControllo<QWidget>(foglio->PaginaGenerale(), id)->isHidden()) << id;
}

TEST_F(Risultati, PagineSecondoIlTipo)
{
    struct {
        int tipo;
        QStringList schede;
    } const casi[] = {
        {TB_MONOFASE, {"Generale", "Altre informazioni"}},
        {TB_EVAPORATORE, {"Generale", "Refrigerante", "Altre informazioni"}},
        {TB_CONDENSATORE, {"Generale", "Refrigerante", "Altre informazioni"}},
        {7, {"Generale", "Altre informazioni"}},
    };
    Calcolo c = Monofase();
    for (const auto& caso : casi) {
        auto foglio = Apri(c, caso.tipo);
        EXPECT_EQ(Schede(*foglio), caso.schede) << caso.tipo;
        // The drawing page is built with the sheet but is not one of its tabs.
        EXPECT_EQ(foglio->Schede()->indexOf(foglio->PaginaDisegno()), -1);
    }
}

// OK, Esc and the close box close without printing; the print button asks
// for the report; the print-all command queues the calculation.
TEST_F(Risultati, CodiciDiRitorno)
{
    Calcolo c = Monofase();
    struct {
        const char* come;
        std::function<void(CRisultatoSheet&)> azione;
        int risultato;
    } const casi[] = {
        {"OK", [](CRisultatoSheet& f) { TrovaControllo<QPushButton>(&f, 1)->click(); }, IDOK},
        {"print", [](CRisultatoSheet& f) { TrovaControllo<QPushButton>(&f, 2)->click(); }, IDCANCEL},
        {"print all", [](CRisultatoSheet& f) { TrovaControllo<QPushButton>(&f, 12321)->click(); }, 4},
        {"Esc", [](CRisultatoSheet& f) { QTest::keyClick(&f, Qt::Key_Escape); }, IDOK},
        {"close box", [](CRisultatoSheet& f) { f.close(); }, IDOK},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.come);
        CSostituisciModali modali([&](QDialog& d) {
            d.show();
            caso.azione(static_cast<CRisultatoSheet&>(d));
            EXPECT_FALSE(d.isVisible());
            return d.result();
        });
        CRisultatoSheet foglio(Contesto(c));
        foglio.m_pRisultato = &c.r;
        foglio.m_nTipo = TB_MONOFASE;
        EXPECT_EQ(foglio.DoModal(), caso.risultato);
        EXPECT_EQ(TrovaControllo<QPushButton>(&foglio, 2)->text(), "Stampa");
    }
}

// Closing stores the further-information page only when the user saw it;
// a design limit that is not a number keeps the sheet open and names the field.
TEST_F(Risultati, AltreInformazioniSalvateAllaChiusura)
{
    Calcolo c = Monofase();
    c.limiti = {10.0, 6.0, 90.0, -10.0};
    {
        auto foglio = Apri(c, TB_MONOFASE);
        auto* campo = TrovaControllo<CEditHNum>(foglio->PaginaAltreInformazioni(), CRisMoreInfoPage::ID_PRESSIONE_MAX);
        campo->SetValore(25.0);
        TrovaControllo<QPushButton>(foglio.get(), 2)->click();
        EXPECT_EQ(c.limiti.pressioneMax, 10.0); // never shown: nothing stored
    }
    auto foglio = Apri(c, TB_MONOFASE);
    foglio->show();
    foglio->Schede()->setCurrentWidget(foglio->PaginaAltreInformazioni());
    CRisMoreInfoPage& info = *foglio->PaginaAltreInformazioni();
    auto* pressione = TrovaControllo<CEditHNum>(&info, CRisMoreInfoPage::ID_PRESSIONE_MAX);
    pressione->clear();
    QTest::keyClicks(pressione, "25,5");
    auto* tMin = TrovaControllo<CEditHNum>(&info, CRisMoreInfoPage::ID_T_MIN);
    tMin->clear();
    TrovaControllo<QPushButton>(foglio.get(), 2)->click();
    EXPECT_TRUE(foglio->isVisible());
    ASSERT_EQ(m_messaggi.size(), 1);
    EXPECT_TRUE(m_messaggi.front().testo.contains("Temperatura minima")) << m_messaggi.front().testo.toStdString();
    EXPECT_EQ(c.limiti.pressioneMax, 25.5);
    EXPECT_EQ(c.limiti.tMin, -10.0);
    QTest::keyClicks(tMin, "-20");
    TrovaControllo<QPushButton>(foglio.get(), 1)->click();
    EXPECT_FALSE(foglio->isVisible());
    EXPECT_EQ(foglio->result(), IDOK);
    EXPECT_EQ(c.limiti.tMin, -20.0);
}

TEST_F(Risultati, SeparatoreELimitiDiProgetto)
{
    Calcolo c = Monofase();
    c.imp.tipoSeparatore = 1;
    c.limiti.pressioneMax = -1.0;
    c.g.pressioneProgetto = 16.0;
    m_servizi.dpSeparatore = [](double v, int tipo) { return tipo == 0 ? 0.0 : 10.0 * tipo + v; };
    auto foglio = Apri(c, TB_MONOFASE);
    foglio->show();
    foglio->Schede()->setCurrentWidget(foglio->PaginaAltreInformazioni());
    CRisMoreInfoPage& info = *foglio->PaginaAltreInformazioni();
    EXPECT_TRUE(TrovaControllo<QRadioButton>(&info, CRisMoreInfoPage::ID_TRE_PIEGHE)->isChecked());
    EXPECT_EQ(info.TestoDi(1019), QString::number(int(10.0 + c.r.velGas)));
    EXPECT_EQ(TrovaControllo<CEditHNum>(&info, CRisMoreInfoPage::ID_PRESSIONE_MAX)->text(), "16");

    // "None" drops the separator's pressure drop at once.
    TrovaControllo<QRadioButton>(&info, CRisMoreInfoPage::ID_NESSUNO)->click();
    EXPECT_EQ(info.TestoDi(1019), "0");
    EXPECT_EQ(c.imp.dpSeparatore, 0.0);
    TrovaControllo<QRadioButton>(&info, CRisMoreInfoPage::ID_CINQUE_PIEGHE)->click();
    EXPECT_EQ(info.TestoDi(1019), QString::number(int(40.0 + c.r.velGas)));
    TrovaControllo<QPushButton>(foglio.get(), 1)->click();
    EXPECT_EQ(c.imp.tipoSeparatore, 4);
    EXPECT_EQ(c.imp.separato, 1);
    EXPECT_EQ(c.limiti.pressioneMax, 16.0);
}

// A stored type-1 separator shows as three-fold and is stored back as 3; a
// stored round flange of 1220 mm comes back unchanged, a square one is kept.
TEST_F(Risultati, SeparatoreEFlangeMemorizzati)
{
    Calcolo c = Monofase();
    c.imp.tipoSeparatore = 1;
    c.imp.raccordoIn = {1, 2, 1220.0, 0.0, 0.0, "DN1200"};
    c.imp.raccordoOut = {1, 1, 500.0, 300.0, 0.0, "500 x 300"};
    auto foglio = Apri(c, TB_MONOFASE);
    foglio->show();
    foglio->Schede()->setCurrentWidget(foglio->PaginaAltreInformazioni());
    EXPECT_EQ(TrovaControllo<QComboBox>(foglio->PaginaAltreInformazioni(), 1010)->currentText(), "DN1200");
    TrovaControllo<QPushButton>(foglio.get(), 1)->click();
    EXPECT_EQ(c.imp.tipoSeparatore, 3);
    EXPECT_EQ(c.imp.raccordoIn.valore1, 1220.0);
    EXPECT_EQ(c.imp.raccordoIn.descrizione, "DN1200");
    EXPECT_EQ(c.imp.raccordoOut.variante, 1);
    EXPECT_EQ(c.imp.raccordoOut.valore2, 300.0);
}

// One outlet header of 54 x 2 mm, tubes of 10 mm bore, 10 circuits at 1 m/s.
TEST_F(Risultati, VelocitaNelCollettoreDiUscita)
{
    Calcolo c = Monofase();
    c.g.collettoreOut.numero = 1;
    c.g.collettoreOut.diametroEsterno = 54.0;
    c.g.collettoreOut.spessore = 2.0;
    c.g.tubo.diametroInterno = 10.0;
    c.g.circuiti = 10;
    c.r.velLiquido = 1.0;
    auto foglio = Apri(c, TB_MONOFASE);
    EXPECT_EQ(foglio->PaginaAltreInformazioni()->TestoDi(1051), "0.40 m/s");
    c.g.collettoreOut.numero = 0;
    EXPECT_EQ(Apri(c, TB_MONOFASE)->PaginaAltreInformazioni()->TestoDi(1051), "—");
    // The field is a liquid's: shown for single-phase coils only.
    c.g.collettoreOut.numero = 1;
    for (const int tipo : {TB_MONOFASE, TB_EVAPORATORE, TB_CONDENSATORE}) {
        auto f = Apri(c, tipo);
        f->show();
        CRisMoreInfoPage* info = f->PaginaAltreInformazioni();
        f->Schede()->setCurrentWidget(info);
        EXPECT_EQ(TrovaControllo<QWidget>(info, 1051)->isVisible(), tipo == TB_MONOFASE) << tipo;
    }
}

TEST_F(Risultati, ColoriDiAvviso)
{
    struct {
        double velGas, tUscitaGas, margine;
        bool ariaRossa, margineRosso;
    } const casi[] = {
        {3.2, 15.0, 0.0, true, false},   // cooling above 3 m/s
        {2.9, 15.0, -3.5, false, true},  // below -3 % margin
        {4.5, 40.0, -3.0, false, false}, // heating up to 5 m/s
        {0.4, 40.0, 5.0, true, false},   // below 0.5 m/s
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.velGas);
        Calcolo c = Monofase();
        c.r.velGas = caso.velGas;
        c.r.tUscitaGas = caso.tUscitaGas;
        c.r.margine = caso.margine;
        auto foglio = Apri(c, TB_MONOFASE);
        const CRisGenPage& gen = *foglio->PaginaGenerale();
        EXPECT_EQ(gen.Campo(1004)->ColoreTesto() == CPaginaRisultati::ROSSO, caso.ariaRossa);
        EXPECT_EQ(gen.Campo(1037)->ColoreTesto() == CPaginaRisultati::ROSSO, caso.margineRosso);
        // A red figure names the limit it breaks where the pointer rests on it;
        // a black one says nothing.
        const QString aria = gen.Campo(1004)->toolTip();
        EXPECT_EQ(!aria.isEmpty(), caso.ariaRossa);
        if (caso.ariaRossa) {
            EXPECT_TRUE(aria.contains(QStringLiteral("0.5")) && aria.contains(QStringLiteral(" m/s"))) << aria.toStdString();
        }
        const QString margine = gen.Campo(1037)->toolTip();
        EXPECT_EQ(margine.contains(QStringLiteral("-3")), caso.margineRosso) << margine.toStdString();
    }
    // The evaporator's circuits that do not divide the tubes, with their limit.
    Calcolo c = Evaporatore();
    c.r.velLiquido = 8.84;
    c.g.circuiti = 7;
    auto foglio = Apri(c, TB_EVAPORATORE);
    const CRisGenPage& gen = *foglio->PaginaGenerale();
    if ((c.g.tubi * c.g.ranghi) % 7 != 0) {
        EXPECT_TRUE(gen.Campo(1033)->toolTip().contains(QStringLiteral("7"))) << gen.Campo(1033)->toolTip().toStdString();
    }
}

// In imperial units a red figure's limit is said in the page's units, and in SI again after.
TEST_F(Risultati, IlLimiteDiUnValoreRossoNelleUnitaDellaPagina)
{
    Calcolo c = Monofase();
    c.r.velGas = 3.2;
    c.r.tUscitaGas = 15.0;
    auto foglio = Apri(c, TB_MONOFASE);
    CRisGenPage& gen = *foglio->PaginaGenerale();
    auto* imperiali = TrovaControllo<QCheckBox>(&gen, CRisGenPage::ID_UNITA_IMPERIALI);
    ASSERT_NE(imperiali, nullptr);
    // The page's warnings, 1330.
    const auto avvisi = [&gen] { return TrovaControllo<QLabel>(&gen, 1330)->text(); };
    imperiali->click();
    for (const QString& testo : {gen.Campo(1004)->toolTip(), avvisi()}) {
        EXPECT_TRUE(testo.contains(QStringLiteral("98.4")) && testo.contains(QStringLiteral("590.5 fpm")))
            << testo.toStdString();
        EXPECT_FALSE(testo.contains(QStringLiteral("m/s"))) << testo.toStdString();
    }
    imperiali->click();
    EXPECT_TRUE(gen.Campo(1004)->toolTip().contains(QStringLiteral("3 m/s"))) << gen.Campo(1004)->toolTip().toStdString();
}

// An evaporator's tube velocity is that of the vapour leaving the tubes: it
// is held to a suction line's gas velocities (4.5 to 20 m/s), the lower one
// for a direct expansion only, whose oil must return; the vapour of a normal
// direct expansion (the 6.88, 14.32 and 16.64 m/s users found red against a
// liquid's 0.2 m/s) stays black.
TEST_F(Risultati, VelocitaDelVaporeDiUnEvaporatore)
{
    struct {
        double velocita;
        bool espansioneDiretta;
        bool rossa;
        const char* limite;
    } const casi[] = {
        {6.88, true, false, ""},
        {14.32, true, false, ""},
        {16.64, true, false, ""},
        {20.5, true, true, "da 4.5 a 20 m/s"},
        {3.9, true, true, "da 4.5 a 20 m/s"},
        {3.9, false, false, ""},
        {21.0, false, true, "20 m/s"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(testing::Message() << caso.velocita << " m/s, direct expansion " << caso.espansioneDiretta);
        Calcolo c = Evaporatore();
        c.r.velLiquido = caso.velocita;
        c.d.bTempIngresso = caso.espansioneDiretta;
        auto foglio = Apri(c, TB_EVAPORATORE);
        const CRisGenPage& gen = *foglio->PaginaGenerale();
        EXPECT_EQ(gen.Campo(1005)->ColoreTesto() == CPaginaRisultati::ROSSO, caso.rossa);
        const QString perche = gen.Campo(1005)->toolTip();
        EXPECT_EQ(perche.isEmpty(), !caso.rossa) << perche.toStdString();
        EXPECT_TRUE(perche.contains(QString::fromUtf8(caso.limite))) << perche.toStdString();
        if (caso.rossa)
            EXPECT_TRUE(perche.startsWith(QStringLiteral("Vapore in uscita"))) << perche.toStdString();
    }
}

// A coil whose rows were searched and that exceeds the duty beyond the
// margin asked says by how much and what would bring it nearer: its margin
// red when no smaller coil exists (one row, or the rows its circuits' limits
// ask for), a note when one row less falls short; a coil near its duty, and
// a coil of rows given, say nothing.
TEST_F(Risultati, BatteriaPiuGrandeDellaRichiestaLoDice)
{
    struct Caso {
        const char* nome;
        int tipoDato, ranghi, ranghiDovere;
        double margine;
        bool detto, rosso;
        const char* consiglio;
    } const casi[] = {
        {"one row past the duty", 2, 1, 0, 91.7, true, true, "un solo rango"},
        {"one row near the duty", 2, 1, 0, 12.0, false, false, ""},
        {"rows the limits asked for", 2, 4, 1, 191.1, true, true, "La richiesta basterebbe a 1 ranghi; ne servono 4"},
        {"the fewest rows that meet it", 2, 4, 0, 130.0, true, false,
         "Con 3 ranghi la batteria non basta e con 4 supera la richiesta"},
        {"the fewest rows near the duty", 2, 4, 0, 14.0, false, false, ""},
        {"a capacity asked", 0, 6, 2, 95.0, true, true, "La richiesta basterebbe a 2 ranghi; ne servono 6"},
        {"rows given", 3, 1, 0, 91.7, false, false, ""},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Calcolo c = Monofase();
        c.d.tipoDato = caso.tipoDato;
        c.d.tAriaUscita = 24.0;
        c.r.tUscitaGas = 37.6;
        c.d.sicurezzaSuperficie = 10;
        c.d.sicurezzaPotenza = 0;
        c.r.ranghi = caso.ranghi;
        c.r.ranghiDovere = caso.ranghiDovere;
        c.r.margine = caso.margine;
        auto foglio = Apri(c, TB_MONOFASE);
        const CRisGenPage& gen = *foglio->PaginaGenerale();
        EXPECT_EQ(gen.Campo(1037)->ColoreTesto() == CPaginaRisultati::ROSSO, caso.rosso);
        const QString avviso = TrovaControllo<QLabel>(foglio->PaginaGenerale(), 1330)->text();
        EXPECT_EQ(avviso.contains(QStringLiteral("supera la richiesta")), caso.detto) << avviso.toStdString();
        if (!caso.detto)
            continue;
        EXPECT_TRUE(avviso.contains(QStringLiteral("Margine (%) %1").arg(TestoArrotondato(caso.margine, 2))))
            << avviso.toStdString();
        EXPECT_TRUE(avviso.contains(QStringLiteral("rispetto al 11.11 % richiesto"))) << avviso.toStdString();
        EXPECT_TRUE(avviso.contains(QString::fromUtf8(caso.consiglio))) << avviso.toStdString();
        if (caso.tipoDato == 2)
            EXPECT_TRUE(avviso.contains(QStringLiteral("aria in uscita a 37.6 °C invece di 24 °C"))) << avviso.toStdString();
        // The sheet opens at a size that holds the whole warning and every figure above it.
        foglio->show();
        QApplication::processEvents();
        for (const int id : {1026, 1037, 1005}) {
            const QWidget* campo = gen.Campo(id);
            EXPECT_GE(campo->height(), campo->minimumSizeHint().height()) << id;
        }
        const auto* etichetta = TrovaControllo<QLabel>(foglio->PaginaGenerale(), 1330);
        EXPECT_GE(etichetta->height(), etichetta->heightForWidth(etichetta->width()));
        Fotografa(*foglio, QStringLiteral("risultati-sovradimensionata-%1").arg(&caso - casi));
    }
}

// Every figure in red is named with its value and the limit it breaks among
// the general page's warnings, in the working language; a sheet with no red
// figure shows no such warning.
TEST_F(Risultati, OgniValoreRossoSpiegatoNegliAvvisi)
{
    struct Caso {
        const char* nome;
        int tipo;
        std::function<Calcolo()> calcolo;
        QStringList attesi; // in Italian
    };
    const std::vector<Caso> casi = {
        {"evaporatore", TB_EVAPORATORE,
         [] {
             Calcolo c = Evaporatore();
             c.r.velLiquido = 22.84;
             c.g.tubi = 16;
             c.g.ranghi = 4;
             c.g.circuiti = 7;
             c.r.circuiti = 7;
             return c;
         },
         {"Velocità fluido 22.84 m/s: Vapore in uscita dai tubi fuori dai limiti di una linea di aspirazione: da 4.5 a 20 m/s",
          "Circuiti 7: I 64 tubi non si dividono in 7 circuiti uguali"}},
        {"monofase", TB_MONOFASE,
         [] {
             Calcolo c = Monofase();
             c.r.velGas = 3.2;
             c.r.tUscitaGas = 15.0;
             c.r.margine = -3.5;
             return c;
         },
         {"Velocità frontale 3.2 m/s: Fuori dai limiti: da 0.5 a 3 m/s",
          "Margine (%) -3.5: Margine sotto il limite di -3 %"}},
        {"condensatore", TB_CONDENSATORE,
         [] {
             Calcolo c = Condensatore();
             c.limiti.tMax = 100.0;
             c.d.tCondensazione = 45.0;
             c.d.surriscaldamento = 80.0;
             return c;
         },
         {"Temperatura massima (°C) 100: il gas surriscaldato entra a 125 °C"}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Calcolo c = caso.calcolo();
        auto foglio = Apri(c, caso.tipo);
        auto* avviso = TrovaControllo<QLabel>(foglio->PaginaGenerale(), 1330);
        ASSERT_NE(avviso, nullptr);
        EXPECT_FALSE(avviso->isHidden());
        EXPECT_TRUE(avviso->text().startsWith(QStringLiteral("Valori in rosso"))) << avviso->text().toStdString();
        for (const QString& atteso : caso.attesi)
            EXPECT_TRUE(avviso->text().contains(atteso)) << avviso->text().toStdString();
        FotografaPagine(*foglio, QStringLiteral("risultati-valori-rossi-%1").arg(QLatin1String(caso.nome)));
    }

    Lingua(QStringLiteral("English"));
    Calcolo c = Evaporatore();
    c.r.velLiquido = 22.84;
    auto inglese = Apri(c, TB_EVAPORATORE);
    const QString testo = TrovaControllo<QLabel>(inglese->PaginaGenerale(), 1330)->text();
    EXPECT_TRUE(testo.contains(QStringLiteral(
        "Fluid velocity 22.84 m/s: Vapour leaving the tubes outside the limits of a suction line: 4.5 to 20 m/s")))
        << testo.toStdString();

    Calcolo nero = Monofase();
    nero.r.velGas = 2.5;
    nero.r.tUscitaGas = 15.0;
    nero.r.margine = 0.0;
    nero.r.velLiquido = (nero.d.liquido.velMin + nero.d.liquido.velMax) / 2.0;
    auto senza = Apri(nero, TB_MONOFASE);
    EXPECT_TRUE(TrovaControllo<QLabel>(senza->PaginaGenerale(), 1330)->isHidden());
}

TEST_F(Risultati, PulsantiPrezziEVentilatoreECertificazione)
{
    Calcolo c = Monofase();
    c.g.lunghezza = 1500;
    c.g.altezza = 900.0;
    c.g.fuoriCertificazione = true;
    c.imp.tipoCertificazione = 1;
    int codice = -1;
    m_servizi.prezzi = [&](const geom&, const dim&, int k) { codice = k; };
    m_profilo->WriteProfileInt("JOV", "Prezzi", 1);
    auto foglio = Apri(c, TB_MONOFASE);
    CRisGenPage& gen = *foglio->PaginaGenerale();
    auto* prezzi = TrovaControllo<QPushButton>(&gen, CRisGenPage::ID_PREZZI);
    EXPECT_FALSE(prezzi->isHidden());
    prezzi->click();
    EXPECT_EQ(codice, 1); // a cooling coil
    EXPECT_FALSE(TrovaControllo<QWidget>(&gen, CRisGenPage::ID_VENTILATORE)->isHidden());
    EXPECT_FALSE(TrovaControllo<QWidget>(&gen, CRisGenPage::ID_VENTILATORE)->isEnabled()); // no fan dialog given
    EXPECT_FALSE(TrovaControllo<QWidget>(&gen, 1328)->isHidden());

    m_profilo->WriteProfileInt("JOV", "Prezzi", 0);
    // A face too low for one large fan is offered the selection too (two
    // small fans serve a 1500 x 600 mm coil).
    c.g.lunghezza = 1500;
    c.g.altezza = 600.0;
    c.imp.tipoCertificazione = 2;
    auto altro = Apri(c, TB_MONOFASE);
    EXPECT_TRUE(TrovaControllo<QWidget>(altro->PaginaGenerale(), CRisGenPage::ID_PREZZI)->isHidden());
    EXPECT_FALSE(TrovaControllo<QWidget>(altro->PaginaGenerale(), CRisGenPage::ID_VENTILATORE)->isHidden());
    EXPECT_TRUE(TrovaControllo<QWidget>(altro->PaginaGenerale(), 1328)->isHidden());
}

// The title's protrusion suffix holds any number, and only the JOV and
// FENDRIX editions show it.
TEST_F(Risultati, TitoloConSporgenzaCollettore)
{
    Calcolo c = Condensatore();
    c.g.codiceBatteria = "CB 3R";
    m_servizi.sporgenzaCollettore = [](const geom&, int) { return -12345; };
    EXPECT_EQ(Apri(c, TB_CONDENSATORE)->windowTitle(), "CB 3R D-12345");
    g_nDitta = DITTA_LUMO;
    EXPECT_EQ(Apri(c, TB_CONDENSATORE)->windowTitle(), "CB 3R");
}

// The edition's construction rules give the title's protrusion and the
// separator's pressure drop the further-information page shows.
TEST_F(Risultati, RegoleDiCostruzione)
{
    CJov regole;
    ImpostaRegoleCostruzione(m_servizi, regole);
    Calcolo c = Condensatore();
    c.g.codiceBatteria = "CB 3R";
    c.imp.tipoSeparatore = 3;
    auto foglio = Apri(c, TB_CONDENSATORE);
    EXPECT_EQ(foglio->windowTitle(), QStringLiteral("CB 3R D%1").arg(regole.SporgenzaCollettore(c.g, TB_CONDENSATORE, false, true)));
    const double dp = CalcolaDpSeparatore(c.r.velGas, 3);
    ASSERT_GT(dp, 0.0);
    EXPECT_EQ(foglio->PaginaAltreInformazioni()->TestoDi(1019), QString::number(int(dp)));
    EXPECT_EQ(m_servizi.dpSeparatore(2.5, 0), 0.0);
    EXPECT_EQ(m_servizi.dpSeparatore(2.5, 9), 0.0); // a kind the rules do not know
}

// The pages in English, with the decimal comma of an Italian desk in the other
// test runs: the captions follow the working language.
TEST_F(Risultati, PagineInInglese)
{
    Lingua(QStringLiteral("English"));
    for (auto [tipo, nome] : {std::pair{TB_MONOFASE, "monofase"}, std::pair{TB_EVAPORATORE, "evaporatore"},
                              std::pair{TB_CONDENSATORE, "condensatore"}}) {
        Calcolo c = tipo == TB_MONOFASE ? Monofase() : tipo == TB_EVAPORATORE ? Evaporatore() : Condensatore();
        auto foglio = Apri(c, tipo);
        EXPECT_EQ(foglio->Schede()->tabText(0), "General");
        EXPECT_EQ(TrovaControllo<QPushButton>(foglio.get(), 2)->text(), "Print");
        FotografaPagine(*foglio, QStringLiteral("risultati-%1-en").arg(QLatin1String(nome)));
    }
}

// An air side rated with groups held at the edge of its correlation's data: the
// general page warns which, in the working language; inside the data it says nothing.
TEST_F(Risultati, AvvisoFuoriDatiDellaCorrelazione)
{
    const struct {
        const char* lingua;
        const char* frase;
        const char* ranghi;
    } lingue[] = {{"Italiano", "fuori dai dati", "Ranghi"}, {"English", "outside the data", "Rows"}};
    for (const auto& l : lingue) {
        Lingua(QString::fromLatin1(l.lingua));
        Calcolo c = Evaporatore();
        c.r.fuoriDatiAria = 2u | 4u | 8u; // fin pitch, wave depth, rows
        auto foglio = Apri(c, TB_EVAPORATORE);
        auto* avviso = TrovaControllo<QLabel>(foglio->PaginaGenerale(), 1329);
        ASSERT_NE(avviso, nullptr);
        EXPECT_FALSE(avviso->isHidden()) << l.lingua;
        EXPECT_TRUE(avviso->text().contains(QString::fromLatin1(l.frase))) << avviso->text().toStdString();
        EXPECT_TRUE(avviso->text().contains(QStringLiteral("(Fp/Dc, Pd/Xf, %1)").arg(QString::fromLatin1(l.ranghi))))
            << avviso->text().toStdString();
        FotografaPagine(*foglio, QStringLiteral("risultati-fuori-dati-%1").arg(QString::fromLatin1(l.lingua)));

        c.r.fuoriDatiAria = 0;
        auto dentro = Apri(c, TB_EVAPORATORE);
        EXPECT_TRUE(TrovaControllo<QLabel>(dentro->PaginaGenerale(), 1329)->isHidden()) << l.lingua;
    }
}

TEST_F(Risultati, VirgolaDecimaleDellUtente)
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    Calcolo c = Monofase();
    c.r.velGas = 2.5;
    auto foglio = Apri(c, TB_MONOFASE);
    EXPECT_EQ(foglio->PaginaGenerale()->TestoDi(1004), "2,5");
    EXPECT_EQ(foglio->PaginaGenerale()->TestoDi(1002), QString(F(RoundTo(c.r.potenza / 860.0, 2), 2)).replace('.', ','));
}

} // namespace
