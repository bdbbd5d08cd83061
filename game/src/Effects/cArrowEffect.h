// A bobbing pointer picture that points at a control, a café actor or an
// actor's billboard for a given time and then removes itself. It rests at the
// target's position on screen plus "Offset" and bobs along "Ampl" with one
// cycle per "Period" seconds; "Time" is its lifetime. While it points at a
// control, the arrow's parent view carries the user word 1 (it is 0 again when
// the arrow ends). An arrow at an actor belongs to the actor: it ends with the
// actor, and the actor forgets it when it ends. An arrow over a billboard ends
// when the billboard goes. Every live arrow is listed, so that the end of a
// tutorial step or hint can remove them all at once.
#pragma once

#include "Effects/iArrowBillboard.h"
#include "Effects/iArrowTarget.h"
#include "scene/sceneStorage.h"
#include "ui/views/uiPicture.h"
#include "utils/tezVector2.h"

#include <map>

class cWidgetKit;

class cArrowEffect : public tez::cStorage<tez::cPicture, 0>
{
public:
    typedef tez::cStorage<tez::cPicture, 0> tStorage;
    // Live arrows by creation serial.
    typedef std::map<uint64_t, cArrowEffect*> tArrows;

    // An arrow under _parent, loaded from the layout file _xmlFile, pointing
    // at _target; sets _parent's user word to 1. Every arrow reads its layout
    // through _kit and bobs on its frame time; _kit outlives it.
    cArrowEffect(tez::cView* _parent, cWidgetKit& _kit, const tez::String& _xmlFile, tez::cControl* _target);
    // An arrow under _parent, loaded from _xmlFile, following _target on
    // screen; it becomes the actor's tutorial arrow (one it had before is
    // discarded).
    cArrowEffect(tez::cView* _parent, cWidgetKit& _kit, const tez::String& _xmlFile, iArrowTarget* _target);
    // An arrow under _parent, loaded from _xmlFile, standing over the
    // billboard _billboard on screen.
    cArrowEffect(tez::cView* _parent, cWidgetKit& _kit, const tez::String& _xmlFile,
                 iArrowBillboard* _billboard);

    // The picture's frame processing, then the bob; at the end of its time
    // the arrow ends (see end).
    void process() override;
    // The picture's attributes, then "Offset", "Ampl", "Period", "Time";
    // absent ones keep their values (1 s, 1 s, (0, 50), (0, 100)).
    void loadXML(tez::iXml* _xml) override;

    // Disables, hides and ends every live arrow, oldest first; none is listed after it.
    static void removeAllArrows();
    // Ends every live arrow over _billboard, which is going.
    static void endArrowsAt(const iArrowBillboard* _billboard);
    static const tArrows& getArrows() { return arrows(); }

    tez::Float getTime() const { return mTime; }
    // Replaces the loaded lifetime.
    void setTime(tez::Float _time) { mTime = _time; }
    tez::Float getElapsed() const { return mElapsed; }
    tez::Float getPeriod() const { return mPeriod; }
    const tez::cVector2& getAmplitude() const { return mAmplitude; }
    const tez::cVector2& getOffset() const { return mOffset; }
    tez::cControl* getTargetControl() const { return mTargetControl; }
    iArrowTarget* getTargetActor() const { return mTargetActor; }
    iArrowBillboard* getTargetBillboard() const { return mTargetBillboard; }
    // Called by the actor when it lets the arrow go: the arrow stops
    // following it and takes its leave (it is being discarded).
    void forgetTargetActor();

protected:
    // Leaves the list of arrows.
    ~cArrowEffect() override;

private:
    // Disables and hides the arrow and leaves the list. An actor's arrow is
    // let go by its actor; any other clears the parent's user word and is
    // discarded.
    void end();
    void load(const tez::String& _xmlFile);
    static tArrows& arrows();

    cWidgetKit& mKit;
    tez::Float mTime = 1.0f;
    tez::Float mElapsed = 0;
    tez::Float mPeriod = 1.0f;
    tez::cVector2 mAmplitude{0, 50};
    tez::cVector2 mOffset{0, 100};
    tez::cControl* mTargetControl = nullptr;
    iArrowTarget* mTargetActor = nullptr;
    iArrowBillboard* mTargetBillboard = nullptr;
    uint64_t mArrowSerial = 0;
};
