/*
 * Collects up to six components with their shares, has a CMisceleLiq work out the phase split and
 * shows the result. The first show copies the caller's mixture and loads the component lists.
 * OnCalcola then reads the form, builds a fresh mixture from the rows and solves it. Input and
 * results pass through the members, which LeggiForm fills and ScriviForm displays. OK is enabled
 * only at the end of a successful OnCalcola, and accept copies the solved mixture back to the
 * caller.
 */
#include "CDlgMiscela.h"

#include "ADOConn.h"
#include "CDAOCombo.h"
#include "CampiMono.h"
#include "CEditHNum.h"
#include "CInvioAvanti.h"
#include "CPluvinaApp.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "Numeri.h"
#include "TestiMono.h"
#include "TestiViste.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr int TESTO_TEMPERATURA_MISCELA = 20460;
constexpr int TESTO_DENSITA_MISCELA = 20540;
constexpr int TESTO_VISCOSITA_MISCELA = 20570;
constexpr int TESTO_CONDUCIBILITA_MISCELA = 20600;
constexpr int TESTO_CALSPEC_MISCELA = 20630;
constexpr int TESTO_LIQUIDO_MISCELA = 20530;
constexpr int TESTO_ARIA = 52010;
constexpr int TESTO_CALCOLA_MISCELA = 48080;

// Dry air by mass: nitrogen, oxygen, argon and carbon dioxide (components 110, 111, 184, 114).
constexpr std::array<std::pair<int, double>, 4> ARIA{{{110, 78.09}, {111, 20.94}, {184, 0.93}, {114, 0.04}}};

// A component shows its name in the interface language (text 245000 + its id);
// the mixture knows it by the name the components database keeps.
constexpr long TESTI_COMPONENTI = 245000;
// Position of the name in the COMPONENTI records. The combo setup, the search and the name lookup
// all use it, so it must match the column order that SELECT * returns.
constexpr int COLONNA_NOME = 1;

QString NomeComponente(const CDAOCombo* lista)
{
    return lista->RetrieveCol(COLONNA_NOME).toString();
}

// Compares with the database name behind each entry, not with the translated text on screen, and
// ignores case. The first match wins; without a match the selection stays as it was.
void SelezionaComponente(CDAOCombo* lista, const QString& nome)
{
    for (int i = 0; i < lista->count(); ++i)
        if (lista->Records().Valore(lista->RigaElemento(i), COLONNA_NOME).toString().compare(nome, Qt::CaseInsensitive) == 0) {
            lista->setCurrentIndex(i);
            return;
        }
}

} // namespace

// `comp` may be null here, and OnInitDialog then opens a connection at the first show.
// NuovoCampoNumero gets true for the result fields, which LeggiForm never reads, and false for the
// input fields.
CDlgMiscela::CDlgMiscela(QWidget* genitore, ADOConn* comp)
    : QDialog(genitore),
      m_pConn(comp),
      m_editPressione(NuovoCampoNumero(this, ID_PRESSIONE, false)),
      m_editTemperatura(NuovoCampoNumero(this, ID_TEMPERATURA, false)),
      m_editQuotaLiquido(NuovoCampoNumero(this, ID_QUOTA_LIQUIDO, true)),
      m_editQuotaVapore(NuovoCampoNumero(this, ID_QUOTA_VAPORE, true)),
      m_lblFase(new QLabel(this)),
      m_radioKg(new QRadioButton(QStringLiteral("kg"), this)),
      m_radioPerc(new QRadioButton(Testo(TM_PESO_PERCENTO), this))
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(Testo(TM_TITOLO_MISCELA));
    m_editPressione->SetLimiti(0.001, 1000.0);
    m_editTemperatura->SetLimiti(-273.15, 1000.0);
    ImpostaIdControllo(m_radioKg, ID_RADIO_KG);
    ImpostaIdControllo(m_radioPerc, ID_RADIO_PERC);
    ImpostaIdControllo(m_lblFase, ID_FASE);
    auto* gruppo = new QButtonGroup(this);
    gruppo->addButton(m_radioKg);
    gruppo->addButton(m_radioPerc);
    // Set before the toggled signal is connected, so AbilitaRighe does not run here. OnInitDialog
    // calls it once the form has been filled.
    m_radioKg->setChecked(true);

    auto* stato = new QGridLayout;
    stato->addWidget(new QLabel(Testo(TM_PRESSIONE), this), 0, 0);
    stato->addWidget(m_editPressione, 0, 1);
    stato->addWidget(new QLabel(QStringLiteral("bar (a)"), this), 0, 2);
    stato->addWidget(new QLabel(Testo(TESTO_TEMPERATURA_MISCELA), this), 1, 0);
    stato->addWidget(m_editTemperatura, 1, 1);
    stato->addWidget(new QLabel(QStringLiteral("°C"), this), 1, 2);
    auto* aria = new QPushButton(Testo(TESTO_ARIA), this);
    ImpostaIdControllo(aria, ID_ARIA);
    stato->addWidget(aria, 0, 4);
    stato->addWidget(m_radioKg, 0, 5);
    stato->addWidget(m_radioPerc, 1, 5);
    stato->setColumnStretch(3, 1);

    // The rows: component, Xl, Xv, kg, % by mass.
    auto* righe = new QGridLayout;
    righe->addWidget(new QLabel(Testo(TM_COMPONENTE), this), 0, 1);
    righe->addWidget(new QLabel(QStringLiteral("Xl"), this), 0, 2, Qt::AlignHCenter);
    righe->addWidget(new QLabel(QStringLiteral("Xv"), this), 0, 3, Qt::AlignHCenter);
    righe->addWidget(new QLabel(QStringLiteral("kg"), this), 0, 4, Qt::AlignHCenter);
    righe->addWidget(new QLabel(Testo(TM_PESO_PERCENTO), this), 0, 5, Qt::AlignHCenter);
    // The id ranges are packed tightly. Xl and Xv alternate in steps of two, so the third row has
    // 1055 and 1056, and the sixth ends at 1062, just before ID_QUOTA_LIQUIDO. The kg fields end
    // at 1024, just before ID_LIQUIDO. Raising RIGHE would make ids collide unless the enum is
    // renumbered.
    for (int i = 0; i < RIGHE; ++i) {
        m_comboComp[i] = new CDAOCombo(this);
        ImpostaIdControllo(m_comboComp[i], ID_COMPONENTE + i);
        m_comboComp[i]->setMinimumContentsLength(22);
        m_editXl[i] = NuovoCampoNumero(this, ID_XL + 2 * i, true);
        m_editXv[i] = NuovoCampoNumero(this, ID_XV + 2 * i, true);
        m_editKg[i] = NuovoCampoNumero(this, ID_KG + i, false);
        m_editPerc[i] = NuovoCampoNumero(this, ID_PERC + i, false);
        m_editKg[i]->SetLimiti(0.0, 1e9);
        m_editPerc[i]->SetLimiti(0.0, 100.0);
        righe->addWidget(new QLabel(QStringLiteral("%1.").arg(i + 1), this), 1 + i, 0);
        righe->addWidget(m_comboComp[i], 1 + i, 1);
        righe->addWidget(m_editXl[i], 1 + i, 2);
        righe->addWidget(m_editXv[i], 1 + i, 3);
        righe->addWidget(m_editKg[i], 1 + i, 4);
        righe->addWidget(m_editPerc[i], 1 + i, 5);
    }
    // The share of each phase stands under the Xl or Xv column it belongs to.
    righe->addWidget(m_editQuotaLiquido, 1 + RIGHE, 2);
    righe->addWidget(m_editQuotaVapore, 1 + RIGHE, 3);
    righe->addWidget(m_lblFase, 1 + RIGHE, 4, 1, 2);

    // The properties of both phases.
    auto* proprieta = new QGridLayout;
    const int titoli[4] = {TESTO_DENSITA_MISCELA, TESTO_VISCOSITA_MISCELA, TESTO_CONDUCIBILITA_MISCELA, TESTO_CALSPEC_MISCELA};
    const char* unita[4] = {"kg/m³", "mPa.s", "W/mK", "J/kgK"};
    proprieta->addWidget(new QLabel(Testo(TESTO_LIQUIDO_MISCELA), this), 2, 0);
    proprieta->addWidget(new QLabel(Testo(TM_VAPORE), this), 3, 0);
    // The column order, density, viscosity, conductivity and specific heat, must match the arrays
    // built in ScriviForm.
    for (int c = 0; c < 4; ++c) {
        proprieta->addWidget(new QLabel(Testo(titoli[c]), this), 0, 1 + c, Qt::AlignHCenter);
        proprieta->addWidget(new QLabel(QString::fromUtf8(unita[c]), this), 1, 1 + c, Qt::AlignHCenter);
        m_editLiquido[c] = NuovoCampoNumero(this, ID_LIQUIDO + c, true);
        m_editVapore[c] = NuovoCampoNumero(this, ID_VAPORE + c, true);
        proprieta->addWidget(m_editLiquido[c], 2, 1 + c);
        proprieta->addWidget(m_editVapore[c], 3, 1 + c);
    }

    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // With ActionRole a click on this button neither accepts nor rejects, so the dialog stays open
    // for the result.
    auto* calcola = pulsanti->addButton(Testo(TESTO_CALCOLA_MISCELA), QDialogButtonBox::ActionRole);
    ImpostaIdControllo(calcola, ID_CALCOLA);
    m_btnOk = pulsanti->button(QDialogButtonBox::Ok);
    ImpostaIdControllo(m_btnOk, IDOK);
    ImpostaIdControllo(pulsanti->button(QDialogButtonBox::Cancel), IDCANCEL);
    m_btnOk->setEnabled(false);
    connect(calcola, &QPushButton::clicked, this, &CDlgMiscela::OnCalcola);
    connect(aria, &QPushButton::clicked, this, &CDlgMiscela::OnAria);
    connect(m_radioKg, &QRadioButton::toggled, this, &CDlgMiscela::AbilitaRighe);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &CDlgMiscela::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(stato);
    layout->addLayout(righe);
    layout->addLayout(proprieta);
    layout->addWidget(pulsanti);
    CInvioAvanti::Installa(this);
}

CDlgMiscela::~CDlgMiscela() = default;

void CDlgMiscela::showEvent(QShowEvent* evento)
{
    // Only the first show loads the lists and the caller's mixture. A later show keeps the rows
    // and the last result.
    if (!m_bIniziato)
        OnInitDialog();
    QDialog::showEvent(evento);
}

void CDlgMiscela::OnInitDialog()
{
    m_bIniziato = true;
    // Qt stacks override cursors, so this call needs exactly one restore. An early return added in
    // between would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (m_pMiscela)
        m_miscela = *m_pMiscela;
    // The path setting names the folder, with ./ARCHIVI/ as the default. m_pConn is set only if
    // the database opens, and m_connPropria keeps that connection alive as long as the dialog.
    if (!m_pConn) {
        QString cartella = theApp().GetProfileString(QStringLiteral("Path"), QStringLiteral("SharedMDBPath"));
        if (cartella.isEmpty())
            cartella = QStringLiteral("./ARCHIVI/");
        // The file name is appended directly, so the folder has to end in a slash.
        if (!cartella.endsWith(QLatin1Char('/')))
            cartella += QLatin1Char('/');
        m_connPropria = std::make_unique<ADOConn>();
        // The components database's password is a setting of the installation
        // (none unless the installation sets one).
        if (m_connPropria->Open(cartella + QStringLiteral("comp.mdb"),
                                theApp().GetProfileString(QStringLiteral("Options"), QStringLiteral("PasswordComp"))))
            m_pConn = m_connPropria.get();
    }
    // Without a working connection the component lists stay empty and the caller's mixture is not
    // put into the rows.
    if (m_pConn && m_pConn->Ripristina()) {
        for (CDAOCombo* combo : m_comboComp) {
            combo->SetColumns(m_pConn, 0, COLONNA_NOME);
            combo->SetTestiLingua(TESTI_COMPONENTI);
            if (combo->Open(QStringLiteral("SELECT * FROM COMPONENTI ORDER BY NOME"), CDAOCombo::SORGENTE_SQL))
                combo->Load();
        }
        // The form has six rows, so components beyond the sixth are not shown.
        const int n = std::min(m_miscela.GetNComp(), RIGHE);
        for (int i = 0; i < n; ++i) {
            const compLiq c = m_miscela.GetComp(i);
            SelezionaComponente(m_comboComp[i], QString::fromStdString(c.nome));
            // A percentage mixture keeps its shares as fractions, so 0.25 is shown as 25. A kg
            // mixture keeps plain masses. OnCalcola applies the reverse when it builds the
            // mixture.
            if (m_miscela.m_bPercentuale) {
                m_perc[i] = c.quota * 100.0;
                m_radioPerc->setChecked(true);
            } else {
                m_kg[i] = c.quota;
            }
        }
        // An empty mixture brings no state with it, so pressure and temperature keep the values
        // already in the members.
        if (n > 0) {
            m_temperatura = m_miscela.m_temperatura;
            m_pressione = m_miscela.m_pressione;
        }
    }
    AbilitaRighe();
    ScriviForm();
    QApplication::restoreOverrideCursor();
}

// Only the editing changes. The disabled column keeps its numbers and LeggiForm still reads them,
// but OnCalcola uses just the column of the checked button.
void CDlgMiscela::AbilitaRighe()
{
    const bool kg = m_radioKg->isChecked();
    for (int i = 0; i < RIGHE; ++i) {
        m_editKg[i]->setEnabled(kg);
        m_editPerc[i]->setEnabled(!kg);
    }
}

void CDlgMiscela::OnAria()
{
    // Reading first keeps the pressure and temperature the user typed, which ScriviForm would
    // otherwise overwrite with old values.
    if (!LeggiForm())
        return;
    m_radioPerc->setChecked(true);
    AbilitaRighe();
    // The components are picked by database id, so this does not depend on the interface language.
    // The four shares add up to 100.
    for (int i = 0; i < static_cast<int>(ARIA.size()); ++i) {
        m_comboComp[i]->SelectValue(ARIA[i].first);
        m_perc[i] = ARIA[i].second;
    }
    ScriviForm();
}

void CDlgMiscela::OnCalcola()
{
    if (!LeggiForm())
        return;
    // Old results are cleared and OK is disabled before anything can fail, so an earlier result
    // cannot be accepted after a failed attempt.
    m_xl.fill(0.0);
    m_xv.fill(0.0);
    m_proprieta.fill({});
    m_stato = -1.0;
    m_btnOk->setEnabled(false);

    CMisceleLiq miscela;
    miscela.m_pressione = m_pressione;
    miscela.m_temperatura = m_temperatura;
    std::array<double, RIGHE> quote{};
    if (m_radioPerc->isChecked()) {
        double somma = 0.0;
        for (double p : m_perc)
            somma += p;
        somma = std::abs(somma);
        // The sum may miss 100 by about 0.01 to allow for rounded input. Three shares of 33.333
        // give 99.999 and pass; three of 33.3 give 99.9 and are refused.
        if (somma < 99.99 || somma > 100.01) {
            MessageBox(Testo(TM_DATI_NON_VALIDI) + QStringLiteral("\n\n") + Testo(TM_PERCENTUALI), {},
                       MB_OK | MB_ICONWARNING, this);
            // Shows the cleared results, so no earlier values remain beside the refused input.
            ScriviForm();
            return;
        }
        // Percentages become fractions below, so a total of 1 leaves them unchanged in the later
        // division: 25 becomes 0.25 and stays 0.25.
        m_totale = 1.0;
        miscela.m_bPercentuale = true;
        for (int i = 0; i < RIGHE; ++i)
            quote[i] = m_perc[i] / 100.0;
    } else {
        // Masses go to the mixture undivided. With 3 kg and 1 kg the total is 4, but the shares
        // passed on are 3 and 1.
        m_totale = 0.0;
        for (int i = 0; i < RIGHE; ++i) {
            quote[i] = m_kg[i];
            m_totale += m_kg[i];
        }
    }
    // The rows up to the first without a share (or without a component).
    for (int i = 0; i < RIGHE; ++i) {
        // Rows have to be filled from the top without gaps. With shares in rows 1, 2 and 4, only
        // rows 1 and 2 enter the mixture.
        if (quote[i] == 0.0 || m_comboComp[i]->currentIndex() < 0)
            break;
        const double quota = miscela.m_bPercentuale ? quote[i] / m_totale : quote[i];
        miscela.Add(NomeComponente(m_comboComp[i]).toStdString(), quota,
                    m_comboComp[i]->RetrieveCol(3).toDouble());
    }
    m_stato = miscela.ClProperty(-1.0, -1.0);
    // The mixture is kept even when it is unresolved. OK is still disabled at this point, so
    // accept cannot pass it to the caller.
    m_miscela = miscela;
    if (m_stato == -1.0) {
        // Written before the message box opens, so the emptied results are already in the fields
        // while the message is shown.
        ScriviForm();
        MessageBox(Testo(TM_MISCELA_IRRISOLTA), {}, MB_OK | MB_ICONWARNING, this);
        return;
    }
    // ScriviForm reads these pairs by position: 0 viscosity, 1 specific heat, 2 density, 3
    // conductivity, 4 phase share.
    m_proprieta = {miscela.m_viscosita, miscela.m_caloreSpecifico, miscela.m_densita, miscela.m_conducibilita,
                   miscela.m_quotaFase};
    // Components were added from the first row without gaps, so component i belongs to row i.
    for (int i = 0; i < miscela.GetNComp(); ++i) {
        const compLiq c = miscela.GetComp(i);
        m_xl[i] = c.xl;
        m_xv[i] = c.xv;
    }
    ScriviForm();
    m_btnOk->setEnabled(true);
}

void CDlgMiscela::accept()
{
    // accept is a public slot and can be reached without the button, so the result is checked here
    // too. What the caller gets is the mixture of the last calculation; edits made after it are
    // not included.
    if (!m_btnOk->isEnabled())
        return;
    if (m_pMiscela)
        *m_pMiscela = m_miscela;
    QDialog::accept();
}

// Reads the input fields only and stops at the first one that fails. Members read before that keep
// their new values.
bool CDlgMiscela::LeggiForm()
{
    if (!LeggiCampo(m_editPressione, m_pressione) || !LeggiCampo(m_editTemperatura, m_temperatura))
        return false;
    for (int i = 0; i < RIGHE; ++i) {
        if (!LeggiCampo(m_editKg[i], m_kg[i]) || !LeggiCampo(m_editPerc[i], m_perc[i]))
            return false;
    }
    return true;
}

QString CDlgMiscela::TestoFase() const
{
    if (m_stato == -1.0)
        return {};
    // An indicator of exactly 0 means vapour. Every other resolved value is labelled as liquid.
    return m_stato == 0.0 ? Testo(TM_VAPORE) : Testo(20530);
}

void CDlgMiscela::ScriviForm()
{
    m_editPressione->SetValore(m_pressione);
    m_editTemperatura->SetValore(m_temperatura);
    for (int i = 0; i < RIGHE; ++i) {
        m_editKg[i]->SetValore(m_kg[i]);
        m_editPerc[i]->SetValore(m_perc[i]);
        // Rounding affects the display only; m_xl and m_xv keep the full values.
        m_editXl[i]->SetValore(RoundTo(m_xl[i], 4));
        m_editXv[i]->SetValore(RoundTo(m_xv[i], 4));
    }
    // Density, viscosity (mPa s), conductivity, specific heat; the phase shares.
    const CMisceleLiq::Coppia& visc = m_proprieta[0];
    const CMisceleLiq::Coppia& cp = m_proprieta[1];
    const CMisceleLiq::Coppia& dens = m_proprieta[2];
    const CMisceleLiq::Coppia& cond = m_proprieta[3];
    // Puts the pairs into the column order of the form. Viscosity is held in Pa s and shown in mPa
    // s, so 0.001 appears as 1.
    const double liquido[4] = {RoundTo(dens.liquido, 3), RoundTo(visc.liquido * 1000.0, 3), RoundTo(cond.liquido, 3),
                               RoundTo(cp.liquido, 2)};
    const double vapore[4] = {RoundTo(dens.vapore, 3), RoundTo(visc.vapore * 1000.0, 3), RoundTo(cond.vapore, 3),
                              RoundTo(cp.vapore, 2)};
    for (int c = 0; c < 4; ++c) {
        m_editLiquido[c]->SetValore(liquido[c]);
        m_editVapore[c]->SetValore(vapore[c]);
    }
    m_editQuotaLiquido->SetValore(RoundTo(m_proprieta[4].liquido, 4));
    m_editQuotaVapore->SetValore(RoundTo(m_proprieta[4].vapore, 4));
    // The label is blank while there is no resolved result, because TestoFase returns an empty
    // text for -1.
    m_lblFase->setText(TestoFase());
}
