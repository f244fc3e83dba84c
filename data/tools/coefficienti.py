#!/usr/bin/env python3
"""Air-side coefficient rows (COEFF, COEFFARI) of the coil database.

For every coefficient set, fin pitch and row count (1 to 6) the Colburn
factor of a published fin-and-tube correlation is sampled over
Re = 300 ... 5000 (Reynolds number on the fin collar diameter with the air
velocity in the minimum free-flow area) and fitted to the form the coil
engines evaluate:

    j = a * Re**b + c * Re**d

Correlations:
  plain fins:  Wang, C.C., Chi, K.Y., Chang, C.J. (2000), "Heat transfer and
               friction characteristics of plain fin-and-tube heat exchangers,
               part II: Correlation", Int. J. Heat Mass Transfer 43, 2693-2700.
               Range: Re 300-20000, Dc 6.9-13.6 mm, Pt 20.4-31.8 mm,
               Pl 12.7-32 mm, Fp 1.0-8.7 mm, 1-6 rows.
  wavy fins:   Wang, C.C., Jang, J.Y., Chiou, N.F. (1999), "A heat transfer
               and friction correlation for wavy fin-and-tube heat
               exchangers", Int. J. Heat Mass Transfer 42, 1919-1924, in the
               form given by Shah, R.K., Sekulic, D.P. (2003), Fundamentals of
               Heat Exchanger Design, sec. 7.5.4.3.
               Range: Re 500-10000, Dc 13.6-16.85 mm, Pt 31.75-38.1 mm,
               Pl 27.5-33 mm, Fp 2.98-6.34 mm, 1-6 rows, wave depth 1.8 mm
               on half waves of 6.87-8.25 mm.
Each correlation is used inside its data, as the coil engines use it
(engines/CLatoAria.cpp): a group outside the range of the data (Fp/Dc,
Pt/Dc, Pl/Dc of plain fins; Fp/Dc, Pd/Xf of wavy fins) is held at the edge it
passes on the pattern's own collar diameter; below the lowest Re of the data
j goes on as 1/Re (fully developed laminar flow between the fins), above the
highest it keeps its value there. A wavy fin never rates below the plain fin
of the same pattern and pitch, whichever fin thickness the catalogue offers:
its rows follow the larger of the two, and a fitted row that falls short of
the plain fin anywhere up to Re 15000 is raised to it. The generated
file says which groups each set holds.

Wet-surface rows: the dry rows scaled by WET_FACTOR of the fin profile
(wavy fins gain, plain fins lose a little heat transfer when wet, as
reported by Wang and Liaw (2012), Int. J. Heat Mass Transfer 55,
3054-3060).
COEFFARI rows: the COEFF rows scaled by ARI_FACTOR, the 5 % capacity
tolerance of certified ratings (AHRI Standard 410).

Usage: coefficienti.py > data/db/batterie/seed-40-coefficienti.sql
"""

import math
import sys

RE_MIN, RE_MAX, RE_POINTS = 300.0, 5000.0, 40
# Wavy rows are fitted from the lowest Re of the wavy data, where the
# correlation's j turns to the laminar 1/Re that two power terms cannot follow.
RE_MIN_WAVY = 500.0
SINGLE_POWER_TOLERANCE = 0.001
# A fitted row must stay positive well beyond the fitted range.
RE_POSITIVE = (20.0, 50.0, 100.0, 20000.0, 100000.0)
WET_FACTOR = {"plain": 0.95, "wavy": 1.10}
ARI_FACTOR = 0.95

# id, description, tube pitch Pt, row pitch Pl, tube OD, fin thickness,
# profile, arrangement, fin pitches (mm). Must match GEOMETRIE/
# PASSIALETTEPERGEOMETRIA of seed-10-geometrie.sql.
SETS = [
    (1, '60 x 52 5/8" wavy', 60.0, 52.0, 15.88, 0.11, "wavy", "staggered",
     [2.5, 3.0, 3.5, 4.0, 5.0, 6.0, 7.0, 8.0]),
    (2, "30 x 26 12 mm plain", 30.0, 26.0, 12.0, 0.11, "plain", "staggered",
     [1.8, 2.0, 2.1, 2.5, 3.0, 3.5, 4.0]),
    (3, '50 x 25 5/8" wavy', 50.0, 25.0, 15.88, 0.11, "wavy", "staggered",
     [2.1, 2.5, 3.0, 3.5, 4.0, 5.0, 6.0]),
    (4, '40 x 34.64 5/8" wavy', 40.0, 34.64, 15.88, 0.11, "wavy", "staggered",
     [2.0, 2.1, 2.5, 3.0, 3.5, 4.0, 5.0, 6.0]),
    (5, '48 x 41.57 5/8" wavy', 48.0, 41.57, 15.88, 0.11, "wavy", "staggered",
     [2.0, 2.1, 2.5, 3.0, 3.5, 4.0, 5.0, 6.0]),
    (6, '60 x 30 5/8" wavy in line', 60.0, 30.0, 15.88, 0.11, "wavy", "inline",
     [2.5, 3.0, 3.5, 4.0, 5.0, 6.0, 7.0, 8.0]),
    (7, '60 x 52 3/4" wavy', 60.0, 52.0, 19.05, 0.15, "wavy", "staggered",
     [2.5, 3.0, 3.5, 4.0, 5.0, 6.0, 7.0, 8.0]),
    (8, '60 x 30 5/8" wavy', 60.0, 30.0, 15.88, 0.11, "wavy", "staggered",
     [2.5, 3.0, 3.5, 4.0, 5.0, 6.0, 7.0, 8.0]),
    (9, '25 x 21.65 3/8" plain', 25.0, 21.65, 9.52, 0.11, "plain", "staggered",
     [1.6, 1.8, 2.0, 2.1, 2.5, 3.0, 3.5]),
    (10, "40 x 34.64 16 mm plain, steel fins", 40.0, 34.64, 16.0, 0.30, "plain",
     "staggered", [2.0, 2.1, 2.5, 3.0, 3.5, 4.0, 5.0, 6.0]),
]

WAVE_DEPTH = 1.8  # mm, herringbone pattern depth of the wavy fins
# Fin thicknesses (mm) of the wavy fins of the catalogue (ALETTE, PROFILO 1).
WAVY_FIN_THICKNESSES = (0.11, 0.15, 0.20, 0.25)
# Fine grid on which a wavy row is checked against the plain fin, over the
# fitted range and on to the Re of the fastest air the catalogue's patterns
# take (5 m/s through the face), where the rows go on as fitted.
FLOOR_POINTS = 600
FLOOR_RE_MAX = 15000.0

# Ranges of the groups in the correlations' data.
RANGES = {
    "plain": {"Re": (300.0, 20000.0), "Fp/Dc": (1.0 / 13.6, 8.7 / 6.9),
              "Pt/Dc": (20.4 / 13.6, 31.8 / 6.9), "Pl/Dc": (12.7 / 13.6, 32.0 / 6.9)},
    "wavy": {"Re": (500.0, 10000.0), "Fp/Dc": (2.98 / 16.85, 6.34 / 13.6),
             "Pd/Xf": (1.8 / 8.25, 1.8 / 6.87)},
}
ROWS_MAX = 6


class Pattern:
    """Unit-cell quantities of one pattern and fin pitch (lengths in mm)."""

    def __init__(self, pt, pl, do, tf, fp, arrangement):
        self.pt, self.pl, self.tf, self.fp = pt, pl, tf, fp
        self.dc = do + 2.0 * tf
        gap = fp - tf
        transverse = (pt - self.dc) * gap
        if arrangement == "staggered":
            diagonal = math.hypot(pt / 2.0, pl)
            amin = min(transverse, 2.0 * (diagonal - self.dc) * gap)
        else:
            amin = transverse
        area = 2.0 * (pt * pl - math.pi * self.dc ** 2 / 4.0) + math.pi * self.dc * gap
        self.dh = 4.0 * amin * pl / area


def j_plain(re, n, g):
    """Wang, Chi and Chang (2000), plain fins."""
    ln_re = math.log(re)
    if n == 1:
        p1 = 1.9 - 0.23 * ln_re
        p2 = -0.236 + 0.126 * ln_re
        return (0.108 * re ** -0.29 * (g.pt / g.pl) ** p1 * (g.fp / g.dc) ** -1.084
                * (g.fp / g.dh) ** -0.786 * (g.fp / g.pt) ** p2)
    p3 = -0.361 - 0.042 * n / ln_re + 0.158 * math.log(n * (g.fp / g.dc) ** 0.41)
    p4 = -1.224 - 0.076 * (g.pl / g.dh) ** 1.42 / ln_re
    p5 = -0.083 + 0.058 * n / ln_re
    p6 = -5.735 + 1.21 * math.log(re / n)
    return (0.086 * re ** p3 * n ** p4 * (g.fp / g.dc) ** p5 * (g.fp / g.dh) ** p6
            * (g.fp / g.pt) ** -0.93)


def j_wavy(re, n, g, ratio):
    """Wang, Jang and Chiou (1999), herringbone wavy fins; ratio = Pd/Xf."""
    j1 = (-0.1707 - 1.374 * (g.pl / g.tf) ** -0.493 * (g.fp / g.dc) ** -0.886
          * n ** -0.134 * ratio ** -0.0296)
    return (1.7910 * re ** j1 * (g.pl / g.tf) ** -0.456 * n ** -0.27
            * (g.fp / g.dc) ** -1.343 * ratio ** 0.317)


def held(value, limits):
    return min(max(value, limits[0]), limits[1])


def outside(value, limits):
    return not limits[0] * (1.0 - 1e-9) <= value <= limits[1] * (1.0 + 1e-9)


def within_re(factor, re, limits):
    """A factor of Re inside the data: 1/Re below it, held above it."""
    lo, hi = limits
    if re < lo:
        return factor(lo) * lo / re
    return factor(min(re, hi))


def j_plain_held(re, n, pt, pl, do, tf, fp, arrangement):
    """The plain-fin j with the groups held inside the data."""
    lim = RANGES["plain"]
    dc = do + 2.0 * tf
    g = Pattern(held(pt / dc, lim["Pt/Dc"]) * dc, held(pl / dc, lim["Pl/Dc"]) * dc, do, tf,
                held(fp / dc, lim["Fp/Dc"]) * dc, arrangement)
    return within_re(lambda r: j_plain(r, min(n, ROWS_MAX), g), re, lim["Re"])


def j_plain_floor(re, n, pt, pl, do, fp, arrangement):
    """The plain fin of a wavy set's pattern: the largest j of the fin thicknesses offered."""
    return max(j_plain_held(re, n, pt, pl, do, t, fp, arrangement) for t in WAVY_FIN_THICKNESSES)


def j_wavy_held(re, n, pt, pl, do, tf, fp, arrangement):
    """The wavy-fin j with the groups held inside the data, never below the plain fin."""
    lim = RANGES["wavy"]
    dc = do + 2.0 * tf
    g = Pattern(pt, pl, do, tf, held(fp / dc, lim["Fp/Dc"]) * dc, arrangement)
    ratio = held(WAVE_DEPTH / (pl / 4.0), lim["Pd/Xf"])
    wavy = within_re(lambda r: j_wavy(r, min(n, ROWS_MAX), g, ratio), re, lim["Re"])
    return max(wavy, j_plain_floor(re, n, pt, pl, do, fp, arrangement))


def solve_linear(xb, xd, y):
    """Least squares of y ~ a*xb + c*xd with relative weights; (a, c, sse)."""
    sbb = sbd = sdd = sby = sdy = 0.0
    for u, v, t in zip(xb, xd, y):
        w = 1.0 / (t * t)
        sbb += w * u * u
        sbd += w * u * v
        sdd += w * v * v
        sby += w * u * t
        sdy += w * v * t
    det = sbb * sdd - sbd * sbd
    if abs(det) < 1e-30 * max(sbb * sdd, 1e-300):
        return None
    a = (sby * sdd - sdy * sbd) / det
    c = (sdy * sbb - sby * sbd) / det
    # Weighted residual sum of squares from the normal equations: the
    # weighted sum of y^2 is the number of points.
    return a, c, len(y) - (a * sby + c * sdy)


def fit(res, js):
    """Fit j = a Re^b + c Re^d: grid over the exponents, linear a and c.

    A correlation that is a single power law over the range (the wavy-fin
    one) gives c = d = 0."""
    lnr = [math.log(r) for r in res]
    n = len(res)
    mx, my = sum(lnr) / n, sum(math.log(j) for j in js) / n
    b0 = (sum((x - mx) * (math.log(j) - my) for x, j in zip(lnr, js))
          / sum((x - mx) ** 2 for x in lnr))
    a0 = math.exp(my - b0 * mx)
    worst0 = max(abs(a0 * r ** b0 / j - 1.0) for r, j in zip(res, js))
    if worst0 < SINGLE_POWER_TOLERANCE:
        return a0, b0, 0.0, 0.0, worst0
    best = None

    def search(bs, ds):
        nonlocal best
        pb = {b: [math.exp(b * x) for x in lnr] for b in bs}
        pd = {d: [math.exp(d * x) for x in lnr] for d in ds}
        for b in bs:
            for d in ds:
                if abs(b - d) < 0.02:
                    continue
                r = solve_linear(pb[b], pd[d], js)
                if r and (best is None or r[2] < best[4]) and all(
                        r[0] * x ** b + r[1] * x ** d > 0.0 for x in RE_POSITIVE):
                    best = (r[0], b, r[1], d, r[2])

    search([round(b0 + 0.04 * k, 4) for k in range(-8, 9)],
           [round(-1.5 + 0.1 * k, 4) for k in range(21)])
    for step in (0.02, 0.005, 0.001):
        _, b1, _, d1, _ = best
        search([round(b1 + step * k, 5) for k in range(-6, 7)],
               [round(d1 + step * k, 5) for k in range(-6, 7)])
    a, b, c, d, _ = best
    worst = max(abs((a * r ** b + c * r ** d) / j - 1.0) for r, j in zip(res, js))
    return a, b, c, d, worst


def held_groups(profile, pt, pl, dc, pitches):
    """The groups a set holds at the edge of its correlation's data."""
    lim = RANGES[profile]
    out = []
    if any(outside(fp / dc, lim["Fp/Dc"]) for fp in pitches):
        out.append("Fp/Dc")
    if profile == "plain":
        if outside(pt / dc, lim["Pt/Dc"]) or outside(pl / dc, lim["Pl/Dc"]):
            out.append("Pt/Dc, Pl/Dc")
    elif outside(WAVE_DEPTH / (pl / 4.0), lim["Pd/Xf"]):
        out.append("Pd/Xf")
    return out


def raised_to(a, b, c, d, floor):
    """The row (a, b, c, d) raised, if need be, to reach floor(Re) over Re 300-15000."""
    short = max(floor(r) / (a * r ** b + c * r ** d) for r in (
        RE_MIN * (FLOOR_RE_MAX / RE_MIN) ** (k / (FLOOR_POINTS - 1)) for k in range(FLOOR_POINTS)))
    scale = max(1.0, short * (1.0 + 1e-5))
    return a * scale, c * scale


def main():
    res = {profile: [lo * (RE_MAX / lo) ** (k / (RE_POINTS - 1)) for k in range(RE_POINTS)]
           for profile, lo in (("plain", RE_MIN), ("wavy", RE_MIN_WAVY))}
    rows, notes, worst_all = [], [], 0.0
    for ident, name, pt, pl, do, tf, profile, arrangement, pitches in SETS:
        correlation = j_plain_held if profile == "plain" else j_wavy_held
        out = held_groups(profile, pt, pl, do + 2 * tf, pitches)
        notes.append("--  set %2d %-36s %s%s" % (
            ident, name, "Wang, Chi & Chang 2000" if profile == "plain"
            else "Wang, Jang & Chiou 1999, at least the plain fin",
            "" if not out else ", held at the data's edge in " + ", ".join(out)))
        for fp in pitches:
            for n in range(1, 7):
                def target(r):
                    return correlation(r, n, pt, pl, do, tf, fp, arrangement)
                a, b, c, d, worst = fit(res[profile], [target(r) for r in res[profile]])
                worst_all = max(worst_all, worst)
                if profile == "wavy":
                    # Raised with the exponents as the file writes them.
                    b, d = round(b, 4), round(d, 4)
                    a, c = raised_to(a, b, c, d, lambda r: j_plain_floor(r, n, pt, pl, do, fp, arrangement))
                rows.append((ident, a, b, c, d, WET_FACTOR[profile], fp, n))

    w = sys.stdout.write
    w("-- Generated by data/tools/coefficienti.py: do not edit by hand.\n")
    w("-- j = ASECCO Re^BSECCO + C Re^D (dry), AUMIDO Re^BUMIDO + CUMIDO Re^DUMIDO (wet),\n")
    w("-- fitted over Re %g-%g (wavy fins from Re %g); largest deviation from the correlation %.1f %%.\n"
      % (RE_MIN, RE_MAX, RE_MIN_WAVY, 100.0 * worst_all))
    w("-- Wet rows = dry rows x %.2f (wavy) or x %.2f (plain); COEFFARI = COEFF x %.2f.\n"
      % (WET_FACTOR["wavy"], WET_FACTOR["plain"], ARI_FACTOR))
    w("-- Coefficient sets:\n")
    for line in notes:
        w(line + "\n")
    for table, scale in (("COEFF", 1.0), ("COEFFARI", ARI_FACTOR)):
        w("INSERT INTO %s (IDCOEFF, ASECCO, BSECCO, C, D, AUMIDO, BUMIDO, CUMIDO, DUMIDO, "
          "PAL, RANGHI) VALUES\n" % table)
        lines = []
        for ident, a, b, c, d, wet, fp, n in rows:
            lines.append("  (%d, %.6e, %.4f, %.6e, %.4f, %.6e, %.4f, %.6e, %.4f, %.1f, %d)" % (
                ident, a * scale, b, c * scale, d, a * wet * scale, b, c * wet * scale, d, fp, n))
        w(",\n".join(lines) + ";\n")


if __name__ == "__main__":
    main()
