// The input record of a calculation: positions, material codes and the
// diagnostics file.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "RecordRecupero.h"

namespace {

SchermoRecupero Schermo()
{
    SchermoRecupero s;
    s.liquido.id = 1;
    s.mandata.batteria.portata = 10000.0;
    s.mandata.batteria.tubi = 40;
    s.mandata.batteria.altezza = 1000;
    s.mandata.passoTubi = 25.0;
    s.ripresa.batteria.tubi = 33;
    s.ripresa.batteria.altezza = 1000;
    s.ripresa.passoTubi = 30.0;
    return s;
}

TEST(RecordIngresso, GlicolePerTipoEPercentuale)
{
    const struct {
        int tipo;
        double percentuale, pos4, pos6, pos7;
    } casi[] = {{2, 30.0, 0.0, 30.0, 2.0}, {2, 0.0, 0.0, 0.0, -1.0}, {0, 25.0, 0.0, 25.0, 1.0},
                {1, 35.0, 35.0, 0.0, 1.0}, {3, 40.0, 40.0, 0.0, 2.0}};
    for (const auto& c : casi) {
        SchermoRecupero s = Schermo();
        s.tipoGlicole = c.tipo;
        s.glicole = c.percentuale;
        const RecordIngresso r = CreaRecordIngresso(s);
        EXPECT_EQ(r[4], c.pos4) << c.tipo << " " << c.percentuale;
        EXPECT_EQ(r[6], c.pos6) << c.tipo << " " << c.percentuale;
        EXPECT_EQ(r[7], c.pos7) << c.tipo << " " << c.percentuale;
    }
}

TEST(RecordIngresso, AltezzaDaiTubiODigitataConLeDimensioniFuoritutto)
{
    SchermoRecupero s = Schermo();
    RecordIngresso r = CreaRecordIngresso(s);
    EXPECT_EQ(r[13], 1000.0); // 40 tubes x 25 mm
    EXPECT_EQ(r[23], 990.0);  // 33 tubes x 30 mm
    EXPECT_EQ(r[65], 0.0);
    s.fuoritutto = true;
    r = CreaRecordIngresso(s);
    EXPECT_EQ(r[13], 1000.0);
    EXPECT_EQ(r[23], 1000.0);
    EXPECT_EQ(r[65], 1.0);
}

TEST(RecordIngresso, CodiciDeiMateriali)
{
    const std::pair<int, int> alette[] = {{1, 3}, {2, 1}, {3, 6}, {4, 2}, {5, 4}, {6, 8}, {7, 5}, {17, 7}, {23, 23}, {24, 24}, {9, 9}};
    for (const auto& [materiale, codice] : alette) EXPECT_EQ(CodiceMaterialeAletta(materiale), codice) << materiale;
    const std::pair<int, int> tubi[] = {{1, 0}, {3, 2}, {5, 1}, {6, 4}, {7, 6}, {10, 5}, {17, 3}, {11, 11}};
    for (const auto& [materiale, codice] : tubi) EXPECT_EQ(CodiceMaterialeTubo(materiale), codice) << materiale;
    SchermoRecupero s = Schermo();
    s.mandata.materialeAletta = 2;
    s.ripresa.materialeTubo = 17;
    s.eco = true;
    s.verifica = true;
    const RecordIngresso r = CreaRecordIngresso(s);
    EXPECT_EQ(r[30], 1.0);
    EXPECT_EQ(r[42], 3.0);
    EXPECT_EQ(r[77], 3.0);
    EXPECT_EQ(r[60], 1.0);
}

TEST(RecordIngresso, IlFileDiagnosticoTieneLePosizioniDa0A64)
{
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("inputrec.txt"));
    SchermoRecupero s = Schermo();
    s.dpMax = 47.5;
    RecordIngresso r = CreaRecordIngresso(s);
    r[65] = 99.0;
    ASSERT_TRUE(ScriviRecordIngresso(r, file));
    ASSERT_TRUE(ScriviRecordIngresso(r, file)); // made anew, not appended
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList righe = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(righe.size(), 65);
    EXPECT_EQ(righe[8], QStringLiteral("pos 8 - Val 47.50"));
    EXPECT_EQ(righe[64], QStringLiteral("pos 64 - Val 0.00"));
    EXPECT_FALSE(ScriviRecordIngresso(r, cartella.filePath(QStringLiteral("manca/inputrec.txt"))));
}

} // namespace
