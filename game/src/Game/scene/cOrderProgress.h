// An order's freshness bar: a billboard whose strip of frames runs from
// fresh to spoilt, showing a fraction as one of its frames. It changes only
// through setProgress.
#pragma once

#include "Game/scene/cBillboardActor.h"

class cOrderProgress : public cBillboardActor
{
public:
    explicit cOrderProgress(const tez::String& _name, cCafeVisit& _visit);

    // Nothing: no animation step, no task.
    void process(tez::Float _seconds) override;

    // The bar from _xml with the material "stateProgress" in queue group
    // 51 + _queueOffset.
    virtual void loadXML(tez::iXml* _xml, tez::Int _queueOffset);

    // Shows the frame trunc(|frames × _fraction|) of the strip; a fraction
    // of 1 asks for one past the last frame, which shows the last.
    void setProgress(tez::Float _fraction);

protected:
    ~cOrderProgress() override = default;

};
