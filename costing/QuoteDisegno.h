#pragma once

struct geom;

// Drawing dimensions that follow from the construction rules, mm. The centre
// distances and frame depths that need the rules object's tables are
// CMaker::InterasseAttacchi, CMaker::SpessoreAttaccoBasso and
// CMaker::SpessoreTelaioBase.

// Distance between the connections along the coil height; lato 1 = connections
// on the same side.
double QuotaAltezzaAttacchi(const geom& g, int lato);
// 40 + whole part of 2 % of the finned length.
double QuotaMargine(const geom& g);
// Half the flange outer diameter of the inlet (true) or outlet header's size,
// by the flange standard of the calculation settings.
double MezzoDiametroCollettore(const geom& g, bool ingresso);
// Header allowance of the inlet or outlet header's size + 40 + its outer diameter.
double QuotaCollettore(const geom& g, bool ingresso);
