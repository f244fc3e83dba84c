/*
 * Builds the input form of a coil calculation and keeps it in step with the document. The
 * constructor creates the controls, connects them and points the batch interface at the document's
 * records; OnInitialUpdate then fills the lists from the databases. After that, ScambiaDati moves
 * values both ways between the boxes, this view's members, the shared geometry and the global
 * option settings. Because the screens share the document and those settings, the tab messages
 * handled in event write this screen's choices out when it is left and apply its option boxes
 * again when it returns. Controls are found by numeric id, which is how ImpostaTesti can relabel
 * the form in another language.
 */
#include "CPluvinaView.h"
#include "CostruzioneDaListe.h"

#include "ADORecSet.h"
#include "CAltezzaEdit.h"
#include "CBandaIndicatori.h"
#include "CColonneACapo.h"
#include "CDAOCombo.h"
#include "CDisegniCombo.h"
#include "CRiquadroDisegno.h"
#include "CEditHNum.h"
#include "CGeometriaC.h"
#include "CLabel.h"
#include "CLiquidiCombo.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CSelEdit.h"
#include "CStatoCondiviso.h"
#include "CParametriGriglia.h"
#include "CSelectCoilGridWnd.h"
#include "CTrackLookButton.h"
#include "CTubiEdit.h"
#include "DatiCalcolo.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "Messaggi.h"
#include "RisultatiCalcolo.h"
#include "SchedaRisultati.h"
#include "ServiziVista.h"
#include "TestiVista.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <map>

namespace {

// Captions of the form's labels and boxes, by control id and text id.
struct Didascalia {
    // Control id, the same number CreaControlli gives the widget through ImpostaIdControllo; the
    // two must agree or the caption reaches no control.
    int id;
    long testo;
    // English wording handed to TestoVista along with the text id.
    const char* predefinito;
};
// ImpostaTesti walks this table and sets the text of labels and buttons alone, check boxes
// counting as buttons. A control of another kind, such as a group box, needs its own line there,
// as box 1512 has for its title.
constexpr Didascalia DIDASCALIE_VISTA[] = {
    {1001, 10150, "Tube"},          {1002, 10140, "Fin"},
    {1012, 30880, "Fin pitch"},     {1333, 70410, "Frame"},
    {1003, 70420, "Header material"}, {1472, 74710, "Customer"},
    {1524, 43070, "Flat drip tray"}, {1513, 43080, "Sloped drip tray"},
    {1514, 43000, "Outer plates"},  {1516, 43020, "Header box"},
    {1364, 43100, "Intermediate drip tray"}, {1515, 43030, "High edge"},
    {1365, 43060, "Droplet separator"}, {1366, 43210, "Duct-mounted"},
};

// Limits of the numeric inputs: temperatures in °C or °F, humidity in any
// of its four kinds, flows and duties.
constexpr double T_MIN = -459.67;   // absolute zero in °F, below any °C value too
// One ceiling for both scales: the boxes keep the same limits whether the number typed is in °C or
// °F.
constexpr double T_MAX = 2000.0;
constexpr double VALORE_MAX = 1.0e9;

// Makes a fixed-choice list whose entries come later from Riempi. Several of these stand in the
// caption column and serve as the caption of the number beside them, which is why the width
// follows the text.
CSelEdit* NuovaLista(QWidget* genitore, int id)
{
    auto* lista = new CSelEdit(genitore);
    ImpostaIdControllo(lista, id);
    lista->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // A list that names its field is never narrower than its text.
    lista->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    return lista;
}

// Makes a list of any combo class that can be built from its parent alone. The width of 16 letters
// is a starting value: the caller may set another afterwards, as the geometry list does with 24
// and the glycol list with 10.
template <class T>
T* NuovaCombo(QWidget* genitore, int id)
{
    auto* combo = new T(genitore);
    ImpostaIdControllo(combo, id);
    // A construction list shows its longest entry whole, and never less than 16 letters.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    combo->setMinimumContentsLength(16);
    return combo;
}

// Makes a numeric box that accepts values from minimo to massimo, with or without decimals. Its
// width stays between 9 and 14 average characters of its font, so the columns line up whatever the
// limits are.
CEditHNum* NuovoNumero(QWidget* genitore, int id, bool decimali, double minimo, double massimo)
{
    auto* edit = new CEditHNum(genitore);
    ImpostaIdControllo(edit, id);
    edit->SetDouble(decimali);
    edit->SetLimiti(minimo, massimo);
    edit->setMaximumWidth(edit->fontMetrics().averageCharWidth() * 14);
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 9);
    return edit;
}

// With id 0 the label gets no control id, so neither ImpostaTesti nor any other lookup by id can
// reach it, and its text stays as given here.
QLabel* NuovaEtichetta(QWidget* genitore, int id, const QString& testo = {})
{
    auto* etichetta = new QLabel(testo, genitore);
    if (id)
        ImpostaIdControllo(etichetta, id);
    return etichetta;
}

QCheckBox* NuovaCasella(QWidget* genitore, int id)
{
    auto* casella = new QCheckBox(genitore);
    ImpostaIdControllo(casella, id);
    return casella;
}

} // namespace

// The order matters: CollegaSegnali connects widgets that CreaControlli has to make first. SetDati
// lends pointers to the document's records and to the global result, which this view does not own,
// so the document must outlive the view.
CPluvinaView::CPluvinaView(CPluvinaDoc* doc, int tipoBatteria, QWidget* genitore)
    : QWidget(genitore), m_nTipoBatteria(tipoBatteria), m_pDoc(doc)
{
    m_prezzo.moltiplicatore = 1.0;
    CreaControlli();
    CollegaSegnali();
    SetDati(&m_pDoc->m_dim, &m_pDoc->m_geom, &g_risultato);
    m_pFinestraAttesa = this;
    DichiaraComandi();
}

void CPluvinaView::DichiaraComandi()
{
    GestisciComando(ID_CALCOLA, [this] {
        // The form rated as a load left it: while it shows just that, the
        // rating is of the calculation as stored, however often it is rated
        // again and whatever other screens did in between.
        const QByteArray forma = ImprontaForma();
        // The mark is renewed at each press: cleared first, then set again if the form's imprint
        // equals the one kept at load. After an edit the imprints differ and the mark stays empty;
        // putting the old entries back makes them match again.
        m_formaValutataComeCaricata.reset();
        if (m_formaCaricata && *m_formaCaricata == forma)
            m_formaValutataComeCaricata = forma;
        Calcola();
    });
    GestisciComando(ID_CARICA, [this] { CaricaCalcolo(); });
    GestisciComando(ID_OTTIMIZZA, [this] { OnOttimizza(); });
    GestisciComando(ID_OTTIMIZZA_LUNGHEZZA, [this] { OnOttimizzaLunghezza(); });
    GestisciComando(ID_RISULTATI_ULTIMO, [this] { OnRisultatiUltimoCalcolo(); });
    GestisciComando(ID_OPZIONI_CALCOLO, [this] { OnOpzioniCalcolo(); });
    GestisciComando(ID_STAMPA_TUTTI, [this] { OnStampaTutti(); });
    // The frame opens the optimisation screen on the coil this screen last
    // put into the document.
    GestisciComando(ID_MODULO_OTTIMIZZAZIONE, [this] {
        // The same test that greys the command in OnAggiornaComando, repeated here so that the
        // command does nothing when it arrives in a state where it is not offered.
        if (OnUpdateOttimizza())
            SendMessage(window(), WM_APRI_SELECTCOIL, TB_MONOFASE, 0);
    });
    GestisciComando(ID_CONTROLLO_SUCCESSIVO, [this] { focusNextChild(); });
}

// Clears the maker pointer that CollegaMaker left in the geometry. The geometry belongs to the
// document, which must therefore still exist at this point.
CPluvinaView::~CPluvinaView()
{
    theApp().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("StampaTutti"), m_bStampaTutti ? 1 : 0);
    if (m_pGeom)
        m_pGeom->pMaker = nullptr;
}

// Creates every widget with its parent, so Qt frees them with the form. In each grid r is the
// current row, and the r++ on the last widget of a row moves on to the next; a widget added to a
// row must go before that increment. Texts are mostly left empty here, since ImpostaTesti fills
// them by id.
void CPluvinaView::CreaControlli()
{
    auto* principale = new QVBoxLayout(this);
    principale->setContentsMargins(6, 0, 6, 6);
    m_banda = new CBandaIndicatori(this);
    m_editStato = m_banda->Edits();
    principale->addWidget(m_banda);

    // Geometry, duty and fluid, options: side by side where the page is wide
    // enough, the options under the others where it is not.
    auto* corpo = new CColonneACapo;
    principale->addLayout(corpo);

    // Geometry: the coil's construction and dimensions.
    auto* gruppoGeometria = new QGroupBox(this);
    auto* g = new QGridLayout(gruppoGeometria);
    m_lblGeometria = new CLabel(gruppoGeometria);
    ImpostaIdControllo(m_lblGeometria, 1011);
    m_comboGeometria = NuovaCombo<CGeometriaC>(gruppoGeometria, 1010);
    // Replaces the 16 letters that NuovaCombo has just set.
    m_comboGeometria->setMinimumContentsLength(24);
    m_btnGeometria = new CTrackLookButton(gruppoGeometria);
    ImpostaIdControllo(m_btnGeometria, 1144);
    m_comboTubi = NuovaCombo<CDAOCombo>(gruppoGeometria, 1050);
    m_comboAlette = NuovaCombo<CDAOCombo>(gruppoGeometria, 1070);
    m_comboPassoAlette = NuovaCombo<CDAOCombo>(gruppoGeometria, 1013);
    m_comboCollettori = NuovaCombo<CDAOCombo>(gruppoGeometria, 1071);
    m_btnCollettori = new CTrackLookButton(gruppoGeometria);
    ImpostaIdControllo(m_btnCollettori, 1393);
    m_comboTelaio = NuovaCombo<CDAOCombo>(gruppoGeometria, 1072);
    m_tipoLunghezza = NuovaLista(gruppoGeometria, 1484);
    // A whole number from 0 to 32767, read into an int through CampiInteri.
    m_numLunghezza = NuovoNumero(gruppoGeometria, 1019, false, 0, INT16_MAX);
    m_tipoAltezza = NuovaLista(gruppoGeometria, 1487);
    m_editAltezza = new CAltezzaEdit(gruppoGeometria);
    ImpostaIdControllo(m_editAltezza, 1051);
    m_editTubi = new CTubiEdit(gruppoGeometria);
    ImpostaIdControllo(m_editTubi, 1017);
    // These two boxes are classes of their own and do not pass through NuovoNumero, so they get
    // the same width cap of 14 characters here.
    for (QWidget* w : std::initializer_list<QWidget*>{m_editAltezza, m_editTubi})
        w->setMaximumWidth(w->fontMetrics().averageCharWidth() * 14);
    int r = 0;
    // The coil type's caption beside its list, as the other rows have theirs.
    g->addWidget(m_lblGeometria, r, 0);
    g->addWidget(m_comboGeometria, r, 1);
    g->addWidget(m_btnGeometria, r++, 2);
    // The order of this array is the order of the rows on the form, and each number is the id of
    // the caption that goes with the list.
    const std::pair<int, QWidget*> righe[] = {{1001, m_comboTubi}, {1002, m_comboAlette}, {1012, m_comboPassoAlette},
                                             {1003, m_comboCollettori}, {1333, m_comboTelaio}};
    for (const auto& [id, combo] : righe) {
        QLabel* etichetta = NuovaEtichetta(gruppoGeometria, id);
        g->addWidget(etichetta, r, 0);
        g->addWidget(combo, r, 1);
        RegistraCampo(combo, etichetta);
        // The header material row has a button in the third column, which opens the header
        // diameters (OnDiametriCollettori).
        if (id == 1003)
            g->addWidget(m_btnCollettori, r, 2);
        ++r;
    }
    g->addWidget(m_tipoLunghezza, r, 0);
    g->addWidget(m_numLunghezza, r++, 1, Qt::AlignLeft);
    // The caption registered here is itself a list. NomeCampo reads its current entry, so a
    // message about this box names the kind of length selected at that moment.
    RegistraCampo(m_numLunghezza, m_tipoLunghezza);
    // Caption 1014 names the height the selector shows; the selector stands
    // in its place, as the length's does.
    NuovaEtichetta(gruppoGeometria, 1014)->hide();
    g->addWidget(m_tipoAltezza, r, 0);
    g->addWidget(m_editAltezza, r++, 1, Qt::AlignLeft);
    RegistraCampo(m_editAltezza, m_tipoAltezza);
    QLabel* lblTubi = NuovaEtichetta(gruppoGeometria, 1056);
    g->addWidget(lblTubi, r, 0);
    g->addWidget(m_editTubi, r++, 1, Qt::AlignLeft);
    RegistraCampo(m_editTubi, lblTubi);
    // The empty row after the last one takes the spare height, which keeps the rows above together
    // at the top.
    g->setRowStretch(r, 1);
    corpo->addWidget(gruppoGeometria);

    // The duty and the air side.
    auto* colonna = new QVBoxLayout;
    auto* gruppoAria = new QGroupBox(this);
    ImpostaIdControllo(gruppoAria, 1040);
    auto* a = new QGridLayout(gruppoAria);
    m_tipoDato = NuovaLista(gruppoAria, 1032);
    // Both signs are accepted, because the one box holds whichever quantity the list beside it
    // selects.
    m_numValore = NuovoNumero(gruppoAria, 1018, true, -VALORE_MAX, VALORE_MAX);
    QLabel* gradiValore = NuovaEtichetta(gruppoAria, 1561, QStringLiteral("°C"));
    QLabel* lblTAria = NuovaEtichetta(gruppoAria, 1015);
    m_numTAria = NuovoNumero(gruppoAria, 1020, true, T_MIN, T_MAX);
    QLabel* gradiAria = NuovaEtichetta(gruppoAria, 1559, QStringLiteral("°C"));
    m_btnMiscelaAria = new QPushButton(QStringLiteral("?"), gruppoAria);
    ImpostaIdControllo(m_btnMiscelaAria, 1385);
    m_btnMiscelaAria->setMaximumWidth(m_btnMiscelaAria->fontMetrics().averageCharWidth() * 4);
    m_tipoUmidita = NuovaLista(gruppoAria, 1064);
    m_numUmidita = NuovoNumero(gruppoAria, 1021, true, -200.0, 1000.0);
    QLabel* lblPortata = NuovaEtichetta(gruppoAria, 1026);
    m_numPortataAria = NuovoNumero(gruppoAria, 1024, true, 0.0, VALORE_MAX);
    m_unitaPortataAria = NuovaLista(gruppoAria, 1062);
    m_riferimentoPortataAria = NuovaLista(gruppoAria, 1063);
    QLabel* lblGas = NuovaEtichetta(gruppoAria, 1036);
    m_comboGas = NuovaLista(gruppoAria, 1033);
    m_btnComposizione = new QPushButton(gruppoAria);
    ImpostaIdControllo(m_btnComposizione, 1384);
    m_editNomeGas = new CEditH(gruppoAria);
    ImpostaIdControllo(m_editNomeGas, 1387);
    m_editNomeGas->setReadOnly(true);
    m_checkGradi = NuovaCasella(gruppoAria, 1558);
    // Each group box has a grid of its own, so the row count starts again from 0.
    r = 0;
    a->addWidget(m_tipoDato, r, 0);
    a->addWidget(m_numValore, r, 1);
    a->addWidget(gradiValore, r++, 2);
    a->addWidget(lblTAria, r, 0);
    a->addWidget(m_numTAria, r, 1);
    a->addWidget(gradiAria, r, 2);
    a->addWidget(m_btnMiscelaAria, r++, 3);
    a->addWidget(m_tipoUmidita, r, 0);
    a->addWidget(m_numUmidita, r, 1);
    // Beside the humidity, where the flow's unit leaves room: a row less keeps
    // the duty, the fluid and the options beside one another on a 1400 px window.
    a->addWidget(m_checkGradi, r++, 2, 1, 2);
    a->addWidget(lblPortata, r, 0);
    a->addWidget(m_numPortataAria, r, 1);
    a->addWidget(m_unitaPortataAria, r++, 2, 1, 2);
    a->addWidget(m_riferimentoPortataAria, r++, 1, 1, 3);
    a->addWidget(lblGas, r, 0);
    a->addWidget(m_comboGas, r++, 1, 1, 3);
    a->addWidget(m_btnComposizione, r, 0);
    a->addWidget(m_editNomeGas, r++, 1, 1, 3);
    RegistraCampo(m_numValore, m_tipoDato);
    LegaSelettore(m_tipoDato, m_numValore, m_valoreRichiesto);
    RegistraCampo(m_numTAria, lblTAria);
    RegistraCampo(m_numUmidita, m_tipoUmidita);
    RegistraCampo(m_numPortataAria, lblPortata);
    colonna->addWidget(gruppoAria);

    // The tube side: the coil screens put their own controls here.
    m_gruppoFluido = new QGroupBox(this);
    m_layoutFluido = new QGridLayout(m_gruppoFluido);
    m_lblFluido = new CLabel(m_gruppoFluido);
    ImpostaIdControllo(m_lblFluido, 1210);
    m_comboFluido = NuovaCombo<CLiquidiCombo>(m_gruppoFluido, 1094);
    QLabel* lblTLiquido = NuovaEtichetta(m_gruppoFluido, 1016);
    m_numTLiquido = NuovoNumero(m_gruppoFluido, 1022, true, T_MIN, T_MAX);
    QLabel* gradiLiquido = NuovaEtichetta(m_gruppoFluido, 1560, QStringLiteral("°C"));
    m_unitaPortataLiquido = NuovaLista(m_gruppoFluido, 1061);
    // The lower limit is T_MIN and not 0 as for the air flow, so a negative entry down to -459.67
    // passes. Code that reads m_portataLiquido cannot take it as non-negative on the strength of
    // this box.
    m_numPortataLiquido = NuovoNumero(m_gruppoFluido, 1023, true, T_MIN, VALORE_MAX);
    m_tipoDatoLiquido = NuovaLista(m_gruppoFluido, 1065);
    m_numValoreLiquido = NuovoNumero(m_gruppoFluido, 1025, true, 0.0, VALORE_MAX);
    QLabel* lblGlicole = NuovaEtichetta(m_gruppoFluido, 1215);
    m_comboGlicole = NuovaCombo<CDAOCombo>(m_gruppoFluido, 1075);
    m_comboGlicole->setMinimumContentsLength(10);
    r = 0;
    m_layoutFluido->addWidget(m_lblFluido, r, 0);
    m_layoutFluido->addWidget(m_comboFluido, r++, 1, 1, 2);
    m_layoutFluido->addWidget(lblTLiquido, r, 0);
    m_layoutFluido->addWidget(m_numTLiquido, r, 1);
    m_layoutFluido->addWidget(gradiLiquido, r++, 2);
    m_layoutFluido->addWidget(m_unitaPortataLiquido, r, 0);
    m_layoutFluido->addWidget(m_numPortataLiquido, r++, 1);
    m_layoutFluido->addWidget(m_tipoDatoLiquido, r, 0);
    m_layoutFluido->addWidget(m_numValoreLiquido, r++, 1);
    m_layoutFluido->addWidget(lblGlicole, r, 0);
    m_layoutFluido->addWidget(m_comboGlicole, r++, 1, 1, 2);
    RegistraCampo(m_numTLiquido, lblTLiquido);
    RegistraCampo(m_numPortataLiquido, m_unitaPortataLiquido);
    RegistraCampo(m_numValoreLiquido, m_tipoDatoLiquido);
    LegaSelettore(m_tipoDatoLiquido, m_numValoreLiquido, m_valoreLiquido);
    RegistraCampo(m_comboFluido, m_lblFluido);
    colonna->addWidget(m_gruppoFluido);
    colonna->addStretch(1);
    corpo->AggiungiColonna(colonna);

    // Construction options, drawing and customer.
    auto* gruppoOpzioni = new QGroupBox(this);
    ImpostaIdControllo(gruppoOpzioni, 1512);
    auto* o = new QGridLayout(gruppoOpzioni);
    m_checkPiastre = NuovaCasella(gruppoOpzioni, 1514);
    m_checkBordoAlto = NuovaCasella(gruppoOpzioni, 1515);
    m_checkBox = NuovaCasella(gruppoOpzioni, 1516);
    m_checkBacinellaPiana = NuovaCasella(gruppoOpzioni, 1524);
    m_checkBacinellaInclinata = NuovaCasella(gruppoOpzioni, 1513);
    m_checkBacinellaIntermedia = NuovaCasella(gruppoOpzioni, 1364);
    m_checkSeparato = NuovaCasella(gruppoOpzioni, 1365);
    m_checkDaCanale = NuovaCasella(gruppoOpzioni, 1366);
    // The position in this array decides the place on the form: two boxes to a row, filled left to
    // right. Index 5, the intermediate drip tray, lands in row 5 / 2 = 2 and column 5 % 2 = 1.
    const QCheckBox* caselle[] = {m_checkPiastre, m_checkBordoAlto, m_checkBox, m_checkBacinellaPiana,
                                  m_checkBacinellaInclinata, m_checkBacinellaIntermedia, m_checkSeparato,
                                  m_checkDaCanale};
    r = 0;
    for (std::size_t i = 0; i < std::size(caselle); ++i)
        o->addWidget(const_cast<QCheckBox*>(caselle[i]), r + static_cast<int>(i) / 2, static_cast<int>(i) % 2);
    // Eight boxes, two to a row, take four rows. A ninth box would need a fifth row here, or the
    // list below would share its cell.
    r += 4;
    m_comboOpzione = NuovaCombo<CDAOCombo>(gruppoOpzioni, 1485);
    m_comboDisegni = NuovaCombo<CDisegniCombo>(gruppoOpzioni, 1486);
    o->addWidget(m_comboOpzione, r++, 0, 1, 2);
    o->addWidget(m_comboDisegni, r++, 0, 1, 2);
    m_disegno = new CRiquadroDisegno(gruppoOpzioni);
    ImpostaIdControllo(m_disegno, 1251);
    o->addWidget(m_disegno, r++, 0, 1, 2);
    m_btnCliente = new QPushButton(gruppoOpzioni);
    ImpostaIdControllo(m_btnCliente, 1472);
    m_btnModello = new CTrackLookButton(gruppoOpzioni);
    ImpostaIdControllo(m_btnModello, 1394);
    auto* cliente = new QHBoxLayout;
    cliente->addWidget(m_btnCliente);
    cliente->addWidget(m_btnModello);
    cliente->addStretch(1);
    o->addLayout(cliente, r++, 0, 1, 2);
    m_lblCliente = new CLabel(gruppoOpzioni);
    ImpostaIdControllo(m_lblCliente, 1475);
    o->addWidget(m_lblCliente, r++, 0, 1, 2);
    m_lblModello = NuovaEtichetta(gruppoOpzioni, 1476);
    o->addWidget(m_lblModello, r++, 0, 1, 2);
    m_btnConfronta = new QPushButton(gruppoOpzioni);
    ImpostaIdControllo(m_btnConfronta, 1145);
    o->addWidget(m_btnConfronta, r++, 0, 1, 2);
    o->setRowStretch(r, 1);
    corpo->addWidget(gruppoOpzioni);

    m_lblAvviso = NuovaEtichetta(this, 1508);
    m_lblAvviso->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0)"));
    m_lblAvviso->setWordWrap(true);
    principale->addWidget(m_lblAvviso);

    m_griglia = new CSelectCoilGridWnd(this);
    ImpostaIdControllo(m_griglia, 1159);
    m_griglia->setMinimumSize(385, 165);
    // Hidden until there are results to show. Its stretch factor of 1 then gives it the spare
    // height, ahead of the plain stretch added after it, which has factor 0.
    m_griglia->hide();
    principale->addWidget(m_griglia, 1);
    // Room the form leaves (no result grid yet, LUMO's shorter options) stays under it.
    principale->addStretch();

    // The combos of the group boxes tell this view of their changes.
    for (CDAOCombo* combo : std::initializer_list<CDAOCombo*>{m_comboGeometria, m_comboTubi, m_comboAlette,
                                                              m_comboPassoAlette, m_comboCollettori, m_comboTelaio,
                                                              m_comboFluido, m_comboOpzione, m_comboDisegni,
                                                              m_comboGlicole})
        combo->SetDestinatario(this);
    // Comes last because it works on the grid created above.
    ImpostaGriglia();
}

// The result grid's columns: buttons I (results) and V (fan) beside the
// print mark, the coil's code, then the values of each candidate.
void CPluvinaView::ImpostaGriglia()
{
    CParametriGriglia* p = m_griglia->Parametri();
    p->SetNumeroColonne(COLONNE_GRIGLIA);
    p->SetNumeroRighe(1);
    p->SetRigheFisse(1);
    m_griglia->setFrameShape(QFrame::NoFrame);
    // Widths are given for 96 dots per inch and scaled to the screen. At 144 dpi the factor is
    // 1.5: the button columns go from 18 to 27 pixels, the code column from 150 to 225 and the
    // value columns from 60 to 90.
    const double scala = logicalDpiX() / 96.0;
    p->SetLarghezzaColonne(1, 3, static_cast<int>(18 * scala));
    p->SetLarghezzaColonna(4, static_cast<int>(150 * scala));
    p->SetLarghezzaColonne(5, COLONNE_GRIGLIA, static_cast<int>(60 * scala));
    p->SetAltezzaPredefinita(20);
    p->SetStileIntestazioneColonne(CStileCella().Font(QStringLiteral("Arial"), 8).Grassetto(true));
    p->SetStile(CIntervalloCelle::Celle(0, 1, 0, COLONNE_GRIGLIA), CStileCella().Grassetto(true));
    p->SetTesto(0, 1, QStringLiteral("I"));
    p->SetTesto(0, 3, QStringLiteral("V"));
    // The first two ranges adjoin and hide columns 16 to 28; with 32 to 40 hidden as well, columns
    // 29 to 31 stay in view between them. Code that fills the grid has to count the hidden columns
    // too.
    p->NascondiColonne(16, 26);
    p->NascondiColonne(27, 28);
    p->NascondiColonne(32, 40);
    m_griglia->Inizializza();
}

// Ties a box to the widget that names it, for NomeCampo. Registering the same box again replaces
// its earlier caption.
void CPluvinaView::RegistraCampo(QWidget* campo, QWidget* didascalia)
{
    m_didascalie.insert(campo, didascalia);
}

// Works out the name from the caption's text at the moment of the call, so it follows both the
// language and the entry chosen in a caption list. A box with no registered caption, or with an
// empty one, is named by its object name.
QString CPluvinaView::NomeCampo(QWidget* campo) const
{
    QWidget* d = m_didascalie.value(campo);
    QString nome;
    if (auto* lista = qobject_cast<QComboBox*>(d))
        nome = lista->currentText();
    else if (auto* etichetta = qobject_cast<QLabel*>(d))
        nome = etichetta->text();
    else if (auto* pulsante = qobject_cast<QAbstractButton*>(d))
        nome = pulsante->text();
    // Trimmed before the colon is looked for, since a trailing blank would hide it: "Air flow: "
    // becomes "Air flow:" and then "Air flow".
    nome = nome.trimmed();
    if (nome.endsWith(QLatin1Char(':')))
        nome.chop(1);
    return nome.isEmpty() ? campo->objectName() : nome;
}

namespace {

// The entries of a list in the language of the moment, the user's choice kept.
void Riempi(CSelEdit* lista, const QStringList& testi)
{
    // The choice is kept by position, so it has to be read before Init replaces the entries. With
    // nothing selected (-1), or a position the new list no longer has, the first entry is taken:
    // position 5 in a list of four goes back to 0.
    const int scelta = lista->currentIndex();
    // Keeps the refill from being announced as a change of selection to whoever listens to this
    // list.
    const QSignalBlocker blocco(lista);
    lista->Init(testi);
    lista->setCurrentIndex(scelta >= 0 && scelta < lista->count() ? scelta : 0);
}

// The edition's frames as "1.5mm Galvanised steel", the material in the
// working language.
} // namespace

// The position of an entry is its meaning: the handlers and OnUpdateOttimizza go by currentIndex,
// and Riempi restores the choice by position. New entries belong at the end; moving one changes
// what an index stands for.
void CPluvinaView::ImpostaTestiListe()
{
    const auto riempi = Riempi;
    const auto t = [](long id) { return TestoVista(id); };
    riempi(m_tipoDato, {t(10170), t(10180), t(10190), t(10200), t(10185)});
    riempi(m_unitaPortataAria, {t(10210), t(10220), t(10230), t(10240), t(10250), QStringLiteral("ft³/h"),
                                QStringLiteral("CFM")});
    riempi(m_tipoUmidita, {t(10310), t(10320), t(10330), t(10340)});
    riempi(m_riferimentoPortataAria, {t(10370), t(10380), t(10390), t(40030)});
    riempi(m_comboGas, {t(52010), t(52050), t(52060), t(52130), t(TV_DEFINITO_UTENTE), t(52180), t(52190),
                        t(52250)});
}

// Can be run again at any time, as after a change of language: it rewrites texts and keeps the
// positions chosen in the lists. The lists of ImpostaTestiListe are refilled for an input form
// (m_bInput) alone, while the length and height selectors are refilled in every case.
void CPluvinaView::ImpostaTesti()
{
    if (m_bInput)
        ImpostaTestiListe();
    for (const Didascalia& d : DIDASCALIE_VISTA) {
        // A control that is not found, or is neither label nor button, fails both casts below and
        // is passed over.
        QWidget* w = TrovaControllo<QWidget>(this, d.id);
        const QString testo = TestoVista(d.testo, d.predefinito);
        if (auto* etichetta = qobject_cast<QLabel*>(w))
            etichetta->setText(testo);
        else if (auto* pulsante = qobject_cast<QAbstractButton*>(w))
            pulsante->setText(testo);
    }
    m_lblGeometria->SetText(TestoVista(20680, "Geometry"));
    m_lblFluido->SetText(TestoVista(10130, "Fluid"));
    // From here on the controls are used without a null test, so each id must belong to a control
    // of the type named. Whoever removes one of these labels from CreaControlli has to remove its
    // line here.
    TrovaControllo<QLabel>(this, 1015)->setText(TestoVista(20290, "Air inlet temperature"));
    TrovaControllo<QLabel>(this, 1026)->setText(TestoVista(10070, "Air flow"));
    TrovaControllo<QLabel>(this, 1036)->setText(TestoVista(40040, "Air side"));
    TrovaControllo<QLabel>(this, 1056)->setText(TestoVista(10030, "Tubes per row"));
    TrovaControllo<QLabel>(this, 1016)->setText(TestoVista(10080, "Liquid inlet temperature (°C)"));
    TrovaControllo<QLabel>(this, 1215)->setText(TestoVista(10450, "Glycol"));
    Riempi(m_tipoLunghezza, {TestoVista(10050), TestoVista(10053)});
    Riempi(m_tipoAltezza, {TestoVista(10055), TestoVista(10054)});
    // Read after the selector was refilled, so that the index is the one now in force. The caption
    // mirrors the selector's two entries: index 1 gives text 10054, index 0 gives 10055.
    TrovaControllo<QLabel>(this, 1014)->setText(TestoVista(m_tipoAltezza->currentIndex() == 1 ? 10054 : 10055));
    TrovaControllo<QGroupBox>(this, 1512)->setTitle(TestoVista(42000, "Construction options"));
    m_checkGradi->setText(TestoVista(222140, "Switch °C <-> °F"));
    m_btnConfronta->setText(TestoVista(48070, "Compare solutions"));
    OnSelchangeGas();
    // The language's texts may have been edited under the same language.
    if (m_banda)
        m_banda->Aggiorna(true);
}

QCheckBox* CPluvinaView::CheckDi(int id) const
{
    return TrovaControllo<QCheckBox>(this, id);
}

// The construction-option boxes and their settings say the same thing both ways.
void CPluvinaView::ScambiaOpzioni(bool salva)
{
    // Each pair joins a box to a global setting that the other coil screens use as well, so the
    // settings hold what the last screen to save wrote. That is why a screen brought to the front
    // saves its boxes again (WM_TAB_ATTIVATO).
    const std::pair<QCheckBox*, int*> coppie[] = {
        {m_checkBacinellaPiana, &g_bacinellaPiana},   {m_checkBacinellaInclinata, &g_bacinellaInclinata},
        {m_checkBordoAlto, &g_bordoAlto},             {m_checkPiastre, &g_piastreEsterne},
        {m_checkBacinellaIntermedia, &g_bacinellaIntermedia}, {m_checkSeparato, &g_separato},
        {m_checkDaCanale, &g_daCanale},               {m_checkBox, &g_boxCollettori}};
    for (const auto& [casella, impostazione] : coppie) {
        if (salva) {
            *impostazione = casella->isChecked() ? 1 : 0;
        } else {
            // The handlers hang on clicked, which setChecked does not emit; the blocker silences
            // toggled too, so loading the boxes is not taken for a user's action.
            const QSignalBlocker blocco(casella);
            casella->setChecked(*impostazione != 0);
        }
    }
}

// Reads one box and does the complaining itself: on a refused entry it shows the field's name with
// the reason, then selects the text for retyping. Callers just stop and pass the false on, without
// a second message.
bool CPluvinaView::LeggiNumero(CEditHNum* campo, double& valore)
{
    QString motivo;
    if (campo->Leggi(valore, &motivo))
        return true;
    // Both values go into a single arg call, which replaces the two markers in one pass: a percent
    // sign in the field's name cannot be taken for the second marker.
    MessageBox(TestoVista(TV_CAMPO_NON_VALIDO, "%1: %2").arg(NomeCampo(campo), motivo), {}, MB_ICONWARNING);
    campo->setFocus(Qt::OtherFocusReason);
    campo->selectAll();
    return false;
}

bool CPluvinaView::LeggiNumero(CEditHNum* campo, int& valore)
{
    double letto = 0.0;
    if (!LeggiNumero(campo, letto))
        return false;
    // Cuts the decimals off towards zero, 12.9 giving 12. The box's limits have to lie within the
    // range of an int for this to hold. On a refused entry this line is not reached and valore
    // keeps what it had.
    valore = static_cast<int>(letto);
    return true;
}

// Saving stops at the first box that is refused; the values of the boxes before it are already
// stored by then. Loading writes each box silently and returns true.
bool CPluvinaView::ScambiaNumeri(bool salva, std::initializer_list<std::pair<CEditHNum*, double*>> numeri)
{
    for (const auto& [campo, valore] : numeri) {
        if (!salva) {
            const QSignalBlocker blocco(campo);
            campo->SetValore(*valore);
        } else if (!LeggiNumero(campo, *valore)) {
            return false;
        }
    }
    return true;
}

// The single list of decimal boxes and the members behind them, used by ScambiaDati, LasciaCampi
// and RiprendiCampi, so a box added here takes part in all three. Its order is the order of
// reading, and so decides which of several wrong entries is reported first.
std::vector<CPluvinaView::CampoNumerico> CPluvinaView::CampiReali()
{
    return {{m_numValore, &m_valoreRichiesto}, {m_numValoreLiquido, &m_valoreLiquido}, {m_numPortataAria, &m_portataAria},
            {m_numUmidita, &m_umidita},        {m_numTAria, &m_tAria},                {m_numPortataLiquido, &m_portataLiquido},
            {m_numTLiquido, &m_tLiquido}};
}

// The counterpart of CampiReali for whole numbers. ScambiaDati reads these before the decimal
// boxes, and does so on forms without m_bInput too.
std::vector<std::pair<CEditHNum*, int*>> CPluvinaView::CampiInteri()
{
    return {{m_editTubi, &m_nTubi}, {m_numLunghezza, &m_nLunghezza}, {m_editAltezza, &m_nAltezza}};
}

// With salva true it carries the form into the members, the option settings and the geometry; with
// false it goes the other way. A false return means a box was refused and the user already told.
// The boxes read before it have updated their members by then, but the option settings and the fin
// kind are untouched, so the caller must not go on to a calculation.
bool CPluvinaView::ScambiaDati(bool salva)
{
    const std::vector<CampoNumerico> numeri = CampiReali();
    const std::vector<std::pair<CEditHNum*, int*>> interi = CampiInteri();
    if (salva) {
        for (const auto& [campo, valore] : interi)
            if (!LeggiNumero(campo, *valore))
                return false;
        // A box that is both hidden and empty is skipped and its member keeps the old value; a
        // hidden box with text in it is still read and checked. isVisibleTo asks whether the box
        // would show if this form did, so the answer is right even while the form sits behind
        // another tab.
        if (m_bInput)
            for (const auto& [campo, valore] : numeri)
                if (campo->isVisibleTo(this) || !campo->text().isEmpty())
                    if (!LeggiNumero(campo, *valore))
                        return false;
        ScambiaOpzioni(true);
        // The coil screens share one geometry: the fin kind is the one this
        // screen shows, not the one another screen was switched to.
        m_pGeom->tuboLiscio = m_comboGeometria->IsTuboLiscio();
        m_pGeom->spiroidale = m_comboGeometria->IsSpiroidale();
        return true;
    }
    // The blockers keep the boxes from reporting these values as changes while the form is half
    // filled.
    for (const auto& [campo, valore] : interi) {
        const QSignalBlocker blocco(campo);
        campo->SetValore(*valore);
    }
    if (m_bInput)
        for (const auto& [campo, valore] : numeri) {
            const QSignalBlocker blocco(campo);
            campo->SetValore(*valore);
        }
    // The numbers shown now are those of the entries shown now.
    for (SelettoreValore& s : m_selettoriValore)
        s.significato = s.selettore->currentIndex();
    // Takes the boxes from the global settings, so settings that came with a stored calculation
    // must be in place before this is called.
    ScambiaOpzioni(false);
    // The values shown may come with settings of their own (a stored calculation's).
    DisegnaIndicatori();
    return true;
}

// Keeps, for each box, its text and the value its member holds at that moment. The two may differ,
// as when a number was typed and not yet read. RiprendiCampi uses the pair on the way back.
void CPluvinaView::LasciaCampi()
{
    m_campiLasciati.clear();
    for (const auto& [campo, valore] : CampiReali())
        m_campiLasciati.push_back({campo, campo->text(), *valore});
    for (const auto& [campo, valore] : CampiInteri())
        m_campiLasciati.push_back({campo, campo->text(), static_cast<double>(*valore)});
}

void CPluvinaView::RiprendiCampi()
{
    // The value each member holds now, whole numbers widened to double as LasciaCampi did, so that
    // both kinds are compared in the same way.
    std::map<const CEditHNum*, double> ora;
    for (const auto& [campo, valore] : CampiReali())
        ora[campo] = *valore;
    for (const auto& [campo, valore] : CampiInteri())
        ora[campo] = *valore;
    // A text comes back if its member still has the value it was left with. With m_tAria at 20 and
    // "25" typed but unread, a redraw shows 20 and the typed 25 is restored; had a loaded
    // calculation set the member to 18, the new number would stay. Exact comparison is right here,
    // since both sides are plain copies of the same member.
    for (const CampoLasciato& l : m_campiLasciati)
        if (ora[l.campo] == l.valore && l.campo->text() != l.testo) {
            const QSignalBlocker blocco(l.campo);
            l.campo->setText(l.testo);
        }
    // The saved texts serve for one return; a second call finds nothing to restore.
    m_campiLasciati.clear();
}

// Connects to signals that Qt emits for the user's own actions (activated, textEdited, clicked),
// so filling lists and boxes from code does not set off the handlers. Code that changes a control
// and needs the consequences has to call the handler itself.
void CPluvinaView::CollegaSegnali()
{
    const auto scelta = [this](QComboBox* combo, void (CPluvinaView::*gestore)()) {
        connect(combo, &QComboBox::activated, this, [this, gestore] { (this->*gestore)(); });
    };
    scelta(m_riferimentoPortataAria, &CPluvinaView::OnSelchangeRiferimentoPortata);
    scelta(m_comboGas, &CPluvinaView::OnSelchangeGas);
    scelta(m_comboAlette, &CPluvinaView::OnSelchangeAletta);
    scelta(m_tipoLunghezza, &CPluvinaView::OnSelchangeAltezza);
    scelta(m_tipoAltezza, &CPluvinaView::OnSelchangeTipoAltezza);
    // Not passed through the helper, which takes handlers returning void: OnAggiornaPassoAlette
    // returns a value, which the WM_GEOMETRIA_CAMBIATA message passes back.
    connect(m_comboTubi, &QComboBox::activated, this, [this] { OnAggiornaPassoAlette(); });
    scelta(m_tipoDato, &CPluvinaView::OnSelchangeTipoCalcolo);
    scelta(m_comboTelaio, &CPluvinaView::OnSelchangeTelaio);
    scelta(m_comboPassoAlette, &CPluvinaView::OnSelchangePassoAlette);
    scelta(m_unitaPortataAria, &CPluvinaView::OnSelchangeUnitaPortata);
    scelta(m_comboDisegni, &CPluvinaView::OnSelchangeDisegno);
    scelta(m_comboOpzione, &CPluvinaView::OnSelchangeOpzione);
    // An entry the user picks is the user's, whatever a rule chose before.
    for (CDAOCombo* lista : {m_comboTubi, m_comboAlette, m_comboCollettori})
        connect(lista, &QComboBox::activated, this, [this, lista] {
            // Drops the notes of rule-made choices for this list. Qt calls slots in the order they
            // were connected, so this runs after the handlers of the tube and fin lists above, and
            // a note they make for the same list is dropped as well.
            std::erase_if(m_scelteRegolate, [lista](const SceltaRegolata& r) { return r.lista == lista; });
        });
    m_tipoDato->installEventFilter(this);
    for (CEditHNum* edit : std::initializer_list<CEditHNum*>{m_editTubi, m_numValore, m_numLunghezza, m_numUmidita,
                                                             m_numPortataAria, m_numValoreLiquido, m_editAltezza})
        connect(edit, &QLineEdit::textEdited, this, &CPluvinaView::OnModificaDati);
    const std::pair<QCheckBox*, void (CPluvinaView::*)()> caselle[] = {
        {m_checkPiastre, &CPluvinaView::OnPiastreEsterne},
        {m_checkBordoAlto, &CPluvinaView::OnBordoAlto},
        {m_checkBox, &CPluvinaView::OnBoxCollettori},
        {m_checkBacinellaPiana, &CPluvinaView::OnBacinellaPiana},
        {m_checkBacinellaInclinata, &CPluvinaView::OnBacinellaInclinata},
        {m_checkBacinellaIntermedia, &CPluvinaView::OnBacinellaIntermedia},
        {m_checkSeparato, &CPluvinaView::OnSeparato},
        {m_checkDaCanale, &CPluvinaView::OnDaCanale},
        {m_checkGradi, &CPluvinaView::OnSwitchGradi}};
    // The handler's pointer is copied into the lambda, because the array it comes from is local
    // and gone by the time a click arrives.
    for (const auto& [casella, gestore] : caselle)
        connect(casella, &QCheckBox::clicked, this, [this, g = gestore] { (this->*g)(); });
    connect(m_btnGeometria, &QAbstractButton::clicked, this, &CPluvinaView::OnTipoAletta);
    connect(m_btnCollettori, &QAbstractButton::clicked, this, &CPluvinaView::OnDiametriCollettori);
    connect(m_btnModello, &QAbstractButton::clicked, this, &CPluvinaView::OnModelloCliente);
    connect(m_btnCliente, &QPushButton::clicked, this, &CPluvinaView::OnSelezioneCliente);
    connect(m_btnConfronta, &QPushButton::clicked, this, &CPluvinaView::OnConfrontaSoluzioni);
    connect(m_btnComposizione, &QPushButton::clicked, this, &CPluvinaView::OnComposizione);
    connect(m_btnMiscelaAria, &QPushButton::clicked, this, &CPluvinaView::OnMisceleAria);
}

// Starts the screen on a new calculation and fills what the constructor left empty. It writes to
// the shared document and to the global result, so a screen started while others are in use goes
// through OnInitialUpdateDifferito, which puts the shared state back.
void CPluvinaView::OnInitialUpdate()
{
    CPluvinaApp& app = theApp();
    // Zero rows means no results: RisultatiDisponibili tests this field, so whatever was rated
    // before no longer counts as available.
    g_risultato.ranghi = 0;
    g_risultato.ranghiMin = 0;
    m_pDoc->m_geom.pMaker = nullptr;
    SetDati(&m_pDoc->m_dim, &m_pDoc->m_geom, &g_risultato);

    // Frame list of the edition; geometry list and its dependants; fluids.
    CaricaListaTelai(m_comboTelaio, app.m_pConnBatterie, g_nDitta);
    // The geometry list is given the lists that depend on it, and can then refill them when asked,
    // as CaricaComboDipendenti does after a change of language.
    m_comboGeometria->Init(app.m_pConnBatterie, m_comboPassoAlette, m_comboTubi, m_comboAlette, m_editTubi,
                           m_comboTelaio, m_comboCollettori, false);
    // The height and the number of tubes per row are linked quantities, so each of the two boxes
    // is given the other.
    m_editTubi->SetAltezza(m_editAltezza);
    m_editAltezza->SetTubi(m_editTubi);
    m_comboFluido->SetColumns(app.m_pConnBatterie, 0, 1);
    // When the query cannot be opened the list is simply not loaded, and the form starts without
    // its fluids.
    if (m_comboFluido->Open(QStringLiteral("LIQUID: FILTRO SU FASE"), CDAOCombo::SORGENTE_QUERY, 1))
        m_comboFluido->Load();
    m_comboFluido->SetNotifica(true);
    // The drawings have a connection of their own, which may be missing or fail to come back. In
    // that case these two lists get no source and the rest of the form still starts.
    if (app.m_pConnDiscfg && app.m_pConnDiscfg->Ripristina()) {
        m_comboOpzione->SetColumns(app.m_pConnDiscfg, 0, 1);
        m_comboDisegni->SetColumns(app.m_pConnDiscfg, 0, 1);
    }
    // For this edition the comparison button needs the Prezzi option; a missing entry reads as 0
    // and hides it like an explicit 0.
    if (g_nDitta == DITTA_JOV && app.GetProfileInt(QStringLiteral("JOV"), QStringLiteral("Prezzi"), 0) == 0)
        m_btnConfronta->hide();
    ImpostaTesti();

    m_btnCollettori->LoadBitmaps(209, 209, 209);
    m_btnCollettori->SetBitmapOnly(true);
    m_btnGeometria->LoadBitmaps(217, 217, 217);
    m_btnGeometria->SetBitmapOnly(true);
    if (g_nDitta == DITTA_LUMO)
        MostraOpzioniCostruttive(false);
    if (m_bInput) {
        m_tipoDato->SetTextColor(QColor(255, 0, 0));
        // The stored choice is taken up by an input form of battery type 1 or lower; the other
        // types leave the member as it was. The destructor writes the value back under the same
        // key.
        m_bStampaTutti = app.GetProfileInt(QStringLiteral("Options"), QStringLiteral("StampaTutti"), 0) == 1
                         && m_nTipoBatteria <= 1;
    }
    m_lblGeometria->SetFontBold(true);
    m_lblCliente->SetTextColor(QColor(0, 128, 0)).SetFontBold(true);
    m_disegno->SetDisegno(Disegno());
    DisegnaIndicatori();
    update();
}

void CPluvinaView::OnInitialUpdateDifferito()
{
    // The first update starts a new calculation of this screen, which the
    // screen keeps as its own; the document and the settings go back to
    // what the other screens left there.
    CStatoCondiviso condiviso(*m_pDoc);
    // The steps depend on their order. The shared state is held in condiviso before the document
    // returns to its starting records; Esce then takes the new calculation out of the document for
    // this screen, and has to do so before Ripristina overwrites it with what the other screens
    // had.
    m_pDoc->RiprendiRecordAvvio();
    OnInitialUpdate();
    m_calcolo.Esce(*m_pDoc);
    condiviso.Ripristina(*m_pDoc);
}

// Null when the program has registered no drawing service, so whoever uses the result has to allow
// for a form without a drawing.
CDisegnoBatteria* CPluvinaView::Disegno() const
{
    return ServiziVista().disegno ? ServiziVista().disegno(*m_pDoc) : nullptr;
}

// Program messages travel as Qt events. A number of 0 marks an ordinary event, which goes to
// QWidget; any other number vouches for the cast to CMessaggio below. Returning true means
// handled, and SetRisultato carries the answer back to the sender.
bool CPluvinaView::event(QEvent* evento)
{
    const int messaggio = CMessaggio::NumeroDi(evento);
    if (!messaggio)
        return QWidget::event(evento);
    auto* m = static_cast<CMessaggio*>(evento);
    // A row number in the grid messages alone; WM_AGGIORNA_INDICATORI gives the same parameter
    // another meaning.
    const int riga = static_cast<int>(m->wParam());
    switch (messaggio) {
    case WM_OPZIONI_CAMBIATE: {
        // The lists come back in the new language with the user's choices.
        CDAOCombo* const scelte[] = {m_comboFluido, m_comboTubi, m_comboAlette, m_comboCollettori, m_comboTelaio};
        // The choices are noted by value, not by position, because the reloaded lists may be
        // sorted differently in the new language. A negative value means nothing was chosen and is
        // not selected again.
        std::array<long, std::size(scelte)> valori{};
        for (std::size_t i = 0; i < std::size(scelte); ++i)
            valori[i] = scelte[i]->RetrieveValue();
        // Whether a pitch was chosen is noted apart from its value: with no selection the text
        // converts to 0, which would otherwise look like a choice.
        const bool passoScelto = m_comboPassoAlette->currentIndex() >= 0;
        const double passo = m_comboPassoAlette->RetrieveCol(1).toDouble(); // mm
        if (m_comboFluido->Riapri())
            m_comboFluido->Load();
        CaricaListaTelai(m_comboTelaio, theApp().m_pConnBatterie, g_nDitta);
        ScriviCliente();
        // The construction option and the drawing keep the choice, not the words.
        for (CDAOCombo* lista : {static_cast<CDAOCombo*>(m_comboOpzione), static_cast<CDAOCombo*>(m_comboDisegni)}) {
            // Silenced from the reload to the reselection, so the passing state of an emptied list
            // is not reported as a change.
            const QSignalBlocker blocco(lista);
            const long scelta = lista->RetrieveValue();
            if (lista->Riapri())
                lista->Load();
            if (scelta >= 0)
                lista->SelectValue(scelta);
        }
        // Refills the lists that hang on the geometry, and so has to come before the noted choices
        // are selected again below; done later, it would discard them.
        m_comboGeometria->CaricaComboDipendenti();
        for (std::size_t i = 0; i < std::size(scelte); ++i)
            if (valori[i] >= 0)
                scelte[i]->SelectValue(valori[i]);
        if (passoScelto)
            m_comboPassoAlette->SelectValue(passo);
        m->SetRisultato(-1);
        return true;
    }
    case WM_DITTA_CAMBIATA:
        // The frames of the new edition are loaded first, and then the geometry list, which works
        // with the frame list it was given in OnInitialUpdate.
        CaricaListaTelai(m_comboTelaio, theApp().m_pConnBatterie, g_nDitta);
        m_comboGeometria->Ricarica(true);
        update(0, 0, 100, 200);
        theApp().ResetDatiCalcolo();
        DisegnaIndicatori();
        return true;
    case WM_TAB_ATTIVATO:
        // The construction options are settings of the calculation in front:
        // this screen's boxes make them again, whatever another screen's
        // calculation set them to meanwhile.
        ScambiaOpzioni(true);
        // Every coil screen shows the side panes: the form does not shift
        // from one coil tab to the next.
        if (QWidget* frame = window(); frame != this)
            SendMessage(frame, WM_MOSTRA_PANNELLI, 1, 1);
        DisegnaIndicatori();
        // The refrigerant screens make the document theirs, so that a stored
        // calculation opened here finds its construction options and drawings
        // (the single-phase screen does this in its own activation).
        if (m_nTipoBatteria != TB_MONOFASE) {
            m_pDoc->m_nTipoCalcolo = m_nTipoBatteria;
            m_pDoc->m_nCategoria = CategoriaDisegni();
            // The drawing shown is this screen's.
            if (m_comboDisegni->currentIndex() >= 0)
                OnSelchangeDisegno();
        }
        m->SetRisultato(-1);
        return true;
    case WM_TAB_DISATTIVATO: {
        // First of all, while the texts and members are still as the user left them.
        LasciaCampi();
        // The choices go into the geometry shared with the other screens, so the one opened next
        // finds this coil there.
        geom& g = *m_pGeom;
        g.idGeometria = static_cast<int>(m_comboGeometria->RetrieveValue());
        g.tubo.id = static_cast<int>(m_comboTubi->RetrieveValue());
        // A smooth tube has no fins: its fin id is stored as -1 and, below, its fin pitch as 0,
        // whatever entries the two lists still show.
        g.aletta.id = g.tuboLiscio ? -1 : static_cast<int>(m_comboAlette->RetrieveValue());
        g.telaio.id = static_cast<int>(m_comboTelaio->RetrieveValue());
        g.collettoreIn.materiale = static_cast<int>(m_comboCollettori->RetrieveValue());
        g.passoAletta = g.tuboLiscio ? 0.0 : m_comboPassoAlette->RetrieveCol(1).toDouble();
        LasciaScelteUtente();
        // Gives the geometry the document's rules and current customer, for the screen that takes
        // over.
        CollegaMaker();
        m->SetRisultato(1);
        return true;
    }
    case WM_GEOMETRIA_CAMBIATA:
        // The sender gets the handler's own return value as the answer.
        m->SetRisultato(OnAggiornaPassoAlette());
        return true;
    case WM_AGGIORNA_INDICATORI:
        // 1: the construction options were set elsewhere (a price page): the boxes follow.
        if (m->wParam() == 1) {
            // Settings to boxes, the opposite direction to WM_TAB_ATTIVATO: here the settings are
            // the newer side, and saving the boxes would undo what the price page set.
            ScambiaOpzioni(false);
            RidisegnaDisegno();
        }
        DisegnaIndicatori();
        m->SetRisultato(1);
        return true;
    case WM_RIGA_RISULTATI:
        // The results and fan buttons of the grid are handled for the single-phase type. For the
        // other types the event is returned as not handled and no answer is set.
        if (m_nTipoBatteria != TB_MONOFASE)
            return false;
        m->SetRisultato(OnRigaRisultati(riga));
        return true;
    case WM_RIGA_VENTILATORE:
        if (m_nTipoBatteria != TB_MONOFASE)
            return false;
        m->SetRisultato(OnRigaVentilatore(riga));
        return true;
    case WM_GRIGLIA_DOPPIOCLICK:
        m->SetRisultato(OnGrigliaDoppioClick(riga));
        return true;
    default:
        return QWidget::event(evento);
    }
}

// An empty answer means this view has no say about the command, as opposed to a state that
// disables it.
std::optional<CVistaTab::StatoComando> CPluvinaView::OnAggiornaComando(int id) const
{
    switch (id) {
    case ID_RISULTATI_ULTIMO: return StatoComando{OnUpdateRisultatiUltimoCalcolo(), false};
    case ID_MODULO_OTTIMIZZAZIONE: return StatoComando{OnUpdateOttimizza(), false};
    default: return std::nullopt;
    }
}

// Offered on the single-phase screen unless the fourth entry of the duty list (index 3, text
// 10200) is selected; the test goes by position, so it relies on the order in ImpostaTestiListe.
bool CPluvinaView::OnUpdateOttimizza() const
{
    return m_nTipoBatteria == TB_MONOFASE && m_tipoDato && m_tipoDato->currentIndex() != 3;
}

// A results sheet registered by the program takes the place of the built-in one. It receives the
// calculation's id, where the built-in sheet receives the document itself and this view as parent.
int CPluvinaView::SchedaRisultati(risultato* r, const risultato* r2, int tempoMs, int tipo)
{
    if (const auto& scheda = ServiziVista().schedaRisultati)
        return scheda(r, r2, tempoMs, m_pDoc->m_nIdCalcolo, tipo);
    return MostraSchedaRisultati(*m_pDoc, r, r2, tempoMs, tipo, this);
}

// Relies on the zero that OnInitialUpdate puts in the row count; any other count is taken as a
// finished rating.
bool CPluvinaView::RisultatiDisponibili() const
{
    return m_pRisultati && m_pRisultati->ranghi != 0;
}

// The cast crosses from the widget side to the batch interface of the same object. A view without
// that interface, or a null pointer, is left alone. The view linked here shares the document's
// records with this one and sees every change made to them.
void CPluvinaView::CollegaDati(QWidget* vista)
{
    if (auto* multi = dynamic_cast<CMultiCalc*>(vista))
        multi->SetDati(&m_pDoc->m_dim, &m_pDoc->m_geom, &g_risultato);
}

// CollegaDati plus the battery type, for a view that is to calculate the same kind of coil as this
// one.
void CPluvinaView::PassaDati(QWidget* vista)
{
    CollegaDati(vista);
    if (auto* multi = dynamic_cast<CMultiCalc*>(vista))
        multi->m_nTipo = m_nTipoBatteria;
}

// The pointer refers to the maker inside the document, so nobody may free it through the geometry.
// The customer's id is copied at this moment: after a change of customer the maker keeps the old
// one until this runs again.
void CPluvinaView::CollegaMaker()
{
    m_pGeom->pMaker = &m_pDoc->m_maker;
    m_pDoc->m_maker.m_nIdCliente = m_pDoc->m_nIdCliente;
}

// The settings behind the indicators can change while the form is hidden, so they are drawn afresh
// each time it appears.
void CPluvinaView::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    DisegnaIndicatori();
}
