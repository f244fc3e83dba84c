#include "CPrezziLumoSheet.h"

#include "CMainFrame.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "CPrezziJov.h"
#include "CPrezziJovPage2.h"
#include "CRegistroSchermate.h"
#include "RisultatiCalcolo.h"
#include "ServiziCostruzione.h"
#include "ServiziVista.h"
#include "DatiCalcolo.h"
#include "Interazione.h"
#include "Messaggi.h"
#include "PrezziEdizione.h"
#include "TestiPrezzi.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

CPrezziLumoSheet::CPrezziLumoSheet(CPluvinaDoc* doc, CAmbientePrezzi ambiente, bool daRisultati, int tipo,
                                   QWidget* genitore)
    : QDialog(genitore)
{
    Costruisci(doc, ambiente, daRisultati, tipo);
    // In every edition the sheet from the results prices the rated coil.
    if (daRisultati && doc)
        m_pagina->DaRisultati(SceltaDaCalcolo(doc->m_geom, doc->m_dim, doc->m_nTipoCalcolo), &doc->m_geom);
}

CPrezziLumoSheet::CPrezziLumoSheet(CPluvinaDoc* doc, CAmbientePrezzi ambiente, const sceltaBatteria& batteria,
                                   int tipo, QWidget* genitore, const geom* calcolata)
    : QDialog(genitore)
{
    Costruisci(doc, ambiente, true, tipo);
    m_pagina->DaRisultati(batteria, calcolata);
}

void CPrezziLumoSheet::Costruisci(CPluvinaDoc* doc, const CAmbientePrezzi& ambiente, bool daRisultati, int tipo)
{
    using namespace testiPrezzi;
    setWindowTitle(TestoPrezzi(TITOLO));
    // A sheet of its own starts from the reset settings (the offer texts kept).
    if (!daRisultati) {
        if (auto* app = dynamic_cast<CPluvinaApp*>(QCoreApplication::instance()))
            app->ResetDatiCalcolo();
        else
            g_datiCalcolo = ImpostazioniCalcolo();
        if (ambiente.finestraPrincipale)
            SendMessage(ambiente.finestraPrincipale, WM_PROPRIETA_CALCOLO, 0, 1);
    }
    if (tipo == 2)
        g_materialeCollettore = -1;

    auto* layout = new QVBoxLayout(this);
    m_schede = new QTabWidget(this);
    const bool usoInterno = ambiente.Intero(QStringLiteral("JOV"), QStringLiteral("UsoInterno"), 99) == 1;
    m_pagina = new CPrezziJov(doc, ambiente, m_schede);
    m_schede->addTab(m_pagina, TestoPrezzi(BATTERIA));
    if (usoInterno) {
        m_dettaglio = new CPrezziJovPage2(m_schede);
        // The extra costs belong to the calculation priced; a coil priced by
        // its construction alone has the key -1.
        const bool calcolo = daRisultati && doc && doc->m_nIdCalcolo >= 0;
        m_dettaglio->ImpostaCosti(ambiente.connPrezzi, calcolo ? doc->m_nIdCalcolo : -1,
                                  calcolo ? doc->m_nTipoCalcolo : 1);
        m_schede->addTab(m_dettaglio, TestoPrezzi(DETTAGLIO));
        m_pagina->ImpostaDettaglio(m_dettaglio);
    }
    layout->addWidget(m_schede);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(pulsanti);
    // Enter prices: the sheet's OK is not the default button.
    for (QAbstractButton* b : pulsanti->buttons())
        if (auto* p = qobject_cast<QPushButton*>(b))
            p->setAutoDefault(false);
}

CPrezziLumoSheet::~CPrezziLumoSheet() = default;

void CPrezziLumoSheet::done(int risultato)
{
    // A price of the calculation's own coil confirmed: its data sheet and
    // offer price the construction the page priced (its tray, flanges...).
    std::optional<sceltaBatteria> scelta;
    if (risultato == QDialog::Accepted)
        scelta = m_pagina->SceltaDelCalcolo();
    if (scelta)
        m_impostazioni.Conferma(OpzioniDelCalcolo(*scelta, m_impostazioni.Salvate()));
    else
        m_impostazioni.Ripristina();
    QDialog::done(risultato);
}

void CPrezziLumoSheet::Apri(QWidget* frame)
{
    auto* principale = qobject_cast<CMainFrame*>(frame);
    CPluvinaDoc* doc = principale ? principale->Documento() : nullptr;
    // Every coil screen and batch row rates into the document's records.
    if (doc && g_risultato.ranghi != 0) {
        ApriDaRisultati(*doc, doc->m_geom, doc->m_dim, doc->m_nTipoCalcolo,
                        CodicePrezzi(doc->m_nTipoCalcolo, doc->m_dim), frame);
        return;
    }
    CPrezziLumoSheet sheet(doc, CAmbientePrezzi::Applicazione(), false, -1, frame);
    EseguiModale(sheet);
}

bool CPrezziLumoSheet::Disponibile(const QWidget* frame)
{
    const CProfilo& profilo = theApp().Profilo();
    if (g_nDitta != DITTA_LUMO)
        return PrezziAccesi(profilo, g_nDitta);
    const auto* principale = qobject_cast<const CMainFrame*>(frame);
    const CPluvinaDoc* doc = principale ? principale->Documento() : nullptr;
    return doc && g_risultato.ranghi != 0 && PrezziDellaGeometria(profilo, g_nDitta, doc->m_geom.idGeometria);
}

void CPrezziLumoSheet::ApriDaRisultati(CPluvinaDoc& doc, const geom& g, const dim& d, int tipo, int codice,
                                       QWidget* genitore)
{
    const CAmbientePrezzi ambiente = CAmbientePrezzi::Applicazione();
    {
        CPrezziLumoSheet sheet(&doc, ambiente, SceltaDaCalcolo(g, d, tipo), codice, genitore, &g);
        EseguiModale(sheet);
    }
    if (ambiente.finestraPrincipale) {
        SendMessage(ambiente.finestraPrincipale, WM_AGGIORNA_PROGETTO, doc.m_nTipoCalcolo, doc.m_nIdProgetto);
        // The screen's construction boxes show what the page confirmed: the
        // calculation is stored, and rated again, with them.
        if (auto* principale = qobject_cast<CMainFrame*>(ambiente.finestraPrincipale.data()))
            if (QWidget* vista = principale->VistaAttiva())
                SendMessage(vista, WM_AGGIORNA_INDICATORI, 1, 0);
    }
}

void CPrezziLumoSheet::Registra(CRegistroSchermate& registro)
{
    registro.RegistraDialogo(QStringLiteral("CPrezziLumoSheet"), [](QWidget* frame) { Apri(frame); });
    registro.RegistraDisponibilita(QStringLiteral("CPrezziLumoSheet"), Disponibile);
    RegistraPrezzoCalcolo([](CMaker& regole, const geom& g, const dim& d, int tipo, const rigaOfferta& riga,
                             dettaglioCosti* dettaglio) {
        // The rules' coil database: the application's, or a batch thread's own.
        return PrezzoDelCalcolo(regole.ConnBatterie(), regole, g, d, tipo, riga, dettaglio);
    });
    ServiziVista().prezziRisultati = [](CPluvinaDoc& doc, const geom& g, const dim& d, int tipo, int codice,
                                        QWidget* genitore) { ApriDaRisultati(doc, g, d, tipo, codice, genitore); };
}
