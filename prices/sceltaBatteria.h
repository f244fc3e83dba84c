#pragma once
#include <QString>
#include <array>

// What a salesperson chooses to price one coil by its construction alone:
// the price page and every line of a price list hold one. Ids are those of
// the coil database (GEOMETRIE, TUBI, ALETTE, TELAIO, MATER, COLLETTORI);
// lengths in mm.
struct sceltaBatteria {
    // Fluid kinds in the order of the screens' list.
    enum Fluido : int { AC = 0, AR, VAP, COND, ED, AS, OIL, FLUIDI };

    int idGeometria = 94;
    int fluido = AC;
    int ranghi = 0;
    int tubi = 0;
    int lunghezza = 0;           // finned length, mm
    int circuiti = 0;
    double passoAletta = 0.0;    // mm
    int idTubo = 0;
    int idAletta = 0;            // -1 for a smooth tube
    int idTelaio = 0;            // TELAIO.TIPOTELAIO
    int materialeCollettore = 1; // MATER.IDMATER of headers and connections
    int tipoCollettore = 3;      // [TIPO COLLETTORI]
    int collettoriIn = 1;
    int collettoriOut = 1;
    int misuraIn = -1;           // position in the edition's header size table, -1 none
    int misuraOut = -1;
    bool autoSize = true;        // headers and connections sized by the rules
    bool autoSpessore = true;    // frame sheet thickness by weight and length
    bool tuboLiscio = false;
    bool spiroidale = false;
    int distributori = 0;
    std::array<int, 6> circuitiDistributore{};
    std::array<int, 6> diametroDistributore{1, 1, 1, 1, 1, 1}; // 0 "5 mm", 1 "6 mm", 2 "8 mm"
    bool circuitiIncrociati = false;
    int configurazioneGas = 0;   // position in the gas-circuit list
    int spessore = 0;            // coil depth S, mm; 0 = not given
    double pressioneCollaudo = 0.0; // bar
    bool rinforzati = false;     // half a millimetre more wall on headers and connections
    // A coil taken from a calculation's results: the outlet header follows the
    // reinforcement rules of its tube wall and saturation pressure instead.
    bool daRisultati = false;
    double pressioneSaturazione = 0.0; // bar
    bool monofase = true;

    // Construction options priced with the coil (the settings block's names).
    int tipoSeparatore = 0;      // 0 none, 3 droplet separator
    int materialeSeparatore = 0; // list position 0-4
    int imballo = 0;             // list position
    int bacinella = 0;           // tray kind x 1000 + tray id, 0 none
    bool bacinellaIntermedia = false;
    bool cassaTenuta = false;
    int tipoCassaTenuta = 0;
    bool stagnatura = false;     // complete tinning
    bool flange = false;
    int categoriaFlangia = 0;
    int materialeFlangia = 0;
    bool controflange = false;
    bool supplementoGeometria = false; // "Decap"
    std::array<bool, 2> flagCostruzione{};
    int alettaAG = 0;            // 0 standard, 1 "AG-H"

    // A price-list line's own.
    int quantita = 1;
    QString riferimento;
    double extra = 0.0;          // added to the unit price

    // The coil kind the construction and cost rules take: 1 single-phase,
    // 2 evaporator, 3 condenser, 9 steam.
    int Variante() const
    {
        switch (fluido) {
        case VAP:
            return 9;
        case COND:
            return 3;
        case ED:
            return 2;
        default:
            return 1;
        }
    }
};
