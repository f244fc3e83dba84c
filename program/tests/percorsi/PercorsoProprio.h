#pragma once
#include "Archivi.h"
#include "Percorso.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

class QDialog;
class QLineEdit;

// What the journeys on who owns a calculation share: reading the stored
// rows, answering the print windows, opening a stored calculation.

// Rows of a query on an archive of the working folder, each as its values joined.
QStringList Righe(const QString& lavoro, const QString& sql, const char* archivio = "zoza.db");
// The highest IDCALCOLI of a calculation table (-1 none).
int Ultimo(const QString& lavoro, const char* tabella);
// The projects and calculations stored in the folder.
std::pair<qsizetype, qsizetype> ProgettiECalcoli(const QString& lavoro);

// A field of a print window by its id.
QLineEdit* Campo(QDialog& d, int id);
// The print window answered as the user fills it: customer and reference
// typed, the save choice clicked, printed to PDF.
std::function<void(QDialog&)> Stampa(const QString& cliente, const QString& riferimento, const QString& salva = {});
// The save the print window proposes.
QString SalvataggioProposto(QDialog& d);
// The offer layout picked, the currency and the print language chosen,
// the customer typed, printed to PDF.
std::function<void(QDialog&)> OffertaInDollari(const QString& cliente);

// The project tree's entry of stored calculation `id` of kind `tipo`, double-clicked.
bool ApriDalProgetto(CUtente& u, int tipo, int id);

// An R404A evaporator typed on the evaporator screen.
void EvaporatoreDiProva(CUtente& u);
// FENDRIX's chilled-water coil typed on the single-phase screen.
void AcquaFendrix(CUtente& u);

// The fluid-property lines of a data sheet (density, viscosity, conductivity, specific heat).
QStringList RigheProprieta(const QString& testo);

class PercorsoProprio : public Percorso {
protected:
    void SetUp() override;

    // How the next print windows are answered.
    std::function<void(QDialog&)> m_stampa;
};
