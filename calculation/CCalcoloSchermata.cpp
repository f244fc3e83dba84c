#include "CCalcoloSchermata.h"

#include "CPluvinaDoc.h"
#include "DatiCalcolo.h"

#include <utility>

CCalcoloSchermata::Identita CCalcoloSchermata::IdentitaDi(const CPluvinaDoc& doc)
{
    Identita i;
    i.idCalcolo = doc.m_nIdCalcolo;
    i.idCaricato = doc.m_nIdCaricato;
    i.idPrecedente = doc.m_nIdPrecedente;
    i.idProgetto = doc.m_nIdCalcolo != -1 ? doc.m_nIdProgetto : -1;
    i.revisione = doc.m_strRevisione;
    i.impronta = doc.m_improntaSalvata;
    i.timbro = doc.m_nTimbro;
    i.nuovoCalcolo = doc.m_bNuovoCalcolo;
    i.nuovaRevisione = doc.m_bNuovaRevisione;
    i.progettoCollegato = doc.m_bProgettoCollegato;
    return i;
}

void CCalcoloSchermata::ImpostaIdentita(CPluvinaDoc& doc, const Identita& i)
{
    doc.m_nIdCalcolo = i.idCalcolo;
    doc.m_nIdCaricato = i.idCaricato;
    doc.m_nIdPrecedente = i.idPrecedente;
    if (i.idProgetto != -1) {
        doc.m_nIdProgetto = i.idProgetto;
        doc.m_bNuovoProgetto = false;
    }
    doc.m_strRevisione = i.revisione;
    doc.m_improntaSalvata = i.impronta;
    doc.m_nTimbro = i.timbro;
    doc.m_bNuovoCalcolo = i.nuovoCalcolo;
    doc.m_bNuovaRevisione = i.nuovaRevisione;
    doc.m_bProgettoCollegato = i.progettoCollegato;
}

CCalcoloSchermata::Offerta CCalcoloSchermata::OffertaDi(const CPluvinaDoc& doc)
{
    Offerta o;
    o.intestazione = doc.Intestazione();
    o.moltiplicatore = doc.m_moltiplicatore;
    o.extra = doc.m_extra;
    o.cambio = doc.m_cambio;
    o.idValuta = doc.m_nIdValuta;
    o.batterie = doc.m_nBatterie;
    o.stampaDisegno = doc.m_bStampaDisegno;
    o.aggiungiPdf = doc.m_bAggiungiPdf;
    o.linguaStampa = doc.m_strLinguaStampa;
    return o;
}

CCalcoloSchermata::Costruzione CCalcoloSchermata::CostruzioneDi(const CPluvinaDoc& doc)
{
    Costruzione c;
    c.piastreEsterne = g_piastreEsterne;
    c.bordoAlto = g_bordoAlto;
    c.boxCollettori = g_boxCollettori;
    c.bacinellaPiana = g_bacinellaPiana;
    c.bacinellaInclinata = g_bacinellaInclinata;
    c.bacinellaIntermedia = g_bacinellaIntermedia;
    c.separato = g_separato;
    c.tipoSeparatore = g_tipoSeparatore;
    c.daCanale = g_daCanale;
    c.tipoBox = g_tipoBox;
    c.codiceBacinella = g_codiceBacinella;
    c.varianteSeparatore = g_varianteSeparatore;
    c.idCliente = doc.m_nIdCliente;
    c.idClienteCostruttore = doc.m_maker.m_nIdCliente;
    c.categoria = doc.m_nCategoria;
    c.opzione = doc.m_nOpzione;
    c.opzione2 = doc.m_nOpzione2;
    c.opzione3 = doc.m_nOpzione3;
    c.idModello = doc.m_nIdModello;
    c.posLavoro = doc.m_nPosLavoro;
    c.idDisegno = doc.m_nIdDisegno;
    c.idImg = doc.m_nIdImg;
    c.modelloCliente = doc.m_strModelloCliente;
    c.valoriCliente = doc.m_valoriCliente;
    return c;
}

void CCalcoloSchermata::ImpostaCostruzione(CPluvinaDoc& doc, const Costruzione& c)
{
    g_piastreEsterne = c.piastreEsterne;
    g_bordoAlto = c.bordoAlto;
    g_boxCollettori = c.boxCollettori;
    g_bacinellaPiana = c.bacinellaPiana;
    g_bacinellaInclinata = c.bacinellaInclinata;
    g_bacinellaIntermedia = c.bacinellaIntermedia;
    g_separato = c.separato;
    g_tipoSeparatore = c.tipoSeparatore;
    g_daCanale = c.daCanale;
    g_tipoBox = c.tipoBox;
    g_codiceBacinella = c.codiceBacinella;
    g_varianteSeparatore = c.varianteSeparatore;
    doc.m_nIdCliente = c.idCliente;
    doc.m_maker.m_nIdCliente = c.idClienteCostruttore;
    doc.m_nCategoria = c.categoria;
    doc.m_nOpzione = c.opzione;
    doc.m_nOpzione2 = c.opzione2;
    doc.m_nOpzione3 = c.opzione3;
    doc.m_nIdModello = c.idModello;
    doc.m_nPosLavoro = c.posLavoro;
    doc.m_nIdDisegno = c.idDisegno;
    doc.m_nIdImg = c.idImg;
    doc.m_strModelloCliente = c.modelloCliente;
    doc.m_valoriCliente = c.valoriCliente;
}

void CCalcoloSchermata::Entra(CPluvinaDoc& doc)
{
    if (!m_bEntrato && ConIdentita()) {
        // A coil screen never in front before rates the records the document
        // holds, as a new calculation with an offer of its own to come.
        Esce(doc);
        m_identita = {};
        m_offerta = {};
    }
    m_bEntrato = true;
    if (!ConIdentita())
        m_costruzioneTrovata = CostruzioneDi(doc);
    if (m_costruzione)
        ImpostaCostruzione(doc, *m_costruzione);
    ImpostaIdentita(doc, m_identita);
    const Offerta& o = m_offerta;
    doc.ImpostaIntestazione(o.intestazione);
    doc.m_moltiplicatore = o.moltiplicatore;
    doc.m_extra = o.extra;
    doc.m_cambio = o.cambio;
    doc.m_nIdValuta = o.idValuta;
    doc.m_nBatterie = o.batterie;
    doc.m_bStampaDisegno = o.stampaDisegno;
    doc.m_bAggiungiPdf = o.aggiungiPdf;
    doc.m_strLinguaStampa = o.linguaStampa;
}

void CCalcoloSchermata::Esce(const CPluvinaDoc& doc)
{
    m_bEntrato = true;
    // A screen without an identity of its own never keeps one it was lent
    // (a batch print stores its rows through the document).
    if (ConIdentita()) {
        m_identita = IdentitaDi(doc);
        m_costruzione = CostruzioneDi(doc);
    }
    m_offerta = OffertaDi(doc);
}

void CCalcoloSchermata::Lascia(CPluvinaDoc& doc)
{
    Esce(doc);
    if (const std::optional<Costruzione> trovata = std::exchange(m_costruzioneTrovata, std::nullopt); trovata && m_costruzione)
        ImpostaCostruzione(doc, *trovata);
}

void CCalcoloSchermata::PrendiCostruzione(CPluvinaDoc& doc)
{
    m_costruzione = CostruzioneDelDocumento(doc);
    ImpostaCostruzione(doc, *m_costruzione);
}
