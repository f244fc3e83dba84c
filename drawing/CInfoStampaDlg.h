#pragma once
#include <QDialog>
#include <memory>

class CDAOCombo;
class CGrigliaWnd;
class CLanguage;
class CPluvinaDoc;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What goes into the title block of a printed coil drawing: the print
// language, whether positions are printed, an additional drawing file, the
// drawing's output file name and the title-block fields filled from the
// current calculation (a two-column grid of 12 rows).
class CInfoStampaDlg : public QDialog {
    Q_OBJECT
public:
    CInfoStampaDlg(CPluvinaDoc* doc, QWidget* genitore = nullptr);
    ~CInfoStampaDlg() override;

    int OnInitDialog();
    void OnCambioLingua();
    // The additional drawing: a file picker for AutoCAD R12 drawings;
    // cancelling it clears the choice.
    void OnDisegnoAggiuntivo();
    void accept() override;

    // The title block's value of row `riga` (1 to 12).
    QString Valore(int riga) const;
    CGrigliaWnd* Griglia() const { return m_griglia; }

    int m_bMostraNomeFile = 0;
    QString m_strLingua;
    int m_bStampaPosizioni = 1;
    QString m_strDisegnoAggiuntivo;
    QString m_strNomeFile = QStringLiteral("Disegno.emf");

protected:
    bool eventFilter(QObject* oggetto, QEvent* e) override;

private:
    void Scrivi(int riga, int colonna, const QString& testo);
    void Larghezze();

    CPluvinaDoc* m_pDoc;
    CGrigliaWnd* m_griglia;
    CDAOCombo* m_comboLingua;
    QCheckBox* m_checkPosizioni;
    QLabel* m_labelAggiuntivo;
    QLineEdit* m_editNomeFile;
    QLabel* m_labelNomeFile;
    QPushButton* m_btnFile;
    std::unique_ptr<CLanguage> m_linguaStampa;
};
