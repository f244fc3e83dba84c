// The result grid of the multi-calculation screen on paper (PDF) and in a
// workbook.
#include "CMultiCalcView.h"

#include "CEsportaExcel.h"
#include "CGenGridWnd.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CStampaGriglia.h"
#include "CStampaMultiCalcGrid.h"
#include "ColonneMultiCalc.h"
#include "Interazione.h"
#include "TestiMultiCalc.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <xlsxwriter.h>

namespace cr = colonne_risultati;

namespace {

// Columns shown only on paper and in the workbook: the air and liquid inlet of each row.
constexpr int PRIMA_ECO = cr::PORTATA_ARIA;
constexpr int ULTIMA_ECO = cr::T_LIQUIDO;

QString Materiale(int codice)
{
    return g_language.GetText(51000 + 10 * codice).trimmed();
}

// The header block of every page, on a 2900 x 2100 sheet of tenths of a
// millimetre (A4 landscape): the customer, the coil and its construction.
void DisegnaTestata(QPainter& p, const QRectF& foglio, const geom& g, double superficieRango, const QString& cliente)
{
    p.save();
    const double scala = std::min(foglio.width() / 2900.0, foglio.height() / 2100.0);
    p.translate(foglio.topLeft());
    p.scale(scala, scala);
    QFont grassetto(QStringLiteral("Courier New"));
    grassetto.setPixelSize(42);
    grassetto.setBold(true);
    QFont normale = grassetto;
    normale.setBold(false);
    const auto scrivi = [&](double x, double y, const QString& testo, bool destra, const QFont& f) {
        p.setFont(f);
        const QFontMetricsF m(f, p.device());
        const double larghezza = m.horizontalAdvance(testo);
        p.drawText(QPointF(destra ? x - larghezza : x, y), testo);
    };
    const auto t = [](long id) { return g_language.GetText(id).trimmed(); };
    scrivi(300, 70, t(20010), false, grassetto);
    scrivi(650, 70, cliente, false, grassetto);
    scrivi(300, 120, t(20030), false, grassetto);
    scrivi(300, 170, t(20190), false, grassetto);
    scrivi(300, 220, t(20260), false, grassetto);
    scrivi(650, 220, QString::fromStdString(g.codiceBatteria), false, grassetto);
    scrivi(2250, 220, QLocale().toString(QDate::currentDate(), QLocale::ShortFormat), false, grassetto);
    p.setPen(QPen(Qt::black, 5));
    p.drawLine(QPointF(300, 270), QPointF(2600, 270));
    p.drawLine(QPointF(300, 580), QPointF(2600, 580));
    scrivi(300, 300 + 30, t(20680), false, grassetto);
    scrivi(300, 380, t(20150), false, grassetto);
    scrivi(1200, 380, Materiale(g.tubo.tipoMateriale), true, grassetto);
    scrivi(1250, 380, t(20160), false, grassetto);
    scrivi(2150, 380, Materiale(g.aletta.tipoMateriale), true, grassetto);
    scrivi(300, 430, t(20170), false, normale);
    scrivi(1200, 430, QStringLiteral("%1 mm").arg(g.tubo.diametroEsterno, 0, 'f', 2), true, normale);
    scrivi(300, 480, t(20180), false, normale);
    scrivi(1200, 480, QStringLiteral("%1 mm").arg(g.tubo.spessore, 0, 'f', 2), true, normale);
    scrivi(1250, 430, t(20180), false, normale);
    scrivi(2150, 430, QStringLiteral("%1 mm").arg(g.aletta.spessore, 0, 'f', 2), true, normale);
    scrivi(1250, 480, t(20720), false, normale);
    scrivi(2150, 480, QStringLiteral("%1 m²").arg(std::max(g.ranghi, 0) * superficieRango, 0, 'f', 2), true, normale);
    scrivi(300, 530, t(72720), false, grassetto);
    scrivi(1200, 530, QStringLiteral("%1 mm").arg(g.lunghezza), true, grassetto);
    scrivi(1250, 530, t(72730), false, grassetto);
    scrivi(2150, 530, QStringLiteral("%1 mm").arg(static_cast<int>(g.tubi * g.passoTubi)), true, grassetto);
    p.restore();
}

} // namespace

void CMultiCalcView::ColonneStampa(bool stampa)
{
    CParametriGriglia& r = *m_gridRisultati->Parametri();
    r.NascondiColonne(0, 0, stampa);
    r.NascondiColonne(cr::SPUNTA, cr::SPUNTA, stampa);
    r.NascondiColonne(cr::INDICE_PREZZO, cr::INDICE_PREZZO, stampa);
    r.NascondiColonne(PRIMA_ECO, ULTIMA_ECO, !stampa);
}

bool CMultiCalcView::StampaPdf(const QString& file)
{
    CParametriGriglia& r = *m_gridRisultati->Parametri();
    const CProprietaStampa proprieta = r.Stampa();
    ColonneStampa(true);
    r.Stampa().orizzontale = true;
    r.Stampa().formatoCarta = QStringLiteral("A4");
    r.Stampa().margineSuperiore = 75.0; // below the header block
    r.Stampa().intestazioniRighe = false;

    const geom& g = m_pDoc ? m_pDoc->m_geom : m_geom;
    const QString cliente = m_editCliente->text();
    const double superficie = r.NumeroRighe() >= 2 ? r.Numero(2, cr::SUPERFICIE_RANGO) : 0.0;
    bool ok = false;
    QString motivo;
    {
        const QString temporaneo = file + QStringLiteral(".nuovo");
        QFile::remove(temporaneo);
        {
            QPdfWriter pdf(temporaneo);
            pdf.setCreator(QStringLiteral("Pluvina"));
            CStampaGriglia stampa(r);
            ok = stampa.Stampa(pdf, [&](QPainter& p, int, const QRectF& foglio) { DisegnaTestata(p, foglio, g, superficie, cliente); });
        }
        if (ok) {
            QFile::remove(file);
            ok = QFile::rename(temporaneo, file);
        }
        if (!ok) {
            motivo = QFile::exists(temporaneo) ? QDir::toNativeSeparators(file) : QDir::toNativeSeparators(temporaneo);
            QFile::remove(temporaneo);
        }
    }

    r.Stampa() = proprieta;
    ColonneStampa(false);
    if (!ok)
        MessageBox(TestoMultiCalc(TM_PDF_NON_SCRITTO, "%1 was not written: %2").arg(QDir::toNativeSeparators(file), motivo),
                   {}, MB_OK | MB_ICONWARNING, this);
    return ok;
}

void CMultiCalcView::OnStampa()
{
    const QString file = ChiediFile(true, QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
    if (!file.isEmpty())
        StampaPdf(file);
}

bool CMultiCalcView::EsportaExcel(const QString& file)
{
    CParametriGriglia& r = *m_gridRisultati->Parametri();
    r.NascondiColonne(PRIMA_ECO, ULTIMA_ECO, false);
    const geom& g = m_pDoc ? m_pDoc->m_geom : m_geom;
    const auto t = [](long id) { return g_language.GetText(id).trimmed(); };

    const QString temporaneo = file + QStringLiteral(".nuovo.xlsx");
    QFile::remove(temporaneo);
    QString errore;
    lxw_workbook* libro = workbook_new(QFile::encodeName(temporaneo).constData());
    if (!libro) {
        errore = QDir::toNativeSeparators(temporaneo);
    } else {
        lxw_worksheet* foglio = workbook_add_worksheet(libro, "Zeduz6");
        const auto scrivi = [&](const char* cella, const QString& testo) {
            worksheet_write_string(foglio, lxw_name_to_row(cella), lxw_name_to_col(cella), testo.toUtf8().constData(),
                                   nullptr);
        };
        scrivi("B2", t(20260));
        scrivi("D2", QString::fromStdString(g.codiceBatteria));
        scrivi("B4", t(20150));
        scrivi("D4", QStringLiteral("%1 x %2 mm %3")
                         .arg(g.tubo.diametroEsterno, 0, 'f', 2)
                         .arg(g.tubo.spessore, 0, 'f', 2)
                         .arg(Materiale(g.tubo.tipoMateriale)));
        scrivi("B5", t(20160));
        scrivi("D5", QStringLiteral("%1 mm %2").arg(g.aletta.spessore, 0, 'f', 2).arg(Materiale(g.aletta.tipoMateriale)));
        scrivi("B6", t(70420));
        scrivi("D6", Materiale(g.collettoreIn.materiale));
        scrivi("B7", t(70410));
        scrivi("D7", QStringLiteral("%1 mm %2").arg(g.telaio.spessore, 0, 'f', 2).arg(Materiale(g.telaio.tipoMateriale)));
        // The visible columns side by side from B; a hidden row leaves its sheet row empty.
        for (int riga = 0; riga <= r.NumeroRighe(); ++riga) {
            if (r.RigaNascosta(riga))
                continue;
            lxw_col_t colonna = 1;
            for (int c = 1; c <= r.NumeroColonne(); ++c) {
                if (r.ColonnaNascosta(c))
                    continue;
                const QString testo = r.Testo(riga, c);
                if (!testo.isEmpty())
                    worksheet_write_string(foglio, static_cast<lxw_row_t>(riga + 14), colonna,
                                           testo.toUtf8().constData(), nullptr);
                ++colonna;
            }
        }
        const lxw_error esito = workbook_close(libro);
        if (esito != LXW_NO_ERROR)
            errore = QString::fromUtf8(lxw_strerror(esito));
    }
    r.NascondiColonne(PRIMA_ECO, ULTIMA_ECO, true);
    if (errore.isEmpty()) {
        QFile::remove(file);
        if (!QFile::rename(temporaneo, file))
            errore = QDir::toNativeSeparators(file);
    }
    if (!errore.isEmpty()) {
        QFile::remove(temporaneo);
        MessageBox(TestoMultiCalc(TM_EXCEL_NON_SCRITTO, "%1 was not written: %2").arg(QDir::toNativeSeparators(file), errore),
                   {}, MB_OK | MB_ICONWARNING, this);
        return false;
    }
    if (!CEsportaExcel::ApriFile()(file))
        MessageBox(TestoMultiCalc(TM_EXCEL_NON_APERTO, "The workbook %1 was written but could not be opened.")
                       .arg(QDir::toNativeSeparators(file)),
                   {}, MB_OK | MB_ICONINFORMATION, this);
    return true;
}

void CMultiCalcView::OnEsportaExcel()
{
    const QString file = ChiediFile(true, QStringLiteral("Excel (*.xlsx)"), QStringLiteral("xlsx"));
    if (!file.isEmpty())
        EsportaExcel(file);
}

void CMultiCalcView::OnStampaGriglia()
{
    m_strCliente = m_editCliente->text();
    m_pStampaGriglia =
        std::make_unique<CStampaMultiCalcGrid>(m_paramDati, *m_gridRisultati->Parametri(), m_strCliente);
    m_pStampaGriglia->m_pGeom = m_pDoc ? &m_pDoc->m_geom : &m_geom;
    m_pStampaGriglia->Stampa(0, 1, 0, 0);
}
