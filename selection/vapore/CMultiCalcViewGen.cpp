// The steam-condensate systems screen: its form, its two grids, the
// construction lists of the current row, the commands, system files and tab
// changes. The run is in BatchVapore.cpp, printing and storing in
// StampaVapore.cpp.
#include "CMultiCalcViewGen.h"

#include "ADORecSet.h"
#include "CCalcoloOpt.h"
#include "CColonneACapo.h"
#include "CDAOCombo.h"
#include "CFileGriglia.h"
#include "FileBatch.h"
#include "ColonneAiTesti.h"
#include "CFreon.h"
#include "CGenGridWnd.h"
#include "CGeometriaC.h"
#include "CLanguage.h"
#include "CLiquidiCombo.h"
#include "CLiquido.h"
#include "CMultiGridWnd.h"
#include "CParametriGriglia.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CSelEdit.h"
#include "CStampaMultiCalcGrid.h"
#include "CStampaRigheBatch.h"
#include "CTrackLookButton.h"
#include "DatiCalcolo.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "LarghezzeColonne.h"
#include "LimitiMoltiplicatore.h"
#include "Messaggi.h"
#include "TestiMultiCalc.h"
#include "TestiVapore.h"
#include "TestiVista.h"

#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>
#include <iterator>
#include <limits>
#include <span>

namespace {

// Profile sections of the two grids' column widths. ImpostaLarghezze reads from them and
// SalvaLarghezze writes to them, so renaming one loses the widths users have saved.
const QString SEZIONE_DATI = QStringLiteral("MultiCalcDataGridGen");
const QString SEZIONE_RISULTATI = QStringLiteral("MultiCalcRisGridGen");
// Labels (language texts) and units of the data grid's columns.
struct IntestazioneDati {
    int colonna;
    long testo;
    const char* unita;
};
// Column numbers are written out here while the rest of the code uses the CD_ constants, so
// renumbering a column means changing both.
constexpr IntestazioneDati INTESTAZIONI_DATI[] = {
    {2, 213070, ""},
    {3, 20530, ""},
    {4, 222020, "°C"},
    {5, 222021, "%"},
    {6, 10070, "Sm³/h"},
    {7, 71000, ""},
    {8, 222022, ""},
    {9, 222023, "mm"},
    {10, 222024, "mm"},
    {11, 30880, "mm"},
    {12, 10360, ""},
    {13, 30340, "°C"},
    {14, 30350, "°C"},
    {15, 72840, "kg/h"},
    {16, 222025, "bar(a)"},
    {17, 222026, ""},
    {18, 222027, ""},
    {19, 20010, ""},
    {20, 20030, ""},
    {21, 20190, ""},
    {29, 10450, "%"},
};

// Captions of the construction lists above the grids, by control id.
constexpr std::pair<int, long> DIDASCALIE[] = {
    {1011, 20680}, {1001, 10150}, {1002, 10140}, {1012, 30880}, {1333, 70410}, {1003, 75010}, {1034, 167500},
};

// The entries of the calculation-kind list, by key.
constexpr std::pair<int, long> SCELTE_CALCOLO[] = {{0, 222028}, {1, 10040}, {2, 10260}, {3, 40060}};

// Builds the text a list-style cell takes its choices from: one line per entry, key, tab, label.
// SCELTE_CALCOLO gives four lines, the first being "0", a tab and text 222028. The label is filled
// in last, so a percent sign followed by a digit inside a translated text is not taken for a
// placeholder.
QString Scelte(std::span<const std::pair<int, long>> voci)
{
    QString scelte;
    for (const auto& [chiave, testo] : voci)
        scelte += QStringLiteral("%1\t%2\n").arg(chiave).arg(TestoVista(testo));
    return scelte;
}

// Glycol kinds of the list of column 17, by their language texts (key 0 to 7),
// as the single-phase screen lists them.
constexpr long GLICOLI[] = {30120, 30135, 30130, 30145, 30146, 30147, 30148, 30149};

// Labels (language texts) and units of the results grid's shown columns.
struct IntestazioneRisultati {
    int colonna;
    long testo;
    const char* predefinito;
    const char* unita;
};
constexpr IntestazioneRisultati INTESTAZIONI_RISULTATI[] = {
    {3, 72890, "Margin", " %"},
    {4, 72900, "Air outlet temp.", "°C"},
    {5, 72910, "Outlet RH", "%"},
    {6, 72950, "Face velocity", "m/s"},
    {7, 72920, "Air pressure drop", "Pa"},
    {8, 72850, "Liquid outlet temp.", "°C"},
    {9, 72840, "Liquid flow", "kg/h"},
    {10, 72960, "Liquid velocity", "m/s"},
    {11, 72930, "Liquid pressure drop", "kPa"},
    {12, 213049, "Price (€)", ""},
    {13, 72810, "Rows", ""},
    {14, 72870, "Circuits", ""},
    {18, 72970, "Coil code", ""},
    {20, 72980, "Subcooling", ""},
    {21, 72990, "Outlet quality", ""},
};

// A range marked as whole columns, so that a style set through it belongs to the column and not to
// chosen rows. ImpostaGriglie depends on this, as it sets the styles while the data grid has just
// its units row and one row to type in.
CIntervalloCelle ColonneDa(int da, int a)
{
    CIntervalloCelle c = CIntervalloCelle::Celle(0, da, 0, a);
    c.tipo = CIntervalloCelle::Tipo::Colonne;
    return c;
}


// Makes a list of the wanted class with its control id and the sizing shared by the whole
// construction panel. The genitore widget owns the list.
template <class T>
T* NuovaLista(QWidget* genitore, int id)
{
    auto* combo = new T(genitore);
    ImpostaIdControllo(combo, id);
    // The longest entry whole: the page scrolls sideways rather than cut a name.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // With the Minimum policy the width of the longest entry is also the least the layout may
    // give, so the list can grow but is never squeezed below it.
    combo->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    // Keeps a usable width while the list is still empty; callers raise or lower it for the
    // geometry and the fin pitch.
    combo->setMinimumContentsLength(14);
    return combo;
}

void Bitmap(CTrackLookButton* pulsante, int bitmap)
{
    pulsante->LoadBitmaps(bitmap, bitmap, bitmap);
    pulsante->SetBitmapOnly(true);
    pulsante->repaint();
}

} // namespace

// Only builds the controls and ties the commands to their handlers. The document's data, the lists
// and the grids are set up later by OnInitialUpdate, so nothing here may count on them.
CMultiCalcViewGen::CMultiCalcViewGen(CPluvinaDoc* doc, QWidget* genitore) : QWidget(genitore), m_pDoc(doc)
{
    m_infoPrezzo.cambio = 1.0;
    CreaControlli();
    GestisciComando(ID_ESEGUI, [this] { OnEsegui(); });
    GestisciComando(ID_STAMPA_TUTTI, [this] { OnStampaTutti(); });
    GestisciComando(ID_STAMPA, [this] { OnStampa(); });
    GestisciComando(ID_ESPORTA_EXCEL, [this] { OnEsportaExcel(); });
    GestisciComando(ID_STAMPA_GRIGLIA, [this] { OnStampaGriglia(); });
    GestisciComando(ID_OPZIONI, [this] { OnOpzioni(); });
    GestisciComando(ID_NESSUNA_AZIONE, [] {});
    GestisciComando(ID_APRI_GRIGLIA, [this] { OnApriGriglia(); });
    GestisciComando(ID_SALVA_GRIGLIA, [this] { OnSalvaGriglia(); });
}

// pMaker is borrowed from the document, which owns the object; it is cleared before m_geom is
// destroyed so that the copy no longer refers to it.
CMultiCalcViewGen::~CMultiCalcViewGen()
{
    m_geom.pMaker = nullptr;
}

void CMultiCalcViewGen::CreaControlli()
{
    auto* layout = new QVBoxLayout(this);
    m_cornice = new QFrame(this);
    ImpostaIdControllo(m_cornice, 1377);
    m_cornice->setFrameShape(QFrame::StyledPanel);
    // Each list under its caption; the lists break into more rows where the
    // page is narrow.
    auto* colonne = new CColonneACapo(m_cornice);
    colonne->setContentsMargins(9, 9, 9, 9);
    colonne->setSpacing(6);
    // Adds a caption with its lists to the panel. The label starts without text: ImpostaTesti
    // finds it by this id through DIDASCALIE, so a new field needs an entry there too.
    const auto campo = [&](int id, std::initializer_list<QWidget*> controlli) {
        auto* l = new QLabel(m_cornice);
        ImpostaIdControllo(l, id);
        colonne->AggiungiCampo(l, controlli);
    };
    m_comboGeometria = NuovaLista<CGeometriaC>(m_cornice, 1010);
    m_comboGeometria->setMinimumContentsLength(22);
    m_btnTipoTubo = new CTrackLookButton(m_cornice);
    ImpostaIdControllo(m_btnTipoTubo, 1147);
    m_btnTipoTubo->setFixedSize(20, 20);
    m_comboTubo = NuovaLista<CDAOCombo>(m_cornice, 1050);
    m_comboAletta = NuovaLista<CDAOCombo>(m_cornice, 1070);
    m_comboTelaio = NuovaLista<CDAOCombo>(m_cornice, 1072);
    m_comboCollettore = NuovaLista<CDAOCombo>(m_cornice, 1071);
    m_comboPassoAlette = NuovaLista<CDAOCombo>(m_cornice, 1013);
    m_comboPassoAlette->setMinimumContentsLength(6);
    // Filled by ImpostaTesti and not from the database, since its entries are language texts.
    m_selGas = NuovaLista<CSelEdit>(m_cornice, 1033);
    campo(1011, {m_comboGeometria, m_btnTipoTubo});
    campo(1001, {m_comboTubo});
    campo(1002, {m_comboAletta});
    campo(1012, {m_comboPassoAlette});
    campo(1333, {m_comboTelaio});
    campo(1003, {m_comboCollettore});
    campo(1034, {m_selGas});
    layout->addWidget(m_cornice);

    m_gridDati = new CMultiGridWnd(this);
    ImpostaIdControllo(m_gridDati, 1350);
    m_linea = new QFrame(this);
    ImpostaIdControllo(m_linea, 1378);
    m_linea->setFrameShape(QFrame::HLine);
    m_gridRisultati = new CGenGridWnd(this);
    ImpostaIdControllo(m_gridRisultati, 1159);
    // The cast gives both entries of the braced list the same pointer type, without which the loop
    // would not compile.
    for (CGenGridWnd* griglia : {static_cast<CGenGridWnd*>(m_gridDati), m_gridRisultati})
        griglia->setFrameShape(QFrame::NoFrame);
    // Both grids have stretch 1, so they share the spare height equally.
    layout->addWidget(m_gridDati, 1);
    layout->addWidget(m_linea);
    layout->addWidget(m_gridRisultati, 1);

    // The activated signal comes from the user's choice and not from a selection made in code.
    // That lets OnRigaCliccata set the lists from a row without each step writing half-changed
    // choices back into it.
    for (CDAOCombo* combo : {m_comboTubo, m_comboAletta, m_comboTelaio, m_comboCollettore, m_comboPassoAlette,
                             static_cast<CDAOCombo*>(m_comboGeometria)})
        connect(combo, &QComboBox::activated, this, [this, combo] {
            // Fin and geometry decide which pitches are offered, so the pitch list is refreshed
            // before the row is stored; otherwise the row could keep a pitch of the former fin.
            if (combo == m_comboAletta || combo == m_comboGeometria)
                LimitaPassi();
            // Row 0 holds the captions and row 1 the units, so rows of the system start at 2 here
            // and throughout the class.
            const int riga = m_gridDati->CellaCorrente().riga;
            if (riga >= 2)
                SalvaCostruzioneRiga(riga);
        });
    connect(m_btnTipoTubo, &QAbstractButton::clicked, this, &CMultiCalcViewGen::OnTipoTubo);
}

// Although const, it hands out a modifiable object: the grid window holds the cells, and constness
// covers only this view's pointer to it. Const methods can therefore change cells through it.
CParametriGriglia& CMultiCalcViewGen::Dati() const
{
    return *m_gridDati->Parametri();
}

CParametriGriglia& CMultiCalcViewGen::Risultati() const
{
    return *m_gridRisultati->Parametri();
}

double CMultiCalcViewGen::Numero(int riga, int colonna) const
{
    return Dati().Numero(riga, colonna);
}

QString CMultiCalcViewGen::Testo(int riga, int colonna) const
{
    return Dati().Testo(riga, colonna);
}

// The count includes the units row, so it is also the index of the last row: 2 means a single row
// of the system, at index 2. Loops run from 2 up to and including this value.
int CMultiCalcViewGen::RigheDati() const
{
    return Dati().NumeroRighe();
}

// Takes the view's own copies of the document's data, then fills grids and lists. The grids come
// first because ImpostaTesti writes captions and styles into their columns, and the frame list is
// opened before it is handed to the geometry list's Init.
void CMultiCalcViewGen::OnInitialUpdate()
{
    CPluvinaApp& app = theApp();
    m_dim = m_pDoc->m_dim;
    m_geom = m_pDoc->m_geom;
    // The copy brings along the document's pointer; it stays null until OnTabAttivato lends the
    // maker to this view.
    m_geom.pMaker = nullptr;
    SetDati(&m_dim, &m_geom, &m_risultato);
    m_pFinestraAttesa = this;
    ImpostaGriglie();

    m_comboTelaio->SetColumns(app.m_pConnBatterie, 0, 2);
    m_comboTelaio->SetLangCol(1, 2);
    if (m_comboTelaio->Open(QStringLiteral("TELAIO: SPESSORE E MATERIALE"), CDAOCombo::SORGENTE_QUERY, g_nDitta)) {
        const int colonne[] = {4, 2};
        const QString decorazioni[] = {QStringLiteral(";mm"), {}};
        m_comboTelaio->Load(2, colonne, decorazioni);
    }
    m_comboGeometria->Init(app.m_pConnBatterie, m_comboPassoAlette, m_comboTubo, m_comboAletta, nullptr, m_comboTelaio,
                           m_comboCollettore, true);
    Bitmap(m_btnTipoTubo, 217);
    ImpostaTesti();
}

// Rebuilds whatever carries translated text. The liquid list is done here explicitly because
// ImpostaTesti renews the other grid lists but not that one.
void CMultiCalcViewGen::CaricaTesti()
{
    // The construction lists come back in the new language with the choices.
    for (CDAOCombo* lista : {m_comboTubo, m_comboAletta, m_comboTelaio, m_comboCollettore})
        lista->Ricarica();
    ImpostaListaLiquidi();
    ImpostaTesti();
}

void CMultiCalcViewGen::ImpostaTesti()
{
    for (const auto& [id, testo] : DIDASCALIE)
        TrovaControllo<QLabel>(m_cornice, id)->setText(TestoVista(testo));
    const auto t = [](long id) { return TestoVista(id); };
    // Init fills the list afresh, so the choice is kept by position. On the first call the list is
    // empty and its index is -1, which becomes 0, the first entry.
    const int gas = std::max(0, m_selGas->currentIndex());
    m_selGas->Init({t(52010), t(52050), t(52060), t(52130), t(TV_DEFINITO_UTENTE), t(52180), t(52190)});
    m_selGas->setCurrentIndex(gas);
    CParametriGriglia& d = Dati();
    // The choices are stored in the style as finished text, so a change of language needs the
    // styles set again, though ImpostaGriglie has already set them once.
    d.SetStile(ColonneDa(CD_TIPO_CALCOLO, CD_TIPO_CALCOLO), CStileCella().Elenco(Scelte(SCELTE_CALCOLO)));
    d.SetStile(ColonneDa(CD_TIPO, CD_TIPO), CStileCella().Elenco(ScelteTipoRiga()));
    ImpostaListaGlicoli();
    ImpostaIntestazioni();
}

// Sets the fixed shape of both grids: columns, hidden columns, styles and the units row. Captions
// are left to ImpostaIntestazioni, as they change with the language.
void CMultiCalcViewGen::ImpostaGriglie()
{
    CParametriGriglia& d = Dati();
    // The units row and one empty row to type in.
    d.SetNumeroRighe(2);
    d.SetNumeroColonne(COLONNE_DATI);
    // Columns from CD_GEOMETRIA on are hidden storage, such as the construction keys
    // SalvaCostruzioneRiga writes. The next call shows CD_GLICOLE again, so the two must stay in
    // this order.
    d.NascondiColonne(CD_GEOMETRIA, COLONNE_DATI);
    d.NascondiColonne(CD_GLICOLE, CD_GLICOLE, false);
    d.SetNumerazione(true, false);
    CStileCella intestazione;
    intestazione.m_aCapo = true;
    d.SetStileIntestazioneColonne(intestazione);
    CStileCella pulsante;
    // The button in each row makes a copy of it: the grid reports the cell with WM_CELLA_SPOSTATA
    // and event calls CopiaRiga.
    pulsante.Controllo(TipoControllo::Pulsante);
    d.SetStile(ColonneDa(CD_COPIA, CD_COPIA), pulsante);
    d.SetStile(ColonneDa(CD_TIPO_CALCOLO, CD_TIPO_CALCOLO), CStileCella().Elenco(Scelte(SCELTE_CALCOLO)));
    d.SetStile(ColonneDa(CD_TIPO, CD_TIPO), CStileCella().Elenco(ScelteTipoRiga()));
    ImpostaListaLiquidi();
    ImpostaListaGlicoli();
    CStileCella unita;
    // The units row looks like a heading and cannot be typed in, although it counts as an ordinary
    // row of the grid.
    unita.Font(QStringLiteral("Arial"), 8).SolaLettura(true).Sfondo(QColor(240, 240, 240));
    CIntervalloCelle rigaUnita = CIntervalloCelle::Celle(1, 1, 1, COLONNE_DATI);
    rigaUnita.tipo = CIntervalloCelle::Tipo::Righe;
    d.SetStile(rigaUnita, unita);
    m_gridDati->Inizializza();

    CParametriGriglia& r = Risultati();
    // Just the units row, which is the empty state of the results; NuovoSistema and ApriGriglia
    // return to it with the same call.
    r.SetNumeroRighe(1);
    r.SetNumeroColonne(COLONNE_RISULTATI);
    r.SetNumerazione(true, false);
    r.SetStileIntestazioneColonne(intestazione);
    CStileCella casella;
    casella.Controllo(TipoControllo::Casella);
    r.SetStile(ColonneDa(CR_STAMPA, CR_STAMPA), casella);
    CStileCella solaLettura;
    solaLettura.SolaLettura(true);
    r.SetStile(ColonneDa(CR_POTENZA, COLONNE_RISULTATI), solaLettura);
    r.NascondiColonne(15, 17);
    r.NascondiColonne(CR_PASSO_RANGHI, CR_PASSO_RANGHI);
    r.NascondiColonne(22, COLONNE_RISULTATI);
    CIntervalloCelle rigaUnitaRis = CIntervalloCelle::Celle(1, 1, 1, COLONNE_RISULTATI);
    rigaUnitaRis.tipo = CIntervalloCelle::Tipo::Righe;
    r.SetStile(rigaUnitaRis, unita);
    // The units row stands for no coil, so its cell gets a plain control over the check box the
    // column's style would give it.
    CStileCella nessunaCasella;
    nessunaCasella.Controllo(TipoControllo::Statico);
    r.SetStile(CIntervalloCelle::Cella(1, CR_STAMPA), nessunaCasella);
    m_gridRisultati->Inizializza();
    ImpostaLarghezze();
}

// A choice's key is its position in GLICOLI, e.g. key 2 is text 30130. Rows and system files hold
// the key, so inserting or reordering entries would change the glycol of systems already saved;
// new ones go at the end.
void CMultiCalcViewGen::ImpostaListaGlicoli()
{
    QString scelte;
    for (std::size_t i = 0; i < std::size(GLICOLI); ++i)
        scelte += QStringLiteral("%1\t%2\n").arg(i).arg(TestoVista(GLICOLI[i]));
    Dati().SetStile(ColonneDa(CD_TIPO_GLICOLE, CD_TIPO_GLICOLE), CStileCella().Elenco(scelte));
}

void CMultiCalcViewGen::ImpostaListaLiquidi()
{
    Dati().SetStile(ColonneDa(CD_LIQUIDO, CD_LIQUIDO), CStileCella().Elenco(CLiquidiCombo::ScelteGriglia(theApp().m_pConnBatterie)));
}

// Gives the columns default widths scaled to the screen, then lets the saved ones replace them. A
// wide range is set first and single columns after it, so the order of the calls matters.
void CMultiCalcViewGen::ImpostaLarghezze()
{
    // Widths are meant for 96 dpi. At 120 dpi f is 1.25, so 72 becomes 90 and 70 becomes 87, the
    // fraction being dropped. Without a screen they are used as they are.
    const double f = screen() ? screen()->logicalDotsPerInchX() / 96.0 : 1.0;
    const auto px = [f](int w) { return static_cast<int>(w * f); };
    CParametriGriglia& r = Risultati();
    r.SetLarghezzaColonne(2, COLONNE_RISULTATI, px(72));
    r.SetLarghezzaColonna(CR_STAMPA, 18);
    r.SetLarghezzaColonna(CR_CODICE, px(150));
    CParametriGriglia& d = Dati();
    d.SetLarghezzaColonna(CD_COPIA, px(22));
    d.SetLarghezzaColonne(2, 9, px(70));
    d.SetLarghezzaColonna(CD_TIPO, px(95));
    d.SetLarghezzaColonna(CD_LIQUIDO, px(95));
    d.SetLarghezzaColonna(CD_TIPO_CALCOLO, px(110));
    d.SetLarghezzaColonne(10, 11, px(70));
    d.SetLarghezzaColonne(12, COLONNE_DATI, px(70));
    d.SetLarghezzaColonna(CD_TIPO_GLICOLE, px(110));
    d.SetLarghezzaColonna(CD_FONTE, px(90));
    d.SetLarghezzaColonne(CD_CLIENTE, CD_POSIZIONE, px(90));
    // Read last, so that the widths the user has saved prevail over the defaults above.
    LeggiLarghezzeColonne(theApp().Profilo(), SEZIONE_DATI, d);
    LeggiLarghezzeColonne(theApp().Profilo(), SEZIONE_RISULTATI, r);
}

// Writes captions and units, shows or hides the refrigerant columns and fits the headings. It
// depends on both the language and the kinds of the rows, so it runs again after a tab change and
// after a file is opened.
void CMultiCalcViewGen::ImpostaIntestazioni()
{
    CParametriGriglia& d = Dati();
    for (const IntestazioneDati& i : INTESTAZIONI_DATI) {
        d.SetTesto(0, i.colonna, TestoVista(i.testo));
        // The units are narrow strings in UTF-8; signs such as the degree and the cube need this
        // decoding.
        d.SetTesto(1, i.colonna, QString::fromUtf8(i.unita));
    }
    d.SetTesto(1, CD_COPIA, QString());
    CParametriGriglia& r = Risultati();
    // Subcooling and outlet quality belong to refrigerant coils.
    bool bifase = false;
    // One row of a kind above TB_MONOFASE is enough to show the two columns for the whole grid;
    // with none they are hidden.
    for (int riga = 2; riga <= RigheDati(); ++riga)
        bifase = bifase || static_cast<int>(Numero(riga, CD_TIPO)) > TB_MONOFASE;
    r.NascondiColonne(CR_SOTTORAFFREDDAMENTO, CR_TITOLO, !bifase);
    TitoliRisultati(r, TestoVista);
    // The widths must be in place before the headings are fitted, since the lines a wrapped
    // caption takes depend on its column's width.
    ImpostaLarghezze();
    // Each language's captions whole in the machine's font, their long names on more lines.
    AdattaIntestazioniAiTesti(d);
    AdattaIntestazioniAiTesti(r);
}

// The grid and the source of the texts are both parameters, so the same titles can be written to a
// grid other than the screen's or in another language. Each text number comes with an English
// default for the source to use.
void CMultiCalcViewGen::TitoliRisultati(CParametriGriglia& r, const std::function<QString(long, const char*)>& testo) const
{
    // The capacity's label names no unit: kcal/h, and rows asked in kW say so in their cells.
    r.SetTesto(0, CR_POTENZA, testo(72790, "Capacity"));
    r.SetTesto(1, CR_POTENZA, QStringLiteral("kcal/h"));
    for (const IntestazioneRisultati& i : INTESTAZIONI_RISULTATI) {
        r.SetTesto(0, i.colonna, testo(i.testo, i.predefinito));
        r.SetTesto(1, i.colonna, QString::fromUtf8(i.unita));
    }
    r.SetTesto(0, CR_MOTIVO, testo(TVP_NOTE_RIGA, "Notes"));
    // A coil's price at the least multiplier a price is made with, said under its caption.
    r.SetTesto(1, CR_PREZZO, QStringLiteral("× %1").arg(QLocale().toString(MOLTIPLICATORE_MINIMO, 'f', 2)));
}

// Copies the lists' current choices into the row's cells; OnRigaCliccata does the reverse. It
// overwrites the row without asking, pitch included, so a caller that wants to keep a typed pitch
// must save it first.
void CMultiCalcViewGen::SalvaCostruzioneRiga(int riga)
{
    if (riga < 2 || riga > RigheDati())
        return;
    CParametriGriglia& d = Dati();
    d.SetNumero(riga, CD_GEOMETRIA, m_comboGeometria->RetrieveValue());
    d.SetNumero(riga, CD_TUBO, m_comboTubo->RetrieveValue());
    d.SetNumero(riga, CD_ALETTA, m_comboAletta->RetrieveValue());
    d.SetNumero(riga, CD_TELAIO, m_comboTelaio->RetrieveValue());
    d.SetNumero(riga, CD_COLLETTORE, m_comboCollettore->RetrieveValue());
    // The tube kind has no list of its own, only the button, so it is taken from the flags in
    // m_geom.
    d.SetNumero(riga, CD_LISCIO, m_geom.tuboLiscio ? 1 : 0);
    d.SetNumero(riga, CD_SPIROIDALE, m_geom.spiroidale ? 1 : 0);
    if (!m_geom.tuboLiscio)
        d.SetNumero(riga, CD_PASSO, m_comboPassoAlette->RetrieveCol(1).toDouble());
}

// Brings the lists to the construction stored in the row. The order follows what depends on what:
// tube kind, geometry, tube and fin, then pitch, as each step decides the entries the next can
// choose from.
void CMultiCalcViewGen::OnRigaCliccata(int riga)
{
    if (riga < 2 || riga > RigheDati())
        return;
    if (Numero(riga, CD_GEOMETRIA) == 0.0) {
        // A row typed but never given a construction (the user stayed on it)
        // takes the lists' as it would on leaving, keeping the pitch typed:
        // checked below like a stored row's.
        if (m_comboGeometria->RetrieveValue() <= 0)
            return;
        // SalvaCostruzioneRiga replaces the pitch with the list's, so the typed one is set aside
        // and put back. If 2.5 was typed while the list shows 2.1, the cell goes to 2.1 and then
        // back to 2.5, and is checked against the offered pitches further down.
        const double passo = Numero(riga, CD_PASSO);
        SalvaCostruzioneRiga(riga);
        if (passo > 0.0 && !m_geom.tuboLiscio)
            Dati().SetNumero(riga, CD_PASSO, passo);
    }
    const bool liscio = Numero(riga, CD_LISCIO) != 0.0;
    const bool spiroidale = Numero(riga, CD_SPIROIDALE) != 0.0;
    // The tube kind is settled before the geometry is chosen, because MostraTipoTubo passes it to
    // the geometry list.
    if (liscio != m_geom.tuboLiscio || spiroidale != m_geom.spiroidale) {
        m_geom.tuboLiscio = liscio;
        m_geom.spiroidale = spiroidale;
        MostraTipoTubo();
    }
    // Dependent lists are reloaded only when the geometry differs, which spares the reload when
    // moving between rows of the same geometry. They must be loaded before the tube and fin are
    // selected in them.
    if (m_comboGeometria->RetrieveValue() != static_cast<long>(Numero(riga, CD_GEOMETRIA))) {
        m_comboGeometria->SelectValue(static_cast<long>(Numero(riga, CD_GEOMETRIA)));
        m_comboGeometria->CaricaComboDipendenti();
    }
    m_comboTubo->SelectValue(static_cast<long>(Numero(riga, CD_TUBO)));
    if (!liscio)
        m_comboAletta->SelectValue(static_cast<long>(Numero(riga, CD_ALETTA)));
    m_comboTelaio->SelectValue(static_cast<long>(Numero(riga, CD_TELAIO)));
    m_comboCollettore->SelectValue(static_cast<long>(Numero(riga, CD_COLLETTORE)));
    // A bare tube has no fins, so its row has no pitch to look for.
    if (liscio)
        return;
    LimitaPassi();
    const double passo = Numero(riga, CD_PASSO); // mm
    if (!m_comboPassoAlette->SelectColValue(1, passo) && m_comboPassoAlette->count() > 0) {
        // A pitch the geometry or the row's fin does not offer: the nearest
        // one offered, written back, so that the row is rated, stored and
        // reopened on its coil screen as a coil that can be built.
        int vicino = 0;
        // Starts at the largest double so that the first real pitch always wins. With 2.0, 2.5 and
        // 3.0 offered and 2.7 asked, the gaps are 0.7, 0.2 and 0.3, and 2.5 is taken. Between
        // equal gaps the earlier entry stays, as the comparison is strict.
        double scarto = std::numeric_limits<double>::max();
        for (int i = 0; i < m_comboPassoAlette->count(); ++i) {
            const int r = m_comboPassoAlette->RigaElemento(i);
            // An entry without a record is given the current best gap, which is not smaller than
            // itself, so it can never be chosen.
            const double d = r >= 0 ? std::fabs(m_comboPassoAlette->Records().Valore(r, 1).toDouble() - passo) : scarto;
            if (d < scarto) {
                scarto = d;
                vicino = i;
            }
        }
        m_comboPassoAlette->setCurrentIndex(vicino);
        Dati().SetNumero(riga, CD_PASSO, m_comboPassoAlette->RetrieveCol(1).toDouble());
    }
}

// Two steps in a fixed order: the pitches are loaded again before they are limited, so that a
// limit applied for an earlier fin does not carry over. Call it after the geometry and fin are
// selected and before a pitch is.
void CMultiCalcViewGen::LimitaPassi()
{
    m_comboGeometria->CaricaPassiAlette();
    m_comboGeometria->LimitaPassiAlette();
}

// Appends the copy after the last row, so existing rows keep their numbers and stay in line with
// the results: with the last row at 5, a copy of row 3 becomes row 6.
void CMultiCalcViewGen::CopiaRiga(int riga)
{
    if (riga < 2 || riga > RigheDati())
        return;
    CParametriGriglia& d = Dati();
    const int nuova = d.NumeroRighe() + 1;
    d.InserisciRighe(nuova, 1);
    // Runs over the hidden columns as well, so the copy has the construction too. Values are
    // copied and not their displayed text, which keeps a list cell's key.
    for (int c = 2; c <= d.NumeroColonne(); ++c)
        d.SetValore(nuova, c, d.Valore(riga, c));
}

// Makes the button, the visible lists and the geometry list agree with the flags in m_geom. Anyone
// who changes those flags has to call it afterwards.
void CMultiCalcViewGen::MostraTipoTubo()
{
    const geom& g = m_geom;
    Bitmap(m_btnTipoTubo, g.tuboLiscio ? 216 : g.spiroidale ? 223 : 217);
    m_comboAletta->setVisible(!g.tuboLiscio);
    m_comboPassoAlette->setVisible(!g.tuboLiscio);
    // Reloading is held back while the first flag is set, so the list is not loaded for a mix of
    // new and old tube kind; it is enabled again before the second flag is passed.
    m_comboGeometria->m_bAbilitaRicarica = false;
    m_comboGeometria->SetTuboLiscio(g.tuboLiscio, false);
    m_comboGeometria->m_bAbilitaRicarica = true;
    m_comboGeometria->SetSpiroidale(g.spiroidale, true);
}

// Changes the tube kind, goes back to the first geometry of that kind and stores the result in the
// current row.
void CMultiCalcViewGen::OnTipoTubo()
{
    geom& g = m_geom;
    // Finned, bare tube, then spiral fin in the LUMO edition (finned again in the others).
    if (g.tuboLiscio) {
        g.spiroidale = g_nDitta == DITTA_LUMO;
        g.tuboLiscio = false;
    } else {
        // Order matters: the bare flag is worked out from the spiral flag before that is cleared.
        // From finned it gives bare; from spiral it gives false, which with the cleared flag means
        // finned.
        g.tuboLiscio = !g.spiroidale;
        g.spiroidale = false;
    }
    MostraTipoTubo();
    if (m_comboGeometria->count() > 0) {
        // Signals are blocked while the index changes, and the dependent lists are then loaded
        // once by the explicit call.
        const QSignalBlocker blocco(m_comboGeometria);
        m_comboGeometria->setCurrentIndex(0);
        m_comboGeometria->CaricaComboDipendenti();
    }
    const int riga = m_gridDati->CellaCorrente().riga;
    if (riga >= 2)
        SalvaCostruzioneRiga(riga);
}

// Tells whether there is anything to lose. More than one row counts as written even if empty; a
// single row counts when a cell up to CD_POSIZIONE has more than blanks. Later columns are not
// looked at, so values held only there do not count.
bool CMultiCalcViewGen::RigheScritte() const
{
    const CParametriGriglia& d = Dati();
    if (d.NumeroRighe() > 2)
        return true;
    for (int c = 2; c <= CD_POSIZIONE; ++c)
        if (!d.Testo(2, c).trimmed().isEmpty())
            return true;
    return false;
}

// Returns to one blank row with no results. The hidden cells are emptied too, so the row has no
// geometry and OnRigaCliccata will give it the construction then shown in the lists.
void CMultiCalcViewGen::NuovoSistema()
{
    Dati().SetNumeroRighe(2);
    for (int c = 2; c <= COLONNE_DATI; ++c)
        Dati().SetTesto(2, c, QString());
    Risultati().SetNumeroRighe(1);
    m_calcolate.clear();
    m_nRigheDati = 2;
    // Takes off the failure colour that an earlier run may have left on the row.
    SegnaRiga(2, false);
}

// Decides between keeping the rows and starting a new system, lends the document's maker to m_geom
// and resets the conditions of this screen. With an empty grid a new system starts without a
// question.
void CMultiCalcViewGen::OnTabAttivato()
{
    m_nRigaCorrente = m_nColCorrente = -1;
    // The rows have their own conditions and rules: a wall raised for the
    // coil's own rating is not the user's choice.
    const geom doc = m_pDoc->CostruzioneUtente();
    // Read before the flag is set. On the first activation rows already present, as from an opened
    // file, are kept without asking.
    const bool primaVolta = !m_bAttivata;
    m_bAttivata = true;
    // The rows typed before are kept unless the user chooses a new system.
    bool nuovo = !RigheScritte();
    if (!nuovo && !primaVolta)
        nuovo = MessageBox(TestoVista(TVP_SCARTA_RIGHE, "Start a new system from the current coil? The rows typed "
                                                        "so far are discarded (No keeps them)."),
                           {}, MB_YESNO | MB_ICONQUESTION)
                == IDYES;
    // Valid only while the tab is active; OnTabDisattivato clears it again.
    m_geom.pMaker = &m_pDoc->m_maker;
    m_pDoc->m_maker.m_nIdCliente = m_pDoc->m_nIdCliente;
    if (nuovo) {
        // The document's construction into the lists.
        m_geom.tuboLiscio = doc.aletta.id == -1;
        // The spiral fin exists only in the LUMO edition and is recognised by the fin's key: 37,
        // 47 to 55 or 60 to 68. There 50 is spiral and 56 an ordinary fin; in other editions 50 is
        // ordinary too.
        m_geom.spiroidale = !m_geom.tuboLiscio && g_nDitta == DITTA_LUMO
                            && (doc.aletta.id == 37 || (doc.aletta.id >= 47 && doc.aletta.id <= 55)
                                || (doc.aletta.id >= 60 && doc.aletta.id <= 68));
        MostraTipoTubo();
        // If the list does not offer the document's geometry, SelectValue fails and the first
        // geometry is used instead, as when the document has no coil.
        if (doc.idGeometria != -1 && m_comboGeometria->SelectValue(doc.idGeometria)) {
            m_comboGeometria->CaricaComboDipendenti();
            m_comboTubo->SelectValue(doc.tubo.id);
            m_comboAletta->SelectValue(doc.aletta.id);
            m_comboTelaio->SelectValue(doc.telaio.id);
            m_comboCollettore->SelectValue(doc.collettoreIn.materiale);
            LimitaPassi();
            m_comboPassoAlette->SelectColValue(1, doc.passoAletta);
        } else if (m_comboGeometria->count() > 0) {
            // No coil on the document yet: the edition's first geometry.
            m_comboGeometria->setCurrentIndex(0);
            m_comboGeometria->CaricaComboDipendenti();
        }
        NuovoSistema();
    }
    SendMessage(parentWidget() ? parentWidget()->window() : nullptr, WM_MOSTRA_PANNELLI, 2, 0);
    // Set again at each activation, whether the rows are kept or not, because these values belong
    // to the screen and not to a row.
    m_dim.tipoDato = 3;
    m_dim.tipoUmidita = 1;
    m_dim.potenzaLiquido = 0.0;
    m_dim.unitaPortataLiquido = 0;
    m_bSerieAria = true;
    ImpostaIntestazioni();
}

// Gives back the borrowed maker and stores the column widths.
void CMultiCalcViewGen::OnTabDisattivato()
{
    m_geom.pMaker = nullptr;
    SalvaLarghezze();
}

void CMultiCalcViewGen::SalvaLarghezze()
{
    ScriviLarghezzeColonne(theApp().Profilo(), SEZIONE_RISULTATI, Risultati());
    ScriviLarghezzeColonne(theApp().Profilo(), SEZIONE_DATI, Dati());
}

// Colours the row in both grids, pale red for a failure and white otherwise. Row n of the results
// belongs to row n of the data, and a grid that does not reach that row is skipped.
void CMultiCalcViewGen::SegnaRiga(int riga, bool fallita)
{
    for (CParametriGriglia* p : {&Dati(), &Risultati()}) {
        if (riga > p->NumeroRighe())
            continue;
        CIntervalloCelle r = CIntervalloCelle::Celle(riga, 1, riga, p->NumeroColonne());
        r.tipo = CIntervalloCelle::Tipo::Righe;
        CStileCella stile;
        stile.m_sfondo = fallita ? QColor(255, 205, 205) : QColor(255, 255, 255);
        p->SetStile(r, stile);
    }
}

void CMultiCalcViewGen::OnOpzioni()
{
    CCalcoloOpt opzioni(TestoVista(340), this, 0);
    opzioni.m_nTipoBatteria = TB_MONOFASE;
    opzioni.m_bVapore = false;
    EseguiModale(opzioni);
}

bool CMultiCalcViewGen::SalvaGriglia(const QString& file)
{
    // Closes the cell still being edited, so that what was just typed goes into the file.
    m_gridDati->ConcludiModifica();
    const CParametriGriglia::Esito esito =
        CFileGriglia::Salva(Dati(), file, CFileGriglia::Documento{QLatin1String(file_batch::SISTEMA_VAPORE), {}});
    if (!esito.ok)
        MessageBox(TestoVista(TVP_GRIGLIA_NON_SCRITTA, "The system could not be saved to %1: %2")
                       .arg(file, esito.motivo),
                   {}, MB_ICONWARNING);
    return esito.ok;
}

// The file is read into a separate grid and reaches the screen only if it loads, so after a
// failure the current system and its results are untouched.
bool CMultiCalcViewGen::ApriGriglia(const QString& file)
{
    // A file of the multiple calculation's, or of neither screen, loads nothing and says so.
    CParametriGriglia letta;
    std::optional<CFileGriglia::Documento> documento;
    const CParametriGriglia::Esito esito = file_batch::Carica(
        letta, file, file_batch::SISTEMA_VAPORE, documento,
        TestoVista(TVP_FILE_DEI_CALCOLI_MULTIPLI, "it holds multiple calculations, which open on the "
                                                  "multiple-calculation screen"),
        TestoVista(TVP_FILE_DI_ALTRO, "it holds no steam-condensate system"));
    if (!esito.ok) {
        MessageBox(TestoVista(TVP_GRIGLIA_NON_LETTA, "The system could not be read from %1: %2").arg(file, esito.motivo),
                   {}, MB_ICONWARNING);
        return false;
    }
    Dati().SetDati(letta.Dati());
    // A file with fewer columns than the screen uses is widened, since the code reads and writes
    // cells up to COLONNE_DATI.
    if (Dati().NumeroColonne() < COLONNE_DATI)
        Dati().SetNumeroColonne(COLONNE_DATI);
    m_gridDati->Inizializza();
    // The results shown belong to the rows just replaced. Clearing m_calcolate also disables the
    // grid's print and export commands.
    Risultati().SetNumeroRighe(1);
    m_calcolate.clear();
    // The lists of today's database and language, whatever the file was saved with.
    ImpostaListaLiquidi();
    ImpostaListaGlicoli();
    ImpostaIntestazioni();
    OnRigaCliccata(2);
    return true;
}

// Returns an empty string when the user cancels, which both callers take as nothing to do. An
// existing file is required only for opening.
QString CMultiCalcViewGen::ChiediFileGriglia(bool salva)
{
    // Through the modal seam, as every dialog of the program, in Qt's own widgets.
    QFileDialog dialogo(this, {}, {}, TestoVista(TVP_FILTRO_SISTEMA));
    dialogo.setAcceptMode(salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo.setFileMode(salva ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (EseguiModale(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().constFirst();
}

void CMultiCalcViewGen::OnApriGriglia()
{
    const QString file = ChiediFileGriglia(false);
    if (!file.isEmpty())
        ApriGriglia(file);
}

void CMultiCalcViewGen::OnSalvaGriglia()
{
    QString file = ChiediFileGriglia(true);
    if (file.isEmpty())
        return;
    // The check ignores case: "a.GR1" stays as it is, "a" becomes "a.gr1" and "a.txt" becomes
    // "a.txt.gr1".
    if (!file.endsWith(QStringLiteral(".gr1"), Qt::CaseInsensitive))
        file += QStringLiteral(".gr1");
    SalvaGriglia(file);
}

// An empty optional means that the view has no say on that command, which is different from
// disabling it.
std::optional<CVistaTab::StatoComando> CMultiCalcViewGen::OnAggiornaComando(int id) const
{
    switch (id) {
    case ID_STAMPA_TUTTI: return StatoComando{m_bCalcolato, false};
    // The grid prints once a run rated a row.
    case ID_STAMPA:
    case ID_ESPORTA_EXCEL:
    case ID_STAMPA_GRIGLIA: return StatoComando{m_bCalcolato && !m_calcolate.empty(), false};
    default: return std::nullopt;
    }
}

bool CMultiCalcViewGen::event(QEvent* evento)
{
    // Zero means an ordinary Qt event, which goes to QWidget. Only a non-zero number makes the
    // cast below valid.
    const int messaggio = CMessaggio::NumeroDi(evento);
    if (!messaggio)
        return QWidget::event(evento);
    auto* m = static_cast<CMessaggio*>(evento);
    // For the grid's messages this is the row concerned; the tab and geometry messages do not use
    // it.
    const int riga = static_cast<int>(m->wParam());
    switch (messaggio) {
    case WM_TAB_ATTIVATO:
        OnTabAttivato();
        m->SetRisultato(1);
        return true;
    case WM_TAB_DISATTIVATO:
        OnTabDisattivato();
        m->SetRisultato(0);
        return true;
    case WM_RIGA_CLICCATA:
        OnRigaCliccata(riga);
        m->SetRisultato(1);
        return true;
    case WM_CELLA_SPOSTATA:
        if (static_cast<int>(m->lParam()) == CD_COPIA)
            CopiaRiga(riga);
        m->SetRisultato(1);
        return true;
    // Arrives while the grid's current cell is still the old one, so the row being left can be
    // read there and the new one in riga. Going from row 3 to 5 stores the lists in row 3 and
    // answers 0; moving within row 3 stores nothing and answers 1.
    case WM_CELLA_ATTIVATA: {
        // The row being left keeps the lists' choices.
        const int lasciata = m_gridDati->CellaCorrente().riga;
        if (lasciata >= 2 && lasciata != riga) {
            SalvaCostruzioneRiga(lasciata);
            m->SetRisultato(0);
        } else {
            m->SetRisultato(1);
        }
        return true;
    }
    // A geometry change reported by message is stored in the current row just as a choice made in
    // the lists is.
    case WM_GEOMETRIA_CAMBIATA: {
        const int corrente = m_gridDati->CellaCorrente().riga;
        if (corrente >= 2)
            SalvaCostruzioneRiga(corrente);
        m->SetRisultato(1);
        return true;
    }
    default: return QWidget::event(evento);
    }
}
