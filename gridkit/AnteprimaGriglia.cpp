#include "AnteprimaGriglia.h"

#include "CParametriGriglia.h"
#include "Interazione.h"

#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

int MostraAnteprima(const CParametriGriglia& griglia, QWidget* genitore, const CStampaGriglia::Decorazione& decorazione)
{
    QPrinter stampante(QPrinter::HighResolution);
    CStampaGriglia stampa(griglia);
    stampa.PreparaDispositivo(stampante);
    QPrintPreviewDialog dialogo(&stampante, genitore);
    QObject::connect(&dialogo, &QPrintPreviewDialog::paintRequested, &dialogo,
                     [&](QPrinter* p) { stampa.Stampa(*p, decorazione); });
    return EseguiModale(dialogo);
}

bool StampaPdf(const CParametriGriglia& griglia, const QString& file, const CStampaGriglia::Decorazione& decorazione)
{
    QPdfWriter pdf(file);
    pdf.setResolution(600);
    CStampaGriglia stampa(griglia);
    return stampa.Stampa(pdf, decorazione);
}
