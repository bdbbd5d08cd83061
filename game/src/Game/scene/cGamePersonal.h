// A staff member of the café: a barista, waiter, courier or musician (and
// the musician's band players, plain staff members). The café creates one
// for every staff record, gives it its record, reads its description
// (loadXML) and puts the hired ones on the scene.
//
// The base holds what every kind shares: the record and level, walking
// speeds with a rapid mode for the walks of the day's start and end, the
// animation names and sounds of the service work, the client being served
// and the wishes it can make, its claims on garbage and serving-table
// orders, dragging by the player, the salary and the level-up progress. Each
// kind runs its own behaviour state machine and chooses its jobs
// (checkJob); the café drives its day (goOut when it closes for arranging,
// startDay when it opens again).
//
// Salary: baristas and waiters are paid every salary_time seconds while
// the café is open or at the day's end; couriers and musicians when their
// work calls paySalary. A member the café cannot pay shows its need-money
// tip and, unpaid for FiredTime seconds, quits (onFired).
//
// Description XML, after the walking character's: Speed, RotSpeed (degrees
// a second), RapidSpeed, RapidRotSpeed, the fourteen animation names
// (PlayAnimation ... MoveOrderAnimation), AnimationAngle (degrees), the
// children Instrument (Mesh, Material, Bone) and SalaryEffect (end_pos,
// max_arc); baristas and waiters also read SalverMeshName,
// SalverMaterialName, NoProductSound, GetOrderSound, OkOrderSound,
// NewOrderSound and the salver products of kSalverProductsFile.
#pragma once

#include "Game/scene/cGamePersonage.h"
#include "utils/tezVector2.h"

#include <map>
#include <memory>
#include <vector>

class iArch;
class iStaffDisplays;
class cServable;
struct sActionPoint;
struct sPersonalConfig;
struct sPersonalLevelConfig;
struct sRecipeConfig;
struct sSalaryLevel;

// The look of one recipe carried on a salver.
struct sSalverProduct
{
    tez::String mMesh;
    tez::String mMaterial;
};

class cGamePersonal : public cGamePersonage
{
public:
    static constexpr tez::UInt TYPE_PERSONAL = 37;
    // The squared distance in UI pixels the pointer travels from the press
    // before a drag starts.
    static constexpr tez::Int kDragThreshold = 40;
    // The quit countdown's value while it does not run.
    static constexpr tez::Float kNoQuit = 4294967296.0f;
    static const char* const kNeedMoneyTipFile;
    static const char* const kSalverProductsFile;
    static const char* const kSalaryEffectFile;
    static const char* const kSalarySound;

    typedef std::vector<const sRecipeConfig*> tWishList;

    // With the defaults of every field, on no cell: its description places
    // the node relative to the cell the café puts it on.
    explicit cGamePersonal(const tez::String& _name, cCafeVisit& _visit);

    tez::UInt getType() const override;
    // One frame: nothing but a still pose while the tutorial holds the
    // café; otherwise the actor's processing, the drag, and the salary while
    // the café is open or at the day's end.
    void process(tez::Float _seconds) override;
    // The walking character's description, then the member's (above); the
    // member becomes pickable and keeps its speeds as the normal ones. The
    // record must be set before.
    void loadXML(tez::iXml* _xml) override;
    // A draggable member starts a drag; another one is held.
    void mousePressed(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info) override;
    // A dragged member is put on the cell under it (or back on the cell of
    // the press) and looks for a job; a held one is let go.
    void mouseReleased(const OIS::MouseEvent& _event, OIS::MouseButtonID _button, tez::sPickInfo& _info) override;

    // The member's section of the café save, after the walking character's:
    // level-up progress (UInt32), level-up ready, unlocked (Bool), level and
    // old-level ids (UInt32), shop level (Int), order index (UInt32), salary
    // (Int), visible and on the café's scene list (Bool). Reading puts a
    // member that was on the scene back there, shown as it was.
    void serialize(iArch& _arch) override;
    // The same as typed values under _prefix (".configId", ".level",
    // ".levelUpProgress", ".levelUpReady", ".unlocked", ".oldLevel",
    // ".shopLevel", ".orderIndex", ".salary", ".isVisible"); the café reads
    // ".configId" and ".level" when it recreates the member.
    void saveToProfile(const tez::String& _prefix) override;
    void loadFromProfile(const tez::String& _prefix) override;

    // ---- Speeds --------------------------------------------------------
    // Bare while the café is closed for arranging or its staff are still
    // coming back; otherwise times the level's coefficients.
    tez::Float getSpeed() const override;
    tez::Float getRotSpeed() const override;
    // Rapid speeds on, or the normal ones back.
    virtual void setRapid(tez::Bool _on);

    // ---- Jobs ----------------------------------------------------------
    // Chooses the next job; true when the member took one (or must stay
    // where it is). Each kind gives its own; a band player, a plain member,
    // is led by its musician and never chooses (false).
    virtual tez::Bool checkJob();
    // Drops the current job: the client is let go, the wishes emptied, the
    // task, the cleaning claims and the serving-table reservations released,
    // the member put on the cell its walk reached with nothing in its hands.
    virtual void cancelJob();
    // Whether the member serves the wishes it takes itself (the barista).
    virtual tez::Bool checkWish();
    // Whether a service pass must go to the serving table now (the waiter).
    virtual tez::Bool needsServingTable();
    // The client's wishes this member can make or replace, in the client's
    // order; true when there are any.
    virtual tez::Bool collectWishes();
    // Whether the member serves _recipe itself.
    virtual tez::Bool canServe(const sRecipeConfig* _recipe);
    // Whether the member's shop level covers the recipe's components.
    virtual tez::Bool canMakeRecipe(const sRecipeConfig* _recipe);
    virtual void setOrderId(tez::Int _id);
    virtual tez::Int getOrderId() const;
    // The recipe that can replace _wish: of the recipes the café's devices
    // can make, of the wish's Type, makeable by the member and priced, the
    // one whose name sorts last; null when none. The record is the game
    // database's.
    virtual const sRecipeConfig* changeWish(const sRecipeConfig* _wish);
    // Puts a new hire on the entrance cell, hidden and disabled, its tip
    // hidden.
    virtual void placeAtEntrance();
    // Taken off the café's scene list; nothing here.
    virtual void onRemovedFromScene();
    // The staff window raised the shop level; nothing here.
    virtual void onShopLevelChanged();
    // Pays one salary now when the money covers it; false (and the quit
    // countdown started once) when it does not.
    virtual tez::Bool paySalary();
    // The member quits; nothing here.
    virtual void onFired();
    // The café closes for arranging: the member walks out. Each kind walks
    // its own way; a band player goes with its musician (nothing here).
    virtual void goOut();
    // The café opens: the member is shown and enabled, hurrying.
    virtual void startDay();

    void clearWishes();
    // Whether a wish of the client cannot be made by the member but has a
    // replacement.
    tez::Bool CheckChangeWish();
    // With an empty client group, the client. Otherwise the first group
    // member still wishing _recipe (and, with _checkReservations, without a
    // serving-table order of it the member may take); it becomes the client.
    cServable* findClientWithWish(const sRecipeConfig* _recipe, tez::Bool _checkReservations);
    // Whether the client has received a recipe of that name.
    tez::Bool hasClientRecipe(const tez::String& _recipe) const;
    // The salver look of _recipe; false when the salver products lack it.
    tez::Bool getSalverProduct(const sRecipeConfig* _recipe, sSalverProduct& _product) const;

    // ---- The change bubble ---------------------------------------------
    // What runs with the member when its change bubble has closed.
    typedef void (*fChangeBubbleClosed)(cGamePersonal& _member);
    // A new change bubble, not shown and not done, in place of the one
    // before, which goes.
    void makeChangeBubble();
    // A new change bubble showing _recipe (as missing with _missing) for its
    // display time; _onClosed runs when it has closed. Without a view to
    // show it in (a café run without its screens) it closes at once.
    void showChangeBubble(const sRecipeConfig& _recipe, tez::Bool _missing, fChangeBubbleClosed _onClosed);
    // The bubble's views tell it has closed: the close callback runs once.
    void onChangeBubbleClosed();
    void discardChangeBubble();
    tez::Bool hasChangeBubble() const { return mChangeBubble; }
    tez::Bool isChangeBubbleDone() const { return mChangeBubbleDone; }
    void setChangeBubbleDone() { mChangeBubbleDone = true; }
    // The wish the change bubble offers to replace, and its replacement;
    // the game database's records.
    const sRecipeConfig* getReplacedWish() const { return mReplacedWish; }
    const sRecipeConfig* getReplacementWish() const { return mReplacementWish; }
    void setReplacedWishes(const sRecipeConfig* _replaced, const sRecipeConfig* _replacement)
    {
        mReplacedWish = _replaced;
        mReplacementWish = _replacement;
    }

    // ---- Salary and levels ---------------------------------------------
    // The last salary step whose salary is the member's; null when none is.
    const sSalaryLevel* getCurrentSalaryLevel() const;
    // The salary flies from the member to the money counter, with its sound.
    void showSalaryEffect(tez::UInt _amount);
    // One product made: one step towards the next level, when there is one.
    void incCreatedXP();
    // The level of the member's kind with that id; out of range: none.
    void setLevelConfig(tez::UInt _id);
    void setOldLevelConfig(tez::UInt _id);
    const sPersonalLevelConfig* getLevelConfig() const { return mLevel; }
    const sPersonalLevelConfig* getOldLevelConfig() const { return mOldLevel; }

    // ---- Fields --------------------------------------------------------
    const sPersonalConfig* getConfig() const { return mConfig; }
    void setConfig(const sPersonalConfig* _config) { mConfig = _config; }
    // The member's kind (the record's Type); -1 without a record.
    tez::Int getKind() const;

    tez::UInt getLevelUpProgress() const { return mLevelUpProgress; }
    void setLevelUpProgress(tez::UInt _progress) { mLevelUpProgress = _progress; }
    tez::Bool isLevelUpReady() const { return mLevelUpReady; }
    void setLevelUpReady(tez::Bool _ready) { mLevelUpReady = _ready; }
    tez::Bool isUnlocked() const { return mUnlocked; }
    void setUnlocked(tez::Bool _unlocked) { mUnlocked = _unlocked; }
    tez::Int getShopLevel() const { return mShopLevel; }
    void setShopLevel(tez::Int _level) { mShopLevel = _level; }
    tez::Int getSalary() const { return mSalary; }
    void setSalary(tez::Int _salary) { mSalary = _salary; }
    tez::Float getSalaryTimer() const { return mSalaryTimer; }
    void setSalaryTimer(tez::Float _seconds) { mSalaryTimer = _seconds; }
    tez::Float getQuitTimer() const { return mQuitTimer; }
    tez::Bool isNeedMoney() const { return mNeedMoney; }
    // The member is gone: it waits for no salary any more.
    void clearNeedMoney() { mNeedMoney = false; }

    tez::Float getNormalSpeed() const { return mNormalSpeed; }
    tez::Float getNormalRotSpeed() const { return mNormalRotSpeed; }
    tez::Float getRapidSpeed() const { return mRapidSpeed; }
    tez::Float getRapidRotSpeed() const { return mRapidRotSpeed; }
    // The walking speeds before any coefficient.
    tez::Float getBareSpeed() const { return mSpeed; }
    tez::Float getBareRotSpeed() const { return mRotSpeed; }

    const tez::String& getPlayAnimation() const { return mPlayAnimation; }
    const tez::String& getHelloAnimation() const { return mHelloAnimation; }
    const tez::String& getGetOrderAnimation() const { return mGetOrderAnimation; }
    const tez::String& getRunMachineAnimation() const { return mRunMachineAnimation; }
    const tez::String& getWaitMachineAnimation() const { return mWaitMachineAnimation; }
    const tez::String& getGetThingAnimation() const { return mGetThingAnimation; }
    const tez::String& getReloadAnimation() const { return mReloadAnimation; }
    const tez::String& getDropTableAnimation() const { return mDropTableAnimation; }
    const tez::String& getTakeTableAnimation() const { return mTakeTableAnimation; }
    const tez::String& getGiveAnimation() const { return mGiveAnimation; }
    const tez::String& getCleanAnimation() const { return mCleanAnimation; }
    const tez::String& getLearningAnimation() const { return mLearningAnimation; }
    const tez::String& getMoveSalverAnimation() const { return mMoveSalverAnimation; }
    const tez::String& getMoveOrderAnimation() const { return mMoveOrderAnimation; }
    // Facing while idling and playing, in degrees.
    tez::Float getAnimationAngle() const { return mAnimationAngle; }
    const tez::String& getSalverMeshName() const { return mSalverMeshName; }
    const tez::String& getSalverMaterialName() const { return mSalverMaterialName; }
    const tez::String& getInstrumentMesh() const { return mInstrumentMesh; }
    const tez::String& getInstrumentMaterial() const { return mInstrumentMaterial; }
    const tez::String& getInstrumentBone() const { return mInstrumentBone; }
    tez::Bool isInstrumentAttached() const { return mInstrumentAttached; }
    void setInstrumentAttached(tez::Bool _attached) { mInstrumentAttached = _attached; }
    tez::String getNewOrderSound() const { return mNewOrderSound; }
    tez::String getNoProductSound() const { return mNoProductSound; }
    tez::String getGetOrderSound() const { return mGetOrderSound; }
    tez::String getOkOrderSound() const { return mOkOrderSound; }
    const std::map<tez::String, sSalverProduct>& getSalverProducts() const { return mSalverProducts; }
    const tez::cVector2& getSalaryEffectEnd() const { return mSalaryEffectEnd; }
    const tez::cVector2& getSalaryEffectArc() const { return mSalaryEffectArc; }

    cServable* getClient() const { return mClient; }
    void setClient(cServable* _client) { mClient = _client; }
    std::vector<cServable*>& getClientGroup() { return mClientGroup; }
    tWishList& getWishList() { return mWishList; }
    const tWishList& getWishList() const { return mWishList; }
    tez::Int getCurrentWish() const { return mCurrentWish; }
    void setCurrentWish(tez::Int _wish) { mCurrentWish = _wish; }
    // The recipe to put on or take from the serving table; null for none.
    const sRecipeConfig* getTableRecipe() const { return mTableRecipe; }
    void setTableRecipe(const sRecipeConfig* _recipe) { mTableRecipe = _recipe; }
    tez::Int getOrderIndex() const { return mOrderIndex; }
    void setOrderIndex(tez::Int _index) { mOrderIndex = _index; }
    sActionPoint* getCleanTarget() const { return mCleanTarget; }
    void setCleanTarget(sActionPoint* _point) { mCleanTarget = _point; }
    tez::Int getLockedOrder() const { return mLockedOrder; }
    void setLockedOrder(tez::Int _place) { mLockedOrder = _place; }
    // The pointer is pressed on the member, which cannot be dragged.
    tez::Bool isHeld() const { return mHeld; }
    tez::Bool isDragging() const { return mDragging; }

    const tez::Bool& isDraggable() const { return mDraggable; }
    void setDraggable(const tez::Bool& _draggable) { mDraggable = _draggable; }
    const tez::Bool& isKeptApart() const { return mKeptApart; }
    void setKeptApart(const tez::Bool& _keptApart) { mKeptApart = _keptApart; }
    // Set while the member idles: its job choice may replace what it does.
    const tez::Bool& isIdle() const { return mIdle; }
    void setIdle(const tez::Bool& _idle) { mIdle = _idle; }

    // The member has quit and the player is told: the café's scene stops
    // and the member's fired notice slides in, which gives the scene back
    // when it is closed. Without views (a café run without its screens)
    // nothing happens.
    void showFiredNotice();
    // Its OK pressed as the player presses it, once the notice stands; true
    // then, false while none stands or without views.
    tez::Bool pressFiredNoticeOk();

    // The need-money tip over the member.
    void showNeedMoneyTip();
    void hideNeedMoneyTip();
    tez::Bool isNeedMoneyTipShown() const;

protected:
    // Discards the member's tips and change bubble.
    ~cGamePersonal() override;

private:
    // A shop level below 0, or a salary none of the salary steps pays (a
    // damaged save), is set right with a warning.
    void checkPay();
    // The salary's part of a frame.
    void processSalary(tez::Float _seconds);
    // The drag's part of a frame.
    void processDrag();
    // The floor point under the pointer; false when there is none.
    tez::Bool floorUnderPointer(tez::Vector3& _point) const;
    void loadSalverProducts();

    tez::Int mDragThreshold = kDragThreshold;
    const sPersonalConfig* mConfig = nullptr;
    const sPersonalLevelConfig* mOldLevel = nullptr;
    const sPersonalLevelConfig* mLevel = nullptr;
    tez::UInt mLevelUpProgress = 0;
    tez::Bool mLevelUpReady = false;
    tez::Bool mUnlocked = false;
    tez::Float mSpeed = 1.0f;
    tez::Float mRotSpeed = 360.0f;
    tez::String mPlayAnimation;
    tez::String mHelloAnimation;
    tez::String mGetOrderAnimation;
    tez::String mRunMachineAnimation;
    tez::String mWaitMachineAnimation;
    tez::String mGetThingAnimation;
    tez::String mReloadAnimation;
    tez::String mDropTableAnimation;
    tez::String mTakeTableAnimation;
    tez::String mGiveAnimation;
    tez::String mCleanAnimation;
    tez::String mLearningAnimation;
    tez::String mMoveSalverAnimation;
    tez::String mMoveOrderAnimation;
    tez::Bool mHeld = false;
    cServable* mClient = nullptr;
    std::vector<cServable*> mClientGroup;
    tWishList mWishList;
    std::unique_ptr<iStaffDisplays> mDisplays;
    tez::Float mRapidSpeed = 6.0f;
    tez::Float mRapidRotSpeed = 60.0f;
    tez::Float mNormalSpeed = 1.0f;
    tez::Float mNormalRotSpeed = 360.0f;
    tez::Int mOrderIndex = -1;
    tez::Int mCurrentWish = -1;
    const sRecipeConfig* mTableRecipe = nullptr;
    tez::Bool mChangeBubble = false;
    tez::Bool mChangeBubbleDone = false;
    fChangeBubbleClosed mChangeBubbleClosed = nullptr;
    const sRecipeConfig* mReplacedWish = nullptr;
    const sRecipeConfig* mReplacementWish = nullptr;
    sActionPoint* mCleanTarget = nullptr;
    tez::Int mLockedOrder = -1;
    tez::String mSalverMeshName;
    tez::String mSalverMaterialName;
    std::map<tez::String, sSalverProduct> mSalverProducts;
    tez::Bool mKeptApart = false;
    tez::Float mAnimationAngle = 0.0f;
    tez::String mInstrumentMesh;
    tez::String mInstrumentMaterial;
    tez::String mInstrumentBone;
    tez::Bool mInstrumentAttached = false;
    tez::String mNoProductSound;
    tez::String mGetOrderSound;
    tez::String mOkOrderSound;
    tez::String mNewOrderSound;
    tez::Bool mIdle = false;
    // The drag: the pointer, cell, offset and floor point at the press.
    tez::cVector2 mPressPointer{0, 0};
    const sPoleCell* mPressCell = nullptr;
    tez::Vector3 mPressOffset = tez::Vector3::ZERO;
    tez::Vector3 mPressFloorPoint = tez::Vector3::ZERO;
    tez::Bool mDragPending = false;
    tez::Bool mDragging = false;
    tez::Int mSalary = 0;
    tez::Float mSalaryTimer = 300.0f;
    tez::Int mShopLevel = 0;
    tez::Bool mDraggable = false;
    tez::Float mQuitTimer = kNoQuit;
    tez::Bool mNeedMoney = false;
    tez::cVector2 mSalaryEffectEnd{0, 0};
    tez::cVector2 mSalaryEffectArc{0, 0};
};
