#pragma once
#include <QStatusBar>

class QLabel;

// The main window's status bar: pane 0 the command prompts beside the
// edition's logo; then the customer (59146), the project id (59145), the
// calculation id (59142), the operator (59143) and the kind of the current
// tab (59144), each with its image; last, the calculation database in use
// (a server or a local file, and whether it is only read).
class CBarraStato : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int NUMERO_PANNELLI = 6;
    // The control ids of panes 1 to 5.
    static constexpr int ID_PANNELLI[NUMERO_PANNELLI] = {0, 59146, 59145, 59142, 59143, 59144};

    explicit CBarraStato(QWidget* genitore = nullptr);

    void ImpostaTesto(int pannello, const QString& testo);
    QString Testo(int pannello) const;
    void ImpostaImmagine(int pannello, int immagineStriscia);
    int Immagine(int pannello) const;
    QString ArchivioInUso() const;
    // The database pane in the working language of the moment.
    void ScriviArchivio();

private:
    struct Pannello {
        QLabel* immagine = nullptr;
        QLabel* testo = nullptr;
        int indice = -1;
    };
    Pannello m_pannelli[NUMERO_PANNELLI];
    QLabel* m_archivio;
};
