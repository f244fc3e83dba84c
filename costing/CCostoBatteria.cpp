#include "CCostoBatteria.h"
#include "Confronti.h"

#include "ADORecSet.h"
#include "CArchivioRegole.h"
#include "CMaker.h"
#include "CampiGeom.h"
#include "Interazione.h"
#include "LettureDb.h"
#include "Numeri.h"
#include "TabelleCostruzione.h"
#include "TestiRegole.h"
#include "dettaglioCosti.h"
#include "infoPrezzo.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double PI = 3.141592654;

} // namespace

CCostoBatteria::CCostoBatteria(CMaker& maker, geom& g, const infoPrezzo& info, dettaglioCosti& det, int tipo,
                               short categoriaPED)
    : m_maker(maker), m_g(g), m_info(info), m_det(det), m_tipo(tipo), m_categoria(categoriaPED),
      m_materiali(maker.Archivio().Materiali()), m_tempi(maker.Archivio().Tempi())
{
}

bool CCostoBatteria::Fallisce(int codice, const QString& motivo)
{
    m_maker.Errore(codice, motivo);
    return false;
}

const CCostoBatteria::riga* CCostoBatteria::Riga(int id, std::initializer_list<int> divisori, bool macchina)
{
    const riga* r = m_tempi.Riga(id);
    if (!r) {
        Fallisce(REGOLE_TEMPI, TestoRegole(testiRegole::RIGA_TEMPI).arg(id));
        return nullptr;
    }
    const auto zero = [&](int colonna) {
        if ((*r)[static_cast<std::size_t>(colonna)] != 0.0)
            return false;
        Fallisce(REGOLE_TEMPI, TestoRegole(testiRegole::VALORE_TEMPI).arg(id).arg(colonna));
        return true;
    };
    if (macchina && (zero(8) || zero(9) || zero(10)))
        return nullptr;
    for (const int colonna : divisori)
        if (zero(colonna))
            return nullptr;
    return r;
}

void CCostoBatteria::Operazione(int k, const riga& r, double t)
{
    const double a = CTempiLavorazione::Ammortamento(r);
    m_det[dettaglioCosti::TEMPI + k] += t;
    m_det[10 + k] += t * lambda / 3600.0 + a * t;
    m_det[dettaglioCosti::AMMORTAMENTO + k] += a * t;
    m_det[dettaglioCosti::TEMPO_MACCHINA + k] += t;
}

double CCostoBatteria::Calcola()
{
    if (!Preparazione() || !TubiCurve())
        return -1.0;
    Alette();
    if (!CollettoriAttacchi() || !Telaio() || !Lega() || !LavorazioneTubi() || !Lavorazioni()
        || !LavorazioneCollettori() || !Collaudo() || !Decapaggio() || !Ufficio())
        return -1.0;
    Imballo();
    const double totale = Totale();
    if (totale < 0.0)
        return -1.0;
    for (const double voce : m_det.b)
        if (!std::isfinite(voce)) {
            Fallisce(REGOLE_DATI_BATTERIA, TestoRegole(testiRegole::DATI_BATTERIA));
            return -1.0;
        }
    return m_categoria >= 2 ? totale * 1.1 : totale;
}

bool CCostoBatteria::Preparazione()
{
    // 1. Categories above II are not built.
    if (m_categoria > 2)
        return Fallisce(REGOLE_CATEGORIA_PED, TestoRegole(testiRegole::CATEGORIA_PED).arg(m_categoria));
    m_det.Azzera();
    if (!m_maker.ConnBatterie() || !m_maker.ConnPrezzi())
        return Fallisce(REGOLE_SENZA_DATABASE, TestoRegole(testiRegole::SENZA_DATABASE));

    const geom& g = m_g;
    R = g.ranghi;
    N = g.tubi;
    n = R * N;
    C = g.circuiti;
    L = g.lunghezza;
    H = g.altezza;
    pa = g.passoAletta;
    Pt = g.passoTubi;
    Pr = campi::PassoRanghi(g);
    G = g.idGeometria;
    mt = g.tubo.tipoMateriale;
    st = g.tubo.spessore;
    ct = g.tubo.costoKgMt;
    ma = g.aletta.tipoMateriale;
    sa = g.aletta.spessore;
    ca = g.aletta.costoKg;
    mf = g.telaio.tipoMateriale;
    sf = g.telaio.spessore;
    cf = g.telaio.costoKg;
    D = g.tubo.diametroEsterno;
    Cin = g.collettoreIn.numero;
    Cout = g.collettoreOut.numero;
    Ain = g.attaccoIn.numero;
    Aout = g.attaccoOut.numero;
    rame = mt == 1 || mt == 5;
    if (R <= 0 || N <= 0 || C <= 0 || C > n || L <= 0 || H <= 0 || Pt <= 0 || Pr <= 0 || st <= 0 || D <= st
        || (!g.tuboLiscio && (pa <= 0 || sa <= 0)))
        return Fallisce(REGOLE_DATI_BATTERIA, TestoRegole(testiRegole::DATI_BATTERIA));

    // 2. Cost per kg of the headers that do not carry it yet.
    const auto costoCollettore = [this](collettore& h, attacco& a) {
        if (campi::CostoKg(h) > 0.0)
            return true;
        const auto costo = m_maker.Archivio().CostoCollettore(h.materiale, h.dimensione + 1);
        if (!costo)
            return Fallisce(REGOLE_COSTO_COLLETTORE,
                            TestoRegole(testiRegole::COSTO_COLLETTORE).arg(h.materiale).arg(h.dimensione + 1));
        campi::CostoKg(h) = *costo;
        a.costoKg = *costo;
        return true;
    };
    if (m_g.collettoreIn.numero > 0 && !costoCollettore(m_g.collettoreIn, m_g.attaccoIn))
        return false;
    if (!costoCollettore(m_g.collettoreOut, m_g.attaccoOut))
        return false;

    // 3-4, 7. Tube material and its density.
    const auto tubo = m_materiali.Trova(mt);
    if (!tubo)
        return Fallisce(REGOLE_MATERIALE, TestoRegole(testiRegole::MATERIALE).arg(mt));
    rt = tubo->peso;
    const auto aletta = m_materiali.Trova(ma);
    ra = aletta ? aletta->peso : 0.0;
    const auto telaio = m_materiali.Trova(mf);
    rf = g.telaio.valore2 > 0.0 ? g.telaio.valore2 : (telaio ? telaio->peso : 0.0);

    // 5. Tinned copper tubes: the copper tube's price and the tinning.
    if (mt == 5 && ma == 5) {
        const auto base = PrimoNumero(m_maker.ConnBatterie(),
                                      QStringLiteral("SELECT COSTOKGMT FROM TUBI WHERE DITTA = 2 AND %1 AND %2 AND TIPOMATER = 1")
                                          .arg(UgualeCirca(QStringLiteral("DIAM_EXT"), D), UgualeCirca(QStringLiteral("SPES"), st)),
                                      QStringLiteral("COSTOKGMT"));
        ct = 4.2 + base.value_or(0.0);
        m_g.tubo.costoKgMt = ct;
    }
    stagno = g_stagnaturaCompleta && mt == 5 && ma == 5 ? 3.65 : 0.0;

    // 6. Tube weight with the cutting allowance.
    const double k = G == 2 || G == 113 ? 30.0 : 50.0;
    const double f = G == 2 ? 1.03 : 1.02;
    const double pesoTubi = st * ((L + k) * n / 1000.0 * f * ((D - st) / 1000.0 * PI * rt));
    m_det[50] = 1.05 * pesoTubi;
    m_maker.m_costi.pesoTubi = pesoTubi;

    supporti = campi::Supporti(g);

    // A coil whose weight cannot be computed is not priced.
    return m_maker.CalcolaPeso(m_g) >= 0.0;
}

bool CCostoBatteria::TubiCurve()
{
    const double pesoTubi = m_maker.m_costi.pesoTubi;
    const double d = std::sqrt((Pt / 2.0) * (Pt / 2.0) + Pr * Pr);
    if (Tra(mt, {3, 6, 7, 10, 11, 17})) {
        // Steel family: hairpins where they can be bent, straight tubes and
        // welded bends elsewhere.
        if (N * 2 >= C && L <= 3000 && G != 13 && mt != 6 && mt != 7 && st < 1.0) {
            U = n / 2;
            curve = (n - 2.0 * C) * 0.5;
        } else {
            U = 0;
            curve = n - C;
        }
        const double lb = d / 1000.0 * 3.1415 * 0.5 * 1.1;
        V = (2.0 * L + 200.0 + lb * 1000.0) * 1.02;
        const double metriForcine = V / 1000.0 * U * 1.05;
        const double metriDiritti = (L + 200.0) * (n - 2 * U) / 1000.0 * 1.02;
        m_det[0] = ct * metriDiritti * 1.1 + ct * metriForcine;
        m_det[50] = (D - st) * metriForcine / 1000.0 * PI * rt * st + (D - st) / 1000.0 * PI * rt * metriDiritti * st * 1.05;
        m_det[52] = st * (D - st) * (lb * curve) / 1000.0 * PI * rt;
        const auto costoCurva = m_maker.Archivio().Curva(G, mt);
        if (!costoCurva)
            return Fallisce(REGOLE_CURVE, TestoRegole(testiRegole::CURVE).arg(G).arg(mt));
        m_det[2] = curve * *costoCurva;
        if ((mt == 3 || mt == 17) && CircaFine(st, 0.6)) {
            m_det[1] = C * 220.0 / 1000.0 * ct;
            m_det[52] += C * 220.0 / 1000.0 * (D - 1.0) / 1000.0 * PI * rt;
        }
        m_maker.m_costi.lunghezzaTubiDiritti = n * (L + 200.0) / 1000.0 * 1.02;
    } else {
        curve = n - C;
        m_det[0] = ct * pesoTubi;
        m_det[51] = (D - st) / 1000.0 * 3.1415 * rt * st * (C * 2.0 * 75.0 / 1000.0);
        m_det[1] = ct * m_det[51];
        m_det[52] = d * (n - C) / 1000.0 * 3.1415 * 0.5 * ((D - st) / 1000.0 * 3.1415 * rt * st) * 1.1;
        m_det[2] = ct * m_det[52];
    }
    m_maker.m_costi.pesoTronchetti = m_det[51];
    m_maker.m_costi.pesoCurve = m_det[52];
    m_maker.m_costi.costoCurve = m_det[2];
    return true;
}

void CCostoBatteria::Alette()
{
    if (g_stagnaturaCompleta && mt == 5 && ma == 5) {
        const auto base = PrimoNumero(m_maker.ConnBatterie(),
                                      QStringLiteral("SELECT COSTOKG FROM ALETTE WHERE DITTA = 2 AND %1 AND TIPOMATER = 1")
                                          .arg(UgualeCirca(QStringLiteral("SPESSORE"), sa)),
                                      QStringLiteral("COSTOKG"));
        ca = 4.2 + base.value_or(0.0);
        m_g.aletta.costoKg = ca;
    }
    if (!m_g.tuboLiscio) {
        m_det[53] = Pr * Pt / 1000000.0 * (L / pa * R * N) * ra * sa * 1.1;
        m_det[3] = ca * m_det[53];
    }
    m_maker.m_costi.pesoAlette = m_det[53];
    m_maker.m_costi.costoAlette = m_det[3];
}

bool CCostoBatteria::CollettoriAttacchi()
{
    const geom& g = m_g;
    const collettore& in = g.collettoreIn;
    const collettore& out = g.collettoreOut;
    const attacco& aIn = g.attaccoIn;
    const attacco& aOut = g.attaccoOut;
    const bool ed = campi::Evaporatore(g);
    const bool cond = campi::Condensatore(g);
    const double m = campi::Bifase(g) ? in.numero : 1.0;
    const short a = m_maker.TipoCollettore(g);
    const bool divisa = (a == 4 || a == 5) && (cond || ed);
    // Density of the part's own material (a connection may be of another
    // material than the header list it was chosen from).
    const auto densita = [this](int materiale, double valore) {
        const auto mat = m_materiali.Trova(materiale);
        return mat ? mat->peso : valore;
    };
    // Length of a header along the height, shortened when the side is split.
    const auto lunghezzaDivisa = [&](double d) {
        double x = N * Pt;
        if (divisa)
            x = (x - 2.0 * d) * 0.5;
        else if (a == 6 && ed)
            x = (x - 3.0 * d) / 3.0;
        return x;
    };
    const auto pesoAttacco = [&](const attacco& c, const collettore& h, double pi) {
        const double lc = h.materiale == c.materiale ? 150.0 : (c.diametro == 8 ? 60.0 : 100.0);
        const double dc = campi::DiametroEsterno(c);
        const double sc = campi::Spessore(c);
        return (dc - sc) * lc / 1000.0 * pi * (densita(c.materiale, c.valore) * sc / 1000.0);
    };

    if (in.numero != 0) {
        const double d = in.diametroEsterno;
        const double s = in.spessore;
        const double x = lunghezzaDivisa(d);
        const double l = in.materiale == aIn.materiale ? x + d : (in.dimensione == 8 ? N * Pt + 110.0 + d : x + 70.0 + d);
        const double w = C == 1 ? 0.0 : densita(in.materiale, in.valore) * s / 1000.0 * (l / 1000.0 * (d - s) * 3.1415926);
        m_det[54] = m * 1.05 * w;
        m_det[4] = (campi::CostoKg(in) + stagno) * m_det[54];
    }
    if (aIn.numero != 0) {
        m_det[56] = aIn.numero * 1.05 * pesoAttacco(aIn, in, 3.1415926);
        m_det[6] = C == 1 ? 5.0 : (campi::CostoKg(in) + stagno) * m_det[56];
    }
    if (out.numero != 0) {
        if (!m_materiali.Trova(in.materiale))
            return Fallisce(REGOLE_MATERIALE, TestoRegole(testiRegole::MATERIALE).arg(in.materiale));
        const double d = out.diametroEsterno;
        const double s = out.spessore;
        double x = lunghezzaDivisa(d);
        if (out.materiale != aOut.materiale)
            x += in.dimensione == 8 ? 110.0 : 70.0;
        const double w = C == 1 ? 0.0 : densita(out.materiale, out.valore) * s / 1000.0 * ((x + d) / 1000.0 * (d - s) * 3.1415926);
        m_det[55] = out.numero * 1.05 * w;
        m_det[5] = (campi::CostoKg(out) + stagno) * m_det[55];
    }
    if (aOut.numero != 0) {
        m_det[57] = aOut.numero * 1.05 * pesoAttacco(aOut, out, 3.1415);
        m_det[7] = C == 1 ? 5.0 : (campi::CostoKg(out) + stagno) * m_det[57];
    }

    // Distributors and capillaries go with the inlet connection.
    distributori = m_maker.PrezzoDistributori(g);
    if (distributori < 0.0)
        return false;
    m_det[6] += m_maker.m_costi.prezzoCorpiDistributori + m_maker.m_costi.costoCapillari;
    m_det[56] += m_maker.m_costi.quotaCapillari;

    m_maker.m_costi.pesoCollettori = m_det[54] + m_det[55];
    m_maker.m_costi.costoCollettori = m_det[4] + m_det[5];
    m_maker.m_costi.pesoAttacchi = m_det[56] + m_det[57];
    m_maker.m_costi.costoAttacchi = m_det[6] + m_det[7];
    return true;
}

bool CCostoBatteria::Telaio()
{
    X = m_maker.SpessoreTelaio(m_g, false, static_cast<short>(m_tipo));
    if (X <= 0)
        return false;
    const double prezzo = cf + stagno;
    if (!m_materiali.Trova(mf))
        return Fallisce(REGOLE_MATERIALE, TestoRegole(testiRegole::MATERIALE).arg(mf));

    const double areaTestate = ((H + 30.0) * (X + 94.0) + (X + 144.0) * (H + 30.0)) / 1000000.0;
    const double areaLati = 2.0 * (L + 105.0) * (X + 94.0) / 1000000.0;
    const double areaSupporti = (R * Pr + 95.0) * (supporti * Pt * N) / 1000000.0;
    areaTelaio = areaLati + areaTestate + areaSupporti;
    m_det[58] = (rf * sf * areaSupporti + (areaTestate + areaLati) * sf * rf) * 1.1;
    m_det[8] = prezzo * m_det[58];
    m_maker.m_costi.pesoTelaio = m_det[58];

    // Stainless frames carry tube plates of the fin's metal family.
    if (mf == 3 || mf == 17) {
        const int piastra = ma == 1 || ma == 4 || ma == 5 ? 1 : 2;
        const auto materiale = m_materiali.Trova(piastra);
        if (!materiale)
            return Fallisce(REGOLE_MATERIALE, TestoRegole(testiRegole::MATERIALE).arg(piastra));
        const double peso = R * Pr * H / 1000000.0 * materiale->peso * (supporti + 2) * 1.1;
        m_det[58] += peso;
        m_det[8] += prezzo * peso;
        m_maker.m_costi.pesoPiastre = peso;
    }

    if (g_cassaTenuta) {
        const double p = m_maker.SporgenzaCollettore(m_g, 1, false, false);
        const double q = m_maker.SpazioCollettori(m_maker.m_nIdCliente, m_g) + 10.0;
        const double y = X - 60.0;
        m_det[8] += ((2.0 * q + 10.0 + y + 40.0) * (H + 40.0) * 1.1 / 1000000.0 * sf * rf
                     + (2.0 * p + y + 40.0) * (H + 40.0) * 1.1 / 1000000.0 * sf * rf)
                    * prezzo * 1.3;
        const riga* r29 = Riga(29, g_tipoCassaTenuta != 0 ? std::initializer_list<int>{3} : std::initializer_list<int>{}, false);
        if (!r29)
            return false;
        const riga& t = *r29;
        m_det[8] += g_tipoCassaTenuta != 0 ? ((H + 40.0) * 2.0 + (y + 40.0) * 2.0) * 0.002 / t[3] * t[2] * 1.3 : t[1];
    }
    return true;
}

bool CCostoBatteria::Lega()
{
    const bool fini = G == 2 || G == 26 || G == 113;
    const double giuntiCurve = fini ? 48.0 : 30.0;
    const double giuntiCollettori = fini ? 13.0 : 8.0;
    const double legaCurve = (n - C) * 2.0 / giuntiCurve * 26.0 / 1000.0;
    const double legaCollettori = C * 2.0 / giuntiCollettori * 14.0 / 1000.0;
    m_det[59] = legaCurve + legaCollettori;
    if (rame) {
        const auto perCurve = m_maker.Articolo(1200);
        const auto perCollettori = m_maker.Articolo(1201);
        if (!perCurve || !perCollettori)
            return false;
        m_det[9] = legaCurve * *perCurve + legaCollettori * *perCollettori;
    }
    if (m_maker.m_bBassaTemperatura || g_bassaTemperatura == 1)
        m_det[9] += n;

    const auto manodopera = m_maker.Articolo(1202);
    const auto ufficio = m_maker.Articolo(1203);
    if (!manodopera || !ufficio)
        return false;
    lambda = *manodopera;
    lambda2 = *ufficio;
    return true;
}

void CCostoBatteria::Imballo()
{
    // Wooden crates: boards 0.025 m thick, 470 kg and 393 EUR per m3.
    const double k = X / 1000.0;
    const double cl = L / 1000.0 + 0.04 + m_maker.SpazioCollettori(-1, m_g) / 1000.0
                      + m_maker.SporgenzaCollettore(m_g, 1, false, true) / 1000.0 + 0.15 + 0.05;
    const double ch = H / 1000.0 + 0.085;
    const double nh = 1.0 + std::trunc(ch / 0.365);
    const double nd = 1.0 + std::trunc(k / 0.255);
    const double nl = 1.0 + std::trunc(cl / 0.55);
    const double w0 = k + 0.05;
    const double b1 = w0 * 0.1 * 0.025 * 470.0;
    const double b2 = w0 * 0.01;
    const double e1 = (ch + 0.05) * 0.1 * 0.025 * 470.0 * nd;
    const double e2 = (cl - 0.05) * 0.1 * 0.025 * 470.0 * nd;
    const double e3 = (ch + 0.1) * 0.1 * 0.025 * 470.0 * nl;
    const double e4 = (cl + 0.1) * 0.1 * 0.025 * 470.0 * nh;

    m_det[80] = b2 * 470.0 * nl + e2 + (b1 * nl + e2) + (b1 * nh + e1) * 2.0 + (e3 + e4) * 2.0;
    m_det[30] = m_det[80] / 470.0 * 393.0;

    const double nl2 = 1.0 + std::trunc((cl + 0.1) / 0.55);
    const double k1 = (1.0 + std::trunc(k / 0.1)) * 0.1;
    const double pv = nl2 * k1 * 0.01 + k1 * (cl + 0.1) * 0.025;
    m_det[81] = pv * 470.0;
    m_det[31] = (std::trunc(cl) * 300.0 + 480.0 + nl * 60.0) * lambda / 3600.0 + nl + pv * 393.0;

    const double cv = (b2 + (cl + 0.05) * w0 * 0.025 + w0 * (cl + 0.1) * 0.025 + (ch + 0.15) * w0 * 0.025 * 2.0
                       + (cl + 0.1) * 2.0 * (ch + 0.175) * 0.025)
                      * 1.1;
    m_det[36] = cv * 393.0;
    m_det[86] = cv * 470.0;
}

double CCostoBatteria::Totale()
{
    // 1. Margin by the length class.
    double wm = 0.0;
    if (rame)
        wm = L >= 8000 ? 0.16 : L >= 5000 ? 0.14 : L >= 3000 ? 0.12 : L >= 1500 ? 0.06 : L >= 1000 ? 0.05 : L >= 600 ? 0.04 : 0.0;
    else
        wm = L >= 5000 ? 0.18 : L >= 1500 ? 0.16 : L >= 1000 ? 0.12 : 0.1;

    // 2. The multiplier's share above the standard 1.89 adds to the length
    // margin; the margin never goes below nothing, so no price is below cost.
    // Without a multiplier the margin is 100 %.
    const double molt = m_info.moltiplicatore;
    const double margine = molt > 0.0 ? std::max(0.0, (molt + 0.06) / 1.95 - 1.0 + wm) : 1.0;

    // 3. Sum of the items.
    double somma = 0.0;
    for (int i = 0; i <= 33; ++i)
        if (i != 20 && i != 21 && i != 22 && i != 30 && i != 31)
            somma += m_det[i];

    // 4. Zinc of hot-dip galvanized coils.
    if (G == 105 && mt == 7) {
        const auto zinco = m_maker.Archivio().Prezzo(1301);
        if (!zinco) {
            const QString messaggio = TestoRegole(testiRegole::ZINCO);
            MessageBox(messaggio, QString(), MB_OK);
            Fallisce(REGOLE_ZINCO, messaggio);
            return -1.0;
        }
        const double peso = m_maker.CalcolaPeso(m_g);
        if (peso < 0.0)
            return -1.0;
        somma += *zinco * peso / 1.3;
    }

    // 5. Packing of the chosen kind.
    if (g_imballo == 1)
        somma += m_det[30];
    else if (g_imballo == 2)
        somma += m_det[31];
    else if (g_imballo == 3)
        somma += m_det[36];

    // 6. Totals.
    m_det[dettaglioCosti::DISTRIBUTORI] = distributori;
    m_det[dettaglioCosti::FATTORE_MARGINE] = margine + 1.0;
    m_det[dettaglioCosti::TOTALE] = (margine + 1.0) * somma;
    return m_det[dettaglioCosti::TOTALE];
}
