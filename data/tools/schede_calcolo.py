#!/usr/bin/env python3
"""Writes the calculation data-sheet layouts of data/reports/ (every edition
and coil kind) from one description, so the sheets of the editions keep the
same order and look. Run from the repository root after changing it:
    python3 data/tools/schede_calcolo.py
"""
from pathlib import Path

RADICE = Path(__file__).resolve().parents[2] / "data" / "reports"

# Page: A4 at 96 px per inch is 794 x 1122.5; a sheet that goes on is filled
# to the full height, so the next sheet starts a page, with its footer ending
# at 1100, clear of the printer's lower edge. Rows of 18 px.
ALTEZZA_PAGINA = 1122
FONDO_PIEDE = 1100
ALTEZZA_RIGA = 18
# The top margin: a gap, then the edition's logo on the right (its file lies
# beside the layout, in the edition's report folder).
ALTEZZA_MARGINE = 12
ALTEZZA_LOGO = 30

TESTA = """pluvina-modello 1
carta A4 verticale
stampa margini=0,0,0,0 zoom=100 intestazioni-righe=0 intestazioni-colonne=0 linee-orizzontali=0 linee-verticali=0 cornice=0
griglia righe={righe} colonne=9 larghezza=64 altezza={altezza}

standard font="Arial" punti=8
stile titolo punti=14 grassetto colore=#1f3864
stile sezione punti=9 grassetto colore=#ffffff sfondo=#1f3864
stile etichetta colore=#404040
stile valore grassetto allinea=destra
stile testo grassetto
stile unita colore=#404040
stile nota acapo verticale=alto
stile piede punti=7 colore=#7f7f7f corsivo

colonna 1 larghezza=38
colonna 2 larghezza=206
colonna 3 larghezza=84
colonna 4 larghezza=46
colonna 5 larghezza=14
colonna 6 larghezza=206
colonna 7 larghezza=84
colonna 8 larghezza=46
colonna 9 larghezza=38
"""

# The label columns (2 and 6) take the longest label of either language
# whole, "Vapour/liquid velocity, headers and tubes" among them; the grid
# stays within the page's 794 px.

# Sections: (label, value, unit). A label is a language text id (printed
# with /d) or a label code of the calculation report; a value is the
# directive text of the value cell.
ARIA = [
    ("/d187290", "/v15", ""),
    ("PORTATA_ARIA", "/v31", "m³/h"),
    ("/d187400", "/v27", "kg/h"),
    ("/d187470", "/v16", "UNITA_PRESSIONE"),
    ("/d187270", "/v17", "°C"),
    ("/d187410", "/v19", "%"),
    ("/n/d2250", "/n/v21", "/n/d2415"),
    ("/d187260", "/v18", "°C"),
    ("/d187250", "/v20", "%"),
    ("/n/d2260", "/n/v22", "/n/d2415"),
    ("/d187510", "/v35", "m/s"),
    ("/d186980", "/v1012", "Pa"),
    ("/n/d2280", "/n/v26", "/n/d2414"),
]
# An evaporator's fins may run below 0 °C: the water that freezes on them is
# frost, on a row of its own under the condensate, with a warning across the
# sheet (both show only with frost).
BRINA = ("/n/d2290", "/n/v1031", "/n/d2416")
AVVISO_BRINA = "/n/v1032"
# Code 16 prints the pressure in the unit of each edition; the LUMO sheet
# names that unit with its own label. JOV and FENDRIX print the air flow
# (code 31) and the fluid flow (code 44) in the unit and on the basis the
# user chose, which their label codes 312, 311 and 313 name; LUMO prints the
# standard air flow and litres per hour. Rows whose caption starts with /n
# show only with their value (wet bulb, condensate, safety margins).
LIQUIDO = [
    ("/d187090", "/v1017", ""),
    ("/d187420", "/v40", "°C"),
    ("/d187280", "/v41", "°C"),
    ("/d187430", "/v44", "UNITA_LIQUIDO"),
    ("/d187440", "/v42", "kg/h"),
    ("/d187000", "/v46", "m/s"),
    ("/d186990", "/v48", "kPa"),
    ("/d214180", "/v502", "kg/m³"),
    ("/d20570", "/v510", "mPa·s"),
    ("/d20600", "/v540", "W/(m·K)"),
    ("/d20630", "/v560", "J/(kg·K)"),
]
EVAPORATORE = [
    ("/d30970", "/v1017", ""),
    ("/d214060", "/v80", "bar a"),
    ("/d214070", "/v81", "°C"),
    ("/d214080", "/v74", "K"),
    ("/d20800", "/v77", ""),
    ("/d187320", "/v1022", "kg/h"),
    ("/d214190", "/v110", "K"),
    ("/d186990", "/v48", "bar"),
]
# A condenser fed with steam is a steam coil: label codes 2301 and 2302 name
# its fluid and its flow as a refrigerant's or as steam.
CONDENSATORE = [
    ("/d2301", "/v1017", ""),
    ("/d214090", "/v70", "bar a"),
    ("/d214100", "/v71", "°C"),
    ("/d214080", "/v74", "K"),
    ("/d214330", "/v40", "°C"),
    ("/d187350", "/v75", "K"),
    ("/d2302", "/v1024", "kg/h"),
    ("/d214190", "/v110", "K"),
    ("/d186990", "/v48", "bar"),
]
# Label code 2417 names the distributor only when the coil has one.
DISTRIBUTORE = [
    ("/d2417", "/v82", ""),
    ("/d187360", "/v83", "mm"),
    ("/d187370", "/v84", "mm"),
    ("/d187375", "/v85", "mm"),
    ("/d187380", "/v88", "%"),
]
VELOCITA_CONDENSATORE = [
    ("/d214110", "/v761", "m/s"),
    ("/d214120", "/v762", "m/s"),
    ("/d214130", "/v763", "m/s"),
    ("/d214140", "/v764", "m/s"),
]

PRESTAZIONI_SINISTRA = [
    ("/d187040", "/v10", "kW"),
    ("/d187130", "/v6", "m²"),
    ("/d187300", "/v13", "m²K/W"),
]
PRESTAZIONI_DESTRA = [
    ("/n/d2160", "/n/v1029", "/n/d2161"),
    ("/n/d2170", "/n/v1030", "/n/d2171"),
    ("/d214020", "/v1028", "%"),
    ("/d187200", "/v960", "m"),
]
# The coil code runs to some seventy characters (a steam condenser names its
# headers and connections): it takes a row of its own across the sheet.
CODICE = ("/d187050", "/v59")
COSTRUZIONE_SINISTRA = [
    ("/d187110", "/v7", "mm"),
    ("/d187120", "/v8", "mm"),
    ("/d187220", "/v3", "mm"),
    ("/d187520", "/v5", "mm"),
    ("/d187240", "/v4", "mm"),
]
COSTRUZIONE_DESTRA = [
    ("/d187230", "/v1026", ""),
    ("/d187140", "/v72", ""),
    ("/d187150", "/v73", ""),
    ("/d187070", "/v57", "kg"),
    ("/d187080", "/v58", "l"),
]
MATERIALI = [("/d73330", "/v1", ""), ("/d20160", "/v2", ""), ("/d40610", "/v930", "")]
PROGETTO = [("/d187010", "/v133", "°C"), ("/d187020", "/v134", "bar"), ("/d187025", "/v135", "bar")]

# The offer's terms: texts of the print window, each on a row of its own.
TERMINI = [
    ("/d20040", "/v101"),
    ("/d20330", "/v102"),
    ("/d70250", "/n/v91"),
    ("/d70700", "/n/v1170"),
    ("/d20090", "/v95"),
    ("/d20100", "/v96"),
    ("/d20110", "/v97"),
    ("/d20120", "/v98"),
    ("/d20080", "/n/v99"),
]

# Label code 2300: a condenser's title, or a steam coil's.
TITOLI = {1: 73240, 2: 73250, 3: 2300}
NOMI = {1: "mono", 2: "evap", 3: "cond"}


class Foglio:
    def __init__(self, unita_pressione, logo=True, offerta=False):
        self.unita_pressione = unita_pressione
        self.offerta = offerta
        self.righe = []
        self.altezze = {1: ALTEZZA_MARGINE if logo else ALTEZZA_MARGINE + ALTEZZA_LOGO - 8}
        self.n = 1
        if logo:
            r = self.riga(ALTEZZA_LOGO)
            self.cella(r, 6, "/blogo.svg", None, "allinea=destra verticale=basso")
            self.righe.append(f"copri {r} 6 {r} 8")

    def cella(self, r, c, testo, stile=None, extra=""):
        s = f" stile={stile}" if stile else ""
        e = f" {extra}" if extra else ""
        self.righe.append(f'cella {r} {c}{s}{e} "{testo}"')

    def riga(self, altezza=None):
        self.n += 1
        if altezza is not None:
            self.altezze[self.n] = altezza
        return self.n

    def titolo(self, testo_titolo, destra):
        r = self.riga(36)
        self.cella(r, 2, testo_titolo, "titolo")
        self.righe.append(f"copri {r} 2 {r} 6")
        self.cella(r, 7, destra, "etichetta", "allinea=destra verticale=basso")
        self.righe.append(f"copri {r} 7 {r} 8")
        r = self.riga(6)
        self.righe.append(f"area {r} 2 {r} 8 bordo-sotto=continuo:2:#1f3864")

    def intestazione(self, coppie):
        """Label/value rows of the heading, the value over the rest of the row."""
        for etichetta, valore in coppie:
            r = self.riga()
            self.cella(r, 2, etichetta, "etichetta")
            self.cella(r, 3, valore, "testo")
            self.righe.append(f"copri {r} 3 {r} 8")

    def sezione_doppia(self, titolo_sx, sx, titolo_dx, dx, intera=None):
        """Two columns of label/value/unit rows under their titles; `intera`,
        a (label, value) pair, first takes a row across both columns."""
        self.riga(8)
        r = self.riga(20)
        if titolo_sx:
            self.cella(r, 2, titolo_sx, "sezione")
            self.righe.append(f"copri {r} 2 {r} 4")
        if titolo_dx:
            self.cella(r, 6, titolo_dx, "sezione")
            self.righe.append(f"copri {r} 6 {r} 8")
        if intera:
            r = self.riga()
            self.cella(r, 2, intera[0], "etichetta")
            self.cella(r, 3, intera[1], "testo")
            self.righe.append(f"copri {r} 3 {r} 8")
            self.righe.append(f"area {r} 2 {r} 8 bordo-sotto=punteggiato:1:#c0c0c0")
        # A row that shows only with its value stands beside another such
        # row or alone, so that it goes as a whole when it has nothing.
        def fisse(voci):
            return [v for v in voci if not v[0].startswith("/n")]

        def facoltative(voci):
            return [v for v in voci if v[0].startswith("/n")]
        righe = []
        for parte in (fisse, facoltative):
            a, b = parte(sx), parte(dx)
            righe += [(a[i] if i < len(a) else None, b[i] if i < len(b) else None) for i in range(max(len(a), len(b)))]
        for coppia in righe:
            r = self.riga()
            for voce, c in zip(coppia, (2, 6)):
                if voce:
                    etichetta, valore, unita = voce
                    unita = self.unita_pressione if unita == "UNITA_PRESSIONE" else unita
                    if unita == "UNITA_LIQUIDO":
                        unita = "/d313" if self.offerta else "l/h"
                    if etichetta == "PORTATA_ARIA":
                        etichetta, unita = ("/d312", "/d311") if self.offerta else ("/d187390", unita)
                    self.cella(r, c, etichetta, "etichetta")
                    self.cella(r, c + 1, valore, "valore")
                    if unita:
                        self.cella(r, c + 2, unita, "unita")
                    else:
                        self.righe.append(f"copri {r} {c + 1} {r} {c + 2}")
            self.righe.append(f"area {r} 2 {r} 4 bordo-sotto=punteggiato:1:#c0c0c0")
            self.righe.append(f"area {r} 6 {r} 8 bordo-sotto=punteggiato:1:#c0c0c0")

    def sezione_testi(self, titolo, coppie):
        """Label/text rows under a title: a text (an offer's terms, the coil
        ordered) starts at the left of its cell and runs across the sheet."""
        self.riga(8)
        r = self.riga(20)
        self.cella(r, 2, titolo, "sezione")
        self.righe.append(f"copri {r} 2 {r} 8")
        for etichetta, valore in coppie:
            r = self.riga()
            self.cella(r, 2, etichetta, "etichetta")
            self.cella(r, 3, valore, "testo")
            self.righe.append(f"copri {r} 3 {r} 8")
            self.righe.append(f"area {r} 2 {r} 8 bordo-sotto=punteggiato:1:#c0c0c0")

    def avviso(self, valore, righe=2):
        """A text across the sheet that shows only with its value."""
        r = self.riga(ALTEZZA_RIGA * righe)
        self.cella(r, 2, valore, "nota")
        self.righe.append(f"copri {r} 2 {r} 8")

    def nota(self, titolo, valore, righe=3):
        self.riga(8)
        r = self.riga(20)
        self.cella(r, 2, titolo, "sezione")
        self.righe.append(f"copri {r} 2 {r} 8")
        r = self.riga(ALTEZZA_RIGA * righe)
        self.cella(r, 2, valore, "nota")
        self.righe.append(f"copri {r} 2 {r} 8")

    def altezza_fino(self, riga):
        return sum(self.altezze.get(i, ALTEZZA_RIGA) for i in range(1, riga + 1))

    def fine_pagina(self):
        """Fills the page down to its footer: the program version over a rule."""
        usata = self.altezza_fino(self.n)
        resto = FONDO_PIEDE - usata - ALTEZZA_RIGA
        if resto > 0:
            self.riga(resto)
        r = self.riga(ALTEZZA_RIGA)
        self.righe.append(f"area {r} 2 {r} 8 bordo-sopra=continuo:1:#7f7f7f")
        self.cella(r, 2, "/d187530", "piede")
        self.cella(r, 3, "/v94", "piede")
        self.righe.append(f"copri {r} 3 {r} 8")
        self.riga(ALTEZZA_PAGINA - FONDO_PIEDE)

    def testo(self, commento, larghezze=None):
        righe_altezza = [f"riga {r} altezza={h}" for r, h in sorted(self.altezze.items())]
        colonne = [f"colonna {c} larghezza={l}" for c, l in (larghezze or {}).items()]
        return (f"# {commento}\n" + TESTA.format(righe=self.n, altezza=ALTEZZA_RIGA)
                + "\n".join(colonne + righe_altezza) + "\n\n" + "\n".join(self.righe) + "\n")


# An evaporator is fed through its distributors, which its sheet lists with
# their connection, as its results do: it has no inlet header nor inlet
# connection of its own to print.
def costruzione_destra(tipo):
    return [v for v in COSTRUZIONE_DESTRA if not (tipo == 2 and v[1] == "/v72")]


def materiali(tipo):
    return [v for v in MATERIALI if not (tipo == 2 and v[1] == "/v930")]


def lato_tubi(tipo):
    return {1: LIQUIDO, 2: EVAPORATORE, 3: CONDENSATORE}[tipo]


def scheda(edizione, tipo):
    offerta = edizione in ("jov", "fendrix")
    # JOV and FENDRIX print the air pressure in mmHg, LUMO in the unit chosen
    # in the settings, which its label code 59 names.
    f = Foglio("mmHg" if offerta else "/d59", offerta=offerta)
    f.titolo(f"/d{TITOLI[tipo]}", "/v61")
    if offerta:
        f.intestazione([("/d20010", "/v62"), ("/d20030", "/v63"), ("/d187060", "/v60"), ("/d186600", "/v104")])
    else:
        f.intestazione([("/d20010", "/v62"), ("/d20030", "/v63"), ("/d20190", "/v64"), ("/d187060", "/v60")])
    f.sezione_doppia("/d186910", PRESTAZIONI_SINISTRA, None, PRESTAZIONI_DESTRA)
    f.sezione_doppia("/d186930", ARIA + ([BRINA] if tipo == 2 else []), "/d186940",
                     lato_tubi(tipo) + (VELOCITA_CONDENSATORE if tipo == 3 else []))
    if tipo == 2:
        f.avviso(AVVISO_BRINA)
    if tipo == 2:
        f.sezione_doppia("/d187160", DISTRIBUTORE, None, [("/d187190", "/v950", "kW")])
    f.sezione_doppia("/d186920", COSTRUZIONE_SINISTRA, None, costruzione_destra(tipo), CODICE)
    if offerta:
        f.sezione_doppia(None, materiali(tipo), None, PROGETTO)
        f.fine_pagina()
    else:
        # The LUMO report draws its own footer.
        f.nota("/d20130", "/v91", 2)
    if offerta:
        # Second sheet: the construction list and the offer; the coil drawing
        # goes on the lower half of this last sheet.
        f.titolo("/d186950", "/v60")
        f.nota("/d186920", "/p/v151", 1)
        r = f.riga(4)
        f.cella(r, 9, "/g")
        f.sezione_testi("/d187500", TERMINI)
        f.nota("/d20130", "/v100", 2)
    return f.testo(f"{edizione.upper()} data sheet of a coil of kind {tipo} ({NOMI[tipo]}); "
                   "written by data/tools/schede_calcolo.py")


def offerta(edizione, tipo):
    """The offer of one coil: the offer's terms and price first, then the
    coil's main data and its construction list."""
    f = Foglio("mmHg", offerta=True)
    f.titolo("/d187540", "/v61")
    f.intestazione([("/d20010", "/v62"), ("/d20030", "/v63"), ("/d187060", "/v60"), ("/d186600", "/v104")])
    f.sezione_testi("/d187500", TERMINI)
    sintesi_aria = [ARIA[1], ARIA[4], ARIA[7], ARIA[11]]
    sintesi_tubi = [v for v in lato_tubi(tipo) if v[1] in ("/v1017", "/v40", "/v41", "/v44", "/v1022", "/v1024",
                                                           "/v48", "/v81", "/v71")]
    f.sezione_doppia("/d186930", [PRESTAZIONI_SINISTRA[0]] + sintesi_aria, "/d186940", sintesi_tubi)
    f.sezione_doppia("/d20260", COSTRUZIONE_SINISTRA[:2], None, materiali(tipo), CODICE)
    f.nota("/d186920", "/p/v151", 1)
    r = f.riga(4)
    f.cella(r, 9, "/g")
    f.nota("/d20130", "/v100", 2)
    f.fine_pagina()
    return f.testo(f"{edizione.upper()} offer of a coil of kind {tipo} ({NOMI[tipo]}); "
                   "written by data/tools/schede_calcolo.py")


def proprieta(titolo, testa, righe, colonne, commento):
    """A property page: the title caption, the state rows, then a table of
    properties by row with one column per state or unit."""
    f = Foglio("", logo=False)
    f.titolo(titolo, "")
    f.riga(8)
    for etichetta, valore, unita in testa:
        r = f.riga()
        f.cella(r, 2, etichetta, "etichetta")
        f.cella(r, 3, valore, "valore")
        if unita:
            f.cella(r, 4, unita, "unita")
        else:
            f.righe.append(f"copri {r} 3 {r} 4")
        f.righe.append(f"area {r} 2 {r} 4 bordo-sotto=punteggiato:1:#c0c0c0")
    f.riga(12)
    r = f.riga(20)
    f.cella(r, 2, "", "sezione")
    for i, intestazione in enumerate(colonne):
        f.cella(r, 3 + 2 * i, intestazione, "sezione", "allinea=destra")
        f.righe.append(f"copri {r} {3 + 2 * i} {r} {4 + 2 * i}")
    for etichetta, voci in righe:
        r = f.riga()
        f.cella(r, 2, etichetta, "etichetta")
        for i, (valore, unita) in enumerate(voci):
            f.cella(r, 3 + 2 * i, valore, "valore")
            f.cella(r, 4 + 2 * i, unita, "unita")
        f.righe.append(f"area {r} 2 {r} {2 + 2 * len(voci)} bordo-sotto=punteggiato:1:#c0c0c0")
    # Three value columns of equal width, each with its unit.
    return f.testo(commento, {2: 190, 3: 80, 4: 70, 5: 80, 6: 70, 7: 80, 8: 70})


# The humid-air page: values 1-17 and captions 1-12 as the property
# calculator's page passes them.
ARIA_UMIDA = proprieta(
    "/d12",
    [("/d10", "/v1", "°C"), ("φ", "/v2", "%"), ("/d11", "/v3", ""), ("/d9", "/v12", "g/kg"),
     ("/d6", "/v9", "°C"), ("/d7", "/v10", "°C"), ("/d8", "/v11", "kPa")],
    [("/d1", [("/v4", "kg/m³"), ("/v13", "kg/m³")]),
     ("/d2", [("/v5", "W/(m·K)"), ("/v14", "kcal/(h·m·°C)")]),
     ("/d3", [("/v6", "J/(kg·K)"), ("/v15", "kcal/(kg·°C)")]),
     ("/d4", [("/v7", "mPa·s"), ("/v16", "cP")]),
     ("/d5", [("/v8", "J/kg"), ("/v17", "kcal/kg")])],
    ["SI", ""],
    "Humid-air property page: values 1-17, captions 1-12 (12 is the title); "
    "written by data/tools/schede_calcolo.py")

LIQUIDO_MONOFASE = proprieta(
    "/d7",
    [("/d5", "/v2", ""), ("/d6", "/v1", "°C")],
    [("/d1", [("/v4", "kg/m³"), ("/v8", "kg/m³")]),
     ("/d2", [("/v5", "W/(m·K)"), ("/v9", "kcal/(h·m·°C)")]),
     ("/d3", [("/v6", "J/(kg·K)"), ("/v10", "kcal/(kg·°C)")]),
     ("/d4", [("/v7", "mPa·s"), ("/v11", "cP")])],
    ["SI", ""],
    "Single-phase liquid property page: values 1-11 (2 is the liquid's name), captions 1-7 (7 is the "
    "title); written by data/tools/schede_calcolo.py")

# The two-phase page's 36 values, in the order the page passes them:
# 1 fluid, 2 pressure (bar), 3 temperature, 4-6 saturation, dew and bubble
# temperatures, 7 latent heat (kJ/kg), 8-9 saturated liquid and vapour
# enthalpies (kJ/kg), then density, conductivity, specific heat and
# viscosity of the saturated liquid (10-13), the saturated vapour (14-17)
# and the fluid at the given state (18-21), the same twelve in technical
# units (22-33) and the three heats in kcal/kg (34-36).
BIFASE = proprieta(
    "/d12",
    [("/d17", "/v1", ""), ("/d11", "/v2", ""), ("/d16", "/v3", "°C"), ("/d8", "/v4", "°C"),
     ("/d9", "/v5", "°C"), ("/d10", "/v6", "°C"), ("/d7", "/v7", "kJ/kg"), ("/d5", "/v8", "kJ/kg"),
     ("/d6", "/v9", "kJ/kg")],
    [("/d1", [("/v10", "kg/m³"), ("/v14", "kg/m³"), ("/v18", "kg/m³")]),
     ("/d2", [("/v11", "W/(m·K)"), ("/v15", "W/(m·K)"), ("/v19", "W/(m·K)")]),
     ("/d3", [("/v12", "J/(kg·K)"), ("/v16", "J/(kg·K)"), ("/v20", "J/(kg·K)")]),
     ("/d4", [("/v13", "mPa·s"), ("/v17", "mPa·s"), ("/v21", "mPa·s")]),
     ("/d2", [("/v23", "kcal/hm°C"), ("/v27", "kcal/hm°C"), ("/v31", "kcal/hm°C")]),
     ("/d3", [("/v24", "kcal/kg°C"), ("/v28", "kcal/kg°C"), ("/v32", "kcal/kg°C")]),
     ("/d4", [("/v25", "cP"), ("/v29", "cP"), ("/v33", "cP")])],
    ["/d13", "/d14", "/d15"],
    "Two-phase fluid property page: values 1-36, captions 1-17 (12 is the title); "
    "written by data/tools/schede_calcolo.py")


def main():
    for nome, testo in (("airprop", ARIA_UMIDA), ("liqprop", LIQUIDO_MONOFASE), ("biprop", BIFASE)):
        (RADICE / f"{nome}.ogl").write_text(testo, encoding="utf-8")
    prefissi = {"jov": "jov", "fendrix": "fen", "lumo": "lumo"}
    for edizione, prefisso in prefissi.items():
        cartella = RADICE / edizione
        cartella.mkdir(parents=True, exist_ok=True)
        for tipo in (1, 2, 3):
            (cartella / f"{prefisso}{NOMI[tipo]}.ogl").write_text(scheda(edizione, tipo), encoding="utf-8")
            if edizione != "lumo":
                (cartella / f"{prefisso}off{NOMI[tipo]}.ogl").write_text(offerta(edizione, tipo), encoding="utf-8")


if __name__ == "__main__":
    main()
