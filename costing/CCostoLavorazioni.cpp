// The workshop operations of the cost build-up: labour time, machine
// depreciation, handling, office and overheads.
#include "CCostoBatteria.h"
#include "Confronti.h"

#include "CArchivioRegole.h"
#include "CMaker.h"
#include "CampiGeom.h"
#include "Interazione.h"
#include "Numeri.h"
#include "TabelleCostruzione.h"
#include "TestiRegole.h"
#include "dettaglioCosti.h"

#include <algorithm>
#include <cmath>

bool CCostoBatteria::LavorazioneTubi()
{
    const double lt = G == 2 || G == 26 ? (L + 30.0) / 1000.0 * 1.03 : (L + 50.0) / 1000.0 * 1.02;
    if (rame) {
        const riga* r1 = Riga(1, {1});
        if (!r1)
            return false;
        const riga& t = *r1;
        Operazione(0, t, (lt / t[1] + t[2]) * CTempiLavorazione::Efficienza(t) * n + t[3]);
        return true;
    }

    // Steel rules: cutting, bending hairpins, preparing.
    const bool geometriaForcine = Tra(mt, {3, 10, 11, 17}) && Tra(G, {1, 25, 94, 95, 105, 106});
    const int diritti = n - 2 * U;
    double tempo = 0.0;
    const auto aggiungi = [&](const riga& r, double t) {
        const double a = CTempiLavorazione::Ammortamento(r);
        tempo += t;
        m_det[10] += a * t;
        m_det[100] += a * t;
        m_det[120] += t;
    };
    if (!geometriaForcine) {
        const riga* r20 = Riga(20, {3});
        if (!r20)
            return false;
        const riga& t = *r20;
        aggiungi(t, (t[5] + t[11] + t[12] + t[1]) * CTempiLavorazione::Efficienza(t) * (n / t[3]) + t[2]);
    } else {
        const riga* r21 = Riga(21, {1, 11});
        if (!r21)
            return false;
        const riga& t = *r21;
        const double lunghezza = (L + 200.0) / 1000.0 * 1.02;
        aggiungi(t, (lunghezza / (t[1] / 100.0) + t[2]) * diritti * CTempiLavorazione::Efficienza(t)
                        + (diritti - U > 0 ? t[3] : 0.0) + t[5] / t[11] * lunghezza * diritti);
        if (U > 0) {
            const riga* r22 = Riga(22, {1, 11});
            if (!r22)
                return false;
            const riga& t2 = *r22;
            aggiungi(t2, ((V / 1000.0 / (t2[1] / 100.0) + t2[2]) * U + t2[5] / t2[11] * V / 1000.0 * U)
                             * CTempiLavorazione::Efficienza(t2)
                         + t2[3]);
        }
    }
    const riga* r23 = Riga(23, {1});
    if (!r23)
        return false;
    const riga& t = *r23;
    aggiungi(t, n / t[1] * (t[2] + t[3] + t[5] + t[11]) * CTempiLavorazione::Efficienza(t));
    if ((mt == 3 || mt == 17) && CircaFine(st, 0.6))
        tempo += t[13] * 2.0 * C + t[12];
    m_det[60] = tempo;
    m_det[10] += tempo * lambda / 3600.0;
    return true;
}

bool CCostoBatteria::Lavorazioni()
{
    return Tranciatura() && TaglioLamiere() && PiegaturaTelaio() && MontaggioTelaio() && Mandrinatura() && Rifilatura() && MontaggioPacco() && Brasatura();
}

// Fin punching (operation 1).
bool CCostoBatteria::Tranciatura()
{
    if (!m_g.tuboLiscio) {
        const riga* r2 = Riga(2, {1});
        if (!r2)
            return false;
        const riga& t = *r2;
        double colpi = L / pa * R * N / 12.0;
        if (G == 2 || G == 13 || G == 113)
            colpi *= 0.5;
        if (ma == 3 || ma == 17 || ma == 22)
            colpi *= 3.0;
        Operazione(1, t, (colpi / t[1] * 3600.0 + t[2]) * CTempiLavorazione::Efficienza(t));
    }
    return true;
}

// Frame sheet cutting (operation 2): cuts and sheet handling.
bool CCostoBatteria::TaglioLamiere()
{
    const riga* r3 = Riga(3, {1});
    if (!r3)
        return false;
    const riga& t = *r3;
    const double e = CTempiLavorazione::Efficienza(t);
    const double a = CTempiLavorazione::Ammortamento(t);
    const double ta = (H + 30.0 + X + 119.0) * 2.0 / 1000.0 / t[1] + (t[2] + t[11] + t[5]);
    const double tb = (L + 105.0 + X + 94.0) * 2.0 / 1000.0 / t[1];
    const double gg = R * Pr + H;
    double tagli = tb + (t[2] + t[11] + t[5]) + (tb + t[5] + t[11]) + 2.0 * ta
                   + (((gg + 95.0) * 2.0 / 1000.0 / t[1] + t[5] + t[11]) * supporti + t[2]);
    double lamiera = areaTelaio * t[3] / 3.2025;
    if (mf == 3 || mf == 17) {
        lamiera += t[3];
        tagli += (gg * 2.0 / 1000.0 / t[1] + t[5] + t[11]) * (supporti + 2) + t[2];
    }
    double foglio = 3000.0;
    if (mf == 3 || mf == 17)
        foglio = CircaFine(sf, 3.0) ? 3000.0 : 4000.0;
    else if (mf == 2)
        foglio = 4000.0;
    else if (mf == 7)
        foglio = CircaFine(sf, 1.5) ? 3000.0 : 4000.0;
    fogli = 1 + static_cast<int>((L + 105.0) / foglio);
    giunti = 2 * (fogli - 1);
    const double macchina = (lamiera + tagli + giunti * (t[3] + t[5])) * e;
    const double extra = fogli > 1 ? (fogli - 1) * 600.0 + 240.0 : 0.0;
    const double lavoro = R * Pr > 450.0 ? 2.0 * macchina : (X > 450.0 ? macchina + (lamiera + tagli) * e : macchina);
    m_det[62] = extra + lavoro;
    m_det[12] = (extra + lavoro) * lambda / 3600.0 + a * macchina;
    m_det[102] += a * macchina;
    m_det[122] += macchina;
    return true;
}

// Frame bending (operation 3).
bool CCostoBatteria::PiegaturaTelaio()
{
    const riga* r4 = Riga(4, {1});
    if (!r4)
        return false;
    const riga& t = *r4;
    const double e = G == 2 || G == 113 ? 0.5 : 1.0;
    const double r2 = 2.0 * R + 2.0;
    double c = ((H + 30.0 + X + 119.0) * 2.0 / 1000.0 * 4.0 / t[1] + (R + r2 + 8.0) * 3.0 + e * n) * 2.0
               + ((L + 105.0 + X + 94.0) * 2.0 / 1000.0 * 3.0 / t[1] + (r2 + 8.0) * 3.0) * 2.0;
    c += ((Pr * R + H + 95.0) * 2.0 / 1000.0 * 2.0 / t[1] + (r2 + R) * 3.0 + e * n) * supporti;
    int p = 0;
    if (mf == 3 || mf == 17) {
        p = supporti + 2;
        c += (3.0 * R + (Pr * R + H) * 2.0 / 1000.0 / t[1] + e * n) * 3.0 * p + (60.0 * p + 240.0);
    }
    c += (t[5] + t[2] + t[12] + t[11]) * (p + 4 + supporti);
    if (fogli > 1)
        c += (t[3] + t[5] + t[12] + t[11]) * giunti;
    Operazione(3, t, CTempiLavorazione::Efficienza(t) * c);
    return true;
}

// Frame assembly (operation 5).
bool CCostoBatteria::MontaggioTelaio()
{
    const riga* r5 = Riga(5);
    if (!r5)
        return false;
    const riga& t = *r5;
    const double e = CTempiLavorazione::Efficienza(t);
    const double a = CTempiLavorazione::Ammortamento(t);
    const double u = 4.0 * t[1] + t[2] + t[3] + t[5];
    const double v = 4.0 * t[1] + t[3] + t[5];
    double c = (L + 105.0 < 2500.0 ? v + u : 2.0 * (v + u)) + 2.0 * u + (H + 30.0 >= 2500.0 ? 2.0 * u : 0.0);
    double m = v + 3.0 * u;
    if (supporti > 0) {
        const double w = (2.0 * t[1] + t[3] + t[5]) * supporti + t[2];
        c += w;
        m += w;
        if (H >= 2500.0)
            c += w;
    }
    if (sf >= 2.5) {
        c += 600.0;
        m += 600.0;
    }
    if (fogli >= 2) {
        c += 2.0 * giunti * v;
        m += giunti * v;
    }
    m_det[65] = c * e;
    m_det[15] = c * e * lambda / 3600.0 + a * m * e;
    m_det[105] += a * m * e;
    m_det[125] += m * e;
    return true;
}

// Tube expansion (operation 6).
bool CCostoBatteria::Mandrinatura()
{
    const double lt = G == 2 ? (L + 30.0) / 1000.0 * 1.03 : (L + 50.0) / 1000.0 * 1.02;
    if (rame) {
        const riga* r6 = Riga(6, {1});
        if (!r6)
            return false;
        const riga& t = *r6;
        const double q = lt / t[1] + t[2];
        Operazione(6, t, (n * t[11] / 100.0 * (q + t[3]) * 20.0 + 180.0 + q * n + t[5]) * CTempiLavorazione::Efficienza(t));
    } else if ((mt == 3 || mt == 17) && (G == 1 || CircaFine(Pt, 40.0)) && CircaFine(st, 0.6) && L <= 5950.0) {
        const riga* r28 = Riga(28, {2});
        if (!r28)
            return false;
        const riga& t = *r28;
        const int diritti = n - 2 * U;
        const double k1 = G == 1 ? 1.0 : 0.0;
        const double k2 = U > 0 && diritti > 0 ? 1.0 : 0.0;
        Operazione(6, t, ((2.0 * U + diritti) * ((L + 200.0) * 1.02 / 1000.0 / t[2]) + (U + diritti) * t[5]
                          + (k1 + k2) * t[11] + (t[3] + t[1]))
                             * CTempiLavorazione::Efficienza(t));
    } else {
        const riga* r24 = Riga(24, {1});
        if (!r24)
            return false;
        const riga& t = *r24;
        Operazione(6, t, (((L + 200.0) / 1000.0 * 1.02 / t[1] + t[2]) * n + n * t[2]) * CTempiLavorazione::Efficienza(t) + t[3]);
    }
    return true;
}

// Tube-plate facing (operation 7).
bool CCostoBatteria::Rifilatura()
{
    const riga* r = Riga(rame ? 7 : 25);
    if (!r)
        return false;
    const riga& t = *r;
    Operazione(7, t, (n * (t[3] + t[2]) + t[1] + t[5]) * CTempiLavorazione::Efficienza(t));
    return true;
}

// Coil assembly (operation 8).
bool CCostoBatteria::MontaggioPacco()
{
    if (rame) {
        const riga* r8 = Riga(8);
        if (!r8)
            return false;
        const riga& t = *r8;
        Operazione(8, t, (supporti * t[5] + (L >= 4000.0 ? t[11] : 0.0) + (L / 1000.0 * 2.0 + t[3]) * n + (t[2] + t[1]))
                             * CTempiLavorazione::Efficienza(t));
    } else {
        const riga* r26 = Riga(26);
        if (!r26)
            return false;
        const riga& t = *r26;
        const double e = CTempiLavorazione::Efficienza(t);
        const double r = (L * 4.0 / 1000.0 + t[11]) * n + (t[3] + t[5]) + (L > 3999.0 ? t[13] : 0.0);
        Operazione(8, t, (t[2] * n + t[1]) * e + (supporti * t[12] + r) * e);
    }
    return true;
}

// Tube brazing (operation 9) or welding (priced per joint).
bool CCostoBatteria::Brasatura()
{
    const double z = CircaFine(st, 0.6) ? 1.2 : CircaFine(st, 0.75) ? 1.3 : CircaFine(st, 1.0) ? 1.5 : CircaFine(st, 1.5) ? 1.8 : 1.0;
    sezioni = static_cast<int>(RoundTo(static_cast<double>(C) / N, 0));
    if (sezioni * N < C)
        ++sezioni;
    if (rame) {
        const riga* r9 = Riga(9);
        if (!r9)
            return false;
        const riga& t = *r9;
        const int b = N * R - C;
        const double eb = CircaFine(Pt, 25.0) ? b : 2.0 * b;
        const double d = eb * t[3] * z + (N * R - C) * t[1] + C * 2.0 / N * t[2];
        double s = 0.0;
        if (sezioni > 1) {
            s = t[5] * z * N + d;
            if (sezioni == 2)
                s += (C - N) * t[11] * z;
            else if (sezioni == 3)
                s += t[11] * z * N + (C - 2 * N) * t[12] * z;
            else
                s += t[11] * z * N + t[12] * z * N + (C - 3 * N) * t[13] * z;
        } else {
            s = t[5] * z * C + d;
        }
        Operazione(9, t, CTempiLavorazione::Efficienza(t) * s);
    } else {
        const std::vector<double>* saldature = m_maker.Archivio().Saldature(mt);
        if (!saldature || saldature->size() < 12) {
            const QString messaggio = TestoRegole(testiRegole::SALDATURE);
            MessageBox(messaggio, QString(), MB_OK);
            return Fallisce(REGOLE_SALDATURE, messaggio);
        }
        const int colonnaCurve = mt == 10 || mt == 11 ? 5 : 3;
        int colonnaCollettore = mt == 10 || mt == 11 ? 9 : 8;
        if ((mt == 3 || mt == 17 || mt == 22) && (G == 106 || G == 107))
            colonnaCollettore = 11;
        const double prezzoCurva = (*saldature)[static_cast<std::size_t>(colonnaCurve)];
        const double prezzoTig = (*saldature)[11];
        const double prezzoCollettore = (*saldature)[static_cast<std::size_t>(colonnaCollettore)];
        const collettore& in = m_g.collettoreIn;
        const collettore& out = m_g.collettoreOut;
        m_det[19] = curve * 2.0 * prezzoCurva + ((mt == 3 || mt == 17) && CircaFine(st, 0.6) ? C * 2.0 * prezzoTig : 0.0)
                    + (in.numero > 0 ? C * 2.0 * prezzoCollettore : C * prezzoCollettore)
                    + (in.numero > 0 ? in.numero * tabelle::W1(in.dimensione) : C * 8.0)
                    + out.numero * tabelle::W1(out.dimensione);
    }
    return true;
}

bool CCostoBatteria::LavorazioneCollettori()
{
    return Foratura() && PreparazioneCollettori() && Tronchetti() && MontaggioCollettori();
}

// Drilling of the headers (operation 10).
bool CCostoBatteria::Foratura()
{
    const collettore& in = m_g.collettoreIn;
    const collettore& out = m_g.collettoreOut;
    const riga* r10 = Riga(10);
    if (!r10)
        return false;
    const riga& t = *r10;
    const double f = in.materiale == 1 ? 1.0 : 2.0;
    double s = Cout * f * tabelle::W2(out.dimensione) + Aout * f * tabelle::W2(out.dimensione);
    if (Cin > 0)
        s += Cin * f * tabelle::W2(in.dimensione) + Ain * f * tabelle::W2(m_g.attaccoIn.diametro);
    Operazione(10, t, s * CTempiLavorazione::Efficienza(t) * (Cin == 0 ? 2.0 : 1.0));
    return true;
}

// Header preparation (operation 11).
bool CCostoBatteria::PreparazioneCollettori()
{
    const riga* r11 = Riga(11);
    if (!r11)
        return false;
    const riga& t = *r11;
    const int mo = m_g.collettoreOut.materiale;
    const double e = mo == 6 || mo == 7 ? 3.0 : (mo == 3 || mo == 17 ? 4.0 : (mo == 10 || mo == 11 ? 2.0 : 1.0));
    const double dv = C * t[3] * e;
    double s = Cout * (t[2] + t[1]) + dv;
    if (!(Cout < 3 && C % 2 != 0)) {
        if (Cout >= 3 && C % Cout != 0)
            s -= (Cout - 2) * t[2];
        else
            s -= (Cout - 1) * t[2];
    }
    if (Cin > 0) {
        s += Cin * (t[2] + t[1]) + dv;
        if (Cin > 2)
            s -= (Cin - 1 - (C % Cin != 0 ? 1 : 0)) * t[2];
    }
    const double tempo = C == 1 ? 0.0 : CTempiLavorazione::Efficienza(t) * s * (Cin == 0 ? 2.0 : 1.0);
    Operazione(11, t, tempo);
    return true;
}

// Stub cutting (operation 12), copper headers only.
bool CCostoBatteria::Tronchetti()
{
    const collettore& in = m_g.collettoreIn;
    const collettore& out = m_g.collettoreOut;
    const riga* r12 = Riga(12);
    if (!r12)
        return false;
    const riga& t = *r12;
    const double f = in.materiale == 1 ? 1.0 : 5.0;
    double s = (tabelle::W3(out.dimensione) * f + t[1]) * Cout;
    if (Cout > 2 || C % 2 == 0)
        s -= (Cout - 1) * t[1];
    if (Cin > 0) {
        s += (tabelle::W3(in.dimensione) * f + t[1]) * Cin;
        if (Cin > 2)
            s -= (Cin - 1) * t[1];
    }
    const double tempo = C == 1 ? 0.0 : CTempiLavorazione::Efficienza(t) * s * (Cin == 0 ? 2.0 : 1.0);
    if (in.materiale == 1)
        Operazione(12, t, tempo);
    return true;
}

// Header assembly (operation 13): the three operations above and the
// brazing of the header sections.
bool CCostoBatteria::MontaggioCollettori()
{
    const collettore& in = m_g.collettoreIn;
    const collettore& out = m_g.collettoreOut;
    const riga* r13 = Riga(13);
    if (!r13)
        return false;
    const riga& t = *r13;
    if (C == 1) {
        const double m2 = mt == 3 || mt == 17 ? 2.0 : 1.0;
        m_det[73] = 360.0 * m2;
        m_det[23] = lambda * 360.0 * m2 / 3600.0;
        return true;
    }
    const bool rameCollettore = in.materiale == 1;
    const double g = rameCollettore ? 1.0 : 1.5;
    double e = 0.0;
    if (rameCollettore)
        e = 1.75 * (Cout * g * tabelle::W4(out.dimensione) + (Cin > 0 ? Cin * g * tabelle::W4(in.dimensione) : 0.0));
    const double a = Cin > 0 ? e + 2.0 * C * t[2] : e + C * t[2];
    double d1 = 0.0, d2 = 0.0, d3 = 0.0, d4 = 0.0;
    if (sezioni > 1) {
        d1 = t[3] * g * N;
        if (sezioni == 2) {
            d2 = t[5] * g * (C - N);
        } else if (sezioni == 3) {
            d2 = t[5] * g * N;
            d3 = t[11] * g * (C - 2 * N);
        } else {
            d2 = t[5] * g * N;
            d3 = t[11] * g * N;
            d4 = t[12] * g * (C - 3 * N);
        }
    } else {
        d1 = t[3] * g * C;
    }
    double s = (d1 + d2 + d3 + d4) * (Cin + Cout) + a;
    const double y = C > 5 ? 1.0 : 0.5;
    s += (Cin + Cout) * (H >= 1800.0 ? 2.0 : 1.0) * y * 180.0 * (static_cast<double>(C) / N);
    double p = (Cin + Cout) * t[13] + s;
    if (Cin == 0)
        p *= 2.0;
    if (!(in.materiale == 1 || in.materiale == 5))
        p = 0.0;
    const double eff = CTempiLavorazione::Efficienza(t);
    const double amm = CTempiLavorazione::Ammortamento(t);
    m_det[73] = (m_det[71] + m_det[70] + m_det[72] + p) * eff;
    const double dc = in.materiale == 1 || in.materiale == 5 ? m_det[73] - (m_det[70] + m_det[71] + m_det[72]) : m_det[73];
    m_det[23] = m_det[111] + m_det[110] + m_det[112] + m_det[73] * lambda / 3600.0
                + (in.materiale == 1 || in.materiale == 5 ? dc * amm : 0.0);
    m_det[133] += dc;
    m_det[113] += dc * amm;
    return true;
}

bool CCostoBatteria::Collaudo()
{
    // Testing (operation 14): filling the tubes and the pressure test.
    const riga* r14 = Riga(14);
    if (!r14)
        return false;
    const riga& t = *r14;
    const double raggio = D / 2.0 - st;
    const double riempimento = std::trunc(R * L * N / 1000.0) * raggio * raggio * 3.1415 / 1000000.0 / 0.002;
    const double y = L / 1000.0 * 600.0;
    const double d = riempimento + t[1] + (L > 4000.0 ? y : 0.0);
    const double perSezione = rame ? t[2] : 3.0 * t[2];
    const double kk = std::trunc(std::max(sezioni, 1) / 100.0 * R * N);
    const double mx = std::max(kk, 1.0);
    const double lungo = L >= 9001.0 ? 14400.0 : 0.0;
    double s = d + lungo + mx * perSezione + (kk > 2 ? riempimento + 180.0 : 0.0);
    if (!rame) {
        const double secondo = s + t[1] + riempimento + (L > 4000.0 ? y : 0.0);
        s = secondo + lungo + mx * perSezione + (mx > 2 ? riempimento + 180.0 : 0.0);
    }
    Operazione(14, t, CTempiLavorazione::Efficienza(t) * s);

    // Shipping (operation 15).
    const riga* r15 = Riga(15, {}, false);
    if (!r15)
        return false;
    const riga& sp = *r15;
    const double allestimento = L <= 1000.0   ? 360.0
                                : L <= 2000.0 ? 540.0
                                : L <= 3000.0 ? 720.0
                                : L <= 4000.0 ? 900.0
                                : L <= 6000.0 ? 1860.0
                                : L <= 8000.0 ? 3420.0
                                              : 5100.0;
    m_det[75] = CTempiLavorazione::Efficienza(sp) * (sp[1] + allestimento);
    m_det[25] = m_det[75] * lambda / 3600.0;
    return true;
}

bool CCostoBatteria::Decapaggio()
{
    if (mt != 3 && mt != 17)
        return true;
    const riga* r27 = Riga(27, {2}, false);
    if (!r27)
        return false;
    const riga& t = *r27;
    const double w = (n + C) * 2.0 - U;
    m_det[9] = w * t[1] / t[2];
    m_det[59] = 0.0;
    m_det[83] = w * t[5] + t[4] + t[6];
    m_det[33] += m_det[83] * lambda / 3600.0;
    return true;
}

bool CCostoBatteria::Ufficio()
{
    // Handling (operation 16) by the net weight and the workshop minutes.
    const double fattoreAlette = 1.1 / (1.0 - (D - 2.5) * (D - 2.5) * 0.25 * 3.1415927 / (Pr * Pt));
    const double fattori[10] = {1.05, 1.05, 1.05, fattoreAlette, 1.05, 1.05, 1.05, 1.05, 1.1, 1.0};
    double peso = 0.0;
    for (int i = 0; i < 10; ++i)
        peso += m_det[50 + i] / fattori[i];
    double minuti = 0.0;
    for (const int i : {60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 73, 74, 75, 83})
        minuti += m_det[i];
    minuti /= 60.0;
    const double quota = peso > 300 ? 0.22 : peso > 100 ? 0.18 : peso > 50 ? 0.15 : peso > 15 ? 0.1 : 0.08;
    double movimentazione = minuti * quota;
    if (L > 8000.0)
        movimentazione += 240.0;
    else if (L > 6000.0)
        movimentazione += 180.0;
    else if (L > 4000.0)
        movimentazione += 120.0;
    else if (L > 3000.0)
        movimentazione += 60.0;
    m_det[76] = movimentazione * 60.0;
    m_det[26] = m_det[76] * lambda / 3600.0;

    const double personale = (movimentazione + minuti) * 0.06;
    m_det[82] = personale * 60.0;
    m_det[32] = m_det[82] * lambda / 3600.0 + (Tra(mt, {3, 6, 7, 10, 17}) ? 0.06 * m_det[19] : 0.0);
    baseUfficio = personale + movimentazione + minuti;

    // Order management (operation 17).
    const riga* r16 = Riga(16, {}, false);
    if (!r16)
        return false;
    const riga& o = *r16;
    double gestione = o[2] + o[1] + o[3] + o[6] + o[5];
    const double passi = L >= 10000.0  ? 10.0
                         : L >= 6000.0 ? 8.0
                         : L >= 4000.0 ? 6.0
                         : L >= 3000.0 ? 3.0
                         : L >= 2000.0 ? 2.0
                         : L >= 1500.0 ? 1.0
                                       : 0.0;
    gestione += passi * o[5];
    m_det[77] = supporti * 300.0 + gestione + o[7];
    m_det[27] = m_det[77] * lambda2 / 3600.0;
    const double base = m_det[77] / 60.0 + baseUfficio;

    // Buildings and general expenses, spread over the minutes of the coil.
    const riga* r17 = Riga(17, {1});
    const riga* r18 = Riga(18, {}, false);
    const riga* r19 = Riga(19);
    if (!r17 || !r18 || !r19)
        return false;
    const riga& f = *r17;
    const double postazioni = std::trunc(f[1]);
    if (postazioni == 0.0)
        return Fallisce(REGOLE_TEMPI, TestoRegole(testiRegole::VALORE_TEMPI).arg(17).arg(1));
    const double oreAnno = f[9] * postazioni * f[10];
    m_det[28] += std::pow(1.0 + f[6] / 100.0, f[8]) * f[7] / (f[8] * postazioni * f[9] * f[10]) / 3600.0 * base * 60.0;
    double spese = 0.0;
    for (int k = 1; k <= 13; ++k)
        spese += (*r18)[static_cast<std::size_t>(k)];
    m_det[29] += spese / oreAnno / 3600.0 * base * 60.0;
    const riga& u = *r19;
    m_det[29] += std::pow(1.0 + u[6] / 100.0, u[8]) * u[7] / (postazioni * u[8] * u[9] * u[10]) / 3600.0 * base * 60.0;
    return true;
}
