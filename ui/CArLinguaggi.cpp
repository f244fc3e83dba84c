#include "CArLinguaggi.h"

#include "CDAOCombo.h"
#include "CModelloTesti.h"
#include "CNuovaLinguaDlg.h"
#include "CPluvinaApp.h"
#include "CTrovaSostituisci.h"
#include "IdControllo.h"
#include "Interazione.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>

CArLinguaggi::CArLinguaggi(ADOConn* connessione, QWidget* genitore)
    : QWidget(genitore), m_modello(new CModelloTesti(connessione, this)), m_lingue(new CDAOCombo(this)),
      m_griglia(new QTableView(this))
{
    auto* etichetta = new QLabel(g_language.GetText(150), this);
    auto* nuova = new QPushButton(g_language.GetText(72200), this);
    auto* trova = new QPushButton(g_language.GetText(72210), this);
    ImpostaIdControllo(etichetta, 1355);
    ImpostaIdControllo(m_lingue, 1070);
    ImpostaIdControllo(nuova, 1153);
    ImpostaIdControllo(trova, 1154);
    ImpostaIdControllo(m_griglia, 1149);
    etichetta->setBuddy(m_lingue);
    m_lingue->setMinimumContentsLength(16);

    auto* layout = new QGridLayout(this);
    layout->addWidget(etichetta, 0, 0);
    layout->addWidget(m_lingue, 0, 1);
    layout->setColumnStretch(2, 1);
    layout->addWidget(nuova, 0, 3);
    layout->addWidget(trova, 0, 4);
    layout->addWidget(m_griglia, 1, 0, 1, 5);

    // The grid shows the working language; a double click starts no edit.
    m_bAperta = m_modello->Carica(g_strLanguage);
    m_griglia->setModel(m_modello);
    m_griglia->setColumnHidden(CModelloTesti::COL_GRUPPO, true);
    m_griglia->setColumnHidden(CModelloTesti::COL_ID, true);
    m_griglia->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                               | QAbstractItemView::SelectedClicked);
    m_griglia->setWordWrap(false);
    m_griglia->verticalHeader()->setDefaultSectionSize(m_griglia->fontMetrics().height() + 6);
    m_griglia->setAlternatingRowColors(true);

    RiempiLingue();
    connect(m_lingue, &QComboBox::activated, this, &CArLinguaggi::OnCambioLingua);
    connect(nuova, &QPushButton::clicked, this, &CArLinguaggi::OnNuovaLingua);
    connect(trova, &QPushButton::clicked, this, [this] { OnTrova(true); });
    auto* cerca = new QShortcut(QKeySequence::Find, m_griglia, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(cerca, &QShortcut::activated, this, [this] { OnTrova(false); });
    LarghezzeColonne();
}

void CArLinguaggi::RiempiLingue()
{
    const QString scelta = theApp().GetProfileString(QStringLiteral("Options"), QStringLiteral("Language"));
    m_lingue->SetColumns(theApp().m_pConnLang, 0, 1);
    if (m_lingue->Open(QStringLiteral("SELECT IDLANG, DESCR FROM LINGUAGGI ORDER BY IDLANG"), CDAOCombo::SORGENTE_SQL))
        m_lingue->Load();
    for (int i = 0; i < m_lingue->count(); ++i) {
        if (m_lingue->itemText(i).startsWith(scelta, Qt::CaseInsensitive)) {
            m_lingue->setCurrentIndex(i);
            break;
        }
    }
}

void CArLinguaggi::OnCambioLingua()
{
    const QString lingua = m_lingue->currentText();
    if (lingua.isEmpty())
        return;
    if (!m_modello->Carica(lingua)) {
        // The grid stays on the language it showed.
        m_lingue->setCurrentText(m_modello->Lingua());
        return;
    }
    LarghezzeColonne();
}

void CArLinguaggi::OnNuovaLingua()
{
    CNuovaLinguaDlg dialogo([this](const QString& nome) { return m_modello->ValidaNuovaLingua(nome); }, this);
    if (EseguiModale(dialogo) != IDOK)
        return;
    m_modello->AggiungiLingua(dialogo.Nome());
    m_lingue->AddItem(dialogo.Nome(), -1);
    m_lingue->setCurrentIndex(m_lingue->count() - 1);
    OnCambioLingua();
}

void CArLinguaggi::OnTrova(bool conSostituzione)
{
    CTrovaSostituisci dialogo(m_griglia, conSostituzione, this);
    EseguiModale(dialogo);
}

bool CArLinguaggi::Salva()
{
    return m_modello->Salva();
}

void CArLinguaggi::LarghezzeColonne()
{
    const int colonne = m_modello->NumeroColonneTesto();
    const int larghezza = m_griglia->viewport()->width() / colonne - 10;
    for (int c = 0; c < colonne; ++c)
        m_griglia->setColumnWidth(CModelloTesti::COL_ITALIANO + c, std::max(larghezza, 50));
}

void CArLinguaggi::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    LarghezzeColonne();
}
