/*
 * Loads a layout into a union and turns a thrown tez::String into a logged error and a false
 * answer.
 */
#include "Hud/loadHudLayout.h"

#include "Base/cUnion.h"
#include "resources/tezResourceManager.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

tez::Bool loadHudLayout(cUnion& _union, const tez::String& _layout, const tez::String& _what)
{
    const tez::String failure = "The " + _what + "'s layout \"" + _layout + "\" could not be read, it shows nothing: ";
    if (!tez::iResourceManager::getInstance())
    {
        tez::log::error(failure + "there is no resource service");
        return false;
    }
    try
    {
        _union.loadLayout(_layout);
        return true;
    }
    catch (const tez::String&)
    {
        tez::log::error(failure + tez::lastErrorCause());
        return false;
    }
}
