// The states with which a barista or a waiter serves a wish itself: it
// walks from device to device collecting the recipe's products, starts a
// device that has run empty and waits for it, and carries the recipe on a
// salver to the client (ProcessWish and its leaves MoveSalver, RunMachine,
// WaitMachine, GetProduct and GiveOrder). T is cBarista or cWaiter.
#pragma once

#include "Data/sDeviceConfig.h"
#include "Data/sPersonalConfig.h"
#include "Data/sProductConfig.h"
#include "Data/sRecipeConfig.h"
#include "Game/cCafeVisit.h"
#include "Game/iQuestEvents.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/cGamePersonal.h"
#include "Game/scene/logic/PersonageStateServiceLeaf.h"
#include "Game/scene/logic/cActorStateCompound.h"
#include "utils/tezLog.h"

#include <memory>
#include <vector>

namespace personageStates
{
    // The bone the salver rides on.
    inline const char* const kSalverBone = "Wrist_L";
    // What flies over a client handed a recipe it did not wish, and one it did.
    inline const char* const kWrongRecipeEffect = "game/effects/FlyMinus.xml";
    inline const char* const kRightRecipeEffect = "game/effects/FlyPlus.xml";
    // The quest event of a barista completing a client's recipe.
    inline const char* const kBaristaCookEvent = "barista_cook_x_drinks";

    // The output (0 to 2) of the device's configuration that makes
    // _product; 0 when none does.
    inline tez::Int outputOf(const cGameDevice& _device, const sProductConfig* _product)
    {
        const sDeviceConfig* config = _device.getConfig();
        if (config)
            for (tez::UInt output = 0; output < sDeviceConfig::kMaxOutputs; ++output)
                if (_product && config->mOutputs[output] == _product)
                    return tez::Int(output);
        return 0;
    }

    // The product of the recipe's step: the main product at -1, else that
    // component; null past the components.
    inline const sProductConfig* productOf(const sRecipeConfig& _recipe, tez::Int _step)
    {
        if (_step == -1)
            return _recipe.mMainProduct;
        if (_step < 0 || tez::UInt(_step) >= _recipe.mComponentCount || tez::UInt(_step) >= _recipe.mComponents.size())
            return nullptr;
        return _recipe.mComponents[size_t(_step)];
    }
}

// Walks to the target cell with the recipe on a salver in its left hand:
// the salver and the recipe's model ride on "Wrist_L" until the walk ends.
// Ends early when the client has meanwhile got the recipe from someone
// else. A recipe the salver products lack is carried as an empty salver.
template <typename T>
class cPersonageStateMoveSalver : public cPersonageStateMove<T>
{
public:
    cPersonageStateMoveSalver(T* _owner, const sPoleCell* _target, const sRecipeConfig* _recipe)
        : cPersonageStateMove<T>(_owner, _target), mRecipe(_recipe)
    {
        this->setPlayMoveAnimation(false);
    }

    void startImpl() override
    {
        cPersonageStateMove<T>::startImpl();
        T* owner = this->getOwner();
        owner->detachFromBones();
        owner->attachToBone(personageStates::kSalverBone, owner->getSalverMeshName(), owner->getSalverMaterialName(),
                            tez::Vector3(0.0f, 0.0f, 5.0f));
        sSalverProduct product;
        if (owner->getSalverProduct(mRecipe, product))
            owner->attachToBone(personageStates::kSalverBone, product.mMesh, product.mMaterial,
                                tez::Vector3(0.0f, 0.0f, 10.0f));
        else
            tez::log::warning(owner->getName() + " has no salver model of the recipe '" +
                              (mRecipe ? mRecipe->mId : tez::String("none")) + "' and carries an empty salver");
        owner->playAnimation(owner->getMoveSalverAnimation(), true, -1.0f);
        tez::log::info(personageStates::who(*owner) + " carries '" + (mRecipe ? mRecipe->mId : tez::String()) +
                       "' on the salver");
    }
    void stopImpl() override
    {
        cPersonageStateMove<T>::stopImpl();
        this->getOwner()->detachFromBones();
    }
    tez::Bool isFinished() const override
    {
        return (mRecipe && this->getOwner()->hasClientRecipe(mRecipe->mId)) || cPersonageStateMove<T>::isFinished();
    }

    const sRecipeConfig* getRecipe() const { return mRecipe; }

private:
    const sRecipeConfig* mRecipe;
};

// Starts a device: the run animation, turned to the point of the cell the
// member stands on.
template <typename T>
class cPersonageStateRunMachine : public cPersonageStateServiceLeaf<T>
{
public:
    explicit cPersonageStateRunMachine(T* _owner) : cPersonageStateServiceLeaf<T>(_owner, _owner->getCellPos(), true) {}

    void startImpl() override { this->startLeaf(this->getOwner()->getRunMachineAnimation()); }
    tez::Bool isFinished() const override { return this->isDoneOrHeld(); }
};

// Waits at a device until it has cooked or loaded; a device that has gone
// ends the wait.
template <typename T>
class cPersonageStateWaitMachine : public cPersonageStateAnimation<T>
{
public:
    cPersonageStateWaitMachine(T* _owner, cGameDevice* _device) : cPersonageStateAnimation<T>(_owner), mDevice(_device)
    {
    }

    void startImpl() override
    {
        this->setAnimationName(this->getOwner()->getWaitMachineAnimation());
        this->playAnimation();
    }
    tez::Bool isFinished() const override
    {
        const cGameDevice* device = personageStates::liveDevice(this->getOwner()->visit(), mDevice);
        if (!device || this->getOwner()->isHeld())
            return true;
        return (device->isCookingDevice() && !device->isCooking()) || (device->usesLoading() && !device->isLoading());
    }

    cGameDevice* getDevice() const { return mDevice; }

private:
    cGameDevice* mDevice;
};

// Takes a portion from a device: the get-thing animation, turned to the
// point of the cell the member stands on.
template <typename T>
class cPersonageStateGetProduct : public cPersonageStateServiceLeaf<T>
{
public:
    explicit cPersonageStateGetProduct(T* _owner) : cPersonageStateServiceLeaf<T>(_owner, _owner->getCellPos(), true) {}

    void startImpl() override { this->startLeaf(this->getOwner()->getGetThingAnimation()); }
    tez::Bool isFinished() const override { return this->isDoneOrHeld(); }
};

// Hands the recipe to the client after one give animation, when the client
// still waits for something this member serves and is not yet satisfied;
// the right or the wrong recipe's effect flies over the client.
template <typename T>
class cPersonageStateGiveOrder : public cActorState<T>
{
public:
    cPersonageStateGiveOrder(T* _owner, const sPoleCell* _target, const sRecipeConfig* _recipe)
        : cActorState<T>(_owner), mTargetCell(_target), mRecipe(_recipe)
    {
    }

    void startImpl() override
    {
        T* owner = this->getOwner();
        owner->playAnimation(owner->getGiveAnimation(), true, -1.0f);
        personageStates::faceWork(*owner, mTargetCell);
        mLength = owner->getAnimationLength(owner->getGiveAnimation());
        mElapsed = 0.0f;
        owner->clearWishes();
        if (owner->getClient())
            owner->collectWishes();
    }
    void updateImpl(tez::Float _dt) override { mElapsed += _dt; }
    void stopImpl() override
    {
        T* owner = this->getOwner();
        owner->clearWishes();
        if (owner->getClient())
            owner->collectWishes();
        cServable* client = owner->getClient();
        if (!client || !mRecipe || owner->getWishList().empty())
            return;
        const cGameVisitor* visitor = dynamic_cast<const cGameVisitor*>(client);
        if (visitor && visitor->isSatisfied())
            return;
        tez::Bool substitute = false;
        // Taking the last wish may end the member's job (the client is let go).
        const tez::String to = visitor ? visitor->getName() : tez::String("its client");
        const tez::Bool taken = client->giveRecipe(*mRecipe, substitute);
        const tez::Bool wrong = !taken || substitute;
        tez::log::info(personageStates::who(*owner) + " hands '" + mRecipe->mId + "' to '" + to + "'" +
                       (wrong ? ", not what it wished" : ""));
        client->showMeltingEffect(wrong ? personageStates::kWrongRecipeEffect : personageStates::kRightRecipeEffect);
    }
    tez::Bool isFinished() const override { return mElapsed >= mLength || this->getOwner()->isHeld(); }

    const sPoleCell* getTargetCell() const { return mTargetCell; }
    const sRecipeConfig* getRecipe() const { return mRecipe; }

private:
    const sPoleCell* mTargetCell;
    tez::Float mLength = 0.0f;
    tez::Float mElapsed = 0.0f;
    const sRecipeConfig* mRecipe;
};

namespace personageStates
{
    // The walk with _recipe on the salver to the serving cell of the
    // owner's client and the hand-over there; none when the client holds no
    // point.
    template <typename T>
    std::vector<std::unique_ptr<cActorState<T>>> deliveryTo(T* _owner, const sRecipeConfig* _recipe)
    {
        std::vector<std::unique_ptr<cActorState<T>>> steps;
        const sPoleCell* target = servingCell(_owner->visit(), _owner->getClient());
        if (!target)
            return steps;
        steps.push_back(std::make_unique<cPersonageStateMoveSalver<T>>(_owner, target, _recipe));
        steps.push_back(std::make_unique<cPersonageStateGiveOrder<T>>(_owner, target, _recipe));
        return steps;
    }
}

// Serves one wish: the main product, then each component in order, each
// fetched from the first placed device that makes it (started first when
// it has run empty), then the recipe carried to the client. The owner's
// current wish counts the steps (-1: the main product). Ends when the
// recipe has been handed over, the client got it from someone else, or the
// client is gone; the salver is dropped.
template <typename T>
class cPersonageStateProcessWish : public cActorStateCompound<T>
{
public:
    typedef cActorState<T> tState;

    cPersonageStateProcessWish(T* _owner, const sRecipeConfig* _recipe)
        : cActorStateCompound<T>(_owner), mRecipe(_recipe)
    {
    }

    void startImpl() override { goToNextProduct(); }
    void stopImpl() override { this->getOwner()->detachFromBones(); }
    tez::Bool isFinished() const override
    {
        const T* owner = this->getOwner();
        return (mRecipe && owner->hasClientRecipe(mRecipe->mId)) || !this->getNested().getCurrent() ||
               !owner->getClient();
    }

    // Plans the walk to the device of the current step's product; nothing
    // when no placed device makes it.
    void goToNextProduct()
    {
        T* owner = this->getOwner();
        const tez::Int step = owner->getCurrentWish();
        const cCafeVisit& visit = owner->visit();
        const iCafe& cafe = visit.get<iCafe>();
        mProduct = mRecipe ? personageStates::productOf(*mRecipe, step) : nullptr;
        mDevice = mProduct ? cafe.findDeviceWithProduct(mProduct) : nullptr;
        const sPoleCell* target = personageStates::useCell(visit, mDevice);
        if (!target)
            return;
        std::unique_ptr<tState> walk;
        if (step == -1)
            walk = std::make_unique<cPersonageStateMove<T>>(owner, target);
        else
            walk = std::make_unique<cPersonageStateMoveSalver<T>>(owner, target, mRecipe);
        this->pushChild(std::move(walk), &cPersonageStateProcessWish::onArrivedAtDevice);
    }

    // At the device: a portion ready is taken; an empty device is started
    // (a loading one even while it loads) and waited for; one cooking
    // already is waited for.
    void onArrivedAtDevice(tState*)
    {
        T* owner = this->getOwner();
        cGameDevice* device = personageStates::liveDevice(owner->visit(), mDevice);
        if (!device)
            return;
        const tez::Int output = personageStates::outputOf(*device, mProduct);
        const tez::UInt portions = device->getConfig() ? device->getConfig()->mOutputCount : 0;
        if (device->getReadyCount(output) == 0)
        {
            if (device->isCooking())
                this->pushChild(std::make_unique<cPersonageStateWaitMachine<T>>(owner, device));
            else if (device->isCookingDevice() || device->usesLoading())
            {
                if (device->isCookingDevice())
                    device->startCooking(portions);
                else
                    device->startLoading(portions, output);
                this->pushChild(std::make_unique<cPersonageStateRunMachine<T>>(owner));
                this->pushChild(std::make_unique<cPersonageStateWaitMachine<T>>(owner, device));
            }
        }
        takeProduct();
    }

    void takeProduct()
    {
        this->pushChild(std::make_unique<cPersonageStateGetProduct<T>>(this->getOwner()),
                        &cPersonageStateProcessWish::onProductTaken);
    }

    // One portion taken (never below none); a cooking device emptied by
    // another taker meanwhile is gone to again. Then the next component, or
    // the recipe is complete and delivered.
    void onProductTaken(tState*)
    {
        T* owner = this->getOwner();
        const tez::Int step = owner->getCurrentWish();
        if (step == -1 && mProduct && mProduct->mReceptType == 0)
            owner->incCreatedXP();
        if (cGameDevice* device = personageStates::liveDevice(owner->visit(), mDevice))
        {
            const tez::Int output = personageStates::outputOf(*device, mProduct);
            const tez::UInt ready = device->getReadyCount(output);
            // A cooking device that makes nothing (no portions configured)
            // is not gone to again and again.
            const tez::Bool makes = device->getConfig() && device->getConfig()->mOutputCount > 0;
            if (ready != 0)
                device->setReadyCount(output, ready - 1, false);
            else if (!device->usesLoading() && device->isCookingDevice() && makes)
            {
                goToNextProduct();
                return;
            }
        }
        owner->setCurrentWish(step + 1);
        if (mRecipe && tez::UInt(step + 1) < mRecipe->mComponentCount)
        {
            goToNextProduct();
            return;
        }
        const sPersonalConfig* config = owner->getConfig();
        const tez::Bool barista = config && config->mType == sPersonalConfig::KIND_BARISTA;
        const tez::Bool forTable = barista && owner->getOrderId() != -1;
        deliver();
        if (barista && !forTable && mRecipe)
        {
            cCafeVisit& visit = owner->visit();
            visit.get<iQuestEvents>().incrementTask(personageStates::kBaristaCookEvent, config,
                                                    tez::Int(mRecipe->mComponentCount));
        }
    }

    // The walk with the salver to the client's serving cell and the
    // hand-over; nothing when the client holds no point.
    virtual void deliver()
    {
        for (std::unique_ptr<tState>& step : personageStates::deliveryTo(this->getOwner(), mRecipe))
            this->pushChild(std::move(step));
    }

    const sRecipeConfig* getRecipe() const { return mRecipe; }
    const sProductConfig* getProduct() const { return mProduct; }
    cGameDevice* getDevice() const { return mDevice; }

private:
    const sRecipeConfig* mRecipe;
    const sProductConfig* mProduct = nullptr;
    cGameDevice* mDevice = nullptr;
};
