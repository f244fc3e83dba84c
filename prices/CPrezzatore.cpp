/*
 * Prices a coil from its construction choices: Prezza checks the choice, builds a geom from
 * database rows, sizes headers and frame, then asks CMaker for weight, designation and price. The
 * steps refine the same geom inside the result, so their order matters: headers and distributors
 * precede the first weight, and that weight decides the automatic frame. Database rows come
 * through Riga, which keeps them in m_righe. A refused construction returns early with its error
 * text and no price. The coil's options are laid over the caller's settings block and stay in
 * force until Prezza returns.
 */
#include "CPrezzatore.h"

#include "ADORecSet.h"
#include "CCollCombo.h"
#include "CImpostazioniLocali.h"
#include "CMaker.h"
#include "CPluvinaApp.h"
#include "Numeri.h"
#include "TestiPrezzi.h"
#include "dim.h"

#include <cmath>

namespace {

// Most circuits Verifica accepts on one distributor: 34 passes, 35 is refused.
constexpr int CAPILLARI_MAX = 34;

// Operating conditions the rules name a coil with, by fluid kind: the
// designation of a price never depends on the open calculation.
dim CondizioniNome(int fluido)
{
    dim d;
    // Kinds that set no inlet air temperature below are named with air at 0, colder than their
    // fluid.
    d.tAriaIngresso = 0.0;
    switch (fluido) {
    case sceltaBatteria::AR:
        // The liquid at 7 is colder than the air at 32, the same relation by which SceltaDaCalcolo
        // recognises this kind.
        d.liquido.id = 1;
        d.tAriaIngresso = 32.0;
        d.tLiquidoIngresso = 7.0;
        break;
    case sceltaBatteria::AS:
        d.liquido.id = 1;
        // 111 lies above the limit of 100 that SceltaDaCalcolo uses for this kind; the 80 of the
        // default case lies below it.
        d.tLiquidoIngresso = 111.0;
        break;
    case sceltaBatteria::OIL:
        d.liquido.id = 42;
        d.tLiquidoIngresso = 111.0;
        break;
    case sceltaBatteria::VAP:
        d.liquido.id = 9;
        d.tLiquidoIngresso = 133.5;
        break;
    case sceltaBatteria::COND:
        d.liquido.id = 4;
        d.tAriaIngresso = 35.0;
        d.tLiquidoIngresso = 45.0;
        break;
    case sceltaBatteria::ED:
        d.liquido.id = 4;
        d.tAriaIngresso = 27.0;
        d.tLiquidoIngresso = 2.0;
        break;
    default:
        d.liquido.id = 1;
        d.tLiquidoIngresso = 80.0;
        break;
    }
    return d;
}

// The diameters a condenser's or evaporator's headers are made in.
double DiametroRefrigerante(double dext)
{
    // Diameters are doubles, so they are matched within 0.01 rather than exactly. 60 becomes 54
    // and 76 becomes 80, while a size such as 48 passes through unchanged.
    if (std::abs(dext - 60.0) < 0.01)
        return 54.0;
    if (std::abs(dext - 76.0) < 0.01)
        return 80.0;
    return dext;
}

// A null or absent column gives an empty string.
std::string Std(const QVariant& v) { return v.toString().toStdString(); }

} // namespace

QString TestoPrezzi(long id)
{
    return g_language.GetText(id);
}

// The rules are held by reference and the connection by plain pointer, so both must outlive this
// object. A null connection is accepted: Riga then returns empty rows and Costruisci refuses the
// coil.
CPrezzatore::CPrezzatore(CMaker& regole, ADOConn* batterie) : m_regole(regole), m_pBatterie(batterie) {}

// Returns only the first record, so a query that can match several needs an ORDER BY to decide
// which one counts.
QVariantHash CPrezzatore::Riga(const QString& sql, const QVariantList& valori)
{
    // The cache key is the SQL text followed by each bound value: id 5 adds "|5", so the same
    // query with id 6 is a separate entry.
    QString chiave = sql;
    for (const QVariant& v : valori)
        chiave += QLatin1Char('|') + v.toString();
    if (auto it = m_righe.constFind(chiave); it != m_righe.constEnd())
        return *it;
    QVariantHash riga;
    if (m_pBatterie) {
        ADORecSet rs(m_pBatterie);
        // Column names are stored in upper case because the lookups use upper-case names and QHash
        // distinguishes case.
        if (rs.OpenSql(adOpenStatic, sql, valori, adLockReadOnly) && !rs.IsEOF())
            for (int i = 0; i < rs.GetFieldCount(); ++i)
                riga.insert(rs.GetFieldName(i).toUpper(), rs.GetFieldValue(i));
    }
    // An empty row is kept as well, after a failed query or one without records. A row added to
    // the database later is therefore not seen until SvuotaCache.
    m_righe.insert(chiave, riga);
    return riga;
}

// Reports no error for an unknown geometry: its empty row reads as zero ids and a coil without
// fins, and Costruisci refuses it when it is priced.
sceltaBatteria CPrezzatore::Predefinita(int idGeometria, int ranghi, int tubi, int lunghezza, int circuiti)
{
    sceltaBatteria s;
    const QVariantHash g = Riga(QStringLiteral("SELECT * FROM GEOMETRIE WHERE IDGEOMETRIA = ?"), {idGeometria});
    s.idGeometria = idGeometria;
    s.idTubo = g.value(QStringLiteral("TUBOSTD")).toInt();
    s.idAletta = g.value(QStringLiteral("ALETTASTD")).toInt();
    // A standard fin of 0 means the geometry has none. The id then becomes -1, the value
    // Costruisci also gives a finless coil.
    s.tuboLiscio = s.idAletta == 0;
    if (s.tuboLiscio)
        s.idAletta = -1;
    s.spiroidale = g.value(QStringLiteral("IDCOEFF")).toInt() == -1;
    s.idTelaio = g.value(QStringLiteral("TELAIOSTD")).toInt();
    s.materialeCollettore = g.value(QStringLiteral("COLLETTORESTD")).toInt();
    // The nearest pitch sorts first and Riga takes the first record: with 2.1 and 3.0 allowed, the
    // distances 0.4 and 0.5 select 2.1.
    const QVariantHash passo = Riga(QStringLiteral("SELECT PASSOALETTA FROM PASSIALETTEPERGEOMETRIA WHERE IDGEOM = ? "
                                                   "ORDER BY ABS(PASSOALETTA - 2.5)"), {idGeometria});
    s.passoAletta = s.tuboLiscio ? 0.0 : passo.value(QStringLiteral("PASSOALETTA")).toDouble();
    s.ranghi = ranghi;
    s.tubi = tubi;
    s.lunghezza = lunghezza;
    s.circuiti = circuiti;
    return s;
}

// Works on a copy of the base block: fields the choice says nothing about keep their base value,
// and no global is changed. Putting the block in force is left to the caller, through
// CImpostazioniLocali.
ImpostazioniCalcolo CPrezzatore::Opzioni(const sceltaBatteria& s, const ImpostazioniCalcolo& base)
{
    ImpostazioniCalcolo o = base;
    o.tipoSeparatore = s.tipoSeparatore;
    o.varianteSeparatore = static_cast<int16_t>(s.materialeSeparatore);
    o.imballo = s.imballo;
    o.codiceBacinella = static_cast<int16_t>(s.bacinella);
    if (s.bacinella > 0) {
        // The tray code holds two things: the remainder by 1000 selects the material and the
        // thousands select the shape. Code 1015 gives remainder 15, material 2, and thousands 1, a
        // flat tray. A remainder not listed keeps the material of the base block.
        switch (s.bacinella % 1000) {
        case 11: o.materialeBacinella = 7; break;
        case 15: o.materialeBacinella = 2; break;
        case 16: o.materialeBacinella = 3; break;
        case 25: o.materialeBacinella = 17; break;
        default: break;
        }
    }
    o.bacinellaPiana = s.bacinella / 1000 == 1;
    o.bacinellaInclinata = s.bacinella / 1000 == 2;
    o.bacinellaIntermedia = s.bacinellaIntermedia;
    o.boxCollettori = s.cassaTenuta;
    o.tipoBox = static_cast<int16_t>(s.tipoCassaTenuta);
    o.stagnatura = s.stagnatura;
    o.flange = s.flange;
    o.categoriaFlangia = s.categoriaFlangia;
    o.materialeFlangia = s.materialeFlangia;
    // Counter-flanges count only together with flanges; Codice applies the same condition.
    o.flangeDoppie = s.flange && s.controflange;
    o.supplementoGeometria = s.supplementoGeometria;
    o.flagCostruzione = s.flagCostruzione;
    o.alettaAGH = static_cast<int16_t>(s.alettaAG);
    o.collettoriAutomatici = s.autoSize;
    o.spessTelaio = s.autoSpessore;
    return o;
}

// Must run after the header diameters and walls are final, because it adds to them and compares
// them. For a coil from results only the outlet header changes.
void CPrezzatore::Rinforza(const sceltaBatteria& s, geom& g)
{
    if (!s.daRisultati) {
        if (s.rinforzati)
            for (collettore* h : {&g.collettoreIn, &g.collettoreOut})
                h->spessore += 0.5;
        return;
    }
    const double t = g.tubo.spessore;
    const double p = s.pressioneSaturazione;
    // Material types 1 and 5 count alike here. The condition guards the last two rules below but
    // not the one for geometry 2.
    const bool rame = g.tubo.tipoMateriale == 1 || g.tubo.tipoMateriale == 5;
    collettore& uscita = g.collettoreOut;
    const auto rinforza = [&] {
        // The extra half millimetre lasts only on diameters other than 48 and 54, whose wall is
        // set to 3.0 just after. An outlet of 42 x 1.5 becomes 42 x 2.0, and one of 48 x 1.5
        // becomes 54 x 3.0. Single-phase coils skip the addition but still get the 48 and 54
        // treatment.
        if (!s.monofase)
            uscita.spessore += 0.5;
        if (std::abs(uscita.diametroEsterno - 48.0) < 0.01) {
            uscita.diametroEsterno = 54.0;
            uscita.spessore = 3.0;
        } else if (std::abs(uscita.diametroEsterno - 54.0) < 0.01) {
            uscita.spessore = 3.0;
        }
    };
    // Each rule may apply after another.
    if ((t > 0.35 || p > 26.0) && g.idGeometria == 2)
        rinforza();
    // The limits are strict: a wall of exactly 0.4 at a pressure of exactly 24 changes nothing.
    if ((t > 0.4 || p > 24.0) && rame && (g.idGeometria == 1 || g.idGeometria == 94))
        rinforza();
    // For this geometry the pressure is not enough by itself: the tube wall must also be 1.0,
    // compared with a small tolerance because it is a double.
    if (p > 16.0 && rame && g.idGeometria == 13 && std::abs(t - 1.0) < 1e-9)
        rinforza();
}

// Every edition other than the two named reads the rows of DITTA_JOV. Both frame queries use this
// value, so a frame found by id and its automatic replacement belong to the same edition.
int CPrezzatore::DittaTabelle()
{
    return g_nDitta == DITTA_LUMO || g_nDitta == DITTA_FENDRIX ? g_nDitta : DITTA_JOV;
}

double CPrezzatore::SpessoreTelaioAutomatico(int materiale, int lunghezza, int ranghi, double peso)
{
    // For these materials weight, rows and length each ask for a thickness and the greatest wins.
    // At 350 kg, 12 rows and 5200 mm the weight asks 2.0, the rows 2.0 and the length 2.5, so the
    // result is 2.5. The limits are strict: exactly 500 kg still asks 2.0.
    if (materiale == 3 || materiale == 7 || materiale == 17) {
        double b = peso > 500.0 ? 2.5 : peso > 300.0 ? 2.0 : 1.5;
        if (ranghi >= 12)
            b = std::max(b, 2.0);
        const double d = lunghezza > 7000 ? 3.0 : lunghezza > 5000 ? 2.5 : lunghezza > 3000 ? 2.0 : 1.5;
        return std::max({1.5, b, d});
    }
    // Other materials ignore length and rows; only material 2 above 500 kg goes from 2.0 to 3.0.
    return peso > 500.0 && materiale == 2 ? 3.0 : 2.0;
}

// Changes its argument: the distributor count is brought into 1 to 6 and the circuit counts are
// completed, and Distributori relies on both.
QString CPrezzatore::Verifica(sceltaBatteria& s)
{
    using namespace testiPrezzi;
    // The first factor is widened so that the product of four sizes is computed in 64 bits. A zero
    // in any of them is refused, and so are more circuits than tubes: 3 rows of 10 tubes allow at
    // most 30.
    if (static_cast<long long>(s.ranghi) * s.tubi * s.circuiti * s.lunghezza <= 0 || s.ranghi * s.tubi < s.circuiti)
        return TestoPrezzi(DATI_NON_VALIDI);
    if (s.fluido != sceltaBatteria::ED)
        return {};
    const int n = std::clamp(s.distributori, 1, 6);
    s.distributori = n;
    int altri = 0;
    for (int i = 0; i + 1 < n; ++i)
        altri += s.circuitiDistributore[static_cast<std::size_t>(i)];
    // The last distributor takes what the others leave: 30 circuits with 10 and 12 on the first
    // two of three give it 8. If the others already exceed the total the remainder is negative,
    // and the loop below refuses it.
    s.circuitiDistributore[static_cast<std::size_t>(n - 1)] = s.circuiti - altri;
    // Counts left over from a larger number of distributors must go, because Codice writes every
    // count above zero.
    for (int i = n; i < 6; ++i)
        s.circuitiDistributore[static_cast<std::size_t>(i)] = 0;
    // Only the first distributor must have a circuit; a later one may stay at zero.
    if (s.circuitiDistributore[0] < 1)
        return TestoPrezzi(DISTRIBUTORE_ERRATO);
    for (int c : s.circuitiDistributore) {
        if (c < 0)
            return TestoPrezzi(DISTRIBUTORE_ERRATO);
        if (c > CAPILLARI_MAX)
            return TestoPrezzi(CAPILLARI_34);
    }
    return {};
}

// Stops at the first missing row with the table name and id in errore. The geom is then only
// partly filled and must not be priced.
bool CPrezzatore::Costruisci(const sceltaBatteria& s, geom& g, QString& errore)
{
    const auto mancante = [&](const char* tabella, int id) {
        errore = TestoPrezzi(testiPrezzi::RIGA_NON_TROVATA).arg(QLatin1String(tabella)).arg(id);
        return false;
    };
    const QVariantHash geometria = Riga(QStringLiteral("SELECT * FROM GEOMETRIE WHERE IDGEOMETRIA = ?"), {s.idGeometria});
    if (geometria.isEmpty())
        return mancante("GEOMETRIE", s.idGeometria);
    g.idGeometria = s.idGeometria;
    g.tipoGeometria = Std(geometria.value(QStringLiteral("TIPO")));
    g.larghezza = geometria.value(QStringLiteral("LARGHEZZA")).toDouble();
    g.passoTubi = geometria.value(QStringLiteral("ALTEZZA")).toDouble();
    g.disp2 = geometria.value(QStringLiteral("DISP")).toInt() == 2;
    g.idCoeff = geometria.value(QStringLiteral("IDCOEFF")).toInt();
    g.ranghi = s.ranghi;
    g.tubi = s.tubi;
    g.lunghezza = s.lunghezza;
    g.circuiti = s.circuiti;
    // The coil height is the tube count times the tube pitch: 20 tubes at a pitch of 25 give 500.
    g.altezza = s.tubi * g.passoTubi;
    g.tuboLiscio = s.tuboLiscio;
    g.spiroidale = s.spiroidale;
    g.passoAletta = s.tuboLiscio ? 0.0 : s.passoAletta;
    g.pressioneProgetto = s.pressioneCollaudo;

    // The left join keeps the tube even when its material has no MATER row; only the material name
    // is then empty.
    const QVariantHash tubo = Riga(QStringLiteral("SELECT T.*, M.[DESC] AS NOME FROM TUBI AS T LEFT JOIN MATER AS M "
                                                  "ON M.IDMATER = T.TIPOMATER WHERE IDTUBO = ?"), {s.idTubo});
    if (tubo.isEmpty())
        return mancante("TUBI", s.idTubo);
    g.tubo.id = s.idTubo;
    g.tubo.codice = Std(tubo.value(QStringLiteral("SIGLA")));
    g.tubo.materiale = Std(tubo.value(QStringLiteral("NOME")));
    g.tubo.descrizione = g.tubo.codice;
    g.tubo.tipoMateriale = tubo.value(QStringLiteral("TIPOMATER")).toInt();
    g.tubo.spessore = tubo.value(QStringLiteral("SPES")).toDouble();
    g.tubo.diametroEsterno = tubo.value(QStringLiteral("DIAM_EXT")).toDouble();
    // The wall counts on both sides: 16 outside with a wall of 0.4 leaves 15.2 inside.
    g.tubo.diametroInterno = g.tubo.diametroEsterno - 2.0 * g.tubo.spessore;
    g.tubo.valore1 = tubo.value(QStringLiteral("PESOMT")).toDouble();
    g.tubo.valore2 = tubo.value(QStringLiteral("PRESSIONEMAX")).toDouble();
    g.tubo.costoKgMt = tubo.value(QStringLiteral("COSTOKGMT")).toDouble();

    if (s.tuboLiscio) {
        g.aletta.id = -1;
        g.aletta.tipoMateriale = -1;
    } else {
        const QVariantHash aletta = Riga(QStringLiteral("SELECT * FROM ALETTE WHERE IDALETTA = ?"), {s.idAletta});
        if (aletta.isEmpty())
            return mancante("ALETTE", s.idAletta);
        g.aletta.id = s.idAletta;
        g.aletta.codice = Std(aletta.value(QStringLiteral("SIGLA")));
        g.aletta.descrizione = g.aletta.codice;
        g.aletta.tipoMateriale = aletta.value(QStringLiteral("TIPOMATER")).toInt();
        g.aletta.spessore = aletta.value(QStringLiteral("SPESSORE")).toDouble();
        g.aletta.costoKg = aletta.value(QStringLiteral("COSTOKG")).toDouble();
    }

    // A frame is identified by its type together with the edition, and the weight figure of its
    // material comes from MATER.
    const QVariantHash telaio = Riga(QStringLiteral("SELECT T.*, M.PESO FROM TELAIO AS T LEFT JOIN MATER AS M ON "
                                                    "M.IDMATER = T.TIPOMATER WHERE TIPOTELAIO = ? AND DITTA = ?"),
                                     {s.idTelaio, DittaTabelle()});
    if (telaio.isEmpty())
        return mancante("TELAIO", s.idTelaio);
    g.telaio.id = s.idTelaio;
    g.telaio.codice = Std(telaio.value(QStringLiteral("SIGLA")));
    g.telaio.descrizione = g.telaio.codice;
    g.telaio.tipoMateriale = telaio.value(QStringLiteral("TIPOMATER")).toInt();
    g.telaio.spessore = telaio.value(QStringLiteral("SPESSORE")).toDouble();
    g.telaio.valore2 = telaio.value(QStringLiteral("PESO")).toDouble();
    g.telaio.costoKg = telaio.value(QStringLiteral("COSTOKG")).toDouble();

    const QVariantHash materiale = Riga(QStringLiteral("SELECT * FROM MATER WHERE IDMATER = ?"), {s.materialeCollettore});
    if (materiale.isEmpty())
        return mancante("MATER", s.materialeCollettore);
    for (collettore* h : {&g.collettoreIn, &g.collettoreOut}) {
        h->materiale = s.materialeCollettore;
        h->codice = Std(materiale.value(QStringLiteral("SIGLA")));
        h->descrizione = Std(materiale.value(QStringLiteral("DESC")));
        h->valore = materiale.value(QStringLiteral("PESO")).toDouble();
        // No size is chosen yet: -1 stands until Collettori sets a position in the header table.
        h->dimensione = -1;
        h->valore88 = -1.0;
    }
    for (attacco* a : {&g.attaccoIn, &g.attaccoOut}) {
        a->materiale = s.materialeCollettore;
        a->descrizione = g.collettoreIn.descrizione;
        a->valore = g.collettoreIn.valore;
        a->diametro = -1;
    }
    // Distributori later replaces these counts for a coil with distributors.
    g.collettoreIn.numero = g.attaccoIn.numero = s.collettoriIn;
    g.collettoreOut.numero = g.attaccoOut.numero = s.collettoriOut;
    g.nDistributori = 0;
    return true;
}

// Order matters here: sizes first, then their names, then the refrigerant diameters, and Rinforza
// last on the resulting figures.
void CPrezzatore::Collettori(const sceltaBatteria& s, geom& g, esitoPrezzo& e)
{
    double velocita = 0.0;
    if (s.autoSize) {
        g_collettoriAutomatici = true;
        m_regole.DimensionaCollettori(g, &velocita, nullptr, nullptr);
        g_collettoriAutomatici = s.autoSize;
    } else {
        // The rules run even when the sizes are chosen by hand, and the choices are laid over
        // their result. A position outside the table leaves that header as the rules set it.
        m_regole.DimensionaCollettori(g, &velocita, nullptr, nullptr);
        const auto misura = [&](collettore& h, attacco& a, int posizione, int numero) {
            if (posizione < 0 || posizione >= m_regole.NumeroCollettori())
                return;
            const auto k = static_cast<std::size_t>(posizione);
            // One position indexes the name, diameter and wall tables of the rules alike, so those
            // must stay in step.
            h.dimensione = a.diametro = posizione;
            h.diametroEsterno = m_regole.m_dextCollettore[k];
            h.spessore = m_regole.m_spessoreCollettore[k];
            h.numero = a.numero = numero;
        };
        misura(g.collettoreIn, g.attaccoIn, s.misuraIn, s.collettoriIn);
        misura(g.collettoreOut, g.attaccoOut, s.misuraOut, s.collettoriOut);
    }
    // The sizes are named as the form shows them, so the coil's designation
    // and every printout of its price say what the screen says.
    const auto nome = [&](int posizione, int numero) {
        if (posizione < 0 || posizione >= m_regole.NumeroCollettori())
            return std::string();
        const QString misura =
            CCollCombo::TestoDimensione(m_regole.m_nomeCollettore[static_cast<std::size_t>(posizione)], s.fluido);
        // The count is written only above one: two headers read as "2x" followed by the size name.
        return (numero > 1 ? QStringLiteral("%1x%2").arg(numero).arg(misura) : misura).toStdString();
    };
    for (auto [h, a] : {std::pair{&g.collettoreIn, &g.attaccoIn}, std::pair{&g.collettoreOut, &g.attaccoOut}}) {
        if (const std::string t = nome(h->dimensione, h->numero); !t.empty())
            h->testoDimensione = t;
        if (const std::string t = nome(a->diametro, a->numero); !t.empty())
            a->testo = t;
    }
    // Done after naming, so the text keeps the table's size while the diameter changes, and before
    // Rinforza, so that a 60 turned into 54 is treated as a 54 there.
    if (s.fluido == sceltaBatteria::COND || s.fluido == sceltaBatteria::ED)
        for (collettore* h : {&g.collettoreIn, &g.collettoreOut})
            h->diametroEsterno = DiametroRefrigerante(h->diametroEsterno);
    Rinforza(s, g);
    e.misuraIn = g.collettoreIn.dimensione;
    e.misuraOut = g.collettoreOut.dimensione;
    e.collettoriIn = g.collettoreIn.numero;
    e.collettoriOut = g.collettoreOut.numero;
}

// Expects a choice already completed by Verifica, with 1 to 6 distributors and their circuit
// counts.
void CPrezzatore::Distributori(const sceltaBatteria& s, geom& g)
{
    // The distributors take the place of the inlet header, so its count is zero, and the outlet
    // side carries one header per distributor.
    g.collettoreIn.numero = g.attaccoIn.numero = 0;
    g.configurazioneCircuiti = s.circuitiIncrociati ? 2 : 1;
    const int n = s.distributori;
    g.collettoreOut.numero = g.attaccoOut.numero = n;
    g.nDistributori = n;
    for (int i = 0; i < geom::MAX_DISTRIBUTORI; ++i) {
        const auto k = static_cast<std::size_t>(i);
        g.circuitiDistributori[k].clear();
        // The choice holds six entries; any further places in the geom are only cleared.
        if (i >= 6)
            continue;
        g.circuitiDistributori[k] = {s.circuitiDistributore[k]};
        const int posizione = s.diametroDistributore[k];
        // Positions 0, 1 and any other mean outer diameters 5, 6 and 8. The inner one is 2 less,
        // so 6 gives 4.
        const double esterno = posizione == 0 ? 5.0 : posizione == 1 ? 6.0 : 8.0;
        g.diametroCapillare1[k] = esterno;
        g.diametroCapillare2[k] = esterno - 2.0;
        if (i >= n)
            continue;
        // The row is found by number of holes, one per circuit. Without a matching row the
        // distributor diameter keeps its earlier value.
        const QVariantHash riga = Riga(QStringLiteral("SELECT * FROM [DIAMETRO DISTRIBUTORI] WHERE TIPO = 1 AND FORI = ? "
                                                      "ORDER BY FORI"), {s.circuitiDistributore[k]});
        const char* colonna = posizione == 0 ? "DIAM5" : posizione == 1 ? "DIAM6" : "DIAM8";
        if (!riga.isEmpty())
            g.diametroDistributore[k] = riga.value(QLatin1String(colonna)).toDouble();
    }
    // Zero-based in the choice, one-based in the geom; SceltaDaCalcolo takes the one off again.
    g.configurazioneGas = s.configurazioneGas + 1;
}

// Needs e.peso, computed with the frame first chosen. The thickness is decided once from that
// weight and not repeated with the new frame.
void CPrezzatore::TelaioAutomatico(const sceltaBatteria& s, geom& g, esitoPrezzo& e)
{
    e.idTelaio = s.idTelaio;
    if (!s.autoSpessore)
        return;
    const double spessore = SpessoreTelaioAutomatico(g.telaio.tipoMateriale, g.lunghezza, g.ranghi, e.peso);
    // Keeps the frame's material and looks for the wanted thickness within 0.001; the lowest
    // TIPOTELAIO wins among several.
    const QVariantHash telaio = Riga(
        QStringLiteral("SELECT T.*, M.PESO FROM TELAIO AS T LEFT JOIN MATER AS M ON M.IDMATER = T.TIPOMATER "
                       "WHERE ABS(T.SPESSORE - ?) < 0.001 AND T.TIPOMATER = ? AND T.DITTA = ? ORDER BY T.TIPOTELAIO"),
        {spessore, g.telaio.tipoMateriale, DittaTabelle()});
    // Without a frame of that thickness the chosen one stays.
    if (telaio.isEmpty())
        return;
    e.idTelaio = telaio.value(QStringLiteral("TIPOTELAIO")).toInt();
    g.telaio.id = e.idTelaio;
    g.telaio.codice = g.telaio.descrizione = Std(telaio.value(QStringLiteral("SIGLA")));
    g.telaio.spessore = telaio.value(QStringLiteral("SPESSORE")).toDouble();
    g.telaio.costoKg = telaio.value(QStringLiteral("COSTOKG")).toDouble();
}

// Reads sizes, frame and counts from the result rather than the choice, so the code names what was
// priced. It must therefore run after those fields are final.
QString CPrezzatore::Codice(const sceltaBatteria& s, const esitoPrezzo& e) const
{
    const auto hex = [](const char* formato, int valore) {
        // The two digits are a minimum width. A value of -1, such as the fin of a finless coil,
        // prints as FFFFFFFF.
        return QString::asprintf(formato, static_cast<unsigned>(valore));
    };
    QString c = e.descrizione;
    c += hex("-I%02X", e.misuraIn) + hex("-O%02X", e.misuraOut) + hex("-F%02X", e.idTelaio)
         + hex("-T%02X", s.idTubo) + hex("-A%02X", s.tuboLiscio ? -1 : s.idAletta)
         + hex("-C%02X", s.materialeCollettore);
    static constexpr char lettere[] = "abcdef";
    for (std::size_t i = 0; i < 6; ++i)
        if (e.circuitiDistributore[i] > 0)
            c += QString::asprintf("-%c%X%X", lettere[i], static_cast<unsigned>(e.circuitiDistributore[i]),
                                   static_cast<unsigned>(s.diametroDistributore[i]));
    c += QStringLiteral("-i%1-o%2").arg(e.collettoriIn).arg(e.collettoriOut);
    if (e.distributori > 0)
        c += QStringLiteral("-D%1").arg(e.distributori);
    // The options follow one another without separators, so their order and widths are part of the
    // code. The tray is in hexadecimal, 1015 as 3F7, and a thickness of 40 reads 040.
    c += QString::asprintf("-O%d%d%d%03X%d%d%d%03d%d%d%d%d", s.tipoSeparatore, s.materialeSeparatore, s.imballo,
                           static_cast<unsigned>(s.bacinella), int(s.bacinellaIntermedia), int(s.cassaTenuta),
                           int(s.stagnatura), s.spessore, int(s.flange), s.categoriaFlangia, s.materialeFlangia,
                           int(s.flange && s.controflange));
    return c;
}

esitoPrezzo CPrezzatore::Prezza(const sceltaBatteria& scelta, const parametriPrezzo& p, const ImpostazioniCalcolo& base)
{
    esitoPrezzo e;
    // Verifica completes the distributor counts in this copy, and every later step must use it
    // instead of the argument.
    sceltaBatteria s = scelta;
    if (e.errore = Verifica(s); !e.errore.isEmpty())
        return e;
    geom& g = e.g;
    if (!Costruisci(s, g, e.errore))
        return e;
    // Checked here because the material types are known only once Costruisci has read the rows.
    if (s.stagnatura
        && !(g.tubo.tipoMateriale == 5 && g.aletta.tipoMateriale == 5
             && (g.telaio.tipoMateriale == 7 || g.telaio.tipoMateriale == 1))) {
        e.errore = TestoPrezzi(testiPrezzi::STAGNATURA_MATERIALI);
        return e;
    }

    // The coil's own options are in force only while it is priced.
    CImpostazioniLocali opzioni(Opzioni(s, base));
    g.pMaker = &m_regole;
    m_regole.m_nIdCliente = p.cliente;
    Collettori(s, g, e);
    // Must follow Collettori, which writes header counts into the result that are replaced here.
    if (s.fluido == sceltaBatteria::ED) {
        Distributori(s, g);
        e.distributori = s.distributori;
        e.circuitiDistributore = s.circuitiDistributore;
        e.collettoriIn = 0;
        e.collettoriOut = s.distributori;
    } else if (s.fluido == sceltaBatteria::COND) {
        g.configurazioneGas = s.configurazioneGas + 1;
    }

    // A first weight, needed only to choose the automatic frame; it is computed again below with
    // the final frame.
    e.peso = m_regole.CalcolaPeso(g);
    TelaioAutomatico(s, g, e);
    g.telaio.valore1 = 0.0;
    const int variante = s.Variante();
    const dim condizioni = CondizioniNome(s.fluido);
    g.codiceBatteria = m_regole.CodiceBatteria(g, variante, &condizioni).toStdString();
    e.descrizione = m_regole.DescrizioneBatteria(g, variante, &condizioni).trimmed();
    g.descrizioneBatteria = e.descrizione.toStdString();

    e.prezzo.flag = p.flag;
    e.prezzo.moltiplicatore = p.moltiplicatore;
    e.prezzo.cambio = p.cambio;
    e.prezzo.valuta = p.valuta;
    // Fractions are dropped from the extra and the geometry supplement separately: 10.6 and 5.6
    // add 15, not 16.
    e.prezzo.extra = static_cast<int>(std::trunc(s.extra));
    if (s.supplementoGeometria) {
        const double supplemento = m_regole.PrezzoExtraGeometria(g);
        if (supplemento > 0.0)
            e.prezzo.extra += static_cast<int>(std::trunc(supplemento));
    }
    m_regole.CalcolaPrezzo(g, e.prezzo, e.dettaglio, static_cast<short>(variante), p.categoriaPED);

    e.peso = m_regole.CalcolaPeso(g);
    e.volumeLitri = RoundTo(m_regole.CalcolaVolumeInterno(g) * 1000.0, 1);
    // The parts as the price holds them.
    const double m = CMaker::FattoreExtra(p.moltiplicatore);
    // Asked again while the coil's options are still in force. A part that is zero or negative
    // shows as zero.
    const double flange = m_regole.PrezzoFlange(g);
    const double separatore = m_regole.PrezzoSeparatore(g);
    const double bacinelle = m_regole.PrezzoBacinelle(g);
    e.parteFlange = flange > 0.0 ? RoundTo(flange * m, 1) : 0.0;
    e.parteSeparatore = separatore > 0.0 ? RoundTo(separatore * m / CMaker::LIRE_PER_EURO, 1) : 0.0;
    e.parteBacinelle = bacinelle > 0.0 ? RoundTo(bacinelle * m / CMaker::LIRE_PER_EURO, 1) : 0.0;
    // The thickness is added after the geom took its description, so only the result's text and
    // the code built from it carry it.
    if (s.spessore > 0)
        e.descrizione = QStringLiteral("%1 S= %2 mm").arg(e.descrizione).arg(s.spessore);
    e.codice = Codice(s, e);
    // The pointer to the rules served only during pricing; the returned geom does not keep it.
    g.pMaker = nullptr;
    return e;
}
