/*
 * Supplies the LUMO data sheet with its template path, its coded values and labels, its footer and
 * its coil drawing, and fills its row of the print queue. The inherited driver has the dialog
 * created first; CaricaLingua then opens the print language and copies the offer header into
 * m_offerta, which the value codes, the queued row and the stored copy all read. Value and label
 * codes are tried on the inherited calculation report first and reach the tables here only when it
 * returns nothing. OnPrint draws the inherited page before the footer and the drawing, both of
 * which depend on m_bPiedeProprio.
 */
#include "CStampLumo.h"

#include "ADORecSet.h"
#include "CDocumentoReport.h"
#include "CGas.h"
#include "CLumoDlgStampa.h"
#include "CPluvinaApp.h"
#include "CMisceleLiq.h"
#include "DatiCalcolo.h"
#include "Glicoli.h"
#include "Interazione.h"
#include "Numeri.h"
#include "Pressione.h"
#include "TestiStampe.h"
#include "dim.h"
#include "geom.h"
#include "risultato.h"

#include <QDir>
#include <QFont>
#include <QPainter>
#include <array>
#include <cmath>

namespace {

using C = CCodiciCalcolo;

constexpr int VAPORE_LUMO = 9;
// One inch of water is 249.082 Pa, so a drop of 500 Pa becomes 500 / 249.082 = 2.01 inches in
// value code 361.
constexpr double POLLICI_ACQUA_PER_PA = 1.0 / 249.082;

} // namespace

CStampLumo::CStampLumo(CAmbienteReport ambiente) : CStampaCalcolo(std::move(ambiente)) {}

void CStampLumo::CreaDialogoStampa()
{
    ImpostaDialogo(std::make_unique<CLumoDlgStampa>(m_pDoc, m_ambiente));
}

void CStampLumo::GetNomeReport(QString& percorso)
{
    // Without a dialog or a report name the path passed in stays as it was, and the factors below
    // are not refreshed either.
    if (!m_pDlg || m_pDlg->m_strNomeReport.isEmpty())
        return;
    // The report name is looked up in the "lumo" folder below ReportPath: with the default
    // setting, ./report/lumo/ followed by the name.
    percorso = QDir(QDir(Profilo("Path", "ReportPath", QStringLiteral("./report/"))).filePath(QStringLiteral("lumo")))
                   .filePath(m_pDlg->m_strNomeReport);
    // Asking for the path also refreshes the fouling factors and the safety margins from the
    // current geometry and conditions, so a caller that wants only the name changes these fields
    // too.
    if (m_pGeom) {
        m_fouling1 = m_pGeom->tubo.fouling;
        m_fouling2 = m_pGeom->aletta.fouling;
    }
    if (m_pDim) {
        m_sicurezzaArea = m_pDim->sicurezzaSuperficie;
        m_sicurezzaPotenza = m_pDim->sicurezzaPotenza;
    }
}

void CStampLumo::CaricaLingua()
{
    // The base class goes first because it opens the print language; the lines after it only
    // settle the offer header.
    CStampaCalcolo::CaricaLingua();
    if (m_nModo == 4) {
        // Queued without its window: the calculation's own header.
        const CDatiOfferta offerta = OffertaDelDocumento();
        m_offerta.cliente = offerta.cliente;
        m_offerta.riferimento = offerta.riferimento;
        m_offerta.posizione = offerta.posizione;
        m_offerta.note = offerta.note;
        return;
    }
    // A dialog of another type fails the cast, and m_offerta then keeps what was put in it
    // beforehand.
    if (const auto* dlg = dynamic_cast<const CLumoDlgStampa*>(m_pDlg)) {
        m_offerta.cliente = dlg->m_strCliente;
        m_offerta.riferimento = dlg->m_strRiferimento;
        m_offerta.posizione = dlg->m_strPosizione;
        m_offerta.note = dlg->m_strNote;
    }
}

void CStampLumo::FineStampa()
{
    // Releases the gas object that Stampa made for this run; the next run with a document creates
    // a new one.
    m_pGas.reset();
}

QString CStampLumo::NumeroCalcolo(bool conProgetto) const
{
    // An id of -1 marks a calculation that is not stored. The empty result matters to the callers:
    // value code 60 turns it into an empty value, and the queued row leaves NOTE unset.
    if (!m_pDoc || m_pDoc->IdCalcolo() == -1)
        return {};
    const long id = m_pDoc->IdCalcolo();
    // The margin loses its decimals toward zero, so 5.9 gives 5 and -0.4 gives 0; without a result
    // the suffix is 0.
    const int suffisso = m_pRisultato ? static_cast<int>(std::trunc(m_pRisultato->margine)) : 0;
    const QString progetto = conProgetto ? ParteProgetto() : QString();
    return QStringLiteral("%1 %2-%3%4%5 %6")
        .arg(PrefissoCorrenti(), g_strUserName, progetto, ZeriNumero(id))
        .arg(id)
        .arg(suffisso);
}

std::optional<CFotoCalcolo> CStampLumo::FotoDellaStampa()
{
    return Foto(m_offerta);
}

bool CStampLumo::SalvaStampaTemp()
{
    // The full copy is built before the queue row is opened. The lambda below captures it by
    // reference, which holds because SalvaRigaCoda runs the lambda before it returns.
    const CFotoCalcolo foto = Foto(m_offerta);

    const bool salvato = SalvaRigaCoda([&](ADORecSet& rs) {
        // The queued number leaves the project part out, unlike value code 60, and the same text
        // fills both IDCALCOLO and NOTE.
        const QString numero = NumeroCalcolo(false);
        rs.SetFieldValue(QStringLiteral("IDCALCOLO"), numero);
        // Empty header fields are skipped, so their columns keep what a new row gives them instead
        // of an empty text.
        if (!m_offerta.cliente.isEmpty())
            rs.SetFieldValue(QStringLiteral("CLIENTE"), m_offerta.cliente);
        if (!m_offerta.posizione.isEmpty())
            rs.SetFieldValue(QStringLiteral("POSIZIONE"), m_offerta.posizione);
        if (!m_offerta.riferimento.isEmpty())
            rs.SetFieldValue(QStringLiteral("RIFERIMENTO"), m_offerta.riferimento);
        if (!numero.isEmpty())
            rs.SetFieldValue(QStringLiteral("NOTE"), numero);
        if (m_pGeom) {
            // Material names sit ten text ids apart from 51000: material type 3 reads text 51030.
            rs.SetFieldValue(QStringLiteral("MATTUBO"), TestoLingua(51000 + 10L * m_pGeom->tubo.tipoMateriale));
            rs.SetFieldValue(QStringLiteral("MATALETTA"), TestoLingua(51000 + 10L * m_pGeom->aletta.tipoMateriale));
            rs.SetFieldValue(QStringLiteral("LUNGHEZZA"), static_cast<short>(m_pGeom->lunghezza));
            rs.SetFieldValue(QStringLiteral("ALTEZZA"), m_pGeom->altezza);
        }
        // The common columns have already set TIPOPORTGN from the same field; this later write,
        // narrowed to short, is the one that stays in the row.
        if (m_pDim)
            rs.SetFieldValue(QStringLiteral("TIPOPORTGN"), static_cast<short>(m_pDim->unitaPortataAria));
        rs.SetFieldValue(QStringLiteral("GASESTERNO"), TestoLingua(52010));
        rs.SetFieldValue(QStringLiteral("DATICALCOLO"), QString::fromUtf8(foto.Json()));
    });
    if (!salvato)
        MessageBox(TestoControllo(TST_ERRORE_STAMPALUMO, "General error in stampalumo"), {}, MB_OK | MB_ICONERROR,
                   m_pWnd);
    return salvato;
}

// ------------------------------------------------------------ codes

std::optional<CValoreCodice> CStampLumo::Valore(int codice)
{
    // A code the inherited report knows wins over the table here, so a case added to ValoreLumo
    // has an effect only if ValoreCalcolo returns nothing for that code.
    if (std::optional<CValoreCodice> v = ValoreCalcolo(codice))
        return v;
    return ValoreLumo(codice);
}

std::optional<QString> CStampLumo::Etichetta(int codice)
{
    if (std::optional<QString> e = EtichettaCalcolo(codice))
        return e;
    return EtichettaLumo(codice);
}

std::optional<CValoreCodice> CStampLumo::ValoreLumo(int codice)
{
    const CFontiCodici f = Fonti();
    // Without geometry or conditions no code gets a value here, not even the offer header codes
    // that need neither.
    if (!f.g || !f.d)
        return std::nullopt;
    const geom& g = *f.g;
    const dim& d = *f.d;
    const risultato& r = *f.r;
    const ImpostazioniCalcolo& s = Impostazioni();
    auto testo = [](const QString& t) { return C::Testo(t); };
    auto materiale = [this](const componente& c) {
        // A text id of -1 means the component carries its own material name, which is printed
        // untranslated.
        return c.idTestoMateriale == -1 ? QString::fromStdString(c.materiale) : TestoLingua(c.idTestoMateriale);
    };
    // The air pressure drops the coil adds to its own: separator and connections.
    const double aggiunte = s.dpSeparatore + s.raccordoOut.valore3 + s.raccordoIn.valore3;
    // Without an outlet header a steam coil shows "-" for its header sizes.
    const bool senzaCollettori = g.collettoreOut.numero == 0 || g.collettoreOut.testoDimensione.empty();
    const int tipoDoc = m_pDoc ? m_pDoc->TipoCalcolo() : m_nTipo;
    // The dash needs all three conditions: no usable outlet header, a document of type 3 or 9, and
    // steam as the fluid. Codes 721 and 731 both use it, so the inlet size is hidden together with
    // the outlet size.
    const bool trattino = senzaCollettori && (tipoDoc == 3 || tipoDoc == 9) && d.liquido.id == VAPORE_LUMO;

    switch (codice) {
    case 1: return testo(materiale(g.tubo));
    case 2: return testo(g.tuboLiscio ? QStringLiteral("/") : materiale(g.aletta));
    case 16: {
        const int unita = s.unitaPressioneGas;
        const double p = s.pressioneGas;
        if (unita == UP_ALTITUDINE)
            return C::Intero("%d", PressioneDaBar(p, UP_ALTITUDINE));
        // The pressure is held in bar, so dividing by the bar value of one unit converts it: 1.013
        // bar with a unit worth 0.01 bar gives 101.3.
        const double v = RoundTo(p / PressioneInBar(1.0, unita), 3);
        if (unita == UP_BAR || unita == UP_ATM || unita == UP_PSI)
            return C::Numero("%.3f", v);
        if (unita == UP_KPA)
            return C::Numero("%.1f", v);
        // The units not handled above are shown as whole numbers.
        return C::Intero("%d", RoundTo(v, 0));
    }
    case 36:
        // The coil's own drop and the added ones stay apart so that the reader sees both: 98 Pa
        // and 19.6 Pa divided by 9.8 print as "10.00+2.00".
        if (aggiunte != 0.0)
            return C::Numeri2("%.2f+%.2f", r.dpGas / 9.8, aggiunte / 9.8);
        return C::Numero("  %.2f", r.dpGas / 9.8);
    case 37:
        if (aggiunte != 0.0) {
            // Converting an infinite or NaN double to int is undefined in C++, so such values
            // become a problem text before the casts below.
            if (!std::isfinite(r.dpGas) || !std::isfinite(aggiunte))
                return C::Problema(TestoControllo(TST_NON_FINITO, "the value is not a finite number"));
            // Both parts lose their decimals toward zero: 98.7 and 19.6 print as "98+19".
            return testo(QString::asprintf("%d+%d", static_cast<int>(std::trunc(r.dpGas)),
                                           static_cast<int>(std::trunc(aggiunte))));
        }
        return C::Intero("%d", r.dpGas);
    case 38: {
        // Fluids 3 and 32 are named by the record, not by the 50000 text series. Fluid 32 prints
        // the fixed text 74280 if it has a name and an empty text if it has none.
        if (d.liquido.id == 3 || d.liquido.id == 32) {
            const QString nome = QString::fromStdString(d.liquido.nome);
            return testo(d.liquido.id == 32 && !nome.isEmpty() ? TestoLingua(74280) : nome);
        }
        return testo(TestoLingua(50000 + 10L * d.liquido.id));
    }
    case 39: {
        if (d.liquido.id == 32 && d.pMiscelaLiquido)
            return C::Numero("P %.2f bar(a)", d.pMiscelaLiquido->m_pressione);
        // The glycol note needs fluid 1, a glycol value other than zero and a type from 0 to 5;
        // any other case ends in an empty text.
        if (d.liquido.id == 1 && d.glicole != 0.0 && d.tipoGlicole >= 0 && d.tipoGlicole <= 5)
            return testo(NotaGlicole(d.tipoGlicole, d.glicole, [this](long id) { return TestoLingua(id); }));
        return testo(QString());
    }
    case 60: {
        const QString numero = NumeroCalcolo(true);
        return numero.isEmpty() ? C::Vuoto() : testo(numero);
    }
    case 62: return testo(m_offerta.cliente);
    case 63: return testo(m_offerta.riferimento);
    case 64: return testo(m_offerta.posizione);
    case 91: return testo(m_offerta.note);
    case 361: {
        const double a = r.dpGas * POLLICI_ACQUA_PER_PA;
        if (aggiunte != 0.0)
            return C::Numeri2("%.2f+%.2f", a, aggiunte * POLLICI_ACQUA_PER_PA);
        const bool senzaSpazi = r.dpGas / 9.8 * POLLICI_ACQUA_PER_PA <= 10.0 && r.dpGas / 9.8 > 100.0;
        return C::Numero(senzaSpazi ? "%.2f" : "  %.2f", a);
    }
    case 401:
    case 403:
    // Odd codes step through the first table row: 401, 403 and 405 give columns 0, 1 and 2.
    case 405: return C::Numero("%.2f", r.tabellaInfo[0][static_cast<std::size_t>((codice - 401) / 2)]);
    case 402:
    case 404:
    // Even codes do the same on the second row, 402, 404 and 406 giving columns 0, 1 and 2, and
    // scale the entry by 0.86: 100 prints as 86.
    case 406: return C::Numero("%.0f", r.tabellaInfo[1][static_cast<std::size_t>((codice - 402) / 2)] * 0.86);
    case 407: return testo(s.stampaDestinazioneUso ? TestoLingua(74720) : QString());
    case 721: return testo(trattino ? QStringLiteral("-") : QString::fromStdString(g.collettoreIn.testoDimensione));
    case 731: return testo(trattino ? QStringLiteral("-") : QString::fromStdString(g.collettoreOut.testoDimensione));
    default: return std::nullopt;
    }
}

std::optional<QString> CStampLumo::EtichettaLumo(int codice)
{
    // Smooth tubes change only the labels of codes 12 and 13; without geometry the finned wording
    // is used.
    const bool liscio = m_pGeom && m_pGeom->tuboLiscio;
    switch (codice) {
    case 1: return TestoLingua(20010);
    case 2: return TestoLingua(20030);
    case 3: return TestoLingua(20190);
    case 6: return TestoLingua(20150);
    case 7: return TestoLingua(20160);
    case 8: return TestoLingua(20170);
    case 9:
    case 10: return TestoLingua(20180);
    case 11: return TestoLingua(20300);
    case 12: return TestoLingua(liscio ? 72460 : 20720);
    case 13: return TestoLingua(liscio ? 72470 : 20730);
    case 22:
    case 37: return TestoLingua(40020);
    case 23:
    case 38: return TestoLingua(40030);
    case 59: {
        const int unita = Impostazioni().unitaPressioneGas;
        // The range test comes before the table access because the unit less one is the index; a
        // unit outside it, such as the altitude, gets an empty label.
        return unita >= UP_BAR && unita <= UP_PSI ? QString::fromUtf8(TESTI_UNITA_PRESSIONE[unita - 1]) : QString();
    }
    case 400: return TestoLingua(73070);
    case 401: return TestoLingua(73080);
    case 402: return TestoLingua(73090);
    default: return std::nullopt;
    }
}

// ------------------------------------------------------------ page output

void CStampLumo::DisegnaPiede(QPainter& dc, const CPrintInfo& info, const QString& versione)
{
    dc.save();
    const QRectF pagina = info.m_rectDraw;
    // The smaller ratio keeps the whole 2100 by 2900 layout on the sheet without distortion: 4200
    // by 5940 device units give 2.0 and 2.048, so 2.0 is used.
    const double scala = std::min(pagina.width() / 2100.0, pagina.height() / 2900.0);
    // The move to the sheet's corner comes before the scaling because the corner is in device
    // units; in the other order it would be scaled as well.
    dc.translate(pagina.topLeft());
    dc.scale(scala, scala);
    QFont font(QStringLiteral("Verdana"));
    // 8 points in 0.1 mm units.
    font.setPixelSize(28);
    dc.setFont(font);
    dc.setPen(QColor(0, 0, 0));
    dc.drawText(QPointF(40.0, 2710.0), versione);
    dc.setPen(QPen(QColor(0, 0, 0), 2.0));
    dc.drawLine(QPointF(30.0, 2760.0), QPointF(1950.0, 2760.0));
    dc.restore();
}

void CStampLumo::OnPrint(QPainter& dc, CPrintInfo& info)
{
    CStampaCalcolo::OnPrint(dc, info);
    // The print-all report clears this flag and draws the footer itself, so without this return it
    // would appear twice.
    if (!m_bPiedeProprio)
        return;
    DisegnaPiede(dc, info, Profilo("Settings", "version"));
    DisegnoDellaPagina(dc, info);
}

bool CStampLumo::DisegnoSullUltimoFoglio() const
{
    return m_bPiedeProprio && m_pDoc && m_pDoc->StampaDisegno();
}

bool CStampLumo::DisegnoDellaPagina(QPainter& dc, const CPrintInfo& info)
{
    // The drawing belongs to the last sheet alone and is left out while StampaBatch prints
    // collected pages. The result tells the caller whether anything was drawn.
    if (m_bInBatch || !DisegnoSullUltimoFoglio() || info.m_nCurPage != info.m_nMaxPage)
        return false;
    StampaDisegno(dc, info, QString(), nullptr, m_pGeom, m_nIdSalvato);
    return true;
}
