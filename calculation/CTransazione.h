#pragma once
#include "ADOConn.h"

// One write transaction on a connection: begun when made, rolled back when
// it ends without Conferma.
class CTransazione {
public:
    explicit CTransazione(ADOConn& conn) : m_conn(conn), m_esito(conn.BeginTrans()), m_aperta(m_esito == 0) {}
    ~CTransazione() { Annulla(); }
    CTransazione(const CTransazione&) = delete;
    CTransazione& operator=(const CTransazione&) = delete;

    bool Aperta() const { return m_aperta; }
    // Not begun because another program holds the write lock.
    bool Occupato() const { return m_esito == ADOConn::ESITO_OCCUPATO; }
    // Commits; false when the commit failed (the layer has shown why and
    // rolled the transaction back).
    bool Conferma()
    {
        m_aperta = false;
        return m_conn.CommitTrans() == 0;
    }
    void Annulla()
    {
        if (m_aperta)
            m_conn.RollbackTrans();
        m_aperta = false;
    }

private:
    ADOConn& m_conn;
    long m_esito;
    bool m_aperta;
};
