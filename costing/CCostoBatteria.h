#pragma once
#include <QString>
#include <initializer_list>

#include "CTabellaMateriali.h"
#include "CTempiLavorazione.h"

class CMaker;
struct geom;
struct infoPrezzo;
struct dettaglioCosti;

// What one coil costs its maker: materials, the labour and machine
// depreciation of every workshop operation, handling, order management,
// overheads, packing and the margin, item by item into the cost breakdown.
// One object per build-up (CMaker::CostoBatteria).
class CCostoBatteria {
public:
    CCostoBatteria(CMaker& maker, geom& g, const infoPrezzo& info, dettaglioCosti& det, int tipo,
                   short categoriaPED);

    // The total with margin (x 1.1 from category 2), or -1 with the reason in
    // the rules object.
    double Calcola();

private:
    using riga = CTempiLavorazione::riga;

    // Material steps.
    bool Preparazione();
    bool TubiCurve();
    void Alette();
    bool CollettoriAttacchi();
    bool Telaio();
    bool Lega();
    // Workshop operations.
    bool LavorazioneTubi();
    bool Lavorazioni();
    bool Tranciatura();
    bool TaglioLamiere();
    bool PiegaturaTelaio();
    bool MontaggioTelaio();
    bool Mandrinatura();
    bool Rifilatura();
    bool MontaggioPacco();
    bool Brasatura();
    bool LavorazioneCollettori();
    bool Foratura();
    bool PreparazioneCollettori();
    bool Tronchetti();
    bool MontaggioCollettori();
    bool Collaudo();
    bool Decapaggio();
    bool Ufficio();
    void Imballo();
    double Totale();

    // The operation row of IDTEMPI id, after checking that the columns the
    // rule divides by are not zero (with macchina also the depreciation's
    // T8, T9 and T10); null (and the reason) otherwise.
    const riga* Riga(int id, std::initializer_list<int> divisori = {}, bool macchina = true);
    // Operation k done in time t (s) on the machine of row r: time, labour
    // and depreciation cost, depreciation, machine time.
    void Operazione(int k, const riga& r, double t);
    bool Fallisce(int codice, const QString& motivo);

    CMaker& m_maker;
    geom& m_g;
    const infoPrezzo& m_info;
    dettaglioCosti& m_det;
    int m_tipo;
    short m_categoria;
    const CTabellaMateriali& m_materiali;
    const CTempiLavorazione& m_tempi;

    // The coil in the notation of the rules.
    int R = 0, N = 0, n = 0, C = 0;
    double L = 0, H = 0, pa = 0, Pt = 0, Pr = 0;
    int G = 0;
    int mt = 0, ma = 0, mf = 0;
    double st = 0, rt = 0, ct = 0, sa = 0, ra = 0, ca = 0, sf = 0, rf = 0, cf = 0;
    double D = 0;               // tube outer diameter, mm
    bool rame = false;          // copper-family tubes (1, 5)
    double stagno = 0;          // extra cost per kg of tinned headers, connections and frame
    int U = 0;                  // hairpins
    double curve = 0;           // return bends
    double V = 0;               // hairpin length, mm
    double X = 0;               // frame depth, mm
    int supporti = 0;
    double areaTelaio = 0;      // m2 of frame sheet
    int fogli = 1, giunti = 0;  // frame sheets along the length, their joints
    int sezioni = 0;            // header sections
    int Cin = 0, Cout = 0, Ain = 0, Aout = 0; // headers and connections, inlet and outlet
    double lambda = 0, lambda2 = 0; // labour and office rates, EUR/h
    double distributori = 0;
    double baseUfficio = 0;     // minutes of office base
};
