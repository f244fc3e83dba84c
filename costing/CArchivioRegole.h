#pragma once
#include <array>
#include <QString>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "CTabellaMateriali.h"
#include "CTempiLavorazione.h"

class ADOConn;

// The tables every price and weight reads, kept in memory once read: the
// materials, the workshop operations, the articles of the price list, the
// frame depths, drip trays, flanges, return-bend and welding prices and the
// distributors' frame allowances. Nothing in the program writes them while it runs; the rules
// object drops them when its connections change (CMaker::SvuotaCache).
class CArchivioRegole {
public:
    CArchivioRegole(ADOConn* batterie, ADOConn* prezzi);
    // True when the tables come from these connections.
    bool Legge(const ADOConn* batterie, const ADOConn* prezzi) const { return batterie == m_pBatterie && prezzi == m_pPrezzi; }

    const CTabellaMateriali& Materiali();
    const CTempiLavorazione& Tempi();

    // PREZZO1 of an article: by its id, by its id within a group, by group
    // and sub-article; nothing when there is none.
    std::optional<double> Prezzo(int idArticolo);
    std::optional<double> PrezzoNelGruppo(int gruppo, int idArticolo);
    std::optional<double> PrezzoSottoArticolo(int gruppo, int sottoArticolo);
    // PREZZO1 of the articles of a group in the order of their ids.
    const std::vector<double>& PrezziGruppo(int gruppo);

    // Depth columns (1 to 30 rows) of the frame row of the keys, the pitches
    // matched to 0.01 mm; null when there is none.
    const std::array<int, 30>* RigaTelaio(bool tabella1, double dispX, double dispY, int pos);

    struct bacinella {
        int materiale;
        double spessore; // mm
    };
    struct flangia {
        int idFlangia;
        double peso;     // kg
    };
    std::optional<bacinella> Bacinella(int idBacinella);
    // The flange of a header size (IDVALORE), standard and material.
    std::optional<flangia> Flangia(int idValore, int categoria, int materiale);
    // Price of one return bend of a geometry and tube material.
    std::optional<double> Curva(int idGeometria, int materiale);
    // The current welding row of a tube material, columns by position.
    const std::vector<double>* Saldature(int materiale);
    // Extra frame depth of a distributor (TIPO 2) by holes, for capillaries of 5, 6 or 8 mm.
    std::optional<double> DistributoreTelaio(int fori, int capillare);
    // Cost per kg of a header of a material (TIPOMAT) and size (IDVALORE),
    // the first of its rows in the header table; nothing when that row has none.
    std::optional<double> CostoCollettore(int materiale, int idValore);

    // Every table read at once: from then on nothing reads the databases
    // and nothing changes, so that several threads may read the tables
    // together (each through the rules object of its own).
    void CaricaTutto();

private:
    struct articolo {
        double prezzo;
        int gruppo;
        int sottoArticolo;
    };
    using chiaveTelaio = std::tuple<bool, long, long, int>;

    void CaricaArticoli();
    void CaricaTelai();
    // Reads every row of a query once, handing each to `riga`.
    template <typename Riga>
    void Leggi(ADOConn* conn, const QString& sql, Riga riga);

    ADOConn* m_pBatterie;
    ADOConn* m_pPrezzi;
    std::optional<CTabellaMateriali> m_materiali;
    std::optional<CTempiLavorazione> m_tempi;
    std::optional<std::map<int, articolo>> m_articoli;
    std::map<int, std::vector<double>> m_gruppi;
    std::optional<std::map<chiaveTelaio, std::array<int, 30>>> m_telai;
    std::optional<std::map<int, bacinella>> m_bacinelle;
    std::optional<std::map<std::tuple<int, int, int>, flangia>> m_flange;
    std::optional<std::map<std::pair<int, int>, double>> m_curve;
    std::optional<std::map<int, std::vector<double>>> m_saldature;
    std::optional<std::map<int, std::array<double, 3>>> m_distributori;
    std::optional<std::map<std::pair<int, int>, std::optional<double>>> m_costiCollettori;
    bool m_bCompleto = false;
};
