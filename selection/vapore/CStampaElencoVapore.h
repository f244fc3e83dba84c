#pragma once
#include <QPointer>
#include <functional>
#include <vector>

#include "ServiziVista.h"

class CParametriGriglia;
class QWidget;

// The print of a steam-condensate system when the program has no
// calculation report to hand: the stored rows listed with their calculation
// numbers and results, in the grid print preview (from which the user
// prints or writes a PDF).
class CStampaElencoVapore : public CReportCalcolo {
public:
    // `risultati` is the screen's results grid (labels in rows 0 and 1).
    CStampaElencoVapore(const CParametriGriglia& risultati, QWidget* genitore);

    bool Stampa(int modo, int tipo, int idCalcolo, int riga) override;
    bool StampaBatch(int pagine) override;
    bool OpzioniBatch(int, const QString&) override { return true; }
    void ProssimaPagina() override {}
    bool Anteprima() const override { return false; }
    void Chiudi() override {}

    // The list of the rows printed: data row and calculation number of each.
    struct Voce {
        int riga = 0;
        int idCalcolo = -1;
    };
    const std::vector<Voce>& Voci() const { return m_voci; }
    // Fills `elenco` with the list as it is printed.
    void Componi(CParametriGriglia& elenco) const;

private:
    const CParametriGriglia& m_risultati;
    QPointer<QWidget> m_genitore;
    std::vector<Voce> m_voci;
};
