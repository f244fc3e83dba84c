// What the user does with the listed candidates: a row's results, its fan,
// the marked rows stored and printed as calculations, and the page (the duty
// and the coil over the list) printed.
#include "CSelectCoilView.h"

#include "AnteprimaGriglia.h"
#include "CAmbienteReport.h"
#include "CGenPrint.h"
#include "CLanguage.h"
#include "CLumoDlgStampa.h"
#include "CParametriGriglia.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CScrittoreRtf.h"
#include "CStampaGriglia.h"
#include "CStampaRigheBatch.h"
#include "ColonneRisultati.h"
#include "Fluidi.h"
#include "Interazione.h"
#include "NomiStampa.h"
#include "LinguaQt.h"
#include "NumeriGriglia.h"
#include "NumeriLingua.h"
#include "SchedaRisultati.h"
#include "ServiziVista.h"
#include "TestiOttimizza.h"

#include <QDateTime>
#include <QPen>
#include <cmath>
#include <QDir>
#include <QFont>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <tuple>
#include <utility>

namespace {

// The document holds a row's records for as long as this object lives (the
// results sheet and the calculation store read the document's records);
// then the open calculation's records are back.
class CRigaNelDocumento {
public:
    // The records are exchanged, not copied: while this object lives, d and g hold the open
    // calculation's records, so the caller must read the row from the document and not from its
    // own variables.
    CRigaNelDocumento(CPluvinaDoc& doc, dim& d, geom& g) : m_doc(doc), m_dim(d), m_geom(g)
    {
        std::swap(m_doc.m_dim, m_dim);
        std::swap(m_doc.m_geom, m_geom);
    }
    // The same two swaps undo the first ones on every way out of the scope, an exception included.
    // Whatever was written to the document's records meanwhile ends up in the caller's d and g.
    ~CRigaNelDocumento()
    {
        std::swap(m_doc.m_dim, m_dim);
        std::swap(m_doc.m_geom, m_geom);
    }
    // A copy would swap once more when destroyed and leave the row in the document, so copying is
    // ruled out.
    CRigaNelDocumento(const CRigaNelDocumento&) = delete;
    CRigaNelDocumento& operator=(const CRigaNelDocumento&) = delete;

private:
    // Only references are held, so the document and both records must outlive this object.
    CPluvinaDoc& m_doc;
    dim& m_dim;
    geom& m_geom;
};

// The page's logical size: the header block is laid out on it.
constexpr double PAGINA_X = 2900.0;
constexpr double PAGINA_Y = 2100.0;
// Where the list starts under the header block, mm from the top of the sheet.
constexpr double MARGINE_TESTATA = 80.0;

} // namespace

// Copies the row's candidate into the screen's working records, which the results sheet and the
// batch print then use. On false nothing has been changed, so callers can simply give up on the
// row.
bool CSelectCoilView::CaricaCandidato(int riga)
{
    const Candidato* candidato = CandidatoDellaRiga(riga);
    if (!candidato)
        return false;
    m_dim = candidato->d;
    m_geom = candidato->g;
    // The copied geometry brings along the pointer stored with the candidate; it is set to the
    // maker of the document this screen works on.
    m_geom.pMaker = &m_pDoc->m_maker;
    m_risultato = candidato->r;
    return true;
}

// Loads the row, lends it to the document while the sheet is open, and prints only after the inner
// block has closed. Printing loads candidates into m_dim and m_geom again, so the swap has to be
// undone by then or the document would get back the wrong records.
void CSelectCoilView::OnRigaRisultati(int riga)
{
    if (!CaricaCandidato(riga))
        return;
    m_nRigaStampa = riga;
    // A type of zero or less means none was set, and the single-phase coil is assumed.
    const int tipo = m_nTipoBatteria > 0 ? m_nTipoBatteria : TB_MONOFASE;
    int esito = IDOK;
    {
        // The sheet, whoever shows it, reads the document: it holds the row while the sheet is open.
        CRigaNelDocumento scambio(*m_pDoc, m_dim, m_geom);
        if (const auto& scheda = ServiziVista().schedaRisultati)
            esito = scheda(&m_risultato, nullptr, 0, m_pDoc->m_nIdCalcolo, tipo);
        else
            esito = MostraSchedaRisultati(*m_pDoc, &m_risultato, nullptr, 0, tipo, this);
    }
    // The sheet's "Stampa" prints this candidate's data sheet, as if it alone were marked.
    if (esito == IDCANCEL)
        StampaRigaSola(riga);
}

// Borrows the print marks: saves them all, marks this row only, runs the normal batch print and
// puts the marks back. With rows 2 to 6 and riga 4, the marks during the print are 0, 0, 1, 0, 0.
void CSelectCoilView::StampaRigaSola(int riga)
{
    CParametriGriglia* p = Griglia();
    std::vector<double> segni;
    // Candidates start at row 2 and NumeroRighe() is the number of the last row, so the mark of
    // row r is kept at segni[r - 2].
    for (int r = 2; r <= p->NumeroRighe(); ++r) {
        segni.push_back(NumeroCellaRisultati(*p, r, C_STAMPA));
        p->SetNumero(r, C_STAMPA, r == riga ? 1.0 : 0.0);
    }
    OnStampaTutti();
    // The second condition keeps the index inside segni should the grid have more rows than when
    // the marks were saved.
    for (int r = 2; r <= p->NumeroRighe() && r - 2 < static_cast<int>(segni.size()); ++r)
        p->SetNumero(r, C_STAMPA, segni[static_cast<std::size_t>(r - 2)]);
    m_grid->Ridisegna();
}

// Needs no loaded candidate: the fan's data come from the grid row together with the duty in
// m_dim, so the working records stay as they are.
void CSelectCoilView::OnRigaVentilatore(int riga)
{
    CParametriGriglia* p = Griglia();
    if (riga < 2 || riga > p->NumeroRighe())
        return;
    const DatiVentilatore dati = VentilatoreRiga(*p, riga, m_dim, &m_pDoc->m_liquidoCalcolo);
    if (const auto& ventilatore = ServiziVista().selezioneVentilatore)
        ventilatore(dati);
    else
        ServizioMancante(QStringLiteral("CDlgSelectFan"));
}

void CSelectCoilView::OnStampaTutti()
{
    // 5 is the print mode that the report receives with each page.
    StampaCalcoli(5);
}

// Prepares the batch print of the marked rows and hands over the first one. It ends with RIGA_FINE
// when no row is marked, when there is no report, or when the options are refused; up to then no
// record has been replaced.
int CSelectCoilView::InizioStampa(CReportCalcolo* stampa)
{
    const CParametriGriglia& p = *Griglia();
    m_nRigaStampa = 0;
    // m_nRigaStampa is both the result and the stop condition: 0 means no marked row found yet,
    // which works because candidates never sit in row 0.
    for (int r = 2; r <= p.NumeroRighe() && m_nRigaStampa == 0; ++r)
        if (NumeroCellaRisultati(p, r, C_STAMPA) != 0.0)
            m_nRigaStampa = r;
    if (m_nRigaStampa == 0 || !stampa)
        return RIGA_FINE;
    // The report is given pointers to the screen's own records. CaricaCandidato overwrites those
    // records in place, so each page sees its candidate without the pointers being set again.
    SetDati(&m_dim, &m_geom, &m_risultato);
    stampa->m_pGeom = m_pGeom;
    stampa->m_pDim = m_pDim;
    stampa->m_pRisultato = m_pRisultati;
    // The print window starts from this screen's last print's header.
    stampa->ApriCon(m_intestazioneStampa, std::nullopt);
    if (!stampa->OpzioniBatch(1, QStringLiteral("Italiano")))
        return RIGA_FINE;
    // Taken only once the options are accepted, so a cancelled print keeps the previous header.
    // The row store on the next line is built with this header and must come after it.
    m_intestazioneStampa = stampa->IntestazioneScelta();
    m_stampaRighe = std::make_unique<CStampaRigheBatch>(*m_pDoc, m_intestazioneStampa, &m_righeMemorizzate);
    // Each page loads its own candidate; the screen gets the run's records back at the end.
    m_recordPrimaDellaStampa = {m_dim, m_geom, m_risultato};
    // One step back, because ProssimaStampa searches from the row after m_nRigaStampa. With rows 4
    // and 7 marked, 4 becomes 3 and the search finds 4 again, so the first row takes the same path
    // as the others.
    --m_nRigaStampa;
    int contatore = 1;
    return ProssimaStampa(&contatore, stampa);
}

// Looks for the next marked row below the current one. Returns RIGA_FINE when there is none,
// RIGA_SALTA when its candidate cannot be loaded and RIGA_CALCOLA when the records are ready.
int CSelectCoilView::ProssimaStampa(int* /*riga*/, CReportCalcolo* stampa)
{
    const CParametriGriglia& p = *Griglia();
    int prossima = 0;
    for (int r = m_nRigaStampa + 1; r <= p.NumeroRighe() && prossima == 0; ++r)
        if (NumeroCellaRisultati(p, r, C_STAMPA) != 0.0)
            prossima = r;
    if (prossima == 0)
        return RIGA_FINE;
    // Advanced before the candidate is loaded, so that after a skipped row the next call goes on
    // below it instead of finding the same row again.
    m_nRigaStampa = prossima;
    // The page shows the candidate as it was rated.
    if (!CaricaCandidato(prossima))
        return RIGA_SALTA;
    if (stampa)
        stampa->ProssimaPagina();
    return RIGA_CALCOLA;
}

// Stores the row loaded by ProssimaStampa and returns its calculation id. A negative id means it
// was not stored, either because no row store is open or because storing failed; the user is told
// the row number.
int CSelectCoilView::SalvaRiga(int /*riga*/)
{
    const double portataAria = NumeroCellaRisultati(*Griglia(), m_nRigaStampa, colonneRisultati::PORTATA_ARIA);
    int id = -1;
    if (m_stampaRighe) {
        DatiRigaStampa dati;
        dati.umidita = ConvertiUmidita(m_dim.tAriaIngresso, m_dim.umiditaIngresso, m_dim, nullptr, 1);
        dati.portataAria = portataAria;
        // The row stays in the document for its page: the data sheet reads it there.
        id = m_stampaRighe->Memorizza(TB_MONOFASE, m_dim, m_geom, m_risultato, dati);
    }
    if (id < 0)
        MessageBox(TestoOttimizza(TO_RIGA_NON_SALVATA, "Row %1 could not be stored as a calculation: it is not printed.")
                       .arg(m_nRigaStampa),
                   {}, MB_OK | MB_ICONWARNING, this);
    return id;
}

// Also copes with a print that ended before InizioStampa saved the records: the optional is then
// empty and the working records are left alone.
void CSelectCoilView::FineStampa(int stampata)
{
    if (m_recordPrimaDellaStampa)
        std::tie(m_dim, m_geom, m_risultato) = *m_recordPrimaDellaStampa;
    m_recordPrimaDellaStampa.reset();
    // The row store was given a pointer to m_righeMemorizzate, so it is released before the stored
    // rows are closed.
    m_stampaRighe.reset();
    m_righeMemorizzate.Fine(theApp().m_pConnCalcoli, stampata != 0);
}

// Prefers the print language and falls back to the working language when none is open or the text
// is missing there. A text of blanks only counts as missing, since it is trimmed before the test.
QString CSelectCoilView::TestoStampa(long id) const
{
    const QString testo = m_linguaStampa && m_linguaStampa->IsOpen() ? m_linguaStampa->GetText(id).trimmed() : QString();
    return testo.isEmpty() ? g_language.GetText(id).trimmed() : testo;
}

void CSelectCoilView::OnStampa()
{
    CLumoDlgStampa dialogo(nullptr, CAmbienteReport::Applicazione(), this);
    dialogo.m_nTipoReport = 1;
    dialogo.m_bSalvataggio = false;
    if (EseguiModale(dialogo) != QDialog::Accepted)
        return;
    // Kept in members because DisegnaIntestazione and the file name read them after the dialog's
    // answer.
    m_strCliente = dialogo.m_strCliente;
    m_strRiferimento = dialogo.m_strRiferimento;
    m_strPosizione = dialogo.m_strPosizione;
    m_strLinguaStampa = dialogo.m_strLingua;
    // A fresh object for each print, so the language of an earlier one cannot linger. Left
    // unopened when no language was chosen, it makes TestoStampa use the working language.
    m_linguaStampa = std::make_unique<CLanguage>();
    if (!m_strLinguaStampa.isEmpty() && theApp().m_pConnLang)
        m_linguaStampa->Open(m_strLinguaStampa, theApp().m_pConnLang);
    // Not used by name, but it has to be a named local: its effect must last through the preview
    // or print below, and a temporary would end on this line.
    const CNumeriInLingua numeri(m_strLinguaStampa);

    CParametriGriglia copia;
    PreparaGrigliaStampa(copia);
    const auto testata = [this](QPainter& pittore, int, const QRectF& foglio) { DisegnaIntestazione(pittore, foglio); };
    // The preview comes before every output choice: with it ticked, nothing is written or sent
    // from here, whatever else is ticked.
    if (dialogo.m_bAnteprima) {
        MostraAnteprima(copia, this, testata);
        return;
    }
    // Fax, PDF, RTF: a later choice replaces an earlier one.
    enum class Uscita { Carta, Pdf, Rtf } uscita = Uscita::Carta;
    // With PDF and RTF both ticked, uscita ends as Rtf. The fax is looked at only further down,
    // when uscita is still Carta.
    if (dialogo.m_bPdf)
        uscita = Uscita::Pdf;
    if (dialogo.m_bRtf)
        uscita = Uscita::Rtf;
    // The page's file: the one given, or one named after the customer, the
    // document and its language in the output's folder.
    const auto fileUscita = [this](bool rtf) {
        QString file = rtf ? m_strRtf : m_strPdf;
        if (file.isEmpty()) {
            const QString cartella = theApp().GetProfileString(QStringLiteral("Path"), rtf ? QStringLiteral("RTFPath")
                                                                                            : QStringLiteral("PDFPath"),
                                                               rtf ? QStringLiteral("RTF") : QStringLiteral("PDF"));
            QDir().mkpath(cartella);
            NomeDocumento nome;
            nome.cliente = m_strCliente.trimmed();
            nome.documento = TestoStampa(TD_GRIGLIA_OTTIMIZZAZIONE);
            // The same fallback as in TestoStampa, so the name tells the language the texts are
            // really in.
            nome.lingua = m_strLinguaStampa.isEmpty() ? g_strLanguage : m_strLinguaStampa;
            file = QDir(cartella).filePath(NomeStampa(nome, rtf ? QStringLiteral(".RTF") : QStringLiteral(".PDF")));
        }
        return file;
    };
    if (uscita != Uscita::Carta) {
        const bool rtf = uscita == Uscita::Rtf;
        const QString file = fileUscita(rtf);
        QString errore;
        // The RTF takes the grid alone, from heading row 0 to the last row; the painted header
        // block goes with the PDF only.
        const bool scritto =
            rtf ? CScrittoreRtf::Scrivi(copia, {CStampaGriglia::Pagina{0, copia.NumeroRighe(), 1, copia.NumeroColonne()}},
                                        file, &errore)
                : StampaPdf(copia, file, testata);
        if (scritto)
            MessageBox(TestoOttimizza(TO_PAGINA_PDF, "The page was written to %1.").arg(file), {}, MB_OK, this);
        else
            MessageBox(TestoOttimizza(TO_PAGINA_NON_SCRITTA, "The page could not be written to %1.").arg(file), {},
                       MB_OK | MB_ICONERROR, this);
        return;
    }
    QPrinter stampante(QPrinter::HighResolution);
    if (dialogo.m_bFax) {
        // The fax goes to the configured fax printer without asking.
        const QString fax = theApp().GetProfileString(QStringLiteral("Options"), QStringLiteral("FaxPrinter"));
        // A blank name or a printer that cannot be opened stops here with a message; the page is
        // not diverted to another printer.
        if (fax.trimmed().isEmpty() || !theApp().GetPrinterDevice(fax.trimmed(), stampante)) {
            MessageBox(TestoOttimizza(TO_FAX_NON_APERTO, "The fax printer %1 cannot be opened: nothing was sent.")
                           .arg(fax.trimmed()),
                       {}, MB_OK | MB_ICONWARNING, this);
            return;
        }
        StampaPagina(stampante);
        return;
    }
    // The file is set before the dialog is built on this printer, so that the dialog can offer it.
    ProponiFile(stampante, fileUscita(false));
    QPrintDialog scelta(&stampante, this);
    if (EseguiModale(scelta) != QDialog::Accepted)
        return;
    StampaPagina(stampante);
}

// Builds its own print copy of the grid, for a fax or a chosen printer alike. The header function
// ignores the page number, so the block is the same wherever it is drawn.
bool CSelectCoilView::StampaPagina(QPagedPaintDevice& dispositivo)
{
    CParametriGriglia copia;
    PreparaGrigliaStampa(copia);
    CStampaGriglia stampa(copia);
    return stampa.Stampa(dispositivo,
                         [this](QPainter& pittore, int, const QRectF& foglio) { DisegnaIntestazione(pittore, foglio); });
}

// Fills copia from the screen's grid and adapts only the copy, so hidden columns, translated
// captions and margins do not show on the screen.
void CSelectCoilView::PreparaGrigliaStampa(CParametriGriglia& copia) const
{
    const CParametriGriglia& p = *Griglia();
    copia.SetDati(p.Dati());
    copia.SetRigheFisse(1);
    CProprietaStampa& s = copia.Stampa();
    // The screen's print settings come first; assigned later, they would overwrite the orientation
    // and margins set below.
    s = p.Stampa();
    s.orizzontale = true;
    // Leaves room for the header block: its last line of text starts at 700 and is 60 units high,
    // so it ends at 760 of 2100, which is 76 mm on a sheet 210 mm high.
    s.margineSuperiore = MARGINE_TESTATA;
    s.margineSinistro = 10.0;
    s.margineDestro = 10.0;
    s.margineInferiore = 10.0;
    // Paper shows the candidates, not the row buttons, marks or internal prices.
    copia.NascondiColonne(C_RISULTATI, C_VENTILATORE);
    copia.NascondiColonne(colonneRisultati::PREZZO, colonneRisultati::ORE);
    // The captions and figures in the print language.
    IntestaColonneRisultati(copia, [this](long id) { return TestoStampa(id); });
    NumeriDelloSchermoInLingua(copia, g_strLanguage);
    // Must follow the captions set above, as it replaces the one of the air flow column with the
    // text the header block uses for the same figure.
    copia.SetTesto(0, colonneRisultati::PORTATA_ARIA, TestoStampa(10070));
}

// Draws from the records kept at the run, not from m_dim and m_geom, which change whenever a row
// is loaded.
void CSelectCoilView::DisegnaIntestazione(QPainter& p, const QRectF& foglio) const
{
    // The duty of the list, and the tube and fin of every candidate, as the run had them.
    const dim& d = m_dimCorsa;
    const geom& g = m_geomCorsa;
    p.save();
    // The shift comes before the scaling because foglio is in the painter's own units; the other
    // way round, the offset would be scaled too. Afterwards (0, 0) is the sheet's top left corner
    // and (2900, 2100) its bottom right.
    p.translate(foglio.topLeft());
    p.scale(foglio.width() / PAGINA_X, foglio.height() / PAGINA_Y);
    // Font sizes in page units (one unit is a 2900th of the sheet's width, about 0.1 mm).
    QFont a(QStringLiteral("Courier New"));
    // Pixel sizes follow the scaling above, whereas point sizes would depend on the device's
    // resolution.
    a.setPixelSize(41);
    a.setBold(true);
    QFont b = a;
    b.setBold(false);
    QFont c(QStringLiteral("Arial"));
    c.setPixelSize(34);
    const auto scrivi = [&p](const QFont& font, double x, double y, const QString& testo) {
        p.setFont(font);
        p.drawText(QRectF(x, y, PAGINA_X - x, 60.0), Qt::AlignLeft | Qt::AlignTop, testo);
    };
    // Here x is the right edge: with x = 1200 the box runs from 300 to 1200 and stays clear of the
    // column that starts at 1250.
    const auto destra = [&p](const QFont& font, double x, double y, const QString& testo) {
        p.setFont(font);
        p.drawText(QRectF(x - 900.0, y, 900.0, 60.0), Qt::AlignRight | Qt::AlignTop, testo);
    };
    const QString campi[] = {m_strCliente, m_strRiferimento, m_strPosizione};
    const long etichette[] = {20010, 20030, 20190};
    // The three lines sit at 70, 120 and 170. The label is printed even when its field is empty.
    for (int i = 0; i < 3; ++i) {
        scrivi(a, 300, 70 + 50 * i, TestoStampa(etichette[i]));
        if (!campi[i].isEmpty())
            scrivi(a, 650, 70 + 50 * i, campi[i]);
    }
    destra(a, 2600, 220, DataOraDocumento(QDateTime::currentDateTime()));
    p.setPen(QPen(Qt::black, 5));
    p.drawLine(QPointF(300, 270), QPointF(2600, 270));
    p.drawLine(QPointF(300, 560), QPointF(2600, 560));

    scrivi(a, 300, 300, TestoStampa(20680));
    scrivi(a, 650, 300, QString::fromStdString(g.tipoGeometria));
    scrivi(a, 300, 380, TestoStampa(20150));
    scrivi(a, 1250, 380, TestoStampa(20160));
    // Material texts lie ten apart from 51000, so type 2 gives text 51020.
    destra(a, 1200, 380, TestoStampa(51000 + 10 * g.tubo.tipoMateriale));
    destra(a, 2150, 380, TestoStampa(51000 + 10 * g.aletta.tipoMateriale));
    scrivi(b, 300, 430, TestoStampa(20170));
    scrivi(b, 300, 480, TestoStampa(20180));
    scrivi(b, 1250, 430, TestoStampa(20180));
    const auto mm = [](double valore) { return QStringLiteral("%1 mm").arg(NumeroFisso(valore, 2)); };
    destra(b, 1200, 430, mm(g.tubo.diametroEsterno));
    destra(b, 1200, 480, mm(g.tubo.spessore));
    destra(b, 2150, 430, mm(g.aletta.spessore));

    // The air side.
    const long gas = d.gas.id == 1 ? 52010 : d.gas.id == 2 ? 52050 : d.gas.id == 3 ? 52060 : 52130;
    scrivi(c, 50, 580, TestoStampa(gas));
    std::string unita;
    // The conversion also fills unita, so it has to run before the unit is written.
    const double portata = ConvertiPortataAria(d.portataAria, d, d.tAriaIngresso, d.umiditaIngresso, &unita, true,
                                               &m_pDoc->m_liquidoCalcolo);
    scrivi(c, 300, 580, TestoStampa(10070));
    scrivi(c, 800, 580, NumeroFisso(portata, 2));
    scrivi(c, 970, 580, QString::fromStdString(unita));
    std::string unitaUmidita;
    const double umidita = ConvertiUmidita(d.tAriaIngresso, d.umiditaIngresso, d, &unitaUmidita, 1);
    scrivi(c, 300, 640, TestoStampa(10060));
    scrivi(c, 800, 640, NumeroFisso(d.tAriaIngresso, 1));
    scrivi(c, 950, 640, NumeroFisso(umidita, 2));
    scrivi(c, 1080, 640, QString::fromStdString(unitaUmidita));
    // The duty.
    const long dovere[] = {20280, 20280, 20420, 10200};
    const char* unitaDovere[] = {"kcal/h", "kW", "°C", ""};
    // tipoDato indexes both arrays, so a value outside 0 to 3 leaves the duty off the page.
    if (d.tipoDato >= 0 && d.tipoDato <= 3) {
        scrivi(c, 1250, 640, TestoStampa(dovere[d.tipoDato]));
        QString valore;
        // The power is held in kcal/h and divided by 860 for kW: 34400 prints as 34400 kcal/h or
        // 40.00 kW. Type 3 has no figure here, only its caption.
        if (d.tipoDato == 0)
            valore = NumeroFisso(std::round(d.potenza), 0);
        else if (d.tipoDato == 1)
            valore = NumeroFisso(d.potenza / 860.0, 2);
        else if (d.tipoDato == 2)
            valore = NumeroFisso(d.tAriaUscita, 2);
        destra(c, 2150, 640, valore);
        scrivi(c, 2200, 640, QString::fromUtf8(unitaDovere[d.tipoDato]));
    }
    // The tube side.
    scrivi(c, 50, 700, TestoStampa(50000 + 10 * d.liquido.id));
    scrivi(c, 300, 700, TestoStampa(10060));
    scrivi(c, 800, 700, NumeroFisso(d.tLiquidoIngresso, 2));
    scrivi(c, 970, 700, QStringLiteral("°C"));
    const int selettore = d.unitaPortataLiquido;
    // Selector 0 gives the liquid by its outlet temperature, 1 to 4 by a flow in the unit at that
    // place in unitaLiquido; the order of that array must match.
    if (selettore >= 0 && selettore <= 4) {
        scrivi(c, 1250, 700, TestoStampa(selettore == 0 ? 20420 : 30390));
        QString valore;
        if (selettore == 0) {
            valore = NumeroFisso(d.tLiquidoUscita, 2);
        } else {
            const double flusso = ConvertiPortataLiquido(d.portataLiquido, d, d.tLiquidoIngresso, true);
            // The flows per second are small numbers and keep two decimals, those per hour need
            // none: 1.91 kg/s is 6876 kg/h.
            valore = NumeroFisso(flusso, selettore == 1 || selettore == 3 ? 2 : 0);
        }
        destra(c, 2150, 700, valore);
        // Only the label differs: a dm³ is a litre, so the figure stays the same.
        const bool lumo = g_nDitta == DITTA_LUMO;
        const QString unitaLiquido[] = {QStringLiteral("°C"), QStringLiteral("kg/s"), QStringLiteral("kg/h"),
                                        lumo ? QStringLiteral("dm³/s") : QStringLiteral("l/s"),
                                        lumo ? QStringLiteral("dm³/h") : QStringLiteral("l/h")};
        scrivi(c, 2200, 700, unitaLiquido[selettore]);
    }
    // Gives the painter back without this block's scale, pen and font, which would otherwise carry
    // over to what is drawn next.
    p.restore();
}
