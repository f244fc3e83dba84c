#pragma once

// The liquid codes whose properties the user types (a liquid of their own,
// and a mixture of liquids): their name is the user's, not the program's.
inline bool LiquidoDellUtente(int id)
{
    return id == 3 || id == 32;
}
