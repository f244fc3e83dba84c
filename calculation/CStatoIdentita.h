#pragma once
#include "CCalcoloSchermata.h"
#include "CPluvinaDoc.h"

// The document's calculation identity (ids, project, kind, next-save state,
// revision) as it was, put back when this goes out of scope unconfirmed: a
// save that failed, or a print that stored its calculation and then printed
// nothing, leaves the document's calculation what it was.
class CStatoIdentita {
public:
    explicit CStatoIdentita(CPluvinaDoc& doc)
        : m_doc(doc), m_identita(CCalcoloSchermata::IdentitaDi(doc)), m_progetto(doc.m_nIdProgetto),
          m_tipo(doc.m_nTipoCalcolo), m_nuovoProgetto(doc.m_bNuovoProgetto)
    {
    }
    ~CStatoIdentita()
    {
        if (m_confermato)
            return;
        CCalcoloSchermata::ImpostaIdentita(m_doc, m_identita);
        m_doc.m_nIdProgetto = m_progetto;
        m_doc.m_nTipoCalcolo = m_tipo;
        m_doc.m_bNuovoProgetto = m_nuovoProgetto;
    }
    CStatoIdentita(const CStatoIdentita&) = delete;
    CStatoIdentita& operator=(const CStatoIdentita&) = delete;
    void Conferma() { m_confermato = true; }

    int IdCalcolo() const { return m_identita.idCalcolo; }
    int IdProgetto() const { return m_progetto; }
    bool NuovoProgetto() const { return m_nuovoProgetto; }

private:
    CPluvinaDoc& m_doc;
    CCalcoloSchermata::Identita m_identita;
    int m_progetto, m_tipo;
    bool m_nuovoProgetto;
    bool m_confermato = false;
};
