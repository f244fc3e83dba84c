#pragma once
#include <QDialog>

class ADORecSet;
class CEditH;
class CLoadCalcoloRec;
class QLabel;

// The heat-recovery project picker: the operator's projects of the
// heat-recovery database, newest first. The caller opens a recordset on that
// database, sets m_pRecordset, runs the dialog, reads m_nIdProgetto after
// IDOK and closes the recordset.
class CLoadDataRec : public QDialog {
    Q_OBJECT
public:
    explicit CLoadDataRec(QWidget* genitore = nullptr);

    CEditH* m_editNumero;
    long m_nNumero = 0;
    CLoadCalcoloRec* m_gridProgetti;
    ADORecSet* m_pRecordset = nullptr; // the caller's
    int m_nIdProgetto = -1;

    void Conferma();
    void accept() override;

protected:
    bool event(QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    bool OnInitDialog();

    QLabel* m_labelOperatore;
    bool m_bIniziato = false;
};
