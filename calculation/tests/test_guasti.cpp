#include "AmbienteProva.h"
#include "CalcoloProva.h"
#include "ProvaDb.h"
#include "TestiDocumento.h"
#include "TestiServer.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

const std::vector<valoreQuota> QUOTE_PROVA{{1, {}, 1500.0}, {5, QStringLiteral("Ø 42"), 42.0}};

// The document's ids and next-save state, as a failed save must leave them.
struct Identita {
    int calcolo, caricato, precedente, progetto, tipo;
    bool nuovoProgetto;
    QString revisione;

    explicit Identita(const CPluvinaDoc& d)
        : calcolo(d.m_nIdCalcolo), caricato(d.m_nIdCaricato), precedente(d.m_nIdPrecedente),
          progetto(d.m_nIdProgetto), tipo(d.m_nTipoCalcolo), nuovoProgetto(d.m_bNuovoProgetto),
          revisione(d.m_strRevisione)
    {
    }
    bool operator==(const Identita&) const = default;
};

// Every database of the program, as it stands: the rows of the calculation
// database and the bytes of the three files a calculation once spread over.
class Archivi {
public:
    explicit Archivi(CAmbienteProva& ambiente)
    {
        m_miscele.Open(ambiente.Archivio(QStringLiteral("miscele")));
        m_disegni.Open(ambiente.Archivio(QStringLiteral("disegni")));
        m_file = {ambiente.Archivio(QStringLiteral("zoza")), ambiente.Archivio(QStringLiteral("miscele")),
                  ambiente.Archivio(QStringLiteral("disegni"))};
    }
    QStringList Stato()
    {
        QStringList stato = Contenuto(*theApp().m_pConnCalcoli);
        ADOConn* conn[] = {theApp().m_pConnCalcoli, &m_miscele, &m_disegni};
        for (std::size_t i = 0; i < 3; ++i)
            stato << QString::fromLatin1(Impronta(*conn[i], m_file[i]).toHex());
        return stato;
    }

private:
    ADOConn m_miscele, m_disegni;
    std::array<QString, 3> m_file;
};

// The n-th row written on the calculation connection fails (every table,
// every insert, update and delete), through temporary triggers that the
// program's own statements do not see.
void GuastoAllaScrittura(int n)
{
    ADOConn& conn = *theApp().m_pConnCalcoli;
    conn.Execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS guasto (n INTEGER, limite INTEGER)"));
    conn.Execute(QStringLiteral("DELETE FROM temp.guasto"));
    conn.Execute(QStringLiteral("INSERT INTO temp.guasto VALUES (0, ?1)"), {n});
    ADORecSet tabelle(&conn);
    tabelle.Open(adOpenStatic,
                 QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"),
                 adLockReadOnly, adCmdText);
    for (; !tabelle.IsEOF(); tabelle.MoveNext()) {
        const QString tabella = tabelle.GetFieldValue(0).toString();
        for (const char* operazione : {"INSERT", "UPDATE", "DELETE"}) {
            const QString nome = QStringLiteral("guasto_%1_%2").arg(tabella).arg(QLatin1String(operazione)).replace(QLatin1Char(' '), QLatin1Char('_'));
            conn.Execute(QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS [%1] BEFORE %2 ON main.[%3] BEGIN "
                                        "UPDATE guasto SET n = n + 1; "
                                        "SELECT RAISE(ABORT, 'guasto di prova') WHERE "
                                        "(SELECT n FROM temp.guasto) >= (SELECT limite FROM temp.guasto); END")
                             .arg(nome, QLatin1String(operazione), tabella));
        }
    }
}

class Guasti : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ambiente.Avviato());
        m_doc = std::make_unique<CPluvinaDoc>();
        ASSERT_TRUE(m_doc->OnNewDocument());
        m_doc->m_pDisegno = std::make_unique<CDisegnoFinto>(QUOTE_PROVA);
        m_colonne = ColonnePerTipo(GetParam());
        RiempiCalcolo(*m_doc, *m_colonne, 0);
        m_risultato = RisultatoProva(GetParam());
        ASSERT_TRUE(m_doc->SalvaCalcolo(*m_colonne, &m_risultato));
        // The next save is a new revision with other values: it writes into
        // every table a save touches.
        RiempiCalcolo(*m_doc, *m_colonne, 1);
        m_doc->m_bNuovoCalcolo = false;
        m_doc->m_bNuovaRevisione = true;
        m_ambiente.m_mostrati.clear();
    }

    bool Salva() { return m_doc->SalvaCalcolo(*m_colonne, &m_risultato, QStringLiteral("prova")); }

    CAmbienteProva m_ambiente;
    std::unique_ptr<CPluvinaDoc> m_doc;
    std::unique_ptr<CColonneCalcolo> m_colonne;
    risultato m_risultato;
};

// A save that fails at any of its writes leaves every database byte for
// byte as it was and the document's ids as they were, and says so once,
// the database's words under Details.
TEST_P(Guasti, OgniScritturaCheFallisceLasciaTuttoComEra)
{
    Archivi archivi(m_ambiente);
    const QStringList prima = archivi.Stato();
    const Identita identita(*m_doc);
    int fallite = 0;
    for (int n = 1;; ++n) {
        ASSERT_LT(n, 200);
        GuastoAllaScrittura(n);
        m_ambiente.m_mostrati.clear();
        if (Salva())
            break;
        ++fallite;
        EXPECT_EQ(archivi.Stato(), prima) << "guasto alla scrittura " << n;
        EXPECT_TRUE(Identita(*m_doc) == identita) << "guasto alla scrittura " << n;
        ASSERT_EQ(m_ambiente.m_mostrati.size(), 1u) << n;
        EXPECT_EQ(m_ambiente.m_mostrati.back().testo, g_language.GetText(TESTO_NON_SALVATO)) << n;
        EXPECT_FALSE(m_ambiente.m_mostrati.back().dettagli.isEmpty()) << n;
    }
    // The row, its link, two dimension values, two gas and (for the
    // single-phase coil) two liquid components, the model, the fitting
    // sizes, the results and the two rows of the new revision chain: each
    // write failed once. The open project is left as it is.
    EXPECT_EQ(fallite, GetParam() == TB_MONOFASE ? 13 : 11);
    EXPECT_NE(m_doc->m_nIdCalcolo, identita.calcolo);
    EXPECT_EQ(m_doc->m_strRevisione, QStringLiteral("S. %1/1").arg(identita.calcolo));
    CPluvinaDoc letto;
    auto colonne = ColonnePerTipo(GetParam());
    EXPECT_TRUE(letto.CaricaCalcolo(*colonne, m_doc->m_nIdCalcolo));
}

// A drawing whose dimension list could not be read (its database out of
// reach): the save stores nothing, rather than a calculation without its
// dimensions, and says why.
TEST_P(Guasti, QuoteNonLetteNessunaScrittura)
{
    Archivi archivi(m_ambiente);
    const QStringList prima = archivi.Stato();
    const Identita identita(*m_doc);
    static_cast<CDisegnoFinto&>(*m_doc->m_pDisegno).m_bCompleto = false;
    EXPECT_FALSE(Salva());
    EXPECT_EQ(archivi.Stato(), prima);
    EXPECT_TRUE(Identita(*m_doc) == identita);
    ASSERT_EQ(m_ambiente.m_mostrati.size(), 1u);
    EXPECT_EQ(m_ambiente.m_mostrati[0].testo, TestoServer(TS_QUOTE_NON_LETTE));
}

// A commit that fails (here a deferred constraint of the test) is reported
// once, as the save's failure with the database's words under Details, and
// leaves everything as it was.
TEST_P(Guasti, CommitFallitoLasciaTuttoComEra)
{
    ADOConn& conn = *theApp().m_pConnCalcoli;
    ASSERT_TRUE(conn.Execute(QStringLiteral("CREATE TEMP TABLE padre (id INTEGER PRIMARY KEY)")));
    ASSERT_TRUE(conn.Execute(QStringLiteral(
        "CREATE TEMP TABLE figlio (id INTEGER REFERENCES padre(id) DEFERRABLE INITIALLY DEFERRED)")));
    ASSERT_TRUE(conn.Execute(QStringLiteral(
        "CREATE TEMP TRIGGER al_commit AFTER INSERT ON main.REVISIONI BEGIN INSERT INTO figlio VALUES (99); END")));
    Archivi archivi(m_ambiente);
    const QStringList prima = archivi.Stato();
    const Identita identita(*m_doc);
    EXPECT_FALSE(Salva());
    EXPECT_EQ(archivi.Stato(), prima);
    EXPECT_TRUE(Identita(*m_doc) == identita);
    ASSERT_EQ(m_ambiente.m_mostrati.size(), 1u);
    EXPECT_EQ(m_ambiente.m_mostrati[0].testo, g_language.GetText(TESTO_NON_SALVATO));
    EXPECT_TRUE(m_ambiente.m_mostrati[0].dettagli.contains(QStringLiteral("FOREIGN KEY")));
    ASSERT_TRUE(conn.Execute(QStringLiteral("DROP TRIGGER temp.al_commit")));
    EXPECT_TRUE(Salva());
}

// Another program holding the database: the save waits, then gives up with
// a clear message and changes nothing; once free, it goes through.
TEST_P(Guasti, ArchivioOccupatoDaUnAltroProgramma)
{
    const QString file = m_ambiente.Archivio(QStringLiteral("zoza"));
    ASSERT_TRUE(theApp().m_connCalcoli.Open(file, {}, {}, QStringLiteral("QSQLITE_BUSY_TIMEOUT=100")));
    ADOConn altro;
    ASSERT_TRUE(altro.Open(file));
    ASSERT_EQ(altro.BeginTrans(), 0);
    const QStringList prima = Contenuto(altro);
    const Identita identita(*m_doc);
    EXPECT_FALSE(Salva());
    EXPECT_TRUE(Identita(*m_doc) == identita);
    // One message, the database layer's: busy, nothing saved, try again.
    ASSERT_EQ(m_ambiente.m_mostrati.size(), 1u);
    EXPECT_EQ(m_ambiente.m_mostrati.back().testo, TestoServer(TS_NON_SALVATO_OCCUPATO));
    EXPECT_TRUE(m_ambiente.m_mostrati.back().dettagli.contains(QStringLiteral("locked")));
    ASSERT_EQ(altro.CommitTrans(), 0);
    EXPECT_EQ(Contenuto(altro), prima);
    EXPECT_TRUE(Salva());
}

INSTANTIATE_TEST_SUITE_P(Tipi, Guasti, ::testing::Values(TB_MONOFASE, TB_CONDENSATORE, TB_EVAPORATORE),
                         [](const auto& info) { return std::string(NomeTipo(info.param)); });

// Values that cannot be stored are refused before anything is written,
// naming the column they go to.
struct ValoreFuoriCampo {
    const char* colonna;
    std::function<void(CPluvinaDoc&, CColonneCalcolo&)> guasta;
};

class FuoriCampo : public ::testing::TestWithParam<ValoreFuoriCampo> {};

TEST_P(FuoriCampo, RifiutatoPrimaDiScrivere)
{
    CAmbienteProva ambiente;
    ASSERT_TRUE(ambiente.Avviato());
    CPluvinaDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    CColonneMono colonne;
    RiempiCalcolo(doc, colonne, 0);
    GetParam().guasta(doc, colonne);
    const QStringList prima = Contenuto(*theApp().m_pConnCalcoli);
    const Identita identita(doc);
    EXPECT_FALSE(doc.SalvaCalcolo(colonne));
    EXPECT_EQ(Contenuto(*theApp().m_pConnCalcoli), prima);
    EXPECT_TRUE(Identita(doc) == identita);
    ASSERT_EQ(ambiente.m_mostrati.size(), 1u);
    EXPECT_TRUE(ambiente.m_mostrati[0].testo.contains(QLatin1String(GetParam().colonna)))
        << ambiente.m_mostrati[0].testo.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Valori, FuoriCampo,
    ::testing::Values(
        ValoreFuoriCampo{"TARIAIN", [](CPluvinaDoc& d, CColonneCalcolo&) { d.m_dim.tAriaIngresso = std::nan(""); }},
        ValoreFuoriCampo{"IDTUBO", [](CPluvinaDoc& d, CColonneCalcolo&) { d.m_geom.tubo.id = 70000; }},
        ValoreFuoriCampo{"TMAX", [](CPluvinaDoc& d, CColonneCalcolo&) { d.m_tMax = HUGE_VAL; }},
        ValoreFuoriCampo{"KG", [](CPluvinaDoc& d, CColonneCalcolo&) { d.m_dim.miscela[1].kg = std::nan(""); }},
        ValoreFuoriCampo{"PERCGLICOLE",
                         [](CPluvinaDoc&, CColonneCalcolo& c) { static_cast<CColonneMono&>(c).percGlicole = 140.0; }},
        ValoreFuoriCampo{"UNITAPRESSIONEGAS", [](CPluvinaDoc&, CColonneCalcolo&) { g_unitaPressioneGas = 0; }}),
    [](const auto& info) { return std::string(info.param.colonna); });

} // namespace
