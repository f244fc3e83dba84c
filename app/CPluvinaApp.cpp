#include "CPluvinaApp.h"

#include "ADORecSet.h"
#include "CodaStampa.h"
#include "DatiCalcolo.h"
#include "Interazione.h"
#include "LinguaQt.h"
#include "NumeriLingua.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

int g_nDitta = DITTA_NESSUNA;
QString g_strUserName;
QString g_strLanguage;
CLanguage g_language;
bool g_bPdfPrinter = false;

namespace {

CPluvinaApp* s_istanza = nullptr;

// Company keys tried, in this order, while the edition is still unknown.
constexpr const char* CHIAVI_RICERCA[] = {"JOV", "LUMO", "FENDRIX", "ZUMERA"};

// Each edition keeps its own configuration; a start that found no edition
// works on FENDRIX's.
QString ChiaveConfigurazione(int ditta)
{
    switch (ditta) {
    case DITTA_JOV: return QStringLiteral("JOV");
    case DITTA_LUMO: return QStringLiteral("LUMO");
    default: return QStringLiteral("FENDRIX");
    }
}

// A folder as configured (possibly written with backslashes), ending in "/".
QString Cartella(QString percorso)
{
    percorso.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!percorso.isEmpty() && !percorso.endsWith(QLatin1Char('/')))
        percorso += QLatin1Char('/');
    return percorso;
}

void CreaSeManca(const QString& percorso)
{
    if (!QFileInfo::exists(percorso))
        QDir().mkpath(percorso);
}

const QString OPTIONS = QStringLiteral("Options");
const QString PATH = QStringLiteral("Path");
const QString SETTINGS = QStringLiteral("Settings");

} // namespace

CPluvinaApp& theApp()
{
    return *s_istanza;
}

CPluvinaApp::CPluvinaApp(int& argc, char** argv) : QApplication(argc, argv)
{
    s_istanza = this;
    setApplicationName(QStringLiteral("Pluvina"));
}

CPluvinaApp::~CPluvinaApp()
{
    g_language.Close();
    if (s_istanza == this)
        s_istanza = nullptr;
}

int CPluvinaApp::ScegliDitta() const
{
    const QStringList argomenti = arguments().mid(1);
    if (argomenti.size() == 1)
        return argomenti.front().trimmed().toInt(); // any text that is not a number gives 0
    for (const char* chiave : CHIAVI_RICERCA) {
        const int ditta = CProfilo(QString::fromLatin1(chiave)).GetProfileInt(OPTIONS, QStringLiteral("Ditta"), -1);
        if (ditta != -1)
            return ditta;
    }
    return QFileInfo::exists(QStringLiteral("JOV")) ? DITTA_JOV : DITTA_NESSUNA;
}

bool CPluvinaApp::InitInstance()
{
    g_nDitta = ScegliDitta();
    // LUMO once shared FENDRIX's configuration: its own starts from it.
    if (g_nDitta == DITTA_LUMO)
        CProfilo::CreaDa(ChiaveConfigurazione(DITTA_LUMO), ChiaveConfigurazione(DITTA_FENDRIX));
    m_profilo = std::make_unique<CProfilo>(ChiaveConfigurazione(g_nDitta));
    WriteProfileInt(OPTIONS, QStringLiteral("Ditta"), g_nDitta);
    WriteProfileString(SETTINGS, QStringLiteral("version"), QString::fromLatin1(VERSIONE));
    WriteProfileString(SETTINGS, QStringLiteral("Release"), QString::fromLatin1(RELEASE));

    QString documenti = GetProfileString(PATH, QStringLiteral("DocPath"));
    if (documenti.isEmpty()) {
        documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/JOV/");
        WriteProfileString(PATH, QStringLiteral("DocPath"), documenti);
    }
    CreaCartelleDocumenti(documenti);
    if (GetProfileInt(OPTIONS, QStringLiteral("FirstRun"), 99) == 0 && m_finestre.mostraSplash)
        m_finestre.mostraSplash(g_nDitta);

    if (GetProfileInt(OPTIONS, QStringLiteral("FirstRun"), 99) == 1
        && GetProfileInt(OPTIONS, QStringLiteral("Overwritten"), 0) == 1
        && GetProfileInt(OPTIONS, QStringLiteral("Updated"), 0) == 0) {
        const bool italiano = GetProfileString(OPTIONS, QStringLiteral("Language"), QStringLiteral("Italiano"))
                              == QLatin1String("Italiano");
        MessageBox(italiano ? QStringLiteral("Zeduz6 è stato reinstallato\n\nVerrà effettuato un controllo degli archivi")
                            : QStringLiteral("Zeduz6 has been reinstalled.\nPerforming files upgrading..."),
                   QStringLiteral("Zeduz6"), MB_OK | MB_ICONQUESTION);
        WriteProfileInt(OPTIONS, QStringLiteral("Updated"), 1);
    }

    Inizializza();
    m_profilo->Sincronizza();
    if (!m_connLang.IsOpen() || !m_connCalcoli.IsOpen() || !m_connBatterie.IsOpen())
        return false;

    ResetDatiCalcolo();
    if (m_finestre.creaFinestraPrincipale) {
        m_pMainWnd = m_finestre.creaFinestraPrincipale();
        if (!m_pMainWnd)
            return false;
        m_pMainWnd->show();
    }
    return true;
}

void CPluvinaApp::CreaCartelleDocumenti(QString cartella)
{
    cartella = Cartella(cartella);
    CreaSeManca(cartella);
    CreaSeManca(Cartella(GetProfileString(PATH, QStringLiteral("ExportPath"), cartella + QStringLiteral("EXPORT/"))));
    CreaSeManca(cartella + QStringLiteral("PDF"));
}

void CPluvinaApp::Inizializza()
{
    WriteProfileString(PATH, QStringLiteral("Installation"), QDir::currentPath());
    for (const char* nome : {"PDF", "LOGFILE", "RTF"})
        CreaSeManca(QString::fromLatin1(nome));

    // PDF output is written by the program itself, so it is always available.
    g_bPdfPrinter = true;

    ScriviPredefiniti();
    CreaSeManca(QStringLiteral("EXPORT/TEMP"));

    // Prices are on when the price database of the edition can be read; it is
    // looked for in the same folder the databases are opened from.
    const QString condivisa = Cartella(GetProfileString(PATH, QStringLiteral("SharedMDBPath")));
    QFile prezzi(condivisa + (g_nDitta == DITTA_JOV ? QStringLiteral("przinfo2.db") : QStringLiteral("przinfo3.db")));
    const int conPrezzi = prezzi.open(QIODevice::ReadOnly) ? 1 : 0;
    WriteProfileInt(OPTIONS, QStringLiteral("Prezzi"), conPrezzi);
    WriteProfileInt(SezioneDitta(g_nDitta), QStringLiteral("Prezzi"), conPrezzi);

    if (GetProfileString(PATH, QStringLiteral("PDFPath"), QStringLiteral("999")) == QLatin1String("999")) {
        WriteProfileString(PATH, QStringLiteral("PdfPath"),
                           GetProfileString(PATH, QStringLiteral("INSTALLATION"), QStringLiteral("./"))
                               + QStringLiteral("/PDF/"));
    }
    if (GetProfileString(PATH, QStringLiteral("ReportPath")).isEmpty())
        WriteProfileString(PATH, QStringLiteral("ReportPath"), QStringLiteral("./report/"));
    if (GetProfileString(OPTIONS, QStringLiteral("UserName")).isEmpty())
        WriteProfileString(OPTIONS, QStringLiteral("UserName"), QStringLiteral("User"));
    g_strUserName = GetProfileString(OPTIONS, QStringLiteral("UserName"));
    if (GetProfileString(OPTIONS, QStringLiteral("Language")).isEmpty())
        WriteProfileString(OPTIONS, QStringLiteral("Language"), QStringLiteral("Italiano"));
    if (GetProfileString(OPTIONS, QStringLiteral("StampaLang")).isEmpty())
        WriteProfileString(OPTIONS, QStringLiteral("StampaLang"), QStringLiteral("Italiano"));
    g_strLanguage = GetProfileString(OPTIONS, QStringLiteral("Language"));
    if (g_nDitta == DITTA_JOV || g_nDitta == DITTA_FENDRIX) {
        const QString sezione = SezioneDitta(g_nDitta);
        if (GetProfileInt(sezione, QStringLiteral("Molt"), 0) == 0)
            WriteProfileInt(sezione, QStringLiteral("Molt"), 0);
    }
    ApriDatabase();
}

void CPluvinaApp::ScriviPredefiniti()
{
    if (GetProfileInt(OPTIONS, QStringLiteral("ExcelType"), 99) == 99)
        WriteProfileInt(OPTIONS, QStringLiteral("ExcelType"), 0);
    // A start that found no edition works on FENDRIX's configuration.
    if ((g_nDitta == DITTA_JOV || g_nDitta == DITTA_FENDRIX || g_nDitta == DITTA_NESSUNA)
        && GetProfileInt(QStringLiteral("JOV"), QStringLiteral("TipoCalcolo"), 99) == 99)
        ScriviTipoCalcolo(TIPO_CALCOLO_PREDEFINITO);
    WriteProfileInt(SETTINGS, QStringLiteral("Type"), 1);
    if (GetProfileString(PATH, QStringLiteral("SharedMDBPath")).isEmpty())
        WriteProfileString(PATH, QStringLiteral("SharedMDBPath"), QStringLiteral("./ARCHIVI/"));
}

void CPluvinaApp::ApriDatabase()
{
    QString condivisa = Cartella(GetProfileString(PATH, QStringLiteral("SharedMDBPath")));
    if (condivisa.isEmpty())
        condivisa = QStringLiteral("./ARCHIVI/");
    QString batterie = Cartella(GetProfileString(PATH, QStringLiteral("BatterieMDBPath"), condivisa));
    if (batterie.isEmpty())
        batterie = condivisa;

    // The texts first: a database out of reach is told in the interface language.
    if (!m_connLang.Open(condivisa + QStringLiteral("nimblang.mdb")))
        return;
    g_language.Open(g_strLanguage, &m_connLang);
    // The coil database is the one the program cannot start without: its
    // absence gets one message of its own.
    const QString fileBatterie = batterie + QStringLiteral("batterie.mdb");
    const bool presente = QFileInfo::exists(batterie + QStringLiteral("batterie.db"));
    if (!presente
        || !m_connBatterie.Open(fileBatterie, GetProfileString(OPTIONS, QStringLiteral("PasswordBatterie"),
                                                               QStringLiteral("tiglu")))) {
        MessageBox(TestoServer(TS_IMPOSSIBILE_APRIRE)
                       .arg(QStringLiteral("batterie") + SuffissoDataLink(g_nDitta)),
                   applicationName(), MB_OK);
        return;
    }
    if (GetProfileInt(OPTIONS, QStringLiteral("Prezzi"), 0) != 0) {
        const QString cartellaPrezzi = Cartella(GetProfileString(PATH, QStringLiteral("PrezziMDBPath"), batterie));
        m_connPrezzi.Open(cartellaPrezzi + (g_nDitta == DITTA_JOV ? QStringLiteral("przinfo2.mdb")
                                                                  : QStringLiteral("przinfo3.mdb")),
                          GetProfileString(OPTIONS, QStringLiteral("PasswordPrezzi"), QStringLiteral("wobtek")));
        m_pConnPrezzi = &m_connPrezzi;
    }
    InstallaTestiQt(g_strLanguage);
    ImpostaLinguaNumeri(g_strLanguage);
    if (m_connCalcoli.Open(condivisa + QStringLiteral("zoza.mdb"))) {
        m_pConnLang = &m_connLang;
        m_pConnCalcoli = &m_connCalcoli;
        m_pConnBatterie = &m_connBatterie;
    }
}

int CPluvinaApp::ExitInstance()
{
    g_bPdfPrinter = false;
    // What this program queued and did not print stays for the user's next print-all.
    if (m_pConnCalcoli && m_pConnCalcoli->IsOpen())
        CodaStampa::Consegna(*m_pConnCalcoli);
    m_pMainWnd.reset();
    m_stampante.reset();
    if (m_profilo)
        m_profilo->Sincronizza();
    return 0;
}

int CPluvinaApp::GetProfileInt(const QString& sezione, const QString& valore, int predefinito) const
{
    return m_profilo ? m_profilo->GetProfileInt(sezione, valore, predefinito) : predefinito;
}

QString CPluvinaApp::GetProfileString(const QString& sezione, const QString& valore, const QString& predefinito) const
{
    return m_profilo ? m_profilo->GetProfileString(sezione, valore, predefinito) : predefinito;
}

void CPluvinaApp::WriteProfileInt(const QString& sezione, const QString& valore, int dato)
{
    if (m_profilo)
        m_profilo->WriteProfileInt(sezione, valore, dato);
}

void CPluvinaApp::WriteProfileString(const QString& sezione, const QString& valore, const QString& dato)
{
    if (m_profilo)
        m_profilo->WriteProfileString(sezione, valore, dato);
}

int CPluvinaApp::TipoCalcolo() const
{
    return GetProfileInt(QStringLiteral("JOV"), QStringLiteral("TipoCalcolo"), TIPO_CALCOLO_PREDEFINITO);
}

void CPluvinaApp::ScriviTipoCalcolo(int tipo)
{
    WriteProfileInt(QStringLiteral("JOV"), QStringLiteral("TipoCalcolo"), tipo);
}

QPrinter& CPluvinaApp::Stampante()
{
    if (!m_stampante)
        m_stampante = std::make_unique<QPrinter>();
    return *m_stampante;
}

QString CPluvinaApp::SezioneDitta(int ditta)
{
    return ditta == DITTA_JOV ? QStringLiteral("JOV") : QStringLiteral("FENDRIX");
}

QString CPluvinaApp::SuffissoDataLink(int ditta)
{
    return ditta == DITTA_FENDRIX ? QStringLiteral("fen.udl") : QStringLiteral("jov.udl");
}

void CPluvinaApp::ResetDatiCalcolo()
{
    ImpostazioniCalcolo azzerate;
    azzerate.raccordoIn.descrizione = g_datiCalcolo.raccordoIn.descrizione;
    azzerate.raccordoOut.descrizione = g_datiCalcolo.raccordoOut.descrizione;
    azzerate.idMaterialeAlette = g_datiCalcolo.idMaterialeAlette;
    azzerate.idMaterialeTubi = g_datiCalcolo.idMaterialeTubi;
    azzerate.separato = g_datiCalcolo.separato;
    g_datiCalcolo = std::move(azzerate);

    g_satMode = GetProfileInt(OPTIONS, QStringLiteral("SATMODE"), 0);
    static_cast<CRicercaVentilatori&>(*this) = CRicercaVentilatori{};
}

bool CPluvinaApp::OpenRecordset(const QString& sql, ADORecSet* rs)
{
    if (rs->IsOpen())
        rs->Close();
    return rs->Open(adOpenKeyset, sql, adLockOptimistic, adCmdText);
}

bool CPluvinaApp::OpenQuery(const QString& nome, ADORecSet* rs, ADOConn*, const QVariant& valore, int)
{
    if (rs->IsOpen())
        rs->Close();
    if (static_cast<qint32>(valore.toLongLong()) != 0) {
        const QVariantList valori{valore};
        return rs->OpenQuery(adOpenKeyset, nome, &valori, adLockOptimistic);
    }
    return rs->OpenQuery(adOpenKeyset, nome, nullptr, adLockOptimistic);
}

bool CPluvinaApp::GetPrinterDevice(const QString& nome, QPrinter& stampante)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(nome);
    if (info.isNull())
        return false;
    stampante.setPrinterName(info.printerName());
    return true;
}
