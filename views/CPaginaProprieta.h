#pragma once
#include <QWidget>
#include <initializer_list>

class CEditH;
class CEditHNum;
class CPresCombo;
class QGridLayout;
class QLabel;
class QPushButton;

// Base of the pages of the property calculator: input fields that take
// decimal numbers, display-only result fields on the highlight colour,
// captions by text id, the "Calculate" and "Print" buttons; Enter moves from
// field to field.
class CPaginaProprieta : public QWidget {
    Q_OBJECT
public:
    enum { ID_CALCOLA = 1144, ID_STAMPA = 1035 };

    explicit CPaginaProprieta(QWidget* genitore = nullptr);

    // What a control shows.
    QString TestoDi(int id) const;

    virtual void OnCalcola() = 0;
    virtual void OnStampa() = 0;
    // Captions in the working language.
    virtual void CaricaTesti() = 0;

protected:
    CEditHNum* Ingresso(int id);
    CEditH* Risultato(int id);
    QLabel* Etichetta(int id, long testo = 0);
    // The two buttons in a row, for the page's layout.
    QWidget* Pulsanti();

    // The pressure (caption 1006, its field and its unit list, bar chosen) and
    // the temperature (caption 1179, its field, °C) on two rows of a grid;
    // the unit list is returned.
    CPresCombo* PressioneETemperatura(QGridLayout* griglia, int riga, int idPressione, int idUnita,
                                      int idTemperatura);

    // A row of results: caption, value and unit, and optionally the same
    // value in a technical unit.
    struct RigaRisultato {
        int idEtichetta;
        int id;
        const char* unita;
        int id2 = 0;
        const char* unita2 = nullptr;
        int idUnita = 0; // the unit label's id, when it is shown or hidden with the value
    };
    void RigheRisultati(QGridLayout* griglia, std::initializer_list<RigaRisultato> righe);
    // Installs the Enter handling once the page is built.
    void Completa();

    // The number typed in an input field; false, after telling the user
    // which field and why, with the focus on it.
    bool Leggi(int idCampo, const QString& nome, double& valore);
    void Scrivi(int id, const QString& testo);
    void ImpostaTesto(int id, long testo);
};
