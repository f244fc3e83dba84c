#include "VistaProva.h"

#include "CCalcoloDlg.h"
#include "Fotografia.h"
#include "IdControllo.h"
#include "TestiVista.h"

#include <QPushButton>
#include <QTimer>
#include <functional>

namespace {

// The form rated through the run dialog: the engine's results land in the
// main results record with the rows asked for, and the results sheet shows them.
TEST_F(AmbienteVista, CalcoloDalModulo)
{
    CompilaBatteria();
    m_vista->Calcola();
    for (const auto& m : Messaggi())
        ADD_FAILURE() << m.testo.toStdString();
    ASSERT_EQ(m_schede.size(), 1u);
    const risultato& r = m_schede.front().r;
    EXPECT_EQ(r.ranghi, 4);
    EXPECT_GT(r.potenza, 0.0);
    EXPECT_GT(r.tUscitaLiquido, 7.0);
    EXPECT_LT(r.tUscitaGas, 30.0);
    EXPECT_EQ(g_risultato.ranghi, 4);
    Fotografa(*m_vista, QStringLiteral("vista-calcolata"));
}

} // namespace

namespace {

// A field the run refuses: the message names it (and, for a number outside
// its limits, the limits), the focus goes to it and nothing runs.
TEST_F(AmbienteVista, IngressiRifiutati)
{
    struct Caso {
        const char* nome;
        std::function<QWidget*(CVistaProva&)> compila;
        QString atteso; // a part of the message
    };
    const Caso casi[] = {
        {"tubi vuoti", [](CVistaProva& v) { Scrivi(v.m_editTubi, {}); return v.m_editTubi; }, QStringLiteral("tubi")},
        {"solo il segno nella temperatura",
         [](CVistaProva& v) { Scrivi(v.m_numTAria, QStringLiteral("-")); return v.m_numTAria; },
         QStringLiteral("Temperatura aria ingresso")},
        {"portata aria nulla",
         [](CVistaProva& v) { Scrivi(v.m_numPortataAria, QStringLiteral("0")); return v.m_numPortataAria; },
         TestoVista(40270)},
        {"lunghezza nulla",
         [](CVistaProva& v) { Scrivi(v.m_numLunghezza, QStringLiteral("0")); return v.m_numLunghezza; },
         TestoVista(40250)},
        {"umidita oltre 100",
         [](CVistaProva& v) { Scrivi(v.m_numUmidita, QStringLiteral("150")); return v.m_numUmidita; },
         TestoVista(30160)},
        {"ranghi nulli",
         [](CVistaProva& v) { Scrivi(v.m_numValore, QStringLiteral("0")); return v.m_numValore; }, TestoVista(40240)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QApplication::setActiveWindow(m_vista.get());
        CompilaBatteria();
        QWidget* campo = c.compila(*m_vista);
        m_vista->m_numValoreLiquido->setFocus();
        Messaggi().clear();
        m_schede.clear();
        g_risultato = risultato{};
        m_vista->Calcola();
        ASSERT_EQ(Messaggi().size(), 1u);
        EXPECT_TRUE(Messaggi().front().testo.contains(c.atteso, Qt::CaseInsensitive)) << Messaggi().front().testo.toStdString();
        EXPECT_FALSE(c.atteso.isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), campo);
        EXPECT_TRUE(m_schede.empty());
        EXPECT_EQ(g_risultato.ranghi, 0);
        EXPECT_EQ(m_vista->m_bErrore, 1);
    }
}

// Cancel during a run: the engine stops, the dialog ends with Cancel, the
// results of the run before stay where they were and nothing is shown.
TEST_F(AmbienteVista, AnnullaDuranteIlCalcolo)
{
    CompilaBatteria();
    m_vista->Calcola();
    ASSERT_EQ(m_schede.size(), 1u);
    const risultato precedente = g_risultato;

    Scrivi(m_vista->m_numValore, QStringLiteral("6"));
    bool annullato = false;
    CSostituisciModali modali([&](QDialog& d) -> int {
        auto* dlg = qobject_cast<CCalcoloDlg*>(&d);
        if (!dlg)
            return IDCANCEL;
        // The engine is under way when the dialog comes up.
        EXPECT_TRUE(dlg->InCorso() || dlg->Motore());
        QTest::mouseClick(TrovaControllo<QPushButton>(dlg, IDCANCEL), Qt::LeftButton);
        annullato = true;
        return dlg->exec();
    });
    Messaggi().clear();
    m_vista->Calcola();
    EXPECT_TRUE(annullato);
    EXPECT_EQ(m_vista->m_nEsito, IDCANCEL);
    EXPECT_EQ(m_schede.size(), 1u);
    EXPECT_TRUE(Messaggi().empty());
    EXPECT_EQ(g_risultato.ranghi, precedente.ranghi);
    EXPECT_EQ(g_risultato.potenza, precedente.potenza);
}

// A run the engine fails: the error box, no results sheet, and a results
// record that holds the status alone.
TEST_F(AmbienteVista, CalcoloFallitoNonMostraRisultati)
{
    CompilaBatteria();
    // Water colder than the air cannot heat it above its own inlet.
    m_vista->m_tipoDato->setCurrentIndex(0);
    m_vista->OnSelchangeTipoCalcolo();
    Scrivi(m_vista->m_numValore, QStringLiteral("9999999"));
    std::vector<QString> errori;
    CSostituisciModali modali([&](QDialog& d) -> int {
        if (qobject_cast<CCalcoloDlg*>(&d))
            return d.exec();
        errori.push_back(QString::fromLatin1(d.metaObject()->className()));
        return IDOK;
    });
    m_vista->Calcola();
    EXPECT_TRUE(m_schede.empty());
    ASSERT_EQ(errori.size(), 1u);
    EXPECT_EQ(errori.front(), QStringLiteral("CErrorDlg"));
    EXPECT_NE(g_risultato.errore, 0);
    EXPECT_EQ(g_risultato.potenza, 0.0);
    EXPECT_FALSE(m_vista->RisultatiDisponibili());
}

} // namespace
