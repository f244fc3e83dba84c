// The base view as a batch calculation: the rows of the standard coils, the
// length optimisation, the optimisation and the solution comparison, their
// results in the result grid, their prices, and the grid's headings.
#include "CPluvinaView.h"

#include "ADORecSet.h"
#include "CBatteria.h"
#include "CDAOCombo.h"
#include "CGeometriaC.h"
#include "CLiquido.h"
#include "CMaker.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CSelEdit.h"
#include "CParametriGriglia.h"
#include "CSelectCoilGridWnd.h"
#include "CollettoriCorsa.h"
#include "ColonneRisultati.h"
#include "DatiCalcolo.h"
#include "Fluidi.h"
#include "Interazione.h"
#include "MotoriBatteria.h"
#include "Numeri.h"
#include "PrezzoGriglia.h"
#include "RicercaLunghezza.h"
#include "TestiVista.h"

#include <QScreen>
#include <cmath>

namespace {

bool Uguale(double a, double b)
{
    return std::fabs(a - b) < 1e-6;
}

bool TraGeometrie(long id, std::initializer_list<long> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Row states the marks of standard-coil rows use.
constexpr int MARCA_RECORD = 1;
constexpr int MARCA_PROPRIA = 2;

} // namespace

bool CPluvinaView::BatteriaStandard() const
{
    return m_pDoc->m_nIdCliente == 11;
}

bool CPluvinaView::RigheIndipendenti() const
{
    // The length optimisation reads the results of the row before; the others do not.
    return BatteriaStandard() || m_nModoOttimizza == 2 || m_nModoOttimizza == 3;
}

CMultiCalc::StatoRigaBatch CPluvinaView::StatoRiga() const
{
    return {m_nRiga, m_nMarcaRiga};
}

void CPluvinaView::RipristinaStatoRiga(const StatoRigaBatch& stato)
{
    m_nRiga = stato.contatore;
    m_nMarcaRiga = stato.marca;
}

void CPluvinaView::CompletaRigaCalcolata()
{
    if (!StatoConRisultati(m_nTipo, m_pRisultati->errore))
        return;
    CMaker& regole = m_pGeom->pMaker ? *m_pGeom->pMaker : m_pDoc->m_maker;
    // The row's code stays the one it was listed with (the batch writes it
    // next, a row read back from the grid has it in its code column). A row
    // whose headers the rules cannot size is listed all the same: its sheet
    // then shows the weight as not known.
    const std::string codice = m_pGeom->codiceBatteria;
    const std::string descrizione = m_pGeom->descrizioneBatteria;
    DimensionaCollettoriCorsa(regole, *m_pGeom, *m_pDim, *m_pRisultati, m_nTipo, m_pFreon,
                              [this](geom& g, risultato& r) { return RivalutaRiga(g, r); });
    m_pGeom->codiceBatteria = codice;
    m_pGeom->descrizioneBatteria = descrizione;
}

void CPluvinaView::ImpostaBatteria(CGenBatt* batt, int /*tipo*/)
{
    if (!batt)
        return;
    batt->m_modoCalcolo = static_cast<int16_t>(ModoCalcoloEdizione());
    if (m_nTipoBatteria == TB_MONOFASE) {
        const dim& d = *m_pDim;
        std::unique_ptr<CLiquido> liquido;
        if (d.liquido.id == 3) {
            liquido = std::make_unique<CLiquido>();
            liquido->SetProprieta(m_pDoc->m_altroLiquido);
        } else {
            liquido = CreaLiquido(d.liquido.id, d.tipoGlicole, d.glicole);
        }
        m_pLiquidoCalcolo = liquido.get();
        if (liquido)
            AffidaLiquido(batt, std::move(liquido));
    } else {
        m_pDoc->m_geom.configurazioneCircuiti = 1;
    }
    // Each row is rated with the coefficient rows it was loaded with.
    batt->m_pCoefficienti = nullptr;
    batt->m_pImpostazioni = &g_datiCalcolo;
}

bool CPluvinaView::InizioCalcolo()
{
    risultato& r = *m_pRisultati;
    r.errore = 0;
    r.sottoraffreddamento = 0.0;
    r.titoloUscita = 0.0;
    r.dpGas = 0.0;
    m_prezzo.moltiplicatore = 1.0;
    m_prezzoRiferimento = 0.0;
    m_nMarcaRiga = 0;
    m_bPropriaProdotta = false;
    if (m_nModoOttimizza == 1 || BatteriaStandard()) {
        r.velGas = m_velMin;
        m_velCorrente = m_velMin - 0.25;
        m_nPassiTubi = 0;
        m_velMax = m_tAria > m_tLiquido ? 3.3 : 6.0;
        if (VelocitaFrontale())
            m_velCorrente = m_portataAria - 0.25;
        if (m_nPassoLunghezza <= 0)
            m_nPassoLunghezza = 200;
        if (m_nAltezzaMax <= 0)
            m_nAltezzaMax = 2400;
    }
    if (BatteriaStandard()) {
        if (m_pDoc->m_nIdModello <= 0) {
            MessageBox(TestoVista(74680), {}, MB_OK);
            return false;
        }
        m_pBatterieStandard = std::make_unique<ADORecSet>(theApp().m_pConnBatterie);
        if (!m_pBatterieStandard->OpenSql(adOpenStatic,
                                          QStringLiteral("SELECT * FROM [BATTERIE STANDARD] WHERE IDMODELLO = ?1 "
                                                         "ORDER BY IDBATTERIA"),
                                          {m_pDoc->m_nIdModello}, adLockReadOnly)) {
            m_pBatterieStandard.reset();
            return false;
        }
        m_pBatterieStandard->MoveFirst();
        m_prezzo.moltiplicatore = theApp().GetProfileInt(QStringLiteral("JOV"), QStringLiteral("MOLT"), 100) / 100.0;
        if (m_comboGeometria->RetrieveValue() != 2) {
            m_comboGeometria->SelectValue(2);
            m_comboGeometria->CaricaComboDipendenti();
        }
        m_geomPropria = *m_pGeom;
    }
    ImpostaGrigliaRisultati();
    m_potenzaRichiesta = m_pDim->potenzaLiquido;
    m_bPrimaRiga = true;
    geom& g = *m_pGeom;
    g.idCoeff = m_comboGeometria->RetrieveCol(QStringLiteral("IDCOEFF")).toInt();
    m_pDoc->CaricaCoefficienti(&g, false);
    g.SelezionaCoefficienti();
    if (CaricaRiga(1, 0) == RIGA_FINE) {
        m_griglia->Parametri()->BloccaAggiornamenti(false);
        return false;
    }
    return true;
}

int CPluvinaView::CaricaRiga(int riga, int)
{
    if (BatteriaStandard())
        return CaricaRigaStandard(riga);
    if (m_nModoOttimizza == 1)
        return CaricaRigaLunghezza(riga);
    return CaricaRigaOttimizza(riga);
}

int CPluvinaView::CaricaRigaStandard(int riga)
{
    geom& g = *m_pGeom;
    dim& d = *m_pDim;
    ADORecSet& rs = *m_pBatterieStandard;
    if (riga > 1 && !rs.IsEOF()) {
        rs.MoveNext();
        ++m_nRiga;
    }
    if (rs.IsEOF()) {
        // After the records, the form's own coil, once.
        if (m_bPropriaProdotta || (riga > 1 && d.tipoDato != 3))
            return RIGA_FINE;
        m_bPropriaProdotta = true;
        m_nMarcaRiga = MARCA_PROPRIA;
        ++m_nRiga;
        g = m_geomPropria;
        g_collettoriAutomatici = true;
        d.tipoDato = m_tipoDato->currentIndex();
        g.configurazioneCircuiti = 1;
        g.lunghezza = static_cast<int>(g.lunghezzaAlt);
        PassiAlettaDaCombo();
        g.passoAletta = m_comboPassoAlette->RetrieveCol(1).toDouble();
        m_pDoc->CaricaCoefficienti(&g, false);
        g.SelezionaCoefficienti();
        d.passoAutomatico = true;
        return RIGA_CALCOLA;
    }
    m_nMarcaRiga = MARCA_RECORD;
    d.passoAutomatico = false;
    d.tipoDato = 3;
    g_collettoriAutomatici = false;
    g.collettoreIn.numero = g.collettoreOut.numero = g.attaccoIn.numero = g.attaccoOut.numero = 1;
    g.ranghi = rs.GetFieldValue(QStringLiteral("RANGHI")).toInt();
    g.circuiti = rs.GetFieldValue(QStringLiteral("CIRCUITI")).toInt();
    g.tubi = rs.GetFieldValue(QStringLiteral("TUBI")).toInt();
    g.altezza = g.tubi * g.passoTubi;
    g.lunghezza = rs.GetFieldValue(QStringLiteral("LUNGHEZZA")).toInt();
    g.passoAletta = rs.GetFieldValue(QStringLiteral("PAL")).toDouble();
    m_pDoc->CaricaCoefficienti(&g, false);
    g.SelezionaCoefficienti();
    const int misura = rs.GetFieldValue(QStringLiteral("IDCOLL1")).toInt();
    g.collettoreIn.dimensione = g.collettoreOut.dimensione = misura;
    g.attaccoIn.diametro = g.attaccoOut.diametro = misura;
    return RIGA_CALCOLA;
}

bool CPluvinaView::VelocitaFrontale() const
{
    return m_pDim->unitaPortataAria >= 50 && m_pDim->unitaPortataAria <= 59;
}

void CPluvinaView::PortataDaVelocita()
{
    dim& d = *m_pDim;
    const geom& g = *m_pGeom;
    d.portataAria = ConvertiPortataAria(m_velCorrente, d, d.tAriaIngresso, d.umiditaIngresso, nullptr, false,
                                        &m_pDoc->m_liquidoCalcolo)
                    * 3600.0 * g.lunghezza * g.altezza / 1000000.0;
}

bool CPluvinaView::RisultatiNellaFinestra() const
{
    const double v = m_pRisultati->velGas;
    const int l = m_pGeom->lunghezza;
    return v >= m_velMin && v <= m_velMax && l >= m_nLunghezzaMin && l <= m_nLunghezzaMax;
}

// The next length-to-height ratio; false after the last one.
bool CPluvinaView::ProssimaFase(bool indietro)
{
    if (++m_nRapporto > 4)
        return false;
    ++m_nRiga;
    CercaLunghezza();
    if (indietro)
        m_pGeom->lunghezza -= m_nPassoLunghezza;
    m_pGeom->configurazioneCircuiti = 1;
    return true;
}

int CPluvinaView::CaricaRigaLunghezza(int riga)
{
    geom& g = *m_pGeom;
    dim& d = *m_pDim;
    const bool velocita = VelocitaFrontale();
    if (riga == 2) {
        CercaLunghezza();
        if (!velocita)
            g.lunghezza -= m_nPassoLunghezza;
        m_bPrimaRiga = false;
        d.passoAutomatico = true;
        ++m_nRiga;
    }
    if (m_bPrimaRiga) {
        g.configurazioneCircuiti = 1;
        // With a flow (not a face velocity) the first row is the form's own
        // coil: it sets the pressure-drop limit of the rows that follow.
        if (!velocita) {
            ++m_nRiga;
            return RIGA_CALCOLA;
        }
        m_velCorrente += 0.25;
        g.altezza = g.tubi * g.passoTubi;
        g.configurazioneCircuiti = g.ranghi - 1;
        if (m_velCorrente > m_velMax)
            return RIGA_FINE;
        PortataDaVelocita();
        ++m_nRiga;
        return RIGA_CALCOLA;
    }
    if (d.passoAutomatico && !g.tuboLiscio) {
        g.passoAletta = m_comboPassoAlette->RetrieveCol(1).toDouble();
        g.SelezionaCoefficienti();
    }
    // One more tube at a time on the same face.
    if (m_nPassiTubi < m_nMaxPassiTubi) {
        ++m_nPassiTubi;
        ++g.tubi;
        ++m_nRiga;
        g.configurazioneCircuiti = g.ranghi - 1;
        return RIGA_CALCOLA;
    }
    m_nPassiTubi = 0;
    // The face velocity in steps of 0.25 m/s.
    if (velocita) {
        m_velCorrente += 0.25;
        g.altezza = g.tubi * g.passoTubi;
        if (m_velCorrente <= m_velMax) {
            PortataDaVelocita();
            ++m_nRiga;
            g.configurazioneCircuiti = g.ranghi - 2;
            return RIGA_CALCOLA;
        }
        m_velCorrente = m_velMin;
        PortataDaVelocita();
    }
    // The next face.
    g.configurazioneCircuiti = g.ranghi - 1;
    if (RisultatiNellaFinestra())
        ++m_nRiga;
    if (m_pRisultati->velGas < m_velMin || g.lunghezza > m_nLunghezzaMax) {
        if (!ProssimaFase(true))
            return RIGA_FINE;
    }
    const double rapporto = m_rapporti[static_cast<std::size_t>(m_nRapporto)];
    const int tubiPrima = g.tubi;
    const auto passo = [&] {
        g.lunghezza += m_nPassoLunghezza;
        g.tubi = g.passoTubi > 0.0 ? static_cast<int>(g.lunghezza / rapporto / g.passoTubi) : 0;
        g.altezza = g.tubi * g.passoTubi;
    };
    passo();
    if (m_nRapporto == 0 && g.passoTubi > 0.0) {
        // A square face: the length follows the height.
        while (g.tubi == tubiPrima)
            passo();
        g.lunghezza = static_cast<int>(g.altezza);
    }
    if (g.altezza > m_nAltezzaMax) {
        if (!ProssimaFase(false))
            return RIGA_FINE;
    }
    return RIGA_CALCOLA;
}

void CPluvinaView::SalvaSelezioni()
{
    m_salvate.geometria = m_comboGeometria->RetrieveValue();
    m_salvate.tubo = m_comboTubi->RetrieveValue();
    m_salvate.aletta = m_comboAlette->RetrieveValue();
    m_salvate.telaio = m_comboTelaio->RetrieveValue();
    m_salvate.collettore = m_comboCollettori->RetrieveValue();
    m_salvate.passoAletta = m_comboPassoAlette->RetrieveCol(1).toDouble();
    m_salvate.tubi = m_pGeom->tubi;
    m_salvate.materialeAletta = m_comboAlette->RetrieveCol(4).toInt();
    m_salvate.spessoreAletta = m_comboAlette->RetrieveCol(2).toDouble();
    m_salvate.altezza = m_nAltezza;
}

void CPluvinaView::RipristinaSelezioni()
{
    m_comboGeometria->SelectValue(m_salvate.geometria);
    m_comboGeometria->CaricaComboDipendenti();
    OnAggiornaPassoAlette();
    m_comboTubi->SelectValue(m_salvate.tubo);
    m_comboAlette->SelectValue(m_salvate.aletta);
    m_comboTelaio->SelectValue(m_salvate.telaio);
    m_comboCollettori->SelectValue(m_salvate.collettore);
    m_comboPassoAlette->SelectColValue(1, m_salvate.passoAletta);
}

// The geometry of the LUMO edition with the same tube and fin on another
// tube pitch; nothing when the list has none.
static std::optional<long> GeometriaGemella(const geom& g, int passoTubi)
{
    ADORecSet rs(theApp().m_pConnBatterie);
    const QVariantList ditta{g_nDitta};
    if (!rs.OpenQuery(adOpenStatic, QStringLiteral("GEOMETRIE: INFO GENERALI"), &ditta, adLockReadOnly))
        return std::nullopt;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        if (rs.GetFieldValue(6).toInt() == passoTubi && rs.GetFieldValue(2).toString().toStdString() == g.tubo.codice
            && rs.GetFieldValue(3).toString().toStdString() == g.aletta.codice && rs.GetFieldValue(7).toInt() == 2)
            return rs.GetFieldValue(0).toLongLong();
    }
    return std::nullopt;
}

// Loads a candidate geometry into the form and the records; RIGA_SALTA when
// the form refuses it, else 0.
int CPluvinaView::CaricaGeometriaRiga(int riga, long idGeometria)
{
    geom& g = *m_pGeom;
    dim& d = *m_pDim;
    if (idGeometria == 2 && g.passoAletta > 6.0) {
        g.passoAletta = 6.0;
        m_comboPassoAlette->SelectColValue(1, 6.0);
    }
    m_comboGeometria->SelectValue(idGeometria);
    m_comboGeometria->CaricaComboDipendenti();
    OnAggiornaPassoAlette();
    m_comboAlette->Find(QStringLiteral("SPESSORE = %1 AND IDMATER = %2")
                            .arg(QString::number(m_salvate.spessoreAletta, 'f', 3))
                            .arg(m_salvate.materialeAletta));
    if (g_nDitta == DITTA_LUMO) {
        if (idGeometria == 8 || idGeometria == 9) {
            m_comboTubi->Find(QStringLiteral("IDMATER = %1 ").arg(g.tubo.tipoMateriale));
            m_comboAlette->Find(QStringLiteral("IDMATER = %1 ").arg(g.aletta.tipoMateriale));
        } else {
            m_comboTubi->Find(QStringLiteral("IDMATER = %1 AND SPES = %2")
                                  .arg(g.tubo.tipoMateriale)
                                  .arg(QString::number(g.tubo.spessore, 'f', 2)));
        }
    } else if (m_nModoOttimizza == 3) {
        m_comboTelaio->SelectValue(m_salvate.telaio);
        const double w = m_salvate.spessoreTuboRiga2;
        const int materiale = g.tubo.tipoMateriale;
        const auto tubo = [&](double spessore) {
            m_comboTubi->Find(QStringLiteral("IDMATER = %1 AND SPES = %2").arg(materiale).arg(QString::number(spessore, 'f', 2)));
        };
        if (m_salvate.geometria == 2 && w > 0.35)
            tubo(0.75);
        else if (m_salvate.geometria != 2 && w > 0.4)
            tubo(idGeometria == 2 ? 0.6 : w);
    }
    if (!LeggiDati(nullptr))
        return RIGA_SALTA;
    m_comboCollettori->SelectValue(m_salvate.collettore);
    PassiAlettaDaCombo();
    for (int i = 0; i < m_comboPassoAlette->count(); ++i) {
        const int r = m_comboPassoAlette->RigaElemento(i);
        if (r >= 0 && m_comboPassoAlette->Records().Valore(r, 1).toDouble() >= g.passoAletta - 1e-9) {
            m_comboPassoAlette->setCurrentIndex(i);
            break;
        }
    }
    g.passoAletta = m_comboPassoAlette->RetrieveCol(1).toDouble();
    g.idCoeff = m_comboGeometria->RetrieveCol(QStringLiteral("IDCOEFF")).toInt();
    RigheInGeometria();
    m_pDoc->CaricaCoefficienti(&g, false);
    g.SelezionaCoefficienti();
    if (riga > 1 && g.passoTubi > 0.0)
        g.tubi = static_cast<int>(m_salvate.altezza / g.passoTubi);
    g.altezza = g.tubi * g.passoTubi;
    (void)d;
    return 0;
}

int CPluvinaView::CaricaRigaOttimizza(int riga)
{
    geom& g = *m_pGeom;
    g.configurazioneCircuiti = 1;
    if (riga == 1) {
        SalvaSelezioni();
        m_geometrieAlternative = {static_cast<double>(m_salvate.geometria), 0.0, 0.0, 0.0};
        std::size_t n = 1;
        for (const long id : {1L, 2L, 94L})
            if (id != m_salvate.geometria && n < m_geometrieAlternative.size())
                m_geometrieAlternative[n++] = static_cast<double>(id);
        if (g_nDitta == DITTA_LUMO && !Uguale(g.passoTubi, 48.0)) {
            const auto gemella = GeometriaGemella(g, 48);
            if (!gemella)
                return RIGA_FINE;
            g.idGeometria = static_cast<int>(*gemella);
            g.tubi = static_cast<int>(m_salvate.altezza / 48.0);
            if (CaricaGeometriaRiga(riga, *gemella) == RIGA_SALTA)
                return RIGA_SALTA;
        }
        return RIGA_CALCOLA;
    }
    if (riga == 2) {
        m_salvate.spessoreTuboRiga2 = g.tubo.spessore;
        m_salvate.spessoreAlettaRiga2 = g.aletta.spessore;
    }
    const long geometria = g.idGeometria;
    if (m_nModoOttimizza == 2 && riga <= 6) {
        g.passoAletta = m_comboPassoAlette->RetrieveCol(1).toDouble();
        const double alettaLista = m_comboAlette->RetrieveCol(2).toDouble();
        const double tuboLista = m_comboTubi->RetrieveCol(3).toDouble();
        const bool serie1 = TraGeometrie(geometria, {1, 8, 84});
        bool regola = false;
        if (serie1 && Uguale(alettaLista, g.aletta.spessore) && g.aletta.spessore < 0.2) {
            g.aletta.spessore = 0.2;
            regola = true;
        } else if (TraGeometrie(geometria, {2, 9, 85}) && Uguale(alettaLista, g.aletta.spessore)
                   && Uguale(g.aletta.spessore, m_salvate.spessoreAletta)) {
            g.aletta.spessore = 0.2;
            regola = true;
        } else if (serie1 && Uguale(tuboLista, g.tubo.spessore) && m_salvate.spessoreTuboRiga2 < 1.0
                   && (Uguale(g.tubo.spessore, 0.4) || Uguale(g.tubo.spessore, 0.75))) {
            g.aletta.spessore = m_salvate.spessoreAletta;
            g.tubo.spessore = Uguale(g.tubo.spessore, 0.4) ? 0.75 : 1.0;
            g.tubo.diametroInterno = g.tubo.diametroEsterno - 2.0 * g.tubo.spessore;
            regola = true;
        } else if (serie1 && Uguale(alettaLista, g.aletta.spessore) && Uguale(g.aletta.spessore, m_salvate.spessoreAletta)) {
            g.aletta.spessore = 0.2;
            regola = true;
        }
        if (regola) {
            ++m_nRiga;
            return RIGA_CALCOLA;
        }
    }

    // Another geometry.
    g.passoAletta = m_comboPassoAlette->RetrieveCol(1).toDouble();
    std::optional<long> prossima;
    if (g_nDitta == DITTA_JOV) {
        if (Uguale(geometria, m_geometrieAlternative[3]) && riga > 3)
            prossima.reset();
        else if (m_nModoOttimizza == 3)
            prossima = riga - 1 < 4 ? static_cast<long>(m_geometrieAlternative[static_cast<std::size_t>(riga - 1)]) : 0L;
        else
            prossima = geometria == 1 ? 2 : 1;
    } else if (g_nDitta == DITTA_LUMO) {
        if (geometria == 8) {
            prossima = 9;
        } else {
            const int passo = static_cast<int>(g.passoTubi);
            if (passo != 40)
                prossima = GeometriaGemella(g, passo == 60 ? 40 : passo == 48 ? 60 : 48);
        }
    } else {
        prossima = geometria == 84 ? 85 : 84;
    }
    if (!prossima || *prossima <= 0 || (m_nModoOttimizza == 3 && riga == 4)) {
        RipristinaSelezioni();
        UpdateData(true);
        return RIGA_FINE;
    }
    if (CaricaGeometriaRiga(riga, *prossima) == RIGA_SALTA)
        return RIGA_SALTA;
    ++m_nRiga;
    if (riga >= 7) {
        RipristinaSelezioni();
        return RIGA_FINE;
    }
    return RIGA_CALCOLA;
}

double CPluvinaView::NumeroCella(int riga, int colonna) const
{
    return NumeroCellaRisultati(*m_griglia->Parametri(), riga, colonna);
}

QString CPluvinaView::TestoCella(int riga, int colonna) const
{
    return m_griglia->Parametri()->TestoMostrato(riga, colonna);
}

int CPluvinaView::RigheGriglia() const
{
    return m_griglia->Parametri()->NumeroRighe();
}

void CPluvinaView::ColoraRighe(int da, int a, QRgb colore)
{
    if (da > a)
        return;
    CIntervalloCelle righe = CIntervalloCelle::Celle(da, 1, a, COLONNE_GRIGLIA);
    righe.tipo = CIntervalloCelle::Tipo::Righe;
    m_griglia->Parametri()->SetStile(righe, CStileCella().Sfondo(QColor(colore)));
}

void CPluvinaView::ScriviRisultati(int riga, int stato)
{
    const risultato& r = *m_pRisultati;
    const geom& g = *m_pGeom;
    const dim& d = *m_pDim;
    CParametriGriglia* p = m_griglia->Parametri();
    const bool valido = StatoConRisultati(m_nTipo, r.errore);
    if (BatteriaStandard()) {
        if (!valido || stato == RIGA_SALTA)
            return;
        if (m_nMarcaRiga == MARCA_RECORD) {
            if (RigheGriglia() > 2)
                return;
            const int tipo = m_tipoDato->currentIndex();
            bool resa = false;
            if (tipo == 2)
                resa = m_tAria <= m_tLiquido ? r.tUscitaGas >= m_valoreRichiesto : r.tUscitaGas <= m_valoreRichiesto;
            else
                resa = r.potenza >= 0.97 * m_valoreRichiesto * (tipo == 1 ? 860.0 : 1.0);
            if (!resa)
                return;
        }
    } else if (m_nModoOttimizza == 1) {
        if (riga == 1) {
            m_dpMax = std::max(1.2 * r.dpGas, 300.0);
            if (VelocitaFrontale()) {
                m_velMin = m_portataAria - 0.25;
                m_velMax = m_portataAria + 0.25;
            }
        }
        const bool scrivi = (RisultatiNellaFinestra() && r.dpGas <= m_dpMax) || m_bPrimaRiga;
        if (!scrivi || !valido || stato == RIGA_SALTA)
            return;
    }

    int rg = std::min(m_nRiga, RigheGriglia() + 1);
    m_nRiga = rg;
    if (rg > RigheGriglia())
        p->InserisciRighe(rg, 1);
    ScriviColonneRisultati(*p, rg, r, g, d, m_pDoc->m_maker, m_nTipo, &m_pDoc->m_liquidoCalcolo);
    const auto numero = [&](int colonna, double valore, int decimali = 2) { p->SetNumero(rg, colonna, RoundTo(valore, decimali)); };
    numero(30, g.tubo.spessore);
    numero(31, g.aletta.spessore);
    numero(32, g.idGeometria, 0);
    numero(33, g.tubo.tipoMateriale, 0);
    numero(34, g.aletta.tipoMateriale, 0);
    numero(35, g.telaio.id, 0);
    // The header sizes a row was rated with, for taking it back into the form.
    numero(36, g.collettoreIn.dimensione, 0);
    numero(37, g.collettoreOut.dimensione, 0);
}

void CPluvinaView::CalcolaPrezzo(int /*riga*/)
{
    const QString sezione = g_nDitta == DITTA_LUMO ? QStringLiteral("LUMO") : CPluvinaApp::SezioneDitta(g_nDitta);
    if (theApp().GetProfileInt(sezione, QStringLiteral("Prezzi"), 0) == 0)
        return;
    if (!StatoConRisultati(m_nTipo, m_pRisultati->errore))
        return;
    CPluvinaDoc& doc = *m_pDoc;
    // A fluid outside the pressure-equipment table has no category: said once, not on every row.
    const int categoria = CMaker::CercaFluidoPED(m_pDim->liquido.id).gruppo == -1 ? -1 : doc.CategoriaPED();
    m_prezzo = PrezzoGriglia(doc, *m_pGeom, *m_pDim, doc.m_nTipoCalcolo, m_prezzo.moltiplicatore, categoria,
                             &m_dettaglioPrezzo);
    const double prezzo = m_prezzo.prezzo;
    if (prezzo <= 0.0)
        return;
    CParametriGriglia* p = m_griglia->Parametri();
    const bool lumo = g_nDitta == DITTA_LUMO;
    const double ore = m_dettaglioPrezzo[dettaglioCosti::TEMPI] / 3600.0;
    const auto denaro = [p, prezzo](int riga, int colonna) {
        p->SetStile(CIntervalloCelle::Cella(riga, colonna), CStileCella().Denaro());
        p->SetNumero(riga, colonna, RoundTo(prezzo, 2));
    };
    if (m_nRiga == 2) {
        if (RigheGriglia() != 2)
            return;
        if (BatteriaStandard())
            denaro(2, 5);
        else
            p->SetTesto(2, 5, QStringLiteral("100.0"));
        denaro(2, 27);
        if (lumo)
            p->SetNumero(2, 28, RoundTo(ore, 2));
        m_prezzoRiferimento = prezzo;
        return;
    }
    if (m_prezzoRiferimento == 0.0 || m_nRiga != RigheGriglia())
        return;
    denaro(m_nRiga, 27);
    if (lumo)
        p->SetNumero(m_nRiga, 28, RoundTo(ore, 2));
    if (BatteriaStandard())
        denaro(m_nRiga, 5);
    else
        p->SetNumeroFisso(m_nRiga, 5, prezzo / m_prezzoRiferimento * 100.0, 1);
}

void CPluvinaView::FineCalcolo(int)
{
    m_pDoc->m_geom.configurazioneCircuiti = 1;
    m_pLiquidoCalcolo = nullptr;
    CParametriGriglia* p = m_griglia->Parametri();
    int righe = RigheGriglia();
    if (BatteriaStandard()) {
        m_pBatterieStandard.reset();
        if (righe >= 2) {
            CIntervalloCelle ultima = CIntervalloCelle::Celle(righe, 1, righe, COLONNE_GRIGLIA);
            ultima.tipo = CIntervalloCelle::Tipo::Righe;
            p->SetStile(ultima, CStileCella().Sfondo(QColor(COLORE_EVIDENZIATO)));
        }
        m_pDim->passoAutomatico = false;
        p->BloccaAggiornamenti(false);
        return;
    }
    if (m_nModoOttimizza == 1 && righe > 1) {
        // Bands of 10 % of the reference price, cheapest first.
        p->SetRigheFisse(1);
        p->OrdinaRighe(5, true);
        int colore = 1;
        int inizio = 2;
        double banda = std::floor(NumeroCella(2, 5) / 10.0) * 10.0;
        for (int r = 2; r <= righe; ++r) {
            const double valore = NumeroCella(r, 5);
            if (m_bOttimizzaLunghezza && valore > 110.0) {
                p->NascondiRighe(r, righe);
                righe = r - 1;
                break;
            }
            if (valore > banda + 10.0) {
                ColoraRighe(inizio, r - 1, COLORI[static_cast<std::size_t>(colore)]);
                colore = colore == 1 ? 3 : 1;
                inizio = r;
                banda = std::floor(valore / 10.0) * 10.0;
            }
        }
        ColoraRighe(inizio, righe, COLORI[static_cast<std::size_t>(colore)]);
        for (int r = 2; r <= righe; ++r)
            if (TestoCella(r, 5).trimmed() == QLatin1String("100.0") || NumeroCella(r, 5) == 100.0)
                ColoraRighe(r, r, COLORE_EVIDENZIATO);
    } else if ((m_nModoOttimizza == 2 || m_nModoOttimizza == 3) && righe > 1) {
        const auto colonna = [&](int c, QRgb colore) {
            CIntervalloCelle col = CIntervalloCelle::Celle(1, c, righe, c);
            col.tipo = CIntervalloCelle::Tipo::Colonne;
            p->SetStile(col, CStileCella().Sfondo(QColor(colore)));
        };
        colonna(30, qRgb(255, 255, 0));
        colonna(31, qRgb(255, 255, 0));
        colonna(5, qRgb(0, 128, 255));
    }
    p->BloccaAggiornamenti(false);
    m_griglia->SetCellaCorrente(2, 1);
}

int CPluvinaView::GetPercentualeFase(int)
{
    return static_cast<int>((m_nRapporto + 1) / 5.0 * 100.0);
}

void CPluvinaView::ImpostaGrigliaRisultati()
{
    CParametriGriglia* p = m_griglia->Parametri();
    p->BloccaAggiornamenti(true);
    p->NascondiColonne(22, 23, m_nTipo == TB_MONOFASE);
    p->SetLarghezzaPredefinita(55);
    p->SetLarghezzaColonna(0, static_cast<int>(20 * logicalDpiX() / 96.0));
    p->SetAltezzaRiga(0, 50);
    const std::pair<int, QString> intestazioni[] = {
        {4, TestoVista(72970, "Coil code")}, {5, QStringLiteral("k")},          {6, QStringLiteral("R")},
        {7, QStringLiteral("Pa")},           {8, QStringLiteral("L")},          {9, QStringLiteral("A")},
        {10, TestoVista(213042, "Gas vel.")}, {11, TestoVista(213043, "Gas dp")}, {12, TestoVista(213044, "Liq. vel.")},
        {13, TestoVista(213045, "Liq. dp")}, {14, QStringLiteral("M")},  {30, TestoVista(187520, "Tube wall thickness")},
        {31, TestoVista(187240, "Fin thickness")}, {29, TestoVista(10070, "Air flow")}, {27, TestoVista(70540, "Price")},
        {28, TestoVista(213046, "Hours")}};
    for (const auto& [colonna, testo] : intestazioni)
        p->SetTesto(0, colonna, testo);
    // The duty column is headed by the duty's kind as the form names it, the
    // print-mark column by nothing.
    p->SetTesto(0, 15, m_tipoDato->itemText(m_pDim->tipoDato == 1 ? 1 : 0));
    p->SetTesto(0, 2, QStringLiteral(" "));
    std::string unita;
    ConvertiPortataAria(0.0, *m_pDim, 0.0, 0.0, &unita, false, &m_pDoc->m_liquidoCalcolo);
    const std::pair<int, QString> unitaRiga[] = {{5, QStringLiteral(" // ")}, {7, QStringLiteral("mm")},
                                                 {8, QStringLiteral("mm")},   {9, QStringLiteral("mm")},
                                                 {10, QStringLiteral("m/s")},  {11, QStringLiteral("Pa")},
                                                 {12, QStringLiteral("m/s")}, {13, QStringLiteral("kPa")},
                                                 {29, QString::fromStdString(unita)}};
    if (p->NumeroRighe() < 1)
        p->SetNumeroRighe(1);
    for (const auto& [colonna, testo] : unitaRiga)
        p->SetTesto(1, colonna, testo);
}

void CPluvinaView::CercaLunghezza()
{
    m_nLunghezzaCercata = CercaLunghezzaBatteria(
        {.lunghezzaMin = m_nLunghezzaMin, .lunghezzaMax = m_nLunghezzaMax, .passo = m_nPassoLunghezza,
         .altezzaMax = m_nAltezzaMax, .velMin = m_velMin, .velMax = m_velMax,
         .rapporto = m_rapporti[static_cast<std::size_t>(std::clamp(m_nRapporto, 0, 4))],
         .fattoreDensita = m_fattoreDensita, .umiditaAssoluta = m_umiditaAssoluta},
        *m_pGeom, m_pDim->portataAria);
}
