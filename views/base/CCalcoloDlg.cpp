#include "CCalcoloDlg.h"

#include "ADORecSet.h"
#include "CBattEvap.h"
#include "CGenBatt.h"
#include "CLabel.h"
#include "CMaker.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CWaitDialog.h"
#include "CollettoriCorsa.h"
#include "DatiCalcolo.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "Messaggi.h"
#include "MotoriBatteria.h"
#include "PerditeAria.h"
#include "ServiziVista.h"
#include "TestiVista.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The distributor table the evaporator engine chooses its distributor bodies from.
std::vector<dd> RigheDistributori()
{
    std::vector<dd> righe;
    ADOConn* conn = theApp().m_pConnBatterie;
    if (!conn || !conn->IsOpen())
        return righe;
    ADORecSet rs(conn);
    if (!rs.OpenSql(adOpenStatic, QStringLiteral("SELECT * FROM [DIAMETRO DISTRIBUTORI] WHERE TIPO = 1 ORDER BY FORI"), {},
                    adLockReadOnly))
        return righe;
    for (; !rs.IsEOF(); rs.MoveNext())
        righe.push_back({rs.GetFieldValue(QStringLiteral("FORI")).toInt(), rs.GetFieldValue(QStringLiteral("DIAM5")).toDouble(),
                         rs.GetFieldValue(QStringLiteral("DIAM6")).toDouble(),
                         rs.GetFieldValue(QStringLiteral("DIAM8")).toDouble(), 1});
    return righe;
}

} // namespace

CCalcoloDlg::CCalcoloDlg(geom* g, dim* d, risultato* r, int tipo, int, refrigeranti::CFreon* freon, CPluvinaDoc* doc,
                         QWidget* genitore)
    : QDialog(genitore), m_nTipo(tipo), m_pFreon(freon), m_pGeomChiamante(g), m_pDimChiamante(d), m_pRisultatoChiamante(r), m_geom(*g),
      m_dim(*d)
{
    setWindowTitle(TestoVista(TV_ELABORAZIONE, "Data processing ..."));
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);
    setModal(true);

    auto* cornice = new QFrame(this);
    cornice->setFrameShape(QFrame::StyledPanel);
    auto* griglia = new QGridLayout(cornice);
    m_lblRanghi = new CLabel(cornice);
    ImpostaIdControllo(m_lblRanghi, 1354);
    m_ranghi = new QLabel(QStringLiteral("0"), cornice);
    ImpostaIdControllo(m_ranghi, 1032);
    m_lblCircuiti = new CLabel(cornice);
    ImpostaIdControllo(m_lblCircuiti, 1355);
    m_circuiti = new QLabel(QStringLiteral("0"), cornice);
    ImpostaIdControllo(m_circuiti, 1033);
    m_barra201 = CWaitDialog::NuovaBarra(cornice, 201);
    m_barra200 = CWaitDialog::NuovaBarra(cornice, 200);
    griglia->addWidget(m_lblRanghi, 0, 0);
    griglia->addWidget(m_ranghi, 0, 1);
    griglia->addWidget(m_lblCircuiti, 0, 2);
    griglia->addWidget(m_circuiti, 0, 3);
    griglia->addWidget(m_barra201, 1, 0, 1, 4);
    griglia->addWidget(m_barra200, 2, 0, 1, 4);
    auto* pulsanti = new QDialogButtonBox(this);
    QPushButton* annulla = pulsanti->addButton(TestoVista(70080, "Cancel"), QDialogButtonBox::RejectRole);
    ImpostaIdControllo(annulla, IDCANCEL);
    connect(annulla, &QPushButton::clicked, this, &CCalcoloDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cornice);
    layout->addWidget(pulsanti, 0, Qt::AlignHCenter);
    setMinimumWidth(fontMetrics().averageCharWidth() * 48);

    // The engine, set up from the settings, on copies of the records.
    if (!doc)
        doc = DocumentoPrincipale();
    m_pDoc = doc;
    if (doc)
        doc->m_geom.idDisegno = doc->m_nIdDisegno;
    m_pMotore = CreaMotore(tipo);
    if (!m_pMotore)
        return;
    ImpostaMotore(*m_pMotore, tipo, m_dim, UsoMotore::Dialogo);
    if (doc) {
        m_pMotore->m_idDisegno = doc->m_nIdDisegno;
        m_pMotore->m_liquido = doc->m_liquidoCalcolo;
        // With the automatic fin pitch the engine chooses among every row of the set.
        if (m_dim.passoAutomatico)
            m_geom.coefficienti = doc->m_geom.coefficienti;
    }
    if (auto* evap = dynamic_cast<CBattEvap*>(m_pMotore.get())) {
        evap->m_dd = RigheDistributori();
        evap->SetFreon(freon);
    }
    // Sizes typed by hand are rated with their own diameters.
    if (!g_collettoriAutomatici)
        if (CMaker* regole = m_geom.pMaker ? m_geom.pMaker : doc ? &doc->m_maker : nullptr)
            DiametriCollettoriManuali(*regole, m_geom);
    m_pMotore->SetInit(&m_dim, &m_geom);
    m_pMotore->m_pRisultato = &m_risultato;
    m_pMotore->m_tipoBatteria = tipo;
    // Progress arrives from the engine's thread; the rows and circuits it is
    // trying are read there and shown here.
    m_pMotore->SetProgresso([this](int primo, int secondo) {
        m_nRanghiInCorso.store(m_geom.ranghi);
        m_nCircuitiInCorso.store(m_geom.circuiti);
        PostMessage(this, WM_PROGRESSO_CALCOLO, static_cast<WPARAM>(static_cast<LPARAM>(primo)), secondo);
    });
}

CCalcoloDlg::~CCalcoloDlg()
{
    Attendi();
}

void CCalcoloDlg::SetFreon(refrigeranti::CFreon* freon)
{
    m_pFreon = freon;
    if (auto* refrigerante = dynamic_cast<CBattRefrigerante*>(m_pMotore.get()))
        refrigerante->SetFreon(freon);
}

void CCalcoloDlg::OnInitDialog()
{
    m_lblRanghi->SetText(TestoVista(40060, "Rows")).SetFontBold(true).SetTextColor(QColor(0, 0, 128));
    m_lblCircuiti->SetText(TestoVista(40070, "Circuits")).SetFontBold(true).SetTextColor(QColor(0, 0, 128));
    if (m_pMotore && m_geom.pMaker)
        m_geom.pMaker->m_tipoCalcolo = m_pMotore->m_modoCalcolo;
}

int CCalcoloDlg::DoModal()
{
    if (m_lavoro.joinable() || m_bTerminato)
        return m_nCodiceFine;
    OnInitDialog();
    if (!m_pMotore) {
        m_nStato = -1;
        return IDCANCEL;
    }
    QElapsedTimer tempo;
    tempo.start();
    m_lavoro = std::thread([this, tempo] {
        m_pMotore->Calcolo();
        m_nTempoMs = static_cast<int>(tempo.elapsed());
        m_bFinito.store(true);
        QMetaObject::invokeMethod(this, &CCalcoloDlg::OnFineCalcolo, Qt::QueuedConnection);
    });
    EseguiModale(*this);
    Attendi();
    if (!m_strAvvisoCollettori.isEmpty())
        MessageBox(TestoVista(TV_COLLETTORI_NON_DIMENSIONATI, "The headers could not be sized: %1")
                       .arg(m_strAvvisoCollettori),
                   {}, MB_ICONWARNING);
    return m_nCodiceFine;
}

// Until the engine's thread has returned, and its outcome taken.
void CCalcoloDlg::Attendi()
{
    if (!m_lavoro.joinable())
        return;
    if (!m_bFinito.load()) {
        if (!m_bTerminato)
            m_bAnnullato = true;
        m_pMotore->Abort(true);
    }
    m_lavoro.join();
    if (!m_bTerminato)
        OnFineCalcolo();
}

bool CCalcoloDlg::event(QEvent* evento)
{
    if (CMessaggio::NumeroDi(evento) == WM_PROGRESSO_CALCOLO) {
        const auto* m = static_cast<CMessaggio*>(evento);
        static_cast<CMessaggio*>(evento)->SetRisultato(
            OnProgresso(static_cast<long>(static_cast<LPARAM>(m->wParam())), static_cast<long>(m->lParam())));
        return true;
    }
    return QDialog::event(evento);
}

long CCalcoloDlg::OnProgresso(long primo, long secondo)
{
    m_ranghi->setText(QString::number(m_nRanghiInCorso.load()));
    m_circuiti->setText(QString::number(m_nCircuitiInCorso.load()));
    if (primo > 0) {
        if (primo != 1000)
            m_barra200->setValue(static_cast<int>(std::clamp(primo, 0L, 100L)));
        if (secondo != 1001)
            m_barra201->setValue(static_cast<int>(std::clamp(secondo, 0L, 100L)));
    } else if (!m_bTerminato) {
        // The engine ends the run with its own code: it stops, and nothing of it is taken.
        if (m_pMotore)
            m_pMotore->Abort(true);
        Termina(static_cast<int>(primo));
    }
    return 1;
}

void CCalcoloDlg::OnFineCalcolo()
{
    if (m_bTerminato || !m_bFinito.load())
        return;
    m_nStato = m_risultato.errore;
    m_bConRisultati = !m_bAnnullato && m_nStato != StatoInterrotto(m_nTipo) && StatoConRisultati(m_nTipo, m_nStato);
    if (m_bConRisultati) {
        // The rating's last step: the rules size the headers for its flow and duty.
        CMaker* regole = m_geom.pMaker ? m_geom.pMaker : m_pDoc ? &m_pDoc->m_maker : nullptr;
        if (regole && !DimensionaCollettori(*regole))
            m_strAvvisoCollettori = regole->UltimoEsito().motivo;
        *m_pRisultatoChiamante = m_risultato;
        *m_pGeomChiamante = m_geom;
        *m_pDimChiamante = m_dim;
        g_dpSeparatore = CalcolaDpSeparatore(m_risultato.velGas, static_cast<unsigned>(std::max(0, g_tipoSeparatore)));
    } else if (!m_bAnnullato && m_nStato != StatoInterrotto(m_nTipo)) {
        // A failed run: its status alone, never results half written.
        risultato fallito;
        fallito.errore = m_nStato;
        *m_pRisultatoChiamante = fallito;
    } else {
        m_bAnnullato = true;
    }
    Termina(m_bAnnullato ? IDCANCEL : IDOK);
}

bool CCalcoloDlg::DimensionaCollettori(CMaker& regole)
{
    // Rated again, when the step asks, by this run's engine; then back on the dialog's records.
    const bool dimensionati = DimensionaCollettoriCorsa(regole, m_geom, m_dim, m_risultato, m_nTipo, m_pFreon,
                                                        RivalutazioneCon(*m_pMotore, m_dim, m_nTipo))
                              == REGOLE_OK;
    m_pMotore->SetInit(&m_dim, &m_geom);
    m_pMotore->m_pRisultato = &m_risultato;
    return dimensionati;
}

void CCalcoloDlg::Termina(int codice)
{
    if (m_bTerminato)
        return;
    m_bTerminato = true;
    m_nCodiceFine = codice;
    done(codice);
}

void CCalcoloDlg::reject()
{
    if (m_bTerminato) {
        QDialog::reject();
        return;
    }
    m_bAnnullato = true;
    if (m_pMotore)
        m_pMotore->Abort(true);
}
