/*
 * Counts experience and turns it into levels through a small state machine driven by process.
 * addExperience moves the back bar at once, and process lets the front bar catch up frame by
 * frame. When it arrives with enough experience, startLevelUp sets mLevelUpPending, which freezes
 * the bar while the level number pulses. The end of the pulse calls checkLevelUp, which takes off
 * the threshold, raises the level and frees the bar to run on with the surplus. Saved values enter
 * through setLevel and setExperience, in that order, since the level decides the threshold and the
 * bars' range.
 */
#include "Hud/cGameExperience.h"

#include "Quests/cQuestButtonsPanel.h"

#include "Base/cClipPicture.h"
#include "Base/cTipBase.h"
#include "Base/cTipButton.h"
#include "Base/cScreenMetrics.h"
#include "Base/cWidgetKit.h"
#include "Data/cGameDb.h"
#include "Game/cGameProfile.h"
#include "Data/iArch.h"
#include "Data/sLevelConfig.h"
#include "Data/sPersonalConfig.h"
#include "Game/scene/cGamePersonal.h"
#include "Hud/cLevelUp.h"
#include "Hud/loadHudLayout.h"
#include "scene/particles/pyroEffect.h"
#include "sound/tezSoundManager.h"
#include "ui/views/uiButton.h"
#include "ui/views/uiMultilineText.h"
#include "ui/views/uiProgressFloat.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezFromString.h"
#include "utils/tezLog.h"
#include "utils/tezTime.h"
#include "utils/tezXml.h"

#include <OgreMath.h>
#include <algorithm>
#include <cmath>
#include <string>

const char* const cGameExperience::LAYOUT = "game/ui/gameexperience.xml";

namespace
{
    // Returns 0 without a database, which isTopLevel reads as being at the top, so no experience
    // is then counted.
    tez::UInt levelCount()
    {
        const cGameDb* db = cGameDb::getInstance();
        return db ? db->getLevelCount() : 0;
    }

    // The pulse runs 1.5 oscillations per second.
    const tez::Float kPulseFrequency = 1.5f;

    // _text with the first _placeholder replaced by _value; without one, as
    // it is, with a warning.
    void fillPlaceholder(tez::String& _text, const tez::String& _placeholder, tez::UInt _value)
    {
        const size_t at = _text.find(_placeholder);
        if (at == tez::String::npos)
        {
            tez::log::warning("The experience tip's text \"" + _text + "\" has no " + _placeholder);
            return;
        }
        // Replaces only the first occurrence; a second one in the same text stays as written.
        _text.replace(at, _placeholder.size(), std::to_string(_value));
    }

    tez::cMultilineText* tipText(cTipBase* _tip)
    {
        return _tip ? _tip->getSubMultitext("name") : nullptr;
    }
}

cGameExperience::cGameExperience(tez::cView* _parent, cWidgetKit& _kit)
    : cUnion(_parent, _kit), cFlexibleUiItem(_kit)
{
    // The child controls must exist before loadHudLayout runs, because loadXML binds them by
    // pointer and reads from them.
    mValueText = new tez::cTextLine(this);
    mLevelText = new tez::cTextLine(this);
    mFrontBar = new tez::cProgressFloat(this);
    mBackBar = new tez::cProgressFloat(this);
    mLevelTip = new cTipButton<tez::cButton, cTipBase>(this, kit());
    mExpTip = new cTipButton<tez::cButton, cTipBase>(this, kit());
    mEffect = new tez::cPyroEffect(this, "");
    loadHudLayout(*this, LAYOUT, "experience counter");
    // The level already is 0, but the level text is still empty, so setLevel does its full work
    // and sets up the text and the bars' range.
    setLevel(0);
    setExperience(0);
}

cGameExperience::~cGameExperience() = default;

void cGameExperience::setTutorial(const iTutorialGate& _tutorial)
{
    mLevelTip->setTutorial(&_tutorial);
    mExpTip->setTutorial(&_tutorial);
}

void cGameExperience::loadXML(tez::iXml* _xml)
{
    try
    {
        cUnion::loadXML(_xml);
        mLevelUpSound = _xml->getAttribute("levelUpSound");
        bindChildren(_xml, {{"ValueText", mValueText, REQUIRED},
                            {"LevelText", mLevelText, REQUIRED},
                            {"Float", mFrontBar, REQUIRED},
                            {"FloatBack", mBackBar, REQUIRED},
                            {"LevelTip", mLevelTip, OPTIONAL},
                            {"ExpTip", mExpTip, OPTIONAL},
                            {"Effect", mEffect, OPTIONAL}});
        // Keeps the text with its placeholders, because updateExpTip overwrites the tip's own text
        // each time it fills it.
        const tez::cMultilineText* text = tipText(mExpTip->getTip());
        mTipTemplate = text ? text->getString().asUTF8() : tez::String();
        mExpTip->onUpdateContent = updateExpTip;
        tez::fromString(mSpeed, _xml->getAttribute("Speed"));
        tez::fromString(mBlinkPeriod, _xml->getAttribute("Period"));
        tez::fromString(mBaseAlpha, _xml->getAttribute("AlphaBase"));
        tez::fromString(mPulseDuration, _xml->getAttribute("ScaleEffectTime"));
        tez::fromString(mPulseAmplitude, _xml->getAttribute("ScaleEffectCoef"));
        updateLayout(kit().getScreen().getViewportSize());
        mBaseScale = mLevelText->getMultiplier();
        mPulseScale = mBaseScale;
    }
    catch (...)
    {
        tez::rethrowTraced("void cGameExperience::loadXML(tez::iXml* _xml)");
    }
}

void cGameExperience::updateLayout(const tez::cVector2& /*_screenSize*/)
{
    setPosition(kit().getScreen().topLeftUI());
}

tez::UInt cGameExperience::threshold(tez::UInt _level)
{
    const cGameDb* db = cGameDb::getInstance();
    const sLevelConfig* config = db ? db->getLevelConfig(_level) : nullptr;
    return config ? config->mExp : 0;
}

tez::Bool cGameExperience::isTopLevel() const
{
    // Adding 1 to the level instead of subtracting 1 from the count avoids unsigned wrap-around
    // when there are no records. With 10 records level 9 is the top; with none, 1 >= 0 holds for
    // level 0.
    return mLevel + 1 >= levelCount();
}

void cGameExperience::setLevel(tez::UInt _level)
{
    const tez::UInt count = levelCount();
    // With 10 records a level of 12 becomes 9. With no records the level is left alone, since
    // count - 1 would wrap around.
    if (count > 0 && _level >= count)
    {
        tez::log::warning("Level " + std::to_string(_level) + " is past the last level record; the top level " +
                          std::to_string(count - 1) + " is taken");
        _level = count - 1;
    }
    if (_level == mLevel && !mLevelText->getString().empty())
        return;
    mLevel = _level;
    // Members are only unlocked here; setting a lower level later does not lock them again.
    if (const cGameProfile* cafe = cGameProfile::getInstance())
        for (cGamePersonal* member : cafe->getPersonal())
            if (member->getConfig() && member->getConfig()->mUnlockLevel <= tez::Int(_level))
                member->setUnlocked(true);
    mLevelText->setString(std::to_string(mLevel));
    // The experience is the same, but the threshold printed behind it belongs to the new level.
    showValue(mExperience);
    if (!isTopLevel())
    {
        // Both bars share one range, from 0 to the next threshold, so their values can be compared
        // directly in process.
        const tez::Float next = tez::Float(threshold(mLevel + 1));
        mFrontBar->setMaxValue(next);
        mFrontBar->progressChanged();
        mBackBar->setMaxValue(next);
        mBackBar->progressChanged();
    }
    else
    {
        // At the top only the back bar is emptied here; process then finds the front bar ahead of
        // it and sets it back to 0 too.
        setBarValue(mBackBar, 0);
        mValueText->hide();
        mValueText->disable();
        mExpTip->disableButton();
        mLevelTip->disableButton();
    }
}

void cGameExperience::setExperience(tez::UInt _value)
{
    if (_value == mExperience && !mValueText->getString().empty())
        return;
    if (isTopLevel())
        return;
    showValue(_value);
    mExperience = _value;
    setBarValue(mFrontBar, tez::Float(_value));
    setBarValue(mBackBar, tez::Float(_value));
}

void cGameExperience::addExperience(tez::UInt _amount, tez::Bool _hold)
{
    if (isTopLevel())
        return;
    // The full sum is kept while the bar stops at its maximum. With a threshold of 100 and 130
    // earned from 0, mExperience is 130 and the back bar shows 100; the other 30 count after the
    // level-up.
    mExperience += _amount;
    setBarValue(mBackBar, tez::Float(std::min(threshold(mLevel + 1), mExperience)));
    mBlinkTime = 0;
    // The last call decides: passing false also releases a hold set by an earlier reward.
    mHold = _hold;
}

void cGameExperience::startLevelPulse()
{
    mPulseTime = 0;
    mPulseRunning = true;
}

void cGameExperience::process()
{
    try
    {
        cUnion::process();
        // The bar waits while the quest column moves.
        const cQuestButtonsPanel* column = cQuestButtonsPanel::getInstance();
        // A hold stops the pulse as well as the bar, so a waiting level-up is delayed with it.
        if (mHold || (column && column->hasTweens()))
            return;
        const tez::Float dt = tez::iTime::getInstance()->getFrameTime();
        if (mPulseRunning)
            updateLevelPulse(dt);
        // The pulse step above may just have finished the level-up and cleared this flag; the bar
        // then moves on in the same frame.
        if (mLevelUpPending)
            return;
        const tez::Float back = mBackBar->getCurrentValue();
        tez::Float front = mFrontBar->getCurrentValue();
        // Exact comparison works because the step below copies the back value into front on
        // arrival, rather than leaving it slightly short or past.
        if (front == back)
        {
            // A full bar that stands still still levels up: a café saved
            // before its level-up came is restored with both bars full.
            if (!isTopLevel() && mExperience >= threshold(mLevel + 1))
                startLevelUp();
            return;
        }
        // At the default speed of 50, a frame of 0.02 seconds adds 1 unit, and a gap of 100 takes
        // 2 seconds.
        front += mSpeed * dt;
        // This also catches a front bar ahead of the back one, as after a level-up: with 30 left
        // over, front drops from 100 to 30 in one step instead of running backwards.
        if (front >= back)
        {
            front = back;
            if (mExperience >= threshold(mLevel + 1))
                startLevelUp();
        }
        // The text follows the moving bar, not mExperience, so the number counts up together with
        // it.
        if (!isTopLevel())
            mValueText->setString(std::to_string(tez::UInt(front)) + "/" + std::to_string(threshold(mLevel + 1)));
        else
            mValueText->setString("");
        setBarValue(mFrontBar, front);
        blink(dt);
    }
    catch (...)
    {
        tez::rethrowTraced("void cGameExperience::process()");
    }
}

void cGameExperience::startLevelUp()
{
    // Set before the pulse starts, since the end of the pulse runs checkLevelUp only while this
    // flag stands.
    mLevelUpPending = true;
    mEffect->reset();
    mEffect->start(false, 0, nullptr, nullptr);
    mEffect->show();
    startLevelPulse();
}

void cGameExperience::blink(tez::Float _dt)
{
    mBlinkTime += _dt;
    if (mBlinkTime >= mBlinkPeriod)
        mBlinkTime -= mBlinkPeriod;
    // The sine runs over 0 to 1 radian of the period, not a whole wave.
    const tez::Float phase = mBlinkPeriod > 0 ? mBlinkTime / mBlinkPeriod : 0;
    // With the defaults, alpha climbs from 0.5 to about 0.92, as sin(1) is about 0.84, then drops
    // back to 0.5 when the period restarts. A period of 0 keeps the base alpha.
    mBackBar->setAlpha(mBaseAlpha + (1 - mBaseAlpha) * std::sin(phase));
}

void cGameExperience::updateLevelPulse(tez::Float _dt)
{
    mPulseTime += _dt;
    if (mPulseTime <= mPulseDuration)
    {
        // The scale swings around the base: an amplitude of 0.3 gives 0.7 to 1.3 times its size,
        // and the default 3 seconds hold 4.5 oscillations.
        mPulseScale = mBaseScale * (1 + std::sin(mPulseTime * Ogre::Math::TWO_PI * kPulseFrequency) * mPulseAmplitude);
        mLevelText->setMultiplier(mPulseScale);
        return;
    }
    mPulseRunning = false;
    mPulseTime = 0;
    // The pulse can end at any point of the wave, so the loaded scale is put back exactly.
    mPulseScale = mBaseScale;
    mLevelText->setMultiplier(mBaseScale);
    // A pulse started on its own through startLevelPulse ends here without touching the level.
    if (mLevelUpPending)
        checkLevelUp();
}

void cGameExperience::checkLevelUp()
{
    // Cleared before the early returns below, so that none of them leaves the bar frozen.
    mLevelUpPending = false;
    const tez::UInt next = mLevel + 1;
    const tez::UInt needed = threshold(next);
    // setExperience may have lowered the value while the pulse ran.
    if (mExperience < needed)
        return;
    // There is no record to rise to, so the collected experience is dropped and the level stays.
    if (next >= levelCount())
    {
        mExperience = 0;
        return;
    }
    // Must come before setLevel, which prints mExperience against the new threshold: 130 with 100
    // needed becomes 30 first.
    mExperience -= needed;
    setLevel(next);
    const cGameDb* db = cGameDb::getInstance();
    if (cLevelUp* window = cLevelUp::getInstance(); window && db)
        window->makeShow(db->getLevelConfig(mLevel));
    mEffect->reset();
    mEffect->hide();
    if (tez::iSoundManager* sound = tez::iSoundManager::getInstance())
        sound->playSound(mLevelUpSound);
    // The back bar gets the surplus, capped at the new threshold. If the surplus covers that too,
    // the front bar reaches it and the next level-up starts.
    setBarValue(mBackBar, isTopLevel() ? 0 : tez::Float(std::min(threshold(mLevel + 1), mExperience)));
}

void cGameExperience::showValue(tez::UInt _value)
{
    mValueText->setString(std::to_string(_value) + "/" + std::to_string(threshold(mLevel + 1)));
}

void cGameExperience::setBarValue(tez::cProgressFloat* _bar, tez::Float _value)
{
    _bar->setCurrentValue(_value);
    _bar->progressChanged();
}

tez::cVector2 cGameExperience::getExpPanelPos() const
{
    const cClipPicture* panel = getSubPicture("ExpPanel");
    return panel ? panel->getPosition() : tez::cVector2(0, 0);
}

void cGameExperience::serialize(iArch& _arch)
{
    try
    {
        // One statement serves writing and reading. Reading fills these locals first, so a failed
        // archive or a bad level leaves the counter unchanged.
        uint32_t level = mLevel;
        uint32_t experience = mExperience;
        _arch << level << experience;
        if (!_arch.isReading() || _arch.hasFailed())
            return;
        // setLevel would quietly cut such a level down to the top one; a save must fail instead.
        if (level >= levelCount())
        {
            _arch.fail("player level " + std::to_string(level) + " beyond the " + std::to_string(levelCount()) +
                       " levels");
            return;
        }
        // The level goes first because it sets the bars' range, and because setExperience ignores
        // its value at the top level.
        setLevel(level);
        setExperience(experience);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameExperience::serialize");
    }
}

void cGameExperience::updateExpTip(cTipBase* _tip, tez::Int /*_userValue*/)
{
    try
    {
        // The callback is static and receives only the tip, so it reaches the counter through the
        // singleton.
        const cGameExperience* counter = getInstance();
        tez::cMultilineText* text = tipText(_tip);
        if (!counter || !text)
            return;
        // Works on a copy, so the template keeps its placeholders for the next showing.
        tez::String filled = counter->mTipTemplate;
        fillPlaceholder(filled, "{0}", counter->mExperience);
        fillPlaceholder(filled, "{1}", threshold(counter->mLevel + 1));
        text->setString(tez::UTFString(filled), false);
    }
    catch (...)
    {
        tez::rethrowTraced("void cGameExperience::updateExpTip(cTipBase* _tip, tez::Int _userValue)");
    }
}
