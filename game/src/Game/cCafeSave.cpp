/*
 * Writes the running café into the player profile as one base64 text and builds the café again
 * from it. One method, serializeCafe, lists the rows for both directions, and each row asks the
 * archive whether it is reading. Errors in a row mark the archive as failed or throw; read turns a
 * failed archive into a thrown text, and load answers that by clearing what was built and starting
 * a new café. Saving is refused until a load has finished. Objects are made through the builder,
 * then read their own state.
 */
#include "Game/cCafeSave.h"

#include "Data/Base64.h"
#include "Data/cDataReader.h"
#include "Data/cGameDb.h"
#include "Data/cPriceDiscounter.h"
#include "Game/cCafeBuilder.h"
#include "Game/cCafeDevices.h"
#include "Game/cCafeHudHandle.h"
#include "Game/cCafeProgress.h"
#include "Game/cCafeRecipes.h"
#include "Game/cCafeRegime.h"
#include "Game/cCafeStaff.h"
#include "Game/cCafeVisit.h"
#include "Game/cCafeVisitors.h"
#include "Game/cQuestManager.h"
#include "Game/cTutorial.h"
#include "Game/cVisitorGenerator.h"
#include "Game/iAwardCounter.h"
#include "Game/cafeActors.h"
#include "Game/iCafeHud.h"
#include "Game/iSaveSection.h"
#include "Game/cafeSaveRows.h"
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

namespace
{
    // The least bytes an entry of each saved list takes: a String is at
    // least its length, a cell two Ints.
    const tez::UInt kStringBytes = cafeSaveRows::kStringBytes;
    const tez::UInt kCellBytes = 8;
    // A device's own section: id, configuration, four point counters,
    // mounted, cook time and timer, portions to cook, three ready counts.
    const tez::UInt kDeviceSectionBytes = 4 + kStringBytes + 4 * 4 + 1 + 4 + 4 + 4 + 3 * 4;
    // The fixed parts add up to 57 bytes and the configuration Id counts twice, once before the
    // device's section and once in it: 57 + 2 * kStringBytes. A field added to a device's section
    // must be added here too.
    const tez::UInt kDeviceBytes = 4 + kStringBytes + kCellBytes + kDeviceSectionBytes;
    // A staff member's own section: cell, progress, two flags, two level
    // ids, shop level, order index, salary, two flags.
    const tez::UInt kPersonalSectionBytes = kCellBytes + 4 + 2 + 4 + 4 + 4 + 4 + 4 + 2;
    // That is 40 + kStringBytes: 36 for the member's own section and 4 for the level written
    // before it.
    const tez::UInt kPersonalBytes = kStringBytes + 4 + kPersonalSectionBytes;
    // A visitor's own section: cell, group number and Id, three flags,
    // queue place, seat, wishes, received count, mood (Id, flag, two
    // times), food flag, meal count and index, five flags.
    const tez::UInt kVisitorSectionBytes = kCellBytes + 4 + kStringBytes + 3 + 4 + 1 + 4 + kCellBytes + 4 +
                                           cGameVisitor::kMaxWishes * kStringBytes + 4 + kStringBytes + 1 + 4 +
                                           4 + 1 + 4 + 4 + 5;
    const tez::UInt kVisitorBytes = kStringBytes + kVisitorSectionBytes;

    // The HUD's section of the save; the café cannot be saved or restored
    // without a HUD.
    iSaveSection& hudSection(const cCafeHudHandle& _handle, iCafeHud::eSection _section)
    {
        // The text thrown here ends a save with the error, but a load catches it and starts a new
        // café.
        iCafeHud* hud = _handle.get();
        if (!hud)
            throw tez::String("The café save needs the HUD");
        return hud->getSaveSection(_section);
    }

    // Fails the reader unless _record was found; answers whether it was.
    template <typename T>
    bool require(iArch& _arch, const T* _record, const tez::String& _what)
    {
        // An archive that has failed already keeps its first message, which names the real cause.
        if (!_record && !_arch.hasFailed())
            _arch.fail(_what + " is not in the game database");
        return _record != nullptr;
    }
}

cCafeSave::cCafeSave(cCafeVisit& _visit, cCafeDevices& _devices, cCafeStaff& _staff, cCafeVisitors& _visitors,
                     cCafeRecipes& _recipes, cCafeProgress& _progress, cCafeRegime& _regime,
                     const cCafeHudHandle& _hud, cCafeBuilder& _builder, cVisitorGenerator& _generator)
    : mVisit(_visit),
      mDevices(_devices),
      mStaff(_staff),
      mVisitors(_visitors),
      mRecipes(_recipes),
      mProgress(_progress),
      mRegime(_regime),
      mHud(_hud),
      mBuilder(_builder),
      mGenerator(_generator)
{
}

// ---- Saving ----------------------------------------------------------------

void cCafeSave::save()
{
    try
    {
        // Before a load has finished the café in memory may be empty or half built, and writing it
        // would replace the player's stored one.
        if (!mLoaded)
        {
            tez::log::warning("The café is not saved: it has not been loaded");
            return;
        }
        tez::cProfile* profile = mVisit.askAfter<tez::cProfile>();
        if (!profile)
        {
            tez::log::error("The café is not saved: no player profile is open");
            return;
        }
        // The café is written before the profile is touched, so an exception in a row leaves the
        // earlier save text in place.
        cDataWriter& writer = write();
        profile->setString(kSaveDataKey, base64Encode(writer.getData(), writer.getSize()));
        // load looks at this flag, not at the text, to decide between a saved and a new café.
        profile->setBool(kSavedKey, true);
        iAwardCounter& awards = mVisit.get<iAwardCounter>();
        awards.save();
        profile->save();
    }
    catch (...)
    {
        tez::rethrowTraced("cCafeSave::save");
    }
}

// The writer is a member used again for each call, so the answered reference shows this café only
// until the next write.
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
        // Stays false when the load throws, which keeps save from writing a half-loaded café.
        mLoaded = false;
        // The floor starts with only its default cells blocked; the devices
        // block theirs as they are mounted.
        if (cGamePole* pole = mVisit.askAfter<cGamePole>())
            pole->resetCells();
        cActionPointMap& points = mVisit.get<cActionPointMap>();
        points.clear();
        // Must come before the devices are read: serializeDevices refuses an id that is not free,
        // so ids still taken by an earlier café would fail a good save.
        mDevices.resetIds();
        tez::cProfile* profile = mVisit.askAfter<tez::cProfile>();
        const tez::Bool saved = profile && profile->getBool(kSavedKey);
        // The awards count across cafés: a saved café takes its player's
        // progress, a new café starts it afresh.
        iAwardCounter& awards = mVisit.get<iAwardCounter>();
        if (saved)
            awards.load();
        else
            awards.resetProgress();
        // The game mode comes from its own profile key and not from the café data, so new and
        // restored cafés both get it here.
        mProgress.setGameMode(profile ? profile->getInt(kGameModeKey) : 0);
        if (!saved)
        {
            startNewCafe();
            mLoaded = true;
            return;
        }

        const tez::String text = profile->getString(kSaveDataKey);
        // Remembered because a load can fail in a row after the regime's, when the saved regime
        // has been set already.
        const tez::Int regime = mRegime.get();
        tez::String failure;
        try
        {
            // The saved flag without any data counts as a damaged save and takes the same way out.
            if (text.empty())
                throw tez::String("the profile holds no café data");
            const tez::String blob = base64Decode(text);
            cDataReader reader;
            reader.setData(blob.data(), tez::UInt(blob.size()));
            read(reader);
            // The level record belongs to the level the HUD reports, so it is looked up after the
            // HUD has read its sections.
            mProgress.updateLevelConfig(mVisit.askAfter<cGameDb>());
        }
        catch (const tez::String& _error)
        {
            // The handlers only note the text. The recovery runs below, outside the inner try, so
            // an error in it reaches the outer handler.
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
            mVisit.get<tez::cActorManager>().processDestroyQueue();
            // The error is handled: a later report starts afresh.
            tez::callStack().clear();
            mGenerator.clear();
            // Set as restored, so the listeners also leave whatever regime the failed load had put
            // them in.
            mRegime.set(regime, true);
            // The unreadable text is copied to a key of its own, because the next save writes the
            // new café over kSaveDataKey.
            profile->setString(kBadSaveDataKey, text);
            startNewCafe();
        }
        else
            logRestored();
        // Reached after a recovery as well: a complete new café stands then, and it may be saved.
        mLoaded = true;
    }
    catch (...)
    {
        tez::rethrowTraced("cCafeSave::load");
    }
}

// Lists each device as its configuration and cell, in list order, so a log shows what a restored
// café was built from.
void cCafeSave::logRestored() const
{
    tez::String devices;
    for (const cGameDevice* device : mDevices.getDevices())
        devices += " " + device->getConfigId() + " at " + device->describeCell() + ",";
    tez::log::info("The saved café is restored in the styles " + mDevices.getStyle(cCafeDevices::STYLE_TABLE2) + " " +
                   mDevices.getStyle(cCafeDevices::STYLE_TABLE4) + " " + mDevices.getStyle(cCafeDevices::STYLE_BAR) +
                   " " + mDevices.getStyle(cCafeDevices::STYLE_BAR_CHAIR) + " " +
                   mDevices.getStyle(cCafeDevices::STYLE_SOFA) + " with " +
                   std::to_string(mDevices.getDevices().size()) + " devices:" + devices);
}

// Shared by the two ways to a new café: a profile without a save, and a save that could not be
// read.
void cCafeSave::startNewCafe()
{
    mGenerator.restart();
    mBuilder.startNewCafe();
}

// Rows return early once the archive has failed, so one test after all of them is enough to catch
// a failure in any row.
void cCafeSave::read(cDataReader& _reader)
{
    try
    {
        serializeCafe(_reader);
        if (_reader.hasFailed())
            throw "The café save is damaged: " + _reader.getFailure();
        // Bytes left over mean that the rows read less than was written. With a size of 1000 and a
        // position of 990 the load fails with 10 bytes following.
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
    // The order of the rows is the save's format, so a row added, removed or moved here changes
    // what older saves are read as. The first number is written as 0, and its value is ignored on
    // reading.
    uint32_t reserved = 0;
    _arch << reserved;
    mProgress.serializePlayTime(_arch);
    hudSection(mHud, iCafeHud::SECTION_EXPERIENCE).serialize(_arch);
    hudSection(mHud, iCafeHud::SECTION_MONEY).serialize(_arch);
    mDevices.serializeUnlocked(_arch, mVisit.askAfter<cGameDb>());
    serializeDevices(_arch);
    serializeActionPoints(_arch);
    serializePersonal(_arch);
    // Takes no bytes of the save. It stands here because it needs both the devices with their
    // orders and the staff.
    restoreOrderWaiters(_arch);
    serializeVisitors(_arch);
    // Read after the visitors, so they exist by the time the queue is restored.
    mVisit.get<cVisitorQueue>().serialize(_arch);
    mRecipes.serialize(_arch, mVisit.askAfter<cGameDb>());
    serializeGeneration(_arch);
    serializeCounters(_arch);
    serializeQuests(_arch);
    serializeTutorial(_arch);
    serializeDiscounter(_arch);
    hudSection(mHud, iCafeHud::SECTION_BUTTONS).serialize(_arch);
    serializeRegime(_arch);
    mProgress.serializeExteriors(_arch);
    mVisit.get<cGameHand>().serialize(_arch);
    mProgress.serializeFreeMoneyOffers(_arch);
}

void cCafeSave::serializeCounters(iArch& _arch)
{
    // The counters are read into copies and handed over only when they and the styles have been
    // read without a failure.
    int32_t seatsLeft = mVisitors.seatsLeft(), caramelArrivals = mVisitors.caramelArrivals(),
            handHints = mProgress.handHints();
    _arch << seatsLeft << caramelArrivals << handHints;
    mDevices.serializeStyles(_arch);
    if (_arch.isReading() && !_arch.hasFailed())
    {
        mVisitors.seatsLeft() = seatsLeft;
        mVisitors.caramelArrivals() = caramelArrivals;
        mProgress.handHints() = handHints;
    }
}

void cCafeSave::serializeQuests(iArch& _arch)
{
    // Without a quest manager (a café built by a tool or a test) an empty
    // catalogue writes an empty section and reads a saved one to drop it.
    std::unique_ptr<cQuestManager> none;
    cQuestManager* quests = mVisit.askAfter<cQuestManager>();
    if (!quests)
    {
        // The local pointer owns this manager, which therefore lives just until the row is done.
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
    if (cTutorial* tutorial = mVisit.askAfter<cTutorial>())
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
    // The entries must be read although nothing keeps them, as the reader has to stand at the
    // discounter's row afterwards.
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
    // Unlike the quests and the tutorial, the discounter has no empty replacement, so this row
    // needs a real one in both directions.
    cPriceDiscounter& discounter = cafeSaveRows::owner(mVisit.askAfter<cPriceDiscounter>(), "price discounter");
    if (_arch.isReading())
        discounter.loadItems(_arch);
    else
        discounter.saveItems(_arch);
}

void cCafeSave::serializeRegime(iArch& _arch)
{
    // This row comes after the visitors', so they are restored first and then taken out again if
    // the café is closed. That includes a regime a save cannot hold, which loads as closed. The
    // loop ends only because removing the front visitor shortens the list.
    mRegime.serialize(_arch);
    // A café closed for arranging has sent its visitors away.
    if (_arch.isReading() && !_arch.hasFailed() && mRegime.get() == cCafeRegime::REGIME_CLOSED)
        while (!mVisitors.isEmpty())
            mBuilder.removeVisitor(mVisitors.getVisitors().front());
}

void cCafeSave::serializeActionPoints(iArch& _arch)
{
    // On reading, the map is emptied first, so that the saved points replace those it holds after
    // the devices were placed instead of adding to them.
    cActionPointMap& points = mVisit.get<cActionPointMap>();
    if (_arch.isReading())
        points.clear();
    points.serialize(_arch);
}

// Reading goes in two passes: first each device is made with its saved id, then all are placed.
// With saved ids 3 and 0, placing device 3 at once would give its shadow the free id 0, and device
// 0 would then be refused as given twice.
void cCafeSave::serializeDevices(iArch& _arch)
{
    uint32_t count = uint32_t(mDevices.getDevices().size());
    _arch << count;
    if (!_arch.isReading())
    {
        for (cGameDevice* device : mDevices.getDevices())
        {
            uint32_t id = device->getId();
            tez::String configId = device->getConfig() ? device->getConfig()->mId : tez::String();
            sCellPoint cell = cellPointOf(device->getCellPos());
            _arch << id << configId;
            serializeCell(_arch, cell, mVisit.askAfter<cGamePole>());
            device->serialize(_arch);
        }
        return;
    }
    // The count is tested against the least size of a device and the limit of saved objects before
    // anything is made.
    if (!_arch.checkCount(count, kDeviceBytes, kMaxSavedObjects))
        return;
    const cGameDb& db = cafeSaveRows::owner(mVisit.askAfter<cGameDb>(), "game database");
    for (uint32_t i = 0; i < count && !_arch.hasFailed(); ++i)
    {
        uint32_t id = 0;
        tez::String configId;
        sCellPoint cell;
        _arch << id << configId;
        serializeCell(_arch, cell, mVisit.askAfter<cGamePole>());
        if (_arch.hasFailed() || !require(_arch, db.findDevice(configId), "device '" + configId + "'"))
            return;
        // The range is tested first, so isFree is asked only about ids the list can hold.
        if (id >= cDeviceIdList::kIdCount || !mDevices.getFreeIds().isFree(id))
        {
            _arch.fail("device id " + std::to_string(id) + " is out of range or given twice");
            return;
        }
        // The saved id is passed on explicitly; -1 would stand for the first free one.
        cGameDevice* device = mBuilder.createDevice(configId, cell, true, tez::Int(id));
        if (!require(_arch, device, "device '" + configId + "'"))
            return;
        // In the list at once, so that a failed load takes it out again.
        mDevices.add(device);
        // The device reads its own section, so it has to exist before the rest of its entry can be
        // read.
        device->serialize(_arch);
    }
    // After a failure the devices stay in the list unplaced, where the clean-up in load finds
    // them.
    if (_arch.hasFailed())
        return;
    // Placing a device makes its shadow with the first free id, so the
    // devices are placed once every saved id is taken again.
    for (cGameDevice* device : mDevices.takeAll())
        mBuilder.addDevice(cellPointOf(device->getCellPos()), device);
}

void cCafeSave::serializePersonal(iArch& _arch)
{
    uint32_t count = uint32_t(mStaff.getPersonal().size());
    _arch << count;
    if (!_arch.isReading())
    {
        for (cGamePersonal* member : mStaff.getPersonal())
        {
            tez::String configId = member->getConfig() ? member->getConfig()->mId : tez::String();
            // A member without a level record is written at level 0.
            uint32_t level = member->getLevelConfig() ? member->getLevelConfig()->mId : 0;
            _arch << configId << level;
            member->serialize(_arch);
        }
        return;
    }
    if (!_arch.checkCount(count, kPersonalBytes, kMaxSavedObjects))
        return;
    const cGameDb& db = cafeSaveRows::owner(mVisit.askAfter<cGameDb>(), "game database");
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
        // Staff are looked up by configuration Id, for orders and quests too, so a second member
        // with the same Id could not be told from the first.
        if (mStaff.findByConfig(configId))
        {
            _arch.fail("staff member '" + configId + "' is saved twice");
            return;
        }
        // Levels count from 0. With three levels left in the database a saved level 5 becomes 2,
        // and the load goes on with a warning. A type without any levels keeps the saved number.
        const size_t levels = db.getPersonalLevels(config->mType).size();
        if (levels > 0 && level >= levels)
        {
            tez::log::warning("Staff member '" + configId + "' was saved at level " + std::to_string(level) +
                              ", which the game database no longer has; it works at level " +
                              std::to_string(levels - 1));
            level = uint32_t(levels - 1);
        }
        // Made at the corrected level first; the member's own section is then read over it.
        cGamePersonal* member = mBuilder.addPersonal(configId, level);
        if (!require(_arch, member, "staff member '" + configId + "'"))
            return;
        member->serialize(_arch);
    }
}

// An order keeps its waiter's configuration Id from the save, because the devices are read before
// any staff member exists. Here the Id becomes the member, or null when nobody has it. Writing
// does nothing here.
void cCafeSave::restoreOrderWaiters(iArch& _arch)
{
    if (!_arch.isReading() || _arch.hasFailed())
        return;
    for (cGameDevice* device : mDevices.getDevices())
        if (cGameOrderTable* table = dynamic_cast<cGameOrderTable*>(device))
            for (cGameOrder* order : table->getOrders())
                order->restoreWaiter(mStaff.findByConfig(order->getSavedWaiter()));
}

void cCafeSave::serializeVisitors(iArch& _arch)
{
    uint32_t count = uint32_t(mVisitors.getVisitors().size());
    _arch << count;
    if (!_arch.isReading())
    {
        for (cGameVisitor* visitor : mVisitors.getVisitors())
        {
            tez::String kind = visitor->getCustomer() ? visitor->getCustomer()->mId : tez::String();
            _arch << kind;
            visitor->serialize(_arch);
        }
        return;
    }
    if (!_arch.checkCount(count, kVisitorBytes, kMaxSavedObjects))
        return;
    const cGameDb& db = cafeSaveRows::owner(mVisit.askAfter<cGameDb>(), "game database");
    for (uint32_t i = 0; i < count && !_arch.hasFailed(); ++i)
    {
        tez::String kind;
        _arch << kind;
        // A visitor kind the database does not know fails the whole load, whereas an unknown
        // pending group only gives a warning.
        if (_arch.hasFailed() || !require(_arch, db.findCustomer(kind), "visitor kind '" + kind + "'"))
            return;
        // The instance counter keeps names apart: kind "guest" at a count of 12 gives "guest12".
        const tez::String name = kind + std::to_string(cGamePersonage::getInstanceCounter());
        // Added with a default cell and no seat or group, since the visitor's own section brings
        // them in the next step.
        cGameVisitor* visitor = mBuilder.addVisitor(kind, name, false, sCellPoint(), tez::UInt(-1), nullptr);
        if (!require(_arch, visitor, "visitor kind '" + kind + "'"))
            return;
        visitor->serialize(_arch);
        const sActionPoint* seat = visitor->getActionPoint();
        const cCafeVisitors::tVisitorList& visitors = mVisitors.getVisitors();
        // The visitor just read is in the list already and counts itself, so one match is normal
        // and two mean a shared seat. Visitors without a seat are not compared.
        if (seat && std::count_if(visitors.begin(), visitors.end(),
                                  [seat](const cGameVisitor* _other) { return _other->getActionPoint() == seat; }) > 1)
            _arch.fail("two visitors hold one seat");
        // Starting a task on a visitor from a failed archive would act on half-read state.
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
    // With 2 wishes and 1 received the visitor is still being served and keeps its task. With 2 of
    // 2 received and the bill paid it goes on below.
    if (_visitor->getWishCount() == 0 || _visitor->getWishCount() > _visitor->getReceivedCount() ||
        task == "free_action_point" || task == "out" || (_visitor->isSatisfied() && !_visitor->hasPaid()))
        return;
    // A visitor without a place walks out, one in a group waits for its friends, and one alone
    // gets up from its seat. The seat is tested first, so a group member without one leaves too.
    if (!_visitor->getActionPoint())
        cafeActors::runTask("out", _visitor);
    else if (_visitor->getGroupNumber() != cGameVisitor::kNoGroup)
        cafeActors::runTask("wait_friend", _visitor);
    else
        cafeActors::runTask("free_action_point", _visitor);
}

void cCafeSave::serializeGeneration(iArch& _arch)
{
    uint32_t episode = mProgress.getComicsEpisode();
    _arch << episode;
    if (_arch.isReading() && !_arch.hasFailed())
        mProgress.setComicsEpisode(episode);
    // Both times are read into copies, which reach the generator only through restore at the end,
    // when the whole row has proved good.
    tez::Float countdown = mGenerator.getNextVisitorCountdown();
    tez::Float dayTime = mGenerator.getDayTime();
    cafeSaveRows::serializeTime(_arch, countdown, "next-visitor countdown");
    cafeSaveRows::serializeTime(_arch, dayTime, "day time");

    // The staff slots sit in the middle of this row, so a failure in them ends it before the
    // group's numbers are read.
    mStaff.serializeSlots(_arch, kMaxSavedObjects);
    if (_arch.hasFailed())
        return;

    const sCustomerGroupConfig* pending = mGenerator.getPendingGroup();
    // The pending group is saved by its Id; an empty one means that no group is on its way.
    tez::String pendingId = pending ? pending->mId : tez::String();
    uint32_t memberIndex = mGenerator.getMemberIndex(), groupNumber = mGenerator.getGroupNumber(),
             compositionIndex = mGenerator.getCompositionIndex();
    int32_t expansion = mProgress.getExpansion();
    _arch << pendingId << memberIndex << groupNumber << compositionIndex << expansion;
    if (!_arch.isReading() || _arch.hasFailed())
        return;
    // A negative level fails the load instead of being corrected, unlike a staff level that is too
    // high.
    if (expansion < 0)
    {
        _arch.fail("expansion level " + std::to_string(expansion));
        return;
    }
    if (!pendingId.empty())
    {
        pending = cafeSaveRows::owner(mVisit.askAfter<cGameDb>(), "game database").findCustomerGroup(pendingId);
        if (!pending)
            tez::log::warning("The pending visitor group '" + pendingId +
                              "' is not in the game database; no group is pending");
    }
    // The composition is tested first, because the second test indexes with it. If composition 1
    // has three members, member indexes 0 to 2 pass and 3 drops the group.
    if (pending && (compositionIndex >= pending->mCompositions.size() ||
                    memberIndex >= pending->mCompositions[compositionIndex].size()))
    {
        tez::log::warning("The pending visitor group '" + pending->mId + "' has no member " +
                          std::to_string(memberIndex) + " in composition " + std::to_string(compositionIndex) +
                          "; no group is pending");
        pending = nullptr;
    }
    // Reached with pending null when the group was unknown or did not fit; the countdown, day time
    // and group number are restored all the same.
    mGenerator.restore(countdown, dayTime, pending, memberIndex, compositionIndex, groupNumber);
    // Set through the builder and not directly in mProgress, from which the level was taken for
    // writing.
    mBuilder.setExpansion(expansion, true);
}
