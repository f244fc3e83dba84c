#include "CAltezzaEdit.h"
#include "CEditHNum.h"
#include "CTubiEdit.h"
#include "Interazione.h"
#include "NumeriLingua.h"
#include "NumeriUtente.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Runs the test body under a locale, putting the previous one back after.
class CLocale {
public:
    explicit CLocale(QLocale::Language lingua) : m_precedente(QLocale()) { QLocale::setDefault(QLocale(lingua)); }
    ~CLocale() { QLocale::setDefault(m_precedente); }

private:
    QLocale m_precedente;
};

TEST(NumeriUtente, MostratiColSeparatoreDellUtenteERilettiEsatti)
{
    const double valori[] = {0.1, 2.5, -0.35, 1e6, 123456.789, 0.1 + 0.2, 1.0 / 3.0, 32767, -0.0};
    for (const auto lingua : {QLocale::Italian, QLocale::English}) {
        const CLocale locale(lingua);
        for (const double v : valori) {
            const QString testo = TestoNumero(v);
            EXPECT_FALSE(testo.contains(QLatin1Char('e'))) << testo.toStdString();
            const std::optional<double> letto = LeggiNumero(testo, false);
            ASSERT_TRUE(letto.has_value()) << testo.toStdString();
            EXPECT_EQ(*letto, v) << testo.toStdString();
        }
    }
    const CLocale italiano(QLocale::Italian);
    EXPECT_EQ(TestoNumero(2.5), QStringLiteral("2,5"));
    EXPECT_EQ(TestoNumero(1e6), QStringLiteral("1000000"));
    EXPECT_EQ(TestoNumero(-0.0), QStringLiteral("0"));
    const CLocale inglese(QLocale::English);
    EXPECT_EQ(TestoNumero(2.5), QStringLiteral("2.5"));
}

TEST(NumeriUtente, DueSeparatoriAccettatiIlRestoRifiutatoConIlMotivo)
{
    struct Caso {
        const char* testo;
        bool intero;
        std::optional<double> atteso;
        const char* motivo; // part of the reason given
    };
    const Caso casi[] = {
        {"2.5", false, 2.5, ""},
        {"2,5", false, 2.5, ""},
        {" -0,35 ", false, -0.35, ""},
        {",5", false, 0.5, ""},
        {"12.", false, 12.0, ""},
        {"+7", true, 7.0, ""},
        {"12345", true, 12345.0, ""},
        {"", false, std::nullopt, "A number is expected"},
        {"abc", false, std::nullopt, "'abc' is not a number"},
        {"1.234,5", false, std::nullopt, "'1.234,5' is not a number"},
        {"1e5", false, 1e5, ""},
        {"2,5E-3", false, 0.0025, ""},
        {"1e3", true, 1000.0, ""},
        {"1e-3", true, std::nullopt, "'1e-3' is 0.001"},
        {"1e", false, std::nullopt, "'1e' is not a number"},
        {"-", false, std::nullopt, "is not a number"},
        {"2,5", true, std::nullopt, "A whole number is expected"},
        {"10.0", true, std::nullopt, "A whole number is expected"},
    };
    for (const Caso& c : casi) {
        QString motivo;
        const std::optional<double> letto = LeggiNumero(QString::fromUtf8(c.testo), c.intero, &motivo);
        EXPECT_EQ(letto, c.atteso) << c.testo;
        EXPECT_TRUE(motivo.contains(QString::fromUtf8(c.motivo))) << c.testo << ": " << motivo.toStdString();
        EXPECT_EQ(motivo.isEmpty(), c.atteso.has_value()) << c.testo;
    }
}

class EditNumero : public ::testing::Test {
protected:
    void SetUp() override
    {
        QObject::connect(&m_edit, &CEditHNum::Rifiutato, [this](const QString& m) { m_rifiuti << m; });
        m_edit.show();
    }

    void Digita(const QString& testo)
    {
        m_edit.clear();
        QTest::keyClicks(&m_edit, testo);
    }

    CEditHNum m_edit;
    QStringList m_rifiuti;
};

TEST_F(EditNumero, DecimaliConEntrambiISeparatori)
{
    const CLocale italiano(QLocale::Italian);
    m_edit.SetDouble();
    for (const char* testo : {"2.75", "2,75"}) {
        Digita(QString::fromLatin1(testo));
        EXPECT_EQ(m_edit.text(), QString::fromLatin1(testo));
        double v = 0.0;
        ASSERT_TRUE(m_edit.Leggi(v));
        EXPECT_EQ(v, 2.75);
    }
    m_edit.SetValore(0.1 + 0.2);
    EXPECT_EQ(m_edit.text(), QStringLiteral("0,30000000000000004"));
    double v = 0.0;
    ASSERT_TRUE(m_edit.Leggi(v));
    EXPECT_EQ(v, 0.1 + 0.2);
    EXPECT_TRUE(m_rifiuti.isEmpty());
}

// The language of numbers changed while the field shows a value: the value
// shows in the new form, and reads back the same; a whole number field and
// an empty one are left alone.
TEST_F(EditNumero, IlCambioDiLinguaRiscriveIlValore)
{
    const CLocale prima(QLocale().language());
    ImpostaLinguaNumeri(QStringLiteral("Italiano"));
    m_edit.SetDouble();
    m_edit.SetValore(1.013);
    ASSERT_EQ(m_edit.text(), QStringLiteral("1,013"));
    CEditHNum intero;
    intero.SetValore(1500);
    CEditHNum vuoto;
    vuoto.SetDouble();
    ImpostaLinguaNumeri(QStringLiteral("English"));
    EXPECT_EQ(m_edit.text(), QStringLiteral("1.013"));
    double v = 0.0;
    ASSERT_TRUE(m_edit.Leggi(v));
    EXPECT_EQ(v, 1.013);
    EXPECT_EQ(intero.text(), QStringLiteral("1500"));
    EXPECT_TRUE(vuoto.text().isEmpty());
    ImpostaLinguaNumeri(QStringLiteral("Italiano"));
    EXPECT_EQ(m_edit.text(), QStringLiteral("1,013"));
}

TEST_F(EditNumero, TastiCheNonFannoUnNumeroRifiutatiDicendoPerche)
{
    m_edit.SetDouble();
    Digita(QStringLiteral("12a,5"));
    EXPECT_EQ(m_edit.text(), QStringLiteral("12,5"));
    ASSERT_EQ(m_rifiuti.size(), 1);
    EXPECT_EQ(m_rifiuti[0], QStringLiteral("'12a' is not a number: only digits, a sign and one decimal separator "
                                           "can be typed here."));
    EXPECT_EQ(m_edit.UltimoRifiuto(), m_rifiuti[0]);

    // A second separator.
    QTest::keyClicks(&m_edit, QStringLiteral("."));
    EXPECT_EQ(m_edit.text(), QStringLiteral("12,5"));
    EXPECT_EQ(m_rifiuti.size(), 2);

    // A paste of text that is no number leaves the value as it was.
    QApplication::clipboard()->setText(QStringLiteral("dodici"));
    m_edit.selectAll();
    m_edit.paste();
    EXPECT_EQ(m_edit.text(), QStringLiteral("12,5"));
    EXPECT_TRUE(m_rifiuti.back().contains(QStringLiteral("'dodici' is not a number")));
}

TEST_F(EditNumero, InteriSenzaDecimali)
{
    Digita(QStringLiteral("25,4"));
    EXPECT_EQ(m_edit.text(), QStringLiteral("254"));
    ASSERT_FALSE(m_rifiuti.isEmpty());
    EXPECT_TRUE(m_rifiuti[0].startsWith(QStringLiteral("A whole number is expected here")));
    int n = 0;
    ASSERT_TRUE(m_edit.Leggi(n));
    EXPECT_EQ(n, 254);
    m_edit.SetValore(7.6);
    EXPECT_EQ(m_edit.text(), QStringLiteral("8"));
}

TEST_F(EditNumero, ValoriFuoriDalCampoRifiutatiNonTroncati)
{
    m_edit.SetLimiti(0, 32767);
    Digita(QStringLiteral("40000"));
    EXPECT_EQ(m_edit.text(), QStringLiteral("4000"));
    ASSERT_EQ(m_rifiuti.size(), 1);
    EXPECT_EQ(m_rifiuti[0], QStringLiteral("40000 is too large for this field: at most 32767."));

    Digita(QStringLiteral("-5"));
    EXPECT_EQ(m_edit.text(), QStringLiteral("5"));
    EXPECT_EQ(m_rifiuti.back(), QStringLiteral("No minus sign here: the value must be at least 0."));

    // A value set by the program that does not fit is not read as another one.
    m_edit.setText(QStringLiteral("70000"));
    int n = 0;
    QString motivo;
    EXPECT_FALSE(m_edit.Leggi(n, &motivo));
    EXPECT_EQ(motivo, QStringLiteral("70000 is too large for this field: at most 32767."));
    m_edit.setText(QString());
    EXPECT_FALSE(m_edit.Leggi(n, &motivo));
    EXPECT_EQ(motivo, QStringLiteral("A number is expected here."));
}

// A number typed with a power of ten is kept as typed, not made into
// another one from the keys left: past the field's limit it is refused,
// naming the value and the limit, when the field is left or read.
TEST_F(EditNumero, PotenzaDiDieciTenutaComeDigitata)
{
    m_edit.SetDouble();
    m_edit.SetLimiti(0.0, 1e6);
    Digita(QStringLiteral("2e3"));
    EXPECT_EQ(m_edit.text(), QStringLiteral("2e3"));
    double v = 0.0;
    ASSERT_TRUE(m_edit.Leggi(v));
    EXPECT_EQ(v, 2000.0);
    EXPECT_TRUE(m_rifiuti.isEmpty());

    Digita(QStringLiteral("1e9"));
    EXPECT_EQ(m_edit.text(), QStringLiteral("1e9"));
    QString motivo;
    EXPECT_FALSE(m_edit.Leggi(v, &motivo));
    EXPECT_EQ(motivo, QStringLiteral("1000000000 is too large for this field: at most 1000000."));
    QFocusEvent uscita(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&m_edit, &uscita);
    ASSERT_EQ(m_rifiuti.size(), 1);
    EXPECT_EQ(m_rifiuti[0], motivo);
}

TEST_F(EditNumero, UscireConUnNumeroIncompletoLoSegnala)
{
    QWidget altro;
    m_edit.SetLimiti(10, 100);
    m_edit.activateWindow();
    m_edit.setFocus();
    Digita(QStringLiteral("5"));
    EXPECT_TRUE(m_rifiuti.isEmpty());
    QFocusEvent uscita(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&m_edit, &uscita);
    ASSERT_EQ(m_rifiuti.size(), 1);
    EXPECT_EQ(m_rifiuti[0], QStringLiteral("5 is too small for this field: at least 10."));
    EXPECT_EQ(m_edit.text(), QStringLiteral("5"));
}

// The tube count and the finned height of a coil screen, linked.
class TubiAltezza : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_tubi.SetAltezza(&m_altezza);
        m_altezza.SetTubi(&m_tubi);
        m_tubi.SetPassoTubi(25);
    }

    void Esci(QWidget& w)
    {
        QFocusEvent uscita(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&w, &uscita);
    }

    CTubiEdit m_tubi;
    CAltezzaEdit m_altezza;
    QList<MessaggioMostrato> m_messaggi;
    CSostituisciMessaggi m_sostituto{[this](const MessaggioMostrato& m) {
        m_messaggi << m;
        return IDOK;
    }};
};

TEST_F(TubiAltezza, AltezzaArrotondataATubiInteri)
{
    struct Caso {
        const char* altezza;
        bool mantieni;
        const char* tubi;
        const char* altezzaDopo;
    };
    const Caso casi[] = {
        {"610", false, "24", "600"},
        {"610", true, "24", "610"},
        {"20", false, "0", "0"},
        // Five-digit heights count in full.
        {"12345", false, "493", "12325"},
        {"32767", false, "1310", "32750"},
    };
    for (const Caso& c : casi) {
        m_altezza.SetMantieniTesto(c.mantieni);
        m_altezza.setText(QString::fromLatin1(c.altezza));
        Esci(m_altezza);
        EXPECT_EQ(m_tubi.text(), QString::fromLatin1(c.tubi)) << c.altezza;
        EXPECT_EQ(m_altezza.text(), QString::fromLatin1(c.altezzaDopo)) << c.altezza;
    }
}

TEST_F(TubiAltezza, TubiDannoLAltezza)
{
    m_tubi.setText(QStringLiteral("20"));
    Esci(m_tubi);
    EXPECT_EQ(m_altezza.text(), QStringLiteral("500"));
    EXPECT_EQ(m_altezza.selectedText(), QStringLiteral("500"));
    EXPECT_EQ(m_tubi.GetAltezza(20), 500);

    m_tubi.SetPassoTubi(40);
    m_altezza.setText(QStringLiteral("1250"));
    m_tubi.AggiornaDaAltezza();
    EXPECT_EQ(m_tubi.text(), QStringLiteral("31"));
}

TEST_F(TubiAltezza, AltezzaOltreIlCampoRifiutataConUnMessaggio)
{
    m_altezza.setText(QStringLiteral("1000"));
    m_tubi.SetPassoTubi(60);
    m_tubi.setText(QStringLiteral("600"));
    Esci(m_tubi);
    EXPECT_EQ(m_altezza.text(), QStringLiteral("1000"));
    ASSERT_EQ(m_messaggi.size(), 1);
    EXPECT_EQ(m_messaggi[0].testo, QStringLiteral("600 tubes at a pitch of 60 mm make 36000 mm, more than the height "
                                                  "field holds (at most 32767 mm): the height is left as it was."));
}

TEST_F(TubiAltezza, SenzaPassoOTestoNonNumericoNienteCambia)
{
    m_tubi.SetPassoTubi(0);
    m_altezza.setText(QStringLiteral("1000"));
    m_tubi.setText(QStringLiteral("12"));
    Esci(m_altezza);
    Esci(m_tubi);
    EXPECT_EQ(m_tubi.text(), QStringLiteral("12"));
    EXPECT_EQ(m_altezza.text(), QStringLiteral("1000"));

    m_tubi.SetPassoTubi(25);
    m_altezza.setText(QString());
    Esci(m_altezza);
    EXPECT_EQ(m_tubi.text(), QStringLiteral("12"));
    EXPECT_TRUE(m_messaggi.isEmpty());
}

} // namespace
