#pragma once
#include <QString>
#include <map>

class CLanguage;

// The texts every lookup made on this thread reads, whatever language object
// it is made on; null gives each object its own again. A batch's thread reads
// the working language through a connection of its own (a connection serves
// only the thread that opened it).
void TestiDelThread(const CLanguage* testi);

// Texts of the working language (g_language, as this thread reads it) by
// id, each looked up once: for work that asks the same few texts again and
// again, such as the rows of one batch run. One object serves one thread
// for as long as the language it started with is the one in use.
class CTestiLetti {
public:
    const QString& operator()(long id);

private:
    std::map<long, QString> m_testi;
};
