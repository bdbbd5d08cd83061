// One key of a comics scene's camera: the point the view zooms about, the
// scene time of the key and the zoom factor.
#pragma once

#include "utils/tezTypes.h"
#include "utils/tezVector2.h"

namespace tez
{
    class iXml;
}

class cCameraProperty
{
public:
    virtual ~cCameraProperty() = default;

    // "pos" (two numbers), "time" and "scale"; an absent attribute keeps the
    // key's value, so a key loaded over the previous one carries it over.
    virtual void loadXML(tez::iXml* _xml);

    tez::cVector2 mPos{0, 0};
    tez::Float mScale = 1;
    tez::Float mTime = 0;
};
