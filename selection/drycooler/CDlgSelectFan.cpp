/*
 * Lets the user search for axial fans that suit a coil and pick one from a grid. The constructor
 * builds the controls; DoModal then copies the public members into them and, when an air flow is
 * given, searches before the dialog is shown. A search reads the controls back into the members,
 * hands them to EnumeraVentilatori and receives the fans one at a time through a callback. Each
 * fan goes into m_punti and into a new grid row together, so grid row r is m_punti[r - 1], which
 * accept relies on. Column widths are kept in the application profile between openings.
 */
#include "CDlgSelectFan.h"

#include "CDAOCombo.h"
#include "CEditHNum.h"
#include "CLabel.h"
#include "CGenGridWnd.h"
#include "CParametriGriglia.h"
#include "CPluvinaApp.h"
#include "CWaitDialog.h"
#include "ColonneAiTesti.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "Numeri.h"
#include "NumeriLingua.h"
#include "RicercaVentilatori.h"
#include "ServiziVista.h"
#include "TestiDrycooler.h"
#include "CLanguage.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString SEZIONE_GRIGLIA_VENTILATORI = QStringLiteral("FanResultGrid");
// Every diameter the fan library rates with its 240 mm blades: from 500 mm,
// where three of them still pass its solidity limit, so that a coil too low
// for one large fan gets several small ones across its face.
constexpr double DIAMETRI_DIALOGO[] = {500, 560, 630, 710, 800, 900, 1000, 1120, 1250, 1400, 1600, 1800, 2000, 2155, 2200};
constexpr double GIRI_DIALOGO[] = {430, 545, 720, 960, 1440};

// The seven edits: id, caption's language text (0: "+ %"), member, the
// decimals a figure is shown with.
struct CampoDialogoVentilatore {
    int id;
    long testo;
    // A pointer to member lets one table drive both directions of ScambiaDati.
    double CDlgSelectFan::*valore;
    int decimali;
};
// The position in this table is also the index in m_edit and decides the place in the form. An
// eighth entry would need a larger m_edit and would land on grid row 5, which the inlet combo
// occupies.
constexpr CampoDialogoVentilatore CAMPI_VENTILATORE[] = {
    {1017, 213060, &CDlgSelectFan::m_portata, 0},
    {1020, 0, &CDlgSelectFan::m_maggPortata, 1},
    {1018, 213061, &CDlgSelectFan::m_pressione, 1},
    {1021, 0, &CDlgSelectFan::m_maggPressione, 1},
    {1019, 213062, &CDlgSelectFan::m_temperatura, 1},
    {1022, 213063, &CDlgSelectFan::m_distanza, 1},
    {1023, 213064, &CDlgSelectFan::m_splMax, 1},
};

} // namespace

// Only builds the controls. The values go in later, in OnInitDialog, because callers set the
// members after construction.
CDlgSelectFan::CDlgSelectFan(QWidget* genitore) : QDialog(genitore)
{
    setWindowTitle(g_language.GetText(167070));
    auto* principale = new QVBoxLayout(this);
    auto* campi = new QGridLayout;
    principale->addLayout(campi);
    for (int i = 0; const CampoDialogoVentilatore& c : CAMPI_VENTILATORE) {
        auto* e = new CEditHNum(this);
        ImpostaIdControllo(e, c.id);
        e->SetDouble(true);
        e->setMaximumWidth(90);
        m_edit[i] = e;
        // The margins stand beside their value.
        const int riga = i <= 1 ? 0 : i <= 3 ? 1 : i - 2;
        // Each field takes a caption column and the edit column after it. Entries 0 and 1 share
        // row 0, 2 and 3 share row 1, and 4 to 6 take rows 2 to 4.
        const int colonna = (i == 1 || i == 3) ? 2 : 0;
        // The flow's caption names its reference (Sm³/h), explained under the pointer.
        auto* didascalia = new CLabel(this);
        didascalia->SetText(c.testo ? g_language.GetText(c.testo) : QStringLiteral("+ %"));
        campi->addWidget(didascalia, riga, colonna);
        campi->addWidget(e, riga, colonna + 1);
        ++i;
    }
    m_comboImbocco = new CDAOCombo(this);
    ImpostaIdControllo(m_comboImbocco, 1013);
    // Inlet kind i is entry i.
    for (long i = 0; i < 5; ++i)
        m_comboImbocco->addItem(g_language.GetText(TESTO_IMBOCCHI + 10 * i));
    // The entry index is passed to the search as FJ_VENTILAZIONE, so the order of the two texts
    // carries meaning.
    m_comboVentilazione = new CDAOCombo(this);
    ImpostaIdControllo(m_comboVentilazione, 1010);
    for (const long testo : {TESTO_VENTILAZIONE_PREMENTE, TESTO_VENTILAZIONE_ASPIRANTE})
        m_comboVentilazione->addItem(g_language.GetText(testo));
    m_checkCinghia = new QCheckBox(g_language.GetText(213033), this);
    ImpostaIdControllo(m_checkCinghia, 1441);
    campi->addWidget(new QLabel(g_language.GetText(213034), this), 5, 0);
    campi->addWidget(m_comboImbocco, 5, 1);
    campi->addWidget(new QLabel(g_language.GetText(213035), this), 6, 0);
    campi->addWidget(m_comboVentilazione, 6, 1);
    campi->addWidget(m_checkCinghia, 7, 0, 1, 2);
    // Column 4 is empty and takes the spare width, which keeps the fields packed on the left.
    campi->setColumnStretch(4, 1);

    m_griglia = new CGenGridWnd(this);
    ImpostaIdControllo(m_griglia, ID_GRIGLIA);
    m_griglia->setMinimumSize(760, 260);
    principale->addWidget(m_griglia, 1);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    pulsanti->button(QDialogButtonBox::Ok)->setAutoDefault(false);
    auto* cerca = pulsanti->addButton(g_language.GetText(TESTO_CERCA_VENTILATORI), QDialogButtonBox::ActionRole);
    cerca->setAutoDefault(false);
    ImpostaIdControllo(cerca, ID_CERCA);
    // The outcome can be dropped here because the search itself tells the user why a list is
    // empty.
    connect(cerca, &QPushButton::clicked, this, [this] { CercaVentilatori(); });
    ImpostaIdControllo(pulsanti->button(QDialogButtonBox::Ok), IDOK);
    ImpostaIdControllo(pulsanti->button(QDialogButtonBox::Cancel), IDCANCEL);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &CDlgSelectFan::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &CDlgSelectFan::reject);
    principale->addWidget(pulsanti);

    CParametriGriglia* p = m_griglia->Parametri();
    p->SetNumeroColonne(COLONNE);
    p->SetNumeroRighe(0);
    m_griglia->Inizializza();
    // Row 0 is the heading row. The caption texts are ten apart: column 1 uses the base number,
    // column 10 the base plus 90.
    for (int c = 1; c <= COLONNE; ++c)
        p->SetTesto(0, c, g_language.GetText(TESTO_COLONNE_VENTILATORI + 10L * (c - 1)));
    p->SetLarghezzaColonne(1, COLONNE, 72);
    // Reads C0, C1 and so on until a key is absent, so the stored keys must have no gaps. With
    // nothing stored it ends at C0 and the width of 72 stays.
    for (int c = 0;; ++c) {
        const int larghezza = theApp().GetProfileInt(SEZIONE_GRIGLIA_VENTILATORI, QStringLiteral("C%1").arg(c), -1);
        if (larghezza == -1)
            break;
        p->SetLarghezzaColonna(c, larghezza);
    }
    p->SetAltezzaRiga(0, 40);
    CStileCella intestazione;
    intestazione.m_peso = 700;
    p->SetStileIntestazioneColonne(intestazione);
    // Each language's captions whole, their long names on more lines.
    AdattaIntestazioniAiTesti(*p);
    p->SetSolaLettura(true);
}

CDlgSelectFan::~CDlgSelectFan() = default;

// The form is filled, and a preset search run to its end, before the modal loop starts.
int CDlgSelectFan::DoModal()
{
    OnInitDialog();
    return EseguiModale(*this);
}

void CDlgSelectFan::OnInitDialog()
{
    m_comboImbocco->setCurrentIndex(3);
    m_comboVentilazione->setCurrentIndex(0);
    ScambiaDati(false);
    if (m_portata != 0.0)
        CercaVentilatori();
}

// With salva false the members go to the controls, with true the controls go to the members.
// Reading stops at the first edit that fails, which gets the focus; the edits before it are
// already stored, while the combos and the check box are not yet read.
bool CDlgSelectFan::ScambiaDati(bool salva)
{
    for (int i = 0; const CampoDialogoVentilatore& c : CAMPI_VENTILATORE) {
        CEditHNum* e = m_edit[i++];
        if (!salva) {
            // The edit receives the rounded figure: 1234.6 with 0 decimals goes in as 1235.
            e->SetValore(RoundTo(this->*c.valore, c.decimali));
            continue;
        }
        QString motivo;
        if (!e->Leggi(this->*c.valore, &motivo)) {
            MessageBox(motivo, {}, MB_OK | MB_ICONWARNING, this);
            e->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    if (!salva) {
        m_checkCinghia->setChecked(m_cinghia);
        return true;
    }
    m_tipoImbocco = m_comboImbocco->currentIndex();
    m_ventilazione = m_comboVentilazione->currentIndex();
    m_cinghia = m_checkCinghia->isChecked();
    return true;
}

void CDlgSelectFan::accept()
{
    const int riga = m_griglia->CellaCorrente().riga;
    // Row 1 is m_punti[0]. On the heading row or with an empty list m_scelto keeps its value, and
    // the dialog still closes.
    if (riga >= 1 && riga <= static_cast<int>(m_punti.size()))
        m_scelto = m_punti[static_cast<std::size_t>(riga - 1)];
    SalvaLarghezze();
    QDialog::accept();
}

// Qt also brings Esc and the window's close button here, so the widths are saved on those ways out
// too.
void CDlgSelectFan::reject()
{
    SalvaLarghezze();
    QDialog::reject();
}

void CDlgSelectFan::SalvaLarghezze()
{
    const CParametriGriglia* p = m_griglia->Parametri();
    // Column 0 is included, and the keys are written without gaps because the constructor stops at
    // the first one absent.
    for (int c = 0; c <= COLONNE; ++c)
        theApp().WriteProfileInt(SEZIONE_GRIGLIA_VENTILATORI, QStringLiteral("C%1").arg(c), p->LarghezzaColonna(c));
}

// Returns the outcome of the enumeration, or NessunPunto when a field cannot be read; in that case
// the list has already been emptied.
EsitoVentilatori CDlgSelectFan::CercaVentilatori()
{
    CParametriGriglia* p = m_griglia->Parametri();
    // Rows and m_punti are emptied together, before the form is read, so a rejected field cannot
    // leave old fans on show or out of step with the grid.
    p->SetNumeroRighe(0);
    m_punti.clear();
    if (!ScambiaDati(true))
        return EsitoVentilatori::NessunPunto;
    // Must be matched by the release after the enumeration, so a return added in between has to
    // release the grid and restore the cursor as well.
    p->BloccaAggiornamenti(true);
    DatiRicercaVentilatori dati;
    dati.portata = m_portata;
    dati.maggPortata = m_maggPortata;
    dati.lunghezza = m_lunghezza;
    dati.altezza = m_altezza;
    const int distanza = theApp().GetProfileInt(QStringLiteral("Options"), QStringLiteral("DistMin"), 0);
    dati.spazioLunghezza = dati.spazioAltezza = distanza;
    // The profile holds a percentage and the search takes a fraction: 35 becomes 0.35.
    dati.copertura = theApp().GetProfileInt(QStringLiteral("Options"), QStringLiteral("PercMin"), 35) / 100.0;
    dati.splMax = m_splMax;
    dati.diametri.assign(std::begin(DIAMETRI_DIALOGO), std::end(DIAMETRI_DIALOGO));
    dati.giri.assign(std::begin(GIRI_DIALOGO), std::end(GIRI_DIALOGO));
    dati.paleMax = 14;
    dati.lunghezzaStretta = false;
    auto& f = dati.dati;
    // The pressure margin is applied here, so 100 Pa with 10 % is searched as 110 Pa. The flow
    // margin is handed over apart, as a percentage.
    f[FJ_PRESSIONE] = m_pressione * (1.0 + m_maggPressione / 100.0);
    f[FJ_ALTITUDINE] = 0.0;
    f[FJ_TEMPERATURA] = m_temperatura;
    f[FJ_GIOCO_RELATIVO] = 0.005;
    f[FJ_DISTANZA_SORGENTE] = m_distanza;
    f[FJ_VENTILAZIONE] = m_ventilazione;
    f[FJ_CORDA_PALA] = 240.0;
    f[FJ_TIPO_IMBOCCO] = m_tipoImbocco;
    f[FJ_TRASMISSIONE] = m_cinghia ? 1.0 : 0.0;
    f[FJ_MARGINE_MOTORE] = 15.0;
    f[FJ_CODICE_POLI] = -1.0;
    f[FJ_RENDIMENTO_MINIMO] = 65.0;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The wait dialog holds the address of this flag, so it is declared first and outlives the
    // dialog. A value of 0 stops the search.
    int continua = 1;
    bool fermata = false; // stopped by the user: an empty list is no finding
    CWaitDialog attesa(&continua, windowTitle(), {}, this);
    // These two remember the last combination tried, while ultimoDiametro is the last one listed.
    // They differ when a diameter yields no acceptable fan.
    double diametroPrecedente = 0.0;
    int palePrecedenti = 0;
    double ultimoDiametro = 0.0;
    const CStileCella separatore = [] {
        CStileCella s;
        s.m_bordi[BORDO_SOTTO] = CBordo{TrattoBordo::Continuo, 2, QColor(0, 0, 0)};
        return s;
    }();
    ControlloRicerca controllo;
    // Returning false ends the search. The text is rewritten only when diameter or blade count
    // changes, but Pump runs on every call so that a stop is noticed.
    controllo.continua = [&](double d, int pale) {
        if (d != diametroPrecedente || pale != palePrecedenti) {
            diametroPrecedente = d;
            palePrecedenti = pale;
            attesa.SetMessageText(g_language.GetText(TESTO_DIAMETRO_IN_PROVA).arg(NumeroFisso(d, 0)),
                                  g_language.GetText(TESTO_PALE_IN_PROVA).arg(pale));
        }
        fermata = !attesa.Pump() || continua == 0;
        return !fermata;
    };
    const EsitoVentilatori esito = EnumeraVentilatori(
        dati,
        [&](const PuntoVentilatore& v) {
            m_punti.push_back(v);
            const int riga = p->NumeroRighe() + 1;
            p->InserisciRighe(riga, 1);
            // The line goes under the previous row once the diameter changes: with 500, 500, 560
            // the third fan underlines row 2.
            if (riga > 1 && v.diametro != ultimoDiametro)
                p->SetStile(CIntervalloCelle::Celle(riga - 1, 1, riga - 1, COLONNE), separatore);
            ultimoDiametro = v.diametro;
            // Negative decimals mean the value is shown as it is; otherwise it is rounded first,
            // 0.876 with 2 becoming 0.88.
            const auto numero = [&](int c, double valore, int decimali) {
                p->SetNumero(riga, c, decimali < 0 ? valore : RoundTo(valore, decimali));
            };
            numero(C_DIAMETRO, v.diametro, -1);
            numero(C_PALE, v.pale, -1);
            numero(C_GIRI, v.giri, -1);
            numero(C_CALETTAMENTO, v.calettamento, -1);
            numero(C_RENDIMENTO, v.rendimento, 2);
            numero(C_POTENZA, v.potenzaAsse, 2);
            numero(C_POTENZA_SONORA, v.potenzaSonora, 2);
            numero(C_PRESSIONE_SONORA, v.pressioneSonoraA, 2);
            numero(C_SOLIDITA, v.solidita, 2);
            p->SetTesto(riga, C_NUMERO, QString::asprintf("%d", v.Numero()));
        },
        controllo);
    p->BloccaAggiornamenti(false);
    // No later fan follows to close the last diameter's group, so its line is drawn here.
    if (const int righe = p->NumeroRighe(); righe > 0)
        p->SetStile(CIntervalloCelle::Celle(righe, 1, righe, COLONNE), separatore);
    m_griglia->Ridisegna();
    // The wait dialog and cursor go before the message box, which the user has to answer.
    attesa.close();
    QApplication::restoreOverrideCursor();
    // The most specific reason wins: a face too small for any arrangement, then the sound limit if
    // one is set, then the general text. The first quotes DIAMETRI_DIALOGO[0] as the smallest
    // diameter, so that table must stay ascending.
    if (m_punti.empty() && !fermata) {
        QString motivo;
        if (esito == EsitoVentilatori::NessunaDisposizione)
            motivo = g_language.GetText(TESTO_FACCIA_PICCOLA)
                         .arg(m_lunghezza)
                         .arg(m_altezza)
                         .arg(DIAMETRI_DIALOGO[0], 0, 'f', 0)
                         .arg(distanza);
        else if (m_splMax > 0.0)
            motivo = g_language.GetText(TESTO_LIMITI_VENTILATORI).arg(NumeroFisso(m_splMax, 1));
        else
            motivo = g_language.GetText(TESTO_NESSUN_VENTILATORE);
        MessageBox(motivo, {}, MB_OK | MB_ICONINFORMATION, this);
    }
    return esito;
}

// The members must be set before DoModal, which copies them to the form and searches at once if
// the flow is not zero. Margins, distance and sound limit keep their defaults.
void MostraSelezioneVentilatore(const DatiVentilatore& dati, QWidget* genitore)
{
    CDlgSelectFan dialogo(genitore);
    dialogo.m_portata = dati.portataAria;
    dialogo.m_pressione = dati.dpAria;
    dialogo.m_temperatura = dati.tAria;
    dialogo.m_lunghezza = dati.lunghezza;
    dialogo.m_altezza = dati.altezza;
    dialogo.DoModal();
}
