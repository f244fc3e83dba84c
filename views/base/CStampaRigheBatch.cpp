#include "CStampaRigheBatch.h"
#include "ADORecSet.h"

#include "CCalcoloSchermata.h"
#include "CColonneCond.h"
#include "CColonneEvap.h"
#include "CColonneMono.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CRigheMemorizzate.h"
#include "DatiCalcolo.h"
#include "Fluidi.h"
#include "LimitiProgetto.h"
#include "LiquidoUtente.h"
#include "MotoriBatteria.h"
#include "PortataRefrigerante.h"
#include "risultato.h"

#include <algorithm>
#include <cmath>

std::unique_ptr<CColonneCalcolo> ColonneRigaBatch(int tipo, const dim& d, const geom& g, const DatiRigaStampa& dati)
{
    const double circuiti = d.tipoDatoLiquido != 0 ? static_cast<double>(g.circuiti) : 0.0;
    if (tipo == TB_CONDENSATORE) {
        auto c = std::make_unique<CColonneCond>();
        c->umidita = dati.umidita;
        c->portataAria = dati.portataAria;
        // The flow given to the engine (0 = the one it finds) as the
        // condenser screen shows it, in kg/h, its first unit.
        c->portataRefrigerante = PortataRefrigeranteDigitata(d.portataLiquido);
        c->unitaPortata = 0;
        c->circuiti = circuiti;
        c->circuitiDati = d.tipoDatoLiquido != 0;
        c->tCondensazione = d.tLiquidoIngresso - d.surriscaldamento;
        c->pCondensazione = d.pCondensazione;
        // The pair as the row gave it: a temperature its field shows as it
        // is (to the hundredth) was typed and rated, its pressure computed;
        // one with more digits is the saturation temperature of a typed
        // pressure. Stored so, the condenser screen reopens the row at the
        // pair it was rated at, not at the temperature of the rounded pressure.
        const double centesimi = c->tCondensazione * 100.0;
        c->pressioneData = std::abs(centesimi - std::round(centesimi)) > 1e-6;
        c->surriscaldamento = d.surriscaldamento;
        c->sottoraffreddamento = d.sottoraffreddamento;
        return c;
    }
    if (tipo == TB_EVAPORATORE) {
        auto c = std::make_unique<CColonneEvap>();
        c->umidita = dati.umidita;
        c->portataAria = dati.portataAria;
        c->circuiti = circuiti;
        c->circuitiDati = d.tipoDatoLiquido != 0;
        c->tEvaporazione = d.tEvaporazione;
        c->pEvaporazione = d.pEvaporazione;
        c->sovralimentato = dati.sovralimentato;
        if (dati.sovralimentato) {
            // In overfeed the condensing columns hold the circulation ratio and the liquid temperature.
            c->pCondensazione = d.statoRefrigerante808 > 0.0 ? 1.0 / d.statoRefrigerante808 : 1.0;
            c->tCondensazione = -1.0;
            c->surriscaldamento = d.valoreEvaporatore832;
            c->sottoraffreddamento = -1.0;
        } else {
            c->pCondensazione = d.pCondensazione;
            c->tCondensazione = d.tCondensazione;
            c->surriscaldamento = d.surriscaldamento;
            c->sottoraffreddamento = d.sottoraffreddamento;
        }
        return c;
    }
    if (tipo != TB_MONOFASE)
        return nullptr;
    auto c = std::make_unique<CColonneMono>();
    c->umidita = dati.umidita;
    c->portataAria = dati.portataAria;
    // The temperature given (the outlet one when the records say so) and
    // the other temperature or the flow in its unit, coded as the
    // single-phase screen stores its selectors: unit + 10 x selector + 11.
    const int unita = std::clamp(d.unitaPortataLiquido, 0, 4);
    const bool uscitaData = d.temperaturaData && unita != 0;
    c->tLiquido = uscitaData ? d.tLiquidoUscita : d.tLiquidoIngresso;
    c->modoLiquido = unita + 11 + (uscitaData ? 10 : 0);
    c->datoLiquido2 =
        unita == 0 ? d.tLiquidoUscita : ConvertiPortataLiquido(d.portataLiquido, d, d.tLiquidoIngresso, true);
    c->tipoDatoRichiesto = d.tipoDatoLiquido != 0 ? 1 : 0;
    c->datoLiquido = d.tipoDatoLiquido != 0 ? static_cast<double>(g.circuiti) : d.potenzaLiquido;
    c->percGlicole = d.glicole;
    c->tipoGlicole = d.tipoGlicole;
    return c;
}

int CategoriaDisegniBatteria(int tipo, long fluido, int cliente)
{
    constexpr long FLUIDO_VAPORE = 9;    // steam
    constexpr int CATEGORIA_VAPORE = 4; // the steam condensers' drawings
    if (tipo == TB_CONDENSATORE && g_nDitta != DITTA_LUMO && (cliente == 3 || cliente == -1))
        return fluido == FLUIDO_VAPORE ? CATEGORIA_VAPORE : TB_CONDENSATORE;
    return tipo;
}

namespace {

// The working position of drawing `disegno` as the drawing archive gives it;
// nothing when it cannot be read.
std::optional<int> PosizioneDelDisegno(int disegno)
{
    ADOConn* conn = theApp().m_pConnDiscfg;
    if (!conn || !conn->Ripristina())
        return std::nullopt;
    ADORecSet rs(conn);
    if (!rs.OpenSql(adOpenStatic, QStringLiteral("SELECT POSLAVORO FROM [ESECUZIONE DISEGNO] WHERE IDIMG = ?1"), {disegno},
                    adLockReadOnly)
        || rs.IsEOF())
        return std::nullopt;
    const QVariant posizione = rs.GetFieldValue(0);
    return posizione.isNull() ? std::nullopt : std::optional<int>(posizione.toInt());
}

// The drawing category a coil screen gives a coil of kind `tipo`: the
// customer's own when the customer has one, else the kind's.
int CategoriaDellaRiga(int tipo, long fluido, int cliente)
{
    const bool standard = cliente == 3 || cliente == 10 || cliente == -1;
    if (ADOConn* conn = theApp().m_pConnBatterie; !standard && conn && conn->Ripristina()) {
        ADORecSet rs(conn);
        if (rs.OpenSql(adOpenStatic,
                       QStringLiteral("SELECT CATEGORIA FROM CLIENTI WHERE IDCLIENTE = ?1 ORDER BY (DITTA = ?2) DESC, DITTA"),
                       {cliente, g_nDitta}, adLockReadOnly)
            && !rs.IsEOF())
            if (const int propria = rs.GetFieldValue(0).toInt(); propria != 0)
                return propria;
    }
    return CategoriaDisegniBatteria(tipo, fluido, cliente);
}

// What a row is stored with beside its records, as the document holds it
// for the row: its offer texts and terms, the price terms of the print, and,
// of a screen that holds a construction of its own, the construction
// (accessories, customer, drawing) its sheet is priced and drawn with. A row
// printed again with any of them changed is another calculation, not the one
// stored before under the same records. A screen that takes the construction
// of the coil screen in front leaves it out: a row printed again unchanged is
// not stored again because another screen came to the front meanwhile.
QStringList TestiMemorizzati(const CPluvinaDoc& doc, bool costruzionePropria)
{
    const CondizioniOfferta& o = doc.m_condizioniOfferta;
    QStringList t{doc.m_strCliente, doc.m_strRiferimento, doc.m_strPosizione, o.attenzione, o.offerta, o.consegna,
                  o.merceResa, o.imballo, o.pagamento, o.validita, o.note, o.note1, QString::number(o.tipoOfferta)};
    for (const double v : {doc.m_moltiplicatore, doc.m_extra, doc.m_cambio})
        t << QString::number(v, 'g', 17);
    t << QString::number(doc.m_nIdValuta) << QString::number(doc.m_nBatterie);
    if (!costruzionePropria)
        return t;
    const CCalcoloSchermata::Costruzione c = CCalcoloSchermata::CostruzioneDi(doc);
    for (const int v : {c.piastreEsterne, c.bordoAlto, c.boxCollettori, c.bacinellaPiana, c.bacinellaInclinata,
                        c.bacinellaIntermedia, c.separato, c.tipoSeparatore, c.daCanale, int{c.tipoBox},
                        int{c.codiceBacinella}, int{c.varianteSeparatore}, c.idCliente, c.idClienteCostruttore,
                        c.categoria, c.opzione, c.opzione2, c.opzione3, c.idModello, c.posLavoro, c.idDisegno, c.idImg})
        t << QString::number(v);
    t << c.modelloCliente;
    for (const double v : c.valoriCliente)
        t << QString::number(v, 'g', 17);
    return t;
}

} // namespace

CStampaRigheBatch::CStampaRigheBatch(CPluvinaDoc& doc, const std::optional<IntestazioneOfferta>& intestazione,
                                     CRigheMemorizzate* memorizzate, bool costruzionePropria)
    : m_doc(doc), m_stato(doc), m_materialeTubi(g_idMaterialeTubi), m_materialeAlette(g_idMaterialeAlette),
      m_memorizzate(memorizzate), m_intestazione(intestazione.value_or(IntestazioneOfferta{})),
      m_costruzionePropria(costruzionePropria)
{
    if (intestazione)
        m_doc.ImpostaIntestazione(*intestazione);
}

CStampaRigheBatch::~CStampaRigheBatch()
{
    m_stato.Ripristina(m_doc);
    g_idMaterialeTubi = m_materialeTubi;
    g_idMaterialeAlette = m_materialeAlette;
}

void CStampaRigheBatch::Carica(int tipo, const dim& d, const geom& g)
{
    m_doc.m_dim = d;
    m_doc.m_geom = g;
    m_doc.m_geom.pMaker = &m_doc.m_maker;
    m_doc.m_nTipoCalcolo = tipo;
    // The row's own design limits, as its coil screen would give them: the
    // page prints them and the row is stored with them.
    const LimitiDocumento limiti = LimitiProgettoRiga(tipo, d, g);
    m_doc.m_tMin = limiti.tMin;
    m_doc.m_tMax = limiti.tMax;
    m_doc.m_pressioneMax = limiti.pressioneMax;
    m_doc.m_pressioneLavoro = limiti.pressioneLavoro;
    // Stored as its coil screen stores it: the geometry with its design
    // pressure, the settings with the materials picking its tube and fin set.
    if (limiti.pressioneMax > 0.0)
        m_doc.m_geom.pressioneProgetto = limiti.pressioneMax;
    g_idMaterialeTubi = g.tubo.tipoMateriale;
    if (!g.tuboLiscio)
        g_idMaterialeAlette = g.aletta.tipoMateriale;
    // The row's drawing category is the one its own coil screen gives it,
    // not the one the coil screen last in front left: its page and stored
    // sheet are the same whichever that was.
    m_doc.m_nCategoria = CategoriaDellaRiga(tipo, d.liquido.id, m_doc.m_nIdCliente);
    // The row is stored with the drawing the document names: its working
    // position is that drawing's, not the one another screen left.
    if (const std::optional<int> posizione = PosizioneDelDisegno(m_doc.m_nIdDisegno))
        m_doc.m_nPosLavoro = *posizione;
    if (LiquidoDellUtente(d.liquido.id)) {
        liq& altro = m_doc.m_altroLiquido;
        if (!d.liquido.nome.empty() || altro.id != d.liquido.id)
            altro.nome = d.liquido.nome;
        altro.id = d.liquido.id;
        altro.coefficienti = d.liquido.coefficienti;
    }
}

int CStampaRigheBatch::Memorizza(int tipo, const dim& d, const geom& g, const risultato& r, const DatiRigaStampa& dati)
{
    const std::unique_ptr<CColonneCalcolo> colonne = ColonneRigaBatch(tipo, d, g, dati);
    if (!colonne)
        return -1;
    Carica(tipo, d, g);
    CPluvinaDoc& doc = m_doc;
    // The row's own texts; what the row leaves blank, the print's window gave.
    doc.m_strCliente = dati.cliente.isEmpty() ? m_intestazione.cliente : dati.cliente;
    doc.m_strRiferimento = dati.riferimento.isEmpty() ? m_intestazione.riferimento : dati.riferimento;
    doc.m_strPosizione = dati.posizione.isEmpty() ? m_intestazione.posizione : dati.posizione;
    ADOConn* conn = theApp().m_pConnCalcoli;
    const QByteArray impronta = CRigheMemorizzate::Impronta(tipo, d, g, r, TestiMemorizzati(doc, m_costruzionePropria));
    // The page names the row's own calculation: a new row is the first of its revisions.
    doc.m_strRevisione.clear();
    if (m_memorizzate && conn) {
        if (const std::optional<int> id = m_memorizzate->Memorizzata(*conn, impronta, tipo)) {
            doc.m_nIdCalcolo = *id;
            doc.m_nIdProgetto = m_memorizzate->Progetto(*conn, doc.m_strCliente);
            return *id;
        }
        if (m_nIdProgetto < 0)
            m_nIdProgetto = m_memorizzate->Progetto(*conn, doc.m_strCliente);
    }
    // Every row a new calculation; the first one stored opens the print's project.
    doc.m_nIdProgetto = m_nIdProgetto;
    doc.m_bNuovoProgetto = m_nIdProgetto < 0;
    doc.m_bNuovoCalcolo = true;
    doc.m_bNuovaRevisione = false;
    doc.m_nIdCalcolo = -1;
    // A row rated with a warning (a status that comes with results) is
    // stored with its results, as its page prints them.
    if (!doc.SalvaCalcolo(*colonne, StatoConRisultati(tipo, r.errore) ? &r : nullptr))
        return -1;
    if (m_memorizzate && conn) {
        if (m_nIdProgetto < 0)
            m_memorizzate->ProgettoAperto(doc.m_strCliente, doc.m_nIdProgetto);
        m_memorizzate->Memorizzata(*conn, impronta, {tipo, doc.m_nIdCalcolo}, doc.m_nTimbro);
    }
    m_nIdProgetto = doc.m_nIdProgetto;
    return doc.m_nIdCalcolo;
}
