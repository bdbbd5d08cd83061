// The visitor's section of the café save and its typed profile values: who
// it is with, where it sits or queues, what it wished and received, its
// mood, and how far its visit has come, so that a restored visitor carries
// on where it was, paying once.
#include "Data/cGameDb.h"
#include "Data/iArch.h"
#include "Data/sCustomerGroupConfig.h"
#include "Data/sCustomerMoodConfig.h"
#include "Data/sProductConfig.h"
#include "Game/cCafeVisit.h"
#include "Game/cafeActors.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/cVisitorQueue.h"
#include "Game/scene/cellArchive.h"
#include "Game/scene/iVisitorBubbles.h"
#include "Base/cTipBase.h"
#include "core/tezProfile.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

#include <algorithm>
#include <cmath>

using tez::Bool;
using tez::Float;
using tez::Int;
using tez::String;
using tez::UInt;

namespace
{
    // The tasks whose end decides what the visit does next: a visitor loaded
    // from its profile values in one of them sits down again.
    const char* const kDecidingTasks[] = {"wait_make_order", "make_order", "wait_food", "eating",
                                          "hello",           "pay",        "wait_friend"};

    // The most eating rounds a visit can still have (two at most per recipe).
    constexpr Int kMaxEatCount = 2 * Int(cGameVisitor::kMaxWishes);

    // A missing record is written as an empty Id, and findSavedRecipe turns an empty Id back into
    // null, so an unset pointer survives a save and a load without a flag of its own.
    template <typename tRecord>
    String idOf(const tRecord* _record)
    {
        return _record ? _record->mId : String();
    }

    // The recipe of a saved Id: null for an empty Id, and for one the
    // visit's database no longer holds (with a warning).
    const sRecipeConfig* findSavedRecipe(const cCafeVisit& _visit, const String& _id)
    {
        const cGameDb& db = _visit.get<cGameDb>();
        if (_id.empty())
            return nullptr;
        const sRecipeConfig* recipe = db.findRecipe(_id);
        if (!recipe)
            tez::log::warning("A visitor's saved recipe '" + _id + "' is not in the game database; it is dropped");
        return recipe;
    }

    // The first recipe, by name, whose main product is _product.
    const sRecipeConfig* firstRecipeOf(const cCafeVisit& _visit, const sProductConfig* _product)
    {
        // Goes through the recipes one by one and compares product pointers, so _product must be
        // the database's own record, not a copy of it. Null when no recipe makes the product;
        // restoreReceived then puts no plate on the table.
        const cGameDb& db = _visit.get<cGameDb>();
        for (const auto& entry : db.getRecipes())
            if (entry.second.mMainProduct == _product)
                return &entry.second;
        return nullptr;
    }

    // NaN and both infinities fail as well as negative numbers; zero passes. Both loaders use it:
    // serialize rejects the save over a bad value, loadFromProfile puts zero in its place.
    bool isTime(Float _seconds)
    {
        return std::isfinite(_seconds) && _seconds >= 0.0f;
    }
}

// One method both writes and reads. The members are first copied into locals, the archive then
// writes those locals or overwrites them, and when reading they are checked before this class's
// members are set. A load that fails in the checks therefore leaves the fields below as they were,
// though the base class may already have read its own part. Keep new checks above the first
// assignment.
void cGameVisitor::serialize(iArch& _arch)
{
    try
    {
        uint32_t groupNumber = mGroupIndex;
        String groupId = idOf(mGroup);
        bool master = mIsMaster, arrived = mArrived, leaving = mIsLeaving;
        int32_t queuePlace = mQueuePlace;
        // Only an action point with a device counts as a seat. A visitor holding a point without a
        // device is saved as not seated and comes back with no action point at all.
        const sActionPoint* held = getActionPoint();
        bool seated = held && held->device;
        uint32_t seatDevice = seated ? held->device->getId() : 0;
        sCellPoint seatCell;
        if (seated)
            seatCell = sCellPoint{held->column, held->row};
        uint32_t wishCount = mWishCount;
        std::array<String, kMaxWishes> wishIds;
        for (size_t i = 0; i < kMaxWishes; ++i)
            wishIds[i] = idOf(mWishes[i]);
        uint32_t receivedCount = mReceivedCount;
        std::array<sSavedRecipe, kMaxWishes> received;
        // Just the filled places are copied, since only that many are written below. The product's
        // Id goes beside the recipe's so that restoreReceived can still keep the product when the
        // recipe is gone.
        for (UInt i = 0; i < mReceivedCount; ++i)
            received[i] = sSavedRecipe{mReceived[i].mId, idOf(mReceived[i].mMainProduct), mEaten[i]};
        String moodId = idOf(mMood);
        bool moodStarted = mMoodStarted, haveFood = mHaveFood, satisfied = mIsSatisfied;
        bool otherProduct = mOtherProduct, paid = mHasPaid, collected = mPaymentCollected, visible = isVisible();
        float moodTimer = mMoodTimer, moodTime = mMoodTime;
        int32_t eatCount = mEatCount;
        uint32_t eatIndex = mEatIndex;

        // The base class's part comes first in the stream, in both directions. If it fails, the
        // reads that follow would start from a broken position, so nothing more is taken.
        cGamePersonage::serialize(_arch);
        if (_arch.hasFailed())
            return;
        // The order of these fields is the layout of the save, and reading runs the same
        // statements as writing. A field added, moved or retyped here changes how the whole rest
        // of the section is read.
        _arch << groupNumber << groupId << master << arrived << leaving << queuePlace << seated << seatDevice;
        serializeCell(_arch, seatCell, visit().askAfter<cGamePole>());
        _arch << wishCount;
        // All the wish places are written, empty ones as empty Ids, so this loop does not depend
        // on wishCount. The received recipes below are different: only as many as receivedCount
        // are in the stream.
        for (String& id : wishIds)
            _arch << id;
        _arch << receivedCount;
        // This has to come before the loop: the count was just read from the save and the loop
        // indexes a fixed array of kMaxWishes entries, so a larger count would write past its end.
        if (_arch.isReading() && !_arch.checkCount(receivedCount, 4 + 4 + 1, kMaxWishes))
            return;
        for (UInt i = 0; i < receivedCount; ++i)
            _arch << received[i].mRecipe << received[i].mProduct << received[i].mEaten;
        _arch << moodId << moodStarted << moodTimer << moodTime;
        _arch << haveFood << eatCount << eatIndex << satisfied << otherProduct << paid << collected << visible;
        // Writing is finished here; everything below is for reading only.
        if (!_arch.isReading() || _arch.hasFailed())
            return;

        const cGameDb* db = visit().askAfter<cGameDb>();
        const sCustomerGroupConfig* group = nullptr;
        if (!groupId.empty())
        {
            // The group is required once it is named: an unknown Id, or no database to look it up
            // in, fails the load. An unknown mood or wish is only dropped with a warning.
            group = db ? db->findCustomerGroup(groupId) : nullptr;
            if (!group)
                return _arch.fail("visitor group '" + groupId + "' is not in the game database");
        }
        const cVisitorQueue& queue = visit().get<cVisitorQueue>();
        // The count is turned into a signed number so that -1, no place in the queue, compares
        // correctly. With four places, -1 to 3 pass and 4 fails.
        const Int places = Int(queue.getPlaceCount());
        if (queuePlace < -1 || queuePlace >= places)
            return _arch.fail("queue place " + std::to_string(queuePlace) + " outside the entrance queue");
        sActionPoint* point = nullptr;
        if (seated)
        {
            cActionPointMap& points = visit().get<cActionPointMap>();
            // The seat is looked up by its cell and then confirmed by device Id, role and
            // occupancy, so a café whose furniture does not match the save is rejected. The point
            // must already be marked as taken, which means the action points have to be restored
            // before the visitors.
            point = points.findActionPoint(seatCell);
            if (!point || !point->device || point->device->getId() != seatDevice ||
                (point->role & sActionPoint::ROLES_SEAT) == 0 || point->occupied == sActionPoint::FREE)
                return _arch.fail("the seat of device " + std::to_string(seatDevice) +
                                  " is not a taken seat of the café");
        }
        // wishCount was not needed to read the Ids, but it is the limit of the loop over wishIds
        // further down, so it must be in range before that.
        if (wishCount > kMaxWishes)
            return _arch.fail("wish count " + std::to_string(wishCount));
        const sCustomerMoodConfig* mood = nullptr;
        if (!moodId.empty())
        {
            mood = db ? db->findCustomerMood(moodId) : nullptr;
            if (!mood)
                tez::log::warning("A visitor's saved mood '" + moodId + "' is not in the game database; it has none");
        }
        // The timer only has to be finite, because a negative one is raised to zero just below.
        // The mood's full time gets no such correction and must not be negative.
        if (!std::isfinite(moodTimer) || !isTime(moodTime))
            return _arch.fail("a visitor's mood clock is not a time");
        // A clock that ran past its end (as saves once kept it) has ended.
        moodTimer = std::max(moodTimer, 0.0f);
        // giveRecipe adds one or two rounds for each recipe handed over, so three recipes give at
        // most 6, the value of kMaxEatCount. The index must name one of the places, even if that
        // place turns out to be empty.
        if (eatCount < 0 || eatCount > kMaxEatCount || eatIndex >= kMaxWishes)
            return _arch.fail("a visitor's meal count " + std::to_string(eatCount) + " or index " +
                              std::to_string(eatIndex) + " is out of range");

        // From here on nothing fails the archive any more, so the members can be set one after
        // another.
        mGroupIndex = groupNumber;
        mGroup = group;
        mIsMaster = master;
        setArrived(arrived);
        mIsLeaving = leaving;
        mQueuePlace = queuePlace;
        setActionPoint(point);
        // A point that is taken but not yet sat on is still given back to the visitor, without the
        // seat's mask and without asking for service.
        if (point && point->occupied == sActionPoint::SEATED)
        {
            setMask(getSeatMask(*point));
            // The staff's registry is not saved: a seated visitor asks for
            // service again.
            if (!leaving)
                registerStaffTask(groupNumber, getGroupSize());
        }
        // Wishes the database no longer holds are left out.
        mWishes.fill(nullptr);
        // The count is rebuilt while the known wishes close up. With A, X and C saved and X
        // unknown, A and C end in places 0 and 1 and the count is 2. The saved count would be too
        // high, and satisfaction is judged by comparing it with the number received.
        mWishCount = 0;
        for (UInt i = 0; i < wishCount; ++i)
            if (const sRecipeConfig* wish = findSavedRecipe(visit(), wishIds[i]))
                mWishes[mWishCount++] = wish;
        // This must follow setActionPoint, because the plates are placed relative to the seat the
        // visitor holds.
        restoreReceived(received, receivedCount);
        // Dropped recipes can leave fewer than were saved, so the index is pulled back to the last
        // one left: 2 becomes 1 when two remain. With none left it is 0, and resumeMeal then does
        // nothing.
        mEatIndex = std::min<UInt>(eatIndex, mReceivedCount > 0 ? mReceivedCount - 1 : 0);
        mMood = mood;
        mMoodTimer = moodTimer;
        mMoodTime = moodTime;
        mHaveFood = haveFood;
        mEatCount = eatCount;
        mIsSatisfied = satisfied;
        mOtherProduct = otherProduct;
        mHasPaid = paid;
        mPaymentCollected = collected;
        restoreMood(moodStarted);
        setVisible(visible, true);
        // Comes last because it needs the restored recipes, their plates and the eating index.
        resumeMeal();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::serialize");
    }
}

// Turns the saved Ids back into records and plates. A recipe the database still has is copied
// whole; one that is gone but whose product is known is kept as a bare record of that product;
// with neither, the entry is dropped.
void cGameVisitor::restoreReceived(const std::array<sSavedRecipe, kMaxWishes>& _saved, UInt _count)
{
    const cGameDb* db = visit().askAfter<cGameDb>();
    // Entries of mReceived beyond the new count are not cleared, so readers must stay below
    // mReceivedCount.
    mReceivedCount = 0;
    mEaten.fill(false);
    for (UInt i = 0; i < _count; ++i)
    {
        const sSavedRecipe& saved = _saved[i];
        const sRecipeConfig* recipe = db && !saved.mRecipe.empty() ? db->findRecipe(saved.mRecipe) : nullptr;
        const sProductConfig* product = db && !saved.mProduct.empty() ? db->findProduct(saved.mProduct) : nullptr;
        if (!recipe && !product)
        {
            tez::log::warning("A visitor's received recipe '" + saved.mRecipe + "' of product '" + saved.mProduct +
                              "' is not in the game database; it is dropped");
            continue;
        }
        // The slot is taken only once the entry is known to be kept, so there are no gaps: if
        // entry 0 is dropped, entry 1 moves to slot 0. The record, its eaten flag and its plate
        // all share this index.
        const UInt slot = mReceivedCount++;
        if (recipe)
            mReceived[slot] = *recipe;
        else
        {
            tez::log::warning("A visitor's received recipe '" + saved.mRecipe +
                              "' is not in the game database; it keeps its product '" + saved.mProduct + "'");
            // A default record carrying only the product. Because serialize saves the product's Id
            // separately, such an entry can be restored again from the next save.
            mReceived[slot] = sRecipeConfig();
            mReceived[slot].mMainProduct = product;
        }
        mEaten[slot] = saved.mEaten;
        // Its plate back on the table: the recipe's own, or the first
        // recipe's of its product.
        if (const sRecipeConfig* plate = recipe ? recipe : firstRecipeOf(visit(), product))
            placeTableOrder(slot, *plate);
    }
}

// Shared by both loaders, and called after they have set mMood and its clock. The tip is enabled
// and the face set only for a mood that had started; otherwise the tip is just told not to show.
void cGameVisitor::restoreMood(Bool _started)
{
    mMoodStarted = _started;
    if (_started && mBubbles)
        mBubbles->getMoodTip().enable();
    showMoodTip(_started);
    if (_started)
        setMoodFace();
}

// Puts a visitor saved in the middle of a meal back into the pose of eating. It leaves alone
// visitors in another task, those at the board, and an index with no received recipe behind it.
void cGameVisitor::resumeMeal()
{
    if (getTask().mName != "eating" || isAtBoard() || mEatIndex >= mReceivedCount)
        return;
    const sRecipeConfig& eaten = mReceived[mEatIndex];
    // restoreReceived has just put every plate back on the table, so the one being eaten is hidden
    // again while the visitor holds it. Ice cream is eaten from the table and stays visible.
    if (eaten.mType != sRecipeConfig::KIND_ICE_CREAM)
        showTableOrder(mEatIndex, false);
    if (const sEatingProp* prop = findEatingProp(eaten.mId))
        holdEatingProp(*prop);
}

// Writes the visit as separate named values under _prefix. The keys, with their spelling such as
// "wishRecipieCount", must match those in loadFromProfile exactly. Without a profile only the base
// class's part is run.
void cGameVisitor::saveToProfile(const String& _prefix)
{
    try
    {
        cGamePersonage::saveToProfile(_prefix);
        tez::cProfile* profile = visit().askAfter<tez::cProfile>();
        if (!profile)
            return;
        const sActionPoint* point = getActionPoint();
        profile->setString(_prefix + ".configId", idOf(mCustomer));
        profile->setUInt(_prefix + ".groupIndex", mGroupIndex);
        profile->setString(_prefix + ".groupId", idOf(mGroup));
        // The largest unsigned value stands for no point here and for no device below.
        // loadFromProfile looks for a seat only when neither of the two has it.
        profile->setUInt(_prefix + ".actionPointIndex", point ? UInt(point->index) : UInt(-1));
        profile->setBool(_prefix + ".isOccupyingAP", point && point->occupied == sActionPoint::SEATED);
        profile->setUInt(_prefix + ".actionPointDevice", point && point->device ? point->device->getId() : UInt(-1));
        profile->setUInt(_prefix + ".wishRecipieCount", mWishCount);
        profile->setUInt(_prefix + ".getRecipieCount", mReceivedCount);
        for (UInt i = 0; i < mWishCount; ++i)
            profile->setString(_prefix + ".wishRecipieId" + std::to_string(i), idOf(mWishes[i]));
        // Only the recipe's Id is kept in this form; the product's Id and the eaten flags are
        // written by serialize alone.
        for (UInt i = 0; i < mReceivedCount; ++i)
            profile->setString(_prefix + ".gotRecipieId" + std::to_string(i), mReceived[i].mId);
        profile->setString(_prefix + ".MoodId", idOf(mMood));
        profile->setBool(_prefix + ".moodStarted", mMoodStarted);
        profile->setFloat(_prefix + ".moodTimer", mMoodTimer);
        profile->setFloat(_prefix + ".moodTime", mMoodTime);
        profile->setBool(_prefix + ".haveFood", mHaveFood);
        profile->setInt(_prefix + ".eatCount", mEatCount);
        // The task's Id goes through an unsigned value and is turned back into Int on loading, so
        // a negative Id comes back unchanged.
        profile->setUInt(_prefix + ".registeredOrderTask", UInt(getTaskId()));
        profile->setBool(_prefix + ".conversationStarted", isConversationStarted());
        profile->setBool(_prefix + ".isSatisfied", mIsSatisfied);
        profile->setBool(_prefix + ".otherProduct", mOtherProduct);
        profile->setBool(_prefix + ".hasPaid", mHasPaid);
        profile->setBool(_prefix + ".paymentCollected", mPaymentCollected);
        profile->setBool(_prefix + ".isLeaving", mIsLeaving);
        profile->setBool(_prefix + ".isMaster", mIsMaster);
        profile->setBool(_prefix + ".isVisible", isVisible());
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::saveToProfile");
    }
}

// Reads what saveToProfile wrote and sets the members as it goes. Unlike serialize it never
// rejects the visitor: unknown Ids become null or are dropped, and numbers out of range are cut or
// replaced by zero.
void cGameVisitor::loadFromProfile(const String& _prefix)
{
    try
    {
        cGamePersonage::loadFromProfile(_prefix);
        tez::cProfile* profile = visit().askAfter<tez::cProfile>();
        if (!profile)
            return;
        const cGameDb* db = visit().askAfter<cGameDb>();
        mGroupIndex = profile->getUInt(_prefix + ".groupIndex");
        const String groupId = profile->getString(_prefix + ".groupId");
        mGroup = db && !groupId.empty() ? db->findCustomerGroup(groupId) : nullptr;
        const UInt pointIndex = profile->getUInt(_prefix + ".actionPointIndex");
        const UInt pointDevice = profile->getUInt(_prefix + ".actionPointDevice");
        profile->getBool(_prefix + ".isOccupyingAP");
        cActionPointMap& points = visit().get<cActionPointMap>();
        // The device comes first and the point's index second, the reverse of the order in which
        // they were read.
        sActionPoint* point = pointIndex != UInt(-1) && pointDevice != UInt(-1)
                                  ? points.lock(Int(pointDevice), Int(pointIndex))
                                  : nullptr;
        if (point)
        {
            // The point is marked as sat on here, whereas serialize expects to find it already
            // taken. This comes before getSeatMask, which is given the same point.
            point->occupied = sActionPoint::SEATED;
            setMask(getSeatMask(*point));
        }
        setActionPoint(point);
        // Counts beyond the visit's three places are cut to them.
        const UInt wishCount = std::min(profile->getUInt(_prefix + ".wishRecipieCount"), kMaxWishes);
        const UInt receivedCount = std::min(profile->getUInt(_prefix + ".getRecipieCount"), kMaxWishes);
        mWishes.fill(nullptr);
        mWishCount = 0;
        for (UInt i = 0; i < wishCount; ++i)
            if (const sRecipeConfig* wish =
                    findSavedRecipe(visit(), profile->getString(_prefix + ".wishRecipieId" + std::to_string(i))))
                mWishes[mWishCount++] = wish;
        mEaten.fill(false);
        // Runs over all the places, not just those saved, so that recipes from before the load do
        // not linger beyond the count.
        for (UInt i = 0; i < kMaxWishes; ++i)
        {
            const sRecipeConfig* recipe =
                i < receivedCount
                    ? findSavedRecipe(visit(), profile->getString(_prefix + ".gotRecipieId" + std::to_string(i)))
                    : nullptr;
            mReceived[i] = recipe ? *recipe : sRecipeConfig();
        }
        mReceivedCount = receivedCount;
        const String moodId = profile->getString(_prefix + ".MoodId");
        mMood = db && !moodId.empty() ? db->findCustomerMood(moodId) : nullptr;
        const Bool moodStarted = profile->getBool(_prefix + ".moodStarted");
        const Float moodTimer = profile->getFloat(_prefix + ".moodTimer");
        const Float moodTime = profile->getFloat(_prefix + ".moodTime");
        mMoodTimer = isTime(moodTimer) ? moodTimer : 0.0f;
        mMoodTime = isTime(moodTime) ? moodTime : 0.0f;
        mHaveFood = profile->getBool(_prefix + ".haveFood");
        // The same limits as in serialize, but cut instead of rejected: 9 becomes 6 and -1 becomes
        // 0.
        mEatCount = std::clamp(profile->getInt(_prefix + ".eatCount"), 0, kMaxEatCount);
        // Needs mGroupIndex, which was set near the top.
        restoreStaffTask(Int(profile->getUInt(_prefix + ".registeredOrderTask")), mGroupIndex, getGroupSize());
        if (profile->getBool(_prefix + ".conversationStarted"))
            setConversationStarted(true);
        mIsSatisfied = profile->getBool(_prefix + ".isSatisfied");
        mOtherProduct = profile->getBool(_prefix + ".otherProduct");
        mHasPaid = profile->getBool(_prefix + ".hasPaid");
        mPaymentCollected = profile->getBool(_prefix + ".paymentCollected");
        mIsLeaving = profile->getBool(_prefix + ".isLeaving");
        restoreMood(moodStarted);
        mIsMaster = profile->getBool(_prefix + ".isMaster");
        setVisible(profile->getBool(_prefix + ".isVisible"), true);

        // A visitor at its seat sits down again, and its visit goes on from there.
        const String& task = getTask().mName;
        // In other tasks the visitor carries on as the base class loaded it. The name is a
        // reference into the current task, so do not use it after runTask below, when it may no
        // longer name the loaded one.
        if (std::find(std::begin(kDecidingTasks), std::end(kDecidingTasks), task) != std::end(kDecidingTasks))
        {
            cafeActors::runTask("ocupy_action_point", this);
            // Loop count and times are set after runTask so that they apply to the sitting down
            // and not to the task it replaces.
            setLoopCount(1);
            setTaskTime(1.0f);
            setTaskTimer(1.0f);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::loadFromProfile");
    }
}
