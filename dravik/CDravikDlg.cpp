#include "CDravikDlg.h"

#include "CAboutDlg.h"
#include "CCompattazione.h"
#include "CEditH.h"
#include "CFileSystem.h"
#include "CLabel.h"
#include "CRegistrazioneReport.h"
#include "CSincronizzazione.h"
#include "CWaitDialog.h"
#include "IconaDravik.h"
#include "IdControllo.h"
#include "Interazione.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The templates shipped with the program, in ARCHIVI/ under the working folder.
const QString CARTELLA_MODELLI = QStringLiteral("ARCHIVI/");

const QColor ROSSO_ISTRUZIONI(192, 0, 0);

// Holds the wait cursor for the length of a scope.
class CCursoreAttesa {
public:
    CCursoreAttesa() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CCursoreAttesa() { QApplication::restoreOverrideCursor(); }
    CCursoreAttesa(const CCursoreAttesa&) = delete;
    CCursoreAttesa& operator=(const CCursoreAttesa&) = delete;
};

QPushButton* Pulsante(QWidget* genitore, int id, const QString& testo)
{
    auto* p = new QPushButton(testo, genitore);
    p->setAutoDefault(false);
    ImpostaIdControllo(p, id);
    return p;
}

QLabel* NumeroPasso(QWidget* genitore, const char* numero)
{
    auto* l = new QLabel(QString::fromLatin1(numero), genitore);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.6);
    l->setFont(f);
    l->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("00")));
    return l;
}

QString Modello(const QString& nome)
{
    return CFileSystem::Trova(CARTELLA_MODELLI, nome);
}

} // namespace

CDravikDlg::CDravikDlg(QWidget* genitore) : QDialog(genitore)
{
    setWindowTitle(QStringLiteral("Zeduz6 - Data file maintenance"));
    setWindowIcon(IconaDravik());

    auto* avviso = new QLabel(QStringLiteral("WARNING: It is recommended to backup your ZEDUZ6 data files before doing "
                                             "any database operation.\nFurthermore, check that no ZEDUZ6 users are connected."),
                              this);
    avviso->setWordWrap(true);
    avviso->setFrameShape(QFrame::StyledPanel);
    avviso->setMargin(6);

    m_lblRicerca = new CLabel(this);
    m_lblRicerca->SetText(QStringLiteral("Enter a drive/path to search for ZEDUZ6 files (i.e. c:\\) and press the SCAN button."));
    ImpostaIdControllo(m_lblRicerca, 1007);
    m_editCerca = new CEditH(this);
    ImpostaIdControllo(m_editCerca, 1005);
    QPushButton* scansiona = Pulsante(this, 1004, QStringLiteral("Scan drive/dir"));

    m_lblSelezione = new CLabel(this);
    m_lblSelezione->SetText(QStringLiteral("Double click on the desired path to select it"));
    ImpostaIdControllo(m_lblSelezione, 1008);
    m_lista = new QListWidget(this);
    ImpostaIdControllo(m_lista, 1000);
    auto* etichettaCartella = new QLabel(QStringLiteral("ZEDUZ6 path"), this);
    m_editCartella = new CEditH(this);
    m_editCartella->setReadOnly(true);
    m_editCartella->SetStatic();
    ImpostaIdControllo(m_editCartella, 1003);

    m_lblOperazione = new CLabel(this);
    m_lblOperazione->SetText(QStringLiteral("Select  operation"));
    ImpostaIdControllo(m_lblOperazione, 1009);
    QPushButton* compatta = Pulsante(this, 1001, QStringLiteral("Compact ZEDUZ6 databases"));
    QPushButton* controlla = Pulsante(this, 1002, QStringLiteral("Check ZEDUZ6 databases "));
    QPushButton* report = Pulsante(this, 1006, QStringLiteral("Update reports list"));
    QPushButton* esci = Pulsante(this, IDOK, QStringLiteral("Exit"));

    for (CLabel* l : {m_lblRicerca, m_lblSelezione, m_lblOperazione}) {
        l->SetFontBold(true).SetTextColor(ROSSO_ISTRUZIONI);
        l->setWordWrap(true);
    }

    auto* griglia = new QGridLayout;
    griglia->setColumnStretch(1, 1);
    griglia->addWidget(NumeroPasso(this, "1"), 0, 0, 2, 1);
    griglia->addWidget(m_lblRicerca, 0, 1);
    auto* rigaCerca = new QHBoxLayout;
    rigaCerca->addWidget(m_editCerca, 1);
    rigaCerca->addWidget(scansiona);
    griglia->addLayout(rigaCerca, 1, 1);
    griglia->setRowMinimumHeight(2, 8);
    griglia->addWidget(NumeroPasso(this, "2"), 3, 0, 3, 1);
    griglia->addWidget(m_lblSelezione, 3, 1);
    griglia->addWidget(m_lista, 4, 1);
    auto* rigaCartella = new QHBoxLayout;
    rigaCartella->addWidget(etichettaCartella);
    rigaCartella->addWidget(m_editCartella, 1);
    griglia->addLayout(rigaCartella, 5, 1);
    griglia->setRowMinimumHeight(6, 8);
    griglia->addWidget(NumeroPasso(this, "3"), 7, 0, 2, 1);
    griglia->addWidget(m_lblOperazione, 7, 1);
    auto* rigaOperazioni = new QHBoxLayout;
    for (QPushButton* p : {compatta, controlla, report})
        rigaOperazioni->addWidget(p);
    rigaOperazioni->addStretch(1);
    griglia->addLayout(rigaOperazioni, 8, 1);

    auto* rigaEsci = new QHBoxLayout;
    rigaEsci->addStretch(1);
    rigaEsci->addWidget(esci);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(avviso);
    layout->addSpacing(6);
    layout->addLayout(griglia, 1);
    layout->addLayout(rigaEsci);
    resize(sizeHint().expandedTo(QSize(620, 480)));

    connect(scansiona, &QPushButton::clicked, this, &CDravikDlg::Scansiona);
    connect(compatta, &QPushButton::clicked, this, &CDravikDlg::Compatta);
    connect(controlla, &QPushButton::clicked, this, &CDravikDlg::Controlla);
    connect(report, &QPushButton::clicked, this, &CDravikDlg::AggiornaReport);
    connect(esci, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_lista, &QListWidget::currentRowChanged, this, &CDravikDlg::CartellaScelta);
    connect(m_lista, &QListWidget::itemDoubleClicked, this, &CDravikDlg::CartellaScelta);

    ScriviDati();
    Scansiona();
    if (m_lista->count() > 0)
        m_lista->setCurrentRow(0);
}

void CDravikDlg::LeggiDati()
{
    m_strCerca = m_editCerca->text();
}

void CDravikDlg::ScriviDati()
{
    m_editCerca->setText(m_strCerca);
    m_editCartella->setText(m_strCartella);
}

void CDravikDlg::contextMenuEvent(QContextMenuEvent* evento)
{
    QMenu menu(this);
    menu.addAction(QStringLiteral("&About Dravik..."), this, &CDravikDlg::MostraAbout);
    menu.exec(evento->globalPos());
}

void CDravikDlg::MostraAbout()
{
    CAboutDlg about(this);
    EseguiModale(about);
}

void CDravikDlg::CartellaScelta()
{
    const QListWidgetItem* voce = m_lista->currentItem();
    m_strCartella = voce ? voce->text() : QString();
    ScriviDati();
}

QString CDravikDlg::FileDati(const QString& nome) const
{
    QString file = nome;
    if (file.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive))
        file = file.chopped(4) + QStringLiteral(".db");
    return CFileSystem::Trova(m_strCartella, file);
}

QString CDravikDlg::FileBatterie()
{
    const QString batterie = FileDati(QStringLiteral("batterie.mdb"));
    if (!m_strCartella.isEmpty() && QFileInfo(batterie).isReadable())
        return batterie;
    MessageBox(QStringLiteral("Please select a path containing the file BATTERIE.MDB"), QString(), MB_OK, this);
    return {};
}

void CDravikDlg::Scansiona()
{
    LeggiDati();
    m_lista->clear();
    QString cartella = m_strCerca.trimmed();
    if (cartella.isEmpty())
        cartella = QStringLiteral("./");
    if (!cartella.endsWith(QLatin1Char('/')))
        cartella += QLatin1Char('/');
    {
        CCursoreAttesa attesa;
        m_fileInfo.RemoveAll();
        m_fileInfo.CercaFile(cartella, QStringLiteral("Batterie.db"), true, CFileInfoArray::PERCORSO_CRESCENTE, false);
        for (int i = 0; i < m_fileInfo.GetSize(); ++i)
            m_lista->addItem(m_fileInfo[i].GetUnitaCartella());
    }
    const QStringList saltate = m_fileInfo.CartelleSaltate();
    if (!saltate.isEmpty())
        MessageBox(QStringLiteral("These folders could not be read and were not searched:\n") + saltate.join(QLatin1Char('\n')),
                   QString(), MB_ICONWARNING, this);
}

QString CDravikDlg::DataLink(const QString& file) const
{
    const QString dataLink = CFileSystem::Trova(QFileInfo(file).path(), QFileInfo(file).completeBaseName() + QStringLiteral(".udl"));
    return QFileInfo(dataLink).isFile() ? dataLink : QString();
}

QString CDravikDlg::MessaggioDataLink(const QString& file, const QString& dataLink) const
{
    return QStringLiteral("%1 is not in use: the Data Link file %2 moves the program to the database it names "
                          "(a database server). Dravik works on local files only: that database was not checked "
                          "and %1 was left as it was.")
        .arg(file, dataLink);
}

void CDravikDlg::Compatta()
{
    LeggiDati();
    CompattaTranne({});
}

void CDravikDlg::CompattaTranne(const QStringList& lasciati)
{
    const QString batterie = FileBatterie();
    if (batterie.isEmpty())
        return;
    QStringList file, saltati;
    for (const QString& f : {batterie, FileDati(QStringLiteral("nimblang.mdb")), FileDati(QStringLiteral("zoza.mdb"))}) {
        if (!QFileInfo(f).isFile())
            continue;
        if (lasciati.contains(f))
            saltati << QStringLiteral("%1: left as it was").arg(f);
        else if (const QString dataLink = DataLink(f); !dataLink.isEmpty())
            saltati << QStringLiteral("%1: not in use, the Data Link file %2 names the database in use").arg(f, dataLink);
        else
            file << f;
    }
    if (file.isEmpty()) {
        MessageBox(QStringLiteral("No ZEDUZ6 file in %1 has been compacted:\n").arg(m_strCartella) + saltati.join(QLatin1Char('\n')),
                   QString(), MB_OK, this);
        return;
    }
    CCompattazione compattazione;
    CCompattazione::Esito esito;
    {
        CCursoreAttesa attesa;
        esito = compattazione.Compatta(file);
    }
    if (esito != CCompattazione::Esito::Compattato) {
        MessageBox(compattazione.Messaggio(), QString(), MB_ICONWARNING, this);
        return;
    }
    if (saltati.isEmpty())
        MessageBox(QStringLiteral("All ZEDUZ6 files in ") + m_strCartella + QStringLiteral(" have been compacted"), QString(),
                   MB_OK, this);
    else
        MessageBox(QStringLiteral("These ZEDUZ6 files in %1 have been compacted:\n%2\n\nNot compacted:\n%3")
                       .arg(m_strCartella, file.join(QLatin1Char('\n')), saltati.join(QLatin1Char('\n'))),
                   QString(), MB_OK, this);
}

void CDravikDlg::Controlla()
{
    LeggiDati();
    // Both templates are needed before anything is changed.
    const QString calcoli = Modello(QStringLiteral("nimbzap.db"));
    const QString recuperi = Modello(QStringLiteral("hreczap.db"));
    for (const QString& modello : {calcoli, recuperi}) {
        if (!QFileInfo(modello).isReadable()) {
            MessageBox(QStringLiteral("Data file not found. Operation aborted\n") + QFileInfo(modello).absoluteFilePath(),
                       QString(), MB_ICONWARNING, this);
            return;
        }
    }
    // The user's Cancel stops the whole check; a file left as it was is not
    // compacted either.
    QStringList lasciati;
    if (SincronizzaDatabase(QStringLiteral("Zoza.mdb"), calcoli))
        MessageBox(QStringLiteral("Zoza projects in ") + m_strCartella + QStringLiteral(" have been checked and updated")
                       + QStringLiteral("\n\n") + m_strResoconto,
                   QString(), MB_OK, this);
    lasciati << m_lasciati;
    if (m_bAnnullato)
        return;
    if (SincronizzaDatabase(QStringLiteral("HRecPrj.mdb"), recuperi))
        MessageBox(QStringLiteral("All Recovery coils projects in ") + m_strCartella
                       + QStringLiteral(" have been checked and updated") + QStringLiteral("\n\n") + m_strResoconto,
                   QString(), MB_OK, this);
    lasciati << m_lasciati;
    if (m_bAnnullato)
        return;
    CompattaTranne(lasciati);
}

bool CDravikDlg::SincronizzaDatabase(const QString& nome, const QString& modello)
{
    m_strResoconto.clear();
    m_bAnnullato = false;
    m_lasciati.clear();
    const QString file = FileDati(nome);
    if (m_strCartella.isEmpty() || !QFileInfo(file).isReadable()) {
        MessageBox(QStringLiteral("Please select a path containing the file ") + nome
                       + QStringLiteral(".\nBe sure that no users are connected to the database"),
                   QString(), MB_OK, this);
        return false;
    }
    if (const QString dataLink = DataLink(file); !dataLink.isEmpty()) {
        m_lasciati << file;
        MessageBox(MessaggioDataLink(file, dataLink), QString(), MB_ICONWARNING, this);
        return false;
    }
    // Whatever the outcome but a change made, the file is left as it was.
    m_lasciati << file;
    CSincronizzazione sincronizzazione(file, modello);
    if (nome == QLatin1String("Zoza.mdb"))
        sincronizzazione.RiparaDati(FileDati(QStringLiteral("batterie.mdb")));
    CSincronizzazione::Esito esito;
    {
        CCursoreAttesa attesa;
        int annulla = 1;
        CWaitDialog attendi(&annulla, QStringLiteral("Updating saved data..."), QString(), this);
        sincronizzazione.ImpostaAvanzamento([&](const QString& testo, int percento) {
            if (!testo.isEmpty())
                attendi.SetMessageText(testo, QString());
            attendi.SetPercentComplete(percento, 0);
            return attendi.Pump() && annulla != 0;
        });
        sincronizzazione.ImpostaConferma([&](const CResocontoSincronizzazione& resoconto) {
            const QString testo = QStringLiteral("Some changes of %1 cannot be made:\n\n%2\n\nMake the other changes?")
                                      .arg(file, resoconto.Testo());
            QApplication::restoreOverrideCursor();
            const bool si = MessageBox(testo, QString(), MB_YESNO | MB_ICONWARNING, this) == IDYES;
            QApplication::setOverrideCursor(Qt::WaitCursor);
            return si;
        });
        esito = sincronizzazione.Esegui();
    }
    switch (esito) {
    case CSincronizzazione::Esito::Aggiornato:
    case CSincronizzazione::Esito::GiaAllineato:
        m_lasciati.clear();
        m_strResoconto = sincronizzazione.Resoconto().Testo();
        return true;
    case CSincronizzazione::Esito::Rifiutato:
        MessageBox(sincronizzazione.Messaggio(), QString(), MB_ICONWARNING, this);
        return false;
    case CSincronizzazione::Esito::Fallito:
        MessageBox(sincronizzazione.Messaggio() + QStringLiteral("\n%1 was left as it was.").arg(file),
                   QStringLiteral("Zeduz6"), MB_ICONWARNING, this);
        return false;
    case CSincronizzazione::Esito::Annullato:
        m_bAnnullato = true;
        MessageBox(QStringLiteral("Operation cancelled: %1 was left as it was.").arg(file), QString(), MB_OK, this);
        return false;
    case CSincronizzazione::Esito::NonConfermato:
        // Without other changes to make the user was not asked: the report
        // says what could not be done.
        MessageBox((sincronizzazione.Resoconto().modifiche.isEmpty() ? sincronizzazione.Resoconto().Testo() + QStringLiteral("\n\n")
                                                                       : QString())
                       + QStringLiteral("%1 was left as it was.").arg(file),
                   QString(), sincronizzazione.Resoconto().modifiche.isEmpty() ? MB_ICONWARNING : MB_OK, this);
        return false;
    }
    return false;
}

void CDravikDlg::AggiornaReport()
{
    LeggiDati();
    // The print dialogs read the report list of the coil database.
    const QString batterie = FileBatterie();
    if (batterie.isEmpty())
        return;
    CRegistrazioneReport registrazione;
    CRegistrazioneReport::Esito esito;
    {
        CCursoreAttesa attesa;
        esito = registrazione.Registra(batterie, m_strCartella + QStringLiteral("../report/"));
    }
    if (esito != CRegistrazioneReport::Esito::Registrati)
        MessageBox(registrazione.Messaggio(), QString(), MB_ICONWARNING, this);
    else
        MessageBox(registrazione.Resoconto(), QString(), MB_OK, this);
}
