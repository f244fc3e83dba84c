#include "CRigaScrittura.h"

#include "ADOConn.h"
#include "ErroriDatabase.h"
#include "EseguiLegata.h"
#include "Interazione.h"
#include "TestiServer.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>

namespace {

// Column names of a table, read once per database file and table: saves
// write the same tables again and again, and their layout is fixed while
// the program runs.
CRigaScrittura::Colonne ColonneDi(ADOConn& conn, const QString& tabella)
{
    static QHash<QString, CRigaScrittura::Colonne> lette;
    const QString chiave = conn.TestoConnessione() + QLatin1Char('|') + tabella.toLower();
    auto it = lette.constFind(chiave);
    if (it != lette.constEnd())
        return *it;
    CRigaScrittura::Colonne colonne;
    const QSqlRecord record = conn.Colonne(tabella);
    for (int i = 0; i < record.count(); ++i) {
        colonne.nomi << record.fieldName(i);
        colonne.posizioni.insert(record.fieldName(i).toLower(), i);
    }
    if (!colonne.nomi.isEmpty())
        lette.insert(chiave, colonne);
    return colonne;
}

QString Quota(const QString& nome)
{
    return QLatin1Char('[') + nome + QLatin1Char(']');
}

// A value as written and as read back: the database may give a number back
// as another type (or a float column a little rounded), a text padded.
bool StessoValore(const QVariant& scritto, const QVariant& letto)
{
    const bool vuotoScritto = scritto.isNull() || scritto.toString().trimmed().isEmpty();
    const bool vuotoLetto = letto.isNull() || letto.toString().trimmed().isEmpty();
    if (vuotoScritto || vuotoLetto)
        return vuotoScritto == vuotoLetto;
    bool numeroScritto = false, numeroLetto = false;
    const double a = scritto.toDouble(&numeroScritto);
    const double b = letto.toDouble(&numeroLetto);
    if (numeroScritto && numeroLetto)
        return std::abs(a - b) <= 1e-6 * std::max({1.0, std::abs(a), std::abs(b)});
    return scritto.toString().trimmed() == letto.toString().trimmed();
}

} // namespace

CRigaScrittura::CRigaScrittura(ADOConn& conn, const QString& tabella)
    : m_conn(conn), m_tabella(tabella), m_colonne(ColonneDi(conn, tabella)),
      m_valori(static_cast<std::size_t>(m_colonne.nomi.size()))
{
}

void CRigaScrittura::SetFieldValue(int posizione, const QVariant& valore)
{
    if (posizione < 0 || posizione >= m_colonne.nomi.size()) {
        MessageBox(QStringLiteral("Field %1 not found, incorrect database version.\n\n").arg(posizione), QString(), MB_OK);
        return;
    }
    m_valori[static_cast<std::size_t>(posizione)] = valore;
}

void CRigaScrittura::SetFieldValue(const QString& nome, const QVariant& valore)
{
    const int posizione = m_colonne.posizioni.value(nome.toLower(), -1);
    if (posizione < 0) {
        MessageBox(QStringLiteral("Field %1 not found, incorrect database version.\n\n").arg(nome), QString(), MB_OK);
        return;
    }
    m_valori[static_cast<std::size_t>(posizione)] = valore;
}

std::optional<qint64> CRigaScrittura::Inserisci()
{
    QStringList nomi, segnaposti;
    QVariantList valori;
    for (std::size_t i = 0; i < m_valori.size(); ++i) {
        if (!m_valori[i])
            continue;
        valori << *m_valori[i];
        nomi << Quota(m_colonne.nomi[static_cast<int>(i)]);
        segnaposti << QStringLiteral("?%1").arg(valori.size());
    }
    const QString sql = nomi.isEmpty()
                          ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(Quota(m_tabella))
                          : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(Quota(m_tabella), nomi.join(QLatin1Char(',')), segnaposti.join(QLatin1Char(',')));
    QSqlQuery q(m_conn.GetConnection());
    if (const QSqlError errore = EseguiLegata(q, sql, valori); errore.isValid()) {
        m_conn.MostraErrore(errore);
        return std::nullopt;
    }
    return q.lastInsertId().toLongLong();
}

bool CRigaScrittura::Aggiorna(const QString& chiave, const QVariant& valore)
{
    QStringList assegnazioni;
    QVariantList valori;
    for (std::size_t i = 0; i < m_valori.size(); ++i) {
        if (!m_valori[i])
            continue;
        valori << *m_valori[i];
        assegnazioni << QStringLiteral("%1 = ?%2").arg(Quota(m_colonne.nomi[static_cast<int>(i)])).arg(valori.size());
    }
    if (assegnazioni.isEmpty())
        return true;
    valori << valore;
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?%4")
                            .arg(Quota(m_tabella), assegnazioni.join(QStringLiteral(", ")), Quota(chiave))
                            .arg(valori.size());
    QSqlQuery q(m_conn.GetConnection());
    if (const QSqlError errore = EseguiLegata(q, sql, valori); errore.isValid()) {
        m_conn.MostraErrore(errore);
        return false;
    }
    if (q.numRowsAffected() != 1) {
        MostraAvvisoDatabase(TestoServer(TS_RIGA_NON_TROVATA), m_conn.Sorgente());
        return false;
    }
    return true;
}

std::optional<bool> CRigaScrittura::GiaComeScritta(const QString& chiave, const QVariant& valore,
                                                   const QStringList& ignorate) const
{
    QSqlQuery q(m_conn.GetConnection());
    if (EseguiLegata(q, QStringLiteral("SELECT * FROM %1 WHERE %2 = ?1").arg(Quota(m_tabella), Quota(chiave)), {valore})
            .isValid())
        return std::nullopt;
    if (!q.next())
        return false;
    const QSqlRecord letta = q.record();
    for (std::size_t i = 0; i < m_valori.size(); ++i) {
        const QString& nome = m_colonne.nomi[static_cast<int>(i)];
        if (!m_valori[i] || ignorate.contains(nome, Qt::CaseInsensitive))
            continue;
        const int posizione = letta.indexOf(nome);
        if (posizione < 0 || !StessoValore(*m_valori[i], letta.value(posizione)))
            return false;
    }
    return true;
}
