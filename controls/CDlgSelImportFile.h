#pragma once
#include <QDialog>

class QLineEdit;

// Lets the user browse for a cabinet file to import (button 1144): edit 1017
// shows the full path, read-only edit 1018 the file name.
class CDlgSelImportFile : public QDialog {
    Q_OBJECT
public:
    explicit CDlgSelImportFile(QWidget* genitore = nullptr);

    QString m_strPercorso;

    void OnSfoglia();

private:
    QLineEdit* m_editPercorso;
    QLineEdit* m_editNome;
};
