// The dry-cooler screen's printing and offers: the marked rows printed one
// report after another, the offer stored with the first of them, the offer
// loaded back into the form, the results sheet and the fan dialog of a row,
// and the grid's own print.
#include "CDrycoolerView.h"

#include "AnteprimaGriglia.h"
#include "CDAOCombo.h"
#include "CDlgSelectFan.h"
#include "CEditHNum.h"
#include "CGenPrint.h"
#include "CGeometriaC.h"
#include "CLanguage.h"
#include "CLiquidiCombo.h"
#include "CLoadData.h"
#include "CParametriGriglia.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CSelEdit.h"
#include "CSelectCoilGridWnd.h"
#include "CStampaGriglia.h"
#include "CStampaRigheBatch.h"
#include "ColonneAiTesti.h"
#include "DatiCalcolo.h"
#include "Fluidi.h"
#include "ImpostazioniInUso.h"
#include "Interazione.h"
#include "Messaggi.h"
#include "NomiStampa.h"
#include "Numeri.h"
#include "NumeriLingua.h"
#include "OffertaDrycooler.h"
#include "SchedaRisultati.h"
#include "ServiziVista.h"
#include "TestiDrycooler.h"

#include <QFont>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <cmath>
#include <vector>

namespace {

// The document's offer line while one of the screen's candidates is priced
// or printed through it: the screen's multiplier in euro, one unit; the open
// calculation's own line comes back when it ends.
class CRigaOffertaCandidati {
public:
    CRigaOffertaCandidati(CPluvinaDoc& doc, double moltiplicatore)
        : m_doc(doc), m_moltiplicatore(doc.m_moltiplicatore), m_extra(doc.m_extra), m_cambio(doc.m_cambio),
          m_nIdValuta(doc.m_nIdValuta), m_nBatterie(doc.m_nBatterie)
    {
        doc.m_moltiplicatore = moltiplicatore;
        doc.m_extra = 0.0;
        doc.m_cambio = 1.0;
        doc.m_nIdValuta = 1;
        doc.m_nBatterie = 1;
    }
    ~CRigaOffertaCandidati()
    {
        m_doc.m_moltiplicatore = m_moltiplicatore;
        m_doc.m_extra = m_extra;
        m_doc.m_cambio = m_cambio;
        m_doc.m_nIdValuta = m_nIdValuta;
        m_doc.m_nBatterie = m_nBatterie;
    }
    CRigaOffertaCandidati(const CRigaOffertaCandidati&) = delete;
    CRigaOffertaCandidati& operator=(const CRigaOffertaCandidati&) = delete;

private:
    CPluvinaDoc& m_doc;
    double m_moltiplicatore, m_extra, m_cambio;
    int m_nIdValuta;
    short m_nBatterie;
};

} // namespace

std::pair<int, int> CDrycoolerView::ChiaveRiga(const CParametriGriglia* g, int riga) const
{
    // With two circuits each candidate's second coil sits under its first.
    const bool secondo = g == P2() || (m_bDueCircuiti && riga % 2 == 1);
    return {secondo ? 2 : 1, static_cast<int>(Numero(g, riga, C_NUMERO))};
}

geom CDrycoolerView::BatteriaDellaRiga(const CParametriGriglia* g, int riga) const
{
    const auto calcolata = m_geomRighe.find(ChiaveRiga(g, riga));
    geom batteria = calcolata != m_geomRighe.end() ? calcolata->second : m_geom;
    batteria.pMaker = m_geom.pMaker;
    batteria.descrizioneBatteria = g->TestoMostrato(riga, C_DESCRIZIONE).toStdString();
    batteria.codiceBatteria = g->TestoMostrato(riga, C_CODICE).toStdString();
    return batteria;
}

bool CDrycoolerView::OnUpdateStampa()
{
    m_nRigaStampa = 0;
    for (int r = 2; r <= P1()->NumeroRighe(); ++r)
        if (std::trunc(Numero(P1(), r, C_SEGNO)) != 0.0) {
            m_nRigaStampa = r;
            break;
        }
    return m_nRigaStampa != 0;
}

void CDrycoolerView::OnStampa()
{
    const CImpostazioniInUso impostazioni(m_impostazioni);
    // The print window starts from the multiplier the grid priced at.
    const CRigaOffertaCandidati riga(*m_pDoc, m_moltiplicatore);
    StampaCalcoli(5);
}

void CDrycoolerView::StampaRigaSola(int riga)
{
    CParametriGriglia* p = P1();
    std::vector<double> segni;
    for (int r = 2; r <= p->NumeroRighe(); ++r) {
        segni.push_back(Numero(p, r, C_SEGNO));
        p->SetNumero(r, C_SEGNO, 0.0);
    }
    OnSelezionaOfferta(riga);
    OnStampa();
    for (int r = 2; r <= p->NumeroRighe() && r - 2 < static_cast<int>(segni.size()); ++r)
        p->SetNumero(r, C_SEGNO, segni[static_cast<std::size_t>(r - 2)]);
    m_griglia->Ridisegna();
}

long CDrycoolerView::OnSelezionaOfferta(int riga)
{
    if (riga == 0)
        return -1;
    P1()->SetNumero(riga, C_SEGNO, 1);
    if (m_bDueCircuiti) {
        const int coppia = riga % 2 == 0 ? riga + 1 : riga - 1;
        if (coppia >= 2 && coppia <= P1()->NumeroRighe())
            P1()->SetNumero(coppia, C_SEGNO, 1);
    }
    return -1;
}

int CDrycoolerView::InizioStampa(CReportCalcolo* stampa)
{
    m_nRigaStampa = 0;
    for (int r = 2; r <= P1()->NumeroRighe(); ++r)
        if (Numero(P1(), r, C_SEGNO) != 0.0) {
            m_nRigaStampa = r;
            break;
        }
    if (m_nRigaStampa == 0 || !stampa)
        return RIGA_FINE;
    stampa->m_pGeom = &m_geom;
    stampa->m_pDim = &m_dim;
    stampa->m_pRisultato = &m_risultati;
    stampa->m_nTestoDocumento = TD_DRYCOOLER;
    stampa->ApriCon(m_intestazione, m_condizioniOfferta);
    if (!stampa->OpzioniBatch(1, QStringLiteral("Italiano")))
        return RIGA_FINE;
    m_intestazione = stampa->IntestazioneScelta();
    m_strLinguaStampa = stampa->LinguaStampa();
    m_geom.pMaker = &m_pDoc->m_maker;
    m_stampaRighe = std::make_unique<CStampaRigheBatch>(*m_pDoc, m_intestazione, &m_righeMemorizzate);
    --m_nRigaStampa;
    m_nTotale = 1;
    return ProssimaStampa(&m_nTotale, stampa);
}

int CDrycoolerView::ProssimaStampa(int* /*riga*/, CReportCalcolo* stampa)
{
    const CParametriGriglia* g = m_griglia->isVisible() || !m_griglia2->isVisible() ? P1() : P2();
    int prossima = 0;
    for (int r = m_nRigaStampa + 1; r <= g->NumeroRighe(); ++r)
        if (Numero(g, r, C_SEGNO) != 0.0) {
            prossima = r;
            break;
        }
    if (prossima == 0)
        return RIGA_FINE;
    m_nRigaStampa = prossima;
    RigaNeiRecord(prossima, true);
    if (stampa)
        stampa->ProssimaPagina();
    return RIGA_CALCOLA;
}

void CDrycoolerView::FineStampa(int stampata)
{
    m_stampaRighe.reset();
    m_righeMemorizzate.Fine(theApp().m_pConnCalcoli, stampata != 0);
    m_offerte.Fine(theApp().m_pConnCalcoli, stampata != 0);
    m_geom.pMaker = nullptr;
}

// A grid row back into the results record, geom and dim: the printed row for
// a print, the row of the results sheet otherwise.
void CDrycoolerView::RigaNeiRecord(int riga, bool daStampa)
{
    // A print's rows are those of grid 1159; the results sheet's, of the grid shown.
    const CParametriGriglia* g = daStampa || m_griglia->isVisible() || !m_griglia2->isVisible() ? P1() : P2();
    // The candidate as it was rated: its duty, its coil (rows, circuits,
    // headers sized for its flow) and the engine's whole record. With two
    // circuits each candidate's second coil sits under its first.
    const std::pair<int, int> chiave = ChiaveRiga(g, riga);
    const auto registrato = m_risultatiRighe.find(chiave);
    const auto condizioni = m_dimRighe.find(chiave);
    if (registrato == m_risultatiRighe.end() || condizioni == m_dimRighe.end())
        return;
    m_risultati = registrato->second;
    m_dim = condizioni->second;
    CMaker* maker = m_geom.pMaker;
    m_geom = BatteriaDellaRiga(g, riga);
    m_geom.pMaker = maker;
}

int CDrycoolerView::SalvaRiga(int riga)
{
    // Each printed candidate is stored as the calculation its page names,
    // as it was rated and priced; the data sheet reads it in the document.
    if (!m_stampaRighe)
        return -1;
    const CParametriGriglia* g = m_griglia->isVisible() || !m_griglia2->isVisible() ? P1() : P2();
    geom stampata = BatteriaDellaRiga(g, m_nRigaStampa);
    // The data sheet and the offer line name the unit's fans with its
    // coil, in the language the print options chose.
    const int rigaVentilatori = m_nRigaStampa >= 2 && m_nRigaStampa <= P1()->NumeroRighe() ? m_nRigaStampa : 0;
    if (rigaVentilatori && !P1()->Testo(rigaVentilatori, C_POTENZA_VENTILATORI).trimmed().isEmpty()) {
        CLanguage lingua;
        if (!m_strLinguaStampa.isEmpty() && theApp().m_pConnLang)
            lingua.Open(m_strLinguaStampa, theApp().m_pConnLang);
        const CNumeriInLingua numeri(m_strLinguaStampa);
        const QString ventilatori =
            NumeriDallaLingua(P1()->TestoMostrato(rigaVentilatori, C_VENTILATORI).trimmed(), g_strLanguage);
        stampata.descrizioneBatteria +=
            (QStringLiteral(" - ")
             + (lingua.IsOpen() ? lingua : g_language).GetText(TESTO_VENTILATORI_SCHEDA).arg(ventilatori))
                .toStdString();
    }
    DatiRigaStampa dati;
    dati.umidita = m_umidita;
    dati.portataAria = Numero(P1(), m_nRigaStampa, C_PORTATA_ARIA);
    // Stored as its sheet gives it: the grid's air flow at standard
    // conditions, which the single-phase screen opens as it was.
    dim memorizzata = m_dim;
    memorizzata.unitaPortataAria = UNITA_PORTATA_STANDARD;
    const int id = m_stampaRighe->Memorizza(TB_MONOFASE, memorizzata, stampata, m_risultati, dati);
    // The print's offer goes with its first row.
    if (id >= 0 && riga == 2)
        m_nIdOfferta = SalvaOfferta();
    return id;
}

OffertaDrycooler CDrycoolerView::OffertaCorrente() const
{
    const dim& d = m_dim;
    const geom& g = m_geom;
    OffertaDrycooler o;
    // The screen's own header: its print's options, as its pages print it, or its loaded offer's.
    if (m_intestazione) {
        o.cliente = m_intestazione->cliente;
        o.riferimento = m_intestazione->riferimento;
        o.posizione = m_intestazione->posizione;
    }
    o.tLiquido2 = m_tLiquido2;
    o.dpLiquido2 = m_dpLiquido2;
    o.valoreLiquido2 = m_valoreLiquido2;
    o.valoreCalcolo2 = m_valoreCalcolo2;
    o.velIniziale = m_velIniziale;
    o.tipoGlicole = m_comboGlicole->currentIndex();
    o.percGlicole = m_percGlicole;
    o.dpLiquido = m_dpLiquido;
    o.tLiquido = m_tLiquido;
    o.valoreLiquido = m_valoreLiquido;
    const int temperatura = std::max(0, m_selTemperatura->currentIndex());
    const int datoLiquido = std::max(0, m_tipoDatoLiquido->currentIndex());
    o.modoLiquido = temperatura == 0 ? datoLiquido : datoLiquido + 10 * temperatura + 12;
    o.operatore = g_strUserName;
    o.idGeometria = g.idGeometria;
    o.tipoGeometria = QString::fromStdString(g.tipoGeometria);
    o.passoAletta = g.tuboLiscio ? 0.0 : g.passoAletta;
    o.tubi = g.tubi;
    o.tipoCalcolo = d.tipoDato + 1;
    switch (d.tipoDato) {
    case 0: o.valoreCalcolo = d.potenza; break;
    case 1: o.valoreCalcolo = d.potenza / 860.0; break;
    case 2: o.valoreCalcolo = d.tAriaUscita; break;
    case 3: o.valoreCalcolo = g.ranghi; break;
    default: break;
    }
    o.tAria = d.tAriaIngresso;
    o.umidita = m_umidita;
    o.tipoUmidita = d.tipoUmidita;
    o.unitaPortataAria = d.unitaPortataAria;
    o.idTubo = g.tubo.id;
    o.idAletta = g.aletta.id;
    o.lunghezza = g.lunghezza;
    o.idLiquido = d.liquido.id;
    o.latoAttacchi = d.latoAttacchi + (g_daCanale ? 20 : 0);
    o.tipoCorrenti = d.tipoCorrenti;
    o.sicurezzaSuperficie = d.sicurezzaSuperficie;
    o.sicurezzaPotenza = d.sicurezzaPotenza;
    o.fouling = FoulingImpacchettato(g.aletta.fouling, g.tubo.fouling);
    o.separatore = g_tipoSeparatore;
    o.pressioneGas = d.pressioneGas;
    o.unitaPressioneGas = g_unitaPressioneGas;
    if (g_raccordoIngresso.tipo != 0) {
        OffertaDrycooler::Raccordi r;
        r.latoIn = g_raccordoIngresso.valore1;
        r.latoIn2 = g_raccordoIngresso.valore2;
        r.codiceIn = g_raccordoIngresso.tipo * 10 + g_raccordoIngresso.variante;
        r.latoOut = g_raccordoUscita.valore1;
        r.latoOut2 = g_raccordoUscita.valore2;
        r.codiceOut = g_raccordoUscita.tipo * 10 + g_raccordoUscita.variante;
        o.raccordi = r;
    }
    o.tipoTelaio = g.telaio.id;
    o.matCollettore = g.collettoreOut.materiale;
    if (!g_diametroCollettoriAuto) {
        o.subMatTubo = g.collettoreIn.numero * 100 + g.collettoreIn.dimensione;
        o.subMatAletta = g.collettoreOut.numero * 100 + g.collettoreOut.dimensione;
    }
    return o;
}

int CDrycoolerView::SalvaOfferta()
{
    ADOConn* conn = theApp().m_pConnCalcoli;
    if (!conn || !conn->IsOpen())
        return -1;
    const std::optional<int> id = m_offerte.Memorizza(*conn, OffertaCorrente(), g_nDitta);
    if (!id) {
        MessageBox(g_language.GetText(TESTO_OFFERTA_NON_SALVATA), {}, MB_OK | MB_ICONWARNING, this);
        return -1;
    }
    return *id;
}

void CDrycoolerView::OnSalva()
{
    const CImpostazioniInUso impostazioni(m_impostazioni);
    if (!OnUpdateStampa()) {
        MessageBox(g_language.GetText(TESTO_SEGNA_RIGA), {}, MB_OK | MB_ICONINFORMATION, this);
        return;
    }
    RigaNeiRecord(m_nRigaStampa, true);
    const int id = SalvaOfferta();
    m_offerte.Fine(theApp().m_pConnCalcoli, true);
    if (id < 0)
        return;
    m_nIdOfferta = id;
    if (QWidget* frame = window(); frame && frame != this)
        PostMessage(frame, WM_AGGIORNA_STATO, static_cast<WPARAM>(id), 0);
    MessageBox(g_language.GetText(TESTO_OFFERTA_SALVATA).arg(id), {}, MB_OK | MB_ICONINFORMATION, this);
}

void CDrycoolerView::OnCaricaOfferta()
{
    CLoadData picker(12, this);
    if (EseguiModale(picker) != IDOK || picker.m_nIdCalcolo < 0)
        return;
    ADOConn* conn = theApp().m_pConnCalcoli;
    if (!conn || !conn->IsOpen())
        return;
    bool errore = false;
    const std::optional<OffertaDrycooler> letta = CaricaOfferta(*conn, picker.m_nIdCalcolo, &errore);
    if (errore)
        return;
    if (!letta) {
        MessageBox(g_language.GetText(213038), {}, MB_OK, this);
        return;
    }
    const OffertaDrycooler& o = *letta;
    // The offer's settings become this screen's own: the program's stay as they are.
    m_impostazioni = g_datiCalcolo;
    const CImpostazioniInUso impostazioni(m_impostazioni);
    theApp().ResetDatiCalcolo();
    m_tLiquido = o.tLiquido;
    m_valoreLiquido = o.valoreLiquido;
    m_dpLiquido = o.dpLiquido;
    m_percGlicole = o.percGlicole;
    const int c = o.modoLiquido;
    if (c >= 10) {
        const int q = c / 10;
        m_selTemperatura->setCurrentIndex(std::clamp(q - 1, 0, 1));
        RiempiDatoLiquido();
        m_tipoDatoLiquido->setCurrentIndex(q == 1 ? c - 10 * q - 1 : c - 10 * q - 2);
    } else {
        // This screen writes a code below 10 only with the inlet temperature given.
        m_selTemperatura->setCurrentIndex(0);
        RiempiDatoLiquido();
        m_tipoDatoLiquido->setCurrentIndex(c);
    }
    m_comboFluido->SelectValue(o.idLiquido);
    OnLiquidoCambiato();
    const int d = o.tipoGlicole;
    if (d <= 10)
        m_comboGlicole->setCurrentIndex(m_percGlicole == 0.0 ? -1 : d);
    else if (d <= 19)
        m_comboGlicole->setCurrentIndex(d % 10 == 1 ? 0 : 1);
    else
        m_comboGlicole->setCurrentIndex(d % 10 == 1 ? 2 : 3);
    m_valoreCalcolo = o.valoreCalcolo;
    m_tAria = o.tAria;
    m_umidita = o.umidita;
    m_velIniziale = o.velIniziale;
    m_tLiquido2 = o.tLiquido2;
    m_dpLiquido2 = o.dpLiquido2;
    m_valoreLiquido2 = o.valoreLiquido2;
    m_valoreCalcolo2 = o.valoreCalcolo2;
    m_tipoCalcolo->setCurrentIndex(o.tipoCalcolo - 1);
    m_tipoUmidita->setCurrentIndex(o.tipoUmidita - 1);
    m_comboGeometria->SelectValue(o.idGeometria);
    m_comboGeometria->CaricaComboDipendenti();
    if (o.idAletta != -1) {
        m_comboAlette->SelectValue(o.idAletta);
        m_comboGeometria->CaricaPassiAlette();
        m_comboGeometria->LimitaPassiAlette();
        m_comboPassoAlette->SelectValue(o.passoAletta);
    }
    m_comboTubi->SelectValue(o.idTubo);
    if (o.tipoTelaio == 0)
        m_comboTelaio->setCurrentIndex(0);
    else
        m_comboTelaio->SelectValue(o.tipoTelaio);
    m_geom.telaio.id = o.tipoTelaio;
    g_pressioneGas = o.pressioneGas;
    g_unitaPressioneGas = o.unitaPressioneGas;
    if (g_pressioneGas <= 0.0) {
        g_pressioneGas = 1.013;
        g_unitaPressioneGas = 1;
    } else if (g_unitaPressioneGas < 1) {
        g_unitaPressioneGas = 1;
    }
    m_unitaPressione->setCurrentIndex(g_unitaPressioneGas - 1);
    MostraPressioneGas(g_unitaPressioneGas - 1);
    g_sicurezzaSuperficie = o.sicurezzaSuperficie;
    g_sicurezzaPotenza = o.sicurezzaPotenza;
    FoulingSpacchettato(o.fouling, g_foulingGas, g_foulingTubi);
    g_daCanale = o.latoAttacchi >= 20 ? 1 : 0;
    g_latoAttacchi = o.latoAttacchi >= 20 ? o.latoAttacchi - 20 : o.latoAttacchi;
    g_tipoCorrenti = o.tipoCorrenti >= 1 && o.tipoCorrenti <= 2 ? o.tipoCorrenti : 1;
    g_tipoSeparatore = o.separatore;
    // The offer's header and terms are this screen's own: its next print
    // window opens on them, another screen's print window never does.
    m_intestazione = IntestazioneOfferta{o.cliente, o.riferimento, o.posizione, {}};
    CondizioniOfferta condizioni;
    condizioni.note = o.note;
    if (g_nDitta != DITTA_LUMO) {
        condizioni.merceResa = o.merceresa;
        condizioni.validita = o.validita;
        condizioni.imballo = o.imballo;
        condizioni.consegna = o.consegna;
        condizioni.pagamento = o.pagamento;
        condizioni.offerta = o.offerta;
    }
    m_condizioniOfferta = condizioni;
    m_geom.collettoreIn.materiale = o.matCollettore == 0 ? 6 : o.matCollettore;
    if (m_geom.telaio.id == 0) {
        m_geom.telaio.id = g_nDitta == DITTA_LUMO ? 6 : 11;
        m_geom.telaio.spessore = g_nDitta == DITTA_LUMO ? 3.0 : 1.5;
        m_geom.telaio.tipoMateriale = 7;
    }
    // The candidates of the previous run belong to other inputs: the user runs the loaded offer again.
    for (CParametriGriglia* p : {P1(), P2()})
        p->SetNumeroRighe(1);
    m_risultatiRighe.clear();
    m_geomRighe.clear();
    m_dpOltre.clear();
    AvvisaDpOltre();
    if (QWidget* frame = window(); frame && frame != this)
        PostMessage(frame, WM_AGGIORNA_STATO, static_cast<WPARAM>(picker.m_nIdCalcolo), 0);
    ScambiaDati(false);
}

long CDrycoolerView::OnRigaRisultati(int riga)
{
    if (riga <= 0)
        return -1;
    const CImpostazioniInUso impostazioni(m_impostazioni);
    m_nRigaStampa = riga;
    const CParametriGriglia* g = m_griglia->isVisible() || !m_griglia2->isVisible() ? P1() : P2();
    RigaNeiRecord(riga, false);
    // The sheet gives the air flow as the grid does, a volume at standard
    // conditions; the run's face-velocity unit is only how the walk steps.
    dim foglio = m_dim;
    foglio.unitaPortataAria = UNITA_PORTATA_STANDARD;
    int esito = IDOK;
    {
        // The sheet's price is the grid's: the candidate's coil, its own
        // design limits and the grid's multiplier, in the document while it
        // is shown (the open calculation is back afterwards).
        geom batteria = BatteriaDellaRiga(g, riga);
        CStampaRigheBatch candidato(*m_pDoc);
        candidato.Carica(TB_MONOFASE, m_dim, batteria);
        const CRigaOffertaCandidati offerta(*m_pDoc, m_moltiplicatore);
        esito = MostraSchedaRisultati(*m_pDoc, batteria, foglio, &m_risultati, nullptr, 0, m_nTipo, nullptr);
    }
    // The sheet's "Stampa" prints this candidate's data sheet, as if it alone were ticked.
    if (esito == IDCANCEL && g == P1())
        StampaRigaSola(riga);
    return 0;
}

long CDrycoolerView::OnRigaVentilatore(int riga)
{
    if (riga < 2 || riga > P1()->NumeroRighe())
        return 0;
    CDlgSelectFan dialogo(this);
    dialogo.m_portata = Numero(P1(), riga, C_PORTATA_ARIA);
    dialogo.m_pressione = Numero(P1(), riga, C_DP_GAS);
    dialogo.m_temperatura = Numero(P1(), riga, C_T_USCITA_GAS);
    if (m_bDueCircuiti) {
        const int coppia = riga % 2 == 0 ? riga + 1 : riga - 1;
        if (coppia >= 2 && coppia <= P1()->NumeroRighe())
            dialogo.m_pressione += Numero(P1(), coppia, C_DP_GAS);
        if (const int r2 = RigaSecondaBatteria(riga))
            dialogo.m_temperatura = Numero(P2(), r2, C_T_USCITA_GAS);
    }
    dialogo.m_distanza = m_distanza;
    dialogo.m_splMax = m_splMax;
    dialogo.m_lunghezza = static_cast<int>(Numero(P1(), riga, C_LUNGHEZZA));
    dialogo.m_altezza = static_cast<int>(Numero(P1(), riga, C_ALTEZZA));
    if (dialogo.DoModal() == IDOK && dialogo.Scelto()) {
        // The chosen fans replace the ones the selection found for this candidate.
        ColonneModificabili(true);
        ScriviVentilatore(riga, *dialogo.Scelto());
        StileRiga(P1(), riga, C_VENTILATORI, C_SPL, CStileCella().Sfondo(QColor(Qt::white)));
        // A unit complete now takes its price and its place.
        ClassificaUnita();
        ColonneModificabili(false);
        m_griglia->Ridisegna();
    }
    return 0;
}

QStringList CDrycoolerView::CondizioniProgetto() const
{
    // What the user asked for, as the form shows it (captions, lists and the
    // typed values), so that the sheet reads like the screen.
    const auto valore = [this](int id) { return Campo(id)->text().trimmed(); };
    const auto coppia = [](const QString& didascalia, const QString& testo) {
        return didascalia.trimmed() + QStringLiteral(": ") + testo;
    };
    QStringList righe;
    righe << g_language.GetText(TESTO_TITOLO_STAMPA).trimmed();
    righe << QStringList{coppia(m_tipoCalcolo->currentText(), valore(1018)),
                         coppia(g_language.GetText(213037), valore(1020)),
                         coppia(m_tipoUmidita->currentText(), valore(1021)),
                         coppia(g_language.GetText(78050), valore(1081) + QStringLiteral(" - ") + valore(1031)),
                         coppia(g_language.GetText(213021), valore(1057))}
                 .join(QStringLiteral("    "));
    QString liquido = m_comboFluido->currentText().trimmed();
    if (!m_comboGlicole->isHidden())
        liquido += QStringLiteral(" ") + m_comboGlicole->currentText().trimmed() + QStringLiteral(" ") + valore(1076)
                   + QStringLiteral(" %");
    righe << QStringList{liquido, coppia(m_selTemperatura->currentText(), valore(1022)),
                         coppia(m_tipoDatoLiquido->currentText(), valore(1023)),
                         coppia(g_language.GetText(213022), valore(1025))}
                 .join(QStringLiteral("    "));
    righe << QStringList{m_comboGeometria->currentText().trimmed(), m_comboTubi->currentText().trimmed(),
                         m_comboAlette->currentText().trimmed(), m_comboTelaio->currentText().trimmed(),
                         m_comboCollettori->currentText().trimmed()}
                 .join(QStringLiteral("    "));
    return righe;
}

void CDrycoolerView::StampaGriglia(int comando)
{
    CParametriGriglia* p = P1();
    // The buttons and the print mark are not printed; every candidate is,
    // under the design conditions, every shown column across one sheet.
    const CProprietaStampa prima = p->Stampa();
    CProprietaStampa& stampa = p->Stampa();
    stampa.orizzontale = true;
    stampa.margineSinistro = stampa.margineDestro = stampa.margineInferiore = MARGINE_STAMPA_MM;
    stampa.margineSuperiore = TESTATA_STAMPA_MM;
    p->NascondiColonne(C_RISULTATI, C_VENTILATORE);
    // On paper nothing can be widened by hand: every column takes the width
    // its texts need in the font the machine gives them, the screen's widths
    // come back after the print.
    std::vector<int> larghezze;
    for (int c = 0; c <= p->NumeroColonne(); ++c)
        larghezze.push_back(p->LarghezzaColonna(c));
    const int altezzaTitoli = p->AltezzaRiga(0);
    AllargaColonneAiTesti(*p);
    AdattaIntestazioniAiTesti(*p);
    {
        // Landscape A4 less the margins, in grid pixels (96 to the inch).
        const double larghezzaFoglio = (297.0 - 2 * MARGINE_STAMPA_MM) / 25.4 * 96.0;
        const double larghezza = CStampaGriglia(*p).DimensioneIntervallo(1, 1, 1, p->NumeroColonne(), false,
                                                                         stampa.intestazioniRighe).width();
        stampa.zoom = larghezza > larghezzaFoglio ? std::max(10, static_cast<int>(larghezzaFoglio / larghezza * 100.0))
                                                  : 100;
    }
    const QStringList condizioni = CondizioniProgetto();
    const CStampaGriglia::Decorazione testata = [&condizioni](QPainter& pittore, int, const QRectF& foglio) {
        // Millimetres of the sheet in the painter's units.
        const double mm = foglio.width() / 297.0;
        pittore.save();
        QFont carattere(QStringLiteral("Arial"));
        carattere.setPixelSize(std::max(1, static_cast<int>(3.2 * mm)));
        double y = 8.0 * mm;
        for (int i = 0; i < condizioni.size(); ++i) {
            carattere.setBold(i == 0);
            pittore.setFont(carattere);
            const QRectF riga(MARGINE_STAMPA_MM * mm, y, foglio.width() - 2 * MARGINE_STAMPA_MM * mm, 5.0 * mm);
            pittore.drawText(riga, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, condizioni[i]);
            y += 5.0 * mm;
        }
        pittore.restore();
    };
    if (comando == ID_ANTEPRIMA) {
        MostraAnteprima(*p, this, testata);
    } else {
        QPrinter& stampante = theApp().Stampante();
        bool avanti = true;
        if (comando == ID_FILE_STAMPA) {
            const QString cartella = theApp().GetProfileString(QStringLiteral("Path"), QStringLiteral("PDFPath"));
            // The grid as the screen shows it: in the working language, under the customer of the last offer.
            NomeDocumento nome;
            nome.cliente = m_intestazione ? m_intestazione->cliente.trimmed() : QString();
            nome.documento = g_language.GetText(TD_GRIGLIA_DRYCOOLER).trimmed();
            nome.lingua = g_strLanguage;
            ProponiFile(stampante, FileInCartella(cartella, NomeStampa(nome, QStringLiteral(".PDF"))));
            QPrintDialog dialogo(&stampante, this);
            avanti = EseguiModale(dialogo) == QDialog::Accepted;
        }
        if (avanti)
            CStampaGriglia(*p).Stampa(stampante, testata);
    }
    p->NascondiColonne(C_RISULTATI, C_VENTILATORE, false);
    for (int c = 0; c <= p->NumeroColonne(); ++c)
        p->SetLarghezzaColonna(c, larghezze[static_cast<std::size_t>(c)]);
    p->SetAltezzaRiga(0, altezzaTitoli);
    p->Stampa() = prima;
}
