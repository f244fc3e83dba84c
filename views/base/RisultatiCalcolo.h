#pragma once
#include "risultato.h"

// The program's two results records: the main one, which every single
// calculation and every batch row fills (the coil screens hand it to the run
// dialog and to CMultiCalc::SetDati), and the second one, which the
// evaporator screen fills with its extra condenser calculation.
inline risultato g_risultato;
inline risultato g_risultato2;
