#pragma once
#include "PrezzoCalcolo.h"
#include "dim.h"
#include "geom.h"

#include <vector>

// The one price of a rated coil made by the test while it lives: each coil
// gets a price of its own (from its rows, tubes, length and circuits and the
// multiplier asked for), and each request is kept, so that a price shown
// anywhere is known to come from the one path, for that coil.
class CPrezzoDiProva {
public:
    struct Richiesta {
        geom g;
        dim d;
        int tipo;
        rigaOfferta riga;
        double prezzo;
    };

    CPrezzoDiProva()
    {
        RegistraPrezzoCalcolo([this](CMaker&, const geom& g, const dim& d, int tipo, const rigaOfferta& riga,
                                     dettaglioCosti*) {
            infoPrezzo p;
            p.moltiplicatore = riga.moltiplicatore;
            p.valuta = riga.valuta;
            p.prezzo = Prezzo(g, riga.moltiplicatore);
            m_richieste.push_back({g, d, tipo, riga, p.prezzo});
            return p;
        });
    }
    ~CPrezzoDiProva() { RegistraPrezzoCalcolo({}); }
    CPrezzoDiProva(const CPrezzoDiProva&) = delete;
    CPrezzoDiProva& operator=(const CPrezzoDiProva&) = delete;

    // The price this path gives the coil `g` at multiplier `m`.
    static double Prezzo(const geom& g, double m)
    {
        return 1000.0 + 100.0 * g.ranghi + 10.0 * g.tubi + g.lunghezza / 10.0 + g.circuiti + 7.0 * m + 0.37;
    }

    const std::vector<Richiesta>& Richieste() const { return m_richieste; }

private:
    std::vector<Richiesta> m_richieste;
};
