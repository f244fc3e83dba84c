// Selections an engineer would sign, walked in JOV and FENDRIX: the
// optimisation lists only coils its own sheets do not flag, and a
// candidate's data sheet carries the figures of the same coil rated on the
// single-phase screen, whatever was rated in between; the dry cooler ranks
// the complete units first and its sheet names their fans.
#include "CCondView.h"
#include "CDrycoolerView.h"
#include "CEditHNum.h"
#include "CGenGridWnd.h"
#include "CMonoView.h"
#include "CMultiCalcViewGen.h"
#include "CMultiGridWnd.h"
#include "CParametriGriglia.h"
#include "CPaginaRisultati.h"
#include "CRisGenPage.h"
#include "CRisultatoSheet.h"
#include "CSelectCoilGridWnd.h"
#include "CSelectCoilView.h"
#include "CTubiEdit.h"
#include "CasiBatteria.h"
#include "ColonneRisultati.h"
#include "ComandiFrame.h"
#include "IdControllo.h"
#include "Percorso.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>
#include <optional>

using namespace ComandiFrame;
using namespace colonneRisultati;

namespace {

struct Edizione {
    const char* nome;
    int ditta;
};

class PercorsoFirmate : public Percorso, public ::testing::WithParamInterface<Edizione> {
protected:
    // The newest PDF the program wrote, as text.
    QString UltimoPdf()
    {
        const QStringList pdf = File(QStringLiteral("*.PDF"));
        if (pdf.isEmpty()) {
            ADD_FAILURE() << "no data sheet written";
            return {};
        }
        return TestoPdf(pdf.front());
    }
};

// The first number printed after `etichetta` on a sheet's text.
std::optional<double> NumeroDopo(const QString& testo, const QString& etichetta)
{
    for (const QString& riga : testo.split(QLatin1Char('\n'))) {
        const qsizetype i = riga.indexOf(etichetta);
        if (i < 0)
            continue;
        static const QRegularExpression numero(QStringLiteral("(-?[0-9][0-9.]*(,[0-9]+)?)"));
        const QRegularExpressionMatch m = numero.match(riga.mid(i + etichetta.size()));
        if (!m.hasMatch())
            return std::nullopt;
        // Italian sheets: thousands with a point, decimals with a comma.
        return m.captured(1).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    }
    return std::nullopt;
}

// What a results sheet's general page says: its red figures and the warning.
struct Avvisi {
    bool rossi = false;
    QString testo;
};

Avvisi LeggiAvvisi(QDialog& d)
{
    Avvisi a;
    auto* foglio = qobject_cast<CRisultatoSheet*>(&d);
    if (!foglio || !foglio->PaginaGenerale())
        return a;
    for (int id : {1004, 1005, 1037, 1033})
        a.rossi = a.rossi || foglio->PaginaGenerale()->Campo(id)->ColoreTesto() == CPaginaRisultati::ROSSO;
    if (const auto* etichetta = TrovaControllo<QLabel>(foglio->PaginaGenerale(), 1330); etichetta && !etichetta->isHidden())
        a.testo = etichetta->text();
    return a;
}

// The figures both sheets print of a coil, by their captions.
const char* const CIFRE_SCHEDA[] = {
    "Superficie totale", "Perdita di carico aria", "Perdita di carico fluido", "Peso batteria", "Viscosità",
    "Conducibilità", "Calore specifico", "Lunghezza circuito", "Potenza", "Volume interno", "Prezzo unitario",
};

} // namespace

// Item 1 and 2: the chilled-water coil of 24 tubes of 1200 mm, air 27 -> 13
// °C at 6000 m3/h, water 7 -> 12 °C, 40 kPa, optimised with the form as it
// opens. Every listed candidate's results sheet shows no red figure, and the
// first one's data sheet, printed before and after a condenser is rated on
// Cond, reads the same and gives the figures of the same coil typed on the
// single-phase screen and printed from there.
TEST_P(PercorsoFirmate, LOttimizzazioneStampaLaBatteriaComeLaSuaSchermata)
{
    const Edizione e = GetParam();
    std::vector<Avvisi> schede;
    bool stampa = false;
    Rispondi("CRisultatoSheet", [&](QDialog& d) {
        schede.push_back(LeggiAvvisi(d));
        // "Stampa" on the results sheet prints its coil.
        CUtente::Premi(&d, stampa ? TrovaControllo<QPushButton>(&d, 2)->text() : QStringLiteral("OK"));
    });
    Rispondi("CJovDlgStampa", StampaInPdf);
    QString codice;
    int ranghi = 0, circuiti = 0, tubi = 0, lunghezza = 0;
    QStringList schedeOttimizzazione;
    Avvia(e.ditta, [&](CUtente& u) {
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        AcquaRefrigerata(u);
        auto* mono = qobject_cast<CMonoView*>(u.Schermata());
        ASSERT_NE(mono, nullptr);
        CUtente::Scrivi(mono->m_numPortataAria, QStringLiteral("6000"));
        u.Tasto(Qt::Key_F3);
        ASSERT_TRUE(u.Menu(ID_OTTIMIZZAZIONE));
        auto* o = qobject_cast<CSelectCoilView*>(u.Schermata());
        ASSERT_NE(o, nullptr);
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        CParametriGriglia* p = o->Griglia();
        ASSERT_GE(p->NumeroRighe(), 2) << "no candidate listed";
        auto* griglia = TrovaControllo<CSelectCoilGridWnd>(o, 1159);
        // The candidates the user sees, each without a red figure on its sheet.
        schede.clear();
        int viste = 0;
        for (int r = 2; r <= p->NumeroRighe() && viste < 6; ++r) {
            if (p->RigaNascosta(r))
                continue;
            ++viste;
            ASSERT_TRUE(CUtente::ClicCella(griglia, r, CSelectCoilView::C_RISULTATI));
            CUtente::Attendi();
            ASSERT_EQ(schede.size(), static_cast<std::size_t>(viste));
            EXPECT_FALSE(schede.back().rossi) << "row " << r << ": " << schede.back().testo.toStdString();
        }
        codice = p->TestoMostrato(2, CODICE).trimmed();
        ranghi = static_cast<int>(p->Numero(2, RANGHI));
        circuiti = static_cast<int>(p->Numero(2, CIRCUITI));
        lunghezza = static_cast<int>(p->Numero(2, LUNGHEZZA));
        tubi = static_cast<int>(std::lround(p->Numero(2, ALTEZZA) / o->Geometria().passoTubi));
        EXPECT_EQ(tubi * ranghi % circuiti, 0) << "the circuits divide the tubes: " << codice.toStdString();

        // Row 1 printed from its results sheet's "Stampa".
        stampa = true;
        ASSERT_TRUE(CUtente::ClicCella(griglia, 2, CSelectCoilView::C_RISULTATI));
        CUtente::Attendi();
        schedeOttimizzazione << UltimoPdf();

        // A condenser rated on Cond, then row 1 printed again.
        stampa = false;
        Bifase(u, "Cond", "35", "3", "R410A");
        CUtente::Scrivi(qobject_cast<CCondView*>(u.Schermata())->m_editTCondensazione, QStringLiteral("45"));
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        ASSERT_TRUE(u.Scheda(g_language.GetText(129).trimmed()));
        stampa = true;
        ASSERT_TRUE(CUtente::ClicCella(griglia, 2, CSelectCoilView::C_RISULTATI));
        CUtente::Attendi();
        schedeOttimizzazione << UltimoPdf();

        // The same coil typed on the single-phase screen and printed from its results sheet.
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        CUtente::Scrivi(mono->m_numLunghezza, QString::number(lunghezza));
        CUtente::Scrivi(mono->m_editTubi, QString::number(tubi));
        EXPECT_TRUE(CUtente::Scegli(mono->m_tipoDato, g_language.GetText(10200).trimmed()));
        CUtente::Scrivi(mono->m_numValore, QString::number(ranghi));
        EXPECT_TRUE(CUtente::Scegli(mono->m_tipoDatoLiquido, g_language.GetText(10360).trimmed()));
        CUtente::Scrivi(mono->m_numValoreLiquido, QString::number(circuiti));
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
    });
    ASSERT_EQ(schedeOttimizzazione.size(), 2);
    const QString schedaMono = UltimoPdf();
    // Only the question whether to replace a sheet printed before was asked.
    for (const MessaggioMostrato& m : m_messaggi)
        if (!m.testo.contains(QStringLiteral("esiste già")))
            ADD_FAILURE() << m.testo.toStdString();
    EXPECT_EQ(Mascherato(schedeOttimizzazione[0]), Mascherato(schedeOttimizzazione[1]))
        << Differenze(schedeOttimizzazione[0], schedeOttimizzazione[1]);
    EXPECT_TRUE(schedeOttimizzazione[0].contains(codice)) << codice.toStdString();
    for (const char* cifra : CIFRE_SCHEDA) {
        SCOPED_TRACE(cifra);
        const std::optional<double> ottimizzazione = NumeroDopo(schedeOttimizzazione[0], QString::fromUtf8(cifra));
        const std::optional<double> schermata = NumeroDopo(schedaMono, QString::fromUtf8(cifra));
        ASSERT_TRUE(ottimizzazione && schermata) << schedeOttimizzazione[0].toStdString() << "\n----\n"
                                                  << schedaMono.toStdString();

        EXPECT_GT(*schermata, 0.0);
        EXPECT_NEAR(*ottimizzazione, *schermata, 1e-9 + 0.005 * std::fabs(*schermata));
    }
    // A circuit runs through its share of the tubes, each as long as the coil.
    const std::optional<double> circuito = NumeroDopo(schedeOttimizzazione[0], QStringLiteral("Lunghezza circuito"));
    ASSERT_TRUE(circuito);
    EXPECT_NEAR(*circuito, static_cast<double>(tubi * ranghi) / circuiti * lunghezza / 1000.0, 0.006)
        << tubi << " x " << ranghi << " tubes in " << circuiti << " circuits of " << lunghezza << " mm";
}

// The same coil on two sheets: every figure both print of it agrees within
// half a percent.
void StesseCifre(const QString& selezione, const QString& schermata)
{
    for (const char* cifra : CIFRE_SCHEDA) {
        SCOPED_TRACE(cifra);
        const std::optional<double> s = NumeroDopo(selezione, QString::fromUtf8(cifra));
        const std::optional<double> m = NumeroDopo(schermata, QString::fromUtf8(cifra));
        ASSERT_TRUE(s && m) << selezione.toStdString() << "\n----\n" << schermata.toStdString();
        EXPECT_GT(*m, 0.0);
        EXPECT_NEAR(*s, *m, 1e-9 + 0.005 * std::fabs(*m));
    }
}

// The batch: the chilled-water coil of 5 rows and 9 circuits rated and
// printed on the single-phase screen, then rated as the multiple
// calculations' row and printed with "Stampa Tutti": both sheets give the
// same figures.
TEST_P(PercorsoFirmate, IlCalcoloMultiploStampaLaBatteriaComeLaSuaSchermata)
{
    const Edizione e = GetParam();
    Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, TrovaControllo<QPushButton>(&d, 2)->text()); });
    Rispondi("CJovDlgStampa", StampaInPdf);
    QString schedaMono;
    Avvia(e.ditta, [&](CUtente& u) {
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        AcquaRefrigerataPerRanghi(u);
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        schedaMono = UltimoPdf();
        ASSERT_NO_FATAL_FAILURE(MulticalcoloStampato(u, QStringLiteral("Ditta Verdi")));
    });
    for (const MessaggioMostrato& m : m_messaggi)
        if (!m.testo.contains(QStringLiteral("esiste già")))
            ADD_FAILURE() << m.testo.toStdString();
    const QString schedaMulticalcolo = UltimoPdf();
    ASSERT_NE(schedaMulticalcolo, schedaMono) << "the batch printed nothing";
    StesseCifre(schedaMulticalcolo, schedaMono);
}

// The steam-condensate system's steam condenser, printed with "Stampa
// Tutti", and the same coil typed on the condenser screen with steam and
// printed from its results sheet: both sheets give the same figures.
TEST_P(PercorsoFirmate, IlSistemaVaporeStampaLaBatteriaComeLaSuaSchermata)
{
    const Edizione e = GetParam();
    using V = CMultiCalcViewGen;
    Rispondi("CRisultatoSheet", [](QDialog& d) { CUtente::Premi(&d, TrovaControllo<QPushButton>(&d, 2)->text()); });
    Rispondi("CJovDlgStampa", StampaInPdf);
    QString schedaSistema;
    int ranghi = 0, circuiti = 0;
    QString tubi;
    Avvia(e.ditta, [&](CUtente& u) {
        ASSERT_NO_FATAL_FAILURE(SistemaVaporeStampato(u));
        schedaSistema = UltimoPdf();
        auto* v = qobject_cast<CMultiCalcViewGen*>(u.Schermata());
        ASSERT_NE(v, nullptr);
        const CParametriGriglia& r = *v->m_gridRisultati->Parametri();
        ranghi = static_cast<int>(r.Numero(2, V::CR_RANGHI));
        circuiti = static_cast<int>(r.Numero(2, V::CR_CIRCUITI));
        static const QRegularExpression tubiCodice(QStringLiteral(" \\d+R-(\\d+)T-"));
        const QRegularExpressionMatch m = tubiCodice.match(r.Testo(2, V::CR_CODICE));
        ASSERT_TRUE(m.hasMatch()) << r.Testo(2, V::CR_CODICE).toStdString();
        tubi = m.captured(1);

        ASSERT_TRUE(u.Scheda(QStringLiteral("Cond")));
        auto* c = qobject_cast<CCondView*>(u.Schermata());
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(CUtente::Scegli(c->m_comboFluido, QStringLiteral("Vapore")));
        CUtente::Scrivi(c->m_numLunghezza, QStringLiteral("1000"));
        CUtente::Scrivi(c->m_editTubi, tubi);
        EXPECT_TRUE(CUtente::Scegli(c->m_comboPassoAlette, QStringLiteral("2")));
        CUtente::Scrivi(c->m_numTAria, QStringLiteral("-5"));
        CUtente::Scrivi(c->m_numUmidita, QStringLiteral("50"));
        CUtente::Scrivi(c->m_numPortataAria, QStringLiteral("7000"));
        EXPECT_TRUE(CUtente::Scegli(c->m_tipoDato, g_language.GetText(10200).trimmed()));
        CUtente::Scrivi(c->m_numValore, QString::number(ranghi));
        EXPECT_TRUE(CUtente::Scegli(c->m_tipoDatoLiquido, g_language.GetText(10360).trimmed()));
        CUtente::Scrivi(c->m_numValoreLiquido, QString::number(circuiti));
        CUtente::Scrivi(c->m_numTLiquido, QStringLiteral("6"));
        Fotografa(u.Frame(), QStringLiteral("firmate-vapore-cond-%1").arg(QLatin1String(e.nome)));
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
    });
    for (const MessaggioMostrato& m : m_messaggi)
        if (!m.testo.contains(QStringLiteral("esiste già")))
            ADD_FAILURE() << m.testo.toStdString();
    const QString schedaCond = UltimoPdf();
    ASSERT_NE(schedaCond, schedaSistema) << "the condenser screen printed nothing";
    // Word for word the same sheet, but for the tube wall the system's rows
    // name in their designation when its rules changed it.
    static const QRegularExpression parete(QStringLiteral(" \\d+[.,]\\d+X\\d+([.,]\\d+)?mm"));
    EXPECT_EQ(Mascherato(QString(schedaSistema).remove(parete)), Mascherato(schedaCond))
        << Differenze(schedaSistema, schedaCond);
}

// Item 3: the dry cooler of 50 kW, air at 30 °C and 40 %, water 45 -> 40 °C
// and 50 kPa. The complete units come first, the first of them at 100 % of
// the price, those without fans after them, unpriced; the first unit's data
// sheet, printed from its results sheet, names its code and fans and gives
// the capacity, liquid pressure drop and air flow the grid gives.
TEST_P(PercorsoFirmate, IlDrycoolerMetteInCimaLeUnitaCompleteELeStampaConIVentilatori)
{
    const Edizione e = GetParam();
    Rispondi("CRisultatoSheet", [](QDialog& d) {
        CUtente::Premi(&d, qobject_cast<CRisultatoSheet*>(&d) ? TrovaControllo<QPushButton>(&d, 2)->text()
                                                              : QStringLiteral("OK"));
    });
    Rispondi("CJovDlgStampa", StampaInPdf);
    QString codice, ventilatori, scheda;
    double potenza = 0.0, dpLiquido = 0.0, portataAria = 0.0;
    Avvia(e.ditta, [&](CUtente& u) {
        CDrycoolerView* v = DrycoolerCalcolato(u);
        ASSERT_NE(v, nullptr);
        const auto campo = [v](int id) { return TrovaControllo<QLineEdit>(v, id); };
        CUtente::Scrivi(campo(1018), QStringLiteral("50"));
        CUtente::Scrivi(campo(1020), QStringLiteral("30"));
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
        CParametriGriglia* p = v->Griglia()->Parametri();
        ASSERT_GE(p->NumeroRighe(), 2) << "no candidate listed";
        bool senzaVentilatori = false;
        for (int r = 2; r <= p->NumeroRighe(); ++r) {
            SCOPED_TRACE(r);
            const bool completa = !p->Testo(r, CDrycoolerView::C_POTENZA_VENTILATORI).trimmed().isEmpty();
            senzaVentilatori = senzaVentilatori || !completa;
            EXPECT_EQ(completa, !senzaVentilatori) << "a complete unit ranked after one without fans";
            if (completa)
                EXPECT_GE(p->Numero(r, CDrycoolerView::C_PREZZO_PERC), 100.0);
            else
                EXPECT_TRUE(p->TestoMostrato(r, CDrycoolerView::C_PREZZO).trimmed().isEmpty())
                    << p->TestoMostrato(r, CDrycoolerView::C_PREZZO).toStdString();
        }
        ASSERT_FALSE(p->Testo(2, CDrycoolerView::C_POTENZA_VENTILATORI).trimmed().isEmpty()) << "no complete unit";
        EXPECT_DOUBLE_EQ(p->Numero(2, CDrycoolerView::C_PREZZO_PERC), 100.0);
        codice = p->TestoMostrato(2, CDrycoolerView::C_CODICE).trimmed();
        ventilatori = p->TestoMostrato(2, CDrycoolerView::C_VENTILATORI).trimmed();
        potenza = p->Numero(2, CDrycoolerView::C_POTENZA);
        dpLiquido = p->Numero(2, CDrycoolerView::C_DP_LIQ);
        portataAria = p->Numero(2, CDrycoolerView::C_PORTATA_ARIA);
        ASSERT_TRUE(CUtente::ClicCella(v->Griglia(), 2, CDrycoolerView::C_RISULTATI));
        CUtente::Attendi();
        scheda = UltimoPdf();

        // The unit's coil typed on the single-phase screen: its geometry,
        // tube, fin and pitch, rows, tubes, length and circuits, the air the
        // unit moves and the glycol flow it was rated with.
        static const QRegularExpression misure(QStringLiteral(" (\\d+)R-(\\d+)T-(\\d+)A-[0-9.]+pa (\\d+)C"));
        const QRegularExpressionMatch m = misure.match(codice);
        ASSERT_TRUE(m.hasMatch()) << codice.toStdString();
        const double passo = p->Numero(2, CDrycoolerView::C_PASSO);
        const QString geometria = v->m_comboGeometria->currentText(), tubo = v->m_comboTubi->currentText(),
                      aletta = v->m_comboAlette->currentText();
        const std::optional<double> aria = NumeroDopo(scheda, QStringLiteral("Portata aria standard"));
        const std::optional<double> glicole = NumeroDopo(scheda, QStringLiteral("Portata fluido"));
        ASSERT_TRUE(aria && glicole) << scheda.toStdString();
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        auto* mono = qobject_cast<CMonoView*>(u.Schermata());
        ASSERT_NE(mono, nullptr);
        EXPECT_TRUE(CUtente::Scegli(mono->m_comboGeometria, geometria));
        EXPECT_TRUE(CUtente::Scegli(mono->m_comboTubi, tubo));
        EXPECT_TRUE(CUtente::Scegli(mono->m_comboAlette, aletta));
        const QString testoPasso = QString::number(passo);
        EXPECT_TRUE(CUtente::Scegli(mono->m_comboPassoAlette,
                                    mono->m_comboPassoAlette->findText(testoPasso, Qt::MatchStartsWith) >= 0
                                        ? testoPasso
                                        : QString(testoPasso).replace(QLatin1Char('.'), QLatin1Char(','))));
        CUtente::Scrivi(mono->m_numLunghezza, m.captured(3));
        CUtente::Scrivi(mono->m_editTubi, m.captured(2));
        CUtente::Scrivi(mono->m_numTAria, QStringLiteral("30"));
        CUtente::Scrivi(mono->m_numUmidita, QStringLiteral("40"));
        CUtente::Scrivi(mono->m_numPortataAria, QString::number(*aria));
        EXPECT_TRUE(CUtente::Scegli(mono->m_tipoDato, g_language.GetText(10200).trimmed()));
        CUtente::Scrivi(mono->m_numValore, m.captured(1));
        EXPECT_TRUE(CUtente::Scegli(mono->m_comboFluido, v->m_comboFluido->currentText()));
        EXPECT_TRUE(CUtente::Scegli(mono->m_comboGlicole, v->m_comboGlicole->currentText()));
        CUtente::Scrivi(mono->m_editGlicole, QStringLiteral("30"));
        CUtente::Scrivi(mono->m_numTLiquido, QStringLiteral("45"));
        EXPECT_TRUE(CUtente::Scegli(mono->m_unitaPortataLiquido, QStringLiteral("Portata (l/h)")));
        CUtente::Scrivi(mono->m_numPortataLiquido, QString::number(*glicole));
        EXPECT_TRUE(CUtente::Scegli(mono->m_tipoDatoLiquido, g_language.GetText(10360).trimmed()));
        CUtente::Scrivi(mono->m_numValoreLiquido, m.captured(4));
        Fotografa(u.Frame(), QStringLiteral("firmate-drycooler-mono-%1").arg(QLatin1String(e.nome)));
        u.Tasto(Qt::Key_F3);
        CUtente::Attendi();
    });
    for (const MessaggioMostrato& m : m_messaggi)
        if (!m.testo.contains(QStringLiteral("esiste già")))
            ADD_FAILURE() << m.testo.toStdString();
    const QString schedaMono = UltimoPdf();
    ASSERT_NE(schedaMono, scheda) << "the single-phase screen printed nothing";
    StesseCifre(scheda, schedaMono);
    EXPECT_TRUE(scheda.contains(codice)) << codice.toStdString() << "\n" << scheda.toStdString();
    EXPECT_TRUE(scheda.simplified().contains(QStringLiteral("ventilatori ") + ventilatori.simplified()))
        << ventilatori.toStdString() << "\n" << scheda.toStdString();
    const std::pair<const char*, double> cifre[] = {
        {"Potenza", potenza}, {"Perdita di carico fluido", dpLiquido}, {"Portata aria", portataAria}};
    for (const auto& [etichetta, griglia] : cifre) {
        SCOPED_TRACE(etichetta);
        const std::optional<double> stampata = NumeroDopo(scheda, QString::fromUtf8(etichetta));
        ASSERT_TRUE(stampata) << scheda.toStdString();
        EXPECT_NEAR(*stampata, griglia, 0.01 + 0.005 * std::fabs(griglia));
    }
}

INSTANTIATE_TEST_SUITE_P(Firmate, PercorsoFirmate,
                         ::testing::Values(Edizione{"JOV", DITTA_JOV}, Edizione{"FENDRIX", DITTA_FENDRIX}),
                         [](const auto& info) { return std::string(info.param.nome); });
