#pragma once
#include <vector>

#include "CProprietaStampa.h"
#include "CValoreCella.h"

class CParametriGriglia;

// What a grid shows before it is turned into its printed form (the title and
// unit rows with their heights and visibility, which columns are hidden and
// how wide they are, the print properties), put back when the object goes: the screen looks as before
// the job however the job ended.
class CStatoGriglia {
public:
    explicit CStatoGriglia(CParametriGriglia& griglia);
    ~CStatoGriglia();
    CStatoGriglia(const CStatoGriglia&) = delete;
    CStatoGriglia& operator=(const CStatoGriglia&) = delete;

private:
    CParametriGriglia& m_griglia;
    std::vector<CValoreCella> m_testate; // rows 0 and 1, column by column
    std::vector<bool> m_nascoste;
    std::vector<int> m_larghezze;
    std::vector<int> m_altezze;               // rows 0 and 1
    std::vector<bool> m_righeNascoste;        // rows 0 and 1
    CProprietaStampa m_stampa;
};
