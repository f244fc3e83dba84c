// The coil optimisation screen: its form, the coil description band, the
// result grid and what happens when its tab is shown and left.
#include "CSelectCoilView.h"

#include "CStampaRigheBatch.h"
#include "CostruzioneDaListe.h"

#include "CCalcoloOpt.h"
#include "CDAOCombo.h"
#include "CEditHNum.h"
#include "CLabel.h"
#include "CLanguage.h"
#include "CLiquidiCombo.h"
#include "CParametriGriglia.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CSelectCoilGridWnd.h"
#include "CStileCella.h"
#include "CIntervalloCelle.h"
#include "ColonneRisultati.h"
#include "Fluidi.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "LarghezzeColonne.h"
#include "Messaggi.h"
#include "NumeriLingua.h"
#include "TestiOttimizza.h"
#include "TestiVista.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The side ratios offered after "any" (entry 0), in the order of their index.
constexpr const char* RAPPORTI_LATI[] = {"1:1", "1:1.25", "1:1.5", "1:2", "1:2.5", "1:3", "1:4", "1:5"};

// The section under which the grid's column widths are kept.
const QString SEZIONE_GRIGLIA = QStringLiteral("SelectCoilRisGrid");

// Caption and value labels of the coil description band, with the working
// language's text of each caption.
struct VoceDescrizione {
    int idDidascalia;
    int idValore;
    // Text id that ImpostaTesti hands to TestoVista, with predefinito as the text to go with it.
    long testo;
    const char* predefinito;
};
// The order counts twice: CreaModulo lays the entries out by index, and DescriviBatteria fills
// m_valori by fixed positions 0 to 5 in this same sequence. m_didascalie and m_valori have six
// places, so another entry needs larger arrays in the header, a value in DescriviBatteria and room
// in the band's layout.
constexpr VoceDescrizione DESCRIZIONE[] = {
    {1351, 1352, 10010, "Coil type"}, {1002, 1353, 10140, "Fin"},   {1001, 1354, 10150, "Tube"},
    {1311, 1357, 70410, "Frame"},     {1310, 1355, 70420, "Header material"}, {1003, 1356, 10130, "Fluid"},
};

// Makes a number field whose accepted range is set at creation, so that Leggi can refuse a figure
// with its reason when LeggiModulo reads the form. The parent widget owns the field.
CEditHNum* NuovoNumeroOttimizza(QWidget* genitore, int id, bool decimali, double minimo, double massimo)
{
    auto* edit = new CEditHNum(genitore);
    ImpostaIdControllo(edit, id);
    edit->SetDouble(decimali);
    edit->SetLimiti(minimo, massimo);
    // Widths follow the field's own font: room for 8 to 11 average characters, whatever the
    // screen's scaling.
    const int carattere = edit->fontMetrics().averageCharWidth();
    edit->setMinimumWidth(carattere * 8);
    edit->setMaximumWidth(carattere * 11);
    return edit;
}

// A label with an id can be found again by TrovaControllo, which is how ImpostaTesti gives it its
// text in the working language. Id 0 is for labels with a fixed text, such as units, or reached
// through a member.
QLabel* EtichettaOttimizza(QWidget* genitore, int id, const QString& testo = {})
{
    auto* etichetta = new QLabel(testo, genitore);
    if (id)
        ImpostaIdControllo(etichetta, id);
    return etichetta;
}

} // namespace

// CreaModulo must run before ImpostaGriglia, which works on the m_grid it creates. The captions
// are still empty when the constructor ends; OnInitialUpdate writes them together with the form's
// starting values.
CSelectCoilView::CSelectCoilView(CPluvinaDoc* doc, QWidget* genitore) : QWidget(genitore), m_pDoc(doc)
{
    m_info.cambio = 1.0;
    GestisciComando(ID_ESEGUI, [this] { OnEsegui(); });
    GestisciComando(ID_AGGIUNGI, [this] { OnAggiungiBatteria(); });
    GestisciComando(ID_STAMPA_PAGINA, [this] { OnStampa(); });
    GestisciComando(ID_STAMPA_SELEZIONATE, [this] { OnStampaTutti(); });
    GestisciComando(ID_OPZIONI, [this] { OnOpzioni(); });
    GestisciComando(ID_INVIO, [this] { focusNextChild(); });
    GestisciComando(ID_NESSUNO, [] {});
    CreaModulo();
    ImpostaGriglia();
    // Points the batch side at the screen's own records. PrendiBatteria later compares m_pDim with
    // &m_dim to notice that the frame has linked other records.
    SetDati(&m_dim, &m_geom, &m_risultato);
}

// Defined here and not in the header, where CLanguage and CStampaRigheBatch are only declared: the
// unique_ptr members need the complete types to delete them.
CSelectCoilView::~CSelectCoilView() = default;

// Stacks three blocks in one vertical layout: the description band, the limits of the search and
// the grid. The widgets are children of the view or of their frame, so Qt deletes them and the
// members are plain pointers.
void CSelectCoilView::CreaModulo()
{
    auto* principale = new QVBoxLayout(this);
    principale->setContentsMargins(5, 5, 5, 5);

    // The coil description band: captions in yellow, values in white.
    auto* banda = new QFrame(this);
    ImpostaIdControllo(banda, 1379);
    // A plain frame does not paint its background by itself; without this the Window colour set
    // below would not show.
    banda->setAutoFillBackground(true);
    // The shadow colour of the buttons, dark enough for white and yellow text.
    const QColor sfondo = palette().color(QPalette::Dark).darker(160);
    QPalette tavolozza = banda->palette();
    tavolozza.setColor(QPalette::Window, sfondo);
    banda->setPalette(tavolozza);
    auto* righeBanda = new QGridLayout(banda);
    righeBanda->setContentsMargins(8, 4, 8, 4);
    righeBanda->setHorizontalSpacing(10);
    righeBanda->setVerticalSpacing(2);
    for (std::size_t i = 0; i < std::size(DESCRIZIONE); ++i) {
        auto* didascalia = new CLabel(banda);
        ImpostaIdControllo(didascalia, DESCRIZIONE[i].idDidascalia);
        didascalia->SetTextColor(QColor(255, 255, 0)).SetBkColor(sfondo).SetFontBold(true).SetFontName(QStringLiteral("Verdana"));
        auto* valore = new CLabel(banda);
        ImpostaIdControllo(valore, DESCRIZIONE[i].idValore);
        valore->SetTextColor(QColor(255, 255, 255)).SetBkColor(sfondo).SetFontName(QStringLiteral("Arial"));
        // Fills the band by columns, three entries each, with a caption and a value side by side.
        // Entry 4 goes to row 1 (4 % 3), caption in grid column 2 (4 / 3 * 2) and value in column
        // 3.
        const int riga = static_cast<int>(i % 3);
        const int colonna = static_cast<int>(i / 3) * 2;
        righeBanda->addWidget(didascalia, riga, colonna);
        righeBanda->addWidget(valore, riga, colonna + 1);
        m_didascalie[i] = didascalia;
        m_valori[i] = valore;
    }
    // Spare width goes to the two value columns, so the captions stay next to their values.
    righeBanda->setColumnStretch(1, 1);
    righeBanda->setColumnStretch(3, 1);
    principale->addWidget(banda);

    // The limits of the search.
    auto* cornice = new QGroupBox(this);
    ImpostaIdControllo(cornice, 1377);
    auto* g = new QGridLayout(cornice);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    m_editLunghezzaMin = NuovoNumeroOttimizza(cornice, 1018, false, 1, 20000);
    m_editLunghezzaMax = NuovoNumeroOttimizza(cornice, 1019, false, 1, 20000);
    m_editPasso = NuovoNumeroOttimizza(cornice, 1025, false, -20000, 20000);
    m_editAltezzaMax = NuovoNumeroOttimizza(cornice, 1026, false, -20000, 20000);
    m_editDpAria = NuovoNumeroOttimizza(cornice, 1020, true, 0.0, 100000.0);
    m_editVelMin = NuovoNumeroOttimizza(cornice, 1021, true, 0.0, 100.0);
    m_editVelMax = NuovoNumeroOttimizza(cornice, 1022, true, 0.0, 100.0);
    m_editDpTubi = NuovoNumeroOttimizza(cornice, 1023, true, 0.0, 100000.0);
    m_editExtraTubi = NuovoNumeroOttimizza(cornice, 1027, false, 0, 100);
    m_comboPasso = new CDAOCombo(cornice);
    ImpostaIdControllo(m_comboPasso, 1010);
    m_comboPasso->setMinimumContentsLength(8);
    m_chkPassoAuto = new QCheckBox(QStringLiteral("Auto"), cornice);
    ImpostaIdControllo(m_chkPassoAuto, 1222);
    m_comboRapporto = new QComboBox(cornice);
    ImpostaIdControllo(m_comboRapporto, 1013);
    // Creates nine blank entries, "any" plus the eight ratios. ImpostaTesti fills them with
    // setItemText, which works only on entries that exist and leaves the user's choice in place
    // when the language changes.
    m_comboRapporto->addItems(QStringList(std::size(RAPPORTI_LATI) + 1, QString()));
    m_comboRapporto->setCurrentIndex(0);

    int r = 0;
    g->addWidget(EtichettaOttimizza(cornice, 1237), r, 0);
    g->addWidget(m_editLunghezzaMin, r, 1);
    g->addWidget(m_editLunghezzaMax, r, 2);
    g->addWidget(EtichettaOttimizza(cornice, 0, QStringLiteral("mm")), r, 3);
    // No id here: ImpostaTesti reaches this label through the member.
    m_lblPassoLunghezza = EtichettaOttimizza(cornice, 0);
    g->addWidget(m_lblPassoLunghezza, r, 4, Qt::AlignRight);
    g->addWidget(m_editPasso, r, 5);
    ++r;
    g->addWidget(EtichettaOttimizza(cornice, 1238), r, 0);
    g->addWidget(m_editDpAria, r, 1);
    g->addWidget(EtichettaOttimizza(cornice, 0, QStringLiteral("Pa")), r, 2);
    g->addWidget(EtichettaOttimizza(cornice, 1422), r, 4, Qt::AlignRight);
    g->addWidget(m_editAltezzaMax, r, 5);
    g->addWidget(EtichettaOttimizza(cornice, 0, QStringLiteral("mm")), r, 6);
    ++r;
    g->addWidget(EtichettaOttimizza(cornice, 1239), r, 0);
    g->addWidget(m_editVelMin, r, 1);
    g->addWidget(m_editVelMax, r, 2);
    g->addWidget(EtichettaOttimizza(cornice, 0, QStringLiteral("m/s")), r, 3);
    g->addWidget(EtichettaOttimizza(cornice, 1423), r, 4, Qt::AlignRight);
    g->addWidget(m_editExtraTubi, r, 5);
    ++r;
    g->addWidget(EtichettaOttimizza(cornice, 1240), r, 0);
    g->addWidget(m_editDpTubi, r, 1);
    g->addWidget(EtichettaOttimizza(cornice, 0, QStringLiteral("kPa")), r, 2);
    g->addWidget(EtichettaOttimizza(cornice, 1242), r, 4, Qt::AlignRight);
    g->addWidget(m_comboRapporto, r, 5, 1, 2);
    ++r;
    m_lblPasso = EtichettaOttimizza(cornice, 1241);
    g->addWidget(m_lblPasso, r, 0);
    g->addWidget(m_comboPasso, r, 1, 1, 2);
    g->addWidget(m_chkPassoAuto, r, 3);

    // One coil of the user's length and height added to the list.
    m_btnAggiungi = new QPushButton(cornice);
    ImpostaIdControllo(m_btnAggiungi, ID_AGGIUNGI);
    m_editLunghezzaAgg = NuovoNumeroOttimizza(cornice, 1017, false, 0, 20000);
    m_editAltezzaAgg = NuovoNumeroOttimizza(cornice, 1024, false, 0, 20000);
    auto* aggiungi = new QHBoxLayout;
    aggiungi->addWidget(m_btnAggiungi);
    aggiungi->addWidget(EtichettaOttimizza(cornice, 0, QStringLiteral("L")));
    aggiungi->addWidget(m_editLunghezzaAgg);
    aggiungi->addWidget(EtichettaOttimizza(cornice, 0, QStringLiteral("H")));
    aggiungi->addWidget(m_editAltezzaAgg);
    aggiungi->addStretch(1);
    // Shares the last row with the fin pitch, from column 4 to column 7. Column 7 takes the spare
    // width, so the fields to its left stay together.
    g->addLayout(aggiungi, r, 4, 1, 4);
    g->setColumnStretch(7, 1);
    principale->addWidget(cornice);

    m_grid = new CSelectCoilGridWnd(this);
    ImpostaIdControllo(m_grid, 1159);
    m_grid->setMinimumSize(385, 165);
    // The only block with a stretch factor, so the extra height of the window goes to the result
    // list.
    principale->addWidget(m_grid, 1);

    // The button and the ID_AGGIUNGI command end in the same method.
    connect(m_btnAggiungi, &QPushButton::clicked, this, [this] { OnAggiungiBatteria(); });
}

// Runs once, from the constructor. The order counts: default widths first, then the user's stored
// ones over them, then the hidden columns, and Inizializza when all the parameters are in place.
void CSelectCoilView::ImpostaGriglia()
{
    CParametriGriglia* p = m_grid->Parametri();
    p->SetNumeroColonne(COLONNE);
    // Row 0 holds the captions; this one row below them is the units row, which RigheRisultato
    // leaves out of its count.
    p->SetNumeroRighe(1);
    p->SetRigheFisse(1);
    m_grid->setFrameShape(QFrame::NoFrame);
    // What a result row shows is read only; its buttons and print mark come with the row.
    CIntervalloCelle valori = CIntervalloCelle::Celle(1, colonneRisultati::CODICE, 1, COLONNE);
    // There are no result rows yet, so the style is put on whole columns instead of on cells of
    // row 1. The price columns below are treated the same way.
    valori.tipo = CIntervalloCelle::Tipo::Colonne;
    p->SetStile(valori, CStileCella().SolaLettura());
    CIntervalloCelle prezzo = CIntervalloCelle::Celle(1, colonneRisultati::PREZZO_RELATIVO, 1,
                                                      colonneRisultati::PREZZO_RELATIVO);
    prezzo.tipo = CIntervalloCelle::Tipo::Colonne;
    p->SetStile(prezzo, CStileCella().Numero(FormatoNumero::Fisso, 1));
    CIntervalloCelle denaro = CIntervalloCelle::Celle(1, colonneRisultati::PREZZO, 1, colonneRisultati::PREZZO);
    denaro.tipo = CIntervalloCelle::Tipo::Colonne;
    p->SetStile(denaro, CStileCella().Denaro());
    // The units row as a whole: small, bold and read only.
    CIntervalloCelle unita = CIntervalloCelle::Celle(1, 1, 1, COLONNE);
    unita.tipo = CIntervalloCelle::Tipo::Righe;
    p->SetStile(unita, CStileCella().Font(QStringLiteral("Arial"), 8).Grassetto(true).SolaLettura());
    // 96 dpi is the unscaled desktop. At any other value the wider set is used: at 120 dpi columns
    // 5 to 30 start at 80 instead of 60, and the designation at 340 instead of 260.
    const bool standard = logicalDpiX() == 96;
    p->SetLarghezzaColonne(1, 3, 18);
    // The designation is read whole: wider than the other columns.
    p->SetLarghezzaColonna(4, standard ? 260 : 340);
    p->SetLarghezzaColonne(5, COLONNE, standard ? 60 : 80);
    // Must follow the default widths, which would otherwise replace what OnTabDisattivato stored
    // under this same section.
    LeggiLarghezzeColonne(theApp().Profilo(), SEZIONE_GRIGLIA, *p);
    p->NascondiColonne(colonneRisultati::POTENZA, colonneRisultati::VALORE168);
    p->NascondiColonne(colonneRisultati::PREZZO, colonneRisultati::ORE, !PrezziInterni());
    p->NascondiColonne(C_NUMERO, C_NUMERO);
    m_grid->Inizializza();
}

// The default of -1 stands for a missing entry, so it is the presence of the entry that counts and
// not its value: a stored 0 still shows the price and hours columns.
bool CSelectCoilView::PrezziInterni()
{
    return theApp().GetProfileInt(QStringLiteral("LUMO"), QStringLiteral("UsoInterno"), -1) != -1;
}

void CSelectCoilView::OnInitialUpdate()
{
    ScriviModulo();
    ImpostaTesti();
    ImpostaColonne();
    m_editLunghezzaMin->setFocus();
}

// Renews captions, column headings and the coil's description after a change of language. The
// number fields are not rewritten, so what the user has typed stays.
void CSelectCoilView::CaricaTesti()
{
    ImpostaTesti();
    ImpostaColonne();
    DescriviBatteria();
}

CParametriGriglia* CSelectCoilView::Griglia() const
{
    return m_grid->Parametri();
}

// Takes off the units row. The lower bound of 0 covers a grid with no rows at all, which would
// give -1.
int CSelectCoilView::RigheRisultato() const
{
    return std::max(0, Griglia()->NumeroRighe() - 1);
}

// Sorts the program's own messages from Qt's events. NumeroDi gives 0 for an event that is not one
// of them, and the cast below relies on that test having been made. The two row messages carry the
// grid row in wParam.
bool CSelectCoilView::event(QEvent* evento)
{
    const int messaggio = CMessaggio::NumeroDi(evento);
    if (!messaggio)
        return QWidget::event(evento);
    auto* m = static_cast<CMessaggio*>(evento);
    switch (messaggio) {
    case WM_TAB_ATTIVATO: OnTabAttivato(); return true;
    case WM_TAB_DISATTIVATO: OnTabDisattivato(); return true;
    case WM_RIGA_RISULTATI: OnRigaRisultati(static_cast<int>(m->wParam())); return true;
    case WM_RIGA_VENTILATORE: OnRigaVentilatore(static_cast<int>(m->wParam())); return true;
    default: return QWidget::event(evento);
    }
}

// Speaks only for the page print, which waits until m_bRisultati says a run was made. For the
// other commands the empty result means that this screen has nothing to say about their state.
std::optional<CVistaTab::StatoComando> CSelectCoilView::OnAggiornaComando(int id) const
{
    if (id == ID_STAMPA_PAGINA)
        return StatoComando{m_bRisultati, false};
    return std::nullopt;
}

// The dialog is set for a single-phase coil whatever m_nTipoBatteria holds, since that is the kind
// this screen optimises.
void CSelectCoilView::OnOpzioni()
{
    CCalcoloOpt opzioni(TestoVista(340), nullptr, 0);
    opzioni.m_nTipoBatteria = TB_MONOFASE;
    opzioni.m_bVapore = false;
    EseguiModale(opzioni);
}

// PrendiBatteria comes first because the fin pitches, the air flow unit and the description are
// all read from the records it renews. The tube-side limit must be settled before ScriviModulo
// puts it in the form.
void CSelectCoilView::OnTabAttivato()
{
    PrendiBatteria();
    CaricaPassi();
    ImpostaColonne();
    // With this kind of data potenzaLiquido becomes the tube-side pressure drop limit. In the
    // other cases m_dpTubiMax keeps its value, 50 kPa at the start.
    if (m_dim.tipoDatoLiquido == 0)
        m_dpTubiMax = m_dim.potenzaLiquido;
    ScriviModulo();
    ImpostaTesti();
    DescriviBatteria();
    m_grid->Ridisegna();
}

void CSelectCoilView::OnTabDisattivato()
{
    ScriviLarghezzeColonne(theApp().Profilo(), SEZIONE_GRIGLIA, *Griglia());
}

// Renews the working records in two steps: from the open calculation to m_dimBatteria and
// m_geomBatteria, then from these to m_dim and m_geom. The middle copy keeps the coil to optimise
// apart from the rows that are later loaded over m_dim and m_geom, so coming back to the tab
// starts from the coil and not from the last row opened.
void CSelectCoilView::PrendiBatteria()
{
    // The frame links the open calculation's records once; from then on the
    // screen's batch side works on its copies.
    if (m_pDim && m_pDim != &m_dim) {
        // The frame's pointers must be saved before SetDati, which turns m_pDim back to the
        // screen's copy. After that the test above fails until the frame links other records.
        m_pDimCalcolo = m_pDim;
        m_pGeomCalcolo = m_pGeom;
        SetDati(&m_dim, &m_geom, &m_risultato);
    }
    // Without a link from the frame, the document's own records are the source.
    if (!m_pDimCalcolo && m_pDoc) {
        m_pDimCalcolo = &m_pDoc->m_dim;
        m_pGeomCalcolo = &m_pDoc->m_geom;
    }
    // No source at all: the screen keeps the records it has.
    if (!m_pDimCalcolo)
        return;
    // The document holds the calculation of the coil screen last in front:
    // a condenser's or an evaporator's is not the coil this screen optimises,
    // nor are its construction options and customer those it prices with.
    if (!m_bBatteriaPresa || m_pDoc->m_nTipoCalcolo == TB_MONOFASE) {
        m_dimBatteria = *m_pDimCalcolo;
        m_geomBatteria = *m_pGeomCalcolo;
        m_bBatteriaPresa = true;
        CalcoloProprio().PrendiCostruzione(*m_pDoc);
    }
    m_dim = m_dimBatteria;
    m_geom = m_geomBatteria;
    m_risultato = risultato{};
    // Must come after the copy of m_geom, which brings along the pointer of the source record.
    m_geom.pMaker = &m_pDoc->m_maker;
    CompletaCostruzioneDaListe(m_geom);
    m_pDoc->m_maker.m_nIdCliente = m_pDoc->m_nIdCliente;
}

// Offers the fin pitches that exist for the coil's geometry, with the coil's own pitch selected. A
// plain tube has no fins: the list stays empty and the pitch, its label and the automatic choice
// are hidden.
void CSelectCoilView::CaricaPassi()
{
    const bool alette = !m_geom.tuboLiscio;
    // Emptied before anything else, so that pitches of the previous geometry do not remain when
    // the tube is plain or the query does not open.
    m_comboPasso->ResetContent();
    if (alette) {
        m_comboPasso->SetColumns(theApp().m_pConnBatterie, 1, 1);
        if (m_comboPasso->Open(QStringLiteral("PASSIALETTEPERGEOMETRIA PER GEOMETRIA"), CDAOCombo::SORGENTE_QUERY,
                               m_geom.idGeometria)) {
            const int colonne[] = {1};
            const QString decorazioni[] = {QStringLiteral(" ;mm")};
            m_comboPasso->Load(1, colonne, decorazioni);
            m_comboPasso->SelectColValue(1, m_geom.passoAletta);
        }
    }
    m_comboPasso->setVisible(alette);
    m_chkPassoAuto->setVisible(alette);
    m_lblPasso->setVisible(alette);
}

// Writes row 0 (captions) and row 1 (units). It needs m_dim up to date, because the air flow unit
// depends on the duty, and it is run again at each activation of the tab and each change of
// language.
void CSelectCoilView::ImpostaColonne()
{
    CParametriGriglia* p = Griglia();
    // Holds the updates until the matching call at the end; a return added in between would leave
    // the grid locked.
    p->BloccaAggiornamenti(true);
    p->SetAltezzaPredefinita(20);
    p->SetStileStandard(CStileCella().Sfondo(QColor(255, 255, 255)));
    p->SetLarghezzaColonna(0, 20);
    using namespace colonneRisultati;
    // Writes the headings common to the result lists; this screen's own three go over them
    // afterwards.
    IntestaColonneRisultati(*p);
    const std::pair<int, QString> intestazioni[] = {
        {PREZZO, TestoVista(213049, "Price (€)")}, {ORE, TestoVista(213046, "Hours")},
        {PORTATA_ARIA, TestoVista(10070, "Air flow")}};
    for (const auto& [colonna, testo] : intestazioni)
        p->SetTesto(0, colonna, testo);
    std::string unitaAria;
    // Called only for the unit name it writes in unitaAria: the flow passed is zero and the
    // converted figure is ignored.
    ConvertiPortataAria(0.0, m_dim, 0.0, 0.0, &unitaAria, false, &m_pDoc->m_liquidoCalcolo);
    p->SetTesto(1, PORTATA_ARIA, QString::fromStdString(unitaAria));
    p->BloccaAggiornamenti(false);
}

void CSelectCoilView::ImpostaTesti()
{
    // Pairs of label id and text id. LeggiModulo names a refused field by the text put here, so a
    // label's id must stay the same in both places.
    const std::pair<int, long> testi[] = {{1237, 73170}, {1238, 73180}, {1239, 73190}, {1240, 73200}, {1241, 73210},
                                          {1422, 73220}, {1242, 74120}, {1423, 251010}};
    for (const auto& [id, testo] : testi)
        if (auto* etichetta = TrovaControllo<QLabel>(this, id))
            etichetta->setText(TestoVista(testo));
    m_btnAggiungi->setText(TestoVista(72520, "Add coil"));
    m_lblPassoLunghezza->setText(TestoVista(251020, "step"));
    for (std::size_t i = 0; i < std::size(DESCRIZIONE); ++i)
        m_didascalie[i]->SetText(TestoVista(DESCRIZIONE[i].testo, DESCRIZIONE[i].predefinito));
    // The side ratios in the language's number form ("1:1,5").
    m_comboRapporto->setItemText(0, g_language.GetText(222121));
    // The index is raised before use because entry 0 is "any": "1:1" goes to entry 1 and "1:1.5"
    // to entry 3.
    for (int i = 0; const char* rapporto : RAPPORTI_LATI)
        m_comboRapporto->setItemText(++i, ConSeparatoreDecimale(QLatin1String(rapporto)));
}

// Fills the six values of the band from m_geom and m_dim, by the positions of DESCRIZIONE.
void CSelectCoilView::DescriviBatteria()
{
    const geom& g = m_geom;
    const auto testo = [](const std::string& s) { return QString::fromStdString(s); };
    m_valori[0]->SetText(testo(g.tipoGeometria));
    // Fin, tube, materials and fluid by the names the working language gives
    // them, so that they follow a switch of language; the stored name where it has none.
    const NomiCostruzione costruzione = NomiDaListe(g);
    m_valori[1]->SetText(costruzione.aletta);
    m_valori[2]->SetText(costruzione.tubo);
    // A text that is missing or made of blanks gives way to the name stored in the record, so the
    // band does not show an empty value while a name is known.
    const auto nome = [&testo](long idTesto, const std::string& memorizzato) {
        const QString t = g_language.GetText(idTesto).trimmed();
        return t.isEmpty() ? testo(memorizzato) : t;
    };
    // Material names are ten text ids apart from 51000: material 3 reads text 51030. Frame and
    // header share the series.
    m_valori[3]->SetText(nome(51000 + 10L * g.telaio.tipoMateriale, g.telaio.descrizione));
    m_valori[4]->SetText(nome(51000 + 10L * g.collettoreIn.materiale, g.collettoreIn.descrizione));
    const QString liquido = nome(CLiquidiCombo::TestoFluido(m_dim.liquido.id), m_dim.liquido.nome);
    // The fraction is cut, not rounded: 30.7 shows as "+ Glic 30%". The test for glycol below uses
    // the full figure.
    const int glicole = static_cast<int>(m_dim.glicole);
    m_valori[5]->SetText(m_dim.glicole != 0.0 ? QStringLiteral("%1 + Glic %2%").arg(liquido).arg(glicole) : liquido);
}

// The reverse of LeggiModulo: members to form. The side ratio and the fin pitch are not touched,
// as their combo boxes are the only place that holds the choice here.
void CSelectCoilView::ScriviModulo()
{
    m_editLunghezzaMin->SetValore(m_nLunghezzaMin);
    m_editLunghezzaMax->SetValore(m_nLunghezzaMax);
    m_editDpAria->SetValore(m_dpAriaMax);
    m_editVelMin->SetValore(m_velAriaMin);
    m_editVelMax->SetValore(m_velAriaMax);
    m_editDpTubi->SetValore(m_dpTubiMax);
    m_editLunghezzaAgg->SetValore(m_nLunghezzaAgg);
    m_editAltezzaAgg->SetValore(m_nAltezzaAgg);
    m_editPasso->SetValore(m_nPasso);
    m_editAltezzaMax->SetValore(m_nAltezzaMax);
    m_editExtraTubi->SetValore(m_nExtraTubi);
    m_chkPassoAuto->setChecked(m_bPassoAuto);
}

// Reads everything into local variables and copies them to the members only when each field and
// both ranges have been accepted. A refused form therefore leaves the limits as they were, with no
// mix of old and new figures.
bool CSelectCoilView::LeggiModulo()
{
    // A field, the variable it is read into and the id of the label that names it in a message; 0
    // when it has no such label.
    struct Intero {
        CEditHNum* campo;
        int* valore;
        int didascalia;
    };
    struct Reale {
        CEditHNum* campo;
        double* valore;
        int didascalia;
    };
    int lunghezzaMin = m_nLunghezzaMin, lunghezzaMax = m_nLunghezzaMax, lunghezzaAgg = m_nLunghezzaAgg,
        altezzaAgg = m_nAltezzaAgg, passo = m_nPasso, altezzaMax = m_nAltezzaMax, extra = m_nExtraTubi;
    double dpAria = m_dpAriaMax, velMin = m_velAriaMin, velMax = m_velAriaMax, dpTubi = m_dpTubiMax;
    // The order of the two tables is the order of the checks: whole numbers first, then decimals.
    // Only the first refused field is reported.
    const Intero interi[] = {{m_editLunghezzaMin, &lunghezzaMin, 1237}, {m_editLunghezzaMax, &lunghezzaMax, 1237},
                             {m_editLunghezzaAgg, &lunghezzaAgg, 0},      {m_editAltezzaAgg, &altezzaAgg, 0},
                             {m_editPasso, &passo, 0},                    {m_editAltezzaMax, &altezzaMax, 1422},
                             {m_editExtraTubi, &extra, 1423}};
    const Reale reali[] = {{m_editDpAria, &dpAria, 1238}, {m_editVelMin, &velMin, 1239},
                           {m_editVelMax, &velMax, 1239}, {m_editDpTubi, &dpTubi, 1240}};
    // Shows the reason, then puts the focus on the field with its text selected, ready to be typed
    // over. It returns false so that the callers can return its result directly. A field with no
    // label is named by its objectName.
    const auto rifiuta = [this](CEditHNum* campo, int didascalia, const QString& motivo) {
        const auto* etichetta = didascalia ? TrovaControllo<QLabel>(this, didascalia) : nullptr;
        const QString nome = etichetta ? etichetta->text() : campo->objectName();
        MessageBox(TestoVista(TV_CAMPO_NON_VALIDO, "%1: %2").arg(nome, motivo), {}, MB_OK | MB_ICONWARNING, this);
        campo->setFocus();
        campo->selectAll();
        return false;
    };
    QString motivo;
    for (const Intero& i : interi)
        if (!i.campo->Leggi(*i.valore, &motivo))
            return rifiuta(i.campo, i.didascalia, motivo);
    for (const Reale& r : reali)
        if (!r.campo->Leggi(*r.valore, &motivo))
            return rifiuta(r.campo, r.didascalia, motivo);
    // Equal bounds pass, so 800 to 800 searches a single length; 800 to 500 is refused, with the
    // focus on the upper bound. The velocities below follow the same rule.
    if (lunghezzaMin > lunghezzaMax)
        return rifiuta(m_editLunghezzaMax, 1237, TestoOttimizza(TO_INTERVALLO, "the upper bound is below the lower one"));
    if (velMin > velMax)
        return rifiuta(m_editVelMax, 1239, TestoOttimizza(TO_INTERVALLO, "the upper bound is below the lower one"));
    // From here on nothing can fail, so the members change all together.
    m_nLunghezzaMin = lunghezzaMin;
    m_nLunghezzaMax = lunghezzaMax;
    m_nLunghezzaAgg = lunghezzaAgg;
    m_nAltezzaAgg = altezzaAgg;
    m_nPasso = passo;
    m_nAltezzaMax = altezzaMax;
    m_nExtraTubi = extra;
    m_dpAriaMax = dpAria;
    m_velAriaMin = velMin;
    m_velAriaMax = velMax;
    m_dpTubiMax = dpTubi;
    m_bPassoAuto = m_chkPassoAuto->isChecked();
    return true;
}
