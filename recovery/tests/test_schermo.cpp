// The heat-recovery screen driven headless as a user drives it: the input
// grid, the lists and options, Calculate with its result grid, New, Open and
// the save run before printing, Print. Screenshots go to the build's
// screenshots/recovery folder.
#include <QFile>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QTextBoundaryFinder>

#include "ADORecSet.h"
#include "CDAOCombo.h"
#include "CGeometriaC.h"
#include "CLiquidiCombo.h"
#include "DatiCalcolo.h"
#include "Fluidi.h"
#include "Messaggi.h"
#include "SchermoDiProva.h"

namespace {

// --- Reading the input grid -----------------------------------------------------

TEST_F(SchermoInProva, LeUnitaDellaPortataDiventanoMetriCubiStandard)
{
    const auto gas = CreaGas(1, nullptr, nullptr);
    const double rhoS = gas->Densita(20.0, 0.0, 1.013), rhoN = gas->Densita(0.0, 0.0, 1.013);
    const double rho = gas->Densita(30.0, 50.0, 1.013), x = gas->ClUmAss(30.0, 50.0, 1.013);
    const struct {
        int unita;
        double portata, t, ur, attesa;
    } casi[] = {
        {0, 1234.567, 20.0, 0.0, 1234.57},
        {3, 1200.0, 20.0, 0.0, 1200.0 / rhoS},
        {1, 5000.0, 20.0, 0.0, 5000.0 * rhoN / rhoS},
        {2, 5000.0, 30.0, 50.0, 5000.0 * (rho / rhoS) / (1.0 + x / 1000.0)},
    };
    for (const auto& c : casi) {
        Scrivi(1, {c.unita, c.portata, c.t, c.ur, 1500, 750, 4, 10, 3000});
        infoBatt b;
        ASSERT_TRUE(m_vista->LeggiRiga(1, b));
        EXPECT_EQ(b.unitaPortata, c.unita);
        EXPECT_NEAR(b.portata, c.attesa, 0.005) << c.unita;
        EXPECT_DOUBLE_EQ(b.portata, std::round(b.portata * 100.0) / 100.0);
        EXPECT_EQ(b.lunghezza, 1500);
        EXPECT_EQ(b.ranghi, 4);
        EXPECT_EQ(b.circuiti, 10);
        EXPECT_EQ(b.portataLiquido, 3000.0);
    }
}

TEST_F(SchermoInProva, ITubiSonoLAltezzaSulPassoTroncata)
{
    const double passo = TrovaControllo<CGeometriaC>(m_vista.get(), 1010)->RetrieveCol(QStringLiteral("ALTEZZA")).toDouble();
    ASSERT_GT(passo, 0.0);
    Scrivi(1, {0, 10000, -5, 80, 1500, 1000, 4, 10, 3000});
    infoBatt b;
    ASSERT_TRUE(m_vista->LeggiRiga(1, b));
    EXPECT_EQ(b.altezza, 1000);
    EXPECT_EQ(b.tubi, static_cast<int>(1000 / passo));
    EXPECT_FALSE(b.testoTubo.isEmpty());
    EXPECT_FALSE(b.testoAletta.isEmpty());
    EXPECT_GT(b.valoreTubo, 5.0);
}

TEST_F(SchermoInProva, PassoAletteELunghezzaNonValidiFermanoIlCalcolo)
{
    auto* passi = TrovaControllo<CDAOCombo>(m_vista.get(), 1078);
    const struct {
        QString passo;
        bool accettato;
    } casi[] = {{QStringLiteral("10 mm"), true}, {QStringLiteral("10,01 mm"), false}, {QStringLiteral("0 mm"), false}};
    Scrivi(1, {0, 10000, -5, 80, 1500, 750, 4, 10, 3000});
    for (const auto& c : casi) {
        passi->setCurrentIndex(passi->AddItem(c.passo, 0));
        m_messaggi.clear();
        infoBatt b;
        EXPECT_EQ(m_vista->LeggiRiga(1, b), c.accettato) << c.passo.toStdString();
        EXPECT_EQ(m_messaggi.size(), c.accettato ? 0u : 1u);
        if (!c.accettato && !m_messaggi.empty()) {
            EXPECT_EQ(m_messaggi.front().testo, Testo(30210));
        }
    }
    passi->setCurrentIndex(0);
    Scrivi(1, {0, 10000, -5, 80, 0, 750, 4, 10, 3000});
    m_messaggi.clear();
    m_vista->OnCalcola();
    ASSERT_EQ(m_messaggi.size(), 1u);
    EXPECT_EQ(m_messaggi.front().testo, Testo(40250));
    EXPECT_EQ(Risultati().NumeroRighe(), 0);
}

TEST_F(SchermoInProva, LUnitaSceltaInUnaRigaValeAncheNellAltra)
{
    ASSERT_TRUE(Ingresso().ImpostaDaUtente(1, 1, QStringLiteral("3")).ok);
    EXPECT_EQ(Ingresso().Testo(2, 1), QStringLiteral("3"));
    ASSERT_TRUE(Ingresso().ImpostaDaUtente(2, 1, QStringLiteral("1")).ok);
    EXPECT_EQ(Ingresso().Testo(1, 1), QStringLiteral("1"));
}

// --- Construction rules of the lists ------------------------------------------------

// The user chooses the item of a value with the keyboard: a choice of the
// user, not of the program.
void Scegli(QComboBox* combo, long valore)
{
    const int indice = combo->findData(QVariant::fromValue<qlonglong>(valore));
    ASSERT_GE(indice, 0) << "value " << valore;
    combo->setCurrentIndex(indice == 0 ? 1 : indice - 1);
    QTest::keyClick(combo, indice == 0 ? Qt::Key_Up : Qt::Key_Down);
    ASSERT_EQ(combo->currentIndex(), indice);
}

QList<double> Passi(const CDAOCombo& passi)
{
    QList<double> valori;
    for (int i = 0; i < passi.count(); ++i) valori << passi.itemData(i).toDouble();
    return valori;
}

TEST_F(SchermoInProva, UnTuboInoxPortaTelaioCollettoreEAlettaAdatti)
{
    auto* tubo = TrovaControllo<CDAOCombo>(m_vista.get(), 1050);
    auto* aletta = TrovaControllo<CDAOCombo>(m_vista.get(), 1070);
    auto* telaio = TrovaControllo<CDAOCombo>(m_vista.get(), 1072);
    auto* collettore = TrovaControllo<CDAOCombo>(m_vista.get(), 1071);
    ASSERT_TRUE(aletta->Find(QStringLiteral("IDMATER = 2 AND SPESSORE = 0.11")));
    Scegli(tubo, 137); // AISI 304, 12 x 0.5 mm, on geometry 2
    EXPECT_EQ(collettore->RetrieveValue(), 3);
    EXPECT_EQ(telaio->RetrieveCol(1).toInt(), 3) << "a stainless frame";
    EXPECT_GE(telaio->RetrieveCol(4).toDouble(), 2.0) << "at least 2 mm for a stainless tube";
    EXPECT_EQ(aletta->RetrieveCol(4).toInt(), 2);
    EXPECT_GE(aletta->RetrieveCol(2).toDouble(), 0.2) << "no fin below 0.2 mm on a stainless tube";
    // The return side is left alone.
    EXPECT_EQ(TrovaControllo<CDAOCombo>(m_vista.get(), 1074)->RetrieveValue(), 1);
}

TEST_F(SchermoInProva, LAlettaSceltaLimitaIPassi)
{
    auto* aletta = TrovaControllo<CDAOCombo>(m_vista.get(), 1073);
    auto* passi = TrovaControllo<CDAOCombo>(m_vista.get(), 1079);
    Scegli(aletta, 10); // aluminium 0.11 mm: up to 3 mm
    EXPECT_LE(Passi(*passi).back(), 3.0);
    ASSERT_TRUE(passi->SelectValue(2.5));
    Scegli(aletta, 12); // aluminium 0.20 mm: the geometry's widest pitches too
    EXPECT_GT(Passi(*passi).back(), 3.0);
    EXPECT_DOUBLE_EQ(passi->itemData(passi->currentIndex()).toDouble(), 2.5) << "the pitch chosen before stays";
}

// --- Calculate ----------------------------------------------------------------------

TEST_F(SchermoInProva, CinqueSoluzioniNellaGrigliaDeiRisultati)
{
    SistemaInvernale();
    QFile::remove(QStringLiteral("inputrec.txt"));
    m_vista->OnComando(CRecoveryView::ID_CALCOLA);
    ASSERT_TRUE(m_messaggi.empty()) << m_messaggi.front().testo.toStdString();
    ASSERT_EQ(m_vista->m_arrSoluzioni.size(), 5u);
    ASSERT_EQ(m_vista->m_arrSoluzioniRipresa.size(), 5u);
    CParametriGriglia& r = Risultati();
    EXPECT_EQ(r.NumeroRighe(), 10);
    for (int n = 0; n < 5; ++n) {
        const recInfo& m = m_vista->m_arrSoluzioni[n];
        const recInfo& ri = m_vista->m_arrSoluzioniRipresa[n];
        const int riga = 2 * n + 1;
        EXPECT_DOUBLE_EQ(r.Numero(riga, 1), std::round(m.efficienza * 1000.0) / 10.0);
        EXPECT_GE(r.Numero(riga, 1), 35.0);
        EXPECT_NEAR(r.Numero(riga, 3), m.potenza / 860.0, 0.006);
        EXPECT_NEAR(r.Numero(riga + 1, 3), ri.potenza / 860.0, 0.006);
        EXPECT_NEAR(m.potenza, ri.potenza, 1e-3 * m.potenza) << "both coils exchange the same heat";
        EXPECT_LE(r.Numero(riga, 11), 50.0);
        EXPECT_EQ(m.strModello, QStringLiteral("RC %1R-%2C").arg(m.ranghi).arg(m.circuiti));
        EXPECT_EQ(r.StileCompleto(riga, 4).m_colore, QColor(192, 0, 0));
        EXPECT_EQ(r.StileCompleto(riga + 1, 4).m_colore, QColor(0, 0, 192));
        if (n > 0) {
            EXPECT_GT(m.ranghi, m_vista->m_arrSoluzioni[n - 1].ranghi);
        }
    }
    EXPECT_TRUE(r.ColonnaNascosta(14));
    EXPECT_FALSE(r.ColonnaNascosta(13));
    EXPECT_EQ(r.Testo(0, 1), Testo(78000));
    EXPECT_EQ(r.Testo(0, 13), QStringLiteral("K"));
    // The first solution's designations show under the grid.
    EXPECT_EQ(TrovaControllo<QLabel>(m_vista.get(), 1224)->text(), m_vista->m_arrSoluzioni[0].strModello);
    EXPECT_EQ(TrovaControllo<QLabel>(m_vista.get(), 1225)->text(), m_vista->m_arrSoluzioniRipresa[0].strModello);

    // The input record as the calculation got it.
    QFile dump(QStringLiteral("inputrec.txt"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList righe = QString::fromUtf8(dump.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(righe.size(), 65);
    EXPECT_EQ(righe[9], QStringLiteral("pos 9 - Val 10000.00"));
    EXPECT_EQ(righe[6], QStringLiteral("pos 6 - Val 30.00"));
    EXPECT_EQ(righe[7], QStringLiteral("pos 7 - Val 1.00"));
    Foto("recovery_cinque_soluzioni");

    // The same screen in English.
    ASSERT_TRUE(g_language.Open(QStringLiteral("English"), theApp().m_pConnLang));
    m_vista->ImpostaTesti();
    EXPECT_EQ(r.Testo(0, 3), QStringLiteral("Capacity (kW)"));
    EXPECT_EQ(TrovaControllo<QCheckBox>(m_vista.get(), 1554)->text(), QStringLiteral("Calculate eco efficiency"));
    Foto("recovery_cinque_soluzioni_en");
    ASSERT_TRUE(g_language.Open(QStringLiteral("Italiano"), theApp().m_pConnLang));
}

// Every multiplier the program prices with keeps to the one range of the
// price screens, 1.70 to 10.00: the screen starts within it, and a run with
// one typed outside it is refused, naming the range, and prices nothing.
TEST_F(SchermoInProva, IlMoltiplicatoreStaNellIntervalloDeiPrezzi)
{
    EXPECT_GE(m_vista->m_dMoltiplicatore, 1.7);
    EXPECT_LE(m_vista->m_dMoltiplicatore, 10.0);
    SistemaInvernale();
    for (const char* fuori : {"20", "1"}) {
        SCOPED_TRACE(fuori);
        ScriviEdit(1036, QString::fromLatin1(fuori));
        m_messaggi.clear();
        m_vista->OnCalcola();
        ASSERT_EQ(m_messaggi.size(), 1u);
        const QString testo = m_messaggi.front().testo;
        EXPECT_TRUE(testo.contains(QStringLiteral("1,70")) || testo.contains(QStringLiteral("1.70"))) << testo.toStdString();
        EXPECT_TRUE(testo.contains(QStringLiteral("10,00")) || testo.contains(QStringLiteral("10.00"))) << testo.toStdString();
        EXPECT_TRUE(m_vista->m_arrSoluzioni.empty());
    }
    ScriviEdit(1036, QStringLiteral("2.5"));
    m_messaggi.clear();
    m_vista->OnCalcola();
    EXPECT_TRUE(m_messaggi.empty()) << m_messaggi.front().testo.toStdString();
    EXPECT_EQ(m_vista->m_arrSoluzioni.size(), 5u);
}

TEST_F(SchermoInProva, ConLaVerificaOgniSoluzioneHaQuattroRighe)
{
    SistemaInvernale();
    Spunta(1553, true);
    Spunta(1554, true);
    m_vista->OnCalcola();
    ASSERT_TRUE(m_messaggi.empty());
    ASSERT_EQ(m_vista->m_arrDettaglio.size(), 5u);
    CParametriGriglia& r = Risultati();
    EXPECT_EQ(r.NumeroRighe(), 20);
    // Solution 3: its rows 9-10, its verification 11-12 (summer air cooled).
    const recInfo& d = m_vista->m_arrDettaglio[2];
    EXPECT_DOUBLE_EQ(r.Numero(9, 1), std::round(m_vista->m_arrSoluzioni[2].efficienza * 1000.0) / 10.0);
    EXPECT_DOUBLE_EQ(r.Numero(11, 4), std::round(d.tAriaUscita * 100.0) / 100.0);
    EXPECT_LT(d.tAriaUscita, 32.0);
    EXPECT_GT(d.efficienza, 0.0);
    EXPECT_EQ(r.StileCompleto(12, 4).m_colore, QColor(0, 0, 128));
    EXPECT_GT(r.Numero(1, 2), 0.0) << "eco efficiency, %";
    EXPECT_NEAR(r.Numero(1, 13), m_vista->m_arrSoluzioni[0].efficienzaEco, 0.005);
    // A click on the header of row 5 (solution 2's first row) shows solution 2's designations.
    auto* griglia = TrovaControllo<CGenGridWnd>(m_vista.get(), 1159);
    ASSERT_TRUE(griglia->SetCellaCorrente(5, 1));
    SendMessage(m_vista.get(), WM_CLICK_INTESTAZIONE_RIGA, 5, 2);
    EXPECT_EQ(TrovaControllo<QLabel>(m_vista.get(), 1224)->text(), m_vista->m_arrSoluzioni[1].strModello);
    Foto("recovery_verifica");
}

struct CasoErrore {
    const char* nome;
    RigaIngresso mandata, ripresa;
    double glicole, efficienzaMin;
    long testo;
};

class ErroriSchermo : public SchermoInProva, public ::testing::WithParamInterface<CasoErrore> {};

TEST_P(ErroriSchermo, UnMessaggioChiaroENessunaSoluzione)
{
    const CasoErrore& c = GetParam();
    Scrivi(1, c.mandata);
    Scrivi(2, c.ripresa);
    ScriviEdit(1076, QString::number(c.glicole));
    ScriviEdit(1041, QString::number(c.efficienzaMin));
    m_vista->OnCalcola();
    ASSERT_EQ(m_messaggi.size(), 1u);
    const QString atteso = Testo(c.testo);
    EXPECT_TRUE(m_messaggi.front().testo.startsWith(atteso.left(atteso.indexOf(QLatin1Char('%')))))
        << m_messaggi.front().testo.toStdString();
    EXPECT_FALSE(m_messaggi.front().testo.contains(QLatin1String("%1")));
    EXPECT_EQ(Risultati().NumeroRighe(), 0);
    EXPECT_TRUE(m_vista->m_arrSoluzioni.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ErroriSchermo,
    ::testing::Values(CasoErrore{"TemperatureUguali", {0, 10000, 20, 50, 1500, 750, 6, 0, 0}, {0, 10000, 20, 40, 1500, 750, 6, 0, 0}, 30, 0, 78630},
                      CasoErrore{"AcquaCheGela", {0, 10000, -15, 80, 1500, 750, 6, 0, 0}, {0, 10000, 22, 40, 1500, 750, 6, 0, 0}, 0, 0, 78640},
                      CasoErrore{"EfficienzaIrraggiungibile", {0, 10000, -5, 80, 1500, 750, 0, 0, 0}, {0, 10000, 22, 40, 1500, 750, 0, 0, 0}, 30, 95, 78600},
                      CasoErrore{"UmiditaImpossibile", {0, 10000, -5, 180, 1500, 750, 6, 0, 0}, {0, 10000, 22, 40, 1500, 750, 6, 0, 0}, 30, 0, 78660}),
    [](const auto& info) { return std::string(info.param.nome); });

// --- New, save, open, print ----------------------------------------------------------

// The length and height captions follow the overall-dimensions check, and
// every caption the working language, however the screen learns of it.
TEST_F(SchermoInProva, LeDidascalieSeguonoLeDimensioniFuorituttoELaLingua)
{
    EXPECT_EQ(Ingresso().Testo(0, 5), Testo(10050));
    Spunta(1552, true);
    EXPECT_EQ(Ingresso().Testo(0, 5), Testo(10053));
    EXPECT_EQ(Ingresso().Testo(0, 6), Testo(10054));
    Spunta(1552, false);
    EXPECT_EQ(Ingresso().Testo(0, 6), Testo(10055));

    ASSERT_TRUE(g_language.Open(QStringLiteral("English"), theApp().m_pConnLang));
    SendMessage(m_vista.get(), WM_OPZIONI_CAMBIATE);
    EXPECT_EQ(TrovaControllo<QCheckBox>(m_vista.get(), 1552)->text(), QStringLiteral("Overall dimensions"));
    EXPECT_EQ(Ingresso().Testo(0, 5), QStringLiteral("Finned length (mm)"));
    EXPECT_EQ(Risultati().Testo(0, 3), QStringLiteral("Capacity (kW)"));
    // Changed while another tab was active: the captions follow when it comes back.
    ASSERT_TRUE(g_language.Open(QStringLiteral("Italiano"), theApp().m_pConnLang));
    SendMessage(m_vista.get(), WM_TAB_ATTIVATO, 1, 4);
    EXPECT_EQ(TrovaControllo<QCheckBox>(m_vista.get(), 1552)->text(), QStringLiteral("Dimensioni fuoritutto"));
}

// A fresh screen is ready to type into, and the freezing point follows the
// glycol as it is typed, before any calculation.
TEST_F(SchermoInProva, SchermoNuovoPronto)
{
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 8; ++c) EXPECT_EQ(Ingresso().Testo(r, c), QStringLiteral("0")) << r << "," << c;
    const auto punto = [&] {
        const QString testo = TrovaControllo<QLabel>(m_vista.get(), 1035)->text();
        return QLocale().toDouble(testo.section(QLatin1Char(' '), 0, 0));
    };
    auto* glicole = TrovaControllo<CEditHNum>(m_vista.get(), 1076);
    ScriviEdit(1076, QStringLiteral("30"));
    QTest::keyClick(glicole, Qt::Key_Return);
    // 30 % ethylene glycol freezes near -15 °C (ASHRAE Fundamentals, glycol tables).
    const auto liquido = CreaLiquido(static_cast<int>(TrovaControllo<CLiquidiCombo>(m_vista.get(), 1094)->RetrieveValue()),
                                     0, 30.0);
    ASSERT_TRUE(liquido);
    EXPECT_NEAR(punto(), liquido->GetIcePoint(), 0.006);
    EXPECT_LT(punto(), -10.0);
    EXPECT_TRUE(m_vista->m_arrSoluzioni.empty()) << "nothing was calculated";
}

// The LUMO edition has no geometry 2: each side starts on the edition's first
// geometry with every construction list filled and chosen, never empty.
TEST_F(SchermoInProva, InLumoLeListeDellaBatteriaPartonoPiene)
{
    const int ditta = g_nDitta;
    g_nDitta = DITTA_LUMO;
    auto lumo = std::make_unique<CRecoveryView>(&m_doc);
    lumo->SetRegole(&m_regole);
    lumo->OnInitialUpdate();
    for (const int id : {1010, 1012, 1050, 1051, 1070, 1073, 1078, 1079, 1071, 1074, 1072, 1077}) {
        auto* lista = TrovaControllo<QComboBox>(lumo.get(), id);
        ASSERT_NE(lista, nullptr) << id;
        EXPECT_GT(lista->count(), 0) << id;
        EXPECT_GE(lista->currentIndex(), 0) << id;
    }
    lumo.reset();
    g_nDitta = ditta;
}

// LUMO lists two patterns twice under one name (its own 6 and 8 beside 94
// and 84, the geometries its coil screens open on): each coil list offers
// each name once, with LUMO's own rows, and the keys never land on the
// others; a project stored on 94 still opens on 94.
TEST_F(SchermoInProva, InLumoOgniGeometriaUnaVolta)
{
    const int ditta = g_nDitta;
    g_nDitta = DITTA_LUMO;
    auto lumo = std::make_unique<CRecoveryView>(&m_doc);
    lumo->SetRegole(&m_regole);
    lumo->resize(1280, 900);
    lumo->OnInitialUpdate();
    lumo->show();
    for (const int id : {1010, 1012}) {
        SCOPED_TRACE(id);
        auto* lista = TrovaControllo<QComboBox>(lumo.get(), id);
        ASSERT_NE(lista, nullptr);
        const auto* vista = qobject_cast<QListView*>(lista->view());
        ASSERT_NE(vista, nullptr);
        QStringList nomi;
        QList<qlonglong> offerte;
        for (int i = 0; i < lista->count(); ++i)
            if (!vista->isRowHidden(i) && (lista->model()->flags(lista->model()->index(i, 0)) & Qt::ItemIsEnabled)) {
                nomi << lista->itemText(i);
                offerte << lista->itemData(i).toLongLong();
            }
        EXPECT_EQ(QStringList(nomi).removeDuplicates(), 0) << nomi.join(QStringLiteral(", ")).toStdString();
        EXPECT_TRUE(offerte.contains(6) && offerte.contains(8));
        EXPECT_FALSE(offerte.contains(94) || offerte.contains(84));
        // Down from the first entry to the last, as a user does.
        lista->setFocus();
        lista->setCurrentIndex(0);
        QList<qlonglong> viste{lista->itemData(0).toLongLong()};
        for (int i = 1; i < lista->count(); ++i) {
            QTest::keyClick(lista, Qt::Key_Down);
            viste << lista->itemData(lista->currentIndex()).toLongLong();
        }
        EXPECT_FALSE(viste.contains(94) || viste.contains(84));
    }
    LatoProgetto lato;
    lato.idGeometria = 94;
    lumo->ImpostaComboBatteria(false, lato);
    EXPECT_EQ(TrovaControllo<CDAOCombo>(lumo.get(), 1010)->RetrieveValue(), 94);
    lumo.reset();
    g_nDitta = ditta;
}

// Captions wrap between words, never inside a unit such as "(dm³/h)".
TEST_F(SchermoInProva, LeUnitaNonSiSpezzano)
{
    for (CParametriGriglia* g : {&Ingresso(), &Risultati()})
        for (int c = 1; c <= g->NumeroColonne(); ++c) {
            const QString testo = g->Testo(0, c);
            const int aperta = testo.lastIndexOf(QLatin1Char('('));
            if (aperta < 0 || !testo.contains(QLatin1Char('/'))) continue;
            // A caption that names its unit names it once.
            EXPECT_EQ(QString(testo).remove(QChar(0x2060)).count(QStringLiteral("(dm³/h)")), testo.contains(QStringLiteral("dm³")) ? 1 : 0)
                << testo.toStdString();
            QTextBoundaryFinder righe(QTextBoundaryFinder::Line, testo);
            righe.setPosition(aperta + 1);
            while (righe.toNextBoundary() > 0 && righe.position() < testo.size())
                ADD_FAILURE() << "column " << c << ": a line may break at " << righe.position() << " in "
                              << testo.toStdString();
        }
}

// Each row picks its air flow's unit in the column before the flow
// (standard, normal or effective m³/h, kg/h): the flow's caption names no
// unit of its own that could contradict it.
TEST_F(SchermoInProva, LaPortataDiceLUnitaSoloNellaSuaColonna)
{
    const QString portata = Ingresso().Testo(0, 2);
    EXPECT_FALSE(portata.isEmpty());
    EXPECT_FALSE(portata.contains(QStringLiteral("m³/h"))) << portata.toStdString();
}

TEST_F(SchermoInProva, NuovoAzzeraGliIngressiTranneLaPortataDiLiquido)
{
    SistemaInvernale();
    Scrivi(1, {3, 12000, -5, 80, 1500, 750, 4, 10, 3100});
    m_vista->OnCalcola();
    m_vista->m_nIdProgetto = 7;
    m_vista->OnComando(CRecoveryView::ID_NUOVO);
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 8; ++c) EXPECT_EQ(Ingresso().Testo(r, c), QStringLiteral("0")) << r << "," << c;
    EXPECT_EQ(Ingresso().Numero(1, 9), 3100.0);
    EXPECT_EQ(Risultati().NumeroRighe(), 0);
    EXPECT_EQ(m_vista->m_nIdProgetto, 0) << "the next save is a new project";
}

TEST_F(SchermoInProva, UnProgettoSalvatoSiRiapreComEraESiSalvaComeNuovo)
{
    const QString sezione = CRecoveryView::SezioneOfferta(g_nDitta);
    // The texts its last print window gave the system.
    m_vista->m_testiOfferta = TestiOfferta{};
    m_vista->m_testiOfferta->cliente = QStringLiteral("Officine Rossi");
    m_vista->m_testiOfferta->riferimento = QStringLiteral("UTA 2");
    SistemaInvernale();
    ScriviEdit(1034, QStringLiteral("40"));
    Spunta(1553, true);
    ScriviEdit(1039, QStringLiteral("26"));
    g_foulingGas = 0.000015;
    g_foulingTubi = 0.00009;
    m_vista->OnCalcola();
    ASSERT_TRUE(m_vista->SalvaProgetto(true));
    const int id = m_vista->m_nIdProgetto;
    ASSERT_GT(id, 0);
    const double efficienza = m_vista->m_arrSoluzioni.front().efficienza;

    // Something else on the screen and in the settings, then Open.
    m_vista->OnNuovo();
    ScriviEdit(1034, QStringLiteral("12"));
    g_foulingGas = g_foulingTubi = 0.0;
    theApp().WriteProfileString(sezione, QStringLiteral("CLIENTE"), QString());
    int mostrati = 0;
    m_vista->SetSceltaProgetto([&](ADORecSet& elenco) {
        for (; !elenco.IsEOF(); elenco.MoveNext()) ++mostrati;
        return id;
    });
    m_vista->OnComando(CRecoveryView::ID_APRI);
    EXPECT_GE(mostrati, 1);
    EXPECT_EQ(m_vista->m_nIdProgetto, id);
    EXPECT_EQ(Ingresso().Numero(1, 2), 10000.0);
    EXPECT_EQ(Ingresso().Numero(1, 3), -5.0);
    EXPECT_EQ(Ingresso().Numero(2, 3), 22.0);
    EXPECT_EQ(Ingresso().Numero(2, 6), kAltezzaInvernale);
    EXPECT_EQ(Ingresso().Testo(1, 1), QStringLiteral("0"));
    EXPECT_EQ(TrovaControllo<CEditHNum>(m_vista.get(), 1034)->text(), QStringLiteral("40"));
    EXPECT_EQ(TrovaControllo<CEditHNum>(m_vista.get(), 1039)->text(), QStringLiteral("26"));
    // The project's settings are the screen's: the program's (another screen's calculation) stay.
    EXPECT_DOUBLE_EQ(g_foulingGas, 0.0);
    EXPECT_DOUBLE_EQ(g_foulingTubi, 0.0);
    // Its texts too: the configuration, where every screen's print window starts, is as it was.
    ASSERT_TRUE(m_vista->m_testiOfferta);
    EXPECT_EQ(m_vista->m_testiOfferta->cliente, QStringLiteral("Officine Rossi"));
    EXPECT_EQ(m_vista->m_testiOfferta->riferimento, QStringLiteral("UTA 2"));
    EXPECT_EQ(theApp().GetProfileString(sezione, QStringLiteral("CLIENTE")), QString());
    // Calculated again (with the project's fouling) it gives the same system;
    // saved again it is a new project, the opened one left as it was.
    m_vista->OnCalcola();
    ASSERT_FALSE(m_vista->m_arrSoluzioni.empty());
    EXPECT_NEAR(m_vista->m_arrSoluzioni.front().efficienza, efficienza, 1e-9);
    EXPECT_DOUBLE_EQ(g_foulingGas, 0.0);
    // As it was opened: its print proposes saving over it.
    EXPECT_TRUE(m_vista->ProgettoInvariato());
    ASSERT_TRUE(m_vista->SalvaProgetto(true));
    EXPECT_GT(m_vista->m_nIdProgetto, id);
    g_foulingGas = g_foulingTubi = 0.0;
}

TEST_F(SchermoInProva, StampaLaSoluzioneDellaCellaCorrente)
{
    int stampe = 0;
    m_vista->SetStampa([&](CRecoveryView&) {
        ++stampe;
        return true;
    });
    m_vista->OnComando(CRecoveryView::ID_STAMPA);
    EXPECT_EQ(stampe, 0);
    ASSERT_EQ(m_messaggi.size(), 1u);
    EXPECT_EQ(m_messaggi.front().testo, Testo(78730));

    SistemaInvernale();
    Spunta(1553, true);
    m_vista->OnCalcola();
    // The coil lines above the grid name the pair of the current cell, the pair that prints.
    const auto& soluzioni = m_vista->m_arrSoluzioni;
    const auto& ripresa = m_vista->m_arrSoluzioniRipresa;
    for (int k = static_cast<int>(soluzioni.size()) - 1; k >= 0; --k) {
        ASSERT_TRUE(TrovaControllo<CGenGridWnd>(m_vista.get(), 1159)->SetCellaCorrente(4 * k + 2, 3));
        EXPECT_EQ(TrovaControllo<QLabel>(m_vista.get(), 1224)->text(), soluzioni[k].strModello) << k;
        EXPECT_EQ(TrovaControllo<QLabel>(m_vista.get(), 1225)->text(), ripresa[k].strModello) << k;
    }
    ASSERT_TRUE(TrovaControllo<CGenGridWnd>(m_vista.get(), 1159)->SetCellaCorrente(7, 3));
    m_vista->OnComando(CRecoveryView::ID_STAMPA);
    EXPECT_EQ(stampe, 1);
    EXPECT_EQ(m_vista->m_nSoluzione, 1);
}

} // namespace
