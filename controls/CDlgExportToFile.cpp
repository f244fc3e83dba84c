#include "CDlgExportToFile.h"

#include "IdControllo.h"
#include "TestiControlli.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int PREFISSO_FILE = 5; // characters before the name of an exchange file

} // namespace

CDlgExportToFile::CDlgExportToFile(const QString& cartellaProgramma, QWidget* genitore)
    : QDialog(genitore), m_strCartella(cartellaProgramma), m_griglia(new QTableWidget(0, 3, this))
{
    setWindowTitle(TestoControllo(370, "Export calculations"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ImpostaIdControllo(m_griglia, 1158);
    m_griglia->setHorizontalHeaderLabels(
        {QString(), TestoControllo(TC_NOME, "Name"), TestoControllo(TC_FILE, "File")});
    m_griglia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_griglia->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_griglia->horizontalHeader()->setStretchLastSection(true);
    m_griglia->setColumnWidth(0, fontMetrics().horizontalAdvance(QStringLiteral("000")));
    m_griglia->setColumnWidth(1, fontMetrics().averageCharWidth() * 24);
    m_griglia->verticalHeader()->hide();

    auto* elimina = new QCheckBox(TestoControllo(TC_ELIMINA_DOPO_SALVATAGGIO, "Delete calculations after saving"), this);
    ImpostaIdControllo(elimina, 1222);
    auto* pulsanti = new QDialogButtonBox(this);
    QPushButton* esporta = pulsanti->addButton(TestoControllo(TC_ESPORTA, "Export"), QDialogButtonBox::ActionRole);
    ImpostaIdControllo(esporta, 1);
    QPushButton* ok = pulsanti->addButton(QDialogButtonBox::Ok);
    ImpostaIdControllo(ok, 2);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_griglia);
    layout->addWidget(elimina);
    layout->addWidget(pulsanti);
    resize(fontMetrics().averageCharWidth() * 70, fontMetrics().lineSpacing() * 18);
}

void CDlgExportToFile::showEvent(QShowEvent* evento)
{
    if (!m_bIniziato)
        OnInitDialog();
    QDialog::showEvent(evento);
}

void CDlgExportToFile::OnInitDialog()
{
    m_bIniziato = true;
    const QStringList file =
        QDir(m_strCartella + QStringLiteral("/EXPORT")).entryList({QStringLiteral("*.exp")}, QDir::Files, QDir::Name);
    m_griglia->setRowCount(static_cast<int>(file.size()));
    for (int r = 0; r < file.size(); ++r) {
        m_griglia->setItem(r, 1, new QTableWidgetItem(file[r].mid(PREFISSO_FILE)));
        m_griglia->setItem(r, 2, new QTableWidgetItem(file[r]));
    }
}
