// The maintenance tool's check of a large calculation database: an old
// structure (a missing index, missing columns, an out-of-date saved query)
// and rows without edition or year, about 100 MB, brought in line with its
// template, repaired, and then compacted with the other databases of its
// folder. The database is generated here, once per run.
#include "CCompattazione.h"
#include "CSincronizzazione.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

QString Modello(const char* nome)
{
    return QStringLiteral(PLUVINA_TEMPLATE_DIR "/%1.db").arg(QLatin1String(nome));
}

bool Esegui(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(q.lastError().text()));
    return false;
}

// A plausible value for every column of a table, by its declared type.
QString Valori(QSqlDatabase& db, const QString& tabella)
{
    QStringList colonne, valori;
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT name, type, pk FROM pragma_table_info('%1') ORDER BY cid").arg(tabella));
    while (q.next()) {
        const QString nome = q.value(0).toString();
        const QString tipo = q.value(1).toString().toUpper();
        QString valore;
        if (q.value(2).toInt() == 1)
            valore = QStringLiteral("NULL");
        else if (nome.compare(QLatin1String("DATA"), Qt::CaseInsensitive) == 0)
            valore = QStringLiteral("printf('%d-%02d-%02d 10:00:00', 2005 + i % 20, 1 + i % 12, 1 + i % 28)");
        else if (nome.compare(QLatin1String("Ditta"), Qt::CaseInsensitive) == 0)
            valore = QStringLiteral("CASE WHEN i % 3 = 0 THEN NULL ELSE 1 + i % 3 END");
        else if (nome.compare(QLatin1String("ANNO"), Qt::CaseInsensitive) == 0)
            valore = QStringLiteral("CASE WHEN i % 4 = 0 THEN 0 ELSE 2005 + i % 20 END");
        else if (nome.compare(QLatin1String("GEOMETRIA"), Qt::CaseInsensitive) == 0)
            valore = QStringLiteral("CASE i % 8 WHEN 0 THEN 1 WHEN 1 THEN 2 WHEN 2 THEN 6 WHEN 3 THEN 13 "
                                    "WHEN 4 THEN 83 WHEN 5 THEN 84 WHEN 6 THEN 85 ELSE 94 END");
        else if (tipo == QLatin1String("TEXT"))
            valore = QStringLiteral("printf('%s %d', '%1', i % 500)").arg(nome);
        else if (tipo == QLatin1String("INTEGER"))
            valore = QStringLiteral("abs(random() % 1000)");
        else
            valore = QStringLiteral("abs(random() % 1000000) / 100.0");
        colonne << QLatin1Char('[') + nome + QLatin1Char(']');
        valori << valore;
    }
    return QStringLiteral("(%1) SELECT %2 FROM n").arg(colonne.join(QLatin1Char(',')), valori.join(QLatin1Char(',')));
}

// The old calculation database and its folder's other databases, made once.
struct Archivio {
    QTemporaryDir dir;
    QString vecchio;

    Archivio()
    {
        vecchio = dir.filePath(QStringLiteral("vecchio.db"));
        QFile::copy(Modello("nimbzap"), vecchio);
        QFile::setPermissions(vecchio, QFile::ReadOwner | QFile::WriteOwner);
        QFile::copy(Modello("batterie"), dir.filePath(QStringLiteral("batterie.db")));
        QFile::copy(Modello("nimblang"), dir.filePath(QStringLiteral("nimblang.db")));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("genera"));
            db.setDatabaseName(vecchio);
            db.open();
            Esegui(db, QStringLiteral("PRAGMA journal_mode=OFF"));
            Esegui(db, QStringLiteral("BEGIN"));
            const struct {
                const char* tabella;
                int righe;
            } tabelle[] = {{"CALCOLI", 40000}, {"CALCOLICOND", 14000}, {"CALCOLIEVAP", 14000}, {"RISULTATI", 40000}};
            for (const auto& t : tabelle) {
                const QString tabella = QString::fromLatin1(t.tabella);
                const QString valori = Valori(db, tabella);
                Esegui(db, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                          "INSERT INTO [%2] %3")
                               .arg(t.righe)
                               .arg(tabella, valori));
            }
            Esegui(db, QStringLiteral("COMMIT"));
            for (const char* sql : {"DROP INDEX CALCOLI_OPERATORE", "DROP INDEX RISULTATI_CALCOLO",
                                    "ALTER TABLE CALCOLI DROP COLUMN PLAV", "ALTER TABLE CALCOLI DROP COLUMN PMAX",
                                    "UPDATE QUERY_SALVATE SET TESTO = 'SELECT 1' WHERE NOME = 'CALCOLI PER IDCALCOLO'",
                                    "PRAGMA journal_mode=DELETE"})
                Esegui(db, QString::fromLatin1(sql));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("genera"));
    }
};

Archivio& LoArchivio()
{
    static Archivio archivio;
    return archivio;
}

void BM_ControlloECompattazione100MB(benchmark::State& stato)
{
    Archivio& a = LoArchivio();
    const QString zoza = a.dir.filePath(QStringLiteral("zoza.db"));
    const QStringList file{a.dir.filePath(QStringLiteral("batterie.db")), a.dir.filePath(QStringLiteral("nimblang.db")), zoza};
    for (auto _ : stato) {
        stato.PauseTiming();
        QFile::remove(zoza);
        QFile::copy(a.vecchio, zoza);
        stato.ResumeTiming();

        CSincronizzazione s(zoza, Modello("nimbzap"));
        s.RiparaDati(file[0]);
        if (s.Esegui() != CSincronizzazione::Esito::Aggiornato)
            stato.SkipWithError(qPrintable(s.Messaggio()));
        CCompattazione c;
        if (c.Compatta(file) != CCompattazione::Esito::Compattato)
            stato.SkipWithError(qPrintable(c.Messaggio()));
    }
    stato.counters["MB"] = static_cast<double>(QFileInfo(a.vecchio).size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ControlloECompattazione100MB)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
