/*
 * Turns a quest's remaining seconds into text and switches text effects on and off as the
 * countdown runs. loadXML fills the effect list from the layout, and start sets length, start time
 * and the running flag. From then on process derives the elapsed time anew from questNow instead
 * of adding up frames, then handles the effect windows, the text and the end check, in that order.
 */
#include "Quests/cQuestTimer.h"

#include "Effects/TextEffects/cTextEffectBase.h"
#include "Effects/TextEffects/createTextEffect.h"
#include "Game/cQuestManager.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezXml.h"

#include <cmath>
#include <cstdio>
#include <ctime>

using namespace tez;

String formatCountdown(double _seconds)
{
    // Each unit is floored and loses the larger ones already counted: 3725.9 gives h 1, m 62 - 60
    // = 2 and s 3725 - 3720 = 5. Fractions are dropped, so 0.9 shows as 00:00.
    const long long h = (long long)std::floor(_seconds / 3600);
    const long long m = (long long)std::floor(_seconds / 60) - 60 * h;
    const long long s = (long long)std::floor(_seconds) - 60 * (60 * h + m);
    char text[64];
    if (h != 0)
        std::snprintf(text, sizeof(text), "%lld:%02lld:%02lld", h, m, s);
    else
        std::snprintf(text, sizeof(text), "%02lld:%02lld", m, s);
    return text;
}

int64_t questNow()
{
    if (const cQuestManager* quests = cQuestManager::getInstance())
        return quests->getNow();
    return int64_t(std::time(nullptr));
}

cQuestTimer::cQuestTimer(cView* _parent, cWidgetKit& _kit) : cTextLine(_parent), mKit(_kit) {}

cQuestTimer::~cQuestTimer() = default;

void cQuestTimer::loadXML(iXml* _xml)
{
    try
    {
        cTextLine::loadXML(_xml);
        iXml* effects = nullptr;
        if (!_xml->getChild("Effects", effects))
            return;
        iXml* child = nullptr;
        for (UInt i = 0; effects->getChild(i, child); ++i)
        {
            sEffect entry;
            entry.mEffect.reset(createTextEffect(mKit, this, child->getAttribute("Id")));
            fromString(entry.mStartTime, child->getAttribute("StartTime"));
            fromString(entry.mEndTime, child->getAttribute("EndTime"));
            mEffects.push_back(std::move(entry));
        }
    }
    catch (...)
    {
        rethrowTraced("void cQuestTimer::loadXML(tez::iXml* _xml)");
    }
}

void cQuestTimer::setTime(double _seconds)
{
    mTime = _seconds;
    setString(formatCountdown(_seconds));
}

void cQuestTimer::start(double _seconds)
{
    setTime(_seconds);
    mStart = questNow();
    mRunning = true;
}

void cQuestTimer::process()
{
    try
    {
        cTextLine::process();
        if (!mRunning)
            return;
        const double e = double(questNow() - mStart);
        const double T = mTime;
        for (sEffect& entry : mEffects)
        {
            cTextEffectBase& effect = *entry.mEffect;
            // With a length T of 100, S -30 and E -10 start the effect once e exceeds 70 and put
            // it past its end from e 90 on.
            const double S = entry.mStartTime;
            const double E = entry.mEndTime;
            const Bool active = effect.isRunning();
            // An effect past its window stays stopped rather than starting
            // again in the next frame.
            const Bool pastEnd = (E > 0 && e >= E) || e >= E + T;
            if ((active && pastEnd) || e >= T)
            {
                if (active)
                    effect.stop();
            }
            else if (!active && !pastEnd && ((S >= 0 && e > S) || e > S + T))
                effect.start();
            if (effect.isRunning())
                effect.update();
        }
        if (e <= T)
            setString(formatCountdown(T - e));
        // The flag falls only after the loop has stopped the active effects, since process returns
        // early from then on and would leave them running.
        if (e >= T)
            mRunning = false;
    }
    catch (...)
    {
        rethrowTraced("void cQuestTimer::process()");
    }
}
