#include "ClassiFluidi.h"

bool IsFluidoGruppoSpeciale(int idFluido)
{
    switch (idFluido) {
    case 4: case 5: case 12: case 13: case 14: case 15: case 16: case 36: case 43: case 48:
    case 72: case 78: case 79: case 80: case 81: case 82: case 83:
        return true;
    default:
        return false;
    }
}
