#include "CDlgKalventra.h"

#include "CDAOCombo.h"
#include "CPluvinaApp.h"
#include "CProfilo.h"
#include "DatiCalcolo.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "TestiControlli.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

struct Esecuzione {
    long idTesto;
    int idDisegno;
};

// List order of the executions.
constexpr Esecuzione ESECUZIONI[] = {
    {74560, 68}, {74570, 69}, {74580, 70}, {74610, 71}, {74620, 72}, {74590, 73},
    {74600, 74}, {74630, 75}, {74640, 78}, {74650, 79}, {74660, 76}, {74670, 77},
};

// Execution codes of drawings 68 to 79.
constexpr const char* CODICI_ESECUZIONE[] = {"E01", "E02", "E03", "E04", "E05", "E06",
                                             "E07", "E08", "E09", "E10", "E11", "E12"};
constexpr int PRIMO_DISEGNO = 68;

constexpr int ESECUZIONE_PREDEFINITA = 70;
constexpr int CATEGORIA_ANSI = 4;
constexpr int MODULI_AVVISO = 24;
constexpr int MODULI_ECCESSIVI = 27;

CDAOCombo* NuovaListaKalventra(QWidget* genitore, int id)
{
    auto* combo = new CDAOCombo(genitore);
    ImpostaIdControllo(combo, id);
    return combo;
}

QLabel* NuovaEtichetta(QWidget* genitore, int id, const QString& testo = {})
{
    auto* etichetta = new QLabel(testo, genitore);
    ImpostaIdControllo(etichetta, id);
    return etichetta;
}

} // namespace

CDlgKalventra::CDlgKalventra(ADOConn* connBatterie, ModelloCliente& modello, CProfilo& profilo, QWidget* genitore)
    : QDialog(genitore),
      m_pConn(connBatterie),
      m_modello(modello),
      m_profilo(profilo),
      m_comboFlangia(NuovaListaKalventra(this, 1469)),
      m_comboEsecuzione(NuovaListaKalventra(this, 1010)),
      m_comboLarghezza(NuovaListaKalventra(this, 1014)),
      m_comboAltezza(NuovaListaKalventra(this, 1013)),
      m_lblLarghezza(NuovaEtichetta(this, 1239)),
      m_lblAltezza(NuovaEtichetta(this, 1477))
{
    setWindowTitle(TestoControllo(TC_TITOLO_KALVENTRA, "KALVENTRA model selection"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_comboEsecuzione->setMinimumContentsLength(16);

    auto* campi = new QGridLayout;
    const auto riga = [&](QLabel* titolo, QWidget* campo, QLabel* mm) {
        const int r = campi->rowCount();
        campi->addWidget(titolo, r, 0);
        campi->addWidget(campo, r, 1);
        if (mm)
            campi->addWidget(mm, r, 2);
    };
    riga(NuovaEtichetta(this, 1394, TestoControllo(74510, "Model")), m_comboLarghezza, m_lblLarghezza);
    riga(NuovaEtichetta(this, 1395, TestoControllo(74520, "Height (modules)")), m_comboAltezza, m_lblAltezza);
    riga(NuovaEtichetta(this, 1396, TestoControllo(TC_ESECUZIONE, "Execution")), m_comboEsecuzione, nullptr);
    riga(NuovaEtichetta(this, 1470, TestoControllo(74550, "Flanges")), m_comboFlangia, nullptr);
    campi->setColumnStretch(1, 1);
    campi->setColumnMinimumWidth(2, fontMetrics().horizontalAdvance(QStringLiteral("0000 mm")));
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campi);
    layout->addWidget(pulsanti);

    connect(m_comboLarghezza, &QComboBox::activated, this, [this] { MostraDimensioni(false); });
    connect(m_comboAltezza, &QComboBox::activated, this, [this] { MostraDimensioni(true); });
    connect(m_comboEsecuzione, &QComboBox::activated, this, &CDlgKalventra::OnCambioEsecuzione);
}

QString CDlgKalventra::CodiceEsecuzione(int idDisegno)
{
    const int i = idDisegno - PRIMO_DISEGNO;
    if (i < 0 || i >= static_cast<int>(std::size(CODICI_ESECUZIONE)))
        return {};
    return QString::fromLatin1(CODICI_ESECUZIONE[i]);
}

bool CDlgKalventra::Flangiata(long idDisegno)
{
    return idDisegno == 75 || idDisegno == 76 || idDisegno == 77;
}

void CDlgKalventra::showEvent(QShowEvent* evento)
{
    if (!m_bIniziato)
        OnInitDialog();
    QDialog::showEvent(evento);
}

void CDlgKalventra::OnInitDialog()
{
    m_bIniziato = true;
    for (CDAOCombo* combo : {m_comboAltezza, m_comboLarghezza}) {
        combo->SetColumns(m_pConn, 0, 1);
        if (combo->Open(QStringLiteral("SELECT IDSTANDARD, LARGHEZZA FROM STANDARD WHERE IDCLIENTE = 1 "
                                       "ORDER BY LARGHEZZA"),
                        CDAOCombo::SORGENTE_SQL))
            combo->Load();
    }
    if (m_modello.altezzaModello > 0)
        m_comboAltezza->SelectValue(static_cast<double>(Moduli(m_modello.altezzaModello)));
    if (m_modello.larghezzaModello > 0)
        m_comboLarghezza->SelectValue(static_cast<double>(Moduli(m_modello.larghezzaModello)));
    MostraDimensioni(true);

    for (const Esecuzione& e : ESECUZIONI)
        m_comboEsecuzione->AddItem(TestoControllo(e.idTesto, "Execution"), e.idDisegno);
    m_comboEsecuzione->SelectValue(ESECUZIONE_PREDEFINITA);
    m_comboFlangia->AddItem(QStringLiteral("Auto"), 0);
    m_comboFlangia->AddItem(QStringLiteral("ANSI"), CATEGORIA_ANSI);
    m_comboFlangia->SelectValue(QStringLiteral("Auto"));
    if (m_modello.idDisegno != -1)
        m_comboEsecuzione->SelectValue(m_modello.idDisegno);
    m_bFlange = g_flange;
    if (m_bFlange)
        m_comboFlangia->SelectValue(QString::fromLatin1(g_categoriaFlangia == CATEGORIA_ANSI ? "ANSI" : "Auto"));
    m_comboFlangia->setEnabled(Flangiata(m_comboEsecuzione->RetrieveValue()));
}

// Sizes in mm of the chosen modules; a height of 24 modules, or 27 and more,
// asks to check transport and installation.
void CDlgKalventra::MostraDimensioni(bool avvisa)
{
    const auto testo = [](CDAOCombo* combo) {
        return combo->currentIndex() < 0 ? QString()
                                         : QStringLiteral("%1 mm").arg(Millimetri(static_cast<int>(combo->RetrieveValue())));
    };
    m_lblLarghezza->setText(testo(m_comboLarghezza));
    m_lblAltezza->setText(testo(m_comboAltezza));
    if (!avvisa || m_comboAltezza->currentIndex() < 0)
        return;
    const long moduli = m_comboAltezza->RetrieveValue();
    if (moduli == MODULI_AVVISO)
        MessageBox(TestoControllo(74700, "Height of 24 modules: check transport and installation"), {}, MB_ICONWARNING);
    else if (moduli >= MODULI_ECCESSIVI)
        MessageBox(TestoControllo(74690, "Height of 27 modules or more: check transport and installation"), {},
                   MB_ICONWARNING);
}

void CDlgKalventra::OnCambioEsecuzione()
{
    m_bFlange = Flangiata(m_comboEsecuzione->RetrieveValue());
    m_comboFlangia->setEnabled(m_bFlange);
}

void CDlgKalventra::accept()
{
    // A size not chosen stays "none".
    const auto millimetri = [](CDAOCombo* combo) {
        return combo->currentIndex() < 0 ? -1 : Millimetri(static_cast<int>(combo->RetrieveValue()));
    };
    m_modello.larghezzaModello = millimetri(m_comboLarghezza);
    m_modello.altezzaModello = millimetri(m_comboAltezza);
    m_modello.idDisegno = static_cast<int>(m_comboEsecuzione->RetrieveValue());
    m_strModello = QStringLiteral("Model: %1/%2 %3")
                       .arg(Moduli(m_modello.altezzaModello))
                       .arg(Moduli(m_modello.larghezzaModello))
                       .arg(CodiceEsecuzione(m_modello.idDisegno));
    m_profilo.WriteProfileInt(CPluvinaApp::SezioneDitta(g_nDitta), QStringLiteral("UltimoDisegno"), m_modello.idDisegno);
    g_flange = m_bFlange;
    g_categoriaFlangia = m_bFlange ? static_cast<int>(m_comboFlangia->RetrieveValue()) : -1;
    QDialog::accept();
}

void CDlgKalventra::reject()
{
    m_modello.larghezzaModello = -1;
    m_modello.altezzaModello = -1;
    QDialog::reject();
}
