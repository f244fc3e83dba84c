#pragma once
#include <QDialog>
#include <optional>
#include <vector>

#include "RicercaVentilatori.h"

class CDAOCombo;
class CEditHNum;
class CGenGridWnd;
class QCheckBox;
struct DatiVentilatore;

// "Selezione ventilatore": the arrays of axial fans that suit the air side
// of one coil. The caller gives the air flow, pressure and temperature and
// the coil face; "Cerca" searches diameters, fans along the height and the
// length, blade counts and speeds, rating every fan with the fan library,
// and lists the acceptable ones (or says why there is none). "OK" closes the
// dialog with the listed fan of the current row as its choice.
class CDlgSelectFan : public QDialog {
    Q_OBJECT
public:
    enum Colonna : int {
        C_DIAMETRO = 1, C_PALE = 2, C_GIRI = 3, C_CALETTAMENTO = 4, C_RENDIMENTO = 5, C_POTENZA = 6,
        C_POTENZA_SONORA = 7, C_PRESSIONE_SONORA = 8, C_SOLIDITA = 9, C_NUMERO = 10, COLONNE = 10,
    };
    static constexpr int ID_GRIGLIA = 1041;
    static constexpr int ID_CERCA = 1042;

    explicit CDlgSelectFan(QWidget* genitore = nullptr);
    ~CDlgSelectFan() override;

    // The form as the caller sets it before opening the dialog.
    double m_portata = 0.0;        // standard m3/h
    double m_maggPortata = 10.0;   // %
    double m_pressione = 0.0;      // Pa
    double m_maggPressione = 10.0; // %
    double m_temperatura = 20.0;   // °C
    double m_distanza = 5.0;       // m
    double m_splMax = 70.0;        // dB(A); 0 no limit
    int m_lunghezza = 0;           // finned length, mm
    int m_altezza = 0;             // finned height, mm
    int m_tipoImbocco = 3;         // "Flange"
    int m_ventilazione = 0;        // "Forced"
    bool m_cinghia = false;        // belt drive

    // Opens the dialog modally, searching at once when an air flow is given.
    int DoModal();
    // The search of the "Cerca" button: the form's values, then every fan.
    // An empty list is explained in a message box unless the user stopped it.
    EsitoVentilatori CercaVentilatori();
    CGenGridWnd* Griglia() const { return m_griglia; }
    // The fan of the row current when "OK" closed the dialog.
    const std::optional<PuntoVentilatore>& Scelto() const { return m_scelto; }

protected:
    void accept() override;
    void reject() override;

private:
    void OnInitDialog();
    bool ScambiaDati(bool salva);
    void SalvaLarghezze();

    CEditHNum* m_edit[7] = {};
    CDAOCombo* m_comboImbocco = nullptr;     // 1013
    CDAOCombo* m_comboVentilazione = nullptr; // 1010
    QCheckBox* m_checkCinghia = nullptr;     // 1441
    CGenGridWnd* m_griglia = nullptr;        // 1041
    std::vector<PuntoVentilatore> m_punti;   // one for each grid row
    std::optional<PuntoVentilatore> m_scelto;
};

// The coil screens' fan selection: this dialog preset from a result row.
void MostraSelezioneVentilatore(const DatiVentilatore& dati, QWidget* genitore = nullptr);
