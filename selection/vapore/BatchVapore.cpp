// The run of a steam-condensate system: rows loaded one after another into
// the screen's records and rated by the engine of their kind, each with its
// own fluid. A single-phase row fed by other rows takes their outlet flow and
// temperature; a row fed by a row below it is calculated with its typed
// values first and the rows are passed again until every fed row carries
// what its sources give. A row that cannot be calculated marks itself and
// the run stops there with the reason.
#include "CMultiCalcViewGen.h"

#include "ADORecSet.h"

#include "CBattRefrigerante.h"
#include "CBatteria.h"
#include "CDAOCombo.h"
#include "CFreon.h"
#include "CGenGridWnd.h"
#include "CGeometriaC.h"
#include "CLiquidiCombo.h"
#include "CLiquido.h"
#include "CMaker.h"
#include "CMultiGridWnd.h"
#include "CParametriGriglia.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CSelEdit.h"
#include "CategoriaPED.h"
#include "CollettoriCorsa.h"
#include "CollegamentiVapore.h"
#include "CostruzioneCombo.h"
#include "DatiCalcolo.h"
#include "Fluidi.h"
#include "Interazione.h"
#include "LimitiMoltiplicatore.h"
#include "MotoriBatteria.h"
#include "Numeri.h"
#include "PareteTubo.h"
#include "PortataRefrigerante.h"
#include "PrezzoGriglia.h"
#include "RegoleMono.h"
#include "RifiutoVelocita.h"
#include "RegoleMono.h"
#include "TestiVapore.h"
#include "TestiVista.h"
#include "bifase/Refrigeranti.h"

#include <algorithm>
#include <cmath>

namespace {

// Fed flows that differ by less than this (kg/h) and temperatures by less
// than this (K) from what their rows were rated with end the passes.
constexpr double TOLLERANZA_PORTATA = 5.0;
constexpr double TOLLERANZA_TEMPERATURA = 0.05;
// A system whose fed rows have not settled after this many passes stops.
constexpr int MAX_PASSAGGI = 20;
// Required liquid pressure drop of a single-phase row without circuits, kPa.
constexpr double DP_LIQUIDO_PREDEFINITO = 20.0;

int RigaDati(int riga, int righeDati)
{
    const int perPassaggio = std::max(1, righeDati - 1);
    return (riga - 1) % perPassaggio + 2;
}

int Passaggio(int riga, int righeDati)
{
    return (riga - 1) / std::max(1, righeDati - 1);
}

} // namespace

std::pair<int, double> CMultiCalcViewGen::GlicoleRiga(int riga) const
{
    // A user liquid has its own properties: no glycol goes into it.
    const int codice = static_cast<int>(Numero(riga, CD_LIQUIDO));
    const double percentuale = Numero(riga, CD_GLICOLE);
    if (percentuale == 0.0 || codice == 3 || codice == 32)
        return {0, 0.0};
    return {static_cast<int>(Numero(riga, CD_TIPO_GLICOLE)), percentuale};
}

CLiquido* CMultiCalcViewGen::LiquidoRiga(int riga)
{
    const int codice = static_cast<int>(Numero(riga, CD_LIQUIDO));
    const auto [tipo, percentuale] = GlicoleRiga(riga);
    auto& liquido = m_liquidi[{codice, tipo, percentuale}];
    if (!liquido) {
        if (codice == 3 || codice == 32) {
            liquido = std::make_unique<CLiquido>();
            liquido->SetProprieta(m_pDoc->m_altroLiquido);
        } else {
            liquido = CreaLiquido(codice, tipo, percentuale);
        }
    }
    return liquido.get();
}

refrigeranti::CFreon* CMultiCalcViewGen::Refrigerante(int codice)
{
    auto& freon = m_refrigeranti[codice];
    if (!freon)
        freon = CreaRefrigerante(codice);
    return freon.get();
}

double CMultiCalcViewGen::DensitaLiquido(int riga, double t)
{
    CLiquido* liquido = LiquidoRiga(riga);
    return liquido ? liquido->Densita(t) : 0.0;
}

void CMultiCalcViewGen::LimitiVelocitaLiquido(liq& l, int materialeTubo, double tIngresso)
{
    // A user's liquid or mixture has the screen's fixed window.
    if (l.id == 3 || l.id == 32) {
        l.velMax = l.id == 32 ? 200.0 : 3.0;
        l.velMin = 0.2;
        return;
    }
    ADORecSet rs(theApp().m_pConnBatterie);
    if (rs.OpenSql(adOpenStatic, QStringLiteral("SELECT VELMAXDIM, VELMINDIM FROM LIQUID WHERE TIPOLIQ = ?1"), {l.id},
                   adLockReadOnly)
        && !rs.IsEOF()) {
        l.velMax = VelocitaMaxLiquido(l.id, rs.GetFieldValue(0).toDouble(), materialeTubo, tIngresso);
        l.velMin = rs.GetFieldValue(1).toDouble();
    }
}

int CMultiCalcViewGen::Ferma(int riga, const QString& motivo)
{
    if (m_nRigaFallita == 0) {
        m_nRigaFallita = riga;
        m_strMotivo = motivo;
    }
    return RIGA_FINE;
}

void CMultiCalcViewGen::OnEsegui()
{
    m_gridDati->ConcludiModifica();
    const int righe = RigheDati();
    if (righe < 2)
        return;
    for (int r = 2; r <= righe; ++r)
        SegnaRiga(r, false);
    // The tube-side links are checked before anything is calculated.
    std::map<int, QString> collegamenti;
    for (int r = 2; r <= righe; ++r)
        collegamenti[r] = Testo(r, CD_FONTE);
    if (const auto errore = ControllaCollegamenti(collegamenti, 2, righe)) {
        QString testo;
        switch (errore->tipo) {
        case ErroreCollegamento::TestoNonValido:
            testo = TestoVista(TVP_FONTE_NON_VALIDA, "Row %1: \"%2\" is not a list of row numbers separated by \";\".")
                        .arg(errore->riga)
                        .arg(collegamenti[errore->riga]);
            break;
        case ErroreCollegamento::FonteMancante:
            testo = TestoVista(TVP_FONTE_MANCANTE, "Row %1 takes its tube side from row %2, which does not exist.")
                        .arg(errore->riga)
                        .arg(errore->fonte);
            break;
        case ErroreCollegamento::Ciclo:
            testo = TestoVista(TVP_CICLO, "Row %1 is fed, through row %2, by its own tube outlet: the rows form a "
                                          "loop.")
                        .arg(errore->riga)
                        .arg(errore->fonte);
            break;
        }
        SegnaRiga(errore->riga, true);
        MessageBox(testo, {}, MB_ICONWARNING);
        return;
    }
    m_nRigheDati = righe;
    Risultati().SetNumeroRighe(1);
    Risultati().SetNumeroRighe(righe);
    m_nTotale = righe;
    m_dim.sicurezzaSuperficie = g_sicurezzaSuperficie;
    m_dim.sicurezzaPotenza = static_cast<int>(g_sicurezzaPotenza);
    m_dim.tipoCorrenti = g_tipoCorrenti;
    m_dim.latoAttacchi = g_latoAttacchi;
    m_bMisto = true;
    EseguiCalcolo();
    m_bMisto = false;
    m_bCalcolato = true;
}

bool CMultiCalcViewGen::InizioCalcolo()
{
    m_risultato = risultato{};
    m_portataAriaSerie = 0.0;
    m_bNuovoPassaggio = false;
    m_nPassaggio = 0;
    m_nRigaFallita = 0;
    m_strMotivo.clear();
    m_calcolate.clear();
    m_alimentazioneUsata.clear();
    m_avvisiParete.clear();
    m_idMemorizzati.clear();
    m_prezzoPrimaRiga = 0.0;
    m_nIdCoeffCaricato = -99;
    m_liquidi.clear();
    m_refrigeranti.clear();
    m_pLiquido = nullptr;
    m_pFreon = nullptr;
    m_bMonofase = m_bCondensatore = m_bEvaporatore = false;

    // What the user typed in the tube-side columns comes back after the run.
    m_digitati.assign(static_cast<std::size_t>(m_nRigheDati - 1), {});
    for (int r = 2; r <= m_nRigheDati; ++r)
        m_digitati[static_cast<std::size_t>(r - 2)] = {Testo(r, CD_PORTATA), Testo(r, CD_T_INGRESSO),
                                                       Testo(r, CD_T_USCITA)};

    // Every row's fluid object, made once per code.
    for (int r = 2; r <= m_nRigheDati; ++r) {
        const int tipo = static_cast<int>(Numero(r, CD_TIPO));
        const int fluido = static_cast<int>(Numero(r, CD_LIQUIDO));
        QString errore;
        if (tipo == TB_MONOFASE) {
            m_bMonofase = true;
            if (!m_pLiquido)
                m_pLiquido = LiquidoRiga(r);
            if (!LiquidoRiga(r))
                errore = TestoVista(TVP_TIPO_LIQUIDO, "Row %2: %1 cannot be rated on a single-phase coil. Choose a "
                                                      "liquid, or for steam the Condenser type.")
                             .arg(Dati().TestoMostrato(r, CD_LIQUIDO).trimmed())
                             .arg(r);
        } else if (tipo == TB_EVAPORATORE || tipo == TB_CONDENSATORE) {
            (tipo == TB_CONDENSATORE ? m_bCondensatore : m_bEvaporatore) = true;
            refrigeranti::CFreon* freon = Refrigerante(fluido);
            if (!freon)
                errore = TestoVista(TVP_TIPO_FREON, "Row %1: %2 is neither a refrigerant nor steam. Choose one in "
                                                    "the fluid column, or the Single-phase type for a liquid.")
                             .arg(r)
                             .arg(Dati().TestoMostrato(r, CD_LIQUIDO).trimmed());
            else if (!m_pFreon)
                m_pFreon = freon;
        } else {
            errore = TestoVista(TVP_TIPO_BATTERIA, "Row %1: the coil type must be 1, 2 or 3.").arg(r);
        }
        if (!errore.isEmpty()) {
            Ferma(r, errore);
            FineCalcolo(0);
            return false;
        }
    }

    // A condensate coil fed by a steam condenser starts from the condensing temperature.
    for (int r = 2; r <= m_nRigheDati; ++r) {
        if (static_cast<int>(Numero(r, CD_TIPO)) != TB_MONOFASE)
            continue;
        const auto fonti = FontiRiga(Testo(r, CD_FONTE));
        if (!fonti || fonti->empty())
            continue;
        const int v = fonti->front();
        if (static_cast<int>(Numero(v, CD_TIPO)) != TB_CONDENSATORE)
            continue;
        refrigeranti::CFreon* freon = Refrigerante(static_cast<int>(Numero(v, CD_LIQUIDO)));
        const double pressione = Numero(v, CD_PRESSIONE);
        if (freon && pressione > 0.0) {
            const double t = freon->tsat(pressione);
            if (freon->Errore() == 0)
                Dati().SetNumero(r, CD_T_INGRESSO, RoundTo(t, 2));
        }
    }

    m_dim.pressioneGas = g_pressioneGas;
    m_dim.gas.id = m_selGas->currentIndex() + 1;
    m_dim.sicurezzaSuperficie = g_sicurezzaSuperficie;
    m_dim.sicurezzaPotenza = static_cast<int>(g_sicurezzaPotenza);
    m_dim.tipoCorrenti = g_tipoCorrenti;
    m_dim.latoAttacchi = g_latoAttacchi;
    m_dim.passoAutomatico = false;
    m_geom.pMaker = &m_pDoc->m_maker;
    m_pDoc->m_maker.m_nIdCliente = m_pDoc->m_nIdCliente;

    m_nRigaCorrente = m_gridDati->CellaCorrente().riga;
    m_nColCorrente = m_gridDati->CellaCorrente().colonna;
    if (CaricaRiga(1, 0) != RIGA_CALCOLA) {
        FineCalcolo(0);
        return false;
    }
    return true;
}

void CMultiCalcViewGen::CopiaCostruzioneRiga(bool avvio)
{
    CopiaCostruzione({m_comboGeometria, m_comboTubo, m_comboAletta, m_comboTelaio, m_comboCollettore}, m_geom,
                     m_pDoc->m_maker);
    if (avvio)
        m_geom.pMaker = &m_pDoc->m_maker;
}

std::optional<std::pair<double, double>> CMultiCalcViewGen::UscitaFonti(int riga) const
{
    const auto fonti = FontiRiga(Testo(riga, CD_FONTE));
    if (!fonti || fonti->empty())
        return std::nullopt;
    double massa = 0.0;
    double t = 0.0;
    for (const int f : *fonti) {
        const auto calcolata = m_calcolate.find(f);
        if (calcolata == m_calcolate.end())
            return std::nullopt;
        massa += calcolata->second.massaUscita;
        t = calcolata->second.tUscita;
    }
    return std::pair{massa, t};
}

bool CMultiCalcViewGen::SistemaStabile() const
{
    for (const auto& [riga, usata] : m_alimentazioneUsata) {
        const auto ora = UscitaFonti(riga);
        if (!ora)
            return false;
        if (std::fabs(ora->first - usata.first) >= TOLLERANZA_PORTATA
            || std::fabs(ora->second - usata.second) >= TOLLERANZA_TEMPERATURA)
            return false;
    }
    return true;
}

int CMultiCalcViewGen::CaricaRiga(int riga, int)
{
    if (m_nRigaFallita != 0)
        return RIGA_FINE;
    const int r = RigaDati(riga, m_nRigheDati);
    const int passaggio = Passaggio(riga, m_nRigheDati);
    if (passaggio > m_nPassaggio) {
        // The end of a pass: another one only while a fed row was rated
        // without its sources, or with what they no longer give.
        if (!m_bNuovoPassaggio && SistemaStabile())
            return RIGA_FINE;
        if (passaggio >= MAX_PASSAGGI)
            return Ferma(r, TestoVista(TVP_NON_CONVERGE, "The fed rows do not settle after %1 passes over the "
                                                         "system.")
                                .arg(MAX_PASSAGGI));
        m_nPassaggio = passaggio;
        m_bNuovoPassaggio = false;
    }
    dim& d = m_dim;
    geom& g = m_geom;
    // A row's design pressure is the one its tubes and fluid give: never
    // that of the calculation the screen's records were first taken from.
    g.pressioneProgetto = 0.0;
    m_nTipo = static_cast<int>(Numero(r, CD_TIPO));
    const int fluido = static_cast<int>(Numero(r, CD_LIQUIDO));
    d.liquido.id = fluido;
    if (m_nTipo == TB_MONOFASE) {
        m_pLiquido = LiquidoRiga(r);
        const auto [tipoGlicole, glicole] = GlicoleRiga(r);
        d.tipoGlicole = tipoGlicole;
        d.glicole = glicole;
    } else {
        m_pFreon = Refrigerante(fluido);
        d.tipoGlicole = 0;
        d.glicole = 0.0;
    }
    // Each row asks for its own tube-side requirement.
    d.tipoDatoLiquido = 0;

    OnRigaCliccata(r);
    CopiaCostruzioneRiga(false);
    g.pMaker = &m_pDoc->m_maker;

    d.unitaPortataAria = 11;
    d.tipoDato = static_cast<int>(Numero(r, CD_TIPO_CALCOLO));
    g.lunghezza = static_cast<int>(Numero(r, CD_LUNGHEZZA));
    g.tubi = g.passoTubi > 0.0 ? static_cast<int>(Numero(r, CD_ALTEZZA) / g.passoTubi) : 0;
    g.altezza = g.tubi * g.passoTubi;
    if (g.lunghezza <= 0 || g.tubi <= 0)
        return Ferma(r, TestoVista(TVP_DATI_RIGA, "Row %1: the coil's width and height must be given.").arg(r));
    if (d.tipoDato == 2)
        d.potenza = 0.0;
    if (d.tipoDato != 3)
        g.ranghi = 0;

    // The air: from the row above in air-side series.
    const auto sopra = m_calcolate.find(r - 1);
    if (m_bSerieAria && r >= 3 && sopra != m_calcolate.end()) {
        d.tAriaIngresso = sopra->second.r.tUscitaGas;
        d.umiditaIngresso = sopra->second.r.urUscitaGas;
        Dati().SetNumero(r, CD_T_ARIA, RoundTo(d.tAriaIngresso, 2));
        Dati().SetNumero(r, CD_UMIDITA, RoundTo(ConvertiUmidita(d.tAriaIngresso, d.umiditaIngresso, d, nullptr, 1), 2));
    } else {
        d.tAriaIngresso = Numero(r, CD_T_ARIA);
        d.umiditaIngresso = ConvertiUmidita(d.tAriaIngresso, Numero(r, CD_UMIDITA), d, nullptr, 0);
    }
    if (!(d.umiditaIngresso >= 0.0 && d.umiditaIngresso <= 100.0))
        return Ferma(r, TestoVista(TVP_UMIDITA, "Row %1: the air humidity lies outside 0-100 %.").arg(r));

    const double valore = Numero(r, CD_VALORE);
    switch (d.tipoDato) {
    case 0: d.potenza = std::trunc(valore); break;
    case 1: d.potenza = valore * 860.0; break;
    case 2: d.tAriaUscita = valore; break;
    case 3:
        g.ranghi = static_cast<int>(valore);
        d.tipoDatoLiquido = 1;
        break;
    default: break;
    }

    if (m_bSerieAria && r >= 3) {
        Dati().SetNumero(r, CD_PORTATA_ARIA,
                         RoundTo(ConvertiPortataAria(m_portataAriaSerie, d, d.tAriaIngresso, d.umiditaIngresso, nullptr,
                                                     true, &d.gas),
                                 0));
    } else {
        m_portataAriaSerie = ConvertiPortataAria(Numero(r, CD_PORTATA_ARIA), d, d.tAriaIngresso, d.umiditaIngresso,
                                                 nullptr, false, &d.gas);
    }
    d.portataAria = m_portataAriaSerie;

    const int stato = m_nTipo == TB_MONOFASE ? CaricaMonofase(r) : CaricaBifase(r);
    if (stato != RIGA_CALCOLA)
        return stato;
    // The tube wall the row's own coil screen gives it at the row's
    // temperatures and pressure: the row is rated, stored and priced with it.
    const EsitoPareti pareti = ApplicaRegolePareti(g, d, m_nTipo);
    if (pareti.esito != EsitoPareti::Ammessa)
        return Ferma(r, pareti.Rifiuto());
    m_avvisiParete[r] = pareti.Avviso();

    // Fin pitch and its coefficient rows.
    if (g.tuboLiscio) {
        g.passoAletta = 0.0;
        return RIGA_CALCOLA;
    }
    g.passoAletta = Numero(r, CD_PASSO);
    if (g.idCoeff != m_nIdCoeffCaricato) {
        m_pDoc->CaricaCoefficienti(&g, true);
        m_nIdCoeffCaricato = g.idCoeff;
    }
    if (!g.SelezionaCoefficienti())
        return Ferma(r, TestoVista(TVP_PASSO, "Passo alette non valido."));
    return RIGA_CALCOLA;
}

int CMultiCalcViewGen::CaricaMonofase(int r)
{
    dim& d = m_dim;
    geom& g = m_geom;
    const double tUscita = Numero(r, CD_T_USCITA);
    d.unitaPortataLiquido = tUscita == 0.0 ? 2 : 0;
    const auto fonti = FontiRiga(Testo(r, CD_FONTE));
    const int v = fonti && !fonti->empty() ? fonti->front() : 0;
    bool alimentata = false;
    if (v != 0) {
        if (const auto uscita = UscitaFonti(r)) {
            // Fed: the sources' outlet mass flow and the last source's outlet temperature.
            const auto [massa, t] = *uscita;
            Dati().SetNumero(r, CD_PORTATA, RoundTo(massa, 2));
            Dati().SetNumero(r, CD_T_INGRESSO, RoundTo(t, 2));
            d.tLiquidoIngresso = t;
            const double densita = DensitaLiquido(r, t);
            if (!(massa > 0.0) || !(densita > 0.0))
                return Ferma(r, TestoVista(TVP_PORTATA_NULLA, "Row %1: no liquid flow reaches the coil.").arg(r));
            d.portataLiquido = massa * 1000.0 / densita;
            d.unitaPortataLiquido = 2;
            m_alimentazioneUsata[r] = {massa, t};
            alimentata = true;
        } else {
            // A source not calculated yet: this row goes again in a further pass.
            m_bNuovoPassaggio = true;
        }
    }
    if (!alimentata) {
        d.tLiquidoIngresso = Numero(r, CD_T_INGRESSO);
        // kg/h typed here or, failing that, at the first source row.
        double massa = Numero(r, CD_PORTATA);
        if (tUscita != 0.0)
            massa = v != 0 ? Numero(v, CD_PORTATA) : 0.0;
        else if (massa == 0.0 && v != 0 && Numero(v, CD_PORTATA) > 0.0)
            massa = Numero(v, CD_PORTATA);
        if (tUscita != 0.0 && massa == 0.0) {
            d.tLiquidoUscita = tUscita;
            d.portataLiquido = 0.0;
            d.unitaPortataLiquido = 0;
        } else {
            if (massa < 0.0)
                return Ferma(r, TestoVista(TVP_PORTATA_NEGATIVA, "Row %1: the liquid flow is negative.").arg(r));
            if (massa == 0.0)
                return Ferma(r, TestoVista(TVP_PORTATA_NULLA, "Row %1: give the liquid flow or the liquid outlet "
                                                              "temperature.")
                                    .arg(r));
            const double densita = DensitaLiquido(r, d.tLiquidoIngresso);
            if (!(densita > 0.0))
                return Ferma(r, TestoVista(TVP_TIPO_LIQUIDO, "Row %2: %1 cannot be rated on a single-phase coil. "
                                                             "Choose a liquid, or for steam the Condenser type.")
                                    .arg(Dati().TestoMostrato(r, CD_LIQUIDO).trimmed())
                                    .arg(r));
            d.portataLiquido = massa * 1000.0 / densita;
            d.unitaPortataLiquido = 2;
        }
    }

    // The row's liquid is held to its own velocity window at its inlet, as its
    // coil screen holds it: never to that of whatever liquid the document last held.
    LimitiVelocitaLiquido(d.liquido, g.tubo.tipoMateriale, d.tLiquidoIngresso);
    const double circuiti = Numero(r, CD_CIRCUITI);
    if (d.tipoDatoLiquido == 1) {
        g.circuiti = static_cast<int>(circuiti);
        if (g.circuiti == 0) {
            d.tipoDatoLiquido = 0;
            d.potenzaLiquido = DP_LIQUIDO_PREDEFINITO;
        }
    } else {
        d.potenzaLiquido = circuiti > 0.0 ? circuiti : DP_LIQUIDO_PREDEFINITO;
    }
    if (d.tipoDato == 3)
        g.circuiti = circuiti != 0.0 ? static_cast<int>(circuiti) : g.tubi / 2;
    return RIGA_CALCOLA;
}

int CMultiCalcViewGen::CaricaBifase(int r)
{
    dim& d = m_dim;
    geom& g = m_geom;
    const double pressione = Numero(r, CD_PRESSIONE);
    d.portataLiquido = PortataRefrigeranteMotore(Numero(r, CD_PORTATA));
    if (!(pressione > 0.0))
        return Ferma(r, TestoVista(TVP_PRESSIONE, "Row %1: the saturation pressure must be above 0.").arg(r));
    const double tSaturazione = m_pFreon ? m_pFreon->tsat(pressione) : 0.0;
    if (!m_pFreon || m_pFreon->Errore() != 0)
        return Ferma(r, TestoVista(TVP_PRESSIONE, "Row %1: the saturation pressure must be above 0.").arg(r));
    Dati().SetNumero(r, CD_T_INGRESSO, RoundTo(tSaturazione, 2));
    d.surriscaldamento = 0.0;
    d.sottoraffreddamento = 0.0;
    if (m_nTipo == TB_CONDENSATORE) {
        d.pCondensazione = pressione;
        d.tCondensazione = tSaturazione;
    } else if (const int stato = CaricaEvaporatore(r, pressione, tSaturazione); stato != RIGA_CALCOLA) {
        return stato;
    }
    if (d.tipoDato == 3) {
        // The circuits typed, or with none the engine's choice (a steam
        // row's within the limits of LimitiCircuitiRiga).
        g.circuiti = static_cast<int>(Numero(r, CD_CIRCUITI));
    } else {
        g.circuiti = 0;
    }
    d.tLiquidoIngresso = m_nTipo == TB_CONDENSATORE ? tSaturazione + d.surriscaldamento : tSaturazione;
    return RIGA_CALCOLA;
}

int CMultiCalcViewGen::CaricaEvaporatore(int r, double pressione, double tSaturazione)
{
    // A direct-expansion evaporator as its row gives it: the liquid reaching
    // the valve at the typed liquid inlet temperature (saturated at the
    // evaporating pressure when none is typed), the vapour leaving at the
    // typed outlet temperature (saturated when none, or not above saturation).
    // The typed values, as the run overwrites the inlet column with the
    // saturation temperature.
    const ValoriDigitati& digitati = m_digitati[static_cast<std::size_t>(r - 2)];
    const auto numero = [](QString testo) { return testo.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
    const double tLiquido = numero(digitati.tIngresso);
    const double tUscita = numero(digitati.tUscita);
    dim& d = m_dim;
    d.pEvaporazione = pressione;
    d.tEvaporazione = tSaturazione;
    d.bTempIngresso = true;
    d.tCondensazione = tSaturazione;
    d.pCondensazione = pressione;
    d.titoloIngresso = 0.0;
    if (tLiquido != 0.0) {
        const std::optional<double> titolo = TitoloIngresso(*m_pFreon, tLiquido, tSaturazione);
        const std::optional<double> pLiquido = PressioneSaturazione(*m_pFreon, tLiquido);
        if (!titolo || !pLiquido)
            return Ferma(r, TestoVista(TVP_LIQUIDO_EVAPORATORE, "Row %1: liquid at %2 °C cannot feed the evaporator "
                                                                "evaporating at %3 °C.")
                                .arg(r)
                                .arg(tLiquido)
                                .arg(RoundTo(tSaturazione, 2)));
        d.titoloIngresso = *titolo;
        d.tCondensazione = tLiquido;
        d.pCondensazione = *pLiquido;
    }
    if (tUscita > tSaturazione)
        d.surriscaldamento = tUscita - tSaturazione;
    return RIGA_CALCOLA;
}

void CMultiCalcViewGen::ImpostaBatteria(CGenBatt* batt, int /*tipo*/)
{
    if (!batt)
        return;
    batt->m_pImpostazioni = &g_datiCalcolo;
    batt->m_modoCalcolo = static_cast<int16_t>(ModoCalcoloEdizione());
    // Each row is rated with the coefficient rows it was loaded with.
    batt->m_pCoefficienti = nullptr;
    // Whatever kind the first row is, each engine starts with a fluid of its kind.
    if (auto* refrigerante = dynamic_cast<CBattRefrigerante*>(batt))
        refrigerante->SetFreon(m_pFreon);
    else if (auto* mono = dynamic_cast<CBatteria*>(batt); mono && m_pLiquido)
        mono->SetTipoLiquido(m_pLiquido);
}

LimitiCircuiti CMultiCalcViewGen::LimitiCircuitiRiga() const
{
    return LimitiCircuitiVapore(m_nTipo, m_dim.liquido.id, m_pDoc->m_nIdDisegno, m_geom.tubo.tipoMateriale,
                                m_dim.latoAttacchi);
}

void CMultiCalcViewGen::ScriviRisultati(int riga, int stato)
{
    if (stato == RIGA_SALTA)
        return;
    const int r = RigaDati(riga, m_nRigheDati);
    CParametriGriglia& p = Risultati();
    if (p.NumeroRighe() < r)
        p.SetNumeroRighe(r);
    risultato& ris = m_risultato;
    const dim& d = m_dim;
    const geom& g = m_geom;
    // A row refused shows why in place of its results and stops the run there.
    const auto rifiuta = [&](const QString& causa, const QString& motivo) {
        for (int c = CR_POTENZA; c <= CR_TITOLO; ++c)
            p.SetTesto(r, c, QStringLiteral("NA"));
        p.SetNumero(r, CR_STAMPA, 0);
        p.SetTesto(r, CR_MOTIVO, causa);
        m_calcolate.erase(r);
        Ferma(r, motivo);
    };
    // A steam condenser is held to the limits the condenser screen sets:
    // steam velocity, feeds per tube and pressure-equipment category.
    if (const QString fuori = RifiutoCircuitiVapore(LimitiCircuitiRiga(), ris, g, d.latoAttacchi == 1);
        !fuori.isEmpty()) {
        rifiuta(fuori, fuori);
        return;
    }
    if (!StatoConRisultati(m_nTipo, ris.errore)) {
        // A velocity refusal names its figures and what to change; any other its cause.
        const RifiutoConCifre cifre = m_nTipo == TB_MONOFASE ? RifiutoVelocitaLiquido(ris, d, g, 1) : RifiutoConCifre{};
        const QString causa = cifre.Vuoto() ? MotivoRifiuto(m_nTipo, ris.errore) : cifre.motivo;
        const QString perche = cifre.Vuoto() ? causa : cifre.motivo + QStringLiteral(". ") + cifre.suggerimento;
        rifiuta(causa, TestoVista(TVP_RIGA_RIFIUTATA, "%1: change the row's data and calculate again").arg(perche));
        return;
    }
    const bool vapore = m_nTipo == TB_CONDENSATORE && d.liquido.id == CODICE_VAPORE;
    const auto rifiutaVapore = [&](const QString& causa) { rifiuta(causa, causa); };
    RigaCalcolata calcolata;
    calcolata.tipo = m_nTipo;
    calcolata.d = d;
    calcolata.g = g;
    // The headers sized, the code and description written as the row's coil
    // screen does after a run: the row is stored and printed as its own coil,
    // with its weight. Headers the rules cannot size leave the row as rated.
    if (CMaker* maker = g.pMaker) {
        if (DimensionaCollettoriCorsa(*maker, calcolata.g, d, ris, m_nTipo, m_nTipo == TB_MONOFASE ? nullptr : m_pFreon,
                                      [this](geom& gr, risultato& rr) { return RivalutaRiga(gr, rr); })
            != REGOLE_OK)
            calcolata.g.descrizioneBatteria = maker->DescrizioneBatteria(calcolata.g, m_nTipo, &d).toStdString();
    }
    // A wall the rules changed is named in the row's designation.
    if (const auto avviso = m_avvisiParete.find(r); avviso != m_avvisiParete.end() && !avviso->second.isEmpty())
        calcolata.g.codiceBatteria += " " + TuboNellaDesignazione(calcolata.g.tubo).toStdString();
    if (vapore && !CategoriaRigaAmmessa(calcolata.g)) {
        rifiutaVapore(TestoVista(TB_CATEGORIA_VAPORE));
        return;
    }
    calcolata.r = ris;
    calcolata.tUscita = ris.tUscitaLiquido;
    calcolata.massaUscita = m_nTipo == TB_MONOFASE ? ris.portataLiquido * DensitaLiquido(r, d.tLiquidoIngresso) / 1000.0
                                                   : ris.portataLiquido;
    calcolata.cliente = Testo(r, CD_CLIENTE);
    calcolata.riferimento = Testo(r, CD_RIFERIMENTO);
    calcolata.posizione = Testo(r, CD_POSIZIONE);
    if (m_bSerieAria && r >= 3 && m_calcolate.count(r - 1))
        calcolata.ariaDa = r - 1;
    if (m_alimentazioneUsata.count(r))
        calcolata.fluidoDa = Testo(r, CD_FONTE).trimmed();

    // Each figure shows the decimals it is rounded to (9.00, not 9).
    const auto numero = [&](int colonna, double valore, int decimali) {
        p.SetNumero(r, colonna, RoundTo(valore, decimali));
        p.SetStile(CIntervalloCelle::Cella(r, colonna), CStileCella().Numero(FormatoNumero::Fisso, decimali));
    };
    p.SetNumero(r, CR_STAMPA, 1);
    // A row asked in kW shows kW, named in its cell: the column's unit is that of the other rows.
    p.SetTesto(r, CR_POTENZA, d.tipoDato == 1 ? QStringLiteral("%1 kW").arg(RoundTo(ris.potenza / 860.0, 2), 0, 'f', 2)
                                              : QString::number(RoundTo(ris.potenza, 0), 'f', 0));
    numero(CR_MARGINE, ris.margine, 2);
    numero(CR_T_ARIA, ris.tUscitaGas, 2);
    numero(CR_UMIDITA, ris.urUscitaGas, 2);
    numero(CR_VEL_ARIA, ris.velGas, 2);
    numero(CR_DP_ARIA, ris.dpGas, 1);
    numero(CR_T_LIQUIDO, ris.tUscitaLiquido, 2);
    numero(CR_PORTATA, calcolata.massaUscita, 2);
    numero(CR_VEL_LIQUIDO, ris.velLiquido, 2);
    numero(CR_DP_LIQUIDO, ris.dpLiquido, 2);
    p.SetTesto(r, CR_PREZZO, QString());
    numero(CR_RANGHI, ris.ranghi, 0);
    numero(CR_CIRCUITI, ris.circuiti, 0);
    const geom& stampata = calcolata.g;
    p.SetTesto(r, CR_DESCRIZIONE, QString::fromStdString(stampata.descrizioneBatteria));
    p.SetTesto(r, CR_CODICE, QString::fromStdString(stampata.codiceBatteria));
    numero(CR_PASSO_RANGHI, g.passoRanghi, 2);
    numero(CR_SOTTORAFFREDDAMENTO, ris.sottoraffreddamento, 2);
    numero(CR_TITOLO, ris.titoloUscita, 2);
    p.SetTesto(r, 22, QString::fromStdString(stampata.collettoreIn.testoDimensione));
    p.SetTesto(r, 23, QString::fromStdString(stampata.collettoreOut.testoDimensione));
    numero(CR_T_INGRESSO, d.tLiquidoIngresso, 2);
    const auto avviso = m_avvisiParete.find(r);
    p.SetTesto(r, CR_MOTIVO, avviso != m_avvisiParete.end() ? avviso->second : QString());
    m_calcolate[r] = std::move(calcolata);
}

bool CMultiCalcViewGen::CategoriaRigaAmmessa(const geom& g) const
{
    // The row's own design limits, as its condenser screen would give them
    // (none when its tubes cannot hold the pressure).
    const LimitiDocumento limiti = LimitiProgettoRiga(m_nTipo, m_dim, g);
    double pressione = limiti.pressioneMax;
    if (!(pressione > 0.0))
        return false;
    const fluidoPED fluido = CMaker::CercaFluidoPED(m_dim.liquido.id);
    if (fluido.gruppo == -1)
        return true;
    return CategoriaVaporeAmmessa(pressione, m_dim.pCondensazione, [&] {
        return m_pDoc->m_maker
            .CalcolaCategoriaPED(g, pressione, limiti.tMax, 0, fluido.limite1, fluido.limite2, fluido.gruppo, 1)
            .categoria;
    });
}

void CMultiCalcViewGen::CalcolaPrezzo(int riga)
{
    const QString sezione = g_nDitta == DITTA_LUMO ? QStringLiteral("LUMO") : CPluvinaApp::SezioneDitta(g_nDitta);
    if (theApp().GetProfileInt(sezione, QStringLiteral("Prezzi"), 0) == 0)
        return;
    const int r = RigaDati(riga, m_nRigheDati);
    if (!StatoConRisultati(m_nTipo, m_risultato.errore) || !m_calcolate.count(r))
        return;
    CPluvinaDoc& doc = *m_pDoc;
    // The row's coil as it was rated and is printed (its headers sized), in
    // its own category: its fluid at its own design limits, not the open
    // calculation's.
    RigaCalcolata& c = m_calcolate.at(r);
    m_infoPrezzo =
        PrezzoGriglia(doc, c.g, c.d, c.tipo, MOLTIPLICATORE_MINIMO, CategoriaRiga(doc.m_maker, c.tipo, c.d, c.g));
    c.prezzo = std::max(0.0, m_infoPrezzo.prezzo);
    CParametriGriglia& p = Risultati();
    if (m_infoPrezzo.prezzo > 0.0) {
        QString testo;
        p.SetTesto(r, CR_PREZZO, m_infoPrezzo.FormatPrezzo(testo, false));
        if (r == 2)
            m_prezzoPrimaRiga = m_infoPrezzo.prezzo;
    } else {
        // No price: said as such, with its reason when the rules give one.
        p.SetTesto(r, CR_PREZZO, QStringLiteral("NA"));
    }
}

int CMultiCalcViewGen::GetPercentuale(int riga)
{
    // The share of the current pass: never above 100 % however many passes.
    const int r = RigaDati(riga, m_nRigheDati);
    return std::clamp((r - 1) * 100 / std::max(1, m_nRigheDati - 1), 0, 100);
}

void CMultiCalcViewGen::FineCalcolo(int)
{
    CParametriGriglia& dati = Dati();
    for (std::size_t i = 0; i < m_digitati.size(); ++i) {
        const int r = static_cast<int>(i) + 2;
        dati.SetTesto(r, CD_PORTATA, m_digitati[i].portata);
        dati.SetTesto(r, CD_T_INGRESSO, m_digitati[i].tIngresso);
        dati.SetTesto(r, CD_T_USCITA, m_digitati[i].tUscita);
    }
    m_digitati.clear();
    m_geom.configurazioneCircuiti = 1;
    m_pLiquido = nullptr;
    m_pFreon = nullptr;
    m_liquidi.clear();
    m_refrigeranti.clear();
    if (m_nRigaCorrente >= 2) {
        OnRigaCliccata(m_nRigaCorrente);
        m_gridDati->SetCellaCorrente(m_nRigaCorrente, std::max(1, m_nColCorrente));
    }
    m_nRigaCorrente = m_nColCorrente = -1;
    if (m_nRigaFallita != 0) {
        SegnaRiga(m_nRigaFallita, true);
        if (Risultati().NumeroRighe() >= m_nRigaFallita && Risultati().Testo(m_nRigaFallita, CR_MOTIVO).isEmpty())
            Risultati().SetTesto(m_nRigaFallita, CR_MOTIVO, m_strMotivo);
    }
    MostraNote();
    if (m_nRigaFallita != 0) {
        MessageBox(TestoVista(TVP_RIGA_FERMA, "Row %1 cannot be calculated: %2\nThe system is calculated up to the "
                                              "row before it.")
                       .arg(m_nRigaFallita)
                       .arg(m_strMotivo),
                   {}, MB_ICONWARNING);
    }
}

void CMultiCalcViewGen::MostraNote()
{
    CParametriGriglia& p = Risultati();
    int larghezza = 0;
    for (int r = 2; r <= p.NumeroRighe(); ++r)
        if (const QString nota = p.Testo(r, CR_MOTIVO); !nota.isEmpty())
            larghezza = std::max(larghezza, m_gridRisultati->fontMetrics().horizontalAdvance(nota) + 12);
    p.NascondiColonne(CR_MOTIVO, CR_MOTIVO, larghezza == 0);
    if (larghezza > p.LarghezzaColonna(CR_MOTIVO))
        p.SetLarghezzaColonna(CR_MOTIVO, larghezza);
}
