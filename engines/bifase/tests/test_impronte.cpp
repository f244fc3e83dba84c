// The three engines' results on a fixed set of cases, figure by figure, against
// a table of what they gave before: work on the engines' speed must leave every
// result as it was, within 1e-9 of it (relative; absolute below 1). The cases
// are random coils of every engine (CasiCasuali.h), plausible and hostile, and
// the coils the engines' benchmarks time.
//
// A change meant to move results rewrites the table (and shows in its diff):
//   PLUVINA_SCRIVI_IMPRONTE=1 engines_bifase_tests --gtest_filter='Impronte.*'
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CBatteria.h"
#include "CasiBifase.h"
#include "CasiCasuali.h"

namespace {

using casuali::Motore;

constexpr double kScarto = 1e-9;
constexpr int kSemi[] = {300, 100, 100}; // random seeds of the single-phase engine, the condenser, the evaporator

using Impronta = std::vector<double>;

// The single-phase benchmarks' coil: rated (dry heating, wet cooling, wet with
// wavy fins), or sized for 60000 kcal/h with a 10 % surface margin, the
// circuits given or found for 30 kPa.
Impronta Monofase(bool umido, bool ondulata, bool dimensiona, bool circuiti)
{
    geom g = BatteriaTipica();
    dim d = CondizioniTipiche(umido);
    g.aletta.valore4 = ondulata ? 1 : 0;
    g.aletta.valore2 = ondulata ? 1.8 : 0.0;
    if (dimensiona) {
        d.tipoDato = 0;
        d.potenza = 60000.0;
        d.sicurezzaSuperficie = 10;
    }
    if (circuiti) {
        d.tipoDatoLiquido = 0;
        d.potenzaLiquido = 30.0;
    }
    risultato r;
    CBatteria b;
    b.SetInit(&d, &g);
    b.m_pRisultato = &r;
    return casuali::Impronta(static_cast<int>(b.Calcolo()), r);
}

// The refrigerant benchmarks' coils: rated as the engine tests give them, or
// sized for kW, with `tubi` tubes per row, `lunghezza` mm and `aria` m3/h when given.
template <class Caso>
Impronta Refrigerante(double kW = 0.0, int tubi = 0, int lunghezza = 0, double aria = 0.0)
{
    Caso c;
    if (tubi > 0) {
        c.g = GeometriaBifase(tubi, 4, 0, lunghezza, c.g.passoAletta);
        c.d.portataAria = aria;
    }
    if (kW > 0.0) {
        c.d.tipoDato = 0;
        c.d.potenza = kW * 860.0;
        c.g.circuiti = 0;
    }
    const int stato = c.Calcola();
    return casuali::Impronta(stato, c.r);
}

std::map<std::string, std::function<Impronta()>> Casi()
{
    std::map<std::string, std::function<Impronta()>> casi{
        {"banco monofase secco", [] { return Monofase(false, false, false, false); }},
        {"banco monofase umido", [] { return Monofase(true, false, false, false); }},
        {"banco monofase umido ondulata", [] { return Monofase(true, true, false, false); }},
        {"banco monofase ranghi", [] { return Monofase(true, false, true, false); }},
        {"banco monofase ranghi circuiti", [] { return Monofase(true, false, true, true); }},
        {"banco condensatore", [] { return Refrigerante<CasoCondensatore>(); }},
        {"banco evaporatore", [] { return Refrigerante<CasoEvaporatore>(); }},
        {"banco condensatore dimensionamento", [] { return Refrigerante<CasoCondensatore>(20.0); }},
        {"banco evaporatore dimensionamento", [] { return Refrigerante<CasoEvaporatore>(15.0); }},
        {"banco condensatore 40x2000", [] { return Refrigerante<CasoCondensatore>(60.0, 40, 2000, 25000.0); }},
        {"banco evaporatore 32x1500", [] { return Refrigerante<CasoEvaporatore>(40.0, 32, 1500, 10000.0); }},
    };
    for (Motore m : {Motore::MONOFASE, Motore::CONDENSATORE, Motore::EVAPORATORE})
        for (int seme = 0; seme < kSemi[static_cast<int>(m)]; ++seme)
            casi[std::string(casuali::NomeMotore(m)) + " " + std::to_string(seme)] = [m, seme] {
                return casuali::Impronta(m, static_cast<std::uint64_t>(seme));
            };
    return casi;
}

// One case a line: its name, a tab, its figures.
std::map<std::string, Impronta> Leggi(const std::string& file)
{
    std::map<std::string, Impronta> tabella;
    std::ifstream in(file);
    std::string riga;
    while (std::getline(in, riga)) {
        const auto tab = riga.find('\t');
        if (tab == std::string::npos) continue;
        std::istringstream cifre(riga.substr(tab + 1));
        cifre.imbue(std::locale::classic());
        Impronta& v = tabella[riga.substr(0, tab)];
        for (double x; cifre >> x;) v.push_back(x);
    }
    return tabella;
}

void Scrivi(const std::string& file, const std::map<std::string, Impronta>& tabella)
{
    std::ofstream out(file);
    out.imbue(std::locale::classic());
    out.precision(17);
    for (const auto& [nome, v] : tabella) {
        out << nome << '\t';
        for (std::size_t i = 0; i < v.size(); ++i) out << (i ? " " : "") << v[i];
        out << '\n';
    }
}

// How far a figure moved: relative, absolute below 1 (NaN for a number lost or gained).
double Scostamento(double a, double b)
{
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) ? 0.0 : std::nan("");
    return a == b ? 0.0 : std::fabs(a - b) / std::max({std::fabs(a), std::fabs(b), 1.0});
}

} // namespace

TEST(Impronte, OgniRisultatoComePrima)
{
    const std::string file = PLUVINA_IMPRONTE;
    const auto casi = Casi();
    if (std::getenv("PLUVINA_SCRIVI_IMPRONTE")) {
        std::map<std::string, Impronta> tabella;
        for (const auto& [nome, caso] : casi) tabella[nome] = caso();
        Scrivi(file, tabella);
        GTEST_SKIP() << "table written: " << file;
    }
    const auto tabella = Leggi(file);
    ASSERT_EQ(tabella.size(), casi.size()) << "the table " << file << " does not hold these cases";
    int diversi = 0;
    double massimo = 0.0;
    std::string dove = "none";
    for (const auto& [nome, caso] : casi) {
        const auto it = tabella.find(nome);
        ASSERT_NE(it, tabella.end()) << nome << " is not in the table";
        const Impronta ora = caso(), &prima = it->second;
        ASSERT_EQ(ora.size(), prima.size()) << nome;
        for (std::size_t i = 0; i < ora.size(); ++i) {
            const double s = Scostamento(ora[i], prima[i]);
            if (s > massimo) {
                massimo = s;
                dove = nome + ", figure " + std::to_string(i);
            }
            if (!(s <= kScarto) && ++diversi <= 20) ADD_FAILURE() << nome << ", figure " << i << ": " << ora[i] << " where it was " << prima[i];
        }
    }
    std::cout << "largest change " << massimo << " (" << dove << ")\n";
}
