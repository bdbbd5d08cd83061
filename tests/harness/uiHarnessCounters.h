// The HUD's money and experience counters on the harness screen, made by an
// element of "Kind" "MoneyCounters" (over the game's database):
//   "Money", "Crystals", "Level", "Experience"  the values shown first;
//   "Reward", "From"  money earned as a reward that hops out of the point
//       "From" ("x y") and flies into the money counter;
//   "Screenshots"  a path prefix: the window is written to <prefix>start.png
//       0.4 s into the reward's rest after its hop, <prefix>middle.png half a
//       second into its flight to the counter and <prefix>end.png once it
//       has landed; "Probes" ("x y x y ...") are the pixels printed with
//       each of them.
//   "PopUpTip" ("amount tip"), "PopUpAt" ("x y")  a money pop-up of the
//       game's prototype with a tip, held back for a second at that point.
// Prints "money <text> crystals <text>", "experience <level text> <value
// text>" and "place MoneyPanel|MoneyText|LevelText <x> <y>" once made; then
// "money text <text>" whenever the money counter's text changes, and
// "capture start|middle|end" before each screenshot's pixels, and after the
// first frame "popup <x> <width> plus <x> <width> tip <x> <width>" of the
// pop-up's amount, plus sign and tip.
#pragma once

#include "utils/tezTypes.h"

#include <memory>

namespace tez
{
    class cView;
    class iXml;
}

class cFlyMoney;
class cGameDb;
class cGameExperience;
class cGameMoney;
class cWidgetKit;

namespace tez::harness
{
    class cHarnessCounters
    {
    public:
        // Makes the counters under _parent with _kit, as _element says.
        cHarnessCounters(iXml* _element, cView* _parent, cWidgetKit& _kit);
        // The counters go, then the database.
        ~cHarnessCounters();

        // After every frame: the reward's progress and the money text.
        void update();

        cHarnessCounters(const cHarnessCounters&) = delete;
        cHarnessCounters& operator=(const cHarnessCounters&) = delete;

    private:
        void capture(const String& _moment);
        void printPopUp();

        std::unique_ptr<cGameDb> mDb;
        cGameMoney* mMoney = nullptr;
        cGameExperience* mExperience = nullptr;
        String mMoneyText;
        // The reward's view serial while it may exist; 0 when none.
        uint64_t mReward = 0;
        Bool mRested = false;
        Float mFlying = -1;
        Bool mLanded = false;
        String mScreenshots;
        String mProbes;
        cFlyMoney* mPopUp = nullptr;
    };
}
