// A billboard of a café actor as a pointing arrow sees it
// (cBillboardAnimation implements it): the arrow stands over where it shows
// on screen. The billboard ends the arrows over it when it goes
// (cArrowEffect::endArrowsAt).
#pragma once

#include "Base/iScreenAnchor.h"

class iArrowBillboard : public iScreenAnchor
{
protected:
    ~iArrowBillboard() = default;
};
