#include "CRegoleThread.h"

#include "ADOConn.h"
#include "CArchivioRegole.h"
#include "CLanguage.h"
#include "CMaker.h"
#include "CPluvinaApp.h"
#include "Fluidi.h"
#include "TestiThread.h"
#include "refrigeranti/CFreon.h"

#include <QCoreApplication>

namespace {

// The file of a database open on this machine, or nothing (a server, or a
// local copy standing in for one).
std::optional<QString> FileLocale(const ADOConn* conn)
{
    if (!conn)
        return QString();
    if (!conn->IsOpen() || conn->SuServer() || conn->SolaLettura())
        return std::nullopt;
    return conn->ArchivioInUso();
}

// A read-only connection of this thread to `file` (none for no file).
bool ApriFile(std::unique_ptr<ADOConn>& conn, const QString& file)
{
    if (file.isEmpty())
        return true;
    conn = std::make_unique<ADOConn>();
    return conn->Open(file, {}, {}, QStringLiteral("QSQLITE_OPEN_READONLY"));
}

} // namespace

CRegoleThread::CRegoleThread() = default;

CRegoleThread::~CRegoleThread()
{
    // The rules and the texts let go of their queries before the connections close.
    m_regole.reset();
    TestiDelThread(nullptr);
    m_testi.reset();
}

std::optional<CRegoleThread::Origine> CRegoleThread::OrigineDi(CMaker& regole)
{
    // A rules object without a twin keeps its rows on the screen's thread.
    if (!regole.Gemello(nullptr, nullptr, nullptr))
        return std::nullopt;
    const auto batterie = FileLocale(regole.ConnBatterie());
    const auto prezzi = FileLocale(regole.ConnPrezzi());
    auto* app = dynamic_cast<CPluvinaApp*>(QCoreApplication::instance());
    const auto lingua = FileLocale(g_language.IsOpen() && app ? app->m_pConnLang : nullptr);
    if (!batterie || batterie->isEmpty() || !prezzi || !lingua)
        return std::nullopt;
    Origine o;
    o.regole = &regole;
    o.fileBatterie = *batterie;
    o.filePrezzi = *prezzi;
    o.fileLingua = *lingua;
    o.tabellaLingua = g_language.Tabella();
    o.archivio = regole.ArchivioCompleto();
    return o;
}

std::unique_ptr<CRegoleThread> CRegoleThread::Apri(const Origine& o)
{
    std::unique_ptr<CRegoleThread> r(new CRegoleThread);
    if (!ApriFile(r->m_batterie, o.fileBatterie) || !ApriFile(r->m_prezzi, o.filePrezzi)
        || !ApriFile(r->m_lingua, o.fileLingua))
        return nullptr;
    if (r->m_lingua) {
        r->m_testi = std::make_unique<CLanguage>();
        if (!r->m_testi->Open(o.tabellaLingua, r->m_lingua.get()))
            return nullptr;
        TestiDelThread(r->m_testi.get());
    }
    r->m_regole = o.regole->Gemello(r->m_batterie.get(), r->m_prezzi.get(), o.archivio);
    if (!r->m_regole)
        return nullptr;
    return r;
}

refrigeranti::CFreon* CRegoleThread::Refrigerante(int codice)
{
    auto& f = m_refrigeranti[codice];
    if (!f)
        f = CreaRefrigerante(codice);
    return f.get();
}
