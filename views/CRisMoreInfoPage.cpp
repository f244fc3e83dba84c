#include "CRisMoreInfoPage.h"

#include "CDAOCombo.h"
#include "CEditH.h"
#include "CEditHNum.h"
#include "CInvioAvanti.h"
#include "CLabel.h"
#include "DatiCalcolo.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "TestiRisultati.h"
#include "TestiViste.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>
#include <cmath>

namespace {

enum : int {
    ID_SUPERFICIE = 1022, ID_COEFF_GLOBALE = 1035, ID_COEFF_TUBI = 1036, ID_COEFF_ARIA = 1040,
    ID_RESISTENZA = 1037, ID_SUPERFICIE_INTERNA = 1041, ID_SUPERFICIE_RICHIESTA = 1042, ID_VEL_COLLETTORE = 1051,
    ID_DP_INGRESSO = 1017, ID_DP_USCITA = 1018, ID_DP_SEPARATORE = 1019, ID_PREZZO = 1020, ID_PESO = 1021,
    ID_DESTINAZIONE = 1478, ID_GRUPPO_FLANGE = 1233, ID_GRUPPO_SEPARATORE = 1249, ID_GRUPPO_LIMITI = 1254,
};
// The engine's table: four rows of three values, the second row in kcal/h.
constexpr std::array<long, 4> TESTI_TABELLA{TR_COEFFICIENTI, TR_POTENZE, TR_EFFICIENZE, TR_ARIA_REYNOLDS};
constexpr int ID_TABELLA = 1023;
constexpr double KCALH_PER_W = 0.86;

// Round flanges by nominal size: outer pipe diameter, mm, in list order.
struct Flangia {
    const char* nome;
    double diametro;
};
constexpr std::array<Flangia, 22> FLANGE{{
    {"DN25", 33.4},    {"DN32", 42.2},    {"DN40", 48.3},    {"DN50", 60.3},    {"DN65", 76.1},
    {"DN80", 88.9},    {"DN100", 114.3},  {"DN125", 141.3},  {"DN150", 168.3},  {"DN200", 219.1},
    {"DN250", 273.0},  {"DN300", 323.8},  {"DN350", 355.6},  {"DN400", 406.4},  {"DN450", 457.2},
    {"DN500", 508.0},  {"DN600", 609.6},  {"DN700", 711.2},  {"DN800", 812.8},  {"DN900", 914.4},
    {"DN1000", 1016.0}, {"DN1200", 1220.0},
}};

struct Limite {
    int idEtichetta;
    long testo;
    int idCampo;
    double* CLimitiProgetto::*membro;
};
constexpr std::array<Limite, 4> LIMITI{{
    {1464, 74390, CRisMoreInfoPage::ID_PRESSIONE_MAX, &CLimitiProgetto::pressioneMax},
    {1465, 74403, CRisMoreInfoPage::ID_PRESSIONE_LAVORO, &CLimitiProgetto::pressioneLavoro},
    {1467, 74407, CRisMoreInfoPage::ID_T_MAX, &CLimitiProgetto::tMax},
    {1466, 74410, CRisMoreInfoPage::ID_T_MIN, &CLimitiProgetto::tMin},
}};

int Intero(double v) { return static_cast<int>(std::trunc(v)); }

} // namespace

CRisMoreInfoPage::CRisMoreInfoPage(const CContestoRisultati& contesto, QWidget* genitore)
    : CPaginaRisultati(genitore), m_contesto(contesto)
{
    Costruisci();
    CInvioAvanti::Installa(this);
}

ImpostazioniCalcolo& CRisMoreInfoPage::Impostazioni() const
{
    return m_contesto.pImpostazioni ? *m_contesto.pImpostazioni : g_datiCalcolo;
}

void CRisMoreInfoPage::Costruisci()
{
    auto* pagina = new QVBoxLayout(this);

    auto* superfici = new QGridLayout;
    Riga(superfici, 0, 0, 1260, 172090, ID_SUPERFICIE);
    Riga(superfici, 1, 0, 1271, 172140, ID_SUPERFICIE_INTERNA);
    Riga(superfici, 2, 0, 1488, 172150, ID_SUPERFICIE_RICHIESTA);
    Riga(superfici, 0, 3, 1268, 172100, ID_COEFF_ARIA);
    Riga(superfici, 1, 3, 1269, 172110, ID_COEFF_TUBI);
    Riga(superfici, 2, 3, 1261, 172120, ID_COEFF_GLOBALE);
    Riga(superfici, 3, 3, 1267, 172130, ID_RESISTENZA);
    pagina->addLayout(superfici);

    auto* tabella = new QGridLayout;
    for (int r = 0; r < 4; ++r) {
        tabella->addWidget(Etichetta(0, TESTI_TABELLA[r]), r, 0);
        for (int c = 0; c < 3; ++c)
            tabella->addWidget(Valore(ID_TABELLA + 3 * r + c), r, 1 + c);
    }
    pagina->addLayout(tabella);

    // A liquid's velocity in the outlet header: single-phase coils only.
    m_velocitaCollettore = new QWidget(this);
    auto* collettore = new QHBoxLayout(m_velocitaCollettore);
    collettore->setContentsMargins(0, 0, 0, 0);
    collettore->addWidget(Etichetta(0, TR_VEL_COLLETTORE));
    collettore->addWidget(Valore(ID_VEL_COLLETTORE));
    pagina->addWidget(m_velocitaCollettore);

    // Flanged air fittings, price and weight: kept for the construction rules, never shown.
    auto* flange = new QGroupBox(Testo(30680), this);
    ImpostaIdControllo(flange, ID_GRUPPO_FLANGE);
    auto* f = new QGridLayout(flange);
    m_flangiaIngresso = new CDAOCombo(flange);
    ImpostaIdControllo(m_flangiaIngresso, ID_FLANGIA_INGRESSO);
    m_flangiaUscita = new CDAOCombo(flange);
    ImpostaIdControllo(m_flangiaUscita, ID_FLANGIA_USCITA);
    for (CDAOCombo* combo : {m_flangiaIngresso, m_flangiaUscita}) {
        for (int k = 0; k < static_cast<int>(FLANGE.size()); ++k)
            combo->AddItem(QString::fromLatin1(FLANGE[k].nome), k);
        combo->setCurrentIndex(-1);
        connect(combo, &QComboBox::activated, this, &CRisMoreInfoPage::OnFlangiaCambiata);
    }
    f->addWidget(Etichetta(1231, 40020), 0, 0);
    f->addWidget(m_flangiaIngresso, 0, 1);
    f->addWidget(Unita(ID_DP_INGRESSO, {}), 0, 2);
    f->addWidget(Etichetta(1232, 40030), 1, 0);
    f->addWidget(m_flangiaUscita, 1, 1);
    f->addWidget(Unita(ID_DP_USCITA, {}), 1, 2);
    f->addWidget(Etichetta(1237, 30760), 2, 0);
    auto* reset = new QPushButton(Testo(248150), flange);
    ImpostaIdControllo(reset, ID_RESET);
    connect(reset, &QPushButton::clicked, this, &CRisMoreInfoPage::OnReset);
    f->addWidget(reset, 2, 1);
    flange->hide();
    pagina->addWidget(flange);
    Etichetta(1255, 70540)->hide();
    Valore(ID_PREZZO)->hide();
    Valore(ID_PESO)->hide();
    auto* destinazione = new QCheckBox(Testo(74720), this);
    ImpostaIdControllo(destinazione, ID_DESTINAZIONE);
    destinazione->hide();

    auto* riga = new QHBoxLayout;
    QGroupBox* separatore = nullptr;
    QGridLayout* s = Gruppo(ID_GRUPPO_SEPARATORE, 40190, &separatore);
    auto* gruppo = new QButtonGroup(separatore);
    m_nessuno = new QRadioButton(Testo(40400), separatore);
    m_trePieghe = new QRadioButton(Testo(40410), separatore);
    m_cinquePieghe = new QRadioButton(Testo(40420), separatore);
    const std::array<std::pair<QRadioButton*, int>, 3> scelte{
        {{m_nessuno, ID_NESSUNO}, {m_trePieghe, ID_TRE_PIEGHE}, {m_cinquePieghe, ID_CINQUE_PIEGHE}}};
    for (int i = 0; i < 3; ++i) {
        QRadioButton* scelta = scelte[i].first;
        ImpostaIdControllo(scelta, scelte[i].second);
        gruppo->addButton(scelta);
        s->addWidget(scelta, i, 0, 1, 3);
    }
    connect(m_nessuno, &QRadioButton::clicked, this, [this] { OnSeparatore(0); });
    connect(m_trePieghe, &QRadioButton::clicked, this, [this] { OnSeparatore(3); });
    connect(m_cinquePieghe, &QRadioButton::clicked, this, [this] { OnSeparatore(4); });
    s->addWidget(Etichetta(0, TR_DP_SEPARATORE), 3, 0);
    CLabel* dp = Unita(ID_DP_SEPARATORE, {});
    dp->SetTextColor(ROSSO).SetFontBold(true);
    dp->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    dp->setMinimumWidth(QFontMetrics(m_fontGrassetto).horizontalAdvance(QStringLiteral("00000")));
    s->addWidget(dp, 3, 1);
    s->addWidget(Unita(0, QStringLiteral("Pa")), 3, 2);
    riga->addWidget(separatore);

    QGroupBox* limiti = nullptr;
    QGridLayout* l = Gruppo(ID_GRUPPO_LIMITI, 73050, &limiti);
    for (int i = 0; i < static_cast<int>(LIMITI.size()); ++i) {
        CLabel* etichetta = Etichetta(LIMITI[i].idEtichetta, LIMITI[i].testo);
        l->addWidget(etichetta, i, 0);
        auto* campo = new CEditHNum(limiti);
        ImpostaIdControllo(campo, LIMITI[i].idCampo);
        campo->SetDouble();
        l->addWidget(campo, i, 1);
    }
    auto* ped = new QPushButton(QStringLiteral("PED"), limiti);
    ImpostaIdControllo(ped, ID_PED);
    ped->setEnabled(static_cast<bool>(m_contesto.servizi.ped));
    connect(ped, &QPushButton::clicked, this, &CRisMoreInfoPage::OnPED);
    l->addWidget(ped, 4, 1);
    riga->addWidget(limiti);
    pagina->addLayout(riga);
    pagina->addStretch();
}

void CRisMoreInfoPage::showEvent(QShowEvent* evento)
{
    m_bMostrata = true;
    CPaginaRisultati::showEvent(evento);
}

void CRisMoreInfoPage::Imposta(const risultato* r, int tipo)
{
    m_pRisultato = r;
    m_nTipo = tipo;
    if (!m_pRisultato || !m_contesto.pGeom || !m_contesto.pDim)
        return;
    ImpostazioniCalcolo& imp = Impostazioni();
    for (auto [combo, r] : {std::pair{m_flangiaIngresso, &imp.raccordoIn}, std::pair{m_flangiaUscita, &imp.raccordoOut}}) {
        combo->setCurrentIndex(-1);
        if (r->valore1 != 0.0) {
            for (int k = 0; k < static_cast<int>(FLANGE.size()); ++k)
                if (FLANGE[k].diametro == r->valore1)
                    combo->setCurrentIndex(k);
        }
        combo->setProperty("indiceCaricato", combo->currentIndex());
    }
    CalcolaPerditeAttacchi();
    if (m_contesto.servizi.dpSeparatore)
        imp.dpSeparatore = m_contesto.servizi.dpSeparatore(m_pRisultato->velGas, imp.tipoSeparatore);
    m_dpSeparatore = Intero(imp.dpSeparatore);
    switch (imp.tipoSeparatore) {
    case 0: m_nessuno->setChecked(true); break;
    case 1:
    case 3: m_trePieghe->setChecked(true); break;
    case 2:
    case 4: m_cinquePieghe->setChecked(true); break;
    default: break;
    }

    MostraLimiti();
    MostraValori();

    const dim& d = *m_contesto.pDim;
    const bool caldo =
        m_nTipo == TB_CONDENSATORE && m_contesto.limiti.GasOltreTMax(d.surriscaldamento + d.tCondensazione);
    if (auto* tMax = TrovaControllo<CEditHNum>(this, ID_T_MAX))
        tMax->SetTextColor(caldo ? ROSSO : QColor(Qt::black));
}

void CRisMoreInfoPage::CalcolaPerditeAttacchi()
{
    ImpostazioniCalcolo& imp = Impostazioni();
    if (m_contesto.servizi.dpAttacchiAria)
        m_contesto.servizi.dpAttacchiAria(*m_contesto.pGeom, *m_contesto.pDim, *m_pRisultato, imp.raccordoIn,
                                          imp.raccordoOut);
    m_dpRaccordoIngresso = Intero(imp.raccordoIn.valore3);
    m_dpRaccordoUscita = Intero(imp.raccordoOut.valore3);
}

void CRisMoreInfoPage::MostraLimiti()
{
    const CLimitiProgetto& limiti = m_contesto.limiti;
    if (!limiti.Presenti())
        return;
    for (const Limite& l : LIMITI) {
        double valore = *(limiti.*l.membro);
        // No maximum pressure yet: the geometry's design pressure, stored when the page is read back.
        if (l.membro == &CLimitiProgetto::pressioneMax && valore < 0.0 && m_contesto.pGeom->pressioneProgetto > 0.0)
            valore = m_contesto.pGeom->pressioneProgetto;
        // A working pressure is the condensing pressure rounded less 1 bar:
        // shown as its 2 decimals read, never with the rounding's binary tail.
        if (auto* campo = TrovaControllo<CEditHNum>(this, l.idCampo))
            campo->SetValore(ValoreArrotondato(valore, 2));
    }
}

void CRisMoreInfoPage::MostraValori()
{
    const risultato& ris = *m_pRisultato;
    const geom& g = *m_contesto.pGeom;
    const dim& d = *m_contesto.pDim;
    const int ranghi = g.ranghi;

    ImpostaTesto(ID_DP_INGRESSO, QString::number(m_dpRaccordoIngresso));
    ImpostaTesto(ID_DP_USCITA, QString::number(m_dpRaccordoUscita));
    ImpostaTesto(ID_DP_SEPARATORE, QString::number(m_dpSeparatore));

    Scrivi(ID_SUPERFICIE, TestoFisso(ranghi * ris.superficie1, 2));
    Scrivi(ID_COEFF_GLOBALE, TestoFisso(ris.coefficiente1, 2));
    Scrivi(ID_COEFF_TUBI, TestoFisso(ris.coefficiente2, 2));
    Scrivi(ID_COEFF_ARIA, TestoFisso(ris.coefficiente3, 2));
    Scrivi(ID_RESISTENZA, TestoFisso(ris.resistenzaParete, 5));
    Scrivi(ID_SUPERFICIE_INTERNA, TestoFisso(ranghi * ris.superficie2, 2));
    const double sicurezza = 1.0 - d.sicurezzaSuperficie / 100.0;
    Scrivi(ID_SUPERFICIE_RICHIESTA,
           sicurezza > 0.0 ? TestoFisso(ranghi * ris.superficie3 / sicurezza, 2) : TestoMancante());
    // The last row's j and friction factors are hundredths and thousandths:
    // four decimals. The capacities in kcal/h are whole, as the data sheet
    // prints them.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            Scrivi(ID_TABELLA + 3 * r + c, TestoFisso(ris.tabellaInfo[r][c] * (r == 1 ? KCALH_PER_W : 1.0),
                                                      r == 1 ? 0 : r == 3 && c > 0 ? 4 : 2));

    // The liquid's velocity in the outlet header: the tubes' flow through the
    // header's bore. A refrigerant's tube velocity is no header's liquid velocity.
    m_velocitaCollettore->setVisible(m_nTipo == TB_MONOFASE);
    const collettore& c = g.collettoreOut;
    const double foro = c.diametroEsterno - 2.0 * c.spessore;
    if (foro > 0.0 && c.numero > 0) {
        const double rapporto = g.tubo.diametroInterno / foro;
        const double v = ris.velLiquido * rapporto * rapporto * g.circuiti / c.numero;
        Scrivi(ID_VEL_COLLETTORE, TestoFisso(v, 2) + QStringLiteral(" m/s"));
    } else {
        Scrivi(ID_VEL_COLLETTORE, TestoMancante());
    }
}

void CRisMoreInfoPage::OnSeparatore(int tipo)
{
    ImpostazioniCalcolo& imp = Impostazioni();
    imp.tipoSeparatore = tipo;
    imp.separato = tipo == 0 ? 0 : 1;
    if (tipo == 0)
        imp.dpSeparatore = 0.0;
    else if (m_contesto.servizi.dpSeparatore && m_pRisultato)
        imp.dpSeparatore = m_contesto.servizi.dpSeparatore(m_pRisultato->velGas, tipo);
    m_dpSeparatore = Intero(imp.dpSeparatore);
    ImpostaTesto(ID_DP_SEPARATORE, QString::number(m_dpSeparatore));
}

bool CRisMoreInfoPage::SalvaDati()
{
    bool tuttiNumeri = true;
    if (const CLimitiProgetto& limiti = m_contesto.limiti; limiti.Presenti()) {
        for (const Limite& l : LIMITI) {
            auto* campo = TrovaControllo<CEditHNum>(this, l.idCampo);
            double valore = 0.0;
            QString motivo;
            if (campo->Leggi(valore, &motivo)) {
                *(limiti.*l.membro) = valore;
            } else if (tuttiNumeri) {
                tuttiNumeri = false;
                const QString nome = TrovaControllo<CLabel>(this, l.idEtichetta)->text();
                MessageBox(Testo(TR_VALORE_NON_VALIDO).arg(nome, motivo), {}, MB_OK | MB_ICONWARNING, this);
                campo->setFocus();
            }
        }
    }

    ImpostazioniCalcolo& imp = Impostazioni();
    if (m_nessuno->isChecked()) {
        imp.tipoSeparatore = 0;
    } else if (m_trePieghe->isChecked() || m_cinquePieghe->isChecked()) {
        imp.tipoSeparatore = m_trePieghe->isChecked() ? 3 : 4;
        imp.separato = 1;
        imp.varianteSeparatore = 0;
    }

    // A fitting is written back only when its size was chosen here: one the
    // list cannot show (square, rectangular, another diameter) stays as it was.
    for (auto [combo, r] : {std::pair{m_flangiaIngresso, &imp.raccordoIn}, std::pair{m_flangiaUscita, &imp.raccordoOut}}) {
        const int k = combo->currentIndex();
        if (k == combo->property("indiceCaricato").toInt())
            continue;
        const bool flangiato = k >= 0;
        r->tipo = flangiato ? 1 : 0;
        r->variante = flangiato ? 2 : 0;
        r->valore1 = flangiato ? FLANGE[k].diametro : 0.0;
        r->valore2 = 0.0;
        r->descrizione = flangiato ? combo->currentText().toStdString() : std::string();
        combo->setProperty("indiceCaricato", k);
    }
    return tuttiNumeri;
}

void CRisMoreInfoPage::OnFlangiaCambiata()
{
    SalvaDati();
    if (!m_pRisultato)
        return;
    CalcolaPerditeAttacchi();
    ImpostaTesto(ID_DP_INGRESSO, QString::number(m_dpRaccordoIngresso));
    ImpostaTesto(ID_DP_USCITA, QString::number(m_dpRaccordoUscita));
}

void CRisMoreInfoPage::OnReset()
{
    ImpostazioniCalcolo& imp = Impostazioni();
    imp.raccordoIn.tipo = 0;
    imp.raccordoOut.tipo = 0;
    for (CDAOCombo* combo : {m_flangiaIngresso, m_flangiaUscita}) {
        combo->setCurrentIndex(-1);
        combo->setProperty("indiceCaricato", -1);
    }
    m_dpRaccordoIngresso = m_dpRaccordoUscita = 0;
    ImpostaTesto(ID_DP_INGRESSO, QStringLiteral("0"));
    ImpostaTesto(ID_DP_USCITA, QStringLiteral("0"));
}

void CRisMoreInfoPage::OnPED()
{
    if (!m_contesto.servizi.ped)
        return;
    m_contesto.servizi.ped();
    MostraLimiti();
}
