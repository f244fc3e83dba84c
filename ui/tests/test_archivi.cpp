#include "AmbienteUi.h"
#include "CArLinguaggi.h"
#include "CDAOCombo.h"
#include "CArchiviSheet.h"
#include "CModelloTesti.h"
#include "CNuovaLinguaDlg.h"
#include "CTrovaSostituisci.h"
#include "Schermate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

class Archivi : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_ambiente = std::make_unique<CAmbienteUi>();
        ASSERT_TRUE(m_ambiente->Avviato());
        m_foglio = std::make_unique<CArchiviSheet>(QStringLiteral("Gestione archivi"), nullptr, 0);
        m_foglio->resize(900, 600);
    }

    CModelloTesti& Modello() { return *m_foglio->Pagina()->Modello(); }

    // The row of a text id.
    int Riga(int id)
    {
        for (int r = 0; r < Modello().rowCount(); ++r) {
            if (Modello().index(r, CModelloTesti::COL_ID).data().toInt() == id)
                return r;
        }
        return -1;
    }
    QString Cella(int id, int colonna) { return Modello().index(Riga(id), colonna).data().toString(); }
    void Scrivi(int id, int colonna, const QString& testo)
    {
        Modello().setData(Modello().index(Riga(id), colonna), testo);
    }
    QString InArchivio(const QString& tabella, int id)
    {
        return m_ambiente
            ->Valore(QStringLiteral("nimblang"),
                     QStringLiteral("SELECT DESCR FROM %1 WHERE IDDESCR = %2")
                         .arg(CModelloTesti::Identificatore(tabella))
                         .arg(id))
            .toString();
    }

    void ScegliLingua(const QString& lingua)
    {
        QComboBox* elenco = m_foglio->Pagina()->ElencoLingue();
        elenco->setCurrentText(lingua);
        m_foglio->Pagina()->OnCambioLingua();
    }

    std::unique_ptr<CAmbienteUi> m_ambiente;
    std::unique_ptr<CArchiviSheet> m_foglio;
};

TEST_F(Archivi, ITestiStannoAffiancati)
{
    EXPECT_EQ(m_foglio->windowTitle(), QStringLiteral("Archivi"));
    EXPECT_EQ(Modello().NumeroColonneTesto(), 2);
    EXPECT_EQ(Cella(230, CModelloTesti::COL_ITALIANO), QStringLiteral("Esci"));
    EXPECT_EQ(Cella(230, CModelloTesti::COL_INGLESE), QStringLiteral("Exit"));
    QTableView* griglia = m_foglio->Pagina()->Griglia();
    EXPECT_TRUE(griglia->isColumnHidden(CModelloTesti::COL_GRUPPO));
    EXPECT_TRUE(griglia->isColumnHidden(CModelloTesti::COL_ID));
    EXPECT_EQ(Modello().headerData(CModelloTesti::COL_INGLESE, Qt::Horizontal).toString(), QStringLiteral("English"));
    // A double click starts no edit.
    EXPECT_FALSE(griglia->editTriggers() & QAbstractItemView::DoubleClicked);
    EXPECT_EQ(m_foglio->Pagina()->ElencoLingue()->currentText(), QStringLiteral("Italiano"));
    m_foglio->show();
    SalvaSchermata(m_foglio.get(), QStringLiteral("archivi"));
}

TEST(ArchiviInInglese, ILaPaginaParlaLaLinguaDiLavoro)
{
    CAmbienteUi ambiente(AvvioUi{DITTA_JOV, QStringLiteral("English"), {}});
    CArchiviSheet foglio(QStringLiteral("Gestione archivi"), nullptr, 0);
    EXPECT_EQ(foglio.windowTitle(), QStringLiteral("Archives"));
    EXPECT_EQ(foglio.Pagina()->ElencoLingue()->currentText(), QStringLiteral("English"));
    EXPECT_EQ(foglio.Pagina()->Modello()->Lingua(), QStringLiteral("English"));
    foglio.resize(900, 600);
    foglio.show();
    SalvaSchermata(&foglio, QStringLiteral("archivi-inglese"));
}

TEST_F(Archivi, AnnullaNonToccaLArchivio)
{
    Scrivi(230, CModelloTesti::COL_ITALIANO, QStringLiteral("Uscita"));
    Scrivi(230, CModelloTesti::COL_INGLESE, QStringLiteral("Quit"));
    EXPECT_EQ(Cella(230, CModelloTesti::COL_ITALIANO), QStringLiteral("Uscita"));
    EXPECT_EQ(InArchivio(QStringLiteral("Italiano"), 230), QStringLiteral("Esci"));
    m_foglio->reject();
    m_foglio.reset();
    EXPECT_EQ(InArchivio(QStringLiteral("Italiano"), 230), QStringLiteral("Esci"));
    EXPECT_EQ(InArchivio(QStringLiteral("English"), 230), QStringLiteral("Exit"));
}

TEST_F(Archivi, OkScriveTuttoInUnaVolta)
{
    Scrivi(230, CModelloTesti::COL_ITALIANO, QStringLiteral("Uscita"));
    Scrivi(240, CModelloTesti::COL_INGLESE, QStringLiteral("Leave the program"));
    // Typing back the stored text is no edit.
    Scrivi(250, CModelloTesti::COL_ITALIANO, QStringLiteral("Nuovo calcolo"));
    m_foglio->accept();
    EXPECT_EQ(m_foglio->result(), QDialog::Accepted);
    EXPECT_EQ(InArchivio(QStringLiteral("Italiano"), 230), QStringLiteral("Uscita"));
    EXPECT_EQ(InArchivio(QStringLiteral("English"), 240), QStringLiteral("Leave the program"));
    EXPECT_FALSE(Modello().Modificato());
    // The working language reads the new text at once.
    EXPECT_EQ(g_language.GetText(230), QStringLiteral("Uscita"));
}

// A new language starts as a copy of the Italian texts; it is made, with
// every edit, when the sheet is confirmed, and not at all on Cancel.
TEST_F(Archivi, UnaNuovaLinguaNasceComeCopiaDellItaliano)
{
    CNuovaLinguaDlg nome([this](const QString& n) { return Modello().ValidaNuovaLingua(n); });
    nome.CampoNome()->setText(QStringLiteral("  "));
    nome.accept();
    EXPECT_EQ(nome.result(), QDialog::Rejected);
    for (const char* esistente : {"english", "VALUTE"}) {
        nome.CampoNome()->setText(QString::fromLatin1(esistente));
        nome.accept();
        EXPECT_EQ(nome.result(), QDialog::Rejected) << esistente;
    }
    EXPECT_EQ(m_ambiente->m_mostrati.size(), 3u);

    m_ambiente->m_modale = [](QDialog& d) {
        static_cast<CNuovaLinguaDlg&>(d).CampoNome()->setText(QStringLiteral("Deutsch \"neu\" [1]"));
        d.accept();
        return d.result();
    };
    m_foglio->Pagina()->OnNuovaLingua();
    const QString lingua = QStringLiteral("Deutsch \"neu\" [1]");
    EXPECT_EQ(Modello().Lingua(), lingua);
    EXPECT_EQ(Modello().NumeroColonneTesto(), 3);
    EXPECT_EQ(Modello().headerData(CModelloTesti::COL_TERZA, Qt::Horizontal).toString(), lingua);
    EXPECT_EQ(Cella(230, CModelloTesti::COL_TERZA), QStringLiteral("Esci"));
    Scrivi(230, CModelloTesti::COL_TERZA, QStringLiteral("Beenden"));
    EXPECT_FALSE(m_ambiente->Valore(QStringLiteral("nimblang"),
                                    QStringLiteral("SELECT 1 FROM LINGUAGGI WHERE DESCR = 'Deutsch \"neu\" [1]'"))
                     .isValid());

    m_foglio->accept();
    EXPECT_EQ(InArchivio(lingua, 230), QStringLiteral("Beenden"));
    EXPECT_EQ(InArchivio(lingua, 240), QStringLiteral("Esci dal programma"));
    EXPECT_EQ(m_ambiente->Valore(QStringLiteral("nimblang"),
                                 QStringLiteral("SELECT IDLANG FROM LINGUAGGI WHERE DESCR = 'Deutsch \"neu\" [1]'"))
                  .toInt(),
              3);
}

TEST_F(Archivi, UnaTerzaLinguaHaLaSuaColonnaAncheDoveMancanoITesti)
{
    m_ambiente->Esegui(QStringLiteral("nimblang"),
                       {QStringLiteral("CREATE TABLE Francais (IDGRUPPO INTEGER, IDDESCR INTEGER PRIMARY KEY, DESCR TEXT)"),
                        QStringLiteral("INSERT INTO Francais VALUES (0, 230, 'Quitter')"),
                        QStringLiteral("INSERT INTO LINGUAGGI VALUES (3, 'Francais')")});
    m_foglio = std::make_unique<CArchiviSheet>(QStringLiteral("Gestione archivi"), nullptr, 0);
    ScegliLingua(QStringLiteral("Francais"));
    EXPECT_EQ(Modello().NumeroColonneTesto(), 3);
    EXPECT_EQ(Cella(230, CModelloTesti::COL_TERZA), QStringLiteral("Quitter"));
    EXPECT_EQ(Cella(240, CModelloTesti::COL_TERZA), QString());
    Scrivi(240, CModelloTesti::COL_TERZA, QStringLiteral("Quitter le programme"));
    // The edit stays across a change of language until the sheet is confirmed.
    ScegliLingua(QStringLiteral("English"));
    EXPECT_EQ(Modello().NumeroColonneTesto(), 2);
    ScegliLingua(QStringLiteral("Francais"));
    EXPECT_EQ(Cella(240, CModelloTesti::COL_TERZA), QStringLiteral("Quitter le programme"));
    m_foglio->accept();
    EXPECT_EQ(InArchivio(QStringLiteral("Francais"), 240), QStringLiteral("Quitter le programme"));
    EXPECT_EQ(m_ambiente->Valore(QStringLiteral("nimblang"), QStringLiteral("SELECT IDGRUPPO FROM Francais WHERE IDDESCR = 240"))
                  .toInt(),
              0);
}

// One failed write keeps the whole archive as it was and the edits on screen.
TEST_F(Archivi, UnSalvataggioFallitoNonCambiaNulla)
{
    m_ambiente->Esegui(QStringLiteral("nimblang"),
                       {QStringLiteral("CREATE TABLE Rotta (IDGRUPPO INTEGER, IDDESCR INTEGER, DESCR TEXT)"),
                        QStringLiteral("INSERT INTO LINGUAGGI VALUES (3, 'Rotta')")});
    m_foglio = std::make_unique<CArchiviSheet>(QStringLiteral("Gestione archivi"), nullptr, 0);
    Scrivi(230, CModelloTesti::COL_ITALIANO, QStringLiteral("Uscita"));
    ScegliLingua(QStringLiteral("Rotta"));
    Scrivi(240, CModelloTesti::COL_TERZA, QStringLiteral("x"));
    m_foglio->accept();
    EXPECT_NE(m_foglio->result(), QDialog::Accepted);
    EXPECT_FALSE(m_ambiente->m_mostrati.empty());
    EXPECT_EQ(InArchivio(QStringLiteral("Italiano"), 230), QStringLiteral("Esci"));
    EXPECT_TRUE(Modello().Modificato());
    EXPECT_EQ(Cella(230, CModelloTesti::COL_ITALIANO), QStringLiteral("Uscita"));
}

TEST_F(Archivi, UnaLinguaSenzaTestiLasciaLaGrigliaComEra)
{
    m_ambiente->Esegui(QStringLiteral("nimblang"), {QStringLiteral("INSERT INTO LINGUAGGI VALUES (3, 'Fantasma')")});
    m_foglio = std::make_unique<CArchiviSheet>(QStringLiteral("Gestione archivi"), nullptr, 0);
    ScegliLingua(QStringLiteral("Fantasma"));
    EXPECT_EQ(Modello().Lingua(), QStringLiteral("Italiano"));
    EXPECT_EQ(m_foglio->Pagina()->ElencoLingue()->currentText(), QStringLiteral("Italiano"));
    EXPECT_FALSE(m_ambiente->m_mostrati.empty());
    // A name that is not in the language list is never put into SQL.
    EXPECT_FALSE(Modello().Carica(QStringLiteral("Italiano; DROP TABLE English")));
}

TEST_F(Archivi, TrovaESostituisci)
{
    CTrovaSostituisci trova(m_foglio->Pagina()->Griglia(), true);
    trova.CampoTrova()->setText(QStringLiteral("esci dal"));
    ASSERT_TRUE(trova.TrovaSuccessivo());
    EXPECT_EQ(m_foglio->Pagina()->Griglia()->currentIndex().data().toString(), QStringLiteral("Esci dal programma"));
    trova.CampoSostituisci()->setText(QStringLiteral("Chiudi il"));
    trova.Sostituisci();
    EXPECT_EQ(Cella(240, CModelloTesti::COL_ITALIANO), QStringLiteral("Chiudi il programma"));
    trova.Maiuscole()->setChecked(true);
    trova.CampoTrova()->setText(QStringLiteral("exit"));
    EXPECT_FALSE(trova.TrovaSuccessivo());
    trova.CampoTrova()->setText(QStringLiteral("Exit"));
    trova.CampoSostituisci()->setText(QStringLiteral("Leave"));
    EXPECT_GE(trova.SostituisciTutto(), 2);
    EXPECT_EQ(Cella(230, CModelloTesti::COL_INGLESE), QStringLiteral("Leave"));
    // Nothing reached the archive.
    EXPECT_EQ(InArchivio(QStringLiteral("English"), 230), QStringLiteral("Exit"));
}

} // namespace
