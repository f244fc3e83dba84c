#include "CRigheCollegate.h"

#include "ADOConn.h"
#include "ADORecSet.h"
#include "CLibreriaDisegni.h"
#include "CPluvinaApp.h"
#include "CPluvinaDoc.h"
#include "DatiCalcolo.h"

#include <cmath>

namespace {

constexpr int ID_GAS_MISCELA = 3;
constexpr int ID_LIQUIDO_MISCELA = 32;

// Customer codes without a standard model: the editions' own coils.
bool ClienteConModello(int cliente)
{
    return cliente != -1 && cliente != 3;
}

QVariant Intero(double x)
{
    return static_cast<qlonglong>(std::trunc(x));
}

} // namespace

bool CRigheCollegate::Salva(ADOConn& conn, const CPluvinaDoc& doc, int idCalcolo)
{
    const int tipo = doc.m_nTipoCalcolo;
    const QVariantList chiave{idCalcolo, tipo};

    // Dimension values of the drawing, when there is a drawing library to
    // give them; without one the stored values stay.
    if (doc.m_pDisegno) {
        if (!conn.Execute(QStringLiteral("DELETE FROM QUOTE WHERE IDCALCOLO = ?1 AND TIPOCALCOLO = ?2"), chiave))
            return false;
        const QVariant disegno = theApp().GetProfileInt(QStringLiteral("JOV"), QStringLiteral("UltimoDisegno"), -1);
        for (const valoreQuota& q : doc.m_pDisegno->ElencoQuote()) {
            if (!conn.Execute(QStringLiteral("INSERT INTO QUOTE (IDCALCOLO, TIPOCALCOLO, IDQUOTEDIS, VALORE, VALORES, "
                                             "IDDISEGNO, poslavoro) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"),
                              {idCalcolo, tipo, q.idQuota, q.valore, q.testo, disegno, doc.m_nPosLavoro}))
                return false;
        }
    }

    // Mixtures, model and fittings: an in-place save replaces what the
    // calculation had.
    for (const char* tabella : {"MISCELA", "STANDARD", "RACCORDI"}) {
        if (!conn.Execute(QStringLiteral("DELETE FROM %1 WHERE IDCALCOLO = ?1 AND TIPOCALCOLO = ?2").arg(QLatin1String(tabella)),
                          chiave))
            return false;
    }
    if (g_raccordoIn.tipo != 0
        && !conn.Execute(QStringLiteral("INSERT INTO RACCORDI (IDCALCOLO, TIPOCALCOLO, INLATO1, INLATO2, INDP, OUTLATO1, "
                                        "OUTLATO2, OUTDP) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"),
                         {idCalcolo, tipo, g_raccordoIn.valore1, g_raccordoIn.valore2, g_raccordoIn.valore3,
                          g_raccordoOut.valore1, g_raccordoOut.valore2, g_raccordoOut.valore3}))
        return false;

    if (doc.m_dim.gas.id == ID_GAS_MISCELA) {
        for (const misc& m : doc.m_dim.miscela) {
            if (!conn.Execute(QStringLiteral("INSERT INTO MISCELA (IDCALCOLO, TIPOCALCOLO, IDGAS, KG) "
                                             "VALUES (?1, ?2, ?3, ?4)"),
                              {idCalcolo, tipo, m.idGas, m.kg}))
                return false;
        }
    }

    if (ClienteConModello(doc.m_nIdCliente)
        && !conn.Execute(QStringLiteral("INSERT INTO STANDARD (IDCALCOLO, TIPOCALCOLO, LARGHEZZA, ALTEZZA, FUORITUTTOL, "
                                        "FUORITUTTOH, ATTACCHI, TELAIOX, IDSTANDARDCFG, MODELLOCL) "
                                        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)"),
                         {idCalcolo, tipo, static_cast<double>(doc.m_nLarghezzaModello),
                          static_cast<double>(doc.m_nAltezzaModello), Intero(doc.m_fuoriTuttoL),
                          Intero(doc.m_fuoriTuttoH), Intero(doc.m_attacchi), Intero(doc.m_telaioX), doc.m_nIdModello,
                          doc.m_strModelloCliente}))
        return false;

    if (doc.m_dim.liquido.id == ID_LIQUIDO_MISCELA) {
        const CMisceleLiq& m = doc.m_miscelaLiquido;
        for (int i = 0; i < m.GetNComp(); ++i) {
            const compLiq c = m.GetComp(i);
            const QVariant quota = c.quota;
            if (!conn.Execute(QStringLiteral("INSERT INTO MISCELA (IDCALCOLO, TIPOCALCOLO, NOMEFLUIDO, TEMP, PRES, PERC, "
                                             "KG, PM) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"),
                              {idCalcolo, tipo, QString::fromStdString(c.nome), m.m_temperatura, m.m_pressione,
                               m.m_bPercentuale ? quota : QVariant(), m.m_bPercentuale ? QVariant() : quota,
                               c.pesoMolecolare}))
                return false;
        }
    }
    return true;
}

bool CRigheCollegate::Leggi(ADOConn& conn, int idCalcolo, int tipo, bool gas, bool liquido, Lette& lette)
{
    const QVariantList chiave{idCalcolo, tipo};
    ADORecSet rs(&conn);
    if (!rs.OpenSql(adOpenStatic, QStringLiteral("SELECT * FROM STANDARD WHERE IDCALCOLO = ?1 AND TIPOCALCOLO = ?2"),
                 chiave, adLockReadOnly))
        return false;
    if (!rs.IsEOF())
        lette.standard.emplace(rs);
    if (!rs.OpenSql(adOpenStatic, QStringLiteral("SELECT * FROM RACCORDI WHERE IDCALCOLO = ?1 AND TIPOCALCOLO = ?2"),
                    chiave, adLockReadOnly))
        return false;
    if (!rs.IsEOF())
        lette.raccordi.emplace(rs);

    if (gas) {
        if (!rs.OpenSql(adOpenStatic,
                     QStringLiteral("SELECT IDGAS, KG FROM MISCELA WHERE IDCALCOLO = ?1 AND TIPOCALCOLO = ?2 "
                                    "AND NOMEFLUIDO IS NULL ORDER BY IDMISCELA"),
                     chiave, adLockReadOnly))
            return false;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            misc m;
            m.idGas = rs.GetFieldValue(0).toInt();
            m.kg = rs.GetFieldValue(1).toDouble();
            lette.miscelaGas.push_back(m);
        }
    }
    if (liquido) {
        if (!rs.OpenSql(adOpenStatic,
                     QStringLiteral("SELECT NOMEFLUIDO, KG, PERC, PM, TEMP, PRES FROM MISCELA WHERE IDCALCOLO = ?1 "
                                    "AND TIPOCALCOLO = ?2 AND NOMEFLUIDO IS NOT NULL ORDER BY IDMISCELA"),
                     chiave, adLockReadOnly))
            return false;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            ComponenteLiquido c;
            c.nome = rs.GetFieldValue(0).toString();
            // A mixture in percent stores the share in PERC and leaves KG empty.
            c.percentuale = !rs.GetFieldValue(2).isNull();
            c.quota = rs.GetFieldValue(c.percentuale ? 2 : 1).toDouble();
            c.pesoMolecolare = rs.GetFieldValue(3).toDouble();
            c.temperatura = rs.GetFieldValue(4).toDouble();
            c.pressione = rs.GetFieldValue(5).toDouble();
            lette.miscelaLiquido.push_back(c);
        }
    }
    return true;
}

void CRigheCollegate::Applica(Lette& lette, CPluvinaDoc& doc)
{
    // Customer model: customer 1 keeps only its module sizes, customers 2 and
    // 11 the whole model.
    if (ClienteConModello(doc.m_nIdCliente)) {
        doc.m_nLarghezzaModello = -1;
        doc.m_nAltezzaModello = -1;
        if (lette.standard) {
            CLettoreRiga& s = *lette.standard;
            if (doc.m_nIdCliente == 1 || doc.m_nIdCliente == 2 || doc.m_nIdCliente == 11) {
                doc.m_nLarghezzaModello = s.Intero(QStringLiteral("LARGHEZZA"), -1);
                doc.m_nAltezzaModello = s.Intero(QStringLiteral("ALTEZZA"), -1);
            }
            if (doc.m_nIdCliente == 2 || doc.m_nIdCliente == 11) {
                doc.m_fuoriTuttoL = s.Double(QStringLiteral("FUORITUTTOL"), doc.m_fuoriTuttoL);
                doc.m_telaioX = s.Double(QStringLiteral("TELAIOX"), doc.m_telaioX);
                doc.m_fuoriTuttoH = s.Double(QStringLiteral("FUORITUTTOH"), doc.m_fuoriTuttoH);
                doc.m_attacchi = s.Double(QStringLiteral("ATTACCHI"), doc.m_attacchi);
                doc.m_nIdModello = s.Intero(QStringLiteral("IDSTANDARDCFG"), doc.m_nIdModello);
                doc.m_strModelloCliente = s.Testo(QStringLiteral("MODELLOCL"), doc.m_strModelloCliente);
            }
        }
    }

    // The fitting sizes, which the calculation row keeps only in part.
    if (lette.raccordi && g_raccordoIn.tipo != 0) {
        CLettoreRiga& r = *lette.raccordi;
        g_raccordoIn.valore1 = r.Double(QStringLiteral("INLATO1"), g_raccordoIn.valore1);
        g_raccordoIn.valore2 = r.Double(QStringLiteral("INLATO2"), g_raccordoIn.valore2);
        g_raccordoIn.valore3 = r.Double(QStringLiteral("INDP"), g_raccordoIn.valore3);
        g_raccordoOut.valore1 = r.Double(QStringLiteral("OUTLATO1"), g_raccordoOut.valore1);
        g_raccordoOut.valore2 = r.Double(QStringLiteral("OUTLATO2"), g_raccordoOut.valore2);
        g_raccordoOut.valore3 = r.Double(QStringLiteral("OUTDP"), g_raccordoOut.valore3);
    }

    doc.m_dim.miscela = std::move(lette.miscelaGas);

    if (!lette.miscelaLiquido.empty()) {
        CMisceleLiq& m = doc.m_miscelaLiquido;
        m.Reset();
        for (const ComponenteLiquido& c : lette.miscelaLiquido) {
            m.Add(c.nome.toStdString(), c.quota, c.pesoMolecolare);
            m.m_bPercentuale = c.percentuale;
            m.m_temperatura = c.temperatura;
            m.m_pressione = c.pressione;
        }
    }
}
