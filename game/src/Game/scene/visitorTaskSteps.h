// The steps the visitor's task handlers share: the visitor behind a task's
// owner, the role of its point, the timed waits and the cell a walk reached.
#pragma once

#include "utils/tezTypes.h"

class cGameActor;
class cGameVisitor;
struct sActionPoint;

namespace visitorTaskSteps
{
    // The visitor that owns a visitor task.
    cGameVisitor& visitorOf(cGameActor* _owner);
    // _point exists and its role has a bit of _role.
    tez::Bool hasRole(const sActionPoint* _point, tez::UInt _role);
    // Plays _animation (looping with _loop), the task timer running for one
    // length of it.
    void animatedWait(cGameVisitor& _visitor, const tez::String& _animation, tez::Bool _loop);
    // A wait that ends at the next frame.
    void noWait(cGameVisitor& _visitor);
    // The visitor stands on the cell its walk ended on, when it found one.
    void takeReachedCell(cGameVisitor& _visitor);
}
