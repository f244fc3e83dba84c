// The four fluid dialogs of the single-phase screen, driven as a user would:
// type, press the buttons, read what the fields and the messages say.
#include "ADORecSet.h"
#include "AmbienteProva.h"
#include "AmbienteViste.h"
#include "Attivazione.h"
#include "CAltroLiquido.h"
#include "CDAOCombo.h"
#include "CDlgMiscela.h"
#include "CDlgMisceleAria.h"
#include "CEditHNum.h"
#include "CGas.h"
#include "CParametriGriglia.h"
#include "CSolventiInputDlg.h"
#include "Numeri.h"
#include "DatiCalcolo.h"
#include "Fluidi.h"
#include "IdControllo.h"
#include "TestiMono.h"
#include "dim.h"

#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace {

double Numero(QWidget* dialogo, int id)
{
    auto* campo = TrovaControllo<QLineEdit>(dialogo, id);
    EXPECT_NE(campo, nullptr) << id;
    if (!campo)
        return NAN;
    bool ok = false;
    const double v = campo->text().replace(',', '.').toDouble(&ok);
    EXPECT_TRUE(ok) << id << " " << campo->text().toStdString();
    return v;
}

// Types into a field and leaves it with Tab, as the user does.
void Scrivi(QWidget* dialogo, int id, const QString& testo)
{
    auto* campo = TrovaControllo<QLineEdit>(dialogo, id);
    ASSERT_NE(campo, nullptr) << id;
    campo->setFocus();
    campo->selectAll();
    QTest::keyClick(campo, Qt::Key_Delete);
    QTest::keyClicks(campo, testo);
    QTest::keyClick(campo, Qt::Key_Tab);
}

void Premi(QWidget* dialogo, int id)
{
    auto* pulsante = TrovaControllo<QAbstractButton>(dialogo, id);
    ASSERT_NE(pulsante, nullptr) << id;
    ASSERT_TRUE(pulsante->isEnabled()) << id;
    pulsante->click();
}

void Mostra(QDialog& dialogo)
{
    dialogo.show();
    ASSERT_TRUE(MostrataEAttiva(&dialogo));
}

class Dialoghi : public AmbienteViste {
protected:
    void SetUp() override
    {
        // The program's application object, on databases of its own.
        m_programma = std::make_unique<CAmbienteProva>();
        ASSERT_TRUE(m_programma->Avviato());
        m_registra = std::make_unique<CSostituisciMessaggi>([this](const MessaggioMostrato& m) {
            m_messaggi << m;
            return IDOK;
        });
        AmbienteViste::SetUp();
        const QString file = File("comp");
        ASSERT_TRUE(QFile::copy(QStringLiteral(PLUVINA_TEMPLATE_DIR "/comp.db"), file));
        QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(m_comp.Open(file));
    }

    void TearDown() override
    {
        AmbienteViste::TearDown();
        m_comp.Close();
        m_calcoli.Close();
        m_registra.reset();
        m_programma.reset();
    }

    QString UltimoMessaggio() const { return m_messaggi.isEmpty() ? QString() : m_messaggi.last().testo; }

    std::unique_ptr<CAmbienteProva> m_programma;
    std::unique_ptr<CSostituisciMessaggi> m_registra;
    ADOConn m_comp;
};

// ---------------------------------------------------------------- user liquid

// Leaving a field of one row fills the other, truncated as the row's unit
// shows it: 1.163 W/m K is 1.00 kcal/h m K, 4186 J/kg K is 1.0002 kcal/kg K.
TEST_F(Dialoghi, LiquidoUtenteConvertiUnaRigaNellAltra)
{
    CAltroLiquido dlg(nullptr, &m_calcoli);
    Mostra(dlg);
    Scrivi(&dlg, CAltroLiquido::ID_CONDUCIBILITA, "1.163");
    Scrivi(&dlg, CAltroLiquido::ID_CALSPEC, "4186");
    Scrivi(&dlg, CAltroLiquido::ID_VISCOSITA, "2.5");
    Scrivi(&dlg, CAltroLiquido::ID_DENSITA, "1030");
    EXPECT_DOUBLE_EQ(Numero(&dlg, CAltroLiquido::ID_CONDUCIBILITA_KCAL), 1.0);
    EXPECT_DOUBLE_EQ(Numero(&dlg, CAltroLiquido::ID_CALSPEC_KCAL), 1.0002);
    EXPECT_DOUBLE_EQ(Numero(&dlg, CAltroLiquido::ID_VISCOSITA_CP), 2.5);
    EXPECT_DOUBLE_EQ(Numero(&dlg, CAltroLiquido::ID_DENSITA2), 1030.0);
    // And back: 0.5 kcal/h m K is 0.58 W/m K, 0.95 kcal/kg K is 3975 J/kg K.
    Scrivi(&dlg, CAltroLiquido::ID_CONDUCIBILITA_KCAL, "0.5");
    Scrivi(&dlg, CAltroLiquido::ID_CALSPEC_KCAL, "0.95");
    EXPECT_DOUBLE_EQ(Numero(&dlg, CAltroLiquido::ID_CONDUCIBILITA), 0.58);
    EXPECT_DOUBLE_EQ(Numero(&dlg, CAltroLiquido::ID_CALSPEC), 3975.0);
    // Passing through a field without changing it fills nothing.
    TrovaControllo<QLineEdit>(&dlg, CAltroLiquido::ID_DENSITA)->setFocus();
    QTest::keyClick(TrovaControllo<QLineEdit>(&dlg, CAltroLiquido::ID_DENSITA), Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(Numero(&dlg, CAltroLiquido::ID_DENSITA2), 1030.0);
}

// The getters answer in SI units from whichever row holds the property.
TEST_F(Dialoghi, LiquidoUtenteSoloRigaTecnica)
{
    CAltroLiquido dlg(nullptr, &m_calcoli);
    dlg.m_strNome = QStringLiteral("Salamoia");
    dlg.m_densita2 = 1180.0;
    dlg.m_viscositaCP = 4.0;
    dlg.m_conducibilitaKcal = 0.43;
    dlg.m_calSpecKcal = 0.8;
    Mostra(dlg);
    Premi(&dlg, IDOK);
    ASSERT_EQ(dlg.result(), QDialog::Accepted) << UltimoMessaggio().toStdString();
    EXPECT_DOUBLE_EQ(dlg.GetDensita(), 1180.0);
    EXPECT_DOUBLE_EQ(dlg.GetViscosita(), 0.004);
    EXPECT_DOUBLE_EQ(dlg.GetConducibilita(), 0.43 / 0.86);
    EXPECT_DOUBLE_EQ(dlg.GetCalSpec(), 0.8 * 4185.0);
}

// A caller gives the viscosity in mPa s and gets it back in Pa s; the
// technical row is derived from the SI row it filled.
TEST_F(Dialoghi, LiquidoUtenteDalChiamante)
{
    CAltroLiquido dlg(nullptr, &m_calcoli);
    dlg.m_strNome = QStringLiteral("Acqua di processo");
    dlg.m_densita = 998.0;
    dlg.m_viscosita = 1.0;
    dlg.m_calSpec = 4185.0;
    dlg.m_conducibilita = 0.6;
    Mostra(dlg);
    EXPECT_DOUBLE_EQ(Numero(&dlg, CAltroLiquido::ID_CALSPEC_KCAL), 1.0);
    EXPECT_DOUBLE_EQ(Numero(&dlg, CAltroLiquido::ID_CONDUCIBILITA_KCAL), 0.516);
    Premi(&dlg, IDOK);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dlg.GetViscosita(), 0.001);
    EXPECT_EQ(dlg.m_strNome, QStringLiteral("Acqua di processo"));
}

// An incomplete liquid keeps the dialog open with its message.
TEST_F(Dialoghi, LiquidoUtenteIncompletoRifiutato)
{
    struct Caso {
        const char* nome;
        QString testo;
        double densita, viscosita, conducibilita, calSpec;
    };
    for (const Caso& c : {Caso{"SenzaNome", QString(), 1000, 1, 0.6, 4186}, Caso{"SenzaDensita", "X", 0, 1, 0.6, 4186},
                          Caso{"SenzaCalore", "X", 1000, 1, 0.6, 0}}) {
        SCOPED_TRACE(c.nome);
        m_messaggi.clear();
        CAltroLiquido dlg(nullptr, &m_calcoli);
        dlg.m_strNome = c.testo;
        dlg.m_densita = c.densita;
        dlg.m_viscosita = c.viscosita;
        dlg.m_conducibilita = c.conducibilita;
        dlg.m_calSpec = c.calSpec;
        Mostra(dlg);
        Premi(&dlg, IDOK);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_NE(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(UltimoMessaggio(), g_language.GetText(72250));
    }
}

// The archive: a double click picks a row into both rows, the temperature
// and the name; a typed liquid is added with its name as typed (quotes and
// all), and appears in the list.
TEST_F(Dialoghi, LiquidoUtenteArchivio)
{
    CAltroLiquido dlg(nullptr, &m_calcoli);
    Mostra(dlg);
    CParametriGriglia& griglia = *dlg.Griglia()->Parametri();
    ASSERT_EQ(griglia.NumeroRighe(), 6);
    int latte = -1;
    for (int r = 1; r <= griglia.NumeroRighe(); ++r)
        if (griglia.Testo(r, 2) == QStringLiteral("Latte intero"))
            latte = r;
    ASSERT_GT(latte, 0);
    dlg.OnDoppioClick(latte);
    EXPECT_EQ(TrovaControllo<QLineEdit>(&dlg, CAltroLiquido::ID_NOME)->text(), QStringLiteral("Latte intero"));
    EXPECT_DOUBLE_EQ(Numero(&dlg, CAltroLiquido::ID_TEMPERATURA), 4.0);
    EXPECT_DOUBLE_EQ(Numero(&dlg, CAltroLiquido::ID_DENSITA), 1033.0);
    EXPECT_DOUBLE_EQ(Numero(&dlg, CAltroLiquido::ID_DENSITA2), 1033.0);
    EXPECT_DOUBLE_EQ(Numero(&dlg, CAltroLiquido::ID_VISCOSITA_CP), 3.0);
    EXPECT_DOUBLE_EQ(Numero(&dlg, CAltroLiquido::ID_CONDUCIBILITA_KCAL), 0.4644);
    EXPECT_DOUBLE_EQ(Numero(&dlg, CAltroLiquido::ID_CALSPEC_KCAL), 0.9223);

    // Only the technical row typed: not enough for the archive.
    CAltroLiquido vuoto(nullptr, &m_calcoli);
    vuoto.m_strNome = QStringLiteral("Solo tecnica");
    vuoto.m_densita2 = 900;
    Mostra(vuoto);
    Premi(&vuoto, CAltroLiquido::ID_AGGIUNGI);
    EXPECT_EQ(UltimoMessaggio(), g_language.GetText(70200));
    EXPECT_EQ(vuoto.Griglia()->Parametri()->NumeroRighe(), 6);

    const QString nome = QStringLiteral("Olio d'oliva\"; DROP TABLE [ALTRI LIQUIDI]; --");
    TrovaControllo<QLineEdit>(&dlg, CAltroLiquido::ID_NOME)->setText(nome);
    Scrivi(&dlg, CAltroLiquido::ID_TEMPERATURA, "25.456");
    Premi(&dlg, CAltroLiquido::ID_AGGIUNGI);
    ASSERT_EQ(griglia.NumeroRighe(), 7);
    ADORecSet rs(&m_calcoli);
    ASSERT_TRUE(rs.OpenSql(adOpenStatic, QStringLiteral("SELECT TEMP, DENS FROM [ALTRI LIQUIDI] WHERE NOME = ?1"), {nome},
                           adLockReadOnly));
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_DOUBLE_EQ(rs.GetFieldValue(0).toDouble(), 25.46);
    EXPECT_DOUBLE_EQ(rs.GetFieldValue(1).toDouble(), 1033.0);
}

TEST_F(Dialoghi, LiquidoUtenteFotografie)
{
    for (const QString& lingua : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
        Lingua(lingua);
        CAltroLiquido dlg(nullptr, &m_calcoli);
        dlg.m_strNome = QStringLiteral("Latte intero");
        dlg.m_densita = 1033.0;
        dlg.m_viscosita = 3.0;
        dlg.m_calSpec = 3860.0;
        dlg.m_conducibilita = 0.54;
        dlg.m_temperatura = 4.0;
        Mostra(dlg);
        Fotografa(dlg, QStringLiteral("liquido-utente-") + lingua);
    }
}

// ------------------------------------------------------------- liquid mixture

class Miscela : public Dialoghi {
protected:
    void Componente(CDlgMiscela& dlg, int riga, long valore)
    {
        auto* combo = TrovaControllo<CDAOCombo>(&dlg, CDlgMiscela::ID_COMPONENTE + riga);
        ASSERT_NE(combo, nullptr);
        ASSERT_TRUE(combo->SelectValue(valore)) << valore;
    }

    CMisceleLiq m_documento;
};

// "Aria" then "Calcola": the four shares add up to 100 and the mixture is
// the vapour air is at 20 °C and 1 bar; OK gives it to the caller.
TEST_F(Miscela, AriaCalcolataEAccettata)
{
    CDlgMiscela dlg(nullptr, &m_comp);
    dlg.m_pMiscela = &m_documento;
    Mostra(dlg);
    Scrivi(&dlg, CDlgMiscela::ID_PRESSIONE, "1");
    Scrivi(&dlg, CDlgMiscela::ID_TEMPERATURA, "20");
    EXPECT_FALSE(TrovaControllo<QPushButton>(&dlg, IDOK)->isEnabled());
    Premi(&dlg, CDlgMiscela::ID_ARIA);
    EXPECT_TRUE(TrovaControllo<QRadioButton>(&dlg, CDlgMiscela::ID_RADIO_PERC)->isChecked());
    EXPECT_FALSE(TrovaControllo<QLineEdit>(&dlg, CDlgMiscela::ID_KG)->isEnabled());
    Premi(&dlg, CDlgMiscela::ID_CALCOLA);
    ASSERT_TRUE(m_messaggi.isEmpty()) << UltimoMessaggio().toStdString();
    EXPECT_EQ(dlg.m_stato, 0.0);
    EXPECT_NEAR(Numero(&dlg, CDlgMiscela::ID_VAPORE), 1.19, 0.01);  // density of the vapour row
    EXPECT_DOUBLE_EQ(Numero(&dlg, CDlgMiscela::ID_QUOTA_VAPORE), 1.0);
    EXPECT_EQ(m_documento.GetNComp(), 0); // nothing reaches the caller before OK
    Premi(&dlg, IDOK);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(m_documento.GetNComp(), 4);
    EXPECT_TRUE(m_documento.m_bPercentuale);
    EXPECT_NEAR(m_documento.GetComp(0).quota, 0.7809, 1e-12);
    EXPECT_DOUBLE_EQ(m_documento.m_temperatura, 20.0);
}

// Percentages must add up to 100 within 0.01.
TEST_F(Miscela, SommaDellePercentuali)
{
    struct Caso {
        const char* a;
        const char* b;
        bool accettata;
    };
    for (const Caso& c : {Caso{"60", "39.995", true}, Caso{"60", "39.98", false}, Caso{"60", "40.02", false}}) {
        SCOPED_TRACE(std::string(c.a) + " + " + c.b);
        m_messaggi.clear();
        CDlgMiscela dlg(nullptr, &m_comp);
        dlg.m_pMiscela = &m_documento;
        Mostra(dlg);
        TrovaControllo<QRadioButton>(&dlg, CDlgMiscela::ID_RADIO_PERC)->click();
        Componente(dlg, 0, 1);  // water
        Componente(dlg, 1, 2);  // ethylene glycol
        Scrivi(&dlg, CDlgMiscela::ID_PRESSIONE, "1");
        Scrivi(&dlg, CDlgMiscela::ID_TEMPERATURA, "20");
        Scrivi(&dlg, CDlgMiscela::ID_PERC, c.a);
        Scrivi(&dlg, CDlgMiscela::ID_PERC + 1, c.b);
        Premi(&dlg, CDlgMiscela::ID_CALCOLA);
        EXPECT_EQ(TrovaControllo<QPushButton>(&dlg, IDOK)->isEnabled(), c.accettata);
        if (c.accettata) {
            EXPECT_TRUE(m_messaggi.isEmpty());
            EXPECT_EQ(dlg.m_stato, 1.0);
            EXPECT_GT(Numero(&dlg, CDlgMiscela::ID_LIQUIDO), 1000.0); // water-glycol is denser than water
        } else {
            EXPECT_TRUE(UltimoMessaggio().contains(g_language.GetText(TM_PERCENTUALI)));
        }
    }
}

// In kg the masses go to the mixture as typed; rows after the first empty
// one are left out.
TEST_F(Miscela, ChilogrammiERigheDopoUnaVuota)
{
    CDlgMiscela dlg(nullptr, &m_comp);
    dlg.m_pMiscela = &m_documento;
    Mostra(dlg);
    Componente(dlg, 0, 1);
    Componente(dlg, 1, 6);  // ethanol
    Componente(dlg, 3, 5);  // methanol, below an empty row
    Scrivi(&dlg, CDlgMiscela::ID_PRESSIONE, "1");
    Scrivi(&dlg, CDlgMiscela::ID_TEMPERATURA, "20");
    Scrivi(&dlg, CDlgMiscela::ID_KG, "2");
    Scrivi(&dlg, CDlgMiscela::ID_KG + 1, "3");
    Scrivi(&dlg, CDlgMiscela::ID_KG + 3, "4");
    Premi(&dlg, CDlgMiscela::ID_CALCOLA);
    EXPECT_DOUBLE_EQ(dlg.m_totale, 9.0);
    const CMisceleLiq& m = dlg.Miscela();
    ASSERT_EQ(m.GetNComp(), 2);
    EXPECT_FALSE(m.m_bPercentuale);
    EXPECT_DOUBLE_EQ(m.GetComp(0).quota, 2.0);
    EXPECT_DOUBLE_EQ(m.GetComp(1).quota, 3.0);
    EXPECT_NE(dlg.m_stato, -1.0);
}

// A mixture kept in percentages opens with "% Peso" checked and its shares
// as percentages, at its own temperature and pressure.
TEST_F(Miscela, RiapertaInPercentuale)
{
    m_documento.m_bPercentuale = true;
    m_documento.m_temperatura = 35.0;
    m_documento.m_pressione = 2.5;
    m_documento.Add("Acqua", 0.7, 18.0153);
    m_documento.Add("Glicole propilenico", 0.3, 76.095);
    CDlgMiscela dlg(nullptr, &m_comp);
    dlg.m_pMiscela = &m_documento;
    Mostra(dlg);
    EXPECT_TRUE(TrovaControllo<QRadioButton>(&dlg, CDlgMiscela::ID_RADIO_PERC)->isChecked());
    EXPECT_DOUBLE_EQ(Numero(&dlg, CDlgMiscela::ID_PERC), 70.0);
    EXPECT_DOUBLE_EQ(Numero(&dlg, CDlgMiscela::ID_PERC + 1), 30.0);
    EXPECT_DOUBLE_EQ(Numero(&dlg, CDlgMiscela::ID_TEMPERATURA), 35.0);
    EXPECT_DOUBLE_EQ(Numero(&dlg, CDlgMiscela::ID_PRESSIONE), 2.5);
    EXPECT_EQ(TrovaControllo<CDAOCombo>(&dlg, CDlgMiscela::ID_COMPONENTE + 1)->RetrieveValue(), 3);
}

// The dialog works on a copy: Cancel after a calculation, and a refused
// percentage sum, leave the caller's mixture as it was.
TEST_F(Miscela, AnnullaLasciaLaMisceladelChiamante)
{
    m_documento.m_bPercentuale = true;
    m_documento.Add("Acqua", 0.6, 18.0153);
    m_documento.Add("Glicole etilenico", 0.4, 62.068);
    CDlgMiscela dlg(nullptr, &m_comp);
    dlg.m_pMiscela = &m_documento;
    Mostra(dlg);
    Scrivi(&dlg, CDlgMiscela::ID_PERC + 1, "10");
    Premi(&dlg, CDlgMiscela::ID_CALCOLA); // refused: 70 %
    Premi(&dlg, CDlgMiscela::ID_ARIA);
    Premi(&dlg, CDlgMiscela::ID_CALCOLA);
    Premi(&dlg, IDCANCEL);
    ASSERT_EQ(m_documento.GetNComp(), 2);
    EXPECT_EQ(m_documento.GetComp(0).nome, "Acqua");
    EXPECT_DOUBLE_EQ(m_documento.GetComp(1).quota, 0.4);
}

// A mixture the library cannot resolve is said so, and OK stays disabled.
TEST_F(Miscela, NonRisoltaLoDice)
{
    CDlgMiscela dlg(nullptr, &m_comp);
    dlg.m_pMiscela = &m_documento;
    Mostra(dlg);
    Componente(dlg, 0, 20); // sodium chloride: not a component the mixture knows
    Scrivi(&dlg, CDlgMiscela::ID_PRESSIONE, "1");
    Scrivi(&dlg, CDlgMiscela::ID_TEMPERATURA, "20");
    Scrivi(&dlg, CDlgMiscela::ID_KG, "1");
    Premi(&dlg, CDlgMiscela::ID_CALCOLA);
    EXPECT_EQ(dlg.m_stato, -1.0);
    EXPECT_EQ(UltimoMessaggio(), g_language.GetText(TM_MISCELA_IRRISOLTA));
    EXPECT_FALSE(TrovaControllo<QPushButton>(&dlg, IDOK)->isEnabled());
}

// The components show in the interface language; the mixture keeps the names
// the components database has, and works out the same in either language.
TEST_F(Miscela, ComponentiNellaLinguaDellInterfaccia)
{
    struct Caso {
        const char* lingua;
        const char* acqua;
        const char* glicole;
    };
    m_documento.m_bPercentuale = true;
    m_documento.m_temperatura = 20.0;
    m_documento.m_pressione = 1.0;
    m_documento.Add("Acqua", 0.7, 18.0153);
    m_documento.Add("Glicole propilenico", 0.3, 76.095);
    std::vector<double> densita;
    for (const Caso& c : {Caso{"English", "Water", "Propylene glycol"}, Caso{"Italiano", "Acqua", "Glicole propilenico"}}) {
        SCOPED_TRACE(c.lingua);
        Lingua(QLatin1String(c.lingua));
        m_messaggi.clear();
        CMisceleLiq miscela = m_documento;
        CDlgMiscela dlg(nullptr, &m_comp);
        dlg.m_pMiscela = &miscela;
        Mostra(dlg);
        auto* primo = TrovaControllo<CDAOCombo>(&dlg, CDlgMiscela::ID_COMPONENTE);
        auto* secondo = TrovaControllo<CDAOCombo>(&dlg, CDlgMiscela::ID_COMPONENTE + 1);
        EXPECT_EQ(primo->currentText(), QLatin1String(c.acqua));
        EXPECT_EQ(secondo->currentText(), QLatin1String(c.glicole));
        EXPECT_EQ(secondo->RetrieveValue(), 3);
        Premi(&dlg, CDlgMiscela::ID_CALCOLA);
        ASSERT_TRUE(m_messaggi.isEmpty()) << UltimoMessaggio().toStdString();
        densita.push_back(Numero(&dlg, CDlgMiscela::ID_LIQUIDO));
        Premi(&dlg, IDOK);
        ASSERT_EQ(miscela.GetNComp(), 2);
        EXPECT_EQ(miscela.GetComp(0).nome, "Acqua");
        EXPECT_EQ(miscela.GetComp(1).nome, "Glicole propilenico");
    }
    ASSERT_EQ(densita.size(), 2u);
    EXPECT_GT(densita[0], 1000.0);
    EXPECT_EQ(densita[0], densita[1]);
}

TEST_F(Miscela, Fotografie)
{
    for (const QString& lingua : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
        Lingua(lingua);
        m_messaggi.clear();
        CDlgMiscela dlg(nullptr, &m_comp);
        dlg.m_pMiscela = &m_documento;
        Mostra(dlg);
        Componente(dlg, 0, 1);
        Componente(dlg, 1, 3);
        TrovaControllo<QRadioButton>(&dlg, CDlgMiscela::ID_RADIO_PERC)->click();
        Scrivi(&dlg, CDlgMiscela::ID_PRESSIONE, "1.5");
        Scrivi(&dlg, CDlgMiscela::ID_TEMPERATURA, "-5");
        Scrivi(&dlg, CDlgMiscela::ID_PERC, "70");
        Scrivi(&dlg, CDlgMiscela::ID_PERC + 1, "30");
        Premi(&dlg, CDlgMiscela::ID_CALCOLA);
        EXPECT_TRUE(m_messaggi.isEmpty());
        Fotografa(dlg, QStringLiteral("miscela-liquida-") + lingua);
    }
}

// ------------------------------------------------------------------ air mixing

using Corrente = CDlgMisceleAria::Corrente;

// Enthalpy per kg of dry air of a stream at 1.013 bar.
double Entalpia(const Corrente& c)
{
    return CGas().ClEntalpia(c.temperatura, std::min(c.umidita, 100.0), CDlgMisceleAria::PRESSIONE_BAR);
}

// Dry-air mass flow of a stream, kg/h.
double MassaSecca(const Corrente& c)
{
    const CGas aria;
    const double p = CDlgMisceleAria::PRESSIONE_BAR;
    const double phi = std::min(c.umidita, 100.0);
    return c.portata * aria.Densita(c.temperatura, phi, p) / (1.0 + aria.ClUmAss(c.temperatura, phi, p) / 1000.0);
}

// Cold dense outdoor air with warm recirculated air: the mixture keeps the
// energy and the water of the two streams (mixed by mass, so colder than the
// mean of the volumes would make it).
TEST_F(Dialoghi, MiscelaAriaConservaMassaEdEnergia)
{
    const Corrente esterna{3000.0, -10.0, 80.0};
    const Corrente ricircolo{7000.0, 22.0, 45.0};
    const auto m = CDlgMisceleAria::Mescola(esterna, ricircolo);
    ASSERT_EQ(m.idTestoErrore, 0);
    const CGas aria;
    const double p = CDlgMisceleAria::PRESSIONE_BAR;
    const double me = MassaSecca(esterna), mr = MassaSecca(ricircolo);
    const double h = (me * Entalpia(esterna) + mr * Entalpia(ricircolo)) / (me + mr);
    const double x = (me * aria.ClUmAss(-10.0, 80.0, p) + mr * aria.ClUmAss(22.0, 45.0, p)) / (me + mr);
    EXPECT_NEAR(aria.ClEntalpia(m.risultato.temperatura, m.risultato.umidita, p), h, 15.0); // 2-decimal rounding
    EXPECT_NEAR(aria.ClUmAss(m.risultato.temperatura, m.risultato.umidita, p), x, 0.003);
    // Weighting by volume would give about 12.2 °C here.
    EXPECT_NEAR(m.risultato.temperatura, 11.6, 0.3);
    EXPECT_LT(m.risultato.temperatura, (3000.0 * -10.0 + 7000.0 * 22.0) / 10000.0 - 0.3);
    EXPECT_EQ(m.risultato.portata, std::round(m.risultato.portata));
    EXPECT_EQ(m.risultato.temperatura, std::round(m.risultato.temperatura * 100.0) / 100.0);
}

// Streams less than 0.1 K apart mix at their mean temperature, whatever
// their flows; the humidity of a mixture never exceeds 100 %.
TEST_F(Dialoghi, MiscelaAriaCasiParticolari)
{
    const auto vicine = CDlgMisceleAria::Mescola({100.0, 20.0, 30.0}, {9000.0, 20.08, 70.0});
    EXPECT_DOUBLE_EQ(vicine.risultato.temperatura, 20.04);
    const auto nebbia = CDlgMisceleAria::Mescola({5000.0, -5.0, 100.0}, {5000.0, 35.0, 100.0});
    ASSERT_EQ(nebbia.idTestoErrore, 0);
    EXPECT_EQ(nebbia.risultato.umidita, 100.0);
    // Two equal streams are the stream itself.
    const auto uguali = CDlgMisceleAria::Mescola({1000.0, 30.0, 40.0}, {3000.0, 30.0, 40.0});
    EXPECT_DOUBLE_EQ(uguali.risultato.temperatura, 30.0);
    EXPECT_NEAR(uguali.risultato.umidita, 40.0, 0.01);
    EXPECT_NEAR(uguali.risultato.portata, 4000.0, 1.0);
}

// Driving the dialog: 120 % outdoors counts as 100 % and stays on screen;
// 120 % recirculated is shown as 100 %; a stream without flow and an
// impossible state are refused with their messages and the mixture fields
// keep what they showed.
TEST_F(Dialoghi, MiscelaAriaDalDialogo)
{
    CDlgMisceleAria dlg;
    Mostra(dlg);
    const auto entra = [&](const char* v1, const char* t1, const char* u1, const char* v2, const char* t2,
                           const char* u2) {
        Scrivi(&dlg, CDlgMisceleAria::ID_PORTATA_ESTERNA, v1);
        Scrivi(&dlg, CDlgMisceleAria::ID_TEMPERATURA_ESTERNA, t1);
        Scrivi(&dlg, CDlgMisceleAria::ID_UMIDITA_ESTERNA, u1);
        Scrivi(&dlg, CDlgMisceleAria::ID_PORTATA_RICIRCOLO, v2);
        Scrivi(&dlg, CDlgMisceleAria::ID_TEMPERATURA_RICIRCOLO, t2);
        Scrivi(&dlg, CDlgMisceleAria::ID_UMIDITA_RICIRCOLO, u2);
        Premi(&dlg, CDlgMisceleAria::ID_CALCOLA);
    };
    entra("2000", "5", "120", "6000", "25", "120");
    ASSERT_TRUE(m_messaggi.isEmpty()) << UltimoMessaggio().toStdString();
    EXPECT_DOUBLE_EQ(Numero(&dlg, CDlgMisceleAria::ID_UMIDITA_ESTERNA), 120.0);
    EXPECT_DOUBLE_EQ(Numero(&dlg, CDlgMisceleAria::ID_UMIDITA_RICIRCOLO), 100.0);
    const auto atteso = CDlgMisceleAria::Mescola({2000, 5, 100}, {6000, 25, 100});
    EXPECT_DOUBLE_EQ(Numero(&dlg, CDlgMisceleAria::ID_TEMPERATURA_MISCELA), atteso.risultato.temperatura);
    EXPECT_DOUBLE_EQ(Numero(&dlg, CDlgMisceleAria::ID_PORTATA_MISCELA), atteso.risultato.portata);

    entra("0", "5", "50", "0", "25", "50");
    EXPECT_EQ(UltimoMessaggio(), g_language.GetText(TM_PORTATE_ARIA_NULLE));
    EXPECT_DOUBLE_EQ(Numero(&dlg, CDlgMisceleAria::ID_PORTATA_MISCELA), atteso.risultato.portata);
    entra("1000", "150", "100", "1000", "25", "50");
    EXPECT_EQ(UltimoMessaggio(), g_language.GetText(48050));
    EXPECT_DOUBLE_EQ(Numero(&dlg, CDlgMisceleAria::ID_PORTATA_MISCELA), atteso.risultato.portata);

    entra("2000", "5", "80", "6000", "25", "50");
    Premi(&dlg, IDOK);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    const auto finale = CDlgMisceleAria::Mescola({2000, 5, 80}, {6000, 25, 50});
    EXPECT_DOUBLE_EQ(dlg.m_temperaturaMiscela, finale.risultato.temperatura);
    EXPECT_DOUBLE_EQ(dlg.m_umiditaMiscela, finale.risultato.umidita);
    EXPECT_DOUBLE_EQ(dlg.m_portataMiscela, finale.risultato.portata);
}

TEST_F(Dialoghi, MiscelaAriaFotografie)
{
    for (const QString& lingua : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
        Lingua(lingua);
        CDlgMisceleAria dlg;
        dlg.m_portata = {2000.0, 6000.0};
        dlg.m_temperatura = {-5.0, 22.0};
        dlg.m_umidita = {80.0, 45.0};
        Mostra(dlg);
        Premi(&dlg, CDlgMisceleAria::ID_CALCOLA);
        Fotografa(dlg, QStringLiteral("miscela-aria-") + lingua);
    }
}

// ------------------------------------------------------- gas-vapour mixture

// An empty mixture opens on air and the first vapour with no flows; 100 kg/h
// of nitrogen with 1 kg/h of vapour is 10 g/kg, whose relative saturation
// the mixture object gives, to 2 decimals; the text joins the two names.
TEST_F(Dialoghi, SolventiMisceleNuova)
{
    dim d;
    CSolventiInputDlg dlg(d);
    dlg.m_temperatura = 30.0;
    Mostra(dlg);
    auto* gas = TrovaControllo<CDAOCombo>(&dlg, CSolventiInputDlg::ID_GAS);
    auto* vapore = TrovaControllo<CDAOCombo>(&dlg, CSolventiInputDlg::ID_VAPORE);
    EXPECT_EQ(gas->RetrieveValue(), 1);
    EXPECT_EQ(vapore->RetrieveValue(), 100);
    EXPECT_DOUBLE_EQ(Numero(&dlg, CSolventiInputDlg::ID_PORTATA_GAS), 0.0);
    EXPECT_FALSE(TrovaControllo<QLineEdit>(&dlg, CSolventiInputDlg::ID_VOLUME)->isEnabled());

    // No vapour flow: refused, nothing written.
    Scrivi(&dlg, CSolventiInputDlg::ID_PORTATA_GAS, "100");
    Premi(&dlg, IDOK);
    EXPECT_EQ(UltimoMessaggio(), g_language.GetText(TM_DATI_INGRESSO_ERRATI));
    EXPECT_TRUE(d.miscela.empty());
    EXPECT_TRUE(dlg.isVisible());

    ASSERT_TRUE(gas->SelectValue(2));
    ASSERT_TRUE(vapore->SelectValue(111));
    Scrivi(&dlg, CSolventiInputDlg::ID_PORTATA_VAPORE, "1");
    Premi(&dlg, IDOK);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(d.miscela.size(), 2u);
    EXPECT_EQ(d.miscela[0].idGas, 2);
    EXPECT_EQ(d.miscela[0].kg, 100.0);
    EXPECT_EQ(d.miscela[1].idGas, 111);
    EXPECT_EQ(d.miscela[1].kg, 1.0);
    EXPECT_EQ(dlg.m_strComposizione, g_language.GetText(52050) + " + " + g_language.GetText(52200));
    std::vector<misc> copia = d.miscela;
    const liq limiti;
    const auto miscela = CreaGas(3, &copia, &limiti);
    ASSERT_TRUE(miscela);
    EXPECT_DOUBLE_EQ(dlg.m_umiditaRelativa, RoundTo(miscela->ClUmRel(30.0, 10.0, g_pressioneGas), 2));
    EXPECT_GT(dlg.m_umiditaRelativa, 0.0);
}

// A stored mixture shows its gas, vapour and flows; one with its gas alone
// shows the first vapour with no flow.
TEST_F(Dialoghi, SolventiMisceleMemorizzata)
{
    dim d;
    d.miscela = {misc{8, 250.7, 0.0, -1, {}}, misc{107, 3.9, 0.0, -1, {}}};
    CSolventiInputDlg dlg(d);
    Mostra(dlg);
    EXPECT_EQ(TrovaControllo<CDAOCombo>(&dlg, CSolventiInputDlg::ID_GAS)->RetrieveValue(), 8);
    EXPECT_EQ(TrovaControllo<CDAOCombo>(&dlg, CSolventiInputDlg::ID_VAPORE)->RetrieveValue(), 107);
    EXPECT_DOUBLE_EQ(Numero(&dlg, CSolventiInputDlg::ID_PORTATA_GAS), 250.0);
    EXPECT_DOUBLE_EQ(Numero(&dlg, CSolventiInputDlg::ID_PORTATA_VAPORE), 3.0);
    Premi(&dlg, IDCANCEL);
    EXPECT_EQ(d.miscela[0].kg, 250.7);

    dim solo;
    solo.miscela = {misc{2, 80.0, 0.0, -1, {}}};
    CSolventiInputDlg dlg2(solo);
    Mostra(dlg2);
    EXPECT_EQ(TrovaControllo<CDAOCombo>(&dlg2, CSolventiInputDlg::ID_GAS)->RetrieveValue(), 2);
    EXPECT_EQ(TrovaControllo<CDAOCombo>(&dlg2, CSolventiInputDlg::ID_VAPORE)->RetrieveValue(), 100);
    EXPECT_DOUBLE_EQ(Numero(&dlg2, CSolventiInputDlg::ID_PORTATA_VAPORE), 0.0);
}

TEST_F(Dialoghi, SolventiFotografie)
{
    for (const QString& lingua : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
        Lingua(lingua);
        dim d;
        d.miscela = {misc{2, 1200.0, 0.0, -1, {}}, misc{107, 15.0, 0.0, -1, {}}};
        CSolventiInputDlg dlg(d);
        dlg.m_temperatura = 40.0;
        Mostra(dlg);
        Fotografa(dlg, QStringLiteral("solventi-") + lingua);
    }
}

} // namespace
