/*
 * Shows a fraction as one frame of a billboard strip, moved by setProgress alone.
 */
#include "cOrderProgress.h"

#include "Game/scene/cBillboardAnimation.h"
#include "utils/tezCallStack.h"

#include <cmath>

using namespace tez;

cOrderProgress::cOrderProgress(const String& _name, cCafeVisit& _visit) : cBillboardActor(_name, _visit)
{
}

void cOrderProgress::process(Float)
{
}

void cOrderProgress::loadXML(iXml* _xml, Int _queueOffset)
{
    try
    {
        cBillboardActor::loadXML(_xml, "stateProgress", _queueOffset);
    }
    catch (...)
    {
        rethrowTraced("cOrderProgress::loadXML");
    }
}

void cOrderProgress::setProgress(Float _fraction)
{
    const UInt frames = getAnimation()->getFramesCount();
    // With 8 frames, 0.5 gives frame 4 and 0.99 gives 7.92, cut to 7. The sign is dropped, so -0.5
    // also gives 4.
    getAnimation()->setFrame(UInt(std::trunc(std::fabs(Float(frames) * _fraction))));
}
