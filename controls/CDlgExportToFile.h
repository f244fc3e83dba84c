#pragma once
#include <QDialog>

class QTableWidget;

// Lists the exchange files ("EXPORT/*.exp") of the program folder in a
// three-column table (control 1158): the name without its five-character
// prefix, then the whole file name. The export itself is not offered: the
// Export button does nothing and OK closes.
class CDlgExportToFile : public QDialog {
    Q_OBJECT
public:
    explicit CDlgExportToFile(const QString& cartellaProgramma, QWidget* genitore = nullptr);

    void OnInitDialog();
    QTableWidget* Griglia() const { return m_griglia; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QString m_strCartella;
    QTableWidget* m_griglia;
    bool m_bIniziato = false;
};
