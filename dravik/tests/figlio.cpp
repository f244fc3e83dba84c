// The other program of the tests: holds a database open, leaves a WAL behind
// when it is killed, compacts files until it is killed at a given moment, or
// searches and synchronises as an unprivileged user.
#include "CCompattazione.h"
#include "CFileInfoArray.h"
#include "CSincronizzazione.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include <cstdio>
#include <grp.h>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

void Scrivi(const QString& riga)
{
    std::cout << riga.toStdString() << std::endl;
}

bool Esegui(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql)) {
        Scrivi(QStringLiteral("errore %1: %2").arg(sql, q.lastError().text()));
        return false;
    }
    while (q.next()) {
    }
    return true;
}

// The unprivileged user: root reads and writes every folder whatever its
// permissions.
void DiventaNessuno()
{
    if (::geteuid() != 0)
        return;
    if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
        Scrivi(QStringLiteral("errore: cannot leave root"));
}

QString NomePasso(CCompattazione::Passo passo)
{
    switch (passo) {
    case CCompattazione::Passo::Bloccati: return QStringLiteral("bloccati");
    case CCompattazione::Passo::CopiaIniziata: return QStringLiteral("copia-iniziata");
    case CCompattazione::Passo::CopiaScritta: return QStringLiteral("copia-scritta");
    case CCompattazione::Passo::CopiaSincronizzata: return QStringLiteral("copia-sincronizzata");
    case CCompattazione::Passo::Sostituito: return QStringLiteral("sostituito");
    }
    return {};
}

int Tieni(const QStringList& a)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(a.value(0));
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    if (!db.open())
        return 2;
    if (a.value(1) == QLatin1String("wal") && !Esegui(db, QStringLiteral("PRAGMA journal_mode=WAL")))
        return 2;
    if (!Esegui(db, QStringLiteral("SELECT count(*) FROM sqlite_master")))
        return 2;
    if (a.value(2) == QLatin1String("lettura")
        && !(Esegui(db, QStringLiteral("BEGIN")) && Esegui(db, QStringLiteral("SELECT count(*) FROM sqlite_master"))))
        return 2;
    Scrivi(QStringLiteral("pronto"));
    // Until the test closes the pipe.
    std::string riga;
    while (std::getline(std::cin, riga)) {
    }
    return 0;
}

int ScriviEAspetta(const QStringList& a)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(a.value(0));
    if (!db.open() || !Esegui(db, QStringLiteral("PRAGMA journal_mode=WAL"))
        || !Esegui(db, QStringLiteral("PRAGMA wal_autocheckpoint=0")) || !Esegui(db, QStringLiteral("BEGIN")))
        return 2;
    for (int i = 0; i < a.value(1).toInt(); ++i)
        if (!Esegui(db, QStringLiteral("INSERT INTO CALCOLI (OPERATORE, NOTE) VALUES ('wal', 'row %1')").arg(i)))
            return 2;
    if (!Esegui(db, QStringLiteral("COMMIT")))
        return 2;
    Scrivi(QStringLiteral("pronto"));
    for (;;)
        ::pause();
}

int Compatta(const QStringList& a)
{
    const QString passo = a.value(0);
    const QStringList file = a.mid(3);
    const QString fileArresto = file.value(a.value(1).toInt());
    const bool ferma = a.value(2) == QLatin1String("ferma");
    CCompattazione c;
    c.ImpostaOsservatore([&](const QString& f, CCompattazione::Passo p) {
        if (NomePasso(p) != passo || (p != CCompattazione::Passo::Bloccati && f != fileArresto))
            return;
        Scrivi(passo);
        while (ferma)
            ::pause();
    });
    const auto esito = c.Compatta(file);
    Scrivi(QStringLiteral("esito %1 %2").arg(static_cast<int>(esito)).arg(c.Messaggio()));
    return 0;
}

int Cerca(const QStringList& a)
{
    DiventaNessuno();
    CFileInfoArray trovati;
    trovati.CercaFile(a.value(0), a.value(1), true, CFileInfoArray::PERCORSO_CRESCENTE, false);
    for (int i = 0; i < trovati.GetSize(); ++i)
        Scrivi(QStringLiteral("trovato ") + trovati[i].m_strPercorso);
    for (const QString& c : trovati.CartelleSaltate())
        Scrivi(QStringLiteral("saltata ") + c);
    return 0;
}

int Sincronizza(const QStringList& a)
{
    DiventaNessuno();
    CSincronizzazione s(a.value(0), a.value(1));
    const auto esito = s.Esegui();
    Scrivi(QStringLiteral("esito %1").arg(static_cast<int>(esito)));
    Scrivi(s.Messaggio());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList argomenti = app.arguments().mid(1);
    const QString modo = argomenti.value(0);
    const QStringList resto = argomenti.mid(1);
    if (modo == QLatin1String("tieni"))
        return Tieni(resto);
    if (modo == QLatin1String("scrivi"))
        return ScriviEAspetta(resto);
    if (modo == QLatin1String("compatta"))
        return Compatta(resto);
    if (modo == QLatin1String("cerca"))
        return Cerca(resto);
    if (modo == QLatin1String("sincronizza"))
        return Sincronizza(resto);
    return 2;
}
