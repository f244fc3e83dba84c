#include "CCalcoloSchermata.h"

#include "CPluvinaDoc.h"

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
    if (ConIdentita())
        m_identita = IdentitaDi(doc);
    m_offerta = OffertaDi(doc);
}
