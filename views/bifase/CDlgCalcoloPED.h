#pragma once
#include <QDialog>

#include "CategoriaPED.h"
#include "dim.h"
#include "geom.h"

class CDAOCombo;
class CEditHNum;
class CLabel;
class CPluvinaDoc;
class QComboBox;

// The pressure-equipment category of a coil: rows, tubes, finned length,
// circuits, header and connection (count, size, length, wall), fluid, working
// and design pressure and design temperature go in; the internal volume, the
// largest nominal size, DN x PS, V x PS, the classification table and the
// category come out. It computes on its own copy of the coil. From the
// results sheet (calculation mode) it never changes the calculation; as the
// free calculator of the main window its values go into the document only
// on OK.
class CDlgCalcoloPED : public QDialog {
    Q_OBJECT
public:
    enum : int {
        ID_TIPO_FLUIDO = 1026, ID_RANGHI = 1027, ID_TUBI = 1028, ID_LUNGHEZZA = 1029, ID_CIRCUITI = 1030,
        ID_APPARECCHIO = 1031, ID_FLUIDO = 1094,
        ID_N_COLLETTORI = 1550, ID_COLLETTORE = 1010, ID_L_COLLETTORE = 1017, ID_S_COLLETTORE = 1025,
        ID_N_ATTACCHI = 1551, ID_ATTACCO = 1011, ID_L_ATTACCO = 1018, ID_S_ATTACCO = 1024,
        ID_P_LAVORO = 1020, ID_P_PROGETTO = 1021, ID_T_PROGETTO = 1179,
        ID_VOLUME = 1019, ID_DN = 1032, ID_DNPS = 1022, ID_VPS = 1023, ID_CATEGORIA = 1497, ID_TABELLA = 1561,
        ID_CALCOLA = 1507,
    };

    CDlgCalcoloPED(CPluvinaDoc& doc, bool daCalcolo, QWidget* genitore = nullptr);

    // Reads the form and classifies; false (with its message) when a field
    // is not a number or the fluid is not in the fluid table.
    bool OnCalcola();
    void accept() override;

    const risultatoPED& Risultato() const { return m_risultato; }
    double Volume() const { return m_volume; }   // l
    double DN() const { return m_dn; }

    QComboBox* m_comboTipoFluido = nullptr;
    CDAOCombo* m_comboFluido = nullptr;
    QComboBox* m_comboApparecchio = nullptr;
    CEditHNum* m_editRanghi = nullptr;
    CEditHNum* m_editTubi = nullptr;
    CEditHNum* m_editLunghezza = nullptr;
    CEditHNum* m_editCircuiti = nullptr;
    CEditHNum* m_editNCollettori = nullptr;
    CDAOCombo* m_comboCollettore = nullptr;
    CEditHNum* m_editLCollettore = nullptr;
    CEditHNum* m_editSCollettore = nullptr;
    CEditHNum* m_editNAttacchi = nullptr;
    CDAOCombo* m_comboAttacco = nullptr;
    CEditHNum* m_editLAttacco = nullptr;
    CEditHNum* m_editSAttacco = nullptr;
    CEditHNum* m_editPLavoro = nullptr;
    CEditHNum* m_editPProgetto = nullptr;
    CEditHNum* m_editTProgetto = nullptr;
    CLabel* m_lblCategoria = nullptr;
    CLabel* m_lblTabella = nullptr;

private:
    void CreaControlli();
    void CaricaDaCalcolo();
    bool LeggiNumeri(double& pProgetto, double& tProgetto);
    void Mostra(int id, double valore, int decimali);

    CPluvinaDoc& m_doc;
    bool m_bDaCalcolo;
    int m_nMateriale = 1;
    geom m_geom;
    dim m_dim;
    double m_pressioneLavoro = 0.0;
    risultatoPED m_risultato;
    bool m_bCalcolato = false;
    double m_volume = 0.0;
    double m_dn = 0.0;
};
