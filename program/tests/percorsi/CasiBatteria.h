#pragma once

class CUtente;
class QDialog;

// Cases the journeys type into the coil screens, as a user types them.

// A chilled-water coil on the single-phase screen: 24 tubes of 1200 mm,
// air 27 -> 13 °C at 50 % and 5000 m3/h, water 7 -> 12 °C, 40 kPa.
void AcquaRefrigerata(CUtente& u);

// The same coil given by its rows (5) and circuits (9) instead of the air
// outlet and the pressure drop.
void AcquaRefrigerataPerRanghi(CUtente& u);

// The print dialog of a data sheet answered as the user asks for a PDF file:
// no preview, "Esporta in PDF", OK.
// The salesman's multiplier typed into the JOV print window: with prices on
// (a fresh installation has them) a sheet printed without one says so.
void MoltiplicatoreInStampa(QDialog& dialogo);
void StampaInPdf(QDialog& dialogo);
