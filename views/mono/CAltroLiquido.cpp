/*
 * Describes a liquid through two parallel rows of four properties, one SI and one technical, and
 * keeps them in step. LeggiForm copies the fields into the members and ScriviForm copies them
 * back, so Converti and OnDoppioClick both read, change the members, then write. The first show
 * derives the technical row and opens the archive, whose recordset stays open until accept or
 * reject closes it. A property left at 0 in the SI row is taken from the technical row by the
 * getters.
 */
#include "CAltroLiquido.h"

#include "ADOConn.h"
#include "ADORecSet.h"
#include "CEditH.h"
#include "CEditHNum.h"
#include "CampiMono.h"
#include "CInvioAvanti.h"
#include "CParametriGriglia.h"
#include "CPluvinaApp.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "Numeri.h"
#include "RecordsetGriglia.h"
#include "TestiViste.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr int TESTO_TITOLO = 200;
constexpr int TESTO_LIQUIDO = 20530;
constexpr int TESTO_TEMPERATURA = 20460;
constexpr int TESTO_DENSITA = 20540;
constexpr int TESTO_VISCOSITA = 20570;
constexpr int TESTO_CONDUCIBILITA = 20600;
constexpr int TESTO_CALSPEC = 20630;
constexpr int TESTO_ARCHIVIO = 70510;
constexpr int TESTO_AGGIUNGI = 70440;
constexpr int TESTO_SUGGERIMENTO = 70520;
constexpr int TESTO_NOME_ARCHIVIO = 10130;
constexpr int TESTO_INCOMPLETO_ARCHIVIO = 70200;
constexpr int TESTO_INCOMPLETO = 72250;

// Columns of [ALTRI LIQUIDI] in the list (the list's column 0 heads the rows).
enum ColonnaArchivio : int { COL_NOME = 2, COL_TEMP = 3, COL_COND = 4, COL_DENS = 5, COL_CALSP = 6, COL_VISC = 7 };

// The technical row derived from an SI row is shown to this many decimals
// (the SI row keeps the values; the getters read it first).
constexpr int DECIMALI_TECNICI = 4;

// SELECT * leaves the column order to the table, so the ColonnaArchivio positions hold only while
// the table keeps that order. Sorting by name and then temperature puts the entries of one liquid
// next to each other.
const QString SQL_ARCHIVIO = QStringLiteral("SELECT * FROM [ALTRI LIQUIDI] ORDER BY NOME, TEMP");

// Cuts towards zero instead of rounding. With scala 100, 0.516 becomes 51.6, then 51, then 0.51.
double Tronca(double valore, double scala)
{
    return std::trunc(valore * scala) / scala;
}

} // namespace

bool CLiquidiGrid::OnDoppioClickCella(int riga, int colonna, Qt::KeyboardModifiers tasti)
{
    CGrigliaWnd::OnDoppioClickCella(riga, colonna, tasti);
    emit rigaScelta(riga);
    return true;
}

// A null `calcoli` falls back to the program's connection. Either way the pointer is only
// borrowed, while the child widgets belong to the dialog through their Qt parent.
CAltroLiquido::CAltroLiquido(QWidget* genitore, ADOConn* calcoli)
    : QDialog(genitore),
      m_pConn(calcoli ? calcoli : theApp().m_pConnCalcoli),
      m_griglia(new CLiquidiGrid(this)),
      m_gruppoArchivio(new QGroupBox(this)),
      m_editNome(new CEditH(this)),
      m_editTemperatura(new CEditHNum(this))
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(Testo(TESTO_TITOLO));
    ImpostaIdControllo(m_editNome, ID_NOME);
    ImpostaIdControllo(m_editTemperatura, ID_TEMPERATURA);
    m_editNome->setMaxLength(100);
    m_editTemperatura->SetDouble();
    m_editTemperatura->SetLimiti(-273.15, 1000.0);
    // Index, id and member must line up: 0 to 3 are the SI row, 4 to 7 the technical row, and the
    // ids have to stay consecutive. Index 5, for example, gets id 1022, which is ID_VISCOSITA_CP.
    // The arrays in LeggiForm and ScriviForm follow the same order.
    for (int i = 0; i < 8; ++i) {
        m_campi[i] = new CEditHNum(this);
        m_campi[i]->SetDouble();
        m_campi[i]->SetLimiti(0.0, 1e9);
        ImpostaIdControllo(m_campi[i], ID_DENSITA + i);
        const int id = ID_DENSITA + i;
        // Only a value the user changed fills the other row: passing through
        // an empty field must not wipe what the other row holds.
        connect(m_campi[i], &QLineEdit::editingFinished, this, [this, id, campo = m_campi[i]] {
            if (campo->isModified())
                Converti(id);
        });
    }

    auto* campi = new QGridLayout;
    campi->addWidget(new QLabel(Testo(TESTO_LIQUIDO), this), 0, 0);
    campi->addWidget(m_editNome, 0, 1, 1, 4);
    campi->addWidget(new QLabel(Testo(TESTO_TEMPERATURA), this), 1, 0);
    campi->addWidget(m_editTemperatura, 1, 1);
    campi->addWidget(new QLabel(QStringLiteral("°C"), this), 1, 2);
    const int titoli[4] = {TESTO_DENSITA, TESTO_VISCOSITA, TESTO_CONDUCIBILITA, TESTO_CALSPEC};
    const char* unitaSI[4] = {"kg/m³", "mPa.s", "W/mK", "J/kgK"};
    const char* unitaTecniche[4] = {"kg/m³", "cPoise", "kcal/hmK", "kcal/kgK"};
    // Each pass lays out one property: the SI field i and its technical counterpart 4 + i share a
    // grid row.
    for (int i = 0; i < 4; ++i) {
        campi->addWidget(new QLabel(Testo(titoli[i]), this), 2 + i, 0);
        campi->addWidget(m_campi[i], 2 + i, 1);
        campi->addWidget(new QLabel(QString::fromUtf8(unitaSI[i]), this), 2 + i, 2);
        campi->addWidget(m_campi[4 + i], 2 + i, 3);
        campi->addWidget(new QLabel(QString::fromUtf8(unitaTecniche[i]), this), 2 + i, 4);
    }

    ImpostaIdControllo(m_griglia, ID_ARCHIVIO);
    ImpostaIdControllo(m_gruppoArchivio, 1253);
    m_gruppoArchivio->setTitle(Testo(TESTO_ARCHIVIO));
    auto* aggiungi = new QPushButton(Testo(TESTO_AGGIUNGI), this);
    ImpostaIdControllo(aggiungi, ID_AGGIUNGI);
    auto* suggerimento = new QLabel(Testo(TESTO_SUGGERIMENTO), this);
    ImpostaIdControllo(suggerimento, ID_SUGGERIMENTO);
    QFont corsivo(QStringLiteral("Arial"), 8);
    corsivo.setItalic(true);
    suggerimento->setFont(corsivo);
    // Laying the widgets out inside the group box makes them its children, so hiding the group
    // also hides the list, the hint and the add button.
    auto* archivio = new QVBoxLayout(m_gruppoArchivio);
    archivio->addWidget(m_griglia);
    auto* sotto = new QHBoxLayout;
    sotto->addWidget(suggerimento);
    sotto->addStretch();
    sotto->addWidget(aggiungi);
    archivio->addLayout(sotto);
    m_griglia->setMinimumSize(420, 160);

    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ImpostaIdControllo(pulsanti->button(QDialogButtonBox::Ok), IDOK);
    ImpostaIdControllo(pulsanti->button(QDialogButtonBox::Cancel), IDCANCEL);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &CAltroLiquido::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &CAltroLiquido::reject);
    connect(aggiungi, &QPushButton::clicked, this, &CAltroLiquido::OnAggiungiArchivio);
    connect(m_griglia, &CLiquidiGrid::rigaScelta, this, &CAltroLiquido::OnDoppioClick);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campi);
    layout->addWidget(m_gruppoArchivio, 1);
    layout->addWidget(pulsanti);
    CInvioAvanti::Installa(this);
}

CAltroLiquido::~CAltroLiquido() = default;

// Zero stands for "not given". Both rows use kg/m3, so the fallback needs no conversion.
double CAltroLiquido::GetDensita() const
{
    return m_densita != 0.0 ? m_densita : m_densita2;
}

// One cP equals one mPa s, so the same division serves both rows: 1.0 in either gives 0.001 Pa s.
double CAltroLiquido::GetViscosita() const
{
    return (m_viscosita != 0.0 ? m_viscosita : m_viscositaCP) / 1000.0;
}

// 1 W is taken as 0.86 kcal/h, so 0.516 kcal/h m K gives 0.6 W/m K.
double CAltroLiquido::GetConducibilita() const
{
    return m_conducibilita != 0.0 ? m_conducibilita : m_conducibilitaKcal / 0.86;
}

double CAltroLiquido::GetCalSpec() const
{
    return m_calSpec != 0.0 ? m_calSpec : m_calSpecKcal * 4185.0;
}

void CAltroLiquido::showEvent(QShowEvent* evento)
{
    // A dialog can be shown more than once. The flag keeps a later show from overwriting the
    // technical row and loading the archive again.
    if (!m_bIniziato)
        OnInitDialog();
    QDialog::showEvent(evento);
}

void CAltroLiquido::OnInitDialog()
{
    m_bIniziato = true;
    // A caller that filled the SI row sees the technical row derived from it.
    if (m_densita != 0.0) {
        m_densita2 = m_densita;
        m_calSpecKcal = RoundTo(m_calSpec / 4185.0, DECIMALI_TECNICI);
        m_viscositaCP = m_viscosita;
        m_conducibilitaKcal = RoundTo(m_conducibilita * 0.86, DECIMALI_TECNICI);
    }
    ScriviForm();
    // Without a usable archive the group disappears and the liquid can still be typed in.
    m_gruppoArchivio->setVisible(ApriArchivio());
}

// Drops the previous recordset first, so after any failure m_pArchivio is null. It takes the new
// one only once the list has been filled.
bool CAltroLiquido::ApriArchivio()
{
    ChiudiArchivio();
    if (!m_pConn || !m_pConn->Ripristina())
        return false;
    auto archivio = std::make_unique<ADORecSet>(m_pConn);
    if (!archivio->OpenSql(adOpenKeyset, SQL_ARCHIVIO, {}, adLockOptimistic))
        return false;
    CParametriGriglia& p = *m_griglia->Parametri();
    // The list is made writable just while it is filled and set up, then locked again below.
    p.SetSolaLettura(false);
    CaricaRecordset(p, *archivio);
    // Only name and temperature stay visible. The hidden columns 4 to 7 still hold the property
    // values that OnDoppioClick reads.
    p.NascondiColonne(1, 1);
    p.NascondiColonne(COL_COND, COL_VISC);
    p.SetLarghezzaColonna(COL_NOME, 300);
    p.SetLarghezzaColonna(COL_TEMP, 62);
    p.SetTesto(0, COL_NOME, Testo(TESTO_NOME_ARCHIVIO));
    p.SetTesto(0, COL_TEMP, QStringLiteral("Temp. °C"));
    p.SetSolaLettura(true);
    m_griglia->Inizializza();
    m_pArchivio = std::move(archivio);
    return true;
}

// Does nothing when no recordset is open, so ApriArchivio, accept and reject call it without
// checking.
void CAltroLiquido::ChiudiArchivio()
{
    if (m_pArchivio)
        m_pArchivio->Close();
    m_pArchivio.reset();
}

// The whole form is read first because ScriviForm rewrites every field. Without that, text typed
// elsewhere would be replaced by old member values.
void CAltroLiquido::Converti(int id)
{
    if (!LeggiForm())
        return;
    switch (id) {
    case ID_DENSITA: m_densita2 = m_densita; break;
    case ID_VISCOSITA: m_viscositaCP = m_viscosita; break;
    case ID_CONDUCIBILITA: m_conducibilitaKcal = Tronca(m_conducibilita * 0.86, 100.0); break;
    // These conversions cut digits, so going there and back is not exact: 4000 J/kg K gives 0.9557
    // kcal/kg K, and 0.9557 entered in the other row gives 3999.
    case ID_CALSPEC: m_calSpecKcal = Tronca(m_calSpec / 4185.0, 10000.0); break;
    case ID_DENSITA2: m_densita = m_densita2; break;
    case ID_VISCOSITA_CP: m_viscosita = m_viscositaCP; break;
    case ID_CONDUCIBILITA_KCAL: m_conducibilita = Tronca(m_conducibilitaKcal / 0.86, 100.0); break;
    case ID_CALSPEC_KCAL: m_calSpec = std::trunc(m_calSpecKcal * 4185.0); break;
    default: return;
    }
    ScriviForm();
}

void CAltroLiquido::OnDoppioClick(int riga)
{
    const CParametriGriglia& p = *m_griglia->Parametri();
    // Row 0 holds the headings, so a double click there is ignored. An unreadable form also stops
    // the pick before any archive value is taken over.
    if (riga < 1 || riga > p.NumeroRighe() || !LeggiForm())
        return;
    m_conducibilita = p.Numero(riga, COL_COND);
    m_conducibilitaKcal = RoundTo(m_conducibilita * 0.86, DECIMALI_TECNICI);
    m_densita = m_densita2 = p.Numero(riga, COL_DENS);
    m_calSpec = p.Numero(riga, COL_CALSP);
    m_calSpecKcal = RoundTo(m_calSpec / 4185.0, DECIMALI_TECNICI);
    m_viscosita = m_viscositaCP = p.Numero(riga, COL_VISC);
    m_temperatura = p.Numero(riga, COL_TEMP);
    m_strNome = p.Testo(riga, COL_NOME);
    ScriviForm();
}

void CAltroLiquido::OnAggiungiArchivio()
{
    if (!LeggiForm())
        return;
    // The product is 0 as soon as one SI value is 0, so one test covers all four.
    if (m_strNome.trimmed().isEmpty() || m_densita * m_viscosita * m_conducibilita * m_calSpec == 0.0) {
        MessageBox(Testo(TESTO_INCOMPLETO_ARCHIVIO), {}, MB_OK | MB_ICONWARNING, this);
        return;
    }
    // The values are bound by position and must follow the column list: name, temperature,
    // conductivity, viscosity, specific heat, density. Two decimals are stored, so 0.516 goes in
    // as 0.52.
    if (!m_pConn
        || !m_pConn->Execute(QStringLiteral("INSERT INTO [ALTRI LIQUIDI] (NOME, TEMP, COND, VISC, CALSP, DENS) "
                                            "VALUES (?1, ?2, ?3, ?4, ?5, ?6)"),
                             {m_strNome, RoundTo(m_temperatura, 2), RoundTo(m_conducibilita, 2),
                              RoundTo(m_viscosita, 2), RoundTo(m_calSpec, 2), RoundTo(m_densita, 2)}))
        return;
    // Running the query again brings the new row into the list at its sorted place.
    m_gruppoArchivio->setVisible(ApriArchivio());
}

void CAltroLiquido::accept()
{
    if (!LeggiForm())
        return;
    // A property is missing only when both rows lack it, which matches the fallback in the
    // getters. The name must contain more than spaces.
    const bool incompleto = m_strNome.trimmed().isEmpty() || (m_densita <= 0.0 && m_densita2 <= 0.0)
                            || (m_viscosita <= 0.0 && m_viscositaCP <= 0.0)
                            || (m_conducibilita <= 0.0 && m_conducibilitaKcal <= 0.0)
                            || (m_calSpec <= 0.0 && m_calSpecKcal <= 0.0);
    if (incompleto) {
        MessageBox(Testo(TESTO_INCOMPLETO), {}, MB_OK | MB_ICONWARNING, this);
        return;
    }
    ChiudiArchivio();
    QDialog::accept();
}

// Closes the archive but does not restore the members, which keep whatever was last read or
// picked.
void CAltroLiquido::reject()
{
    ChiudiArchivio();
    QDialog::reject();
}

// Stops at the first field that cannot be read. Members handled before it already hold the new
// values, so callers give up on false and do not write the form back.
bool CAltroLiquido::LeggiForm()
{
    // An emptied property reads as 0: it is then taken from the other row.
    double* valori[8] = {&m_densita,  &m_viscosita,   &m_conducibilita,     &m_calSpec,
                         &m_densita2, &m_viscositaCP, &m_conducibilitaKcal, &m_calSpecKcal};
    for (int i = 0; i < 8; ++i) {
        if (!LeggiCampo(m_campi[i], *valori[i]))
            return false;
    }
    if (!LeggiCampo(m_editTemperatura, m_temperatura))
        return false;
    m_strNome = m_editNome->text();
    return true;
}

void CAltroLiquido::ScriviForm()
{
    const double valori[8] = {m_densita,  m_viscosita,   m_conducibilita,     m_calSpec,
                              m_densita2, m_viscositaCP, m_conducibilitaKcal, m_calSpecKcal};
    for (int i = 0; i < 8; ++i) {
        // The field's signals stay blocked while the program writes it, so no handler takes the
        // write for user input.
        const QSignalBlocker blocco(m_campi[i]);
        m_campi[i]->SetValore(valori[i]);
    }
    m_editTemperatura->SetValore(m_temperatura);
    m_editNome->setText(m_strNome);
}
