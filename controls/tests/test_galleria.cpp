// The controls as a coil screen and the dialogs show them, on the template
// databases, driven as a user would and photographed for review.
#include "CCollCombo.h"
#include "CDisegniCombo.h"
#include "CDlgCliente.h"
#include "CDlgExportToFile.h"
#include "CDlgKalventra.h"
#include "CDlgModelliClienti.h"
#include "CDlgSelImportFile.h"
#include "CDlgSelMateriali.h"
#include "CEditHNum.h"
#include "CErrorDlg.h"
#include "CLabel.h"
#include "CLiquidiCombo.h"
#include "CPresCombo.h"
#include "CProfilo.h"
#include "CSelEdit.h"
#include "CTrackLookButton.h"
#include "Fotografia.h"
#include "Geometrie.h"
#include "geom.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

class Galleria : public Geometrie {
protected:
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        Geometrie::TearDown();
    }

    // The construction group of a coil screen, the fluid and the pressure.
    void Disponi()
    {
        auto* griglia = new QGridLayout(&m_finestra);
        auto* costruzione = new QGroupBox(&m_finestra);
        auto* campi = new QGridLayout(costruzione);
        const auto riga = [&](long idTesto, QWidget* campo, QWidget* accanto = nullptr) {
            const int r = campi->rowCount();
            campi->addWidget(new QLabel(g_language.GetText(idTesto), costruzione), r, 0);
            campi->addWidget(campo, r, 1);
            if (accanto)
                campi->addWidget(accanto, r, 2);
        };
        auto* etichetta = new CLabel(costruzione);
        etichetta->SetText(g_language.GetText(20680)).SetFontBold(true);
        campi->addWidget(etichetta, 0, 0);
        campi->addWidget(m_geometria, 0, 1, 1, 2);
        riga(20150, m_tubi);
        riga(20160, m_alette);
        riga(30880, m_passi);
        riga(70420, m_collettori);
        riga(70410, m_telaio);
        riga(10030, m_tubiEdit);
        auto* mm = new QLabel(QStringLiteral("mm"), costruzione);
        riga(10055, m_altezza, mm);
        for (QComboBox* c : {static_cast<QComboBox*>(m_geometria), static_cast<QComboBox*>(m_tubi),
                             static_cast<QComboBox*>(m_alette)})
            c->setMinimumContentsLength(34);
        griglia->addWidget(costruzione, 0, 0, 1, 2);
        // The lists now sit in the group box: the screen is told all the same.
        m_geometria->SetDestinatario(&m_finestra);

        m_fluido = new CLiquidiCombo(&m_finestra);
        m_fluido->SetColumns(&m_batterie, 0, 1);
        ASSERT_TRUE(m_fluido->Open(QStringLiteral("LIQUID: FILTRO SU FASE"), CDAOCombo::SORGENTE_QUERY, 1));
        m_fluido->Load();
        m_fluido->SelectValue(1);
        m_pressione = new CEditHNum(&m_finestra);
        m_pressione->SetDouble();
        m_unita = new CPresCombo(&m_finestra);
        m_unita->CaricaUnita();
        m_unita->setCurrentIndex(0);
        auto* fluido = new QGroupBox(g_language.GetText(10130), &m_finestra);
        auto* campiFluido = new QGridLayout(fluido);
        campiFluido->addWidget(m_fluido, 0, 0, 1, 2);
        campiFluido->addWidget(m_pressione, 1, 0);
        campiFluido->addWidget(m_unita, 1, 1);
        griglia->addWidget(fluido, 1, 0);

        auto* pulsanti = new QGroupBox(&m_finestra);
        auto* riquadro = new QGridLayout(pulsanti);
        auto* disegno = new CTrackLookButton(pulsanti);
        disegno->setText(g_language.GetText(171090));
        disegno->LoadBitmaps(9901, 9902, 9903);
        auto* spento = new CTrackLookButton(pulsanti);
        spento->setText(g_language.GetText(70290));
        spento->LoadBitmaps(9901);
        spento->setEnabled(false);
        auto* scelta = new CSelEdit(pulsanti);
        scelta->Init(QStringList{g_language.GetText(72730), g_language.GetText(10055)});
        riquadro->addWidget(disegno, 0, 0);
        riquadro->addWidget(spento, 0, 1);
        riquadro->addWidget(scelta, 1, 0, 1, 2);
        griglia->addWidget(pulsanti, 1, 1);
        m_pulsante = disegno;
    }

    void Guarda(const QString& nome)
    {
        m_finestra.adjustSize();
        m_finestra.show();
        Fotografa(m_finestra, nome);
    }

    CLiquidiCombo* m_fluido = nullptr;
    CEditHNum* m_pressione = nullptr;
    CPresCombo* m_unita = nullptr;
    CTrackLookButton* m_pulsante = nullptr;
};

TEST_F(Galleria, SchermataDellaBatteriaInItaliano)
{
    QLocale::setDefault(QLocale(QLocale::Italian));
    Disponi();
    Collega();
    m_altezza->setText(QStringLiteral("1250"));
    m_finestra.show();
    Scegli(m_geometria, 94);
    EXPECT_EQ(m_tubiEdit->text(), QStringLiteral("31"));
    EXPECT_NE(m_geometria->parent(), &m_finestra);
    ASSERT_EQ(m_finestra.ricevuti.size(), 1);
    EXPECT_EQ(m_finestra.ricevuti[0].first, WM_GEOMETRIA_CAMBIATA);
    // Both decimal separators, read back as the same number; shown the user's way.
    for (const char* testo : {"1.013", "1,013"}) {
        m_pressione->clear();
        QTest::keyClicks(m_pressione, QString::fromLatin1(testo));
        double p = 0.0;
        ASSERT_TRUE(m_pressione->Leggi(p)) << testo;
        EXPECT_EQ(p, 1.013);
    }
    m_pressione->SetValore(1.013);
    EXPECT_EQ(m_pressione->text(), QStringLiteral("1,013"));
    Guarda(QStringLiteral("galleria-batteria-it"));

    // The geometry list and the tubes it allows, opened.
    const std::pair<QComboBox*, const char*> liste[] = {{m_geometria, "galleria-lista-geometrie"},
                                                        {m_tubi, "galleria-lista-tubi"}};
    for (const auto& [combo, nome] : liste) {
        combo->showPopup();
        QWidget* tendina = combo->view()->window();
        ASSERT_TRUE(tendina->isVisible());
        Fotografa(*tendina, QString::fromLatin1(nome));
        combo->hidePopup();
    }
    EXPECT_TRUE(m_messaggi.isEmpty());
}

TEST_F(Galleria, SchermataDellaBatteriaInIngleseEdizioneFendrix)
{
    QLocale::setDefault(QLocale(QLocale::English));
    ApriLingua(QStringLiteral("English"));
    g_nDitta = DITTA_FENDRIX;
    Disponi();
    Collega();
    m_altezza->setText(QStringLiteral("12345"));
    Scegli(m_geometria, 84);
    EXPECT_EQ(m_tubiEdit->text(), QStringLiteral("205"));
    m_pulsante->setFocus();
    Guarda(QStringLiteral("galleria-batteria-en"));
    EXPECT_TRUE(m_messaggi.isEmpty());
}

TEST_F(Galleria, Dialoghi)
{
    QLocale::setDefault(QLocale(QLocale::Italian));
    CErrorDlg errore;
    errore.SetErrore(99, g_language.GetText(72420), g_language.GetText(72430));
    errore.show();
    Fotografa(errore, QStringLiteral("galleria-errore"));

    CDlgCliente cliente(&m_batterie);
    cliente.m_nIdCliente = 2;
    cliente.show();
    Fotografa(cliente, QStringLiteral("galleria-cliente"));

    ModelloCliente modello;
    modello.idCliente = 2;
    modello.idModello = 204;
    modello.altezzaModello = 700;
    CDlgModelliClienti modelli(&m_batterie, &m_disegni, modello);
    modelli.show();
    Fotografa(modelli, QStringLiteral("galleria-modelli-cliente"));

    ModelloCliente modulare;
    modulare.idCliente = 1;
    modulare.altezzaModello = 1008;
    modulare.larghezzaModello = 1212;
    CProfilo profilo(QStringLiteral("JOV"), m_cartella.filePath(QStringLiteral("config")));
    CDlgKalventra kalventra(&m_batterie, modulare, profilo);
    kalventra.show();
    Fotografa(kalventra, QStringLiteral("galleria-kalventra"));

    geom g;
    g.tubo.tipoMateriale = 1;
    g.tubo.idTestoMateriale = 51010;
    g.aletta.tipoMateriale = 2;
    g.aletta.idTestoMateriale = 51020;
    CDlgSelMateriali materiali(&m_batterie, g);
    materiali.show();
    Fotografa(materiali, QStringLiteral("galleria-materiali"));

    const QString programma = m_cartella.filePath(QStringLiteral("programma"));
    QDir().mkpath(programma + QStringLiteral("/EXPORT"));
    for (const char* nome : {"ex001Clima Nord 2024.exp", "ex002Aerotecnica.exp"})
        QFile(programma + QStringLiteral("/EXPORT/") + QLatin1String(nome)).open(QIODevice::WriteOnly);
    CDlgExportToFile esporta(programma);
    esporta.show();
    Fotografa(esporta, QStringLiteral("galleria-esporta"));

    CDlgSelImportFile importa;
    importa.show();
    Fotografa(importa, QStringLiteral("galleria-importa"));
    EXPECT_TRUE(m_messaggi.isEmpty());
}

} // namespace
