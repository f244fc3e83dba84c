#include "CValoreCella.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct CasoNumero {
    const char* testo;
    bool numero;
    double valore;
};

TEST(ValoriCella, TestoDigitatoConEntrambiISeparatori)
{
    const CasoNumero casi[] = {
        {"1,5", true, 1.5},       {"1.5", true, 1.5},      {" -12,25 ", true, -12.25}, {"+3", true, 3.0},
        {"2e3", true, 2000.0},    {"1,5e-2", true, 0.015}, {"12345", true, 12345.0},   {"1.234,5", false, 0},
        {"1,2,3", false, 0},      {"12 mm", false, 0},     {"abc", false, 0},          {"", false, 0},
        {",", false, 0},          {"٣", false, 0},
    };
    for (const auto& c : casi) {
        double v = -99.0;
        EXPECT_EQ(LeggiNumeroUtente(QString::fromUtf8(c.testo), v), c.numero) << c.testo;
        if (c.numero)
            EXPECT_DOUBLE_EQ(v, c.valore) << c.testo;
        else
            EXPECT_EQ(v, -99.0) << c.testo << ": a refused text leaves the number alone";
    }
}

TEST(ValoriCella, LetturaComeLaLibreriaC)
{
    // Leading number of a text; empty and non-numeric texts read 0.
    const std::pair<const char*, double> casi[] = {
        {"12 mm", 12.0}, {"3,5 kW", 3.5}, {"", 0.0}, {"abc", 0.0}, {"  7.25", 7.25}, {"-0.5x", -0.5}, {"1e3", 1000.0},
    };
    for (const auto& [testo, atteso] : casi)
        EXPECT_DOUBLE_EQ(NumeroIniziale(QString::fromLatin1(testo)), atteso) << testo;
    EXPECT_EQ(CValoreCella().Numero(), 0.0);
    EXPECT_EQ(CValoreCella(QStringLiteral("4,75")).Numero(), 4.75);
}

TEST(ValoriCella, UnNumeroSiRileggeEsattoDalSuoTesto)
{
    for (double v : {0.1 + 0.2, 1.0 / 3.0, 123456789.125, -2.5e-7, 1e20}) {
        const CValoreCella c(v);
        // "%.13g" with a point whatever the language.
        EXPECT_FALSE(c.Testo().contains(QLatin1Char(','))) << c.Testo().toStdString();
        EXPECT_NEAR(NumeroIniziale(c.Testo()), v, std::fabs(v) * 1e-12);
    }
    EXPECT_EQ(CValoreCella(2.5).Testo(), QStringLiteral("2.5"));
}

TEST(ValoriCella, FormatiConIlSeparatoreDellUtente)
{
    const QChar virgola(QLatin1Char(','));
    EXPECT_EQ(TestoNumero(1234.5678, FormatoNumero::Fisso, 2, virgola), QStringLiteral("1234,57"));
    EXPECT_EQ(TestoNumero(0.25, FormatoNumero::Percentuale, 1, virgola), QStringLiteral("25,0%"));
    EXPECT_EQ(TestoNumero(12500.0, FormatoNumero::Scientifico, 2, virgola), QStringLiteral("1,25E+04"));
    EXPECT_EQ(TestoNumero(0.1 + 0.2, FormatoNumero::Generale, 0, virgola), QStringLiteral("0,3"));
    EXPECT_EQ(TestoNumero(3.0, FormatoNumero::Fisso, 0, QLatin1Char('.')), QStringLiteral("3"));
}

// Money: two decimals grouped by thousands with the user's separators, the
// program's one money format.
TEST(ValoriCella, ValutaRaggruppataSecondoLaLinguaDellUtente)
{
    const QLocale prima;
    struct Caso {
        QLocale locale;
        double numero;
        const char* atteso;
    };
    const Caso casi[] = {
        {QLocale(QLocale::Italian, QLocale::Italy), 4239.0, "4.239,00"},
        {QLocale(QLocale::Italian, QLocale::Italy), 1535.5, "1.535,50"},
        {QLocale::c(), 1234567.5, "1,234,567.50"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), 980.0, "980.00"},
    };
    for (const Caso& c : casi) {
        QLocale::setDefault(c.locale);
        EXPECT_EQ(TestoNumero(c.numero, FormatoNumero::Valuta, 2, SeparatoreDecimale()), QLatin1String(c.atteso))
            << c.atteso;
    }
    QLocale::setDefault(prima);
}

TEST(ValoriCella, TestoMostratoSecondoIlControllo)
{
    CStileCella elenco = CStileCella::Standard();
    elenco.m_controllo = TipoControllo::Elenco;
    elenco.m_scelte = QStringLiteral("1\tRame\n2\tAlluminio\n3\tAcciaio inox");
    EXPECT_EQ(TestoCella(CValoreCella(2.0), elenco), QStringLiteral("Alluminio"));
    EXPECT_EQ(TestoCella(CValoreCella(QStringLiteral("3")), elenco), QStringLiteral("Acciaio inox"));
    EXPECT_EQ(TestoCella(CValoreCella(QStringLiteral("9")), elenco), QStringLiteral("9"));

    CStileCella casella = CStileCella::Standard();
    casella.m_controllo = TipoControllo::Casella;
    EXPECT_TRUE(TestoCella(CValoreCella(1.0), casella).isEmpty());

    CStileCella fisso = CStileCella::Standard();
    fisso.Numero(FormatoNumero::Fisso, 3);
    EXPECT_EQ(TestoCella(CValoreCella(2.0), fisso), QStringLiteral("2,000"));
    // A text in a numeric cell shows as it is.
    EXPECT_EQ(TestoCella(CValoreCella(QStringLiteral("n.d.")), fisso), QStringLiteral("n.d."));
}

} // namespace
