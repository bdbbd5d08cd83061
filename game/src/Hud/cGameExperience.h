// The player's experience and level, shown in the HUD: the level number, the
// experience against the next level's threshold, and a two-layer bar whose
// front layer runs after the back layer (the target) at a fixed speed while
// the back layer blinks. When the bar fills (or a restored café's bar stands
// full), a particle effect plays and the level number pulses; at the end of
// the pulse the threshold is taken off (the surplus carries over, one level
// per pulse), the level rises, the level-up window opens for the new level
// and the level-up sound plays. The level indexes the level list of the game
// database; the threshold of level i is the "Exp" of record i (the last
// record for any index past the end), and leaving level L takes the
// threshold of L + 1. The last record is the top level, where experience no
// longer counts.
//
// Layout "game/ui/gameexperience.xml": the union's attributes and
// sub-controls, among them a sub-picture tagged "ExpPanel" (where flying
// experience lands); root attributes "levelUpSound", "Speed" (units per
// second), "Period" (blink, seconds), "AlphaBase", "ScaleEffectTime" (pulse,
// seconds), "ScaleEffectCoef" (pulse amplitude); child elements "ValueText",
// "LevelText", "Float" (front bar), "FloatBack" (back bar), "LevelTip" and
// "ExpTip" (hover areas with their tips) and "Effect", the last three
// optional. The experience tip's
// paragraph tagged "name" is a template: "{0}" stands for the experience and
// "{1}" for the next level's threshold.
#pragma once

#include "Base/cFlexibleUiItem.h"
#include "Base/cUnion.h"
#include "Base/cWidgetKit.h"
#include "Base/iLevelCounter.h"
#include "Game/iSaveSection.h"
#include "utils/tezSingleton.h"

namespace tez
{
    class cButton;
    class cProgressFloat;
    class cPyroEffect;
}

class cTipBase;
template <class Button, class Tip>
class cTipButton;

class iArch;
class iTutorialGate;

class cGameExperience : public cUnion,
                        public tez::cSingleton<cGameExperience>,
                        public cFlexibleUiItem,
                        public iLevelCounter,
                        public iSaveSection
{
public:
    // The layout the constructor reads.
    static const char* const LAYOUT;

    // Level 0, experience 0; reads "game/ui/gameexperience.xml". A layout
    // that cannot be read is logged and leaves the counter empty.
    cGameExperience(tez::cView* _parent, cWidgetKit& _kit);

    // The union's layout, the root attributes (a missing or unreadable one
    // keeps its value) and the child controls' elements, then the top-left
    // anchoring; the level text's glyph scale as loaded is the pulse's base.
    void loadXML(tez::iXml* _xml) override;
    // One frame of the bar, the blink and the pulse (scaled frame time);
    // none while the HUD's quest column moves.
    void process() override;
    // Moves the block so that its position is the UI point of the screen's
    // top-left corner (the size is not used).
    void updateLayout(const tez::cVector2& _screenSize) override;
    // The tutorial whose tips keep the counter's tips down; it outlives the
    // counter. None until the visit hands it.
    void setTutorial(const iTutorialGate& _tutorial);

    tez::UInt getLevel() const override { return mLevel; }
    tez::UInt getExperience() const { return mExperience; }

    // The level index, with everything that shows it; every staff member of
    // the café whose "UnlockLevel" it reaches is unlocked. A level past the
    // last record is taken as the top level (logged). Nothing happens when
    // the level is unchanged and already shown.
    void setLevel(tez::UInt _level);
    // The experience, without animation; nothing at the top level or when
    // unchanged and already shown.
    void setExperience(tez::UInt _value);
    // The café save's experience row: level, then experience, each a
    // UInt32. Reading sets the level (setLevel), then the experience; a level
    // the game database has no record for fails the archive.
    void serialize(iArch& _arch) override;
    // Earns experience: the back bar jumps, the front bar follows. With
    // _hold the bar waits until setHold(false) (a flying reward landing on
    // the panel). Ignored at the top level.
    void addExperience(tez::UInt _amount, tez::Bool _hold);
    tez::Bool isHold() const { return mHold; }
    void setHold(tez::Bool _hold) override { mHold = _hold; }
    // Starts the level number's pulse from its beginning.
    void startLevelPulse();

    // The experience needed to leave the level _level - 1, that is the
    // "Exp" of record _level (the last record past the end); 0 without a
    // database.
    static tez::UInt threshold(tez::UInt _level);
    // Whether the level is the top level (the last record, or no database).
    tez::Bool isTopLevel() const;
    // The flight target of experience rewards: the centre of the
    // sub-picture "ExpPanel"; (0, 0) without one.
    tez::cVector2 getExpPanelPos() const;

    tez::Bool isLevelUpPending() const { return mLevelUpPending; }
    tez::Bool isPulseRunning() const { return mPulseRunning; }
    tez::Float getSpeed() const { return mSpeed; }
    tez::Float getPulseDuration() const { return mPulseDuration; }
    const tez::String& getLevelUpSound() const { return mLevelUpSound; }
    tez::cTextLine* getValueText() const { return mValueText; }
    tez::cTextLine* getLevelText() const { return mLevelText; }
    tez::cProgressFloat* getFrontBar() const { return mFrontBar; }
    tez::cProgressFloat* getBackBar() const { return mBackBar; }
    tez::cPyroEffect* getEffect() const { return mEffect; }
    // The hover areas over the level number and the bar; at the top level
    // both are disabled.
    cTipButton<tez::cButton, cTipBase>* getLevelTip() const { return mLevelTip; }
    cTipButton<tez::cButton, cTipBase>* getExpTip() const { return mExpTip; }
    // The experience tip's text as loaded, before its numbers are filled in.
    const tez::String& getTipTemplate() const { return mTipTemplate; }

protected:
    ~cGameExperience() override;

private:
    // One step of the level number's pulse; its end runs checkLevelUp while
    // a level-up waits.
    void updateLevelPulse(tez::Float _dt);
    // Takes the threshold off, raises the level by one and plays the sound.
    void checkLevelUp();
    // The bar is full: the effect plays, the pulse starts, the level-up waits.
    void startLevelUp();
    // The back bar's alpha swings between the base alpha and 1.
    void blink(tez::Float _dt);
    // "value/threshold" of the next level.
    void showValue(tez::UInt _value);
    // Sets a bar's value and rebuilds it.
    static void setBarValue(tez::cProgressFloat* _bar, tez::Float _value);
    // Fills the experience tip, just before it shows, from the template: the
    // first "{0}" becomes the experience, the first "{1}" the next level's
    // threshold; a missing placeholder is left out with a warning.
    static void updateExpTip(cTipBase* _tip, tez::Int _userValue);

    tez::UInt mLevel = 0;
    tez::UInt mExperience = 0;
    tez::cTextLine* mValueText = nullptr;
    tez::cTextLine* mLevelText = nullptr;
    tez::cProgressFloat* mFrontBar = nullptr;
    tez::cProgressFloat* mBackBar = nullptr;
    cTipButton<tez::cButton, cTipBase>* mLevelTip = nullptr;
    cTipButton<tez::cButton, cTipBase>* mExpTip = nullptr;
    tez::String mTipTemplate;
    tez::Float mSpeed = 50.0f;
    tez::Float mBlinkPeriod = 0.3f;
    tez::Float mBlinkTime = 0;
    tez::Float mBaseAlpha = 0.5f;
    tez::Bool mLevelUpPending = false;
    tez::String mLevelUpSound;
    tez::cPyroEffect* mEffect = nullptr;
    tez::Float mPulseDuration = 3.0f;
    tez::Float mPulseTime = 0;
    tez::Bool mPulseRunning = false;
    tez::Float mPulseScale = 1.0f;
    tez::Float mBaseScale = 1.0f;
    tez::Float mPulseAmplitude = 0.3f;
    tez::Bool mHold = false;
    // The counter answers the kit's widgets while it stands.
    tWidgetKitPlug<iLevelCounter> mPlug{kit(), *this};
};
