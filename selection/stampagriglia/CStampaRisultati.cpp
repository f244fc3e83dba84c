#include "CStampaRisultati.h"

#include "AnteprimaGriglia.h"
#include "CAmbienteReport.h"
#include "CDib.h"
#include "CLumoDlgStampa.h"
#include "CParametriGriglia.h"
#include "CPluvinaApp.h"
#include "CStatoGriglia.h"
#include "ColonneAiTesti.h"
#include "CPittoreCella.h"
#include "EsportaGriglia.h"
#include "IdControllo.h"
#include "NumeriGriglia.h"
#include "NomiStampa.h"
#include "NumeriLingua.h"
#include "Interazione.h"
#include "TestataRisultati.h"
#include "TestiStampaRisultati.h"

#include <QCheckBox>
#include <QDir>
#include <QImageReader>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

namespace {

// Room the header block takes at the top of a sheet and the other margins, mm.
constexpr double MARGINE_TESTATA_MM = TestataRisultati::FONDO / 10.0;
constexpr double MARGINE_MM = 10.0;
constexpr double LARGHEZZA_A4_MM = 297.0; // landscape
// A grid wider than the sheet is shrunk to its width, down to this zoom (%);
// a wider one goes on further pages.
constexpr int ZOOM_MINIMO = 50;

// The zoom (%) at which the grid's printed columns fill at most the width of the sheet.
int ZoomLarghezza(const CParametriGriglia& g)
{
    double larghezza = g.Stampa().intestazioniRighe && !g.ColonnaNascosta(0) ? g.LarghezzaColonna(0) : 0;
    for (int c = 1; c <= g.NumeroColonne(); ++c)
        if (!g.ColonnaNascosta(c))
            larghezza += g.LarghezzaColonna(c);
    const double disponibile = (LARGHEZZA_A4_MM - 2 * MARGINE_MM) / 25.4 * 96.0;
    if (larghezza <= disponibile)
        return 100;
    return std::max(ZOOM_MINIMO, static_cast<int>(disponibile / larghezza * 100.0));
}

// Controls of the print dialog a grid print does not use: not offered.
constexpr int CONTROLLI_NON_USATI[] = {
    1227,             // printer + PDF
    1230,             // RTF
    1229, 1489, 1427, // add to a PDF file
    1209, 1075,       // report layouts
    1022, 1076,       // notes
};
constexpr int CASELLA_EXCEL = 1465;

// The units go under the titles, in the same cells: the row of titles heads
// every sheet, so the units do too.
void UnitaSottoITitoli(CParametriGriglia& g)
{
    if (g.NumeroRighe() < 1 || g.RigaNascosta(1))
        return;
    for (int c = 0; c <= g.NumeroColonne(); ++c) {
        const QString unita = g.Testo(1, c).trimmed();
        if (unita.isEmpty())
            continue;
        const QString titolo = g.Testo(0, c);
        g.SetTesto(0, c, titolo.isEmpty() ? unita : titolo + QLatin1Char('\n') + unita);
    }
    g.SetAltezzaRiga(0, g.AltezzaRiga(0) + g.AltezzaRiga(1));
    g.NascondiRighe(1, 1, true);
}

// The titles wrap at their spaces, but a single word longer than its column
// would be cut: its column is widened to the word.
void TitoliSenzaParoleTagliate(CParametriGriglia& g)
{
    static const QRegularExpression spazi(QStringLiteral("\\s+"));
    for (int c = 1; c <= g.NumeroColonne(); ++c) {
        if (g.ColonnaNascosta(c) || g.LarghezzaColonna(c) <= 0)
            continue;
        const CStileCella& stile = g.StileCompleto(0, c);
        for (const QString& parola : g.Testo(0, c).split(spazi, Qt::SkipEmptyParts)) {
            const int serve = static_cast<int>(std::ceil(CPittoreCella::LarghezzaTesto(stile, parola)));
            if (g.LarghezzaColonna(c) < serve)
                g.SetLarghezzaColonna(c, serve);
        }
    }
}

// The edition's logo among the program's pictures.
int RisorsaLogo(int ditta)
{
    return ditta == DITTA_JOV ? 248 : 252;
}

// The edition's vector logo that lies beside its report layouts, drawn fine
// enough for paper; null when there is none.
QImage LogoEdizione()
{
    const QString cartella = g_nDitta == DITTA_JOV    ? QStringLiteral("jov")
                             : g_nDitta == DITTA_LUMO ? QStringLiteral("lumo")
                                                      : QStringLiteral("fendrix");
    const QString report = theApp().GetProfileString(QStringLiteral("Path"), QStringLiteral("ReportPath"),
                                                     QStringLiteral("./report/"));
    QImageReader lettore(QDir(QDir(report).filePath(cartella)).filePath(QStringLiteral("logo.svg")));
    const QSize dim = lettore.size();
    if (dim.isValid())
        lettore.setScaledSize(dim * 8);
    return lettore.read();
}

} // namespace

CStampaRisultati::CStampaRisultati(Schermata schermata, QWidget* finestra)
    : m_schermata(std::move(schermata)), m_pFinestra(finestra)
{
}

CStampaRisultati::Apritore& CStampaRisultati::ApriStampante()
{
    static Apritore apritore = [](const QString& nome, QPrinter& stampante) {
        if (!nome.isEmpty())
            return theApp().GetPrinterDevice(nome, stampante);
        const QPrinterInfo predefinita = QPrinterInfo::defaultPrinter();
        if (predefinita.isNull())
            return false;
        stampante.setPrinterName(predefinita.printerName());
        return true;
    };
    return apritore;
}

void CStampaRisultati::ImpostaTestata(const std::array<QString, 3>& righe, const QString& lingua)
{
    m_righe = righe;
    if (!lingua.isEmpty())
        m_lingua.Open(lingua, theApp().m_pConnLang, -1);
}

const CLanguage& CStampaRisultati::Lingua() const
{
    return m_lingua.IsOpen() ? m_lingua : g_language;
}

bool CStampaRisultati::Esegui()
{
    CLumoDlgStampa dialogo(nullptr, CAmbienteReport::Applicazione(), m_pFinestra);
    dialogo.m_nTipoReport = 1;
    dialogo.m_bSalvataggio = false;
    dialogo.m_bUsaElenco = false;
    for (int id : CONTROLLI_NON_USATI)
        if (auto* controllo = TrovaControllo<QWidget>(&dialogo, id))
            controllo->setVisible(false);
    if (!m_schermata.esportaExcel)
        if (auto* casella = TrovaControllo<QCheckBox>(&dialogo, CASELLA_EXCEL))
            casella->setVisible(false);
    if (m_schermata.intestazione)
        dialogo.ApriCon(*m_schermata.intestazione, m_schermata.intestazione->condizioni);
    if (EseguiModale(dialogo) != QDialog::Accepted)
        return false;
    if (m_schermata.intestazione)
        *m_schermata.intestazione = dialogo.IntestazioneScelta().value_or(IntestazioneOfferta{});

    SceltaUscita::Spunte spunte;
    spunte.anteprima = dialogo.m_bAnteprima != 0;
    spunte.fax = dialogo.m_bFax != 0;
    spunte.pdf = dialogo.m_bPdf != 0;
    spunte.excel = dialogo.m_bEsportaExcel != 0;
    const SceltaUscita scelta = SceltaUscita::Da(
        spunte, static_cast<bool>(m_schermata.esportaExcel),
        theApp().GetProfileString(QStringLiteral("Options"), QStringLiteral("FaxPrinter")));
    ImpostaTestata({dialogo.m_strCliente, dialogo.m_strRiferimento, dialogo.m_strPosizione}, dialogo.m_strLingua);
    return EseguiUscita(scelta);
}

bool CStampaRisultati::EseguiUscita(const SceltaUscita& scelta)
{
    // Every output checked is written: the page, then the workbook.
    const bool pagina = EseguiPagina(scelta);
    const bool libro = !scelta.libro || (m_schermata.esportaExcel && Libro());
    return pagina && libro;
}

bool CStampaRisultati::EseguiPagina(const SceltaUscita& scelta)
{
    switch (scelta.uscita) {
    case SceltaUscita::Uscita::Nessuna: return true;
    case SceltaUscita::Uscita::Anteprima: return Anteprima();
    case SceltaUscita::Uscita::Pdf: {
        const QString cartella = theApp().GetProfileString(QStringLiteral("Path"), QStringLiteral("PDFPath"));
        const QString file = ChiediFileDaScrivere(
            m_pFinestra, TestoStampaRisultati(TSR_FILTRO_PDF, "PDF files (*.pdf)"), QStringLiteral("pdf"),
            cartella.isEmpty() ? NomePdf() : QDir(cartella).filePath(NomePdf()));
        return !file.isEmpty() && StampaPdf(file);
    }
    case SceltaUscita::Uscita::Stampante: return StampaSu(scelta.stampante);
    }
    return false;
}

QString CStampaRisultati::NomePdf() const
{
    NomeDocumento nome;
    nome.cliente = m_righe[0].trimmed();
    if (m_schermata.idDocumento != 0)
        nome.documento = Lingua().GetText(m_schermata.idDocumento).trimmed();
    nome.lingua = Lingua().Tabella();
    return NomeStampa(nome, QStringLiteral(".PDF"));
}

bool CStampaRisultati::Libro()
{
    // The workbook speaks the print language as paper does; the screen is as before afterwards.
    CParametriGriglia& griglia = *m_schermata.griglia;
    const CStatoGriglia stato(griglia);
    const CNumeriInLingua numeri(Lingua().Tabella());
    if (m_schermata.prepara)
        m_schermata.prepara(griglia, Lingua());
    NumeriDelloSchermoInLingua(griglia, g_strLanguage);
    return m_schermata.esportaExcel(Lingua(), m_righe);
}

bool CStampaRisultati::SuCarta(const Lavoro& lavoro)
{
    CParametriGriglia& griglia = *m_schermata.griglia;
    const CStatoGriglia stato(griglia);
    const CNumeriInLingua numeri(Lingua().Tabella());
    if (m_schermata.prepara)
        m_schermata.prepara(griglia, Lingua());
    NumeriDelloSchermoInLingua(griglia, g_strLanguage);
    UnitaSottoITitoli(griglia);
    // On paper nothing can be widened by hand: a coil code longer than its
    // column on the screen would be cut. The sheet's zoom takes up the width.
    AllargaColonneAiTesti(griglia);
    TitoliSenzaParoleTagliate(griglia);
    CProprietaStampa& s = griglia.Stampa();
    s.orizzontale = true;
    s.formatoCarta = QStringLiteral("A4");
    s.margineSuperiore = MARGINE_TESTATA_MM;
    s.margineSinistro = MARGINE_MM;
    s.margineDestro = MARGINE_MM;
    s.margineInferiore = MARGINE_MM;
    s.righeInizioPagina.clear();
    s.zoom = ZoomLarghezza(griglia);

    TestataRisultati testata;
    testata.geometria = m_schermata.geometria;
    testata.lingua = &Lingua();
    testata.righe = m_righe;
    testata.superficieRango = m_schermata.superficieRango;
    testata.ranghi = m_schermata.ranghi;
    testata.idTitolo = m_schermata.idTitolo;
    testata.rettangoloLogo = m_schermata.rettangoloLogo;
    // The logo is read again at every job.
    CDib logo;
    if (logo.Load(RisorsaLogo(g_nDitta)))
        testata.logo = logo.Immagine();
    else
        testata.logo = LogoEdizione();
    const CStampaGriglia::Decorazione decorazione = [&testata](QPainter& p, int, const QRectF& foglio) {
        testata.Disegna(p, foglio);
    };
    return lavoro(griglia, decorazione);
}

bool CStampaRisultati::Anteprima()
{
    return SuCarta([this](const CParametriGriglia& griglia, const CStampaGriglia::Decorazione& decorazione) {
        MostraAnteprima(griglia, m_pFinestra, decorazione);
        return true;
    });
}

bool CStampaRisultati::StampaSu(const QString& nome)
{
    QPrinter stampante(QPrinter::HighResolution);
    if (!ApriStampante()(nome, stampante)) {
        // Never a silent cancel: the user learns that nothing was printed.
        MessageBox(nome.isEmpty() ? TestoStampaRisultati(TSR_NESSUNA_STAMPANTE,
                                                         "There is no default printer: nothing was printed.")
                                  : TestoStampaRisultati(TSR_STAMPANTE_NON_APERTA,
                                                         "The printer %1 cannot be opened: nothing was printed.")
                                        .arg(nome),
                   {}, MB_OK | MB_ICONWARNING, m_pFinestra);
        return false;
    }
    const bool stampato =
        SuCarta([&stampante](const CParametriGriglia& griglia, const CStampaGriglia::Decorazione& decorazione) {
            CStampaGriglia kit(griglia);
            return kit.Stampa(stampante, decorazione);
        });
    if (!stampato)
        MessageBox(TestoStampaRisultati(TSR_STAMPA_FALLITA, "Printing on %1 failed: the pages could not be sent.")
                       .arg(stampante.printerName().isEmpty() ? nome : stampante.printerName()),
                   {}, MB_OK | MB_ICONWARNING, m_pFinestra);
    return stampato;
}

bool CStampaRisultati::StampaPdf(const QString& file)
{
    QSaveFile uscita(file);
    bool scritto = uscita.open(QIODevice::WriteOnly);
    if (scritto) {
        scritto = SuCarta([&uscita](const CParametriGriglia& griglia, const CStampaGriglia::Decorazione& decorazione) {
            CStampaGriglia kit(griglia);
            QPdfWriter pdf(&uscita);
            pdf.setCreator(QStringLiteral("Pluvina"));
            pdf.setResolution(600);
            return kit.Stampa(pdf, decorazione);
        });
        scritto = scritto && uscita.commit();
    }
    if (!scritto) {
        const QString motivo = uscita.errorString();
        uscita.cancelWriting();
        MessageBox(TestoStampaRisultati(TSR_FILE_NON_SCRITTO, "%1 was not written: %2")
                       .arg(QDir::toNativeSeparators(file), motivo),
                   {}, MB_OK | MB_ICONWARNING, m_pFinestra);
    }
    return scritto;
}
