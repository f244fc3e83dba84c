/*
 * Stores drycooler offers as one header row plus one detail row, reads a detail row back into an
 * OffertaDrycooler, and avoids storing the same offer twice. Memorizza reduces an offer to a byte
 * fingerprint, looks it up among those already saved through the same object, and calls
 * SalvaOfferta only when no usable entry is found. Fine closes each such round: if the print did
 * not go through, it deletes the offer that round inserted. Saving and deleting touch both tables
 * inside a transaction.
 */
#include "OffertaDrycooler.h"

#include "ADOConn.h"
#include "ADORecSet.h"
#include "CRigaScrittura.h"
#include "CTransazione.h"
#include "Numeri.h"

#include <QDataStream>
#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace {

const QString TABELLA_TESTA = QStringLiteral("OFFERTE_TESTA");
const QString TABELLA_RIGHE = QStringLiteral("OFFERTE_RIGHE_MONO");

} // namespace

// Packs two fouling factors into one number: gas goes into the integer part, tubes into the
// fraction. With gas 0.0002 and tubes 0.0001 the result is 20.0001. This can be undone only if gas
// has at most five decimals and the tube value stays below 0.99, the limit set by the tolerance in
// FoulingSpacchettato.
double FoulingImpacchettato(double foulingGas, double foulingTubi)
{
    return foulingGas * 100000.0 + foulingTubi;
}

void FoulingSpacchettato(double valore, double& foulingGas, double& foulingTubi)
{
    // The 0.01 keeps a value that floating point left just under a whole number, such as
    // 19.9999999999, from truncating to 19 and giving a tube factor near 1. For 20.0001,
    // trunc(20.0101) is 20 and 0.0001 remains.
    foulingTubi = RoundTo(valore - std::trunc(valore + 0.01), 6);
    // Here a much smaller tolerance is enough to absorb rounding noise; 20.0001 gives 20 / 100000
    // = 0.0002.
    foulingGas = RoundTo(std::trunc(valore + 0.0000001) / 100000.0, 5);
}

// Two offers count as equal when these bytes match exactly, so a double differing in its last bit
// makes a different offer. QDataStream writes each string with its length, so text cannot slide
// from one field into the next. A field left out here would let offers differing only in that
// field share one saved id.
QByteArray ImprontaOfferta(const OffertaDrycooler& o)
{
    QByteArray impronta;
    QDataStream s(&impronta, QIODevice::WriteOnly);
    s << o.cliente << o.riferimento << o.posizione << o.note << o.merceresa << o.validita << o.imballo << o.consegna
      << o.pagamento << o.offerta << o.valoreCalcolo << o.tipoCalcolo << o.tAria << o.umidita << o.tipoUmidita
      << o.velIniziale << o.unitaPortataAria << o.tLiquido << o.valoreLiquido << o.modoLiquido << o.dpLiquido
      << o.percGlicole << o.tipoGlicole << o.idLiquido << o.tLiquido2 << o.dpLiquido2 << o.valoreLiquido2
      << o.valoreCalcolo2 << o.operatore << o.tipoGeometria << o.passoAletta << o.tubi << o.idTubo << o.idAletta
      << o.lunghezza << o.idGeometria << o.tipoTelaio << o.matCollettore << o.subMatTubo.value_or(-1)
      << o.subMatAletta.value_or(-1) << o.tipoCorrenti << o.sicurezzaSuperficie << o.sicurezzaPotenza << o.fouling
      << o.pressioneGas << o.unitaPressioneGas << o.latoAttacchi << o.separatore << o.raccordi.has_value();
    // The has_value flag is already in the stream, so an offer without raccordi differs from one
    // whose raccordi hold empty or zero values.
    if (o.raccordi)
        s << o.raccordi->latoIn << o.raccordi->latoIn2 << o.raccordi->latoOut << o.raccordi->latoOut2
          << o.raccordi->codiceIn << o.raccordi->codiceOut;
    return impronta;
}

// An empty result means the query failed, which callers must keep apart from false, meaning the
// header is absent.
std::optional<bool> OffertaEsiste(ADOConn& conn, int idOfferta)
{
    ADORecSet rs(&conn);
    if (!rs.OpenSql(adOpenStatic, QStringLiteral("SELECT IDOFFER FROM %1 WHERE IDOFFER = ?1").arg(TABELLA_TESTA),
                    {idOfferta}, adLockReadOnly))
        return std::nullopt;
    return !rs.IsEOF();
}

bool CancellaOfferta(ADOConn& conn, int idOfferta)
{
    CTransazione transazione(conn);
    // The && chain stops at the first failure, so the commit is reached only after both deletes
    // succeed. Detail rows go first, so no row is left pointing to a deleted header.
    return transazione.Aperta()
           && conn.Execute(QStringLiteral("DELETE FROM %1 WHERE IDOFFER = ?1").arg(TABELLA_RIGHE), {idOfferta})
           && conn.Execute(QStringLiteral("DELETE FROM %1 WHERE IDOFFER = ?1").arg(TABELLA_TESTA), {idOfferta})
           && transazione.Conferma();
}

// Returns the header's IDOFFER, or nothing if any step fails. The id is handed out only after the
// commit succeeds.
std::optional<int> SalvaOfferta(ADOConn& conn, const OffertaDrycooler& o, int ditta)
{
    CTransazione transazione(conn);
    if (!transazione.Aperta())
        return std::nullopt;
    const QString adesso = QDateTime::currentDateTime().toString(Qt::ISODate);

    CRigaScrittura testa(conn, TABELLA_TESTA);
    if (!testa.Valida())
        return std::nullopt;
    testa.SetFieldValue(QStringLiteral("DATA"), adesso);
    testa.SetFieldValue(QStringLiteral("DITTA"), ditta);
    testa.SetFieldValue(QStringLiteral("CLIENTE"), o.cliente);
    // The header must be inserted first, because its generated id links the detail row through
    // IDOFFER.
    const std::optional<qint64> id = testa.Inserisci();
    if (!id)
        return std::nullopt;

    CRigaScrittura r(conn, TABELLA_RIGHE);
    if (!r.Valida())
        return std::nullopt;
    r.SetFieldValue(QStringLiteral("DATA"), adesso);
    r.SetFieldValue(QStringLiteral("DITTA"), ditta);
    r.SetFieldValue(QStringLiteral("CLIENTE"), o.cliente);
    r.SetFieldValue(QStringLiteral("RIFERIMENTO"), o.riferimento);
    r.SetFieldValue(QStringLiteral("POSIZIONE"), o.posizione);
    r.SetFieldValue(QStringLiteral("IDOFFER"), static_cast<int>(*id));
    r.SetFieldValue(QStringLiteral("TLIN1"), o.tLiquido2);
    r.SetFieldValue(QStringLiteral("DPLIQ1"), o.dpLiquido2);
    r.SetFieldValue(QStringLiteral("PORTLIQ1"), o.valoreLiquido2);
    r.SetFieldValue(QStringLiteral("POTENZA1"), o.valoreCalcolo2);
    // Numeric arguments are column positions, and CaricaOfferta reads the same numbers: 10 is
    // velIniziale in both. Change a position in both functions together.
    r.SetFieldValue(10, o.velIniziale);
    r.SetFieldValue(19, o.tipoGlicole);
    r.SetFieldValue(18, static_cast<int>(o.percGlicole));
    r.SetFieldValue(15, o.dpLiquido);
    r.SetFieldValue(16, 0);
    r.SetFieldValue(12, o.tLiquido);
    r.SetFieldValue(13, o.valoreLiquido);
    r.SetFieldValue(14, o.modoLiquido);
    r.SetFieldValue(0, o.operatore);
    r.SetFieldValue(41, o.idGeometria);
    r.SetFieldValue(2, o.tipoGeometria);
    r.SetFieldValue(3, o.passoAletta);
    r.SetFieldValue(4, o.tubi);
    // The value is written only for calculation types 1 to 4; for any other type column 5 is not
    // set, while the type itself is still stored.
    if (o.tipoCalcolo >= 1 && o.tipoCalcolo <= 4)
        r.SetFieldValue(5, o.valoreCalcolo);
    r.SetFieldValue(6, o.tipoCalcolo);
    r.SetFieldValue(7, o.tAria);
    r.SetFieldValue(8, o.umidita);
    r.SetFieldValue(9, o.tipoUmidita);
    r.SetFieldValue(11, o.unitaPortataAria);
    r.SetFieldValue(24, o.idTubo);
    r.SetFieldValue(25, o.idAletta);
    r.SetFieldValue(26, o.lunghezza);
    r.SetFieldValue(23, o.idLiquido);
    r.SetFieldValue(35, o.latoAttacchi);
    r.SetFieldValue(20, o.tipoCorrenti);
    r.SetFieldValue(21, o.sicurezzaSuperficie);
    r.SetFieldValue(22, o.sicurezzaPotenza);
    r.SetFieldValue(17, o.fouling);
    r.SetFieldValue(QStringLiteral("SEPARATORI"), o.separatore);
    r.SetFieldValue(27, o.pressioneGas);
    r.SetFieldValue(28, o.unitaPressioneGas);
    if (o.raccordi) {
        r.SetFieldValue(36, o.raccordi->latoIn);
        r.SetFieldValue(QStringLiteral("FLANGEINB"), o.raccordi->latoIn2);
        r.SetFieldValue(37, o.raccordi->codiceIn);
        r.SetFieldValue(38, o.raccordi->latoOut);
        r.SetFieldValue(QStringLiteral("FLANGEOUTB"), o.raccordi->latoOut2);
        r.SetFieldValue(39, o.raccordi->codiceOut);
    }
    r.SetFieldValue(QStringLiteral("TIPOTELAIO"), o.tipoTelaio);
    r.SetFieldValue(QStringLiteral("MATCOLLETTORE"), o.matCollettore);
    // An absent sub-material leaves its column unset; the -1 used in the fingerprint is not
    // stored.
    if (o.subMatTubo)
        r.SetFieldValue(QStringLiteral("SUBMATTUBO"), *o.subMatTubo);
    if (o.subMatAletta)
        r.SetFieldValue(QStringLiteral("SUBMATALETTA"), *o.subMatAletta);
    if (!r.Inserisci())
        return std::nullopt;
    if (!transazione.Conferma())
        return std::nullopt;
    return static_cast<int>(*id);
}

// Looks up a detail row by IDCALCOLI, not by the IDOFFER that SalvaOfferta returns. An empty
// result covers both a missing row and a failed query; only errore, which may be null, tells them
// apart.
std::optional<OffertaDrycooler> CaricaOfferta(ADOConn& conn, int idRiga, bool* errore)
{
    if (errore)
        *errore = false;
    ADORecSet rs(&conn);
    // Positional reads below depend on the table's column order, so inserting a column ahead of
    // them would shift the values.
    if (!rs.OpenSql(adOpenStatic, QStringLiteral("SELECT * FROM %1 WHERE IDCALCOLI = ?1").arg(TABELLA_RIGHE), {idRiga},
                    adLockReadOnly)) {
        if (errore)
            *errore = true;
        return std::nullopt;
    }
    if (rs.IsEOF())
        return std::nullopt;
    const auto d = [&](int posizione) { return rs.GetFieldValue(posizione).toDouble(); };
    // Integers pass through double and are cut toward zero, so 2.9 becomes 2.
    const auto i = [&](int posizione) { return static_cast<int>(rs.GetFieldValue(posizione).toDouble()); };
    const auto dn = [&](const char* nome) { return rs.GetFieldValue(QLatin1String(nome)).toDouble(); };
    const auto in = [&](const char* nome) { return static_cast<int>(rs.GetFieldValue(QLatin1String(nome)).toDouble()); };
    const auto t = [&](const char* nome) { return rs.GetFieldValue(QLatin1String(nome)).toString(); };
    OffertaDrycooler o;
    o.operatore = rs.GetFieldValue(0).toString();
    o.tipoGeometria = rs.GetFieldValue(2).toString();
    o.passoAletta = d(3);
    o.tubi = d(4);
    o.valoreCalcolo = d(5);
    o.tipoCalcolo = i(6);
    o.tAria = d(7);
    o.umidita = d(8);
    o.tipoUmidita = i(9);
    o.velIniziale = d(10);
    o.unitaPortataAria = i(11);
    o.tLiquido = d(12);
    o.valoreLiquido = d(13);
    o.modoLiquido = i(14);
    o.dpLiquido = d(15);
    o.fouling = d(17);
    o.percGlicole = d(18);
    o.tipoGlicole = i(19);
    o.tipoCorrenti = i(20);
    o.sicurezzaSuperficie = i(21);
    o.sicurezzaPotenza = i(22);
    o.idLiquido = i(23);
    o.idTubo = i(24);
    o.idAletta = i(25);
    o.lunghezza = d(26);
    o.pressioneGas = d(27);
    o.unitaPressioneGas = i(28);
    o.latoAttacchi = i(35);
    o.idGeometria = i(41);
    o.tLiquido2 = dn("TLIN1");
    o.dpLiquido2 = dn("DPLIQ1");
    o.valoreLiquido2 = dn("PORTLIQ1");
    o.valoreCalcolo2 = dn("POTENZA1");
    o.separatore = in("SEPARATORI");
    o.tipoTelaio = in("TIPOTELAIO");
    o.matCollettore = in("MATCOLLETTORE");
    o.cliente = t("CLIENTE");
    o.riferimento = t("RIFERIMENTO");
    o.posizione = t("POSIZIONE");
    o.note = t("NOTE");
    o.merceresa = t("MERCERESA");
    o.validita = t("VALIDITA");
    o.imballo = t("IMBALLO");
    o.consegna = t("CONSEGNA");
    o.pagamento = t("PAGAMENTO");
    o.offerta = t("OFFERTA");
    return o;
}

// Returns the id of an equal offer already saved, or saves this one. Call Fine after each round,
// since only the latest inserted id is remembered for deletion.
std::optional<int> COfferteMemorizzate::Memorizza(ADOConn& conn, const OffertaDrycooler& offerta, int ditta)
{
    const QByteArray impronta = ImprontaOfferta(offerta);
    const auto gia = std::find_if(m_offerte.begin(), m_offerte.end(), [&](const auto& o) { return o.first == impronta; });
    if (gia != m_offerte.end()) {
        const std::optional<bool> esiste = OffertaEsiste(conn, gia->second);
        // If the check itself fails, nothing is saved, because inserting now could duplicate an
        // offer that still exists.
        if (!esiste)
            return std::nullopt;
        if (*esiste)
            return gia->second;
        // The header has since gone from the database, so the stale entry is dropped and the offer
        // is saved again under a new id.
        m_offerte.erase(gia);
    }
    const std::optional<int> id = SalvaOfferta(conn, offerta, ditta);
    if (id) {
        m_offerte.emplace_back(impronta, *id);
        // Set only for a fresh insert. A reused offer does not set it, so a failed print does not
        // delete an offer stored in an earlier, closed round.
        m_nuovaInStampa = id;
    }
    return id;
}

void COfferteMemorizzate::Fine(ADOConn* conn, bool stampata)
{
    // The entry is forgotten only if the delete succeeds; otherwise it stays, and a later equal
    // offer can reuse the id.
    if (!stampata && m_nuovaInStampa && conn && CancellaOfferta(*conn, *m_nuovaInStampa))
        std::erase_if(m_offerte, [this](const auto& o) { return o.second == *m_nuovaInStampa; });
    // Must come after the erase, whose predicate reads this id. It runs on every path, so the next
    // round starts with nothing pending.
    m_nuovaInStampa.reset();
}
