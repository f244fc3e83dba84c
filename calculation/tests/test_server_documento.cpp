#include "AmbienteProva.h"
#include "CElenchiCalcoli.h"
#include "CRisultatiCalcolo.h"
#include "CalcoloProva.h"
#include "DueProgrammi.h"
#include "ProvaDb.h"
#include "ServerProva.h"
#include "TestiDocumento.h"
#include "TestiServer.h"

#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The started program with its calculation database moved to the test
// server, as a Data Link file in the shared folder moves it.
class DocumentoSuServer : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        SALTA_SENZA_SERVER();
        ASSERT_TRUE(m_ambiente.Avviato());
        ServerProva::UsaFilePassword();
        m_db.emplace(QStringLiteral("zoza"));
        ServerProva::ScriviDataLink(m_ambiente.Archivi() + QStringLiteral("/zoza.udl"), m_db->Nome());
        ASSERT_TRUE(m_ambiente.App().m_connCalcoli.Open(m_ambiente.Archivi() + QStringLiteral("/zoza.mdb")));
        ASSERT_EQ(m_ambiente.App().m_connCalcoli.Sorgente(), QStringLiteral("PostgreSQL"));
    }
    void TearDown() override
    {
        if (m_db)
            m_ambiente.App().m_connCalcoli.Close();
    }

    std::unique_ptr<CPluvinaDoc> Documento(CColonneCalcolo& colonne, int variante)
    {
        auto doc = DocumentoRiempito(colonne, variante);
        EXPECT_TRUE(doc);
        return doc;
    }

    // The calculation `id` loaded into a document that held another variant.
    QVariantMap Caricato(CColonneCalcolo& colonne, int id, int variante)
    {
        auto doc = Documento(colonne, variante + 1);
        EXPECT_TRUE(doc->CaricaCalcolo(colonne, id));
        return Istantanea(*doc, colonne);
    }

    std::string Mostrati() const { return m_ambiente.Mostrati(); }

    CAmbienteProva m_ambiente;
    std::optional<ServerProva::Database> m_db;
};

// A new calculation, a revision of it and changes saved in place: each loads
// back from the server as it was saved, its rows replaced and not added to;
// the pickers' lists and the project tree read them there.
TEST_P(DocumentoSuServer, SalvaECaricaComeSuSqlite)
{
    const int tipo = GetParam();
    auto colonne = ColonnePerTipo(tipo);
    auto doc = Documento(*colonne, 0);
    const risultato r = RisultatoProva(tipo);
    ASSERT_TRUE(doc->SalvaCalcolo(*colonne, &r)) << Mostrati();
    const int primo = doc->m_nIdCalcolo;
    ASSERT_GT(primo, 0);
    EXPECT_EQ(Differenze(Istantanea(*doc, *colonne), Caricato(*colonne, primo, 0)), QStringList());

    RiempiCalcolo(*doc, *colonne, 1);
    doc->m_bNuovoCalcolo = false;
    doc->m_bNuovaRevisione = true;
    ASSERT_TRUE(doc->SalvaCalcolo(*colonne, &r, QStringLiteral("Portata aria cambiata")));
    const int revisione = doc->m_nIdCalcolo;
    EXPECT_NE(revisione, primo);
    EXPECT_EQ(Differenze(Istantanea(*doc, *colonne), Caricato(*colonne, revisione, 1)), QStringList());

    RiempiCalcolo(*doc, *colonne, 2);
    doc->m_bNuovaRevisione = false;
    ASSERT_TRUE(doc->SalvaCalcolo(*colonne, &r));
    EXPECT_EQ(doc->m_nIdCalcolo, revisione);
    EXPECT_EQ(Differenze(Istantanea(*doc, *colonne), Caricato(*colonne, revisione, 2)), QStringList());
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM %1").arg(TabellaCalcolo(tipo))), 2);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM RISULTATI WHERE IDCALCOLI = ?1"), {revisione}), 1);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM REVISIONI WHERE IDCALCOLIFIRST = ?1 AND TIPOCALCOLO = ?2"),
                    {primo, tipo}),
              2);

    ADORecSet rs(theApp().m_pConnCalcoli);
    CElenchiCalcoli::Filtro filtro;
    filtro.tipo = tipo;
    filtro.operatore = g_strUserName;
    ASSERT_TRUE(CElenchiCalcoli::ApriElenco(rs, filtro));
    EXPECT_GE(rs.GetRecordCount(), 1);
    ASSERT_TRUE(CElenchiCalcoli::ApriRevisioni(rs, tipo, primo));
    EXPECT_EQ(rs.GetRecordCount(), 2);
    filtro.progetti = true;
    ASSERT_TRUE(CElenchiCalcoli::ApriElenco(rs, filtro));
    EXPECT_EQ(rs.GetRecordCount(), 1);
    ASSERT_TRUE(CElenchiCalcoli::ApriCalcoliProgetto(rs, tipo, doc->m_nIdProgetto));
    EXPECT_GE(rs.GetRecordCount(), 1);
    EXPECT_EQ(CElenchiCalcoli::ProgettoDelCalcolo(*theApp().m_pConnCalcoli, tipo, primo), doc->m_nIdProgetto);
    EXPECT_TRUE(m_ambiente.m_mostrati.empty()) << Mostrati();
}

// The results row the program writes holds the same value in every column
// on the server as in a local database: a column of the local template
// keeps what it is given, and so must the server's (a power of 38286.53 W
// was stored there as 38287).
TEST_P(DocumentoSuServer, RisultatiUgualiSulServerESulFileLocale)
{
    const int tipo = GetParam();
    auto colonne = ColonnePerTipo(tipo);
    auto doc = Documento(*colonne, 0);
    risultato r = RisultatoProva(tipo);
    r.potenza = 38286.53;
    ASSERT_TRUE(doc->SalvaCalcolo(*colonne, &r)) << Mostrati();
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("locale.db"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PLUVINA_TEMPLATE_DIR "/zoza.db"), file));
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    ADOConn locale;
    ASSERT_TRUE(locale.Open(file));
    ASSERT_TRUE(CRisultatiCalcolo::SalvaRisultati(locale, *doc, doc->m_dim, doc->m_geom, r));

    const QString sql = QStringLiteral("SELECT * FROM RISULTATI WHERE IDCALCOLI = ?1 AND TIPOTABELLA = ?2");
    const QVariantList chiave{doc->m_nIdCalcolo, doc->m_nTipoCalcolo};
    ADORecSet suServer(theApp().m_pConnCalcoli), suFile(&locale);
    ASSERT_TRUE(suServer.OpenSql(adOpenStatic, sql, chiave, adLockReadOnly));
    ASSERT_TRUE(suFile.OpenSql(adOpenStatic, sql, chiave, adLockReadOnly));
    ASSERT_FALSE(suServer.IsEOF());
    ASSERT_FALSE(suFile.IsEOF());
    QStringList diverse;
    for (int i = 0; i < suFile.GetFieldCount(); ++i) {
        const QString nome = suFile.GetFieldName(i);
        const QVariant a = suFile.GetFieldValue(i), b = suServer.GetFieldValue(nome);
        if (nome.compare(QLatin1String("IDRISULTATO"), Qt::CaseInsensitive) == 0 || (a.isNull() && b.isNull()))
            continue;
        bool numeroA = false, numeroB = false;
        const double x = a.toDouble(&numeroA), y = b.toDouble(&numeroB);
        const bool uguali = numeroA && numeroB ? std::abs(x - y) <= 1e-9 * std::max(1.0, std::abs(x)) : a.toString() == b.toString();
        if (!uguali)
            diverse << QStringLiteral("%1: %2 here, %3 on the server").arg(nome, a.toString(), b.toString());
    }
    EXPECT_EQ(diverse, QStringList());
    EXPECT_DOUBLE_EQ(suServer.GetFieldValue(QStringLiteral("POTENZACAL")).toDouble(), 38286.53);
}

// The server stopped under the program: a save says that the server cannot
// be reached and that nothing was saved, not that another program holds the
// database; started again, the next save goes through without a restart.
class RiavvioServer : public DocumentoSuServer {};

TEST_P(RiavvioServer, SalvaDopoIlRiavvioDelServer)
{
    ServerProva::ServerProprio server;
    ASSERT_TRUE(server.Avviato());
    ServerProva::UsaFilePassword(server.Cartella());
    ServerProva::Database db(QStringLiteral("zoza"), server.Cartella());
    ServerProva::ScriviDataLink(m_ambiente.Archivi() + QStringLiteral("/zoza.udl"), db.Nome(), {}, server.Cartella());
    ASSERT_TRUE(m_ambiente.App().m_connCalcoli.Open(m_ambiente.Archivi() + QStringLiteral("/zoza.mdb")));
    const int tipo = GetParam();
    auto colonne = ColonnePerTipo(tipo);
    auto doc = Documento(*colonne, 0);
    const risultato r = RisultatoProva(tipo);
    ASSERT_TRUE(doc->SalvaCalcolo(*colonne, &r)) << Mostrati();

    ASSERT_TRUE(server.Ferma());
    for (int tentativo = 0; tentativo < 2; ++tentativo) {
        m_ambiente.m_mostrati.clear();
        doc->m_bNuovoCalcolo = true;
        EXPECT_FALSE(doc->SalvaCalcolo(*colonne, &r));
        ASSERT_EQ(m_ambiente.m_mostrati.size(), 1u) << Mostrati();
        EXPECT_TRUE(m_ambiente.m_mostrati[0].testo.startsWith(
            TestoServer(TS_NON_SALVATO_IRRAGGIUNGIBILE).section(QStringLiteral("%1"), 0, 0)))
            << Mostrati();
    }
    ASSERT_TRUE(server.Riprendi());
    m_ambiente.m_mostrati.clear();
    doc->m_bNuovoCalcolo = true;
    ASSERT_TRUE(doc->SalvaCalcolo(*colonne, &r)) << Mostrati();
    const int secondo = doc->m_nIdCalcolo;
    EXPECT_EQ(Differenze(Istantanea(*doc, *colonne), Caricato(*colonne, secondo, 0)), QStringList());
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM %1").arg(TabellaCalcolo(tipo))), 2);
    EXPECT_TRUE(m_ambiente.m_mostrati.empty()) << Mostrati();
    m_ambiente.App().m_connCalcoli.Close();
}

// Eight programs saving new calculations on one server at once: each is
// stored exactly once, whole, and loads with the values it was saved with.
class CaricoSuServer : public DocumentoSuServer {};

TEST_P(CaricoSuServer, OttoProgrammiSalvanoInsieme)
{
    const int tipo = GetParam();
    constexpr int programmi = 8, salvataggi = 12;
    std::vector<std::unique_ptr<QProcess>> figli;
    for (int i = 0; i < programmi; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setWorkingDirectory(m_ambiente.Lavoro());
        p->start(QStringLiteral(FIGLIO_SALVATAGGIO), {QStringLiteral("salva"), QString::number(salvataggi), QString::number(tipo)});
        figli.push_back(std::move(p));
    }
    QSet<int> salvati;
    std::vector<std::pair<int, int>> varianti;
    for (auto& p : figli) {
        ASSERT_TRUE(p->waitForFinished(-1));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        for (const QByteArray& riga : p->readAllStandardOutput().split('\n')) {
            const QList<QByteArray> parti = riga.split(' ');
            if (parti.size() == 3 && parti[0] == "salvato") {
                EXPECT_FALSE(salvati.contains(parti[1].toInt()));
                salvati.insert(parti[1].toInt());
                varianti.emplace_back(parti[1].toInt(), parti[2].toInt());
            }
        }
    }
    EXPECT_EQ(salvati.size(), programmi * salvataggi);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM %1").arg(TabellaCalcolo(tipo))), programmi * salvataggi);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM RISULTATI WHERE TIPOTABELLA = ?1"), {tipo}), programmi * salvataggi);
    auto colonne = ColonnePerTipo(tipo);
    for (const auto& [id, variante] : varianti) {
        CPluvinaDoc atteso;
        auto colonneAttese = ColonnePerTipo(tipo);
        RiempiCalcolo(atteso, *colonneAttese, variante);
        EXPECT_EQ(Differenze(Istantanea(atteso, *colonneAttese), Caricato(*colonne, id, variante)), QStringList()) << id;
    }
    EXPECT_TRUE(m_ambiente.m_mostrati.empty()) << Mostrati();
}

// Two programs on one server save one calculation in place: the second to
// save is asked, and stores what it chose, never over the first unasked.
class DueProgrammiSuServer : public DocumentoSuServer {};

TEST_P(DueProgrammiSuServer, NessunSalvataggioPerso)
{
    SalvataggioDopoQuelloDiUnAltro(m_ambiente, TB_MONOFASE, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Tipi, DocumentoSuServer, ::testing::Values(TB_MONOFASE, TB_CONDENSATORE, TB_EVAPORATORE),
                         [](const auto& info) { return std::string(NomeTipo(info.param)); });

} // namespace

namespace {

INSTANTIATE_TEST_SUITE_P(Tipi, CaricoSuServer, ::testing::Values(TB_MONOFASE),
                         [](const auto& info) { return std::string(NomeTipo(info.param)); });
INSTANTIATE_TEST_SUITE_P(Scelte, DueProgrammiSuServer, ::testing::Values(ANNULLA, NUOVO_CALCOLO, NUOVA_REVISIONE),
                         [](const auto& info) { return std::string(NomeScelta(info.param)); });
INSTANTIATE_TEST_SUITE_P(Tipi, RiavvioServer, ::testing::Values(TB_MONOFASE),
                         [](const auto& info) { return std::string(NomeTipo(info.param)); });

} // namespace
