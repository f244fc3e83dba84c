#include "CFotoCalcolo.h"

#include "CMisceleLiq.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <type_traits>

namespace {

// One list of fields per record, walked by a writer and by a reader: the
// two directions never disagree on a name.

template <class V>
void Campi(V& v, componente& c)
{
    v("id", c.id);
    v("codice", c.codice);
    v("materiale", c.materiale);
    v("valore1", c.valore1);
    v("tipoMateriale", c.tipoMateriale);
    v("valore2", c.valore2);
    v("idTestoMateriale", c.idTestoMateriale);
}

template <class V>
void Campi(V& v, tuboGeom& t)
{
    Campi(v, static_cast<componente&>(t));
    v("spessore", t.spessore);
    v("diametroInterno", t.diametroInterno);
    v("diametroEsterno", t.diametroEsterno);
    v("fouling", t.fouling);
    v("descrizione", t.descrizione);
    v("tMin", t.tMin);
    v("tMax", t.tMax);
    v("costoKgMt", t.costoKgMt);
}

template <class V>
void Campi(V& v, alettaGeom& a)
{
    Campi(v, static_cast<componente&>(a));
    v("spessore", a.spessore);
    v("fouling", a.fouling);
    v("valore3", a.valore3);
    v("descrizione", a.descrizione);
    v("valore4", a.valore4);
    v("costoKg", a.costoKg);
    v("tMin", a.tMin);
    v("tMax", a.tMax);
}

template <class V>
void Campi(V& v, telaioGeom& t)
{
    Campi(v, static_cast<componente&>(t));
    v("spessore", t.spessore);
    v("descrizione", t.descrizione);
    v("riservato", t.riservato);
    v("costoKg", t.costoKg);
}

template <class V>
void Campi(V& v, descrittoreCostruzione& d)
{
    v("testo1", d.testo1);
    v("testo2", d.testo2);
    v("valore1", d.valore1);
    v("intero", d.intero);
    v("valore2", d.valore2);
    v("id", d.id);
}

template <class V>
void Campi(V& v, collettore& h)
{
    v("numero", h.numero);
    v("codice", h.codice);
    v("descrizione", h.descrizione);
    v("valore0", h.valore0);
    v("materiale", h.materiale);
    v("valore", h.valore);
    v("intero40", h.intero40);
    v("spessore", h.spessore);
    v("diametroEsterno", h.diametroEsterno);
    v("testoDimensione", h.testoDimensione);
    v("intero68", h.intero68);
    v("dimensione", h.dimensione);
    v("intero76", h.intero76);
    v("intero80", h.intero80);
    v("valore88", h.valore88);
    v("interi96", h.interi96);
    v("secondo", h.secondo);
}

template <class V>
void Campi(V& v, attacco& a)
{
    v("numero", a.numero);
    v("codice", a.codice);
    v("descrizione", a.descrizione);
    v("valore0", a.valore0);
    v("materiale", a.materiale);
    v("valore", a.valore);
    v("intero40", a.intero40);
    v("testo", a.testo);
    v("valori56", a.valori56);
    v("diametro", a.diametro);
    v("testo76", a.testo76);
    v("intero84", a.intero84);
    v("intero88", a.intero88);
    v("valore96", a.valore96);
    v("testo104", a.testo104);
    v("secondo", a.secondo);
    v("costoKg", a.costoKg);
}

template <class V>
void Campi(V& v, geom& g)
{
    v("tipoGeometria", g.tipoGeometria);
    v("codiceBatteria", g.codiceBatteria);
    v("descrizioneBatteria", g.descrizioneBatteria);
    v("tubi", g.tubi);
    v("circuiti", g.circuiti);
    v("ranghi", g.ranghi);
    v("passoAletta", g.passoAletta);
    v("lunghezza", g.lunghezza);
    v("altezza", g.altezza);
    v("idCoeff", g.idCoeff);
    v("lunghezzaAlt", g.lunghezzaAlt);
    v("altezzaAlt", g.altezzaAlt);
    v("opzioneProprieta1", g.opzioneProprieta1);
    v("opzioneProprieta2", g.opzioneProprieta2);
    v("tubo", g.tubo);
    v("aletta", g.aletta);
    v("telaio", g.telaio);
    v("larghezza", g.larghezza);
    v("passoTubi", g.passoTubi);
    v("disp2", g.disp2);
    v("idGeometria", g.idGeometria);
    v("passoRanghi", g.passoRanghi);
    v("collettoreIn", g.collettoreIn);
    v("collettoreOut", g.collettoreOut);
    v("attaccoIn", g.attaccoIn);
    v("attaccoOut", g.attaccoOut);
    v("nDistributori", g.nDistributori);
    v("testoDistributore1", g.testoDistributore1);
    v("testoDistributore2", g.testoDistributore2);
    v("valoreDistributore1576", g.valoreDistributore1576);
    v("interoDistributore1584", g.interoDistributore1584);
    v("valoreDistributore1592", g.valoreDistributore1592);
    v("interoDistributore1600", g.interoDistributore1600);
    v("diametroDistributore", g.diametroDistributore);
    v("diametroCapillare1", g.diametroCapillare1);
    v("diametroCapillare2", g.diametroCapillare2);
    v("lunghezzaCapillare", g.lunghezzaCapillare);
    v("potenzaNominaleDistributore", g.potenzaNominaleDistributore);
    v("caricoDistributore", g.caricoDistributore);
    v("dpDistributore", g.dpDistributore);
    v("dpCapillare", g.dpCapillare);
    v("diametroAttaccoDistributore", g.diametroAttaccoDistributore);
    v("testiDistributori", g.testiDistributori);
    v("circuitiDistributori", g.circuitiDistributori);
    v("tuboLiscio", g.tuboLiscio);
    v("spiroidale", g.spiroidale);
    v("flag2390", g.flag2390);
    v("configurazioneCircuiti", g.configurazioneCircuiti);
    v("configurazioneGas", g.configurazioneGas);
    v("fuoriCertificazione", g.fuoriCertificazione);
    v("intero2416", g.intero2416);
    v("pressioneProgetto", g.pressioneProgetto);
    v("idDisegno", g.idDisegno);
    v("valori2440", g.valori2440);
    v("flag2456", g.flag2456);
    v("intero2480", g.intero2480);
    v("tipoCollettore", g.tipoCollettore);
    v("collettoriParalleli", g.collettoriParalleli);
    v("tipoFluidoPeso", g.tipoFluidoPeso);
}

template <class V>
void Campi(V& v, liq& l)
{
    v("id", l.id);
    v("nome", l.nome);
    v("coefficienti", l.coefficienti);
    v("tMax", l.tMax);
    v("tMin", l.tMin);
    v("velMin", l.velMin);
    v("velMax", l.velMax);
    v("valoreLista5", l.valoreLista5);
    v("valoreLista4", l.valoreLista4);
}

template <class V>
void Campi(V& v, misc& m)
{
    v("idGas", m.idGas);
    v("kg", m.kg);
    v("valore", m.valore);
    v("idDescrizione", m.idDescrizione);
    v("nome", m.nome);
}

template <class V>
void Campi(V& v, dim& d)
{
    v("tAriaIngresso", d.tAriaIngresso);
    v("umiditaIngresso", d.umiditaIngresso);
    v("tAriaUscita", d.tAriaUscita);
    v("portataAria", d.portataAria);
    v("tLiquidoIngresso", d.tLiquidoIngresso);
    v("tLiquidoUscita", d.tLiquidoUscita);
    v("portataLiquido", d.portataLiquido);
    v("liquido", d.liquido);
    v("gas", d.gas);
    v("miscela", d.miscela);
    v("potenza", d.potenza);
    v("potenzaLiquido", d.potenzaLiquido);
    v("tipoDato", d.tipoDato);
    v("passoAutomatico", d.passoAutomatico);
    v("battMin", d.battMin);
    v("passiAletta", d.passiAletta);
    v("pressioneGas", d.pressioneGas);
    v("sicurezzaSuperficie", d.sicurezzaSuperficie);
    v("sicurezzaPotenza", d.sicurezzaPotenza);
    v("tipoCorrenti", d.tipoCorrenti);
    v("latoAttacchi", d.latoAttacchi);
    v("glicole", d.glicole);
    v("tipoGlicole", d.tipoGlicole);
    v("unitaPortataLiquido", d.unitaPortataLiquido);
    v("tipoDatoLiquido", d.tipoDatoLiquido);
    v("unitaPortataAria", d.unitaPortataAria);
    v("tipoUmidita", d.tipoUmidita);
    v("temperaturaData", d.temperaturaData);
    v("titoloIngresso", d.titoloIngresso);
    v("surriscaldamento", d.surriscaldamento);
    v("pEvaporazione", d.pEvaporazione);
    v("pCondensazione", d.pCondensazione);
    v("tEvaporazione", d.tEvaporazione);
    v("tCondensazione", d.tCondensazione);
    v("statoRefrigerante808", d.statoRefrigerante808);
    v("sottoraffreddamento", d.sottoraffreddamento);
    v("flagCondensatore", d.flagCondensatore);
    v("variato", d.variato);
    v("valoreEvaporatore832", d.valoreEvaporatore832);
    v("bTempIngresso", d.bTempIngresso);
    v("flagEvaporatore841", d.flagEvaporatore841);
    v("valore848", d.valore848);
}

template <class V>
void Campi(V& v, risultato& r)
{
    v("ranghi", r.ranghi);
    v("circuiti", r.circuiti);
    v("dpGas", r.dpGas);
    v("dpLiquido", r.dpLiquido);
    v("dpTemperatura", r.dpTemperatura);
    v("tUscitaGas", r.tUscitaGas);
    v("urUscitaGas", r.urUscitaGas);
    v("tUscitaLiquido", r.tUscitaLiquido);
    v("potenza", r.potenza);
    v("margine", r.margine);
    v("portataLiquido", r.portataLiquido);
    v("velGas", r.velGas);
    v("velLiquido", r.velLiquido);
    v("ranghiMin", r.ranghiMin);
    v("circuitiMin", r.circuitiMin);
    v("velLiquidoMin", r.velLiquidoMin);
    v("dpLiquidoMin", r.dpLiquidoMin);
    v("passoAlette", r.passoAlette);
    v("sottoraffreddamento", r.sottoraffreddamento);
    v("titoloUscita", r.titoloUscita);
    v("errore", r.errore);
    v("velocitaBifase", r.velocitaBifase);
    v("rapportoST", r.rapportoST);
    v("condensa", r.condensa);
    v("potenzaSensibile", r.potenzaSensibile);
    v("potenzaLatente", r.potenzaLatente);
    v("superficieTotale", r.superficieTotale);
    v("quotaBagnata", r.quotaBagnata);
    v("testo1", r.testo1);
    v("testo2", r.testo2);
    v("tabellaInfo", r.tabellaInfo);
    v("coefficiente1", r.coefficiente1);
    v("superficie1", r.superficie1);
    v("coefficiente3", r.coefficiente3);
    v("resistenzaParete", r.resistenzaParete);
    v("coefficiente2", r.coefficiente2);
    v("superficie2", r.superficie2);
    v("superficie3", r.superficie3);
    v("dpGasSecco", r.dpGasSecco);
    v("surriscaldamentoUscita", r.surriscaldamentoUscita);
    v("brina", r.brina);
}

template <class V>
void Campi(V& v, raccordo& r)
{
    v("tipo", r.tipo);
    v("variante", r.variante);
    v("valore1", r.valore1);
    v("valore2", r.valore2);
    v("valore3", r.valore3);
    v("descrizione", r.descrizione);
}

template <class V>
void Campi(V& v, ImpostazioniCalcolo& s)
{
    v("raccordoIn", s.raccordoIn);
    v("raccordoOut", s.raccordoOut);
    v("tipoSeparatore", s.tipoSeparatore);
    v("dpSeparatore", s.dpSeparatore);
    v("idVoceExtra", s.idVoceExtra);
    v("testoVoceExtra", s.testoVoceExtra);
    v("varianteSeparatore", s.varianteSeparatore);
    v("alettaAGH", s.alettaAGH);
    v("pressioneGas", s.pressioneGas);
    v("unitaPressioneGas", s.unitaPressioneGas);
    v("sicurezzaSuperficie", s.sicurezzaSuperficie);
    v("sicurezzaPotenza", s.sicurezzaPotenza);
    v("parametroMono1", s.parametroMono1);
    v("parametroMono2", s.parametroMono2);
    v("foulingTubi", s.foulingTubi);
    v("foulingGas", s.foulingGas);
    v("latoAttacchi", s.latoAttacchi);
    v("passoAletteAuto", s.passoAletteAuto);
    v("tipoCorrenti", s.tipoCorrenti);
    v("tubiNonFissati", s.tubiNonFissati);
    v("opzioneMono", s.opzioneMono);
    v("idMaterialeAlette", s.idMaterialeAlette);
    v("idMaterialeTubi", s.idMaterialeTubi);
    v("materialeCollettore", s.materialeCollettore);
    v("categoriaFlangia", s.categoriaFlangia);
    v("materialeFlangia", s.materialeFlangia);
    v("tipoMaterialeTelaio", s.tipoMaterialeTelaio);
    v("controlloMono", s.controlloMono);
    v("controlloBase", s.controlloBase);
    v("valore224", s.valore224);
    v("flag232", s.flag232);
    v("flange", s.flange);
    v("flangeDoppie", s.flangeDoppie);
    v("stagnatura", s.stagnatura);
    v("opzioniListino", s.opzioniListino);
    v("circuitoDuePassi", s.circuitoDuePassi);
    v("intero248", s.intero248);
    v("indiceTestoListino", s.indiceTestoListino);
    v("tollPotenza", s.tollPotenza);
    v("tollTemperatura", s.tollTemperatura);
    v("dpMaxEvap", s.dpMaxEvap);
    v("dpMaxCond", s.dpMaxCond);
    v("velMaxVapore", s.velMaxVapore);
    v("velMaxAcqua", s.velMaxAcqua);
    v("fattoreConvergenza", s.fattoreConvergenza);
    v("tollDpLiquido", s.tollDpLiquido);
    v("dpAcquaTempMedia", s.dpAcquaTempMedia);
    v("valore328", s.valore328);
    v("satMode", s.satMode);
    v("collettoriAutomatici", s.collettoriAutomatici);
    v("leggiHTFS", s.leggiHTFS);
    v("opzionePrezzi", s.opzionePrezzi);
    v("correlazioneTubi", s.correlazioneTubi);
    v("intero348", s.intero348);
    v("stampaDestinazioneUso", s.stampaDestinazioneUso);
    v("coeffARI", s.coeffARI);
    v("spessTelaio", s.spessTelaio);
    v("tipoCircuitoListino", s.tipoCircuitoListino);
    v("parametroCalcolo1", s.parametroCalcolo1);
    v("parametroCalcolo2", s.parametroCalcolo2);
    v("parametroCalcolo3", s.parametroCalcolo3);
    v("parametroCalcolo4", s.parametroCalcolo4);
    v("piastreEsterne", s.piastreEsterne);
    v("bordoAlto", s.bordoAlto);
    v("opzioneStampa", s.opzioneStampa);
    v("codiceBacinella", s.codiceBacinella);
    v("boxCollettori", s.boxCollettori);
    v("tipoBox", s.tipoBox);
    v("heresite", s.heresite);
    v("separato", s.separato);
    v("bacinellaPiana", s.bacinellaPiana);
    v("bacinellaInclinata", s.bacinellaInclinata);
    v("bacinellaIntermedia", s.bacinellaIntermedia);
    v("daCanale", s.daCanale);
    v("nPassaggi", s.nPassaggi);
    v("tipoCertificazione", s.tipoCertificazione);
    v("materialeBacinella", s.materialeBacinella);
    v("imballo", s.imballo);
    v("bassaTemperatura", s.bassaTemperatura);
}

template <class V>
void Campi(V& v, CDatiOfferta& o)
{
    v("cliente", o.cliente);
    v("riferimento", o.riferimento);
    v("posizione", o.posizione);
    v("attenzione", o.attenzione);
    v("offerta", o.offerta);
    v("consegna", o.consegna);
    v("merceResa", o.merceResa);
    v("imballo", o.imballo);
    v("pagamento", o.pagamento);
    v("validita", o.validita);
    v("note", o.note);
    v("note1", o.note1);
    v("valuta", o.valuta);
    v("tipoOfferta", o.tipoOfferta);
    v("moltiplicatore", o.moltiplicatore);
    v("cambio", o.cambio);
    v("quantita", o.quantita);
    v("extra", o.extra);
}

template <class V>
void Campi(V& v, CFotoCalcolo::ComponenteMiscela& c)
{
    v("nome", c.nome);
    v("quota", c.quota);
    v("pesoMolecolare", c.pesoMolecolare);
}

template <class V>
void Campi(V& v, CFotoCalcolo& f)
{
    v("geom", f.g);
    v("dim", f.d);
    v("risultato", f.r);
    v("impostazioni", f.impostazioni);
    v("offerta", f.offerta);
    v("miscelaLiquido", f.miscelaLiquido);
    v("miscelaPercentuale", f.miscelaPercentuale);
    v("miscelaTemperatura", f.miscelaTemperatura);
    v("miscelaPressione", f.miscelaPressione);
    v("tipoCalcolo", f.tipoCalcolo);
    v("idCalcolo", f.idCalcolo);
    v("idCalcoloSalvato", f.idCalcoloSalvato);
    v("idProgetto", f.idProgetto);
    v("revisione", f.revisione);
    v("idCliente", f.idCliente);
    v("categoria", f.categoria);
    v("idDisegno", f.idDisegno);
    v("idImg", f.idImg);
    v("tMin", f.tMin);
    v("tMax", f.tMax);
    v("pMax", f.pMax);
    v("pLav", f.pLav);
    v("quantita", f.quantita);
    v("moltiplicatore", f.moltiplicatore);
    v("cambio", f.cambio);
    v("extra", f.extra);
    v("modello", f.modello);
    v("larghezzaModello", f.larghezzaModello);
    v("altezzaModello", f.altezzaModello);
    v("stampaDisegno", f.stampaDisegno);
    v("nomeGas", f.nomeGas);
    v("categoriaPED", f.categoriaPED);
    v("peso", f.peso);
    v("volume", f.volume);
    v("prezzoExtraGeometria", f.prezzoExtraGeometria);
    v("prezzo", f.prezzo);
    v("motivoPrezzo", f.motivoPrezzo);
}

// Values to JSON.
class Scrittore {
public:
    explicit Scrittore(QJsonObject& o) : m_o(o) {}

    template <class T>
    void operator()(const char* nome, T& valore)
    {
        m_o.insert(QLatin1String(nome), Valore(valore));
    }

private:
    template <class T>
    static QJsonValue Valore(T& v)
    {
        if constexpr (std::is_same_v<T, bool>) {
            return v;
        } else if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<double>(v);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return QString::fromStdString(v);
        } else if constexpr (std::is_same_v<T, QString>) {
            return v;
        } else if constexpr (requires { v.begin(); v.size(); }) {
            QJsonArray a;
            for (auto& e : v)
                a.append(Valore(e));
            return a;
        } else {
            QJsonObject o;
            Scrittore s(o);
            Campi(s, v);
            return o;
        }
    }

    QJsonObject& m_o;
};

// Values from JSON; a field that is missing or of another kind keeps its value.
class Lettore {
public:
    explicit Lettore(const QJsonObject& o) : m_o(o) {}

    template <class T>
    void operator()(const char* nome, T& valore)
    {
        const auto it = m_o.constFind(QLatin1String(nome));
        if (it != m_o.constEnd())
            Leggi(*it, valore);
    }

private:
    template <class T>
    static void Leggi(const QJsonValue& j, T& v)
    {
        if constexpr (std::is_same_v<T, bool>) {
            if (j.isBool())
                v = j.toBool();
        } else if constexpr (std::is_arithmetic_v<T>) {
            if (j.isDouble())
                v = static_cast<T>(j.toDouble());
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (j.isString())
                v = j.toString().toStdString();
        } else if constexpr (std::is_same_v<T, QString>) {
            if (j.isString())
                v = j.toString();
        } else if constexpr (requires { v.push_back(*v.begin()); }) {
            if (!j.isArray())
                return;
            v.clear();
            for (const QJsonValue& e : j.toArray()) {
                typename T::value_type x{};
                Leggi(e, x);
                v.push_back(std::move(x));
            }
        } else if constexpr (requires { v.begin(); v.size(); }) {
            const QJsonArray a = j.toArray();
            std::size_t i = 0;
            for (auto& e : v) {
                if (i >= static_cast<std::size_t>(a.size()))
                    break;
                Leggi(a[static_cast<qsizetype>(i++)], e);
            }
        } else {
            if (!j.isObject())
                return;
            Lettore l(j.toObject());
            Campi(l, v);
        }
    }

    const QJsonObject& m_o;
};

} // namespace

void CFotoCalcolo::DaDocumento(CDocumentoReport& doc)
{
    tipoCalcolo = doc.TipoCalcolo();
    idCalcolo = doc.IdCalcolo();
    idCalcoloSalvato = doc.IdCalcoloSalvato();
    idProgetto = doc.IdProgetto();
    revisione = doc.Revisione();
    idCliente = doc.IdCliente();
    categoria = doc.Categoria();
    idDisegno = doc.IdDisegno();
    idImg = doc.IdImg();
    tMin = doc.TMin();
    tMax = doc.TMax();
    pMax = doc.PMax();
    pLav = doc.PLav();
    quantita = doc.Quantita();
    moltiplicatore = doc.Moltiplicatore();
    cambio = doc.Cambio();
    extra = doc.Extra();
    modello = doc.ModelloCliente();
    larghezzaModello = doc.LarghezzaModello();
    altezzaModello = doc.AltezzaModello();
    stampaDisegno = doc.StampaDisegno();
    nomeGas = doc.NomeGasGenerico();
}

IntestazioneOfferta CDocumentoFoto::Intestazione() const
{
    const CDatiOfferta& o = m_foto.offerta;
    return {o.cliente, o.riferimento, o.posizione,
            {o.attenzione, o.offerta, o.consegna, o.merceResa, o.imballo, o.pagamento, o.validita, o.note, o.note1,
             o.tipoOfferta}};
}

void CDocumentoFoto::SetIntestazione(const IntestazioneOfferta& i)
{
    ScriviIntestazione(m_foto.offerta, i);
}

void ScriviIntestazione(CDatiOfferta& o, const IntestazioneOfferta& i)
{
    o.cliente = i.cliente;
    o.riferimento = i.riferimento;
    o.posizione = i.posizione;
    const CondizioniOfferta& c = i.condizioni;
    o.attenzione = c.attenzione;
    o.offerta = c.offerta;
    o.consegna = c.consegna;
    o.merceResa = c.merceResa;
    o.imballo = c.imballo;
    o.pagamento = c.pagamento;
    o.validita = c.validita;
    o.note = c.note;
    o.note1 = c.note1;
    o.tipoOfferta = c.tipoOfferta;
}

QByteArray CFotoCalcolo::Json() const
{
    QJsonObject o;
    Scrittore s(o);
    Campi(s, const_cast<CFotoCalcolo&>(*this));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<CFotoCalcolo> CFotoCalcolo::DaJson(const QByteArray& json, QString* errore)
{
    QJsonParseError e;
    const QJsonDocument documento = QJsonDocument::fromJson(json, &e);
    if (!documento.isObject()) {
        if (errore)
            *errore = e.error != QJsonParseError::NoError ? e.errorString() : QStringLiteral("not an object");
        return std::nullopt;
    }
    const QJsonObject o = documento.object();
    if (!o.value(QStringLiteral("geom")).isObject() || !o.value(QStringLiteral("dim")).isObject()
        || !o.value(QStringLiteral("risultato")).isObject()) {
        if (errore)
            *errore = QStringLiteral("geom, dim or risultato missing");
        return std::nullopt;
    }
    CFotoCalcolo foto;
    Lettore l(o);
    Campi(l, foto);
    return foto;
}

std::unique_ptr<CMisceleLiq> CFotoCalcolo::CreaMiscela() const
{
    if (miscelaLiquido.empty())
        return nullptr;
    auto m = std::make_unique<CMisceleLiq>();
    m->m_bPercentuale = miscelaPercentuale;
    for (const ComponenteMiscela& c : miscelaLiquido)
        m->Add(c.nome, c.quota, c.pesoMolecolare);
    m->m_temperatura = miscelaTemperatura;
    m->m_pressione = miscelaPressione;
    return m;
}

void CFotoCalcolo::CopiaMiscela(const CMisceleLiq& miscela)
{
    miscelaLiquido.clear();
    for (int i = 0; i < miscela.GetNComp(); ++i) {
        const compLiq c = miscela.GetComp(i);
        miscelaLiquido.push_back({c.nome, c.quota, c.pesoMolecolare});
    }
    miscelaPercentuale = miscela.m_bPercentuale;
    miscelaTemperatura = miscela.m_temperatura;
    miscelaPressione = miscela.m_pressione;
}
