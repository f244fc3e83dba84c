/*
 * Runs the whole program in a throwaway folder and plays the user: SetUp builds the folder and
 * puts answering functions in place of message boxes and modal dialogs, Avvia starts the
 * application and hands a CUtente to the test's own steps, and TearDown takes the replacements
 * away. Answers must be registered before the step that opens their dialog. Messages and dialog
 * names gather in members that the test can read afterwards. The remaining functions find what a
 * run wrote, take pictures, and turn PDFs into text that can be compared between runs.
 */
#include "Percorso.h"

#include "AvvioProgramma.h"
#include "Attivazione.h"
#include "CEditH.h"
#include "CErrorDlg.h"
#include "CMainFrame.h"
#include "CPluvinaApp.h"
#include "CRegistroSchermate.h"
#include "CRisGenPage.h"
#include "CRisultatoSheet.h"
#include "CSplashWnd.h"
#include "ComandiFrame.h"
#include "IdControllo.h"
#include "LetturaPdf.h"
#include "RegistraSchermate.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

void CopiaCartella(const QString& da, const QString& a)
{
    QDirIterator it(da, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // The path relative to `da` keeps the subfolders: `da`/x/y.txt arrives as `a`/x/y.txt.
        // Folders without files are not created, since only files are iterated.
        const QString destinazione = a + QLatin1Char('/') + QDir(da).relativeFilePath(file);
        QDir().mkpath(QFileInfo(destinazione).path());
        QFile::copy(file, destinazione);
    }
}

// Every figure of a results sheet's general page drawn in red is named,
// with its value, among the page's warnings (label 1330).
void ValoriRossiSpiegati(QDialog& dialogo)
{
    // Runs on every dialog that gets an answer, so anything other than a results sheet with a
    // general page passes untouched.
    auto* foglio = qobject_cast<CRisultatoSheet*>(&dialogo);
    if (!foglio || !foglio->PaginaGenerale())
        return;
    const auto* avvisi = TrovaControllo<QLabel>(foglio->PaginaGenerale(), 1330);
    for (const CEditH* campo : foglio->PaginaGenerale()->findChildren<CEditH*>()) {
        // isHidden() is true only for a field hidden on its own account, so a red figure on a page
        // that is merely not in front is still checked.
        if (campo->ColoreTesto() != CPaginaRisultati::ROSSO || campo->isHidden())
            continue;
        EXPECT_TRUE(avvisi && !avvisi->isHidden() && avvisi->text().contains(campo->text()))
            << "red " << IdControllo(campo) << " '" << campo->text().toStdString() << "' not explained: '"
            << (avvisi ? avvisi->text().toStdString() : std::string()) << "'";
    }
}

} // namespace

void Percorso::PreparaCartella()
{
    // Assigning a new QTemporaryDir deletes the previous one with its files, so a second call
    // starts from nothing.
    m_radice = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(m_radice->isValid());
    m_lavoro = m_radice->filePath(QStringLiteral("lavoro"));
    const QString config = m_radice->filePath(QStringLiteral("config"));
    QDir().mkpath(m_lavoro + QStringLiteral("/ARCHIVI"));
    // Both variables must be set before the application object exists, so that settings looked up
    // through them fall inside the temporary folder.
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
    qputenv("HOME", m_radice->path().toUtf8());
    for (const QString& db : QDir(QStringLiteral(PLUVINA_TEMPLATE_DIR)).entryList({QStringLiteral("*.db")}))
        QFile::copy(QStringLiteral(PLUVINA_TEMPLATE_DIR "/") + db, m_lavoro + QStringLiteral("/ARCHIVI/") + db);
    for (const QString& udl : QDir(QStringLiteral(PLUVINA_UDL_DIR)).entryList({QStringLiteral("*.udl")}))
        QFile::copy(QStringLiteral(PLUVINA_UDL_DIR "/") + udl, m_lavoro + QLatin1Char('/') + udl);
    CopiaCartella(QStringLiteral(PLUVINA_REPORT_DIR), m_lavoro + QStringLiteral("/report"));
    CopiaCartella(QStringLiteral(PLUVINA_TEMPLATE_DIR "/TEST"), m_lavoro + QStringLiteral("/TEST"));
    // Each of the three names gets its own settings folder with FirstRun=0 already written,
    // whichever edition Avvia is then asked to start.
    for (const char* ditta : {"JOV", "LUMO", "FENDRIX"}) {
        QDir().mkpath(config + QLatin1Char('/') + QLatin1String(ditta));
        QFile ini(config + QLatin1Char('/') + QLatin1String(ditta) + QStringLiteral("/Pluvina.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Options]\nFirstRun=0\n");
    }
    // Comes last because a relative source path above would be resolved against the current
    // folder.
    QDir::setCurrent(m_lavoro);
}

void Percorso::CartellaNuova()
{
    // Steps out of the temporary folder first: PreparaCartella deletes it, and the process must
    // not be standing in it.
    QDir::setCurrent(m_cartellaPrecedente);
    PreparaCartella();
}

void Percorso::SetUp()
{
    // Qt reads the platform name when the application is constructed, so this has to precede
    // Avvia.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    m_cartellaPrecedente = QDir::currentPath();
    // An ASSERT inside PreparaCartella returns only from that method; the wrapper makes SetUp stop
    // as well.
    ASSERT_NO_FATAL_FAILURE(PreparaCartella());

    // A message that offers its own choices gets m_rispostaScelte, a plain one m_rispostaMessaggi.
    // Both are read when the message appears, so a test may change them between steps.
    m_sostituisciMessaggi = std::make_unique<CSostituisciMessaggi>([this](const MessaggioMostrato& m) {
        m_messaggi.push_back(m);
        return m.scelte.isEmpty() ? m_rispostaMessaggi : m_rispostaScelte;
    });
    m_sostituisciModali = std::make_unique<CSostituisciModali>([this](QDialog& d) { return RispondiDialogo(d); });
    // The run dialog works by itself: the user waits for it.
    LasciaChiudere("CCalcoloDlg");
    // An error box is read, kept with the messages, and closed.
    Rispondi("CErrorDlg", [this](QDialog& d) {
        // The cast relies on the answer being looked up by class name, so only a CErrorDlg arrives
        // here.
        const auto& errore = static_cast<CErrorDlg&>(d);
        m_messaggi.push_back({errore.Numero() + QLatin1Char(' ') + errore.Messaggio(), d.windowTitle(), MB_ICONERROR, {}, {}});
        d.accept();
    });
}

void Percorso::TearDown()
{
    // The replacements call lambdas that hold `this`, so they go while the fixture is still whole.
    // The working folder is restored before m_radice, destroyed with the fixture, deletes the
    // temporary one.
    m_sostituisciModali.reset();
    m_sostituisciMessaggi.reset();
    QDir::setCurrent(m_cartellaPrecedente);
}

// Looks the answer up by the dialog's class name, then falls back on m_rispostaAgliAltri. With
// neither, the test is marked failed and the dialog is rejected without being shown, so the run
// goes on instead of waiting.
int Percorso::RispondiDialogo(QDialog& dialogo)
{
    const QString classe = QString::fromLatin1(dialogo.metaObject()->className());
    m_dialoghi << classe;
    const auto risposta = m_risposte.constFind(classe);
    if (risposta == m_risposte.constEnd() && !m_rispostaAgliAltri) {
        ADD_FAILURE() << "unexpected dialog " << classe.toStdString() << " '" << dialogo.windowTitle().toStdString()
                      << "'";
        return QDialog::Rejected;
    }
    // The dialog runs as in the program; the user acts once it shows.
    const bool siChiude = m_siChiudono.contains(classe);
    // Queued before exec(), the timer fires inside the dialog's own event loop. The answer is
    // captured by copy, so it stays valid even if it changes m_risposte; with the dialog as
    // context, the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, &dialogo, [&dialogo, r = risposta == m_risposte.constEnd() ? m_rispostaAgliAltri : *risposta,
                                     classe, siChiude] {
        CUtente::Attendi();
        // Checked before the answer runs, because the answer may close the dialog or change its
        // figures.
        ValoriRossiSpiegati(dialogo);
        r(dialogo);
        if (siChiude)
            return;
        // A dialog the answer did not close would wait for ever: once what
        // the answer set going has been handled, it must be closed. The
        // check ends with the dialog, so that it runs in no later step.
        QTimer::singleShot(0, &dialogo, [&dialogo, classe] {
            if (dialogo.isVisible()) {
                ADD_FAILURE() << "dialog " << classe.toStdString() << " left open";
                dialogo.reject();
            }
        });
    });
    return dialogo.exec();
}

void Percorso::Avvia(int ditta, const std::function<void(CUtente&)>& percorso)
{
    // QApplication keeps references to argc and argv, so these locals are declared before `app`
    // and outlive it. With `ditta` 2 the program sees the arguments "pluvina" and "2".
    QByteArray nome("pluvina"), edizione(QByteArray::number(ditta));
    char* argv[] = {nome.data(), edizione.data(), nullptr};
    int argc = 2;
    CPluvinaApp app(argc, argv);
    CRegistroSchermate registro;
    RegistraSchermate(registro);
    ImpostaFinestreProgramma(app, registro);
    ASSERT_TRUE(app.InitInstance());
    auto* frame = qobject_cast<CMainFrame*>(app.FinestraPrincipale());
    ASSERT_NE(frame, nullptr);
    frame->showNormal();
    frame->resize(1400, 900);
    EXPECT_TRUE(MostrataEAttiva(frame));
    // The user waits for the edition's splash to go: a key or click on it
    // only closes it.
    EXPECT_TRUE(CUtente::AttendiChe([] {
        const QWidgetList finestre = QApplication::topLevelWidgets();
        return std::none_of(finestre.begin(), finestre.end(),
                            [](const QWidget* w) { return w->isVisible() && qobject_cast<const CSplashWnd*>(w); });
    }));
    CUtente utente(*frame);
    CUtente::Attendi();
    percorso(utente);
    // Leaves through the menu only if the steps did not already close the window or fail fatally.
    // Questions asked on the way out are answered No and kept in m_domandeChiusura, apart from the
    // messages of the steps themselves.
    if (!::testing::Test::HasFatalFailure() && frame->isVisible()) {
        const CSostituisciMessaggi chiusura([this](const MessaggioMostrato& m) {
            m_domandeChiusura.push_back(m);
            return IDNO;
        });
        utente.Menu(ComandiFrame::ID_ESCI);
    }
    app.ExitInstance();
}

// Searches the whole temporary folder, settings included, and returns the newest file first; files
// with the same time come in no fixed order.
QStringList Percorso::File(const QString& filtro) const
{
    QStringList trovati;
    QDirIterator it(m_radice->path(), {filtro}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        trovati << it.next();
    std::sort(trovati.begin(), trovati.end(), [](const QString& a, const QString& b) {
        return QFileInfo(a).lastModified() > QFileInfo(b).lastModified();
    });
    return trovati;
}

Percorso::StatoFile Percorso::Stato(const QString& filtro) const
{
    StatoFile stato;
    for (const QString& f : File(filtro)) {
        const QFileInfo info(f);
        stato.insert(f, {info.lastModified().toMSecsSinceEpoch(), info.size()});
    }
    return stato;
}

// A file counts as written if its path is new or its time or size differs from `prima`, so one
// rewritten at the same length still shows by its time. Deleted files are not reported. The order
// is that of File, newest first.
QStringList Percorso::ScrittiDopo(const StatoFile& prima, const QString& filtro) const
{
    QStringList scritti;
    for (const QString& f : File(filtro)) {
        const QFileInfo info(f);
        const auto era = prima.constFind(f);
        if (era == prima.constEnd() || *era != std::pair{info.lastModified().toMSecsSinceEpoch(), info.size()})
            scritti << f;
    }
    return scritti;
}

void Percorso::Fotografa(QWidget& finestra, const QString& nome)
{
    const QString cartella = QStringLiteral(PLUVINA_SCREENSHOT_DIR "/percorsi");
    QDir().mkpath(cartella);
    finestra.grab().save(cartella + QLatin1Char('/') + nome + QStringLiteral(".png"));
}

void Percorso::FotografaPdf(const QString& pdf, const QString& nome)
{
    const QString cartella = QStringLiteral(PLUVINA_SCREENSHOT_DIR "/percorsi");
    QDir().mkpath(cartella);
    // pdftoppm takes the last argument as a prefix and adds the page number and extension itself,
    // giving one picture per page.
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"),
                                                   pdf, QDir(cartella).filePath(nome)});
}

QString TestoPdf(const QString& pdf)
{
    return LeggiPdf({QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// Rebuilds each page from the words' coordinates instead of pdftotext's own layout: words are
// gathered until the page element ends, then sorted into lines from top to bottom and left to
// right.
QString TestoPdfSulFoglio(const QString& pdf)
{
    struct Parola {
        double x = 0, y = 0; // pt: left edge, baseline (the box's foot)
        QString testo;
    };
    QStringList pagine;
    std::vector<Parola> parole;
    const auto chiudiPagina = [&] {
        // Words of one line share their baseline to a fraction of a point.
        std::sort(parole.begin(), parole.end(), [](const Parola& a, const Parola& b) {
            // Baselines are compared after rounding to half points: 100.1 and 100.2 both give 200
            // and share a line, while 100.3 gives 201 and starts another. Rounding, unlike a
            // "closer than" test, keeps the order consistent, as std::sort requires.
            return std::lround(a.y * 2) != std::lround(b.y * 2) ? a.y < b.y : a.x < b.x;
        });
        QStringList righe;
        // No real baseline rounds to this value, so the first word always opens a line and
        // righe.last() is never called on an empty list.
        long riga = LONG_MIN;
        for (const Parola& p : parole) {
            if (std::lround(p.y * 2) != riga)
                righe << QString();
            else
                righe.last() += QLatin1Char(' ');
            righe.last() += p.testo;
            riga = std::lround(p.y * 2);
        }
        // A page without words still adds an empty string, which keeps page numbers in step with
        // the PDF.
        pagine << righe.join(QLatin1Char('\n'));
        parole.clear();
    };
    QXmlStreamReader xml(LeggiPdf({QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("page"))
            chiudiPagina();
        if (!xml.isStartElement() || xml.name() != QLatin1String("word"))
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        Parola p{a.value(QLatin1String("xMin")).toDouble(), a.value(QLatin1String("yMax")).toDouble(), {}};
        // Reads up to the word's end tag, so the loop resumes after it.
        p.testo = xml.readElementText();
        parole.push_back(std::move(p));
    }
    // Form feeds stand only between pages: three pages give two.
    return pagine.join(QLatin1Char('\f'));
}

// Replaces what changes from run to run with fixed marks, so that two printouts can be compared:
// "17/12/2026 9:05" becomes "<data> <ora>", and "S. 2/14" becomes "<revisione>".
QString Mascherato(const QString& testo)
{
    static const QRegularExpression data(QStringLiteral("\\b\\d{1,4}[/.-]\\d{1,2}[/.-]\\d{1,4}\\b"));
    // A date written with its month's name: "16 dic 2026", "Dec 16, 2026".
    static const QRegularExpression dataInLettere(
        QStringLiteral("\\b(\\d{1,2} \\p{L}{3,9}\\.? |\\p{L}{3,9}\\.? \\d{1,2}, )(19|20)\\d{2}\\b"));
    static const QRegularExpression ora(QStringLiteral("\\b\\d{1,2}:\\d{2}(:\\d{2})?\\b"));
    static const QRegularExpression numero(QStringLiteral("\\bUser[- ]\\d[\\w/-]*"));
    static const QRegularExpression revisione(QStringLiteral("\\bS\\. \\d+/\\d+"));
    static const QRegularExpression spazi(QStringLiteral("[ \\t]+"));
    QString t = testo;
    t.replace(data, QStringLiteral("<data>")).replace(dataInLettere, QStringLiteral("<data>")).replace(ora, QStringLiteral("<ora>"));
    t.replace(numero, QStringLiteral("<numero>")).replace(revisione, QStringLiteral("<revisione>"));
    // Runs last, since column padding can vary with the length of the values just masked. Line
    // breaks are left alone because Differenze compares line by line.
    t.replace(spazi, QStringLiteral(" "));
    return t;
}

// Compares lines by position and returns an empty string when none differ. One inserted line
// therefore shifts all that follow: "a, b" against "a, x, b", one per line, reports b/x and then
// nothing/b. Trimming affects only the report, so a pair that looks equal there differs in its
// outer spaces.
std::string Differenze(const QString& prima, const QString& dopo)
{
    const QStringList ra = prima.split(QLatin1Char('\n'));
    const QStringList rb = dopo.split(QLatin1Char('\n'));
    std::string out;
    for (qsizetype i = 0; i < std::max(ra.size(), rb.size()); ++i) {
        const QString x = i < ra.size() ? ra[i] : QString();
        const QString y = i < rb.size() ? rb[i] : QString();
        if (x != y)
            out += "  before: " + x.trimmed().toStdString() + "\n  after: " + y.trimmed().toStdString() + "\n";
    }
    return out;
}

double Numero(const QString& testo)
{
    return QString(testo).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}
