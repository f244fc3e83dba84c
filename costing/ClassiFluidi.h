#pragma once

// True for every refrigerant code of the refrigerant factory (4, 5, 12-16,
// 36, 43, 48, 72, 78-83); steam (9) is not one.
bool IsFluidoGruppoSpeciale(int idFluido);
