#include "CBandaIndicatori.h"

#include "CEditH.h"
#include "CPluvinaApp.h"
#include "DatiCalcolo.h"
#include "IdControllo.h"
#include "LarghezzaCampo.h"
#include "NumeriLingua.h"
#include "TestiVista.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <cmath>

namespace {

constexpr const char* DIDASCALIE[] = {"SS", "SC", "P", "CU", "CS", "FT", "FG", "DE", "DU", "FPA"};
// Caption ids, in the order of the edits (1276, the unit, sits after "P").
constexpr int ID_DIDASCALIE[] = {1273, 1274, 1275, 1277, 1278, 1279, 1280, 1281, 1282, 1283};

// The widest text each edit shows in the usual range of its setting: margins
// in percent, the pressure in any unit ("14.696" PSI, "10332" mmH2O), the
// fouling factors (m²K/W, at most 0.01) with five decimals, two-letter codes,
// a separator code, fittings and "Yes" / "No".
constexpr const char* CAMPIONI[] = {"000", "000", "000000", "000", "000", "0.00000", "0.00000", "00", "000", "000"};

// The width of edit `i` of the band showing `testo`, from its own font: the
// sample's width at least, so the band keeps its layout while values change,
// and more for a text wider than the sample.
int LarghezzaIndicatore(const QLineEdit& edit, std::size_t i, const QString& testo)
{
    return std::max(LarghezzaPerTesto(edit, QString::fromUtf8(CAMPIONI[i])), LarghezzaPerTesto(edit, testo));
}

constexpr QColor GRIGIO(128, 128, 128);
constexpr QColor ROSSO(255, 0, 0);

// The band's own pressure factors (bar per unit) and decimals.
struct Unita {
    const char* nome;
    double barPerUnita;
    int decimali;
};
constexpr Unita UNITA[] = {{"bar", 1.0, 3},           {"atm", 1.013, 3},          {"kPa", 0.01, 1},
                           {"kg/m²", 1.0 / 980.0, 0}, {"mmHg", 1.0 / 750.0, 0},   {"mmH2O", 1.0 / 10332.0, 0},
                           {"mt slm", 0.0, 0},        {"PSI", 1.0 / 14.511, 3}};

QString Tooltip(int id)
{
    QString testo;
    const auto t = [](long n) { return g_language.GetText(n); };
    switch (id) {
    case 1263: testo = t(20550); break;
    case 1264: testo = t(20580); break;
    case 1265: testo = t(20310); break;
    case 1266: testo = t(10460) + QStringLiteral(": ") + t(g_tipoCorrenti == 1 ? 10470 : g_tipoCorrenti == 2 ? 10480 : 10490); break;
    case 1267: testo = t(10500) + QStringLiteral(": ") + t(g_latoAttacchi == 1 ? 10510 : 10520); break;
    case 1268: testo = t(70360); break;
    case 1269: testo = t(70370); break;
    case 1270: testo = t(40190) + QStringLiteral(": ") + t(g_tipoSeparatore == 0 ? 40400 : g_tipoSeparatore == 1 ? 40410 : 40420); break;
    case 1271: testo = t(40450); break;
    case 1272: testo = t(40460); break;
    default: break;
    }
    // The tooltip buffer holds 80 characters with its terminator.
    return testo.left(79);
}

} // namespace

CBandaIndicatori::CBandaIndicatori(QWidget* genitore) : QWidget(genitore)
{
    setAutoFillBackground(false);
    // One line high whatever room the page leaves under a short form.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(4);
    QFont carattere(QStringLiteral("Arial"));
    carattere.setPointSize(logicalDpiY() == 96 ? 8 : 7);
    for (int i = 0; i < 10; ++i) {
        auto* didascalia = new QLabel(QString::fromLatin1(DIDASCALIE[i]), this);
        ImpostaIdControllo(didascalia, ID_DIDASCALIE[i]);
        didascalia->setFont(carattere);
        didascalia->setStyleSheet(QStringLiteral("color: white; background: transparent"));
        auto* edit = new CEditH(this);
        ImpostaIdControllo(edit, 1263 + i);
        edit->SetStatic();
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->SetBordo(false);
        edit->setFont(carattere);
        edit->setFrame(false);
        edit->setStyleSheet(QStringLiteral("background: black"));
        // Fixed: a narrow page never squeezes the texts.
        edit->setFixedWidth(LarghezzaIndicatore(*edit, static_cast<std::size_t>(i), QString()));
        edit->setToolTip(Tooltip(1263 + i));
        m_edit[static_cast<std::size_t>(i)] = edit;
        layout->addWidget(didascalia);
        layout->addWidget(edit);
        if (i == 2) {
            m_unita = new QLabel(QStringLiteral("bar"), this);
            ImpostaIdControllo(m_unita, 1276);
            m_unita->setFont(carattere);
            m_unita->setStyleSheet(QStringLiteral("color: white; background: transparent"));
            layout->addWidget(m_unita);
        }
        layout->addSpacing(6);
    }
    layout->addStretch(1);
    m_modo = new QLabel(this);
    ImpostaIdControllo(m_modo, 1538);
    m_modo->setFont(carattere);
    m_modo->setStyleSheet(QStringLiteral("color: white; background: transparent"));
    layout->addWidget(m_modo);
}

QSize CBandaIndicatori::sizeHint() const
{
    return {QWidget::sizeHint().width(), std::max(22, QWidget::sizeHint().height())};
}

QString CBandaIndicatori::NomeUnita(int unita)
{
    return unita >= 1 && unita <= 8 ? QString::fromUtf8(UNITA[unita - 1].nome) : QString();
}

QString CBandaIndicatori::TestoPressione(double pressioneBar, int unita)
{
    if (unita < 1 || unita > 8)
        unita = 1;
    const Unita& u = UNITA[unita - 1];
    // Altitude above sea level, m, of an isothermal atmosphere at 20 °C.
    const double valore = unita == 7 ? -std::log(pressioneBar / 1.013) * 8.31 * 293.15 / 9.81 / 0.02897
                                     : pressioneBar / u.barPerUnita;
    return NumeroFisso(valore, u.decimali);
}

long CBandaIndicatori::TestoModo(int ditta, int tipoCalcolo)
{
    if (ditta == DITTA_LUMO)
        return 0;
    switch (static_cast<int16_t>(tipoCalcolo & 0xFFFF)) {
    case 0: return 71010;
    case 1: return 71020;
    case 2: return 71030;
    default: return 0;
    }
}

std::array<CBandaIndicatori::Indicatore, 10> CBandaIndicatori::Indicatori(const ImpostazioniCalcolo& s)
{
    const bool raccordi = s.raccordoIn.tipo != 0 || s.raccordoOut.tipo != 0;
    const bool flangiati = s.raccordoIn.tipo == 1 || s.raccordoOut.tipo == 1;
    return {{
        {QString::number(s.sicurezzaSuperficie), s.sicurezzaSuperficie == 0},
        {NumeroFisso(s.sicurezzaPotenza, 0), s.sicurezzaPotenza == 0.0},
        {TestoPressione(s.pressioneGas, s.unitaPressioneGas), s.unitaPressioneGas == 1 && s.pressioneGas == 1.013},
        {QString::fromLatin1(s.tipoCorrenti == 1 ? "CC" : s.tipoCorrenti == 2 ? "EC" : "CR"), s.tipoCorrenti == 1},
        {QString::fromLatin1(s.latoAttacchi == 1 ? "SA" : "OP"), s.latoAttacchi == 1},
        {NumeroFisso(s.foulingTubi, 5), s.foulingTubi == 0.0},
        {NumeroFisso(s.foulingGas, 5), s.foulingGas == 0.0},
        {QString::fromLatin1(s.tipoSeparatore == 0 ? "0" : s.tipoSeparatore == 1 ? "3" : "5"), s.tipoSeparatore == 0},
        {!raccordi ? TestoVista(248170, "No") : QString::fromLatin1(flangiati ? "[]" : "()"), !raccordi},
        {s.passoAletteAuto ? TestoVista(248160, "Yes") : TestoVista(248170, "No"), !s.passoAletteAuto},
    }};
}

CBandaIndicatori::Stato CBandaIndicatori::StatoAttuale()
{
    Stato s;
    s.indicatori = Indicatori(g_datiCalcolo);
    s.unita = g_unitaPressioneGas;
    s.tipoCorrenti = g_tipoCorrenti;
    s.latoAttacchi = g_latoAttacchi;
    s.tipoSeparatore = g_tipoSeparatore;
    s.modo = TestoModo(g_nDitta, theApp().GetProfileInt(QStringLiteral("JOV"), QStringLiteral("TipoCalcolo"), -1));
    s.lingua = g_language.Tabella();
    return s;
}

void CBandaIndicatori::Aggiorna(bool rileggiTesti)
{
    Stato attuale = StatoAttuale();
    if (!rileggiTesti && m_mostrato == attuale)
        return;
    for (std::size_t i = 0; i < attuale.indicatori.size(); ++i) {
        const Indicatore& indicatore = attuale.indicatori[i];
        if (m_edit[i]->text() != indicatore.testo) {
            m_edit[i]->setText(indicatore.testo);
            m_edit[i]->setFixedWidth(LarghezzaIndicatore(*m_edit[i], i, indicatore.testo));
        }
        m_edit[i]->SetTextColor(indicatore.predefinito ? GRIGIO : ROSSO);
        const QString suggerimento = Tooltip(1263 + static_cast<int>(i));
        if (m_edit[i]->toolTip() != suggerimento)
            m_edit[i]->setToolTip(suggerimento);
    }
    const QString unita = NomeUnita(attuale.unita);
    if (m_unita->text() != unita)
        m_unita->setText(unita);
    const QString testoModo = attuale.modo ? TestoVista(attuale.modo) : QString();
    if (m_modo->text() != testoModo)
        m_modo->setText(testoModo);
    m_mostrato = std::move(attuale);
}

void CBandaIndicatori::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Qt::black);
}
