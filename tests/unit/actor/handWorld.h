// The world of the player's hand tests: the café actor's world (so that a
// visitor can take what the hand gives), the fake café making the recipes
// below, with a HUD that records the money it is given, recorders of the
// quests' events and of the sounds, pictures of any name, the UI frame and
// its input router fed with mouse events, and a game database written for
// these tests:
//   products: espresso (drink), milk, caramel and cream (components), cake
//             (cake), vanilla (ice cream)
//   recipes, in the café's order: espresso, latte (espresso + milk),
//             caramel_latte (espresso + milk + caramel), cake, vanilla,
//             vanilla_caramel (vanilla + caramel)
// and the hand's layout: places at x 100, 200 and 300 on row 700, every
// finger out of view at (-100, 700) with three component slots (the cake's
// none), the drink finger of priority 2, the cake's 0 and the ice cream's 1,
// the bins 100 right of the third place; espresso's adding sound
// "sounds/espresso_in.wav" (no other product has one), the arrow sound
// "sounds/full.wav" and the database's "add_component_bonus" sound
// "sounds/bonus.wav".
#pragma once

#include "actorWorld.h"
#include "fakeCafe.h"
#include "garbageWorld.h"

#include "tezTestFakeResources.h"
#include "tezTestWidgetKit.h"
#include "ui/input/uiInputManager.h"
#include "ui/uiLogicUI.h"

#include <OISMouse.h>

#include <initializer_list>
#include <memory>
#include <string>

class cGameDb;
class cGameFinger;
class cGameHand;
class cGameVisitor;
struct sProductConfig;
struct sRecipeConfig;

namespace actor_test
{
    class cHandTest : public cActorTest
    {
    protected:
        static void SetUpTestSuite();
        static void TearDownTestSuite();

        cHandTest();
        ~cHandTest() override;

        // UI frames of 1/64 s until _seconds have passed.
        void run(tez::Float _seconds);
        // The database's records; the test fails on an unknown Id.
        const sProductConfig& product(const std::string& _id) const;
        const sRecipeConfig& recipe(const std::string& _id) const;
        cGameFinger& finger(tez::UInt _index) const;
        // Puts _main and then _components into finger _index (none: empty).
        void fill(tez::UInt _index, const std::string& _main, std::initializer_list<const char*> _components = {});
        // Every finger emptied at once (standing out of view) and every arrow gone.
        void emptyHand();
        // What a finger holds: "espresso+milk+caramel", "-" when empty.
        std::string contents(tez::UInt _index) const;
        // A visitor of the café, standing nowhere in particular.
        cGameVisitor* visitor(const std::string& _name);
        // Mouse events through the router at the UI point (_x, _y).
        void move(int _x, int _y);
        void press(int _x, int _y);
        void release(int _x, int _y);

        tez::test::cFakeResources mResources;
        tez::cInputManagerUI mRouter;
        tez::test::cTestWidgetKit mKit{mClock, mResources, mRouter};
        tez::cLogicUI mUi;
        cFakeCafe mCafe;
        tCafeVisitSeat<iCafe> mCafeSeat{mVisit, mCafe};
        cRecordingHud mHud;
        cRecordingQuests mQuests;
        tCafeVisitSeat<iQuestEvents> mQuestsSeat{mVisit, mQuests};
        std::unique_ptr<cGameDb> mDb;
        cGameHand* mHand = nullptr;

    private:
        // The state of the last mouse event; an event refers to its state.
        const OIS::MouseState& at(int _x, int _y);
        OIS::MouseState mMouse;
    };
}
