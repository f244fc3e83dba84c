#pragma once
#include "CDAOCombo.h"

class CTubiEdit;

// The geometry list of the coil screens (tube patterns of the running
// edition) and the head of its dependent controls: when the user chooses a
// geometry it refills the tube, fin, fin-pitch and header-material lists with
// what that geometry allows, selects each geometry's standard choice and its
// standard frame, publishes the chosen tube and fin materials to the
// calculation settings, hands its tube pitch to the tube-count edit and tells
// the parent window (WM_GEOMETRIA_CAMBIATA).
class CGeometriaC : public CDAOCombo {
    Q_OBJECT
public:
    static constexpr const char* QUERY_GEOMETRIE = "GEOMETRIE: INFO GENERALI";
    static constexpr const char* QUERY_SPIROIDALI = "GEOMETRIE SPIROIDALI: INFO GENERALI";
    static constexpr const char* QUERY_TUBO_LISCIO = "GEOMETRIE TUBO LISCIO: INFO GENERALI";
    static constexpr const char* QUERY_TUBI = "TUBI: DIAMETRO SPESSORE E MATERIALE PER GEOMETRIA";
    static constexpr const char* QUERY_ALETTE = "ALETTE: SPESSORE E MATERIALE PER GEOMETRIA";
    static constexpr const char* QUERY_PASSI = "PASSIALETTEPERGEOMETRIA PER GEOMETRIA";
    static constexpr const char* QUERY_COLLETTORI = "COLLETTORI: MATERIALE PER GEOMETRIA";

    explicit CGeometriaC(QWidget* genitore = nullptr);

    // Binds the list to the coil database, fills it with the edition's
    // geometries and links the dependent controls (any may be null); with
    // `carica` the dependents are filled for the selected geometry.
    void Init(ADOConn* connessione, CDAOCombo* passiAlette, CDAOCombo* tubi, CDAOCombo* alette, CTubiEdit* tubiEdit,
              CDAOCombo* telaio, CDAOCombo* collettori, bool carica);

    // Refills every dependent control for the selected geometry: 0 when done,
    // the negative selection value when no geometry is selected, 1 when the
    // geometry has no record in the list.
    int CaricaComboDipendenti();
    void CaricaPassiAlette();
    // Leaves in the fin-pitch list only the pitches the coil database admits
    // on the selected geometry for the fin chosen (its material and
    // thickness); the pitch chosen stays when admitted, else the first one is
    // chosen. A fin the database gives no limits for keeps every pitch.
    void LimitaPassiAlette();
    void CaricaAlette();
    void CaricaTubi();
    // The tube and fin lists of geometry `idGeometria` into `combo`, named as
    // the coil screens name them in the working language; nothing selected.
    static void CaricaListaTubi(CDAOCombo* combo, ADOConn* connessione, long idGeometria);
    static void CaricaListaAlette(CDAOCombo* combo, ADOConn* connessione, long idGeometria);
    void CaricaCollettori();
    void SelezionaTelaio();

    void SetSpiroidale(bool spiroidale, bool ricarica);
    void SetTuboLiscio(bool tuboLiscio, bool ricarica);
    // Reopens the list for the current kind and edition (after a change of
    // either); a list already open on both is left as it is.
    void Ricarica(bool dipendenti);
    void AggiornaPassoTubi();

    void SetIdNotifica(int id) { m_nIdNotifica = static_cast<qint16>(id); }
    bool IsSpiroidale() const { return m_bSpiroidale; }
    bool IsTuboLiscio() const { return m_bTuboLiscio; }
    bool IsCollegato() const { return m_bCollegato; }

    // Owners clear it while they set controls in bulk.
    bool m_bAbilitaRicarica = true;

protected:
    // A change of the working language names the geometries in it again, the choice kept.
    void changeEvent(QEvent* evento) override;

private:
    void OnCambioGeometria();
    QString QueryVoluta() const;
    void CaricaLista();
    // Reopens a dependent list on a query of the selected geometry.
    static void ApriDipendente(CDAOCombo* combo, ADOConn* connessione, int colonnaValore, int colonnaTesto,
                               int colonnaMateriale, int colonnaNome, const char* query, long idGeometria);

    bool m_bSpiroidale = false;
    bool m_bTuboLiscio = false;
    qint16 m_nIdNotifica = 0;
    CDAOCombo* m_pComboTubi = nullptr;
    CDAOCombo* m_pComboAlette = nullptr;
    CDAOCombo* m_pComboPassiAlette = nullptr;
    CDAOCombo* m_pComboCollettori = nullptr;
    CDAOCombo* m_pComboTelaio = nullptr;
    CTubiEdit* m_pTubiEdit = nullptr;
    bool m_bCollegato = false;
};
