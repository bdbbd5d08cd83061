// A click lands where a thing is drawn: in the game's own café, at the window
// sizes a player picks, every device kind of the data set, every visitor
// kind and every staff member is drawn alone (the rest of the scene hidden)
// into an off-screen view of the café's camera, and the pixels it draws that
// no other café object draws are its own. A sample of those pixels is picked
// through the game's pick strategy: nearly all of them must name that object.
// A device's ready portions pick that output of it where they are seen, a
// visitor seated on a chair, stool or sofa picks the visitor where it is seen
// in front of the seat, and a garbage pile left on a table picks the pile
// where it is seen on it. Devices stand where the new café has them, the
// other kinds one after the other on the same free cells; the people stand
// in the middle of the room.
#include "cafeWindow.h"
#include "Data/cGameDb.h"
#include "Data/sCellPoint.h"
#include "Data/sCustomerConfig.h"
#include "Data/sDeviceConfig.h"
#include "Data/sPersonalConfig.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/cGameProfile.h"
#include "Game/scene/cBillboardAnimation.h"
#include "TestAids/cDrawnPlaces.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/cGamePickStrategy.h"
#include "Game/scene/cGarbage.h"
#include "Game/scene/cGameVisitor.h"
#include "scene/picking/pickManager.h"
#include "scene/sceneAloneView.h"
#include "scene/scenePickInfo.h"
#include "ui/input/uiInputManager.h"

#include <OgreMovableObject.h>

#include <algorithm>
#include <functional>
#include <iomanip>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

using namespace tez;

namespace
{
    // Pixels picked per object, at most, and the share that must name it.
    const size_t kSamples = 200;
    const Float kShare = 0.95f;
    // Fewer own pixels than this: the object is hidden behind others there.
    const size_t kLeastPixels = 30;
    // Where the devices the new café does not have stand, one at a time, and
    // where the people stand.
    const sCellPoint kDeviceCell{9, 9};
    const sCellPoint kPersonCell{9, 12};

    typedef cAloneView::tObjects tObjects;

    struct sOutcome
    {
        size_t mOwnPixels = 0;
        size_t mPicked = 0;
        size_t mRight = 0;
        // The wrong answers: "none" or the name of the object picked instead.
        std::map<String, size_t> mWrong;
    };

    class cClickWhereDrawnTest : public test::cCafeWindowTest
    {
    protected:
        // The off-screen view's texture goes before the engine that made it.
        void TearDown() override
        {
            mView.reset();
            test::cCafeWindowTest::TearDown();
        }

        // Draws _own alone and _others, and picks a sample of the pixels
        // only _own draws (_inFront: the pixels where _own is seen in front
        // of the others, for a thing that takes its clicks before them):
        // right when the pick names _subject (and, unless _part is -1, that
        // part of it).
        sOutcome measure(const tObjects& _own, const tObjects& _others, cGameActor& _subject, Int _part,
                         Bool _inFront = false)
        {
            const test::sWindowSize& size = GetParam();
            if (!mView)
                mView = std::make_unique<cAloneView>(size.mWidth, size.mHeight);
            const std::vector<uint32_t> drawn = mView->draw(_own);
            const std::vector<uint32_t> covered = mView->draw(_others);
            std::vector<uint32_t> together;
            if (_inFront)
            {
                tObjects both = _own;
                both.insert(both.end(), _others.begin(), _others.end());
                together = mView->draw(both);
            }
            std::vector<size_t> ownPixels;
            for (size_t i = 0; i < drawn.size(); ++i)
                if (drawn[i] != cAloneView::NOTHING &&
                    (_inFront ? together[i] != covered[i] : covered[i] == cAloneView::NOTHING))
                    ownPixels.push_back(i);

            sOutcome outcome;
            outcome.mOwnPixels = ownPixels.size();
            if (ownPixels.empty())
                return outcome;
            const size_t step = std::max<size_t>(1, ownPixels.size() / kSamples);
            for (size_t k = step / 2; k < ownPixels.size(); k += step)
            {
                const size_t i = ownPixels[k];
                const cVector2 pixel(Float(i % size_t(size.mWidth)) + 0.5f, Float(i / size_t(size.mWidth)) + 0.5f);
                const sPickInfo* picked = picking().pickAt(cInputManagerUI::screenToUI(pixel));
                ++outcome.mPicked;
                if (picked && picked->mActor == &_subject && (_part == -1 || picked->mSubIndex == _part))
                    ++outcome.mRight;
                else if (picked && picked->mActor == &_subject)
                    ++outcome.mWrong["part " + std::to_string(picked->mSubIndex)];
                else
                    ++outcome.mWrong[picked && picked->mActor ? picked->mActor->getName() : String("none")];
            }
            return outcome;
        }

        // The game's pick strategy (openPickedCafe made sure of it).
        static cGamePickStrategy& picking()
        {
            return *dynamic_cast<cGamePickStrategy*>(cPickManager::getInstance()->getStrategy());
        }

        // The objects _subject draws and those the other café objects draw.
        static void split(cGameActor& _subject, tObjects& _own, tObjects& _others)
        {
            const cDrawnPlaces::tNodeOwners nodes = cDrawnPlaces::nodeOwners();
            for (Ogre::MovableObject* object : cAloneView::sceneObjects())
                if (cGameActor* owner = cDrawnPlaces::ownerOf(object, nodes))
                    (owner == &_subject ? _own : _others).push_back(object);
        }

        // Notes how _outcome of _name fared and expects nearly every pick right.
        void note(const String& _name, const sOutcome& _outcome)
        {
            std::ostringstream line;
            line << std::left << std::setw(22) << _name << " own pixels " << std::setw(7) << _outcome.mOwnPixels
                 << " picked " << _outcome.mRight << " of " << _outcome.mPicked;
            for (const auto& wrong : _outcome.mWrong)
                line << ", " << wrong.second << " " << wrong.first;
            mReport << line.str() << "\n";
            if (_outcome.mOwnPixels < kLeastPixels)
                return;
            EXPECT_GE(Float(_outcome.mRight), kShare * Float(_outcome.mPicked)) << line.str();
        }

        // Measures _subject under _name: its pixels (_inFront: seen in
        // front of the others) must pick it.
        void check(const String& _name, cGameActor& _subject, Bool _inFront = false)
        {
            tObjects own, others;
            split(_subject, own, others);
            note(_name, measure(own, others, _subject, -1, _inFront));
        }

        // Shows every portion of _device ready: the pixels where a portion is
        // seen in front of the other café objects and of the device's other
        // portions must pick that output.
        void checkPortions(const String& _name, cGameDevice& _device)
        {
            struct sShown
            {
                cBillboardAnimation* mPortion;
                Bool mWasVisible;
                UInt mFrame;
            };
            std::vector<sShown> shown;
            for (UInt output = 0; output < cGameDevice::kOutputCount; ++output)
            {
                cBillboardAnimation* portion = _device.getItemsAnimation(Int(output));
                shown.push_back({portion, portion && portion->isVisible(), portion ? portion->getFrame() : 0});
                if (!portion)
                    continue;
                // The last frame shows the portion ready.
                portion->setFrame(portion->getFramesCount());
                portion->setVisible(true);
            }
            tObjects own, others;
            split(_device, own, others);
            for (UInt output = 0; output < cGameDevice::kOutputCount; ++output)
            {
                if (!shown[output].mPortion || !shown[output].mPortion->getObject())
                    continue;
                tObjects rest = others;
                for (UInt other = 0; other < cGameDevice::kOutputCount; ++other)
                    if (other != output && shown[other].mPortion && shown[other].mPortion->getObject())
                        rest.push_back(shown[other].mPortion->getObject());
                note(_name + " portion " + std::to_string(output),
                     measure({shown[output].mPortion->getObject()}, rest, _device, Int(output) + 1, true));
                // Where a tutorial arrow points at a wished portion: a click
                // there takes that portion.
                const sPickInfo* picked = picking().pickAt(_device.getOutputClickTarget(Int(output)));
                EXPECT_TRUE(picked && picked->mActor == &_device && picked->mSubIndex == Int(output) + 1)
                    << _name << " portion " << output << "'s click target picks "
                    << (picked && picked->mActor ? picked->mActor->getName() + " part " + std::to_string(picked->mSubIndex)
                                                 : String("nothing"));
            }
            for (const sShown& entry : shown)
                if (entry.mPortion)
                {
                    entry.mPortion->setVisible(entry.mWasVisible);
                    entry.mPortion->setFrame(entry.mFrame);
                }
        }

        // Whether a device of _config seats visitors.
        static Bool isSeatKind(const sDeviceConfig& _config)
        {
            return _config.mIsTable2x || _config.mIsTable4x || _config.mIsBarSeat || _config.mIsSofa;
        }

        // The seats a visitor sits on at _device: its table and bar seats.
        static std::vector<const sActionPoint*> seatsOf(const cGameDevice& _device)
        {
            std::vector<const sActionPoint*> seats;
            for (const sActionPoint& point : cActionPointMap::getInstance()->getActionPoints())
                if (point.device == &_device &&
                    (point.role & (sActionPoint::ROLE_TABLE_SEAT | sActionPoint::ROLE_BAR_SEAT)) != 0)
                    seats.push_back(&point);
            return seats;
        }

        // _visitor sitting on _seat as the game seats it: on the seat's
        // cell, turned its way, with the seat's click mask, in its first
        // seated idle pose.
        static void seatVisitor(cGameVisitor& _visitor, const sActionPoint& _seat)
        {
            _visitor.setCellPos(_seat.column, _seat.row);
            _visitor.setOrientation(Ogre::Quaternion(Ogre::Degree(_seat.angle), Ogre::Vector3::UNIT_Y));
            _visitor.setMask(_visitor.getSeatMask(_seat));
            ASSERT_FALSE(_visitor.getSeatAnimations().empty());
            _visitor.setAnimation(_visitor.getSeatAnimations().front(), true, false, -1);
            _visitor.setVisible(true, true);
        }

        // A new café, its tutorial taught, picked by the game's strategy.
        void openPickedCafe()
        {
            ASSERT_NO_FATAL_FAILURE(openTaughtCafe());
            ASSERT_NE(nullptr, dynamic_cast<cGamePickStrategy*>(cPickManager::getInstance()->getStrategy()));
        }

        // _check on every device of the new café where it stands, then on
        // every other device kind, one at a time on the same cells.
        void forEachDevice(const std::function<void(const String&, cGameDevice&)>& _check)
        {
            cGameProfile* cafe = cGameProfile::getInstance();
            std::map<String, bool> seen;
            for (cGameDevice* device : cafe->getDevices())
            {
                seen[device->getConfigId()] = true;
                if (device->isHoverable() && device->isVisible())
                    _check(device->getConfigId(), *device);
            }
            for (const sDeviceConfig* config : cGameDb::getInstance()->getDeviceOrder())
            {
                if (seen[config->mId])
                    continue;
                cGameDevice* device = cafe->createBaseDevice(config->mId, kDeviceCell, false, -1);
                ASSERT_NE(nullptr, device) << config->mId;
                cafe->addDevice(kDeviceCell, device);
                if (device->isHoverable() && device->isVisible())
                    _check(config->mId, *device);
                cafe->removeDevice(device);
                ASSERT_TRUE(mRun.frame());
            }
        }

        std::unique_ptr<cAloneView> mView;
        std::ostringstream mReport;
    };
}

TEST_P(cClickWhereDrawnTest, EveryDeviceVisitorAndStaffMemberIsPickedWhereItIsDrawn)
{
    ASSERT_NO_FATAL_FAILURE(openPickedCafe());
    cGameProfile* cafe = cGameProfile::getInstance();
    forEachDevice([&](const String& _name, cGameDevice& _device) { check(_name, _device); });
    // The garbage pile at every seat of the new café, one at a time, where
    // it is seen on its table: a click on it clears it, before the table.
    for (cGameDevice* device : cafe->getDevices())
        for (const auto& pile : device->getGarbage())
        {
            device->makeGarbage(pile.first);
            ASSERT_TRUE(mRun.frame());
            check(device->getConfigId() + " garbage " + std::to_string(pile.first), *pile.second, true);
            pile.second->setVisible(false, false);
        }
    // Every visitor kind, standing.
    for (const auto& entry : cGameDb::getInstance()->getCustomers())
    {
        cGameVisitor* visitor = cafe->createVisitor(entry.first, cafe, "picked_" + entry.first);
        ASSERT_NE(nullptr, visitor) << entry.first;
        visitor->setCellPos(kPersonCell.mX, kPersonCell.mY);
        visitor->setVisible(true, true);
        check("visitor " + entry.first, *visitor);
        visitor->setVisible(false, true);
        cafe->removeVisitor(visitor);
        ASSERT_TRUE(mRun.frame());
    }
    // Every staff member, standing.
    for (const auto& entry : cGameDb::getInstance()->getPersonals())
    {
        cGamePersonal* member = cafe->findPersonalByConfig(entry.first);
        ASSERT_NE(nullptr, member) << entry.first;
        cafe->addPersonalToScene(entry.first);
        member->setCellPos(kPersonCell.mX, kPersonCell.mY);
        member->setVisible(true, true);
        check("staff " + entry.first, *member);
        cafe->removePersonalFromScene(entry.first);
        ASSERT_TRUE(mRun.frame());
    }
    std::cout << mReport.str();
}

TEST_P(cClickWhereDrawnTest, EverySeatedVisitorIsPickedWhereItIsSeen)
{
    ASSERT_NO_FATAL_FAILURE(openPickedCafe());
    cGameProfile* cafe = cGameProfile::getInstance();
    // Every visitor kind seated at every seat of one of each seat kind
    // (tables with their chairs, bar stools, sofas), where it is seen in
    // front of its seat: a click there reaches the visitor, not the seat.
    std::set<String> seatKinds;
    forEachDevice([&](const String& _name, cGameDevice& _device) {
        if (!isSeatKind(*_device.getConfig()) || seatKinds.count(_name))
            return;
        // A kind the new café does not have stands on the floor unmounted,
        // without seats of its own until it is mounted; then its seats are
        // the ones mounting adds.
        const Bool mounted = _device.isMounted();
        const std::vector<const sActionPoint*> before = mounted ? std::vector<const sActionPoint*>() : seatsOf(_device);
        _device.mount(true, false);
        std::vector<const sActionPoint*> seats = seatsOf(_device);
        seats.erase(std::remove_if(seats.begin(), seats.end(),
                                   [&](const sActionPoint* _seat) {
                                       return std::find(before.begin(), before.end(), _seat) != before.end();
                                   }),
                    seats.end());
        ASSERT_FALSE(seats.empty()) << _name;
        for (const sActionPoint* seat : seats)
        {
            seatKinds.insert(_name);
            for (const auto& entry : cGameDb::getInstance()->getCustomers())
            {
                cGameVisitor* visitor = cafe->createVisitor(entry.first, cafe, "seated_" + entry.first);
                ASSERT_NE(nullptr, visitor) << entry.first;
                seatVisitor(*visitor, *seat);
                check("seated " + entry.first + " " + _name + " " + std::to_string(seat->index), *visitor, true);
                visitor->setVisible(false, true);
                cafe->removeVisitor(visitor);
            }
            ASSERT_TRUE(mRun.frame());
        }
        _device.mount(mounted, false);
    });
    for (const sDeviceConfig* config : cGameDb::getInstance()->getDeviceOrder())
        EXPECT_EQ(isSeatKind(*config), seatKinds.count(config->mId) == 1) << config->mId;
    std::cout << mReport.str();
}

TEST_P(cClickWhereDrawnTest, EveryReadyPortionIsPickedWhereItIsDrawn)
{
    ASSERT_NO_FATAL_FAILURE(openPickedCafe());
    forEachDevice([&](const String& _name, cGameDevice& _device) { checkPortions(_name, _device); });
    std::cout << mReport.str();
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, cClickWhereDrawnTest,
                         ::testing::Values(test::sWindowSize{1024, 768}, test::sWindowSize{1280, 800},
                                           test::sWindowSize{1920, 1080}),
                         test::windowSizeName);
