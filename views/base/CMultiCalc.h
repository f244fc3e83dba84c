#pragma once
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "MotoriBatteria.h"

class CGenBatt;
class CMaker;
class CRegoleThread;
class CLiquido;
class CReportCalcolo;
class QWidget;
struct dim;
struct geom;
struct risultato;
namespace refrigeranti {
class CFreon;
}

// The batch interface of every screen that calculates coils row by row. The
// screen supplies the rows and consumes the results through the virtual
// operations below; EseguiCalcolo runs the loop and StampaCalcoli prints the
// marked rows one report after another.
//
// EseguiCalcolo: InizioCalcolo prepares the batch and loads row 1; each row
// is rated by an engine of its kind (a mixed batch keeps one engine per
// flagged kind and picks it by m_nTipo), written back by ScriviRisultati and
// priced by CalcolaPrezzo, and CaricaRiga loads the next one (RIGA_SALTA rows
// are neither rated, written nor priced; RIGA_FINE ends the batch).
// FineCalcolo(1) follows a batch that ran out of rows, FineCalcolo(0) one the
// user cancelled in the progress window (the rows finished by then are
// written first).
//
// The engine never runs on the GUI thread: each row is rated on its own
// records (a copy, or the loaded records themselves, RigheCaricateIntere)
// and its own copy of the settings block, and the records go back into the
// screen's (SetDati) before ScriviRisultati. A screen whose rows do not depend on the results of the
// rows before them (RigheIndipendenti) has its rows loaded ahead and rated
// on several cores at once, one engine with its own fluid objects per
// thread: each thread takes the next row loaded as soon as it is free and
// sets its engine up for it (PreparaRigaSulThread); ScriviRisultati and CalcolaPrezzo still see the rows one by one in
// their order, with the records (and the StatoRiga) each row was loaded with.
// A screen that names its rules (RegoleSulThread) has the rows it rated
// finished on those threads too (CompletaRigaSulThread: headers, coil code,
// price), each thread with a twin of the rules of its own.
class CMultiCalc {
public:
    enum StatoRiga { RIGA_CALCOLA = 1, RIGA_SALTA = 2, RIGA_FINE = 3 };

    // What a screen keeps of its own state for each row it loads, given back
    // (RipristinaStatoRiga) before the row's results are written.
    struct StatoRigaBatch {
        int contatore = 0;
        int marca = 0;
    };

    CMultiCalc();
    virtual ~CMultiCalc();
    CMultiCalc(const CMultiCalc&) = delete;
    CMultiCalc& operator=(const CMultiCalc&) = delete;

    // Slots in their order.
    virtual void LeggiGeometria(int /*colonna*/) {}
    // After a row was loaded, before the engine that will rate it takes it
    // (rows rated one at a time).
    virtual void PreparaRiga(CGenBatt* /*batt*/, int /*riga*/, int /*stato*/) {}
    // The same for independent rows, on the thread that takes the row, just
    // before its engine rates it: from the row's own records, the settings
    // block it was loaded with in force, and `refrigerante` giving that
    // engine's own object of a refrigerant code. It reads nothing the
    // screen's thread changes while the batch runs.
    virtual void PreparaRigaSulThread(CGenBatt& /*batt*/, int /*tipo*/, const dim& /*d*/,
                                      const std::function<refrigeranti::CFreon*(int)>& /*refrigerante*/) const
    {
    }
    // Per-engine options after its first SetInit (the screen may hand it a
    // liquid with AffidaLiquido).
    virtual void ImpostaBatteria(CGenBatt* /*batt*/, int /*tipo*/) {}
    virtual bool InizioCalcolo() { return true; }
    virtual int CaricaRiga(int /*riga*/, int) { return 0; }
    virtual void FineCalcolo(int /*completato*/) {}
    virtual int InizioStampa(CReportCalcolo* /*stampa*/) { return RIGA_CALCOLA; }
    virtual int ProssimaStampa(int* /*riga*/, CReportCalcolo* /*stampa*/) { return RIGA_FINE; }
    // The print ended: 1 when its pages were output, 0 when not (cancelled or failed).
    virtual void FineStampa(int /*stampata*/) {}
    virtual void ScriviRisultati(int /*riga*/, int /*stato*/) {}
    virtual int SalvaRiga(int /*riga*/) { return -1; }
    virtual void CalcolaPrezzo(int /*riga*/) {}
    // A new report of the edition (through the program's report service).
    virtual std::unique_ptr<CReportCalcolo> CreaStampa();
    virtual int GetPercentualeFase(int /*riga*/) { return 0; }
    virtual int GetPercentuale(int riga);

    // Rows may be loaded before the rows above them are rated.
    virtual bool RigheIndipendenti() const { return false; }
    // With independent rows: the next row is loaded only once every row
    // before it is written (its loading reads their results).
    virtual bool AttendeRighePrecedenti() const { return false; }
    virtual StatoRigaBatch StatoRiga() const { return {}; }
    virtual void RipristinaStatoRiga(const StatoRigaBatch&) {}
    // Every row CaricaRiga loads replaces the records whole (nothing of the
    // row before is read to load the next): with independent rows the batch
    // then takes the loaded records over instead of copying them.
    virtual bool RigheCaricateIntere() const { return false; }
    // With records taken over (RecordConsegnati), after a row's results and
    // price: the row's own records, which the batch needs no more, for the
    // screen to keep.
    virtual void ConservaRiga(dim&& /*d*/, geom&& /*g*/, const risultato& /*r*/) {}
    bool RecordConsegnati() const { return m_bRecordConsegnati; }
    // A rated row's records are back in the screen's, before its coil code
    // and ScriviRisultati: what the rating leaves to the screen (the base
    // view sizes the headers here).
    virtual void CompletaRigaCalcolata() {}
    // The limits of the circuits the engine may choose for the row just
    // loaded (none unless the screen's rule sets them).
    virtual LimitiCircuiti LimitiCircuitiRiga() const { return {}; }
    // The row being handed back (CompletaRigaCalcolata, ScriviRisultati) rated
    // again on an engine of its own set up as the batch sets up its engines,
    // with the headers `g` carries counted: the step after a rating
    // (DimensionaCollettoriCorsa) asks it. True with results in `r`.
    bool RivalutaRiga(geom& g, risultato& r);

    // A rated row on the thread that rated it (CompletaRigaSulThread).
    struct RigaSulThread {
        int tipo;
        dim& d;
        geom& g;
        risultato& r;
        const LimitiCircuiti& limiti;
        double prezzo = 0.0; // the row's price when the screen prices it there (0: none)
        // What else the screen worked out there for writing the row (its result cells, say).
        std::any preparato;
    };
    // With independent rows on several threads: the rules object whose
    // twins finish the rated rows on those threads in this batch (asked once
    // a batch, after InizioCalcolo); null leaves that work to the screen's
    // thread, where it is also done when the databases are on a server.
    virtual CMaker* RegoleSulThread() { return nullptr; }
    // On the thread that rated the row, with that thread's rules and
    // objects: what CompletaRigaCalcolata, the coil code and CalcolaPrezzo
    // work out of the row's records alone. It reads nothing the screen's
    // thread changes while the batch runs.
    virtual void CompletaRigaSulThread(CRegoleThread& /*regole*/, RigaSulThread& /*riga*/) const {}
    // The row being delivered was finished on its thread, with its price.
    bool RigaCompletataSulThread() const { return m_bRigaCompletata; }
    double PrezzoRiga() const { return m_dPrezzoRiga; }
    const std::any& PreparatoRiga() const { return m_preparatoRiga; }

    void SetDati(dim* d, geom* g, risultato* r);
    void EseguiCalcolo();
    // The configuration the engines of this run are set up with, read as the run starts.
    const ConfigurazioneMotore& ConfigurazioneRun() const { return m_configurazioneMotore; }
    void StampaCalcoli(int modo);

    // Gives a liquid to an engine of the batch (ImpostaBatteria): the batch
    // keeps it with that engine and frees it with the engine.
    void AffidaLiquido(CGenBatt* batt, std::unique_ptr<CLiquido> liquido);

    int m_nTipo = 1;                         // TipoBatteria of the batch or of the current row
    refrigeranti::CFreon* m_pFreon = nullptr; // refrigerant of the condenser and evaporator engines (the screen's)
    int m_nRiservato1 = 0;
    int m_nRiservato2 = 0;
    CLiquido* m_pLiquido = nullptr;          // liquid of the single-phase engine before each type-1 row of a mixed batch
    bool m_bMisto = false;                   // mixed batch: one engine per flagged kind
    bool m_bMonofase = false, m_bCondensatore = false, m_bEvaporatore = false;
    int m_nTotale = 10000;                   // denominator of GetPercentuale
    CGenBatt* m_pBatt = nullptr;             // engine of the current row
    CGenBatt* m_pBatteria = nullptr;         // the batch's engines (only while EseguiCalcolo runs)
    CGenBatt* m_pBattCond = nullptr;
    CGenBatt* m_pBattEvap = nullptr;
    dim* m_pDim = nullptr;
    risultato* m_pRisultati = nullptr;
    geom* m_pGeom = nullptr;
    int m_nTempoMs = 0;                      // how long the last batch took
    int m_nRigaConsegnata = 0;               // row handed back by the batch (RivalutaRiga)
    // Threads that rate independent rows; 0 = one per core.
    int m_nThread = 0;
    // Parent of the progress window (null: the active window).
    QWidget* m_pFinestraAttesa = nullptr;

private:
    class CEsecuzione;
    ConfigurazioneMotore m_configurazioneMotore;
    bool m_bRecordConsegnati = false;
    bool m_bRigaCompletata = false;
    double m_dPrezzoRiga = 0.0;
    std::any m_preparatoRiga;
    CEsecuzione* m_pEsecuzione = nullptr;
    std::vector<std::unique_ptr<CLiquido>> m_liquidiFuoriBatch;
};
