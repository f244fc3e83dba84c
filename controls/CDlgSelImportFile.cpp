#include "CDlgSelImportFile.h"

#include "IdControllo.h"
#include "Interazione.h"
#include "TestiControlli.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CDlgSelImportFile::CDlgSelImportFile(QWidget* genitore)
    : QDialog(genitore), m_editPercorso(new QLineEdit(this)), m_editNome(new QLineEdit(this))
{
    setWindowTitle(TestoControllo(360, "Import calculations"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* titolo = new QLabel(TestoControllo(TC_IMPORTA_ARCHIVIO, "Import archive"), this);
    ImpostaIdControllo(titolo, 1306);
    ImpostaIdControllo(m_editPercorso, 1017);
    ImpostaIdControllo(m_editNome, 1018);
    m_editNome->setReadOnly(true);
    m_editPercorso->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
    auto* sfoglia = new QPushButton(TestoControllo(TC_SFOGLIA, "Browse..."), this);
    ImpostaIdControllo(sfoglia, 1144);
    connect(sfoglia, &QPushButton::clicked, this, &CDlgSelImportFile::OnSfoglia);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(pulsanti, &QDialogButtonBox::accepted, this, [this] {
        m_strPercorso = m_editPercorso->text();
        accept();
    });
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(titolo, 0, 0, 1, 2);
    layout->addWidget(m_editPercorso, 1, 0);
    layout->addWidget(sfoglia, 1, 1);
    layout->addWidget(m_editNome, 2, 0);
    layout->addWidget(pulsanti, 3, 0, 1, 2);
}

void CDlgSelImportFile::OnSfoglia()
{
    QFileDialog scelta(this, TestoControllo(TC_IMPORTA_ARCHIVIO, "Import archive"), QFileInfo(m_strPercorso).path(),
                       TestoControllo(TC_FILE_CABINET, "Cabinet files (*.cab)"));
    scelta.setOption(QFileDialog::DontUseNativeDialog);
    scelta.setFileMode(QFileDialog::ExistingFile);
    scelta.setDefaultSuffix(QStringLiteral("cab"));
    const bool scelto = EseguiModale(scelta) == QDialog::Accepted && !scelta.selectedFiles().isEmpty();
    m_strPercorso = scelto ? QFileInfo(scelta.selectedFiles().front()).absoluteFilePath() : QString();
    m_editNome->setText(scelto ? QFileInfo(m_strPercorso).fileName() : QString());
    m_editPercorso->setText(m_strPercorso);
}
