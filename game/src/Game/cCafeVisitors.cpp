#include "Game/cCafeVisitors.h"

#include "Game/scene/cGamePole.h"
#include "Game/scene/cGameVisitor.h"

#include <algorithm>

namespace
{
    // The direction on the floor, without height, of unit length (zero stays zero).
    tez::Vector3 floorDirectionOf(const tez::Vector3& _direction)
    {
        tez::Vector3 flat(_direction.x, 0.0f, _direction.z);
        flat.normalise();
        return flat;
    }
}

void cCafeVisitors::add(cGameVisitor* _visitor)
{
    mVisitors.push_back(_visitor);
    mIndex.invalidate();
}

void cCafeVisitors::remove(cGameVisitor* _visitor)
{
    mVisitors.erase(std::remove(mVisitors.begin(), mVisitors.end(), _visitor), mVisitors.end());
    mIndex.invalidate();
}

void cCafeVisitors::fileVisitors(const cGamePole* _pole)
{
    const tez::Float floorCell = _pole ? std::max(_pole->getCellSize().x, _pole->getCellSize().y) : 0.0f;
    // Cells no smaller than the spacing: an ask looks into at most three
    // by three of them.
    mIndex.clear(std::max(floorCell, kSpacing));
    for (const cGameVisitor* visitor : mVisitors)
        mIndex.file(visitor, visitor->getPosition());
}

tez::Bool cCafeVisitors::isVisitorAhead(cGameVisitor* _visitor, const cGamePole* _pole)
{
    const tez::Vector3 direction = floorDirectionOf(_visitor->getFacing());
    const tez::Vector3 here = _visitor->getPosition();
    // Every visitor asks this every frame: only those filed near it are
    // looked at, and of them the place tells first whether one is near
    // enough to count, before its animation and facing are looked at.
    if (mIndex.needsFiling(_visitor))
        fileVisitors(_pole);
    mIndex.noteAsk(_visitor, here);
    const auto walksAhead = [&](const cGameVisitor* _other) {
        if (_other == _visitor)
            return false;
        const tez::Vector3 offset = _other->getPosition() - here;
        if (offset.x * direction.x + offset.z * direction.z < 0.0f || offset.length() > kSpacing)
            return false;
        return _other->isPlayingMoveAnimation() && floorDirectionOf(_other->getFacing()).dotProduct(direction) > 0.0f;
    };
    if (mIndex.anyNear(here, kSpacing, walksAhead))
    {
        if (!_visitor->isSlowed())
        {
            _visitor->setCurrentSpeed(cGameVisitor::kSlowSpeed);
            _visitor->setSlowed(true);
        }
        return true;
    }
    _visitor->setSlowed(false);
    _visitor->setCurrentSpeed(_visitor->getNormalSpeed());
    return false;
}
