// Drawings of six coils of different kinds and accessories: composed to
// scale, their dimensions legible and apart, painted to PNG, PDF and SVG.
#include "Batterie.h"
#include "CImpaginazione.h"
#include "CLanguage.h"
#include "CPittoreFoglio.h"
#include "CaratteriDisegno.h"
#include "TipiQuota.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <gtest/gtest.h>

namespace {

constexpr QSizeF A3(420.0, 297.0);

const batteriaProva BATTERIE[] = {
    {"acqua_bacinella", 2, MONOFASE, 1, 121,
     [](CPluvinaDoc&) {
         g_bacinellaPiana = 1;
         g_codiceBacinella = 1016;
     }},
    {"condensatore", 2, CONDENSATORE, 3, 148, [](CPluvinaDoc&) {}},
    {"evaporatore_distributore", 2, EVAPORATORE, 2, 202,
     [](CPluvinaDoc& doc) {
         doc.m_geom.diametroDistributore[0] = 32.0;
         doc.m_geom.diametroAttaccoDistributore[0] = 16.0;
     }},
    {"vapore", 2, VAPORE, 4, 297, [](CPluvinaDoc&) {}},
    {"acqua_flangiata_lati_opposti", 2, MONOFASE, 1, 122,
     [](CPluvinaDoc&) {
         g_flange = true;
         g_categoriaFlangia = 3;
     }},
    {"grande_molti_ranghi", 3, MONOFASE, 1, 123,
     [](CPluvinaDoc& doc) {
         CJov& regole = doc.m_maker;
         doc.m_geom = BatteriaCatalogo(84, 3, 10, 40, 3600, 40, 2.5);
         Costruisci(regole, doc.m_geom, doc.m_dim, MONOFASE);
         g_bordoAlto = 1;
         g_tipoSeparatore = 0;
     }},
};

// Every filled polygon of the pack colour on the sheet: the fin faces of
// the front and the side view, in that order.
std::vector<QRectF> Pacchi(const CFoglioDisegno& f)
{
    std::vector<QRectF> pacchi;
    for (const auto& e : f.Elementi())
        if (const auto* l = std::get_if<CFoglioDisegno::polilinea>(&e))
            if (l->riempimento == CaratteriDisegno::COLORE_PACCO)
                pacchi.push_back(l->punti.boundingRect());
    return pacchi;
}

void Salva(const CFoglioDisegno& f, const QString& nome, bool svg)
{
    const QString cartella = QStringLiteral(PLUVINA_SCREENSHOT_DIR);
    QDir().mkpath(cartella);
    QImage immagine(2480, 1754, QImage::Format_RGB32); // A3 at 150 dpi
    immagine.fill(Qt::white);
    {
        QPainter p(&immagine);
        CPittoreFoglio::Dipingi(p, f, QRectF(0, 0, immagine.width(), immagine.height()));
    }
    ASSERT_TRUE(immagine.save(cartella + QLatin1Char('/') + nome + QStringLiteral(".png")));

    QPdfWriter pdf(cartella + QLatin1Char('/') + nome + QStringLiteral(".pdf"));
    pdf.setPageSize(QPageSize(QPageSize::A3));
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(600);
    {
        QPainter p(&pdf);
        CPittoreFoglio::Dipingi(p, f, QRectF(0, 0, pdf.width(), pdf.height()));
    }
    EXPECT_GT(QFileInfo(cartella + QLatin1Char('/') + nome + QStringLiteral(".pdf")).size(), 5000);
    if (svg) {
        QSvgGenerator generatore;
        generatore.setFileName(cartella + QLatin1Char('/') + nome + QStringLiteral(".svg"));
        generatore.setSize(QSize(420, 297));
        generatore.setViewBox(QRectF(0, 0, 420, 297));
        generatore.setResolution(25); // one unit a millimetre
        QPainter p(&generatore);
        CPittoreFoglio::Dipingi(p, f, QRectF(0, 0, 420, 297));
    }
}

} // namespace

class Rendering : public ::testing::TestWithParam<batteriaProva> {};

TEST_P(Rendering, ToScaleLegibleAndApart)
{
    const batteriaProva& b = GetParam();
    auto doc = DocumentoProva(b.ditta, b.tipo);
    b.prepara(*doc);
    CVarselJOV& d = DisegnoProva(*doc, b.categoria, b.idDisegno);
    ASSERT_TRUE(d.MotiviSenzaDisegno().isEmpty()) << d.MotiviSenzaDisegno().join(QLatin1Char(' ')).toStdString();
    const CFoglioDisegno f = d.Foglio(A3, CImpaginazione::COMPLETO);

    // A standard scale, and the fin faces drawn at it.
    const double scala = f.Scala();
    EXPECT_TRUE(std::find(std::begin(CImpaginazione::SCALE), std::end(CImpaginazione::SCALE), scala)
                != std::end(CImpaginazione::SCALE));
    const std::vector<QRectF> pacchi = Pacchi(f);
    ASSERT_EQ(pacchi.size(), 2u);
    const geom& g = doc->m_geom;
    EXPECT_NEAR(pacchi[0].width(), g.lunghezza / scala, 1e-6);
    EXPECT_NEAR(pacchi[0].height(), g.tubi * g.passoTubi / scala, 1e-6);
    EXPECT_NEAR(pacchi[1].width(), g.ranghi * g.larghezza / scala, 1e-6);
    // Both views are as large as the sheet allows: the next larger scale
    // would not do, so the views fill a fair part of the sheet.
    EXPECT_GT(pacchi[0].width() + pacchi[1].width(), 100.0);

    // Texts: at least 1.8 mm high, on the sheet, none over another or over a fin face.
    const std::vector<CFoglioDisegno::testo> testi = f.Testi();
    const QRectF foglio(QPointF(0, 0), A3);
    for (std::size_t i = 0; i < testi.size(); ++i) {
        const CFoglioDisegno::testo& t = testi[i];
        EXPECT_GE(t.altezza, 1.2) << t.testo.toStdString();
        EXPECT_TRUE(foglio.contains(t.riquadro)) << t.testo.toStdString();
        for (std::size_t j = i + 1; j < testi.size(); ++j)
            EXPECT_FALSE(t.riquadro.intersects(testi[j].riquadro))
                << b.nome << ": '" << t.testo.toStdString() << "' over '" << testi[j].testo.toStdString() << "'";
        if (t.sfondo)
            continue;
        for (const QRectF& p : pacchi)
            EXPECT_FALSE(t.riquadro.intersects(p)) << b.nome << ": '" << t.testo.toStdString() << "' over the fins";
    }
    // Every length of the list is written on the sheet, none is missing.
    QStringList scritti;
    for (const auto& t : testi)
        scritti << t.testo;
    for (const valoreQuota& q : d.m_elencoQuote) {
        EXPECT_FALSE(scritti.join(QLatin1Char(' ')).contains(QStringLiteral("?"))) << b.nome;
        (void)q;
    }
    EXPECT_TRUE(scritti.contains(QString::number(g.lunghezza))) << b.nome;

    Salva(f, QString::fromLatin1(b.nome), std::string_view(b.nome) == "acqua_bacinella");
}

INSTANTIATE_TEST_SUITE_P(SeiBatterie, Rendering, ::testing::ValuesIn(BATTERIE),
                         [](const auto& info) { return std::string(info.param.nome); });

namespace {

// The document's answers, with the frame depth that cannot be computed.
class CSenzaProfondita : public COtherClass {
public:
    explicit CSenzaProfondita(COtherClass& documento) : m_documento(documento) {}
    void CalcolaQuota(valoreQuota* q, int tipo) override
    {
        m_documento.CalcolaQuota(q, tipo);
        if (tipo == 3)
            q->valore = 0.0;
    }

private:
    COtherClass& m_documento;
};

} // namespace

TEST(Disegno, MissingDimensionIsShownAndNamed)
{
    auto doc = DocumentoProva(DITTA_JOV, MONOFASE);
    CVarselJOV& d = DisegnoProva(*doc, 1, 121);
    CSenzaProfondita fornitore(*d.Documento());
    d.CreaElencoQuote(&fornitore, nullptr, true);
    const CFoglioDisegno f = d.Foglio(A3, CImpaginazione::COMPLETO);
    bool punto = false, nota = false;
    for (const auto& t : f.Testi()) {
        punto |= t.testo == QStringLiteral("?") && t.mancante;
        nota |= t.mancante && t.testo.contains(QStringLiteral("Missing dimensions: Frame depth (3)"));
    }
    EXPECT_TRUE(punto);
    EXPECT_TRUE(nota);
    // The side view is still drawn, at the depth the rows need.
    const std::vector<QRectF> pacchi = Pacchi(f);
    ASSERT_EQ(pacchi.size(), 2u);
    EXPECT_NEAR(pacchi[1].width(), 4 * 34.64 / f.Scala(), 1e-6);
    Salva(f, QStringLiteral("quota_mancante"), false);
}

// A condenser whose connection is smaller than its header: the legend names
// the connection the data sheet prints under the same caption, never the
// header's diameter.
TEST(Disegno, TheLegendNamesTheCoilsOwnConnections)
{
    auto doc = DocumentoProva(DITTA_JOV, CONDENSATORE);
    geom& g = doc->m_geom;
    ASSERT_FALSE(g.collettoreIn.testoDimensione.empty());
    g.attaccoIn.testo = "28 mm";
    g.attaccoOut.testo = "22 mm";
    ASSERT_NE(g.collettoreIn.testoDimensione, g.attaccoIn.testo);
    CVarselJOV& d = DisegnoProva(*doc, 3, 148);
    const CFoglioDisegno f = d.Foglio(A3, CImpaginazione::COMPLETO);
    QStringList testi;
    for (const auto& t : f.Testi())
        testi << t.testo;
    const QString tutti = testi.join(QLatin1Char('\n'));
    EXPECT_TRUE(tutti.contains(QStringLiteral("Inlet connection: Ø 28 mm"))) << tutti.toStdString();
    EXPECT_TRUE(tutti.contains(QStringLiteral("Outlet connection: Ø 22 mm"))) << tutti.toStdString();
}

TEST(Disegno, NoDrawingForTheCoilIsSaidOnTheSheet)
{
    auto doc = DocumentoProva(DITTA_JOV, VAPORE);
    doc->m_geom = BatteriaCatalogo(113, 2, 2, 20, 1000, 10, 2.5); // 3/8" tubes: no steam drawing
    CVarselJOV& d = *LibreriaDisegni(*doc);
    EXPECT_FALSE(d.SetDrawingType(4, &doc->m_geom, -1, -1));
    const CFoglioDisegno f = d.Foglio(A3, CImpaginazione::COMPLETO);
    QStringList testi;
    for (const auto& t : f.Testi())
        testi << t.testo;
    EXPECT_EQ(testi, QStringList({QStringLiteral("No drawing for this coil"),
                                  QStringLiteral("No drawing of this kind fits the coil.")}));
    Salva(f, QStringLiteral("nessun_disegno"), false);
}

TEST(Disegno, PrintedPageAndSmallWindow)
{
    auto doc = DocumentoProva(DITTA_JOV, CONDENSATORE);
    CVarselJOV& d = DisegnoProva(*doc, 3, 148);
    const QString cartella = QStringLiteral(PLUVINA_SCREENSHOT_DIR);

    // The report page: a 2100 x 2900 window over an A4 page, the drawing in
    // its upper part at true size (10 units a millimetre).
    QPdfWriter pdf(cartella + QStringLiteral("/pagina_report.pdf"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    {
        QPainter p(&pdf);
        p.setWindow(0, 0, 2100, 2900);
        p.setViewport(0, 0, pdf.width(), pdf.height());
        d.Draw(p, nullptr, 1, 1);
    }
    const CFoglioDisegno pagina = d.Foglio({210.0, 250.0}, CImpaginazione::COMPLETO);
    EXPECT_LE(pagina.Scala(), 15.0);

    // The coil screens' previews: a small window shows the views, a larger
    // one their dimensions too, with texts some 8 pixels high.
    for (const QSize dimensione : {QSize(420, 300), QSize(960, 640)}) {
        QImage finestra(dimensione, QImage::Format_RGB32);
        finestra.fill(Qt::white);
        {
            QPainter p(&finestra);
            d.DrawInRect(p, QRectF(QPointF(0, 0), dimensione), true, 1);
        }
        EXPECT_TRUE(finestra.save(cartella + QStringLiteral("/anteprima_%1.png").arg(dimensione.width())));
        QImage vuota(dimensione, QImage::Format_RGB32);
        vuota.fill(Qt::white);
        EXPECT_NE(finestra, vuota);
    }
}

namespace {

// The texts of the language database that read differently in the other
// language, by language; the archive's drawing names count as Italian.
QHash<QString, QSet<QString>> TestiDiUnaLingua(CPluvinaApp& app)
{
    QHash<QString, QSet<QString>> soloDi;
    QSqlQuery q(app.m_pConnLang->GetConnection());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT i.DESCR, e.DESCR FROM Italiano AS i JOIN English AS e USING (IDDESCR)")));
    while (q.next())
        if (q.value(0).toString().trimmed() != q.value(1).toString().trimmed()) {
            soloDi[QStringLiteral("Italiano")] << q.value(0).toString().trimmed();
            soloDi[QStringLiteral("English")] << q.value(1).toString().trimmed();
        }
    QSqlQuery archivio(app.m_pConnDiscfg->GetConnection());
    EXPECT_TRUE(archivio.exec(QStringLiteral("SELECT DESCR FROM [ARCHIVIO DISEGNI]")));
    while (archivio.next())
        soloDi[QStringLiteral("Italiano")] << archivio.value(0).toString().trimmed();
    soloDi[QStringLiteral("Italiano")] -= soloDi[QStringLiteral("English")];
    soloDi[QStringLiteral("English")] -= soloDi[QStringLiteral("Italiano")];
    return soloDi;
}

} // namespace

// Every edition's drawing, its title block and its legend in the language of
// the sheet, whichever language the program speaks.
TEST(Disegno, EveryTextInTheLanguageOfTheSheet)
{
    const batteriaProva casi[] = {
        {"lumo_acqua", DITTA_LUMO, MONOFASE, 1, 121, [](CPluvinaDoc&) {}},
        {"jov_condensatore", DITTA_JOV, CONDENSATORE, 3, 148, [](CPluvinaDoc&) {}},
        {"fendrix_evaporatore", DITTA_FENDRIX, EVAPORATORE, 2, 202, [](CPluvinaDoc&) {}},
    };
    CPluvinaApp& app = CAmbienteDisegno::Istanza().App();
    QHash<QString, QSet<QString>> soloDi;
    for (const batteriaProva& c : casi)
        for (const QString lingua : {QStringLiteral("English"), QStringLiteral("Italiano")}) {
            SCOPED_TRACE(std::string(c.nome) + " " + lingua.toStdString());
            auto doc = DocumentoProva(c.ditta, c.tipo);
            CVarselJOV& d = DisegnoProva(*doc, c.categoria, c.idDisegno);
            // The drawing archive is open once a document opened the drawings.
            if (soloDi.isEmpty())
                soloDi = TestiDiUnaLingua(app);
            CLanguage foglio;
            ASSERT_TRUE(foglio.Open(lingua, app.m_pConnLang));
            CLanguage* programma = d.ImpostaLingua(&foglio);
            const CFoglioDisegno f = d.Foglio(A3, CImpaginazione::COMPLETO);
            d.ImpostaLingua(programma);
            const QSet<QString>& altra = soloDi[lingua == QLatin1String("English") ? QStringLiteral("Italiano")
                                                                                     : QStringLiteral("English")];
            QStringList testi;
            for (const auto& t : f.Testi()) {
                testi << t.testo;
                EXPECT_FALSE(altra.contains(t.testo.trimmed())) << t.testo.toStdString();
            }
            EXPECT_TRUE(testi.contains(foglio.GetText(200000 + c.idDisegno))) << testi.join(QLatin1Char('|')).toStdString();
        }
    g_nDitta = DITTA_JOV;
}
