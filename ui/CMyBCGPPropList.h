#pragma once
#include "CGrigliaProprieta.h"

#include <QHash>
#include <functional>

class CMainFrame;

// The calculation properties: the calculation settings that are not inputs
// of one screen, in three groups ("General", construction options,
// "Advanced"). Showing copies the settings into the rows; storing copies the
// rows back; a choice from a list applies its setting at once. Every change
// the user makes is stored at once and repaints the active screen. The
// settings are those of the screen in front: its own when it keeps them,
// else the program's.
class CMyBCGPPropList : public CGrigliaProprieta {
    Q_OBJECT
public:
    // What a list row sets when an option is chosen.
    enum Genere : int {
        UNITA_PRESSIONE = 100,
        TIPO_CORRENTI = 1,
        LATO_ATTACCHI = 2,
        FLANGIA = 3,
        MATERIALE_FLANGIA = 4,
        TELAIO = 5,
        CERTIFICAZIONE = 6,
        BOX = 7,
        TIPO_CALCOLO = 8,
        SEPARATORE = 101,
        VARIANTE_SEPARATORE = 102,
    };

    explicit CMyBCGPPropList(CMainFrame* frame, QWidget* genitore = nullptr);

    // Builds the groups anew in the working language and the edition.
    void CreaProprieta();
    // false shows the settings in the rows, true stores the rows into the
    // settings; nothing happens before the groups exist.
    void AggiornaOpzioni(bool salva);
    // Applies the option at `indice` of a list row.
    void ApplicaScelta(QTreeWidgetItem* voce, int indice);

    // The rows by their setting (null when absent in the edition).
    QTreeWidgetItem *m_pressione = nullptr, *m_unita = nullptr, *m_sicurezzaSuperficie = nullptr,
                    *m_sicurezzaPotenza = nullptr, *m_foulingTubi = nullptr, *m_foulingGas = nullptr;
    QTreeWidgetItem *m_flangia = nullptr, *m_materialeFlangia = nullptr, *m_controflange = nullptr,
                    *m_telaio = nullptr, *m_separatore = nullptr, *m_varianteSeparatore = nullptr,
                    *m_stagnatura = nullptr, *m_box = nullptr;
    QTreeWidgetItem *m_passoAuto = nullptr, *m_latoAttacchi = nullptr, *m_tipoCorrenti = nullptr, *m_ari = nullptr,
                    *m_spessTelaio = nullptr, *m_opzioneMono = nullptr, *m_certificazione = nullptr,
                    *m_tubiNonFissati = nullptr, *m_parametro1 = nullptr, *m_parametro2 = nullptr,
                    *m_tipoCalcolo = nullptr;

protected:
    bool event(QEvent* evento) override;

private:
    void SulleImpostazioniDavanti(const std::function<void()>& comando);
    void Applica(Genere genere, int indice);
    QTreeWidgetItem* Elenco(QTreeWidgetItem* gruppo, long testo, Genere genere, const QStringList& scelte, int scelta);
    void Mostra();
    void MostraTelaio();
    void Salva();
    void RidisegnaVista();

    CMainFrame* m_frame;
    QHash<QTreeWidgetItem*, Genere> m_generi;
};
