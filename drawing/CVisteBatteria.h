#pragma once
#include "DatiDisegno.h"
#include "VistaBatteria.h"

#include <map>
#include <set>

// Builds the front and side views of a coil for its drawing family: the
// finned pack, frame, headers and connections, the accessories fitted, and
// the dimensions of the drawing's list placed on the features they measure.
// Geometry follows the dimension values, so that the drawing is to scale;
// a value that is missing or unusable is drawn from the coil's own sizes,
// and its dimension is marked missing.
class CVisteBatteria {
public:
    explicit CVisteBatteria(const datiDisegno& dati);

    vistaBatteria Frontale() const { return m_frontale; }
    vistaBatteria Laterale() const { return m_laterale; }

    // Text dimensions and remarks, in the order they are listed under the views.
    struct nota {
        QString testo;
        bool mancante = false;
    };
    const std::vector<nota>& Note() const { return m_note; }
    // Kinds of the list whose value could not be computed, in list order.
    const std::vector<int>& Mancanti() const { return m_mancanti; }

private:
    // The value of `tipo` when the list has a usable one, else `ripiego`
    // (a kind of the list without a usable value is recorded as missing).
    double V(int tipo, double ripiego);
    bool InElenco(int tipo) const { return m_valori.count(tipo) != 0; }
    bool Mancante(int tipo) const { return m_setMancanti.count(tipo) != 0; }
    QString Testo(long id) const;
    QString NomeQuota(int tipo) const;
    // Adds the dimension of kind `tipo` (0: an overall size) between a and b.
    void Quota(vistaBatteria& v, int tipo, QPointF a, QPointF b, vistaBatteria::Lato lato);

    void Misure();
    void CostruisciFrontale();
    void CostruisciVapore(vistaBatteria& v);
    void Tronchetti(vistaBatteria& v, double x, double d) const;
    void CostruisciLaterale();
    void RaccogliNote();

    const datiDisegno& m_dati;
    std::map<int, const quotaDisegno*> m_valori;
    std::set<int> m_setMancanti;
    std::vector<int> m_mancanti;
    std::vector<nota> m_note;
    vistaBatteria m_frontale, m_laterale;

    // Sizes shared by the two views, mm.
    struct misure {
        double L = 0, H = 0;        // finned length and height
        double spallaAlto = 0, spallaBasso = 0;
        double piastra = 10;        // end plate seen in the front view
        double dIn = 0, dOut = 0;   // header diameters
        double dAttIn = 0, dAttOut = 0; // connection diameters
        double yIn = 0, yOut = 0;   // connection heights above the pack's lower edge
        double xColl = 0;           // header axis from the pack end
        double lunghezzaCollettore = 0;
        double fineIn = 0, fineOut = 0; // how far the connections stand out from the end plates
        double profondita = 0, passoRanghi = 0, primoTubo = 0;
        double bordoAttacchi = 0, interasse = 0, separatore = 0;
        double raggioFlangiaIn = 0, raggioFlangiaOut = 0;
        double bordoAlto = 0, bordoBasso = 0; // raised edges, 0 none
        double bacinella = 0, margineBacinella = 0; // tray height, overhang
        bool flange = false;
    } m;
};
