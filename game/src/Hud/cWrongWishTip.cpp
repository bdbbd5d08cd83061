/*
 * Loads the wish bubble's layout, then demands the sub-text its wrong-offer setup looks up.
 */
#include "Hud/cWrongWishTip.h"

#include "utils/tezCallStack.h"

void cWrongWishTip::loadXML(tez::iXml* _xml)
{
    try
    {
        cWishTip::loadXML(_xml);
        requireSubText("Unknown");
    }
    catch (...)
    {
        tez::rethrowTraced("void cWrongWishTip::loadXML(tez::iXml* _xml)");
    }
}
