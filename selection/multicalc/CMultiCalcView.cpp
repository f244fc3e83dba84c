#include "CMultiCalcView.h"

#include "CBarraCostruzione.h"
#include "CBattCond.h"
#include "CBattEvap.h"
#include "CBattRefrigerante.h"
#include "CBatteria.h"
#include "CColonneACapo.h"
#include "CDlgSerieLiquido.h"
#include "CGeometriaC.h"
#include "CFileGriglia.h"
#include "CFreon.h"
#include "CGenGridWnd.h"
#include "CMaker.h"
#include "CMultiGridWnd.h"
#include "CLiquidiCombo.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CStampaMultiCalcGrid.h"
#include "CStampaRigheBatch.h"
#include "CTestoGrigliaDifferito.h"
#include "CostruzioneDaListe.h"
#include "CollettoriCorsa.h"
#include "CRegoleThread.h"
#include "ColonneAiTesti.h"
#include "ColonneMultiCalc.h"
#include "CostruzioneRiga.h"
#include "DatiCalcolo.h"
#include "EsportaGriglia.h"
#include "FileBatch.h"
#include "Fluidi.h"
#include "IdControllo.h"
#include "LarghezzeColonne.h"
#include "LiquidoUtente.h"
#include "Materiali.h"
#include "Interazione.h"
#include "Messaggi.h"
#include "MotoriBatteria.h"
#include "NumeriLingua.h"
#include "RifiutoVelocita.h"
#include "RisultatiRigaMultiCalc.h"
#include "CLiquido.h"
#include "Numeri.h"
#include "PareteTubo.h"
#include "PrezzoGriglia.h"
#include "bifase/Refrigeranti.h"
#include "SerieLiquido.h"
#include "TestiMultiCalc.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <cmath>
#include <functional>
#include <future>
#include <set>
#include <utility>

namespace cd = colonne_dati;
namespace cr = colonne_risultati;

namespace {

// Caption ids of the data grid that do not depend on the modes.
struct Didascalia {
    int colonna;
    long id;
    const char* unita;
};
constexpr Didascalia DIDASCALIE_DATI[] = {
    {cd::LUNGHEZZA, 72720, "mm"}, {cd::ALTEZZA, 72730, "mm"}, {cd::T_ARIA, 72740, "°C"},
    {cd::PASSO_ALETTE, 72880, "mm"},
};

// The result grid's captions and units.
constexpr Didascalia DIDASCALIE_RISULTATI[] = {
    {cr::POTENZA, 10040, "kW"},          {cr::MARGINE, 72890, " %"},        {cr::T_ARIA_USCITA, 72900, "°C"},
    {cr::UR_USCITA, 72910, "%"},         {cr::VEL_ARIA, 72950, "m/s"},      {cr::DP_ARIA, 72920, "Pa"},
    {cr::T_LIQUIDO_USCITA, 72850, "°C"}, {cr::PORTATA_LIQUIDO, 72840, "dm³/h"}, {cr::VEL_LIQUIDO, 72960, "m/s"},
    {cr::DP_LIQUIDO, 72930, "kPa"},      {cr::INDICE_PREZZO, 72940, "%"},   {cr::RANGHI, 72810, ""},
    {cr::CIRCUITI, 72870, ""},           {cr::CODICE, 72970, ""},           {cr::SOTTORAFFREDDAMENTO, 72980, "K"},
    {cr::TITOLO_USCITA, 72990, ""},      {cr::PORTATA_ARIA, 72820, ""},     {cr::T_ARIA, 72740, "°C"},
    {cr::UR_ARIA, 72750, "%"},           {cr::T_LIQUIDO, 72830, "°C"},       {cr::LUNGHEZZA, 72720, "mm"},
    {cr::ALTEZZA, 72730, "mm"},
};

QString Testo(long id)
{
    return TestoMultiCalc(id);
}

QString Numero(double v, int decimali)
{
    return FormatNumero(v, decimali);
}

QString NumeroPieno(double v)
{
    return NumeroNellaLingua(QString::number(v, 'g', 13));
}

CIntervalloCelle Colonne(int da, int a, int righe)
{
    CIntervalloCelle c = CIntervalloCelle::Celle(0, da, std::max(righe, 0), a);
    c.tipo = CIntervalloCelle::Tipo::Colonne;
    return c;
}

CIntervalloCelle Righe(int da, int a, int colonne)
{
    CIntervalloCelle c = CIntervalloCelle::Celle(da, 0, a, std::max(colonne, 0));
    c.tipo = CIntervalloCelle::Tipo::Righe;
    return c;
}

// The calculation's conditions with the units a fresh calculation leaves
// unset taken as standard m3/h and relative humidity. A catalogue liquid's
// properties are the fluid library's at each row's own temperatures, as the
// screen's form gives them: not those a print of the screen's calculation
// wrote into its record.
dim CondizioniSchermata(const dim& d)
{
    dim c = d;
    if (!LiquidoDellUtente(c.liquido.id))
        c.liquido.coefficienti = {0.0, 0.0, 0.0, 0.0};
    if (c.unitaPortataAria < 11)
        c.unitaPortataAria = 11;
    if (c.tipoUmidita < 1 || c.tipoUmidita > 4)
        c.tipoUmidita = 1;
    return c;
}

// The unit text of the air flow of the record (its caption for a face velocity).
QString UnitaPortataAria(const dim& d)
{
    std::string testo;
    ConvertiPortataAria(1.0, d, 20.0, 50.0, &testo, false, &d.gas);
    return QString::fromStdString(testo);
}

// The batch's header as its file keeps it, each text by its name.
struct CampoIntestazione {
    const char* nome;
    QString IntestazioneOfferta::*testo;
};
constexpr CampoIntestazione kCampiIntestazione[] = {
    {"cliente", &IntestazioneOfferta::cliente},
    {"riferimento", &IntestazioneOfferta::riferimento},
    {"posizione", &IntestazioneOfferta::posizione},
};
struct CampoCondizioni {
    const char* nome;
    QString CondizioniOfferta::*testo;
};
constexpr CampoCondizioni kCampiCondizioni[] = {
    {"attenzione", &CondizioniOfferta::attenzione}, {"offerta", &CondizioniOfferta::offerta},
    {"consegna", &CondizioniOfferta::consegna},     {"merceResa", &CondizioniOfferta::merceResa},
    {"imballo", &CondizioniOfferta::imballo},       {"pagamento", &CondizioniOfferta::pagamento},
    {"validita", &CondizioniOfferta::validita},     {"note", &CondizioniOfferta::note},
    {"note1", &CondizioniOfferta::note1},
};

// The modes of the batch's calculation that say what its columns hold.
struct ModoColonne {
    const char* nome;
    int dim::*modo;
};
constexpr ModoColonne kModiColonne[] = {
    {"tipoDato", &dim::tipoDato},
    {"tipoUmidita", &dim::tipoUmidita},
    {"unitaPortataAria", &dim::unitaPortataAria},
    {"unitaPortataLiquido", &dim::unitaPortataLiquido},
    {"tipoDatoLiquido", &dim::tipoDatoLiquido},
    {"temperaturaData", &dim::temperaturaData},
};

// The texts of a data row from its first value column on.
QStringList TestiRigaDi(const CParametriGriglia& p, int riga)
{
    QStringList testi;
    for (int c = cd::LUNGHEZZA; c <= p.NumeroColonne(); ++c)
        testi << p.Testo(riga, c);
    return testi;
}

} // namespace

CMultiCalcView::CMultiCalcView(CPluvinaDoc* doc, QWidget* genitore) : QWidget(genitore), m_pDoc(doc)
{
    CreaControlli();
    PreparaGriglie();
    GestisciComando(ID_CALCOLA, [this] { OnEseguiCalcolo(); });
    GestisciComando(ID_STAMPA, [this] { OnStampa(); });
    GestisciComando(ID_ESPORTA_EXCEL, [this] { OnEsportaExcel(); });
    GestisciComando(ID_STAMPA_GRIGLIA, [this] { OnStampaGriglia(); });
    GestisciComando(ID_STAMPA_TUTTI, [this] { OnStampaTutti(); });
    GestisciComando(ID_APRI_GRIGLIA, [this] { OnApriGriglia(); });
    GestisciComando(ID_SALVA_GRIGLIA, [this] { OnSalvaGriglia(); });
    m_pFinestraAttesa = this;
    SegnaSalvato();
}

CMultiCalcView::~CMultiCalcView() = default;

CParametriGriglia& CMultiCalcView::ParametriRisultati()
{
    return *m_gridRisultati->Parametri();
}

int CMultiCalcView::UltimaRiga() const
{
    return m_paramDati.NumeroRighe();
}

void CMultiCalcView::CreaControlli()
{
    m_editCliente = new QLineEdit(this);
    ImpostaIdControllo(m_editCliente, 1017);
    m_barraCostruzione = new CBarraCostruzione(this);
    m_checkSerieAria = new QCheckBox(this);
    ImpostaIdControllo(m_checkSerieAria, 1414);
    m_checkSerieLiquido = new QCheckBox(this);
    ImpostaIdControllo(m_checkSerieLiquido, 1415);
    m_btnCopia = new QPushButton(this);
    ImpostaIdControllo(m_btnCopia, 1145);
    m_btnSerie = new QPushButton(QStringLiteral("?"), this);
    ImpostaIdControllo(m_btnSerie, 1144);
    m_btnSerie->setVisible(false);
    m_btnCalcola = new QPushButton(this);
    ImpostaIdControllo(m_btnCalcola, ID_CALCOLA);
    m_gridDati = new CMultiGridWnd(this);
    ImpostaIdControllo(m_gridDati, 1350);
    m_gridRisultati = new CGenGridWnd(this);
    ImpostaIdControllo(m_gridRisultati, 1159);

    // The customer, the series and the buttons on one row where the page is
    // wide enough, on more where it is not; the grids take the height left.
    auto* cliente = new QLabel(this);
    ImpostaIdControllo(cliente, 1475);
    m_editCliente->setMinimumWidth(m_editCliente->fontMetrics().averageCharWidth() * 30);
    auto* alto = new CColonneACapo;
    alto->setSpacing(6);
    alto->AggiungiControlli({cliente, m_editCliente});
    alto->AggiungiControlli({m_checkSerieAria, m_checkSerieLiquido, m_btnSerie});
    alto->AggiungiControlli({m_btnCopia, m_btnCalcola});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(alto);
    layout->addWidget(m_barraCostruzione);
    layout->addWidget(m_gridDati, 1);
    layout->addWidget(m_gridRisultati, 1);

    connect(m_checkSerieLiquido, &QCheckBox::toggled, this, &CMultiCalcView::OnSerieLiquidoCheck);
    connect(m_btnSerie, &QPushButton::clicked, this, &CMultiCalcView::OnSerieLiquido);
    connect(m_btnCopia, &QPushButton::clicked, this, &CMultiCalcView::OnCopiaRisultati);
    connect(m_btnCalcola, &QPushButton::clicked, this, &CMultiCalcView::OnEseguiCalcolo);
    connect(m_barraCostruzione, &CBarraCostruzione::sceltaCambiata, this, [this](bool passo) {
        const int riga = m_gridDati->CellaCorrente().riga;
        if (riga >= 2)
            SalvaScelteRiga(riga, passo);
    });
}

void CMultiCalcView::PreparaGriglie()
{
    const double s = logicalDpiX() / 96.0;
    const CStileCella unita = CStileCella().Font(QStringLiteral("Arial"), 8).Grassetto().Controllo(TipoControllo::Statico);

    m_gridDati->SetParametri(&m_paramDati);
    m_paramDati.SetNumeroColonne(cd::NUMERO);
    m_paramDati.SetNumeroRighe(2);
    m_paramDati.SetLarghezzaPredefinita(55);
    m_paramDati.SetStile(Colonne(cd::PULSANTE, cd::PULSANTE, 2), CStileCella().Controllo(TipoControllo::Pulsante));
    m_paramDati.SetStile(Righe(1, 1, cd::NUMERO), unita);
    m_paramDati.SetLarghezzaColonna(cd::PULSANTE, 18);
    m_paramDati.SetLarghezzaColonna(0, static_cast<int>(20 * s));
    m_paramDati.SetLarghezzaColonne(cd::LUNGHEZZA, 9, static_cast<int>(50 * s));
    m_paramDati.SetLarghezzaColonna(cd::LATO_TUBI_3, static_cast<int>(60 * s));
    m_paramDati.SetLarghezzaColonna(cd::PASSO_ALETTE, static_cast<int>(50 * s));
    m_paramDati.SetLarghezzaColonne(cd::NOTE, cd::NUMERO, static_cast<int>(150 * s));
    m_paramDati.SetLarghezzaColonna(cd::TIPO, static_cast<int>(95 * s));
    m_paramDati.SetLarghezzaColonna(cd::FLUIDO, static_cast<int>(95 * s));
    m_paramDati.SetLarghezzaColonna(cd::T_CONDENSAZIONE, static_cast<int>(90 * s));
    m_paramDati.SetRigheFisse(2);
    m_paramDati.SetNumerazione(true, false);
    m_paramDati.SetLarghezzaColonna(cd::LUNGHEZZA, static_cast<int>(62 * s));
    // Shown: the inputs, the row's coil kind and fluid (and the LUMO
    // edition's texts and refrigerant flow); the construction ids are kept
    // out of sight.
    m_paramDati.NascondiColonne(cd::NOTE, cd::NUMERO);
    m_paramDati.NascondiColonne(cd::TIPO, cd::FLUIDO, false);
    m_paramDati.NascondiColonne(cd::T_CONDENSAZIONE, cd::T_CONDENSAZIONE, false);
    if (g_nDitta == DITTA_LUMO) {
        m_paramDati.NascondiColonne(cd::RIFERIMENTO, cd::POSIZIONE, false);
        m_paramDati.NascondiColonne(cd::PORTATA_REFRIGERANTE, cd::PORTATA_REFRIGERANTE, false);
    }
    m_gridDati->Inizializza();

    CParametriGriglia& r = *m_gridRisultati->Parametri();
    r.SetNumeroColonne(cr::NUMERO);
    r.SetNumeroRighe(1);
    r.SetLarghezzaPredefinita(55);
    r.SetStile(Colonne(cr::SPUNTA, cr::SPUNTA, 1), CStileCella().Controllo(TipoControllo::Casella));
    r.SetStile(Colonne(cr::POTENZA, cr::NUMERO, 1), CStileCella().SolaLettura());
    r.SetStile(Righe(1, 1, cr::NUMERO), unita);
    r.SetLarghezzaColonna(cr::SPUNTA, 18);
    r.SetLarghezzaColonne(cr::POTENZA, cr::NUMERO, static_cast<int>(60 * s));
    // The coil code and the two-phase captions need more room than the figures.
    r.SetLarghezzaColonna(cr::CODICE, static_cast<int>(130 * s));
    r.SetLarghezzaColonne(cr::PORTATA_LIQUIDO, cr::PORTATA_LIQUIDO, static_cast<int>(80 * s));
    r.SetLarghezzaColonne(cr::SOTTORAFFREDDAMENTO, cr::SOTTORAFFREDDAMENTO, static_cast<int>(100 * s));
    r.SetRigheFisse(1);
    r.SetNumerazione(true, false);
    r.NascondiColonne(cr::RANGHI, cr::DESCRIZIONE);
    r.NascondiColonne(cr::SUPERFICIE_RANGO, cr::SUPERFICIE_RANGO);
    r.NascondiColonne(cr::COLLETTORE_IN, cr::NUMERO);
    m_gridRisultati->Inizializza();

    // The widths the user left last time.
    LeggiLarghezzeColonne(theApp().Profilo(), QStringLiteral("MultiCalcDataGrid"), m_paramDati);
    LeggiLarghezzeColonne(theApp().Profilo(), QStringLiteral("MultiCalcRisGrid"), r);
}

void CMultiCalcView::OnInitialUpdate()
{
    if (!m_barraCostruzione->ListaGeometrie()->IsCollegato())
        m_barraCostruzione->Inizializza(theApp().m_pConnBatterie ? theApp().m_pConnBatterie
                                                                 : &theApp().m_connBatterie);
    OnTabAttivato();
}

namespace {

// The batch kind of a coil calculation kind: the refrigerant coils are
// their own, every other coil is rated as a single-phase one.
int TipoBatch(int tipoCalcolo)
{
    return tipoCalcolo == TB_CONDENSATORE || tipoCalcolo == TB_EVAPORATORE ? tipoCalcolo : TB_MONOFASE;
}

} // namespace

bool CMultiCalcView::event(QEvent* evento)
{
    switch (CMessaggio::NumeroDi(evento)) {
    case WM_TAB_ATTIVATO:
        OnTabAttivato();
        static_cast<CMessaggio*>(evento)->SetRisultato(1);
        return true;
    case WM_TAB_DISATTIVATO:
        OnTabDisattivato();
        static_cast<CMessaggio*>(evento)->SetRisultato(1);
        return true;
    case WM_RIGA_CLICCATA:
        OnRigaCliccata(static_cast<int>(static_cast<CMessaggio*>(evento)->wParam()));
        static_cast<CMessaggio*>(evento)->SetRisultato(1);
        return true;
    case WM_CELLA_SPOSTATA: {
        auto* m = static_cast<CMessaggio*>(evento);
        OnPulsanteCella(static_cast<int>(m->wParam()), static_cast<int>(m->lParam()));
        m->SetRisultato(0);
        return true;
    }
    default:
        return QWidget::event(evento);
    }
}

void CMultiCalcView::OnTabAttivato()
{
    // The grids take the Shortcuts bar's width while this tab is active.
    if (QWidget* frame = window(); frame != this)
        SendMessage(frame, WM_MOSTRA_PANNELLI, 2, 0);
    if (UltimaRiga() < 2)
        m_paramDati.SetNumeroRighe(2);
    // The captions and list cells in the language now chosen first: row 2 as
    // typed is read in it.
    ImpostaGriglie();
    // Row 2 offers the calculation of the coil screen last in front, of that
    // screen's kind. Coming back while that is still the one row 2 was filled
    // from, the rows as typed, their kind and their results stay. Another
    // calculation replaces the row and becomes the batch's, and the results
    // of the former rows go, only when nothing is lost by it or the user says
    // so; a calculation refused once is not offered again. A calculation of
    // another kind takes the batch to its kind: the rows of the former kind,
    // which mean nothing in it, go with the results. Until the user lets it
    // in, nothing of it shows: not in row 2, not in the captions. A coil
    // screen entered but never typed on (no coil length) has nothing to offer.
    bool rigaDueNuova = false;
    if (m_pDoc && m_pDoc->m_geom.lunghezza > 0) {
        const int tipo = TipoBatch(m_pDoc->m_nTipoCalcolo);
        const bool altroTipo = m_base && tipo != m_nTipo;
        const QStringList digitata = TestiRiga(2);
        const QStringList documento = RigaDelDocumento(tipo);
        // The calculation row 2 was filled from is the same only with the
        // same construction: another one would rate its rows as other coils.
        const auto& propria = CalcoloProprio().CostruzionePropria();
        const CCalcoloSchermata::Costruzione trovata = CalcoloProprio().CostruzioneDelDocumento(*m_pDoc);
        const bool stessa = !altroTipo && m_rigaDocumento && *m_rigaDocumento == documento && (!propria || *propria == trovata);
        const bool rifiutata = m_rigaRifiutata && *m_rigaRifiutata == std::pair{documento, trovata};
        const bool daPerdere =
            m_rigaDocumento && (m_bRisultati || digitata != *m_rigaDocumento || (altroTipo && UltimaRiga() > 2));
        if (stessa) {
            PrendiCalcoloDocumento(tipo);
        } else if (rifiutata || (daPerdere && !SostituireRigaDue())) {
            m_rigaRifiutata = {documento, trovata};
        } else {
            // A batch with no work of the user's in it has none after: row 2 is the calculation's.
            const bool intatta = !DaSalvare();
            if (altroTipo)
                m_paramDati.SetNumeroRighe(2);
            PrendiCalcoloDocumento(tipo);
            ScriviTestiRiga(2, documento);
            m_rigaDocumento = documento;
            rigaDueNuova = true;
            m_rigaRifiutata.reset();
            m_gridRisultati->Parametri()->SetNumeroRighe(1);
            m_valutate.clear();
            m_bRisultati = false;
            if (intatta)
                SegnaSalvato();
        }
    }
    // A new row 2 is where the user goes on from; otherwise the row the user
    // left stays selected, its construction in the lists (a question
    // answered No moves nothing).
    const int riga = m_gridDati->CellaCorrente().riga;
    if (rigaDueNuova || riga < 2 || riga > UltimaRiga()) {
        OnRigaCliccata(2);
        m_gridDati->SetCellaCorrente(2, cd::LUNGHEZZA);
    } else {
        OnRigaCliccata(riga);
    }
    m_gridDati->Ridisegna();
    m_gridRisultati->Ridisegna();
}

void CMultiCalcView::ImpostaGriglie()
{
    ImpostaIntestazioni();
    {
        const QSignalBlocker blocco(m_checkSerieAria);
        m_checkSerieAria->setChecked(m_bSerieLiquido);
    }
    m_btnSerie->setVisible(m_bSerieLiquido && m_nTipo == TB_MONOFASE);
}

dim CMultiCalcView::Condizioni() const
{
    return m_base ? m_base->d : CondizioniSchermata(m_pDoc ? m_pDoc->m_dim : m_dim);
}

void CMultiCalcView::PrendiCalcoloDocumento(int tipo)
{
    const dim prima = Condizioni();
    const bool stessoTipo = tipo == m_nTipo;
    std::optional<dim> monofase;
    if (tipo != TB_MONOFASE && m_base)
        monofase = m_nTipo == TB_MONOFASE ? std::optional<dim>(m_base->d) : m_base->monofase;
    m_base = CalcoloBatch{CondizioniSchermata(m_pDoc->m_dim), m_pDoc->m_geom, m_pDoc->m_altroLiquido, monofase};
    CalcoloProprio().PrendiCostruzione(*m_pDoc);
    m_nTipo = tipo;
    if (stessoTipo)
        SvuotaCelleSenzaSignificato(prima, m_base->d);
    ImpostaGriglie();
}

bool CMultiCalcView::SostituireRigaDue()
{
    return MessageBox(TestoMultiCalc(TM_SOSTITUIRE_RIGA_DUE,
                                     "Row 2 holds another coil than the calculation screen now shows, and the rows "
                                     "typed or rated here would be lost. Replace row 2 with that coil and clear the "
                                     "results?"),
                      {}, MB_YESNO | MB_ICONQUESTION, this)
           == IDYES;
}

void CMultiCalcView::OnTabDisattivato()
{
    ScriviLarghezzeColonne(theApp().Profilo(), QStringLiteral("MultiCalcRisGrid"), *m_gridRisultati->Parametri());
    ScriviLarghezzeColonne(theApp().Profilo(), QStringLiteral("MultiCalcDataGrid"), m_paramDati);
    m_refrigerantiMotori.clear();
    m_refrigeranti.clear();
    m_freonPrimaRiga.reset();
    m_pFreon = nullptr;
}

void CMultiCalcView::Intestazioni(CParametriGriglia& p, CParametriGriglia& r,
                                  const std::function<QString(long)>& testo) const
{
    const dim d = Condizioni();
    const bool liquido = m_nTipo == TB_MONOFASE;
    const bool condensatore = m_nTipo == TB_CONDENSATORE;
    p.BloccaAggiornamenti(true);
    for (const auto& c : DIDASCALIE_DATI) {
        p.SetTesto(0, c.colonna, testo(c.id));
        p.SetTesto(1, c.colonna, QString::fromUtf8(c.unita));
    }
    static constexpr long UMIDITA[] = {72750, 72780, 72760, 72770};
    static constexpr const char* UNITA_UMIDITA[] = {"%", "°C", "g/kg", "°C"};
    const int u = std::clamp(d.tipoUmidita, 1, 4) - 1;
    p.SetTesto(0, cd::UMIDITA, testo(UMIDITA[u]));
    p.SetTesto(1, cd::UMIDITA, QString::fromUtf8(UNITA_UMIDITA[u]));
    static constexpr long DOVERE[] = {72790, 72790, 72800, 72810};
    static constexpr const char* UNITA_DOVERE[] = {"kcal/h", "kWatt", "°C", "N°"};
    const int t = std::clamp(d.tipoDato, 0, 3);
    p.SetTesto(0, cd::DOVERE, testo(DOVERE[t]));
    p.SetTesto(1, cd::DOVERE, QString::fromUtf8(UNITA_DOVERE[t]));
    const bool velocita = d.unitaPortataAria / 10 == 5;
    p.SetTesto(0, cd::PORTATA_ARIA, testo(velocita ? 72950 : 72820));
    // A face velocity is typed in m/s, whatever flow unit stands behind it.
    p.SetTesto(1, cd::PORTATA_ARIA, velocita ? QStringLiteral("m/s") : UnitaPortataAria(d));
    if (liquido) {
        static constexpr const char* UNITA_LIQUIDO[] = {"°C", "kg/s", "kg/h", "l/s", "l/h"};
        p.SetTesto(0, cd::LATO_TUBI_1, testo(72830));
        p.SetTesto(1, cd::LATO_TUBI_1, QStringLiteral("°C"));
        p.SetTesto(0, cd::LATO_TUBI_2, testo(d.unitaPortataLiquido == 0 ? 72850 : 72840));
        p.SetTesto(1, cd::LATO_TUBI_2, QString::fromUtf8(UNITA_LIQUIDO[std::clamp(d.unitaPortataLiquido, 0, 4)]));
        p.SetTesto(0, cd::LATO_TUBI_3, testo(d.tipoDatoLiquido == 0 ? 72860 : 10360));
        p.SetTesto(1, cd::LATO_TUBI_3, d.tipoDatoLiquido == 0 ? QStringLiteral("kPa") : QString());
    } else {
        const bool evaporatore = m_nTipo == TB_EVAPORATORE;
        p.SetTesto(0, cd::LATO_TUBI_1, testo(evaporatore ? 30347 : 73000));
        p.SetTesto(1, cd::LATO_TUBI_1, QStringLiteral("bar (a)"));
        p.SetTesto(0, cd::LATO_TUBI_2, testo(evaporatore ? 30357 : 73010));
        p.SetTesto(1, cd::LATO_TUBI_2, QStringLiteral("°C"));
        p.SetTesto(0, cd::LATO_TUBI_3, testo(73020));
        p.SetTesto(1, cd::LATO_TUBI_3, QStringLiteral("K"));
    }
    p.SetTesto(0, cd::NOTE, testo(g_nDitta == DITTA_LUMO ? 20010 : 20130));
    p.SetTesto(0, cd::RIFERIMENTO, testo(20030));
    p.SetTesto(0, cd::POSIZIONE, testo(20190));
    p.SetTesto(0, cd::TIPO, testo(TM_COLONNA_TIPO));
    p.SetTesto(0, cd::FLUIDO, testo(TM_COLONNA_FLUIDO));
    p.SetTesto(0, cd::PORTATA_REFRIGERANTE, testo(72840));
    p.SetTesto(1, cd::PORTATA_REFRIGERANTE, QStringLiteral("kg/h"));
    p.SetTesto(0, cd::T_CONDENSAZIONE, testo(73010));
    p.SetTesto(1, cd::T_CONDENSAZIONE, QStringLiteral("°C"));
    p.BloccaAggiornamenti(false);

    r.BloccaAggiornamenti(true);
    for (const auto& c : DIDASCALIE_RISULTATI) {
        r.SetTesto(0, c.colonna, testo(c.id));
        r.SetTesto(1, c.colonna, QString::fromUtf8(c.unita));
    }
    r.SetTesto(1, cr::PORTATA_ARIA, UnitaPortataAria(d));
    r.NascondiColonne(cr::SOTTORAFFREDDAMENTO, cr::TITOLO_USCITA, liquido && !condensatore);
    // Results shown keep the captions of the rows they are of.
    if (m_bRisultati && !m_unitaPortataRisultati.isEmpty()) {
        r.SetTesto(1, cr::PORTATA_LIQUIDO, m_unitaPortataRisultati);
        r.NascondiColonne(cr::SOTTORAFFREDDAMENTO, cr::TITOLO_USCITA, !m_bRisultatiRefrigeranti);
    }
    r.BloccaAggiornamenti(false);
}

void CMultiCalcView::CaricaTesti()
{
    if (m_barraCostruzione->ListaGeometrie()->IsCollegato())
        m_barraCostruzione->CaricaTesti();
    ImpostaIntestazioni();
}

void CMultiCalcView::ImpostaIntestazioni()
{
    Intestazioni(m_paramDati, *m_gridRisultati->Parametri(), Testo);
    // The row's coil kind and fluid are picked or typed by name; the cells keep their codes.
    m_paramDati.SetStile(Colonne(cd::TIPO, cd::TIPO, 2), CStileCella().Elenco(ScelteTipoRiga()));
    m_paramDati.SetStile(Colonne(cd::FLUIDO, cd::FLUIDO, 2),
                         CStileCella().Elenco(CLiquidiCombo::ScelteGriglia(theApp().m_pConnBatterie)));
    // Each language's captions whole, their long names on more lines.
    AdattaIntestazioniAiTesti(m_paramDati);
    AdattaIntestazioniAiTesti(*m_gridRisultati->Parametri());
    m_barraCostruzione->ImpostaTesti();
    m_checkSerieAria->setText(Testo(72660));
    m_checkSerieLiquido->setText(Testo(73160));
    m_btnCalcola->setText(TestoMultiCalc(TM_CALCOLA, "Calculate"));
    m_btnCopia->setText(TestoMultiCalc(TM_COPIA, "Copy results"));
    if (auto* cliente = TrovaControllo<QLabel>(this, 1475))
        cliente->setText(Testo(20010));
}

void CMultiCalcView::SvuotaCelleSenzaSignificato(const dim& prima, const dim& ora)
{
    // The duty column on every row, the tube-side ones on single-phase rows.
    if (m_nTipo != TB_MONOFASE)
        return;
    const int colonne[] = {cd::DOVERE, cd::LATO_TUBI_2, cd::LATO_TUBI_3};
    const bool cambiate[] = {prima.tipoDato != ora.tipoDato, prima.unitaPortataLiquido != ora.unitaPortataLiquido,
                             prima.tipoDatoLiquido != ora.tipoDatoLiquido};
    if (!cambiate[0] && !cambiate[1] && !cambiate[2])
        return;
    m_paramDati.BloccaAggiornamenti(true);
    for (int r = 3; r <= UltimaRiga(); ++r) {
        // Rows of a refrigerant coil read the tube-side columns as their own.
        const int tipo = TipoRiga(m_paramDati, r, m_nTipo);
        const int ultima = tipo == 0 || tipo == TB_MONOFASE ? 2 : 0;
        for (int i = 0; i <= ultima; ++i)
            if (cambiate[i])
                m_paramDati.SetTesto(r, colonne[i], QString());
    }
    m_paramDati.BloccaAggiornamenti(false);
}

QStringList CMultiCalcView::RigaDelDocumento(int tipo) const
{
    if (!m_pDoc)
        return {};
    const dim d = CondizioniSchermata(m_pDoc->m_dim);
    const geom& g = m_pDoc->m_geom;
    // Written on a grid of its own: the screen's shows it only once it is taken.
    CParametriGriglia p;
    p.SetNumeroColonne(m_paramDati.NumeroColonne());
    p.SetNumeroRighe(2);
    const int r = 2;
    p.SetTesto(r, cd::LUNGHEZZA, QString::number(g.lunghezza));
    p.SetTesto(r, cd::ALTEZZA, NumeroPieno(g.altezza));
    p.SetTesto(r, cd::T_ARIA, NumeroPieno(d.tAriaIngresso));
    const double umidita = d.tipoUmidita == 1 || d.tipoUmidita == 0
                               ? d.umiditaIngresso
                               : RoundTo(ConvertiUmidita(d.tAriaIngresso, d.umiditaIngresso, d, nullptr, 1), 2);
    p.SetTesto(r, cd::UMIDITA, NumeroPieno(umidita));
    switch (d.tipoDato) {
    case 1: p.SetTesto(r, cd::DOVERE, NumeroPieno(d.potenza / 860.0)); break;
    case 2: p.SetTesto(r, cd::DOVERE, NumeroPieno(d.tAriaUscita)); break;
    case 3: p.SetTesto(r, cd::DOVERE, QString::number(g.ranghi)); break;
    default: p.SetTesto(r, cd::DOVERE, QString::number(d.potenza, 'f', 0)); break;
    }
    double aria = ConvertiPortataAria(d.portataAria, d, d.tAriaIngresso, d.umiditaIngresso, nullptr, true, &d.gas);
    if (d.unitaPortataAria / 10 == 5 && g.lunghezza > 0 && g.altezza > 0.0)
        aria = d.portataAria / (g.lunghezza * 3600.0 * g.altezza / 1e6);
    p.SetTesto(r, cd::PORTATA_ARIA, NumeroPieno(RoundTo(aria, 2)));
    if (tipo == TB_MONOFASE) {
        p.SetTesto(r, cd::LATO_TUBI_1, NumeroPieno(d.tLiquidoIngresso));
        if (d.unitaPortataLiquido == 0) {
            p.SetTesto(r, cd::LATO_TUBI_2, NumeroPieno(d.tLiquidoUscita));
        } else {
            const double portata = ConvertiPortataLiquido(d.portataLiquido, d, d.tLiquidoIngresso, true);
            p.SetTesto(r, cd::LATO_TUBI_2, NumeroPieno(RoundTo(portata, 4)));
        }
        p.SetTesto(r, cd::LATO_TUBI_3,
                   d.tipoDatoLiquido == 0 ? NumeroPieno(d.potenzaLiquido) : QString::number(g.circuiti));
    } else {
        // The saturation pair as the rows' own reading writes it: the
        // pressure to 3 decimals, the temperature (which the row is rated
        // at) to 2; the half the screen computed is never shown unrounded.
        const bool evaporatore = tipo == TB_EVAPORATORE;
        p.SetTesto(r, cd::LATO_TUBI_1, NumeroFisso(evaporatore ? d.pEvaporazione : d.pCondensazione, 3));
        p.SetTesto(r, cd::LATO_TUBI_2, NumeroFisso(evaporatore ? d.tEvaporazione : d.tCondensazione, 2));
        p.SetTesto(r, cd::LATO_TUBI_3, NumeroPieno(d.surriscaldamento));
    }
    p.SetTesto(r, cd::PASSO_ALETTE, NumeroPieno(g.tuboLiscio ? 0.0 : g.passoAletta));
    p.SetTesto(r, cd::TIPO, QString::number(tipo));
    p.SetTesto(r, cd::FLUIDO, QString::number(d.liquido.id));
    ScriviCostruzioneRiga(p, r, CostruzioneDi(g));
    return TestiRigaDi(p, r);
}

void CMultiCalcView::SalvaScelteRiga(int riga, bool passo)
{
    if (riga < 2 || riga > UltimaRiga())
        return;
    const CostruzioneRiga c = m_barraCostruzione->Scelta();
    ScriviCostruzioneRiga(m_paramDati, riga, c);
    if (passo && (c.liscio || m_barraCostruzione->HaPassi()))
        m_paramDati.SetTesto(riga, cd::PASSO_ALETTE, NumeroPieno(m_barraCostruzione->Passo()));
}

QStringList CMultiCalcView::TestiRiga(int riga) const
{
    return TestiRigaDi(m_paramDati, riga);
}

void CMultiCalcView::ScriviTestiRiga(int riga, const QStringList& testi)
{
    m_paramDati.BloccaAggiornamenti(true);
    for (int c = cd::LUNGHEZZA; c <= m_paramDati.NumeroColonne() && c - cd::LUNGHEZZA < testi.size(); ++c)
        m_paramDati.SetTesto(riga, c, testi.at(c - cd::LUNGHEZZA));
    m_paramDati.BloccaAggiornamenti(false);
}

void CMultiCalcView::OnRigaCliccata(int riga)
{
    if (!m_pDoc || riga < 2 || riga > UltimaRiga())
        return;
    const CostruzioneRiga c =
        LeggiCostruzioneRiga(m_paramDati, riga).value_or(CostruzioneDi(m_base ? m_base->g : m_pDoc->m_geom));
    m_barraCostruzione->Mostra(c);
    if (c.liscio || !m_barraCostruzione->HaPassi())
        return;
    if (!m_barraCostruzione->MostraPasso(m_paramDati.Numero(riga, cd::PASSO_ALETTE))) {
        // A pitch the geometry does not offer: its first pitch, written back.
        m_barraCostruzione->ListaPassi()->setCurrentIndex(0);
        m_paramDati.SetTesto(riga, cd::PASSO_ALETTE, NumeroPieno(m_barraCostruzione->Passo()));
    }
}

void CMultiCalcView::OnPulsanteCella(int riga, int colonna)
{
    if (colonna != cd::PULSANTE || riga < 2 || riga > UltimaRiga())
        return;
    CParametriGriglia& p = m_paramDati;
    const int nuova = UltimaRiga() + 1;
    p.SetNumeroRighe(nuova);
    for (int c = cd::LUNGHEZZA; c <= p.NumeroColonne(); ++c)
        p.SetTesto(nuova, c, p.Testo(riga, c));
}

void CMultiCalcView::OnSerieLiquidoCheck(bool attivo)
{
    m_bSerieLiquido = attivo;
    if (attivo)
        m_checkSerieAria->setChecked(true);
    m_btnSerie->setVisible(attivo && m_nTipo == TB_MONOFASE);
}

void CMultiCalcView::OnSerieLiquido()
{
    if (!m_pDoc)
        return;
    CParametriGriglia& p = m_paramDati;
    const int ultima = UltimaRiga();
    if (ultima < 2)
        return;
    DatiSerieLiquido valori;
    valori.portataAria = p.Numero(2, cd::PORTATA_ARIA);
    valori.tIngressoAria = p.Numero(2, cd::T_ARIA);
    valori.datoAria = p.Numero(2, cd::DOVERE);
    valori.datoLiquido = p.Numero(2, cd::LATO_TUBI_2);
    valori.tIngressoLiquido = p.Numero(2, cd::LATO_TUBI_1);
    valori.batterie = ultima - 1;
    const dim condizioni = Condizioni();
    CDlgSerieLiquido dialogo(condizioni, valori, this);
    if (EseguiModale(dialogo) != QDialog::Accepted)
        return;
    const auto stime = StimaSerieLiquido(dialogo.Valori(), condizioni);
    if (!stime) {
        MessageBox(TestoMultiCalc(TM_SERIE_NON_DEFINITA,
                                  "These values give the series no duty or no flow: the rows were not changed."),
                   {}, MB_OK | MB_ICONWARNING, this);
        return;
    }
    m_checkSerieAria->setChecked(true);
    p.BloccaAggiornamenti(true);
    for (std::size_t i = 0; i < stime->size(); ++i) {
        const int riga = static_cast<int>(i) + 2;
        const StimaBatteria& b = (*stime)[i];
        const std::pair<int, std::optional<double>> valoriRiga[] = {{cd::T_ARIA, b.tAria},
                                                                    {cd::DOVERE, b.dovere},
                                                                    {cd::PORTATA_ARIA, b.portataAria},
                                                                    {cd::LATO_TUBI_1, b.tLiquido},
                                                                    {cd::LATO_TUBI_2, b.latoLiquido}};
        for (const auto& [colonna, valore] : valoriRiga)
            if (valore)
                p.SetTesto(riga, colonna, NumeroPieno(*valore));
    }
    p.BloccaAggiornamenti(false);
    m_gridDati->Ridisegna();
}

bool CMultiCalcView::RigheIndipendenti() const
{
    return !m_checkSerieAria->isChecked() && !m_bSerieLiquido;
}

refrigeranti::CFreon* CMultiCalcView::RefrigeranteSchermata(int codice)
{
    auto& f = m_refrigeranti[codice];
    if (!f)
        f = CreaRefrigerante(codice);
    return f.get();
}

// ------------------------------------------------------------------ the run

void CMultiCalcView::OnEseguiCalcolo()
{
    if (!m_pDoc)
        return;
    if (m_gridDati->StaModificando() && !m_gridDati->ConcludiModifica())
        return;
    m_strCliente = m_editCliente->text();
    CParametriGriglia& p = m_paramDati;

    // The run works on copies of the batch's own calculation, whatever
    // calculation the document holds now.
    CPluvinaDoc& doc = *m_pDoc;
    m_dim = Condizioni();
    m_geom = m_base ? m_base->g : doc.m_geom;
    m_geom.pRecordset = nullptr;
    // A row's design pressure is the one its own tubes and fluid give, never
    // that of the coil the calculation last rated.
    m_geom.pressioneProgetto = 0.0;
    m_geom.pMaker = &doc.m_maker;
    CompletaCostruzioneDaListe(m_geom);
    m_risultato = risultato{};
    m_dim.sicurezzaSuperficie = g_sicurezzaSuperficie;
    m_dim.sicurezzaPotenza = static_cast<int>(g_sicurezzaPotenza);
    m_dim.tipoCorrenti = g_tipoCorrenti;
    m_dim.latoAttacchi = g_latoAttacchi;
    if (!m_geom.tuboLiscio)
        doc.CaricaCoefficienti(&m_geom, false);
    m_contesto.dBase = m_dim;
    m_contesto.gBase = m_geom;
    m_contesto.tipoSchermata = m_nTipo;
    m_contesto.liquidoUtente = m_base ? m_base->liquidoUtente : doc.m_altroLiquido;
    m_contesto.modiMonofase = m_base ? m_base->monofase : std::nullopt;
    m_contesto.liquidiNoti.clear();
    m_contesto.refrigerante = [this](int codice) { return RefrigeranteSchermata(codice); };
    m_barraCostruzione->SvuotaMemoria();
    m_contesto.costruzione = [this](const CostruzioneRiga& c, QString& motivo) {
        return m_barraCostruzione->Geometria(c, m_contesto.gBase, *m_pDoc, motivo);
    };
    SetDati(&m_dim, &m_geom, &m_risultato);

    CParametriGriglia& r = *m_gridRisultati->Parametri();
    r.SetNumeroRighe(1);
    r.SetNumeroRighe(std::max(1, UltimaRiga()));
    m_nTotale = std::max(1, UltimaRiga() - 1);
    const int tipoSchermata = m_nTipo;
    r.BloccaAggiornamenti(true);
    p.BloccaAggiornamenti(true);
    m_aggiornamento.start();
    EseguiCalcolo();
    // The lists loaded the rows' constructions: they show the current row's again.
    m_barraCostruzione->SvuotaMemoria();
    OnRigaCliccata(std::max(2, m_gridDati->CellaCorrente().riga));
    p.BloccaAggiornamenti(false);
    r.BloccaAggiornamenti(false);
    m_nTipo = tipoSchermata;
    m_bRisultati = true;
    m_bCalcolatoDopoSalvataggio = true;
    // The flow column holds l/h for liquids and kg/h for refrigerants.
    const bool liquidi = m_bMonofase;
    const bool refrigeranti = m_bCondensatore || m_bEvaporatore;
    m_unitaPortataRisultati = liquidi && refrigeranti ? QStringLiteral("dm³/h | kg/h")
                              : refrigeranti          ? QStringLiteral("kg/h")
                                                      : QStringLiteral("dm³/h");
    m_bRisultatiRefrigeranti = refrigeranti;
    r.SetTesto(1, cr::PORTATA_LIQUIDO, m_unitaPortataRisultati);
    r.NascondiColonne(cr::SOTTORAFFREDDAMENTO, cr::TITOLO_USCITA, !refrigeranti);

    // The whole table, with the flow caption of this run's rows, goes to the
    // clipboard and the file, both made from one copy of it.
    auto copia = std::make_shared<const CFileGriglia::Contenuto>(CFileGriglia::CopiaDi(ParametriRisultati()));
    QApplication::clipboard()->setMimeData(new CTestoGrigliaDifferito(copia));
    SalvaRisultati(std::move(copia));
}

void CMultiCalcView::SalvaRisultati(std::shared_ptr<const CFileGriglia::Contenuto> copia)
{
    // The file is written on a thread of its own from a copy of the grid, while
    // the screen shows the rows; a write still under way from the run before ends first.
    if (m_scritturaRisultati.valid())
        m_scritturaRisultati.wait();
    const QString file = PercorsoRisultati();
    QDir().mkpath(QFileInfo(file).absolutePath());
    m_scritturaRisultati = std::async(std::launch::async, [this, file, copia = std::move(copia)]() mutable {
        const auto esito = CFileGriglia::Salva(*copia, file);
        // The last of the copy's readers frees it, off the screen's thread.
        copia.reset();
        if (esito.ok)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, file, motivo = esito.motivo] {
                MessageBox(TestoMultiCalc(TM_RISULTATI_NON_SALVATI, "The results were not stored in %1: %2")
                               .arg(QDir::toNativeSeparators(file), motivo),
                           {}, MB_OK | MB_ICONWARNING, this);
            },
            Qt::QueuedConnection);
    });
}

QString CMultiCalcView::FileRisultati() const
{
    if (m_scritturaRisultati.valid())
        m_scritturaRisultati.wait();
    return PercorsoRisultati();
}

QString CMultiCalcView::PercorsoRisultati()
{
    // The program's own folder, never whatever folder a file dialog left current.
    QString cartella = theApp().GetProfileString(QStringLiteral("Path"), QStringLiteral("Installation"));
    if (cartella.isEmpty() || !QFileInfo(cartella).isDir())
        cartella = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return QDir(cartella).filePath(QStringLiteral("risultati.gr1"));
}

bool CMultiCalcView::InizioCalcolo()
{
    if (UltimaRiga() < 2)
        return false;
    m_nProssima = 2;
    m_nPassate = 0;
    m_dPortataAriaSerie = 0.0;
    m_dPrezzoRiferimento = 0.0;
    const QString sezione = g_nDitta == DITTA_LUMO ? QStringLiteral("LUMO") : CPluvinaApp::SezioneDitta(g_nDitta);
    m_bPrezzi = theApp().GetProfileInt(sezione, QStringLiteral("Prezzi"), 0) != 0;
    // The texts the rows' cells name are those of the language in force now.
    m_testiRun = {};
    // The rows of the run before leave their places to this run's rows.
    while (!m_valutate.empty())
        m_postiValutate.push_back(m_valutate.extract(m_valutate.begin()));
    m_daConservare.reset();
    // The code cells of the rows about to be written, as they are after the grid was emptied.
    m_stileCodice = m_gridRisultati->Parametri()->StileCompleto(2, cr::CODICE);
    m_codiciMisurati.assign(static_cast<std::size_t>(UltimaRiga()) + 1, {});
    {
        const std::lock_guard blocco(m_mutexLarghezze);
        m_larghezzeCodici.clear();
    }
    m_motiviRifiuto.clear();
    m_dpSuperate.clear();
    m_paretiCambiate.clear();
    m_refrigerantiMotori.clear();
    m_freonPrimaRiga.reset();
    m_pFreon = nullptr;
    m_bMotoreFallito = false;
    m_ricercaSerie.reset();
    m_contesto.portataSerieInversa = 0.0;
    if (m_bSerieLiquido && m_nTipo == TB_MONOFASE && m_dim.unitaPortataLiquido == 0 && !AvviaSerieInversa())
        return false;

    // The engines the rows ask for.
    std::set<int> tipi;
    for (int r = 2; r <= UltimaRiga(); ++r)
        tipi.insert(TipoRiga(m_paramDati, r, m_contesto.tipoSchermata));
    m_bMonofase = tipi.count(TB_MONOFASE) > 0;
    m_bCondensatore = tipi.count(TB_CONDENSATORE) > 0;
    m_bEvaporatore = tipi.count(TB_EVAPORATORE) > 0;

    // The first row that can be rated; the rows before it are refused or empty.
    if (CaricaRiga(1, 0) == RIGA_FINE)
        return false;
    if (m_nTipo != TB_MONOFASE) {
        m_freonPrimaRiga = CreaRefrigerante(m_pDim->liquido.id);
        m_pFreon = m_freonPrimaRiga.get();
    }
    return true;
}

int CMultiCalcView::CaricaRiga(int, int)
{
    CParametriGriglia& p = m_paramDati;
    CParametriGriglia& ris = *m_gridRisultati->Parametri();
    for (;;) {
        if (m_nProssima > UltimaRiga()) {
            if (m_bSerieLiquido && (m_ricercaSerie ? NuovaPassataSerieInversa() : NuovaPassataSerie()))
                continue;
            return RIGA_FINE;
        }
        const int r = m_nProssima++;
        if (m_ricercaSerie && r >= 3) {
            const PassoSerie passo = ConcatenaSerieInversa(r);
            if (passo == PassoSerie::Fine)
                return RIGA_FINE;
            if (passo == PassoSerie::NuovaPassata)
                continue;
        }
        AriaSerie serie;
        const AriaSerie* aria = nullptr;
        if (m_checkSerieAria->isChecked() && r >= 3 && m_dPortataAriaSerie > 0.0
            && ris.Testo(r - 1, cr::SPUNTA) == QLatin1String("1")) {
            serie = {ris.Numero(r - 1, cr::T_ARIA_USCITA), ris.Numero(r - 1, cr::UR_USCITA), m_dPortataAriaSerie};
            aria = &serie;
        }
        RigaLetta letta = LeggiRiga(p, r, m_contesto, aria);
        if (letta.esito == RigaLetta::Vuota)
            continue;
        for (const auto& [colonna, testo] : letta.scritture)
            p.SetTesto(r, colonna, testo);
        if (letta.esito == RigaLetta::Rifiutata) {
            ScriviRifiuto(r, letta.motivo);
            continue;
        }
        // The tube wall and design pressure the row's own coil screen gives
        // it at the row's temperatures and pressures.
        const EsitoPareti pareti = ApplicaRegolePareti(letta.g, letta.d, letta.tipo, ConfigurazioneRun().saltaControlli);
        if (pareti.esito != EsitoPareti::Ammessa) {
            ScriviRifiuto(r, TestoMultiCalc(TM_CALCOLO_FALLITO, "Not rated: %1").arg(pareti.Rifiuto()));
            continue;
        }
        if (pareti.pressione)
            letta.g.pressioneProgetto = *pareti.pressione;
        if (const QString avviso = pareti.Avviso(); !avviso.isEmpty())
            m_paretiCambiate[r] = avviso;
        if (!aria)
            m_dPortataAriaSerie = letta.portataAria;
        *m_pDim = std::move(letta.d);
        *m_pGeom = std::move(letta.g);
        m_nTipo = letta.tipo;
        m_nRigaCorrente = r;
        return RIGA_CALCOLA;
    }
}

bool CMultiCalcView::NuovaPassataSerie()
{
    const int n = UltimaRiga();
    if (n <= 2 || m_dim.unitaPortataLiquido == 0)
        return false;
    CParametriGriglia& p = m_paramDati;
    const CParametriGriglia& ris = *m_gridRisultati->Parametri();
    const double tolleranza = 0.05 / std::max(1, g_fattoreConvergenza);
    bool concorda = true;
    for (int e = 2; e < n; ++e) {
        if (ris.Testo(e + 1, cr::SPUNTA) != QLatin1String("1"))
            return false; // a coil of the series has no result: nothing to pass on
        if (std::abs(p.Numero(e, cd::LATO_TUBI_1) - ris.Numero(e + 1, cr::T_LIQUIDO_USCITA)) >= tolleranza)
            concorda = false;
    }
    if (concorda)
        return false;
    if (!AltraPassata())
        return false;
    for (int e = 2; e < n; ++e)
        p.SetTesto(e, cd::LATO_TUBI_1, NumeroPieno(ris.Numero(e + 1, cr::T_LIQUIDO_USCITA)));
    m_nProssima = 2;
    m_dPortataAriaSerie = 0.0;
    return true;
}

bool CMultiCalcView::AltraPassata()
{
    if (++m_nPassate < MAX_PASSATE_SERIE)
        return true;
    MessageBox(TestoMultiCalc(TM_SERIE_NON_CONVERGE, "The liquid series did not settle after %1 passes.")
                   .arg(MAX_PASSATE_SERIE),
               {}, MB_OK | MB_ICONWARNING, this);
    return false;
}

bool CMultiCalcView::AvviaSerieInversa()
{
    const CParametriGriglia& p = m_paramDati;
    const int n = UltimaRiga();
    const auto mandata = NumeroCella(p.Testo(n, cd::LATO_TUBI_1));
    const auto ritorno = NumeroCella(p.Testo(2, cd::LATO_TUBI_2));
    if (!mandata || !ritorno || *mandata == *ritorno) {
        MessageBox(TestoMultiCalc(TM_SERIE_NON_DEFINITA,
                                  "These values give the series no duty or no flow: the rows were not changed."),
                   {}, MB_OK | MB_ICONWARNING, this);
        return false;
    }
    // The first flow from the series' duty; the search finds its way from any.
    DatiSerieLiquido serie;
    serie.tIngressoAria = p.Numero(2, cd::T_ARIA);
    serie.portataAria = p.Numero(2, cd::PORTATA_ARIA);
    serie.tIngressoLiquido = *mandata;
    serie.datoLiquido = *ritorno;
    serie.batterie = n - 1;
    if (m_dim.tipoDato == 2)
        serie.datoAria = p.Numero(n, cd::DOVERE);
    else
        for (int r = 2; r <= n; ++r)
            serie.datoAria += p.Numero(r, cd::DOVERE);
    m_ricercaSerie = std::make_unique<CRicercaPortataSerie>(*mandata, *ritorno,
                                                            PortataSerieStimata(serie, m_dim).value_or(1000.0));
    m_contesto.portataSerieInversa = m_ricercaSerie->Portata();
    return true;
}

CMultiCalcView::PassoSerie CMultiCalcView::ConcatenaSerieInversa(int riga)
{
    const double tolleranza = 0.05 / std::max(1, g_fattoreConvergenza);
    if (m_gridRisultati->Parametri()->Testo(riga - 1, cr::SPUNTA) != QLatin1String("1")) {
        // A coil refused for its own cells shows why in its row.
        return m_bMotoreFallito && PortataFuoriSerie() ? PassoSerie::NuovaPassata : PassoSerie::Fine;
    }
    // Past the supply temperature already: the coils left take the liquid further.
    if (m_ricercaSerie->Oltre(m_dTIngressoSerie, tolleranza))
        return ProssimaPortataSerie(m_ricercaSerie->Passata(m_dTIngressoSerie, tolleranza)) ? PassoSerie::NuovaPassata
                                                                                              : PassoSerie::Fine;
    // The inlet just found for the coil before is this coil's outlet.
    m_paramDati.SetTesto(riga, cd::LATO_TUBI_2, NumeroPieno(m_dTIngressoSerie));
    m_paramDati.SetTesto(riga - 1, cd::LATO_TUBI_1, NumeroPieno(m_dTIngressoSerie));
    return PassoSerie::Carica;
}

bool CMultiCalcView::NuovaPassataSerieInversa()
{
    if (m_gridRisultati->Parametri()->Testo(UltimaRiga(), cr::SPUNTA) != QLatin1String("1"))
        return m_bMotoreFallito && PortataFuoriSerie();
    const double tolleranza = 0.05 / std::max(1, g_fattoreConvergenza);
    return ProssimaPortataSerie(m_ricercaSerie->Passata(m_dTIngressoSerie, tolleranza));
}

bool CMultiCalcView::PortataFuoriSerie()
{
    // The engine could not rate the coil at this flow: the liquid too fast,
    // or come back too cold, too hot or too slow, bounds the flow like a
    // supply temperature on that side; any other failure ends the search.
    const std::optional<bool> troppa = TroppaPortata(m_nStatoMotore);
    return ProssimaPortataSerie(troppa ? m_ricercaSerie->Fuori(*troppa) : CRicercaPortataSerie::Esito::Impossibile);
}

bool CMultiCalcView::ProssimaPortataSerie(CRicercaPortataSerie::Esito esito)
{
    if (esito == CRicercaPortataSerie::Esito::Trovata)
        return false;
    if (esito == CRicercaPortataSerie::Esito::Impossibile) {
        const double massima =
            m_ricercaSerie->Massima() > 0.0 ? m_ricercaSerie->Massima() : m_ricercaSerie->Portata();
        MessageBox(TestoMultiCalc(TM_SERIE_IMPOSSIBILE, "The liquid series cannot reach the supply temperature of %1 "
                                                        "°C: no flow between %2 and %3 l/h gives it.")
                       .arg(Numero(m_paramDati.Numero(UltimaRiga(), cd::LATO_TUBI_1), 2),
                            QString::number(m_ricercaSerie->Minima(), 'f', 0), QString::number(massima, 'f', 0)),
                   {}, MB_OK | MB_ICONWARNING, this);
        return false;
    }
    if (!AltraPassata())
        return false;
    m_contesto.portataSerieInversa = m_ricercaSerie->Portata();
    m_nProssima = 2;
    m_dPortataAriaSerie = 0.0;
    m_bMotoreFallito = false;
    return true;
}

const CLiquido* CMultiCalcView::LiquidoSerie(const dim& d)
{
    auto& l = m_liquidiSerie[{d.liquido.id, d.tipoGlicole, d.glicole}];
    if (!l && d.liquido.id != 3 && d.liquido.id != 32)
        l = CreaLiquido(d.liquido.id, d.tipoGlicole, d.glicole);
    return l.get();
}

// A rated row's headers are sized as its screen sizes them after a run, so
// its stored calculation and data sheet carry header sizes, weight and volume.
// A row whose headers the rules cannot size keeps its results: its sheet then
// shows the weight as not known.
void CMultiCalcView::CompletaRigaCalcolata()
{
    if (!StatoConRisultati(m_nTipo, m_pRisultati->errore))
        return;
    refrigeranti::CFreon* refrigerante = nullptr;
    if (m_nTipo != TB_MONOFASE) {
        auto& f = m_refrigerantiCollettori[m_pDim->liquido.id];
        if (!f)
            f = CreaRefrigerante(m_pDim->liquido.id);
        refrigerante = f.get();
    }
    CMaker& regole = m_pGeom->pMaker ? *m_pGeom->pMaker : m_pDoc->m_maker;
    DimensionaCollettoriCorsa(regole, *m_pGeom, *m_pDim, *m_pRisultati, m_nTipo, refrigerante,
                              [this](geom& g, risultato& r) { return RivalutaRiga(g, r); });
}

CMaker* CMultiCalcView::RegoleSulThread()
{
    return m_pDoc ? &m_pDoc->m_maker : nullptr;
}

// As CompletaRigaCalcolata, the batch's coil code and CalcolaPrezzo do it
// at delivery, with the thread's rules and refrigerants.
void CMultiCalcView::CompletaRigaSulThread(CRegoleThread& regole, RigaSulThread& riga) const
{
    CMaker& maker = regole.Regole();
    const bool valutata = StatoConRisultati(riga.tipo, riga.r.errore);
    if (valutata) {
        refrigeranti::CFreon* refrigerante = riga.tipo != TB_MONOFASE ? regole.Refrigerante(riga.d.liquido.id) : nullptr;
        DimensionaCollettoriCorsa(maker, riga.g, riga.d, riga.r, riga.tipo, refrigerante,
                                  [&](geom& g, risultato& r) { return RivalutaSulThread(regole, riga, g, r); });
    }
    if (riga.g.pMaker)
        riga.g.codiceBatteria = maker.CodiceBatteria(riga.g, riga.tipo, &riga.d).toStdString();
    if (valutata && m_bPrezzi && m_pDoc)
        riga.prezzo = PrezzoGriglia(maker, m_pDoc->m_nIdCliente, riga.g, riga.d, riga.tipo, 0.0,
                                    CategoriaRiga(maker, riga.tipo, riga.d, riga.g))
                          .prezzo;
    // Its result cells too, and the width of its code: the screen's thread
    // only puts them in the grid.
    if (valutata) {
        CellePreparate preparate{CelleRisultatiRiga(riga.tipo, riga.d, riga.g, riga.r, riga.g.pMaker ? &maker : nullptr,
                                                    std::ref(regole.Testi())),
                                 {}, 0};
        if (riga.g.pMaker) {
            preparate.codice = QString::fromStdString(riga.g.codiceBatteria).trimmed();
            preparate.larghezzaCodice = LarghezzaCodice(preparate.codice);
        }
        riga.preparato = std::move(preparate);
    }
}

int CMultiCalcView::LarghezzaCodice(const QString& codice) const
{
    // Rows of the same size share their code: each code is measured once a run,
    // by whichever thread meets it first (the width is the same on every thread).
    {
        const std::lock_guard blocco(m_mutexLarghezze);
        if (const auto trovata = m_larghezzeCodici.find(codice); trovata != m_larghezzeCodici.end())
            return trovata->second;
    }
    const int larghezza = LarghezzaTestoCella(m_stileCodice, codice);
    const std::lock_guard blocco(m_mutexLarghezze);
    m_larghezzeCodici.emplace(codice, larghezza);
    return larghezza;
}

bool CMultiCalcView::RivalutaSulThread(CRegoleThread& regole, const RigaSulThread& riga, geom& g, risultato& r) const
{
    std::unique_ptr<CGenBatt> motore = CreaMotore(riga.tipo);
    if (!motore)
        return false;
    ImpostaMotore(*motore, riga.tipo, riga.d, UsoMotore::Batch, ConfigurazioneRun());
    if (auto* refrigerante = dynamic_cast<CBattRefrigerante*>(motore.get()))
        refrigerante->SetFreon(regole.Refrigerante(riga.d.liquido.id));
    ImpostaLimitiCircuiti(*motore, riga.limiti);
    motore->m_tipoBatteria = riga.tipo;
    dim d = riga.d;
    const bool valutata = RivalutazioneCon(*motore, d, riga.tipo)(g, r);
    motore->DeleteTipoGas();
    return valutata;
}

LimitiCircuiti CMultiCalcView::LimitiCircuitiRiga() const
{
    return LimitiCircuitiVapore(m_nTipo, m_pDim->liquido.id, m_pDoc ? m_pDoc->m_nIdDisegno : -1,
                                m_pGeom->tubo.tipoMateriale, m_pDim->latoAttacchi);
}

void CMultiCalcView::PreparaRiga(CGenBatt* batt, int, int stato)
{
    if (stato != RIGA_CALCOLA)
        return;
    // One at a time the batch hands the engine of its first kind: the row's own kind is taken.
    CGenBatt* motore = batt;
    const auto tipoDi = [](CGenBatt* b) {
        return dynamic_cast<CBattEvap*>(b) ? TB_EVAPORATORE : dynamic_cast<CBattCond*>(b) ? TB_CONDENSATORE : TB_MONOFASE;
    };
    if (!motore || tipoDi(motore) != m_nTipo)
        motore = m_nTipo == TB_EVAPORATORE ? m_pBattEvap : m_nTipo == TB_CONDENSATORE ? m_pBattCond : m_pBatteria;
    if (!motore)
        return;
    // Each engine has its own object of the row's refrigerant.
    PreparaRigaSulThread(*motore, m_nTipo, *m_pDim, [&](int codice) {
        auto& f = m_refrigerantiMotori[{motore, codice}];
        if (!f)
            f = CreaRefrigerante(codice);
        return f.get();
    });
}

void CMultiCalcView::PreparaRigaSulThread(CGenBatt& batt, int tipo, const dim& d,
                                          const std::function<refrigeranti::CFreon*(int)>& refrigerante) const
{
    ImpostaMotore(batt, tipo, d, UsoMotore::Batch, ConfigurazioneRun());
    if (auto* motore = dynamic_cast<CBattRefrigerante*>(&batt))
        motore->SetFreon(refrigerante(d.liquido.id));
}

void CMultiCalcView::ScriviRifiuto(int riga, const QString& motivo)
{
    CParametriGriglia& r = *m_gridRisultati->Parametri();
    if (r.NumeroRighe() < riga)
        r.SetNumeroRighe(riga);
    r.CancellaValori(CIntervalloCelle::Celle(riga, 1, riga, r.NumeroColonne()));
    m_valutate.erase(riga);
    // Not rated, not printed: its box cannot be ticked for the print.
    r.SetTesto(riga, cr::SPUNTA, QStringLiteral("0"));
    r.SetStile(CIntervalloCelle::Cella(riga, cr::SPUNTA), CStileCella().SolaLettura());
    r.SetTesto(riga, cr::POTENZA, motivo);
    r.Copri(CIntervalloCelle::Celle(riga, cr::POTENZA, riga, cr::DP_LIQUIDO));
    r.SetStile(CIntervalloCelle::Cella(riga, cr::POTENZA), CStileCella().Colore(QColor(170, 0, 0)));
}

void CMultiCalcView::ScriviRisultati(int, int stato)
{
    if (stato == RIGA_SALTA)
        return;
    CParametriGriglia& r = *m_gridRisultati->Parametri();
    const int riga = m_nRigaCorrente;
    if (r.NumeroRighe() < riga)
        r.SetNumeroRighe(riga);
    m_bMotoreFallito = !StatoConRisultati(m_nTipo, m_pRisultati->errore);
    m_nStatoMotore = m_pRisultati->errore;
    if (!m_bMotoreFallito && m_ricercaSerie && m_nTipo == TB_MONOFASE) {
        // The coil's inlet from its outlet, its flow and the heat it exchanged.
        const bool riscaldato = m_pRisultati->tUscitaGas < m_pDim->tAriaIngresso;
        m_dTIngressoSerie = TemperaturaIngressoDaBilancio(LiquidoSerie(*m_pDim), m_pDim->liquido,
                                                          m_pDim->tLiquidoUscita, m_pDim->portataLiquido,
                                                          m_pRisultati->potenza, riscaldato);
        m_pDim->tLiquidoIngresso = m_dTIngressoSerie;
    }
    // A steam coil outside its circuit limits is refused as its screen refuses it.
    const QString fuoriLimiti =
        RifiutoCircuitiVapore(LimitiCircuitiRiga(), *m_pRisultati, *m_pGeom, m_pDim->latoAttacchi == 1);
    if (m_bMotoreFallito || !fuoriLimiti.isEmpty()) {
        if (!fuoriLimiti.isEmpty()) {
            ScriviRifiuto(riga, TestoMultiCalc(TM_CALCOLO_FALLITO, "Not rated: %1").arg(fuoriLimiti));
        } else if ((m_nTipo == TB_MONOFASE && !RifiutoVelocitaLiquido(*m_pRisultati, *m_pDim, *m_pGeom, g_nPassaggi).Vuoto())
                   || !RifiutoResaNonRaggiunta(m_nTipo, *m_pRisultati, *m_pDim, *m_pGeom).isEmpty()) {
            // A refusal with the figures of its own row.
            ScriviRifiuto(riga, TestoMultiCalc(TM_CALCOLO_FALLITO, "Not rated: %1")
                                    .arg(MotivoRifiutoConCifre(m_nTipo, *m_pRisultati, *m_pDim, *m_pGeom, g_nPassaggi)));
        } else {
            // The reason of each engine status is read once a run.
            QString& motivo = m_motiviRifiuto[{m_nTipo, m_pRisultati->errore}];
            if (motivo.isEmpty())
                motivo = TestoMultiCalc(TM_CALCOLO_FALLITO, "Not rated: %1").arg(MotivoRifiuto(m_nTipo, m_pRisultati->errore));
            ScriviRifiuto(riga, motivo);
        }
        for (int c = cr::RANGHI; c <= r.NumeroColonne(); ++c)
            r.SetTesto(riga, c, QStringLiteral("NA"));
    } else {
        r.RimuoviCopertura(riga, cr::POTENZA);
        r.SetStile(CIntervalloCelle::Cella(riga, cr::POTENZA), CStileCella(), CParametriGriglia::ModoStile::Sostituisci);
        r.SetStile(CIntervalloCelle::Cella(riga, cr::SPUNTA), CStileCella(), CParametriGriglia::ModoStile::Sostituisci);
        ScriviRigaRisultati(riga);
        if (RecordConsegnati())
            m_daConservare = {riga, m_nTipo};
        else
            m_valutate[riga] = {m_nTipo, *m_pDim, *m_pGeom, *m_pRisultati};
        // As the coil screen warns of it: the cell stands out and the run's end names the row.
        const bool oltre = m_nTipo == TB_MONOFASE && DpLiquidoOltreRichiesto(*m_pDim, *m_pRisultati);
        r.SetStile(CIntervalloCelle::Cella(riga, cr::DP_LIQUIDO),
                   oltre ? CStileCella().Sfondo(QColor(255, 200, 200)).Grassetto(true) : CStileCella(),
                   CParametriGriglia::ModoStile::Sostituisci);
        if (oltre)
            m_dpSuperate[riga] = {m_pRisultati->dpLiquido, m_pDim->potenzaLiquido};
        else
            m_dpSuperate.erase(riga);
    }
    // The grids stay locked through the run; the rows written show a few times a second.
    if (m_aggiornamento.elapsed() > 300) {
        r.BloccaAggiornamenti(false);
        r.BloccaAggiornamenti(true);
        m_aggiornamento.restart();
    }
}

void CMultiCalcView::ConservaRiga(dim&& d, geom&& g, const risultato& r)
{
    const auto riga = std::exchange(m_daConservare, std::nullopt);
    if (!riga)
        return;
    // Rows come in their order: each goes in at the end, in a place the run
    // before left free when there is one.
    const bool inCoda = m_valutate.empty() || std::prev(m_valutate.end())->first < riga->first;
    if (!inCoda || m_postiValutate.empty()) {
        m_valutate.insert_or_assign(m_valutate.end(), riga->first, RigaValutata{riga->second, std::move(d), std::move(g), r});
        return;
    }
    auto posto = std::move(m_postiValutate.back());
    m_postiValutate.pop_back();
    posto.key() = riga->first;
    RigaValutata& v = posto.mapped();
    v.tipo = riga->second;
    v.d = std::move(d);
    v.g = std::move(g);
    v.r = r;
    m_valutate.insert(m_valutate.end(), std::move(posto));
}

void CMultiCalcView::ScriviRigaRisultati(int riga)
{
    CParametriGriglia& p = *m_gridRisultati->Parametri();
    // A row of a liquid series searched by flow has its inlet found here, after its thread.
    if (const auto* preparate = std::any_cast<CellePreparate>(&PreparatoRiga()); preparate && !m_ricercaSerie) {
        if (riga < static_cast<int>(m_codiciMisurati.size()))
            m_codiciMisurati[static_cast<std::size_t>(riga)] = {preparate->codice, preparate->larghezzaCodice};
        return ScriviCelleRisultati(p, riga, preparate->celle);
    }
    ScriviCelleRisultati(p, riga,
                         CelleRisultatiRiga(m_nTipo, *m_pDim, *m_pGeom, *m_pRisultati, m_pGeom->pMaker, std::ref(m_testiRun)));
}

void CMultiCalcView::CalcolaPrezzo(int)
{
    CParametriGriglia& p = *m_gridRisultati->Parametri();
    const int riga = m_nRigaCorrente;
    const auto nessunPrezzo = [&] { p.SetTesto(riga, cr::INDICE_PREZZO, QStringLiteral("NA")); };
    // A row refused (by its engine or by its circuit limits) has no price.
    if (!m_pDoc || p.Testo(riga, cr::SPUNTA) != QLatin1String("1") || !m_bPrezzi)
        return nessunPrezzo();
    CPluvinaDoc& doc = *m_pDoc;
    // The row's own category, as its data sheet prices it (on its batch thread, when it was finished there).
    infoPrezzo prezzo;
    if (RigaCompletataSulThread())
        prezzo.prezzo = PrezzoRiga();
    else
        prezzo = PrezzoGriglia(doc, *m_pGeom, *m_pDim, m_nTipo, 0.0, CategoriaRiga(doc.m_maker, m_nTipo, *m_pDim, *m_pGeom));
    if (prezzo.prezzo <= 0.0)
        return nessunPrezzo();
    if (riga == 2) {
        m_dPrezzoRiferimento = prezzo.prezzo;
        p.SetTesto(riga, cr::INDICE_PREZZO, QStringLiteral("100"));
        return;
    }
    // Without a price of row 2 in this run there is nothing to compare with.
    if (m_dPrezzoRiferimento <= 0.0)
        return nessunPrezzo();
    p.SetTesto(riga, cr::INDICE_PREZZO, Numero(prezzo.prezzo / m_dPrezzoRiferimento * 100.0, 2));
}

void CMultiCalcView::FineCalcolo(int)
{
    m_postiValutate.clear();
    m_ricercaSerie.reset();
    m_contesto.portataSerieInversa = 0.0;
    m_liquidiSerie.clear();
    m_refrigerantiMotori.clear();
    m_freonPrimaRiga.reset();
    m_pFreon = nullptr;
    // Each row's coil code read whole, however narrow the user left its column.
    AllargaColonneAiTesti(*m_gridRisultati->Parametri(), cr::CODICE, cr::CODICE,
                          [this](int riga, int, const CStileCella& stile, const QString& testo) -> std::optional<int> {
                              if (riga >= static_cast<int>(m_codiciMisurati.size()))
                                  return std::nullopt;
                              const auto& [codice, larghezza] = m_codiciMisurati[static_cast<std::size_t>(riga)];
                              if (codice.isEmpty() || codice != testo || stile != m_stileCodice)
                                  return std::nullopt;
                              return larghezza;
                          });
    m_codiciMisurati.clear();
    m_gridRisultati->Ridisegna();
    m_gridDati->Ridisegna();
    if (!m_paretiCambiate.empty()) {
        QStringList righe;
        for (const auto& [riga, avviso] : m_paretiCambiate)
            righe << QStringLiteral("%1: %2").arg(riga).arg(avviso);
        MessageBox(TestoMultiCalc(TM_PARETI_CAMBIATE, "The design rules changed the tube wall of rows:\n%1")
                       .arg(righe.join(QLatin1Char('\n'))),
                   {}, MB_OK | MB_ICONINFORMATION, this);
    }
    if (m_dpSuperate.empty())
        return;
    QStringList righe;
    for (const auto& [riga, dp] : m_dpSuperate)
        righe << QStringLiteral("%1 (%2 kPa > %3 kPa)").arg(QString::number(riga), NumeroFisso(dp.first, 2), NumeroFisso(dp.second, 1));
    MessageBox(TestoMultiCalc(TM_DP_SUPERATA, "The liquid pressure drop exceeds the one required in rows: %1")
                   .arg(righe.join(QStringLiteral(", "))),
               {}, MB_OK | MB_ICONWARNING, this);
}

void CMultiCalcView::OnCopiaRisultati()
{
    // The text is made off this thread: a long grid does not hold up the screen.
    QApplication::clipboard()->setMimeData(new CTestoGrigliaDifferito(CFileGriglia::CopiaDi(ParametriRisultati())));
}

// ------------------------------------------------------------------ commands

std::optional<CVistaTab::StatoComando> CMultiCalcView::OnAggiornaComando(int id) const
{
    switch (id) {
    case ID_STAMPA:
    case ID_ESPORTA_EXCEL:
    case ID_STAMPA_GRIGLIA:
    case ID_STAMPA_TUTTI: return StatoComando{m_bRisultati, false};
    default: return std::nullopt;
    }
}

QString CMultiCalcView::ChiediFile(bool salva, const QString& filtro, const QString& estensione)
{
    if (salva)
        return ChiediFileDaScrivere(this, filtro, estensione);
    QFileDialog dialogo(this, {}, {}, filtro);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setDefaultSuffix(estensione);
    if (EseguiModale(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().constFirst();
}

void CMultiCalcView::OnSalvaGriglia()
{
    const QString file =
        ChiediFile(true, TestoMultiCalc(TM_FILTRO, "MultiCalc data grid (*.gr1)"), QStringLiteral("gr1"));
    if (!file.isEmpty())
        SalvaGriglia(file);
}

void CMultiCalcView::OnApriGriglia()
{
    const QString file =
        ChiediFile(false, TestoMultiCalc(TM_FILTRO, "MultiCalc data grid (*.gr1)"), QStringLiteral("gr1"));
    if (!file.isEmpty())
        ApriGriglia(file);
}

bool CMultiCalcView::SalvaGriglia(const QString& file)
{
    if (m_gridDati->StaModificando() && !m_gridDati->ConcludiModifica())
        return false;
    const auto esito = CFileGriglia::Salva(m_paramDati, file, DocumentoFile());
    if (!esito.ok) {
        MessageBox(TestoMultiCalc(TM_FILE_NON_SALVATO, "%1 was not saved: %2")
                       .arg(QDir::toNativeSeparators(file), esito.motivo),
                   {}, MB_OK | MB_ICONWARNING, this);
        return false;
    }
    SegnaSalvato();
    return true;
}

CFileGriglia::Documento CMultiCalcView::DocumentoFile() const
{
    // The batch's header: the customer of the screen, the rest as its
    // grid's print window last gave it.
    CFileGriglia::Documento d{QLatin1String(file_batch::CALCOLI_MULTIPLI), {}};
    IntestazioneOfferta i = m_intestazioneGriglia;
    i.cliente = m_editCliente->text();
    for (const CampoIntestazione& c : kCampiIntestazione)
        d.campi.insert(QLatin1String(c.nome), i.*c.testo);
    for (const CampoCondizioni& c : kCampiCondizioni)
        d.campi.insert(QLatin1String(c.nome), i.condizioni.*c.testo);
    // What its columns mean: the rows are read so again when it is opened.
    d.campi.insert(QStringLiteral("tipoBatteria"), QString::number(m_nTipo));
    const dim condizioni = Condizioni();
    for (const ModoColonne& m : kModiColonne)
        d.campi.insert(QLatin1String(m.nome), QString::number(condizioni.*m.modo));
    return d;
}

bool CMultiCalcView::ApriGriglia(const QString& file)
{
    // A file that is not a whole saved grid of ours loads nothing; nor does
    // one of another screen, which says where it opens.
    CParametriGriglia letta;
    std::optional<CFileGriglia::Documento> documento;
    const auto esito = file_batch::Carica(
        letta, file, file_batch::CALCOLI_MULTIPLI, documento,
        TestoMultiCalc(TM_FILE_DEL_VAPORE, "it holds a steam-condensate system, which opens on the steam-condensate "
                                           "systems screen"),
        TestoMultiCalc(TM_FILE_DI_ALTRO, "it holds no multiple calculations"));
    if (!esito.ok) {
        MessageBox(TestoMultiCalc(TM_FILE_NON_CARICATO, "%1 was not loaded: %2")
                       .arg(QDir::toNativeSeparators(file), esito.motivo),
                   {}, MB_OK | MB_ICONWARNING, this);
        return false;
    }
    m_paramDati.SetDati(letta.Dati());
    m_paramDati.Stampa() = letta.Stampa();
    m_paramDati.SetSolaLettura(letta.SolaLettura());
    m_paramDati.SetRigheFisse(letta.RigheFisse());
    m_paramDati.SetNumerazione(letta.NumeraRighe(), letta.NumeraColonne());
    // The header it was saved with (a file saved before kept none).
    IntestazioneOfferta i;
    if (documento) {
        for (const CampoIntestazione& c : kCampiIntestazione)
            i.*c.testo = documento->campi.value(QLatin1String(c.nome));
        for (const CampoCondizioni& c : kCampiCondizioni)
            i.condizioni.*c.testo = documento->campi.value(QLatin1String(c.nome));
    }
    m_intestazioneGriglia = i;
    m_editCliente->setText(i.cliente);
    // Its rows mean what they meant when it was saved.
    if (documento && m_pDoc) {
        if (!m_base) {
            m_base = CalcoloBatch{Condizioni(), m_pDoc->m_geom, m_pDoc->m_altroLiquido};
            CalcoloProprio().PrendiCostruzione(*m_pDoc);
        }
        for (const ModoColonne& m : kModiColonne)
            if (const QString v = documento->campi.value(QLatin1String(m.nome)); !v.isEmpty())
                m_base->d.*m.modo = v.toInt();
        if (const int tipo = documento->campi.value(QStringLiteral("tipoBatteria")).toInt(); tipo == TB_MONOFASE
            || tipo == TB_EVAPORATORE || tipo == TB_CONDENSATORE)
            m_nTipo = tipo;
    }
    m_gridDati->SetParametri(&m_paramDati);
    m_gridDati->Inizializza();
    if (m_paramDati.NumeroColonne() < cd::NUMERO)
        m_paramDati.SetNumeroColonne(cd::NUMERO);
    if (m_paramDati.NumeroRighe() < 1)
        m_paramDati.SetNumeroRighe(1);
    m_gridRisultati->Parametri()->SetNumeroRighe(1);
    m_valutate.clear();
    m_bRisultati = false;
    ImpostaGriglie();
    m_gridDati->Ridisegna();
    SegnaSalvato();
    return true;
}

QStringList CMultiCalcView::Contenuto() const
{
    QStringList c{m_editCliente->text()};
    for (int r = 2; r <= UltimaRiga(); ++r)
        c << TestiRiga(r);
    return c;
}

void CMultiCalcView::SegnaSalvato()
{
    m_contenutoSalvato = Contenuto();
    m_bCalcolatoDopoSalvataggio = false;
}

bool CMultiCalcView::DaSalvare() const
{
    return m_bCalcolatoDopoSalvataggio || Contenuto() != m_contenutoSalvato;
}

bool CMultiCalcView::PuoChiudere()
{
    if (m_gridDati->StaModificando())
        m_gridDati->ConcludiModifica();
    if (!DaSalvare())
        return true;
    switch (MessageBox(TestoMultiCalc(TM_NON_SALVATI, "The multiple calculations hold rows that were not saved. "
                                                      "Save them to a file before closing?"),
                       {}, MB_YESNOCANCEL | MB_ICONQUESTION, this)) {
    case IDYES: {
        const QString file =
            ChiediFile(true, TestoMultiCalc(TM_FILTRO, "MultiCalc data grid (*.gr1)"), QStringLiteral("gr1"));
        return !file.isEmpty() && SalvaGriglia(file);
    }
    case IDNO: return true;
    default: return false;
    }
}
