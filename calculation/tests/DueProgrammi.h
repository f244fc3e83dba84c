#pragma once
// Two programs on one calculation database, the file or a server: this one
// and figlio_salvataggio started in the same working folder.
#include "AmbienteProva.h"
#include "CElenchiCalcoli.h"
#include "CalcoloProva.h"
#include "ProvaDb.h"

#include <QProcess>
#include <gtest/gtest.h>

// The answers to the question of a save in place over another user's save.
enum SceltaDopoAltri { ANNULLA = -1, RICARICA = 0, NUOVO_CALCOLO = 1, NUOVA_REVISIONE = 2 };

inline const char* NomeScelta(int scelta)
{
    switch (scelta) {
    case RICARICA: return "Ricarica";
    case NUOVO_CALCOLO: return "NuovoCalcolo";
    case NUOVA_REVISIONE: return "NuovaRevisione";
    default: return "Annulla";
    }
}

// The other program loads calculation `id` of kind `tipo`, gives it `tubi`
// tubes and saves it in place.
inline void AltroProgrammaModifica(const CAmbienteProva& ambiente, int id, int tipo, int tubi)
{
    QProcess altro;
    altro.setWorkingDirectory(ambiente.Lavoro());
    altro.start(QStringLiteral(FIGLIO_SALVATAGGIO),
                {QStringLiteral("modifica"), QString::number(id), QString::number(tipo), QString::number(tubi)});
    ASSERT_TRUE(altro.waitForFinished(-1));
    ASSERT_EQ(altro.exitCode(), 0) << altro.readAllStandardError().toStdString();
    EXPECT_EQ(altro.readAllStandardOutput().trimmed(), QByteArray("salvato ") + QByteArray::number(id));
}

inline int Tubi(int tipo, int id)
{
    return Conta(QStringLiteral("SELECT TUBI FROM %1 WHERE IDCALCOLI = ?1").arg(TabellaCalcolo(tipo)), {id});
}

// This program stores a calculation and keeps it open; the other program
// changes it to 22 tubes and saves it in place; this one, at 31 tubes, saves
// it in place too. It writes nothing over the other's save unasked: it asks
// once, naming the calculation and who saved it, and the database holds
// what the answer `scelta` chose.
inline void SalvataggioDopoQuelloDiUnAltro(CAmbienteProva& ambiente, int tipo, int scelta)
{
    CPluvinaDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.m_pDisegno = std::make_unique<CDisegnoFinto>(std::vector<valoreQuota>{{1, {}, 1500.0}, {2, {}, 600.0}});
    auto colonne = ColonnePerTipo(tipo);
    RiempiCalcolo(doc, *colonne, 0);
    const risultato r = RisultatoProva(tipo);
    ASSERT_TRUE(doc.SalvaCalcolo(*colonne, &r)) << ambiente.Mostrati();
    const int id = doc.m_nIdCalcolo;
    const int progetto = doc.m_nIdProgetto;
    doc.m_bNuovoCalcolo = false;

    ASSERT_NO_FATAL_FAILURE(AltroProgrammaModifica(ambiente, id, tipo, 22));
    ASSERT_EQ(Tubi(tipo, id), 22);
    ambiente.m_mostrati.clear();
    ambiente.m_scelta = scelta;
    doc.m_geom.tubi = 31;
    const bool salvato = doc.SalvaCalcolo(*colonne, &r);

    ASSERT_EQ(ambiente.m_mostrati.size(), 1u) << ambiente.Mostrati();
    const MessaggioMostrato& domanda = ambiente.m_mostrati.front();
    EXPECT_EQ(domanda.scelte.size(), 3);
    EXPECT_TRUE(domanda.testo.contains(QStringLiteral(" %1 ").arg(id))) << domanda.testo.toStdString();
    EXPECT_TRUE(domanda.testo.contains(g_strUserName)) << domanda.testo.toStdString();
    EXPECT_EQ(Tubi(tipo, id), 22) << "the other program's save was written over";
    const QString tabella = TabellaCalcolo(tipo);
    const int righe = Conta(QStringLiteral("SELECT count(*) FROM %1").arg(tabella));
    if (scelta == ANNULLA || scelta == RICARICA) {
        EXPECT_FALSE(salvato);
        EXPECT_EQ(righe, 1);
        EXPECT_EQ(doc.m_nIdCalcolo, id) << "a save that stored nothing changed the calculation's identity";
        return;
    }
    ASSERT_TRUE(salvato) << ambiente.Mostrati();
    const int nuovo = doc.m_nIdCalcolo;
    EXPECT_NE(nuovo, id);
    EXPECT_EQ(righe, 2);
    EXPECT_EQ(Tubi(tipo, nuovo), 31);
    EXPECT_EQ(CElenchiCalcoli::ProgettoDelCalcolo(*theApp().m_pConnCalcoli, tipo, nuovo), progetto);
    EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM REVISIONI WHERE IDCALCOLIFIRST = ?1 AND TIPOCALCOLO = ?2"), {id, tipo}),
              scelta == NUOVA_REVISIONE ? 2 : 0);

    // What it stored is its own: the next save in place asks nothing.
    ambiente.m_mostrati.clear();
    doc.m_bNuovoCalcolo = doc.m_bNuovaRevisione = false;
    doc.m_geom.tubi = 33;
    ASSERT_TRUE(doc.SalvaCalcolo(*colonne, &r)) << ambiente.Mostrati();
    EXPECT_EQ(doc.m_nIdCalcolo, nuovo);
    EXPECT_EQ(Tubi(tipo, nuovo), 33);
    EXPECT_TRUE(ambiente.m_mostrati.empty()) << ambiente.Mostrati();
}
