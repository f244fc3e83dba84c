#include "CDatiComuni.h"

#include "CControlloValori.h"
#include "CLettoreRiga.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CRigaScrittura.h"
#include "DatiCalcolo.h"
#include "Numeri.h"

#include <QDate>
#include <QDateTime>
#include <cmath>

namespace {

// The offer texts: their column and the document's text each is stored from.
struct TestoOfferta {
    const char* colonna;
    QString (*testo)(const CPluvinaDoc&);
};
constexpr TestoOfferta TESTI_OFFERTA[] = {
    {"CLIENTE", [](const CPluvinaDoc& d) { return d.m_strCliente; }},
    {"CONSEGNA", [](const CPluvinaDoc& d) { return d.m_condizioniOfferta.consegna; }},
    {"IMBALLO", [](const CPluvinaDoc& d) { return d.m_condizioniOfferta.imballo; }},
    {"MERCERESA", [](const CPluvinaDoc& d) { return d.m_condizioniOfferta.merceResa; }},
    {"PAGAMENTO", [](const CPluvinaDoc& d) { return d.m_condizioniOfferta.pagamento; }},
    {"VALIDITA", [](const CPluvinaDoc& d) { return d.m_condizioniOfferta.validita; }},
    {"OFFERTA", [](const CPluvinaDoc& d) { return d.m_condizioniOfferta.offerta; }},
    {"NOTE", [](const CPluvinaDoc& d) { return d.m_condizioniOfferta.note; }},
    {"NOTE1", [](const CPluvinaDoc& d) { return d.m_condizioniOfferta.note1; }},
    {"RIFERIMENTO", [](const CPluvinaDoc& d) { return d.m_strRiferimento; }},
    {"POSIZIONE", [](const CPluvinaDoc& d) { return d.m_strPosizione; }},
    {"ATTENZIONE", [](const CPluvinaDoc& d) { return d.m_condizioniOfferta.attenzione; }},
};

// Fin ids of the JOV edition's spiral fins.
bool AlettaSpiroidaleJov(int idAletta)
{
    return (idAletta >= 47 && idAletta <= 55) || (idAletta >= 60 && idAletta <= 68);
}

QVariant Testo(const QString& s)
{
    return QVariant(s);
}

} // namespace

bool CDatiComuni::DatoComeInserito(const CPluvinaDoc& doc, double& valore)
{
    const dim& d = doc.m_dim;
    switch (d.tipoDato) {
    case 0: valore = d.potenza; return true;
    case 1: valore = d.potenza / 860.0; return true;
    case 2: valore = d.tAriaUscita; return true;
    case 3: valore = doc.m_geom.ranghi; return true;
    case 4: valore = d.potenza / 3.92; return true;
    default: return false;
    }
}

void CDatiComuni::ImpostaDato(CPluvinaDoc& doc, int tipoDato, double valore)
{
    dim& d = doc.m_dim;
    switch (tipoDato) {
    case 0: d.potenza = valore; break;
    case 1: d.potenza = valore * 860.0; break;
    case 2: d.tAriaUscita = valore; break;
    case 3: doc.m_geom.ranghi = static_cast<int>(std::trunc(valore)); break;
    case 4: d.potenza = valore * 3.92; break;
    default: break;
    }
}

QString CDatiComuni::Controlla(const CPluvinaDoc& doc)
{
    const dim& d = doc.m_dim;
    const geom& g = doc.m_geom;
    double dato = 0.0;
    const bool conDato = DatoComeInserito(doc, dato);
    CControlloValori c;
    c.Intervallo("TIPOCALCOLO", doc.m_nTipoCalcolo, 1, 3)
        .Intervallo("PASSOALETTA", g.passoAletta, 0.0, 1000.0)
        .Intervallo("TUBI", g.tubi, 0, 32767)
        .Finito("DATOCALCOLO", conDato ? dato : 0.0)
        .Corto("TIPODATO", d.tipoDato + 1)
        .Finito("TARIAIN", d.tAriaIngresso)
        .Corto("TIPOUMIDITA", d.tipoUmidita)
        .Corto("UNITAPORTATAARIA", d.unitaPortataAria)
        .Intervallo("FOULING (aria)", g.aletta.fouling, 0.0, 0.01)
        .Intervallo("FOULING (tubi)", g.tubo.fouling, 0.0, 0.01)
        .Corto("TIPOCORRENTI", d.tipoCorrenti)
        .Corto("SICUREZZASUPERFICIE", d.sicurezzaSuperficie)
        .Corto("SICUREZZAPOTENZA", d.sicurezzaPotenza)
        .Corto("IDLIQUIDO", d.liquido.id)
        .Corto("IDTUBO", g.tubo.id)
        .Corto("IDALETTA", g.aletta.id)
        .Intervallo("LUNGHEZZA", g.lunghezza, 0, 1.0e6)
        .Finito("PRESSIONEGAS", d.pressioneGas)
        .Intervallo("UNITAPRESSIONEGAS", g_unitaPressioneGas, 1, 8)
        .Corto("LATOATTACCHI", d.latoAttacchi + (g_daCanale ? 20 : 0))
        .Finito("RACCORDOIN", g_raccordoIn.valore1)
        .Finito("FLANGEINB", g_raccordoIn.valore2)
        .Finito("RACCORDOOUT", g_raccordoOut.valore1)
        .Finito("FLANGEOUTB", g_raccordoOut.valore2)
        .Corto("GEOMETRIA", g.idGeometria)
        .Corto("NBATT", doc.m_nBatterie)
        .Finito("MOLT", doc.m_moltiplicatore)
        .Finito("EXTRA", doc.m_extra)
        .Finito("Cambio", doc.m_cambio)
        .Corto("TIPOTELAIO", g.telaio.id)
        .Intervallo("TIPOLARGHEZZA", g.lunghezzaAlt, -1.0e5, 2.0e5)
        .Intervallo("TIPOLARGHEZZA", g.altezzaAlt, 0.0, 9999.0)
        .Corto("MATCOLLETTORE", g.collettoreOut.materiale)
        .Finito("TMIN", doc.m_tMin)
        .Finito("TMAX", doc.m_tMax)
        .Finito("PMAX", doc.m_pressioneMax)
        .Finito("PLAV", doc.m_pressioneLavoro)
        .Finito("LARGHEZZA", doc.m_nLarghezzaModello)
        .Finito("FUORITUTTOL", doc.m_fuoriTuttoL)
        .Finito("FUORITUTTOH", doc.m_fuoriTuttoH)
        .Finito("ATTACCHI", doc.m_attacchi)
        .Finito("TELAIOX", doc.m_telaioX);
    for (const misc& m : d.miscela)
        c.Finito("KG", m.kg);
    return c.Errore();
}

void CDatiComuni::Scrivi(CRigaScrittura& riga, const CPluvinaDoc& doc)
{
    const dim& d = doc.m_dim;
    const geom& g = doc.m_geom;

    // The calculation's own offer header, in the columns of the edition.
    if (g_nDitta == DITTA_LUMO) {
        // The customer and the notes too: a sheet printed again after
        // loading names and notes it as the first one did.
        riga.SetFieldValue(QStringLiteral("POSIZIONE"), Testo(doc.m_strPosizione));
        riga.SetFieldValue(QStringLiteral("RIFERIMENTO"), Testo(doc.m_strRiferimento));
        riga.SetFieldValue(QStringLiteral("CLIENTE"), Testo(doc.m_strCliente));
        riga.SetFieldValue(QStringLiteral("NOTE"), Testo(doc.m_condizioniOfferta.note));
    } else {
        for (const TestoOfferta& t : TESTI_OFFERTA)
            riga.SetFieldValue(QLatin1String(t.colonna), Testo(t.testo(doc)));
        riga.SetFieldValue(QStringLiteral("NBATT"), static_cast<int>(doc.m_nBatterie));
        riga.SetFieldValue(QStringLiteral("EXTRA"), doc.m_extra);
        riga.SetFieldValue(QStringLiteral("Cambio"), doc.m_cambio);
        riga.SetFieldValue(QStringLiteral("IDVALUTA"), doc.m_nIdValuta);
    }
    // The multiplier it was priced at, in every edition: reopened, it prices the same.
    riga.SetFieldValue(QStringLiteral("MOLT"), doc.m_moltiplicatore);

    // The date of the calculation: today, at midnight.
    const QDate oggi = QDate::currentDate();
    riga.SetFieldValue(QStringLiteral("IDDISEGNO"), doc.m_nIdDisegno);
    riga.SetFieldValue(QStringLiteral("poslavoro"), doc.m_nPosLavoro);
    riga.SetFieldValue(QStringLiteral("Ditta"), g_nDitta);
    riga.SetFieldValue(1, QDateTime(oggi, QTime(0, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    riga.SetFieldValue(QStringLiteral("ANNO"), oggi.isValid() ? oggi.year() : -1);
    riga.SetFieldValue(QStringLiteral("BACINELLA"), static_cast<int>(g_codiceBacinella));
    riga.SetFieldValue(QStringLiteral("HERESITE"), g_heresite ? 1 : 0);
    riga.SetFieldValue(QStringLiteral("BOX"), g_boxCollettori ? g_tipoBox + 1 : 0);
    riga.SetFieldValue(QStringLiteral("PIASTREEST"), g_piastreEsterne ? 1 : 0);
    riga.SetFieldValue(QStringLiteral("BORDOALTO"), g_bordoAlto ? 1 : 0);
    riga.SetFieldValue(QStringLiteral("BACINTERMEDIA"), g_bacinellaIntermedia ? 1 : 0);
    riga.SetFieldValue(QStringLiteral("SPESSTELAIO"), g_spessTelaio ? 1 : 0);
    riga.SetFieldValue(QStringLiteral("TIPOCALCOLO"), static_cast<int>(g_tipoCertificazione));
    riga.SetFieldValue(QStringLiteral("STAGNATURA"), g_stagnatura ? 1 : 0);

    riga.SetFieldValue(0, Testo(g_strUserName));
    riga.SetFieldValue(41, g.idGeometria);
    riga.SetFieldValue(2, Testo(QString::fromStdString(g.tipoGeometria)));
    riga.SetFieldValue(3, g.passoAletta);
    riga.SetFieldValue(4, static_cast<double>(g.tubi));
    if (double dato = 0.0; DatoComeInserito(doc, dato))
        riga.SetFieldValue(5, dato);
    riga.SetFieldValue(6, d.tipoDato + 1);
    riga.SetFieldValue(7, d.tAriaIngresso);
    riga.SetFieldValue(9, d.tipoUmidita);
    riga.SetFieldValue(11, d.unitaPortataAria);
    riga.SetFieldValue(24, g.tubo.id);
    riga.SetFieldValue(25, g.aletta.id);
    riga.SetFieldValue(26, static_cast<double>(g.lunghezza));
    riga.SetFieldValue(23, d.liquido.id);
    riga.SetFieldValue(35, d.latoAttacchi + (g_daCanale ? 20 : 0));
    riga.SetFieldValue(20, d.tipoCorrenti);
    riga.SetFieldValue(21, d.sicurezzaSuperficie);
    riga.SetFieldValue(22, d.sicurezzaPotenza);
    riga.SetFieldValue(17, RoundTo(g.aletta.fouling * 100000.0, 0) + g.tubo.fouling);
    riga.SetFieldValue(QStringLiteral("FOULINGTUBI"), g.tubo.fouling);
    riga.SetFieldValue(QStringLiteral("FOULINGARIA"), g.aletta.fouling);
    riga.SetFieldValue(QStringLiteral("SEPARATORI"), g_varianteSeparatore * 10000 + g_tipoSeparatore);
    riga.SetFieldValue(27, d.pressioneGas);
    riga.SetFieldValue(28, g_unitaPressioneGas);
    if (g_raccordoIn.tipo != 0) {
        riga.SetFieldValue(36, g_raccordoIn.valore1);
        riga.SetFieldValue(QStringLiteral("FLANGEINB"), g_raccordoIn.valore2);
        riga.SetFieldValue(37, g_raccordoIn.tipo * 10 + g_raccordoIn.variante);
        riga.SetFieldValue(38, g_raccordoOut.valore1);
        riga.SetFieldValue(QStringLiteral("FLANGEOUTB"), g_raccordoOut.valore2);
        riga.SetFieldValue(39, g_raccordoOut.tipo * 10 + g_raccordoOut.variante);
    }
    // The flange choice shares its columns with the fitting sizes: when both
    // are set, the flange choice is what the row keeps.
    if (g_categoriaFlangia > 0) {
        riga.SetFieldValue(QStringLiteral("FLANGEINB"), g_categoriaFlangia);
        riga.SetFieldValue(QStringLiteral("FLANGEOUTB"), g_materialeFlangia);
        riga.SetFieldValue(36, g_flangeDoppie ? 1 : 0);
    }
    riga.SetFieldValue(QStringLiteral("TIPOTELAIO"), g.telaio.id);
    riga.SetFieldValue(QStringLiteral("TIPOLARGHEZZA"),
                       g.lunghezzaAlt > 0 ? static_cast<int>(std::trunc(g.lunghezzaAlt * 10000.0 + g.altezzaAlt)) : 0);
    riga.SetFieldValue(QStringLiteral("MATCOLLETTORE"), g.collettoreOut.materiale);
    const bool manuali = !g_collettoriAutomatici;
    riga.SetFieldValue(QStringLiteral("SUBMATTUBO"),
                       manuali ? g.collettoreIn.numero * 100 + g.collettoreIn.dimensione : 0);
    riga.SetFieldValue(QStringLiteral("SUBMATALETTA"),
                       manuali ? g.collettoreOut.numero * 100 + g.collettoreOut.dimensione : 0);
    // Sizes the rules chose are kept beside those typed by hand, so that the
    // calculation reloads with the headers it was rated and priced with. A
    // file of an earlier version without the columns stores them not.
    for (const auto& [colonna, c] : {std::pair{QStringLiteral("COLLETTOREINAUTO"), &g.collettoreIn},
                                     std::pair{QStringLiteral("COLLETTOREOUTAUTO"), &g.collettoreOut}}) {
        if (riga.Presente(colonna))
            riga.SetFieldValue(colonna, !manuali && c->dimensione >= 0 ? c->numero * 100 + c->dimensione : 0);
    }
    riga.SetFieldValue(QStringLiteral("DIAMATTIN"), g.attaccoIn.diametro);
    riga.SetFieldValue(QStringLiteral("DIAMATTOUT"), g.attaccoOut.diametro);
    riga.SetFieldValue(QStringLiteral("NATTIN"), g.attaccoIn.numero);
    riga.SetFieldValue(QStringLiteral("NATTOUT"), g.attaccoOut.numero);
    riga.SetFieldValue(QStringLiteral("TIPOGAS"), d.gas.id);
    riga.SetFieldValue(QStringLiteral("TMIN"), doc.m_tMin);
    riga.SetFieldValue(QStringLiteral("TMAX"), doc.m_tMax);
    riga.SetFieldValue(QStringLiteral("PMAX"), doc.m_pressioneMax);
    riga.SetFieldValue(QStringLiteral("PLAV"), doc.m_pressioneLavoro);
}

void CDatiComuni::Leggi(CLettoreRiga& riga, CPluvinaDoc& doc, bool geometriaSpiroidale)
{
    dim& d = doc.m_dim;
    geom& g = doc.m_geom;

    // Identity and drawing.
    doc.m_nIdCalcolo = riga.Intero(40, doc.m_nIdCalcolo);
    doc.m_nIdDisegno = riga.Intero(QStringLiteral("IDDISEGNO"), doc.m_nIdDisegno);
    if (doc.m_nIdDisegno == 0)
        doc.m_nIdDisegno = -1;
    doc.m_nPosLavoro = riga.Intero(QStringLiteral("poslavoro"), doc.m_nPosLavoro);
    if (doc.m_nPosLavoro == 0)
        doc.m_nPosLavoro = 1;
    doc.m_bStampaDisegno = 0;

    // Inputs of the form.
    g.tipoGeometria = riga.Testo(2, QString::fromStdString(g.tipoGeometria)).toStdString();
    g.tubi = riga.Intero(4, g.tubi);
    d.tipoDato = riga.Intero(6, d.tipoDato + 1) - 1;
    if (double dato = 0.0; DatoComeInserito(doc, dato))
        ImpostaDato(doc, d.tipoDato, riga.Double(5, dato));
    d.tAriaIngresso = riga.Double(7, d.tAriaIngresso);
    d.tipoUmidita = riga.Intero(9, d.tipoUmidita);
    d.unitaPortataAria = riga.Intero(11, d.unitaPortataAria);
    d.variato = d.unitaPortataAria % 10 - 1 == 3;
    g.lunghezza = riga.Intero(26, g.lunghezza);

    // Fin kind: bare tube for fin -1; spiral fins on a spiral-fin geometry
    // and for the JOV spiral fin ids; plain fins otherwise (a plain-fin coil
    // of any edition comes back on its own geometry list).
    const int aletta = riga.Intero(25, g.aletta.id);
    g.aletta.id = aletta;
    g.tuboLiscio = aletta == -1;
    g.spiroidale = aletta != -1 && (geometriaSpiroidale || (g_nDitta == DITTA_JOV && AlettaSpiroidaleJov(aletta)));
    g.idGeometria = riga.Intero(41, g.idGeometria);
    g.passoAletta = aletta != -1 ? riga.Double(3, g.passoAletta) : 0.0;
    g.tubo.id = riga.Intero(24, g.tubo.id);
    d.liquido.id = riga.Intero(23, d.liquido.id);

    // Length and height given in their alternative forms.
    const int tipoLarghezza = riga.Intero(QStringLiteral("TIPOLARGHEZZA"), 0);
    if (tipoLarghezza >= 10) {
        g.lunghezzaAlt = tipoLarghezza / 10000;
        g.altezzaAlt = tipoLarghezza - static_cast<int>(g.lunghezzaAlt) * 10000;
    } else {
        g.lunghezzaAlt = 0.0;
        g.altezzaAlt = 0.0;
    }
    g.telaio.id = riga.Intero(QStringLiteral("TIPOTELAIO"), g.telaio.id);

    // Gas-side pressure and margins.
    g_pressioneGas = riga.Double(27, g_pressioneGas);
    g_unitaPressioneGas = riga.Intero(28, g_unitaPressioneGas);
    if (g_pressioneGas <= 0.0) {
        g_pressioneGas = 1.013;
        g_unitaPressioneGas = 1;
    } else if (g_unitaPressioneGas < 1) {
        g_unitaPressioneGas = 1;
    }
    d.pressioneGas = g_pressioneGas;
    g_sicurezzaSuperficie = riga.Intero(21, g_sicurezzaSuperficie);
    g_sicurezzaPotenza = riga.Double(22, g_sicurezzaPotenza);
    d.sicurezzaSuperficie = g_sicurezzaSuperficie;
    d.sicurezzaPotenza = static_cast<int>(g_sicurezzaPotenza);
    g_tipoCertificazione = static_cast<int16_t>(riga.Intero(QStringLiteral("TIPOCALCOLO"), g_tipoCertificazione));

    // Fouling factors: each in its own column; rows stored before those
    // columns keep them packed as gas x 100000 + tube.
    const QString tubi = QStringLiteral("FOULINGTUBI"), aria = QStringLiteral("FOULINGARIA");
    if (riga.Presente(tubi) && riga.Presente(aria) && !riga.Null(tubi) && !riga.Null(aria)) {
        g_foulingTubi = riga.Double(tubi, g.tubo.fouling);
        g_foulingGas = riga.Double(aria, g.aletta.fouling);
    } else {
        const double fouling = riga.Double(17, RoundTo(g.aletta.fouling * 100000.0, 0) + g.tubo.fouling);
        g_foulingTubi = RoundTo(fouling - std::trunc(fouling + 0.01), 6);
        g_foulingGas = RoundTo(std::trunc(fouling + 0.0000001) / 100000.0, 5);
    }
    g.tubo.fouling = g_foulingTubi;
    g.aletta.fouling = g_foulingGas;

    const int lato = riga.Intero(35, d.latoAttacchi);
    g_daCanale = lato >= 20 ? 1 : 0;
    g_latoAttacchi = lato >= 20 ? lato - 20 : lato;
    d.latoAttacchi = g_latoAttacchi;
    const int correnti = riga.Intero(20, d.tipoCorrenti);
    g_tipoCorrenti = correnti >= 1 && correnti <= 3 ? correnti : 1;
    d.tipoCorrenti = g_tipoCorrenti;

    const int separatori = riga.Intero(QStringLiteral("SEPARATORI"), 0);
    g_varianteSeparatore = static_cast<int16_t>(separatori / 10000);
    g_tipoSeparatore = separatori - g_varianteSeparatore * 10000;
    if (g_tipoSeparatore != 0)
        g_separato = 1;

    // Construction options.
    g_codiceBacinella = static_cast<int16_t>(riga.Intero(QStringLiteral("BACINELLA"), g_codiceBacinella));
    if (g_codiceBacinella == 0)
        g_codiceBacinella = 16;
    if (g_codiceBacinella >= 1000 && g_codiceBacinella <= 1999)
        g_bacinellaPiana = 1;
    if (g_codiceBacinella >= 2000 && g_codiceBacinella <= 2999)
        g_bacinellaInclinata = 1;
    g_heresite = riga.Intero(QStringLiteral("HERESITE"), g_heresite) != 0;
    const int box = riga.Intero(QStringLiteral("BOX"), g_boxCollettori ? g_tipoBox + 1 : 0);
    g_boxCollettori = box != 0;
    g_tipoBox = static_cast<int16_t>(box != 0 ? box - 1 : 0);
    g_piastreEsterne = riga.Intero(QStringLiteral("PIASTREEST"), g_piastreEsterne);
    g_bordoAlto = riga.Intero(QStringLiteral("BORDOALTO"), g_bordoAlto);
    g_bacinellaIntermedia = riga.Intero(QStringLiteral("BACINTERMEDIA"), g_bacinellaIntermedia);
    g_stagnatura = riga.Intero(QStringLiteral("STAGNATURA"), g_stagnatura);
    g_spessTelaio = riga.Null(QStringLiteral("SPESSTELAIO")) ? 1 : riga.Intero(QStringLiteral("SPESSTELAIO"), 1);

    // Fittings and flanges.
    const double codiceIn = riga.Double(37, 0.0);
    const double flangeIn = riga.Double(QStringLiteral("FLANGEINB"), 0.0);
    const double flangeOut = riga.Double(QStringLiteral("FLANGEOUTB"), 0.0);
    const double valoreIn = riga.Double(36, 0.0);
    if (codiceIn != 0.0) {
        const double codiceOut = riga.Double(39, 0.0);
        g_raccordoIn.tipo = static_cast<int>(std::trunc(codiceIn / 10.0));
        g_raccordoIn.variante = static_cast<int>(std::trunc(codiceIn)) % 10;
        g_raccordoIn.valore1 = valoreIn;
        g_raccordoIn.valore2 = flangeIn;
        g_raccordoOut.tipo = static_cast<int>(std::trunc(codiceOut / 10.0));
        g_raccordoOut.variante = static_cast<int>(std::trunc(codiceOut)) % 10;
        g_raccordoOut.valore1 = riga.Double(38, 0.0);
        g_raccordoOut.valore2 = flangeOut;
    } else {
        for (raccordo* r : {&g_raccordoIn, &g_raccordoOut})
            r->tipo = r->variante = 0, r->valore1 = r->valore2 = 0.0;
    }
    g_flange = false;
    if (flangeIn > 0.0) {
        g_categoriaFlangia = static_cast<int>(std::trunc(flangeIn));
        g_flange = g_categoriaFlangia != 1;
        g_materialeFlangia = static_cast<int>(std::trunc(flangeOut));
        g_flangeDoppie = valoreIn != 0.0;
    }

    // Headers and connections.
    int materiale = riga.Intero(QStringLiteral("MATCOLLETTORE"), g.collettoreIn.materiale);
    if (materiale == 0)
        materiale = 6;
    g.collettoreIn.materiale = materiale;
    const int subTubo = riga.Intero(QStringLiteral("SUBMATTUBO"), 0);
    if (subTubo != 0) {
        const int subAletta = riga.Intero(QStringLiteral("SUBMATALETTA"), 0);
        g_collettoriAutomatici = false;
        g.collettoreIn.numero = subTubo / 100;
        g.collettoreIn.dimensione = subTubo % 100;
        g.collettoreOut.numero = subAletta / 100;
        g.collettoreOut.dimensione = subAletta % 100;
    } else if (riga.Presente(QStringLiteral("COLLETTOREINAUTO")) && riga.Presente(QStringLiteral("COLLETTOREOUTAUTO"))) {
        // Sized by the rules at the last rating: the sizes come back, still automatic.
        const int autoIn = riga.Intero(QStringLiteral("COLLETTOREINAUTO"), 0);
        const int autoOut = riga.Intero(QStringLiteral("COLLETTOREOUTAUTO"), 0);
        if (autoIn > 0 || autoOut > 0) {
            g_collettoriAutomatici = true;
            g.collettoreIn.numero = autoIn / 100;
            g.collettoreIn.dimensione = autoIn % 100;
            g.collettoreOut.numero = autoOut / 100;
            g.collettoreOut.dimensione = autoOut % 100;
        }
    }
    g.attaccoIn.diametro = riga.Intero(QStringLiteral("diamattin"), g.attaccoIn.diametro);
    g.attaccoOut.diametro = riga.Intero(QStringLiteral("diamattout"), g.attaccoOut.diametro);
    g.attaccoIn.numero = riga.Intero(QStringLiteral("nattin"), g.attaccoIn.numero);
    g.attaccoOut.numero = riga.Intero(QStringLiteral("nattout"), g.attaccoOut.numero);
    if (g.attaccoIn.numero == 0)
        g.attaccoIn.numero = g.collettoreIn.numero;
    if (g.attaccoOut.numero == 0)
        g.attaccoOut.numero = g.collettoreOut.numero;
    if (g.attaccoIn.diametro == 0)
        g.attaccoIn.diametro = g.collettoreIn.dimensione;
    if (g.attaccoOut.diametro == 0)
        g.attaccoOut.diametro = g.collettoreOut.dimensione;
    if (g_collettoriAutomatici || g.collettoreOut.numero <= 0 || g.collettoreOut.dimensione <= 0)
        g_collettoriAutomatici = true;
    g.collettoreOut.materiale = g.collettoreIn.materiale;
    g.attaccoIn.materiale = g.attaccoOut.materiale = materiale;

    // Offer texts: the calculation's own, which its print window starts with.
    doc.m_strPosizione = riga.Testo(QStringLiteral("POSIZIONE"), doc.m_strPosizione);
    doc.m_strCliente = riga.Testo(QStringLiteral("CLIENTE"), doc.m_strCliente);
    doc.m_strRiferimento = riga.Testo(QStringLiteral("RIFERIMENTO"), doc.m_strRiferimento);
    CondizioniOfferta& condizioni = doc.m_condizioniOfferta;
    for (auto [colonna, testo] : {std::pair{"ATTENZIONE", &condizioni.attenzione}, std::pair{"OFFERTA", &condizioni.offerta},
                                  std::pair{"CONSEGNA", &condizioni.consegna}, std::pair{"MERCERESA", &condizioni.merceResa},
                                  std::pair{"IMBALLO", &condizioni.imballo}, std::pair{"PAGAMENTO", &condizioni.pagamento},
                                  std::pair{"VALIDITA", &condizioni.validita}, std::pair{"NOTE", &condizioni.note},
                                  std::pair{"NOTE1", &condizioni.note1}})
        *testo = riga.Presente(QLatin1String(colonna)) ? riga.Testo(QLatin1String(colonna), {}) : QString();
    doc.m_moltiplicatore = riga.Double(QStringLiteral("MOLT"), doc.m_moltiplicatore);
    // The offer line's columns the editions with offers write (a LUMO row
    // leaves them empty: its calculation keeps the quantity it had, not 0).
    if (g_nDitta != DITTA_LUMO) {
        doc.m_nBatterie = static_cast<short>(riga.Intero(QStringLiteral("NBATT"), doc.m_nBatterie));
        doc.m_extra = riga.Double(QStringLiteral("EXTRA"), doc.m_extra);
        doc.m_cambio = riga.Double(QStringLiteral("Cambio"), doc.m_cambio);
        // The evaporator keeps its circuit configuration there: its rate
        // comes back without a currency (0), and the print window offers
        // the options' currency.
        doc.m_nIdValuta = doc.m_nTipoCalcolo != 2 ? riga.Intero(QStringLiteral("IDVALUTA"), doc.m_nIdValuta) : 0;
    }

    if (g.telaio.id == 0) {
        g.telaio.id = 11;
        g.telaio.spessore = 1.5;
        g.telaio.tipoMateriale = 7;
    }
    const int gas = riga.Intero(QStringLiteral("TIPOGAS"), d.gas.id);
    d.gas.id = gas <= 0 ? 1 : gas;

    // Design limits.
    doc.m_tMin = riga.Double(QStringLiteral("TMIN"), doc.m_tMin);
    doc.m_tMax = riga.Double(QStringLiteral("TMAX"), doc.m_tMax);
    doc.m_pressioneLavoro = riga.Double(QStringLiteral("PLAV"), doc.m_pressioneLavoro);
    doc.m_pressioneMax = riga.Double(QStringLiteral("PMAX"), doc.m_pressioneMax);
    if (doc.m_tMax < 0.0)
        doc.m_tMax = 99999.0;
}
