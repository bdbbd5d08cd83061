// One order on a place of the serving table: a recipe taken from a visitor
// and waiting to be cooked, or a cooked product waiting to be carried to its
// visitor; a visitor also shows a product it received as an order at its
// seat. The actor shows the order's model; it creates, places, shows and
// destroys four companion actors in the café scene: the leftovers
// (cGarbage), the smell cloud and the freshness bar (billboard actors) and,
// for a model with "OrderPic", the plate with the recipe's icon.
//
// A cooked order ages once made active: its bar fills, it smells while its
// freshness is below "GreenValue", and at "DeathTime" it dies: the model
// goes, the leftovers and the dying animation show and "DeathSound" plays
// once. A dead order waits to be cleared away.
//
// Model XML, read after the café actor's: "DeathTime" (Float seconds, > 0;
// absent: the value it has), "DeathSound" (a sound file), the child
// "DieAnimation" (a billboard, cBillboardAnimation) and the child
// "OrderPic", whose presence gives the order a plate.
#pragma once

#include "Game/scene/cGameActor.h"

#include <memory>

class cBillboardActor;
class cBillboardAnimation;
class cGamePersonal;
class cGameVisitor;
class cGarbage;
class cOrderPlate;
class cOrderProgress;
struct sProductConfig;
struct sRecipeConfig;

class cGameOrder : public cGameActor
{
public:
    static constexpr tez::UInt TYPE_ORDER = 38;
    // The render queue group of the die animation.
    static constexpr tez::Int kDieQueue = 64;
    // The shared files of the companions and of the freshness colours.
    static const char* const kGarbageFile;
    static const char* const kSmellFile;
    static const char* const kProgressFile;
    static const char* const kPlateFile;
    static const char* const kDyingTipFile;
    // The materials of the smell cloud and of the plate.
    static const char* const kSmellMaterial;
    static const char* const kPlateMaterial;
    // Where the leftovers stand from the order, and the smell rises over it.
    static const tez::Vector3 kGarbageOffset;
    static const tez::Vector3 kSmellOffset;
    // The freshness colours' count, in the order Green, Yellow, Red.
    static constexpr tez::UInt kColourCount = 3;
    static constexpr tez::UInt kComponentCount = 3;

    // A unique name (the serving table takes "table_order" + a number).
    explicit cGameOrder(const tez::String& _name, cCafeVisit& _visit);

    tez::UInt getType() const override;
    // The café actor's XML, "DeathTime" and "DeathSound", the die animation
    // (hidden until death unless its "Visible" says otherwise), then the
    // companions: the leftovers, the freshness colours and thresholds of
    // kDyingTipFile, the smell and the bar, all in the café scene and
    // hidden; with "OrderPic" the plate with the plate material of the
    // recipe, shown. The order must be in no scene yet or in the café's;
    // a DeathTime that is not positive becomes kFallbackDeathTime with a
    // warning; a recipe the plate map does not list gets no plate (warned).
    void loadXML(tez::iXml* _xml) override;

    // The café actor's step; while active, the bar shows the share of
    // DeathTime gone, the smell shows while freshness is below GreenValue,
    // the clock runs, and at DeathTime the order dies (see above). In its
    // last 10 seconds, while the café is open or ending its day, it points
    // the tutorial's "bad_drinks" tip at the serving table.
    void process(tez::Float _seconds) override;
    // Moves the order, the plate, the bar, the leftovers (owner offset
    // kGarbageOffset) and the smell (kSmellOffset above).
    void setPosition(const tez::Vector3& _position) override;

    // The order's record of the serving table's save: recipe, product and
    // three component names, component count, ready, staff flag, the
    // waiter's staff configuration, active, dead, DeathTime, elapsed, slot.
    // Reading is for a new order: unknown names load as none with a
    // warning, and the waiter is kept as its configuration until
    // restoreWaiter; a component count above 3, a negative or non-finite time or
    // an elapsed time past a live order's DeathTime fails the archive and
    // leaves the order unloaded; otherwise the model of the main product
    // (ready) or of "order" (cOrderModels) is loaded (its DeathTime wins),
    // the order is shown and enabled, and a dead one shows its leftovers.
    void serialize(iArch& _arch) override;
    // The staff configuration of the waiter a restored order was saved
    // with, until restoreWaiter; empty for any other order.
    const tez::String& getSavedWaiter() const { return mSavedWaiter; }
    // Gives a restored order its saved waiter once the staff are restored:
    // _waiter is the café's member of that configuration, null when the café
    // has none (then the order has no waiter, with a warning).
    void restoreWaiter(cGamePersonal* _waiter);

    // Hides the order's own mesh and shows the leftovers.
    void showGarbage();
    // Shows the smell cloud when it is hidden.
    void showSmell();
    // The plate and its recipe icon go for good (an order standing on a
    // visitor's table shows none).
    void dropPlate();
    // Queues the plate's recipe icon, the plate, the smell, the bar and
    // then the order for destruction.
    void remove();

    tez::Float& getElapsedTime() { return mElapsed; }
    void setElapsedTime(const tez::Float& _elapsed) { mElapsed = _elapsed; }

    const sRecipeConfig* getRecipe() const { return mRecipe; }
    void setRecipe(const sRecipeConfig* _recipe) { mRecipe = _recipe; }
    const sProductConfig* getProduct() const { return mProduct; }
    void setProduct(const sProductConfig* _product) { mProduct = _product; }
    const sProductConfig* getComponent(tez::UInt _index) const { return mComponents[_index]; }
    void setComponent(tez::UInt _index, const sProductConfig* _product) { mComponents[_index] = _product; }
    tez::UInt getComponentCount() const { return mComponentCount; }
    void setComponentCount(tez::UInt _count) { mComponentCount = _count; }
    tez::Bool isReady() const { return mReady; }
    void setReady(tez::Bool _ready) { mReady = _ready; }
    tez::Bool isLockedForCooking() const { return mLockedForCooking; }
    void setLockedForCooking(tez::Bool _locked) { mLockedForCooking = _locked; }
    tez::Bool getStaffFlag() const { return mStaffFlag; }
    void setStaffFlag(tez::Bool _flag) { mStaffFlag = _flag; }
    cGamePersonal* getWaiter() const { return mWaiter; }
    void setWaiter(cGamePersonal* _waiter) { mWaiter = _waiter; }
    cGameVisitor* getVisitor() const { return mVisitor; }
    void setVisitor(cGameVisitor* _visitor) { mVisitor = _visitor; }
    tez::Bool isActive() const { return mActive; }
    void setActive(tez::Bool _active) { mActive = _active; }
    tez::Bool isDead() const { return mDead; }
    tez::Float getDeathTime() const { return mDeathTime; }
    const tez::String& getDeathSound() const { return mDeathSound; }
    tez::UInt getSlot() const { return mSlot; }
    void setSlot(tez::UInt _slot) { mSlot = _slot; }
    tez::Bool isClaimedForCleaning() const { return mClaimedForCleaning; }
    void setClaimedForCleaning(tez::Bool _claimed) { mClaimedForCleaning = _claimed; }
    // 1 − elapsed ÷ DeathTime as the last step left it.
    tez::Float getFreshness() const { return mFreshness; }
    tez::Float getGreenValue() const { return mGreenValue; }
    tez::Float getYellowValue() const { return mYellowValue; }
    tez::Float getRedValue() const { return mRedValue; }
    // Green, Yellow, Red.
    const tez::Color& getColour(tez::UInt _index) const { return mColours[_index]; }

    cBillboardAnimation* getDieAnimation() const { return mDieAnimation.get(); }
    cGarbage* getGarbage() const { return mGarbage; }
    cBillboardActor* getSmell() const { return mSmell; }
    cOrderProgress* getProgress() const { return mProgress; }
    cOrderPlate* getPlate() const { return mPlate; }

    // The DeathTime of a model that gives none that is positive.
    static constexpr tez::Float kFallbackDeathTime = 60.0f;

protected:
    // Deletes the die animation, then queues the leftovers, the smell, the
    // plate with its recipe icon and the bar, each one still live and not
    // queued yet, for destruction.
    ~cGameOrder() override;

private:
    // Reads the companions' files and builds them (loadXML's steps).
    void createGarbage();
    void readFreshness();
    void createSmell();
    void createProgress();
    void createPlate();
    // The order dies: the clock stops, the smell goes, the leftovers and
    // the die animation show and the death sound plays.
    void die();
    // Loads the model that the order's recipe or product shows (after a save
    // is read).
    void loadModel();

    const sRecipeConfig* mRecipe = nullptr;
    const sProductConfig* mProduct = nullptr;
    const sProductConfig* mComponents[kComponentCount] = {nullptr, nullptr, nullptr};
    tez::UInt mComponentCount = 0;
    tez::Bool mReady = false;
    tez::Bool mLockedForCooking = false;
    tez::Bool mStaffFlag = false;
    cGamePersonal* mWaiter = nullptr;
    tez::String mSavedWaiter;
    cGameVisitor* mVisitor = nullptr;
    std::unique_ptr<cBillboardAnimation> mDieAnimation;
    tez::Bool mActive = false;
    tez::Bool mDead = false;
    tez::Float mDeathTime = 0.0f;
    tez::Float mElapsed = 0.0f;
    tez::String mDeathSound;
    tez::UInt mSlot = 0;
    tez::Bool mClaimedForCleaning = false;
    cGarbage* mGarbage = nullptr;
    cBillboardActor* mSmell = nullptr;
    cOrderProgress* mProgress = nullptr;
    tez::Color mColours[kColourCount] = {tez::Color(1, 1, 1, 1), tez::Color(1, 1, 1, 1), tez::Color(1, 1, 1, 1)};
    tez::Float mGreenValue = 0.0f;
    tez::Float mYellowValue = 0.0f;
    tez::Float mRedValue = 0.0f;
    tez::Float mFreshness = 1.0f;
    cOrderPlate* mPlate = nullptr;
};
