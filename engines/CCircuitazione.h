#pragma once
#include <vector>

// How the tubes of a coil are joined into circuits.
//
// The tubes (`tubi` positions across the face, `ranghi` rows along the air flow,
// row 0 facing the incoming air) are walked as one sequence: for counter-flow and
// co-current coils column by column (down one column, up the next), for
// cross-flow row by row, every row in the same direction (so that the liquid
// crosses the face the same way in every row, as with headers on both sides).
// Consecutive stretches of that sequence form the circuits, and every tube
// belongs to one: as real coils are circuited, the counts differ by one tube
// when the circuits do not divide the tubes evenly. With both connections on
// the same side every circuit has an even number of tubes (it turns back to
// its own side), so the counts differ by two; such a coil needs an even number
// of tubes and at least two per circuit, and there is no circuiting otherwise.
// The longer circuits come first. When the circuits divide the tube positions
// evenly into equal circuits, each circuit walks its own band of columns. Along a circuit the liquid
// visits its tubes from the air-outlet row to the air-inlet row (counter-flow),
// the other way round (co-current) or along the rows (cross-flow). With several
// tube-side passes, the circuits are split into that many consecutive groups fed
// one after the other through intermediate headers.
//
// Two circuits depend on each other when air leaving a tube of one enters a tube
// of the other; the walk makes these dependencies acyclic within a pass, so the
// circuits can be solved one after the other in `ordine`. Circuits of the same
// shape whose tubes meet the same air are solved once: those that depend on no
// other circuit (`rappresentante`) and, where every circuit is solved once in
// `ordine`, those whose air comes from circuits alike solved before them
// (`simile`).
class CCircuitazione {
public:
    enum Correnti { CONTROCORRENTE = 1, EQUICORRENTE = 2, INCROCIATE = 3 };

    struct Cella {
        int rango = 0;
        int posizione = 0;
    };

    // False when the circuits cannot be formed: not a multiple of the passes,
    // more circuits than tubes, or (connections on the same side) an odd number
    // of tubes or fewer than two tubes a circuit.
    bool Imposta(int tubi, int ranghi, int circuiti, int passaggi, int correnti, bool stessoLato);
    // Whether `circuiti` circuits can be formed on `tubiTotali` tubes.
    static bool Possibile(int tubiTotali, int circuiti, bool stessoLato);
    // Whether `circuiti` equal circuits can be formed on `tubiTotali` tubes:
    // they divide the tubes evenly (into an even number each with the
    // connections on the same side).
    static bool Uguali(int tubiTotali, int circuiti, bool stessoLato);

    int Tubi() const { return m_tubi; }
    int Ranghi() const { return m_ranghi; }
    int Circuiti() const { return m_circuiti; }
    int Passaggi() const { return m_passaggi; }
    // Tubes of circuit c, and the most of any circuit.
    int TubiDi(int c) const { return m_inizio[c + 1] - m_inizio[c]; }
    int TubiMax() const { return m_qMax; }

    // Tubes of circuit c in the order the liquid visits them.
    const Cella* Percorso(int c) const { return &m_celle[static_cast<std::size_t>(m_inizio[c])]; }
    int Passaggio(int c) const { return c / (m_circuiti / m_passaggi); }
    // Circuit of a tube, -1 for a tube without liquid.
    int CircuitoDi(int rango, int posizione) const { return m_circuitoDi[static_cast<std::size_t>(rango) * m_tubi + posizione]; }
    // The tube (rango x tubi + posizione) whose air reaches tube `cella`: the
    // nearest upstream tube carrying liquid, -1 when the air comes from the coil inlet.
    int Monte(int cella) const { return m_monte[static_cast<std::size_t>(cella)]; }
    // Solving order (by pass, then by air-side dependency).
    const std::vector<int>& Ordine() const { return m_ordine; }
    // The circuit whose solution serves circuit c (c itself when it must be solved).
    int Rappresentante(int c) const { return m_rappresentante[c]; }
    // The circuit solved before c in `ordine` whose solution serves circuit c
    // when every circuit is solved once in that order (c itself when none).
    int Simile(int c) const { return m_simile[c]; }
    // Calls copia(tube of c, matching tube of r) for the i-th tubes of two
    // circuits of the same shape, tubes indexed rango x tubi + posizione.
    template <class F>
    void PerTubiCorrispondenti(int c, int r, F copia) const
    {
        const Cella* a = Percorso(c);
        const Cella* b = Percorso(r);
        for (int i = 0, q = TubiDi(c); i < q; ++i)
            copia(a[i].rango * m_tubi + a[i].posizione, b[i].rango * m_tubi + b[i].posizione);
    }
    // Whether circuit c's liquid runs against the air (it is solved by shooting).
    bool Controcorrente(int c) const { return m_controcorrente[c]; }
    // True when air-side dependencies cross the passes both ways, so that the
    // passes must be iterated.
    bool Ciclico() const { return m_ciclico; }

private:
    int m_tubi = 0, m_ranghi = 0, m_circuiti = 0, m_passaggi = 1, m_qMax = 0;
    std::vector<Cella> m_celle;
    std::vector<int> m_inizio;               // first tube of each circuit in m_celle, and the end
    std::vector<int> m_circuitoDi, m_monte, m_ordine, m_rappresentante, m_simile;
    std::vector<char> m_controcorrente;
    bool m_ciclico = false;
    // Cache key of the last layout.
    int m_chiave[6] = {-1, -1, -1, -1, -1, -1};
};
