#include "Game/cCafeSave.h"

#include "Data/Base64.h"
#include "Data/cDataReader.h"
#include "Data/cGameDb.h"
#include "Data/cPriceDiscounter.h"
#include "Game/cCafeBuilder.h"
#include "Game/cQuestManager.h"
#include "Game/cTutorial.h"
#include "Game/cVisitorGenerator.h"
#include "Game/iAwardCounter.h"
#include "Game/cafeActors.h"
#include "Game/iCafeHud.h"
#include "Game/iSaveSection.h"
#include "Game/sCafeState.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGameOrder.h"
#include "Game/scene/cGameOrderTable.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/cVisitorQueue.h"
#include "Game/scene/cellArchive.h"
#include "Game/ui/cGameHand.h"
#include "core/tezProfile.h"
#include "scene/sceneActorManager.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

#include <OgreException.h>

#include <algorithm>
#include <cmath>

namespace
{
    // The least bytes an entry of each saved list takes: a String is at
    // least its length, a cell two Ints.
    const tez::UInt kStringBytes = 4;
    const tez::UInt kCellBytes = 8;
    // A device's own section: id, configuration, four point counters,
    // mounted, cook time and timer, portions to cook, three ready counts.
    const tez::UInt kDeviceSectionBytes = 4 + kStringBytes + 4 * 4 + 1 + 4 + 4 + 4 + 3 * 4;
    const tez::UInt kDeviceBytes = 4 + kStringBytes + kCellBytes + kDeviceSectionBytes;
    // A staff member's own section: cell, progress, two flags, two level
    // ids, shop level, order index, salary, two flags.
    const tez::UInt kPersonalSectionBytes = kCellBytes + 4 + 2 + 4 + 4 + 4 + 4 + 4 + 2;
    const tez::UInt kPersonalBytes = kStringBytes + 4 + kPersonalSectionBytes;
    // A visitor's own section: cell, group number and Id, three flags,
    // queue place, seat, wishes, received count, mood (Id, flag, two
    // times), food flag, meal count and index, five flags.
    const tez::UInt kVisitorSectionBytes = kCellBytes + 4 + kStringBytes + 3 + 4 + 1 + 4 + kCellBytes + 4 +
                                           cGameVisitor::kMaxWishes * kStringBytes + 4 + kStringBytes + 1 + 4 +
                                           4 + 1 + 4 + 4 + 5;
    const tez::UInt kVisitorBytes = kStringBytes + kVisitorSectionBytes;
    const tez::UInt kSlotBytes = 4 * 4;
    const tez::UInt kFlaggedIdBytes = kStringBytes + 1;

    // The singleton a row of the save belongs to; the café cannot be saved
    // or restored without it.
    template <typename T>
    T& owner(const char* _name)
    {
        T* instance = T::getInstance();
        if (!instance)
            throw tez::String("The café save needs the ") + _name;
        return *instance;
    }

    // A Float of the café's clocks: a finite value of at least 0.
    void serializeTime(iArch& _arch, tez::Float& _value, const char* _what)
    {
        float value = _value;
        _arch << value;
        if (!_arch.isReading() || _arch.hasFailed())
            return;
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
        if (!_arch.checkCount(count, kStringBytes))
            return;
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

    // The HUD's section of the save; the café cannot be saved or restored
    // without a HUD.
    iSaveSection& hudSection(const sCafeState& _cafe, iCafeHud::eSection _section)
    {
        iCafeHud* hud = _cafe.mHud;
        if (!hud)
            throw tez::String("The café save needs the HUD");
        return hud->getSaveSection(_section);
    }

    // Fails the reader unless _record was found; answers whether it was.
    template <typename T>
    bool require(iArch& _arch, const T* _record, const tez::String& _what)
    {
        if (!_record && !_arch.hasFailed())
            _arch.fail(_what + " is not in the game database");
        return _record != nullptr;
    }
}

cCafeSave::cCafeSave(sCafeState& _cafe, cCafeBuilder& _builder, cVisitorGenerator& _generator)
    : mCafe(_cafe), mBuilder(_builder), mGenerator(_generator)
{
}

// ---- Saving ----------------------------------------------------------------

void cCafeSave::save()
{
    try
    {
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
        cDataWriter& writer = write();
        profile->setString(kSaveDataKey, base64Encode(writer.getData(), writer.getSize()));
        profile->setBool(kSavedKey, true);
        if (iAwardCounter* awards = iAwardCounter::getInstance())
            awards->save();
        profile->save();
    }
    catch (...)
    {
        tez::rethrowTraced("cCafeSave::save");
    }
}

cDataWriter& cCafeSave::write()
{
    try
    {
        mWriter.reset();
        serializeCafe(mWriter);
        return mWriter;
    }
    catch (...)
    {
        tez::rethrowTraced("cCafeSave::write");
    }
}

// ---- Loading ---------------------------------------------------------------

void cCafeSave::load()
{
    try
    {
        mLoaded = false;
        // The floor starts with only its default cells blocked; the devices
        // block theirs as they are mounted.
        if (cGamePole* pole = cGamePole::getInstance())
            pole->resetCells();
        if (cActionPointMap* points = cActionPointMap::getInstance())
            points->clear();
        mCafe.mFreeDeviceIds.reset();
        tez::cProfile* profile = tez::cProfile::getInstance();
        const tez::Bool saved = profile && profile->getBool(kSavedKey);
        // The awards count across cafés: a saved café takes its player's
        // progress, a new café starts it afresh.
        if (iAwardCounter* awards = iAwardCounter::getInstance())
        {
            if (saved)
                awards->load();
            else
                awards->resetProgress();
        }
        mCafe.mGameMode = profile ? profile->getInt(kGameModeKey) : 0;
        if (!saved)
        {
            startNewCafe();
            mLoaded = true;
            return;
        }

        const tez::String text = profile->getString(kSaveDataKey);
        const tez::Int regime = mCafe.mRegime.get();
        tez::String failure;
        try
        {
            if (text.empty())
                throw tez::String("the profile holds no café data");
            const tez::String blob = base64Decode(text);
            cDataReader reader;
            reader.setData(blob.data(), tez::UInt(blob.size()));
            read(reader);
            mCafe.updateLevelConfig();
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
            mBuilder.clear();
            // What the failed load made goes now, not with the next frame:
            // the café's one-of-a-kind devices (clock, sign, street light)
            // must be gone before the new café makes its own.
            tez::cActorManager::getInstance()->processDestroyQueue();
            // The error is handled: a later report starts afresh.
            tez::callStack().clear();
            mGenerator.clear();
            mCafe.mRegime.set(regime, true);
            profile->setString(kBadSaveDataKey, text);
            startNewCafe();
        }
        else
            logRestored();
        mLoaded = true;
    }
    catch (...)
    {
        tez::rethrowTraced("cCafeSave::load");
    }
}

void cCafeSave::logRestored() const
{
    tez::String devices;
    for (const cGameDevice* device : mCafe.mDevices)
        devices += " " + device->getConfigId() + " at " + device->describeCell() + ",";
    tez::log::info("The saved café is restored in the styles " + mCafe.mTableStyle + " " + mCafe.mTable4Style + " " +
                   mCafe.mBarStyle + " " + mCafe.mBarChairStyle + " " + mCafe.mSofaStyle + " with " +
                   std::to_string(mCafe.mDevices.size()) + " devices:" + devices);
}

void cCafeSave::startNewCafe()
{
    mGenerator.restart();
    mBuilder.startNewCafe();
}

void cCafeSave::read(cDataReader& _reader)
{
    try
    {
        serializeCafe(_reader);
        if (_reader.hasFailed())
            throw "The café save is damaged: " + _reader.getFailure();
        if (!_reader.atEnd())
            throw "The café save is damaged: " + std::to_string(_reader.getSize() - _reader.getPosition()) +
                " bytes follow the café";
    }
    catch (...)
    {
        tez::rethrowTraced("cCafeSave::read");
    }
}

// ---- The rows ----------------------------------------------------------------

void cCafeSave::serializeCafe(iArch& _arch)
{
    uint32_t reserved = 0;
    _arch << reserved;
    serializePlayTime(_arch);
    hudSection(mCafe, iCafeHud::SECTION_EXPERIENCE).serialize(_arch);
    hudSection(mCafe, iCafeHud::SECTION_MONEY).serialize(_arch);
    serializeRecords(_arch, mCafe.mUnlockedDevices, &cGameDb::findDevice, "unlocked device");
    serializeDevices(_arch);
    serializeActionPoints(_arch);
    serializePersonal(_arch);
    restoreOrderWaiters(_arch);
    serializeVisitors(_arch);
    owner<cVisitorQueue>("entrance queue").serialize(_arch);
    serializeRecords(_arch, mCafe.mCafeRecipes, &cGameDb::findRecipe, "recipe");
    serializeRecords(_arch, mCafe.mNewRecipes, &cGameDb::findRecipe, "new recipe");
    serializeGeneration(_arch);
    serializeCounters(_arch);
    serializeQuests(_arch);
    serializeTutorial(_arch);
    serializeDiscounter(_arch);
    hudSection(mCafe, iCafeHud::SECTION_BUTTONS).serialize(_arch);
    serializeRegime(_arch);
    serializeExteriors(_arch);
    owner<cGameHand>("player's hand").serialize(_arch);
    serializeFreeMoneyOffers(_arch);
}

void cCafeSave::serializePlayTime(iArch& _arch)
{
    uint32_t playTime = mCafe.mPlayTime;
    _arch << playTime;
    serializeTime(_arch, mCafe.mPlayTimeFraction, "play time fraction");
    if (_arch.isReading() && !_arch.hasFailed())
    {
        mCafe.mPlayTime = playTime;
        if (mCafe.mPlayTimeFraction >= 1.0f)
            _arch.fail("play time fraction " + std::to_string(mCafe.mPlayTimeFraction));
    }
}

void cCafeSave::serializeCounters(iArch& _arch)
{
    int32_t seatsLeft = mCafe.mSeatsLeft, caramelArrivals = mCafe.mCaramelArrivals, handHints = mCafe.mHandHints;
    _arch << seatsLeft << caramelArrivals << handHints;
    _arch << mCafe.mTableStyle << mCafe.mBarStyle << mCafe.mBarChairStyle << mCafe.mTable4Style << mCafe.mSofaStyle;
    if (_arch.isReading() && !_arch.hasFailed())
    {
        mCafe.mSeatsLeft = seatsLeft;
        mCafe.mCaramelArrivals = caramelArrivals;
        mCafe.mHandHints = handHints;
    }
}

void cCafeSave::serializeQuests(iArch& _arch)
{
    // Without a quest manager (a café built by a tool or a test) an empty
    // catalogue writes an empty section and reads a saved one to drop it.
    std::unique_ptr<cQuestManager> none;
    cQuestManager* quests = cQuestManager::getInstance();
    if (!quests)
    {
        none = std::make_unique<cQuestManager>();
        quests = none.get();
    }
    if (_arch.isReading())
        quests->load(_arch);
    else
        quests->save(_arch);
}

void cCafeSave::serializeTutorial(iArch& _arch)
{
    if (cTutorial* tutorial = cTutorial::getInstance())
    {
        if (_arch.isReading())
            tutorial->load(_arch);
        else
            tutorial->save(_arch);
        return;
    }
    // Without a tutorial (a café built by a tool or a test) no tip is
    // done: an empty table is written, and a saved one read and dropped.
    uint32_t count = 0;
    _arch << count;
    if (!_arch.isReading() || !_arch.checkCount(count, kStringBytes + 1))
        return;
    for (uint32_t entry = 0; entry < count && !_arch.hasFailed(); ++entry)
    {
        tez::String id;
        bool done = false;
        _arch << id << done;
    }
}

void cCafeSave::serializeDiscounter(iArch& _arch)
{
    cPriceDiscounter& discounter = owner<cPriceDiscounter>("price discounter");
    if (_arch.isReading())
        discounter.loadItems(_arch);
    else
        discounter.saveItems(_arch);
}

void cCafeSave::serializeRegime(iArch& _arch)
{
    mCafe.mRegime.serialize(_arch);
    // A café closed for arranging has sent its visitors away.
    if (_arch.isReading() && !_arch.hasFailed() && mCafe.mRegime.get() == cCafeRegime::REGIME_CLOSED)
        while (!mCafe.mVisitors.empty())
            mBuilder.removeVisitor(mCafe.mVisitors.front());
}

void cCafeSave::serializeActionPoints(iArch& _arch)
{
    cActionPointMap& points = owner<cActionPointMap>("action points");
    if (_arch.isReading())
        points.clear();
    points.serialize(_arch);
}

void cCafeSave::serializeDevices(iArch& _arch)
{
    uint32_t count = uint32_t(mCafe.mDevices.size());
    _arch << count;
    if (!_arch.isReading())
    {
        for (cGameDevice* device : mCafe.mDevices)
        {
            uint32_t id = device->getId();
            tez::String configId = device->getConfig() ? device->getConfig()->mId : tez::String();
            sCellPoint cell = cellPointOf(device->getCellPos());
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
        if (_arch.hasFailed() || !require(_arch, db.findDevice(configId), "device '" + configId + "'"))
            return;
        if (id >= cDeviceIdList::kIdCount || !mCafe.mFreeDeviceIds.isFree(id))
        {
            _arch.fail("device id " + std::to_string(id) + " is out of range or given twice");
            return;
        }
        cGameDevice* device = mBuilder.createDevice(configId, cell, true, tez::Int(id));
        if (!require(_arch, device, "device '" + configId + "'"))
            return;
        // In the list at once, so that a failed load takes it out again.
        mCafe.mDevices.push_back(device);
        device->serialize(_arch);
    }
    if (_arch.hasFailed())
        return;
    // Placing a device makes its shadow with the first free id, so the
    // devices are placed once every saved id is taken again.
    sCafeState::tDeviceList restored;
    restored.swap(mCafe.mDevices);
    for (cGameDevice* device : restored)
        mBuilder.addDevice(cellPointOf(device->getCellPos()), device);
}

void cCafeSave::serializePersonal(iArch& _arch)
{
    uint32_t count = uint32_t(mCafe.mPersonal.size());
    _arch << count;
    if (!_arch.isReading())
    {
        for (cGamePersonal* member : mCafe.mPersonal)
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
        if (mCafe.findPersonalByConfig(configId))
        {
            _arch.fail("staff member '" + configId + "' is saved twice");
            return;
        }
        const size_t levels = db.getPersonalLevels(config->mType).size();
        if (levels > 0 && level >= levels)
        {
            tez::log::warning("Staff member '" + configId + "' was saved at level " + std::to_string(level) +
                              ", which the game database no longer has; it works at level " +
                              std::to_string(levels - 1));
            level = uint32_t(levels - 1);
        }
        cGamePersonal* member = mBuilder.addPersonal(configId, level);
        if (!require(_arch, member, "staff member '" + configId + "'"))
            return;
        member->serialize(_arch);
    }
}

void cCafeSave::restoreOrderWaiters(iArch& _arch)
{
    if (!_arch.isReading() || _arch.hasFailed())
        return;
    for (cGameDevice* device : mCafe.mDevices)
        if (cGameOrderTable* table = dynamic_cast<cGameOrderTable*>(device))
            for (cGameOrder* order : table->getOrders())
                order->restoreWaiter(mCafe.findPersonalByConfig(order->getSavedWaiter()));
}

void cCafeSave::serializeVisitors(iArch& _arch)
{
    uint32_t count = uint32_t(mCafe.mVisitors.size());
    _arch << count;
    if (!_arch.isReading())
    {
        for (cGameVisitor* visitor : mCafe.mVisitors)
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
        const tez::String name = kind + std::to_string(cGamePersonage::getInstanceCounter());
        cGameVisitor* visitor = mBuilder.addVisitor(kind, name, false, sCellPoint(), tez::UInt(-1), nullptr);
        if (!require(_arch, visitor, "visitor kind '" + kind + "'"))
            return;
        visitor->serialize(_arch);
        const sActionPoint* seat = visitor->getActionPoint();
        if (seat && std::count_if(mCafe.mVisitors.begin(), mCafe.mVisitors.end(),
                                  [seat](const cGameVisitor* _other) { return _other->getActionPoint() == seat; }) > 1)
            _arch.fail("two visitors hold one seat");
        if (!_arch.hasFailed())
            resumeVisitor(visitor);
    }
}

void cCafeSave::resumeVisitor(cGameVisitor* _visitor)
{
    // A visitor that has wished nothing yet is still on its way to its
    // order, and one already getting up or walking out is on its way off
    // (getting up again would count its departure twice): their restored
    // tasks carry on. So does one served whole that has still to pay: its
    // restored task leads it to the payment.
    const tez::String& task = _visitor->getTask().mName;
    if (_visitor->getWishCount() == 0 || _visitor->getWishCount() > _visitor->getReceivedCount() ||
        task == "free_action_point" || task == "out" || (_visitor->isSatisfied() && !_visitor->hasPaid()))
        return;
    if (!_visitor->getActionPoint())
        cafeActors::runTask("out", _visitor);
    else if (_visitor->getGroupNumber() != cGameVisitor::kNoGroup)
        cafeActors::runTask("wait_friend", _visitor);
    else
        cafeActors::runTask("free_action_point", _visitor);
}

void cCafeSave::serializeGeneration(iArch& _arch)
{
    _arch << mCafe.mComicsEpisode;
    tez::Float countdown = mGenerator.getNextVisitorCountdown();
    tez::Float dayTime = mGenerator.getDayTime();
    serializeTime(_arch, countdown, "next-visitor countdown");
    serializeTime(_arch, dayTime, "day time");

    uint32_t slotCount = uint32_t(mCafe.mPersonalSlots.size());
    _arch << slotCount;
    if (_arch.isReading())
    {
        if (!_arch.checkCount(slotCount, kSlotBytes, kMaxSavedObjects))
            return;
        mCafe.mPersonalSlots.assign(slotCount, sPersonalSlotConfig());
    }
    for (sPersonalSlotConfig& slot : mCafe.mPersonalSlots)
        _arch << slot.mId << slot.mType << slot.mUnlockStar << slot.mUnlockMoney;

    const sCustomerGroupConfig* pending = mGenerator.getPendingGroup();
    tez::String pendingId = pending ? pending->mId : tez::String();
    uint32_t memberIndex = mGenerator.getMemberIndex(), groupNumber = mGenerator.getGroupNumber(),
             compositionIndex = mGenerator.getCompositionIndex();
    int32_t expansion = mCafe.mExpansion;
    _arch << pendingId << memberIndex << groupNumber << compositionIndex << expansion;
    if (!_arch.isReading() || _arch.hasFailed())
        return;
    if (expansion < 0)
    {
        _arch.fail("expansion level " + std::to_string(expansion));
        return;
    }
    if (!pendingId.empty())
    {
        pending = owner<cGameDb>("game database").findCustomerGroup(pendingId);
        if (!pending)
            tez::log::warning("The pending visitor group '" + pendingId +
                              "' is not in the game database; no group is pending");
    }
    if (pending && (compositionIndex >= pending->mCompositions.size() ||
                    memberIndex >= pending->mCompositions[compositionIndex].size()))
    {
        tez::log::warning("The pending visitor group '" + pending->mId + "' has no member " +
                          std::to_string(memberIndex) + " in composition " + std::to_string(compositionIndex) +
                          "; no group is pending");
        pending = nullptr;
    }
    mGenerator.restore(countdown, dayTime, pending, memberIndex, compositionIndex, groupNumber);
    mBuilder.setExpansion(expansion, true);
}

void cCafeSave::serializeExteriors(iArch& _arch)
{
    uint32_t count = uint32_t(mCafe.mExteriors.size());
    _arch << count;
    if (!_arch.isReading())
    {
        for (std::pair<tez::String, tez::Bool>& exterior : mCafe.mExteriors)
            _arch << exterior.first << exterior.second;
        return;
    }
    if (!_arch.checkCount(count, kFlaggedIdBytes))
        return;
    sCafeState::tExteriorList exteriors(count);
    for (std::pair<tez::String, tez::Bool>& exterior : exteriors)
        _arch << exterior.first << exterior.second;
    if (!_arch.hasFailed())
        mCafe.mExteriors.swap(exteriors);
}

void cCafeSave::serializeFreeMoneyOffers(iArch& _arch)
{
    uint32_t count = uint32_t(mCafe.mFreeMoneyOffers.size());
    _arch << count;
    if (!_arch.isReading())
    {
        for (std::pair<const tez::String, tez::Bool>& offer : mCafe.mFreeMoneyOffers)
        {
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
        offers.emplace(id, taken);
    }
    if (!_arch.hasFailed())
        mCafe.mFreeMoneyOffers.swap(offers);
}
