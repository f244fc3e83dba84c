#pragma once
#include "BatteriaTipica.h"
#include "CMultiCalc.h"
#include "Fluidi.h"
#include "dim.h"
#include "geom.h"
#include "risultato.h"

#include <functional>
#include <vector>

// A batch of `righe` independent candidate coils: the typical coil's rows
// 2-9, lengths 800-2000 mm and 20-44 tubes, heating water. It keeps each
// written row's number and duty, and how the batch ended.
class CBatchCandidati : public CMultiCalc {
public:
    explicit CBatchCandidati(int righe) : m_nRighe(righe)
    {
        m_g = BatteriaTipica();
        m_d = CondizioniTipiche(false);
        SetDati(&m_d, &m_g, &m_r);
    }

    void ImpostaBatteria(CGenBatt* batt, int) override { AffidaLiquido(batt, CreaLiquido(1, 0, 0.0)); }
    bool InizioCalcolo() override
    {
        m_righeScritte.clear();
        m_potenze.clear();
        m_nFine = -1;
        return CaricaRiga(1, 0) != RIGA_FINE;
    }
    int CaricaRiga(int riga, int) override
    {
        if (riga > m_nRighe)
            return RIGA_FINE;
        const int i = riga - 1;
        m_g = BatteriaTipica(2 + i % 8, 10);
        m_g.lunghezza = 800 + 100 * (i / 8 % 13);
        m_g.tubi = 20 + 4 * (i / 104 % 7);
        m_g.altezza = m_g.tubi * m_g.passoTubi;
        return RIGA_CALCOLA;
    }
    void ScriviRisultati(int riga, int) override
    {
        m_righeScritte.push_back(riga);
        m_potenze.push_back(m_g.ranghi == m_r.ranghi ? m_r.potenza : -1.0);
        if (m_dopoRiga)
            m_dopoRiga(riga);
    }
    void FineCalcolo(int completato) override { m_nFine = completato; }
    bool RigheIndipendenti() const override { return true; }

    dim& Condizioni() { return m_d; }

    std::vector<int> m_righeScritte;
    std::vector<double> m_potenze; // -1 when the record written back is not the row's
    int m_nFine = -1;
    std::function<void(int)> m_dopoRiga;

private:
    int m_nRighe;
    dim m_d;
    geom m_g;
    risultato m_r;
};
