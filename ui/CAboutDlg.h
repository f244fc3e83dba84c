#pragma once
#include <QDialog>

class CLabel;
class CStaticLink;
class CTLFrame;

// The About box: the program's title, and in one tree-list the version and
// date of the program and of the libraries it runs on, the options that
// matter for support (operator, working and print language) and how many
// calculations of each coil kind the calculation database holds.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* INDIRIZZO_WEB = "https://www.lumo-coils.example";

    explicit CAboutDlg(QWidget* genitore = nullptr);

    CTLFrame* Elenco() const { return m_elenco; }
    CStaticLink* Link() const { return m_link; }

private:
    void OnInitDialog();
    void AggiungiStatistica(class QTreeWidgetItem* radice, const char* tabella, const QString& voce, int immagine);

    CLabel* m_titolo;
    CLabel* m_rilascio;
    CStaticLink* m_link;
    CTLFrame* m_elenco;
};
