#pragma once
#include <QWidget>
#include <array>

#include "sceltaBatteria.h"

class ADOConn;
class CCollCombo;
class CDAOCombo;
class CEditHNum;
class CGeometriaC;
class CLabel;
class CTrackLookButton;
class QCheckBox;
class QComboBox;
class QGroupBox;

// The coil described by its construction, as the price page and the
// price-list editor show it: geometry, fluid kind, size, tube, fin, frame,
// headers, distributors and the construction options priced with the coil.
// Its lists come from the coil database; its rules keep the choices
// consistent (sizes reset the coil depth, the fluid kind and the gas-circuit
// configuration split the circuits over the distributors, flanges, trays,
// tinning and pickling are offered only where they apply).
class CFormBatteria : public QWidget {
    Q_OBJECT
public:
    CFormBatteria(ADOConn* batterie, bool prezziAperti, QWidget* genitore = nullptr);

    // The choices the form shows; Mostra puts a coil's choices on it.
    sceltaBatteria Scelta() const;
    void Mostra(const sceltaBatteria& s);

    // Captions and lists in the working language, the choices kept.
    void CaricaTesti();

    // Unticks the flanges (a flange or its price is missing).
    void TogliFlange();
    // The header size positions and counts the rules chose (automatic sizing).
    void MostraCollettori(int misuraIn, int misuraOut, int collIn, int collOut);
    // The distributors as the rules completed them.
    void MostraDistributori(int n, const std::array<int, 6>& circuiti);
    // Rows, tubes, length and circuits back to 0, for the next coil.
    void AzzeraMisure();

    // The price page's fin-pitch rule: only the pitches the geometry allows
    // for the chosen fin material and thickness are offered, now, after the
    // fin changes and (JOV edition) after the geometry changes.
    void AttivaFiltroPassi();
    void FiltraPassi();

    // The controls, for the screens and tests.
    CGeometriaC* m_geometria;
    QComboBox* m_fluido;
    CEditHNum *m_ranghi, *m_tubi, *m_lunghezza, *m_circuiti, *m_spessore;
    CDAOCombo *m_passi, *m_tubo, *m_aletta, *m_telaio, *m_materialeColl, *m_tipoColl;
    CEditHNum *m_collIn, *m_collOut;
    CCollCombo *m_misuraIn, *m_misuraOut;
    QCheckBox *m_autoSize, *m_autoSpessore;
    CTrackLookButton* m_liscio;
    CEditHNum* m_distributori;
    std::array<CEditHNum*, 6> m_circuitiDistr{};
    std::array<QComboBox*, 6> m_diametri{};
    QCheckBox* m_incrociati;
    QComboBox* m_configGas;
    QComboBox *m_separatore, *m_matSeparatore, *m_tipoBacinella, *m_imballo, *m_tipoCassa;
    CDAOCombo* m_bacinella;
    QCheckBox *m_bacIntermedia, *m_cassa, *m_stagnatura, *m_decap, *m_flange, *m_controflange;
    CDAOCombo *m_tipoFlangia, *m_matFlangia;

signals:
    // The user changed a coil dimension (rows, tubes, length, circuits).
    void misureCambiate();

protected:
    bool event(QEvent* e) override;

private:
    QGroupBox* Gruppo(long idTesto, const char* predefinito);
    void OnFluido();
    void OnConfigurazioneGas();
    // The gas-circuit configurations of a condenser or evaporator (none for other kinds).
    void RiempiConfigurazioni(int fluido);
    void OnMaterialeCollettore();
    void OnTubo();
    void OnFlange();
    void OnTipoFlangia();
    void OnAutoSize();
    void OnLiscio(bool liscio);
    void RegolaStagnatura();
    void RegolaDecap();
    void CaricaMisure();

    ADOConn* m_pBatterie;
    bool m_bMostrando = false;
    bool m_bFiltroPassi = false;
};
