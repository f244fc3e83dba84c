// The gallery: grids built on the template databases' real rows and driven
// as a user would, with the pictures a reviewer looks at.
#include "ADOConn.h"
#include "ADORecSet.h"
#include "AiutoTest.h"
#include "AnteprimaGriglia.h"
#include "CDialogoTrova.h"
#include "CFileGriglia.h"
#include "CPluvinaApp.h"
#include "CSelectCoilGridWnd.h"
#include "CStampaGriglia.h"
#include "RecordsetGriglia.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using Tipo = CIntervalloCelle::Tipo;

// A private copy of a template database (opening one turns its journal to
// WAL, which would write next to the template).
class CopiaTemplate {
public:
    explicit CopiaTemplate(const QString& nome)
    {
        m_file = m_cartella.filePath(nome + QStringLiteral(".db"));
        QFile::copy(QStringLiteral(PLUVINA_TEMPLATE_DIR "/") + nome + QStringLiteral(".db"), m_file);
    }
    QString File() const { return m_file; }

private:
    QTemporaryDir m_cartella;
    QString m_file;
};

// The Italian texts while the gallery runs.
class LinguaItaliana {
public:
    LinguaItaliana() : m_db(QStringLiteral("nimblang"))
    {
        m_conn.Open(m_db.File());
        g_language.Open(QStringLiteral("Italiano"), &m_conn);
    }
    ~LinguaItaliana() { g_language.Close(); }

private:
    CopiaTemplate m_db;
    ADOConn m_conn;
};

struct Galleria : ::testing::Test {
    LinguaItaliana lingua;
    CopiaTemplate batterie{QStringLiteral("batterie")};
    ADOConn conn;
    CFormaProva forma;
    CSelectCoilGridWnd* griglia = nullptr;

    // The geometries of the coil database as a results-style grid: a units
    // row under the captions, a merged caption over the two pitches,
    // read-only identity columns, numbers in fixed formats, banded rows.
    void SetUp() override
    {
        ASSERT_TRUE(conn.Open(batterie.File()));
        ADORecSet rs(&conn);
        ASSERT_TRUE(rs.Open(adOpenStatic,
                            QStringLiteral("SELECT IDGEOMETRIA, DESCRIZIONE, TIPO, CODTUBO, DIAMTUBO, LARGHEZZA, "
                                           "ALTEZZA, DISP, ORDINE FROM GEOMETRIE ORDER BY DESCRIZIONE"),
                            adLockReadOnly, adCmdText));
        auto* l = new QVBoxLayout(&forma);
        griglia = new CSelectCoilGridWnd(&forma);
        l->addWidget(griglia);
        griglia->Inizializza();
        CParametriGriglia& g = *griglia->Parametri();
        const int righe = CaricaRecordset(g, rs);
        ASSERT_GT(righe, 20);

        g.BloccaAggiornamenti(true);
        const QStringList titoli = {QStringLiteral("Id"), QStringLiteral("Geometria"), QStringLiteral("Tipo"),
                                    QStringLiteral("Tubo"), QStringLiteral("Ø tubo"), QStringLiteral("Passo ranghi"),
                                    QStringLiteral("Passo tubi"), QStringLiteral("Disp."),
                                    QStringLiteral("Ordine")};
        for (int c = 1; c <= titoli.size(); ++c)
            g.SetTesto(0, c, titoli[c - 1]);
        g.InserisciRighe(1, 1);
        const QStringList unita = {"", "", "", "", "mm", "mm", "mm", "", ""};
        for (int c = 1; c <= unita.size(); ++c)
            g.SetTesto(1, c, unita[c - 1]);
        g.SetRigheFisse(1);
        g.SetStile({1, 1, 1, g.NumeroColonne(), Tipo::Righe},
                   CStileCella().Grassetto().Controllo(TipoControllo::Statico).Allinea(AllineamentoOrizzontale::Centro));
        g.SetTesto(0, 6, QStringLiteral("Passi della geometria (ranghi × tubi)"));
        g.Copri({0, 6, 0, 7});
        g.SetStile({1, 1, g.NumeroRighe(), 2, Tipo::Colonne}, CStileCella().SolaLettura());
        g.SetStile({1, 5, g.NumeroRighe(), 7, Tipo::Colonne},
                   CStileCella().Numero(FormatoNumero::Fisso, 2).Allinea(AllineamentoOrizzontale::Destra));
        g.SetStile({1, 9, g.NumeroRighe(), 9, Tipo::Colonne},
                   CStileCella().Numero(FormatoNumero::Generale, 0).Allinea(AllineamentoOrizzontale::Destra));
        for (int r = 2; r <= g.NumeroRighe(); r += 2)
            g.SetStile({r, 1, r, g.NumeroColonne(), Tipo::Righe}, CStileCella().Sfondo(QColor(255, 251, 240)));
        g.SetLarghezzaColonna(0, 28);
        g.SetLarghezzaColonna(1, 34);
        g.SetLarghezzaColonna(2, 150);
        g.SetLarghezzaColonne(5, 7, 70);
        g.BloccaAggiornamenti(false);

        forma.resize(760, 460);
        forma.show();
        forma.activateWindow();
        griglia->setFocus();
        QApplication::processEvents();
    }

    int RigaDi(const QString& geometria) const
    {
        for (int r = 2; r <= griglia->Parametri()->NumeroRighe(); ++r)
            if (griglia->Parametri()->Testo(r, 2) == geometria)
                return r;
        return -1;
    }
};

TEST_F(Galleria, GeometrieMostrateInGrigliaConTestateUnite)
{
    CParametriGriglia& g = *griglia->Parametri();
    const int p60 = RigaDi(QStringLiteral("P60 60x52 5/8"));
    ASSERT_GT(p60, 1);
    EXPECT_EQ(g.TestoMostrato(p60, 5), QStringLiteral("15,88")) << "the user's decimal separator";
    EXPECT_EQ(g.TestoMostrato(p60, 6), QStringLiteral("52,00"));
    EXPECT_EQ(g.Testo(p60, 5), QStringLiteral("15.88"));
    EXPECT_EQ(g.TestoMostrato(1, 5), QStringLiteral("mm"));
    const QImage schermata = griglia->grab().toImage();
    ASSERT_TRUE(schermata.save(FileSchermata(QStringLiteral("galleria-geometrie.png"))));
    // The merged caption is one cell: its colour runs across the section edge.
    QHeaderView* h = griglia->horizontalHeader();
    const int x = griglia->frameWidth() + griglia->verticalHeader()->width() + h->sectionViewportPosition(6);
    EXPECT_EQ(schermata.pixelColor(x, 4), schermata.pixelColor(x - 6, 4));
}

TEST_F(Galleria, MuovereModificareOrdinareCopiare)
{
    CParametriGriglia& g = *griglia->Parametri();
    CMessaggiMostrati messaggi;

    // Move with the keys; the identity columns refuse typing.
    griglia->SetCellaCorrente(2, 1);
    QTest::keyClick(griglia, Qt::Key_Down);
    QTest::keyClick(griglia, Qt::Key_Right);
    EXPECT_EQ(griglia->CellaCorrente(), (CGrigliaWnd::Cella{3, 2}));
    const QString nome = g.Testo(3, 2);
    QTest::keyClick(griglia, Qt::Key_X);
    EXPECT_FALSE(griglia->StaModificando());
    EXPECT_EQ(g.Testo(3, 2), nome);

    // Edit the order number with a comma, Enter moves on.
    griglia->SetCellaCorrente(3, 9);
    QTest::keyClick(griglia, Qt::Key_4);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2,5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(g.Numero(3, 9), 42.5);
    EXPECT_EQ(griglia->CellaCorrente(), (CGrigliaWnd::Cella{4, 1}));

    // Sort by the tube diameter from its caption: the units row stays.
    QHeaderView* h = griglia->horizontalHeader();
    QTest::mouseDClick(h->viewport(), Qt::LeftButton, {},
                       QPoint(h->sectionViewportPosition(4) + 10, h->height() / 2));
    EXPECT_EQ(g.TestoMostrato(1, 5), QStringLiteral("mm"));
    for (int r = 3; r <= g.NumeroRighe(); ++r)
        ASSERT_LE(g.Numero(r - 1, 5), g.Numero(r, 5)) << r;
    EXPECT_EQ(g.Numero(RigaDi(QStringLiteral("P60 60x52 5/8")), 5), 15.88) << "rows moved whole";
    EXPECT_TRUE(forma.Di(WM_GRIGLIA_DOPPIOCLICK).size() == 1);

    // Copy two rows of three columns as shown.
    griglia->selectionModel()->select(QItemSelection(g.IndiceDi(2, 4), g.IndiceDi(3, 6)),
                                      QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(griglia, Qt::Key_C, Qt::ControlModifier);
    const QStringList righe = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_EQ(righe.size(), 2);
    EXPECT_EQ(righe[0], QStringList({g.TestoMostrato(2, 4), g.TestoMostrato(2, 5), g.TestoMostrato(2, 6)})
                            .join(QLatin1Char('\t')));

    // Find, in Italian.
    auto* trova = griglia->ApriTrova();
    EXPECT_EQ(trova->windowTitle(), QStringLiteral("Trova"));
    trova->Testo()->setText(QStringLiteral("P3012"));
    EXPECT_TRUE(trova->TrovaSuccessivo());
    EXPECT_TRUE(g.TestoMostrato(griglia->CellaCorrente().riga, griglia->CellaCorrente().colonna).contains("P3012"));
    trova->resize(trova->sizeHint());
    trova->grab().save(FileSchermata(QStringLiteral("galleria-trova.png")));
    EXPECT_TRUE(messaggi.testi.empty());
}

TEST_F(Galleria, SalvataRicaricataEFileDanneggiatoRifiutato)
{
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("geometrie.gr1"));
    CParametriGriglia& g = *griglia->Parametri();
    ASSERT_TRUE(CFileGriglia::Salva(g, file).ok);
    CParametriGriglia letta;
    ASSERT_TRUE(CFileGriglia::Carica(letta, file).ok);
    EXPECT_EQ(CFileGriglia::Serializza(letta), CFileGriglia::Serializza(g));
    for (int r = 0; r <= g.NumeroRighe(); ++r)
        for (int c = 0; c <= g.NumeroColonne(); ++c)
            ASSERT_EQ(letta.TestoMostrato(r, c), g.TestoMostrato(r, c)) << r << "," << c;

    // The loaded grid shows in a grid window with its merged caption.
    CSelectCoilGridWnd altra;
    altra.SetParametri(&letta);
    EXPECT_EQ(altra.horizontalHeader()->sectionSize(1), 150);

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray testo = f.readAll();
    testo.replace("P60 60x52 5/8", "P60 60x52 3/4");
    f.resize(0);
    f.write(testo);
    f.close();
    CParametriGriglia danneggiata;
    const auto esito = CFileGriglia::Carica(danneggiata, file);
    EXPECT_FALSE(esito.ok);
    EXPECT_TRUE(esito.motivo.contains(QStringLiteral("danneggiata"))) << esito.motivo.toStdString();
    EXPECT_EQ(danneggiata.NumeroRighe(), 0);
}

TEST_F(Galleria, PaginaDipintaSuPdfESuImmagine)
{
    CParametriGriglia& g = *griglia->Parametri();
    g.Stampa().orizzontale = true;
    g.Stampa().margineSuperiore = 30;
    const auto intestazione = [](QPainter& p, int pagina, const QRectF& foglio) {
        p.save();
        const double mm = foglio.width() / 297.0;
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(static_cast<int>(5 * mm));
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(foglio.left() + 10 * mm, 8 * mm, 200 * mm, 10 * mm), Qt::AlignLeft,
                   QStringLiteral("Geometrie del catalogo — pagina %1").arg(pagina + 1));
        p.drawLine(QPointF(10 * mm, 22 * mm), QPointF(foglio.width() - 10 * mm, 22 * mm));
        p.restore();
    };

    // The image: A4 landscape at 100 dpi through the same page path.
    CStampaGriglia stampa(g);
    const double dpi = 100.0;
    QImage pagina(static_cast<int>(297 / 25.4 * dpi), static_cast<int>(210 / 25.4 * dpi), QImage::Format_RGB32);
    pagina.fill(Qt::white);
    const double mm = dpi / 25.4;
    stampa.Impagina(QSizeF((297 - 20) * mm, (210 - 40) * mm) / (dpi / 96.0));
    ASSERT_EQ(stampa.NumeroPagine(), 1);
    {
        QPainter p(&pagina);
        intestazione(p, 0, QRectF(pagina.rect()));
        stampa.DisegnaPagina(p, QRectF(pagina.rect()), dpi, 0);
    }
    ASSERT_TRUE(pagina.save(FileSchermata(QStringLiteral("galleria-pagina.png"))));
    // The grid starts below the 30 mm top margin, the header row grey.
    const int y = static_cast<int>(30 * mm + 4);
    const int x = static_cast<int>(10 * mm + 40 * dpi / 96.0);
    EXPECT_EQ(pagina.pixelColor(x, static_cast<int>(30 * mm - 3)), QColor(Qt::white));
    EXPECT_EQ(pagina.pixelColor(x, y), QColor(236, 236, 236));

    // The PDF: the same page, its texts readable.
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("geometrie.pdf"));
    ASSERT_TRUE(StampaPdf(g, pdf, intestazione));
    const QString testo = Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (testo.isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    EXPECT_TRUE(testo.contains(QStringLiteral("Geometrie del catalogo")));
    EXPECT_TRUE(testo.contains(QStringLiteral("P60 60x52 5/8")));
    EXPECT_TRUE(testo.contains(QStringLiteral("15,88")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Passi della geometria")));
    EXPECT_EQ(testo.count(QLatin1Char('\f')), 1) << "one page";
    Esegui(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                        QStringLiteral("-singlefile"), pdf,
                                        FileSchermata(QStringLiteral("galleria-pdf"))});
}

} // namespace

namespace {

// The kinds of cell a results grid shows, drawn as the user sees them: the
// row buttons of the coil screens, ticked rows, coded drop-down choices and a
// picture, with a row and column hidden.
TEST(GalleriaControlli, CelleDiOgniTipo)
{
    QTemporaryDir cartella;
    const QString icona = cartella.filePath(QStringLiteral("risultati.png"));
    {
        QImage i(14, 14, QImage::Format_ARGB32);
        i.fill(Qt::transparent);
        QPainter p(&i);
        p.setBrush(QColor(0, 128, 255));
        p.setPen(Qt::NoPen);
        p.drawEllipse(1, 1, 12, 12);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, 14, 14), Qt::AlignCenter, QStringLiteral("i"));
        ASSERT_TRUE(i.save(icona));
    }
    CFormaProva forma;
    auto* l = new QVBoxLayout(&forma);
    auto* griglia = new CSelectCoilGridWnd(&forma);
    l->addWidget(griglia);
    griglia->Inizializza();
    CParametriGriglia& g = *griglia->Parametri();
    g.SetNumeroColonne(7);
    g.SetNumeroRighe(6);
    const QStringList titoli = {"", "Stampa", "", "Materiale", "Resa", "Schema", "Note"};
    for (int c = 1; c <= 7; ++c)
        g.SetTesto(0, c, titoli[c - 1]);
    CStileCella pulsante;
    pulsante.Controllo(TipoControllo::Pulsante).m_icona = icona;
    g.SetStile({1, 1, 6, 1, Tipo::Colonne}, pulsante);
    g.SetStile({1, 2, 6, 2, Tipo::Colonne}, CStileCella().Controllo(TipoControllo::Casella));
    g.SetStile({1, 3, 6, 3, Tipo::Colonne}, CStileCella().Controllo(TipoControllo::Pulsante));
    CStileCella elenco;
    elenco.Controllo(TipoControllo::Elenco).m_scelte = QStringLiteral("1\tRame\n2\tAlluminio\n3\tAcciaio inox");
    g.SetStile({1, 4, 6, 4, Tipo::Colonne}, elenco);
    g.SetStile({1, 5, 6, 5, Tipo::Colonne},
               CStileCella().Numero(FormatoNumero::Fisso, 1).Allinea(AllineamentoOrizzontale::Destra));
    g.SetStile({1, 6, 6, 6, Tipo::Colonne}, CStileCella().Controllo(TipoControllo::Immagine));
    for (int r = 1; r <= 6; ++r) {
        g.SetNumero(r, 2, r % 2);
        g.SetTesto(r, 3, QStringLiteral("V"));
        g.SetNumero(r, 4, 1 + r % 3);
        g.SetNumero(r, 5, 1234.5 * r);
        g.SetTesto(r, 6, icona + QStringLiteral("#N"));
    }
    g.SetTesto(2, 7, QStringLiteral("Riga con una nota lunga che va a capo nella sua cella"));
    CStileCella nota;
    nota.m_aCapo = true;
    g.SetStile(CIntervalloCelle::Cella(2, 7), nota);
    g.SetAltezzaRiga(2, 36);
    g.SetLarghezzaColonne(1, 3, 22);
    g.SetLarghezzaColonna(2, 48);
    g.SetLarghezzaColonna(0, 28);
    g.SetLarghezzaColonna(4, 110);
    g.SetLarghezzaColonna(7, 180);
    g.NascondiRighe(5, 5);
    forma.resize(560, 260);
    forma.show();
    QApplication::processEvents();
    EXPECT_EQ(g.TestoMostrato(1, 4), QStringLiteral("Alluminio"));
    EXPECT_EQ(g.TestoMostrato(3, 5), QStringLiteral("3703,5"));
    const QImage schermata = griglia->grab().toImage();
    ASSERT_TRUE(schermata.save(FileSchermata(QStringLiteral("galleria-controlli.png"))));
    // The button's picture is drawn: its blue shows in the middle of cell (1, 1).
    const QPoint centro = griglia->visualRect(g.IndiceDi(1, 1)).center()
        + QPoint(griglia->frameWidth() + griglia->verticalHeader()->width(),
                 griglia->frameWidth() + griglia->horizontalHeader()->height());
    EXPECT_GT(qBlue(schermata.pixel(centro)), 200);
    EXPECT_LT(qRed(schermata.pixel(centro + QPoint(-3, 3))), 100);

    // The drop-down cell edits through its list and keeps the code.
    griglia->SetCellaCorrente(3, 4);
    QTest::keyClick(griglia, Qt::Key_F2);
    auto* lista = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->currentText(), QStringLiteral("Rame"));
    lista->setCurrentIndex(2);
    QTest::keyClick(griglia, Qt::Key_Return);
    EXPECT_EQ(g.Testo(3, 4), QStringLiteral("3"));
    EXPECT_EQ(g.TestoMostrato(3, 4), QStringLiteral("Acciaio inox"));
}

} // namespace
