/*
 * Runs a café band as one unit: the musician itself, up to two further players and a microphone,
 * which are built from elements of its layout and shown according to the shop level. Every frame
 * moves the state machines on, matches the salary tips to the money, counts the rest down and
 * gives free members a walk to the stage or an idle state. A click that passes the checks rewards
 * the visitors, starts a melody and lowers the music. The end of the sound, or a timer when there
 * is no sound, ends the performance: the music returns, the rest begins and the salary is paid.
 * The flags mPlaying and mResting keep a second performance from starting meanwhile.
 */
#include "Game/scene/cMusician.h"

#include "Base/timeToString.h"
#include "Data/iArch.h"
#include "Data/cGameDb.h"
#include "Data/randomInt.h"
#include "Data/sPersonalLevelConfig.h"
#include "Data/sSalaryLevel.h"
#include "Game/cCafeRegime.h"
#include "Game/cCafeVisit.h"
#include "Game/cTutorial.h"
#include "Game/iQuestEvents.h"
#include "Game/iSavedMusicVolume.h"
#include "Game/sTut.h"
#include "Game/scene/cBandPlayer.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/iCafeViews.h"
#include "Game/scene/iRestTip.h"
#include "Game/scene/logic/PersonageStateAnimation.h"
#include "Game/scene/logic/PersonageStateMove.h"
#include "Game/visitProgress.h"
#include "scene/sceneActorManager.h"
#include "scene/sceneScene.h"
#include "sound/tezSoundManager.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"
#include "utils/tezXml.h"
#include "utils/tezXmlManager.h"
#include "utils/tezXmlResource.h"

#include <OgreResourceGroupManager.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

const char* const cMusician::kRestTipFile = "game/tips/RestTip.xml";
const char* const cMusician::kPlayTask = "musician_play";
const char* const cMusician::kClickTip = "click_musician";

namespace
{
    // A mood bonus as the log tells it: two decimals.
    tez::String moodText(tez::Float _seconds)
    {
        // A number too long for the buffer is cut to 31 characters and still terminated, because
        // snprintf keeps to the size it is given.
        char text[32];
        std::snprintf(text, sizeof(text), "%.2f", double(_seconds));
        return text;
    }

    // The layout document _file, or null (with a warning naming _what) when
    // no resource group holds it.
    tez::iXml* layoutOf(const tez::String& _file, const tez::String& _what, tez::XmlResourcePtr& _holder)
    {
        // The empty name is tested first, so the resource manager is asked only about a real name.
        if (_file.empty() || !Ogre::ResourceGroupManager::getSingleton().resourceExistsInAnyGroup(_file))
        {
            tez::log::warning(_what + " has no layout '" + _file + "': it is left out");
            return nullptr;
        }
        // The returned document is reached through _holder, so the caller keeps _holder alive for
        // as long as it reads the result.
        _holder = tez::cXmlManager::getXmlResource(_file);
        // This second way to a null result logs nothing; the callers handle it like a missing
        // layout.
        return _holder ? _holder->getXml() : nullptr;
    }
}

cMusician::cMusician(const tez::String& _name, cCafeVisit& _visit) : cGamePersonal(_name, _visit), mMachine(this)
{
    setDraggable(false);
}

// The melody goes first, which takes this object off the sound as listener before its members
// disappear. The music volume is put back next, or it would stay lowered with nobody left to
// restore it.
cMusician::~cMusician()
{
    releaseMelody();
    restoreMusic();
    // The band goes with the musician; one the scene's end has queued
    // already is on its way.
    tez::cActorManager& actors = visit().get<tez::cActorManager>();
    std::vector<cGameActor*> band;
    for (sPlayer& player : mPlayers)
    {
        band.push_back(player.mMember);
        band.push_back(player.mStandIn);
    }
    band.push_back(mMicrophone);
    for (cGameActor* actor : band)
        if (actor && !actor->isPendingDestroy())
            actors.destroyActor(actor);
}

// ---- Description -------------------------------------------------------------

void cMusician::loadXML(tez::iXml* _xml)
{
    try
    {
        cGamePersonal::loadXML(_xml);
        tez::fromString(mTimeToRest, _xml->getAttribute("TimeToRest"));
        // Zero stands for a missing value. The field keeps the zero, and getTimeToRest puts the
        // default in its place whenever it is asked.
        if (mTimeToRest == 0)
            tez::log::warning(getName() + " has no TimeToRest: it rests " + std::to_string(kDefaultTimeToRest) +
                              " s between melodies");
        loadMelodies(*_xml);
        iCafeViews& views = visit().get<iCafeViews>();
        mRestTip = views.makeRestTip(*this);
        // The element names run one ahead of the slots: Musician2 fills slot 0 and Musician3 slot
        // 1, since the first musician is this object.
        loadPlayer(*_xml, "Musician2", mPlayers[0]);
        loadPlayer(*_xml, "Musician3", mPlayers[1]);
        loadMicrophone(*_xml);
        // Repeats the constructor's setting now that the base class has read the layout.
        setDraggable(false);
        cloneMaterials();
    }
    catch (...)
    {
        tez::rethrowTraced("cMusician::loadXML");
    }
}

// Reads one group per child of Melodies, each with the band size it is meant for. Groups with the
// same level are not merged: chooseMelody takes the first that matches. A group without names is
// kept too and counts there as having no melody.
void cMusician::loadMelodies(tez::iXml& _xml)
{
    mMelodies.clear();
    tez::iXml* list = nullptr;
    if (!_xml.getChild("Melodies", list))
    {
        tez::log::warning(getName() + " has no \"Melodies\": the band plays in silence");
        // The list stays empty, so chooseMelody returns an empty name and a performance runs on
        // the silent timer.
        return;
    }
    tez::iXml* groupXml = nullptr;
    for (tez::UInt i = 0; list->getChild(i, groupXml); ++i)
    {
        sMelodyGroup group;
        tez::fromString(group.mLevel, groupXml->getAttribute("level"));
        tez::iXml* melody = nullptr;
        for (tez::UInt k = 0; groupXml->getChild(k, melody); ++k)
        {
            const tez::String& name = melody->getAttribute("melody");
            if (!name.empty())
                group.mMelodies.push_back(name);
        }
        mMelodies.push_back(group);
    }
}

void cMusician::loadPlayer(tez::iXml& _xml, const char* _element, sPlayer& _player)
{
    tez::iXml* element = nullptr;
    if (!_xml.getChild(_element, element))
    {
        makeStandIn(_player);
        return;
    }
    auto config = std::make_unique<sPersonalConfig>();
    gamedb::sRecordPlace place;
    // The element lies in the musician's own layout, so that file is named as its place; without a
    // config the name stays empty.
    place.file = getConfig() ? getConfig()->mGeometry : tez::String();
    place.list = _element;
    config->loadXML(*element, place);
    tez::XmlResourcePtr layout;
    tez::iXml* root = layoutOf(config->mGeometry, getName() + "'s " + _element, layout);
    if (!root)
    {
        makeStandIn(_player);
        return;
    }
    // Named after the musician too: a café being replaced may still hold
    // the band of the one before.
    const tez::String name = getName() + "_" + config->mId;
    // The callback captures this musician by pointer, so a click must not reach the member once
    // the musician is gone.
    cBandPlayer* member = new cBandPlayer(name, visit(), [this](cBandPlayer& _player) { onPlayerClicked(_player); });
    try
    {
        // The member is handed a raw pointer while the local unique_ptr still owns the record.
        // Moving the ownership into the slot below leaves the record at the same address.
        member->setConfig(config.get());
        member->loadXML(root);
        // The player starts hidden and disabled; onShopLevelChanged brings it in when the shop
        // level calls for it.
        member->setVisible(false, true);
        member->setEnabled(false, true);
        member->setDraggable(false);
        member->setActorName(name);
        const iCafe& cafe = visit().get<iCafe>();
        if (tez::cScene* scene = cafe.getScene())
            scene->addActor(member);
        if (const cGamePole* pole = visit().askAfter<cGamePole>())
            member->setCellPos(pole->getEnterPoint().mX, pole->getEnterPoint().mY);
        member->cloneMaterials();
    }
    catch (...)
    {
        // The slot does not know the member yet, so the destructor could not find it; it has to be
        // destroyed here before the exception goes on.
        visit().get<tez::cActorManager>().destroyActor(member);
        throw;
    }
    _player.mConfig = std::move(config);
    _player.mMember = member;
    // A machine is created only together with a member. That is why code that got a player from
    // getBandPlayer uses the slot's machine without testing it for null.
    _player.mMachine = std::make_unique<cActorStateMachine<cGamePersonal>>(member);
}

// Makes a hidden actor that keeps the player's place in the save, so that serialize handles a
// section for this slot as well. It joins no scene and gets no state machine. The number in its
// name is the slot's index, found by pointer subtraction, so _player must be an element of
// mPlayers: the second slot gives "_standIn1".
void cMusician::makeStandIn(sPlayer& _player)
{
    _player.mStandIn = new cBandPlayer(getName() + "_standIn" + std::to_string(&_player - mPlayers.data()),
                                        visit(), cBandPlayer::fOnClicked());
    _player.mStandIn->setVisible(false, true);
    _player.mStandIn->setEnabled(false, true);
}

void cMusician::loadMicrophone(tez::iXml& _xml)
{
    tez::iXml* element = nullptr;
    if (!_xml.getChild("Microphone", element))
        return;
    tez::XmlResourcePtr layout;
    tez::iXml* root = layoutOf(element->getAttribute("path"), getName() + "'s microphone", layout);
    if (!root)
        return;
    const tez::String name = getName() + "_microphone";
    cGameActor* microphone = new cGameActor(name, visit());
    try
    {
        microphone->loadXML(root);
        microphone->setVisible(false, true);
        microphone->setEnabled(false, true);
        microphone->setActorName(name);
        const iCafe& cafe = visit().get<iCafe>();
        if (tez::cScene* scene = cafe.getScene())
            scene->addActor(microphone);
    }
    catch (...)
    {
        visit().get<tez::cActorManager>().destroyActor(microphone);
        throw;
    }
    // Stored only after loading succeeded, so mMicrophone cannot point to an actor that the
    // handler above has destroyed.
    mMicrophone = microphone;
}

tez::UInt cMusician::getTimeToRest() const
{
    return mTimeToRest > 0 ? mTimeToRest : kDefaultTimeToRest;
}

// Gives the player in slot _index if it was loaded and the shop level is high enough, else null.
// At level 0 the musician is alone; at level 1 slot 0 passes (1 >= 1) and slot 1 does not (1 >=
// 2); at level 2 both pass. An index outside the slots makes at() throw.
cGamePersonal* cMusician::getBandPlayer(tez::UInt _index) const
{
    cGamePersonal* member = mPlayers.at(_index).mMember;
    return member && getShopLevel() >= tez::Int(_index) + 1 ? member : nullptr;
}

// ---- Frame -------------------------------------------------------------------

void cMusician::process(tez::Float _seconds)
{
    try
    {
        const cTutorial* tutorial = visit().askAfter<cTutorial>();
        // While a tutorial tip is up the whole band stands still: neither the state machines nor
        // the rest and silence timers advance.
        if (tutorial && tutorial->getCurrentTip())
            return;
        mMachine.update(_seconds);
        // The money is compared in every frame, not only on payday, so the tips follow it. With a
        // salary of 50 they appear at 49 and go again at 50.
        const tez::Bool shortOfMoney = visitProgress::getMoney(visit()) < getSalary();
        std::vector<cGamePersonal*> band{this};
        for (tez::UInt i = 0; i < mPlayers.size(); ++i)
            if (cGamePersonal* player = getBandPlayer(i))
                band.push_back(player);
        for (cGamePersonal* member : band)
        {
            // Asking whether the tip is shown limits the calls to the frames in which something
            // changes, and brings a player who joined later into line with the others.
            if (shortOfMoney && !member->isNeedMoneyTipShown())
                member->showNeedMoneyTip();
            else if (!shortOfMoney && member->isNeedMoneyTipShown())
                member->hideNeedMoneyTip();
        }
        for (tez::UInt i = 0; i < mPlayers.size(); ++i)
        {
            cGamePersonal* player = getBandPlayer(i);
            if (!player)
                continue;
            mPlayers[i].mMachine->update(_seconds);
            // A player held while it stands on its stage counts as a click on the band. This
            // repeats in each frame of the hold, and once the performance has begun onClick
            // refuses the repeats.
            if (player->isHeld() && onStage(*player) && !isWalking(*player))
                onClick();
        }
        cGamePersonal::process(_seconds);
        if (mResting)
        {
            mRestTimer -= _seconds;
            if (mRestTimer <= 0.0f)
            {
                // Cut to zero so that the tip below does not show a negative time in the last
                // frame of the rest.
                mRestTimer = 0.0f;
                mResting = false;
            }
            if (mRestTip)
                mRestTip->setTime(formatMinSec(mRestTimer));
        }
        // The timer runs only without a sound handle. With one, the performance ends through
        // soundStopped instead.
        if (mPlaying && !mMelodySound)
        {
            mSilentTimer -= _seconds;
            if (mSilentTimer <= 0.0f)
                endPerformance();
        }
        // The handle of a melody that ended goes outside its own event.
        if (!mPlaying && mMelodySound)
            releaseMelody();
        // Comes after the machines were updated, so a member whose state ended in this frame can
        // get the next one at once.
        checkJob();
    }
    catch (...)
    {
        tez::rethrowTraced("cMusician::process");
    }
}

void cMusician::mouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info)
{
    try
    {
        cGamePersonal::mouseReleased(_event, _button, _info);
        onClick();
    }
    catch (...)
    {
        tez::rethrowTraced("cMusician::mouseReleased");
    }
}

// ---- Stage -------------------------------------------------------------------

const sPoleCell* cMusician::stageCell(const cGamePersonal& _member)
{
    // Each member's stage is the preferred end cell of its own config; without a config there is
    // no stage and the result is null.
    const sPersonalConfig* config = _member.getConfig();
    return config ? personageStates::cellAt(_member.visit(), sCellPoint{config->mPreferEndCellX, config->mPreferEndCellY})
                  : nullptr;
}

tez::Bool cMusician::onStage(const cGamePersonal& _member)
{
    const sPoleCell* stage = stageCell(_member);
    // Cells are compared by address. The null test matters: a member on no cell whose stage is
    // unknown would otherwise pass as being in place.
    return stage && _member.getCellPos() == stage;
}

tez::Bool cMusician::isWalking(const cGamePersonal& _member)
{
    return _member.isPlayingMoveAnimation();
}

// Attaches the instrument once; the flag turns away repeated calls. It is set even when there is
// no mesh, so the member counts as equipped and checkJob does not try again in every frame.
void cMusician::takeInstrument(cGamePersonal& _member)
{
    if (_member.isInstrumentAttached())
        return;
    if (!_member.getInstrumentMesh().empty())
        _member.attachToBone(_member.getInstrumentBone(), _member.getInstrumentMesh(),
                             _member.getInstrumentMaterial(), tez::Vector3::ZERO);
    _member.setInstrumentAttached(true);
}

void cMusician::putInstrumentAway(cGamePersonal& _member)
{
    // The bones are cleared only if takeInstrument ran before, so other calls leave them alone.
    if (_member.isInstrumentAttached())
        _member.detachFromBones();
    _member.setInstrumentAttached(false);
}

// Gives the musician and its players something to do when their machines are empty. It returns
// true while the musician is off its stage with an empty machine, whether it sets off or has to
// wait, and false otherwise.
tez::Bool cMusician::checkJob()
{
    try
    {
        if (!isVisible())
            return false;
        onShopLevelChanged();
        const sPoleCell* stage = stageCell(*this);
        if (!mMachine.getCurrent() && stage && getCellPos() != stage)
        {
            iCafe& cafe = visit().get<iCafe>();
            const tez::Bool apart = cafe.keepPersonalApart(this);
            // The walk starts only when neither the café's staff nor the band is in the way. If
            // either is, no state is pushed and the next frame tries again.
            if (!apart && !keepApartFromBand(this))
                mMachine.pushState(std::make_unique<cPersonageStateMove<cMusician>>(this, stage));
            // Leaving here also postpones the idle states of the players below to a later frame.
            return true;
        }
        // The instrument flag makes this happen once per arrival: takeInstrument sets it, and
        // goOut and startDay clear it, after which the click tip can be shown again.
        if (stage && getCellPos() == stage && !isInstrumentAttached())
        {
            sTut(visit().askAfter<cTutorial>(), kClickTip).showOnActor(this);
            takeInstrument(*this);
        }
        if (!mMachine.getCurrent())
            mMachine.pushState(std::make_unique<cPersonageStateIdle<cMusician>>(this, getAnimationAngle()));
        for (tez::UInt i = 0; i < mPlayers.size(); ++i)
        {
            cGamePersonal* player = getBandPlayer(i);
            cActorStateMachine<cGamePersonal>* machine = mPlayers[i].mMachine.get();
            // The player is tested first because a slot without a member has no machine to ask.
            if (!player || machine->getCurrent())
                continue;
            // The singer has no instrument: the microphone stands for it.
            if (i == 0 && onStage(*player))
                takeInstrument(*player);
            machine->pushState(std::make_unique<cPersonageStateIdle<cGamePersonal>>(player, player->getAnimationAngle()));
        }
        return false;
    }
    catch (...)
    {
        tez::rethrowTraced("cMusician::checkJob");
    }
}

// Brings in the players that the current shop level calls for. checkJob calls it in every frame,
// so it must bear repetition: a player who is busy, on its stage or too close to another member is
// passed over.
void cMusician::onShopLevelChanged()
{
    try
    {
        // A band on its way out does not come back in.
        const cActorState<cMusician>* current = mMachine.getCurrent();
        if (dynamic_cast<const cPersonageStateMoveOut<cMusician>*>(current) ||
            dynamic_cast<const cPersonageStateFired<cMusician>*>(current))
            return;
        for (tez::UInt i = 0; i < mPlayers.size(); ++i)
        {
            cGamePersonal* player = getBandPlayer(i);
            // The level test is the same as in getBandPlayer, so null here means that the player
            // was not loaded. The flag is shared by both slots, so one warning is logged even if
            // both players are missing.
            if (!player && getShopLevel() > tez::Int(i) && !mMissingPlayerWarned)
            {
                tez::log::warning(getName() + "'s band of " + std::to_string(getShopLevel()) +
                                  " lacks its player " + std::to_string(i + 1) + ": it plays without");
                mMissingPlayerWarned = true;
            }
            cActorStateMachine<cGamePersonal>* machine = mPlayers[i].mMachine.get();
            if (!player || machine->getCurrent() || onStage(*player) || keepApartFromBand(player))
                continue;
            player->setVisible(true, true);
            player->setEnabled(true, true);
            // The players take over the musician's level record, so the band shares one level.
            if (const sPersonalLevelConfig* level = getLevelConfig())
                player->setLevelConfig(level->mId);
            const sPoleCell* stage = stageCell(*player);
            // Outside opening hours the player is shown where it is but is not sent to the stage.
            if (personageStates::regime(visit()) == cCafeRegime::REGIME_OPEN && stage)
                machine->pushState(std::make_unique<cPersonageStateMove<cGamePersonal>>(player, stage));
        }
        if (getShopLevel() >= 2 && mMicrophone)
        {
            mMicrophone->setVisible(true, true);
            mMicrophone->setEnabled(true, true);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cMusician::onShopLevelChanged");
    }
}

// Tells whether _member must wait because another member is within kBandSpacing, and records the
// answer on it. Members already waiting are not counted, or two close together would block each
// other for good. If A is asked first, it waits for B; when B is asked, A is skipped and B may go.
tez::Bool cMusician::keepApartFromBand(cGamePersonal* _member)
{
    const cGamePersonal* band[] = {this, getBandPlayer(0), getBandPlayer(1)};
    for (const cGamePersonal* other : band)
    {
        if (!other || other == _member)
            continue;
        if (other->getPosition().distance(_member->getPosition()) <= kBandSpacing && !other->isKeptApart())
        {
            _member->setKeptApart(true);
            return true;
        }
    }
    _member->setKeptApart(false);
    return false;
}

// ---- Performance -------------------------------------------------------------

void cMusician::onClick()
{
    try
    {
        // The refusals are tested in a fixed order, and the first that applies is the one logged.
        // Nothing has been changed by then except what the rest tip shows.
        if (isNeedMoney() || !onStage(*this) || isWalking(*this))
            return refused(isNeedMoney() ? "it waits for its salary" : "it is not in place on its stage");
        // The test of mPlaying lets a click on a band still playing after closing time go on to
        // the answer that it plays.
        if (personageStates::regime(visit()) != cCafeRegime::REGIME_OPEN && !mPlaying)
        {
            if (mRestTip)
                mRestTip->showOverText();
            return refused("the café is not open");
        }
        if (mResting)
        {
            if (mRestTip)
            {
                // The time is set before the tip appears, so that it opens with the current value.
                mRestTip->setTime(formatMinSec(mRestTimer));
                mRestTip->showRestTime();
            }
            return refused("the band rests");
        }
        if (mPlaying)
            return refused("the band plays");
        if (!canStartPlaying())
            return refused("its band is not in place:" + bandPlaces());
        // This only checks that the money is there. The salary is taken in endPerformance, so the
        // payment can still fail if the money is spent during the melody.
        if (visitProgress::getMoney(visit()) < getSalary())
            return refused("the café cannot pay the salary");
        if (cTutorial* tutorial = visit().askAfter<cTutorial>())
        {
            tutorial->finishStep(sTut(tutorial, kClickTip).mTip);
        }
        startPlaying();
    }
    catch (...)
    {
        tez::rethrowTraced("cMusician::onClick");
    }
}

void cMusician::refused(const tez::String& _why) const
{
    tez::log::verbose("Musician '" + (getConfig() ? getConfig()->mId : getName()) + "' does not play: " + _why);
}

// Lists the visible players for the log. Every entry begins with a space so that it can follow the
// colon of the message, for example " 'bass' on 3 4 walking off its stage".
tez::String cMusician::bandPlaces() const
{
    tez::String places;
    for (const sPlayer& player : mPlayers)
    {
        if (!player.mMember || !player.mMember->isVisible())
            continue;
        const sPoleCell* cell = player.mMember->getCellPos();
        places += " '" + player.mMember->getName() + "' on " +
                  (cell ? std::to_string(cell->mColumn) + " " + std::to_string(cell->mRow) : tez::String("no cell")) +
                  (isWalking(*player.mMember) ? " walking" : "") + (onStage(*player.mMember) ? "" : " off its stage");
    }
    return places;
}

void cMusician::onPlayerClicked(const cGamePersonal& _player)
{
    // The lookup goes through getBandPlayer, so a click on a player beyond the current shop level
    // has no effect.
    for (tez::UInt i = 0; i < mPlayers.size(); ++i)
        if (getBandPlayer(i) == &_player && onStage(_player) && !isWalking(_player))
            onClick();
}

tez::Bool cMusician::canStartPlaying() const
{
    if (personageStates::regime(visit()) != cCafeRegime::REGIME_OPEN || isWalking(*this) || !onStage(*this))
        return false;
    // Visibility decides here, not the shop level: a player who has not been brought in does not
    // hold up the performance, while a visible one off its stage does.
    for (const sPlayer& player : mPlayers)
        if (player.mMember && player.mMember->isVisible() && (isWalking(*player.mMember) || !onStage(*player.mMember)))
            return false;
    return true;
}

// Draws a melody from the first group for the current band size, or returns an empty name when
// there is none. The last draw is remembered as an index, not a name, so after a change of level
// it rules out the same position in the new group.
tez::String cMusician::chooseMelody()
{
    const tez::Int level = getShopLevel();
    const auto group = std::find_if(mMelodies.begin(), mMelodies.end(),
                                    [level](const sMelodyGroup& _group) { return tez::Int(_group.mLevel) == level; });
    if (group == mMelodies.end() || group->mMelodies.empty())
    {
        tez::log::warning(getName() + " has no melody for the band size " + std::to_string(level) +
                          ": the band plays without one");
        return tez::String();
    }
    const sSalaryLevel* pay = getCurrentSalaryLevel();
    // The better the pay, the more of the group's melodies are played.
    const tez::Int count = tez::Int(group->mMelodies.size());
    // With pay index 1 and five melodies n is min(2, 5) = 2, so the draw is between the first two;
    // with index 7 it is min(8, 5) = 5. Without a salary level only the first melody is left.
    const tez::Int n = std::min(tez::Int(pay ? pay->mIndex : 0) + 1, count);
    tez::Int drawn = randomInt(0, n - 1);
    // A repeat is drawn again only when there is a choice. With n = 1 the loop could not end,
    // since the only index would be the last one again.
    if (mLastMelody != -1 && n > 1)
        while (drawn == mLastMelody)
            drawn = randomInt(0, n - 1);
    mLastMelody = drawn;
    return group->mMelodies[size_t(drawn)];
}

// Starts the performance without testing whether it may; onClick has done that before.
void cMusician::startPlaying()
{
    try
    {
        const cGameDb* db = visit().askAfter<cGameDb>();
        // A negative level is raised to 0 before the conversion, because as an unsigned number it
        // would become a huge one.
        const sPersonalLevelConfig* level =
            db ? db->getPersonalLevelConfig(tez::UInt(std::max(getShopLevel(), 0)), sPersonalConfig::KIND_MUSICIAN)
               : nullptr;
        tez::UInt cheered = 0;
        if (!level)
            tez::log::warning(getName() + " has no level record for the band size " +
                              std::to_string(getShopLevel()) + ": the visitors gain nothing");
        else
        {
            for (cGameVisitor* visitor : visit().get<iCafe>().getVisitors())
            {
                // Visitors whose mood has not started get neither bonus nor tip and are left out
                // of the count in the log.
                if (!visitor->isMoodStarted())
                    continue;
                visitor->addMoodBonus(level->mMoodBonus);
                visitor->pay(level->mPay);
                ++cheered;
            }
        }
        // Must be set before the sound gets its listener: endPerformance ignores an end reported
        // while mPlaying is false, and then neither rest nor salary would follow.
        mPlaying = true;
        const tez::String melody = chooseMelody();
        // A handle from the melody before may still be here if process has not dropped it yet.
        releaseMelody();
        // Set for each performance, though process counts it down only when no sound is held.
        mSilentTimer = kSilentMelodySeconds;
        tez::iSoundManager* sounds = visit().askAfter<tez::iSoundManager>();
        if (!melody.empty() && sounds)
            mMelodySound = sounds->createSound(melody, true, false);
        // Without a melody to hear the performance ends on its own timer.
        if (mMelodySound && mMelodySound->isPlaying())
            mMelodySound->setStateListener(this);
        else
            releaseMelody();
        tez::log::info("Musician '" + (getConfig() ? getConfig()->mId : getName()) + "' plays '" + melody +
                       "' for " + std::to_string(cheered) + " visitors" +
                       (level ? ", each " + moodText(level->mMoodBonus) + " s of mood and a tip of " +
                                    std::to_string(level->mPay)
                              : tez::String()));
        mMachine.switchState(std::make_unique<cPersonageStatePlay<cMusician, cMusician>>(this, this));
        startBandPlaying();
        visit().get<iQuestEvents>().incrementTask(kPlayTask, nullptr, 0);
        duckMusic();
    }
    catch (...)
    {
        tez::rethrowTraced("cMusician::startPlaying");
    }
}

void cMusician::startBandPlaying()
{
    for (tez::UInt i = 0; i < mPlayers.size(); ++i)
    {
        cGamePersonal* player = getBandPlayer(i);
        // A player still walking is left out, so that its walk is not replaced by the playing
        // state.
        if (player && !isWalking(*player))
            mPlayers[i].mMachine->switchState(std::make_unique<cPersonageStatePlay<cGamePersonal, cMusician>>(player, this));
    }
}

void cMusician::soundStopped(tez::cSound* _sound)
{
    // Only the melody held now counts. A null pointer or a late report from another sound must not
    // end the performance.
    if (_sound && mMelodySound && _sound == mMelodySound.get())
        endPerformance();
}

void cMusician::endPerformance()
{
    try
    {
        // The end may be reported by the sound or by the silent timer; this test lets it count
        // once, so the salary is not paid twice.
        if (!mPlaying)
            return;
        mPlaying = false;
        mResting = true;
        mRestTimer = tez::Float(getTimeToRest());
        // The handle itself goes with the next frame, outside its own event.
        if (mMelodySound)
            mMelodySound->setStateListener(nullptr);
        restoreMusic();
        tez::log::info("Musician '" + (getConfig() ? getConfig()->mId : getName()) + "' rests for " +
                       std::to_string(getTimeToRest()) + " s");
        // One call settles the whole band, and it comes after the flags and the volume, so a
        // failed payment still leaves the band resting and the music restored.
        paySalary();
    }
    catch (...)
    {
        tez::rethrowTraced("cMusician::endPerformance");
    }
}

// The listener is removed before the stop. Otherwise stopping could report back to soundStopped
// and a melody broken off would bring a rest and a salary.
void cMusician::releaseMelody()
{
    if (!mMelodySound)
        return;
    mMelodySound->setStateListener(nullptr);
    mMelodySound->stop();
    mMelodySound.reset();
}

void cMusician::duckMusic()
{
    iSavedMusicVolume& saved = visit().get<iSavedMusicVolume>();
    tez::iSoundManager* sounds = visit().askAfter<tez::iSoundManager>();
    // A second call must not get further: it would save the lowered volume as the one to restore.
    if (!sounds || mMusicDucked)
        return;
    const tez::Float volume = sounds->getMusicVolume();
    saved.setSavedMusicVolume(volume);
    // Never louder than the player set it.
    sounds->setMusicVolume(std::min(volume, kDuckedMusicVolume));
    mMusicDucked = true;
}

void cMusician::restoreMusic()
{
    if (!mMusicDucked)
        return;
    // Cleared first, so that the destructor and onRemovedFromScene can call this again without
    // overwriting a volume the player has changed since.
    mMusicDucked = false;
    iSavedMusicVolume& saved = visit().get<iSavedMusicVolume>();
    tez::iSoundManager* sounds = visit().askAfter<tez::iSoundManager>();
    if (sounds)
        sounds->setMusicVolume(saved.getSavedMusicVolume());
}

tez::String cMusician::formatMinSec(tez::Float _seconds)
{
    return "[" + timeToString(_seconds) + "]";
}

// ---- Pay and day ---------------------------------------------------------------

tez::Bool cMusician::paySalary()
{
    try
    {
        // The base class settles the salary with this one call. The players are not paid
        // separately; their tips just show the same result as the musician's.
        const tez::Bool paid = cGamePersonal::paySalary();
        for (tez::UInt i = 0; i < mPlayers.size(); ++i)
        {
            cGamePersonal* player = getBandPlayer(i);
            if (!player)
                continue;
            if (!paid)
                player->showNeedMoneyTip();
            else if (player->isNeedMoneyTipShown())
                player->hideNeedMoneyTip();
        }
        return paid;
    }
    catch (...)
    {
        tez::rethrowTraced("cMusician::paySalary");
    }
}

void cMusician::onFired()
{
    try
    {
        const sPersonalConfig* config = getConfig();
        // While this state is current, onShopLevelChanged returns early and does not send the
        // players back to the stage.
        mMachine.switchState(
            std::make_unique<cPersonageStateFired<cMusician>>(this, config ? config->mId : tez::String(), true));
        for (tez::UInt i = 0; i < mPlayers.size(); ++i)
        {
            cGamePersonal* player = getBandPlayer(i);
            if (!player)
                continue;
            player->hideNeedMoneyTip();
            mPlayers[i].mMachine->switchState(
                std::make_unique<cPersonageStateFired<cGamePersonal>>(player, tez::String(), false));
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cMusician::onFired");
    }
}

void cMusician::goOut()
{
    try
    {
        setRapid(true);
        putInstrumentAway(*this);
        // An idle state is replaced by the way out; during any other state the way out is pushed
        // onto the machine instead. The players below are treated alike.
        if (isIdle())
            mMachine.switchState(std::make_unique<cPersonageStateMoveOut<cMusician>>(this));
        else
            mMachine.pushState(std::make_unique<cPersonageStateMoveOut<cMusician>>(this));
        for (tez::UInt i = 0; i < mPlayers.size(); ++i)
        {
            cGamePersonal* player = getBandPlayer(i);
            if (!player)
                continue;
            putInstrumentAway(*player);
            cActorStateMachine<cGamePersonal>& machine = *mPlayers[i].mMachine;
            if (player->isIdle())
                machine.switchState(std::make_unique<cPersonageStateMoveOut<cGamePersonal>>(player));
            else
                machine.pushState(std::make_unique<cPersonageStateMoveOut<cGamePersonal>>(player));
        }
        // Only the rest is cancelled. mPlaying is left alone, so a performance still running ends
        // through its sound or its timer.
        mResting = false;
    }
    catch (...)
    {
        tez::rethrowTraced("cMusician::goOut");
    }
}

void cMusician::startDay()
{
    try
    {
        cGamePersonal::startDay();
        // With the instruments put away, checkJob hands them out again when the members stand on
        // their stage.
        putInstrumentAway(*this);
        for (tez::UInt i = 0; i < mPlayers.size(); ++i)
        {
            cGamePersonal* player = getBandPlayer(i);
            if (!player)
                continue;
            putInstrumentAway(*player);
            player->setVisible(true, true);
            player->setEnabled(true, true);
        }
        // The band begins the day rested, whatever was left of the rest from the day before.
        mRestTimer = 0.0f;
        mResting = false;
        setVisible(true, true);
        setEnabled(true, true);
    }
    catch (...)
    {
        tez::rethrowTraced("cMusician::startDay");
    }
}

void cMusician::setRapid(tez::Bool _on)
{
    cGamePersonal::setRapid(_on);
    // This reaches only the players of the current shop level; one who joins later keeps its own
    // setting.
    for (tez::UInt i = 0; i < mPlayers.size(); ++i)
        if (cGamePersonal* player = getBandPlayer(i))
            player->setRapid(_on);
}

void cMusician::placeAtEntrance()
{
    try
    {
        cGamePersonal::placeAtEntrance();
        if (const cGamePole* pole = visit().askAfter<cGamePole>())
            for (sPlayer& player : mPlayers)
                if (player.mMember)
                    player.mMember->setCellPos(pole->getEnterPoint().mX, pole->getEnterPoint().mY);
        // Must follow the moves above, because it judges by the members' cells and the distances
        // between them.
        onShopLevelChanged();
    }
    catch (...)
    {
        tez::rethrowTraced("cMusician::placeAtEntrance");
    }
}

void cMusician::onRemovedFromScene()
{
    try
    {
        // A musician taken off stops playing, unpaid for the melody broken off.
        mPlaying = false;
        // The flags are cleared directly and not through endPerformance, which would start a rest
        // and pay the salary.
        mResting = false;
        releaseMelody();
        restoreMusic();
        // The slots are used directly so that a player is hidden even if the shop level no longer
        // includes it.
        for (sPlayer& player : mPlayers)
        {
            if (!player.mMember)
                continue;
            player.mMember->setVisible(false, true);
            player.mMember->setEnabled(false, true);
        }
        // The stage keeps no microphone of a band that has gone.
        if (mMicrophone)
        {
            mMicrophone->setVisible(false, true);
            mMicrophone->setEnabled(false, true);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cMusician::onRemovedFromScene");
    }
}

// ---- Save ----------------------------------------------------------------------

void cMusician::serialize(iArch& _arch)
{
    try
    {
        cGamePersonal::serialize(_arch);
        for (sPlayer& player : mPlayers)
        {
            cGamePersonal* section = player.mMember ? player.mMember : player.mStandIn;
            if (section)
                section->cGamePersonage::serialize(_arch);
        }
        // The rest applies only after a successful read with the musician visible; writing ends
        // here, and so does a failed read.
        if (!_arch.isReading() || _arch.hasFailed() || !isVisible())
            return;
        for (tez::UInt i = 0; i < mPlayers.size(); ++i)
        {
            cGamePersonal* player = getBandPlayer(i);
            if (!player)
                continue;
            // The players' level is set again from the musician's record, as onShopLevelChanged
            // does when it brings them in.
            if (const sPersonalLevelConfig* level = getLevelConfig())
                player->setLevelConfig(level->mId);
            player->setVisible(true, true);
            player->setEnabled(true, true);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cMusician::serialize");
    }
}
