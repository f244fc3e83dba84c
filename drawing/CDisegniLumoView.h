#pragma once
#include "CVistaTab.h"

#include <QWidget>
#include <memory>

class CDAOCombo;
class CDisegnoCtl;
class CLabel;
class CPluvinaDoc;
class CRegistroDisegni;
class CVarselJOV;
class QPlainTextEdit;
class QPushButton;

// The LUMO edition's drawing register screen: the drawing of the current
// calculation, its connections (type, inlet and outlet diameter,
// descriptions, the two materials), notes and finish, and the revisions the
// register keeps of it; command 57603 saves it as a new drawing, a change to
// the current revision or a new revision.
class CDisegniLumoView : public QWidget, public CVistaTab {
    Q_OBJECT
public:
    static constexpr int ID_SALVA = 57603;
    static constexpr int HINT_AGGIORNA = 1042;

    CDisegniLumoView(CPluvinaDoc* doc, QWidget* genitore = nullptr);
    ~CDisegniLumoView() override;

    void OnInitialUpdate() override;
    // Hint 1042: the drawing, overhangs, revisions and lists again from the document.
    void OnUpdate(int hint);
    // Commands of the frame: the save (57603); the others do nothing here.
    std::optional<StatoComando> OnAggiornaComando(int id) const override;
    // Captions and lists in the working language, the choices kept.
    void CaricaTesti() override;

    // Screen -> document (the notes, the finish and the connections) and back.
    void LeggiDati();
    void ScriviDati();

    void CaricaDisegno();
    void CaricaRevisioni();
    void OnSalva();
    void OnSelezioneDisegno();

    // Which diameter list the diameter lists hold: 0 none yet, 1 mm, 2 DN, 3 inches.
    int m_nUnitaDiametri = 0;
    bool m_bPronto = false;
    CRegistroDisegni& Registro() { return *m_registro; }

protected:
    bool event(QEvent* e) override;

private:
    void OnTipoConnessione();
    void OnMateriale();
    void OnDiametroIngresso();
    void OnRevisione();
    void Diametri();
    // Reloads a diameter list from `sql`, keeping its position.
    void RicaricaDiametri(CDAOCombo* combo, const QString& sql);
    CVarselJOV* Libreria() const;

    CPluvinaDoc* m_pDoc;
    std::unique_ptr<CRegistroDisegni> m_registro;
    CDAOCombo* m_comboRevisioni;
    CDAOCombo* m_comboMateriale2;
    CLabel* m_labelAttacchi;
    QPlainTextEdit* m_editFinitura;
    CDAOCombo* m_comboDescrUscita;
    CDAOCombo* m_comboDescrIngresso;
    CDAOCombo* m_comboMateriale;
    CDAOCombo* m_comboTipoConnessione;
    CDAOCombo* m_comboDiamUscita;
    CDAOCombo* m_comboDiamIngresso;
    CDisegnoCtl* m_ctlDisegno;
    QPlainTextEdit* m_editNote;
    QPushButton* m_btnSelezione;
    QPushButton* m_btnSalva;
};
