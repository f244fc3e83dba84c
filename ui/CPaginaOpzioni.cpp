#include "CPaginaOpzioni.h"

#include "ADOConn.h"
#include "CDAOCombo.h"
#include "CEditHNum.h"
#include "CPluvinaApp.h"
#include "Interazione.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

void CPaginaOpzioni::showEvent(QShowEvent* evento)
{
    m_bMostrata = true;
    QWidget::showEvent(evento);
}

CCampoPercorso::CCampoPercorso(bool cartella, const QString& filtro, QWidget* genitore)
    : QWidget(genitore), m_testo(new QLineEdit(this)), m_sfoglia(new QToolButton(this))
{
    m_sfoglia->setText(QStringLiteral("..."));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_testo, 1);
    layout->addWidget(m_sfoglia);
    setFocusProxy(m_testo);
    connect(m_testo, &QLineEdit::editingFinished, this, [this] {
        if (m_testo->isModified()) {
            m_testo->setModified(false);
            emit Cambiato();
        }
    });
    connect(m_sfoglia, &QToolButton::clicked, this, [this, cartella, filtro] {
        QFileDialog scelta(this);
        scelta.setFileMode(cartella ? QFileDialog::Directory : QFileDialog::ExistingFile);
        if (cartella)
            scelta.setOption(QFileDialog::ShowDirsOnly);
        else
            scelta.setNameFilter(filtro);
        scelta.setDirectory(QFileInfo(m_testo->text()).absolutePath());
        if (EseguiModale(scelta) != QDialog::Accepted || scelta.selectedFiles().isEmpty())
            return;
        m_testo->setText(cartella ? Opzioni::ConSeparatore(scelta.selectedFiles().front())
                                  : scelta.selectedFiles().front());
        emit Cambiato();
    });
}

void CCampoPercorso::RichiediFile(const QString& file, const QString& messaggio)
{
    m_file = file;
    m_messaggio = messaggio;
    connect(this, &CCampoPercorso::Cambiato, this, [this] {
        m_bCambiato = true;
        Valido(true);
    });
}

bool CCampoPercorso::Valido(bool avvisa)
{
    if (m_file.isEmpty() || !m_bCambiato || Opzioni::CartellaContiene(m_testo->text(), m_file))
        return true;
    if (avvisa) {
        MessageBox(m_messaggio, {}, MB_OK | MB_ICONWARNING, this);
        m_testo->setFocus();
    }
    return false;
}

namespace Opzioni {

QString ConSeparatore(const QString& cartella)
{
    if (cartella.endsWith(QLatin1Char('/')) || cartella.endsWith(QLatin1Char('\\')))
        return cartella;
    return cartella + QLatin1Char('/');
}

bool CartellaContiene(const QString& cartella, const QString& file)
{
    QString percorso = cartella;
    percorso.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString nome = file;
    if (nome.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive))
        nome = nome.left(nome.size() - 4) + QStringLiteral(".db");
    QFile f(QDir(percorso).filePath(nome));
    return !cartella.trimmed().isEmpty() && f.open(QIODevice::ReadOnly);
}

void Riempi(CDAOCombo* elenco, ADOConn* connessione, const QString& sql)
{
    elenco->SetColumns(connessione, 0, 1);
    if (connessione && connessione->IsOpen() && elenco->Open(sql, CDAOCombo::SORGENTE_SQL))
        elenco->Load();
}

bool LeggiCampo(CEditHNum* campo, double& valore)
{
    QString motivo;
    if (campo->Leggi(valore, &motivo))
        return true;
    MessageBox(motivo.isEmpty() ? g_language.GetText(165760) : motivo, {}, MB_OK | MB_ICONWARNING, campo);
    campo->setFocus();
    campo->selectAll();
    return false;
}

} // namespace Opzioni
