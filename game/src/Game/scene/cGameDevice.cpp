/*
 * Runs a café device's two timed jobs, cooking a batch into output 0 and refilling an output, and
 * saves and restores the device's state. loadXML builds the billboards, click masks and points,
 * and setConfig attaches the settings the jobs depend on. From then on process counts the timers
 * down and hands finished portions to setReadyCount, which keeps count, picture, empty sign and
 * automatic refill in step. On loading, the archive and the profile both collect their values in
 * an sSavedState, test it with checkSaved and only then let restore change the device.
 */
#include "Game/scene/cGameDevice.h"

#include "Data/cGameDb.h"
#include "Data/gameDbXml.h"
#include "Data/iArch.h"
#include "Data/sDeviceConfig.h"
#include "Data/sPoleCell.h"
#include "Data/sProductConfig.h"
#include "Data/sRecipeConfig.h"
#include "Game/cCafeVisit.h"
#include "Game/cTutorial.h"
#include "Game/iQuestEvents.h"
#include "Game/sTut.h"
#include "Game/scene/cBillboardAnimation.h"
#include "Game/scene/cDeviceTip.h"
#include "Game/scene/iCafeViews.h"
#include "Game/scene/iDeviceDisplays.h"
#include "Game/scene/sGeometry.h"
#include "core/tezProfile.h"
#include "sound/tezSoundManager.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
    // More ready or cooking portions than any device holds: a save that
    // claims them is damaged.
    const uint32_t kMaxSavedPortions = 1000;

    const char* const kOutputElements[cGameDevice::kOutputCount] = {"ItemsAnimation", "ItemsAnimation1",
                                                                    "ItemsAnimation2"};
    const tez::Int kDeviceRenderQueue = 60;
    // The outputs take queues 62, 63 and 64, this value plus the output's index, while the
    // device's own two billboards share 60.
    const tez::Int kFirstOutputRenderQueue = 62;

    // A billboard on _owner read from the child _name of _xml, or none.
    std::unique_ptr<cBillboardAnimation> loadBillboard(tez::iXml& _xml, const char* _name, cGameActor* _owner,
                                                       tez::Int _index, tez::Int _renderQueue)
    {
        tez::iXml* element = nullptr;
        if (!_xml.getChild(_name, element))
            return nullptr;
        auto billboard = std::make_unique<cBillboardAnimation>(_owner, _index, _renderQueue);
        billboard->loadXML(element);
        return billboard;
    }

    // Every child's "PointOffset" ((0, 0) when absent), in order, up to _limit.
    template <typename tVisit>
    void readPointOffsets(tez::iXml& _xml, const char* _name, size_t _limit, tVisit _visit)
    {
        // A missing list is no error: _visit is then not called at all. Children are taken by
        // position and not by name, and with a limit of size_t(-1) the end of the list is the only
        // stop.
        tez::iXml* list = nullptr;
        if (!_xml.getChild(_name, list))
            return;
        tez::iXml* child = nullptr;
        for (tez::UInt index = 0; index < _limit && list->getChild(index, child); ++index)
        {
            tez::cVector2 offset(0, 0);
            gamedb::read(*child, "PointOffset", offset);
            _visit(index, offset);
        }
    }

    // _file through _sound (null: no sound), when named.
    void playSound(tez::iSoundManager* _sound, const tez::String& _file)
    {
        if (_file.empty())
            return;
        if (_sound)
            _sound->playSound(_file);
    }

    bool isTime(float _seconds)
    {
        // An infinite time would keep its countdown from ever reaching zero, and NaN makes every
        // later comparison false, so both are refused along with negative values.
        return std::isfinite(_seconds) && _seconds >= 0.0f;
    }
}

cGameDevice::cGameDevice(const tez::String& _name, cCafeVisit& _visit) : cGameDecor(_name, _visit)
{
}

// Members are listed by hand, so a new field that copies should keep has to be added here.
// Billboards, tip and displays are left out because they are built for one particular device. The
// settings pointer is copied without passing through setConfig, so the copy gets displays of its
// own only when setConfig is called on it.
cGameDevice::cGameDevice(const cGameDevice& _other)
    : cGameDecor(_other),
      mLoadTime(_other.mLoadTime),
      mLoadOneTime(_other.mLoadOneTime),
      mLoadOneTimer(_other.mLoadOneTimer),
      mLoadCount(_other.mLoadCount),
      mId(_other.mId),
      mConfig(_other.mConfig),
      mFreeAP(_other.mFreeAP),
      mFreeFlowersPoints(_other.mFreeFlowersPoints),
      mFreeHingedPoints(_other.mFreeHingedPoints),
      mFreeEmbedPoints(_other.mFreeEmbedPoints),
      mBillboard(_other.mBillboard),
      mClickable(_other.mClickable),
      mCookTime(_other.mCookTime),
      mCookOneTime(_other.mCookOneTime),
      mCookOneTimer(_other.mCookOneTimer),
      mOutputMasks(_other.mOutputMasks),
      mOutputCount(_other.mOutputCount),
      mCookCount(_other.mCookCount),
      mReadyCount(_other.mReadyCount),
      mPutDialogOffset(_other.mPutDialogOffset),
      mPutShadowOffset(_other.mPutShadowOffset),
      mReloadProgressOffset(_other.mReloadProgressOffset),
      mNoProductOffset(_other.mNoProductOffset),
      mBonusOffset(_other.mBonusOffset),
      mStartWorkingSound(_other.mStartWorkingSound),
      mReadySound(_other.mReadySound),
      mStartLoadingSound(_other.mStartLoadingSound),
      mSavedCell(_other.mSavedCell),
      mPersonalIconOffset(_other.mPersonalIconOffset),
      mCompanion(_other.mCompanion),
      mLocalMountArea(_other.mLocalMountArea),
      mBlockedMountCells(_other.mBlockedMountCells),
      mWaitPoints(_other.mWaitPoints),
      mLoadingOutput(_other.mLoadingOutput),
      mSavedHoverable(_other.mSavedHoverable)
{
}

cGameDevice::~cGameDevice()
{
    // Going with the café's visit: its visitors go with it (or have gone
    // already), so none is sent off.
    unmount();
}

// The settings are kept as a bare pointer and are not owned, so they must outlive the device and
// its copies. Old displays go before new ones are made, and a change to settings without a refill
// time leaves the device with none.
void cGameDevice::setConfig(const sDeviceConfig* _config)
{
    try
    {
        mConfig = _config;
        mDisplays.reset();
        // The displays are views: without the café's views (a café run without its screens) there are none.
        iCafeViews& views = visit().get<iCafeViews>();
        if (_config && _config->mLoadSpeed != 0.0f)
            mDisplays = views.makeDeviceDisplays(*this, _config->mLoadSpeed);
    }
    catch (...)
    {
        tez::rethrowTraced("void cGameDevice::setConfig(const sDeviceConfig* _config)");
    }
}

tez::UInt cGameDevice::getType() const
{
    return TYPE_DEVICE;
}

void cGameDevice::loadXML(tez::iXml* _xml)
{
    try
    {
        // The base goes first because output 0 below starts from the actor's click mask as that
        // load leaves it.
        cGameDecor::loadXML(_xml);
        gamedb::read(*_xml, "Billboard", mBillboard);
        gamedb::read(*_xml, "Clickable", mClickable);
        gamedb::read(*_xml, "PutDialogOffset", mPutDialogOffset);
        // The dialog's offset is the shadow's default: it is copied before the read, so a
        // PutShadowOffset in the XML still overrides it.
        mPutShadowOffset = mPutDialogOffset;
        gamedb::read(*_xml, "PutShadowOffset", mPutShadowOffset);
        gamedb::read(*_xml, "ReloadProgressOffset", mReloadProgressOffset);
        gamedb::read(*_xml, "NoProductOffset", mNoProductOffset);
        gamedb::read(*_xml, "PersonalIconOffset", mPersonalIconOffset);
        gamedb::read(*_xml, "BonusOffset", mBonusOffset);

        mDeviceAnimation = loadBillboard(*_xml, "DeviceAnimation", this, 0, kDeviceRenderQueue);
        mWorkAnimation = loadBillboard(*_xml, "WorkAnimation", this, 0, kDeviceRenderQueue);
        mOutputCount = 0;
        for (tez::UInt output = 0; output < kOutputCount; ++output)
        {
            sClickMask& mask = mOutputMasks[output];
            // Output 0 falls back on the device's own mask and the others on an empty one, until
            // loadMask reads the output's element. The mask's id is the output plus one, the same
            // number its billboard gets as index, so output 2 answers as 3 both ways and 0 stays
            // with the device's own billboards.
            mask = output == 0 ? getMask() : sClickMask();
            mask.mId = tez::Int(output) + 1;
            mItemsAnimations[output] = loadBillboard(*_xml, kOutputElements[output], this, tez::Int(output) + 1,
                                                     kFirstOutputRenderQueue + tez::Int(output));
            tez::iXml* element = nullptr;
            if (!_xml->getChild(kOutputElements[output], element))
                continue;
            // This counts the outputs described in the XML. The field of the same name in the
            // settings is something else: the number of portions a full output holds.
            ++mOutputCount;
            loadMask(*element, mask);
        }

        tez::iXml* sounds = nullptr;
        if (_xml->getChild("Sounds", sounds))
        {
            gamedb::readRaw(*sounds, "startWorking", mStartWorkingSound);
            gamedb::readRaw(*sounds, "ready", mReadySound);
            gamedb::readRaw(*sounds, "startLoading", mStartLoadingSound);
        }

        tez::iXml* tip = nullptr;
        if (_xml->getChild("Tip", tip))
        {
            mTip.reset(new cDeviceTip(visit().get<cWidgetKit>(), *this));
            mTip->loadXML(tip);
            mTip->enable();
            mTip->setAnchor(static_cast<iScreenAnchor*>(this));
            mTip->updatePos();
            mTip->updatePos();
        }

        readPointOffsets(*_xml, "LocalMountArea", size_t(-1),
                         [this](tez::UInt, const tez::cVector2& _offset) { mLocalMountArea.push_back(_offset); });
        // Only four wait points exist; further entries are ignored.
        readPointOffsets(*_xml, "QueuePoints", kWaitPointCount, [this](tez::UInt _index, const tez::cVector2& _offset) {
            mWaitPoints[_index].offset = _offset;
            mWaitPoints[_index].occupied = false;
        });
        // Picks on the billboards report their index from now on.
        setPickable(true, true);
        // What an edit regime gives back until one has saved it.
        mSavedHoverable = isHoverable();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::loadXML");
    }
}

cBillboardAnimation* cGameDevice::getItemsAnimation(tez::Int _output) const
{
    if (_output < 0 || _output >= tez::Int(kOutputCount))
        return nullptr;
    return mItemsAnimations[size_t(_output)].get();
}

const cGameActor::sClickMask& cGameDevice::getOutputMask(tez::Int _output) const
{
    // An output out of range gets the mask of the whole device, so callers may pass -1 for "no
    // particular output".
    if (_output < 0 || _output >= tez::Int(kOutputCount))
        return getMask();
    return mOutputMasks[size_t(_output)];
}

tez::Bool cGameDevice::getOutputScreenPos(tez::Int _output, tez::cVector2& _at) const
{
    // Without a screen position the result is false and _at stays as the caller had it.
    if (!hasScreenPos())
        return false;
    _at = maskCentre(getOutputMask(_output));
    return true;
}

tez::cVector2 cGameDevice::getOutputClickTarget(tez::Int _output)
{
    return pickingNearest(getOutputMask(_output));
}

tez::cVector2 cGameDevice::clickTarget()
{
    const tez::Int wished = wishedOutput(true);
    // A negative wish means that no output is singled out, and the click then goes to the point
    // the decoration would choose.
    return wished >= 0 ? getOutputClickTarget(wished) : cGameDecor::clickTarget();
}

// Picks the output under the point, or falls back on the device itself. A slot has to pass its
// mask and also draw at the point in its last frame, so an output whose present picture is empty
// there can still be hit. Among such slots one whose present frame draws there wins, and the
// smaller distance decides between equals. Example: slot 0 at distance 3 shows nothing there and
// slot 1 at distance 5 does, so slot 1 is taken; if both showed, slot 0 would be.
tez::Int cGameDevice::hitTest(const tez::cVector2& _point)
{
    tez::Int best = -1;
    tez::Bool bestShows = false;
    tez::Float bestDistance = 0;
    for (tez::UInt output = 0; output < kOutputCount; ++output)
    {
        cBillboardAnimation* slot = mItemsAnimations[output].get();
        if (!slot)
            continue;
        const tez::Int hit = hitTestMask(mOutputMasks[output], _point);
        tez::Float distance = 0;
        if (hit == -1 || !slot->drawsAt(_point, slot->getFramesCount() - 1, distance))
            continue;
        tez::Float shownDistance = 0;
        const tez::Bool shows = slot->drawsAt(_point, slot->getFrame(), shownDistance);
        if (best == -1 || (shows && !bestShows) || (shows == bestShows && distance < bestDistance))
        {
            best = hit;
            bestShows = shows;
            bestDistance = distance;
        }
    }
    return best != -1 ? best : cGameDecor::hitTest(_point);
}

const tez::String& cGameDevice::getConfigId() const
{
    // The function returns a reference, so the empty id must live on after the call; a local
    // string would leave it dangling.
    static const tez::String none;
    return mConfig ? mConfig->mId : none;
}

// With the conversion to the base made here, a caller needs no more than declarations of the two
// classes to get at the interface.
iPointDevice& pointDevice(cGameDevice& _device)
{
    return _device;
}

const iPointDevice& pointDevice(const cGameDevice& _device)
{
    return _device;
}

tez::Bool cGameDevice::isCookingDevice() const
{
    // The work animation is part of the test because processCooking uses both it and the settings
    // without asking again.
    return mConfig && mWorkAnimation;
}

tez::Bool cGameDevice::usesLoading() const
{
    // Despite its name mLoadSpeed is a duration, the seconds a full refill takes, and zero marks a
    // device that is not refilled.
    return mConfig && mConfig->mLoadSpeed != 0.0f;
}

tez::Bool cGameDevice::isReadyOnStart() const
{
    return mConfig && mConfig->mReadyOnStart;
}

tez::UInt cGameDevice::getReadyCount(tez::Int _output) const
{
    if (_output < 0 || _output >= tez::Int(kOutputCount))
        return 0;
    return mReadyCount[size_t(_output)];
}

// Sets an output's stock and draws the consequences. The count doubles as the billboard's frame
// number: 3 portions show frame 3, and none shows frame 0. An output without a billboard ignores
// the call, so its count stays as it was. When the stock reaches zero on a refilling device,
// _autoLoad chooses between starting the refill at once and showing the empty sign until somebody
// starts it. The count is not limited here; processLoading checks the capacity before it adds.
void cGameDevice::setReadyCount(tez::Int _output, tez::UInt _count, tez::Bool _autoLoad)
{
    try
    {
        cBillboardAnimation* billboard = getItemsAnimation(_output);
        if (!billboard)
            return;
        mReadyCount[size_t(_output)] = _count;
        billboard->setFrame(_count);
        billboard->setVisible(true);
        if (_count > 0)
        {
            // The sign belongs to the output that last ran empty or was last loaded, so stock
            // arriving in another output must not take it down.
            if (_output == mLoadingOutput && mDisplays)
                mDisplays->hideEmptyOutput(_output);
            return;
        }
        if (!usesLoading())
            return;
        mLoadingOutput = _output;
        // One sign at a time: while it is up, neither a second sign nor an automatic refill begins
        // from here.
        if (mDisplays && mDisplays->isEmptyOutputShown())
            return;
        if (_autoLoad)
            startLoading(mConfig->mOutputCount, _output);
        else if (mDisplays)
            mDisplays->showEmptyOutput(_output);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::setReadyCount");
    }
}

tez::Bool cGameDevice::takeReady(tez::Int _output)
{
    const tez::UInt ready = getReadyCount(_output);
    if (ready == 0)
        return false;
    // Taking the last portion does not start a refill by itself. The empty sign comes up, and
    // loadAtPlayersClick can start the loading.
    setReadyCount(_output, ready - 1, false);
    return true;
}

void cGameDevice::fastReload(tez::Int _output)
{
    try
    {
        // Fills the output in one step, with no timer. Without settings the count becomes 0.
        setReadyCount(_output, mConfig ? mConfig->mOutputCount : 0, false);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::fastReload");
    }
}

void cGameDevice::startCooking(tez::UInt _portions)
{
    try
    {
        if (_portions == 0 || !isCookingDevice())
            return;
        mCookTime = mConfig->mWorkSpeed;
        mCookCount = _portions;
        // The batch's time is shared evenly: a mWorkSpeed of 6 seconds and 3 portions give one
        // portion every 2 seconds. The zero test above also guards this division. A call during a
        // running batch replaces its time and its count.
        mCookOneTime = mConfig->mWorkSpeed / tez::Float(_portions);
        mCookOneTimer = mCookOneTime;
        mWorkAnimation->setPosition(0.0f);
        playSound(visit().askAfter<tez::iSoundManager>(), mStartWorkingSound);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::startCooking");
    }
}

void cGameDevice::finishCooking()
{
    try
    {
        // A mCookTime of zero is what stops processCooking from being called, and the portion
        // fields are cleared with it so that nothing carries over into the next batch.
        mCookTime = 0.0f;
        mCookOneTime = 0.0f;
        mCookOneTimer = 0.0f;
        mCookCount = 0;
        if (mWorkAnimation)
            mWorkAnimation->setPosition(0.0f);
        playSound(visit().askAfter<tez::iSoundManager>(), mReadySound);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::finishCooking");
    }
}

const sRecipeConfig* cGameDevice::cookedRecipe() const
{
    const cGameDb* db = visit().askAfter<cGameDb>();
    const sProductConfig* product = mConfig ? mConfig->mOutputs[0] : nullptr;
    if (!db || !product)
        return nullptr;
    // The cooked drink counts as the recipe that has the first output's product as its main
    // product and needs no components. The first match is taken, and without one the quests are
    // not told of the portion.
    for (const auto& entry : db->getRecipes())
        if (entry.second.mMainProduct == product && entry.second.mComponentCount == 0)
            return &entry.second;
    return nullptr;
}

void cGameDevice::processCooking(tez::Float _seconds)
{
    mCookTime -= _seconds;
    mCookOneTimer -= _seconds;
    // One portion a frame at most; the batch's end brings a portion that
    // rounding held back.
    if (mCookCount > 0 && (mCookOneTimer <= 0.0f || mCookTime <= 0.0f))
    {
        // Adding the interval instead of resetting to it keeps the overrun. With 2 seconds a
        // portion, a timer at -0.5 goes to 1.5, so long frames do not delay the later portions.
        mCookOneTimer += mCookOneTime;
        --mCookCount;
        setReadyCount(0, mReadyCount[0] + 1, false);
        if (const sRecipeConfig* recipe = cookedRecipe())
            visit().get<iQuestEvents>().incrementTask("make_drink_xxx", recipe, 0);
    }
    // This comes after the portion step, so the last portion is counted before finishCooking
    // clears the batch.
    if (mCookTime <= 0.0f)
    {
        finishCooking();
        tez::log::info("Device '" + getConfigId() + "' has cooked its batch: " + std::to_string(mReadyCount[0]) +
                       " ready");
        return;
    }
    const tez::Float progress = 1.0f - mCookTime / mConfig->mWorkSpeed;
    // The animation runs forward in the first half of the batch and back in the second. Of 10
    // seconds, 7.5 left gives progress 0.25 and sweep 0.5; 5 left gives the full length; 2.5 left
    // gives 0.5 again on the way back.
    const tez::Float sweep = progress <= 0.5f ? progress * 2.0f : 1.0f - (progress - 0.5f) * 2.0f;
    mWorkAnimation->setPosition(mWorkAnimation->getAnimLength() * sweep);
}

void cGameDevice::startLoading(tez::UInt _portions, tez::Int _output)
{
    try
    {
        if (_portions == 0 || _output < 0 || _output >= tez::Int(kOutputCount) || !usesLoading())
            return;
        // The portions arrive one by one over mLoadSpeed seconds: 5 portions in 10 seconds come 2
        // seconds apart. A refill already running is overwritten, since one set of timers serves
        // all outputs.
        mLoadTime = mConfig->mLoadSpeed;
        mLoadCount = tez::Int(_portions);
        mLoadOneTime = mConfig->mLoadSpeed / tez::Float(_portions);
        mLoadOneTimer = mLoadOneTime;
        // The sound goes by the kind of the first output's product, whichever output loads.
        const sProductConfig* product = mConfig->mOutputs[0];
        // Kinds 1 and 2 take their sound from the database, and any other kind, or no product at
        // all, uses the device's own. Without a database the name is empty, and playSound then
        // does nothing.
        const tez::UInt kind = product ? product->mReceptType : 0;
        const cGameDb* db = visit().askAfter<cGameDb>();
        tez::iSoundManager* sound = visit().askAfter<tez::iSoundManager>();
        if (kind == 1 || kind == 2)
            playSound(sound, db ? db->getSoundPath(kind == 1 ? "load_cake" : "load_icecream") : tez::String());
        else
            playSound(sound, mStartLoadingSound);
        mLoadingOutput = _output;
        if (mDisplays)
            mDisplays->startReload();
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::startLoading");
    }
}

void cGameDevice::loadAtPlayersClick(tez::Int _output)
{
    // A click during a refill is ignored; otherwise it would set the running timers back to the
    // start.
    if (!usesLoading() || isLoading())
        return;
    tez::log::info("Device '" + getConfigId() + "' refills output " + std::to_string(_output) +
                   " at the player's click, at " + describeCell());
    // The full number of portions is started whatever is still in the output, and processLoading
    // drops the surplus. With room for 5 and 2 left, three go in and the refill still takes its
    // whole time.
    startLoading(mConfig->mOutputCount, _output);
}

void cGameDevice::finishLoading()
{
    try
    {
        // The timers are cleared before the loop below, because that loop may start the next
        // refill and clearing them afterwards would wipe it out.
        mLoadTime = 0.0f;
        mLoadOneTime = 0.0f;
        mLoadOneTimer = 0.0f;
        mLoadCount = 0;
        if (mDisplays)
            mDisplays->endReload();
        if (!mConfig)
            return;
        tez::log::info("Device '" + getConfigId() + "' has loaded output " + std::to_string(mLoadingOutput) + ": " +
                       std::to_string(getReadyCount(mLoadingOutput)) + " ready");
        // Sets each output that has a product to its own count again, with automatic loading on,
        // so that one still empty can begin its refill. If two are empty and both start, the later
        // one overwrites the earlier, which gets another chance when that refill ends.
        for (tez::UInt output = 0; output < kOutputCount; ++output)
            if (mConfig->mOutputs[output])
                setReadyCount(tez::Int(output), mReadyCount[output], true);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::finishLoading");
    }
}

void cGameDevice::processLoading(tez::Float _seconds)
{
    mLoadTime -= _seconds;
    mLoadOneTimer -= _seconds;
    if (mLoadCount > 0 && (mLoadOneTimer <= 0.0f || mLoadTime <= 0.0f))
    {
        // The overrun is carried into the next portion as in processCooking, and the count goes
        // down even when the output is full and the portion is dropped.
        mLoadOneTimer += mLoadOneTime;
        --mLoadCount;
        // A full output takes no more.
        const tez::UInt ready = getReadyCount(mLoadingOutput);
        if (ready < mConfig->mOutputCount)
            setReadyCount(mLoadingOutput, ready + 1, false);
    }
    if (mLoadTime <= 0.0f)
    {
        finishLoading();
        // finishLoading may already have started another refill and has ended the progress
        // display, so the old progress must not be drawn after it.
        return;
    }
    if (mDisplays)
        mDisplays->showReload(mConfig->mLoadSpeed - mLoadTime);
}

sTut cGameDevice::tutorialTip(const char* _id) const
{
    return sTut(visit().askAfter<cTutorial>(), _id);
}

void cGameDevice::offerTutorialPrompts()
{
    if (!mConfig)
        return;
    // The new café's espresso machine or its twin.
    const tez::Bool espressoMachine = mConfig->mId == "espresso" || mConfig->mId == "espresso1";
    // These conditions are tested on every pass of process without a running batch, so a prompt
    // may be asked for many times while its condition holds.
    if (espressoMachine && mReadyCount[0] > 0)
        tutorialTip("take_cup").showOnActor(this);
    // The pastry case is taught once a guest wishes something it holds:
    // a pastry nobody wants would only be carried about.
    else if (mConfig->mId == "icecream_case1" && wishedOutput(false) >= 0)
        tutorialTip("give_cruassan").showOnActor(this);
}

void cGameDevice::process(tez::Float _seconds)
{
    try
    {
        // Dragging and the upgrade preview return early, so cooking and loading stand still during
        // them. Under a pausing tip neither is looked at, and the timers below run on.
        const cTutorial* tutorial = visit().askAfter<cTutorial>();
        // A pausing tip holds the animations and the editing; cooking and
        // loading go on.
        if (tutorial && tutorial->isPaused())
            tStorage::process(0.0f);
        else
        {
            cGameDecor::process(_seconds);
            if (mIsMoving)
                return processDrag();
            if (mIsUpgradePreview)
                return placeUpgradePanel(*this);
        }
        // The device is tested along with the timer because processCooking relies on the settings
        // and the work animation being there; usesLoading does the same for processLoading.
        if (mCookTime > 0.0f && isCookingDevice())
            processCooking(_seconds);
        else
            offerTutorialPrompts();
        if (mLoadTime > 0.0f && usesLoading())
            processLoading(_seconds);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::process");
    }
}

// Returns the first thing found wrong as text for the log, or an empty string when the state can
// be restored. It changes nothing, so callers can refuse a state before the device is touched.
tez::String cGameDevice::checkSaved(const sSavedState& _state) const
{
    // The portion timer runs below 0 after a frame longer than a portion.
    if (!isTime(_state.mCookTime) || !std::isfinite(_state.mCookOneTimer))
        return "the cook time or timer is not a time";
    if (_state.mCookCount > kMaxSavedPortions)
        return std::to_string(_state.mCookCount) + " portions left to cook";
    for (tez::UInt count : _state.mReadyCount)
        if (count > kMaxSavedPortions)
            return std::to_string(count) + " ready portions";
    return tez::String();
}

void cGameDevice::restore(const sSavedState& _state)
{
    // Mounting comes before the free points are written, so the saved counts have the last word
    // over whatever it leaves in them.
    if (_state.mIsActivated != mIsActivated)
        mount(_state.mIsActivated, false);
    // A footprint has no more free points than cells: a count past it
    // (seats freed twice before the save) is cut back, not trusted.
    const tez::UInt cells = tez::UInt(getFootprint().cells.size());
    if (std::max({_state.mFreeAP, _state.mFreeFlowersPoints, _state.mFreeHingedPoints, _state.mFreeEmbedPoints}) > cells)
        tez::log::warning("Device " + std::to_string(mId) + ": the saved free points are cut to its " +
                          std::to_string(cells) + " cells");
    // With 6 cells a saved 8 becomes 6 and a saved 4 stays 4.
    mFreeAP = std::min(_state.mFreeAP, cells);
    mFreeFlowersPoints = std::min(_state.mFreeFlowersPoints, cells);
    mFreeHingedPoints = std::min(_state.mFreeHingedPoints, cells);
    mFreeEmbedPoints = std::min(_state.mFreeEmbedPoints, cells);
    // The per-portion time is not saved: a restored batch goes on at a full
    // batch's pace and ends with its count.
    const bool cooking = _state.mCookTime > 0.0f && _state.mCookCount > 0 && isCookingDevice();
    mCookTime = cooking ? _state.mCookTime : 0.0f;
    mCookOneTimer = cooking ? _state.mCookOneTimer : 0.0f;
    mCookCount = cooking ? _state.mCookCount : 0;
    // At least one portion is assumed, to keep the division from running into zero. A mWorkSpeed
    // of 12 with 4 portions gives 3 seconds each, even if the saved batch was a smaller one.
    mCookOneTime = cooking ? mConfig->mWorkSpeed / tez::Float(std::max(mConfig->mOutputCount, 1u)) : 0.0f;
    // Automatic loading is off, so an empty output comes back with its sign instead of a refill
    // nobody asked for. A refill under way is not part of the saved state.
    for (tez::UInt output = 0; output < kOutputCount; ++output)
        setReadyCount(tez::Int(output), _state.mReadyCount[output], false);
}

void cGameDevice::serialize(iArch& _arch)
{
    try
    {
        uint32_t id = mId;
        tez::String configId = getConfigId();
        // The archive works on local copies filled with the present values. Writing sends them
        // out, and reading overwrites them, so a failed or refused read leaves the device as it
        // was.
        sSavedState state{mFreeAP,  mFreeFlowersPoints, mFreeHingedPoints, mFreeEmbedPoints, mIsActivated,
                          mCookTime, mCookOneTimer,     mCookCount,        mReadyCount};
        // One sequence serves both directions, so this order is the save format: moving, adding or
        // removing a field changes how existing saves are read.
        _arch << id << configId << state.mFreeAP << state.mFreeFlowersPoints << state.mFreeHingedPoints
              << state.mFreeEmbedPoints << state.mIsActivated << state.mCookTime << state.mCookOneTimer
              << state.mCookCount;
        for (uint32_t& count : state.mReadyCount)
            _arch << count;
        if (!_arch.isReading() || _arch.hasFailed())
            return;
        // The café gave the device the id it wrote before this section.
        const tez::String fault = id != mId ? "the section belongs to device " + std::to_string(id) : checkSaved(state);
        if (!fault.empty())
            return _arch.fail("device " + std::to_string(mId) + ": " + fault);
        restore(state);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::serialize");
    }
}

tez::String cGameDevice::getProfilePrefix() const
{
    // Device 7 gives "device7", and with that prefix its cook time is stored under
    // "device7.cookTime".
    return "device" + std::to_string(mId);
}

void cGameDevice::saveToProfile(const tez::String& _prefix)
{
    try
    {
        tez::cProfile* profile = visit().askAfter<tez::cProfile>();
        if (!profile)
            return;
        profile->setString(_prefix + ".config", getConfigId());
        profile->setInt(_prefix + ".device_id", tez::Int(mId));
        profile->setUInt(_prefix + ".freeAP", mFreeAP);
        profile->setUInt(_prefix + ".freeFlowersPoints", mFreeFlowersPoints);
        profile->setUInt(_prefix + ".freeHingedPoints", mFreeHingedPoints);
        profile->setUInt(_prefix + ".freeEmbedPoints", mFreeEmbedPoints);
        profile->setBool(_prefix + ".isActivated", mIsActivated);
        profile->setFloat(_prefix + ".cookTime", mCookTime);
        profile->setFloat(_prefix + ".cookOneTimer", mCookOneTimer);
        profile->setUInt(_prefix + ".cookCount", mCookCount);
        for (tez::UInt output = 0; output < kOutputCount; ++output)
            profile->setUInt(_prefix + ".readyCount" + std::to_string(output), mReadyCount[output]);
        // A device that stands on no cell is written at 0, 0, which the profile cannot tell from a
        // real cell with those numbers.
        const sPoleCell* cell = getCellPos();
        profile->setInt(_prefix + ".posX", cell ? cell->mColumn : 0);
        profile->setInt(_prefix + ".posY", cell ? cell->mRow : 0);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::saveToProfile");
    }
}

void cGameDevice::loadFromProfile(const tez::String& _prefix)
{
    try
    {
        tez::cProfile* profile = visit().askAfter<tez::cProfile>();
        if (!profile)
            return;
        // Reads back the job, stock and mounting values alone. The config, id and position that
        // saveToProfile also writes are not applied here.
        sSavedState state;
        state.mFreeAP = profile->getUInt(_prefix + ".freeAP");
        state.mFreeFlowersPoints = profile->getUInt(_prefix + ".freeFlowersPoints");
        state.mFreeHingedPoints = profile->getUInt(_prefix + ".freeHingedPoints");
        state.mFreeEmbedPoints = profile->getUInt(_prefix + ".freeEmbedPoints");
        state.mIsActivated = profile->getBool(_prefix + ".isActivated");
        state.mCookTime = profile->getFloat(_prefix + ".cookTime");
        state.mCookOneTimer = profile->getFloat(_prefix + ".cookOneTimer");
        state.mCookCount = profile->getUInt(_prefix + ".cookCount");
        for (tez::UInt output = 0; output < kOutputCount; ++output)
            state.mReadyCount[output] = profile->getUInt(_prefix + ".readyCount" + std::to_string(output));
        // The values pass the same test as those from the archive, but a bad set is logged and
        // skipped here, where serialize makes the whole read fail.
        const tez::String fault = checkSaved(state);
        if (!fault.empty())
        {
            tez::log::error("The profile's " + _prefix + ": " + fault + "; the device keeps its state");
            return;
        }
        restore(state);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameDevice::loadFromProfile");
    }
}
