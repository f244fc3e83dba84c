#pragma once
#include <QString>
#include <functional>
#include <vector>

struct geom;
struct ImpostazioniCalcolo;

// What a drawing is made from: the coil, how the chosen drawing shows it,
// the accessories fitted, the dimension values of its list and the texts of
// its title block.

// The drawing families: one per coil kind and connection arrangement.
enum class FamigliaDisegno : int {
    LIQUIDO = 1,      // water and other single-phase liquids
    CONDENSATORE = 2, // refrigerant condenser
    EVAPORATORE = 3,  // direct-expansion evaporator with distributor
    VAPORE = 4,       // steam coil, vertical connections
    MODULARE = 5,     // a customer's modular unit, frame to the model's size
};

struct esecuzioneDisegno {
    int idImg = -1;
    FamigliaDisegno famiglia = FamigliaDisegno::LIQUIDO;
    bool latiOpposti = false;     // connections on opposite ends of the coil
    bool collettoriDoppi = false; // two headers on each side
    bool flangiato = false;       // connections always flanged
    QString descrizione;
};

struct accessoriDisegno {
    bool piastreEsterne = false;
    bool bordoAlto = false;
    bool boxCollettori = false;
    bool bacinellaPiana = false;
    bool bacinellaInclinata = false;
    bool bacinellaIntermedia = false;
    bool separatore = false;
    bool daCanale = false;
    bool flange = false;

    // The accessories chosen in the calculation settings.
    static accessoriDisegno DaImpostazioni(const ImpostazioniCalcolo& o);
};

// One value of the drawing's dimension list.
struct quotaDisegno {
    int id = 0;   // the drawing's dimension id
    int tipo = 0; // dimension kind 1 to 48
    double valore = 0.0;
    QString testo;
};

struct cartiglioDisegno {
    QString titolo;
    QString designazione;
    QString materiali;
    double peso = 0.0; // kg; 0 unknown
    QString numero;    // drawing number
    QString data;
};

struct datiDisegno {
    const geom* g = nullptr;
    esecuzioneDisegno esecuzione;
    accessoriDisegno accessori;
    std::vector<quotaDisegno> quote;
    // Header overhangs from the frame (mm) set for the drawing, -1 none.
    double sporgenzaIngresso = -1.0;
    double sporgenzaUscita = -1.0;
    cartiglioDisegno cartiglio;
    // Language text of an id ("" when there is none).
    std::function<QString(long)> testo;
};
