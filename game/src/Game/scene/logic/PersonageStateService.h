// The service pass of a barista or a waiter: it walks to the serving side
// of its clients' device, greets each client of the pass, takes each one's
// order (offering a replacement for a wish it cannot make), then serves
// wish after wish, waiting at its wait cell while nothing can be served
// (ProcessClients with its leaves Hello and GetOrder, and ProcessChangeOrder
// with its leaf ChangeOrder). T is cBarista or cWaiter; what differs
// between them comes from the member's own answers (needsServingTable,
// canServe, canMakeRecipe, changeWish).
#pragma once

#include "Base/cTipBase.h"
#include "Data/sPersonalConfig.h"
#include "Game/cCafeVisit.h"
#include "Game/playDbSound.h"
#include "Game/scene/cGameOrderTable.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/logic/PersonageStateOrderTable.h"
#include "Game/scene/logic/PersonageStateWish.h"

#include <vector>

namespace personageStates
{
    // Whether the client's order bubble is up (shown and taking input).
    inline tez::Bool isOrderBubbleUp(const cServable* _client)
    {
        const cTipBase* bubble = _client ? _client->getOrderTip() : nullptr;
        return bubble && bubble->isVisible() && bubble->isOwnEnabled();
    }

    // The sound of the game's list under _key, played in _visit; nothing
    // for no key.
    inline void playMemberSound(const cCafeVisit& _visit, const tez::String& _key)
    {
        if (!_key.empty())
            playDbSound(_visit.askAfter<tez::iSoundManager>(), _visit.askAfter<cGameDb>(), _key);
    }
}

// Greets the member's client, facing the serving cell: the hello animation,
// or the wait animation while the hello of the greeting before still plays
// (or nothing plays). Ends after it once the client's order bubble is not
// up, or at once while the player holds the pointer on the member.
template <typename T>
class cPersonageStateHello : public cPersonageStateServiceLeaf<T>
{
public:
    cPersonageStateHello(T* _owner, const sPoleCell* _target) : cPersonageStateServiceLeaf<T>(_owner, _target, false) {}

    void startImpl() override
    {
        T* owner = this->getOwner();
        const tez::String& hello = owner->getHelloAnimation();
        const tez::Bool otherPlaying = owner->isAnimationPlaying() && owner->getAnimationName() != hello;
        this->startLeaf(otherPlaying ? hello : owner->getWaitMachineAnimation());
    }
    tez::Bool isFinished() const override
    {
        const T* owner = this->getOwner();
        const cServable* client = owner->getClient();
        return (this->isDone() && client && !personageStates::isOrderBubbleUp(client)) || owner->isHeld();
    }
};

// Takes the client's order: its order bubble shows and the member keeps its
// order pose until the client has finished ordering.
template <typename T>
class cPersonageStateGetOrder : public cPersonageStateServiceLeaf<T>
{
public:
    cPersonageStateGetOrder(T* _owner, const sPoleCell* _target) : cPersonageStateServiceLeaf<T>(_owner, _target, true)
    {
    }

    void startImpl() override
    {
        T* owner = this->getOwner();
        if (cGameVisitor* visitor = dynamic_cast<cGameVisitor*>(owner->getClient()))
            visitor->showOrderTip();
        this->startLeaf(owner->getGetOrderAnimation());
        personageStates::playMemberSound(owner->visit(), owner->getGetOrderSound());
    }
    void stopImpl() override { this->getOwner()->setCurrentWish(-1); }
    tez::Bool isFinished() const override
    {
        const cServable* client = this->getOwner()->getClient();
        return !client || client->conversationEnded();
    }
};

// Offers the client a replacement for the first wish the member cannot
// make but can replace: a bubble over the member shows the wish as missing,
// then one the replacement; when that one closes and the replacement is
// still needed, the client's wish becomes it and the client is upset. Ends
// once that is done and the client's own order bubble is down, or when the
// client is gone.
template <typename T>
class cPersonageStateChangeOrder : public cPersonageStateServiceLeaf<T>
{
public:
    explicit cPersonageStateChangeOrder(T* _owner) : cPersonageStateServiceLeaf<T>(_owner, nullptr, true) {}

    void startImpl() override
    {
        T* owner = this->getOwner();
        this->startLeaf(owner->getGetOrderAnimation());
        cServable* client = owner->getClient();
        if (!client)
            return;
        std::vector<const sRecipeConfig*> wishes;
        client->getWishList(wishes);
        for (const sRecipeConfig* wish : wishes)
        {
            const sRecipeConfig* replacement = wish && !owner->canMakeRecipe(wish) ? owner->changeWish(wish) : nullptr;
            if (!replacement)
                continue;
            owner->setReplacedWishes(wish, replacement);
            tez::log::info(personageStates::who(*owner) + " offers '" + replacement->mId + "' for '" + wish->mId +
                           "'");
            personageStates::playMemberSound(owner->visit(), owner->getNoProductSound());
            owner->showChangeBubble(*wish, true, &onMissingBubbleClosed);
            owner->collectWishes();
            return;
        }
        owner->makeChangeBubble();
        owner->collectWishes();
    }
    tez::Bool isFinished() const override
    {
        const T* owner = this->getOwner();
        const cServable* client = owner->getClient();
        return !client || (owner->hasChangeBubble() && owner->isChangeBubbleDone() &&
                           !personageStates::isOrderBubbleUp(client));
    }

    // The missing wish has been shown: the replacement shows next.
    static void onMissingBubbleClosed(cGamePersonal& _member)
    {
        if (const sRecipeConfig* replacement = _member.getReplacementWish())
            _member.showChangeBubble(*replacement, false, &onReplacementBubbleClosed);
        personageStates::playMemberSound(_member.visit(), _member.getNewOrderSound());
    }
    // The replacement has been shown: the client takes it when it still
    // needs it, and the offer is done.
    static void onReplacementBubbleClosed(cGamePersonal& _member)
    {
        cServable* client = _member.getClient();
        if (client && _member.CheckChangeWish())
        {
            client->changeWish(_member.getReplacedWish(), _member.getReplacementWish());
            client->upset();
            _member.collectWishes();
        }
        _member.setChangeBubbleDone();
    }
};

// Offers replacements while the client has a wish that needs and has one.
template <typename T>
class cPersonageStateProcessChangeOrder : public cActorStateCompound<T>
{
public:
    typedef cActorState<T> tState;

    explicit cPersonageStateProcessChangeOrder(T* _owner) : cActorStateCompound<T>(_owner) {}

    void startImpl() override { pushOffer(); }
    void stopImpl() override {}

    void onChangeDone(tState*)
    {
        T* owner = this->getOwner();
        if (owner->getClient() && owner->CheckChangeWish())
            pushOffer();
    }

private:
    void pushOffer()
    {
        this->pushChild(std::make_unique<cPersonageStateChangeOrder<T>>(this->getOwner()),
                        &cPersonageStateProcessChangeOrder::onChangeDone);
    }
};

// One service pass: one client, or up to a limit of the members of a
// visitor group, from the greeting to the last recipe handed over. The pass
// ends when none of its clients has a wish left that the member serves, or
// when the member loses its client (the client left, or got everything).
// When it ends every client of the pass is unlocked, and those the member
// served have no staff member any more.
template <typename T>
class cPersonageStateProcessClients : public cActorStateCompound<T>
{
public:
    typedef cActorState<T> tState;

    // _limit: how many members of the group the pass takes; _groupId: the
    // visitor group served, 0 for the member's client alone.
    // Replaced before it has ended (the member walks out while it waits in
    // the pass), it still lets go of its clients.
    cPersonageStateProcessClients(T* _owner, tez::Int _limit, tez::Int _groupId)
        : cActorStateCompound<T>(_owner), mLimit(_limit), mGroupId(_groupId)
    {
        this->setStopWhenReplaced(true);
    }

    void startImpl() override
    {
        T* owner = this->getOwner();
        if (mGroupId != 0)
            collectGroupClients();
        else if (owner->getClient())
            mClients.push_back(owner->getClient());
        if (mClients.empty())
            return;
        tez::String names;
        for (const cServable* client : mClients)
            if (const cGameVisitor* visitor = dynamic_cast<const cGameVisitor*>(client))
                names += " '" + visitor->getName() + "'";
        tez::log::info(personageStates::who(*owner) + " serves" + names);
        owner->setClient(mClients[0]);
        mServingCell = personageStates::servingCell(owner->visit(), mClients[0]);
        if (mServingCell)
            this->pushChild(std::make_unique<cPersonageStateMove<T>>(owner, mServingCell));
        pushHello();
    }
    void updateImpl(tez::Float _dt) override
    {
        cActorStateCompound<T>::updateImpl(_dt);
        T* owner = this->getOwner();
        if (!this->isActive() || !owner->isIdle() || !owner->needsServingTable())
            return;
        std::unique_ptr<tState> trip =
            std::make_unique<cPersonageStateProcessOrderTable<T>>(owner, owner->getTableRecipe());
        trip->setOnStop(new tez::delegates::cMethodDelegate1<cPersonageStateProcessClients, tState*>(
            nullptr, this, &cPersonageStateProcessClients::onServiceStepDone));
        trip->setOwned(false);
        this->getNested().switchState(std::move(trip));
    }
    void stopImpl() override { releaseClients(); }
    tez::Bool isFinished() const override
    {
        return !this->getNested().getCurrent() || !this->getOwner()->getClient();
    }

    // The member lets go of the pass's clients at once (the pass then ends):
    // each is unlocked, and those whose staff member is the member have none
    // any more.
    void releaseClients()
    {
        T* owner = this->getOwner();
        owner->setClient(nullptr);
        for (cServable* client : mClients)
        {
            if (client->getStaff() == owner)
                client->lockService(nullptr);
            client->unlockService();
        }
        mClients.clear();
        owner->getClientGroup().clear();
    }

    void onHelloStarted(tState*)
    {
        T* owner = this->getOwner();
        if (cServable* client = owner->getClient())
            client->setConversationStarted(true);
        if (mClients.empty())
            return;
        if (size_t(mIndex) + 1 < mClients.size())
        {
            owner->setClient(mClients[size_t(++mIndex)]);
            pushHello();
            return;
        }
        mIndex = 0;
        owner->setClient(mClients[0]);
        pushGetOrder();
    }
    void onOrderTaken(tState*)
    {
        T* owner = this->getOwner();
        if (!owner->getClient() || mClients.empty())
            return;
        if (owner->CheckChangeWish())
        {
            this->pushChild(std::make_unique<cPersonageStateProcessChangeOrder<T>>(owner),
                            &cPersonageStateProcessClients::onOrderTaken);
            return;
        }
        if (size_t(mIndex) + 1 < mClients.size())
        {
            owner->setClient(mClients[size_t(++mIndex)]);
            pushGetOrder();
            return;
        }
        mIndex = 0;
        owner->setClient(mClients[0]);
        personageStates::playMemberSound(owner->visit(), owner->getOkOrderSound());
        if (cGameOrderTable* table = cGameOrderTable::getCurrent())
            table->releaseOrdersOf(owner);
        serveNextWish(false);
    }
    void onServiceStepDone(tState*)
    {
        T* owner = this->getOwner();
        if (!owner->getClient())
            return;
        owner->clearWishes();
        owner->collectWishes();
        if (!owner->getWishList().empty() || findClientWithWishes())
            serveNextWish(false);
    }

    const std::vector<cServable*>& getClients() const { return mClients; }
    tez::Int getLimit() const { return mLimit; }
    tez::Int getGroupId() const { return mGroupId; }
    tez::Int getCurrentIndex() const { return mIndex; }
    const sPoleCell* getServingCell() const { return mServingCell; }

private:
    // Takes the members of the group, in the café's visitor order, that
    // have wishes the member can make, up to the limit; each is locked for
    // the member. The member's client is the last visitor looked at.
    void collectGroupClients()
    {
        T* owner = this->getOwner();
        const cCafeVisit& visit = owner->visit();
        const iCafe& cafe = visit.get<iCafe>();
        tez::Int left = mLimit;
        for (cGameVisitor* visitor : cafe.getVisitors())
        {
            if (tez::Int(visitor->getGroupNumber()) != mGroupId)
                continue;
            cServable* face = visitor;
            owner->setClient(face);
            owner->clearWishes();
            owner->collectWishes();
            if (owner->getWishList().empty() || left <= 0)
                continue;
            face->lockService(owner);
            owner->getClientGroup().push_back(face);
            mClients.push_back(face);
            --left;
        }
    }

    // The next service step: a trip to the serving table when the member
    // needs one, else the first wish of its client it serves itself, else
    // another client of the pass with such a wish (once), else the wait at
    // its wait cell.
    void serveNextWish(tez::Bool _retried)
    {
        T* owner = this->getOwner();
        owner->clearWishes();
        if (owner->getClient())
            owner->collectWishes();
        if (owner->needsServingTable())
        {
            this->pushChild(std::make_unique<cPersonageStateProcessOrderTable<T>>(owner, owner->getTableRecipe()),
                            &cPersonageStateProcessClients::onServiceStepDone);
            return;
        }
        for (const sRecipeConfig* wish : owner->getWishList())
            if (owner->canServe(wish))
            {
                this->pushChild(std::make_unique<cPersonageStateProcessWish<T>>(owner, wish),
                                &cPersonageStateProcessClients::onServiceStepDone);
                return;
            }
        // Another client's wish, only when that client has something this
        // member makes: a client whose wishes are all beyond it would be
        // chosen again and again.
        if (!_retried && findClientWithServableWish())
        {
            owner->clearWishes();
            owner->collectWishes();
            if (!owner->getWishList().empty())
            {
                serveNextWish(true);
                return;
            }
        }
        const sPersonalConfig* config = owner->getConfig();
        const sPoleCell* wait =
            config ? personageStates::cellAt(owner->visit(),
                                             sCellPoint{config->mPreferWaitCellX, config->mPreferWaitCellY})
                   : nullptr;
        std::unique_ptr<tState> waiting;
        if (!wait || owner->getCellPos() == wait)
            waiting = std::make_unique<cPersonageStateIdle<T>>(owner, 0.0f);
        else
            waiting = std::make_unique<cPersonageStateMove<T>>(owner, wait);
        this->pushChild(std::move(waiting), &cPersonageStateProcessClients::onServiceStepDone);
    }

    // The first client of the pass with wishes the member can make becomes
    // its client; false (the last one tried is the client) when none has.
    tez::Bool findClientWithWishes()
    {
        T* owner = this->getOwner();
        for (cServable* client : mClients)
        {
            owner->setClient(client);
            owner->clearWishes();
            owner->collectWishes();
            if (!owner->getWishList().empty())
                return true;
        }
        return false;
    }

    // The first client of the pass with a wish the member serves itself
    // becomes its client.
    tez::Bool findClientWithServableWish()
    {
        T* owner = this->getOwner();
        std::vector<const sRecipeConfig*> wishes;
        for (cServable* client : mClients)
        {
            client->getWishList(wishes);
            for (const sRecipeConfig* wish : wishes)
                if (owner->canServe(wish))
                {
                    owner->setClient(client);
                    return true;
                }
        }
        return false;
    }

    void pushHello()
    {
        this->template pushChild<cPersonageStateProcessClients>(
            std::make_unique<cPersonageStateHello<T>>(this->getOwner(), mServingCell), nullptr,
            &cPersonageStateProcessClients::onHelloStarted);
    }
    void pushGetOrder()
    {
        this->pushChild(std::make_unique<cPersonageStateGetOrder<T>>(this->getOwner(), mServingCell),
                        &cPersonageStateProcessClients::onOrderTaken);
    }

    std::vector<cServable*> mClients;
    tez::Int mLimit;
    tez::Int mGroupId;
    tez::Int mIndex = 0;
    const sPoleCell* mServingCell = nullptr;
};
