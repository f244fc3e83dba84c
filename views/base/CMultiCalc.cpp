#include "CMultiCalc.h"

#include "CBattCond.h"
#include "CBattEvap.h"
#include "CBattRefrigerante.h"
#include "CBatteria.h"
#include "CMaker.h"
#include "CRegoleThread.h"
#include "CWaitDialog.h"
#include "CollettoriCorsa.h"
#include "DatiCalcolo.h"
#include "Fluidi.h"
#include "Interazione.h"
#include "MotoriBatteria.h"
#include "PrezzoCalcolo.h"
#include "ServiziVista.h"
#include "TestiVista.h"
#include "dim.h"
#include "geom.h"
#include "risultato.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// A row on its way through an engine: the records it was loaded with, which
// the engine rates and the screen gets back, and the settings block as it
// stood then. The engine reads that copy, not the program's block: a price
// the screen works out meanwhile lays a coil's options over the program's
// block for a moment, and the rows go on being rated while it does.
struct Lavoro {
    int riga = 0;
    int stato = 0;
    int tipo = TB_MONOFASE;
    bool calcola = false;
    bool prepara = false; // its thread sets the engine up for it (PreparaRigaSulThread)
    bool fatto = false; // guarded by the batch's mutex
    bool completata = false; // finished on its thread (CompletaRigaSulThread)
    double prezzo = 0.0;
    std::any preparato; // what the screen worked out on the thread for writing the row
    dim d;
    geom g;
    risultato r;
    ImpostazioniCalcolo impostazioni;
    CMultiCalc::StatoRigaBatch s;
    LimitiCircuiti limiti;
};

int ThreadDisponibili(int richiesti)
{
    if (richiesti > 0)
        return richiesti;
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
}

} // namespace

// The engines of one batch and the threads that run them. Loaded rows wait
// in one queue; a thread free takes the first of them at once, without
// waiting for the screen's thread to hand it one.
class CMultiCalc::CEsecuzione {
public:
    // One thread with its own engines and the fluid objects they use.
    struct Lavoratore {
        std::unique_ptr<CGenBatt> mono, cond, evap;
        std::unique_ptr<CFreon> freonProprio;
        std::vector<std::unique_ptr<CLiquido>> liquidi;
        // The refrigerant objects each engine was given for its rows, by code.
        std::map<std::pair<const CGenBatt*, int>, std::unique_ptr<CFreon>> refrigerantiRighe;
        std::thread thread;
        Lavoro* lavoro = nullptr; // the row under way, guarded by the mutex

        CGenBatt* Motore(int tipo) const
        {
            switch (tipo) {
            case TB_MONOFASE: return mono.get();
            case TB_CONDENSATORE: return cond.get();
            case TB_EVAPORATORE: return evap.get();
            default: return nullptr;
            }
        }
        bool Possiede(const CGenBatt* b) const { return b && (b == mono.get() || b == cond.get() || b == evap.get()); }
    };

    ~CEsecuzione() { Ferma(); }

    void Avvia()
    {
        for (auto& l : m_lavoratori)
            l->thread = std::thread([this, p = l.get()] { Ciclo(*p); });
    }

    void Ferma()
    {
        {
            std::lock_guard lk(m_mutex);
            m_fine = true;
            m_coda.clear();
        }
        m_cvLavoro.notify_all();
        for (auto& l : m_lavoratori) {
            if (l->thread.joinable())
                l->thread.join();
            for (CGenBatt* b : {l->mono.get(), l->cond.get(), l->evap.get()})
                if (b)
                    b->DeleteTipoGas();
        }
        m_lavoratori.clear();
    }

    // The row goes to the first thread free; with `sveglia` false no thread
    // waiting is woken for it yet (Sveglia).
    void Accoda(Lavoro* lavoro, bool sveglia = true)
    {
        bool attende;
        {
            std::lock_guard lk(m_mutex);
            m_coda.push_back(lavoro);
            attende = m_inAttesa > 0;
        }
        if (attende && sveglia)
            m_cvLavoro.notify_one();
    }

    // Wakes as many waiting threads as `righe` rows just queued need: all of
    // them with one call when the rows are as many.
    void Sveglia(std::size_t righe)
    {
        std::size_t inAttesa;
        {
            std::lock_guard lk(m_mutex);
            inAttesa = static_cast<std::size_t>(m_inAttesa);
        }
        if (righe == 0 || inAttesa == 0)
            return;
        if (righe >= inAttesa) {
            m_cvLavoro.notify_all();
            return;
        }
        for (std::size_t i = 0; i < righe; ++i)
            m_cvLavoro.notify_one();
    }

    // Rows loaded that no thread has taken yet.
    std::size_t InCoda()
    {
        std::lock_guard lk(m_mutex);
        return m_coda.size();
    }

    bool Fatto(const Lavoro& lavoro)
    {
        std::lock_guard lk(m_mutex);
        return lavoro.fatto;
    }

    // Waits a little for row `j` to finish or, with `finoA`, for the rows
    // no thread has taken to be fewer than it.
    // The threads wake the screen's only for what it waits for: that row,
    // or the rows no thread has taken fewer than `finoA`.
    void AttendiRiga(const Lavoro& j, std::size_t finoA = 0)
    {
        std::unique_lock lk(m_mutex);
        ++m_vistaInAttesa;
        m_rigaAttesa = &j;
        m_sogliaAttesa = finoA;
        m_cvFatto.wait_for(lk, std::chrono::milliseconds(15), [&] { return j.fatto || m_coda.size() < finoA; });
        m_rigaAttesa = nullptr;
        m_sogliaAttesa = 0;
        --m_vistaInAttesa;
    }

    // Waits for every thread to end its row; the rows no thread took are dropped.
    void AttendiTutti()
    {
        std::unique_lock lk(m_mutex);
        m_coda.clear();
        ++m_vistaInAttesa;
        m_attesaTutti = true;
        m_cvFatto.wait(lk, [&] {
            return std::none_of(m_lavoratori.begin(), m_lavoratori.end(), [](const auto& l) { return l->lavoro; });
        });
        m_attesaTutti = false;
        --m_vistaInAttesa;
    }

    // The program is closing: every engine stops at once, and no other row
    // starts (the rows no thread took end there, unrated and not delivered).
    void Interrompi()
    {
        std::lock_guard lk(m_mutex);
        for (Lavoro* j : m_coda)
            j->fatto = true;
        m_coda.clear();
        for (auto& l : m_lavoratori)
            if (l->lavoro)
                if (CGenBatt* b = l->Motore(l->lavoro->tipo))
                    b->Abort(true);
    }

    std::vector<std::unique_ptr<Lavoratore>> m_lavoratori;
    // The screen, and where its thread's rules read: with it each thread
    // finishes the rows it rated.
    const CMultiCalc* m_pVista = nullptr;
    std::optional<CRegoleThread::Origine> m_origine;
    // The screen, which sets each engine up for its row on the thread.
    const CMultiCalc* m_pPreparazione = nullptr;
    // The screen thread's settings block, which the engines are handed.
    const ImpostazioniCalcolo* m_pProgramma = nullptr;

private:
    void Ciclo(Lavoratore& l)
    {
        std::unique_ptr<CRegoleThread> regole;
        std::optional<CLottoPrezzi> lotto;
        if (m_origine) {
            regole = CRegoleThread::Apri(*m_origine);
            lotto.emplace();
        }
        std::unique_lock lk(m_mutex);
        for (;;) {
            ++m_inAttesa;
            m_cvLavoro.wait(lk, [&] { return m_fine || !m_coda.empty(); });
            --m_inAttesa;
            if (m_fine)
                return;
            Lavoro* j = m_coda.front();
            m_coda.pop_front();
            l.lavoro = j;
            lk.unlock();
            if (CGenBatt* b = l.Motore(j->tipo)) {
                if (j->prepara && m_pPreparazione) {
                    // The engine set up under the block the row was loaded with.
                    g_datiCalcolo = j->impostazioni;
                    m_pPreparazione->PreparaRigaSulThread(*b, j->tipo, j->d, [&](int codice) {
                        auto& f = l.refrigerantiRighe[{b, codice}];
                        if (!f)
                            f = CreaRefrigerante(codice);
                        return f.get();
                    });
                }
                ImpostazioniCalcolo* const programma = b->m_pImpostazioni;
                if (programma == m_pProgramma || programma == &g_datiCalcolo)
                    b->m_pImpostazioni = &j->impostazioni;
                b->SetInit(&j->d, &j->g);
                b->m_pRisultato = &j->r;
                b->m_tipoBatteria = j->tipo;
                ImpostaLimitiCircuiti(*b, j->limiti);
                if (auto* evap = dynamic_cast<CBattEvap*>(b))
                    evap->ResetLastRanghi();
                b->Calcolo();
                b->m_pImpostazioni = programma;
                if (regole && m_pVista) {
                    // This thread's block is the one the row was loaded with.
                    g_datiCalcolo = j->impostazioni;
                    CMultiCalc::RigaSulThread riga{j->tipo, j->d, j->g, j->r, j->limiti, 0.0, {}};
                    m_pVista->CompletaRigaSulThread(*regole, riga);
                    j->completata = true;
                    j->prezzo = riga.prezzo;
                    j->preparato = std::move(riga.preparato);
                }
            }
            lk.lock();
            j->fatto = true;
            l.lavoro = nullptr;
            // The screen's thread is woken only when it waits, and for what it waits for.
            if (m_vistaInAttesa > 0 && (m_attesaTutti || j == m_rigaAttesa || m_coda.size() < m_sogliaAttesa))
                m_cvFatto.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_cvLavoro; // a row is queued, or the batch ends
    std::condition_variable m_cvFatto;  // a row is done
    std::deque<Lavoro*> m_coda;         // rows loaded that no thread has taken
    int m_inAttesa = 0;                 // threads waiting for a row
    int m_vistaInAttesa = 0;            // the screen's thread waits for a row
    const Lavoro* m_rigaAttesa = nullptr; // the row it waits for (AttendiRiga)
    std::size_t m_sogliaAttesa = 0;     // or for fewer rows waiting than these
    bool m_attesaTutti = false;         // or for every thread to end its row (AttendiTutti)
    bool m_fine = false;
};

CMultiCalc::CMultiCalc() = default;
CMultiCalc::~CMultiCalc() = default;

void CMultiCalc::SetDati(dim* d, geom* g, risultato* r)
{
    m_pDim = d;
    m_pGeom = g;
    m_pRisultati = r;
}

int CMultiCalc::GetPercentuale(int riga)
{
    if (m_nTotale == 0)
        return 0;
    return static_cast<int>(static_cast<double>(riga) / m_nTotale * 100.0);
}

std::unique_ptr<CReportCalcolo> CMultiCalc::CreaStampa()
{
    if (!ServiziVista().creaReport) {
        ServizioMancante(QStringLiteral("CStampa"));
        return nullptr;
    }
    return ServiziVista().creaReport(TipoReport::Edizione, nullptr);
}

void CMultiCalc::AffidaLiquido(CGenBatt* batt, std::unique_ptr<CLiquido> liquido)
{
    if (auto* mono = dynamic_cast<CBatteria*>(batt))
        mono->SetTipoLiquido(liquido.get());
    if (m_pEsecuzione) {
        for (auto& l : m_pEsecuzione->m_lavoratori) {
            if (l->Possiede(batt)) {
                l->liquidi.push_back(std::move(liquido));
                return;
            }
        }
    }
    // Outside a batch the engine is the caller's: the liquid lives as long as this interface.
    m_liquidiFuoriBatch.push_back(std::move(liquido));
}

bool CMultiCalc::RivalutaRiga(geom& g, risultato& r)
{
    std::unique_ptr<CGenBatt> motore = CreaMotore(m_nTipo);
    if (!motore)
        return false;
    ImpostaMotore(*motore, m_nTipo, *m_pDim, UsoMotore::Batch, m_configurazioneMotore);
    if (auto* refrigerante = dynamic_cast<CBattRefrigerante*>(motore.get()))
        refrigerante->SetFreon(m_pFreon);
    ImpostaBatteria(motore.get(), m_nTipo);
    PreparaRiga(motore.get(), m_nRigaConsegnata, RIGA_CALCOLA);
    ImpostaLimitiCircuiti(*motore, LimitiCircuitiRiga());
    motore->m_tipoBatteria = m_nTipo;
    dim d = *m_pDim;
    const bool valutata = RivalutazioneCon(*motore, d, m_nTipo)(g, r);
    motore->DeleteTipoGas();
    return valutata;
}

void CMultiCalc::EseguiCalcolo()
{
    m_pLiquido = nullptr;
    m_configurazioneMotore = LeggiConfigurazioneMotore();
    if (!InizioCalcolo())
        return;
    QElapsedTimer tempo;
    tempo.start();
    // The coil data do not change while the rows are priced.
    const CLottoPrezzi lotto;

    // The engines: one set per thread. Rows of a mixed batch, or rows that
    // depend on the rows before them, are rated one at a time.
    const bool parallelo = RigheIndipendenti() && !m_bMisto;
    const int thread = parallelo ? ThreadDisponibili(m_nThread) : 1;
    const bool conFreon = m_pFreon && (m_nTipo == TB_CONDENSATORE || m_nTipo == TB_EVAPORATORE || m_bCondensatore
                                       || m_bEvaporatore);
    CEsecuzione esecuzione;
    for (int i = 0; i < thread; ++i) {
        auto l = std::make_unique<CEsecuzione::Lavoratore>();
        refrigeranti::CFreon* freon = m_pFreon;
        if (i > 0 && conFreon) {
            // A refrigerant object serves one thread only: the others get their own.
            l->freonProprio = CreaRefrigerante(m_pDim->liquido.id);
            if (!l->freonProprio)
                break;
            freon = l->freonProprio.get();
        }
        if (m_nTipo == TB_MONOFASE || m_bMonofase)
            l->mono = CreaMotore(TB_MONOFASE);
        if (m_nTipo == TB_CONDENSATORE || m_bCondensatore)
            l->cond = CreaMotore(TB_CONDENSATORE);
        if (m_nTipo == TB_EVAPORATORE || m_bEvaporatore)
            l->evap = CreaMotore(TB_EVAPORATORE);
        const std::pair<CGenBatt*, int> motori[] = {
            {l->mono.get(), TB_MONOFASE}, {l->cond.get(), TB_CONDENSATORE}, {l->evap.get(), TB_EVAPORATORE}};
        for (const auto& [b, tipo] : motori) {
            if (!b)
                continue;
            ImpostaMotore(*b, tipo, *m_pDim, UsoMotore::Batch, m_configurazioneMotore);
            if (auto* refrigerante = dynamic_cast<CBattRefrigerante*>(b))
                refrigerante->SetFreon(freon);
        }
        esecuzione.m_lavoratori.push_back(std::move(l));
    }
    m_pEsecuzione = &esecuzione;
    esecuzione.m_pProgramma = &g_datiCalcolo;
    if (parallelo) {
        esecuzione.m_pPreparazione = this;
        if (CMaker* regole = RegoleSulThread()) {
            esecuzione.m_pVista = this;
            esecuzione.m_origine = CRegoleThread::OrigineDi(*regole);
        }
    }
    CEsecuzione::Lavoratore& primo = *esecuzione.m_lavoratori.front();
    m_pBatteria = primo.mono.get();
    m_pBattCond = primo.cond.get();
    m_pBattEvap = primo.evap.get();
    m_pBatt = m_pBattEvap ? m_pBattEvap : m_pBattCond ? m_pBattCond : m_pBatteria;

    const auto libera = [&] {
        esecuzione.Ferma();
        m_bRigaCompletata = false;
        m_dPrezzoRiga = 0.0;
        m_preparatoRiga.reset();
        m_pEsecuzione = nullptr;
        m_liquidiFuoriBatch.clear();
        m_bMisto = false;
        m_bRecordConsegnati = false;
        m_pBatt = m_pBatteria = m_pBattCond = m_pBattEvap = nullptr;
    };

    // The engines take the first row.
    bool pronti = m_pBatt != nullptr;
    if (m_bMisto) {
        const std::pair<int, bool> tipi[] = {
            {TB_MONOFASE, m_bMonofase}, {TB_CONDENSATORE, m_bCondensatore}, {TB_EVAPORATORE, m_bEvaporatore}};
        for (const auto& [tipo, voluto] : tipi) {
            if (CGenBatt* b = primo.Motore(tipo)) {
                ImpostaBatteria(b, tipo);
                if (voluto && !b->SetInit(m_pDim, m_pGeom))
                    pronti = false;
            }
        }
    } else if (pronti) {
        pronti = m_pBatt->SetInit(m_pDim, m_pGeom);
        if (pronti)
            for (auto& l : esecuzione.m_lavoratori)
                ImpostaBatteria(l->Motore(m_nTipo), m_nTipo);
    }
    if (!pronti) {
        // Nothing was rated: the user learns why, and the screen puts back
        // what it changed to start the batch.
        libera();
        MessageBox(TestoVista(TV_BATCH_NON_AVVIATO, "The calculation cannot start: the engine refuses the first "
                                                    "row (its gas or its liquid is not known). Nothing was calculated."),
                   {}, MB_OK | MB_ICONWARNING, m_pFinestraAttesa);
        m_nTempoMs = 0;
        FineCalcolo(0);
        return;
    }
    esecuzione.Avvia();

    int continua = 1;
    CWaitDialog attesa(&continua, {}, {}, m_pFinestraAttesa);
    bool chiusura = false;
    QElapsedTimer risposta;
    risposta.start();
    QElapsedTimer avanzamento;
    avanzamento.start();
    // While rows are under way the window answers a hundred times a second too.
    QElapsedTimer ascolto;
    ascolto.start();

    // A screen that loads every row whole hands its records over; the others
    // go on from them to the next row, and the row gets a copy.
    const bool consegnaRecord = parallelo && RigheCaricateIntere();
    m_bRecordConsegnati = consegnaRecord;
    // A delivered row leaves its place to a row loaded later: places are
    // allocated once a batch, not once a row.
    std::vector<std::unique_ptr<Lavoro>> posti;
    const auto istantanea = [&](int riga, int stato) {
        std::unique_ptr<Lavoro> j;
        if (posti.empty()) {
            j = std::make_unique<Lavoro>();
        } else {
            j = std::move(posti.back());
            posti.pop_back();
            j->fatto = false;
            j->completata = false;
            j->prezzo = 0.0;
            j->preparato.reset();
        }
        j->riga = riga;
        j->stato = stato;
        j->tipo = m_nTipo;
        j->calcola = stato == RIGA_CALCOLA;
        if (consegnaRecord) {
            j->d = std::move(*m_pDim);
            j->g = std::move(*m_pGeom);
        } else {
            j->d = *m_pDim;
            j->g = *m_pGeom;
        }
        j->r = *m_pRisultati;
        j->impostazioni = g_datiCalcolo;
        j->s = StatoRiga();
        if (j->calcola)
            j->limiti = LimitiCircuitiRiga();
        return j;
    };
    // The row's records back into the screen's, its coil code, its results
    // and its price; with rows loaded ahead, the screen's records go back to
    // where the loading left them (the records trade places: a row's are
    // not needed once it is delivered).
    // Records handed over are not traded: the screen's pointers are set to
    // the row's own while it is delivered.
    dim* const dimSchermata = m_pDim;
    geom* const geomSchermata = m_pGeom;
    const auto consegna = [&](Lavoro& j) {
        StatoRigaBatch statoCaricato;
        if (consegnaRecord) {
            m_pDim = &j.d;
            m_pGeom = &j.g;
        } else if (parallelo) {
            std::swap(*m_pDim, j.d);
            std::swap(*m_pGeom, j.g);
        } else if (j.calcola) {
            *m_pDim = std::move(j.d);
            *m_pGeom = std::move(j.g);
        }
        if (parallelo) {
            statoCaricato = StatoRiga();
            RipristinaStatoRiga(j.s);
        }
        m_nRigaConsegnata = j.riga;
        m_bRigaCompletata = j.completata;
        m_dPrezzoRiga = j.prezzo;
        m_preparatoRiga = std::move(j.preparato);
        if (j.calcola) {
            *m_pRisultati = std::move(j.r);
            if (!j.completata) {
                CompletaRigaCalcolata();
                if (m_pGeom->pMaker)
                    m_pGeom->codiceBatteria = m_pGeom->pMaker->CodiceBatteria(*m_pGeom, m_nTipo, m_pDim).toStdString();
            }
        }
        ScriviRisultati(j.riga, j.stato);
        if (j.stato != RIGA_SALTA)
            CalcolaPrezzo(j.riga);
        if (consegnaRecord) {
            m_pDim = dimSchermata;
            m_pGeom = geomSchermata;
        } else if (parallelo) {
            std::swap(*m_pDim, j.d);
            std::swap(*m_pGeom, j.g);
        }
        if (parallelo)
            RipristinaStatoRiga(statoCaricato);
        if (consegnaRecord)
            ConservaRiga(std::move(j.d), std::move(j.g), *m_pRisultati);
        // The window answers a hundred times a second, not after every row;
        // its bars, painted at once when they move, ten times a second.
        if (risposta.elapsed() >= 10) {
            risposta.restart();
            if (avanzamento.elapsed() >= 100) {
                avanzamento.restart();
                attesa.SetPercentComplete(GetPercentuale(j.riga), GetPercentualeFase(j.riga));
            }
            if (!attesa.Pump())
                chiusura = true;
        }
    };
    const auto attendi = [&](const Lavoro& j) {
        while (!esecuzione.Fatto(j)) {
            esecuzione.AttendiRiga(j);
            if (!attesa.Pump() && !chiusura) {
                chiusura = true;
                esecuzione.Interrompi();
            }
        }
    };

    int riga = 1;
    int stato = RIGA_CALCOLA;
    const auto prossima = [&] {
        do
            stato = CaricaRiga(++riga, 0);
        while (stato == RIGA_SALTA);
        return stato != RIGA_FINE;
    };

    if (!parallelo) {
        for (;;) {
            if (m_bMisto) {
                m_pBatt = primo.Motore(m_nTipo);
                if (auto* mono = dynamic_cast<CBatteria*>(m_pBatt); mono && m_nTipo == TB_MONOFASE && m_pLiquido)
                    mono->SetTipoLiquido(m_pLiquido);
            }
            const auto j = istantanea(riga, stato);
            if (j->calcola && m_pBatt) {
                j->tipo = m_nTipo;
                esecuzione.Accoda(j.get());
                attendi(*j);
                if (chiusura)
                    break;
            } else {
                j->calcola = false;
            }
            consegna(*j);
            if (!continua || chiusura)
                break;
            if (!prossima())
                break;
            PreparaRiga(m_pBatt, riga, stato);
            if (m_bMisto) {
                const bool voluto = (m_nTipo == TB_MONOFASE && m_bMonofase) || (m_nTipo == TB_CONDENSATORE && m_bCondensatore)
                                    || (m_nTipo == TB_EVAPORATORE && m_bEvaporatore);
                if (CGenBatt* b = primo.Motore(m_nTipo); b && voluto) {
                    ImpostaBatteria(b, m_nTipo);
                    if (auto* cond = dynamic_cast<CBattCond*>(b))
                        cond->SetFreon(m_pFreon);
                }
            }
        }
    } else {
        // Rows are loaded ahead, a few for each thread, rated as soon as a
        // thread is free and written in their order. A row that takes long
        // holds back the writing of the rows after it, not their rating: the
        // other threads go on with the rows after it, up to sixteen rows a thread.
        // Rows waiting for a thread are topped up to four a thread once they
        // are two a thread or fewer: the threads waiting are woken once for
        // the rows of a top-up, not once a row.
        const std::size_t limite = 16 * esecuzione.m_lavoratori.size();
        const std::size_t avanti = 4 * esecuzione.m_lavoratori.size();
        const std::size_t rabbocco = 2 * esecuzione.m_lavoratori.size();
        std::deque<std::unique_ptr<Lavoro>> coda;
        bool primaRiga = true;
        bool righeFinite = false;
        const auto caricaAncora = [&] { return !righeFinite && continua && !chiusura && coda.size() < limite; };
        for (;;) {
            std::size_t accodate = 0;
            const bool rabboccare = esecuzione.InCoda() <= rabbocco;
            while (rabboccare && caricaAncora() && esecuzione.InCoda() < avanti) {
                if (!primaRiga) {
                    if (!coda.empty() && AttendeRighePrecedenti())
                        break;
                    if (!prossima()) {
                        righeFinite = true;
                        break;
                    }
                }
                auto j = istantanea(riga, stato);
                // The first row's engine was set up as the batch started.
                j->prepara = !primaRiga;
                primaRiga = false;
                if (j->calcola) {
                    esecuzione.Accoda(j.get(), false);
                    ++accodate;
                } else {
                    j->fatto = true;
                }
                coda.push_back(std::move(j));
            }
            esecuzione.Sveglia(accodate);
            while (!coda.empty() && !chiusura && esecuzione.Fatto(*coda.front())) {
                consegna(*coda.front());
                posti.push_back(std::move(coda.front()));
                coda.pop_front();
            }
            if (chiusura) {
                esecuzione.Interrompi();
                break;
            }
            if (coda.empty() && (righeFinite || !continua))
                break;
            if (!coda.empty()) {
                // Woken too, a row done, when there is room to load another.
                esecuzione.AttendiRiga(*coda.front(), caricaAncora() && !AttendeRighePrecedenti() ? rabbocco + 1 : 0);
                if (ascolto.elapsed() >= 10) {
                    ascolto.restart();
                    if (!attesa.Pump()) {
                        chiusura = true;
                        esecuzione.Interrompi();
                    }
                }
            }
        }
        // Rows still under way when the program closes are dropped.
        esecuzione.AttendiTutti();
    }

    libera();
    m_nTempoMs = static_cast<int>(tempo.elapsed());
    FineCalcolo(continua && !chiusura ? 1 : 0);
}

void CMultiCalc::StampaCalcoli(int modo)
{
    int contatore = 1;
    std::unique_ptr<CReportCalcolo> stampa = CreaStampa();
    if (!stampa)
        return;
    const CLottoPrezzi lotto;
    int stato = InizioStampa(stampa.get());
    if (stato == RIGA_FINE) {
        stampa->Chiudi();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    do {
        ++contatore;
        if (stato == RIGA_CALCOLA) {
            // A row that could not be stored is not printed under an id it does not have.
            const int id = SalvaRiga(contatore);
            if (id >= 0) {
                stampa->m_pRisultato = m_pRisultati;
                stampa->m_bBatch = true;
                stampa->Stampa(modo, m_nTipo, id, contatore - 1);
            }
        }
        stato = ProssimaStampa(&contatore, stampa.get());
    } while (stato != RIGA_FINE);
    const bool stampata = !stampa->m_bBatch || stampa->StampaBatch(contatore - 1);
    if (!stampa->Anteprima())
        stampa->Chiudi();
    FineStampa(stampata ? 1 : 0);
    QApplication::restoreOverrideCursor();
}
