// Extras priced apart from the coil body: drip trays, droplet separator,
// flanges, refrigerant distributors and the surcharge of one geometry.
#include "CMaker.h"

#include "CArchivioRegole.h"
#include "CampiGeom.h"
#include "LettureDb.h"
#include "Numeri.h"
#include "TabelleCostruzione.h"
#include "TestiRegole.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double ERRORE = -1.0;

} // namespace

// The price of an article of PREZZIJOV, or the reason it is missing.
std::optional<double> CMaker::Articolo(int articolo)
{
    const std::optional<double> prezzo = Archivio().Prezzo(articolo);
    if (!prezzo)
        Errore(REGOLE_ARTICOLO, TestoRegole(testiRegole::ARTICOLO).arg(articolo));
    return prezzo;
}

double CMaker::PrezzoBacinelle(const geom& g)
{
    if (!g_bacinellaIntermedia && !opzioni::Bacinella())
        return 0.0;
    if (!ConnPrezzi() || !ConnBatterie()) {
        Errore(REGOLE_SENZA_DATABASE, TestoRegole(testiRegole::SENZA_DATABASE));
        return ERRORE;
    }
    const int profondita = SpessoreTelaio(g, false, 1);
    if (profondita <= 0)
        return ERRORE;
    const double d0 = profondita;
    const double l = g.lunghezza;
    const CTabellaMateriali& materiali = Archivio().Materiali();

    double lire = 0.0;
    if (g_bacinellaIntermedia) {
        const int m = opzioni::Bacinella() ? g_materialeBacinella : g.telaio.tipoMateriale;
        const auto materiale = materiali.Trova(m);
        if (!materiale) {
            Errore(REGOLE_MATERIALE, TestoRegole(testiRegole::MATERIALE).arg(m));
            return ERRORE;
        }
        const double area = (d0 + 50.0) * (l + 60.0) / 1000000.0;
        const double spessore = m == 2 || l >= 2981.0 ? 2.0 : 1.5;
        const double peso = materiale->peso * area * spessore * 1.1;
        const auto base = Articolo(1108);
        const auto extra1 = Articolo(1107);
        const auto extra2 = Articolo(1105);
        if (!base || !extra1 || !extra2)
            return ERRORE;
        lire += RoundTo((*base + materiale->prezzo1 * peso + *extra1 + *extra2) * 1.3, 0) * LIRE_PER_EURO;
    }

    if (opzioni::Bacinella()) {
        const int id = opzioni::IdBacinella();
        const auto bacinella = Archivio().Bacinella(id);
        if (!bacinella) {
            Errore(REGOLE_BACINELLA, TestoRegole(testiRegole::BACINELLA).arg(id));
            return ERRORE;
        }
        const int m = bacinella->materiale;
        const double spessore = bacinella->spessore;
        const auto materiale = materiali.Trova(m);
        if (!materiale) {
            Errore(REGOLE_MATERIALE, TestoRegole(testiRegole::MATERIALE).arg(m));
            return ERRORE;
        }
        const double lt = SporgenzaCollettore(g, 1, false, false) + l + 65.0;
        // The drain of the tray's material.
        int articoloScarico = 0;
        switch (m) {
        case 1: articoloScarico = 1016; break;
        case 2: articoloScarico = 1013; break;
        case 3: articoloScarico = 1014; break;
        case 7: articoloScarico = 1006; break;
        case 17: articoloScarico = 1015; break;
        default: break;
        }
        std::optional<double> scarico = 0.0;
        if (articoloScarico != 0)
            scarico = Articolo(articoloScarico);
        const auto fisso = Articolo(1007);
        const auto perMetro = Articolo(1008);
        const bool piana = opzioni::TipoBacinella() == 1;
        const auto testata = Articolo(piana ? 1009 : 1011);
        const auto lavorazione = Articolo(piana ? 1010 : 1012);
        if (!scarico || !fisso || !perMetro || !testata || !lavorazione)
            return ERRORE;
        const double metri = std::trunc(lt / 1000.0);
        const double pk = materiale->prezzo1;
        double euro = 0.0;
        if (piana) {
            const double area = ((lt + 100.0) * (d0 + 130.0) + (d0 + 115.64) * l) / 1000000.0;
            const double peso = materiale->peso * area * spessore * 1.1;
            euro = RoundTo((metri * *perMetro + *fisso + 2.0 * *scarico + pk * peso + area * *lavorazione + 2.0 * *testata) * 1.2, 0);
        } else {
            const double area = ((std::max(g.ranghi - 2, 0) * campi::PassoRanghi(g) + 270.0) * l + (d0 + 50.0) * (lt + 75.0)) / 1000000.0;
            const double peso = materiale->peso * area * spessore * 1.1;
            const double striscia = lt * 140.0 / 1000000.0;
            const double pesoStriscia = materiale->peso * striscia;
            const double costoMateriale = (2.0 * pesoStriscia * 1.1 + peso) * pk;
            euro = RoundTo((metri * *perMetro + *fisso + *scarico + costoMateriale + (striscia + area) * *lavorazione
                            + 4.0 * *testata) * 1.2, 0);
        }
        if (l > 3000.0)
            euro += 60.0;
        lire += euro * LIRE_PER_EURO;
    }
    return lire;
}

double CMaker::PrezzoSeparatore(const geom& g)
{
    const int tipo = g_tipoSeparatore;
    if (tipo < 3)
        return 0.0;
    if (!ConnPrezzi() || !ConnBatterie()) {
        Errore(REGOLE_SENZA_DATABASE, TestoRegole(testiRegole::SENZA_DATABASE));
        return ERRORE;
    }
    const bool corto = tipo <= 4;
    const double profondita = corto ? 140.0 : 180.0;
    const double passo = tipo == 4 || tipo == 6 ? 25.0 : 33.0;
    const auto lamella = Articolo(corto ? 1100 : 1101);
    const auto terminale = Articolo(1102);
    const auto supporto = Articolo(passo == 33.0 ? 1103 : 1104);
    if (!lamella || !terminale || !supporto)
        return ERRORE;
    const double l = g.lunghezza;
    const double h = g.altezza;

    // Blades and their supports.
    double b = (h - 5.0) * (l / passo) / 1000.0 * *lamella * 1.1 + std::trunc(l / passo) * *terminale;
    const double righe = 2.0 + std::trunc(h / 1000.0);
    b += (1.0 + std::trunc(l / 525.0)) * righe * 2.0 * *supporto;

    // Casing, priced per kg in euro like every other part of the separator.
    double telaio = 0.0;
    if (g_materialeSeparatore >= 1 && g_materialeSeparatore <= 4) {
        static constexpr int codici[] = {7, 2, 3, 17};
        const int codice = codici[g_materialeSeparatore - 1];
        const CTabellaMateriali& materiali = Archivio().Materiali();
        const auto materiale = materiali.Trova(codice);
        if (!materiale) {
            Errore(REGOLE_MATERIALE, TestoRegole(testiRegole::MATERIALE).arg(codice));
            return ERRORE;
        }
        const double spessore = g_materialeSeparatore == 2 || l > 2000.0 ? 2.0 : 1.5;
        const double c = profondita + 104.0;
        const double area = (h * c * 2.0 + (l + 80.0) * c * 2.0) / 1000000.0;
        telaio = area * spessore * materiale->peso * materiale->prezzoMt * 1.1 + 10.0;
    }
    return RoundTo((l / 1000.0 * h / 1000.0 * 25.0 + 20.0 + b + telaio) * 1.4, 0) * LIRE_PER_EURO;
}

double CMaker::PrezzoFlange(const geom& g)
{
    if (!g_attacchiFlangiati || g_categoriaFlangia == 8)
        return 0.0;
    const auto lato = [this](int attacchi, const collettore& h) -> double {
        if (attacchi <= 0)
            return 0.0;
        const auto flangia = Archivio().Flangia(h.dimensione + 1, g_categoriaFlangia, g_materialeFlangia);
        if (!flangia) {
            Errore(REGOLE_FLANGIA,
                   TestoRegole(testiRegole::FLANGIA).arg(h.dimensione + 1).arg(g_categoriaFlangia).arg(g_materialeFlangia));
            return -18.0;
        }
        const int articolo = flangia->idFlangia;
        const auto prezzo = Archivio().PrezzoNelGruppo(7, articolo);
        if (!prezzo) {
            Errore(REGOLE_PREZZO_FLANGIA, TestoRegole(testiRegole::PREZZO_FLANGIA).arg(articolo));
            return -19.0;
        }
        return *prezzo * h.numero * (g_controflange ? 2.0 : 1.0);
    };
    const double ingresso = lato(g.attaccoIn.numero, g.collettoreIn);
    if (ingresso < 0.0)
        return ingresso;
    const double uscita = lato(g.attaccoOut.numero, g.collettoreOut);
    return uscita < 0.0 ? uscita : ingresso + uscita;
}

double CMaker::PrezzoDistributori(const geom& g)
{
    m_costi.prezzoCorpiDistributori = m_costi.costoCapillari = m_costi.quotaCapillari = 0.0;
    // Distributors feed only an evaporator's circuits.
    const int distributori = campi::Distributori(g);
    if (!campi::Evaporatore(g) || distributori == 0)
        return 0.0;
    if (!ConnPrezzi() || !ConnBatterie()) {
        Errore(REGOLE_SENZA_DATABASE, TestoRegole(testiRegole::SENZA_DATABASE));
        return ERRORE;
    }
    const CTabellaMateriali& materiali = Archivio().Materiali();
    const auto rame = materiali.Trova(1);
    if (!rame) {
        Errore(REGOLE_MATERIALE, TestoRegole(testiRegole::MATERIALE).arg(1));
        return ERRORE;
    }
    const int mt = g.tubo.tipoMateriale;
    const bool inox = mt == 3 || mt == 17;
    const auto& classi = inox ? tabelle::CLASSI_USCITE_INOX : tabelle::CLASSI_USCITE;
    const short disposizione = TipoCollettore(g);

    double totale = 0.0;
    for (int i = 0; i < distributori; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const int uscite = campi::UsciteDistributore(g, i);
        const double d = g.diametroCapillare1[k];
        const double di = g.diametroCapillare2[k];
        const int gruppo = std::fabs(d - 5.0) < 0.01 ? 10 : std::fabs(d - 6.0) < 0.01 ? 11 : std::fabs(d - 8.0) < 0.01 ? 12 : 0;
        if (uscite <= 0 || gruppo == 0 || di < 0.0 || di >= d) {
            Errore(REGOLE_DATI_BATTERIA, TestoRegole(testiRegole::DATI_BATTERIA));
            return ERRORE;
        }
        const auto classe = std::find_if(classi.begin(), classi.end(), [uscite](int limite) { return limite >= uscite; });
        if (classe == classi.end()) {
            Errore(REGOLE_DISTRIBUTORI, TestoRegole(testiRegole::DISTRIBUTORI).arg(uscite));
            return ERRORE;
        }
        const int sottoArticolo = static_cast<int>(classe - classi.begin()) + (inox ? 101 : 1);
        const auto corpo = Archivio().PrezzoSottoArticolo(gruppo, sottoArticolo);
        if (!corpo) {
            Errore(REGOLE_ARTICOLO, TestoRegole(testiRegole::ARTICOLO).arg(gruppo * 1000 + sottoArticolo));
            return ERRORE;
        }

        // Capillaries: from the distributor down half (two thirds on a tall
        // coil) of the height the distributor feeds.
        double lc = g.altezza;
        if (disposizione == 4 || disposizione == 5)
            lc *= 0.5;
        else if (disposizione == 6)
            lc /= 3.0;
        lc = lc > 1620.0 ? lc * 2.0 / 3.0 : lc * 0.5;
        lc = std::max(lc + (gruppo == 12 ? 250.0 : 200.0), 550.0);
        const double pesoCapillare = (d - di) * rame->peso * 0.5 / 1000.0 * ((d - di) * 0.5 + di) * (lc / 1000.0) * 3.1415;
        const double costoCapillari = uscite * pesoCapillare * (inox ? 6.3 : g.tubo.costoKgMt * 1.05);

        m_costi.prezzoCorpiDistributori += *corpo;
        m_costi.costoCapillari += costoCapillari;
        m_costi.quotaCapillari += uscite * pesoCapillare;
        totale += *corpo + costoCapillari;
    }
    return totale;
}

double CMaker::PrezzoExtraGeometria(const geom& g)
{
    if (g.idGeometria != 106)
        return 0.0;
    if (!ConnPrezzi()) {
        Errore(REGOLE_SENZA_DATABASE, TestoRegole(testiRegole::SENZA_DATABASE));
        return ERRORE;
    }
    const std::vector<double>& p = Archivio().PrezziGruppo(104);
    if (p.size() < 3) {
        Errore(REGOLE_ARTICOLO, TestoRegole(testiRegole::ARTICOLO).arg(104000 + static_cast<int>(p.size()) + 1));
        return ERRORE;
    }
    const double peso = CalcolaPeso(g);
    if (peso < 0.0)
        return ERRORE;
    return RoundTo(p[0] + p[1] + peso * p[2] * 1.3, 0);
}
