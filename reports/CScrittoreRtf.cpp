/*
 * Turns laid-out grid pages into one RTF document and saves it. The single-grid overloads first
 * build a list of Foglio, so both forms share the same code. Documento writes the body before the
 * header, because fonts and colours receive their table index when a cell first uses them; the
 * finished tables are then placed in front of the body. Page coordinates and cell sizes are grid
 * pixels until they are written as twips. Paper and margins come from the first page's grid.
 */
#include "CScrittoreRtf.h"

#include "CParametriGriglia.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <map>

namespace {

constexpr int TWIP_PER_PIXEL = 15;    // 1440 twips to the inch, 96 grid pixels to the inch
// 1440 twips divided by 25.4 mm: an A4 width of 210 mm becomes 11906.
constexpr double TWIP_PER_MM = 56.6929;
constexpr double PIXEL_PER_POLLICE = 96.0;

// The texts of the document's font and colour tables, by first use.
class Tabelle {
public:
    int Font(const QString& famiglia)
    {
        // The size is read before the insertion, so the first family gets 0, the next 1. The index
        // must equal the position in m_ordineFont, from which Testo numbers the fonts.
        auto [it, nuovo] = m_font.try_emplace(famiglia, static_cast<int>(m_font.size()));
        if (nuovo)
            m_ordineFont.push_back(famiglia);
        return it->second;
    }
    int Colore(const QColor& c)
    {
        // rgb() leaves out the alpha, so colours that differ only in transparency share an entry.
        const QRgb chiave = c.rgb();
        // Numbers start at 1 because the table opens with an empty entry, index 0, the reader's
        // automatic colour.
        auto [it, nuovo] = m_colori.try_emplace(chiave, static_cast<int>(m_colori.size()) + 1);
        if (nuovo)
            m_ordineColori.push_back(c);
        return it->second;
    }
    QByteArray Testo() const
    {
        QByteArray r = "{\\fonttbl";
        for (int i = 0; i < static_cast<int>(m_ordineFont.size()); ++i)
            r += "{\\f" + QByteArray::number(i) + "\\fnil " + Escape(m_ordineFont[static_cast<std::size_t>(i)])
                 + ";}";
        r += "}\n{\\colortbl;";
        for (const QColor& c : m_ordineColori)
            r += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue"
                 + QByteArray::number(c.blue()) + ";";
        r += "}\n";
        return r;
    }

    static QByteArray Escape(const QString& testo)
    {
        QByteArray r;
        for (const QChar c : testo) {
            const ushort u = c.unicode();
            if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
                r += '\\', r += static_cast<char>(u);
            else if (c == QLatin1Char('\n'))
                r += "\\line ";
            else if (c == QLatin1Char('\t'))
                r += "\\tab ";
            else if (u < 0x20)
                continue;
            else if (u < 0x80)
                r += static_cast<char>(u);
            else if (u >= 0xa0 && u <= 0xff) // the same in the document's code page
                r += "\\'" + QByteArray::number(u, 16);
            else
                r += "\\u" + QByteArray::number(static_cast<short>(u)) + '?';
        }
        return r;
    }

private:
    std::map<QString, int> m_font;
    std::vector<QString> m_ordineFont;
    std::map<QRgb, int> m_colori;
    std::vector<QColor> m_ordineColori;
};

// Describes one side of a cell. A side without a line returns early and so adds no colour to the
// table; a thickness of 0 still prints as one pixel, 15 twips.
QByteArray Bordo(const char* lato, const CBordo& b, Tabelle& tabelle)
{
    QByteArray r = QByteArray("\\clbrdr") + lato;
    switch (b.tratto) {
    case TrattoBordo::Nessuno: return r + "\\brdrnone";
    case TrattoBordo::Continuo: r += "\\brdrs"; break;
    case TrattoBordo::Tratteggiato: r += "\\brdrdash"; break;
    case TrattoBordo::Punteggiato: r += "\\brdrdot"; break;
    case TrattoBordo::Doppio: r += "\\brdrdb"; break;
    }
    return r + "\\brdrw" + QByteArray::number(std::max(1, b.spessore) * TWIP_PER_PIXEL) + "\\brdrcf"
           + QByteArray::number(tabelle.Colore(b.colore));
}

// A picture as PNG data shown `w` x `h` grid pixels large.
QByteArray Figura(const QImage& immagine, double w, double h)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    immagine.save(&buffer, "PNG");
    // \picw and \pich give the stored pixels, the goal values the shown size: 400 pixels shown 100
    // wide give \picw400 and \picwgoal1500.
    return "{\\pict\\pngblip\\picw" + QByteArray::number(immagine.width()) + "\\pich"
           + QByteArray::number(immagine.height()) + "\\picwgoal" + QByteArray::number(qRound(w * TWIP_PER_PIXEL))
           + "\\pichgoal" + QByteArray::number(qRound(h * TWIP_PER_PIXEL)) + "\n" + png.toHex() + "}";
}

// Reads the picture a cell's text names, with an optional "#N" ending for natural size. The result
// is empty when the file cannot be read, which leaves the cell blank.
QByteArray Immagine(const QString& valore, double larghezza, double altezza)
{
    QString file = valore;
    const bool naturale = file.endsWith(QLatin1String("#N"));
    if (naturale)
        file.chop(2);
    if (file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        // A vector picture keeps its proportions within the cell, drawn
        // four times finer than the page's pixels.
        QSvgRenderer svg(file);
        if (!svg.isValid())
            return {};
        QSizeF dim = svg.defaultSize();
        // A natural size is kept only if it fits: a 300 x 100 drawing in a 100 x 50 cell shrinks
        // to 100 x 33.3 and is rendered at 400 x 133.
        if (!naturale || dim.width() > larghezza || dim.height() > altezza)
            dim.scale(larghezza, altezza, Qt::KeepAspectRatio);
        QImage immagine((dim * 4.0).toSize(), QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, so it is cleared before drawing.
        immagine.fill(Qt::transparent);
        QPainter p(&immagine);
        svg.render(&p);
        p.end();
        return Figura(immagine, dim.width(), dim.height());
    }
    const QImage immagine(file);
    if (immagine.isNull())
        return {};
    // Unlike a vector picture, a bitmap is stretched to the whole cell, and at natural size is not
    // limited by it.
    return naturale ? Figura(immagine, immagine.width(), immagine.height()) : Figura(immagine, larghezza, altezza);
}

// The pages of one grid, each with its picture.
std::vector<CScrittoreRtf::Foglio> Fogli(const CParametriGriglia& griglia, const std::vector<CStampaGriglia::Pagina>& pagine,
                                         const std::vector<QImage>& aggiunte)
{
    // Pages keep a pointer to the grid, which must outlive the list. A page beyond the end of
    // `aggiunte` gets a null picture.
    std::vector<CScrittoreRtf::Foglio> fogli;
    for (std::size_t i = 0; i < pagine.size(); ++i)
        fogli.push_back({&griglia, pagine[i], i < aggiunte.size() ? aggiunte[i] : QImage()});
    return fogli;
}

} // namespace

QByteArray CScrittoreRtf::Documento(const CParametriGriglia& griglia, const std::vector<CStampaGriglia::Pagina>& pagine,
                                    const std::vector<QImage>& aggiunte)
{
    return Documento(Fogli(griglia, pagine, aggiunte));
}

QByteArray CScrittoreRtf::Documento(const std::vector<Foglio>& fogli)
{
    Tabelle tabelle;
    // Registered first so that Arial is font 0, the one \deff0 names as default.
    tabelle.Font(QStringLiteral("Arial"));
    QByteArray corpo;
    // A page's picture follows its table, as large as it is on paper.
    auto aggiunta = [&](std::size_t pagina) {
        const QImage& figura = fogli[pagina].aggiunta;
        if (figura.isNull())
            return;
        // 39.37 inches make a metre: at 11811 dots per metre (300 dpi) the scale is 0.32, so 1200
        // pixels show as 384 grid pixels, 4 inches.
        const double scala = PIXEL_PER_POLLICE / figura.dotsPerMeterX() * 39.37;
        corpo += "\\pard\\qc " + Figura(figura, figura.width() * scala, figura.height() * scala) + "\\par\n";
    };
    for (std::size_t indice = 0; indice < fogli.size(); ++indice) {
        const CParametriGriglia& g = *fogli[indice].griglia;
        const CStampaGriglia::Pagina& pg = fogli[indice].pagina;
        // The previous page's picture is written here rather than at the end of its own turn, so a
        // page skipped for having no visible columns still gets its picture and break.
        if (indice > 0) {
            aggiunta(indice - 1);
            corpo += "\\pard\\page\n";
        }
        std::vector<int> colonne;
        for (int c = pg.primaColonna; c <= pg.ultimaColonna; ++c)
            if (!g.ColonnaNascosta(c) && g.LarghezzaColonna(c) > 0)
                colonne.push_back(c);
        if (colonne.empty())
            continue;
        // Right edge of each visible column, twips from the table's left.
        std::map<int, int> bordoDestro;
        int x = 0;
        // Hidden columns take no room: widths 50 and 80 with a hidden one between give edges 750
        // and 1950.
        for (int c : colonne)
            bordoDestro[c] = x += g.LarghezzaColonna(c) * TWIP_PER_PIXEL;
        auto visibile = [&](int r) { return !g.RigaNascosta(r) && g.AltezzaRiga(r) > 0; };

        for (int r = pg.primaRiga; r <= pg.ultimaRiga; ++r) {
            if (!visibile(r))
                continue;
            // A negative \trrh fixes the row height exactly, where a positive one would let long
            // text make the row grow.
            QByteArray riga = "\\trowd\\trgaph0\\trleft0\\trrh-" + QByteArray::number(g.AltezzaRiga(r) * TWIP_PER_PIXEL);
            QByteArray celle;
            for (std::size_t i = 0; i < colonne.size(); ++i) {
                const int c = colonne[i];
                int r0 = r;
                int c0 = c;
                int ultimaColonna = c;
                QByteArray unione;
                if (const CIntervalloCelle* cop = g.Copertura(r, c)) {
                    // The joined area shows the text and style of its first cell, even when that
                    // cell lies on an earlier page.
                    r0 = cop->primaRiga;
                    c0 = cop->primaColonna;
                    ultimaColonna = std::min(cop->ultimaColonna, pg.ultimaColonna);
                    // The join is cut to the visible rows of this page. For an area of rows 3 to 6
                    // on a page starting at 5, row 5 opens the join and repeats the text, and row
                    // 6 continues it. With one visible row no join is written.
                    int primaVisibile = std::max(cop->primaRiga, pg.primaRiga);
                    while (primaVisibile < r && !visibile(primaVisibile))
                        ++primaVisibile;
                    int ultimaVisibile = std::min(cop->ultimaRiga, pg.ultimaRiga);
                    while (ultimaVisibile > r && !visibile(ultimaVisibile))
                        --ultimaVisibile;
                    if (primaVisibile < ultimaVisibile)
                        unione = primaVisibile == r ? "\\clvmgf" : "\\clvmrg";
                }
                // Columns joined sideways become one wide cell: the index moves to the last of
                // them, and the loop then goes on after it.
                while (i + 1 < colonne.size() && colonne[i + 1] <= ultimaColonna)
                    ++i;
                const int destra = bordoDestro[colonne[i]];
                // Adds up the visible columns of this page that the cell spans; the resulting
                // width sizes a picture.
                const int sinistra = destra - [&] {
                    int w = 0;
                    for (int k = c; k <= colonne[i]; ++k)
                        if (bordoDestro.count(k))
                            w += g.LarghezzaColonna(k) * TWIP_PER_PIXEL;
                    return w;
                }();
                const CStileCella& s = g.StileCompleto(r0, c0);
                riga += unione;
                switch (s.m_allineamentoVerticale.value_or(AllineamentoVerticale::Centro)) {
                case AllineamentoVerticale::Alto: riga += "\\clvertalt"; break;
                case AllineamentoVerticale::Centro: riga += "\\clvertalc"; break;
                case AllineamentoVerticale::Basso: riga += "\\clvertalb"; break;
                }
                // The letters follow the order of m_bordi: top, bottom, left, right.
                static const char* const LATI[] = {"t", "b", "l", "r"};
                for (std::size_t lato = 0; lato < 4; ++lato)
                    if (s.m_bordi[lato])
                        riga += Bordo(LATI[lato], *s.m_bordi[lato], tabelle);
                if (s.m_sfondo && *s.m_sfondo != QColor(Qt::white))
                    riga += "\\clcbpat" + QByteArray::number(tabelle.Colore(*s.m_sfondo));
                // \cellx ends the cell's definition, so the join, alignment, borders and
                // background must all come before it.
                riga += "\\cellx" + QByteArray::number(destra);

                celle += "\\pard\\intbl";
                switch (s.m_allineamento.value_or(AllineamentoOrizzontale::Sinistra)) {
                case AllineamentoOrizzontale::Sinistra: celle += "\\ql"; break;
                case AllineamentoOrizzontale::Centro: celle += "\\qc"; break;
                case AllineamentoOrizzontale::Destra: celle += "\\qr"; break;
                }
                // \plain clears the bold, italic and colour of the cell before. \fs counts half
                // points: 8 points is 16.
                celle += "\\plain\\f" + QByteArray::number(tabelle.Font(s.m_font.value_or(QStringLiteral("Arial"))))
                         + "\\fs" + QByteArray::number(qRound(s.m_dimensione.value_or(8.0) * 2));
                if (s.m_peso.value_or(400) >= 600)
                    celle += "\\b";
                if (s.m_corsivo.value_or(false))
                    celle += "\\i";
                if (s.m_sottolineato.value_or(false))
                    celle += "\\ul";
                if (s.m_colore)
                    celle += "\\cf" + QByteArray::number(tabelle.Colore(*s.m_colore));
                // The blank ends the last control word; without it, \fs16 followed by the text
                // "12" would read as \fs1612.
                celle += ' ';
                // A cell that continues a vertical join stays empty, as its text stands in the row
                // that opened it.
                if (unione != "\\clvmrg") {
                    if (s.m_controllo == TipoControllo::Immagine)
                        celle += Immagine(g.Testo(r0, c0), (destra - sinistra) / double(TWIP_PER_PIXEL),
                                          g.AltezzaRiga(r0));
                    else
                        celle += Tabelle::Escape(g.TestoMostrato(r0, c0));
                }
                // Written for continued cells too: a row needs as many \cell as \cellx.
                celle += "\\cell\n";
            }
            corpo += riga + "\n" + celle + "\\row\n";
        }
    }
    // The loop writes a picture when the next page begins, so the last page's is still due.
    if (!fogli.empty())
        aggiunta(fogli.size() - 1);

    // Lends its default print properties to an empty document; it must live as long as `p`, which
    // may refer into it.
    const CParametriGriglia senzaPagine;
    const CProprietaStampa& p = (fogli.empty() ? senzaPagine : *fogli.front().griglia).Stampa();
    // A4 stays when the grid's paper name matches none of these.
    QPageSize carta(QPageSize::A4);
    for (const auto id : {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::Letter, QPageSize::Legal})
        if (QPageSize(id).key().compare(p.formatoCarta, Qt::CaseInsensitive) == 0)
            carta = QPageSize(id);
    QSizeF mm = carta.size(QPageSize::Millimeter);
    // Landscape A4 becomes 297 x 210; the margins are not exchanged.
    if (p.orizzontale)
        mm.transpose();
    auto twip = [](double millimetri) { return QByteArray::number(qRound(millimetri * TWIP_PER_MM)); };
    QByteArray documento = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n";
    documento += tabelle.Testo();
    documento += "\\paperw" + twip(mm.width()) + "\\paperh" + twip(mm.height()) + "\\margl" + twip(p.margineSinistro)
                 + "\\margr" + twip(p.margineDestro) + "\\margt" + twip(p.margineSuperiore) + "\\margb"
                 + twip(p.margineInferiore) + (p.orizzontale ? "\\landscape" : "") + "\n";
    documento += corpo;
    // \pard leaves the table, and a closing paragraph follows it.
    documento += "\\pard\\par}\n";
    return documento;
}

bool CScrittoreRtf::Scrivi(const CParametriGriglia& griglia, const std::vector<CStampaGriglia::Pagina>& pagine,
                           const QString& file, QString* errore, const std::vector<QImage>& aggiunte)
{
    return Scrivi(Fogli(griglia, pagine, aggiunte), file, errore);
}

bool CScrittoreRtf::Scrivi(const std::vector<Foglio>& fogli, const QString& file, QString* errore)
{
    // Creates missing folders first. `errore` is written without a check, so it must not be null.
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) {
        *errore = QFileInfo(file).absolutePath();
        return false;
    }
    QSaveFile f(file);
    // QSaveFile replaces an existing file only at commit, so a failed write leaves the old one as
    // it was. The document is built only once the file is open.
    if (!f.open(QIODevice::WriteOnly) || f.write(Documento(fogli)) < 0 || !f.commit()) {
        *errore = f.errorString();
        return false;
    }
    return true;
}
