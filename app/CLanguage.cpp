#include "CLanguage.h"

#include "ADOConn.h"
#include "CPluvinaApp.h"
#include "TestiThread.h"
#include "ErroriDatabase.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

thread_local const CLanguage* t_testiDelThread = nullptr;

} // namespace

void TestiDelThread(const CLanguage* testi)
{
    t_testiDelThread = testi;
}

const QString& CTestiLetti::operator()(long id)
{
    auto letto = m_testi.find(id);
    if (letto == m_testi.end())
        letto = m_testi.emplace(id, g_language.GetText(id)).first;
    return letto->second;
}

CLanguage::CLanguage() = default;
CLanguage::~CLanguage() = default;

bool CLanguage::Open(const QString& tabella, ADOConn* connessione, int)
{
    if (!connessione || !connessione->IsOpen())
        return false;
    auto query = std::make_unique<QSqlQuery>(connessione->GetConnection());
    // Brackets keep any language name a plain identifier; the key column is
    // the table's primary key, so each lookup is an index seek.
    QString nome = tabella;
    nome.remove(QLatin1Char(']'));
    if (!query->prepare(QStringLiteral("SELECT DESCR FROM [%1] WHERE IDDESCR = ?1").arg(nome))) {
        MostraErroreDatabase(query->lastError(), connessione->Sorgente());
        return false;
    }
    m_pQuery = std::move(query);
    m_strTable = tabella;
    m_bOpen = true;
    return true;
}

QString CLanguage::GetText(long id) const
{
    if (t_testiDelThread && t_testiDelThread != this)
        return t_testiDelThread->GetText(id);
    if (!m_bOpen)
        return QStringLiteral(" ");
    m_pQuery->bindValue(0, static_cast<qlonglong>(id));
    if (!m_pQuery->exec() || !m_pQuery->next())
        return QString();
    QString testo = m_pQuery->value(0).toString();
    m_pQuery->finish();
    return testo.size() > MAX_CARATTERI ? QString() : testo;
}

void CLanguage::Close()
{
    m_pQuery.reset();
    m_strTable.clear();
    m_bOpen = false;
}
