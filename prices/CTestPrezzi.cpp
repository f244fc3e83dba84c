#include "CTestPrezzi.h"

#include "ADORecSet.h"
#include "CLibroExcel.h"
#include "CPluvinaApp.h"
#include "TestiPrezzi.h"

#include <cmath>

namespace {

constexpr double TOLLERANZA = 0.005; // mm: thicknesses in the workbook match those of the tables to this

int Intero(double v) { return v > 0.0 ? static_cast<int>(std::trunc(v)) : 0; }

} // namespace

CTestPrezzi::CTestPrezzi(CPrezzatore& prezzatore, ADOConn* batterie) : m_prezzatore(prezzatore), m_pBatterie(batterie)
{
}

int CTestPrezzi::Cerca(const QString& sql, const QVariantList& valori)
{
    ADORecSet rs(m_pBatterie);
    if (!rs.OpenSql(adOpenStatic, sql, valori, adLockReadOnly) || rs.IsEOF())
        return -1;
    return rs.GetFieldValue(0).toInt();
}

CTestPrezzi::esito CTestPrezzi::Esegui(const QString& ingresso, const QString& uscita, const parametriPrezzo& base,
                                       const ImpostazioniCalcolo& impostazioni, int tipo)
{
    using namespace testiPrezzi;
    esito e;
    CLibroExcel libro;
    if (!libro.Leggi(ingresso, e.errore))
        return e;
    parametriPrezzo p = base;
    p.moltiplicatore = libro.Numero(QStringLiteral("D1"));
    p.categoriaPED = -1;
    const int ditta = CPrezzatore::DittaTabelle();

    for (int n = 4;; ++n) {
        const auto cella = [&](char colonna) { return libro.Numero(QStringLiteral("%1%2").arg(QLatin1Char(colonna)).arg(n)); };
        const int geometria = Intero(cella('C'));
        if (geometria == 0)
            break;
        ++e.righe;
        sceltaBatteria s;
        s.fluido = tipo == 2 ? sceltaBatteria::ED : tipo == 3 ? sceltaBatteria::COND : tipo == 4 ? sceltaBatteria::VAP
                                                                                               : sceltaBatteria::AC;
        s.idGeometria = geometria;
        s.ranghi = Intero(cella('D'));
        s.tubi = Intero(cella('E'));
        s.lunghezza = Intero(cella('F'));
        s.circuiti = Intero(cella('G'));
        s.passoAletta = cella('H');
        s.misuraIn = Intero(cella('I'));
        s.misuraOut = Intero(cella('J'));
        s.autoSize = false;
        s.autoSpessore = false;
        s.collettoriIn = s.collettoriOut = 1;
        s.distributori = 0;
        s.materialeCollettore = Intero(cella('O'));
        // Components are found among those of the row's geometry; one that is
        // missing fails the row rather than pricing another.
        s.idTubo = Cerca(QStringLiteral("SELECT T.IDTUBO FROM [TUBI PER GEOMETRIA] AS TG INNER JOIN TUBI AS T ON "
                                        "TG.IDTUBO = T.IDTUBO WHERE TG.IDGEOM = ? AND T.TIPOMATER = ? AND "
                                        "ABS(T.SPES - ?) < ? ORDER BY T.IDTUBO"),
                         {geometria, Intero(cella('K')), cella('L'), TOLLERANZA});
        s.idAletta = Cerca(QStringLiteral("SELECT A.IDALETTA FROM [ALETTE PER GEOMETRIA] AS AG INNER JOIN ALETTE AS A ON "
                                          "AG.IDALETTA = A.IDALETTA WHERE AG.IDGEOM = ? AND A.TIPOMATER = ? AND "
                                          "ABS(A.SPESSORE - ?) < ? ORDER BY A.IDALETTA"),
                           {geometria, Intero(cella('M')), cella('N'), TOLLERANZA});
        s.idTelaio = Cerca(QStringLiteral("SELECT TIPOTELAIO FROM TELAIO WHERE DITTA = ? AND TIPOMATER = ? AND "
                                          "ABS(SPESSORE - ?) < ? ORDER BY TIPOTELAIO"),
                           {ditta, Intero(cella('P')), cella('Q'), TOLLERANZA});
        QString motivo;
        if (s.idTubo < 0)
            motivo = TestoPrezzi(TEST_PREZZI_COMPONENTE).arg(QStringLiteral("TUBI")).arg(cella('K')).arg(cella('L'));
        else if (s.idAletta < 0)
            motivo = TestoPrezzi(TEST_PREZZI_COMPONENTE).arg(QStringLiteral("ALETTE")).arg(cella('M')).arg(cella('N'));
        else if (s.idTelaio < 0)
            motivo = TestoPrezzi(TEST_PREZZI_COMPONENTE).arg(QStringLiteral("TELAIO")).arg(cella('P')).arg(cella('Q'));
        else {
            const esitoPrezzo prezzo = m_prezzatore.Prezza(s, p, impostazioni);
            if (prezzo.Prezzata()) {
                libro.SetNumero(QStringLiteral("S%1").arg(n), prezzo.prezzo.prezzo);
                ++e.prezzate;
                continue;
            }
            motivo = prezzo.Costruita() ? prezzo.prezzo.motivo : prezzo.errore;
        }
        e.errori << TestoPrezzi(TEST_PREZZI_RIGA).arg(n).arg(motivo);
    }
    libro.Scrivi(uscita, e.errore);
    return e;
}
