/*
 * Runs the price page of a coil and links it to the open calculation. SceltaDaCalcolo turns a
 * calculated geom into a construction choice, which PrezzoDelCalcolo prices without a page and the
 * page's caller can hand to DaRisultati. Calcola reads the widgets, prices through CPrezzatore and
 * keeps the outcome in m_esito and the choice in m_sceltaPrezzata. Printing and SceltaDelCalcolo
 * work from these two, not from what the widgets show at that moment. On a page opened from
 * results, a successful price also writes its multiplier, rate, currency and extra to the
 * document.
 */
#include "CPrezziJov.h"

#include "ADORecSet.h"
#include "CDAOCombo.h"
#include "CEditHNum.h"
#include "CFormBatteria.h"
#include "CJov.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CImpostazioniLocali.h"
#include "NumeriLingua.h"
#include "CPrezziJovPage2.h"
#include "CStampaPrezziJov.h"
#include "DatiCalcolo.h"
#include "Interazione.h"
#include "MoltiplicatorePrezzi.h"
#include "CTestPrezzi.h"
#include "TestiLingua.h"
#include "TestiPrezzi.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <memory>
#include <optional>
#include <tuple>

namespace {

// The parent widget owns the label, as usual in Qt, so callers never delete it.
QLabel* Grande(QWidget* genitore, const char* colore)
{
    auto* l = new QLabel(genitore);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(14);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: %1").arg(QLatin1String(colore)));
    l->setMinimumWidth(180);
    return l;
}

} // namespace

namespace {

// Whether two constructions build the same coil: size, circuits, fin, tube,
// frame, headers, distributors and test pressure alike, whatever their
// options (tray, separator, packing, flanges).
bool StessaCostruzione(const sceltaBatteria& a, const sceltaBatteria& b)
{
    const auto costruzione = [](const sceltaBatteria& s) {
        // The comparison is exact, also for the decimal fields, so both sides should have been
        // read the same way, as DaRisultati and Calcola do through SceltaMostrata. A new field
        // that changes the construction belongs in this list, otherwise Calcola would take a
        // changed coil for the calculated one.
        return std::tie(s.idGeometria, s.ranghi, s.tubi, s.lunghezza, s.circuiti, s.passoAletta, s.idTubo, s.idAletta,
                        s.idTelaio, s.materialeCollettore, s.tipoCollettore, s.collettoriIn, s.collettoriOut,
                        s.misuraIn, s.misuraOut, s.autoSize, s.autoSpessore, s.tuboLiscio, s.spiroidale,
                        s.distributori, s.circuitiDistributore, s.diametroDistributore, s.circuitiIncrociati,
                        s.configurazioneGas, s.spessore, s.pressioneCollaudo, s.rinforzati);
    };
    return costruzione(a) == costruzione(b);
}

} // namespace

// Size and materials come from the arguments, but the options at the end come from the g_ globals.
// Those must belong to the same calculation when this is called.
sceltaBatteria SceltaDaCalcolo(const geom& g, const dim& d, int tipoCalcolo)
{
    sceltaBatteria s;
    s.idGeometria = g.idGeometria;
    s.tuboLiscio = g.tuboLiscio;
    s.spiroidale = g.spiroidale;
    s.ranghi = g.ranghi;
    s.tubi = g.tubi;
    s.lunghezza = g.lunghezza;
    s.circuiti = g.circuiti;
    s.passoAletta = g.passoAletta;
    s.idTubo = g.tubo.id;
    s.idAletta = g.tuboLiscio ? -1 : g.aletta.id;
    s.idTelaio = g.telaio.id;
    // The choice has a single header material, and the outlet header supplies it.
    s.materialeCollettore = g.collettoreOut.materiale;
    s.collettoriIn = g.collettoreIn.numero;
    s.collettoriOut = g.collettoreOut.numero;
    s.misuraIn = g.collettoreIn.dimensione;
    s.misuraOut = g.collettoreOut.dimensione;
    // The header sizes of the calculation are priced as they are, not chosen anew.
    s.autoSize = false;
    // The frame the calculation rated, not one chosen by weight.
    s.autoSpessore = false;
    s.pressioneCollaudo = g.pressioneProgetto;
    // Makes Rinforza decide by tube wall and by the pressure set on the next line, instead of the
    // user's tick.
    s.daRisultati = true;
    s.pressioneSaturazione = d.pCondensazione;
    s.monofase = tipoCalcolo == 1;
    const int fluido = d.liquido.id;
    switch (tipoCalcolo) {
    case 1:
        // Liquid at 7 with air at 32 gives AR, liquid at 111 with air at 20 gives AS, and liquid
        // at 80 with the same air gives AC. The comparison with the air comes first, so it wins
        // over the limit of 100.
        s.fluido = d.tLiquidoIngresso < d.tAriaIngresso ? sceltaBatteria::AR
                   : d.tLiquidoIngresso > 100.0       ? sceltaBatteria::AS
                                                      : sceltaBatteria::AC;
        // These liquids override the kind found from the temperatures.
        if (fluido == 2 || fluido == 11 || fluido == 25 || (fluido >= 33 && fluido <= 35))
            s.fluido = sceltaBatteria::OIL;
        break;
    case 3:
        s.fluido = fluido == 9 ? sceltaBatteria::VAP : sceltaBatteria::COND;
        break;
    case 4:
    case 9:
        s.fluido = sceltaBatteria::VAP;
        break;
    case 2:
        s.fluido = sceltaBatteria::ED;
        break;
    default:
        break;
    }
    if (s.fluido == sceltaBatteria::ED) {
        // Zero distributors in the geom still count as one, the least Verifica allows.
        s.distributori = std::clamp(g.nDistributori, 1, 6);
        for (std::size_t i = 0; i < 6; ++i) {
            // Only the first circuit group of each distributor is read. An empty list leaves the
            // count as the new choice has it.
            if (!g.circuitiDistributori[i].empty())
                s.circuitiDistributore[i] = g.circuitiDistributori[i].front();
            const double capillare = g.diametroCapillare1[i];
            // The reverse of the diameters Distributori writes: 5 is position 0, 6 is position 1,
            // anything else is position 2.
            s.diametroDistributore[i] = capillare == 5.0 ? 0 : capillare == 6.0 ? 1 : 2;
        }
        // Crossed circuits need at least two distributors, so the setting is dropped for one.
        s.circuitiIncrociati = g.configurazioneCircuiti == 2 && g.nDistributori > 1;
    }
    // The geom counts from one and the choice from zero; a geom still at 0 also gives 0, not -1.
    s.configurazioneGas = std::max(0, g.configurazioneGas - 1);
    // The construction options of the calculation.
    s.tipoSeparatore = g_tipoSeparatore;
    s.materialeSeparatore = g_materialeSeparatore;
    s.imballo = g_imballo;
    s.bacinella = g_bacinella;
    s.bacinellaIntermedia = g_bacinellaIntermedia != 0;
    s.cassaTenuta = g_cassaTenuta != 0;
    s.tipoCassaTenuta = g_tipoCassaTenuta;
    s.stagnatura = g_stagnaturaCompleta != 0;
    s.flange = g_attacchiFlangiati;
    s.categoriaFlangia = g_categoriaFlangia;
    s.materialeFlangia = g_materialeFlangia;
    s.controflange = g_controflange;
    return s;
}

// Unlike CPrezzatore::Opzioni, the result keeps the base values of the geometry supplement,
// construction flag, alettaAGH, automatic headers and frame thickness. An option newly read by
// SceltaDaCalcolo has to be copied here too.
ImpostazioniCalcolo OpzioniDelCalcolo(const sceltaBatteria& s, ImpostazioniCalcolo base)
{
    // The options SceltaDaCalcolo reads, as the prices make them.
    const ImpostazioniCalcolo prezzate = CPrezzatore::Opzioni(s, base);
    base.tipoSeparatore = prezzate.tipoSeparatore;
    base.varianteSeparatore = prezzate.varianteSeparatore;
    base.imballo = prezzate.imballo;
    base.codiceBacinella = prezzate.codiceBacinella;
    base.materialeBacinella = prezzate.materialeBacinella;
    base.bacinellaPiana = prezzate.bacinellaPiana;
    base.bacinellaInclinata = prezzate.bacinellaInclinata;
    base.bacinellaIntermedia = prezzate.bacinellaIntermedia;
    base.boxCollettori = prezzate.boxCollettori;
    base.tipoBox = prezzate.tipoBox;
    base.stagnatura = prezzate.stagnatura;
    base.flange = prezzate.flange;
    base.categoriaFlangia = prezzate.categoriaFlangia;
    base.materialeFlangia = prezzate.materialeFlangia;
    base.flangeDoppie = prezzate.flangeDoppie;
    return base;
}

namespace {

// The calculator of a price of PrezzoDelCalcolo: one for the whole batch open
// on this thread (the rows it reads serve every row of the batch), else
// `proprio`, made for this price alone.
CPrezzatore& PrezzatoreDelLotto(CMaker& regole, ADOConn* batterie, std::optional<CPrezzatore>& proprio)
{
    struct Lotto {
        unsigned numero = 0;
        const CMaker* regole = nullptr;
        const ADOConn* batterie = nullptr;
        std::unique_ptr<CPrezzatore> prezzatore;
    };
    // Each thread has its own calculator, so the row cache is used without a lock.
    thread_local Lotto lotto;
    const unsigned aperto = CLottoPrezzi::Aperto();
    if (aperto == 0) {
        // Outside a batch the kept calculator is released together with its rows, and the new one
        // lives in the caller's optional. The returned reference is valid only as long as that
        // optional.
        lotto = {};
        return proprio.emplace(regole, batterie);
    }
    // The kept calculator holds the rules and the connection it was made with, so a change of
    // either, or of the batch number, requires a new one with an empty cache.
    if (lotto.numero != aperto || lotto.regole != &regole || lotto.batterie != batterie)
        lotto = {aperto, &regole, batterie, std::make_unique<CPrezzatore>(regole, batterie)};
    return *lotto.prezzatore;
}

} // namespace

// A construction that is refused and a price the rules cannot give look alike to the caller: a
// negative price with the reason in motivo.
infoPrezzo PrezzoDelCalcolo(ADOConn* batterie, CMaker& regole, const geom& g, const dim& d, int tipo,
                            const rigaOfferta& riga, dettaglioCosti* dettaglio)
{
    std::optional<CPrezzatore> proprio;
    CPrezzatore& prezzatore = PrezzatoreDelLotto(regole, batterie, proprio);
    parametriPrezzo p;
    p.moltiplicatore = riga.moltiplicatore;
    // A rate of zero or less counts as 1.
    p.cambio = riga.cambio > 0.0 ? riga.cambio : 1.0;
    p.valuta = riga.valuta;
    p.cliente = riga.cliente;
    p.categoriaPED = static_cast<short>(riga.categoriaPED);
    // The extra is the one part of the choice that comes from the offer line and not from the
    // calculation.
    sceltaBatteria s = SceltaDaCalcolo(g, d, tipo);
    s.extra = riga.extra;
    esitoPrezzo e = prezzatore.Prezza(s, p, g_datiCalcolo);
    if (!e.Costruita()) {
        e.prezzo.prezzo = -1.0;
        e.prezzo.motivo = e.errore;
    }
    // The breakdown is optional. For a refused construction it is overwritten with an empty one.
    if (dettaglio)
        *dettaglio = e.dettaglio;
    return e.prezzo;
}

// The rules are obtained from m_ambiente, so that member has to be initialised before m_regole.
CPrezziJov::CPrezziJov(CPluvinaDoc* doc, CAmbientePrezzi ambiente, QWidget* genitore)
    : QWidget(genitore), m_pDoc(doc), m_ambiente(std::move(ambiente)), m_regole(m_ambiente.Regole(doc, m_regoleProprie))
{
    using namespace testiPrezzi;
    // Kept as long as the page, so rows read for one price serve the next ones.
    m_prezzatore = std::make_unique<CPrezzatore>(m_regole, m_ambiente.connBatterie);

    auto* griglia = new QGridLayout(this);
    m_form = new CFormBatteria(m_ambiente.connBatterie, m_ambiente.PrezziAperti(), this);
    griglia->addWidget(m_form, 0, 0);
    m_form->AttivaFiltroPassi();

    auto* prezzo = new QGroupBox(TestoPrezzi(PREZZO), this);
    auto* gp = new QGridLayout(prezzo);
    const auto numero = [prezzo](bool decimali) {
        auto* e = new CEditHNum(prezzo);
        e->SetDouble(decimali);
        e->SetValore(0);
        e->setMaximumWidth(90);
        return e;
    };
    m_moltiplicatore = numero(true);
    m_cambio = numero(true);
    m_extra = numero(true);
    m_pressione = numero(true);
    m_valuta = new CDAOCombo(prezzo);
    m_categoria = new QComboBox(prezzo);
    // Calcola passes the index of the chosen entry as the category, so the order of CATEGORIE_PED
    // is the meaning of the number.
    for (const long id : CATEGORIE_PED) {
        m_categoria->addItem(QString());
        ImpostaVoceLingua(*m_categoria, m_categoria->count() - 1, id);
    }
    m_rinforzati = new QCheckBox(TestoPrezzi(RINFORZATI), prezzo);
    m_prezzo = Grande(prezzo, "rgb(0, 0, 128)");
    m_prezzoEuro = Grande(prezzo, "rgb(0, 0, 128)");
    // This second line appears for the euro amount of a price in another currency, or for the
    // reason a price failed.
    m_prezzoEuro->hide();
    m_peso = Grande(prezzo, "rgb(255, 0, 0)");
    m_calcola = new QPushButton(TestoPrezzi(CALCOLA), prezzo);
    m_calcola->setDefault(true);
    int riga = 0;
    for (auto [testo, campo] : {std::pair<QString, QWidget*>{TestoPrezzi(MOLTIPLICATORE), m_moltiplicatore},
                                {TestoPrezzi(VALUTA), m_valuta},
                                {TestoPrezzi(CAMBIO), m_cambio},
                                {QStringLiteral("Extra"), m_extra},
                                {TestoPrezzi(CATEGORIA_PED), m_categoria},
                                {TestoPrezzi(PRESSIONE_COLLAUDO), m_pressione},
                                {QString(), m_rinforzati}}) {
        gp->addWidget(new QLabel(testo, prezzo), riga, 0);
        gp->addWidget(campo, riga++, 1);
    }
    gp->addWidget(new QLabel(TestoPrezzi(PREZZO), prezzo), riga, 0);
    gp->addWidget(m_prezzo, riga++, 1);
    gp->addWidget(m_prezzoEuro, riga++, 1);
    gp->addWidget(new QLabel(TestoPrezzi(PESO), prezzo), riga, 0);
    gp->addWidget(m_peso, riga++, 1);
    // What the multiplier does to the price, where it is typed.
    auto* regola = new QLabel(TestoPrezzi(MOLTIPLICATORE_REGOLA), prezzo);
    regola->setWordWrap(true);
    regola->setMaximumWidth(260);
    gp->addWidget(regola, riga++, 0, 1, 2);
    gp->addWidget(m_calcola, riga++, 0, 1, 2);
    m_stampa = new QPushButton(TestoPrezzi(STAMPA), prezzo);
    // Stays disabled until Calcola has a price to print.
    m_stampa->setEnabled(false);
    gp->addWidget(m_stampa, riga++, 0, 1, 2);
    m_test = new QPushButton(QStringLiteral("Test"), prezzo);
    gp->addWidget(m_test, riga++, 0, 1, 2);
    gp->setRowStretch(riga, 1);
    griglia->addWidget(prezzo, 0, 1);

    // The multiplier and currency of the configuration; nothing is written back.
    m_moltiplicatore->SetValore(m_ambiente.Moltiplicatore());
    m_valuta->SetColumns(m_ambiente.connLingua, 0, 1);
    m_valuta->Open(QStringLiteral("SELECT * FROM VALUTE"), CDAOCombo::SORGENTE_SQL);
    m_valuta->Load();
    // If the configured currency is not in the table the first one is taken, so that a rate can be
    // read.
    if (!m_valuta->SelectValue(m_ambiente.Valuta()) && m_valuta->count() > 0)
        m_valuta->setCurrentIndex(0);
    // Called directly because selecting from code does not send the activated signal.
    OnValuta();

    connect(m_calcola, &QPushButton::clicked, this, [this] { Calcola(); });
    connect(m_stampa, &QPushButton::clicked, this, [this] { StampaPrezzo(); });
    connect(m_test, &QPushButton::clicked, this, [this] { TestPrezzi(); });
    // activated comes only from the user's choice. DaRisultati can thus select the document's
    // currency and set its stored rate without OnValuta replacing it.
    connect(m_valuta, &QComboBox::activated, this, [this] { OnValuta(); });
}

// Defined here, where the types held by the unique_ptr members are complete, as their destruction
// requires.
CPrezziJov::~CPrezziJov() = default;

void CPrezziJov::OnValuta()
{
    // Column 2 is used as the rate; an empty, unreadable or zero value becomes 1.
    const double cambio = m_valuta->RetrieveCol(2).toDouble();
    m_cambio->SetValore(cambio == 0.0 ? 1.0 : cambio);
}

// Fills the page from a calculation and prices it at once. The form and the fields must be filled
// before SceltaMostrata is read and Calcola runs.
void CPrezziJov::DaRisultati(const sceltaBatteria& s, const geom* batteria)
{
    m_bDaRisultati = true;
    // The geom is copied, so the caller's object need not outlive the call. A null pointer drops a
    // copy from an earlier call, and Calcola then keeps the weight of the priced coil.
    if (batteria)
        m_batteriaCalcolata = *batteria;
    else
        m_batteriaCalcolata.reset();
    // The page has no widgets for these two values; they are kept here and SceltaMostrata puts
    // them back into each choice.
    m_pressioneSaturazione = s.pressioneSaturazione;
    m_bMonofase = s.monofase;
    // Rinforza ignores this tick for a coil from results, so it is cleared and locked.
    m_rinforzati->setChecked(false);
    m_rinforzati->setEnabled(false);
    m_form->Mostra(s);
    m_pressione->SetValore(s.pressioneCollaudo);
    m_form->m_autoSize->setEnabled(false);
    m_form->m_stagnatura->setEnabled(false);
    m_form->m_flange->setEnabled(false);
    m_form->m_controflange->setEnabled(false);
    m_form->m_tipoFlangia->setEnabled(false);
    m_form->m_matFlangia->setEnabled(false);
    // The calculation's offer line and pressure-equipment category: the
    // price shown is the one its data sheet and offer print.
    if (m_pDoc) {
        // A multiplier above zero means the document was priced before; otherwise the one from the
        // configuration stays.
        if (m_pDoc->m_moltiplicatore > 0.0)
            m_moltiplicatore->SetValore(m_pDoc->m_moltiplicatore);
        m_extra->SetValore(m_pDoc->m_extra);
        // Priced before: in its own currency, at its own rate.
        if (m_pDoc->m_moltiplicatore > 0.0 && m_valuta->SelectValue(m_pDoc->m_nIdValuta) && m_pDoc->m_cambio > 0.0)
            m_cambio->SetValore(m_pDoc->m_cambio);
        // A fluid whose group is -1 gives category -1, which the clamp below turns into the first
        // entry.
        const int categoria = CMaker::CercaFluidoPED(m_pDoc->m_dim.liquido.id).gruppo == -1 ? -1 : m_pDoc->CategoriaPED();
        m_categoria->setCurrentIndex(std::clamp(categoria, 0, m_categoria->count() - 1));
    }
    m_moltiplicatore->setFocus();
    // Read back from the widgets rather than copied from s, so a value the widgets alter on
    // display does not make the coil look changed in Calcola.
    m_costruzioneCalcolata = SceltaMostrata();
    Calcola();
}

// Returns false when the multiplier is missing or the construction is refused. A price the rules
// cannot give still returns true, with the failure shown on the page.
bool CPrezziJov::Calcola()
{
    const std::optional<double> moltiplicatore = MoltiplicatorePrezzi(*m_moltiplicatore, this);
    if (!moltiplicatore) {
        // Clears the previous result, so that no older price stays on screen or can be printed.
        Azzera();
        return false;
    }
    const double m = *moltiplicatore;
    sceltaBatteria s = SceltaMostrata();
    double valore = 0.0;
    // Distributors are priced only for the ED kind, so a count above zero switches both the choice
    // and the form to it.
    if (s.distributori > 0 && s.fluido != sceltaBatteria::ED) {
        s.fluido = sceltaBatteria::ED;
        m_form->m_fluido->setCurrentIndex(sceltaBatteria::ED);
    }
    parametriPrezzo p;
    p.moltiplicatore = m;
    p.cambio = m_cambio->Leggi(valore) && valore > 0.0 ? valore : 1.0;
    p.valuta = m_valuta->RetrieveDesc();
    // Without a selection the index is -1, which counts as category 0.
    p.categoriaPED = static_cast<short>(std::max(0, m_categoria->currentIndex()));
    if (m_pDoc)
        p.cliente = m_pDoc->m_nIdCliente;

    esitoPrezzo e = m_prezzatore->Prezza(s, p, g_datiCalcolo);
    if (!e.Costruita()) {
        Azzera();
        MessageBox(e.errore, {}, MB_OK | MB_ICONWARNING, this);
        return false;
    }
    // Result and choice are replaced together; printing relies on the two belonging to the same
    // price.
    m_esito = std::move(e);
    m_sceltaPrezzata = s;
    // Only the weight is replaced, by that of the calculated geom itself. Price and breakdown stay
    // those of the coil built from the choice.
    if (m_batteriaCalcolata && StessaCostruzione(s, m_costruzioneCalcolata)) {
        // The calculation's own coil, with the options the page gives it
        // (what the calculation keeps once the page is confirmed).
        geom g = *m_batteriaCalcolata;
        g.pMaker = &m_regole;
        // The options are in force only inside this block, and the weight must be computed before
        // it ends.
        const CImpostazioniLocali opzioni(OpzioniDelCalcolo(s, g_datiCalcolo));
        m_esito.peso = m_regole.CalcolaPeso(g);
    }
    // The flanges are removed from the form only; the result shown stays that of this run until
    // the next calculation.
    if (m_esito.prezzo.errore == 18 || m_esito.prezzo.errore == 19)
        m_form->TogliFlange();
    // The sizes and counts the rules chose go back to the form, so it shows the headers that were
    // priced.
    if (s.autoSize)
        m_form->MostraCollettori(m_esito.misuraIn, m_esito.misuraOut, m_esito.collettoriIn, m_esito.collettoriOut);
    if (s.fluido == sceltaBatteria::ED)
        m_form->MostraDistributori(m_esito.distributori, m_esito.circuitiDistributore);

    // A price the rules cannot give is shown as failed, with the reason.
    if (!m_esito.Prezzata()) {
        m_prezzo->setText(TestoPrezzi(testiPrezzi::NESSUN_PREZZO));
        m_prezzo->setToolTip(m_esito.prezzo.motivo);
        m_prezzoEuro->setText(m_esito.prezzo.motivo);
        m_prezzoEuro->setWordWrap(true);
        m_prezzoEuro->show();
    } else {
        infoPrezzo euro;
        // The price is in the chosen currency and the rate converts it to euro: 200 at a rate of
        // 0.5 shows as 100. This object exists only to format that amount.
        euro.prezzo = m_esito.prezzo.prezzo * p.cambio;
        QString testo;
        const QString inEuro = euro.FormatPrezzo(testo, true);
        // A single line is enough when the rate is 1 and the currency is the euro or unnamed.
        const bool euroScelto = p.cambio == 1.0 && (p.valuta.isEmpty() || p.valuta == QStringLiteral("€"));
        if (euroScelto) {
            m_prezzo->setText(QStringLiteral("€ ") + inEuro);
            m_prezzoEuro->hide();
        } else {
            // Formatting works on a copy, so the stored result keeps its price untouched.
            infoPrezzo copia = m_esito.prezzo;
            m_prezzo->setText(p.valuta + QLatin1Char(' ') + copia.FormatPrezzo(testo, false));
            m_prezzoEuro->setText(QStringLiteral("€ ") + inEuro);
            m_prezzoEuro->show();
        }
        m_prezzo->setToolTip({});
        // Only a page opened from results writes to the document, and only after a successful
        // price; a failed one leaves the earlier offer data as they were.
        if (m_bDaRisultati && m_pDoc) {
            m_pDoc->m_moltiplicatore = m;
            m_pDoc->m_cambio = p.cambio;
            if (m_valuta->currentIndex() >= 0)
                m_pDoc->m_nIdValuta = static_cast<int>(m_valuta->RetrieveValue());
            m_pDoc->m_extra = s.extra;
        }
    }
    // The breakdown is filled in only when the setting is 1; the default of 99 leaves it off where
    // nothing is configured.
    if (m_pDettaglio && m_ambiente.Intero(QStringLiteral("JOV"), QStringLiteral("UsoInterno"), 99) == 1)
        m_pDettaglio->Riempi(m_esito.dettaglio);
    // The weight as the data sheet and the offer print it, in whole kg.
    m_peso->setText(NumeroFisso(m_esito.peso, 0));
    // Only a price can be printed.
    m_stampa->setEnabled(m_esito.Prezzata());
    return true;
}

// Joins the form's choice with the fields beside it and the values kept from the results. An
// unreadable extra or test pressure counts as 0.
sceltaBatteria CPrezziJov::SceltaMostrata() const
{
    sceltaBatteria s = m_form->Scelta();
    double valore = 0.0;
    s.extra = m_extra->Leggi(valore) ? valore : 0.0;
    s.pressioneCollaudo = m_pressione->Leggi(valore) ? valore : 0.0;
    s.rinforzati = m_rinforzati->isChecked();
    s.daRisultati = m_bDaRisultati;
    s.pressioneSaturazione = m_pressioneSaturazione;
    s.monofase = m_bMonofase;
    return s;
}

// Gives the choice as last priced, so edits made since then are not included. It is empty for a
// page not opened from results and after a failed price.
std::optional<sceltaBatteria> CPrezziJov::SceltaDelCalcolo() const
{
    if (!m_bDaRisultati || !m_esito.Prezzata())
        return std::nullopt;
    return m_sceltaPrezzata;
}

void CPrezziJov::Azzera()
{
    m_esito = esitoPrezzo();
    // A fresh result has no error text and would count as built; the negative price is what makes
    // Prezzata false.
    m_esito.prezzo.prezzo = -1.0;
    m_prezzo->clear();
    m_prezzo->setToolTip({});
    m_prezzoEuro->clear();
    m_prezzoEuro->hide();
    m_peso->clear();
    m_stampa->setEnabled(false);
}

// Returns false without printing when there is no valid price.
bool CPrezziJov::StampaPrezzo()
{
    if (!m_esito.Prezzata())
        return false;
    m_pStampa = std::make_unique<CStampaPrezziJov>(m_ambiente.Report());
    m_pStampa->m_pWnd = this;
    // The print object keeps pointers into m_esito and to this page, so they must exist as long as
    // it is used. Each print replaces the previous object.
    m_pStampa->m_pGeom = &m_esito.g;
    m_pStampa->m_pPrezzo = &m_esito.prezzo;
    m_pStampa->m_pPagina = this;
    // Zero tells the print that the price belongs to no calculation.
    m_pStampa->m_nCalcoloPrezzato = m_bDaRisultati && m_pDoc ? m_pDoc->m_nIdCalcolo : 0;
    // The options of the priced choice must be in force during Stampa, as they were while the
    // price was computed; the form may have changed since.
    const CImpostazioniLocali opzioni(CPrezzatore::Opzioni(m_sceltaPrezzata, g_datiCalcolo));
    return m_pStampa->Stampa(0, 1, 0, 0);
}

void CPrezziJov::TestPrezzi()
{
    const QDir installazione(m_ambiente.Testo(QStringLiteral("Path"), QStringLiteral("Installation"), QDir::currentPath()));
    // The input workbook lies one folder above the installation, while the result is written
    // inside it. Without a configured path the current folder stands in for the installation.
    const QString ingresso = QDir::cleanPath(installazione.filePath(QStringLiteral("../Testprezzi.xlsx")));
    const QString uscita = installazione.filePath(QStringLiteral("TestprezziZOZA.xlsx"));
    parametriPrezzo p;
    double valore = 0.0;
    p.cambio = m_cambio->Leggi(valore) && valore > 0.0 ? valore : 1.0;
    p.valuta = m_valuta->RetrieveDesc();
    if (m_pDoc)
        p.cliente = m_pDoc->m_nIdCliente;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Uses the page's own calculator, so rows already read are not read again for the test.
    CTestPrezzi test(*m_prezzatore, m_ambiente.connBatterie);
    // Without a document the calculation type is taken as 1.
    const CTestPrezzi::esito e = test.Esegui(ingresso, uscita, p, g_datiCalcolo, m_pDoc ? m_pDoc->m_nTipoCalcolo : 1);
    // The cursor is restored before any message box, on success as on failure.
    QApplication::restoreOverrideCursor();
    if (!e.Riuscito()) {
        MessageBox(e.errore, {}, MB_OK | MB_ICONERROR, this);
        return;
    }
    QStringList testo{TestoPrezzi(testiPrezzi::TEST_PREZZI_RIEPILOGO).arg(e.prezzate).arg(e.righe).arg(uscita)};
    // Errors of single rows follow the summary and turn the message into a warning, but do not
    // make the whole test fail.
    testo << e.errori;
    MessageBox(testo.join(QLatin1Char('\n')), {}, e.errori.isEmpty() ? MB_OK : MB_OK | MB_ICONWARNING, this);
}
