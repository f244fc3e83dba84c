#include "CJovDlgStampa.h"

#include "CDAOCombo.h"
#include "CDocumentoReport.h"
#include "CEditHNum.h"
#include "CLanguage.h"
#include "CPluvinaApp.h"
#include "CSelEdit.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "LimitiMoltiplicatore.h"
#include "TestiReport.h"
#include "dim.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

const QString LAST = QStringLiteral("Last");
const QString OPTIONS = QStringLiteral("Options");

} // namespace

QString CJovDlgStampa::Sezione()
{
    return g_nDitta == DITTA_FENDRIX ? QStringLiteral("FENDRIX") : QStringLiteral("JOV");
}

CJovDlgStampa::CJovDlgStampa(CDocumentoReport* documento, CAmbienteReport ambiente, QWidget* genitore)
    : CDlgStampa(141, documento, std::move(ambiente), genitore), m_comboValute(new CDAOCombo(this)),
      m_comboLingue(new CDAOCombo(this)), m_comboOfferta(new CSelEdit(this)),
      m_editMoltiplicatore(new CEditHNum(this)), m_editCambio(new CEditHNum(this)),
      m_editQuantita(new CEditHNum(this)), m_editExtra(new CEditHNum(this)),
      m_chkStampaDisegno(new QCheckBox(TestoControllo(40440, "Stampa disegno"), this)),
      m_chkPiastre65(new QCheckBox(QStringLiteral("65 mm plates"), this)),
      m_btnDisegni(new QPushButton(TestoControllo(22030, "Disegni"), this))
{
    // The calculation's own offer, or a new calculation's blank one.
    ApriCon(IntestazioneIniziale(), CondizioniIniziali(Sezione()));
    m_nTipoOfferta = IntestazioneIniziale().condizioni.tipoOfferta;
    m_bStampaTemp = false;

    ImpostaIdControllo(m_comboValute, 1013);
    ImpostaIdControllo(m_comboLingue, 1010);
    ImpostaIdControllo(m_comboOfferta, 1051);
    ImpostaIdControllo(m_editMoltiplicatore, 1027);
    ImpostaIdControllo(m_editCambio, 1024);
    ImpostaIdControllo(m_editQuantita, 1025);
    ImpostaIdControllo(m_editExtra, 1069);
    ImpostaIdControllo(m_chkStampaDisegno, 1257);
    ImpostaIdControllo(m_chkPiastre65, 1223);
    ImpostaIdControllo(m_btnDisegni, 3);
    m_editMoltiplicatore->SetDouble();
    m_editMoltiplicatore->SetLimiti(0.0, 1000.0);
    m_editCambio->SetDouble();
    m_editCambio->SetLimiti(1e-6, 1e9);
    m_editQuantita->SetLimiti(1, 32767);
    m_editExtra->SetLimiti(-1e9, 1e9);
    m_chkPiastre65->setVisible(false);

    // Offer header.
    auto* offerta = new QGridLayout;
    int riga = 0;
    Campo(offerta, riga, &m_strCliente, 1017, 1071, 20010, "Cliente");
    Campo(offerta, riga, &m_strAttenzione, 1030, 1087, 74480, "All'attenzione");
    Campo(offerta, riga, &m_strRiferimento, 1018, 1072, 20030, "Riferimento");
    Campo(offerta, riga, &m_strOfferta, 1019, 1086, 20040, "Offerta", m_comboOfferta);
    Campo(offerta, riga, &m_strConsegna, 1020, 1073, 20090, "Consegna");
    Campo(offerta, riga, &m_strMerceResa, 1021, 1075, 20100, "Merce resa");
    Campo(offerta, riga, &m_strImballo, 1022, 1076, 20110, "Imballo");
    Campo(offerta, riga, &m_strPagamento, 1023, 1078, 20120, "Pagamento");
    Campo(offerta, riga, &m_strValidita, 1028, 1077, 20080, "Validità offerta");
    Campo(offerta, riga, &m_strNote, 1026, 1079, 20130, "Note", nullptr, true);
    offerta->addWidget(CampoTesto(&m_strNote1, 1031), riga++, 1);
    CampoTesto(&m_strPosizione, 1029)->setVisible(false);
    offerta->setColumnStretch(1, 1);

    // Commercial data.
    auto* commerciali = new QGroupBox(TestoControllo(70090, "Dati commerciali"), this);
    ImpostaIdControllo(commerciali, 1080);
    auto* c = new QGridLayout(commerciali);
    c->addWidget(new QLabel(TestoControllo(TR_QUANTITA, "Number of coils"), this), 0, 0);
    c->addWidget(m_editQuantita, 0, 1);
    c->addWidget(Etichetta(1082, 70100, "Valuta"), 1, 0);
    c->addWidget(m_comboValute, 1, 1);
    c->addWidget(Etichetta(1083, 70110, "Cambio"), 2, 0);
    c->addWidget(m_editCambio, 2, 1);
    c->addWidget(Etichetta(1081, 70120, "Moltiplicatore"), 3, 0);
    c->addWidget(m_editMoltiplicatore, 3, 1);
    c->addWidget(new QLabel(TestoControllo(TR_EXTRA, "Extra"), this), 4, 0);
    c->addWidget(m_editExtra, 4, 1);

    auto* sinistra = new QVBoxLayout;
    sinistra->addLayout(offerta);
    sinistra->addWidget(commerciali);

    auto* destra = new QVBoxLayout;
    destra->addWidget(Usa(m_etichettaReport));
    m_etichettaReport->setText(TestoControllo(70300, "Usa report ..."));
    destra->addWidget(Usa(m_listReport));
    auto* lingua = new QHBoxLayout;
    lingua->addWidget(Etichetta(1074, 30110, "Stampa in ..."));
    lingua->addWidget(m_comboLingue, 1);
    destra->addLayout(lingua);
    QGroupBox* uscite = GruppoUscite({m_chkAnteprima, m_chkPdf, m_chkStampantePdf, m_chkRtf},
                                     {m_chkStampaDisegno, m_btnDisegni});
    destra->addWidget(uscite);
    destra->addWidget(Usa(m_gruppoSalva));
    destra->addStretch(1);

    Componi(sinistra, destra);
    setMinimumWidth(820);

    connect(m_comboLingue, &QComboBox::activated, this, [this] { OnCambioLingua(); });
    connect(m_comboValute, &QComboBox::activated, this, [this] { OnCambioValuta(); });
    connect(m_btnDisegni, &QPushButton::clicked, this, &CJovDlgStampa::OnDisegni);
}

std::optional<IntestazioneOfferta> CJovDlgStampa::IntestazioneScelta() const
{
    return IntestazioneOfferta{m_strCliente,
                               m_strRiferimento,
                               m_strPosizione,
                               {m_strAttenzione, m_strOfferta, m_strConsegna, m_strMerceResa, m_strImballo, m_strPagamento,
                                m_strValidita, m_strNote, m_strNote1, m_nTipoOfferta}};
}

void CJovDlgStampa::ApriCon(const std::optional<IntestazioneOfferta>& intestazione,
                            const std::optional<CondizioniOfferta>& condizioni)
{
    if (intestazione) {
        m_strCliente = intestazione->cliente;
        m_strRiferimento = intestazione->riferimento;
        m_strPosizione = intestazione->posizione;
    }
    if (condizioni) {
        m_strAttenzione = condizioni->attenzione;
        m_strOfferta = condizioni->offerta;
        m_strConsegna = condizioni->consegna;
        m_strMerceResa = condizioni->merceResa;
        m_strImballo = condizioni->imballo;
        m_strPagamento = condizioni->pagamento;
        m_strValidita = condizioni->validita;
        m_strNote = condizioni->note;
        m_strNote1 = condizioni->note1;
    }
}

void CJovDlgStampa::LeggiDati()
{
    CDlgStampa::LeggiDati();
    m_bStampaDisegno = m_chkStampaDisegno->isChecked();
    m_bPiastre65 = m_chkPiastre65->isChecked();
    m_strValuta = m_comboValute->currentText();
}

void CJovDlgStampa::ScriviDati()
{
    CDlgStampa::ScriviDati();
    m_editMoltiplicatore->SetValore(m_dMoltiplicatore);
    m_editCambio->SetValore(m_dCambio);
    m_editQuantita->SetValore(m_nQuantita);
    m_editExtra->SetValore(static_cast<double>(m_nExtra));
    m_chkStampaDisegno->setChecked(m_bStampaDisegno);
    m_chkPiastre65->setChecked(m_bPiastre65);
}

bool CJovDlgStampa::LeggiNumero(CEditHNum* edit, double& valore)
{
    QString motivo;
    if (edit->Leggi(valore, &motivo))
        return true;
    MessageBox(motivo, {}, MB_OK | MB_ICONWARNING, this);
    edit->setFocus();
    return false;
}

void CJovDlgStampa::OnInitDialog()
{
    CDlgStampa::OnInitDialog();
    const QString sezione = Sezione();

    // The drawing type follows the report kind (steam for a condenser of
    // fluid 9); the calculation's own type is not touched.
    m_nTipoDisegno = m_nTipoReport;
    if (m_nTipoDisegno == 3 && m_pDoc && m_pDoc->Condizioni().liquido.id == 9)
        m_nTipoDisegno = 4;
    m_bDisegniScelti = false;
    if (m_pDoc) {
        ScriviProfilo(sezione, QStringLiteral("UltimoDisegno"), QString::number(m_pDoc->IdDisegno()));
        if (m_pDoc->IdCliente() != -1 && m_pDoc->IdCliente() != 3)
            m_nTipoDisegno = m_pDoc->Categoria();
        if (m_pDisegno && m_bElencoQuote) {
            m_pDisegno->m_nIdImg = m_pDoc->IdImg();
            m_pDisegno->SetDrawingType(m_nTipoDisegno, &m_pDoc->Geometria(), m_pDoc->IdDisegno(),
                                       m_pDoc->IdCalcolo());
            m_pDisegno->CreaElencoQuote();
        }
    }

    m_comboValute->SetColumns(m_ambiente.connLingua, 0, 1);
    if (m_ambiente.connLingua && m_comboValute->Open(QStringLiteral("SELECT * FROM VALUTE"), CDAOCombo::SORGENTE_SQL))
        m_comboValute->Load();
    m_strValuta = Profilo(sezione, QStringLiteral("VALUTA"));
    if (m_strValuta.isEmpty() || m_strValuta == QLatin1String("Lit")) {
        m_strValuta = QStringLiteral("€");
        ScriviProfilo(sezione, QStringLiteral("VALUTA"), m_strValuta);
    }
    if (m_comboValute->SelectValue(m_strValuta)) {
        const QVariant cambio = m_comboValute->RetrieveCol(2);
        m_dCambio = cambio.isValid() && cambio.toDouble() > 0 ? cambio.toDouble() : 1.0;
    }
    CaricaLingue(m_comboLingue);

    if (Profilo(OPTIONS, QStringLiteral("KeepLast")).toInt() == 1) {
        QString lingua = Profilo(LAST, QStringLiteral("StampaLang"));
        if (lingua.isEmpty())
            lingua = Profilo(OPTIONS, QStringLiteral("StampaLang"));
        m_comboLingue->SelectValue(lingua);
        m_strValuta = Profilo(LAST, QStringLiteral("VALUTA"));
        // The rate is kept with its decimals.
        bool numero = false;
        const double cambio = Profilo(LAST, QStringLiteral("Cambio")).toDouble(&numero);
        m_dCambio = numero && cambio > 0 ? cambio : 1.0;
        if (m_strValuta.isEmpty()) {
            m_strValuta = QStringLiteral("€");
            m_dCambio = 1.0;
        }
        for (int i = 0; i < m_comboValute->count(); ++i)
            if (m_comboValute->itemText(i).startsWith(m_strValuta)) {
                m_comboValute->setCurrentIndex(i);
                break;
            }
    }
    // A calculation printed before offers its print's language again.
    if (m_pDoc && !m_pDoc->LinguaStampa().isEmpty())
        m_comboLingue->SelectValue(m_pDoc->LinguaStampa());
    // A calculation already priced offers in the currency and at the rate of
    // its price: the price its screen showed is the price printed.
    if (m_pDoc && m_pDoc->Moltiplicatore() > 0.0 && m_pDoc->IdValuta() > 0
        && m_comboValute->SelectValue(m_pDoc->IdValuta())) {
        m_strValuta = m_comboValute->currentText();
        m_dCambio = m_pDoc->Cambio() > 0.0 ? m_pDoc->Cambio() : 1.0;
    }
    m_comboOfferta->Init(QStringList{TestoControllo(20040, "Offerta"), TestoControllo(20050, "Conferma d'ordine")});
    m_comboOfferta->setCurrentIndex(std::max(0, m_nTipoOfferta));
    m_bStampaDisegno = m_pDoc && m_pDoc->StampaDisegno();
    m_dMoltiplicatore = Profilo(sezione, QStringLiteral("Molt"), QStringLiteral("0")).toInt() / 100.0;
    // The calculation's own offer line: what its price screen or its last
    // print gave it.
    if (m_pDoc) {
        if (m_pDoc->Moltiplicatore() > 0.0)
            m_dMoltiplicatore = m_pDoc->Moltiplicatore();
        m_nQuantita = std::max<int>(1, m_pDoc->Quantita());
        m_nExtra = static_cast<long>(m_pDoc->Extra());
    }
    m_bPiastre65 = Profilo(sezione, QStringLiteral("Piastre65"), QStringLiteral("0")).toInt();
    ScriviDati();
    if (m_strPagamento.isEmpty()
        || TerminiDiAltraLingua(*m_comboLingue, {m_strValidita, m_strMerceResa, m_strImballo, m_strPagamento}))
        OnCambioLingua();

    setWindowTitle(TestoControllo(70310, "J.O.V. - Stampa risultato calcolo"));
    m_chkNuovaRevisione->setText(TestoControllo(73310, "Nuova revisione"));
    m_btnDisegni->setVisible(!m_bSenzaPrezzi && m_pDisegno);
    if (m_bSenzaPrezzi)
        for (QWidget* w : {static_cast<QWidget*>(m_editMoltiplicatore), static_cast<QWidget*>(m_editCambio),
                           static_cast<QWidget*>(m_editQuantita), static_cast<QWidget*>(m_editExtra),
                           static_cast<QWidget*>(m_comboValute)})
            w->setEnabled(false);
}

void CJovDlgStampa::OnCambioLingua()
{
    LeggiDati();
    TerminiCommerciali(m_comboLingue->currentText(), m_strValidita, m_strMerceResa, m_strImballo, m_strPagamento);
    // Only the texts: the numbers typed stay as they are.
    CDlgStampa::ScriviDati();
}

void CJovDlgStampa::OnCambioValuta()
{
    const QVariant cambio = m_comboValute->RetrieveCol(2);
    if (cambio.isValid() && cambio.toDouble() > 0) {
        m_dCambio = cambio.toDouble();
        m_editCambio->SetValore(m_dCambio);
    }
}

void CJovDlgStampa::OnDisegni()
{
    if (!m_pDisegno || !m_pDoc)
        return;
    if (!m_radioCalcoloCorrente->isChecked()) {
        m_pDisegno->m_nIdImg = m_pDoc->IdImg();
        m_pDisegno->SetDrawingType(m_nTipoDisegno, &m_pDoc->Geometria(),
                                   Profilo(Sezione(), QStringLiteral("UltimoDisegno"), QStringLiteral("-1")).toInt(),
                                   m_pDoc->IdCalcolo());
    }
    if (m_bDisegniScelti)
        m_pDisegno->CalcolaValoreQuote();
    else
        m_pDisegno->CreaElencoQuote();
    m_bDisegniScelti = true;
    m_pDisegno->SelectDrawing(this);
    m_pDoc->SetIdImg(m_pDisegno->m_nIdImg);
}

void CJovDlgStampa::accept()
{
    double moltiplicatore = 0.0;
    double cambio = 0.0;
    double quantita = 0.0;
    double extra = 0.0;
    if (!m_bSenzaPrezzi
        && (!LeggiNumero(m_editMoltiplicatore, moltiplicatore) || !LeggiNumero(m_editCambio, cambio)
            || !LeggiNumero(m_editQuantita, quantita) || !LeggiNumero(m_editExtra, extra)))
        return;
    if (!m_bSenzaPrezzi && moltiplicatore != 0.0 && !MoltiplicatoreAccettato(moltiplicatore)) {
        const QLocale locale;
        MessageBox(TestoControllo(TR_MOLTIPLICATORE_FUORI, "The multiplier %1 is outside the accepted range, %2 to "
                                                          "%3 (0 prints the offer without prices).")
                       .arg(m_editMoltiplicatore->text().trimmed(), locale.toString(MOLTIPLICATORE_MINIMO, 'f', 2),
                            locale.toString(MOLTIPLICATORE_MASSIMO, 'f', 2)),
                   {}, MB_OK | MB_ICONWARNING, this);
        m_editMoltiplicatore->setFocus();
        return;
    }
    // One question before anything prints, not a warning on every sheet.
    m_bSenzaMoltiplicatore = false;
    if (!m_bSenzaPrezzi && moltiplicatore == 0.0 && Profilo(Sezione(), QStringLiteral("Prezzi"), QStringLiteral("0")).toInt() != 0) {
        const QString scheda = g_nDitta == DITTA_FENDRIX ? QStringLiteral("FEN.DRIX") : QStringLiteral("JOV");
        if (MessageBox(TestoControllo(TR_SENZA_MOLTIPLICATORE, "No price multiplier: the documents print without "
                                                               "their price. Print them all the same? (Type it here, "
                                                               "or set its default in Tools > Options..., tab %1.)")
                           .arg(scheda),
                       {}, MB_YESNO | MB_ICONQUESTION, this)
            != IDYES) {
            m_editMoltiplicatore->setFocus();
            return;
        }
        m_bSenzaMoltiplicatore = true;
    }
    LeggiDati();
    if (!m_bSenzaPrezzi) {
        m_dMoltiplicatore = moltiplicatore;
        m_dCambio = cambio;
        m_nQuantita = static_cast<int>(quantita);
        m_nExtra = static_cast<long>(extra);
    }
    const QString sezione = Sezione();
    if (m_pDisegno && m_pDoc && !m_bDisegniScelti && m_bElencoQuote) {
        if (m_radioCalcoloCorrente->isChecked()) {
            m_pDisegno->CreaElencoQuote();
            m_pDisegno->CalcolaValoreQuote();
        } else {
            m_pDisegno->m_nIdImg = m_pDoc->IdImg();
            m_pDisegno->SetDrawingType(m_nTipoDisegno, &m_pDoc->Geometria(),
                                       Profilo(sezione, QStringLiteral("UltimoDisegno"), QStringLiteral("-1")).toInt(),
                                       -1);
            m_pDisegno->CreaElencoQuote();
        }
    }
    if (m_pDoc) {
        if (m_pDisegno)
            m_pDoc->SetIdDisegno(m_pDisegno->m_nIdDisegno);
        ScriviProfilo(sezione, QStringLiteral("UltimoDisegno"), QString::number(m_pDoc->IdDisegno()));
        m_pDoc->SetStampaDisegno(m_bStampaDisegno != 0);
        m_pDoc->SetQuantita(static_cast<short>(m_nQuantita));
        m_pDoc->SetMoltiplicatore(m_dMoltiplicatore);
        // The queued copy is priced with the whole offer line the window gives.
        m_pDoc->SetCambio(m_dCambio);
        if (!m_bSenzaPrezzi && m_comboValute->currentIndex() >= 0)
            m_pDoc->SetIdValuta(static_cast<int>(m_comboValute->RetrieveValue()));
        m_pDoc->SetExtra(static_cast<double>(m_nExtra));
    }
    m_strLingua = m_comboLingue->currentText();
    m_nTipoOfferta = std::max(0, m_comboOfferta->currentIndex());
    m_strValuta = m_comboValute->currentText();
    // The hidden "65 mm plates" box changes no calculation setting. The
    // customer and the offer's own texts stay with the calculation; the
    // commercial terms are the next new calculation's starting terms.
    ScriviProfilo(LAST, QStringLiteral("VALUTA"), m_strValuta);
    ScriviProfilo(LAST, QStringLiteral("StampaLang"), m_strLingua);
    ScriviProfilo(LAST, QStringLiteral("Cambio"), QString::number(m_dCambio, 'g', 15));
    RicordaTermini(sezione, IntestazioneScelta()->condizioni);
    OnOKBase();
}
