#pragma once
#include <QDialog>

// The tool's About box: its icon, name and version, and OK.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* genitore = nullptr);
};
