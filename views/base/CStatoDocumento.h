#pragma once
#include <QString>

#include "CPluvinaDoc.h"
#include "dim.h"
#include "geom.h"

// The document's records and identity as a print found them, put back
// when it ends: storing the rows goes through the document.
struct CStatoDocumento {
    dim d;
    geom g;
    liq altroLiquido;
    IntestazioneOfferta intestazione;
    int tipo, idCalcolo, idProgetto, idCaricato, idPrecedente;
    bool nuovoProgetto, nuovaRevisione, nuovoCalcolo, progettoCollegato;
    QString revisione;
    double tMin, tMax, pressioneMax, pressioneLavoro;
    int posLavoro, categoria;

    explicit CStatoDocumento(const CPluvinaDoc& doc)
        : d(doc.m_dim), g(doc.m_geom), altroLiquido(doc.m_altroLiquido), intestazione(doc.Intestazione()), tipo(doc.m_nTipoCalcolo), idCalcolo(doc.m_nIdCalcolo),
          idProgetto(doc.m_nIdProgetto), idCaricato(doc.m_nIdCaricato), idPrecedente(doc.m_nIdPrecedente),
          nuovoProgetto(doc.m_bNuovoProgetto), nuovaRevisione(doc.m_bNuovaRevisione),
          nuovoCalcolo(doc.m_bNuovoCalcolo), progettoCollegato(doc.m_bProgettoCollegato), revisione(doc.m_strRevisione),
          tMin(doc.m_tMin), tMax(doc.m_tMax), pressioneMax(doc.m_pressioneMax), pressioneLavoro(doc.m_pressioneLavoro), posLavoro(doc.m_nPosLavoro),
          categoria(doc.m_nCategoria)
    {
    }

    void Ripristina(CPluvinaDoc& doc) const
    {
        doc.m_dim = d;
        doc.m_geom = g;
        doc.m_altroLiquido = altroLiquido;
        doc.ImpostaIntestazione(intestazione);
        doc.m_nTipoCalcolo = tipo;
        doc.m_nIdCalcolo = idCalcolo;
        doc.m_nIdProgetto = idProgetto;
        doc.m_nIdCaricato = idCaricato;
        doc.m_nIdPrecedente = idPrecedente;
        doc.m_bNuovoProgetto = nuovoProgetto;
        doc.m_bNuovaRevisione = nuovaRevisione;
        doc.m_bNuovoCalcolo = nuovoCalcolo;
        doc.m_bProgettoCollegato = progettoCollegato;
        doc.m_strRevisione = revisione;
        doc.m_tMin = tMin;
        doc.m_tMax = tMax;
        doc.m_pressioneMax = pressioneMax;
        doc.m_pressioneLavoro = pressioneLavoro;
        doc.m_nPosLavoro = posLavoro;
        doc.m_nCategoria = categoria;
    }
};
