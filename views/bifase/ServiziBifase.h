#pragma once

class CRegistroSchermate;

// Registers the condenser ("CCondView") and evaporator ("CEvapView") screens
// and the free pressure-equipment category calculator ("CDlgCalcoloPED").
void RegistraSchermateBifase(CRegistroSchermate& registro);
// Fills the services of the coil screens these screens bring: the header and
// connection size dialog, and on the results sheet the pressure-equipment
// category and (evaporators) the distributor capillary dialogs.
void RegistraServiziBifase();
