// A small picture that drifts at a constant speed over the scene, stays
// fully visible for "ShowingTime" seconds, fades out until "Lifespan" seconds
// and then removes itself; it goes with its parent when that goes first.
#pragma once

#include "ui/views/uiPicture.h"
#include "utils/tezVector2.h"

class cWidgetKit;

class cMeltingIcon : public tez::cPicture
{
public:
    // Under _parent (null: a root view); Lifespan 1.5 s, ShowingTime 1 s,
    // Speed (0, 50); loads the layout file _layout unless it is empty. It
    // reads and runs on _kit, which outlives it.
    cMeltingIcon(tez::cView* _parent, cWidgetKit& _kit, const tez::String& _layout);

    // The picture's step; then the drift, the fade and, once transparent,
    // the icon discards itself.
    void process() override;
    // The picture's attributes, then "Lifespan", "Speed", "ShowingTime".
    void loadXML(tez::iXml* _xml) override;

    tez::Float getLifespan() const { return mLifespan; }
    tez::Float getShowingTime() const { return mShowingTime; }
    const tez::cVector2& getSpeed() const { return mSpeed; }
    tez::Float getElapsed() const { return mElapsed; }

protected:
    ~cMeltingIcon() override = default;

private:
    cWidgetKit& mKit;
    tez::Float mLifespan = 1.5f;
    tez::Float mShowingTime = 1.0f;
    tez::cVector2 mSpeed{0, 50};
    tez::Float mElapsed = 0;
};
