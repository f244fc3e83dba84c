#include "CValoriRecuperi.h"

#include <QDate>
#include <cmath>

#include "CLanguage.h"
#include "CPluvinaApp.h"
#include "CRecoveryView.h"
#include "DatiCalcolo.h"
#include "Fluidi.h"
#include "Glicoli.h"
#include "LinguaQt.h"
#include "Numeri.h"
#include "NumeriLingua.h"

namespace {

constexpr double kPressione = 1.013; // bar: the sheet's air is at standard pressure
constexpr long TESTO_LATI_INGOMBRO = 280170; // "[LxHxP]": the three sides of the unit's bulk
constexpr long TESTO_TEMPERATURA_ERRATA = 280400; // inlet air below the coils' range
constexpr long TESTI_TOLLERANZA[] = {280410, 280420, 280430}; // standard, reduced, certified
constexpr double kKcalhPerKwValori = 860.0;
constexpr int kCodiciUnitaValori[] = {11, 12, 13, 31}; // the flow conversion's codes of the grid's units

// "%.Nf"-style formats with the value rounded to the format's decimals first.
QString F(const char* formato, double valore, int decimali)
{
    return ConSeparatoreDecimale(QString::asprintf(formato, RoundTo(valore, decimali)));
}
// A figure with two decimals in the report language.
QString N2(double valore) { return F("%.2f", valore, 2); }
QString Intero(double valore) { return QString::asprintf("%ld", static_cast<long>(std::lround(valore))); }

// Codes whose value is the chosen solution's record of one side by position:
// the code's place in its run is the coil it needs (guard).
struct CodicePosizionale {
    int primo, ultimo;
    bool ripresa;
    int slot;          // supply-side slot; 16 the designation
    const char* formato;
    int decimali;
    double fattore;
};
constexpr CodicePosizionale kPosizionali[] = {
    {1, 4, false, 16, "%s", 0, 1.0},              {20, 23, true, 16, "%s", 0, 1.0},
    {5, 8, false, 1, "%.0f kcal/h", 0, kKcalhPerKwValori}, {24, 27, true, 1, "%.0f kcal/h", 0, kKcalhPerKwValori},
    {511, 514, false, 1, "%.2f kW", 2, 1.0},      {515, 518, true, 1, "%.2f kW", 2, 1.0},
    {11, 14, false, 6, "%.0f", 0, 1.0},           {15, 18, true, 6, "%.0f", 0, 1.0},
    {111, 114, false, 5, "%.0f", 0, 1.0},         {115, 118, true, 5, "%.0f", 0, 1.0},
    {135, 138, false, 14, "%.2f", 2, 1.0},        {130, 133, true, 14, "%.2f", 2, 1.0},
};

// The blocks of the coils entered: supply coils 1-4, return coils 1-4.
constexpr int kBlocchiMandata[] = {40, 50, 60, 70};
constexpr int kBlocchiRipresa[] = {80, 90, 100, 120};

// Verification values: code, side, slot, format, decimals, "/" when the verification failed.
struct CodiceVerifica {
    int codice;
    bool ripresa;
    int slot;
    const char* formato;
    int decimali;
    bool barra;
};
constexpr CodiceVerifica kVerifica[] = {
    {410, false, 59, "%.2f", 2, false}, {810, true, 59, "%.2f", 2, false},
    {440, false, 9, "%.2f", 2, true},   {450, false, 10, "%.2f", 2, true},
    {840, true, 9, "%.2f", 2, true},    {850, true, 10, "%.2f", 2, true},
    {460, false, 11, "%.0f", 0, false}, {462, false, 66, "%.0f", 0, false},
    {860, true, 11, "%.0f", 0, false},  {862, true, 66, "%.0f", 0, false},
    {470, false, 4, "%.2f", 2, false},  {480, false, 7, "%.2f", 2, true},
    {490, false, 8, "%.2f", 2, true},   {880, true, 7, "%.2f", 2, true},
    {890, true, 8, "%.2f", 2, true},    {1110, false, 5, "%.0f", 0, true},
    {1150, true, 5, "%.0f", 0, true},   {2010, false, 1, "%.2f", 2, true},
    {1500, true, 6, "%.0f", 0, false},
};

// Label codes and their texts.
constexpr std::pair<int, long> kDescrizioni[] = {
    {1, 20010},  {2, 20030},  {3, 20190},  {6, 72260},  {7, 20280},  {8, 72270},  {11, 20300},
    {80, 20340}, {81, 20420}, {97, 20420}, {82, 20440}, {83, 20470}, {84, 20500}, {94, 20040},
    {220, 20150}, {310, 20150}, {330, 20150}, {221, 20160}, {320, 20160}, {340, 20160}, {400, 10130},
    {500, 52010},
};

} // namespace

CValoriRecuperi::CValoriRecuperi(const CRecoveryView& vista, const DatiStampaRecuperi& dialogo, const CLanguage& lingua)
    : m_vista(vista), m_dialogo(dialogo), m_lingua(lingua), m_gas(CreaGas(1, nullptr, nullptr))
{
}

CValoriRecuperi::~CValoriRecuperi() = default;

QString CValoriRecuperi::Testo(long id) const { return m_lingua.GetText(id); }

const recInfo* CValoriRecuperi::Scelto(const std::vector<recInfo>& a) const
{
    return m_vista.m_nSoluzione >= 0 && m_vista.m_nSoluzione < static_cast<int>(a.size()) ? &a[m_vista.m_nSoluzione] : nullptr;
}
const recInfo* CValoriRecuperi::S() const { return Scelto(m_vista.m_arrSoluzioni); }
const recInfo* CValoriRecuperi::R() const { return Scelto(m_vista.m_arrSoluzioniRipresa); }
const recInfo* CValoriRecuperi::DS() const { return Scelto(m_vista.m_arrDettaglio); }
const recInfo* CValoriRecuperi::DR() const { return Scelto(m_vista.m_arrDettaglioRipresa); }
const infoBatt* CValoriRecuperi::Batteria(bool ripresa, int k) const
{
    const auto& a = ripresa ? m_vista.m_arrRipresa : m_vista.m_arrMandata;
    return k >= 0 && k < static_cast<int>(a.size()) ? &a[k] : nullptr;
}
int CValoriRecuperi::Conta(bool ripresa) const
{
    return ripresa ? m_vista.m_nBatterieRipresa : m_vista.m_nBatterieMandata;
}

double CValoriRecuperi::Densita(double t, double ur) const { return m_gas->Densita(t, ur, kPressione); }
double CValoriRecuperi::UmiditaAssoluta(double t, double ur) const
{
    const double x = ur > 0.0 ? m_gas->ClUmAss(t, ur, kPressione) : 0.0;
    return x >= 0.0 ? x : 0.0;
}

double CValoriRecuperi::PortataNellUnita(const infoBatt& b) const
{
    if (b.unitaPortata <= 0 || b.unitaPortata > 3) return b.portata;
    // The inverse of what the screen did, each unit with its own reference
    // density (Nm3/h by the density at 0 °C).
    dim d;
    d.unitaPortataAria = kCodiciUnitaValori[b.unitaPortata];
    d.gas.id = 1;
    d.pressioneGas = kPressione;
    return ConvertiPortataAria(b.portata, d, b.tempIngresso, b.umiditaIngresso, nullptr, true, nullptr);
}

QString CValoriRecuperi::Valore(int codice) const
{
    bool trovato = false;
    for (auto parte : {&CValoriRecuperi::Varie, &CValoriRecuperi::Posizionale, &CValoriRecuperi::Blocco,
                       &CValoriRecuperi::Verifica, &CValoriRecuperi::Aria, &CValoriRecuperi::Costruzione,
                       &CValoriRecuperi::Offerta}) {
        const QString t = (this->*parte)(codice, trovato);
        if (trovato) return t;
    }
    return QStringLiteral(" ");
}

std::optional<QString> CValoriRecuperi::Descrizione(int codice) const
{
    for (const auto& [c, testo] : kDescrizioni)
        if (c == codice) return Testo(testo);
    switch (codice) {
    case 16: return g_sicurezzaSuperficie != 0 ? Testo(20550) : QString();
    case 17: return g_sicurezzaPotenza != 0.0 ? Testo(20580) : QString();
    case 3111: {
        constexpr long kUnita[] = {20430, 20410, 20450, 20390};
        const infoBatt* b = Batteria(false, 0);
        return b && b->unitaPortata >= 0 && b->unitaPortata <= 3 ? Testo(kUnita[b->unitaPortata]) : QString();
    }
    default: return std::nullopt;
    }
}

QString CValoriRecuperi::Posizionale(int codice, bool& trovato) const
{
    for (const CodicePosizionale& p : kPosizionali) {
        if (codice < p.primo || codice > p.ultimo) continue;
        trovato = true;
        const recInfo* r = p.ripresa ? R() : S();
        if (Conta(p.ripresa) < codice - p.primo + 1 || !r) return {};
        if (p.slot == 16) return r->strModello;
        return F(p.formato, r->Slot(p.slot) * p.fattore, p.decimali);
    }
    return {};
}

QString CValoriRecuperi::Blocco(int codice, bool& trovato) const
{
    for (const bool ripresa : {false, true}) {
        const int* blocchi = ripresa ? kBlocchiRipresa : kBlocchiMandata;
        for (int k = 0; k < 4; ++k) {
            if (codice < blocchi[k] || codice > blocchi[k] + 9) continue;
            trovato = true;
            const infoBatt* b = Batteria(ripresa, k);
            if (Conta(ripresa) < k + 1 || !b) return {};
            const int x = codice - blocchi[k];
            if (x == 0) return F("%.0f", k == 0 || k == 3 ? PortataNellUnita(*b) : b->portata, 0);
            if (x == 2) return F("%.2f", b->tempIngresso, 2);
            if (x == 3) return F("%.2f", b->umiditaIngresso, 2);
            const recInfo* r = ripresa ? R() : S();
            if (!r) return {};
            constexpr int kSlot[] = {0, 59, 0, 0, 9, 10, 11, 4, 7, 8};
            return x == 6 && k == 0 ? F("%.0f", r->Slot(11), 0) : F("%.2f", r->Slot(kSlot[x]), 2);
        }
    }
    return {};
}

QString CValoriRecuperi::Verifica(int codice, bool& trovato) const
{
    for (const CodiceVerifica& v : kVerifica) {
        if (v.codice != codice) continue;
        trovato = true;
        const recInfo* d = v.ripresa ? DR() : DS();
        if (!d) return {};
        if (v.barra && !(d->efficienza > 0.0)) return QStringLiteral("/");
        return F(v.formato, d->Slot(v.slot), v.decimali);
    }
    trovato = true;
    // The verification's rows print only when it was calculated: their captions
    // (code + ETICHETTA_VERIFICA) and conditions are blank without it.
    const bool verificata = DS() != nullptr;
    if (codice >= ETICHETTA_VERIFICA) {
        if (!verificata) return {};
        const int etichetta = codice - ETICHETTA_VERIFICA;
        if (const std::optional<QString> d = Descrizione(etichetta)) return *d;
        return etichetta > 10000 ? Testo(etichetta) : QString();
    }
    if (!verificata && (codice == 400 || codice == 800 || codice == 420 || codice == 430 || codice == 820 || codice == 830))
        return {};
    switch (codice) {
    case 400:
    case 800: {
        const infoBatt* b = Batteria(codice == 800, 0);
        return b ? F("%.0f", PortataNellUnita(*b), 0) : QString();
    }
    case 420: return F("%.2f", m_vista.m_dVerifica[0], 2);
    case 430: return F("%.2f", m_vista.m_dVerifica[1], 2);
    case 820: return F("%.2f", m_vista.m_dVerifica[2], 2);
    case 830: return F("%.2f", m_vista.m_dVerifica[3], 2);
    case 2150:
    case 2160: {
        const recInfo* d = codice == 2150 ? DS() : DR();
        return d ? Intero(d->Slot(13)) : QString();
    }
    default: trovato = false; return {};
    }
}

QString CValoriRecuperi::Aria(int codice, bool& trovato) const
{
    trovato = true;
    const double rhoS = Densita(20.0, 0.0), rho0 = Densita(0.0, 0.0);
    const bool ripresa = codice == 205 || codice == 206 || codice == 208 || codice == 210 || codice == 212
        || codice == 214 || codice == 2142 || codice == 220 || codice == 175;
    const infoBatt* b = Batteria(ripresa, 0);
    const recInfo* r = ripresa ? R() : S();
    const bool trattino = g_nDitta != DITTA_JOV;
    switch (codice) {
    case 203:
    case 205:
        if (!b) return {};
        if (b->umiditaIngresso == 0.0 && trattino) return QStringLiteral("   -");
        return F("%.2f", m_gas->ClTBulboUmido(b->tempIngresso, b->umiditaIngresso, kPressione), 2);
    case 204:
    case 206:
        if (!b) return {};
        if (b->umiditaIngresso == 0.0 && trattino) return QStringLiteral("   -");
        return F("%.2f", UmiditaAssoluta(b->tempIngresso, b->umiditaIngresso), 2);
    case 207:
    case 208:
    case 209:
    case 210: {
        const auto& prime = ripresa ? m_vista.m_arrSoluzioniRipresa : m_vista.m_arrSoluzioni;
        if (!r || prime.empty()) return {};
        if (prime.front().urAriaUscita == 0.0 && trattino) return QStringLiteral("   -");
        const double t = r->Slot(9), ur = r->Slot(10);
        return codice <= 208 ? F("%.2f", m_gas->ClTBulboUmido(t, ur, kPressione), 2) : F("%.2f", UmiditaAssoluta(t, ur), 2);
    }
    case 211:
    case 212: return b ? Intero(b->portata * rhoS) : QString();
    case 213:
    case 214: return b ? Intero(b->portata * rhoS / rho0) : QString();
    case 2141:
    case 2142:
        if (!b) return {};
        return Intero(b->portata * rhoS / Densita(b->tempIngresso, b->umiditaIngresso)
                      * (1.0 + UmiditaAssoluta(b->tempIngresso, b->umiditaIngresso) / 1000.0));
    case 219:
    case 220: {
        const auto liquido = CreaLiquido(m_vista.m_nIdLiquido, m_vista.m_nTipoGlicole, m_vista.m_dGlicole);
        if (!r || !liquido) return {};
        return Intero(r->Slot(6) * liquido->Densita(0.5 * (r->Slot(7) + r->Slot(8))) / 1000.0);
    }
    case 170:
    case 175: {
        const auto& prime = ripresa ? m_vista.m_arrSoluzioniRipresa : m_vista.m_arrSoluzioni;
        if (!b || prime.empty()) return {};
        return F("%.2f", b->lunghezza * prime.front().Slot(62) / 1e6, 2);
    }
    case 189: {
        const infoBatt* m = Batteria(false, 0);
        const infoBatt* rr = Batteria(true, 0);
        if (!m || !rr) return {};
        const double t = std::min(m->tempIngresso, rr->tempIngresso);
        if (t >= -20.0) return QStringLiteral("-20/100 °C");
        if (t >= -40.0) return QStringLiteral("-40/100 °C");
        return Testo(TESTO_TEMPERATURA_ERRATA);
    }
    case 323: {
        constexpr const char* kUnita[] = {"Sm³/h", "Nm³/h", "Em³/h", "kg/h"};
        const infoBatt* m = Batteria(false, 0);
        return m && m->unitaPortata >= 0 && m->unitaPortata <= 3 ? QString::fromUtf8(kUnita[m->unitaPortata]) : QString();
    }
    default: trovato = false; return {};
    }
}

QString CValoriRecuperi::Costruzione(int codice, bool& trovato) const
{
    trovato = true;
    const bool ripresa = codice == 37 || codice == 38 || codice == 364 || codice == 365 || codice == 366
        || codice == 369 || codice == 371 || codice == 372 || codice == 145 || codice == 155;
    const infoBatt* b = Batteria(ripresa, 0);
    const recInfo* r = ripresa ? R() : S();
    switch (codice) {
    case 35:
    case 37: return b && r ? QStringLiteral("%1 %2x%3 mm").arg(b->testoTubo, N2(b->valoreTubo), N2(r->Slot(44))) : QString();
    case 36:
    case 38: return b && r ? QStringLiteral("%1 %2 mm").arg(b->testoAletta, N2(r->Slot(43))) : QString();
    case 361:
    case 364: {
        if (!b || !r) return {};
        double ridotto = r->Slot(45);
        if (b->codiceTelaio == 3 || b->codiceTelaio == 17) ridotto = std::min(ridotto, 2.5);
        if (b->codiceTelaio == 2 || b->codiceTelaio == 7) ridotto = std::min(ridotto, 2.0);
        return QStringLiteral("%1 %2 / %3").arg(ConSeparatoreDecimale(b->testoTelaio), N2(r->Slot(45)), N2(ridotto));
    }
    case 362:
    case 365: return b ? b->testoCollettore : QString();
    case 363:
    case 366: return m_dialogo.flangiati && m_dialogo.tipoFlangia != 2 ? QString() : QStringLiteral("EN 10226-2");
    case 368:
    case 369: {
        if (!b || !r) return {};
        if (b->testoTubo != QLatin1String("Cu") && b->testoTubo != QLatin1String("CuSn")) return QStringLiteral("-");
        const double liquido = r->Slot(7);
        if (liquido < -50.0) return Testo(75130);
        if (b->tempIngresso < -30.0 || liquido < -30.0) return Testo(75120);
        return QStringLiteral("-");
    }
    case 351:
    case 371:
        if (!b || !r) return {};
        return QStringLiteral("%1 %2 %3x%4 mm / %5 %6 %7 mm / %8 %9 %10 mm / %11 %12")
            .arg(Testo(77190), b->testoTubo, N2(b->valoreTubo), N2(r->Slot(44)), Testo(77200), b->testoAletta,
                 N2(r->Slot(43)), Testo(77210), ConSeparatoreDecimale(b->testoTelaio))
            .arg(N2(r->Slot(45)), Testo(77225), b->testoCollettore);
    case 352:
    case 372: {
        const auto& prime = ripresa ? m_vista.m_arrSoluzioniRipresa : m_vista.m_arrSoluzioni;
        if (!r || prime.empty()) return {};
        return QStringLiteral("%1 %2 %3 x %4 x %5 mm / %6 %7 kg")
            .arg(Testo(30760), Testo(TESTO_LATI_INGOMBRO), NumeroFisso(prime.front().Slot(17), 0),
                 NumeroFisso(prime.front().Slot(18), 0), NumeroFisso(r->Slot(42), 0), Testo(77160),
                 NumeroFisso(r->Slot(46), 0));
    }
    case 140:
    case 145: return r ? F("%.0f", r->Slot(46), 0) : QString();
    case 150:
    case 155: return r ? F("%.0f", r->Slot(47) * 1000.0, 0) : QString();
    case 29: {
        QString testo = Testo((m_vista.m_nIdLiquido + 5000) * 10L);
        if (m_vista.m_dGlicole != 0.0)
            testo += QLatin1Char(' ') + NotaGlicole(std::clamp(m_vista.m_nTipoGlicole, 0, 3), m_vista.m_dGlicole,
                                                    [this](long id) { return Testo(id); });
        return testo;
    }
    default: trovato = false; return {};
    }
}

QString CValoriRecuperi::Offerta(int codice, bool& trovato) const
{
    trovato = true;
    CPluvinaApp& app = theApp();
    const QString sezione = CRecoveryView::SezioneOfferta(g_nDitta);
    // The commercial terms, kept in the configuration as the next new
    // system's; the customer and the offer's own texts stay with the system.
    const auto ricorda = [&](const char* nome, const QString& testo) {
        app.WriteProfileString(sezione, QString::fromLatin1(nome), testo);
        return testo;
    };
    switch (codice) {
    case 9: return m_dialogo.cliente;
    case 10: return m_dialogo.riferimento;
    case 28: return m_dialogo.posizione;
    case 622: return m_dialogo.cliente;
    case 623: return m_dialogo.riferimento;
    case 631: return m_dialogo.posizione;
    case 634: return app.GetProfileString(QStringLiteral("OPTIONS"), QStringLiteral("USERFULLNAME"));
    case 621: return m_dialogo.offerta;
    case 1011: return m_dialogo.offerta;
    case 951: return m_dialogo.attenzione.left(50);
    case 961: return ricorda("MERCERESA", m_dialogo.merceresa.left(50));
    case 971: return ricorda("Imballo", m_dialogo.imballo.left(50));
    case 981: return ricorda("Pagamento", m_dialogo.pagamento.left(50));
    case 991: return ricorda("Validita", m_dialogo.validita.left(50));
    case 9511: return ricorda("Consegna", m_dialogo.consegna.left(50));
    case 1000: return m_dialogo.note.left(80);
    case 1099: return m_dialogo.note1.left(80);
    case 999: return Testo(20080);
    case 30:
        return m_vista.m_nIdProgetto > 0 ? QString::asprintf("%s-%05d", qPrintable(g_strUserName), m_vista.m_nIdProgetto)
                                         : QStringLiteral(" ");
    case 353: {
        // The multiplier's margin over 1.95 in thousandths; a lower multiplier gives 0, never a minus sign.
        const int margine = std::max(0, static_cast<int>((m_vista.m_dMoltiplicatore / 1.95 - 1.0) * 1000.0 + 1e-6));
        return QString::asprintf("%s %05d %02d", qPrintable(g_strUserName), m_vista.m_nIdProgetto, margine);
    }
    case 221:
    case 322: return DataDocumento(QDate::currentDate());
    case 520:
        return QStringLiteral("%1-%2").arg(app.GetProfileString(QStringLiteral("Settings"), QStringLiteral("Version")),
                                           CPluvinaApp::SezioneDitta(g_nDitta));
    case 167: {
        const int tipo = app.GetProfileInt(sezione, QStringLiteral("TipoCalcolo"), 0);
        return tipo >= 0 && tipo <= 2 ? Testo(TESTI_TOLLERANZA[tipo]) : QString();
    }
    case 1101: return QString::asprintf("%d%%", g_sicurezzaSuperficie);
    case 1201: return g_sicurezzaPotenza != 0.0 ? F("%.0f%%", g_sicurezzaPotenza, 0) : QString();
    case 151:
    case 152: {
        const recInfo* r = codice == 152 ? R() : S();
        if (!r) return {};
        if (g_nDitta == DITTA_JOV && app.GetProfileInt(QStringLiteral("JOV"), QStringLiteral("Prezzi"), 0) == 0)
            return QStringLiteral("0");
        return r->prezzo > 0.0 ? F("€ %.0f", r->prezzo, 0) : QString();
    }
    default: trovato = false; return {};
    }
}

QString CValoriRecuperi::Varie(int codice, bool& trovato) const
{
    trovato = true;
    const recInfo* s = S();
    const recInfo* r = R();
    switch (codice) {
    case 87:
    case 870: {
        // The return coil's own liquid pressure drop: a coil equal to the
        // supply's carries the loop's liquid at other temperatures.
        const recInfo* d = codice == 87 ? r : DR();
        return d ? F("%.2f", d->Slot(4), 2) : QString();
    }
    case 200: return r ? QString::asprintf("%d", static_cast<int>(std::lround(r->potenza))) : QString();
    case 201: return s ? F("%.2f", s->Slot(1), 2) : QString();
    case 202: {
        if (!s) return {};
        if (s->efficienzaEco > 0.0)
            return QString::asprintf("%.0f/%.0f", std::trunc(RoundTo(s->efficienzaEco * 100.0 + 0.49, 1)),
                                     RoundTo(s->efficienza * 100.0, 0));
        return F("%.1f", s->efficienza * 100.0, 1);
    }
    // The return coil's own temperature efficiency, beside the supply's (202).
    case 2020: return r ? F("%.1f", r->efficienza * 100.0, 1) : QString();
    case 215: return s ? Intero(s->Slot(13)) : QString();
    case 216:
    case 218: return r ? F("%.2f", r->Slot(32), 2) : QString();
    case 217: return r ? F("%.2f", r->Slot(34), 2) : QString();
    case 461: return s ? F("%.0f", s->Slot(66), 0) : QString();
    case 861: return r ? F("%.0f", r->Slot(67), 0) : QString();
    case 1010: return {}; // the revision of a stored calculation: a heat-recovery project has none
    default: trovato = false; return {};
    }
}
