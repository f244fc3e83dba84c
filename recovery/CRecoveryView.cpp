#include "CRecoveryView.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QRegularExpression>
#include <QSet>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "CDAOCombo.h"
#include "CEditHNum.h"
#include "CGenGridWnd.h"
#include "CGeometriaC.h"
#include "CLabel.h"
#include "CLiquidiCombo.h"
#include "CParametriGriglia.h"
#include "ColonneAiTesti.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CRegoleRecuperoMaker.h"
#include "CStampaRecuperi.h"
#include "CTrackLookButton.h"
#include "DatiCalcolo.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "LimitiMoltiplicatore.h"
#include "PrezziEdizione.h"
#include "Messaggi.h"

namespace {

// Each geometry once. An edition may list one pattern under one name more
// than once (LUMO lists 94 and 84, the geometries its coil screens open on,
// beside its own 6 and 8): the list offers the first row of each name; the
// others stay in it, hidden and out of reach of the keys, so that a stored
// project naming one of them still opens on it.
void OgniGeometriaUnaVolta(QComboBox& lista)
{
    auto* modello = qobject_cast<QStandardItemModel*>(lista.model());
    auto* vista = qobject_cast<QListView*>(lista.view());
    if (!modello || !vista)
        return;
    QSet<QString> nomi;
    for (int i = 0; i < lista.count(); ++i) {
        const QString nome = lista.itemText(i);
        const bool ripetuta = nomi.contains(nome);
        nomi.insert(nome);
        modello->item(i)->setEnabled(!ripetuta);
        vista->setRowHidden(i, ripetuta);
    }
}

const QColor kRosso(192, 0, 0);
const QColor kBlu(0, 0, 192);
constexpr int kBitmapAiuto = 2860;
constexpr int kGlicoli[] = {30120, 30135, 30130, 30145};
constexpr long TESTO_NOTA_SALVATAGGIO = 215060;

// Captions by text id (the labels of the two sides and of the options).
struct Didascalia {
    int id;
    long testo;
};
constexpr Didascalia kDidascalie[] = {
    {1001, 10150}, {1004, 10150}, {1002, 10140}, {1005, 10140}, {1333, 70410}, {1334, 70410},
    {1003, 70420}, {1006, 70420}, {1014, 30880}, {1015, 30880}, {1214, 70120}, {1220, 48170},
    {1222, 48170}, {1221, 48180}, {1223, 48180}, {1335, 48160}, {1227, 78120}, {1210, 10130},
    {1215, 10450}, {1211, 10100}, {1228, 78760},
};

template <class T>
T* Controllo(T* c, int id)
{
    ImpostaIdControllo(c, id);
    return c;
}

QString Testo(long id) { return g_language.GetText(id); }

CIntervalloCelle Colonne(int prima, int ultima)
{
    return {0, prima, 0, ultima, CIntervalloCelle::Tipo::Colonne};
}

// A caption with its unit, unless the text already ends with it.
QString ConUnita(QString testo, const char* unita)
{
    const QString u = QString::fromUtf8(unita);
    // A caption that names its unit already (its "/" perhaps joined below) keeps it once.
    if (!u.isEmpty() && !QString(testo).remove(QChar(0x2060)).endsWith(u.trimmed())) testo += u;
    // A unit is one word: a wrapped caption breaks before it, never after its "/".
    static const QRegularExpression barra(QStringLiteral("/(?!\u2060)"));
    testo.replace(barra, QStringLiteral("/\u2060"));
    return testo;
}

} // namespace

CRecoveryView::CRecoveryView(CPluvinaDoc* documento, QWidget* genitore)
    : QWidget(genitore), m_pDoc(documento), m_regoleDocumento(std::make_unique<CRegoleRecuperoMaker>(documento->m_maker))
{
    ImpostaIdControllo(this, 286);
    // The edition's default multiplier, within the range a price is made with (none: the least).
    m_dMoltiplicatore = std::clamp(MoltiplicatorePredefinito(theApp().Profilo(), g_nDitta), MOLTIPLICATORE_MINIMO,
                                   MOLTIPLICATORE_MASSIMO);
    CreaControlli();
    DichiaraComandi();
}

void CRecoveryView::DichiaraComandi()
{
    GestisciComando(ID_CALCOLA, [this] { OnCalcola(); });
    GestisciComando(ID_APRI, [this] { OnApri(); });
    GestisciComando(ID_STAMPA, [this] { OnStampa(); });
    GestisciComando(ID_NUOVO, [this] { OnNuovo(); });
    GestisciComando(ID_INVIO, [this] { focusNextChild(); });
}

CRecoveryView::~CRecoveryView()
{
    // The input grid's column widths for the next time.
    if (m_grigliaIngresso) {
        for (int c = 1; c <= 9; ++c)
            theApp().WriteProfileInt(m_strSezioneGriglia, QStringLiteral("C%1").arg(c),
                                     m_grigliaIngresso->Parametri()->LarghezzaColonna(c));
    }
}

QString CRecoveryView::SezioneOfferta(int ditta)
{
    return ditta == DITTA_FENDRIX ? QStringLiteral("FENDRIX") : QStringLiteral("JOV");
}

QWidget* CRecoveryView::CreaLato(Lato& l, bool ripresa)
{
    // Ids: supply first, return second.
    const auto id = [ripresa](int mandata, int ripresaId) { return ripresa ? ripresaId : mandata; };
    l.geometria = Controllo(new CGeometriaC(this), id(1010, 1012));
    l.geometria->SetIdNotifica(ripresa ? 2 : 1);
    l.tubo = Controllo(new CDAOCombo(this), id(1050, 1051));
    l.aletta = Controllo(new CDAOCombo(this), id(1070, 1073));
    l.passo = Controllo(new CDAOCombo(this), id(1078, 1079));
    l.collettore = Controllo(new CDAOCombo(this), id(1071, 1074));
    l.telaio = Controllo(new CDAOCombo(this), id(1072, 1077));
    l.etichetta = Controllo(new CLabel(this), id(1011, 1013));
    l.etichetta->SetTextColor(ripresa ? kBlu : kRosso);
    l.lTubo = Controllo(new QLabel(this), id(1001, 1004));
    l.lAletta = Controllo(new QLabel(this), id(1002, 1005));
    l.lPasso = Controllo(new QLabel(this), id(1014, 1015));
    l.lCollettore = Controllo(new QLabel(this), id(1003, 1006));
    l.lTelaio = Controllo(new QLabel(this), id(1333, 1334));
    connect(l.tubo, &QComboBox::activated, this, [this, ripresa] { OnSelchangeTubo(ripresa); });
    connect(l.passo, &QComboBox::activated, this, [this, ripresa] { OnSelchangePassoAlette(ripresa); });
    connect(l.aletta, &QComboBox::activated, this, [this, ripresa] { OnSelchangeAletta(ripresa); });
    return l.geometria;
}

void CRecoveryView::CreaControlli()
{
    auto* principale = new QVBoxLayout(this);

    // The construction lists of each side in two lines of three, supply on
    // top: each list as wide as its longest entry.
    auto* costruzione = new QGridLayout;
    for (const bool ripresa : {false, true}) {
        Lato& l = LatoDi(ripresa);
        CreaLato(l, ripresa);
        const int r = ripresa ? 4 : 0;
        QWidget* riga[] = {l.etichetta, l.lTubo, l.lAletta, l.lPasso, l.lCollettore, l.lTelaio};
        QComboBox* liste[] = {l.geometria, l.tubo, l.aletta, l.passo, l.collettore, l.telaio};
        for (int c = 0; c < 6; ++c) {
            liste[c]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            liste[c]->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
            costruzione->addWidget(riga[c], r + 2 * (c / 3), c % 3);
            costruzione->addWidget(liste[c], r + 2 * (c / 3) + 1, c % 3);
        }
    }
    for (int c = 0; c < 3; ++c) costruzione->setColumnStretch(c, 1);
    principale->addLayout(costruzione);

    auto* centro = new QHBoxLayout;
    auto etichetta = [this](int id) {
        auto* l = Controllo(new QLabel(this), id);
        return l;
    };
    auto numero = [this](int id, bool decimali, double minimo, double massimo) {
        auto* e = Controllo(new CEditHNum(this), id);
        e->SetDouble(decimali);
        e->SetLimiti(minimo, massimo);
        return e;
    };

    // The loop liquid.
    auto* liquido = new QGridLayout;
    m_fluido = Controllo(new CLiquidiCombo(this), 1094);
    m_tipoGlicole = Controllo(new QComboBox(this), 1075);
    m_glicole = numero(1076, true, 0.0, 100.0);
    m_puntoCongelamento = Controllo(new QLabel(this), 1035);
    m_dpMax = numero(1034, true, 0.0, 10000.0);
    liquido->addWidget(etichetta(1210), 0, 0);
    liquido->addWidget(m_fluido, 0, 1, 1, 2);
    liquido->addWidget(etichetta(1215), 1, 0);
    liquido->addWidget(m_tipoGlicole, 1, 1);
    auto* percentuale = new QHBoxLayout;
    percentuale->addWidget(m_glicole);
    percentuale->addWidget(new QLabel(QStringLiteral("%"), this));
    percentuale->addWidget(m_puntoCongelamento);
    liquido->addLayout(percentuale, 1, 2);
    liquido->addWidget(etichetta(1211), 2, 0, 1, 2);
    liquido->addWidget(m_dpMax, 2, 2);
    centro->addLayout(liquido, 3);

    // Selection options.
    auto* opzioni = new QGridLayout;
    m_opzioni = Controllo(new CLabel(this), 1228);
    m_opzioni->SetFontBold(true);
    m_efficienzaMin = numero(1041, true, 0.0, 99.99);
    m_moltiplicatore = numero(1036, true, 0.0, 1000.0);
    m_checkFuoritutto = Controllo(new QCheckBox(this), 1552);
    m_checkVerifica = Controllo(new QCheckBox(this), 1553);
    m_checkEco = Controllo(new QCheckBox(this), 1554);
    m_aiutoEfficienza = Controllo(new CTrackLookButton(this), 1146);
    m_aiutoEco = Controllo(new CTrackLookButton(this), 1147);
    for (CTrackLookButton* b : {m_aiutoEfficienza, m_aiutoEco}) {
        b->LoadBitmaps(kBitmapAiuto);
        b->SetBitmapOnly(true);
        b->setFixedSize(20, 20);
    }
    opzioni->addWidget(m_opzioni, 0, 0, 1, 3);
    opzioni->addWidget(etichetta(1227), 1, 0);
    opzioni->addWidget(m_efficienzaMin, 1, 1);
    opzioni->addWidget(m_aiutoEfficienza, 1, 2);
    opzioni->addWidget(etichetta(1214), 2, 0);
    opzioni->addWidget(m_moltiplicatore, 2, 1);
    opzioni->addWidget(m_checkFuoritutto, 3, 0, 1, 2);
    opzioni->addWidget(m_checkVerifica, 4, 0, 1, 2);
    opzioni->addWidget(m_checkEco, 5, 0, 1, 2);
    opzioni->addWidget(m_aiutoEco, 5, 2);
    centro->addLayout(opzioni, 2);

    // Verification air.
    auto* verifica = new QGroupBox(this);
    ImpostaIdControllo(verifica, 1335);
    auto* v = new QGridLayout(verifica);
    v->addWidget(etichetta(1222), 0, 0);
    v->addWidget(etichetta(1223), 1, 0);
    for (int i = 0; i < 4; ++i) {
        const bool umidita = i % 2 == 1;
        m_verifica[i] = numero(1037 + i, true, umidita ? 0.0 : -100.0, umidita ? 100.0 : 200.0);
        v->addWidget(m_verifica[i], i / 2, 1 + 2 * (i % 2));
        v->addWidget(new QLabel(umidita ? QStringLiteral("%") : QStringLiteral("°C"), verifica), i / 2, 2 + 2 * (i % 2));
    }
    centro->addWidget(verifica, 3);
    principale->addLayout(centro);

    m_grigliaIngresso = Controllo(new CGenGridWnd(this), 1158);
    principale->addWidget(m_grigliaIngresso);

    auto* modelli = new QGridLayout;
    m_modelloMandata = Controllo(new QLabel(this), 1224);
    m_modelloRipresa = Controllo(new QLabel(this), 1225);
    modelli->addWidget(etichetta(1220), 0, 0);
    modelli->addWidget(m_modelloMandata, 0, 1);
    modelli->addWidget(etichetta(1221), 1, 0);
    modelli->addWidget(m_modelloRipresa, 1, 1);
    modelli->setColumnStretch(1, 1);
    // There is no save command: the user learns where the project is stored.
    m_notaSalvataggio = new QLabel(this);
    m_notaSalvataggio->setWordWrap(true);
    modelli->addWidget(m_notaSalvataggio, 2, 0, 1, 2);
    principale->addLayout(modelli);

    m_grigliaRisultati = Controllo(new CGenGridWnd(this), 1159);
    m_grigliaRisultati->setMinimumSize(385, 165);
    principale->addWidget(m_grigliaRisultati, 1);
    // The length and height captions say whether the sizes are finned or overall.
    connect(m_checkFuoritutto, &QCheckBox::toggled, this, [this] { ImpostaTesti(); });
    // The freezing point follows the liquid as it is chosen.
    connect(m_fluido, &QComboBox::currentIndexChanged, this, [this] { AggiornaPuntoCongelamento(); });
    connect(m_tipoGlicole, &QComboBox::currentIndexChanged, this, [this] { AggiornaPuntoCongelamento(); });
    connect(m_glicole, &QLineEdit::editingFinished, this, [this] { AggiornaPuntoCongelamento(); });
    // The coil lines name the pair of the current cell: the pair a print takes.
    connect(m_grigliaRisultati, &CGrigliaWnd::cellaCorrenteCambiata, this, [this](int riga, int) {
        if (riga > 0) MostraModelli((riga - 1) / m_nRighePerSoluzione);
    });
    connect(m_grigliaIngresso, &CGrigliaWnd::cellaCambiata, this, [this](int riga, int colonna) {
        if (colonna == 1) SendMessage(this, WM_CELLA_RECUPERO, (1u << 16) | static_cast<unsigned>(riga), 1);
    });
}

void CRecoveryView::OnInitialUpdate()
{
    CPluvinaApp& app = theApp();
    ADOConn* batterie = app.m_pConnBatterie ? app.m_pConnBatterie : &app.m_connBatterie;
    m_fluido->SetColumns(batterie, 0, 1);
    m_fluido->Open(QStringLiteral("LIQUID: FILTRO SU FASE"), CDAOCombo::SORGENTE_QUERY, 1);
    m_fluido->Load();
    m_fluido->SetNotifica(true);
    m_fluido->SelectValue(1);
    for (const bool ripresa : {false, true}) {
        Lato& l = LatoDi(ripresa);
        l.telaio->SetColumns(batterie, 0, 2);
        l.telaio->SetLangCol(1, 2);
        l.telaio->Open(QStringLiteral("TELAIO: SPESSORE E MATERIALE"), CDAOCombo::SORGENTE_QUERY, g_nDitta);
        const int colonne[] = {4, 2};
        const QString decorazioni[] = {QStringLiteral(";mm"), QString()};
        l.telaio->Load(2, colonne, decorazioni);
        l.geometria->Init(batterie, l.passo, l.tubo, l.aletta, nullptr, l.telaio, l.collettore, false);
        OgniGeometriaUnaVolta(*l.geometria);
        // Geometry 2 where the edition has it; an edition without it (LUMO)
        // starts on its first geometry rather than on empty lists.
        if (!l.geometria->SelectValue(2) && l.geometria->count() > 0)
            l.geometria->setCurrentIndex(0);
        l.geometria->CaricaComboDipendenti();
        OnSelchangeGeometria(ripresa);
    }
    ImpostaGriglie();
    ImpostaGrigliaRisultati();
    m_mandata.etichetta->SetFontBold(true);
    ImpostaTesti();
    ScriviDati();
    m_bInizializzata = true;
}

void CRecoveryView::ImpostaGriglie()
{
    CParametriGriglia& p = *m_grigliaIngresso->Parametri();
    p.SetNumeroRighe(2);
    p.SetNumeroColonne(9);
    p.SetLarghezzaPredefinita(60);
    p.SetLarghezzaColonna(0, 150);
    p.SetNumerazione(false, false);
    CStileCella intestazione;
    intestazione.m_aCapo = true;
    p.SetStileIntestazioneColonne(intestazione);
    CStileCella unita;
    unita.Controllo(TipoControllo::Elenco);
    unita.m_scelte = QString::fromUtf8(SCELTE_UNITA);
    unita.m_colonnaChiave = 0;
    unita.m_colonnaTesto = 1;
    p.SetStile(Colonne(1, 1), unita);
    CStileCella numeri;
    numeri.Numero(FormatoNumero::Generale, 2);
    p.SetStile(Colonne(2, 9), numeri);
    // Widths the user left last time, until the first one missing.
    for (int c = 1; c <= 8; ++c) {
        const int w = theApp().GetProfileInt(m_strSezioneGriglia, QStringLiteral("C%1").arg(c), -1);
        if (w < 0) break;
        p.SetLarghezzaColonna(c, w);
    }
    // The unit list shows its first entry and the values 0 from the start, as after "Nuovo".
    AzzeraIngressi();
    m_grigliaIngresso->Inizializza();
}

void CRecoveryView::ImpostaGrigliaRisultati()
{
    CParametriGriglia& p = *m_grigliaRisultati->Parametri();
    p.SetNumeroRighe(0);
    p.SetNumeroColonne(30);
    p.NascondiColonne(14, 30);
    p.SetLarghezzaColonna(0, 30);
    p.SetLarghezzaPredefinita(78);
    p.SetSolaLettura(true);
    CStileCella intestazione;
    intestazione.m_aCapo = true;
    p.SetStileIntestazioneColonne(intestazione);
    // Decimals of each column as the values are rounded (the liquid flow as it comes).
    constexpr int decimali[] = {1, 1, 2, 2, 2, 2, 2, -1, 1, 2, 2, 2, 2};
    for (int c = 1; c <= 13; ++c) {
        CStileCella numero;
        if (decimali[c - 1] >= 0) numero.Numero(FormatoNumero::Fisso, decimali[c - 1]);
        else numero.Numero(FormatoNumero::Generale, 2);
        if (c == 2 || c == 7 || c == 12) numero.Sfondo(QColor(255, 250, 220));
        p.SetStile(Colonne(c, c), numero);
    }
    m_grigliaRisultati->Inizializza();
}

void CRecoveryView::CaricaTesti()
{
    // The lists of the coil database come back in the new language with the choices.
    m_fluido->Ricarica();
    for (const bool ripresa : {false, true}) {
        const Lato& l = LatoDi(ripresa);
        for (CDAOCombo* lista : {l.tubo, l.aletta, l.collettore, l.telaio})
            lista->Ricarica();
    }
    ImpostaTesti();
}

void CRecoveryView::ImpostaTesti()
{
    CParametriGriglia& p = *m_grigliaIngresso->Parametri();
    p.SetTesto(1, 0, Testo(72260));
    p.SetTesto(2, 0, Testo(72270));
    const bool fuoritutto = m_checkFuoritutto->isChecked();
    const struct {
        long testo;
        const char* unita;
    } colonne[] = {{0, ""}, {10070, ""}, {30300, " (°C)"}, {30310, " (%)"}, {fuoritutto ? 10053L : 10050L, " (mm)"},
                   {fuoritutto ? 10054L : 10055L, " (mm)"}, {10200, ""}, {10360, ""}, {30390, " (dm³/h)"}};
    for (int c = 2; c <= 9; ++c) p.SetTesto(0, c, ConUnita(Testo(colonne[c - 1].testo), colonne[c - 1].unita));
    p.SetTesto(0, 1, QString());

    CParametriGriglia& r = *m_grigliaRisultati->Parametri();
    for (int k = 1; k <= 12; ++k) r.SetTesto(0, k, ConUnita(Testo(78000 + 10 * (k - 1)), ""));
    // The loop flow is in litres an hour, as typed in the input grid.
    r.SetTesto(0, 8, ConUnita(r.Testo(0, 8), " (dm³/h)"));
    r.SetTesto(0, 13, QStringLiteral("K"));
    // Each language's captions whole; the input grid shows its two rows below them.
    AdattaIntestazioniAiTesti(p);
    AdattaIntestazioniAiTesti(r);
    m_grigliaIngresso->setFixedHeight(p.AltezzaRiga(0) + 2 * p.AltezzaPredefinita() + 2 * m_grigliaIngresso->frameWidth() + 2);

    for (const Didascalia& d : kDidascalie) {
        if (auto* l = TrovaControllo<QLabel>(this, d.id)) l->setText(Testo(d.testo));
        else if (auto* g = TrovaControllo<QGroupBox>(this, d.id)) g->setTitle(Testo(d.testo));
    }
    m_notaSalvataggio->setText(Testo(TESTO_NOTA_SALVATAGGIO));
    m_mandata.etichetta->SetText(Testo(48170));
    m_ripresa.etichetta->SetText(Testo(48180));
    m_opzioni->SetText(Testo(78760));
    m_checkFuoritutto->setText(Testo(48175));
    m_checkVerifica->setText(Testo(48190));
    m_checkEco->setText(Testo(78750));
    m_aiutoEfficienza->setToolTip(Testo(78780));
    m_aiutoEco->setToolTip(Testo(78790));
    const int scelto = std::max(0, m_tipoGlicole->currentIndex());
    m_tipoGlicole->clear();
    for (const int t : kGlicoli) m_tipoGlicole->addItem(Testo(t));
    m_tipoGlicole->setCurrentIndex(scelto);
}

void CRecoveryView::LeggiDati()
{
    m_nIdLiquido = static_cast<int>(m_fluido->RetrieveValue());
    m_nTipoGlicole = std::max(0, m_tipoGlicole->currentIndex());
    m_glicole->Leggi(m_dGlicole);
    m_dpMax->Leggi(m_dDpMax);
    m_efficienzaMin->Leggi(m_dEfficienzaMin);
    m_moltiplicatore->Leggi(m_dMoltiplicatore);
    for (int i = 0; i < 4; ++i) m_verifica[i]->Leggi(m_dVerifica[i]);
    m_bFuoritutto = m_checkFuoritutto->isChecked();
    m_bVerifica = m_checkVerifica->isChecked();
    m_bEco = m_checkEco->isChecked();
}

void CRecoveryView::ScriviDati()
{
    m_fluido->SelectValue(m_nIdLiquido);
    m_tipoGlicole->setCurrentIndex(m_nTipoGlicole);
    m_glicole->SetValore(m_dGlicole);
    m_dpMax->SetValore(m_dDpMax);
    m_efficienzaMin->SetValore(m_dEfficienzaMin);
    m_moltiplicatore->SetValore(m_dMoltiplicatore);
    for (int i = 0; i < 4; ++i) m_verifica[i]->SetValore(m_dVerifica[i]);
    m_checkFuoritutto->setChecked(m_bFuoritutto);
    m_checkVerifica->setChecked(m_bVerifica);
    m_checkEco->setChecked(m_bEco);
    AggiornaPuntoCongelamento();
}

void CRecoveryView::SvuotaSoluzioni()
{
    m_grigliaRisultati->Parametri()->SetNumeroRighe(0);
    m_arrSoluzioni.clear();
    m_arrSoluzioniRipresa.clear();
    m_arrDettaglio.clear();
    m_arrDettaglioRipresa.clear();
    m_costruzioniSoluzioni.clear();
    m_modelloMandata->clear();
    m_modelloRipresa->clear();
}

void CRecoveryView::AzzeraIngressi()
{
    CParametriGriglia& p = *m_grigliaIngresso->Parametri();
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 8; ++c) p.SetTesto(r, c, QStringLiteral("0"));
}

void CRecoveryView::OnNuovo()
{
    SvuotaSoluzioni();
    AzzeraIngressi();
    // A new system: the next save stores a new project, not over the last one,
    // with the program's settings.
    m_nIdProgetto = 0;
    m_improntaSalvata.clear();
    m_testiSalvati.reset();
    m_timbro.clear();
    m_impostazioni.reset();
    m_testiOfferta.reset();
}

bool CRecoveryView::event(QEvent* evento)
{
    const int messaggio = CMessaggio::NumeroDi(evento);
    if (!messaggio) return QWidget::event(evento);
    auto* m = static_cast<CMessaggio*>(evento);
    switch (messaggio) {
    case WM_IMPOSTAZIONI_PROPRIE:
        m->SetRisultato(reinterpret_cast<LRESULT>(&m_impostazioni));
        return true;
    case WM_OPZIONI_CAMBIATE:
    case WM_TAB_ATTIVATO:
        // The working language may have changed since the captions were set.
        if (m_bInizializzata) ImpostaTesti();
        return true;
    case WM_GEOMETRIA_CAMBIATA:
        OnSelchangeGeometria(m->wParam() != 1);
        return true;
    case WM_CLICK_INTESTAZIONE_RIGA: {
        const int riga = static_cast<int>(m->wParam() & 0xFFFF);
        if (m->lParam() == 2 && m_grigliaRisultati->CellaCorrente().riga == riga && riga > 0)
            MostraModelli((riga - 1) / m_nRighePerSoluzione);
        return true;
    }
    case WM_CELLA_RECUPERO: {
        const int riga = static_cast<int>(m->wParam() & 0xFFFF);
        if (m->lParam() == 1 && (m->wParam() >> 16) == 1 && (riga == 1 || riga == 2)) {
            CParametriGriglia& p = *m_grigliaIngresso->Parametri();
            const int altra = 3 - riga;
            if (p.Valore(altra, 1) != p.Valore(riga, 1)) p.SetValore(altra, 1, p.Valore(riga, 1));
        }
        return true;
    }
    default:
        return QWidget::event(evento);
    }
}
