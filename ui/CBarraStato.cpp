#include "CBarraStato.h"

#include "ADOConn.h"
#include "CLanguage.h"
#include "CPluvinaApp.h"
#include "IdControllo.h"
#include "Immagini.h"
#include "TestiServer.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr long TESTO_ARCHIVIO = 79510;
constexpr long TESTO_ARCHIVIO_SOLA_LETTURA = 79520;

} // namespace

CBarraStato::CBarraStato(QWidget* genitore) : QStatusBar(genitore)
{
    setObjectName(QStringLiteral("IDC_59393"));
    for (int i = 0; i < NUMERO_PANNELLI; ++i) {
        auto* riquadro = new QWidget(this);
        auto* layout = new QHBoxLayout(riquadro);
        layout->setContentsMargins(4, 0, 6, 0);
        layout->setSpacing(4);
        Pannello& p = m_pannelli[i];
        p.immagine = new QLabel(riquadro);
        p.immagine->setFixedSize(16, 16);
        p.testo = new QLabel(riquadro);
        layout->addWidget(p.immagine);
        layout->addWidget(p.testo, 1);
        if (i == 0) {
            addWidget(riquadro, 1);
        } else {
            ImpostaIdControllo(p.testo, ID_PANNELLI[i]);
            p.testo->setMinimumWidth(i == 1 ? 120 : 44);
            addPermanentWidget(riquadro);
        }
    }
    // The databases are opened before the main window and stay what they
    // are for the session.
    m_archivio = new QLabel(this);
    m_archivio->setObjectName(QStringLiteral("ArchivioInUso"));
    m_archivio->setContentsMargins(4, 0, 6, 0);
    // A long path does not widen the window: the pane gives way, its tip
    // keeps the whole text.
    m_archivio->setMinimumWidth(40);
    ScriviArchivio();
    addPermanentWidget(m_archivio);
}

void CBarraStato::ScriviArchivio()
{
    auto* app = dynamic_cast<CPluvinaApp*>(QCoreApplication::instance());
    if (const ADOConn* calcoli = app ? app->m_pConnCalcoli : nullptr; calcoli && calcoli->IsOpen()) {
        // Read-only says why: the server out of reach, its database of an
        // older layout, or no password typed for it.
        const QString testo = calcoli->StrutturaVecchia() ? TestoServer(TS_BARRA_STRUTTURA_VECCHIA)
                            : calcoli->PasswordNonData() ? TestoServer(TS_BARRA_PASSWORD_NON_DATA)
                            : g_language.GetText(calcoli->SolaLettura() ? TESTO_ARCHIVIO_SOLA_LETTURA : TESTO_ARCHIVIO);
        m_archivio->setText(testo.arg(calcoli->ArchivioInUso()));
        m_archivio->setToolTip(m_archivio->text());
        if (calcoli->SolaLettura())
            m_archivio->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    }
}

QString CBarraStato::ArchivioInUso() const
{
    return m_archivio->text();
}

void CBarraStato::ImpostaTesto(int pannello, const QString& testo)
{
    m_pannelli[pannello].testo->setText(testo);
}

QString CBarraStato::Testo(int pannello) const
{
    return m_pannelli[pannello].testo->text();
}

void CBarraStato::ImpostaImmagine(int pannello, int immagineStriscia)
{
    Pannello& p = m_pannelli[pannello];
    p.indice = immagineStriscia;
    p.immagine->setPixmap(Immagini::Striscia(immagineStriscia).pixmap(QSize(16, 16), devicePixelRatioF()));
}

int CBarraStato::Immagine(int pannello) const
{
    return m_pannelli[pannello].indice;
}
