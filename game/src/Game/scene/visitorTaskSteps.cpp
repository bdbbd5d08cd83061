/*
 * Small operations on a visitor for its task handlers; the waits set the task's length and put its
 * timer back to zero.
 */
#include "Game/scene/visitorTaskSteps.h"
#include "Game/scene/cGameVisitor.h"
#include "Game/scene/sActionPoint.h"

namespace visitorTaskSteps
{
    cGameVisitor& visitorOf(cGameActor* _owner)
    {
        // The cast is unchecked, so the owner must be a cGameVisitor.
        return *static_cast<cGameVisitor*>(_owner);
    }

    tez::Bool hasRole(const sActionPoint* _point, tez::UInt _role)
    {
        // One common bit is enough: ROLES_SEAT matches a bar seat.
        return _point && (_point->role & _role) != 0;
    }

    void animatedWait(cGameVisitor& _visitor, const tez::String& _animation, tez::Bool _loop)
    {
        _visitor.playAnimation(_animation, _loop, -1.0f);
        _visitor.setLoopCount(1);
        _visitor.setTaskTime(_visitor.getAnimationLength(_animation));
        _visitor.setTaskTimer(0.0f);
    }

    void noWait(cGameVisitor& _visitor)
    {
        _visitor.setLoopCount(1);
        _visitor.setTaskTime(0.0f);
        _visitor.setTaskTimer(0.0f);
    }

    void takeReachedCell(cGameVisitor& _visitor)
    {
        if (const sPoleCell* reached = _visitor.getMoveSpline().getCurrentCell())
            _visitor.setCell(reached);
    }
}
