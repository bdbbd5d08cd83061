// A widget kit for the tests that make a part of the café taking one (the
// tutorial) without making widgets themselves. It is made on first use over
// the frame clock, the resources and the UI input router that stand then
// (the engine's screen too when a window stands), and makes the ones that do
// not stand for itself: a clock of its own, resources that serve nothing, a
// router nothing feeds. What it makes goes with it. While another kit stands
// (the test's own, or one made by another of these) it answers with that one.
#pragma once

#include "tezTestFakeResources.h"
#include "tezTestWidgetKit.h"

#include <memory>

namespace tez::test
{
    class cStandingWidgetKit
    {
    public:
        cWidgetKit& get()
        {
            cWidgetKit* standing = cWidgetKit::getInstance();
            if (!mKit && standing)
                return *standing;
            if (!mKit)
            {
                if (!iTime::getInstance())
                    mOwnTime = std::make_unique<cTime>();
                if (!iResourceManager::getInstance())
                    mOwnResources = std::make_unique<cFakeResources>();
                if (!cInputManagerUI::getInstance())
                    mOwnInput = std::make_unique<cInputManagerUI>();
                mKit = cTestWidgetKit::overRunningEngine();
            }
            return *mKit;
        }

    private:
        std::unique_ptr<cTime> mOwnTime;
        std::unique_ptr<cFakeResources> mOwnResources;
        std::unique_ptr<cInputManagerUI> mOwnInput;
        // Declared last: it goes first.
        std::unique_ptr<cTestWidgetKit> mKit;
    };
}
