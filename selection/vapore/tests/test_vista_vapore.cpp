// The steam-condensate systems screen driven headless on a started program
// with copies of the template databases: a steam condenser feeding a
// condensate coil, the air passing through both.
#include "ADOConn.h"
#include "ADORecSet.h"
#include "CBattCond.h"
#include "AmbienteProva.h"
#include "CDAOCombo.h"
#include "CEditHNum.h"
#include "CFreon.h"
#include "CGeometriaC.h"
#include "CGenGridWnd.h"
#include "CLiquido.h"
#include "CMultiCalcViewGen.h"
#include "CMultiGridWnd.h"
#include "CParametriGriglia.h"
#include "CDlgStampa.h"
#include "CPluvinaDoc.h"
#include "CReportVista.h"
#include "CStampaElencoVapore.h"
#include "CStampaMultiCalcGrid.h"
#include "CStampaRisultati.h"
#include "CTrackLookButton.h"
#include "DatiCalcolo.h"
#include "bifase/Refrigeranti.h"
#include "Fluidi.h"
#include "Fotografia.h"
#include "IdControllo.h"
#include "Messaggi.h"
#include "MotoriBatteria.h"
#include "Numeri.h"
#include "NumeriLingua.h"
#include "PareteTubo.h"
#include "ReportBatchProva.h"
#include "ServiziVista.h"
#include "TestiVapore.h"
#include "TestiVista.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <memory>

namespace {

using V = CMultiCalcViewGen;

// What a report given by the program's report service was asked to print.
struct Pagina {
    int tipo;
    int idCalcolo;
    int riga;
};

class ReportProva : public CReportBatchProva {
public:
    explicit ReportProva(std::vector<Pagina>& pagine) : m_pagine(pagine) {}
    bool Stampa(int, int tipo, int idCalcolo, int riga) override
    {
        m_pagine.push_back({tipo, idCalcolo, riga});
        return true;
    }

private:
    std::vector<Pagina>& m_pagine;
};

long Conta(const QString& sql)
{
    ADORecSet rs(theApp().m_pConnCalcoli);
    if (!rs.OpenSql(adOpenStatic, sql, {}, adLockReadOnly) || rs.IsEOF())
        return -1;
    return rs.GetFieldValue(0).toLongLong();
}

class VistaVapore : public ::testing::Test {
protected:
    // The edition the program is started in.
    virtual int Ditta() const { return DITTA_JOV; }

    void SetUp() override
    {
        m_ambiente = std::make_unique<CAmbienteProva>(Ditta());
        ASSERT_TRUE(m_ambiente->Avviato());
        CServiziVista s;
        s.creaReport = [this](TipoReport, CPluvinaView*) -> std::unique_ptr<CReportCalcolo> {
            return std::make_unique<ReportProva>(m_pagine);
        };
        m_servizi = std::make_unique<CSostituisciServizi>(s);
        m_modali = std::make_unique<CSostituisciModali>([this](QDialog& d) {
            m_dialoghi.push_back(QString::fromLatin1(d.metaObject()->className()));
            if (m_dialogo)
                m_dialogo(d);
            return static_cast<int>(QDialog::Rejected);
        });
        m_doc = std::make_unique<CPluvinaDoc>();
        m_doc->OnNewDocument();
        m_vista = std::make_unique<V>(m_doc.get());
        m_vista->resize(1300, 700);
        m_vista->OnInitialUpdate();
        m_vista->show();
        SendMessage(m_vista.get(), WM_TAB_ATTIVATO, 0, 0);
        ASSERT_GT(m_vista->m_comboGeometria->count(), 0);
    }

    void TearDown() override
    {
        m_vista.reset();
        m_doc.reset();
        m_modali.reset();
        m_servizi.reset();
        m_ambiente.reset();
    }

    CParametriGriglia& Dati() { return *m_vista->m_gridDati->Parametri(); }
    CParametriGriglia& Risultati() { return *m_vista->m_gridRisultati->Parametri(); }

    // Writes a row as the user types it: `valori` by column, the form's
    // construction stored into the row.
    void Riga(int riga, std::initializer_list<std::pair<int, QString>> valori)
    {
        if (Dati().NumeroRighe() < riga)
            Dati().SetNumeroRighe(riga);
        for (const auto& [colonna, testo] : valori)
            Dati().ImpostaDaUtente(riga, colonna, testo);
        m_vista->SalvaCostruzioneRiga(riga);
    }

    // A steam condenser at 5 bar(a) with 2 rows, 1000 x 600 mm, air at 10 °C
    // 50 % and 5000 Sm3/h, its flow the one that condenses the steam (at 2
    // bar(a) the steam would run through the tubes too fast).
    void Condensatore(int riga)
    {
        Riga(riga, {{V::CD_TIPO, "3"}, {V::CD_LIQUIDO, "9"}, {V::CD_T_ARIA, "10"}, {V::CD_UMIDITA, "50"},
                    {V::CD_PORTATA_ARIA, "5000"}, {V::CD_TIPO_CALCOLO, "3"}, {V::CD_VALORE, "2"},
                    {V::CD_LUNGHEZZA, "1000"}, {V::CD_ALTEZZA, "600"}, {V::CD_PRESSIONE, "5"}});
    }

    // A water coil of 3 rows, same size, taking the tube side from `fonte`.
    void Condensa(int riga, const char* fonte, const char* portata = "")
    {
        Riga(riga, {{V::CD_TIPO, "1"}, {V::CD_LIQUIDO, "1"}, {V::CD_T_ARIA, "10"}, {V::CD_UMIDITA, "50"},
                    {V::CD_PORTATA_ARIA, "5000"}, {V::CD_TIPO_CALCOLO, "3"}, {V::CD_VALORE, "3"},
                    {V::CD_LUNGHEZZA, "1000"}, {V::CD_ALTEZZA, "600"}, {V::CD_T_INGRESSO, "90"},
                    {V::CD_PORTATA, QString::fromLatin1(portata)}, {V::CD_FONTE, QString::fromLatin1(fonte)}});
    }

    // Columns `colonne` of the calculation the last print stored for data
    // row `riga`, in table `tabella`; empty when there is none.
    QVariantList Memorizzata(int riga, const QString& tabella, const QString& colonne)
    {
        const auto id = m_vista->IdMemorizzati().find(riga);
        if (id == m_vista->IdMemorizzati().end())
            return {};
        ADORecSet rs(theApp().m_pConnCalcoli);
        if (!rs.OpenSql(adOpenStatic, QStringLiteral("SELECT %1 FROM %2 WHERE IDCALCOLI = ?1").arg(colonne, tabella),
                        {id->second}, adLockReadOnly)
            || rs.IsEOF())
            return {};
        QVariantList valori;
        for (int i = 0; i < rs.GetFieldCount(); ++i)
            valori << rs.GetFieldValue(i);
        return valori;
    }

    // "Stampa Tutti" on the program's own data sheets, the print window set
    // to "Export to PDF" without preview and by `opzioni`: the one PDF
    // written, or "" when there is none.
    QString StampaTuttiInPdf(const std::function<void(CDlgStampa&)>& opzioni = {})
    {
        const QString pdf = m_cartellaPdf.filePath(QStringLiteral("pdf"));
        QDir().mkpath(pdf);
        CPluvinaApp& app = theApp();
        app.WriteProfileString(QStringLiteral("Path"), QStringLiteral("ReportPath"), QStringLiteral(PLUVINA_REPORT_DIR));
        app.WriteProfileString(QStringLiteral("Path"), QStringLiteral("PDFPath"), pdf);
        app.WriteProfileString(QStringLiteral("Path"), QStringLiteral("PDFPathDIRECT"),
                               m_cartellaPdf.filePath(QStringLiteral("d")));
        app.WriteProfileString(QStringLiteral("Options"), QStringLiteral("StampaLang"), QStringLiteral("Italiano"));
        CServiziVista s;
        s.creaReport = [this](TipoReport tipo, CPluvinaView*) -> std::unique_ptr<CReportCalcolo> {
            return std::make_unique<CReportVista>(tipo, m_doc.get());
        };
        CSostituisciServizi servizi(s);
        CSostituisciModali modali([&](QDialog& d) {
            auto* dialogo = qobject_cast<CDlgStampa*>(&d);
            if (!dialogo)
                return static_cast<int>(QDialog::Rejected);
            dialogo->show();
            if (auto* anteprima = TrovaControllo<QCheckBox>(dialogo, 1222))
                anteprima->setChecked(false);
            TrovaControllo<QCheckBox>(dialogo, 1224)->setChecked(true);
            if (opzioni)
                opzioni(*dialogo);
            TrovaControllo<QPushButton>(dialogo, IDOK)->click();
            return d.result();
        });
        m_vista->OnStampaTutti();
        const QStringList file = QDir(pdf).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        EXPECT_EQ(file.size(), 1);
        return file.size() == 1 ? QDir(pdf).filePath(file.first()) : QString();
    }

    // The PDF's text as laid out; empty without poppler-utils.
    static QString TestoPdf(const QString& pdf)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished(-1);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    const V::RigaCalcolata& Calcolata(int riga)
    {
        static const V::RigaCalcolata nessuna;
        const auto c = m_vista->RigheCalcolate().find(riga);
        EXPECT_NE(c, m_vista->RigheCalcolate().end()) << "row " << riga;
        return c == m_vista->RigheCalcolate().end() ? nessuna : c->second;
    }

    // Heat taken by the air, W: dry-air flow of the standard m3/h times the
    // moist-air heat capacity.
    static double PotenzaAria(const V::RigaCalcolata& c)
    {
        const double x = 0.622 * c.d.umiditaIngresso / 100.0 * 0.0123 / 1.013; // kg/kg, enough for a check
        const double massa = c.d.portataAria * 1.2041 / 3600.0;
        return massa * (1006.0 + 1860.0 * x) * (c.r.tUscitaGas - c.d.tAriaIngresso);
    }

    std::unique_ptr<CAmbienteProva> m_ambiente;
    std::unique_ptr<CSostituisciServizi> m_servizi;
    std::unique_ptr<CSostituisciModali> m_modali;
    ADOConn m_prezzi;
    std::unique_ptr<CPluvinaDoc> m_doc;
    std::unique_ptr<V> m_vista;
    std::vector<Pagina> m_pagine;
    QStringList m_dialoghi;
    std::function<void(QDialog&)> m_dialogo;
    QTemporaryDir m_cartellaPdf;
};

constexpr double KCALH_PER_W = 0.859845;

TEST_F(VistaVapore, CondensatoreCheAlimentaLaBatteriaDellaCondensa)
{
    const dim dimPrima = m_doc->m_dim;
    const geom geomPrima = m_doc->m_geom;
    const int progettoPrima = m_doc->m_nIdProgetto;
    const int calcoloPrima = m_doc->m_nIdCalcolo;
    Condensatore(2);
    Condensa(3, "2");
    m_vista->OnEsegui();
    ASSERT_EQ(m_vista->RigaFallita(), 0) << m_vista->MotivoFallimento().toStdString();
    const V::RigaCalcolata& vapore = Calcolata(2);
    const V::RigaCalcolata& acqua = Calcolata(3);

    // The steam condenses at 5 bar(a) and leaves as water.
    auto steam = CreaRefrigerante(9);
    const double tSat = steam->tsat(5.0);
    EXPECT_NEAR(tSat, 151.8, 0.2);
    EXPECT_NEAR(vapore.d.tLiquidoIngresso, tSat, 1e-9);
    ASSERT_GT(vapore.massaUscita, 0.0);
    EXPECT_LE(vapore.tUscita, tSat + 1e-6);

    // The condensate coil takes exactly what leaves the condenser, and the
    // air that leaves it.
    EXPECT_DOUBLE_EQ(acqua.d.tLiquidoIngresso, vapore.r.tUscitaLiquido);
    auto water = CreaLiquido(1, 0, 0.0);
    EXPECT_NEAR(acqua.d.portataLiquido * water->Densita(acqua.d.tLiquidoIngresso) / 1000.0, vapore.massaUscita,
                1e-6 * vapore.massaUscita);
    EXPECT_DOUBLE_EQ(acqua.d.tAriaIngresso, vapore.r.tUscitaGas);
    EXPECT_DOUBLE_EQ(acqua.d.portataAria, vapore.d.portataAria);
    EXPECT_EQ(Dati().Numero(3, V::CD_PORTATA_ARIA), 5000.0);

    // Energy balances: the steam's heat and the condensate's heat go into the air.
    const double qVapore = vapore.r.potenza / KCALH_PER_W;
    const double mVapore = vapore.massaUscita / 3600.0;
    const double sottoraffreddamento = tSat - vapore.tUscita;
    const double qLatoVapore = mVapore * (steam->hbist(tSat) - steam->hprimt(tSat) + 4200.0 * sottoraffreddamento);
    EXPECT_NEAR(qLatoVapore, qVapore, 0.02 * qVapore);
    EXPECT_NEAR(PotenzaAria(vapore), qVapore, 0.03 * qVapore);
    const double qAcqua = acqua.r.potenza / KCALH_PER_W;
    ASSERT_GT(qAcqua, 0.0);
    const double tMedia = 0.5 * (acqua.d.tLiquidoIngresso + acqua.r.tUscitaLiquido);
    const double qLatoAcqua = vapore.massaUscita / 3600.0 * water->CaloreSpecifico(tMedia)
                              * (acqua.d.tLiquidoIngresso - acqua.r.tUscitaLiquido);
    EXPECT_NEAR(qLatoAcqua, qAcqua, 0.02 * qAcqua);
    EXPECT_NEAR(PotenzaAria(acqua), qAcqua, 0.03 * qAcqua);

    // After the run the tube-side columns show what was typed again.
    EXPECT_EQ(Dati().Testo(3, V::CD_T_INGRESSO), QStringLiteral("90"));
    EXPECT_EQ(Dati().Testo(3, V::CD_PORTATA), QString());
    EXPECT_EQ(Risultati().Numero(3, V::CR_PORTATA), Risultati().Numero(2, V::CR_PORTATA));
    m_vista->m_gridDati->SetCellaCorrente(3, V::CD_TIPO);
    Fotografa(*m_vista, QStringLiteral("sistema_vapore_condensa"));

    // Print and store: one project, one row in each kind's table, two pages.
    const long progetti = Conta(QStringLiteral("SELECT COUNT(*) FROM PROGETTI"));
    const long mono = Conta(QStringLiteral("SELECT COUNT(*) FROM CALCOLI"));
    const long cond = Conta(QStringLiteral("SELECT COUNT(*) FROM CALCOLICOND"));
    m_vista->OnComando(V::ID_STAMPA_TUTTI);
    ASSERT_EQ(m_pagine.size(), 2u);
    EXPECT_EQ(m_pagine[0].tipo, TB_CONDENSATORE);
    EXPECT_EQ(m_pagine[1].tipo, TB_MONOFASE);
    EXPECT_EQ(m_pagine[0].idCalcolo, m_vista->IdMemorizzati().at(2));
    EXPECT_EQ(m_pagine[1].idCalcolo, m_vista->IdMemorizzati().at(3));
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM PROGETTI")), progetti + 1);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM CALCOLI")), mono + 1);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM CALCOLICOND")), cond + 1);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(DISTINCT IDPROGETTO) FROM [CALCOLI PER PROGETTO] WHERE IDCALC IN (%1, %2)")
                        .arg(m_pagine[0].idCalcolo)
                        .arg(m_pagine[1].idCalcolo)),
              1);

    // The document's calculation is as it was.
    EXPECT_EQ(m_doc->m_nIdProgetto, progettoPrima);
    EXPECT_EQ(m_doc->m_nIdCalcolo, calcoloPrima);
    EXPECT_EQ(m_doc->m_dim.tAriaIngresso, dimPrima.tAriaIngresso);
    EXPECT_EQ(m_doc->m_dim.portataAria, dimPrima.portataAria);
    EXPECT_EQ(m_doc->m_dim.liquido.id, dimPrima.liquido.id);
    EXPECT_EQ(m_doc->m_dim.tipoDato, dimPrima.tipoDato);
    EXPECT_EQ(m_doc->m_geom.idGeometria, geomPrima.idGeometria);
    EXPECT_EQ(m_doc->m_geom.tubi, geomPrima.tubi);
    EXPECT_EQ(m_doc->m_geom.lunghezza, geomPrima.lunghezza);
    EXPECT_EQ(m_doc->m_geom.pMaker, geomPrima.pMaker);
}

// A condenser row rated at the refrigerant flow typed in its row: the flow
// the engine finds for the row gives the same capacity when typed, less
// flow leaves the condensate colder, and the row is stored with the flow
// as typed (kg/h).
TEST_F(VistaVapore, UnCondensatoreSiCalcolaAllaPortataDigitataESiMemorizza)
{
    m_vista->m_bSerieAria = false;
    Condensatore(2);
    m_vista->OnEsegui();
    ASSERT_EQ(m_vista->RigaFallita(), 0) << m_vista->MotivoFallimento().toStdString();
    const risultato libera = Calcolata(2).r;
    ASSERT_GT(libera.portataLiquido, 0.0);

    const double trovata = RoundTo(libera.portataLiquido, 1); // kg/h
    for (const double portata : {trovata, RoundTo(0.8 * trovata, 1)}) {
        SCOPED_TRACE(portata);
        const QString digitata = QString::number(portata);
        Riga(2, {{V::CD_PORTATA, digitata}});
        m_vista->OnEsegui();
        ASSERT_EQ(m_vista->RigaFallita(), 0) << m_vista->MotivoFallimento().toStdString();
        const V::RigaCalcolata& c = Calcolata(2);
        EXPECT_NEAR(c.r.portataLiquido, portata, 1e-9 * portata);
        EXPECT_EQ(Risultati().Numero(2, V::CR_PORTATA), portata);
        EXPECT_EQ(Dati().Testo(2, V::CD_PORTATA), digitata);
        if (portata == trovata) {
            EXPECT_NEAR(c.r.potenza, libera.potenza, 0.005 * libera.potenza);
            m_vista->m_gridDati->SetCellaCorrente(2, V::CD_PORTATA);
            Fotografa(*m_vista, QStringLiteral("sistema_vapore_portata_data"));
        } else {
            EXPECT_LT(c.r.potenza, libera.potenza);
            EXPECT_GT(c.r.sottoraffreddamento, libera.sottoraffreddamento + 1.0);
            EXPECT_LT(c.r.tUscitaLiquido, libera.tUscitaLiquido - 1.0);
        }
        m_vista->OnStampaTutti();
        const QVariantList m =
            Memorizzata(2, QStringLiteral("CALCOLICOND"), QStringLiteral("PORTATAREFRIGERANTE, UNITAPORTATAREFRIGERANTE"));
        ASSERT_EQ(m.size(), 2);
        EXPECT_NEAR(m[0].toDouble(), portata, 1e-9 * portata);
        EXPECT_EQ(m[1].toInt(), 1) << "kg/h, the first unit of the condenser screen";
    }
    // Far more steam than the coil condenses: the row stops, saying so.
    Riga(2, {{V::CD_PORTATA, QString::number(100.0 * trovata)}});
    m_vista->OnEsegui();
    EXPECT_EQ(m_vista->RigaFallita(), 2);
    EXPECT_TRUE(m_vista->MotivoFallimento().contains(CausaStato(TB_CONDENSATORE, COND_NON_CONDENSA)))
        << m_vista->MotivoFallimento().toStdString();
    EXPECT_EQ(Risultati().Testo(2, V::CR_POTENZA), QStringLiteral("NA"));
}

// Every figure of the results grid reads with the decimals it is rounded to,
// on screen and so on the printed grid: a margin of 0 reads "0.00", an
// outlet temperature two decimals, never the engine's unrounded figure.
TEST_F(VistaVapore, IRisultatiSiLegganoConILoroDecimali)
{
    Condensatore(2);
    Condensa(3, "2");
    m_vista->OnEsegui();
    ASSERT_EQ(m_vista->RigaFallita(), 0) << m_vista->MotivoFallimento().toStdString();
    struct Cifra {
        int colonna;
        double risultato::*valore;
        int decimali;
    };
    const Cifra cifre[] = {{V::CR_MARGINE, &risultato::margine, 2},       {V::CR_T_ARIA, &risultato::tUscitaGas, 2},
                           {V::CR_UMIDITA, &risultato::urUscitaGas, 2},   {V::CR_VEL_ARIA, &risultato::velGas, 2},
                           {V::CR_DP_ARIA, &risultato::dpGas, 1},         {V::CR_T_LIQUIDO, &risultato::tUscitaLiquido, 2},
                           {V::CR_VEL_LIQUIDO, &risultato::velLiquido, 2}, {V::CR_DP_LIQUIDO, &risultato::dpLiquido, 2}};
    for (int riga : {2, 3}) {
        const V::RigaCalcolata& calcolata = Calcolata(riga);
        for (const Cifra& c : cifre) {
            const double v = calcolata.r.*c.valore;
            EXPECT_EQ(Risultati().TestoMostrato(riga, c.colonna), QString::number(RoundTo(v, c.decimali), 'f', c.decimali))
                << "row " << riga << " column " << c.colonna << ": " << v;
        }
        EXPECT_EQ(Risultati().TestoMostrato(riga, V::CR_PORTATA), QString::number(calcolata.massaUscita, 'f', 2));
    }
    // Units as the program writes them elsewhere; none is a placeholder.
    EXPECT_EQ(Dati().Testo(1, V::CD_PORTATA_ARIA), QStringLiteral("Sm³/h"));
    // A price, not an index: its caption and the multiplier it is made with.
    EXPECT_EQ(Risultati().Testo(0, V::CR_PREZZO), QStringLiteral("Prezzo (€)"));
    EXPECT_EQ(Risultati().Testo(1, V::CR_PREZZO), QStringLiteral("× %1").arg(QLocale().toString(1.7, 'f', 2)));
    for (const CParametriGriglia* g : {&Dati(), &Risultati()})
        for (int c = 1; c <= g->NumeroColonne(); ++c)
            EXPECT_FALSE(g->Testo(1, c).contains(QStringLiteral("//"))) << c;
}

// The condensate of a steam condenser at 2.5 bar(a) heating 10000 Sm3/h of
// air from -5 °C (about 440 kg/h) feeds a water coil of 2 rows given with one
// circuit: it is rated, the condensate running at its flow over one tube's
// section, well above water's minimum velocity.
TEST_F(VistaVapore, LaBatteriaDellaCondensaAUnCircuitoSiCalcola)
{
    Riga(2, {{V::CD_TIPO, "3"}, {V::CD_LIQUIDO, "9"}, {V::CD_T_ARIA, "-5"}, {V::CD_UMIDITA, "80"},
             {V::CD_PORTATA_ARIA, "10000"}, {V::CD_TIPO_CALCOLO, "3"}, {V::CD_VALORE, "2"}, {V::CD_LUNGHEZZA, "600"},
             {V::CD_ALTEZZA, "2100"}, {V::CD_PRESSIONE, "2.5"}});
    Riga(3, {{V::CD_TIPO, "1"}, {V::CD_LIQUIDO, "1"}, {V::CD_T_ARIA, "-5"}, {V::CD_UMIDITA, "80"},
             {V::CD_PORTATA_ARIA, "10000"}, {V::CD_TIPO_CALCOLO, "3"}, {V::CD_VALORE, "2"}, {V::CD_LUNGHEZZA, "600"},
             {V::CD_ALTEZZA, "2100"}, {V::CD_T_INGRESSO, "90"}, {V::CD_CIRCUITI, "1"}, {V::CD_FONTE, "2"}});
    m_vista->OnEsegui();
    ASSERT_EQ(m_vista->RigaFallita(), 0) << m_vista->MotivoFallimento().toStdString();
    const V::RigaCalcolata& vapore = Calcolata(2);
    const V::RigaCalcolata& condensa = Calcolata(3);
    EXPECT_EQ(condensa.r.circuiti, 1);
    // The condensate's volume flow over one tube's inner section.
    auto water = CreaLiquido(1, 0, 0.0);
    const double portata = vapore.massaUscita / 3600.0 / water->Densita(condensa.d.tLiquidoIngresso);
    const double d = (condensa.g.tubo.diametroEsterno - 2.0 * condensa.g.tubo.spessore) / 1000.0;
    EXPECT_NEAR(condensa.r.velLiquido, portata / (3.14159265 * d * d / 4.0), 0.05 * condensa.r.velLiquido);
    EXPECT_GT(condensa.r.velLiquido, 0.3);
}

// A steam condenser is held to the steam velocity the condenser screen
// allows: at 2 bar(a) the steam runs through this coil's tubes too fast and
// the row is refused, saying how fast and the limit in the message that
// names the row; the condensate row after it is not rated. At 5 bar(a) the
// same coil is rated.
TEST_F(VistaVapore, UnCondensatoreAVaporeTroppoVeloceSiRifiuta)
{
    Condensatore(2);
    Riga(2, {{V::CD_PRESSIONE, "2"}});
    Condensa(3, "2");
    m_ambiente->m_mostrati.clear();
    m_vista->OnEsegui();
    EXPECT_EQ(m_vista->RigaFallita(), 2);
    const QString motivo = m_vista->MotivoFallimento();
    const QRegularExpressionMatch v =
        QRegularExpression(QStringLiteral("(\\d+\\.\\d) m/s, oltre il limite di 20 m/s")).match(motivo);
    ASSERT_TRUE(v.hasMatch()) << motivo.toStdString();
    EXPECT_GT(v.captured(1).toDouble(), 20.0);
    EXPECT_EQ(Risultati().Testo(2, V::CR_POTENZA), QStringLiteral("NA"));
    EXPECT_EQ(Risultati().Testo(2, V::CR_MOTIVO), motivo);
    EXPECT_EQ(Risultati().Numero(2, V::CR_STAMPA), 0.0);
    EXPECT_TRUE(m_vista->RigheCalcolate().empty());
    Fotografa(*m_vista, QStringLiteral("sistema_vapore_troppo_veloce"));
    ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
    EXPECT_TRUE(m_ambiente->m_mostrati[0].testo.startsWith(QStringLiteral("La riga 2 non si può calcolare: ") + motivo))
        << m_ambiente->Mostrati();

    Riga(2, {{V::CD_PRESSIONE, "5"}});
    m_vista->OnEsegui();
    ASSERT_EQ(m_vista->RigaFallita(), 0) << m_vista->MotivoFallimento().toStdString();
    const double velocita = Calcolata(2).r.velLiquido;
    EXPECT_GT(velocita, 0.0);
    EXPECT_LE(velocita, 20.0);
    EXPECT_EQ(Risultati().Numero(2, V::CR_VEL_LIQUIDO), RoundTo(velocita, 2));
    EXPECT_EQ(m_vista->RigheCalcolate().count(3), 1u);
}

// A single-phase row given steam, which this screen rates only in a
// condenser, is refused naming the fluid as the user knows it, not by its code.
TEST_F(VistaVapore, UnLiquidoCheLaSchermataNonCalcolaSiNominaPerNome)
{
    Condensa(2, "", "300");
    Riga(2, {{V::CD_LIQUIDO, "9"}});
    m_ambiente->m_mostrati.clear();
    m_vista->OnEsegui();
    EXPECT_EQ(m_vista->RigaFallita(), 2);
    const QString motivo = m_vista->MotivoFallimento();
    EXPECT_TRUE(motivo.contains(QStringLiteral("Riga 2: Vapore"))) << motivo.toStdString();
    EXPECT_FALSE(motivo.contains(QStringLiteral(" 9 "))) << motivo.toStdString();
}

// A steam condenser row is held to the condenser screen's circuit rule as
// well: with no circuits typed the calculation chooses a count within 20 m/s
// and the feeds per tube (4 on copper tubes, 24 tubes a row): 5 rows with the
// connections on opposite sides are rated within them, as 4 rows or 5 with
// the connections on one side are; 120 circuits typed on 5 rows (5 feeds a
// tube) are refused naming the limit.
TEST_F(VistaVapore, UnCondensatoreAVaporeTieneLeAlimentazioniPerTubo)
{
    struct Caso {
        const char* nome;
        int latoAttacchi; // 1 one side, 2 opposite sides
        std::vector<std::pair<int, QString>> valori;
        QString motivo; // empty: rated
    };
    const QString alimentazioni = QStringLiteral("Numero di alimentazioni per tubo superiore al massimo consentito (4)");
    const Caso casi[] = {
        {"4 rows, opposite sides", 2, {{V::CD_VALORE, "4"}}, QString()},
        {"5 rows, opposite sides", 2, {{V::CD_VALORE, "5"}}, QString()},
        {"5 rows, one side", 1, {{V::CD_VALORE, "5"}}, QString()},
        {"5 rows, 120 circuits typed", 2, {{V::CD_VALORE, "5"}, {V::CD_CIRCUITI, "120"}}, alimentazioni},
    };
    const int latoPrima = g_latoAttacchi;
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        g_latoAttacchi = caso.latoAttacchi;
        Condensatore(2);
        Riga(2, {{V::CD_CIRCUITI, "0"}});
        for (const auto& [colonna, testo] : caso.valori)
            Riga(2, {{colonna, testo}});
        m_ambiente->m_mostrati.clear();
        m_vista->OnEsegui();
        if (caso.motivo.isEmpty()) {
            ASSERT_EQ(m_vista->RigaFallita(), 0) << m_vista->MotivoFallimento().toStdString();
            ASSERT_EQ(m_vista->RigheCalcolate().count(2), 1u);
            const risultato& r = Calcolata(2).r;
            EXPECT_GT(r.velLiquido, 0.0);
            EXPECT_LE(r.velLiquido, VELOCITA_MAX_VAPORE);
            EXPECT_LE(r.circuiti, 4 * 24);
            continue;
        }
        EXPECT_EQ(m_vista->RigaFallita(), 2);
        EXPECT_EQ(m_vista->MotivoFallimento(), caso.motivo);
        EXPECT_EQ(Risultati().Testo(2, V::CR_POTENZA), QStringLiteral("NA"));
        EXPECT_EQ(Risultati().Testo(2, V::CR_MOTIVO), caso.motivo);
        EXPECT_TRUE(m_vista->RigheCalcolate().empty());
        ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
        EXPECT_TRUE(m_ambiente->m_mostrati[0].testo.startsWith(QStringLiteral("La riga 2 non si può calcolare: ")
                                                               + caso.motivo))
            << m_ambiente->Mostrati();
    }
    g_latoAttacchi = latoPrima;
}

TEST_F(VistaVapore, UnaRigaAlimentataDaUnaRigaSottostanteSiRicalcolaFinoAllAccordo)
{
    // The condensate coil comes first and names the condenser below it: it is
    // rated with its typed flow, then again with what the condenser gives.
    Condensa(2, "3", "300");
    Condensatore(3);
    m_vista->OnEsegui();
    ASSERT_EQ(m_vista->RigaFallita(), 0) << m_vista->MotivoFallimento().toStdString();
    const V::RigaCalcolata& acqua = Calcolata(2);
    const V::RigaCalcolata& vapore = Calcolata(3);
    auto water = CreaLiquido(1, 0, 0.0);
    EXPECT_NEAR(acqua.d.portataLiquido * water->Densita(acqua.d.tLiquidoIngresso) / 1000.0, vapore.massaUscita, 5.0);
    EXPECT_NEAR(acqua.d.tLiquidoIngresso, vapore.tUscita, 0.05);
    EXPECT_DOUBLE_EQ(vapore.d.tAriaIngresso, acqua.r.tUscitaGas);
    // Whatever the passes, the progress stays within 100 %.
    for (int riga = 1; riga <= 40; ++riga) {
        EXPECT_GE(m_vista->GetPercentuale(riga), 0);
        EXPECT_LE(m_vista->GetPercentuale(riga), 100);
    }
}

TEST_F(VistaVapore, OgniRigaChiedeIlProprioDatoLatoTubi)
{
    // Row 2 gives its rows and circuits; row 3 a capacity with 30 kPa of
    // liquid pressure drop, in kW: it must not read its 30 as circuits.
    Riga(2, {{V::CD_TIPO, "1"}, {V::CD_LIQUIDO, "1"}, {V::CD_T_ARIA, "10"}, {V::CD_UMIDITA, "50"},
             {V::CD_PORTATA_ARIA, "5000"}, {V::CD_TIPO_CALCOLO, "3"}, {V::CD_VALORE, "2"}, {V::CD_LUNGHEZZA, "1000"},
             {V::CD_ALTEZZA, "600"}, {V::CD_CIRCUITI, "8"}, {V::CD_T_INGRESSO, "80"}, {V::CD_PORTATA, "2000"}});
    Riga(3, {{V::CD_TIPO, "1"}, {V::CD_LIQUIDO, "1"}, {V::CD_T_ARIA, "10"}, {V::CD_UMIDITA, "50"},
             {V::CD_PORTATA_ARIA, "5000"}, {V::CD_TIPO_CALCOLO, "1"}, {V::CD_VALORE, "10"}, {V::CD_LUNGHEZZA, "1000"},
             {V::CD_ALTEZZA, "600"}, {V::CD_CIRCUITI, "30"}, {V::CD_T_INGRESSO, "80"}, {V::CD_PORTATA, "2000"}});
    m_vista->OnEsegui();
    ASSERT_EQ(m_vista->RigaFallita(), 0) << m_vista->MotivoFallimento().toStdString();
    EXPECT_EQ(Calcolata(2).d.tipoDatoLiquido, 1);
    EXPECT_EQ(Calcolata(2).g.circuiti, 8);
    EXPECT_EQ(Calcolata(3).d.tipoDatoLiquido, 0);
    EXPECT_EQ(Calcolata(3).d.potenzaLiquido, 30.0);
    EXPECT_EQ(Calcolata(3).d.potenza, 8600.0);
    EXPECT_EQ(Risultati().Testo(3, V::CR_POTENZA),
              QString::number(Calcolata(3).r.potenza / 860.0, 'f', 2) + QStringLiteral(" kW"));
    EXPECT_EQ(Risultati().Testo(2, V::CR_POTENZA), QString::number(Calcolata(2).r.potenza, 'f', 0));
    EXPECT_EQ(Risultati().Testo(1, V::CR_POTENZA), QStringLiteral("kcal/h"));
    // A typed flow in kg/h reaches the engine in l/h at the inlet temperature.
    auto water = CreaLiquido(1, 0, 0.0);
    EXPECT_NEAR(Calcolata(2).d.portataLiquido, 2000.0 * 1000.0 / water->Densita(80.0), 1e-6);
}

// Rows that cannot be calculated stop the system at themselves, with the reason.
TEST_F(VistaVapore, UnaRigaCheNonSiCalcolaFermaIlSistema)
{
    struct Caso {
        const char* nome;
        int colonna;
        const char* valore;
    };
    const Caso casi[] = {
        {"no liquid flow (not replaced)", V::CD_PORTATA, "0"},
        {"negative liquid flow", V::CD_PORTATA, "-10"},
        {"humidity above 100 %", V::CD_UMIDITA, "150"},
        {"no height", V::CD_ALTEZZA, "0"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        m_ambiente->m_mostrati.clear();
        Condensa(2, "", "1000");
        Condensa(3, "", "1000");
        Riga(2, {{caso.colonna, QString::fromLatin1(caso.valore)}});
        m_vista->OnEsegui();
        EXPECT_EQ(m_vista->RigaFallita(), 2);
        EXPECT_TRUE(m_vista->RigheCalcolate().empty());
        ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
        EXPECT_TRUE(m_ambiente->m_mostrati[0].testo.contains(m_vista->MotivoFallimento()));
        EXPECT_EQ(Dati().StileCompleto(2, V::CD_TIPO).m_sfondo, QColor(255, 205, 205));
    }
}

TEST_F(VistaVapore, CollegamentiImpossibiliRifiutatiPrimaDelCalcolo)
{
    struct Caso {
        const char* fonte2;
        const char* fonte3;
        int rigaSegnata;
    };
    const Caso casi[] = {
        {"9", "", 2},    // no row 9
        {"", "3", 3},    // a row fed by its own outlet
        {"3", "2", 2},   // two rows feeding each other
        {"", "2;x", 3},  // not row numbers
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(std::string(caso.fonte2) + " / " + caso.fonte3);
        m_ambiente->m_mostrati.clear();
        Condensa(2, caso.fonte2, "1000");
        Condensa(3, caso.fonte3, "1000");
        m_vista->OnEsegui();
        EXPECT_TRUE(m_vista->RigheCalcolate().empty());
        EXPECT_EQ(Risultati().NumeroRighe(), 1);
        ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
        EXPECT_EQ(Dati().StileCompleto(caso.rigaSegnata, V::CD_TIPO).m_sfondo, QColor(255, 205, 205));
    }
}

TEST_F(VistaVapore, UnaRigaNonMemorizzataNonVieneStampata)
{
    Condensa(2, "", "1000");
    m_vista->OnEsegui();
    ASSERT_EQ(m_vista->RigaFallita(), 0) << m_vista->MotivoFallimento().toStdString();
    theApp().m_pConnCalcoli->Close();
    m_vista->OnStampaTutti();
    EXPECT_TRUE(m_pagine.empty());
    EXPECT_TRUE(m_vista->IdMemorizzati().empty());
}

TEST_F(VistaVapore, SenzaReportSiStampaLElencoDelleRighe)
{
    CSostituisciServizi senzaReport{CServiziVista{}};
    Condensatore(2);
    Condensa(3, "2");
    m_vista->OnEsegui();
    ASSERT_EQ(m_vista->RigaFallita(), 0);
    // The user leaves the condenser out of the print.
    Risultati().SetNumero(2, V::CR_STAMPA, 0);
    m_dialogo = [](QDialog& d) {
        d.resize(1000, 700);
        d.show();
        QTest::qWait(300);
        Fotografa(d, QStringLiteral("elenco_stampa_vapore"));
    };
    m_vista->OnStampaTutti();
    EXPECT_EQ(m_dialoghi.size(), 1);
    ASSERT_EQ(m_vista->IdMemorizzati().size(), 1u);
    const int id = m_vista->IdMemorizzati().at(3);
    EXPECT_GT(id, 0);
    // The list names the row, its calculation and its results as the grid shows them.
    CStampaElencoVapore elenco(Risultati(), nullptr);
    elenco.Stampa(5, TB_MONOFASE, id, 2);
    CParametriGriglia griglia;
    elenco.Componi(griglia);
    ASSERT_EQ(griglia.NumeroRighe(), 2);
    EXPECT_EQ(griglia.Numero(2, 1), 3.0);
    EXPECT_EQ(griglia.Numero(2, 2), id);
    EXPECT_EQ(griglia.Testo(2, 3), Risultati().Testo(3, V::CR_POTENZA));
    EXPECT_EQ(griglia.Testo(0, 3), Risultati().Testo(0, V::CR_POTENZA));
}

// A water coil whose liquid runs too slowly in its one circuit is refused
// with its figures: the velocity, the minimum and that no count of circuits
// reaches it, with the flow it would need; the code comes last.
TEST_F(VistaVapore, UnaBatteriaTroppoLentaDiceVelocitaMinimoECheNessunCircuitoBasta)
{
    Condensa(2, "", "40");
    Riga(2, {{V::CD_CIRCUITI, "1"}});
    m_ambiente->m_mostrati.clear();
    m_vista->OnEsegui();
    ASSERT_EQ(m_vista->RigaFallita(), 2);
    const QString motivo = m_vista->MotivoFallimento();
    static const QRegularExpression cifre(
        QStringLiteral("^Velocità del liquido (\\d+[.,]?\\d*) m/s sotto il minimo di (\\d+[.,]?\\d*) m/s con 1 circuiti\\. "
                       "Nessun numero di circuiti la porta al minimo: .*Servono almeno \\d+ l/h di liquido .*"));
    const QRegularExpressionMatch m = cifre.match(motivo);
    ASSERT_TRUE(m.hasMatch()) << motivo.toStdString();
    EXPECT_LT(m.captured(1).toDouble(), m.captured(2).toDouble());
    // The row's notes say what broke, without the code.
    EXPECT_TRUE(Risultati().Testo(2, V::CR_MOTIVO).startsWith(QStringLiteral("Velocità del liquido")));
    EXPECT_FALSE(Risultati().Testo(2, V::CR_MOTIVO).contains(QStringLiteral("7002")));
}

// A single-phase row whose fluid is steam, or a condenser row whose fluid is
// water, is refused naming the fluid as its list shows it and what to change,
// never its internal code.
TEST_F(VistaVapore, UnFluidoSbagliatoSiNominaConCosaCambiare)
{
    Condensa(2, "", "1000");
    Riga(2, {{V::CD_LIQUIDO, "9"}});
    m_vista->OnEsegui();
    EXPECT_EQ(m_vista->RigaFallita(), 2);
    EXPECT_TRUE(m_vista->MotivoFallimento().contains(QStringLiteral("Vapore"))) << m_vista->MotivoFallimento().toStdString();
    EXPECT_TRUE(m_vista->MotivoFallimento().contains(QStringLiteral("Condensatore"))) << m_vista->MotivoFallimento().toStdString();
    EXPECT_FALSE(m_vista->MotivoFallimento().contains(QStringLiteral(" 9 "))) << m_vista->MotivoFallimento().toStdString();
    Condensatore(2);
    Riga(2, {{V::CD_LIQUIDO, "1"}});
    m_vista->OnEsegui();
    EXPECT_EQ(m_vista->RigaFallita(), 2);
    EXPECT_TRUE(m_vista->MotivoFallimento().contains(QStringLiteral("Acqua"))) << m_vista->MotivoFallimento().toStdString();
    EXPECT_TRUE(m_vista->MotivoFallimento().contains(QStringLiteral("Monofase"))) << m_vista->MotivoFallimento().toStdString();
}

// A steam condenser whose tube wall the design temperature's rule thickened
// (the form's list still shows the thinner tube) names the tube it was rated
// on in its designation, on the grid and on what is stored and printed.
TEST_F(VistaVapore, UnaPareteCambiataDaUnaRegolaStaNellaDesignazione)
{
    // The edition's standard geometry on its thinnest copper tube.
    ASSERT_TRUE(m_vista->m_comboGeometria->SelectValue(94));
    m_vista->m_comboGeometria->CaricaComboDipendenti();
    ASSERT_GE(m_vista->m_comboTubo->findText(QStringLiteral("15.88X0.4mm Rame")), 0);
    m_vista->m_comboTubo->setCurrentIndex(m_vista->m_comboTubo->findText(QStringLiteral("15.88X0.4mm Rame")));
    Condensatore(2);
    m_vista->OnEsegui();
    ASSERT_EQ(m_vista->RigaFallita(), 0) << m_vista->MotivoFallimento().toStdString();
    const V::RigaCalcolata& c = Calcolata(2);
    const QString note = Risultati().Testo(2, V::CR_MOTIVO);
    ASSERT_TRUE(note.contains(QStringLiteral("Parete del tubo cambiata da"))) << note.toStdString();
    const QString tubo = TuboNellaDesignazione(c.g.tubo);
    EXPECT_TRUE(Risultati().Testo(2, V::CR_CODICE).endsWith(QLatin1Char(' ') + tubo))
        << Risultati().Testo(2, V::CR_CODICE).toStdString() << " / " << tubo.toStdString();
    EXPECT_TRUE(QString::fromStdString(c.g.codiceBatteria).endsWith(tubo));
    EXPECT_FALSE(m_vista->m_comboTubo->currentText().startsWith(tubo.chopped(2))) << m_vista->m_comboTubo->currentText().toStdString();
}

// The system prints as the other batch screens do: once a run rated its
// rows, "Stampa" puts the system's sheet on paper or PDF (under a header of
// its own, each coil on its row with its code, its inputs and results, and
// what it took from another coil's outlet) and "Stampa griglia" the rated
// coils as the multi-calculation's table, one row each with its code,
// capacity and the air and tube sides; before a run both are greyed.
TEST_F(VistaVapore, IlSistemaSiStampaComeLeAltreSchermateBatch)
{
    for (const int comando : {int(V::ID_STAMPA), int(V::ID_STAMPA_GRIGLIA), int(V::ID_ESPORTA_EXCEL)})
        EXPECT_FALSE(m_vista->OnAggiornaComando(comando)->abilitato) << comando;
    Condensatore(2);
    Condensa(3, "2");
    m_vista->OnEsegui();
    ASSERT_EQ(m_vista->RigaFallita(), 0) << m_vista->MotivoFallimento().toStdString();
    for (const int comando : {int(V::ID_STAMPA), int(V::ID_STAMPA_GRIGLIA), int(V::ID_ESPORTA_EXCEL)})
        EXPECT_TRUE(m_vista->OnAggiornaComando(comando)->abilitato) << comando;

    const QString pdf = m_cartellaPdf.filePath(QStringLiteral("griglia-vapore.pdf"));
    ASSERT_TRUE(m_vista->StampaRisultati().StampaPdf(pdf));
    const QString testo = TestoPdf(pdf).simplified();
    ASSERT_FALSE(testo.isEmpty()) << "poppler-utils are needed to read the PDF";
    // Figures in the print language, Italian here.
    const QLocale l(QLocale::Italian);
    for (int riga : {2, 3}) {
        SCOPED_TRACE(riga);
        const V::RigaCalcolata& c = Calcolata(riga);
        EXPECT_TRUE(testo.contains(QString::fromStdString(c.g.codiceBatteria))) << testo.toStdString();
        for (const double valore : {c.r.potenza / 860.0, c.d.tAriaIngresso, c.r.tUscitaGas, c.massaUscita})
            EXPECT_TRUE(testo.contains(l.toString(RoundTo(valore, 2), 'f', 2))) << valore << "\n" << testo.toStdString();
    }
    // Coil 3's air is coil 2's outlet, and its water coil 2's condensate: said so.
    EXPECT_TRUE(testo.contains(QStringLiteral("aria dall'uscita della batteria 2"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("lato tubi dall'uscita della batteria 2"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("bar(a)")) && testo.contains(l.toString(5.0, 'f', 2)))
        << "the steam pressure: " << testo.toStdString();
    EXPECT_FALSE(testo.contains(QStringLiteral("Indice prezzo"))) << testo.toStdString();

    m_ambiente->App().WriteProfileString(QStringLiteral("Path"), QStringLiteral("ReportPath"),
                                         QStringLiteral(PLUVINA_REPORT_DIR));
    CParametriGriglia dati, risultati;
    m_vista->GriglieMultiCalc(dati, risultati);
    CStampaMultiCalcGrid report(dati, risultati, QStringLiteral("Rossi Impianti"));
    report.CaricaLingua();
    report.GetNomeReport(report.m_strModello);
    ASSERT_TRUE(report.OnInitialUpdate()) << report.UltimoEsito().messaggio.toStdString();
    report.ElaboraDirettive();
    const CParametriGriglia& g = report.Griglia();
    // The template's cells from its first row and column, its figures in
    // either decimal mark.
    const auto cella = [&g](int r, int c) { return g.Testo(r + 1, c + 1); };
    const auto numero = [](QString t) { return t.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
    for (int riga : {2, 3}) {
        const V::RigaCalcolata& c = Calcolata(riga);
        EXPECT_EQ(cella(riga + 3, 3), QString::fromStdString(c.g.codiceBatteria));
        EXPECT_EQ(numero(cella(riga + 3, 18)), RoundTo(c.r.potenza / 860.0, 2));
        EXPECT_EQ(numero(cella(riga + 3, 9)), RoundTo(c.d.tAriaIngresso, 1));
        EXPECT_EQ(numero(cella(riga + 3, 11)), RoundTo(c.r.tUscitaGas, 1));
        EXPECT_EQ(numero(cella(riga + 3, 14)), std::trunc(c.massaUscita));
    }
    EXPECT_EQ(g.AltezzaRiga(8), 0) << "a row after the last coil is blank";
}

// "Stampa Tutti" on the program's own data sheets: each page names the
// row's coil and gives the row's fluid, never the coil or the water of the
// calculation open on the single-phase screen.
TEST_F(VistaVapore, StampaTuttiStampaLaBatteriaDellaRiga)
{
    // The calculation open on the single-phase screen: another coil, chilled water.
    m_doc->m_geom.codiceBatteria = "MONO-5R-24T-1200A";
    Condensatore(2);
    Condensa(3, "2");
    m_vista->OnEsegui();
    ASSERT_EQ(m_vista->RigaFallita(), 0) << m_vista->MotivoFallimento().toStdString();
    const QString pdf = StampaTuttiInPdf();
    ASSERT_EQ(m_vista->IdMemorizzati().size(), 2u);
    ASSERT_FALSE(pdf.isEmpty());
    const QString testo = TestoPdf(pdf);
    if (testo.isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    EXPECT_FALSE(testo.contains(QLatin1String("MONO-5R-24T-1200A")));
    for (int riga : {2, 3}) {
        const QString codice = Risultati().Testo(riga, V::CR_CODICE);
        ASSERT_FALSE(codice.isEmpty());
        EXPECT_TRUE(testo.simplified().contains(codice.simplified())) << "row " << riga << ": " << codice.toStdString();
    }
    // The condensate's density at its own mean temperature, not chilled water's.
    const V::RigaCalcolata& acqua = Calcolata(3);
    const double rho = CreaLiquido(1, 0, 0.0)->Densita(0.5 * (acqua.d.tLiquidoIngresso + acqua.r.tUscitaLiquido));
    EXPECT_LT(rho, 990.0);
    EXPECT_FALSE(testo.contains(QLatin1String("999.7")));
    const QString pdfCopia = QStringLiteral(PLUVINA_SCREENSHOT_DIR "/stampa_tutti_vapore");
    QDir().mkpath(QStringLiteral(PLUVINA_SCREENSHOT_DIR));
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                   pdf, pdfCopia});
}

// Each row's grid price is the price its data sheet prints at the grid's
// multiplier: the steam condenser's too.
TEST_F(VistaVapore, OgniRigaMostraIlPrezzoCheLaSuaSchedaStampa)
{
    theApp().WriteProfileString(QStringLiteral("JOV"), QStringLiteral("Prezzi"), QStringLiteral("1"));
    // The edition's price database, which the program finds beside the others.
    const QString archivioPrezzi = m_ambiente->Archivio(QStringLiteral("przinfo2"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PLUVINA_TEMPLATE_DIR "/przinfo2.db"), archivioPrezzi));
    ASSERT_TRUE(m_prezzi.Open(archivioPrezzi));
    m_doc->m_maker.ImpostaConnessioni(theApp().m_pConnBatterie, &m_prezzi);
    Condensatore(2);
    Condensa(3, "2");
    m_vista->OnEsegui();
    ASSERT_EQ(m_vista->RigaFallita(), 0) << m_vista->MotivoFallimento().toStdString();
    QStringList prezzi;
    for (int riga : {2, 3}) {
        const QString prezzo = Risultati().Testo(riga, V::CR_PREZZO).trimmed();
        EXPECT_GT(QString(prezzo).remove(QLatin1Char(',')).toDouble(), 0.0)
            << "row " << riga << ": " << prezzo.toStdString();
        prezzi << prezzo;
    }
    const QString pdf = StampaTuttiInPdf([](CDlgStampa& d) { TrovaControllo<CEditHNum>(&d, 1027)->SetValore(1.7); });
    ASSERT_EQ(m_vista->IdMemorizzati().size(), 2u);
    ASSERT_FALSE(pdf.isEmpty());
    const QString testo = TestoPdf(pdf);
    if (testo.isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    // Each price as the Italian sheet writes money.
    const CNumeriInLingua italiano(QStringLiteral("Italiano"));
    for (const QString& prezzo : prezzi)
        EXPECT_TRUE(testo.contains(QStringLiteral("€ ") + Denaro(QString(prezzo).remove(QLatin1Char(',')).toDouble())))
            << prezzo.toStdString() << " not printed:\n" << testo.toStdString();
}

TEST_F(VistaVapore, IlCambioDiSchedaTieneLeRigheSeLUtenteLoChiede)
{
    Condensatore(2);
    Condensa(3, "2");
    for (const auto& [risposta, righe] : {std::pair{IDNO, 3}, std::pair{IDYES, 2}}) {
        CSostituisciMessaggi risposte([risposta = risposta](const MessaggioMostrato&) { return risposta; });
        SendMessage(m_vista.get(), WM_TAB_DISATTIVATO, 0, 0);
        SendMessage(m_vista.get(), WM_TAB_ATTIVATO, 0, 0);
        EXPECT_EQ(Dati().NumeroRighe(), righe);
    }
    EXPECT_EQ(Dati().Testo(2, V::CD_TIPO), QString());
    // Leaving the tab keeps the column widths for the next time.
    EXPECT_EQ(theApp().GetProfileInt(QStringLiteral("MultiCalcDataGridGen"), QStringLiteral("C2"), -1),
              Dati().LarghezzaColonna(2));
    EXPECT_EQ(theApp().GetProfileInt(QStringLiteral("MultiCalcRisGridGen"), QStringLiteral("C2"), -1),
              Risultati().LarghezzaColonna(2));
}

TEST_F(VistaVapore, IlPulsanteDelTuboPassaDaAlettatoALiscioEIndietro)
{
    // In the JOV edition the cycle is finned, bare tube, finned; the current
    // row keeps the kind.
    Condensatore(2);
    m_vista->m_gridDati->SetCellaCorrente(2, V::CD_TIPO);
    ASSERT_FALSE(m_vista->m_geom.tuboLiscio);
    m_vista->m_btnTipoTubo->click();
    EXPECT_TRUE(m_vista->m_geom.tuboLiscio);
    EXPECT_FALSE(m_vista->m_comboAletta->isVisible());
    EXPECT_EQ(Dati().Numero(2, V::CD_LISCIO), 1.0);
    m_vista->m_btnTipoTubo->click();
    EXPECT_FALSE(m_vista->m_geom.tuboLiscio);
    EXPECT_FALSE(m_vista->m_geom.spiroidale);
    EXPECT_TRUE(m_vista->m_comboAletta->isVisible());
    EXPECT_EQ(Dati().Numero(2, V::CD_LISCIO), 0.0);
}

TEST_F(VistaVapore, IlSistemaSiSalvaESiRiapreConLaCostruzioneDelleRighe)
{
    Condensatore(2);
    // The push button of a row appends its copy, construction included.
    SendMessage(m_vista.get(), WM_CELLA_SPOSTATA, 2, V::CD_COPIA);
    ASSERT_EQ(Dati().NumeroRighe(), 3);
    for (int c = V::CD_TIPO; c <= V::CD_SPIROIDALE; ++c)
        EXPECT_EQ(Dati().Testo(3, c), Dati().Testo(2, c)) << c;
    EXPECT_NE(Dati().Numero(3, V::CD_GEOMETRIA), 0.0);
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("sistema.gr1"));
    ASSERT_TRUE(m_vista->SalvaGriglia(file));
    Dati().SetNumeroRighe(2);
    ASSERT_TRUE(m_vista->ApriGriglia(file));
    EXPECT_EQ(Dati().NumeroRighe(), 3);
    EXPECT_EQ(Dati().NumeroColonne(), V::COLONNE_DATI);
    EXPECT_EQ(Dati().Numero(3, V::CD_PRESSIONE), 5.0);
    EXPECT_EQ(Dati().Numero(3, V::CD_GEOMETRIA), Dati().Numero(2, V::CD_GEOMETRIA));
    EXPECT_TRUE(Dati().ColonnaNascosta(V::CD_GEOMETRIA));
}

} // namespace

namespace {

// A water coil given 30 % of the first glycol kind in its row is rated with
// that mixture (the same coil on plain water gives more), keeps the mass flow
// typed, and is stored with its glycol; a row without a share has none.
TEST_F(VistaVapore, UnaRigaConGlicoleSiCalcolaConLaSuaMiscelaESiMemorizza)
{
    EXPECT_EQ(Dati().Testo(0, V::CD_TIPO_GLICOLE), QStringLiteral("Tipo glicole"));
    EXPECT_EQ(Dati().Testo(1, V::CD_GLICOLE), QStringLiteral("%"));
    EXPECT_FALSE(Dati().ColonnaNascosta(V::CD_GLICOLE));
    m_vista->m_bSerieAria = false;
    Condensa(2, "", "2000");
    Condensa(3, "", "2000");
    Riga(3, {{V::CD_TIPO_GLICOLE, "0"}, {V::CD_GLICOLE, "30"}});
    m_vista->OnEsegui();
    ASSERT_EQ(m_vista->RigaFallita(), 0) << m_vista->MotivoFallimento().toStdString();
    const V::RigaCalcolata& acqua = Calcolata(2);
    const V::RigaCalcolata& glicole = Calcolata(3);
    EXPECT_EQ(acqua.d.glicole, 0.0);
    EXPECT_EQ(glicole.d.glicole, 30.0);
    EXPECT_EQ(glicole.d.tipoGlicole, 0);
    EXPECT_LT(glicole.r.potenza, acqua.r.potenza);
    EXPECT_NEAR(glicole.massaUscita, 2000.0, 1.0);
    EXPECT_NEAR(acqua.massaUscita, 2000.0, 1.0);
    m_vista->m_gridDati->scrollTo(m_vista->m_gridDati->model()->index(2, V::CD_GLICOLE));
    Fotografa(*m_vista, QStringLiteral("sistema_vapore_glicole"));
    m_vista->OnStampaTutti();
    const QVariantList c = Memorizzata(3, QStringLiteral("CALCOLI"), QStringLiteral("PERCGLICOLE, TIPOGLICOLE"));
    ASSERT_EQ(c.size(), 2);
    EXPECT_EQ(c[0].toInt(), 30);
    EXPECT_EQ(c[1].toInt(), 0);
}

TEST_F(VistaVapore, UnEvaporatoreSiMemorizzaNellaSuaTabella)
{
    Riga(2, {{V::CD_TIPO, "2"}, {V::CD_LIQUIDO, "4"}, {V::CD_T_ARIA, "27"}, {V::CD_UMIDITA, "50"},
             {V::CD_PORTATA_ARIA, "5000"}, {V::CD_TIPO_CALCOLO, "3"}, {V::CD_VALORE, "4"}, {V::CD_LUNGHEZZA, "1000"},
             {V::CD_ALTEZZA, "600"}, {V::CD_CIRCUITI, "12"}, {V::CD_PRESSIONE, "3"}});
    m_vista->OnEsegui();
    ASSERT_EQ(m_vista->RigaFallita(), 0) << m_vista->MotivoFallimento().toStdString();
    const long evap = Conta(QStringLiteral("SELECT COUNT(*) FROM CALCOLIEVAP"));
    const long cond = Conta(QStringLiteral("SELECT COUNT(*) FROM CALCOLICOND"));
    m_vista->OnStampaTutti();
    ASSERT_EQ(m_pagine.size(), 1u);
    EXPECT_EQ(m_pagine[0].tipo, TB_EVAPORATORE);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM CALCOLIEVAP")), evap + 1);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM CALCOLICOND")), cond);
}

// An evaporator row is a direct-expansion coil as the row gives it: liquid
// at its typed inlet temperature expanding to its evaporating pressure, the
// vapour leaving at its typed outlet temperature; stored as such, the typed
// temperatures back in the row after the run.
TEST_F(VistaVapore, UnEvaporatoreSiCalcolaAdEspansioneDirettaComeDiceLaRiga)
{
    const double tSat = CreaRefrigerante(4)->tsat(3.0);
    const QString uscita = QString::number(RoundTo(tSat + 5.0, 2));
    Riga(2, {{V::CD_TIPO, "2"}, {V::CD_LIQUIDO, "4"}, {V::CD_T_ARIA, "27"}, {V::CD_UMIDITA, "50"},
             {V::CD_PORTATA_ARIA, "5000"}, {V::CD_TIPO_CALCOLO, "3"}, {V::CD_VALORE, "4"}, {V::CD_LUNGHEZZA, "1000"},
             {V::CD_ALTEZZA, "600"}, {V::CD_CIRCUITI, "12"}, {V::CD_PRESSIONE, "3"}, {V::CD_T_INGRESSO, "35"},
             {V::CD_T_USCITA, uscita}});
    m_vista->OnEsegui();
    ASSERT_EQ(m_vista->RigaFallita(), 0) << m_vista->MotivoFallimento().toStdString();
    const V::RigaCalcolata& e = Calcolata(2);
    EXPECT_TRUE(e.d.bTempIngresso) << "direct expansion";
    EXPECT_NEAR(e.d.surriscaldamento, 5.0, 0.01);
    EXPECT_GT(e.d.titoloIngresso, 0.1) << "liquid at 35 °C flashes through the valve";
    EXPECT_LT(e.d.titoloIngresso, 0.5);
    EXPECT_GT(e.r.potenza, 0.0);
    EXPECT_EQ(Dati().Testo(2, V::CD_T_INGRESSO), QStringLiteral("35"));
    EXPECT_EQ(Dati().Testo(2, V::CD_T_USCITA), uscita);
    m_vista->OnStampaTutti();
    const QVariantList c = Memorizzata(2, QStringLiteral("CALCOLIEVAP"),
                                       QStringLiteral("ALIMENTAZIONE, SURRISCALDAMENTO, TCONDENSAZIONE"));
    ASSERT_EQ(c.size(), 3);
    EXPECT_EQ(c[0].toDouble(), 0.0) << "stored as direct expansion";
    EXPECT_NEAR(c[1].toDouble(), 5.0, 0.01);
    EXPECT_NEAR(c[2].toDouble(), 35.0, 1e-9);

    // Liquid colder than the evaporating refrigerant cannot feed it: the row says why.
    Riga(2, {{V::CD_T_INGRESSO, QString::number(tSat - 10.0)}});
    m_vista->OnEsegui();
    EXPECT_EQ(m_vista->RigaFallita(), 2);
    EXPECT_TRUE(m_vista->MotivoFallimento().contains(QStringLiteral("°C"))) << m_vista->MotivoFallimento().toStdString();
}

// FENDRIX's standard geometry has no 2 mm fin pitch. A row typed on it and
// rated before its construction was ever stored (the user stayed on the row)
// takes the form's construction as a stored row does: a pitch the geometry
// offers as typed, another its first one, never a refusal of the pitch.
class VistaVaporeFendrix : public VistaVapore {
protected:
    int Ditta() const override { return DITTA_FENDRIX; }
};

TEST_F(VistaVaporeFendrix, UnaRigaAncoraSenzaCostruzionePrendeQuellaDelModulo)
{
    ASSERT_TRUE(m_vista->m_comboGeometria->SelectValue(84));
    m_vista->m_comboGeometria->CaricaComboDipendenti();
    const double primo = m_vista->m_comboPassoAlette->RetrieveCol(1).toDouble();
    ASSERT_GT(primo, 2.0);
    for (const auto& [passo, atteso] : {std::pair{"2", primo}, std::pair{"2.5", 2.5}, std::pair{"3", 3.0}}) {
        SCOPED_TRACE(passo);
        Dati().SetNumeroRighe(2);
        Dati().SetNumero(2, V::CD_GEOMETRIA, 0.0);
        const std::pair<int, const char*> valori[] = {
            {V::CD_TIPO, "3"},          {V::CD_LIQUIDO, "9"},      {V::CD_T_ARIA, "10"},  {V::CD_UMIDITA, "50"},
            {V::CD_PORTATA_ARIA, "5000"}, {V::CD_TIPO_CALCOLO, "3"}, {V::CD_VALORE, "2"},   {V::CD_LUNGHEZZA, "1000"},
            {V::CD_ALTEZZA, "600"},     {V::CD_PRESSIONE, "5"},    {V::CD_PASSO, passo}};
        for (const auto& [colonna, testo] : valori)
            Dati().ImpostaDaUtente(2, colonna, QString::fromLatin1(testo));
        m_vista->OnEsegui();
        ASSERT_EQ(m_vista->RigaFallita(), 0) << m_vista->MotivoFallimento().toStdString();
        EXPECT_EQ(Dati().Numero(2, V::CD_GEOMETRIA), 84.0);
        EXPECT_DOUBLE_EQ(Dati().Numero(2, V::CD_PASSO), atteso);
        EXPECT_DOUBLE_EQ(Calcolata(2).g.passoAletta, atteso);
    }
}

} // namespace
