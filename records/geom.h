#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "coeff.h"

class CMaker;
class ADORecSet;

// Head shared by the tube, fin and frame descriptors of geom: the list row the
// component was chosen from.
struct componente {
    int id = 0;                  // id of the list row (the combo's value)
    std::string codice;          // a text column of the list row
    std::string materiale;       // material name: text 51000 + 10 x tipoMateriale
    double valore1 = 0.0;        // a numeric column of the list row
    int tipoMateriale = 0;       // TIPOMATER of the list row
    double valore2 = 0.0;        // a numeric column of the list row
    int idTestoMateriale = -1;   // 51000 + 10 x tipoMateriale
};

// Tube ("TUBI: DIAMETRO SPESSORE E MATERIALE PER GEOMETRIA").
struct tuboGeom : componente {
    double spessore = 0.0;         // wall thickness, mm (list column 3)
    double diametroInterno = 0.0;  // mm, = diametroEsterno - 2 x spessore
    double diametroEsterno = 0.0;  // mm (list column 2)
    double fouling = 0.0;          // tube-side fouling factor, m2K/W
    std::string descrizione;       // the list's displayed text
    double tMin = 0.0;             // TMIN, °C
    double tMax = 0.0;             // TMAX, °C
    double costoKgMt = 0.0;        // costokgmt
};

// Fin ("ALETTE: SPESSORE E MATERIALE PER GEOMETRIA").
struct alettaGeom : componente {
    double spessore = 0.0;         // fin thickness, mm (list column 2)
    double fouling = 0.0;          // gas-side fouling factor, m2K/W
    double valore3 = 0.0;          // list column 8
    std::string descrizione;
    int valore4 = 0;               // list column 9
    double costoKg = 0.0;          // costokg
    double tMin = 0.0;             // TMIN, °C
    double tMax = 0.0;             // TMAX, °C
};

// Frame / casing ("TELAIO: SPESSORE E MATERIALE").
struct telaioGeom : componente {
    double spessore = 0.0;         // sheet thickness, mm (list column 4)
    std::string descrizione;
    int riservato = 0;             // offset 380
    double costoKg = 0.0;          // costokg
};

// Descriptor that the construction rules fill inside headers and connections.
struct descrittoreCostruzione {
    std::string testo1;
    std::string testo2;
    double valore1 = 0.0;
    int intero = 0;
    double valore2 = 0.0;
    int id = -1;
};

// The headers of one side of the coil (collettoreIn / collettoreOut).
struct collettore {
    int numero = 0;               // headers on that side; stored as numero x 100 + dimensione
    std::string codice;           // column 1 of the header-material list
    std::string descrizione;      // displayed text of the header-material list (alias: materiale)
    double valore0 = 0.0;         // offset 16
    int materiale = -1;           // header material id (MATCOLLETTORE; 0 reads back as 6)
    double valore = 0.0;          // column 4 of the header-material list
    int intero40 = -1;            // offset 40
    double spessore = 0.0;        // offset 48: header wall, mm (filled by the construction rules)
    double diametroEsterno = 0.0; // offset 56: header outer diameter, mm
    std::string testoDimensione;  // offset 64: size text, filled by the construction rules
    int intero68 = 0;             // offset 68
    int dimensione = 0;           // header size id; -1 = chosen by the construction rules
    int intero76 = 0;             // offset 76
    int intero80 = 1;             // offset 80
    double valore88 = 0.0;        // offset 88: set to -1.0 before every calculation
    std::array<int, 7> interi96{}; // offset 96
    descrittoreCostruzione secondo; // offset 128
};

// One side's connection (attaccoIn / attaccoOut).
struct attacco {
    int numero = 0;               // connections (nattin / nattout; 0 reads back as the header's numero)
    std::string codice;
    std::string descrizione;      // displayed text of the header-material list
    double valore0 = 0.0;         // offset 16
    int materiale = 0;            // connection material id: the header material
    double valore = 0.0;          // column 4 of the header-material list
    int intero40 = -1;            // offset 40
    std::string testo;            // offset 48: connection text, filled by the construction rules
    std::array<double, 2> valori56{}; // offset 56
    int diametro = -1;            // size id (diamattin / diamattout); -1 = by the construction rules
    std::string testo76;          // offset 76, filled by the construction rules
    int intero84 = 0;             // offset 84
    int intero88 = -1;            // offset 88
    double valore96 = 0.0;        // offset 96
    std::string testo104;         // offset 104, filled by the construction rules
    descrittoreCostruzione secondo; // offset 112
    double costoKg = -1.0;        // offset 152: cost per kg of the connection, -1 = not yet known
};

// Coil geometry: construction of one coil, handed to the engines, the drawing
// library and the construction rules. Fields the original contract names only
// by byte offset carry a descriptive name and the offset in a comment.
struct geom {
    static constexpr int MAX_DISTRIBUTORI = 8;

    std::string tipoGeometria;       // TIPO of the geometry list
    std::string codiceBatteria;      // coil code of the construction rules (alias: designazione)
    std::string descrizioneBatteria; // coil description of the construction rules
    int tubi = 0;                    // tubes per row in the coil face
    int circuiti = 0;                // circuits; 0 = left to the engine
    int ranghi = -1;                 // rows; 0 = left to the engine
    double passoAletta = 0.0;        // fin pitch, mm; 0 for bare tubes (alias: passoAlette)
    int lunghezza = 0;               // finned length, mm
    double altezza = 0.0;            // finned height, mm = tubi x passoTubi
    int idCoeff = 0;                 // coefficient set; 0 and -3 need no rows
    double lunghezzaAlt = 0.0;       // length in the alternative length form, mm
    double altezzaAlt = 0.0;         // height in the alternative height form, mm
    int16_t opzioneProprieta1 = 1;   // offset 72: single-phase parameter from the properties pane
    int16_t opzioneProprieta2 = 0;   // offset 74: as above

    tuboGeom tubo;                   // offset 96
    alettaGeom aletta;               // offset 216
    telaioGeom telaio;               // offset 320
    std::array<coeff, 6> coeffAttivi{}; // offset 392: rows 1..6 of the current fin pitch

    double larghezza = 0.0;          // LARGHEZZA of the geometry list
    double passoTubi = 0.0;          // tube pitch in the face, mm (list column ALTEZZA)
    bool disp2 = false;              // DISP of the geometry list is 2
    int idGeometria = -1;
    double passoRanghi = 0.0;        // offset 896: depth of one row, mm (the surface per row is in risultato::superficie1)

    collettore collettoreIn;         // offset 904 (alias: collettoreIngresso)
    collettore collettoreOut;        // offset 1072 (alias: collettoreUscita)
    attacco attaccoIn;               // offset 1240 (alias: attaccoIngresso)
    attacco attaccoOut;              // offset 1400 (alias: attaccoUscita)

    // Refrigerant distributors of an evaporator (offsets 1560-2183); arrays
    // are indexed by distributor 0..nDistributori-1.
    int nDistributori = 1;                   // offset 1560
    std::string testoDistributore1;          // offset 1568
    std::string testoDistributore2;          // offset 1572
    double valoreDistributore1576 = 0.0;     // offset 1576
    int interoDistributore1584 = 0;          // offset 1584
    double valoreDistributore1592 = 0.0;     // offset 1592
    int interoDistributore1600 = -1;         // offset 1600
    std::array<double, MAX_DISTRIBUTORI> diametroDistributore{};        // +1608: mm
    std::array<double, MAX_DISTRIBUTORI> diametroCapillare1{};          // +1672: capillary OD, mm
    std::array<double, MAX_DISTRIBUTORI> diametroCapillare2{};          // +1736: capillary ID, mm
    std::array<double, MAX_DISTRIBUTORI> lunghezzaCapillare{};          // +1800: mm
    std::array<double, MAX_DISTRIBUTORI> potenzaNominaleDistributore{}; // +1864: kW
    std::array<double, MAX_DISTRIBUTORI> caricoDistributore{};          // +1928: fraction of nominal
    std::array<double, MAX_DISTRIBUTORI> dpDistributore{};              // +1992: bar
    std::array<double, MAX_DISTRIBUTORI> dpCapillare{};                 // +2056: bar
    std::array<double, MAX_DISTRIBUTORI> diametroAttaccoDistributore{}; // +2120: mm
    std::array<std::string, MAX_DISTRIBUTORI> testiDistributori;        // +2184: circuit layout text
    std::array<std::vector<int>, MAX_DISTRIBUTORI> circuitiDistributori; // +2216: circuits per header

    CMaker* pMaker = nullptr;        // construction rules, set only while a calculation or print runs
    bool tuboLiscio = false;         // bare-tube geometry
    bool spiroidale = false;         // spiral-fin geometry (alias: alettaSpiroidale)
    bool flag2390 = false;           // offset 2390: cleared before every calculation
    int configurazioneCircuiti = 1;  // offset 2392: circuit arrangement / row start of the batch
    int configurazioneGas = 0;       // offset 2396: gas circuit configuration index
    bool fuoriCertificazione = false; // offset 2400: outside the certification limits
    int16_t intero2416 = 1;          // offset 2416
    double pressioneProgetto = 0.0;  // offset 2424: design pressure PS, bar
    int idDisegno = -1;              // offset 2432: drawing id set by the run dialog
    std::array<double, 2> valori2440{-1.0, -1.0}; // offset 2440
    bool flag2456 = false;           // offset 2456
    std::vector<coeff> coefficienti; // offset 2460: every row of the set, by pitch and row
    int intero2480 = -1;             // offset 2480
    ADORecSet* pRecordset = nullptr; // offset 2484: recordset the document reads coefficients through

    // Construction choices read and written by the construction rules.
    int16_t tipoCollettore = 0;      // chosen header arrangement (TipoCollettore), 0 = by the circuits
    int collettoriParalleli = 1;     // headers in parallel on one side
    int tipoFluidoPeso = -1;         // coil kind for the weight rules, -1 = from the designation

    // Copies the six rows of the current fin pitch into coeffAttivi; true only
    // when exactly six rows were copied (or the set needs no rows).
    bool SelezionaCoefficienti()
    {
        if (coefficienti.empty())
            return false;
        std::size_t blocco = coefficienti.size();
        for (std::size_t i = 0; i < coefficienti.size(); i += 6) {
            if (coefficienti[i].pal == passoAletta) {
                blocco = i;
                break;
            }
        }
        if (idCoeff == 0 || idCoeff == -3)
            return true;
        if (blocco == coefficienti.size())
            return false;
        int copiate = 0;
        for (std::size_t i = blocco; i < coefficienti.size() && copiate < 6; ++i) {
            if (coefficienti[i].pal != passoAletta)
                break;
            coeff riga = coefficienti[i];
            riga.pal = passoAletta;
            riga.ranghi = copiate + 1;
            coeffAttivi[copiate++] = riga;
        }
        return copiate == 6;
    }
};
