#pragma once
#include "CJovDlgStampa.h"

class CVarselJOV;

// The JOV print dialog's drawing on the drawing library. The dialog reads
// and writes the drawing image and the chosen drawing on this object; every
// call hands them to the library first and takes the library's back after.
class CDisegnoReportLibreria : public CDisegnoReport {
public:
    explicit CDisegnoReportLibreria(CVarselJOV& libreria);

    bool SetDrawingType(int tipo, geom* g, int idDisegno, long idCalcolo) override;
    // The dimension list of the chosen drawing, valued by the document.
    void CreaElencoQuote() override;
    void CalcolaValoreQuote() override;
    void SelectDrawing(QWidget* genitore) override;
    // What the data sheets print: the stored dimension values, the drawing
    // on the page and the drawing's own connection picture.
    bool CaricaValoriQuote(long idCalcolo) override;
    void Draw(QPainter& p, const QRectF& riquadro) override;
    QString BitmapAttacchi() const override;
    CLanguage* ImpostaLingua(CLanguage* lingua) override;

private:
    void Riprendi();

    CVarselJOV& m_libreria;
};
