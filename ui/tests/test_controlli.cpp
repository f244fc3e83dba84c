#include "CNewHeaderCtrl.h"
#include "ConApplicazione.h"
#include "CNewTreeListCtrl.h"
#include "CRegistroSchermate.h"
#include "CStaticLink.h"
#include "CTabFormView.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

class Controlli : public ConApplicazione {};

const QChar P = CNewTreeListCtrl::SEPARATORE;

TEST_F(Controlli, ColonneDiUnTestoUnito)
{
    CNewTreeListCtrl albero;
    albero.InsertColumn(0, QStringLiteral("Category"), CNewTreeListCtrl::SINISTRA, 120);
    albero.InsertColumn(1, QStringLiteral("version"), CNewTreeListCtrl::DESTRA, 80);
    QTreeWidgetItem* riga = albero.InsertItem(QStringLiteral("Pluvina") + P + QStringLiteral("6.5"), 13, 13);
    EXPECT_EQ(riga->text(0), QStringLiteral("Pluvina"));
    EXPECT_EQ(riga->text(1), QStringLiteral("6.5"));
    EXPECT_EQ(riga->textAlignment(1) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // Column 3 of a text without separators: three separators, then the text.
    QTreeWidgetItem* sola = albero.InsertItem(QStringLiteral("Solo"), 13, 13);
    ASSERT_TRUE(albero.SetItemText(sola, 3, QStringLiteral("X")));
    EXPECT_EQ(albero.GetItemText(sola, 3), QStringLiteral("X"));
    EXPECT_EQ(albero.GetItemText(sola, 2), QString());
    EXPECT_EQ(CNewTreeListCtrl::SostituisciParte(QStringLiteral("Solo"), 3, QStringLiteral("X")),
              QStringLiteral("Solo") + P + P + P + QStringLiteral("X"));
    ASSERT_TRUE(albero.SetItemText(riga, 1, QStringLiteral("7.0")));
    EXPECT_EQ(albero.GetItemText(riga, 1), QStringLiteral("7.0"));
    EXPECT_TRUE(albero.SetItemBold(riga, true));
    EXPECT_TRUE(riga->font(1).bold());
    // A row not made by the control has no record.
    auto* estranea = new QTreeWidgetItem(&albero, {QStringLiteral("x")});
    EXPECT_FALSE(albero.SetItemText(estranea, 1, QStringLiteral("y")));
    EXPECT_FALSE(albero.SetItemBold(estranea, true));
    EXPECT_EQ(albero.GetItemText(estranea, 0), QString());
}

TEST_F(Controlli, ConfrontoTraTesti)
{
    struct Caso {
        const char* a;
        const char* b;
        int segno;
    };
    const Caso casi[] = {
        {"Rev 2", "Rev 10", -1},   // same prefix: the numbers count
        {"Rev 10", "Rev 2", +1},
        {"rev 10", "Rev 2", -1},   // prefixes differ in case: compared as text, "1" before "2"
        {"Rev 10", "Revisione 2", -1}, // prefixes differ: as text
        {"ALFA", "alfa", 0},       // no digits: case does not count
        {"beta", "Alfa", +1},
        {"Rev 7", "rev 7", 0},     // equal numbers: the texts compare without case
        {"", "1", -1},
    };
    for (const Caso& c : casi) {
        const int esito = CNewTreeListCtrl::CompareFunc(QString::fromLatin1(c.a), QString::fromLatin1(c.b));
        EXPECT_EQ((esito > 0) - (esito < 0), c.segno) << c.a << " / " << c.b;
        const int inverso = CNewTreeListCtrl::CompareFunc(QString::fromLatin1(c.a), QString::fromLatin1(c.b), false);
        EXPECT_EQ((inverso > 0) - (inverso < 0), -c.segno) << c.a << " / " << c.b;
    }
}

TEST_F(Controlli, IlClicSulTitoloOrdinaEInverte)
{
    CNewTreeListCtrl albero;
    albero.InsertColumn(0, QStringLiteral("Nome"), CNewTreeListCtrl::SINISTRA, 100);
    albero.InsertColumn(1, QStringLiteral("Numero"), CNewTreeListCtrl::SINISTRA, 100);
    for (const char* t : {"b¶Rev 10", "a¶Rev 2", "c¶Rev 1"})
        albero.InsertItem(QString::fromUtf8(t), 0, 0);
    QTreeWidgetItem* padre = albero.topLevelItem(0);
    for (const char* t : {"y", "z"})
        albero.InsertItem(QString::fromLatin1(t), 0, 0, padre);
    const auto colonna = [&albero](int c) {
        QStringList testi;
        for (int i = 0; i < albero.topLevelItemCount(); ++i)
            testi << albero.GetItemText(albero.topLevelItem(i), c);
        return testi;
    };
    // Insertion order until a title is clicked; column 0 starts with the
    // ascending arrow, so its first click sorts descending.
    EXPECT_EQ(colonna(0), (QStringList{"b", "a", "c"}));
    EXPECT_EQ(albero.Intestazione()->GetItemImage(0), 0);
    emit albero.Intestazione()->sectionClicked(0);
    EXPECT_EQ(colonna(0), (QStringList{"c", "b", "a"}));
    EXPECT_EQ(albero.Intestazione()->GetItemImage(0), 1);
    // Every level is sorted.
    ASSERT_EQ(padre->childCount(), 2);
    EXPECT_EQ(albero.GetItemText(padre->child(0), 0), QStringLiteral("z"));
    emit albero.Intestazione()->sectionClicked(1);
    EXPECT_EQ(colonna(1), (QStringList{"Rev 1", "Rev 2", "Rev 10"}));
    EXPECT_EQ(albero.Intestazione()->GetItemImage(1), 0);
    EXPECT_EQ(albero.Intestazione()->GetItemImage(0), -1);
    emit albero.Intestazione()->sectionClicked(1);
    EXPECT_EQ(colonna(1), (QStringList{"Rev 10", "Rev 2", "Rev 1"}));
}

TEST_F(Controlli, UnTestoTroppoLungoFinisceConPuntini)
{
    const QFontMetrics metrica(QApplication::font());
    const QString lungo = QStringLiteral("Una descrizione decisamente troppo lunga per la colonna");
    const QString tagliato = CNewTreeListCtrl::Taglia(lungo, metrica, 120);
    EXPECT_TRUE(tagliato.endsWith(QStringLiteral("...")));
    EXPECT_TRUE(lungo.startsWith(tagliato.chopped(3)));
    EXPECT_LE(metrica.horizontalAdvance(tagliato.chopped(3)), 120 - 8);
    EXPECT_EQ(CNewTreeListCtrl::Taglia(QStringLiteral("Breve"), metrica, 120), QStringLiteral("Breve"));
}

// Receives the addresses the link opens.
class CRicevitore : public QObject {
    Q_OBJECT
public:
    QList<QUrl> m_aperti;
public slots:
    void Apri(const QUrl& u) { m_aperti.append(u); }
};

TEST_F(Controlli, IlLinkApreESiColoraSoloSeRiesce)
{
    CRicevitore ricevitore;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &ricevitore, "Apri");
    // No link of its own: the caption is the target.
    CStaticLink link;
    link.setText(QStringLiteral("https://www.lumo-coils.example"));
    EXPECT_EQ(link.Colore(), QColor(0, 0, 255));
    QTest::mouseClick(&link, Qt::LeftButton);
    ASSERT_EQ(ricevitore.m_aperti.size(), 1);
    EXPECT_EQ(ricevitore.m_aperti[0].host(), QStringLiteral("www.lumo-coils.example"));
    EXPECT_EQ(link.Colore(), QColor(128, 0, 128));
    EXPECT_TRUE(link.font().underline());
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    // An empty caption with no link ignores the click; a target nobody can
    // open leaves the colour as it was.
    CStaticLink vuoto;
    QTest::mouseClick(&vuoto, Qt::LeftButton);
    EXPECT_EQ(vuoto.Colore(), QColor(0, 0, 255));
    CStaticLink introvabile(QStringLiteral("pluvina-nessuno://indirizzo"));
    introvabile.setText(QStringLiteral("testo"));
    QTest::mouseClick(&introvabile, Qt::LeftButton);
    EXPECT_EQ(introvabile.Colore(), QColor(0, 0, 255));
    EXPECT_FALSE(OpenLink(QString()));
}

TEST_F(Controlli, LaVistaATabelleELeSueSchede)
{
    CRegistroSchermate registro;
    registro.RegistraVista(QStringLiteral("CProva"), [](CPluvinaDoc*, QWidget* genitore) { return new QLabel(genitore); });
    CTabFormView tab(registro);
    EXPECT_EQ(tab.GetView(-1), nullptr);
    QWidget* prova = tab.AddView(QStringLiteral("Prova"), QStringLiteral("CProva"), nullptr, QString(), false);
    EXPECT_NE(qobject_cast<QLabel*>(prova), nullptr);
    EXPECT_EQ(prova->objectName(), QStringLiteral("CProva"));
    // A screen nobody registered is an empty page bearing its name.
    QWidget* vuota = tab.AddView(QStringLiteral("Altra"), QStringLiteral("CNonRegistrata"), nullptr,
                                 QString(100, QLatin1Char('x')), false);
    EXPECT_EQ(vuota->objectName(), QStringLiteral("CNonRegistrata"));
    ASSERT_NE(vuota->findChild<QLabel*>(), nullptr);
    EXPECT_EQ(vuota->findChild<QLabel*>()->text(), QStringLiteral("CNonRegistrata"));
    EXPECT_EQ(tab.GetView(-1), prova);
    EXPECT_EQ(tab.GetView(1), vuota);
    EXPECT_EQ(tab.GetView(2), nullptr);
    EXPECT_EQ(tab.NumeroTab(), 2);
    // No tooltip for an empty one; a long one is cut to 79 characters.
    EXPECT_TRUE(tab.Tooltip(0).isEmpty());
    EXPECT_EQ(tab.Tooltip(1), QString(79, QLatin1Char('x')));
    // The first tab added is current without a change of tab.
    int cambi = 0;
    QObject::connect(&tab, &CTabFormView::CambioTab, [&cambi](int) { ++cambi; });
    tab.SetActiveView(1);
    EXPECT_EQ(cambi, 1);
    EXPECT_EQ(tab.GetView(-1), vuota);
    EXPECT_EQ(tab.IndiceDi(vuota), 1);
    // Each screen scrolls in a page of its own; a screen that closes itself
    // takes its page with it at once.
    auto* pagina = qobject_cast<QScrollArea*>(prova->parentWidget()->parentWidget());
    ASSERT_NE(pagina, nullptr);
    EXPECT_EQ(pagina->widget(), prova);
    const QPointer<QScrollArea> paginaChiusa(pagina);
    delete prova;
    EXPECT_EQ(tab.NumeroTab(), 1);
    EXPECT_EQ(tab.BarraTab()->count(), 1);
    EXPECT_EQ(tab.BarraTab()->tabText(0), QStringLiteral("Altra"));
    EXPECT_EQ(tab.Tooltip(0), QString(79, QLatin1Char('x')));
    EXPECT_EQ(tab.GetView(0), vuota);
    EXPECT_EQ(tab.IndiceDi(vuota), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(paginaChiusa.isNull());
}

// A screen that closes itself takes its tab along: every tab still shows its
// own screen, the active one stays active, and when the active screen goes
// the tab used before it is entered with the usual notifications.
TEST_F(Controlli, UnaSchermataCheSiChiudePortaViaLaSuaScheda)
{
    CRegistroSchermate registro;
    CTabFormView tab(registro);
    std::vector<QPointer<QLabel>> schermate;
    for (const char* nome : {"A", "B", "C", "D", "E"}) {
        auto* schermata = new QLabel(QString::fromLatin1(nome));
        tab.AggiungiFinestra(schermata, QString::fromLatin1(nome), QStringLiteral("tip ") + QString::fromLatin1(nome));
        schermate.emplace_back(schermata);
    }
    const auto controlla = [&tab](const QString& etichette, const QString& attiva) {
        QString viste, schede;
        for (int i = 0; i < tab.NumeroTab(); ++i) {
            viste += static_cast<QLabel*>(tab.GetView(i))->text();
            schede += tab.BarraTab()->tabText(i);
            EXPECT_EQ(tab.Tooltip(i), QStringLiteral("tip ") + schede.back());
        }
        EXPECT_EQ(schede, etichette);
        EXPECT_EQ(viste, etichette);
        EXPECT_EQ(tab.BarraTab()->count(), tab.NumeroTab());
        ASSERT_NE(tab.GetView(-1), nullptr);
        EXPECT_EQ(static_cast<QLabel*>(tab.GetView(-1))->text(), attiva);
        EXPECT_EQ(tab.BarraTab()->tabText(tab.BarraTab()->currentIndex()), attiva);
    };
    std::vector<std::pair<char, int>> cambi;
    QObject::connect(&tab, &CTabFormView::CambiandoTab, [&cambi](int i) { cambi.emplace_back('-', i); });
    QObject::connect(&tab, &CTabFormView::CambioTab, [&cambi](int i) { cambi.emplace_back('+', i); });
    std::vector<int> chiuse;
    QObject::connect(&tab, &CTabFormView::TabChiusa, [&chiuse](int i) { chiuse.push_back(i); });

    tab.SetActiveView(3);
    tab.SetActiveView(1);
    // A tab before the active one goes: the active screen stays.
    delete schermate[0];
    EXPECT_EQ(chiuse, std::vector<int>{0});
    controlla(QStringLiteral("BCDE"), QStringLiteral("B"));
    // A tab after it goes: the one after it takes its place.
    delete schermate[2];
    controlla(QStringLiteral("BDE"), QStringLiteral("B"));
    tab.SetActiveView(2);
    controlla(QStringLiteral("BDE"), QStringLiteral("E"));
    // The active one goes: the tab used before it becomes active.
    cambi.clear();
    delete schermate[4];
    controlla(QStringLiteral("BD"), QStringLiteral("B"));
    EXPECT_EQ(cambi, (std::vector<std::pair<char, int>>{{'-', 0}, {'+', 0}}));
    // A new tab comes after the others and shows its own screen.
    tab.AggiungiFinestra(new QLabel(QStringLiteral("F")), QStringLiteral("F"), QStringLiteral("tip F"));
    tab.SetActiveView(2);
    controlla(QStringLiteral("BDF"), QStringLiteral("F"));
}

} // namespace

#include "test_controlli.moc"
