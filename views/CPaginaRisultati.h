#pragma once
#include <QColor>
#include <QFont>
#include <QWidget>

class CEditH;
class CLabel;
class QGridLayout;
class QGroupBox;

// Base of the result pages: display-only value fields in the pages' bold
// font, captions and unit labels, all carrying their control ids. The pages
// only show: nothing typed into a value field is read back.
class CPaginaRisultati : public QWidget {
    Q_OBJECT
public:
    // Colours of the result pages.
    static inline const QColor BLU_SCURO{0, 0, 128};
    static inline const QColor ROSSO{255, 0, 0};
    static inline const QColor ROSSO_SCURO{128, 0, 0};

    explicit CPaginaRisultati(QWidget* genitore = nullptr);

    // The value field of a control id, or null.
    CEditH* Campo(int id) const;
    // What a control shows (a value field's or a label's text).
    QString TestoDi(int id) const;

protected:
    // A display-only value field.
    CEditH* Valore(int id);
    // A caption with the text of a language id (0: no text yet).
    CLabel* Etichetta(int id, long testo = 0);
    // A caption with a fixed text (units and symbols).
    CLabel* Unita(int id, const QString& testo);
    // Writes a value field; an empty optional shows the missing mark.
    void Scrivi(int id, const QString& testo);
    void ImpostaTesto(int id, const QString& testo);
    void ImpostaColore(int id, const QColor& colore);
    void Mostra(int id, bool visibile);

    // A caption, its value field and its unit on one row of a grid.
    void Riga(QGridLayout* griglia, int riga, int colonna, int idEtichetta, long testo, int idValore,
              int idUnita = 0, const QString& unita = {});

    // A group box with a bold title (its contents keep their own fonts) and
    // the grid its contents go in.
    QGridLayout* Gruppo(int id, long testo, QGroupBox** gruppo = nullptr);

    QFont m_fontGrassetto;
};
