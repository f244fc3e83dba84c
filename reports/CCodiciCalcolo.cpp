#include "CCodiciCalcolo.h"

#include "CDocumentoReport.h"
#include "CGas.h"
#include "CMiscela.h"
#include "CMisceleLiq.h"
#include "DatiCalcolo.h"
#include "Fluidi.h"
#include "Glicoli.h"
#include "NumeriLingua.h"
#include "TestiStampe.h"
#include "dim.h"
#include "geom.h"
#include "risultato.h"

#include <QLocale>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr int LIQUIDO_VAPORE = 9; // the tube-side fluid code of steam

// ------------------------------------------------------------ label codes

// When a label of the table is printed (otherwise it is empty).
enum class Quando {
    Sempre,
    UmiditaMostrata,
    CondensaMostrata,
    ConUmidita,            // an inlet humidity was given: the wet-bulb rows have a value
    SicurezzaArea,
    SicurezzaPotenza,
    Fouling1,
    Fouling2,
    MiscelaGas,
    MiscelaLiquido,
    ConTitolo,
    SenzaDistributore,
    ConBrina,              // the fins run below 0 °C: part of the condensate freezes
    ConDistributore,       // the geometry names its first distributor
    // Check marks of the calculation kind and of the entry types of the flows.
    KindDatoPortata,       // tipoDato 2: the air outlet temperature is given
    KindDatoPotenza,       // tipoDato 0 or 1: a capacity is given
    KindDatoRanghi,        // tipoDato 3: the rows are given
    AriaMassa,            // air flow entered as a mass (tens 30 to 49)
    AriaNormale,           // tens 10 to 29, reference 2
    AriaStandard,          // tens 10 to 29, reference 1
    AriaEffettiva,         // tens 10 to 29, reference 3
    AriaVelocita,          // tens 50 to 59
    LiquidoUscita,         // the tube-side outlet temperature is given
    LiquidoMassa,          // tube-side flow in kg/s or kg/h
    LiquidoVolume,         // tube-side flow in l/s or l/h
};

struct VoceEtichetta {
    int codice;
    long testo;         // language text, or 0 for the fixed text
    const char* fisso;  // fixed text (UTF-8) when testo is 0
    Quando quando;
};

constexpr VoceEtichetta ETICHETTE[] = {
    {4, 20260, nullptr, Quando::Sempre},
    {5, 20680, nullptr, Quando::Sempre},
    {14, 20320, nullptr, Quando::Sempre},
    {15, 20280, nullptr, Quando::Sempre},
    {16, 20550, nullptr, Quando::SicurezzaArea},
    {17, 20580, nullptr, Quando::SicurezzaPotenza},
    {18, 70360, nullptr, Quando::Fouling1},
    {19, 20290, nullptr, Quando::Sempre},
    {20, 20310, nullptr, Quando::Sempre},
    {21, 20460, nullptr, Quando::Sempre},
    {24, 20360, nullptr, Quando::UmiditaMostrata},
    {25, 20380, nullptr, Quando::UmiditaMostrata},
    {26, 20400, nullptr, Quando::UmiditaMostrata},
    {27, 20610, nullptr, Quando::UmiditaMostrata},
    {28, 20640, nullptr, Quando::CondensaMostrata},
    {29, 20390, nullptr, Quando::Sempre},
    {30, 20410, nullptr, Quando::Sempre},
    {31, 20430, nullptr, Quando::Sempre},
    {34, 20510, nullptr, Quando::Sempre},
    {35, 20530, nullptr, Quando::Sempre},
    {36, 20460, nullptr, Quando::Sempre},
    {39, 20560, nullptr, Quando::Sempre},
    {40, 20590, nullptr, Quando::Sempre},
    {41, 20620, nullptr, Quando::Sempre},
    {42, 20510, nullptr, Quando::Sempre},
    {43, 20540, nullptr, Quando::Sempre},
    {44, 20570, nullptr, Quando::Sempre},
    {45, 20600, nullptr, Quando::Sempre},
    {46, 20630, nullptr, Quando::Sempre},
    {47, 20210, nullptr, Quando::Sempre},
    {48, 20220, nullptr, Quando::Sempre},
    {50, 20820, nullptr, Quando::Sempre},
    {51, 20760, nullptr, Quando::Sempre},
    {52, 30990, nullptr, Quando::Sempre},
    {53, 30980, nullptr, Quando::Sempre},
    {54, 20790, nullptr, Quando::Sempre},
    {56, 20800, nullptr, Quando::ConTitolo},
    {57, 20210, nullptr, Quando::Sempre},
    {58, 20220, nullptr, Quando::Sempre},
    {60, 20830, nullptr, Quando::Sempre},
    {61, 20780, nullptr, Quando::Sempre},
    {62, 40470, nullptr, Quando::Sempre},
    {63, 30970, nullptr, Quando::Sempre},
    {64, 30930, nullptr, Quando::Sempre},
    {65, 30940, nullptr, Quando::Sempre},
    {66, 30950, nullptr, Quando::Sempre},
    {67, 30960, nullptr, Quando::Sempre},
    {68, 30965, nullptr, Quando::Sempre},
    {69, 30980, nullptr, Quando::Sempre},
    {70, 30995, nullptr, Quando::Sempre},
    {71, 30990, nullptr, Quando::Sempre},
    {72, 30996, nullptr, Quando::Sempre},
    {73, 72590, nullptr, Quando::Sempre},
    {74, 73130, nullptr, Quando::Sempre},
    {75, 73140, nullptr, Quando::Sempre},
    {76, 73150, nullptr, Quando::Sempre},
    {150, 0, ".", Quando::KindDatoPortata},
    {151, 0, ".", Quando::KindDatoPotenza},
    {152, 0, ".", Quando::AriaMassa},
    {153, 0, ".", Quando::AriaNormale},
    {154, 0, ".", Quando::AriaStandard},
    {155, 0, ".", Quando::AriaEffettiva},
    {156, 0, ".", Quando::AriaVelocita},
    {157, 0, ".", Quando::LiquidoUscita},
    {158, 0, ".", Quando::LiquidoMassa},
    {159, 0, ".", Quando::LiquidoVolume},
    {160, 0, ".", Quando::KindDatoRanghi},
    {165, 70370, nullptr, Quando::Fouling2},
    {170, 0, "m²K/W", Quando::Fouling1},
    {200, 52060, nullptr, Quando::MiscelaGas},
    {203, 72377, nullptr, Quando::MiscelaGas},
    {204, 72387, nullptr, Quando::MiscelaGas},
    {300, 0, "m²°Ch/kcal", Quando::Fouling1},
    {301, 0, "m²K/W", Quando::Fouling1},
    {302, 0, "m²°Ch/kcal", Quando::Fouling2},
    {303, 0, "m²K/W", Quando::Fouling2},
    {390, 73320, nullptr, Quando::MiscelaLiquido},
    {391, 74050, nullptr, Quando::MiscelaLiquido},
    {392, 74060, nullptr, Quando::MiscelaLiquido},
    {393, 0, "", Quando::Sempre},
    {640, 72600, nullptr, Quando::SenzaDistributore},
    {641, 73110, nullptr, Quando::SenzaDistributore},
    {2410, 0, "%", Quando::UmiditaMostrata},
    {2411, 0, "°C", Quando::UmiditaMostrata},
    {2412, 0, "g/kg", Quando::UmiditaMostrata},
    {2413, 0, "kg/h", Quando::UmiditaMostrata},
    // The data sheets' rows that show only with their value: caption and
    // unit each in its own cell, and nothing at all when there is no value.
    {2160, 214000, nullptr, Quando::SicurezzaArea},
    {2170, 214010, nullptr, Quando::SicurezzaPotenza},
    {2161, 0, "%", Quando::SicurezzaArea},
    {2171, 0, "%", Quando::SicurezzaPotenza},
    {2250, 214030, nullptr, Quando::ConUmidita},
    {2260, 214040, nullptr, Quando::ConUmidita},
    {2280, 214050, nullptr, Quando::CondensaMostrata},
    {2290, TST_BRINA, nullptr, Quando::ConBrina},
    {2414, 0, "kg/h", Quando::CondensaMostrata},
    {2415, 0, "°C", Quando::ConUmidita},
    {2416, 0, "kg/h", Quando::ConBrina},
    // A coil without a distributor of its own prints no distributor row.
    {2417, 187160, nullptr, Quando::ConDistributore},
};

bool Vero(const CCodiciCalcolo& c, Quando q)
{
    const dim& d = c.D();
    const CFontiCodici& f = c.Fonti();
    const int decine = d.unitaPortataAria;
    switch (q) {
    case Quando::Sempre: return true;
    case Quando::UmiditaMostrata: return c.UmiditaMostrata();
    case Quando::CondensaMostrata: return c.CondensaMostrata();
    case Quando::ConUmidita: return d.umiditaIngresso != 0.0;
    case Quando::SicurezzaArea: return f.sicurezzaArea != 0.0;
    case Quando::SicurezzaPotenza: return f.sicurezzaPotenza != 0.0;
    case Quando::Fouling1: return f.fouling1 != 0.0;
    case Quando::Fouling2: return f.fouling2 != 0.0;
    case Quando::MiscelaGas: return d.gas.id == 3;
    case Quando::MiscelaLiquido: return d.liquido.id == 32;
    case Quando::ConTitolo: return c.R().titoloUscita != 0.0;
    case Quando::SenzaDistributore: return !d.bTempIngresso;
    case Quando::ConBrina: return c.R().brina > 0.0;
    case Quando::ConDistributore: return !c.TestoDistributore().isEmpty();
    case Quando::KindDatoPortata: return d.tipoDato == 2;
    case Quando::KindDatoPotenza: return d.tipoDato == 0 || d.tipoDato == 1;
    case Quando::KindDatoRanghi: return d.tipoDato == 3;
    case Quando::AriaMassa: return decine >= 30 && decine <= 49;
    case Quando::AriaNormale: return decine >= 10 && decine <= 29 && decine % 10 == 2;
    case Quando::AriaStandard: return decine >= 10 && decine <= 29 && decine % 10 == 1;
    case Quando::AriaEffettiva: return decine >= 10 && decine <= 29 && decine % 10 == 3;
    case Quando::AriaVelocita: return decine >= 50 && decine <= 59;
    case Quando::LiquidoUscita: return d.unitaPortataLiquido == 0;
    case Quando::LiquidoMassa: return d.unitaPortataLiquido == 1 || d.unitaPortataLiquido == 2;
    case Quando::LiquidoVolume: return d.unitaPortataLiquido == 3 || d.unitaPortataLiquido == 4;
    }
    return false;
}

} // namespace

// ------------------------------------------------------------ values

bool CValoreCodice::Nascosto() const
{
    const QString t = testo.trimmed();
    if (t.isEmpty())
        return true;
    if (tipo != Tipo::Numero)
        return false;
    // Only a value that prints as a number, and as zero, is nothing to show
    // (a figure has no groups of thousands: a comma is its decimal one).
    bool numero = false;
    const double v = QLocale::c().toDouble(QString(t).replace(QLatin1Char(','), QLatin1Char('.')), &numero);
    return numero && v == 0.0;
}

CCodiciCalcolo::CCodiciCalcolo(const CFontiCodici& fonti) : m_f(fonti) {}

const ImpostazioniCalcolo& CCodiciCalcolo::Impostazioni() const
{
    return m_f.impostazioni ? *m_f.impostazioni : g_datiCalcolo;
}

QString CCodiciCalcolo::T(long id) const
{
    return m_f.testo ? m_f.testo(id) : QString();
}

CValoreCodice CCodiciCalcolo::Numero(const char* formato, double valore)
{
    if (!std::isfinite(valore))
        return Problema(TestoControllo(TST_NON_FINITO, "the value is not a finite number"));
    return {ConSeparatoreDecimale(QString::asprintf(formato, valore)), CValoreCodice::Tipo::Numero, {}};
}

CValoreCodice CCodiciCalcolo::Numeri2(const char* formato, double a, double b)
{
    if (!std::isfinite(a) || !std::isfinite(b))
        return Problema(TestoControllo(TST_NON_FINITO, "the value is not a finite number"));
    return {ConSeparatoreDecimale(QString::asprintf(formato, a, b)), CValoreCodice::Tipo::Numero, {}};
}

CValoreCodice CCodiciCalcolo::Intero(const char* formato, double valore)
{
    // An integer conversion is given an integer of its own width.
    const bool lungo = std::strstr(formato, "%ld") != nullptr;
    const double limite = lungo ? 9.0e18 : 2147483647.0;
    if (!std::isfinite(valore) || std::fabs(valore) > limite)
        return Problema(TestoControllo(TST_NON_FINITO, "the value is not a finite number"));
    // Rounded, as every other value of a sheet: 43.8 Pa prints 44.
    const double t = std::round(valore);
    const QString testo = lungo ? QString::asprintf(formato, static_cast<long>(t))
                                : QString::asprintf(formato, static_cast<int>(t));
    return {testo, CValoreCodice::Tipo::Numero, {}};
}

CValoreCodice CCodiciCalcolo::Testo(const QString& testo)
{
    return {testo, CValoreCodice::Tipo::Testo, {}};
}

CValoreCodice CCodiciCalcolo::Vuoto()
{
    return {QStringLiteral(" "), CValoreCodice::Tipo::Testo, {}};
}

CValoreCodice CCodiciCalcolo::Problema(const QString& motivo)
{
    return {QStringLiteral(" "), CValoreCodice::Tipo::Testo, motivo};
}

int CCodiciCalcolo::Ranghi() const
{
    return m_f.r && R().ranghi > 0 ? R().ranghi : G().ranghi;
}

int CCodiciCalcolo::Circuiti() const
{
    return m_f.r && R().circuiti > 0 ? R().circuiti : G().circuiti;
}

bool CCodiciCalcolo::PortataInMassa() const
{
    constexpr int VAPORE = 9;
    return m_f.tipo != 1 || D().liquido.id == VAPORE;
}

bool CCodiciCalcolo::UtenteLiquido() const
{
    return D().liquido.id == 3 || D().liquido.id == 32;
}

// ------------------------------------------------------------ air side

double CCodiciCalcolo::Rho20() const
{
    return m_f.gas ? m_f.gas->Densita(20.0, 0.0, 1.013) : std::numeric_limits<double>::quiet_NaN();
}

double CCodiciCalcolo::Rho0() const
{
    return m_f.gas ? m_f.gas->Densita(0.0, 0.0, 1.013) : std::numeric_limits<double>::quiet_NaN();
}

double CCodiciCalcolo::Xin() const
{
    return m_f.gas ? m_f.gas->ClUmAss(D().tAriaIngresso, D().umiditaIngresso, D().pressioneGas)
                   : std::numeric_limits<double>::quiet_NaN();
}

double CCodiciCalcolo::Xout() const
{
    return m_f.gas ? m_f.gas->ClUmAss(R().tUscitaGas, R().urUscitaGas, D().pressioneGas)
                   : std::numeric_limits<double>::quiet_NaN();
}

double CCodiciCalcolo::XUscitaStampata() const
{
    // No water leaves the air when the fluid heats it, in a condenser or
    // without condensation.
    const bool secca = m_f.tipo == 3 || (m_f.tipo == 1 && D().tLiquidoIngresso > D().tAriaIngresso)
                       || R().rapportoST == 1.0;
    return secca ? Xin() : Xout();
}

double CCodiciCalcolo::V20() const
{
    const double v = D().portataAria;
    if (!D().variato)
        return v;
    if (!m_f.gas)
        return std::numeric_limits<double>::quiet_NaN();
    const double rhoOut = m_f.gas->Densita(R().tUscitaGas, R().urUscitaGas, D().pressioneGas);
    return v * (rhoOut / Rho20()) / (1.0 + Xout() / 1000.0);
}

double CCodiciCalcolo::MassaSecca() const
{
    return Rho20() * V20();
}

double CCodiciCalcolo::PortataNormale() const
{
    return V20() * Rho20() / Rho0();
}

double CCodiciCalcolo::PortataEffettiva() const
{
    const double v = D().portataAria;
    if (D().variato)
        return v;
    // The inlet density of the record, or the gas object's when the
    // record was not given one.
    double rhoIn = D().gas.densita();
    if (!(rhoIn > 0.0) && m_f.gas)
        rhoIn = m_f.gas->Densita(D().tAriaIngresso, D().umiditaIngresso, D().pressioneGas);
    return v * Rho20() / rhoIn * (1.0 + Xin() / 1000.0);
}

bool CCodiciCalcolo::UmiditaMostrata() const
{
    return D().umiditaIngresso != 0.0 || m_f.ditta != 1;
}

bool CCodiciCalcolo::CondensaMostrata() const
{
    return (D().umiditaIngresso != 0.0 && D().tAriaIngresso > R().tUscitaGas) || m_f.ditta != 1;
}

std::optional<double> CCodiciCalcolo::MassaComponente(int i) const
{
    const auto* miscela = dynamic_cast<const CMiscela*>(m_f.gas);
    if (!miscela || i >= miscela->GetNComponenti())
        return std::nullopt;
    return miscela->GetComponentKg(i);
}

// ------------------------------------------------------------ tube side

double CCodiciCalcolo::ProprietaRecord(Proprieta p) const
{
    const liq& l = D().liquido;
    switch (p) {
    case Proprieta::Densita: return l.densita();
    case Proprieta::Viscosita: return l.viscosita();
    case Proprieta::Conducibilita: return l.conducibilita();
    case Proprieta::CaloreSpecifico: return l.caloreSpecifico();
    }
    return 0.0;
}

double CCodiciCalcolo::ProprietaLiquido(Proprieta p, double t) const
{
    if (UtenteLiquido())
        return ProprietaRecord(p);
    const std::unique_ptr<CLiquido> l = CreaLiquido(D().liquido.id, D().tipoGlicole, D().glicole);
    if (!l)
        return ProprietaRecord(p);
    switch (p) {
    case Proprieta::Densita: return l->Densita(t);
    case Proprieta::Viscosita: return l->Viscosita(t);
    case Proprieta::Conducibilita: return l->Conducivita(t);
    case Proprieta::CaloreSpecifico: return l->CaloreSpecifico(t);
    }
    return 0.0;
}

bool CCodiciCalcolo::Vapore() const
{
    return m_f.tipo == 3 && D().liquido.id == LIQUIDO_VAPORE;
}

QString CCodiciCalcolo::TestoDistributore() const
{
    const geom& g = G();
    return QString::fromStdString(g.testiDistributori[0].empty() ? g.testoDistributore1 : g.testiDistributori[0])
        .trimmed();
}

QString CCodiciCalcolo::NomeFluido() const
{
    const dim& d = D();
    QString nome;
    if (UtenteLiquido())
        nome = QString::fromStdString(d.liquido.nome);
    else
        nome = T(50000 + 10L * d.liquido.id);
    if (d.liquido.id == 1 && d.glicole != 0.0) {
        const QString nota = NotaGlicole(d.tipoGlicole, d.glicole, m_f.testo);
        if (!nota.isEmpty())
            nome += QLatin1Char(' ') + nota;
    }
    return nome;
}

// ------------------------------------------------------------ labels

std::optional<QString> CCodiciCalcolo::Etichetta(int codice) const
{
    if (codice >= 10001)
        return T(codice);
    const dim& d = D();
    switch (codice) {
    case 32: return T(d.variato ? 72710 : 20450);
    case 33: {
        const bool velocita = d.unitaPortataAria / 10 - 1 == 4;
        return T(m_f.velocitaStandard && !velocita ? 20625 : 20620);
    }
    case 55: return T(d.tipoDato == 5 ? 72480 : 20770);
    // A condenser's sheet fed with steam is a steam coil's: its title, its
    // fluid and its flow.
    case 2300: return T(Vapore() ? TST_SCHEDA_VAPORE : TST_SCHEDA_CONDENSATORE);
    case 2301: return T(Vapore() ? TST_FLUIDO : TST_REFRIGERANTE);
    case 2302: return T(Vapore() ? TST_PORTATA_VAPORE : TST_PORTATA_REFRIGERANTE);
    case 166: return m_f.separatore;
    case 167: {
        if (m_f.flange.isEmpty())
            return QString();
        const ImpostazioniCalcolo& s = Impostazioni();
        QString testo = m_f.flange;
        if (!s.raccordoIn.descrizione.empty())
            testo += QStringLiteral(" IN ") + QString::fromStdString(s.raccordoIn.descrizione);
        if (!s.raccordoOut.descrizione.empty())
            testo += QStringLiteral(" OUT ") + QString::fromStdString(s.raccordoOut.descrizione);
        return testo;
    }
    case 201:
    case 202: {
        const std::size_t i = static_cast<std::size_t>(codice - 201);
        if (d.gas.id != 3 || i >= d.miscela.size())
            return QString();
        const misc& m = d.miscela[i];
        const QString nome = m.idDescrizione > 0 ? T(m.idDescrizione) : QString();
        return nome.trimmed().isEmpty() ? QString::fromStdString(m.nome) : nome;
    }
    default: break;
    }
    if (codice >= 400 && codice <= 405) {
        const int i = codice - 400;
        if (d.liquido.id != 32 || !d.pMiscelaLiquido || i >= d.pMiscelaLiquido->GetNComp())
            return QString();
        return QString::fromStdString(d.pMiscelaLiquido->GetComp(i).nome);
    }
    for (const VoceEtichetta& e : ETICHETTE) {
        if (e.codice != codice)
            continue;
        if (!Vero(*this, e.quando))
            return QString();
        return e.testo != 0 ? T(e.testo) : QString::fromUtf8(e.fisso);
    }
    return std::nullopt;
}
