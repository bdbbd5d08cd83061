/*
 * Shows a visitor's mood as a face and a bar, and keeps neighbouring indicators apart. Each one
 * joins a shared list when built; updatePos records the anchor's place in mBase, and the first
 * call at a new clock time works out the lifts of all visible indicators for the others to reuse.
 * Making or destroying one resets the shared time, so the next placement computes them afresh.
 */
#include "Hud/cMoodTip.h"

#include "Data/sCustomerMoodConfig.h"
#include "Hud/moodStacking.h"
#include "ui/views/uiProgressFloat.h"
#include "utils/tezCallStack.h"
#include "utils/tezTime.h"
#include "utils/tezXml.h"

#include <algorithm>
#include <vector>

namespace
{
    // The space between two indicators, one risen above the other.
    const tez::Float kStackGap = 2;

    // The indicators alive, in the order they were made; not owned.
    std::vector<cMoodTip*>& living()
    {
        // A function-local static is built on first use, so the order of static initialisation
        // does not matter.
        static std::vector<cMoodTip*> tips;
        return tips;
    }

    // The game's clock when the lifts were last worked out; below 0: never.
    tez::Float gStackedAt = -1;
}

cMoodTip::cMoodTip(cWidgetKit& _kit)
    : cTipBase(nullptr, _kit), mFace(new tez::cPicture(this)), mBar(new tez::cProgressFloat(this))
{
    living().push_back(this);
    gStackedAt = -1;
}

cMoodTip::~cMoodTip()
{
    std::vector<cMoodTip*>& tips = living();
    // restack dereferences every entry, so a dying tip must not stay listed.
    tips.erase(std::remove(tips.begin(), tips.end(), this), tips.end());
    gStackedAt = -1;
}

void cMoodTip::updatePos()
{
    try
    {
        cTipBase::updatePos();
        // Saved before the lift is applied, so that lifts are computed from anchor places and do
        // not build up on themselves.
        mBase = getPosition();
        restack();
        if (mLift != 0)
            setPosition(mBase.x, mBase.y - mLift);
    }
    catch (...)
    {
        tez::rethrowTraced("cMoodTip::updatePos");
    }
}

void cMoodTip::restack()
{
    tez::iTime* time = tez::iTime::getInstance();
    const tez::Float now = time ? time->getTotalTime() : -1;
    if (now >= 0 && now == gStackedAt)
        return;
    gStackedAt = now;
    std::vector<cMoodTip*> shown;
    std::vector<tez::cRect> boxes;
    for (cMoodTip* tip : living())
    {
        // Hidden tips are reset too, so none keeps an old lift.
        tip->mLift = 0;
        if (!tip->isVisible())
            continue;
        // mBase is taken as the centre: a 40 by 20 tip at (100, 50) spans (80, 40) to (120, 60).
        const tez::cVector2 half(tip->getSize().x * 0.5f, tip->getSize().y * 0.5f);
        shown.push_back(tip);
        boxes.emplace_back(tez::cVector2(tip->mBase.x - half.x, tip->mBase.y - half.y),
                           tez::cVector2(tip->mBase.x + half.x, tip->mBase.y + half.y));
    }
    const std::vector<tez::Float> lifts = moodStacking::lifts(boxes, kStackGap);
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i]->mLift = lifts[i];
}

void cMoodTip::loadXML(tez::iXml* _xml)
{
    try
    {
        cTipBase::loadXML(_xml);
        bindChildren(_xml, {{"Face", mFace, REQUIRED}, {"Progress", mBar, REQUIRED}});
    }
    catch (...)
    {
        tez::rethrowTraced("void cMoodTip::loadXML(tez::iXml* _xml)");
    }
}

void cMoodTip::endTransform(tez::Bool _shown)
{
    try
    {
        cTipBase::endTransform(_shown);
        if (_shown && mOnShow)
            mOnShow(this);
    }
    catch (...)
    {
        tez::rethrowTraced("void cMoodTip::endTransform(tez::Bool _shown)");
    }
}

void cMoodTip::setMood(tez::Float _fraction)
{
    try
    {
        // With a maximum of 200, a fraction of 0.25 sets 50.
        mBar->setCurrentValue(mBar->getMaxValue() * _fraction);
        mBar->progressChanged();
    }
    catch (...)
    {
        tez::rethrowTraced("void cMoodTip::setMood(tez::Float _fraction)");
    }
}

void cMoodTip::setFace(const sCustomerMoodConfig& _mood)
{
    try
    {
        mFace->setSize(_mood.mIcon.getSize());
        _mood.mIcon.apply(mFace);
        mBar->setAnimFrame(_mood.mIndex);
        mFace->markChanged();
    }
    catch (...)
    {
        tez::rethrowTraced("void cMoodTip::setFace(const sCustomerMoodConfig& _mood)");
    }
}
