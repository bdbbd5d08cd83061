/*
 * Sets a café visitor up from its XML description, runs its frame, answers the player's clicks and
 * keeps the rules of its group, wishes and meals. loadXML fills the speeds, animations, sounds,
 * click masks and eating props that later calls read, and setCustomer adds the kind, without which
 * the turning speed is 0 and no wishes are drawn. Questions about the group are answered afresh on
 * each call by walking the café's visitor list and comparing group indices. The shared state is
 * the order, the received recipes and mIsSatisfied: a click takes the order first, later clicks
 * hand products over, and the bubbles are then set from those flags.
 */
#include "Game/scene/cGameVisitor.h"

#include "Data/cGameDb.h"
#include "Data/gameDbXml.h"
#include "Data/randomInt.h"
#include "Data/sCustomerConfig.h"
#include "Data/sCustomerGroupConfig.h"
#include "Data/sPoleCell.h"
#include "Game/cCafeVisit.h"
#include "Game/cTutorial.h"
#include "Game/cWishGenerator.h"
#include "Game/cafeActors.h"
#include "Game/playRandomSound.h"
#include "Game/sTut.h"
#include "Game/scene/cGameDevice.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/iPlayerHand.h"
#include "Game/scene/iVisitorHooks.h"
#include "Game/scene/iCafeViews.h"
#include "Game/scene/iVisitorBubbles.h"
#include "Game/scene/sActionPoint.h"
#include "ui/views/uiTextLine.h"
#include "utils/tezCallStack.h"
#include "utils/tezLog.h"

#include <OgreMaterial.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

using tez::Bool;
using tez::Float;
using tez::String;
using tez::UInt;

namespace
{
    // The description's attributes of the animations, in eAnimation order.
    const std::array<const char*, cGameVisitor::ANIMATION_COUNT> kAnimationAttributes{
        "OcupyTableAnimation", "OcupyBarSeatAnimation", "MakeOrderAnimation", "MakeOrderAnimationTable",
        "EatingCofeeAnimation", "EatingTortAnimation", "EatingIcecreamAnimation", "FreeTableAnimation",
        "FreeBarSeatAnimation", "PayAnimation", "PayAnimationTable", "HelloAnimation", "SeatHelloAnimation"};
    // The elements of "Sounds", in eSound order.
    const std::array<const char*, cGameVisitor::SOUND_COUNT> kSoundElements{
        "Click", "MakeOrder", "AccetOrderFrustrated", "LeavingBadMood", "SayHello",
        "Thanks", "SayBye", "BadMood", "AccetWrongOrder"};

    // The "path" of every child of _list, in child order.
    std::vector<String> loadSoundList(tez::iXml& _list)
    {
        std::vector<String> paths;
        gamedb::forEachChild(_list, [&paths](tez::iXml& _sound, UInt) {
            // Declared inside the lambda, so each child starts from an empty path and cannot
            // inherit the one before it.
            String path;
            gamedb::readRaw(_sound, "path", path);
            paths.push_back(path);
        });
        return paths;
    }

    // "Warning: " + the description's name + _what.
    void descriptionWarning(const tez::iXml& _xml, const String& _what)
    {
        tez::log::warning("Visitor description '" + _xml.getDocumentName() + "': " + _what);
    }

    // The tasks of a visitor that has got up from its seat.
    Bool isOnItsWayOut(const String& _task)
    {
        return _task == "out" || _task == "free_action_point";
    }
}

cGameVisitor::cGameVisitor(const String& _name, cCafeVisit& _visit) : cGamePersonage(_name, _visit), mGroupInfoLabel(makeGroupInfoLabel())
{
}

cGameVisitor::~cGameVisitor() = default;

void cGameVisitor::setArrived(Bool _arrived)
{
    try
    {
        mArrived = _arrived;
        // The bubbles are views: without the café's views (a café run without its screens) there are none.
        iCafeViews& views = visit().get<iCafeViews>();
        // The bubbles are made once, on the first arrival. Calling this again with true keeps
        // them, and calling it with false does not destroy them but only applies the current
        // visibility again.
        if (_arrived && !mBubbles)
            mBubbles = views.makeVisitorBubbles(*this);
        if (mBubbles)
            mBubbles->setShown(isVisible());
    }
    catch (...)
    {
        tez::rethrowTraced("void cGameVisitor::setArrived(tez::Bool _arrived)");
    }
}

void cGameVisitor::setVisible(Bool _visible, Bool _cascade)
{
    // The base goes first because the bubbles follow isVisible(), the actor's resulting state, and
    // not the _visible passed in.
    cGamePersonage::setVisible(_visible, _cascade);
    if (mBubbles)
        mBubbles->setShown(isVisible());
}

UInt cGameVisitor::getType() const
{
    return TYPE_VISITOR;
}

void cGameVisitor::loadXML(tez::iXml* _xml)
{
    try
    {
        cGamePersonage::loadXML(_xml);
        tez::iXml& xml = *_xml;
        Float rotSpeed = 360.0f;
        gamedb::read(xml, "Speed", mSpeedFactor);
        gamedb::read(xml, "RotSpeed", rotSpeed);
        // The description gives degrees and the visitor keeps radians: the default 360 becomes
        // about 6.283 per second.
        mRotSpeed = Ogre::Degree(rotSpeed).valueRadians();
        for (size_t i = 0; i < kAnimationAttributes.size(); ++i)
        {
            gamedb::readRaw(xml, kAnimationAttributes[i], mAnimations[i]);
            if (mAnimations[i].empty())
                descriptionWarning(xml, String("no ") + kAnimationAttributes[i]);
        }
        gamedb::read(xml, "PayOffset", mPayOffset);
        loadSounds(xml);
        setPickable(true, true);
        // Copied once the actor is pickable, so that the walking mask can be told from the seat
        // masks loaded next.
        mWalkMask = getMask();
        loadMasks(xml);
        loadEatingConfig(xml);
        cloneMaterials();
        // On the private material, so that the visitors of one figure may
        // wear different textures.
        loadTexture(xml);
    }
    catch (...)
    {
        tez::rethrowTraced("void cGameVisitor::loadXML(tez::iXml* _xml)");
    }
}

void cGameVisitor::loadSounds(tez::iXml& _xml)
{
    tez::iXml* sounds = gamedb::child(_xml, "Sounds");
    if (!sounds)
    {
        descriptionWarning(_xml, "no Sounds");
        return;
    }
    // The index ties the two lists together: element i of kSoundElements fills mSounds[i], so a
    // new eSound value needs its element at the same place. A missing list leaves that entry empty
    // and loading goes on.
    for (size_t i = 0; i < kSoundElements.size(); ++i)
    {
        if (tez::iXml* list = gamedb::child(*sounds, kSoundElements[i]))
            mSounds[i] = loadSoundList(*list);
        else
            descriptionWarning(_xml, String("no ") + kSoundElements[i] + " sounds");
    }
    if (tez::iXml* decline = gamedb::child(*sounds, "Decline"))
        mDeclineSounds = loadSoundList(*decline);
    else
        descriptionWarning(_xml, "no Decline sounds");
}

void cGameVisitor::loadTexture(tez::iXml& _xml)
{
    tez::iXml* textures = gamedb::child(_xml, "Textures");
    if (!textures)
        return;
    const UInt count = textures->getChildCount();
    String path;
    tez::iXml* chosen = nullptr;
    // The index is drawn from 0 to count - 1, so 3 children give the bounds 0 and 2. With no
    // children the draw is skipped, as its upper bound would be -1, and child 0 is asked for
    // instead.
    if (textures->getChild(count > 0 ? UInt(randomInt(0, tez::Int(count) - 1)) : 0, chosen) && chosen)
        gamedb::readRaw(*chosen, "path", path);
    Ogre::Material* material = getMaterial().get();
    Ogre::Technique* technique = material ? material->getTechnique(0) : nullptr;
    // Each step runs only if the one before it gave something, and the pass and texture unit
    // counts are checked first because Ogre expects an index in range.
    Ogre::Pass* pass = technique && technique->getNumPasses() > 0 ? technique->getPass(0) : nullptr;
    if (!pass || pass->getNumTextureUnitStates() == 0)
    {
        descriptionWarning(_xml, "Textures for a figure whose material has no texture unit");
        return;
    }
    pass->getTextureUnitState(0)->setTextureName(path);
}

void cGameVisitor::loadMasks(tez::iXml& _xml)
{
    if (tez::iXml* seatMasks = gamedb::child(_xml, "SeatMasks"))
    {
        // The place in the description decides the angle: getSeatMask uses child 0 for 180
        // degrees, 1 for 0, 2 for 90 and 3 for the rest. Children past the fourth are not read.
        for (UInt i = 0; i < kSeatMaskCount; ++i)
        {
            tez::iXml* mask = nullptr;
            if (seatMasks->getChild(i, mask) && mask)
                loadMask(*mask, mSeatMasks[i]);
            else
                descriptionWarning(_xml, "SeatMasks has no mask " + std::to_string(i));
        }
    }
    else
        descriptionWarning(_xml, "no SeatMasks");
    if (tez::iXml* stayMask = gamedb::child(_xml, "StayMask"))
        loadMask(*stayMask, mStayMask);
    else
        descriptionWarning(_xml, "no StayMask");
}

void cGameVisitor::loadEatingConfig(tez::iXml& _xml)
{
    tez::iXml* eating = gamedb::child(_xml, "EatingConfig");
    if (!eating)
        return;
    gamedb::forEachChild(*eating, [this](tez::iXml& _entry, UInt) {
        String recipe;
        // A new prop for each entry, so one without "LeftHand" falls back to the right hand
        // whatever the entry before it said.
        sEatingProp prop;
        gamedb::readRaw(_entry, "Recipe", recipe);
        gamedb::readRaw(_entry, "Material", prop.mMaterial);
        gamedb::readRaw(_entry, "Mesh", prop.mMesh);
        gamedb::read(_entry, "LeftHand", prop.mLeftHand);
        mEatingConfig[recipe] = prop;
    });
}

const sEatingProp* cGameVisitor::findEatingProp(const String& _recipeId) const
{
    // find() is used so that asking for an unknown recipe adds no entry. The pointer handed out
    // stays valid as other recipes are added, since std::map does not move its elements.
    const auto found = mEatingConfig.find(_recipeId);
    return found == mEatingConfig.end() ? nullptr : &found->second;
}

const cGameActor::sClickMask& cGameVisitor::getSeatMask(const sActionPoint& _point) const
{
    // The role is a set of bits and is tested before the angle, so a board point gives the
    // standing mask whichever way it faces. The angles below are compared exactly and not
    // normalised: 360 does not count as 0 and ends at the fourth mask.
    if (_point.role & sActionPoint::ROLE_BOARD)
        return mStayMask;
    if (_point.angle == 180.0f)
        return mSeatMasks[0];
    if (_point.angle == 0.0f)
        return mSeatMasks[1];
    if (_point.angle == 90.0f)
        return mSeatMasks[2];
    return mSeatMasks[3];
}

void cGameVisitor::process(Float _seconds)
{
    try
    {
        // Done before the pause check, so the label keeps up with the visitor even while the
        // tutorial holds the café.
        updateGroupInfo();
        const cTutorial* tutorial = visit().askAfter<cTutorial>();
        if (tutorial && tutorial->isPaused())
        {
            // Calling tStorage directly with 0 seconds passes over the walking character's own
            // step, and the return keeps the mood clock, the entrance check and the check for a
            // visitor ahead from running during the pause.
            tStorage::process(0.0f);
            return;
        }
        cGamePersonage::process(_seconds);
        processMood();
        giveWayToTutorial();
        // Comes after the base's step, so the distance to the entrance is measured from this
        // frame's position.
        checkNext();
        iCafe& cafe = visit().get<iCafe>();
        cafe.isVisitorAhead(this);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::process");
    }
}

void cGameVisitor::checkNext()
{
    try
    {
        const cGamePole* pole = visit().askAfter<cGamePole>();
        iCafe& cafe = visit().get<iCafe>();
        if (!mEntrancePending || !pole)
            return;
        const sPoleCell* entrance = pole->getCell(pole->getEnterPoint().mX, pole->getEnterPoint().mY);
        // This is the straight distance to the entrance cell, not the length of the path walked.
        // With the default 4.3 a visitor at 4.2 keeps the next one out and is asked again next
        // frame; without a floor or an entrance cell it stays pending.
        if (!entrance || getPosition().distance(tez::Vector3(entrance->mX, entrance->mY, entrance->mZ)) < mEntranceDistance)
            return;
        cafe.allowNextVisitor(true);
        // Cleared so that the next visitor is let in once only, even if this one passes the
        // entrance again on its way out.
        mEntrancePending = false;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::checkNext");
    }
}

void cGameVisitor::mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info)
{
    try
    {
        cGamePersonage::mousePressed(_event, _button, _info);
        cTutorial* tutorial = visit().askAfter<cTutorial>();
        if (tutorial && tutorial->isPaused())
            return;
        const sTut getOrder(tutorial, "get_order");
        const sTut giveTask(tutorial, "give_task");
        if (!giveTask.isDone())
        {
            const sTutorialTip* current = tutorial ? tutorial->getCurrentTip() : nullptr;
            // The give step passes the click and ends only when the hand
            // hands the products over (below).
            if (current && current == getOrder.mTip)
                tutorial->finishStep(getOrder.mTip);
            else if (!(current && current == giveTask.mTip))
                return;
        }
        // The visitor refused a product of the hand: its decline sounds, not its click.
        Bool refused = false;
        const String& task = getTask().mName;
        if (task == "wait_table")
            showWaitingTableTip(true);
        // A visitor in "make_order" is let in only when the player took its order; if a staff
        // member did, the click cannot hand products over.
        if (task == "wait_make_order" || task == "hello" || (task == "make_order" && mOrderTaken && mOrderTaker == kPlayer) ||
            task == "wait_food" || task == "eating")
        {
            const iCafe& cafe = visit().get<iCafe>();
            const sTut componentOrder(tutorial, "component_order");
            const sTut clickHand(tutorial, "click_hand");
            if (componentOrder.canShow() && cafe.findDeviceByConfigName("syrup_chocolate"))
                componentOrder.showOnActor(this);
            if (clickHand.canShow() && cafe.findDeviceByConfigName("fridge_milk"))
                clickHand.showOnActor(this);
            // The first click only claims the order for the player. It returns at once, so that a
            // product already in the hand is not given by the same click; the next click gets past
            // this test and reaches the hand.
            if (task == "wait_make_order" && !(mOrderTaken && mOrderTaker == kPlayer))
            {
                mOrderTaker = kPlayer;
                mOrderTaken = true;
                mConversationStarted = true;
                showMoodTip(false);
                showWishTip(true);
                return;
            }
            // Visitor hooks that stand in for the player's hand serve in its place.
            const iVisitorHooks& hooks = visit().get<iVisitorHooks>();
            if (hooks.serves())
                hooks.serve(*this);
            else if (visit().get<iPlayerHand>().acquire(*this, refused))
            {
                if (tutorial && tutorial->getCurrentTip() == giveTask.mTip)
                    tutorial->finishStep(giveTask.mTip);
                showMoodTip(false);
                // mIsSatisfied is read after the handover and so already counts the product just
                // given: a visitor with wishes left keeps its bubble, one given its last wish
                // loses it.
                showWishTip(!mIsSatisfied);
                showStaffIcon(!mIsSatisfied);
                return;
            }
            // Reached when the hooks served or the hand gave nothing. The hooks' branch does not
            // return, so a visitor they have just satisfied has its bubbles cleared here.
            if (mIsSatisfied)
            {
                showMoodTip(false);
                showWishTip(false);
                showStaffIcon(false);
            }
        }
        // The fallback for a click that handed nothing over. After a refusal the wishes still
        // show, but without the click sound.
        if (mActionPoint && mActionPoint->occupied == sActionPoint::SEATED && !mIsSatisfied)
        {
            showMoodTip(false);
            showWishTip(true);
            if (!refused)
                playRandomSound(visit().askAfter<tez::iSoundManager>(), mSounds[SOUND_CLICK]);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::mousePressed");
    }
}

Float cGameVisitor::getSpeed() const
{
    // mSpeed is the value that changes with the pace: slowed to 0.2 with a description factor of
    // 1.5, the visitor walks at 0.3.
    return mSpeed * mSpeedFactor;
}

Float cGameVisitor::getRotSpeed() const
{
    // The kind's value is a plain multiplier of the description's radians: 0.5 with the default
    // 360 degrees gives about 3.14, or 180 degrees per second. Without a kind the result is 0.
    return (mCustomer ? mCustomer->mRotSpeed : 0.0f) * mRotSpeed;
}

void cGameVisitor::setCustomer(const sCustomerConfig* _customer)
{
    // The record is kept by pointer and read again later, so it must outlive its use here. Setting
    // a kind also overwrites a slow speed given through setCurrentSpeed.
    mCustomer = _customer;
    mNormalSpeed = _customer ? _customer->mSpeed : 0.0f;
    mSpeed = mNormalSpeed;
}

std::vector<cGameVisitor*> cGameVisitor::sameGroup()
{
    // Visitors that came alone share index 0, so scanning for it would gather strangers into one
    // group.
    if (mGroupIndex == kNoGroup)
        return {this};
    std::vector<cGameVisitor*> group;
    const iCafe& cafe = visit().get<iCafe>();
    for (cGameVisitor* visitor : cafe.getVisitors())
        if (visitor->mGroupIndex == mGroupIndex)
            group.push_back(visitor);
    return group;
}

std::vector<cGameVisitor*> cGameVisitor::groupWithRecords() const
{
    std::vector<cGameVisitor*> group;
    const iCafe& cafe = visit().get<iCafe>();
    // The record is required because the index alone would also match every lone visitor when this
    // one has index 0. This visitor is found through the café's list too, so one not in that list
    // gets a result without itself.
    for (cGameVisitor* visitor : cafe.getVisitors())
        if (visitor == this || (visitor->mGroup && visitor->mGroupIndex == mGroupIndex))
            group.push_back(visitor);
    return group;
}

void cGameVisitor::decline(Bool _withSound)
{
    try
    {
        // The members are collected before anything changes, so the loop does not depend on the
        // café's list while they start to leave. Each member is handled directly and not through
        // its own decline, which would go round the group again.
        for (cGameVisitor* member : groupWithRecords())
        {
            member->removeTableOrders();
            cafeActors::runTask("out", member);
            member->release();
            if (_withSound)
                playRandomSound(member->visit().askAfter<tez::iSoundManager>(),
                                member->mSounds[SOUND_LEAVING_BAD_MOOD]);
        }
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::decline");
    }
}

Bool cGameVisitor::isGroupFreeFor(const cGamePersonal* _staff) const
{
    if (mGroupIndex == kNoGroup)
        return true;
    // The visitor's own staff member is checked first, which settles the answer without a scan. In
    // a group where one member is served by A, A gets true and B gets false; a null _staff gets
    // true only while nobody serves any of them.
    if (mStaff && mStaff != _staff)
        return false;
    const iCafe& cafe = visit().get<iCafe>();
    for (const cGameVisitor* visitor : cafe.getVisitors())
        if (visitor->mGroupIndex == mGroupIndex && visitor->mStaff && visitor->mStaff != _staff)
            return false;
    return true;
}

Bool cGameVisitor::isSlaveSatisfied() const
{
    try
    {
        // The master is asked like the others, so in a group of three a single unsatisfied member
        // makes this false.
        for (const cGameVisitor* member : groupWithRecords())
            if (!member->mIsSatisfied)
                return false;
        return true;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::isSlaveSatisfied");
    }
}

Bool cGameVisitor::isSlaveWaitFriends() const
{
    try
    {
        for (const cGameVisitor* member : groupWithRecords())
            if (member->getTask().mName != "wait_friend")
                return false;
        return true;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::isSlaveWaitFriends");
    }
}

Bool cGameVisitor::isMasterOut() const
{
    try
    {
        const iCafe& cafe = visit().get<iCafe>();
        for (const cGameVisitor* visitor : cafe.getVisitors())
            if (visitor->mGroupIndex == mGroupIndex && visitor->mIsMaster)
                return isOnItsWayOut(visitor->getTask().mName);
        // With no master left in the list there is nobody to wait for, so a slave is not held back
        // by one the café has already removed.
        return true;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::isMasterOut");
    }
}

void cGameVisitor::generateWishes()
{
    try
    {
        // The generator writes straight into the wishes and both counts, so wishes and received
        // count change together.
        if (mCustomer)
            cWishGenerator::generateForCustomer(visit(), *mCustomer, mWishes, mWishCount, mReceivedCount);
        const iVisitorHooks& hooks = visit().get<iVisitorHooks>();
        // Called after the draw, so the hooks see the finished wishes and may replace them through
        // setWishes. It runs without a kind too.
        hooks.onWishesDrawn(*this);
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::generateWishes");
    }
}

void cGameVisitor::setWishes(const std::array<const sRecipeConfig*, kMaxWishes>& _wishes, UInt _count)
{
    mWishes = _wishes;
    // The count is capped at the size of the array: 5 becomes 3, which keeps later loops over the
    // wishes in range.
    mWishCount = std::min(_count, kMaxWishes);
}

const sRecipeConfig* cGameVisitor::findToEat()
{
    try
    {
        for (UInt i = 0; i < mReceivedCount; ++i)
            if (!mEaten[i])
            {
                // Looking also moves the eating position: with two received and the first eaten,
                // mEatIndex becomes 1. The recipe is not marked here, so the same one comes back
                // until setEaten is called, and when nothing is left mEatIndex keeps its last
                // value.
                mEatIndex = i;
                return &mReceived[i];
            }
        return nullptr;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::findToEat");
    }
}

void cGameVisitor::setEaten(UInt _index)
{
    // An index past the received recipes is ignored, so a free place is not marked as eaten before
    // a recipe arrives there.
    if (_index < mReceivedCount)
        mEaten[_index] = true;
}

UInt cGameVisitor::getGroupSize() const
{
    // The size comes from the group's record, so it does not shrink as members leave the café.
    return mGroup ? mGroup->mCount : 0;
}

Bool cGameVisitor::hasWish(const sRecipeConfig& _recipe) const
{
    try
    {
        // Received recipes are checked first and by Id, so one receipt answers every wish for that
        // recipe: of two equal wishes, neither counts as open afterwards.
        if (hasRecipe(_recipe.mId))
            return false;
        // Entries may be null and are skipped. The second bound keeps the loop inside the array
        // whatever the count says.
        for (UInt i = 0; i < mWishCount && i < kMaxWishes; ++i)
            if (mWishes[i] && mWishes[i]->mId == _recipe.mId)
                return true;
        return false;
    }
    catch (...)
    {
        tez::rethrowTraced("cGameVisitor::hasWish");
    }
}

Bool cGameVisitor::hasRecipe(const String& _id) const
{
    for (UInt i = 0; i < mReceivedCount; ++i)
        if (mReceived[i].mId == _id)
            return true;
    return false;
}

