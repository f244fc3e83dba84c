#include "Interazione.h"

#include <QApplication>
#include <QDialog>
#include <QAbstractButton>
#include <QMessageBox>
#include <QThread>

#include <atomic>

namespace {

int MostraConQMessageBox(const MessaggioMostrato& m, QWidget* genitore)
{
    QMessageBox box(genitore);
    box.setWindowTitle(m.titolo);
    box.setText(m.testo);
    if (!m.dettagli.isEmpty())
        box.setDetailedText(m.dettagli);
    if (!m.scelte.isEmpty()) {
        box.setIcon(QMessageBox::Question);
        QList<QAbstractButton*> pulsanti;
        for (const QString& scelta : m.scelte)
            pulsanti << box.addButton(scelta, QMessageBox::AcceptRole);
        box.setDefaultButton(box.addButton(QMessageBox::Cancel));
        box.exec();
        const auto scelto = pulsanti.indexOf(box.clickedButton());
        return scelto >= 0 ? IDSCELTA + static_cast<int>(scelto) : IDCANCEL;
    }
    switch (m.stile & 0xF0) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    switch (m.stile & 0x0F) {
    case MB_OKCANCEL: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MB_YESNOCANCEL:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case MB_YESNO: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    default: box.setStandardButtons(QMessageBox::Ok); break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Cancel: return IDCANCEL;
    default: return IDOK;
    }
}

GestoreMessaggi& GestoreCorrente()
{
    static GestoreMessaggi gestore;
    return gestore;
}

long& Mostrati()
{
    static long mostrati = 0;
    return mostrati;
}

GestoreModali& ModaleCorrente()
{
    static GestoreModali gestore;
    return gestore;
}

} // namespace

int MessageBox(const QString& testo, const QString& titolo, int stile, QWidget* genitore)
{
    return MessageBoxDettagli(testo, {}, titolo, stile, genitore);
}

namespace {

int Mostra(const MessaggioMostrato& m, QWidget* genitore)
{
    ++Mostrati();
    if (GestoreCorrente())
        return GestoreCorrente()(m);
    return MostraConQMessageBox(m, genitore);
}

QString Titolo(const QString& titolo)
{
    return titolo.isEmpty() ? QApplication::applicationName() : titolo;
}

} // namespace

int MessageBoxDettagli(const QString& testo, const QString& dettagli, const QString& titolo, int stile,
                       QWidget* genitore)
{
    return Mostra({testo, Titolo(titolo), stile, dettagli, {}}, genitore);
}

int MessageBoxScelte(const QString& testo, const QStringList& scelte, const QString& titolo, QWidget* genitore)
{
    const int risposta = Mostra({testo, Titolo(titolo), MB_ICONQUESTION, {}, scelte}, genitore);
    const int scelta = risposta - IDSCELTA;
    return scelta >= 0 && scelta < scelte.size() ? scelta : -1;
}

long MessaggiMostrati()
{
    return Mostrati();
}

namespace {

struct StatoAzione {
    bool inCorso = false;
    bool guasto = false;
};

StatoAzione& Azione()
{
    static StatoAzione azione;
    return azione;
}

} // namespace

CAzioneUtente::CAzioneUtente() : m_bEsterna(!Azione().inCorso)
{
    if (m_bEsterna)
        Azione() = {true, false};
}

CAzioneUtente::~CAzioneUtente()
{
    if (m_bEsterna)
        Azione() = {};
}

bool CAzioneUtente::GuastoDetto()
{
    return Azione().guasto;
}

namespace {

CGuastoTrattenuto*& Trattenuta()
{
    static CGuastoTrattenuto* trattenuta = nullptr;
    return trattenuta;
}

} // namespace

CGuastoTrattenuto::CGuastoTrattenuto() : m_pPrecedente(std::exchange(Trattenuta(), this)) {}

CGuastoTrattenuto::~CGuastoTrattenuto()
{
    Mostra();
    Trattenuta() = m_pPrecedente;
}

void CGuastoTrattenuto::Mostra()
{
    if (!m_bTrattenuto)
        return;
    m_bTrattenuto = false;
    // Told past this holder, as if it were not there.
    Trattenuta() = m_pPrecedente;
    MessaggioDiGuasto(m_testo, m_dettagli, m_titolo, m_stile);
    Trattenuta() = this;
}

void CGuastoTrattenuto::MostraCome(const QString& testo)
{
    if (m_bTrattenuto) {
        if (m_dettagli.isEmpty())
            m_dettagli = m_testo;
    } else {
        m_dettagli.clear();
        m_titolo.clear();
        m_stile = MB_OK | MB_ICONWARNING;
    }
    m_testo = testo;
    m_bPreso = m_bTrattenuto = true;
    Mostra();
}

int MessaggioDiGuasto(const QString& testo, const QString& dettagli, const QString& titolo, int stile,
                      QWidget* genitore)
{
    // A failure met on another thread (a batch thread pricing its rows) is
    // told on the program's thread, where boxes live; while one waits to be
    // told there, those that follow are its echo.
    if (QCoreApplication* programma = QCoreApplication::instance(); programma && QThread::currentThread() != programma->thread()) {
        static std::atomic<bool> inAttesa{false};
        if (!inAttesa.exchange(true))
            QMetaObject::invokeMethod(
                programma,
                [testo, dettagli, titolo, stile] {
                    MessaggioDiGuasto(testo, dettagli, titolo, stile);
                    inAttesa = false;
                },
                Qt::QueuedConnection);
        return IDOK;
    }
    if (CGuastoTrattenuto* trattenuta = Trattenuta()) {
        if (!trattenuta->m_bPreso) {
            trattenuta->m_bPreso = trattenuta->m_bTrattenuto = true;
            trattenuta->m_testo = testo;
            trattenuta->m_dettagli = dettagli;
            trattenuta->m_titolo = titolo;
            trattenuta->m_stile = stile;
        }
        return IDOK;
    }
    StatoAzione& azione = Azione();
    if (azione.inCorso && azione.guasto)
        return IDOK;
    azione.guasto = azione.inCorso;
    return MessageBoxDettagli(testo, dettagli, titolo, stile, genitore);
}

int EseguiModale(QDialog& dialogo)
{
    if (ModaleCorrente())
        return ModaleCorrente()(dialogo);
    return dialogo.exec();
}

CSostituisciMessaggi::CSostituisciMessaggi(GestoreMessaggi gestore)
    : m_precedente(std::exchange(GestoreCorrente(), std::move(gestore)))
{
}

CSostituisciMessaggi::~CSostituisciMessaggi()
{
    GestoreCorrente() = std::move(m_precedente);
}

CSostituisciModali::CSostituisciModali(GestoreModali gestore)
    : m_precedente(std::exchange(ModaleCorrente(), std::move(gestore)))
{
}

CSostituisciModali::~CSostituisciModali()
{
    ModaleCorrente() = std::move(m_precedente);
}
