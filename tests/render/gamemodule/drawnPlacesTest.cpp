// Where the played tests click: the place the test aid tells for a café
// object lies, with the pixels two around it, on pixels that object draws,
// that no other café object draws and that no HUD view covers, in window
// pixels at the window sizes a player picks. A device's portion is placed
// where it is drawn ready, on its device's body; the portions go back to how
// they were once measured. A visitor that steps in front of a device takes
// the device's place from it; a crowd of visitors is placed each where it
// is seen.
#include "cafeWindow.h"
#include "Data/cGameDb.h"
#include "Data/sCellPoint.h"
#include "Data/sPoleCell.h"
#include "Game/cGameProfile.h"
#include "Game/scene/cBillboardAnimation.h"
#include "TestAids/cDrawnPlaces.h"
#include "Game/scene/cGameActor.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/cGameVisitor.h"
#include "scene/sceneAloneView.h"

#include <OgreMovableObject.h>

#include <chrono>
#include <iostream>
#include <set>
#include <vector>

using namespace tez;

namespace
{
    // The devices the played tests click, with their ready portions.
    const std::set<String> kClicked = {"espresso", "icecream_case1", "table2_style0"};
    // The cell in front of the espresso machine of a new café, and how many
    // rows further a visitor may stand to hide part of it.
    const sCellPoint kBeforeMachine{4, 1};
    const Int kRowsBefore = 4;
    const Int kMargin = 2;
    const size_t kCrowd = 30;

    class cDrawnPlacesTest : public test::cCafeWindowTest
    {
    protected:
        // The objects _subject draws (its portions aside: _portion names
        // one of them instead) and those every other café object draws (the
        // body of _subject as well, unless _portion names one).
        static void split(cGameActor& _subject, const Ogre::MovableObject* _portion, cAloneView::tObjects& _own,
                          cAloneView::tObjects& _others)
        {
            const cDrawnPlaces::tNodeOwners owners = cDrawnPlaces::nodeOwners();
            std::set<const Ogre::MovableObject*> portions;
            for (const auto& entry : owners)
                if (const cGameDevice* device = dynamic_cast<const cGameDevice*>(entry.second))
                    for (UInt output = 0; output < cGameDevice::kOutputCount; ++output)
                        if (const cBillboardAnimation* animation = device->getItemsAnimation(Int(output)))
                            portions.insert(animation->getObject());
            for (Ogre::MovableObject* object : cAloneView::sceneObjects())
            {
                cGameActor* owner = cDrawnPlaces::ownerOf(object, owners);
                if (!owner)
                    continue;
                if (_portion ? object == _portion : (owner == &_subject && !portions.count(object)))
                    _own.push_back(object);
                else if (!(_portion && owner == &_subject && !portions.count(object)))
                    _others.push_back(object);
            }
        }

        // _place and the pixels kMargin around it are drawn by _own, by
        // none of _others and by no HUD view.
        void expectOwn(const String& _name, const cVector2& _place, const cAloneView::tObjects& _own,
                       const cAloneView::tObjects& _others)
        {
            const test::sWindowSize& size = GetParam();
            cAloneView view(size.mWidth, size.mHeight);
            const std::vector<uint32_t> drawn = view.draw(_own);
            const std::vector<uint32_t> others = view.draw(_others);
            const std::vector<uint32_t> interface = view.drawInterface();
            const Int x = Int(_place.x), y = Int(_place.y);
            for (const auto& [dx, dy] : {std::pair{0, 0}, {-kMargin, 0}, {kMargin, 0}, {0, -kMargin}, {0, kMargin}})
            {
                ASSERT_TRUE(x + dx >= 0 && y + dy >= 0 && x + dx < size.mWidth && y + dy < size.mHeight)
                    << _name << " at " << x << " " << y;
                const size_t i = size_t(y + dy) * size_t(size.mWidth) + size_t(x + dx);
                EXPECT_NE(cAloneView::NOTHING, drawn[i]) << _name << " draws " << x + dx << " " << y + dy;
                EXPECT_EQ(cAloneView::NOTHING, others[i]) << "nothing else draws " << _name << "'s " << x + dx << " "
                                                          << y + dy;
                EXPECT_EQ(cAloneView::NOTHING, interface[i]) << "no HUD view covers " << _name << "'s " << x + dx
                                                             << " " << y + dy;
            }
        }

        void expectPlacedAlone(const String& _name, cGameActor& _subject, const cVector2& _place)
        {
            cAloneView::tObjects own, others;
            split(_subject, nullptr, own, others);
            expectOwn(_name, _place, own, others);
        }

        // The café's first device of configuration _id.
        static cGameDevice* device(const String& _id)
        {
            for (cGameDevice* device : cGameProfile::getInstance()->getDevices())
                if (device->getConfigId() == _id)
                    return device;
            return nullptr;
        }
    };
}

TEST_P(cDrawnPlacesTest, EveryDeviceAndPortionIsPlacedWhereOnlyItIsSeen)
{
    ASSERT_NO_FATAL_FAILURE(openTaughtCafe());
    struct sShown
    {
        cBillboardAnimation* mPortion;
        Bool mVisible;
        UInt mFrame;
    };
    std::vector<sShown> before;
    for (cGameDevice* device : cGameProfile::getInstance()->getDevices())
        for (UInt output = 0; output < cGameDevice::kOutputCount; ++output)
            if (cBillboardAnimation* portion = device->getItemsAnimation(Int(output)))
                before.push_back({portion, portion->isVisible(), portion->getFrame()});
    ASSERT_FALSE(before.empty());

    const cDrawnPlaces places;
    // Measured ready, the portions are as they were: a portion left shown
    // would lie to the player.
    for (const sShown& shown : before)
    {
        EXPECT_EQ(shown.mVisible, shown.mPortion->isVisible());
        EXPECT_EQ(shown.mFrame, shown.mPortion->getFrame());
    }

    std::set<String> placed;
    for (cGameDevice* device : cGameProfile::getInstance()->getDevices())
    {
        cVector2 place;
        if (places.placeOf(*device, place))
        {
            placed.insert(device->getConfigId());
            expectPlacedAlone(device->getConfigId(), *device, place);
        }
        if (!kClicked.count(device->getConfigId()))
            continue;
        for (UInt output = 0; output < cGameDevice::kOutputCount; ++output)
        {
            cBillboardAnimation* portion = device->getItemsAnimation(Int(output));
            if (!portion)
                continue;
            const String name = device->getConfigId() + " portion " + std::to_string(output);
            ASSERT_TRUE(places.placeOfPortion(*device, Int(output), place)) << name;
            // Drawn as the measure drew it: ready.
            const Bool visible = portion->isVisible();
            const UInt frame = portion->getFrame();
            portion->setFrame(portion->getFramesCount());
            portion->setVisible(true);
            cAloneView::tObjects own, others;
            split(*device, portion->getObject(), own, others);
            expectOwn(name, place, own, others);
            portion->setVisible(visible);
            portion->setFrame(frame);
        }
    }
    for (const String& id : kClicked)
        EXPECT_TRUE(placed.count(id)) << id << " is placed";
}

TEST_P(cDrawnPlacesTest, AVisitorInFrontOfAMachineTakesItsPlaceFromIt)
{
    ASSERT_NO_FATAL_FAILURE(openTaughtCafe());
    cGameProfile* cafe = cGameProfile::getInstance();
    cGameDevice* machine = device("espresso");
    ASSERT_NE(nullptr, machine);
    cVector2 free;
    ASSERT_TRUE(cDrawnPlaces().placeOf(*machine, free));

    const String kind = cGameDb::getInstance()->getCustomers().begin()->first;
    cGameVisitor* visitor = cafe->createVisitor(kind, cafe, "in_front");
    ASSERT_NE(nullptr, visitor);
    // The first cell before the machine from which the visitor stands over
    // the place the machine had.
    const test::sWindowSize& size = GetParam();
    Bool covers = false;
    for (Int row = kBeforeMachine.mY; row <= kBeforeMachine.mY + kRowsBefore && !covers; ++row)
        for (Int column = kBeforeMachine.mX - 1; column <= kBeforeMachine.mX + 1 && !covers; ++column)
        {
            visitor->setCellPos(column, row);
            visitor->setVisible(true, true);
            ASSERT_TRUE(mRun.frame());
            cAloneView::tObjects own, others;
            split(*visitor, nullptr, own, others);
            cAloneView view(size.mWidth, size.mHeight);
            covers = view.draw(own)[size_t(free.y) * size_t(size.mWidth) + size_t(free.x)] != cAloneView::NOTHING;
        }
    ASSERT_TRUE(covers) << "no cell before the machine puts the visitor over " << free.x << " " << free.y;
    const cDrawnPlaces places;
    cVector2 place;
    ASSERT_TRUE(places.placeOf(*machine, place)) << "the machine is still seen around the visitor";
    EXPECT_NE(free, place);
    expectPlacedAlone("espresso", *machine, place);
    ASSERT_TRUE(places.placeOf(*visitor, place));
    expectPlacedAlone("visitor", *visitor, place);

    visitor->setVisible(false, true);
    cafe->removeVisitor(visitor);
    ASSERT_TRUE(mRun.frame());
}

// Thirty visitors standing about the room, some in front of others: each
// one seen is placed on pixels only it draws. The time the places take is
// printed: the aid takes it each time a visitor sits.
TEST_P(cDrawnPlacesTest, ACrowdOfThirtyVisitorsIsPlacedWhereEachIsSeen)
{
    ASSERT_NO_FATAL_FAILURE(openTaughtCafe());
    cGameProfile* cafe = cGameProfile::getInstance();
    const cGamePole* pole = cGamePole::getInstance();
    ASSERT_NE(nullptr, pole);
    const auto& kinds = cGameDb::getInstance()->getCustomers();
    std::vector<cGameVisitor*> crowd;
    auto kind = kinds.begin();
    for (Int row = 1; row < pole->getCellCountY() && crowd.size() < kCrowd; row += 2)
        for (Int column = 1; column < pole->getCellCountX() && crowd.size() < kCrowd; column += 2)
        {
            const sPoleCell* cell = pole->getCell(column, row);
            if (!cell || cell->mState != sPoleCell::STATE_FREE)
                continue;
            cGameVisitor* visitor = cafe->createVisitor(kind->first, cafe, "crowd" + std::to_string(crowd.size()));
            ASSERT_NE(nullptr, visitor);
            visitor->setCellPos(column, row);
            visitor->setVisible(true, true);
            crowd.push_back(visitor);
            if (++kind == kinds.end())
                kind = kinds.begin();
        }
    ASSERT_EQ(kCrowd, crowd.size());
    ASSERT_TRUE(mRun.frame());

    const auto began = std::chrono::steady_clock::now();
    const cDrawnPlaces places;
    const auto took = std::chrono::steady_clock::now() - began;
    std::cout << "places of " << places.drawnCount() << " things found in "
              << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms" << std::endl;
    size_t seen = 0;
    for (cGameVisitor* visitor : crowd)
    {
        cVector2 place;
        if (!places.placeOf(*visitor, place))
            continue;
        ++seen;
        expectPlacedAlone(visitor->getName(), *visitor, place);
    }
    // Most stand clear enough of the others to be seen.
    EXPECT_GT(seen, kCrowd / 2);
    for (cGameVisitor* visitor : crowd)
    {
        visitor->setVisible(false, true);
        cafe->removeVisitor(visitor);
    }
    ASSERT_TRUE(mRun.frame());
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, cDrawnPlacesTest,
                         ::testing::Values(test::sWindowSize{1024, 768}, test::sWindowSize{1280, 800}),
                         test::windowSizeName);
