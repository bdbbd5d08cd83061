// The staff states that walk the floor: to a cell (Move), out of the café
// (MoveOut), and out for good when the member quits (Fired). T is the staff
// class (cGamePersonal or one built on it).
#pragma once

#include "Data/sCellPoint.h"
#include "Data/sPersonalConfig.h"
#include "Data/sPoleCell.h"
#include "Game/cCafeRegime.h"
#include "Game/cCafeVisit.h"
#include "Game/iAwardCounter.h"
#include "Game/sTut.h"
#include "Game/scene/cGamePersonage.h"
#include "Game/scene/cGamePole.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/logic/cActorState.h"
#include "utils/tezLog.h"

#include <OgreQuaternion.h>

namespace personageStates
{
    // The regime of the visit's café; the initial one without a café.
    inline tez::Int regime(const cCafeVisit& _visit)
    {
        const iCafe& cafe = _visit.get<iCafe>();
        return cafe.getRegime().get();
    }

    // The cell at _point of the visit's floor; null outside the floor or without one.
    inline const sPoleCell* cellAt(const cCafeVisit& _visit, const sCellPoint& _point)
    {
        const cGamePole* pole = _visit.askAfter<cGamePole>();
        return pole ? pole->getCell(_point.mX, _point.mY) : nullptr;
    }
}

// Walks the member to the target cell along the floor's path, at its
// speeds, playing its walking animation. Ends on arrival, or at once when
// it stands there already. A target it cannot reach (the player shut it in,
// furniture cut the floor) is logged and the member is put there at once,
// so that its job goes on.
template <typename T>
class cPersonageStateMove : public cActorState<T>
{
public:
    cPersonageStateMove(T* _owner, const sPoleCell* _target) : cActorState<T>(_owner), mTargetCell(_target) {}

    void startImpl() override
    {
        T* owner = this->getOwner();
        cMoveSpline& walk = owner->getMoveSpline();
        // A walk that was broken off leaves the member on the cell it reached.
        if (walk.getCurrentCell())
            owner->setCell(walk.getCurrentCell());
        mStartCell = owner->getCellPos();
        mPathStatus = owner->startWalk(mTargetCell);
        if (mPathStatus == cGamePersonage::PATH_FOUND)
        {
            if (mPlayMoveAnimation)
                owner->playAnimation(owner->getMoveAnimation(), true, -1.0f);
        }
        else if (mPathStatus == cGamePersonage::PATH_NONE)
        {
            tez::log::warning("Personal Can`t find path, begin cell: " + describe(mStartCell) +
                              " end cell: " + describe(mTargetCell) + " for personage " + owner->getName());
            if (mTargetCell)
                walk.endAt(mTargetCell);
        }
    }
    void updateImpl(tez::Float _dt) override
    {
        if (mPathStatus == cGamePersonage::PATH_FOUND)
            this->getOwner()->stepWalk(_dt);
    }
    void stopImpl() override
    {
        T* owner = this->getOwner();
        const sPoleCell* reached = owner->getMoveSpline().getCurrentCell();
        if (reached)
            owner->setCell(reached);
        const sPersonalConfig* config = owner->getConfig();
        if (config && config->mType == sPersonalConfig::KIND_BARISTA)
        {
            const cCafeVisit& visit = owner->visit();
            sTut(visit.askAfter<cTutorial>(), "personal").showOnActor(owner);
        }
        if (reached && config && owner->isNeedMoney() &&
            reached == personageStates::cellAt(owner->visit(), sCellPoint{config->mPreferCellX, config->mPreferCellY}))
            owner->showNeedMoneyTip();
    }
    tez::Bool isFinished() const override
    {
        return mPathStatus != cGamePersonage::PATH_FOUND || this->getOwner()->getMoveSpline().isEndReached();
    }

    const sPoleCell* getStartCell() const { return mStartCell; }
    const sPoleCell* getTargetCell() const { return mTargetCell; }
    tez::Int getPathStatus() const { return mPathStatus; }
    tez::Bool isPlayMoveAnimation() const { return mPlayMoveAnimation; }
    void setPlayMoveAnimation(tez::Bool _play) { mPlayMoveAnimation = _play; }

protected:
    void setTargetCell(const sPoleCell* _cell) { mTargetCell = _cell; }

private:
    static tez::String describe(const sPoleCell* _cell)
    {
        return _cell ? std::to_string(_cell->mColumn) + " " + std::to_string(_cell->mRow) : tez::String("none");
    }

    const sPoleCell* mStartCell = nullptr;
    const sPoleCell* mTargetCell;
    tez::Int mPathStatus = cGamePersonage::PATH_SAME_CELL;
    tez::Bool mPlayMoveAnimation = true;
};

// Walks the member out through the floor's exit, where it vanishes and
// stands again on the entrance, ready to come in. While the café is open it
// ends at once and the member stays.
template <typename T>
class cPersonageStateMoveOut : public cPersonageStateMove<T>
{
public:
    explicit cPersonageStateMoveOut(T* _owner) : cPersonageStateMove<T>(_owner, nullptr) {}

    void startImpl() override
    {
        T* owner = this->getOwner();
        const cCafeVisit& visit = owner->visit();
        const cGamePole* pole = visit.askAfter<cGamePole>();
        this->setTargetCell(pole ? personageStates::cellAt(visit, pole->getExitPoint()) : nullptr);
        cPersonageStateMove<T>::startImpl();
        if (personageStates::regime(visit) == cCafeRegime::REGIME_OPEN)
            return;
        owner->detachFromBones();
        owner->hideNeedMoneyTip();
    }
    void stopImpl() override
    {
        cPersonageStateMove<T>::stopImpl();
        T* owner = this->getOwner();
        const cCafeVisit& visit = owner->visit();
        if (personageStates::regime(visit) == cCafeRegime::REGIME_OPEN)
            return;
        if (owner->isVisible())
            owner->setVisible(false, true);
        if (const cGamePole* pole = visit.askAfter<cGamePole>())
            owner->setCellPos(pole->getEnterPoint().mX, pole->getEnterPoint().mY);
        owner->getMoveSpline().setCurrentCell(owner->getCellPos());
    }
    tez::Bool isFinished() const override
    {
        return personageStates::regime(this->getOwner()->visit()) == cCafeRegime::REGIME_OPEN ||
               cPersonageStateMove<T>::isFinished();
    }
};

// The member quits: it walks out, cannot be stopped on the way, and at the
// exit it leaves the café's staff, hidden and disabled, its job dropped.
template <typename T>
class cPersonageStateFired : public cPersonageStateMove<T>
{
public:
    // _configId: the member's staff record (may be empty); _showNotice: the
    // player is told.
    cPersonageStateFired(T* _owner, const tez::String& _configId, tez::Bool _showNotice)
        : cPersonageStateMove<T>(_owner, nullptr), mConfigId(_configId), mShowNotice(_showNotice)
    {
    }

    tez::Bool canBeInterrupted() const override { return false; }
    void startImpl() override
    {
        const cCafeVisit& visit = this->getOwner()->visit();
        const cGamePole* pole = visit.askAfter<cGamePole>();
        this->setTargetCell(pole ? personageStates::cellAt(visit, pole->getExitPoint()) : nullptr);
        cPersonageStateMove<T>::startImpl();
        this->getOwner()->hideNeedMoneyTip();
        if (mShowNotice)
            this->getOwner()->showFiredNotice();
    }
    void stopImpl() override
    {
        cPersonageStateMove<T>::stopImpl();
        T* owner = this->getOwner();
        const cCafeVisit& visit = owner->visit();
        iCafe& cafe = visit.get<iCafe>();
        if (!mConfigId.empty() && cafe.hasPersonal(mConfigId))
        {
            cafe.removePersonalFromScene(mConfigId);
            iAwardCounter& awards = visit.get<iAwardCounter>();
            awards.addCounter(iAwardCounter::AWARD_PERSONNEL, -1);
        }
        if (owner->isVisible())
            owner->setVisible(false, true);
        if (owner->isEnabled())
            owner->setEnabled(false, true);
        owner->cancelJob();
        owner->clearNeedMoney();
    }

    const tez::String& getConfigId() const { return mConfigId; }
    tez::Bool isShowNotice() const { return mShowNotice; }

private:
    tez::String mConfigId;
    tez::Bool mShowNotice;
};
