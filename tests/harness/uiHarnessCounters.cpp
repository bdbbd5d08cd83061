/*
 * Puts the game's money and experience counters on the harness screen, prints what they show and
 * photographs a reward on its way to the money counter. The constructor fills the counters from
 * the element's attributes and may start a pop-up and a reward; update() then has to run after
 * each frame to notice changes. The reward's progress lives in mRested, mFlying and mLanded, which
 * only move forward, so each of the three screenshots is taken at most once. The reward itself is
 * held by serial number, not by pointer, because its view can vanish between frames.
 */
#include "uiHarnessCounters.h"

#include "Base/cClipPicture.h"
#include "Effects/cFlyMoney.h"
#include "Effects/cFlyReward.h"
#include "Data/cGameDb.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameMoney.h"
#include "uiHarnessPrint.h"
#include "uiHarnessScreenshot.h"
#include "ui/uiScavenger.h"
#include "ui/uiUI.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezFromString.h"
#include "utils/tezTime.h"
#include "utils/tezXml.h"

#include <sstream>

namespace tez::harness
{
    namespace
    {
        Int intAttribute(iXml* _element, const String& _name)
        {
            Int value = 0;
            fromString(value, _element->getAttribute(_name));
            return value;
        }

        // Reads whole pairs and stops at the first thing that is not a number: "10 20 30" gives
        // just (10, 20), and empty text gives no probes.
        std::vector<std::pair<int, int>> probes(const String& _text)
        {
            std::vector<std::pair<int, int>> pixels;
            std::istringstream numbers(_text);
            for (int x = 0, y = 0; numbers >> x >> y;)
                pixels.emplace_back(x, y);
            return pixels;
        }
    }

    // mDb is the first member, so a database exists before the counters are built. It stays null
    // when one was already there, which is then left alone.
    cHarnessCounters::cHarnessCounters(iXml* _element, cView* _parent, cWidgetKit& _kit)
        : mDb(cGameDb::getInstance() ? nullptr : std::make_unique<cGameDb>()),
          mMoney(new cGameMoney(_parent, _kit)),
          mExperience(new cGameExperience(_parent, _kit)),
          mScreenshots(_element->getAttribute("Screenshots")),
          mProbes(_element->getAttribute("Probes"))
    {
        mMoney->setMoney(intAttribute(_element, "Money"), true);
        mMoney->setCrystals(intAttribute(_element, "Crystals"));
        mExperience->setLevel(UInt(intAttribute(_element, "Level")));
        mExperience->setExperience(UInt(intAttribute(_element, "Experience")));
        // The starting text, against which update() detects a change.
        mMoneyText = mMoney->getMoneyText()->getString().asUTF8();
        print("money " + mMoneyText + " crystals " + mMoney->getCrystalText()->getString().asUTF8());
        print("experience " + mExperience->getLevelText()->getString().asUTF8() + " " +
              mExperience->getValueText()->getString().asUTF8());
        printPlace("MoneyPanel", mMoney->getSubPicture("MoneyPanel"));
        printPlace("MoneyText", mMoney->getMoneyText());
        printPlace("LevelText", mExperience->getLevelText());

        std::istringstream popUp(_element->getAttribute("PopUpTip"));
        Int amount = 0, tip = 0;
        // Both numbers are needed: "250" alone makes no pop-up.
        if (popUp >> amount >> tip)
        {
            cVector2 at;
            fromString(at, _element->getAttribute("PopUpAt"));
            // Under the screen, which takes it down if the harness stops before it ends.
            mPopUp = new cFlyMoney(cFlyMoney::LAYOUT, _parent, _kit);
            mPopUp->startWithTip(amount, tip, at, 1.0f);
        }

        const Int reward = intAttribute(_element, "Reward");
        // Leaves the constructor with mReward at 0, so the reward has to stay the last thing set
        // up here.
        if (reward <= 0)
            return;
        cVector2 from;
        fromString(from, _element->getAttribute("From"));
        mMoney->addMoney(reward, false);
        const cVector2 target = mMoney->getMoneyPanelPos();
        cFlyReward* flight = new cFlyReward("game/effects/flyrewardQuestMoney.xml", _parent, _kit);
        flight->launch(from.x, from.y, reward, target.x, target.y, false, 0);
        mReward = flight->getSerial();
    }

    // Members are destroyed after this body, so a database made here outlasts both discard calls.
    cHarnessCounters::~cHarnessCounters()
    {
        discard(mExperience);
        discard(mMoney);
    }

    void cHarnessCounters::update()
    {
        printPopUp();
        const String text = mMoney->getMoneyText()->getString().asUTF8();
        if (text != mMoneyText)
        {
            mMoneyText = text;
            print("money text " + text);
        }
        // The reward is discarded when it lands: look it up by its serial.
        cFlyReward* reward = nullptr;
        // The serial was taken from a cFlyReward, which is what makes the cast below valid. Once
        // the view has gone, reward stays null.
        if (mReward != 0 && cUI::getAllViews().containsKey(mReward))
            for (cView* view : cUI::getAllViews())
                if (view->getSerial() == mReward)
                    reward = static_cast<cFlyReward*>(view);
        // The reward fades in as it comes to rest: its count shows after its show time.
        if (reward && reward->isWaiting() && !mRested && reward->getCountdown() <= reward->getWaitTime() - 0.4f)
        {
            // With a wait time of 1 s, this is reached when the countdown falls to 0.6.
            mRested = true;
            capture("start");
        }
        // A negative mFlying means the flight has not begun. It begins when the rest ends or the
        // view is gone, and the clock adds frame times from the next update on.
        if (mRested && mFlying < 0 && !(reward && reward->isWaiting()))
            mFlying = 0;
        else if (mFlying >= 0 && mFlying < 0.5f)
        {
            mFlying += iTime::getInstance()->getFrameTime();
            if (mFlying >= 0.5f)
                capture("middle");
        }
        // Waiting for the half second keeps "end" after "middle" even if the reward lands sooner;
        // both may then come in the same update. Without a reward mFlying stays at -1, so nothing
        // is captured.
        if (!reward && mFlying >= 0.5f && !mLanded)
        {
            mLanded = true;
            capture("end");
        }
    }

    void cHarnessCounters::printPopUp()
    {
        if (!mPopUp)
            return;
        auto part = [](cTextLine* _text) {
            return std::to_string(_text->getPosition().x) + " " + std::to_string(_text->getWidth());
        };
        print("popup " + part(mPopUp) + " plus " + part(mPopUp->getPlusText()) + " tip " +
              part(mPopUp->getTipText()));
        // Prints the line just once, and keeps the pointer from being used after the pop-up has
        // ended.
        mPopUp = nullptr;
    }

    void cHarnessCounters::capture(const String& _moment)
    {
        // An empty prefix drops the "capture" line as well as the picture, while update() still
        // moves through its stages.
        if (mScreenshots.empty())
            return;
        print("capture " + _moment);
        // The prefix is joined as it stands, so "out/" gives "out/start.png" and "out" gives
        // "outstart.png".
        captureWindow(probes(mProbes), mScreenshots + _moment + ".png");
    }
}
