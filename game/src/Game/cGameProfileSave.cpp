// The running café's save game: the whole café as one untagged blob, kept
// as Base64 text in the player profile. One function lists the rows for both
// directions; reading checks every count against the bytes left and every
// Id against the game database, and a café that cannot be read whole is
// discarded rather than played half built.
#include "Game/cGameProfile.h"

#include "Data/Base64.h"
#include "Data/cDataReader.h"
#include "Data/cGameDb.h"
#include "Data/cPriceDiscounter.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cClock.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/cVisitorQueue.h"
#include "Game/scene/cellArchive.h"
#include "Game/iCafeHud.h"
#include "Game/iSaveSection.h"
#include "core/tezProfile.h"
#include "scene/sceneScene.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreException.h>
#include <OgreMath.h>

#include <algorithm>
#include <cmath>

// Turns the running café into a byte blob and back. save() lets serializeCafe() fill mWriter and
// stores the result in the profile; load() decodes the text and runs the same function over a
// reader. Since the blob carries no tags or section lengths, both directions depend on the same
// order of rows. A row that finds bad data calls fail() on the archive, later steps test
// hasFailed(), and applyProfileData() turns the failure into an exception. load() answers it by
// clearing what was built and starting a new café, and save() refuses to work until load() has
// finished.
const char* const cGameProfile::kSavedKey = "saved";
const char* const cGameProfile::kSaveDataKey = "saveData";
const char* const cGameProfile::kBadSaveDataKey = "saveData_bad";
const char* const cGameProfile::kGameModeKey = "GameMode";

namespace
{
    // The least bytes an entry of each saved list takes: a String is at
    // least its length, a cell two Ints.
    const tez::UInt kStringBytes = 4;
    const tez::UInt kCellBytes = 8;
    // These sums have to follow what the objects' serialize() methods write. They are lower
    // bounds: a sum above the true least size would make checkCount() refuse a good save. A device
    // comes to 4 + 4 + 8 + 24 = 40 bytes, so a count of 11 needs at least 440 bytes still unread.
    const tez::UInt kDeviceSectionBytes = 4 + 4 + 4 + 3 * 4;
    const tez::UInt kDeviceBytes = 4 + kStringBytes + kCellBytes + kDeviceSectionBytes;
    const tez::UInt kPersonalSectionBytes = 1 + 1 + kCellBytes;
    const tez::UInt kPersonalBytes = kStringBytes + 4 + kPersonalSectionBytes;
    const tez::UInt kVisitorSectionBytes = kCellBytes + 4 + kStringBytes + 3 + 4 + 1 + 4 + kCellBytes + 4 +
                                           cGameVisitor::kMaxWishes * kStringBytes + 4;
    const tez::UInt kVisitorBytes = kStringBytes + kVisitorSectionBytes;
    const tez::UInt kSlotBytes = 4 * 4;
    const tez::UInt kFlaggedIdBytes = kStringBytes + 1;

    // The singleton a row of the save belongs to; the café cannot be saved
    // or restored without it.
    template <typename T>
    T& owner(const char* _name)
    {
        // The exception is a tez::String, one of the types load() catches while reading, so a
        // missing singleton there ends in a new café with this text in the log.
        T* instance = T::getInstance();
        if (!instance)
            throw tez::String("The café save needs the ") + _name;
        return *instance;
    }

    // A Float of the café's clocks: a finite value of at least 0.
    void serializeTime(iArch& _arch, tez::Float& _value, const char* _what)
    {
        // The value is read into a local, so a refused number leaves the caller's field as it was.
        float value = _value;
        _arch << value;
        if (!_arch.isReading() || _arch.hasFailed())
            return;
        // The finiteness test is needed beside the comparison: infinity is not below 0 and would
        // pass the second test alone.
        if (!(std::isfinite(value) && value >= 0.0f))
            _arch.fail(tez::String(_what) + " " + std::to_string(value));
        else
            _value = value;
    }

    // A list of database records saved by their Ids. Reading replaces the
    // list; an Id the database no longer holds is dropped with a warning.
    template <typename T>
    void serializeRecords(iArch& _arch, std::vector<const T*>& _list,
                          const T* (cGameDb::*_find)(const tez::String&) const, const char* _what)
    {
        uint32_t count = uint32_t(_list.size());
        _arch << count;
        if (!_arch.isReading())
        {
            for (const T* record : _list)
            {
                tez::String id = record->mId;
                _arch << id;
            }
            return;
        }
        // The count is checked before the vector below is sized by it, so a damaged count cannot
        // ask for a huge allocation.
        if (!_arch.checkCount(count, kStringBytes))
            return;
        // The Ids are read to the end before the list is touched. A failure midway therefore keeps
        // the old list, and an unknown Id does not disturb the reading position: of three saved
        // Ids with one unknown, two records remain and the next row still starts in the right
        // place.
        std::vector<tez::String> ids(count);
        for (tez::String& id : ids)
            _arch << id;
        if (_arch.hasFailed())
            return;
        const cGameDb& db = owner<cGameDb>("game database");
        _list.clear();
        for (const tez::String& id : ids)
        {
            if (const T* record = (db.*_find)(id))
                _list.push_back(record);
            else
                tez::log::warning(tez::String("The saved ") + _what + " '" + id +
                                  "' is not in the game database; it is dropped");
        }
    }

    // Fails the reader unless _record was found; answers whether it was.
    template <typename T>
    bool require(iArch& _arch, const T* _record, const tez::String& _what)
    {
        // A failure already reported is kept, as it is nearer to the cause. The answer speaks of
        // _record alone: it can be true on a reader that has failed, which is why callers test
        // hasFailed() separately after reading an Id.
        if (!_record && !_arch.hasFailed())
            _arch.fail(_what + " is not in the game database");
        return _record != nullptr;
    }
}

// ---- Saving ----------------------------------------------------------------

void cGameProfile::save()
{
    try
    {
        // load() lowers mLoaded at its start and raises it at its end. If it leaves by an
        // exception the flag stays down, and a later save() cannot write a half-built café over
        // the stored one.
        if (!mLoaded)
        {
            tez::log::warning("The café is not saved: it has not been loaded");
            return;
        }
        tez::cProfile* profile = tez::cProfile::getInstance();
        if (!profile)
        {
            tez::log::error("The café is not saved: no player profile is open");
            return;
        }
        // The whole blob is made before the profile is touched, so an exception while writing the
        // rows leaves the stored save as it was. The reference is to mWriter itself and its
        // contents last until the next prepareToWrite().
        cDataWriter& writer = prepareToWrite();
        profile->setString(kSaveDataKey, base64Encode(writer.getData(), writer.getSize()));
        profile->setBool(kSavedKey, true);
        profile->save();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameProfile::save");
    }
}

cDataWriter& cGameProfile::prepareToWrite()
{
    try
    {
        // The writer is a member used again for each save; without the reset the new rows would
        // follow those of the last one.
        mWriter.reset();
        serializeCafe(mWriter);
        return mWriter;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameProfile::prepareToWrite");
    }
}

// ---- Loading ---------------------------------------------------------------

void cGameProfile::load()
{
    try
    {
        mLoaded = false;
        if (cActionPointMap* points = cActionPointMap::getInstance())
            points->clear();
        mFreeDeviceIds.reset();
        tez::cProfile* profile = tez::cProfile::getInstance();
        // A missing profile counts as nothing saved and takes the new-café branch below. Past that
        // branch the profile is known to exist, so it is used without another test.
        const tez::Bool saved = profile && profile->getBool(kSavedKey);
        mGameMode = profile ? profile->getInt(kGameModeKey) : 0;
        if (!saved)
        {
            startNewCafe();
            mLoaded = true;
            return;
        }

        const tez::String text = profile->getString(kSaveDataKey);
        // The regime is remembered because serializeCafe() overwrites mRegime before its last rows
        // are read, and those can still fail. clearCafe() does not reset it, so the failure branch
        // puts this value back.
        const tez::Int regime = mRegime.get();
        tez::String failure;
        // This inner block decides which errors a player can recover from: the three caught types
        // become a failure text and lead to a new café. Other exceptions go to the outer handler
        // and leave mLoaded false.
        try
        {
            if (text.empty())
                throw tez::String("the profile holds no café data");
            const tez::String blob = base64Decode(text);
            cDataReader reader;
            reader.setData(blob.data(), tez::UInt(blob.size()));
            applyProfileData(reader);
            // Needs the restored café, so it follows the reading; it stays inside the block so
            // that an error here also leads to a new café.
            updateLevelConfig();
        }
        catch (const tez::String& _error)
        {
            failure = _error;
        }
        catch (const Ogre::Exception& _error)
        {
            failure = _error.getDescription();
        }
        catch (const std::exception& _error)
        {
            failure = _error.what();
        }
        if (!failure.empty())
        {
            tez::log::error("The saved café cannot be loaded, a new café starts; the save is kept as \"" +
                            tez::String(kBadSaveDataKey) + "\" until the next save: " + failure);
            // What the failed read had already built must go before startNewCafe() builds the
            // default café, or the two would be mixed.
            clearCafe();
            mRegime.set(regime, true);
            profile->setString(kBadSaveDataKey, text);
            startNewCafe();
        }
        mLoaded = true;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameProfile::load");
    }
}

void cGameProfile::applyProfileData(cDataReader& _reader)
{
    try
    {
        serializeCafe(_reader);
        // serializeCafe() returns normally even when the data is bad, leaving its verdict on the
        // reader; here it becomes the exception load() waits for.
        if (_reader.hasFailed())
            throw "The café save is damaged: " + _reader.getFailure();
        // Bytes left over mean that the rows read do not match the rows written, even if each
        // value looked valid. With a size of 100 and a position of 96 the message reports 4 bytes.
        if (!_reader.atEnd())
            throw "The café save is damaged: " + std::to_string(_reader.getSize() - _reader.getPosition()) +
                " bytes follow the café";
    }
    catch (...)
    {
        tez::rethrowTraced("cGameProfile::applyProfileData");
    }
}

iCafeHud& cGameProfile::hud() const
{
    // Throws instead of returning null, so serializeCafe() can use the HUD's sections directly.
    // clearCafe() tests mHud itself, because it also has to work after this very failure.
    if (!mHud)
        throw tez::String("The café save needs the HUD");
    return *mHud;
}

void cGameProfile::startNewCafe()
{
    initDefault();
    const cGameDb& db = owner<cGameDb>("game database");
    // The speed is one full turn divided by the period of level 0, so a period of 100 gives about
    // 0.0628. Without a clock or that level the speed is left alone.
    if (cClock* clock = cClock::getInstance())
        if (const sLevelConfig* first = db.getLevelConfig(0))
            clock->setSpeed(Ogre::Math::TWO_PI / first->mPeriod);
}

void cGameProfile::clearCafe()
{
    // The loop ends because removeVisitor() takes the visitor out of mVisitors; the same holds for
    // the device and companion loops below. Taking the last entry afresh on every pass avoids
    // iterators that removal would invalidate.
    while (!mVisitors.empty())
        removeVisitor(mVisitors.back());
    // The list can include devices that serializeDevices() had created but not yet placed when the
    // read failed, as it enters them on creation.
    while (!mDevices.empty())
    {
        cGameDevice* device = mDevices.back();
        device->mount(false, false);
        removeDevice(device);
    }
    while (!mCompanionActors.empty())
        removeCompanionActor(mCompanionActors.back());
    // mPersonal is walked to its end first and the staff lists are emptied afterwards, so the walk
    // is not disturbed and no discarded member stays listed.
    for (cGamePersonal* member : mPersonal)
        discardActor(member);
    mPersonal.clear();
    mPersonalOnScene.clear();
    mPersonalOffScene.clear();
    // Reset again after the devices are gone, since a failed read has taken ids that the default
    // café needs to find free.
    mFreeDeviceIds.reset();

    mUnlockedDevices.clear();
    mNewDevices.clear();
    mCafeRecipes.clear();
    mNewRecipes.clear();
    mPersonalSlots.clear();
    mExteriors.clear();
    mFreeMoneyOffers.clear();
    mPlayTime = 0;
    mPlayTimeFraction = 0.0f;
    mComicsEpisode = 0;
    mPendingGroup = nullptr;
    mMemberIndex = 0;
    mCompositionIndex = 0;
    mGroupNumber = 0;
    if (mHud)
        mHud->resetPlayerLevel();
    if (cPriceDiscounter* discounter = cPriceDiscounter::getInstance())
        discounter->clearItems();
}

cGameVisitor* cGameProfile::createVisitor(const tez::String& _customerId, cGameProfile* _cafe,
                                          const tez::String& _name)
{
    try
    {
        // The visitor starts with a default cell; when a save is read, visitor->serialize() fills
        // in its state afterwards. Entering it in _cafe's list at once lets clearCafe() remove it
        // if that step fails.
        cGameVisitor* visitor = makeVisitor(_customerId, _name, false, sCellPoint(), tez::UInt(-1), nullptr);
        if (visitor && _cafe)
            _cafe->mVisitors.push_back(visitor);
        return visitor;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameProfile::createVisitor");
    }
}

// ---- The rows ----------------------------------------------------------------

void cGameProfile::serializeCafe(iArch& _arch)
{
    // The order and width of the rows from here on are the save format: adding, removing or
    // retyping one shifts what follows and makes existing saves unreadable. This first value is
    // written as 0 and ignored on reading.
    uint32_t reserved = 0;
    _arch << reserved;
    uint32_t playTime = mPlayTime;
    _arch << playTime;
    serializeTime(_arch, mPlayTimeFraction, "play time fraction");
    // The fraction is the part of a unit not yet counted in mPlayTime, so it has to stay below 1:
    // 0.75 is accepted, 1.0 fails the read.
    if (_arch.isReading() && !_arch.hasFailed())
    {
        mPlayTime = playTime;
        if (mPlayTimeFraction >= 1.0f)
            _arch.fail("play time fraction " + std::to_string(mPlayTimeFraction));
    }
    hud().getSaveSection(iCafeHud::SECTION_EXPERIENCE).serialize(_arch);
    hud().getSaveSection(iCafeHud::SECTION_MONEY).serialize(_arch);
    serializeRecords(_arch, mUnlockedDevices, &cGameDb::findDevice, "unlocked device");
    // Devices and action points come before the visitors, because serializeVisitors() compares the
    // seats that the visitors hold.
    serializeDevices(_arch);
    owner<cActionPointMap>("action points").serialize(_arch);
    serializePersonal(_arch);
    serializeVisitors(_arch);
    owner<cVisitorQueue>("entrance queue").serialize(_arch);
    serializeRecords(_arch, mCafeRecipes, &cGameDb::findRecipe, "recipe");
    serializeRecords(_arch, mNewRecipes, &cGameDb::findRecipe, "new recipe");
    serializeGeneration(_arch);
    // The numbers pass through locals of fixed width, which keeps their size in the blob
    // independent of the members' types and keeps a failed read out of the members.
    int32_t seatsLeft = mSeatsLeft, caramelArrivals = mCaramelArrivals, handHints = mHandHints;
    _arch << seatsLeft << caramelArrivals << handHints;
    _arch << mTableStyle << mBarStyle << mBarChairStyle << mTable4Style;
    if (_arch.isReading() && !_arch.hasFailed())
    {
        mSeatsLeft = seatsLeft;
        mCaramelArrivals = caramelArrivals;
        mHandHints = handHints;
    }
    cPriceDiscounter& discounter = owner<cPriceDiscounter>("price discounter");
    if (_arch.isReading())
        discounter.loadItems(_arch);
    else
        discounter.saveItems(_arch);
    hud().getSaveSection(iCafeHud::SECTION_BUTTONS).serialize(_arch);
    mRegime.serialize(_arch);
    // A café closed for arranging has sent its visitors away.
    if (_arch.isReading() && !_arch.hasFailed() && mRegime.get() == cCafeRegime::REGIME_CLOSED)
        while (!mVisitors.empty())
            removeVisitor(mVisitors.front());
    serializeExteriors(_arch);
    serializeFreeMoneyOffers(_arch);
}

// Reading takes two passes: the first creates the devices under their saved ids and reads their
// sections, the second places them.
void cGameProfile::serializeDevices(iArch& _arch)
{
    uint32_t count = uint32_t(mDevices.size());
    _arch << count;
    if (!_arch.isReading())
    {
        for (cGameDevice* device : mDevices)
        {
            uint32_t id = device->getId();
            tez::String configId = device->getConfig() ? device->getConfig()->mId : tez::String();
            sCellPoint cell = device->getCellPos();
            _arch << id << configId;
            serializeCell(_arch, cell);
            device->serialize(_arch);
        }
        return;
    }
    if (!_arch.checkCount(count, kDeviceBytes, kMaxSavedObjects))
        return;
    const cGameDb& db = owner<cGameDb>("game database");
    for (uint32_t i = 0; i < count && !_arch.hasFailed(); ++i)
    {
        uint32_t id = 0;
        tez::String configId;
        sCellPoint cell;
        _arch << id << configId;
        serializeCell(_arch, cell);
        // An unknown device ends the load, unlike an unknown record in serializeRecords(). Its
        // section has no stored length, so without a device to read it the start of the next entry
        // cannot be found.
        if (_arch.hasFailed() || !require(_arch, db.findDevice(configId), "device '" + configId + "'"))
            return;
        // The range is tested first, so isFree() is asked about valid ids alone. If two entries
        // carry id 7, the second finds it taken by the first.
        if (id >= cDeviceIdList::kIdCount || !mFreeDeviceIds.isFree(id))
        {
            _arch.fail("device id " + std::to_string(id) + " is out of range or given twice");
            return;
        }
        cGameDevice* device = createBaseDevice(configId, cell, true, tez::Int(id));
        if (!require(_arch, device, "device '" + configId + "'"))
            return;
        // In the list at once, so that a failed load takes it out again.
        mDevices.push_back(device);
        device->serialize(_arch);
    }
    if (_arch.hasFailed())
        return;
    // Placing a device makes its shadow with the first free id, so the
    // devices are placed once every saved id is taken again.
    tDeviceList restored;
    // With saved ids 0 and 1, placing device 0 at once would give its shadow id 1 and the second
    // device would be refused. The swap also leaves mDevices empty, so addDevice() can change it
    // while the loop runs over the local list.
    restored.swap(mDevices);
    for (cGameDevice* device : restored)
        addDevice(device->getCellPos(), device);
}

void cGameProfile::serializePersonal(iArch& _arch)
{
    uint32_t count = uint32_t(mPersonal.size());
    _arch << count;
    if (!_arch.isReading())
    {
        for (cGamePersonal* member : mPersonal)
        {
            tez::String configId = member->getConfig() ? member->getConfig()->mId : tez::String();
            uint32_t level = member->getLevelConfig() ? member->getLevelConfig()->mId : 0;
            _arch << configId << level;
            member->serialize(_arch);
        }
        return;
    }
    if (!_arch.checkCount(count, kPersonalBytes, kMaxSavedObjects))
        return;
    const cGameDb& db = owner<cGameDb>("game database");
    for (uint32_t i = 0; i < count && !_arch.hasFailed(); ++i)
    {
        tez::String configId;
        uint32_t level = 0;
        _arch << configId << level;
        if (_arch.hasFailed())
            return;
        const sPersonalConfig* config = db.findPersonal(configId);
        if (!require(_arch, config, "staff member '" + configId + "'"))
            return;
        // The staff holds one member for each config Id. createPersonal() adds a member to this
        // café as it is read, which is how a repeated entry is found here.
        if (findPersonalByConfig(configId))
        {
            _arch.fail("staff member '" + configId + "' is saved twice");
            return;
        }
        const size_t levels = db.getPersonalLevels(config->mType).size();
        // A level beyond the list is lowered to the last one: with 3 levels a saved 5 becomes 2.
        // With no levels listed the saved number is passed on unchanged, which also keeps levels -
        // 1 from wrapping below zero.
        if (levels > 0 && level >= levels)
        {
            tez::log::warning("Staff member '" + configId + "' was saved at level " + std::to_string(level) +
                              ", which the game database no longer has; it works at level " +
                              std::to_string(levels - 1));
            level = uint32_t(levels - 1);
        }
        cGamePersonal* member = createPersonal(configId, this, level);
        if (!require(_arch, member, "staff member '" + configId + "'"))
            return;
        member->serialize(_arch);
    }
}

void cGameProfile::serializeVisitors(iArch& _arch)
{
    uint32_t count = uint32_t(mVisitors.size());
    _arch << count;
    if (!_arch.isReading())
    {
        for (cGameVisitor* visitor : mVisitors)
        {
            tez::String kind = visitor->getCustomer() ? visitor->getCustomer()->mId : tez::String();
            _arch << kind;
            visitor->serialize(_arch);
        }
        return;
    }
    if (!_arch.checkCount(count, kVisitorBytes, kMaxSavedObjects))
        return;
    const cGameDb& db = owner<cGameDb>("game database");
    for (uint32_t i = 0; i < count && !_arch.hasFailed(); ++i)
    {
        tez::String kind;
        _arch << kind;
        if (_arch.hasFailed() || !require(_arch, db.findCustomer(kind), "visitor kind '" + kind + "'"))
            return;
        // The instance counter is appended so that visitors of one kind can be told apart; at 12
        // the name is the kind followed by 12.
        const tez::String name = kind + std::to_string(cGamePersonage::getInstanceCounter());
        cGameVisitor* visitor = createVisitor(kind, this, name);
        if (!require(_arch, visitor, "visitor kind '" + kind + "'"))
            return;
        visitor->serialize(_arch);
        // createVisitor() has already listed this visitor, so the count includes it and a free
        // seat gives exactly 1. Visitors without a seat are left out of the test, as several may
        // have none.
        const sActionPoint* seat = visitor->getActionPoint();
        if (seat && std::count_if(mVisitors.begin(), mVisitors.end(),
                                  [seat](const cGameVisitor* _other) { return _other->getActionPoint() == seat; }) > 1)
            _arch.fail("two visitors hold one seat");
        // A visitor from damaged data gets no task, since the café is about to be cleared.
        if (!_arch.hasFailed())
            resumeVisitor(visitor);
    }
}

void cGameProfile::resumeVisitor(cGameVisitor* _visitor)
{
    // A visitor still waiting for part of its order gets no task here: 3 wishes with 2 received
    // returns, 3 with 3 goes on. One with no wishes goes on too, as 0 is not above 0.
    if (_visitor->getWishCount() > _visitor->getReceived().size())
        return;
    // The seat is tested first, because the two other tasks are for visitors who hold one. Among
    // those, a member of a group waits for its friends and a single visitor frees the seat.
    if (!_visitor->getActionPoint())
        runTask("out", _visitor);
    else if (_visitor->getGroupNumber() != cGameVisitor::kNoGroup)
        runTask("wait_friend", _visitor);
    else
        runTask("free_action_point", _visitor);
}

void cGameProfile::serializeGeneration(iArch& _arch)
{
    _arch << mComicsEpisode;
    serializeTime(_arch, mNextVisitorCountdown, "next-visitor countdown");
    serializeTime(_arch, mDayTime, "day time");

    uint32_t slotCount = uint32_t(mPersonalSlots.size());
    _arch << slotCount;
    if (_arch.isReading())
    {
        if (!_arch.checkCount(slotCount, kSlotBytes, kMaxSavedObjects))
            return;
        // The list gets its final size before the loop below, which then serves both directions:
        // it writes the existing slots or fills the fresh ones.
        mPersonalSlots.assign(slotCount, sPersonalSlotConfig());
    }
    for (sPersonalSlotConfig& slot : mPersonalSlots)
        _arch << slot.mId << slot.mType << slot.mUnlockStar << slot.mUnlockMoney;

    tez::String pendingId = mPendingGroup ? mPendingGroup->mId : tez::String();
    uint32_t memberIndex = mMemberIndex, groupNumber = mGroupNumber, compositionIndex = mCompositionIndex;
    int32_t expansion = mExpansion;
    _arch << pendingId << memberIndex << groupNumber << compositionIndex << expansion;
    if (!_arch.isReading() || _arch.hasFailed())
        return;
    if (expansion < 0)
    {
        _arch.fail("expansion level " + std::to_string(expansion));
        return;
    }
    const sCustomerGroupConfig* pending = mPendingGroup;
    if (!pendingId.empty())
    {
        pending = owner<cGameDb>("game database").findCustomerGroup(pendingId);
        if (!pending)
            tez::log::warning("The pending visitor group '" + pendingId +
                              "' is not in the game database; no group is pending");
    }
    // The composition index is tested before it is used to look up the members, so the order of
    // the two tests matters. With 2 compositions the valid indices are 0 and 1, and a saved 2
    // drops the group without failing the load.
    if (pending && (compositionIndex >= pending->mCompositions.size() ||
                    memberIndex >= pending->mCompositions[compositionIndex].size()))
    {
        tez::log::warning("The pending visitor group '" + pending->mId + "' has no member " +
                          std::to_string(memberIndex) + " in composition " + std::to_string(compositionIndex) +
                          "; no group is pending");
        pending = nullptr;
    }
    mPendingGroup = pending;
    // The two indices have meaning only within a pending group, so they return to 0 without one;
    // the group number is kept either way.
    mMemberIndex = pending ? memberIndex : 0;
    mCompositionIndex = pending ? compositionIndex : 0;
    mGroupNumber = groupNumber;
    // Goes through the builder instead of setting mExpansion here, and comes last, once the row
    // has passed its checks.
    setExpansion(expansion, true);
}

void cGameProfile::serializeExteriors(iArch& _arch)
{
    uint32_t count = uint32_t(mExteriors.size());
    _arch << count;
    if (!_arch.isReading())
    {
        for (std::pair<tez::String, tez::Bool>& exterior : mExteriors)
            _arch << exterior.first << exterior.second;
        return;
    }
    if (!_arch.checkCount(count, kFlaggedIdBytes))
        return;
    // Read into a separate list and swapped in at the end, so a failure midway leaves mExteriors
    // whole.
    tExteriorList exteriors(count);
    for (std::pair<tez::String, tez::Bool>& exterior : exteriors)
        _arch << exterior.first << exterior.second;
    if (!_arch.hasFailed())
        mExteriors.swap(exteriors);
}

void cGameProfile::serializeFreeMoneyOffers(iArch& _arch)
{
    uint32_t count = uint32_t(mFreeMoneyOffers.size());
    _arch << count;
    if (!_arch.isReading())
    {
        for (std::pair<const tez::String, tez::Bool>& offer : mFreeMoneyOffers)
        {
            // The map's key is const, while the archive takes a value it could also read into,
            // hence the copy.
            tez::String id = offer.first;
            _arch << id << offer.second;
        }
        return;
    }
    if (!_arch.checkCount(count, kFlaggedIdBytes))
        return;
    std::map<tez::String, tez::Bool> offers;
    for (uint32_t i = 0; i < count && !_arch.hasFailed(); ++i)
    {
        tez::String id;
        bool taken = false;
        _arch << id << taken;
        // emplace() keeps the first entry of a repeated Id: true followed by false for the same Id
        // leaves true.
        offers.emplace(id, taken);
    }
    if (!_arch.hasFailed())
        mFreeMoneyOffers.swap(offers);
}
