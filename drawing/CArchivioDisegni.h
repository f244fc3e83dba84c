#pragma once
#include "DatiDisegno.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

class ADOConn;
struct geom;
struct ImpostazioniCalcolo;

// Accessories a drawing may refuse ([ACCESSORI ESCLUSI].ACCESSORIO).
enum class Accessorio : int {
    PIASTRE_ESTERNE = 1,
    BACINELLA_INTERMEDIA = 2,
    BACINELLA_PIANA = 3,
    BACINELLA_INCLINATA = 4,
    BOX_COLLETTORI = 5,
    BORDO_ALTO = 6,
    SEPARATORE = 7,
    CANALE = 8,
    FLANGE = 9,
};

// One drawing of the archive as the library uses it.
struct schedaDisegno {
    int idImg = -1;
    QString descrizione;
    int categoria = 0;
    int idCliente = 0;
    bool standard = false;
    int maxLunghezza = 0, maxAltezza = 0, maxRanghi = 0; // mm, mm, rows; 0 no limit
    QString nomeFile, nomeCartella, nomeFileStampa, nomeSupporto;
    int posizioneLavoro = 9;
    esecuzioneDisegno esecuzione;
    std::set<int> geometrie;       // geometries it is drawn for (none listed: every one)
    std::set<Accessorio> esclusi;  // accessories it cannot show
    struct rigaQuota {
        int id = 0;
        int tipo = 0;
        double predefinito = 0.0;
    };
    std::vector<rigaQuota> quote; // its dimension list, in order
};

// The drawing configuration as the library reads it: the archive rows, how
// each drawing is drawn, the geometries it fits, the accessories it refuses
// and its dimension list. Rows are read once and kept.
class CArchivioDisegni {
public:
    explicit CArchivioDisegni(ADOConn* discfg) : m_pConn(discfg) {}

    // The configuration can be read: a server connection lost earlier is
    // opened again here.
    bool Aperto() const;
    // How many reads could not be done (the database out of reach or a
    // statement failed). Nothing of such a read is kept: the next call
    // reads again.
    int Guasti() const { return m_nGuasti; }
    // The drawing, or null when the archive has no such row.
    const schedaDisegno* Scheda(int idImg);
    // The drawings of a category: its standard ones first, then by [ORDER].
    std::vector<int> Categoria(int categoria);
    // Whether the drawing is made for the coil's geometry and size.
    static bool Adatto(const schedaDisegno& s, const geom& g);
    // Why the drawing cannot show the coil (empty: it fits); texts from `testo`.
    static QStringList MotiviNonAdatto(const schedaDisegno& s, const geom& g, const std::function<QString(long)>& testo);
    // The accessories of the settings that the drawing refuses.
    static std::vector<Accessorio> Rifiutati(const schedaDisegno& s, const ImpostazioniCalcolo& o);

private:
    struct motivo {
        long idTesto;
        QString primo, secondo;
    };
    static std::vector<motivo> Motivi(const schedaDisegno& s, const geom& g);
    // The drawing, or null when the archive has no such row; `letta` false
    // when it could not be read.
    std::unique_ptr<schedaDisegno> Leggi(int idImg, bool& letta);
    // Counts a read that could not be done because the connection is lost.
    bool Raggiungibile();

    ADOConn* m_pConn;
    std::map<int, std::unique_ptr<schedaDisegno>> m_schede; // null: no such drawing
    std::map<int, std::vector<int>> m_categorie;
    int m_nGuasti = 0;
};
