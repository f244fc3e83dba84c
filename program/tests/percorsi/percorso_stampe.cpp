// The printed data sheet says what the results sheet said: every coil kind
// rated in the started program of each edition, its data sheet printed to
// PDF from the results sheet's own button, read back and compared value by
// value, row by row.
#include "CCondView.h"
#include "CEditHNum.h"
#include "CEvapView.h"
#include "CMonoView.h"
#include "CRisCondPage.h"
#include "CRisEvapPage.h"
#include "CRisGenPage.h"
#include "CRisMoreInfoPage.h"
#include "CRisultatoSheet.h"
#include "CTubiEdit.h"
#include "CasiBatteria.h"
#include "Percorso.h"

#include <QDir>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// What the results sheet showed of one rated coil.
struct Risultati {
    QString kw, portataAria, tAriaIn, tAriaOut, dpAria, portataFluido, dpFluido, unitaDpFluido, tFluidoIn,
        tFluidoOut, margine, lunghezzaCircuito, collettore, pressioneLavoro, pressioneMassima, pressioneCondensazione,
        velocitaAria, velocitaFluido, urIngresso, urUscita, condensa;
    // A condenser's velocities as the data sheet prints them: vapour in the
    // inlet header and in the tubes, liquid in the outlet header and in the tubes.
    QStringList velocita;
};

Risultati Leggi(const CRisultatoSheet& foglio)
{
    Risultati r;
    const CRisGenPage& g = *foglio.PaginaGenerale();
    r.kw = g.TestoDi(1002);
    r.portataAria = g.TestoDi(1028);
    r.tAriaIn = g.TestoDi(1024);
    r.tAriaOut = g.TestoDi(1026);
    r.dpAria = g.TestoDi(1020);
    r.portataFluido = g.TestoDi(1031);
    r.dpFluido = g.TestoDi(1021);
    r.unitaDpFluido = g.TestoDi(1123);
    r.tFluidoIn = g.TestoDi(1029);
    r.tFluidoOut = g.TestoDi(1030);
    r.margine = g.TestoDi(1037);
    r.velocitaAria = g.TestoDi(1004);
    r.velocitaFluido = g.TestoDi(1005);
    r.urIngresso = g.TestoDi(1025);
    r.urUscita = g.TestoDi(1027);
    r.condensa = g.TestoDi(1128);
    // The refrigerant page the sheet shows, as the user reads it: its tab opened.
    const auto mostrata = [&foglio](QWidget* pagina) {
        const int indice = pagina ? foglio.Schede()->indexOf(pagina) : -1;
        if (indice < 0)
            return false;
        QTabBar* schede = foglio.Schede()->tabBar();
        QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(indice).center());
        CUtente::Attendi();
        return true;
    };
    if (const CRisCondPage* c = foglio.PaginaCondensatore(); mostrata(foglio.PaginaCondensatore())) {
        r.lunghezzaCircuito = c->TestoDi(1108);
        r.collettore = c->TestoDi(1090);
        for (int id : {1100, 1101, 1103, 1102})
            r.velocita << c->TestoDi(id);
    }
    if (const CRisEvapPage* e = foglio.PaginaEvaporatore(); mostrata(foglio.PaginaEvaporatore())) {
        r.lunghezzaCircuito = e->TestoDi(1104);
        r.collettore = e->TestoDi(1089);
    }
    const CRisMoreInfoPage& info = *foglio.PaginaAltreInformazioni();
    r.pressioneLavoro = TrovaControllo<QLineEdit>(&info, CRisMoreInfoPage::ID_PRESSIONE_LAVORO)->text();
    r.pressioneMassima = TrovaControllo<QLineEdit>(&info, CRisMoreInfoPage::ID_PRESSIONE_MAX)->text();
    return r;
}

// The line of the sheet's text that holds `etichetta`, from the label on.
std::optional<QString> Riga(const QString& testo, const QString& etichetta)
{
    for (const QString& riga : testo.split(QLatin1Char('\n'))) {
        const qsizetype i = riga.indexOf(etichetta);
        if (i >= 0)
            return riga.mid(i + etichetta.size());
    }
    return std::nullopt;
}

// The first number printed after `etichetta`.
std::optional<QString> NumeroDopo(const QString& testo, const QString& etichetta)
{
    const std::optional<QString> resto = Riga(testo, etichetta);
    if (!resto)
        return std::nullopt;
    static const QRegularExpression numero(QStringLiteral("^\\s*(-?[0-9]+([.,][0-9]+)?)"));
    const QRegularExpressionMatch m = numero.match(*resto);
    return m.hasMatch() ? std::optional<QString>(m.captured(1)) : std::nullopt;
}

int Decimali(const QString& numero)
{
    const qsizetype punto = std::max(numero.indexOf(QLatin1Char('.')), numero.indexOf(QLatin1Char(',')));
    return punto < 0 ? 0 : static_cast<int>(numero.size() - punto - 1);
}

// The sheet's number after `etichetta` is the results sheet's `atteso`
// (times `fattore`, a change of unit), to the rounding of the coarser one.
void Confronta(const QString& pdf, const char* etichetta, const QString& atteso, double fattore = 1.0)
{
    SCOPED_TRACE(etichetta);
    const std::optional<QString> stampato = NumeroDopo(pdf, QString::fromUtf8(etichetta));
    ASSERT_TRUE(stampato) << "no number after the label on the data sheet";
    static const QRegularExpression numero(QStringLiteral("^\\s*-?[0-9]+([.,][0-9]+)?\\s*$"));
    ASSERT_TRUE(numero.match(atteso).hasMatch()) << "results sheet shows \"" << atteso.toStdString() << "\"";
    const double visto = Numero(atteso);
    const double mezzo = 0.5 * std::max(std::pow(10.0, -Decimali(*stampato)) * fattore,
                                        std::pow(10.0, -Decimali(atteso)));
    EXPECT_NEAR(Numero(*stampato) * fattore, visto, mezzo * 1.001 + 1e-9)
        << "data sheet " << stampato->toStdString() << ", results sheet " << atteso.toStdString();
}

struct Caso {
    const char* nome;
    bool monofase;
    const char* collettore; // the header both sheets name
    std::function<void(CUtente&)> digita;
    const char* portataAria = "Portata aria standard"; // the air flow's caption, by the basis chosen
    const char* pressioneDigitata = nullptr;           // a condensing pressure typed, printed as typed
};

// An edition and the coil kinds whose sheets it prints (by their names).
struct EdizioneScheda {
    int ditta;
    const char* dialogoStampa;
    std::vector<std::string_view> casi;
};

// Every row of the printed sheet reads as a caption, its value and the
// value's unit: no unit inside a caption, no run of bare numbers in one
// cell, and a caption the sheet prints has its value.
void OgniRigaHaEtichettaEValore(const QString& testo)
{
    static const QRegularExpression unitaNellEtichetta(
        QStringLiteral("\\((%|°C|K|kg/h|bar a|bar|m/s|kW|Pa|kPa|m³/h|l/h)\\)"));
    const QRegularExpressionMatch u = unitaNellEtichetta.match(testo);
    EXPECT_FALSE(u.hasMatch()) << "a unit inside a caption: " << u.captured(0).toStdString();
    static const QRegularExpression numeriSciolti(
        QStringLiteral("(^|\\s)-?\\d+(\\.\\d+)?( -?\\d+(\\.\\d+)?){2,}(?=\\s|$)"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch n = numeriSciolti.match(testo);
    EXPECT_FALSE(n.hasMatch()) << "numbers without a caption: \"" << n.captured(0).toStdString() << "\"";
    for (const char* etichetta : {"Sovradimensionamento superficie", "Sovradimensionamento potenza", "Condensa",
                                  "Temperatura bulbo umido ingresso", "Temperatura bulbo umido uscita"})
        if (Riga(testo, QString::fromUtf8(etichetta))) {
            EXPECT_TRUE(NumeroDopo(testo, QString::fromUtf8(etichetta))) << etichetta << " printed without its value";
        }
}

} // namespace

// Water, glycol, steam, a condenser and an evaporator, each rated, printed
// and read back: capacity, flows, temperatures, pressure drops, circuit
// length, headers, working pressure and margin as the results sheet gave
// them, every row with its caption and value. JOV and LUMO print sheets of
// their own; FENDRIX prints JOV's, here its steam heater.
TEST_F(Percorso, LaSchedaPdfDiceCioCheDiconoLeRisultanze)
{
    const Caso casi[] = {
        {"acqua", true, nullptr,
         [](CUtente& u) {
             AcquaRefrigerata(u);
             auto* v = qobject_cast<CMonoView*>(u.Schermata());
             ASSERT_NE(v, nullptr);
             EXPECT_TRUE(CUtente::Scegli(v->m_riferimentoPortataAria, QStringLiteral("Effettiva (all'ingresso)")));
         },
         "Portata aria effettiva (all'ingresso)"},
        {"glicole", true, nullptr,
         [](CUtente& u) {
             auto* v = qobject_cast<CMonoView*>(u.Schermata());
             ASSERT_NE(v, nullptr);
             EXPECT_TRUE(CUtente::Scegli(v->m_comboGlicole, QStringLiteral("Propilenico")));
             CUtente::Scrivi(v->m_editGlicole, QStringLiteral("30"));
         },
         // The screen keeps the basis the water coil was given.
         "Portata aria effettiva (all'ingresso)"},
        {"vapore", false, "Collettore ingresso",
         [](CUtente& u) {
             // Two rows of 24 circuits keep the steam under its 20 m/s in the tubes.
             Bifase(u, "Cond", "10", "2", "Vapore");
             CUtente::Scrivi(qobject_cast<CCondView*>(u.Schermata())->m_numValoreLiquido, QStringLiteral("24"));
             CUtente::Scrivi(qobject_cast<CCondView*>(u.Schermata())->m_numTLiquido, QStringLiteral("2"));
         },
         "Portata aria standard", "2,00"},
        {"condensatore", false, "Collettore ingresso",
         [](CUtente& u) {
             Bifase(u, "Cond", "30", "3", "R134a");
             CUtente::Scrivi(qobject_cast<CCondView*>(u.Schermata())->m_numTLiquido, QStringLiteral("9,63"));
         },
         "Portata aria standard", "9,63"},
        {"evaporatore", false, "Collettore uscita",
         [](CUtente& u) {
             Bifase(u, "Evap", "27", "4", "R404A");
             auto* evap = qobject_cast<CEvapView*>(u.Schermata());
             CUtente::Scrivi(evap->m_editTEvaporazione, QStringLiteral("0"));
             CUtente::Scrivi(evap->m_editTCondensazione, QStringLiteral("40"));
         }},
    };
    const std::vector<std::string_view> tutti = {"acqua", "glicole", "vapore", "condensatore", "evaporatore"};
    const EdizioneScheda edizioni[] = {
        {DITTA_JOV, "CJovDlgStampa", tutti},
        {DITTA_FENDRIX, "CJovDlgStampa", {"vapore"}},
        {DITTA_LUMO, "CLumoDlgStampa", tutti},
    };
    for (const EdizioneScheda& e : edizioni) {
        SCOPED_TRACE(e.dialogoStampa + std::to_string(e.ditta));
        std::vector<const Caso*> stampati;
        for (const Caso& c : casi)
            if (std::find(e.casi.begin(), e.casi.end(), std::string_view(c.nome)) != e.casi.end())
                stampati.push_back(&c);
        std::vector<Risultati> letti;
        Rispondi("CRisultatoSheet", [&](QDialog& d) {
            auto* foglio = qobject_cast<CRisultatoSheet*>(&d);
            ASSERT_NE(foglio, nullptr);
            letti.push_back(Leggi(*foglio));
            CUtente::Premi(&d, QStringLiteral("Stampa"));
        });
        Rispondi(e.dialogoStampa, StampaInPdf);
        std::vector<QString> pdf;
        m_messaggi.clear();
        Avvia(e.ditta, [&](CUtente& u) {
            for (const Caso* c : stampati) {
                SCOPED_TRACE(c->nome);
                c->digita(u);
                const qsizetype prima = File(QStringLiteral("*.PDF")).size();
                u.Tasto(Qt::Key_F3);
                const QStringList scritti = File(QStringLiteral("*.PDF"));
                ASSERT_EQ(scritti.size(), prima + 1) << "no data sheet printed";
                pdf.push_back(scritti.front());
            }
        });
        // The glycol drops more pressure than the water the coil was typed for:
        // the screen says so, and that is the only thing it says.
        for (const MessaggioMostrato& m : m_messaggi)
            if (!m.testo.contains(QStringLiteral("supera quella richiesta")))
                ADD_FAILURE() << m.testo.toStdString();
        ASSERT_EQ(letti.size(), stampati.size());
        ASSERT_EQ(pdf.size(), stampati.size());

        const bool lumo = e.ditta == DITTA_LUMO;
        for (std::size_t i = 0; i < stampati.size(); ++i) {
            const Caso& c = *stampati[i];
            const Risultati& r = letti[i];
            SCOPED_TRACE(c.nome);
            FotografaPdf(pdf[i], QStringLiteral("scheda-%1-%2").arg(e.ditta).arg(QLatin1String(c.nome)));
            const QString testo = TestoPdf(pdf[i]);
            OgniRigaHaEtichettaEValore(testo);
            Confronta(testo, "Potenza", r.kw);
            Confronta(testo, "Temperatura ingresso aria", r.tAriaIn);
            Confronta(testo, "Temperatura uscita aria", r.tAriaOut);
            Confronta(testo, "Perdita di carico aria", r.dpAria);
            Confronta(testo, "Velocità frontale aria", r.velocitaAria);
            Confronta(testo, "Umidità relativa ingresso", r.urIngresso);
            Confronta(testo, "Umidità relativa uscita", r.urUscita);
            Confronta(testo, "Margine", r.margine);
            // The air flow on the basis the user chose, named as chosen; LUMO's
            // sheet gives the standard flow, named so, whatever the basis.
            const bool standard = std::string_view(c.portataAria) == "Portata aria standard";
            if (!lumo || standard) {
                Confronta(testo, c.portataAria, r.portataAria);
            } else {
                EXPECT_TRUE(NumeroDopo(testo, QStringLiteral("Portata aria standard")));
                EXPECT_FALSE(Riga(testo, QLatin1String(c.portataAria)));
            }
            if (!lumo && !standard) {
                EXPECT_FALSE(testo.contains(QStringLiteral("Portata aria standard")));
            }
            // The condensate the air leaves on the coil, as the results sheet gives it.
            if (Riga(testo, QStringLiteral("Condensa"))) {
                Confronta(testo, "Condensa", r.condensa);
            }
            if (!lumo) {
                Confronta(testo, "Pressione di esercizio", r.pressioneLavoro);
            }
            if (c.monofase) {
                Confronta(testo, "Portata fluido", r.portataFluido);
                Confronta(testo, "Temperatura ingresso fluido", r.tFluidoIn);
                Confronta(testo, "Temperatura uscita fluido", r.tFluidoOut);
                Confronta(testo, "Perdita di carico fluido", r.dpFluido);
                Confronta(testo, "Velocità fluido", r.velocitaFluido);
                // Litres per hour times the density printed beside them are the
                // kilograms per hour printed, to the rounding of the three.
                const std::optional<QString> litri = NumeroDopo(testo, QStringLiteral("Portata fluido"));
                const std::optional<QString> densita = NumeroDopo(testo, QStringLiteral("Densità all'ingresso"));
                const std::optional<QString> chili = NumeroDopo(testo, QStringLiteral("Portata massica fluido"));
                if (!litri || !densita || !chili) {
                    ADD_FAILURE() << "flow, density or mass flow missing from the data sheet";
                    continue;
                }
                EXPECT_NEAR(Numero(*litri) * Numero(*densita) / 1000.0, Numero(*chili),
                            0.5 + 0.5 * Numero(*densita) / 1000.0 + 1e-9)
                    << litri->toStdString() << " l/h x " << densita->toStdString() << " kg/m³ printed as "
                    << chili->toStdString();
                continue;
            }
            // A steam coil's sheet names its flow as steam's.
            Confronta(testo, std::string_view(c.nome) == "vapore" ? "Portata vapore" : "Portata refrigerante",
                      r.portataFluido);
            // The sheet gives a refrigerant's pressure drop in bar.
            Confronta(testo, "Perdita di carico fluido", r.dpFluido,
                      r.unitaDpFluido.contains(QLatin1String("kPa")) ? 100.0 : 1.0);
            EXPECT_TRUE(Riga(testo, QStringLiteral("Perdita di carico fluido"))->contains(QStringLiteral(" bar")));
            // What a refrigerant loses in K is the fall of its saturation temperature, named so.
            EXPECT_TRUE(Riga(testo, QStringLiteral("Caduta della temperatura di saturazione")).has_value());
            Confronta(testo, "Lunghezza circuito", r.lunghezzaCircuito);
            const std::optional<QString> collettore = Riga(testo, QLatin1String(c.collettore));
            ASSERT_TRUE(collettore);
            EXPECT_TRUE(collettore->contains(r.collettore))
                << "header " << r.collettore.toStdString() << " printed as" << collettore->toStdString();
            // A refrigerant condenser's velocities in the headers sized, on both
            // sheets, each on a row of its own.
            if (std::string_view(c.nome) == "condensatore") {
                const char* velocita[] = {"Velocità vapore nel collettore", "Velocità vapore nei tubi",
                                          "Velocità liquido nel collettore", "Velocità liquido nei tubi"};
                for (int k = 0; k < 4; ++k)
                    Confronta(testo, velocita[k], r.velocita[k]);
                EXPECT_GT(Numero(r.velocita[0]), 0.0);
                EXPECT_GT(Numero(r.velocita[2]), 0.0);
            }
            // An evaporator fed by its distributors has no inlet header: its
            // results name none, nor does its sheet.
            if (std::string_view(c.nome) == "evaporatore") {
                EXPECT_FALSE(Riga(testo, QStringLiteral("Collettore ingresso")));
                EXPECT_FALSE(Riga(testo, QStringLiteral("Attacco ingresso")));
            }
            if (c.pressioneDigitata) {
                EXPECT_EQ(NumeroDopo(testo, QStringLiteral("Pressione di condensazione")).value_or(QString()),
                          QLatin1String(c.pressioneDigitata));
            }
            if (lumo)
                continue;
            // A refrigerant coil works at its own saturation pressure, below
            // the pressure its tubes are built for; steam at 2 bar abs 1 bar
            // above the atmosphere.
            const std::optional<QString> pressione = NumeroDopo(testo, QStringLiteral("Pressione massima"));
            ASSERT_TRUE(pressione);
            EXPECT_LT(Numero(r.pressioneLavoro), Numero(*pressione));
            if (std::string_view(c.nome) == "vapore") {
                EXPECT_EQ(NumeroDopo(testo, QStringLiteral("Pressione di esercizio")).value_or(QString()),
                          QStringLiteral("1,0"));
            }
        }
    }
}
