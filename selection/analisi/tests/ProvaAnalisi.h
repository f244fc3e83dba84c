#pragma once
// What the capacity analysis tests share: a started program with a coil
// screen V on its document, the analysis opened on that screen's coil as
// the frame's "Analisi resa" command does, and the check of every swept
// point against the same coil rated alone on its screen.
#include "AmbienteProva.h"
#include "Attivazione.h"
#include "CAnalisiResaView.h"
#include "CBattRefrigerante.h"
#include "CCalcoloDlg.h"
#include "CEditHNum.h"
#include "CErrorDlg.h"
#include "CGenGridWnd.h"
#include "CGraficoAnalisi.h"
#include "CParametriGriglia.h"
#include "CPluvinaDoc.h"
#include "DatiCalcolo.h"
#include "DigitaCampo.h"
#include "Fluidi.h"
#include "IdControllo.h"
#include "Messaggi.h"
#include "MotoriBatteria.h"
#include "Numeri.h"
#include "RisultatiCalcolo.h"
#include "ServiziVista.h"
#include "refrigeranti/CFreon.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace prova_analisi {

using Asse = CPuntiAnalisi::Asse;

// Typed into a field, its window made the active one, and left with Tab (its
// focus-out rules run).
inline void Digita(QLineEdit* campo, const QString& testo)
{
    Attiva(campo);
    Scrivi(campo, testo);
    QTest::keyClick(campo, Qt::Key_Tab);
}

inline void Scegli(QComboBox* lista, int indice)
{
    ASSERT_LT(indice, lista->count());
    lista->setCurrentIndex(indice);
    emit lista->activated(indice);
}

// Everything of the open calculation a sweep could touch, as text.
inline std::string Istantanea(const CPluvinaDoc& doc)
{
    const dim& d = doc.m_dim;
    const geom& g = doc.m_geom;
    QStringList v;
    for (double x : {d.tAriaIngresso, d.umiditaIngresso, d.portataAria, d.tLiquidoIngresso, d.tLiquidoUscita,
                     d.portataLiquido, d.pCondensazione, d.pEvaporazione, d.tCondensazione, d.tEvaporazione,
                     d.titoloIngresso, d.surriscaldamento, d.sottoraffreddamento, d.glicole, d.liquido.densita(),
                     d.liquido.caloreSpecifico(), static_cast<double>(g.lunghezza), g.altezza, g.passoAletta,
                     g.pressioneProgetto, g_risultato.potenza, g_risultato.tUscitaGas, g_risultato.dpLiquido,
                     g_risultato.portataLiquido})
        v << QString::number(x, 'g', 17);
    for (int x : {d.unitaPortataLiquido, d.unitaPortataAria, d.tipoUmidita, d.liquido.id, g.tubi, g.ranghi,
                  g.circuiti, g_risultato.ranghi, g_risultato.errore})
        v << QString::number(x);
    v << QString::fromStdString(g.codiceBatteria);
    return v.join(QLatin1Char(' ')).toStdString();
}

// What the user sees on a coil screen's form.
inline std::string Modulo(const QWidget& vista)
{
    QStringList valori;
    for (QLineEdit* e : vista.findChildren<QLineEdit*>())
        if (IdControllo(e) > 0 && !qobject_cast<QComboBox*>(e->parentWidget()))
            valori << QStringLiteral("%1=%2").arg(IdControllo(e)).arg(e->text());
    for (QComboBox* c : vista.findChildren<QComboBox*>())
        if (IdControllo(c) > 0)
            valori << QStringLiteral("%1#%2").arg(IdControllo(c)).arg(c->currentIndex());
    valori.sort();
    return valori.join(QLatin1Char(' ')).toStdString();
}

// The program with the coil screen V on a new document; the results sheet
// records what it is given, error boxes are recorded, the run dialog runs.
template <class V>
class ProvaAnalisi : public ::testing::Test {
protected:
    // `registraServizi` fills the services the screen brings.
    void Prepara(void (*registraServizi)())
    {
        m_ambiente = std::make_unique<CAmbienteProva>();
        ASSERT_TRUE(m_ambiente->Avviato());
        CServiziVista s;
        s.schedaRisultati = [this](risultato* r, const risultato*, int, int, int) {
            m_schede.push_back(*r);
            return 1;
        };
        m_servizi = std::make_unique<CSostituisciServizi>(s);
        registraServizi();
        m_modali = std::make_unique<CSostituisciModali>([this](QDialog& d) -> int {
            if (qobject_cast<CCalcoloDlg*>(&d))
                return d.exec();
            if (auto* errore = qobject_cast<CErrorDlg*>(&d))
                m_errori.push_back(errore->Numero() + QStringLiteral(" ") + errore->Messaggio());
            return IDOK;
        });
        m_doc = std::make_unique<CPluvinaDoc>();
        m_doc->OnNewDocument();
        m_vista = std::make_unique<V>(m_doc.get());
        m_vista->resize(1280, 860);
        m_vista->OnInitialUpdate();
        m_vista->show();
        g_risultato = risultato{};
    }

    void TearDown() override
    {
        m_analisi.reset();
        m_vista.reset();
        m_modali.reset();
        m_servizi.reset();
        m_doc.reset();
        m_ambiente.reset();
    }

    // Nothing said since `m_mostrati` and `m_errori` were last cleared.
    void NienteDetto() const
    {
        for (const auto& m : m_ambiente->m_mostrati)
            ADD_FAILURE() << "message: " << m.testo.toStdString();
        for (const auto& e : m_errori)
            ADD_FAILURE() << "error box: " << e.toStdString();
    }

    // The "Analisi resa" command as the main frame runs it.
    CAnalisiResaView& Apri()
    {
        m_analisi = std::make_unique<CAnalisiResaView>(m_doc.get());
        m_ambiente->m_mostrati.clear();
        m_errori.clear();
        EXPECT_TRUE(m_vista->VerificaRanghiCircuiti());
        m_vista->PassaDati(m_analisi.get());
        NienteDetto();
        m_analisi->OnInitialUpdate();
        m_analisi->resize(1280, 860);
        m_analisi->show();
        SendMessage(m_analisi.get(), WM_TAB_ATTIVATO, 0, 8);
        m_ambiente->m_mostrati.clear();
        return *m_analisi;
    }

    void Intervallo(Asse asse, const char* da, const char* a, const char* passo)
    {
        Digita(m_analisi->Campo(asse, 0), QString::fromLatin1(da));
        Digita(m_analisi->Campo(asse, 1), QString::fromLatin1(a));
        Digita(m_analisi->Campo(asse, 2), QString::fromLatin1(passo));
    }

    // The coil rated alone on its screen, `campo` set to `valore`.
    risultato DaSola(QLineEdit* campo, double valore)
    {
        Digita(campo, QString::number(valore, 'g', 12));
        m_schede.clear();
        m_errori.clear();
        m_ambiente->m_mostrati.clear();
        m_vista->Calcola();
        NienteDetto();
        EXPECT_EQ(m_schede.size(), 1u);
        return m_schede.empty() ? risultato{} : m_schede.back();
    }

    // The coil of the screen's last run rated by its engine as the run
    // dialog sets it up, with the headers that run sized typed in by hand:
    // the engine then counts their loss in its own tube-side pressure drop.
    risultato ConICollettoriDellaCorsa()
    {
        dim d = m_doc->m_dim;
        geom g = m_doc->m_geom;
        const int tipo = m_vista->m_nTipoBatteria;
        auto motore = CreaMotore(tipo);
        ImpostaMotore(*motore, tipo, d, UsoMotore::Dialogo);
        motore->m_liquido = m_doc->m_liquidoCalcolo;
        motore->m_idDisegno = m_doc->m_nIdDisegno;
        std::unique_ptr<refrigeranti::CFreon> freon;
        if (auto* refrigerante = dynamic_cast<CBattRefrigerante*>(motore.get())) {
            freon = CreaRefrigerante(d.liquido.id);
            refrigerante->SetFreon(freon.get());
        }
        risultato r;
        const bool automatici = g_collettoriAutomatici;
        g_collettoriAutomatici = false;
        EXPECT_TRUE(motore->SetInit(&d, &g));
        motore->m_pRisultato = &r;
        motore->m_tipoBatteria = tipo;
        motore->Calcolo();
        g_collettoriAutomatici = automatici;
        motore->DeleteTipoGas();
        return r;
    }

    // The screen's run with headers sized automatically: what its results
    // sheet, its stored calculation (the global results record) and a sweep
    // point at its conditions show as tube-side pressure drop is the engine's
    // with those headers in, `tolleranza` relative (a condenser's inlet
    // headers also lower the pressure its circuits condense at).
    void PerditaConICollettoriDimensionati(Asse asse, QLineEdit* campo, double valore, double tolleranza)
    {
        ASSERT_TRUE(g_collettoriAutomatici);
        m_doc->m_geom.collettoreIn.dimensione = m_doc->m_geom.collettoreOut.dimensione = -1;
        const risultato schermata = DaSola(campo, valore);
        ASSERT_GT(schermata.potenza, 0.0);
        const geom& g = m_doc->m_geom;
        ASSERT_GE(g.collettoreIn.dimensione, 0) << "the run sized the inlet headers";
        ASSERT_GE(g.collettoreOut.dimensione, 0) << "the run sized the outlet headers";
        const risultato con = ConICollettoriDellaCorsa();
        ASSERT_GT(con.potenza, 0.0);
        EXPECT_NEAR(schermata.dpLiquido, con.dpLiquido, tolleranza * con.dpLiquido);
        EXPECT_GT(schermata.dpCollettori, 0.01) << "kPa in the headers";
        EXPECT_DOUBLE_EQ(g_risultato.dpLiquido, schermata.dpLiquido) << "the stored calculation's";

        // Rated again on the same screen: the same figure, not the headers twice.
        EXPECT_DOUBLE_EQ(DaSola(campo, valore).dpLiquido, schermata.dpLiquido);

        // A sweep point at the same conditions shows the same figure.
        CAnalisiResaView& a = Apri();
        const QByteArray da = QByteArray::number(valore, 'g', 12), a_ = QByteArray::number(valore * 1.5, 'g', 12),
                         passo = QByteArray::number(valore * 0.5, 'g', 12);
        Intervallo(asse, da.constData(), a_.constData(), passo.constData());
        a.EseguiAnalisi();
        ASSERT_EQ(a.Righe().size(), 2u);
        EXPECT_DOUBLE_EQ(a.Righe()[0].r.dpLiquido, schermata.dpLiquido);
    }

    double Cella(int riga, int colonna) const { return m_analisi->Griglia()->Parametri()->Numero(riga, colonna); }
    QString Testo(int riga, int colonna) const { return m_analisi->Griglia()->Parametri()->Testo(riga, colonna); }
    int Righe() const { return m_analisi->Griglia()->Parametri()->NumeroRighe(); }

    // Each point of the last sweep against the coil rated alone with the
    // swept field at the point's value; the chart holds the same capacities.
    void ConfrontaConLaSchermata(Asse asse, QLineEdit* campo)
    {
        const std::vector<CAnalisiResaView::RigaAnalisi> righe = m_analisi->Righe();
        ASSERT_FALSE(righe.empty());
        const CGraficoAnalisi::Serie& serie = m_analisi->Grafico()->SerieMostrate().at(0);
        ASSERT_EQ(serie.punti.size(), righe.size());
        for (std::size_t i = 0; i < righe.size(); ++i) {
            const double valore = righe[i].punto.valore[asse];
            const risultato solo = DaSola(campo, valore);
            SCOPED_TRACE(testing::Message() << "point " << i + 1 << " at " << valore);
            ASSERT_GT(solo.potenza, 0.0);
            EXPECT_DOUBLE_EQ(righe[i].r.potenza, solo.potenza);
            EXPECT_DOUBLE_EQ(righe[i].r.tUscitaGas, solo.tUscitaGas);
            EXPECT_DOUBLE_EQ(righe[i].r.tUscitaLiquido, solo.tUscitaLiquido);
            EXPECT_DOUBLE_EQ(righe[i].r.portataLiquido, solo.portataLiquido);
            EXPECT_DOUBLE_EQ(righe[i].r.dpLiquido, solo.dpLiquido);
            EXPECT_DOUBLE_EQ(Cella(static_cast<int>(i) + 2, CAnalisiResaView::COL_POTENZA),
                             RoundTo(solo.potenza / 860.0, 2));
            // The air leaving reads as the coil screen rounds it.
            EXPECT_DOUBLE_EQ(Cella(static_cast<int>(i) + 2, CAnalisiResaView::COL_T_ARIA_USCITA),
                             RoundTo(solo.tUscitaGas, 2));
            EXPECT_DOUBLE_EQ(serie.punti[i].x(), valore);
            EXPECT_DOUBLE_EQ(serie.punti[i].y(), RoundTo(solo.potenza / 860.0, 2));
        }
    }

    std::unique_ptr<CAmbienteProva> m_ambiente;
    std::unique_ptr<CSostituisciServizi> m_servizi;
    std::unique_ptr<CSostituisciModali> m_modali;
    std::unique_ptr<CPluvinaDoc> m_doc;
    std::unique_ptr<V> m_vista;
    std::unique_ptr<CAnalisiResaView> m_analisi;
    std::vector<risultato> m_schede;
    std::vector<QString> m_errori;
};

} // namespace prova_analisi
