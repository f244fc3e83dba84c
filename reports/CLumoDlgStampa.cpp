#include "CLumoDlgStampa.h"

#include "CDAOCombo.h"
#include "CDlgSelMateriali.h"
#include "CDocumentoReport.h"
#include "CEditH.h"
#include "CLabel.h"
#include "CPluvinaApp.h"
#include "IdControllo.h"
#include "Interazione.h"
#include "TestiControlli.h"
#include "TestiReport.h"
#include "dim.h"
#include "geom.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString SEZIONE_LUMO = QStringLiteral("LUMO");

} // namespace

CLumoDlgStampa::CLumoDlgStampa(CDocumentoReport* documento, CAmbienteReport ambiente, QWidget* genitore)
    : CDlgStampa(140, documento, std::move(ambiente), genitore), m_comboLingue(new CDAOCombo(this)),
      m_comboClienti(new CDAOCombo(this)),
      m_chkExcel(new QCheckBox(TestoControllo(TR_ESPORTA_EXCEL, "Export to EXCEL"), this)),
      m_btnMateriali(new QPushButton(TestoControllo(20275, "Materiali..."), this)),
      m_btnFileHtml(new QPushButton(TestoControllo(TR_FILE_HTML, "HTML file..."), this)),
      m_gruppoIntestazione(new QGroupBox(this))
{
    m_strMotivo.clear();
    m_bModificaReport = 0;
    m_bSalvataggio = true;
    // The calculation's own offer, or a new calculation's blank one.
    ApriCon(IntestazioneIniziale(), IntestazioneIniziale().condizioni);
    ImpostaIdControllo(m_comboLingue, 1070);
    ImpostaIdControllo(m_comboClienti, 1472);
    ImpostaIdControllo(m_chkExcel, 1465);
    ImpostaIdControllo(m_btnMateriali, 1443);
    ImpostaIdControllo(m_btnFileHtml, 1152);
    ImpostaIdControllo(m_gruppoIntestazione, 1380);
    m_btnFileHtml->setVisible(false);

    auto etichetta = [&](int id, long testo, const char* predefinito) {
        auto* l = new CLabel(this);
        l->SetText(TestoControllo(testo, predefinito));
        l->SetFontBold(true);
        ImpostaIdControllo(l, id);
        m_etichette.push_back(l);
        return l;
    };
    auto* intestazione = new QGridLayout(m_gruppoIntestazione);
    intestazione->addWidget(etichetta(1071, 20010, "Cliente"), 0, 0);
    auto* cliente = new QHBoxLayout;
    cliente->addWidget(CampoTesto(&m_strCliente, 1017), 1);
    cliente->addWidget(m_comboClienti);
    intestazione->addLayout(cliente, 0, 1);
    intestazione->addWidget(etichetta(1072, 20030, "Riferimento"), 1, 0);
    intestazione->addWidget(CampoTesto(&m_strRiferimento, 1018), 1, 1);
    intestazione->addWidget(etichetta(1073, 20190, "Posizione"), 2, 0);
    intestazione->addWidget(CampoTesto(&m_strPosizione, 1019), 2, 1);
    intestazione->setColumnStretch(1, 1);

    auto* sinistra = new QGridLayout;
    int riga = 0;
    sinistra->addWidget(m_gruppoIntestazione, riga++, 0, 1, 2);
    sinistra->addWidget(etichetta(1076, 20130, "Note"), riga, 0, Qt::AlignTop);
    auto* note = CampoTesto(&m_strNote, 1022, true);
    note->setToolTip(TestoControllo(TR_NOTE_CTRL_INVIO, "Ctrl-Enter: new line"));
    sinistra->addWidget(note, riga++, 1);
    sinistra->addWidget(Usa(m_etichettaReport), riga, 0, Qt::AlignTop);
    sinistra->addWidget(Usa(m_listReport), riga++, 1);
    m_listReport->setMaximumHeight(m_listReport->fontMetrics().lineSpacing() * 6 + 8);
    sinistra->addWidget(etichetta(1074, 30110, "Stampa in ..."), riga, 0);
    auto* lingua = new QHBoxLayout;
    lingua->addWidget(m_comboLingue, 1);
    lingua->addWidget(m_btnMateriali);
    sinistra->addLayout(lingua, riga++, 1);
    sinistra->setColumnStretch(1, 1);
    sinistra->setRowStretch(riga, 1);

    QGroupBox* uscite = GruppoUscite(
        {m_chkAnteprima, m_chkPdf, m_chkStampantePdf, m_chkRtf, m_chkFax, m_chkModificaReport},
        {m_chkExcel, Usa(m_gruppoSalva)});

    Componi(sinistra, uscite);
    setMinimumWidth(640);

    connect(m_btnMateriali, &QPushButton::clicked, this, &CLumoDlgStampa::OnMateriali);
    connect(m_comboClienti, &QComboBox::activated, this, [this] {
        LeggiDati();
        m_strCliente = m_comboClienti->currentText();
        ScriviDati();
    });
}

void CLumoDlgStampa::ApriCon(const std::optional<IntestazioneOfferta>& intestazione,
                             const std::optional<CondizioniOfferta>& condizioni)
{
    if (intestazione) {
        m_strCliente = intestazione->cliente;
        m_strRiferimento = intestazione->riferimento;
        m_strPosizione = intestazione->posizione;
    }
    // This window shows the notes alone of the offer's terms.
    if (condizioni)
        m_strNote = condizioni->note;
}

void CLumoDlgStampa::LeggiDati()
{
    CDlgStampa::LeggiDati();
    m_bEsportaExcel = m_chkExcel->isChecked();
}

void CLumoDlgStampa::ScriviDati()
{
    CDlgStampa::ScriviDati();
    m_chkExcel->setChecked(m_bEsportaExcel);
}

void CLumoDlgStampa::OnInitDialog()
{
    CDlgStampa::OnInitDialog();
    CaricaLingue(m_comboLingue);
    // A calculation printed before offers its print's language again.
    if (m_pDoc && !m_pDoc->LinguaStampa().isEmpty())
        m_comboLingue->SelectValue(m_pDoc->LinguaStampa());
    setWindowTitle(TestoControllo(70310, "Stampa risultato calcolo"));
    m_chkNuovaRevisione->setText(TestoControllo(73310, "Nuova revisione"));

    // The customers of the edition, to pick one by name.
    if (g_nDitta == DITTA_LUMO && m_ambiente.connBatterie) {
        m_comboClienti->SetColumns(m_ambiente.connBatterie, 0, 1);
        m_comboClienti->SetTestiLingua(TC_BASE_CLIENTE);
        if (m_comboClienti->Open(QStringLiteral("SELECT * FROM CLIENTI WHERE DITTA = %1 ORDER BY RAGIONESOCIALE").arg(g_nDitta),
                                 CDAOCombo::SORGENTE_SQL))
            m_comboClienti->Load();
        m_comboClienti->setCurrentIndex(-1);
    } else {
        m_comboClienti->setVisible(false);
    }

    if (!m_bIntestazione) {
        m_gruppoIntestazione->setVisible(false);
        m_chkNuovaRevisione->setVisible(false);
    } else if (!m_bSalvataggio) {
        for (QWidget* w : {static_cast<QWidget*>(m_editMotivo), static_cast<QWidget*>(m_chkNuovaRevisione),
                           static_cast<QWidget*>(m_btnMateriali), static_cast<QWidget*>(m_gruppoSalva),
                           static_cast<QWidget*>(m_chkModificaReport), static_cast<QWidget*>(m_comboClienti)})
            w->setVisible(false);
    }
    // An evaporator without distributor prints on the second layout.
    if (m_pDoc && m_pDoc->TipoCalcolo() == 2 && !m_pDoc->Condizioni().bTempIngresso && m_listReport->count() > 1)
        m_listReport->setCurrentRow(1);
    QFont grassetto = m_etichettaReport->font();
    grassetto.setBold(true);
    m_etichettaReport->setFont(grassetto);
    for (CLabel* l : {m_etichette[0], m_etichette[1], m_etichette[2]})
        l->SetTextColor(QColor(0, 0, 128));
    ScriviDati();
    adjustSize();
}

void CLumoDlgStampa::OnMateriali()
{
    if (!m_pDoc)
        return;
    CDlgSelMateriali dialogo(m_ambiente.connBatterie, m_pDoc->Geometria(), this);
    if (EseguiModale(dialogo) != QDialog::Accepted)
        return;
    geom& g = m_pDoc->Geometria();
    g.aletta.materiale = dialogo.m_strAletta.toStdString();
    g.tubo.materiale = dialogo.m_strTubo.toStdString();
    g.aletta.idTestoMateriale = -1;
    g.tubo.idTestoMateriale = -1;
}

void CLumoDlgStampa::accept()
{
    LeggiDati();
    if (m_bHtml && m_strFileHtml.isEmpty()) {
        MessageBox(TestoControllo(74040, "Choose the HTML file"), {}, MB_OK | MB_ICONWARNING, this);
        return;
    }
    m_strLingua = m_comboLingue->currentText();
    OnOKBase();
}
