#pragma once
#include "CMaker.h"

// The JOV edition's construction rules, the rules object of the document in
// every edition: designation and description, header and connection sizing,
// frame allowances, weight, internal volume, PED category and the material
// surcharge estimate.
//
// Names in the designation: T = geom.tubo.codice, F = geom.aletta.codice,
// R = geom.telaio.codice, G = geom.tipoGeometria; the evaporator's circuit
// text is geom.testoDistributore1.
class CJov : public CMaker {
public:
    CJov();
    ~CJov() override;

    risultatoPED CalcolaCategoriaPED(const geom& g, double pressione, double temperaturaMax, int tipoApparecchio,
                                     double limite1, double limite2, int gruppo, int confrontaTubazione) override;
    // Weight, kg; -9999 (and the reason) when the chosen drip tray is missing.
    double CalcolaPeso(const geom& g) override;
    double SpazioCollettori(int cliente, const geom& g) override;
    int DimensionaCollettori(geom& g, double* velocita, const dim* d, const double* portataLh) override;
    QString CodiceBatteria(const geom& g, int tipo, const dim* d) override;
    QString DescrizioneBatteria(const geom& g, int tipo, const dim* d) override;
    double CalcolaVolumeInterno(const geom& g) override;
    int DimensionaAttaccoIngresso(geom& g, double portata, int idFluido, double potenza) override;
    int DimensionaAttaccoUscita(geom& g, double velocita, int idFluido) override;
    int DimensionaCollettoreUscita(geom& g, int, int, int idFluido, int, double potenza) override;
    int CopiaCollettoreUscita(geom& g, int, int, int) override;
    int SporgenzaCollettore(const geom& g, int tipo, bool uscita, bool conPeso) override;
    short TipoCollettore(const geom& g) override;
    std::unique_ptr<CMaker> Gemello(ADOConn* batterie, ADOConn* prezzi,
                                    std::shared_ptr<CArchivioRegole> archivio) const override;
    void CaricaCollettoriMateriale(int materiale, int) override;
    virtual int ScegliCollettoreTubi(geom& g, collettore& h, int idFluido);

    // Header and connection by the header-velocity limit (tube-pitch-40 and
    // standard circuit thresholds).
    int ScegliCollettoreVelocita(geom& g, collettore& h, double velocita, attacco& a);
    int ScegliCollettoreVelocitaP40(geom& g, collettore& h, double velocita, attacco& a);
    // Inlet header and connection of a steam coil.
    int DimensionaCollettoriVapore(geom& g, double velocita);
    // The header's size text; uso 2 and 3 allow millimetre texts.
    void TestoCollettore(int materiale, collettore& h, int uso);
    // The connection's size text, as its header's is written.
    void TestoAttacco(const collettore& h, attacco& a);

    // Surcharge of the coil's non-standard materials over the standard
    // construction, lire; 0 for steel-family tubes, -999999 without copper in
    // MATER, -1 when another needed row is missing.
    int CalcolaExtraMateriali(geom& g, QString& nota);

    // Differences left by CalcolaExtraMateriali, euro.
    double m_extraTubi = 0.0;
    double m_extraTelaio = 0.0;
    double m_extraAlette = 0.0;

private:
    int SceltaPerVelocita(geom& g, collettore& h, double velocita, attacco& a, bool p40);
    // Size, wall, outer diameter (60 and 76 mm stored as 54 and 80 when
    // sostituisci) and id of a cached size.
    int MisuraDaTabella(collettore& h, int misura, bool sostituisci);
    int ApplicaMisure(collettore& h, attacco& a);
};
