// The result grid's rows: read back into the records, shown in the results
// sheet, given a fan, taken into the form and calculated, or printed with
// the batch print of the marked rows.
#include "CPluvinaView.h"

#include "ADORecSet.h"
#include "CColonneCalcolo.h"
#include "CDAOCombo.h"
#include "CGeometriaC.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CRigaScrittura.h"
#include "CSelEdit.h"
#include "CParametriGriglia.h"
#include "CSelectCoilGridWnd.h"
#include "CTransazione.h"
#include "DatiCalcolo.h"
#include "Fluidi.h"
#include "Interazione.h"
#include "Messaggi.h"
#include "Numeri.h"
#include "RisultatiCalcolo.h"
#include "ServiziVista.h"
#include "TestiVista.h"

#include <cmath>

namespace {

// Columns of the result grid a row is read back from.
enum ColonnaGriglia : int {
    C_STAMPA = 2, C_CODICE = 4, C_PREZZO_RELATIVO = 5, C_RANGHI = 6, C_PASSO = 7, C_LUNGHEZZA = 8, C_ALTEZZA = 9,
    C_VEL_GAS = 10, C_DP_GAS = 11, C_VEL_LIQ = 12, C_DP_LIQ = 13, C_MARGINE = 14, C_POTENZA = 15, C_T_GAS = 16,
    C_UR_GAS = 17, C_T_LIQ = 18, C_PORTATA_LIQ = 19, C_CIRCUITI = 20, C_RAPPORTO = 21, C_CONDENSA = 22,
    C_DESCRIZIONE = 23, C_PASSO_RANGHI = 24, C_VALORE160 = 25, C_VALORE168 = 26, C_PORTATA_ARIA = 29,
    C_SPESSORE_TUBO = 30, C_SPESSORE_ALETTA = 31, C_GEOMETRIA = 32, C_MATERIALE_TUBO = 33, C_MATERIALE_ALETTA = 34,
    C_TELAIO = 35, C_COLLETTORE_IN = 36, C_COLLETTORE_OUT = 37,
};

} // namespace

void CPluvinaView::LeggiRigaGriglia(int riga)
{
    risultato& r = *m_pRisultati;
    geom& g = *m_pGeom;
    dim& d = *m_pDim;
    const auto n = [&](int colonna) { return NumeroCella(riga, colonna); };
    r.potenza = d.tipoDato == 1 ? n(C_POTENZA) * 860.0 : std::trunc(n(C_POTENZA));
    r.margine = n(C_MARGINE);
    r.tUscitaGas = n(C_T_GAS);
    r.urUscitaGas = n(C_UR_GAS);
    r.velGas = n(C_VEL_GAS);
    r.dpGas = n(C_DP_GAS);
    r.tUscitaLiquido = n(C_T_LIQ);
    r.portataLiquido = n(C_PORTATA_LIQ);
    r.velLiquido = n(C_VEL_LIQ);
    r.dpLiquido = n(C_DP_LIQ);
    r.ranghi = static_cast<int>(n(C_RANGHI));
    r.circuiti = static_cast<int>(n(C_CIRCUITI));
    r.rapportoST = n(C_RAPPORTO);
    r.condensa = n(C_CONDENSA);
    r.sottoraffreddamento = n(C_VALORE160);
    r.titoloUscita = n(C_VALORE168);
    g.passoRanghi = n(C_PASSO_RANGHI);
    g.ranghi = r.ranghi;
    g.circuiti = r.circuiti;
    g.descrizioneBatteria = TestoCella(riga, C_DESCRIZIONE).toStdString();
    g.codiceBatteria = TestoCella(riga, C_CODICE).toStdString();
    g.lunghezza = static_cast<int>(n(C_LUNGHEZZA));
    if (g.passoTubi > 0.0)
        g.tubi = static_cast<int>(n(C_ALTEZZA) / g.passoTubi);
    g.passoAletta = g.tuboLiscio ? 0.0 : n(C_PASSO);
    d.portataAria = RoundTo(ConvertiPortataAria(n(C_PORTATA_ARIA), d, d.tAriaIngresso, d.umiditaIngresso, nullptr, false,
                                                &m_pDoc->m_liquidoCalcolo),
                            2);
}

long CPluvinaView::OnRigaRisultati(int riga)
{
    m_nRigaSelezionata = riga;
    LeggiRigaGriglia(riga);
    geom& g = *m_pGeom;
    m_pRisultati->passoAlette = NumeroCella(riga, C_PASSO);
    if (!g.pMaker)
        g.pMaker = &m_pDoc->m_maker;
    g.tubo.spessore = NumeroCella(riga, C_SPESSORE_TUBO);
    g.aletta.spessore = NumeroCella(riga, C_SPESSORE_ALETTA);
    g.idGeometria = static_cast<int>(NumeroCella(riga, C_GEOMETRIA));
    g.tubo.tipoMateriale = static_cast<int>(NumeroCella(riga, C_MATERIALE_TUBO));
    g.aletta.tipoMateriale = static_cast<int>(NumeroCella(riga, C_MATERIALE_ALETTA));
    g.telaio.id = static_cast<int>(NumeroCella(riga, C_TELAIO));
    SchedaRisultati(m_pRisultati, nullptr, 0, m_nTipo);
    return 0;
}

long CPluvinaView::OnRigaVentilatore(int riga)
{
    const dim& d = *m_pDim;
    DatiVentilatore dati;
    dati.portataAria = RoundTo(ConvertiPortataAria(NumeroCella(riga, C_PORTATA_ARIA), d, d.tAriaIngresso,
                                                   d.umiditaIngresso, nullptr, false, &m_pDoc->m_liquidoCalcolo),
                               2);
    dati.tAria = d.tAriaIngresso;
    dati.dpAria = std::trunc(NumeroCella(riga, C_DP_GAS));
    dati.lunghezza = static_cast<int>(NumeroCella(riga, C_LUNGHEZZA));
    dati.altezza = static_cast<int>(NumeroCella(riga, C_ALTEZZA));
    if (ServiziVista().selezioneVentilatore)
        ServiziVista().selezioneVentilatore(dati);
    else
        ServizioMancante(QStringLiteral("CDlgSelectFan"));
    return 0;
}

long CPluvinaView::OnGrigliaDoppioClick(int riga)
{
    if (riga <= 0 || riga > RigheGriglia())
        return 1;
    CPluvinaDoc& doc = *m_pDoc;
    geom& g = *m_pGeom;
    if (g_nDitta != DITTA_LUMO)
        MostraOpzioniCostruttive(true);
    const long geometria = static_cast<long>(NumeroCella(riga, C_GEOMETRIA));
    if (geometria != m_comboGeometria->RetrieveValue()) {
        m_comboGeometria->SelectValue(geometria);
        m_comboGeometria->CaricaComboDipendenti();
    }
    doc.m_geom.passoTubi = static_cast<int16_t>(m_comboGeometria->RetrieveCol(QStringLiteral("ALTEZZA")).toInt());
    m_comboTubi->Find(QStringLiteral("IDMATER = %1 AND SPES = %2")
                          .arg(static_cast<int>(NumeroCella(riga, C_MATERIALE_TUBO)))
                          .arg(QString::number(NumeroCella(riga, C_SPESSORE_TUBO), 'f', 2)));
    m_comboAlette->Find(QStringLiteral("IDMATER = %1 AND SPESSORE = %2")
                            .arg(static_cast<int>(NumeroCella(riga, C_MATERIALE_ALETTA)))
                            .arg(QString::number(NumeroCella(riga, C_SPESSORE_ALETTA), 'f', 3)));
    m_comboTelaio->SelectValue(static_cast<long>(NumeroCella(riga, C_TELAIO)));

    // What a standard coil changes on the form and puts back after the run.
    const int tipoDato = m_tipoDato->currentIndex();
    const int tipoDatoLiquido = m_tipoDatoLiquido->currentIndex();
    const int tipoLunghezza = m_tipoLunghezza->currentIndex();
    const double valoreRichiesto = m_valoreRichiesto;
    const double valoreLiquido = m_valoreLiquido;
    const int lunghezza = m_nLunghezza;

    m_nLunghezza = static_cast<int>(NumeroCella(riga, C_LUNGHEZZA));
    m_nAltezza = static_cast<int>(NumeroCella(riga, C_ALTEZZA));
    m_nTubi = doc.m_geom.passoTubi > 0.0 ? static_cast<int>(m_nAltezza / doc.m_geom.passoTubi) : 0;
    if (m_tipoLunghezza->currentIndex() == 1)
        m_nLunghezza = static_cast<int>(g.lunghezzaAlt);
    if (m_tipoAltezza->currentIndex() == 1)
        m_nAltezza = static_cast<int>(g.altezzaAlt);
    m_comboPassoAlette->SelectColValue(1, NumeroCella(riga, C_PASSO));
    const bool standard = BatteriaStandard();
    if (standard) {
        m_pDim->passoAutomatico = false;
        m_tipoDatoLiquido->setCurrentIndex(1);
        g.configurazioneCircuiti = static_cast<int>(NumeroCella(riga, C_RANGHI));
        g_collettoriAutomatici = false;
        m_tipoLunghezza->setCurrentIndex(0);
        g.collettoreIn.numero = g.collettoreOut.numero = g.attaccoIn.numero = g.attaccoOut.numero = 1;
        m_valoreLiquido = NumeroCella(riga, C_CIRCUITI);
        // The header sizes come from the columns the batch wrote them into.
        g.collettoreIn.dimensione = g.attaccoIn.diametro = static_cast<int>(NumeroCella(riga, C_COLLETTORE_IN));
        g.collettoreOut.dimensione = g.attaccoOut.diametro = static_cast<int>(NumeroCella(riga, C_COLLETTORE_OUT));
    }
    UpdateData(false);
    const bool opzioneMono = g_opzioneMono;
    if (opzioneMono) {
        SendMessage(window(), WM_PROPRIETA_CALCOLO, 1, 0);
        g_opzioneMono = false;
        SendMessage(window(), WM_PROPRIETA_CALCOLO, 1, 1);
    }
    Calcola();
    if (standard) {
        m_tipoDato->setCurrentIndex(tipoDato);
        m_tipoDatoLiquido->setCurrentIndex(tipoDatoLiquido);
        m_tipoLunghezza->setCurrentIndex(tipoLunghezza);
        m_valoreRichiesto = valoreRichiesto;
        m_valoreLiquido = valoreLiquido;
        m_nLunghezza = lunghezza;
        UpdateData(false);
    }
    if (opzioneMono) {
        g_opzioneMono = true;
        SendMessage(window(), WM_PROPRIETA_CALCOLO, 1, 1);
    }
    return 1;
}

std::unique_ptr<CReportCalcolo> CPluvinaView::CreaStampa()
{
    if (!ServiziVista().creaReport) {
        ServizioMancante(QStringLiteral("CStampa"));
        return nullptr;
    }
    return ServiziVista().creaReport(TipoReport::Edizione, this);
}

int CPluvinaView::InizioStampa(CReportCalcolo* stampa)
{
    m_nRigaSelezionata = 0;
    for (int r = 2; r <= RigheGriglia(); ++r)
        if (NumeroCella(r, C_STAMPA) != 0.0) {
            m_nRigaSelezionata = r;
            break;
        }
    if (m_nRigaSelezionata == 0 || !stampa)
        return RIGA_FINE;
    stampa->m_pGeom = m_pGeom;
    stampa->m_pDim = m_pDim;
    stampa->m_pRisultato = m_pRisultati;
    stampa->m_pVista = this;
    if (!stampa->OpzioniBatch(1, QStringLiteral("Italiano")))
        return RIGA_FINE;
    // Each coil kind's rows go into its own table.
    ADOConn* conn = theApp().m_pConnCalcoli;
    if (!conn || !conn->IsOpen() || TabellaCalcolo(m_nTipo).isEmpty())
        return RIGA_FINE;
    --m_nRigaSelezionata;
    m_nTotale = 1;
    return ProssimaStampa(&m_nTotale, stampa);
}

int CPluvinaView::ProssimaStampa(int* /*riga*/, CReportCalcolo* stampa)
{
    int prossima = 0;
    for (int r = m_nRigaSelezionata + 1; r <= RigheGriglia(); ++r)
        if (NumeroCella(r, C_STAMPA) != 0.0) {
            prossima = r;
            break;
        }
    if (prossima == 0)
        return RIGA_FINE;
    m_nRigaSelezionata = prossima;
    LeggiRigaGriglia(prossima);
    m_pGeom->altezza = m_pGeom->tubi * m_pGeom->passoTubi;
    if (stampa)
        stampa->ProssimaPagina();
    return RIGA_CALCOLA;
}

int CPluvinaView::SalvaRiga(int /*riga*/)
{
    ADOConn* conn = theApp().m_pConnCalcoli;
    const QString tabella = TabellaCalcolo(m_nTipo);
    if (!conn || !conn->IsOpen() || tabella.isEmpty())
        return -1;
    const dim& d = *m_pDim;
    CTransazione transazione(*conn);
    if (!transazione.Aperta())
        return -1;
    CRigaScrittura riga(*conn, tabella);
    if (!riga.Valida())
        return -1;
    m_pDoc->SalvaDatiComuni(riga);
    riga.SetFieldValue(6, d.tipoDato + 1);
    riga.SetFieldValue(9, d.tipoUmidita);
    riga.SetFieldValue(11, d.unitaPortataAria);
    riga.SetFieldValue(8, ConvertiUmidita(d.tAriaIngresso, d.umiditaIngresso, d, nullptr, 1));
    riga.SetFieldValue(10, NumeroCella(m_nRigaSelezionata, C_PORTATA_ARIA));
    if (m_nTipo == TB_CONDENSATORE) {
        riga.SetFieldValue(43, d.tLiquidoIngresso - d.surriscaldamento);
        riga.SetFieldValue(45, d.pCondensazione);
        riga.SetFieldValue(48, d.surriscaldamento);
        riga.SetFieldValue(49, d.sottoraffreddamento);
        riga.SetFieldValue(15, 0.0);
        riga.SetFieldValue(13, 0.0);
        riga.SetFieldValue(14, 1);
        riga.SetFieldValue(47, 2);
        riga.SetFieldValue(50, d.liquido.id == 9 && g_tubiNonFissati ? 1 : 0);
    } else if (m_nTipo == TB_EVAPORATORE) {
        riga.SetFieldValue(13, d.bTempIngresso ? 0.0 : 1.0);
        riga.SetFieldValue(15, static_cast<double>(m_pGeom->circuiti));
        riga.SetFieldValue(16, 2);
        riga.SetFieldValue(42, d.tEvaporazione);
        riga.SetFieldValue(44, d.pEvaporazione);
        riga.SetFieldValue(48, d.surriscaldamento);
    } else {
        riga.SetFieldValue(16, d.tipoDatoLiquido + 1);
        riga.SetFieldValue(19, d.tipoGlicole);
        riga.SetFieldValue(18, static_cast<int>(d.glicole));
        riga.SetFieldValue(15, d.tipoDato == 3 || d.tipoDatoLiquido == 1 ? static_cast<double>(m_pGeom->circuiti)
                                                                         : d.potenzaLiquido);
        riga.SetFieldValue(12, d.tLiquidoIngresso);
        riga.SetFieldValue(13, d.unitaPortataLiquido == 0 ? d.tLiquidoUscita : d.portataLiquido);
        riga.SetFieldValue(14, d.unitaPortataLiquido + 1);
        if (d.liquido.id == 3) {
            const liq& l = m_pDoc->m_altroLiquido;
            riga.SetFieldValue(32, l.caloreSpecifico());
            riga.SetFieldValue(31, l.densita());
            riga.SetFieldValue(30, l.viscosita());
            riga.SetFieldValue(29, l.conducibilita());
            riga.SetFieldValue(33, QString::fromStdString(l.nome));
        }
    }
    const auto id = riga.Inserisci();
    if (!id || !transazione.Conferma())
        return -1;
    // The row is printed under the id it was stored with.
    return static_cast<int>(*id);
}

void CPluvinaView::FineStampa(int) {}
