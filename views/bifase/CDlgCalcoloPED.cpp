/*
 * Fills a form from a coil, classifies the coil under the pressure-equipment rules and shows the
 * volume, nominal size and products behind the result. The constructor copies the document's
 * geometry and fluid data, builds the controls, loads them from the copies and, in calculation
 * mode, calculates at once. OnCalcola has LeggiNumeri check the form first, then writes the fields
 * into the geometry copy and hands that to the document's CMaker. The copy reaches the document
 * only in accept, outside calculation mode and after a successful OnCalcola.
 */
#include "CDlgCalcoloPED.h"

#include "CDAOCombo.h"
#include "CEditHNum.h"
#include "CLabel.h"
#include "CLiquidiCombo.h"
#include "CMaker.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CampiGeom.h"
#include "ClassiFluidi.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "NumeriLingua.h"
#include "Refrigeranti.h"
#include "TestiVista.h"
#include "TestiViste.h"
#include "risultato.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int TIPO_COLLETTORI_STANDARD = 3;
// Nominal size of a header by its size row id.
constexpr std::array<double, 12> DN_RIGA = {0, 15, 20, 25, 32, 40, 50, 65, 80, 100, 125, 150};
// Position of oil in the fluid kind list, which is filled in the order of TIPI_FLUIDO; a change of
// that order must be followed here and in the other indices CaricaDaCalcolo and OnCalcola use.
constexpr int OLIO = 6;
// Text ids indexed by the category, 0 to 4; OnCalcola checks the range before it indexes.
constexpr long TESTI_CATEGORIA[] = {74440, 74450, 74460, 74465, 74466};

// Looks the fluid code up in a fixed list. Both the fluid list's handler and CaricaDaCalcolo rely
// on it, so a code added here changes the preset kind as well as the one set on a user's choice.
bool FluidoOlio(int codice)
{
    static constexpr int OLI[] = {2, 11, 25, 33, 34, 35};
    return std::find(std::begin(OLI), std::end(OLI), codice) != std::end(OLI);
}

// Row 6 gives 50; a row below 0 or past the table gives 0 instead of reading outside the array.
double NominaleRiga(int riga)
{
    return riga >= 0 && riga < static_cast<int>(DN_RIGA.size()) ? DN_RIGA[static_cast<size_t>(riga)] : 0.0;
}

// The limits set here are what LeggiNumeri later relies on when it asks the field to read itself.
// Without `decimali` the field keeps its whole-number mode.
CEditHNum* CampoNumero(QWidget* genitore, int id, bool decimali, double minimo, double massimo)
{
    auto* campo = new CEditHNum(genitore);
    ImpostaIdControllo(campo, id);
    if (decimali)
        campo->SetDouble();
    campo->SetLimiti(minimo, massimo);
    return campo;
}

// The wide limits keep a computed figure from being bounded like an input. No member points to
// these fields: Mostra finds them again by their id.
CEditHNum* CampoRisultato(QWidget* genitore, int id)
{
    CEditHNum* campo = CampoNumero(genitore, id, true, -1e12, 1e12);
    campo->setReadOnly(true);
    return campo;
}

} // namespace

// The document is held by reference and must outlive the dialog; geometry and fluid data are
// copied, so a cancelled dialog leaves them as they were.
CDlgCalcoloPED::CDlgCalcoloPED(CPluvinaDoc& doc, bool daCalcolo, QWidget* genitore)
    : QDialog(genitore), m_doc(doc), m_bDaCalcolo(daCalcolo), m_geom(doc.m_geom), m_dim(doc.m_dim)
{
    setWindowTitle(TestoVista(75000, "PED category calculation"));
    // The outlet header's material wins, then the inlet's, then 1. It must be settled before
    // CreaControlli, whose size query filters on it.
    m_nMateriale = m_geom.collettoreOut.materiale > 0 ? m_geom.collettoreOut.materiale : m_geom.collettoreIn.materiale;
    if (m_nMateriale <= 0)
        m_nMateriale = 1;
    CreaControlli();
    // The coil height serves as the header length; OnCalcola writes the field back into the same
    // member.
    m_editLCollettore->SetValore(m_geom.altezza);
    m_editLAttacco->SetValore(150.0);
    // The pressures as their 2 decimals read (the working one is a rounded
    // pressure less 1 bar, whose binary tail is not a figure).
    m_editPProgetto->SetValore(ValoreArrotondato(std::max(0.0, doc.m_pressioneMax), 2));
    m_editPLavoro->SetValore(ValoreArrotondato(std::max(0.0, doc.m_pressioneLavoro), 2));
    // A stored design temperature of -1 or lower counts as not given and is replaced by 100.
    m_editTProgetto->SetValore(doc.m_tMax > -1.0 ? doc.m_tMax : 100.0);
    // Needs the controls and their loaded lists, and must precede OnCalcola, which reads what it
    // fills in.
    CaricaDaCalcolo();
    if (m_bDaCalcolo)
        OnCalcola();
}

void CDlgCalcoloPED::CreaControlli()
{
    ADOConn* batterie = theApp().m_pConnBatterie;
    m_comboTipoFluido = new QComboBox(this);
    ImpostaIdControllo(m_comboTipoFluido, ID_TIPO_FLUIDO);
    // Each kind as its code, which the item keeps, and its name in the working language.
    for (const TipoFluido& tipo : TIPI_FLUIDO)
        m_comboTipoFluido->addItem(QStringLiteral("%1 - %2").arg(QLatin1String(tipo.codice), TestoVista(tipo.testo)),
                                   QLatin1String(tipo.codice));
    // The fluids by their names in the working language, as the coil screens list them.
    m_comboFluido = new CLiquidiCombo(this);
    ImpostaIdControllo(m_comboFluido, ID_FLUIDO);
    // The value of an entry is TIPOLIQ, the fluid code that FluidoOlio, SelectValue and
    // CercaFluidoPED work with; NOME is what the user sees.
    m_comboFluido->SetColumns(batterie, 0, 1);
    if (m_comboFluido->Open(QStringLiteral("SELECT TIPOLIQ, NOME FROM LIQUID ORDER BY LIQUID.[ORDER]"),
                            CDAOCombo::SORGENTE_SQL))
        m_comboFluido->Load();
    // A fluid of the oil family classifies as oil.
    connect(m_comboFluido, &QComboBox::activated, this, [this] {
        // Qt emits `activated` for a user's choice only, so the selection made in CaricaDaCalcolo
        // does not pass here and that method has to set the kind itself.
        if (FluidoOlio(static_cast<int>(m_comboFluido->RetrieveValue())))
            m_comboTipoFluido->setCurrentIndex(OLIO);
    });
    m_comboApparecchio = new QComboBox(this);
    ImpostaIdControllo(m_comboApparecchio, ID_APPARECCHIO);
    // The index in this list is passed unchanged to CalcolaCategoriaPED, so the order of the texts
    // matters.
    for (long testo : {75150L, 75160L, 75170L, 75180L})
        m_comboApparecchio->addItem(TestoVista(testo));
    // Counts and finned length are whole numbers. Zero is accepted for the circuits, while rows,
    // tubes and length start at 1; CaricaDaCalcolo raises stored values to the same minimums.
    m_editRanghi = CampoNumero(this, ID_RANGHI, false, 1, 100);
    m_editTubi = CampoNumero(this, ID_TUBI, false, 1, 500);
    m_editLunghezza = CampoNumero(this, ID_LUNGHEZZA, false, 1, 20000);
    m_editCircuiti = CampoNumero(this, ID_CIRCUITI, false, 0, 10000);
    m_editNCollettori = CampoNumero(this, ID_N_COLLETTORI, false, 1, 99);
    m_editNAttacchi = CampoNumero(this, ID_N_ATTACCHI, false, 1, 99);
    m_editLCollettore = CampoNumero(this, ID_L_COLLETTORE, true, 0.0, 20000.0);
    m_editLAttacco = CampoNumero(this, ID_L_ATTACCO, true, 0.0, 20000.0);
    m_editSCollettore = CampoNumero(this, ID_S_COLLETTORE, true, 0.0, 50.0);
    m_editSAttacco = CampoNumero(this, ID_S_ATTACCO, true, 0.0, 50.0);
    m_editPLavoro = CampoNumero(this, ID_P_LAVORO, true, 0.0, 1000.0);
    m_editPProgetto = CampoNumero(this, ID_P_PROGETTO, true, 0.0, 1000.0);
    m_editTProgetto = CampoNumero(this, ID_T_PROGETTO, true, -273.0, 1000.0);
    // Both size lists share this query, fixed to the material found in the constructor; a later
    // change of m_nMateriale would not reload them.
    const QString sql = QStringLiteral("SELECT * FROM COLLETTORI WHERE DITTA = %1 AND TIPOCOLL = %2 AND TIPOMAT = %3")
                            .arg(g_nDitta)
                            .arg(TIPO_COLLETTORI_STANDARD)
                            .arg(m_nMateriale);
    // Builds a size list tied to its wall field, which must already exist when this is called. The
    // handler captures both pointers by value because it outlives this function and its locals.
    const auto misure = [&](int id, CEditHNum* parete) {
        auto* lista = new CDAOCombo(this);
        ImpostaIdControllo(lista, id);
        lista->SetColumns(batterie, 4, 3);
        if (lista->Open(sql, CDAOCombo::SORGENTE_SQL))
            lista->Load();
        // The wall of the size chosen.
        connect(lista, &QComboBox::activated, this,
                [lista, parete] { parete->SetValore(lista->RetrieveCol(8).toDouble()); });
        return lista;
    };
    m_comboCollettore = misure(ID_COLLETTORE, m_editSCollettore);
    m_comboAttacco = misure(ID_ATTACCO, m_editSAttacco);

    auto* batteria = new QGroupBox(this);
    auto* b = new QGridLayout(batteria);
    // A pair takes two grid columns, label then field, which is why callers pass column 0 or 2.
    const auto coppia = [&](QGridLayout* l, int riga, int colonna, const QString& testo, QWidget* campo) {
        l->addWidget(new QLabel(testo, this), riga, colonna);
        l->addWidget(campo, riga, colonna + 1);
    };
    coppia(b, 0, 0, TestoVista(10130, "Fluid"), m_comboFluido);
    coppia(b, 0, 2, QString(), m_comboTipoFluido);
    coppia(b, 1, 0, QStringLiteral("R"), m_editRanghi);
    coppia(b, 1, 2, QStringLiteral("T"), m_editTubi);
    coppia(b, 2, 0, QStringLiteral("A (mm)"), m_editLunghezza);
    coppia(b, 2, 2, QStringLiteral("C"), m_editCircuiti);
    coppia(b, 3, 0, QString(), m_comboApparecchio);

    auto* raccordi = new QGroupBox(this);
    auto* r = new QGridLayout(raccordi);
    const long intestazioni[] = {75030, 75040, 75050, 20180};
    // The headings start at column 1, since column 0 holds the row names.
    for (int c = 0; c < 4; ++c)
        r->addWidget(new QLabel(TestoVista(intestazioni[c]), this), 0, c + 1);
    r->addWidget(new QLabel(TestoVista(75010, "Header"), this), 1, 0);
    r->addWidget(m_editNCollettori, 1, 1);
    r->addWidget(m_comboCollettore, 1, 2);
    r->addWidget(m_editLCollettore, 1, 3);
    r->addWidget(m_editSCollettore, 1, 4);
    r->addWidget(new QLabel(TestoVista(75020, "Connection"), this), 2, 0);
    r->addWidget(m_editNAttacchi, 2, 1);
    r->addWidget(m_comboAttacco, 2, 2);
    r->addWidget(m_editLAttacco, 2, 3);
    r->addWidget(m_editSAttacco, 2, 4);

    auto* limiti = new QGroupBox(this);
    auto* l = new QGridLayout(limiti);
    coppia(l, 0, 0, TestoVista(75060), m_editPLavoro);
    coppia(l, 1, 0, TestoVista(75070), m_editPProgetto);
    coppia(l, 2, 0, TestoVista(75080), m_editTProgetto);
    // Created in place, with the dialog as parent; OnCalcola fills these result fields through
    // Mostra.
    coppia(l, 0, 2, TestoVista(75090), CampoRisultato(this, ID_VOLUME));
    coppia(l, 1, 2, TestoVista(75100), CampoRisultato(this, ID_DN));
    coppia(l, 2, 2, QStringLiteral("DN x PS"), CampoRisultato(this, ID_DNPS));
    coppia(l, 3, 2, QStringLiteral("V x PS"), CampoRisultato(this, ID_VPS));
    m_lblCategoria = new CLabel(this);
    ImpostaIdControllo(m_lblCategoria, ID_CATEGORIA);
    m_lblCategoria->SetFontBold(true);
    m_lblTabella = new CLabel(this);
    ImpostaIdControllo(m_lblTabella, ID_TABELLA);
    l->addWidget(m_lblCategoria, 3, 0);
    l->addWidget(m_lblTabella, 3, 1);

    auto* calcola = new QPushButton(TestoVista(75110, "Calculate"), this);
    ImpostaIdControllo(calcola, ID_CALCOLA);
    connect(calcola, &QPushButton::clicked, this, [this] { OnCalcola(); });
    auto* bottoni = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    bottoni->button(QDialogButtonBox::Cancel)->setText(TestoVista(70080, "Cancel"));
    // The action role neither accepts nor rejects, so the dialog stays open after a calculation
    // and the user can try other values.
    bottoni->addButton(calcola, QDialogButtonBox::ActionRole);
    connect(bottoni, &QDialogButtonBox::accepted, this, &CDlgCalcoloPED::accept);
    connect(bottoni, &QDialogButtonBox::rejected, this, &CDlgCalcoloPED::reject);
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(batteria);
    colonna->addWidget(raccordi);
    colonna->addWidget(limiti);
    colonna->addWidget(bottoni);
}

// Translates the coil into form values, raising or replacing those the fields could not take.
// Inlet and outlet share one row on the form, so the larger of the two is shown.
void CDlgCalcoloPED::CaricaDaCalcolo()
{
    const geom& g = m_geom;
    const dim& d = m_dim;
    const int codice = d.liquido.id;
    int tipo = 0;
    // The results are positions in the kind list. A condenser gives 2 for steam and 3 for other
    // fluids, an evaporator 4.
    switch (m_doc.m_nTipoCalcolo) {
    case TB_CONDENSATORE: tipo = codice == CODICE_VAPORE ? 2 : 3; break;
    case TB_EVAPORATORE: tipo = 4; break;
    default:
        // Liquid at 7 entering against air at 27 gives 1; at 120 against air at 20 it gives 5, and
        // at 60 it gives 0. The colder-than-air test comes first, so it wins even above 100.
        tipo = d.tLiquidoIngresso < d.tAriaIngresso ? 1 : d.tLiquidoIngresso > 100.0 ? 5 : 0;
        // Tested last so that an oil overrides the kind found from the temperatures.
        if (FluidoOlio(codice))
            tipo = OLIO;
        break;
    }
    m_comboTipoFluido->setCurrentIndex(tipo);
    // A fluid missing from the list falls back to the first entry, if there is one.
    if (!m_comboFluido->SelectValue(codice) && m_comboFluido->count() > 0)
        m_comboFluido->setCurrentIndex(0);
    m_editRanghi->SetValore(std::max(1, g.ranghi));
    m_editTubi->SetValore(std::max(1, g.tubi));
    m_editLunghezza->SetValore(std::max(1, static_cast<int>(g.lunghezza)));
    m_editCircuiti->SetValore(std::max(0, g.circuiti));
    m_editNCollettori->SetValore(std::max({1, g.collettoreIn.numero, g.collettoreOut.numero}));
    m_editNAttacchi->SetValore(std::max({1, g.attaccoIn.numero, g.attaccoOut.numero}));
    // The coil stores a row counted from 0 while the list value counts from 1: row 5 selects value
    // 6, and OnCalcola subtracts the 1 again. A negative row selects value 1, and a value not in
    // the list falls back to the first entry.
    const auto seleziona = [](CDAOCombo* lista, CEditHNum* parete, int riga) {
        if (!lista->SelectValue(std::max(0, riga) + 1) && lista->count() > 0)
            lista->setCurrentIndex(0);
        // Selecting from code does not emit `activated`, so the wall has to be set here too.
        parete->SetValore(lista->RetrieveCol(8).toDouble());
    };
    seleziona(m_comboCollettore, m_editSCollettore, std::max(g.collettoreIn.dimensione, g.collettoreOut.dimensione));
    seleziona(m_comboAttacco, m_editSAttacco, std::max(g.attaccoIn.diametro, g.attaccoOut.diametro));
    m_comboApparecchio->setCurrentIndex(0);
}

// Stops at the first field that refuses its content, says why and puts the focus there. OnCalcola
// depends on this check: its later reads of these fields ignore the returned status.
bool CDlgCalcoloPED::LeggiNumeri(double& pProgetto, double& tProgetto)
{
    CEditHNum* const campi[] = {m_editRanghi, m_editTubi, m_editLunghezza, m_editCircuiti, m_editNCollettori,
                                m_editNAttacchi, m_editLCollettore, m_editSCollettore, m_editSAttacco,
                                m_editPLavoro, m_editPProgetto, m_editTProgetto};
    for (CEditHNum* campo : campi) {
        double valore = 0.0;
        QString motivo;
        if (!campo->Leggi(valore, &motivo)) {
            MessageBox(motivo, {}, MB_ICONWARNING);
            campo->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    // With no size selected there is no list row from which to take the outer diameter and the row
    // number.
    if (m_comboCollettore->currentIndex() < 0 || m_comboAttacco->currentIndex() < 0) {
        MessageBox(TestoVista(70420), {}, MB_ICONWARNING);
        return false;
    }
    m_editPProgetto->Leggi(pProgetto);
    m_editTProgetto->Leggi(tProgetto);
    return true;
}

// Writes text with a fixed number of decimals; an id without a matching field is passed over.
void CDlgCalcoloPED::Mostra(int id, double valore, int decimali)
{
    if (auto* campo = TrovaControllo<CEditHNum>(this, id))
        campo->setText(NumeroFisso(valore, decimali));
}

// The order matters: both refusals, for a bad field and for an unknown fluid, come before the
// first write to m_geom, so a failed run leaves the geometry copy and the last result untouched.
bool CDlgCalcoloPED::OnCalcola()
{
    double ps = 0.0;
    double ts = 0.0;
    if (!LeggiNumeri(ps, ts))
        return false;
    // Superheated water is classified at 140 °C at most.
    if (m_comboTipoFluido->currentIndex() == 5 && ts > 140.0) {
        // The lowered value goes back into the field as well, because accept reads the field
        // again: 160 typed is shown, rated and stored as 140.
        ts = 140.0;
        m_editTProgetto->SetValore(ts);
    }
    // A group of -1 means the fluid has no entry to classify it by; otherwise its group and two
    // limits feed the classification.
    const fluidoPED fluido = CMaker::CercaFluidoPED(static_cast<int>(m_comboFluido->RetrieveValue()));
    if (fluido.gruppo == -1) {
        MessageBox(TestoVista(75140), {}, MB_OK);
        return false;
    }
    geom& g = m_geom;
    // A failed read would give 0, but LeggiNumeri has already accepted these fields.
    const auto leggiIntero = [](const CEditHNum* campo) {
        int n = 0;
        campo->Leggi(n);
        return n;
    };
    double lunghezzaCollettore = 0.0;
    double pareteCollettore = 0.0;
    double pareteAttacco = 0.0;
    m_editLCollettore->Leggi(lunghezzaCollettore);
    m_editSCollettore->Leggi(pareteCollettore);
    m_editSAttacco->Leggi(pareteAttacco);
    const double dCollettore = m_comboCollettore->RetrieveCol(QStringLiteral("DEXT")).toDouble();
    // Back from the list's count from 1 to the coil's rows counted from 0, the reverse of the step
    // in CaricaDaCalcolo.
    const int rigaCollettore = m_comboCollettore->RetrieveCol(QStringLiteral("IDVALORE")).toInt() - 1;
    const double dAttacco = m_comboAttacco->RetrieveCol(QStringLiteral("DEXT")).toDouble();
    const int rigaAttacco = m_comboAttacco->RetrieveCol(QStringLiteral("IDVALORE")).toInt() - 1;
    // Inlet and outlet headers get identical values, as the form describes only one; the
    // connections below are treated the same way.
    for (collettore* c : {&g.collettoreIn, &g.collettoreOut}) {
        c->materiale = m_nMateriale;
        c->diametroEsterno = dCollettore;
        c->dimensione = rigaCollettore;
        c->spessore = pareteCollettore;
        c->numero = leggiIntero(m_editNCollettori);
    }
    for (attacco* a : {&g.attaccoIn, &g.attaccoOut}) {
        a->materiale = m_nMateriale;
        campi::DiametroEsterno(*a) = dAttacco;
        a->diametro = rigaAttacco;
        campi::Spessore(*a) = pareteAttacco;
        a->numero = leggiIntero(m_editNAttacchi);
    }
    g.altezza = lunghezzaCollettore;
    g.lunghezza = leggiIntero(m_editLunghezza);
    g.tubi = leggiIntero(m_editTubi);
    g.ranghi = leggiIntero(m_editRanghi);
    g.circuiti = leggiIntero(m_editCircuiti);
    // The coil is classified as having no distributors.
    g.nDistributori = 0;
    // Kept only for accept to store; the classification works with the design pressure `ps`.
    m_editPLavoro->Leggi(m_pressioneLavoro);

    CMaker& maker = m_doc.m_maker;
    m_risultato = maker.CalcolaCategoriaPED(g, ps, ts, m_comboApparecchio->currentIndex(), fluido.limite1,
                                            fluido.limite2, fluido.gruppo, 1);
    // The header's own volume: one header's length, by the arrangement.
    double lunghezza = g.altezza;
    // Example: height 1200, arrangement 4 on a condenser and two inlet headers give 1200 x 0.5 / 2
    // = 300 mm.
    const short disposizione = maker.TipoCollettore(g);
    if ((disposizione == 4 || disposizione == 5) && campi::Condensatore(g))
        lunghezza *= 0.5;
    if ((disposizione == 4 || disposizione == 5) && campi::Evaporatore(g))
        lunghezza *= 0.5;
    if (disposizione == 6 && campi::Evaporatore(g))
        lunghezza /= 3.0;
    // A coil fed through distributors has no inlet header to share the length.
    lunghezza /= std::max(1, g.collettoreIn.numero);
    // The larger outer diameter less two header walls: 54 for the header, 42 for the connection
    // and a wall of 2 give 50 mm.
    const double foro = std::max(dCollettore, dAttacco) - 2.0 * pareteCollettore;
    m_dn = NominaleRiga(rigaCollettore);
    // For these two materials the nominal size is the bore cut to whole millimetres, 56.3 becoming
    // 56; the others keep the size from the table.
    if (m_nMateriale == 1 || m_nMateriale == 5)
        m_dn = std::trunc(foro);
    // Cubic millimetres divided by a million are litres: a 50 mm bore over 300 mm holds about
    // 0.589 l.
    const double volumeCollettore = foro * foro * 3.1415 * 0.25 * lunghezza / 1000.0 / 1000.0;
    // From cubic metres to litres, rounded to one decimal: 0.01234 becomes 12.3. The rounded value
    // also enters V x PS, so that product agrees with the volume on screen.
    m_volume = std::round(maker.CalcolaVolumeInterno(g) * 1000.0 * 10.0) / 10.0;
    // When the result is marked as piping, the header's own volume replaces that of the whole
    // coil.
    const double vps = ps * (m_risultato.tubazione == 1 ? volumeCollettore : m_volume);
    Mostra(ID_VOLUME, m_volume, 1);
    Mostra(ID_DN, m_dn, 0);
    Mostra(ID_DNPS, m_dn * ps, 0);
    Mostra(ID_VPS, vps, 1);
    const int categoria = m_risultato.categoria;
    if (categoria != -1)
        m_lblTabella->SetText(TestoVista(248180, "Table %1").arg(m_risultato.tabella));
    // The range test keeps the index inside the array; -1 and other values outside it show text
    // 74467.
    m_lblCategoria->SetText(TestoVista(categoria >= 0 && categoria <= 4 ? TESTI_CATEGORIA[categoria] : 74467));
    m_bCalcolato = true;
    return true;
}

void CDlgCalcoloPED::accept()
{
    // On the results sheet the calculation stays as it was rated.
    if (!m_bDaCalcolo) {
        // A refusal has already shown its message; returning here keeps the dialog open for a
        // correction.
        if (!OnCalcola())
            return;
        double ps = 0.0;
        double ts = 0.0;
        // Read again from the form because OnCalcola keeps these two in locals, and after it, so
        // that a temperature it lowered is stored as lowered.
        m_editPProgetto->Leggi(ps);
        m_editTProgetto->Leggi(ts);
        // Replaces the document's whole geometry with the copy, whereas of the fluid data only the
        // fluid id goes back.
        m_doc.m_geom = m_geom;
        m_doc.m_pressioneMax = ps;
        m_doc.m_pressioneLavoro = m_pressioneLavoro;
        m_doc.m_tMax = ts;
        m_doc.m_dim.liquido.id = static_cast<int>(m_comboFluido->RetrieveValue());
    }
    QDialog::accept();
}
