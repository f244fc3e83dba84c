#pragma once
#include <array>

// Cost breakdown of one coil, item by item: costs in euro, quantities in kg,
// times in seconds. CMaker::CostoBatteria clears it and fills it; item 149 is
// the total with margin. The cost-breakdown page shows it line by line.
struct dettaglioCosti {
    static constexpr int VOCI = 150;

    // Items named by the price screens.
    enum Voce : int {
        TUBI = 0, TRONCHETTI = 1, CURVE = 2, ALETTE = 3, COLLETTORE_IN = 4, COLLETTORE_OUT = 5,
        ATTACCO_IN = 6, ATTACCO_OUT = 7, TELAIO = 8, LEGA = 9,
        MANODOPERA_COLLETTORI = 23, COLLAUDO = 24, SPEDIZIONE = 25, MOVIMENTAZIONE = 26,
        GESTIONE_ORDINE = 27, AMMORTAMENTO_FABBRICATO = 28, SPESE_GENERALI = 29,
        IMBALLO_1 = 30, IMBALLO_2 = 31, UFFICIO = 32, DECAPAGGIO = 33, IMBALLO_3 = 36,
        QUANTITA = 50, TEMPI = 60, PESO_IMBALLO_1 = 80, PESO_IMBALLO_2 = 81, PESO_IMBALLO_3 = 86,
        AMMORTAMENTO = 100, TEMPO_MACCHINA = 120,
        DISTRIBUTORI = 147, FATTORE_MARGINE = 148, TOTALE = 149
    };

    std::array<double, VOCI> b{};

    double& operator[](int voce) { return b[static_cast<std::size_t>(voce)]; }
    double operator[](int voce) const { return b[static_cast<std::size_t>(voce)]; }
    void Azzera() { b.fill(0.0); }
};
