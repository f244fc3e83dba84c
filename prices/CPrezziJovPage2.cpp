/*
 * Lays out a cost breakdown record in a grid, in one of two layouts chosen at construction: a
 * read-only summary that groups and adds up items, or the LUMO layout, where a cell table links
 * grid cells to record items in both directions. Riempi copies the record into m_dettaglio and
 * fills the grid from it. ConfermaVariazioni goes the other way, recomputing costs from the edited
 * quantities and times before storing the cells. The extra-cost commands change m_dettaglio
 * directly and then refill the grid, so they need the database and calculation set by ImpostaCosti
 * beforehand.
 */
#include "CPrezziJovPage2.h"

#include "CGenGridWnd.h"
#include "CParametriGriglia.h"
#include "CAccessoriLUMO.h"
#include "CLavorLUMO.h"
#include "CPluvinaApp.h"
#include "CStileCella.h"
#include "Interazione.h"
#include "TestiPrezzi.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Labels (language texts) of column 1 by row (JOV and FENDRIX).
constexpr std::pair<int, long> ETICHETTE[] = {
    {1, 222300}, {2, 222301}, {3, 222302}, {4, 222303}, {5, 222304}, {6, 222305},
    {7, 222306}, {9, 222307}, {10, 222300}, {11, 222301}, {12, 222302}, {13, 222303},
    {14, 222308}, {15, 222309}, {16, 222310}, {17, 222311}, {18, 222312},
    {19, 222313}, {20, 222314}, {21, 222315}, {22, 222316},
    {23, 222317}, {24, 222318}, {25, 222319},
    {26, 222320}, {27, 222321}, {28, 222322}, {29, 222323},
    {31, 222324},
};

// The LUMO layout's labels of column 1 by row.
constexpr std::pair<int, long> ETICHETTE_LUMO[] = {
    {1, 222300}, {2, 222325}, {3, 222302}, {4, 222326}, {5, 222327},
    {6, 222328}, {7, 222329}, {8, 222330}, {9, 222331}, {10, 222332},
    {11, 222333}, {12, 222334}, {13, 222335}, {14, 222314},
    {15, 222336}, {16, 222337}, {17, 222338}, {18, 222339},
    {19, 222340}, {21, 222307}, {22, 222341}, {23, 222342},
    {24, 222343}, {25, 222344}, {26, 222345},
    {27, 222346}, {28, 222311}, {29, 222347}, {30, 222312},
    {31, 222315}, {32, 222348},
};

// The record's item in each cell of the LUMO layout: what the page shows
// there and what a confirm reads back.
struct CellaVoce {
    int riga, colonna, voce;
};
// Used for both filling and reading back, so no item may appear twice: a second cell would
// overwrite the first one's value on a confirm. Row 9 has only a cost (item 38) and no quantity.
// Cells (19, 3) and (32, 4) hold the material and labour totals that a confirm recomputes.
constexpr CellaVoce VOCI_LUMO[] = {
    {1, 3, 2}, {1, 4, 3}, {2, 3, 0}, {2, 4, 1}, {3, 3, 4}, {3, 4, 5}, {4, 3, 8}, {4, 4, 9}, {5, 3, 10},
    {5, 4, 11}, {6, 3, 61}, {6, 4, 62}, {7, 3, 64}, {7, 4, 65}, {8, 3, 6}, {8, 4, 7}, {9, 4, 38}, {10, 3, 39},
    {10, 4, 13}, {11, 3, 12}, {12, 3, 15}, {13, 3, 16}, {14, 3, 14}, {15, 3, 17}, {16, 3, 18}, {17, 3, 50},
    {18, 3, 68}, {19, 3, 33}, {19, 4, 53}, {22, 3, 19}, {23, 3, 20}, {24, 3, 26}, {25, 3, 22}, {26, 3, 24},
    {27, 3, 27}, {28, 3, 28}, {29, 3, 29}, {30, 3, 34}, {31, 3, 57}, {32, 4, 32},
};
// Items a confirm clears beside the ones read back.
constexpr int VOCI_LUMO_AZZERATE[] = {21, 23, 25, 35};
// Rows whose cost is quantity x unit cost; rows of further materials; labour rows.
constexpr int ULTIMA_RIGA_UNITARIA = 10, PRIMA_ALTRI = 12, ULTIMA_ALTRI = 18, PRIMA_LAVORAZIONE = 22,
              ULTIMA_LAVORAZIONE = 31, RIGA_MATERIALI = 19, RIGA_LAVORAZIONI = 32;

// Items the extra-cost dialogs replace.
constexpr int VOCI_LAVORAZIONI[] = {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 34, 35, 57};
// In the LUMO layout the first six are the costs of rows with a quantity; the quantities
// themselves (items 0, 2, 4, 6, 8 and 39) are not cleared. The unit cost shown afterwards is
// therefore the new cost over the quantity in the record.
constexpr int VOCI_MATERIALI[] = {1, 3, 5, 7, 9, 13, 18};

} // namespace

CPrezziJovPage2::CPrezziJovPage2(QWidget* genitore)
    : QWidget(genitore), m_bLumo(g_nDitta == DITTA_LUMO), m_parametri(std::make_unique<CParametriGriglia>())
{
    CParametriGriglia& g = *m_parametri;
    const int colonne = m_bLumo ? COLONNE_LUMO : COLONNE;
    g.SetNumeroRighe(RIGHE);
    g.SetNumeroColonne(colonne);
    g.SetLarghezzaColonna(1, 190);
    g.SetLarghezzaColonne(2, colonne, 95);
    CStileCella numeri;
    numeri.Numero(FormatoNumero::Fisso, 2).Allinea(AllineamentoOrizzontale::Destra);
    g.SetStile(CIntervalloCelle::Celle(1, 2, RIGHE, colonne), numeri);
    // Row 0 and column 1 are written only here: the fill methods clear from row 1 and column 2
    // onwards, so titles and labels survive each refill.
    if (m_bLumo) {
        // Column titles; 0 for a column without one.
        const long titoli[] = {222349, 222350, 222351, 222352, 222353, 0, 222354, 0};
        for (int c = 1; c <= COLONNE_LUMO; ++c)
            g.SetTesto(0, c, titoli[c - 1] ? TestoPrezzi(titoli[c - 1]) : QString());
        g.SetLarghezzaColonna(7, 140);
        for (const auto& [riga, testo] : ETICHETTE_LUMO)
            g.SetTesto(riga, 1, TestoPrezzi(testo));
        g.SetTesto(21, 3, QStringLiteral("min"));
        // Quantities and times are the user's to change; the component names,
        // the costs and the unit costs follow from them.
        g.SetStile(CIntervalloCelle{0, 1, 0, 1, CIntervalloCelle::Tipo::Colonne}, CStileCella().SolaLettura());
        // Column 3 stays editable, including the hourly rate in row 32, while columns 4 and 5
        // change only through the code.
        g.SetStile(CIntervalloCelle{0, 4, 0, 5, CIntervalloCelle::Tipo::Colonne}, CStileCella().SolaLettura());
    } else {
        g.SetSolaLettura(true);
        for (const auto& [riga, testo] : ETICHETTE)
            g.SetTesto(riga, 1, TestoPrezzi(testo));
    }
    auto* layout = new QVBoxLayout(this);
    m_grid = new CGenGridWnd(this);
    // The page keeps ownership of the parameters through m_parametri; the grid is handed a plain
    // pointer.
    m_grid->SetParametri(m_parametri.get());
    layout->addWidget(m_grid);
    auto* pulsanti = new QHBoxLayout;
    m_conferma = new QPushButton(TestoPrezzi(testiPrezzi::CONFERMA_VARIAZIONI), this);
    m_lavorazioni = new QPushButton(TestoPrezzi(222355), this);
    m_materiali = new QPushButton(TestoPrezzi(222356), this);
    // The buttons are created in both layouts and merely hidden outside LUMO, so ImpostaCosti can
    // enable them without checking for null. With autoDefault off, Enter in a surrounding dialog
    // does not press one of them by accident.
    for (QPushButton* p : {m_conferma, m_lavorazioni, m_materiali}) {
        p->setAutoDefault(false);
        p->setVisible(m_bLumo);
        pulsanti->addWidget(p);
    }
    pulsanti->addStretch(1);
    layout->addLayout(pulsanti);
    connect(m_conferma, &QPushButton::clicked, this, [this] { ConfermaVariazioni(); });
    connect(m_lavorazioni, &QPushButton::clicked, this, [this] { AltreLavorazioni(); });
    connect(m_materiali, &QPushButton::clicked, this, [this] { AltriMateriali(); });
}

// Defined here because the header only forward-declares CParametriGriglia, and destroying the
// unique_ptr needs the complete type.
CPrezziJovPage2::~CPrezziJovPage2() = default;

// Neither takes ownership of `prezzi` nor refreshes the grid. A null database disables both
// extra-cost buttons, and CostiAggiuntivi checks the pointer again for direct calls.
void CPrezziJovPage2::ImpostaCosti(ADOConn* prezzi, int idCalcolo, int tipoCalcolo)
{
    m_pPrezzi = prezzi;
    m_nIdCalcolo = idCalcolo;
    m_nTipoCalcolo = tipoCalcolo;
    m_lavorazioni->setEnabled(prezzi != nullptr);
    m_materiali->setEnabled(prezzi != nullptr);
}

// `b` may be m_dettaglio itself, as when CostiAggiuntivi redraws the page after changing it.
void CPrezziJovPage2::Riempi(const dettaglioCosti& b)
{
    m_dettaglio = b;
    if (m_bLumo)
        RiempiLumo(b);
    else
        RiempiJov(b);
}

void CPrezziJovPage2::RiempiJov(const dettaglioCosti& b)
{
    CParametriGriglia& g = *m_parametri;
    g.BloccaAggiornamenti(true);
    g.CancellaValori(CIntervalloCelle::Celle(1, 2, RIGHE, COLONNE));
    struct cella {
        int riga, colonna;
        double valore;
    };
    // For the materials, item n + 50 goes to column 3 and item n to column 4; row 4, for instance,
    // adds up items 54 to 57 and 4 to 7. Times are divided by 60 to show hours, so 90 minutes
    // appear as 1.50.
    const cella celle[] = {
        {1, 3, b[50]}, {1, 4, b[0]}, {2, 3, b[53]}, {2, 4, b[3]}, {3, 3, b[58]}, {3, 4, b[8]},
        {4, 3, b[54] + b[55] + b[56] + b[57]}, {4, 4, b[4] + b[5] + b[6] + b[7]},
        {5, 3, b[51] + b[52]}, {5, 4, b[1] + b[2]}, {6, 3, b[59]}, {6, 4, b[9]},
        {10, 3, b[60] / 60}, {10, 4, b[120] / 60}, {10, 5, b[100]},
        {11, 3, b[61] / 60}, {11, 4, b[121] / 60}, {11, 5, b[101]},
        {12, 2, (b[62] + b[63] + b[64] + b[65]) / 60}, {12, 4, (b[122] + b[123] + b[125]) / 60},
        {12, 5, b[102] + b[103] + b[105]},
        {13, 2, b[73] / 60}, {13, 4, (b[130] + b[131] + b[132]) / 60}, {13, 5, b[110] + b[111] + b[112] + b[113]},
        {14, 3, b[68] / 60}, {14, 4, b[128] / 60}, {14, 5, b[108]},
        {15, 3, b[66] / 60}, {15, 4, b[126] / 60}, {15, 5, b[106]},
        {16, 3, b[67] / 60}, {16, 4, b[127] / 60}, {16, 5, b[107]},
        {17, 2, b[19]}, {17, 3, b[69] / 60}, {17, 4, b[129] / 60}, {17, 5, b[109]},
        {18, 3, b[74] / 60}, {18, 4, b[124] / 60}, {18, 5, b[104]},
        {19, 3, b[75] / 60}, {19, 4, b[25]}, {20, 3, b[83] / 60}, {20, 4, b[33]},
        {21, 3, b[76] / 60}, {21, 4, b[26]}, {23, 3, b[77] / 60}, {23, 4, b[27]},
        {25, 3, b[82] / 60}, {25, 4, b[32]}, {26, 4, b[28]}, {26, 5, b[28]}, {27, 4, b[29]}, {27, 5, b[29]},
        {8, 2, 0.0}, {8, 3, 0.0},
    };
    for (const cella& c : celle)
        g.SetNumero(c.riga, c.colonna, c.valore);

    // Column sums over rows 1 to 28; row 8 closes the materials with their
    // own sums of columns 2 and 3, and column 2 then starts again.
    double s2 = 0.0, s3 = 0.0, s4 = 0.0, s5 = 0.0, s3Materiali = 0.0;
    // Only column 2 restarts after row 8. The column 3 total in row 29 therefore still includes
    // the materials of rows 1 to 7, while that of column 2 covers rows 9 to 28.
    for (int r = 1; r <= 28; ++r) {
        if (r == 8) {
            g.SetNumero(8, 2, s2);
            g.SetNumero(8, 3, s3Materiali);
            s2 = 0.0;
            continue;
        }
        s2 += g.Numero(r, 2);
        s3 += g.Numero(r, 3);
        s4 += g.Numero(r, 4);
        s5 += g.Numero(r, 5);
        if (r < 8)
            s3Materiali += g.Numero(r, 3);
    }
    g.SetNumero(29, 2, s2);
    g.SetNumero(29, 3, s3);
    g.SetNumero(29, 4, s4);
    g.SetNumero(29, 5, s5);
    // Row 30 applies the margin factor to the column 3 sum: 200 with a factor of 1.5 gives 300.
    g.SetNumero(30, 3, s3);
    g.SetNumero(30, 4, b[dettaglioCosti::FATTORE_MARGINE]);
    g.SetNumero(30, 5, b[dettaglioCosti::FATTORE_MARGINE] * s3);
    // Taken from the record, not computed from the rows above.
    g.SetNumero(31, 3, b[dettaglioCosti::TOTALE]);
    g.BloccaAggiornamenti(false);
}

// Derives unit costs that the record does not hold: a quantity of 4 costing 50 gives 12.50 in
// column 5. With a zero quantity that cell stays blank, which ConfermaVariazioni reads as "keep
// the cost".
void CPrezziJovPage2::RiempiLumo(const dettaglioCosti& b)
{
    CParametriGriglia& g = *m_parametri;
    g.BloccaAggiornamenti(true);
    // Also removes the unit costs of the previous record, which a confirm would otherwise apply to
    // rows that now have none, and the "min" heading, hence its rewriting.
    g.CancellaValori(CIntervalloCelle::Celle(1, 2, RIGHE, COLONNE_LUMO));
    g.SetTesto(21, 3, QStringLiteral("min"));
    for (const CellaVoce& c : VOCI_LUMO)
        g.SetNumero(c.riga, c.colonna, b[c.voce]);
    // The unit costs and the hourly labour rate the figures were built with,
    // so that a confirm without changes gives the same costs back.
    for (int r = 1; r <= ULTIMA_RIGA_UNITARIA; ++r)
        if (const double q = g.Numero(r, 3); q != 0.0)
            g.SetNumero(r, 5, g.Numero(r, 4) / q);
    // The hourly rate is the labour cost over the total time: 80 for 120 minutes gives 40. Without
    // any minutes it is left blank, avoiding a division by zero.
    double minuti = 0.0;
    for (int r = PRIMA_LAVORAZIONE; r <= ULTIMA_LAVORAZIONE; ++r)
        minuti += g.Numero(r, 3);
    if (minuti != 0.0)
        g.SetNumero(RIGA_LAVORAZIONI, 3, g.Numero(RIGA_LAVORAZIONI, 4) * 60.0 / minuti);
    g.BloccaAggiornamenti(false);
}

// Each return of false comes before any cost is recomputed, so the record is left as it was. On
// success a row with unit cost 12.50 whose quantity went from 4 to 6 now costs 75.
bool CPrezziJovPage2::ConfermaVariazioni()
{
    if (!m_bLumo)
        return false;
    if (MessageBox(TestoPrezzi(testiPrezzi::CONFERMA_DOMANDA), {}, MB_YESNO | MB_ICONQUESTION, this) != IDYES)
        return false;
    // A value still being typed must reach its cell before the cells are read; if the edit cannot
    // be concluded, nothing is confirmed.
    if (m_grid->StaModificando() && !m_grid->ConcludiModifica())
        return false;
    CParametriGriglia& g = *m_parametri;
    g.BloccaAggiornamenti(true);
    // A row without a unit cost (no quantity to build it on) keeps its cost.
    for (int r = 1; r <= ULTIMA_RIGA_UNITARIA; ++r)
        if (!g.Testo(r, 5).isEmpty())
            g.SetNumero(r, 4, g.Numero(r, 5) * g.Numero(r, 3));
    // Must follow the recomputed row costs. Rows 1 to 10 contribute their cost in column 4, rows
    // 12 to 18 the amount in column 3; a figure typed over the total itself is replaced.
    double materiali = 0.0;
    for (int r = 1; r <= ULTIMA_RIGA_UNITARIA; ++r)
        materiali += g.Numero(r, 4);
    for (int r = PRIMA_ALTRI; r <= ULTIMA_ALTRI; ++r)
        materiali += g.Numero(r, 3);
    g.SetNumero(RIGA_MATERIALI, 3, materiali);
    double minuti = 0.0;
    for (int r = PRIMA_LAVORAZIONE; r <= ULTIMA_LAVORAZIONE; ++r)
        minuti += g.Numero(r, 3);
    // At 40 an hour, 150 minutes cost 100. The rate has no item in the record, so a changed rate
    // survives only through this cost, from which RiempiLumo derives it again.
    g.SetNumero(RIGA_LAVORAZIONI, 4, g.Numero(RIGA_LAVORAZIONI, 3) * minuti / 60.0);
    g.BloccaAggiornamenti(false);
    // Runs after both totals are written, because their cells are among those read back.
    for (const CellaVoce& c : VOCI_LUMO)
        m_dettaglio[c.voce] = g.Numero(c.riga, c.colonna);
    // These labour items have no cell, so their time is not in the minutes just summed; left in
    // place, they would disagree with the new labour cost.
    for (int voce : VOCI_LUMO_AZZERATE)
        m_dettaglio[voce] = 0.0;
    return true;
}

bool CPrezziJovPage2::AltreLavorazioni() { return CostiAggiuntivi(true); }

bool CPrezziJovPage2::AltriMateriali() { return CostiAggiuntivi(false); }

// The extra-cost dialog of the page's calculation; on OK its positive totals
// replace the items it stands for and the page shows the record again.
bool CPrezziJovPage2::CostiAggiuntivi(bool lavorazioni)
{
    if (!m_pPrezzi)
        return false;
    std::unique_ptr<CCostiLUMO> dialogo;
    if (lavorazioni) {
        dialogo = std::make_unique<CLavorLUMO>(m_pPrezzi, this);
    } else {
        // Held by its own type first, since the markup is set on the derived class before the
        // dialog moves into the base pointer. A margin factor of zero or less falls back to 1.
        auto accessori = std::make_unique<CAccessoriLUMO>(m_pPrezzi, this);
        // New rows take the record's margin factor as their markup.
        const double margine = m_dettaglio[dettaglioCosti::FATTORE_MARGINE];
        accessori->m_ricarico = margine > 0.0 ? margine : 1.0;
        dialogo = std::move(accessori);
    }
    // The calculation must be set before the dialog is opened on it below.
    dialogo->m_nIdCalcolo = m_nIdCalcolo;
    dialogo->m_nTipoCalcolo = m_nTipoCalcolo;
    auto* accessori = dynamic_cast<CAccessoriLUMO*>(dialogo.get());
    if (!(accessori ? accessori->ApriAccessori() : dialogo->Apri()))
        return false;
    if (EseguiModale(*dialogo) != QDialog::Accepted)
        return false;
    // Clearing first means an item without a positive total in the dialog ends at 0 instead of
    // keeping its old figure: with item 20 at 45 and no total for it, 0 remains. Items outside the
    // list change only where the dialog has a positive total.
    if (lavorazioni)
        for (int voce : VOCI_LAVORAZIONI)
            m_dettaglio[voce] = 0.0;
    else
        for (int voce : VOCI_MATERIALI)
            m_dettaglio[voce] = 0.0;
    for (int voce = 0; voce < CCostiLUMO::VOCI; ++voce)
        if (const double costo = dialogo->m_costi[static_cast<std::size_t>(voce)]; costo > 0.0)
            m_dettaglio[voce] = costo;
    // Refills every cell from the record, so grid changes not yet confirmed are lost here.
    Riempi(m_dettaglio);
    return true;
}
