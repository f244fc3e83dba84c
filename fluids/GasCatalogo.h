#pragma once

#include "CGas.h"
#include "CVaporeSolvente.h"

// Carrier gases with water vapour, by gas code.
template <int Codice>
class CGasDiCatalogo final : public CGas {
public:
    CGasDiCatalogo() : CGas(Codice, Codice, 4) {}
};

using CAzoto = CGasDiCatalogo<2>;
using CMetano = CGasDiCatalogo<6>;
using CIdrogeno = CGasDiCatalogo<7>;
using CArgon = CGasDiCatalogo<8>;

// The solvent vapour of code 100..115 (see CVaporeSolvente.h).
template <int Codice>
class CVaporeSolvente final : public CVaporeSolventeBase {
public:
    CVaporeSolvente() : CVaporeSolventeBase(Codice) {}
};

using CEtilAcetato = CVaporeSolvente<100>;
using CDMF = CVaporeSolvente<101>;
using CMetilAcetato = CVaporeSolvente<102>;
using CMetanolo = CVaporeSolvente<103>;
using CEtanolo = CVaporeSolvente<104>;
using CAcetone = CVaporeSolvente<105>;
using CPercloroEtilene = CVaporeSolvente<107>;
using CDicloroMetano = CVaporeSolvente<108>;
using CDimetilBenzene = CVaporeSolvente<109>;
using CTricloroetilene = CVaporeSolvente<110>;
using CDecalin = CVaporeSolvente<111>;
using CPentano = CVaporeSolvente<112>;
using CEptano = CVaporeSolvente<113>;
using CToluene = CVaporeSolvente<114>;
using CIsoPropanolo = CVaporeSolvente<115>;
