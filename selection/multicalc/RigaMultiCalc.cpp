#include "RigaMultiCalc.h"

#include "CFreon.h"
#include "CParametriGriglia.h"
#include "ColonneMultiCalc.h"
#include "Fluidi.h"
#include "Numeri.h"
#include "NumeriLingua.h"
#include "PortataRefrigerante.h"
#include "bifase/Refrigeranti.h"
#include "TestiMultiCalc.h"
#include "risultato.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace cd = colonne_dati;

namespace {

// A number written plainly (a minus, digits, at most one point or comma
// between digits) read straight from its characters, as Qt would read it
// with a point: the cells of a batch are read by the thousand. Nothing for
// any other text.
std::optional<double> DecimaleSemplice(QStringView t)
{
    std::array<char, 32> c{};
    const auto n = static_cast<std::size_t>(t.size());
    if (n == 0 || n >= c.size())
        return std::nullopt;
    std::size_t i = 0;
    bool separatore = false;
    for (const QChar q : t) {
        const char16_t u = q.unicode();
        const bool cifra = u >= u'0' && u <= u'9';
        const bool dopoCifra = i > 0 && c[i - 1] >= '0' && c[i - 1] <= '9';
        if (cifra)
            c[i] = static_cast<char>(u);
        else if (u == u'-' && i == 0)
            c[i] = '-';
        else if ((u == u'.' || u == u',') && !separatore && dopoCifra && i + 1 < n)
            c[i] = '.', separatore = true;
        else
            return std::nullopt;
        ++i;
    }
    if (!(c[n - 1] >= '0' && c[n - 1] <= '9'))
        return std::nullopt;
    double v = 0.0;
    const auto [fine, errore] = std::from_chars(c.data(), c.data() + n, v);
    if (errore != std::errc() || fine != c.data() + n)
        return std::nullopt;
    return v;
}

} // namespace

std::optional<double> NumeroCella(const QString& testo)
{
    const QStringView vista = QStringView(testo).trimmed();
    if (vista.isEmpty())
        return 0.0;
    if (const auto semplice = DecimaleSemplice(vista))
        return semplice;
    QString t = vista.toString();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

int TipoRiga(const CParametriGriglia& dati, int riga, int tipoSchermata)
{
    const auto v = NumeroCella(dati.Testo(riga, cd::TIPO));
    if (!v)
        return 0;
    return *v == 0.0 ? tipoSchermata : (*v == std::floor(*v) ? static_cast<int>(*v) : 0);
}

int FluidoRiga(const CParametriGriglia& dati, int riga, int fluidoBase)
{
    const auto v = NumeroCella(dati.Testo(riga, cd::FLUIDO));
    if (!v)
        return -1;
    return *v == 0.0 ? fluidoBase : (*v == std::floor(*v) ? static_cast<int>(*v) : -1);
}

namespace {

// Reads the row's numbers; the first cell that holds no number refuses the row.
class Lettore {
public:
    Lettore(const CParametriGriglia& dati, int riga, RigaLetta& esito) : m_dati(dati), m_riga(riga), m_esito(esito) {}

    double operator()(int colonna)
    {
        const auto v = NumeroCella(m_dati.Testo(m_riga, colonna));
        if (v)
            return *v;
        if (m_esito.esito != RigaLetta::Rifiutata)
            Rifiuta(TestoMultiCalc(TM_NON_NUMERO, "%1: not a number").arg(Didascalia(colonna)));
        return 0.0;
    }
    bool Rifiutata() const { return m_esito.esito == RigaLetta::Rifiutata; }
    bool Rifiuta(const QString& motivo)
    {
        m_esito.esito = RigaLetta::Rifiutata;
        m_esito.motivo = motivo;
        return false;
    }
    // The row refused for the value of a column: its caption, the value as
    // typed and the limit it breaks, with what to write instead.
    bool RifiutaValore(int colonna, const QString& limite)
    {
        return Rifiuta(TestoMultiCalc(TM_VALORE_RIFIUTATO, "%1 %2: %3")
                           .arg(Didascalia(colonna), m_dati.TestoMostrato(m_riga, colonna).trimmed(), limite));
    }

private:
    QString Didascalia(int colonna) const
    {
        const QString t = m_dati.Testo(0, colonna).simplified();
        return t.isEmpty() ? QString::number(colonna) : t;
    }

    const CParametriGriglia& m_dati;
    int m_riga;
    RigaLetta& m_esito;
};

QString Testo2(double v, int decimali)
{
    return NumeroFisso(v, decimali);
}

// Saturation pressure and temperature of a condenser or evaporator row
// from the temperature when given, else from the pressure; the computed one
// goes back into its cell.
bool Saturazione(refrigeranti::CFreon& freon, double p, double t, bool temperaturaData, double& pSat, double& tSat,
                 RigaLetta& esito)
{
    if (!temperaturaData) {
        if (p <= 0.0)
            return false;
        tSat = freon.tsat(p);
        if (freon.Errore() != 0.0 || tSat <= -9000.0)
            return false;
        pSat = p;
        esito.scritture.emplace_back(cd::LATO_TUBI_2, Testo2(tSat, 2));
        return true;
    }
    pSat = RoundTo(freon.psat(t, 2.0f), 3);
    if (freon.Errore() != 0.0 || pSat <= 0.0)
        return false;
    tSat = t;
    esito.scritture.emplace_back(cd::LATO_TUBI_1, Testo2(pSat, 3));
    return true;
}

} // namespace

RigaLetta LeggiRiga(const CParametriGriglia& dati, int riga, const ContestoRiga& c, const AriaSerie* serie)
{
    RigaLetta e;
    e.d = c.dBase;
    dim& d = e.d;
    geom& g = e.g;
    Lettore leggi(dati, riga, e);

    // A row without a length is an empty line of the grid.
    const double lunghezza = leggi(cd::LUNGHEZZA);
    if (leggi.Rifiutata())
        return e;
    if (lunghezza == 0.0)
        return e;
    e.esito = RigaLetta::Calcola;
    if (lunghezza < 0.0 || lunghezza > 1e6) {
        leggi.Rifiuta(TestoMultiCalc(TM_CONTROLLA_DATI, "Please check input data"));
        return e;
    }

    e.tipo = TipoRiga(dati, riga, c.tipoSchermata);
    // A series searched by its liquid flow is made of liquid coils only.
    if ((e.tipo != TB_MONOFASE && e.tipo != TB_EVAPORATORE && e.tipo != TB_CONDENSATORE)
        || (c.portataSerieInversa > 0.0 && e.tipo != TB_MONOFASE)) {
        leggi.Rifiuta(TestoMultiCalc(TM_TIPO, "Coil kind not valid (1 single-phase, 2 evaporator, 3 condenser)"));
        return e;
    }
    if (e.tipo == TB_MONOFASE && c.modiMonofase) {
        const dim& m = *c.modiMonofase;
        d.tipoDato = m.tipoDato;
        d.unitaPortataLiquido = m.unitaPortataLiquido;
        d.tipoDatoLiquido = m.tipoDatoLiquido;
        d.temperaturaData = m.temperaturaData;
    }
    const int fluido = FluidoRiga(dati, riga, c.dBase.liquido.id);
    if (fluido != d.liquido.id) {
        // Another fluid than the calculation's: its own record, no glycol; a
        // user liquid has its properties from the calculation's user liquid.
        d.liquido = fluido == 3 || fluido == 32 ? c.liquidoUtente : liq{};
        d.liquido.id = fluido;
        d.tipoGlicole = 0;
        d.glicole = 0.0;
        d.pMiscelaLiquido = nullptr;
    }
    // The row's own construction when it names one other than the calculation's.
    const geom* costruita = &c.gBase;
    if (const auto costruzione = LeggiCostruzioneRiga(dati, riga); costruzione && *costruzione != CostruzioneDi(c.gBase)) {
        QString motivo;
        costruita = c.costruzione ? c.costruzione(*costruzione, motivo) : nullptr;
        if (!costruita) {
            leggi.Rifiuta(TestoMultiCalc(TM_GEOMETRIA, "The construction of the row cannot be loaded: %1").arg(motivo));
            return e;
        }
    }
    e.g = *costruita;

    // Size.
    g.lunghezza = static_cast<int>(lunghezza);
    const double altezza = leggi(cd::ALTEZZA);
    if (leggi.Rifiutata())
        return e;
    g.tubi = g.passoTubi > 0.0 ? static_cast<int>(altezza / g.passoTubi) : 0;
    if (g.tubi < 1) {
        leggi.Rifiuta(TestoMultiCalc(TM_ALTEZZA, "The height is less than one tube pitch"));
        return e;
    }
    g.altezza = g.tubi * g.passoTubi;
    if (d.tipoDato == 2)
        d.potenza = 0.0;
    if (d.tipoDato != 3)
        g.ranghi = 0;

    // Air inlet.
    if (serie) {
        d.tAriaIngresso = serie->tAria;
        d.umiditaIngresso = serie->urAria;
        e.scritture.emplace_back(cd::T_ARIA, QString::number(serie->tAria, 'g', 13));
        const double forma = ConvertiUmidita(serie->tAria, serie->urAria, d, nullptr, 1);
        e.scritture.emplace_back(cd::UMIDITA, QString::number(forma, 'g', 13));
    } else {
        d.tAriaIngresso = leggi(cd::T_ARIA);
        const double umidita = leggi(cd::UMIDITA);
        if (leggi.Rifiutata())
            return e;
        d.umiditaIngresso = ConvertiUmidita(d.tAriaIngresso, umidita, d, nullptr, 0);
    }
    if (!(d.umiditaIngresso >= 0.0 && d.umiditaIngresso <= 100.0)) {
        leggi.Rifiuta(TestoMultiCalc(TM_UMIDITA, "The air humidity lies outside 0-100 %"));
        return e;
    }

    // Duty.
    const double dovere = leggi(cd::DOVERE);
    if (leggi.Rifiutata())
        return e;
    switch (d.tipoDato) {
    case 2:
        d.tAriaUscita = dovere;
        if (dovere == d.tAriaIngresso) {
            leggi.RifiutaValore(cd::DOVERE, TestoMultiCalc(TM_LIMITE_USCITA_ARIA,
                                                           "the air's inlet temperature: the coil would exchange no "
                                                           "heat; ask for an outlet above or below it"));
            return e;
        }
        break;
    case 3:
        g.ranghi = static_cast<int>(dovere);
        if (g.ranghi < 1) {
            leggi.RifiutaValore(cd::DOVERE, TestoMultiCalc(TM_LIMITE_UNO, "at least 1: write 1 or more"));
            return e;
        }
        break;
    case 1:
        d.potenza = dovere * 860.0;
        break;
    default:
        d.potenza = std::trunc(dovere);
        break;
    }
    if (d.tipoDato != 2 && d.tipoDato != 3 && d.potenza <= 0.0) {
        leggi.RifiutaValore(cd::DOVERE, TestoMultiCalc(TM_LIMITE_ZERO, "it must be above 0: write a value above 0"));
        return e;
    }

    // Air flow.
    if (serie) {
        e.portataAria = serie->portata;
        std::string unita;
        const double nellaUnita =
            ConvertiPortataAria(serie->portata, d, d.tAriaIngresso, d.umiditaIngresso, &unita, true, &d.gas);
        const int base = d.unitaPortataAria / 10;
        e.scritture.emplace_back(cd::PORTATA_ARIA,
                                 QString::number(RoundTo(nellaUnita, base == 2 || base == 4 ? 2 : 0), 'g', 13));
    } else {
        const double portata = leggi(cd::PORTATA_ARIA);
        if (leggi.Rifiutata())
            return e;
        e.portataAria = portata > 0.0 ? ConvertiPortataAria(portata, d, d.tAriaIngresso, d.umiditaIngresso, nullptr,
                                                            false, &d.gas)
                                      : 0.0;
    }
    if (!(e.portataAria > 0.0) || !std::isfinite(e.portataAria)) {
        leggi.Rifiuta(TestoMultiCalc(TM_PORTATA_ARIA, "The air flow is not above 0"));
        return e;
    }
    d.portataAria = e.portataAria;
    if (d.unitaPortataAria >= 50 && d.unitaPortataAria <= 59)
        d.portataAria = e.portataAria * 3600.0 * g.lunghezza * g.altezza / 1e6;

    // Tube side.
    const double v1 = leggi(cd::LATO_TUBI_1);
    const double v2 = leggi(cd::LATO_TUBI_2);
    const double v3 = leggi(cd::LATO_TUBI_3);
    const double portataRefrigerante = leggi(cd::PORTATA_REFRIGERANTE);
    if (leggi.Rifiutata())
        return e;
    if (e.tipo == TB_MONOFASE) {
        const bool utente = d.liquido.id == 3 || d.liquido.id == 32;
        const auto chiave = std::make_tuple(d.liquido.id, d.tipoGlicole, d.glicole);
        auto noto = c.liquidiNoti.find(chiave);
        if (noto == c.liquidiNoti.end())
            noto = c.liquidiNoti.emplace(chiave, CreaLiquido(d.liquido.id, d.tipoGlicole, d.glicole) != nullptr).first;
        if (!utente && !noto->second) {
            leggi.Rifiuta(TestoMultiCalc(TM_FLUIDO, "Unknown fluid %1").arg(d.liquido.id));
            return e;
        }
        const bool inversa = c.portataSerieInversa > 0.0;
        if (inversa) {
            // A coil of a series searched by flow: its outlet and the
            // series' flow given, its inlet found.
            d.temperaturaData = 1;
            d.unitaPortataLiquido = 4;
            d.portataLiquido = c.portataSerieInversa;
            d.tLiquidoUscita = v2;
            d.tLiquidoIngresso = 0.0;
        } else if (d.temperaturaData) {
            d.tLiquidoUscita = v1;
            d.tLiquidoIngresso = 0.0;
        } else {
            d.tLiquidoIngresso = v1;
        }
        if (!inversa && d.unitaPortataLiquido == 0) {
            d.tLiquidoUscita = v2;
        } else if (!inversa) {
            d.portataLiquido = ConvertiPortataLiquido(v2, d, d.tLiquidoIngresso, false);
            if (!(d.portataLiquido > 0.0) || !std::isfinite(d.portataLiquido)) {
                leggi.Rifiuta(TestoMultiCalc(TM_PORTATA_LIQUIDO, "The liquid flow is not above 0"));
                return e;
            }
        }
        if (d.tipoDatoLiquido == 1) {
            g.circuiti = static_cast<int>(v3);
            if (g.circuiti < 1) {
                leggi.RifiutaValore(cd::LATO_TUBI_3, TestoMultiCalc(TM_LIMITE_UNO, "at least 1: write 1 or more"));
                return e;
            }
        } else {
            d.potenzaLiquido = v3;
            if (v3 <= 0.0) {
                leggi.RifiutaValore(cd::LATO_TUBI_3,
                                    TestoMultiCalc(TM_LIMITE_ZERO, "it must be above 0: write a value above 0"));
                return e;
            }
        }
    } else {
        refrigeranti::CFreon* freon = c.refrigerante ? c.refrigerante(d.liquido.id) : nullptr;
        if (!freon) {
            leggi.Rifiuta(TestoMultiCalc(TM_FLUIDO, "Unknown fluid %1").arg(d.liquido.id));
            return e;
        }
        double p = 0.0;
        double t = 0.0;
        const QString nessunaSaturazione =
            TestoMultiCalc(TM_SATURAZIONE, "The pressure or temperature gives no saturation state");
        d.tipoDatoLiquido = 0;
        g.circuiti = 0;
        d.portataLiquido = portataRefrigerante > 0.0 ? PortataRefrigeranteMotore(portataRefrigerante) : 0.0;
        d.surriscaldamento = v3;
        if (e.tipo == TB_CONDENSATORE) {
            if (!Saturazione(*freon, v1, v2, v2 > 0.0, p, t, e)) {
                leggi.Rifiuta(nessunaSaturazione);
                return e;
            }
            d.pCondensazione = p;
            d.tCondensazione = t;
            d.tLiquidoIngresso = t + d.surriscaldamento;
        } else {
            // The evaporating temperature may be below 0: the pressure counts only when the temperature is left empty.
            const bool temperatura = !dati.Testo(riga, cd::LATO_TUBI_2).trimmed().isEmpty();
            if (!Saturazione(*freon, v1, v2, temperatura, p, t, e)) {
                leggi.Rifiuta(nessunaSaturazione);
                return e;
            }
            d.pEvaporazione = p;
            d.tEvaporazione = t;
            d.tLiquidoIngresso = t;
            d.bTempIngresso = true;
            // The liquid reaching the valve comes from the calculation's
            // condenser, subcooled: it must be warmer than the evaporating
            // refrigerant, or the row has no inlet state to rate.
            const bool tcDigitata = !dati.Testo(riga, cd::T_CONDENSAZIONE).trimmed().isEmpty();
            const double tc = tcDigitata ? leggi(cd::T_CONDENSAZIONE) : c.dBase.tCondensazione;
            if (leggi.Rifiutata())
                return e;
            const double tLiquido = tc - d.sottoraffreddamento;
            const std::optional<double> pc = PressioneSaturazione(*freon, tc);
            const std::optional<double> x = pc ? TitoloIngresso(*freon, tLiquido, t) : std::nullopt;
            if (!x) {
                leggi.Rifiuta(TestoMultiCalc(TM_TITOLO, "Inlet vapour quality not valid: the liquid from the "
                                                        "condenser (%1 °C) is not warmer than the evaporating "
                                                        "temperature (%2 °C)")
                                  .arg(Testo2(tLiquido, 1), Testo2(t, 1)));
                return e;
            }
            d.tCondensazione = tc;
            d.pCondensazione = *pc;
            d.titoloIngresso = *x;
        }
    }

    // Fin pitch and its coefficient rows.
    if (g.tuboLiscio) {
        g.passoAletta = 0.0;
    } else {
        g.passoAletta = leggi(cd::PASSO_ALETTE);
        if (leggi.Rifiutata())
            return e;
        if (g.passoAletta <= 0.0 || !g.SelezionaCoefficienti()) {
            leggi.Rifiuta(TestoMultiCalc(TM_PASSO_ALETTE, "Fin pitch not valid."));
            return e;
        }
    }
    return e;
}
