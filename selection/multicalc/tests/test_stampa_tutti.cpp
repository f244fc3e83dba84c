// Print-all of the multi-calculation screen on a real document and copies of
// the template databases: the checked rows of a mixed batch stored as
// calculations of their kinds in one new project and printed one data sheet
// each, the stored rows read back, a row that cannot be stored, and the
// pages written to a PDF by the program's own data sheets.
#include "ADOConn.h"
#include "ADORecSet.h"
#include "CEditHNum.h"
#include "AmbienteProva.h"
#include "BatteriaTipica.h"
#include "CColonneCond.h"
#include "CColonneEvap.h"
#include "CColonneMono.h"
#include "CDAOCombo.h"
#include "CDlgStampa.h"
#include "CGenBatt.h"
#include "CGeometriaC.h"
#include "CMultiCalcView.h"
#include "CPluvinaDoc.h"
#include "CReportVista.h"
#include "CRigheMemorizzate.h"
#include "CStampaRigheBatch.h"
#include "ColonneMultiCalc.h"
#include "CostruzioneCombo.h"
#include "Fotografia.h"
#include "IdControllo.h"
#include "MotoriBatteria.h"
#include "Numeri.h"
#include "PrezzoDiProva.h"
#include "ReportBatchProva.h"
#include "ServiziVista.h"
#include "TestiMultiCalc.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <memory>

namespace cd = colonne_dati;
namespace cr = colonne_risultati;

// Named: the test sources are compiled together.
namespace stampa_tutti_prova {

// What a page of the print was given, and what the document held while it
// printed (the data sheet reads the document).
struct PaginaStampata {
    int tipo = 0;
    int idCalcolo = 0;
    int pagina = 0;
    dim d;
    geom g;
    risultato r;
    int fluidoDocumento = 0;
    int lunghezzaDocumento = 0;
};

class ReportRegistrato : public CReportBatchProva {
public:
    ReportRegistrato(std::vector<PaginaStampata>& pagine, const CPluvinaDoc& doc) : m_pagine(pagine), m_doc(doc) {}
    bool Stampa(int modo, int tipo, int idCalcolo, int riga) override
    {
        EXPECT_EQ(modo, 5);
        EXPECT_TRUE(m_bBatch);
        m_pagine.push_back({tipo, idCalcolo, riga, *m_pDim, *m_pGeom, *m_pRisultato, m_doc.m_dim.liquido.id,
                            m_doc.m_geom.lunghezza});
        return true;
    }

private:
    std::vector<PaginaStampata>& m_pagine;
    const CPluvinaDoc& m_doc;
};

long Conta(const QString& sql, const QVariantList& valori = {})
{
    ADORecSet rs(theApp().m_pConnCalcoli);
    if (!rs.OpenSql(adOpenStatic, sql, valori, adLockReadOnly) || rs.IsEOF())
        return -1;
    return rs.GetFieldValue(0).toLongLong();
}

// The tables print-all writes, with their row counts.
struct Conteggi {
    long mono, cond, evap, progetti, collegati, risultati, miscele;
    static Conteggi Ora()
    {
        return {Conta(QStringLiteral("SELECT COUNT(*) FROM CALCOLI")),
                Conta(QStringLiteral("SELECT COUNT(*) FROM CALCOLICOND")),
                Conta(QStringLiteral("SELECT COUNT(*) FROM CALCOLIEVAP")),
                Conta(QStringLiteral("SELECT COUNT(*) FROM PROGETTI")),
                Conta(QStringLiteral("SELECT COUNT(*) FROM [CALCOLI PER PROGETTO]")),
                Conta(QStringLiteral("SELECT COUNT(*) FROM RISULTATI")),
                Conta(QStringLiteral("SELECT COUNT(*) FROM MISCELA"))};
    }
};

// The open calculation as the user would find it again: records and identity.
QString StatoDocumento(const CPluvinaDoc& doc)
{
    const dim& d = doc.m_dim;
    const geom& g = doc.m_geom;
    QStringList v;
    for (double x : {d.tAriaIngresso, d.umiditaIngresso, d.portataAria, d.tLiquidoIngresso, d.portataLiquido,
                     d.surriscaldamento, d.pCondensazione, d.tEvaporazione, g.passoAletta, g.altezza,
                     doc.m_altroLiquido.densita()})
        v << QString::number(x, 'g', 17);
    for (int x : {d.liquido.id, d.tipoDato, d.unitaPortataLiquido, g.tubi, g.ranghi, g.circuiti, g.lunghezza,
                  doc.m_nTipoCalcolo, doc.m_nIdCalcolo, doc.m_nIdProgetto, doc.m_nIdCaricato, doc.m_nIdPrecedente,
                  static_cast<int>(doc.m_bNuovoProgetto), static_cast<int>(doc.m_bNuovoCalcolo),
                  doc.m_miscelaLiquido.GetNComp()})
        v << QString::number(x);
    // The offer header is left out: while the batch is in front the
    // document holds the batch's own, which its print window sets.
    v << QString::fromStdString(doc.m_altroLiquido.nome);
    return v.join(QLatin1Char('|'));
}

// The message naming the rows of a print that were not stored.
QString NonMemorizzate(const char* righe)
{
    const QString testo = TestoMultiCalc(199720).arg(QLatin1String(righe));
    EXPECT_TRUE(testo.contains(QLatin1String(righe)));
    return testo;
}

// One row as the user types it: kind, fluid, tube-side cells 8 to 10.
struct RigaProva {
    int tipo;
    int fluido;
    double tAria;
    const char* lato1;
    const char* lato2;
    const char* lato3;
};
constexpr RigaProva MONO{TB_MONOFASE, 1, 0.0, "80", "2000", "8"};
constexpr RigaProva COND{TB_CONDENSATORE, 4, 30.0, "", "45", "25"};
constexpr RigaProva EVAP{TB_EVAPORATORE, 16, 27.0, "", "3", "5"};
// Steam at 2.5 bar a heating air at 5 °C.
constexpr RigaProva VAPORE{TB_CONDENSATORE, 9, 5.0, "2.5", "", "0"};

// The construction of the open calculation in the JOV lists.
constexpr int ID_GEOMETRIA_P25 = 113;
constexpr int ID_TUBO_P25 = 102;
constexpr int ID_ALETTA_P25 = 11;
constexpr int ID_TELAIO_ZN15 = 11;

// The print window answered as a user does: no preview, the PDF ticked,
// `scelte` made, then OK.
GestoreModali StampaInPdf(std::function<void(CDlgStampa&)> scelte = {})
{
    return [scelte = std::move(scelte)](QDialog& d) -> int {
        auto* dialogo = qobject_cast<CDlgStampa*>(&d);
        if (!dialogo)
            return QDialog::Rejected;
        dialogo->show();
        QApplication::processEvents();
        if (auto* anteprima = TrovaControllo<QCheckBox>(dialogo, 1222))
            anteprima->setChecked(false);
        TrovaControllo<QCheckBox>(dialogo, 1224)->setChecked(true);
        if (scelte)
            scelte(*dialogo);
        TrovaControllo<QPushButton>(dialogo, IDOK)->click();
        return dialogo->result();
    };
}

class StampaTutti : public ::testing::Test {
protected:
    void Avvia(int ditta = DITTA_JOV, std::vector<std::pair<QString, QString>> opzioni = {})
    {
        m_ambiente = std::make_unique<CAmbienteProva>(ditta, opzioni);
        ASSERT_TRUE(m_ambiente->Avviato());
        m_doc = std::make_unique<CPluvinaDoc>();
        m_doc->OnNewDocument();
        geom& g = m_doc->m_geom;
        g = BatteriaTipica(3, 8);
        g.passoAletta = 2.5;
        // The edition's P25 3/8 geometry, 0.35 mm copper tube, aluminium fin
        // and galvanised frame, by their ids only: a calculation loaded from
        // the store carries no names for them.
        g.idGeometria = ID_GEOMETRIA_P25;
        g.tipoGeometria = "P25";
        g.tubo.id = ID_TUBO_P25;
        g.aletta.id = ID_ALETTA_P25;
        g.telaio.id = ID_TELAIO_ZN15;
        g.collettoreIn.materiale = g.collettoreOut.materiale = 1; // copper headers
        dim& d = m_doc->m_dim;
        d = CondizioniTipiche(false);
        d.unitaPortataAria = 11;
        d.tipoUmidita = 1;
        d.tCondensazione = 40.0;
        d.sottoraffreddamento = 2.0;
        m_doc->m_nTipoCalcolo = TB_MONOFASE;
        m_doc->m_strCliente = QStringLiteral("Cliente aperto");
    }

    void Schermata()
    {
        m_vista = std::make_unique<CMultiCalcView>(m_doc.get());
        m_vista->resize(1400, 800);
        m_vista->OnInitialUpdate();
        m_vista->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_vista.get()));
    }

    void SetUp() override
    {
        CServiziVista s;
        s.creaReport = [this](TipoReport, CPluvinaView*) -> std::unique_ptr<CReportCalcolo> {
            return std::make_unique<ReportRegistrato>(m_pagine, *m_doc);
        };
        m_servizi = std::make_unique<CSostituisciServizi>(s);
    }

    void TearDown() override
    {
        m_vista.reset();
        m_doc.reset();
        m_servizi.reset();
        m_ambiente.reset();
    }

    CParametriGriglia& Dati() { return m_vista->ParametriDati(); }
    CParametriGriglia& Risultati() { return m_vista->ParametriRisultati(); }

    void Scrivi(int riga, const RigaProva& c)
    {
        CParametriGriglia& p = Dati();
        if (p.NumeroRighe() < riga)
            p.SetNumeroRighe(riga);
        const auto n = [](double v) { return QString::number(v, 'g', 13); };
        p.SetTesto(riga, cd::LUNGHEZZA, QString::number(900 + 100 * riga));
        p.SetTesto(riga, cd::ALTEZZA, n(16 * 25.0));
        p.SetTesto(riga, cd::T_ARIA, n(c.tAria));
        p.SetTesto(riga, cd::UMIDITA, QStringLiteral("40"));
        p.SetTesto(riga, cd::DOVERE, QStringLiteral("3"));
        p.SetTesto(riga, cd::PORTATA_ARIA, n(3000.0 + 250.0 * riga));
        p.SetTesto(riga, cd::LATO_TUBI_1, QLatin1String(c.lato1));
        p.SetTesto(riga, cd::LATO_TUBI_2, QLatin1String(c.lato2));
        p.SetTesto(riga, cd::LATO_TUBI_3, QLatin1String(c.lato3));
        p.SetTesto(riga, cd::PASSO_ALETTE, QStringLiteral("2.5"));
        p.SetTesto(riga, cd::TIPO, QString::number(c.tipo));
        p.SetTesto(riga, cd::FLUIDO, QString::number(c.fluido));
    }

    void Calcola()
    {
        m_vista->OnComando(CMultiCalcView::ID_CALCOLA);
        for (int r = 2; r <= Dati().NumeroRighe(); ++r)
            if (Dati().Testo(r, cd::LUNGHEZZA) != QLatin1String("0"))
                ASSERT_EQ(Risultati().Testo(r, cr::SPUNTA), QStringLiteral("1"))
                    << "row " << r << ": " << Risultati().Testo(r, cr::POTENZA).toStdString();
    }

    // Row 2 a single-phase coil in edition `ditta`, rated and printed alone: its page.
    PaginaStampata RigaMonoStampata(int ditta)
    {
        Avvia(ditta);
        Schermata();
        Scrivi(2, MONO);
        Calcola();
        m_vista->OnComando(CMultiCalcView::ID_STAMPA_TUTTI);
        EXPECT_EQ(m_pagine.size(), 1u);
        return m_pagine.empty() ? PaginaStampata{} : m_pagine[0];
    }

    // Started in JOV with the program's data sheets printing to PDF files
    // (and the configuration values `altre`): the folder of the PDFs.
    QString AvviaConIFogliDelProgramma(std::vector<std::pair<QString, QString>> altre = {})
    {
        const QString pdf = m_cartella.filePath(QStringLiteral("pdf"));
        QDir().mkpath(pdf);
        altre.insert(altre.begin(), {{QStringLiteral("Path/ReportPath"), QStringLiteral(PLUVINA_REPORT_DIR)},
                                     {QStringLiteral("Path/PDFPath"), pdf},
                                     {QStringLiteral("Path/PDFPathDIRECT"), m_cartella.filePath(QStringLiteral("diretto"))},
                                     {QStringLiteral("Options/StampaLang"), QStringLiteral("Italiano")}});
        Avvia(DITTA_JOV, altre);
        return pdf;
    }

    // The program's own reports on the open document.
    CServiziVista ServiziDelProgramma()
    {
        CServiziVista s;
        s.creaReport = [this](TipoReport tipo, CPluvinaView*) -> std::unique_ptr<CReportCalcolo> {
            return std::make_unique<CReportVista>(tipo, m_doc.get());
        };
        return s;
    }

    // The stored calculation `id` of kind `tipo` loaded into a document of its own.
    std::unique_ptr<CPluvinaDoc> Ricarica(int tipo, int id)
    {
        auto copia = std::make_unique<CPluvinaDoc>();
        copia->OnNewDocument();
        std::unique_ptr<CColonneCalcolo> colonne;
        if (tipo == TB_CONDENSATORE)
            colonne = std::make_unique<CColonneCond>();
        else if (tipo == TB_EVAPORATORE)
            colonne = std::make_unique<CColonneEvap>();
        else
            colonne = std::make_unique<CColonneMono>();
        EXPECT_TRUE(copia->CaricaCalcolo(*colonne, id));
        return copia;
    }

    std::unique_ptr<CAmbienteProva> m_ambiente;
    std::unique_ptr<CSostituisciServizi> m_servizi;
    std::unique_ptr<CPluvinaDoc> m_doc;
    std::unique_ptr<CMultiCalcView> m_vista;
    std::vector<PaginaStampata> m_pagine;
    QTemporaryDir m_cartella;
};

TEST_F(StampaTutti, CheckedRowsOfAMixedBatchAreStoredInTheirTablesUnderOneNewProjectAndPrinted)
{
    Avvia();
    Schermata();
    Scrivi(2, MONO);
    Scrivi(3, COND);
    Scrivi(4, EVAP);
    Scrivi(5, MONO);
    Calcola();
    // The user leaves row 5 out of the print.
    Risultati().SetTesto(5, cr::SPUNTA, QStringLiteral("0"));
    const QString prima = StatoDocumento(*m_doc);
    // The last project was deleted: the next id the table gives is not the largest left plus one.
    ASSERT_TRUE(theApp().m_pConnCalcoli->Execute(QStringLiteral("INSERT INTO PROGETTI (Ditta) VALUES (2)"), {}));
    const long cancellato = Conta(QStringLiteral("SELECT MAX(IDPROGETTO) FROM PROGETTI"));
    ASSERT_TRUE(theApp().m_pConnCalcoli->Execute(QStringLiteral("DELETE FROM PROGETTI WHERE IDPROGETTO = ?1"), {static_cast<qlonglong>(cancellato)}));
    const Conteggi c0 = Conteggi::Ora();

    EXPECT_TRUE(m_vista->OnAggiornaComando(CMultiCalcView::ID_STAMPA_TUTTI)->abilitato);
    m_vista->OnComando(CMultiCalcView::ID_STAMPA_TUTTI);

    EXPECT_TRUE(m_ambiente->m_mostrati.empty()) << m_ambiente->m_mostrati.front().testo.toStdString();
    ASSERT_EQ(m_pagine.size(), 3u);
    const Conteggi c1 = Conteggi::Ora();
    EXPECT_EQ(c1.mono, c0.mono + 1);
    EXPECT_EQ(c1.cond, c0.cond + 1);
    EXPECT_EQ(c1.evap, c0.evap + 1);
    EXPECT_EQ(c1.progetti, c0.progetti + 1) << "one project for the whole print";
    EXPECT_EQ(c1.collegati, c0.collegati + 3);
    const long progetto = Conta(QStringLiteral("SELECT MAX(IDPROGETTO) FROM PROGETTI"));
    EXPECT_EQ(progetto, cancellato + 1) << "the project's id is the one its insert was given";

    const int righe[] = {2, 3, 4};
    const RigaProva casi[] = {MONO, COND, EVAP};
    for (std::size_t i = 0; i < 3; ++i) {
        const PaginaStampata& p = m_pagine[i];
        const int riga = righe[i];
        SCOPED_TRACE(QStringLiteral("row %1, kind %2").arg(riga).arg(casi[i].tipo).toStdString());
        EXPECT_EQ(p.tipo, casi[i].tipo);
        EXPECT_EQ(p.pagina, static_cast<int>(i) + 1);
        EXPECT_GT(p.idCalcolo, 0);
        EXPECT_EQ(m_vista->IdMemorizzati().at(riga), p.idCalcolo);
        // The page is the row as rated, and the document held it while the page printed.
        EXPECT_EQ(p.d.liquido.id, casi[i].fluido);
        EXPECT_EQ(p.fluidoDocumento, casi[i].fluido);
        EXPECT_EQ(p.g.lunghezza, 900 + 100 * riga);
        EXPECT_EQ(p.lunghezzaDocumento, p.g.lunghezza);
        // Its headers sized after the rating, as its screen sizes them.
        EXPECT_GT(p.g.collettoreOut.diametroEsterno, 0.0);
        EXPECT_EQ(FormatNumero(p.r.potenza / 860.0, 2), Risultati().Testo(riga, cr::POTENZA));
        EXPECT_EQ(Conta(QStringLiteral("SELECT IDPROGETTO FROM [CALCOLI PER PROGETTO] WHERE IDCALC = ?1 AND TIPO = ?2"),
                        {p.idCalcolo, p.tipo}),
                  progetto);

        // Read back, the stored calculation is the coil and the state the page showed.
        const auto copia = Ricarica(p.tipo, p.idCalcolo);
        EXPECT_EQ(copia->m_nTipoCalcolo, p.tipo);
        EXPECT_EQ(copia->m_nIdProgetto, progetto);
        EXPECT_EQ(copia->m_dim.liquido.id, casi[i].fluido);
        EXPECT_EQ(copia->m_geom.lunghezza, p.g.lunghezza);
        EXPECT_EQ(copia->m_geom.tubi, p.g.tubi);
        EXPECT_EQ(copia->m_geom.ranghi, p.g.ranghi);
        EXPECT_NEAR(copia->m_dim.tAriaIngresso, p.d.tAriaIngresso, 1e-9);
        // The results stored with it are those printed (capacity at position 22, kcal/h).
        ADORecSet ris(theApp().m_pConnCalcoli);
        ASSERT_TRUE(ris.OpenSql(adOpenStatic, QStringLiteral("SELECT * FROM RISULTATI WHERE IDCALCOLI = ?1 AND TIPOTABELLA = ?2"),
                                {p.idCalcolo, p.tipo}, adLockReadOnly));
        // Every printed row has results, a row rated with a warning too.
        ASSERT_FALSE(ris.IsEOF()) << "status " << p.r.errore;
        EXPECT_DOUBLE_EQ(ris.GetFieldValue(22).toDouble(), p.r.potenza);
    }
    // The open calculation is as it was: records, ids and project.
    EXPECT_EQ(StatoDocumento(*m_doc), prima);
}

// A row rated with a warning (a status that comes with results) is stored
// with its results; a failed one without.
TEST_F(StampaTutti, ARowRatedWithAWarningIsStoredWithItsResults)
{
    const PaginaStampata rated = RigaMonoStampata(DITTA_JOV);
    struct Caso {
        int stato;
        bool conRisultati;
    };
    for (const Caso c : {Caso{STATO_AVVICINAMENTO, true}, Caso{STATO_DP_LIQUIDO, true}, Caso{STATO_CONVERGENZA, false}}) {
        SCOPED_TRACE(c.stato);
        risultato r = rated.r;
        r.errore = c.stato;
        CStampaRigheBatch stampa(*m_doc);
        const int id = stampa.Memorizza(TB_MONOFASE, rated.d, rated.g, r, DatiRigaStampa{});
        ASSERT_GT(id, 0);
        ADORecSet ris(theApp().m_pConnCalcoli);
        ASSERT_TRUE(ris.OpenSql(adOpenStatic, QStringLiteral("SELECT * FROM RISULTATI WHERE IDCALCOLI = ?1 AND TIPOTABELLA = ?2"),
                                {id, TB_MONOFASE}, adLockReadOnly));
        EXPECT_EQ(!ris.IsEOF(), c.conRisultati);
    }
}

// A row printed again after its stored calculation was saved in place keeps
// its number while the calculation holds what the row stored; saved with
// another value, the row is stored anew.
TEST_F(StampaTutti, ARowPrintedAgainKeepsItsNumberWhileItsCalculationHoldsTheSame)
{
    const PaginaStampata rated = RigaMonoStampata(DITTA_JOV);
    ADOConn& conn = *theApp().m_pConnCalcoli;
    CRigheMemorizzate memorizzate;
    const auto stampa = [&] {
        CStampaRigheBatch riga(*m_doc, std::nullopt, &memorizzate);
        const int id = riga.Memorizza(TB_MONOFASE, rated.d, rated.g, rated.r, DatiRigaStampa{});
        memorizzate.Fine(&conn, true);
        return id;
    };
    const int id = stampa();
    ASSERT_GT(id, 0);
    // Saved in place just as it was: only its stamp and time move.
    ASSERT_TRUE(conn.Execute(QStringLiteral("UPDATE CALCOLI SET TIMBRO = TIMBRO + 1, ORASALVATAGGIO = '2026-01-01 08:00:00' "
                                            "WHERE IDCALCOLI = ?1"),
                             {id}));
    EXPECT_EQ(stampa(), id);
    ASSERT_TRUE(conn.Execute(QStringLiteral("UPDATE CALCOLI SET TIMBRO = TIMBRO + 1, LUNGHEZZA = LUNGHEZZA + 100 WHERE IDCALCOLI = ?1"),
                             {id}));
    EXPECT_GT(stampa(), id);
}

// In LUMO each stored row of a batch keeps its own customer, reference and
// position, whatever the last print window left in the configuration, and
// the open calculation keeps its own header once the print is over.
TEST_F(StampaTutti, EachLumoRowIsStoredWithItsOwnReferenceAndPosition)
{
    const PaginaStampata rated = RigaMonoStampata(DITTA_LUMO);
    m_doc->ImpostaIntestazione({QStringLiteral("Cliente aperto"), QStringLiteral("Rif aperto"), QStringLiteral("Pos aperta"), {}});
    for (const char* nome : {"CLIENTE", "RIFERIMENTO", "POSIZIONE"})
        theApp().WriteProfileString(QStringLiteral("LUMO"), QLatin1String(nome), QStringLiteral("altra stampa"));
    {
        CStampaRigheBatch stampa(*m_doc, IntestazioneOfferta{QStringLiteral("Cliente stampa"), {}, {}, {}});
        for (const int riga : {1, 2}) {
            DatiRigaStampa dati;
            dati.cliente = QStringLiteral("Cliente stampa");
            dati.riferimento = QStringLiteral("Rif %1").arg(riga);
            dati.posizione = QStringLiteral("Pos %1").arg(riga);
            const int id = stampa.Memorizza(TB_MONOFASE, rated.d, rated.g, rated.r, dati);
            ASSERT_GT(id, 0);
            const auto copia = Ricarica(TB_MONOFASE, id);
            EXPECT_EQ(copia->m_strRiferimento, dati.riferimento);
            EXPECT_EQ(copia->m_strPosizione, dati.posizione);
            ADORecSet ris(theApp().m_pConnCalcoli);
            ASSERT_TRUE(ris.OpenSql(adOpenStatic, QStringLiteral("SELECT * FROM RISULTATI WHERE IDCALCOLI = ?1 AND TIPOTABELLA = ?2"),
                                    {id, TB_MONOFASE}, adLockReadOnly));
            ASSERT_FALSE(ris.IsEOF());
            EXPECT_EQ(ris.GetFieldValue(0).toString(), dati.cliente);
            EXPECT_EQ(ris.GetFieldValue(1).toString(), dati.riferimento);
            EXPECT_EQ(ris.GetFieldValue(69).toString(), dati.posizione);
        }
    }
    EXPECT_EQ(m_doc->m_strRiferimento, QStringLiteral("Rif aperto"));
    EXPECT_EQ(m_doc->m_strPosizione, QStringLiteral("Pos aperta"));
}

// The records of the open calculation's construction through lists of their
// own, as a coil screen fills them from what the user chose in its lists.
geom CostruzioneComeSchermata(const geom& base, CMaker& regole)
{
    ADOConn* conn = theApp().m_pConnBatterie;
    QWidget modulo;
    CGeometriaC geometria(&modulo);
    CDAOCombo passi(&modulo), tubi(&modulo), alette(&modulo), telaio(&modulo), collettori(&modulo);
    telaio.SetColumns(conn, 0, 2);
    EXPECT_TRUE(telaio.Open(QStringLiteral("TELAIO: SPESSORE E MATERIALE"), CDAOCombo::SORGENTE_QUERY, g_nDitta));
    telaio.Load();
    geometria.Init(conn, &passi, &tubi, &alette, nullptr, &telaio, &collettori, false);
    EXPECT_TRUE(geometria.SelectValue(base.idGeometria));
    geometria.CaricaComboDipendenti();
    EXPECT_TRUE(tubi.SelectValue(base.tubo.id));
    EXPECT_TRUE(alette.SelectValue(base.aletta.id));
    EXPECT_TRUE(telaio.SelectValue(base.telaio.id));
    EXPECT_TRUE(collettori.SelectValue(base.collettoreIn.materiale));
    geom g = base;
    CopiaCostruzione({&geometria, &tubi, &alette, &telaio, &collettori}, g, regole);
    return g;
}

// Every printed row's coil code is the one its coil screen gives the same
// coil: tube, fin and frame codes of the construction it was rated on, never
// left out (a calculation loaded from the store carries only their ids) nor
// a former calculation's; its frame is the construction's.
TEST_F(StampaTutti, EachRowIsStoredAndPrintedWithItsCoilScreensCode)
{
    struct Nomi {
        const char* caso;
        const char* tubo;
        const char* aletta;
        const char* telaio;
    };
    const Nomi casi[] = {{"names not loaded", "", "", ""}, {"a former calculation's names", "5/8", "AL-O", "Al 2.0"}};
    for (const Nomi& nomi : casi) {
        SCOPED_TRACE(nomi.caso);
        m_pagine.clear();
        // The application of the run before goes before this run's starts.
        m_vista.reset();
        m_doc.reset();
        m_ambiente.reset();
        Avvia();
        geom& aperta = m_doc->m_geom;
        aperta.tubo.codice = nomi.tubo;
        aperta.aletta.codice = nomi.aletta;
        aperta.telaio.codice = nomi.telaio;
        const geom costruzione = CostruzioneComeSchermata(aperta, m_doc->m_maker);
        ASSERT_EQ(costruzione.tubo.codice, "3/8");
        ASSERT_EQ(costruzione.aletta.codice, "AL-L");
        ASSERT_EQ(costruzione.telaio.codice, "Zn 1.5");
        Schermata();
        Scrivi(2, MONO);
        Scrivi(3, COND);
        Scrivi(4, EVAP);
        Calcola();
        m_vista->OnComando(CMultiCalcView::ID_STAMPA_TUTTI);
        ASSERT_EQ(m_pagine.size(), 3u);

        const char* prefissi[] = {"3/8-AL-L P25AC 3R-", "3/8-AL-L-Zn 1.5 P25COND 3R-", "3/8-AL-L P25ED 3R-"};
        for (std::size_t i = 0; i < 3; ++i) {
            const PaginaStampata& p = m_pagine[i];
            const int riga = static_cast<int>(i) + 2;
            SCOPED_TRACE(QStringLiteral("row %1, kind %2").arg(riga).arg(p.tipo).toStdString());
            // The coil screen's code: its construction's names on the coil as rated and sized.
            geom schermata = p.g;
            schermata.tubo.codice = costruzione.tubo.codice;
            schermata.aletta.codice = costruzione.aletta.codice;
            schermata.telaio.codice = costruzione.telaio.codice;
            schermata.tipoGeometria = costruzione.tipoGeometria;
            const std::string atteso = m_doc->m_maker.CodiceBatteria(schermata, p.tipo, &p.d).toStdString();
            EXPECT_EQ(atteso.rfind(prefissi[i], 0), 0u) << atteso;
            EXPECT_EQ(p.g.codiceBatteria, atteso);
            EXPECT_EQ(Risultati().Testo(riga, cr::CODICE).toStdString(), atteso);
            ADORecSet ris(theApp().m_pConnCalcoli);
            ASSERT_TRUE(ris.OpenSql(adOpenStatic,
                                    QStringLiteral("SELECT * FROM RISULTATI WHERE IDCALCOLI = ?1 AND TIPOTABELLA = ?2"),
                                    {p.idCalcolo, p.tipo}, adLockReadOnly));
            ASSERT_FALSE(ris.IsEOF());
            EXPECT_EQ(ris.GetFieldValue(9).toString().toStdString(), atteso);
            EXPECT_EQ(ris.GetFieldValue(10).toString().toStdString(), "3/8");
            EXPECT_EQ(ris.GetFieldValue(11).toString().toStdString(), "AL-L");
            // The frame the sheet names and the weight counts is the construction's too.
            EXPECT_EQ(p.g.telaio.tipoMateriale, costruzione.telaio.tipoMateriale);
            EXPECT_DOUBLE_EQ(p.g.telaio.spessore, costruzione.telaio.spessore);
        }
        // The open calculation keeps the names it had.
        EXPECT_EQ(m_doc->m_geom.tubo.codice, nomi.tubo);
    }
}

// A user liquid and a liquid mixture keep the properties they were rated
// with, and the mixture its components.
TEST_F(StampaTutti, AUserLiquidRowKeepsItsPropertiesAndItsMixture)
{
    for (const int codice : {3, 32}) {
        SCOPED_TRACE(codice);
        m_pagine.clear();
        Avvia();
        liq& l = m_doc->m_dim.liquido;
        l.id = codice;
        l.nome = "Olio diatermico";
        l.coefficienti = {2100.0, 870.0, 0.012, 0.14};
        m_doc->m_altroLiquido = l;
        if (codice == 32) {
            const auto catalogo = CMisceleLiq::Catalogo();
            ASSERT_GE(catalogo.size(), 2u);
            m_doc->m_miscelaLiquido.Add(catalogo[0].nome, 60.0, catalogo[0].pesoMolecolare);
            m_doc->m_miscelaLiquido.Add(catalogo[1].nome, 40.0, catalogo[1].pesoMolecolare);
        }
        Schermata();
        Scrivi(2, {TB_MONOFASE, codice, 0.0, "80", "2000", "8"});
        Calcola();
        const long miscele = Conta(QStringLiteral("SELECT COUNT(*) FROM MISCELA"));
        m_vista->OnComando(CMultiCalcView::ID_STAMPA_TUTTI);
        ASSERT_EQ(m_pagine.size(), 1u);
        const int id = m_pagine[0].idCalcolo;
        ADORecSet rs(theApp().m_pConnCalcoli);
        ASSERT_TRUE(rs.OpenSql(adOpenStatic, QStringLiteral("SELECT * FROM CALCOLI WHERE IDCALCOLI = ?1"), {id},
                               adLockReadOnly));
        ASSERT_FALSE(rs.IsEOF());
        EXPECT_DOUBLE_EQ(rs.GetFieldValue(29).toDouble(), 0.14);
        EXPECT_DOUBLE_EQ(rs.GetFieldValue(30).toDouble(), 0.012);
        EXPECT_DOUBLE_EQ(rs.GetFieldValue(31).toDouble(), 870.0);
        EXPECT_DOUBLE_EQ(rs.GetFieldValue(32).toDouble(), 2100.0);
        EXPECT_EQ(rs.GetFieldValue(33).toString(), QStringLiteral("Olio diatermico"));
        EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM MISCELA")), miscele + (codice == 32 ? 2 : 0));

        const auto copia = Ricarica(TB_MONOFASE, id);
        EXPECT_EQ(copia->m_dim.liquido.id, codice);
        EXPECT_EQ(copia->m_altroLiquido.coefficienti, l.coefficienti);
        EXPECT_EQ(copia->m_miscelaLiquido.GetNComp(), codice == 32 ? 2 : 0);
        m_vista.reset();
        m_doc.reset();
        m_ambiente.reset();
    }
}

// A row whose store fails is not printed, the user is told which, and the
// rows stored after it still share one project; with nothing writable
// nothing is printed and nothing is left behind.
TEST_F(StampaTutti, ARowThatCannotBeStoredIsNotPrintedAndTheUserIsTold)
{
    Avvia();
    Schermata();
    Scrivi(2, COND);
    Scrivi(3, MONO);
    Scrivi(4, MONO);
    Calcola();
    const QString prima = StatoDocumento(*m_doc);
    // Condensers cannot be written: the first row's store (with the project it opens) fails whole.
    ASSERT_TRUE(theApp().m_pConnCalcoli->Execute(
        QStringLiteral("CREATE TRIGGER NO_COND BEFORE INSERT ON CALCOLICOND BEGIN SELECT RAISE(ABORT, 'sola lettura'); END"),
        {}));
    const Conteggi c0 = Conteggi::Ora();
    m_vista->OnComando(CMultiCalcView::ID_STAMPA_TUTTI);

    ASSERT_EQ(m_pagine.size(), 2u);
    for (const PaginaStampata& p : m_pagine)
        EXPECT_EQ(p.tipo, TB_MONOFASE);
    EXPECT_EQ(m_vista->IdMemorizzati().count(2), 0u);
    const Conteggi c1 = Conteggi::Ora();
    EXPECT_EQ(c1.cond, c0.cond);
    EXPECT_EQ(c1.mono, c0.mono + 2);
    EXPECT_EQ(c1.progetti, c0.progetti + 1) << "the failed row's project went with it";
    EXPECT_EQ(c1.collegati, c0.collegati + 2);
    ASSERT_FALSE(m_ambiente->m_mostrati.empty());
    EXPECT_EQ(m_ambiente->m_mostrati.back().testo, NonMemorizzate("2"));
    EXPECT_EQ(StatoDocumento(*m_doc), prima);

    // A database that takes no writes: the rows stored before print again
    // under their own calculations, the other is not printed, the user told.
    m_pagine.clear();
    m_ambiente->m_mostrati.clear();
    ASSERT_TRUE(theApp().m_pConnCalcoli->Execute(QStringLiteral("PRAGMA query_only = ON"), {}));
    const Conteggi c2 = Conteggi::Ora();
    const std::map<int, int> memorizzati = m_vista->IdMemorizzati();
    m_vista->OnComando(CMultiCalcView::ID_STAMPA_TUTTI);
    theApp().m_pConnCalcoli->Execute(QStringLiteral("PRAGMA query_only = OFF"), {});
    EXPECT_EQ(m_pagine.size(), 2u);
    EXPECT_EQ(m_vista->IdMemorizzati(), memorizzati);
    const Conteggi c3 = Conteggi::Ora();
    EXPECT_EQ(c3.mono, c2.mono);
    EXPECT_EQ(c3.progetti, c2.progetti);
    EXPECT_EQ(c3.risultati, c2.risultati);
    ASSERT_FALSE(m_ambiente->m_mostrati.empty());
    EXPECT_EQ(m_ambiente->m_mostrati.back().testo, NonMemorizzate("2"));
    EXPECT_EQ(StatoDocumento(*m_doc), prima);
}

TEST_F(StampaTutti, WithNoCheckedRowNothingIsStoredAndTheUserIsTold)
{
    Avvia();
    Schermata();
    Scrivi(2, MONO);
    Calcola();
    Risultati().SetTesto(2, cr::SPUNTA, QStringLiteral("0"));
    const Conteggi c0 = Conteggi::Ora();
    m_vista->OnComando(CMultiCalcView::ID_STAMPA_TUTTI);
    EXPECT_TRUE(m_pagine.empty());
    EXPECT_EQ(Conteggi::Ora().progetti, c0.progetti);
    ASSERT_EQ(m_ambiente->m_mostrati.size(), 1u);
    EXPECT_EQ(m_ambiente->m_mostrati[0].testo, TestoMultiCalc(199710));
    EXPECT_FALSE(m_ambiente->m_mostrati[0].testo.isEmpty());
}

// Each row's price index is its coil's one price (the price its data sheet
// and the price screen give) against row 2's.
TEST_F(StampaTutti, EachRowsPriceIndexIsItsCoilsOnePriceAgainstRowTwos)
{
    Avvia(DITTA_JOV, {{QStringLiteral("JOV/Prezzi"), QStringLiteral("1")}});
    const CPrezzoDiProva prezzi;
    Schermata();
    for (int r = 2; r <= 4; ++r)
        Scrivi(r, MONO);
    Calcola();
    const auto prezzo = [&](int r) {
        const auto& richieste = prezzi.Richieste();
        const auto sua = std::find_if(richieste.rbegin(), richieste.rend(), [&](const CPrezzoDiProva::Richiesta& q) {
            return q.g.lunghezza == Dati().Testo(r, cd::LUNGHEZZA).toInt();
        });
        EXPECT_NE(sua, richieste.rend()) << "row " << r << " not priced";
        return sua == richieste.rend() ? -1.0 : sua->prezzo;
    };
    EXPECT_EQ(Risultati().Testo(2, cr::INDICE_PREZZO), QStringLiteral("100"));
    for (int r = 3; r <= 4; ++r)
        EXPECT_NEAR(Risultati().Testo(r, cr::INDICE_PREZZO).toDouble(), prezzo(r) / prezzo(2) * 100.0, 0.006)
            << "row " << r;
}

// ------------------------------------------------------------------ on paper

QString Esegui(const QString& programma, const QStringList& argomenti)
{
    QProcess p;
    p.start(programma, argomenti);
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The program's data sheets, through the print dialog as the user fills it
// ("Export to PDF", no preview): one PDF with a page of each row's own kind.
TEST_F(StampaTutti, TheCheckedRowsPrintOnTheirOwnDataSheetsInOnePdf)
{
    const QString pdf = AvviaConIFogliDelProgramma();
    const CSostituisciServizi servizi(ServiziDelProgramma());
    int dialoghi = 0;
    QString clienteDialogo;
    CSostituisciModali modali([&](QDialog& d) -> int {
        auto* dialogo = qobject_cast<CDlgStampa*>(&d);
        if (!dialogo)
            return QDialog::Rejected;
        ++dialoghi;
        dialogo->show();
        QApplication::processEvents();
        Fotografa(*dialogo, QStringLiteral("stampa-tutti-dialogo"));
        // The customer typed on the screen.
        if (auto* cliente = TrovaControllo<QLineEdit>(dialogo, 1017))
            clienteDialogo = cliente->text();
        if (auto* anteprima = TrovaControllo<QCheckBox>(dialogo, 1222))
            anteprima->setChecked(false);
        TrovaControllo<QCheckBox>(dialogo, 1224)->setChecked(true);
        // The offer line: multiplier, exchange rate and extra amount.
        TrovaControllo<CEditHNum>(dialogo, 1027)->SetValore(2.2);
        TrovaControllo<CEditHNum>(dialogo, 1024)->SetValore(1.25);
        TrovaControllo<CEditHNum>(dialogo, 1069)->SetValore(150.0);
        TrovaControllo<QPushButton>(dialogo, IDOK)->click();
        return dialogo->result();
    });
    Schermata();
    Scrivi(2, MONO);
    Scrivi(3, COND);
    Scrivi(4, EVAP);
    Calcola();
    const QString prima = StatoDocumento(*m_doc);
    TrovaControllo<QLineEdit>(m_vista.get(), 1017)->setText(QStringLiteral("Ditta Verdi"));

    m_vista->OnComando(CMultiCalcView::ID_STAMPA_TUTTI);

    EXPECT_EQ(dialoghi, 1) << "one dialog for the whole print";
    EXPECT_EQ(clienteDialogo, QStringLiteral("Ditta Verdi"));
    // The data sheets warn of the coil weight (the run sizes no headers); nothing else is said.
    for (const auto& m : m_ambiente->m_mostrati)
        EXPECT_TRUE(m.testo.contains(QStringLiteral("/v57"))) << m.testo.toStdString();
    ASSERT_EQ(m_vista->IdMemorizzati().size(), 3u);
    const QStringList file = QDir(pdf).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(file.size(), 1);
    const QString percorso = QDir(pdf).filePath(file.first());
    EXPECT_TRUE(file.first().startsWith(QStringLiteral("Ditta Verdi"))) << file.first().toStdString();
    static const QRegularExpression pagine(QStringLiteral("Pages:\\s+(\\d+)"));
    EXPECT_GE(pagine.match(Esegui(QStringLiteral("pdfinfo"), {percorso})).captured(1).toInt(), 3);
    const QString testo = Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), percorso, QStringLiteral("-")});
    for (int riga = 2; riga <= 4; ++riga) {
        // As the Italian sheet writes it.
        const QString potenza = QString::asprintf("%.2f", Risultati().Numero(riga, cr::POTENZA)).replace(QLatin1Char('.'), QLatin1Char(','));
        EXPECT_TRUE(testo.contains(potenza)) << "row " << riga << " capacity " << potenza.toStdString();
    }
    // Each sheet names its coil by the code its coil screen gives it.
    for (const char* codice : {"3/8-AL-L P25AC 3R-", "3/8-AL-L-Zn 1.5 P25COND 3R-", "3/8-AL-L P25ED 3R-"})
        EXPECT_TRUE(testo.contains(QLatin1String(codice))) << codice;
    EXPECT_FALSE(testo.contains(QStringLiteral("-- P25")));
    EXPECT_FALSE(testo.contains(QStringLiteral("Materiale non definito")));
    // Each row on its own kind's data sheet.
    for (const char* titolo : {"Scheda tecnica batteria monofase", "Scheda tecnica condensatore", "Scheda tecnica evaporatore"})
        EXPECT_TRUE(testo.contains(QLatin1String(titolo))) << titolo;
    // Each sheet prints its row's design limits by its coil screen's rules
    // (the single-phase row: air at 0 °C, water at 80 °C), never the
    // values a document holds before any coil screen has rated it.
    EXPECT_TRUE(testo.contains(QStringLiteral("-10/90"))) << testo.toStdString();
    EXPECT_FALSE(testo.contains(QStringLiteral("-45/-1")));
    static const QRegularExpression pressioni(QStringLiteral("Pressione massima\\s+(\\d+,\\d) bar"));
    QStringList massime;
    for (auto m = pressioni.globalMatch(testo); m.hasNext();)
        massime << m.next().captured(1);
    EXPECT_EQ(massime.size(), 3) << massime.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(massime.value(0), QStringLiteral("15,0"));
    EXPECT_EQ(StatoDocumento(*m_doc), prima);
    // Each row is stored with the offer line the print window gave.
    const std::pair<int, const char*> tabelle[] = {{2, "CALCOLI"}, {3, "CALCOLICOND"}, {4, "CALCOLIEVAP"}};
    for (const auto& [riga, tabella] : tabelle) {
        ADORecSet rs(theApp().m_pConnCalcoli);
        ASSERT_TRUE(rs.OpenSql(adOpenStatic,
                               QStringLiteral("SELECT MOLT, Cambio, EXTRA FROM %1 WHERE IDCALCOLI = ?1")
                                   .arg(QLatin1String(tabella)),
                               {m_vista->IdMemorizzati().at(riga)}, adLockReadOnly));
        ASSERT_FALSE(rs.IsEOF()) << tabella;
        EXPECT_DOUBLE_EQ(rs.GetFieldValue(0).toDouble(), 2.2) << tabella;
        EXPECT_DOUBLE_EQ(rs.GetFieldValue(1).toDouble(), 1.25) << tabella;
        EXPECT_DOUBLE_EQ(rs.GetFieldValue(2).toDouble(), 150.0) << tabella;
    }
    QDir().mkpath(QStringLiteral(PLUVINA_SCREENSHOT_DIR));
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"),
                                                   percorso, QStringLiteral(PLUVINA_SCREENSHOT_DIR "/stampa-tutti")});
}

// Prices on and no multiplier: one question before anything prints, then
// every checked row on its data sheet, without a price, in one PDF.
TEST_F(StampaTutti, WithoutAMultiplierOneQuestionThenEveryRowInOnePdf)
{
    const QString pdf = AvviaConIFogliDelProgramma(
        {{QStringLiteral("JOV/Prezzi"), QStringLiteral("1")}, {QStringLiteral("JOV/Molt"), QStringLiteral("0")}});
    const CSostituisciServizi servizi(ServiziDelProgramma());
    QStringList domande, avvisi;
    CSostituisciMessaggi messaggi([&](const MessaggioMostrato& m) {
        if ((m.stile & MB_YESNO) == MB_YESNO) {
            domande << m.testo;
            return IDYES;
        }
        avvisi << m.testo;
        return IDOK;
    });
    CSostituisciModali modali(
        StampaInPdf([](CDlgStampa& dialogo) { TrovaControllo<CEditHNum>(&dialogo, 1027)->SetValore(0.0); }));
    Schermata();
    constexpr int RIGHE = 4;
    for (int r = 2; r < 2 + RIGHE; ++r)
        Scrivi(r, MONO);
    Calcola();

    m_vista->OnComando(CMultiCalcView::ID_STAMPA_TUTTI);

    EXPECT_EQ(domande.size(), 1) << domande.join(QStringLiteral("\n---\n")).toStdString();
    for (const QString& a : avvisi)
        EXPECT_FALSE(a.contains(QStringLiteral("/v91"))) << a.toStdString();
    EXPECT_EQ(m_vista->IdMemorizzati().size(), static_cast<std::size_t>(RIGHE));
    const QStringList file = QDir(pdf).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(file.size(), 1) << avvisi.join(QStringLiteral("\n---\n")).toStdString();
    static const QRegularExpression pagine(QStringLiteral("Pages:\\s+(\\d+)"));
    EXPECT_GE(pagine.match(Esegui(QStringLiteral("pdfinfo"), {QDir(pdf).filePath(file.first())})).captured(1).toInt(),
              RIGHE);
}

// A steam row printed after the calculation rated a water coil (its tubes
// built for 15 bar): the row's sheet gives the pressure the steam works at,
// 1.5 bar above the atmosphere, and the design pressure its own tubes and
// steam give, never the water coil's.
TEST_F(StampaTutti, ASteamRowPrintsItsOwnWorkingAndDesignPressure)
{
    const QString pdf = AvviaConIFogliDelProgramma();
    const CSostituisciServizi servizi(ServiziDelProgramma());
    CSostituisciModali modali(StampaInPdf());
    m_doc->m_geom.pressioneProgetto = 15.0;
    m_doc->m_pressioneLavoro = m_doc->m_pressioneMax = 15.0;
    Schermata();
    Scrivi(2, VAPORE);
    // Air enough for the steam to stay within its velocity in the row's circuits.
    Dati().SetTesto(2, cd::PORTATA_ARIA, QStringLiteral("1500"));
    Calcola();

    m_vista->OnComando(CMultiCalcView::ID_STAMPA_TUTTI);

    const QStringList file = QDir(pdf).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(file.size(), 1);
    const QString testo =
        Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QDir(pdf).filePath(file.first()), QStringLiteral("-")});
    const auto pressione = [&testo](const char* etichetta) {
        const QRegularExpression r(QLatin1String(etichetta) + QStringLiteral("\\s+(\\d+,\\d) bar"));
        return r.match(testo).captured(1);
    };
    EXPECT_EQ(pressione("Pressione di esercizio"), QStringLiteral("1,5")) << testo.toStdString();
    EXPECT_EQ(pressione("Pressione massima"), QStringLiteral("4,5"));
}

} // namespace stampa_tutti_prova
