// Every wavy fin of the catalogue, on every geometry that offers it (in every
// edition), at every fin pitch of the geometry and every row count: rated by its
// coefficient rows as the engines rate it, and by the fin correlations as a
// coefficient set of 0 would, it never transfers less than the flat fin of the
// same coil at the same air flow (Re on the collar diameter 100-15000: from a
// nearly still coil to 5 m/s through the face). The certified rows (COEFFARI)
// take off the same 5 % rating tolerance from the wavy fin as from the flat one.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>

#include "CGeometriaBatteria.h"
#include "CLatoAria.h"
#include "TemplateDb.h"

namespace {

double Colburn(const CGeometriaBatteria& geo, const std::array<coeff, 6>* righe, double re)
{
    CLatoAria aria;
    aria.Imposta(geo, righe);
    CLatoAria::Proprieta p;
    return aria.Calcola(re * p.mu / geo.dc, p).j;
}

// The certified rows are the others less the 5 % capacity tolerance of certified ratings.
constexpr double kTolleranzaAri = 0.95;

// The six rows of a coefficient set's fin pitch in one of the two tables, if all there.
std::optional<std::array<coeff, 6>> Righe(const TemplateDb& t, const QString& tabella, int idCoeff, double passo)
{
    std::array<coeff, 6> righe{};
    auto r = t.esegui(QStringLiteral("SELECT ASECCO, BSECCO, C, D, RANGHI FROM %1 WHERE IDCOEFF = %2 AND PAL = %3 ORDER BY RANGHI")
                          .arg(tabella).arg(idCoeff).arg(passo));
    int n = 0;
    while (r.next() && n < 6)
        righe[n++] = coeff{r.value(0).toDouble(), r.value(1).toDouble(), r.value(2).toDouble(), r.value(3).toDouble(),
                           0.0, 0.0, 0.0, 0.0, passo, r.value(4).toInt()};
    if (n != 6) return std::nullopt;
    return righe;
}

} // namespace

TEST(AletteOndulate, MaiSottoLAlettaPianaDellaStessaBatteria)
{
    TemplateDb t(QStringLiteral("batterie"));
    ASSERT_TRUE(t.aperto());
    auto q = t.esegui(QStringLiteral(
        "SELECT G.IDGEOMETRIA, G.ALTEZZA, G.LARGHEZZA, G.DISP, G.IDCOEFF, G.DIAMTUBO, A.SPESSORE, A.PROFONDITAONDA "
        "FROM GEOMETRIE AS G INNER JOIN [ALETTE PER GEOMETRIA] AS AG ON AG.IDGEOM = G.IDGEOMETRIA "
        "INNER JOIN ALETTE AS A ON A.IDALETTA = AG.IDALETTA WHERE A.PROFILO = 1 AND G.IDCOEFF > 0"));
    int casi = 0;
    while (q.next()) {
        geom g;
        g.tubi = 10;
        g.lunghezza = 1000;
        g.passoTubi = q.value(1).toDouble();
        g.larghezza = q.value(2).toDouble();
        g.disp2 = q.value(3).toInt() == 2;
        g.tubo.diametroEsterno = q.value(5).toDouble();
        g.tubo.diametroInterno = g.tubo.diametroEsterno - 1.0;
        g.aletta.spessore = q.value(6).toDouble();
        geom ondulata = g;
        ondulata.aletta.valore4 = 1;
        ondulata.aletta.valore2 = q.value(7).toDouble();
        const int idGeometria = q.value(0).toInt(), idCoeff = q.value(4).toInt();
        auto passi = t.esegui(QStringLiteral("SELECT PASSOALETTA FROM PASSIALETTEPERGEOMETRIA WHERE IDGEOM = %1").arg(idGeometria));
        while (passi.next()) {
            const double passo = passi.value(0).toDouble();
            const auto righe = Righe(t, QStringLiteral("COEFF"), idCoeff, passo);
            const auto righeAri = Righe(t, QStringLiteral("COEFFARI"), idCoeff, passo);
            ASSERT_TRUE(righe && righeAri) << idGeometria << " " << passo;
            for (int ranghi = 1; ranghi <= 8; ++ranghi) {
                CGeometriaBatteria piana, onda;
                ASSERT_TRUE(piana.Imposta(g, ranghi, passo));
                ASSERT_TRUE(onda.Imposta(ondulata, ranghi, passo));
                for (double re : {100.0, 300.0, 700.0, 1500.0, 3000.0, 5000.0, 8000.0, 12000.0, 15000.0}) {
                    const double jPiana = Colburn(piana, nullptr, re);
                    const auto caso = QStringLiteral("geometry %1 fin %2 mm pitch %3 rows %4 Re %5")
                                          .arg(idGeometria).arg(g.aletta.spessore).arg(passo).arg(ranghi).arg(re).toStdString();
                    EXPECT_GE(Colburn(onda, &*righe, re), jPiana * (1.0 - 1e-6)) << "rows, " << caso;
                    EXPECT_GE(Colburn(onda, &*righeAri, re), kTolleranzaAri * jPiana * (1.0 - 1e-6)) << "certified rows, " << caso;
                    EXPECT_GE(Colburn(onda, nullptr, re), jPiana) << "correlation, " << caso;
                    ++casi;
                }
            }
        }
    }
    EXPECT_GT(casi, 1000);
}
