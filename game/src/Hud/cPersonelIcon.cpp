/*
 * Shows a staff member's portrait as a tip, taking the picture from the member's record and
 * keeping a second offset from the layout for the tip's owner to apply.
 */
#include "Hud/cPersonelIcon.h"

#include "Data/sPersonalConfig.h"
#include "Game/scene/cGamePersonal.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"

#include <OgreException.h>

cPersonelIcon::cPersonelIcon(tez::cView* _parent, cWidgetKit& _kit) : cTipBase(_parent, _kit)
{
    try
    {
        loadLayout("game/tips/PersonelTip.xml");
    }
    catch (...)
    {
        tez::rethrowTraced("cPersonelIcon::cPersonelIcon");
    }
}

void cPersonelIcon::loadXML(tez::iXml* _xml)
{
    try
    {
        cTipBase::loadXML(_xml);
        tez::fromString(mVisitorOffset, _xml->getAttribute("VisitorOffset"));
    }
    catch (...)
    {
        tez::rethrowTraced("cPersonelIcon::loadXML");
    }
}

void cPersonelIcon::setPicture(const cGamePersonal& _member)
{
    try
    {
        const sPersonalConfig* config = _member.getConfig();
        // The record is the one source of the picture, so without it the call throws, before the
        // portrait shown so far is touched.
        if (!config)
            OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "A staff member without a record has no portrait",
                        "cPersonelIcon::setPicture");
        // The base's name is spelled out because the setPicture() of this class hides it.
        cTipBase::setPicture(config->mIcon);
        markChanged();
    }
    catch (...)
    {
        tez::rethrowTraced("cPersonelIcon::setPicture");
    }
}
