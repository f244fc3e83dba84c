#include "CAboutDlg.h"

#include "IconaDravik.h"
#include "IdControllo.h"
#include "Interazione.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* genitore) : QDialog(genitore)
{
    setWindowTitle(QStringLiteral("About Dravik"));
    auto* icona = new QLabel(this);
    icona->setPixmap(IconaDravik().pixmap(48, 48));
    auto* testo = new QLabel(QStringLiteral("Check ZEDUZ6 files Version 1.0"), this);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    ImpostaIdControllo(pulsanti->button(QDialogButtonBox::Ok), IDOK);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* riga = new QHBoxLayout;
    riga->addWidget(icona);
    riga->addSpacing(12);
    riga->addWidget(testo, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(riga);
    layout->addWidget(pulsanti);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
