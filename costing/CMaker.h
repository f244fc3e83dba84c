#pragma once
#include <QString>
#include <array>
#include <memory>
#include <optional>

#include "CategoriaPED.h"
#include "EsitoRegole.h"
#include "dettaglioCosti.h"
#include "infoPrezzo.h"

class ADOConn;
class ADORecSet;
class CArchivioRegole;
struct geom;
struct dim;
struct collettore;
struct attacco;
namespace refrigeranti {
class CFreon;
}

// Construction and cost rules of one company edition for a finned coil: how
// headers and connections are sized, what the coil is called, its weight,
// internal volume and pressure-equipment category, its drawing dimensions and
// what it costs and sells for. The document holds one rules object (a CJov)
// and points geom::pMaker at it before every calculation, report or price.
//
// The virtual operations keep their order: the engines reach them through the
// geometry record. Operations that can fail return a code of CodiceRegole (or
// -1 for a price, cost or weight) and leave the reason in UltimoEsito().
//
// Lengths in mm, weights in kg, volumes in m3, prices in euro unless a name
// says lire (1936.27 lire per euro).
class CMaker {
public:
    static constexpr int MAX_COLLETTORI = 15;   // sizes of one cached header table
    static constexpr int ULTIMA_MISURA = 11;    // the sizing searches try indices up to this one
    static constexpr double LIRE_PER_EURO = 1936.27;

    CMaker();
    virtual ~CMaker();
    CMaker(const CMaker&) = delete;
    CMaker& operator=(const CMaker&) = delete;

    // Virtual operations, in their fixed order (the destructor comes first).
    virtual risultatoPED CalcolaCategoriaPED(const geom& g, double pressione, double temperaturaMax,
                                             int tipoApparecchio, double limite1, double limite2, int gruppo,
                                             int confrontaTubazione) = 0;
    virtual double CalcolaPeso(const geom& g);
    virtual double SpazioCollettori(int cliente, const geom& g);
    virtual double Riservato4();
    // velocita: tube-side velocity, m/s (negative: only caches the header
    // table); portataLh: 0, or the flow (l/h) the liquid sizing reads.
    virtual int DimensionaCollettori(geom& g, double* velocita, const dim* d, const double* portataLh);
    virtual QString CodiceBatteria(const geom& g, int tipo, const dim* d);
    virtual QString DescrizioneBatteria(const geom& g, int tipo, const dim* d);
    virtual double CalcolaVolumeInterno(const geom& g);
    virtual int DimensionaAttaccoIngresso(geom& g, double portata, int idFluido, double potenza);
    virtual int DimensionaAttaccoUscita(geom& g, double velocita, int idFluido);
    virtual int DimensionaCollettoreUscita(geom& g, int, int, int idFluido, int, double potenza);
    virtual int CopiaCollettoreUscita(geom& g, int, int, int);
    virtual void Riservato13(int, int);
    virtual int ScegliCollettore(const double* dext, const double* spessore, const geom& g, collettore& h,
                                 int tipo);
    virtual int ScegliAttacco(const geom& g, double portata, attacco& c, double velMax);
    virtual int DimensionaCollettoriLiquido(const geom& g, collettore& h, const dim& d, const double* portataLh,
                                            attacco& c);
    virtual int DimensionaCollettoriBifase(geom& g, const dim& d, refrigeranti::CFreon& refrigerante,
                                           double carico);
    // Always "not available" (-1): the coefficients of the fitted correlation
    // are not part of this system.
    virtual double CorrelazioneDistributore(int tipo, double x1, double te, double x3, double carico,
                                            int refrigerante);
    virtual int SporgenzaCollettore(const geom& g, int tipo, bool uscita, bool conPeso);
    virtual short TipoCollettore(const geom& g) = 0;
    virtual void CaricaCollettoriMateriale(int materiale, int) = 0;

    // Header table cache.
    void OpenRecordset();
    // Caches the sizes of (edition, header type, material), smallest first;
    // REGOLE_TABELLA_COLLETTORI when there are none (the cache is then empty).
    int CaricaCollettori(int ditta, int tipoColl, int tipoMat);
    int NumeroCollettori() const { return m_nCollettori; }

    // Connection material from the tube material and, unless soloMateriale, the
    // header's size copied into the connection.
    void SetMaterialeCollettore(const collettore& h, attacco& c, const geom& g, bool soloMateriale);
    static bool IsOlio(const dim& d);
    static int FamigliaRefrigerante(int refrigerante);

    // Price entry: cost build-up, priced extras, multiplier, currency. A coil
    // that cannot be priced gets prezzo -1 and the reason in info.motivo.
    void CalcolaPrezzo(geom& g, infoPrezzo& info, dettaglioCosti& det, short tipo, short categoriaPED);
    // Cost with margin (item 149, x 1.1 from category 2), or -1.
    double CostoBatteria(geom& g, const infoPrezzo& info, dettaglioCosti& det, int tipo, short categoriaPED);

    // Priced extras: trays and separator in lire, flanges, distributors and the
    // geometry surcharge in euro. PrezzoFlange: -18 no flange, -19 no price.
    // Every one gives -1 (PrezzoFlange -18/-19) when its data are missing.
    double PrezzoBacinelle(const geom& g);
    double PrezzoSeparatore(const geom& g);
    double PrezzoFlange(const geom& g);
    // The factor the priced extras (flanges, separator, drip trays) enter the
    // price with: the multiplier plus 0.06 over 1.95, or 1 without a multiplier.
    static double FattoreExtra(double moltiplicatore);
    double PrezzoDistributori(const geom& g);
    double PrezzoExtraGeometria(const geom& g);

    // Drawing dimensions and frame depth.
    double InterasseAttacchi(const geom& g, bool conPeso);
    double SpessoreAttaccoBasso(const geom& g);
    double SpessoreTelaioBase(const geom& g);
    double QuotaBordoAttacchi(const geom& g);
    // Frame depth, mm; 0 when it cannot be found (UltimoEsito says why).
    int SpessoreTelaio(const geom& g, bool tabella1, short tipo);

    static fluidoPED CercaFluidoPED(int idFluido);

    // The outcome of the last operation that failed or of the last price.
    const esitoRegole& UltimoEsito() const { return m_esito; }

    // The databases the rules read: by default the application's coil and
    // price connections.
    void ImpostaConnessioni(ADOConn* batterie, ADOConn* prezzi);

    // Connections in use (explicit or the application's); null when closed.
    ADOConn* ConnBatterie() const;
    ADOConn* ConnPrezzi() const;
    // The tables the rules keep in memory once read; SvuotaCache forgets them
    // and the cached header table.
    CArchivioRegole& Archivio();
    void SvuotaCache();
    // The tables with every one read, to be shared by the rules objects of
    // other threads (Gemello).
    std::shared_ptr<CArchivioRegole> ArchivioCompleto();
    // A rules object of this edition with this one's settings for another
    // thread: it reads the databases through `batterie` and `prezzi` (opened
    // on that thread) and the tables through `archivio`, read whole
    // (ArchivioCompleto) and shared. Null for rules that have no twin.
    virtual std::unique_ptr<CMaker> Gemello(ADOConn* batterie, ADOConn* prezzi,
                                            std::shared_ptr<CArchivioRegole> archivio) const;

    // Partial results of the last cost build-up.
    struct risultatiCosto {
        double pesoTubi = 0.0, lunghezzaTubiDiritti = 0.0, pesoTronchetti = 0.0;
        double pesoAlette = 0.0, costoAlette = 0.0, pesoCurve = 0.0, costoCurve = 0.0;
        double pesoCollettori = 0.0, costoCollettori = 0.0, pesoAttacchi = 0.0, costoAttacchi = 0.0;
        double pesoTelaio = 0.0, pesoPiastre = 0.0;
        double prezzoCorpiDistributori = 0.0, costoCapillari = 0.0, quotaCapillari = 0.0;
    };

    int m_nRiservato0 = 0;
    int m_nIdCliente = 0;                  // customer code (IDCL) copied from the document before pricing
    std::array<QString, MAX_COLLETTORI> m_nomeCollettore; // size texts of the cached header sizes
    std::array<double, 18> m_dextCollettore{};     // outer diameter, mm
    std::array<double, 18> m_spessoreCollettore{}; // wall, mm
    const double* m_pDext = nullptr;       // m_dextCollettore once a header table is cached
    const double* m_pSpessore = nullptr;   // m_spessoreCollettore once a header table is cached
    std::array<int, 16> m_idCollettore{};  // row id of each cached size
    std::array<std::array<double, 3>, MAX_COLLETTORI> m_velMaxCollettore{}; // VELMAXAC, VELMAXAS, VELMAXAR, m/s
    std::array<double, 8> m_riservati{};
    int m_nRiservato = -1;                 // set to 2 by the document
    double m_tipoCalcolo = 0.0;            // engine calculation mode, set before a single-coil run
    int m_nPrimoCollettore = 0;            // first size index the sizing searches try
    int m_nDittaCache = -1, m_nTipoCollCache = -1, m_nTipoMatCache = -1;
    double m_costoInterno = 0.0;
    bool m_bBassaTemperatura = false;      // low-temperature construction: one cost unit more per tube
    risultatiCosto m_costi;
    // Frame layout of the last tube-pitch-45 coil: depth R1, position A, label
    // A, 15, depth R2, position C, label C, offset, R1, position B, label B, 15.
    std::array<double, 12> m_layoutPasso45{};

protected:
    friend class CCostoBatteria;

    // Records a failure and returns its code.
    int Errore(int codice, const QString& motivo);
    void Riuscito() { m_esito = esitoRegole(); }

    // Bore (mm) of a cached size; 0 outside the table.
    double Foro(int misura) const;
    bool MisuraValida(int misura) const { return misura >= 0 && misura < m_nCollettori; }
    // Index, outer diameter, wall and id of a cached size into a header or a connection.
    void ApplicaMisura(collettore& h, int misura);
    void ApplicaMisura(attacco& a, int misura);
    // The errors of a missing table and of a size outside it.
    int ErroreTabella();
    int ErroreMisura(int misura);

    // PREZZO1 of an article; nothing (and the reason) when it is missing.
    std::optional<double> Articolo(int articolo);
    // The frame of a coil of tube pitch 45 (leaves its layout in m_layoutPasso45).
    int SpessoreTelaioPasso45(const geom& g);

    std::unique_ptr<ADORecSet> m_pRecordset; // on the coil database, made by OpenRecordset
    // Settings, connections and shared tables of this object into its twin `g`.
    void ImpostaGemello(CMaker& g, ADOConn* batterie, ADOConn* prezzi, std::shared_ptr<CArchivioRegole> archivio) const;

    std::shared_ptr<CArchivioRegole> m_archivio;
    bool m_bArchivioCondiviso = false; // the tables of another rules object, read whole
    int m_nCollettori = 0;                   // sizes in the cached table
    esitoRegole m_esito;

private:
    ADOConn* m_pConnBatterie = nullptr;
    ADOConn* m_pConnPrezzi = nullptr;
};
