/*
 * Runs stored offers through the price rules again and lists the runs kept in a test database. The
 * constructor builds a chain of its own, rules, then pricer, then test runner, so a run does not
 * use the rules of an open document. OnEseguiTest makes a new run and OnConfrontaTest compares an
 * earlier one with the valid test. Both show the resulting message and then call CaricaProve, so
 * that the list matches the database. g_nDitta selects the customer throughout.
 */
#include "CDlgAutoTestCommon.h"

#include "ADORecSet.h"
#include "CDAOCombo.h"
#include "CGenGridWnd.h"
#include "CJov.h"
#include "CParametriGriglia.h"
#include "CPluvinaApp.h"
#include "CStileCella.h"
#include "CTestOfferte.h"
#include "DatiCalcolo.h"
#include "Interazione.h"
#include "TestiPrezzi.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Grid columns, counted from 1. The order is tied to the title texts, which the constructor
// numbers consecutively from 222204 for COL_DATA to 222208 for COL_IDTEST; a column put in between
// shifts the titles after it.
enum ColonnaProva : int { COL_DATA = 1, COL_RISULTATO, COL_UTENTE, COL_VERSIONE, COL_IDTEST, COL_ULTIMA = COL_IDTEST };

} // namespace

CDlgAutoTestCommon::CDlgAutoTestCommon(CAmbientePrezzi ambiente, const QString& databaseTest, QWidget* genitore)
    : QDialog(genitore), m_ambiente(std::move(ambiente)), m_righe(std::make_unique<CParametriGriglia>())
{
    // The pricer is built on these rules and the test runner on the pricer and m_test, so they are
    // created in this order. The members are declared in the same order, which destroys the runner
    // first and the database connection after it.
    m_regole = std::make_unique<CJov>();
    m_regole->ImpostaConnessioni(m_ambiente.connBatterie, m_ambiente.connPrezzi);
    m_prezzatore = std::make_unique<CPrezzatore>(*m_regole, m_ambiente.connBatterie);
    m_prova = std::make_unique<CTestOfferte>(m_test, *m_prezzatore);

    auto* griglia = new QGridLayout(this);
    m_clienti = new CDAOCombo(this);
    m_esegui = new QPushButton(TestoPrezzi(222200), this);
    m_confronta = new QPushButton(TestoPrezzi(222201), this);
    auto* chiudi = new QPushButton(TestoPrezzi(222202), this);
    m_prove = new CGenGridWnd(this);
    m_stato = new QPlainTextEdit(this);
    m_stato->setReadOnly(true);
    griglia->addWidget(new QLabel(TestoPrezzi(20010), this), 0, 0);
    griglia->addWidget(m_clienti, 0, 1, 1, 2);
    griglia->addWidget(new QLabel(TestoPrezzi(222203), this), 1, 0);
    griglia->addWidget(m_prove, 2, 0, 1, 3);
    griglia->addWidget(m_stato, 3, 0, 1, 3);
    griglia->addWidget(m_esegui, 4, 0);
    griglia->addWidget(m_confronta, 4, 1);
    griglia->addWidget(chiudi, 4, 2);
    resize(720, 560);

    m_righe->SetNumeroColonne(COL_ULTIMA);
    m_righe->SetSolaLettura(true);
    // Date, result, user, version, test number.
    for (int c = COL_DATA; c <= COL_ULTIMA; ++c)
        m_righe->SetTesto(0, c, TestoPrezzi(222204 + c - COL_DATA));
    m_righe->SetLarghezzaColonna(COL_DATA, 170);
    m_prove->SetParametri(m_righe.get());

    connect(m_esegui, &QPushButton::clicked, this, [this] { OnEseguiTest(); });
    connect(m_confronta, &QPushButton::clicked, this, [this] { OnConfrontaTest(); });
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);

    // Without the database the dialog still opens, with the reason in the status box and both test
    // buttons disabled; the lists stay empty.
    if (!m_test.Open(databaseTest)) {
        m_stato->setPlainText(TestoPrezzi(222209).arg(databaseTest));
        m_esegui->setEnabled(false);
        m_confronta->setEnabled(false);
        return;
    }
    m_clienti->SetColumns(&m_test, 0, 1);
    m_clienti->Open(QStringLiteral("SELECT IDCLPROG, [DESC], PATHTESTMDB, PATHTESTRESULT FROM [ELENCO CLIENTI PER TEST] "
                                   "WHERE IDCLPROG = %1 ORDER BY [DESC]")
                        .arg(g_nDitta),
                    CDAOCombo::SORGENTE_SQL);
    m_clienti->Load();
    if (m_clienti->count() > 0)
        m_clienti->setCurrentIndex(0);
    CaricaProve();
}

CDlgAutoTestCommon::~CDlgAutoTestCommon() = default;

void CDlgAutoTestCommon::Apri(QWidget* frame)
{
    CDlgAutoTestCommon dialogo(CAmbientePrezzi::Applicazione(), QDir::current().filePath(QStringLiteral("testDB.udl")),
                               frame);
    EseguiModale(dialogo);
}

// Rebuilds the list from the stored runs, newest first. The rows are removed before the query, so
// a query that fails leaves an empty list instead of an outdated one.
void CDlgAutoTestCommon::CaricaProve()
{
    ADORecSet rs(&m_test);
    m_righe->SetNumeroRighe(0);
    if (!rs.OpenSql(adOpenStatic, QStringLiteral("SELECT DATA, RESULT, USERNAME, VERSIONE, IDTEST FROM [TEST MAIN] "
                                                 "WHERE CLIENTE = ? ORDER BY DATA DESC, IDTEST DESC"),
                    {g_nDitta}, adLockReadOnly))
        return;
    CStileCella rosso, verde;
    rosso.Sfondo(QColor(255, 0, 0));
    verde.Sfondo(QColor(0, 255, 0));
    for (int r = 1; !rs.IsEOF(); rs.MoveNext(), ++r) {
        m_righe->InserisciRighe(r);
        m_righe->SetTesto(r, COL_DATA, rs.GetFieldValue(0).toString());
        m_righe->SetNumero(r, COL_RISULTATO, rs.GetFieldValue(1).toInt());
        // A stored result of 0 is shown red, any other value green.
        m_righe->SetStile(CIntervalloCelle::Cella(r, COL_RISULTATO), rs.GetFieldValue(1).toInt() == 0 ? rosso : verde);
        m_righe->SetTesto(r, COL_UTENTE, rs.GetFieldValue(2).toString());
        m_righe->SetTesto(r, COL_VERSIONE, rs.GetFieldValue(3).toString());
        m_righe->SetNumero(r, COL_IDTEST, rs.GetFieldValue(4).toInt());
    }
}

// Returns true only when the run got a test number above 0. With no positive multiplier, neither
// the customer's nor the configured one, nothing is priced: the user is warned and the result is
// false.
bool CDlgAutoTestCommon::OnEseguiTest()
{
    // The test customer's multiplier; an archive without one prices with the user's.
    double moltiplicatore = m_prova->Moltiplicatore(g_nDitta);
    if (moltiplicatore <= 0.0)
        moltiplicatore = m_ambiente.Moltiplicatore();
    if (moltiplicatore <= 0.0) {
        MessageBox(TestoPrezzi(testiPrezzi::TEST_SENZA_MOLTIPLICATORE), {}, MB_OK | MB_ICONWARNING, this);
        return false;
    }
    const QString file = m_prova->FileOfferte(g_nDitta, QDir::currentPath());
    parametriPrezzo p;
    p.moltiplicatore = moltiplicatore;
    p.flag = 1;
    // The offers are priced on the settings block at its reset values: what
    // was chosen for the calculation in hand is no part of the test.
    m_stato->setPlainText(TestoPrezzi(222210));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const CTestOfferte::esito e =
        m_prova->Esegui(g_nDitta, file, p, ImpostazioniCalcolo(), m_ambiente.Testo(QStringLiteral("Options"), QStringLiteral("UserName")),
                        m_ambiente.Testo(QStringLiteral("Settings"), QStringLiteral("version")));
    QApplication::restoreOverrideCursor();
    m_stato->setPlainText(e.messaggio);
    CaricaProve();
    return e.idTest > 0;
}

// Does nothing and returns false when no run is selected (row 0 is the title row) or when the
// customer has no valid test to compare with.
bool CDlgAutoTestCommon::OnConfrontaTest()
{
    const int riga = m_prove->CellaCorrente().riga;
    if (riga < 1 || riga > m_righe->NumeroRighe())
        return false;
    const int valido = m_prova->IdTestValido(g_nDitta);
    if (valido < 0)
        return false;
    // The valid test goes first and the chosen run second. The run is identified by the number in
    // its COL_IDTEST cell, not by its place in the list.
    const CTestOfferte::esito e = m_prova->Confronta(valido, static_cast<int>(m_righe->Numero(riga, COL_IDTEST)));
    m_stato->setPlainText(e.messaggio);
    CaricaProve();
    return true;
}
