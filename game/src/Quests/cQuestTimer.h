// The countdown of a timed quest: a text line that shows the time left as
// "h:mm:ss" (or "mm:ss" under an hour) and plays text effects in windows
// of the countdown. The quest dialog and each HUD button of a timed quest
// own one.
//
// Layout: the text line's, plus an optional child "Effects" whose children
// each name a text effect ("Id", see game/effects/TextEffects.xml) and its
// window: "StartTime" (seconds from the start; negative: back from the end)
// and "EndTime" (seconds from the start when positive; 0 or less: back from
// the end, 0 being the end itself). Absent times are 0.
#pragma once

#include "ui/views/uiTextLine.h"

#include <memory>
#include <vector>

class cTextEffectBase;
class cWidgetKit;

// The time _seconds as a countdown shows it: hours only when there are any
// ("1:02:05" for 3725, "02:05" for 125), minutes and seconds in two digits.
tez::String formatCountdown(double _seconds);

// Calendar seconds now, by the quest manager's clock (the system's when
// there is no manager).
int64_t questNow();

class cQuestTimer : public tez::cTextLine
{
public:
    // One text effect and its window.
    struct sEffect
    {
        std::unique_ptr<cTextEffectBase> mEffect;
        double mStartTime = 0;
        double mEndTime = 0;
    };

    // A stopped, empty countdown under _parent; its effects are made with
    // _kit, which outlives it.
    cQuestTimer(tez::cView* _parent, cWidgetKit& _kit);

    // The text line's step, then, while running, the effects' windows and
    // the time left; the countdown stops once its time is used up (the
    // text keeps its last value).
    void process() override;
    // The text line's attributes, then the "Effects".
    void loadXML(tez::iXml* _xml) override;

    // The countdown's length; the text shows it.
    void setTime(double _seconds);
    // setTime, started now, running.
    void start(double _seconds);
    // Running stamps the start now; stopping keeps the text.
    void setStart(int64_t _start) { mStart = _start; }
    void setRunning(tez::Bool _running) { mRunning = _running; }
    tez::Bool isRunning() const { return mRunning; }
    double getTime() const { return mTime; }
    int64_t getStart() const { return mStart; }
    const std::vector<sEffect>& getEffects() const { return mEffects; }

protected:
    ~cQuestTimer() override;

private:
    cWidgetKit& mKit;
    std::vector<sEffect> mEffects;
    tez::Bool mRunning = false;
    double mTime = 0;
    int64_t mStart = 0;
};
