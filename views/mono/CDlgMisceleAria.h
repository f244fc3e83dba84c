#pragma once
#include <QDialog>
#include <array>

class CEditHNum;
class CLabel;
class QLabel;

// Mixing of two moist-air streams (outdoor and recirculated air), each given
// by its volume flow, temperature and relative humidity, at 1.013 bar: the
// flow, temperature and relative humidity of the mixture. The coil screens
// open it from their air-mixture button and, on OK, take the mixture as the
// coil's air inlet.
class CDlgMisceleAria : public QDialog {
    Q_OBJECT
public:
    enum : int {
        ID_CALCOLA = 3,
        ID_PORTATA_ESTERNA = 1017, ID_TEMPERATURA_ESTERNA = 1018, ID_UMIDITA_ESTERNA = 1019,
        ID_PORTATA_RICIRCOLO = 1020, ID_TEMPERATURA_RICIRCOLO = 1021, ID_UMIDITA_RICIRCOLO = 1022,
        ID_PORTATA_MISCELA = 1023, ID_TEMPERATURA_MISCELA = 1024, ID_UMIDITA_MISCELA = 1025,
        ID_TITOLO_ESTERNA = 1509, ID_TITOLO_RICIRCOLO = 1510, ID_TITOLO_MISCELA = 1519,
    };

    // One stream: volume flow (Em3/h), temperature (°C), relative humidity (%).
    struct Corrente {
        double portata = 0.0;
        double temperatura = 0.0;
        double umidita = 0.0;
    };
    // The mixture, or the language text id of why there is none.
    struct Miscela {
        int idTestoErrore = 0;
        Corrente risultato;
    };
    static constexpr double PRESSIONE_BAR = 1.013;

    explicit CDlgMisceleAria(QWidget* genitore = nullptr);

    // The mixture of the two streams, mixed by mass: humidity and enthalpy
    // are the mass-weighted means of the streams'. Humidities above 100 %
    // count as 100 %. Temperature and humidity come rounded to 2 decimals,
    // the flow (at the mixture's density) to a whole number.
    static Miscela Mescola(Corrente esterna, Corrente ricircolo);

    // Button "Calcola": reads the streams and shows their mixture, or says
    // why there is none (the mixture fields keep what they showed).
    void OnCalcola();

    // Values of the form (read by OnCalcola and OK, shown by ScriviForm).
    double m_portataMiscela = 0.0;
    double m_temperaturaMiscela = 0.0;
    double m_umiditaMiscela = 0.0;
    std::array<double, 2> m_portata{};      // [0] outdoor, [1] recirculated
    std::array<double, 2> m_temperatura{};
    std::array<double, 2> m_umidita{};

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    bool LeggiForm();
    void ScriviForm();

    std::array<CEditHNum*, 9> m_campi{}; // the nine numbers, in the order of the members
    CLabel* m_lblEsterna;
    CLabel* m_lblRicircolo;
    bool m_bIniziato = false;
};
