/*
 * Reads one logo's picture data through the base class and then its three times, passing any
 * exception on with this method's signature added.
 */
#include "cLogoInfo.h"

#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"

void cLogoInfo::loadXML(tez::iXml* _xml)
{
    try
    {
        cStoredState::loadXML(_xml);
        tez::fromString(mFadeUpTime, _xml->getAttribute("FadeUpTime"));
        tez::fromString(mFadeDownTime, _xml->getAttribute("FadeDownTime"));
        tez::fromString(mShowTime, _xml->getAttribute("ShowTime"));
    }
    catch (...)
    {
        tez::rethrowTraced("void cLogoInfo::loadXML(tez::iXml* _xml)");
    }
}
