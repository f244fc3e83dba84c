/*
 * Edits a price list of coils: the form and the fields below it describe one coil, the pricer
 * works out its result and the list keeps both as a grid row. Prezza is the path by which a typed
 * coil enters the list, for a new row as for a changed one, while OnRigaCliccata brings a stored
 * row back to the fields. RicalcolaTutto reprices the stored rows without reading the form.
 * Pricing sets m_bModificato; loading, saving and emptying clear it, and it decides whether the
 * save question comes before the list is replaced or the view closes.
 */
#include "CListiniView.h"

#include "ADORecSet.h"
#include "CDAOCombo.h"
#include "CEditHNum.h"
#include "CFormBatteria.h"
#include "CGenGridWnd.h"
#include "CJov.h"
#include "CLanguage.h"
#include "CParametriGriglia.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "ColonneAiTesti.h"
#include "CEsportaExcel.h"
#include "CStampaListiniGrid.h"
#include "EsportaGriglia.h"
#include "TestiStampaRisultati.h"
#include "DatiCalcolo.h"
#include "Interazione.h"
#include "MoltiplicatorePrezzi.h"
#include "TestiPrezzi.h"
#include "TestiLingua.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// File dialog filter of a price list.
QString FiltroPrc()
{
    // A language without this text, or with a blank one, falls back to the English filter, so the
    // dialog has a filter in either case.
    const QString filtro = g_language.GetText(222012);
    return filtro.trimmed().isEmpty() ? QStringLiteral("Price list (*.prc)") : filtro;
}

QLabel* Prezzo(QWidget* genitore)
{
    auto* l = new QLabel(genitore);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(14);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128)"));
    l->setMinimumWidth(160);
    return l;
}

// The button that prices every row again, named with its key.
QString TestoAggiornaTutto()
{
    return TestoPrezzi(testiPrezzi::AGGIORNA) + QStringLiteral(" (F3)");
}

// An amount with the name of the currency it is in.
QString Importo(const QString& valuta, double importo)
{
    // The infoPrezzo is a throwaway, filled only to borrow its number formatting. An empty
    // currency name shows as the euro sign.
    infoPrezzo p;
    p.prezzo = importo;
    QString testo;
    return (valuta.isEmpty() ? QStringLiteral("€") : valuta) + QLatin1Char(' ') + p.FormatPrezzo(testo, true);
}


} // namespace

CListiniView::CListiniView(CPluvinaDoc* doc, CAmbientePrezzi ambiente, QWidget* genitore)
    : QWidget(genitore), m_pDoc(doc), m_ambiente(std::move(ambiente)), m_impostazioni(g_datiCalcolo)
{
    using namespace testiPrezzi;
    // The parameter ambiente was moved from in the initialiser list, so the body has to read
    // m_ambiente.
    m_prezzatore = std::make_unique<CPrezzatore>(m_ambiente.Regole(doc, m_regoleProprie), m_ambiente.connBatterie);
    GestisciComando(ID_RICALCOLA, [this] { RicalcolaTutto(); });
    GestisciComando(ID_APRI, [this] { ApriListino(); });
    GestisciComando(ID_SALVA, [this] { SalvaListino(); });
    GestisciComando(ID_STAMPA, [this] { Stampa(); });
    GestisciComando(ID_STAMPA_GRIGLIA, [this] { Stampa(); });
    GestisciComando(ID_STAMPA_LISTA, [this] { Stampa(); });
    GestisciComando(ID_ESPORTA_EXCEL, [this] { EsportaExcel(); });

    auto* griglia = new QGridLayout(this);
    m_form = new CFormBatteria(m_ambiente.connBatterie, m_ambiente.PrezziAperti(), this);
    griglia->addWidget(m_form, 0, 0, 1, 2);

    auto* prezzi = new QWidget(this);
    auto* gp = new QGridLayout(prezzi);
    gp->setContentsMargins(0, 0, 0, 0);
    m_moltiplicatore = new CEditHNum(prezzi);
    m_moltiplicatore->SetDouble(true);
    m_cambio = new CEditHNum(prezzi);
    m_cambio->SetDouble(true);
    m_extra = new CEditHNum(prezzi);
    m_extra->SetDouble(true);
    m_extra->SetValore(0);
    m_valuta = new CDAOCombo(prezzi);
    m_quantita = new CEditHNum(prezzi);
    m_quantita->SetLimiti(1, 100000);
    m_quantita->SetValore(1);
    m_riferimento = new QLineEdit(prezzi);
    m_prezzo = Prezzo(prezzi);
    m_totale = Prezzo(prezzi);
    for (CEditHNum* e : {m_moltiplicatore, m_cambio, m_extra, m_quantita})
        e->setMaximumWidth(80);
    gp->addWidget(ConTesto(new QLabel(prezzi), MOLTIPLICATORE), 0, 0);
    gp->addWidget(m_moltiplicatore, 0, 1);
    gp->addWidget(ConTesto(new QLabel(prezzi), VALUTA), 0, 2);
    gp->addWidget(m_valuta, 0, 3);
    gp->addWidget(ConTesto(new QLabel(prezzi), CAMBIO), 0, 4);
    gp->addWidget(m_cambio, 0, 5);
    gp->addWidget(ConTesto(new QLabel(prezzi), EXTRA_PREZZO), 0, 6);
    gp->addWidget(m_extra, 0, 7);
    gp->addWidget(ConTesto(new QLabel(prezzi), RIFERIMENTO), 1, 0);
    gp->addWidget(m_riferimento, 1, 1, 1, 3);
    gp->addWidget(new QLabel(QStringLiteral("x"), prezzi), 1, 4);
    gp->addWidget(m_quantita, 1, 5);
    gp->addWidget(ConTesto(new QLabel(prezzi), PREZZO), 2, 0);
    gp->addWidget(m_prezzo, 2, 1, 1, 3);
    gp->addWidget(ConTesto(new QLabel(prezzi), TOTALE), 2, 4);
    gp->addWidget(m_totale, 2, 5, 1, 3);
    auto* aggiungi = ConTesto(new QPushButton(prezzi), AGGIUNGI);
    auto* aggiorna = ConTesto(new QPushButton(prezzi), AGGIORNA);
    auto* azzera = ConTesto(new QPushButton(prezzi), AZZERA);
    // This caption joins a text with a key name, so CaricaTesti has to rebuild it itself when the
    // language changes.
    m_aggiornaTutto = new QPushButton(TestoAggiornaTutto(), prezzi);
    gp->addWidget(aggiungi, 3, 0);
    gp->addWidget(aggiorna, 3, 1);
    gp->addWidget(azzera, 3, 2);
    gp->addWidget(m_aggiornaTutto, 3, 3);
    griglia->addWidget(prezzi, 1, 0, 1, 2);

    m_griglia = new CGenGridWnd(this);
    // The window gets the address of the list's own grid, so what m_listino writes and what the
    // user sees are the same data.
    m_griglia->SetParametri(&m_listino.Griglia());
    m_griglia->setMinimumHeight(180);
    griglia->addWidget(m_griglia, 2, 0, 1, 2);
    griglia->setRowStretch(2, 1);

    connect(aggiungi, &QPushButton::clicked, this, [this] { Aggiungi(); });
    connect(aggiorna, &QPushButton::clicked, this, [this] { AggiornaRiga(); });
    connect(azzera, &QPushButton::clicked, this, [this] { Azzera(); });
    connect(m_aggiornaTutto, &QPushButton::clicked, this, [this] {
        // Override cursors stack, so this call needs exactly one restore. The early returns inside
        // RicalcolaTutto still come back to it.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        RicalcolaTutto();
        QApplication::restoreOverrideCursor();
    });
    // A new multiplier reprices the lines once the user leaves the field.
    connect(m_moltiplicatore, &QLineEdit::editingFinished, this, [this] {
        // editingFinished also fires when the focus leaves an untouched field, so only a typed
        // change reprices. The flag is cleared first: should repricing open a message, the lost
        // focus could emit the signal again, and the second pass then does nothing.
        if (m_moltiplicatore->isModified()) {
            m_moltiplicatore->setModified(false);
            RicalcolaTutto();
        }
    });
    // activated comes only from the user's choice, so selecting the currency in OnInitialUpdate
    // does not start a repricing.
    connect(m_valuta, &QComboBox::activated, this, [this] { OnValuta(); });
    connect(m_griglia, &CGrigliaWnd::cellaCliccata, this, [this](int riga, int) { OnRigaCliccata(riga); });
}

// Defined here, where the included classes are complete, as deleting an object through a
// unique_ptr requires.
CListiniView::~CListiniView() = default;

void CListiniView::OnInitialUpdate()
{
    // The multiplier and the currency of the configuration; nothing is written back.
    m_moltiplicatore->SetValore(m_ambiente.Moltiplicatore());
    m_valuta->SetColumns(m_ambiente.connLingua, 0, 1);
    m_valuta->Open(QStringLiteral("SELECT * FROM VALUTE"), CDAOCombo::SORGENTE_SQL);
    m_valuta->Load();
    // The combo has to be loaded before a value can be selected. If the configured currency is not
    // in the table, the first one is taken.
    if (!m_valuta->SelectValue(m_ambiente.Valuta()) && m_valuta->count() > 0)
        m_valuta->setCurrentIndex(0);
    const double cambio = m_valuta->RetrieveCol(2).toDouble();
    m_cambio->SetValore(cambio == 0.0 ? 1.0 : cambio);
    IntestaGriglia();
}

void CListiniView::CaricaTesti()
{
    using namespace testiPrezzi;
    ScriviTesti(*this);
    m_aggiornaTutto->setText(TestoAggiornaTutto());
    m_form->CaricaTesti();
    IntestaGriglia();
}

QString CListiniView::Valuta() const
{
    const QString valuta = m_valuta->RetrieveDesc();
    return valuta.isEmpty() ? QStringLiteral("€") : valuta;
}

void CListiniView::IntestaGriglia()
{
    // The captions come first, since the fitting step measures them; they carry the currency name,
    // so a currency change has to pass here too.
    m_listino.Intestazioni(Valuta());
    // Each language's captions whole in the machine's font.
    AdattaIntestazioniAiTesti(m_listino.Griglia());
}

double CListiniView::Moltiplicatore() const
{
    double m = 0.0;
    // An unreadable field counts as 0. Prezza and RicalcolaTutto run MoltiplicatorePrezzi on the
    // field before they get here through Parametri.
    return m_moltiplicatore->Leggi(m) ? m : 0.0;
}

parametriPrezzo CListiniView::Parametri() const
{
    parametriPrezzo p;
    p.moltiplicatore = Moltiplicatore();
    double cambio = 1.0;
    // A rate that cannot be read, or is zero or negative, is replaced by 1.0: typing 0 or -2
    // prices as if the rate were 1.
    p.cambio = m_cambio->Leggi(cambio) && cambio > 0.0 ? cambio : 1.0;
    p.valuta = m_valuta->RetrieveDesc();
    p.flag = 1;
    // Without a document the customer and the PED category keep the defaults of parametriPrezzo. A
    // negative category is raised to 0 before it is narrowed to short.
    if (m_pDoc) {
        p.cliente = m_pDoc->m_nIdCliente;
        // The open calculation's category; none asked of a fluid the tables do not know.
        if (CMaker::CercaFluidoPED(m_pDoc->m_dim.liquido.id).gruppo != -1)
            p.categoriaPED = static_cast<short>(std::max(0, m_pDoc->CategoriaPED()));
    }
    return p;
}

// Prices the coil in the form and writes it to row riga; 0 stands for a new row, as existing ones
// count from 1. False means nothing was written, so the callers can leave the typed values alone.
bool CListiniView::Prezza(int riga)
{
    if (!MoltiplicatorePrezzi(*m_moltiplicatore, this))
        return false;
    sceltaBatteria s = m_form->Scelta();
    int quantita = 1;
    // Fields that cannot be read take neutral values: one piece here, no extra below.
    s.quantita = m_quantita->Leggi(quantita) ? quantita : 1;
    s.riferimento = m_riferimento->text();
    double extra = 0.0;
    s.extra = m_extra->Leggi(extra) ? extra : 0.0;
    const esitoPrezzo e = m_prezzatore->Prezza(s, Parametri(), m_impostazioni);
    // A coil that could not be built stops here and leaves the list untouched. One that was built
    // but has no price goes on: it gets its row, with the reason as tooltip.
    if (!e.Costruita()) {
        MessageBox(e.errore, {}, MB_OK | MB_ICONWARNING, this);
        return false;
    }
    // s was copied from the form before these corrections, so they change what the form shows and
    // not the s handed to Scrivi.
    if (e.prezzo.errore == 18 || e.prezzo.errore == 19)
        m_form->TogliFlange();
    if (s.autoSize)
        m_form->MostraCollettori(e.misuraIn, e.misuraOut, e.collettoriIn, e.collettoriOut);
    if (s.fluido == sceltaBatteria::ED)
        m_form->MostraDistributori(e.distributori, e.circuitiDistributore);
    // Scrivi returns the row it really used, which for riga 0 is known only now. The price is read
    // back from that row, so the label agrees with the grid.
    const int scritta = m_listino.Scrivi(riga, s, e);
    m_bModificato = true;
    double prezzo = 0.0;
    m_prezzo->setText(m_listino.Prezzo(scritta, prezzo) ? Importo(m_valuta->RetrieveDesc(), prezzo) : TestoPrezzi(testiPrezzi::NESSUN_PREZZO));
    m_prezzo->setToolTip(e.Prezzata() ? QString() : e.prezzo.motivo);
    MostraTotale();
    // The written row becomes the current one, so a following AggiornaRiga works on it.
    m_griglia->SetCellaCorrente(scritta, CListino::DESCRIZIONE);
    return true;
}

bool CListiniView::Aggiungi()
{
    if (!Prezza(0))
        return false;
    // Only the measures are reset; the other construction choices stay for the next coil. After a
    // failed pricing this is skipped, so the user can correct the entry.
    m_form->AzzeraMisure();
    m_riferimento->setFocus();
    return true;
}

bool CListiniView::AggiornaRiga()
{
    const int riga = m_griglia->CellaCorrente().riga;
    // With no line selected, for example in an empty list, nothing is priced and no message
    // appears.
    if (riga < 1 || riga > m_listino.Righe())
        return false;
    return Prezza(riga);
}

void CListiniView::RicalcolaTutto()
{
    // The empty list is tested before the multiplier, so choosing a currency with no lines raises
    // no question about the multiplier.
    if (m_listino.Righe() == 0)
        return;
    if (!MoltiplicatorePrezzi(*m_moltiplicatore, this))
        return;
    // Each line is priced from what the list stores, with the multiplier, rate and currency now on
    // screen. The list counts as modified even if the amounts come out the same.
    m_listino.Ricalcola(*m_prezzatore, Parametri(), m_impostazioni);
    m_bModificato = true;
    // The coil being typed stays in the form; the price shown is its line's, repriced.
    const int riga = m_griglia->CellaCorrente().riga;
    double prezzo = 0.0;
    if (riga >= 1 && riga <= m_listino.Righe())
        m_prezzo->setText(m_listino.Prezzo(riga, prezzo) ? Importo(m_valuta->RetrieveDesc(), prezzo)
                                                         : TestoPrezzi(testiPrezzi::NESSUN_PREZZO));
    MostraTotale();
}

void CListiniView::Azzera()
{
    // Lines not saved take the save question in place of the plain one.
    if (DaSalvare() ? !LineeNonSalvate(testiPrezzi::LISTINO_DA_SOSTITUIRE)
                    : MessageBox(TestoPrezzi(testiPrezzi::AZZERA_LISTINO), {}, MB_YESNO | MB_ICONERROR, this) == IDNO)
        return;
    // Multiplier, currency, rate and extra are not touched, so the next list starts with the same
    // conditions.
    m_listino.Svuota();
    m_bModificato = false;
    m_form->AzzeraMisure();
    m_quantita->SetValore(1);
    m_riferimento->clear();
    m_prezzo->clear();
    m_totale->clear();
}

void CListiniView::OnRigaCliccata(int riga)
{
    // Clicks outside the lines, such as on the heading row, are ignored. For a line, the stored
    // price and reason are shown without running the pricer, so looking at a row does not mark the
    // list as modified.
    if (riga < 1 || riga > m_listino.Righe())
        return;
    const sceltaBatteria s = m_listino.Leggi(riga);
    m_form->Mostra(s);
    m_quantita->SetValore(s.quantita);
    m_riferimento->setText(s.riferimento);
    m_extra->SetValore(s.extra);
    double prezzo = 0.0;
    m_prezzo->setText(m_listino.Prezzo(riga, prezzo) ? Importo(m_valuta->RetrieveDesc(), prezzo) : TestoPrezzi(testiPrezzi::NESSUN_PREZZO));
    m_prezzo->setToolTip(m_listino.Griglia().Testo(riga, CListino::MOTIVO));
}

void CListiniView::OnValuta()
{
    // The rate field has to be filled before RicalcolaTutto, because Parametri reads the rate from
    // that field and not from the combo. A rate typed by hand is therefore overwritten when a
    // currency is chosen.
    const double cambio = m_valuta->RetrieveCol(2).toDouble();
    m_cambio->SetValore(cambio == 0.0 ? 1.0 : cambio);
    IntestaGriglia();
    RicalcolaTutto();
}

void CListiniView::MostraTotale()
{
    int senzaPrezzo = 0;
    // Totale also counts the lines without a price; the tooltip reports them, so an incomplete
    // total can be recognised. With none, the empty text removes an older tooltip.
    const double totale = m_listino.Totale(&senzaPrezzo);
    m_totale->setText(Importo(m_valuta->RetrieveDesc(), totale));
    m_totale->setToolTip(senzaPrezzo > 0 ? TestoPrezzi(testiPrezzi::RIGHE_SENZA_PREZZO).arg(senzaPrezzo) : QString());
}

QString CListiniView::ScegliFile(bool salva, const QString& filtro, const QString& estensione)
{
    QFileDialog dialogo(this, {}, {}, filtro);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setDefaultSuffix(estensione);
    dialogo.setAcceptMode(salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo.setFileMode(salva ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // An empty path stands for a cancelled dialog, and the callers test for it.
    if (EseguiModale(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().constFirst();
}

bool CListiniView::ApriListino(QString percorso)
{
    // The save question comes before the file choice. A user who answers Yes and then cancels the
    // file dialog has saved the list and still has it open.
    if (!LineeNonSalvate(testiPrezzi::LISTINO_DA_SOSTITUIRE))
        return false;
    if (percorso.isEmpty() && (percorso = ScegliFile(false, FiltroPrc(), QStringLiteral("prc"))).isEmpty())
        return false;
    QString errore;
    if (!m_listino.Carica(percorso, errore)) {
        MessageBox(errore, {}, MB_OK | MB_ICONERROR, this);
        return false;
    }
    m_bModificato = false;
    IntestaGriglia();
    if (m_listino.Righe() > 0) {
        m_griglia->SetCellaCorrente(1, CListino::DESCRIZIONE);
        // Called directly so that the form shows the first line without waiting for a click.
        OnRigaCliccata(1);
        m_form->m_ranghi->setFocus();
    }
    MostraTotale();
    return true;
}

bool CListiniView::SalvaListino(QString percorso)
{
    // A path passed in skips the dialog. Cancelling returns false, which through LineeNonSalvate
    // also stops the closing or replacing that asked for the save.
    if (percorso.isEmpty() && (percorso = ScegliFile(true, FiltroPrc(), QStringLiteral("prc"))).isEmpty())
        return false;
    QString errore;
    if (!m_listino.Salva(percorso, errore)) {
        MessageBox(errore, {}, MB_OK | MB_ICONERROR, this);
        return false;
    }
    // Reached only after a successful write; a failed one leaves the list marked as modified.
    m_bModificato = false;
    return true;
}

bool CListiniView::DaSalvare() const
{
    // A modified list without lines has nothing to lose, so it raises no question.
    return m_bModificato && m_listino.Righe() > 0;
}

bool CListiniView::PuoChiudere()
{
    return LineeNonSalvate(testiPrezzi::LISTINO_NON_SALVATO);
}

// Returns true when the caller may discard the lines: nothing to save, saved now, or given up with
// No. Cancel and an unsuccessful save both return false.
bool CListiniView::LineeNonSalvate(long testo)
{
    if (!DaSalvare())
        return true;
    switch (MessageBox(TestoPrezzi(testo), {}, MB_YESNOCANCEL | MB_ICONQUESTION, this)) {
    case IDYES: return SalvaListino();
    case IDNO: return true;
    default: return false;
    }
}

bool CListiniView::Stampa()
{
    if (m_listino.Righe() == 0)
        return false;
    m_pStampa = std::make_unique<CStampaListiniGrid>(m_ambiente.Report());
    m_pStampa->m_pWnd = this;
    m_pStampa->m_pGriglia = &m_listino;
    // The totals start from zero for every print, on a newly made print object.
    m_pStampa->m_importoTotale = 0.0;
    m_pStampa->m_nQuantitaTotale = 0;
    // The list keeps the header of its own last print: the document holds
    // this screen's offer while it is in front.
    const IntestazioneOfferta propria = m_pDoc ? m_pDoc->Intestazione() : IntestazioneOfferta{};
    // The document's header replaces the print object's own only if it names a customer or a
    // reference; a blank one would wipe out the header already there.
    if (!propria.cliente.isEmpty() || !propria.riferimento.isEmpty())
        m_pStampa->m_intestazione = propria;
    const bool stampato = m_pStampa->Stampa(0, 1, 0, 0);
    // An accepted header goes back to the document whatever Stampa returned, so it is kept even
    // when the print did not go through.
    if (const std::optional<IntestazioneOfferta> scelta = m_pStampa->IntestazioneAccettata(); scelta && m_pDoc)
        m_pDoc->ImpostaIntestazione(*scelta);
    return stampato;
}

bool CListiniView::EsportaExcel(QString percorso)
{
    if (m_listino.Righe() == 0)
        return false;
    if (percorso.isEmpty()
        && (percorso = ChiediFileDaScrivere(
                this, TestoStampaRisultati(TSR_FILTRO_EXCEL, "Excel workbooks (*.xlsx)"), QStringLiteral("xlsx")))
               .isEmpty())
        return false;
    // The headers in the print language, as the printed list has them.
    CLanguage stampa;
    const QString lingua = m_ambiente.Testo(QStringLiteral("Options"), QStringLiteral("StampaLang"));
    const bool aperta = !lingua.isEmpty() && m_ambiente.connLingua && stampa.Open(lingua, m_ambiente.connLingua);
    // Captures by reference, so the function is valid only during this call. If the print language
    // is not set or does not open, the headers use the screen's language.
    const CListino::Testi testo = [&](long id) { return aperta ? stampa.GetText(id) : TestoPrezzi(id); };
    QString errore;
    if (!m_listino.Esporta(percorso, Valuta(), testo, errore)) {
        MessageBox(TestoStampaRisultati(TSR_FILE_NON_SCRITTO, "%1 was not written: %2")
                       .arg(QDir::toNativeSeparators(percorso), errore),
                   {}, MB_OK | MB_ICONWARNING, this);
        return false;
    }
    // The export has succeeded by now, so failing to open the workbook only informs the user and
    // the result stays true.
    if (!CEsportaExcel::ApriFile()(percorso))
        MessageBox(TestoStampaRisultati(TSR_LIBRO_NON_APERTO, "The workbook %1 was written but could not be opened.")
                       .arg(QDir::toNativeSeparators(percorso)),
                   {}, MB_OK | MB_ICONINFORMATION, this);
    return true;
}

std::optional<CVistaTab::StatoComando> CListiniView::OnAggiornaComando(int id) const
{
    switch (id) {
    case ID_STAMPA_GRIGLIA:
    case ID_STAMPA_LISTA:
    case ID_ESPORTA_EXCEL:
    case ID_STAMPA:
    case ID_SALVA:
    case ID_RICALCOLA:
        // These commands depend on the list having at least one line. Commands not named here,
        // opening a list among them, get no answer from this view.
        return StatoComando{m_listino.Righe() > 0, false};
    default:
        return std::nullopt;
    }
}
