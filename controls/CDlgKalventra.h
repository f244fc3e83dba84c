#pragma once
#include "ModelloCliente.h"

#include <QDialog>

class ADOConn;
class CDAOCombo;
class CProfilo;
class QLabel;

// Model picker of the customer whose units are built from modules of 102 mm
// (customer 1): height (list 1013) and width (list 1014) in modules, shown in
// mm by labels 1477 and 1239, one of twelve executions (list 1010) and, for
// the flanged executions, the flange type (list 1469). OK writes the sizes
// and the drawing into the model, the model text into m_strModello, the
// flange choice into the calculation settings and the drawing into the
// edition's UltimoDisegno value; Cancel clears the model's sizes.
class CDlgKalventra : public QDialog {
    Q_OBJECT
public:
    static constexpr int MODULO_MM = 102;
    static constexpr int GIOCO_MM = 12;

    CDlgKalventra(ADOConn* connBatterie, ModelloCliente& modello, CProfilo& profilo, QWidget* genitore = nullptr);

    QString m_strModello;

    void OnInitDialog();
    void accept() override;
    void reject() override;

    // The execution code of a drawing of the modular units (68 to 79), or ""
    // for any other drawing.
    static QString CodiceEsecuzione(int idDisegno);
    // Size in mm of a number of modules, and the modules of a size.
    static int Millimetri(int moduli) { return moduli * MODULO_MM - GIOCO_MM; }
    static int Moduli(int millimetri) { return (millimetri + GIOCO_MM) / MODULO_MM; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void MostraDimensioni(bool avvisa);
    void OnCambioEsecuzione();
    static bool Flangiata(long idDisegno);

    ADOConn* m_pConn;
    ModelloCliente& m_modello;
    CProfilo& m_profilo;
    CDAOCombo* m_comboFlangia;
    CDAOCombo* m_comboEsecuzione;
    CDAOCombo* m_comboLarghezza;
    CDAOCombo* m_comboAltezza;
    QLabel* m_lblLarghezza;
    QLabel* m_lblAltezza;
    bool m_bFlange = false; // flanged execution chosen; reaches the settings at OK
    bool m_bIniziato = false;
};
