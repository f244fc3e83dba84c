// Registering the shipped report layouts in the list the print dialogs read.
#include "Archivio.h"
#include "CFileSystem.h"
#include "CRegistrazioneReport.h"
#include "Figlio.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using EsitoReport = CRegistrazioneReport::Esito;

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_batterie = m_archivio.Copia(QStringLiteral("batterie"), QStringLiteral("batterie.db"));
        m_zoza = m_archivio.Copia(QStringLiteral("zoza"), QStringLiteral("zoza.db"));
    }
    QString CartellaReport() const { return m_archivio.Cartella() + QStringLiteral("../report/"); }
    void CreaLayout()
    {
        // The folder's case as the installation wrote it.
        QDir().mkpath(m_archivio.Radice() + QStringLiteral("report/lumo"));
        QFile f(m_archivio.Radice() + QStringLiteral("report/lumo/lumocon1.grd"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("layout");
    }

    Archivio m_archivio;
    QString m_batterie;
    QString m_zoza;
};

} // namespace

TEST_F(ReportTest, TheLayoutIsRegisteredOnceWhereThePrintDialogFindsIt)
{
    CreaLayout();
    const QByteArray zozaPrima = Contenuto(m_zoza);
    CRegistrazioneReport r;
    ASSERT_EQ(r.Registra(m_batterie, CartellaReport()), EsitoReport::Registrati) << r.Messaggio().toStdString();
    EXPECT_EQ(r.Aggiunti(), 1);
    ASSERT_EQ(r.Registra(m_batterie, CartellaReport()), EsitoReport::Registrati);
    EXPECT_EQ(r.Aggiunti(), 0);

    // The print dialog lists the condenser reports (kind 3) of the running
    // edition through the coil database's saved query, and looks the chosen
    // layout up under that edition's report folder.
    Connessione c(m_batterie);
    const QString query = c.Valore(QStringLiteral("SELECT TESTO FROM QUERY_SALVATE WHERE NOME = ?"),
                                   {QStringLiteral("ELENCO REPORT PER TIPOREPORT E DITTA")});
    int trovati = 0;
    for (int ditta = 1; ditta <= 3; ++ditta) {
        for (const auto& riga : c.Righe(QString(query).replace(QStringLiteral("?1"), QStringLiteral("?")).replace(QStringLiteral("?2"), QStringLiteral("?")),
                                        {3, ditta})) {
            if (riga[1] != QLatin1String("lumocon1.grd"))
                continue;
            ++trovati;
            EXPECT_EQ(riga[0], QStringLiteral("73060"));
            EXPECT_TRUE(QFileInfo(CFileSystem::Trova(CartellaReport(), CRegistrazioneReport::CartellaEdizione(ditta) + riga[1])).isFile())
                << "edition " << ditta;
        }
    }
    EXPECT_EQ(trovati, 1);
    EXPECT_TRUE(Contenuto(m_zoza) == zozaPrima);
}

TEST_F(ReportTest, WithoutTheLayoutNothingIsAdded)
{
    CRegistrazioneReport r;
    ASSERT_EQ(r.Registra(m_batterie, CartellaReport()), EsitoReport::Registrati);
    EXPECT_EQ(r.Aggiunti(), 0);
    // The list's rows counted, the layout looked for named with its folder.
    const QString elencati =
        Connessione(m_batterie).Valore(QStringLiteral("SELECT count(*) FROM [ELENCO PROSPETTI DI STAMPA]"));
    EXPECT_NE(elencati, QStringLiteral("0"));
    EXPECT_TRUE(r.Resoconto().contains(QStringLiteral("holds %1 reports.").arg(elencati))) << r.Resoconto().toStdString();
    EXPECT_TRUE(r.Resoconto().contains(
        QStringLiteral("Not added, their layout is not in %1: LUMO/lumocon1.grd.").arg(CartellaReport())))
        << r.Resoconto().toStdString();
    EXPECT_FALSE(r.Resoconto().contains(QStringLiteral("Already listed"))) << r.Resoconto().toStdString();
    EXPECT_EQ(Connessione(m_batterie).Valore(QStringLiteral("SELECT count(*) FROM [ELENCO PROSPETTI DI STAMPA] "
                                                            "WHERE NOMEREPORT = 'lumocon1.grd'")),
              QStringLiteral("0"));
}

// A damaged coil database: refused, named, and nothing written into it.
TEST_F(ReportTest, ADamagedCoilDatabaseIsNamedAndLeftAsItWas)
{
    CreaLayout();
    {
        Connessione c(m_batterie);
        const QString pagina = c.Valore(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'ELENCO PROSPETTI DI STAMPA'"));
        const QString dimensione = c.Valore(QStringLiteral("PRAGMA page_size"));
        QFile f(m_batterie);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek((pagina.toLongLong() - 1) * dimensione.toLongLong()));
        f.write(QByteArray(64, '\xA5'));
    }
    const QByteArray prima = Contenuto(m_batterie);
    CRegistrazioneReport r;
    EXPECT_EQ(r.Registra(m_batterie, CartellaReport()), EsitoReport::Fallito);
    EXPECT_TRUE(r.Messaggio().contains(m_batterie)) << r.Messaggio().toStdString();
    EXPECT_TRUE(r.Messaggio().contains(QStringLiteral("is damaged"))) << r.Messaggio().toStdString();
    EXPECT_EQ(r.Aggiunti(), 0);
    EXPECT_TRUE(Contenuto(m_batterie) == prima);
}

TEST_F(ReportTest, ACoilDatabaseInUseIsRefused)
{
    CreaLayout();
    Figlio altro({QStringLiteral("tieni"), m_batterie, QStringLiteral("wal"), QStringLiteral("inattivo")});
    ASSERT_EQ(altro.Riga(), QStringLiteral("pronto"));
    const QByteArray prima = Contenuto(m_batterie);
    CRegistrazioneReport r;
    EXPECT_EQ(r.Registra(m_batterie, CartellaReport()), EsitoReport::Rifiutato);
    EXPECT_TRUE(r.Messaggio().contains(m_batterie));
    EXPECT_TRUE(Contenuto(m_batterie) == prima);
}
