#pragma once
#include <QFrame>
#include <QString>
#include <map>
#include <optional>

#include "CostruzioneRiga.h"
#include "geom.h"

class ADOConn;
class CDAOCombo;
class CGeometriaC;
class CPluvinaDoc;
class QPushButton;

// The construction lists above the multi-calculation grids: coil kind
// (button 1147: finned, smooth tube, spiral fin, by name and face grey), geometry 1010, fin pitch 1013, tube 1050, fin 1070, header
// material 1071 and frame 1072. They show the construction of the current
// data row and are the way the user changes it; during a run they load the
// records of every construction the rows name.
class CBarraCostruzione : public QFrame {
    Q_OBJECT
public:
    explicit CBarraCostruzione(QWidget* genitore = nullptr);

    // Binds the lists to the coil database (once).
    void Inizializza(ADOConn* connessione);
    void ImpostaTesti();
    // After a change of the working language: the lists filled again in it,
    // each keeping its choice, and the captions.
    void CaricaTesti();

    // Shows construction `c`; empty when every list holds its id, else what
    // is missing (the lists then show what they could select). Lists it
    // loaded for `c` last, unchanged since, stay as they are (the fin pitch too).
    QString Mostra(const CostruzioneRiga& c);
    // How many times the lists were loaded for a construction to show.
    int Caricamenti() const { return m_nCaricamenti; }
    // Selects pitch `passo` (mm); false when the geometry does not offer it.
    bool MostraPasso(double passo);
    double Passo() const;
    bool HaPassi() const;
    CostruzioneRiga Scelta() const;

    // The coil records of construction `c` over `base` (sizes, duties and
    // options stay the base's), with the geometry's coefficient rows; null
    // with the reason when the lists do not hold it. Loaded once per run.
    const geom* Geometria(const CostruzioneRiga& c, const geom& base, CPluvinaDoc& doc, QString& motivo);
    void SvuotaMemoria() { m_memoria.clear(); }

    CGeometriaC* ListaGeometrie() const { return m_geometria; }
    CDAOCombo* ListaPassi() const { return m_passi; }
    CDAOCombo* ListaTubi() const { return m_tubi; }
    CDAOCombo* ListaAlette() const { return m_alette; }
    CDAOCombo* ListaTelai() const { return m_telaio; }
    CDAOCombo* ListaCollettori() const { return m_collettori; }
    QPushButton* PulsanteTipo() const { return m_tipo; }

signals:
    // The user changed the construction; `passo` when the fin pitch shown
    // changed with it (the pitch list itself, the geometry or the kind).
    void sceltaCambiata(bool passo);

private:
    void MostraTipo(bool liscio, bool spiroidale);
    void AggiornaPulsanteTipo();
    void OnTipo();

    CGeometriaC* m_geometria = nullptr;
    CDAOCombo* m_passi = nullptr;
    CDAOCombo* m_tubi = nullptr;
    CDAOCombo* m_alette = nullptr;
    CDAOCombo* m_telaio = nullptr;
    CDAOCombo* m_collettori = nullptr;
    QPushButton* m_tipo = nullptr;
    bool m_bLiscio = false;
    bool m_bSpiroidale = false;
    int m_nCaricamenti = 0;
    // The construction the lists were last loaded to show (Mostra), until
    // they are changed or loaded otherwise.
    std::optional<CostruzioneRiga> m_mostrata;

    struct Caricata {
        std::optional<geom> g;
        QString motivo;
    };
    std::map<CostruzioneRiga, Caricata> m_memoria;
};
