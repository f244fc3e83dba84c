/*
 * Builds the shared controls of the print dialogs, keeps them consistent as the user clicks, and
 * carries the choices to members, configuration and document. A derived dialog marks the controls
 * it shows with Usa and ends its layout with Componi, which hides the rest. Prepara then runs
 * OnInitDialog once: members go to the controls first, then the layout list is read and the save
 * choices are set. Clicks reach the On... handlers, which also run when code changes a check. OK
 * goes through accept to OnOKBase, which reads the controls back before it touches the document.
 */
#include "CDlgStampa.h"

#include "ADORecSet.h"
#include "CDAOCombo.h"
#include "CDocumentoReport.h"
#include "CEditH.h"
#include "CLanguage.h"
#include "CPluvinaApp.h"
#include "CProfilo.h"
#include "DatiCalcolo.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "TestiReport.h"

#include <QCheckBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// Gives the widget its id and hands the same pointer back with its own type, so creation,
// numbering and assignment fit in one expression.
template <typename W>
W* Con(W* w, int id)
{
    ImpostaIdControllo(w, id);
    return w;
}

QCheckBox* NuovaCasella(QWidget* genitore, int id, long testo, const char* predefinito)
{
    return Con(new QCheckBox(TestoControllo(testo, predefinito), genitore), id);
}

// Accepts a null button and does nothing with it, so a handler can call it without a test of its
// own.
void Spunta(QAbstractButton* b, bool si)
{
    if (b)
        b->setChecked(si);
}

} // namespace

// Creates the whole shared set of controls, whatever the derived dialog will show. The handlers,
// LeggiDati and ScriviDati use these pointers without a null test, so each control must exist even
// when it stays hidden.
CDlgStampa::CDlgStampa(int idModello, CDocumentoReport* documento, CAmbienteReport ambiente, QWidget* genitore)
    : QDialog(genitore), m_pDoc(documento), m_ambiente(std::move(ambiente)), m_nIdModello(idModello)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ImpostaIdControllo(this, idModello);
    m_listReport = Con(new QListWidget(this), 1209);
    m_etichettaReport = Con(new QLabel(TestoControllo(70300, "Usa report ..."), this), 1075);
    m_chkNoPrint = NuovaCasella(this, 1228, TR_NON_STAMPARE, "No print");
    m_chkNuovaRevisione = NuovaCasella(this, 1226, 73310, "Salva come nuova revisione");
    m_chkAnteprima = NuovaCasella(this, 1222, TR_ANTEPRIMA, "Print preview");
    m_chkPdf = NuovaCasella(this, 1224, TR_ESPORTA_PDF, "Export to PDF");
    m_chkStampantePdf = NuovaCasella(this, 1227, TR_STAMPANTE_PDF, "Printer + PDF");
    m_chkRtf = NuovaCasella(this, 1230, TR_ESPORTA_RTF, "Export to RTF");
    m_chkModificaReport = NuovaCasella(this, 1466, TR_MODIFICA_REPORT, "Modifica report");
    m_chkEmail = NuovaCasella(this, 1399, TR_EMAIL, "Send email");
    m_chkFax = NuovaCasella(this, 1225, TR_FAX, "Send by Fax");
    m_chkHtml = NuovaCasella(this, 1400, TR_ESPORTA_HTML, "Export to HTML");
    m_chkAggiungiPdf = NuovaCasella(this, 1229, TR_AGGIUNGI_PDF, "Add to PDF");
    m_btnFilePdf = Con(new QPushButton(QStringLiteral("?"), this), 1489);
    m_btnFilePdf->setFixedWidth(m_btnFilePdf->fontMetrics().horizontalAdvance(QStringLiteral("???")) + 12);
    m_editFilePdf = Con(new CEditH(this), 1427);
    // The path is shown but not typed; it changes through OnAggiungiPdf and OnScegliPdf, which
    // also write it to the configuration.
    m_editFilePdf->setReadOnly(true);
    m_editMotivo = Con(new CEditH(this), 1426);
    m_editMotivo->setPlaceholderText(TestoControllo(TR_MOTIVO_REVISIONE, "Reason for the revision"));
    m_gruppoSalva = Con(new QGroupBox(TestoControllo(74290, "Salva come"), this), 1463);
    m_radioNuovoProgetto = Con(new QRadioButton(TestoControllo(74300, "Nuovo progetto"), m_gruppoSalva), 1197);
    m_radioCalcoloCorrente =
        Con(new QRadioButton(TestoControllo(74310, "Modifiche a calcolo corrente"), m_gruppoSalva), 1198);
    m_radioNuovoCalcolo =
        Con(new QRadioButton(TestoControllo(74320, "Nuovo calcolo in progetto corrente"), m_gruppoSalva), 1199);
    m_lblProgetto = new QLabel(m_gruppoSalva);
    m_lblProgetto->setObjectName(QStringLiteral("progettoCorrente"));
    m_lblProgetto->setIndent(m_radioNuovoCalcolo->fontMetrics().horizontalAdvance(QStringLiteral("MM")));
    // Stays hidden until MostraProgetto has a project number to show.
    m_lblProgetto->setVisible(false);
    auto* salva = new QVBoxLayout(m_gruppoSalva);
    salva->addWidget(m_radioNuovoProgetto);
    salva->addWidget(m_radioCalcoloCorrente);
    salva->addWidget(m_radioNuovoCalcolo);
    salva->addWidget(m_lblProgetto);
    salva->addWidget(m_chkNuovaRevisione);
    salva->addWidget(m_editMotivo);
    m_btnOk = Con(new QPushButton(TestoControllo(TR_OK, "OK"), this), IDOK);
    m_btnAnnulla = Con(new QPushButton(TestoControllo(70080, "Cancel"), this), IDCANCEL);
    m_btnOk->setDefault(true);
    // accept is virtual, so the click runs the override of a derived dialog when there is one.
    connect(m_btnOk, &QPushButton::clicked, this, &CDlgStampa::accept);
    connect(m_btnAnnulla, &QPushButton::clicked, this, &CDlgStampa::reject);
    // The hidden checks are never offered: no print step sends mail or
    // writes HTML.
    m_chkEmail->setEnabled(false);
    m_chkHtml->setEnabled(false);

    // toggled is emitted for changes made by code as well as by the user, but not when setChecked
    // repeats the present state. The handlers therefore take part in ScriviDati and OnInitDialog
    // too, and may set off one another.
    connect(m_chkAnteprima, &QCheckBox::toggled, this, &CDlgStampa::OnAnteprima);
    connect(m_chkNoPrint, &QCheckBox::toggled, this, &CDlgStampa::OnNoPrint);
    connect(m_radioCalcoloCorrente, &QRadioButton::toggled, this, &CDlgStampa::OnCalcoloCorrente);
    connect(m_radioNuovoCalcolo, &QRadioButton::toggled, this, &CDlgStampa::OnAltroSalvataggio);
    connect(m_radioNuovoProgetto, &QRadioButton::toggled, this, &CDlgStampa::OnAltroSalvataggio);
    connect(m_chkPdf, &QCheckBox::toggled, this, &CDlgStampa::OnPdf);
    connect(m_chkAggiungiPdf, &QCheckBox::toggled, this, &CDlgStampa::OnAggiungiPdf);
    connect(m_btnFilePdf, &QPushButton::clicked, this, &CDlgStampa::OnScegliPdf);
}

CDlgStampa::~CDlgStampa() = default;

QCheckBox* CDlgStampa::Casella(int id) const
{
    return TrovaControllo<QCheckBox>(this, id);
}

// Relies on m_usati being complete: a control marked with Usa after this call stays hidden.
// Controls are hidden and not deleted because the handlers and LeggiDati go on using them.
void CDlgStampa::NascondiNonUsati()
{
    // The revision check, the reason edit and the save radios are not in the list because they are
    // children of m_gruppoSalva and disappear with it.
    for (QWidget* w : {static_cast<QWidget*>(m_listReport), static_cast<QWidget*>(m_etichettaReport),
                       static_cast<QWidget*>(m_chkNoPrint), static_cast<QWidget*>(m_chkAnteprima),
                       static_cast<QWidget*>(m_chkPdf), static_cast<QWidget*>(m_chkStampantePdf),
                       static_cast<QWidget*>(m_chkRtf), static_cast<QWidget*>(m_chkModificaReport),
                       static_cast<QWidget*>(m_chkEmail), static_cast<QWidget*>(m_chkFax),
                       static_cast<QWidget*>(m_chkHtml), static_cast<QWidget*>(m_chkAggiungiPdf),
                       static_cast<QWidget*>(m_btnFilePdf), static_cast<QWidget*>(m_editFilePdf),
                       static_cast<QWidget*>(m_gruppoSalva)})
        if (!m_usati.contains(w))
            w->setVisible(false);
}

// Call it once, when both columns are finished, since it installs the dialog's top-level layout.
// The stretch factors 3 and 2 share the width: of 500 spare pixels the left column gets about 300
// and the right about 200.
void CDlgStampa::Componi(QLayout* sinistra, QLayout* destra)
{
    auto* corpo = new QHBoxLayout;
    corpo->addLayout(sinistra, 3);
    corpo->addLayout(destra, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(corpo);
    layout->addWidget(Pulsanti());
    NascondiNonUsati();
}

// Wraps the single widget in a column so that the other Componi does the real work, including
// hiding the unused controls.
void CDlgStampa::Componi(QLayout* sinistra, QWidget* destra)
{
    auto* colonna = new QVBoxLayout;
    colonna->addWidget(destra);
    Componi(sinistra, colonna);
}

QWidget* CDlgStampa::Pulsanti()
{
    auto* riga = new QWidget(this);
    auto* l = new QHBoxLayout(riga);
    l->setContentsMargins(0, 0, 0, 0);
    l->addStretch(1);
    l->addWidget(m_btnOk);
    l->addWidget(m_btnAnnulla);
    return riga;
}

// Without a configuration object the default comes back, so callers need no test for it.
QString CDlgStampa::Profilo(const QString& sezione, const QString& valore, const QString& predefinito) const
{
    return m_ambiente.profilo ? m_ambiente.profilo->GetProfileString(sezione, valore, predefinito) : predefinito;
}

IntestazioneOfferta CDlgStampa::IntestazioneIniziale() const
{
    return m_pDoc ? m_pDoc->Intestazione() : IntestazioneOfferta{};
}

namespace {

// The commercial terms remembered in the configuration, by their value names.
struct TermineRicordato {
    // A pointer to member, so one loop can read or write a different field of CondizioniOfferta
    // for each table row.
    QString CondizioniOfferta::*termine;
    const char* valore;
};
// CondizioniIniziali and RicordaTermini both walk this table, which keeps the names read equal to
// the names written. A term added here is both remembered and proposed.
const TermineRicordato TERMINI_RICORDATI[] = {{&CondizioniOfferta::consegna, "Consegna"},
                                             {&CondizioniOfferta::merceResa, "MERCERESA"},
                                             {&CondizioniOfferta::imballo, "Imballo"},
                                             {&CondizioniOfferta::pagamento, "Pagamento"},
                                             {&CondizioniOfferta::validita, "Validita"}};

// True only when all nine texts are empty. A text of blanks counts as filled, because isEmpty does
// not trim.
bool SenzaTesti(const CondizioniOfferta& c)
{
    for (const QString* t : {&c.attenzione, &c.offerta, &c.consegna, &c.merceResa, &c.imballo, &c.pagamento,
                             &c.validita, &c.note, &c.note1})
        if (!t->isEmpty())
            return false;
    return true;
}

} // namespace

// It is all or nothing: one filled text is enough to return the document's terms as they are. With
// only a note present, for example, delivery and payment stay empty and are not filled from the
// configuration.
CondizioniOfferta CDlgStampa::CondizioniIniziali(const QString& sezione) const
{
    CondizioniOfferta condizioni = IntestazioneIniziale().condizioni;
    if (!SenzaTesti(condizioni))
        return condizioni;
    for (const TermineRicordato& t : TERMINI_RICORDATI)
        condizioni.*t.termine = Profilo(sezione, QLatin1String(t.valore));
    return condizioni;
}

// Empty terms are written too, so a term the user cleared replaces the one remembered before.
void CDlgStampa::RicordaTermini(const QString& sezione, const CondizioniOfferta& condizioni)
{
    for (const TermineRicordato& t : TERMINI_RICORDATI)
        ScriviProfilo(sezione, QLatin1String(t.valore), condizioni.*t.termine);
}

void CDlgStampa::ScriviProfilo(const QString& sezione, const QString& valore, const QString& dato)
{
    if (m_ambiente.profilo)
        m_ambiente.profilo->WriteProfileString(sezione, valore, dato);
}

// Keeps the address of the member, not its value, so the string must live as long as the dialog's
// use of it. The pair stored in m_testi is what LeggiDati and ScriviDati walk.
QWidget* CDlgStampa::CampoTesto(QString* membro, int id, bool righe)
{
    QWidget* edit;
    if (righe) {
        auto* note = new QPlainTextEdit(this);
        note->setTabChangesFocus(true);
        note->setFixedHeight(note->fontMetrics().lineSpacing() * 4 + 12);
        // The editor would take Enter as a new line before the dialog saw the key, so eventFilter
        // has to get it first.
        note->installEventFilter(this);
        edit = note;
    } else {
        edit = new CEditH(this);
    }
    ImpostaIdControllo(edit, id);
    m_testi.emplace_back(membro, edit);
    return edit;
}

QLabel* CDlgStampa::Etichetta(int id, long testo, const char* predefinito)
{
    return Con(new QLabel(TestoControllo(testo, predefinito), this), id);
}

// The label goes in column 0 and the edit in column 1, or `accanto` and the edit together in
// column 1, with the edit taking the spare width. `riga` is passed by reference: a call with 4
// fills row 4 and leaves 5 for the next call. For a multi-line edit the label sits at the top,
// beside the first line.
void CDlgStampa::Campo(QGridLayout* griglia, int& riga, QString* membro, int id, int idEtichetta, long testo,
                       const char* predefinito, QWidget* accanto, bool righe)
{
    griglia->addWidget(Etichetta(idEtichetta, testo, predefinito), riga, 0, righe ? Qt::AlignTop : Qt::Alignment());
    QWidget* edit = CampoTesto(membro, id, righe);
    if (accanto) {
        auto* coppia = new QHBoxLayout;
        coppia->addWidget(accanto);
        coppia->addWidget(edit, 1);
        griglia->addLayout(coppia, riga, 1);
    } else {
        griglia->addWidget(edit, riga, 1);
    }
    ++riga;
}

// Each check given is marked as used here, and so are the three controls for adding to a PDF,
// which appear in every such group. The widgets in `altri` are only placed: a shared control
// passed there must be marked with Usa by the caller, or NascondiNonUsati hides it.
QGroupBox* CDlgStampa::GruppoUscite(std::initializer_list<QCheckBox*> caselle, std::initializer_list<QWidget*> altri)
{
    auto* gruppo = new QGroupBox(TestoControllo(TR_USCITE, "Output"), this);
    auto* u = new QVBoxLayout(gruppo);
    for (QCheckBox* c : caselle)
        u->addWidget(Usa(c));
    auto* pdf = new QHBoxLayout;
    pdf->addWidget(Usa(m_chkAggiungiPdf));
    pdf->addWidget(Usa(m_btnFilePdf));
    u->addLayout(pdf);
    u->addWidget(Usa(m_editFilePdf));
    for (QWidget* w : altri)
        u->addWidget(w);
    u->addStretch(1);
    return gruppo;
}

// When the language cannot be opened the four strings keep the values they had, so callers should
// pass them in already set to what they want in that case.
void CDlgStampa::TerminiCommerciali(const QString& lingua, QString& validita, QString& merceResa, QString& imballo,
                                    QString& pagamento) const
{
    CLanguage testi;
    if (!testi.Open(lingua, m_ambiente.connLingua))
        return;
    validita = testi.GetText(70710);
    merceResa = testi.GetText(70720);
    imballo = testi.GetText(70730);
    pagamento = testi.GetText(70740);
}

// `termini` must hold validity, goods delivered, packing and payment in this order, because the
// lists are compared position by position. All four must match exactly: one edited word makes the
// set count as typed by the user.
bool CDlgStampa::TerminiDiAltraLingua(const CDAOCombo& lingue, const QStringList& termini) const
{
    for (int i = 0; i < lingue.count(); ++i) {
        if (i == lingue.currentIndex())
            continue;
        // Declared inside the loop so that a language that fails to open leaves four empty
        // strings, not the texts of the one before. The test on `pagamento` then keeps four empty
        // terms from matching it.
        QString validita, merceResa, imballo, pagamento;
        TerminiCommerciali(lingue.itemText(i), validita, merceResa, imballo, pagamento);
        if (!pagamento.isEmpty() && termini == QStringList{validita, merceResa, imballo, pagamento})
            return true;
    }
    return false;
}

QString CDlgStampa::TestoNellaLingua(const QString& lingua, long id) const
{
    CLanguage testi;
    return testi.Open(lingua, m_ambiente.connLingua) ? testi.GetText(id) : QString();
}

// An empty `testo` never matches, which matters because TestoNellaLingua returns an empty string
// for a language it cannot open.
bool CDlgStampa::TestoDiAltraLingua(const CDAOCombo& lingue, long id, const QString& testo) const
{
    for (int i = 0; i < lingue.count(); ++i)
        if (i != lingue.currentIndex() && !testo.isEmpty() && testo == TestoNellaLingua(lingue.itemText(i), id))
            return true;
    return false;
}

void CDlgStampa::CaricaLingue(CDAOCombo* combo)
{
    combo->SetColumns(m_ambiente.connLingua, 0, 1);
    if (m_ambiente.connLingua
        && combo->Open(QStringLiteral("SELECT * FROM LINGUAGGI"), CDAOCombo::SORGENTE_SQL))
        combo->Load();
    // Runs after loading, as the remembered language can only be selected among rows already in
    // the list.
    combo->SelectValue(Profilo(QStringLiteral("Options"), QStringLiteral("StampaLang")));
}

// QDialog answers a plain Enter by pressing the default button, here OK, so Enter in a field would
// close the dialog. The focus moves on instead, unless a push button has it, where Enter must
// still press that button.
void CDlgStampa::keyPressEvent(QKeyEvent* evento)
{
    const bool invio = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
    if (invio && evento->modifiers() == Qt::NoModifier && !qobject_cast<QPushButton*>(focusWidget())) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(evento);
}

// Handles Enter inside the multi-line edits made by CampoTesto. Ctrl+Enter inserts the line break
// by hand, since the key itself is not passed on.
bool CDlgStampa::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto* tasto = static_cast<QKeyEvent*>(evento);
        if (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter) {
            if (tasto->modifiers() & Qt::ControlModifier) {
                if (auto* testo = qobject_cast<QPlainTextEdit*>(oggetto))
                    testo->insertPlainText(QStringLiteral("\n"));
            } else {
                focusNextChild();
            }
            // Returning true stops the event here; otherwise the editor would add a line of its
            // own as well.
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

void CDlgStampa::Prepara()
{
    if (m_bIniziato)
        return;
    // Set before the call, so a nested call to Prepara during OnInitDialog does not start it
    // again.
    m_bIniziato = true;
    OnInitDialog();
}

void CDlgStampa::showEvent(QShowEvent* evento)
{
    // A dialog shown again also gets a show event; the flag in Prepara then keeps the user's
    // choices from being reset.
    Prepara();
    QDialog::showEvent(evento);
}

// ------------------------------------------------------------ members and controls

void CDlgStampa::LeggiDati()
{
    m_bNoPrint = m_chkNoPrint->isChecked();
    m_bNuovaRevisione = m_chkNuovaRevisione->isChecked();
    m_bAnteprima = m_chkAnteprima->isChecked();
    m_bPdf = m_chkPdf->isChecked();
    m_bStampantePdf = m_chkStampantePdf->isChecked();
    m_bRtf = m_chkRtf->isChecked();
    m_bModificaReport = m_chkModificaReport->isChecked();
    m_bEmail = m_chkEmail->isChecked();
    m_bFax = m_chkFax->isChecked();
    m_bHtml = m_chkHtml->isChecked();
    m_strMotivo = m_editMotivo->text();
    if (m_pDoc)
        m_pDoc->SetAggiungiPdf(m_chkAggiungiPdf->isChecked());
    // CampoTesto creates only CEditH and QPlainTextEdit widgets, so whatever is not the first is
    // taken as the second without a null test. Another kind of edit needs its own case here and in
    // ScriviDati.
    for (const auto& [membro, edit] : m_testi)
        *membro = qobject_cast<CEditH*>(edit) ? qobject_cast<CEditH*>(edit)->text()
                                              : qobject_cast<QPlainTextEdit*>(edit)->toPlainText();
}

void CDlgStampa::ScriviDati()
{
    // The order matters because each change can run a handler. Ticking "no print" clears preview,
    // PDF, printer and fax, and ticking preview clears PDF, so these two are set before the checks
    // they clear, and the later lines restore the member values. "Add to PDF" comes after PDF,
    // since OnPdf clears it when PDF is unticked.
    m_chkNoPrint->setChecked(m_bNoPrint);
    m_chkNuovaRevisione->setChecked(m_bNuovaRevisione);
    m_chkAnteprima->setChecked(m_bAnteprima);
    m_chkPdf->setChecked(m_bPdf);
    m_chkStampantePdf->setChecked(m_bStampantePdf);
    m_chkRtf->setChecked(m_bRtf);
    m_chkModificaReport->setChecked(m_bModificaReport);
    m_chkEmail->setChecked(m_bEmail);
    m_chkFax->setChecked(m_bFax);
    m_chkHtml->setChecked(m_bHtml);
    m_editMotivo->setText(m_strMotivo);
    if (m_pDoc)
        m_chkAggiungiPdf->setChecked(m_pDoc->AggiungiPdf());
    for (const auto& [membro, edit] : m_testi) {
        if (auto* e = qobject_cast<CEditH*>(edit))
            e->setText(*membro);
        else
            qobject_cast<QPlainTextEdit*>(edit)->setPlainText(*membro);
    }
}

// ------------------------------------------------------------ start

void CDlgStampa::OnInitDialog()
{
    // Must come first: the enabling further down reads the state of the checks, not the members.
    ScriviDati();
    if (m_bUsaElenco) {
        // The layouts of this report kind and edition, by the saved query of
        // the coil database; a query that cannot be read leaves the list
        // empty and the outputs usable.
        m_elenco.clear();
        m_listReport->clear();
        if (m_ambiente.connBatterie) {
            ADORecSet elenco(m_ambiente.connBatterie);
            // The query takes the report kind first and the edition second.
            const QVariantList parametri{m_nTipoReport, g_nDitta};
            if (elenco.OpenQuery(adOpenKeyset, QStringLiteral("ELENCO REPORT PER TIPOREPORT E DITTA"), &parametri,
                                 adLockReadOnly)) {
                for (; !elenco.IsEOF(); elenco.MoveNext()) {
                    const long desc = elenco.GetFieldValue(QStringLiteral("DESC")).toLongLong();
                    m_elenco.push_back({desc, elenco.GetFieldValue(QStringLiteral("NOMEREPORT")).toString()});
                    m_listReport->addItem(g_language.GetText(desc));
                }
            }
        }
        // The first layout is proposed; an empty list has no current row, and OnOKBase then leaves
        // the layout name empty.
        if (m_listReport->count() > 0)
            m_listReport->setCurrentRow(0);
        if (g_tipoCertificazione == 1) {
            // The first layout whose name begins with this text is selected, ignoring case, and
            // the list is locked. The blank test is needed because every name starts with an empty
            // string. If no name matches, row 0 stays selected and the list is locked all the
            // same.
            const QString certificata = g_language.GetText(70237);
            for (int i = 0; i < m_listReport->count(); ++i)
                if (!certificata.trimmed().isEmpty()
                    && m_listReport->item(i)->text().startsWith(certificata, Qt::CaseInsensitive)) {
                    m_listReport->setCurrentRow(i);
                    break;
                }
            m_listReport->setEnabled(false);
        }
    } else {
        m_listReport->setEnabled(false);
    }

    // Set directly and not left to OnPdf and OnAggiungiPdf, which do not run when ScriviDati
    // leaves a check in the state it already had.
    m_chkAggiungiPdf->setEnabled(m_chkPdf->isChecked());
    m_btnFilePdf->setEnabled(m_chkPdf->isChecked() && m_chkAggiungiPdf->isChecked());
    if (!g_bPdfPrinter) {
        m_chkPdf->setEnabled(false);
        m_chkStampantePdf->setEnabled(false);
        m_chkRtf->setEnabled(false);
    }
    if (m_bSenzaAnteprima)
        m_chkAnteprima->setEnabled(false);
    if (!UsaSalvataggio())
        return;
    // A batch stores each of its rows itself: a save-as choice here would
    // change nothing, so it is not offered.
    if (!m_bSalvataggio) {
        m_gruppoSalva->setVisible(false);
        return;
    }

    if (m_salvataggioProprio) {
        // The calculation is not the document's, so the document is not consulted. Stored and
        // unchanged proposes saving in place; stored but changed proposes a new one, with saving
        // in place still open to the user; not stored leaves only the new one.
        const SalvataggioProprio& s = *m_salvataggioProprio;
        m_radioCalcoloCorrente->setEnabled(s.memorizzato);
        m_radioNuovoCalcolo->setEnabled(false);
        m_chkNuovaRevisione->setEnabled(false);
        m_editMotivo->setEnabled(false);
        (s.memorizzato && s.invariato ? m_radioCalcoloCorrente : m_radioNuovoProgetto)->setChecked(true);
        return;
    }
    if (!m_pDoc || m_pDoc->NuovoProgetto()) {
        // Without a document, or with a project not yet stored, there is nothing to overwrite or
        // extend, so a new project is the only choice.
        m_radioNuovoProgetto->setChecked(true);
        m_radioCalcoloCorrente->setEnabled(false);
        m_radioNuovoCalcolo->setEnabled(false);
        m_chkNuovaRevisione->setEnabled(false);
        m_editMotivo->setEnabled(false);
    } else {
        MostraProgetto();
        // An id of -1 marks a calculation with no stored row, which cannot be saved in place; a
        // new calculation in the project remains possible.
        m_radioCalcoloCorrente->setEnabled(m_pDoc->IdCalcolo() != -1);
        // A print of a calculation already stored as it is stores no copy of it.
        (m_bCalcoloInvariato && m_pDoc->IdCalcolo() != -1 ? m_radioCalcoloCorrente : m_radioNuovoCalcolo)->setChecked(true);
        m_chkNuovaRevisione->setEnabled(true);
        m_editMotivo->setEnabled(true);
    }
}

// Uses m_pDoc without a test, so call it only when there is a document. A negative project number
// leaves the label hidden.
void CDlgStampa::MostraProgetto()
{
    const int progetto = m_pDoc->IdProgetto();
    if (progetto < 0)
        return;
    // Stays empty when the connection, the query or the row is lacking; the label then still gives
    // the number, as in "Project 12: ".
    QString cliente;
    if (ADOConn* conn = m_ambiente.connCalcoli) {
        ADORecSet rs(conn);
        if (rs.OpenSql(adOpenStatic, QStringLiteral("SELECT CLIENTE FROM PROGETTI WHERE IDPROGETTO = ?1"), {progetto},
                       adLockReadOnly)
            && !rs.IsEOF())
            cliente = rs.GetFieldValue(0).toString().trimmed();
    }
    m_lblProgetto->setText(TestoControllo(TR_PROGETTO_CORRENTE, "Project %1: %2").arg(progetto).arg(cliente));
    m_lblProgetto->setVisible(true);
}

// ------------------------------------------------------------ clicks

void CDlgStampa::OnAnteprima(bool spuntata)
{
    // Unticking preview restores nothing: the PDF check and the save choice stay as they are.
    if (!spuntata)
        return;
    Spunta(m_chkPdf, false);
    Spunta(m_chkEmail, false);
    // A preview of a stored calculation changes it, and outside LUMO adds a
    // revision, unless the user chooses otherwise.
    if (m_pDoc && !m_pDoc->NuovoProgetto() && m_pDoc->IdCalcolo() != -1 && m_gruppoSalva->isVisibleTo(this)) {
        // The group's visibility is asked with isVisibleTo because isVisible is false until the
        // dialog is on screen, while ScriviDati may tick preview before that. Selecting this radio
        // runs OnCalcoloCorrente, which enables the revision check that may be ticked next.
        m_radioCalcoloCorrente->setChecked(true);
        if (g_nDitta != DITTA_LUMO)
            m_chkNuovaRevisione->setChecked(true);
    }
}

void CDlgStampa::OnNoPrint(bool spuntata)
{
    if (!spuntata)
        return;
    // Clearing PDF also runs OnPdf, which unticks "Add to PDF" and so empties the file shown. RTF
    // and the report editor are not touched.
    for (QCheckBox* c : {m_chkPdf, m_chkEmail, m_chkStampantePdf, m_chkFax, m_chkAnteprima})
        c->setChecked(false);
}

void CDlgStampa::OnCalcoloCorrente(bool spuntata)
{
    // A calculation saved by its own screen is never stored as a revision, so the revision
    // controls stay disabled for it.
    if (!spuntata || m_salvataggioProprio)
        return;
    m_chkNuovaRevisione->setEnabled(true);
    m_editMotivo->setEnabled(true);
}

// Serves both the new project and the new calculation radio. A revision belongs to the calculation
// saved in place, so moving away from that choice drops the check and the reason, in the controls
// and in the members.
void CDlgStampa::OnAltroSalvataggio(bool spuntata)
{
    if (!spuntata)
        return;
    m_chkNuovaRevisione->setEnabled(false);
    m_editMotivo->setEnabled(false);
    m_chkNuovaRevisione->setChecked(false);
    m_editMotivo->clear();
    m_bNuovaRevisione = 0;
    m_strMotivo.clear();
}

void CDlgStampa::OnPdf(bool spuntata)
{
    m_chkAggiungiPdf->setEnabled(spuntata);
    if (!spuntata) {
        m_btnFilePdf->setEnabled(false);
        // If the check was ticked, this runs OnAggiungiPdf, which empties the path shown.
        m_chkAggiungiPdf->setChecked(false);
    }
}

void CDlgStampa::OnAggiungiPdf(bool spuntata)
{
    // Only the edit is emptied. The path stays in the configuration, so ticking the check again
    // brings the same file back.
    if (!spuntata) {
        m_btnFilePdf->setEnabled(false);
        m_editFilePdf->clear();
        return;
    }
    // The remembered file wins. Without one the name is built from the PDF folder: a PDFPATH of
    // "out" gives "out/Zeduz6.pdf", and with no folder set the current directory is used. The
    // result is stored at once, so the next tick finds it.
    QString file = Profilo(QStringLiteral("Options"), QStringLiteral("AddPDF"));
    if (file.isEmpty())
        file = QDir(Profilo(QStringLiteral("Path"), QStringLiteral("PDFPATH"), QStringLiteral(".")))
                   .filePath(QStringLiteral("Zeduz6.pdf"));
    m_editFilePdf->setText(file);
    m_btnFilePdf->setEnabled(true);
    ScriviProfilo(QStringLiteral("Options"), QStringLiteral("AddPDF"), file);
}

void CDlgStampa::OnScegliPdf()
{
    QFileDialog dialogo(this, TestoControllo(TR_SCEGLI_PDF, "PDF file to add the reports to"),
                        m_editFilePdf->text(), TestoControllo(TR_FILTRO_PDF, "PDF Files (*.pdf)"));
    // Save mode lets the user name a file that does not exist yet. The overwrite question is
    // turned off because the reports are to be added to the chosen file. A name typed without an
    // extension, such as "offers", becomes "offers.pdf".
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialogo.setDefaultSuffix(QStringLiteral("pdf"));
    // Cancel keeps the file chosen before.
    if (EseguiModale(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    const QString file = dialogo.selectedFiles().front();
    ScriviProfilo(QStringLiteral("Options"), QStringLiteral("AddPDF"), file);
    m_editFilePdf->setText(file);
}

// ------------------------------------------------------------ OK

void CDlgStampa::OnOKBase()
{
    // Comes first because the revision step below uses m_bNuovaRevisione as the user left it.
    LeggiDati();
    // Cleared on each OK, so a dialog without a list or without a selected row reports no layout,
    // not the one of an earlier OK.
    m_strNomeReport.clear();
    m_nTestoReport = 0;
    if (m_bUsaElenco && m_listReport->currentItem()) {
        // The row is found again by its displayed text, so g_language must still give the texts it
        // gave when OnInitDialog filled the list. Of rows with equal text the first is taken.
        const QString scelto = m_listReport->currentItem()->text();
        for (const RigaElenco& r : m_elenco)
            if (g_language.GetText(r.desc) == scelto) {
                m_strNomeReport = r.nomeReport;
                m_nTestoReport = r.desc;
                break;
            }
    }
    // The save choice goes to the document only from a dialog that shows it.
    if (m_salvataggioProprio && m_usati.contains(m_gruppoSalva))
        m_salvataggioProprio->nuovo = !m_radioCalcoloCorrente->isChecked();
    else if (m_pDoc && UsaSalvataggio() && m_bSalvataggio && m_usati.contains(m_gruppoSalva)) {
        if (m_radioNuovoProgetto->isChecked()) {
            m_pDoc->SetNuovoProgetto(true);
        } else {
            // Saving in place gives new project false and new calculation false; a new calculation
            // in the same project gives false and true.
            m_pDoc->SetNuovoProgetto(false);
            m_pDoc->SetNuovoCalcolo(!m_radioCalcoloCorrente->isChecked());
        }
        m_pDoc->SetNuovaRevisione(m_bNuovaRevisione != 0);
        // A new calculation saved without a new revision starts with an empty revision, not the
        // one of the calculation it was made from.
        if (!m_bNuovaRevisione && m_pDoc->NuovoCalcolo())
            m_pDoc->SetRevisione(QString());
    }
    // Calls the QDialog version by name: the virtual accept leads back to OnOKBase and would never
    // end.
    QDialog::accept();
}

void CDlgStampa::accept()
{
    OnOKBase();
}
