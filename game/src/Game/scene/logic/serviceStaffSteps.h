// The steps the barista and the waiter share: their frame, their speeds
// (raised by their pay), the walk out, quitting, the parts of their job
// choice that look for garbage and clients, letting go of a service pass,
// and the walk home that ends their job choice. T is cBarista or cWaiter;
// each owns the machine given.
#pragma once

#include "Data/sCellPoint.h"
#include "Data/sPersonalConfig.h"
#include "Data/sSalaryLevel.h"
#include "Game/cCafeRegime.h"
#include "Game/cCafeVisit.h"
#include "Game/cPersonalTaskManager.h"
#include "Game/cTutorial.h"
#include "Game/scene/cActionPointMap.h"
#include "Game/scene/iCafe.h"
#include "Game/scene/logic/PersonageStateAnimation.h"
#include "Game/scene/logic/PersonageStateMove.h"
#include "Game/scene/logic/PersonageStateService.h"
#include "Game/scene/logic/cActorStateMachine.h"

#include <memory>

namespace serviceStaffSteps
{
    // Nothing moves while a tutorial tip is up, and neither the machine nor
    // the job choice while the player drags the member. Otherwise the
    // machine, the member's frame, and, while the café is open or at the
    // day's end, its job choice when it has no client. _emptied runs first
    // when the machine has run empty.
    template <typename T, typename tEmptied>
    void process(T& _member, cActorStateMachine<T>& _machine, tez::Float _seconds, tEmptied _emptied)
    {
        const cCafeVisit& visit = _member.visit();
        const cTutorial* tutorial = visit.askAfter<cTutorial>();
        if (tutorial && tutorial->getCurrentTip())
            return;
        if (_member.isDragging())
        {
            _member.cGamePersonal::process(_seconds);
            return;
        }
        _machine.update(_seconds);
        _member.cGamePersonal::process(_seconds);
        const tez::Int regime = personageStates::regime(visit);
        if (regime != cCafeRegime::REGIME_OPEN && regime != cCafeRegime::REGIME_DAY_END)
            return;
        if (!_machine.getCurrent())
            _emptied();
        if (!_member.getClient())
            _member.checkJob();
    }

    // The coefficients of the member's salary step: the more it is paid, the
    // faster it walks and turns. Bare while the café is arranged or its
    // staff come back; a salary no step pays counts as the first step's.
    inline tez::Float speedCoef(const cGamePersonal& _member, tez::Bool _turning)
    {
        const iCafe& cafe = _member.visit().get<iCafe>();
        if (cafe.getRegime().get() == cCafeRegime::REGIME_CLOSED || cafe.isPersonalAway())
            return 1.0f;
        const sSalaryLevel* level = _member.getCurrentSalaryLevel();
        const sPersonalConfig* config = _member.getConfig();
        if (!level && config && !config->mSalaryLevels.empty())
            level = &config->mSalaryLevels.front();
        if (!level)
            return 1.0f;
        return _turning ? level->mRotSpeedCoef : level->mSpeedCoef;
    }

    // The café closes for arranging: hurrying, the member walks out at once
    // when it idles, else after what it does.
    template <typename T>
    void goOut(T& _member, cActorStateMachine<T>& _machine)
    {
        _member.setRapid(true);
        auto out = std::make_unique<cPersonageStateMoveOut<T>>(&_member);
        if (_member.isIdle())
            _machine.switchState(std::move(out));
        else
            _machine.pushState(std::move(out));
    }

    // The member quits: the fired walk out follows what it does.
    template <typename T>
    void quit(T& _member, cActorStateMachine<T>& _machine)
    {
        const sPersonalConfig* config = _member.getConfig();
        _machine.pushState(std::make_unique<cPersonageStateFired<T>>(&_member, config ? config->mId : tez::String(),
                                                                     true));
    }

    // The member's service pass, when it runs one, lets go of its clients
    // now, while they are sure to be there (one of them is leaving).
    template <typename T>
    void releasePass(cActorStateMachine<T>& _machine)
    {
        if (auto* pass = dynamic_cast<cPersonageStateProcessClients<T>*>(_machine.getCurrent()))
            pass->releaseClients();
    }

    // The first of the café's action points, in their order, that _accepts
    // takes: it is claimed for cleaning and becomes the member's clean
    // target, and the member switches to clearing it (true). False when
    // none is taken; the member has no clean target then.
    template <typename T, typename tAccept>
    tez::Bool claimGarbage(T& _member, cActorStateMachine<T>& _machine, tAccept _accepts)
    {
        _member.setCleanTarget(nullptr);
        const cCafeVisit& visit = _member.visit();
        cActionPointMap& points = visit.get<cActionPointMap>();
        for (const sActionPoint& point : points.getActionPoints())
        {
            if (point.claimedForCleaning || point.occupied != sActionPoint::FREE || !_accepts(point))
                continue;
            sActionPoint* claimed = points.findActionPoint(sCellPoint{point.column, point.row});
            if (!claimed)
                continue;
            claimed->claimedForCleaning = true;
            _member.setCleanTarget(claimed);
            _machine.switchState(std::make_unique<cPersonageStateProcessGarbage<T>>(&_member, claimed));
            return true;
        }
        return false;
    }

    // Of the staff tasks, in the order of their ids, those _accepts takes
    // (it may try each as the member's client), the one whose client sits
    // nearest the member; on equal distances the later task. The member's
    // client is left as _accepts left it.
    template <typename T, typename tAccept>
    const cPersonalTaskManager::sTask* nearestTask(T& _member, tAccept _accepts)
    {
        const cCafeVisit& visit = _member.visit();
        const cPersonalTaskManager* tasks = visit.askAfter<cPersonalTaskManager>();
        if (!tasks)
            return nullptr;
        const cPersonalTaskManager::sTask* best = nullptr;
        tez::Float bestDistance = -1.0f;
        for (const auto& entry : tasks->getTasks())
        {
            const cPersonalTaskManager::sTask& task = entry.second;
            const sActionPoint* seat = task.mServable ? task.mServable->getActionPoint() : nullptr;
            const sPoleCell* cell = seat ? personageStates::cellAt(visit, sCellPoint{seat->column, seat->row}) : nullptr;
            if (!cell || !_accepts(task))
                continue;
            const tez::Float distance = tez::Vector3(cell->mX, cell->mY, cell->mZ).distance(_member.getPosition());
            if (bestDistance < 0.0f || distance <= bestDistance)
            {
                best = &task;
                bestDistance = distance;
            }
        }
        return best;
    }

    // Whether the client sits (or stands) at a point of one of _roles.
    inline tez::Bool seatedAt(const cServable* _client, tez::UInt _roles)
    {
        const sActionPoint* point = _client ? _client->getActionPoint() : nullptr;
        return point && (point->role & _roles) != 0;
    }

    // The end of the job choice: nothing while the machine has a state; on
    // the home cell an idle facing angle 0; away from it, while the staff
    // come back and another member stands close, the member stays where it
    // is (true); otherwise it walks home (true).
    template <typename T>
    tez::Bool goHome(T& _member, cActorStateMachine<T>& _machine)
    {
        if (_machine.getCurrent())
            return false;
        const cCafeVisit& visit = _member.visit();
        const sPersonalConfig* config = _member.getConfig();
        const sPoleCell* home =
            config ? personageStates::cellAt(visit, sCellPoint{config->mPreferCellX, config->mPreferCellY}) : nullptr;
        if (!home)
            return false;
        if (_member.getCellPos() == home)
        {
            _machine.switchState(std::make_unique<cPersonageStateIdle<T>>(&_member, 0.0f));
            return false;
        }
        iCafe& cafe = visit.get<iCafe>();
        if (cafe.isPersonalAway() && cafe.keepPersonalApart(&_member))
            return true;
        _machine.pushState(std::make_unique<cPersonageStateMove<T>>(&_member, home));
        return true;
    }
}
