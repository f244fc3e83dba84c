// Coils drawn at random from the catalogue: every rule ends with a usable
// value or a stated error, never a crash, a hang, NaN or a negative weight.
#include "ADORecSet.h"
#include "AmbienteRegole.h"
#include "DatiCalcolo.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <vector>

namespace {

// The rows of a query on the coil database, by the value of their first column.
std::map<int, std::vector<std::vector<QVariant>>> Righe(const QString& sql)
{
    std::map<int, std::vector<std::vector<QVariant>>> righe;
    ADORecSet rs(DbBatterie());
    if (rs.Open(adOpenStatic, sql, adLockReadOnly, adCmdText))
        for (; !rs.IsEOF(); rs.MoveNext()) {
            std::vector<QVariant> riga;
            for (int c = 1; c < rs.GetFieldCount(); ++c)
                riga.push_back(rs.GetFieldValue(c));
            righe[rs.GetFieldValue(0).toInt()].push_back(riga);
        }
    return righe;
}

template <typename T>
const T& Uno(std::mt19937& caso, const std::vector<T>& valori)
{
    return valori[std::uniform_int_distribution<std::size_t>(0, valori.size() - 1)(caso)];
}

int Tra(std::mt19937& caso, int minimo, int massimo)
{
    return std::uniform_int_distribution<int>(minimo, massimo)(caso);
}

} // namespace

using Casuale = ProvaRegole;

TEST_F(Casuale, ThreeThousandCoilsOfTheCatalogue)
{
    std::mt19937 caso(20240611);
    // The catalogue: geometries, their fin pitches, tubes and header materials.
    const auto geometrie = Righe(QStringLiteral("SELECT DISTINCT IDGEOMETRIA, IDGEOMETRIA FROM [GEOMETRIE PER DITTA]"));
    const auto passi = Righe(QStringLiteral("SELECT IDGEOM, PASSOALETTA FROM PASSIALETTEPERGEOMETRIA"));
    const auto tubiGeometria = Righe(QStringLiteral(
        "SELECT G.IDGEOM, T.TIPOMATER, T.SPES, T.COSTOKGMT FROM [TUBI PER GEOMETRIA] AS G JOIN TUBI AS T ON T.IDTUBO = G.IDTUBO"));
    const auto materialiCollettore = Righe(QStringLiteral("SELECT IDGEOM, IDMATER FROM [COLLETTORI PER GEOMETRIA]"));
    std::vector<int> idGeometrie;
    for (const auto& [id, riga] : geometrie)
        idGeometrie.push_back(id);
    const std::vector<int> bacinelle{16, 1011, 1016, 1026, 2012, 2015, 2019};
    int prezzate = 0;
    for (int i = 0; i < 3000; ++i) {
        AzzeraImpostazioni();
        const int idGeometria = Uno(caso, idGeometrie);
        const int ranghi = Tra(caso, 1, 12);
        const int tubi = Tra(caso, 2, 60);
        const int circuiti = Tra(caso, 1, std::min(ranghi * tubi, 272));
        const int tipo = Tra(caso, 1, 4);
        const auto passo = passi.find(idGeometria);
        geom g = BatteriaCatalogo(idGeometria, Tra(caso, 1, 3), ranghi, tubi, Tra(caso, 200, 12000), circuiti,
                                  passo == passi.end() ? 0.0 : Uno(caso, passo->second)[0].toDouble());

        // Another tube, fin, frame and header material of the same lists.
        if (const auto tubo = tubiGeometria.find(idGeometria); tubo != tubiGeometria.end()) {
            const std::vector<QVariant>& t = Uno(caso, tubo->second);
            g.tubo.tipoMateriale = t[0].toInt();
            g.tubo.spessore = t[1].toDouble();
            g.tubo.diametroInterno = g.tubo.diametroEsterno - 2.0 * g.tubo.spessore;
            g.tubo.costoKgMt = t[2].toDouble();
        }
        g.collettoreIn.materiale = g.collettoreOut.materiale = g.attaccoIn.materiale = g.attaccoOut.materiale =
            Uno(caso, materialiCollettore.at(idGeometria))[0].toInt();
        g.telaio.spessore = Uno(caso, std::vector<double>{1.0, 1.5, 2.0, 3.0});

        // Construction options.
        g_tipoSeparatore = Tra(caso, 0, 6);
        g_materialeSeparatore = static_cast<int16_t>(Tra(caso, 0, 4));
        g_bacinella = static_cast<int16_t>(Uno(caso, bacinelle));
        g_bacinellaIntermedia = Tra(caso, 0, 5) == 0;
        g_cassaTenuta = Tra(caso, 0, 5) == 0;
        g_tipoCassaTenuta = static_cast<int16_t>(Tra(caso, 0, 1));
        g_imballo = Tra(caso, 0, 3);
        g_attacchiFlangiati = Tra(caso, 0, 3) == 0;
        g_controflange = Tra(caso, 0, 1) == 1;
        g_categoriaFlangia = Tra(caso, 2, 6);
        g_materialeFlangia = Uno(caso, std::vector<int>{6, 3, 17});
        g_collettoriAutomatici = Tra(caso, 0, 9) != 0;
        if (!g_collettoriAutomatici) {
            g.collettoreIn.dimensione = g.attaccoIn.diametro = Tra(caso, 0, 11);
            g.collettoreOut.dimensione = g.attaccoOut.diametro = Tra(caso, 0, 11);
        }

        g.pMaker = &regole;
        const dim d = CondizioniPredefinite(tipo);
        Costruisci(regole, g, d, tipo);

        const std::string descrizione = g.codiceBatteria + " (" + std::to_string(i) + ")";
        const double peso = regole.CalcolaPeso(g);
        ASSERT_TRUE(std::isfinite(peso)) << descrizione;
        ASSERT_GE(peso, 0.0) << descrizione << ": " << regole.UltimoEsito().motivo.toStdString();
        const double volume = regole.CalcolaVolumeInterno(g);
        ASSERT_TRUE(std::isfinite(volume) && volume > 0.0) << descrizione;
        ASSERT_GT(regole.SpessoreTelaio(g, false, static_cast<short>(tipo)), 0) << descrizione;
        ASSERT_TRUE(std::isfinite(regole.InterasseAttacchi(g, true))) << descrizione;

        const fluidoPED fluido = CMaker::CercaFluidoPED(d.liquido.id);
        const risultatoPED ped =
            regole.CalcolaCategoriaPED(g, 25.0, 120.0, 0, fluido.limite1, fluido.limite2, fluido.gruppo, 1);
        ASSERT_GE(ped.categoria, 0) << descrizione;
        ASSERT_LE(ped.categoria, 4) << descrizione;

        infoPrezzo info;
        info.moltiplicatore = Tra(caso, 150, 250) / 100.0;
        dettaglioCosti det;
        regole.CalcolaPrezzo(g, info, det, static_cast<short>(tipo), static_cast<short>(Tra(caso, 0, 2)));
        ASSERT_TRUE(std::isfinite(info.prezzo)) << descrizione;
        if (info.prezzo == -1.0) {
            ASSERT_FALSE(info.motivo.isEmpty()) << descrizione;
            continue;
        }
        ASSERT_GT(info.prezzo, 0.0) << descrizione;
        for (const double voce : det.b)
            ASSERT_TRUE(std::isfinite(voce)) << descrizione;
        ASSERT_GE(det[dettaglioCosti::TOTALE], 0.0) << descrizione;
        ++prezzate;
    }
    EXPECT_GT(prezzate, 2900);
}
