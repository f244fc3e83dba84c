#pragma once
#include <QString>
#include <functional>

class CListiniView;

class CAnalisiResaView;
class CDrycoolerView;
class CMultiCalcViewGen;
class CRecoveryView;
class CSelectCoilView;
class CServPage1;
class CUtente;
class QDialog;
class QTableView;

// Cases the journeys type into the coil screens, as a user types them.

// A chilled-water coil on the single-phase screen: 24 tubes of 1200 mm,
// air 27 -> 13 °C at 50 % and 5000 m3/h, water 7 -> 12 °C, 40 kPa.
void AcquaRefrigerata(CUtente& u);

// The same coil given by its rows (5) and circuits (9) instead of the air
// outlet and the pressure drop.
void AcquaRefrigerataPerRanghi(CUtente& u);

// A refrigerant coil on the tab `scheda` ("Evap", "Cond"), made the active
// one: 24 tubes x 1200 mm, air at `tAria` °C with 40 % and 6000 m3/h,
// `ranghi` rows and 8 circuits, the refrigerant picked by its name.
void Bifase(CUtente& u, const char* scheda, const char* tAria, const char* ranghi, const char* refrigerante);

// The salesman's multiplier typed into the JOV print window: with prices on
// (a fresh installation has them) a sheet printed without one says so.
void MoltiplicatoreInStampa(QDialog& dialogo);

// Strumenti > Opzioni answered with the working language `lingua` chosen on
// its first page, then OK.
std::function<void(QDialog&)> Lingua(const QString& lingua);

// The dry-cooler screen opened from the Shortcuts bar, its duty typed (100 kW
// of 30 % glycol from 45 to 40 °C, 50 kPa, into air at 35 °C and 40 %, the
// faces of one side ratio) and run with F3; the screen, or null (and a
// failure) when it did not open.
CDrycoolerView* DrycoolerCalcolato(CUtente& u);

// The heat-recovery screen opened from the Calculation menu, its pair typed
// cell by cell (winter air at -5 °C and 80 % through the supply coil, room
// air at 22 °C and 40 % through the return coil, 10000 m3/h each on 1500 x
// 720 mm faces, 30 % glycol, 35 °C) and run with F3; the screen, or null
// (and a failure) when it did not open.
CRecoveryView* RecuperoCalcolato(CUtente& u);

// The optimisation screen opened from the Calculation menu on the coil the
// single-phase screen shows, its window typed (2-3 m/s, 900-1800 mm) and run
// with F3; the screen, or null (and a failure) when it did not open.
CSelectCoilView* OttimizzazioneCalcolata(CUtente& u);

// Row 2 of the steam-condensate screen typed as a steam condenser: 2 rows,
// 1000 x 600 mm, 2 mm fins, steam at 2.5 bar(a) heating 10000 m3/h of air
// at -5 °C.
void CondensatoreAVapore(CMultiCalcViewGen& v);

// The capacity analysis opened from the Shortcuts bar on the coil the
// screen rated, swept over the air flow from 4000 to 6000 m3/h in steps of
// 1000 and run; the screen, or null (and a failure) when it did not open.
CAnalisiResaView* AnalisiResaCalcolata(CUtente& u);

// The dry cooler rated as DrycoolerCalcolato does, its first candidate
// ticked and printed with "Stampa selezione"; with `ventilatori`, its fans
// first chosen again in the fan selection its fan cell opens (the journey
// answers that dialog).
void DrycoolerStampato(CUtente& u, bool ventilatori = false);

// The multi-calculation screen opened on the coil the single-phase screen
// shows, `cliente` typed as its customer, rated with F3, its first result
// ticked and every row printed with "Stampa Tutti".
void MulticalcoloStampato(CUtente& u, const QString& cliente);

// The steam-condensate screen opened from the Shortcuts bar, row 2 typed as
// CondensatoreAVapore does with steam at 6 bar(a), and rated with F3; the
// screen, or null (and a failure) when a step or the row failed.
CMultiCalcViewGen* SistemaVaporeCalcolato(CUtente& u);

// The steam condenser of SistemaVaporeCalcolato printed with "Stampa Tutti".
void SistemaVaporeStampato(CUtente& u);

// The heat-recovery pair rated as RecuperoCalcolato does, its first pair
// chosen and printed with "Stampa Tutti".
void RecuperoStampato(CUtente& u);

// A file dialog answered with the file the program proposes, saved as it is.
void SalvaComeProposto(QDialog& d);

// A list cell of a grid: clicked, opened with F2, the entry starting with
// `voce` picked and committed with Enter.
void ScegliNellaCella(QTableView* griglia, int riga, int colonna, const QString& voce);

// The print dialog of a data sheet answered as the user asks for a PDF file:
// the multiplier where the window asks for one, no preview, "Esporta in PDF", OK.
void StampaInPdf(QDialog& dialogo);
// The price list's coil typed as the user types it (4 rows, 20 tubes,
// `lunghezza` mm, 10 circuits) and added to the list.
void CoilNelListino(CListiniView& listini, int lunghezza = 1000);
// The window accepted with no PDF and no preview: the output is the printer,
// whose own choice comes next.
void StampaSenzaUscita(QDialog& dialogo);
// The same in the interface language: the window's choices `anteprima` and `pdf` as it names them.
void StampaInPdfNellaLingua(QDialog& dialogo, const QString& anteprima, const QString& pdf);

// Moist air at 20 °C and 50 % relative humidity typed into the moist-air page
// of the property calculator sheet `foglio`, and "Proprietà" pressed; the
// page, or null (and a failure) when the sheet has none.
CServPage1* AriaUmida20e50(QDialog& foglio);
