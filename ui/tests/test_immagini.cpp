#include "ConApplicazione.h"
#include "Immagini.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

class ImmaginiProgramma : public ConApplicazione {};

// How many pixels of the image are not transparent.
int PixelDipinti(const QIcon& icona, int lato)
{
    const QImage img = icona.pixmap(lato, lato).toImage().convertToFormat(QImage::Format_ARGB32);
    int dipinti = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            dipinti += qAlpha(img.pixel(x, y)) > 0;
    return dipinti;
}

TEST_F(ImmaginiProgramma, OgniImmagineUsataHaUnDisegno)
{
    for (int indice : {1, 2, 3, 4, 5, 6, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22})
        EXPECT_GT(PixelDipinti(Immagini::Striscia(indice), 16), 20) << "strip image " << indice;
    for (int id : {32789, 57600, 57601, 57603, 1000, 32778, 32795, 32807, 32885, 57665, 57664, 32873, 32883, 32884,
                   32796, 32835, 32838, 57607, 32843, 32844, 32845, 32846, 32847, 32848, 32849, 32850, 32851, 32852,
                   32853, 32854, 32855, 32856, 32832, 32834, 32879, 32882})
        EXPECT_GT(PixelDipinti(Immagini::Comando(id), 16), 10) << "command " << id;
    for (int indice : {0, 1, 2, 3, 4, 8})
        EXPECT_GT(PixelDipinti(Immagini::Scorciatoia(indice), 32), 80) << "shortcut " << indice;
    EXPECT_TRUE(Immagini::Comando(32772).isNull());
}

// An image is painted when a size of it is first shown; at any size and in
// any state it looks as the picture of its three sizes (one, two and four
// times its base) that the program used to paint at once.
TEST_F(ImmaginiProgramma, DipintaQuandoServeComeLaFiguraDelleTreMisure)
{
    const std::pair<QIcon, int> icone[] = {
        {Immagini::Comando(1000), 16}, {Immagini::Comando(32884), 16}, {Immagini::Striscia(11), 16},
        {Immagini::Scorciatoia(3), 32}};
    for (const auto& [icona, base] : icone) {
        QIcon figura;
        for (const int lato : {base, 2 * base, 4 * base})
            figura.addPixmap(icona.pixmap(lato, lato));
        for (const int lato : {base, 20, 24, 2 * base, 48, 4 * base, 100})
            for (const QIcon::Mode modo : {QIcon::Normal, QIcon::Disabled, QIcon::Selected}) {
                EXPECT_EQ(icona.actualSize(QSize(lato, lato), modo), figura.actualSize(QSize(lato, lato), modo))
                    << lato << " px";
                EXPECT_EQ(icona.pixmap(lato, lato, modo).toImage().convertToFormat(QImage::Format_ARGB32),
                          figura.pixmap(lato, lato, modo).toImage().convertToFormat(QImage::Format_ARGB32))
                    << lato << " px, mode " << modo << ", base " << base;
            }
    }
}

TEST_F(ImmaginiProgramma, LogoDellEdizione)
{
    EXPECT_EQ(Immagini::LogoEdizione(1), 10);
    EXPECT_EQ(Immagini::LogoEdizione(2), 11);
    EXPECT_EQ(Immagini::LogoEdizione(3), 16);
    EXPECT_EQ(Immagini::LogoEdizione(-1), 16);
}

} // namespace

#include "Schermate.h"

namespace {

TEST_F(ImmaginiProgramma, FoglioDaGuardare)
{
    const std::vector<QIcon> icone = [] {
        std::vector<QIcon> v;
        for (int i = 0; i <= 22; ++i)
            v.push_back(Immagini::Striscia(i));
        for (int id : {32789, 57600, 57601, 32882, 57603, 1000, 32778, 32795, 57607, 32873, 32838, 32807, 32885, 57665,
                       57664, 32884, 32796, 32835, 32844, 32845, 32846, 32847, 32848, 32849, 32850, 32843, 32851, 32852,
                       32853, 32854, 32855, 32856})
            v.push_back(Immagini::Comando(id));
        return v;
    }();
    QPixmap foglio(icone.size() * 36 + 8, 36 * 2 + 16 + 72);
    foglio.fill(QColor(236, 236, 236));
    QPainter p(&foglio);
    for (size_t i = 0; i < icone.size(); ++i) {
        p.drawPixmap(static_cast<int>(4 + i * 36), 4, icone[i].pixmap(16, 16));
        p.drawPixmap(static_cast<int>(4 + i * 36), 26, icone[i].pixmap(32, 32));
    }
    int x = 4;
    for (int indice : {0, 1, 2, 3, 4, 8}) {
        p.drawPixmap(x, 70, Immagini::Scorciatoia(indice).pixmap(64, 64));
        x += 70;
    }
    p.end();
    SalvaSchermata(foglio, QStringLiteral("icone"));
}

} // namespace
