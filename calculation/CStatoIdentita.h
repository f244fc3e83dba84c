#pragma once
#include <QByteArray>
#include <QString>

#include "CPluvinaDoc.h"

// The document's calculation identity (ids, project, kind, next-save state,
// revision) as it was, put back when this goes out of scope unconfirmed: a
// save that failed, or a print that stored its calculation and then printed
// nothing, leaves the document's calculation what it was.
class CStatoIdentita {
public:
    explicit CStatoIdentita(CPluvinaDoc& doc)
        : m_doc(doc), m_precedente(doc.m_nIdPrecedente), m_calcolo(doc.m_nIdCalcolo), m_caricato(doc.m_nIdCaricato),
          m_progetto(doc.m_nIdProgetto), m_tipo(doc.m_nTipoCalcolo), m_nuovoProgetto(doc.m_bNuovoProgetto),
          m_nuovoCalcolo(doc.m_bNuovoCalcolo), m_nuovaRevisione(doc.m_bNuovaRevisione),
          m_collegato(doc.m_bProgettoCollegato), m_revisione(doc.m_strRevisione), m_impronta(doc.m_improntaSalvata)
    {
    }
    ~CStatoIdentita()
    {
        if (m_confermato)
            return;
        m_doc.m_nIdPrecedente = m_precedente;
        m_doc.m_nIdCalcolo = m_calcolo;
        m_doc.m_nIdCaricato = m_caricato;
        m_doc.m_nIdProgetto = m_progetto;
        m_doc.m_nTipoCalcolo = m_tipo;
        m_doc.m_bNuovoProgetto = m_nuovoProgetto;
        m_doc.m_bNuovoCalcolo = m_nuovoCalcolo;
        m_doc.m_bNuovaRevisione = m_nuovaRevisione;
        m_doc.m_bProgettoCollegato = m_collegato;
        m_doc.m_strRevisione = m_revisione;
        m_doc.m_improntaSalvata = m_impronta;
    }
    CStatoIdentita(const CStatoIdentita&) = delete;
    CStatoIdentita& operator=(const CStatoIdentita&) = delete;
    void Conferma() { m_confermato = true; }

    int IdCalcolo() const { return m_calcolo; }
    int IdProgetto() const { return m_progetto; }
    bool NuovoProgetto() const { return m_nuovoProgetto; }

private:
    CPluvinaDoc& m_doc;
    int m_precedente, m_calcolo, m_caricato, m_progetto, m_tipo;
    bool m_nuovoProgetto, m_nuovoCalcolo, m_nuovaRevisione, m_collegato;
    QString m_revisione;
    QByteArray m_impronta;
    bool m_confermato = false;
};
