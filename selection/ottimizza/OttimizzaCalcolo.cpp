// The optimisation run: the candidates of the search, their rating through
// the batch loop, which of them are listed, their prices relative to the
// first, the progress, and the ordering and colouring of the list.
#include "CSelectCoilView.h"

#include "CBatteria.h"
#include "CDAOCombo.h"
#include "CGas.h"
#include "CIntervalloCelle.h"
#include "CLiquido.h"
#include "CMaker.h"
#include "CParametriGriglia.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CSelectCoilGridWnd.h"
#include "CStileCella.h"
#include "CollettoriCorsa.h"
#include "ColonneRisultati.h"
#include "DatiCalcolo.h"
#include "Fluidi.h"
#include "Interazione.h"
#include "LimitiRisultati.h"
#include "TestiViste.h"
#include "MotoriBatteria.h"
#include "Numeri.h"
#include "PrezzoGriglia.h"
#include "RicercaLunghezza.h"
#include "TestiOttimizza.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace {

// The relative price of a row, when it has one (a failed price is a text).
std::optional<double> PrezzoRelativo(const CParametriGriglia& p, int riga)
{
    double valore = 0.0;
    if (p.Valore(riga, colonneRisultati::PREZZO_RELATIVO).LeggiNumero(valore))
        return valore;
    return std::nullopt;
}

} // namespace

bool CSelectCoilView::PortataComeVelocita() const
{
    return m_pDim->unitaPortataAria >= 50 && m_pDim->unitaPortataAria <= 59;
}

void CSelectCoilView::PortataDaVelocita(double velocita)
{
    dim& d = *m_pDim;
    const geom& g = *m_pGeom;
    d.portataAria = ConvertiPortataAria(velocita, d, d.tAriaIngresso, d.umiditaIngresso, nullptr, false,
                                        &m_pDoc->m_liquidoCalcolo)
                    * 3600.0 * g.lunghezza * g.altezza / 1000000.0;
}

double CSelectCoilView::FinPasso() const
{
    return m_comboPasso->currentIndex() >= 0 ? m_comboPasso->RetrieveCol(1).toDouble() : -1.0;
}

void CSelectCoilView::PassiAutomatici()
{
    std::vector<double>& passi = m_pDim->passiAletta;
    passi.clear();
    if (!m_pDim->passoAutomatico || m_pGeom->tuboLiscio)
        return;
    for (int i = 0; i < m_comboPasso->count(); ++i) {
        const int riga = m_comboPasso->RigaElemento(i);
        if (riga >= 0)
            passi.push_back(m_comboPasso->Records().Valore(riga, 1).toDouble());
    }
}

void CSelectCoilView::SvuotaRisultati()
{
    CParametriGriglia* p = Griglia();
    p->BloccaAggiornamenti(true);
    if (p->NumeroRighe() > 1)
        p->RimuoviRighe(2, p->NumeroRighe());
    p->BloccaAggiornamenti(false);
}

void CSelectCoilView::CercaLunghezzaIniziale()
{
    m_nLunghezzaIniziale = CercaLunghezzaBatteria(
        {.lunghezzaMin = m_nLunghezzaMin, .lunghezzaMax = m_nLunghezzaMax, .passo = m_nPasso,
         .altezzaMax = m_nAltezzaMax, .velMin = m_velAriaMin, .velMax = m_velAriaMax,
         .rapporto = RAPPORTI[static_cast<std::size_t>(std::clamp(m_nRapporto, 0, 7))],
         .fattoreDensita = m_rapportoDensita, .umiditaAssoluta = m_titoloX},
        *m_pGeom, m_pDim->portataAria);
}

// The next length-to-height ratio; false after the last one, or when the
// user fixed the ratio.
bool CSelectCoilView::CambiaRapporto()
{
    if (m_nRapporto >= 7 || m_comboRapporto->currentIndex() > 0)
        return false;
    ++m_nRapporto;
    CercaLunghezzaIniziale();
    return true;
}

bool CSelectCoilView::PreparaCalcolo()
{
    if (!LeggiModulo())
        return false;
    PrendiBatteria();
    dim& d = m_dim;
    geom& g = m_geom;
    if (d.unitaPortataLiquido != 0 && !(d.portataLiquido > 0.0)) {
        MessageBox(TestoOttimizza(TO_PORTATA_LIQUIDO_ZERO,
                                  "The liquid flow of the coil is zero: enter it on the coil screen first."),
                   {}, MB_OK | MB_ICONWARNING, this);
        return false;
    }
    if (!(d.portataAria > 0.0)) {
        MessageBox(TestoOttimizza(TO_PORTATA_ARIA_ZERO,
                                  "The air flow of the coil is zero: enter it on the coil screen first."),
                   {}, MB_OK | MB_ICONWARNING, this);
        return false;
    }
    if (m_nPasso <= 0)
        m_nPasso = 100;
    if (m_nAltezzaMax <= 0)
        m_nAltezzaMax = 2400;
    m_velCorrente = m_velAriaMin - 0.25;

    // The inlet air against the standard air of the flows.
    m_rapportoDensita = 1.0;
    m_titoloX = 0.0;
    if (auto gas = CreaGas(d.gas.id, &d.miscela, &m_pDoc->m_liquidoCalcolo)) {
        const double riferimento = gas->Densita(20.0, 0.0, 1.013);
        const double pressione = d.pressioneGas > 0.0 ? d.pressioneGas : 1.013;
        const double ingresso = gas->Densita(d.tAriaIngresso, d.umiditaIngresso, pressione);
        m_rapportoDensita = ingresso > 0.0 ? riferimento / ingresso : 1.0;
        m_titoloX = gas->ClUmAss(d.tAriaIngresso, d.umiditaIngresso, pressione) / 1000.0;
    }
    d.sicurezzaSuperficie = g_sicurezzaSuperficie;
    d.sicurezzaPotenza = static_cast<int>(g_sicurezzaPotenza);
    d.tipoCorrenti = g_tipoCorrenti;
    d.latoAttacchi = g_latoAttacchi;
    if (!g.tuboLiscio && FinPasso() > 0.0)
        g.passoAletta = FinPasso();
    m_pDoc->CaricaCoefficienti(&g, true);
    g.SelezionaCoefficienti();
    // The tube-side limit of the form is what the engine sizes the circuits to.
    if (d.tipoDatoLiquido == 0)
        d.potenzaLiquido = m_dpTubiMax;
    m_pFinestraAttesa = this;
    // The page's header gives the duty and coil of the list, whatever is opened after.
    m_dimCorsa = d;
    m_geomCorsa = g;
    return true;
}

void CSelectCoilView::OnEsegui()
{
    if (!PreparaCalcolo())
        return;
    dim& d = m_dim;
    geom& g = m_geom;
    m_bAggiungi = false;
    SvuotaRisultati();
    const int scelta = m_comboRapporto->currentIndex();
    m_nRapporto = scelta >= 1 && scelta <= 8 ? scelta - 1 : 0;
    m_prezzoRiferimento = 0.0;
    m_prezziRighe.clear();
    m_candidati.clear();
    m_scarti.clear();
    m_nScartati = 0;
    m_bRisultati = true;
    if (!(g.passoTubi > 0.0)) {
        MessageBox(TestoVista(73340, "No solution found"), {}, MB_OK, this);
        return;
    }
    CercaLunghezzaIniziale();
    g.lunghezza -= m_nPasso;
    const int q = (m_nLunghezzaMax - m_nLunghezzaIniziale) / 100;
    m_nTotale = std::max(1, (m_nExtraTubi > 0 ? m_nExtraTubi : 1) * 5 * q);
    d.passoAutomatico = m_bPassoAuto && !g.tuboLiscio;
    PassiAutomatici();

    EseguiCalcolo();
    Griglia()->BloccaAggiornamenti(false);
    m_grid->Ridisegna();
    if (RigheRisultato() == 0)
        MessageBox(NessunaSoluzione(), {}, MB_OK, this);
}

QString CSelectCoilView::NessunaSoluzione() const
{
    // The limit that refused the most candidates, with one of them.
    const auto piu = std::max_element(m_scarti.begin(), m_scarti.end(), [](const auto& a, const auto& b) {
        return a.second.quanti < b.second.quanti;
    });
    if (piu == m_scarti.end())
        return TestoVista(73340, "No solution found");
    return TestoOttimizza(TO_NESSUNA_ENTRO_LIMITI,
                          "No solution: no coil keeps within every limit. The limit that refused the most "
                          "candidates (%1 of %2): %3. Widen that limit, or change the duty or the geometry.")
        .arg(piu->second.quanti)
        .arg(m_nScartati)
        .arg(piu->second.esempio);
}

void CSelectCoilView::OnAggiungiBatteria()
{
    // The added coil is rated on the open calculation's duty, whatever its
    // velocity, length and air pressure drop.
    if (!PreparaCalcolo())
        return;
    dim& d = m_dim;
    geom& g = m_geom;
    if (!(g.passoTubi > 0.0) || m_nLunghezzaAgg <= 0 || m_nAltezzaAgg <= 0)
        return;
    m_bAggiungi = true;
    d.passoAutomatico = false;
    d.passiAletta.clear();
    g.lunghezza = m_nLunghezzaAgg;
    g.tubi = static_cast<int>(m_nAltezzaAgg / g.passoTubi);
    g.altezza = g.tubi * g.passoTubi;
    m_nTotale = 1;
    m_nPrimaAggiunta = Griglia()->NumeroRighe() + 1;
    m_scarti.clear();
    m_nScartati = 0;
    EseguiCalcolo();
    Griglia()->BloccaAggiornamenti(false);
    m_grid->Ridisegna();
    m_bAggiungi = false;
    // The coil asked for and not listed: why.
    if (Griglia()->NumeroRighe() < m_nPrimaAggiunta && m_nScartati > 0)
        MessageBox(NessunaSoluzione(), {}, MB_OK, this);
}

void CSelectCoilView::ImpostaBatteria(CGenBatt* batt, int /*tipo*/)
{
    if (!batt)
        return;
    batt->m_modoCalcolo = static_cast<int16_t>(ModoCalcoloEdizione());
    const dim& d = *m_pDim;
    std::unique_ptr<CLiquido> liquido;
    if (d.liquido.id == 3) {
        liquido = std::make_unique<CLiquido>();
        liquido->SetProprieta(m_pDoc->m_altroLiquido);
    } else {
        liquido = CreaLiquido(d.liquido.id, d.tipoGlicole, d.glicole);
    }
    if (liquido)
        AffidaLiquido(batt, std::move(liquido));
    // Each candidate is rated with the coefficient rows it was loaded with.
    batt->m_pCoefficienti = nullptr;
    batt->m_pImpostazioni = &g_datiCalcolo;
}

bool CSelectCoilView::InizioCalcolo()
{
    risultato& r = *m_pRisultati;
    r = risultato{};
    // The candidate before the first counts as inside the velocity window.
    m_velUltima = m_velAriaMin;
    m_nContaExtra = 0;
    m_velCorrente = m_velAriaMin - 0.25;
    if (m_nPasso <= 0)
        m_nPasso = 100;
    if (m_nAltezzaMax <= 0)
        m_nAltezzaMax = 2400;
    m_nRigaScritta = 0;
    // Whatever the search says, the first candidate is rated.
    CaricaRiga(1, 0);
    return true;
}

int CSelectCoilView::CaricaRiga(int riga, int)
{
    geom& g = *m_pGeom;
    dim& d = *m_pDim;
    const bool velocita = PortataComeVelocita();
    const auto caricata = [&] {
        m_velUltima = ::VelocitaFrontale(d.portataAria, g.lunghezza, g.altezza, m_rapportoDensita, m_titoloX);
        return RIGA_CALCOLA;
    };
    if (m_bAggiungi) {
        // The added coil once at the user's flow, or over the velocity window.
        if (!velocita)
            return RIGA_FINE;
        m_velCorrente += 0.25;
        if (m_velCorrente > m_velAriaMax)
            return RIGA_FINE;
        PortataDaVelocita(m_velCorrente);
        return caricata();
    }
    if (!(g.passoTubi > 0.0))
        return RIGA_FINE;
    if (d.passoAutomatico && FinPasso() > 0.0) {
        g.passoAletta = FinPasso();
        g.SelezionaCoefficienti();
    }
    // One more tube at a time on the same face.
    if (m_nContaExtra < m_nExtraTubi) {
        ++m_nContaExtra;
        ++g.tubi;
        g.altezza = g.tubi * g.passoTubi;
        return caricata();
    }
    m_nContaExtra = 0;
    // The face velocity over its window in steps of 0.25 m/s.
    if (velocita) {
        m_velCorrente += 0.25;
        if (m_velCorrente <= m_velAriaMax) {
            PortataDaVelocita(m_velCorrente);
            return caricata();
        }
        m_velCorrente = m_velAriaMin;
        PortataDaVelocita(m_velAriaMin);
    }
    // The next size; a ratio ends when its faces have grown past the window.
    if (m_velUltima < m_velAriaMin || g.lunghezza > m_nLunghezzaMax) {
        if (!CambiaRapporto())
            return RIGA_FINE;
        g.lunghezza -= m_nPasso;
    }
    const double rapporto = RAPPORTI[static_cast<std::size_t>(m_nRapporto)];
    const int tubiPrima = g.tubi;
    const auto passo = [&] {
        g.lunghezza += m_nPasso;
        g.tubi = static_cast<int>(g.lunghezza / rapporto / g.passoTubi);
        g.altezza = g.tubi * g.passoTubi;
    };
    passo();
    if (m_nRapporto == 0 && riga > 1) {
        // A square face: one more tube, the length following the height.
        while (g.tubi == tubiPrima)
            passo();
        g.lunghezza = static_cast<int>(g.altezza);
    }
    while (g.altezza > m_nAltezzaMax)
        if (!CambiaRapporto())
            return RIGA_FINE;
    return caricata();
}

// The candidate's headers and connections for its own liquid flow, by the
// rule the coil screen and the data sheet size them with, so that its
// designation, price and printed sheet name the same connections, and its
// tube-side pressure drop, checked against the form's limit, counts them.
void CSelectCoilView::CompletaRigaCalcolata()
{
    if (m_pRisultati->errore == 0)
        DimensionaCollettoriCorsa(m_pDoc->m_maker, *m_pGeom, *m_pDim, *m_pRisultati, TB_MONOFASE, nullptr,
                                  [this](geom& g, risultato& r) { return RivalutaRiga(g, r); });
}

QString CSelectCoilView::MotivoScarto(const risultato& r, const geom& g, const dim& d, int* limite) const
{
    // The form's limits first, then those the coil screen holds every coil to.
    const auto numero = [](double v, int decimali) { return TestoArrotondato(v, decimali); };
    if (r.velGas < m_velAriaMin || r.velGas > m_velAriaMax) {
        *limite = 0;
        return TestoOttimizza(TO_VELOCITA_FUORI_MODULO, "Air velocity %1 m/s outside the form's range: %2 to %3 m/s")
            .arg(numero(r.velGas, 2), numero(m_velAriaMin, 2), numero(m_velAriaMax, 2));
    }
    if (g.lunghezza < m_nLunghezzaMin || g.lunghezza > m_nLunghezzaMax) {
        *limite = 1;
        return TestoOttimizza(TO_LUNGHEZZA_FUORI_MODULO, "Length %1 mm outside the form's range: %2 to %3 mm")
            .arg(g.lunghezza).arg(m_nLunghezzaMin).arg(m_nLunghezzaMax);
    }
    if (r.dpGas > m_dpAriaMax) {
        *limite = 2;
        return TestoOttimizza(TO_DP_ARIA_OLTRE_MODULO, "Air-side pressure drop %1 Pa above the form's maximum of %2 Pa")
            .arg(numero(r.dpGas, 2), numero(m_dpAriaMax, 2));
    }
    if (d.tipoDatoLiquido == 0 && r.dpLiquido > m_dpTubiMax) {
        *limite = 3;
        return TestoOttimizza(TO_DP_TUBI_OLTRE_MODULO, "Tube-side pressure drop %1 kPa above the form's maximum of %2 kPa")
            .arg(numero(r.dpLiquido, 2), numero(m_dpTubiMax, 2));
    }
    const std::vector<FiguraFuoriLimite> fuori = LimitiSuperati(TB_MONOFASE, d, g, r);
    if (fuori.empty())
        return {};
    *limite = 4 + static_cast<int>(fuori.front().figura);
    return TestoVista(TO_FIGURA_E_LIMITE, "%1 %2: %3")
        .arg(fuori.front().nome, fuori.front().valore, fuori.front().perche);
}

void CSelectCoilView::ScriviRisultati(int /*riga*/, int stato)
{
    m_nRigaScritta = 0;
    const risultato& r = *m_pRisultati;
    const dim& d = *m_pDim;
    if (r.errore != 0 || stato == RIGA_SALTA || r.ranghi <= 0)
        return;
    // The coil as the engine rated it: its rows, circuits and fin pitch.
    geom g = *m_pGeom;
    g.ranghi = r.ranghi;
    g.circuiti = r.circuiti;
    if (!g.tuboLiscio && r.passoAlette > 0.0)
        g.passoAletta = r.passoAlette;
    g.altezza = g.tubi * g.passoTubi;
    // An added coil is listed whatever the form's limits say, not past the coil screen's.
    int limite = -1;
    const QString motivo = MotivoScarto(r, g, d, &limite);
    if (!motivo.isEmpty() && !(m_bAggiungi && limite < 4)) {
        ++m_nScartati;
        Scarto& scarto = m_scarti[limite];
        if (scarto.quanti++ == 0)
            scarto.esempio = motivo;
        return;
    }
    CParametriGriglia* p = Griglia();
    p->BloccaAggiornamenti(true);
    // Listed candidates follow one another in the order they were rated.
    const int rg = p->NumeroRighe() + 1;
    p->InserisciRighe(rg, 1);
    const CStileCella cella = CStileCella().Allinea(AllineamentoOrizzontale::Centro).Sfondo(QColor(255, 255, 255));
    p->SetStile(CIntervalloCelle::Celle(rg, C_RISULTATI, rg, C_RISULTATI),
                CStileCella(cella).Controllo(TipoControllo::Pulsante));
    p->SetStile(CIntervalloCelle::Celle(rg, C_STAMPA, rg, C_STAMPA), CStileCella(cella).Controllo(TipoControllo::Casella));
    p->SetStile(CIntervalloCelle::Celle(rg, C_VENTILATORE, rg, C_VENTILATORE),
                CStileCella(cella).Controllo(TipoControllo::Pulsante));
    p->SetTesto(rg, C_RISULTATI, QStringLiteral("I"));
    p->SetNumero(rg, C_STAMPA, 0.0);
    p->SetTesto(rg, C_VENTILATORE, QStringLiteral("V"));
    ScriviColonneRisultati(*p, rg, r, g, d, m_pDoc->m_maker, m_nTipoBatteria > 0 ? m_nTipoBatteria : TB_MONOFASE,
                           &m_pDoc->m_liquidoCalcolo);
    // Two side ratios can reach the same face at the same velocity: the coil is listed once.
    if (GiaInElenco(rg)) {
        p->RimuoviRighe(rg, rg);
        return;
    }
    p->SetNumero(rg, C_NUMERO, static_cast<double>(m_candidati.size()));
    m_candidati.push_back({d, g, r});
    m_candidati.back().g.pMaker = nullptr;
    m_nRigaScritta = rg;
}

const CSelectCoilView::Candidato* CSelectCoilView::CandidatoDellaRiga(int riga) const
{
    const CParametriGriglia& p = *Griglia();
    double numero = -1.0;
    if (riga < 2 || riga > p.NumeroRighe() || !p.Valore(riga, C_NUMERO).LeggiNumero(numero) || numero < 0.0
        || numero >= static_cast<double>(m_candidati.size()))
        return nullptr;
    return &m_candidati[static_cast<std::size_t>(numero)];
}

bool CSelectCoilView::GiaInElenco(int riga) const
{
    using namespace colonneRisultati;
    const CParametriGriglia& p = *Griglia();
    const auto uguali = [&](int altra) {
        for (int c = CODICE; c <= PORTATA_ARIA; ++c)
            if (c != PREZZO_RELATIVO && c != PREZZO && c != ORE && p.Valore(altra, c) != p.Valore(riga, c))
                return false;
        return true;
    };
    for (int altra = 2; altra < riga; ++altra)
        if (uguali(altra))
            return true;
    return false;
}

bool CSelectCoilView::PrezziAttivi() const
{
    const QString sezione = g_nDitta == DITTA_LUMO ? QStringLiteral("LUMO") : CPluvinaApp::SezioneDitta(g_nDitta);
    return theApp().GetProfileInt(sezione, QStringLiteral("Prezzi"), 0) != 0;
}

int CSelectCoilView::CategoriaCandidato(const geom& g, const dim& d) const
{
    // The category of the candidate itself (its internal volume), not of the open calculation's coil.
    const fluidoPED fluido = CMaker::CercaFluidoPED(d.liquido.id);
    if (fluido.gruppo == -1)
        return -1;
    return m_pDoc->m_maker
        .CalcolaCategoriaPED(g, m_pDoc->m_pressioneMax, m_pDoc->m_tMax, 0, fluido.limite1, fluido.limite2,
                             fluido.gruppo, 1)
        .categoria;
}

void CSelectCoilView::CalcolaPrezzo(int /*riga*/)
{
    // Only a listed candidate is priced: its price goes to its own row.
    const int rg = m_nRigaScritta;
    if (rg < 2 || !PrezziAttivi() || m_pRisultati->errore != 0)
        return;
    const Candidato* candidato = CandidatoDellaRiga(rg);
    if (!candidato)
        return;
    CPluvinaDoc& doc = *m_pDoc;
    geom g = candidato->g;
    g.pMaker = &doc.m_maker;
    m_info = PrezzoGriglia(doc, g, candidato->d, TB_MONOFASE, 1.0, CategoriaCandidato(g, candidato->d), &m_dettaglio);
    const double prezzo = m_info.prezzo;
    if (prezzo == 0.0)
        return;
    CParametriGriglia* p = Griglia();
    using namespace colonneRisultati;
    if (prezzo < 0.0) {
        // A price that cannot be given is said so, never shown as a negative percentage.
        p->SetTesto(rg, PREZZO_RELATIVO, TestoOttimizza(TO_PREZZO_NON_DISPONIBILE, "n/a"));
        return;
    }
    // The first candidate with a price is the reference while the run goes
    // on; the end of the run puts every row against the cheapest.
    if (m_prezzoRiferimento <= 0.0)
        m_prezzoRiferimento = prezzo;
    if (!m_bAggiungi) {
        if (m_prezziRighe.size() <= static_cast<std::size_t>(rg))
            m_prezziRighe.resize(static_cast<std::size_t>(rg) + 1, 0.0);
        m_prezziRighe[static_cast<std::size_t>(rg)] = prezzo;
    }
    p->SetNumero(rg, PREZZO_RELATIVO, RoundTo(prezzo / m_prezzoRiferimento * 100.0, 1));
    if (g_nDitta == DITTA_LUMO) {
        p->SetNumero(rg, PREZZO, RoundTo(prezzo, 2));
        // The workshop hours of the coil: every operation's time, in hours.
        const double secondi = std::accumulate(m_dettaglio.b.begin() + dettaglioCosti::TEMPI,
                                               m_dettaglio.b.begin() + dettaglioCosti::AMMORTAMENTO, 0.0);
        p->SetNumero(rg, ORE, RoundTo(secondi / 3600.0, 2));
    }
}

int CSelectCoilView::GetPercentuale(int riga)
{
    return std::clamp(CMultiCalc::GetPercentuale(riga), 0, 100);
}

int CSelectCoilView::GetPercentualeFase(int)
{
    // The share of the ratios gone through; one ratio alone is one phase.
    if (m_bAggiungi || m_comboRapporto->currentIndex() > 0)
        return 100;
    return std::clamp((m_nRapporto + 1) * 100 / static_cast<int>(RAPPORTI.size()), 0, 100);
}

void CSelectCoilView::ColoraRighe(int da, int a, unsigned colore)
{
    if (da > a)
        return;
    CIntervalloCelle righe = CIntervalloCelle::Celle(da, 1, a, COLONNE);
    righe.tipo = CIntervalloCelle::Tipo::Righe;
    Griglia()->SetStile(righe, CStileCella().Sfondo(QColor(QRgb(colore))));
}

void CSelectCoilView::RiferisciAlPiuEconomico()
{
    // The cheapest listed coil is the 100 of the list: the first row reads
    // 100.0 and the 110 % cut keeps the coils close to the best price. An
    // added coil is priced against it too.
    double minimo = 0.0;
    for (const double prezzo : m_prezziRighe)
        if (prezzo > 0.0 && (minimo <= 0.0 || prezzo < minimo))
            minimo = prezzo;
    if (minimo <= 0.0)
        return;
    m_prezzoRiferimento = minimo;
    CParametriGriglia* p = Griglia();
    const int ultima = std::min(p->NumeroRighe(), static_cast<int>(m_prezziRighe.size()) - 1);
    for (int r = 2; r <= ultima; ++r)
        if (const double prezzo = m_prezziRighe[static_cast<std::size_t>(r)]; prezzo > 0.0)
            p->SetNumero(r, colonneRisultati::PREZZO_RELATIVO, RoundTo(prezzo / minimo * 100.0, 1));
    m_prezziRighe.clear();
}

void CSelectCoilView::FineCalcolo(int)
{
    CParametriGriglia* p = Griglia();
    const int ultima = p->NumeroRighe();
    if (m_bAggiungi) {
        ColoraRighe(m_nPrimaAggiunta, ultima, COLORI[6]);
    } else if (ultima >= 2) {
        RiferisciAlPiuEconomico();
        // Cheapest first, in bands of 10 % of the reference price; rows
        // above 110 % are hidden. Rows without a price come last, as they are.
        p->OrdinaRighe(colonneRisultati::PREZZO_RELATIVO, true);
        if (!PrezzoRelativo(*p, 2)) {
            // No prices (pricing off): one band.
            ColoraRighe(2, ultima, COLORI[1]);
        } else {
            std::size_t colore = 1;
            int inizio = 2;
            double banda = std::floor(*PrezzoRelativo(*p, 2) / 10.0) * 10.0;
            int r = 2;
            for (; r <= ultima; ++r) {
                const std::optional<double> valore = PrezzoRelativo(*p, r);
                if (!valore)
                    break;
                if (*valore > 110.0) {
                    p->NascondiRighe(r, ultima);
                    break;
                }
                if (*valore > banda + 10.0) {
                    ColoraRighe(inizio, r - 1, COLORI[colore]);
                    colore = colore == 1 ? 3 : 1;
                    inizio = r;
                    banda = std::floor(*valore / 10.0) * 10.0;
                }
            }
            ColoraRighe(inizio, r - 1, COLORI[colore]);
        }
    }
    p->BloccaAggiornamenti(false);
    m_grid->Ridisegna();
}
