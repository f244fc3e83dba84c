// Estimate of what the coil's materials cost beyond the JOV standard
// construction: copper tubes of the standard wall, aluminium fins of the
// standard thickness, steel headers and a galvanized 1.5 mm frame.
#include "CJov.h"

#include "CArchivioRegole.h"
#include "CampiGeom.h"
#include "LettureDb.h"

#include <cmath>

int CJov::CalcolaExtraMateriali(geom& g, QString& nota)
{
    m_extraTubi = m_extraTelaio = m_extraAlette = 0.0;
    const int mt = g.tubo.tipoMateriale;
    if (mt == 3 || mt == 6 || mt == 7 || mt == 10 || mt == 11)
        return 0;
    const CTabellaMateriali& materiali = Archivio().Materiali();
    const auto rame = materiali.Trova(1);
    if (!rame)
        return -999999;
    const auto tubo = materiali.Trova(mt);
    if (!tubo)
        return -1;

    const double l = g.lunghezza;
    const int righe = g.ranghi;
    const int t = g.tubi;
    const int c = g.circuiti;
    const double h = g.altezza;
    const double dx = g.tubo.diametroEsterno;
    const double di = g.tubo.diametroInterno;
    const double s = g.tubo.spessore;
    const double pt = g.passoTubi;
    const double pr = campi::PassoRanghi(g);
    const int ma = g.aletta.tipoMateriale;
    const double lire = LIRE_PER_EURO;
    long differenza = 0;

    // 1-2. Tubes, bends and stubs against the standard copper tube.
    const std::string& tipo = g.tipoGeometria;
    const double t0 = tipo == "P60" || tipo == "P30" || tipo == "P60L" || tipo == "P30L" ? 0.4 : 0.35;
    if (std::fabs(s - t0) > 0.001 || mt == 5) {
        const double lunghezza = (l + 50.0) * t * righe / 1000.0 * 1.02;
        const double standard = rame->prezzo * (dx - t0) * t0 / 1000.0 * 3.1415 * 8.93 * lunghezza;
        const double prezzo = mt == 5 && ma == 5 ? tubo->prezzoMt * lire : tubo->prezzo;
        const double k = mt == 5 ? 1.35 : 1.3;
        const double reale = k * ((di + dx) * 0.5 / 1000.0 * 3.1415 * tubo->peso * lunghezza * s) * 1.1 * prezzo;
        differenza = static_cast<long>(reale - standard);
        m_extraTubi = (reale - standard) / lire;
        if (mt != 5) {
            const double curve = std::sqrt((pt / 2.0) * (pt / 2.0) + pr * pr) / 1000.0 * 3.1415 * 0.5 * 1.1 * (t * righe - c);
            const double extraCurve = k * tubo->prezzo * (di + dx) * 0.5 / 1000.0 * 3.1415 * curve * s * tubo->peso
                                      - rame->prezzo * (dx - t0) / 1000.0 * 3.1415 * curve * t0 * 8.93;
            const double tronchetti = 2.0 * c * 0.075;
            const double extraTronchetti = tubo->prezzo * k * (di + dx) * 0.5 / 1000.0 * 3.1415 * s * tronchetti * tubo->peso
                                           - rame->prezzo * tronchetti * t0 * 8.93 * (dx - t0) / 1000.0 * 3.1415;
            differenza += static_cast<long>(extraCurve);
            differenza += static_cast<long>(extraTronchetti);
            m_extraTubi += (extraCurve + extraTronchetti) / lire;
        }
    }

    // 3. Fins against aluminium of the standard thickness.
    const double f0 = tipo == "P60" && g.passoAletta > 5.0 ? 0.2 : 0.11;
    const double sa = g.aletta.spessore;
    const bool standard = std::fabs(sa - f0) < 0.001 && (ma == 2 || mt == 6);
    if (!standard && !(ma == 5 && mt == 5)) {
        const auto alluminio = materiali.Trova(2);
        if (!alluminio)
            return -1;
        if (g.tuboLiscio) {
            differenza -= static_cast<long>(alluminio->prezzo * alluminio->peso * f0 * pt * pr / 1000000.0 * righe * t * l / 2.5);
        } else {
            const auto aletta = materiali.Trova(ma);
            if (!aletta || g.passoAletta <= 0.0)
                return -1;
            const double area = pt * pr / 1000000.0 * (l / g.passoAletta) * righe * t;
            const double standardAlette = area * 2.7 * f0 * alluminio->prezzo;
            const double prezzo = ma == 5 ? aletta->prezzoMt * lire : aletta->prezzo;
            const double reale = prezzo * aletta->peso * area * sa * (ma == 5 ? 1.35 : 1.3) * 1.1;
            differenza += static_cast<long>(reale - standardAlette);
            m_extraAlette = (reale - standardAlette) / lire;
        }
    }

    // 4. Headers against steel headers of the same size.
    if (g.collettoreOut.materiale != 6) {
        const auto acciaio = materiali.Trova(6);
        if (!acciaio)
            return -1;
        const short disposizione = TipoCollettore(g);
        double lh = t * pt;
        if ((disposizione == 4 || disposizione == 5) && campi::Condensatore(g))
            lh *= 0.5;
        if ((disposizione == 4 || disposizione == 5) && campi::Evaporatore(g))
            lh *= 0.5;
        if (disposizione == 6 && campi::Evaporatore(g))
            lh /= 3.0;
        double sommaStandard = 0.0;
        double sommaReale = 0.0;
        const auto lato = [&](const collettore& hdr, double lunghezza) {
            if (hdr.numero <= 0)
                return true;
            const QString sql = QStringLiteral("SELECT * FROM COLLETTORI WHERE TIPOCOLL = 3 AND TIPOMAT = 6 AND IDVALORE = %1")
                                    .arg(hdr.dimensione + 1);
            const auto dext = PrimoNumero(ConnBatterie(), sql, QStringLiteral("DEXT"));
            const auto parete = PrimoNumero(ConnBatterie(), sql, QStringLiteral("SPESSORE"));
            const auto materiale = materiali.Trova(hdr.materiale);
            if (!dext || !parete || !materiale)
                return false;
            sommaStandard += hdr.numero * acciaio->prezzo * *parete * acciaio->peso / 1000.0 * (*dext - 2.0 * *parete)
                             * (lh + 150.0) / 1000.0 * 3.1415;
            sommaReale += materiale->prezzo * 1.5 * materiale->peso * hdr.spessore / 1000.0
                          * (hdr.diametroEsterno - 2.0 * hdr.spessore) * lunghezza / 1000.0 * 3.1415;
            return true;
        };
        const double ingresso = (t * pt + 150.0) * (campi::Bifase(g) ? g.collettoreIn.numero : 1);
        if (!lato(g.collettoreIn, ingresso) || !lato(g.collettoreOut, (lh + 150.0) * g.collettoreOut.numero))
            return -1;
        differenza -= static_cast<long>(sommaStandard - sommaReale * 1.05);
    }

    // 5-6. Frame against galvanized steel 1.5 mm.
    const int mf = g.telaio.tipoMateriale;
    const double sf = g.telaio.spessore;
    if (!(mf == 7 && std::fabs(sf - 1.5) < 0.001) || g.idGeometria == 95) {
        const auto zincato = materiali.Trova(7);
        const auto telaio = materiali.Trova(mf);
        const double profondita = SpessoreTelaio(g, false, 1);
        if (!zincato || !telaio || profondita <= 0.0)
            return -1;
        if (!(mf == 7 && std::fabs(sf - 1.5) < 0.001)) {
            const double x = (h + 30.0) / 1000.0;
            const double area = (l + 105.0) * 2.0 / 1000.0 * (profondita + 94.0) / 1000.0 + (profondita + 144.0) * x / 1000.0
                                + x * (profondita + 94.0) / 1000.0;
            const double standardTelaio = area * 1.5 * zincato->peso * zincato->prezzo;
            const double rf = g.telaio.valore2 > 0.0 ? g.telaio.valore2 : telaio->peso;
            const double reale = rf * area * sf * telaio->prezzo * 1.3 * 1.15;
            differenza -= static_cast<long>(standardTelaio - reale);
            m_extraTelaio = (reale - standardTelaio) / lire;
        }
        if (g.idGeometria == 95) {
            const auto alluminio = materiali.Trova(2);
            if (!alluminio)
                return -1;
            const double q = (h + 70.0) * (profondita + 107.0) * 2.0 / 1000000.0;
            differenza -= static_cast<long>(q * 1.5 * zincato->peso * zincato->prezzo - q * 2.7 * 3.0 * alluminio->prezzo * 1.3);
        }
    }

    // 7. Distributors, in lire like the differences above.
    const double distributori = PrezzoDistributori(g);
    if (distributori < 0.0) {
        nota = m_esito.motivo;
        return -1;
    }
    return static_cast<int>(static_cast<long>(distributori * lire * 1.3) + differenza);
}
