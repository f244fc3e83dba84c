// The printed data sheet says what the results sheet said: every coil kind
// rated in the started program, its data sheet printed to PDF from the
// results sheet's own button, read back and compared value by value.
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
#include <cmath>
#include <functional>
#include <optional>
#include <string_view>

namespace {

// What the results sheet showed of one rated coil.
struct Risultati {
    QString kw, portataAria, tAriaIn, tAriaOut, dpAria, portataFluido, dpFluido, unitaDpFluido, tFluidoIn,
        tFluidoOut, margine, lunghezzaCircuito, collettore, pressioneLavoro, pressioneMassima, pressioneCondensazione;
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
    static const QRegularExpression numero(QStringLiteral("^\\s*(-?[0-9]+(\\.[0-9]+)?)"));
    const QRegularExpressionMatch m = numero.match(*resto);
    return m.hasMatch() ? std::optional<QString>(m.captured(1)) : std::nullopt;
}

int Decimali(const QString& numero)
{
    const qsizetype punto = numero.indexOf(QLatin1Char('.'));
    return punto < 0 ? 0 : static_cast<int>(numero.size() - punto - 1);
}

// The sheet's number after `etichetta` is the results sheet's `atteso`
// (times `fattore`, a change of unit), to the rounding of the coarser one.
void Confronta(const QString& pdf, const char* etichetta, const QString& atteso, double fattore = 1.0)
{
    SCOPED_TRACE(etichetta);
    const std::optional<QString> stampato = NumeroDopo(pdf, QString::fromUtf8(etichetta));
    ASSERT_TRUE(stampato) << "no number after the label on the data sheet";
    bool ok = false;
    const double visto = atteso.toDouble(&ok);
    ASSERT_TRUE(ok) << "results sheet shows \"" << atteso.toStdString() << "\"";
    const double mezzo = 0.5 * std::max(std::pow(10.0, -Decimali(*stampato)) * fattore,
                                        std::pow(10.0, -Decimali(atteso)));
    EXPECT_NEAR(stampato->toDouble() * fattore, visto, mezzo * 1.001 + 1e-9)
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

} // namespace

// Water, glycol, steam, a condenser and an evaporator, each rated, printed
// and read back in the JOV and the LUMO edition: capacity, flows,
// temperatures, pressure drops, circuit length, headers, working pressure
// and margin as the results sheet gave them.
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
         }},
        {"condensatore", false, "Collettore ingresso",
         [](CUtente& u) {
             Bifase(u, "Cond", "30", "3", "R134a");
             CUtente::Scrivi(qobject_cast<CCondView*>(u.Schermata())->m_numTLiquido, QStringLiteral("9.63"));
         },
         "Portata aria standard", "9.63"},
        {"evaporatore", false, "Collettore uscita",
         [](CUtente& u) {
             Bifase(u, "Evap", "27", "4", "R404A");
             auto* evap = qobject_cast<CEvapView*>(u.Schermata());
             CUtente::Scrivi(evap->m_editTEvaporazione, QStringLiteral("0"));
             CUtente::Scrivi(evap->m_editTCondensazione, QStringLiteral("40"));
         }},
    };
    // JOV and FENDRIX print the same sheets; LUMO its own, which gives the
    // standard air flow alone and no working or design pressure.
    const struct {
        int ditta;
        const char* nome;
        const char* dialogo;
    } edizioni[] = {{DITTA_JOV, "JOV", "CJovDlgStampa"}, {DITTA_LUMO, "LUMO", "CLumoDlgStampa"}};
    for (const auto& e : edizioni) {
        SCOPED_TRACE(e.nome);
        const bool lumo = e.ditta == DITTA_LUMO;
        m_messaggi.clear();
        std::vector<Risultati> letti;
        Rispondi("CRisultatoSheet", [&](QDialog& d) {
            auto* foglio = qobject_cast<CRisultatoSheet*>(&d);
            ASSERT_NE(foglio, nullptr);
            letti.push_back(Leggi(*foglio));
            CUtente::Premi(&d, QStringLiteral("Stampa"));
        });
        Rispondi(e.dialogo, StampaInPdf);
        std::vector<QString> pdf;
        Avvia(e.ditta, [&](CUtente& u) {
            for (const Caso& c : casi) {
                SCOPED_TRACE(c.nome);
                c.digita(u);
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
        ASSERT_EQ(letti.size(), std::size(casi));
        ASSERT_EQ(pdf.size(), std::size(casi));

        for (std::size_t i = 0; i < std::size(casi); ++i) {
            const Caso& c = casi[i];
            const Risultati& r = letti[i];
            SCOPED_TRACE(c.nome);
            FotografaPdf(pdf[i], QStringLiteral("scheda-%1-%2").arg(QLatin1String(e.nome), QLatin1String(c.nome)));
            const QString testo = TestoPdf(pdf[i]);
            Confronta(testo, "Potenza", r.kw);
            Confronta(testo, "Temperatura ingresso aria", r.tAriaIn);
            Confronta(testo, "Temperatura uscita aria", r.tAriaOut);
            Confronta(testo, "Perdita di carico aria", r.dpAria);
            Confronta(testo, "Margine", r.margine);
            // The air flow on the basis the user chose, named as chosen.
            if (!lumo) {
                Confronta(testo, c.portataAria, r.portataAria);
                if (std::string_view(c.portataAria) != "Portata aria standard") {
                    EXPECT_FALSE(testo.contains(QStringLiteral("Portata aria standard")));
                }
                Confronta(testo, "Pressione di esercizio", r.pressioneLavoro);
            }
            if (c.monofase) {
                Confronta(testo, "Portata fluido", r.portataFluido);
                Confronta(testo, "Temperatura ingresso fluido", r.tFluidoIn);
                Confronta(testo, "Temperatura uscita fluido", r.tFluidoOut);
                Confronta(testo, "Perdita di carico fluido", r.dpFluido);
                // Litres per hour times the density printed beside them are the
                // kilograms per hour printed, to the rounding of the three.
                const std::optional<QString> litri = NumeroDopo(testo, QStringLiteral("Portata fluido"));
                const std::optional<QString> densita = NumeroDopo(testo, QStringLiteral("Densità all'ingresso"));
                const std::optional<QString> chili = NumeroDopo(testo, QStringLiteral("Portata massica fluido"));
                if (!litri || !densita || !chili) {
                    ADD_FAILURE() << "flow, density or mass flow missing from the data sheet";
                    continue;
                }
                EXPECT_NEAR(litri->toDouble() * densita->toDouble() / 1000.0, chili->toDouble(),
                            0.5 + 0.5 * densita->toDouble() / 1000.0 + 1e-9)
                    << litri->toStdString() << " l/h x " << densita->toStdString() << " kg/m³ printed as "
                    << chili->toStdString();
                continue;
            }
            Confronta(testo, "Portata refrigerante", r.portataFluido);
            // The sheet gives a refrigerant's pressure drop in bar.
            Confronta(testo, "Perdita di carico fluido", r.dpFluido,
                      r.unitaDpFluido.contains(QLatin1String("kPa")) ? 100.0 : 1.0);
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
                EXPECT_GT(r.velocita[0].toDouble(), 0.0);
                EXPECT_GT(r.velocita[2].toDouble(), 0.0);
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
            // the pressure its tubes are built for.
            const std::optional<QString> pressione = NumeroDopo(testo, QStringLiteral("Pressione massima"));
            ASSERT_TRUE(pressione);
            EXPECT_LT(r.pressioneLavoro.toDouble(), pressione->toDouble());
        }
        // Steam at 2 bar abs is 1 bar above the atmosphere.
        EXPECT_NEAR(letti[2].pressioneLavoro.toDouble(), 1.0, 0.05);
    }
}
