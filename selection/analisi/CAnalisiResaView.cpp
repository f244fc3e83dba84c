/*
 * Sweeps one coil calculation over ranges of air inlet temperature, air flow, fluid inlet and
 * liquid side, and shows the rated points as grid rows and as capacity curves. Activating the tab
 * takes the starting values from the current calculation, and Calculate turns the ranges into a
 * list of points. EseguiAnalisi then points the screen at copies of the records and starts the
 * run, in which CaricaRiga sets up a point, ScriviRisultati stores its row and FineCalcolo draws
 * the plot and reports the failures. The optional m_punti holds a value just while a run is going
 * on, and it is what keeps a second run from starting. The finished rows stay in m_righe, so a
 * change of units rewrites the table and plot without rating anything again.
 */
#include "CAnalisiResaView.h"

#include "CEditHNum.h"
#include "CFreon.h"
#include "CGenBatt.h"
#include "CGenGridWnd.h"
#include "CGraficoAnalisi.h"
#include "CLabel.h"
#include "CParametriGriglia.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CollettoriCorsa.h"
#include "DatiCalcolo.h"
#include "Fluidi.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "LarghezzeColonne.h"
#include "Messaggi.h"
#include "MotoriBatteria.h"
#include "Numeri.h"
#include "PareteTubo.h"
#include "PuntoRefrigerante.h"
#include "RifiutoVelocita.h"
#include "TestiAnalisi.h"
#include "TestiStampaRisultati.h"
#include "TestiVista.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

using Asse = CPuntiAnalisi::Asse;

const QString SEZIONE_LARGHEZZE = QStringLiteral("AnalisiResaGrid");
const QColor COLORE_ETICHETTE(0, 0, 128);

// The value cut (not rounded) to `decimali` decimals.
double Tronca(double valore, int decimali)
{
    // The cut is towards zero: 45.67 at 1 decimal becomes 456.7, then 456, then 45.6, and -0.57
    // becomes -0.5.
    const double scala = std::pow(10.0, decimali);
    return std::trunc(valore * scala) / scala;
}

// Edit ids by range (from, to, step).
constexpr std::array<std::array<int, 3>, 4> ID_CAMPI = {{
    {1018, 1019, 1026}, // air inlet temperature
    {1020, 1021, 1027}, // air flow
    {1022, 1023, 1028}, // fluid inlet
    {1024, 1025, 1029}, // liquid side
}};

// Refrigerant coils sweep a saturation pressure (absolute, as the screens
// take it) on the fluid-inlet range.
const QString UNITA_PRESSIONE = QStringLiteral("bar (a)");

bool Refrigerante(int tipo)
{
    // Whatever is neither of these two types takes the liquid path throughout, including the
    // default branches of ImpostaPunto and ScriviRisultati.
    return tipo == TB_CONDENSATORE || tipo == TB_EVAPORATORE;
}

} // namespace

CAnalisiResaView::CAnalisiResaView(CPluvinaDoc* doc, QWidget* genitore) : QWidget(genitore), m_pDoc(doc)
{
    m_nTotale = 0;
    m_pFinestraAttesa = this;
    CreaControlli();
    GestisciComandi({ID_CALCOLA, ID_ESEGUI_CALCOLO}, [this] { EseguiAnalisi(); });
    GestisciComando(ID_COPIA, [this] { m_griglia->Copia(); });
    GestisciComandi({ID_FORMATTA, ID_FORMATTA_PULSANTE}, [this] {
        if (m_griglia->HaSelezione())
            m_griglia->FormatoCelle();
    });
    GestisciComando(ID_CONTROLLO_SUCCESSIVO, [this] { focusNextChild(); });
    GestisciComandi({ID_STAMPA, ID_STAMPA_TUTTI, ID_STAMPA_BARRA, ID_STAMPA_PULSANTE, ID_STAMPA_FINESTRA},
                    [this] { OnStampa(); });
    GestisciComandi({ID_ESPORTA_EXCEL, ID_ESPORTA_EXCEL_PULSANTE}, [this] { OnEsportaExcel(); });
}

CAnalisiResaView::~CAnalisiResaView()
{
    // The refrigerant handed over with the coil is this screen's.
    const std::unique_ptr<refrigeranti::CFreon> freon(m_pFreon);
    // The member is cleared while the object still exists; the local owner deletes it when this
    // body ends, so the base destructors that run afterwards find a null pointer and not a
    // dangling one.
    m_pFreon = nullptr;
}

// `quale` is 0 for the from, 1 for the to and 2 for the step, the same order as in ID_CAMPI.
// Neither index is checked, so callers must stay within four ranges and three fields.
CEditHNum* CAnalisiResaView::Campo(CPuntiAnalisi::Asse asse, int quale) const
{
    return m_campi[asse][static_cast<std::size_t>(quale)];
}

void CAnalisiResaView::CreaControlli()
{
    const auto etichetta = [this](int id) {
        auto* l = new CLabel(this);
        ImpostaIdControllo(l, id);
        return l;
    };
    m_lblPasso1 = etichetta(1409);
    m_lblPasso2 = etichetta(1408);
    m_lblFluido = etichetta(1003);
    m_lblTAria = etichetta(1004);
    m_lblLatoLiquido = etichetta(1030);
    m_lblPortataAria = etichetta(1204);
    m_lblSopraAria = etichetta(1206);
    m_lblSopraFluido = etichetta(1207);
    for (int asse = 0; asse < 4; ++asse) {
        for (int quale = 0; quale < 3; ++quale) {
            auto* campo = new CEditHNum(this);
            // The loop number is used both as the row of ID_CAMPI and as an Asse, so the rows of
            // that table must stay in the order of the Asse values, or a field would get the id of
            // another range.
            ImpostaIdControllo(campo, ID_CAMPI[static_cast<std::size_t>(asse)][static_cast<std::size_t>(quale)]);
            campo->SetDouble(true);
            campo->setMaximumWidth(fontMetrics().averageCharWidth() * 12);
            m_campi[static_cast<std::size_t>(asse)][static_cast<std::size_t>(quale)] = campo;
            // Only a value the user changed proposes a step: leaving the field
            // for the progress window of a run changes nothing.
            if (quale < 2) {
                connect(campo, &QLineEdit::editingFinished, this, [this, asse, campo] {
                    if (campo->isModified())
                        RicalcolaPasso(static_cast<Asse>(asse));
                });
            } else {
                // textEdited is emitted for typing but not when the program sets the text, so a
                // step proposed by RicalcolaPasso is never mistaken for one the user chose.
                connect(campo, &QLineEdit::textEdited, this,
                        [this, asse] { m_passoDigitato[static_cast<std::size_t>(asse)] = true; });
            }
        }
    }
    for (QLabel*& l : m_lblDaA)
        l = new QLabel(this);
    m_lblUnitaAria = new QLabel(QStringLiteral("°C"), this);
    m_lblUnitaFluido = new QLabel(QStringLiteral("°C"), this);

    // Two rows of two groups: air temperature | air flow, fluid inlet | liquid side.
    auto* modulo = new QGridLayout;
    // A group takes three grid rows: the caption, the from/to headings, then the name with its
    // three fields and the unit. For gruppo(3, 6, ...) the headings land in row 4 at columns 7 and
    // 8 and the fields in row 5 at columns 7 to 9, which is why the step labels are added
    // separately above the third field, here at row 4, column 9.
    const auto gruppo = [&](int riga, int colonna, CLabel* sopra, CLabel* nome, Asse asse, QLabel* unita,
                            int intestazione) {
        if (sopra)
            modulo->addWidget(sopra, riga, colonna, 1, 4);
        modulo->addWidget(m_lblDaA[static_cast<std::size_t>(intestazione)], riga + 1, colonna + 1);
        modulo->addWidget(m_lblDaA[static_cast<std::size_t>(intestazione + 1)], riga + 1, colonna + 2);
        modulo->addWidget(nome, riga + 2, colonna);
        for (int quale = 0; quale < 3; ++quale)
            modulo->addWidget(Campo(asse, quale), riga + 2, colonna + 1 + quale);
        if (unita)
            modulo->addWidget(unita, riga + 2, colonna + 4);
    };
    gruppo(0, 0, m_lblSopraAria, m_lblTAria, CPuntiAnalisi::T_ARIA, m_lblUnitaAria, 0);
    gruppo(0, 6, nullptr, m_lblPortataAria, CPuntiAnalisi::PORTATA_ARIA, nullptr, 2);
    gruppo(3, 0, m_lblSopraFluido, m_lblFluido, CPuntiAnalisi::FLUIDO, m_lblUnitaFluido, 4);
    gruppo(3, 6, nullptr, m_lblLatoLiquido, CPuntiAnalisi::LATO_LIQUIDO, nullptr, 6);
    modulo->addWidget(m_lblPasso1, 1, 3);
    modulo->addWidget(m_lblPasso2, 1, 9);
    m_lblPassoFluido = new CLabel(this);
    m_lblPassoLiquido = new CLabel(this);
    modulo->addWidget(m_lblPassoFluido, 4, 3);
    modulo->addWidget(m_lblPassoLiquido, 4, 9);
    // These widgets are shown or hidden together by PrendiCalcolo, since a refrigerant coil has no
    // liquid-side range. LeggiIntervalli skips hidden fields, so a field left out of this list
    // would still be read for a refrigerant.
    m_latoLiquido = {m_lblLatoLiquido, Campo(CPuntiAnalisi::LATO_LIQUIDO, 0), Campo(CPuntiAnalisi::LATO_LIQUIDO, 1),
                     Campo(CPuntiAnalisi::LATO_LIQUIDO, 2), m_lblDaA[6], m_lblDaA[7], m_lblPassoLiquido};
    modulo->setColumnMinimumWidth(5, 24);
    modulo->setColumnStretch(11, 1);

    m_lblUnita = new QLabel(this);
    ImpostaIdControllo(m_lblUnita, 1224);
    m_radioSI = new QRadioButton(this);
    ImpostaIdControllo(m_radioSI, 1197);
    m_radioTecnico = new QRadioButton(this);
    ImpostaIdControllo(m_radioTecnico, 1198);
    auto* gruppoUnita = new QButtonGroup(this);
    gruppoUnita->addButton(m_radioSI);
    gruppoUnita->addButton(m_radioTecnico);
    m_radioSI->setChecked(true);
    // clicked answers the user and not setChecked, so OnInitialUpdate can set the buttons without
    // setting off a rewrite of the table.
    connect(m_radioSI, &QRadioButton::clicked, this, [this] { ImpostaUnita(true); });
    connect(m_radioTecnico, &QRadioButton::clicked, this, [this] { ImpostaUnita(false); });
    auto* unita = new QHBoxLayout;
    unita->addWidget(m_lblUnita);
    unita->addWidget(m_radioSI);
    unita->addWidget(m_radioTecnico);
    unita->addStretch(1);

    m_griglia = new CGenGridWnd(this);
    ImpostaIdControllo(m_griglia, 1158);
    m_grafico = new CGraficoAnalisi(this);
    m_divisore = new QSplitter(Qt::Vertical, this);
    m_divisore->addWidget(m_griglia);
    m_divisore->addWidget(m_grafico);
    m_divisore->setStretchFactor(0, 1);
    m_divisore->setStretchFactor(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(modulo);
    layout->addLayout(unita);
    layout->addWidget(m_divisore, 1);
}

void CAnalisiResaView::OnInitialUpdate()
{
    // The grid has to get its columns and its units row before CaricaTesti, which ends by writing
    // the headings into them.
    ImpostaGriglia();
    for (CLabel* l : {m_lblPasso1, m_lblPasso2, m_lblPassoFluido, m_lblPassoLiquido, m_lblFluido, m_lblTAria, m_lblLatoLiquido, m_lblPortataAria,
                      m_lblSopraAria, m_lblSopraFluido})
        l->SetTextColor(COLORE_ETICHETTE);
    m_lblFluido->SetFontBold(true);
    m_lblTAria->SetFontBold(true);
    m_radioSI->setChecked(m_bSI);
    MostraIntervalli();
    CaricaTesti();
}

void CAnalisiResaView::ImpostaGriglia()
{
    // Row 0 holds the column titles and row 1 the units, so one row counts as an empty table and
    // results start at row 2. Column 0 carries the point number, beside the NUMERO_COLONNE value
    // columns.
    CParametriGriglia* p = m_griglia->Parametri();
    p->SetNumerazione(false, false);
    p->SetNumeroColonne(NUMERO_COLONNE);
    p->SetNumeroRighe(1);
    p->SetSolaLettura(true);
    p->SetLarghezzaPredefinita(90);
    p->SetLarghezzaColonna(0, 40);
    p->SetAltezzaRiga(0, 40);
    CIntervalloCelle unita = CIntervalloCelle::Celle(1, 1, 1, NUMERO_COLONNE);
    unita.tipo = CIntervalloCelle::Tipo::Righe;
    p->SetStile(unita, CStileCella().Font(QStringLiteral("Arial"), 9).Grassetto());
    m_griglia->Inizializza();
    // Read after the default widths have been set, so that the widths stored by SalvaLarghezze
    // take their place.
    LeggiLarghezzeColonne(theApp().Profilo(), SEZIONE_LARGHEZZE, *p);
}

void CAnalisiResaView::SalvaLarghezze()
{
    ScriviLarghezzeColonne(theApp().Profilo(), SEZIONE_LARGHEZZE, *m_griglia->Parametri());
}

// Runs once when the screen is made, possibly before there is a calculation, and again from
// PrendiCalcolo. Without m_pDim the labels that depend on the fluid and its flow unit are left as
// they are; the rest of the texts are written either way.
void CAnalisiResaView::CaricaTesti()
{
    setWindowTitle(TestoVista(290, "Capacity analysis"));
    m_radioSI->setText(TestoVista(70180, "SI units"));
    m_radioTecnico->setText(TestoVista(70190, "Metric units"));
    m_lblUnita->setText(TestoVista(70210, "Units"));
    m_lblTAria->SetText(TestoVista(20290, "Air inlet temperature"));
    m_lblSopraAria->SetText(TestoVista(10060, "Inlet temperature (°C)"));
    // A refrigerant's range is its saturation pressure, named as the grid's column.
    const long sopraFluido = m_nTipo == TB_CONDENSATORE ? 30343 : m_nTipo == TB_EVAPORATORE ? 30347 : 10060;
    m_lblSopraFluido->SetText(TestoVista(sopraFluido));
    m_lblPortataAria->SetText(QStringLiteral("%1 (%2)").arg(TestoVista(10070, "Air flow"), UnitaPortataAria()));
    const QString passo = TestoVista(TA_PASSO, "Step");
    m_lblPasso1->SetText(passo);
    m_lblPasso2->SetText(passo);
    m_lblPassoFluido->SetText(passo);
    m_lblPassoLiquido->SetText(passo);
    for (std::size_t i = 0; i < m_lblDaA.size(); ++i)
        m_lblDaA[i]->setText(i % 2 == 0 ? TestoVista(TA_DA, "From") : TestoVista(TA_A, "To"));
    // The fluid-inlet range is a pressure for refrigerants.
    m_lblUnitaFluido->setText(Refrigerante(m_nTipo) ? UNITA_PRESSIONE : QStringLiteral("°C"));
    if (m_pDim) {
        m_lblFluido->SetText(QString::fromStdString(m_pDim->liquido.nome));
        const int codice = m_pDim->unitaPortataLiquido;
        // Codes 0 to 4 map to consecutive blocks of ten text numbers, so code 3 reads 10290. GPM
        // has a text number outside that series and is tested first; any other code is clamped, so
        // 7 would read 10300 as code 4 does.
        m_lblLatoLiquido->SetText(codice == 5 ? TestoVista(TA_PORTATA_GPM, "Flow (GPM)")
                                              : TestoVista(10260 + 10 * std::clamp(codice, 0, 4)));
    }
    ScriviIntestazioni();
}

QString CAnalisiResaView::UnitaPortataAria() const
{
    if (!m_pDim)
        return {};
    std::string testo;
    // The flow of zero is a dummy: the call is made for the unit name it writes into `testo`, so
    // the heading names the same unit the values are converted to.
    ConvertiPortataAria(0.0, *m_pDim, 0.0, 0.0, &testo, false, &m_pDoc->m_liquidoCalcolo);
    return QString::fromStdString(testo);
}

QString CAnalisiResaView::UnitaPortataLiquido() const
{
    if (Refrigerante(m_nTipo) || !m_pDim)
        return QStringLiteral("kg/h");
    const bool litri = g_nDitta != DITTA_LUMO;
    // Code 0 falls to the default: there the user gives an outlet temperature, but the grid column
    // still shows the resulting flow and needs a flow unit.
    switch (m_pDim->unitaPortataLiquido) {
    case 1: return QStringLiteral("kg/s");
    case 2: return QStringLiteral("kg/h");
    case 3: return litri ? QStringLiteral("l/s") : QStringLiteral("dm³/s");
    case 4: return litri ? QStringLiteral("l/h") : QStringLiteral("dm³/h");
    case 5: return QStringLiteral("GPM");
    default: return QStringLiteral("dm³/h");
    }
}

void CAnalisiResaView::ScriviIntestazioni(const CLanguage* lingua)
{
    CParametriGriglia* p = m_griglia->Parametri();
    const int tipo = m_nTipo;
    const auto perTipo = [tipo](long liquido, long condensatore, long evaporatore) {
        return tipo == TB_CONDENSATORE ? condensatore : tipo == TB_EVAPORATORE ? evaporatore : liquido;
    };
    // Entry c - 1 belongs to grid column c, because column 0 is the point number. The order is
    // shared with `unita` below, with the values in ScriviRiga and with the COL_ constants the
    // plot uses, so a column must be moved in all of them together. The two entries without an
    // English fallback are those whose title depends on the coil type.
    const std::pair<long, const char*> titoli[NUMERO_COLONNE] = {
        {30290, "Capacity"},        {30300, "Air inlet temp."},  {30310, "Air inlet RH"},
        {30320, "Air outlet temp."}, {30330, "Air outlet RH"},   {30380, "Air flow"},
        {30360, "Air pressure drop"}, {30400, "Face velocity"},  {perTipo(30340, 30343, 30347), nullptr},
        {perTipo(30350, 30353, 30357), nullptr}, {30390, "Fluid flow"}, {30370, "Fluid pressure drop"},
        {30410, "Fluid velocity"}};
    for (int c = 1; c <= NUMERO_COLONNE; ++c)
        p->SetTesto(0, c, lingua ? TestoInLingua(*lingua, titoli[c - 1].first, titoli[c - 1].second)
                                 : TestoVista(titoli[c - 1].first, titoli[c - 1].second));
    const QString unita[NUMERO_COLONNE] = {
        m_bSI ? QStringLiteral("kW") : QStringLiteral("kcal/h"),
        QStringLiteral("°C"),
        QStringLiteral("%"),
        QStringLiteral("°C"),
        QStringLiteral("%"),
        UnitaPortataAria(),
        m_bSI ? QStringLiteral("Pa") : QStringLiteral("mmH2O"),
        QStringLiteral("m/s"),
        Refrigerante(tipo) ? UNITA_PRESSIONE : QStringLiteral("°C"),
        QStringLiteral("°C"),
        UnitaPortataLiquido(),
        m_bSI ? QStringLiteral("kPa") : QStringLiteral("mH2O"),
        QStringLiteral("m/s")};
    for (int c = 1; c <= NUMERO_COLONNE; ++c)
        p->SetTesto(1, c, unita[c - 1]);
}

// ---------------------------------------------------------------- ranges

bool CAnalisiResaView::LeggiIntervalli()
{
    // The fields are read into a copy that replaces m_intervalli only after all have been
    // accepted. At the first unreadable field the user is told why and taken to it, and the ranges
    // in force stay whole instead of being half updated.
    std::array<CPuntiAnalisi::Intervallo, 4> letti = m_intervalli;
    for (std::size_t asse = 0; asse < 4; ++asse) {
        double* valori[3] = {&letti[asse].da, &letti[asse].a, &letti[asse].passo};
        for (std::size_t quale = 0; quale < 3; ++quale) {
            CEditHNum* campo = m_campi[asse][quale];
            // A field the user left as shown keeps its exact value (the
            // field shows it rounded): the calculation's own conditions are
            // swept as the calculation has them.
            if (campo->isHidden() || !campo->isModified())
                continue;
            QString motivo;
            if (!campo->Leggi(*valori[quale], &motivo)) {
                MessageBox(motivo, {}, MB_ICONWARNING);
                campo->setFocus();
                campo->selectAll();
                return false;
            }
        }
    }
    m_intervalli = letti;
    return true;
}

void CAnalisiResaView::MostraIntervalli()
{
    for (std::size_t asse = 0; asse < 4; ++asse) {
        const double valori[3] = {m_intervalli[asse].da, m_intervalli[asse].a, m_intervalli[asse].passo};
        for (std::size_t quale = 0; quale < 3; ++quale) {
            const QSignalBlocker blocco(m_campi[asse][quale]);
            // Rounding is for display alone. A value of 7.123456789 is shown as 7.123457 while
            // m_intervalli keeps all its digits, and LeggiIntervalli goes back to the field only
            // if the user has modified it.
            m_campi[asse][quale]->SetValore(RoundTo(valori[quale], 6));
        }
    }
}

void CAnalisiResaView::RicalcolaPasso(CPuntiAnalisi::Asse asse)
{
    if (!LeggiIntervalli())
        return;
    CPuntiAnalisi::Intervallo& r = m_intervalli[asse];
    // A step the user typed stays (the sweep runs towards the to whatever its sign); an empty one is proposed.
    if (m_passoDigitato[asse] && r.passo != 0.0)
        return;
    // Ten equal steps with the sign of the span: 20 to 30 gives 1, and 10 to 5 gives -0.5. With
    // from and to equal the step is 0, which EseguiAnalisi treats as a range that is not swept.
    r.passo = (r.a - r.da) / 10.0;
    MostraIntervalli();
}

void CAnalisiResaView::PrendiCalcolo()
{
    SendMessage(window(), WM_MOSTRA_PANNELLI, 1, 0);
    if (!m_pDim)
        return;
    const dim& d = *m_pDim;
    // A range starts as the single value of the calculation. Dropping the typed mark lets
    // RicalcolaPasso propose a step again as soon as the user changes an end of the range.
    const auto fisso = [this](Asse asse, double valore) {
        m_intervalli[asse].da = valore;
        m_intervalli[asse].a = valore;
        m_passoDigitato[asse] = false;
    };
    fisso(CPuntiAnalisi::T_ARIA, d.tAriaIngresso);
    // For humidity type 3 the value is converted at the calculation's own inlet temperature into
    // the quantity to be held constant. TieniUmidita converts it back at the temperature of each
    // point, so the humidity written to the record follows the swept temperature. For other types
    // the entered humidity is used unchanged at all points.
    m_umiditaTenuta = d.tipoUmidita == 3 ? ConvertiUmidita(d.tAriaIngresso, d.umiditaIngresso, d, nullptr, 1) : 0.0;
    const bool liquido = !Refrigerante(m_nTipo);
    if (liquido) {
        fisso(CPuntiAnalisi::FLUIDO, d.tLiquidoIngresso);
        // The meaning of the liquid-side range depends on the unit code: with 0 it is the liquid
        // outlet temperature, otherwise it is a flow, converted here to the unit the user sees.
        // ImpostaPunto makes the same distinction when it writes the value back.
        fisso(CPuntiAnalisi::LATO_LIQUIDO, d.unitaPortataLiquido == 0
                                               ? d.tLiquidoUscita
                                               : ConvertiPortataLiquido(d.portataLiquido, d, d.tLiquidoIngresso, true));
    } else {
        fisso(CPuntiAnalisi::FLUIDO, m_nTipo == TB_CONDENSATORE ? d.pCondensazione : d.pEvaporazione);
    }
    for (QWidget* w : m_latoLiquido)
        w->setVisible(liquido);
    // Converted from the record's flow to the displayed unit using the inlet temperature and
    // humidity. ImpostaPunto does the reverse, with the flag false, at the conditions of its
    // point.
    fisso(CPuntiAnalisi::PORTATA_ARIA, ConvertiPortataAria(d.portataAria, d, d.tAriaIngresso, d.umiditaIngresso,
                                                           nullptr, true, &m_pDoc->m_liquidoCalcolo));
    CaricaTesti();
    MostraIntervalli();
}

// ---------------------------------------------------------------- the run

bool CAnalisiResaView::FluidoPronto()
{
    // The pointers are tested first because the branches below, and EseguiAnalisi after this call,
    // dereference them.
    bool pronto = m_pDim && m_pGeom && m_pRisultati;
    if (pronto && Refrigerante(m_nTipo)) {
        pronto = m_pFreon != nullptr;
    } else if (pronto) {
        const liq& l = m_pDim->liquido;
        // Liquids 3 and 32 are judged by the density and specific heat they carry, both of which
        // must be above zero. The others pass if CreaLiquido can make them with the glycol type
        // and content of the calculation.
        const bool utente = l.id == 3 || l.id == 32;
        pronto = utente ? l.densita() > 0.0 && l.caloreSpecifico() > 0.0
                        : CreaLiquido(l.id, m_pDim->tipoGlicole, m_pDim->glicole) != nullptr;
    }
    if (!pronto)
        MessageBox(TestoVista(TA_FLUIDO_NON_LETTO, "No coil to analyse: the calculation's data or its fluid could "
                                                   "not be read."),
                   {}, MB_ICONWARNING);
    return pronto;
}

void CAnalisiResaView::EseguiAnalisi()
{
    // The progress window lets events through: a second Calculate waits for the first.
    if (m_punti)
        return;
    SalvaLarghezze();
    if (!LeggiIntervalli())
        return;
    // A range with a span and no step is swept in ten steps.
    for (CPuntiAnalisi::Intervallo& r : m_intervalli)
        if (r.passo == 0.0 && r.Variabile())
            r.passo = (r.a - r.da) / 10.0;
    MostraIntervalli();
    const bool liquido = !Refrigerante(m_nTipo);
    bool variabile = false;
    // The liquid side counts only for liquid coils. A refrigerant has that range hidden, and a
    // step left in it must not make a single-point run look like a sweep.
    for (int asse = 0; asse < 4; ++asse)
        variabile |= m_intervalli[static_cast<std::size_t>(asse)].passo != 0.0 && (liquido || asse != CPuntiAnalisi::LATO_LIQUIDO);
    if (!variabile) {
        // Name the rows, and take the user to the first "to" to change.
        QStringList righe;
        for (const CLabel* l : {m_lblTAria, m_lblPortataAria, m_lblFluido, m_lblLatoLiquido})
            if (l->isVisibleTo(this) && !l->text().trimmed().isEmpty())
                righe << l->text().trimmed();
        MessageBox(TestoVista(70170, "Invalid input data") + QStringLiteral("\n")
                       + TestoVista(TA_NESSUN_INTERVALLO, "Nothing to sweep: in at least one row (%1) give a \"To\" "
                                                          "different from \"From\".")
                             .arg(righe.join(QStringLiteral(", "))),
                   {}, MB_OK);
        Campo(CPuntiAnalisi::T_ARIA, 1)->setFocus(Qt::OtherFocusReason);
        return;
    }
    const CPuntiAnalisi punti(m_intervalli, liquido);
    // Checked before any record is copied or any row removed, so a refused sweep leaves the
    // previous results on the screen.
    if (punti.Totale() > PUNTI_MASSIMI) {
        MessageBox(TestoVista(TA_TROPPI_PUNTI, "The analysis has %1 points: at most %2 are calculated.")
                       .arg(punti.Totale())
                       .arg(PUNTI_MASSIMI),
                   {}, MB_ICONWARNING);
        return;
    }
    ScriviIntestazioni();
    if (!FluidoPronto())
        return;
    if (Refrigerante(m_nTipo)) {
        // The sweep gets a refrigerant object of its own for setting the saturation state of its
        // points. It has to exist before the run, because ImpostaPunto dereferences it for the
        // refrigerant types; returning here leaves m_punti empty, so Calculate can be used again.
        m_freonPunti = CreaRefrigerante(m_pDim->liquido.id);
        if (!m_freonPunti) {
            MessageBox(TestoVista(TA_FLUIDO_NON_LETTO), {}, MB_ICONWARNING);
            return;
        }
    }

    // The sweep rates copies: the calculation's records stay as they are.
    dim* dimCalcolo = m_pDim;
    geom* geomCalcolo = m_pGeom;
    risultato* risCalcolo = m_pRisultati;
    m_dimSweep = *dimCalcolo;
    m_geomSweep = *geomCalcolo;
    m_risSweep = *risCalcolo;
    m_geomSweep.pMaker = &m_pDoc->m_maker;
    // The tube as the calculation has it. ImpostaPunto may write another wall into the swept
    // geometry, and starting from this copy keeps one point's wall from carrying over to the next.
    m_tuboCalcolo = m_geomSweep.tubo;
    m_pDoc->m_maker.m_nIdCliente = m_pDoc->m_nIdCliente;
    m_punti.emplace(punti);
    // The untouched conditions stay reachable through this pointer while m_pDim refers to the
    // swept copy. ImpostaPunto passes both to ImpostaPressioneSaturazione.
    m_pDimCalcolo = dimCalcolo;
    // From here until the second SetDati, the member pointers refer to the swept copies, so the
    // methods called during the run change those and not the calculation.
    SetDati(&m_dimSweep, &m_geomSweep, &m_risSweep);
    EseguiCalcolo();
    // The calculation's records are put back before m_punti is cleared, that is, before another
    // run can start. Without this the screen would go on showing and copying the conditions of the
    // last point swept.
    SetDati(dimCalcolo, geomCalcolo, risCalcolo);
    m_pDimCalcolo = nullptr;
    m_punti.reset();
    m_freonPunti.reset();
}

void CAnalisiResaView::ImpostaBatteria(CGenBatt* batt, int tipo)
{
    if (!batt)
        return;
    // The engine as the run dialog sets it up for the coil rated alone.
    ImpostaMotore(*batt, tipo, *m_pDim, UsoMotore::Dialogo);
    batt->m_liquido = m_pDoc->m_liquidoCalcolo;
    batt->m_idDisegno = m_pDoc->m_nIdDisegno;
}

void CAnalisiResaView::TieniUmidita()
{
    // Needs the point's air temperature already in the record, because the held quantity is
    // converted back at that temperature. Calling it earlier would give the humidity belonging to
    // the previous point.
    dim& d = *m_pDim;
    if (d.tipoUmidita == 3)
        d.umiditaIngresso = ConvertiUmidita(d.tAriaIngresso, m_umiditaTenuta, d, nullptr, 0);
}

int CAnalisiResaView::ImpostaPunto(const CPuntiAnalisi::Punto& punto)
{
    // Writes the inputs of one point into the swept record and returns 0 when they could be set.
    // Any other status makes CaricaRiga pass the point over and keep the status for the closing
    // message.
    dim& d = *m_pDim;
    d.tAriaIngresso = punto.valore[CPuntiAnalisi::T_ARIA];
    TieniUmidita();
    const double fluido = punto.valore[CPuntiAnalisi::FLUIDO];
    int stato = 0;
    switch (m_nTipo) {
    case TB_CONDENSATORE:
    case TB_EVAPORATORE:
        stato = ImpostaPressioneSaturazione(d, *m_pDimCalcolo, m_nTipo, *m_freonPunti, fluido);
        // Each pressure on the tube wall the screen's rules give at it.
        if (stato == 0 && !ImpostaPareteDelPunto(*m_pGeom, m_tuboCalcolo, d, m_nTipo))
            stato = PUNTO_PARETE_IMPOSSIBILE;
        break;
    default: {
        d.tLiquidoIngresso = fluido;
        const double lato = punto.valore[CPuntiAnalisi::LATO_LIQUIDO];
        // With unit code 0 the point fixes the liquid outlet temperature and leaves the flow in
        // the record alone; with any other code it fixes the flow.
        if (d.unitaPortataLiquido == 0) {
            d.tLiquidoUscita = lato;
        } else {
            // The flow in l/h at the temperature the engine takes the density at, so that a mass flow stays the one typed.
            const double tDensita = d.temperaturaData == 1 ? d.tLiquidoUscita : d.tLiquidoIngresso;
            d.portataLiquido = ConvertiPortataLiquido(lato, d, tDensita, false);
        }
        break;
    }
    }
    // Comes after the air temperature and humidity have been set, since the conversion from the
    // displayed unit uses both.
    d.portataAria = ConvertiPortataAria(punto.valore[CPuntiAnalisi::PORTATA_ARIA], d, d.tAriaIngresso,
                                        d.umiditaIngresso, nullptr, false, &m_pDoc->m_liquidoCalcolo);
    return stato;
}

bool CAnalisiResaView::InizioCalcolo()
{
    if (!m_punti)
        return false;
    m_righe.clear();
    m_falliti.clear();
    m_motiviFalliti.clear();
    m_grafico->Svuota();
    m_nTotale = static_cast<int>(m_punti->Totale());
    // Cuts the table back to the units row, which removes the rows of the previous run while
    // keeping the headings.
    m_griglia->Parametri()->SetNumeroRighe(1);
    m_nContatore = 0;
    // The first point is already loaded here, so the counter must be 0 before this call. If points
    // 1 and 2 of 5 cannot be set, the run starts with the counter at 3 and both are in m_falliti;
    // if none can be set, the result is false.
    return CaricaRiga(1, 0) == RIGA_CALCOLA;
}

int CAnalisiResaView::CaricaRiga(int, int)
{
    // The points are counted here: one whose fluid state cannot be set is
    // passed over and named at the end.
    while (m_punti && m_nContatore < m_nTotale) {
        // The counter moves before the point is set, so it is the 1-based number of the current
        // point, and ScriviRisultati can use it to fetch the point and to name a failure.
        ++m_nContatore;
        const int stato = ImpostaPunto(m_punti->PuntoNumero(m_nContatore));
        if (stato == 0)
            return RIGA_CALCOLA;
        m_falliti.emplace_back(m_nContatore, stato);
    }
    return RIGA_FINE;
}

// A point's headers sized and their loss counted as the coil's screen does
// after a run, on a copy: every point keeps the calculation's geometry.
void CAnalisiResaView::CompletaRigaCalcolata()
{
    if (!StatoConRisultati(m_nTipo, m_pRisultati->errore))
        return;
    // The geometry copy is dropped on return, whereas the results record is passed itself, before
    // ScriviRisultati copies it into the row.
    geom g = *m_pGeom;
    DimensionaCollettoriCorsa(m_pDoc->m_maker, g, *m_pDim, *m_pRisultati, m_nTipo, m_freonPunti.get(),
                              [this](geom& gr, risultato& r) { return RivalutaRiga(gr, r); });
}

void CAnalisiResaView::ScriviRisultati(int, int stato)
{
    const risultato& r = *m_pRisultati;
    if (stato != RIGA_CALCOLA)
        return;
    if (!StatoConRisultati(m_nTipo, r.errore)) {
        // A point rated without a usable result gets no grid row, just an entry in the same list
        // as the points CaricaRiga refused.
        m_falliti.emplace_back(m_nContatore, r.errore);
        // A velocity refusal names the point's velocity, its limit and what to change.
        if (m_nTipo == TB_MONOFASE)
            if (const RifiutoConCifre cifre = RifiutoVelocitaLiquido(r, *m_pDim, *m_pGeom, g_nPassaggi); !cifre.Vuoto())
                m_motiviFalliti[m_nContatore] = cifre.motivo + QStringLiteral(". ") + cifre.suggerimento;
        return;
    }
    const dim& d = *m_pDim;
    RigaAnalisi nuova;
    nuova.punto = m_punti->PuntoNumero(m_nContatore);
    // The whole result is kept in the engine's units, not the numbers as shown, so ScriviRiga can
    // write the row again in the other system.
    nuova.r = r;
    // Taken from the swept geometry now, because for refrigerants the next point may set another
    // wall.
    nuova.pareteTubo = m_pGeom->tubo.spessore;
    nuova.tAria = d.tAriaIngresso;
    nuova.urAria = d.umiditaIngresso;
    nuova.portataAria = ConvertiPortataAria(d.portataAria, d, d.tAriaIngresso, d.umiditaIngresso, nullptr, true,
                                            &m_pDoc->m_liquidoCalcolo);
    switch (m_nTipo) {
    case TB_CONDENSATORE:
        // For the refrigerant types the two fluid columns hold the saturation pressure and the
        // matching saturation temperature, in place of the liquid's inlet and outlet temperatures.
        nuova.fluidoIngresso = d.pCondensazione;
        nuova.fluidoUscita = d.tCondensazione;
        nuova.portataFluido = r.portataLiquido;
        break;
    case TB_EVAPORATORE:
        nuova.fluidoIngresso = d.pEvaporazione;
        nuova.fluidoUscita = d.tEvaporazione;
        nuova.portataFluido = r.portataLiquido;
        break;
    default: {
        nuova.fluidoIngresso = d.tLiquidoIngresso;
        nuova.fluidoUscita = r.tUscitaLiquido;
        // The same choice of temperature as in ImpostaPunto. A mass flow is converted back at the
        // density it was converted with, so the grid shows the flow the user asked for.
        const double tDensita = d.temperaturaData == 1 ? d.tLiquidoUscita : d.tLiquidoIngresso;
        nuova.portataFluido = d.unitaPortataLiquido == 0 ? r.portataLiquido
                                                         : ConvertiPortataLiquido(r.portataLiquido, d, tDensita, true);
        break;
    }
    }
    m_righe.push_back(nuova);
    CParametriGriglia* p = m_griglia->Parametri();
    // With nothing but the units row the count is 1 and the first result goes to row 2. Rows are
    // added in step with m_righe, so entry i is always at row i + 2, which ImpostaUnita relies on.
    const int rigaGriglia = p->NumeroRighe() + 1;
    p->InserisciRighe(rigaGriglia, 1);
    ScriviRiga(rigaGriglia, m_righe.back());
}

void CAnalisiResaView::ScriviRiga(int rigaGriglia, const RigaAnalisi& riga)
{
    CParametriGriglia* p = m_griglia->Parametri();
    const risultato& r = riga.r;
    const bool liquido = !Refrigerante(m_nTipo);
    const int codice = m_pDim ? m_pDim->unitaPortataLiquido : 0;
    // Flows in these units are cut to whole numbers; the others keep two decimals, also cut, so
    // 1.239 is shown as 1.23.
    const bool portataIntera = codice == 0 || codice == 4 || codice == 5;
    // Listed by grid column, starting with the point number. Dividing by 860 turns kcal/h into kW,
    // so 8600 shows as 10. Dividing by 9.8 turns the air loss from Pa into mmH2O and the fluid
    // loss from kPa into mH2O, so 98 Pa shows as 10 and 49 kPa as 5.
    const double valori[NUMERO_COLONNE + 1] = {
        static_cast<double>(riga.punto.numero),
        m_bSI ? RoundTo(r.potenza / 860.0, 2) : std::trunc(r.potenza),
        RoundTo(riga.tAria, 6),
        Tronca(riga.urAria, 1),
        // The air leaving as the coil screen shows it, rounded: the rated point reads the same on both.
        RoundTo(r.tUscitaGas, 2),
        RoundTo(r.urUscitaGas, 1),
        RoundTo(riga.portataAria, 2),
        m_bSI ? RoundTo(r.dpGas, 2) : RoundTo(r.dpGas / 9.8, 2),
        RoundTo(r.velGas, 2),
        liquido ? RoundTo(riga.fluidoIngresso, 6) : RoundTo(riga.fluidoIngresso, 2),
        RoundTo(riga.fluidoUscita, 2),
        portataIntera ? std::trunc(riga.portataFluido) : Tronca(riga.portataFluido, 2),
        m_bSI ? RoundTo(r.dpLiquido, 2) : RoundTo(r.dpLiquido / 9.8, 2),
        RoundTo(r.velLiquido, 2)};
    for (int c = 0; c <= NUMERO_COLONNE; ++c)
        p->SetNumero(rigaGriglia, c, valori[c]);
}

void CAnalisiResaView::FineCalcolo(int /*completato*/)
{
    // Points refused while loading and points rated without a result, in point order.
    std::stable_sort(m_falliti.begin(), m_falliti.end());
    AggiornaGrafico();
    // The whole table on the clipboard, ready for a spreadsheet.
    m_griglia->selectAll();
    // The copy takes the selection, so the table is selected just before and released straight
    // after; whatever was on the clipboard is replaced.
    m_griglia->Copia();
    m_griglia->clearSelection();
    if (!m_falliti.empty())
        MessageBox(TestoFallimenti(), {}, MB_ICONWARNING);
}

QString CAnalisiResaView::TestoFallimenti() const
{
    QStringList righe{TestoVista(TA_PUNTI_FALLITI, "Points without a usable result:")};
    constexpr std::size_t MOSTRATI = 20;
    for (std::size_t i = 0; i < m_falliti.size() && i < MOSTRATI; ++i) {
        const auto [punto, stato] = m_falliti[i];
        const auto cifre = m_motiviFalliti.find(punto);
        // The velocity refusal with its figures comes first, if there is one for the point.
        // Otherwise the sign tells where the status came from: negative ones are explained as
        // refrigerant states that could not be set, the rest as statuses of the rating engine.
        QString causa = cifre != m_motiviFalliti.end() ? cifre->second
                        : stato < 0                   ? CausaPuntoRefrigerante(stato)
                                                      : CausaStato(m_nTipo, stato);
        if (causa.isEmpty())
            causa = TestoVista(TA_STATO, "status %1").arg(stato);
        righe << TestoVista(TA_PUNTO, "Point %1: %2").arg(punto).arg(causa);
    }
    // The number in brackets is the total, not the remainder: 25 failures give 20 lines and then
    // "... (25)".
    if (m_falliti.size() > MOSTRATI)
        righe << QStringLiteral("... (%1)").arg(m_falliti.size());
    return righe.join(QLatin1Char('\n'));
}

void CAnalisiResaView::AggiornaGrafico()
{
    if (m_righe.empty()) {
        m_grafico->Svuota();
        return;
    }
    // The plotted input: the fastest-moving one that varies (the air flow when none does).
    const bool liquido = !Refrigerante(m_nTipo);
    // The first of these that varies becomes the horizontal axis. If the air flow and the fluid
    // inlet both vary, the plot runs along the air flow and has one curve for each fluid inlet
    // value.
    const std::array<Asse, 4> ordine = {CPuntiAnalisi::PORTATA_ARIA, CPuntiAnalisi::LATO_LIQUIDO,
                                        CPuntiAnalisi::T_ARIA, CPuntiAnalisi::FLUIDO};
    const auto varia = [&](Asse asse) {
        return (liquido || asse != CPuntiAnalisi::LATO_LIQUIDO) && m_intervalli[asse].Variabile();
    };
    Asse asseX = CPuntiAnalisi::PORTATA_ARIA;
    for (Asse asse : ordine) {
        if (varia(asse)) {
            asseX = asse;
            break;
        }
    }
    const auto colonna = [](Asse asse) {
        switch (asse) {
        case CPuntiAnalisi::T_ARIA: return static_cast<int>(COL_T_ARIA);
        case CPuntiAnalisi::PORTATA_ARIA: return static_cast<int>(COL_PORTATA_ARIA);
        case CPuntiAnalisi::FLUIDO: return static_cast<int>(COL_FLUIDO_INGRESSO);
        default: return static_cast<int>(COL_PORTATA_FLUIDO);
        }
    };
    // Axis and series names are taken from the grid's headings, so those must already be written
    // in the unit system in use when the plot is refreshed.
    const CParametriGriglia* p = m_griglia->Parametri();
    const auto titolo = [&](int c) { return QStringLiteral("%1 (%2)").arg(p->Testo(0, c), p->Testo(1, c)); };
    QString titoloX = titolo(colonna(asseX));
    // The plotted value is the one typed for the liquid side, which may be an outlet temperature,
    // while the grid column always shows a flow. The label beside the fields names the right
    // quantity.
    if (asseX == CPuntiAnalisi::LATO_LIQUIDO)
        titoloX = m_lblLatoLiquido->text();

    // One series per combination of the other inputs that vary, in the order of the points.
    std::map<std::array<int, 4>, std::size_t> indiceSerie;
    std::vector<CGraficoAnalisi::Serie> serie;
    for (const RigaAnalisi& riga : m_righe) {
        std::array<int, 4> chiave = riga.punto.indice;
        // Clearing the index of the plotted input makes points that differ only in it share a key.
        // With the air flow at index 1, {0, 4, 1, 0} and {0, 7, 1, 0} both become {0, 0, 1, 0} and
        // join one curve.
        chiave[asseX] = 0;
        // For a new key the current size is the position the series is about to take, so the
        // push_back below must follow before the next point. For a known key nothing is stored and
        // the earlier position is returned.
        auto [it, nuova] = indiceSerie.try_emplace(chiave, serie.size());
        if (nuova) {
            QStringList nome;
            for (Asse asse : ordine)
                if (asse != asseX && varia(asse))
                    nome << QStringLiteral("%1 %2 %3")
                                .arg(p->Testo(0, colonna(asse)))
                                .arg(riga.punto.valore[asse])
                                .arg(p->Testo(1, colonna(asse)));
            serie.push_back({nome.join(QStringLiteral(", ")), {}});
        }
        // Rounded or cut exactly as in the grid's capacity column, so a point on the curve reads
        // the same as its row.
        const double potenza = m_bSI ? RoundTo(riga.r.potenza / 860.0, 2) : std::trunc(riga.r.potenza);
        serie[it->second].punti.emplace_back(riga.punto.valore[asseX], potenza);
    }
    m_grafico->Mostra(serie, titoloX, titolo(COL_POTENZA));
}

void CAnalisiResaView::ImpostaUnita(bool si)
{
    // The flag is set before anything is written, because the headings, the rows and the plot all
    // read it. The plot comes last, as it takes its titles from the new headings.
    m_bSI = si;
    const QSignalBlocker bloccoSI(m_radioSI);
    const QSignalBlocker bloccoTecnico(m_radioTecnico);
    m_radioSI->setChecked(si);
    m_radioTecnico->setChecked(!si);
    ScriviIntestazioni();
    // The rows shown are written again, so that every number is in the unit above it.
    for (std::size_t i = 0; i < m_righe.size(); ++i)
        ScriviRiga(static_cast<int>(i) + 2, m_righe[i]);
    AggiornaGrafico();
}

// ---------------------------------------------------------------- commands and messages

std::optional<CVistaTab::StatoComando> CAnalisiResaView::OnAggiornaComando(int id) const
{
    switch (id) {
    // These two wait for a run's rows.
    case ID_STAMPA_TUTTI:
    // More than one row means there are results below the units row.
    case ID_STAMPA_BARRA: return StatoComando{m_griglia->Parametri()->NumeroRighe() > 1, false};
    case ID_FORMATTA:
    case ID_FORMATTA_PULSANTE: return StatoComando{m_griglia->HaSelezione(), false};
    default: return std::nullopt;
    }
}

void CAnalisiResaView::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // The grid and the plot share the height at first.
    if (!m_bDiviso) {
        m_bDiviso = true;
        // Sizes can be shared out only once the layout has given the splitter a height, hence on
        // first show; afterwards the flag leaves the user's own division alone. The minimum of 2
        // gives both halves at least 1, and an odd height of 401 is split into 200 and 201.
        const int altezza = std::max(m_divisore->height(), 2);
        m_divisore->setSizes({altezza / 2, altezza - altezza / 2});
    }
}

bool CAnalisiResaView::event(QEvent* evento)
{
    switch (CMessaggio::NumeroDi(evento)) {
    case WM_TAB_ATTIVATO:
        PrendiCalcolo();
        return true;
    case WM_TAB_DISATTIVATO:
        // Leaving the tab closes the screen; the next command makes a new one.
        SalvaLarghezze();
        // Deletion is left to the event loop because this object is still handling the event;
        // deleting it here would return into a destroyed widget.
        deleteLater();
        return true;
    default:
        return QWidget::event(evento);
    }
}
