/*
 * Moves and ages a picture by the frame time until it has faded out, then gives it up to be
 * discarded. The constructor loads the timing and process spends it: mElapsed decides when the
 * fade begins, but the alpha decides when the icon ends. An icon that enters the fade at half
 * alpha is therefore gone before its lifespan is over.
 */
#include "cMeltingIcon.h"

#include "cWidgetKit.h"
#include "resources/tezResourceManager.h"
#include "ui/uiScavenger.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezTime.h"
#include "utils/tezXml.h"
#include "utils/tezXmlResource.h"

cMeltingIcon::cMeltingIcon(tez::cView* _parent, cWidgetKit& _kit, const tez::String& _layout)
    : tez::cPicture(_parent), mKit(_kit)
{
    try
    {
        if (_layout.empty())
            return;
        tez::XmlResourcePtr document(mKit.getResources().getXmlResource(_layout));
        loadXML(document->getXml());
    }
    catch (...)
    {
        tez::rethrowTraced("cMeltingIcon::cMeltingIcon");
    }
}

void cMeltingIcon::loadXML(tez::iXml* _xml)
{
    try
    {
        tez::cPicture::loadXML(_xml);
        tez::fromString(mLifespan, _xml->getAttribute("Lifespan"));
        tez::fromString(mSpeed, _xml->getAttribute("Speed"));
        tez::fromString(mShowingTime, _xml->getAttribute("ShowingTime"));
    }
    catch (...)
    {
        tez::rethrowTraced("cMeltingIcon::loadXML");
    }
}

void cMeltingIcon::process()
{
    try
    {
        tez::cPicture::process();
        const tez::Float dt = mKit.getTime().getFrameTime();
        mElapsed += dt;
        const tez::cVector2& position = getPosition();
        setPosition(tez::cVector2(position.x + mSpeed.x * dt, position.y + mSpeed.y * dt));
        if (mElapsed > mShowingTime)
        {
            // A fade of no length ends at once.
            const tez::Float fadeTime = mLifespan - mShowingTime;
            // With the defaults the fade lasts 1.5 - 1 = 0.5 s, so a frame of 0.1 s takes 0.2 off
            // the alpha.
            setAlpha(fadeTime > 0 ? getAlpha() - dt / fadeTime : 0);
        }
        markChanged();
        if (getAlpha() <= 0)
        {
            disable();
            // Comes last, as the icon must not be used once it is given up.
            tez::discard(this);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cMeltingIcon::process");
    }
}
