#pragma once
#include <QDialog>
#include <memory>

#include "ADOConn.h"
#include "CAmbientePrezzi.h"

class CDAOCombo;
class CGenGridWnd;
class CJov;
class CParametriGriglia;
class CPrezzatore;
class CTestOfferte;
class QPlainTextEdit;
class QPushButton;

// The regression test of stored offers for those who maintain the price
// rules: the test customer of the running edition, "Run test", which prices
// its test offers again and compares them with the valid test, the list of
// earlier runs with their results, and "Compare current test" for the run
// chosen in the list. The result names every value that moved.
class CDlgAutoTestCommon : public QDialog {
    Q_OBJECT
public:
    // `databaseTest`: the regression-test database (a file or a Data Link).
    CDlgAutoTestCommon(CAmbientePrezzi ambiente, const QString& databaseTest, QWidget* genitore = nullptr);
    ~CDlgAutoTestCommon() override;

    static void Apri(QWidget* frame);

    bool OnEseguiTest();
    bool OnConfrontaTest();
    void CaricaProve();

    CDAOCombo* m_clienti;
    CGenGridWnd* m_prove;
    QPlainTextEdit* m_stato;
    QPushButton *m_esegui, *m_confronta;

private:
    CAmbientePrezzi m_ambiente;
    ADOConn m_test;
    std::unique_ptr<CJov> m_regole;
    std::unique_ptr<CPrezzatore> m_prezzatore;
    std::unique_ptr<CTestOfferte> m_prova;
    std::unique_ptr<CParametriGriglia> m_righe;
};
