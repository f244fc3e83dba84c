// Compaction: every row kept, the files replaced in one step, and a usable
// database whenever the work is killed.
#include "Archivio.h"
#include "CCompattazione.h"
#include "Figlio.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <memory>

namespace {

using EsitoCompattazione = CCompattazione::Esito;

const QStringList NOMI{QStringLiteral("batterie.db"), QStringLiteral("nimblang.db"), QStringLiteral("zoza.db")};

// The three databases of a data folder, the calculation one grown to a few
// MB with free pages left by deleted rows.
void Prepara(Archivio& a, bool wal)
{
    a.Copia(QStringLiteral("batterie"), NOMI[0]);
    a.Copia(QStringLiteral("nimblang"), NOMI[1]);
    const QString zoza = a.Copia(QStringLiteral("zoza"), NOMI[2]);
    Connessione c(zoza);
    ASSERT_TRUE(c.Aperta());
    c.Esegui(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500) "
                            "INSERT INTO CALCOLI (OPERATORE, DATA, GEOMETRIA, NOTE) "
                            "SELECT 'ANNA', '2024-01-01 00:00:00', i % 30, printf('%d%.3000c', i, 'n') FROM n"));
    c.Esegui(QStringLiteral("DELETE FROM CALCOLI WHERE IDCALCOLI % 4 = 0"));
    if (wal)
        c.Esegui(QStringLiteral("PRAGMA journal_mode=WAL"));
}

QStringList File(const Archivio& a)
{
    QStringList f;
    for (const QString& n : NOMI)
        f << a.File(n);
    return f;
}

QList<QByteArray> Impronte(const QStringList& file)
{
    QList<QByteArray> impronte;
    for (const QString& f : file) {
        Connessione c(f);
        EXPECT_EQ(c.Integrita(), QStringLiteral("ok")) << f.toStdString();
        impronte << c.Impronta();
    }
    return impronte;
}

} // namespace

TEST(Compattazione, KeepsEveryRowFreesTheEmptyPagesAndLeavesNoCopyBehind)
{
    Archivio a;
    Prepara(a, false);
    const QStringList file = File(a);
    const auto prima = Impronte(file);
    const qint64 dimensionePrima = QFileInfo(file[2]).size();
    ASSERT_GT(Connessione(file[2]).Valore(QStringLiteral("PRAGMA freelist_count")).toInt(), 0);

    CCompattazione c;
    QStringList passi;
    c.ImpostaOsservatore([&](const QString& f, CCompattazione::Passo p) {
        passi << QStringLiteral("%1 %2").arg(QFileInfo(f).fileName()).arg(static_cast<int>(p));
    });
    ASSERT_EQ(c.Compatta(file), EsitoCompattazione::Compattato) << c.Messaggio().toStdString();

    EXPECT_EQ(Impronte(file), prima);
    EXPECT_LT(QFileInfo(file[2]).size(), dimensionePrima * 9 / 10);
    EXPECT_EQ(Connessione(file[2]).Valore(QStringLiteral("PRAGMA freelist_count")), QStringLiteral("0"));
    for (const QString& f : file)
        EXPECT_FALSE(QFile::exists(CCompattazione::FileTemporaneo(f))) << f.toStdString();
    // Every copy is whole before the first original is replaced.
    EXPECT_LT(passi.indexOf(QStringLiteral("zoza.db 3")), passi.indexOf(QStringLiteral("batterie.db 4")));
    EXPECT_EQ(CCompattazione::FileTemporaneo(QStringLiteral("/a/b.c/zoza.db")), QStringLiteral("/a/b.c/zoza.tmp"));
}

// The journal mode lives in the file: a file the programs share in WAL mode
// comes back in WAL mode, one with a rollback journal with its own.
TEST(Compattazione, KeepsEachFilesJournalMode)
{
    for (const bool wal : {true, false}) {
        Archivio a;
        Prepara(a, wal);
        const QStringList file = File(a);
        const auto prima = Impronte(file);
        CCompattazione c;
        ASSERT_EQ(c.Compatta(file), EsitoCompattazione::Compattato) << c.Messaggio().toStdString();
        EXPECT_EQ(Impronte(file), prima);
        EXPECT_EQ(Connessione(file[2]).Valore(QStringLiteral("PRAGMA journal_mode")),
                  wal ? QStringLiteral("wal") : QStringLiteral("delete"));
        for (const QString& f : file)
            EXPECT_FALSE(QFile::exists(CCompattazione::FileTemporaneo(f) + QStringLiteral("-wal"))) << f.toStdString();
    }
}

TEST(Compattazione, AFileInUseRefusesTheWholeCompactionBeforeAnythingIsWritten)
{
    Archivio a;
    Prepara(a, false);
    const QStringList file = File(a);
    Figlio altro({QStringLiteral("tieni"), file[1], QStringLiteral("wal"), QStringLiteral("inattivo")});
    ASSERT_EQ(altro.Riga(), QStringLiteral("pronto"));
    QList<QByteArray> prima;
    for (const QString& f : file)
        prima << Contenuto(f);

    CCompattazione c;
    EXPECT_EQ(c.Compatta(file), EsitoCompattazione::Rifiutato);
    EXPECT_TRUE(c.Messaggio().startsWith(QStringLiteral("The file %1 is open in another program").arg(file[1])))
        << c.Messaggio().toStdString();
    for (qsizetype i = 0; i < file.size(); ++i) {
        EXPECT_TRUE(Contenuto(file[i]) == prima[i]) << file[i].toStdString();
        EXPECT_FALSE(QFile::exists(CCompattazione::FileTemporaneo(file[i])));
    }
}

TEST(Compattazione, RowsLeftInTheWalByACrashedProgramAreKept)
{
    Archivio a;
    Prepara(a, false);
    const QStringList file = File(a);
    const int righePrima = Connessione(file[2]).Valore(QStringLiteral("SELECT count(*) FROM CALCOLI")).toInt();
    {
        Figlio crollato({QStringLiteral("scrivi"), file[2], QStringLiteral("500")});
        ASSERT_EQ(crollato.Riga(), QStringLiteral("pronto"));
        crollato.Uccidi();
    }
    ASSERT_GT(QFileInfo(file[2] + QStringLiteral("-wal")).size(), 0);

    CCompattazione c;
    ASSERT_EQ(c.Compatta(file), EsitoCompattazione::Compattato) << c.Messaggio().toStdString();
    EXPECT_FALSE(QFile::exists(file[2] + QStringLiteral("-wal")) && QFileInfo(file[2] + QStringLiteral("-wal")).size() > 0);
    Connessione z(file[2]);
    EXPECT_EQ(z.Integrita(), QStringLiteral("ok"));
    EXPECT_EQ(z.Valore(QStringLiteral("SELECT count(*) FROM CALCOLI")).toInt(), righePrima + 500);
}

struct CasoArresto {
    const char* passo;
    int file;       // index of the file at whose step the work stops
    bool durante;   // killed while the copy is being written, not at the step
    bool wal;
};

// The prepared folders, made once per journal mode and copied for each case.
struct Originali {
    Archivio archivio;
    QList<QByteArray> impronte;
};

const Originali& Prepararti(bool wal)
{
    static std::unique_ptr<Originali> preparati[2];
    auto& o = preparati[wal ? 1 : 0];
    if (!o) {
        o = std::make_unique<Originali>();
        Prepara(o->archivio, wal);
        o->impronte = Impronte(File(o->archivio));
    }
    return *o;
}

TEST(Compattazione, KilledAtAnyMomentItLeavesEveryDatabaseUsableWithAllItsRows)
{
    const CasoArresto casi[] = {
        {"bloccati", 0, false, false},
        {"copia-iniziata", 2, true, false},
        {"copia-scritta", 2, false, false},
        {"copia-sincronizzata", 2, false, false},
        {"sostituito", 0, false, false},
        {"sostituito", 2, false, false},
        {"copia-iniziata", 2, true, true},
        {"sostituito", 2, false, true},
    };
    for (const CasoArresto& caso : casi) {
        const std::string nome = std::string(caso.passo) + (caso.durante ? " (during)" : "") + (caso.wal ? " wal" : "");
        const Originali& originali = Prepararti(caso.wal);
        Archivio a;
        const QStringList file = File(a);
        for (qsizetype i = 0; i < file.size(); ++i)
            ASSERT_TRUE(QFile::copy(File(originali.archivio)[i], file[i]));
        {
            QStringList argomenti{QStringLiteral("compatta"), QString::fromLatin1(caso.passo), QString::number(caso.file),
                                  caso.durante ? QStringLiteral("prosegui") : QStringLiteral("ferma")};
            Figlio figlio(argomenti + file);
            ASSERT_EQ(figlio.Riga(), QString::fromLatin1(caso.passo)) << nome;
            if (caso.durante) {
                const QString copia = CCompattazione::FileTemporaneo(file[caso.file]);
                QElapsedTimer t;
                t.start();
                while (QFileInfo(copia).size() == 0 && t.elapsed() < 5000) {
                }
            }
            figlio.Uccidi();
        }
        EXPECT_EQ(Impronte(file), originali.impronte) << nome;
        // The next compaction clears what the killed one left.
        CCompattazione c;
        ASSERT_EQ(c.Compatta(file), EsitoCompattazione::Compattato) << nome << ": " << c.Messaggio().toStdString();
        EXPECT_EQ(Impronte(file), originali.impronte) << nome;
        for (const QString& f : file)
            EXPECT_FALSE(QFile::exists(CCompattazione::FileTemporaneo(f))) << nome;
    }
}
