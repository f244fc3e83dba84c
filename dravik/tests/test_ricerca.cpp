// Finding the data folders, and the file operations of the compaction.
#include "CFileInfoArray.h"
#include "CFileSystem.h"
#include "Figlio.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

void CreaFile(const QString& percorso, const QByteArray& contenuto = "x")
{
    QDir().mkpath(QFileInfo(percorso).path());
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << percorso.toStdString();
    f.write(contenuto);
}

QStringList Percorsi(const CFileInfoArray& a)
{
    QStringList p;
    for (int i = 0; i < a.GetSize(); ++i)
        p << a[i].m_strPercorso;
    return p;
}

CFileInfo Voce(const char* percorso, std::uint64_t dimensione)
{
    CFileInfo v;
    v.m_strPercorso = QString::fromLatin1(percorso);
    v.m_nDimensione = dimensione;
    return v;
}

} // namespace

TEST(RicercaFile, FindsEveryDataFolderOnceInPathOrderWithoutRegardToCaseOrFollowingLinks)
{
    QTemporaryDir dir;
    const QString r = dir.path() + QLatin1Char('/');
    CreaFile(r + QStringLiteral("b/ARCHIVI/Batterie.db"));
    CreaFile(r + QStringLiteral("a/x/batterie.db"));
    CreaFile(r + QStringLiteral("a/archivi/BATTERIE.DB"));
    CreaFile(r + QStringLiteral("batterie.db"));
    CreaFile(r + QStringLiteral("a/archivi/batterie.db.bak"));
    CreaFile(r + QStringLiteral("c/zoza.db"));
    // A link back up the tree would make the search endless.
    ASSERT_TRUE(QFile::link(r, r + QStringLiteral("a/su")));

    CFileInfoArray trovati;
    std::atomic<long> conteggio{0};
    const int aggiunti = trovati.CercaFile(r, QStringLiteral("Batterie.db"), true, CFileInfoArray::PERCORSO_CRESCENTE,
                                           false, nullptr, &conteggio);

    const QStringList attesi{r + QStringLiteral("a/archivi/BATTERIE.DB"), r + QStringLiteral("a/x/batterie.db"),
                             r + QStringLiteral("b/ARCHIVI/Batterie.db"), r + QStringLiteral("batterie.db")};
    EXPECT_EQ(Percorsi(trovati), attesi);
    EXPECT_EQ(aggiunti, 4);
    EXPECT_EQ(conteggio.load(), 4);
    EXPECT_EQ(trovati[0].GetCartella(), r + QStringLiteral("a/archivi/"));
    EXPECT_EQ(trovati[0].GetUnitaCartella(), r + QStringLiteral("a/archivi/"));
    EXPECT_EQ(trovati[0].m_nDimensione, 1u);
    EXPECT_TRUE(trovati.CartelleSaltate().isEmpty());
}

TEST(RicercaFile, FolderEntriesAndNonRecursiveSearch)
{
    QTemporaryDir dir;
    const QString r = dir.path() + QLatin1Char('/');
    CreaFile(r + QStringLiteral("sotto/batterie.db"));
    CreaFile(r + QStringLiteral("batterie.db"));

    CFileInfoArray soloQui;
    EXPECT_EQ(soloQui.CercaFile(r, QStringLiteral("*.db"), false, CFileInfoArray::PERCORSO_CRESCENTE, true), 1);
    EXPECT_EQ(Percorsi(soloQui), QStringList{r + QStringLiteral("batterie.db")});

    CFileInfoArray conCartelle;
    EXPECT_EQ(conCartelle.CercaFile(r, QStringLiteral("*.db"), true, CFileInfoArray::PERCORSO_CRESCENTE, true), 3);
    EXPECT_EQ(Percorsi(conCartelle), (QStringList{r + QStringLiteral("batterie.db"), r + QStringLiteral("sotto"),
                                                 r + QStringLiteral("sotto/batterie.db")}));
}

TEST(RicercaFile, UnreadableFoldersAreSkippedAndListed)
{
    QTemporaryDir dir;
    const QString r = dir.path() + QLatin1Char('/');
    CreaFile(r + QStringLiteral("aperta/batterie.db"));
    CreaFile(r + QStringLiteral("chiusa/batterie.db"));
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    ::chmod(QFile::encodeName(r + QStringLiteral("aperta")).constData(), 0755);
    ::chmod(QFile::encodeName(r + QStringLiteral("aperta/batterie.db")).constData(), 0644);
    ::chmod(QFile::encodeName(r + QStringLiteral("chiusa")).constData(), 0);

    // Searched as an unprivileged user: root reads every folder.
    Figlio figlio({QStringLiteral("cerca"), r, QStringLiteral("batterie.db")});
    const QStringList righe = figlio.TutteLeRighe();
    ::chmod(QFile::encodeName(r + QStringLiteral("chiusa")).constData(), 0755);

    EXPECT_EQ(righe, (QStringList{QStringLiteral("trovato ") + r + QStringLiteral("aperta/batterie.db"),
                                  QStringLiteral("saltata ") + r + QStringLiteral("chiusa/")}));
}

TEST(RicercaFile, AbortFlagAlreadySetSkipsTheFiles)
{
    QTemporaryDir dir;
    CreaFile(dir.path() + QStringLiteral("/batterie.db"));
    CreaFile(dir.path() + QStringLiteral("/sotto/batterie.db"));
    const std::atomic<int> interrompi{1};
    CFileInfoArray trovati;
    EXPECT_EQ(trovati.CercaFile(dir.path() + QLatin1Char('/'), QStringLiteral("batterie.db"), true,
                                CFileInfoArray::PERCORSO_CRESCENTE, false, &interrompi),
              0);
    EXPECT_EQ(trovati.GetSize(), 0);
}

struct CasoOrdine {
    int ordine;
    std::vector<CFileInfo> voci;
    QStringList attesi;
    int ultimoIndice;
};

TEST(RicercaFile, InsertionKeepsTheOrderAndPutsANewEntryBeforeEqualKeys)
{
    const CasoOrdine casi[] = {
        {CFileInfoArray::DIMENSIONE_CRESCENTE, {Voce("p", 10), Voce("q", 5), Voce("r", 10)}, {"q", "r", "p"}, 1},
        {CFileInfoArray::DIMENSIONE_DECRESCENTE, {Voce("p", 5), Voce("q", 10), Voce("r", 5)}, {"q", "r", "p"}, 1},
        {CFileInfoArray::PERCORSO_CRESCENTE, {Voce("b", 0), Voce("a", 0), Voce("B", 0)}, {"B", "a", "b"}, 0},
        {CFileInfoArray::PERCORSO_DECRESCENTE, {Voce("b", 0), Voce("a", 0), Voce("c", 0)}, {"c", "b", "a"}, 0},
        {7, {Voce("b", 3), Voce("a", 1), Voce("c", 2)}, {"b", "a", "c"}, 2},
    };
    for (const auto& caso : casi) {
        CFileInfoArray a;
        int ultimo = -1;
        for (const auto& v : caso.voci)
            ultimo = a.InserisciOrdinato(v, caso.ordine);
        EXPECT_EQ(Percorsi(a), caso.attesi) << "order " << caso.ordine;
        EXPECT_EQ(ultimo, caso.ultimoIndice) << "order " << caso.ordine;
    }
}

TEST(RicercaFile, TimesBefore1900AreZero)
{
    // Memory file systems keep times far before 1970; ext4 stops at 1901.
    if (!QFileInfo(QStringLiteral("/dev/shm")).isDir())
        GTEST_SKIP() << "no /dev/shm to hold a file dated 1601";
    QTemporaryDir dir(QStringLiteral("/dev/shm/dravik-XXXXXX"));
    const QString vecchio = dir.path() + QStringLiteral("/vecchio.db");
    CreaFile(vecchio);
    // 1601-01-01, the earliest time of some file systems.
    const struct timespec tempi[2] = {{-11644473600LL, 0}, {-11644473600LL, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(vecchio).constData(), tempi, 0), 0);
    CreaFile(dir.path() + QStringLiteral("/nuovo.db"));

    CFileInfoArray a;
    a.CercaFile(dir.path() + QLatin1Char('/'), QStringLiteral("*.db"), false, CFileInfoArray::PERCORSO_CRESCENTE, false);
    ASSERT_EQ(a.GetSize(), 2);
    EXPECT_GT(a[0].m_tUltimaScrittura, 1'600'000'000);
    EXPECT_EQ(a[1].m_tUltimaScrittura, 0);
    EXPECT_EQ(a[1].m_tUltimoAccesso, 0);
    EXPECT_EQ(CFileInfo().m_dwAttributi, 0xFFFFFFFFu);
}

TEST(FileSystem, RinominaNeverReplacesAnExistingFile)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.tmp"));
    const QString b = dir.filePath(QStringLiteral("b.mdb"));
    CreaFile(a, "nuovo");
    CreaFile(b, "vecchio");

    EXPECT_FALSE(CFileSystem::Rinomina(a, b));
    EXPECT_EQ(QFile(a).size(), 5);
    EXPECT_EQ(QFile(b).size(), 7);
    EXPECT_TRUE(CFileSystem::Rinomina(a, a));
    EXPECT_FALSE(CFileSystem::Rinomina(dir.filePath(QStringLiteral("manca")), dir.filePath(QStringLiteral("c"))));

    ASSERT_TRUE(CFileSystem::Elimina(b));
    EXPECT_FALSE(CFileSystem::Esiste(b));
    EXPECT_FALSE(CFileSystem::Elimina(b));
    EXPECT_TRUE(CFileSystem::Rinomina(a, b));
    EXPECT_TRUE(CFileSystem::Esiste(b));
    EXPECT_FALSE(CFileSystem::Esiste(a));
}

TEST(FileSystem, TrovaMatchesEveryPartOfTheNameWithoutRegardToCase)
{
    QTemporaryDir dir;
    const QString r = dir.path() + QLatin1Char('/');
    CreaFile(r + QStringLiteral("ARCHIVI/Zoza.db"));
    CreaFile(r + QStringLiteral("report/lumo/lumocon1.grd"));

    EXPECT_EQ(CFileSystem::Trova(r + QStringLiteral("ARCHIVI"), QStringLiteral("zoza.db")),
              r + QStringLiteral("ARCHIVI/Zoza.db"));
    EXPECT_EQ(CFileSystem::Trova(r + QStringLiteral("ARCHIVI/"), QStringLiteral("../REPORT/LUMO/lumocon1.grd")),
              r + QStringLiteral("ARCHIVI/../report/lumo/lumocon1.grd"));
    // A name found nowhere comes back as asked.
    EXPECT_EQ(CFileSystem::Trova(r, QStringLiteral("HRecPrj.db")), r + QStringLiteral("HRecPrj.db"));
}

TEST(FileSystem, SostituisciPutsTheNewFileInPlaceWithTheOldPermissions)
{
    QTemporaryDir dir;
    const QString nuovo = dir.filePath(QStringLiteral("zoza.tmp"));
    const QString vecchio = dir.filePath(QStringLiteral("zoza.db"));
    CreaFile(nuovo, "compattato");
    CreaFile(vecchio, "originale");
    ::chmod(QFile::encodeName(vecchio).constData(), 0640);
    ::chmod(QFile::encodeName(nuovo).constData(), 0600);

    ASSERT_TRUE(CFileSystem::Sostituisci(nuovo, vecchio));
    EXPECT_FALSE(CFileSystem::Esiste(nuovo));
    QFile f(vecchio);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("compattato"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(vecchio).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}
