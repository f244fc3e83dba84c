#pragma once
#include "AmbienteProva.h"
#include "Attivazione.h"
#include "CAltezzaEdit.h"
#include "CColonneCalcolo.h"
#include "CDAOCombo.h"
#include "CEditHNum.h"
#include "CGeometriaC.h"
#include "CLiquidiCombo.h"
#include "CPluvinaDoc.h"
#include "CPluvinaView.h"
#include "CSelEdit.h"
#include "CTubiEdit.h"
#include "DatiCalcolo.h"
#include "RisultatiCalcolo.h"
#include "ServiziVista.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// A single-phase coil screen as small as the base view allows: water on the
// tube side (inlet temperature, flow in l/h or the outlet temperature, the
// circuits or the duty), the base's inputs and preparation, the run through
// the run dialog.
class CVistaProva : public CPluvinaView {
public:
    explicit CVistaProva(CPluvinaDoc* doc) : CPluvinaView(doc, TB_MONOFASE)
    {
        m_unitaPortataLiquido->Init(QStringList{QStringLiteral("T out"), QStringLiteral("kg/h"),
                                                QStringLiteral("kg/s"), QStringLiteral("m3/h"), QStringLiteral("l/h")});
        m_tipoDatoLiquido->Init(QStringList{QStringLiteral("Duty"), QStringLiteral("Circuits")});
    }

    int Calcola() override
    {
        int idTesto = 0;
        if (!LeggiDati(&idTesto)) {
            MostraRifiuto(idTesto);
            m_bErrore = 1;
            return 0;
        }
        CPluvinaView::Calcola();
        if (m_bErrore)
            return 0;
        LeggiFluido();
        m_nEsito = CalcolaBatteria();
        return m_nEsito;
    }

    bool LeggiFluido() override
    {
        dim& d = *m_pDim;
        d.liquido.id = static_cast<int>(m_comboFluido->RetrieveValue());
        d.tLiquidoIngresso = m_tLiquido;
        ImpostaPortataLiquido(m_unitaPortataLiquido->currentIndex());
        ImpostaDatoRichiesto(m_tipoDatoLiquido->currentIndex());
        return true;
    }

    // Loads a stored calculation's common part (this screen has no columns
    // of its own).
    void CaricaCalcolo() override
    {
        CColonneProva colonne;
        CaricaCalcoloMemorizzato(colonne, m_umidita, m_portataAria);
    }

    int m_nEsito = 0;

private:
    class CColonneProva : public CColonneCalcolo {
    public:
        int Tipo() const override { return TB_MONOFASE; }
        QString Controlla() const override { return {}; }
        void SalvaCalcolo(CRigaScrittura&, const CPluvinaDoc&) const override {}
        void CaricaCalcolo(CLettoreRiga&, CPluvinaDoc&) override {}
    };
};

// Types `testo` into a field as the user does (select all, keys).
inline void Scrivi(QLineEdit* campo, const QString& testo)
{
    campo->setFocus();
    campo->selectAll();
    QTest::keyClick(campo, Qt::Key_Delete);
    QTest::keyClicks(campo, testo);
}

// A coil of the template database the engine rates in a few milliseconds,
// typed into the form: 20 tubes x 1000 mm of the edition's standard geometry,
// 4 rows asked for, 5000 m3/h of 30 °C air, water at 7 °C and 3000 l/h with 6
// circuits.
inline void CompilaBatteriaProva(CVistaProva& v)
{
    Scrivi(v.m_editTubi, QStringLiteral("20"));
    Scrivi(v.m_numLunghezza, QStringLiteral("1000"));
    v.m_tipoDato->setCurrentIndex(3);
    v.OnSelchangeTipoCalcolo();
    Scrivi(v.m_numValore, QStringLiteral("4"));
    Scrivi(v.m_numTAria, QStringLiteral("30"));
    Scrivi(v.m_numUmidita, QStringLiteral("50"));
    Scrivi(v.m_numPortataAria, QStringLiteral("5000"));
    Scrivi(v.m_numTLiquido, QStringLiteral("7"));
    v.m_unitaPortataLiquido->setCurrentIndex(4);
    Scrivi(v.m_numPortataLiquido, QStringLiteral("3000"));
    v.m_tipoDatoLiquido->setCurrentIndex(1);
    Scrivi(v.m_numValoreLiquido, QStringLiteral("6"));
}

// A started program with its databases, a document, the test screen shown and
// a new calculation on it; the results sheet and the reports recorded.
class AmbienteVista : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_ambiente = std::make_unique<CAmbienteProva>();
        ASSERT_TRUE(m_ambiente->Avviato());
        m_doc = std::make_unique<CPluvinaDoc>();
        m_servizi = std::make_unique<CSostituisciServizi>(Servizi());
        m_vista = std::make_unique<CVistaProva>(m_doc.get());
        m_vista->resize(1100, 720);
        m_vista->OnInitialUpdate();
        m_vista->NuovoCalcolo();
        m_vista->show();
        ASSERT_TRUE(MostrataEAttiva(m_vista.get()));
        g_risultato = risultato{};
    }

    void TearDown() override
    {
        m_vista.reset();
        m_servizi.reset();
        m_doc.reset();
        m_ambiente.reset();
    }

    virtual CServiziVista Servizi()
    {
        CServiziVista s;
        s.schedaRisultati = [this](risultato* r, const risultato*, int tempoMs, int, int tipo) {
            m_schede.push_back({*r, tempoMs, tipo});
            return m_rispostaScheda;
        };
        return s;
    }

    void CompilaBatteria() { CompilaBatteriaProva(*m_vista); }

    std::vector<MessaggioMostrato>& Messaggi() { return m_ambiente->m_mostrati; }

    struct SchedaMostrata {
        risultato r;
        int tempoMs;
        int tipo;
    };
    std::vector<SchedaMostrata> m_schede;
    int m_rispostaScheda = 1;

    std::unique_ptr<CAmbienteProva> m_ambiente;
    std::unique_ptr<CPluvinaDoc> m_doc;
    std::unique_ptr<CSostituisciServizi> m_servizi;
    std::unique_ptr<CVistaProva> m_vista;
};
