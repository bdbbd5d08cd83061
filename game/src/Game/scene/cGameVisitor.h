// A customer of the café: a walking character that comes alone or in a
// group (a group shares a group index other than 0; one member is its
// master, the others its slaves; a visitor alone has index 0 and is
// master), walks to a seat, orders the recipes it wishes, receives and eats
// them, pays and walks out. Staff and the player's hand serve it through its
// cServable face; its bubbles show what it wishes, the order being taken
// and its mood.
#pragma once

#include "Base/tOwnedView.h"
#include "Game/scene/cGamePersonage.h"
#include "Game/scene/cServable.h"
#include "Data/sQuestEvent.h"
#include "Data/sRecipeConfig.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace tez
{
    class cTextLine;
}

class cGameDb;
class cGameOrder;
class iVisitorBubbles;
class iArch;
struct sActionPoint;
struct sCustomerConfig;
struct sCustomerGroupConfig;
struct sCustomerMoodConfig;

// The prop a visitor holds while it eats a recipe.
struct sEatingProp
{
    tez::String mMesh;
    tez::String mMaterial;
    tez::Bool mLeftHand = false;
};

class cGameVisitor : public cGamePersonage, public cServable
{
public:
    static constexpr tez::UInt TYPE_VISITOR = 36;
    static constexpr tez::UInt kMaxWishes = 3;
    // The group index of a visitor that came alone.
    static constexpr tez::UInt kNoGroup = 0;
    // The speed of a visitor that keeps its distance from the one ahead.
    static constexpr tez::Float kSlowSpeed = 0.2f;
    // How far from the entrance cell a visitor lets the next one in.
    static constexpr tez::Float kEntranceDistance = 4.3f;
    // A plate on a visitor's table is this much smaller than on the serving table.
    static constexpr tez::Float kTableOrderScale = 0.7f;
    // How much longer a group at the head of the queue waits for a table, in seconds.
    static constexpr tez::Float kGroupWaitTime = 2.0f;
    // The bones that hold an eating prop.
    static const char* const kLeftHandBone;
    static const char* const kRightHandBone;

    // The description's animations, by the attribute that names each.
    enum eAnimation
    {
        ANIMATION_OCUPY_TABLE,       // "OcupyTableAnimation"
        ANIMATION_OCUPY_BAR_SEAT,    // "OcupyBarSeatAnimation"
        ANIMATION_MAKE_ORDER,        // "MakeOrderAnimation"
        ANIMATION_MAKE_ORDER_TABLE,  // "MakeOrderAnimationTable"
        ANIMATION_EATING_COFFEE,     // "EatingCofeeAnimation" (a recipe of type 0)
        ANIMATION_EATING_TORT,       // "EatingTortAnimation" (type 1)
        ANIMATION_EATING_ICECREAM,   // "EatingIcecreamAnimation" (type 2)
        ANIMATION_FREE_TABLE,        // "FreeTableAnimation"
        ANIMATION_FREE_BAR_SEAT,     // "FreeBarSeatAnimation"
        ANIMATION_PAY,               // "PayAnimation"
        ANIMATION_PAY_TABLE,         // "PayAnimationTable"
        ANIMATION_HELLO,             // "HelloAnimation"
        ANIMATION_SEAT_HELLO,        // "SeatHelloAnimation"
        ANIMATION_COUNT
    };
    // The description's sound lists, by the element of "Sounds" that holds
    // each ("Decline" is the servable face's).
    enum eSound
    {
        SOUND_CLICK,                   // "Click"
        SOUND_MAKE_ORDER,              // "MakeOrder"
        SOUND_ACCEPT_ORDER_FRUSTRATED, // "AccetOrderFrustrated"
        SOUND_LEAVING_BAD_MOOD,        // "LeavingBadMood"
        SOUND_SAY_HELLO,               // "SayHello"
        SOUND_THANKS,                  // "Thanks"
        SOUND_SAY_BYE,                 // "SayBye"
        SOUND_BAD_MOOD,                // "BadMood"
        SOUND_ACCEPT_WRONG_ORDER,      // "AccetWrongOrder"
        SOUND_COUNT
    };
    // The click masks of a seated visitor, by seat angle.
    static constexpr tez::UInt kSeatMaskCount = 4;

    // The group label's layout, a text line that ships hidden.
    static const char* const kGroupInfoFile;

    // Its group label comes from kGroupInfoFile; when that cannot be read
    // the label stays hidden (an error line tells so).
    explicit cGameVisitor(const tez::String& _name, cCafeVisit& _visit);

    tez::UInt getType() const override;
    // The walking character's, then the description: "Speed" (a factor of
    // the kind's speed, default 1), "RotSpeed" (degrees per second, default
    // 360, a factor of the kind's turning speed), the animations, "PayOffset",
    // the sound lists of "Sounds" (each child's "path", in order), a texture
    // drawn from the children of "Textures" for the first texture unit of
    // the entity's material, the actor made pickable with its click mask
    // kept as the walking one, the first four children of "SeatMasks" and
    // "StayMask" as click masks, "EatingConfig" (per child "Recipe",
    // "Material", "Mesh", "LeftHand"; a later recipe replaces an earlier
    // one), and last a private material. A missing animation or sound list
    // is a "Warning: " line naming the description, not a failure.
    void loadXML(tez::iXml* _xml) override;
    // Each frame: the group label first (updateGroupInfo); then nothing but
    // a still animation while the tutorial holds the café; else the running
    // task, checkNext and the café's check for a visitor just ahead, which
    // slows this one down.
    void process(tez::Float _seconds) override;
    // The player's click: while the tutorial's first service tips are not
    // done only those; a visitor waiting for a table shows that bubble; one
    // waiting for its order has it taken by the player (the first click);
    // a seated visitor still waiting shows its wishes and says so.
    void mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info) override;
    // The bubbles, the mood indicator and the staff icon are disabled.
    void disabled() override;
    // The actor's; its bubbles are drawn only while it is visible.
    void setVisible(tez::Bool _visible, tez::Bool _cascade) override;
    // The current speed (the kind's, or the slow one) times the
    // description's factor; the kind's turning speed times the description's.
    tez::Float getSpeed() const override;
    tez::Float getRotSpeed() const override;

    // ---- Kind and group ------------------------------------------------
    // The kind; its speeds become the visitor's normal and current speed.
    const sCustomerConfig* getCustomer() const { return mCustomer; }
    void setCustomer(const sCustomerConfig* _customer);
    tez::UInt getGroupNumber() const { return mGroupIndex; }
    void setGroupNumber(tez::UInt _number) { mGroupIndex = _number; }
    const sCustomerGroupConfig* getGroup() const { return mGroup; }
    // How many visitors its group has; 0 alone.
    tez::UInt getGroupSize() const;
    void setGroup(const sCustomerGroupConfig* _group) { mGroup = _group; }
    // The visitor that came alone, or the first member of its group.
    tez::Bool isMaster() const { return mIsMaster; }
    void setMaster(tez::Bool _master) { mIsMaster = _master; }

    // The group label, a developer's aid shown only when its layout shows
    // it: "g " + the group number + " m " (master) or " s " (slave) +
    // groupInfoText, then, with a group record, "count " + its size; it
    // stands at the visitor's screen position (where it has one).
    void updateGroupInfo();
    const tez::cTextLine& getGroupInfoLabel() const { return *mGroupInfoLabel; }
    // A note a developer appends to the group label; the visitor never sets it.
    tez::String groupInfoText;

    // Whether _staff may take this visitor's group: alone always; in a group
    // unless this visitor or another of its group is served by someone else.
    tez::Bool isGroupFreeFor(const cGamePersonal* _staff) const;
    // Every member of its group (with a group record, itself included) is
    // satisfied; true for none.
    tez::Bool isSlaveSatisfied() const;
    // Every member of its group (with a group record, itself included)
    // waits for its friends (task "wait_friend").
    tez::Bool isSlaveWaitFriends() const;
    // The first visitor of its group index that is master is on its way out
    // ("out" or "free_action_point"); true when there is none.
    tez::Bool isMasterOut() const;

    // The visitor gives up its visit, with its group (the members with a
    // group record): each walks out ("out") and is released from its
    // service and seat, saying so (a "LeavingBadMood" sound) with
    // _withSound.
    virtual void decline(tez::Bool _withSound);

    // ---- Arrival, seat and queue ---------------------------------------
    // An arriving visitor gets its bubbles (while the UI runs).
    virtual void setArrived(tez::Bool _arrived);
    virtual tez::Bool isArrived() const { return mArrived; }
    virtual void setLeaving(tez::Bool _leaving) { mIsLeaving = _leaving; }
    virtual tez::Bool isLeaving() const { return mIsLeaving; }
    // Walking to the seat the café gave it.
    tez::Bool isGoingToSeat() const { return mGoingToSeat; }
    void setGoingToSeat(tez::Bool _going) { mGoingToSeat = _going; }
    tez::Float getGroupWaitTime() const { return mGroupWaitTime; }
    // The visitor's place in the entrance queue; -1 when it holds none.
    tez::Int getQueuePlace() const { return mQueuePlace; }
    void setQueuePlace(tez::Int _place) { mQueuePlace = _place; }
    // Once, when it has walked mEntranceDistance (or further) from the
    // floor's entrance cell, lets the café send in the next visitor.
    void checkNext();
    tez::Bool isEntrancePending() const { return mEntrancePending; }

    // The click mask for sitting on _point: a standing point (role Board)
    // gives the standing mask; otherwise the angle: 180 the first seat mask,
    // 0 the second, 90 the third, any other the fourth.
    const sClickMask& getSeatMask(const sActionPoint& _point) const;
    // The click mask it had before it sat down.
    const sClickMask& getWalkMask() const { return mWalkMask; }

    // ---- Pace ----------------------------------------------------------
    tez::Float getNormalSpeed() const { return mNormalSpeed; }
    void setCurrentSpeed(tez::Float _speed) { mSpeed = _speed; }
    tez::Bool isSlowed() const { return mSlowed; }
    void setSlowed(tez::Bool _slowed) { mSlowed = _slowed; }

    // ---- Description ---------------------------------------------------
    const tez::String& getAnimation(eAnimation _animation) const { return mAnimations[_animation]; }
    const std::vector<tez::String>& getSounds(eSound _sound) const { return mSounds[_sound]; }
    const tez::cVector2& getPayOffset() const { return mPayOffset; }
    // The prop held while eating the recipe of that Id; null without one.
    const sEatingProp* findEatingProp(const tez::String& _recipeId) const;

    // The visitor's tasks by name, for the task registry: along the queue
    // ("moving_queue_point", "wait_queue_point"), to the seat and onto it
    // ("moving_action_point", "ocupy_action_point"), waiting seated for the
    // order to be taken ("wait_make_order"), greeting and ordering ("hello",
    // "make_order"), waiting for the food and eating it ("wait_food",
    // "eating"), paying ("pay"), waiting for its friends ("wait_friend"),
    // getting up ("free_action_point") and out of the café ("out"); a group
    // whose table is not clean waits by it ("move_to_table", "wait_table").
    // What follows the deciding tasks is nextVisitTask's rule.
    static const std::vector<std::pair<tez::String, sActorTask>>& getTaskTable();

    // ---- Wishes and received recipes -----------------------------------
    // Wished recipes (entries may be empty) and their number.
    const std::array<const sRecipeConfig*, kMaxWishes>& getWishes() const { return mWishes; }
    tez::UInt getWishCount() const override { return mWishCount; }
    // Its wishes drawn from its customer's wish list (cWishGenerator),
    // nothing received yet; nothing without a customer.
    void generateWishes();
    // The wishes drawn for it: the first _count of _wishes (at most kMaxWishes).
    void setWishes(const std::array<const sRecipeConfig*, kMaxWishes>& _wishes, tez::UInt _count);
    // The received recipes in order of receipt, whole records; the first
    // getReceivedCount are taken.
    const std::array<sRecipeConfig, kMaxWishes>& getReceived() const { return mReceived; }
    tez::UInt getReceivedCount() const override { return mReceivedCount; }
    // Records _recipe as received (with _isNew: at the next free place),
    // unless the visitor is satisfied already.
    void addGotRecipe(tez::UInt _slot, const sRecipeConfig& _recipe, tez::Bool _isNew);
    // The plates of its received recipes go from its table (it gets up,
    // gives up, or is taken out of the café).
    void removeTableOrders();
    // The plate at place _slot on its table; null for none.
    cGameOrder* getTableOrder(tez::UInt _slot) const { return _slot < kMaxWishes ? mTableOrders[_slot] : nullptr; }
    // The first received recipe not eaten yet, which becomes the one being
    // eaten; null when all are eaten.
    const sRecipeConfig* findToEat();
    tez::UInt getEatIndex() const { return mEatIndex; }
    // The received recipe at _index has been eaten.
    void setEaten(tez::UInt _index);
    // Some wish is that recipe (by Id) and no received recipe is.
    tez::Bool hasWish(const sRecipeConfig& _recipe) const;
    // Some received recipe has that Id.
    tez::Bool hasRecipe(const tez::String& _id) const;
    tez::Bool isSatisfied() const { return mIsSatisfied; }
    tez::Bool hasPaid() const { return mHasPaid; }

    // ---- Mood ----------------------------------------------------------
    // The game mode in which moods run out faster.
    static constexpr tez::Int kExpertGameMode = 2;
    // The mood starts at its best ("mood6") with a stage of random length
    // within the customer's "StageWaitTime"; the indicator is enabled and shows.
    void startMood();
    // The indicator is disabled and hidden with its bar; the mood rests.
    void stopMood();
    // One step of the mood clock, while the indicator shows its bar: the
    // frame's scaled time runs off the stage (runMoodClock).
    void processMood();
    // _seconds run off the stage ("ExpertModeMoodReductionFactor" times
    // as many in the expert mode). A stage run out, once the tutorial's
    // "give_task" is done, lowers the mood by one and starts a new one; at
    // "mood1" it starts again; from "mood2" the visitor falls to "mood1",
    // sounds its bad mood, hides the bar and declines with its group. Then
    // the indicator shows the time left. Without a mood it only counts down.
    void runMoodClock(tez::Float _seconds);
    // _seconds more (or, negative, fewer) of the stage, moving the mood one
    // level at most: reaching the stage minimum raises it ("mood6" keeps the
    // minimum), falling below 0 lowers it ("mood1" keeps the minimum).
    // Nothing without a mood.
    void addMoodBonus(tez::Float _bonus);
    // A minus icon rises; the stage left shrinks by the database's
    // "UpsetCoef" and counts as a bonus of 0.
    void upset();
    const sCustomerMoodConfig* getMood() const { return mMood; }
    // The visitor as the quests see it: its customer, group and mood names.
    sQuestEvent getQuestEvent() const;
    tez::Bool isMoodStarted() const { return mMoodStarted; }
    tez::Float getMoodTimer() const { return mMoodTimer; }
    tez::Float getMoodTime() const { return mMoodTime; }

    // ---- Payment -------------------------------------------------------
    // The tip of a product of tip factors: whole, one more when the
    // fraction is above 0.01.
    static tez::Int roundTip(tez::Float _tip);
    // The tip with the bonus of _handCount products given at once: with 2
    // or 3, trunc((money + tip) x "HandBonus2x"/"HandBonus3x") + tip + 1,
    // the coefficients _db's; without a database (null) the tip as it is.
    static tez::Int handBonus(const cGameDb* _db, tez::Int _money, tez::Int _tip, tez::Int _handCount);
    // What this visitor's visit brings: _money, the price of its wishes,
    // and _tip, the customer's "TipAmount" of it, times the mood's
    // "TipAmount" and (after a substitute) "SameProductRewardCoef",
    // rounded (roundTip), with the hand bonus; three products at once fly
    // their bonus picture from the visitor to the money counter
    // (iCafeViews::showHandBonus) and play the database's sound
    // "give3_products_bonus".
    void rewardResolve(tez::Int& _money, tez::Int& _tip) const;
    // The visitor pays: the indicator stops and the wish bubble hides; the
    // first time only, its visit (a group's: every member's) pops up over
    // it and reaches the HUD's money, and a satisfied visitor with a mood
    // gives its "ExpAmount" as experience; the log has each member's share
    // (describePayment) and the experience.
    void collectPayment();
    // The log line of what this visitor pays, _money and _tip (as
    // rewardResolve gave them): its name and kind, its wishes and its mood,
    // a substitute and how many recipes came at once when they count.
    tez::String describePayment(tez::Int _money, tez::Int _tip) const;
    // The visit's payment has been collected; a saved visitor keeps it.
    tez::Bool isPaymentCollected() const { return mPaymentCollected; }
    // Money paid outside the visit's payment: it pops up, reaches the HUD
    // and a plus icon rises.
    void pay(tez::Int _amount);
    // An icon from the layout _file rises over this visitor and every
    // member of its group that has a group record; nothing while the
    // café's views do not show it.
    void showMeltingEffect(const tez::String& _file);

    // ---- Bubbles -------------------------------------------------------
    // With _show the wish bubble shows the wishes not yet received (every
    // other visitor's hides; nothing while the order or wrong-wish bubble
    // is up, or when everything has come; held back while the tutorial
    // points at another actor); without it hides.
    void showWishTip(tez::Bool _show);
    // The order being taken shows; the hello bubble, the mood indicator and
    // the staff icon hide.
    void showOrderTip();
    // With _show the mood indicator shows the time left of the mood and its
    // face (nothing while the order or wrong-wish bubble is up); without it
    // the indicator and the staff icon hide.
    void showMoodTip(tez::Bool _show);
    // With _show the bubble of a visitor waiting for a table shows (every
    // other visitor's wish bubble, its mood indicator and staff icon hide);
    // without it hides.
    void showWaitingTableTip(tez::Bool _show);
    // The hello bubble shows or hides. It shows while a staff member greets
    // the visitor and goes when the order is told or the greeting ends.
    void showHelloTip(tez::Bool _show);
    // The callbacks of the bubbles (see iVisitorBubbles).
    void onWishTipHidden();
    void onOrderTipHidden();
    void onMoodTipShown();
    // The first substitute still to show has been shown: the next one
    // shows, or after the last the tutorial's "bad_order" tip starts on
    // the visitor when the tutorial can show it.
    void onWrongWishTipHidden();
    // With _show the mood indicator and the staff icon hide and the
    // wrong-wish bubble shows the first substitute still to show next to
    // the wish of its main product, and the visitor sounds it (nothing
    // when no wish has that product); without it the bubble hides.
    void showWrongWish(tez::Bool _show);
    // A substitute the player's hand gave is to be shown; the first of
    // them shows at once.
    void addWrongProduct(const sRecipeConfig& _recipe);
    // The substitutes still to show, first the one showing.
    const std::vector<sRecipeConfig>& getWrongProducts() const { return mWrongProducts; }
    // Its bubbles; null before it arrived and while the UI does not run.
    iVisitorBubbles* getBubbles() const { return mBubbles.get(); }

    // ---- cServable -----------------------------------------------------
    // Alone: the order is taken; in a group: any member of it is served by
    // a staff member.
    tez::Bool isServiceLocked() const override;
    // The base's, and with a staff member its icon over the mood indicator.
    void lockService(cGamePersonal* _staff) override;
    // The base's, and the staff icon hides and is disabled.
    void unlockService() override;
    // Satisfied, or the order bubble has been seen.
    tez::Bool conversationEnded() const override;
    // Its visit's.
    cPersonalTaskManager* getStaffTasks() const override;
    cTipBase* getOrderTip() const override;
    cTipBase* getWishTip() const override;
    // The wishes whose recipe has not been received, in order.
    void getWishList(std::vector<const sRecipeConfig*>& _wishes) const override;
    // Every wish that is the record _old becomes _new; the order bubble
    // shows _new and the visitor sounds frustrated.
    void changeWish(const sRecipeConfig* _old, const sRecipeConfig* _new) override;
    // Takes _recipe when it is a wish not yet received, or (_substitute) a
    // recipe of a wish's main product in its place; refuses it when
    // satisfied or without such a wish. A visitor given everything it
    // wished (a group: every member) lets its staff member go.
    tez::Bool giveRecipe(const sRecipeConfig& _recipe, tez::Bool& _substitute) override;
    // Records _recipe (addGotRecipe), reports the sale to the quests and a
    // complicated drink to the awards; satisfied once everything has come.
    void onReceiveRecipe(const sRecipeConfig& _recipe, tez::Bool _substitute) override;

    // The visitor's section of the café save (the café writes its kind
    // before it): the walking character's section (cell, task, walk);
    // group number (UInt32), group Id (String, empty for none) and whether
    // it leads (Bool); arrived and leaving (Bool); queue place (Int, -1 for
    // none); whether it holds a seat (Bool), the seat's device id (UInt32)
    // and cell; the wish count (UInt32) and the three wished recipe Ids
    // (empty for none); the received count (UInt32) and per received recipe
    // its Id, its main product's Id and whether it is eaten (Bool); the
    // mood's Id, whether it runs (Bool), the time left of its stage and the
    // stage's length (Float); whether food waits (Bool), the meals still to
    // eat (Int) and the one being eaten (UInt32); satisfied, a substitute
    // taken, paid, payment collected and visible (Bool).
    // Read after the action points: the seat must be a taken seat, the
    // queue place one of the entrance queue's, counts and times in range,
    // or the archive fails. A wish or mood the database no longer holds is
    // dropped with a warning; a received recipe it no longer holds keeps its
    // product when the database has that. Received recipes get their plates
    // back on the table. The restored task goes on from where it was saved
    // and is not started again (what has been paid stays paid); a visitor
    // eating lifts its plate and holds its prop again.
    void serialize(iArch& _arch) override;
    // The walking character's values, then the visitor's under _prefix
    // (".groupIndex", ".groupId", ".actionPointIndex", ".actionPointDevice",
    // ".isOccupyingAP", the wish and received counts and Ids, the mood, the
    // visit's flags, ".isMaster", ".isVisible"; ".configId" is written
    // only). A visitor loaded in a task whose end decides the visit sits
    // down again ("ocupy_action_point", ending at its first frame); its seat
    // is found by device id and index and taken as seated.
    void saveToProfile(const tez::String& _prefix) override;
    void loadFromProfile(const tez::String& _prefix) override;

protected:
    ~cGameVisitor() override;

private:
    // A received recipe as the save keeps it.
    struct sSavedRecipe
    {
        tez::String mRecipe;
        tez::String mProduct;
        bool mEaten = false;
    };

    // Queue: walk to the queue place, then step on, wait at the head for a
    // seat or (a group) give up after kGroupWaitTime; walking to the seat
    // and sitting down facing the point's angle; the seated wait, one
    // seated idle after another until the talk starts; out to the exit
    // cell, where the café removes the visitor.
    static void startMovingQueuePoint(cGameActor* _owner);
    static void endMovingQueuePoint(cGameActor* _owner);
    static void startWaitQueuePoint(cGameActor* _owner);
    static tez::Bool processWaitQueuePoint(cGameActor* _owner);
    static void endWaitQueuePoint(cGameActor* _owner);
    static void startMovingActionPoint(cGameActor* _owner);
    static void endMovingActionPoint(cGameActor* _owner);
    static void startOcupyActionPoint(cGameActor* _owner);
    static void endOcupyActionPoint(cGameActor* _owner);
    static void startWaitMakeOrder(cGameActor* _owner);
    static tez::Bool processWaitMakeOrder(cGameActor* _owner);
    static void endWaitMakeOrder(cGameActor* _owner);
    // Greeting: the hello bubble (with a staff member), then the order
    // told, or a meal when the food is there already.
    static void startHello(cGameActor* _owner);
    static tez::Bool processHello(cGameActor* _owner);
    static void endHello(cGameActor* _owner);
    static void startMakeOrder(cGameActor* _owner);
    static tez::Bool processMakeOrder(cGameActor* _owner);
    static void endMakeOrder(cGameActor* _owner);
    // Waiting for the food, one idle after another.
    static void startWaitFood(cGameActor* _owner);
    static tez::Bool processWaitFood(cGameActor* _owner);
    static void endWaitFood(cGameActor* _owner);
    // One received recipe eaten, its prop in the hand, the table order
    // lifted; the meal ends early once the visitor (or its group) may pay.
    static void startEating(cGameActor* _owner);
    static tez::Bool processEating(cGameActor* _owner);
    static void endEating(cGameActor* _owner);
    // Pays with its animation: the visit's money, tip and experience, once.
    static void startPay(cGameActor* _owner);
    // Paid: the service reported to the quests for the visitor and its group.
    static void endPay(cGameActor* _owner);
    // Waiting for the group: a master until every member waits, a slave
    // until its master goes.
    static void startAwaitFriends(cGameActor* _owner);
    static tez::Bool processAwaitFriends(cGameActor* _owner);
    static void endAwaitFriends(cGameActor* _owner);
    // Getting up: the staff let go, the device's wait points and the table
    // orders freed, garbage left by the café's count of departures.
    static void startFreeActionPoint(cGameActor* _owner);
    static void endFreeActionPoint(cGameActor* _owner);
    static void startOut(cGameActor* _owner);
    static void endOut(cGameActor* _owner);
    // A group's table is not clean: to the device's wait point, waiting there
    // until it is, then to the seat.
    static void startMoveToWaitTable(cGameActor* _owner);
    static void endMoveToWaitTable(cGameActor* _owner);
    static void startWait(cGameActor* _owner);
    static tez::Bool processWaitTable(cGameActor* _owner);
    static void endWaitTable(cGameActor* _owner);

    // The flags nextVisitTask decides by (another recipe to eat only with
    // _moreToEat); runs the task it gives after _ended.
    void runNextVisitTask(const tez::String& _ended, tez::Bool _moreToEat);
    // It sits or stands at a board point.
    tez::Bool isAtBoard() const;
    // An entity of _prop's mesh in its material, held by the hand bone it
    // names; a missing bone or mesh is a warning.
    void holdEatingProp(const sEatingProp& _prop)
    {
        attachToBone(_prop.mLeftHand ? kLeftHandBone : kRightHandBone, _prop.mMesh, _prop.mMaterial,
                     tez::Vector3::ZERO);
    }
    // The mood indicator hides and is disabled.
    void retireMoodTip() const;
    // The first _count of _saved become the received recipes, each with its
    // plate on the table; one whose recipe and product are both unknown is
    // dropped with a warning.
    void restoreReceived(const std::array<sSavedRecipe, kMaxWishes>& _saved, tez::UInt _count);
    // The mood indicator runs again when the mood ran (_started).
    void restoreMood(tez::Bool _started);
    // A visitor restored while eating lifts its plate and holds its prop.
    void resumeMeal();
    // The plate of _recipe on the table at place _slot: a new order of the
    // model of its main product (cOrderModels), without the serving
    // table's plate with the recipe's picture, scaled by kTableOrderScale,
    // at the seat's device plus the seat's offset for the recipe's kind.
    // Nothing at a board point, without a seat on a device, or without the
    // café's order models; a missing model file is an error line.
    void placeTableOrder(tez::UInt _slot, const sRecipeConfig& _recipe);
    // The plate at _slot shows or hides (the visitor lifts it to eat).
    void showTableOrder(tez::UInt _slot, tez::Bool _show);
    // Leaves garbage on its seat by the café's count of departures.
    void leaveGarbage(const sActionPoint& _seat) const;

    // The seat search: alone the café's freest seat, in a group a table
    // seat with its friends; the seat found (or none) becomes the held one.
    tez::Bool findSeat();
    // The servable faces of the café's visitors of this visitor's group.
    std::vector<cServable*> groupMembers() const;
    // This visitor alone, or every visitor of the café with its group index.
    std::vector<cGameVisitor*> sameGroup();
    // The café's visitors with this group index and a group record, this
    // visitor among them (with or without a record).
    std::vector<cGameVisitor*> groupWithRecords() const;
    // A text line without parent laid out from kGroupInfoFile; hidden and
    // not laid out when the file cannot be read.
    static tOwnedView<tez::cTextLine> makeGroupInfoLabel();
    // The description's parts that are lists of children.
    void loadSounds(tez::iXml& _xml);
    void loadTexture(tez::iXml& _xml);
    void loadMasks(tez::iXml& _xml);
    void loadEatingConfig(tez::iXml& _xml);
    // The order or the wrong-wish bubble is up (visible and enabled).
    tez::Bool isOrderOrWrongWishUp() const;
    // Every other visitor of the café hides its wish bubble.
    void hideOtherWishTips() const;
    // A current tutorial tip points at another café actor (a device the
    // player is to click): the wish bubble must not stand over it.
    tez::Bool isTutorialPointingElsewhere() const;
    // Each frame: the wish bubble steps aside while the tutorial points
    // elsewhere and comes back once it no longer does.
    void giveWayToTutorial();
    // The staff icon shows or hides.
    void showStaffIcon(tez::Bool _show) const;
    // A stage length drawn from the customer's "StageWaitTime", and its minimum.
    tez::Float drawStageTime() const;
    tez::Float stageMinimum() const;
    // The indicator shows the time left of the stage and the mood's face.
    void setMoodFace() const;

    const sCustomerConfig* mCustomer = nullptr;
    tez::Float mSpeedFactor = 1.0f;
    // The description's turning factor, radians per second (360 degrees by default).
    tez::Float mRotSpeed = Ogre::Math::TWO_PI;
    tez::UInt mGroupIndex = kNoGroup;
    const sCustomerGroupConfig* mGroup = nullptr;
    std::array<tez::String, ANIMATION_COUNT> mAnimations;
    std::array<std::vector<tez::String>, SOUND_COUNT> mSounds;
    std::array<sClickMask, kSeatMaskCount> mSeatMasks;
    sClickMask mStayMask;
    sClickMask mWalkMask;
    tez::cVector2 mPayOffset{0, 0};
    tez::Int mQueuePlace = -1;
    std::unique_ptr<iVisitorBubbles> mBubbles;
    std::array<const sRecipeConfig*, kMaxWishes> mWishes{};
    tez::UInt mWishCount = 0;
    std::array<sRecipeConfig, kMaxWishes> mReceived;
    std::array<tez::Bool, kMaxWishes> mEaten{};
    tez::UInt mReceivedCount = 0;
    std::map<tez::String, sEatingProp> mEatingConfig;
    // The plates on its table, by place of receipt; not owned (the scene's).
    std::array<cGameOrder*, kMaxWishes> mTableOrders{};
    // The current mood level ("mood1" to "mood6"), not owned.
    const sCustomerMoodConfig* mMood = nullptr;
    tez::Bool mMoodStarted = false;
    // Time left in the current mood level, and the length of its stage, in seconds.
    tez::Float mMoodTimer = 0.0f;
    tez::Float mMoodTime = 0.0f;
    // An uneaten received recipe is waiting.
    tez::Bool mHaveFood = false;
    tez::Int mEatCount = 0;
    // Every wish has been received.
    tez::Bool mIsSatisfied = false;
    // A substitute with the wished main product was accepted.
    tez::Bool mOtherProduct = false;
    tez::Bool mHasPaid = false;
    tez::Bool mPaymentCollected = false;
    tez::Bool mGoingToSeat = false;
    tez::Bool mArrived = false;
    tez::Bool mIsLeaving = false;
    tez::Bool mIsMaster = true;
    tez::Bool mEntrancePending = true;
    // The wish bubble was hidden for the tutorial's arrow.
    tez::Bool mWishGaveWay = false;
    tez::Float mEntranceDistance = kEntranceDistance;
    tez::UInt mEatIndex = 0;
    tez::Float mSpeed = 0.0f;
    tez::Float mNormalSpeed = 0.0f;
    tez::Bool mSlowed = false;
    // Accepted substitutes still to show in the wrong-wish bubble.
    std::vector<sRecipeConfig> mWrongProducts;
    tez::Float mGroupWaitTime = kGroupWaitTime;
    tOwnedView<tez::cTextLine> mGroupInfoLabel;
};
