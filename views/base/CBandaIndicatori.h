#pragma once
#include <QString>
#include <QWidget>
#include <array>
#include <optional>

class CEditH;
class QLabel;
struct ImpostazioniCalcolo;

// The heading band of the coil screens: on black, the current calculation
// settings as short indicators, each grey while the setting has its
// default and red when it differs ("SS" surface margin, "SC" capacity
// margin, "P" gas-side pressure in its unit, "CU" flow arrangement, "CS"
// connection side, "FT" / "FG" fouling, "DE" droplet separator, "DU" air-side
// fittings, "FPA" automatic fin pitch), and the calculation mode.
//
// Controls: edits 1263-1272, captions 1273-1283 (1276 the pressure unit),
// 1538 the calculation mode.
class CBandaIndicatori : public QWidget {
    Q_OBJECT
public:
    struct Indicatore {
        QString testo;
        bool predefinito = true; // grey; red otherwise
        bool operator==(const Indicatore&) const = default;
    };

    explicit CBandaIndicatori(QWidget* genitore = nullptr);

    // The ten indicators of the settings, in the order of edits 1263-1272.
    static std::array<Indicatore, 10> Indicatori(const ImpostazioniCalcolo& s);
    // The gas-side pressure (bar) as the band shows it in unit `unita` (1-8).
    static QString TestoPressione(double pressioneBar, int unita);
    static QString NomeUnita(int unita);
    // Text id of the calculation mode shown for an edition and the
    // configuration's JOV\TipoCalcolo (-1 when missing); 0 for none.
    static long TestoModo(int ditta, int tipoCalcolo);

    // Shows the current settings (and their tooltips). Called when the
    // settings or the language may have changed, never while painting: the
    // texts are read again only when what they depend on changed, and
    // widgets are touched only when what they show differs. `rileggiTesti`
    // reads the texts again all the same (the language's texts were edited).
    void Aggiorna(bool rileggiTesti = false);

    std::array<CEditH*, 10> Edits() const { return m_edit; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    // What the band shows depends on: the settings, the calculation mode
    // and the language the texts come from.
    struct Stato {
        std::array<Indicatore, 10> indicatori;
        int unita = 0;
        int tipoCorrenti = 0;
        int latoAttacchi = 0;
        int tipoSeparatore = 0;
        long modo = 0;
        QString lingua;
        bool operator==(const Stato&) const = default;
    };
    static Stato StatoAttuale();

    std::optional<Stato> m_mostrato;
    std::array<CEditH*, 10> m_edit{};
    QLabel* m_unita = nullptr;
    QLabel* m_modo = nullptr;
};
