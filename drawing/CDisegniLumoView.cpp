/*
 * Builds the register screen and moves connection data between the document's geom and a set of
 * lists filled from the database. OnInitialUpdate sets the lists' columns and turns on m_bPronto,
 * without which a refresh does nothing. The tab message leads through event to OnUpdate, which
 * prepares the drawing, reloads the revisions and materials and ends in ScriviDati. Type and
 * material then decide in Diametri which diameter table is shown, and m_nUnitaDiametri remembers
 * the one loaded. Saving goes the other way: LeggiDati copies the screen into the document before
 * the register stores it.
 */
#include "CDisegniLumoView.h"

#include "ApriDisegni.h"
#include "CDAOCombo.h"
#include "CDisegnoCtl.h"
#include "CLabel.h"
#include "CPluvinaApp.h"
#include "TestiLingua.h"
#include "CPluvinaDoc.h"
#include "CRegistroDisegni.h"
#include "CSalvaDisegno.h"
#include "CVarselJOV.h"
#include "CampiAttacco.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "Messaggi.h"
#include "TestiDisegno.h"

#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// All three queries give the value first and the description second, because the diameter lists
// get columns 0 and 1 once in OnInitialUpdate and only their SQL changes later.
const QString DIAMETRI_POLLICI = QStringLiteral("SELECT VALORE, DESCRIZIONE FROM [DIAMETRI IN POLLICI]");
const QString DIAMETRI_MM = QStringLiteral("SELECT VALORE, DESCRIZIONE FROM [DIAMETRI IN MILLIMETRI]");
const QString DIAMETRI_DN = QStringLiteral("SELECT VALORE, DESCRIZIONE FROM [DIAMETRI IN DN]");
constexpr int TIPO_FILETTATO = 1; // threaded connections: inch sizes, one material
constexpr int MATERIALE_RAME = 1; // copper connections: millimetre sizes, else DN
enum : int { UNITA_NESSUNA = 0, UNITA_MM = 1, UNITA_DN = 2, UNITA_POLLICI = 3 };
constexpr int ULTIMA_SCHEDA_CALCOLO = 3; // the tabs of the calculation screens

QString Testo(long id)
{
    return g_language.GetText(id);
}

// Returns the control with its own type, so that it can be created and numbered inside the
// constructor's initialiser list.
template <class T>
T* ConId(T* controllo, int id)
{
    ImpostaIdControllo(controllo, id);
    return controllo;
}

QPlainTextEdit* Multiriga(int id)
{
    auto* e = ConId(new QPlainTextEdit, id);
    // Tab moves on to the next field instead of entering a tab character in the text.
    e->setTabChangesFocus(true);
    e->setMaximumHeight(90);
    return e;
}

} // namespace

// The controls are created without a parent: the layouts give them one, and Qt then deletes them
// with the screen. `doc` must not be null, as the register takes it by reference.
CDisegniLumoView::CDisegniLumoView(CPluvinaDoc* doc, QWidget* genitore)
    : QWidget(genitore), m_pDoc(doc), m_comboRevisioni(ConId(new CDAOCombo, 1010)),
      m_comboMateriale2(ConId(new CDAOCombo, 1049)), m_labelAttacchi(ConId(new CLabel, 1040)),
      m_editFinitura(Multiriga(1054)), m_comboDescrUscita(ConId(new CDAOCombo, 1046)),
      m_comboDescrIngresso(ConId(new CDAOCombo, 1044)), m_comboMateriale(ConId(new CDAOCombo, 1042)),
      m_comboTipoConnessione(ConId(new CDAOCombo, 1041)), m_comboDiamUscita(ConId(new CDAOCombo, 1170)),
      m_comboDiamIngresso(ConId(new CDAOCombo, 1043)), m_ctlDisegno(ConId(new CDisegnoCtl, 1251)),
      m_editNote(Multiriga(1020)), m_btnSelezione(ConId(new QPushButton(Testo(testiDisegno::SCELTA_DISEGNO)), 1484)),
      m_btnSalva(ConId(new QPushButton(Testo(170870)), 1146))
{
    setObjectName(QStringLiteral("CDisegniLumoView"));
    m_registro = std::make_unique<CRegistroDisegni>(*doc, theApp().m_pConnDisegni, Libreria());
    GestisciComando(ID_SALVA, [this] { OnSalva(); });

    // The drawing fills the screen; the connections, finish and notes beside it.
    auto* pannello = new QVBoxLayout;
    auto* revisione = new QFormLayout;
    revisione->addRow(ConTesto(new QLabel, testiDisegno::REVISIONE), m_comboRevisioni);
    pannello->addLayout(revisione);
    m_labelAttacchi->SetText(Testo(testiDisegno::ATTACCHI)).SetFontBold(true).SetFontSize(9);
    pannello->addWidget(m_labelAttacchi);
    auto* attacchi = new QFormLayout;
    attacchi->addRow(ConTesto(new QLabel, testiDisegno::TIPO_CONNESSIONE), m_comboTipoConnessione);
    attacchi->addRow(ConTesto(new QLabel, testiDisegno::MATERIALE), m_comboMateriale);
    attacchi->addRow(ConTesto(new QLabel, testiDisegno::MATERIALE_2), m_comboMateriale2);
    attacchi->addRow(ConTesto(new QLabel, testiDisegno::INGRESSO), m_comboDiamIngresso);
    attacchi->addRow(ConTesto(new QLabel, testiDisegno::USCITA), m_comboDiamUscita);
    attacchi->addRow(ConTesto(new QLabel, testiDisegno::DESCRIZIONE_INGRESSO), m_comboDescrIngresso);
    attacchi->addRow(ConTesto(new QLabel, testiDisegno::DESCRIZIONE_USCITA), m_comboDescrUscita);
    pannello->addLayout(attacchi);
    pannello->addWidget(ConTesto(new QLabel, testiDisegno::FINITURA));
    pannello->addWidget(m_editFinitura);
    pannello->addWidget(ConTesto(new QLabel, testiDisegno::NOTE));
    pannello->addWidget(m_editNote);
    pannello->addStretch(1);
    // The picker and save buttons of the form stay hidden: the save is the
    // frame's command.
    for (QPushButton* b : {m_btnSelezione, m_btnSalva}) {
        b->hide();
        pannello->addWidget(b);
    }
    auto* laterale = new QWidget;
    laterale->setLayout(pannello);
    laterale->setMinimumWidth(340);
    laterale->setMaximumWidth(440);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_ctlDisegno, 1);
    layout->addWidget(laterale);

    // `activated` is sent for a choice of the user, not for a selection made by code, so filling
    // the lists does not run these slots; ScriviDati has to call OnTipoConnessione itself.
    connect(m_comboTipoConnessione, &QComboBox::activated, this, &CDisegniLumoView::OnTipoConnessione);
    connect(m_comboMateriale, &QComboBox::activated, this, &CDisegniLumoView::OnMateriale);
    connect(m_comboDiamIngresso, &QComboBox::activated, this, &CDisegniLumoView::OnDiametroIngresso);
    connect(m_comboRevisioni, &QComboBox::activated, this, &CDisegniLumoView::OnRevisione);
    connect(m_btnSelezione, &QPushButton::clicked, this, &CDisegniLumoView::OnSelezioneDisegno);
    connect(m_btnSalva, &QPushButton::clicked, this, &CDisegniLumoView::OnSalva);
}

// Defined here because the unique_ptr needs the full type of CRegistroDisegni to delete it, and
// the header only declares the class.
CDisegniLumoView::~CDisegniLumoView() = default;

// Can return null, so code that calls into the library tests the result first.
CVarselJOV* CDisegniLumoView::Libreria() const
{
    return m_pDoc ? LibreriaDisegni(*m_pDoc) : nullptr;
}

void CDisegniLumoView::OnInitialUpdate()
{
    ADOConn* batterie = theApp().m_pConnBatterie;
    // The material lists take their value from column 2 and their text from column 3; LeggiDati
    // reads the text from column 3 too, so the two must change together.
    for (CDAOCombo* c : {m_comboMateriale, m_comboMateriale2}) {
        c->SetColumns(batterie, 2, 3);
        c->SetLangCol(2);
    }
    m_comboTipoConnessione->SetColumns(batterie, 0, 1);
    m_comboTipoConnessione->Open(QStringLiteral("SELECT IDTIPOCON, DESCRIZIONE FROM [TIPO CONNESSIONE]"),
                                 CDAOCombo::SORGENTE_SQL);
    m_comboTipoConnessione->Load();
    for (CDAOCombo* c : {m_comboDescrIngresso, m_comboDescrUscita, m_comboDiamIngresso, m_comboDiamUscita})
        c->SetColumns(batterie, 0, 1);
    // Set only after the columns of the connection lists are in place, since from here on OnUpdate
    // loads and selects in them.
    m_bPronto = true;
    m_comboRevisioni->SetColumns(theApp().m_pConnDisegni, 0, 1);
    m_ctlDisegno->m_pDisegno = Libreria();
}

bool CDisegniLumoView::event(QEvent* e)
{
    // The number is tested before the cast below: only an event carrying it is treated as a
    // CMessaggio.
    if (CMessaggio::NumeroDi(e) != WM_TAB_ATTIVATO)
        return QWidget::event(e);
    auto* m = static_cast<CMessaggio*>(e);
    // The drawing takes the whole window whichever tab came before; it is
    // drawn again only for a calculation that may have changed.
    if (QMainWindow* frame = theApp().FinestraPrincipale(); frame && m_bPronto)
        SendMessage(frame, WM_MOSTRA_PANNELLI, 1, 0);
    // With wParam 3 the screen is refreshed and the result is 1; with 4 the panels message is
    // still sent, but nothing is recalculated and the result is 0.
    const bool aggiorna = m_bPronto && m->wParam() <= ULTIMA_SCHEDA_CALCOLO;
    if (aggiorna)
        OnUpdate(HINT_AGGIORNA);
    m->SetRisultato(aggiorna ? 1 : 0);
    return true;
}

std::optional<CVistaTab::StatoComando> CDisegniLumoView::OnAggiornaComando(int id) const
{
    if (id != ID_SALVA)
        return std::nullopt;
    // The save depends on the drawing database connection, where the revisions are kept.
    return StatoComando{theApp().m_pConnDisegni != nullptr, false};
}

void CDisegniLumoView::CaricaDisegno()
{
    CVarselJOV* libreria = Libreria();
    if (!libreria)
        return;
    // Each override needs its restore, so a return added between the two must also give the cursor
    // back.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    CPluvinaDoc& doc = *m_pDoc;
    theApp().WriteProfileInt(QStringLiteral("LUMO"), QStringLiteral("UltimoDisegno"), doc.m_nIdDisegno);
    PreparaDisegno(*libreria, doc);
    // The archive is loaded by the library's drawing id, read after PreparaDisegno has worked on
    // the library, and not by the document's id.
    m_registro->CaricaArchivio(libreria->m_nIdDisegno);
    QGuiApplication::restoreOverrideCursor();
}

void CDisegniLumoView::CaricaRevisioni()
{
    m_registro->CaricaRevisioni();
    // Emptied before the connection is tested, so that without a database no revisions of an
    // earlier calculation stay listed.
    m_comboRevisioni->ResetContent();
    if (!theApp().m_pConnDisegni)
        return;
    m_comboRevisioni->Open(QStringLiteral("SELECT IDREVISIONE, REVISIONE, MOTIVO AS REV FROM REVISIONI "
                                          "WHERE IDCALCOLO = %1 AND TIPOCALCOLO = %2")
                               .arg(m_pDoc->m_nIdCalcolo)
                               .arg(m_pDoc->m_nTipoCalcolo),
                           CDAOCombo::SORGENTE_SQL);
    // The shown text joins REVISIONE and MOTIVO, columns 1 and 2 of the query; column 0,
    // IDREVISIONE, is the value that SelectValue and OnRevisione work with.
    const int colonne[] = {1, 2};
    const QString decorazioni[] = {QStringLiteral("Rev.N°;"), QStringLiteral(" - ;")};
    m_comboRevisioni->Load(2, colonne, decorazioni);
    m_comboRevisioni->SelectValue(m_pDoc->m_nIdRevisione);
}

void CDisegniLumoView::OnUpdate(int hint)
{
    if (hint != HINT_AGGIORNA || !m_bPronto)
        return;
    CVarselJOV* libreria = Libreria();
    CaricaDisegno();
    CaricaRevisioni();
    if (libreria)
        libreria->CalcolaValoreQuote(true);
    geom& g = m_pDoc->m_geom;
    // Without a geometry or an inlet header size there are no overhangs or materials to look up,
    // so only the drawing is repainted, with the dimension values calculated just above.
    if (g.idGeometria == -1 || g.collettoreIn.dimensione == -1) {
        m_ctlDisegno->update();
        return;
    }
    if (g_nDitta == DITTA_LUMO && libreria) {
        const int id = g.idGeometria;
        // Geometries 8, 9 and 14 give class 2, those above 27 class 3 and the rest class 1: 14
        // gives 2, 27 gives 1 and 28 gives 3. The class is kept in the register as well as passed
        // to the library.
        m_registro->m_nClasseSporgenza = id == 8 || id == 9 || id == 14 ? 2 : (id > 27 ? 3 : 1);
        // Header sizes are stored from zero and passed from one: a stored 4 goes in as 5.
        libreria->ImpostaSporgenzeCollettori(g.ranghi, g.collettoreIn.materiale, g.collettoreIn.dimensione + 1,
                                             g.collettoreOut.dimensione + 1, m_registro->m_nClasseSporgenza,
                                             theApp().m_pConnBatterie);
    }
    // Calculated a second time, so that the overhangs just set can count in the values.
    if (libreria)
        libreria->CalcolaValoreQuote(true);
    // The materials depend on the geometry, so both lists are filled again before ScriviDati
    // selects in them.
    for (CDAOCombo* c : {m_comboMateriale, m_comboMateriale2}) {
        c->Open(QStringLiteral("COLLETTORI: MATERIALE PER GEOMETRIA"), CDAOCombo::SORGENTE_QUERY, g.idGeometria);
        c->Load();
    }
    ScriviDati();
    m_ctlDisegno->update();
}

// Notes and finish are written even before the lists are ready. The material must be selected
// before OnTipoConnessione runs, because Diametri reads it from the list to choose between
// millimetres and DN.
void CDisegniLumoView::ScriviDati()
{
    using namespace campiAttacco;
    m_editNote->setPlainText(m_pDoc->m_strNoteDisegno);
    m_editFinitura->setPlainText(m_pDoc->m_strFinitura);
    if (!m_bPronto)
        return;
    const geom& g = m_pDoc->m_geom;
    m_comboMateriale->SelectValue(g.attaccoOut.materiale);
    m_comboMateriale2->SelectValue(Materiale2(g.attaccoIn));
    m_comboTipoConnessione->SelectValue(TipoConnessione(g.attaccoOut));
    OnTipoConnessione();
}

// Inlet and outlet have their own diameter and description, while the one type and the two
// materials on screen are stored on both sides. That is why ScriviDati can take the type from the
// outlet and the second material from the inlet.
void CDisegniLumoView::LeggiDati()
{
    using namespace campiAttacco;
    m_pDoc->m_strNoteDisegno = m_editNote->toPlainText();
    m_pDoc->m_strFinitura = m_editFinitura->toPlainText();
    if (!m_bPronto)
        return;
    geom& g = m_pDoc->m_geom;
    const int tipo = static_cast<int>(m_comboTipoConnessione->RetrieveValue());
    const std::pair<attacco*, std::pair<CDAOCombo*, CDAOCombo*>> lati[] = {
        {&g.attaccoIn, {m_comboDiamIngresso, m_comboDescrIngresso}},
        {&g.attaccoOut, {m_comboDiamUscita, m_comboDescrUscita}},
    };
    for (const auto& [a, combo] : lati) {
        TipoConnessione(*a) = tipo;
        // The list values start at one and the stored index at zero: value 5 is stored as 4, and
        // Diametri adds the one back.
        ImpostaIndiceDiametro(*a, static_cast<int>(combo.first->RetrieveValue()) - 1);
        TestoDiametro(*a) = combo.first->RetrieveDesc().toStdString();
        IdDescrizione(*a) = static_cast<int>(combo.second->RetrieveValue());
        TestoDescrizione(*a) = combo.second->RetrieveDesc().toStdString();
        // With no row selected, as when the material lists have not been loaded, the document
        // keeps the material it had.
        if (m_comboMateriale->currentIndex() >= 0) {
            a->materiale = static_cast<int>(m_comboMateriale->RetrieveValue());
            a->descrizione = m_comboMateriale->RetrieveCol(3).toString().toStdString();
        }
        if (m_comboMateriale2->currentIndex() >= 0) {
            Materiale2(*a) = static_cast<int>(m_comboMateriale2->RetrieveValue());
            TestoMateriale2(*a) = m_comboMateriale2->RetrieveCol(3).toString().toStdString();
        }
    }
}

// Refreshes what depends on the connection type: the diameter lists, then the descriptions, which
// are filtered by type and set back to the document's choice for each side.
void CDisegniLumoView::OnTipoConnessione()
{
    using namespace campiAttacco;
    const long tipo = m_comboTipoConnessione->RetrieveValue();
    // Forgetting the unit makes Diametri load a list again. Without this, a change from threaded
    // to another type would leave UNITA_POLLICI set, which matches neither branch there, and the
    // inch sizes would stay.
    m_nUnitaDiametri = tipo == TIPO_FILETTATO ? UNITA_POLLICI : UNITA_NESSUNA;
    Diametri();
    const geom& g = m_pDoc->m_geom;
    for (const auto& [combo, a] : {std::pair{m_comboDescrIngresso, &g.attaccoIn}, {m_comboDescrUscita, &g.attaccoOut}}) {
        combo->Open(QStringLiteral("SELECT * FROM [DESCRIZIONI PER CONNESSIONI] WHERE IDTIPO = %1").arg(tipo),
                    CDAOCombo::SORGENTE_SQL);
        combo->Load();
        combo->SelectValue(IdDescrizione(*a));
    }
    // The second material shows what the document keeps as the second
    // material (not the inlet's first one), so that a save stores it again.
    m_comboMateriale2->SelectValue(Materiale2(g.attaccoIn));
}

void CDisegniLumoView::OnMateriale()
{
    // The unit is not reset here, so the lists are loaded again only when the choice moves to or
    // from copper: material 1 to 2 loads DN, 2 to 3 keeps it.
    Diametri();
}

// Keeps the row number, not the value, since the tables use different units: row 3 stays row 3. If
// the new list is shorter, the selection is left as Load made it.
void CDisegniLumoView::RicaricaDiametri(CDAOCombo* combo, const QString& sql)
{
    const int posizione = combo->currentIndex();
    combo->Open(sql, CDAOCombo::SORGENTE_SQL);
    combo->Load();
    if (posizione >= 0 && posizione < combo->count())
        combo->setCurrentIndex(posizione);
}

// Chooses the table by type first and by material second, loads it only if the lists hold another
// one, and then selects the document's diameters in either case.
void CDisegniLumoView::Diametri()
{
    using namespace campiAttacco;
    if (m_comboTipoConnessione->RetrieveValue() == TIPO_FILETTATO) {
        for (CDAOCombo* c : {m_comboDiamIngresso, m_comboDiamUscita})
            RicaricaDiametri(c, DIAMETRI_POLLICI);
        m_nUnitaDiametri = UNITA_POLLICI;
        // Hiding the list does not clear it: LeggiDati still stores its selected row.
        m_comboMateriale2->hide();
    } else {
        m_comboMateriale2->show();
        const bool rame = m_comboMateriale->RetrieveValue() == MATERIALE_RAME;
        if (rame && (m_nUnitaDiametri == UNITA_DN || m_nUnitaDiametri == UNITA_NESSUNA)) {
            for (CDAOCombo* c : {m_comboDiamIngresso, m_comboDiamUscita})
                RicaricaDiametri(c, DIAMETRI_MM);
            m_nUnitaDiametri = UNITA_MM;
        } else if (!rame && (m_nUnitaDiametri == UNITA_MM || m_nUnitaDiametri == UNITA_NESSUNA)) {
            for (CDAOCombo* c : {m_comboDiamIngresso, m_comboDiamUscita})
                RicaricaDiametri(c, DIAMETRI_DN);
            m_nUnitaDiametri = UNITA_DN;
        }
    }
    const geom& g = m_pDoc->m_geom;
    m_comboDiamIngresso->SelectValue(IndiceDiametro(g.attaccoIn) + 1);
    m_comboDiamUscita->SelectValue(IndiceDiametro(g.attaccoOut) + 1);
}

// The outlet follows the inlet, but not the reverse, so a different outlet has to be chosen after
// the inlet.
void CDisegniLumoView::OnDiametroIngresso()
{
    m_comboDiamUscita->SelectValue(m_comboDiamIngresso->RetrieveValue());
}

void CDisegniLumoView::CaricaTesti()
{
    ScriviTesti(*this);
    m_labelAttacchi->SetText(Testo(testiDisegno::ATTACCHI));
    // The diameter and revision lists are not loaded again here.
    for (CDAOCombo* lista : {m_comboTipoConnessione, m_comboMateriale, m_comboMateriale2, m_comboDescrIngresso,
                             m_comboDescrUscita})
        lista->Ricarica();
}

void CDisegniLumoView::OnRevisione()
{
    if (m_comboRevisioni->currentIndex() >= 0)
        m_registro->ScegliRevisione(static_cast<int>(m_comboRevisioni->RetrieveValue()));
}

void CDisegniLumoView::OnSelezioneDisegno()
{
    CVarselJOV* libreria = Libreria();
    if (!libreria)
        return;
    // The library is first brought in line with the document, so that the choice starts from the
    // current drawing; afterwards the register and the document take over the ids the library
    // holds.
    CaricaDisegno();
    libreria->SelectDrawing(nullptr, 0);
    m_registro->CaricaArchivio(libreria->m_nIdDisegno);
    m_pDoc->m_nIdImg = libreria->m_nIdImg;
    m_ctlDisegno->update();
}

void CDisegniLumoView::OnSalva()
{
    CSalvaDisegno dialogo(m_registro->ScelteSalvataggio(), this);
    const int scelta = EseguiModale(dialogo);
    if (scelta == -1)
        return;
    // Read only once the dialog has returned a choice, so that cancelling leaves the document
    // untouched, and before the save, because the register works on this same document.
    LeggiDati();
    bool salvato = false;
    switch (scelta) {
    case CRegistroDisegni::NUOVO_DISEGNO: salvato = m_registro->SalvaNuovoDisegno(); break;
    case CRegistroDisegni::REVISIONE_CORRENTE: salvato = m_registro->SalvaRevisioneCorrente(); break;
    case CRegistroDisegni::NUOVA_REVISIONE: salvato = m_registro->SalvaNuovaRevisione(0); break;
    default: MessageBox(Testo(248190), {}, MB_OK | MB_ICONWARNING); break;
    }
    // Loads the list again so that it shows what was just saved and selects the document's current
    // revision; after a failed save it stays as it was.
    if (salvato)
        CaricaRevisioni();
}
