#include "DatiCalcolo.h"
#include "Geometrie.h"

#include <QLocale>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// What the coil database says of a geometry, read apart from the controls.
struct Standard {
    long tubo, aletta, collettore, telaio;
    int passoTubi;
};

class Geometria : public Geometrie {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Italian));
        Geometrie::SetUp();
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        Geometrie::TearDown();
    }

    Standard StandardDi(long id)
    {
        QSqlQuery q(m_batterie.GetConnection());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT TUBOSTD, ALETTASTD, COLLETTORESTD, TELAIOSTD, ALTEZZA FROM GEOMETRIE "
                                          "WHERE IDGEOMETRIA = %1").arg(id)));
        EXPECT_TRUE(q.next());
        return {q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong(), q.value(3).toLongLong(),
                q.value(4).toInt()};
    }

    QList<long> GeometrieDellEdizione(int ditta, const char* condizione)
    {
        QSqlQuery q(m_batterie.GetConnection());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT G.IDGEOMETRIA FROM GEOMETRIE G JOIN [GEOMETRIE PER DITTA] D "
                                          "USING (IDGEOMETRIA) WHERE D.DITTA = %1 AND %2 ORDER BY G.ORDINE, "
                                          "G.IDGEOMETRIA")
                               .arg(ditta)
                               .arg(QLatin1String(condizione))));
        QList<long> id;
        while (q.next())
            id << static_cast<long>(q.value(0).toLongLong());
        return id;
    }
};

TEST_F(Geometria, SceltaDellUtenteRiempieIControlliDipendenti)
{
    Collega();
    ASSERT_TRUE(m_geometria->IsCollegato());
    EXPECT_EQ(Valori(*m_geometria), GeometrieDellEdizione(DITTA_JOV, "G.IDCOEFF > 0"));
    EXPECT_EQ(m_geometria->itemText(m_geometria->findData(94)), QStringLiteral("P40 40x34.64 5/8"));
    m_altezza->setText(QStringLiteral("1000"));
    g_idMaterialeAlette = g_idMaterialeTubi = -5;

    Scegli(m_geometria, 94);

    const Standard s = StandardDi(94);
    EXPECT_EQ(m_tubi->count(), 20);
    EXPECT_EQ(m_tubi->RetrieveValue(), s.tubo);
    EXPECT_EQ(m_tubi->RetrieveDesc(), QStringLiteral("15,88X0,4mm Rame"));
    EXPECT_EQ(m_alette->RetrieveValue(), s.aletta);
    EXPECT_EQ(m_alette->RetrieveDesc(), QStringLiteral("0,11mm Alluminio D16,1 ondulata"));
    EXPECT_EQ(m_collettori->RetrieveValue(), s.collettore);
    EXPECT_EQ(m_collettori->RetrieveDesc(), QStringLiteral("Rame"));
    EXPECT_EQ(m_telaio->RetrieveValue(), s.telaio);
    EXPECT_EQ(m_passi->currentIndex(), 0);
    EXPECT_EQ(m_passi->RetrieveDesc(), QStringLiteral("2mm"));
    EXPECT_EQ(g_idMaterialeAlette, 2);
    EXPECT_EQ(g_idMaterialeTubi, 1);
    EXPECT_EQ(m_tubiEdit->PassoTubi(), 40);
    EXPECT_EQ(m_tubiEdit->text(), QStringLiteral("25"));
    ASSERT_EQ(m_finestra.ricevuti.size(), 1);
    EXPECT_EQ(m_finestra.ricevuti[0], (std::pair<int, WPARAM>{WM_GEOMETRIA_CAMBIATA, 7}));
    EXPECT_TRUE(m_messaggi.isEmpty());
}

// A fin reads whole in the working language: its material and its profile.
TEST_F(Geometria, LAlettaNellaLinguaDiLavoro)
{
    ApriLingua(QStringLiteral("English"));
    QLocale::setDefault(QLocale(QLocale::English));
    Collega();
    Scegli(m_geometria, 94);
    EXPECT_EQ(m_alette->RetrieveDesc(), QStringLiteral("0.11mm Aluminium D16.1 wavy"));
    ApriLingua(QStringLiteral("Italiano"));
}

TEST_F(Geometria, OgniEdizioneLeSueGeometrieEIDipendenti)
{
    Collega();
    for (const int ditta : {DITTA_LUMO, DITTA_JOV, DITTA_FENDRIX}) {
        g_nDitta = ditta;
        // The list follows the edition, not only the kind of geometry.
        m_geometria->Ricarica(true);
        const QList<long> attese = GeometrieDellEdizione(ditta, "G.IDCOEFF > 0");
        ASSERT_EQ(Valori(*m_geometria), attese) << "edition " << ditta;
        for (const long id : attese) {
            Scegli(m_geometria, id);
            const Standard s = StandardDi(id);
            EXPECT_GT(m_tubi->count(), 0) << id;
            EXPECT_GT(m_alette->count(), 0) << id;
            EXPECT_GT(m_passi->count(), 0) << id;
            EXPECT_GT(m_collettori->count(), 0) << id;
            EXPECT_EQ(m_tubi->RetrieveValue(), s.tubo) << id;
            EXPECT_EQ(m_alette->RetrieveValue(), s.aletta) << id;
            EXPECT_EQ(m_collettori->RetrieveValue(), s.collettore) << id;
            EXPECT_EQ(m_tubiEdit->PassoTubi(), s.passoTubi) << id;
        }
    }
    EXPECT_TRUE(m_messaggi.isEmpty());
}

TEST_F(Geometria, PassoAletteTenutoSeLaNuovaGeometriaLoOffre)
{
    Collega();
    Scegli(m_geometria, 94);
    m_passi->setCurrentIndex(m_passi->findText(QStringLiteral("2,1mm")));
    Scegli(m_geometria, 2);
    EXPECT_EQ(m_passi->RetrieveDesc(), QStringLiteral("2,1mm"));
    m_passi->setCurrentIndex(m_passi->findText(QStringLiteral("4mm")));
    Scegli(m_geometria, 1);
    EXPECT_EQ(m_passi->RetrieveDesc(), QStringLiteral("4mm"));
    m_passi->setCurrentIndex(m_passi->findText(QStringLiteral("8mm")));
    // Geometry 2 stops at 4 mm: the first pitch.
    Scegli(m_geometria, 2);
    EXPECT_EQ(m_passi->currentIndex(), 0);
    EXPECT_EQ(m_passi->RetrieveDesc(), QStringLiteral("1,8mm"));
}

TEST_F(Geometria, RicaricaSoloSeCambiaTipoOEdizione)
{
    Collega();
    Scegli(m_geometria, 94);
    // The list is open on the ordinary geometries of the edition: not reread.
    m_geometria->Ricarica(true);
    EXPECT_EQ(m_geometria->RetrieveValue(), 94);
    EXPECT_EQ(m_geometria->RetrieveDesc(), QStringLiteral("P40 40x34.64 5/8"));

    m_geometria->SetSpiroidale(true, true);
    EXPECT_EQ(Valori(*m_geometria), (QList<long>{121}));
    m_geometria->SetSpiroidale(false, false);
    m_geometria->Ricarica(false);
    Scegli(m_geometria, 94);
    // Reread once, its texts now with the tube and fin codes; not a second time.
    EXPECT_EQ(m_geometria->RetrieveDesc(), QStringLiteral("P40 40x34.64 5/8 5/8-AL-O"));
    m_geometria->Ricarica(true);
    EXPECT_EQ(m_geometria->RetrieveValue(), 94);

    m_geometria->SetTuboLiscio(true, true);
    EXPECT_EQ(Valori(*m_geometria), (QList<long>{120}));
    EXPECT_EQ(m_geometria->itemText(0), QStringLiteral("Tubo liscio 5/8 40x34.64 5/8"));
    m_geometria->SetTuboLiscio(false, true);
    EXPECT_EQ(Valori(*m_geometria), GeometrieDellEdizione(DITTA_JOV, "G.IDCOEFF > 0"));
    m_geometria->SetSpiroidale(true, true);

    m_geometria->m_bAbilitaRicarica = false;
    m_geometria->SetSpiroidale(false, true);
    EXPECT_EQ(Valori(*m_geometria), (QList<long>{121}));
}

TEST_F(Geometria, TuboLiscioLasciaAletteEPassi)
{
    Collega();
    Scegli(m_geometria, 94);
    const QList<long> alette = Valori(*m_alette);
    const QString passo = m_passi->RetrieveDesc();
    g_idMaterialeAlette = -5;
    m_geometria->SetTuboLiscio(true, true);
    Scegli(m_geometria, 120);
    EXPECT_EQ(Valori(*m_alette), alette);
    EXPECT_EQ(m_passi->RetrieveDesc(), passo);
    EXPECT_EQ(g_idMaterialeAlette, -5);
    EXPECT_EQ(m_tubi->RetrieveValue(), StandardDi(120).tubo);
    EXPECT_EQ(m_tubi->Parametro(), 120);
}

TEST_F(Geometria, SenzaSelezioneNienteCambia)
{
    Collega();
    m_tubiEdit->SetPassoTubi(33);
    m_tubiEdit->setText(QStringLiteral("12"));
    EXPECT_EQ(m_geometria->CaricaComboDipendenti(), -1);
    EXPECT_EQ(m_tubi->count(), 0);
    EXPECT_EQ(m_tubiEdit->PassoTubi(), 33);
    EXPECT_EQ(m_tubiEdit->text(), QStringLiteral("12"));
    // A value added by hand has no record: nothing is loaded.
    m_geometria->setCurrentIndex(m_geometria->AddItem(QStringLiteral("Altra"), 999));
    EXPECT_EQ(m_geometria->CaricaComboDipendenti(), 1);
    EXPECT_EQ(m_tubi->count(), 0);
}

TEST_F(Geometria, PrimaDiInitUnaSceltaNonFaNiente)
{
    m_geometria->SetColumns(&m_batterie, 0, 1);
    ASSERT_TRUE(m_geometria->Open(QString::fromLatin1(CGeometriaC::QUERY_GEOMETRIE), CDAOCombo::SORGENTE_QUERY, 2));
    m_geometria->Load();
    Scegli(m_geometria, 94);
    EXPECT_EQ(m_tubi->count(), 0);
    EXPECT_TRUE(m_finestra.ricevuti.isEmpty());
}

TEST_F(Geometria, ListaCheNonSiApreLasciaIlComboScollegato)
{
    m_geometria->Init(&m_disegni, m_passi, m_tubi, m_alette, m_tubiEdit, m_telaio, m_collettori, true);
    EXPECT_FALSE(m_geometria->IsCollegato());
    EXPECT_EQ(m_geometria->count(), 0);
    ASSERT_EQ(m_messaggi.size(), 1);
    EXPECT_TRUE(m_messaggi[0].testo.contains(QStringLiteral("GEOMETRIE: INFO GENERALI")));
}

TEST_F(Geometria, InitConCaricamentoSullaGeometriaScelta)
{
    m_geometria->SetColumns(&m_batterie, 0, 1);
    Collega();
    m_geometria->SelectValue(106);
    EXPECT_EQ(m_geometria->CaricaComboDipendenti(), 0);
    EXPECT_EQ(m_tubi->RetrieveValue(), StandardDi(106).tubo);
    EXPECT_EQ(g_idMaterialeTubi, 3);
    // Selected by the program: the parent is not told.
    EXPECT_TRUE(m_finestra.ricevuti.isEmpty());
}

} // namespace
