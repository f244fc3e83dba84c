/*
 * Builds the coil entry form and keeps its controls consistent with one another. Scelta reads the
 * controls into a sceltaBatteria and Mostra writes one back. In between, the user's choices reach
 * the On... handlers, which reload dependent lists and apply the Regola... methods to allow or
 * withdraw options; a change of geometry arrives as a message in event(). The activated and
 * clicked signals used here come from the user and not from values set by code, so code that sets
 * a control must call the follow-up methods itself.
 */
#include "CFormBatteria.h"

#include "ADORecSet.h"
#include "CCollCombo.h"
#include "ClassiFluidi.h"
#include "CEditHNum.h"
#include "CGeometriaC.h"
#include "CPluvinaApp.h"
#include "CTrackLookButton.h"
#include "Messaggi.h"
#include "TestiControlli.h"
#include "TestiLingua.h"
#include "TestiPrezzi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace {

// The built-in words stand in when the language text is empty, so a caption is not left blank.
QString Testo(long id, const char* predefinito)
{
    const QString t = TestoPrezzi(id);
    return t.isEmpty() ? QString::fromUtf8(predefinito) : t;
}

// The room a line edit keeps on each side of its text, px.
constexpr int MARGINE_TESTO_CAMPO = 2;

// A whole-number field starting at 0. Its minimum width is measured from the digits of the largest
// value plus 2 px on each side and the style's own frame. The maximum width is 70 px or that
// minimum if larger, so the two limits cannot contradict each other.
CEditHNum* Intero(QWidget* genitore, int minimo = 0, int massimo = 100000)
{
    auto* e = new CEditHNum(genitore);
    e->SetLimiti(minimo, massimo);
    // Wide enough to show the largest value it takes whole, in any font.
    QStyleOptionFrame opzione;
    opzione.initFrom(e);
    opzione.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opzione, e);
    const QSize testo(e->fontMetrics().horizontalAdvance(QString::number(massimo)) + 2 * MARGINE_TESTO_CAMPO,
                      e->fontMetrics().height());
    const int larghezza = e->style()->sizeFromContents(QStyle::CT_LineEdit, &opzione, testo, e).width();
    e->setMinimumWidth(larghezza);
    e->setMaximumWidth(std::max(70, larghezza));
    e->SetValore(0);
    return e;
}

// A field whose content cannot be read as a number counts as 0, so callers need no error path.
int Valore(const CEditHNum* e)
{
    int v = 0;
    return e->Leggi(v) ? v : 0;
}

QComboBox* Lista(QWidget* genitore, const QList<QString>& voci)
{
    auto* c = new QComboBox(genitore);
    c->addItems(voci);
    c->setCurrentIndex(0);
    return c;
}

// A fixed list whose entries are language texts (id and English).
QComboBox* ListaTesti(QWidget* genitore, std::initializer_list<std::pair<long, const char*>> voci)
{
    auto* c = new QComboBox(genitore);
    for (const auto& [id, predefinito] : voci) {
        c->addItem(QString());
        ImpostaVoceLingua(*c, c->count() - 1, id, predefinito);
    }
    c->setCurrentIndex(0);
    return c;
}

QLabel* Etichetta(long idTesto, const char* predefinito, QWidget* genitore, bool gruppo = false)
{
    auto* l = ConTesto(new QLabel(genitore), idTesto, predefinito);
    if (gruppo) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128)"));
    }
    return l;
}

} // namespace

// The order matters: all controls exist before the coil database's lists are loaded, the geometry
// fills its dependent lists before the header sizes are queried, and the signals are connected
// last, so the initial selections do not run the handlers connected here.
CFormBatteria::CFormBatteria(ADOConn* batterie, bool prezziAperti, QWidget* genitore)
    : QWidget(genitore), m_pBatterie(batterie)
{
    using namespace testiPrezzi;
    auto* griglia = new QGridLayout(this);
    griglia->setContentsMargins(0, 0, 0, 0);

    // Geometry, size, tube, fin, frame.
    QGroupBox* batteria = Gruppo(BATTERIA, "Coil");
    auto* gb = new QGridLayout(batteria);
    m_geometria = new CGeometriaC(batteria);
    // The form receives the geometry's change message, handled in event().
    m_geometria->SetDestinatario(this);
    // Each kind as its code, which the rules speak of, and its name.
    m_fluido = new QComboBox(batteria);
    // The position in this list is the fluid's value: Scelta stores the index, and the handlers
    // compare it with the constants of sceltaBatteria. The entries therefore have to stay in the
    // order those constants expect.
    for (const TipoFluido& tipo : TIPI_FLUIDO)
        m_fluido->addItem(QStringLiteral("%1 - %2").arg(QLatin1String(tipo.codice), Testo(tipo.testo, tipo.codice)));
    m_fluido->setCurrentIndex(0);
    m_liscio = new CTrackLookButton(batteria);
    m_liscio->setCheckable(true);
    ImpostaTestoLingua(m_liscio, 189310, "Smooth tube");
    m_ranghi = Intero(batteria, 0, 60);
    m_tubi = Intero(batteria, 0, 400);
    m_lunghezza = Intero(batteria, 0, 30000);
    m_circuiti = Intero(batteria, 0, 2000);
    m_passi = new CDAOCombo(batteria);
    m_tubo = new CDAOCombo(batteria);
    m_aletta = new CDAOCombo(batteria);
    m_telaio = new CDAOCombo(batteria);
    m_spessore = Intero(batteria, 0, 5000);
    m_autoSpessore = ConTesto(new QCheckBox(batteria), SPESSORE_AUTOMATICO);
    m_autoSpessore->setChecked(true);
    // The geometry and the fluid over the row of sizes, each over several of
    // its columns: the long fluid names do not widen one narrow column of it,
    // and the geometry's name shows whole.
    m_geometria->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_geometria->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    gb->addWidget(m_geometria, 0, 0, 1, 4);
    gb->addWidget(m_fluido, 0, 4, 1, 6);
    int colonna = 0;
    // Four pairs of field and letter take columns 0 to 7, the pitch list column 8 and its unit
    // column 9. That makes the ten columns which the geometry (0 to 3) and the fluid (4 to 9)
    // share in the row above.
    for (auto [edit, nome] : {std::pair{m_ranghi, "R"}, {m_tubi, "T"}, {m_lunghezza, "A"}, {m_circuiti, "C"}}) {
        gb->addWidget(edit, 1, colonna++);
        gb->addWidget(new QLabel(QString::fromLatin1(nome), batteria), 1, colonna++);
    }
    gb->addWidget(m_passi, 1, colonna++);
    // The fin pitch, in mm: the caption names it in full where a user points.
    auto* unitaPasso = new QLabel(QStringLiteral("mm"), batteria);
    m_passi->setToolTip(Testo(72880, "Fin pitch"));
    unitaPasso->setToolTip(m_passi->toolTip());
    gb->addWidget(unitaPasso, 1, colonna);
    gb->addWidget(Etichetta(TUBO, "Tube", batteria, true), 2, 0, 1, 2);
    gb->addWidget(m_tubo, 2, 2, 1, 6);
    // Smooth or finned: a choice of the tube, beside it.
    gb->addWidget(m_liscio, 2, 8, 1, 2);
    gb->addWidget(Etichetta(ALETTA, "Fin", batteria, true), 3, 0, 1, 2);
    gb->addWidget(m_aletta, 3, 2, 1, 6);
    gb->addWidget(Etichetta(TELAIO, "Frame", batteria, true), 4, 0, 1, 2);
    // The frame as wide as the tube and the fin, its name whole in either
    // language; the automatic depth beside the depth it sets.
    gb->addWidget(m_telaio, 4, 2, 1, 6);
    gb->addWidget(Etichetta(SPESSORE_BATTERIA, "Coil depth", batteria), 5, 0, 1, 3);
    gb->addWidget(m_spessore, 5, 3);
    gb->addWidget(new QLabel(QStringLiteral("mm"), batteria), 5, 4);
    gb->addWidget(m_autoSpessore, 5, 5, 1, 3);
    griglia->addWidget(batteria, 0, 0);

    // Headers and connections.
    QGroupBox* collettori = Gruppo(COLLETTORI, "Headers");
    auto* gc = new QGridLayout(collettori);
    m_materialeColl = new CDAOCombo(collettori);
    m_tipoColl = new CDAOCombo(collettori);
    m_collIn = Intero(collettori, 0, 20);
    m_collOut = Intero(collettori, 0, 20);
    m_collIn->SetValore(1);
    m_collOut->SetValore(1);
    m_misuraIn = new CCollCombo(collettori);
    m_misuraOut = new CCollCombo(collettori);
    m_autoSize = ConTesto(new QCheckBox(collettori), DIMENSIONI_AUTOMATICHE);
    m_autoSize->setChecked(true);
    gc->addWidget(m_materialeColl, 0, 0, 1, 2);
    gc->addWidget(m_tipoColl, 0, 2, 1, 2);
    gc->addWidget(Etichetta(COLLETTORE_INGRESSO, "In", collettori), 1, 0);
    gc->addWidget(m_collIn, 1, 1);
    gc->addWidget(m_misuraIn, 1, 2, 1, 2);
    gc->addWidget(Etichetta(COLLETTORE_USCITA, "Out", collettori), 2, 0);
    gc->addWidget(m_collOut, 2, 1);
    gc->addWidget(m_misuraOut, 2, 2, 1, 2);
    gc->addWidget(m_autoSize, 3, 0, 1, 2);
    // Header type is not for the user to choose: it takes its default below or the value Mostra
    // sets.
    m_tipoColl->setEnabled(false);
    griglia->addWidget(collettori, 1, 0);

    // Distributors of an evaporator.
    QGroupBox* distributori = Gruppo(DISTRIBUTORE, "Distributor");
    auto* gd = new QGridLayout(distributori);
    m_configGas = new QComboBox(distributori);
    m_configGas->setEnabled(false);
    m_distributori = Intero(distributori, 0, 6);
    m_incrociati = ConTesto(new QCheckBox(distributori), CIRCUITI_INCROCIATI);
    // Hidden, yet Scelta and Mostra still carry its state, so a coil that has it set keeps it.
    m_incrociati->hide();
    gd->addWidget(Etichetta(CONFIGURAZIONE_GAS, "Gas circuit configuration", distributori), 0, 0, 1, 3);
    gd->addWidget(m_configGas, 0, 3, 1, 4);
    gd->addWidget(new QLabel(QStringLiteral("N."), distributori), 1, 0);
    gd->addWidget(m_distributori, 1, 1);
    for (int i = 0; i < 6; ++i) {
        m_circuitiDistr[static_cast<std::size_t>(i)] = Intero(distributori, -100, 2000);
        m_diametri[static_cast<std::size_t>(i)] =
            Lista(distributori, {QStringLiteral("5 mm"), QStringLiteral("6 mm"), QStringLiteral("8 mm")});
        // Position 1, 6 mm, is the starting diameter. It is the position, 0 to 2, that is stored
        // with the coil, not the millimetres.
        m_diametri[static_cast<std::size_t>(i)]->setCurrentIndex(1);
        gd->addWidget(new QLabel(QString::number(i + 1), distributori), 2, i + 1);
        gd->addWidget(m_circuitiDistr[static_cast<std::size_t>(i)], 3, i + 1);
        gd->addWidget(m_diametri[static_cast<std::size_t>(i)], 4, i + 1);
    }
    griglia->addWidget(distributori, 2, 0);

    // Options priced with the coil.
    auto* opzioni = new QGroupBox(this);
    auto* go = new QGridLayout(opzioni);
    m_separatore = new QComboBox(opzioni);
    // The stored value is the item's data, 0 or 3, and not its position; Mostra finds the entry
    // again by that data.
    m_separatore->addItem(QString(), 0);
    m_separatore->addItem(QString(), 3);
    ImpostaVoceLingua(*m_separatore, 0, 80020, "None");
    ImpostaVoceLingua(*m_separatore, 1, 80030, "3-fold");
    // For this list, the packing and the casing type the position itself is stored, so new entries
    // belong at the end. The tray type's position is stored as well, as the thousands of the tray
    // value.
    m_matSeparatore = ListaTesti(opzioni, {{80070, "PP"}, {80080, "PVC"}, {80090, "Al"}, {80100, "Zn"}, {80110, "AISI 304"}});
    m_tipoBacinella = ListaTesti(opzioni, {{80170, "None"}, {80180, "Flat"}, {80190, "Sloped"}});
    m_bacinella = new CDAOCombo(opzioni);
    m_bacIntermedia = ConTesto(new QCheckBox(opzioni), BACINELLA_INTERMEDIA, "Intermediate drip tray");
    m_imballo = ListaTesti(opzioni, {{22020, "No packing"}, {22010, "Cardboard"}, {22000, "Crate"}, {22025, "Case"}});
    m_cassa = ConTesto(new QCheckBox(opzioni), CASSA_TENUTA, "Sealed casing");
    m_tipoCassa = ListaTesti(opzioni, {{80210, "standard"}, {80220, "insulated"}});
    m_stagnatura = ConTesto(new QCheckBox(opzioni), STAGNATURA, "Complete tinning");
    m_decap = ConTesto(new QCheckBox(opzioni), DECAPAGGIO, "Pickling");
    m_flange = ConTesto(new QCheckBox(opzioni), ATTACCHI_FLANGIATI, "Flanged connections");
    m_controflange = ConTesto(new QCheckBox(opzioni), CONTROFLANGE, "Counter-flanges");
    m_tipoFlangia = new CDAOCombo(opzioni);
    m_matFlangia = new CDAOCombo(opzioni);
    // Material names whole, in whichever language they come.
    for (QComboBox* lista : std::initializer_list<QComboBox*>{m_bacinella, m_tipoFlangia, m_matFlangia, m_matSeparatore})
    {
        lista->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        lista->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    }
    go->addWidget(Etichetta(TIPO_SEPARATORE, "Droplet separator", opzioni, true), 0, 0);
    go->addWidget(m_separatore, 0, 1);
    go->addWidget(m_matSeparatore, 0, 2);
    go->addWidget(Etichetta(BACINELLA, "Drip tray", opzioni, true), 1, 0);
    go->addWidget(m_tipoBacinella, 1, 1);
    go->addWidget(m_bacinella, 1, 2);
    go->addWidget(m_bacIntermedia, 2, 1, 1, 2);
    go->addWidget(Etichetta(IMBALLO, "Packing", opzioni), 3, 0);
    go->addWidget(m_imballo, 3, 1);
    go->addWidget(m_cassa, 4, 0);
    go->addWidget(m_tipoCassa, 4, 1);
    go->addWidget(m_stagnatura, 5, 0);
    go->addWidget(m_decap, 5, 1);
    go->addWidget(m_flange, 6, 0);
    go->addWidget(m_controflange, 6, 1);
    go->addWidget(m_tipoFlangia, 7, 0, 1, 2);
    go->addWidget(m_matFlangia, 7, 2);
    go->setRowStretch(8, 1);
    griglia->addWidget(opzioni, 0, 1, 3, 1);
    griglia->setRowStretch(3, 1);

    // The lists of the coil database.
    m_telaio->SetColumns(batterie, 0, 2);
    m_telaio->SetLangCol(1, 2);
    m_telaio->Open(QStringLiteral("TELAIO: SPESSORE E MATERIALE"), CDAOCombo::SORGENTE_QUERY, g_nDitta);
    // The frame and the tray lists both show columns 2 and 4 of their queries, the second one
    // marked as mm.
    const int colonne[] = {2, 4};
    const QString decorazioni[] = {QString(), QStringLiteral(" ;mm")};
    m_telaio->Load(2, colonne, decorazioni);
    m_bacinella->SetColumns(batterie, 0, 2);
    m_bacinella->SetLangCol(1, 2);
    m_bacinella->Open(QStringLiteral("BACINELLE: SPESSORE E MATERIALE"), CDAOCombo::SORGENTE_QUERY, g_nDitta);
    m_bacinella->Load(2, colonne, decorazioni);
    // Value 16 is the tray preselected while none is chosen; Mostra falls back to the same one.
    // The list stays disabled until a tray type above "None" is picked.
    m_bacinella->SelectValue(16);
    m_bacinella->setEnabled(false);
    m_tipoColl->SetColumns(batterie, 0, 1);
    m_tipoColl->SetTestiLingua(TC_BASE_TIPO_COLLETTORI);
    m_tipoColl->Open(QStringLiteral("SELECT * FROM [TIPO COLLETTORI] WHERE DITTA = 2"), CDAOCombo::SORGENTE_SQL);
    m_tipoColl->Load();
    m_tipoColl->SelectValue(3);
    m_tipoFlangia->SetColumns(batterie, 0, 1);
    m_tipoFlangia->SetTestiLingua(TC_BASE_TIPO_FLANGIA);
    m_tipoFlangia->Open(QStringLiteral("SELECT * FROM [TIPO FLANGE] WHERE DITTA = 2"), CDAOCombo::SORGENTE_SQL);
    m_tipoFlangia->Load();
    m_matFlangia->SetColumns(batterie, 0, 1);
    // The geometry drives the pitch, tube, fin, frame and header material lists handed over here.
    // They are filled by CaricaComboDipendenti once a geometry is selected, so the selection has
    // to come first.
    m_geometria->Init(batterie, m_passi, m_tubo, m_aletta, nullptr, m_telaio, m_materialeColl, false);
    m_geometria->SelectValue(g_nDitta == DITTA_JOV ? 94 : 84);
    m_geometria->CaricaComboDipendenti();
    if (m_passi->currentIndex() < 0 && m_passi->count() > 0)
        m_passi->setCurrentIndex(0);
    m_misuraIn->SetColumns(batterie, 0, 3);
    m_misuraOut->SetColumns(batterie, 0, 3);
    // Needs the header type and material lists filled, as it takes both values from them. The size
    // lists start disabled because automatic sizing starts ticked.
    CaricaMisure();
    m_misuraIn->setEnabled(false);
    m_misuraOut->setEnabled(false);
    m_tipoFlangia->setEnabled(false);
    m_matFlangia->setEnabled(false);
    // Without the price table flanges cannot be priced.
    m_flange->setEnabled(prezziAperti);
    m_controflange->setEnabled(prezziAperti);
    RegolaStagnatura();
    RegolaDecap();

    // A typed size makes the depth shown outdated, so it is reset to 0 and the change announced.
    // textEdited is emitted for typing and not for text set by code, which lets Mostra fill in a
    // coil without losing its depth.
    for (CEditHNum* e : {m_ranghi, m_tubi, m_lunghezza, m_circuiti})
        connect(e, &QLineEdit::textEdited, this, [this] {
            m_spessore->SetValore(0);
            emit misureCambiate();
        });
    connect(m_fluido, &QComboBox::activated, this, [this] { OnFluido(); });
    connect(m_configGas, &QComboBox::activated, this, [this] { OnConfigurazioneGas(); });
    connect(m_materialeColl, &QComboBox::activated, this, [this] { OnMaterialeCollettore(); });
    connect(m_tubo, &QComboBox::activated, this, [this] { OnTubo(); });
    connect(m_aletta, &QComboBox::activated, this, [this] {
        RegolaStagnatura();
        // The geometry's full pitch list is loaded again before narrowing. Narrowing the list left
        // by the previous fin would lose pitches that the new fin allows.
        if (m_bFiltroPassi) {
            m_geometria->CaricaPassiAlette();
            FiltraPassi();
        }
    });
    // A frame chosen by hand ends the automatic depth.
    connect(m_telaio, &QComboBox::activated, this, [this] {
        m_autoSpessore->setChecked(false);
        RegolaStagnatura();
    });
    connect(m_flange, &QCheckBox::clicked, this, [this] { OnFlange(); });
    connect(m_tipoFlangia, &QComboBox::activated, this, [this] { OnTipoFlangia(); });
    connect(m_autoSize, &QCheckBox::clicked, this, [this] { OnAutoSize(); });
    connect(m_tipoBacinella, &QComboBox::activated, this,
            [this](int i) { m_bacinella->setEnabled(i > 0); });
    // The outlet follows the inlet by position, which works because CaricaMisure fills both lists
    // with the same query. The outlet can then be changed alone.
    connect(m_misuraIn, &QComboBox::activated, this, [this](int i) { m_misuraOut->setCurrentIndex(i); });
    // Unlike clicked, toggled is also emitted when code changes the button. OnLiscio therefore
    // runs during Mostra too and checks m_bMostrando.
    connect(m_liscio, &QAbstractButton::toggled, this, [this](bool on) { OnLiscio(on); });
}

// After a change of language the fixed captions are rewritten and the database lists reloaded. The
// pitch tool tip is set again by hand because it was given as plain text.
void CFormBatteria::CaricaTesti()
{
    ScriviTesti(*this);
    m_passi->setToolTip(Testo(72880, "Fin pitch"));
    for (CDAOCombo* lista : {m_tubo, m_aletta, m_telaio, m_bacinella, m_materialeColl, m_tipoColl, m_tipoFlangia,
                             m_matFlangia})
        lista->Ricarica();
}

// The style sheet names every descendant explicitly to take the bold weight off again, since child
// widgets would otherwise inherit it from the group's title.
QGroupBox* CFormBatteria::Gruppo(long idTesto, const char* predefinito)
{
    auto* g = ConTesto(new QGroupBox(this), idTesto, predefinito);
    QFont f = g->font();
    f.setBold(true);
    g->setFont(f);
    g->setStyleSheet(QStringLiteral("QGroupBox { color: rgb(0, 0, 128); } QGroupBox * { font-weight: normal; }"));
    return g;
}

// A new geometry may bring another header material, tube, fin and frame, so all rules that read
// them are applied again. Pitches are narrowed here for DITTA_JOV alone, and only after
// AttivaFiltroPassi. The result 1 tells the sender that the message was handled.
bool CFormBatteria::event(QEvent* e)
{
    if (CMessaggio::NumeroDi(e) == WM_GEOMETRIA_CAMBIATA) {
        OnMaterialeCollettore();
        RegolaStagnatura();
        RegolaDecap();
        if (m_bFiltroPassi && g_nDitta == DITTA_JOV)
            FiltraPassi();
        static_cast<CMessaggio*>(e)->SetRisultato(1);
        return true;
    }
    return QWidget::event(e);
}

// Refills both size lists for the current fluid, header type and header material. With nothing
// selected (a value below 0) type 3 and material 1 are used. The previous positions are restored
// where the new list is long enough: position 7 survives in a list of ten sizes, but not in one of
// five.
void CFormBatteria::CaricaMisure()
{
    const int in = m_misuraIn->currentIndex();
    const int out = m_misuraOut->currentIndex();
    // Both values come from the coil database's own lists.
    const QString sql = QStringLiteral("SELECT * FROM COLLETTORI WHERE DITTA = 2 AND TIPOCOLL = %1 AND TIPOMAT = %2 "
                                       "ORDER BY IDVALORE")
                            .arg(m_tipoColl->RetrieveValue() < 0 ? 3 : m_tipoColl->RetrieveValue())
                            .arg(m_materialeColl->RetrieveValue() < 0 ? 1 : m_materialeColl->RetrieveValue());
    for (CCollCombo* c : {m_misuraIn, m_misuraOut}) {
        c->SetModo(m_fluido->currentIndex());
        c->Open(sql, CDAOCombo::SORGENTE_SQL);
        c->Load();
    }
    if (in >= 0 && in < m_misuraIn->count())
        m_misuraIn->setCurrentIndex(in);
    if (out >= 0 && out < m_misuraOut->count())
        m_misuraOut->setCurrentIndex(out);
}

// Sizes can be chosen by hand for header material 1 only; any other material turns automatic
// sizing back on and locks both lists. The sizes are reloaded in either case, since they depend on
// the material.
void CFormBatteria::OnMaterialeCollettore()
{
    if (m_materialeColl->RetrieveValue() != 1)
        m_autoSize->setChecked(true);
    if (m_autoSize->isChecked()) {
        m_misuraIn->setEnabled(false);
        m_misuraOut->setEnabled(false);
    }
    CaricaMisure();
}

// The header material follows the tube's, read from column 5 of the tube list, with tube material
// 5 using header material 1. If the header list has no such material, the earlier one is selected
// again and the sizes stay as they are.
void CFormBatteria::OnTubo()
{
    const long prima = m_materialeColl->RetrieveValue();
    int materiale = m_tubo->RetrieveCol(5).toInt();
    if (materiale == 5)
        materiale = 1;
    if (!m_materialeColl->SelectValue(materiale)) {
        m_materialeColl->SelectValue(prima);
        return;
    }
    OnMaterialeCollettore();
    RegolaStagnatura();
}

// Sets the fields that depend on the fluid, after reloading the sizes, whose display mode depends
// on it too. Outside the ED branch an inlet count of 0 becomes 1, while a count already entered is
// kept.
void CFormBatteria::OnFluido()
{
    const int f = m_fluido->currentIndex();
    CaricaMisure();
    if (f == sceltaBatteria::AC || f == sceltaBatteria::AR) {
        m_misuraIn->setEnabled(false);
        m_misuraOut->setEnabled(false);
        m_collIn->setEnabled(true);
        if (Valore(m_collIn) == 0)
            m_collIn->SetValore(1);
        m_distributori->SetValore(0);
    } else if (f == sceltaBatteria::ED) {
        m_misuraIn->setEnabled(false);
        m_collIn->setEnabled(false);
        m_circuitiDistr[0]->SetValore(Valore(m_circuiti));
        m_collIn->SetValore(0);
        m_distributori->SetValore(1);
    } else {
        m_collIn->setEnabled(true);
        if (Valore(m_collIn) == 0)
            m_collIn->SetValore(1);
    }
    RiempiConfigurazioni(f);
    // Fluids with gas configurations start from the first one, applied at once because selecting
    // it by code does not call the handler. Its header and distributor counts replace those set
    // above. For the other fluids the list is empty and nothing more happens.
    if (m_configGas->count() > 0) {
        m_configGas->setCurrentIndex(0);
        OnConfigurazioneGas();
    }
}

// COND and ED share five configurations, in the order of the header table in OnConfigurazioneGas;
// ED has a sixth that is not in that table. Any other fluid leaves the list empty and disabled.
void CFormBatteria::RiempiConfigurazioni(int fluido)
{
    m_configGas->clear();
    if (fluido == sceltaBatteria::COND || fluido == sceltaBatteria::ED) {
        for (long id : {55010, 55020, 55030, 55040, 55050})
            m_configGas->addItem(TestoPrezzi(id));
        if (fluido == sceltaBatteria::ED)
            m_configGas->addItem(TestoPrezzi(55070));
    }
    m_configGas->setEnabled(m_configGas->count() > 0);
}

void CFormBatteria::OnConfigurazioneGas()
{
    const int f = m_fluido->currentIndex();
    if (f != sceltaBatteria::COND && f != sceltaBatteria::ED)
        return;
    // Headers per configuration, by position in the list. The sixth entry has no number here, so
    // it keeps the header counts already entered.
    static constexpr int collettori[] = {1, 2, 3, 2, 4};
    const int posizione = m_configGas->currentIndex();
    if (posizione >= 0 && posizione < 5) {
        m_collIn->SetValore(collettori[posizione]);
        m_collOut->SetValore(collettori[posizione]);
    }
    // The inlet headers, held between 1 and 6, say how many distributors share the circuits. The
    // lower limit also prevents a division by zero below.
    const int n = std::clamp(Valore(m_collIn), 1, 6);
    m_distributori->SetValore(f == sceltaBatteria::COND ? 0 : n);
    const int c = Valore(m_circuiti);
    for (int i = 0; i < 6; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Equal whole shares, with the remainder going to the last distributor in use: 20 circuits
        // over 3 give 6, 6 and 8, then zeros. With fewer circuits than distributors, 2 over 3, the
        // result is 0, 0 and 2. The sum is the circuit count in each case.
        m_circuitiDistr[k]->SetValore(i < n - 1 ? c / n : i == n - 1 ? c - (n - 1) * (c / n) : 0);
        // The other distributors in use take the first one's diameter; those beyond n keep theirs.
        if (i > 0 && i < n)
            m_diametri[k]->setCurrentIndex(m_diametri[0]->currentIndex());
    }
}

// Fills in defaults where nothing is selected yet, then lets the two lists follow the tick. The
// type comes first, because OnTipoFlangia loads the materials from which the second default is
// chosen.
void CFormBatteria::OnFlange()
{
    if (m_tipoFlangia->RetrieveValue() < 0) {
        m_tipoFlangia->SelectValue(5);
        OnTipoFlangia();
    }
    if (m_matFlangia->RetrieveValue() < 0) {
        const int materiale = m_tubo->RetrieveCol(5).toInt();
        // The flange takes the tube's material, except that tube material 1 becomes 6: material 3
        // stays 3, while 1 and 6 both give 6.
        m_matFlangia->SelectValue(materiale == 1 || materiale == 6 ? 6 : materiale);
    }
    m_tipoFlangia->setEnabled(m_flange->isChecked());
    m_matFlangia->setEnabled(m_flange->isChecked());
}

// Reloads the materials offered for the selected flange type. A material chosen before belongs to
// the old list, so callers that want a certain one select it after this call.
void CFormBatteria::OnTipoFlangia()
{
    // The standard's value comes from the coil database's own list.
    m_matFlangia->Open(QStringLiteral("SELECT [MATER].IDMATER, MATER.[DESC] FROM [MATERIALI FLANGE] INNER JOIN MATER ON "
                                      "[MATERIALI FLANGE].IDMATER = MATER.IDMATER WHERE IDTIPOFLANGIA = %1")
                           .arg(m_tipoFlangia->RetrieveValue()),
                       CDAOCombo::SORGENTE_SQL);
    m_matFlangia->Load();
}

// Automatic sizing locks sizes and header counts alike. For ED the inlet stays locked even with
// automatic sizing off, so the outlet alone can then be edited.
void CFormBatteria::OnAutoSize()
{
    const bool automatico = m_autoSize->isChecked();
    const bool ed = m_fluido->currentIndex() == sceltaBatteria::ED;
    m_misuraOut->setEnabled(!automatico);
    m_collOut->setEnabled(!automatico);
    m_misuraIn->setEnabled(!automatico && !ed);
    m_collIn->setEnabled(!automatico && !ed);
}

void CFormBatteria::OnLiscio(bool liscio)
{
    // Visibility changes in any case, before the return below, so a coil shown by Mostra gets the
    // right fields as well.
    m_aletta->setVisible(!liscio);
    m_passi->setVisible(!liscio);
    // Mostra switches the geometry list itself and then selects the coil's own geometry; choosing
    // a default here would interfere with that.
    if (m_bMostrando)
        return;
    m_geometria->SetTuboLiscio(liscio, true);
    // Changing between smooth and finned geometries can leave nothing selected. The first entry is
    // then taken and its dependent lists loaded, as the rules below read them.
    if (m_geometria->currentIndex() < 0 && m_geometria->count() > 0) {
        m_geometria->setCurrentIndex(0);
        m_geometria->CaricaComboDipendenti();
    }
    OnMaterialeCollettore();
    RegolaStagnatura();
    RegolaDecap();
}

// Tinning is allowed only when the tube's and the fin's material are both 5 and the frame's is 7
// or 1. Otherwise the box is unticked as well as disabled, so that Scelta cannot report an option
// the materials rule out. Changes of tube, fin, frame or geometry each lead here.
void CFormBatteria::RegolaStagnatura()
{
    const int telaio = m_telaio->RetrieveCol(1).toInt();
    const bool consentita = m_tubo->RetrieveCol(5).toInt() == 5 && m_aletta->RetrieveCol(4).toInt() == 5
                            && (telaio == 7 || telaio == 1);
    if (!consentita)
        m_stagnatura->setChecked(false);
    m_stagnatura->setEnabled(consentita);
}

// The option exists for geometry 106 alone and, like tinning, loses its tick when it is not
// allowed.
void CFormBatteria::RegolaDecap()
{
    const bool consentito = m_geometria->RetrieveValue() == 106;
    if (!consentito)
        m_decap->setChecked(false);
    m_decap->setEnabled(consentito);
}

// A snapshot of the controls, leaving the form unchanged. Some fields hold database values and
// others list positions, and Mostra reads each back in the same sense.
sceltaBatteria CFormBatteria::Scelta() const
{
    sceltaBatteria s;
    s.idGeometria = static_cast<int>(m_geometria->RetrieveValue());
    s.fluido = std::max(0, m_fluido->currentIndex());
    s.ranghi = Valore(m_ranghi);
    s.tubi = Valore(m_tubi);
    s.lunghezza = Valore(m_lunghezza);
    s.circuiti = Valore(m_circuiti);
    s.tuboLiscio = m_liscio->isChecked();
    s.spiroidale = m_geometria->IsSpiroidale();
    // The hidden pitch and fin lists may still have a selection, so a smooth tube reports pitch 0
    // and fin -1 regardless of them.
    s.passoAletta = s.tuboLiscio ? 0.0 : m_passi->RetrieveCol(QStringLiteral("PASSOALETTA")).toDouble();
    s.idTubo = static_cast<int>(m_tubo->RetrieveValue());
    s.idAletta = s.tuboLiscio ? -1 : static_cast<int>(m_aletta->RetrieveValue());
    s.idTelaio = static_cast<int>(m_telaio->RetrieveValue());
    s.materialeCollettore = static_cast<int>(m_materialeColl->RetrieveValue());
    s.tipoCollettore = static_cast<int>(m_tipoColl->RetrieveValue());
    s.collettoriIn = Valore(m_collIn);
    s.collettoriOut = Valore(m_collOut);
    s.misuraIn = m_misuraIn->currentIndex();
    s.misuraOut = m_misuraOut->currentIndex();
    s.autoSize = m_autoSize->isChecked();
    s.autoSpessore = m_autoSpessore->isChecked();
    s.distributori = Valore(m_distributori);
    for (std::size_t i = 0; i < 6; ++i) {
        s.circuitiDistributore[i] = Valore(m_circuitiDistr[i]);
        s.diametroDistributore[i] = m_diametri[i]->currentIndex();
    }
    s.circuitiIncrociati = m_incrociati->isChecked();
    s.configurazioneGas = std::max(0, m_configGas->currentIndex());
    s.spessore = Valore(m_spessore);
    s.tipoSeparatore = m_separatore->currentData().toInt();
    s.materialeSeparatore = m_matSeparatore->currentIndex();
    s.imballo = m_imballo->currentIndex();
    // Type and tray share one number, type times 1000 plus the tray's value: a sloped tray
    // (position 2) with value 16 gives 2016, and no tray gives 0. This needs tray values below
    // 1000.
    s.bacinella = m_tipoBacinella->currentIndex() > 0
                      ? m_tipoBacinella->currentIndex() * 1000 + static_cast<int>(m_bacinella->RetrieveValue())
                      : 0;
    s.bacinellaIntermedia = m_bacIntermedia->isChecked();
    s.cassaTenuta = m_cassa->isChecked();
    s.tipoCassaTenuta = m_tipoCassa->currentIndex();
    s.stagnatura = m_stagnatura->isChecked();
    s.flange = m_flange->isChecked();
    s.categoriaFlangia = static_cast<int>(m_tipoFlangia->RetrieveValue());
    s.materialeFlangia = static_cast<int>(m_matFlangia->RetrieveValue());
    // Counter-flanges count only together with flanges, even if their box is still ticked.
    s.controflange = s.flange && m_controflange->isChecked();
    s.supplementoGeometria = m_decap->isChecked();
    return s;
}

// Restores a coil in order of dependence: geometry first, then the lists it fills, then the fluid
// and header sizes, and finally the rules that enable or lock fields. Selecting a value before its
// list is loaded would lose it. m_bMostrando and the geometry's m_bAbilitaRicarica are switched
// for the steps that would otherwise react to each change.
void CFormBatteria::Mostra(const sceltaBatteria& s)
{
    m_bMostrando = true;
    m_geometria->m_bAbilitaRicarica = false;
    // Smooth and finned tubes have different geometry lists, so the switch comes before the
    // geometry is looked up. When the state already matches, the list is not loaded again.
    if (m_liscio->isChecked() != s.tuboLiscio) {
        m_liscio->setChecked(s.tuboLiscio);
        m_geometria->SetTuboLiscio(s.tuboLiscio, true);
    }
    if (m_geometria->RetrieveValue() != s.idGeometria) {
        m_geometria->SelectValue(s.idGeometria);
        m_geometria->CaricaComboDipendenti();
    }
    m_geometria->m_bAbilitaRicarica = true;
    m_tubo->SelectValue(s.idTubo);
    if (!s.tuboLiscio)
        m_aletta->SelectValue(s.idAletta);
    // The coil's own pitch is priced, also where the list was narrowed to
    // another fin's pitches before the coil came: its geometry's list again.
    if (!s.tuboLiscio && !m_passi->SelectColValue(1, s.passoAletta)) {
        m_geometria->CaricaPassiAlette();
        // If even the full list lacks the coil's pitch, its first entry is selected, so that a
        // pitch is selected whenever the list has one.
        if (!m_passi->SelectColValue(1, s.passoAletta) && m_passi->count() > 0)
            m_passi->setCurrentIndex(0);
    }
    m_telaio->SelectValue(s.idTelaio);
    m_materialeColl->SelectValue(s.materialeCollettore);
    m_tipoColl->SelectValue(s.tipoCollettore);
    m_fluido->setCurrentIndex(s.fluido);
    // Fluid, header type and material are set by now, and the lists must match them before the
    // stored positions are applied.
    CaricaMisure();
    m_misuraIn->setCurrentIndex(s.misuraIn);
    m_misuraOut->setCurrentIndex(s.misuraOut);
    m_ranghi->SetValore(s.ranghi);
    m_tubi->SetValore(s.tubi);
    m_lunghezza->SetValore(s.lunghezza);
    m_circuiti->SetValore(s.circuiti);
    m_collIn->SetValore(s.collettoriIn);
    m_collOut->SetValore(s.collettoriOut);
    m_spessore->SetValore(s.spessore);
    m_distributori->SetValore(s.distributori);
    for (std::size_t i = 0; i < 6; ++i) {
        m_circuitiDistr[i]->SetValore(s.circuitiDistributore[i]);
        m_diametri[i]->setCurrentIndex(std::clamp(s.diametroDistributore[i], 0, 2));
    }
    RiempiConfigurazioni(s.fluido);
    // A position beyond the list selects nothing. OnConfigurazioneGas is not run, so the header
    // counts and circuits set above stay as stored in the coil and are not divided anew.
    m_configGas->setCurrentIndex(s.configurazioneGas < m_configGas->count() ? s.configurazioneGas : -1);
    m_incrociati->setChecked(s.circuitiIncrociati);
    m_separatore->setCurrentIndex(std::max(0, m_separatore->findData(s.tipoSeparatore)));
    m_matSeparatore->setCurrentIndex(s.materialeSeparatore);
    m_imballo->setCurrentIndex(s.imballo);
    // Splits the combined tray number: 2016 gives type 2 and tray 16. With 0 the type is "None",
    // and tray 16 is preselected but disabled.
    m_tipoBacinella->setCurrentIndex(std::clamp(s.bacinella / 1000, 0, 2));
    m_bacinella->SelectValue(s.bacinella > 0 ? s.bacinella % 1000 : 16);
    m_bacinella->setEnabled(s.bacinella >= 1000);
    m_bacIntermedia->setChecked(s.bacinellaIntermedia);
    m_cassa->setChecked(s.cassaTenuta);
    m_tipoCassa->setCurrentIndex(s.tipoCassaTenuta);
    m_flange->setChecked(s.flange);
    m_controflange->setChecked(s.controflange);
    m_tipoFlangia->SelectValue(s.categoriaFlangia);
    // The materials of this flange type have to be loaded before the coil's material can be
    // selected.
    OnTipoFlangia();
    m_matFlangia->SelectValue(s.materialeFlangia);
    m_tipoFlangia->setEnabled(s.flange);
    m_matFlangia->setEnabled(s.flange);
    m_autoSize->setChecked(s.autoSize);
    m_autoSpessore->setChecked(s.autoSpessore);
    OnAutoSize();
    // The rule may clear the tick, so the stored state is applied after it, and only if the option
    // is allowed for the materials now shown. Pickling is handled the same way below.
    RegolaStagnatura();
    m_stagnatura->setChecked(s.stagnatura && m_stagnatura->isEnabled());
    RegolaDecap();
    m_decap->setChecked(s.supplementoGeometria && m_decap->isEnabled());
    m_bMostrando = false;
}

// Unticking by code does not emit clicked, so OnFlange does not run and the two lists are disabled
// here. Their selections remain and serve again if flanges are ticked later.
void CFormBatteria::TogliFlange()
{
    m_flange->setChecked(false);
    m_controflange->setChecked(false);
    m_tipoFlangia->setEnabled(false);
    m_matFlangia->setEnabled(false);
}

// The sizes are positions in the lists as CaricaMisure last filled them, not database values. The
// automatic sizing tick and the enabled states are left alone.
void CFormBatteria::MostraCollettori(int misuraIn, int misuraOut, int collIn, int collOut)
{
    m_misuraIn->setCurrentIndex(misuraIn);
    m_misuraOut->setCurrentIndex(misuraOut);
    m_collIn->SetValore(collIn);
    m_collOut->SetValore(collOut);
}

// All six circuit fields are written, so entries left from a coil with more distributors disappear
// if the caller passes 0 for those not in use.
void CFormBatteria::MostraDistributori(int n, const std::array<int, 6>& circuiti)
{
    m_distributori->SetValore(n);
    for (std::size_t i = 0; i < 6; ++i)
        m_circuitiDistr[i]->SetValore(circuiti[i]);
}

void CFormBatteria::AzzeraMisure()
{
    for (CEditHNum* e : {m_ranghi, m_tubi, m_lunghezza, m_circuiti})
        e->SetValore(0);
}

// From this call on the narrowing is repeated when the user picks another fin and, for DITTA_JOV,
// when the geometry changes.
void CFormBatteria::AttivaFiltroPassi()
{
    m_bFiltroPassi = true;
    FiltraPassi();
}

// A smooth tube has no fin and its pitch list is hidden, so there is nothing to narrow.
void CFormBatteria::FiltraPassi()
{
    if (!m_liscio->isChecked())
        m_geometria->LimitaPassiAlette();
}
