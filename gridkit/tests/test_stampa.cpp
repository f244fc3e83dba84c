#include "AiutoTest.h"
#include "AnteprimaGriglia.h"
#include "CStampaGriglia.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Pagina = CStampaGriglia::Pagina;

std::vector<std::array<int, 4>> Fogli(const CStampaGriglia& s)
{
    std::vector<std::array<int, 4>> f;
    for (const Pagina& p : s.Pagine())
        f.push_back({p.primaRiga, p.ultimaRiga, p.primaColonna, p.ultimaColonna});
    return f;
}

TEST(StampaGriglia, RigheEColonneDivisePerPagina)
{
    CParametriGriglia g;
    RiempiGriglia(g, 25, 10); // rows 20 px, columns 64 px, headers the same
    CStampaGriglia stampa(g);
    stampa.Impagina(QSizeF(500, 220)); // 10 rows under the header; 6 columns beside it
    const auto fogli = Fogli(stampa);
    const std::vector<std::array<int, 4>> attesi = {
        {1, 10, 1, 6}, {11, 20, 1, 6}, {21, 25, 1, 6}, {1, 10, 7, 10}, {11, 20, 7, 10}, {21, 25, 7, 10},
    };
    EXPECT_EQ(fogli, attesi);

    // Hidden rows take no room; without headers on paper a page holds more.
    g.NascondiRighe(2, 6);
    g.Stampa().intestazioniColonne = false;
    stampa.Impagina(QSizeF(500, 220));
    EXPECT_EQ(stampa.Pagine()[0].ultimaRiga, 16);

    // Page starts fixed by the caller replace the computed breaks.
    g.Stampa().righeInizioPagina = {4, 9};
    stampa.Impagina(QSizeF(5000, 220));
    const std::vector<std::array<int, 4>> forzati = {{1, 3, 1, 10}, {4, 8, 1, 10}, {9, 25, 1, 10}};
    EXPECT_EQ(Fogli(stampa), forzati);
}

TEST(StampaGriglia, GrigliaVuotaStampaUnaPagina)
{
    CParametriGriglia g;
    g.SetNumeroColonne(3);
    CStampaGriglia stampa(g);
    stampa.Impagina(QSizeF(500, 500));
    EXPECT_EQ(stampa.NumeroPagine(), 1);
}

// A 96-dpi picture of a grid with a red cell, a covered range and a hidden
// column, painted through the page path at zoom 100 with no margins.
QImage PaginaDiProva(CParametriGriglia& g)
{
    RiempiGriglia(g, 4, 4);
    g.SetStile(CIntervalloCelle::Cella(2, 2), CStileCella().Sfondo(QColor(255, 0, 0)));
    g.Copri({3, 1, 4, 2});
    g.SetStile(CIntervalloCelle::Cella(3, 1), CStileCella().Sfondo(QColor(0, 0, 255)));
    g.NascondiColonne(3, 3);
    g.SetStile(CIntervalloCelle::Cella(1, 4), CStileCella().Sfondo(QColor(0, 160, 0)));
    CProprietaStampa& s = g.Stampa();
    s.margineSinistro = s.margineSuperiore = s.margineDestro = s.margineInferiore = 0;
    QImage immagine(400, 200, QImage::Format_RGB32);
    immagine.fill(Qt::white);
    CStampaGriglia stampa(g);
    stampa.Impagina(QSizeF(400, 200));
    QPainter p(&immagine);
    stampa.DisegnaPagina(p, QRectF(0, 0, 400, 200), 96.0, 0);
    return immagine;
}

TEST(StampaGriglia, LaPaginaDipingeCelleCoperteENascoste)
{
    CParametriGriglia g;
    const QImage pagina = PaginaDiProva(g);
    pagina.save(FileSchermata(QStringLiteral("pagina-prova.png")));
    // Header column 64 px and header row 20 px first.
    EXPECT_EQ(pagina.pixelColor(64 + 64 + 30, 20 + 20 + 10), QColor(255, 0, 0)) << "cell (2, 2)";
    // The covered range (3,1)-(4,2) is one blue rectangle: no grid line
    // between its cells, in either direction.
    EXPECT_EQ(pagina.pixelColor(64 + 64, 20 + 40 + 5), QColor(0, 0, 255));
    EXPECT_EQ(pagina.pixelColor(64 + 10, 20 + 60), QColor(0, 0, 255));
    // Column 3 is hidden: column 4 (green) follows column 2.
    EXPECT_EQ(pagina.pixelColor(64 + 128 + 30, 20 + 10), QColor(0, 160, 0));
    // Text drawn in cell (1, 1): dark pixels inside it.
    int scuri = 0;
    for (int x = 66; x < 126; ++x)
        for (int y = 22; y < 38; ++y)
            scuri += qGray(pagina.pixel(x, y)) < 100;
    EXPECT_GT(scuri, 10);
    // Nothing right of the last printed column.
    EXPECT_EQ(pagina.pixelColor(64 + 192 + 20, 30), QColor(Qt::white));
}

TEST(StampaGriglia, BiancoENeroSenzaColori)
{
    CParametriGriglia g;
    g.Stampa().biancoNero = true;
    const QImage pagina = PaginaDiProva(g);
    EXPECT_EQ(pagina.pixelColor(64 + 64 + 30, 20 + 20 + 10), QColor(Qt::white));
}

TEST(StampaGriglia, PdfConLePagineEITesti)
{
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("griglia.pdf"));
    CParametriGriglia g;
    RiempiGriglia(g, 120, 6);
    g.SetTesto(0, 1, QStringLiteral("Lunghezza"));
    g.SetTesto(57, 3, QStringLiteral("Pag2"));
    int decorate = 0;
    ASSERT_TRUE(StampaPdf(g, file, [&](QPainter& p, int pagina, const QRectF& foglio) {
        ++decorate;
        p.drawText(foglio.adjusted(50, 50, 0, 0), QStringLiteral("Intestazione pagina %1").arg(pagina + 1));
    }));
    const QString info = Esegui(QStringLiteral("pdfinfo"), {file});
    if (info.isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    // A4 portrait, 10 mm margins, 20 px rows: 51 rows a page under the header.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\b")))) << info.toStdString();
    EXPECT_EQ(decorate, 3);
    const QString testo = Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    const QStringList pagine = testo.split(QLatin1Char('\f'));
    ASSERT_GE(pagine.size(), 3);
    EXPECT_TRUE(pagine[0].contains(QStringLiteral("Intestazione pagina 1")));
    EXPECT_TRUE(pagine[0].contains(QStringLiteral("Lunghezza")));
    EXPECT_TRUE(pagine[1].contains(QStringLiteral("Lunghezza"))) << "the header row repeats on every page";
    EXPECT_TRUE(pagine[1].contains(QStringLiteral("Pag2")));
    EXPECT_TRUE(pagine[2].contains(QStringLiteral("120,6")));
}

} // namespace
