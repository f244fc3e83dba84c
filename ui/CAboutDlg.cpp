#include "CAboutDlg.h"

#include "ADORecSet.h"
#include "CLabel.h"
#include "CModuleVersion.h"
#include "CNewTreeListCtrl.h"
#include "CPluvinaApp.h"
#include "CStaticLink.h"
#include "CTLFrame.h"
#include "IdControllo.h"
#include "Immagini.h"
#include "Interazione.h"
#include "LinguaQt.h"
#include "TestiControlli.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Texts of the box, in the working language.
enum : long {
    TA_TITOLO = 201200, TA_RILASCIO, TA_CATEGORIA, TA_VERSIONE, TA_DATA, TA_FILE_PROGRAMMA, TA_NON_DISPONIBILE,
    TA_FILE_DATI, TA_OPZIONI, TA_NOME_UTENTE, TA_LINGUA, TA_LINGUA_STAMPA, TA_STATISTICHE, TA_MONOFASE,
    TA_CONDENSATORI, TA_EVAPORATORI,
};

// The wait cursor for as long as the object lives.
class CCursoreAttesa {
public:
    CCursoreAttesa() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CCursoreAttesa() { QGuiApplication::restoreOverrideCursor(); }
    CCursoreAttesa(const CCursoreAttesa&) = delete;
    CCursoreAttesa& operator=(const CCursoreAttesa&) = delete;
};

QString Unisci(const QStringList& colonne)
{
    return colonne.join(CNewTreeListCtrl::SEPARATORE);
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* genitore)
    : QDialog(genitore), m_titolo(new CLabel(this)), m_rilascio(new CLabel(this)),
      m_link(new CStaticLink(QString(), this)), m_elenco(new CTLFrame(this))
{
    setWindowTitle(TestoControllo(TA_TITOLO, "About Zoza"));
    ImpostaIdControllo(m_titolo, 1398);
    ImpostaIdControllo(m_rilascio, 1399);
    ImpostaIdControllo(m_link, 1400);
    ImpostaIdControllo(m_elenco, 1397);

    auto* icona = new QLabel(this);
    icona->setPixmap(Immagini::Striscia(Immagini::LogoEdizione(g_nDitta)).pixmap(QSize(48, 48), devicePixelRatioF()));
    m_titolo->setText(QStringLiteral("Zeduz6 - Heat Exchangers Design"));
    m_titolo->setAlignment(Qt::AlignCenter);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    ImpostaIdControllo(pulsanti->button(QDialogButtonBox::Ok), IDOK);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* testa = new QHBoxLayout;
    testa->addWidget(icona);
    testa->addWidget(m_titolo, 1);
    auto* piede = new QHBoxLayout;
    piede->addWidget(m_rilascio);
    piede->addStretch();
    piede->addWidget(m_link);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(testa);
    layout->addWidget(m_elenco, 1);
    layout->addLayout(piede);
    layout->addWidget(pulsanti);
    resize(640, 520);
    OnInitDialog();
}

void CAboutDlg::OnInitDialog()
{
    m_titolo->SetTextColor(QColor(0, 0, 255)).SetFontName(QStringLiteral("Arial")).SetFontSize(20).SetFontBold(true);

    CPluvinaApp& app = theApp();
    m_rilascio->SetText(TestoControllo(TA_RILASCIO, "Release %1").arg(app.GetProfileString(QStringLiteral("Settings"),
                                                                              QStringLiteral("Release"))));
    m_link->setText(QString::fromLatin1(INDIRIZZO_WEB));
    m_link->setVisible(g_nDitta != DITTA_JOV && g_nDitta != DITTA_FENDRIX);

    const CCursoreAttesa attesa;
    CNewTreeListCtrl* albero = m_elenco->Albero();
    // Widths of the dialog's own font, scaled to the font in use.
    const double scala = std::max(1.0, fontMetrics().averageCharWidth() / 5.0);
    albero->InsertColumn(0, TestoControllo(TA_CATEGORIA, "Category"), CNewTreeListCtrl::SINISTRA, int(250 * scala * 0.8));
    albero->InsertColumn(1, TestoControllo(TA_VERSIONE, "Version"), CNewTreeListCtrl::SINISTRA, int(100 * scala));
    albero->InsertColumn(2, TestoControllo(TA_DATA, "Date"), CNewTreeListCtrl::SINISTRA, int(100 * scala));
    albero->header()->setStretchLastSection(true);

    // The version text ends in its ten-character date.
    const QString versione = app.GetProfileString(QStringLiteral("Settings"), QStringLiteral("version"));
    QTreeWidgetItem* file = albero->InsertItem(
        Unisci({TestoControllo(TA_FILE_PROGRAMMA, "Zeduz6 Files"), versione.left(versione.size() - 10), versione.right(10)}), 15, 15);
    albero->SetItemBold(file, true);
    for (const char* modulo : CModuleVersion::MODULI_INCORPORATI) {
        CModuleVersion v;
        const bool letta = v.GetFileVersionInfo(QString::fromLatin1(modulo));
        const QFileInfo info(v.File());
        albero->InsertItem(Unisci({QString::fromLatin1(modulo), letta ? v.TestoVersione() : TestoControllo(TA_NON_DISPONIBILE, "Not available"),
                                   info.exists() ? DataOraInLingua(info.lastModified(), g_strLanguage)
                                                 : QString()}),
                           13, 13, file);
    }

    albero->SetItemBold(albero->InsertItem(TestoControllo(TA_FILE_DATI, "Data Files"), 3, 3), true);

    QTreeWidgetItem* opzioni = albero->InsertItem(TestoControllo(TA_OPZIONI, "Options"), 15, 15);
    albero->SetItemBold(opzioni, true);
    const QString OPZ = QStringLiteral("Options");
    for (const auto& [voce, valore] : {std::pair{TestoControllo(TA_NOME_UTENTE, "User Name"), "UserName"},
                                       {TestoControllo(TA_LINGUA, "Language"), "Language"},
                                       {TestoControllo(TA_LINGUA_STAMPA, "Print Language"), "StampaLang"}})
        albero->InsertItem(Unisci({voce, app.GetProfileString(OPZ, QString::fromLatin1(valore))}), 4, 5, opzioni);

    QTreeWidgetItem* statistiche = albero->InsertItem(TestoControllo(TA_STATISTICHE, "Statistics"), 3, 3);
    albero->SetItemBold(statistiche, true);
    AggiungiStatistica(statistiche, "CALCOLI", TestoControllo(TA_MONOFASE, "Monophase"), 6);
    AggiungiStatistica(statistiche, "CALCOLICOND", TestoControllo(TA_CONDENSATORI, "Condensers"), 2);
    AggiungiStatistica(statistiche, "CALCOLIEVAP", TestoControllo(TA_EVAPORATORI, "Evaporators"), 1);
    albero->expandAll();
}

void CAboutDlg::AggiungiStatistica(QTreeWidgetItem* radice, const char* tabella, const QString& voce, int immagine)
{
    ADOConn* calcoli = theApp().m_pConnCalcoli;
    if (!calcoli)
        return;
    ADORecSet rs(calcoli);
    if (!rs.Open(adOpenKeyset, QStringLiteral("SELECT Count(IDCALCOLI) AS CNT FROM %1 ").arg(QLatin1String(tabella)),
                 adLockOptimistic, adCmdText))
        return;
    for (; !rs.IsEOF(); rs.MoveNext())
        m_elenco->Albero()->InsertItem(
            Unisci({voce, QString::number(rs.GetFieldValue(QStringLiteral("CNT")).toLongLong())}),
            immagine, immagine, radice);
}
