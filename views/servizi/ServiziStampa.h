#pragma once

class CRegistroSchermate;

// Hands the coil screens the calculation reports and the drawing library
// (the base view's services creaReport, disegno and disegnoRisultati), and
// registers the main window's print-all command ("CStampaTutti").
void RegistraServiziStampa(CRegistroSchermate& registro);
// The services alone (tests).
void RegistraServiziStampa();
