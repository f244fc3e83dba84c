#pragma once
#include "IRegoleRecupero.h"

class CMaker;

// The heat-recovery coils through the construction and cost rules of the
// document (CMaker): headers and connections sized for the loop flow, the
// designation, frame depth, weight, internal volume and price of each coil.
// Overall sizes: the finned length plus the header space the rules give at
// each end, the finned height plus the frame sheet top and bottom.
class CRegoleRecuperoMaker : public IRegoleRecupero {
public:
    explicit CRegoleRecuperoMaker(CMaker& maker) : m_maker(maker) {}

    Ingombro IngombroTelaio(const geom& g) override;
    CostruzioneBatteria Costruzione(const geom& g, const dim& d, const RisultatoLato& lato,
                                    double moltiplicatore) override;

private:
    CMaker& m_maker;
};
