#include "CTestOfferte.h"

#include "ADOConn.h"
#include "ADORecSet.h"
#include "CListino.h"
#include "Numeri.h"
#include "NumeriLingua.h"
#include "TestiPrezzi.h"

#include <QDateTime>
#include <QDir>
#include <map>

namespace {

// One offer row of a test run.
struct rigaTest {
    double prezzo = 0.0;
    double peso = 0.0;
    QString sigla;
};

using righeTest = std::map<std::pair<int, int>, rigaTest>;

bool LeggiRighe(ADOConn& conn, int idTest, righeTest& righe)
{
    ADORecSet rs(&conn);
    if (!rs.OpenSql(adOpenStatic,
                    QStringLiteral("SELECT R.IDOFFER, R.IDRIGAOFFER, R.PREZZO, R.PESO, C.SIGLA FROM [TEST ROWS] AS R "
                                   "LEFT JOIN [TEST ROWS COILS] AS C ON C.IDTEST = R.IDTEST AND C.IDOFFER = R.IDOFFER "
                                   "AND C.IDRIGAOFFER = R.IDRIGAOFFER WHERE R.IDTEST = ?"),
                    {idTest}, adLockReadOnly))
        return false;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        rigaTest r;
        r.prezzo = rs.GetFieldValue(2).toDouble();
        r.peso = rs.GetFieldValue(3).toDouble();
        r.sigla = rs.GetFieldValue(4).toString();
        righe[{rs.GetFieldValue(0).toInt(), rs.GetFieldValue(1).toInt()}] = r;
    }
    return true;
}

QString Numero(double v) { return NumeroFisso(v, v == std::trunc(v) ? 0 : 2); }

} // namespace

CTestOfferte::CTestOfferte(ADOConn& test, CPrezzatore& prezzatore) : m_test(test), m_prezzatore(prezzatore) {}

int CTestOfferte::IdTestValido(int cliente)
{
    ADORecSet rs(&m_test);
    if (!rs.OpenSql(adOpenStatic, QStringLiteral("SELECT IDTEST FROM [TEST MAIN] WHERE STATUS = 1 AND CLIENTE = ? "
                                                 "ORDER BY IDTEST DESC"),
                    {cliente}, adLockReadOnly)
        || rs.IsEOF())
        return -1;
    return rs.GetFieldValue(0).toInt();
}

double CTestOfferte::Moltiplicatore(int cliente)
{
    ADORecSet rs(&m_test);
    if (!rs.OpenSql(adOpenStatic, QStringLiteral("SELECT MOLTIPLICATORE FROM [ELENCO CLIENTI PER TEST] WHERE IDCLPROG = ? "
                                                 "ORDER BY [DESC]"),
                    {cliente}, adLockReadOnly)
        || rs.IsEOF())
        return 0.0;
    return rs.GetFieldValue(0).toDouble();
}

QString CTestOfferte::FileOfferte(int cliente, const QString& cartellaLavoro)
{
    ADORecSet rs(&m_test);
    if (!rs.OpenSql(adOpenStatic, QStringLiteral("SELECT PATHTESTMDB FROM [ELENCO CLIENTI PER TEST] WHERE IDCLPROG = ? "
                                                 "ORDER BY [DESC]"),
                    {cliente}, adLockReadOnly)
        || rs.IsEOF())
        return {};
    const QString cartella = rs.GetFieldValue(0).toString().trimmed().replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir(cartellaLavoro).filePath(QDir(cartella).filePath(QStringLiteral("offerte.prc")));
}

CTestOfferte::esito CTestOfferte::Esegui(int cliente, const QString& fileOfferte, const parametriPrezzo& p,
                                         const ImpostazioniCalcolo& base, const QString& utente,
                                         const QString& versione)
{
    using namespace testiPrezzi;
    esito e;
    CListino offerte;
    QString errore;
    if (!offerte.Carica(fileOfferte, errore)) {
        e.messaggio = TestoPrezzi(TEST_SENZA_OFFERTE).arg(fileOfferte, errore);
        return e;
    }
    // Each line's reference names its offer and row.
    struct prezzata {
        int offerta, riga;
        esitoPrezzo prezzo;
    };
    std::vector<prezzata> righe;
    for (int r = 1; r <= offerte.Righe(); ++r) {
        const sceltaBatteria s = offerte.Leggi(r);
        const QStringList parti = s.riferimento.split(QLatin1Char('/'));
        bool ok1 = false, ok2 = false;
        const int offerta = parti.size() == 2 ? parti[0].trimmed().toInt(&ok1) : 0;
        const int riga = parti.size() == 2 ? parti[1].trimmed().toInt(&ok2) : 0;
        if (!ok1 || !ok2) {
            e.messaggio = TestoPrezzi(TEST_SENZA_OFFERTE).arg(fileOfferte, TestoPrezzi(TEST_RIFERIMENTO).arg(r).arg(s.riferimento));
            return e;
        }
        righe.push_back({offerta, riga, m_prezzatore.Prezza(s, p, base)});
    }

    const int valido = IdTestValido(cliente);
    // The run and its rows are stored whole or not at all.
    if (m_test.BeginTrans() != 0) {
        e.messaggio = TestoPrezzi(TEST_SALVATAGGIO);
        return e;
    }
    bool fatto = m_test.Execute(QStringLiteral("INSERT INTO [TEST MAIN] (DATA, RESULT, STATUS, USERNAME, VERSIONE, CLIENTE) "
                                               "VALUES (?, 0, ?, ?, ?, ?)"),
                                {QDateTime::currentDateTime().toString(Qt::ISODate), valido < 0 ? 1 : 0, utente, versione,
                                 cliente});
    int idTest = -1;
    if (fatto) {
        ADORecSet rs(&m_test);
        fatto = rs.OpenSql(adOpenStatic, QStringLiteral("SELECT MAX(IDTEST) FROM [TEST MAIN]"), {}, adLockReadOnly)
                && !rs.IsEOF();
        if (fatto)
            idTest = rs.GetFieldValue(0).toInt();
    }
    for (const prezzata& r : righe) {
        if (!fatto)
            break;
        // A coil without a price is stored as -1: it differs from any price.
        const double prezzo = r.prezzo.Prezzata() ? RoundTo(r.prezzo.prezzo.prezzo, 2) : -1.0;
        const QString sigla = r.prezzo.Costruita() ? r.prezzo.codice : r.prezzo.errore;
        fatto = m_test.Execute(QStringLiteral("INSERT INTO [TEST ROWS] (IDTEST, IDOFFER, IDRIGAOFFER, PREZZO, PESO, "
                                              "LUNGHEZZA, NPANNELLI, NSEZIONI, MQPANNELLI, TOTORE, COSTOORE) "
                                              "VALUES (?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0)"),
                               {idTest, r.offerta, r.riga, prezzo, RoundTo(r.prezzo.peso, 1), r.prezzo.g.lunghezza})
                && m_test.Execute(QStringLiteral("INSERT INTO [TEST ROWS COILS] (IDTEST, IDOFFER, IDRIGAOFFER, SIGLA, PREZZO, "
                                                 "KW, TGOUT, TLIN, TLOUT, DPLIQ, DPGAS) VALUES (?, ?, ?, ?, ?, 0, 0, 0, 0, 0, 0)"),
                                  {idTest, r.offerta, r.riga, sigla, prezzo});
    }
    if (!fatto || m_test.CommitTrans() != 0) {
        if (m_test.InTransazione())
            m_test.RollbackTrans();
        e.messaggio = TestoPrezzi(TEST_SALVATAGGIO);
        return e;
    }
    if (valido < 0) {
        e.idTest = idTest;
        e.messaggio = TestoPrezzi(TEST_PRIMO).arg(righe.size());
        return e;
    }
    e = Confronta(valido, idTest);
    return e;
}

CTestOfferte::esito CTestOfferte::Confronta(int idValido, int idTest)
{
    using namespace testiPrezzi;
    esito e;
    e.idTest = idTest;
    e.idValido = idValido;
    righeTest validi, attuali;
    if (idValido < 0 || !LeggiRighe(m_test, idValido, validi) || !LeggiRighe(m_test, idTest, attuali)) {
        e.messaggio = TestoPrezzi(TEST_NIENTE);
        return e;
    }
    for (const auto& [chiave, v] : validi) {
        const auto it = attuali.find(chiave);
        if (it == attuali.end()) {
            e.differenze.push_back({chiave.first, chiave.second, {}, {}, {}});
            continue;
        }
        ++e.confrontate;
        const rigaTest& a = it->second;
        if (std::abs(a.prezzo - v.prezzo) > 0.005)
            e.differenze.push_back({chiave.first, chiave.second, QStringLiteral("PREZZO"), Numero(v.prezzo), Numero(a.prezzo)});
        if (std::abs(a.peso - v.peso) > 0.05)
            e.differenze.push_back({chiave.first, chiave.second, QStringLiteral("PESO"), Numero(v.peso), Numero(a.peso)});
        if (a.sigla != v.sigla)
            e.differenze.push_back({chiave.first, chiave.second, QStringLiteral("SIGLA"), v.sigla, a.sigla});
    }
    for (const auto& [chiave, a] : attuali)
        if (!validi.contains(chiave))
            e.differenze.push_back({chiave.first, chiave.second, QStringLiteral("+"), {}, {}});

    e.positivo = e.confrontate > 0 && e.differenze.empty();
    QStringList testo;
    if (e.confrontate == 0)
        testo << TestoPrezzi(TEST_NIENTE);
    else
        testo << TestoPrezzi(e.positivo ? TEST_POSITIVO : TEST_NEGATIVO);
    for (const differenza& d : e.differenze) {
        if (d.campo.isEmpty())
            testo << TestoPrezzi(TEST_RIGA_MANCANTE).arg(d.offerta).arg(d.riga);
        else if (d.campo == QLatin1String("+"))
            testo << TestoPrezzi(TEST_RIGA_NUOVA).arg(d.offerta).arg(d.riga);
        else
            testo << TestoPrezzi(TEST_DIFFERENZA).arg(d.offerta).arg(d.riga).arg(d.campo, d.valido, d.attuale);
    }
    e.messaggio = testo.join(QLatin1Char('\n'));
    m_test.Execute(QStringLiteral("UPDATE [TEST MAIN] SET RESULT = ? WHERE IDTEST = ?"), {e.positivo ? 1 : 0, idTest});
    return e;
}
