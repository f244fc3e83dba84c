#pragma once
#include <QWidget>

class ADOConn;
class CDAOCombo;
class CModelloTesti;
class QTableView;

// The page of the language archive editor: the language list, and the texts
// of Italian, English and the chosen language side by side in one grid.
// Edits and new languages are kept until Salva.
class CArLinguaggi : public QWidget {
    Q_OBJECT
public:
    explicit CArLinguaggi(ADOConn* connessione, QWidget* genitore = nullptr);

    // False when the texts could not be read at opening.
    bool Aperta() const { return m_bAperta; }
    // Stores every edit in one transaction; false (the data kept) on failure.
    bool Salva();

    CModelloTesti* Modello() const { return m_modello; }
    CDAOCombo* ElencoLingue() const { return m_lingue; }
    QTableView* Griglia() const { return m_griglia; }

    void OnCambioLingua();
    void OnNuovaLingua();
    void OnTrova(bool conSostituzione);

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void LarghezzeColonne();
    void RiempiLingue();

    CModelloTesti* m_modello;
    CDAOCombo* m_lingue;
    QTableView* m_griglia;
    bool m_bAperta = false;
};
