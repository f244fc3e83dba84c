#include "AmbienteProva.h"
#include "CalcoloProva.h"
#include "ProvaDb.h"

#include <gtest/gtest.h>

namespace {

const std::vector<valoreQuota> QUOTE_SALVATAGGIO{{1, {}, 1500.0}, {5, QStringLiteral("Ø 42"), 42.0}, {13, QStringLiteral("DIN 2633"), 0.0}};

// A started program with the document of the calculation screens.
class Documento : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ambiente.Avviato());
        m_doc = NuovoDocumento();
    }

    static std::unique_ptr<CPluvinaDoc> NuovoDocumento()
    {
        auto doc = std::make_unique<CPluvinaDoc>();
        EXPECT_TRUE(doc->OnNewDocument());
        doc->m_pDisegno = std::make_unique<CDisegnoFinto>(QUOTE_SALVATAGGIO);
        return doc;
    }

    // Loads calculation `id`, saved from `variante`, into a new document filled
    // with the next variant, so that a value the load skips shows.
    QVariantMap Carica(int tipo, int id, int variante, std::unique_ptr<CPluvinaDoc>* caricato = nullptr)
    {
        auto doc = NuovoDocumento();
        auto colonne = ColonnePerTipo(tipo);
        RiempiCalcolo(*doc, *colonne, variante + 1);
        EXPECT_TRUE(doc->CaricaCalcolo(*colonne, id));
        QVariantMap letta = Istantanea(*doc, *colonne);
        if (caricato)
            *caricato = std::move(doc);
        return letta;
    }

    CAmbienteProva m_ambiente;
    std::unique_ptr<CPluvinaDoc> m_doc;
};

class GiroCompleto : public Documento, public ::testing::WithParamInterface<int> {};

// Rows a stored calculation keeps beside its own.
void VerificaRigheCollegate(int id, int tipo, int progetto)
{
    const QVariantList chiave{id, tipo};
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM MISCELA WHERE IDCALCOLO = ?1 AND TIPOCALCOLO = ?2 "
                                   "AND NOMEFLUIDO IS NULL"), chiave), 2);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM MISCELA WHERE IDCALCOLO = ?1 AND TIPOCALCOLO = ?2 "
                                   "AND NOMEFLUIDO IS NOT NULL"), chiave),
              tipo == TB_MONOFASE ? 2 : 0);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM STANDARD WHERE IDCALCOLO = ?1 AND TIPOCALCOLO = ?2"), chiave), 1);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM QUOTE WHERE IDCALCOLO = ?1 AND TIPOCALCOLO = ?2"), chiave),
              static_cast<int>(QUOTE_SALVATAGGIO.size()));
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM RISULTATI WHERE IDCALCOLI = ?1 AND IDPROGETTO = ?2 "
                                   "AND TIPOTABELLA = ?3"), {id, progetto, tipo}), 1);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM [CALCOLI PER PROGETTO] WHERE IDCALC = ?1 AND TIPO = ?2 "
                                   "AND IDPROGETTO = ?3"), {id, tipo, progetto}), 1);
}

// New calculation, new revision, changes in place: each loads back as it
// was saved, with its rows.
TEST_P(GiroCompleto, NuovoRevisioneESulPosto)
{
    const int tipo = GetParam();
    auto colonne = ColonnePerTipo(tipo);
    RiempiCalcolo(*m_doc, *colonne, 0);
    const risultato r = RisultatoProva(tipo);

    ASSERT_TRUE(m_doc->SalvaCalcolo(*colonne, &r));
    const int primo = m_doc->m_nIdCalcolo;
    const int progetto = m_doc->m_nIdProgetto;
    EXPECT_GT(primo, 0);
    EXPECT_GT(progetto, 0);
    EXPECT_EQ(m_doc->m_nIdCaricato, primo);
    EXPECT_FALSE(m_doc->m_bNuovoProgetto);
    // The settings are the program's own: what was saved is taken before the
    // load puts its values there.
    QVariantMap salvata = Istantanea(*m_doc, *colonne);
    EXPECT_EQ(Differenze(salvata, Carica(tipo, primo, 0)), QStringList());
    VerificaRigheCollegate(primo, tipo, progetto);

    // A new revision of it, in the same project.
    RiempiCalcolo(*m_doc, *colonne, 1);
    m_doc->m_bNuovoCalcolo = false;
    m_doc->m_bNuovaRevisione = true;
    ASSERT_TRUE(m_doc->SalvaCalcolo(*colonne, &r, QStringLiteral("Portata aria cambiata")));
    const int revisione = m_doc->m_nIdCalcolo;
    EXPECT_NE(revisione, primo);
    EXPECT_EQ(m_doc->m_nIdPrecedente, primo);
    EXPECT_EQ(m_doc->m_nIdProgetto, progetto);
    EXPECT_EQ(m_doc->m_strRevisione, QStringLiteral("S. %1/1").arg(primo));
    std::unique_ptr<CPluvinaDoc> caricato;
    salvata = Istantanea(*m_doc, *colonne);
    EXPECT_EQ(Differenze(salvata, Carica(tipo, revisione, 1, &caricato)), QStringList());
    EXPECT_EQ(caricato->m_strRevisione, QStringLiteral("S. %1/1").arg(primo));
    EXPECT_EQ(caricato->m_nIdProgetto, progetto);
    VerificaRigheCollegate(revisione, tipo, progetto);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM REVISIONI WHERE IDCALCOLIFIRST = ?1 AND TIPOCALCOLO = ?2"),
                    {primo, tipo}),
              2);

    // Changes saved over the revision: its rows are replaced, not added to.
    RiempiCalcolo(*m_doc, *colonne, 2);
    m_doc->m_bNuovaRevisione = false;
    ASSERT_TRUE(m_doc->SalvaCalcolo(*colonne, &r));
    EXPECT_EQ(m_doc->m_nIdCalcolo, revisione);
    salvata = Istantanea(*m_doc, *colonne);
    EXPECT_EQ(Differenze(salvata, Carica(tipo, revisione, 2)), QStringList());
    VerificaRigheCollegate(revisione, tipo, progetto);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM %1").arg(TabellaCalcolo(tipo))), 2);
    EXPECT_TRUE(m_ambiente.m_mostrati.empty()) << m_ambiente.m_mostrati.front().testo.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tipi, GiroCompleto, ::testing::Values(TB_MONOFASE, TB_CONDENSATORE, TB_EVAPORATORE),
                         [](const auto& info) { return std::string(NomeTipo(info.param)); });

} // namespace
