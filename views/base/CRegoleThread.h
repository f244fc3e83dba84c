#pragma once
#include <QString>
#include <map>
#include <memory>
#include <optional>

#include "TestiThread.h"

class ADOConn;
class CArchivioRegole;
class CLanguage;
class CMaker;
namespace refrigeranti {
class CFreon;
}

// What a thread of a batch needs to finish the rows it rated as the
// screen's thread would: a twin of the screen's rules object that reads the
// coil and price databases through connections of its own (a connection
// serves only the thread that opened it) and shares the rules' tables, read
// once; the working language's texts on a connection of its own; and
// refrigerant objects of its own for sizing headers.
class CRegoleThread {
public:
    // Where the screen's thread reads, taken there before the threads start.
    struct Origine {
        const CMaker* regole = nullptr;
        QString fileBatterie, filePrezzi, fileLingua, tabellaLingua;
        std::shared_ptr<CArchivioRegole> archivio;
    };
    // Nothing when the rules cannot be twinned: a database on a server, or
    // rules without a twin.
    static std::optional<Origine> OrigineDi(CMaker& regole);

    // Made on the thread that uses it; null when a database does not open there.
    static std::unique_ptr<CRegoleThread> Apri(const Origine& origine);
    ~CRegoleThread();
    CRegoleThread(const CRegoleThread&) = delete;
    CRegoleThread& operator=(const CRegoleThread&) = delete;

    CMaker& Regole() { return *m_regole; }
    // This thread's object of a refrigerant (null for an unknown code).
    refrigeranti::CFreon* Refrigerante(int codice);
    // The working language's texts as this thread reads them, each looked up once.
    CTestiLetti& Testi() { return m_testiLetti; }

private:
    CRegoleThread();

    std::unique_ptr<ADOConn> m_batterie, m_prezzi, m_lingua;
    std::unique_ptr<CLanguage> m_testi;
    std::unique_ptr<CMaker> m_regole;
    std::map<int, std::unique_ptr<refrigeranti::CFreon>> m_refrigeranti;
    CTestiLetti m_testiLetti;
};
