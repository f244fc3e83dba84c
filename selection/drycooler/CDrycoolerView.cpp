// The dry-cooler screen's form: its controls, defaults and lists, the
// reading of the form into the screen's records, the result grids and the
// screen's commands and messages.
#include "CDrycoolerView.h"

#include "CDAOCombo.h"
#include "CEditHNum.h"
#include "CGeometriaC.h"
#include "CLabel.h"
#include "CLanguage.h"
#include "CLiquidiCombo.h"
#include "CParametriGriglia.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CSelEdit.h"
#include "CSelectCoilGridWnd.h"
#include "DatiCalcolo.h"
#include "Fluidi.h"
#include "ColonneAiTesti.h"
#include "CostruzioneCombo.h"
#include "IdControllo.h"
#include "ImpostazioniInUso.h"
#include "Interazione.h"
#include "LarghezzeColonne.h"
#include "Messaggi.h"
#include "NumeriLingua.h"
#include "TestiLingua.h"
#include "PressioneGas.h"
#include "RegoleMono.h"
#include "ServiziVista.h"
#include "TestiDrycooler.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <cmath>
#include <vector>

namespace {

// Fluid codes of the user liquid and of the liquid mixture, and glycol water.
constexpr long FLUIDO_UTENTE = 3;
// LeggiFluido treats this code like FLUIDO_UTENTE, taking the liquid's data from m_altroLiquido
// instead of the list's columns.
constexpr long MISCELA_LIQUIDI = 32;
constexpr long ACQUA_GLICOLE = 1;

// Configuration section of the result grids' column widths: their own, as
// the optimisation screen's grid has other columns under the same numbers.
const QString SEZIONE_LARGHEZZE = QStringLiteral("DrycoolerRisGrid");

// A numeric field of the form and the member it fills.
struct CampoForm {
    int id;
    // Each row of CAMPI_FORM fills exactly one of the two member pointers and leaves the other
    // null. ScambiaDati tests this one and falls back on intero, so a row with both null would
    // dereference a null member pointer.
    double CDrycoolerView::*decimale;
    int CDrycoolerView::*intero;
};

// The order of the rows is the order in which ScambiaDati reads the fields, so it decides which of
// several unreadable fields is reported first. A new numeric field needs a row here as well as its
// control in CreaControlli.
constexpr CampoForm CAMPI_FORM[] = {
    {1018, &CDrycoolerView::m_valoreCalcolo, nullptr},  {1020, &CDrycoolerView::m_tAria, nullptr},
    {1021, &CDrycoolerView::m_umidita, nullptr},        {1022, &CDrycoolerView::m_tLiquido, nullptr},
    {1023, &CDrycoolerView::m_valoreLiquido, nullptr},  {1025, &CDrycoolerView::m_dpLiquido, nullptr},
    {1437, &CDrycoolerView::m_pressioneGas, nullptr},   {1076, &CDrycoolerView::m_percGlicole, nullptr},
    {1027, &CDrycoolerView::m_tLiquido2, nullptr},      {1028, &CDrycoolerView::m_valoreLiquido2, nullptr},
    {1266, &CDrycoolerView::m_dpLiquido2, nullptr},     {1267, &CDrycoolerView::m_valoreCalcolo2, nullptr},
    {1263, nullptr, &CDrycoolerView::m_dimMin},         {1264, nullptr, &CDrycoolerView::m_dimMax},
    {1265, nullptr, &CDrycoolerView::m_passoDim},       {1073, nullptr, &CDrycoolerView::m_altezzaMax},
    {1057, &CDrycoolerView::m_dpGasMax, nullptr},       {1081, &CDrycoolerView::m_velMin, nullptr},
    {1031, &CDrycoolerView::m_velMax, nullptr},         {1051, &CDrycoolerView::m_distanza, nullptr},
    {1024, &CDrycoolerView::m_splMax, nullptr},
};

// An id of 0 means the caption gets no control number; captions that have to be found by number
// pass their own.
QLabel* Didascalia(QWidget* genitore, long idTesto, int id = 0)
{
    auto* l = ConTesto(new QLabel(genitore), idTesto);
    if (id)
        ImpostaIdControllo(l, id);
    return l;
}

} // namespace

// The defaults touch only members, so they can be set before any control exists. The lists stay
// unfilled until OnInitialUpdate, except the pressure units, which CreaControlli enters itself.
CDrycoolerView::CDrycoolerView(CPluvinaDoc* doc, QWidget* genitore) : QWidget(genitore), m_pDoc(doc)
{
    ImpostaDefault();
    CreaControlli();
    GestisciComando(ID_ESEGUI, [this] { OnEsegui(); });
    GestisciComando(ID_NUOVO, [this] { OnNuovo(); });
    GestisciComando(ID_RICALCOLA_VENTILATORI, [this] { OnRicalcolaVentilatori(); });
    GestisciComando(ID_SCAMBIA_GRIGLIA, [this] { OnScambiaGriglia(); });
    GestisciComandi({ID_STAMPA, ID_STAMPA_SELEZIONE}, [this] { OnStampa(); });
    GestisciComando(ID_CARICA_OFFERTA, [this] { OnCaricaOfferta(); });
    GestisciComando(ID_SALVA, [this] { OnSalva(); });
    GestisciComando(ID_PROPRIETA, [this] { OnProprietaLiquido(); });
    GestisciComando(ID_CONTROLLO_SUCCESSIVO, [this] { focusNextChild(); });
    // The number is captured by value, so each of the three handlers passes StampaGriglia its own
    // command rather than the last one of the loop.
    for (const int id : {ID_FILE_STAMPA, ID_FILE_STAMPA_DIRETTA, ID_ANTEPRIMA})
        GestisciComando(id, [this, id] { StampaGriglia(id); });
}

// The grids are child widgets, which Qt deletes only in the base class destructor, so their column
// widths can still be read here.
CDrycoolerView::~CDrycoolerView()
{
    SalvaLarghezze();
}

// Builds the groups from left to right, then the two grids and the warning line, and connects the
// signals last, when the controls they use exist. Controls get numbers because the rest of the
// class finds the numeric fields through Campo rather than through pointers.
void CDrycoolerView::CreaControlli()
{
    auto* principale = new QVBoxLayout(this);
    // Construction; air, the sizes and fans under it; liquid, the second circuit under it.
    auto* alto = new QGridLayout;
    principale->addLayout(alto);
    // The field is created as a child of the view; adding it to a group's layout makes Qt move it
    // under that group. Fields made with decimali false are the ones whose CAMPI_FORM row fills an
    // int.
    const auto numero = [this](int id, bool decimali) {
        auto* e = new CEditHNum(this);
        ImpostaIdControllo(e, id);
        if (decimali)
            e->SetDouble(true);
        e->setMinimumWidth(55);
        e->setMaximumWidth(70);
        return e;
    };
    const auto combo = [this](auto* c, int id) {
        ImpostaIdControllo(c, id);
        c->SetDestinatario(this);
        return c;
    };

    // Coil construction.
    auto* gruppoBatteria = ConTesto(new QGroupBox(this), 20260);
    auto* b = new QGridLayout(gruppoBatteria);
    m_comboGeometria = combo(new CGeometriaC(gruppoBatteria), 1010);
    m_comboTubi = combo(new CDAOCombo(gruppoBatteria), 1050);
    m_comboAlette = combo(new CDAOCombo(gruppoBatteria), 1070);
    m_comboPassoAlette = combo(new CDAOCombo(gruppoBatteria), 1013);
    m_comboTelaio = combo(new CDAOCombo(gruppoBatteria), 1072);
    m_comboCollettori = combo(new CDAOCombo(gruppoBatteria), 1071);
    const std::pair<QWidget*, QLabel*> righeBatteria[] = {
        {m_comboGeometria, Didascalia(gruppoBatteria, 20680)},
        {m_comboTubi, Didascalia(gruppoBatteria, 10150, 1001)},
        {m_comboAlette, Didascalia(gruppoBatteria, 10140, 1002)},
        {m_comboPassoAlette, Didascalia(gruppoBatteria, 30880, 1012)},
        {m_comboTelaio, Didascalia(gruppoBatteria, 70410, 1333)},
        {m_comboCollettori, Didascalia(gruppoBatteria, 70420, 1003)},
    };
    // Each caption over its list: the long construction names keep the column narrow enough.
    b->setVerticalSpacing(2);
    // r advances twice per pair, so the geometry takes rows 0 and 1, the tubes rows 2 and 3, and
    // so on to the manifolds in rows 10 and 11.
    for (int r = 0; const auto& [campo, testo] : righeBatteria) {
        b->addWidget(testo, r++, 0);
        b->addWidget(campo, r++, 0);
    }
    // The group spans both rows of the upper grid, beside the air group in row 0 and the sizes
    // group in row 1.
    alto->addWidget(gruppoBatteria, 0, 0, 2, 1);

    // Duty and air.
    auto* gruppoAria = ConTesto(new QGroupBox(this), 52010);
    auto* a = new QGridLayout(gruppoAria);
    m_tipoCalcolo = new CSelEdit(gruppoAria);
    ImpostaIdControllo(m_tipoCalcolo, 1032);
    a->addWidget(m_tipoCalcolo, 0, 0);
    a->addWidget(numero(1018, true), 0, 1);
    a->addWidget(Didascalia(gruppoAria, 213020), 1, 0);
    a->addWidget(numero(1020, true), 1, 1);
    m_tipoUmidita = new CSelEdit(gruppoAria);
    ImpostaIdControllo(m_tipoUmidita, 1064);
    a->addWidget(m_tipoUmidita, 2, 0);
    a->addWidget(numero(1021, true), 2, 1);
    a->addWidget(Didascalia(gruppoAria, 70350, 1238), 3, 0);
    auto* pressione = new QHBoxLayout;
    pressione->addWidget(numero(1437, true));
    m_unitaPressione = new CSelEdit(gruppoAria);
    ImpostaIdControllo(m_unitaPressione, 1226);
    // The position of a unit is its code: PressioneGasInBar and PressioneGasDaBar take the index,
    // and g_unitaPressioneGas holds the index plus one. Reordering the entries would change the
    // meaning of stored settings, and adding one means widening the 0 to 6 range in OnNuovo.
    m_unitaPressione->Init({QStringLiteral("bar"), QStringLiteral("atm"), QStringLiteral("kpa"), QStringLiteral("kg/m²"),
                            QStringLiteral("mmHg"), QStringLiteral("mmH2O"), QStringLiteral("mt. s.l.m.")});
    pressione->addWidget(m_unitaPressione);
    a->addLayout(pressione, 3, 1);
    a->addWidget(Didascalia(gruppoAria, 78050), 4, 0);
    auto* velocita = new QHBoxLayout;
    velocita->addWidget(numero(1081, true));
    velocita->addWidget(numero(1031, true));
    a->addLayout(velocita, 4, 1);
    a->addWidget(Didascalia(gruppoAria, 213021), 5, 0);
    a->addWidget(numero(1057, true), 5, 1);
    alto->addWidget(gruppoAria, 0, 1);

    // Liquid.
    auto* gruppoLiquido = ConTesto(new QGroupBox(this), 20530);
    auto* l = new QGridLayout(gruppoLiquido);
    m_comboFluido = combo(new CLiquidiCombo(gruppoLiquido), 1094);
    l->addWidget(m_comboFluido, 0, 0, 1, 2);
    m_btnProprieta = ConTesto(new QPushButton(gruppoLiquido), 70430);
    ImpostaIdControllo(m_btnProprieta, ID_PROPRIETA);
    // Hidden at the start, like the name label below; OnLiquidoCambiato shows both for the user
    // liquid and the mixture.
    m_btnProprieta->hide();
    l->addWidget(m_btnProprieta, 0, 2);
    m_lblNomeLiquido = new CLabel(gruppoLiquido);
    ImpostaIdControllo(m_lblNomeLiquido, 1181);
    m_lblNomeLiquido->hide();
    l->addWidget(m_lblNomeLiquido, 1, 2);
    m_comboGlicole = new CSelEdit(gruppoLiquido);
    ImpostaIdControllo(m_comboGlicole, 1075);
    l->addWidget(m_comboGlicole, 1, 0);
    auto* glicole = new QHBoxLayout;
    glicole->addWidget(numero(1076, true));
    m_lblGlicole = new QLabel(QStringLiteral("%"), gruppoLiquido);
    ImpostaIdControllo(m_lblGlicole, 1215);
    glicole->addWidget(m_lblGlicole);
    l->addLayout(glicole, 1, 1);
    m_selTemperatura = new CSelEdit(gruppoLiquido);
    ImpostaIdControllo(m_selTemperatura, 1034);
    l->addWidget(m_selTemperatura, 2, 0);
    l->addWidget(numero(1022, true), 2, 1);
    m_tipoDatoLiquido = new CSelEdit(gruppoLiquido);
    ImpostaIdControllo(m_tipoDatoLiquido, 1061);
    l->addWidget(m_tipoDatoLiquido, 3, 0);
    l->addWidget(numero(1023, true), 3, 1);
    l->addWidget(Didascalia(gruppoLiquido, 213022), 4, 0);
    l->addWidget(numero(1025, true), 4, 1);
    alto->addWidget(gruppoLiquido, 0, 2);

    // Second circuit.
    auto* gruppoSecondo = ConTesto(new QGroupBox(this), 213023);
    auto* s = new QGridLayout(gruppoSecondo);
    const std::pair<int, long> secondo[] = {{1027, 213020}, {1028, 48040}, {1266, 213022}, {1267, 213029}};
    for (int i = 0; const auto& [id, testo] : secondo) {
        // The caption uses row i and the next line advances it only after placing the field, so
        // the two stay on one row.
        s->addWidget(Didascalia(gruppoSecondo, testo), i, 0);
        s->addWidget(numero(id, true), i++, 1);
    }
    alto->addWidget(gruppoSecondo, 1, 2);

    // Sizes and fans.
    auto* gruppoDimensioni = ConTesto(new QGroupBox(this), 213024);
    auto* d = new QGridLayout(gruppoDimensioni);
    d->addWidget(Didascalia(gruppoDimensioni, 213025), 0, 0);
    auto* lunghezze = new QHBoxLayout;
    // From left to right these are m_dimMin, m_dimMax and m_passoDim, as CAMPI_FORM ties the
    // numbers to the members.
    for (int id : {1263, 1264, 1265})
        lunghezze->addWidget(numero(id, false));
    d->addLayout(lunghezze, 0, 1);
    d->addWidget(Didascalia(gruppoDimensioni, 213026), 1, 0);
    d->addWidget(numero(1073, false), 1, 1);
    d->addWidget(Didascalia(gruppoDimensioni, 74120), 2, 0);
    m_filtroRapporto = new CSelEdit(gruppoDimensioni);
    ImpostaIdControllo(m_filtroRapporto, 1033);
    d->addWidget(m_filtroRapporto, 2, 1);
    d->addWidget(Didascalia(gruppoDimensioni, 213027), 3, 0);
    d->addWidget(numero(1051, true), 3, 1);
    d->addWidget(Didascalia(gruppoDimensioni, 213028), 4, 0);
    auto* rumore = new QHBoxLayout;
    rumore->addWidget(numero(1024, true));
    auto* cerca = new QPushButton(QStringLiteral("?"), gruppoDimensioni);
    ImpostaIdControllo(cerca, ID_RICALCOLA_VENTILATORI);
    cerca->setMaximumWidth(30);
    rumore->addWidget(cerca);
    d->addLayout(rumore, 4, 1);
    m_lblTempo = new QLabel(QStringLiteral("0 sec"), gruppoDimensioni);
    ImpostaIdControllo(m_lblTempo, 1009);
    d->addWidget(m_lblTempo, 5, 1);
    // Under the air: three columns leave the form whole beside the frame's docked panes.
    alto->addWidget(gruppoDimensioni, 1, 1);
    // Column 3 holds nothing; giving it the stretch lets it absorb the spare width, so the three
    // columns of groups keep their own size.
    alto->setColumnStretch(3, 1);

    m_griglia = new CSelectCoilGridWnd(this);
    ImpostaIdControllo(m_griglia, 1159);
    // Both grids sit in the same layout with the same stretch. A hidden widget takes no room in a
    // Qt layout, so whichever OnScambiaGriglia shows fills the whole space.
    principale->addWidget(m_griglia, 1);
    m_griglia2 = new CSelectCoilGridWnd(this);
    ImpostaIdControllo(m_griglia2, 1160);
    m_griglia2->hide();
    m_lblAvviso = new QLabel(this);
    m_lblAvviso->setObjectName(QStringLiteral("avvisoDp"));
    m_lblAvviso->setWordWrap(true);
    m_lblAvviso->setStyleSheet(QStringLiteral("color: rgb(170, 0, 0);"));
    m_lblAvviso->hide();
    principale->addWidget(m_griglia2, 1);
    principale->addWidget(m_lblAvviso);
    for (auto* g : {m_griglia, m_griglia2}) {
        g->setMinimumSize(385, 165);
        g->setFrameShape(QFrame::NoFrame);
    }

    // The activated signal comes only from a choice by the user, not from setCurrentIndex, so code
    // that changes this list itself has to call RiempiDatoLiquido, as CaricaListe does.
    connect(m_selTemperatura, &QComboBox::activated, this, [this] { RiempiDatoLiquido(); });
    // Another fin: its pitches, as the coil screens offer them.
    connect(m_comboAlette, &QComboBox::activated, this, [this] {
        m_comboGeometria->CaricaPassiAlette();
        m_comboGeometria->LimitaPassiAlette();
    });
    connect(m_btnProprieta, &QPushButton::clicked, this, &CDrycoolerView::OnProprietaLiquido);
    connect(cerca, &QPushButton::clicked, this, &CDrycoolerView::OnRicalcolaVentilatori);
    // The number in the field is still in the old unit, kept in m_nUnitaPressione, so it is first
    // turned into bar with that unit and then shown in the new one. With 1.013 in the field and
    // bar replaced by entry 2, kpa, g_pressioneGas is 1.013 and g_unitaPressioneGas becomes 3.
    connect(m_unitaPressione, &QComboBox::activated, this, [this](int voce) {
        // The pressure shown follows the unit chosen.
        double valore = 0.0;
        if (!Campo(1437)->Leggi(valore))
            return;
        // It has to exist before the two globals are written, so that the change goes to this
        // screen's settings and not to another calculation's.
        const CImpostazioniInUso impostazioni(m_impostazioni);
        g_pressioneGas = PressioneGasInBar(valore, m_nUnitaPressione);
        g_unitaPressioneGas = voce + 1;
        MostraPressioneGas(voce);
    });
    // Lists show their entries whole.
    for (QComboBox* lista : findChildren<QComboBox*>())
        lista->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (QComboBox* lista : {static_cast<QComboBox*>(m_tipoCalcolo), static_cast<QComboBox*>(m_selTemperatura),
                             static_cast<QComboBox*>(m_tipoDatoLiquido)})
        lista->setMinimumWidth(175);
    // Comes last because it needs both grids in place.
    PreparaGriglie();
}

// Looks the field up by its control number on each call. ScambiaDati and MostraPressioneGas allow
// for a null result; the direct uses elsewhere rely on CreaControlli having made that field.
CEditHNum* CDrycoolerView::Campo(int id) const
{
    return TrovaControllo<CEditHNum>(this, id);
}

CParametriGriglia* CDrycoolerView::P1() const
{
    return m_griglia->Parametri();
}

CParametriGriglia* CDrycoolerView::P2() const
{
    return m_griglia2->Parametri();
}

double CDrycoolerView::Numero(const CParametriGriglia* p, int riga, int colonna) const
{
    const QString testo = p->Testo(riga, colonna).trimmed();
    return testo.isEmpty() ? p->Numero(riga, colonna) : testo.toDouble();
}

// Gives the two grids the same layout, so that the C_ column constants hold for both, then applies
// the saved widths and finally locks the columns.
void CDrycoolerView::PreparaGriglie()
{
    // The widths below are meant for 96 dots per inch. At 144 the factor is 1.5, so the first
    // three columns become 27 wide and the coil code column 345.
    const double scala = logicalDpiX() / 96.0;
    // The default of -1 stands for a missing entry, so the columns from C_MATERIALI to C_ORE show
    // whenever the entry exists with another value, even 0.
    const bool interno = theApp().GetProfileInt(QStringLiteral("LUMO"), QStringLiteral("UsoInterno"), -1) != -1;
    for (auto* g : {m_griglia, m_griglia2}) {
        CParametriGriglia* p = g->Parametri();
        p->SetNumeroColonne(COLONNE);
        p->SetNumeroRighe(1);
        p->SetRigheFisse(1);
        // Every column is headed by its caption, the buttons' by none: never by its number.
        p->SetNumerazione(true, false);
        const CStileCella bianco = CStileCella().Sfondo(QColor(Qt::white));
        for (int c : {C_RISULTATI, C_SEGNO, C_VENTILATORE}) {
            CIntervalloCelle colonna = CIntervalloCelle::Celle(1, c, 1, c);
            // The range names a single cell of row 1; setting its type to Colonne makes the style
            // cover the whole column. The Righe type below does the same for the whole first row.
            colonna.tipo = CIntervalloCelle::Tipo::Colonne;
            p->SetStile(colonna, bianco);
        }
        CIntervalloCelle unita = CIntervalloCelle::Celle(1, 1, 1, COLONNE);
        unita.tipo = CIntervalloCelle::Tipo::Righe;
        p->SetStile(unita, CStileCella().Font(QStringLiteral("Arial"), 8).Grassetto(true));
        p->SetLarghezzaColonne(1, 3, static_cast<int>(18 * scala));
        p->SetLarghezzaColonne(5, COLONNE, static_cast<int>(60 * scala));
        // The coil code and the fan array are read whole.
        p->SetLarghezzaColonna(C_CODICE, static_cast<int>(230 * scala));
        p->SetLarghezzaColonna(C_VENTILATORI, static_cast<int>(250 * scala));
        p->SetAltezzaPredefinita(20);
        p->NascondiColonne(15, 26);
        p->NascondiColonne(C_T_ARIA, C_T_ARIA);
        p->NascondiColonne(C_NUMERO, COLONNE);
        if (!interno)
            p->NascondiColonne(C_MATERIALI, C_ORE);
        g->Inizializza();
    }
    // Read after the standard widths are set, so that a saved width replaces the standard one.
    // Both grids start from the same section.
    LeggiLarghezzeColonne(theApp().Profilo(), SEZIONE_LARGHEZZE, *P1());
    LeggiLarghezzeColonne(theApp().Profilo(), SEZIONE_LARGHEZZE, *P2());
    ColonneModificabili(false);
}

// True lifts the read-only style from columns 3 to 12 and 30 to 32 in both grids, false puts it
// back. Passing false also widens the code and fan columns to their texts, so it belongs after the
// rows are written.
void CDrycoolerView::ColonneModificabili(bool modificabili)
{
    // Only the print mark is the user's to write; the run and the fan search write the rest.
    for (auto* g : {m_griglia, m_griglia2}) {
        CParametriGriglia* p = g->Parametri();
        for (const auto& [da, a] : {std::pair{3, 12}, std::pair{30, 32}}) {
            CIntervalloCelle colonne = CIntervalloCelle::Celle(1, da, 1, a);
            colonne.tipo = CIntervalloCelle::Tipo::Colonne;
            p->SetStile(colonne, CStileCella().SolaLettura(!modificabili));
        }
        // Once written, the coil codes and fan arrays are read whole, however narrow the user left them.
        if (!modificabili)
            for (const int c : {C_CODICE, C_VENTILATORI})
                AllargaColonneAiTesti(*p, c, c);
    }
}

// Only the first grid's widths are stored; PreparaGriglie hands them to both grids at the next
// opening. Both closeEvent and the destructor call this, and the second call simply writes the
// current widths again.
void CDrycoolerView::SalvaLarghezze()
{
    if (m_griglia)
        ScriviLarghezzeColonne(theApp().Profilo(), SEZIONE_LARGHEZZE, *P1());
}

// The query takes g_nDitta as its parameter, so the list has to be reloaded whenever that changes,
// which OnDittaCambiata does. If the query does not open, nothing is loaded.
void CDrycoolerView::CaricaTelai()
{
    m_comboTelaio->SetColumns(theApp().m_pConnBatterie, 0, 2);
    m_comboTelaio->SetLangCol(1, 2);
    if (m_comboTelaio->Open(QStringLiteral("TELAIO: SPESSORE E MATERIALE"), CDAOCombo::SORGENTE_QUERY, g_nDitta)) {
        const int colonne[] = {4, 2};
        const QString decorazioni[] = {QStringLiteral(";mm"), {}};
        m_comboTelaio->Load(2, colonne, decorazioni);
    }
}

// The order matters: the frames are loaded before the geometry list is tied to its dependent
// lists, and the lists are filled before OnNuovo and the starting choices, since an index can only
// be set on entries that exist.
void CDrycoolerView::OnInitialUpdate()
{
    CPluvinaApp& app = theApp();
    SetDati(&m_dim, &m_geom, &m_risultati);
    CaricaTelai();
    m_comboGeometria->Init(app.m_pConnBatterie, m_comboPassoAlette, m_comboTubi, m_comboAlette, nullptr, m_comboTelaio,
                           m_comboCollettori, true);
    m_comboFluido->SetColumns(app.m_pConnBatterie, 0, 1);
    if (m_comboFluido->Open(QStringLiteral("LIQUID: FILTRO SU FASE"), CDAOCombo::SORGENTE_QUERY, 1))
        m_comboFluido->Load();
    m_comboFluido->SetNotifica(true);
    CaricaListe();
    OnNuovo();
    // OnNuovo leaves these lists as the user had them, so their starting choices are made here,
    // once. Entry 1 of m_tipoCalcolo is the duty that ImpostaDatoRichiesto multiplies by 860.
    m_selTemperatura->setCurrentIndex(0);
    m_tipoCalcolo->setCurrentIndex(1);
    m_comboFluido->SelectValue(ACQUA_GLICOLE);
    // Called directly so that the glycol controls match the liquid just selected, whether or not
    // the selection itself sends a message.
    OnLiquidoCambiato();
    // The columns say what they hold before the first run.
    IntestaGriglie();
}

// Fills the lists whose entries are translated texts. It serves both the first opening and a
// change of language, so it has to keep the choices already made.
void CDrycoolerView::CaricaListe()
{
    const auto t = [](long id) { return g_language.GetText(id); };
    const auto riempi = [](CSelEdit* lista, const QStringList& testi, int predefinita) {
        // The index is taken before Init replaces the entries. On the first fill it is -1, so the
        // default applies; later the old choice returns if it still lies within the new list.
        const int scelta = lista->currentIndex();
        lista->Init(testi);
        lista->setCurrentIndex(scelta >= 0 && scelta < lista->count() ? scelta : predefinita);
    };
    riempi(m_tipoCalcolo, {t(10170), t(10180), t(10190), t(10200)}, 1);
    riempi(m_selTemperatura, {t(213030), t(213031)}, 0);
    riempi(m_filtroRapporto,
           {t(213032), QStringLiteral("1:1"), ConSeparatoreDecimale(QStringLiteral("1:1.5")), QStringLiteral("1:2"),
            ConSeparatoreDecimale(QStringLiteral("1:2.5")), QStringLiteral("1:3")},
           0);
    riempi(m_tipoUmidita, {t(10310), t(10320), t(10330), t(10340)}, 0);
    // Must follow the filling of m_selTemperatura, whose choice decides which entries this list
    // offers.
    RiempiDatoLiquido();
    // Entry i of the glycol list is glycol kind i.
    riempi(m_comboGlicole, {t(30120), t(30135), t(30130), t(30145)}, 0);
    ScriviTesti(*this);
}

// The list has five entries when the inlet temperature is given and four when the outlet is, text
// 10260 being the one left out. LeggiFluido makes up for the missing first entry when it turns the
// index into a unit code.
void CDrycoolerView::RiempiDatoLiquido()
{
    // With the outlet temperature given, the second liquid value can only be a flow.
    const auto t = [](long id) { return g_language.GetText(id); };
    QStringList testi{t(10270), t(10280), t(10290), t(10300)};
    const bool uscita = m_selTemperatura->currentIndex() == 1;
    if (!uscita)
        testi.prepend(t(10260));
    const int scelta = m_tipoDatoLiquido->currentIndex();
    // The number of entries tells which form the list had before this call, so no separate flag is
    // kept. Moving from inlet to outlet, entry 2 (text 10280) becomes 2 + 0 - 1 = 1, again text
    // 10280; moving back adds the one again.
    const bool uscitaPrima = m_tipoDatoLiquido->count() == 4;
    m_tipoDatoLiquido->Init(testi);
    // The same entry stays chosen across the change of list.
    int voce = scelta < 0 ? 0 : scelta + (uscitaPrima ? 1 : 0) - (uscita ? 1 : 0);
    // Entry 0 of the longer list has no counterpart in the shorter one: 0 - 1 gives -1, which is
    // brought back to 0.
    m_tipoDatoLiquido->setCurrentIndex(std::clamp(voce, 0, static_cast<int>(testi.size()) - 1));
}

// Works in three steps: remember the choices, reload the lists, select the choices again. The
// values must be collected before the first reload, because reloading replaces the entries they
// are read from.
void CDrycoolerView::CaricaTesti()
{
    // The lists read from the databases come back in the new language with
    // the user's choices.
    CDAOCombo* const scelte[] = {m_comboFluido, m_comboTubi, m_comboAlette, m_comboCollettori, m_comboTelaio};
    std::vector<long> valori;
    for (CDAOCombo* c : scelte)
        valori.push_back(c->RetrieveValue());
    // The pitch is remembered by its text, unlike the other lists, and is selected again by that
    // text.
    const QString passo = m_comboPassoAlette->RetrieveDesc();
    if (m_comboFluido->Riapri())
        m_comboFluido->Load();
    CaricaTelai();
    // Reloads the lists that depend on the geometry, so it has to come before their values are
    // selected again.
    m_comboGeometria->CaricaComboDipendenti();
    for (std::size_t i = 0; i < std::size(scelte); ++i)
        if (valori[i] >= 0)
            scelte[i]->SelectValue(valori[i]);
    // The pitches depend on the fin, so they are loaded once the fin is back in place, and only
    // then is the remembered pitch selected.
    m_comboGeometria->CaricaPassiAlette();
    m_comboGeometria->LimitaPassiAlette();
    m_comboPassoAlette->SelectValue(passo);
    CaricaListe();
    // The column titles too, whether or not a run has listed candidates, and the warning line.
    IntestaGriglie();
    AvvisaDpOltre();
}

// Changes members only; the form shows the values after ScambiaDati(false). The pressure is always
// set as a figure in bar, which is why OnNuovo saves and restores its own.
void CDrycoolerView::ImpostaDefault()
{
    m_tLiquido2 = m_valoreLiquido2 = m_dpLiquido2 = m_valoreCalcolo2 = 0.0;
    m_valoreCalcolo = m_tAria = m_umidita = m_tLiquido = m_valoreLiquido = m_dpLiquido = 0.0;
    m_pressioneGas = 1.013;
    // "Acqua" is plain water until a glycol percentage is typed: a glycol is never added unasked.
    m_percGlicole = 0.0;
    m_dimMin = 1000;
    m_dimMax = 6000;
    m_passoDim = 200;
    m_altezzaMax = 2160;
    m_dpGasMax = 300.0;
    m_velMin = 3.0;
    m_velMax = 5.0;
    m_distanza = 10.0;
    m_splMax = 65.0;
    // This velocity has no field on the form; LeggiDati uses it to estimate the first air flow.
    m_velIniziale = 3.0;
}

// Resets settings, results, geometry and numbers in that order, and writes the members to the form
// at the end. The chosen duty, humidity, temperature and liquid entries are left alone.
void CDrycoolerView::OnNuovo()
{
    // A new calculation of this screen starts from settings of its own, the
    // program's (another screen's calculation) left as they are, and with no
    // offer texts, as every new calculation starts.
    m_impostazioni = g_datiCalcolo;
    m_intestazione.reset();
    m_condizioniOfferta.reset();
    // Stays in force to the end of the method, so the reset and the pressure shown below concern
    // this screen's settings.
    const CImpostazioniInUso impostazioni(m_impostazioni);
    theApp().ResetDatiCalcolo();
    // The stored unit counts from 1 and the list from 0; a stored value outside 1 to 7 falls on
    // the nearest entry.
    const int voce = std::clamp(g_unitaPressioneGas - 1, 0, 6);
    MostraPressioneGas(voce);
    m_unitaPressione->setCurrentIndex(voce);
    // One row is the heading row alone, so earlier results disappear from both grids.
    P1()->SetNumeroRighe(1);
    P2()->SetNumeroRighe(1);
    m_dpOltre.clear();
    AvvisaDpOltre();
    // The edition's standard geometry (FENDRIX offers the others' none), else the list's first.
    const int standard = g_nDitta == DITTA_LUMO ? 6 : g_nDitta == DITTA_JOV ? 94 : 84;
    if (!m_comboGeometria->SelectValue(standard))
        m_comboGeometria->setCurrentIndex(m_comboGeometria->count() > 0 ? 0 : -1);
    // MostraPressioneGas has already put the pressure into the member in the chosen unit, while
    // ImpostaDefault would overwrite it with 1.013. With kpa chosen, the field would then show
    // 1.013 kpa.
    const double pressione = m_pressioneGas;
    ImpostaDefault();
    m_pressioneGas = pressione;
    m_comboGeometria->CaricaComboDipendenti();
    m_comboGeometria->LimitaPassiAlette();
    m_nIdOfferta = -1;
    ScambiaDati(false);
}

// With salva true the form is read into the members, otherwise the members are written to the
// form. Reading stops at the first field that fails, with a message and the focus on it; the
// fields before it have already been stored, so on false the members are a mixture of new and old
// values. Lists are not handled here.
bool CDrycoolerView::ScambiaDati(bool salva)
{
    for (const CampoForm& c : CAMPI_FORM) {
        CEditHNum* campo = Campo(c.id);
        if (!campo)
            continue;
        if (!salva) {
            // Both branches of the conditional become double, so an int member such as 6000 is
            // also passed as a decimal value.
            campo->SetValore(c.decimale ? this->*c.decimale : this->*c.intero);
            continue;
        }
        QString motivo;
        // The type of the member picks the overload of Leggi, one for double and one for int.
        const bool letto = c.decimale ? campo->Leggi(this->*c.decimale, &motivo) : campo->Leggi(this->*c.intero, &motivo);
        if (!letto) {
            MessageBox(motivo, {}, MB_OK | MB_ICONWARNING, this);
            campo->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

// Works from m_pressioneGas and not from the field, so ScambiaDati(true) has to run first. With no
// unit selected, bar is assumed.
void CDrycoolerView::LeggiPressioneGas()
{
    const int voce = std::max(0, m_unitaPressione->currentIndex());
    g_unitaPressioneGas = voce + 1;
    g_pressioneGas = PressioneGasInBar(m_pressioneGas, voce);
}

// Keeps three things in step: the unit, the member and the field. m_nUnitaPressione must always
// name the unit of the number shown, because the next change of unit converts back from it.
void CDrycoolerView::MostraPressioneGas(int voce)
{
    m_nUnitaPressione = voce;
    m_pressioneGas = PressioneGasDaBar(g_pressioneGas, voce);
    if (CEditHNum* campo = Campo(1437))
        campo->SetValore(m_pressioneGas);
}

// The rows, the outlet air temperature and the duty are alternatives: all are cleared first, so
// that a value from an earlier run cannot remain beside the one now requested. A tipo outside 0 to
// 3 leaves all three at zero.
void CDrycoolerView::ImpostaDatoRichiesto(int tipo)
{
    m_geom.ranghi = 0;
    m_dim.tAriaUscita = 0.0;
    m_dim.potenza = 0.0;
    switch (tipo) {
    case 0: m_dim.potenza = m_valoreCalcolo; break;
    // Duty goes into the same field as in case 0 but scaled, so 100 typed here is stored as 86000.
    case 1: m_dim.potenza = m_valoreCalcolo * 860.0; break;
    case 2: m_dim.tAriaUscita = m_valoreCalcolo; break;
    // Decimals are cut off, not rounded: 4.7 gives 4 rows.
    case 3: m_geom.ranghi = static_cast<int>(m_valoreCalcolo); break;
    default: break;
    }
    m_dim.tipoDato = tipo;
}

// Fills m_dim and m_geom from the members and lists, the liquid apart, which LeggiFluido reads. It
// returns false when the humidity is out of range; by then the construction and part of the air
// data have already been replaced.
bool CDrycoolerView::LeggiDati()
{
    CPluvinaDoc& doc = *m_pDoc;
    dim& d = m_dim;
    geom& g = m_geom;
    LeggiPressioneGas();
    g.pMaker = &doc.m_maker;
    // This screen offers none of these construction options.
    g_bordoAlto = 0;
    g_tipoBacinella = 0;
    g_piastreEsterne = 0;

    CopiaCostruzione({m_comboGeometria, m_comboTubi, m_comboAlette, m_comboTelaio, m_comboCollettori}, g,
                     doc.m_maker);
    const double rapporto = RAPPORTI[static_cast<std::size_t>(std::clamp(m_nRapporto, 0, 4))];
    g.lunghezza = m_dimMin;
    // The ratio is length over height, so the length divided by it gives the wanted height, and
    // the pitch turns that into whole tubes. For length 1000, ratio 2 and pitch 60, 8.33 becomes 8
    // tubes and the height 480. A pitch of zero gives no tubes instead of a division by zero.
    // CopiaCostruzione must have run, as it supplies the pitch.
    g.tubi = g.passoTubi > 0.0 ? static_cast<int>(m_dimMin / rapporto / g.passoTubi) : 0;
    g.altezza = g.tubi * g.passoTubi;
    const int materiale = g.collettoreOut.materiale;
    // These three geometries take the manifolds of 2 and 3 whatever the edition. For the others
    // the first argument follows the edition, with FENDRIX using 2, and the second is 1 for LUMO
    // and 3 otherwise.
    if (g.idGeometria == 8 || g.idGeometria == 9 || g.idGeometria == 14)
        doc.m_maker.CaricaCollettori(2, 3, materiale);
    else
        doc.m_maker.CaricaCollettori(g_nDitta == DITTA_FENDRIX ? 2 : g_nDitta, g_nDitta == DITTA_LUMO ? 1 : 3,
                                     materiale);

    // Pressure and gas are set before the humidity and air flow conversions below, which receive
    // this record.
    d.pressioneGas = g_pressioneGas;
    d.gas.id = 1;
    ImpostaDatoRichiesto(m_tipoCalcolo->currentIndex());
    d.tAriaIngresso = m_tAria;
    d.tipoUmidita = m_tipoUmidita->currentIndex() + 1;
    const double ur = ConvertiUmidita(m_tAria, m_umidita, d, nullptr, 0);
    // Written as a negated range test so that a result that is not a number is refused too: every
    // comparison with it is false.
    if (!(ur >= 0.0 && ur <= 100.0)) {
        MessageBox(g_language.GetText(213036), {}, MB_OK | MB_ICONWARNING, this);
        Campo(1021)->setFocus(Qt::OtherFocusReason);
        return false;
    }
    d.umiditaIngresso = ur;
    d.unitaPortataAria = 51;
    // The converted velocity is multiplied by the seconds in an hour and by the face area, the
    // division by a million turning square millimetres into square metres. For length 1000 and 8
    // tubes at pitch 60 the area is 0.48, so the factor is 3600 * 0.48 = 1728. The inlet humidity
    // has to be stored first because the conversion takes it.
    d.portataAria = ConvertiPortataAria(m_velIniziale, d, d.tAriaIngresso, d.umiditaIngresso, nullptr, false,
                                        &doc.m_liquidoCalcolo)
                    * 3600.0 * g.lunghezza * g.tubi * g.passoTubi / 1000000.0;
    d.sicurezzaSuperficie = g_sicurezzaSuperficie;
    d.sicurezzaPotenza = static_cast<int>(g_sicurezzaPotenza);
    d.tipoCorrenti = g_tipoCorrenti;
    d.latoAttacchi = g_latoAttacchi;
    return true;
}

// Needs the construction already in m_geom, since the velocity limit depends on the tube material,
// and the form's numbers already in the members. The liquid is completed before the flow
// conversion, which receives the whole record.
void CDrycoolerView::LeggiFluido()
{
    dim& d = m_dim;
    const long fluido = m_comboFluido->RetrieveValue();
    liq& l = d.liquido;
    l.id = static_cast<int>(fluido);
    if (fluido == FLUIDO_UTENTE || fluido == MISCELA_LIQUIDI) {
        // Copying m_altroLiquido replaces the whole record, its id included, so the id chosen in
        // the list is set aside and put back.
        const int id = l.id;
        l = m_altroLiquido;
        l.id = id;
        d.glicole = 0.0;
        d.tipoGlicole = 0;
    } else {
        l.tMax = m_comboFluido->RetrieveCol(2).toDouble();
        l.tMin = m_comboFluido->RetrieveCol(3).toDouble();
        l.valoreLista4 = m_comboFluido->RetrieveCol(4).toDouble();
        l.valoreLista5 = m_comboFluido->RetrieveCol(5).toDouble();
        // The velocity the unit's coil is held to on its own screen.
        l.velMax = VelocitaMaxLiquido(l.id, m_comboFluido->RetrieveCol(6).toDouble(), m_geom.tubo.tipoMateriale,
                                      m_tLiquido);
        l.velMin = m_comboFluido->RetrieveCol(7).toDouble();
        l.nome = m_comboFluido->RetrieveDesc().left(100).toStdString();
        // The record persists between runs, so the coefficients of a user liquid chosen earlier
        // have to be cleared here.
        l.coefficienti = {0.0, 0.0, 0.0, 0.0};
        d.glicole = m_percGlicole;
        d.tipoGlicole = std::max(0, m_comboGlicole->currentIndex());
    }

    // 0 means m_tLiquido is the inlet temperature, anything else that it is the outlet.
    const int temperatura = std::max(0, m_selTemperatura->currentIndex());
    if (temperatura != 0)
        d.tLiquidoUscita = m_tLiquido;
    else
        d.tLiquidoIngresso = m_tLiquido;
    d.temperaturaData = temperatura;
    // Codes count along the five-entry list. With the outlet given, that list lacks its first
    // entry, so one is added: entry 0 there and entry 1 of the longer list are both text 10270 and
    // both give code 1.
    d.unitaPortataLiquido = std::min(std::max(0, m_tipoDatoLiquido->currentIndex()) + (temperatura != 0 ? 1 : 0), 5);
    // Code 0 means that the second value is the outlet temperature; it cannot occur when the
    // outlet is already given, since one is added then. In each case the unknown quantity is set
    // to zero, so that no figure from an earlier run remains.
    if (d.unitaPortataLiquido != 0) {
        // The engine takes the flow in l/h.
        d.portataLiquido = ConvertiPortataLiquido(m_valoreLiquido, d, m_tLiquido, false);
        if (temperatura != 0)
            d.tLiquidoIngresso = 0.0;
        else
            d.tLiquidoUscita = 0.0;
    } else {
        d.tLiquidoUscita = m_valoreLiquido;
        d.portataLiquido = 0.0;
    }
    // Cleared so that a circuit count left in m_geom from an earlier calculation is not carried
    // into the next.
    m_geom.circuiti = 0;
    d.potenzaLiquido = m_dpLiquido;
    d.tipoDatoLiquido = 0;
}

void CDrycoolerView::OnProprietaLiquido()
{
    if (m_comboFluido->RetrieveValue() == MISCELA_LIQUIDI)
        return;
    const auto& dialogo = ServiziVista().altroLiquido;
    if (!dialogo) {
        ServizioMancante(QStringLiteral("CAltroLiquido"));
        return;
    }
    // The dialog edits a copy, so cancelling leaves m_altroLiquido untouched. On confirmation only
    // the name, cut to 100, and the coefficients are taken over.
    liq proprieta = m_altroLiquido;
    if (!dialogo(proprieta, this))
        return;
    m_altroLiquido.nome = proprieta.nome.substr(0, 100);
    m_altroLiquido.coefficienti = proprieta.coefficienti;
    m_lblNomeLiquido->SetText(QString::fromStdString(m_altroLiquido.nome));
}

// Sorts the liquid into three kinds: user or mixture, glycol water, and the rest. The first shows
// the properties button and name, the second the glycol controls, the third neither.
void CDrycoolerView::OnLiquidoCambiato()
{
    const long fluido = m_comboFluido->RetrieveValue();
    const bool utente = fluido == FLUIDO_UTENTE || fluido == MISCELA_LIQUIDI;
    const bool glicole = fluido == ACQUA_GLICOLE;
    m_btnProprieta->setVisible(utente);
    m_lblNomeLiquido->setVisible(utente);
    m_comboGlicole->setVisible(glicole);
    m_lblGlicole->setVisible(glicole);
    Campo(1076)->setVisible(glicole);
    if (!glicole && !utente) {
        // Member and field are both zeroed, otherwise a percentage now hidden would be read again
        // by ScambiaDati and passed on by LeggiFluido. For a user liquid the field is only hidden,
        // as LeggiFluido sets the glycol to zero itself.
        m_comboGlicole->setCurrentIndex(-1);
        m_percGlicole = 0.0;
        Campo(1076)->SetValore(0.0);
    } else if (glicole && m_comboGlicole->currentIndex() < 0) {
        // Coming back from a liquid that cleared the list, the first kind is selected again; the
        // percentage stays at 0 until typed.
        m_comboGlicole->setCurrentIndex(0);
    }
}

// The frames are loaded first, so that the geometry list reloads with the new edition's frames
// already in place.
void CDrycoolerView::OnDittaCambiata()
{
    CaricaTelai();
    m_comboGeometria->Ricarica(true);
}

void CDrycoolerView::OnTabAttivato()
{
    if (QWidget* frame = window(); frame && frame != this)
        SendMessage(frame, WM_MOSTRA_PANNELLI, 1, 0);
    // The screen's own construction options and customer are those it was
    // first opened with, whatever coil screen is in front later.
    if (!CalcoloProprio().CostruzionePropria())
        CalcoloProprio().PrendiCostruzione(*m_pDoc);
    // Set again at each activation because OnTabDisattivato clears the pointer.
    m_geom.pMaker = &m_pDoc->m_maker;
    m_pDoc->m_maker.m_nIdCliente = m_pDoc->m_nIdCliente;
}

void CDrycoolerView::OnTabDisattivato(int /*tab*/)
{
    // The construction rules are the document's: this screen's records let go of them when it is left.
    m_geom.pMaker = nullptr;
}

void CDrycoolerView::OnScambiaGriglia()
{
    // Only the view changes: the circuits' inputs stay as the form has them.
    const bool primaVisibile = m_griglia->isVisible();
    // Each grid takes the state the first one did not have or had, so exactly one is shown and the
    // results in the hidden one are kept.
    m_griglia->setVisible(!primaVisibile);
    m_griglia2->setVisible(primaVisibile);
}

void CDrycoolerView::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    // In a narrow window the grids are held at their smallest size. setFixedSize sets both limits,
    // so the other branch has to lift the maximum again or the grids would stay at 385 by 165
    // after the window is widened.
    if (evento->size().width() <= 405) {
        for (auto* g : {m_griglia, m_griglia2})
            g->setFixedSize(385, 165);
    } else {
        for (auto* g : {m_griglia, m_griglia2}) {
            g->setMinimumSize(385, 165);
            g->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
    }
}

void CDrycoolerView::closeEvent(QCloseEvent* evento)
{
    SalvaLarghezze();
    QWidget::closeEvent(evento);
}

std::optional<CVistaTab::StatoComando> CDrycoolerView::OnAggiornaComando(int id) const
{
    // Only this command has its state decided here; an empty result says that the view has no
    // opinion on the others. The cast is needed because OnUpdateStampa is not a const method.
    if (id == ID_STAMPA_SELEZIONE)
        return StatoComando{const_cast<CDrycoolerView*>(this)->OnUpdateStampa(), false};
    return std::nullopt;
}

// The program's own messages arrive as Qt events. Each handled one stores a result for the sender
// and returns true, while everything else goes on to QWidget.
bool CDrycoolerView::event(QEvent* evento)
{
    // A number of 0 marks an ordinary Qt event, so the cast below is reached only for a
    // CMessaggio.
    const int messaggio = CMessaggio::NumeroDi(evento);
    if (!messaggio)
        return QWidget::event(evento);
    auto* m = static_cast<CMessaggio*>(evento);
    // The first parameter is a row, a tab or an offer depending on the message; the name fits only
    // some of the cases.
    const int riga = static_cast<int>(m->wParam());
    switch (messaggio) {
    case WM_TAB_ATTIVATO: OnTabAttivato(); m->SetRisultato(1); return true;
    case WM_TAB_DISATTIVATO: OnTabDisattivato(riga); m->SetRisultato(0); return true;
    case WM_LIQUIDO_CAMBIATO: OnLiquidoCambiato(); m->SetRisultato(-1); return true;
    case WM_GEOMETRIA_CAMBIATA: m_comboGeometria->LimitaPassiAlette(); m->SetRisultato(-1); return true;
    case WM_DITTA_CAMBIATA: OnDittaCambiata(); m->SetRisultato(-1); return true;
    case WM_OPZIONI_CAMBIATE: CaricaTesti(); m->SetRisultato(-1); return true;
    // The sender receives the address of the member itself, not a copy, so it is valid only while
    // this view exists.
    case WM_IMPOSTAZIONI_PROPRIE: m->SetRisultato(reinterpret_cast<LRESULT>(&m_impostazioni)); return true;
    case WM_RIGA_RISULTATI: m->SetRisultato(OnRigaRisultati(riga)); return true;
    case WM_RIGA_VENTILATORE: m->SetRisultato(OnRigaVentilatore(riga)); return true;
    case WM_SELEZIONA_OFFERTA: m->SetRisultato(OnSelezionaOfferta(riga)); return true;
    default: return QWidget::event(evento);
    }
}
