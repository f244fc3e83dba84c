// What a user reads on screen, gathered to be compared with the language texts.
#include "TestiLingua.h"

#include "COptGenerale.h"
#include "COptJov.h"
#include "COptions.h"
#include "CParametriGriglia.h"
#include "CPittoreCella.h"
#include "Didascalie.h"
#include "IdControllo.h"
#include "Utente.h"

#include <QAbstractAxis>
#include <QAbstractButton>
#include <QAbstractSeries>
#include <QAbstractItemView>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QXmlStreamReader>
#include <climits>
#include <gtest/gtest.h>

namespace {

// The room a line edit keeps on each side of its text, px (Qt's own).
constexpr int MARGINE_TESTO_CAMPO = 2;

// Words a user reads the same in both languages although the language
// texts give them for one only (units, codes, names).
const QSet<QString> UGUALI_NELLE_DUE_LINGUE = {
    QStringLiteral("Extra"), QStringLiteral("Test"), QStringLiteral("Standard"), QStringLiteral("Ok"),
    QStringLiteral("Pa"),
};

QString Normale(QString testo)
{
    testo.remove(QLatin1Char('&'));
    testo = testo.simplified();
    while (testo.endsWith(QLatin1Char(':')) || testo.endsWith(QLatin1Char('.')))
        testo.chop(1);
    return testo.trimmed();
}

// Whether `o` lies in a `classe` inside `finestra` (a dialog the language
// editor opens is read whole).
bool Dentro(const QObject* o, const char* classe, const QObject* finestra)
{
    for (; o && o != finestra; o = o->parent())
        if (o->inherits(classe))
            return true;
    return false;
}

// The screen or pane a control is on, to say where a text is cut.
QString Dove(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (p->inherits("CVistaTab") || QByteArray(p->metaObject()->className()).endsWith("View")
            || p->inherits("QDockWidget") || p->inherits("QDialog"))
            return QString::fromLatin1(p->metaObject()->className());
    QStringList catena;
    for (const QWidget* p = w; p; p = p->parentWidget())
        catena << QString::fromLatin1(p->metaObject()->className());
    return catena.join(QLatin1Char('<'));
}

// The size a header section needs to show `testo` whole, as the header draws
// it in a section `larghezza` wide: a grid's header cell as the grid paints
// it, any other in the header's font and the style's margins.
QSize SpazioSezione(const QHeaderView& h, int sezione, const QString& testo, int larghezza)
{
    if (const auto* griglia = qobject_cast<const CParametriGriglia*>(h.model())) {
        const bool orizzontale = h.orientation() == Qt::Horizontal;
        const CStileCella& stile = griglia->StileCompleto(orizzontale ? 0 : sezione + 1, orizzontale ? sezione + 1 : 0);
        return CPittoreCella::SpazioTesto(stile, testo, larghezza).toSize();
    }
    const QVariant font = h.model()->headerData(sezione, h.orientation(), Qt::FontRole);
    const QFontMetrics metriche(font.canConvert<QFont>() ? font.value<QFont>() : h.font());
    const int margine = 2 * h.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &h);
    if (h.defaultAlignment() & Qt::TextWordWrap)
        return metriche.boundingRect(QRect(0, 0, larghezza - margine, 100000), Qt::TextWordWrap, testo).size()
               + QSize(margine, margine);
    QStyleOptionHeader opzione;
    opzione.initFrom(&h);
    opzione.text = testo;
    opzione.fontMetrics = metriche;
    opzione.section = sezione;
    return h.style()->sizeFromContents(QStyle::CT_HeaderSection, &opzione, QSize(), &h);
}

// The sections of a grid's headers narrower or lower than their text, a
// covered range of a grid's header as one section.
QStringList IntestazioniTagliate(const QHeaderView& h, const QWidget& finestra)
{
    QStringList tagliate;
    if (!h.isVisibleTo(&finestra) || !h.model())
        return tagliate;
    const bool orizzontale = h.orientation() == Qt::Horizontal;
    const auto* griglia = qobject_cast<const CParametriGriglia*>(h.model());
    for (int i = 0; i < h.count(); ++i) {
        const QString testo = h.model()->headerData(i, h.orientation()).toString().trimmed();
        if (h.isSectionHidden(i) || h.sectionSize(i) <= 0 || testo.isEmpty())
            continue;
        // A grid numbers its rows as a spreadsheet does: the number of a
        // spacer row lower than a line is cut by the row's own height.
        if (!orizzontale && testo == QString::number(i + 1))
            continue;
        int lungo = h.sectionSize(i);
        if (const CIntervalloCelle* c = griglia ? griglia->Copertura(orizzontale ? 0 : i + 1, orizzontale ? i + 1 : 0) : nullptr) {
            const int primo = (orizzontale ? c->primaColonna : c->primaRiga) - 1;
            const int ultimo = (orizzontale ? c->ultimaColonna : c->ultimaRiga) - 1;
            if (primo != i)
                continue;
            for (int j = primo + 1; j <= ultimo && j < h.count(); ++j)
                lungo += h.isSectionHidden(j) ? 0 : h.sectionSize(j);
        }
        const QSize sezione = orizzontale ? QSize(lungo, h.height()) : QSize(h.width(), lungo);
        const QSize serve = SpazioSezione(h, i, testo, sezione.width());
        if (sezione.width() < serve.width() || sezione.height() < serve.height())
            tagliate << QStringLiteral("%1 %2: %3 (%4x%5 of %6x%7 px)")
                            .arg(Dove(&h))
                            .arg(IdControllo(h.parentWidget()))
                            .arg(testo)
                            .arg(sezione.width())
                            .arg(sezione.height())
                            .arg(serve.width())
                            .arg(serve.height());
    }
    return tagliate;
}

} // namespace

// The texts of one language whose other language reads differently, leaving
// out those that are also a text of the other language.
QSet<QString> TestiSoloDi(const QString& lingua)
{
    return TestiSoloDiTra(lingua, 0, LONG_MAX);
}

QSet<QString> TestiSoloDiTra(const QString& lingua, long primo, long ultimo)
{
    const QString nome = QStringLiteral("lingua_percorso");
    QSet<QString> soloDi, altra;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        db.setDatabaseName(QStringLiteral(PLUVINA_TEMPLATE_DIR "/nimblang.db"));
        // The build's template, which the test processes beside this one copy: read only.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT i.DESCR, e.DESCR, i.IDDESCR FROM Italiano AS i JOIN English AS e USING (IDDESCR)"));
        EXPECT_TRUE(q.exec());
        const bool italiano = lingua == QLatin1String("Italiano");
        while (q.next()) {
            const QString mio = Normale(q.value(italiano ? 0 : 1).toString());
            const QString suo = Normale(q.value(italiano ? 1 : 0).toString());
            altra << suo;
            const long id = q.value(2).toLongLong();
            if (mio != suo && mio.size() > 1 && id >= primo && id <= ultimo)
                soloDi << mio;
        }
    }
    QSqlDatabase::removeDatabase(nome);
    return soloDi - altra;
}

QSet<QString> ParoleSoloDi(const QString& lingua)
{
    const QString nome = QStringLiteral("parole_percorso");
    QSet<QString> mie, sue;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        db.setDatabaseName(QStringLiteral(PLUVINA_TEMPLATE_DIR "/nimblang.db"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        EXPECT_TRUE(db.open());
        const bool italiano = lingua == QLatin1String("Italiano");
        static const QRegularExpression parola(QStringLiteral("\\b\\p{L}{4,}\\b"));
        for (const QString& tabella : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
            QSqlQuery q(QStringLiteral("SELECT DESCR FROM %1").arg(tabella), db);
            QSet<QString>& parole = (tabella == QLatin1String("Italiano")) == italiano ? mie : sue;
            while (q.next())
                for (auto it = parola.globalMatch(q.value(0).toString()); it.hasNext();)
                    parole << it.next().captured(0).toLower();
        }
    }
    QSqlDatabase::removeDatabase(nome);
    return mie - sue;
}

QString TestoIn(const QString& lingua, long id)
{
    const QString nome = QStringLiteral("testo_percorso");
    QString testo;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        db.setDatabaseName(QStringLiteral(PLUVINA_TEMPLATE_DIR "/nimblang.db"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT DESCR FROM %1 WHERE IDDESCR = ?")
                      .arg(lingua == QLatin1String("English") ? QStringLiteral("English") : QStringLiteral("Italiano")));
        q.addBindValue(static_cast<qlonglong>(id));
        EXPECT_TRUE(q.exec() && q.next()) << id;
        testo = q.value(0).toString();
    }
    QSqlDatabase::removeDatabase(nome);
    return testo;
}

// Every text a user sees in `finestra`: captions, buttons, boxes, list
// entries, tabs, grid headers and cells, menus.
QStringList TestiVisibili(QWidget& finestra, bool campi)
{
    QStringList testi{finestra.windowTitle()};
    const auto vista = [&testi](const QAbstractItemView& v) {
        const QAbstractItemModel* m = v.model();
        if (!m)
            return;
        for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical})
            for (int i = 0; i < std::min(o == Qt::Horizontal ? m->columnCount() : m->rowCount(), 60); ++i)
                testi << m->headerData(i, o).toString();
        for (int r = 0; r < std::min(m->rowCount(), 60); ++r)
            for (int c = 0; c < std::min(m->columnCount(), 60); ++c)
                testi << m->index(r, c).data().toString();
    };
    for (QWidget* w : finestra.findChildren<QWidget*>()) {
        // The language editor shows the texts of both languages side by side;
        // the operator's pane of the status bar shows the user's name.
        if (!w->isVisibleTo(&finestra) || Dentro(w, "CArLinguaggi", &finestra) || w->objectName() == QLatin1String("IDC_59143"))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            testi << l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            testi << b->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            testi << g->title();
        else if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                testi << c->itemText(i);
        else if (auto* t = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i)
                testi << t->tabText(i);
        else if (auto* v = qobject_cast<QAbstractItemView*>(w))
            vista(*v);
        else if (auto* g = qobject_cast<QChartView*>(w)) {
            // A chart's title, its axes' titles and its curves' names.
            testi << g->chart()->title();
            for (const QAbstractAxis* asse : g->chart()->axes())
                testi << asse->titleText();
            for (const QAbstractSeries* serie : g->chart()->series())
                testi << serie->name();
        }
        else if (auto* e = qobject_cast<QLineEdit*>(w); e && campi)
            testi << e->text();
        else if (auto* t = qobject_cast<QTextEdit*>(w); t && campi)
            testi << t->toPlainText();
    }
    if (auto* barra = finestra.findChild<QMenuBar*>())
        for (QMenu* menu : barra->findChildren<QMenu*>())
            for (QAction* a : menu->actions())
                testi << a->text();
    return testi;
}

// The texts a user sees cut in `finestra`: captions, buttons and boxes
// narrower than their text, lists narrower than the entry they show, and
// grid headers narrower or lower than theirs.
QStringList TestiTagliati(QWidget& finestra)
{
    // Measured as a user sees them: the layouts the last change asked for, and
    // those they ask of their parents in turn, done first.
    for (int passo = 0; passo < 4; ++passo) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    QStringList tagliati = DidascalieTagliate(finestra);
    for (const QComboBox* c : finestra.findChildren<QComboBox*>()) {
        if (!c->isVisibleTo(&finestra) || c->currentText().trimmed().isEmpty())
            continue;
        // As Qt sizes a list to its entries: the text, then the style's frame and arrow.
        QStyleOptionComboBox opzione;
        opzione.initFrom(c);
        opzione.editable = c->isEditable();
        opzione.frame = c->hasFrame();
        const QSize testo(c->fontMetrics().horizontalAdvance(c->currentText()), c->fontMetrics().height());
        const int serve = c->style()->sizeFromContents(QStyle::CT_ComboBox, &opzione, testo, c).width();
        if (c->width() < serve)
            tagliati << QStringLiteral("%1 %2: %3 (%4 of %5 px)")
                            .arg(Dove(c))
                            .arg(IdControllo(c))
                            .arg(c->currentText())
                            .arg(c->width())
                            .arg(serve);
    }
    // A caption or button partly outside the window or the pane that holds it
    // (a row of controls wider than its screen): the user sees part of its
    // text. Parts a scroll area scrolls out of view are not cut.
    for (const QWidget* w : finestra.findChildren<QWidget*>()) {
        const auto* b = qobject_cast<const QAbstractButton*>(w);
        const auto* l = qobject_cast<const QLabel*>(w);
        if ((!b && !l) || !w->isVisibleTo(&finestra) || (b ? b->text() : l->text()).trimmed().isEmpty()
            || Dentro(w, "QAbstractScrollArea", &finestra) || w->width() <= 0)
            continue;
        const QRect visibile = w->visibleRegion().boundingRect();
        if (finestra.isVisible() && visibile.width() < w->width() - 1)
            tagliati << QStringLiteral("%1 %2: %3 (%4 of %5 px shown)")
                            .arg(Dove(w))
                            .arg(IdControllo(w))
                            .arg(b ? b->text() : l->text())
                            .arg(visibile.width())
                            .arg(w->width());
    }
    // A field's text wider than the field: the user sees only part of the value.
    for (const QLineEdit* e : finestra.findChildren<QLineEdit*>()) {
        if (!e->isVisibleTo(&finestra) || e->text().isEmpty() || e->echoMode() != QLineEdit::Normal
            || qobject_cast<const QComboBox*>(e->parentWidget()))
            continue;
        QStyleOptionFrame opzione;
        opzione.initFrom(e);
        opzione.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opzione, e) : 0;
        const QMargins margini = e->textMargins();
        const int spazio = e->style()->subElementRect(QStyle::SE_LineEditContents, &opzione, e).width()
                           - margini.left() - margini.right() - 2 * MARGINE_TESTO_CAMPO;
        const int serve = e->fontMetrics().horizontalAdvance(e->text());
        if (spazio < serve)
            tagliati << QStringLiteral("%1 %2: %3 (%4 of %5 px)")
                            .arg(Dove(e))
                            .arg(IdControllo(e))
                            .arg(e->text())
                            .arg(spazio)
                            .arg(serve);
    }
    for (const QHeaderView* h : finestra.findChildren<QHeaderView*>())
        tagliati << IntestazioniTagliate(*h, finestra);
    // The names and values of a tree (the properties pane) inside their cells.
    for (const QTreeWidget* albero : finestra.findChildren<QTreeWidget*>()) {
        if (!albero->isVisibleTo(&finestra))
            continue;
        const int margine = 2 * (albero->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, albero) + 1);
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(albero)); *it; ++it) {
            const QTreeWidgetItem* voce = *it;
            for (int colonna = 0; colonna < albero->columnCount(); ++colonna) {
                const QString testo = voce->text(colonna);
                const QRect cella = albero->visualItemRect(voce).isEmpty()
                                        ? QRect()
                                        : albero->visualRect(albero->indexFromItem(voce, colonna));
                if (testo.isEmpty() || cella.isEmpty() || (colonna > 0 && voce->isFirstColumnSpanned()))
                    continue;
                const int serve = QFontMetrics(voce->font(colonna)).horizontalAdvance(testo) + margine;
                if (cella.width() < serve)
                    tagliati << QStringLiteral("%1 %2: %3 (%4 of %5 px)")
                                    .arg(Dove(albero))
                                    .arg(IdControllo(albero))
                                    .arg(testo)
                                    .arg(cella.width())
                                    .arg(serve);
            }
        }
    }
    return tagliati;
}

// The texts of `testi` (a line, or a column of a printed line) that are
// the other language's.
QStringList DellAltraLingua(const QStringList& testi, const QSet<QString>& altra)
{
    static const QRegularExpression colonne(QStringLiteral("\\s{2,}|\\n"));
    QStringList trovati;
    for (const QString& testo : testi)
        for (const QString& parte : testo.split(colonne, Qt::SkipEmptyParts)) {
            const QString t = Normale(parte);
            if (altra.contains(t) && !UGUALI_NELLE_DUE_LINGUE.contains(t) && !trovati.contains(t))
                trovati << t;
        }
    return trovati;
}

// The buttons of Qt's own button boxes that read other than `lingua` has them.
QStringList PulsantiQtInAltraLingua(QWidget& finestra, const QString& lingua)
{
    // Qt's English captions; in Italian each reads otherwise, but OK and No.
    static const QHash<QDialogButtonBox::StandardButton, QString> INGLESE = {
        {QDialogButtonBox::Ok, QStringLiteral("OK")}, {QDialogButtonBox::Save, QStringLiteral("Save")},
        {QDialogButtonBox::SaveAll, QStringLiteral("Save All")}, {QDialogButtonBox::Open, QStringLiteral("Open")},
        {QDialogButtonBox::Yes, QStringLiteral("Yes")}, {QDialogButtonBox::YesToAll, QStringLiteral("Yes to All")},
        {QDialogButtonBox::No, QStringLiteral("No")}, {QDialogButtonBox::NoToAll, QStringLiteral("No to All")},
        {QDialogButtonBox::Abort, QStringLiteral("Abort")}, {QDialogButtonBox::Retry, QStringLiteral("Retry")},
        {QDialogButtonBox::Ignore, QStringLiteral("Ignore")}, {QDialogButtonBox::Close, QStringLiteral("Close")},
        {QDialogButtonBox::Cancel, QStringLiteral("Cancel")}, {QDialogButtonBox::Discard, QStringLiteral("Discard")},
        {QDialogButtonBox::Help, QStringLiteral("Help")}, {QDialogButtonBox::Apply, QStringLiteral("Apply")},
        {QDialogButtonBox::Reset, QStringLiteral("Reset")},
        {QDialogButtonBox::RestoreDefaults, QStringLiteral("Restore Defaults")},
    };
    const bool inglese = lingua == QLatin1String("English");
    QStringList altri;
    for (const QDialogButtonBox* scatola : finestra.findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* b : scatola->buttons()) {
            const QString nome = INGLESE.value(scatola->standardButton(b));
            const QString testo = b->text().remove(QLatin1Char('&'));
            if (nome.isEmpty() || !b->isVisibleTo(&finestra) || nome == QLatin1String("OK") || nome == QLatin1String("No"))
                continue;
            if ((testo == nome) != inglese)
                altri << QStringLiteral("%1: %2").arg(QString::fromLatin1(finestra.metaObject()->className()), testo);
        }
    }
    return altri;
}

// The options sheet answered with the working and the print language both
// set to `lingua`.
std::function<void(QDialog&)> Lingue(const QString& lingua)
{
    return Lingue(lingua, lingua);
}

std::function<void(QDialog&)> Lingue(const QString& interfaccia, const QString& stampa)
{
    return [interfaccia, stampa](QDialog& d) {
        auto& foglio = static_cast<COptions&>(d);
        auto* generale = dynamic_cast<COptGenerale*>(foglio.Pagina(0));
        ASSERT_NE(generale, nullptr);
        EXPECT_TRUE(CUtente::Scegli(generale->m_lingua, interfaccia));
        EXPECT_TRUE(CUtente::Scegli(generale->m_linguaStampa, stampa));
        for (int i = 1; foglio.Pagina(i); ++i) {
            if (auto* jov = dynamic_cast<COptJov*>(foglio.Pagina(i)); jov && jov->m_linguaStampa->isVisible()) {
                EXPECT_TRUE(CUtente::Scegli(jov->m_linguaStampa, stampa));
            }
        }
        CUtente::Premi(&d, QStringLiteral("OK"));
    };
}

namespace {

// The cells of a workbook's first sheet in their order: name ("B15"),
// whether it holds a text, and its value as written.
struct CellaLibro {
    QString nome;
    bool testo = false;
    QString valore;
};

std::vector<CellaLibro> CelleDelLibro(const QString& libro)
{
    const auto parte = [&libro](const char* nome) {
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), libro, QLatin1String(nome)});
        EXPECT_TRUE(unzip.waitForFinished(-1)) << "unzip is needed to read a workbook";
        return unzip.readAllStandardOutput();
    };
    QStringList condivisi;
    for (QXmlStreamReader xml(parte("xl/sharedStrings.xml")); !xml.atEnd();)
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("si"))
            condivisi << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    std::vector<CellaLibro> celle;
    QString nome, tipo;
    for (QXmlStreamReader xml(parte("xl/worksheets/sheet1.xml")); !xml.atEnd();) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("c")) {
            nome = xml.attributes().value(QLatin1String("r")).toString();
            tipo = xml.attributes().value(QLatin1String("t")).toString();
        } else if (xml.name() == QLatin1String("v")) {
            const QString v = xml.readElementText();
            const bool testo = tipo == QLatin1String("s");
            celle.push_back({nome, testo, testo ? condivisi.value(v.toInt()) : v});
        } else if (xml.name() == QLatin1String("is")) {
            celle.push_back({nome, true, xml.readElementText(QXmlStreamReader::IncludeChildElements)});
        }
    }
    return celle;
}

} // namespace

QStringList TestiLibro(const QString& libro)
{
    // The text cells of the first sheet in their order, each as often as it is written.
    QStringList testi;
    for (const CellaLibro& c : CelleDelLibro(libro))
        if (c.testo)
            testi << c.valore;
    return testi;
}

QHash<QString, QString> CelleLibro(const QString& libro)
{
    QHash<QString, QString> celle;
    for (const CellaLibro& c : CelleDelLibro(libro))
        celle.insert(c.nome, c.valore);
    return celle;
}
