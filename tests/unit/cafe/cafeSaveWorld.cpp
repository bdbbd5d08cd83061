/*
 * Sets up, fills, replaces and describes the café that the save tests work on. The constructor
 * opens a profile in a folder of its own, buildBusyCafe() brings the café into a state with
 * something in many of the saved rows, and replaceCafe() swaps it for an empty one that has not
 * been loaded yet. Saved bytes travel through blob() and storeBlob(), while describe() turns the
 * live state into text, so that two cafés can be compared as strings. Money, experience, discounts
 * and the profile's properties live outside the café object and have to be reset separately, or a
 * reload could appear to restore what was merely left over.
 */
#include "cafeSaveWorld.h"

#include "Data/Base64.h"
#include "Data/cGameDb.h"
#include "Data/sPoleCell.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/cVisitorQueue.h"
#include "Game/scene/logic/cActorTaskManager.h"
#include "tezTestQueue.h"
#include "Hud/cGameExperience.h"
#include "Hud/cGameMoney.h"
#include "Hud/cGameUI.h"
#include "scene/sceneActorManager.h"
#include "tezTestDiscard.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

namespace cafe::test
{
    namespace
    {
        std::string cellText(const sCellPoint& _cell)
        {
            return std::to_string(_cell.mX) + "," + std::to_string(_cell.mY);
        }

        std::string cellText(const sPoleCell* _cell)
        {
            return _cell ? cellText(_cell->getPoint()) : "no cell";
        }

        template <typename T>
        std::string recordIds(const std::vector<const T*>& _records)
        {
            // A null record is printed as such and does not crash, so a list with a hole shows up
            // as a difference in the text.
            std::string text;
            for (const T* record : _records)
                text += (record ? record->mId : std::string("<null>")) + " ";
            return text;
        }
    }

    cSaveTest::cSaveTest(const std::string& _userFolder) : mUserFolder(_userFolder)
    {
        // Without a given folder the fixture makes a temporary one and holds it in mTemp. A given
        // folder is used as it is.
        if (mUserFolder.empty())
        {
            mTemp = std::make_unique<tez::test::cTempDir>();
            mUserFolder = mTemp->path() + "/user";
        }
        // The folder must exist and be set before the profile is opened, since the profile is
        // created by name alone.
        std::filesystem::create_directories(mUserFolder + "/profiles");
        tez::cProfile::setUserFolder(mUserFolder);
        mProfile = std::make_unique<tez::cProfile>(tez::UTFString("Tester"));
    }

    cSaveTest::~cSaveTest()
    {
        // The profile goes first, while its user folder is still set. The folder and the
        // properties are shared by the whole process and would otherwise carry over into the next
        // test.
        mProfile.reset();
        tez::cProfile::setUserFolder(std::string());
        tez::cProfile::clearAllProps();
    }

    void cSaveTest::serve(cGameVisitor& _visitor, const char* _recipe)
    {
        // One wish is filled and entered as received at index 0 without going through
        // giveRecipe(), so the visitor counts as served straight away.
        const sRecipeConfig* recipe = mDb->findRecipe(_recipe);
        _visitor.setWishes({recipe, nullptr, nullptr}, 1);
        _visitor.addGotRecipe(0, *recipe, true);
    }

    void cSaveTest::buildBusyCafe()
    {
        // Loading comes first: with no save in the profile it sets up a new café, whose start
        // values are then overwritten below.
        mCafe->load();
        setLevel(2);
        mExperience->setExperience(150);
        mMoney->setMoney(1234, true);
        mMoney->setCrystals(7);
        // A restyled sofa group, so that the restored style is not the new café's.
        mCafe->setStyle(cGameProfile::STYLE_SOFA, "sofa_style_restyled");
        // The furniture must stand before the visitors are pushed, so that there are seats for
        // them to take.
        place("table2", 5, 5);
        place("table4", 9, 5);
        place("coffee_machine", 2, 3);
        place("bar_chair", 12, 3);
        mCafe->unlockDevice(mDb->findDevice("tea_machine"));
        mCafe->addNewRecipe("r_coffee");

        cGameVisitor* alone = mCafe->pushVisitor("a_man", "a_man_saved", cGameVisitor::kNoGroup, nullptr, false);
        const sCustomerGroupConfig* trio = mDb->findCustomerGroup("trio");
        cGameVisitor* dad = mCafe->pushVisitor("c_dad", "c_dad_saved", 1, trio, false);
        cGameVisitor* mom = mCafe->pushVisitor("d_mom", "d_mom_saved", 1, trio, false);
        // Nobody wished anything yet: on their way, as a restored café leaves them.
        mTasks->runTask("free_action_point", alone);
        mTasks->runTask("wait_friend", dad);
        mTasks->runTask("wait_friend", mom);
        cGameVisitor* waiting = mCafe->pushVisitor("b_woman", "b_woman_saved", cGameVisitor::kNoGroup, nullptr, true);
        // The place is taken in the queue and its number given to the visitor, so both sides agree
        // when the café is saved.
        waiting->setQueuePlace(tez::test::holdQueuePlace(*mQueue));
        mCafe->setGroupNumber(1);

        mDiscounter.addDiscountItem(mDiscounter.makeDiscountItem("table2", 20, 3600));
        mDiscounter.addDiscountItem(mDiscounter.makeDiscountItem("coffee_machine", 15, 86400));
        // Three different values, 3, 2 and 1, make counters that come back in swapped places show
        // up in describe().
        mCafe->seatsLeft() = 3;
        mCafe->caramelArrivals() = 2;
        mCafe->handHints() = 1;
        mCafe->setComicsEpisode(2);
        mCafe->setExpansion(1, false);
    }

    void cSaveTest::replaceCafe()
    {
        // The loops over visitors, devices and companions run on copies, because removing an
        // element changes the café's own list and would upset an iteration over it.
        for (cGameVisitor* visitor : std::vector<cGameVisitor*>(mCafe->getVisitors()))
            mCafe->removeVisitor(visitor);
        for (cGameDevice* device : std::vector<cGameDevice*>(mCafe->getDevices()))
        {
            // A device is unmounted before it is removed, and the companions follow once the
            // devices are gone.
            device->mount(false, false);
            mCafe->removeDevice(device);
        }
        for (cGameActor* companion : std::vector<cGameActor*>(mCafe->getCompanionActors()))
            mCafe->removeCompanionActor(companion);
        for (cGamePersonal* member : mCafe->getPersonal())
            tez::cActorManager::getInstance()->destroyActor(member);
        tez::test::discardNow(mCafe);
        mCafe = nullptr;
        mVisit.seatStanding();
        // Actors handed to destroyActor() above are disposed of here, before the new café is made,
        // so the old and the new staff do not exist side by side.
        tez::cActorManager::getInstance()->processDestroyQueue();

        // These objects outlive the café. Cleared, they cannot pass on old values: after a reload,
        // money of 1234 must have come from the save.
        mDiscounter.clearItems();
        mMoney->setMoney(0, true);
        mMoney->setCrystals(0);
        mExperience->setLevel(0);
        mExperience->setExperience(0);
        mCafe = new cGameProfile(mVisit);
        // Repeated after each change of mCafe in this method, and after the new profile in
        // reopenProfile(), so that the visit does not keep working with the old object.
        mVisit.seatStanding();
        mCafe->setScene(mScene.get());
        mHud->attachCafe(*mCafe);
        mCafe->show();
        mCafe->enable();
    }

    void cSaveTest::reopenProfile()
    {
        // The old profile is closed and the properties are cleared before the new one is opened,
        // so the values read afterwards come from the profile's file.
        mProfile.reset();
        tez::cProfile::clearAllProps();
        mProfile = std::make_unique<tez::cProfile>(tez::UTFString("Tester"));
        mVisit.seatStanding();
    }

    void cSaveTest::reloadCafe()
    {
        replaceCafe();
        mCafe->load();
    }

    std::string cSaveTest::blob()
    {
        cDataWriter& writer = mCafe->prepareToWrite();
        // The bytes are copied with their size, so zero bytes stay in the string and the result
        // outlives the café's writer.
        return std::string(reinterpret_cast<const char*>(writer.getData()), writer.getSize());
    }

    void cSaveTest::storeBlob(const std::string& _bytes)
    {
        // The flag and the text are set together, as the loader is to find a save. They are set in
        // the open profile, so reloadCafe() can follow without reopening it.
        mProfile->setBool(cGameProfile::kSavedKey, true);
        mProfile->setString(cGameProfile::kSaveDataKey, base64Encode(_bytes.data(), tez::UInt(_bytes.size())));
    }

    std::string cSaveTest::describe()
    {
        // Visitors appear by kind, seat and counts, but without their actor names and tasks, so a
        // café can match its restored copy although its actors are new. Missing records are
        // printed as "-".
        std::ostringstream out;
        out << "money " << mMoney->getMoney() << " crystals " << mMoney->getCrystals() << "\n";
        out << "level " << mExperience->getLevel() << " experience " << mExperience->getExperience() << "\n";
        out << "regime " << mHud->getRegime().getGameRegime() << "\n";
        out << "play time " << mCafe->getPlayTime() << " + " << mCafe->getPlayTimeFraction() << "\n";
        out << "unlocked " << recordIds(mCafe->getUnlockedDevices()) << "\n";
        out << "new devices " << recordIds(mCafe->getNewDevices()) << "\n";
        for (const cGameDevice* device : mCafe->getDevices())
            out << "device " << device->getId() << " " << device->getConfig()->mId << " at "
                << cellText(device->getCellPos()) << (device->isMounted() ? " mounted" : "") << " shadow "
                << (device->getCompanion() ? device->getCompanion()->getConfig()->mId : "-") << " ready "
                << device->getReadyCount(0) << "\n";
        out << "companions " << mCafe->getCompanionActors().size() << "\n";
        for (const sActionPoint& point : mPoints->getActionPoints())
            out << "point of " << point.device->getId() << " at " << point.column << "," << point.row << " roles "
                << point.role << (point.occupied ? " taken" : "") << "\n";
        for (const cGamePersonal* member : mCafe->getPersonal())
            out << "staff " << member->getConfig()->mId << " level "
                << (member->getLevelConfig() ? std::to_string(member->getLevelConfig()->mId) : "-")
                << (member->isUnlocked() ? " unlocked" : "") << (mCafe->hasPersonal(member->getConfig()->mId) ? " at work" : "")
                << " at " << cellText(member->getCellPos()) << (member->isVisible() ? " visible" : "") << "\n";
        for (const cGameVisitor* visitor : mCafe->getVisitors())
        {
            const sActionPoint* seat = visitor->getActionPoint();
            out << "visitor " << visitor->getCustomer()->mId << " at " << cellText(visitor->getCellPos()) << " group "
                << visitor->getGroupNumber() << " " << (visitor->getGroup() ? visitor->getGroup()->mId : "-")
                << (visitor->isMaster() ? " master" : "") << " queue " << visitor->getQueuePlace() << " seat "
                << (seat ? std::to_string(seat->device->getId()) + "@" + std::to_string(seat->column) + "," +
                               std::to_string(seat->row)
                         : "-")
                << " wishes " << visitor->getWishCount() << " received " << visitor->getReceivedCount() << "\n";
        }
        out << "queue free " << mQueue->getFreeCount();
        for (const sQueuePlace& place : mQueue->getPlaces())
            out << " " << place.state << "@" << place.x << "," << place.y << ":" << place.carried;
        out << "\n";
        out << "recipes " << recordIds(mCafe->getCafeRecipes()) << "\n";
        out << "new recipes " << recordIds(mCafe->getNewRecipes()) << "\n";
        out << "comics " << mCafe->getComicsEpisode() << " countdown " << mCafe->getNextVisitorCountdown() << " day "
            << mCafe->getDayTime() << "\n";
        for (const sPersonalSlotConfig& slot : mCafe->getPersonalSlots())
            out << "slot " << slot.mId << " " << slot.mType << " " << slot.mUnlockStar << " " << slot.mUnlockMoney << "\n";
        out << "pending " << (mCafe->getPendingGroup() ? mCafe->getPendingGroup()->mId : "-") << " member "
            << mCafe->getMemberIndex() << " composition " << mCafe->getCompositionIndex() << " group number "
            << mCafe->getGroupNumber() << " expansion " << mCafe->getExpansion() << "\n";
        out << "counters " << mCafe->seatsLeft() << " " << mCafe->caramelArrivals() << " " << mCafe->handHints() << "\n";
        out << "styles " << mCafe->getTableStyle() << " " << mCafe->getBarStyle() << " " << mCafe->getBarChairStyle()
            << " " << mCafe->getTable4Style() << " " << mCafe->getSofaStyle() << "\n";
        for (const sDiscountItem& item : mDiscounter.getDiscountItems())
            out << "discount " << item.itemId << " " << item.amount << "% for " << item.duration << " s from "
                << item.stamp << "\n";
        for (const auto& exterior : mCafe->getExteriors())
            out << "exterior " << exterior.first << (exterior.second ? " bought" : "") << "\n";
        for (const auto& offer : mCafe->getFreeMoneyOffers())
            out << "offer " << offer.first << (offer.second ? " taken" : "") << "\n";
        return out.str();
    }

    bool cSaveTest::loadFailed() const
    {
        // The search covers the log since it was last cleared. A test that loads several times
        // must clear mLog in between, or an earlier failure is reported again.
        return mLog.contains("The saved café cannot be loaded");
    }
}
